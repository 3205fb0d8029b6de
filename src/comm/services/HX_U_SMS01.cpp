// The SMS overview.
#include "comm/services/HX_U_SMS01.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/HX_U_DM.h"
#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlQueryModel>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Shows SMS messages on pages for the queue, the sent and the received ones, with sorting and a
// search by name or contact. Prehled selects the page, and grid(), hledani(), model() and
// trideni() all follow it, so it must be right before any of them is used. PrikazPrehledu builds
// the select and NactiPrehled runs it into the page's model, then sets headers, visible columns
// and the selected row. A refresh, another sort or a page change goes through ObnovPrehled, which
// keeps the current message selected. Typing goes through eventFilter and a timer to
// HledaniKontaktu, which filters and completes the text.
HX_FORMULAR(THX_F_SMS01, HX_F_SMS01)

namespace hx::sms {

namespace {

// The columns every page reads; `kontaktTxt` is made by the model from the names.
const char *const kSloupce = "select id, pacId, kontakt, titul, prijmeni, jmeno, titulZa, '' as kontaktTxt, telCislo, "
                             "zarazeni, odeslani, smsStatusOdeslani, smsDoruceni, zprava from V_SMSKomunikace";
// Positions in the select list of kSloupce. The headers and visible columns in NactiPrehled use
// the same numbers, so a column added or moved must be changed in all these places.
enum Sloupec { S_id, S_pacId, S_kontakt, S_titul, S_prijmeni, S_jmeno, S_titulZa, S_kontaktTxt, S_telCislo, S_zarazeni,
               S_odeslani, S_stav, S_doruceni, S_zprava };

/// The page's rows with the recipient's name made as the register makes it and the times in Czech form.
class ModelSms : public QSqlQueryModel {
public:
  using QSqlQueryModel::QSqlQueryModel;
  // Changes only the displayed text; other roles return the database value, which record() and the
  // search for a message id depend on.
  QVariant data(const QModelIndex &i, int role) const override {
    if (role == Qt::DisplayRole && i.column() == S_kontaktTxt) {
      // record() reads the cells with the edit role, so it does not come back into this branch and
      // recurse.
      const QSqlRecord r = record(i.row());
      // A null pacId also converts to 0, so a message without a patient shows its stored kontakt
      // instead of a composed name.
      if (r.value(S_pacId).toInt() == 0)
        return r.value(S_kontakt);
      return ::SestavJmeno(r.value(S_titul).toString(), r.value(S_prijmeni).toString(), r.value(S_jmeno).toString(),
                                 r.value(S_titulZa).toString());
    }
    const QVariant v = QSqlQueryModel::data(i, role);
    // A null time stays an empty cell; 5 March 2024 14:07 shows as 05.03.2024 14:07.
    if (role == Qt::DisplayRole && (i.column() == S_zarazeni || i.column() == S_odeslani || i.column() == S_doruceni))
      return v.isNull() ? QVariant() : QVariant(v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    return v;
  }
};

// Makes typed text match literally in ilike, where % and _ are wildcards. For example, a_b%
// becomes a\_b\%.
QString escapujVzor(QString t) {
  // The backslash has to be doubled first; done later, it would also double the ones added for %
  // and _.
  t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return t;
}

} // namespace

// Builds the select for one page from fixed texts; the typed text enters only through
// placeholders. For the queue with sort 2 and no filter, the end reads: where ((smerZpravy = '1')
// and (odeslani is null)) order by zarazeni, triJmeno. Sort 1 is by name on each page, and other
// numbers are by time.
QString PrikazPrehledu(TPrehled prehled, int trideni, bool sFiltrem) {
  QStringList podminky{prehled == PrehledFronta     ? QStringLiteral("(smerZpravy = '1') and (odeslani is null)")
                       : prehled == PrehledOdeslane ? QStringLiteral("(smerZpravy = '1') and (odeslani is not null)")
                                                    : QStringLiteral("(smerZpravy = '2')")};
  // Matches the beginning of surname and first name joined by a space, or the beginning of
  // kontakt, ignoring case. The text has two placeholders, so NactiPrehled must bind the value
  // twice.
  if (sFiltrem)
    podminky << QStringLiteral("((rtrim(coalesce(prijmeni, '')) || ' ' || rtrim(coalesce(jmeno, ''))) ilike ? || '%' or "
                               "rtrim(coalesce(kontakt, '')) ilike ? || '%')");
  QString poradi;
  if (prehled == PrehledFronta)
    poradi = trideni == 1 ? QStringLiteral("order by triJmeno, zarazeni") : QStringLiteral("order by zarazeni, triJmeno");
  else if (prehled == PrehledOdeslane)
    poradi = trideni == 1   ? QStringLiteral("order by triJmeno, zarazeni")
             : trideni == 2 ? QStringLiteral("order by odeslani, triJmeno")
                            : QStringLiteral("order by smsDoruceni, triJmeno");
  else
    poradi = trideni == 1 ? QStringLiteral("order by triJmeno, smsDoruceni") : QStringLiteral("order by smsDoruceni, triJmeno");
  return QString::fromLatin1(kSloupce) + QStringLiteral(" where (") + podminky.join(QStringLiteral(" and ")) +
         QStringLiteral(") ") + poradi;
}

// True for any sort other than 1, the sort by name. NactiPrehled uses it to choose between the
// last and the first row.
bool TrideniDleCasu(TPrehled prehled, int trideni) { return trideni != 1 || prehled == PrehledDorucene ? trideni != 1 : false; }

} // namespace hx::sms

using namespace hx::sms;

THX_F_SMS01::THX_F_SMS01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_SMS01"));
  setFormCaption(QStringLiteral("Přehled SMS"));
  setFormStyle(fsMDIChild);
  // Kept because NactiPrehled adds a suffix to the caption while a filter is set and needs the
  // plain text to return to.
  FormCaptionPuvodni = FormCaption();
  auto *hlavni = new QVBoxLayout(this);
  auto *lista = new QMenuBar(this);
  hlavni->setMenuBar(lista);
  QMenu *menu = lista->addMenu(QStringLiteral("SMS"));
  const auto akce = [this](const char *nazev, const QString &text, const QString &tip = {}) {
    QAction *a = hx::ui::akceOkna(this, nazev, text);
    a->setToolTip(tip);
    return a;
  };
  Act_ZmenaSMS = akce("Act_ZmenaSMS", QStringLiteral("Změna SMS"));
  Act_ZmenaSMS->setShortcut(Qt::Key_F3);
  Act_NovaSMS = akce("Act_NovaSMS", QStringLiteral("Nová SMS"));
  Act_NovaSMS->setShortcut(Qt::Key_F4);
  Act_ZruseniSMS = akce("Act_ZruseniSMS", QStringLiteral("Zrušení SMS"));
  Act_ZruseniSMS->setShortcut(Qt::Key_F5);
  Act_NastaveniVyberu = akce("Act_NastaveniVyberu", QStringLiteral("Nastavení výběru"));
  // What these four should do is not decided: they stay visible and disabled.
  for (QAction *a : {Act_ZmenaSMS, Act_NovaSMS, Act_ZruseniSMS, Act_NastaveniVyberu})
    a->setEnabled(false);
  Act_Aktualizovat = akce("Act_Aktualizovat", QStringLiteral("Aktualizovat"), QStringLiteral("Aktualizovat přehled"));
  Act_NastaveniPrehledu = akce("Act_NastaveniPrehledu", QStringLiteral("Nastavení přehledu"),
                               QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  Act_Konec = akce("Act_Konec", QStringLiteral("Konec"));
  Act_Konec->setShortcut(Qt::Key_Escape);
  Act_FrontaJmeno = akce("Act_FrontaJmeno", QStringLiteral("Jméno, kontakt"), QStringLiteral("Třídění SMS dle jména, kontaktu"));
  Act_FrontaZarazeni = akce("Act_FrontaZarazeni", QStringLiteral("Zařazení"), QStringLiteral("Třídění SMS dle zařazení"));
  Act_OdeslaneJmeno = akce("Act_OdeslaneJmeno", QStringLiteral("Jméno, kontakt"), QStringLiteral("Třídění SMS dle jména, kontaktu"));
  Act_OdeslaneOdeslani = akce("Act_OdeslaneOdeslani", QStringLiteral("Odeslání"), QStringLiteral("Třídění SMS dle odeslání"));
  Act_OdeslaneDoruceni = akce("Act_OdeslaneDoruceni", QStringLiteral("Doručení"), QStringLiteral("Třídění SMS dle doručení"));
  Act_DoruceneJmeno = akce("Act_DoruceneJmeno", QStringLiteral("Jméno, kontakt"), QStringLiteral("Třídění SMS dle jména, kontaktu"));
  Act_DoruceneDoruceni = akce("Act_DoruceneDoruceni", QStringLiteral("Doručení"), QStringLiteral("Třídění SMS dle doručení"));
  // Ties each sort action to its page and to the number that PrikazPrehledu expects and the form's
  // parameters store.
  const struct {
    QAction *a;
    TPrehled p;
    int t;
  } trideni[] = {{Act_FrontaJmeno, PrehledFronta, 1},        {Act_FrontaZarazeni, PrehledFronta, 2},
                 {Act_OdeslaneJmeno, PrehledOdeslane, 1},    {Act_OdeslaneOdeslani, PrehledOdeslane, 2},
                 {Act_OdeslaneDoruceni, PrehledOdeslane, 3}, {Act_DoruceneJmeno, PrehledDorucene, 1},
                 {Act_DoruceneDoruceni, PrehledDorucene, 2}};
  for (const auto &t : trideni) {
    t.a->setCheckable(true);
    // p and n are copied into the lambda, since the loop variable is gone by the time the action
    // fires.
    connect(t.a, &QAction::triggered, this, [this, p = t.p, n = t.t] { nastavTrideni(p, n); });
  }
  menu->addAction(Act_ZmenaSMS);
  menu->addAction(Act_NovaSMS);
  menu->addAction(Act_ZruseniSMS);
  menu->addSeparator();
  QMenu *mFronta = menu->addMenu(QStringLiteral("Volba Třídení (Fronta SMS)"));
  mFronta->addActions({Act_FrontaJmeno, Act_FrontaZarazeni});
  QMenu *mOdeslane = menu->addMenu(QStringLiteral("Volba Třídění (Odeslané SMS)"));
  mOdeslane->addActions({Act_OdeslaneJmeno, Act_OdeslaneOdeslani, Act_OdeslaneDoruceni});
  QMenu *mDorucene = menu->addMenu(QStringLiteral("Volba Třídění (Doručené SMS)"));
  mDorucene->addActions({Act_DoruceneJmeno, Act_DoruceneDoruceni});
  menu->addSeparator();
  menu->addActions({Act_Aktualizovat, Act_NastaveniVyberu, Act_NastaveniPrehledu});
  menu->addSeparator();
  menu->addAction(Act_Konec);
  auto *nastroje = new QToolBar(this);
  nastroje->addActions({Act_ZmenaSMS, Act_NovaSMS, Act_ZruseniSMS});
  hlavni->addWidget(nastroje);

  PC_Prehled = new QTabWidget(this);
  PC_Prehled->setObjectName(QStringLiteral("PC_Prehled"));
  const char *const nazvyGridu[3] = {"G_Fronta", "G_Odeslane", "G_Dorucene"};
  const char *const nazvyHledani[3] = {"E_VyberFronta", "E_VyberOdeslane", "E_VyberDorucene"};
  const QString titulky[3] = {QStringLiteral("Fronta zpráv"), QStringLiteral("Odeslané"), QStringLiteral("Doručené")};
  TVkDBGrid *gridy[3];
  QLineEdit *edity[3];
  // The form has its own connection; the models' queries run on it, and the destructor closes it
  // only after they are cleared.
  m_spojeni = std::make_unique<THX_Spojeni>(QStringLiteral("sms01"));
  try {
    if (HX_F_DM && HX_F_DM->jePripojeno())
      HX_F_DM->NastavSpojeniForm(*m_spojeni);
  } catch (const EHX_Databaze &) {
    // The load tells what is wrong.
  }
  for (int i = 0; i < 3; ++i) {
    auto *strana = new QWidget(PC_Prehled);
    auto *l = new QVBoxLayout(strana);
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Zadejte jméno, kontakt:"), strana));
    edity[i] = new QLineEdit(strana);
    edity[i]->setObjectName(QLatin1String(nazvyHledani[i]));
    edity[i]->setMaxLength(100);
    edity[i]->setMinimumWidth(240);
    // Needed for eventFilter to see keys in the field before the field handles them; the grid
    // below gets the same filter.
    edity[i]->installEventFilter(this);
    h->addWidget(edity[i]);
    h->addStretch();
    l->addLayout(h);
    gridy[i] = new TVkDBGrid(strana);
    gridy[i]->setObjectName(QLatin1String(nazvyGridu[i]));
    gridy[i]->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridy[i]->setSelectionMode(QAbstractItemView::SingleSelection);
    gridy[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridy[i]->installEventFilter(this);
    m_modely[i] = new ModelSms(this);
    gridy[i]->setModel(m_modely[i]);
    l->addWidget(gridy[i], 1);
    PC_Prehled->addTab(strana, titulky[i]);
    // textEdited comes only from the user's typing, not from setText, so the completion in
    // HledaniKontaktu does not start another search.
    connect(edity[i], &QLineEdit::textEdited, this, [this] {
      if (!SMSKomunikaceRefreshProgress)
        m_hledani->start();
    });
  }
  // No part of the program writes received messages: their page stays hidden.
  PC_Prehled->setTabVisible(2, false);
  G_Fronta = gridy[0];
  G_Odeslane = gridy[1];
  G_Dorucene = gridy[2];
  E_VyberFronta = edity[0];
  E_VyberOdeslane = edity[1];
  E_VyberDorucene = edity[2];
  hlavni->addWidget(PC_Prehled, 1);
  // Put on each grid because the ActionsContextMenu policy below builds the context menu from the
  // widget's own actions.
  for (QAction *a : {Act_Aktualizovat, Act_NastaveniPrehledu, Act_Konec, Act_FrontaJmeno, Act_FrontaZarazeni,
                     Act_OdeslaneJmeno, Act_OdeslaneOdeslani, Act_OdeslaneDoruceni, Act_DoruceneJmeno, Act_DoruceneDoruceni})
    G_Fronta->addAction(a), G_Odeslane->addAction(a), G_Dorucene->addAction(a);
  for (TVkDBGrid *g : gridy)
    g->setContextMenuPolicy(Qt::ActionsContextMenu);

  m_hledani = new QTimer(this);
  // Each edit restarts the timer, so the search runs once, 400 ms after the last change, instead
  // of querying on every key.
  m_hledani->setSingleShot(true);
  m_hledani->setInterval(400);
  connect(m_hledani, &QTimer::timeout, this, [this] { HledaniKontaktu(); });
  connect(Act_Aktualizovat, &QAction::triggered, this, [this] { ObnovPrehled(); });
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });
  connect(Act_NastaveniPrehledu, &QAction::triggered, this, [this] {
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(grid(), TMoznostiNastaveniPrehledu(ZmenaPoradiSloupcu | ZmenaSirkySloupcu));
    Uvolni_HX_F_SYS01();
  });
  // Connected after the tabs are added, so building the pages does not load anything. The tab
  // index is cast straight to TPrehled, so the tabs must stay in the order of that enum.
  connect(PC_Prehled, &QTabWidget::currentChanged, this, [this, mFronta, mOdeslane, mDorucene](int i) {
    Prehled = TPrehled(i);
    mFronta->menuAction()->setVisible(Prehled == PrehledFronta);
    mOdeslane->menuAction()->setVisible(Prehled == PrehledOdeslane);
    mDorucene->menuAction()->setVisible(Prehled == PrehledDorucene);
    ObnovPrehled();
  });

