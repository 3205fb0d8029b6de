// The conditions dialog of the regulatory fees.
#include "reports/HX_U_REP111.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "reports/obdobi_sestav.h"
#include "reports/seznamy_kodu.h"
#include "reports/volby_trideni.h"
#include "ui/infra/VkComboEdit.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Collects the conditions of the regulatory fees report and starts its generation. The constructor
// builds the controls, fills the settings with a default period and shows them. On confirmation
// vytvorSestavu reads the controls back into the same settings, checks the period and runs the
// window HX_F_REP112 modally over them.
HX_FORMULAR(THX_F_REP111, HX_F_REP111)

using namespace hx::sestavy;

THX_F_REP111::THX_F_REP111(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP111"), QStringLiteral("Přehled regulačních poplatků"), QStringLiteral("REP111"), parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);
  // Assigns just the period part of this object, which sets the inherited control pointers in one
  // step. GB_Obdobi and the other period controls are usable only after this line.
  static_cast<TObdobiMesicu &>(*this) = BoxObdobiMesicu(this, QStringLiteral("Platby v období"), QStringLiteral("Výběr dle data výkonu reg. poplatku"));
  levy->addWidget(GB_Obdobi);
  m_volby =
      new TVolbyTrideni(levy, this,
                        {.trideni = {QStringLiteral("Celé zařízení"), QStringLiteral("Pojišťovna"),
                                     QStringLiteral("IČL/IČP"), QStringLiteral("Středisko"), QStringLiteral("P.symbol"),
                                     QStringLiteral("Odbornost"), QStringLiteral("Období v roce")},
                         .nazevPolozek = "CB_SestavaSPolozkami",
                         .textPolozek = QStringLiteral("Sestava s položkami (jednotlivé reg. poplatky)"),
                         .nestrankovat = true});
  // Copies the pointers of the created controls into the public members, so that both the helper
  // and the members refer to the same widgets.
  m_volby->predej(RG_Trideni, CB_SestavaSPolozkami, CB_TiskVyberu, CB_ZaSkupinamiNestrankovat);
  // Each call creates an edit and sets the pointer given last. All five are needed, because
  // vytvorSestavu reads their texts without a null test.
  PridejSeznamKodu(pravy, this, TSeznamKodu::Pojistovny, E_Pojistovny);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Lekari, E_Lekari);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Strediska, E_Strediska);
  PridejSeznamKodu(pravy, this, TSeznamKodu::PSymboly, E_PSymboly);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Odbornosti, E_Odbornosti);
  levy->addStretch();
  pravy->addStretch();

  THX_F_REP112_Nastaveni &n = HX_F_REP111_Nastaveni;
  // The defaults have to be in the settings before they are shown, as the next call fills the
  // controls from them.
  VychoziObdobiMesicu(PoleObdobi(n));
  ZobrazObdobiMesicu(*this, PoleObdobi(n));
  m_volby->zobraz({.trideni = n.trideni,
                   .polozky = n.sestavaSPolozkami,
                   .tiskVyberu = n.tiskVyberu,
                   .nestrankovat = n.zaSkupinamiNestrankovat});

  // Runs after the period has been shown, so it works with the final state of the controls.
  nastavObdobi();
  dokonci();
}

THX_F_REP111::~THX_F_REP111() = default;

// The focus follows the chosen kind of period: the starting month when RB_Obdobi is checked, the
// starting date otherwise.
QWidget *THX_F_REP111::prvniOvladac() { return RB_Obdobi->isChecked() ? static_cast<QWidget *>(E_MesicOd) : E_DatumOd; }

void THX_F_REP111::nastavObdobi() {
  NastavObdobiMesicu(*this);
}

void THX_F_REP111::vytvorSestavu() {
  // A reference to the member, so the values read below stay in the dialog after the run.
  THX_F_REP112_Nastaveni &n = HX_F_REP111_Nastaveni;
  NactiObdobiMesicu(*this, PoleObdobi(n), false);
  const TVolbyTrideni::Volby volby = m_volby->volby();
  n.trideni = volby.trideni;
  n.pojistovny = E_Pojistovny->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.psymboly = E_PSymboly->text();
  n.odbornosti = E_Odbornosti->text();
  n.sestavaSPolozkami = volby.polozky;
  n.zaSkupinamiNestrankovat = volby.nestrankovat;
  n.tiskVyberu = volby.tiskVyberu;
  QString zprava;
  // A returned widget means a wrong period: the message is shown at that control and no window is
  // created. The settings already hold the refused values then, and the next attempt reads all of
  // them again.
  if (QWidget *w = ChybaObdobiMesicu(*this, PoleObdobi(n), zprava)) {
    chyba(zprava, w);
    return;
  }

  Vytvor_HX_F_REP112();
  if (HX_F_REP112) {
    // The connection has to be set before VytvorSestavu, which returns only after the window has
    // closed.
    HX_F_REP112->Spojeni = Spojeni;
    HX_F_REP112->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP112();
  GB_Obdobi->setFocus();
}
