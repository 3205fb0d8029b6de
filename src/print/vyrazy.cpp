// The template expressions: a tokenizer, a precedence parser into a tree, and its evaluation.
#include "print/vyrazy.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>

#include <cmath>

namespace hx::tisk {

// Evaluates the expressions written in templates, alone or in square brackets within a text. A
// text goes through preloz, which has Parser build a tree of Uzel nodes and keeps it in a cache,
// and then hodnota walks the tree with a KontextVyrazu that supplies variables, fields and
// aggregates. Function calls end in vestavena, which tries the built-in functions first and then
// the shared list of program functions. Values travel as QVariant, and jakoText, jakoCislo and
// jePravda convert them wherever an operation needs a certain type. Errors of syntax and
// evaluation are thrown as ChybaVyrazu.
ChybaVyrazu::ChybaVyrazu(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}

// The default answers no aggregate; vestavena then gives 0 for SUM and COUNT and an empty value
// for AVG, MIN and MAX.
bool KontextVyrazu::agregat(const QString &, const QString &, QVariant &) const { return false; }

// The one list lives for the whole run, and callers get it by reference, so a change shows at
// once. Functions are looked up by name during evaluation, not while parsing, which is why trees
// already in the cache also see a later change.
QList<FunkceProgramu> &funkceProgramu() {
  // The report totals a template adds its rows to: a printout that keeps such totals answers them during its
  // run; elsewhere (the designer, a preview of the template alone) they do nothing.
  static QList<FunkceProgramu> f = {
      {QStringLiteral("ZapocitejPolozkuDoSouctu"), QStringLiteral("procedure ZapocitejPolozkuDoSouctu()"), {}},
      {QStringLiteral("VynulujSoucetSkupiny"), QStringLiteral("procedure VynulujSoucetSkupiny()"), {}},
      {QStringLiteral("VynulujSoucetCelkem"), QStringLiteral("procedure VynulujSoucetCelkem()"), {}},
  };
  return f;
}

// Names are compared without regard to case, and a known one is replaced in its place, so
// registering a function again does not make a duplicate. A name that vestavena handles itself is
// never reached through this list.
void zapisFunkci(const FunkceProgramu &f) {
  QList<FunkceProgramu> &vse = funkceProgramu();
  for (FunkceProgramu &g : vse)
    if (g.nazev.toUpper() == f.nazev.toUpper()) {
      g = f;
      return;
    }
  vse << f;
}

// A node of the parsed tree; `druh` decides which of the other fields mean something. Finished
// nodes are shared between the cache and the users of an expression, so they are held as const and
// must not change after parsing.
struct Uzel {
  enum Druh { Konst, Promenna, Pole, Unarni, Binarni, Volani } druh = Konst;
  QVariant hodnota;
  QString jmeno;   ///< variable, function (upper-cased) or dataset
  QString pole;
  QString op;
  QString text;    ///< the source text of an aggregate's argument
  // The operands from left to right, or the arguments of a call in their order.
  QList<std::shared_ptr<const Uzel>> deti;
};

namespace {

using PUzel = std::shared_ptr<const Uzel>;

// A piece of the source text. `dataset` is filled only for a field and `cislo` only for a number;
// `zacatek` and `konec` are offsets in the source, with which the parser cuts out the argument
// text of a call.
struct Token {
  enum Druh { Konec, Cislo, Retezec, Jmeno, Pole, Op, Zavorka, Carka } druh = Konec;
  QString text;
  QString dataset;
  double cislo = 0;
  qsizetype zacatek = 0, konec = 0;
};

// Looks one token ahead: `m_t` is the token not used yet and `m_pos` the place right after it. A
// method that uses up a token calls dalsi before it goes on.
class Parser {
public:
  // Loads the first token, so a text that begins with a bad character throws already here.
  explicit Parser(const QString &s) : m_s(s) { dalsi(); }

  // vyraz stops quietly at a token it cannot join on, so the check for the end is what rejects a
  // leftover, as in "1 2" or "a)".
  PUzel cely() {
    PUzel u = vyraz(0);
    if (m_t.druh != Token::Konec)
      chyba(QStringLiteral("nečekaný znak „%1“").arg(m_t.text));
    return u;
  }

private:
  // Being noreturn, it can close primarni, which has no value to return at that point.
  [[noreturn]] void chyba(const QString &co) const {
    throw ChybaVyrazu(QStringLiteral("Chyba ve výrazu „%1“: %2.").arg(m_s, co));
  }

