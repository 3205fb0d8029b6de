// The interpreter of the mapping scripts of the MUDr DOS take-over.
#include "takeover/skript_pascal.h"

#include <QtCore/QSet>

#include <cmath>
#include <functional>

namespace hx::prevzeti {

namespace {

struct Token {
  enum Druh { Konec, Identifikator, Cislo, Realne, Text, Symbol } druh = Konec;
  QString text; ///< identifiers in lower case, symbols as written
  qint64 cislo = 0;
  double realne = 0;
  int radek = 1, sloupec = 1;
};

/// A compile error at a place of the text.
struct ChybaPrekladu {
  QString zprava;
};

QList<Token> rozdel(const QString &t) {
  QList<Token> tokeny;
  int radek = 1, zacatekRadku = 0;
  qsizetype i = 0;
  auto chyba = [&](const QString &co) {
    throw ChybaPrekladu{QStringLiteral("Řádek %1, sloupec %2: %3").arg(radek).arg(i - zacatekRadku + 1).arg(co)};
  };
  while (i < t.size()) {
    const QChar z = t[i];
    if (z == QLatin1Char('\n')) {
      ++radek;
      zacatekRadku = int(++i);
      continue;
    }
    if (z.isSpace()) {
      ++i;
      continue;
    }
    if (z == QLatin1Char('/') && i + 1 < t.size() && t[i + 1] == QLatin1Char('/')) {
      while (i < t.size() && t[i] != QLatin1Char('\n'))
        ++i;
      continue;
    }
    if (z == QLatin1Char('{') || (z == QLatin1Char('(') && i + 1 < t.size() && t[i + 1] == QLatin1Char('*'))) {
      const QString konec = z == QLatin1Char('{') ? QStringLiteral("}") : QStringLiteral("*)");
      const qsizetype k = t.indexOf(konec, i + 1);
      if (k < 0)
        chyba(QStringLiteral("neukončený komentář"));
      for (qsizetype j = i; j < k; ++j)
        if (t[j] == QLatin1Char('\n')) {
          ++radek;
          zacatekRadku = int(j + 1);
        }
      i = k + konec.size();
      continue;
    }
    Token tok;
    tok.radek = radek;
    tok.sloupec = int(i - zacatekRadku + 1);
    if (z.isLetter() || z == QLatin1Char('_')) {
      const qsizetype od = i;
      while (i < t.size() && (t[i].isLetterOrNumber() || t[i] == QLatin1Char('_')))
        ++i;
      tok.druh = Token::Identifikator;
      tok.text = t.mid(od, i - od).toLower();
    } else if (z.isDigit()) {
      const qsizetype od = i;
      while (i < t.size() && t[i].isDigit())
        ++i;
      bool realne = false;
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
        tok.cislo = cislo.toLongLong(&ok);
        if (!ok)
          chyba(QStringLiteral("příliš velké číslo"));
      }
    } else if (z == QLatin1Char('\'') || z == QLatin1Char('#')) {
      // 'text', '' inside a text, and #13 character codes, joined as Pascal joins them.
      tok.druh = Token::Text;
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
    } else {
      tok.druh = Token::Symbol;
      static const char *const dvojice[] = {":=", "<=", ">=", "<>", ".."};
      bool nalezeno = false;
      for (const char *d : dvojice)
        if (t.mid(i, 2) == QLatin1String(d)) {
          tok.text = QLatin1String(d);
          i += 2;
          nalezeno = true;
          break;
        }
      if (!nalezeno) {
        if (!QStringLiteral("+-*/=<>()[],;:.").contains(z))
          chyba(QStringLiteral("neočekávaný znak „%1“").arg(z));
        tok.text = z;
        ++i;
      }
    }
    tokeny << tok;
  }
  Token konec;
  konec.radek = radek;
  konec.sloupec = int(i - zacatekRadku + 1);
  tokeny << konec;
  return tokeny;
}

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

HodnotaSkriptu vychozi(char typ) {
  switch (typ) {
  case 'I': return qint64(0);
  case 'R': return 0.0;
  case 'B': return false;
  default: return QString();
  }
}

/// The interpreter's own functions, by name and the number of arguments (-1: checked when called).
const QHash<QString, int> &vestavene() {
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

} // namespace

struct SkriptPascal::Uzel {
  enum Druh {
    Literal, Promenna, Volani, Unarni, Binarni, Prirazeni, Blok, Kdyz, Dokud, Opakuj, Pro, Vyber, Konec, Prerus, Pokracuj, Nic
  } druh = Nic;
  QString nazev;
  HodnotaSkriptu hodnota;
  std::vector<std::unique_ptr<Uzel>> deti;
  bool dolu = false;
  int radek = 0;
};

struct SkriptPascal::Funkce {
  QString nazev;
  QStringList parametry;
  QList<char> typyParametru;
  char vysledek = 0; ///< 0 for a procedure
  QStringList lokalni;
  QList<char> typyLokalnich;
  std::unique_ptr<Uzel> telo;
};

struct SkriptPascal::Stav {
  QHash<QString, HodnotaSkriptu> globalni;
  QHash<QString, char> typyGlobalnich;
  QHash<QString, HodnotaSkriptu> konstanty;
  QHash<QString, std::shared_ptr<Funkce>> funkce;
  std::unique_ptr<Uzel> hlavni;
  qint64 kroky = 0;
  int hloubka = 0;
};

namespace {

using Uzel = SkriptPascal::Uzel;
using Funkce = SkriptPascal::Funkce;

class Parser {
public:
  Parser(const QList<Token> &t, SkriptPascal::Stav &s) : m_t(t), m_s(s) {}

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
  void dalsi() {
    if (m_i + 1 < m_t.size())
      ++m_i;
  }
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
      m_s.konstanty.insert(n, h);
    }
  }

