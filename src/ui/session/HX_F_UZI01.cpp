// The users codebook window: the list over its model, type-ahead search, sorts, deletion and logins.
#include "ui/session/HX_F_UZI01.h"

#include "ui/session/HX_F_UZI03.h"
#include "ui/session/okna_spravy.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "ui/infra/sluzby.h"

#include <QtCore/QAbstractTableModel>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Keeps the list of users in an MDI child window and starts the work on a chosen user. Nearly
// every action ends in CisUziShow, which reads the rows again by the current sort and filter,
// gives them to the model and puts the cursor back on a given user. The search fields and the grid
// pass keys to each other through eventFilter, which also tells ObnovVyberUzivatelu whether to
// complete the typed text. Editing goes to the shared detail window HX_F_UZI03, which must be
// released of unsaved values before it is filled again. The sort, the layout and the window
// position are stored in the destructor and read back in the constructor.
HX_FORMULAR(THX_F_UZI01, HX_F_UZI01)

namespace hx::session {

/// The rows of the list with the columns of the grid, each under its field name.
class ModelUzivatelu : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;

  // The field name identifies the column to code, while the caption is only what the user sees in
  // the header.
  struct Sloupec {
    const char *pole;
    const char *titulek;
  };
  // The position in this table is the column number used by the switch in data(), so a column
  // added or moved here must be changed there too. The captions hold accented letters and are
  // therefore read as UTF-8.
  static constexpr Sloupec kSloupce[] = {{"hasLogin", "Login"},   {"titul", "Titul před"}, {"prijmeni", "Příjmení"},
                                         {"jmeno", "Jméno"},      {"titulZa", "Titul za"}, {"podpis", "Podpis"},
                                         {"UserName", "Uživatelské jméno"}, {"tel", "Telefon"}, {"email", "Email"}};

  // The reset makes attached views drop their current index, so CisUziShow has to select a row
  // again after each call.
  void nastav(QList<hx::session::RadekUzivatele> radky) {
    beginResetModel();
    m_radky = std::move(radky);
    endResetModel();
  }
  const QList<hx::session::RadekUzivatele> &radky() const { return m_radky; }

  // A valid parent gives zero here and in columnCount, because rows of a flat table have no
  // children.
  int rowCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : int(m_radky.size()); }
  int columnCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : int(std::size(kSloupce)); }

  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= m_radky.size())
      return {};
    const hx::session::RadekUzivatele &r = m_radky.at(index.row());
    // The login column answers only with a check state and its alignment; an empty display value
    // keeps text from appearing beside the box.
    if (index.column() == 0) {
      if (role == Qt::CheckStateRole)
        return r.hasLogin ? Qt::Checked : Qt::Unchecked;
      if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
      return {};
    }
    if (role != Qt::DisplayRole)
      return {};
    const TRec_CisUzi &u = r.rec;
    switch (index.column()) {
    case 1:
      return u.titul;
    case 2:
      return u.prijmeni;
    case 3:
      return u.jmeno;
    case 4:
      return u.titulZa;
    case 5:
      return u.podpis;
    case 6:
      return u.UserName;
    case 7:
      return u.tel;
    // Reached by column 8, the last entry of kSloupce.
    default:
      return u.email;
    }
  }

  QVariant headerData(int sekce, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || sekce < 0 || sekce >= columnCount())
      return {};
    if (role == Qt::DisplayRole)
      return QString::fromUtf8(kSloupce[sekce].titulek);
    // Under its own role the field name stays available whatever the caption says or wherever the
    // user has moved the column.
    if (role == hx::ui::RoleNazevPole)
      return QString::fromLatin1(kSloupce[sekce].pole);
    return {};
  }

private:
  // Row i of the grid is item i of this list; the window relies on that when it takes a record by
  // the row of the current index.
  QList<hx::session::RadekUzivatele> m_radky;
};

} // namespace hx::session

namespace {

// Serves as the object name and also as the key of the stored sort, so changing it would lose the
// saved setting.
const QString kFormular = QStringLiteral("HX_F_UZI01");
const QString kTitulekZruseni = QStringLiteral("Zrušení uživatele");

} // namespace

