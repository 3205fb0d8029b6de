// The desk's prescriptions page.
#include "desk/prescriptions/HX_U_DESK13.h"

#include "desk/prescriptions/HX_U_DESK131.h"
#include "desk/prescriptions/HX_U_DESK132.h"
#include "desk/prescriptions/HX_U_DESK133.h"
#include "desk/prescriptions/HX_U_ERPPAR01.h"
#include "desk/prescriptions/HX_U_LEKZAZ01.h"
#include "desk/prescriptions/HX_U_LOGERP01.h"
#include "desk/prescriptions/model_receptu.h"
#include "desk/prescriptions/pomocnici_receptu.h"
#include "desk/prescriptions/tisk_receptu.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/browse/obrazky.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/parametry_formularu.h"
#include "core/data/records_practice.h"
#include "print/katalog_sablon.h"
#include "desk/HX_U_DESK23.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/zprava.h"

#include <QtCore/QEvent>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace hx::recepty;

namespace {

// The caption doubles as the title of the error boxes raised while the list or a prescription's
// drugs are being loaded; ZobrazRecepty adds " (výběr)" to it on the label while a filter is in
// force.
const QString kTitulekPrehledu = QStringLiteral("Přehled receptů");

} // namespace

THX_F_DESK13::THX_F_DESK13(QWidget *parent) : TStranaDesky(parent) { setObjectName(QStringLiteral("HX_FR_DESK13")); }

THX_F_DESK13::~THX_F_DESK13() = default;

// The signals are connected after postavHlavicku, since the fields they belong to must exist by
// then.
QWidget *THX_F_DESK13::vytvorHlavicku() {
  QWidget *g = postavHlavicku(this);
  connect(E_ICP, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisLek_ComboEdit(E_ICP); });
  connect(E_Stred, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisVar_ComboEdit(E_Stred); });
  connect(E_DatRecept, &QDateEdit::dateChanged, this, [this] {
    // While PlneniPoli is set the date is being filled in by the program, not chosen by the user,
    // so the insurance shown with the record is not looked up again.
    if (!PlneniPoli)
      ZmenaData();
  });
  return g;
}

// Slots are numbered 1 and 2 here and in the calls between methods, while Leky and
// Tab_Rec_ReceptyLeky are indexed from 0, so slot 2 is Leky[1]. The handlers capture the slot
// number and look the controls up when they run.
QWidget *THX_F_DESK13::vytvorLek(int slot) {
  QWidget *g = postavLek(slot, this, CisTypKod);
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  connect(c.SB_Kod, &QToolButton::clicked, this, [this, slot] {
    // The default codebook is read at the click, not when the button is wired, so a later change
    // of the default needs no new connection. Going through the action also makes the button do
    // nothing while that action is disabled, that is, outside editing.
    const bool sukl = Vychozi_TypCisLec == QLatin1String("SUKL");
    (slot == 1 ? (sukl ? Act_Recepty_VyberKod1SUKL : Act_Recepty_VyberKod1VZP) : (sukl ? Act_Recepty_VyberKod2SUKL : Act_Recepty_VyberKod2VZP))
        ->trigger();
  });
  // textChanged, unlike textEdited, also fires when the program sets the text. A code put in by
  // KontrolaPozitivnihoListuLeku therefore takes the same path through ZmenaKodu as one typed by
  // hand.
  connect(c.E_Kod, &QLineEdit::textChanged, this, [this, slot] { ZmenaKodu(slot); });
  connect(c.E_Kod, &TVkComboEdit::ButtonClick, this, [this, slot] { VyberKodLeku(slot, Vychozi_TypCisLec); });
  connect(c.CB_TypKod, &QComboBox::currentIndexChanged, this, [this, slot] {
    if (PlneniPoli_Lek)
      return;
    // The type decides which fields of the drug are visible and enabled, so these are switched
    // before the line is recalculated and shown again.
    NastavTypLeku(slot);
    PrepocitejLek(slot);
  });
  connect(c.E_Poc, &QSpinBox::valueChanged, this, [this, slot] {
    if (!PlneniPoli_Lek)
      PrepocitejLek(slot);
  });
  // The signal activated comes from the user's choice alone, not from setting the box in code.
  // That is what allows the flag to mean "the user picked this reimbursement" when PrepocitejLek
  // passes it on; ZmenaKodu and ZacniEditaci clear it.
  connect(c.CB_Uhrada, &QComboBox::activated, this, [this, slot] {
    if (PlneniPoli_Lek)
      return;
    (slot == 1 ? ZmenaUhrada1 : ZmenaUhrada2) = true;
    PrepocitejLek(slot);
  });
  connect(c.CB_ZvysenaUhrada, &QCheckBox::toggled, this, [this, slot] {
    if (!PlneniPoli_Lek)
      PrepocitejLek(slot);
  });
  connect(c.E_Dia, &TVkComboEdit::ButtonClick, this, [e = c.E_Dia] { hx::ciselniky::VyberKodCisMKN_ComboEdit(e); });
  // Calling setText does not emit textEdited, so the handler does not call itself. setText also
  // moves the cursor to the end, hence the saved position: typing "e" before "11" leaves "E11"
  // with the cursor still at 1, not at 3.
  connect(c.E_Dia, &QLineEdit::textEdited, this, [e = c.E_Dia](const QString &t) {
    if (t != t.toUpper()) {
      const int p = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(p);
    }
  });
  return g;
}

QWidget *THX_F_DESK13::vytvorDolniPas() {
  QWidget *g = postavDolniPas(this);
  connect(E_PocetVydani, &QSpinBox::valueChanged, this, [this](int n) {
    // The number of dispensings proposes the validity in days: 1 gives 14, 2 gives 182, 3 or more
    // gives 365, and 0 falls back to 14. The guard keeps a stored validity from being replaced by
    // the proposal while a record is being shown.
    if (!PlneniPoli)
      E_PlatiDnu->setValue(n == 1 ? 14 : n == 2 ? 182 : n >= 3 ? 365 : 14);
  });
  connect(CB_ErpPruvodka, &QComboBox::currentIndexChanged, this, [this] { NastavPruvodku(); });
  return g;
}

// The order matters: the type list and the connections come first, then the widgets, then the
// actions, then the signals that join the two, and last the stored settings, which need both
// widgets and actions.
void THX_F_DESK13::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  // Two connections are kept apart: ADO_Spojeni serves the list and the display, ADO_SpojeniUpdate
  // carries the transactions with the row locks and the writes.
  if (HX_F_DM) {
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate, true);
  }
  eRecept.Otevri();
  // The list has to be filled before vytvorRozlozeni, which passes it to postavLek through
  // vytvorLek. The codes "0", "1" and "2" are compared as text elsewhere on the page, so changing
  // one here means changing those comparisons too.
  CisTypKod.Clear();
  CisTypKod.Add(QStringLiteral("0"), QStringLiteral("magistraliter"));
  CisTypKod.Add(QStringLiteral("1"), QStringLiteral("HVLP"), true);
  CisTypKod.Add(QStringLiteral("2"), QStringLiteral("IVLP"));

  const auto [horni, dolni] = vytvorRozlozeni();
  postavAkce(this);
  propojAkce();
  postavLisy(this, horni, dolni);
  // This comes last because it uses both the widgets and the finished actions: it puts the actions
  // into the code fields' menus and connects the buttons to them.
  propojPole();

  // A false result means no stored column layout; ZobrazRecepty then sizes the columns once, from
  // the first list that has rows.
  m_rozlozeniGridu = NactiNastaveniGridu(this, G_Recepty);
  // A missing width reads as 100; a stored zero or negative width would hide the list, so 300 is
  // used instead.
  const int sirka = hx::desk::NactiVelikostPanelu(objectName(), QStringLiteral("Prehled_Width"), 100);
  hx::desk::RozdelSirku(Splitter_Recepty, sirka > 0 ? sirka : 300);
  TRec_Params vychozi{objectName(), QStringLiteral("Vychozi_TypCisLec"), {}};
  const QString typ = NactiParametr(vychozi) ? vychozi.paramValue.trimmed() : QString();
  // Only the exact value "VZP" is kept; a missing, blank or unknown parameter becomes "SUKL".
  Vychozi_TypCisLec = typ == QLatin1String("VZP") ? typ : QStringLiteral("SUKL");
  NastavVychoziTypCisLec(Vychozi_TypCisLec);
  HX_F_DESK13_Filtr.NactiParametry(objectName());
  // The actions stay disabled until AktivaceRecepty, because NastavAkce does nothing before the
  // page is active.
  for (QAction *a : std::as_const(ACL_Recepty))
    a->setEnabled(false);
  VycistiRecept();
  NastavPrvky();
}

