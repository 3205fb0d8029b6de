// Conversions between column values and record members.
#include "core/data/record.h"

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <cmath>
#include <limits>

namespace hx::data {

namespace {

// Reads the variant as a qint64 first and narrows it only after the range check, so T must be a
// type whose limits fit in a qint64. The member is written only on success; a refused value leaves
// it as it was.
template <class T> bool assignInt(void *member, const QVariant &v) {
  bool ok = false;
  qint64 n = 0;
  if (v.typeId() == QMetaType::Bool) {
    n = v.toBool() ? 1 : 0;
    ok = true;
  } else if (v.typeId() == QMetaType::Double) {
    // Doubles have a branch of their own because `QVariant::toLongLong` would round them: 2.0 is
    // taken as 2, while 2.5 is refused instead of being stored as 3.
    const double d = v.toDouble();
    ok = std::isfinite(d) && d == std::trunc(d);
    n = ok ? qint64(d) : 0;
  } else {
    n = v.toLongLong(&ok);
    if (!ok) {
      const QString s = v.toString().trimmed();
      n = s.toLongLong(&ok);
    }
  }
  // Compared in 64 bits before the cast, so a value too wide for the member is an error and does
  // not wrap: 200 fails for qint8 but fits quint8, and -1 fails for each unsigned type.
  if (!ok || n < qint64(std::numeric_limits<T>::min()) || n > qint64(std::numeric_limits<T>::max()))
    return false;
  *static_cast<T *>(member) = static_cast<T>(n);
  return true;
}

// Text and byte values are parsed as decimal text; anything else passes through a double, which
// `Currency::fromDouble` may still refuse. The member changes only when one of the two succeeds.
bool assignCurrency(void *member, const QVariant &v) {
  // numeric columns arrive as text with a decimal point; keep them exact.
  if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
    const auto c = Currency::parse(v.toString(), QLatin1Char('.'));
    if (!c)
      return false;
    *static_cast<Currency *>(member) = *c;
    return true;
  }
  bool ok = false;
  const double d = v.toDouble(&ok);
  const auto c = ok ? Currency::fromDouble(d) : std::nullopt;
  if (!c)
    return false;
  *static_cast<Currency *>(member) = *c;
  return true;
}

// The three Qt date and time types write the member before their validity is reported, so after
// false the member must not be relied on. Text that cannot be read leaves it untouched.
bool assignDateTime(void *member, const QVariant &v) {
  TDateTime &t = *static_cast<TDateTime *>(member);
  switch (v.typeId()) {
  case QMetaType::QDateTime:
    t = TDateTime::fromDateTime(v.toDateTime());
    return v.toDateTime().isValid();
  case QMetaType::QDate:
    t = TDateTime::fromDate(v.toDate());
    return v.toDate().isValid();
  case QMetaType::QTime:
    t = TDateTime::fromTime(v.toTime());
    return v.toTime().isValid();
  case QMetaType::Double:
  case QMetaType::Int:
  case QMetaType::LongLong:
    // A number is taken as the double a TDateTime is built from, with no conversion of units.
    t = TDateTime(v.toDouble());
    return true;
  default: {
    const QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (!dt.isValid())
      return false;
    t = TDateTime::fromDateTime(dt);
    return true;
  }
  }
}

} // namespace

// `type` has to be the real type of the member: the pointer is cast without a check, so a wrong
// pair would write the wrong number of bytes or treat foreign memory as an object. The same holds
// for `assignField` and `fieldValue`.
void emptyField(FieldType type, void *member) {
  switch (type) {
  case FieldType::Bool: *static_cast<bool *>(member) = false; break;
  case FieldType::Int8: *static_cast<qint8 *>(member) = 0; break;
  case FieldType::Int16: *static_cast<qint16 *>(member) = 0; break;
  case FieldType::Int32: *static_cast<qint32 *>(member) = 0; break;
  case FieldType::Int64: *static_cast<qint64 *>(member) = 0; break;
  case FieldType::UInt8: *static_cast<quint8 *>(member) = 0; break;
  case FieldType::UInt16: *static_cast<quint16 *>(member) = 0; break;
  case FieldType::UInt32: *static_cast<quint32 *>(member) = 0; break;
  case FieldType::Double: *static_cast<double *>(member) = 0.0; break;
  case FieldType::Currency: *static_cast<Currency *>(member) = Currency(); break;
  case FieldType::DateTime: *static_cast<TDateTime *>(member) = TDateTime(); break;
  case FieldType::String: static_cast<QString *>(member)->clear(); break;
  case FieldType::Bytes: static_cast<QByteArray *>(member)->clear(); break;
  case FieldType::Guid: *static_cast<QUuid *>(member) = QUuid(); break;
  }
}

