// The conditions dialog of the regulatory fees.
#include "reports/HX_U_REP111.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "reports/obdobi_sestav.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_REP111, HX_F_REP111)

using namespace hx::sestavy;

namespace {
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

THX_F_REP111::THX_F_REP111(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP111"), QStringLiteral("Přehled regulačních poplatků"), QStringLiteral("REP111"), parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);
  static_cast<TObdobiMesicu &>(*this) = BoxObdobiMesicu(this, QStringLiteral("Platby v období"), QStringLiteral("Výběr dle data výkonu reg. poplatku"));
  levy->addWidget(GB_Obdobi);
  RG_Trideni = pojmenuj(new hx::ui::RadioGroup(this), "RG_Trideni");
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(2);
  RG_Trideni->setItems({QStringLiteral("Celé zařízení"), QStringLiteral("Pojišťovna"), QStringLiteral("IČL/IČP"), QStringLiteral("Středisko"), QStringLiteral("P.symbol"), QStringLiteral("Odbornost"), QStringLiteral("Období v roce")});
  levy->addWidget(RG_Trideni);
  CB_SestavaSPolozkami = pojmenuj(new QCheckBox(QStringLiteral("Sestava s položkami (jednotlivé reg. poplatky)"), this), "CB_SestavaSPolozkami");
  CB_TiskVyberu = pojmenuj(new QCheckBox(QStringLiteral("Tisk výběrových informací"), this), "CB_TiskVyberu");
  CB_ZaSkupinamiNestrankovat =
      pojmenuj(new QCheckBox(QStringLiteral("Za součtovými skupinami nestránkovat"), this), "CB_ZaSkupinamiNestrankovat");
  levy->addWidget(CB_SestavaSPolozkami);
  levy->addWidget(CB_TiskVyberu);
  levy->addWidget(CB_ZaSkupinamiNestrankovat);
  pravy->addWidget(BoxKodu(this, "Výběr pojišťoven", E_Pojistovny, "E_Pojistovny", "Například 111,207-217,222"));
  pravy->addWidget(BoxKodu(this, "Výběr lékařů", E_Lekari, "E_Lekari", "Například 32000001,32100001-32100999,32102002"));
  pravy->addWidget(BoxKodu(this, "Výběr středisek", E_Strediska, "E_Strediska", "Například 140010,140015-140020,140030"));
  pravy->addWidget(BoxKodu(this, "Výběr pomocných symbolů", E_PSymboly, "E_PSymboly", "Například 140010,140015-140020,140030"));
  pravy->addWidget(BoxKodu(this, "Výběr odborností", E_Odbornosti, "E_Odbornosti", "Například 001,002-101,501"));
  PripojVyber(this, E_Pojistovny, hx::ciselniky::PridejKodCisPoj_ComboEdit);
  PripojVyber(this, E_Lekari, hx::ciselniky::PridejKodCisLek_ComboEdit);
  PripojVyber(this, E_Strediska, hx::ciselniky::PridejKodCisVar_ComboEdit);
  PripojVyber(this, E_PSymboly, hx::ciselniky::PridejKodCisPSym_ComboEdit);
  PripojVyber(this, E_Odbornosti, hx::ciselniky::PridejKodCisODB_ComboEdit);
  levy->addStretch();
  pravy->addStretch();

  THX_F_REP112_Nastaveni &n = HX_F_REP111_Nastaveni;
  VychoziObdobiMesicu(PoleObdobi(n));
  ZobrazObdobiMesicu(*this, PoleObdobi(n));
  RG_Trideni->setItemIndex(n.trideni);
  CB_SestavaSPolozkami->setChecked(n.sestavaSPolozkami);
  CB_TiskVyberu->setChecked(n.tiskVyberu);
  CB_ZaSkupinamiNestrankovat->setChecked(n.zaSkupinamiNestrankovat);

  nastavObdobi();
  dokonci();
}

THX_F_REP111::~THX_F_REP111() = default;

QWidget *THX_F_REP111::prvniOvladac() { return RB_Obdobi->isChecked() ? static_cast<QWidget *>(E_MesicOd) : E_DatumOd; }

void THX_F_REP111::nastavObdobi() {
  NastavObdobiMesicu(*this);
}

void THX_F_REP111::vytvorSestavu() {
  THX_F_REP112_Nastaveni &n = HX_F_REP111_Nastaveni;
  NactiObdobiMesicu(*this, PoleObdobi(n), false);
  n.trideni = qMax(0, RG_Trideni->itemIndex());
  n.pojistovny = E_Pojistovny->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.psymboly = E_PSymboly->text();
  n.odbornosti = E_Odbornosti->text();
  n.sestavaSPolozkami = CB_SestavaSPolozkami->isChecked();
  n.zaSkupinamiNestrankovat = CB_ZaSkupinamiNestrankovat->isChecked();
  n.tiskVyberu = CB_TiskVyberu->isChecked();
  QString zprava;
  if (QWidget *w = ChybaObdobiMesicu(*this, PoleObdobi(n), zprava)) {
    chyba(zprava, w);
    return;
  }

  Vytvor_HX_F_REP112();
  if (HX_F_REP112) {
    HX_F_REP112->Spojeni = Spojeni;
    HX_F_REP112->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP112();
  GB_Obdobi->setFocus();
}
