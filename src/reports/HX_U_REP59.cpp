// The conditions dialog of the daily overview of procedure, transport and material codes.
#include "reports/HX_U_REP59.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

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
  RG_Trideni = new hx::ui::RadioGroup(this);
  RG_Trideni->setObjectName(QStringLiteral("RG_Trideni"));
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(2);
  RG_Trideni->setItems({QStringLiteral("Celé zařízení"), QStringLiteral("Kód pojišťovny"), QStringLiteral("IČL/IČP"),
                        QStringLiteral("Středisko"), QStringLiteral("Pracoviště"), QStringLiteral("Kód odbornosti")});
  levy->addWidget(RG_Trideni);
  CB_SestavaSKody = new QCheckBox(QStringLiteral("Sestava s kódy výkonů, dopravy a ZUM"), this);
  CB_SestavaSKody->setObjectName(QStringLiteral("CB_SestavaSKody"));
  CB_TiskVyberu = new QCheckBox(QStringLiteral("Tisk výběrových informací"), this);
  CB_TiskVyberu->setObjectName(QStringLiteral("CB_TiskVyberu"));
  levy->addWidget(CB_SestavaSKody);
  levy->addWidget(CB_TiskVyberu);
  levy->addStretch();

  pravy->addWidget(BoxKodu(this, "Výběr pracovišť", E_Pracoviste, "E_Pracoviste", "Například 140010,140015-140020,140030"));
  pravy->addWidget(BoxKodu(this, "Výběr pojišťoven", E_Pojistovny, "E_Pojistovny", "Například 111,207-217,222"));
  pravy->addWidget(BoxKodu(this, "Výběr lékařů", E_Lekari, "E_Lekari", "Například 32000001,32100001-32100999,32102002"));
  pravy->addWidget(BoxKodu(this, "Výběr středisek", E_Strediska, "E_Strediska", "Například 140010,140015-140020,140030"));
  pravy->addWidget(BoxKodu(this, "Výběr odborností", E_Odbornosti, "E_Odbornosti", "Například 001,002-101,501"));
  pravy->addStretch();
  PripojVyber(this, E_Pracoviste, hx::ciselniky::PridejKodCisPrac_ComboEdit);
  PripojVyber(this, E_Pojistovny, hx::ciselniky::PridejKodCisPoj_ComboEdit);
  PripojVyber(this, E_Lekari, hx::ciselniky::PridejKodCisLek_ComboEdit);
  PripojVyber(this, E_Strediska, hx::ciselniky::PridejKodCisVar_ComboEdit);
  PripojVyber(this, E_Odbornosti, hx::ciselniky::PridejKodCisODB_ComboEdit);

  NaplnSeznam(LV_DokladyPoj, HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase(),
              QStringLiteral("select kod, hodnota from CisDokladyPoj where pocitatelny = 1 order by kod"));
  THX_F_REP60_Nastaveni &n = HX_F_REP59_Nastaveni;
  n.datumOd = n.datumDo = QDate::currentDate();
  n.dokladyPoj = VsechnyKody(LV_DokladyPoj);
  E_DatumOd->setDate(n.datumOd);
  E_DatumDo->setDate(n.datumDo);
  ZaskrtniKody(LV_DokladyPoj, n.dokladyPoj);
  RG_Trideni->setItemIndex(n.trideni);
  CB_SestavaSKody->setChecked(n.sestavaSKody);
  CB_TiskVyberu->setChecked(n.tiskVyberu);
  dokonci();
}

THX_F_REP59::~THX_F_REP59() = default;

QWidget *THX_F_REP59::prvniOvladac() { return E_DatumOd; }

void THX_F_REP59::vytvorSestavu() {
  THX_F_REP60_Nastaveni &n = HX_F_REP59_Nastaveni;
  n.datumOd = E_DatumOd->date();
  n.datumDo = E_DatumDo->date();
  n.dokladyPoj = ZaskrtnuteKody(LV_DokladyPoj);
  n.trideni = qMax(0, RG_Trideni->itemIndex());
  n.pracoviste = E_Pracoviste->text();
  n.pojistovny = E_Pojistovny->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.odbornosti = E_Odbornosti->text();
  n.sestavaSKody = CB_SestavaSKody->isChecked();
  n.tiskVyberu = CB_TiskVyberu->isChecked();
  if (n.datumOd > n.datumDo) {
    chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), E_DatumDo);
    return;
  }
  if (n.dokladyPoj.isEmpty()) {
    chyba(QStringLiteral("Alespoň jeden typ dokladu musí být vybraný!"), LV_DokladyPoj);
    return;
  }
  Vytvor_HX_F_REP60();
  if (HX_F_REP60) {
    HX_F_REP60->Spojeni = Spojeni;
    HX_F_REP60->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP60();
  E_DatumOd->setFocus();
}
