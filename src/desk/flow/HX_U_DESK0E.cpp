// The vaccinations frame and its selection dialog.
#include "desk/flow/HX_U_DESK0E.h"

#include "desk/flow/plan_prevence.h"
#include "desk/flow/pole_toku.h"
#include "desk/sluzby_desky.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/parametry_formularu.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/barvy.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// The name of the right that the editing methods pass to MaPravo, together with a letter: 'n' for
// a new record, 'a' for a change and 'z' for a cancellation.
const QString kPravo = QStringLiteral("OCKOVANI");

// The functions and message texts that zamkniRadek, zapisRadek and zrusRadek need for a
// vaccination row. The members are filled by position, so the four functions must stay in the
// order lock, write, cancel, invalidate, and each text must keep its place. The second question is
// for a record of an earlier period, which can only be marked invalid instead of cancelled.
const hx::desk::TDruhRadku<TRec_Ockovani> kOckovani{
    hx::objednavky::ZamkniOckovani, hx::objednavky::ZapisOckovani, hx::objednavky::ZrusOckovani,
    hx::objednavky::ZneplatniOckovani, "Oprava očkování", "Uložení očkování",
    "Při pokusu o uložení očkování došlo k chybě!\n", "\n\nOčkování nebylo uloženo!", "Zrušení očkování",
    "Opravdu si přejete zrušit vybrané očkování?", "Zrušení očkování",
    "Očkování z předcházejícího období nelze zrušit!\n\nPřejete si vybrané očkování označit za neplatné?",
    "Zrušení očkování", "Při pokusu o zrušení očkování došlo k chybě!\n"};

// A null date gives an empty cell instead of the text of an invalid date.
QString datumTextem(TDateTime d) { return d.isNull() ? QString() : d.toDate().toString(QStringLiteral("dd.MM.yyyy")); }
// Zero is shown as an empty field. NactiUdaje reads the empty text back with toInt, which gives 0
// again, so the value survives the round trip.
QString cislo(qint32 c) { return c ? QString::number(c) : QString(); }

// A vaccination recorded without one of the list's vaccinations is known by its vaccine: the list names it by the
// vaccine's name, else by its code, never by nothing.
QString nazevVPrehledu(const TRec_Ockovani &o) {
  // The trimmed text only decides whether the name counts as filled; the stored name itself is
  // returned untrimmed. With a name of two spaces, no vaccine name and the code "ABC ", the list
  // shows "ABC".
  if (!o.nazev.trimmed().isEmpty())
    return o.nazev;
  return o.nazOL.trimmed().isEmpty() ? o.kodOL.trimmed() : o.nazOL.trimmed();
}



} // namespace

