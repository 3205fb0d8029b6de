// The conditions dialog of the daily overview of procedure, transport and material codes.
#include "reports/HX_U_REP59.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/data/HX_U_DM.h"
#include "reports/seznamy_kodu.h"
#include "reports/volby_trideni.h"
#include "ui/infra/VkComboEdit.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

// Gathers the conditions of the daily overview and runs its generation. The constructor lays out
// the controls, loads the document types and shows the starting values; vytvorSestavu reads the
// controls back into HX_F_REP59_Nastaveni, checks them and passes them to a temporary HX_F_REP60
// window. The sorting choice and the two option boxes are handled together through m_volby, which
// exchanges them as one set of values.
HX_FORMULAR(THX_F_REP59, HX_F_REP59)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Denní přehled kódů výkonů, dopravy a ZÚM");
} // namespace

THX_F_REP59::THX_F_REP59(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP59"), kTitulek, QStringLiteral("REP59"), parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);

  levy->addWidget(BoxObdobi(this, QStringLiteral("Kódy v období"), E_DatumOd, E_DatumDo));
  auto *typy = new QGroupBox(QStringLiteral("Výběr typů dokladů"), this);
  (new QVBoxLayout(typy))->addWidget(LV_DokladyPoj = SeznamKodu(typy, "LV_DokladyPoj", QStringLiteral("Popis dokladu")));
  levy->addWidget(typy);
  // The order of the sorting choices is specific to this report: workplace comes before specialty
  // code, while the prescribed medicines dialog has them the other way round. The two lists are
  // therefore not interchangeable.
  m_volby = new TVolbyTrideni(
      levy, this,
      {.trideni = {QStringLiteral("Celé zařízení"), QStringLiteral("Kód pojišťovny"), QStringLiteral("IČL/IČP"),
                   QStringLiteral("Středisko"), QStringLiteral("Pracoviště"), QStringLiteral("Kód odbornosti")},
       .nazevPolozek = "CB_SestavaSKody",
       .textPolozek = QStringLiteral("Sestava s kódy výkonů, dopravy a ZUM")});
  // Passes the controls made by the helper to the members of this dialog.
  m_volby->predej(RG_Trideni, CB_SestavaSKody, CB_TiskVyberu);
  levy->addStretch();

  PridejSeznamKodu(pravy, this, TSeznamKodu::Pracoviste, E_Pracoviste);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Pojistovny, E_Pojistovny);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Lekari, E_Lekari);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Strediska, E_Strediska);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Odbornosti, E_Odbornosti);
  pravy->addStretch();

  // The list has to be loaded before VsechnyKody reads it below. Without the data module it gets
  // an invalid default connection.
  NaplnSeznam(LV_DokladyPoj, HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase(),
              QStringLiteral("select kod, hodnota from CisDokladyPoj where pocitatelny = 1 order by kod"));
  THX_F_REP60_Nastaveni &n = HX_F_REP59_Nastaveni;
  // Starts with a period of a single day, today.
  n.datumOd = n.datumDo = QDate::currentDate();
  n.dokladyPoj = VsechnyKody(LV_DokladyPoj);
  E_DatumOd->setDate(n.datumOd);
  E_DatumDo->setDate(n.datumDo);
  ZaskrtniKody(LV_DokladyPoj, n.dokladyPoj);
  // The helper shows its three values in one call, so a new option there has to be supplied here
  // and read in vytvorSestavu.
  m_volby->zobraz({.trideni = n.trideni, .polozky = n.sestavaSKody, .tiskVyberu = n.tiskVyberu});
  dokonci();
}

THX_F_REP59::~THX_F_REP59() = default;

QWidget *THX_F_REP59::prvniOvladac() { return E_DatumOd; }

void THX_F_REP59::vytvorSestavu() {
  THX_F_REP60_Nastaveni &n = HX_F_REP59_Nastaveni;
  // The structure is overwritten before the checks, so after a refusal it matches what the user
  // still sees on the screen.
  n.datumOd = E_DatumOd->date();
  n.datumDo = E_DatumDo->date();
  n.dokladyPoj = ZaskrtnuteKody(LV_DokladyPoj);
  const TVolbyTrideni::Volby volby = m_volby->volby();
  n.trideni = volby.trideni;
  n.pracoviste = E_Pracoviste->text();
  n.pojistovny = E_Pojistovny->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.odbornosti = E_Odbornosti->text();
  n.sestavaSKody = volby.polozky;
  n.tiskVyberu = volby.tiskVyberu;
  // Both ends may be the same day: 5 May to 5 May passes, 6 May to 5 May is refused.
  if (n.datumOd > n.datumDo) {
    chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), E_DatumDo);
    return;
  }
  if (n.dokladyPoj.isEmpty()) {
    chyba(QStringLiteral("Alespoň jeden typ dokladu musí být vybraný!"), LV_DokladyPoj);
    return;
  }
  // The window exists for this one run. It takes over the connection first, since VytvorSestavu
  // does the whole work before returning, and it is released afterwards.
  Vytvor_HX_F_REP60();
  if (HX_F_REP60) {
    HX_F_REP60->Spojeni = Spojeni;
    HX_F_REP60->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP60();
  E_DatumOd->setFocus();
}