  // Reads a stored number and falls back to the default when it is missing, not a number or
  // outside 1 to max. A stored 3 for trideniFronta, whose max is 2, gives the default 2.
  const auto cti = [this](const char *nazev, int vychozi, int max) {
    TRec_Params p{objectName(), QLatin1String(nazev), {}};
    bool ok = false;
    const int v = NactiParametr(p) ? p.paramValue.toInt(&ok) : 0;
    return ok && v >= 1 && v <= max ? v : vychozi;
  };
  // Stored counting from 1, while the enum and tabs count from 0: a stored 2 opens the tab with
  // index 1. The destructor adds the 1 back.
  Prehled = TPrehled(cti("prehled", 1, 3) - 1);
  TrideniFronta = cti("trideniFronta", 2, 2);
  TrideniOdeslane = cti("trideniOdeslane", 3, 3);
  TrideniDorucene = cti("trideniDorucene", 2, 2);
  // The page of received messages is hidden, so a stored choice of it opens the queue instead.
  if (Prehled == PrehledDorucene)
    Prehled = PrehledFronta;
  resize(1000, 560);
  NactiPoziciOkna(this, false);
  {
    // Without the blocker, the change of tab would run the currentChanged handler and load the
    // list before ZobrazSMS has checked the permission.
    const QSignalBlocker b(PC_Prehled);
    PC_Prehled->setCurrentIndex(int(Prehled));
  }
  // Repeats what the blocked handler would have done, so that only the sort menu of the open page
  // shows.
  mFronta->menuAction()->setVisible(Prehled == PrehledFronta);
  mOdeslane->menuAction()->setVisible(Prehled == PrehledOdeslane);
  mDorucene->menuAction()->setVisible(Prehled == PrehledDorucene);
  oznacTrideni();
}

