// The desk's statistics page.
#include "desk/HX_U_DESK15.h"

#include "ui/infra/dialogy.h"

#include "desk/statistika.h"

#include "codebooks/browse/obrazky.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Gives an empty string while HX_F_DM does not exist, so the group list and the record list can
// ask for the workplace without a check of their own.
QString pracoviste() { return HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(); }

// Accepts zero up to pocet digits: for 8 the pattern is [0-9]{0,8}, so an empty field and a
// half-typed code both pass. The validator is a child of rodic and is deleted with it.
QRegularExpressionValidator *cislice(int pocet, QObject *rodic) {
  return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(pocet)), rodic);
}

} // namespace

// Builds the page in dependency order: the actions first, since the menu and both toolbars take
// them, then the list side, the detail side and finally the connections that need the finished
// fields. No database is touched here; that waits for FrameCreate.
THX_F_DESK15::THX_F_DESK15(QWidget *parent) : TStranaDesky(parent) {
  setObjectName(QStringLiteral("HX_FR_DESK15"));
  NastavTitulek(QStringLiteral("Statistika"));
  // The key is optional: the two settings actions at the end are made without one. The shortcuts
  // follow the enabled state of their action, so F2 and Escape work only while
  // NastavStavAkciStatistiky has save and back enabled.
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &klavesa = {}) {
    return hx::ui::akceOkna(this, nazev, text, {}, klavesa);
  };
  Act_Statistika_Oprava = akce("Act_Statistika_Oprava", QStringLiteral("Oprava stat. záznamu"), Qt::Key_F3);
  Act_Statistika_Novy = akce("Act_Statistika_Novy", QStringLiteral("Nový stat. záznam"), Qt::Key_F4);
  Act_Statistika_Zrus = akce("Act_Statistika_Zrus", QStringLiteral("Zrušení stat. záznamu"), Qt::Key_F5);
  Act_Statistika_Ulozeni = akce("Act_Statistika_Ulozeni", QStringLiteral("Uložení stat. záznamu"), Qt::Key_F2);
  Act_Statistika_Zpet = akce("Act_Statistika_Zpet", QStringLiteral("Zpět"), Qt::Key_Escape);
  connect(Act_Statistika_Oprava, &QAction::triggered, this, &THX_F_DESK15::OpravaStatistiky);
  connect(Act_Statistika_Novy, &QAction::triggered, this, &THX_F_DESK15::NovaStatistika);
  connect(Act_Statistika_Zrus, &QAction::triggered, this, &THX_F_DESK15::ZruseniStatistiky);
  connect(Act_Statistika_Ulozeni, &QAction::triggered, this, &THX_F_DESK15::UlozeniStatistiky);
  connect(Act_Statistika_Zpet, &QAction::triggered, this, &THX_F_DESK15::ZpetStatistika);
  Act_Statistika_Nastaveni = akce("Act_Statistika_Nastaveni", QStringLiteral("Nastavení přehledu"));
  Act_Statistika_Filtr = akce("Act_Statistika_Filtr", QStringLiteral("Nastavení výběru"));
  connect(Act_Statistika_Nastaveni, &QAction::triggered, this, &THX_F_DESK15::NastaveniPrehledu);
  connect(Act_Statistika_Filtr, &QAction::triggered, this, &THX_F_DESK15::NastaveniVyberu);
  PABar_Statistika = hx::desk::NabidkaStrany(this, QStringLiteral("Statistika"), QStringLiteral("PABar_Statistika"),
                                             {{Act_Statistika_Oprava, Act_Statistika_Novy, Act_Statistika_Zrus},
                                              {Act_Statistika_Ulozeni, Act_Statistika_Zpet},
                                              {Act_Statistika_Nastaveni, Act_Statistika_Filtr}});

  auto *hlavni = new QVBoxLayout(this);
  auto *horni = new QToolBar(this);
  horni->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  horni->addActions({Act_Statistika_Oprava, Act_Statistika_Novy, Act_Statistika_Zrus});
  hlavni->addWidget(horni);
  auto *delic = new QSplitter(this);
  // The list never takes the whole page: the detail keeps at least its own minimum.
  delic->setChildrenCollapsible(false);
  hlavni->addWidget(delic, 1);
  // A widget created with a splitter as its parent becomes its next pane. The list panel is
  // therefore pane 0 and the group tree pane 1, the order in which showEvent hands over the two
  // heights.
  auto *levy = P_Left = new QSplitter(Qt::Vertical, delic);
  P_Left->setObjectName(QStringLiteral("P_Left"));
  P_Left->setMinimumWidth(200);
  P_Left->setHandleWidth(5);
  auto *seznam = P_Prehled = new QWidget(levy);
  P_Prehled->setObjectName(QStringLiteral("P_Prehled"));
  P_Prehled->setMinimumHeight(200);
  auto *ls = new QVBoxLayout(seznam);
  ls->setContentsMargins(0, 0, 0, 0);
  L_PrehledStatistiky = new QLabel(QStringLiteral("Přehled stat. záznamů"), seznam);
  L_PrehledStatistiky->setObjectName(QStringLiteral("L_PrehledStatistiky"));
  L_PrehledStatistikyCaption = L_PrehledStatistiky->text();
  G_Statistika = new TVkDBGrid(seznam);
  G_Statistika->setObjectName(QStringLiteral("G_Statistika"));
  // The captions and the field names run in parallel, and ZobrazStatistiku appends its cells in
  // the same order. A new column has to be added in all three places at the same position.
  m_model = hx::desk::ModelPrehledu(
      this,
      {QStringLiteral("Nepl."), QStringLiteral("Dat. stat."), QStringLiteral("Stat. skup."),
       QStringLiteral("Popis statistické skupiny"), QStringLiteral("Pracoviště"), QStringLiteral("Ordinace"),
       QStringLiteral("IČP"), QStringLiteral("Střed."), QStringLiteral("P.Sym.")},
      {"neplatny", "datStat", "statSkup", "popisStatSkup", "pracoviste", "ordinace", "icp", "stred", "psymbol"});
  G_Statistika->setModel(m_model);
  G_Statistika->setItemDelegateForColumn(0, new hx::prohlizece::TKresbaZaskrtnuti(1, G_Statistika));
  G_Statistika->NastavSirkuSloupce(0, 40);
  // Columns 4 to 8, from the workplace to the P.Sym. code, start hidden. FrameCreate loads the
  // stored grid settings later, after these defaults are in place.
  for (int i = 4; i < 9; ++i)
    G_Statistika->NastavViditelnostSloupce(i, false);
  G_Statistika->horizontalHeader()->setStretchLastSection(true);
  ls->addWidget(L_PrehledStatistiky);
  ls->addWidget(G_Statistika, 1);
  // Has to follow setModel, which gives the view a new selection model; a connection made earlier
  // would hang on the old one and radekZmenen would not be called.
  connect(G_Statistika->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { radekZmenen(); });
  LV_StatSkupiny = new QTreeWidget(levy);
  LV_StatSkupiny->setObjectName(QStringLiteral("LV_StatSkupiny"));
  // A tall list may leave the groups a strip only.
  LV_StatSkupiny->setMinimumHeight(20);
  LV_StatSkupiny->setHeaderLabels({QStringLiteral("Stat. skup."), QStringLiteral("Popis statistické skupiny")});
  LV_StatSkupiny->setRootIsDecorated(false);
  LV_StatSkupiny->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(LV_StatSkupiny, &QTreeWidget::itemDoubleClicked, this, &THX_F_DESK15::NovaAutStatistika);

  auto *detail = new QGroupBox(QStringLiteral("Statistický záznam"), delic);
  auto *pravy = new QVBoxLayout(detail);
  auto *form = new QFormLayout;
  pravy->addLayout(form);
  // Takes the member pointer by reference and reads its declared type, so one helper creates plain
  // edits as well as combo edits and stores them in the member. The object name matters: pole()
  // finds the field of a failed check by it.
  const auto kod = [detail, form](auto *&e, const char *nazev, const QString &popisek, int delka) {
    using T = std::remove_reference_t<decltype(*e)>;
    e = new T(detail);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setMaxLength(delka);
    form->addRow(popisek, e);
  };
  kod(E_Pracoviste, "E_Pracoviste", QStringLiteral("Pracoviště:"), 10);
  kod(E_Ordinace, "E_Ordinace", QStringLiteral("Ordinace:"), 10);
  kod(E_ICP, "E_ICP", QStringLiteral("IČL/IČP:"), 8);
  kod(E_Stred, "E_Stred", QStringLiteral("Stred.:"), 6);
  kod(E_PSymbol, "E_PSymbol", QStringLiteral("P.symbol:"), 6);
  for (QWidget *w : std::initializer_list<QWidget *>{E_Pracoviste, E_Ordinace, E_ICP, E_Stred, E_PSymbol})
    w->setMaximumWidth(150);
  E_ICP->setValidator(cislice(8, E_ICP));
  E_Stred->setValidator(cislice(6, E_Stred));
  E_PSymbol->setValidator(cislice(6, E_PSymbol));
  E_DatStat = new TVkDateEdit(detail);
  E_DatStat->setObjectName(QStringLiteral("E_DatStat"));
  E_DatStat->setMaximumWidth(150);
  form->addRow(QStringLiteral("Datum:"), E_DatStat);
  kod(E_StatSkup, "E_StatSkup", QStringLiteral("Stat. záznam:"), 10);
  kod(E_PopisStatSkup, "E_PopisStatSkup", QString(), 50);
  E_StatSkup->setMaximumWidth(150);
  auto *dolni = new QToolBar(detail);
  dolni->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  dolni->addActions({Act_Statistika_Ulozeni, Act_Statistika_Zpet});
  pravy->addWidget(dolni);
  pravy->addStretch();
  delic->setStretchFactor(0, 3);
  delic->setStretchFactor(1, 2);

  // Opens the codebook choice behind a field's button. The button can be clicked while a record is
  // only browsed, hence the test of Cteni before the choice may write into the field.
  const auto vyber = [this](TVkComboEdit *e, bool (*f)(QLineEdit *)) {
    connect(e, &TVkComboEdit::ButtonClick, this, [e, f] {
      if (e->isEnabled() && !e->Cteni())
        f(e);
    });
  };
  vyber(E_Ordinace, &hx::ciselniky::VyberKodCisOrd_ComboEdit);
  vyber(E_ICP, &hx::ciselniky::VyberKodCisLek_ComboEdit);
  vyber(E_Stred, &hx::ciselniky::VyberKodCisVar_ComboEdit);
  vyber(E_PSymbol, &hx::ciselniky::VyberKodCisPSym_ComboEdit);
  vyber(E_StatSkup, &hx::ciselniky::VyberKodCisStatSkup_ComboEdit);
  // These three fields react to the focus: eventFilter passes their FocusIn to vstupDoPole, which
  // preselects a part of the code or fills in the doctor's values.
  for (QWidget *w : std::initializer_list<QWidget *>{E_ICP, E_Stred, E_PSymbol})
    w->installEventFilter(this);
  // Looks up the group's description while its code is typed into a new record. PlneniPoli keeps
  // zobrazDetail from setting off the lookup, and a description that is already there is not
  // overwritten.
  connect(E_StatSkup, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (PlneniPoli || AktRezim != RezimUpravaStatistiky || TypOperace != OperaceNovy || t.isEmpty())
      return;
    TRec_CisStatSkup s;
    s.kod = t;
    if (NactiRec_CisStatSkup(s) && E_PopisStatSkup->text().isEmpty() && !s.nazev.isEmpty())
      E_PopisStatSkup->setText(s.nazev);
  });
}

