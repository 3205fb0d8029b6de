// The values of a statement as the text libpq sends.
#include "core/data/parametry_prikazu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/prevod_bunek.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <QtCore/QTimeZone>
#include <QtCore/QUuid>

#include <cmath>
#include <cstdlib>

namespace hx::data {

namespace {

// The session's time zone, invalid when the server reported none. The name is asked of libpq at
// each call, so a zone changed in the session is noticed, while the zone object is built again
// only when the name differs from the last one seen on this thread.
QTimeZone zonaRelace(PGconn *c) {
  thread_local QByteArray t_nazev;
  thread_local QTimeZone t_zona;
  const char *nazev = PQparameterStatus(c, "TimeZone");
  if (!nazev)
    return QTimeZone();
  if (t_nazev != nazev) {
    t_nazev = nazev;
    t_zona = QTimeZone(t_nazev);
  }
  return t_zona;
}

} // namespace

// `hodnoty` points into the arrays of `texty`, so these must stay unchanged until the statement is
// sent. On false the arrays are only partly filled and must not be sent.
bool Parametry::nastav(const QVariantList &v, PGconn *c) {
  const std::size_t n = std::size_t(v.size());
  texty.resize(n);
  hodnoty.assign(n, nullptr);
  typy.assign(n, 0);
  delky.assign(n, 0);
  formaty.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    // Sent in binary format with an explicit length, so zero bytes inside the value are kept; text
    // values end at their first zero byte.
    if (v.at(qsizetype(i)).metaType() == QMetaType::fromType<BajtyHodnoty>()) {
      texty[i] = static_cast<const BajtyHodnoty *>(v.at(qsizetype(i)).constData())->bajty;
      hodnoty[i] = texty[i].constData();
      delky[i] = int(texty[i].size());
      formaty[i] = 1;
      binarni = true;
      continue;
    }
    bool null = false;
    if (!prevedHodnotu(v.at(qsizetype(i)), c, texty[i], null, typy[i]))
      return false;
    // Type 0 leaves the type to the server.
    maTypy = maTypy || typy[i] != 0;
    // The pointer stays null only for NULL. An empty text still has a valid pointer and goes as an
    // empty value.
    if (!null)
      hodnoty[i] = texty[i].constData();
  }
  return true;
}

bool Parametry::prevedHodnotu(const QVariant &v, PGconn *c, QByteArray &text, bool &null, Oid &typ) {
  if (v.isNull()) {
    null = true;
    return true;
  }
  switch (v.typeId()) {
  case QMetaType::QString: text = v.toString().toUtf8(); return true;
  case QMetaType::QChar: text = QString(v.toChar()).toUtf8(); return true;
  case QMetaType::Bool: text = v.toBool() ? "true" : "false"; return true;
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::Char:
  case QMetaType::SChar:
  case QMetaType::UChar:
  case QMetaType::Long:
  case QMetaType::ULong:
  case QMetaType::LongLong: text = QByteArray::number(v.toLongLong()); return true;
  // Kept apart from the signed types, as values above 9223372036854775807 do not fit toLongLong().
  case QMetaType::ULongLong: text = QByteArray::number(v.toULongLong()); return true;
  case QMetaType::Double:
  case QMetaType::Float: {
    const double d = v.toDouble();
    if (std::isnan(d))
      text = "NaN";
    else if (std::isinf(d))
      text = d > 0 ? "Infinity" : "-Infinity";
    else
      text = v.toString().toLatin1();
    return true;
  }
  case QMetaType::QDate: {
    const QDate d = v.toDate();
    // An invalid date goes as NULL; its empty text is then not pointed to.
    null = !d.isValid();
    text = d.toString(Qt::ISODate).toLatin1();
    return true;
  }
  case QMetaType::QTime: {
    const QTime t = v.toTime();
    null = !t.isValid();
    text = t.toString(QStringLiteral("hh:mm:ss.zzz")).toLatin1();
    return true;
  }
  case QMetaType::QDateTime: {
    const QDateTime dt = v.toDateTime();
    null = !dt.isValid();
    if (null)
      return true;
    // The driver writes the moment in UTC with its zone, and the server turns it into the session's
    // time zone; written in that zone with its offset, the moment reads alike as a timestamp with or
    // without a zone.
    const QTimeZone zona = zonaRelace(c);
    if (zona.isValid()) {
      const QDateTime z = dt.toTimeZone(zona);
      // The sign is written separately because QTime wraps at midnight: -12600 s added to 00:00
      // would give 20:30, not 03:30. With a zone two hours ahead, 12:00 UTC becomes
      // "14:00:00.000+02:00:00".
      const int posun = z.offsetFromUtc();
      text = z.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toLatin1() + (posun < 0 ? '-' : '+') +
             QTime(0, 0).addSecs(std::abs(posun)).toString(QStringLiteral("hh:mm:ss")).toLatin1();
    } else {
      // Without a known zone the type must be named: were it inferred as a timestamp without zone,
      // the server would ignore the "Z" and take the UTC clock time as it is. As timestamptz it is
      // converted to the session's zone first.
      text = dt.toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")).toLatin1() + 'Z';
      typ = kTimestamptz;
    }
    return true;
  }
  // The server's hex form of bytea: the bytes 10 and 255 become "\x0aff".
  case QMetaType::QByteArray: text = "\\x" + v.toByteArray().toHex(); return true;
  case QMetaType::QUuid: text = v.toUuid().toString().toLatin1(); return true;
  // A type not listed makes nastav() fail as a whole.
  default: return false;
  }
}

} // namespace hx::data
