// The layout engine's out-of-line parts: the messages of a refused record, texts outside ASCII, the
// rarer field kinds, the code page and the thread's store of short texts; and the four conversions
// over a layout's table at run time, for the callers that hold only the table.
#include "billing/codec/rozlozeni.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QMutex>
#include <QtCore/QTime>

#include <charconv>
#include <memory>
#include <vector>

namespace hx::billing::kdav {

namespace detail {

namespace {

QByteArray naWin1250(const QString &text) { return hx::text::zakoduj(text, hx::text::KodovaStranka::Win1250); }
QString zWin1250(QByteArrayView text) { return hx::text::dekoduj(text, hx::text::KodovaStranka::Win1250); }

[[noreturn]] void chyba(const Rozlozeni &r, const Pole &p, int pozice, const QString &popis) {
  throw EKDAV_Chyba(QString::fromLatin1(r.nazev), QString::fromLatin1(p.nazev), pozice, p.sirka, popis);
}

// A control character: C0, DEL, and the C1 range where the code page leaves a byte undefined.
bool jeRidici(char16_t z) { return z < 0x20 || (z >= 0x7F && z <= 0x9F); }

QString kodZnaku(uint z) { return QStringLiteral("\\x") + QString::number(z, 16).rightJustified(2, QLatin1Char('0')).toUpper(); }

// The bytes of a field as a message may show them: control characters as their code, so that a NUL
// or an escape never reaches a message box, a log or a terminal.
QString zobrazitelne(QByteArrayView text) {
  const QString t = zWin1250(text);
  QString s;
  s.reserve(t.size());
  for (const QChar z : t) {
    if (jeRidici(z.unicode()))
      s += kodZnaku(z.unicode());
    else
      s += z;
  }
  return s;
}

QString uvozovky(QByteArrayView text) { return QStringLiteral("„%1“").arg(zobrazitelne(text)); }
QString uvozovky(const QString &text) { return QStringLiteral("„%1“").arg(text); }

// An amount with its decimals: the whole part, the separator and the zero-filled fraction.
QByteArrayView castka(Currency v, int desetin, char oddelovac, char (&buf)[32]) {
  static constexpr quint64 kRad[] = {1, 10, 100, 1000, 10000};
  const qint64 r = v.rounded(desetin).raw();
  const quint64 mag = r < 0 ? quint64(0) - quint64(r) : quint64(r);
  int n = 0;
  if (r < 0)
    buf[n++] = '-';
  n = int(std::to_chars(buf + n, buf + 24, mag / 10000).ptr - buf);
  if (desetin > 0) {
    buf[n++] = oddelovac;
    quint64 zlomek = (mag % 10000) / kRad[4 - desetin];
    for (int i = desetin - 1; i >= 0; --i) {
      buf[n + i] = char('0' + zlomek % 10);
      zlomek /= 10;
    }
    n += desetin;
  }
  return QByteArrayView(buf, n);
}

// A decimal number: blanks around it, an optional sign, digits with '.' or ',' as the decimal point.
// Gives the digits without the point and the number of decimals.
struct Desetinne {
  bool zaporne = false;
  char cislice[32];
  int pocet = 0;
  int desetin = 0;
};

std::optional<Desetinne> ctiDesetinne(QByteArrayView t) {
  t = orizni(t);
  Desetinne d;
  qsizetype i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    d.zaporne = t[i] == '-';
    ++i;
  }
  bool tecka = false;
  for (; i < t.size(); ++i) {
    const char z = t[i];
    if ((z == '.' || z == ',') && !tecka) {
      tecka = true;
      continue;
    }
    if (z < '0' || z > '9' || d.pocet == 30)
      return std::nullopt;
    d.cislice[d.pocet++] = z;
    if (tecka)
      ++d.desetin;
  }
  if (d.pocet == 0)
    return std::nullopt;
  return d;
}

std::optional<Currency> naCastku(const Desetinne &d) {
  if (d.desetin > 4)
    return std::nullopt;
  qint64 raw = 0;
  for (int i = 0; i < d.pocet + 4 - d.desetin; ++i) {
    if (raw > (std::numeric_limits<qint64>::max() - 9) / 10)
      return std::nullopt;
    raw = raw * 10 + (i < d.pocet ? d.cislice[i] - '0' : 0);
  }
  return Currency::fromRaw(d.zaporne ? -raw : raw);
}

std::optional<double> naRealne(const Desetinne &d) {
  char text[34];
  const int cele = d.pocet - d.desetin;
  std::memcpy(text, d.cislice, size_t(cele));
  text[cele] = '.';
  std::memcpy(text + cele + 1, d.cislice + cele, size_t(d.desetin));
  const int n = d.pocet + 1;
  double v = 0;
  auto [konec, ec] = std::from_chars(text, text + n, v);
  if (ec != std::errc() || konec != text + n)
    return std::nullopt;
  return d.zaporne ? -v : v;
}

} // namespace

void odmitni(const Rozlozeni &r, const Pole &p, int pozice, Duvod duvod, QByteArrayView hodnota) {
  const QString h = uvozovky(hodnota);
  switch (duvod) {
  case Duvod::NelzeZapsatCislo: chyba(r, p, pozice, QStringLiteral("hodnotu nelze zapsat jako číslo"));
  case Duvod::DatumNevyplneno: chyba(r, p, pozice, QStringLiteral("datum není vyplněno"));
  case Duvod::DatumMimoRozsah: chyba(r, p, pozice, QStringLiteral("datum mimo rozsah kalendáře nelze zapsat"));
  case Duvod::NeniCele: chyba(r, p, pozice, QStringLiteral("%1 není celé číslo").arg(h));
  case Duvod::CisloMimoRozsah: chyba(r, p, pozice, QStringLiteral("číslo %1 je mimo rozsah").arg(h));
  case Duvod::NeniCastka: chyba(r, p, pozice, QStringLiteral("%1 není částka").arg(h));
  case Duvod::NeniCislo: chyba(r, p, pozice, QStringLiteral("%1 není číslo").arg(h));
  case Duvod::NeniDatum: chyba(r, p, pozice, QStringLiteral("%1 není platné datum ve tvaru ddmmrrrr").arg(h));
  case Duvod::NeniCas: chyba(r, p, pozice, QStringLiteral("%1 není platný čas ve tvaru hhmm").arg(h));
  case Duvod::NeniPriznak: chyba(r, p, pozice, QStringLiteral("%1 není příznak (X nebo mezera)").arg(h));
  }
  chyba(r, p, pozice, QString());
}

void nevejdeSe(const Rozlozeni &r, const Pole &p, int pozice, const QString &hodnota) {
  chyba(r, p, pozice, QStringLiteral("hodnota %1 se nevejde do pole o šířce %2").arg(uvozovky(hodnota)).arg(p.sirka));
}

void nevejdeSe(const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView hodnota) {
  nevejdeSe(r, p, pozice, QString::fromLatin1(hodnota));
}

void ridiciZnak(const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView t, qsizetype i) {
  chyba(r, p, pozice,
        QStringLiteral("%1 obsahuje na %2. místě řídicí znak %3").arg(uvozovky(t)).arg(i + 1).arg(kodZnaku(uchar(t[i]))));
}

void kratkyRadek(const Rozlozeni &r, const Pole &p, int pozice, qsizetype delka) {
  chyba(r, p, pozice, QStringLiteral("řádek má jen %1 znaků a končí před koncem pole").arg(delka));
}

void dlouhyRadek(const Rozlozeni &r, qsizetype delka) {
  const Pole &posledni = r.pole.back();
  chyba(r, posledni, r.delka - posledni.sirka + 1, QStringLiteral("řádek má %1 znaků, věta %2").arg(delka).arg(r.delka));
}

// Encodes a text into the field, left- or right-aligned. Blanks at the end of the text that do not
// fit carry nothing and are dropped; anything else that does not fit refuses the value unless the
// field is free text that may be shortened.
bool ulozTextPresKodovani(const Cil &c, const QString &text, bool vpravo, bool zkratit) {
  QByteArray b = naWin1250(text);
  if (b.size() > c.sirka) {
    if (!zkratit && !std::all_of(b.cbegin() + c.sirka, b.cend(), [](char z) { return z == ' '; }))
      return false;
    b.truncate(c.sirka);
  }
  if (vpravo) {
    while (!b.isEmpty() && b.back() == ' ')
      b.chop(1);
  }
  return uloz(c, b, vpravo);
}

void zapisDesetinne(const Rozlozeni &r, const Pole &p, int pozice, const Cil &c, const void *h, int desetin) {
  const QChar oddelovac = FormatCisel.desetinnyOddelovac;
  if (p.typ == TypHodnoty::Castka && oddelovac.unicode() < 0x80) {
    char buf[32];
    const QByteArrayView v = castka(*static_cast<const Currency *>(h), desetin, char(oddelovac.unicode()), buf);
    if (!uloz(c, v, true))
      nevejdeSe(r, p, pozice, v);
    return;
  }
  const QString v = p.typ == TypHodnoty::Castka ? static_cast<const Currency *>(h)->toString(desetin, oddelovac)
                                                : FormatujCislo(*static_cast<const double *>(h), desetin, FormatCisel);
  if (v.isEmpty())
    odmitni(r, p, pozice, Duvod::NelzeZapsatCislo);
  if (!uloz(c, v.toLatin1(), true))
    nevejdeSe(r, p, pozice, v);
}

void zapisCas(const Cil &c, const void *h) {
  const QTime t = static_cast<const TDateTime *>(h)->toTime();
  char buf[4];
  dvojcisli(buf, t.hour());
  dvojcisli(buf + 2, t.minute());
  uloz(c, QByteArrayView(buf, 4), false);
}

void zapisTypAdresy(const Rozlozeni &r, const Pole &p, int pozice, const Cil &c, const QString &t) {
  if (t.isEmpty()) {
    uloz(c, "0", true);
    return;
  }
  const auto v = ctiCele(naWin1250(t));
  if (!v)
    chyba(r, p, pozice, QStringLiteral("typ adresy %1 není celé číslo").arg(uvozovky(t)));
  char buf[32];
  if (!uloz(c, cislo(*v, 1, buf), true))
    nevejdeSe(r, p, pozice, t);
}

void zapisKod(const Rozlozeni &r, const Pole &p, int pozice, const Cil &c, const QString &t) {
  QByteArray kod = naWin1250(t);
  while (!kod.isEmpty() && kod.back() == ' ')
    kod.chop(1);
  const int n = p.zapis == Zapis::KodPosledni5 ? 5 : 7;
  if (kod.size() < n)
    kod.prepend(n - kod.size(), '0');
  // The old five-character codes are the new seven-character ones without their leading zeros; a
  // code whose cut part is not zeros would name another item.
  if (p.zapis == Zapis::KodPosledni5 && kod.size() > n &&
      std::all_of(kod.begin(), kod.end() - n, [](char z) { return z == '0'; }))
    kod = kod.right(n);
  if (!uloz(c, kod, false))
    nevejdeSe(r, p, pozice, t);
}

void ctiDesetinne(const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView t, void *h) {
  const auto d = ctiDesetinne(t);
  if (p.typ == TypHodnoty::Castka) {
    const auto v = d ? naCastku(*d) : std::nullopt;
    if (!v)
      odmitni(r, p, pozice, Duvod::NeniCastka, t);
    *static_cast<Currency *>(h) = *v;
  } else {
    const auto v = d ? naRealne(*d) : std::nullopt;
    if (!v)
      odmitni(r, p, pozice, Duvod::NeniCislo, t);
    *static_cast<double *>(h) = *v;
  }
}

void ctiCas(const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView t, void *h) {
  TDateTime c;
  if (!PrevedHHMMNaCas(QString::fromLatin1(t), c))
    odmitni(r, p, pozice, Duvod::NeniCas, t);
  *static_cast<TDateTime *>(h) = c;
}

const Tabulky &tabulky() {
  static const Tabulky t = [] {
    Tabulky t;
    char b[256];
    for (int i = 0; i < 256; ++i)
      b[i] = char(i);
    const QString s = zWin1250(QByteArrayView(b, 256));
    for (int i = 0; i < 256; ++i) {
      const char16_t z = s[i].unicode();
      t.znaky[size_t(i)] = z;
      t.zakazane[size_t(i)] = z == 0 ? 3 : jeRidici(z) ? 2 : 0;
    }
    return t;
  }();
  return t;
}

namespace {

// Whether two short byte runs of the same length are equal, in fixed-size loads.
inline bool stejne(const char *a, const char *b, qsizetype n) {
  if (n >= 8) {
    quint64 x = 0, y = 0, u = 0, v = 0;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    std::memcpy(&u, a + n - 8, 8);
    std::memcpy(&v, b + n - 8, 8);
    return x == y && u == v;
  }
  if (n >= 4) {
    quint32 x = 0, y = 0, u = 0, v = 0;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    std::memcpy(&u, a + n - 4, 4);
    std::memcpy(&v, b + n - 4, 4);
    return x == y && u == v;
  }
  for (qsizetype i = 0; i < n; ++i) {
    if (a[i] != b[i])
      return false;
  }
  return true;
}

// Short texts that a thread has read, kept for the life of the process: a batch repeats few codes
// (the expertise, the diagnosis, the procedure) many times, and a string over kept characters needs
// neither an allocation nor a reference count. The store is bounded; past its bound texts are made
// as usual. Stores are never freed, so a string outlives the thread that read it.
struct ZasobaTextu {
  static constexpr int kMist = 4096; // slots of the hash table, a power of two
  static constexpr int kZnaku = 64 * 1024;
  static constexpr qsizetype kNejdelsi = 16;
  struct Misto {
    quint32 otisk = 0;
    quint32 od = 0;
    qsizetype delka = 0; ///< 0: empty
  };
  Misto mista[kMist];
  char bajty[kZnaku];
  char16_t znaky[kZnaku];
  int pouzito = 0;
  int textu = 0;
};

ZasobaTextu &zasobaVlakna() {
  thread_local ZasobaTextu *zasoba = [] {
    // Held by a list that lives as long as the process, so that leak checkers see it reachable.
    static QMutex zamek;
    static std::vector<std::unique_ptr<ZasobaTextu>> vsechny;
    const QMutexLocker z(&zamek);
    vsechny.push_back(std::make_unique<ZasobaTextu>());
    return vsechny.back().get();
  }();
  return *zasoba;
}

} // namespace

const char16_t *textZeZasoby(QByteArrayView t, quint32 otisk, const char16_t *znaky) {
  if (t.size() <= ZasobaTextu::kNejdelsi) {
    ZasobaTextu &z = zasobaVlakna();
    for (quint32 i = otisk, pokus = 0; pokus < 8; ++i, ++pokus) {
      ZasobaTextu::Misto &m = z.mista[i & (ZasobaTextu::kMist - 1)];
      if (m.delka == t.size() && m.otisk == otisk && stejne(z.bajty + m.od, t.data(), t.size()))
        return z.znaky + m.od;
      if (m.delka != 0)
        continue;
      if (z.textu >= ZasobaTextu::kMist / 2 || z.pouzito + t.size() > ZasobaTextu::kZnaku)
        break;
      m = {otisk, quint32(z.pouzito), t.size()};
      for (qsizetype k = 0; k < t.size(); ++k) {
        z.bajty[z.pouzito + k] = t[k];
        z.znaky[z.pouzito + k] = znaky[uchar(t[k])];
      }
      z.pouzito += int(t.size());
      ++z.textu;
      return z.znaky + m.od;
    }
  }
  return nullptr;
}

QString novyText(QByteArrayView t, const char16_t *znaky) {
  QString s(t.size(), Qt::Uninitialized);
  char16_t *na = reinterpret_cast<char16_t *>(s.data());
  for (qsizetype i = 0; i < t.size(); ++i)
    na[i] = znaky[uchar(t[i])];
  return s;
}

} // namespace detail