  void funkce() {
    const bool jeFunkce = je("function");
    dalsi();
    auto f = std::make_shared<Funkce>();
    f->nazev = novyNazev();
    if (m_s.funkce.contains(f->nazev) || vestavene().contains(f->nazev))
      chyba(QStringLiteral("„%1“ je již definováno").arg(f->nazev));
    if (jeSymbol("(")) {
      dalsi();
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
    m_funkce = f.get();
    while (je("var"))
      promenne(f.get());
    f->telo = blok();
    symbol(";");
    m_funkce = nullptr;
  }

  bool znamaPromenna(const QString &n) const {
    if (m_funkce && (m_funkce->parametry.contains(n) || m_funkce->lokalni.contains(n) ||
                     (m_funkce->vysledek && (n == QLatin1String("result") || n == m_funkce->nazev))))
      return true;
    return m_s.globalni.contains(n);
  }

  std::unique_ptr<Uzel> novy(Uzel::Druh d) {
    auto u = std::make_unique<Uzel>();
    u->druh = d;
    u->radek = aktualni().radek;
    return u;
  }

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
    if (je("end") || je("until") || je("else") || jeSymbol(";"))
      return novy(Uzel::Nic);
    if (je("if")) {
      auto u = novy(Uzel::Kdyz);
      dalsi();
      u->deti.push_back(vyraz());
      klic("then");
      u->deti.push_back(prikaz());
      if (je("else")) {
        dalsi();
        u->deti.push_back(prikaz());
      }
      return u;
    }
    if (je("while")) {
      auto u = novy(Uzel::Dokud);
      dalsi();
      u->deti.push_back(vyraz());
      klic("do");
      ++m_smycky;
      u->deti.push_back(prikaz());
      --m_smycky;
      return u;
    }
    if (je("repeat")) {
      auto u = novy(Uzel::Opakuj);
      dalsi();
      auto telo = novy(Uzel::Blok);
      ++m_smycky;
      telo->deti.push_back(prikaz());
      while (jeSymbol(";")) {
        dalsi();
        telo->deti.push_back(prikaz());
      }
      --m_smycky;
      klic("until");
      u->deti.push_back(std::move(telo));
      u->deti.push_back(vyraz());
      return u;
    }
    if (je("for")) {
      auto u = novy(Uzel::Pro);
      dalsi();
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
    if (je("case")) {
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
        u->nazev = QStringLiteral("else");
        u->deti.push_back(std::move(jinak));
      }
      klic("end");
      return u;
    }
    if (je("exit")) {
      dalsi();
      return novy(Uzel::Konec);
    }
    if (je("break") || je("continue")) {
      if (!m_smycky)
        chyba(QStringLiteral("„%1“ mimo cyklus").arg(aktualni().text));
      const bool prerus = je("break");
      dalsi();
      return novy(prerus ? Uzel::Prerus : Uzel::Pokracuj);
    }
    if (aktualni().druh != Token::Identifikator)
      chyba(QStringLiteral("očekáván příkaz"));
    const QString n = aktualni().text;
    if (jeKlicove(n))
      chyba(QStringLiteral("neočekávané „%1“").arg(n));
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

  std::unique_ptr<Uzel> volani(const QString &n) {
    if (!m_s.funkce.contains(n) && !vestavene().contains(n))
      chyba(QStringLiteral("neznámá funkce nebo procedura „%1“ (skript smí volat jen vlastní funkce a funkce textů)").arg(n));
    auto u = novy(Uzel::Volani);
    u->nazev = n;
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
      if ((n == QLatin1String("inc") || n == QLatin1String("dec")) &&
          (pocet < 1 || pocet > 2 || u->deti[0]->druh != Uzel::Promenna))
        chyba(QStringLiteral("„%1“ potřebuje proměnnou").arg(n));
    } else if (m_s.funkce.value(n)->parametry.size() != pocet) {
      chyba(QStringLiteral("funkce „%1“ má %2 argumenty").arg(n).arg(m_s.funkce.value(n)->parametry.size()));
    }
    return u;
  }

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
      auto u = vyraz();
      symbol(")");
      return u;
    }
    if (je("not")) {
      auto u = novy(Uzel::Unarni);
      u->nazev = QStringLiteral("not");
      dalsi();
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
  Funkce *m_funkce = nullptr;
  int m_smycky = 0;
};

