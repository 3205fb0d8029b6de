// The kinds loaded from files, their right codes, and the reads and writes of the version registers.
#include "codebooks/import/druhy.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Tabulky.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::ciselniky {

namespace {

// Describes the loadable codebook kinds and keeps their version registers. The fixed list in
// DruhyNacteni decides which codes exist for loading, rights and wiping, while titles, tables and
// file names come from the program's kind tables, filled on first need. The family picks the table
// or register in each function. Column descriptions are read from the PostgreSQL catalogue, and
// the register functions read versions by descending number or append a new one after closing the
// newest.
TDateTime datum(const QVariant &v) {
  if (v.isNull())
    return TDateTime();
  return TDateTime::fromDateTime(v.toDateTime());
}

void naplnRegistry() {
  // Each lookup below calls this first, so callers need no set-up of their own; one empty table is
  // enough to run the fill for both.
  if (CisVZP_Ciselniky().isEmpty() || CisSUKL_Ciselniky().isEmpty())
    NaplnRegistrCiselniku();
}

} // namespace

const QList<TDruhNacteni> &DruhyNacteni() {
  // Built once on the first call and constant from then on, which is why NajdiDruhNacteni may hand
  // out pointers into it.
  static const QList<TDruhNacteni> druhy = [] {
    QList<TDruhNacteni> d;
    for (const char *typ : {"VYK", "SVY", "DOP", "ODB", "MKN", "HVL", "IVL", "PZT", "STO", "FON", "DPECE", "NLEKY",
                            "AMBULEKY"})
      d.append({TRodina::VZP, QString::fromLatin1(typ), QStringLiteral("CIS") + QString::fromLatin1(typ)});
    // The drug-agency right codes do not follow the insurer's "CIS" + code rule.
    d.append({TRodina::SUKL, QStringLiteral("HrazeneLP"), QStringLiteral("CISSHLP")});
    d.append({TRodina::SUKL, QStringLiteral("NehrazeneLP"), QStringLiteral("CISSNLP")});
    d.append({TRodina::SUKL, QStringLiteral("IPLP"), QStringLiteral("CISSIPLP")});
    return d;
  }();
  return druhy;
}

const TDruhNacteni *NajdiDruhNacteni(TRodina rodina, const QString &typ) {
  for (const TDruhNacteni &d : DruhyNacteni())
    if (d.rodina == rodina && d.typ == typ)
      return &d;
  return nullptr;
}

QString PravoDruhu(TRodina rodina, const QString &typ) {
  const TDruhNacteni *d = NajdiDruhNacteni(rodina, typ);
  return d ? d->pravo : QString();
}

QString OznaceniRodiny(TRodina rodina) { return rodina == TRodina::VZP ? QStringLiteral("VZP") : QStringLiteral("SÚKL"); }

QString NazevRegistru(TRodina rodina) {
  return rodina == TRodina::VZP ? QStringLiteral("CisVZP") : QStringLiteral("CisSUKL");
}

QString ZkratkaDruhu(TRodina rodina, const QString &typ) {
  naplnRegistry();
  return rodina == TRodina::VZP ? ZjistiCisVZP_Zkratka(typ) : ZjistiCisSUKL_Zkratka(typ);
}

QString TabulkaDruhu(TRodina rodina, const QString &typ) {
  naplnRegistry();
  return rodina == TRodina::VZP ? ZjistiCisVZP_TableName(typ) : ZjistiCisSUKL_TableName(typ);
}

QString VstupniSouborDruhu(TRodina rodina, const QString &typ) {
  naplnRegistry();
  return rodina == TRodina::VZP ? ZjistiCisVZP_InputFile(typ) : ZjistiCisSUKL_InputFile(typ);
}

QString PrenosovySouborDruhu(TRodina rodina, const QString &typ) {
  naplnRegistry();
  return rodina == TRodina::VZP ? ZjistiCisVZP_TransFile(typ) : ZjistiCisSUKL_TransFile(typ);
}

bool JeDruhVymazu(TRodina rodina, const QString &typ) {
  // Codes outside the load list are refused first, so the family test below cannot let an unknown
  // drug-agency code through.
  if (!NajdiDruhNacteni(rodina, typ))
    return false;
  return rodina == TRodina::SUKL ||
         QStringList{QStringLiteral("VYK"), QStringLiteral("HVL"), QStringLiteral("IVL"), QStringLiteral("PZT"),
                     QStringLiteral("AMBULEKY")}
             .contains(typ);
}

