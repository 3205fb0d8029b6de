// The conditions dialog of the prescribed medicines overview.
#include "reports/HX_U_REP61.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "reports/seznamy_kodu.h"
#include "reports/volby_trideni.h"
#include "ui/infra/VkComboEdit.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

// Gathers the conditions of the prescribed medicines overview and runs its generation. The
// constructor creates the controls and shows the starting values of HX_F_REP61_Nastaveni;
// vytvorSestavu fills the same structure from the controls, checks the dates and gives it to a
// temporary HX_F_REP62 window. The code fields are passed on as plain text without a check here.
HX_FORMULAR(THX_F_REP61, HX_F_REP61)

using namespace hx::sestavy;

THX_F_REP61::THX_F_REP61(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP61"), QStringLiteral("Přehled předepsaných léčivých přípravků"),
                     QStringLiteral("REP61"), parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);

  levy->addWidget(BoxObdobi(this, QStringLiteral("Léky předepsané v období"), E_DatumOd, E_DatumDo));
  // Specialty code precedes workplace in this list, unlike in the daily overview dialog, so the
  // order must be kept in step with this report's own texts and queries.
  m_volby = new TVolbyTrideni(
      levy, this,
      {.trideni = {QStringLiteral("Celé zařízení"), QStringLiteral("Kód pojišťovny"), QStringLiteral("IČL/IČP"),
                   QStringLiteral("Středisko"), QStringLiteral("Kód odbornosti"), QStringLiteral("Pracoviště")},
       .nazevPolozek = "CB_SestavaSKody",
       .textPolozek = QStringLiteral("Sestava s kódy léků")});
  m_volby->predej(RG_Trideni, CB_SestavaSKody, CB_TiskVyberu);
  levy->addStretch();

  PridejSeznamKodu(pravy, this, TSeznamKodu::Pojistovny, E_Pojistovny);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Pracoviste, E_Pracoviste);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Strediska, E_Strediska);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Lekari, E_Lekari);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Odbornosti, E_Odbornosti);
  pravy->addStretch();

  THX_F_REP62_Nastaveni &n = HX_F_REP61_Nastaveni;
  // Fills both dates, which are then copied to the controls; the period is not typed in anywhere
  // here.
  DnyAktualnihoObdobi(n.datumOd, n.datumDo);
  E_DatumOd->setDate(n.datumOd);
  E_DatumDo->setDate(n.datumDo);
  m_volby->zobraz({.trideni = n.trideni, .polozky = n.sestavaSKody, .tiskVyberu = n.tiskVyberu});
  dokonci();
}

THX_F_REP61::~THX_F_REP61() = default;

QWidget *THX_F_REP61::prvniOvladac() { return E_DatumOd; }

void THX_F_REP61::vytvorSestavu() {
  THX_F_REP62_Nastaveni &n = HX_F_REP61_Nastaveni;
  n.datumOd = E_DatumOd->date();
  n.datumDo = E_DatumDo->date();
  // Read once, so the sorting and both options come from the same state of the controls.
  const TVolbyTrideni::Volby volby = m_volby->volby();
  n.trideni = volby.trideni;
  n.pojistovny = E_Pojistovny->text();
  n.pracoviste = E_Pracoviste->text();
  n.strediska = E_Strediska->text();
  n.lekari = E_Lekari->text();
  n.odbornosti = E_Odbornosti->text();
  n.sestavaSKody = volby.polozky;
  n.tiskVyberu = volby.tiskVyberu;
  // A one-day period is allowed, as equal dates pass. The message is tied to the end date.
  if (n.datumOd > n.datumDo) {
    chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), E_DatumDo);
    return;
  }
  Vytvor_HX_F_REP62();
  if (HX_F_REP62) {
    // Must precede VytvorSestavu, which runs the generation before it returns.
    HX_F_REP62->Spojeni = Spojeni;
    HX_F_REP62->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP62();
  E_DatumOd->setFocus();
}
