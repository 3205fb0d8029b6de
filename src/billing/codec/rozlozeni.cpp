// The layout engine: every conversion of every record kind runs through these four loops.
#include "billing/codec/rozlozeni.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QDate>
#include <QtCore/QMutex>
#include <QtCore/QTime>

#include <array>
#include <charconv>
#include <limits>
#include <memory>
#include <vector>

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

[[noreturn]] void nevejdeSe(const Rozlozeni &r, const Pole &p, int pozice, const QString &hodnota) {
  chyba(r, p, pozice, QStringLiteral("hodnota %1 se nevejde do pole o šířce %2").arg(uvozovky(hodnota)).arg(p.sirka));
}

// A few bytes copied: fixed-size moves cost less than a call for the widths of the interface.
inline void kopiruj(char *na, const char *z, qsizetype n) {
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

// Blanks into a few places: a loop costs less than a call for the widths of the interface.
void mezery(char *na, qsizetype n) {
  for (qsizetype i = 0; i < n; ++i)
    na[i] = ' ';
}

void doplnMezery(Cil c, int od) {
  mezery(c.znaky + od, c.sirka - od);
  *c.delka = quint8(c.sirka);
}

// Puts the bytes into the field, aligned; false when they do not fit.
inline bool uloz(Cil c, QByteArrayView hodnota, bool vpravo) {
  if (hodnota.size() > c.sirka)
    return false;
  const int n = int(hodnota.size());
  const int od = vpravo ? c.sirka - n : 0;
  if (vpravo)
    mezery(c.znaky, od);
  kopiruj(c.znaky + od, hodnota.data(), n);
  doplnMezery(c, od + n);
  return true;
}

// Codes and numbers are plain ASCII that fits: they go straight into the field, without the detour
// through the code page. False when the text needs that detour.
inline bool ulozAscii(Cil c, QStringView text, bool vpravo) {
  const char16_t *z = text.utf16();
  qsizetype n = text.size();
  if (vpravo) {
    while (n > 0 && z[n - 1] == u' ')
      --n;
  }
  if (n > c.sirka)
    return false;
  char *na = c.znaky + (vpravo ? c.sirka - n : 0);
  for (qsizetype i = 0; i < n; ++i) {
    if (z[i] >= 0x80)
      return false;
    na[i] = char(z[i]);
  }
  mezery(vpravo ? c.znaky : c.znaky + n, c.sirka - n);
  *c.delka = quint8(c.sirka);
  return true;
}

// Encodes a text into the field, left- or right-aligned. Blanks at the end of the text that do not
// fit carry nothing and are dropped; anything else that does not fit refuses the value unless the
// field is free text that may be shortened.
Q_NEVER_INLINE bool ulozTextPresKodovani(Cil c, const QString &text, bool vpravo, bool zkratit) {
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

inline bool ulozText(Cil c, const QString &text, bool vpravo, bool zkratit) {
  return ulozAscii(c, text, vpravo) || ulozTextPresKodovani(c, text, vpravo, zkratit);
}

// Digits of a whole number, zero-filled to at least minCislic, a minus sign before a negative one;
// written from the end of the buffer, where a right-aligned field takes them.
QByteArrayView cislo(qint64 v, int minCislic, char (&buf)[32]) {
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

constexpr int dnuVMesici(int rok, int mesic) {
  constexpr int dnu[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool prestupny = rok % 4 == 0 && (rok % 100 != 0 || rok % 400 == 0);
  return mesic == 2 && prestupny ? 29 : dnu[mesic - 1];
}

// The whole day of a value: the day the data layer's own conversion to a date gives.
qint64 denHodnoty(TDateTime d) {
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

// "ddmmyyyy": eight digits and one check that the day exists; the day numbers of the data layer
// reach from the year 100 to 9999.
std::optional<TDateTime> ctiDatum(QByteArrayView t) {
  if (t.size() != 8)
    return std::nullopt;
  int c[8];
  for (int i = 0; i < 8; ++i) {
    if (t[i] < '0' || t[i] > '9')
      return std::nullopt;
    c[i] = t[i] - '0';
  }
  const int den = c[0] * 10 + c[1];
  const int mesic = c[2] * 10 + c[3];
  const int rok = c[4] * 1000 + c[5] * 100 + c[6] * 10 + c[7];
  if (rok < 100 || mesic < 1 || mesic > 12 || den < 1 || den > dnuVMesici(rok, mesic))
    return std::nullopt;
  return TDateTime(double(denZData(rok, mesic, den)));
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

// The code page for reading: each byte's character, which also makes every one-character text a
// string that needs no allocation (most lines carry a record letter and a one-character type), and
// per byte 1 where no field takes it, 2 where no code takes it.
struct Tabulky {
  std::array<char16_t, 256> znaky{};
  std::array<quint8, 256> zakazane{};
};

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

QString textZeZasoby(QByteArrayView t, quint32 otisk, const char16_t *znaky) {
  if (t.size() <= ZasobaTextu::kNejdelsi) {
    ZasobaTextu &z = zasobaVlakna();
    for (quint32 i = otisk, pokus = 0; pokus < 8; ++i, ++pokus) {
      ZasobaTextu::Misto &m = z.mista[i & (ZasobaTextu::kMist - 1)];
      if (m.delka == t.size() && m.otisk == otisk && stejne(z.bajty + m.od, t.data(), t.size()))
        return QString::fromRawData(reinterpret_cast<const QChar *>(z.znaky + m.od), t.size());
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
      return QString::fromRawData(reinterpret_cast<const QChar *>(z.znaky + m.od), t.size());
    }
  }
  QString s(t.size(), Qt::Uninitialized);
  char16_t *na = reinterpret_cast<char16_t *>(s.data());
  for (qsizetype i = 0; i < t.size(); ++i)
    na[i] = znaky[uchar(t[i])];
  return s;
}

[[noreturn]] Q_NEVER_INLINE void ridiciZnak(const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView t, qsizetype i) {
  chyba(r, p, pozice,
        QStringLiteral("%1 obsahuje na %2. místě řídicí znak %3").arg(uvozovky(t)).arg(i + 1).arg(kodZnaku(uchar(t[i]))));
}

// A text field as read. A NUL is in no field (no column can store it); a code holds no control
// character either (a tab, an escape, a byte the code page leaves undefined), where free text keeps
// what the sender wrote. The check covers the whole field, also what trimming would drop.
QString ctiText(const Tabulky &tab, const Rozlozeni &r, const Pole &p, int pozice, QByteArrayView t, bool orizn) {
  const quint8 maska = p.zapis == Zapis::VlevoZkratit ? 1 : 3;
  quint32 otisk = quint32(t.size());
  for (qsizetype i = 0; i < t.size(); ++i) {
    const uchar b = uchar(t[i]);
    if (tab.zakazane[b] & maska)
      ridiciZnak(r, p, pozice, t, i);
    otisk = otisk * 31 + b;
  }
  if (orizn) {
    const QByteArrayView cele = t;
    t = orizni(t);
    if (t.size() != cele.size()) {
      otisk = quint32(t.size());
      for (const char b : t)
        otisk = otisk * 31 + uchar(b);
    }
  }
  if (t.size() <= 1)
    return t.isEmpty() ? QString() : QString::fromRawData(reinterpret_cast<const QChar *>(&tab.znaky[uchar(t[0])]), 1);
  return textZeZasoby(t, otisk, tab.znaky.data());
}

} // namespace

void rozloz(const Rozlozeni &r, QByteArrayView veta, void *txt) {
  // A line may carry a few characters more than its layout (a later release's fields at its end);
  // one far longer is not a line of this kind.
  if (veta.size() > 2 * qsizetype(r.delka)) {
    const Pole &posledni = r.pole.back();
    chyba(r, posledni, r.delka - posledni.sirka + 1,
          QStringLiteral("řádek má %1 znaků, věta %2").arg(veta.size()).arg(r.delka));
  }
  qsizetype pozice = 0;
  for (const Pole &p : r.pole) {
    const qsizetype k = std::clamp<qsizetype>(veta.size() - pozice, 0, p.sirka);
    if (k < p.sirka && !smiChybet(p.cteni)) {
      chyba(r, p, int(pozice) + 1,
            QStringLiteral("řádek má jen %1 znaků a končí před koncem pole").arg(veta.size()));
    }
    const Cil c = cilPole(txt, p);
    *c.delka = quint8(k);
    kopiruj(c.znaky, veta.data() + pozice, k);
    pozice += p.sirka;
  }
}

QByteArray sestav(const Rozlozeni &r, const void *txt) {
  qsizetype delka = 0;
  for (const Pole &p : r.pole)
    delka += zdrojPole(txt, p).size();
  QByteArray veta(delka, Qt::Uninitialized);
  char *na = veta.data();
  for (const Pole &p : r.pole) {
    const QByteArrayView v = zdrojPole(txt, p);
    kopiruj(na, v.data(), v.size());
    na += v.size();
  }
  return veta;
}

void preved(const Rozlozeni &r, const void *interni, void *txt) {
  int pozice = 1;
  for (const Pole &p : r.pole) {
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
      break;
    }
    case Zapis::VpravoNula: {
      const QString &t = *static_cast<const QString *>(h);
      if (!ulozText(c, t.isEmpty() ? QStringLiteral("0") : t, true, false))
        nevejdeSe(r, p, pozice, t);
      break;
    }
    case Zapis::Cislo:
    case Zapis::Cislo2:
    case Zapis::Cislo4: {
      const int min = p.zapis == Zapis::Cislo2 ? 2 : p.zapis == Zapis::Cislo4 ? 4 : 1;
      const QByteArrayView v = cislo(celeHodnota(p.typ, h), min, buf);
      if (!uloz(c, v, true))
        nevejdeSe(r, p, pozice, QString::fromLatin1(v));
      break;
    }
    case Zapis::Desetinne2:
    case Zapis::Desetinne3: {
      const int desetin = p.zapis == Zapis::Desetinne2 ? 2 : 3;
      const QChar oddelovac = FormatCisel.desetinnyOddelovac;
      if (p.typ == TypHodnoty::Castka && oddelovac.unicode() < 0x80) {
        const QByteArrayView v = castka(*static_cast<const Currency *>(h), desetin, char(oddelovac.unicode()), buf);
        if (!uloz(c, v, true))
          nevejdeSe(r, p, pozice, QString::fromLatin1(v));
        break;
      }
      const QString v = p.typ == TypHodnoty::Castka
                            ? static_cast<const Currency *>(h)->toString(desetin, oddelovac)
                            : FormatujCislo(*static_cast<const double *>(h), desetin, FormatCisel);
      if (v.isEmpty())
        chyba(r, p, pozice, QStringLiteral("hodnotu nelze zapsat jako číslo"));
      if (!uloz(c, v.toLatin1(), true))
        nevejdeSe(r, p, pozice, v);
      break;
    }
    case Zapis::Datum:
    case Zapis::DatumNepovinne: {
      const qint64 cislo = denHodnoty(*static_cast<const TDateTime *>(h));
      if (cislo == 0) {
        if (p.zapis == Zapis::Datum)
          chyba(r, p, pozice, QStringLiteral("datum není vyplněno"));
        uloz(c, {}, false);
        break;
      }
      const Den den = dataZDne(cislo);
      if (den.rok < 100 || den.rok > 9999)
        chyba(r, p, pozice, QStringLiteral("datum mimo rozsah kalendáře nelze zapsat"));
      dvojcisli(c.znaky, den.den);
      dvojcisli(c.znaky + 2, den.mesic);
      dvojcisli(c.znaky + 4, den.rok / 100);
      dvojcisli(c.znaky + 6, den.rok % 100);
      *c.delka = 8;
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
      if (!uloz(c, cisla, true))
        nevejdeSe(r, p, pozice, t);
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
      if (!uloz(c, kod, false))
        nevejdeSe(r, p, pozice, t);
      break;
    }
    }
    pozice += p.sirka;
  }
}

void prevedZpet(const Rozlozeni &r, const void *txt, void *interni) {
  const Tabulky &tab = tabulky();
  int pozice = 1;
  for (const Pole &p : r.pole) {
    const QByteArrayView t = zdrojPole(txt, p);
    void *h = p.clen(interni);
    switch (p.cteni) {
    case Cteni::JakJe:
    case Cteni::Orizni:
      *static_cast<QString *>(h) = ctiText(tab, r, p, pozice, t, p.cteni == Cteni::Orizni);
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
        *static_cast<QString *>(h) = ctiText(tab, r, p, pozice, t, false);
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
