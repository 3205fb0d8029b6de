// Electronic laboratory requests and paper request forms.
#include "core/data/records_requests.h"

HX_RECORD_INFO(ElZadanky, "ElZadanky", TRec_ElZadanky_FIELDS)
HX_RECORD_INFO(ElZadankyCisla, "ElZadankyCisla", TRec_ElZadankyCisla_FIELDS)
HX_RECORD_INFO(ElZadankyPolozky, "ElZadankyPolozky", TRec_ElZadankyPolozky_FIELDS)
HX_RECORD_INFO(Zadanky, "Zadanky", TRec_Zadanky_FIELDS)

namespace hx::data {

QList<const RecordInfo *> recordsRequests() {
  return {&TRec_ElZadanky::recordInfo(), &TRec_ElZadankyCisla::recordInfo(), &TRec_ElZadankyPolozky::recordInfo(),
          &TRec_Zadanky::recordInfo()};
}

} // namespace hx::data