QAction *THX_F_UZI01::akce(const char *nazev, const QString &text, const QString &napoveda, const QKeySequence &klavesa) {
  return hx::ui::akceOkna(this, nazev, text, napoveda, klavesa, hx::ui::VolbaAkce::StavovyTip);
}

THX_F_UZI01::THX_F_UZI01(QWidget *parent) : TVkForm(parent) {
  setObjectName(kFormular);
  // Closing destroys the window, which is why the destructor is the place that stores the
  // settings.
  setAttribute(Qt::WA_DeleteOnClose);
  FormCaptionNavrh = QStringLiteral("Číselník uživatelů");
  setFormCaption(FormCaptionNavrh);
  // An MDI child from the start, so that its first placement is centred in the main window's area.
  setFormStyle(fsMDIChild);

  Act_CisUzi_Oprava = akce("Act_CisUzi_Oprava", QStringLiteral("Oprava uživatele"), QStringLiteral("Oprava položky číselníku uživatelů"),
                           QKeySequence(Qt::Key_F3));
  Act_CisUzi_Novy = akce("Act_CisUzi_Novy", QStringLiteral("Nový uživatel"), QStringLiteral("Nová položka číselníku uživatelů"),
                         QKeySequence(Qt::Key_F4));
  Act_CisUzi_Zrus = akce("Act_CisUzi_Zrus", QStringLiteral("Zrušení uživatele"), QStringLiteral("Zrušení položky číselníku uživatelů"),
                         QKeySequence(Qt::Key_F5));
  Act_CisUzi_VytvorLogin = akce("Act_CisUzi_VytvorLogin", QStringLiteral("Vytvoř login"), QStringLiteral("Vytvoření loginu v databázi"));
  Act_CisUzi_ZrusLogin = akce("Act_CisUzi_ZrusLogin", QStringLiteral("Zruš login"), QStringLiteral("Odstranění loginu z databáze"));
  Act_CisUzi_TriPrijmeni = akce("Act_CisUzi_TriPrijmeni", QStringLiteral("Příjmení"),
                                QStringLiteral("Třídění číselníku uživatelé dle příjmení"));
  Act_CisUzi_TriUserName = akce("Act_CisUzi_TriUserName", QStringLiteral("UserName"),
                                QStringLiteral("Třídění číselníku uživatelé dle UserName"));
  Act_CisUzi_Nastaveni = akce("Act_CisUzi_Nastaveni", QStringLiteral("Nastavení přehledu"),
                              QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  Act_CisUzi_Exit = akce("Act_CisUzi_Exit", QStringLiteral("Konec"), QStringLiteral("Ukončení práce s číselníkem uživatelů"),
                         QKeySequence(Qt::Key_Escape));
  // The two sort actions are not in an exclusive group; ZobrazTrideni keeps just one of them
  // checked.
  Act_CisUzi_TriPrijmeni->setCheckable(true);
  Act_CisUzi_TriUserName->setCheckable(true);

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  MM_Menu = new QMenuBar(this);
  MM_Menu->setObjectName(QStringLiteral("MM_Menu"));
  naplnMenu(MM_Menu->addMenu(QStringLiteral("Uživatelé")));
  hlavni->setMenuBar(MM_Menu);
  TB_CisUzi = new QToolBar(this);
  TB_CisUzi->setObjectName(QStringLiteral("TB_CisUzi"));
  TB_CisUzi->addAction(Act_CisUzi_Oprava);
  TB_CisUzi->addAction(Act_CisUzi_Novy);
  TB_CisUzi->addAction(Act_CisUzi_Zrus);
  hlavni->addWidget(TB_CisUzi);

  // Builds one search panel and writes the new field into the member passed by reference. The
  // event filter set here is what routes the field's keys and focus changes to eventFilter.
  auto panel = [this](const char *nazev, const QString &popis, TVkEdit *&pole, const char *nazevPole) {
    auto *p = new QWidget(this);
    p->setObjectName(QString::fromLatin1(nazev));
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(6, 4, 6, 4);
    l->addWidget(new QLabel(popis, p));
    pole = new TVkEdit(p);
    pole->setObjectName(QString::fromLatin1(nazevPole));
    pole->setFixedWidth(200);
    pole->installEventFilter(this);
    l->addWidget(pole);
    l->addStretch();
    return p;
  };
  P_FiltrPrijmeni = panel("P_FiltrPrijmeni", QStringLiteral("Příjmení, jméno:"), E_VyberPrijmeni, "E_VyberPrijmeni");
  P_FiltrUserName = panel("P_FiltrUserName", QStringLiteral("Uživatelské jméno:"), E_VyberUserName, "E_VyberUserName");
  hlavni->addWidget(P_FiltrPrijmeni);
  hlavni->addWidget(P_FiltrUserName);

  G_CisUzi = new TVkDBGrid(this);
  G_CisUzi->setObjectName(QStringLiteral("G_CisUzi"));
  m_model = new hx::session::ModelUzivatelu(this);
  // The model has to be set before the column width, the saved layout and the connection to
  // selectionModel() below, because setModel gives the view a new selection model.
  G_CisUzi->setModel(m_model);
  G_CisUzi->horizontalHeader()->resizeSection(0, 35);
  G_CisUzi->setContextMenuPolicy(Qt::CustomContextMenu);
  G_CisUzi->installEventFilter(this);
  PM_CisUzi = new QMenu(this);
  PM_CisUzi->setObjectName(QStringLiteral("PM_CisUzi"));
  // The menu bar and the context menu share the same action objects, so enabling or checking an
  // action shows in both.
  naplnMenu(PM_CisUzi);
  // A scroll area reports this position in viewport coordinates, hence the mapping through the
  // viewport and not through the grid itself.
  connect(G_CisUzi, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_CisUzi->popup(G_CisUzi->viewport()->mapToGlobal(p)); });
  connect(G_CisUzi, &QAbstractItemView::doubleClicked, Act_CisUzi_Oprava, &QAction::trigger);
  connect(G_CisUzi->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { NastavAkceLoginu(); });
  hlavni->addWidget(G_CisUzi, 1);
  resize(760, 480);

  connect(Act_CisUzi_Oprava, &QAction::triggered, this, &THX_F_UZI01::OpravaUzivatele);
  connect(Act_CisUzi_Novy, &QAction::triggered, this, &THX_F_UZI01::NovyUzivatel);
  connect(Act_CisUzi_Zrus, &QAction::triggered, this, &THX_F_UZI01::ZrusUzivatele);
  connect(Act_CisUzi_VytvorLogin, &QAction::triggered, this, &THX_F_UZI01::VytvorLoginUzivatele);
  connect(Act_CisUzi_ZrusLogin, &QAction::triggered, this, &THX_F_UZI01::ZrusLoginUzivatele);
  connect(Act_CisUzi_TriPrijmeni, &QAction::triggered, this, [this] { NastavTrideni(TrideniPrijmeni); });
  connect(Act_CisUzi_TriUserName, &QAction::triggered, this, [this] { NastavTrideni(TrideniUserName); });
  connect(Act_CisUzi_Nastaveni, &QAction::triggered, this, &THX_F_UZI01::NastaveniPrehledu);
  connect(Act_CisUzi_Exit, &QAction::triggered, this, [this] { Zavri(); });
  // textChanged also fires when code sets the text, unlike textEdited; ObnovVyberUzivatelu
  // therefore guards against its own completion.
  connect(E_VyberPrijmeni, &QLineEdit::textChanged, this, [this] { ObnovVyberUzivatelu(E_VyberPrijmeni); });
  connect(E_VyberUserName, &QLineEdit::textChanged, this, [this] { ObnovVyberUzivatelu(E_VyberUserName); });

  NastavVzhledMenu(this);
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    } catch (const EHX_Databaze &) {
      // The list then stays empty; ZobrazCiselnik tells why.
    }
  }
  NactiPoziciOkna(this, false);
  NactiNastaveniGridu(this, G_CisUzi);
  TRec_Params p{kFormular, QStringLiteral("trideni"), {}};
  // Only the stored value "2" selects the sort by user name. A missing parameter or any other
  // value falls back to the surname.
  Trideni = NactiParametr(p) && p.paramValue == QLatin1String("2") ? TrideniUserName : TrideniPrijmeni;
  ZobrazTrideni();
}