  void dalsi() {
    qsizetype i = m_pos;
    while (i < m_s.size() && m_s[i].isSpace())
      ++i;
    // Starting from a blank token keeps values of the previous one from leaking in, and its
    // default kind is the end, so further calls at the end of the text go on giving the end.
    m_t = Token{};
    m_t.zacatek = i;
    if (i >= m_s.size()) {
      m_pos = i;
      m_t.konec = i;
      return;
    }
    const QChar c = m_s[i];
    // A number starts with a digit and uses a point, since the comma separates arguments:
    // ROUND(1,5) has two of them. All following digits and points are taken together, so "1.2.3"
    // is reported as one bad number. A sign is left to primarni.
    if (c.isDigit()) {
      qsizetype j = i;
      while (j < m_s.size() && (m_s[j].isDigit() || m_s[j] == u'.'))
        ++j;
      m_t.druh = Token::Cislo;
      m_t.text = m_s.mid(i, j - i);
      bool ok = false;
      m_t.cislo = m_t.text.toDouble(&ok);
      if (!ok)
        chyba(QStringLiteral("chybné číslo „%1“").arg(m_t.text));
      m_pos = j;
    } else if (c == u'\'' || c == u'"') {
      QString out;
      qsizetype j = i + 1;
      for (;;) {
        if (j >= m_s.size())
          chyba(QStringLiteral("neukončený řetězec"));
        // The quote that opened the string, when doubled, stands for itself: 'it''s' gives it's.
        // The other kind of quote is an ordinary character inside.
        if (m_s[j] == c) {
          if (j + 1 < m_s.size() && m_s[j + 1] == c) {
            out += c;
            j += 2;
            continue;
          }
          break;
        }
        out += m_s[j++];
      }
      m_t.druh = Token::Retezec;
      m_t.text = out;
      m_pos = j + 1;
    } else if (c == u'<' && i + 1 < m_s.size() && (m_s[i + 1].isLetter() || m_s[i + 1] == u'_')) {
      // A "<" with a letter or an underscore right behind it opens a reference and is no
      // comparison, so comparing with a name needs a space: "a < b". "a<5" works without one.
      const qsizetype j = m_s.indexOf(u'>', i);
      if (j < 0)
        chyba(QStringLiteral("neukončený odkaz na pole"));
      const QString obsah = m_s.mid(i + 1, j - i - 1);
      // The last point before a quote divides dataset and field, so both may contain points:
      // <A.B."c.d"> gives the dataset A.B and the field c.d. Without quotes the last point
      // divides, and <A.B.c> gives A.B and c.
      qsizetype tecka = obsah.lastIndexOf(QStringLiteral(".\""));
      if (tecka < 0)
        tecka = obsah.lastIndexOf(u'.');
      if (tecka < 0) {
        // A reference without a point is a variable, which allows names with characters that a
        // bare name could not have.
        m_t.druh = Token::Jmeno;
        m_t.text = obsah.trimmed();
      } else {
        m_t.druh = Token::Pole;
        m_t.dataset = obsah.left(tecka).trimmed();
        QString p = obsah.mid(tecka + 1).trimmed();
        if (p.size() >= 2 && p.startsWith(u'"') && p.endsWith(u'"'))
          p = p.mid(1, p.size() - 2);
        m_t.text = p;
      }
      m_pos = j + 1;
    } else if (c.isLetter() || c == u'_') {
      qsizetype j = i;
      while (j < m_s.size() && (m_s[j].isLetterOrNumber() || m_s[j] == u'_'))
        ++j;
      m_t.text = m_s.mid(i, j - i);
      // Word operators are stored in lower case because priorita and hodnota compare them so;
      // other names keep their case for the context.
      const QString u = m_t.text.toLower();
      m_t.druh = (u == u"and" || u == u"or" || u == u"not" || u == u"div" || u == u"mod") ? Token::Op : Token::Jmeno;
      if (m_t.druh == Token::Op)
        m_t.text = u;
      m_pos = j;
    } else if (c == u'(' || c == u')') {
      m_t.druh = Token::Zavorka;
      m_t.text = c;
      m_pos = i + 1;
    } else if (c == u',') {
      m_t.druh = Token::Carka;
      m_t.text = c;
      m_pos = i + 1;
    } else {
      // Pairs are tried before single characters, or "<=" would fall apart into "<" and "=".
      static const QStringList dvojite = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
      const QString dva = m_s.mid(i, 2);
      m_t.druh = Token::Op;
      if (dvojite.contains(dva)) {
        m_t.text = dva;
        m_pos = i + 2;
      } else if (QStringLiteral("+-*/=<>").contains(c)) {
        m_t.text = c;
        m_pos = i + 1;
      } else {
        chyba(QStringLiteral("nečekaný znak „%1“").arg(c));
      }
    }
    // The token ends where reading goes on, whichever branch read it.
    m_t.konec = m_pos;
  }