// Creates the actions first, because the popup menu, the toolbar and the menu of E_KodOL are all
// built from them. No patient data is read here: FrameCreate loads the codebook and Aktivace fills
// the list.
THX_F_DESK0E::THX_F_DESK0E(QWidget *parent)
    : TRamecPrehledu(QStringLiteral("HX_F_DESK0E"), QStringLiteral("desk0e"), parent) {
  setObjectName(QStringLiteral("HX_FR_DESK0E"));
  NastavTitulek(QStringLiteral("Očkování"));
  // The hint falls back to the caption, so a hint is passed only where it should differ from the
  // text.
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &klavesa = {},
                           const QString &napoveda = {}) {
    return hx::ui::akceOkna(this, nazev, text, napoveda.isEmpty() ? text : napoveda, klavesa);
  };
  Act_Ockovani_OpravaOckovani = akce("Act_Ockovani_OpravaOckovani", QStringLiteral("Oprava očkování"), Qt::Key_F3);
  Act_Ockovani_NoveOckovani = akce("Act_Ockovani_NoveOckovani", QStringLiteral("Nové očkování"), Qt::Key_F4);
  Act_Ockovani_ZruseniOckovani = akce("Act_Ockovani_ZruseniOckovani", QStringLiteral("Zrušení očkování"), Qt::Key_F5);
  Act_Ockovani_UlozeniOckovani = akce("Act_Ockovani_UlozeniOckovani", QStringLiteral("Uložení očkování"), Qt::Key_F2);
  Act_Ockovani_ZpetOckovani =
      akce("Act_Ockovani_ZpetOckovani", QStringLiteral("Zpět"), Qt::Key_Escape, QStringLiteral("Zpět bez uložení očkování"));
  Act_Ockovani_Nastaveni = akce("Act_Ockovani_Nastaveni", QStringLiteral("Nastavení přehledu"), {},
                                QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  Act_Ockovani_Filtr = akce("Act_Ockovani_Filtr", QStringLiteral("Nastavení výběru"));
  Act_Ockovani_Aktualizace =
      akce("Act_Ockovani_Aktualizace", QStringLiteral("Aktualizace"), {}, QStringLiteral("Aktualizace přehledu"));
  Act_Ockovani_PrepisDoDekursu = akce("Act_Ockovani_PrepisDoDekursu", QStringLiteral("Přepis do dekursu"), {},
                                      QStringLiteral("Přepis očkování do dekursu"));
  Act_Ockovani_VyberKodVZP = akce("Act_Ockovani_VyberKodVZP", QStringLiteral("Výběr léčiva z číselníku VZP"));
  Act_Ockovani_VyberKodSUKL = akce("Act_Ockovani_VyberKodSUKL", QStringLiteral("Výběr léčiva z číselníku SUKL"));

  connect(Act_Ockovani_OpravaOckovani, &QAction::triggered, this, &THX_F_DESK0E::OpravaOckovani);
  // Without ids the editor opens with no vaccination chosen; VyberRadku calls the same method with
  // the definition and the term of a planned row.
  connect(Act_Ockovani_NoveOckovani, &QAction::triggered, this, [this] { NoveOckovani(); });
  connect(Act_Ockovani_ZruseniOckovani, &QAction::triggered, this, &THX_F_DESK0E::ZruseniOckovani);
  connect(Act_Ockovani_UlozeniOckovani, &QAction::triggered, this, [this] { UlozeniOckovani(); });
  connect(Act_Ockovani_ZpetOckovani, &QAction::triggered, this, [this] { ZpetOckovani(); });
  connect(Act_Ockovani_Nastaveni, &QAction::triggered, this, [this] {
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_Ockovani, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  connect(Act_Ockovani_Filtr, &QAction::triggered, this, &THX_F_DESK0E::NastaveniVyberu);
  // A reload ends by reading the selected row into the fields, which would overwrite unsaved
  // input, so it is skipped while a record is being edited.
  connect(Act_Ockovani_Aktualizace, &QAction::triggered, this, [this] {
    if (!ZmenaOckovani_InProgress)
      ZobrazOckovani(Akt_Rec_Ockovani);
  });
  connect(Act_Ockovani_PrepisDoDekursu, &QAction::triggered, this, [this] {
    hx::desk::PrepisOckovaniDoDekursuDesky(Akt_Rec_Ockovani);
  });
  // Shared by both medicine codebooks: true picks from CisSLP, false from CisHVL, and the chosen
  // code and name land in the same two fields. The mode is tested here because UmozniZakazFunkce
  // does not switch these two actions off outside editing. A cancelled choice leaves the fields
  // untouched.
  const auto lecivo = [this](bool sukl) {
    if (AktRezim != RezimUpravaOckovani)
      return;
    QString k, n;
    if (sukl) {
      TRec_CisSLP r;
      if (!hx::ciselniky::VyberCisSLP(r))
        return;
      k = r.kod;
      n = r.naz;
    } else {
      TRec_CisHVL r;
      if (!hx::ciselniky::VyberCisHVL(r))
        return;
      k = r.kod;
      n = r.naz;
    }
    E_KodOL->setText(k);
    E_NazOL->setText(n);
  };
  connect(Act_Ockovani_VyberKodSUKL, &QAction::triggered, this, [lecivo] { lecivo(true); });
  connect(Act_Ockovani_VyberKodVZP, &QAction::triggered, this, [lecivo] { lecivo(false); });

  PABar_Ockovani = hx::desk::NabidkaStrany(
      this, QStringLiteral("Očkování"), QStringLiteral("PABar_Ockovani"),
      {{Act_Ockovani_OpravaOckovani, Act_Ockovani_NoveOckovani, Act_Ockovani_ZruseniOckovani},
       {Act_Ockovani_UlozeniOckovani, Act_Ockovani_ZpetOckovani},
       {Act_Ockovani_Aktualizace},
       {Act_Ockovani_Nastaveni, Act_Ockovani_Filtr}});

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(2, 2, 2, 2);
  auto *delic = new QSplitter(this);
  delic->setChildrenCollapsible(false);
  hlavni->addWidget(delic, 1);
  P_Prehled = new QWidget(delic);
  P_Prehled->setObjectName(QStringLiteral("P_Prehled"));
  P_Prehled->setMinimumWidth(220);
  auto *levy = new QVBoxLayout(P_Prehled);
  levy->setContentsMargins(0, 0, 0, 0);
  L_PrehledOckovani = new QLabel(QStringLiteral("Přehled očkování"), P_Prehled);
  L_PrehledOckovani->setObjectName(QStringLiteral("L_PrehledOckovani"));
  // The caption is kept aside so that ZobrazOckovani can put it back on the label after each
  // reload.
  L_PrehledOckovaniCaption = L_PrehledOckovani->text();
  G_Ockovani = new TVkDBGrid(P_Prehled);
  G_Ockovani->setObjectName(QStringLiteral("G_Ockovani"));
  // The two columns must match the order of the cells that ZobrazOckovani puts together: the date
  // first, then the name.
  m_model = hx::desk::ModelPrehledu(this, {QStringLiteral("Datum"), QStringLiteral("Název očkování")}, {"datum", "nazev"});
  G_Ockovani->setModel(m_model);
  G_Ockovani->NastavSirkuSloupce(0, 80);
  G_Ockovani->horizontalHeader()->setStretchLastSection(true);
  G_Ockovani->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(G_Ockovani, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PABar_Ockovani->popup(G_Ockovani->viewport()->mapToGlobal(p)); });
  // This has to follow setModel, because setting a model gives the view a new selection model and
  // a connection to the earlier one would no longer report row changes.
  connect(G_Ockovani->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { radekZmenen(); });
  connect(G_Ockovani, &QAbstractItemView::doubleClicked, this, &THX_F_DESK0E::VyberRadku);
  levy->addWidget(L_PrehledOckovani);
  levy->addWidget(G_Ockovani, 1);

  auto *detail = new QGroupBox(QStringLiteral("Očkování"), delic);
  detail->setObjectName(QStringLiteral("P_Detail"));
  auto *dv = new QVBoxLayout(detail);
  auto *g = new QGridLayout;
  dv->addLayout(g);
  E_Pracoviste = hx::objednavky::KodovePole(detail, "E_Pracoviste", 10, QStringLiteral("[A-Za-z0-9]{0,10}"));
  E_Ordinace = hx::objednavky::KodovePole(detail, "E_Ordinace", 10, QStringLiteral(".{0,10}"));
  E_Icp = hx::objednavky::KodovePole(detail, "E_Icp", 8, QStringLiteral("[0-9]{0,8}"));
  E_Odb = hx::objednavky::KodovePole(detail, "E_Odb", 3, QStringLiteral("[0-9A-Za-z]{0,3}"));
  E_Stred = hx::objednavky::KodovePole(detail, "E_Stred", 6, QStringLiteral("[0-9]{0,6}"));
  E_Datum = new TVkDateEdit(detail);
  E_Datum->setObjectName(QStringLiteral("E_Datum"));
  CB_Nazev = new QComboBox(detail);
  CB_Nazev->setObjectName(QStringLiteral("CB_Nazev"));
  CB_Typ = new QComboBox(detail);
  CB_Typ->setObjectName(QStringLiteral("CB_Typ"));
  // The order of the two items matters: NastavDefinici and ZobrazUdaje select T by index 0 and P
  // by index 1. NactiUdaje reads the letter from the item data, not from the caption.
  CB_Typ->addItem(QStringLiteral("T - Termín"), QStringLiteral("T"));
  CB_Typ->addItem(QStringLiteral("P - Perioda"), QStringLiteral("P"));
  // The type follows from the chosen definition or from the stored record, so the user cannot
  // change it by hand.
  CB_Typ->setEnabled(false);
  CB_Termin = new QComboBox(detail);
  CB_Termin->setObjectName(QStringLiteral("CB_Termin"));
  E_Roky = hx::objednavky::TextovePole(detail, "E_Roky", 3);
  E_Mesice = hx::objednavky::TextovePole(detail, "E_Mesice", 3);
  E_Tydny = hx::objednavky::TextovePole(detail, "E_Tydny", 3);
  E_KodOL = hx::objednavky::KodovePole(detail, "E_KodOL", 7, QStringLiteral("[0-9A-Za-z]{0,7}"));
  E_NazOL = hx::objednavky::TextovePole(detail, "E_NazOL", 100);
  E_Sarze = hx::objednavky::TextovePole(detail, "E_Sarze", 20);
  E_Davka = hx::objednavky::TextovePole(detail, "E_Davka", 10);
  E_Reakce = new QPlainTextEdit(detail);
  E_Reakce->setObjectName(QStringLiteral("E_Reakce"));
  E_poznamka = new QPlainTextEdit(detail);
  E_poznamka->setObjectName(QStringLiteral("E_poznamka"));
  for (QPlainTextEdit *m : {E_Reakce, E_poznamka})
    m->setMaximumHeight(60);
  // Puts a label into column s and its field into column s + 1. A width of 3 lets a field that
  // starts in column 1 cover columns 1 to 3, the whole row beside its label, as the vaccination
  // name in row 3 does.
  const auto radek = [&](int r, int s, const QString &popisek, QWidget *w, int sirka = 1) {
    g->addWidget(new QLabel(popisek, detail), r, s);
    g->addWidget(w, r, s + 1, 1, sirka);
  };
  radek(0, 0, QStringLiteral("Pracoviště:"), E_Pracoviste);
  radek(0, 2, QStringLiteral("Ordinace:"), E_Ordinace);
  radek(1, 0, QStringLiteral("IČP/IČL:"), E_Icp);
  radek(1, 2, QStringLiteral("Odb.:"), E_Odb);
  radek(2, 0, QStringLiteral("V. symbol:"), E_Stred);
  radek(2, 2, QStringLiteral("Datum:"), E_Datum);
  radek(3, 0, QStringLiteral("Očkování:"), CB_Nazev, 3);
  radek(4, 0, QStringLiteral("Typ:"), CB_Typ);
  radek(4, 2, QStringLiteral("Termín:"), CB_Termin);
  auto *cisla = new QHBoxLayout;
  for (const auto &[popisek, e] : {std::pair{QStringLiteral("Roky:"), E_Roky}, std::pair{QStringLiteral("Měsíce:"), E_Mesice},
                                   std::pair{QStringLiteral("Týdny:"), E_Tydny}}) {
    cisla->addWidget(new QLabel(popisek, detail));
    e->setMaximumWidth(hx::desk::SirkaPoleCislic(e, 3));
    cisla->addWidget(e);
  }
  cisla->addStretch();
  g->addLayout(cisla, 5, 1, 1, 3);
  radek(6, 0, QStringLiteral("Kód OL:"), E_KodOL);
  radek(6, 2, QStringLiteral("Šarže:"), E_Sarze);
  radek(7, 0, QStringLiteral("Název OL:"), E_NazOL, 3);
  radek(8, 0, QStringLiteral("Dávka:"), E_Davka);
  radek(9, 0, QStringLiteral("Reakce:"), E_Reakce, 3);
  radek(10, 0, QStringLiteral("Poznámka:"), E_poznamka, 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  dv->addStretch();
  auto *tb = new QToolBar(detail);
  tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tb->addActions({Act_Ockovani_UlozeniOckovani, Act_Ockovani_ZpetOckovani});
  tb->addSeparator();
  tb->addAction(Act_Ockovani_PrepisDoDekursu);
  dv->addWidget(tb);
  delic->setStretchFactor(0, 1);
  delic->setStretchFactor(1, 2);

  // The button of the field opens the SUKL codebook directly; the context menu offers both
  // codebooks.
  auto *menuOL = new QMenu(E_KodOL);
  menuOL->addActions({Act_Ockovani_VyberKodSUKL, Act_Ockovani_VyberKodVZP});
  E_KodOL->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(E_KodOL, &QWidget::customContextMenuRequested, this,
          [this, menuOL](const QPoint &p) { menuOL->popup(E_KodOL->mapToGlobal(p)); });
  connect(E_KodOL, &TVkComboEdit::ButtonClick, Act_Ockovani_VyberKodSUKL, &QAction::trigger);
  // The pickers ask Cteni first, so a click on the button cannot change a field that is only being
  // read. For E_Pracoviste that is the state NastavAktRezim sets in every mode.
  connect(E_Pracoviste, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Pracoviste->Cteni())
      hx::ciselniky::VyberKodCisPrac_ComboEdit(E_Pracoviste);
  });
  connect(E_Ordinace, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Ordinace->Cteni())
      hx::ciselniky::VyberKodCisOrd_ComboEdit(E_Ordinace);
  });
  connect(E_Icp, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Icp->Cteni())
      hx::ciselniky::VyberKodCisLek_ComboEdit(E_Icp);
  });
  connect(E_Odb, &TVkComboEdit::ButtonClick, this, [this] {
    TRec_CisODB o;
    if (!E_Odb->Cteni() && hx::ciselniky::VyberCisODB(o))
      E_Odb->setText(o.kod);
  });
  connect(E_Stred, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Stred->Cteni())
      hx::ciselniky::VyberKodCisVar_ComboEdit(E_Stred);
  });
  // These three fields report their focus to eventFilter, which acts on it only during editing.
  for (QWidget *w : std::initializer_list<QWidget *>{E_Icp, E_Odb, E_Stred})
    w->installEventFilter(this);
  // The signal activated comes only from a choice by the user, not from setCurrentIndex. The index
  // can be used in m_definice because NaplnCiselnikOckovani fills the list and the box in the same
  // order; the upper bound also catches an item that Qt appends when new text is confirmed in the
  // editable box. NastavAktRezim follows because the type of the definition decides whether a term
  // may be picked.
  connect(CB_Nazev, &QComboBox::activated, this, [this](int i) {
    if (PlneniPoli || !CB_Nazev->isEnabled() || i < 0 || i >= m_definice.size())
      return;
    NastavDefinici(m_definice.at(i));
    NastavAktRezim();
  });
  // Box and m_terminy share their order too, so the position of the chosen term leads straight to
  // its years, months and weeks.
  connect(CB_Termin, &QComboBox::activated, this, [this](int i) {
    if (PlneniPoli || !CB_Termin->isEnabled() || i < 0 || i >= m_terminy.size())
      return;
    NastavTermin(m_terminy.at(i));
  });
}

