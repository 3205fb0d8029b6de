// Reading single rows into records: keyed loads, validity-dated loads (point and interval mode) and existence checks.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlRecord>

#include <utility>

// Codebook rows carry a validity `datz`..`datu`, both whole days and both inside the interval. A record
// whose `datu` is 0 or earlier than its `datz` asks for the row valid on its `datz` (point mode); any
// other record asks whether its code is valid without a gap over `datz`..`datu` (interval mode).

/// True when the list, ordered by `datz`, is a chain up to the element `posledni`: each element starts
/// exactly one day after its predecessor ends. A single element is a chain, an empty list is not.
bool KontrolaNavaznostiPlatnosti(const QList<TRec_Platnost> &platnosti, int posledni);

/// The overlap condition of the columns `sloupecOd`..`sloupecDo` with the days D1..D2: a row is admitted
/// unless it lies wholly before D1 or wholly after D2. The days are written as ISO date literals, so the
/// condition carries no text of a user; the column names come from the program.
void SestavPodminkuPrekryvuPlatnosti(const QString &sloupecOd, const QString &sloupecDo, TDateTime d1, TDateTime d2,
                                     QString &podminka);

/// The table has a row whose column equals the text, the number or the GUID. Table and column names come
/// from the program; the value is bound. Runs on the data module's main connection.
bool ExistujeZaznam(const QString &sloupec, const QString &hodnota, const QString &tabulka);
bool ExistujeZaznamCislo(const QString &sloupec, qint64 hodnota, const QString &tabulka);
bool ExistujeZaznamGuid(const QString &sloupec, const QUuid &hodnota, const QString &tabulka);

namespace hx::data {

/// One condition of a statement: an SQL fragment written by the program with `?` for each value, and the
/// values it binds.
struct Podminka {
  QString sql;
  QVariantList hodnoty;

