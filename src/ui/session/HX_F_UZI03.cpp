// The user detail editor: its pages, the load into them, the checks, the save and the server side after it.
#include "ui/session/HX_F_UZI03.h"

#include "ui/infra/akce_okna.h"
#include "ui/infra/ciselnik_ovladace.h"

#include "ui/session/HX_F_UZI01.h"
#include "ui/session/okna_spravy.h"
#include "ui/session/vybery.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkListView.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/maska.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtGui/QAction>
#include <QtGui/QIntValidator>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

// Edits one user at a time in an MDI window, through a DetailUzivatele that travels from the
// database into the controls and back. OpravaUzivatele and NovyUzivatel show it with
// ZobrazUdajeUzivatele and keep it in m_nacteny; UlozUzivatele collects it with
// NactiUdajeUzivatele, checks it, commits it and then sets up the server login. The checked
// workplaces drive the default workplace box and the four value tables, so the lists must be
// filled before those. Two locks accompany the work: m_zamek on the edited row, and the signed-in
// user's login guard, which is lent out during a correction of the own row.
HX_FORMULAR(THX_F_UZI03, HX_F_UZI03)

namespace {

using hx::session::DetailUzivatele;
using hx::session::MoznostiUzivatele;
using M = MoznostiUzivatele;

const QString kTitulek = QStringLiteral("Číselník uživatelů - detail");
// Sits on the name cell of a value table and holds the workplace code, so reading a row back never
// depends on the displayed name.
constexpr int RoleKod = Qt::UserRole;
// Sits on the value cell and carries the edit mask to DelegatHodnoty, which reads it when an
// editor opens.
constexpr int RoleMaska = Qt::UserRole + 1;

// The value cell of a per-workplace table: an edit with the table's mask and the ellipsis button
// that opens the codebook's picker.
class DelegatHodnoty : public QStyledItemDelegate {
public:
  // The callback gets the row number of the cell whose ellipsis button was pressed. The delegate
  // knows nothing of the codebooks; the form passes the handler that belongs to the table.
  DelegatHodnoty(QObject *rodic, std::function<void(int)> tlacitko) : QStyledItemDelegate(rodic), m_tlacitko(std::move(tlacitko)) {}

  // The editor lives as long as the cell is being edited. The row is fixed at creation, which
  // holds because naplnTabulku removes the rows, and their editors with them, before it builds new
  // ones.
  QWidget *createEditor(QWidget *rodic, const QStyleOptionViewItem &, const QModelIndex &index) const override {
    auto *e = new hx::ui::VkEditSTlacitkem(rodic);
    e->setObjectName(QStringLiteral("E_Hodnota"));
    hx::ui::NastavMasku(e, index.data(RoleMaska).toString());
    const int radek = index.row();
    // The editor is also the context object of the connection, so the lambda is disconnected when
    // the editor is destroyed and can't fire for a cell that is no longer edited.
    connect(e, &hx::ui::VkEditSTlacitkem::ButtonClick, e, [this, radek] { m_tlacitko(radek); });
    return e;
  }
  void setEditorData(QWidget *editor, const QModelIndex &index) const override {
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
  }
  // The value goes through HodnotaMasky rather than text(), as the raw text of a masked edit can
  // contain the blanks of the mask, which must not get into the saved value.
  void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
    model->setData(index, hx::ui::HodnotaMasky(static_cast<QLineEdit *>(editor)), Qt::EditRole);
  }

private:
  std::function<void(int)> m_tlacitko;
};

// Builds an empty table with the workplace in column 0 and its value in column 1. AllEditTriggers
// opens the editor on any way of reaching a cell; column 0 stays closed to it because naplnTabulku
// leaves the editable flag off its items.
QTableWidget *tabulkaHodnot(QWidget *rodic, const char *nazev, const QString &hodnota) {
  auto *t = new QTableWidget(0, 2, rodic);
  t->setObjectName(QString::fromLatin1(nazev));
  t->setHorizontalHeaderLabels({QStringLiteral("Pracoviště"), hodnota});
  t->horizontalHeader()->setStretchLastSection(true);
  t->verticalHeader()->setVisible(false);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::AllEditTriggers);
  return t;
}

TVkListView *seznam(QWidget *rodic, const char *nazev, const QStringList &sloupce) {
  auto *v = new TVkListView(rodic);
  v->setObjectName(QString::fromLatin1(nazev));
  v->setColumnCount(int(sloupce.size()));
  v->setHeaderLabels(sloupce);
  return v;
}

// A maxDelka of 0 means that no limit is set here and the default of QLineEdit stays. With heslo
// the typed characters are hidden on screen, while text() still returns them in plain form for the
// save.
TVkEdit *pole(QWidget *rodic, const char *nazev, int maxDelka = 0, bool heslo = false) {
  auto *e = new TVkEdit(rodic);
  e->setObjectName(QString::fromLatin1(nazev));
  if (maxDelka > 0)
    e->setMaxLength(maxDelka);
  if (heslo)
    e->setEchoMode(QLineEdit::Password);
  return e;
}

QCheckBox *zaskrtavaci(QWidget *rodic, const char *nazev, const QString &text) {
  auto *c = new QCheckBox(text, rodic);
  c->setObjectName(QString::fromLatin1(nazev));
  return c;
}

// The edit masks of the value cells; the surgery's blank changes once the workplace list was changed.
QString maskaTabulky(const QString &tabulka, bool nacteni) {
  // The tables are told apart by the object names given in vytvorStranky, so renaming a table
  // there means changing it here as well. Names not listed, such as VLE_Strediska and
  // VLE_PSymboly, fall through to the six-digit mask at the end.
  if (tabulka == QLatin1String("VLE_ICP"))
    return QStringLiteral("99999999;0;_");
  if (tabulka == QLatin1String("VLE_Ordinace"))
    return nacteni ? QStringLiteral(">aaaaaaaaaa;0;_") : QStringLiteral(">aaaaaaaaaa;0; ");
  return QStringLiteral("999999;0;_");
}

// Keeps "not set" apart from zero: an empty field gives nullopt, "0" gives 0 and "14" gives 14.
// Text that is not a whole number in the range of int also gives nullopt.
std::optional<qint32> tolerance(const TVkEdit *e) {
  bool ok = false;
  const qint32 n = e->text().trimmed().toInt(&ok);
  return ok ? std::optional<qint32>(n) : std::nullopt;
}

} // namespace

// Needs PC_Nastaveni to exist already. Pages are appended, so the order of the calls in
// vytvorStranky is the order of the tabs.
QWidget *THX_F_UZI03::stranka(const QString &titulek) {
  auto *s = new QWidget(PC_Nastaveni);
  PC_Nastaveni->addTab(s, titulek);
  return s;
}