bool assignField(FieldType type, void *member, const QVariant &value) {
  // NULL counts as success and gives the empty value, so afterwards the record cannot tell a NULL
  // number from a stored 0.
  if (value.isNull()) {
    emptyField(type, member);
    return true;
  }
  switch (type) {
  case FieldType::Bool: {
    if (value.typeId() == QMetaType::Bool) {
      *static_cast<bool *>(member) = value.toBool();
      return true;
    }
    // bit columns are smallint 0/1; any non-zero number is true, as SQL Server's bit was.
    qint64 n = 0;
    // Read at full 64-bit width, so 256 gives true; reading it as a qint8 would refuse it as out
    // of range.
    if (!assignInt<qint64>(&n, value))
      return false;
    *static_cast<bool *>(member) = n != 0;
    return true;
  }
  case FieldType::Int8: return assignInt<qint8>(member, value);
  case FieldType::Int16: return assignInt<qint16>(member, value);
  case FieldType::Int32: return assignInt<qint32>(member, value);
  case FieldType::Int64: return assignInt<qint64>(member, value);
  case FieldType::UInt8: return assignInt<quint8>(member, value);
  case FieldType::UInt16: return assignInt<quint16>(member, value);
  case FieldType::UInt32: return assignInt<quint32>(member, value);
  case FieldType::Double: {
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
      return false;
    *static_cast<double *>(member) = d;
    return true;
  }
  case FieldType::Currency: return assignCurrency(member, value);
  case FieldType::DateTime: return assignDateTime(member, value);
  case FieldType::String: *static_cast<QString *>(member) = value.toString(); return true;
  case FieldType::Bytes: *static_cast<QByteArray *>(member) = value.toByteArray(); return true;
  case FieldType::Guid: {
    // `QUuid::fromString` reports unreadable text as a null uuid. The test below tells that apart
    // from blank text, which is accepted as a null uuid.
    const QUuid u = value.typeId() == QMetaType::QUuid ? value.toUuid() : QUuid::fromString(value.toString());
    if (u.isNull() && !value.toString().trimmed().isEmpty() &&
        value.toString().trimmed() != QLatin1String("00000000-0000-0000-0000-000000000000"))
      return false;
    *static_cast<QUuid *>(member) = u;
    return true;
  }
  }
  return false;
}

// The opposite direction of `assignField`, for values going to the server. Small integers are
// widened to a signed type that holds their whole range: the quint32 value 4294967295 does not fit
// a qint32 and so travels as a qint64. A bool becomes the smallint 0 or 1 that its column stores.
QVariant fieldValue(FieldType type, const void *member) {
  switch (type) {
  case FieldType::Bool: return QVariant(qint16(*static_cast<const bool *>(member) ? 1 : 0));
  case FieldType::Int8: return QVariant(qint32(*static_cast<const qint8 *>(member)));
  case FieldType::Int16: return QVariant(qint32(*static_cast<const qint16 *>(member)));
  case FieldType::Int32: return QVariant(*static_cast<const qint32 *>(member));
  case FieldType::Int64: return QVariant(*static_cast<const qint64 *>(member));
  case FieldType::UInt8: return QVariant(qint32(*static_cast<const quint8 *>(member)));
  case FieldType::UInt16: return QVariant(qint32(*static_cast<const quint16 *>(member)));
  case FieldType::UInt32: return QVariant(qint64(*static_cast<const quint32 *>(member)));
  case FieldType::Double: return QVariant(*static_cast<const double *>(member));
  case FieldType::Currency:
    // Sent as text with a decimal point, the form `assignCurrency` parses, so the amount does not
    // pass through a double on either way.
    return QVariant(static_cast<const Currency *>(member)->toString(4, QLatin1Char('.')));
  case FieldType::DateTime: {
    const TDateTime &t = *static_cast<const TDateTime *>(member);
    // A null date becomes a null variant that still carries its type, so it is bound as NULL and
    // not as some date. The null uuid below is handled alike, as a null text.
    return t.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(t.toDateTime());
  }
  case FieldType::String: return QVariant(*static_cast<const QString *>(member));
  case FieldType::Bytes: return QVariant(*static_cast<const QByteArray *>(member));
  case FieldType::Guid: {
    const QUuid &u = *static_cast<const QUuid *>(member);
    return u.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(u.toString(QUuid::WithoutBraces));
  }
  }
  return {};
}

