// The price-list item dialog: opening under the row lock, prefill, the dependent lists, checks and the save.
#include "codebooks/prices/HX_U_CEN03.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "codebooks/prices/ovladace_cen.h"
#include "codebooks/prices/sluzby_cen.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QShowEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// Edits one price-list item in a modal dialog, together with its laboratory prices and consumed
// material. The public entries fill Akt_Rec_Cenik and call spust(); once the window is shown, a
// timer runs krokOtevreni, which locks or reads the row, fills the fields and sets the mode.
// AktRezim says whether the item or a row of a dependent list is being edited, and nastavRezim
// turns that into enabled fields and actions. The lists change in memory only, until Uloz writes
// them with the item on the connection that holds the lock.
HX_FORMULAR(THX_F_CEN03, HX_F_CEN03)

using namespace hx::ciselniky;
using namespace hx::ceny;

namespace {

const QString kCiselnikTypu = QStringLiteral("CisTypyCenikovychPolozek");
const QString kUlozeni = QStringLiteral("Uložení ceníkové položky");

const THX_F_Ciselnik &typy() { return ciselnikShellu(kCiselnikTypu); }
const THX_F_Ciselnik &meny() { return ciselnikShellu(QStringLiteral("CisMeny")); }

// The shortcut comes before the help text here, while akceOkna takes them the other way round.
QAction *akce(QWidget *okno, const char *nazev, const QString &text, const QKeySequence &klavesa = {},
              const QString &napoveda = {}) {
  return hx::ui::akceOkna(okno, nazev, text, napoveda, klavesa, hx::ui::VolbaAkce::TipZTitulku);
}

/// Stores the row of a dependent list (over row `radek`, or as a new one), keeps the list sorted by its code
/// and gives the row's new place.
template <class T> int zapisRadek(QList<T> &seznam, int radek, const T &h, QString T::*kod) {
  // A negative `radek` stands for a new row. Example: B added to the list A, C gives A, C, B,
  // which is sorted to A, B, C, and the result is 1.
  if (radek >= 0)
    seznam[radek] = h;
  else
    seznam << h;
  // Strings are compared by character values, not by Czech collation. Among rows with equal codes
  // the search below would return the first one, so the place is exact only while codes are unique
  // in the list.
  std::stable_sort(seznam.begin(), seznam.end(), [kod](const T &a, const T &b) { return a.*kod < b.*kod; });
  for (int i = 0; i < seznam.size(); ++i)
    if (seznam[i].*kod == h.*kod)
      return i;
  return -1;
}

// Ties a button to an action: the click triggers the action, and the action's state drives the
// button. The rest of the dialog therefore switches actions only and never needs to touch these
// buttons.
QPushButton *tlacitko(QWidget *rodic, QAction *a, const char *nazev) {
  auto *b = new QPushButton(a->text(), rodic);
  b->setObjectName(QString::fromLatin1(nazev));
  // In a QDialog an auto-default button would react to Enter, which this form uses to move to the
  // next field.
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
  QObject::connect(a, &QAction::enabledChanged, b, &QWidget::setEnabled);
  // visibleChanged carries no value, so the state is read from the action. Both signals report
  // changes only; a fresh action and a fresh button agree without them.
  QObject::connect(a, &QAction::visibleChanged, b, [a, b] { b->setVisible(a->isVisible()); });
  return b;
}

/// The buttons of a dependent list's actions in one row.
QHBoxLayout *radaTlacitek(QWidget *rodic, std::initializer_list<std::pair<QAction *, const char *>> akce) {
  auto *t = new QHBoxLayout;
  for (const auto &[a, n] : akce)
    t->addWidget(tlacitko(rodic, a, n));
  return t;
}

/// The insurers' code of the item for its prefill; nothing when the look-up fails.
TKodPojistovny kodPojistovny(const TRec_Cenik &r) {
  // The look-up runs while the user types or moves between fields, so a database error gives an
  // empty result instead of a message; the callers test `nalezeno` before using it.
  try {
    return NajdiKodPojistovny(r.typ, r.kod, DenPredvyplneni(r));
  } catch (const EHX_Databaze &) {
    return {};
  }
}

// The grid is for display and for choosing one whole row; changes are made in the fields below it,
// and the row number doubles as the index into the list in memory.
QTableWidget *mrizka(QWidget *rodic, const char *nazev, const QStringList &titulky) {
  auto *g = new QTableWidget(rodic);
  g->setObjectName(QString::fromLatin1(nazev));
  g->setColumnCount(int(titulky.size()));
  g->setHorizontalHeaderLabels(titulky);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  g->setMinimumHeight(110);
  return g;
}

QString castka(Currency c) { return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(c.toDouble(), 'f', 2); }

// The last value is taken for the amount and aligned right, so the price must stay the last
// column. The row has to exist already; setItem takes ownership of the new cell and replaces the
// old one.
void nastavRadek(QTableWidget *g, int radek, const QStringList &hodnoty) {
  for (int i = 0; i < hodnoty.size(); ++i) {
    auto *item = new QTableWidgetItem(hodnoty.at(i));
    if (i == hodnoty.size() - 1)
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(radek, i, item);
  }
}

// A number that cannot be held as Currency becomes the default amount instead of an error.
Currency naCastku(double v) { return Currency::fromDouble(v).value_or(Currency()); }

} // namespace

