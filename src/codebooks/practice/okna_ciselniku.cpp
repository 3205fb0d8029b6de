// The practice codebooks in the window catalogue and the session's pickers.
#include "codebooks/practice/okna_ciselniku.h"

#include "codebooks/practice/HX_U_CERT_PIN.h"
#include "codebooks/practice/HX_U_CERT_VYBER.h"
#include "codebooks/practice/HX_U_CISCER01.h"
#include "codebooks/practice/HX_U_CISOCK01.h"
#include "codebooks/practice/HX_U_CISOPR01.h"
#include "codebooks/practice/HX_U_CISPROHL01.h"
#include "codebooks/practice/HX_U_CISSKOPR01.h"
#include "codebooks/practice/HX_U_DIS01.h"
#include "codebooks/practice/HX_U_LAB01.h"
#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/HX_U_MAT01.h"
#include "codebooks/practice/HX_U_OBCE01.h"
#include "codebooks/practice/HX_U_OBJKNIH01.h"
#include "codebooks/practice/HX_U_ORD01.h"
#include "codebooks/practice/HX_U_PAR01.h"
#include "codebooks/practice/HX_U_PRC01.h"
#include "codebooks/practice/HX_U_PSYM01.h"
#include "codebooks/practice/HX_U_SKU01.h"
#include "codebooks/practice/HX_U_STATSK01.h"
#include "codebooks/practice/HX_U_ZAD01.h"
#include "codebooks/practice/HX_U_VAR01.h"
#include "codebooks/practice/certifikaty.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/session/vybery.h"

#include <QtWidgets/QApplication>

namespace hx::ciselniky {

// Fills two session-wide registries: the window catalogue, and slots of function objects through
// which other code reaches the pickers and the certificate dialogs without including their
// windows. Lists are entered with an opener built by vstupSeznamu, their settings dialogs and
// details without one. The installed handlers look at the global window pointers and at HX_F_DM
// when they are called, not when they are installed, so registration needs no window to exist yet.
// The modal dialogs run here follow one order: create, test the pointer, run, release.
// RegistrujCertifikaty is the last step and fills further slots of the same objects.
void RegistrujOkna() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  // vstupSeznamu holds the global pointer by reference, so the opener sees the window that the
  // Vytvor_ function puts there later; a copy taken now would keep today's value, usually null.
  k.zapis(Zapis_HX_F_VAR01(), vstupSeznamu(HX_F_VAR01, &Vytvor_HX_F_VAR01));
  k.zapis(Zapis_HX_F_VAR02());
  k.zapis(Zapis_HX_F_VAR03());
  k.zapis(Zapis_HX_F_PSYM01(), vstupSeznamu(HX_F_PSYM01, &Vytvor_HX_F_PSYM01));
  k.zapis(Zapis_HX_F_PSYM02());
  k.zapis(Zapis_HX_F_PSYM03());
  k.zapis(Zapis_HX_F_LEK01(), vstupSeznamu(HX_F_LEK01, &Vytvor_HX_F_LEK01));
  k.zapis(Zapis_HX_F_LEK02());
  k.zapis(Zapis_HX_F_LEK03());
  k.zapis(Zapis_HX_F_PRC01(), vstupSeznamu(HX_F_PRC01, &Vytvor_HX_F_PRC01));
  k.zapis(Zapis_HX_F_PRC03());
  k.zapis(Zapis_HX_F_ORD01(), vstupSeznamu(HX_F_ORD01, &Vytvor_HX_F_ORD01));
  k.zapis(Zapis_HX_F_ORD03());
  k.zapis(Zapis_HX_F_LAB01(), vstupSeznamu(HX_F_LAB01, &Vytvor_HX_F_LAB01));
  k.zapis(Zapis_HX_F_LAB03());
  k.zapis(Zapis_HX_F_OBCE01(), vstupSeznamu(HX_F_OBCE01, &Vytvor_HX_F_OBCE01));
  k.zapis(Zapis_HX_F_OBCE03());
  k.zapis(Zapis_HX_F_DIS01(), vstupSeznamu(HX_F_DIS01, &Vytvor_HX_F_DIS01));
  k.zapis(Zapis_HX_F_DIS03());
  k.zapis(Zapis_HX_F_STATSK01(), vstupSeznamu(HX_F_STATSK01, &Vytvor_HX_F_STATSK01));
  k.zapis(Zapis_HX_F_STATSK03());
  k.zapis(Zapis_HX_F_OBJKNIH01(), vstupSeznamu(HX_F_OBJKNIH01, &Vytvor_HX_F_OBJKNIH01));
  k.zapis(Zapis_HX_F_OBJKNIH03());