// The list on the left, the prescription's form in its scroll area on the right, and the two toolbars,
// which the actions fill once they are built.
std::pair<QToolBar *, QToolBar *> THX_F_DESK13::vytvorRozlozeni() {
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *horni = new QToolBar(this);
  horni->setObjectName(QStringLiteral("TB_Recepty"));
  hlavni->addWidget(horni);
  Splitter_Recepty = new QSplitter(this);
  Splitter_Recepty->setObjectName(QStringLiteral("Splitter_Recepty"));
  // Neither pane can be dragged down to nothing; the list also keeps its minimum width of 100
  // pixels.
  Splitter_Recepty->setChildrenCollapsible(false);
  P_Prehled = new QWidget(Splitter_Recepty);
  P_Prehled->setObjectName(QStringLiteral("P_Prehled"));
  P_Prehled->setMinimumWidth(100);
  auto *lp = new QVBoxLayout(P_Prehled);
  lp->setContentsMargins(0, 0, 0, 0);
  L_PrehledReceptu = new QLabel(kTitulekPrehledu, P_Prehled);
  L_PrehledReceptu->setObjectName(QStringLiteral("L_PrehledReceptu"));
  G_Recepty = new TVkDBGrid(P_Prehled);
  G_Recepty->setObjectName(QStringLiteral("G_Recepty"));
  G_Recepty->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Recepty->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Recepty->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_model = new TModelReceptu(this);
  // setModel gives the grid a new selection model, so the connection to currentRowChanged in
  // propojPole has to be made after this; replacing the model later would silently cut that
  // connection.
  G_Recepty->setModel(m_model);
  G_Recepty->setItemDelegateForColumn(TModelReceptu::SloupecNeplatny, new hx::prohlizece::TKresbaZaskrtnuti(1, G_Recepty));
  G_Recepty->setItemDelegateForColumn(TModelReceptu::SloupecERp, new hx::prohlizece::TKresbaZaskrtnuti(1, G_Recepty));
  lp->addWidget(L_PrehledReceptu);
  lp->addWidget(G_Recepty, 1);

  auto *pravy = new QWidget(Splitter_Recepty);
  pravy->setObjectName(QStringLiteral("P_Recept"));
  auto *lr = new QVBoxLayout(pravy);
  lr->setContentsMargins(0, 0, 0, 0);
  SB_Recept = new QScrollArea(pravy);
  SB_Recept->setObjectName(QStringLiteral("SB_Recept"));
  SB_Recept->setWidgetResizable(true);
  auto *formular = new QWidget(SB_Recept);
  auto *lf = new QVBoxLayout(formular);
  lf->addWidget(vytvorHlavicku());
  lf->addWidget(vytvorLek(1));
  lf->addWidget(vytvorLek(2));
  lf->addWidget(vytvorDolniPas());
  lf->addStretch();
  SB_Recept->setWidget(formular);
  lr->addWidget(SB_Recept, 1);
  auto *dolni = new QToolBar(pravy);
  dolni->setObjectName(QStringLiteral("TB_Recept"));
  lr->addWidget(dolni);
  Splitter_Recepty->addWidget(P_Prehled);
  Splitter_Recepty->addWidget(pravy);
  // When the page grows, the extra width goes to the prescription and the list keeps its own.
  Splitter_Recepty->setStretchFactor(1, 1);
  hlavni->addWidget(Splitter_Recepty, 1);
  return {horni, dolni};
}

// One table pairs the actions with their work. The lambdas capture the page, not the record, so
// Akt_Rec_Recepty and the patient are read when the action is triggered, not as they were when the
// page was built.
void THX_F_DESK13::propojAkce() {
  const std::pair<QAction *, std::function<void()>> prace[] = {
      {Act_Recepty_Oprava, [this] { OpravaReceptu(); }},
      {Act_Recepty_Novy, [this] { NovyRecept(); }},
      {Act_Recepty_NovyKopie, [this] { NovyReceptKopie(); }},
      {Act_Recepty_Zrus, [this] { ZruseniReceptu(); }},
      {Act_Recepty_Ulozeni, [this] { UlozeniReceptu(); }},
      {Act_Recepty_Zpet, [this] { ZpetRecept(); }},
      {Act_Recepty_Tisk, [this] { TiskReceptu(); }},
      {Act_Recepty_TiskHlavicky, [this] { TiskHlavickyReceptu(); }},
      {Act_Recepty_NastaveniTiskuReceptu, [this] { NastaveniTiskuReceptu(); }},
      {Act_Recepty_eRecept_ZalozPredpis, [this] { OdeslaniEReceptu(); }},
      {Act_Recepty_eRecept_StavPredpisu, [this] { eRecept.StavEReceptu(Akt_Rec_Recepty); }},
      {Act_Recepty_eRecept_AppPing, [this] { eRecept.TestSpojeniCUER(false); }},
      {Act_Recepty_eRecept_AppPingZEP, [this] { eRecept.TestSpojeniCUER(true); }},
      // The repository's windows: each created for the one call and released after it.
      {Act_Recepty_eRecept_Parametry,
       [] {
         naJedenKrok(Vytvor_HX_F_ERPPAR01, HX_F_ERPPAR01, Uvolni_HX_F_ERPPAR01, [](auto &o) { o.ZmenaParametruCUER(); });
       }},
      {Act_Recepty_LogErp,
       [this] {
         naJedenKrok(Vytvor_HX_F_LOGERP01, HX_F_LOGERP01, Uvolni_HX_F_LOGERP01,
                     [this](auto &o) { o.ZobrazLogErp(Akt_Rec_Recepty); });
       }},
      {Act_Recepty_LekovyZaznam,
       [this] {
         naJedenKrok(Vytvor_HX_F_LEKZAZ01, HX_F_LEKZAZ01, Uvolni_HX_F_LEKZAZ01,
                     [this](auto &o) { o.ZobrazLekovyZaznam(Pacient()); });
       }},
      {Act_Recepty_MinLeky1, [this] { MinLeky(1); }},
      {Act_Recepty_MinLeky2, [this] { MinLeky(2); }},
      {Act_Recepty_Mag1, [this] { Magistraliter(1); }},
      {Act_Recepty_Mag2, [this] { Magistraliter(2); }},
      {Act_Recepty_VyberKod1SUKL, [this] { VyberKodLeku(1, QStringLiteral("SUKL")); }},
      {Act_Recepty_VyberKod2SUKL, [this] { VyberKodLeku(2, QStringLiteral("SUKL")); }},
      {Act_Recepty_VyberKod1VZP, [this] { VyberKodLeku(1, QStringLiteral("VZP")); }},
      {Act_Recepty_VyberKod2VZP, [this] { VyberKodLeku(2, QStringLiteral("VZP")); }},
      {Act_Recepty_VychoziVyberSUKL, [this] { NastavVychoziTypCisLec(QStringLiteral("SUKL")); }},
      {Act_Recepty_VychoziVyberVZP, [this] { NastavVychoziTypCisLec(QStringLiteral("VZP")); }},
      {Act_Recepty_Nastaveni, [this] { NastaveniPrehledu(); }},
      {Act_Recepty_Filtr, [this] { NastaveniVyberu(); }},
      {Act_Recepty_PresunRec_Pac, [] {}},
      {Act_Recepty_PresunRec_Prac, [] {}},
  };
  // The table is local to this method; each connection holds its own copy of the function and so
  // outlives it.
  for (const auto &[a, f] : prace)
    connect(a, &QAction::triggered, this, [f] { f(); });
}

