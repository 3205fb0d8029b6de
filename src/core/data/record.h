// Row records described once: their members, their column names and the generic row filler.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtCore/QList>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <cstddef>
#include <iterator>

class QSqlRecord;

namespace hx::data {

struct SloupceVysledku;

enum class FieldType { Bool, Int8, Int16, Int32, Int64, UInt8, UInt16, UInt32, Double, Currency, DateTime, String, Bytes, Guid };

template <class T> struct FieldTypeOf;
template <> struct FieldTypeOf<bool> { static constexpr FieldType value = FieldType::Bool; };
template <> struct FieldTypeOf<qint8> { static constexpr FieldType value = FieldType::Int8; };
template <> struct FieldTypeOf<qint16> { static constexpr FieldType value = FieldType::Int16; };
template <> struct FieldTypeOf<qint32> { static constexpr FieldType value = FieldType::Int32; };
template <> struct FieldTypeOf<qint64> { static constexpr FieldType value = FieldType::Int64; };
template <> struct FieldTypeOf<quint8> { static constexpr FieldType value = FieldType::UInt8; };
template <> struct FieldTypeOf<quint16> { static constexpr FieldType value = FieldType::UInt16; };
template <> struct FieldTypeOf<quint32> { static constexpr FieldType value = FieldType::UInt32; };
template <> struct FieldTypeOf<double> { static constexpr FieldType value = FieldType::Double; };
template <> struct FieldTypeOf<Currency> { static constexpr FieldType value = FieldType::Currency; };
template <> struct FieldTypeOf<TDateTime> { static constexpr FieldType value = FieldType::DateTime; };
template <> struct FieldTypeOf<QString> { static constexpr FieldType value = FieldType::String; };
template <> struct FieldTypeOf<QByteArray> { static constexpr FieldType value = FieldType::Bytes; };
template <> struct FieldTypeOf<QUuid> { static constexpr FieldType value = FieldType::Guid; };

/// Converts a column value to a member; a NULL gives the member's empty value. False when the value
/// cannot be converted (a text in an integer column, an out-of-range number).
bool assignField(FieldType type, void *member, const QVariant &value);
/// Sets the member to its empty value (what a NULL gives).
void emptyField(FieldType type, void *member);
/// The member as a value to bind into a statement; an unset date (0) and an empty GUID bind as NULL.
QVariant fieldValue(FieldType type, const void *member);

struct FieldInfo {
  const char *name;
  FieldType type;
  bool column; ///< false for members computed by the loader, with no column of their own
  void *(*member)(void *record);
  const void *(*constMember)(const void *record);
};

struct RecordInfo {
  const char *recordName;
  const char *tableName; ///< the table the record mirrors; empty for records of a query or a view
  const FieldInfo *fields;
  std::size_t count;

  const FieldInfo *begin() const { return fields; }
  const FieldInfo *end() const { return fields + count; }
  /// Column names in declaration order, as written in the record (the database folds them to lower case).
  QStringList columnNames() const;
};

template <class Rec, class T, T Rec::*M>
constexpr FieldInfo makeField(const char *name, bool column) {
  return FieldInfo{name, FieldTypeOf<T>::value, column,
                   [](void *r) -> void * { return &(static_cast<Rec *>(r)->*M); },
                   [](const void *r) -> const void * { return &(static_cast<const Rec *>(r)->*M); }};
}

/// Empties the record, then copies the current row into it, matching column names without regard to
/// letter case; with a prefix, column "<prefix><name>" fills member <name> (joins that read two tables
/// at once). A column the row does not deliver leaves its member empty. False when a value does not
/// convert; the record is then partly filled, so loaders fill a local record and copy it on success.
bool fillRecord(const QSqlRecord &row, void *record, const RecordInfo &info, const QString &prefix = {});

template <class Rec> bool NaplnRec(const QSqlRecord &row, Rec &rec, const QString &prefix = {}) {
  return fillRecord(row, &rec, Rec::recordInfo(), prefix);
}

/// True when every member of the two records holds the same value.
bool stejneHodnoty(const void *a, const void *b, const RecordInfo &info);
template <class Rec> bool StejneZaznamy(const Rec &a, const Rec &b) { return stejneHodnoty(&a, &b, Rec::recordInfo()); }

/// The positions of a record's columns in a result, resolved once: the rows are then filled by column
/// index, as `fillRecord` fills them, without a record of names and values per row.
///
///   const MapaSloupcu mapa(TRec_CisUzi::recordInfo(), q);
///   while (q.next()) { TRec_CisUzi r; if (mapa.napln(q, &r)) ... }
class MapaSloupcu {
public:
  MapaSloupcu() = default;
  /// The record's columns among the columns of `sloupce`, matched without regard to letter case; with a
  /// prefix, column "<prefix><name>" fills member <name>.
  MapaSloupcu(const RecordInfo &info, const QSqlRecord &sloupce, const QString &prefix = {});
  /// The same for the columns of a query; without a prefix, the positions in the results of one prepared
  /// statement are resolved once for all of them.
  MapaSloupcu(const RecordInfo &info, const QSqlQuery &q, const QString &prefix = {});
  /// The positions in the results of one statement, resolved once for all of them.
  MapaSloupcu(const RecordInfo &info, const SloupceVysledku &sloupce);