THX_F_DESK15::~THX_F_DESK15() = default;

// The connection is set up before NaplnStatistickeSkupiny, which leaves the tree empty when it is
// not connected. The panel sizes are only read here and wait in m_sirkaPrehledu and
// m_vyskaPrehledu for the first show; without a stored value the panel's minimum is used.
void THX_F_DESK15::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  NactiNastaveniGridu(this, G_Statistika);
  m_sirkaPrehledu = hx::desk::NactiVelikostPanelu(objectName(), QStringLiteral("Prehled_Width"), P_Left->minimumWidth());
  m_vyskaPrehledu =
      hx::desk::NactiVelikostPanelu(objectName(), QStringLiteral("Prehled_Height"), P_Prehled->minimumHeight());
  HX_F_DESK15_Filtr.NactiParametry(objectName());
  NaplnStatistickeSkupiny();
  NastavStavPoliStatistiky();
}

void THX_F_DESK15::showEvent(QShowEvent *e) {
  TStranaDesky::showEvent(e);
  // The stored sizes are applied once the splitters have sizes of their own.
  if (m_sirkaPrehledu > 0)
    hx::desk::RozdelSirku(qobject_cast<QSplitter *>(P_Left->parentWidget()), m_sirkaPrehledu);
  if (m_vyskaPrehledu > 0) {
    // A list taller than the panel leaves the group list 20 pixels.
    const int klient = P_Left->contentsRect().height();
    // With a client height of 600 and a handle of 5 the limit is 577. A stored 580 is cut to 575
    // and the groups get 600 - 5 - 575 = 20; a stored 400 stays and leaves them 195.
    int vyska = m_vyskaPrehledu;
    if (vyska > klient - 18 - P_Left->handleWidth())
      vyska = klient - P_Left->handleWidth() - 20;
    P_Left->setSizes({vyska, std::max(1, klient - P_Left->handleWidth() - vyska)});
  }
  // Zero means already applied. A later show, for instance after a switch of pages, then leaves
  // the sizes the user has dragged in the meantime.
  m_sirkaPrehledu = m_vyskaPrehledu = 0;
}

