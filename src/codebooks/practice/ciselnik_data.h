// What every codebook window does with the database, without a window: the list statement, the rows of a
// list, the row lock of a detail or a deletion, the checks of validity and uniqueness, and the writes.
#pragma once

#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/record.h"
#include "core/session/kontrola.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlRecord>

#include <memory>
#include <optional>

class QSqlQuery;

namespace hx::data {
class Transakce;
}

namespace hx::ciselniky {

using hx::data::Podminka;
using hx::data::Podminky;
using hx::session::ChybaZadani;

/// The key of a codebook row: an integer identity, or a GUID that the client made. Empty: 0, a null
/// variant or the all-zero GUID.
bool jePrazdnyKlic(const QVariant &klic);
/// The key as the driver binds it (a GUID as its text without braces).
QVariant hodnotaKlice(const QVariant &klic);
/// Two keys name the same row (integers by value, GUIDs whatever their text form).
bool stejnyKlic(const QVariant &a, const QVariant &b);

/// A prefix match of the column with typed text, without regard to letter case, as the lists have always
/// searched: "lower(col) like lower(?)" binding the text and "%". The text keeps its own "%" and "_".
Podminka zacinaNa(const QString &sloupec, const QString &text);
/// The column holds the text anywhere.
Podminka obsahuje(const QString &sloupec, const QString &text);
/// A condition of the program's own text (a filter's validity condition of date literals).
Podminka textPodminky(const QString &sql);

/// "select * from <tabulka>[ where (c1) and (c2)…] order by <poradi>" with the values in order.
struct DotazSeznamu {
  QString sql;
  QVariantList hodnoty;
  bool vyber = false; ///< conditions narrow the rows
};
DotazSeznamu sestavDotazSeznamu(const QString &tabulka, const Podminky &podminky, const QString &poradi);

/// The rows a list shows: the column names once, the values of each row. Kept as plain values so that a
/// list of many thousands of rows is read no slower than the statement itself.
class RadkySeznamu {
public:
  /// Reads every row of an active query from its start.
  void nacti(QSqlQuery &q);
  void vyprazdni();
  int pocet() const { return int(m_hodnoty.size()); }
  bool jePrazdny() const { return m_hodnoty.isEmpty(); }
  /// -1 for a column the statement does not return; names compare without regard to letter case.
  int sloupec(const QString &nazev) const;
  QVariant hodnota(int radek, int sloupec) const;
  QVariant hodnota(int radek, const QString &nazev) const { return hodnota(radek, sloupec(nazev)); }
  /// The row as a record, for the row fillers of the data layer.
  QSqlRecord zaznam(int radek) const;
  /// The first row whose key column holds the key; -1 when none does.
  int najdi(const QString &sloupecKlice, const QVariant &klic) const;

private:
  QSqlRecord m_sablona;
  QHash<QString, int> m_index;
  QList<QList<QVariant>> m_hodnoty;
};

/// Runs the statement on the window's connection into the rows.
void nactiSeznam(const QSqlDatabase &db, const DotazSeznamu &dotaz, RadkySeznamu &radky);

/// One row of a codebook held for a correction or a deletion, from its read until the save or the end of
/// the window: an open transaction of the window's write connection in which the row is locked, and in
/// which the writes then run. Leaving it uncommitted rolls back, which also releases the row.
class ZamekRadku {
public:
  explicit ZamekRadku(const QSqlDatabase &db);
  ~ZamekRadku();
  ZamekRadku(const ZamekRadku &) = delete;
  ZamekRadku &operator=(const ZamekRadku &) = delete;

