// The registration of the online services' windows, and the e-sick-leave client's slots in the practice codebooks.
#include "comm/services/okna_sluzeb.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "comm/services/HX_U_DESK0C.h"
#include "comm/services/HX_U_LOGENESCHOP01.h"
#include "comm/services/HX_U_NESCHOP02.h"
#include "comm/services/HX_U_SMS01.h"
#include "comm/services/HX_U_SMS03.h"
#include "comm/services/HX_U_SMSKOM01.h"
#include "comm/services/HX_U_VZP_B2B.h"
#include "comm/services/HX_U_eNeschop.h"
#include "ui/katalog/katalog_oken.h"

namespace hx::sluzby {

void RegistrujOknaSluzeb() {
  hx::b2b::InstalujSlotyB2B();
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_LOGENESCHOP01());
  k.zapis(Zapis_HX_F_NESCHOP02());
  hx::eneschop::VyberPolozkyENeschop() = VyberPolozkyDialogem;
  hx::neschopenky::RegistrujStranuNeschopenek();
  k.zapis(Zapis_HX_F_SMS03());
  k.zapis(Zapis_HX_F_SMS01(), [](const QString &) {
    Vytvor_HX_F_SMS01();
    if (HX_F_SMS01)
      HX_F_SMS01->ZobrazSMS();
  });
  k.zapis(Zapis_HX_F_SMSKOM01(), [](const QString &) {
    Vytvor_HX_F_SMSKOM01();
    if (HX_F_SMSKOM01)
      HX_F_SMSKOM01->ParametrySmsKomunikace();
  });
  hx::session::TVstupyOken &v = hx::session::vstupyOken();
  // A new SMS to the patient of the register, the search or the desk.
  v.novaSMS = [](qint32 pacId) {
    Vytvor_HX_F_SMS03();
    if (!HX_F_SMS03)
      return;
    TRec_SMSKomunikace r;
    r.pacId = pacId;
    HX_F_SMS03->NovaSMS(r);
    Uvolni_HX_F_SMS03();
  };
  v.konecSmsKomunikace = [] {
    if (HX_F_SMSKOM01)
      HX_F_SMSKOM01->Konec();
  };
  hx::sms::ovladaniSms().obnovOkno = [] {
    if (HX_F_SMSKOM01) {
      HX_F_SMSKOM01->AktualizujStavSmsKomunikace();
      HX_F_SMSKOM01->AktualizaceStavuSms();
    }
  };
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