// The child widgets still exist while this body runs, so the grid's layout can be read here. The
// connection is given up last.
THX_F_UZI01::~THX_F_UZI01() {
  UlozPoziciOkna(this, false);
  UlozNastaveniGridu(this, G_CisUzi);
  UlozParametr(TRec_Params{kFormular, QStringLiteral("trideni"),
                           Trideni == TrideniUserName ? QStringLiteral("2") : QStringLiteral("1")});
  // Does nothing when FormClose has already returned the buttons.
  pujcTlacitka(false);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

void THX_F_UZI01::naplnMenu(QMenu *menu) {
  menu->addAction(Act_CisUzi_Oprava);
  menu->addAction(Act_CisUzi_Novy);
  menu->addAction(Act_CisUzi_Zrus);
  menu->addSeparator();
  menu->addAction(Act_CisUzi_VytvorLogin);
  menu->addAction(Act_CisUzi_ZrusLogin);
  menu->addSeparator();
  QMenu *trideni = menu->addMenu(QStringLiteral("Třídění"));
  trideni->menuAction()->setToolTip(QStringLiteral("Volba třídění"));
  trideni->addAction(Act_CisUzi_TriPrijmeni);
  trideni->addAction(Act_CisUzi_TriUserName);
  menu->addSeparator();
  menu->addAction(Act_CisUzi_Nastaveni);
  menu->addSeparator();
  menu->addAction(Act_CisUzi_Exit);
}

// Both checks, the administrator role and the right to view, come before the window is shown. A
// failed one closes it and returns at once, since the close also schedules its deletion.
void THX_F_UZI01::ZobrazCiselnik() {
  const QString caption = FormCaption();
  if (!HX_F_DM || !HX_F_DM->IsUserSysAdmin(HX_F_DM->Rec_Akt_Uzivatel.UserName)) {
    hx::session::Zprava(this, QMessageBox::Critical, caption,
                        QStringLiteral("Údržbu číselníku uživatelů mohou provádět pouze administrátoři databáze!"));
    Zavri();
    return;
  }
  if (!hx::session::MaPravo(QStringLiteral("CISUZI"), OpravneniProhlizeni, caption)) {
    Zavri();
    return;
  }
  ZobrazMDI();
  if (QMdiArea *area = MdiArea()) {
    // The connection is remembered, so calling ZobrazCiselnik again on an open window does not
    // connect a second time.
    if (!m_aktivaceOkna)
      m_aktivaceOkna = connect(area, &QMdiArea::subWindowActivated, this,
                               [this](QMdiSubWindow *okno) { pujcTlacitka(okno && okno == mdiSubWindow()); });
    // The window may have become active before the signal was connected, so the present state is
    // applied directly. The first test matters when no subwindow is active: two null pointers
    // would otherwise compare as equal.
    pujcTlacitka(area->activeSubWindow() && area->activeSubWindow() == mdiSubWindow());
  }
  CisUziShow(Rec_CisUzi);
}

void THX_F_UZI01::pujcTlacitka(bool pujcit) {
  // Repeated calls with the same value end here, so each loan of the buttons is matched by one
  // return although several places ask for it.
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_NastaveniPrehledu(Act_CisUzi_Nastaveni);
    NastavButton_ChangeItem(Act_CisUzi_Oprava);
    NastavButton_NewItem(Act_CisUzi_Novy);
    NastavButton_DeleteItem(Act_CisUzi_Zrus);
  } else {
    ZrusButton_NastaveniPrehledu(Act_CisUzi_Nastaveni);
    ZrusButton_ChangeItem(Act_CisUzi_Oprava);
    ZrusButton_NewItem(Act_CisUzi_Novy);
    ZrusButton_DeleteItem(Act_CisUzi_Zrus);
  }
}