struct Navrat {};
struct Preruseni {};
struct Pokracovani {};

double cislem(const HodnotaSkriptu &h, int radek) {
  if (const auto *i = std::get_if<qint64>(&h))
    return double(*i);
  if (const auto *d = std::get_if<double>(&h))
    return *d;
  throw ChybaSkriptu(QStringLiteral("Řádek %1: očekáváno číslo").arg(radek));
}
qint64 celym(const HodnotaSkriptu &h, int radek) {
  if (const auto *i = std::get_if<qint64>(&h))
    return *i;
  throw ChybaSkriptu(QStringLiteral("Řádek %1: očekáváno celé číslo").arg(radek));
}
bool logicky(const HodnotaSkriptu &h, int radek) {
  if (const auto *b = std::get_if<bool>(&h))
    return *b;
  throw ChybaSkriptu(QStringLiteral("Řádek %1: očekávána logická hodnota").arg(radek));
}
QString textem(const HodnotaSkriptu &h, int radek) {
  if (const auto *s = std::get_if<QString>(&h))
    return *s;
  throw ChybaSkriptu(QStringLiteral("Řádek %1: očekáván text").arg(radek));
}

class Vykonavac {
public:
  explicit Vykonavac(SkriptPascal::Stav &s) : m_s(s) {}

  HodnotaSkriptu volej(const Funkce &f, std::vector<HodnotaSkriptu> argumenty) {
    if (++m_s.hloubka > 200) {
      m_s.hloubka = 0;
      throw ChybaSkriptu(QStringLiteral("Skript se zanořil příliš hluboko."));
    }
    QHash<QString, HodnotaSkriptu> ramec;
    for (qsizetype i = 0; i < f.parametry.size(); ++i)
      ramec.insert(f.parametry[i], prevedNa(f.typyParametru[i], std::move(argumenty[size_t(i)])));
    for (qsizetype i = 0; i < f.lokalni.size(); ++i)
      ramec.insert(f.lokalni[i], vychozi(f.typyLokalnich[i]));
    if (f.vysledek)
      ramec.insert(QStringLiteral("result"), vychozi(f.vysledek));
    QHash<QString, HodnotaSkriptu> *predchozi = m_ramec;
    const Funkce *predchoziF = m_funkce;
    m_ramec = &ramec;
    m_funkce = &f;
    try {
      proved(*f.telo);
    } catch (const Navrat &) {
    }
    m_ramec = predchozi;
    m_funkce = predchoziF;
    --m_s.hloubka;
    return f.vysledek ? ramec.value(QStringLiteral("result")) : HodnotaSkriptu{};
  }

