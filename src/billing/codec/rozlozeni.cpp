// The layout engine: every conversion of every record kind runs through these four loops.
#include "billing/codec/rozlozeni.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QDate>
#include <QtCore/QTime>

#include <charconv>
#include <limits>

namespace hx::billing::kdav {

namespace {

QByteArray naWin1250(const QString &text) { return hx::text::zakoduj(text, hx::text::KodovaStranka::Win1250); }
QString zWin1250(QByteArrayView text) { return hx::text::dekoduj(text, hx::text::KodovaStranka::Win1250); }

// The text field of a text record: its length byte followed by its characters.
struct Cil {
  quint8 *delka;
  char *znaky;
  int sirka;
};

Cil cilPole(void *txt, const Pole &p) {
  char *b = static_cast<char *>(txt) + p.posun;
  return Cil{reinterpret_cast<quint8 *>(b), b + 1, p.sirka};
}

QByteArrayView zdrojPole(const void *txt, const Pole &p) {
  const char *b = static_cast<const char *>(txt) + p.posun;
  return QByteArrayView(b + 1, qsizetype(uchar(b[0])));
}

[[noreturn]] void chyba(const Rozlozeni &r, const Pole &p, int pozice, const QString &popis) {
  throw EKDAV_Chyba(QString::fromLatin1(r.nazev), QString::fromLatin1(p.nazev), pozice, p.sirka, popis);
}

QString uvozovky(QByteArrayView text) { return QStringLiteral("„%1“").arg(zWin1250(text)); }
QString uvozovky(const QString &text) { return QStringLiteral("„%1“").arg(text); }

void doplnMezery(Cil c, int od) {
  if (od < c.sirka)
    std::memset(c.znaky + od, ' ', size_t(c.sirka - od));
  *c.delka = quint8(c.sirka);
}

// Puts the bytes into the field, aligned; false when they do not fit.
bool uloz(Cil c, QByteArrayView hodnota, bool vpravo) {
  if (hodnota.size() > c.sirka)
    return false;
  const int n = int(hodnota.size());
  const int od = vpravo ? c.sirka - n : 0;
  if (vpravo)
    std::memset(c.znaky, ' ', size_t(od));
  if (n > 0)
    std::memcpy(c.znaky + od, hodnota.data(), size_t(n));
  doplnMezery(c, od + n);
  return true;
}

// Encodes a text into the field, left- or right-aligned. Blanks at the end of the text that do not
// fit carry nothing and are dropped; anything else that does not fit refuses the value unless the
// field is free text that may be shortened.
bool ulozText(Cil c, const QString &text, bool vpravo, bool zkratit) {
  // Codes and numbers are plain ASCII that fits: they need no detour through the code page.
  if (text.size() <= c.sirka && std::all_of(text.cbegin(), text.cend(), [](QChar z) { return z.unicode() < 0x80; })) {
    char ascii[256];
    qsizetype n = 0;
    for (QChar z : text)
      ascii[n++] = char(z.unicode());
    if (vpravo) {
      while (n > 0 && ascii[n - 1] == ' ')
        --n;
    }
    return uloz(c, QByteArrayView(ascii, n), vpravo);
  }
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

// Digits of a whole number, zero-filled to at least minCislic, a minus sign before a negative one.
QByteArrayView cislo(qint64 v, int minCislic, char (&buf)[32]) {
  char cislice[24];
  const quint64 mag = v < 0 ? quint64(0) - quint64(v) : quint64(v);
  auto [konec, ec] = std::to_chars(cislice, cislice + sizeof(cislice), mag);
  Q_UNUSED(ec);
  const int pocet = int(konec - cislice);
  int n = 0;
  if (v < 0)
    buf[n++] = '-';
  for (int i = pocet; i < minCislic; ++i)
    buf[n++] = '0';
  std::memcpy(buf + n, cislice, size_t(pocet));
  return QByteArrayView(buf, n + pocet);
}

qint64 celeHodnota(TypHodnoty typ, const void *h) {
  switch (typ) {
  case TypHodnoty::Int8: return *static_cast<const qint8 *>(h);
  case TypHodnoty::Int16: return *static_cast<const qint16 *>(h);
  case TypHodnoty::Int32: return *static_cast<const qint32 *>(h);
  case TypHodnoty::Int64: return *static_cast<const qint64 *>(h);
  default: return 0;
  }
}

void dvojcisli(char *out, int v) {
  out[0] = char('0' + v / 10);
  out[1] = char('0' + v % 10);
}

bool jeMezera(char z) { return uchar(z) <= ' '; }

bool jePrazdne(QByteArrayView t) {
  return std::all_of(t.begin(), t.end(), [](char z) { return z == ' '; });
}

QByteArrayView orizni(QByteArrayView t) {
  qsizetype a = 0;
  qsizetype b = t.size();
  while (a < b && jeMezera(t[a]))
    ++a;
  while (b > a && jeMezera(t[b - 1]))
    --b;
  return t.sliced(a, b - a);
}

// A whole number as the interface writes it: leading blanks, an optional sign, digits.
std::optional<qint64> ctiCele(QByteArrayView t) {
  qsizetype i = 0;
  while (i < t.size() && t[i] == ' ')
    ++i;
  bool zaporne = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    zaporne = t[i] == '-';
    ++i;
  }
  if (i == t.size())
    return std::nullopt;
  qint64 v = 0;
  for (; i < t.size(); ++i) {
    const char z = t[i];
    if (z < '0' || z > '9')
      return std::nullopt;
    if (v > (std::numeric_limits<qint64>::max() - 9) / 10)
      return std::nullopt;
    v = v * 10 + (z - '0');
  }
  return zaporne ? -v : v;
}

bool vejdeSe(TypHodnoty typ, qint64 v) {
  switch (typ) {
  case TypHodnoty::Int8: return v >= std::numeric_limits<qint8>::min() && v <= std::numeric_limits<qint8>::max();
  case TypHodnoty::Int16: return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
  case TypHodnoty::Int32: return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
  default: return true;
  }
}

void ulozCele(TypHodnoty typ, void *h, qint64 v) {
  switch (typ) {
  case TypHodnoty::Int8: *static_cast<qint8 *>(h) = qint8(v); break;
  case TypHodnoty::Int16: *static_cast<qint16 *>(h) = qint16(v); break;
  case TypHodnoty::Int32: *static_cast<qint32 *>(h) = qint32(v); break;
  case TypHodnoty::Int64: *static_cast<qint64 *>(h) = v; break;
  default: break;
  }
}

// A decimal number: blanks around it, an optional sign, digits with '.' or ',' as the decimal point.
// Gives the digits without the point and the number of decimals.
struct Desetinne {
  bool zaporne = false;
  QByteArray cislice;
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
    if (z < '0' || z > '9')
      return std::nullopt;
    d.cislice.append(z);
    if (tecka)
      ++d.desetin;
  }
  if (d.cislice.isEmpty() || d.cislice.size() > 30)
    return std::nullopt;
  return d;
}

std::optional<Currency> naCastku(const Desetinne &d) {
  if (d.desetin > 4)
    return std::nullopt;
  QByteArray cislice = d.cislice;
  cislice.append(4 - d.desetin, '0');
  qint64 raw = 0;
  for (char z : cislice) {
    if (raw > (std::numeric_limits<qint64>::max() - 9) / 10)
      return std::nullopt;
    raw = raw * 10 + (z - '0');
  }
  return Currency::fromRaw(d.zaporne ? -raw : raw);
}

std::optional<double> naRealne(const Desetinne &d) {
  QByteArray text = d.cislice;
  text.insert(text.size() - d.desetin, '.');
  double v = 0;
  auto [konec, ec] = std::from_chars(text.constData(), text.constData() + text.size(), v);
  if (ec != std::errc() || konec != text.constData() + text.size())
    return std::nullopt;
  return d.zaporne ? -v : v;
}

std::optional<TDateTime> ctiDatum(QByteArrayView t) {
  TDateTime d;
  // The day numbers of the data layer reach from the year 100 to 9999.
  if (!PrevedDDMMRRRRNaDatum(QString::fromLatin1(t), d) || !d.toDate().isValid())
    return std::nullopt;
  return d;
}

std::optional<TDateTime> ctiCas(QByteArrayView t) {
  TDateTime c;
  if (!PrevedHHMMNaCas(QString::fromLatin1(t), c))
    return std::nullopt;
  return c;
}

// Reading may meet the end of a short line only where the missing characters are blanks that were
// lost: in text and flag fields.
bool smiChybet(Cteni c) {
  return c == Cteni::JakJe || c == Cteni::Orizni || c == Cteni::Necist || c == Cteni::TypAdresy ||
         c == Cteni::Priznak;
}

} // namespace

