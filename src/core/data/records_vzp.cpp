// Insurer codebook records, their loaders, the diagnosis leaf test and the version lookup.
#include "core/data/records_vzp.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"

#include <QtSql/QSqlRecord>

HX_RECORD_INFO(CisVYK, "CisVZP_Vykony", TRec_CisVYK_FIELDS)
HX_RECORD_INFO(CisSVY, "CisVZP_Stomagvy", TRec_CisSVY_FIELDS)
HX_RECORD_INFO(CisDOP, "CisVZP_Doprava", TRec_CisDOP_FIELDS)
HX_RECORD_INFO(CisODB, "CisVZP_Odbornosti", TRec_CisODB_FIELDS)
HX_RECORD_INFO(CisMKN, "CisVZP_Diagnozy", TRec_CisMKN_FIELDS)
HX_RECORD_INFO(CisHVL, "CisVZP_HVLP", TRec_CisHVL_FIELDS)
HX_RECORD_INFO(CisNLEKY, "CisVZP_NLEKY", TRec_CisNLEKY_FIELDS)
HX_RECORD_INFO(CisIVL, "CisVZP_IVLP", TRec_CisIVL_FIELDS)
HX_RECORD_INFO(CisPZT, "CisVZP_PZT", TRec_CisPZT_FIELDS)
HX_RECORD_INFO(CisSTO, "CisVZP_STO", TRec_CisSTO_FIELDS)
HX_RECORD_INFO(CisFON, "CisVZP_VydFondy", TRec_CisFON_FIELDS)
HX_RECORD_INFO(CisDPECE, "CisVZP_DruhyPece", TRec_CisDPECE_FIELDS)
HX_RECORD_INFO(CisAMBULEKY, "CisVZP_AMBULEKY", TRec_CisAMBULEKY_FIELDS)

using hx::data::Podminka;

namespace {

template <class Rec> bool nactiPodleKodu(Rec &rec) {
  if (hx::data::jeIntervalovyRezim(rec.datz, rec.datu))
    return hx::data::nactiRecPlatnost(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
  // Looked up by the codes of every line of a document and every check of one: the statement is written once.
  static const hx::data::BodoveHledani hledani(Rec::recordInfo(), QStringLiteral("kod"));
  return hledani.nacti(hx::data::spojeniNacitani(), rec.kod, rec);
}

/// Whether a sub-code of the given length starts with the code. The prefix is compared as a substring,
/// not through LIKE, so that no character of the code acts as a wildcard.
bool maPodkod(const QString &kod, int delkaPodkodu) {
  QSqlRecord radek;
  return hx::data::prvniRadek(
      hx::data::spojeniNacitani(),
      QStringLiteral("select 1 from CisVZP_Diagnozy where left(kod, %1) = ? and length(kod) = %2 limit 1")
          .arg(kod.size())
          .arg(delkaPodkodu),
      {kod}, radek);
}

} // namespace

bool NactiRec_CisVYK(TRec_CisVYK &rec) { return nactiPodleKodu(rec); }
bool NactiRec_CisSVY(TRec_CisSVY &rec) { return nactiPodleKodu(rec); }
bool NactiRec_CisDOP(TRec_CisDOP &rec) { return nactiPodleKodu(rec); }
bool NactiRec_CisODB(TRec_CisODB &rec) { return nactiPodleKodu(rec); }
bool NactiRec_CisHVL(TRec_CisHVL &rec) { return nactiPodleKodu(rec); }
bool NactiRec_CisIVL(TRec_CisIVL &rec) { return nactiPodleKodu(rec); }
bool NactiRec_CisPZT(TRec_CisPZT &rec) { return nactiPodleKodu(rec); }
bool NactiRec_CisSTO(TRec_CisSTO &rec) { return nactiPodleKodu(rec); }
bool NactiRec_CisFON(TRec_CisFON &rec) { return nactiPodleKodu(rec); }
bool NactiRec_CisDPECE(TRec_CisDPECE &rec) { return nactiPodleKodu(rec); }

bool NactiRec_CisMKN(TRec_CisMKN &rec) {
  // Without a date the newest period of the code is meant, whether or not it has ended.
  if (rec.datz.isNull() && !hx::data::jeIntervalovyRezim(rec.datz, rec.datu))
    return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)}, QStringLiteral("datz desc"));
  return nactiPodleKodu(rec);
}

bool KontrolaDiagnozy(TRec_CisMKN rec, bool kontrolaDia5) {
  const QString kod = rec.kod;
  if (!NactiRec_CisMKN(rec))
    return false;
  if (kod.size() == 3)
    return !maPodkod(kod, 4);
  if (!kontrolaDia5)
    return true;
  if (kod.size() == 4)
    return !maPodkod(kod, 5);
  return true;
}

bool ZjistiVerziCisVZP(QObject *owner, const QString &typ, qint32 &verze, TDateTime &datz) {
  Q_UNUSED(owner); // the connection lives for the call only, so it needs no owner
  return hx::data::zjistiVerziRegistru(QStringLiteral("CisVZP"), typ, verze, datz);
}

namespace hx::data {

bool zjistiVerziRegistru(const QString &registr, const QString &typ, qint32 &verze, TDateTime &datz) {
  verze = 0;
  datz = TDateTime();
  if (!HX_F_DM)
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  const VypujceneSpojeni spojeni;
  Transakce transakce(spojeni.db());
  QSqlRecord radek;
  if (!prvniRadekTabulky(spojeni.db(), registr, {Podminka::rovno(QStringLiteral("typ"), typ)}, radek,
                         QStringLiteral("verze desc")))
    return false;
  qint32 v = 0;
  TDateTime d;
  if (!assignField(FieldType::Int32, &v, radek.value(QStringLiteral("verze"))) ||
      !assignField(FieldType::DateTime, &d, radek.value(QStringLiteral("datz"))))
    throw EHX_Databaze(QStringLiteral("Verzi číselníku %1 v registru %2 nelze přečíst.").arg(typ, registr));
  transakce.commit();
  verze = v;
  datz = d;
  return true;
}

QList<const RecordInfo *> recordsVzp() {
  return {&TRec_CisVYK::recordInfo(),  &TRec_CisSVY::recordInfo(),   &TRec_CisDOP::recordInfo(),
          &TRec_CisODB::recordInfo(),  &TRec_CisMKN::recordInfo(),   &TRec_CisHVL::recordInfo(),
          &TRec_CisNLEKY::recordInfo(), &TRec_CisIVL::recordInfo(),  &TRec_CisPZT::recordInfo(),
          &TRec_CisSTO::recordInfo(),  &TRec_CisFON::recordInfo(),   &TRec_CisDPECE::recordInfo(),
          &TRec_CisAMBULEKY::recordInfo()};
}

} // namespace hx::data