  void proved(const Uzel &u) {
    if (++m_s.kroky > SkriptPascal::kNejviceKroku)
      throw ChybaSkriptu(QStringLiteral("Skript překročil povolený počet kroků (nekonečný cyklus?)."));
    switch (u.druh) {
    case Uzel::Nic:
      return;
    case Uzel::Blok:
      for (const auto &d : u.deti)
        proved(*d);
      return;
    case Uzel::Prirazeni:
      nastav(u.nazev, hodnota(*u.deti[0]));
      return;
    case Uzel::Volani:
      volani(u);
      return;
    case Uzel::Kdyz:
      if (logicky(hodnota(*u.deti[0]), u.radek))
        proved(*u.deti[1]);
      else if (u.deti.size() > 2)
        proved(*u.deti[2]);
      return;
    case Uzel::Dokud:
      while (logicky(hodnota(*u.deti[0]), u.radek)) {
        try {
          proved(*u.deti[1]);
        } catch (const Preruseni &) {
          break;
        } catch (const Pokracovani &) {
        }
      }
      return;
    case Uzel::Opakuj:
      for (;;) {
        try {
          proved(*u.deti[0]);
        } catch (const Preruseni &) {
          break;
        } catch (const Pokracovani &) {
        }
        if (logicky(hodnota(*u.deti[1]), u.radek))
          break;
      }
      return;
    case Uzel::Pro: {
      const qint64 od = celym(hodnota(*u.deti[0]), u.radek);
      const qint64 do_ = celym(hodnota(*u.deti[1]), u.radek);
      for (qint64 i = od; u.dolu ? i >= do_ : i <= do_; i += u.dolu ? -1 : 1) {
        nastav(u.nazev, i);
        try {
          proved(*u.deti[2]);
        } catch (const Preruseni &) {
          break;
        } catch (const Pokracovani &) {
        }
      }
      return;
    }
    case Uzel::Vyber: {
      const HodnotaSkriptu h = hodnota(*u.deti[0]);
      const size_t konecVetvi = u.nazev == QLatin1String("else") ? u.deti.size() - 1 : u.deti.size();
      for (size_t i = 1; i + 1 < konecVetvi; i += 2)
        for (const auto &n : u.deti[i]->deti)
          if (rovno(h, hodnota(*n), u.radek)) {
            proved(*u.deti[i + 1]);
            return;
          }
      if (konecVetvi < u.deti.size())
        proved(*u.deti.back());
      return;
    }
    case Uzel::Konec:
      throw Navrat{};
    case Uzel::Prerus:
      throw Preruseni{};
    case Uzel::Pokracuj:
      throw Pokracovani{};
    default:
      hodnota(u);
    }
  }

private:
  static HodnotaSkriptu prevedNa(char typ, HodnotaSkriptu h) {
    if (typ == 'R')
      if (const auto *i = std::get_if<qint64>(&h))
        return double(*i);
    return h;
  }

  HodnotaSkriptu *najdi(const QString &n) {
    if (m_ramec) {
      if (m_funkce && n == m_funkce->nazev && m_funkce->vysledek)
        return &(*m_ramec)[QStringLiteral("result")];
      if (auto it = m_ramec->find(n); it != m_ramec->end())
        return &*it;
    }
    if (auto it = m_s.globalni.find(n); it != m_s.globalni.end())
      return &*it;
    return nullptr;
  }