void THX_F_DESK15::FrameDestroy() {
  UlozNastaveniGridu(this, G_Statistika);
  HX_F_DESK15_Filtr.UlozParametry(objectName());
  // A page that was never shown has not had its stored sizes applied, so its current width and
  // height would overwrite the user's values with meaningless ones.
  if (BylaZobrazena()) {
    UlozParametr(TRec_Params{objectName(), QStringLiteral("Prehled_Width"), QString::number(P_Left->width())});
    UlozParametr(TRec_Params{objectName(), QStringLiteral("Prehled_Height"), QString::number(P_Prehled->height())});
  }
  // The lock works on the database of ADO_SpojeniUpdate, so it has to go before that connection is
  // ended. ukonciUpravu keeps the same order.
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
  TStranaDesky::FrameDestroy();
}

// Searches the children by object name, and gives null when there is none; the caller has to test
// for it. Renaming a field in the constructor breaks the jump to it after a failed check.
QWidget *THX_F_DESK15::pole(const QString &nazev) const { return findChild<QWidget *>(nazev); }

void THX_F_DESK15::NaplnStatistickeSkupiny() {
  LV_StatSkupiny->clear();
  if (!ADO_Spojeni.jePripojeno())
    return;
  for (const TRec_CisStatSkup &s : hx::desk::StatistickeSkupinyPracoviste(ADO_Spojeni.db(), pracoviste()))
    new QTreeWidgetItem(LV_StatSkupiny, {s.kod, s.nazev});
}

void THX_F_DESK15::ZmenaPracoviste() { NaplnStatistickeSkupiny(); }

// One list for both lending and returning: Aktivace and Deaktivace call it, so the buttons given
// to the parent form are the same ones that are taken back. Save and back are not lent; they sit
// on the detail's own toolbar.
hx::desk::TPujcenaTlacitka THX_F_DESK15::pujcenaTlacitka() const {
  return {Act_Statistika_Oprava, Act_Statistika_Novy, Act_Statistika_Zrus, Act_Statistika_Nastaveni, Act_Statistika_Filtr};
}

void THX_F_DESK15::Aktivace() {
  hx::desk::PujcTlacitka(ParentForm, pujcenaTlacitka());
  // A record being edited survives a switch to another page and back: reloading the list here
  // would refill the detail and lose what was typed.
  if (AktRezim != RezimUpravaStatistiky)
    ZobrazStatistiku(Akt_Rec_Statistika);
  NastavStavPoliStatistiky();
  ObnovAktivniPrvek();
  NastavStavAkciStatistiky();
}

