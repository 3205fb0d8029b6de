// The conditions dialog of the procedure times overview.
#include "reports/HX_U_REP69.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_U_DM.h"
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
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_REP69, HX_F_REP69)

using namespace hx::sestavy;

namespace {
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

THX_F_REP69::THX_F_REP69(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP69"), QStringLiteral("Přehled časů výkonů"), QStringLiteral("REP69"), parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);

  GB_Obdobi = pojmenuj(new QGroupBox(QStringLiteral("Období"), this), "GB_Obdobi");
  GB_Obdobi->setFocusPolicy(Qt::TabFocus);
  auto *fo = new QGridLayout(GB_Obdobi);
  RB_Obdobi = pojmenuj(new QRadioButton(QStringLiteral("Výběr dle účtovacího období"), GB_Obdobi), "RB_Obdobi");
  RB_Datum = pojmenuj(new QRadioButton(QStringLiteral("Výběr dle data provedení výkonu"), GB_Obdobi), "RB_Datum");
  E_Rok = pojmenuj(new QSpinBox(GB_Obdobi), "E_Rok");
  E_Rok->setRange(1900, 9999);
  E_MesicOd = pojmenuj(new QSpinBox(GB_Obdobi), "E_MesicOd");
  E_MesicDo = pojmenuj(new QSpinBox(GB_Obdobi), "E_MesicDo");
  for (QSpinBox *m : {E_MesicOd, E_MesicDo})
    m->setRange(1, 12);
  E_DatumOd = pojmenuj(new QDateEdit(GB_Obdobi), "E_DatumOd");
  E_DatumDo = pojmenuj(new QDateEdit(GB_Obdobi), "E_DatumDo");
  for (QDateEdit *d : {E_DatumOd, E_DatumDo}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  }
  fo->addWidget(RB_Obdobi, 0, 0, 1, 6);
  fo->addWidget(new QLabel(QStringLiteral("Rok:"), GB_Obdobi), 1, 0);
  fo->addWidget(E_Rok, 1, 1);
  fo->addWidget(new QLabel(QStringLiteral("Měsíc od:"), GB_Obdobi), 1, 2);
  fo->addWidget(E_MesicOd, 1, 3);
  fo->addWidget(new QLabel(QStringLiteral("do:"), GB_Obdobi), 1, 4);
  fo->addWidget(E_MesicDo, 1, 5);
  fo->addWidget(RB_Datum, 2, 0, 1, 6);
  fo->addWidget(new QLabel(QStringLiteral("Datum od:"), GB_Obdobi), 3, 0);
  fo->addWidget(E_DatumOd, 3, 1, 1, 2);
  fo->addWidget(new QLabel(QStringLiteral("do:"), GB_Obdobi), 3, 3);
  fo->addWidget(E_DatumDo, 3, 4, 1, 2);
  levy->addWidget(GB_Obdobi);
  connect(RB_Obdobi, &QRadioButton::toggled, this, [this] { nastavObdobi(); });

  auto *typy = new QGroupBox(QStringLiteral("Výběr typů dokladů"), this);
  (new QVBoxLayout(typy))->addWidget(LV_DokladyPoj = SeznamKodu(typy, "LV_DokladyPoj", QStringLiteral("Popis dokladu")));
  levy->addWidget(typy);
  RG_Trideni = pojmenuj(new hx::ui::RadioGroup(this), "RG_Trideni");
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(2);
  RG_Trideni->setItems({QStringLiteral("Celé zařízení"), QStringLiteral("Kód pojišťovny"), QStringLiteral("IČL/IČP"),
                        QStringLiteral("Středisko"), QStringLiteral("Kód odbornosti"), QStringLiteral("Období v roce")});
  levy->addWidget(RG_Trideni);

  pravy->addWidget(BoxKodu(this, "Výběr lékařů", E_Lekari, "E_Lekari", "Například 32000001,32100001-32100999,32102002"));
  pravy->addWidget(BoxKodu(this, "Výběr středisek", E_Strediska, "E_Strediska", "Například 140010,140015-140020,140030"));
  pravy->addWidget(BoxKodu(this, "Výběr odborností", E_Odbornosti, "E_Odbornosti", "Například 001,002-101,501"));
  pravy->addWidget(BoxKodu(this, "Výběr pojišťoven", E_Pojistovny, "E_Pojistovny", "Například 111,207-217,222"));
  PripojVyber(this, E_Lekari, hx::ciselniky::PridejKodCisLek_ComboEdit);
  PripojVyber(this, E_Strediska, hx::ciselniky::PridejKodCisVar_ComboEdit);
  PripojVyber(this, E_Odbornosti, hx::ciselniky::PridejKodCisODB_ComboEdit);
  PripojVyber(this, E_Pojistovny, hx::ciselniky::PridejKodCisPoj_ComboEdit);
  CB_SKody = pojmenuj(new QCheckBox(QStringLiteral("Sestava s kódy výkonů"), this), "CB_SKody");
  CB_TiskPoDnech = pojmenuj(new QCheckBox(QStringLiteral("Tisk jednotlivých dnů"), this), "CB_TiskPoDnech");
  CB_TiskVyberu = pojmenuj(new QCheckBox(QStringLiteral("Tisk výběrových informací"), this), "CB_TiskVyberu");
  for (QCheckBox *c : {CB_SKody, CB_TiskPoDnech, CB_TiskVyberu})
    pravy->addWidget(c);
  pravy->addStretch();

  const QSqlDatabase db = HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase();
  NaplnSeznam(LV_DokladyPoj, db, QStringLiteral("select kod, hodnota from CisDokladyPoj where pocitatelny = 1 order by kod"));
  THX_F_REP70_Nastaveni &n = HX_F_REP69_Nastaveni;
  const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  const QDate dnes = QDate::currentDate();
  n.rok = qint16(o.rok > 0 ? o.rok : dnes.year());
  n.mesicOd = n.mesicDo = o.mesic > 0 ? o.mesic : quint8(dnes.month());
  n.datumOd = QDate(n.rok, n.mesicOd, 1);
  n.datumDo = n.datumOd.addMonths(1).addDays(-1);
  n.dokladyPoj = VsechnyKody(LV_DokladyPoj);
  zobrazNastaveni();
  dokonci();
}

THX_F_REP69::~THX_F_REP69() = default;

QWidget *THX_F_REP69::prvniOvladac() { return RB_Obdobi->isChecked() ? static_cast<QWidget *>(E_MesicOd) : E_DatumOd; }

void THX_F_REP69::nastavObdobi() {
  const bool mesice = RB_Obdobi->isChecked();
  for (QWidget *w : {static_cast<QWidget *>(E_Rok), static_cast<QWidget *>(E_MesicOd), static_cast<QWidget *>(E_MesicDo)})
    w->setEnabled(mesice);
  E_DatumOd->setEnabled(!mesice);
  E_DatumDo->setEnabled(!mesice);
}

void THX_F_REP69::zobrazNastaveni() {
  const THX_F_REP70_Nastaveni &n = HX_F_REP69_Nastaveni;
  (n.typ_vyberObdobi == 0 ? RB_Obdobi : RB_Datum)->setChecked(true);
  E_Rok->setValue(n.rok);
  E_MesicOd->setValue(n.mesicOd);
  E_MesicDo->setValue(n.mesicDo);
  E_DatumOd->setDate(n.datumOd);
  E_DatumDo->setDate(n.datumDo);
  ZaskrtniKody(LV_DokladyPoj, n.dokladyPoj);
  RG_Trideni->setItemIndex(n.trideni);
  E_Pojistovny->setText(n.pojistovny);
  E_Lekari->setText(n.lekari);
  E_Strediska->setText(n.strediska);
  E_Odbornosti->setText(n.odbornosti);
  CB_SKody->setChecked(n.sestavaSKody);
  CB_TiskPoDnech->setChecked(n.tiskPoDnech);
  CB_TiskVyberu->setChecked(n.tiskVyberu);
  nastavObdobi();
}

void THX_F_REP69::prectiNastaveni() {
  THX_F_REP70_Nastaveni &n = HX_F_REP69_Nastaveni;
  n.typ_vyberObdobi = RB_Obdobi->isChecked() ? 0 : 1;
  n.rok = qint16(E_Rok->value());
  n.mesicOd = quint8(E_MesicOd->value());
  n.mesicDo = quint8(E_MesicDo->value());
  n.datumOd = E_DatumOd->date();
  n.datumDo = E_DatumDo->date();
  n.dokladyPoj = ZaskrtnuteKody(LV_DokladyPoj);
  n.trideni = qMax(0, RG_Trideni->itemIndex());
  n.pojistovny = E_Pojistovny->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.odbornosti = E_Odbornosti->text();
  n.sestavaSKody = CB_SKody->isChecked();
  n.tiskPoDnech = CB_TiskPoDnech->isChecked();
  n.tiskVyberu = CB_TiskVyberu->isChecked();
}

void THX_F_REP69::vytvorSestavu() {
  prectiNastaveni();
  const THX_F_REP70_Nastaveni &n = HX_F_REP69_Nastaveni;
  if (n.typ_vyberObdobi == 0 && n.mesicDo < n.mesicOd) {
    chyba(QStringLiteral("Měsíc do musí být větší nebo roven měsíci od!"), E_MesicDo);
    return;
  }
  if (n.typ_vyberObdobi == 1 && n.datumOd > n.datumDo) {
    chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), E_DatumDo);
    return;
  }
  if (n.dokladyPoj.isEmpty()) {
    chyba(QStringLiteral("Alespoň jeden typ dokladu musí být vybraný!"), LV_DokladyPoj);
    return;
  }
  Vytvor_HX_F_REP70();
  if (HX_F_REP70) {
    HX_F_REP70->Spojeni = Spojeni;
    if (tiskCasu)
      HX_F_REP70->tisk = tiskCasu;
    HX_F_REP70->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP70();
  (RB_Obdobi->isChecked() ? RB_Obdobi : RB_Datum)->setFocus();
}