// Names keep the order of the fields, but fields without a column are skipped, so an index into
// this list is not an index into the record description.
QStringList RecordInfo::columnNames() const {
  QStringList names;
  for (const FieldInfo &f : *this)
    if (f.column)
      names << QString::fromLatin1(f.name);
  return names;
}

// Builds the column map anew for each call, hashing every column name. For many rows of one
// result, keep one MapaSloupcu and call its `napln` per row.
bool fillRecord(const QSqlRecord &row, void *record, const RecordInfo &info, const QString &prefix) {
  return MapaSloupcu(info, row, prefix).napln(row, record);
}

namespace {

// The server folds unquoted names to lower case, so names match without regard to case.
QList<int> pozice(const RecordInfo &info, const QSqlRecord &sloupce, const QString &prefix) {
  QHash<QString, int> podleJmena;
  podleJmena.reserve(sloupce.count());
  // Of two columns of one name (a join of two tables), the later one fills the member.
  for (int k = 0; k < sloupce.count(); ++k)
    podleJmena.insert(sloupce.fieldName(k).toLower(), k);
  // One entry per field, in field order, holding the column position or -1 for a field with no
  // column in the result. With prefix "a_", fields Id and Nazev and columns a_nazev, a_id, the
  // answer is 1, 0. `napln` uses the same index for this list and for the fields, so no entry may
  // be left out.
  QList<int> vysledek;
  vysledek.reserve(qsizetype(info.count));
  for (const FieldInfo &f : info)
    vysledek << (f.column ? podleJmena.value((prefix + QString::fromLatin1(f.name)).toLower(), -1) : -1);
  return vysledek;
}

// Turns the positions into the indexes of the fields that have none: 0, -1, 2, -1 gives 1, 3.
QList<int> bezSloupce(const QList<int> &sloupce) {
  QList<int> pole;
  for (qsizetype i = 0; i < sloupce.size(); ++i)
    if (sloupce.at(i) < 0)
      pole << int(i);
  return pole;
}

void vyprazdni(const RecordInfo &info, void *record) {
  // Every member starts empty, so that a row that lacks a column leaves nothing of an earlier row.
  for (const FieldInfo &f : info)
    emptyField(f.type, f.member(record));
}

} // namespace

// Members are initialised in the order of their declaration, so m_sloupce has to be declared
// before m_bezSloupce, which is computed from it. Only the address of `info` is kept, so the
// description must outlive the map.
MapaSloupcu::MapaSloupcu(const RecordInfo &info, const QSqlRecord &sloupce, const QString &prefix)
    : m_info(&info), m_sloupce(pozice(info, sloupce, prefix)), m_bezSloupce(bezSloupce(m_sloupce)) {}

MapaSloupcu::MapaSloupcu(const RecordInfo &info, const QSqlQuery &q, const QString &prefix) : m_info(&info) {
  const auto *v = dynamic_cast<const PgVysledek *>(q.result());
  // The positions shared in SloupceVysledku are keyed by the record description alone. A prefix
  // changes which names match, so a map with one is worked out separately and never stored there.
  if (!v || !prefix.isEmpty()) {
    m_sloupce = pozice(info, q.record(), prefix);
    return;
  }
  *this = MapaSloupcu(info, v->sloupce());
}