  k.zapis(Zapis_HX_F_CISOPR01(), vstupSeznamu(HX_F_CISOPR01, &Vytvor_HX_F_CISOPR01));
  k.zapis(Zapis_HX_F_CISOPR03());
  k.zapis(Zapis_HX_F_CISSKOPR01(), vstupSeznamu(HX_F_CISSKOPR01, &Vytvor_HX_F_CISSKOPR01));
  k.zapis(Zapis_HX_F_CISSKOPR03());
  k.zapis(Zapis_HX_F_ZAD01(), vstupSeznamu(HX_F_ZAD01, &Vytvor_HX_F_ZAD01));
  k.zapis(Zapis_HX_F_ZAD02());
  k.zapis(Zapis_HX_F_ZAD03());
  k.zapis(Zapis_HX_F_MAT01(), vstupSeznamu(HX_F_MAT01, &Vytvor_HX_F_MAT01));
  k.zapis(Zapis_HX_F_MAT02());
  k.zapis(Zapis_HX_F_MAT03());
  k.zapis(Zapis_HX_F_SKU01(), vstupSeznamu(HX_F_SKU01, &Vytvor_HX_F_SKU01));
  k.zapis(Zapis_HX_F_SKU03());
  k.zapis(Zapis_HX_F_CISOCK01(), vstupSeznamu(HX_F_CISOCK01, &Vytvor_HX_F_CISOCK01));
  k.zapis(Zapis_HX_F_CISOCK02());
  k.zapis(Zapis_HX_F_CISOCK03());
  k.zapis(Zapis_HX_F_CISPROHL01(), vstupSeznamu(HX_F_CISPROHL01, &Vytvor_HX_F_CISPROHL01));
  k.zapis(Zapis_HX_F_CISPROHL03());
  // The parameters window is no list, so its menu entry goes through the session's slot. The slot
  // is looked up when the entry is chosen, which is why it may be assigned only in the next
  // statement.
  k.zapis(Zapis_HX_F_PAR01(), [](const QString &) { hx::session::vstupyOken().zmenaParametru(); });
  hx::session::vstupyOken().zmenaParametru = [] {
    Vytvor_HX_F_PAR01();
    if (HX_F_PAR01)
      HX_F_PAR01->ZmenaParametru();
    Uvolni_HX_F_PAR01();
  };

  hx::session::SluzbyVyberu &v = hx::session::sluzbyVyberu();
  // The slot takes the record by reference, so a picker can fill the caller's own record. The name
  // called inside the lambda is the free function, not the slot being assigned.
  v.VyberCisVar = [](TRec_CisVar &r) { return VyberCisVar(r); };
  v.VyberCisPSym = [](TRec_CisPSym &r) { return VyberCisPSym(r); };
  v.VyberCisLek = [](TRec_CisLek &r) { return VyberCisLek(r); };
  v.VyberCisOrd = [](TRec_CisOrd &r) { return VyberCisOrd(r); };
  v.VyberCisPrac = [](TRec_CisPrac &r) { return VyberCisPrac(r); };
  RegistrujCertifikaty();
}

void RegistrujCertifikaty() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_CISCER01(), vstupSeznamu(HX_F_CISCER01, &Vytvor_HX_F_CISCER01));
  k.zapis(Zapis_HX_F_CISCER02());
  k.zapis(Zapis_HX_F_CISCER03());
  // These two dialogs have no opener: the callbacks below create and release them for each use.
  k.zapis(Zapis_HX_F_CERT_VYBER());
  k.zapis(Zapis_HX_F_CERT_PIN());

  hx::crypto::ZdrojDatabaze().nactiCertifikat = [](const QString &sn, hx::crypto::TCertifikat &c) {
    // The callback outlives this function and may be asked while no data module exists; without
    // the test a null pointer would be dereferenced.
    if (!HX_F_DM)
      return false;
    try {
      return NactiCertifikatZTabulky(HX_F_DM->ADO_Spojeni(), sn, c);
    } catch (const EHX_Databaze &) {
      // A lookup that fails counts as not found, as a file that does not open does.
      return false;
    }
  };
  hx::crypto::TSluzbyCertifikatu &c = hx::crypto::SluzbyCertifikatu();
  // The settings are read anew on each call, so a changed parameter counts from the next one.
  // Without a data module the caller gets the default-constructed settings.
  c.nastaveni = [] {
    hx::crypto::TNastaveniPodpisu n;
    if (HX_F_DM) {
      n.SerioveCisloCertifikatu = HX_F_DM->Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu.trimmed();
      n.Certifikat_ICA_PKSC11 = HX_F_DM->Rec_Param_DigitalniPodpis.Certifikat_ICA_PKSC11;
      n.Cesta_PKCS11_ICA = HX_F_DM->Rec_Akt_Implementace.Cesta_PKCS11_ICA;
    }
    return n;
  };
  c.vyberCertifikat = [](const QString &ucel, QString &sn) {
    Vytvor_HX_F_CERT_VYBER();
    // The result is kept in a local because the window is released before the return. When no
    // window was created, the && stops at the null pointer: the answer is false and sn stays as
    // the caller passed it.
    const bool ok = HX_F_CERT_VYBER && HX_F_CERT_VYBER->VyberCertifikat(ucel, sn);
    Uvolni_HX_F_CERT_VYBER();
    return ok;
  };
  c.zadejPIN = [](QString &pin) {
    Vytvor_HX_F_CERT_PIN();
    const bool ok = HX_F_CERT_PIN && HX_F_CERT_PIN->GetPIN(pin);
    Uvolni_HX_F_CERT_PIN();
    return ok;
  };
  c.zprava = [](hx::crypto::TSluzbyCertifikatu::Ikona ikona, const QString &titulek, const QString &text) {
    using I = hx::crypto::TSluzbyCertifikatu::Ikona;
    // The certificate services have an icon type of their own, translated to Qt's here. Anything
    // other than Chyba and Varovani shows as information.
    const QMessageBox::Icon i = ikona == I::Chyba      ? QMessageBox::Critical
                                : ikona == I::Varovani ? QMessageBox::Warning
                                                       : QMessageBox::Information;
    // The parent is whichever window is active at the moment of the message; Qt returns null when
    // none of the application's windows is.
    hx::ui::zobrazZpravu(QApplication::activeWindow(), {i, titulek, text});
  };

  hx::session::SluzbyVyberu &v = hx::session::sluzbyVyberu();
  v.VyberCertifikatModal = [](const QString &ucel, QString &sn) { return hx::crypto::VyberCertifikatModal(ucel, sn); };
  v.ZobrazInformaceOCertifikatu = [](const QString &sn) { return hx::crypto::ZobrazInformaceONalezenemCertifikatu(sn); };
}

} // namespace hx::ciselniky