// The context menus of the list and of the two code fields, the buttons beside each drug, the fields that act
// on entering or on a key, the splitter's bound, and the list's current row.
void THX_F_DESK13::propojPole() {
  G_Recepty->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scrolling view this signal gives the position in viewport coordinates, hence the mapping
  // through viewport(); the code field below is a plain widget and maps the point itself.
  connect(G_Recepty, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_Recepty->popup(G_Recepty->viewport()->mapToGlobal(p)); });
  for (int slot = 1; slot <= 2; ++slot) {
    TOvladaniLeku &c = Leky[size_t(slot - 1)];
    c.PM_Kod = new QMenu(c.E_Kod);
    c.PM_Kod->addAction(slot == 1 ? Act_Recepty_VyberKod1SUKL : Act_Recepty_VyberKod2SUKL);
    c.PM_Kod->addAction(slot == 1 ? Act_Recepty_VyberKod1VZP : Act_Recepty_VyberKod2VZP);
    QMenu *vychozi = c.PM_Kod->addMenu(QStringLiteral("Nastavení výchozího výběru"));
    vychozi->addAction(Act_Recepty_VychoziVyberSUKL);
    vychozi->addAction(Act_Recepty_VychoziVyberVZP);
    c.E_Kod->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c.E_Kod, &QWidget::customContextMenuRequested, this,
            [m = c.PM_Kod, e = c.E_Kod](const QPoint &p) { m->popup(e->mapToGlobal(p)); });
    // The button triggers the action instead of calling the method, so whatever disables the
    // action also stops the button.
    connect(c.B_Mag, &QPushButton::clicked, slot == 1 ? Act_Recepty_Mag1 : Act_Recepty_Mag2, &QAction::trigger);
    connect(c.BitBtn, &QPushButton::clicked, slot == 1 ? Act_Recepty_MinLeky1 : Act_Recepty_MinLeky2, &QAction::trigger);
  }

  // Entering the doctor and cost-centre fields, the Delete key of the channel box.
  auto *udalosti = new TUdalostiPoli(this, [this](QObject *o, QEvent *e) {
    // The filter sees FocusIn before the field has handled it. The queued calls run once the focus
    // change is finished, so the selectAll at the end of NastavStrediskoLekare is not undone by
    // the field's own focus handling. Outside editing, entering the fields changes nothing.
    if (e->type() == QEvent::FocusIn && AktRezim == RezimUpravaReceptu) {
      if (o == E_ICP)
        QMetaObject::invokeMethod(this, [this] { VstupDoICP(); }, Qt::QueuedConnection);
      else if (o == E_Stred)
        QMetaObject::invokeMethod(this, [this] { NastavStrediskoLekare(false); }, Qt::QueuedConnection);
    }
    if (o == CB_ErpPruvodka && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete &&
        CB_ErpPruvodka->isEnabled()) {
      // Index -1 means no channel chosen. The change of index runs NastavPruvodku, just as a
      // choice from the list does.
      CB_ErpPruvodka->setCurrentIndex(-1);
      return true;
    }
    return false;
  });
  for (QObject *o : {static_cast<QObject *>(E_ICP), static_cast<QObject *>(E_Stred), static_cast<QObject *>(CB_ErpPruvodka)})
    o->installEventFilter(udalosti);
  // The list never takes the whole page: the prescription keeps at least 20 pixels of it.
  Splitter_Recepty->installEventFilter(new TUdalostiPoli(this, [this](QObject *, QEvent *e) {
    // At a width of 500 the list may take up to 480 pixels. At 110 the difference would be 90,
    // below the list's minimum of 100, so the minimum wins and the two bounds cannot cross.
    if (e->type() == QEvent::Resize)
      P_Prehled->setMaximumWidth(std::max(P_Prehled->minimumWidth(), Splitter_Recepty->width() - 20));
    return false;
  }));

  connect(G_Recepty->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    // During a reload the current row changes while the model is being replaced; ZobrazRecepty
    // shows the final row itself, so reacting here would read the drugs for nothing. During
    // editing, showing a row would overwrite what the user has typed.
    if (!datoveZmeny && PacientOtevren() && AktRezim == RezimProhlizeniReceptu)
      ZobrazAktRadek();
  });
}

void THX_F_DESK13::FrameDestroy() {
  // The settings are stored only if the grid was built; without it there is nothing to read them
  // from.
  if (G_Recepty) {
    UlozNastaveniGridu(this, G_Recepty);
    HX_F_DESK13_Filtr.UlozParametry(objectName());
    // The width is stored only for a page that was really shown, as a panel that was never laid
    // out has no width chosen by the user.
    if (BylaZobrazena())
      UlozParametr({objectName(), QStringLiteral("Prehled_Width"), QString::number(P_Prehled->width())});
  }
  // An edit still open is given up here, its lock going before the base class closes the page.
  m_zamek.reset();
  eRecept.Zavri();
  TStranaDesky::FrameDestroy();
}

// Brings the stored parameter, the tooltips and the check marks into line with one value, and
// reduces anything but "VZP" to "SUKL". It touches the drug controls and the actions, so it may be
// called only after both are built.
void THX_F_DESK13::NastavVychoziTypCisLec(const QString &typCisLec) {
  Vychozi_TypCisLec = typCisLec == QLatin1String("VZP") ? typCisLec : QStringLiteral("SUKL");
  const bool sukl = Vychozi_TypCisLec == QLatin1String("SUKL");
  UlozParametr({objectName(), QStringLiteral("Vychozi_TypCisLec"), Vychozi_TypCisLec});
  // The speed button beside a code field picks from the default codebook, as the field's own button does.
  Leky[0].SB_Kod->setToolTip((sukl ? Act_Recepty_VyberKod1SUKL : Act_Recepty_VyberKod1VZP)->text());
  Leky[1].SB_Kod->setToolTip((sukl ? Act_Recepty_VyberKod2SUKL : Act_Recepty_VyberKod2VZP)->text());
  Act_Recepty_VychoziVyberSUKL->setChecked(sukl);
  Act_Recepty_VychoziVyberVZP->setChecked(!sukl);
}

// ---- list ----------------------------------------------------------------------------------------------------------

TRadekReceptu THX_F_DESK13::aktualniRadek() const {
  // Without a current row the result is an empty record, so callers test rec.id.isNull() instead
  // of checking the index themselves. The row is returned by value and stays valid when the model
  // is reloaded.
  const int i = G_Recepty->currentIndex().row();
  return i >= 0 && i < m_model->radky().size() ? m_model->radky().at(i) : TRadekReceptu{};
}