THX_F_UZI03::THX_F_UZI03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_UZI03"));
  setFormCaption(kTitulek);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  setAttribute(Qt::WA_DeleteOnClose);

  auto *hlavni = new QVBoxLayout(this);
  auto *obsah = new QHBoxLayout;
  auto *identita = new QWidget(this);
  // The identity fields stand beside the tabs and stay visible on each page. They are created
  // before the tabs, and setTabOrder below continues from the last of them, E_Email, into
  // PC_Nastaveni.
  vytvorIdentitu(identita);
  obsah->addWidget(identita);
  PC_Nastaveni = new QTabWidget(this);
  PC_Nastaveni->setObjectName(QStringLiteral("PC_Nastaveni"));
  PC_Nastaveni->setTabPosition(QTabWidget::West);
  obsah->addWidget(PC_Nastaveni, 1);
  hlavni->addLayout(obsah, 1);
  // Must follow the creation of PC_Nastaveni, which the pages are added to, and come before the
  // connections below, which use the check boxes and lists made here.
  vytvorStranky();

  Act_Ulozit = hx::ui::akceOkna(this, "Act_Ulozit", QStringLiteral("Uložit"), QStringLiteral("Uložení"), Qt::Key_F2);
  Act_Zavrit = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Zavrit"), QStringLiteral("Zavřít"), QStringLiteral("Zpět bez uložení"));
  B_Ulozit = new QPushButton(Act_Ulozit->text(), this);
  B_Ulozit->setObjectName(QStringLiteral("B_Ulozit"));
  B_Ulozit->setToolTip(Act_Ulozit->toolTip());
  B_Ulozit->setDefault(true);
  B_Zavrit = new QPushButton(Act_Zavrit->text(), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  B_Zavrit->setToolTip(Act_Zavrit->toolTip());
  TlacitkoZrusit = B_Zavrit;
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(B_Ulozit);
  tlacitka->addWidget(B_Zavrit);
  hlavni->addLayout(tlacitka);
  setTabOrder(E_Email, PC_Nastaveni);
  setTabOrder(PC_Nastaveni, B_Ulozit);
  setTabOrder(B_Ulozit, B_Zavrit);
  resize(900, 560);

  connect(Act_Ulozit, &QAction::triggered, this, &THX_F_UZI03::UlozUzivatele);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  // The buttons only trigger the actions, so F2 and a click on the save button run the same path
  // through UlozUzivatele.
  connect(B_Ulozit, &QPushButton::clicked, Act_Ulozit, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  // While a user is being loaded the signal is ignored; ZobrazUdajeUzivatele calls
  // NastavBackupOperatora itself once the fields are filled.
  connect(CB_Administrator, &QCheckBox::toggled, this, [this] {
    if (!plneniPoli)
      NastavBackupOperatora();
  });
  // These three handlers just show or enable controls, so they may also run during a load. toggled
  // comes only on a change, which is why ZobrazUdajeUzivatele calls them once more at its end:
  // loading an unchecked box into an unchecked box sends no signal.
  connect(CB_KontrolaOpravneni, &QCheckBox::toggled, this, &THX_F_UZI03::NastavZalozkuOpravneni);
  connect(CB_ElKom, &QCheckBox::toggled, this, &THX_F_UZI03::NastavPoleKomunikace);
  connect(CB_IZIP, &QCheckBox::toggled, this, &THX_F_UZI03::NastavPoleIZip);
  // itemChanged also comes when code fills or checks the list. Without the guard, each check mark
  // set during a load would rebuild the default box and the value tables from a half-filled list.
  connect(LV_Pracoviste, &QTreeWidget::itemChanged, this, [this] {
    if (!NacteniUzivatele_InProgress)
      AktualizujVychoziPracoviste();
  });
  connect(LV_ObjednaciKnihy, &QTreeWidget::itemChanged, this, [this] {
    if (!NacteniUzivatele_InProgress)
      AktualizujVychoziObjednaciKnihu();
  });

  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    } catch (const EHX_Databaze &) {
      // OpravaUzivatele and NovyUzivatel tell why nothing can be loaded.
    }
  }
  // The row lock works over this form's own connection, so it is created after the attempt to
  // connect and has to be gone before that connection ends; the destructor keeps the reverse
  // order.
  m_zamek = std::make_unique<hx::session::ZamekUzivatele>(ADO_Spojeni.db());
  NactiPoziciOkna(this, false);
  PC_Nastaveni->setCurrentIndex(0);
}