THX_F_DESK0E::~THX_F_DESK0E() = default;

// The code of the current workplace, or an empty string when the data module does not exist.
QString THX_F_DESK0E::pracoviste() const { return HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(); }

// The saved selection is read here, before the first Aktivace, because ZobrazOckovani takes the
// planning limit and the handling of missed vaccinations from it. The list itself is not loaded
// yet.
void THX_F_DESK0E::FrameCreate(QWidget *Form) {
  TRamecPrehledu::FrameCreate(Form);
  otevriPrehled(G_Ockovani, P_Prehled, P_Prehled->minimumWidth(), 300);
  HX_F_DESK0E_Filtr.NactiParametry(QStringLiteral("HX_F_DESK0E"));
  NaplnCiselnikOckovani();
  NastavAktRezim();
  UmozniZakazFunkce();
}

// The list and the selection are saved first and the base class is closed last. The selection goes
// under the same name from which FrameCreate reads it.
void THX_F_DESK0E::FrameDestroy() {
  ulozPrehled();
  HX_F_DESK0E_Filtr.UlozParametry(QStringLiteral("HX_F_DESK0E"));
  zavriSpojeni();
  TRamecPrehledu::FrameDestroy();
}

// When a header field gets the focus during editing, the whole header is handed to vstup together
// with the object entered. The event is not consumed here; the base class decides its result.
bool THX_F_DESK0E::eventFilter(QObject *o, QEvent *e) {
  if (e->type() == QEvent::FocusIn && AktRezim == RezimUpravaOckovani)
    hx::objednavky::TPoleHlavicky{E_Ordinace, E_Icp, E_Odb, E_Stred, E_Datum}.vstup(o);
  return TRamecPrehledu::eventFilter(o, e);
}



