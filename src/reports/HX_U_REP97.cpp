// The conditions dialog of the selected direct-payment codes.
#include "reports/HX_U_REP97.h"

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

// Gathers a period, code lists and the kinds of codes to include, spread over two pages, and runs
// the overview of the selected codes. A check box switches each kind of code on and nastavKody
// keeps the related code fields in step with the boxes. vytvorSestavu reads both pages into
// HX_F_REP97_Nastaveni, checks the period and then the kinds, and turns to the page with the
// problem before it reports it. Accepted conditions go to an HX_F_REP98 window created for the
// run.
HX_FORMULAR(THX_F_REP97, HX_F_REP97)

using namespace hx::sestavy;


THX_F_REP97::THX_F_REP97(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP97"), QStringLiteral("Přehled vybraných kódů přímých úhrad pacientů"),
                     QStringLiteral("REP97"), parent) {
  // Supplies the tab widget and the layouts of the first page; the second page comes as a bare
  // widget and gets its own layout further down.
  const TStrankyPodminek st = StrankyPodminek(this, obsah());
  PC_Podminky = st.PC_Podminky;
  QWidget *prvni = st.prvni;
  QVBoxLayout *levy = st.levy, *pravy = st.pravy;
  // Sets the date pointers used below, so the box has to be created before the settings are shown.
  levy->addWidget(BoxObdobi(prvni, QStringLiteral("Kódy účtované v období"), E_DatumOd, E_DatumDo));
  m_volby = new TVolbyTrideni(levy, prvni, {.trideni = TVolbyTrideni::TrideniOrdinaci()});
  m_volby->predej(RG_Trideni, CB_TiskVyberu);
  levy->addStretch();
  pravy->addWidget(BoxKodu(prvni, "Výběr ordinací", E_Ordinace, "E_Ordinace", "Například 001,014,12395-12399,55066"));
  PridejSeznamKodu(pravy, prvni, TSeznamKodu::Pracoviste, E_Pracoviste);
  PridejSeznamKodu(pravy, prvni, TSeznamKodu::Strediska, E_Strediska);
  PridejSeznamKodu(pravy, prvni, TSeznamKodu::Lekari, E_Lekari);
  pravy->addStretch();
  QWidget *druha = st.druha;
  auto *dl = new QVBoxLayout(druha);
  // Each of these three calls creates a check box and its code field together and stores them in
  // the two members passed in. The later setChecked calls and PripojVyber depend on that.
  dl->addWidget(BoxDruhuKodu(druha, "Výběr stomatologických výrobků", CB_StomatologickeVyrobky, "CB_StomatologickeVyrobky",
                        "Do přehledu zahrnout stomatologické výrobky (popř. vybrané)", E_KodyStomatologickeVyrobky,
                        "E_KodyStomatologickeVyrobky", "Například 81201,81210-81250,82550"));
  dl->addWidget(BoxDruhuKodu(druha, "Vlastní ceníkové položky", CB_VlastniCenikovePolozky, "CB_VlastniCenikovePolozky",
                        "Do přehledu zahrnout vlastní ceníkové položky (popř. vybrané)", E_KodyVlastniCenikovePolozky,
                        "E_KodyVlastniCenikovePolozky", "Například 00901,00902-00910,00946"));
  dl->addWidget(BoxDruhuKodu(druha, "Výběr zdravotních výkonů", CB_Vykony, "CB_Vykony",
                        "Do přehledu zahrnout výkony (popř. vybrané)", E_KodyVykony, "E_KodyVykony",
                        "Například 00901,00902-00910,00946"));
  dl->addStretch();
  // The pickers are attached after both pages are built, because the fields passed here have to
  // exist already.
  PripojVyber(this, E_Ordinace, hx::ciselniky::PridejKodCisOrd_ComboEdit);
  PripojVyber(this, E_KodyVlastniCenikovePolozky, hx::ciselniky::PridejKodCenik_ComboEdit);
  PripojVyber(this, E_KodyVykony, hx::ciselniky::PridejKodCisVYK_ComboEdit);
  PripojVyber(this, E_KodyStomatologickeVyrobky, hx::ciselniky::PridejKodCisSTO_ComboEdit);

  THX_F_REP98_Nastaveni &n = HX_F_REP97_Nastaveni;
  // Puts the default period into the settings, from which the date fields are then set.
  DnyAktualnihoObdobi(n.datumOd, n.datumDo);
  E_DatumOd->setDate(n.datumOd);
  E_DatumDo->setDate(n.datumDo);
  m_volby->zobraz({.trideni = n.trideni, .tiskVyberu = n.tiskVyberu});
  CB_VlastniCenikovePolozky->setChecked(n.vlastniCenikovePolozky);
  CB_Vykony->setChecked(n.vykony);
  CB_StomatologickeVyrobky->setChecked(n.stomatologickeVyrobky);
  // Connected after the initial states are set, so filling the form does not run nastavKody for
  // single boxes; the call after the loop brings the fields in line once.
  for (QCheckBox *b : {CB_VlastniCenikovePolozky, CB_Vykony, CB_StomatologickeVyrobky})
    connect(b, &QCheckBox::toggled, this, [this] { nastavKody(); });
  nastavKody();
  dokonci();
}