// Gives the borrowed buttons back and stores the page and sorts first, then lets go of the
// database.
THX_F_SMS01::~THX_F_SMS01() {
  pujcTlacitka(false);
  UlozPoziciOkna(this, false);
  UlozParametr({objectName(), QStringLiteral("prehled"), QString::number(int(Prehled) + 1)});
  UlozParametr({objectName(), QStringLiteral("trideniFronta"), QString::number(TrideniFronta)});
  UlozParametr({objectName(), QStringLiteral("trideniOdeslane"), QString::number(TrideniOdeslane)});
  UlozParametr({objectName(), QStringLiteral("trideniDorucene"), QString::number(TrideniDorucene)});
  // The models are children deleted only by the base class, after m_spojeni is gone. Clearing them
  // here releases their queries before the connection is ended.
  for (QSqlQueryModel *m : m_modely)
    m->clear();
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(*m_spojeni);
}

TVkDBGrid *THX_F_SMS01::grid() const { return Prehled == PrehledFronta ? G_Fronta : Prehled == PrehledOdeslane ? G_Odeslane : G_Dorucene; }

QLineEdit *THX_F_SMS01::hledani() const {
  return Prehled == PrehledFronta ? E_VyberFronta : Prehled == PrehledOdeslane ? E_VyberOdeslane : E_VyberDorucene;
}