// --- codebooks

void THX_F_DESK0E::NaplnCiselnikOckovani() {
  // The flag keeps the handlers of the boxes from treating the filling as a choice by the user. A
  // failed read leaves an empty list, which UlozeniOckovani later uses to word its message. The
  // box ends with nothing selected, so a record on display has to be shown again by ZobrazUdaje;
  // the id stored with each item is what that method searches for.
  PlneniPoli = true;
  try {
    m_definice = hx::objednavky::NactiDefiniceOckovani(ADO_Spojeni.db(), pracoviste());
  } catch (const EHX_Databaze &) {
    m_definice.clear();
  }
  CB_Nazev->clear();
  for (const TRec_CisOckoDef &d : m_definice)
    CB_Nazev->addItem(d.nazev, d.id);
  CB_Nazev->setCurrentIndex(-1);
  PlneniPoli = false;
}

void THX_F_DESK0E::NaplnCiselnikTerminu(const QUuid &defId) {
  TRec_CisOckoDef def;
  def.id = defId;
  try {
    // A null id, an unknown definition or a database error ends the method before the box is
    // touched, so earlier terms would stay in it. That is why ZobrazUdaje empties both the box and
    // m_terminy before it calls this method.
    if (defId.isNull() || !NactiRec_CisOckoDef_Id(def))
      return;
    m_terminy = hx::objednavky::NactiTerminyDefinice(ADO_Spojeni.db(), defId);
  } catch (const EHX_Databaze &) {
    return;
  }
  // The earlier value is restored instead of a plain false, because ZobrazUdaje calls this method
  // with the flag already set and still has fields to fill afterwards.
  const bool prevPlneni = PlneniPoli;
  PlneniPoli = true;
  CB_Termin->clear();
  // The terms of a periodic definition (type P) are listed under the name of the definition, the
  // others under their own names.
  for (const TRec_CisOckoTerm &t : m_terminy)
    CB_Termin->addItem(def.typ == QLatin1String("P") ? def.nazev : t.nazev, t.id);
  CB_Termin->setCurrentIndex(-1);
  PlneniPoli = prevPlneni;
}

// Takes over a definition picked by the user: sets the type, loads its terms and, when there is
// exactly one, selects it and fills in its numbers. With three terms the term box stays unselected
// and the numbers are empty until the user chooses.
void THX_F_DESK0E::NastavDefinici(const TRec_CisOckoDef &def) {
  Akt_Rec_CisOckoDef = def;
  CB_Typ->setCurrentIndex(def.typ == QLatin1String("P") ? 1 : def.typ == QLatin1String("T") ? 0 : -1);
  NaplnCiselnikTerminu(def.id);
  if (m_terminy.size() == 1) {
    CB_Termin->setCurrentIndex(0);
    NastavTermin(m_terminy.first());
  } else {
    Akt_Rec_CisOckoTerm = {};
    for (TVkEdit *e : {E_Roky, E_Mesice, E_Tydny})
      e->clear();
  }
}

// Remembers the term and shows its interval, with zero parts left blank: 0 years, 13 months and 0
// weeks appear as "", "13" and "".
void THX_F_DESK0E::NastavTermin(const TRec_CisOckoTerm &term) {
  Akt_Rec_CisOckoTerm = term;
  E_Roky->setText(cislo(term.roky));
  E_Mesice->setText(cislo(term.mesice));
  E_Tydny->setText(cislo(term.tydny));
}


// --- the list