// Leaving the page is allowed even in the middle of an edit. The mode, the lock and the typed
// values stay as they are, and Aktivace picks them up again.
bool THX_F_DESK15::Deaktivace() {
  ZapamatujAktivniPrvek();
  hx::desk::VratTlacitka(ParentForm, pujcenaTlacitka());
  return true;
}

// Asks whether the patient may be closed. Without an edit the answer is yes at once; otherwise the
// page is brought forward so that the user sees what the question is about, and a refusal in
// ZpetStatistika stops the closing.
bool THX_F_DESK15::UzavreniPacienta() {
  if (AktRezim != RezimUpravaStatistiky)
    return true;
  PrenesDopredu();
  if (!ZpetStatistika())
    return false;
  // ZpetStatistika has just reloaded the list and shown its current record, so the detail is
  // emptied afterwards. Only the date is filled, with today.
  TRec_Statistika prazdny;
  prazdny.datStat = TDateTime::today();
  zobrazDetail(prazdny);
  return true;
}

void THX_F_DESK15::AktualizaceKarty() {
  NastavStavPoliStatistiky();
  if (!PacientOtevren())
    Akt_Rec_Statistika = {};
  ZobrazStatistiku(Akt_Rec_Statistika);
}

// Reloads the list and makes one row current. The argument is often Akt_Rec_Statistika itself, so
// rec.id must be read before that member is assigned further down. A reference into m_radky must
// not be passed, as the list is cleared first.
void THX_F_DESK15::ZobrazStatistiku(const TRec_Statistika &rec) {
  // Removing and adding rows moves the grid's current row. The flag makes radekZmenen ignore those
  // moves, during which the model and m_radky do not match.
  NacitaniPrehleduStatistiky = true;
  m_radky.clear();
  m_model->removeRows(0, m_model->rowCount());
  int radek = -1;
  if (PacientOtevren()) {
    // The filter is put together anew for each load, so a change made in the dialog takes effect
    // with the next call. A filter that yields no condition also drops the "(výběr)" mark from the
    // heading.
    const QString filtr = HX_F_DESK15_Filtr.SestavFiltrSQL();
    m_radky = hx::desk::NactiSeznamStatistiky(ADO_Spojeni.db(), Pacient().id, pracoviste(), filtr);
    for (int i = 0; i < m_radky.size(); ++i) {
      const TRec_Statistika &r = m_radky.at(i);
      QList<QStandardItem *> bunky;
      auto *neplatny = new QStandardItem;
      neplatny->setData(r.neplatny ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
      bunky << neplatny;
      for (const QString &t : {r.datStat.toDate().toString(QStringLiteral("dd.MM.yyyy")), r.statSkup, r.popisStatSkup,
                               r.pracoviste, r.ordinace, r.icp, r.stred, r.psymbol})
        bunky << new QStandardItem(t);
      // Row i of the model is element i of m_radky. aktualniRadek relies on this when it turns the
      // grid's row number into a record.
      m_model->appendRow(bunky);
      if (r.id == rec.id)
        radek = i;
    }
    // A new list stands on its last row, a given record that is gone leaves the first one current.
    if (radek < 0 && !m_radky.isEmpty())
      radek = rec.id.isNull() ? int(m_radky.size()) - 1 : 0;
    L_PrehledStatistiky->setText(L_PrehledStatistikyCaption + (filtr.isEmpty() ? QString() : QStringLiteral(" (výběr)")));
  }
  NacitaniPrehleduStatistiky = false;
  // With five rows, a null id leads to row 4, a known id to its own row and an unknown id to row
  // 0. An empty list gives -1 and clears both the current record and the detail.
  if (radek >= 0) {
    G_Statistika->setCurrentIndex(m_model->index(radek, 0));
    Akt_Rec_Statistika = m_radky.at(radek);
    // Pre_Rec_Statistika remembers the last record shown from the list. Starting a new record or
    // an edit changes Akt_Rec_Statistika but not this copy, and ZpetStatistika returns to it.
    Pre_Rec_Statistika = Akt_Rec_Statistika;
    zobrazDetail(Akt_Rec_Statistika);
  } else {
    Akt_Rec_Statistika = {};
    TRec_Statistika prazdny;
    prazdny.datStat = TDateTime::today();
    zobrazDetail(prazdny);
  }
  NastavStavPoliStatistiky();
  NastavStavAkciStatistiky();
}

// Returns a copy, which stays valid when the list is reloaded. Without a current row the result is
// an empty record with a null id, which the rest of the page takes as no record.
TRec_Statistika THX_F_DESK15::aktualniRadek() const {
  const int r = G_Statistika->currentIndex().row();
  return r >= 0 && r < m_radky.size() ? m_radky.at(r) : TRec_Statistika{};
}

// Follows the user through the list. It acts in browsing mode only, so a move of the current row
// cannot replace the record that is being edited.
void THX_F_DESK15::radekZmenen() {
  if (NacitaniPrehleduStatistiky || AktRezim != RezimProhlizeniStatistiky)
    return;
  Akt_Rec_Statistika = aktualniRadek();
  Pre_Rec_Statistika = Akt_Rec_Statistika;
  zobrazDetail(Akt_Rec_Statistika);
  NastavStavAkciStatistiky();
}

// Writes all fields under PlneniPoli, so the text change of the group code is not taken for typing
// and starts no lookup of the description.
void THX_F_DESK15::zobrazDetail(const TRec_Statistika &r) {
  PlneniPoli = true;
  E_Pracoviste->setText(r.pracoviste);
  E_Ordinace->setText(r.ordinace);
  E_ICP->setText(r.icp);
  E_Stred->setText(r.stred);
  E_PSymbol->setText(r.psymbol);
  E_DatStat->setDatum(r.datStat);
  E_StatSkup->setText(r.statSkup);
  E_PopisStatSkup->setText(r.popisStatSkup);
  PlneniPoli = false;
}

// Builds the record from the fields and the open patient. The id has no field and stays null;
// UlozeniStatistiky has to put it back for an edited record.
TRec_Statistika THX_F_DESK15::cteniDetailu() const {
  TRec_Statistika r;
  r.pacId = Pacient().id;
  r.pracoviste = E_Pracoviste->text().trimmed();
  r.ordinace = E_Ordinace->text().trimmed();
  r.icp = E_ICP->text().trimmed();
  r.stred = E_Stred->text().trimmed();
  r.psymbol = E_PSymbol->text().trimmed();
  r.datStat = E_DatStat->Datum();
  r.statSkup = E_StatSkup->text().trimmed();
  r.popisStatSkup = E_PopisStatSkup->text().trimmed();
  return r;
}

// Two separate states: fields are enabled when a patient is open, and they are read-only outside
// editing. The list is locked during an edit so that its row cannot change, and the workplace
// stays read-only even then.
void THX_F_DESK15::NastavStavPoliStatistiky() {
  const bool pacient = PacientOtevren();
  const bool uprava = AktRezim == RezimUpravaStatistiky;
  LV_StatSkupiny->setEnabled(pacient && !uprava);
  G_Statistika->setEnabled(!uprava);
  for (QWidget *w : std::initializer_list<QWidget *>{E_Pracoviste, E_Ordinace, E_ICP, E_Stred, E_PSymbol, E_DatStat,
                                                     E_StatSkup, E_PopisStatSkup})
    w->setEnabled(pacient);
  for (TVkComboEdit *e : {E_Ordinace, E_ICP, E_Stred, E_PSymbol, E_StatSkup})
    e->setCteni(!uprava);
  E_PopisStatSkup->setCteni(!uprava);
  E_DatStat->setCteni(!uprava);
  E_Pracoviste->setCteni(true);
}

// Reads the record's presence from Akt_Rec_Statistika, so it has to be called after that member is
// set. The two settings actions remain available without a patient and are blocked only during an
// edit.
void THX_F_DESK15::NastavStavAkciStatistiky() {
  const bool pacient = PacientOtevren();
  const bool uprava = AktRezim == RezimUpravaStatistiky;
  const bool radek = !Akt_Rec_Statistika.id.isNull();
  Act_Statistika_Novy->setEnabled(pacient && !uprava);
  Act_Statistika_Oprava->setEnabled(pacient && !uprava && radek);
  Act_Statistika_Zrus->setEnabled(pacient && !uprava && radek);
  Act_Statistika_Ulozeni->setEnabled(pacient && uprava);
  Act_Statistika_Zpet->setEnabled(pacient && uprava);
  Act_Statistika_Nastaveni->setEnabled(!pacient || !uprava);
  Act_Statistika_Filtr->setEnabled(!pacient || !uprava);
}

bool THX_F_DESK15::eventFilter(QObject *o, QEvent *e) {
  // After the edit's own focus handling, which would set its selection again.
  if (e->type() == QEvent::FocusIn)
    QMetaObject::invokeMethod(this, [this, o] { vstupDoPole(o); }, Qt::QueuedConnection);
  return TStranaDesky::eventFilter(o, e);
}

// Runs queued, some time after the focus came in. The user may have moved on by then, so the field
// has to hold the focus still.
void THX_F_DESK15::vstupDoPole(QObject *o) {
  auto *e = qobject_cast<TVkComboEdit *>(o);
  // A record shown for browsing keeps what it holds.
  if (!e || !e->hasFocus() || e->Cteni() || !e->isEnabled())
    return;
  const QString t = e->text();
  // Trailing zeros are selected so that typing replaces them: in 12000000 the six from position 2,
  // in 12345000 the three from position 5. Other codes keep the selection they had.
  if (e == E_ICP) {
    if (t.size() == 8 && t.endsWith(QStringLiteral("000000")))
      e->setSelection(2, 6);
    else if (t.endsWith(QStringLiteral("000")))
      e->setSelection(t.size() - 3, 3);
    return;
  }
  const TRec_Param_DokPoj &p = HX_F_DM->Rec_Param_DokPoj;
  // The doctor's value is offered when the field is empty, or on every entry when the parameter
  // for that field says so. It is left selected, so typing replaces it at once.
  if ((e == E_Stred && (t.isEmpty() || p.StrediskoLekareNastavovatVzdy)) ||
      (e == E_PSymbol && (t.isEmpty() || p.PSymbolLekareNastavovatVzdy))) {
    DoplnStrediskoPSymbolLekare();
    e->selectAll();
  }
}

// Looks the doctor up by the code and the date now in the form. Each of the two fields is decided
// on its own, so entering one may also fill the other when that is empty. An empty or unknown code
// changes nothing.
void THX_F_DESK15::DoplnStrediskoPSymbolLekare() {
  TRec_CisLek lek;
  lek.kod_icl = E_ICP->text().trimmed();
  lek.datz = E_DatStat->Datum();
  if (lek.kod_icl.isEmpty() || !HX_F_DM || !NactiRec_CisLek(lek))
    return;
  const TRec_Param_DokPoj &p = HX_F_DM->Rec_Param_DokPoj;
  if (E_Stred->text().isEmpty() || p.StrediskoLekareNastavovatVzdy)
    E_Stred->setText(lek.kod_var);
  if (E_PSymbol->text().isEmpty() || p.PSymbolLekareNastavovatVzdy)
    E_PSymbol->setText(lek.psymbol);
}

void THX_F_DESK15::NastaveniPrehledu() {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(G_Statistika, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}

// The inner block destroys the dialog, which stores its window position, before the list is
// reloaded. The reload tries to stay on the current row; if the new filter hides it, the first row
// becomes current.
void THX_F_DESK15::NastaveniVyberu() {
  bool ok = false;
  {
    THX_F_DESK151 dialog(this);
    ok = dialog.FiltrStatistika(HX_F_DESK15_Filtr);
  }
  if (ok)
    ZobrazStatistiku(aktualniRadek());
}

// Level 'a' reads the right to edit, 'n' the right to add, and other letters the right to delete.
// A refusal shows its own message, so callers just return and place this test after the silent
// check of the mode.
bool THX_F_DESK15::maPravo(char uroven, const QString &titulek) const {
  if (!HX_F_DMOPR || !HX_F_DM)
    return false;
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("STATISTIKA"));
  const bool ma = uroven == 'a' ? p.a : uroven == 'n' ? p.n : p.z;
  if (!ma)
    HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
  return ma;
}

// The mode is set before the two state methods, which derive everything from it. A disabled field
// takes no focus, so callers set the focus only after this method.
void THX_F_DESK15::zahajNovy(const TRec_Statistika &rec) {
  NovaStatistika_InProgress = true;
  TypOperace = OperaceNovy;
  AktRezim = RezimUpravaStatistiky;
  NastavStavPoliStatistiky();
  NastavStavAkciStatistiky();
  zobrazDetail(rec);
}

void THX_F_DESK15::NovaStatistika() {
  if (!PacientOtevren() || AktRezim == RezimUpravaStatistiky || !maPravo('n', QStringLiteral("Nový statistický záznam")))
    return;
  Akt_Rec_Statistika = {};
  zahajNovy(hx::desk::VychoziStatistika(Pacient().id));
  E_DatStat->setFocus();
}

// Starts a record from the double-clicked group. When the defaults fill every needed value it is
// saved at once without further questions; otherwise it opens for editing at the first gap.
void THX_F_DESK15::NovaAutStatistika() {
  QTreeWidgetItem *vybrana = LV_StatSkupiny->currentItem();
  if (!vybrana || !PacientOtevren() || AktRezim == RezimUpravaStatistiky ||
      !maPravo('n', QStringLiteral("Nový statistický záznam")))
    return;
  TRec_CisStatSkup skup;
  skup.kod = vybrana->text(0);
  if (skup.kod.isEmpty() || !NactiRec_CisStatSkup(skup))
    return;
  Akt_Rec_Statistika = {};
  TRec_Statistika rec = hx::desk::VychoziStatistika(Pacient().id);
  rec.statSkup = skup.kod;
  rec.popisStatSkup = skup.nazev;
  // Listed in the order of the fields on the form, because the first empty one gets the focus. If
  // the office is filled and the ICP is missing, the cursor goes to E_ICP and nothing is saved.
  const QList<std::pair<QString, QWidget *>> poradi = {{rec.ordinace, E_Ordinace},   {rec.icp, E_ICP},
                                                       {rec.stred, E_Stred},         {rec.psymbol, E_PSymbol},
                                                       {rec.statSkup, E_StatSkup},   {rec.popisStatSkup, E_PopisStatSkup}};
  const bool uplny = !rec.pracoviste.isEmpty() &&
                     std::all_of(poradi.begin(), poradi.end(), [](const auto &p) { return !p.first.isEmpty(); });
  // The test comes before zahajNovy, so a duplicate never enters the editing mode and there is
  // nothing to cancel. Groups that allow repeats on one day skip it. The empty record passed on
  // reloads the list at its last row.
  if (uplny && !skup.moznostDenniDuplicity && hx::desk::JeDuplicitniStatistika(ADO_Spojeni.db(), rec, {})) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Nový statistický záznam"),
                                QStringLiteral("Zvolený statistický záznam nelze zapsat - duplicitní záznam v rámci jednoho dne!")});
    ZobrazStatistiku({});
    return;
  }
  zahajNovy(rec);
  if (uplny) {
    E_DatStat->setFocus();
    // The save goes through the same checks as one started by hand. If it fails, the page is
    // already in the editing mode and the record stays open for correction.
    UlozeniStatistiky();
    return;
  }
  for (const auto &[hodnota, w] : poradi)
    if (hodnota.isEmpty()) {
      w->setFocus();
      return;
    }
  // Reached when the workplace alone is empty. Its field is read-only, so the cursor goes to the
  // date instead.
  E_DatStat->setFocus();
}

