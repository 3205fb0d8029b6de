// The shell's windows entered in the window catalogue, and the main window's steps that the shell's
// update, settings, integration and about windows provide, and the user's certificate store of the session.
#include "app/shell/okna_shellu.h"

#include "app/shell/HX_F.h"
#include "app/shell/HX_F_AutoCreateForm.h"
#include "app/shell/HX_U_Aktualizace.h"
#include "app/shell/HX_U_Implementace.h"
#include "app/shell/HX_U_Informace.h"
#include "app/shell/HX_U_KopieAktualizace.h"
#include "app/shell/HX_U_Nastaveni.h"
#include "app/shell/HX_U_StazeniAktualizace.h"
#include "app/shell/datoverozhrani.h"
#include "app/shell/sluzby_shellu.h"
#include "app/shell/verzeprogramu.h"
#include "billing/documents/okna_dokladu.h"
#include "billing/run/okna_vymeny.h"
#include "billing/run/okna_vyuctovani.h"
#include "codebooks/browse/okna_prohlizecu.h"
#include "codebooks/import/okna_importu.h"
#include "codebooks/practice/certifikaty.h"
#include "codebooks/practice/okna_ciselniku.h"
#include "codebooks/prices/okna_cen.h"
#include "comm/lab/dasta_zapis.h"
#include "comm/lab/okna_laboratore.h"
#include "comm/lab/okna_odesilani.h"
#include "comm/services/HX_U_FCE_LOGEET.h"
#include "comm/services/HX_U_VZP_B2B.h"
#include "comm/services/okna_sluzeb.h"
#include "core/data/HX_U_DM.h"
#include "desk/flow/okna_objednavek.h"
#include "desk/okna_desky.h"
#include "desk/prescriptions/HX_U_FCE_LOGERP.h"
#include "desk/prescriptions/okna_erp.h"
#include "desk/prescriptions/okna_receptu.h"
#include "desk/records/strany_zaznamu.h"
#include "desk/requests/okna_zadanek.h"
#include "economics/eet_uctu.h"
#include "economics/okna_ekonomiky.h"
#include "patients/register/okna_registru.h"
#include "print/okna_tisku.h"
#include "reports/okna_sestav.h"
#include "takeover/okna_prevzeti.h"
#include "ui/infra/okna_infra.h"
#include "ui/multimedia/okna_multimedia.h"
#include "ui/session/okna_relace.h"
#include "ui/session/okna_spravy.h"

namespace hx::shell {

namespace {

// The callback of the download and copy windows.
void spustProcesAktualizace() {
  if (HX_F)
    HX_F->SpustProcesAktualizaceAplikace();
}

} // namespace

void RegistrujOkna() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_AutoCreateForm());
  k.zapis(Zapis_HX_F_Informace(), [](const QString &) { ZobrazInformaceOAplikaci(); });
  k.zapis(Zapis_HX_F_Implementace(), [](const QString &) { NastaveniImplementaceAplikace(); });
  k.zapis(Zapis_HX_F_Aktualizace());
  k.zapis(Zapis_HX_F_StazeniAktualizace());
  k.zapis(Zapis_HX_F_KopieAktualizace());
  NastavSluzbyShellu();
}

void NastavSluzbyShellu() {
  TSluzbyShellu &s = SluzbyShellu();
  s.NactiAktImplementace = [] { NactiAktImplementace(); };
  s.AktualizujDatoveRozhrani = [] {
    if (HX_F_DM)
      AktualizujDatoveRozhrani(*HX_F_DM->Akt_Parametry);
  };
  s.KontrolaDatovehoRozhrani = [] {
    if (HX_F_DM)
      KontrolaDatovehoRozhrani(*HX_F_DM->Akt_Parametry);
  };
  // The settings window is made once and kept, as the start sequence has it: it belongs to the program,
  // not to a session, so the register of open windows, which logout waits to empty, never holds it.
  s.Nastaveni = [](bool prihlasen, bool &restart) {
    if (!HX_F_Nastaveni) {
      HX_F_Nastaveni = hx::session::vytvorInstanci<THX_F_Nastaveni>();
      QObject::connect(HX_F_Nastaveni, &QObject::destroyed, [] { HX_F_Nastaveni = nullptr; });
    }
    return HX_F_Nastaveni && HX_F_Nastaveni->Nastaveni(prihlasen, restart);
  };
  // The user's certificate store lives from login to logout, owned by the main window.
  s.VytvorUzivCert = [] { hx::ciselniky::VytvorUzivCert(HX_F); };
  // The e-prescription services' message log lives from login to logout.
  s.VytvorLogySluzeb = [] {
    hx::recepty::VytvorLogErp();
    hx::eet::VytvorLogEET();
  };
  s.UvolniLogySluzeb = [] {
    hx::recepty::UvolniLogErp();
    hx::eet::UvolniLogEET();
  };
  // The insurer's three B2B clients live from login to logout.
  s.VytvorVZP_B2B = [] { hx::b2b::VytvorKlientyB2B(); };
  // The accounts register a receipt through the sales-registration client.
  hx::ucty::TEetUctu::instance().klient = hx::ucty::TEetUctu::KlientPortalu();
  s.UvolniVZP_B2B = [] { hx::b2b::UvolniKlientyB2B(); };
  s.UvolniUzivCert = [] { hx::ciselniky::UvolniUzivCert(); };
  s.KontrolaCertifikatu = [] { hx::ciselniky::KontrolaCertifikatuPrihlaseni(); };
  s.VyberZdrojeAktualizace = [] { ::VyberZdrojeAktualizace(&spustProcesAktualizace); };
  s.AutomatickaAktualizace = [](const QString &url) {
    Vytvor_HX_F_StazeniAktualizace();
    bool nicNoveho = false;
    if (HX_F_StazeniAktualizace)
      HX_F_StazeniAktualizace->StazeniAktualizace(true, url, nicNoveho, &spustProcesAktualizace);
    Uvolni_HX_F_StazeniAktualizace();
  };
}

void RegistrujOknaModulu() {
  hx::session::RegistrujOkna();
  hx::session::RegistrujOknaSpravy();
  hx::ui::RegistrujOkna();
  hx::ui::RegistrujOknaMultimedia();
  hx::ciselniky::RegistrujOkna();
  hx::ceny::RegistrujOkna();
  hx::ciselniky::RegistrujOknaImportu();
  hx::prohlizece::RegistrujOknaProhlizecu();
  hx::registr::RegistrujOknaRegistru();
  hx::tisk::RegistrujOkna();
  hx::desk::RegistrujOknaDesky();
  hx::desk::records::RegistrujStranyZaznamu();
  hx::recepty::RegistrujOknaReceptu();
  hx::recepty::RegistrujOknaErp();
  hx::desk::zadanky::RegistrujZadanky();
  hx::lab::RegistrujOknaLaboratore();
  hx::lab::RegistrujOknaOdesilani();
  hx::lab::VerzeProgramuDasta() = &VerzeProgramu;
  hx::sluzby::RegistrujOknaSluzeb();
  hx::objednavky::RegistrujOknaObjednavek();
  hx::ekonomika::RegistrujOknaEkonomiky();
  hx::sestavy::RegistrujOknaSestav();
  hx::prevzeti::RegistrujOknaPrevzeti();
  hx::doklady::RegistrujOknaDokladu();
  hx::billing::RegistrujOknaVymeny();
  hx::billing::RegistrujOknaVyuctovani();
  hx::shell::RegistrujOkna();
}

} // namespace hx::shell
