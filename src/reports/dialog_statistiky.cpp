// The conditions dialog the three statistics share.
#include "reports/dialog_statistiky.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "reports/obdobi_sestav.h"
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

using namespace hx::sestavy;

namespace {
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

TDialogStatistiky::TDialogStatistiky(const QString &nazev, const QString &titulek, const QString &pravo, bool osetreni,
                                     QWidget *parent)
    : TDialogSestavy(nazev, titulek, pravo, parent), m_osetreni(osetreni) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);

  const TObdobiMesicu ob = BoxObdobiMesicu(this, QStringLiteral("Období"), QStringLiteral("Výběr dle data provedení výkonu"));
  GB_Obdobi = ob.GB_Obdobi;
  RB_Obdobi = ob.RB_Obdobi;
  RB_Datum = ob.RB_Datum;
  E_Rok = ob.E_Rok;
  E_MesicOd = ob.E_MesicOd;
  E_MesicDo = ob.E_MesicDo;
  E_DatumOd = ob.E_DatumOd;
  E_DatumDo = ob.E_DatumDo;
  levy->addWidget(GB_Obdobi);

  auto *typy = new QGroupBox(QStringLiteral("Výběr typů dokladů"), this);
  (new QVBoxLayout(typy))->addWidget(LV_DokladyPoj = SeznamKodu(typy, "LV_DokladyPoj", QStringLiteral("Popis dokladu")));
  levy->addWidget(typy);
  if (m_osetreni) {
    auto *druhy = new QGroupBox(QStringLiteral("Výběr druhů pojištění"), this);
    (new QVBoxLayout(druhy))
        ->addWidget(LV_DruhyPojisteni = SeznamKodu(druhy, "LV_DruhyPojisteni", QStringLiteral("Popis druhu pojištění")));
    levy->addWidget(druhy);
  }
  RG_Trideni = pojmenuj(new hx::ui::RadioGroup(this), "RG_Trideni");
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(2);
  RG_Trideni->setItems({QStringLiteral("Celé zařízení"), QStringLiteral("Kód pojišťovny"), QStringLiteral("IČL/IČP"),
                        QStringLiteral("Středisko"), QStringLiteral("Pomocný symbol"), QStringLiteral("Kód odbornosti"),
                        QStringLiteral("Období v roce")});
  levy->addWidget(RG_Trideni);
  auto *vek = new QGroupBox(QStringLiteral("Výběr pacientů dle věku"), this);
  auto *lv = new QHBoxLayout(vek);
  CB_VyberVek = pojmenuj(new QCheckBox(QStringLiteral("Výběr dle věku"), vek), "CB_VyberVek");
  E_VekOd = pojmenuj(new QSpinBox(vek), "E_VekOd");
  E_VekDo = pojmenuj(new QSpinBox(vek), "E_VekDo");
  for (QSpinBox *v : {E_VekOd, E_VekDo})
    v->setRange(0, 130);
  lv->addWidget(CB_VyberVek);
  lv->addWidget(new QLabel(QStringLiteral("Věk od:"), vek));
  lv->addWidget(E_VekOd);
  lv->addWidget(new QLabel(QStringLiteral("do:"), vek));
  lv->addWidget(E_VekDo);
  lv->addStretch();
  levy->addWidget(vek);
  levy->addStretch();
  connect(CB_VyberVek, &QCheckBox::toggled, this, [this](bool b) {
    E_VekOd->setEnabled(b);
    E_VekDo->setEnabled(b);
  });

  pravy->addWidget(BoxKodu(this, "Výběr pojišťoven", E_Pojistovny, "E_Pojistovny", "Například 111,207-217,222"));
  pravy->addWidget(BoxKodu(this, "Výběr lékařů", E_Lekari, "E_Lekari", "Například 32000001,32100001-32100999,32102002"));
  pravy->addWidget(BoxKodu(this, "Výběr středisek", E_Strediska, "E_Strediska", "Například 140010,140015-140020,140030"));
  pravy->addWidget(
      BoxKodu(this, "Výběr pomocných symbolů", E_PSymboly, "E_PSymboly", "Například 140010,140015-140020,140030"));
  pravy->addWidget(BoxKodu(this, "Výběr odborností", E_Odbornosti, "E_Odbornosti", "Například 001,002-101,501"));
  if (m_osetreni) {
    CB_NetisknoutSoucty = pojmenuj(new QCheckBox(QStringLiteral("Netisknout součty"), this), "CB_NetisknoutSoucty");
    pravy->addWidget(CB_NetisknoutSoucty);
  }
  CB_TiskVyberu = pojmenuj(new QCheckBox(QStringLiteral("Tisk výběrových informací"), this), "CB_TiskVyberu");
  pravy->addWidget(CB_TiskVyberu);
  pravy->addStretch();
  PripojVyber(this, E_Pojistovny, hx::ciselniky::PridejKodCisPoj_ComboEdit);
  PripojVyber(this, E_Lekari, hx::ciselniky::PridejKodCisLek_ComboEdit);
  PripojVyber(this, E_Strediska, hx::ciselniky::PridejKodCisVar_ComboEdit);
  PripojVyber(this, E_PSymboly, hx::ciselniky::PridejKodCisPSym_ComboEdit);
  PripojVyber(this, E_Odbornosti, hx::ciselniky::PridejKodCisODB_ComboEdit);

  const QSqlDatabase db = HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase();
  NaplnSeznam(LV_DokladyPoj, db, QStringLiteral("select kod, hodnota from CisDokladyPoj where pocitatelny = 1 order by kod"));
  if (LV_DruhyPojisteni)
    NaplnSeznam(LV_DruhyPojisteni, db,
                QStringLiteral("select druhPojisteni, nazDruhPojisteni from CisDruhPojisteni order by druhPojisteni"));

  THX_F_REP68_Nastaveni &n = Nastaveni;
  const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  const QDate dnes = QDate::currentDate();
  n.rok = o.rok > 0 ? o.rok : quint16(dnes.year());
  n.mesicOd = n.mesicDo = o.mesic > 0 ? o.mesic : quint8(dnes.month());
  n.datumOd = QDate(n.rok, n.mesicOd, 1);
  n.datumDo = n.datumOd.addMonths(1).addDays(-1);
  n.dokladyPoj = VsechnyKody(LV_DokladyPoj);
  if (LV_DruhyPojisteni)
    n.druhyPojisteni = VsechnyKody(LV_DruhyPojisteni);
  zobrazNastaveni();
  dokonci();
}