void THX_F_DESK15::OpravaStatistiky() {
  if (AktRezim == RezimUpravaStatistiky || !maPravo('a', QStringLiteral("Oprava statistiky")) ||
      Akt_Rec_Statistika.id.isNull() || !HX_F_DM)
    return;
  // Tested before the connection is opened and the row locked, so a record that is too old blocks
  // nobody.
  if (!hx::desk::JeVToleranciVzad(Akt_Rec_Statistika.datStat)) {
    hx::ui::informace(this, QStringLiteral("Oprava statistického záznamu"),
                      QStringLiteral("Statistické záznamy z jiných dnů nelze opravovat!"));
    return;
  }
  HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
  TRec_Statistika zamceny;
  const QUuid id = Akt_Rec_Statistika.id;
  // The row is read again under the lock into zamceny, and the edit starts from that copy rather
  // than from the list, which may be older. When the lock fails, everything opened so far is
  // closed and the list is reloaded to show the current state.
  if (!m_zamek->zamkni([&] { return hx::desk::ZamkniStatistiku(ADO_SpojeniUpdate.db(), id, zamceny); })) {
    m_zamek.reset();
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->ZobrazInfZamceno();
    ZobrazStatistiku(Akt_Rec_Statistika);
    return;
  }
  AktRezim = RezimUpravaStatistiky;
  TypOperace = OperaceOprava;
  NovaStatistika_InProgress = false;
  Akt_Rec_Statistika = zamceny;
  NastavStavPoliStatistiky();
  NastavStavAkciStatistiky();
  zobrazDetail(zamceny);
  E_DatStat->setFocus();
}

