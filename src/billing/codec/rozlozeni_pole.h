// The conversions of one field, and those of a whole layout unrolled over its table: compiled with
// the table, a layout's conversions know every field's kind, width and place, and the loop over the
// table and its choices vanish. The rare and the failing paths are out of line, in rozlozeni.cpp.
#pragma once

#include "billing/codec/rozlozeni.h"

#include <QtCore/QString>

#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace hx::billing::kdav::detail {

#define HX_KDAV_INLINE inline __attribute__((always_inline))

// The text field of a text record: its length byte followed by its characters. Two words, so that
// it travels in registers: a wider one was put together on the stack and read back in one load,
// which the processor cannot forward from the two stores, at every field.
struct Cil {
  char *pocatek;
  int sirka;
  quint8 *delka() const { return reinterpret_cast<quint8 *>(pocatek); }
  char *znaky() const { return pocatek + 1; }
};

HX_KDAV_INLINE Cil cilPole(void *txt, const Pole &p) {
  char *b = static_cast<char *>(txt) + p.posun;
  return Cil{b, p.sirka};
}

HX_KDAV_INLINE QByteArrayView zdrojPole(const void *txt, const Pole &p) {
  const char *b = static_cast<const char *>(txt) + p.posun;
  return QByteArrayView(b + 1, qsizetype(uchar(b[0])));
}

// What refuses a record, each with its message (rozlozeni.cpp).
enum class Duvod : quint8 {
  NelzeZapsatCislo,
  DatumNevyplneno,
  DatumMimoRozsah,
  NeniCele,
  CisloMimoRozsah,
  NeniCastka,
  NeniCislo,
  NeniDatum,
  NeniCas,
  NeniPriznak,
};
[[noreturn]] void odmitni(const Rozlozeni &r, const Pole &p, int pozice, Duvod duvod, QByteArrayView hodnota = {});
[[noreturn]] void nevejdeSe(const Rozlozeni &r, const Pole &p, int pozice, const QString &hodnota);
[[noreturn]] void nevejdeSe(const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView hodnota);
[[noreturn]] void ridiciZnak(const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView t, qsizetype i);
[[noreturn]] void kratkyRadek(const Rozlozeni &r, const Pole &p, int pozice, qsizetype delka);
[[noreturn]] void dlouhyRadek(const Rozlozeni &r, qsizetype delka);

// The paths of texts outside ASCII and of the rarer field kinds.
bool ulozTextPresKodovani(const Cil &c, const QString &text, bool vpravo, bool zkratit);
void zapisDesetinne(const Rozlozeni &r, const Pole &p, int pozice, const Cil &c, const void *h, int desetin);
void zapisCas(const Cil &c, const void *h);
void zapisTypAdresy(const Rozlozeni &r, const Pole &p, int pozice, const Cil &c, const QString &t);
void zapisKod(const Rozlozeni &r, const Pole &p, int pozice, const Cil &c, const QString &t);
void ctiDesetinne(const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView t, void *h);
void ctiCas(const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView t, void *h);

// The code page for reading: each byte's character, which also makes every one-character text a
// string that needs no allocation (most lines carry a record letter and a one-character type), and
// per byte 1 where no field takes it, 2 where no code takes it.
struct Tabulky {
  std::array<char16_t, 256> znaky{};
  std::array<quint8, 256> zakazane{};
};
const Tabulky &tabulky();
/// The characters of a text in the thread's store of short texts; null when it is long or the store
/// full, and novyText makes it.
const char16_t *textZeZasoby(QByteArrayView t, quint32 otisk, const char16_t *znaky);
QString novyText(QByteArrayView t, const char16_t *znaky);

// A text over characters that stay (the code page's, the thread's store), built in place: through a
// call it would come back in memory and be read back in a wider load than it was written with.
HX_KDAV_INLINE QString surovyText(const char16_t *z, qsizetype n) {
  return QString(QStringPrivate(nullptr, const_cast<char16_t *>(z), n));
}