// Reloads the list and settles which row is current. With five rows, a record with a null id
// selects the last one (index 4), an id found at index 2 selects that row, and an id no longer in
// the list, for example hidden by the filter, falls back to index 0.
void THX_F_DESK13::ZobrazRecepty(const TRec_Recepty &rec) {
  // Set until the current row is settled, so that currentRowChanged does not show the rows passed
  // through on the way; the row is then shown once below.
  datoveZmeny = true;
  QList<TRadekReceptu> radky;
  const QString filtr = HX_F_DESK13_Filtr.SestavFiltrSQL();
  const bool otevren = PacientOtevren();
  if (otevren) {
    try {
      radky = NactiRecepty(ADO_Spojeni.db(), Pacient().id, HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(), filtr);
    } catch (const EHX_Databaze &e) {
      // After a failed read the list stays empty and the rest of the method still runs, so the
      // page shows a cleared form instead of the rows of the previous patient.
      ZobrazChybu(kTitulekPrehledu, e.zprava());
    }
  }
  m_model->nastav(radky);
  // Without a stored layout the columns take the width of what they show, once: the first list with rows sets them,
  // and later lists keep them (the user may widen a column).
  if (!m_rozlozeniGridu && !radky.isEmpty()) {
    G_Recepty->resizeColumnsToContents();
    m_rozlozeniGridu = true;
  }
  int radek = radky.isEmpty() ? -1 : 0;
  if (rec.id.isNull())
    radek = int(radky.size()) - 1;
  else
    for (int i = 0; i < radky.size(); ++i)
      if (radky.at(i).rec.id == rec.id)
        radek = i;
  if (radek >= 0)
    G_Recepty->setCurrentIndex(m_model->index(radek, 2));
  L_PrehledReceptu->setText(otevren && !filtr.isEmpty() ? kTitulekPrehledu + QStringLiteral(" (výběr)") : kTitulekPrehledu);
  datoveZmeny = false;
  if (radek >= 0)
    ZobrazAktRadek();
  else
    VycistiRecept();
  // The focus is taken only by a visible page; a reload in the background must not pull it from
  // where the user is working.
  if (otevren && isVisible())
    G_Recepty->setFocus();
  NastavAkce();
  NastavPrvky();
}

// Makes the current row the page's working record: the header and numbers come from the list, the
// drugs are read from the database. Printing, sending and the log then work with Akt_Rec_Recepty.
void THX_F_DESK13::ZobrazAktRadek() {
  const TRadekReceptu r = aktualniRadek();
  Akt_Rec_Recepty = r.rec;
  Akt_Rec_ReceptyCisla = r.cislo;
  // Emptied before the read, so a failed read shows blank drugs and not those of the previously
  // shown prescription.
  Tab_Rec_ReceptyLeky = {};
  try {
    if (!r.rec.id.isNull())
      Tab_Rec_ReceptyLeky = NactiLekyReceptu(ADO_Spojeni.db(), r.rec.id);
  } catch (const EHX_Databaze &e) {
    ZobrazChybu(kTitulekPrehledu, e.zprava());
  }
  SB_Recept->verticalScrollBar()->setValue(0);
  ZobrazUdajeReceptu(Akt_Rec_Recepty, Akt_Rec_ReceptyCisla, Tab_Rec_ReceptyLeky);
  for (int slot = 1; slot <= 2; ++slot) {
    NastavTypLeku(slot);
    const TRec_ReceptyLeky &l = Tab_Rec_ReceptyLeky[size_t(slot - 1)];
    // The positive list is checked only for type "1" and only where the check is switched on,
    // against the date of the prescription and not today's. Otherwise -1 gives the neutral colour.
    NastavBarvuLeku(slot, l.typKod == QLatin1String("1") && KontrolaPozitivnihoListu(ADO_Spojeni.db())
                              ? ZjistiPozitivniList(l, Akt_Rec_Recepty.datRecept)
                              : -1);
  }
}

// ---- enabling --------------------------------------------------------------------------------------------------------

void THX_F_DESK13::NastavAkce() {
  // Without this test a reload of an inactive page would enable actions again after
  // DeaktivaceRecepty has disabled them.
  if (!m_aktivni)
    return;
  const bool pacient = PacientOtevren();
  const bool edit = AktRezim == RezimUpravaReceptu;
  const bool radek = G_Recepty->currentIndex().isValid() && !aktualniRadek().rec.id.isNull();
  PovolAkce(pacient, edit, radek);
}

void THX_F_DESK13::NastavPrvky() {
  const bool pacient = PacientOtevren();
  const bool edit = pacient && AktRezim == RezimUpravaReceptu;
  // The list is locked during editing, so the current row cannot move away from the prescription
  // being worked on.
  G_Recepty->setEnabled(pacient && !edit);
  PovolPole(pacient, edit);
  for (QAction *a : {Act_Recepty_VyberKod1SUKL, Act_Recepty_VyberKod2SUKL, Act_Recepty_VyberKod1VZP, Act_Recepty_VyberKod2VZP})
    a->setEnabled(edit);
  // Runs after PovolPole so that the rules of the drug's type have the last word on the code,
  // count and name fields.
  if (pacient)
    for (int slot = 1; slot <= 2; ++slot)
      NastavTypLeku(slot);
}

void THX_F_DESK13::NastavTypLeku(int slot) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  const bool edit = PacientOtevren() && AktRezim == RezimUpravaReceptu;
  // Type "0" has no code: the code and count are hidden, the name becomes free text and the B_Mag
  // button appears. For the other types the name is read-only, as it belongs to the code.
  const bool magistr = kodKomba(c.CB_TypKod) == QLatin1String("0");
  for (QWidget *w : {static_cast<QWidget *>(c.L_Kod), static_cast<QWidget *>(c.E_Kod), static_cast<QWidget *>(c.SB_Kod),
                     static_cast<QWidget *>(c.L_Poc), static_cast<QWidget *>(c.E_Poc)})
    w->setVisible(!magistr);
  c.E_Kod->setEnabled(!magistr && edit);
  c.SB_Kod->setEnabled(!magistr && edit);
  c.E_Poc->setEnabled(!magistr && PacientOtevren());
  c.E_Naz->setReadOnly(!(magistr && edit));
  c.B_Mag->setVisible(magistr);
  c.B_Mag->setEnabled(magistr && edit);
  (slot == 1 ? Act_Recepty_Mag1 : Act_Recepty_Mag2)->setEnabled(magistr && edit);
}

// ---- the page on the desk ------------------------------------------------------------------------------------------

void THX_F_DESK13::AktivaceRecepty() {
  // Must be set before NastavAkce below, which does nothing on an inactive page.
  m_aktivni = true;
  hx::desk::PujcTlacitka(ParentForm, {Act_Recepty_Oprava, Act_Recepty_Novy, Act_Recepty_Zrus, Act_Recepty_Nastaveni, Act_Recepty_Filtr});
  // An edit left open when the user went to another page goes on where it was. Reloading the list
  // here would show a stored row over the unsaved fields, so only the controls are refreshed.
  if (AktRezim == RezimUpravaReceptu) {
    NastavPrvky();
  } else {
    AktRezim = RezimProhlizeniReceptu;
    NastavPrvky();
    ZobrazRecepty(Akt_Rec_Recepty);
  }
  ObnovAktivniPrvek();
  NastavAkce();
}

bool THX_F_DESK13::DeaktivaceRecepty() {
  ZapamatujAktivniPrvek();
  // The same five actions that AktivaceRecepty borrowed the buttons for; the two lists have to be
  // changed together.
  hx::desk::VratTlacitka(ParentForm, {Act_Recepty_Oprava, Act_Recepty_Novy, Act_Recepty_Zrus, Act_Recepty_Nastaveni, Act_Recepty_Filtr});
  m_aktivni = false;
  for (QAction *a : std::as_const(ACL_Recepty))
    a->setEnabled(false);
  // Leaving the page is not refused, even during editing: the mode and the lock stay as they are
  // until the user returns or the patient is closed.
  return true;
}