QSqlQueryModel *THX_F_SMS01::model() const { return m_modely[int(Prehled)]; }

// Returns a reference to the sort number of the current page, not a copy, so assigning to the
// result would change the stored sort.
int &THX_F_SMS01::trideni() {
  return Prehled == PrehledFronta ? TrideniFronta : Prehled == PrehledOdeslane ? TrideniOdeslane : TrideniDorucene;
}

int THX_F_SMS01::PocetRadku() const { return model()->rowCount(); }

// Entry point for showing the window. A user without the SMS permission gets a message and the
// window closes before it is shown or any row is loaded.
void THX_F_SMS01::ZobrazSMS() {
  if (HX_F_DMOPR && HX_F_DM && !HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("SMS")).p) {
    HX_F_DMOPR->ZobrazChybuOpravneni(FormCaption());
    Zavri();
    return;
  }
  ZobrazMDI();
  if (QMdiArea *area = MdiArea()) {
    // Connected once even when the method runs again; a second connection would call the handler
    // twice for each activation.
    if (!m_aktivaceOkna)
      m_aktivaceOkna = connect(area, &QMdiArea::subWindowActivated, this,
                               [this](QMdiSubWindow *okno) { pujcTlacitka(okno && okno == mdiSubWindow()); });
    // The window may have become active before the signal was connected, so the present state is
    // applied directly.
    pujcTlacitka(area->activeSubWindow() && area->activeSubWindow() == mdiSubWindow());
  }
  NactiPrehled();
}