// Two connections are used: ADO_Spojeni for reading and checks, ADO_SpojeniUpdate for the row lock
// and the save.
THX_F_CEN03::THX_F_CEN03(QWidget *parent)
    : TVkForm(parent), ADO_Spojeni(QStringLiteral("HX_F_CEN03")), ADO_SpojeniUpdate(QStringLiteral("HX_F_CEN03_update")) {
  setObjectName(QStringLiteral("HX_F_CEN03"));
  FormCaptionNavrh = QStringLiteral("Ceník");
  setFormCaption(FormCaptionNavrh);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  EnterAsTab = true;

  auto *hlavni = new QVBoxLayout(this);
  RG_Typ = new hx::ui::RadioGroup(this);
  RG_Typ->setObjectName(QStringLiteral("RG_Typ"));
  RG_Typ->setTitle(QStringLiteral("Typ ceníkové položky"));
  RG_Typ->setColumns(3);
  RG_Typ->setItems(typy().Hodnoty);
  hlavni->addWidget(RG_Typ);

  auto *polozka = new QHBoxLayout;
  auto *levy = new QFormLayout;
  auto *pravy = new QFormLayout;
  levy->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  pravy->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  polozka->addLayout(levy);
  polozka->addSpacing(16);
  polozka->addLayout(pravy);
  polozka->addStretch();
  hlavni->addLayout(polozka);
  const auto edit = [this](const char *nazev, int delka, int sirka) {
    auto *e = new TVkEdit(this);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setMaxLength(delka);
    e->setMinimumWidth(sirka);
    return e;
  };
  E_Kod = new TVkComboEdit(this);
  E_Kod->setObjectName(QStringLiteral("E_Kod"));
  E_Kod->setMaxLength(7);
  // The code takes digits only, yet what is typed stays in the box: the save refuses a letter with a word, where a
  // filter of the keys would drop it unseen (and its tip under the box covered the name the user clicks next).
  E_Kod->setFixedWidth(E_Kod->fontMetrics().horizontalAdvance(QStringLiteral("99999999")) + 40);
  connect(E_Kod, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [this] { vyberKodu(); });
  E_Naz = edit("E_Naz", 100, 330);
  E_Datz = new TVkDateEdit(this);
  E_Datz->setObjectName(QStringLiteral("E_Datz"));
  E_Datu = new TVkDateEdit(this);
  E_Datu->setObjectName(QStringLiteral("E_Datu"));
  E_KodVar = edit("E_KodVar", 1, 0);
  E_KodVar->setFixedWidth(40);
  // textEdited comes only from the user's typing, so the setText inside does not call this handler
  // again.
  connect(E_KodVar, &QLineEdit::textEdited, E_KodVar, [this](const QString &t) { E_KodVar->setText(t.toUpper()); });
  E_NazVar = edit("E_NazVar", 100, 330);
  levy->addRow(QStringLiteral("Kód:"), E_Kod);
  levy->addRow(QStringLiteral("Název:"), E_Naz);
  levy->addRow(QStringLiteral("Platnost od:"), E_Datz);
  levy->addRow(QStringLiteral("Platnost do:"), E_Datu);
  levy->addRow(QStringLiteral("Varianta:"), E_KodVar);
  levy->addRow(QStringLiteral("Název varianty:"), E_NazVar);

  E_Trvani = new QSpinBox(this);
  E_Trvani->setObjectName(QStringLiteral("E_Trvani"));
  E_Trvani->setRange(0, 99999);
  E_Trvani->setFixedWidth(100);
  E_Cena = pole(2, 99999999.99, "E_Cena");
  E_Dph = pole(1, 100, "E_Dph");
  E_Dph->setSuffix(QStringLiteral(" %"));
  L_UrceniCeny = new QLabel(this);
  L_UrceniCeny->setObjectName(QStringLiteral("L_UrceniCeny"));
  L_UrceniCeny->setWordWrap(true);
  L_UrceniCeny->setMinimumWidth(260);
  CB_RegPopl = new QCheckBox(QStringLiteral("Regulační poplatek"), this);
  CB_RegPopl->setObjectName(QStringLiteral("CB_RegPopl"));
  CB_KodMeny = new TVkComboBox(this);
  CB_KodMeny->setObjectName(QStringLiteral("CB_KodMeny"));
  Napln_ComboBox(meny(), CB_KodMeny);
  CB_KodMeny->setMinimumWidth(200);
  CB_Zaloha = new QCheckBox(QStringLiteral("Záloha"), this);
  CB_Zaloha->setObjectName(QStringLiteral("CB_Zaloha"));
  E_KodVyuctovaniZalohy = new TVkComboEdit(this);
  E_KodVyuctovaniZalohy->setObjectName(QStringLiteral("E_KodVyuctovaniZalohy"));
  E_KodVyuctovaniZalohy->setMaxLength(7);
  // A code naming no own item, letters among it, is refused by the save's deposit check.
  E_KodVyuctovaniZalohy->setFixedWidth(E_Kod->width());
  NastavTlacitko(E_KodVyuctovaniZalohy, false);
  pravy->addRow(QStringLiteral("Trvání ord. fáze (min.):"), E_Trvani);
  pravy->addRow(QStringLiteral("Cena ord. fáze:"), E_Cena);
  pravy->addRow(QStringLiteral("Dph:"), E_Dph);
  pravy->addRow(L_UrceniCeny);
  pravy->addRow(CB_RegPopl);
  pravy->addRow(QStringLiteral("Měna:"), CB_KodMeny);
  pravy->addRow(CB_Zaloha);
  pravy->addRow(QStringLiteral("Kód vyúčtování zálohy:"), E_KodVyuctovaniZalohy);

  // The two dependent lists side by side.
  auto *seznamy = new QHBoxLayout;
  auto *gVyr = new QGroupBox(QStringLiteral("Ceny laboratoří:"), this);
  auto *gMat = new QGroupBox(QStringLiteral("Spotřebovaný materiál:"), this);
  seznamy->addWidget(gVyr);
  seznamy->addWidget(gMat);
  hlavni->addLayout(seznamy, 1);

  Act_Vyr_Oprava = akce(this, "Act_Vyr_Oprava", QStringLiteral("Oprava"), QKeySequence(Qt::CTRL | Qt::Key_F3));
  Act_Vyr_Novy = akce(this, "Act_Vyr_Novy", QStringLiteral("Nová"), QKeySequence(Qt::CTRL | Qt::Key_F4));
  Act_Vyr_Zrus = akce(this, "Act_Vyr_Zrus", QStringLiteral("Zruš"), QKeySequence(Qt::CTRL | Qt::Key_F5));
  Act_Vyr_Uloz = akce(this, "Act_Vyr_Uloz", QStringLiteral("Uložení"));
  // Four actions share Esc. Qt triggers none of them when two enabled ones match the same key, so
  // nastavRezim has to keep at most one enabled.
  Act_Vyr_Zpet = akce(this, "Act_Vyr_Zpet", QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
  Act_Mat_Oprava = akce(this, "Act_Mat_Oprava", QStringLiteral("Oprava"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
  Act_Mat_Novy = akce(this, "Act_Mat_Novy", QStringLiteral("Nový"), QKeySequence(Qt::SHIFT | Qt::Key_F4));
  Act_Mat_Zrus = akce(this, "Act_Mat_Zrus", QStringLiteral("Zruš"), QKeySequence(Qt::SHIFT | Qt::Key_F5));
  Act_Mat_Uloz = akce(this, "Act_Mat_Uloz", QStringLiteral("Uložení"));
  Act_Mat_Zpet = akce(this, "Act_Mat_Zpet", QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));

  {
    auto *l = new QVBoxLayout(gVyr);
    G_Vyr = mrizka(gVyr, "G_Vyr", {QStringLiteral("Kód lab."), QStringLiteral("Název laboratoře"), QStringLiteral("Cena")});
    l->addWidget(G_Vyr, 1);
    auto *f = new QFormLayout;
    kodSNazvem(gVyr, "E_KodLab", 10, "E_NazLab", E_KodLab, E_NazLab, &VyberKodCisLab_ComboEdit);
    E_CenaLab = pole(2, 99999999.99, "E_CenaLab");
    f->addRow(QStringLiteral("Kód lab.:"), E_KodLab);
    f->addRow(QStringLiteral("Název laboratoře:"), E_NazLab);
    f->addRow(QStringLiteral("Cena:"), E_CenaLab);
    l->addLayout(f);
    l->addLayout(radaTlacitek(gVyr, {{Act_Vyr_Oprava, "B_Vyr_Oprava"}, {Act_Vyr_Novy, "B_Vyr_Novy"},
                                     {Act_Vyr_Zrus, "B_Vyr_Zrus"}, {Act_Vyr_Uloz, "B_Vyr_Uloz"},
                                     {Act_Vyr_Zpet, "B_Vyr_Zpet"}}));
  }
  {
    auto *l = new QVBoxLayout(gMat);
    G_Mat = mrizka(gMat, "G_Mat",
                   {QStringLiteral("Kód mat."), QStringLiteral("Název materiálu"), QStringLiteral("Množství"), QStringLiteral("Cena")});
    l->addWidget(G_Mat, 1);
    auto *f = new QFormLayout;
    kodSNazvem(gMat, "E_KodMat", 3, "E_NazMat", E_KodMat, E_NazMat, &VyberKodCisMaterial_ComboEdit);
    E_MnozMat = pole(3, 999999.999, "E_MnozMat");
    E_CenaMat = pole(2, 99999999.99, "E_CenaMat");
    // The price is computed from the material's unit price and the amount in zmenaMaterialu, so it
    // is not open to typing.
    E_CenaMat->setReadOnly(true);
    E_CenaMat->setButtonSymbols(QAbstractSpinBox::NoButtons);
    f->addRow(QStringLiteral("Kód:"), E_KodMat);
    f->addRow(QStringLiteral("Název:"), E_NazMat);
    f->addRow(QStringLiteral("Množství:"), E_MnozMat);
    f->addRow(QStringLiteral("Cena:"), E_CenaMat);
    l->addLayout(f);
    l->addLayout(radaTlacitek(gMat, {{Act_Mat_Oprava, "B_Mat_Oprava"}, {Act_Mat_Novy, "B_Mat_Novy"},
                                     {Act_Mat_Zrus, "B_Mat_Zrus"}, {Act_Mat_Uloz, "B_Mat_Uloz"},
                                     {Act_Mat_Zpet, "B_Mat_Zpet"}}));
  }

  Act_Uloz = akce(this, "Act_Uloz", QStringLiteral("Uložení"), QKeySequence(Qt::Key_F2), QStringLiteral("Uložení ceníkové položky"));
  Act_Oprava = akce(this, "Act_Oprava", QStringLiteral("Oprava"), QKeySequence(Qt::Key_F3), QStringLiteral("Oprava ceníkové položky"));
  Act_Zavrit = akce(this, "Act_Zavrit", QStringLiteral("Zavřít"), QKeySequence(Qt::Key_Escape));
  Act_Zpet = akce(this, "Act_Zpet", QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  B_Oprava = tlacitko(this, Act_Oprava, "B_Oprava");
  B_Uloz = tlacitko(this, Act_Uloz, "B_Uloz");
  B_Zpet = tlacitko(this, Act_Zpet, "B_Zpet");
  B_Zavrit = tlacitko(this, Act_Zavrit, "B_Zavrit");
  for (QPushButton *b : {B_Oprava, B_Uloz, B_Zpet, B_Zavrit})
    tlacitka->addWidget(b);
  hlavni->addLayout(tlacitka);

  connect(Act_Uloz, &QAction::triggered, this, &THX_F_CEN03::Uloz);
  connect(Act_Oprava, &QAction::triggered, this, &THX_F_CEN03::Oprava);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  connect(Act_Zpet, &QAction::triggered, this, &THX_F_CEN03::Zpet);
  connect(Act_Vyr_Novy, &QAction::triggered, this, [this] { upravVyr(OperaceNovy); });
  connect(Act_Vyr_Oprava, &QAction::triggered, this, [this] { upravVyr(OperaceOprava); });
  connect(Act_Vyr_Uloz, &QAction::triggered, this, &THX_F_CEN03::ulozVyr);
  connect(Act_Vyr_Zpet, &QAction::triggered, this, &THX_F_CEN03::konecRadku);
  connect(Act_Vyr_Zrus, &QAction::triggered, this, &THX_F_CEN03::zrusVyr);
  connect(Act_Mat_Novy, &QAction::triggered, this, [this] { upravMat(OperaceNovy); });
  connect(Act_Mat_Oprava, &QAction::triggered, this, [this] { upravMat(OperaceOprava); });
  connect(Act_Mat_Uloz, &QAction::triggered, this, &THX_F_CEN03::ulozMat);
  connect(Act_Mat_Zpet, &QAction::triggered, this, &THX_F_CEN03::konecRadku);
  connect(Act_Mat_Zrus, &QAction::triggered, this, &THX_F_CEN03::zrusMat);
  connect(G_Vyr, &QTableWidget::currentCellChanged, this, [this] { zobrazRadekVyr(); });
  connect(G_Mat, &QTableWidget::currentCellChanged, this, [this] { zobrazRadekMat(); });
  connect(RG_Typ, &hx::ui::RadioGroup::itemIndexChanged, this, [this] { zmenaTypu(); });
  connect(E_Kod, &QLineEdit::textChanged, this, [this] { zmenaKodu(); });
  connect(E_Trvani, &QSpinBox::valueChanged, this, [this] { obnovUrceniCeny(); });
  connect(E_Cena, &QDoubleSpinBox::valueChanged, this, [this] { obnovUrceniCeny(); });
  connect(CB_Zaloha, &QCheckBox::toggled, E_KodVyuctovaniZalohy, &QWidget::setEnabled);
  // Bound to textChanged, not textEdited, so a code written by the picker finds its name just like
  // a typed one. A database error is passed over here, because ulozVyr checks the row again and
  // reports it.
  connect(E_KodLab, &QLineEdit::textChanged, this, [this] {
    if (PlneniPoliLab)
      return;
    TRec_CisLab lab;
    lab.kod = E_KodLab->text().trimmed();
    try {
      if (NactiRec_CisLab(lab))
        E_NazLab->setText(lab.nazev);
    } catch (const EHX_Databaze &) {
    }
  });
  connect(E_KodMat, &QLineEdit::textChanged, this, [this] { zmenaMaterialu(true); });
  connect(E_MnozMat, &QDoubleSpinBox::valueChanged, this, [this] { zmenaMaterialu(false); });
  // These three fields are watched for focus, so that an empty one can be prefilled when the user
  // enters it.
  for (QWidget *w : {static_cast<QWidget *>(E_Naz), static_cast<QWidget *>(E_Trvani), static_cast<QWidget *>(E_Cena)})
    w->installEventFilter(this);

  // The opening runs from the event loop after the window has been shown, so its messages and a
  // possible Zavri() act on a visible modal window and not inside the show event.
  TimerOnShow = new QTimer(this);
  TimerOnShow->setObjectName(QStringLiteral("TimerOnShow"));
  TimerOnShow->setSingleShot(true);
  TimerOnShow->setInterval(1);
  connect(TimerOnShow, &QTimer::timeout, this, [this] {
    TimerOnShow->stop();
    VysledekFormular = false;
    krokOtevreni();
  });

  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    } catch (const EHX_Databaze &) {
      // The opening then cannot hold the row and closes with the locked-row message.
    }
  }
  // The lock takes the handle of the update connection, so it is created after NastavSpojeniForm
  // has had its chance to set that connection up.
  m_zamek = std::make_unique<ZamekRadku>(ADO_SpojeniUpdate.db());
  resize(980, 660);
  NactiPoziciOkna(this, false);
}

// The lock works on ADO_SpojeniUpdate and therefore goes first; only then are the two connections
// ended.
THX_F_CEN03::~THX_F_CEN03() {
  UlozPoziciOkna(this, false);
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  }
}

