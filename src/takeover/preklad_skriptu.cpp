// The compile of the take-over scripts: the text cut into tokens and parsed into the tree the interpreter runs.
#include "takeover/preklad_skriptu.h"

#include <QtCore/QSet>

namespace hx::prevzeti::skript {

namespace {

// One piece of the script's text. `druh` says which field carries the value: `cislo` for Cislo,
// `realne` for Realne, `text` for identifiers, texts and symbols. Keywords have no kind of their
// own; they are identifiers the parser recognises by their text. The place is that of the token's
// first character, counted from 1.
struct Token {
  enum Druh { Konec, Identifikator, Cislo, Realne, Text, Symbol } druh = Konec;
  QString text; ///< identifiers in lower case, symbols as written
  qint64 cislo = 0;
  double realne = 0;
  int radek = 1, sloupec = 1;
};


// Goes through the text once, with `i` moving only forward. The methods cislo(), text() and
// symbol() expect it on the first character of their token and leave it just behind the last.
// `zacatekRadku` is the index where the current line starts, which turns `i` into a column. The
// text is held by reference and must outlive the object.
class Rozdeleni {
public:
  explicit Rozdeleni(const QString &t) : t(t) {}
  QList<Token> tokeny();

private:
  void chyba(const QString &co) const {
    throw ChybaPrekladu{QStringLiteral("Řádek %1, sloupec %2: %3").arg(radek).arg(i - zacatekRadku + 1).arg(co)};
  }
  bool preskoc();
  void cislo(Token &tok);
  void text(Token &tok);
  void symbol(Token &tok);