THX_F_REP97::~THX_F_REP97() = default;

QWidget *THX_F_REP97::prvniOvladac() { return E_DatumOd; }

// Returns to the first page, where E_DatumOd, the control named by prvniOvladac, is placed.
void THX_F_REP97::predZobrazenim() { PC_Podminky->setCurrentIndex(0); }

// Passes the complete set of pairs each time, so the result does not depend on which box was
// toggled. A new kind of code needs its pair here, a connection in the constructor and a read in
// vytvorSestavu.
void THX_F_REP97::nastavKody() {
  PovolSeznamyKodu({{CB_VlastniCenikovePolozky, E_KodyVlastniCenikovePolozky},
                    {CB_Vykony, E_KodyVykony},
                    {CB_StomatologickeVyrobky, E_KodyStomatologickeVyrobky}});
}

void THX_F_REP97::vytvorSestavu() {
  THX_F_REP98_Nastaveni &n = HX_F_REP97_Nastaveni;
  n.datumOd = E_DatumOd->date();
  n.datumDo = E_DatumDo->date();
  const TVolbyTrideni::Volby volby = m_volby->volby();
  n.trideni = volby.trideni;
  n.ordinace = E_Ordinace->text();
  n.pracoviste = E_Pracoviste->text();
  n.strediska = E_Strediska->text();
  n.lekari = E_Lekari->text();
  // Reads a kind's check box and code field into a flag and a code list. The flags are what the
  // check for at least one kind relies on.
  PrectiDruhKodu(CB_VlastniCenikovePolozky, E_KodyVlastniCenikovePolozky, n.vlastniCenikovePolozky, n.kodyVlastniCenikovePolozky);
  PrectiDruhKodu(CB_Vykony, E_KodyVykony, n.vykony, n.kodyVykony);
  PrectiDruhKodu(CB_StomatologickeVyrobky, E_KodyStomatologickeVyrobky, n.stomatologickeVyrobky, n.kodyStomatologickeVyrobky);
  n.tiskVyberu = volby.tiskVyberu;
  // The period is checked before the kinds of codes, so when both are wrong the user is told about
  // the dates first. Equal dates are accepted.
  if (n.datumOd > n.datumDo) {
    // E_DatumDo lies on the first page, which has to be showing for the user to see the field the
    // message is about.
    PC_Podminky->setCurrentIndex(0);
    chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), E_DatumDo);
    return;
  }
  // One checked kind is enough, and its code list may stay empty; the labels offer selected codes
  // as an option.
  if (!n.vlastniCenikovePolozky && !n.vykony && !n.stomatologickeVyrobky) {
    // The check boxes of the three kinds are on the second page, index 1.
    PC_Podminky->setCurrentIndex(1);
    chyba(QStringLiteral("Pro sestavu musí být vybrán alespoň jeden typ kódů!"), CB_Vykony);
    return;
  }
  // The window gets the connection before the conditions, as VytvorSestavu runs it to the end
  // before returning; after that it can be released.
  Vytvor_HX_F_REP98();
  if (HX_F_REP98) {
    HX_F_REP98->Spojeni = Spojeni;
    HX_F_REP98->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP98();
  // The page is switched before the focus is set, because E_DatumOd cannot take the focus while
  // its page is hidden.
  PC_Podminky->setCurrentIndex(0);
  E_DatumOd->setFocus();
}
