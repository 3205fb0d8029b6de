// The outgoing message queue, received laboratory packets and text messages.
#include "core/data/records_messages.h"

HX_RECORD_INFO(ElKomOut, "ElKomOut", TRec_ElKomOut_FIELDS)
HX_RECORD_INFO(ElKomIn, "ElKomIn", TRec_ElKomIn_FIELDS)
HX_RECORD_INFO(SMSKomunikace, "SMSKomunikace", TRec_SMSKomunikace_FIELDS)

namespace hx::data {

QList<const RecordInfo *> recordsMessages() {
  return {&TRec_ElKomOut::recordInfo(), &TRec_ElKomIn::recordInfo(), &TRec_SMSKomunikace::recordInfo()};
}

} // namespace hx::data