  void nastav(const QString &n, HodnotaSkriptu h) {
    HodnotaSkriptu *cil = najdi(n);
    if (!cil)
      throw ChybaSkriptu(QStringLiteral("Neznámá proměnná „%1“.").arg(n));
    if (std::holds_alternative<double>(*cil))
      h = prevedNa('R', std::move(h));
    *cil = std::move(h);
  }

  bool rovno(const HodnotaSkriptu &a, const HodnotaSkriptu &b, int radek) {
    if (a.index() == b.index())
      return a == b;
    return cislem(a, radek) == cislem(b, radek);
  }

  HodnotaSkriptu hodnota(const Uzel &u) {
    switch (u.druh) {
    case Uzel::Literal:
      return u.hodnota;
    case Uzel::Promenna: {
      const HodnotaSkriptu *h = najdi(u.nazev);
      if (!h)
        throw ChybaSkriptu(QStringLiteral("Neznámá proměnná „%1“.").arg(u.nazev));
      return *h;
    }
    case Uzel::Volani:
      return volani(u);
    case Uzel::Unarni: {
      const HodnotaSkriptu h = hodnota(*u.deti[0]);
      if (u.nazev == QLatin1String("not")) {
        if (const auto *i = std::get_if<qint64>(&h))
          return ~*i;
        return !logicky(h, u.radek);
      }
      if (u.nazev == QLatin1String("+"))
        return h;
      if (const auto *i = std::get_if<qint64>(&h))
        return -*i;
      return -cislem(h, u.radek);
    }
    case Uzel::Binarni:
      return binarni(u);
    default:
      throw ChybaSkriptu(QStringLiteral("Řádek %1: příkaz nemá hodnotu").arg(u.radek));
    }
  }

  HodnotaSkriptu binarni(const Uzel &u) {
    const QString &op = u.nazev;
    const int r = u.radek;
    // "and" and "or" of Boolean values end as soon as the result is known.
    if (op == QLatin1String("and") || op == QLatin1String("or")) {
      const HodnotaSkriptu a = hodnota(*u.deti[0]);
      if (const auto *i = std::get_if<qint64>(&a)) {
        const qint64 b = celym(hodnota(*u.deti[1]), r);
        return op == QLatin1String("and") ? (*i & b) : (*i | b);
      }
      const bool la = logicky(a, r);
      if (op == QLatin1String("and") ? !la : la)
        return la;
      return logicky(hodnota(*u.deti[1]), r);
    }
    const HodnotaSkriptu a = hodnota(*u.deti[0]);
    const HodnotaSkriptu b = hodnota(*u.deti[1]);
    if (op == QLatin1String("xor"))
      return logicky(a, r) != logicky(b, r);
    const bool texty = std::holds_alternative<QString>(a) || std::holds_alternative<QString>(b);
    const bool cela = std::holds_alternative<qint64>(a) && std::holds_alternative<qint64>(b);
    if (op == QLatin1String("+")) {
      if (texty)
        return textem(a, r) + textem(b, r);
      if (cela)
        return std::get<qint64>(a) + std::get<qint64>(b);
      return cislem(a, r) + cislem(b, r);
    }
    if (op == QLatin1String("-"))
      return cela ? HodnotaSkriptu(std::get<qint64>(a) - std::get<qint64>(b)) : HodnotaSkriptu(cislem(a, r) - cislem(b, r));
    if (op == QLatin1String("*"))
      return cela ? HodnotaSkriptu(std::get<qint64>(a) * std::get<qint64>(b)) : HodnotaSkriptu(cislem(a, r) * cislem(b, r));
    if (op == QLatin1String("/")) {
      const double d = cislem(b, r);
      if (d == 0)
        throw ChybaSkriptu(QStringLiteral("Řádek %1: dělení nulou").arg(r));
      return cislem(a, r) / d;
    }
    if (op == QLatin1String("div") || op == QLatin1String("mod")) {
      const qint64 d = celym(b, r);
      if (d == 0)
        throw ChybaSkriptu(QStringLiteral("Řádek %1: dělení nulou").arg(r));
      return op == QLatin1String("div") ? celym(a, r) / d : celym(a, r) % d;
    }
    int srovnani = 0;
    if (texty)
      srovnani = QString::compare(textem(a, r), textem(b, r));
    else if (std::holds_alternative<bool>(a) || std::holds_alternative<bool>(b))
      srovnani = int(logicky(a, r)) - int(logicky(b, r));
    else
      srovnani = cislem(a, r) < cislem(b, r) ? -1 : cislem(a, r) > cislem(b, r) ? 1 : 0;
    if (op == QLatin1String("="))
      return srovnani == 0;
    if (op == QLatin1String("<>"))
      return srovnani != 0;
    if (op == QLatin1String("<"))
      return srovnani < 0;
    if (op == QLatin1String(">"))
      return srovnani > 0;
    if (op == QLatin1String("<="))
      return srovnani <= 0;
    return srovnani >= 0;
  }