// Ties the shared buttons to this window's actions while it is the active one and releases them
// when another takes over. Each call in the first branch has its counterpart in the second; a new
// button needs both.
void THX_F_SMS01::pujcTlacitka(bool pujcit) {
  // Repeated calls with the same state do nothing, so the destructor can release without knowing
  // whether the buttons were held.
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_NastaveniPrehledu(Act_NastaveniPrehledu);
    NastavButton_NastaveniFiltru(Act_NastaveniVyberu);
    NastavButton_AktualizacePrehledu(Act_Aktualizovat);
    NastavButton_ChangeItem(Act_ZmenaSMS);
    NastavButton_NewItem(Act_NovaSMS);
    NastavButton_DeleteItem(Act_ZruseniSMS);
  } else {
    ZrusButton_NastaveniPrehledu(Act_NastaveniPrehledu);
    ZrusButton_NastaveniFiltru(Act_NastaveniVyberu);
    ZrusButton_AktualizacePrehledu(Act_Aktualizovat);
    ZrusButton_ChangeItem(Act_ZmenaSMS);
    ZrusButton_NewItem(Act_NovaSMS);
    ZrusButton_DeleteItem(Act_ZruseniSMS);
  }
}

// Stores the sort of page p, which can differ from the open one because the context menus offer
// the sorts of all pages. The reload concerns the open page.
void THX_F_SMS01::nastavTrideni(TPrehled p, int t) {
  (p == PrehledFronta ? TrideniFronta : p == PrehledOdeslane ? TrideniOdeslane : TrideniDorucene) = t;
  oznacTrideni();
  ObnovPrehled();
}