void rozloz(const Rozlozeni &r, QByteArrayView veta, void *txt) {
  qsizetype pozice = 0;
  for (const Pole &p : r.pole) {
    const qsizetype k = std::clamp<qsizetype>(veta.size() - pozice, 0, p.sirka);
    if (k < p.sirka && !smiChybet(p.cteni)) {
      chyba(r, p, int(pozice) + 1,
            QStringLiteral("řádek má jen %1 znaků a končí před koncem pole").arg(veta.size()));
    }
    const Cil c = cilPole(txt, p);
    *c.delka = quint8(k);
    if (k > 0)
      std::memcpy(c.znaky, veta.data() + pozice, size_t(k));
    pozice += p.sirka;
  }
}

QByteArray sestav(const Rozlozeni &r, const void *txt) {
  QByteArray veta;
  veta.reserve(r.delka);
  for (const Pole &p : r.pole) {
    const QByteArrayView v = zdrojPole(txt, p);
    veta.append(v.data(), v.size());
  }
  return veta;
}

void preved(const Rozlozeni &r, const void *interni, void *txt) {
  int pozice = 1;
  for (const Pole &p : r.pole) {
    const Cil c = cilPole(txt, p);
    const void *h = p.clenC(interni);
    char buf[32];
    bool vejde = true;
    QString hodnota; // for the message when the value does not fit
    switch (p.zapis) {
    case Zapis::Vlevo:
    case Zapis::VlevoZkratit:
    case Zapis::Vpravo: {
      const QString &t = *static_cast<const QString *>(h);
      vejde = ulozText(c, t, p.zapis == Zapis::Vpravo, p.zapis == Zapis::VlevoZkratit);
      if (!vejde)
        hodnota = t;
      break;
    }
    case Zapis::VpravoNula: {
      const QString &t = *static_cast<const QString *>(h);
      vejde = ulozText(c, t.isEmpty() ? QStringLiteral("0") : t, true, false);
      if (!vejde)
        hodnota = t;
      break;
    }
    case Zapis::Cislo:
    case Zapis::Cislo2:
    case Zapis::Cislo4: {
      const int min = p.zapis == Zapis::Cislo2 ? 2 : p.zapis == Zapis::Cislo4 ? 4 : 1;
      const QByteArrayView v = cislo(celeHodnota(p.typ, h), min, buf);
      vejde = uloz(c, v, true);
      if (!vejde)
        hodnota = QString::fromLatin1(v);
      break;
    }
    case Zapis::Desetinne2:
    case Zapis::Desetinne3: {
      const int desetin = p.zapis == Zapis::Desetinne2 ? 2 : 3;
      const QString v = p.typ == TypHodnoty::Castka
                            ? static_cast<const Currency *>(h)->toString(desetin, FormatCisel.desetinnyOddelovac)
                            : FormatujCislo(*static_cast<const double *>(h), desetin, FormatCisel);
      if (v.isEmpty())
        chyba(r, p, pozice, QStringLiteral("hodnotu nelze zapsat jako číslo"));
      vejde = uloz(c, v.toLatin1(), true);
      if (!vejde)
        hodnota = v;
      break;
    }
    case Zapis::Datum:
    case Zapis::DatumNepovinne: {
      const TDateTime d = *static_cast<const TDateTime *>(h);
      if (d.datePart().days() == 0) {
        if (p.zapis == Zapis::Datum)
          chyba(r, p, pozice, QStringLiteral("datum není vyplněno"));
        uloz(c, {}, false);
        break;
      }
      const QDate den = d.toDate();
      if (!den.isValid())
        chyba(r, p, pozice, QStringLiteral("datum mimo rozsah kalendáře nelze zapsat"));
      dvojcisli(buf, den.day());
      dvojcisli(buf + 2, den.month());
      dvojcisli(buf + 4, den.year() / 100);
      dvojcisli(buf + 6, den.year() % 100);
      uloz(c, QByteArrayView(buf, 8), false);
      break;
    }
    case Zapis::Cas: {
      const QTime t = static_cast<const TDateTime *>(h)->toTime();
      dvojcisli(buf, t.hour());
      dvojcisli(buf + 2, t.minute());
      uloz(c, QByteArrayView(buf, 4), false);
      break;
    }
    case Zapis::Priznak:
      uloz(c, *static_cast<const bool *>(h) ? QByteArrayView("X") : QByteArrayView(" "), false);
      break;
    case Zapis::TypAdresy: {
      const QString &t = *static_cast<const QString *>(h);
      if (t.isEmpty()) {
        uloz(c, "0", true);
        break;
      }
      const auto v = ctiCele(naWin1250(t));
      if (!v)
        chyba(r, p, pozice, QStringLiteral("typ adresy %1 není celé číslo").arg(uvozovky(t)));
      const QByteArrayView cisla = cislo(*v, 1, buf);
      vejde = uloz(c, cisla, true);
      if (!vejde)
        hodnota = t;
      break;
    }
    case Zapis::Mezery:
      uloz(c, {}, false);
      break;
    case Zapis::Nula:
      uloz(c, "0", false);
      break;
    case Zapis::KodPosledni5:
    case Zapis::KodNulami7: {
      const QString &t = *static_cast<const QString *>(h);
      QByteArray kod = naWin1250(t);
      while (!kod.isEmpty() && kod.back() == ' ')
        kod.chop(1);
      const int n = p.zapis == Zapis::KodPosledni5 ? 5 : 7;
      if (kod.size() < n)
        kod.prepend(n - kod.size(), '0');
      // The old five-character codes are the new seven-character ones without their leading
      // zeros; a code whose cut part is not zeros would name another item.
      if (p.zapis == Zapis::KodPosledni5 && kod.size() > n &&
          std::all_of(kod.begin(), kod.end() - n, [](char z) { return z == '0'; }))
        kod = kod.right(n);
      vejde = uloz(c, kod, false);
      if (!vejde)
        hodnota = t;
      break;
    }
    }
    if (!vejde) {
      chyba(r, p, pozice,
            QStringLiteral("hodnota %1 se nevejde do pole o šířce %2").arg(uvozovky(hodnota)).arg(p.sirka));
    }
    pozice += p.sirka;
  }
}

