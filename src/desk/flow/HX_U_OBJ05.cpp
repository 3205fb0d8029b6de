// The free-slot search: weekdays and period, the free intervals of the book, the pick.
#include "desk/flow/HX_U_OBJ05.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "desk/flow/knihy_oken.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

// Searches a book for free intervals long enough to be offered for a booking of the given length
// and returns the start of the one picked. VyberObjednaciProstor sets the book, first day and
// length and loads the working hours; VypocitejVolneTerminy then reads the weekday and period
// controls, fills Terminy and mirrors it row by row in the table. Each change of a control repeats
// the search from that stored state, and only a change of book reloads the hours. Vyber maps a
// table row back to Terminy by its index, so the two must stay in the same order.
HX_FORMULAR(THX_F_OBJ05, HX_F_OBJ05)

using namespace hx::objednavky;

namespace {
// A period is given in weeks or in months, with the other number zero.
struct Obdobi {
  const char *text;
  int tydny, mesice;
};
// The order is that of the radio buttons: VypocitejVolneTerminy uses a button's index in RB_Obdobi
// to find its entry here.
const Obdobi kObdobi[] = {{"1 Týden", 1, 0},   {"2 Týdny", 2, 0},  {"3 Týdny", 3, 0},  {"4 Týdny", 4, 0},
                          {"2 Měsíce", 0, 2}, {"3 Měsíce", 0, 3}, {"1/2 Roku", 0, 6}};
} // namespace

THX_F_OBJ05::THX_F_OBJ05(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_OBJ05"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Volné termíny pro objednání"));
  setWindowTitle(FormCaption());
  Act_Zavrit = new QAction(QStringLiteral("Zavřít"), this);
  Act_Zavrit->setObjectName(QStringLiteral("Act_Zavrit"));
  connect(Act_Zavrit, &QAction::triggered, this, [this] { setModalResult(mrCancel); });

  auto *l = new QVBoxLayout(this);
  auto *horni = new QHBoxLayout;
  CB_ObjednaciKnihy = RadekKnihy(this, horni);
  horni->addStretch();
  l->addLayout(horni);
  auto *skupiny = new QHBoxLayout;
  auto *gDny = new QGroupBox(QStringLiteral("Dny v týdnu"), this);
  auto *lDny = new QVBoxLayout(gDny);
  const char *dny[] = {"Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota", "Neděle"};
  const char *nazvy[] = {"CB_Pondeli", "CB_Utery", "CB_Streda", "CB_Ctvrtek", "CB_Patek", "CB_Sobota", "CB_Nedele"};
  for (int i = 0; i < 7; ++i) {
    auto *c = new QCheckBox(QString::fromUtf8(dny[i]), gDny);
    c->setObjectName(QLatin1String(nazvy[i]));
    // Monday to Friday start checked. This is set before the connection, as a search started here
    // would reach G_VolneTerminy while it is still null.
    c->setChecked(i < 5);
    connect(c, &QCheckBox::toggled, this, &THX_F_OBJ05::VypocitejVolneTerminy);
    lDny->addWidget(c);
    CB_Dny << c;
  }
  skupiny->addWidget(gDny);
  auto *gObd = new QGroupBox(QStringLiteral("Období"), this);
  auto *lObd = new QVBoxLayout(gObd);
  int i = 0;
  for (const Obdobi &o : kObdobi) {
    auto *r = new QRadioButton(QString::fromUtf8(o.text), gObd);
    r->setObjectName(QStringLiteral("RB_Obdobi%1").arg(++i));
    // The counter was already raised for the object name, so 4 means the fourth button, "4 Týdny".
    r->setChecked(i == 4);
    // Changing the period toggles two buttons, one off and one on; reacting only to the one
    // switched on runs a single search.
    connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) {
      if (zapnuto)
        VypocitejVolneTerminy();
    });
    lObd->addWidget(r);
    RB_Obdobi << r;
  }
  skupiny->addWidget(gObd);
  G_VolneTerminy = new QTableWidget(0, 2, this);
  G_VolneTerminy->setObjectName(QStringLiteral("G_VolneTerminy"));
  G_VolneTerminy->setHorizontalHeaderLabels({QStringLiteral("Den"), QStringLiteral("Volná doba")});
  G_VolneTerminy->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_VolneTerminy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_VolneTerminy->verticalHeader()->hide();
  G_VolneTerminy->setColumnWidth(0, 170);
  G_VolneTerminy->setColumnWidth(1, 170);
  G_VolneTerminy->setMinimumWidth(380);
  // The column is ignored, so a double click on either cell picks the whole row.
  connect(G_VolneTerminy, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { Vyber(r); });
  skupiny->addWidget(G_VolneTerminy, 1);
  l->addLayout(skupiny);
  auto *dolni = new QHBoxLayout;
  dolni->addStretch();
  auto *bz = new QPushButton(Act_Zavrit->text(), this);
  bz->setObjectName(QStringLiteral("B_Zavrit"));
  connect(bz, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  dolni->addWidget(bz);
  TlacitkoZrusit = bz;
  l->addLayout(dolni);
  resize(700, 460);

  PripravKnihy(this, ADO_Spojeni, CisKnihy, CB_ObjednaciKnihy, FormCaption());
  connect(CB_ObjednaciKnihy, &QComboBox::activated, this, [this] {
    // The order matters: the hours are read for the new book's id, and the search uses both.
    AktKnihaId = KnihaDleKodu(ADO_Spojeni.db(), ZjistiKod_ComboBox(CisKnihy, CB_ObjednaciKnihy)).id;
    TabPracovniDoba = NactiPracovniDobu(ADO_Spojeni.db(), AktKnihaId);
    VypocitejVolneTerminy();
  });
}

