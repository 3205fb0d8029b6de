// The conditions dialog of the patient registrations overview.
#include "reports/HX_U_REP63.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "reports/seznamy_kodu.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

// Collects the conditions of the patient registrations overview and starts its generation. The
// constructor builds the controls in two columns and fills them from HX_F_REP63_Nastaveni through
// nactiOvladace. On a run, vytvorSestavu writes them back through ulozOvladace, checks the stored
// values and passes them to the HX_F_REP64 window. A new condition therefore has to be added to
// both copying methods, or it won't survive the way from settings to control and back.
HX_FORMULAR(THX_F_REP63, HX_F_REP63)

using namespace hx::sestavy;

namespace {
// Returns the widget with its own type, so that one expression can create, name and assign a
// control.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

THX_F_REP63::THX_F_REP63(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP63"), QStringLiteral("Přehled registrací pacientů"), QStringLiteral("REP63"), parent) {
  auto *sloupce = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  sloupce->addLayout(levy);
  sloupce->addLayout(pravy);
  obsah()->addLayout(sloupce);

  auto *den = new QFormLayout;
  E_KeDni = pojmenuj(new TVkDateEdit(this), "E_KeDni");
  den->addRow(QStringLiteral("Přehled registrací ke dni:"), E_KeDni);
  levy->addLayout(den);
  CB_NevypisovatPac = pojmenuj(new QCheckBox(QStringLiteral("Nevypisovat jednotlivé pacienty"), this), "CB_NevypisovatPac");
  levy->addWidget(CB_NevypisovatPac);
  RG_TrideniPac = pojmenuj(new hx::ui::RadioGroup(this), "RG_TrideniPac");
  RG_TrideniPac->setTitle(QStringLiteral("Třídění výpisu pacientů"));
  RG_TrideniPac->setItems({QStringLiteral("Příjmení, jméno"), QStringLiteral("Rodné číslo"), QStringLiteral("Datum registrace")});
  levy->addWidget(RG_TrideniPac);
  PridejSeznamKodu(levy, this, TSeznamKodu::Pojistovny, E_Pojistovny);
  PridejSeznamKodu(levy, this, TSeznamKodu::Lekari, E_Lekari);

  auto *stavy = new QGroupBox(QStringLiteral("Výběr stavů registrací"), this);
  auto *ls = new QVBoxLayout(stavy);
  CB_StavPrijate = pojmenuj(new QCheckBox(QStringLiteral("Přijaté"), stavy), "CB_StavPrijate");
  CB_StavNevyzadane = pojmenuj(new QCheckBox(QStringLiteral("Nevyžádané"), stavy), "CB_StavNevyzadane");
  CB_StavVyzadane = pojmenuj(new QCheckBox(QStringLiteral("Vyžádané"), stavy), "CB_StavVyzadane");
  CB_StavZamitnute = pojmenuj(new QCheckBox(QStringLiteral("Zamítnuté"), stavy), "CB_StavZamitnute");
  for (QCheckBox *c : {CB_StavPrijate, CB_StavNevyzadane, CB_StavVyzadane, CB_StavZamitnute})
    ls->addWidget(c);
  // The user can't switch these two states, but they are still loaded and stored, so whatever the
  // settings hold for them also counts in the check for at least one state.
  CB_StavVyzadane->setEnabled(false);
  CB_StavZamitnute->setEnabled(false);
  pravy->addWidget(stavy);
  auto *seskupeni = new QGroupBox(QStringLiteral("Třídění (seskupení)"), this);
  auto *lg = new QVBoxLayout(seskupeni);
  CB_SeskupeniPojistovny = pojmenuj(new QCheckBox(QStringLiteral("Pojišťovny"), seskupeni), "CB_SeskupeniPojistovny");
  CB_SeskupeniLekari = pojmenuj(new QCheckBox(QStringLiteral("Lékaři"), seskupeni), "CB_SeskupeniLekari");
  CB_SeskupeniLekari->setEnabled(false); // the overview is always by doctor
  lg->addWidget(CB_SeskupeniPojistovny);
  lg->addWidget(CB_SeskupeniLekari);
  pravy->addWidget(seskupeni);
  RG_VyberPac = pojmenuj(new hx::ui::RadioGroup(this), "RG_VyberPac");
  RG_VyberPac->setTitle(QStringLiteral("Výběr pacientů"));
  RG_VyberPac->setItems({QStringLiteral("Pouze aktuální"), QStringLiteral("Pouze zrušení"), QStringLiteral("Všichni")});
  pravy->addWidget(RG_VyberPac);
  pravy->addStretch();
  // The patients' order has no meaning when they are not listed. The radio group is the context of
  // the connection, so the slot is dropped together with it.
  connect(CB_NevypisovatPac, &QCheckBox::toggled, RG_TrideniPac, [this](bool b) { RG_TrideniPac->setEnabled(!b); });

  // Must come after the controls are created: it uses them without testing the pointers.
  nactiOvladace();
  dokonci();
}

THX_F_REP63::~THX_F_REP63() = default;

QWidget *THX_F_REP63::prvniOvladac() { return E_KeDni; }

void THX_F_REP63::nactiOvladace() {
  const THX_F_REP64_Nastaveni &n = HX_F_REP63_Nastaveni;
  E_KeDni->setDate(n.keDni);
  CB_NevypisovatPac->setChecked(n.nevypisovatPac);
  // Set here as well, because `toggled` is not emitted when setChecked leaves the state unchanged.
  RG_TrideniPac->setEnabled(!n.nevypisovatPac);
  // The order is stored from 1 but the index runs from 0: 3 selects index 2, and an out-of-range 0
  // is raised to 1 and selects index 0.
  RG_TrideniPac->setItemIndex(qBound(1, n.trideni, 3) - 1);
  E_Pojistovny->setText(n.pojistovny);
  E_Lekari->setText(n.lekari);
  CB_StavPrijate->setChecked(n.stavPrijate);
  CB_StavNevyzadane->setChecked(n.stavNevyzadane);
  CB_StavVyzadane->setChecked(n.stavVyzadane);
  CB_StavZamitnute->setChecked(n.stavZamitnute);
  CB_SeskupeniPojistovny->setChecked(n.seskupeniPojistovny);
  CB_SeskupeniLekari->setChecked(n.seskupeniLekari);
  // Unlike the order above, this value is stored from 0, the same as the index; 5 would be cut to
  // 2, the last item.
  RG_VyberPac->setItemIndex(qBound(0, n.vyberPac, 2));
}

void THX_F_REP63::ulozOvladace() {
  THX_F_REP64_Nastaveni &n = HX_F_REP63_Nastaveni;
  // An empty field is stored as a null QDate, which vytvorSestavu then refuses through isValid.
  n.keDni = E_KeDni->JePrazdne() ? QDate() : E_KeDni->date();
  n.nevypisovatPac = CB_NevypisovatPac->isChecked();
  // An index of -1 is stored as 0 + 1 = 1, the first order; index 2 is stored as 3.
  n.trideni = qMax(0, RG_TrideniPac->itemIndex()) + 1;
  n.pojistovny = E_Pojistovny->text();
  n.lekari = E_Lekari->text();
  n.stavPrijate = CB_StavPrijate->isChecked();
  n.stavNevyzadane = CB_StavNevyzadane->isChecked();
  n.stavVyzadane = CB_StavVyzadane->isChecked();
  n.stavZamitnute = CB_StavZamitnute->isChecked();
  n.seskupeniPojistovny = CB_SeskupeniPojistovny->isChecked();
  n.seskupeniLekari = CB_SeskupeniLekari->isChecked();
  n.vyberPac = qMax(0, RG_VyberPac->itemIndex());
}

void THX_F_REP63::vytvorSestavu() {
  // The checks below read the settings, so the controls are stored first; a refused entry stays in
  // the settings too.
  ulozOvladace();
  const THX_F_REP64_Nastaveni &n = HX_F_REP63_Nastaveni;
  if (!n.keDni.isValid()) {
    chyba(QStringLiteral("Datum Ke kterému si přejete vytvořit sestavu musí být zadaný!"), E_KeDni);
    return;
  }
  if (!n.stavPrijate && !n.stavNevyzadane && !n.stavVyzadane && !n.stavZamitnute) {
    chyba(QStringLiteral("Alespoň jeden stav registrací musí být vybraný!"), CB_StavPrijate);
    return;
  }
  Vytvor_HX_F_REP64();
  // The connection and a replaced print step must be set before VytvorSestavu, which shows the
  // window modally; the window is released only after that call returns.
  if (HX_F_REP64) {
    HX_F_REP64->Spojeni = Spojeni;
    if (tiskRegistraci)
      HX_F_REP64->tisk = tiskRegistraci;
    HX_F_REP64->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP64();
  E_KeDni->setFocus();
}