  // A higher number binds tighter. Comparisons stand above "and" and "or", so a = 1 and b = 2
  // needs no brackets. Zero marks what cannot join two operands, such as "not".
  static int priorita(const QString &op) {
    if (op == u"or")
      return 1;
    if (op == u"and")
      return 2;
    if (op == u"=" || op == u"<>" || op == u"<" || op == u">" || op == u"<=" || op == u">=")
      return 3;
    if (op == u"+" || op == u"-")
      return 4;
    if (op == u"*" || op == u"/" || op == u"div" || op == u"mod")
      return 5;
    return 0;
  }

  // Takes only operators that bind tighter than `minimum`. In 1 - 2 - 3 the right side is read
  // with 4, stops at the second minus, and the loop makes (1 - 2) - 3; in 1 + 2 * 3 the right side
  // goes on through the "*", as 5 is above 4.
  PUzel vyraz(int minimum) {
    PUzel levy = primarni();
    while (m_t.druh == Token::Op) {
      const int p = priorita(m_t.text);
      if (p == 0 || p <= minimum)
        break;
      auto u = std::make_shared<Uzel>();
      u->druh = Uzel::Binarni;
      u->op = m_t.text;
      dalsi();
      u->deti << levy << vyraz(p);
      levy = u;
    }
    return levy;
  }

  PUzel primarni() {
    auto u = std::make_shared<Uzel>();
    // A copy, because dalsi overwrites `m_t` while the old token is still needed.
    const Token t = m_t;
    switch (t.druh) {
    case Token::Cislo:
      dalsi();
      // Literals are doubles even when whole; jakoText later shows 7 without decimals.
      u->hodnota = t.cislo;
      return u;
    case Token::Retezec:
      dalsi();
      u->hodnota = t.text;
      return u;
    case Token::Pole:
      dalsi();
      u->druh = Uzel::Pole;
      u->jmeno = t.dataset;
      u->pole = t.text;
      return u;
    case Token::Op:
      if (t.text == u"-" || t.text == u"not" || t.text == u"+") {
        dalsi();
        u->druh = Uzel::Unarni;
        u->op = t.text;
        // With 2, "not" covers a comparison but stops at "and": not a = b and c means (not (a =
        // b)) and c. With 5 a sign takes just the next operand, so -2 * 3 is (-2) * 3.
        u->deti << vyraz(t.text == u"not" ? 2 : 5);
        return u;
      }
      break;
    case Token::Zavorka:
      if (t.text == u"(") {
        dalsi();
        // Brackets start again from the lowest priority and leave no node of their own; the shape
        // of the tree holds the grouping.
        PUzel v = vyraz(0);
        if (m_t.druh != Token::Zavorka || m_t.text != u")")
          chyba(QStringLiteral("chybí „)“"));
        dalsi();
        return v;
      }
      break;
    case Token::Jmeno: {
      dalsi();
      // Only a bracket makes a name a call. A function without arguments must be written with
      // "()", otherwise its name is looked up as a variable.
      if (m_t.druh == Token::Zavorka && m_t.text == u"(") {
        u->druh = Uzel::Volani;
        u->jmeno = t.text.toUpper();
        // The token here is still the opening bracket, so its end is where the argument text
        // begins.
        const qsizetype zacatek = m_t.konec;
        dalsi();
        if (!(m_t.druh == Token::Zavorka && m_t.text == u")")) {
          for (;;) {
            u->deti << vyraz(0);
            if (m_t.druh == Token::Carka) {
              dalsi();
              continue;
            }
            break;
          }
        }
        if (m_t.druh != Token::Zavorka || m_t.text != u")")
          chyba(QStringLiteral("chybí „)“"));
        // The source between the brackets, as written apart from the outer spaces. It is how the
        // context recognizes an aggregate: SUM(<A."b"> * 2) carries the text <A."b"> * 2.
        u->text = m_s.mid(zacatek, m_t.zacatek - zacatek).trimmed();
        dalsi();
        return u;
      }
      const QString n = t.text.toLower();
      // Checked only after the test for a call, and in any case of letters.
      if (n == u"true" || n == u"false") {
        u->hodnota = n == u"true";
        return u;
      }
      u->druh = Uzel::Promenna;
      u->jmeno = t.text;
      return u;
    }
    default:
      break;
    }
    // Reached by a token that cannot begin an operand: the end, a comma, a closing bracket or an
    // operator such as "*".
    chyba(t.druh == Token::Konec ? QStringLiteral("neúplný výraz") : QStringLiteral("nečekané „%1“").arg(t.text));
  }