void prevedZpet(const Rozlozeni &r, const void *txt, void *interni) {
  int pozice = 1;
  for (const Pole &p : r.pole) {
    const QByteArrayView t = zdrojPole(txt, p);
    void *h = p.clen(interni);
    switch (p.cteni) {
    case Cteni::JakJe:
      *static_cast<QString *>(h) = zWin1250(t);
      break;
    case Cteni::Orizni:
      *static_cast<QString *>(h) = zWin1250(orizni(t));
      break;
    case Cteni::Cislo: {
      const auto v = ctiCele(t);
      if (!v)
        chyba(r, p, pozice, QStringLiteral("%1 není celé číslo").arg(uvozovky(t)));
      if (!vejdeSe(p.typ, *v))
        chyba(r, p, pozice, QStringLiteral("číslo %1 je mimo rozsah").arg(uvozovky(t)));
      ulozCele(p.typ, h, *v);
      break;
    }
    case Cteni::Desetinne: {
      if (jePrazdne(t))
        break;
      const auto d = ctiDesetinne(t);
      if (p.typ == TypHodnoty::Castka) {
        const auto v = d ? naCastku(*d) : std::nullopt;
        if (!v)
          chyba(r, p, pozice, QStringLiteral("%1 není částka").arg(uvozovky(t)));
        *static_cast<Currency *>(h) = *v;
      } else {
        const auto v = d ? naRealne(*d) : std::nullopt;
        if (!v)
          chyba(r, p, pozice, QStringLiteral("%1 není číslo").arg(uvozovky(t)));
        *static_cast<double *>(h) = *v;
      }
      break;
    }
    case Cteni::Datum: {
      if (jePrazdne(t))
        break;
      const auto v = ctiDatum(t);
      if (!v)
        chyba(r, p, pozice, QStringLiteral("%1 není platné datum ve tvaru ddmmrrrr").arg(uvozovky(t)));
      *static_cast<TDateTime *>(h) = *v;
      break;
    }
    case Cteni::Cas: {
      if (jePrazdne(t))
        break;
      const auto v = ctiCas(t);
      if (!v)
        chyba(r, p, pozice, QStringLiteral("%1 není platný čas ve tvaru hhmm").arg(uvozovky(t)));
      *static_cast<TDateTime *>(h) = *v;
      break;
    }
    case Cteni::Priznak:
      if (t == QByteArrayView("X")) {
        *static_cast<bool *>(h) = true;
      } else if (!jePrazdne(t)) {
        chyba(r, p, pozice, QStringLiteral("%1 není příznak (X nebo mezera)").arg(uvozovky(t)));
      }
      break;
    case Cteni::TypAdresy:
      if (t != QByteArrayView("0"))
        *static_cast<QString *>(h) = zWin1250(t);
      break;
    case Cteni::Necist:
      break;
    }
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