// Reads the list again and moves the cursor to the user in rec, matched by UserID. When UserID is
// 0 or the user is not among the rows read, the cursor goes to the first row.
void THX_F_UZI01::CisUziShow(TRec_CisUzi &rec) {
  const bool prijmeni = Trideni == TrideniPrijmeni;
  const QString filtr = prijmeni ? FiltrPrijmeni : FiltrUserName;
  // The login column costs the server a question; it is asked only while the column shows.
  const int sloupec = NajdiSloupecGridu(G_CisUzi, QStringLiteral("hasLogin"));
  const bool sLoginy = sloupec >= 0 && G_CisUzi->JeSloupecViditelny(sloupec);
  // Stays empty when there is no connection or the query throws, so the grid is then cleared and
  // does not keep showing old rows.
  QList<hx::session::RadekUzivatele> radky;
  try {
    if (ADO_Spojeni.jePripojeno())
      radky = hx::session::NactiSeznamUzivatelu(db(), Trideni, filtr, sLoginy);
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaptionNavrh, e.zprava());
  }
  m_model->nastav(radky);
  // For a user in the third row the loop below gives 2; for one hidden by the filter the value
  // stays 0; an empty list keeps -1 and nothing is selected.
  int radek = radky.isEmpty() ? -1 : 0;
  if (rec.UserID != 0)
    for (int i = 0; i < radky.size(); ++i)
      if (radky.at(i).rec.UserID == rec.UserID) {
        radek = i;
        break;
      }
  if (radek >= 0)
    G_CisUzi->setCurrentIndex(m_model->index(radek, 0));
  setFormCaption(filtr.isEmpty() ? FormCaptionNavrh : FormCaptionNavrh + QStringLiteral(" (výběr)"));
  // Called directly because an empty list selects no row, and the actions would otherwise keep the
  // state of the previous one.
  NastavAkceLoginu();
}