// Builds a code field with a read-only name field beside it. E_Kod and E_Naz are reference
// parameters here and hide the item's own fields of the same names; the caller's pointers are set
// through them.
void THX_F_CEN03::kodSNazvem(QWidget *rodic, const char *kod, int delka, const char *nazev, TVkComboEdit *&E_Kod,
                             TVkEdit *&E_Naz, bool (*vyber)(QLineEdit *)) {
  E_Kod = new TVkComboEdit(rodic);
  E_Kod->setObjectName(QString::fromLatin1(kod));
  E_Kod->setMaxLength(delka);
  // As wide as its code, never narrower than four characters.
  E_Kod->setFixedWidth(E_Kod->fontMetrics().horizontalAdvance(QString(qMax(delka, 4), QLatin1Char('W'))) + 40);
  // The handlers outlive this call, so they capture a copy of the pointer and not the reference
  // parameter.
  TVkComboEdit *e = E_Kod;
  connect(e, &QLineEdit::textEdited, e, [e](const QString &t) { e->setText(t.toUpper()); });
  E_Naz = new TVkEdit(rodic);
  E_Naz->setObjectName(QString::fromLatin1(nazev));
  E_Naz->setReadOnly(true);
  E_Naz->setMinimumWidth(220);
  connect(e, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [e, vyber] { vyber(e); });
}

