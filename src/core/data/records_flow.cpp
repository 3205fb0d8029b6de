// Sick-leave, appointment, vaccination and preventive-check records, their fillers and the definition loaders.
#include "core/data/records_flow.h"

#include "core/data/HX_U_FCE_Platnost.h"

#include <QtSql/QSqlRecord>

HX_RECORD_INFO(Neschopenky, "Neschopenky", TRec_Neschopenky_FIELDS)
HX_RECORD_INFO(NeschopenkyUdalosti, "NeschopenkyUdalosti", TRec_NeschopenkyUdalosti_FIELDS)
HX_RECORD_INFO(LogENeschop, "LogENeschop", TRec_LogENeschop_FIELDS)
HX_RECORD_INFO(LogEET, "LogEET", TRec_LogEET_FIELDS)
HX_RECORD_INFO(Objednavky, "Objednavky", TRec_Objednavky_FIELDS)
HX_RECORD_INFO(Ockovani, "Ockovani", TRec_Ockovani_FIELDS)
HX_RECORD_INFO(Prohlidky, "Prohlidky", TRec_Prohlidky_FIELDS)
HX_RECORD_INFO(Statistika, "Statistika", TRec_Statistika_FIELDS)
HX_RECORD_INFO(CisVekoveIndexy, "CisVekoveIndexy", TRec_CisVekoveIndexy_FIELDS)
HX_RECORD_INFO(CisDegresniKoeficienty, "CisDegresniKoeficienty", TRec_CisDegresniKoeficienty_FIELDS)
HX_RECORD_INFO(CisOckoDef, "CisOckoDef", TRec_CisOckoDef_FIELDS)
HX_RECORD_INFO(CisOckoTerm, "CisOckoTerm", TRec_CisOckoTerm_FIELDS)
HX_RECORD_INFO(CisProhlidky, "CisProhlidky", TRec_CisProhlidky_FIELDS)
HX_RECORD_INFO(CisObce, "CisObce", TRec_CisObce_FIELDS)

using hx::data::Podminka;

bool NaplnRec_Neschopenky(const QSqlRecord &row, TRec_Neschopenky &rec) {
  if (!hx::data::NaplnRec(row, rec))
    return false;
  // The outing windows are hours of a day; whatever date the column carries is not part of them.
  for (TDateTime *cas : {&rec.vychazkyOd1, &rec.vychazkyDo1, &rec.vychazkyOd2, &rec.vychazkyDo2, &rec.vychazkyOd3,
                         &rec.vychazkyDo3, &rec.vychazkyOd4, &rec.vychazkyDo4, &rec.vychazkyOd5, &rec.vychazkyDo5,
                         &rec.vychazkyOd6, &rec.vychazkyDo6})
    *cas = cas->timePart();
  return true;
}

bool NaplnRec_CisOckoDef(const QSqlRecord &row, TRec_CisOckoDef &rec, const QString &prefix) {
  return hx::data::NaplnRec(row, rec, prefix);
}

bool NaplnRec_CisOckoTerm(const QSqlRecord &row, TRec_CisOckoTerm &rec, const QString &prefix) {
  return hx::data::NaplnRec(row, rec, prefix);
}

namespace {

template <class Rec> bool nactiPodleId(Rec &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("id"), rec.id.toString(QUuid::WithoutBraces))});
}

} // namespace

bool NactiRec_CisOckoDef_Id(TRec_CisOckoDef &rec) { return nactiPodleId(rec); }
bool NactiRec_CisOckoTerm_Id(TRec_CisOckoTerm &rec) { return nactiPodleId(rec); }
bool NactiRec_CisProhlidky_Id(TRec_CisProhlidky &rec) { return nactiPodleId(rec); }

namespace hx::data {

QList<const RecordInfo *> recordsFlow() {
  return {&TRec_Neschopenky::recordInfo(),     &TRec_NeschopenkyUdalosti::recordInfo(),
          &TRec_LogENeschop::recordInfo(),     &TRec_LogEET::recordInfo(),
          &TRec_Objednavky::recordInfo(),      &TRec_Ockovani::recordInfo(),
          &TRec_Prohlidky::recordInfo(),       &TRec_Statistika::recordInfo(),
          &TRec_CisVekoveIndexy::recordInfo(), &TRec_CisDegresniKoeficienty::recordInfo(),
          &TRec_CisOckoDef::recordInfo(),      &TRec_CisOckoTerm::recordInfo(),
          &TRec_CisProhlidky::recordInfo(),    &TRec_CisObce::recordInfo()};
}

} // namespace hx::data