TDialogStatistiky::~TDialogStatistiky() = default;

QWidget *TDialogStatistiky::prvniOvladac() {
  return RB_Obdobi->isChecked() ? static_cast<QWidget *>(E_MesicOd) : E_DatumOd;
}

void TDialogStatistiky::nastavObdobi() {
  NastavObdobiMesicu({GB_Obdobi, RB_Obdobi, RB_Datum, E_Rok, E_MesicOd, E_MesicDo, E_DatumOd, E_DatumDo});
}

void TDialogStatistiky::zobrazNastaveni() {
  const THX_F_REP68_Nastaveni &n = Nastaveni;
  (n.typ_vyberObdobi == 0 ? RB_Obdobi : RB_Datum)->setChecked(true);
  E_Rok->setValue(n.rok);
  E_MesicOd->setValue(n.mesicOd);
  E_MesicDo->setValue(n.mesicDo);
  E_DatumOd->setDate(n.datumOd);
  E_DatumDo->setDate(n.datumDo);
  ZaskrtniKody(LV_DokladyPoj, n.dokladyPoj);
  if (LV_DruhyPojisteni)
    ZaskrtniKody(LV_DruhyPojisteni, n.druhyPojisteni);
  RG_Trideni->setItemIndex(n.trideni);
  CB_VyberVek->setChecked(n.vyberVek);
  E_VekOd->setValue(n.vekOd);
  E_VekDo->setValue(n.vekDo);
  E_VekOd->setEnabled(n.vyberVek);
  E_VekDo->setEnabled(n.vyberVek);
  E_Pojistovny->setText(n.pojistovny);
  E_Lekari->setText(n.lekari);
  E_Strediska->setText(n.strediska);
  E_PSymboly->setText(n.psymboly);
  E_Odbornosti->setText(n.odbornosti);
  if (CB_NetisknoutSoucty)
    CB_NetisknoutSoucty->setChecked(n.netisknoutSoucty);
  CB_TiskVyberu->setChecked(n.tiskVyberu);
  nastavObdobi();
}

bool TDialogStatistiky::prectiAZkontroluj() {
  THX_F_REP68_Nastaveni &n = Nastaveni;
  n.typ_vyberObdobi = RB_Obdobi->isChecked() ? 0 : 1;
  n.rok = quint16(E_Rok->value());
  n.mesicOd = quint8(E_MesicOd->value());
  n.mesicDo = quint8(E_MesicDo->value());
  n.datumOd = E_DatumOd->date();
  n.datumDo = E_DatumDo->date();
  n.dokladyPoj = ZaskrtnuteKody(LV_DokladyPoj);
  if (LV_DruhyPojisteni)
    n.druhyPojisteni = ZaskrtnuteKody(LV_DruhyPojisteni);
  n.trideni = qMax(0, RG_Trideni->itemIndex());
  n.vyberVek = CB_VyberVek->isChecked();
  n.vekOd = quint16(E_VekOd->value());
  n.vekDo = quint16(E_VekDo->value());
  n.datumZjistovani = DatumZjistovaniStatistiky(n);
  n.pojistovny = E_Pojistovny->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.psymboly = E_PSymboly->text();
  n.odbornosti = E_Odbornosti->text();
  if (CB_NetisknoutSoucty)
    n.netisknoutSoucty = CB_NetisknoutSoucty->isChecked();
  n.tiskVyberu = CB_TiskVyberu->isChecked();
  if (n.typ_vyberObdobi == 1 && n.datumOd > n.datumDo)
    return chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), E_DatumDo);
  if (n.typ_vyberObdobi == 0 && n.mesicDo < n.mesicOd)
    return chyba(QStringLiteral("Měsíc do musí být větší nebo roven měsíci od!"), E_MesicDo);
  if (n.dokladyPoj.isEmpty())
    return chyba(QStringLiteral("Alespoň jeden typ dokladu musí být vybraný!"), LV_DokladyPoj);
  if (m_osetreni && n.druhyPojisteni.isEmpty())
    return chyba(QStringLiteral("Alespoň jeden druh pojištění musí být vybraný!"), LV_DruhyPojisteni);
  if (n.vyberVek && n.vekDo < n.vekOd)
    return chyba(QStringLiteral("Věk do musí být větší nebo roven věku od!"), E_VekDo);
  return true;
}

void TDialogStatistiky::poGenerovani() { GB_Obdobi->setFocus(); }
