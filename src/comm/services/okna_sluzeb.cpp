// The registration of the online services' windows, and the e-sick-leave client's slots in the practice codebooks.
#include "comm/services/okna_sluzeb.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "comm/services/HX_U_VZP_B2B.h"
#include "comm/services/HX_U_eNeschop.h"

namespace hx::sluzby {

void RegistrujOknaSluzeb() {
  hx::b2b::InstalujSlotyB2B();
  // The organisation parameters test the service and read the practice's ICPE through a client of one action.
  hx::ciselniky::sluzbyCiselniku().eNeschopTestService = [] {
    hx::eneschop::TeNeschop klient;
    return klient.TestService();
  };
  hx::ciselniky::sluzbyCiselniku().eNeschopVratIcpe = [](hx::ciselniky::TRec_eNeschop_RegistraceIcpe &r) {
    hx::eneschop::TeNeschop klient;
    return klient.VratIcpe(r);
  };
}

} // namespace hx::sluzby