// Without a current row the result is an empty record, which callers recognise by UserID 0.
TRec_CisUzi THX_F_UZI01::ZjistiAktualnihoUzivatele() const {
  const QModelIndex i = G_CisUzi->currentIndex();
  if (!i.isValid() || i.row() >= m_model->radky().size())
    return TRec_CisUzi{};
  return m_model->radky().at(i.row()).rec;
}

void THX_F_UZI01::NastavAkceLoginu() {
  // Both actions go off first, so with no current row neither can be used. With a row, hasLogin
  // enables exactly one of them.
  Act_CisUzi_VytvorLogin->setEnabled(false);
  Act_CisUzi_ZrusLogin->setEnabled(false);
  const QModelIndex i = G_CisUzi->currentIndex();
  if (!i.isValid())
    return;
  const bool login = m_model->radky().at(i.row()).hasLogin;
  Act_CisUzi_ZrusLogin->setEnabled(login);
  Act_CisUzi_VytvorLogin->setEnabled(!login);
}

void THX_F_UZI01::ZobrazTrideni() {
  // A click on a checkable action toggles it, so choosing the sort already in use would uncheck
  // it. Clearing both and checking one by Trideni restores the right mark; setChecked does not
  // emit triggered, so this does not call NastavTrideni again.
  Act_CisUzi_TriPrijmeni->setChecked(false);
  Act_CisUzi_TriUserName->setChecked(false);
  P_FiltrPrijmeni->hide();
  P_FiltrUserName->hide();
  if (Trideni == TrideniPrijmeni) {
    Act_CisUzi_TriPrijmeni->setChecked(true);
    P_FiltrPrijmeni->show();
  } else {
    Act_CisUzi_TriUserName->setChecked(true);
    P_FiltrUserName->show();
  }
}

void THX_F_UZI01::NastavTrideni(TTrideni trideni) {
  Trideni = trideni;
  ZobrazTrideni();
  // Taken from the old rows before they are replaced, so the cursor stays on the same user in the
  // new order. Each sort has its own filter text, and if that one leaves the user out, the first
  // row is selected.
  Rec_CisUzi = ZjistiAktualnihoUzivatele();
  CisUziShow(Rec_CisUzi);
}