  /// Empties the record, then fills it from the query's current row; false when a value does not convert.
  bool napln(const QSqlQuery &q, void *record) const;
  bool napln(const QSqlRecord &row, void *record) const;
  /// The result column of the record's field number `pole`; -1 when the result has none.
  int sloupec(int pole) const { return pole >= 0 && pole < m_sloupce.size() ? m_sloupce.at(pole) : -1; }

private:
  void vyprazdniBezSloupce(void *record) const;

  const RecordInfo *m_info = nullptr;
  QList<int> m_sloupce;
  QList<int> m_bezSloupce; ///< fields no column fills, emptied for each row (the others are always written)
  /// The last text of each field, handed to the next row whose cell holds the same letters: the texts of a
  /// column repeat from row to row (codes, dates as text, insurers), and a shared text costs no allocation.
  mutable QList<QString> m_posledniTexty;
};

/// The first row of a statement into the record (as `MapaSloupcu` fills it): false when there is no row
/// or a value does not convert. Server errors are thrown.
bool nactiPrvniRadek(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, const RecordInfo &info,
                     void *record);
/// The same for a statement run again and again with its `n` values already the server's texts (UTF-8, null for
/// NULL), as `nactiPrvniRadek` runs it with those texts as values: once prepared, run without converting them.
bool nactiPrvniRadekTextu(const QSqlDatabase &db, const QString &sql, int n, const char *const *hodnoty,
                          const RecordInfo &info, void *record);

/// Every row of the query from its first into a list of records; rows whose values do not convert are
/// left out when `preskocitChybne`, else the reading stops at such a row and the list holds the rows before it.
template <class Rec> QList<Rec> nactiRadky(QSqlQuery &q, bool preskocitChybne = false) {
  QList<Rec> radky;
  const MapaSloupcu mapa(Rec::recordInfo(), q);
  while (q.next()) {
    Rec r{};
    if (!mapa.napln(q, &r)) {
      if (preskocitChybne)
        continue;
      break;
    }
    radky << r;
  }
  return radky;
}

} // namespace hx::data

// A record is declared through a list macro that names each field once:
//
//   #define TRec_CisLekari_FIELDS(F, C, N)
//     F(qint32, id)
//     F(QString, kod)
//     N(QString, delete_, "delete")   // a member whose column name is a C++ keyword
//     C(QString, nazevOdbornosti)     // filled by the loader, no column of its own
//   HX_RECORD(CisLekari, TRec_CisLekari_FIELDS)                  (header)
//   HX_RECORD_INFO(CisLekari, "CisLekari", TRec_CisLekari_FIELDS) (source)
//
// HX_RECORD declares the struct TRec_CisLekari, the generic filler NaplnRec_CisLekari and the empty
// record VratPrazdnyRec_CisLekari. HX_RECORD_STRUCT declares the struct alone, for records whose
// filler does more than copy the columns (the filler is then written by hand).
#define HX_RECORD_MEMBER(type, name) type name{};
#define HX_RECORD_MEMBER_N(type, name, column) type name{};
#define HX_RECORD_COLUMN(type, name) ::hx::data::makeField<Self, type, &Self::name>(#name, true),
#define HX_RECORD_COLUMN_N(type, name, column) ::hx::data::makeField<Self, type, &Self::name>(column, true),
#define HX_RECORD_COMPUTED(type, name) ::hx::data::makeField<Self, type, &Self::name>(#name, false),

#define HX_RECORD_STRUCT(X, FIELDS)                                                                     \
  struct TRec_##X {                                                                                      \
    FIELDS(HX_RECORD_MEMBER, HX_RECORD_MEMBER, HX_RECORD_MEMBER_N)                                       \
    static const ::hx::data::RecordInfo &recordInfo();                                                   \
  };                                                                                                     \
  inline TRec_##X VratPrazdnyRec_##X() { return TRec_##X{}; }

#define HX_RECORD(X, FIELDS)                                                                            \
  HX_RECORD_STRUCT(X, FIELDS)                                                                            \
  inline bool NaplnRec_##X(const QSqlRecord &row, TRec_##X &rec) { return ::hx::data::NaplnRec(row, rec); }

#define HX_RECORD_INFO(X, table, FIELDS)                                                                \
  const ::hx::data::RecordInfo &TRec_##X::recordInfo() {                                                 \
    using Self = TRec_##X;                                                                               \
    static const ::hx::data::FieldInfo fields[] = {                                                      \
        FIELDS(HX_RECORD_COLUMN, HX_RECORD_COMPUTED, HX_RECORD_COLUMN_N)};                               \
    static const ::hx::data::RecordInfo info{"TRec_" #X, table, fields, std::size(fields)};              \
    return info;                                                                                         \
  }