// Creates a number field that starts at zero, so negative prices and amounts cannot be entered.
QDoubleSpinBox *THX_F_CEN03::pole(int desetin, double max, const char *nazev) {
  auto *e = new QDoubleSpinBox(this);
  e->setObjectName(QString::fromLatin1(nazev));
  // The decimals are set before the range because setRange rounds its limits to the decimals in
  // force: at the default of two, 999999.999 would turn into 1000000.
  e->setDecimals(desetin);
  e->setRange(0, max);
  e->setGroupSeparatorShown(true);
  e->setFixedWidth(130);
  return e;
}

// --- entries and opening -----------------------------------------------------------------------------

bool THX_F_CEN03::spust(TTypOperace operace, TTypOpravneni pravo, TRec_Cenik &Rec) {
  // Common end of the three entries. ShowModal returns when the dialog closes, and `Rec` is
  // overwritten only if the item was saved; a refused right or a cancelled dialog leaves it as it
  // was.
  if (!hx::session::MaPravo(QStringLiteral("CISCEN"), pravo, FormCaption()))
    return false;
  TypOperace = operace;
  VysledekFormular = false;
  ShowModal();
  if (VysledekFormular)
    Rec = Akt_Rec_Cenik;
  return VysledekFormular;
}

// The passed record mainly says which row to open: krokOtevreni reads the row again under the lock
// and replaces these values with the stored ones.
bool THX_F_CEN03::OpravaPolozky(TRec_Cenik &Rec) {
  Akt_Rec_Cenik = Rec;
  RezimDetailPolozky = false;
  return spust(OperaceOprava, OpravneniAktualizace, Rec);
}

// Without a template the item starts with the default currency and is valid from today with an
// open end. With one it takes over type, currency and validity: over an item of type V the new one
// is also a V, while code, name and price stay at the defaults of TRec_Cenik. The id is not
// copied, so the template row is not the one being written.
bool THX_F_CEN03::NovaPolozka(TRec_Cenik &Rec) {
  TRec_Cenik r;
  if (Rec.id.isNull()) {
    r.kodMeny = meny().VychoziKod;
    r.datz = TDateTime::today();
    r.datu = TDateTime::openEnd();
  } else {
    r.typ = Rec.typ;
    r.kodMeny = Rec.kodMeny;
    r.datz = Rec.datz;
    r.datu = Rec.datu;
  }
  Akt_Rec_Cenik = r;
  RezimDetailPolozky = false;
  return spust(OperaceNovy, OpravneniNovy, Rec);
}

// RezimDetailPolozky stays true for the whole life of this opening, while TypOperace moves between
// detail and edit as the user presses Oprava, Zpet or Uloz.
void THX_F_CEN03::DetailPolozky(TRec_Cenik &Rec) {
  Akt_Rec_Cenik = Rec;
  RezimDetailPolozky = true;
  spust(OperaceDetail, OpravneniProhlizeni, Rec);
}

void THX_F_CEN03::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (JeModalni())
    TimerOnShow->start();
}

