// The registration of the outgoing messages' windows.
#include "comm/lab/okna_odesilani.h"

#include "comm/lab/HX_U_DESK30.h"
#include "comm/lab/HX_U_DESK31.h"
#include "comm/lab/HX_U_DESK32.h"
#include "comm/lab/HX_U_DESK35.h"
#include "core/data/IZipKlice.h"
#include "desk/records/nalezy.h"
#include "desk/sluzby_desky.h"

namespace hx::lab {

// Enters the sending windows in the catalogue and fills the call slots of other parts with
// functions that create a window and run it. Those parts thus need no knowledge of these windows.
// The functions capture nothing and reach the windows through global pointers when called.
void RegistrujOknaOdesilani() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_DESK30());
  k.zapis(Zapis_HX_F_DESK31());
  k.zapis(Zapis_HX_F_DESK35());
  // The main menu's two settings actions open the editor on the signed-in user's dekurs or finding keys.
  k.zapis(Zapis_HX_F_DESK32(), [](const QString &vstup) {
    if (!HX_F_DM)
      return;
    // Only "Nalez" chooses the finding keys; any other input, even an empty one, opens the dekurs
    // keys. The choice is made at opening, so it follows the current session.
    TIZipKlice *klice = vstup == QLatin1String("Nalez") ? HX_F_DM->IZipKliceNalez : HX_F_DM->IZipKliceDekurs;
    if (!klice)
      return;
    Vytvor_HX_F_DESK32();
    if (HX_F_DESK32)
      HX_F_DESK32->NastaveniKlicuIZip(klice);
    Uvolni_HX_F_DESK32();
  });
  hx::session::vstupyOken().odesliNeodeslane = [] {
    Vytvor_HX_F_DESK30();
    if (HX_F_DESK30)
      HX_F_DESK30->OdesliNeodeslane();
    Uvolni_HX_F_DESK30();
  };
  hx::desk::nalezy::odeslaniNalezu().odeslatZpravu = [](const TRec_Kartoteka &pacient, const TRec_Nalezy &nalez) {
    // This window is not released after the call, unlike the others here.
    Vytvor_HX_F_DESK35();
    if (HX_F_DESK35)
      HX_F_DESK35->OdeslatZpravu(pacient, nalez);
  };
  hx::desk::sluzbyDesky().exportZaznamuIZIP = [](const TRec_Kartoteka &pacient, TDateTime den) {
    Vytvor_HX_F_DESK31();
    if (HX_F_DESK31)
      HX_F_DESK31->ExportZaznamuIZIP(pacient, den);
    Uvolni_HX_F_DESK31();
  };
}

} // namespace hx::lab
