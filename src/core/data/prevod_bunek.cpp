// A result's cells from the server's text into values and straight into record members, as the QPSQL driver
// would read them; a member takes its cell without a variant where the text allows.
#include "core/data/prevod_bunek.h"

#include "core/data/prikazy.h"

#include <QtCore/QDateTime>
#include <QtCore/QUuid>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace hx::data {

QMetaType::Type typSloupceId(Oid typ) {
  switch (typ) {
  case kBool: return QMetaType::Bool;
  case kInt8: return QMetaType::LongLong;
  case kInt2:
  case kInt4: return QMetaType::Int;
  case kNumeric:
  case kFloat4:
  case kFloat8: return QMetaType::Double;
  case kDate: return QMetaType::QDate;
  case kTime:
  case kTimetz: return QMetaType::QTime;
  case kTimestamp:
  case kTimestamptz: return QMetaType::QDateTime;
  case kBytea: return QMetaType::QByteArray;
  default: return QMetaType::QString;
  }
}

namespace {

// The value of each hex digit, -1 for any other byte.
constexpr std::array<signed char, 256> kHexCifry = [] {
  std::array<signed char, 256> t{};
  t.fill(-1);
  for (int i = 0; i < 10; ++i)
    t[std::size_t('0' + i)] = static_cast<signed char>(i);
  for (int i = 0; i < 6; ++i) {
    t[std::size_t('a' + i)] = static_cast<signed char>(10 + i);
    t[std::size_t('A' + i)] = static_cast<signed char>(10 + i);
  }
  return t;
}();

/// The bytes of a bytea cell. The server's hex form is decoded here, straight into the array: a page of notes
/// reads the formatted text of each of them, and libpq's copy of every one would be made only to be copied again.
/// Any other form (the older escape form) is libpq's to read.
QByteArray bajtyBunky(const char *s, int delka) {
  if (delka >= 2 && s[0] == '\\' && s[1] == 'x' && delka % 2 == 0) {
    QByteArray b(qsizetype(delka - 2) / 2, Qt::Uninitialized);
    char *d = b.data();
    // A character that is no hex digit is noticed once for all of them: a formatted text is hundreds of digits.
    int chyba = 0;
    for (int i = 2; i < delka; i += 2) {
      const int h = kHexCifry[static_cast<unsigned char>(s[i])], l = kHexCifry[static_cast<unsigned char>(s[i + 1])];
      chyba |= h | l;
      *d++ = char(h * 16 + l);
    }
    if (chyba >= 0)
      return b;
  }
  size_t n = 0;
  unsigned char *b = PQunescapeBytea(reinterpret_cast<const unsigned char *>(s), &n);
  const QByteArray bajty(reinterpret_cast<const char *>(b), qsizetype(n));
  PQfreemem(b);
  return bajty;
}

} // namespace

QVariant hodnotaTextu(const char *s, int delka, Oid typ, QSql::NumericalPrecisionPolicy presnost) {
  switch (typ) {
  case kBool: return QVariant(s[0] == 't');
  case kInt8: {
    const QByteArray t = QByteArray::fromRawData(s, delka);
    return s[0] == '-' ? QVariant(t.toLongLong()) : QVariant(t.toULongLong());
  }
  case kInt2:
  case kInt4: return QVariant(int(std::atoi(s)));
  case kNumeric:
  case kFloat4:
  case kFloat8: {
    if (typ == kNumeric && presnost == QSql::HighPrecision)
      return QString::fromLatin1(s, delka);
    bool ok = false;
    double d = QByteArray::fromRawData(s, delka).toDouble(&ok);
    if (!ok) {
      if (qstricmp(s, "NaN") == 0)
        d = std::numeric_limits<double>::quiet_NaN();
      else if (qstricmp(s, "Infinity") == 0)
        d = std::numeric_limits<double>::infinity();
      else if (qstricmp(s, "-Infinity") == 0)
        d = -std::numeric_limits<double>::infinity();
      else
        return QVariant();
    }
    if (typ == kNumeric && presnost == QSql::LowPrecisionInt64)
      return QVariant(qlonglong(d));
    if (typ == kNumeric && presnost == QSql::LowPrecisionInt32)
      return QVariant(int(d));
    return QVariant(d);
  }
  case kDate: return QVariant(QDate::fromString(QString::fromLatin1(s, delka), Qt::ISODate));
  case kTime:
  case kTimetz: return QVariant(QTime::fromString(QString::fromLatin1(s, delka), Qt::ISODate));
  case kTimestamp:
  case kTimestamptz:
    return QVariant(QDateTime::fromString(QString::fromLatin1(s, delka), Qt::ISODate).toLocalTime());
  case kBytea: return QVariant(bajtyBunky(s, delka));
  default: return QVariant(QString::fromUtf8(s, delka));
  }
}