THX_F_OBJ05::~THX_F_OBJ05() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// A null start searches from today, and of a given start only the date is used. The caller's book
// and start are written only after a pick, the book being the one then current in the dialog.
// Reading the hours may fail; the error is shown and the dialog opens all the same.
bool THX_F_OBJ05::VyberObjednaciProstor(QUuid &kniha, TDateTime &zacatek, qint32 doba) {
  VysledekFormular = false;
  AktKnihaId = kniha;
  AktObjednavkyOd = zacatek.isNull() ? QDate::currentDate() : zacatek.toDate();
  AktDobaOsetreni = doba;
  NastavKnihuCombo(ADO_Spojeni.db(), CisKnihy, CB_ObjednaciKnihy, kniha);
  try {
    TabPracovniDoba = NactiPracovniDobu(ADO_Spojeni.db(), AktKnihaId);
    VypocitejVolneTerminy();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
  }
  ShowModal();
  if (!VysledekFormular)
    return false;
  kniha = AktKnihaId;
  zacatek = TDateTime::fromDateTime(m_vybrano);
  return true;
}

void THX_F_OBJ05::VypocitejVolneTerminy() {
  // The starting values equal "4 Týdny" and stay in force if no button is checked.
  int tydny = 4, mesice = 0;
  for (int i = 0; i < RB_Obdobi.size(); ++i)
    if (RB_Obdobi[i]->isChecked()) {
      tydny = kObdobi[i].tydny;
      mesice = kObdobi[i].mesice;
    }
  AktObjednavkyDo = KonecObdobi(AktObjednavkyOd, tydny, mesice);
  // Seven flags in the order of the check boxes, index 0 being Monday.
  QList<bool> dny;
  for (QCheckBox *c : CB_Dny)
    dny << c->isChecked();
  try {
    Terminy = hx::objednavky::VypocitejVolneTerminy(ADO_Spojeni.db(), AktKnihaId, TabPracovniDoba, AktObjednavkyOd,
                                                   AktObjednavkyDo, dny, AktDobaOsetreni);
  } catch (const EHX_Databaze &e) {
    // Clearing the list empties the table below too, so no interval from an earlier search can be
    // picked after a failure.
    Terminy.clear();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
  }
  G_VolneTerminy->setRowCount(int(Terminy.size()));
  for (int r = 0; r < Terminy.size(); ++r) {
    const TVolnyTermin &t = Terminy[r];
    G_VolneTerminy->setItem(r, 0, new QTableWidgetItem(t.den.toString(QStringLiteral("dd.MM.yyyy ")) +
                                                       ZjistiNazevDne(TDateTime::fromDate(t.den))));
    G_VolneTerminy->setItem(r, 1, new QTableWidgetItem(t.dobaTxt));
  }
  if (!Terminy.isEmpty())
    G_VolneTerminy->setCurrentCell(0, 0);
}

// A row outside Terminy is ignored and the dialog stays open.
void THX_F_OBJ05::Vyber(int radek) {
  if (radek < 0 || radek >= Terminy.size())
    return;
  const TVolnyTermin &t = Terminy[radek];
  // The start is in minutes of the day and must be below 1440 to give a valid time: 495 becomes
  // 495 / 60 = 8 and 495 % 60 = 15, that is 8:15.
  m_vybrano = QDateTime(t.den, QTime(t.zacatek / 60, t.zacatek % 60));
  // VyberObjednaciProstor reads this flag after the dialog ends, so m_vybrano has to be set by
  // then.
  VysledekFormular = true;
  setModalResult(mrOk);
}