QList<TSloupecTabulky> SloupceTabulky(const QSqlDatabase &db, const QString &tabulka) {
  // to_regclass gives NULL for a missing table instead of an error, so the result is simply empty.
  // Positive attnum leaves out system columns, and dropped columns stay in the catalogue until
  // filtered by attisdropped.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select a.attname::text, t.typname::text, a.atttypmod from pg_attribute a "
                     "join pg_type t on t.oid = a.atttypid where a.attrelid = to_regclass(?) and a.attnum > 0 "
                     "and not a.attisdropped order by a.attnum"),
      {tabulka});
  QList<TSloupecTabulky> sloupce;
  while (q.next()) {
    TSloupecTabulky s;
    s.nazev = q.value(0).toString();
    const QString typ = q.value(1).toString();
    const int mod = q.value(2).toInt();
    if (typ == QLatin1String("varchar") || typ == QLatin1String("bpchar") || typ == QLatin1String("text")) {
      s.druh = TSloupecTabulky::Text;
      // PostgreSQL stores a declared length plus 4: varchar(50) has modifier 54, which gives 50.
      // An undeclared length is -1 and ends as 0.
      s.delka = mod >= 4 ? mod - 4 : 0;
    } else if (typ == QLatin1String("numeric")) {
      s.druh = TSloupecTabulky::Numeric;
      if (mod >= 4) {
        // After taking off 4, the upper 16 bits hold the digits and the lower ones the decimals:
        // numeric(10,2) has modifier 655366, and 655362 splits into 10 and 2.
        s.presnost = ((mod - 4) >> 16) & 0xffff;
        s.meritko = (mod - 4) & 0xffff;
      }
    } else if (typ == QLatin1String("float8") || typ == QLatin1String("float4")) {
      s.druh = TSloupecTabulky::Float;
    } else if (typ == QLatin1String("int2") || typ == QLatin1String("int4") || typ == QLatin1String("int8")) {
      s.druh = TSloupecTabulky::Cele;
      const int bitu = typ == QLatin1String("int2") ? 16 : typ == QLatin1String("int4") ? 32 : 64;
      // For int2 this gives 2^15 - 1 = 32767 and a minimum of -32768. The 64-bit case takes the
      // limit directly, because shifting a signed 1 by 63 places and subtracting would overflow.
      s.maximum = bitu == 64 ? std::numeric_limits<qint64>::max() : (qint64(1) << (bitu - 1)) - 1;
      s.minimum = -s.maximum - 1;
    } else if (typ == QLatin1String("timestamp") || typ == QLatin1String("date")) {
      s.druh = TSloupecTabulky::Datum;
    } else if (typ == QLatin1String("uuid")) {
      s.druh = TSloupecTabulky::Uuid;
    } else if (typ == QLatin1String("bool")) {
      s.druh = TSloupecTabulky::Bool;
    }
    // A column of a type not listed above is still returned, with the kind Jiny, so the list keeps
    // the table's full column order.
    sloupce.append(s);
  }
  return sloupce;
}

bool NejnovejsiVerze(const QSqlDatabase &db, TRodina rodina, const QString &typ, TVerzeRegistru &verze) {
  QSqlRecord r;
  // The register's name comes from the program, never from outside.
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("select verze, datz, datu from %1 where typ = ? order by verze desc limit 1")
                                .arg(NazevRegistru(rodina)),
                            {typ}, r))
    return false;
  // The caller's `verze` is written only when a row was found; a NULL date becomes a default
  // TDateTime.
  verze = {r.value(0).toInt(), datum(r.value(1)), datum(r.value(2))};
  return true;
}

QList<TVerzeRegistru> VerzeRegistru(const QSqlDatabase &db, TRodina rodina, const QString &typ) {
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select verze, datz, datu from %1 where typ = ? order by verze desc").arg(NazevRegistru(rodina)),
      {typ});
  QList<TVerzeRegistru> verze;
  while (q.next())
    verze.append({q.value(0).toInt(), datum(q.value(1)), datum(q.value(2))});
  return verze;
}

void ZapisVerziRegistru(const QSqlDatabase &db, TRodina rodina, const QString &typ, qint32 verze, TDateTime datz,
                        TDateTime datu) {
  const QString registr = NazevRegistru(rodina);
  // This must run before the insert, or the subselect could pick the new row and end that one.
  // With `datz` 1 July the previous row ends on 30 June. Newest means the highest number, not the
  // row added last; for the first version of a kind nothing is updated.
  hx::data::spust(db,
                  QStringLiteral("update %1 set datu = ? where id = (select id from %1 where typ = ? "
                                 "order by verze desc limit 1)")
                      .arg(registr),
                  {datz.addDays(-1).toDate(), typ});
  if (rodina == TRodina::VZP)
    hx::data::spust(db, QStringLiteral("insert into CisVZP (typ, verze, datz, datu) values (?, ?, ?, ?)"),
                    {typ, verze, datz.toDate(), datu.toDate()});
  else
    hx::data::spust(db, QStringLiteral("insert into CisSUKL (id, typ, verze, datz, datu) values (?, ?, ?, ?, ?)"),
                    {QUuid::createUuid().toString(QUuid::WithoutBraces), typ, verze, datz.toDate(), datu.toDate()});
}

} // namespace hx::ciselniky