TVkEdit *THX_F_UZI01::viditelnePole() const { return Trideni == TrideniPrijmeni ? E_VyberPrijmeni : E_VyberUserName; }

// Filters the list by the typed text and, after a typed character, completes the field from the
// first row. With "No" typed and a first row of "Novák" and "Jan", the field becomes "NovákJan"
// with 6 characters selected from position 2, so the next key replaces the added part.
void THX_F_UZI01::ObnovVyberUzivatelu(TVkEdit *pole) {
  // The setText below fires textChanged again. Returning here keeps the filter at what the user
  // typed; otherwise it would narrow to the completed name.
  if (CisUziRefreshProgress)
    return;
  (pole == E_VyberPrijmeni ? FiltrPrijmeni : FiltrUserName) = pole->text();
  // An empty record puts the cursor on the first match, the same row the completion is taken from.
  TRec_CisUzi prazdny;
  CisUziShow(prazdny);
  if (!RefreshCisUzi)
    return;
  CisUziRefreshProgress = true;
  // The request is used up at once, so a later change of text that comes from no typed character
  // is not completed.
  RefreshCisUzi = false;
  if (!m_model->radky().isEmpty()) {
    const TRec_CisUzi &prvni = m_model->radky().first().rec;
    const QString doplneni = Trideni == TrideniPrijmeni ? prvni.prijmeni + prvni.jmeno : prvni.UserName;
    const QString text = pole->text();
    // The comparison ignores case, and it also leaves the field alone when the first row was found
    // by something other than the beginning of this text.
    if (!text.isEmpty() && text.toUpper() == doplneni.left(text.size()).toUpper()) {
      pole->setText(doplneni);
      pole->setSelection(int(text.size()), int(doplneni.size() - text.size()));
    }
  } else {
    // Reached only after a typed character that leaves the list empty; deleting has already
    // returned above.
    QApplication::beep();
  }
  CisUziRefreshProgress = false;
}

// Returning true consumes the event. Cases that only break still reach the base class, so the
// field handles the key as usual.
bool THX_F_UZI01::eventFilter(QObject *watched, QEvent *event) {
  auto *pole = qobject_cast<TVkEdit *>(watched);
  if (pole && (pole == E_VyberPrijmeni || pole == E_VyberUserName)) {
    switch (event->type()) {
    case QEvent::KeyPress: {
      auto *k = static_cast<QKeyEvent *>(event);
      const int klavesa = k->key();
      if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter || klavesa == Qt::Key_Up || klavesa == Qt::Key_Down) {
        // With an empty list there is no row to move to, so the key stays with the field.
        if (m_model->rowCount() > 0) {
          G_CisUzi->setFocus();
          PredejKlavesu(G_CisUzi, klavesa);
          return true;
        }
        break;
      }
      if (klavesa == Qt::Key_Escape) {
        // Moving the focus raises FocusOut, which enables Act_CisUzi_Exit again. The first Esc
        // therefore only leaves the field and a second one closes the window.
        G_CisUzi->setFocus();
        return true;
      }
      // Only a typed search character asks for completion; deleting never does.
      const QString znak = k->text();
      // The key press is filtered before the field changes its text, so the flag is ready when
      // textChanged calls ObnovVyberUzivatelu.
      RefreshCisUzi = znak.size() == 1 && JeZnakVyhledavani(znak.at(0));
      break;
    }
    case QEvent::FocusIn:
      // Esc belongs to the search field while it has the focus, not to closing the window.
      Act_CisUzi_Exit->setEnabled(false);
      break;
    case QEvent::FocusOut:
      Act_CisUzi_Exit->setEnabled(true);
      break;
    default:
      break;
    }
  } else if (watched == G_CisUzi && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    const QString znak = k->text();
    // Typing over the grid starts a search, but combinations with Ctrl or Alt are left to
    // shortcuts.
    if (znak.size() == 1 && JeZnakVyhledavani(znak.at(0)) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      TVkEdit *cil = viditelnePole();
      cil->setFocus();
      // The character is handed over after the focus, so the key that started the search also
      // becomes part of it.
      PredejZnak(cil, znak.at(0));
      return true;
    }
  }
  return TVkForm::eventFilter(watched, event);
}

