// The conditions dialog of the results of direct payments.
#include "reports/HX_U_REP85.h"

#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_REP85, HX_F_REP85)

using namespace hx::sestavy;

namespace {
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
QDateEdit *datum(QWidget *rodic, const char *nazev) {
  auto *d = pojmenuj(new QDateEdit(rodic), nazev);
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  return d;
}
} // namespace

THX_F_REP85::THX_F_REP85(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP85"), QStringLiteral("Výsledky přímých úhrad pacientů"), QStringLiteral("REP85"),
                     parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);
  GB_Obdobi = pojmenuj(new QGroupBox(QStringLiteral("Platby v období"), this), "GB_Obdobi");
  GB_Obdobi->setFocusPolicy(Qt::TabFocus);
  auto *g = new QGridLayout(GB_Obdobi);
  RB_Obdobi = pojmenuj(new QRadioButton(QStringLiteral("Výběr dle účtovacího období"), GB_Obdobi), "RB_Obdobi");
  RB_DatumVystaveni =
      pojmenuj(new QRadioButton(QStringLiteral("Výběr dle data vystavení účtu"), GB_Obdobi), "RB_DatumVystaveni");
  RB_Datum = pojmenuj(new QRadioButton(QStringLiteral("Výběr dle data provedení výkonu"), GB_Obdobi), "RB_Datum");
  E_Rok = pojmenuj(new QSpinBox(GB_Obdobi), "E_Rok");
  E_Rok->setRange(1900, 9999);
  E_MesicOd = pojmenuj(new QSpinBox(GB_Obdobi), "E_MesicOd");
  E_MesicDo = pojmenuj(new QSpinBox(GB_Obdobi), "E_MesicDo");
  for (QSpinBox *m : {E_MesicOd, E_MesicDo})
    m->setRange(1, 12);
  E_DatumVystaveniOd = datum(GB_Obdobi, "E_DatumVystaveniOd");
  E_DatumVystaveniDo = datum(GB_Obdobi, "E_DatumVystaveniDo");
  E_DatumOd = datum(GB_Obdobi, "E_DatumOd");
  E_DatumDo = datum(GB_Obdobi, "E_DatumDo");
  g->addWidget(RB_Obdobi, 0, 0, 1, 6);
  g->addWidget(new QLabel(QStringLiteral("Rok:"), GB_Obdobi), 1, 0);
  g->addWidget(E_Rok, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Měsíc od:"), GB_Obdobi), 1, 2);
  g->addWidget(E_MesicOd, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("do:"), GB_Obdobi), 1, 4);
  g->addWidget(E_MesicDo, 1, 5);
  int r = 2;
  for (auto [rb, od, do_] : {std::tuple{RB_DatumVystaveni, E_DatumVystaveniOd, E_DatumVystaveniDo},
                             std::tuple{RB_Datum, E_DatumOd, E_DatumDo}}) {
    g->addWidget(rb, r++, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Datum od:"), GB_Obdobi), r, 0);
    g->addWidget(od, r, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("do:"), GB_Obdobi), r, 3);
    g->addWidget(do_, r++, 4, 1, 2);
  }
  levy->addWidget(GB_Obdobi);
  for (QRadioButton *rb : {RB_Obdobi, RB_DatumVystaveni, RB_Datum})
    connect(rb, &QRadioButton::toggled, this, [this] { nastavObdobi(); });
  RG_Trideni = pojmenuj(new hx::ui::RadioGroup(this), "RG_Trideni");
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(2);
  RG_Trideni->setItems({QStringLiteral("Celé zařízení"), QStringLiteral("IČL/IČP"), QStringLiteral("Středisko"),
                        QStringLiteral("Pracoviště"), QStringLiteral("Ordinace"), QStringLiteral("Období v roce")});
  levy->addWidget(RG_Trideni);
  CB_SestavaSPolozkami =
      pojmenuj(new QCheckBox(QStringLiteral("Sestava s kódy výkonů, dopravy a ZUM"), this), "CB_SestavaSPolozkami");
  CB_TiskVyberu = pojmenuj(new QCheckBox(QStringLiteral("Tisk výběrových informací"), this), "CB_TiskVyberu");
  levy->addWidget(CB_SestavaSPolozkami);
  levy->addWidget(CB_TiskVyberu);
  levy->addStretch();
  pravy->addWidget(BoxKodu(this, "Výběr pracovišť", E_Pracoviste, "E_Pracoviste", "Například 140010,140015-140020,140030"));
  pravy->addWidget(BoxKodu(this, "Výběr ordinací", E_Ordinace, "E_Ordinace", "Například 001,002-101,501"));
  pravy->addWidget(BoxKodu(this, "Výběr lékařů", E_Lekari, "E_Lekari", "Například 32000001,32100001-32100999,32102002"));
  pravy->addWidget(BoxKodu(this, "Výběr středisek", E_Strediska, "E_Strediska", "Například 140010,140015-140020,140030"));
  auto *skupina = new QGroupBox(QStringLiteral("Výběr ceníkové skupiny"), this);
  auto *ls = new QVBoxLayout(skupina);
  ls->addWidget(new QLabel(QStringLiteral("Vyberte požadovanou ceníkovou skupinu."), skupina));
  CB_CenikovaSkupina = pojmenuj(new QComboBox(skupina), "CB_CenikovaSkupina");
  CB_CenikovaSkupina->addItem(QString());
  for (const auto &[id, nazev] : CenikoveSkupinyUhrad(HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase()))
    CB_CenikovaSkupina->addItem(nazev, id);
  CB_CenikovaSkupina->installEventFilter(this);
  ls->addWidget(CB_CenikovaSkupina);
  pravy->addWidget(skupina);
  pravy->addStretch();
  PripojVyber(this, E_Pracoviste, hx::ciselniky::PridejKodCisPrac_ComboEdit);
  PripojVyber(this, E_Ordinace, hx::ciselniky::PridejKodCisOrd_ComboEdit);
  PripojVyber(this, E_Lekari, hx::ciselniky::PridejKodCisLek_ComboEdit);
  PripojVyber(this, E_Strediska, hx::ciselniky::PridejKodCisVar_ComboEdit);

  THX_F_REP86_Nastaveni &n = HX_F_REP85_Nastaveni;
  DnyAktualnihoObdobi(n.datumOd, n.datumDo);
  n.rok = quint16(n.datumOd.year());
  n.mesicOd = n.mesicDo = quint8(n.datumOd.month());
  E_Rok->setValue(n.rok);
  E_MesicOd->setValue(n.mesicOd);
  E_MesicDo->setValue(n.mesicDo);
  for (QDateEdit *d : {E_DatumVystaveniOd, E_DatumOd})
    d->setDate(n.datumOd);
  for (QDateEdit *d : {E_DatumVystaveniDo, E_DatumDo})
    d->setDate(n.datumDo);
  RB_Datum->setChecked(true);
  RG_Trideni->setItemIndex(n.trideni);
  CB_SestavaSPolozkami->setChecked(n.sestavaSPolozkami);
  CB_TiskVyberu->setChecked(n.tiskVyberu);
  nastavObdobi();
  dokonci();
}

