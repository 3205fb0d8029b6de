// The interpreter of the mapping scripts of the MUDr DOS take-over.
#include "takeover/skript_pascal.h"

#include "takeover/preklad_skriptu.h"

#include <QtCore/QSet>

#include <cmath>
#include <functional>

namespace hx::prevzeti {

using skript::ChybaPrekladu;
using skript::vychozi;

namespace {

using Uzel = SkriptPascal::Uzel;
using Funkce = SkriptPascal::Funkce;

// Walks the node tree that skript::preloz builds from a script's text and carries it out. Kompiluj
// fills a fresh Stav and runs the main block, which gives the globals their starting values; Volej
// then turns text arguments into script values and runs one function. Globals live in Stav and
// outlast a call, so what one call leaves in them is seen by the next one and by Promenna. Exit,
// break and continue travel through nested statements as exceptions of three empty types, caught
// by the function call or the loop concerned.
struct Navrat {};
struct Preruseni {};
struct Pokracovani {};

// Widens a whole number to a real, so mixed arithmetic works; text and Boolean values are refused,
// not converted.
double cislem(const HodnotaSkriptu &h, int radek) {
  if (const auto *i = std::get_if<qint64>(&h))
    return double(*i);
  if (const auto *d = std::get_if<double>(&h))
    return *d;
  throw ChybaSkriptu(QStringLiteral("Řádek %1: očekáváno číslo").arg(radek));
}
// A real is refused even when it has no fraction: 2.0 raises the error, and the script has to call
// round or trunc first.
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

// Executes statements through proved and computes expressions through hodnota, which call each
// other. One instance serves one entry from outside: after a ChybaSkriptu the frame pointers are
// not restored, so the instance must not be used again.
class Vykonavac {
public:
  explicit Vykonavac(SkriptPascal::Stav &s) : m_s(s) {}

  // Runs f in a frame of its own. Arguments are taken by index, so argumenty must hold a value for
  // each parameter.
  HodnotaSkriptu volej(const Funkce &f, std::vector<HodnotaSkriptu> argumenty) {
    // The 200th nested call still runs, the 201st fails. Levels left through ChybaSkriptu skip the
    // decrement at the end, which is why the counter is cleared here and again in Volej.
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
    // The caller's frame is kept aside because calls nest; the new frame is a local of this C++
    // call and must not be pointed to after it returns.
    QHash<QString, HodnotaSkriptu> *predchozi = m_ramec;
    const Funkce *predchoziF = m_funkce;
    m_ramec = &ramec;
    m_funkce = &f;
    try {
      // An exit inside loops or blocks unwinds to here as Navrat, and the value assigned to the
      // result so far still counts.
      proved(*f.telo);
    } catch (const Navrat &) {
    }
    m_ramec = predchozi;
    m_funkce = predchoziF;
    --m_s.hloubka;
    // A procedure yields a default value, an empty text, which a statement call throws away.
    return f.vysledek ? ramec.value(QStringLiteral("result")) : HodnotaSkriptu{};
  }

  void proved(const Uzel &u) {
    // A loop's body counts as a step on each pass even when it is empty, so a loop that does
    // nothing is stopped as well.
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
    // The children are the condition, the statement for true and, optionally, the one for false.
    case Uzel::Kdyz:
      if (logicky(hodnota(*u.deti[0]), u.radek))
        proved(*u.deti[1]);
      else if (u.deti.size() > 2)
        proved(*u.deti[2]);
      return;
    case Uzel::Dokud:
      while (logicky(hodnota(*u.deti[0]), u.radek)) {
        // The handlers sit inside the loop so that continue leads to a new test of the condition;
        // caught outside, it would end the loop.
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
        // The test comes after the body and ends the loop when true. A continue in the body lands
        // here too, so it cannot skip the test.
        if (logicky(hodnota(*u.deti[1]), u.radek))
          break;
      }
      return;
    // Both bounds are computed once, and the count runs in i, not in the script's variable:
    // assigning to the variable in the body does not change the number of passes. From 3 up to 1
    // the body does not run and the variable keeps its old value; after 1 to 3 it stays at 3.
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
      // The children are the selector, then pairs of a label list and a statement, then the else
      // statement if nazev says so. With two branches and an else there are 6 children, konecVetvi
      // is 5 and i takes 1 and 3, so the else is not mistaken for a label list.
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
      // An expression standing as a statement is computed and its value dropped.
      hodnota(u);
    }
  }

private:
  // Only whole number to real is converted; another mismatch passes through unchanged and shows up
  // where the value is used.
  static HodnotaSkriptu prevedNa(char typ, HodnotaSkriptu h) {
    if (typ == 'R')
      if (const auto *i = std::get_if<qint64>(&h))
        return double(*i);
    return h;
  }