void THX_F_DESK0E::ZobrazOckovani(const TRec_Ockovani &cil) {
  // The current record is read again from the rebuilt list, so that another workstation's change shows.
  const TRec_Ockovani Rec_Ockovani = cil;
  // Callers often pass Akt_Rec_Ockovani itself by reference, so the copy above must be made before
  // this reset. The reset also forces a fresh read: NactiOckovani skips a row whose id equals that
  // of the current record. During editing the record stays, because NactiUdaje builds on it.
  if (!ZmenaOckovani_InProgress)
    Akt_Rec_Ockovani = {};
  const TDateTime horizont =
      hx::objednavky::HorizontPlanu(HX_F_DESK0E_Filtr.TypHraniceOckovani, HX_F_DESK0E_Filtr.HraniceOckovani);
  // While the rows are removed and added the view may report a changed current row; the flag makes
  // radekZmenen ignore that until list and model agree again.
  NacitaniPrehleduOckovani = true;
  MD_Ockovani.clear();
  m_model->removeRows(0, m_model->rowCount());
  if (PacientOtevren() && HX_F_DM) {
    const TRec_Kartoteka pacient = Pacient();
    // The same condition on the workplace column goes into both reads of the records below, so the
    // list and the plan follow the same rights.
    const TPodminka podminka = podminkaPrav({{"OPRPRAC", "Ockovani.pracoviste"}});
    try {
      // Recorded vaccinations carry their id, which is what tells them from planned rows
      // everywhere else. They are never marked as missed, but they may be invalid.
      for (const TRec_Ockovani &o : hx::objednavky::NactiOckovaniPacienta(ADO_Spojeni.db(), pacient.id, podminka))
        MD_Ockovani << TRadekOckovani{o.id, o.cisDefId, o.cisTermId, o.datum, nazevVPrehledu(o), o.roky, o.mesice, o.tydny,
                                      false, o.neplatne};
      // The plan is added only when the card read belongs to this patient and its pece is "1".
      // Otherwise the list holds just the recorded vaccinations.
      const TRec_KartotekaEvidence karta = KartaPacienta();
      if (karta.pacId == pacient.id && karta.pece == QLatin1String("1")) {
        // The plan is compared with records from a second read, which also takes the current
        // workplace, not with the rows already listed. The terms come from the same workplace.
        const QList<TRec_Ockovani> zaznamy =
            hx::objednavky::NactiOckovaniPacienta(ADO_Spojeni.db(), pacient.id, podminka, pracoviste());
        const auto terminy = hx::objednavky::NactiTerminyPlanu(ADO_Spojeni.db(), pracoviste());
        for (const hx::objednavky::TRadekPlanu &p :
             hx::objednavky::SestavPlanOckovani(pacient, karta.zalKar, horizont, terminy, zaznamy, false)) {
          // Filled in by JeRadekPlanuZobrazen, which decides from the date, today and the
          // selection whether the planned row is shown and whether it counts as missed.
          bool zmeskany = false;
          if (hx::objednavky::JeRadekPlanuZobrazen(p.datum, TDateTime::today(), HX_F_DESK0E_Filtr.ZobrazovatZmeskanaOckovani,
                                                   HX_F_DESK0E_Filtr.DobaZmeskanychOckovani, zmeskany))
            MD_Ockovani << TRadekOckovani{{}, p.defId, p.termId, p.datum, p.nazev, p.roky, p.mesice, p.tydny, zmeskany, false};
        }
      }
    } catch (const EHX_Databaze &e) {
      chybaNacteni(QStringLiteral("Přehled očkování"), QStringLiteral("očkování"), e);
    }
    // Sorting must come before the model is filled, because NactiOckovani, UmozniZakazFunkce and
    // VyberRadku use the row number of the grid as an index into MD_Ockovani.
    hx::desk::SeradPrehled(MD_Ockovani);
  }
  // Without the data module the default settings are used, so the list can still be drawn.
  const TRec_Param_HodnoceniOckovani h = HX_F_DM ? HX_F_DM->Rec_Param_HodnoceniOckovani : TRec_Param_HodnoceniOckovani{};
  const hx::desk::TBarvyPrehledu barvy{h.BarevneHodnoceniOckovani, h.BarevneHodnoceniOckovani_Ok,
                                       h.BarevneHodnoceniOckovani_Zmeskane, h.BarevneHodnoceniOckovani_Planovane};
  for (const TRadekOckovani &r : std::as_const(MD_Ockovani)) {
    QList<QStandardItem *> bunky{new QStandardItem(datumTextem(r.datum)), new QStandardItem(r.nazev)};
    // A row with an id is coloured as done, otherwise the missed flag separates missed from
    // planned.
    hx::desk::ObarviRadek(bunky, barvy, !r.id.isNull(), r.zmeskaneOckovani);
    m_model->appendRow(bunky);
  }
  // The row to return to is looked up by the record's id and its definition, because a planned row
  // has no id to be found by.
  const int radek = hx::desk::RadekPrehledu(MD_Ockovani, Rec_Ockovani.id, Rec_Ockovani.cisDefId,
                                            [](const TRadekOckovani &r) { return r.cisDefId; });
  L_PrehledOckovani->setText(L_PrehledOckovaniCaption);
  // The flag goes down before the row is selected, so that radekZmenen may respond again. The
  // direct call of NactiOckovani below covers the case where the selection signal was ignored, and
  // returns early when the recorded row has just been loaded.
  NacitaniPrehleduOckovani = false;
  if (!MD_Ockovani.isEmpty()) {
    G_Ockovani->setCurrentIndex(m_model->index(radek, 0));
    NactiOckovani();
  } else {
    // An empty list clears both the current record and the fields, so nothing of the previous
    // patient remains on screen.
    Akt_Rec_Ockovani = {};
    ZobrazUdaje({});
  }
  NastavAktRezim();
  UmozniZakazFunkce();
}

void THX_F_DESK0E::radekZmenen() {
  // Row changes are ignored while the list is being filled, and during editing, when loading
  // another record would replace the input.
  if (NacitaniPrehleduOckovani || ZmenaOckovani_InProgress)
    return;
  NactiOckovani();
  UmozniZakazFunkce();
}

void THX_F_DESK0E::NactiOckovani() {
  const int r = G_Ockovani->currentIndex().row();
  if (r < 0 || r >= MD_Ockovani.size())
    return;
  const TRadekOckovani &radek = MD_Ockovani.at(r);
  // A planned row has nothing stored to read, so a record is put together from the plan. Its id
  // stays null, which keeps it out of correction and cancellation; the name appears through the
  // definition found in the box.
  if (radek.id.isNull()) {
    TRec_Ockovani o;
    o.cisDefId = radek.cisDefId;
    o.cisTermId = radek.cisTermId;
    o.datum = radek.datum;
    o.roky = radek.roky;
    o.mesice = radek.mesice;
    o.tydny = radek.tydny;
    Akt_Rec_Ockovani = o;
    ZobrazUdaje(o);
    return;
  }
  // The record already shown is not read again. Whoever needs fresh data has to clear
  // Akt_Rec_Ockovani first, as ZobrazOckovani, ukonciUpravu and ZruseniOckovani do.
  if (radek.id == Akt_Rec_Ockovani.id)
    return;
  TRec_Ockovani o;
  try {
    if (!hx::objednavky::NactiOckovani(ADO_Spojeni.db(), radek.id, o))
      return;
  } catch (const EHX_Databaze &) {
    return;
  }
  Akt_Rec_Ockovani = o;
  // The last recorded row that was loaded is remembered as the place to return to: ZpetOckovani
  // goes back to it after an abandoned edit, including that of a new record.
  Pre_Rec_Ockovani = o;
  ZobrazUdaje(o);
  NastavAktRezim();
}

