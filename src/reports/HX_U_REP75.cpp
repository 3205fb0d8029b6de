// The conditions dialog of the selected billed procedures and material.
#include "reports/HX_U_REP75.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "reports/druhy_kodu.h"
#include "reports/seznamy_kodu.h"
#include "reports/volby_trideni.h"
#include "ui/infra/VkComboEdit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

// Collects the conditions for the overview of selected billed procedures and material on two
// pages, one for period, grouping and code lists, the other for six kinds of codes. The
// constructor builds both pages, sets the defaults and ties each kind's checkbox to its code field
// through nastavKody. vytvorSestavu copies the controls into HX_F_REP75_Nastaveni, checks the
// dates and the kinds, and runs the HX_F_REP76 window on the record.
HX_FORMULAR(THX_F_REP75, HX_F_REP75)

using namespace hx::sestavy;


THX_F_REP75::THX_F_REP75(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP75"), QStringLiteral("Přehled vybraných účtovaných výkonů a ZÚM"),
                     QStringLiteral("REP75"), parent) {
  const TStrankyPodminek st = StrankyPodminek(this, obsah());
  PC_Podminky = st.PC_Podminky;
  QWidget *prvni = st.prvni;
  QVBoxLayout *levy = st.levy, *pravy = st.pravy;
  levy->addWidget(BoxObdobi(prvni, QStringLiteral("Výkony účtované v období"), E_DatumOd, E_DatumDo));
  m_volby = new TVolbyTrideni(levy, prvni, {.trideni = TVolbyTrideni::TrideniPojistoven()});
  // Hands the grouping and print controls created by m_volby to this dialog's own pointers; their
  // values are still shown and read through m_volby.
  m_volby->predej(RG_Trideni, CB_TiskVyberu);
  PridejSeznamKodu(levy, prvni, TSeznamKodu::Pojistovny, E_Pojistovny);
  levy->addStretch();
  PridejSeznamKodu(pravy, prvni, TSeznamKodu::Pracoviste, E_Pracoviste);
  PridejSeznamKodu(pravy, prvni, TSeznamKodu::Lekari, E_Lekari);
  PridejSeznamKodu(pravy, prvni, TSeznamKodu::Strediska, E_Strediska);
  PridejSeznamKodu(pravy, prvni, TSeznamKodu::PSymboly, E_PSymboly);
  pravy->addStretch();

  QWidget *druhy = st.druha;
  auto *dl = new QHBoxLayout(druhy);
  auto *d1 = new QVBoxLayout;
  auto *d2 = new QVBoxLayout;
  dl->addLayout(d1);
  dl->addLayout(d2);
  d1->addWidget(BoxDruhuKodu(druhy, "Výběr výkonů", CB_Vykony, "CB_Vykony", "Do přehledu zahrnout výkony (popř. vybrané)",
                         E_KodyVykony, "E_KodyVykony", "Například 09513,09543-09555"));
  d1->addWidget(BoxDruhuKodu(druhy, "Výběr dopravy", CB_Doprava, "CB_Doprava", "Do přehledu zahrnout dopravu (popř. vybrané)",
                         E_KodyDoprava, "E_KodyDoprava", "Například 6001,6011-6015"));
  d1->addWidget(BoxDruhuKodu(druhy, "Výběr HVLP", CB_HVLP, "CB_HVLP", "Do přehledu zahrnout HVLP (popř. vybrané)", E_KodyHVLP,
                         "E_KodyHVLP", "Například 0000001,0000005-0000010"));
  d2->addWidget(BoxDruhuKodu(druhy, "Výběr IVLP", CB_IVLP, "CB_IVLP", "Do přehledu zahrnout IVLP (popř. vybrané)", E_KodyIVLP,
                         "E_KodyIVLP", "Například 0000001,0000005-0000010"));
  d2->addWidget(BoxDruhuKodu(druhy, "Výběr PZT", CB_PZT, "CB_PZT", "Do přehledu zahrnout PZT (popř. vybrané)", E_KodyPZT,
                         "E_KodyPZT", "Například 0000001,0000005-0000010"));
  d2->addWidget(BoxDruhuKodu(druhy, "Výběr STO", CB_STO, "CB_STO", "Do přehledu zahrnout STO (popř. vybrané)", E_KodySTO,
                         "E_KodySTO", "Například 81201,81210-81250,82550"));
  d1->addStretch();
  d2->addStretch();

  // Each code field is connected to the picker of its own codebook, so the field and the picker
  // function have to be changed together.
  PripojVyber(this, E_KodyVykony, hx::ciselniky::PridejKodCisVYK_ComboEdit);
  PripojVyber(this, E_KodyDoprava, hx::ciselniky::PridejKodCisDOP_ComboEdit);
  PripojVyber(this, E_KodyHVLP, hx::ciselniky::PridejKodCisHVL_ComboEdit);
  PripojVyber(this, E_KodyIVLP, hx::ciselniky::PridejKodCisIVL_ComboEdit);
  PripojVyber(this, E_KodyPZT, hx::ciselniky::PridejKodCisPZT_ComboEdit);
  PripojVyber(this, E_KodySTO, hx::ciselniky::PridejKodCisSTO_ComboEdit);

  THX_F_REP76_Nastaveni &n = HX_F_REP75_Nastaveni;
  // Fills both dates of the record, which the date fields then take over, so the record and the
  // controls start out equal.
  DnyAktualnihoObdobi(n.datumOd, n.datumDo);
  E_DatumOd->setDate(n.datumOd);
  E_DatumDo->setDate(n.datumDo);
  m_volby->zobraz({.trideni = n.trideni, .tiskVyberu = n.tiskVyberu});
  // Each box is ticked before its signal is connected, so the initial ticks do not call
  // nastavKody; the one call after the loop sets the starting state of all six fields.
  for (QCheckBox *b : {CB_Vykony, CB_Doprava, CB_HVLP, CB_IVLP, CB_PZT, CB_STO}) {
    b->setChecked(true);
    connect(b, &QCheckBox::toggled, this, [this] { nastavKody(); });
  }
  nastavKody();
  dokonci();
}