// A few bytes copied: fixed-size moves cost less than a call for the widths of the interface.
HX_KDAV_INLINE void kopiruj(char *na, const char *z, qsizetype n) {
  if (n > 16) {
    std::memcpy(na, z, size_t(n));
  } else if (n >= 8) {
    std::memcpy(na, z, 8);
    std::memcpy(na + n - 8, z + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(na, z, 4);
    std::memcpy(na + n - 4, z + n - 4, 4);
  } else {
    for (qsizetype i = 0; i < n; ++i)
      na[i] = z[i];
  }
}

HX_KDAV_INLINE void mezery(char *na, qsizetype n) {
  for (qsizetype i = 0; i < n; ++i)
    na[i] = ' ';
}

// Puts the bytes into the field, aligned; false when they do not fit.
HX_KDAV_INLINE bool uloz(Cil c, QByteArrayView hodnota, bool vpravo) {
  if (hodnota.size() > c.sirka)
    return false;
  const int n = int(hodnota.size());
  const int od = vpravo ? c.sirka - n : 0;
  if (vpravo)
    mezery(c.znaky(), od);
  kopiruj(c.znaky() + od, hodnota.data(), n);
  mezery(c.znaky() + od + n, c.sirka - od - n);
  *c.delka() = quint8(c.sirka);
  return true;
}

// Codes and numbers are plain ASCII that fits: they go straight into the field, without the detour
// through the code page. False when the text needs that detour.
HX_KDAV_INLINE bool ulozAscii(Cil c, QStringView text, bool vpravo) {
  const char16_t *z = text.utf16();
  qsizetype n = text.size();
  if (vpravo) {
    while (n > 0 && z[n - 1] == u' ')
      --n;
  }
  if (n > c.sirka)
    return false;
  char *na = c.znaky() + (vpravo ? c.sirka - n : 0);
  if (n >= 4 && n <= 8) {
    // Four characters a load, the two loads overlapping: ASCII when no high bit is set.
    quint64 a, b;
    std::memcpy(&a, z, 8);
    std::memcpy(&b, z + n - 4, 8);
    if ((a | b) & 0xFF80FF80FF80FF80ULL)
      return false;
    const auto bajty = [](quint64 w) {
      return quint32((w & 0xFF) | ((w >> 8) & 0xFF00) | ((w >> 16) & 0xFF0000) | ((w >> 24) & 0xFF000000));
    };
    const quint32 x = bajty(a), y = bajty(b);
    std::memcpy(na, &x, 4);
    std::memcpy(na + n - 4, &y, 4);
  } else {
    for (qsizetype i = 0; i < n; ++i) {
      if (z[i] >= 0x80)
        return false;
      na[i] = char(z[i]);
    }
  }
  mezery(vpravo ? c.znaky() : c.znaky() + n, c.sirka - n);
  *c.delka() = quint8(c.sirka);
  return true;
}

// A text into the field, left- or right-aligned; false when it does not fit and may not be shortened.
HX_KDAV_INLINE bool ulozText(Cil c, const QString &text, bool vpravo, bool zkratit) {
  return ulozAscii(c, text, vpravo) || ulozTextPresKodovani(c, text, vpravo, zkratit);
}

// Digits of a whole number, zero-filled to at least minCislic, a minus sign before a negative one;
// written from the end of the buffer, where a right-aligned field takes them.
HX_KDAV_INLINE QByteArrayView cislo(qint64 v, int minCislic, char (&buf)[32]) {
  quint64 mag = v < 0 ? quint64(0) - quint64(v) : quint64(v);
  int od = 32;
  do {
    buf[--od] = char('0' + mag % 10);
    mag /= 10;
  } while (mag != 0);
  while (32 - od < minCislic)
    buf[--od] = '0';
  if (v < 0)
    buf[--od] = '-';
  return QByteArrayView(buf + od, 32 - od);
}

// A whole number straight into its right-aligned field, as cislo() writes it; false when it does not
// fit. Digits put into a buffer first would be read back in wider loads than they were stored with,
// which the processor cannot forward.
HX_KDAV_INLINE bool ulozCislo(Cil c, qint64 v, int minCislic) {
  const bool zaporne = v < 0;
  quint64 mag = zaporne ? quint64(0) - quint64(v) : quint64(v);
  char *konec = c.znaky() + c.sirka;
  int n = 0;
  do {
    if (n == c.sirka)
      return false;
    konec[-++n] = char('0' + mag % 10);
    mag /= 10;
  } while (mag != 0);
  while (n < minCislic) {
    if (n == c.sirka)
      return false;
    konec[-++n] = '0';
  }
  if (zaporne) {
    if (n == c.sirka)
      return false;
    konec[-++n] = '-';
  }
  mezery(c.znaky(), c.sirka - n);
  *c.delka() = quint8(c.sirka);
  return true;
}

HX_KDAV_INLINE qint64 celeHodnota(TypHodnoty typ, const void *h) {
  switch (typ) {
  case TypHodnoty::Int8: return *static_cast<const qint8 *>(h);
  case TypHodnoty::Int16: return *static_cast<const qint16 *>(h);
  case TypHodnoty::Int32: return *static_cast<const qint32 *>(h);
  case TypHodnoty::Int64: return *static_cast<const qint64 *>(h);
  default: return 0;
  }
}

HX_KDAV_INLINE bool vejdeSe(TypHodnoty typ, qint64 v) {
  switch (typ) {
  case TypHodnoty::Int8: return v >= std::numeric_limits<qint8>::min() && v <= std::numeric_limits<qint8>::max();
  case TypHodnoty::Int16: return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
  case TypHodnoty::Int32: return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
  default: return true;
  }
}

HX_KDAV_INLINE void ulozCele(TypHodnoty typ, void *h, qint64 v) {
  switch (typ) {
  case TypHodnoty::Int8: *static_cast<qint8 *>(h) = qint8(v); break;
  case TypHodnoty::Int16: *static_cast<qint16 *>(h) = qint16(v); break;
  case TypHodnoty::Int32: *static_cast<qint32 *>(h) = qint32(v); break;
  case TypHodnoty::Int64: *static_cast<qint64 *>(h) = v; break;
  default: break;
  }
}

HX_KDAV_INLINE void dvojcisli(char *out, int v) {
  out[0] = char('0' + v / 10);
  out[1] = char('0' + v % 10);
}

// Calendar days counted from 1 March of the year 0, so that the leap day ends each cycle; the
// day numbers of the data layer count from 30 December 1899.
constexpr qint64 kDen0 = 693899; // 30 December 1899 in that count

constexpr qint64 denZData(int rok, int mesic, int den) {
  const int r = mesic <= 2 ? rok - 1 : rok;
  const qint64 era = r / 400;
  const int rokEry = int(r - era * 400);
  const int denRoku = (153 * (mesic > 2 ? mesic - 3 : mesic + 9) + 2) / 5 + den - 1;
  const int denEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + denRoku;
  return era * 146097 + denEry - kDen0;
}
static_assert(denZData(1899, 12, 30) == 0 && denZData(1900, 1, 1) == 2 && denZData(2024, 2, 29) == 45351);

struct Den {
  int rok, mesic, den;
};

constexpr Den dataZDne(qint64 cislo) {
  const qint64 z = cislo + kDen0;
  const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
  const int denEry = int(z - era * 146097);
  const int rokEry = (denEry - denEry / 1460 + denEry / 36524 - denEry / 146096) / 365;
  const int denRoku = denEry - (365 * rokEry + rokEry / 4 - rokEry / 100);
  const int mp = (5 * denRoku + 2) / 153;
  const int den = denRoku - (153 * mp + 2) / 5 + 1;
  const int mesic = mp < 10 ? mp + 3 : mp - 9;
  return Den{int(rokEry + era * 400) + (mesic <= 2 ? 1 : 0), mesic, den};
}
static_assert(dataZDne(45351).rok == 2024 && dataZDne(45351).mesic == 2 && dataZDne(45351).den == 29);
static_assert(dataZDne(-1).rok == 1899 && dataZDne(-1).den == 29);

// The lines of a file share few days (a month of care): each thread keeps the texts of the days it
// wrote, so that a day met again is copied instead of worked out from the calendar again.
struct TextDne {
  qint64 cislo = std::numeric_limits<qint64>::min();
  char znaky[8] = {};
};
inline thread_local std::array<TextDne, 512> t_textyDnu;

// The day as DDMMYYYY; false for a year outside 100..9999, which no field can hold.
HX_KDAV_INLINE bool textDne(qint64 cislo, char *na) {
  TextDne &t = t_textyDnu[size_t(cislo) % t_textyDnu.size()];
  if (t.cislo != cislo) {
    const Den den = dataZDne(cislo);
    if (den.rok < 100 || den.rok > 9999)
      return false;
    dvojcisli(t.znaky, den.den);
    dvojcisli(t.znaky + 2, den.mesic);
    dvojcisli(t.znaky + 4, den.rok / 100);
    dvojcisli(t.znaky + 6, den.rok % 100);
    t.cislo = cislo;
  }
  std::memcpy(na, t.znaky, 8);
  return true;
}

constexpr int dnuVMesici(int rok, int mesic) {
  constexpr int dnu[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool prestupny = rok % 4 == 0 && (rok % 100 != 0 || rok % 400 == 0);
  return mesic == 2 && prestupny ? 29 : dnu[mesic - 1];
}

// The whole day of a value: the day the data layer's own conversion to a date gives.
HX_KDAV_INLINE qint64 denHodnoty(TDateTime d) {
  // Dates without a time of day, as the documents hold them, are whole numbers already.
  const double dny = d.days();
  if (dny >= -1e9 && dny <= 1e9 && double(qint64(dny)) == dny)
    return qint64(dny);
  const qint64 ms = d.toMsecs();
  qint64 den = ms / TDateTime::MsecsPerDay;
  if (ms % TDateTime::MsecsPerDay < 0)
    --den;
  return den;
}

HX_KDAV_INLINE bool jePrazdne(QByteArrayView t) {
  for (const char z : t) {
    if (z != ' ')
      return false;
  }
  return true;
}

HX_KDAV_INLINE QByteArrayView orizni(QByteArrayView t) {
  qsizetype a = 0;
  qsizetype b = t.size();
  while (a < b && uchar(t[a]) <= ' ')
    ++a;
  while (b > a && uchar(t[b - 1]) <= ' ')
    --b;
  return t.sliced(a, b - a);
}

// A whole number as the interface writes it: leading blanks, an optional sign, digits.
HX_KDAV_INLINE std::optional<qint64> ctiCele(QByteArrayView t) {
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

// "ddmmyyyy": eight digits and one check that the day exists; the day numbers of the data layer
// reach from the year 100 to 9999.
// False, with the value left alone, where the text is no date. (An optional came back on the stack,
// its flag written as one byte and read back with the value in one load that no store forwards.)
HX_KDAV_INLINE bool ctiDatum(QByteArrayView t, TDateTime &hodnota) {
  if (t.size() != 8)
    return false;
  int c[8];
  for (int i = 0; i < 8; ++i) {
    if (t[i] < '0' || t[i] > '9')
      return false;
    c[i] = t[i] - '0';
  }
  const int den = c[0] * 10 + c[1];
  const int mesic = c[2] * 10 + c[3];
  const int rok = c[4] * 1000 + c[5] * 100 + c[6] * 10 + c[7];
  if (rok < 100 || mesic < 1 || mesic > 12 || den < 1 || den > dnuVMesici(rok, mesic))
    return false;
  hodnota = TDateTime(double(denZData(rok, mesic, den)));
  return true;
}

// Up to sixteen bytes in two overlapping loads: the words cover every byte. `n` from 4.
HX_KDAV_INLINE void slova(const char *z, qsizetype n, quint64 &a, quint64 &b) {
  if (n >= 8) {
    std::memcpy(&a, z, 8);
    std::memcpy(&b, z + n - 8, 8);
  } else {
    quint32 x, y;
    std::memcpy(&x, z, 4);
    std::memcpy(&y, z + n - 4, 4);
    a = x;
    b = y;
  }
}

// Whether some byte of the loaded words is below a blank or from DEL up: plain ASCII text passes
// in a few operations, anything else goes to the byte-by-byte check (4-byte loads fill only half).
HX_KDAV_INLINE bool mimoAscii(quint64 w, bool polovina) {
  const quint64 jedna = polovina ? 0x01010101ULL : 0x0101010101010101ULL;
  const quint64 vysoka = jedna * 0x80;
  const quint64 pod = (w - jedna * 0x20) & ~w & vysoka;
  const quint64 nad = ((w + jedna) | w) & vysoka;
  return (pod | nad) != 0;
}

HX_KDAV_INLINE quint32 otiskSlov(quint64 a, quint64 b, qsizetype n) {
  const quint64 h = (a * 0x9E3779B97F4A7C15ULL) ^ (b + quint64(n)) * 0xC2B2AE3D27D4EB4FULL;
  return quint32(h >> 32) ^ quint32(h);
}

// The thread store's key of a text: the same bytes always give the same one.
HX_KDAV_INLINE quint32 otiskTextu(QByteArrayView t) {
  if (t.size() >= 4 && t.size() <= 16) {
    quint64 a, b;
    slova(t.data(), t.size(), a, b);
    return otiskSlov(a, b, t.size());
  }
  quint32 otisk = quint32(t.size());
  for (const char z : t)
    otisk = otisk * 31 + uchar(z);
  return otisk;
}

// A text field as read. A NUL is in no field (no column can store it); a code holds no control
// character either (a tab, an escape, a byte the code page leaves undefined), where free text keeps
// what the sender wrote. The check covers the whole field, also what trimming would drop.
HX_KDAV_INLINE QString ctiText(const Tabulky &tab, const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView t,
                               bool orizn) {
  const quint8 maska = p.zapis == Zapis::VlevoZkratit ? 1 : 3;
  bool overit = true;
  if (t.size() >= 4 && t.size() <= 16) {
    quint64 a, b;
    slova(t.data(), t.size(), a, b);
    overit = mimoAscii(a, t.size() < 8) || mimoAscii(b, t.size() < 8);
  }
  if (overit) {
    for (qsizetype i = 0; i < t.size(); ++i) {
      if (tab.zakazane[uchar(t[i])] & maska)
        ridiciZnak(r, p, pozice, t, i);
    }
  }
  if (orizn)
    t = orizni(t);
  if (t.size() <= 1)
    return t.isEmpty() ? QString() : surovyText(&tab.znaky[uchar(t[0])], 1);
  if (const char16_t *z = textZeZasoby(t, otiskTextu(t), tab.znaky.data()))
    return surovyText(z, t.size());
  return novyText(t, tab.znaky.data());
}

// Reading may meet the end of a short line only where the missing characters are blanks that were
// lost: in text and flag fields.
constexpr bool smiChybet(Cteni c) {
  return c == Cteni::JakJe || c == Cteni::Orizni || c == Cteni::Necist || c == Cteni::TypAdresy ||
         c == Cteni::Priznak;
}

// One field of each direction. `od` is the field's offset in the line (from 0), `pozice` its
// position as the messages count it (from 1).

HX_KDAV_INLINE void rozlozPole(const Rozlozeni &r, const Pole &p, qsizetype od, QByteArrayView veta, void *txt) {
  const Cil c = cilPole(txt, p);
  if (veta.size() >= od + p.sirka) {
    *c.delka() = p.sirka;
    kopiruj(c.znaky(), veta.data() + od, p.sirka);
    return;
  }
  const qsizetype k = std::max<qsizetype>(veta.size() - od, 0);
  if (!smiChybet(p.cteni))
    kratkyRadek(r, p, int(od) + 1, veta.size());
  *c.delka() = quint8(k);
  kopiruj(c.znaky(), veta.data() + od, k);
}

HX_KDAV_INLINE void sestavPole(const Pole &p, const void *txt, char *&na) {
  const QByteArrayView v = zdrojPole(txt, p);
  if (v.size() == p.sirka)
    std::memcpy(na, v.data(), p.sirka); // the width is the table's constant: a few moves
  else
    kopiruj(na, v.data(), v.size());
  na += v.size();
}

HX_KDAV_INLINE void prevedPole(const Rozlozeni &r, const Pole &p, int pozice, const void *interni, void *txt) {
  const Cil c = cilPole(txt, p);
  const void *h = p.clenC(interni);
  char buf[32];
  switch (p.zapis) {
  case Zapis::Vlevo:
  case Zapis::VlevoZkratit:
  case Zapis::Vpravo: {
    const QString &t = *static_cast<const QString *>(h);
    if (!ulozText(c, t, p.zapis == Zapis::Vpravo, p.zapis == Zapis::VlevoZkratit))
      nevejdeSe(r, p, pozice, t);
    return;
  }
  case Zapis::VpravoNula: {
    const QString &t = *static_cast<const QString *>(h);
    if (!ulozText(c, t.isEmpty() ? QStringLiteral("0") : t, true, false))
      nevejdeSe(r, p, pozice, t);
    return;
  }
  case Zapis::Cislo:
  case Zapis::Cislo2:
  case Zapis::Cislo4: {
    const int min = p.zapis == Zapis::Cislo2 ? 2 : p.zapis == Zapis::Cislo4 ? 4 : 1;
    const qint64 v = celeHodnota(p.typ, h);
    if (!ulozCislo(c, v, min))
      nevejdeSe(r, p, pozice, cislo(v, min, buf));
    return;
  }
  case Zapis::Desetinne2:
  case Zapis::Desetinne3:
    zapisDesetinne(r, p, pozice, c, h, p.zapis == Zapis::Desetinne2 ? 2 : 3);
    return;
  case Zapis::Datum:
  case Zapis::DatumNepovinne: {
    const qint64 cislo = denHodnoty(*static_cast<const TDateTime *>(h));
    if (cislo == 0) {
      if (p.zapis == Zapis::Datum)
        odmitni(r, p, pozice, Duvod::DatumNevyplneno);
      uloz(c, {}, false);
      return;
    }
    if (!textDne(cislo, c.znaky()))
      odmitni(r, p, pozice, Duvod::DatumMimoRozsah);
    *c.delka() = 8;
    return;
  }
  case Zapis::Cas:
    zapisCas(c, h);
    return;
  case Zapis::Priznak:
    uloz(c, *static_cast<const bool *>(h) ? QByteArrayView("X") : QByteArrayView(" "), false);
    return;
  case Zapis::TypAdresy:
    zapisTypAdresy(r, p, pozice, c, *static_cast<const QString *>(h));
    return;
  case Zapis::Mezery:
    uloz(c, {}, false);
    return;
  case Zapis::Nula:
    uloz(c, "0", false);
    return;
  case Zapis::KodPosledni5:
  case Zapis::KodNulami7:
    zapisKod(r, p, pozice, c, *static_cast<const QString *>(h));
    return;
  }
}

HX_KDAV_INLINE void prevedZpetPole(const Tabulky &tab, const Rozlozeni &r, const Pole &p, int pozice, const void *txt,
                                   void *interni) {
  const QByteArrayView t = zdrojPole(txt, p);
  void *h = p.clen(interni);
  switch (p.cteni) {
  case Cteni::JakJe:
  case Cteni::Orizni:
    *static_cast<QString *>(h) = ctiText(tab, r, p, pozice, t, p.cteni == Cteni::Orizni);
    return;
  case Cteni::Cislo: {
    const auto v = ctiCele(t);
    if (!v)
      odmitni(r, p, pozice, Duvod::NeniCele, t);
    if (!vejdeSe(p.typ, *v))
      odmitni(r, p, pozice, Duvod::CisloMimoRozsah, t);
    ulozCele(p.typ, h, *v);
    return;
  }
  case Cteni::Desetinne:
    if (!jePrazdne(t))
      ctiDesetinne(r, p, pozice, t, h);
    return;
  case Cteni::Datum: {
    if (jePrazdne(t))
      return;
    if (!ctiDatum(t, *static_cast<TDateTime *>(h)))
      odmitni(r, p, pozice, Duvod::NeniDatum, t);
    return;
  }
  case Cteni::Cas:
    if (!jePrazdne(t))
      ctiCas(r, p, pozice, t, h);
    return;
  case Cteni::Priznak:
    if (t == QByteArrayView("X"))
      *static_cast<bool *>(h) = true;
    else if (!jePrazdne(t))
      odmitni(r, p, pozice, Duvod::NeniPriznak, t);
    return;
  case Cteni::TypAdresy:
    if (t != QByteArrayView("0"))
      *static_cast<QString *>(h) = ctiText(tab, r, p, pozice, t, false);
    return;
  case Cteni::Necist:
    return;
  }
}

// A layout unrolled over its table: the fields' offsets are constants, and each field's conversion is
// the one its kind needs.

template <const auto &Tabulka> constexpr std::array<int, std::size(Tabulka) + 1> odsazeni() {
  std::array<int, std::size(Tabulka) + 1> od{};
  for (std::size_t i = 0; i < std::size(Tabulka); ++i)
    od[i + 1] = od[i] + Tabulka[i].sirka;
  return od;
}

// The field K of a table as a constant, with its offset in the line.
#define HX_KDAV_POLE_K                                                                                  \
  constexpr const Pole &p = Tabulka[K];                                                                  \
  constexpr int od = odsazeni<Tabulka>()[K];

template <const auto &Tabulka, std::size_t K>
HX_KDAV_INLINE void rozlozK(const Rozlozeni &r, QByteArrayView veta, void *txt) {
  HX_KDAV_POLE_K
  rozlozPole(r, p, od, veta, txt);
}

template <const auto &Tabulka, std::size_t K> HX_KDAV_INLINE qsizetype delkaK(const void *txt) {
  HX_KDAV_POLE_K
  Q_UNUSED(od);
  return zdrojPole(txt, p).size();
}

template <const auto &Tabulka, std::size_t K> HX_KDAV_INLINE void sestavK(const void *txt, char *&na) {
  HX_KDAV_POLE_K
  Q_UNUSED(od);
  sestavPole(p, txt, na);
}

template <const auto &Tabulka, std::size_t K>
HX_KDAV_INLINE void prevedK(const Rozlozeni &r, const void *interni, void *txt) {
  HX_KDAV_POLE_K
  prevedPole(r, p, od + 1, interni, txt);
}

template <const auto &Tabulka, std::size_t K>
HX_KDAV_INLINE void prevedZpetK(const Tabulky &tab, const Rozlozeni &r, const void *txt, void *interni) {
  HX_KDAV_POLE_K
  prevedZpetPole(tab, r, p, od + 1, txt, interni);
}

#undef HX_KDAV_POLE_K

template <const auto &Tabulka> using Indexy = std::make_index_sequence<std::size(Tabulka)>;

template <const auto &Tabulka, std::size_t... K>
void rozlozT(const Rozlozeni &r, QByteArrayView veta, void *txt, std::index_sequence<K...>) {
  // A line may carry a few characters more than its layout (a later release's fields at its end);
  // one far longer is not a line of this kind.
  if (veta.size() > 2 * qsizetype(odsazeni<Tabulka>().back()))
    dlouhyRadek(r, veta.size());
  (rozlozK<Tabulka, K>(r, veta, txt), ...);
}
template <const auto &Tabulka> void rozlozT(const Rozlozeni &r, QByteArrayView veta, void *txt) {
  rozlozT<Tabulka>(r, veta, txt, Indexy<Tabulka>{});
}

template <const auto &Tabulka, std::size_t... K> QByteArray sestavT(const void *txt, std::index_sequence<K...>) {
  const qsizetype delka = (delkaK<Tabulka, K>(txt) + ...);
  QByteArray veta(delka, Qt::Uninitialized);
  char *na = veta.data();
  (sestavK<Tabulka, K>(txt, na), ...);
  return veta;
}
template <const auto &Tabulka> QByteArray sestavT(const void *txt) { return sestavT<Tabulka>(txt, Indexy<Tabulka>{}); }

template <const auto &Tabulka, std::size_t... K>
void prevedT(const Rozlozeni &r, const void *interni, void *txt, std::index_sequence<K...>) {
  (prevedK<Tabulka, K>(r, interni, txt), ...);
}
template <const auto &Tabulka> void prevedT(const Rozlozeni &r, const void *interni, void *txt) {
  prevedT<Tabulka>(r, interni, txt, Indexy<Tabulka>{});
}

template <const auto &Tabulka, std::size_t... K>
void prevedZpetT(const Rozlozeni &r, const void *txt, void *interni, std::index_sequence<K...>) {
  const Tabulky &tab = tabulky();
  (prevedZpetK<Tabulka, K>(tab, r, txt, interni), ...);
}
template <const auto &Tabulka> void prevedZpetT(const Rozlozeni &r, const void *txt, void *interni) {
  prevedZpetT<Tabulka>(r, txt, interni, Indexy<Tabulka>{});
}

} // namespace hx::billing::kdav::detail