// Shows a record in all the fields; an empty record clears them. The order matters: the definition
// is selected first, then its terms are loaded, and only then can the stored term be found in the
// term box.
void THX_F_DESK0E::ZobrazUdaje(const TRec_Ockovani &rec) {
  PlneniPoli = true;
  E_Pracoviste->setText(rec.pracoviste);
  E_Ordinace->setText(rec.ordinace);
  E_Icp->setText(rec.icp);
  E_Odb->setText(rec.odb);
  E_Stred->setText(rec.stred);
  E_Datum->setDatum(rec.datum);
  E_KodOL->setText(rec.kodOL);
  E_NazOL->setText(rec.nazOL);
  E_Davka->setText(rec.davka);
  E_Sarze->setText(rec.sarze);
  E_Reakce->setPlainText(rec.reakce);
  E_poznamka->setPlainText(rec.poznamka);
  const int i = rec.cisDefId.isNull() ? -1 : CB_Nazev->findData(rec.cisDefId);
  // A definition the box does not offer (another workplace's, or none) shows the stored name as text.
  CB_Nazev->setEditable(i < 0 && !rec.nazev.isEmpty());
  CB_Nazev->setCurrentIndex(i);
  // The stored name is written after the index is set, since setting the index changes the text of
  // an editable box.
  if (i < 0 && CB_Nazev->isEditable())
    CB_Nazev->setEditText(rec.nazev);
  // Emptied here because NaplnCiselnikTerminu changes nothing for a null or unknown definition,
  // and the terms of the previous record would remain.
  m_terminy.clear();
  CB_Termin->clear();
  NaplnCiselnikTerminu(rec.cisDefId);
  // Type, term and numbers come from the record and not from the codebook, so an older vaccination
  // shows what was stored with it. A term the box does not offer leaves it unselected.
  CB_Typ->setCurrentIndex(rec.typ == QLatin1String("P") ? 1 : rec.typ == QLatin1String("T") ? 0 : -1);
  CB_Termin->setCurrentIndex(rec.cisTermId.isNull() ? -1 : CB_Termin->findData(rec.cisTermId));
  E_Roky->setText(cislo(rec.roky));
  E_Mesice->setText(cislo(rec.mesice));
  E_Tydny->setText(cislo(rec.tydny));
  // The definition is kept for NastavAktRezim, which uses its type to decide whether the term may
  // be chosen.
  if (i >= 0)
    Akt_Rec_CisOckoDef = m_definice.at(i);
  PlneniPoli = false;
}

// Starts from the current record so that values without a field of their own, such as the id and
// the invalid mark, are carried over. Akt_Rec_Ockovani is not changed, so a refused save loses
// nothing.
TRec_Ockovani THX_F_DESK0E::NactiUdaje() const {
  TRec_Ockovani r = Akt_Rec_Ockovani;
  r.pacId = Pacient().id;
  r.pracoviste = E_Pracoviste->text().trimmed();
  r.ordinace = E_Ordinace->text().trimmed();
  r.icp = E_Icp->text().trimmed();
  r.odb = E_Odb->text().trimmed();
  r.stred = E_Stred->text().trimmed();
  r.datum = E_Datum->Datum();
  r.kodOL = E_KodOL->text().trimmed();
  r.nazOL = E_NazOL->text().trimmed();
  r.sarze = E_Sarze->text().trimmed();
  r.davka = E_Davka->text().trimmed();
  r.reakce = E_Reakce->toPlainText();
  r.poznamka = E_poznamka->toPlainText();
  const int i = CB_Nazev->currentIndex();
  // When the box is a plain list, or its text still equals the selected item, both the id and the
  // name come from the list. With an editable box, no item selected and a corrected name, the
  // other branch stores the new text and leaves cisDefId as it was.
  if (!CB_Nazev->isEditable() || (i >= 0 && CB_Nazev->itemText(i) == CB_Nazev->currentText())) {
    r.cisDefId = i >= 0 ? CB_Nazev->itemData(i).toUuid() : QUuid();
    r.nazev = i >= 0 ? CB_Nazev->itemText(i) : QString();
  } else {
    // The stored definition stays, with the name as shown (and perhaps corrected) in the box.
    r.nazev = CB_Nazev->currentText().trimmed();
  }
  r.typ = CB_Typ->currentData().toString();
  r.cisTermId = CB_Termin->currentIndex() >= 0 ? CB_Termin->currentData().toUuid() : QUuid();
  r.roky = E_Roky->text().toInt();
  r.mesice = E_Mesice->text().toInt();
  r.tydny = E_Tydny->text().toInt();
  return r;
}

// --- modes

void THX_F_DESK0E::NastavAktRezim() {
  // Fields open for writing only when a patient is open and the mode is editing, so a mode left
  // over without a patient still gives read-only fields.
  const bool uprava = PacientOtevren() && AktRezim == RezimUpravaOckovani;
  for (TVkComboEdit *e : {E_Ordinace, E_Icp, E_Odb, E_Stred, E_KodOL})
    e->setCteni(!uprava);
  // The workplace stays read-only even during editing: a new record gets it from the current
  // workplace and a correction keeps the stored one.
  E_Pracoviste->setCteni(true);
  E_Datum->setCteni(!uprava);
  for (TVkEdit *e : {E_NazOL, E_Sarze, E_Davka})
    e->setCteni(!uprava);
  // Years, months and weeks are filled by NastavTermin from the chosen term and are not typed in.
  for (TVkEdit *e : {E_Roky, E_Mesice, E_Tydny})
    e->setCteni(true);
  E_Reakce->setReadOnly(!uprava);
  E_poznamka->setReadOnly(!uprava);
  CB_Nazev->setEnabled(uprava);
  // For a periodic definition the term cannot be picked by hand. NastavDefinici selects it when
  // there is just one.
  CB_Termin->setEnabled(uprava && Akt_Rec_CisOckoDef.typ != QLatin1String("P"));
  // The list is locked during editing so that the selected row cannot move away from the record
  // being edited.
  G_Ockovani->setEnabled(!uprava);
}