void rozloz(const Rozlozeni &r, QByteArrayView veta, void *txt) {
  if (veta.size() > 2 * qsizetype(r.delka))
    detail::dlouhyRadek(r, veta.size());
  qsizetype od = 0;
  for (const Pole &p : r.pole) {
    detail::rozlozPole(r, p, od, veta, txt);
    od += p.sirka;
  }
}

QByteArray sestav(const Rozlozeni &r, const void *txt) {
  qsizetype delka = 0;
  for (const Pole &p : r.pole)
    delka += detail::zdrojPole(txt, p).size();
  QByteArray veta(delka, Qt::Uninitialized);
  char *na = veta.data();
  for (const Pole &p : r.pole)
    detail::sestavPole(p, txt, na);
  return veta;
}

void preved(const Rozlozeni &r, const void *interni, void *txt) {
  int pozice = 1;
  for (const Pole &p : r.pole) {
    detail::prevedPole(r, p, pozice, interni, txt);
    pozice += p.sirka;
  }
}

void prevedZpet(const Rozlozeni &r, const void *txt, void *interni) {
  const detail::Tabulky &tab = detail::tabulky();
  int pozice = 1;
  for (const Pole &p : r.pole) {
    detail::prevedZpetPole(tab, r, p, pozice, txt, interni);
    pozice += p.sirka;
  }
}

std::span<const Rozlozeni *const> vsechnaRozlozeni() {
  static const std::vector<const Rozlozeni *> vse = [] {
    std::vector<const Rozlozeni *> v;
    for (auto skupina : {rozlozeniDavky(), rozlozeni01(), rozlozeni03(), rozlozeni05a06(), rozlozeni12a14(),
                         rozlozeni34a36(), rozlozeni80()})
      v.insert(v.end(), skupina.begin(), skupina.end());
    return v;
  }();
  return vse;
}

} // namespace hx::billing::kdav
