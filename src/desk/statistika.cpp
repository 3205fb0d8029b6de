// The patient's statistical records: list, defaults, checks, writing.
#include "desk/statistika.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_DM_Param.h"

#include <QtSql/QSqlRecord>

namespace hx::desk {

// Statistical records of one patient at one workplace are listed, prepared, checked, written and
// locked here. A new record starts from the defaults, KontrolaStatistiky goes through it and stops
// at the first error, and ZapisStatistiky stores it without repeating the checks, so the caller
// must run them first. For an existing record, ZamkniStatistiku locks the row and reads it back.
// The global HX_F_DM supplies the parameters, tolerances and user name, and the code falls back to
// empty values or zero days without it.
QList<TRec_Statistika> NactiSeznamStatistiky(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste,
                                             const QString &filtr) {
  QString sql = QStringLiteral("select stat.* from Statistika as stat where ");
  // The brackets keep an "or" inside the filter from bypassing the patient and workplace
  // conditions: "a or b" becomes "(a or b) and stat.pacId = ?". The filter must not contain
  // placeholders of its own, since only two values are bound.
  if (!filtr.isEmpty())
    sql += QStringLiteral("(") + filtr + QStringLiteral(") and ");
  sql += QStringLiteral("stat.pacId = ? and stat.pracoviste = ? order by datStat, statSkup, id");
  QSqlQuery q = hx::data::spust(db, sql, {pacId, pracoviste});
  return hx::data::nactiRadky<TRec_Statistika>(q);
}

QList<TRec_CisStatSkup> StatistickeSkupinyPracoviste(const QSqlDatabase &db, const QString &pracoviste) {
  // The workplace's settings rows of type STATSKUPINY each name one group code in par. Because
  // they are only used through "in", a code set twice still lists its group once, and a workplace
  // without such rows gets an empty list.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select s.* from CisStatistickeSkupiny s where s.kod in (select n.par from CisNastaveni n where "
                     "n.ciselnik = 'CisPracoviste' and n.kod = ? and n.typPar = 'STATSKUPINY') order by s.kod"),
      {pracoviste});
  return hx::data::nactiRadky<TRec_CisStatSkup>(q);
}

TRec_Statistika VychoziStatistika(qint32 pacId) {
  TRec_Statistika r;
  r.pacId = pacId;
  r.datStat = TDateTime::today();
  if (HX_F_DM) {
    r.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    const TRec_Param_DokPoj &p = HX_F_DM->Rec_Param_DokPoj;
    r.ordinace = p.Ordinace;
    r.icp = p.ICP;
    r.stred = p.Stredisko;
    r.psymbol = p.PSymbol;
  }
  // The doctor's codebook row is looked up for today with the doctor just taken from the
  // parameters, so this must follow the block above. With no doctor set the lookup is skipped and
  // the other fields stay as they are.
  TRec_CisLek lek;
  lek.kod_icl = r.icp;
  lek.datz = r.datStat;
  if (!r.icp.isEmpty() && NactiRec_CisLek(lek)) {
    if (r.ordinace.isEmpty())
      r.ordinace = lek.ordinace;
    if (r.stred.isEmpty())
      r.stred = lek.kod_var;
    if (r.psymbol.isEmpty())
      r.psymbol = lek.psymbol;
  }
  return r;
}

bool JeDuplicitniStatistika(const QSqlDatabase &db, const TRec_Statistika &rec, const QUuid &opravovany) {
  QSqlRecord r;
  // The day is searched as a half-open range, so rows stored with a time are found too: for a
  // record of the 5th at 14:30 it runs from the 5th at midnight up to, but not including, the 6th.
  const TDateTime den = rec.datStat.datePart();
  return hx::data::prvniRadek(
      db,
      QStringLiteral("select id from Statistika where pacId = ? and pracoviste = ? and ordinace = ? and icp = ? "
                     "and stred = ? and coalesce(psymbol, '') = ? and statSkup = ? and datStat >= ? and datStat < ? "
                     "and id <> ? limit 1"),
      {rec.pacId, rec.pracoviste, rec.ordinace, rec.icp, rec.stred, rec.psymbol, rec.statSkup, sqlDatum(den),
       sqlDatum(den.addDays(1)), (opravovany.isNull() ? QUuid() : opravovany).toString(QUuid::WithoutBraces)},
      r);
}

bool JeVToleranciVzad(TDateTime den) {
  const qint32 vzad = HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad : 0;
  // Whole days are compared and the limit itself passes: with a tolerance of 3 on the 10th, the
  // 7th is accepted and the 6th is not. A null day fails, and a future day passes because only the
  // older side is tested here.
  return !den.isNull() && den.datePart() >= TDateTime::today().addDays(-vzad);
}

bool JeVCasoveToleranci(TDateTime den) {
  const qint32 vpred = HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred : 0;
  // The back check comes first and also rejects a null day. With a forward tolerance of 0 the
  // latest accepted day is today.
  return JeVToleranciVzad(den) && den.datePart() <= TDateTime::today().addDays(vpred);
}

