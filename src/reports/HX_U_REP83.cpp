// The conditions dialog of the daily overview of direct payments.
#include "reports/HX_U_REP83.h"

#include "reports/seznamy_kodu.h"
#include "reports/volby_trideni.h"
#include "ui/infra/VkComboEdit.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

// Collects a payment period, a sort order and code lists, checks the period and runs the report
// window with them. The constructor builds the controls and shows the settings kept in
// HX_F_REP83_Nastaveni; vytvorSestavu reads the controls back into the same settings, so these
// carry the state from one run to the next. An accepted period leads to an HX_F_REP84 window that
// is created for one run and released after it.
HX_FORMULAR(THX_F_REP83, HX_F_REP83)

using namespace hx::sestavy;

THX_F_REP83::THX_F_REP83(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP83"), QStringLiteral("Denní přehled přímých úhrad pacientů"),
                     QStringLiteral("REP83"), parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);
  // BoxObdobi fills in E_DatumOd and E_DatumDo, which are null until then, so it has to run ahead
  // of the setDate calls below.
  levy->addWidget(BoxObdobi(this, QStringLiteral("Platby v období"), E_DatumOd, E_DatumDo));
  m_volby = new TVolbyTrideni(levy, this,
                              {.trideni = TVolbyTrideni::TrideniOrdinaci(),
                               .nazevPolozek = "CB_SestavaSPolozkami",
                               .textPolozek = QStringLiteral("Sestava s kódy výkonů, dopravy a ZUM")});
  m_volby->predej(RG_Trideni, CB_SestavaSPolozkami, CB_TiskVyberu);
  levy->addStretch();
  PridejSeznamKodu(pravy, this, TSeznamKodu::Pracoviste, E_Pracoviste);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Ordinace, E_Ordinace);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Lekari, E_Lekari);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Strediska, E_Strediska);
  pravy->addStretch();

  THX_F_REP84_Nastaveni &n = HX_F_REP83_Nastaveni;
  n.datumOd = n.datumDo = QDate::currentDate();
  E_DatumOd->setDate(n.datumOd);
  E_DatumDo->setDate(n.datumDo);
  m_volby->zobraz({.trideni = n.trideni, .polozky = n.sestavaSPolozkami, .tiskVyberu = n.tiskVyberu});
  dokonci();
}

THX_F_REP83::~THX_F_REP83() = default;

QWidget *THX_F_REP83::prvniOvladac() { return E_DatumOd; }

void THX_F_REP83::vytvorSestavu() {
  THX_F_REP84_Nastaveni &n = HX_F_REP83_Nastaveni;
  n.datumOd = E_DatumOd->date();
  n.datumDo = E_DatumDo->date();
  const TVolbyTrideni::Volby volby = m_volby->volby();
  n.trideni = volby.trideni;
  n.pracoviste = E_Pracoviste->text();
  n.ordinace = E_Ordinace->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.sestavaSPolozkami = volby.polozky;
  n.tiskVyberu = volby.tiskVyberu;
  // Equal dates pass, so 5 March to 5 March gives a one-day report. The settings are already
  // overwritten at this point, and a refused period stays in them until the next attempt.
  if (n.datumOd > n.datumDo) {
    chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), E_DatumDo);
    return;
  }
  Vytvor_HX_F_REP84();
  if (HX_F_REP84) {
    // The connection has to be set before VytvorSestavu, which returns when the modal run is over.
    HX_F_REP84->Spojeni = Spojeni;
    HX_F_REP84->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP84();
  E_DatumOd->setFocus();
}