void THX_F_CEN03::krokOtevreni() {
  // Brings the dialog into the state that TypOperace asks for. It serves the first opening and
  // also each later switch between viewing and editing, so it has to reset the mode, the caption,
  // the data and the fingerprint.
  AktRezim = RezimProhlizeniCenikovePolozky;
  const char *pripona = TypOperace == OperaceDetail ? " - detail položky"
                        : TypOperace == OperaceOprava ? " - oprava položky"
                                                      : " - nová položka";
  setFormCaption(FormCaptionNavrh + QString::fromUtf8(pripona));
  QSqlRecord radek;
  bool nalezeno = false;
  try {
    if (TypOperace == OperaceNovy) {
      // A new item has no row to lock, so only the work on the update connection is started.
      m_zamek->zahaj();
      nalezeno = true;
    } else if (TypOperace == OperaceOprava) {
      // The window takes no input while the lock is being obtained. If zamkni throws, the line
      // that enables it again is skipped, and the second setEnabled(true) after the catch makes up
      // for it.
      setEnabled(false);
      nalezeno = ADO_SpojeniUpdate.jePripojeno() && m_zamek->zamkni(QStringLiteral("Cenik"), Akt_Rec_Cenik.id, &radek);
      setEnabled(true);
    } else {
      // Viewing reads the row through the other connection and takes no lock.
      nalezeno = ADO_Spojeni.jePripojeno() &&
                 hx::data::prvniRadek(ADO_Spojeni.db(), QStringLiteral("select * from Cenik where id = ?"),
                                      {Akt_Rec_Cenik.id.toString(QUuid::WithoutBraces)}, radek);
    }
  } catch (const EHX_Databaze &) {
    nalezeno = false;
  }
  setEnabled(true);
  if (!nalezeno) {
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    if (TypOperace == OperaceOprava && RezimDetailPolozky) {
      // Another workstation holds the row: back to the read-only view of it.
      TypOperace = OperaceDetail;
      // This repeats the opening once at most: TypOperace is now OperaceDetail, so the condition
      // above cannot hold again.
      krokOtevreni();
      return;
    }
    // Taking the fingerprint now makes FormCloseQuery see no change, so the dialog closes without
    // asking about unsaved entries.
    m_otisk = otisk();
    Zavri();
    return;
  }
  if (TypOperace == OperaceNovy) {
    MD_Vyr.clear();
    MD_Mat.clear();
  } else {
    // The stored row replaces the caller's copy, which may be older than the lock.
    NaplnRec_Cenik(radek, Akt_Rec_Cenik);
    try {
      MD_Vyr = NactiCenyLaboratori(ADO_Spojeni.db(), Akt_Rec_Cenik.id);
      MD_Mat = NactiMaterialPolozky(ADO_Spojeni.db(), Akt_Rec_Cenik.id, DenMaterialu(Akt_Rec_Cenik));
    } catch (const EHX_Databaze &e) {
      hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    }
  }
  napln(Akt_Rec_Cenik);
  obnovGridy();
  nastavRezim();
  // Taken last and from the filled fields, so rounding by a field does not count as a change: a
  // price of 12.3456 appears as 12.35 both now and at the later comparison.
  m_otisk = otisk();
  if (TypOperace == OperaceNovy)
    E_Kod->setFocus();
  else if (TypOperace == OperaceOprava)
    E_Naz->setFocus();
  else
    B_Zavrit->setFocus();
}

// Fills the item's fields from a record. PlneniPoli stays raised meanwhile, because setting the
// code fires zmenaKodu, which would prefill the name, duration and price that are still empty at
// that moment.
void THX_F_CEN03::napln(const TRec_Cenik &rec) {
  PlneniPoli = true;
  RG_Typ->setItemIndex(typy().indexKodu(rec.typ));
  E_Kod->setText(rec.kod);
  E_Naz->setText(rec.naz);
  E_Datz->setDatum(rec.datz);
  E_Datu->setDatum(rec.datu);
  E_KodVar->setText(rec.kodVar);
  E_NazVar->setText(rec.nazVar);
  E_Trvani->setValue(rec.trvani);
  E_Cena->setValue(rec.cena.toDouble());
  E_Dph->setValue(rec.dph);
  CB_RegPopl->setChecked(rec.regPopl);
  NastavKod_ComboBox(meny(), CB_KodMeny, rec.kodMeny);
  CB_Zaloha->setChecked(rec.zaloha);
  E_KodVyuctovaniZalohy->setEnabled(rec.zaloha);
  E_KodVyuctovaniZalohy->setText(rec.kodVyuctovaniZalohy);
  // Both are called outright, since fields that already held the same values send no change
  // signal.
  zmenaTypu();
  obnovUrceniCeny();
  PlneniPoli = false;
}

// Starts from Akt_Rec_Cenik, so that values without a field in the dialog, the id among them,
// survive the round trip.
TRec_Cenik THX_F_CEN03::ctiPolozku() const {
  TRec_Cenik r = Akt_Rec_Cenik;
  r.typ = typy().ZjistiKod_Index(RG_Typ->itemIndex());
  r.kod = E_Kod->text();
  r.regPopl = CB_RegPopl->isChecked();
  r.naz = E_Naz->text();
  r.kodVar = E_KodVar->text();
  r.nazVar = E_NazVar->text();
  r.trvani = E_Trvani->value();
  r.cena = naCastku(E_Cena->value());
  r.dph = E_Dph->value();
  r.kodVyuctovaniZalohy = E_KodVyuctovaniZalohy->text();
  r.zaloha = CB_Zaloha->isChecked();
  r.kodMeny = ZjistiKod_ComboBox(meny(), CB_KodMeny);
  r.datz = E_Datz->Datum();
  r.datu = E_Datu->Datum();
  return r;
}

// Joins the item's columns and the rows of both lists into one text; two equal texts mean nothing
// to save. Material M1 with the amount 2 adds "M1:2.000". Names and the material's price are left
// out of the list rows, since they follow from the code and the amount.
QString THX_F_CEN03::otisk() const {
  const TRec_Cenik r = ctiPolozku();
  QStringList casti;
  for (const auto &[s, v] : hodnotyZaznamu(r, TRec_Cenik::recordInfo().columnNames()))
    casti << s + QLatin1Char('=') + v.toString();
  for (const TCenaLaboratore &c : MD_Vyr)
    casti << c.kodLab + QLatin1Char(':') + c.cena.toString(4, QLatin1Char('.'));
  for (const TMaterialPolozky &m : MD_Mat)
    casti << m.kodMat + QLatin1Char(':') + QString::number(m.mnoz, 'f', 3);
  return casti.join(QLatin1Char('|'));
}

// --- modes -------------------------------------------------------------------------------------------