// Returning false keeps the patient open. That happens only when a prescription is being edited
// and the user declines, in ZpetRecept, to drop it.
bool THX_F_DESK13::UzavreniPacienta() {
  if (AktRezim != RezimUpravaReceptu) {
    Akt_Rec_Recepty = {};
    return true;
  }
  PrenesDopredu();
  if (!ZpetRecept())
    return false;
  VycistiRecept();
  NastavPrvky();
  // Cleared after ZpetRecept, whose reload of the list has just made a row of the closing patient
  // current again.
  Akt_Rec_Recepty = {};
  return true;
}

void THX_F_DESK13::AktualizaceKarty() {
  NastavPrvky();
  if (!PacientOtevren())
    Akt_Rec_Recepty = {};
  ZobrazRecepty(Akt_Rec_Recepty);
}

// ---- showing and reading the form ----------------------------------------------------------------------------------

void THX_F_DESK13::VycistiRecept() {
  // Shows a blank prescription dated today. Through ZobrazLek this also empties
  // Tab_Rec_ReceptyLeky, so NactiLek does not start from the drugs shown before.
  TRec_Recepty r{};
  r.datRecept = TDateTime::today();
  TLekyReceptu leky{};
  ZobrazUdajeReceptu(r, {}, leky);
  for (int slot = 1; slot <= 2; ++slot)
    NastavBarvuLeku(slot, -1);
}

void THX_F_DESK13::ZobrazUdajeReceptu(const TRec_Recepty &rec, const TRec_ReceptyCisla &cislo, const TLekyReceptu &leky) {
  ZobrazPoleReceptu(rec, cislo);
  for (int slot = 1; slot <= 2; ++slot)
    ZobrazLek(leky[size_t(slot - 1)], slot);
}

// The record is kept beside the fields because NactiLek passes it to NactiPoleLeku together with
// what the user typed; showing a drug without storing it here would pair the fields with another
// drug's record.
void THX_F_DESK13::ZobrazLek(const TRec_ReceptyLeky &lek, int slot) {
  Tab_Rec_ReceptyLeky[size_t(slot - 1)] = lek;
  ZobrazPoleLeku(lek, slot);
}

TRec_ReceptyLeky THX_F_DESK13::NactiLek(int slot) const { return NactiPoleLeku(slot, Tab_Rec_ReceptyLeky[size_t(slot - 1)]); }

void THX_F_DESK13::NactiRecept(TRec_Recepty &rec, TLekyReceptu &leky) {
  NactiPoleReceptu(rec);
  // The name and address come from the patient's refreshed record, not from the form, so a
  // corrected prescription also takes over the patient's present details.
  const TRec_Kartoteka p = ObnovenyPacient();
  rec.prijmeni = p.prijmeni;
  rec.jmeno = p.jmeno;
  rec.titul = p.titul;
  rec.ulice = p.tUlice;
  rec.obec = p.tObec;
  rec.psc = p.tPSC;
  leky = {NactiLek(1), NactiLek(2)};
}

// ---- lines ---------------------------------------------------------------------------------------------------------

void THX_F_DESK13::PrepocitejLek(int slot) {
  // Showing the result sets the very fields whose signals lead here; the flag stops those changes
  // from starting another recalculation.
  if (PlneniPoli_Lek)
    return;
  TRec_ReceptyLeky l = NactiLek(slot);
  if (l.typKod.isEmpty())
    return;
  // The line makes a round trip: it is read from the fields, recalculated for the date of the
  // prescription and shown again. The last argument says whether the user chose the reimbursement.
  hx::recepty::PrepocitejLek(l, E_DatRecept->Datum(), slot == 1 ? ZmenaUhrada1 : ZmenaUhrada2);
  ZobrazLek(l, slot);
}

void THX_F_DESK13::ZmenaKodu(int slot) {
  if (PlneniPoli_Lek)
    return;
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  try {
    const TDateTime datum = E_DatRecept->Datum();
    // This runs on every keystroke, so a partly typed code is the usual case: it just sets the
    // neutral colour and looks nothing up.
    if (datum.isNull() || !JeUplnyKodLeku(c.E_Kod->text().trimmed(), datum)) {
      NastavBarvuLeku(slot, -1);
      return;
    }
    c.E_TypCis->setText(Vychozi_TypCisLec);
    (slot == 1 ? ZmenaUhrada1 : ZmenaUhrada2) = false;
    // By now the codebook is set and the flag of a chosen reimbursement is cleared, since that
    // choice belonged to the previous drug. The line has to be recalculated before the positive
    // list check, which reads it back from the fields.
    PrepocitejLek(slot);
    if (KontrolaPozitivnihoListu(ADO_Spojeni.db())) {
      NastavBarvuLeku(slot, ZjistiPozitivniList(NactiLek(slot), datum));
      KontrolaPozitivnihoListuLeku(slot);
    }
  } catch (...) {
    // A code being typed never stops the prescriber.
  }
}

void THX_F_DESK13::NastavBarvuLeku(int slot, qint32 stav) {
  QWidget *p = Leky[size_t(slot - 1)].P_Lek;
  QPalette pal = p->palette();
  // The light green and light red of the positive list; everything else the button face.
  const QColor barva = stav == 0 ? QColor(0xC0, 0xDC, 0xC0) : stav == 1 ? QColor(0xDC, 0xC0, 0xC0) : palette().color(QPalette::Button);
  pal.setColor(QPalette::Window, barva);
  p->setPalette(pal);
  // The state is kept as a property too, so it can be read from the panel without comparing
  // colours: 0 is green, 1 is red, and any other value, such as -1, is neutral.
  p->setProperty("stavPozitivnihoListu", stav);
}

// Asks about a drug that is not on the positive list (state 1). The loop has two ways out: the
// user confirms the drug, or picks a replacement. Closing the picker without a choice brings the
// question back.
void THX_F_DESK13::KontrolaPozitivnihoListuLeku(int slot) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  QString atc;
  const TRec_ReceptyLeky l = NactiLek(slot);
  // Besides the state, the call fills atc, which the picker below uses to offer drugs from the
  // positive list.
  if (ZjistiPozitivniList(l, E_DatRecept->Datum(), &atc) != 1)
    return;
  const QString titulek = QStringLiteral("Kontrola pozitivního listu");
  const QString nazev = NactiCiselnikLeku(l.typCisLec, l.typKod, l.kod, E_DatRecept->Datum()).naz;
  for (;;) {
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                    l.kod + QStringLiteral(" - ") + nazev +
                                        QStringLiteral("\n\nPožadovaný přípravek se nenalézá na pozitivním listu!\n\nOpravdu si "
                                                       "přejete použít tento přípravek?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                  QStringLiteral("Byl vybrán přípravek, který není umístěn na pozitivním listu!")});
      return;
    }
    TRec_PozitivniListy vybrany{};
    if (hx::ciselniky::VyberPozitivniList(Vychozi_TypCisLec, atc, vybrany)) {
      // Setting the text runs ZmenaKodu, which recalculates the slot and checks the replacement in
      // its own nested call, so this one has nothing left to do.
      c.E_Kod->setText(vybrany.kod);
      return;
    }
  }
}