// Returns true only when the record was written. On a failed check or a database error the mode is
// left alone, so the form stays open with the typed values.
bool THX_F_DESK15::UlozeniStatistiky() {
  if (AktRezim != RezimUpravaStatistiky || !HX_F_DM)
    return false;
  TRec_Statistika rec = cteniDetailu();
  const bool novy = NovaStatistika_InProgress;
  if (!novy)
    rec.id = Akt_Rec_Statistika.id;
  // The check names the field at fault by its object name; that field gets the focus before the
  // message appears. Nothing has been written at this point.
  const hx::desk::ChybaUdaju chyba = hx::desk::KontrolaStatistiky(ADO_Spojeni.db(), rec, novy ? QUuid() : rec.id);
  if (!chyba.ok()) {
    if (QWidget *w = pole(chyba.pole))
      w->setFocus();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba.text});
    return false;
  }
  try {
    if (novy) {
      // A new record is one statement: it needs no transaction of its own.
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
      hx::desk::ZapisStatistiky(ADO_SpojeniUpdate.db(), rec, true);
    } else {
      // The edited row is written on the connection that has held its lock since OpravaStatistiky.
      // The confirmation comes last, so an exception from the write skips it and goes to the
      // handler below.
      m_zamek->obnov();
      hx::desk::ZapisStatistiky(ADO_SpojeniUpdate.db(), rec, false);
      m_zamek->potvrd();
    }
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení statistického záznamu"),
                                QStringLiteral("Při pokusu o uložení statistického záznamu došlo k chybě!\n") +
                                    QString::fromUtf8(e.what()) + QStringLiteral("\n\nStatistický záznam nebyl uložen!")});
    // The failed statement has spoilt the lock's transaction as well: the row is locked anew in a fresh one.
    if (!novy && m_zamek) {
      const QUuid id = rec.id;
      TRec_Statistika zamceny;
      m_zamek->zamkni([&] { return hx::desk::ZamkniStatistiku(ADO_SpojeniUpdate.db(), id, zamceny); });
    }
    return false;
  }
  Akt_Rec_Statistika = rec;
  ukonciUpravu();
  return true;
}