  const QString &t;
  int radek = 1, zacatekRadku = 0;
  qsizetype i = 0;
};

// The loop ends because each round moves `i` on or throws. For "x:=10" it gives the identifier x
// at column 1, the symbol := at column 2, the number 10 at column 4 and the closing token at
// column 6.
QList<Token> Rozdeleni::tokeny() {
  QList<Token> tokeny;
  while (i < t.size()) {
    if (preskoc())
      continue;
    const QChar z = t[i];
    Token tok;
    tok.radek = radek;
    tok.sloupec = int(i - zacatekRadku + 1);
    if (z.isLetter() || z == QLatin1Char('_')) {
      const qsizetype od = i;
      while (i < t.size() && (t[i].isLetterOrNumber() || t[i] == QLatin1Char('_')))
        ++i;
      tok.druh = Token::Identifikator;
      // Lower case here makes the scripts case-insensitive: keywords, types and functions are
      // later compared exactly with lower-case names.
      tok.text = t.mid(od, i - od).toLower();
    } else if (z.isDigit()) {
      cislo(tok);
    } else if (z == QLatin1Char('\'') || z == QLatin1Char('#')) {
      text(tok);
    } else {
      symbol(tok);
    }
    tokeny << tok;
  }
  // Keeps the default kind Konec. The parser needs this token at the end of the list, even for an
  // empty script, to have something to stand on when the text runs out.
  Token konec;
  konec.radek = radek;
  konec.sloupec = int(i - zacatekRadku + 1);
  tokeny << konec;
  return tokeny;
}

// Line ends, blanks and comments; true when there was one.
bool Rozdeleni::preskoc() {
  const QChar z = t[i];
  if (z == QLatin1Char('\n')) {
    ++radek;
    // The increment comes first, so the new line starts behind the line feed: with the feed at
    // index 9 it starts at 10, and index 12 is column 3. A carriage return before the feed is
    // skipped as a blank, so both together count as one line.
    zacatekRadku = int(++i);
    return true;
  }
  if (z.isSpace()) {
    ++i;
    return true;
  }
  if (z == QLatin1Char('/') && i + 1 < t.size() && t[i + 1] == QLatin1Char('/')) {
    // Stops before the line feed and leaves it to the next call, which counts the line.
    while (i < t.size() && t[i] != QLatin1Char('\n'))
      ++i;
    return true;
  }
  if (z == QLatin1Char('{') || (z == QLatin1Char('(') && i + 1 < t.size() && t[i + 1] == QLatin1Char('*'))) {
    const QString konec = z == QLatin1Char('{') ? QStringLiteral("}") : QStringLiteral("*)");
    const qsizetype k = t.indexOf(konec, i + 1);
    // `i` is still at the opening mark, so the message points to where the comment begins.
    if (k < 0)
      chyba(QStringLiteral("neukončený komentář"));
    // Lines inside the comment have to be counted before jumping over it, or later messages would
    // name a line too low. Comments do not nest, the first closing mark ends them.
    for (qsizetype j = i; j < k; ++j)
      if (t[j] == QLatin1Char('\n')) {
        ++radek;
        zacatekRadku = int(j + 1);
      }
    i = k + konec.size();
    return true;
  }
  return false;
}

void Rozdeleni::cislo(Token &tok) {
  const qsizetype od = i;
  while (i < t.size() && t[i].isDigit())
    ++i;
  bool realne = false;
  // The point belongs to the number only when a digit follows it: 1.5 is one real number, while
  // 1..5 gives 1, the symbol .. and 5.
  if (i + 1 < t.size() && t[i] == QLatin1Char('.') && t[i + 1].isDigit()) {
    realne = true;
    ++i;
    while (i < t.size() && t[i].isDigit())
      ++i;
  }
  const QString cislo = t.mid(od, i - od);
  if (realne) {
    tok.druh = Token::Realne;
    tok.realne = cislo.toDouble();
  } else {
    bool ok = false;
    tok.druh = Token::Cislo;
    // Anything above 9223372036854775807 fails here and stops the compile rather than going on as
    // 0.
    tok.cislo = cislo.toLongLong(&ok);
    if (!ok)
      chyba(QStringLiteral("příliš velké číslo"));
  }
}

// 'text', '' inside a text, and #13 character codes, joined as Pascal joins them.
void Rozdeleni::text(Token &tok) {
  tok.druh = Token::Text;
  // Goes on as long as the next piece touches the previous one: 'it''s'#13'x' is a single token of
  // six characters. A blank between two pieces ends the token.
  while (i < t.size() && (t[i] == QLatin1Char('\'') || t[i] == QLatin1Char('#'))) {
    if (t[i] == QLatin1Char('#')) {
      const qsizetype od = ++i;
      while (i < t.size() && t[i].isDigit())
        ++i;
      if (i == od)
        chyba(QStringLiteral("chybí kód znaku"));
      tok.text += QChar(t.mid(od, i - od).toInt());
      continue;
    }
    ++i;
    for (;;) {
      // A text must be closed on its own line; a line break in its value has to be written with
      // character codes. The check also keeps `t[i]` below within the text.
      if (i >= t.size() || t[i] == QLatin1Char('\n'))
        chyba(QStringLiteral("neukončený řetězec"));
      if (t[i] == QLatin1Char('\'')) {
        if (i + 1 < t.size() && t[i + 1] == QLatin1Char('\'')) {
          tok.text += QLatin1Char('\'');
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      tok.text += t[i++];
    }
  }
}

void Rozdeleni::symbol(Token &tok) {
  const QChar z = t[i];
  tok.druh = Token::Symbol;
  static const char *const dvojice[] = {":=", "<=", ">=", "<>", ".."};
  // The pairs are tried before single characters, otherwise := would fall apart into : and =, and
  // the parser would never see an assignment.
  for (const char *d : dvojice)
    if (t.mid(i, 2) == QLatin1String(d)) {
      tok.text = QLatin1String(d);
      i += 2;
      return;
    }
  if (!QStringLiteral("+-*/=<>()[],;:.").contains(z))
    chyba(QStringLiteral("neočekávaný znak „%1“").arg(z));
  tok.text = z;
  ++i;
}

QList<Token> rozdel(const QString &t) { return Rozdeleni(t).tokeny(); }

// Reduces a type to the letter the tree works with. Whole numbers of different widths share 'I'
// and the width is not recorded; char and variant count as text. The result 0 means an unknown
// type, which typ() turns into a compile error.
char typZNazvu(const QString &n) {
  if (n == QLatin1String("string") || n == QLatin1String("widestring") || n == QLatin1String("ansistring") ||
      n == QLatin1String("char") || n == QLatin1String("variant"))
    return 'S';
  if (n == QLatin1String("integer") || n == QLatin1String("longint") || n == QLatin1String("int64") ||
      n == QLatin1String("cardinal") || n == QLatin1String("word") || n == QLatin1String("byte") ||
      n == QLatin1String("smallint"))
    return 'I';
  if (n == QLatin1String("double") || n == QLatin1String("extended") || n == QLatin1String("real") ||
      n == QLatin1String("single") || n == QLatin1String("currency"))
    return 'R';
  if (n == QLatin1String("boolean"))
    return 'B';
  return 0;
}
/// The interpreter's own functions, by name and the number of arguments (-1: checked when called).
const QHash<QString, int> &vestavene() {
  // The names are lower case like the tokens. A script may not define a function named here, so a
  // new entry stops the compile of scripts that already have their own function of that name.
  static const QHash<QString, int> f = {
      {QStringLiteral("length"), 1},     {QStringLiteral("copy"), 3},         {QStringLiteral("pos"), 2},
      {QStringLiteral("uppercase"), 1},  {QStringLiteral("lowercase"), 1},    {QStringLiteral("ansiuppercase"), 1},
      {QStringLiteral("ansilowercase"), 1}, {QStringLiteral("trim"), 1},      {QStringLiteral("trimleft"), 1},
      {QStringLiteral("trimright"), 1},  {QStringLiteral("inttostr"), 1},     {QStringLiteral("strtoint"), 1},
      {QStringLiteral("strtointdef"), 2}, {QStringLiteral("floattostr"), 1},  {QStringLiteral("strtofloat"), 1},
      {QStringLiteral("chr"), 1},        {QStringLiteral("ord"), 1},          {QStringLiteral("sametext"), 2},
      {QStringLiteral("comparetext"), 2}, {QStringLiteral("stringreplace"), 3}, {QStringLiteral("inc"), -1},
      {QStringLiteral("dec"), -1},       {QStringLiteral("booltostr"), 1},    {QStringLiteral("round"), 1},
      {QStringLiteral("trunc"), 1},      {QStringLiteral("abs"), 1},
  };
  return f;
}


using Uzel = SkriptPascal::Uzel;
using Funkce = SkriptPascal::Funkce;

// Recursive descent that decides by the current token. A rule starts at the first token of its
// construct and stops behind its last; only volani() starts behind the name. Names are checked
// while reading, so variables, constants and functions must be declared above their use. prikaz()
// reads statements, and vyraz(), jednoduchy(), clen() and cinitel() read expressions, each binding
// tighter than the one before. An error throws and leaves `m_s` filled as far as the reading got.
class Parser {
public:
  Parser(const QList<Token> &t, SkriptPascal::Stav &s) : m_t(t), m_s(s) {}

  // Declaration sections may repeat and come in any order. The main block and its final dot are
  // optional, but anything left behind them stops the compile.
  void program() {
    if (je("program")) {
      dalsi();
      ocekavej(Token::Identifikator);
      symbol(";");
    }
    for (;;) {
      if (je("var"))
        promenne(nullptr);
      else if (je("const"))
        konstanty();
      else if (je("function") || je("procedure"))
        funkce();
      else
        break;
    }
    if (je("begin")) {
      m_s.hlavni = blok();
      if (jeSymbol("."))
        dalsi();
    }
    if (aktualni().druh != Token::Konec)
      chyba(QStringLiteral("očekáván konec skriptu"));
  }

private:
  const Token &aktualni() const { return m_t[m_i]; }
  // Does not move past the closing token. A script that breaks off therefore fails at the next
  // expected word with a message, instead of reading beyond the list.
  void dalsi() {
    if (m_i + 1 < m_t.size())
      ++m_i;
  }
  // The kind is compared too, so the text literal 'end' is not taken for the keyword.
  bool je(const char *slovo) const {
    return aktualni().druh == Token::Identifikator && aktualni().text == QLatin1String(slovo);
  }
  bool jeSymbol(const char *s) const { return aktualni().druh == Token::Symbol && aktualni().text == QLatin1String(s); }
  [[noreturn]] void chyba(const QString &co) const {
    throw ChybaPrekladu{QStringLiteral("Řádek %1, sloupec %2: %3").arg(aktualni().radek).arg(aktualni().sloupec).arg(co)};
  }
  void klic(const char *slovo) {
    if (!je(slovo))
      chyba(QStringLiteral("očekáváno „%1“").arg(QLatin1String(slovo)));
    dalsi();
  }
  void symbol(const char *s) {
    if (!jeSymbol(s))
      chyba(QStringLiteral("očekáváno „%1“").arg(QLatin1String(s)));
    dalsi();
  }
  QString ocekavej(Token::Druh d) {
    if (aktualni().druh != d)
      chyba(QStringLiteral("očekáván identifikátor"));
    const QString t = aktualni().text;
    dalsi();
    return t;
  }
  char typ() {
    const QString n = ocekavej(Token::Identifikator);
    const char t = typZNazvu(n);
    if (!t)
      chyba(QStringLiteral("neznámý typ „%1“").arg(n));
    return t;
  }
  // Words that cannot serve as names. They also end a var or const section, whose loops go on only
  // while the next identifier is not among them.
  static bool jeKlicove(const QString &s) {
    static const QSet<QString> k = {QStringLiteral("begin"), QStringLiteral("end"), QStringLiteral("if"), QStringLiteral("then"),
                                    QStringLiteral("else"), QStringLiteral("while"), QStringLiteral("do"), QStringLiteral("for"),
                                    QStringLiteral("to"), QStringLiteral("downto"), QStringLiteral("repeat"), QStringLiteral("until"),
                                    QStringLiteral("var"), QStringLiteral("const"), QStringLiteral("function"),
                                    QStringLiteral("procedure"), QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not"),
                                    QStringLiteral("xor"), QStringLiteral("div"), QStringLiteral("mod"), QStringLiteral("case"),
                                    QStringLiteral("of"), QStringLiteral("exit"), QStringLiteral("break"), QStringLiteral("continue")};
    return k.contains(s);
  }
  QString novyNazev() {
    const QString n = ocekavej(Token::Identifikator);
    if (jeKlicove(n))
      chyba(QStringLiteral("„%1“ nelze použít jako název").arg(n));
    return n;
  }

  // Without `f` the variables are global and get their starting value at once. With it they are
  // only noted in the function, name and type at the same index of two lists, which must stay
  // equally long.
  void promenne(Funkce *f) {
    klic("var");
    while (aktualni().druh == Token::Identifikator && !jeKlicove(aktualni().text)) {
      QStringList nazvy{novyNazev()};
      while (jeSymbol(",")) {
        dalsi();
        nazvy << novyNazev();
      }
      symbol(":");
      const char t = typ();
      symbol(";");
      // The type stands behind the whole list, as in "a, b: integer", so the names are gathered
      // first and then share it.
      for (const QString &n : nazvy) {
        if (f) {
          f->lokalni << n;
          f->typyLokalnich << t;
        } else {
          m_s.globalni.insert(n, vychozi(t));
          m_s.typyGlobalnich.insert(n, t);
        }
      }
    }
  }

  void konstanty() {
    klic("const");
    while (aktualni().druh == Token::Identifikator && !jeKlicove(aktualni().text)) {
      const QString n = novyNazev();
      symbol("=");
      const Token &t = aktualni();
      // Only a bare number, a text, true or false is accepted. "n = 5" passes, while "n = -5"
      // starts with a symbol and ends in the error.
      HodnotaSkriptu h;
      if (t.druh == Token::Text)
        h = t.text;
      else if (t.druh == Token::Cislo)
        h = t.cislo;
      else if (t.druh == Token::Realne)
        h = t.realne;
      else if (je("true") || je("false"))
        h = je("true");
      else
        chyba(QStringLiteral("očekávána hodnota konstanty"));
      dalsi();
      symbol(";");
      // The value itself is stored, and cinitel() puts it into the tree as a literal wherever the
      // name is used.
      m_s.konstanty.insert(n, h);
    }
  }

  void funkce() {
    const bool jeFunkce = je("function");
    dalsi();
    auto f = std::make_shared<Funkce>();
    f->nazev = novyNazev();
    // Calls are resolved by name alone, so a second function of the same name or one hiding a
    // built-in could not be told apart.
    if (m_s.funkce.contains(f->nazev) || vestavene().contains(f->nazev))
      chyba(QStringLiteral("„%1“ je již definováno").arg(f->nazev));
    if (jeSymbol("(")) {
      dalsi();
      // One round for each group: "(a, b: string; n: integer)" gives three parameters with their
      // types at the same index. Empty parentheses are allowed, and a text that ends here fails in
      // novyNazev(), so the loop cannot hang.
      while (!jeSymbol(")")) {
        if (je("var") || je("const"))
          dalsi();
        QStringList nazvy{novyNazev()};
        while (jeSymbol(",")) {
          dalsi();
          nazvy << novyNazev();
        }
        symbol(":");
        const char t = typ();
        for (const QString &n : nazvy) {
          f->parametry << n;
          f->typyParametru << t;
        }
        if (jeSymbol(";"))
          dalsi();
        else if (!jeSymbol(")"))
          chyba(QStringLiteral("očekáváno „)“"));
      }
      dalsi();
    }
    if (jeFunkce) {
      symbol(":");
      f->vysledek = typ();
    }
    symbol(";");
    m_s.funkce.insert(f->nazev, f); // before the body: a function may call itself
    // From here names are also looked up in this function. A plain pointer is enough, because
    // `m_s.funkce` owns the function.
    m_funkce = f.get();
    while (je("var"))
      promenne(f.get());
    f->telo = blok();
    symbol(";");
    // The main block and later declarations must not see this function's parameters and locals.
    m_funkce = nullptr;
  }

  // A function's result answers to "result" and to the function's own name; a procedure has
  // neither, its `vysledek` being 0. Constants are not asked, so a name that is only a constant
  // cannot be assigned to.
  bool znamaPromenna(const QString &n) const {
    if (m_funkce && (m_funkce->parametry.contains(n) || m_funkce->lokalni.contains(n) ||
                     (m_funkce->vysledek && (n == QLatin1String("result") || n == m_funkce->nazev))))
      return true;
    return m_s.globalni.contains(n);
  }

  // The node gets the line of the token current at this moment, so the order of novy() and dalsi()
  // decides which line it carries.
  std::unique_ptr<Uzel> novy(Uzel::Druh d) {
    auto u = std::make_unique<Uzel>();
    u->druh = d;
    u->radek = aktualni().radek;
    return u;
  }

  // Semicolons separate statements, they do not end them: "begin a; end" gives two children, the
  // statement a and an empty one.
  std::unique_ptr<Uzel> blok() {
    klic("begin");
    auto b = novy(Uzel::Blok);
    b->deti.push_back(prikaz());
    while (jeSymbol(";")) {
      dalsi();
      b->deti.push_back(prikaz());
    }
    klic("end");
    return b;
  }

  std::unique_ptr<Uzel> prikaz() {
    if (je("begin"))
      return blok();
    // An empty statement. The token is not consumed, because the caller needs it to go on or to
    // close its own construct.
    if (je("end") || je("until") || je("else") || jeSymbol(";"))
      return novy(Uzel::Nic);
    if (je("if"))
      return kdyz();
    if (je("while"))
      return dokud();
    if (je("repeat"))
      return opakuj();
    if (je("for"))
      return pro();
    if (je("case"))
      return vyber();
    if (je("exit")) {
      dalsi();
      return novy(Uzel::Konec);
    }
    if (je("break") || je("continue")) {
      // `m_smycky` counts the loop bodies open around this place; at 0 there is no loop to leave
      // or repeat.
      if (!m_smycky)
        chyba(QStringLiteral("„%1“ mimo cyklus").arg(aktualni().text));
      const bool prerus = je("break");
      dalsi();
      return novy(prerus ? Uzel::Prerus : Uzel::Pokracuj);
    }
    return prirazeniNeboVolani();
  }

  // The if statement with its else.
  std::unique_ptr<Uzel> kdyz() {
    auto u = novy(Uzel::Kdyz);
    dalsi();
    u->deti.push_back(vyraz());
    klic("then");
    u->deti.push_back(prikaz());
    // The innermost if sees the else first and takes it: in "if a then if b then c else d" it
    // belongs to b. Two children mean an if without else, three an if with it.
    if (je("else")) {
      dalsi();
      u->deti.push_back(prikaz());
    }
    return u;
  }

  // The while loop.
  std::unique_ptr<Uzel> dokud() {
    auto u = novy(Uzel::Dokud);
    dalsi();
    u->deti.push_back(vyraz());
    klic("do");
    ++m_smycky;
    u->deti.push_back(prikaz());
    --m_smycky;
    return u;
  }

  // The repeat loop: its statements until its condition.
  std::unique_ptr<Uzel> opakuj() {
    auto u = novy(Uzel::Opakuj);
    dalsi();
    // The statements between repeat and until need no begin, so a block node gathers them into one
    // child.
    auto telo = novy(Uzel::Blok);
    ++m_smycky;
    telo->deti.push_back(prikaz());
    while (jeSymbol(";")) {
      dalsi();
      telo->deti.push_back(prikaz());
    }
    --m_smycky;
    klic("until");
    // The body is child 0 and the condition child 1, the reverse of the while node.
    u->deti.push_back(std::move(telo));
    u->deti.push_back(vyraz());
    return u;
  }

  // The for loop, up or down.
  std::unique_ptr<Uzel> pro() {
    auto u = novy(Uzel::Pro);
    dalsi();
    // The loop declares nothing itself; its variable must already be known. The children are the
    // start, the limit and the body, in this order.
    u->nazev = ocekavej(Token::Identifikator);
    if (!znamaPromenna(u->nazev))
      chyba(QStringLiteral("neznámá proměnná „%1“").arg(u->nazev));
    symbol(":=");
    u->deti.push_back(vyraz());
    if (je("downto"))
      u->dolu = true;
    else if (!je("to"))
      chyba(QStringLiteral("očekáváno „to“ nebo „downto“"));
    dalsi();
    u->deti.push_back(vyraz());
    klic("do");
    ++m_smycky;
    u->deti.push_back(prikaz());
    --m_smycky;
    return u;
  }

  // The case statement: labels, their statements and the else part.
  std::unique_ptr<Uzel> vyber() {
    // Child 0 is the tested value, then come pairs of a label block and its statement. "case x of
    // 1, 2: a; 3: b; else c end" gives six children: x, the block 1 and 2, a, the block 3, b, and
    // the block with c.
    auto u = novy(Uzel::Vyber);
    dalsi();
    u->deti.push_back(vyraz());
    klic("of");
    while (!je("end") && !je("else")) {
      auto navesti = novy(Uzel::Blok);
      navesti->deti.push_back(vyraz());
      while (jeSymbol(",")) {
        dalsi();
        navesti->deti.push_back(vyraz());
      }
      symbol(":");
      u->deti.push_back(std::move(navesti));
      u->deti.push_back(prikaz());
      if (jeSymbol(";"))
        dalsi();
    }
    if (je("else")) {
      dalsi();
      auto jinak = novy(Uzel::Blok);
      jinak->deti.push_back(prikaz());
      while (jeSymbol(";")) {
        dalsi();
        jinak->deti.push_back(prikaz());
      }
      // Marks that the last child is the else part and not half of a pair.
      u->nazev = QStringLiteral("else");
      u->deti.push_back(std::move(jinak));
    }
    klic("end");
    return u;
  }

  // A statement that starts with a name: an assignment to a variable or a call.
  std::unique_ptr<Uzel> prirazeniNeboVolani() {
    if (aktualni().druh != Token::Identifikator)
      chyba(QStringLiteral("očekáván příkaz"));
    const QString n = aktualni().text;
    if (jeKlicove(n))
      chyba(QStringLiteral("neočekávané „%1“").arg(n));
    // Kept because the node is created only behind the := sign, when the current token may already
    // be on another line.
    const int radek = aktualni().radek;
    dalsi();
    if (jeSymbol(":=")) {
      if (!znamaPromenna(n))
        chyba(QStringLiteral("neznámá proměnná „%1“").arg(n));
      dalsi();
      auto u = novy(Uzel::Prirazeni);
      u->radek = radek;
      u->nazev = n;
      u->deti.push_back(vyraz());
      return u;
    }
    return volani(n);
  }

  // Serves calls both as statements and inside expressions. Only built-in functions and the
  // script's functions read so far are found, the one being read included.
  std::unique_ptr<Uzel> volani(const QString &n) {
    if (!m_s.funkce.contains(n) && !vestavene().contains(n))
      chyba(QStringLiteral("neznámá funkce nebo procedura „%1“ (skript smí volat jen vlastní funkce a funkce textů)").arg(n));
    auto u = novy(Uzel::Volani);
    u->nazev = n;
    // Without parentheses the call has no arguments, the same as with empty ones.
    if (jeSymbol("(")) {
      dalsi();
      if (!jeSymbol(")")) {
        u->deti.push_back(vyraz());
        while (jeSymbol(",")) {
          dalsi();
          u->deti.push_back(vyraz());
        }
      }
      symbol(")");
    }
    const qsizetype pocet = qsizetype(u->deti.size());
    if (const auto it = vestavene().constFind(n); it != vestavene().cend()) {
      if (*it >= 0 && *it != pocet)
        chyba(QStringLiteral("funkce „%1“ má %2 argumenty").arg(n).arg(*it));
      // The table leaves the count of these two open, so it is checked here. inc(x) and inc(x, 5)
      // pass, inc(3) does not, because the new value needs a variable to go to.
      if ((n == QLatin1String("inc") || n == QLatin1String("dec")) &&
          (pocet < 1 || pocet > 2 || u->deti[0]->druh != Uzel::Promenna))
        chyba(QStringLiteral("„%1“ potřebuje proměnnou").arg(n));
    } else if (m_s.funkce.value(n)->parametry.size() != pocet) {
      chyba(QStringLiteral("funkce „%1“ má %2 argumenty").arg(n).arg(m_s.funkce.value(n)->parametry.size()));
    }
    return u;
  }

  // At most one comparison is read, and its operands take in "and" and "or". "a = 1 and b = 2"
  // therefore reads as a = (1 and b) and fails at the second =; each comparison needs its own
  // parentheses.
  std::unique_ptr<Uzel> vyraz() {
    auto l = jednoduchy();
    for (const char *op : {"=", "<>", "<", ">", "<=", ">="})
      if (jeSymbol(op)) {
        auto u = novy(Uzel::Binarni);
        u->nazev = QLatin1String(op);
        dalsi();
        u->deti.push_back(std::move(l));
        u->deti.push_back(jednoduchy());
        return u;
      }
    return l;
  }

  // A leading sign covers the whole first term: -2*3+4 is (-(2*3))+4. Later operators take the
  // tree built so far as their left side, so 10-3-2 is (10-3)-2.
  std::unique_ptr<Uzel> jednoduchy() {
    std::unique_ptr<Uzel> l;
    if (jeSymbol("-") || jeSymbol("+")) {
      auto u = novy(Uzel::Unarni);
      u->nazev = aktualni().text;
      dalsi();
      u->deti.push_back(clen());
      l = std::move(u);
    } else {
      l = clen();
    }
    while (jeSymbol("+") || jeSymbol("-") || je("or") || je("xor")) {
      auto u = novy(Uzel::Binarni);
      u->nazev = aktualni().text;
      dalsi();
      u->deti.push_back(std::move(l));
      u->deti.push_back(clen());
      l = std::move(u);
    }
    return l;
  }

  // "and" binds like multiplication, "or" like addition in jednoduchy(). Operators of this level
  // also group from the left.
  std::unique_ptr<Uzel> clen() {
    auto l = cinitel();
    while (jeSymbol("*") || jeSymbol("/") || je("div") || je("mod") || je("and")) {
      auto u = novy(Uzel::Binarni);
      u->nazev = aktualni().text;
      dalsi();
      u->deti.push_back(std::move(l));
      u->deti.push_back(cinitel());
      l = std::move(u);
    }
    return l;
  }

  // The tightest level. A sign is not accepted here, so "2 * -3" stops the compile and has to be
  // written as "2 * (-3)".
  std::unique_ptr<Uzel> cinitel() {
    const Token t = aktualni();
    if (t.druh == Token::Cislo || t.druh == Token::Realne || t.druh == Token::Text) {
      auto u = novy(Uzel::Literal);
      if (t.druh == Token::Cislo)
        u->hodnota = t.cislo;
      else if (t.druh == Token::Realne)
        u->hodnota = t.realne;
      else
        u->hodnota = t.text;
      dalsi();
      return u;
    }
    if (jeSymbol("(")) {
      dalsi();
      // Parentheses leave no node of their own; the shape of the tree keeps the grouping.
      auto u = vyraz();
      symbol(")");
      return u;
    }
    if (je("not")) {
      auto u = novy(Uzel::Unarni);
      u->nazev = QStringLiteral("not");
      dalsi();
      // Takes just the next factor: "not a and b" is (not a) and b.
      u->deti.push_back(cinitel());
      return u;
    }
    if (je("true") || je("false")) {
      auto u = novy(Uzel::Literal);
      u->hodnota = je("true");
      dalsi();
      return u;
    }
    if (t.druh != Token::Identifikator || jeKlicove(t.text))
      chyba(QStringLiteral("očekáván výraz"));
    dalsi();
    if (m_s.konstanty.contains(t.text)) {
      auto u = novy(Uzel::Literal);
      u->hodnota = m_s.konstanty.value(t.text);
      return u;
    }
    // A function's own name inside it is its result, unless it is called with arguments.
    if (znamaPromenna(t.text) && !(jeSymbol("(") && m_s.funkce.contains(t.text))) {
      auto u = novy(Uzel::Promenna);
      u->nazev = t.text;
      return u;
    }
    return volani(t.text);
  }

  const QList<Token> &m_t;
  SkriptPascal::Stav &m_s;
  qsizetype m_i = 0;
  // The function being read, null outside of one.
  Funkce *m_funkce = nullptr;
  int m_smycky = 0;
};

} // namespace

// The zeros are typed on purpose: qint64 and double are also the types that number literals bring
// from the tokens.
HodnotaSkriptu vychozi(char typ) {
  switch (typ) {
  case 'I': return qint64(0);
  case 'R': return 0.0;
  case 'B': return false;
  default: return QString();
  }
}

// `stav` is not cleared first, so a function already in it counts as defined and a second
// definition is refused. A ChybaPrekladu goes through to the caller. The token list must live as
// long as the parser, which only refers to it.
void preloz(const QString &text, SkriptPascal::Stav &stav) {
  const QList<Token> tokeny = rozdel(text);
  Parser(tokeny, stav).program();
}

} // namespace hx::prevzeti::skript