// A copy fills both slots at once, so the drugs outside the positive list are gathered into one
// message instead of a question for each. It only informs; the drugs stay in the form.
void THX_F_DESK13::KontrolaPozitivnihoListuKopie() {
  if (!KontrolaPozitivnihoListu(ADO_Spojeni.db()))
    return;
  QList<TRec_ReceptyLeky> mimo;
  for (int slot = 1; slot <= 2; ++slot) {
    TRec_ReceptyLeky l = NactiLek(slot);
    const qint32 stav = ZjistiPozitivniList(l, E_DatRecept->Datum());
    NastavBarvuLeku(slot, stav);
    if (stav == 1) {
      l.naz = NactiCiselnikLeku(l.typCisLec, l.typKod, l.kod, E_DatRecept->Datum()).naz;
      mimo << l;
    }
  }
  const QString text = TextKontrolyPozitivnihoListuKopie(mimo);
  if (!text.isEmpty())
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Kontrola pozitivního listu"), text});
}

bool THX_F_DESK13::VyberKodLeku(int slot, const QString &typCisLec) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  const QString druh = kodKomba(c.CB_TypKod);
  const bool sukl = typCisLec == QLatin1String("SUKL");
  bool vybrano = false;
  if (druh == QLatin1String("1"))
    vybrano = sukl ? hx::ciselniky::VyberKodCisSLP_ComboEdit(c.E_Kod) : hx::ciselniky::VyberKodCisHVL_ComboEdit(c.E_Kod);
  else if (druh == QLatin1String("2"))
    vybrano = sukl ? hx::ciselniky::VyberKodCisSIPLP_ComboEdit(c.E_Kod) : hx::ciselniky::VyberKodCisIVL_ComboEdit(c.E_Kod);
  // The codebook is recorded only after a real pick, so a cancelled window leaves the field alone.
  // Type "0" has no codebook, so nothing opens and the result is false.
  if (vybrano)
    c.E_TypCis->setText(typCisLec);
  return vybrano;
}

void THX_F_DESK13::MinLeky(int slot) {
  TRec_ReceptyLeky vybrany{};
  bool ok = false;
  {
    THX_F_DESK132 okno(this);
    okno.pacId = Pacient().id;
    okno.pracoviste = HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString();
    ok = okno.ZobrazLeky(vybrany);
  }
  if (!ok)
    return;
  // The inserted drug can change the slot's type, so the visibility is set again before the focus
  // is moved; the focus then goes to a field that this type shows: the name for "0", the count
  // otherwise.
  VlozDrivePredepsany(slot, vybrany);
  const TOvladaniLeku &c = Leky[size_t(slot - 1)];
  NastavTypLeku(slot);
  (vybrany.typKod == QLatin1String("0") ? static_cast<QWidget *>(c.E_Naz) : static_cast<QWidget *>(c.E_Poc))->setFocus();
}

void THX_F_DESK13::Magistraliter(int slot) {
  TRec_Magistr m{};
  Vytvor_HX_F_DESK23();
  // The window lives for this one call and is released before the result is looked at, so
  // cancelling does not leave it behind. The chosen text is held in m, which does not depend on
  // the window.
  const bool ok = HX_F_DESK23 && HX_F_DESK23->VyberLek(m);
  Uvolni_HX_F_DESK23();
  if (!ok)
    return;
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  c.E_Naz->setText(m.textLek);
  c.E_DS->setText(m.ds);
  c.E_Naz->setFocus();
}

// ---- header --------------------------------------------------------------------------------------------------------

void THX_F_DESK13::ZmenaData() {
  if (AktRezim != RezimUpravaReceptu)
    return;
  TRec_KartotekaPojisteni p{};
  p.pacId = Pacient().id;
  p.datz = E_DatRecept->Datum();
  try {
    // The insurance is looked up for the date of the prescription, so moving the date can bring a
    // different insurer. When nothing is found for that date, the form keeps what it shows.
    if (p.pacId && !p.datz.isNull() && NactiRec_KartotekaPojisteni(p)) {
      ZobrazPojisteni(p.kodPoj, p.cisPojist);
    }
  } catch (const EHX_Databaze &e) {
    ZobrazChybu(QStringLiteral("Datum receptu"), e.zprava());
  }
}

void THX_F_DESK13::NastavStrediskoLekare(bool vzdy) {
  // A filled cost centre is replaced only when the caller or the practice's setting asks for it;
  // otherwise the doctor's own centre just fills an empty field. Entering the field passes false,
  // so there the setting decides.
  const bool volba = vzdy || (HX_F_DM && HX_F_DM->Rec_Param_DokPoj.StrediskoLekareNastavovatVzdy);
  if (!E_Stred->text().trimmed().isEmpty() && !volba)
    return;
  TRec_CisLek l{};
  l.kod_icl = E_ICP->text().trimmed();
  l.datz = E_DatRecept->Datum();
  try {
    if (!l.kod_icl.isEmpty() && !l.datz.isNull() && NactiRec_CisLek(l) && (E_Stred->text().trimmed().isEmpty() || volba))
      E_Stred->setText(l.kod_var);
  } catch (const EHX_Databaze &) {
  }
  E_Stred->selectAll();
}

// ---- editing -------------------------------------------------------------------------------------------------------

void THX_F_DESK13::ZobrazChybu(const QString &titulek, const QString &text) {
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, text});
}

// Callers open the transaction or lock the row first and fill the form afterwards. The
// reimbursement flags start cleared, so a choice made in the previous edit does not carry over.
void THX_F_DESK13::ZacniEditaci(TTypOperace operace) {
  TypOperace = operace;
  AktRezim = RezimUpravaReceptu;
  ZmenaUhrada1 = ZmenaUhrada2 = false;
  NastavPrvky();
  NastavAkce();
  SB_Recept->verticalScrollBar()->setValue(0);
}

void THX_F_DESK13::UkonciEditaci() {
  // Dropping the lock object ends its transaction, and nothing unsaved is kept. After a successful
  // save the changes have already been confirmed.
  m_zamek.reset();
  AktRezim = RezimProhlizeniReceptu;
  NastavPrvky();
}

void THX_F_DESK13::NastavFokusNovy() {
  // With the doctor and cost centre filled in, the prescriber can start straight at the first
  // drug, at its name for type "0" or its code otherwise. An empty field, or the setting to stop
  // at the doctor, sends the focus to E_ICP.
  const bool predvyplneno = !E_ICP->text().trimmed().isEmpty() && !E_Stred->text().trimmed().isEmpty();
  const bool zastavit = HX_F_DM && HX_F_DM->Rec_Param_DokPoj.VzdyZastavitNaICP;
  if (predvyplneno && !zastavit) {
    const TOvladaniLeku &c = Leky[0];
    (kodKomba(c.CB_TypKod) == QLatin1String("0") ? static_cast<QWidget *>(c.E_Naz) : static_cast<QWidget *>(c.E_Kod))->setFocus();
  } else {
    E_ICP->setFocus();
  }
}

void THX_F_DESK13::NovyRecept() {
  if (!PacientOtevren() || AktRezim == RezimUpravaReceptu)
    return;
  try {
    // There is no row to lock yet, but the transaction is still opened now: UlozeniReceptu refuses
    // to run without m_zamek and writes within its transaction.
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    m_zamek->zahaj();
    ZacniEditaci(OperaceNovy);
    TRec_Recepty r{};
    VychoziHlavickaReceptu(r, TDateTime::today(), Pacient(), true);
    Akt_Rec_Recepty = r;
    Akt_Rec_ReceptyCisla = {};
    TLekyReceptu leky{VychoziLek(1, Vychozi_TypCisLec), VychoziLek(2, Vychozi_TypCisLec)};
    ZobrazUdajeReceptu(r, {}, leky);
    for (int slot = 1; slot <= 2; ++slot) {
      NastavTypLeku(slot);
      NastavBarvuLeku(slot, -1);
    }
    NastavFokusNovy();
  } catch (const EHX_Databaze &e) {
    UkonciEditaci();
    ZobrazChybu(QStringLiteral("Nový recept"), e.zprava());
  }
}

