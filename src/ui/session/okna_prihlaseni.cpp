// The sign-in and password-change dialogs behind the shell's interface.
#include "ui/session/okna_prihlaseni.h"

#include "core/data/records_practice.h"
#include "ui/session/HX_F_Heslo.h"
#include "ui/session/HX_F_Prihlaseni.h"

namespace hx::ui::sezeni {

namespace {

// The dialogs are reached through their shared instances, so that the dialogs a test creates serve too.
class PristupKOknum : public IOknaPrihlaseni {
public:
  bool Prihlaseni() override { return HX_F_Prihlaseni && HX_F_Prihlaseni->Prihlaseni(); }
  bool AutomatickePrihlaseni(const QString &userName, const QString &password) override {
    return HX_F_Prihlaseni && HX_F_Prihlaseni->AutomatickePrihlaseni(userName, password);
  }
  bool BezZaznamuUzivatele() const override { return HX_F_Prihlaseni && HX_F_Prihlaseni->BezZaznamuUzivatele; }
  void ZapisPrihlaseniBezZaznamu() const override {
    if (HX_F_Prihlaseni)
      HX_F_Prihlaseni->ZapisPrihlaseniBezZaznamu();
  }
  bool ZmenaHesla(TRec_CisUzi &rec) override { return HX_F_Heslo && HX_F_Heslo->ZmenaHesla(rec); }
};

class VlastniOkna : public PristupKOknum {
public:
  explicit VlastniOkna(const QString &klic) { m_prihlaseni.KlicRegistruZakladni = klic; }

private:
  THX_F_Prihlaseni m_prihlaseni;
  THX_F_Heslo m_heslo;
};

} // namespace

std::unique_ptr<IOknaPrihlaseni> VytvorOknaPrihlaseni(const QString &klicRegistruZakladni) {
  return std::make_unique<VlastniOkna>(klicRegistruZakladni);
}

IOknaPrihlaseni *oknaPrihlaseni() {
  static PristupKOknum pristup;
  return HX_F_Prihlaseni || HX_F_Heslo ? &pristup : nullptr;
}

} // namespace hx::ui::sezeni