  HodnotaSkriptu volani(const Uzel &u) {
    const QString &n = u.nazev;
    const int r = u.radek;
    if (n == QLatin1String("inc") || n == QLatin1String("dec")) {
      const qint64 krok = u.deti.size() > 1 ? celym(hodnota(*u.deti[1]), r) : 1;
      const qint64 h = celym(hodnota(*u.deti[0]), r);
      nastav(u.deti[0]->nazev, n == QLatin1String("inc") ? h + krok : h - krok);
      return {};
    }
    std::vector<HodnotaSkriptu> a;
    for (const auto &d : u.deti)
      a.push_back(hodnota(*d));
    if (const auto f = m_s.funkce.value(n))
      return volej(*f, std::move(a));
    auto s = [&](size_t i) { return textem(a[i], r); };
    auto c = [&](size_t i) { return celym(a[i], r); };
    if (n == QLatin1String("length"))
      return qint64(s(0).size());
    if (n == QLatin1String("copy")) {
      const qint64 od = std::max<qint64>(c(1), 1), pocet = std::max<qint64>(c(2), 0);
      return s(0).mid(od - 1, pocet);
    }
    if (n == QLatin1String("pos"))
      return qint64(s(1).indexOf(s(0)) + 1);
    if (n == QLatin1String("uppercase") || n == QLatin1String("ansiuppercase"))
      return s(0).toUpper();
    if (n == QLatin1String("lowercase") || n == QLatin1String("ansilowercase"))
      return s(0).toLower();
    if (n == QLatin1String("trim"))
      return s(0).trimmed();
    if (n == QLatin1String("trimleft")) {
      QString t = s(0);
      qsizetype i = 0;
      while (i < t.size() && t[i].isSpace())
        ++i;
      return t.mid(i);
    }
    if (n == QLatin1String("trimright")) {
      QString t = s(0);
      while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
      return t;
    }
    if (n == QLatin1String("inttostr"))
      return QString::number(c(0));
    if (n == QLatin1String("strtoint") || n == QLatin1String("strtointdef")) {
      bool ok = false;
      const qint64 v = s(0).trimmed().toLongLong(&ok);
      if (ok)
        return v;
      if (n == QLatin1String("strtointdef"))
        return c(1);
      throw ChybaSkriptu(QStringLiteral("Řádek %1: „%2“ není celé číslo").arg(r).arg(s(0)));
    }
    if (n == QLatin1String("floattostr"))
      return QString::number(cislem(a[0], r));
    if (n == QLatin1String("strtofloat")) {
      bool ok = false;
      const double v = QString(s(0)).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
      if (!ok)
        throw ChybaSkriptu(QStringLiteral("Řádek %1: „%2“ není číslo").arg(r).arg(s(0)));
      return v;
    }
    if (n == QLatin1String("chr"))
      return QString(QChar(char16_t(c(0))));
    if (n == QLatin1String("ord")) {
      const QString t = s(0);
      return qint64(t.isEmpty() ? 0 : t[0].unicode());
    }
    if (n == QLatin1String("sametext"))
      return QString::compare(s(0), s(1), Qt::CaseInsensitive) == 0;
    if (n == QLatin1String("comparetext"))
      return qint64(QString::compare(s(0), s(1), Qt::CaseInsensitive));
    if (n == QLatin1String("stringreplace"))
      return QString(s(0)).replace(s(1), s(2));
    if (n == QLatin1String("booltostr"))
      return logicky(a[0], r) ? QStringLiteral("True") : QStringLiteral("False");
    if (n == QLatin1String("round"))
      return qint64(std::llround(cislem(a[0], r)));
    if (n == QLatin1String("trunc"))
      return qint64(cislem(a[0], r));
    if (n == QLatin1String("abs")) {
      if (const auto *i = std::get_if<qint64>(&a[0]))
        return *i < 0 ? -*i : *i;
      return std::fabs(cislem(a[0], r));
    }
    throw ChybaSkriptu(QStringLiteral("Neznámá funkce „%1“.").arg(n));
  }