// The first map for a record description resolves the names and stores the positions with the
// result's columns; later results of the same prepared statement find them there. The key is the
// address of `info`, so a description must not be a temporary whose address another could take
// over.
MapaSloupcu::MapaSloupcu(const RecordInfo &info, const SloupceVysledku &sloupce) : m_info(&info) {
  auto it = sloupce.mapy.constFind(&info);
  if (it == sloupce.mapy.cend())
    it = sloupce.mapy.insert(&info, pozice(info, sloupce.zaznam, {}));
  m_sloupce = *it;
  m_bezSloupce = bezSloupce(m_sloupce);
}

void MapaSloupcu::vyprazdniBezSloupce(void *record) const {
  for (const int i : m_bezSloupce)
    emptyField(m_info->fields[i].type, m_info->fields[i].member(record));
}

// Fills the record from the query's current row. On false the record is only partly filled, some
// members from this row and some possibly from an earlier one, so it must not be used.
bool MapaSloupcu::napln(const QSqlQuery &q, void *record) const {
  if (!m_info)
    return false;
  const auto *v = dynamic_cast<const PgVysledek *>(q.result());
  // Results of another driver go through QVariant. A query that stands on no row also comes here:
  // its values are invalid variants, which count as NULL, so the record ends up empty and the call
  // returns true.
  if (!v || !v->jeNaRadku()) {
    vyprazdni(*m_info, record);
    for (qsizetype i = 0; i < m_sloupce.size(); ++i) {
      const int k = m_sloupce.at(i);
      if (k >= 0 && !assignField(m_info->fields[i].type, m_info->fields[i].member(record), q.value(k)))
        return false;
    }
    return true;
  }
  // A member a column fills is written whatever the cell holds (NULL empties it): only the others are emptied.
  vyprazdniBezSloupce(record);
  const pg_result *r = v->pgVysledek();
  const int radek = v->radek();
  const QList<unsigned int> &typy = v->sloupce().typy;
  const QSql::NumericalPrecisionPolicy presnost = v->presnost();
  // One remembered text per field, kept from row to row, so that a column repeating the same text
  // can share one string.
  if (m_posledniTexty.size() != m_sloupce.size())
    m_posledniTexty.resize(m_sloupce.size());
  for (qsizetype i = 0; i < m_sloupce.size(); ++i) {
    const int k = m_sloupce.at(i);
    if (k < 0)
      continue;
    const FieldInfo &f = m_info->fields[i];
    void *clen = f.member(record);
    // The map may have been built for a result with more columns; such a position has no type
    // here, so the member is emptied and no cell is read.
    if (k >= typy.size()) {
      emptyField(f.type, clen);
      continue;
    }
    // For rows "CZ", "CZ", "SK" the first is converted and remembered, the second shares that
    // string, and the third differs, so it is converted and replaces it. A NULL empties the member
    // and leaves the remembered text in place.
    if (f.type == FieldType::String && prevezmiText(r, radek, k, typy.at(k), m_posledniTexty[i], clen))
      continue;
    if (!prevedBunku(r, radek, k, typy.at(k), presnost, f.type, clen))
      return false;
    if (f.type == FieldType::String)
      m_posledniTexty[i] = *static_cast<const QString *>(clen);
  }
  return true;
}

// Cells are taken by position, not by name, so `row` must have its columns in the order of the one
// the map was built from.
bool MapaSloupcu::napln(const QSqlRecord &row, void *record) const {
  if (!m_info)
    return false;
  vyprazdni(*m_info, record);
  for (qsizetype i = 0; i < m_sloupce.size(); ++i) {
    const int k = m_sloupce.at(i);
    if (k >= 0 && !assignField(m_info->fields[i].type, m_info->fields[i].member(record), row.value(k)))
      return false;
  }
  return true;
}

// Compares the values in the form `fieldValue` sends them, stopping at the first difference.
// Fields without a column count too, so two records that would store the same row can still
// differ. Both pointers must be records that `info` describes.
bool stejneHodnoty(const void *a, const void *b, const RecordInfo &info) {
  for (const FieldInfo &f : info)
    if (fieldValue(f.type, f.constMember(a)) != fieldValue(f.type, f.constMember(b)))
      return false;
  return true;
}

} // namespace hx::data