  // Inside a function its own name stands for the result, then parameters and locals hide globals
  // of the same name. The pointer leads into a hash, so it must not be held while script code
  // runs; nastav gets its value already computed.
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
    // A real variable stays real: assigning 3 to it stores 3.0, so later arithmetic on it does not
    // turn into whole-number arithmetic.
    if (std::holds_alternative<double>(*cil))
      h = prevedNa('R', std::move(h));
    *cil = std::move(h);
  }

  // Values of the same kind compare directly; a whole number and a real compare as numbers, so 2
  // equals 2.0. Text against a number raises an error instead of being unequal.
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
        // On a whole number "not" inverts the bits: not 5 gives -6.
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
      // Whole numbers are combined bit by bit, which needs both operands: 6 and 3 gives 2, 6 or 3
      // gives 7.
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
    // One text operand is enough to choose the text branch, where textem refuses the other one if
    // it is not text; a number has to go through inttostr first.
    const bool texty = std::holds_alternative<QString>(a) || std::holds_alternative<QString>(b);
    const bool cela = std::holds_alternative<qint64>(a) && std::holds_alternative<qint64>(b);
    if (op == QLatin1String("+")) {
      if (texty)
        return textem(a, r) + textem(b, r);
      if (cela)
        return std::get<qint64>(a) + std::get<qint64>(b);
      return cislem(a, r) + cislem(b, r);
    }
    // Both arms are wrapped in HodnotaSkriptu because a bare conditional would turn the
    // whole-number result into a double.
    if (op == QLatin1String("-"))
      return cela ? HodnotaSkriptu(std::get<qint64>(a) - std::get<qint64>(b)) : HodnotaSkriptu(cislem(a, r) - cislem(b, r));
    if (op == QLatin1String("*"))
      return cela ? HodnotaSkriptu(std::get<qint64>(a) * std::get<qint64>(b)) : HodnotaSkriptu(cislem(a, r) * cislem(b, r));
    // The result is real even for whole operands: 6 / 3 gives 2.0, which celym would refuse.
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
      // Division truncates towards zero and the remainder takes the sign of the dividend: -7 div 2
      // is -3, -7 mod 2 is -1.
      return op == QLatin1String("div") ? celym(a, r) / d : celym(a, r) % d;
    }
    // The operands are reduced to a sign that the six operators below read. Text is compared by
    // character codes, case-sensitively and without Czech collation; False is less than True.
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
    // Handled before the arguments are evaluated in general, because the first one is a variable
    // written back by name, not just a value. With x at 5, dec(x, 2) stores 3.
    if (n == QLatin1String("inc") || n == QLatin1String("dec")) {
      const qint64 krok = u.deti.size() > 1 ? celym(hodnota(*u.deti[1]), r) : 1;
      const qint64 h = celym(hodnota(*u.deti[0]), r);
      nastav(u.deti[0]->nazev, n == QLatin1String("inc") ? h + krok : h - krok);
      return {};
    }
    std::vector<HodnotaSkriptu> a;
    for (const auto &d : u.deti)
      a.push_back(hodnota(*d));
    // The script's own functions come before the built-in ones, so a script may replace, say,
    // trim; inc and dec are already taken above.
    if (const auto f = m_s.funkce.value(n))
      return volej(*f, std::move(a));
    auto s = [&](size_t i) { return textem(a[i], r); };
    auto c = [&](size_t i) { return celym(a[i], r); };
    if (n == QLatin1String("length"))
      return qint64(s(0).size());
    if (n == QLatin1String("copy")) {
      // Positions count from 1: copy('abcdef', 2, 3) gives 'bcd'. A negative count is raised to 0
      // because mid would read it as "to the end".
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
      // The default is evaluated with the other arguments in any case, but its type is checked
      // only when the conversion fails.
      if (n == QLatin1String("strtointdef"))
        return c(1);
      throw ChybaSkriptu(QStringLiteral("Řádek %1: „%2“ není celé číslo").arg(r).arg(s(0)));
    }
    if (n == QLatin1String("floattostr"))
      return QString::number(cislem(a[0], r));
    if (n == QLatin1String("strtofloat")) {
      bool ok = false;
      // A decimal comma is accepted beside the dot: '3,5' gives 3.5.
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
    // Replaces each occurrence, case-sensitively; arguments after the third are evaluated but not
    // read.
    if (n == QLatin1String("stringreplace"))
      return QString(s(0)).replace(s(1), s(2));
    if (n == QLatin1String("booltostr"))
      return logicky(a[0], r) ? QStringLiteral("True") : QStringLiteral("False");
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3, while trunc below cuts towards zero,
    // -2.7 to -2.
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
  // A real is written with up to six significant digits and a decimal dot.
  if (const auto *d = std::get_if<double>(&h))
    return QString::number(*d);
  return std::get<bool>(h) ? QStringLiteral("True") : QStringLiteral("False");
}