  QString m_s;
  qsizetype m_pos = 0;
  Token m_t;
};

// Keyed by the exact text, so the same expression with other spacing is parsed separately. A text
// that fails throws before it is stored and is parsed again next time. The cache has no lock, so
// calls must come from one thread.
PUzel preloz(const QString &text) {
  static QHash<QString, PUzel> cache;
  if (const auto it = cache.constFind(text); it != cache.constEnd())
    return *it;
  PUzel u = Parser(text).cely();
  // Keeps the cache bounded. Emptying it gives up only its own share of the trees; those held by a
  // Vyraz live on.
  if (cache.size() > 20000)
    cache.clear();
  cache.insert(text, u);
  return u;
}

// Goes by the stored type alone: a text with digits is not a number here, and neither is a Bool,
// which porovnej admits separately.
bool jeCislo(const QVariant &v) {
  switch (v.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Double:
  case QMetaType::Float:
  case QMetaType::Short:
  case QMetaType::UShort:
    return true;
  default:
    return false;
  }
}

bool jeDatum(const QVariant &v) { return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime; }

// A date without a time becomes the start of its day, so it can be compared with a date and time.
// Text is tried in the listed forms and then as ISO; if none fits, the result is invalid and the
// formatting functions test for that.
QDateTime jakoDatumCas(const QVariant &v) {
  if (v.typeId() == QMetaType::QDate)
    return v.toDate().startOfDay();
  if (v.typeId() == QMetaType::QDateTime)
    return v.toDateTime();
  const QString s = v.toString().trimmed();
  for (const char *f : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy", "yyyy-MM-dd"}) {
    const QDateTime d = QDateTime::fromString(s, QLatin1String(f));
    if (d.isValid())
      return d;
  }
  return QDateTime::fromString(s, Qt::ISODate);
}

// Two numbers or Bools compare by value; if either side is a date, both are read as dates; the
// rest compares as text with case. So 10 is above 9, but the text '10' is below 9, because "1"
// sorts before "9". An empty value is the text "", and so not equal to 0.
int porovnej(const QVariant &a, const QVariant &b) {
  if ((jeCislo(a) || a.typeId() == QMetaType::Bool) && (jeCislo(b) || b.typeId() == QMetaType::Bool)) {
    const double x = jakoCislo(a), y = jakoCislo(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (jeDatum(a) || jeDatum(b)) {
    const QDateTime x = jakoDatumCas(a), y = jakoDatumCas(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  return QString::compare(jakoText(a), jakoText(b), Qt::CaseSensitive) < 0   ? -1
         : QString::compare(jakoText(a), jakoText(b), Qt::CaseSensitive) > 0 ? 1
                                                                             : 0;
}

/// Delphi's FormatFloat for the patterns templates use: "0", "0.00", "#,##0.00", "#,##0", "#,##0.###"
/// (a '#' decimal is shown only when it is not a trailing zero).
QString formatFloat(const QString &vzor, double d) {
  const qsizetype tecka = vzor.indexOf(u'.');
  // `desetin` is the most decimals shown and `povinnych` the fewest: "0.00" gives 2 and 2,
  // "#,##0.###" gives 3 and 0.
  const int desetin = tecka < 0 ? 0 : int(vzor.size() - tecka - 1);
  const int povinnych = tecka < 0 ? 0 : int(vzor.mid(tecka + 1).count(u'0'));
  // A comma anywhere in the pattern turns on groups of thousands; its position is not read.
  const bool tisice = vzor.contains(u',');
  const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
  // The value's first 15 digits decide, half up, as in Delphi: 1.005 is stored a hair below 1.005 and still
  // shows as 1,01.
  const double mocnina = std::pow(10.0, desetin);
  // With 1.005 and two decimals the product is 100.49999999999999, which 15 digits write as 100.5;
  // adding 0.5 and cutting gives 101, so 1.01. The sign is put back afterwards, so halves go away
  // from zero for negative values too.
  const double zaokrouhleno = std::floor(QString::number(std::fabs(d) * mocnina, 'g', 15).toDouble() + 0.5);
  QString s = cz.toString(std::copysign(zaokrouhleno / mocnina, d), 'f', desetin);
  if (!tisice)
    s.remove(cz.groupSeparator());
  // Takes off optional zeros only: under "#,##0.###" 1.5 goes from "1,500" to "1,5". Without
  // decimals the loop does not run, and 100 keeps its zeros.
  for (int i = desetin; i > povinnych && s.endsWith(u'0'); --i)
    s.chop(1);
  // When no decimal is left, as with 2 under the same pattern, the bare comma goes too.
  if (s.endsWith(cz.decimalPoint()))
    s.chop(cz.decimalPoint().size());
  return s;
}

/// Delphi's FormatDateTime tokens: d dd m mm mmmm yy yyyy h hh n nn s ss.
QString formatDateTime(const QString &vzor, const QDateTime &dt) {
  QString out;
  const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
  // Tells whether the last letter token was the hour, which makes an "m" mean minutes: in "hh:mm"
  // the "mm" is minutes, in "d.m.yyyy" the "m" is the month.
  bool predHodinou = false;
  for (qsizetype i = 0; i < vzor.size();) {
    const QChar c = vzor[i].toLower();
    qsizetype n = 1;
    while (i + n < vzor.size() && vzor[i + n].toLower() == c)
      ++n;
    // Quoted text is copied without being read as tokens; without a closing quote it reaches to
    // the end of the pattern.
    if (c == u'\'' || c == u'"') {
      const qsizetype konec = vzor.indexOf(vzor[i], i + 1);
      out += vzor.mid(i + 1, (konec < 0 ? vzor.size() : konec) - i - 1);
      i = konec < 0 ? vzor.size() : konec + 1;
      continue;
    }
    if (c == u'd')
      out += n >= 4 ? cz.dayName(dt.date().dayOfWeek()) : (n >= 2 ? dt.toString(QStringLiteral("dd")) : QString::number(dt.date().day()));
    else if (c == u'm' && !predHodinou)
      out += n >= 4 ? cz.standaloneMonthName(dt.date().month()) : (n >= 2 ? dt.toString(QStringLiteral("MM")) : QString::number(dt.date().month()));
    else if (c == u'm' || c == u'n')
      out += n >= 2 ? dt.toString(QStringLiteral("mm")) : QString::number(dt.time().minute());
    else if (c == u'y')
      out += n >= 3 ? QString::number(dt.date().year()) : dt.toString(QStringLiteral("yy"));
    else if (c == u'h')
      out += n >= 2 ? dt.toString(QStringLiteral("HH")) : QString::number(dt.time().hour());
    else if (c == u's')
      out += n >= 2 ? dt.toString(QStringLiteral("ss")) : QString::number(dt.time().second());
    else
      out += vzor.mid(i, n);
    // Separators between the hour and the minutes ("hh:mm") leave the minutes after the hour.
    if (c.isLetter())
      predHodinou = c == u'h';
    i += n;
  }
  return out;
}

// Gets the name in upper case and the arguments already evaluated. The order of lookup is
// aggregates, built-in functions, program functions, and then an error.
QVariant vestavena(const Uzel &u, const QVariantList &a, const KontextVyrazu &k) {
  const QString &f = u.jmeno;
  // Checks the count only when an argument is asked for, so optional ones can be left out and
  // surplus ones are ignored.
  const auto arg = [&a, &f](int i) -> const QVariant & {
    if (i >= a.size())
      throw ChybaVyrazu(QStringLiteral("Funkce %1 potřebuje více argumentů.").arg(f));
    return a[i];
  };
  // `a` is empty for these, as hodnota does not evaluate their arguments; the context finds the
  // result by the function and the source text.
  if (f == u"SUM" || f == u"COUNT" || f == u"AVG" || f == u"MIN" || f == u"MAX") {
    QVariant v;
    if (k.agregat(f, u.text, v))
      return v;
    return f == u"COUNT" || f == u"SUM" ? QVariant(0.0) : QVariant();
  }
  // Only picks between finished values. Both branches were evaluated before, so an error in the
  // one not chosen is thrown as well.
  if (f == u"IIF")
    return jePravda(arg(0)) ? arg(1) : arg(2);
  if (f == u"FORMATFLOAT")
    return formatFloat(jakoText(arg(0)), jakoCislo(arg(1)));
  if (f == u"FORMATDATETIME") {
    const QDateTime d = jakoDatumCas(arg(1));
    return d.isValid() ? formatDateTime(jakoText(arg(0)), d) : QString();
  }
  if (f == u"DATETOSTR") {
    const QDateTime d = jakoDatumCas(arg(0));
    return d.isValid() ? d.date().toString(QStringLiteral("d.M.yyyy")) : QString();
  }
  if (f == u"TIMETOSTR") {
    const QDateTime d = jakoDatumCas(arg(0));
    return d.isValid() ? d.time().toString(QStringLiteral("H:mm:ss")) : QString();
  }
  if (f == u"COPY") {
    const QString s = jakoText(arg(0));
    // Positions count from 1, as in Delphi: COPY('abcdef', 2, 3) becomes mid(1, 3) and gives
    // "bcd". Without a length the rest of the text is taken.
    return s.mid(qsizetype(jakoCislo(arg(1))) - 1, a.size() > 2 ? qsizetype(jakoCislo(arg(2))) : -1);
  }
  if (f == u"LENGTH")
    return double(jakoText(arg(0)).size());
  if (f == u"TRIM")
    return jakoText(arg(0)).trimmed();
  if (f == u"UPPERCASE")
    return jakoText(arg(0)).toUpper();
  if (f == u"LOWERCASE")
    return jakoText(arg(0)).toLower();
  // The text sought comes first. The result counts from 1, and a miss, -1 from indexOf, becomes 0.
  if (f == u"POS")
    return double(jakoText(arg(1)).indexOf(jakoText(arg(0))) + 1);
  if (f == u"INTTOSTR")
    return QString::number(qint64(std::trunc(jakoCislo(arg(0)))));
  if (f == u"FLOATTOSTR" || f == u"CURRTOSTR")
    return jakoText(jakoCislo(arg(0)));
  if (f == u"STRTOINT" || f == u"STRTOFLOAT")
    return jakoCislo(arg(0));
  if (f == u"ROUND") {
    const double d = jakoCislo(arg(0));
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4,
    // unlike in formatFloat.
    return std::nearbyint(d);
  }
  if (f == u"TRUNC")
    return std::trunc(jakoCislo(arg(0)));
  if (f == u"ABS")
    return std::fabs(jakoCislo(arg(0)));
  if (f == u"NOW")
    return QDateTime::currentDateTime();
  if (f == u"DATE")
    return QDate::currentDate();
  if (f == u"ISEMPTY")
    return jakoText(arg(0)).trimmed().isEmpty();
  if (f == u"ZEROPAD") {
    // Only ever lengthens: ZEROPAD(7, 3) gives "007", and a text already longer than the width
    // stays whole.
    return jakoText(arg(0)).rightJustified(int(jakoCislo(arg(1))), u'0');
  }
  // A program function registered without a callback is known but does nothing, and its value is
  // empty.
  for (const FunkceProgramu &p : funkceProgramu())
    if (p.nazev.toUpper() == f)
      return p.volani ? p.volani(a) : QVariant();
  throw ChybaVyrazu(QStringLiteral("Neznámá funkce %1.").arg(f));
}

QVariant hodnota(const Uzel &u, const KontextVyrazu &k) {
  switch (u.druh) {
  case Uzel::Konst:
    return u.hodnota;
  case Uzel::Promenna: {
    QVariant v;
    // False means the name is unknown, which is an error; a known variable without a value returns
    // true and stays empty.
    if (k.promenna(u.jmeno, v))
      return v;
    throw ChybaVyrazu(QStringLiteral("Neznámá proměnná %1.").arg(u.jmeno));
  }
  case Uzel::Pole: {
    QVariant v;
    if (k.pole(u.jmeno, u.pole, v))
      return v;
    throw ChybaVyrazu(QStringLiteral("Neznámé pole %1.\"%2\".").arg(u.jmeno, u.pole));
  }
  case Uzel::Unarni: {
    const QVariant v = hodnota(*u.deti[0], k);
    if (u.op == u"not")
      return !jePravda(v);
    return u.op == u"-" ? -jakoCislo(v) : jakoCislo(v);
  }
  case Uzel::Binarni: {
    const QString &op = u.op;
    const QVariant a = hodnota(*u.deti[0], k);
    // The right side is evaluated only when the left one does not decide, so a left-hand test can
    // guard a division on the right.
    if (op == u"and")
      return jePravda(a) && jePravda(hodnota(*u.deti[1], k));
    if (op == u"or")
      return jePravda(a) || jePravda(hodnota(*u.deti[1], k));
    const QVariant b = hodnota(*u.deti[1], k);
    if (op == u"+") {
      if (jeCislo(a) && jeCislo(b))
        return jakoCislo(a) + jakoCislo(b);
      // An empty value beside a number, or beside another empty one, counts as 0. Once a text is
      // involved, "+" joins: '5' + 3 gives "53", while '5' - 3 gives 2.
      if ((jeCislo(a) || !a.isValid()) && (jeCislo(b) || !b.isValid()))
        return jakoCislo(a) + jakoCislo(b);
      return jakoText(a) + jakoText(b);
    }
    if (op == u"-")
      return jakoCislo(a) - jakoCislo(b);
    if (op == u"*")
      return jakoCislo(a) * jakoCislo(b);
    if (op == u"/") {
      const double d = jakoCislo(b);
      if (d == 0)
        throw ChybaVyrazu(QStringLiteral("Dělení nulou."));
      return jakoCislo(a) / d;
    }
    if (op == u"div" || op == u"mod") {
      // Both sides are cut to whole numbers first: 7.9 div 2.9 is 7 div 2, so 3. A divisor such as
      // 0.5 becomes 0 and is refused. The remainder takes the sign of the left side: -7 mod 2 is
      // -1.
      const qint64 d = qint64(jakoCislo(b));
      if (d == 0)
        throw ChybaVyrazu(QStringLiteral("Dělení nulou."));
      const qint64 x = qint64(jakoCislo(a));
      return double(op == u"div" ? x / d : x % d);
    }
    const int c = porovnej(a, b);
    if (op == u"=")
      return c == 0;
    if (op == u"<>")
      return c != 0;
    if (op == u"<")
      return c < 0;
    if (op == u">")
      return c > 0;
    if (op == u"<=")
      return c <= 0;
    return c >= 0;
  }
  case Uzel::Volani: {
    QVariantList a;
    // The same five names stand in vestavena and sberAgregatu, and the three lists must stay in
    // step.
    const bool agregatni = u.jmeno == u"SUM" || u.jmeno == u"COUNT" || u.jmeno == u"AVG" || u.jmeno == u"MIN" ||
                           u.jmeno == u"MAX";
    // An aggregate's argument is evaluated per row by the engine, not here.
    if (!agregatni)
      for (const PUzel &d : u.deti)
        a << hodnota(*d, k);
    return vestavena(u, a, k);
  }
  }
  return {};
}

// Collects the aggregates of a tree, each pair of function and text once. It does not go inside an
// aggregate, whose argument is kept as text. SUM(a+b) and SUM(a + b) count as two, since the text
// is compared as written.
void sberAgregatu(const Uzel &u, QList<Agregat> &out) {
  if (u.druh == Uzel::Volani &&
      (u.jmeno == u"SUM" || u.jmeno == u"COUNT" || u.jmeno == u"AVG" || u.jmeno == u"MIN" || u.jmeno == u"MAX")) {
    const Agregat a{u.jmeno, u.text};
    if (!out.contains(a))
      out << a;
    return;
  }
  for (const PUzel &d : u.deti)
    sberAgregatu(*d, out);
}

/// The [expressions] of a text with their positions.
template <class F> QString projdiText(const QString &text, F &&priVyrazu) {
  // Copies what lies outside the brackets and puts in what `priVyrazu` returns, which is not
  // searched again. A doubled "[[" gives one "[", and a "]" outside an expression is copied as it
  // is.
  QString out;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    if (c == u'[') {
      if (i + 1 < text.size() && text[i + 1] == u'[') {
        out += u'[';
        i += 2;
        continue;
      }
      // The expression ends at the bracket that closes it; strings may hold brackets.
      qsizetype j = i + 1;
      // Counts nested brackets and skips those inside apostrophes, so in [POS(']', x)] only the
      // last bracket ends the expression. A doubled apostrophe closes the string and opens it
      // again, which comes to the same.
      int hloubka = 1;
      QChar uvozovka;
      for (; j < text.size(); ++j) {
        const QChar d = text[j];
        if (!uvozovka.isNull()) {
          if (d == uvozovka)
            uvozovka = QChar();
          continue;
        }
        if (d == u'\'')
          uvozovka = d;
        else if (d == u'[')
          ++hloubka;
        else if (d == u']' && --hloubka == 0)
          break;
      }
      if (j >= text.size())
        throw ChybaVyrazu(QStringLiteral("Neukončený výraz v textu „%1“.").arg(text));
      out += priVyrazu(text.mid(i + 1, j - i - 1));
      i = j + 1;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

} // namespace

// Parses at once, so a syntax error shows here and not at evaluation. A blank text is such an
// error, unlike in the free function vyhodnot, which gives an empty value for it.
Vyraz::Vyraz(const QString &text) : m_koren(preloz(text)) {}

QVariant Vyraz::vyhodnot(const KontextVyrazu &k) const { return m_koren ? hodnota(*m_koren, k) : QVariant(); }

QVariant vyhodnot(const QString &vyraz, const KontextVyrazu &k) {
  if (vyraz.trimmed().isEmpty())
    return {};
  return hodnota(*preloz(vyraz), k);
}

// An error in one expression is thrown on, so the caller never gets a half-filled text.
QString dosad(const QString &text, const KontextVyrazu &k) {
  if (!text.contains(u'['))
    return text;
  return projdiText(text, [&k](const QString &v) { return jakoText(vyhodnot(v, k)); });
}

// Runs the commands from left to right for their effects and drops the values. An error stops the
// rest, but what the earlier ones did remains.
void proved(const QString &prikazy, const KontextVyrazu &k) {
  for (const QString &p : prikazy.split(u';', Qt::SkipEmptyParts))
    if (!p.trimmed().isEmpty())
      vyhodnot(p, k);
}

// With `text` the input is a text holding bracketed expressions, otherwise one bare expression.
// Nothing is evaluated, so no context is needed, but a syntax error is still thrown.
QList<Agregat> agregaty(const QString &vyraz, bool text) {
  QList<Agregat> out;
  if (text) {
    projdiText(vyraz, [&out](const QString &v) {
      if (!v.trimmed().isEmpty())
        sberAgregatu(*preloz(v), out);
      // projdiText is used only to find the expressions; the text it puts together is thrown away.
      return QString();
    });
  } else if (!vyraz.trimmed().isEmpty()) {
    sberAgregatu(*preloz(vyraz), out);
  }
  return out;
}

// Empty values, zero, blank text, "0" and "false" in any case are untrue. Other text is true, even
// "ne".
bool jePravda(const QVariant &v) {
  if (!v.isValid() || v.isNull())
    return false;
  if (v.typeId() == QMetaType::Bool)
    return v.toBool();
  if (jeCislo(v))
    return v.toDouble() != 0;
  const QString s = v.toString().trimmed();
  if (s.compare(u"false", Qt::CaseInsensitive) == 0 || s == u"0")
    return false;
  return !s.isEmpty();
}

QString jakoText(const QVariant &v) {
  if (!v.isValid() || v.isNull())
    return {};
  switch (v.typeId()) {
  case QMetaType::Double:
  case QMetaType::Float: {
    const double d = v.toDouble();
    // Whole numbers are written without decimals, and a remainder below 1e-9 left by arithmetic is
    // ignored, so 3.0000000001 gives "3". The upper limit keeps the value well within qint64.
    if (std::fabs(d - std::round(d)) < 1e-9 && std::fabs(d) < 1e15)
      return QString::number(qint64(std::llround(d)));
    // Gives a decimal comma and no groups: 1234.5 becomes "1234,5". The non-breaking spaces that
    // the locale puts between thousands are removed.
    return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(d, 'g', 15).remove(QChar(0xA0));
  }
  case QMetaType::QDate:
    return v.toDate().toString(QStringLiteral("d.M.yyyy"));
  case QMetaType::QDateTime: {
    const QDateTime d = v.toDateTime();
    // A time of exactly midnight is taken as a date alone and is not shown.
    if (d.time() == QTime(0, 0))
      return d.date().toString(QStringLiteral("d.M.yyyy"));
    return d.toString(QStringLiteral("d.M.yyyy H:mm:ss"));
  }
  case QMetaType::Bool:
    return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  case QMetaType::QByteArray:
    return QString::fromUtf8(v.toByteArray());
  default:
    return v.toString();
  }
}

// Never fails: text that is no number counts as 0, so STRTOINT('abc') gives 0.
double jakoCislo(const QVariant &v) {
  if (!v.isValid() || v.isNull())
    return 0;
  if (v.typeId() == QMetaType::Bool)
    return v.toBool() ? 1 : 0;
  if (jeCislo(v))
    return v.toDouble();
  QString s = v.toString().trimmed();
  // Undoes the Czech way of writing, so a formatted number can be read back: "1 234,50" becomes
  // 1234.5.
  s.remove(QChar(0xA0)).remove(u' ');
  s.replace(u',', u'.');
  bool ok = false;
  const double d = s.toDouble(&ok);
  return ok ? d : 0;
}

} // namespace hx::tisk