  SkriptPascal::Stav &m_s;
  QHash<QString, HodnotaSkriptu> *m_ramec = nullptr;
  const Funkce *m_funkce = nullptr;
};

} // namespace

QString TextHodnoty(const HodnotaSkriptu &h) {
  if (const auto *s = std::get_if<QString>(&h))
    return *s;
  if (const auto *i = std::get_if<qint64>(&h))
    return QString::number(*i);
  if (const auto *d = std::get_if<double>(&h))
    return QString::number(*d);
  return std::get<bool>(h) ? QStringLiteral("True") : QStringLiteral("False");
}

SkriptPascal::SkriptPascal() = default;
SkriptPascal::~SkriptPascal() = default;

bool SkriptPascal::Kompiluj(const QString &text) {
  m_stav = std::make_unique<Stav>();
  m_chyba.clear();
  try {
    const QList<Token> tokeny = rozdel(text);
    Parser(tokeny, *m_stav).program();
    if (m_stav->hlavni) {
      Vykonavac v(*m_stav);
      v.proved(*m_stav->hlavni);
    }
  } catch (const ChybaPrekladu &e) {
    m_chyba = e.zprava;
    m_stav.reset();
    return false;
  } catch (const ChybaSkriptu &e) {
    m_chyba = e.zprava();
    m_stav.reset();
    return false;
  } catch (const Navrat &) {
  }
  return true;
}

bool SkriptPascal::MaFunkci(const QString &nazev) const { return m_stav && m_stav->funkce.contains(nazev.toLower()); }

HodnotaSkriptu SkriptPascal::Volej(const QString &funkce, const QStringList &argumenty) {
  if (!m_stav)
    throw ChybaSkriptu(QStringLiteral("Skript není přeložen."));
  const auto f = m_stav->funkce.value(funkce.toLower());
  if (!f)
    throw ChybaSkriptu(QStringLiteral("Skript nemá funkci „%1“.").arg(funkce));
  if (f->parametry.size() != argumenty.size())
    throw ChybaSkriptu(QStringLiteral("Funkce „%1“ skriptu má %2 argumenty.").arg(funkce).arg(f->parametry.size()));
  // The program hands texts over; a parameter of another type takes the text converted.
  std::vector<HodnotaSkriptu> a;
  for (qsizetype i = 0; i < argumenty.size(); ++i) {
    const QString &t = argumenty[i];
    bool ok = true;
    switch (f->typyParametru[i]) {
    case 'I':
      a.emplace_back(t.trimmed().toLongLong(&ok));
      break;
    case 'R':
      a.emplace_back(t.trimmed().toDouble(&ok));
      break;
    case 'B':
      a.emplace_back(t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
      break;
    default:
      a.emplace_back(t);
    }
    if (!ok)
      throw ChybaSkriptu(QStringLiteral("Argument „%1“ funkce „%2“ není číslo.").arg(t, funkce));
  }
  m_stav->kroky = 0;
  m_stav->hloubka = 0;
  Vykonavac v(*m_stav);
  return v.volej(*f, std::move(a));
}

QString SkriptPascal::Promenna(const QString &nazev) const {
  if (!m_stav)
    return {};
  const auto it = m_stav->globalni.constFind(nazev.toLower());
  return it == m_stav->globalni.cend() ? QString() : TextHodnoty(*it);
}

} // namespace hx::prevzeti