void THX_F_DESK13::NovyReceptKopie() {
  const TRadekReceptu zdroj = aktualniRadek();
  if (zdroj.rec.id.isNull() || AktRezim == RezimUpravaReceptu)
    return;
  try {
    // The source drugs are read before the transaction is opened and the page switches to editing,
    // so a failed read leaves the form as it was.
    TLekyReceptu leky = NactiLekyReceptu(ADO_Spojeni.db(), zdroj.rec.id);
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    m_zamek->zahaj();
    ZacniEditaci(OperaceNovy);
    // Starting from an empty record keeps the source's id, numbers and electronic document out of
    // the copy; only the five fields below are carried over.
    TRec_Recepty r{};
    r.pocetVydani = zdroj.rec.pocetVydani;
    r.pohotovost = zdroj.rec.pohotovost;
    r.neodkladnaPece = zdroj.rec.neodkladnaPece;
    r.delegovanaPreskripce = zdroj.rec.delegovanaPreskripce;
    r.delegovanaPreskripceICP = zdroj.rec.delegovanaPreskripceICP;
    VychoziHlavickaReceptu(r, TDateTime::today(), Pacient(), false);
    Akt_Rec_Recepty = r;
    Akt_Rec_ReceptyCisla = {};
    // The drugs are adapted from the source's date to today's, with the default codebook, before
    // they are shown; the positive list check after this reads them back from the form.
    KopirujLekyReceptu(leky, zdroj.rec.datRecept, Vychozi_TypCisLec, TDateTime::today());
    ZobrazUdajeReceptu(r, {}, leky);
    for (int slot = 1; slot <= 2; ++slot)
      NastavTypLeku(slot);
    KontrolaPozitivnihoListuKopie();
    NastavFokusNovy();
  } catch (const EHX_Databaze &e) {
    UkonciEditaci();
    ZobrazChybu(QStringLiteral("Nový recept - kopie"), e.zprava());
  }
}

void THX_F_DESK13::OpravaReceptu() {
  const TRadekReceptu r = aktualniRadek();
  if (r.rec.id.isNull() || AktRezim == RezimUpravaReceptu)
    return;
  Akt_Rec_Recepty = r.rec;
  Akt_Rec_ReceptyCisla = r.cislo;
  const QString titulek = QStringLiteral("Oprava receptu");
  // A prescription with an electronic document has already been sent to the repository, so
  // changing it here would make the two differ. It is refused before any lock is taken.
  if (!r.rec.erpIdDokladu.isEmpty()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, QStringLiteral("Vybraný recept byl odeslán do úložiště SUKL, nelze opravit!")});
    return;
  }
  if (JePredToleranciVzad(r.rec.datRecept, HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad : 0)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, titulek, QStringLiteral("Recept z jiných dnů nelze opravovat!")});
    return;
  }
  try {
    auto zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    QSqlRecord radek;
    const QSqlDatabase db = ADO_SpojeniUpdate.db();
    // The lock starts in a local variable and moves to m_zamek only once the row is held. If
    // another user holds it, the page stays in browsing mode with no trace of the attempt.
    if (!zamek->zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Recepty"), QStringLiteral("id"), r.rec.id, radek); })) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      return;
    }
    m_zamek = std::move(zamek);
    ZacniEditaci(OperaceOprava);
    // The row in the list may be older than the stored one, so the header is taken from the locked
    // row and the drugs are read over the same connection.
    hx::data::NaplnRec(radek, Akt_Rec_Recepty);
    TLekyReceptu leky = NactiLekyReceptu(db, r.rec.id);
    // An unused slot gets a default line so that a drug can be added while correcting; index 0
    // stands for slot 1, hence i + 1.
    for (size_t i = 0; i < leky.size(); ++i)
      if (leky[i].typKod.isEmpty())
        leky[i] = VychoziLek(qint32(i + 1), Vychozi_TypCisLec);
    ZobrazUdajeReceptu(Akt_Rec_Recepty, Akt_Rec_ReceptyCisla, leky);
    for (int slot = 1; slot <= 2; ++slot)
      NastavTypLeku(slot);
    const TOvladaniLeku &c = Leky[0];
    if (c.E_Kod->isVisible() && c.E_Kod->isEnabled())
      c.E_Kod->setFocus();
    else if (c.E_Naz->isEnabled())
      c.E_Naz->setFocus();
  } catch (const EHX_Databaze &e) {
    UkonciEditaci();
    ZobrazChybu(titulek, e.zprava());
  }
}

bool THX_F_DESK13::ZpetRecept() {
  // True means there is no edit standing in the way, either because none was open or because the
  // user gave it up. UzavreniPacienta relies on this.
  if (AktRezim != RezimUpravaReceptu)
    return true;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsaného receptu pacienta"),
                                  QStringLiteral("Opravdu si přejete uzavřít rozepsaný recept bez uložení?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  // Nothing was written; ending the transaction releases the corrected row.
  UkonciEditaci();
  // Giving up a correction returns to its row. A new prescription whose id is still null leads to
  // the last row of the list.
  ZobrazRecepty(Akt_Rec_Recepty);
  return true;
}

bool THX_F_DESK13::UlozeniReceptu() {
  if (AktRezim != RezimUpravaReceptu || !m_zamek)
    return false;
  // The save works on copies. Akt_Rec_Recepty and the numbers are replaced only after the
  // transaction is confirmed, so a refused or failed save leaves them as they were.
  TRec_Recepty rec = Akt_Rec_Recepty;
  TLekyReceptu leky{};
  NactiRecept(rec, leky);
  const TChybaReceptu chyba =
      KontrolaReceptu(rec, leky, HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred : 0);
  if (!chyba.ok()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba.zprava});
    // The check returns the object name of the faulty field, so renaming a control breaks this
    // jump to it. The message is shown in any case.
    if (QWidget *w = findChild<QWidget *>(chyba.pole); w && w->isEnabled())
      w->setFocus();
    return false;
  }
  // The drugs are refreshed for the prescription's date just before writing, after the check has
  // passed, so what is stored does not depend on when the code was typed.
  for (TRec_ReceptyLeky &l : leky)
    ObnovLek(l, rec.datRecept);
  const bool novy = TypOperace != OperaceOprava;
  TUlozeniReceptu u;
  if (HX_F_DM) {
    u.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    u.userName = HX_F_DM->Rec_Akt_Uzivatel.UserName;
    if (HX_F_DM->Akt_Parametry)
      u.cislovani = HX_F_DM->Akt_Parametry->Rec_Parametry.recepty;
  }
  TRec_ReceptyCisla cislo = Akt_Rec_ReceptyCisla;
  QString chybaZapisu;
  try {
    m_zamek->obnov();
    ZapisRecept(ADO_SpojeniUpdate.db(), rec, leky, novy, Pacient().id, u, cislo);
    m_zamek->potvrd();
  } catch (const EHX_RadaVycerpana &e) {
    chybaZapisu = e.zprava();
  } catch (const EHX_Databaze &e) {
    chybaZapisu = e.zprava();
  } catch (const std::exception &e) {
    chybaZapisu = QString::fromUtf8(e.what());
  }
  if (!chybaZapisu.isEmpty()) {
    // Nothing of the save stays; the edit goes on in a new transaction, the corrected row locked again.
    m_zamek->uvolni();
    try {
      // A new prescription has no row to lock and needs just a fresh transaction; a correction
      // must get its row again. If that fails, the reason is added to the message, and the page
      // stays in editing with the typed text intact.
      if (novy)
        m_zamek->zahaj();
      else if (const QSqlDatabase db = ADO_SpojeniUpdate.db(); !m_zamek->zamkni([&] {
                 QSqlRecord r;
                 return hx::data::zamkniRadek(db, QStringLiteral("Recepty"), QStringLiteral("id"), Akt_Rec_Recepty.id, r);
               }))
        chybaZapisu += QStringLiteral("\nOpravovaný recept mezitím upravuje jiný uživatel.");
    } catch (const EHX_Databaze &e) {
      chybaZapisu += QLatin1Char('\n') + e.zprava();
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení receptu"),
                                QStringLiteral("Při pokusu o uložení receptu došlo k chybě!\n") + chybaZapisu +
                                    QStringLiteral("\n\nRecept nebyl uložen!")});
    return false;
  }
  // From here on the saved record is the current one; sending and printing continue with its id,
  // and the reloaded list uses it to find the row.
  Akt_Rec_Recepty = rec;
  Akt_Rec_ReceptyCisla = cislo;
  UkonciEditaci();
  ZobrazRecepty(Akt_Rec_Recepty);
  G_Recepty->setFocus();
  return true;
}