void THX_F_DESK0E::UmozniZakazFunkce() {
  const bool pacient = PacientOtevren();
  const bool uprava = AktRezim == RezimUpravaOckovani;
  const int r = G_Ockovani->currentIndex().row();
  // True only for a recorded row. A planned row has a null id, so it can be neither corrected,
  // cancelled nor transcribed, while a new vaccination can still be started.
  const bool zaznam = r >= 0 && r < MD_Ockovani.size() && !MD_Ockovani.at(r).id.isNull();
  Act_Ockovani_OpravaOckovani->setEnabled(pacient && !uprava && zaznam);
  Act_Ockovani_ZruseniOckovani->setEnabled(pacient && !uprava && zaznam);
  Act_Ockovani_NoveOckovani->setEnabled(pacient && !uprava);
  Act_Ockovani_UlozeniOckovani->setEnabled(pacient && uprava);
  Act_Ockovani_ZpetOckovani->setEnabled(pacient && uprava);
  // Transcription also needs a record that is not marked invalid and an open dekurs on the desk to
  // write into.
  Act_Ockovani_PrepisDoDekursu->setEnabled(pacient && !uprava && zaznam && !Akt_Rec_Ockovani.neplatne &&
                                           hx::desk::JeRozepsanyDekursDesky());
}

void THX_F_DESK0E::Aktivace() {
  // Returning to the frame during editing keeps the input as it is; otherwise the list is read
  // again and the current record is looked up in it.
  if (!ZmenaOckovani_InProgress) {
    AktRezim = RezimProhlizeniOckovani;
    ZobrazOckovani(Akt_Rec_Ockovani);
  }
  NastavAktRezim();
  UmozniZakazFunkce();
}

void THX_F_DESK0E::ZmenaPracoviste() {
  // The codebook depends on the workplace and is read before the list, because ZobrazUdaje looks
  // for each record's definition in this box.
  NaplnCiselnikOckovani();
  if (!ZmenaOckovani_InProgress) {
    AktRezim = RezimProhlizeniOckovani;
    ZobrazOckovani(Akt_Rec_Ockovani);
  }
  NastavAktRezim();
  UmozniZakazFunkce();
}

bool THX_F_DESK0E::UzavreniPacienta() {
  // The base class gets the edit flag and two steps: leaving the edit through ZpetOckovani, and
  // clearing the fields.
  return uzavriUpravu(ZmenaOckovani_InProgress, false, [this] { return ZpetOckovani(); }, [this] { ZobrazUdaje({}); });
}

// --- editing

void THX_F_DESK0E::NoveOckovani(const QUuid &defId, const QUuid &termId) {
  if (!PacientOtevren() || ZmenaOckovani_InProgress || !HX_F_DM)
    return;
  NaplnCiselnikOckovani();
  if (!hx::objednavky::MaPravo(kPravo, 'n', QStringLiteral("Nové očkování")))
    return;
  Akt_Rec_Ockovani = {};
  ZobrazUdaje({});
  TRec_CisOckoDef def;
  TRec_CisOckoTerm term;
  def.id = defId;
  term.id = termId;
  bool sDefinici = false;
  try {
    // The record is prefilled only when both ids are given and both codebook rows can be read; the
    // tests stop at the first that fails. In every other case, a database error included, the
    // editor opens without a definition.
    sDefinici = !defId.isNull() && !termId.isNull() && NactiRec_CisOckoDef_Id(def) && NactiRec_CisOckoTerm_Id(term);
  } catch (const EHX_Databaze &) {
    sDefinici = false;
  }
  ZmenaOckovani_InProgress = true;
  NoveOckovani_InProgress = true;
  TRec_Ockovani o;
  // The header comes from the current workplace and doctor and the date is today. The id stays
  // null.
  o.pracoviste = pracoviste();
  const hx::objednavky::THlavickaZaznamu lekar = hlavickaLekare(true);
  o.ordinace = lekar.ordinace;
  o.icp = lekar.icp;
  o.odb = lekar.odb;
  o.stred = lekar.stred;
  o.datum = TDateTime::today();
  if (sDefinici) {
    o.cisDefId = def.id;
    o.cisTermId = term.id;
    o.nazev = def.nazev;
    o.typ = def.typ;
    o.roky = term.roky;
    o.mesice = term.mesice;
    o.tydny = term.tydny;
  }
  // Has to be set before the fields are edited, because NactiUdaje takes the values without a
  // field from this record.
  Akt_Rec_Ockovani = o;
  AktRezim = RezimUpravaOckovani;
  ZobrazUdaje(o);
  if (sDefinici) {
    // ZobrazUdaje finds only definitions offered in the box, so the definition and the term read
    // above are set directly as well.
    Akt_Rec_CisOckoDef = def;
    NastavTermin(term);
  } else {
    // ZobrazUdaje leaves the previous definition in place when the record has none. A leftover of
    // type P would keep the term box disabled in NastavAktRezim.
    Akt_Rec_CisOckoDef = {};
  }
  NastavAktRezim();
  UmozniZakazFunkce();
  E_Datum->setFocus();
}

void THX_F_DESK0E::OpravaOckovani() {
  if (!PacientOtevren() || ZmenaOckovani_InProgress || !HX_F_DM)
    return;
  NaplnCiselnikOckovani();
  // A null id means a planned row or no row at all, where there is nothing to correct.
  if (!hx::objednavky::MaPravo(kPravo, 'a', QStringLiteral("Oprava očkování")) || Akt_Rec_Ockovani.id.isNull())
    return;
  if (hx::objednavky::ZJinychDni(Akt_Rec_Ockovani.datum)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Oprava očkování"),
                                QStringLiteral("Očkování z jiných dnů nelze opravovat!")});
    // Filling the codebook above cleared the selection in the name box, so the record is shown
    // again.
    ZobrazUdaje(Akt_Rec_Ockovani);
    return;
  }
  // The edit continues with the record obtained under the lock, not with the one shown before, so
  // a change made meanwhile at another workstation is not overwritten by old values. If the row
  // cannot be locked, the step passed to zamkniRadek reloads the list.
  TRec_Ockovani zamceny;
  if (!zamkniRadek(kOckovani, Akt_Rec_Ockovani.id, zamceny, [this] {
        ZobrazOckovani(Akt_Rec_Ockovani);
        G_Ockovani->setFocus();
      }))
    return;
  ZmenaOckovani_InProgress = true;
  AktRezim = RezimUpravaOckovani;
  Akt_Rec_Ockovani = zamceny;
  ZobrazUdaje(zamceny);
  NastavAktRezim();
  UmozniZakazFunkce();
  E_Datum->setFocus();
}