  /// Begins the transaction and locks the row without waiting. False when the row is gone, another
  /// workstation holds it, or the lock fails in any other way: the transaction is then ended, so that the
  /// window shows the locked-row message and nothing stays half open.
  bool zamkni(const QString &tabulka, const QVariant &klic, QSqlRecord *radek = nullptr);
  /// Begins the transaction of a new row, which holds nothing yet.
  void zahaj();
  bool aktivni() const;
  QSqlDatabase db() const { return m_db; }
  /// Commits what was written; the row is released.
  void potvrd();
  /// Rolls back; the row is released.
  void zrus();

private:
  QSqlDatabase m_db;
  std::unique_ptr<hx::data::Transakce> m_transakce;
};

/// Another row (not the one of `krome`) meets the conditions.
bool existujeJinyRadek(const QSqlDatabase &db, const QString &tabulka, const Podminky &podminky, const QVariant &krome,
                       const QString &sloupecKlice = QStringLiteral("id"));

/// Another row of the same code whose validity overlaps `datz`..`datu`, both days included: one that
/// contains either end and one that lies wholly inside alike.
bool existujePrekryvPlatnosti(const QSqlDatabase &db, const QString &tabulka, const Podminky &kod, TDateTime datz,
                              TDateTime datu, const QVariant &krome);

/// The values of a write, column by column.
using HodnotySloupcu = QList<QPair<QString, QVariant>>;

/// The record's members of those columns, as the driver binds them: an empty text, an unset date and an
/// empty GUID as NULL.
HodnotySloupcu hodnotyZaznamu(const void *zaznam, const hx::data::RecordInfo &info, const QStringList &sloupce);
template <class Rec> HodnotySloupcu hodnotyZaznamu(const Rec &rec, const QStringList &sloupce) {
  return hodnotyZaznamu(&rec, Rec::recordInfo(), sloupce);
}

/// "insert … returning *": the row as stored, with its new identity.
QSqlRecord vlozRadek(const QSqlDatabase &db, const QString &tabulka, const HodnotySloupcu &hodnoty);
/// "update … where key = ? returning *": the row as stored.
QSqlRecord upravRadek(const QSqlDatabase &db, const QString &tabulka, const QVariant &klic, const HodnotySloupcu &hodnoty,
                      const QString &sloupecKlice = QStringLiteral("id"));
void smazRadek(const QSqlDatabase &db, const QString &tabulka, const QVariant &klic,
               const QString &sloupecKlice = QStringLiteral("id"));

/// The first row of "select * from <tabulka> where key = ?" into the record; false when there is none or a
/// value does not convert.
template <class Rec>
bool nactiRadek(const QSqlDatabase &db, const QVariant &klic, Rec &rec, const QString &sloupecKlice = QStringLiteral("id")) {
  return hx::data::nactiRec(db, rec, {Podminka::rovno(sloupecKlice, hodnotaKlice(klic))});
}

/// The record's member of the field name (letter case ignored) as a value; an invalid variant for a
/// name the record lacks.
QVariant hodnotaPole(const void *zaznam, const hx::data::RecordInfo &info, const QString &pole);
/// Sets the member from a value; false for a name the record lacks or a value that does not convert.
bool nastavPole(void *zaznam, const hx::data::RecordInfo &info, const QString &pole, const QVariant &hodnota);

/// The message of a failed check; an empty one passes.
inline ChybaZadani chyba(const QString &text, const char *pole) { return {text, QString::fromLatin1(pole)}; }

/// The named settings of one item of a codebook in one group (`CisParametry`), by name in the order the rows
/// come; the first row of a name counts.
QList<QPair<QString, QString>> NactiCisParametry(const QSqlDatabase &db, const QString &ciselnik, const QString &kod,
                                                const QString &typPar);
/// The value of the name in such a list; nothing when the name has no row.
std::optional<QString> hodnotaParametru(const QList<QPair<QString, QString>> &parametry, const QString &nazev);
/// Replaces the item's rows of the group by these, in this order.
void UlozCisParametry(const QSqlDatabase &db, const QString &ciselnik, const QString &kod, const QString &typPar,
                      const QList<QPair<QString, QString>> &hodnoty);
/// The code list of one item (`CisNastaveni`) and its default code.
QStringList NactiCisNastaveni(const QSqlDatabase &db, const QString &ciselnik, const QString &kod, const QString &typPar,
                              QString *vychozi = nullptr);
/// Replaces the item's code list; the row of `vychozi` is marked the default.
void UlozCisNastaveni(const QSqlDatabase &db, const QString &ciselnik, const QString &kod, const QString &typPar,
                      const QStringList &kody, const QString &vychozi = {});
/// Removes every setting of an item (both tables), in the caller's transaction.
void SmazNastaveniPolozky(const QSqlDatabase &db, const QString &ciselnik, const QString &kod);

/// The stored Boolean texts of the codebook settings: "True" / "False", read back also from "-1", "1", "0"
/// and other letter cases; nothing for any other text.
std::optional<bool> textNaBool(const QString &text);
QString boolNaText(bool hodnota);

/// The first day of a vaccination's or a check's schedule, 1 January 1900, plus `roky` years as twelve
/// month steps, `mesice` month steps and `tydny` weeks.
TDateTime posloupnostTerminu(qint32 roky, qint32 mesice, qint32 tydny);

} // namespace hx::ciselniky