void THX_F_UZI01::OpravaUzivatele() {
  TRec_CisUzi rec = ZjistiAktualnihoUzivatele();
  if (rec.UserID == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Oprava uživatele"),
                        QStringLiteral("Číselník uživatelů neobsahuje žádného uživatele k opravě."));
    return;
  }
  // Asked before the detail is created or filled, so a refusal leaves the typed values as they
  // are.
  if (!uvolniDetail())
    return;
  Vytvor_HX_F_UZI03();
  if (HX_F_UZI03)
    HX_F_UZI03->OpravaUzivatele(rec);
}

void THX_F_UZI01::NovyUzivatel() {
  // An empty record with no UserID is what the detail starts from for a new user.
  TRec_CisUzi rec;
  if (!uvolniDetail())
    return;
  Vytvor_HX_F_UZI03();
  if (HX_F_UZI03)
    HX_F_UZI03->NovyUzivatel(rec);
}

// Returns true when the detail may be filled with another user. That holds at once if it does not
// exist or has no unsaved changes; otherwise it must first agree to close.
bool THX_F_UZI01::uvolniDetail() {
  // The detail is reused for the next user and filled anew, which would drop what was typed into it.
  if (!HX_F_UZI03 || !HX_F_UZI03->NeulozeneZmeny())
    return true;
  if (!HX_F_UZI03->Zavri())
    return false;
  Uvolni_HX_F_UZI03();
  return true;
}

void THX_F_UZI01::NastaveniPrehledu() {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(G_CisUzi, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
  // The reload is needed because the user may have just shown the login column, whose values are
  // read only while it is visible.
  TRec_CisUzi rec = ZjistiAktualnihoUzivatele();
  CisUziShow(rec);
}

// The steps go from the cheapest refusal to the final change: the right, dependent records, the
// lock on the row, the confirmation, the two questions about the server, and then the deletion.
// Each refusal leaves the user in place.
void THX_F_UZI01::ZrusUzivatele() {
  if (!hx::session::MaPravo(QStringLiteral("CISUZI"), OpravneniZruseni, FormCaption())) {
    Zavri();
    return;
  }
  TRec_CisUzi rec = ZjistiAktualnihoUzivatele();
  if (rec.UserID == 0)
    return;
  // Picks the user to stand on afterwards: the next row, or the same one at the end. With 5 rows,
  // row 1 gives 2 and row 4 gives 4; with no current row the result is an empty record. It reads
  // the grid, so it must run before the list is loaded again.
  auto naDalsi = [this] {
    const QModelIndex i = G_CisUzi->currentIndex();
    const int dalsi = i.isValid() && i.row() + 1 < m_model->rowCount() ? i.row() + 1 : (i.isValid() ? i.row() : -1);
    return dalsi >= 0 ? m_model->radky().at(dalsi).rec : TRec_CisUzi{};
  };
  const QStringList zavislosti = hx::session::ZavislostiUzivatele(rec.UserName);
  if (!zavislosti.isEmpty()) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulekZruseni,
                        PripojSeznamKeZprave(QStringLiteral("Vybraného uživatele nelze zrušit z důvodu závislosti dalších záznamů!"),
                                             zavislosti));
    CisUziShow(rec);
    G_CisUzi->setFocus();
    return;
  }
  try {
    // The object lives only inside the try block, so every early return below ends it without
    // proved having been called.
    hx::session::ZruseniUzivatele zruseni(db(), rec.UserID);
    if (!zruseni.zamkni()) {
      HX_F_DM->ZobrazInfZamceno();
      // A row that cannot be locked is skipped by moving the cursor on to the following user.
      Rec_CisUzi = naDalsi();
      CisUziShow(Rec_CisUzi);
      return;
    }
    const QString otazka = QStringLiteral("Opravdu si přejete zrušit uživatele:") + QLatin1Char('\n') + rec.UserName +
                           QStringLiteral(" - ") + rec.prijmeni + QLatin1Char(' ') + rec.jmeno + QLatin1Char('?');
    if (hx::session::Zprava(this, QMessageBox::Warning, kTitulekZruseni, otazka, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) != QMessageBox::Yes) {
      CisUziShow(rec);
      G_CisUzi->setFocus();
      return;
    }
    // The server side is asked for while the row is held and goes in the same transaction, so the
    // user and the login go together or not at all.
    bool zrusitLogin = hx::session::Zprava(this, QMessageBox::Warning, kTitulekZruseni,
                                           QStringLiteral("Přejete si zrušit login uživatele v databázi?"),
                                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    bool zrusitUzivateleDB = false;
    // Asked only when the login is to stay and the database user exists. The first test also
    // spares the query when the login is going to be removed.
    if (!zrusitLogin && zruseni.maUzivateleDB(rec.UserName))
      zrusitUzivateleDB = hx::session::Zprava(this, QMessageBox::Warning, kTitulekZruseni,
                                              QStringLiteral("Přejete si zrušit oprávnění pracovat s daty?"),
                                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    Rec_CisUzi = naDalsi();
    // On the last row naDalsi returns the user being deleted. Clearing the record keeps Rec_CisUzi
    // from holding a user who is gone, and the cursor then goes to the first row.
    if (Rec_CisUzi.UserID == rec.UserID)
      Rec_CisUzi = TRec_CisUzi{};
    zruseni.proved(rec.UserName, zrusitLogin, zrusitUzivateleDB);
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulekZruseni,
                        QStringLiteral("Uživatele se nepodařilo zrušit, nic nebylo změněno.") + QStringLiteral("\n\n") + e.zprava());
    // After a failure the list is read again with the cursor on the same user, and Rec_CisUzi is
    // not used.
    CisUziShow(rec);
    G_CisUzi->setFocus();
    return;
  }
  CisUziShow(Rec_CisUzi);
  G_CisUzi->setFocus();
}