  /// "sloupec = ?"
  static Podminka rovno(const QString &sloupec, const QVariant &hodnota);
  /// The column is empty or NULL: the rows of a contract or a rate that hold for all.
  static Podminka prazdne(const QString &sloupec);
  /// The row is valid on the day: its first day is not after it and its last day not before it.
  static Podminka platnaKeDni(TDateTime den, const QString &sloupecOd = QStringLiteral("datz"),
                              const QString &sloupecDo = QStringLiteral("datu"));
  /// The overlap of the columns with the days D1..D2, as SestavPodminkuPrekryvuPlatnosti, with bound days.
  static Podminka prekryv(TDateTime d1, TDateTime d2, const QString &sloupecOd = QStringLiteral("datz"),
                          const QString &sloupecDo = QStringLiteral("datu"));
};
using Podminky = QList<Podminka>;

/// The connection the loaders run on: the data module's main connection. Throws EHX_Databaze when the
/// session is not connected.
QSqlDatabase spojeniNacitani();

/// A day as a bound value: its first and its last moment, as ISO text that the server reads as a timestamp
/// without a zone. Bounding a day by both keeps a stored time of day inside its day.
QString zacatekDneSql(TDateTime den);
QString konecDneSql(TDateTime den);

/// True for a plain SQL identifier (letters, digits, underscore, optionally one "schema." prefix); the
/// loaders refuse any other table or column name, so that no text can reach SQL as a name.
bool jeIdentifikator(const QString &nazev);

/// "select * from <tabulka> where <podminky joined by and> [order by <poradi>] limit 1" into `radek`;
/// false when no row came back. `poradi` is written by the program.
bool prvniRadekTabulky(const QSqlDatabase &db, const QString &tabulka, const Podminky &podminky, QSqlRecord &radek,
                       const QString &poradi = {});

/// True when the record's dates ask for interval mode: `datu` is set and not earlier than `datz`.
bool jeIntervalovyRezim(TDateTime datz, TDateTime datu);

/// The gap-free test of D1..D2 over validities ordered by `datz`: the first begins on or before D1, the list
/// is a chain, the last ends on or after D2.
bool jeSouvislaPlatnost(const QList<TRec_Platnost> &platnosti, TDateTime d1, TDateTime d2);

/// The validities (`datz`, `datu`) of the rows with the key that overlap D1..D2, ordered by `datz`.
QList<TRec_Platnost> platnostiVIntervalu(const QSqlDatabase &db, const QString &tabulka, const Podminky &klic,
                                         TDateTime d1, TDateTime d2, const QString &sloupecOd = QStringLiteral("datz"),
                                         const QString &sloupecDo = QStringLiteral("datu"));

/// The existence check on any connection.
bool existujeZaznam(const QSqlDatabase &db, const QString &tabulka, const QString &sloupec, const QVariant &hodnota);

/// Keyed load: the first row of the record's table that meets the conditions is filled into a fresh record,
/// which is copied over `rec` only when every value converted. False, with `rec` unchanged, when there is no
/// row or a value does not convert.
/// The first row of "select * from <tabulka> where ..." (as `prvniRadekTabulky` selects it) into a record
/// by column index; false when no row came back or a value does not convert.
bool nactiPrvniRadekTabulky(const QSqlDatabase &db, const QString &tabulka, const Podminky &podminky,
                            const QString &poradi, const RecordInfo &info, void *record);

template <class Rec>
bool nactiRec(const QSqlDatabase &db, Rec &rec, const Podminky &podminky, const QString &poradi = {},
              const QString &tabulka = {}) {
  const QString t = tabulka.isEmpty() ? QString::fromLatin1(Rec::recordInfo().tableName) : tabulka;
  Rec novy{};
  if (!nactiPrvniRadekTabulky(db, t, podminky, poradi, Rec::recordInfo(), &novy))
    return false;
  rec = novy;
  return true;
}

template <class Rec> bool nactiRec(Rec &rec, const Podminky &podminky, const QString &poradi = {}) {
  return nactiRec(spojeniNacitani(), rec, podminky, poradi);
}

/// The point-mode load of one table by one key column, its statement written once: the row with the key valid on
/// the day into the record, as `nactiRecPlatnost` with the key `rovno(sloupecKlice, klic)` loads it in point mode.
class BodoveHledani {
public:
  BodoveHledani(const RecordInfo &info, const QString &sloupecKlice);
  /// False, with the record unchanged, when there is no such row or a value does not convert.
  template <class Rec> bool nacti(const QSqlDatabase &db, const QString &klic, Rec &rec) const {
    Rec novy{};
    if (!nacti(db, klic, rec.datz, &novy))
      return false;
    rec = std::move(novy);
    return true;
  }

private:
  bool nacti(const QSqlDatabase &db, const QString &klic, TDateTime den, void *record) const;

  const RecordInfo &m_info;
  QString m_sloupec;
  QString m_sql;
};

/// Validity-dated load by the record's own `datz` and `datu`. Point mode: the row with the key valid on
/// `datz` replaces the record (as nactiRec). Interval mode: the gap-free test over the key's rows that
/// overlap `datz`..`datu`; the record is never changed.
template <class Rec>
bool nactiRecPlatnost(const QSqlDatabase &db, Rec &rec, const Podminky &klic, const QString &tabulka = {}) {
  const QString t = tabulka.isEmpty() ? QString::fromLatin1(Rec::recordInfo().tableName) : tabulka;
  if (jeIntervalovyRezim(rec.datz, rec.datu))
    return jeSouvislaPlatnost(platnostiVIntervalu(db, t, klic, rec.datz, rec.datu), rec.datz, rec.datu);
  Podminky podminky = klic;
  podminky << Podminka::platnaKeDni(rec.datz);
  return nactiRec(db, rec, podminky, {}, t);
}

template <class Rec> bool nactiRecPlatnost(Rec &rec, const Podminky &klic) {
  return nactiRecPlatnost(spojeniNacitani(), rec, klic);
}

} // namespace hx::data