THX_F_REP85::~THX_F_REP85() = default;

QWidget *THX_F_REP85::prvniOvladac() {
  if (RB_Obdobi->isChecked())
    return E_MesicOd;
  return RB_DatumVystaveni->isChecked() ? E_DatumVystaveniOd : E_DatumOd;
}

bool THX_F_REP85::eventFilter(QObject *o, QEvent *e) {
  // Delete clears the choice of a price-list group.
  if (o == CB_CenikovaSkupina && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
    CB_CenikovaSkupina->setCurrentIndex(0);
    return true;
  }
  return TDialogSestavy::eventFilter(o, e);
}

void THX_F_REP85::nastavObdobi() {
  const bool mesice = RB_Obdobi->isChecked(), vystaveni = RB_DatumVystaveni->isChecked(), data = RB_Datum->isChecked();
  for (QWidget *w : {static_cast<QWidget *>(E_Rok), static_cast<QWidget *>(E_MesicOd), static_cast<QWidget *>(E_MesicDo)})
    w->setEnabled(mesice);
  E_DatumVystaveniOd->setEnabled(vystaveni);
  E_DatumVystaveniDo->setEnabled(vystaveni);
  E_DatumOd->setEnabled(data);
  E_DatumDo->setEnabled(data);
}

void THX_F_REP85::vytvorSestavu() {
  THX_F_REP86_Nastaveni &n = HX_F_REP85_Nastaveni;
  n.typ_vyberObdobi = RB_Obdobi->isChecked() ? 0 : RB_DatumVystaveni->isChecked() ? 1 : 2;
  n.rok = quint16(E_Rok->value());
  n.mesicOd = quint8(E_MesicOd->value());
  n.mesicDo = quint8(E_MesicDo->value());
  QDateEdit *doEdit = n.typ_vyberObdobi == 1 ? E_DatumVystaveniDo : E_DatumDo;
  if (n.typ_vyberObdobi == 1) {
    n.datumOd = E_DatumVystaveniOd->date();
    n.datumDo = E_DatumVystaveniDo->date();
  } else if (n.typ_vyberObdobi == 2) {
    n.datumOd = E_DatumOd->date();
    n.datumDo = E_DatumDo->date();
  }
  n.trideni = qMax(0, RG_Trideni->itemIndex());
  n.pracoviste = E_Pracoviste->text();
  n.ordinace = E_Ordinace->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.cenikovaSkupina = CB_CenikovaSkupina->currentData().toUuid();
  n.sestavaSPolozkami = CB_SestavaSPolozkami->isChecked();
  n.tiskVyberu = CB_TiskVyberu->isChecked();
  if (n.typ_vyberObdobi == 0 && n.mesicDo < n.mesicOd) {
    chyba(QStringLiteral("Měsíc do musí být větší nebo roven měsíci od!"), E_MesicDo);
    return;
  }
  if (n.typ_vyberObdobi != 0 && n.datumOd > n.datumDo) {
    chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), doEdit);
    return;
  }
  Vytvor_HX_F_REP86();
  if (HX_F_REP86) {
    HX_F_REP86->Spojeni = Spojeni;
    HX_F_REP86->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP86();
  GB_Obdobi->setFocus();
}