void THX_F_UZI01::VytvorLoginUzivatele() {
  TRec_CisUzi rec = ZjistiAktualnihoUzivatele();
  if (rec.UserID == 0)
    return;
  const QString titulek = QStringLiteral("Login (vytvoření)");
  bool bezHesla = false;
  try {
    // The result says whether the login was left without a password, which only adds a sentence to
    // the final message.
    bezHesla = hx::session::VytvorLoginUzivatele(db(), rec.UserName, HX_F_DM ? HX_F_DM->DatabaseName : QString());
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, titulek, e.zprava());
    return;
  }
  // The reload comes before the message, so the list is already up to date while the message is
  // open.
  CisUziShow(rec);
  G_CisUzi->setFocus();
  // No password is kept anywhere that could be given to the new login.
  QString text = QStringLiteral("Login byl vytvořen.");
  if (bezHesla)
    text += QStringLiteral("\n\nLogin zatím nemá heslo; nastavte ho v detailu uživatele (Oprava uživatele).");
  hx::session::Zprava(this, QMessageBox::Warning, titulek, text);
}

void THX_F_UZI01::ZrusLoginUzivatele() {
  TRec_CisUzi rec = ZjistiAktualnihoUzivatele();
  // No current user means nothing to remove; the method ends without a message.
  if (rec.UserID == 0)
    return;
  const QString titulek = QStringLiteral("Login (zrušení)");
  try {
    hx::session::ZrusLoginUzivatele(db(), rec.UserName);
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, titulek, e.zprava());
    return;
  }
  CisUziShow(rec);
  G_CisUzi->setFocus();
  hx::session::Zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Login byl zrušen."));
}

bool THX_F_UZI01::FormCloseQuery() {
  // The detail goes with the list through its own close, which asks for typed values and gives back
  // the row and the guard it holds; when it stays open, so does the list.
  return !HX_F_UZI03 || HX_F_UZI03->Zavri();
}

// Runs ahead of the destructor: the toolbar buttons go back and the rows are dropped, so from then
// on ZjistiAktualnihoUzivatele returns an empty record.
void THX_F_UZI01::FormClose() {
  pujcTlacitka(false);
  m_model->nastav({});
  Uvolni_HX_F_UZI03();
}