namespace {

bool cislo(const char *s, int delka, qint64 &n) {
  const auto [konec, chyba] = std::from_chars(s, s + delka, n);
  return chyba == std::errc() && konec == s + delka;
}

// Inline: a time of thousands of rows reads six pairs, and a call per pair costs as much as reading them.
[[gnu::always_inline]] inline bool dvojice(const char *s, int &n) {
  if (s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9')
    return false;
  n = (s[0] - '0') * 10 + (s[1] - '0');
  return true;
}

// The canonical form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" read by its digits: keys of thousands of rows
// would otherwise each take the general parse of every form a uuid may be written in.
bool uuid(const char *s, int delka, QUuid &vysledek) {
  if (delka != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-')
    return false;
  // The first digit of each byte; a wrong digit is noticed once for all of them, as a page of rows has
  // hundreds of keys and a test per digit costs as much as reading it.
  static constexpr unsigned char kPozice[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
  char bajty[16];
  int chyba = 0;
  for (int i = 0; i < 16; ++i) {
    const int h = kHexCifry[static_cast<unsigned char>(s[kPozice[i]])];
    const int l = kHexCifry[static_cast<unsigned char>(s[kPozice[i] + 1])];
    chyba |= h | l;
    bajty[i] = char(h * 16 + l);
  }
  if (chyba < 0)
    return false;
  vysledek = QUuid::fromRfc4122(QByteArrayView(bajty, 16));
  return true;
}

// "yyyy-mm-dd" and "yyyy-mm-dd hh:mm:ss[.ffffff]" as the server writes them in the ISO style, without a
// zone; anything else (a zone, years past 9999, BC, infinity) is left to the driver's conversion.
bool datumCas(const char *s, int delka, TDateTime &vysledek) {
  if (delka < 10 || s[4] != '-' || s[7] != '-')
    return false;
  int stoleti = 0, roky = 0, mesic = 0, den = 0;
  if (!dvojice(s, stoleti) || !dvojice(s + 2, roky) || !dvojice(s + 5, mesic) || !dvojice(s + 8, den))
    return false;
  const qint64 rok = stoleti * 100 + roky;
  // The calendar's own arithmetic, without a date object per cell: the day number of the Gregorian date (the
  // Julian day less that of 30.12.1899), the year 0 and impossible days refused as QDate refuses them.
  static constexpr int kDnuMesice[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool prestupny = (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
  if (rok == 0 || mesic < 1 || mesic > 12 || den < 1 || den > kDnuMesice[mesic - 1] + (mesic == 2 && prestupny))
    return false;
  const qint64 a = (14 - mesic) / 12, r = rok + 4800 - a, me = mesic + 12 * a - 3;
  const qint64 juliansky = den + (153 * me + 2) / 5 + 365 * r + r / 4 - r / 100 + r / 400 - 32045;
  const qint64 dnu = juliansky - 2415019; // the Julian day of 30.12.1899
  if (delka == 10) {
    vysledek = TDateTime::fromMsecs(dnu * TDateTime::MsecsPerDay);
    return true;
  }
  int h = 0, m = 0, sek = 0;
  if (delka < 19 || s[10] != ' ' || s[13] != ':' || s[16] != ':' || !dvojice(s + 11, h) || !dvojice(s + 14, m) ||
      !dvojice(s + 17, sek) || h > 23 || m > 59 || sek > 59)
    return false;
  qint64 mikro = 0;
  if (delka > 19) {
    if (s[19] != '.' || delka > 26 || delka == 20)
      return false;
    for (int i = 20; i < 26; ++i) {
      const char z = i < delka ? s[i] : '0';
      if (z < '0' || z > '9')
        return false;
      mikro = mikro * 10 + (z - '0');
    }
  }
  // Milliseconds rounded as Qt rounds them when it reads the same text.
  const qint64 ms = (qint64(h) * 3600 + m * 60 + sek) * 1000 + (mikro + 500) / 1000;
  vysledek = TDateTime::fromMsecs(dnu * TDateTime::MsecsPerDay + ms);
  return true;
}

} // namespace

namespace {

template <class T> bool celeCislo(qint64 n, void *clen) {
  if (n < qint64(std::numeric_limits<T>::min()) || n > qint64(std::numeric_limits<T>::max()))
    return false;
  *static_cast<T *>(clen) = static_cast<T>(n);
  return true;
}

// A finite number from the server's text as the variant's reading gives it: both round correctly, so the plain
// one gives the same double; NaN, infinities and anything else take the variant's way.
bool konecneCislo(const char *s, int delka, double &d) {
  const auto [konec, chyba] = std::from_chars(s, s + delka, d);
  return chyba == std::errc() && konec == s + delka && std::isfinite(d);
}

} // namespace

namespace {

// The conversions of a cell straight into its member, by the member's type. Each answers whether the cell
// fitted, or nothing where the cell's type asks for the general way through a variant.

std::optional<bool> celeCisloBunky(const char *s, int delka, unsigned int oid, FieldType typ, void *clen) {
  if (oid == kInt2 || oid == kInt4 || oid == kInt8) {
    qint64 n = 0;
    if (!cislo(s, delka, n))
      return false;
    // Straight into the member, with the range check the value would meet on its way through a variant.
    switch (typ) {
    case FieldType::Bool: *static_cast<bool *>(clen) = n != 0; return true;
    case FieldType::Int8: return celeCislo<qint8>(n, clen);
    case FieldType::Int16: return celeCislo<qint16>(n, clen);
    case FieldType::Int32: return celeCislo<qint32>(n, clen);
    case FieldType::Int64: return celeCislo<qint64>(n, clen);
    case FieldType::UInt8: return celeCislo<quint8>(n, clen);
    case FieldType::UInt16: return celeCislo<quint16>(n, clen);
    case FieldType::UInt32: return celeCislo<quint32>(n, clen);
    default: return assignField(typ, clen, QVariant(n));
    }
  }
  if (typ == FieldType::Bool && oid == kBool) {
    *static_cast<bool *>(clen) = s[0] == 't';
    return true;
  }
  return std::nullopt;
}

std::optional<bool> desetinneCisloBunky(const char *s, int delka, unsigned int oid, QSql::NumericalPrecisionPolicy presnost,
                                        void *clen) {
  // A number the server wrote reads as it would from its text in a variant; NaN and infinities take that way.
  if (oid == kFloat4 || oid == kFloat8 ||
      (oid == kNumeric && (presnost == QSql::HighPrecision || presnost == QSql::LowPrecisionDouble))) {
    double d = 0;
    if (konecneCislo(s, delka, d)) {
      *static_cast<double *>(clen) = d;
      return true;
    }
    bool ok = false;
    d = QByteArray::fromRawData(s, delka).toDouble(&ok);
    if (ok) {
      *static_cast<double *>(clen) = d;
      return true;
    }
  }
  return std::nullopt;
}

std::optional<bool> castkaBunky(const char *s, int delka, unsigned int oid, QSql::NumericalPrecisionPolicy presnost,
                                void *clen) {
  // An exact amount from the numeric's text, without a text object of its own.
  if (oid == kNumeric && presnost == QSql::HighPrecision && delka <= 64) {
    char16_t znaky[64];
    for (int i = 0; i < delka; ++i)
      znaky[i] = char16_t(uchar(s[i]));
    const auto c = Currency::parse(QStringView(znaky, delka), QLatin1Char('.'));
    if (!c)
      return false;
    *static_cast<Currency *>(clen) = *c;
    return true;
  }
  // A number the variant holds as a double becomes the amount that double gives.
  if (oid == kFloat4 || oid == kFloat8 || (oid == kNumeric && presnost == QSql::LowPrecisionDouble)) {
    double d = 0;
    if (konecneCislo(s, delka, d)) {
      const auto c = Currency::fromDouble(d);
      if (!c)
        return false;
      *static_cast<Currency *>(clen) = *c;
      return true;
    }
  }
  return std::nullopt;
}

} // namespace

bool prevedBunku(const pg_result *r, int radek, int sloupec, unsigned int oid, QSql::NumericalPrecisionPolicy presnost,
                 FieldType typ, void *clen) {
  // Only a cell without text can be NULL: the question is asked of those alone.
  const int delka = PQgetlength(r, radek, sloupec);
  if (delka == 0 && PQgetisnull(r, radek, sloupec)) {
    emptyField(typ, clen);
    return true;
  }
  const char *s = PQgetvalue(r, radek, sloupec);
  std::optional<bool> prevedeno;
  switch (typ) {
  case FieldType::String:
    // Every type the driver gives as text is its UTF-8 text unchanged.
    if (typSloupceId(oid) == QMetaType::QString) {
      *static_cast<QString *>(clen) = QString::fromUtf8(s, delka);
      return true;
    }
    // Stored text in bytes (the notes' and findings' formatted texts) is its UTF-8, as the driver's value gives it.
    if (oid == kBytea) {
      *static_cast<QString *>(clen) = QString::fromUtf8(bajtyBunky(s, delka));
      return true;
    }
    break;
  case FieldType::Bytes:
    if (oid == kBytea) {
      *static_cast<QByteArray *>(clen) = bajtyBunky(s, delka);
      return true;
    }
    break;
  case FieldType::Bool:
  case FieldType::Int8:
  case FieldType::Int16:
  case FieldType::Int32:
  case FieldType::Int64:
  case FieldType::UInt8:
  case FieldType::UInt16:
  case FieldType::UInt32: prevedeno = celeCisloBunky(s, delka, oid, typ, clen); break;
  case FieldType::DateTime:
    // Read as the wall-clock time it is, also in the hour a change to summer time skips.
    if ((oid == kTimestamp || oid == kDate) && datumCas(s, delka, *static_cast<TDateTime *>(clen)))
      return true;
    break;
  case FieldType::Double: prevedeno = desetinneCisloBunky(s, delka, oid, presnost, clen); break;
  case FieldType::Currency: prevedeno = castkaBunky(s, delka, oid, presnost, clen); break;
  case FieldType::Guid:
    // The server writes a uuid in its one canonical form, so only the nil value reads as empty.
    if (oid == kUuid) {
      if (!uuid(s, delka, *static_cast<QUuid *>(clen)))
        *static_cast<QUuid *>(clen) = QUuid::fromString(QLatin1StringView(s, delka));
      return true;
    }
    break;
  default: break;
  }
  return prevedeno ? *prevedeno : assignField(typ, clen, hodnotaTextu(s, delka, oid, presnost));
}

bool prevezmiText(const pg_result *r, int radek, int sloupec, unsigned int oid, const QString &text, void *clen) {
  const qsizetype delka = PQgetlength(r, radek, sloupec);
  // A NULL empties the member here, as the conversion would, without its asking the cell's length again.
  if (delka == 0) {
    if (!PQgetisnull(r, radek, sloupec))
      return false;
    static_cast<QString *>(clen)->clear();
    return true;
  }
  // Letters past ASCII are compared only once converted.
  if (delka != text.size() || typSloupceId(oid) != QMetaType::QString)
    return false;
  const char *s = PQgetvalue(r, radek, sloupec);
  const QChar *t = text.constData();
  for (qsizetype i = 0; i < delka; ++i)
    if (uchar(s[i]) >= 0x80 || t[i].unicode() != uchar(s[i]))
      return false;
  *static_cast<QString *>(clen) = text;
  return true;
}

bool prevedBunku(const PgVysledek &v, int sloupec, FieldType typ, void *clen) {
  if (!v.jeNaRadku() || sloupec < 0 || sloupec >= v.sloupce().typy.size())
    return assignField(typ, clen, QVariant());
  return prevedBunku(v.pgVysledek(), v.radek(), sloupec, v.sloupce().typy.at(sloupec), v.presnost(), typ, clen);
}

} // namespace hx::data