// Sets the check marks from the stored numbers. A checkable action flips itself when clicked, so
// clicking the current sort would otherwise uncheck it. setChecked does not emit triggered, so no
// reload follows from here.
void THX_F_SMS01::oznacTrideni() {
  Act_FrontaJmeno->setChecked(TrideniFronta == 1);
  Act_FrontaZarazeni->setChecked(TrideniFronta == 2);
  Act_OdeslaneJmeno->setChecked(TrideniOdeslane == 1);
  Act_OdeslaneOdeslani->setChecked(TrideniOdeslane == 2);
  Act_OdeslaneDoruceni->setChecked(TrideniOdeslane == 3);
  Act_DoruceneJmeno->setChecked(TrideniDorucene == 1);
  Act_DoruceneDoruceni->setChecked(TrideniDorucene == 2);
}

// Reloads the open page and keeps the user on the same message by its id, since its row number may
// change. With no current row the id stays null and NactiPrehled picks the row.
void THX_F_SMS01::ObnovPrehled() {
  QUuid id;
  const QModelIndex i = grid()->currentIndex();
  if (i.isValid())
    id = model()->record(i.row()).value(0).toUuid();
  NactiPrehled(id);
}

// Loads the open page with the current sort and filter, then selects a row: the message with the
// id vybrat if it is still listed, otherwise a default one.
void THX_F_SMS01::NactiPrehled(const QUuid &vybrat) {
  QSqlQuery q(m_spojeni->db());
  // QSqlQueryModel has to move back and forth in the result, which a forward-only query does not
  // allow.
  q.setForwardOnly(false);
  const bool filtr = !FiltrKontakt.isEmpty();
  q.prepare(PrikazPrehledu(Prehled, trideni(), filtr));
  if (filtr) {
    // Bound twice, once for the name and once for kontakt, in the order of the placeholders in
    // PrikazPrehledu.
    q.addBindValue(escapujVzor(FiltrKontakt));
    q.addBindValue(escapujVzor(FiltrKontakt));
  }
  QSqlQueryModel *m = model();
  // On failure the method ends before setQuery, so the rows and caption of the last successful
  // load stay.
  if (!q.exec()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), QStringLiteral("Přehled SMS nelze načíst: ") +
                                                                           q.lastError().text()});
    return;
  }
  m->setQuery(std::move(q));
  // The model may load rows in batches. The search for vybrat, the jump to the last row and
  // PocetRadku need them all.
  while (m->canFetchMore())
    m->fetchMore();
  // One entry per column of kSloupce; the first seven are empty because those columns stay hidden.
  // A longer select without a new entry would read past the end.
  static const char *const hlavicky[] = {"", "", "", "", "", "", "", "Pacient, kontakt", "Tel. číslo", "Zařazení SMS",
                                         "Odeslání", "Stav SMS", "Doručení", "Text zprávy"};
  for (int c = 0; c < m->columnCount(); ++c)
    m->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(hlavicky[c]));
  // Positions from the Sloupec enum: the queue shows the time of queuing (9) but no sending time
  // (10), the sent page the reverse.
  const QList<int> viditelne = Prehled == PrehledFronta ? QList<int>{7, 8, 9, 11, 13}
                               : Prehled == PrehledOdeslane ? QList<int>{7, 8, 10, 11, 12, 13}
                                                            : QList<int>{7, 8, 12, 13};
  for (int c = 0; c < m->columnCount(); ++c)
    grid()->setColumnHidden(c, !viditelne.contains(c));
  // Times and names whole; the text takes the rest.
  grid()->resizeColumnsToContents();
  grid()->horizontalHeader()->setStretchLastSection(true);
  int radek = -1;
  if (!vybrat.isNull())
    for (int r = 0; r < m->rowCount(); ++r)
      if (m->record(r).value(0).toUuid() == vybrat)
        radek = r;
  // Used when no id was given or the message is no longer listed. Time sorts ascend, so they land
  // at the end of the list: with 12 rows that is row 11, while a sort by name starts at row 0.
  if (radek < 0 && m->rowCount() > 0)
    radek = TrideniDleCasu(Prehled, trideni()) ? m->rowCount() - 1 : 0;
  if (radek >= 0)
    grid()->selectRow(radek);
  setFormCaption(filtr ? FormCaptionPuvodni + QStringLiteral(" (výběr)") : FormCaptionPuvodni);
}