void THX_F_CEN03::nastavRezim() {
  // Derives the state of the fields and actions from TypOperace, AktRezim, RezimDetailPolozky and
  // the two lists. It has to be called after a change of any of them; CB_Zaloha alone also
  // switches its code field directly.
  const bool jenCteni = TypOperace == OperaceDetail;
  const bool polozka = AktRezim == RezimProhlizeniCenikovePolozky;
  const bool vyr = AktRezim == RezimUpravaCenLaboratori;
  const bool mat = AktRezim == RezimUpravaMaterialovychPolozek;
  const bool upravyPolozky = polozka && !jenCteni;
  for (QWidget *w : {static_cast<QWidget *>(RG_Typ), static_cast<QWidget *>(E_Kod), static_cast<QWidget *>(E_Naz),
                     static_cast<QWidget *>(E_Datz), static_cast<QWidget *>(E_Datu), static_cast<QWidget *>(E_KodVar),
                     static_cast<QWidget *>(E_NazVar), static_cast<QWidget *>(E_Trvani), static_cast<QWidget *>(E_Cena),
                     static_cast<QWidget *>(E_Dph), static_cast<QWidget *>(CB_RegPopl), static_cast<QWidget *>(CB_KodMeny),
                     static_cast<QWidget *>(CB_Zaloha)})
    w->setEnabled(upravyPolozky);
  E_KodVyuctovaniZalohy->setEnabled(upravyPolozky && CB_Zaloha->isChecked());
  // The grids are locked while a row is being edited, because saving an edited row overwrites the
  // current one; a moved selection would direct the values to another row.
  G_Vyr->setEnabled(polozka && !MD_Vyr.isEmpty());
  G_Mat->setEnabled(polozka && !MD_Mat.isEmpty());
  Act_Vyr_Novy->setEnabled(upravyPolozky);
  Act_Vyr_Oprava->setEnabled(upravyPolozky && !MD_Vyr.isEmpty());
  Act_Vyr_Zrus->setEnabled(upravyPolozky && !MD_Vyr.isEmpty());
  Act_Mat_Novy->setEnabled(upravyPolozky);
  Act_Mat_Oprava->setEnabled(upravyPolozky && !MD_Mat.isEmpty());
  Act_Mat_Zrus->setEnabled(upravyPolozky && !MD_Mat.isEmpty());
  Act_Vyr_Uloz->setEnabled(vyr);
  Act_Vyr_Zpet->setEnabled(vyr);
  Act_Mat_Uloz->setEnabled(mat);
  Act_Mat_Zpet->setEnabled(mat);
  for (QWidget *w : {static_cast<QWidget *>(E_KodLab), static_cast<QWidget *>(E_CenaLab)})
    w->setEnabled(vyr);
  for (QWidget *w : {static_cast<QWidget *>(E_KodMat), static_cast<QWidget *>(E_MnozMat)})
    w->setEnabled(mat);
  // Only one of the Esc actions is active at a time.
  Act_Uloz->setEnabled(upravyPolozky);
  Act_Oprava->setVisible(RezimDetailPolozky);
  Act_Oprava->setEnabled(polozka && jenCteni);
  // Zpet replaces Zavrit only in an edit begun from the detail view, where Esc leads back to
  // viewing. In a plain edit or a new item Esc closes the dialog.
  const bool zpet = RezimDetailPolozky && !jenCteni;
  Act_Zpet->setVisible(zpet);
  Act_Zpet->setEnabled(zpet && polozka);
  Act_Zavrit->setVisible(!zpet);
  Act_Zavrit->setEnabled(!zpet && polozka);
}

void THX_F_CEN03::zmenaTypu() {
  // The code field offers its button only for types V and 4, and only when the matching picker
  // service has been supplied.
  const QString typ = typy().ZjistiKod_Index(RG_Typ->itemIndex());
  const bool vyber = (typ == QLatin1String("V") && sluzbyCen().vyberCisVYK) || (typ == QLatin1String("4") && sluzbyCen().vyberCisSTO);
  NastavTlacitko(E_Kod, vyber);
}

void THX_F_CEN03::obnovUrceniCeny() { L_UrceniCeny->setText(TextUrceniCeny(E_Trvani->value(), naCastku(E_Cena->value()))); }

// --- prefill from the insurers' codebooks ------------------------------------------------------------

void THX_F_CEN03::zmenaKodu() {
  // Prefills from the insurers' code after a change of the item's code. Only an empty name, a zero
  // duration and a zero price are filled, so what the user has entered is kept. The guard stops
  // this while napln or vyberKodu is writing the fields.
  if (PlneniPoli)
    return;
  const TRec_Cenik r = ctiPolozku();
  const TKodPojistovny k = kodPojistovny(r);
  if (!k.nalezeno)
    return;
  if (E_Naz->text().isEmpty())
    E_Naz->setText(k.naz);
  // The code may come without a duration; a zero in the field then stays.
  if (k.maTrvani && E_Trvani->value() == 0)
    E_Trvani->setValue(k.trvani);
  if (E_Cena->value() == 0)
    E_Cena->setValue(k.cena.toDouble());
}

// Fills the single field the user has just entered, if it is empty or zero. This brings a value
// back after the user has cleared it, without touching the other fields.
void THX_F_CEN03::predvyplnPriVstupu(QObject *pole) {
  const TRec_Cenik r = ctiPolozku();
  const bool prazdne = (pole == E_Naz && E_Naz->text().isEmpty()) || (pole == E_Trvani && E_Trvani->value() == 0) ||
                       (pole == E_Cena && E_Cena->value() == 0);
  // Tested before the look-up, so entering a filled field or viewing an item costs no query.
  if (!prazdne || PlneniPoli || TypOperace == OperaceDetail)
    return;
  const TKodPojistovny k = kodPojistovny(r);
  if (!k.nalezeno)
    return;
  if (pole == E_Naz)
    E_Naz->setText(k.naz);
  else if (pole == E_Trvani && k.maTrvani)
    E_Trvani->setValue(k.trvani);
  else if (pole == E_Cena)
    E_Cena->setValue(k.cena.toDouble());
}

// The event is passed on in each case, so the field still gets its normal focus handling.
bool THX_F_CEN03::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn && (watched == E_Naz || watched == E_Trvani || watched == E_Cena))
    predvyplnPriVstupu(watched);
  return TVkForm::eventFilter(watched, event);
}

void THX_F_CEN03::vyberKodu() {
  if (!E_Kod->isEnabled() || E_Kod->isReadOnly())
    return;
  const QString typ = typy().ZjistiKod_Index(RG_Typ->itemIndex());
  // The picker sets code, name and price itself, so the prefill by zmenaKodu must stay out. Unlike
  // the prefill, a pick overwrites values that are already there.
  PlneniPoli = true;
  if (typ == QLatin1String("V")) {
    TRec_CisVYK v;
    if (sluzbyCen().vyberCisVYK && sluzbyCen().vyberCisVYK(v)) {
      E_Kod->setText(v.kod);
      E_Naz->setText(v.naz);
      // The duration field holds whole minutes, so the value is rounded: 7.5 becomes 8. The branch
      // for type 4 sets no duration and leaves the field as it is.
      E_Trvani->setValue(qRound(v.ctn));
      E_Cena->setValue(v.pma.toDouble());
    }
  } else if (typ == QLatin1String("4")) {
    TRec_CisSTO s;
    if (sluzbyCen().vyberCisSTO && sluzbyCen().vyberCisSTO(s)) {
      E_Kod->setText(s.kod);
      E_Naz->setText(s.naz);
      E_Cena->setValue(s.maxi.toDouble());
    }
  }
  PlneniPoli = false;
  E_Kod->selectAll();
  E_Kod->setFocus();
}