ChybaUdaju KontrolaStatistiky(const QSqlDatabase &db, const TRec_Statistika &rec, const QUuid &opravovany) {
  // An error carries its message and the name of the field it concerns; the empty value returned
  // at the end means that all checks passed.
  const auto chyba = [](const char *text, const char *pole) {
    return ChybaUdaju{QString::fromUtf8(text), QString::fromLatin1(pole)};
  };
  if (rec.pracoviste.isEmpty())
    return chyba("Pracoviště musí být vyplněné!", "E_Pracoviste");
  TRec_CisPrac prac;
  prac.kod = rec.pracoviste;
  if (!NactiRec_CisPrac(prac))
    return chyba("Zadané pracoviště neexistuje", "E_Pracoviste");
  if (rec.ordinace.isEmpty())
    return chyba("Ordinace musí být vyplněná!", "E_Ordinace");
  TRec_CisOrd ord;
  ord.kod = rec.ordinace;
  if (!NactiRec_CisOrd(ord))
    return chyba("Zadaná ordinace neexistuje", "E_Ordinace");
  if (rec.icp.isEmpty())
    return chyba("Lékař musí být vyplněný!", "E_ICP");
  // A record without a date has no day to look the codebooks up at; the date check below names it.
  const TDateTime den = rec.datStat.isNull() ? TDateTime::today() : rec.datStat.datePart();
  TRec_CisLek lek;
  lek.kod_icl = rec.icp;
  lek.datz = den;
  if (!NactiRec_CisLek(lek))
    return chyba("Zadaný lékař neexistuje!", "E_ICP");
  if (rec.stred.isEmpty())
    return chyba("Středisko musí být vyplněné!", "E_Stred");
  TRec_CisVar var;
  var.kod = rec.stred;
  var.datz = den;
  if (!NactiRec_CisVar(var))
    return chyba("Zadané středisko neexistuje!", "E_Stred");
  if (rec.psymbol.isEmpty() && HX_F_DM && HX_F_DM->Rec_Param_DokPoj.PovinneVyplneniPSymbolu)
    return chyba("Pomocný symbol musí být vyplněný!", "E_PSymbol");
  if (!rec.psymbol.isEmpty()) {
    TRec_CisPSym ps;
    ps.kod = rec.psymbol;
    ps.datz = den;
    if (!NactiRec_CisPSym(ps))
      return chyba("Zadaný pomocný symbol neexistuje!", "E_PSymbol");
  }
  if (rec.statSkup.isEmpty())
    return chyba("Kód statistické skupiny musí být vyplněný!", "E_StatSkup");
  TRec_CisStatSkup skup;
  skup.kod = rec.statSkup;
  // The lookup also fills the group's moznostDenniDuplicity, which the duplicate check below
  // depends on, so it must stay ahead of it.
  if (!NactiRec_CisStatSkup(skup))
    return chyba("Zadaná statistická skupina neexistuje!", "E_StatSkup");
  if (rec.popisStatSkup.isEmpty())
    return chyba("Popis statistického záznamu musí být vyplněný", "E_PopisStatSkup");
  // The query runs only for groups that do not allow several records a day.
  if (!skup.moznostDenniDuplicity && JeDuplicitniStatistika(db, rec, opravovany))
    return chyba("Duplicitní statistický záznam v rámci jednoho dne!", "E_StatSkup");
  // The day must lie where the practice lets records be dated, as it must for every clinical record.
  if (rec.datStat.isNull())
    return chyba("Datum statistického záznamu musí být vyplněné!", "E_DatStat");
  if (!JeVCasoveToleranci(rec.datStat))
    return chyba("Datum statistického záznamu je mimo povolenou časovou toleranci!", "E_DatStat");
  return {};
}

void ZapisStatistiky(const QSqlDatabase &db, TRec_Statistika &rec, bool novy) {
  rec.username = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  // The order must match the columns of both statements below. The id is appended last because it
  // closes the insert's column list and is also the update's where value. Only the day of datStat
  // is stored.
  const QVariantList hodnoty{rec.pacId,           sqlText(rec.pracoviste), sqlText(rec.ordinace),
                             sqlText(rec.icp),    sqlText(rec.stred),      sqlText(rec.psymbol),
                             sqlDatum(rec.datStat.datePart()), sqlText(rec.statSkup), sqlText(rec.popisStatSkup),
                             sqlText(rec.username)};
  if (novy) {
    // The new id is set in the caller's record as well, so the caller can find the row again. An
    // update relies on the id already being there.
    rec.id = VytvorGuid();
    hx::data::spust(db,
                    QStringLiteral("insert into Statistika (pacId, pracoviste, ordinace, icp, stred, psymbol, datStat, "
                                   "statSkup, popisStatSkup, username, id) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    hodnoty + QVariantList{rec.id.toString(QUuid::WithoutBraces)});
  } else {
    hx::data::spust(db,
                    QStringLiteral("update Statistika set pacId = ?, pracoviste = ?, ordinace = ?, icp = ?, stred = ?, "
                                   "psymbol = ?, datStat = ?, statSkup = ?, popisStatSkup = ?, username = ? where id = ?"),
                    hodnoty + QVariantList{rec.id.toString(QUuid::WithoutBraces)});
  }
}

bool ZamkniStatistiku(const QSqlDatabase &db, const QUuid &id, TRec_Statistika &rec) {
  QSqlRecord r;
  // The record is filled from the row read under the lock, and stays untouched when locking fails.
  return ZamkniRadekStrany(db, QStringLiteral("Statistika"), id, r) && NaplnRec_Statistika(r, rec);
}

} // namespace hx::desk