// The common end of saving and cancelling; the caller first sets Akt_Rec_Statistika to the record
// to stand on. The mode has to be back to browsing before the reload, which enables the grid
// again; only then can the grid take the focus.
void THX_F_DESK15::ukonciUpravu() {
  m_zamek.reset();
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  NovaStatistika_InProgress = false;
  AktRezim = RezimProhlizeniStatistiky;
  ZobrazStatistiku(Akt_Rec_Statistika);
  G_Statistika->setFocus();
}

// Returns true when no edit is open or the user agreed to drop it. No is the default button, so a
// hasty Enter keeps the record.
bool THX_F_DESK15::ZpetStatistika() {
  if (AktRezim != RezimUpravaStatistiky)
    return true;
  if (hx::ui::zobrazZpravu(
          this, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsaného statistického záznamu"),
                 QStringLiteral("Opravdu si přejete uzavřít rozepsaný statistický záznam bez uložení?"),
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  Akt_Rec_Statistika = Pre_Rec_Statistika;
  ukonciUpravu();
  return true;
}

// Deletes a recent record, but only marks an older one as invalid. The list's copy serves for the
// id alone: which way is taken depends on the date read under the lock.
void THX_F_DESK15::ZruseniStatistiky() {
  if (AktRezim == RezimUpravaStatistiky || !maPravo('z', QStringLiteral("Zrušení statistiky")) ||
      Akt_Rec_Statistika.id.isNull() || !HX_F_DM)
    return;
  HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  {
    // The lock lives in its own block so that it is gone before the connection is ended below. It
    // is held while the question is open, so the answer applies to the row as it was read.
    hx::data::ZamekRadku zamek(ADO_SpojeniUpdate.db());
    TRec_Statistika zamceny;
    const QUuid id = Akt_Rec_Statistika.id;
    if (!zamek.zamkni([&] { return hx::desk::ZamkniStatistiku(ADO_SpojeniUpdate.db(), id, zamceny); })) {
      HX_F_DM->ZobrazInfZamceno();
    } else {
      const QString titulek = QStringLiteral("Zrušení statistického záznamu");
      const auto ano = [this, &titulek](const QString &text) {
        return hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                                           QMessageBox::No}) == QMessageBox::Yes;
      };
      if (hx::desk::JeVToleranciVzad(zamceny.datStat)) {
        if (ano(QStringLiteral("Opravdu si přejete zrušit vybraný statistický záznam?"))) {
          hx::data::spust(ADO_SpojeniUpdate.db(), QStringLiteral("delete from Statistika where id = ?"),
                          {id.toString(QUuid::WithoutBraces)});
          Akt_Rec_Statistika = {};
        }
      } else if (ano(QStringLiteral("Statistický záznam z předcházejícího období nelze zrušit!\n\n"
                                    "Přejete si vybraný statistický záznam označit za neplatný?"))) {
        hx::data::spust(ADO_SpojeniUpdate.db(), QStringLiteral("update Statistika set neplatny = 1 where id = ?"),
                        {id.toString(QUuid::WithoutBraces)});
      }
      // Also reached when the user answers No; then no statement has run and there is nothing to
      // change.
      zamek.potvrd();
    }
  }
  HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  // After a deletion the list stands on its first row.
  if (Akt_Rec_Statistika.id.isNull() && !m_radky.isEmpty())
    Akt_Rec_Statistika = m_radky.first();
  ZobrazStatistiku(Akt_Rec_Statistika);
  G_Statistika->setFocus();
}