THX_F_UZI03::~THX_F_UZI03() {
  // Released first, while the connection it works over still exists; UkonciSpojeniForm comes last.
  m_zamek.reset();
  // Released by the list without the close handler: the guard still comes back.
  if (m_uvolnenZamekPrihlaseni && HX_F_DM && !Akt_Rec_CisUzi.duplicitniLogin)
    HX_F_DM->NastavZamekUsersLock(HX_F_DM->Rec_Akt_Uzivatel.UserName);
  UlozPoziciOkna(this, false);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// Creates the fields in the order they are shown. Those given no length, such as E_Titul and
// E_Podpis, are not limited here; the others take at most 30 or 50 characters.
void THX_F_UZI03::vytvorIdentitu(QWidget *rodic) {
  auto *f = new QFormLayout(rodic);
  E_Titul = pole(rodic, "E_Titul");
  E_Jmeno = pole(rodic, "E_Jmeno", 30);
  E_Prijmeni = pole(rodic, "E_Prijmeni", 30);
  E_TitulZa = pole(rodic, "E_TitulZa");
  E_Podpis = pole(rodic, "E_Podpis");
  E_UserName = pole(rodic, "E_UserName", 30);
  E_Password = pole(rodic, "E_Password", 30, true);
  E_Telefon = pole(rodic, "E_Telefon", 50);
  E_Email = pole(rodic, "E_Email", 50);
  f->addRow(QStringLiteral("Titul před:"), E_Titul);
  f->addRow(QStringLiteral("Jméno:"), E_Jmeno);
  f->addRow(QStringLiteral("Příjmení:"), E_Prijmeni);
  f->addRow(QStringLiteral("Titul za:"), E_TitulZa);
  f->addRow(QStringLiteral("Podpis:"), E_Podpis);
  f->addRow(QStringLiteral("Uživatelské jméno:"), E_UserName);
  f->addRow(QStringLiteral("Heslo:"), E_Password);
  f->addRow(QStringLiteral("Telefon:"), E_Telefon);
  f->addRow(QStringLiteral("E-Mail:"), E_Email);
  // The form watches the user name and the signature for focus, so that eventFilter can propose a
  // text for a new user.
  E_UserName->installEventFilter(this);
  E_Podpis->installEventFilter(this);
}

void THX_F_UZI03::vytvorStranky() {
  // Creates check boxes and pairs each with a bool member of MoznostiUzivatele in m_volby. Load
  // and save both loop over m_volby, so an option added to one of the lists below is shown and
  // saved without further code.
  auto volby = [this](QWidget *rodic, QLayout *l, std::initializer_list<std::tuple<const char *, const char *, bool M::*>> seznam) {
    for (const auto &[nazev, text, moznost] : seznam) {
      // The texts come as plain char arrays with Czech letters, so they must be decoded as UTF-8;
      // the object names are pure ASCII.
      QCheckBox *c = zaskrtavaci(rodic, nazev, QString::fromUtf8(text));
      l->addWidget(c);
      m_volby.append({moznost, c});
    }
  };

  // "Provozní parametry".
  {
    QWidget *s = stranka(QStringLiteral("Provozní parametry"));
    s->setObjectName(QStringLiteral("TS_ProvozniParametry"));
    auto *l = new QVBoxLayout(s);
    CB_Zablokovany = zaskrtavaci(s, "CB_Zablokovany", QStringLiteral("Účet je zablokovaný"));
    CB_DuplicitniLogin = zaskrtavaci(s, "CB_DuplicitniLogin", QStringLiteral("Povolit duplicitní přihlášení"));
    CB_KontrolaOpravneni = zaskrtavaci(s, "CB_KontrolaOpravneni", QStringLiteral("Kontrola oprávnění"));
    CB_Administrator = zaskrtavaci(s, "CB_Administrator", QStringLiteral("Administrátor databáze"));
    CB_BackupOperator = zaskrtavaci(s, "CB_BackupOperator", QStringLiteral("Backup operátor"));
    CB_ObdobiZData = zaskrtavaci(s, "CB_ObdobiZData", QStringLiteral("Období zpracování převzato z data systému"));
    for (QCheckBox *c : {CB_Zablokovany, CB_DuplicitniLogin, CB_KontrolaOpravneni, CB_Administrator, CB_BackupOperator, CB_ObdobiZData})
      l->addWidget(c);
    auto *f = new QFormLayout;
    E_CasovaToleranceVpred = pole(s, "E_CasovaToleranceVpred");
    E_CasovaToleranceVzad = pole(s, "E_CasovaToleranceVzad");
    for (TVkEdit *e : {E_CasovaToleranceVpred, E_CasovaToleranceVzad})
      e->setValidator(new QIntValidator(0, 99999, e));
    // Each label names what its field edits: "vpřed" is the days a record may lie after today.
    f->addRow(QStringLiteral("Časová tolerance budoucích záznamů (dny):"), E_CasovaToleranceVpred);
    f->addRow(QStringLiteral("Časová tolerance předchozích záznamů (dny):"), E_CasovaToleranceVzad);
    l->addLayout(f);
    l->addStretch();
  }
  // "Pracoviště", "Čekárny", "Objednací knihy".
  {
    QWidget *s = stranka(QStringLiteral("Pracoviště"));
    auto *l = new QVBoxLayout(s);
    LV_Pracoviste = seznam(s, "LV_Pracoviste", {QString(), QStringLiteral("Kód"), QStringLiteral("Název pracoviště")});
    l->addWidget(LV_Pracoviste, 1);
    auto *f = new QFormLayout;
    CB_VychoziPracoviste = new TVkComboBox(s);
    CB_VychoziPracoviste->setObjectName(QStringLiteral("CB_VychoziPracoviste"));
    // Lets eventFilter turn the Delete key into "no default workplace", a state that the items of
    // the box itself don't offer.
    CB_VychoziPracoviste->installEventFilter(this);
    f->addRow(QStringLiteral("Výchozí pracoviště:"), CB_VychoziPracoviste);
    l->addLayout(f);
  }
  {
    QWidget *s = stranka(QStringLiteral("Čekárny"));
    auto *l = new QVBoxLayout(s);
    LV_Cekarny = seznam(s, "LV_Cekarny", {QString(), QStringLiteral("Kód"), QStringLiteral("Název čekárny")});
    l->addWidget(LV_Cekarny);
  }
  {
    QWidget *s = stranka(QStringLiteral("Objednací knihy"));
    auto *l = new QVBoxLayout(s);
    LV_ObjednaciKnihy = seznam(s, "LV_ObjednaciKnihy", {QString(), QStringLiteral("Kód"), QStringLiteral("Název objednací knihy")});
    l->addWidget(LV_ObjednaciKnihy, 1);
    auto *f = new QFormLayout;
    CB_VychoziObjednaciKniha = new TVkComboBox(s);
    CB_VychoziObjednaciKniha->setObjectName(QStringLiteral("CB_VychoziObjednaciKniha"));
    CB_VychoziObjednaciKniha->installEventFilter(this);
    f->addRow(QStringLiteral("Výchozí objednací kniha:"), CB_VychoziObjednaciKniha);
    l->addLayout(f);
  }
  // The per-workplace tables.
  auto tabulka = [this](const QString &titulek, const char *nazev, const QString &hodnota, void (THX_F_UZI03::*tlacitko)(int)) {
    // Builds one page with one value table. The handler is a member function pointer, so the
    // delegate can call the right picker method with the row of the pressed button.
    QWidget *s = stranka(titulek);
    auto *l = new QVBoxLayout(s);
    QTableWidget *t = tabulkaHodnot(s, nazev, hodnota);
    // A view does not take ownership of its delegate; the table is given as the parent so that the
    // delegate is destroyed together with it. The lambda copies the member pointer, since this
    // helper has returned long before a button is pressed.
    t->setItemDelegateForColumn(1, new DelegatHodnoty(t, [this, tlacitko](int radek) { (this->*tlacitko)(radek); }));
    l->addWidget(t);
    return t;
  };
  VLE_Strediska = tabulka(QStringLiteral("Nastavení středisek"), "VLE_Strediska", QStringLiteral("Středisko"),
                          &THX_F_UZI03::VLE_StrediskaEditButtonClick);
  VLE_ICP = tabulka(QStringLiteral("Nastavení IČP"), "VLE_ICP", QStringLiteral("IČP"), &THX_F_UZI03::VLE_ICPEditButtonClick);
  VLE_Ordinace = tabulka(QStringLiteral("Nastavení ordinací"), "VLE_Ordinace", QStringLiteral("Ordinace"),
                         &THX_F_UZI03::VLE_OrdinaceEditButtonClick);
  VLE_PSymboly = tabulka(QStringLiteral("Nastavení p.symbolů"), "VLE_PSymboly", QStringLiteral("P. symbol"),
                         &THX_F_UZI03::VLE_PSymbolyEditButtonClick);

  // The options of the insurer documents, accounts and printouts.
  {
    QWidget *s = stranka(QStringLiteral("Pořízení dok. pro poj."));
    auto *l = new QVBoxLayout(s);
    volby(s, l,
          {{"CB_DokPojKontrolovatExistenciRegulacnichVykonu", "Kontrolovat existenci regulačních výkonů", &M::PojKonRegVyk},
           {"CB_DokPojKontrolovatExistenciVykonu", "Kontrolovat existenci výkonů", &M::PojKonVyk}});
    l->addStretch();
  }
  {
    QWidget *s = stranka(QStringLiteral("Účty za ošetření"));
    auto *l = new QVBoxLayout(s);
    volby(s, l,
          {{"CB_UctyDokladyPridelovatAutomaticky",
            "Čísla pokladních dokladů přidělovat automaticky při uložení účtu za ošetření", &M::UctDoklPridAut},
           {"CB_UctyPtatSeNaUzivatele", "Umožnit volbu uživatele při ukládání účtu za ošetření/cenového plánu ošetření",
            &M::UctPtatSeNaUzivatele},
           {"CB_AutomatickyZakladatRegulacniPoplatky",
            "Automaticky zakládat účty za ošetření s regulačními poplatky v případě použití příslušných kódů výkonů",
            &M::UctAutZakRegPopl},
           {"CB_KontrolovatExistenciRegulacnichPoplatku",
            "Kontrolovat regulační poplatky při uzavření pacienta, upozorňovat na jejich neexistenci", &M::UctKonRegPopl}});
    l->addStretch();
  }
  {
    QWidget *s = stranka(QStringLiteral("Tisk záznamů"));
    auto *l = new QVBoxLayout(s);
    // Groups options under a frame. The boxes still go through volby and thereby into m_volby, so
    // the grouping has no effect on loading or saving.
    auto skupina = [&](const QString &titulek, std::initializer_list<std::tuple<const char *, const char *, bool M::*>> seznam) {
      auto *g = new QGroupBox(titulek, s);
      auto *gl = new QVBoxLayout(g);
      volby(g, gl, seznam);
      l->addWidget(g);
    };
    skupina(QStringLiteral("Výchozí možnosti (obsah) tisku anamnéz"),
            {{"CB_AnamTiskPodpisu", "Podpis", &M::AnamTiskPodpisu},
             {"CB_AnamTiskZobrazeniNahledu", "Před tiskem anamnézy zobrazit náhled", &M::AnamTiskZobNah}});
    skupina(QStringLiteral("Výchozí možnosti (obsah) tisku dekursů"),
            {{"CB_DekTiskAnamnez", "Anamnéza", &M::DekTiskAnamnez},
             {"CB_DekTiskZadanek", "Žádanky", &M::DekTiskZadanek},
             {"CB_DekTiskReceptu", "Předepsané léky", &M::DekTiskReceptu},
             {"CB_DekTiskVykonu", "Provedené výkony", &M::DekTiskVykonu},
             {"CB_DekTiskLeku", "Aplikované léky", &M::DekTiskLeku},
             {"CB_DekTiskPodpisu", "Podpis", &M::DekTiskPodpisu},
             {"CB_DekTiskZobrazeniNahledu", "Před tiskem dekursu zobrazit náhled", &M::DekTiskZobNah}});
    skupina(QStringLiteral("Výchozí možnosti (obsah) tisku lékařských zpráv, nálezů"),
            {{"CB_ZprTiskZadanek", "Žádanky", &M::ZprTiskZadanek},
             {"CB_ZprTiskReceptu", "Předepsané léky", &M::ZprTiskReceptu},
             {"CB_ZprTiskLeku", "Aplikované léky", &M::ZprTiskLeku},
             {"CB_ZprTiskPodpisu", "Podpis", &M::ZprTiskPodpisu},
             {"CB_ZprTiskPokZprav", "Tisk pokrač. zpráv", &M::ZprTiskPokZprav},
             {"CB_ZprTiskZobrazeniNahledu", "Před tiskem nálezu zobrazit náhled", &M::ZprTiskZobNah}});
    l->addStretch();
  }
  // Mail and the health-data gateway.
  {
    QWidget *s = stranka(QStringLiteral("Poštovní komunikace"));
    auto *l = new QVBoxLayout(s);
    // Checking this enables the fields below it through NastavPoleKomunikace.
    CB_ElKom = zaskrtavaci(s, "CB_ElKom", QStringLiteral("Elektronická komunikace"));
    l->addWidget(CB_ElKom);
    auto *f = new QFormLayout;
    E_KomEmail = pole(s, "E_KomEmail", 50);
    E_KomUserName = pole(s, "E_KomUserName", 50);
    E_KomPassword = pole(s, "E_KomPassword", 0, true);
    E_KomPOP3 = pole(s, "E_KomPOP3", 100);
    E_KomSMTP = pole(s, "E_KomSMTP", 100);
    f->addRow(QStringLiteral("E-Mail:"), E_KomEmail);
    f->addRow(QStringLiteral("Uživatelské jméno:"), E_KomUserName);
    f->addRow(QStringLiteral("Heslo:"), E_KomPassword);
    f->addRow(QStringLiteral("Server příchozí pošty (POP3):"), E_KomPOP3);
    f->addRow(QStringLiteral("Server odchozí pošty (SMTP):"), E_KomSMTP);
    l->addLayout(f);
    l->addStretch();
  }
  {
    QWidget *s = stranka(QStringLiteral("IZIP"));
    auto *l = new QVBoxLayout(s);
    CB_IZIP = zaskrtavaci(s, "CB_IZIP", QStringLiteral("Uživatel zasílá záznamy do systému IZIP"));
    l->addWidget(CB_IZIP);
    auto *f = new QFormLayout;
    E_IZip_idc_zp = pole(s, "E_IZip_idc_zp", 50);
    E_IZip_prist_heslo = pole(s, "E_IZip_prist_heslo", 0, true);
    E_IZip_osobni_heslo = pole(s, "E_IZip_osobni_heslo", 0, true);
    f->addRow(QStringLiteral("Identifikační číslo:"), E_IZip_idc_zp);
    f->addRow(QStringLiteral("Přístupové heslo:"), E_IZip_prist_heslo);
    f->addRow(QStringLiteral("Osobní heslo:"), E_IZip_osobni_heslo);
    l->addLayout(f);
    l->addStretch();
  }
  // Rights groups.
  {
    // Kept in a member because NastavZalozkuOpravneni looks the tab up by its page when it shows
    // or hides it.
    TS_Opravneni = stranka(QStringLiteral("Oprávnění"));
    TS_Opravneni->setObjectName(QStringLiteral("TS_Opravneni"));
    auto *l = new QVBoxLayout(TS_Opravneni);
    LV_Opravneni = seznam(TS_Opravneni, "LV_Opravneni", {QString(), QStringLiteral("Skupina"), QStringLiteral("Popis")});
    l->addWidget(LV_Opravneni);
  }
  // Digital signature.
  {
    QWidget *s = stranka(QStringLiteral("Digitální podpis"));
    auto *l = new QVBoxLayout(s);
    volby(s, l,
          {{"CB_DigitalniPodpisAutomatickyPodepisovat", "Lékařskou dokumentaci automaticky digitálně podepisovat při uložení",
            &M::DigPodAutPodepisovat}});
    // Builds an edit with a picker button, an Info button and a label. The action is returned
    // through the reference parameter akce and the edit as the result, so each call fills two
    // members. The parameter ucel is the purpose text handed to the picker.
    auto certifikat = [&](const char *nazev, const QString &popis, const QString &ucel, QAction *&akce, const char *nazevAkce,
                          const QString &napoveda, const QString &poznamka) {
      auto *e = new TVkComboEdit(s);
      e->setObjectName(QString::fromLatin1(nazev));
      // Captures the edit and the purpose by value: the connection outlives this helper, so
      // captured references to its locals would dangle.
      connect(e, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [this, e, ucel] { vyberCertifikat(e, ucel); });
      akce = new QAction(QStringLiteral("Info"), this);
      akce->setObjectName(QString::fromLatin1(nazevAkce));
      akce->setToolTip(napoveda);
      connect(akce, &QAction::triggered, this, [this, e] { informaceOCertifikatu(e); });
      auto *info = new QToolButton(s);
      info->setDefaultAction(akce);
      // Tab then goes from one certificate field to the next without stopping at the Info buttons,
      // which stay reachable by mouse.
      info->setFocusPolicy(Qt::NoFocus);
      auto *radek = new QHBoxLayout;
      radek->addWidget(e, 1);
      radek->addWidget(info);
      l->addWidget(new QLabel(popis, s));
      l->addLayout(radek);
      if (!poznamka.isEmpty())
        l->addWidget(new QLabel(poznamka, s));
      return e;
    };
    E_DigitalniPodpisSerioveCisloCertifikatu =
        certifikat("E_DigitalniPodpisSerioveCisloCertifikatu", QStringLiteral("Sériové číslo kvalifikovaného certifikátu:"),
                   QStringLiteral("Kvalifikovaný certifikát (podpis eReceptů, zdrav. dokumentace)"), Act_QCertInfo, "Act_QCertInfo",
                   QStringLiteral("Informace o kvalifikovaném certifikátu"), {});
    volby(s, l, {{"CB_DigitalniPodpis_ICA_PKSC11", "Certifikát ICA na tokenu/čipové kartě", &M::DigPodICAPKCS11}});
    const QString poznamka = QStringLiteral("(není-li uvedeno, bude používán kvalifikovaný certifikát)");
    E_SerioveCisloCertifikatu_PortalZP_VZP =
        certifikat("E_SerioveCisloCertifikatu_PortalZP_VZP", QStringLiteral("Sériové číslo certifikátu pro přístup na Portál ZP (VZP):"),
                   QStringLiteral("komerční certifikát (přístup k VZP Point)"), Akt_KCertInfo_VZP, "Akt_KCertInfo_VZP",
                   QStringLiteral("Informace o komerčním certifikátu používaném pro portál VZP"), poznamka);
    E_SerioveCisloCertifikatu_PortalZP_OstZP = certifikat(
        "E_SerioveCisloCertifikatu_PortalZP_OstZP", QStringLiteral("Sériové číslo certifikátu pro přístup na Portál ZP (Ost. ZP):"),
        QStringLiteral("komerční certifikát (přístup k portálům ZP)"), Act_KCertInfo_OstZP, "Act_KCertInfo_OstZP",
        QStringLiteral("Informace o komerčním certifikátu používaném pro portály malých ZP"), poznamka);
    l->addStretch();
  }
  // E-prescription.
  {
    QWidget *s = stranka(QStringLiteral("eRecept"));
    auto *l = new QVBoxLayout(s);
    volby(s, l, {{"CB_Erp", "Uživatel odesílá recepty do úložiště SUKL (eRecept)", &M::ErpReceptyAut}});
    // volby returns no widgets, so the box is looked up again by its option. This works only after
    // the volby call above has put it into m_volby.
    CB_Erp = volba(&M::ErpReceptyAut);
    auto *g = new QGroupBox(QStringLiteral("Údaje lékaře pro přístup do centrál. úložiště el.receptů"), s);
    auto *f = new QFormLayout(g);
    E_ErpUcet = pole(g, "E_ErpUcet");
    E_ErpHeslo = pole(g, "E_ErpHeslo", 0, true);
    E_ErpTelefon = pole(g, "E_ErpTelefon");
    f->addRow(QStringLiteral("Účet (LDAP UID):"), E_ErpUcet);
    f->addRow(QStringLiteral("Heslo:"), E_ErpHeslo);
    f->addRow(QStringLiteral("Telefonický kontakt na lékaře:"), E_ErpTelefon);
    l->addWidget(g);
    l->addStretch();
  }
}

// A linear search by member pointer. The result is nullptr when no check box was created for the
// option, so a caller must not ask before vytvorStranky has reached it.
QCheckBox *THX_F_UZI03::volba(bool M::*moznost) const {
  for (const auto &[m, c] : m_volby)
    if (m == moznost)
      return c;
  return nullptr;
}

QMessageBox::StandardButton THX_F_UZI03::zprava(QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                                QMessageBox::StandardButtons tlacitka) {
  return hx::session::Zprava(this, ikona, titulek, text, tlacitka);
}

// Compares without regard to case, so "Admin" and "admin" are the same user. An empty name never
// matches, which keeps a new, still unnamed user from being taken for the signed-in one.
bool THX_F_UZI03::jePrihlasenyUzivatel(const QString &userName) const {
  return HX_F_DM && !userName.isEmpty() && userName.compare(HX_F_DM->Rec_Akt_Uzivatel.UserName, Qt::CaseInsensitive) == 0;
}

// The codebooks of the pages, read again for each user. A stored code that is no longer in its
// codebook is kept as an item of its own, checked, so that the user sees it and its values survive the
// save unless the user unchecks it.
void THX_F_UZI03::nactiCiselniky(const DetailUzivatele &detail) {
  // Reads one codebook and then adds the stored codes missing from it. With codes 1 and 2 in the
  // codebook and 2 and 7 stored for the user, the result is 1, 2 and 7, the last without a name.
  auto nacti = [](THX_F_Ciselnik &c, const char *tabulka, const char *kod, const char *hodnota, const QStringList &ulozene) {
    c.Clear();
    try {
      c.NactiCiselnik(QString::fromLatin1(tabulka), QString::fromLatin1(kod), QString::fromLatin1(hodnota));
    } catch (const EHX_Databaze &) {
      // After a failed read the codebook holds nothing but the stored codes added below. The
      // window still opens, and the user's assignments are not lost by a later save.
      c.Clear();
    }
    for (const QString &k : ulozene)
      if (!k.isEmpty() && !c.KontrolaKod(k))
        c.Add(k, QString());
  };
  nacti(CisPracoviste, "CisPracoviste", "kod", "naz", detail.pracoviste);
  nacti(CisCekarny, "CisCekarny", "kod", "naz", detail.cekarny);
  nacti(CisObjednaciKnihy, "CisObjednaciKnihy", "kod", "nazev", detail.knihy);
  nacti(CisOpravneni, "CisSkupinyOpravneni", "kod", "nazev", detail.skupiny);
  // The lists are filled only now, when the codebooks also contain the added codes; otherwise
  // those codes would have no item to be checked.
  Napln_CheckListView(CisPracoviste, LV_Pracoviste);
  Napln_CheckListView(CisCekarny, LV_Cekarny);
  Napln_CheckListView(CisObjednaciKnihy, LV_ObjednaciKnihy);
  Napln_CheckListView(CisOpravneni, LV_Opravneni);
}

// Loads the user, shows the data and then locks the row; editing begins only when the lock is
// held. Every failure on the way closes the window. The caller gets no result, and rec serves only
// to give the UserID.
void THX_F_UZI03::OpravaUzivatele(TRec_CisUzi &rec) {
  if (!hx::session::MaPravo(QStringLiteral("CISUZI"), OpravneniAktualizace, FormCaption())) {
    Zavri();
    return;
  }
  ZobrazMDI();
  // The detail reused for another user is done with the one shown before.
  vratZamekPrihlaseni();
  DetailUzivatele detail;
  bool nalezen = false;
  try {
    // Without a connection the query is not attempted and nalezen stays false. The lock is then
    // not tried either, and the window closes further below.
    nalezen = ADO_Spojeni.jePripojeno() && hx::session::NactiDetailUzivatele(db(), rec.UserID, detail);
  } catch (const EHX_Databaze &e) {
    zprava(QMessageBox::Critical, FormCaption(), e.zprava());
    Zavri();
    return;
  }
  // A user corrects the own row while signed in: the single-login guard gives way for the time.
  if (nalezen && jePrihlasenyUzivatel(detail.rec.UserName) && HX_F_DM) {
    HX_F_DM->UvolniZamekUsersLock();
    // Remembers that the guard is lent out. vratZamekPrihlaseni does nothing without this flag, so
    // it has to be set together with the release.
    m_uvolnenZamekPrihlaseni = true;
  }
  TypOperace = OperaceOprava;
  ZobrazUdajeUzivatele(detail);
  B_Zavrit->setFocus();
  bool zamceno = false;
  // No input is accepted while the lock is being requested, as the fields already show data that
  // may yet turn out not to be editable.
  setEnabled(false);
  try {
    zamceno = nalezen && m_zamek->zamkni(rec.UserID);
  } catch (const EHX_Databaze &) {
    zamceno = false;
  }
  setEnabled(true);
  if (!zamceno) {
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    Zavri();
    return;
  }
  // Set only once the row is locked. m_nacteny is the base that NactiUdajeUzivatele copies, and
  // Akt_Rec_CisUzi supplies the UserID for the save and the settings for the return of the login
  // guard.
  m_nacteny = detail;
  Akt_Rec_CisUzi = detail.rec;
  // Depends on TypOperace and Akt_Rec_CisUzi, so it must come after both have been set for this
  // user.
  NastavEditaciJmenaHesla();
  NastavKod_ComboBox(CisVychoziPracoviste, CB_VychoziPracoviste, VychoziPracoviste);
  NastavKod_ComboBox(CisVychoziObjednaciKnihy, CB_VychoziObjednaciKniha, VychoziObjednaciKniha);
  // The whole window is the editor: what is typed from now on is not dropped by a close without a word.
  HlidejZmeny(true);
  E_Titul->setFocus();
}

// Shows the default detail with the operation set to new. The parameter is not used, and no row is
// locked because the user has none yet.
void THX_F_UZI03::NovyUzivatel(TRec_CisUzi &) {
  if (!hx::session::MaPravo(QStringLiteral("CISUZI"), OpravneniNovy, FormCaption())) {
    Zavri();
    return;
  }
  // The window may have been correcting another user until now; that row is released so that
  // others can edit it.
  m_zamek->uvolni();
  ZobrazMDI();
  vratZamekPrihlaseni();
  // Set before the fields are filled: eventFilter proposes names only in this mode, and the save
  // decides by it whether to insert or correct.
  TypOperace = OperaceNovy;
  const DetailUzivatele detail = hx::session::NovyDetailUzivatele();
  ZobrazUdajeUzivatele(detail);
  m_nacteny = detail;
  Akt_Rec_CisUzi = detail.rec;
  NastavEditaciJmenaHesla();
  HlidejZmeny(true);
  E_Titul->setFocus();
}

// Overwrites each control with the given detail, so a reused window keeps nothing of the previous
// user. The order matters: codebooks, then check marks, then the default boxes, then the value
// tables, and finally the states that depend on check boxes.
void THX_F_UZI03::ZobrazUdajeUzivatele(const DetailUzivatele &d) {
  // plneniPoli silences the administrator box. NacteniUzivatele_InProgress silences the two lists
  // and also stops AktualizujVychoziPracoviste before it touches the tables. Both are dropped at
  // the very end, when lists, boxes and tables agree.
  plneniPoli = true;
  NacteniUzivatele_InProgress = true;
  const TRec_CisUzi &u = d.rec;
  Rec_CisUzi = u;
  Administrator = d.administrator;
  BackupOperator = d.backupOperator;
  E_Titul->setText(u.titul);
  E_Jmeno->setText(u.jmeno);
  E_Prijmeni->setText(u.prijmeni);
  E_TitulZa->setText(u.titulZa);
  E_Podpis->setText(u.podpis);
  E_UserName->setText(u.UserName);
  // The login's password is never read back: the field stays empty unless a new one is typed.
  E_Password->clear();
  E_Telefon->setText(u.tel);
  E_Email->setText(u.email);
  CB_Zablokovany->setChecked(u.zablokovany);
  CB_DuplicitniLogin->setChecked(u.duplicitniLogin);
  CB_KontrolaOpravneni->setChecked(u.kontrolaOpravneni);
  CB_Administrator->setChecked(d.administrator);
  CB_BackupOperator->setChecked(d.backupOperator);
  CB_ObdobiZData->setChecked(d.obdobiZData);
  // A missing tolerance is shown as an empty field, not as 0, so that tolerance() turns it back
  // into a missing value on save.
  E_CasovaToleranceVpred->setText(d.toleranceVpred ? QString::number(*d.toleranceVpred) : QString());
  E_CasovaToleranceVzad->setText(d.toleranceVzad ? QString::number(*d.toleranceVzad) : QString());
  CB_ElKom->setChecked(u.elKom);
  E_KomEmail->setText(u.komEmail);
  E_KomUserName->setText(u.komUserName);
  E_KomPassword->setText(u.komPassword);
  E_KomPOP3->setText(u.komPOP3);
  E_KomSMTP->setText(u.komSMTP);
  CB_IZIP->setChecked(u.iZip.iZip);
  E_IZip_idc_zp->setText(u.iZip.idcZp);
  E_IZip_prist_heslo->setText(u.iZip.pristHeslo);
  E_IZip_osobni_heslo->setText(u.iZip.osobniHeslo);
  const MoznostiUzivatele &m = d.moznosti;
  for (const auto &[moznost, c] : m_volby)
    c->setChecked(m.*moznost);
  E_DigitalniPodpisSerioveCisloCertifikatu->setText(m.DigPodSerioveCislo.trimmed());
  E_SerioveCisloCertifikatu_PortalZP_VZP->setText(m.CertPortalZPVZP.trimmed());
  E_SerioveCisloCertifikatu_PortalZP_OstZP->setText(m.CertPortalZPOstZP.trimmed());
  E_ErpUcet->setText(m.ErpUcetLekare);
  E_ErpHeslo->setText(m.ErpHesloLekare);
  E_ErpTelefon->setText(m.ErpTelefonLekare);

  // The pages start empty and then take this user's values; nothing of a user shown before remains.
  nactiCiselniky(d);
  NastavKody_CheckListView(CisPracoviste, LV_Pracoviste, d.pracoviste);
  NastavKody_CheckListView(CisCekarny, LV_Cekarny, d.cekarny);
  NastavKody_CheckListView(CisObjednaciKnihy, LV_ObjednaciKnihy, d.knihy);
  NastavKody_CheckListView(CisOpravneni, LV_Opravneni, d.skupiny);
  VychoziPracoviste = d.vychoziPracoviste;
  VychoziObjednaciKniha = d.vychoziKniha;
  // The methods below carry the selected item over when they rebuild a box. Clearing both first
  // prevents the default of the user shown before from being carried over to this one.
  CB_VychoziPracoviste->clear();
  CB_VychoziObjednaciKniha->clear();
  AktualizujVychoziPracoviste();
  AktualizujVychoziObjednaciKnihu();
  // The rows come from the checked workplaces, so this has to follow the check marks set above.
  // Here the values come from the loaded detail, not from what the tables held before.
  naplnTabulku(VLE_ICP, d.icp, true);
  naplnTabulku(VLE_Strediska, d.strediska, true);
  naplnTabulku(VLE_Ordinace, d.ordinace, true);
  naplnTabulku(VLE_PSymboly, d.psymboly, true);
  // The stored defaults are selected after the boxes have been filled with the checked items.
  NastavKod_ComboBox(CisVychoziPracoviste, CB_VychoziPracoviste, VychoziPracoviste);
  NastavKod_ComboBox(CisVychoziObjednaciKnihy, CB_VychoziObjednaciKniha, VychoziObjednaciKniha);

  // The signals can't be relied on for these states, as a box whose value did not change sends
  // none; they are therefore set directly.
  NastavZalozkuOpravneni();
  NastavPoleKomunikace();
  NastavPoleIZip();
  NastavBackupOperatora();
  NacteniUzivatele_InProgress = false;
  plneniPoli = false;
}

// The reverse of ZobrazUdajeUzivatele. It starts from a copy of the loaded detail, so anything in
// it that has no control in this window goes into the save unchanged.
DetailUzivatele THX_F_UZI03::NactiUdajeUzivatele() const {
  DetailUzivatele d = m_nacteny;
  TRec_CisUzi &u = d.rec;
  // A new user goes out with id 0; a correction takes the id of the locked row, never one from the
  // controls.
  u.UserID = TypOperace == OperaceOprava ? Akt_Rec_CisUzi.UserID : 0;
  u.titul = E_Titul->text();
  u.jmeno = E_Jmeno->text();
  u.prijmeni = E_Prijmeni->text();
  u.titulZa = E_TitulZa->text();
  u.podpis = E_Podpis->text();
  u.UserName = E_UserName->text();
  u.tel = E_Telefon->text();
  u.email = E_Email->text();
  u.zablokovany = CB_Zablokovany->isChecked();
  u.duplicitniLogin = CB_DuplicitniLogin->isChecked();
  u.kontrolaOpravneni = CB_KontrolaOpravneni->isChecked();
  u.elKom = CB_ElKom->isChecked();
  u.komEmail = E_KomEmail->text();
  u.komUserName = E_KomUserName->text();
  u.komPassword = E_KomPassword->text();
  u.komPOP3 = E_KomPOP3->text();
  u.komSMTP = E_KomSMTP->text();
  u.iZip.iZip = CB_IZIP->isChecked();
  u.iZip.idcZp = E_IZip_idc_zp->text();
  u.iZip.pristHeslo = E_IZip_prist_heslo->text();
  u.iZip.osobniHeslo = E_IZip_osobni_heslo->text();
  // Empty means that no new password was typed, because the field is never filled from the stored
  // login.
  d.noveHeslo = E_Password->text();
  d.administrator = CB_Administrator->isChecked();
  d.backupOperator = CB_BackupOperator->isChecked();
  d.obdobiZData = CB_ObdobiZData->isChecked();
  d.toleranceVpred = tolerance(E_CasovaToleranceVpred);
  d.toleranceVzad = tolerance(E_CasovaToleranceVzad);
  d.pracoviste = ZjistiKody_ListView(CisPracoviste, LV_Pracoviste);
  d.vychoziPracoviste = ZjistiKod_ComboBox(CisVychoziPracoviste, CB_VychoziPracoviste);
  d.cekarny = ZjistiKody_ListView(CisCekarny, LV_Cekarny);
  d.knihy = ZjistiKody_ListView(CisObjednaciKnihy, LV_ObjednaciKnihy);
  d.vychoziKniha = ZjistiKod_ComboBox(CisVychoziObjednaciKnihy, CB_VychoziObjednaciKniha);
  // Values that belonged to workplaces unchecked in the meantime are not here, since their rows
  // were removed when the check mark went.
  d.icp = hodnotyTabulky(VLE_ICP);
  d.strediska = hodnotyTabulky(VLE_Strediska);
  d.ordinace = hodnotyTabulky(VLE_Ordinace);
  d.psymboly = hodnotyTabulky(VLE_PSymboly);
  d.skupiny = ZjistiKody_ListView(CisOpravneni, LV_Opravneni);
  MoznostiUzivatele &m = d.moznosti;
  // Writes through the member pointers that the load read through, so both directions cover
  // exactly the same set of options.
  for (const auto &[moznost, c] : m_volby)
    m.*moznost = c->isChecked();
  m.DigPodSerioveCislo = E_DigitalniPodpisSerioveCisloCertifikatu->text().trimmed();
  m.CertPortalZPVZP = E_SerioveCisloCertifikatu_PortalZP_VZP->text().trimmed();
  m.CertPortalZPOstZP = E_SerioveCisloCertifikatu_PortalZP_OstZP->text().trimmed();
  m.ErpUcetLekare = E_ErpUcet->text();
  m.ErpHesloLekare = E_ErpHeslo->text();
  m.ErpTelefonLekare = E_ErpTelefon->text();
  return d;
}

void THX_F_UZI03::NastavEditaciJmenaHesla() {
  const bool oprava = TypOperace == OperaceOprava;
  // The user name can be entered only for a new user. ClickFocus makes Tab skip the locked field,
  // while a click still allows its text to be selected and copied.
  E_UserName->setReadOnly(oprava);
  E_UserName->setFocusPolicy(oprava ? Qt::ClickFocus : Qt::StrongFocus);
  // A user changes the own password only in the password dialog, which proves the old one.
  const bool sam = oprava && jePrihlasenyUzivatel(Akt_Rec_CisUzi.UserName);
  // For the signed-in user's own row the password field is locked in the same way; for other users
  // and for a new one it accepts input.
  E_Password->setReadOnly(sam);
  E_Password->setFocusPolicy(sam ? Qt::ClickFocus : Qt::StrongFocus);
}

// Hiding the tab does not clear it: the groups checked there are still read by NactiUdajeUzivatele
// and saved, and they reappear when the check is switched on again.
void THX_F_UZI03::NastavZalozkuOpravneni() {
  PC_Nastaveni->setTabVisible(PC_Nastaveni->indexOf(TS_Opravneni), CB_KontrolaOpravneni->isChecked());
}

// An administrator can't have the backup role changed here. Disabling leaves the check mark as it
// was, and that value is still read for the save.
void THX_F_UZI03::NastavBackupOperatora() { CB_BackupOperator->setEnabled(!CB_Administrator->isChecked()); }

// Disabled fields keep their text and are still collected on save, so switching the communication
// off and on again loses none of the settings.
void THX_F_UZI03::NastavPoleKomunikace() {
  for (TVkEdit *e : {E_KomEmail, E_KomUserName, E_KomPassword, E_KomPOP3, E_KomSMTP})
    e->setEnabled(CB_ElKom->isChecked());
}

void THX_F_UZI03::NastavPoleIZip() {
  for (TVkEdit *e : {E_IZip_idc_zp, E_IZip_prist_heslo, E_IZip_osobni_heslo})
    e->setEnabled(CB_IZIP->isChecked());
}

// Rebuilds the default workplace box from the checked workplaces and keeps the selection if it is
// still among them. With A, B and C in the list, A and C checked and C as the default, the box
// offers A and C with C selected; unchecking C leaves A and no default.
void THX_F_UZI03::AktualizujVychoziPracoviste() {
  // Read before CisVychoziPracoviste is cleared, because the selected position of the box can be
  // translated into a code only with the codebook that it was filled from.
  const QString zvolene = ZjistiKod_ComboBox(CisVychoziPracoviste, CB_VychoziPracoviste);
  const QStringList zaskrtnute = ZjistiKody_ListView(CisPracoviste, LV_Pracoviste);
  CisVychoziPracoviste.Clear();
  // Goes through the whole codebook rather than the checked codes, so the box lists the workplaces
  // in codebook order.
  for (int i = 0; i < CisPracoviste.PocetPolozek(); ++i)
    if (zaskrtnute.contains(CisPracoviste.Kody.at(i)))
      CisVychoziPracoviste.Add(CisPracoviste.Kody.at(i), CisPracoviste.Hodnoty.at(i));
  Napln_ComboBox(CisVychoziPracoviste, CB_VychoziPracoviste);
  CB_VychoziPracoviste->setCurrentIndex(-1);
  if (!zvolene.isEmpty() && CisVychoziPracoviste.KontrolaKod(zvolene))
    NastavKod_ComboBox(CisVychoziPracoviste, CB_VychoziPracoviste, zvolene);
  // During a load the tables may still hold the rows of the previous user; ZobrazUdajeUzivatele
  // fills them from the new detail right after this call.
  if (NacteniUzivatele_InProgress)
    return;
  // Values of workplaces that stay checked survive; rows of unchecked ones go.
  for (QTableWidget *t : {VLE_ICP, VLE_Strediska, VLE_Ordinace, VLE_PSymboly})
    naplnTabulku(t, hodnotyTabulky(t), false);
}

// The same rebuild as for workplaces, for the checked appointment books. No value table depends on
// the books, so it needs no special case for a load.
void THX_F_UZI03::AktualizujVychoziObjednaciKnihu() {
  const QString zvolena = ZjistiKod_ComboBox(CisVychoziObjednaciKnihy, CB_VychoziObjednaciKniha);
  const QStringList zaskrtnute = ZjistiKody_ListView(CisObjednaciKnihy, LV_ObjednaciKnihy);
  CisVychoziObjednaciKnihy.Clear();
  for (int i = 0; i < CisObjednaciKnihy.PocetPolozek(); ++i)
    if (zaskrtnute.contains(CisObjednaciKnihy.Kody.at(i)))
      CisVychoziObjednaciKnihy.Add(CisObjednaciKnihy.Kody.at(i), CisObjednaciKnihy.Hodnoty.at(i));
  Napln_ComboBox(CisVychoziObjednaciKnihy, CB_VychoziObjednaciKniha);
  CB_VychoziObjednaciKniha->setCurrentIndex(-1);
  if (!zvolena.isEmpty() && CisVychoziObjednaciKnihy.KontrolaKod(zvolena))
    NastavKod_ComboBox(CisVychoziObjednaciKnihy, CB_VychoziObjednaciKniha, zvolena);
}

// One row per checked workplace in the order of the list. Rows are keyed by the workplace's code, so
// two workplaces of the same name keep their own values.
void THX_F_UZI03::naplnTabulku(QTableWidget *t, const QMap<QString, QString> &hodnoty, bool nacteni) {
  // The mask is chosen once for the whole table and then stored in each value cell, where the
  // delegate finds it.
  const QString maska = maskaTabulky(t->objectName(), nacteni);
  const QStringList kody = ZjistiKody_ListView(CisPracoviste, LV_Pracoviste);
  // The old rows can go at once, even when the values came from this same table: hodnotyTabulky
  // has already copied them into a map of its own.
  t->setRowCount(0);
  for (const QString &kod : kody) {
    const int r = t->rowCount();
    t->insertRow(r);
    const QString text = CisPracoviste.ZjistiHodnotu_Kod(kod);
    // A code kept from the user's data but missing from the codebook has no name, so the code
    // itself is shown instead of a blank cell.
    auto *klic = new QTableWidgetItem(text.isEmpty() ? kod : text);
    // Without ItemIsEditable the name can be selected but not edited; only the value column opens
    // an editor.
    klic->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    klic->setData(RoleKod, kod);
    // A workplace without a stored value gives an empty string, so it still gets its row and can
    // be filled in.
    auto *hodnota = new QTableWidgetItem(hodnoty.value(kod));
    hodnota->setData(RoleMaska, maska);
    t->setItem(r, 0, klic);
    t->setItem(r, 1, hodnota);
  }
}

// Collects the filled rows as code and value. With "12" entered for workplace A and spaces for B,
// the map holds just A with "12", so clearing a cell removes the value from the save.
QMap<QString, QString> THX_F_UZI03::hodnotyTabulky(const QTableWidget *t) const {
  QMap<QString, QString> out;
  for (int r = 0; r < t->rowCount(); ++r) {
    const QString kod = t->item(r, 0) ? t->item(r, 0)->data(RoleKod).toString() : QString();
    const QString hodnota = t->item(r, 1) ? t->item(r, 1)->text().trimmed() : QString();
    if (!kod.isEmpty() && !hodnota.isEmpty())
      out.insert(kod, hodnota);
  }
  return out;
}

// Runs a picker and puts its code into the value cell. The row is tested first, so a wrong row
// does not even open the picker, and a cancelled pick leaves the cell as it was.
void THX_F_UZI03::vyberDoTabulky(QTableWidget *t, int radek, const std::function<bool(QString &)> &vyber) {
  QString kod;
  if (radek < 0 || radek >= t->rowCount() || !vyber(kod))
    return;
  // Any editor still open on the cell is closed first, so its half-typed text is dropped and the
  // item takes the picked code.
  t->closePersistentEditor(t->item(radek, 1));
  t->item(radek, 1)->setText(kod);
  t->setFocus();
}

namespace {

// The code a picker of a codebook gives, as a pick of a value cell; no picker installed is no choice.
template <class R> std::function<bool(QString &)> vyberKodu(const std::function<bool(R &)> &vyber, QString R::*pole) {
  // The picker is captured by reference, so the returned function must not outlive it. The callers
  // hand it straight to vyberDoTabulky, which runs it at once. The pole pointer selects which
  // field of the picked record becomes the value.
  return [&vyber, pole](QString &kod) {
    R rec;
    if (!vyber || !vyber(rec))
      return false;
    kod = rec.*pole;
    return true;
  };
}

} // namespace

// The four handlers differ in the picker, in the record field taken from it and in the member that
// remembers the row. This one takes kod_icl, the other three kod.
void THX_F_UZI03::VLE_ICPEditButtonClick(int radek) {
  VLE_ICP_AktRow = qint16(radek);
  vyberDoTabulky(VLE_ICP, radek, vyberKodu(hx::session::sluzbyVyberu().VyberCisLek, &TRec_CisLek::kod_icl));
}

void THX_F_UZI03::VLE_StrediskaEditButtonClick(int radek) {
  VLE_Strediska_AktRow = qint16(radek);
  vyberDoTabulky(VLE_Strediska, radek, vyberKodu(hx::session::sluzbyVyberu().VyberCisVar, &TRec_CisVar::kod));
}

void THX_F_UZI03::VLE_OrdinaceEditButtonClick(int radek) {
  VLE_Ordinace_AktRow = qint16(radek);
  vyberDoTabulky(VLE_Ordinace, radek, vyberKodu(hx::session::sluzbyVyberu().VyberCisOrd, &TRec_CisOrd::kod));
}

void THX_F_UZI03::VLE_PSymbolyEditButtonClick(int radek) {
  VLE_PSymboly_AktRow = qint16(radek);
  vyberDoTabulky(VLE_PSymboly, radek, vyberKodu(hx::session::sluzbyVyberu().VyberCisPSym, &TRec_CisPSym::kod));
}

// The picker receives the current number and may replace it. The field is rewritten only when the
// picker reports a choice, so cancelling keeps the old number.
void THX_F_UZI03::vyberCertifikat(TVkComboEdit *e, const QString &ucel) {
  const auto &v = hx::session::sluzbyVyberu().VyberCertifikatModal;
  QString sn = e->text();
  if (v && v(ucel, sn))
    e->setText(sn);
}

// An empty field does nothing, as there is no certificate to show. The warning appears when the
// service returns false, and also when no such service is installed.
void THX_F_UZI03::informaceOCertifikatu(const TVkComboEdit *e) {
  const QString sn = e->text().trimmed();
  if (sn.isEmpty())
    return;
  const auto &v = hx::session::sluzbyVyberu().ZobrazInformaceOCertifikatu;
  if (v && v(sn))
    return;
  zprava(QMessageBox::Warning, QStringLiteral("Informace o certifikátu"),
         QStringLiteral("!!! POZOR - Certifikát SN - ") + sn + QStringLiteral(" nebyl nalezen !!!"));
}

bool THX_F_UZI03::eventFilter(QObject *watched, QEvent *event) {
  // For a new user, entering an empty user name or signature fills in the titles and names typed
  // so far. The proposal is selected, so typing replaces it at once, and a text already present is
  // left alone. E_UserName cuts a longer proposal to its 30 characters. The event is not consumed,
  // so the field takes focus normally.
  if ((watched == E_UserName || watched == E_Podpis) && event->type() == QEvent::FocusIn && TypOperace == OperaceNovy) {
    auto *e = static_cast<TVkEdit *>(watched);
    if (e->text().isEmpty()) {
      e->setText(SpojTexty({E_Titul->text(), E_Jmeno->text(), E_Prijmeni->text(), E_TitulZa->text()}, QStringLiteral(" ")));
      e->selectAll();
    }
  } else if ((watched == CB_VychoziPracoviste || watched == CB_VychoziObjednaciKniha) && event->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
    // Delete clears the default instead of reaching the box; returning true ends the handling of
    // the key here.
    static_cast<TVkComboBox *>(watched)->setCurrentIndex(-1);
    return true;
  }
  return TVkForm::eventFilter(watched, event);
}

// A database error during the checks becomes an input error with no field attached, so it is shown
// the same way and the save doesn't start.
bool THX_F_UZI03::KontrolaUdajuUzivatele(const DetailUzivatele &detail) {
  hx::session::ChybaZadani c;
  try {
    c = hx::session::KontrolaUdajuUzivatele(db(), detail, TypOperace == OperaceNovy);
  } catch (const EHX_Databaze &e) {
    c = {e.zprava(), {}};
  }
  return hx::session::ZobrazChybuZadani(this, c);
}

// Collects, checks, commits, sets up the server login and closes. A failed check or commit returns
// early with the typed values still in the window; a failure on the server side is reported but no
// longer stops the closing.
void THX_F_UZI03::UlozUzivatele() {
  DetailUzivatele d = NactiUdajeUzivatele();
  if (!KontrolaUdajuUzivatele(d))
    return;
  const bool novy = TypOperace == OperaceNovy;
  try {
    // The row lock is passed in because the save works with it; after a failure the lock can't be
    // assumed to be held, hence the new attempt below.
    hx::session::UlozDetailUzivatele(db(), d, novy, *m_zamek);
  } catch (const EHX_Databaze &e) {
    // Nothing of the save stays; the correction takes its row again so that it can be saved later.
    zprava(QMessageBox::Critical, QStringLiteral("Uložení uživatele"),
           QStringLiteral("Údaje uživatele se nepodařilo uložit, nic nebylo uloženo.") + QStringLiteral("\n\n") + e.zprava());
    // A new user has no row to lock, so after an error the window simply stays open for another
    // attempt.
    if (!novy) {
      bool zamceno = false;
      try {
        zamceno = m_zamek->zamkni(Akt_Rec_CisUzi.UserID);
      } catch (const EHX_Databaze &) {
      }
      // Without the lock another save could overwrite someone else's changes, so the window closes
      // even though the typed values are lost.
      if (!zamceno) {
        if (HX_F_DM)
          HX_F_DM->ZobrazInfZamceno();
        Zavri();
      }
    }
    return;
  }
  Rec_CisUzi = d.rec;
  // The result is ignored on purpose of the flow: the rows are already committed, so the list is
  // refreshed and the window closed either way.
  nastavServer(d, novy);
  // Must precede Zavri, because closing runs vratZamekPrihlaseni, which reads duplicitniLogin from
  // here. If the user has just been allowed duplicate logins, the guard is then not taken again.
  Akt_Rec_CisUzi = d.rec;
  // The list window need not be open; when it is, it is rebuilt and stands on the saved user.
  if (HX_F_UZI01)
    HX_F_UZI01->CisUziShow(Rec_CisUzi);
  // The session takes over the signed-in user's own workplaces at once, once the detail is closed.
  const bool sam = !novy && jePrihlasenyUzivatel(d.rec.UserName);
  // The window deletes itself after closing, so the code below uses just the local sam and the
  // shell's service, not members of the form.
  Zavri();
  if (const auto &f = hx::ui::sluzbyShellu().zmenaPrirazeniUzivatele; sam && f)
    f();
}

// The server side after the commit; the rows are saved whatever happens there.
bool THX_F_UZI03::nastavServer(const DetailUzivatele &d, bool novy) {
  // Lets the server setup ask the user a question without knowing this window. Any answer other
  // than Yes, including closing the message, counts as no.
  const auto dotaz = [this](const QString &titulek, const QString &text) {
    return zprava(QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  try {
    hx::session::NastavServerUzivatele(db(), HX_F_DM, d, novy, dotaz);
  } catch (const EHX_Databaze &e) {
    zprava(QMessageBox::Critical, QStringLiteral("Uložení uživatele"),
           QStringLiteral("Údaje uživatele byly uloženy, nastavení loginu v databázi se však nezdařilo.") + QStringLiteral("\n\n") +
               e.zprava());
    return false;
  }
  return true;
}

// Ends both locks on a regular close. The destructor does the same for a window that is destroyed
// without passing through here.
void THX_F_UZI03::FormClose() {
  m_zamek->uvolni();
  vratZamekPrihlaseni();
}

// Takes the login guard back after a correction of the own row. It may be called repeatedly, as
// when the window is reused and later closed: the flag is cleared before the guard is set, so the
// second call finds nothing to do.
void THX_F_UZI03::vratZamekPrihlaseni() {
  if (m_uvolnenZamekPrihlaseni && HX_F_DM) {
    m_uvolnenZamekPrihlaseni = false;
    // A user allowed to sign in more than once gets no guard back, since it would block the
    // further logins that the setting permits.
    if (!Akt_Rec_CisUzi.duplicitniLogin)
      HX_F_DM->NastavZamekUsersLock(HX_F_DM->Rec_Akt_Uzivatel.UserName);
  }
}