// Filters the open page by the typed text and, after a search character, completes the field from
// the selected row. The completed part stays selected, so it is not counted as typed next time.
void THX_F_SMS01::HledaniKontaktu() {
  if (SMSKomunikaceRefreshProgress)
    return;
  QLineEdit *e = hledani();
  // Text from the selection on is a suggestion, so only what stands before it counts. With "Novák
  // Jan" and the last six characters selected, typed is "Nov". Without a selection,
  // selectionStart() is -1 and the whole text is taken.
  const QString typed = e->text().left(e->selectionStart() >= 0 ? e->selectionStart() : e->text().size());
  FiltrKontakt = typed;
  NactiPrehled();
  // Set by eventFilter from the last key in the field. After a key that is not a search character
  // the list is filtered but the text is left alone, so a deleted ending is not filled in again.
  if (!RefreshSMSKomunikace)
    return;
  SMSKomunikaceRefreshProgress = true;
  // Used up here, so one key leads to one completion at most.
  RefreshSMSKomunikace = false;
  if (PocetRadku() == 0) {
    QApplication::beep();
  } else if (!typed.isEmpty()) {
    const QModelIndex i = grid()->currentIndex();
    const QString kontakt = i.isValid() ? model()->data(model()->index(i.row(), 7)).toString() : QString();
    // The filter looks at surname, first name and kontakt, while this compares the displayed name.
    // If that does not begin with the typed text, the field stays as it is.
    if (kontakt.toUpper().startsWith(typed.toUpper())) {
      // Typing on replaces the completed part.
      e->setText(kontakt);
      // Selects only the added part: for "nov" completed to "Novák Jan", it starts at 3 and is 6
      // characters long.
      e->setSelection(int(typed.size()), int(kontakt.size() - typed.size()));
    }
  }
  SMSKomunikaceRefreshProgress = false;
}

// Passes keys between the search field and the grid of the open page, so the user can type in the
// list and move in it from the field. Returning true stops the original key; others go on to the
// base class.
bool THX_F_SMS01::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (watched == hledani()) {
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
        if (PocetRadku() > 0) {
          grid()->setFocus();
          // The copy carries no text, so when it passes this filter on its way to the grid, the
          // branch that returns characters to the field does not take it.
          QKeyEvent kopie(QEvent::KeyPress, k->key(), k->modifiers());
          QApplication::sendEvent(grid(), &kopie);
        }
        // The key is consumed even when the list is empty; the focus then stays in the field.
        return true;
      }
      if (k->key() == Qt::Key_Escape) {
        grid()->setFocus();
        return true;
      }
      // Only notes whether the key was a search character; the key itself still goes to the field,
      // whose textEdited signal starts the timer.
      RefreshSMSKomunikace = !k->text().isEmpty() && JeZnakVyhledavani(k->text().at(0));
    } else if (watched == grid() && !k->text().isEmpty() && JeZnakVyhledavani(k->text().at(0))) {
      hledani()->setFocus();
      // This copy keeps the text, so the field inserts it. It passes this filter again as a key of
      // the field, which sets RefreshSMSKomunikace and allows the completion.
      QKeyEvent kopie(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
      QApplication::sendEvent(hledani(), &kopie);
      return true;
    }
  }
  return TVkForm::eventFilter(watched, event);
}