// --- the filter dialog

THX_F_DESK151::THX_F_DESK151(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK151"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Přehled statistiky - výběr"));
  auto *l = new QVBoxLayout(this);
  auto *stari = new QGroupBox(QStringLiteral("Stáří statistiky"), this);
  auto *g = new QVBoxLayout(stari);
  RB_StariVsechny = new QRadioButton(QStringLiteral("Všechny záznamy statistiky"), stari);
  RB_StariVsechny->setObjectName(QStringLiteral("RB_StariVsechny"));
  RB_StariVybrane = new QRadioButton(QStringLiteral("Ne starší než x dní"), stari);
  RB_StariVybrane->setObjectName(QStringLiteral("RB_StariVybrane"));
  E_StariDni = new QSpinBox(stari);
  E_StariDni->setObjectName(QStringLiteral("E_StariDni"));
  E_StariDni->setRange(0, 99999);
  E_StariDni->setMinimumWidth(80);
  auto *dni = new QHBoxLayout;
  dni->addSpacing(20);
  dni->addWidget(new QLabel(QStringLiteral("Počet dní:"), stari));
  dni->addWidget(E_StariDni);
  dni->addStretch();
  g->addWidget(RB_StariVsechny);
  g->addWidget(RB_StariVybrane);
  g->addLayout(dni);
  l->addWidget(stari);
  RG_Platnost = new hx::ui::RadioGroup(this);
  RG_Platnost->setObjectName(QStringLiteral("RG_Platnost"));
  RG_Platnost->setTitle(QStringLiteral("Platnost statistických záznamů"));
  RG_Platnost->setItems({QStringLiteral("Pouze platné záznamy"), QStringLiteral("Všechny záznamy")});
  l->addWidget(RG_Platnost);
  hx::ui::PridejTlacitkaOkZavrit(this, l);
  // Tied to clicked, which setChecked from code does not emit. FiltrStatistika therefore sets the
  // state of the day count itself when it fills the dialog.
  const auto stav = [this] { E_StariDni->setEnabled(RB_StariVybrane->isChecked()); };
  connect(RB_StariVsechny, &QRadioButton::clicked, this, stav);
  connect(RB_StariVybrane, &QRadioButton::clicked, this, stav);
  NactiPoziciOkna(this, true);
}

THX_F_DESK151::~THX_F_DESK151() { UlozPoziciOkna(this, true); }

// Fills the dialog from the filter, and writes back only after OK, so closing it otherwise leaves
// the filter as it was. Age type 2 means the day limit and 1 means all records.
bool THX_F_DESK151::FiltrStatistika(THX_F_DESK15_Filtr &filtr) {
  (filtr.TypStari == 2 ? RB_StariVybrane : RB_StariVsechny)->setChecked(true);
  E_StariDni->setValue(filtr.StariDni);
  E_StariDni->setEnabled(filtr.TypStari == 2);
  // The order of the buttons is the reverse of the stored values: index 0, valid records only, is
  // stored as 2, and index 1, all records, as 1. The line after OK turns them back the same way.
  RG_Platnost->setItemIndex(filtr.Platnost == 2 ? 0 : 1);
  if (ShowModal() != mrOk)
    return false;
  filtr.TypStari = RB_StariVybrane->isChecked() ? 2 : 1;
  filtr.StariDni = E_StariDni->value();
  filtr.Platnost = RG_Platnost->itemIndex() == 0 ? 2 : 1;
  return true;
}

namespace hx::desk {

// Enters the page in the table of page factories under its class name. The desk can then create it
// by that text; the parent passed in owns the new page.
void RegistrujStranuStatistiky() {
  tovarnyStran().insert(QStringLiteral("THX_F_DESK15"), [](QWidget *p) { return new THX_F_DESK15(p); });
}

} // namespace hx::desk