// Defined here because the header only declares Stav, and destroying the unique_ptr needs the
// complete type.
SkriptPascal::SkriptPascal() = default;
SkriptPascal::~SkriptPascal() = default;

bool SkriptPascal::Kompiluj(const QString &text) {
  // A new state drops the previous script with its globals, even if the new text then fails to
  // compile.
  m_stav = std::make_unique<Stav>();
  m_chyba.clear();
  try {
    skript::preloz(text, *m_stav);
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
    // A failed main block discards the script as a compile error does, so MaFunkci answers false
    // and Volej refuses to run on half-set globals.
    m_stav.reset();
    return false;
  } catch (const Navrat &) {
  }
  return true;
}

// The name is lowered because the lookup expects lower-case keys, which lets the caller use any
// casing.
bool SkriptPascal::MaFunkci(const QString &nazev) const { return m_stav && m_stav->funkce.contains(nazev.toLower()); }

HodnotaSkriptu SkriptPascal::Volej(const QString &funkce, const QStringList &argumenty) {
  if (!m_stav)
    throw ChybaSkriptu(QStringLiteral("Skript není přeložen."));
  const auto f = m_stav->funkce.value(funkce.toLower());
  if (!f)
    throw ChybaSkriptu(QStringLiteral("Skript nemá funkci „%1“.").arg(funkce));
  // The count must match exactly, as volej takes the arguments by index.
  if (f->parametry.size() != argumenty.size())
    throw ChybaSkriptu(QStringLiteral("Funkce „%1“ skriptu má %2 argumenty.").arg(funkce).arg(f->parametry.size()));
  // The program hands texts over; a parameter of another type takes the text converted.
  std::vector<HodnotaSkriptu> a;
  for (qsizetype i = 0; i < argumenty.size(); ++i) {
    const QString &t = argumenty[i];
    bool ok = true;
    switch (f->typyParametru[i]) {
    case 'I':
      // An empty text is not a number, so it ends in the error below and does not become 0.
      a.emplace_back(t.trimmed().toLongLong(&ok));
      break;
    case 'R':
      a.emplace_back(t.trimmed().toDouble(&ok));
      break;
    case 'B':
      // Anything but "true", in whatever casing, becomes False without an error.
      a.emplace_back(t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
      break;
    default:
      a.emplace_back(t);
    }
    if (!ok)
      throw ChybaSkriptu(QStringLiteral("Argument „%1“ funkce „%2“ není číslo.").arg(t, funkce));
  }
  // Each call from outside gets the full step allowance, and a depth left over from a failed call
  // is cleared. Globals are deliberately not reset here.
  m_stav->kroky = 0;
  m_stav->hloubka = 0;
  Vykonavac v(*m_stav);
  return v.volej(*f, std::move(a));
}

QString SkriptPascal::Promenna(const QString &nazev) const {
  if (!m_stav)
    return {};
  // An undeclared variable and one holding an empty text look the same to the caller.
  const auto it = m_stav->globalni.constFind(nazev.toLower());
  return it == m_stav->globalni.cend() ? QString() : TextHodnoty(*it);
}

} // namespace hx::prevzeti