// The outcome depends on the locked row: a recent paper prescription is deleted, a recent
// electronic one is cancelled in the repository and marked, and one older than the tolerance can
// only be marked invalid. The lock is local to this call, as no edit is opened.
void THX_F_DESK13::ZruseniReceptu() {
  const TRadekReceptu r = aktualniRadek();
  if (r.rec.id.isNull() || AktRezim == RezimUpravaReceptu)
    return;
  Akt_Rec_Recepty = r.rec;
  const QString titulek = QStringLiteral("Zrušení receptu");
  const QSqlDatabase db = ADO_SpojeniUpdate.db();
  hx::data::ZamekRadku zamek(db);
  QSqlRecord radek;
  try {
    if (!zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Recepty"), QStringLiteral("id"), r.rec.id, radek); })) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      ZobrazRecepty(Akt_Rec_Recepty);
      return;
    }
    hx::data::NaplnRec(radek, Akt_Rec_Recepty);
    // A separate copy is needed because Akt_Rec_Recepty may be switched to a neighbour before the
    // deletion, while the deletion and the marking still need the original id.
    const TRec_Recepty zamceny = Akt_Rec_Recepty;
    const bool elektronicky = !zamceny.erpIdDokladu.isEmpty();
    const qint32 tolerance = HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad : 0;
    if (elektronicky && !eRecept.LzeZrusitEReceptem(zamceny)) {
      // Dispensed or otherwise past the prescribed state: nothing changes.
    } else if (!JePredToleranciVzad(zamceny.datRecept, tolerance)) {
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, QStringLiteral("Opravdu si přejete zrušit vybraný recept?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
        // One time serves both the repository and the local mark, so the two records of the
        // cancellation agree.
        const TDateTime cas = TDateTime::now();
        // The repository goes first; the local mark is written only if it succeeded, so a
        // prescription still valid there is not shown as cancelled here.
        const bool zrusenoVUlozisti = elektronicky && eRecept.ZrusEReceptVUlozisti(zamceny, cas);
        const QList<TRadekReceptu> &radky = m_model->radky();
        const int i = G_Recepty->currentIndex().row();
        // The row to stand on after the deletion is taken from the list before it changes: the
        // next one, else the previous one. Of rows 0 to 2, deleting 1 leads to 2 and deleting 2
        // leads to 1; deleting the sole row gives an empty record.
        const TRec_Recepty soused = i + 1 < radky.size() ? radky.at(i + 1).rec : i > 0 ? radky.at(i - 1).rec : TRec_Recepty{};
        if (!elektronicky) {
          Akt_Rec_Recepty = soused;
          SmazRecept(db, zamceny.id);
        } else if (zrusenoVUlozisti) {
          // The prescription stays in the list, marked cancelled.
          OznacZrusenyEReceptem(db, zamceny.id, cas);
        }
      }
    } else if (zamceny.neplatny) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, QStringLiteral("Recept z předcházejícího období nelze zrušit!")});
    } else if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                           QStringLiteral("Recept z předcházejícího období nelze zrušit!\r\rPřejete si vybraný "
                                                          "recept označit za neplatný?"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
      OznacNeplatny(db, zamceny.id);
    }
    // Reached also when the user declined or nothing could be cancelled; there is then nothing to
    // store and this simply ends the transaction and frees the row.
    zamek.potvrd();
  } catch (const EHX_Databaze &e) {
    // The row is released before the message opens, so other users do not wait until the box is
    // closed.
    zamek.uvolni();
    ZobrazChybu(titulek, QStringLiteral("Při pokusu o zrušení receptu došlo k chybě!\n") + e.zprava() +
                             QStringLiteral("\n\nRecept nebyl zrušen!"));
  }
  ZobrazRecepty(Akt_Rec_Recepty);
  G_Recepty->setFocus();
}

void THX_F_DESK13::NastaveniVyberu() {
  bool ok = false;
  {
    THX_F_DESK131 okno(this);
    ok = okno.FiltrRecepty(HX_F_DESK13_Filtr);
  }
  if (ok)
    ZobrazRecepty(aktualniRadek().rec);
}

void THX_F_DESK13::NastaveniPrehledu() {
  THX_F_SYS01 okno(this);
  okno.ZmenaNastaveniPrehledu(G_Recepty, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  // The user has now set the columns, so the one-time sizing from the content must not override
  // them.
  m_rozlozeniGridu = true;
}

void THX_F_DESK13::OdeslaniEReceptu() {
  // The repository is given the id of a stored prescription, so an open edit is saved first; a
  // failed save stops the sending.
  if (AktRezim == RezimUpravaReceptu && !UlozeniReceptu())
    return;
  if (Akt_Rec_Recepty.id.isNull())
    return;
  QString kanal, adresa;
  // Printing follows only if the prescription was created in the repository and OznamPruvodku
  // returned false. TiskReceptu then finds no open edit, as the save above has closed it.
  if (eRecept.ZalozeniEReceptu(Akt_Rec_Recepty.id, Pacient(), kanal, adresa) && !eRecept.OznamPruvodku(kanal, adresa))
    TiskReceptu();
  // Reloaded even after a failure, so the list shows the stored state of the prescription.
  ZobrazRecepty(Akt_Rec_Recepty);
}

// ---- printing ------------------------------------------------------------------------------------------------------

void THX_F_DESK13::TiskReceptu() {
  // The print is made from the stored record by its id, not from the form, so unsaved changes must
  // be saved first or they would be missing on paper.
  if (AktRezim == RezimUpravaReceptu && !UlozeniReceptu())
    return;
  if (Akt_Rec_Recepty.id.isNull())
    return;
  QString chyba;
  if (!VytiskniUlozenyRecept(ADO_Spojeni.db(), Akt_Rec_Recepty.id, Pacient(), objectName(), this, chyba))
    ZobrazChybu(QStringLiteral("Tisk receptu"), QStringLiteral("Při tisku receptu došlo k chybě!\n") + chyba);
}

// Needs no prescription, only the patient: it neither saves an open edit nor looks at the current
// row.
void THX_F_DESK13::TiskHlavickyReceptu() {
  QString chyba;
  if (!VytiskniHlavickuReceptu(Pacient(), objectName(), this, chyba))
    ZobrazChybu(QStringLiteral("Tisk hlavičky receptu"), QStringLiteral("Při tisku hlavičky receptu došlo k chybě!\n") + chyba);
}

void THX_F_DESK13::NastaveniTiskuReceptu() {
  {
    THX_F_DESK133 okno(this);
    okno.NastavTiskReceptu(objectName());
  }
  // Templates are read again whatever the window's outcome, after it has been closed, so the next
  // print uses the current choice.
  NactiTiskoveSablony();
}