THX_F_REP75::~THX_F_REP75() = default;

QWidget *THX_F_REP75::prvniOvladac() { return E_DatumOd; }

// The dialog opens on the first page, where the field returned by prvniOvladac lies, whichever
// page was left open before.
void THX_F_REP75::predZobrazenim() { PC_Podminky->setCurrentIndex(0); }

// Passes all six checkbox and field pairs at once, so one toggle goes over every pair and not just
// the one that changed.
void THX_F_REP75::nastavKody() {
  PovolSeznamyKodu({{CB_Vykony, E_KodyVykony},
                    {CB_Doprava, E_KodyDoprava},
                    {CB_HVLP, E_KodyHVLP},
                    {CB_IVLP, E_KodyIVLP},
                    {CB_PZT, E_KodyPZT},
                    {CB_STO, E_KodySTO}});
}

void THX_F_REP75::vytvorSestavu() {
  THX_F_REP76_Nastaveni &n = HX_F_REP75_Nastaveni;
  n.datumOd = E_DatumOd->date();
  n.datumDo = E_DatumDo->date();
  const TVolbyTrideni::Volby volby = m_volby->volby();
  n.trideni = volby.trideni;
  n.pojistovny = E_Pojistovny->text();
  n.pracoviste = E_Pracoviste->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.psymboly = E_PSymboly->text();
  // Each call fills two members of the record from one pair, the flag of the kind and its code
  // list. The flags are what the check for at least one kind tests further down.
  PrectiDruhKodu(CB_Vykony, E_KodyVykony, n.vykony, n.kodyVykony);
  PrectiDruhKodu(CB_Doprava, E_KodyDoprava, n.doprava, n.kodyDoprava);
  PrectiDruhKodu(CB_HVLP, E_KodyHVLP, n.hvlp, n.kodyHvlp);
  PrectiDruhKodu(CB_IVLP, E_KodyIVLP, n.ivlp, n.kodyIvlp);
  PrectiDruhKodu(CB_PZT, E_KodyPZT, n.pzt, n.kodyPzt);
  PrectiDruhKodu(CB_STO, E_KodySTO, n.sto, n.kodySto);
  n.tiskVyberu = volby.tiskVyberu;
  // Equal dates pass, so a single day is a valid period: 5 March to 5 March is accepted, 5 March
  // to 4 March is refused.
  if (n.datumOd > n.datumDo) {
    // E_DatumDo lies on the first page, which must be in front before chyba is given that field.
    PC_Podminky->setCurrentIndex(0);
    chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), E_DatumDo);
    return;
  }
  // Refused only when all six kinds are off; one ticked kind is enough, even with an empty code
  // list. CB_Vykony is on the second page, hence index 1.
  if (!n.vykony && !n.doprava && !n.hvlp && !n.ivlp && !n.pzt && !n.sto) {
    PC_Podminky->setCurrentIndex(1);
    chyba(QStringLiteral("Pro sestavu musí být vybrán alespoň jeden typ kódů!"), CB_Vykony);
    return;
  }
  Vytvor_HX_F_REP76();
  if (HX_F_REP76) {
    HX_F_REP76->Spojeni = Spojeni;
    HX_F_REP76->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP76();
  // The page is switched before the focus is set, because E_DatumOd lies on the first page and a
  // widget on a hidden page cannot take the focus at once.
  PC_Podminky->setCurrentIndex(0);
  E_DatumOd->setFocus();
}
