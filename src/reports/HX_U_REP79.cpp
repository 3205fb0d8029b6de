// The conditions dialog of the billed dental material.
#include "reports/HX_U_REP79.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "reports/seznamy_kodu.h"
#include "reports/volby_trideni.h"
#include "ui/infra/VkComboEdit.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

// Collects the conditions for the overview of billed dental material on a single page. The
// constructor builds the controls and shows the default period and choices from
// HX_F_REP79_Nastaveni. vytvorSestavu reads the controls back into that record, checks the order
// of the dates and runs the HX_F_REP80 window on it.
HX_FORMULAR(THX_F_REP79, HX_F_REP79)

using namespace hx::sestavy;

THX_F_REP79::THX_F_REP79(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP79"), QStringLiteral("Přehled účtovaného stom. ZÚM"), QStringLiteral("REP79"),
                     parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);
  levy->addWidget(BoxObdobi(this, QStringLiteral("Výkony účtované v období"), E_DatumOd, E_DatumDo));
  m_volby = new TVolbyTrideni(levy, this, {.trideni = TVolbyTrideni::TrideniPojistoven()});
  // m_volby created these two controls; the dialog takes over the pointers but goes on setting and
  // reading the values through m_volby.
  m_volby->predej(RG_Trideni, CB_TiskVyberu);
  levy->addStretch();
  PridejSeznamKodu(pravy, this, TSeznamKodu::Pojistovny, E_Pojistovny);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Pracoviste, E_Pracoviste);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Lekari, E_Lekari);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Strediska, E_Strediska);
  pravy->addStretch();

  THX_F_REP80_Nastaveni &n = HX_F_REP79_Nastaveni;
  // The dates are written into the record first and shown from there, so both start out equal.
  DnyAktualnihoObdobi(n.datumOd, n.datumDo);
  E_DatumOd->setDate(n.datumOd);
  E_DatumDo->setDate(n.datumDo);
  m_volby->zobraz({.trideni = n.trideni, .tiskVyberu = n.tiskVyberu});
  dokonci();
}

THX_F_REP79::~THX_F_REP79() = default;

QWidget *THX_F_REP79::prvniOvladac() { return E_DatumOd; }

void THX_F_REP79::vytvorSestavu() {
  THX_F_REP80_Nastaveni &n = HX_F_REP79_Nastaveni;
  n.datumOd = E_DatumOd->date();
  n.datumDo = E_DatumDo->date();
  const TVolbyTrideni::Volby volby = m_volby->volby();
  n.trideni = volby.trideni;
  n.pojistovny = E_Pojistovny->text();
  n.pracoviste = E_Pracoviste->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.tiskVyberu = volby.tiskVyberu;
  // The same day in both fields is a valid one-day period. On a refusal the record already holds
  // the new values, but no window is created.
  if (n.datumOd > n.datumDo) {
    chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), E_DatumDo);
    return;
  }
  Vytvor_HX_F_REP80();
  if (HX_F_REP80) {
    HX_F_REP80->Spojeni = Spojeni;
    HX_F_REP80->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP80();
  // Puts the user back at the first field, ready for another run with changed conditions.
  E_DatumOd->setFocus();
}
