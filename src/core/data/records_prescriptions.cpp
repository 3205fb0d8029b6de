// Prescription records and the positive-list loaders.
#include "core/data/records_prescriptions.h"

#include "core/data/HX_U_FCE_Platnost.h"

#include <QtSql/QSqlRecord>

HX_RECORD_INFO(Recepty, "Recepty", TRec_Recepty_FIELDS)
HX_RECORD_INFO(ReceptyCisla, "ReceptyCisla", TRec_ReceptyCisla_FIELDS)
HX_RECORD_INFO(ReceptyLeky, "ReceptyLeky", TRec_ReceptyLeky_FIELDS)
HX_RECORD_INFO(LogErp, "LogErp", TRec_LogErp_FIELDS)
HX_RECORD_INFO(PozitivniListy, "PozitivniListy", TRec_PozitivniListy_FIELDS)

using hx::data::Podminka;

// Both loaders look at the day of `datz` alone; the positive list has no interval questions.

bool NactiRec_PozitivniListy(TRec_PozitivniListy &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod), Podminka::platnaKeDni(rec.datz)});
}

bool NactiRec_PozitivniListy_Atc(TRec_PozitivniListy &rec) {
  // An entry without an order sorts first, as it always has.
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("atc"), rec.atc), Podminka::platnaKeDni(rec.datz)},
                            QStringLiteral("atc, poradi nulls first, kod"));
}

namespace hx::data {

QList<const RecordInfo *> recordsPrescriptions() {
  return {&TRec_Recepty::recordInfo(), &TRec_ReceptyCisla::recordInfo(), &TRec_ReceptyLeky::recordInfo(),
          &TRec_LogErp::recordInfo(), &TRec_PozitivniListy::recordInfo()};
}

} // namespace hx::data