// --- the dependent lists -----------------------------------------------------------------------------

void THX_F_CEN03::obnovGridy() {
  // Rewrites both grids from the lists in memory and selects the first row of each. AktRezim must
  // already be back at viewing the item, or the two zobrazRadek methods return early and leave old
  // values in the fields.
  G_Vyr->setRowCount(int(MD_Vyr.size()));
  for (int i = 0; i < MD_Vyr.size(); ++i)
    nastavRadek(G_Vyr, i, {MD_Vyr[i].kodLab, MD_Vyr[i].nazLab, castka(MD_Vyr[i].cena)});
  G_Mat->setRowCount(int(MD_Mat.size()));
  const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
  for (int i = 0; i < MD_Mat.size(); ++i)
    nastavRadek(G_Mat, i, {MD_Mat[i].kodMat, MD_Mat[i].nazMat, cz.toString(MD_Mat[i].mnoz, 'f', 3), castka(MD_Mat[i].cena)});
  // An empty list gets row -1, which means no current row. The fields are refreshed by direct
  // calls below, because currentCellChanged is not sent when the current cell stays the same.
  G_Vyr->setCurrentCell(MD_Vyr.isEmpty() ? -1 : 0, 0);
  G_Mat->setCurrentCell(MD_Mat.isEmpty() ? -1 : 0, 0);
  zobrazRadekVyr();
  zobrazRadekMat();
}

void THX_F_CEN03::zobrazRadekVyr() {
  // While a row is being edited its fields belong to the user, so a change in the grid must not
  // overwrite them.
  if (AktRezim == RezimUpravaCenLaboratori)
    return;
  // Setting the code would otherwise start the look-up of the name; the row's own stored name is
  // to be shown.
  PlneniPoliLab = true;
  const int i = G_Vyr->currentRow();
  // With no current row an empty record blanks the fields.
  const TCenaLaboratore c = i >= 0 && i < MD_Vyr.size() ? MD_Vyr.at(i) : TCenaLaboratore{};
  E_KodLab->setText(c.kodLab);
  E_NazLab->setText(c.nazLab);
  E_CenaLab->setValue(c.cena.toDouble());
  PlneniPoliLab = false;
}

void THX_F_CEN03::zobrazRadekMat() {
  if (AktRezim == RezimUpravaMaterialovychPolozek)
    return;
  // The raised flag keeps zmenaMaterialu from recomputing the price while the stored row is being
  // shown.
  PlneniPoliMat = true;
  const int i = G_Mat->currentRow();
  const TMaterialPolozky m = i >= 0 && i < MD_Mat.size() ? MD_Mat.at(i) : TMaterialPolozky{};
  E_KodMat->setText(m.kodMat);
  E_NazMat->setText(m.nazMat);
  E_MnozMat->setValue(m.mnoz);
  E_CenaMat->setValue(m.cena.toDouble());
  PlneniPoliMat = false;
}

// Follows both the code and the amount. The material is looked up for the day that results from
// the item as now entered, and the price is unit price times amount: 12.50 for 3 units gives
// 37.50. The name is rewritten only when the code has changed.
void THX_F_CEN03::zmenaMaterialu(bool kodZmenen) {
  if (PlneniPoliMat)
    return;
  TRec_CisMaterial mat;
  try {
    if (!NajdiMaterial(E_KodMat->text().trimmed(), DenMaterialu(ctiPolozku()), mat))
      return;
  } catch (const EHX_Databaze &) {
    return;
  }
  if (kodZmenen)
    E_NazMat->setText(mat.naz);
  E_CenaMat->setValue(mat.cena.toDouble() * E_MnozMat->value());
}

// Starts the editing of a laboratory price. For an edit the fields already show the current row,
// so only a new one is cleared, with the flag raised to keep the name look-up quiet.
void THX_F_CEN03::upravVyr(TTypOperace operace) {
  TypOperaceVyr = operace;
  AktRezim = RezimUpravaCenLaboratori;
  if (operace == OperaceNovy) {
    PlneniPoliLab = true;
    E_KodLab->clear();
    E_NazLab->clear();
    E_CenaLab->setValue(0);
    PlneniPoliLab = false;
  }
  // The focus is set after this call, because the code field is disabled until the mode enables it
  // and a disabled field does not take the focus.
  nastavRezim();
  E_KodLab->setFocus();
}

// The counterpart of upravVyr for material; here the flag also holds back the computing of the
// price while the fields are being cleared.
void THX_F_CEN03::upravMat(TTypOperace operace) {
  TypOperaceMat = operace;
  AktRezim = RezimUpravaMaterialovychPolozek;
  if (operace == OperaceNovy) {
    PlneniPoliMat = true;
    E_KodMat->clear();
    E_NazMat->clear();
    E_MnozMat->setValue(0);
    E_CenaMat->setValue(0);
    PlneniPoliMat = false;
  }
  nastavRezim();
  E_KodMat->setFocus();
}

// Leaves the row without saving. The mode is reset first, since the two zobrazRadek methods do
// nothing in their editing mode; they then put the stored row back over the typed values.
void THX_F_CEN03::konecRadku() {
  AktRezim = RezimProhlizeniCenikovePolozky;
  nastavRezim();
  zobrazRadekVyr();
  zobrazRadekMat();
}

void THX_F_CEN03::ulozVyr() {
  // -1 marks a new row, both for the check and for zapisRadek; otherwise it is the index of the
  // row being replaced.
  const int radek = TypOperaceVyr == OperaceOprava ? G_Vyr->currentRow() : -1;
  const TCenaLaboratore c{E_KodLab->text().trimmed(), E_NazLab->text(), naCastku(E_CenaLab->value())};
  ChybaZadani ch;
  try {
    ch = KontrolaCenyLaboratore(c, MD_Vyr, radek);
  } catch (const EHX_Databaze &e) {
    // A failed query is turned into an entry error without a field, so it takes the same way
    // through ulozRadek and the row stays open for editing.
    ch = {e.zprava(), QString()};
  }
  ulozRadek(ch, MD_Vyr, G_Vyr, radek, c, &TCenaLaboratore::kodLab);
}