bool THX_F_DESK0E::UlozeniOckovani() {
  if (!ZmenaOckovani_InProgress || !HX_F_DM)
    return false;
  // The input is collected into a local record. Every refusal below returns false with the edit
  // still open and the fields unchanged.
  TRec_Ockovani r = NactiUdaje();
  if (!platnaHlavicka({r.pracoviste, r.ordinace, r.icp, r.odb, r.stred, r.datum}, QStringLiteral("očkování")))
    return false;
  // A record naming neither the vaccination nor its vaccine says nothing of what was given: it is refused, with
  // the place the list of vaccinations comes from when that list is empty.
  if (r.cisDefId.isNull() && r.nazev.trimmed().isEmpty() && r.kodOL.trimmed().isEmpty() && r.nazOL.trimmed().isEmpty()) {
    QString text = QStringLiteral("Očkování musí být vyplněné: vyberte očkování, nebo zadejte očkovací látku (Kód OL, "
                                  "Název OL)!");
    if (m_definice.isEmpty())
      text += QStringLiteral("\n\nSeznam očkování je prázdný: očkování se zakládají v menu Číselníky → Očkování.");
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text});
    (m_definice.isEmpty() ? static_cast<QWidget *>(E_KodOL) : CB_Nazev)->setFocus();
    return false;
  }
  // The flag tells zapisRadek whether to store a new record or change an existing one. A failed
  // write leaves the edit open for another attempt.
  if (!zapisRadek(kOckovani, r, NoveOckovani_InProgress))
    return false;
  ukonciUpravu(r);
  return true;
}

// The common end of a saved and of an abandoned edit. The row is released and the flags are
// lowered before the reload, because ZobrazOckovani resets the current record, and radekZmenen
// responds, only when no edit is in progress. The reload then selects the given row.
void THX_F_DESK0E::ukonciUpravu(const TRec_Ockovani &naRadek) {
  uvolniUpravu();
  ZmenaOckovani_InProgress = false;
  NoveOckovani_InProgress = false;
  AktRezim = RezimProhlizeniOckovani;
  Akt_Rec_Ockovani = {};
  ZobrazOckovani(naRadek);
  G_Ockovani->setFocus();
}

bool THX_F_DESK0E::ZpetOckovani() {
  // zpetUpravy receives the question and the step that ends the edit; that step returns to the
  // last recorded row loaded before editing, whose stored values are then read again.
  return zpetUpravy(ZmenaOckovani_InProgress, QStringLiteral("Uzavření rozepsaného očkování"),
                    QStringLiteral("Opravdu si přejete uzavřít rozepsané očkování bez uložení?"),
                    [this] { ukonciUpravu(Pre_Rec_Ockovani); });
}

void THX_F_DESK0E::ZruseniOckovani() {
  if (!PacientOtevren() || ZmenaOckovani_InProgress || !HX_F_DM)
    return;
  if (!hx::objednavky::MaPravo(kPravo, 'z', QStringLiteral("Zrušení očkování")) || Akt_Rec_Ockovani.id.isNull())
    return;
  TRec_Ockovani o;
  zrusRadek(kOckovani, Akt_Rec_Ockovani.id, o);
  // Cleared so that the row is read afresh: a vaccination marked invalid instead of cancelled
  // keeps its id, and NactiOckovani would otherwise skip it as already loaded.
  Akt_Rec_Ockovani = {};
  ZobrazOckovani(o);
  G_Ockovani->setFocus();
}

void THX_F_DESK0E::VyberRadku() {
  const int r = G_Ockovani->currentIndex().row();
  if (r < 0 || r >= MD_Ockovani.size() || ZmenaOckovani_InProgress)
    return;
  const TRadekOckovani &radek = MD_Ockovani.at(r);
  // A double click starts a new record only from a planned row that has both its definition and
  // its term; on a recorded row it does nothing. The ids are passed as references into
  // MD_Ockovani, so NoveOckovani must not rebuild the list before it has copied them.
  if (radek.id.isNull() && !radek.cisDefId.isNull() && !radek.cisTermId.isNull())
    NoveOckovani(radek.cisDefId, radek.cisTermId);
}

void THX_F_DESK0E::NastaveniVyberu() {
  auto *dialog = new THX_F_DESK0E1(this);
  const bool ok = dialog->FiltrOckovani(HX_F_DESK0E_Filtr);
  delete dialog;
  // A selection confirmed during editing takes effect on the list once the edit ends, since
  // ukonciUpravu reloads it.
  if (ok && !ZmenaOckovani_InProgress)
    ZobrazOckovani(Akt_Rec_Ockovani);
}

// --- the selection dialog

THX_F_DESK0E1::THX_F_DESK0E1(QWidget *parent)
    : TDialogHranice(parent,
                     {QStringLiteral("HX_F_DESK0E1"), QStringLiteral("Přehled očkování - výběr"),
                      QStringLiteral("Hranice pro plánování očkování"), QStringLiteral("Očkování v budoucím roce"),
                      QStringLiteral("Očkování k zadanému dni"), QStringLiteral("Očkování ke dni:"),
                      QStringLiteral("Zobrazovat zmeškaná očkování"), QStringLiteral("Počet dní zmeškání očkování:")},
                     "RB_TypHraniceOckovani1", "RB_TypHraniceOckovani9", "E_HraniceOckovani",
                     "CB_ZobrazovatZmeskanaOckovani", "E_DobaZmeskanychOckovani") {}

// Hands the four values of the selection to the shared dialog, in the order limit type, limit,
// show missed, days missed. NastaveniVyberu reloads the list only when the result is true.
bool THX_F_DESK0E1::FiltrOckovani(THX_F_DESK0E_Filtr &Filtr) {
  return Zadej(Filtr.TypHraniceOckovani, Filtr.HraniceOckovani, Filtr.ZobrazovatZmeskanaOckovani,
               Filtr.DobaZmeskanychOckovani);
}