void THX_F_CEN03::ulozMat() {
  const int radek = TypOperaceMat == OperaceOprava ? G_Mat->currentRow() : -1;
  // The name and price start empty and are not taken from the screen: after a passed check both
  // come from the codebook, for the day that follows from the item's current entries.
  TMaterialPolozky m{E_KodMat->text().trimmed(), QString(), E_MnozMat->value(), Currency()};
  const TRec_Cenik polozka = ctiPolozku();
  ChybaZadani ch;
  TRec_CisMaterial mat;
  try {
    ch = KontrolaMaterialuPolozky(m, MD_Mat, radek, polozka);
    if (ch.ok() && NajdiMaterial(m.kodMat, DenMaterialu(polozka), mat)) {
      m.nazMat = mat.naz;
      m.cena = naCastku(mat.cena.toDouble() * m.mnoz);
    }
  } catch (const EHX_Databaze &e) {
    ch = {e.zprava(), QString()};
  }
  ulozRadek(ch, MD_Mat, G_Mat, radek, m, &TMaterialPolozky::kodMat);
}

// Common end of ulozVyr and ulozMat. When an error has been shown it returns with the editing mode
// unchanged, so the typed values stay for correction.
template <class T>
void THX_F_CEN03::ulozRadek(const ChybaZadani &ch, QList<T> &seznam, QTableWidget *grid, int radek, const T &h,
                            QString T::*kod) {
  if (!hx::session::ZobrazChybuZadani(this, ch))
    return;
  const int misto = zapisRadek(seznam, radek, h, kod);
  // Set before obnovGridy, which refreshes the fields only outside the editing of a row.
  AktRezim = RezimProhlizeniCenikovePolozky;
  obnovGridy();
  // obnovGridy has selected the first row; this moves the selection to where sorting has put the
  // saved one.
  grid->setCurrentCell(misto, 0);
  nastavRezim();
}

void THX_F_CEN03::zrusVyr() {
  zrusRadek(MD_Vyr, G_Vyr, QStringLiteral("Zrušení ceny laboratoře"), QStringLiteral("Zrušit cenu laboratoře?"));
}

void THX_F_CEN03::zrusMat() {
  zrusRadek(MD_Mat, G_Mat, QStringLiteral("Zrušení materiálu"), QStringLiteral("Zrušit materiál?"));
}

// Removes the current row after a question whose default answer is No. The row leaves only the
// list in memory; the database changes when the item itself is saved.
template <class T>
void THX_F_CEN03::zrusRadek(QList<T> &seznam, QTableWidget *grid, const QString &titulek, const QString &otazka) {
  const int i = grid->currentRow();
  if (i < 0 || i >= seznam.size())
    return;
  if (hx::session::Zprava(this, QMessageBox::Warning, titulek, otazka, QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::No) != QMessageBox::Yes)
    return;
  seznam.removeAt(i);
  obnovGridy();
  // Needed after the removal, because deleting the last row has to disable the grid and the edit
  // and delete actions.
  nastavRezim();
}

// --- save and close ----------------------------------------------------------------------------------

void THX_F_CEN03::Uloz() {
  // There is no saving from the view, in the middle of a row's editing, or without an active lock.
  if (TypOperace == OperaceDetail || AktRezim != RezimProhlizeniCenikovePolozky || !m_zamek->aktivni())
    return;
  const TRec_Cenik rec = ctiPolozku();
  QList<ChybaZadani> chyby;
  try {
    // The checks go through the reading connection and cover the item as entered; the errors found
    // are shown one after another, and nothing is written if there is one.
    chyby = KontrolaPolozkyCeniku(ADO_Spojeni.db(), rec);
  } catch (const EHX_Databaze &e) {
    chyby = {{e.zprava(), QString()}};
  }
  if (!chyby.isEmpty()) {
    for (const ChybaZadani &c : std::as_const(chyby))
      hx::session::ZobrazChybuZadani(this, c);
    return;
  }
  try {
    // The item and both lists are written on the lock's connection and confirmed together by
    // potvrd(). Akt_Rec_Cenik takes the stored row only after that, so a failed save leaves it
    // unchanged.
    const QSqlRecord radek = UlozPolozkuCeniku(ADO_SpojeniUpdate.db(), rec, MD_Vyr, MD_Mat, TypOperace == OperaceNovy);
    m_zamek->potvrd();
    NaplnRec_Cenik(radek, Akt_Rec_Cenik);
  } catch (const EHX_Databaze &e) {
    // Nothing of the save stays; the dialog keeps every entry and holds its row again for another try.
    m_zamek->zrus();
    hx::session::Zprava(this, QMessageBox::Critical, kUlozeni,
                        QStringLiteral("Při pokusu o uložení ceníkové položky došlo k chybě!\n") + e.zprava() +
                            QStringLiteral("\n\nCeníková položka nebyla uložena!"));
    bool drzeno = false;
    try {
      if (TypOperace == OperaceNovy) {
        m_zamek->zahaj();
        drzeno = true;
      } else {
        // No row is asked for here, unlike at the opening, so the entries in the dialog are not
        // replaced by stored values.
        drzeno = m_zamek->zamkni(QStringLiteral("Cenik"), Akt_Rec_Cenik.id);
      }
    } catch (const EHX_Databaze &) {
    }
    if (!drzeno && HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    return;
  }
  // A save begun from the detail view does not close the dialog: it goes back to viewing and reads
  // the row again.
  if (RezimDetailPolozky) {
    TypOperace = OperaceDetail;
    krokOtevreni();
    return;
  }
  VysledekFormular = true;
  // The entries now count as the saved state, so Zavri() does not ask whether to discard them.
  m_otisk = otisk();
  Zavri();
}

void THX_F_CEN03::Oprava() {
  // The right to edit is asked for here, because the detail view was opened with the right to view
  // only. If the row cannot be locked, krokOtevreni returns to the view by itself.
  if (TypOperace != OperaceDetail || !hx::session::MaPravo(QStringLiteral("CISCEN"), OpravneniAktualizace, FormCaption()))
    return;
  TypOperace = OperaceOprava;
  krokOtevreni();
}

void THX_F_CEN03::Zpet() {
  if (!RezimDetailPolozky || TypOperace == OperaceDetail)
    return;
  // The question comes before the lock is given up, so a user who declines goes on editing with
  // the row still held.
  if (otisk() != m_otisk && !ZahoditZadane(this))
    return;
  // Frees the row; the reopening that follows reads the stored values and so drops what was typed.
  m_zamek->zrus();
  TypOperace = OperaceDetail;
  krokOtevreni();
}

// An unchanged item closes without a question; otherwise the user decides whether the entries may
// be discarded.
bool THX_F_CEN03::FormCloseQuery() {
  if (AktRezim != RezimProhlizeniCenikovePolozky || otisk() == m_otisk)
    return true;
  return ZahoditZadane(this);
}

void THX_F_CEN03::FormClose() {
  // An open write transaction ends here: nothing of an unsaved item stays, and its row is free.
  m_zamek->zrus();
}
