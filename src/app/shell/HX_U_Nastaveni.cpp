// Application settings: the registry connection block, its reader and the dialog with the user options.
#include "app/shell/HX_U_Nastaveni.h"

#include "app/shell/vychozi_databaze.h"

#include "app/shell/startup.h"
#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "ui/infra/radiogroup.h"
#include "core/session/ulozene_udaje.h"
#include "platform/registry.h"
#include "ui/infra/VkColorComboBox.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkNastaveni.h"
#include "ui/infra/barvy.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtGui/QIntValidator>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

// Keeps the database connection settings in one registry key and lets the user edit them, with
// personal options, in a modal dialog. NactiNastaveniPripojeni and UlozNastaveniPripojeni move the
// block between the key and a TNastaveniPripojeni; NactiAktNastaveni copies a read block into the
// data module. In the dialog, NactiRegistr must run before ZobrazNastaveni, because it fills both
// Hodnoty, the working copy, and Puvodni, the copy that edits are compared with. On OK, potvrd
// collects the widgets into Hodnoty, writes the key and, if that succeeds, assigns the personal
// options to the signed-in user's TUzivatelParametry object. The flag m_vlastniDatabaze decides
// whether the login type can be chosen at all.
HX_FORMULAR(THX_F_Nastaveni, HX_F_Nastaveni)

using hx::platform::Registry;

namespace {

// Base key, used by KlicPripojeni when the start-up state names no key of its own.
const QString kZakladniKlic = QStringLiteral("SOFTWARE\\Tarvin\\HX");

// The options held by the data module win; the shell service is asked only when the module or its
// options object is missing. The result may be null, so callers test it before use.
TUzivatelParametry *uzivatelskeVolby() {
  if (HX_F_DM && HX_F_DM->UzivatelParametry)
    return HX_F_DM->UzivatelParametry;
  // The service is itself a callable that may be unset, hence the test before the call.
  const auto &sluzba = hx::ui::sluzbyShellu().uzivatelParametry;
  return sluzba ? sluzba() : nullptr;
}

// A text that yields no colour becomes clNone, so a damaged or empty option still gives the colour
// boxes something to show.
hx::ui::TColor barva(const QString &nazev) { return hx::ui::barvaZTextu(nazev).value_or(hx::ui::clNone); }

// The tab widget takes ownership of the page. The object name equals the member name, which lets
// the page be found by name.
QWidget *stranka(QTabWidget *tabs, const char *nazev, const QString &titulek) {
  auto *w = new QWidget(tabs);
  w->setObjectName(QLatin1String(nazev));
  tabs->addTab(w, titulek);
  return w;
}

// Names a widget and hands it back with its exact type, so creation, naming and assignment fit in
// one statement. Ownership comes from the parent given to the widget's own constructor.
template <class T> T *prvek(QWidget *rodic, const char *nazev, T *w) {
  w->setObjectName(QLatin1String(nazev));
  (void)rodic;
  return w;
}

} // namespace

QString KlicPripojeni() {
  const QString klic = StartupState().KlicRegistru;
  return klic.isEmpty() ? kZakladniKlic : klic;
}

// The block is read as a whole or not at all. LoginType serves as the mark of a saved block,
// because UlozNastaveniPripojeni writes it on each save while empty texts are left out.
TNastaveniPripojeni NactiNastaveniPripojeni(const Registry &r, const QString &klic) {
  TNastaveniPripojeni n;
  if (!r.keyExists(klic) || !r.hasValue(klic, QStringLiteral("LoginType")))
    return n;
  n.maLoginType = true;
  n.DataProvider = r.readText(klic, QStringLiteral("DataProvider"));
  n.DataSource = r.readText(klic, QStringLiteral("DataSource"));
  n.DatabaseName = r.readText(klic, QStringLiteral("DatabaseName"));
  n.LoginType = r.readNumber(klic, QStringLiteral("LoginType"));
  // Credentials are stored encoded, so they go through dekodujUdaj under the spelling found in the
  // file, not through readText like the plain texts.
  n.UserName = hx::session::dekodujUdaj(r, klic, r.storedName(klic, "UserName"));
  n.Password = hx::session::dekodujUdaj(r, klic, r.storedName(klic, "Password"));
  n.Domena = r.readText(klic, QStringLiteral("Domena"));
  // A missing value counts as true, matching the default in the structure; only a stored 0 turns
  // it off.
  n.NezobrazovatSQLWait =
      !r.hasValue(klic, QStringLiteral("NezobrazovatSQLWait")) || r.readNumber(klic, QStringLiteral("NezobrazovatSQLWait")) != 0;
  // The single = is intended: it records the presence flag and tests it at once. A stored 0 gives
  // maAktualizaceAut true with AktualizaceAut false, while a missing value leaves both false, and
  // NactiAktNastaveni treats the two cases differently.
  if ((n.maAktualizaceAut = r.hasValue(klic, QStringLiteral("AktualizaceAut"))))
    n.AktualizaceAut = r.readNumber(klic, QStringLiteral("AktualizaceAut")) != 0;
  if ((n.maAktualizaceURL = r.hasValue(klic, QStringLiteral("AktualizaceURL"))))
    n.AktualizaceURL = r.readText(klic, QStringLiteral("AktualizaceURL"));
  if ((n.maMultiinstanceMode = r.hasValue(klic, QStringLiteral("MultiinstanceMode"))))
    n.MultiinstanceMode = r.readNumber(klic, QStringLiteral("MultiinstanceMode")) != 0;
  return n;
}

// A failed step does not stop the others: each write stands to the left of "&& ok", so it runs
// even after an earlier failure, and the result is true only if every step succeeded. On false,
// part of the block may already have been written.
bool UlozNastaveniPripojeni(Registry &r, const QString &klic, const TNastaveniPripojeni &n) {
  bool ok = true;
  // The file keeps names as written; a differently spelt old value would shadow the new one.
  auto jmeno = [&](const char *nazev) {
    // Removes a value stored under another spelling, for example "logintype" before "LoginType" is
    // written, and returns the spelling to write.
    const QString ulozene = r.storedName(klic, nazev);
    if (ulozene != QLatin1String(nazev))
      ok = r.deleteValue(klic, ulozene) && ok;
    return QString::fromLatin1(nazev);
  };
  // Deletion is tried only on a value that exists, so clearing a text that was never stored cannot
  // count as a failure.
  auto smaz = [&](const QString &nazev) {
    if (r.valueExists(klic, nazev))
      ok = r.deleteValue(klic, nazev) && ok;
  };
  // An empty text is represented by the absence of the value. The reader gives an empty string for
  // it, or for AktualizaceURL also a false presence flag.
  auto textovy = [&](const char *nazev, const QString &hodnota) {
    const QString j = jmeno(nazev);
    if (hodnota.isEmpty())
      smaz(j);
    else
      ok = r.writeString(klic, j, hodnota) && ok;
  };
  // Same rule as for plain texts, but a filled value is encoded first. Empty credentials therefore
  // leave no entry in the key.
  auto udaj = [&](const char *nazev, const QString &hodnota) {
    const QString j = jmeno(nazev);
    if (hodnota.isEmpty())
      smaz(j);
    else
      ok = r.writeBinary(klic, j, hx::session::zakodujUdaj(r, hodnota)) && ok;
  };
  textovy("DataProvider", n.DataProvider);
  textovy("DataSource", n.DataSource);
  textovy("DatabaseName", n.DatabaseName);
  // jmeno may set ok to false while the arguments are evaluated. That result is not lost, since
  // the right side of && is read only after the write has returned.
  ok = r.writeInteger(klic, jmeno("LoginType"), n.LoginType) && ok;
  udaj("UserName", n.UserName);
  udaj("Password", n.Password);
  textovy("Domena", n.Domena);
  ok = r.writeBool(klic, jmeno("NezobrazovatSQLWait"), n.NezobrazovatSQLWait) && ok;
  ok = r.writeBool(klic, jmeno("AktualizaceAut"), n.AktualizaceAut) && ok;
  textovy("AktualizaceURL", n.AktualizaceURL);
  // The start-up reads this spelling; the file, unlike the Windows registry, tells cases apart.
  ok = r.writeBool(klic, jmeno("MultiinstanceMode"), n.MultiinstanceMode) && ok;
  return ok;
}

// The list is created on the first call and shared by the whole program. The reference lets the
// installation's setup add pairs, which must happen before NactiAktNastaveni runs to have an
// effect.
QList<std::pair<QString, QString>> &MigraceAdresyAktualizace() {
  static QList<std::pair<QString, QString>> pary;
  return pary;
}

// Copies the block into the data module. The stored credentials never replace those of a signed-in
// user, because Rec_Akt_Uzivatel then describes the running session.
bool NactiAktNastaveni(THX_F_DM &dm, bool uzivatelPrihlasen, Registry &registr, const QString &klic) {
  const TNastaveniPripojeni n = NactiNastaveniPripojeni(registr, klic);
  if (!n.maLoginType) {
    // A freshly built structure supplies the defaults, so they are defined in one place: LoginType
    // 0, empty texts, NezobrazovatSQLWait true and AktualizaceAut false.
    const TNastaveniPripojeni vychozi;
    dm.DataProvider = vychozi.DataProvider;
    dm.DataSource = vychozi.DataSource;
    dm.DatabaseName = vychozi.DatabaseName;
    dm.LoginType = vychozi.LoginType;
    if (!uzivatelPrihlasen) {
      dm.Rec_Akt_Uzivatel.UserName.clear();
      dm.Rec_Akt_Uzivatel.Password.clear();
    }
    dm.Domena = vychozi.Domena;
    dm.NezobrazovatSQLWait = vychozi.NezobrazovatSQLWait;
    dm.AktualizaceAut = vychozi.AktualizaceAut;
    dm.AktualizaceURL = vychozi.AktualizaceURL;
    return false;
  }
  dm.DataProvider = n.DataProvider;
  dm.DataSource = n.DataSource;
  dm.DatabaseName = n.DatabaseName;
  dm.LoginType = n.LoginType;
  if (!uzivatelPrihlasen) {
    dm.Rec_Akt_Uzivatel.UserName = n.UserName;
    dm.Rec_Akt_Uzivatel.Password = n.Password;
  }
  dm.Domena = n.Domena;
  dm.NezobrazovatSQLWait = n.NezobrazovatSQLWait;
  // Without a stored value the module keeps what it already had, unlike the branch above, which
  // resets it.
  if (n.maAktualizaceAut)
    dm.AktualizaceAut = n.AktualizaceAut;
  if (n.maAktualizaceURL) {
    // The corrected address goes back under the spelling already in the file; since the file tells
    // cases apart, another spelling would add a second value beside it.
    const QString jmeno = registr.storedName(klic, QStringLiteral("AktualizaceURL"));
    // The address is read again for each pair, so a later pair sees what an earlier one wrote.
    // With the pairs A to B and B to C, a stored A ends as C if the writes succeed; the order of
    // the list therefore matters.
    for (const auto &[stara, nova] : MigraceAdresyAktualizace()) {
      QString adresa = registr.readString(klic, jmeno);
      // The empty test is needed because every string contains the empty string, and replacing it
      // would insert the new text between all characters.
      if (stara.isEmpty() || !adresa.contains(stara, Qt::CaseInsensitive))
        continue;
      adresa.replace(stara, nova, Qt::CaseInsensitive);
      // A key the user may not write keeps its old address; the replacement is tried at every start.
      registr.writeString(klic, jmeno, adresa);
    }
    // Read once more to pick up the migrated value. The closing slash is added only to the copy in
    // memory: a stored "x/upd" stays so in the key and reaches the module as "x/upd/". An empty
    // address stays empty.
    QString adresa = registr.readString(klic, jmeno);
    if (!adresa.isEmpty() && !adresa.endsWith(QLatin1Char('/')))
      adresa += QLatin1Char('/');
    dm.AktualizaceURL = adresa;
  }
  return true;
}

// False means either that no data module exists yet, in which case nothing was read, or that the
// key holds no LoginType.
bool NactiAktNastaveni(bool uzivatelPrihlasen) {
  if (!HX_F_DM)
    return false;
  Registry registr;
  return NactiAktNastaveni(*HX_F_DM, uzivatelPrihlasen, registr, KlicPripojeni());
}

// Builds all pages and widgets first and connects the signals at the end, so filling the lists
// here does not run handlers that touch widgets not yet created. Values are loaded later, by
// Nastaveni.
THX_F_Nastaveni::THX_F_Nastaveni(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_Nastaveni"), QStringLiteral("Nastavení parametrů aplikace"));
  SouborRegistru = Registry::defaultFilePath();
  KlicRegistru = KlicPripojeni();

  PC_Nastaveni = prvek(this, "PC_Nastaveni", new QTabWidget(this));
  TS_Data = stranka(PC_Nastaveni, "TS_Data", QStringLiteral("Data - připojení"));
  TS_Aktualizace = stranka(PC_Nastaveni, "TS_Aktualizace", QStringLiteral("Aktualizace"));
  TS_Instance = stranka(PC_Nastaveni, "TS_Instance", QStringLiteral("Instance"));
  TS_Ovladani = stranka(PC_Nastaveni, "TS_Ovladani", QStringLiteral("Ovládání"));
  TS_Transakce = stranka(PC_Nastaveni, "TS_Transakce", QStringLiteral("Transakce"));
  TS_Zobrazeni = stranka(PC_Nastaveni, "TS_Zobrazeni", QStringLiteral("Zobrazení"));
  TS_ProvozniParametry = stranka(PC_Nastaveni, "TS_ProvozniParametry", QStringLiteral("Provozní parametry"));
  TS_DalsiParametry = stranka(PC_Nastaveni, "TS_DalsiParametry", QStringLiteral("Další parametry"));

  // Data - připojení
  // The program connects to PostgreSQL only; a provider stored by an older installation is shown as it is.
  CB_DataProvider = prvek(this, "CB_DataProvider", new QComboBox(TS_Data));
  // Must be editable: on a fixed list setCurrentText ignores a text that is not among the items,
  // and a provider stored earlier could not be shown.
  CB_DataProvider->setEditable(true);
  CB_DataProvider->addItems({QStringLiteral("PostgreSQL")});
  E_DataSource = prvek(this, "E_DataSource", new TVkEdit(TS_Data));
  E_DataSource->setMaxLength(255);
  E_DataSource->setToolTip(QStringLiteral("Název nebo adresa databázového serveru, nebo složka, v níž je soket "
                                          "serveru na tomto počítači"));
  E_Port = prvek(this, "E_Port", new TVkEdit(TS_Data));
  E_Port->setMaxLength(5);
  E_Port->setValidator(new QIntValidator(1, 65535, E_Port));
  // Only a hint, not a value: an untouched field reads back as empty and no port is added to
  // DataSource.
  E_Port->setPlaceholderText(QStringLiteral("5432"));
  E_DatabaseName = prvek(this, "E_DatabaseName", new TVkEdit(TS_Data));
  E_DatabaseName->setMaxLength(63);
  L_VychoziDatabaze = prvek(this, "L_VychoziDatabaze", new QLabel(TS_Data));
  L_VychoziDatabaze->setWordWrap(true);
  RG_LoginType = prvek(this, "RG_LoginType", new hx::ui::RadioGroup(TS_Data));
  RG_LoginType->setTitle(QStringLiteral("Způsob přihlášení"));
  // The position of an item is the number stored as LoginType: 0, 1 and 2 from the top. Reordering
  // the items would change the meaning of stored settings, and the code tests for 1 and sets 2
  // directly.
  RG_LoginType->setItems({QStringLiteral("Individuální přihlášení při spuštění aplikace"),
                          QStringLiteral("Pevné uživatelské jméno a heslo"),
                          QStringLiteral("Uživatelské jméno a heslo převzato ze systému")});
  auto *identifikace = new QGroupBox(QStringLiteral("Identifikační údaje"), TS_Data);
  E_UserName = prvek(this, "E_UserName", new TVkEdit(identifikace));
  E_Password = prvek(this, "E_Password", new TVkEdit(identifikace));
  E_Password->setEchoMode(QLineEdit::Password);
  auto *fi = new QFormLayout(identifikace);
  fi->addRow(QStringLiteral("Uživatelské jméno:"), E_UserName);
  fi->addRow(QStringLiteral("Heslo:"), E_Password);
  E_Domena = prvek(this, "E_Domena", new TVkEdit(TS_Data));
  ChB_NezobrazovatSQLWait =
      prvek(this, "ChB_NezobrazovatSQLWait",
            new QCheckBox(QStringLiteral("Nezobrazovat indikátor SQL Wait (Urychluje dotazy do DB)"), TS_Data));
  auto *fd = new QFormLayout(TS_Data);
  fd->addRow(QStringLiteral("Zprostředkovatel:"), CB_DataProvider);
  fd->addRow(QStringLiteral("Server nebo složka soketu:"), E_DataSource);
  fd->addRow(QStringLiteral("Port:"), E_Port);
  fd->addRow(QStringLiteral("Databáze:"), E_DatabaseName);
  fd->addRow(L_VychoziDatabaze);
  fd->addRow(RG_LoginType);
  fd->addRow(identifikace);
  // A Windows domain and the SQL Server wait cursor mean nothing to this program's connections: their
  // stored values are kept as they are, unseen.
  E_Domena->hide();
  // Neither widget has a row in the layout, so unless hidden they would appear loose on the page.
  // ZobrazNastaveni still fills them and PrevezmiNastaveni reads them back, which carries the
  // stored values through a save.
  ChB_NezobrazovatSQLWait->hide();

  // Aktualizace
  ChB_AktualizaceAut =
      prvek(this, "ChB_AktualizaceAut",
            new QCheckBox(QStringLiteral("Aktualizaci provádět při spuštění aplikace"), TS_Aktualizace));
  E_AktualizaceURL = prvek(this, "E_AktualizaceURL", new TVkEdit(TS_Aktualizace));
  auto *fa = new QFormLayout(TS_Aktualizace);
  fa->addRow(ChB_AktualizaceAut);
  fa->addRow(QStringLiteral("URL umístění aktualizace:"), E_AktualizaceURL);

  // Instance
  ChB_MultiinstanceMode =
      prvek(this, "ChB_MultiinstanceMode",
            new QCheckBox(QStringLiteral("Možnost běhu aplikace současně ve více instancích"), TS_Instance));
  auto *vysvetleni =
      new QLabel(QStringLiteral("Aplikace lze standardně spustit pouze v jedné instanci. Parametr povoluje "
                                "běh více instancí pro jednoho přihlášeného uživatele."),
                 TS_Instance);
  vysvetleni->setWordWrap(true);
  auto *fin = new QVBoxLayout(TS_Instance);
  fin->addWidget(ChB_MultiinstanceMode);
  fin->addWidget(vysvetleni);
  fin->addStretch();

  // Ovládání
  RG_Ovladani = prvek(this, "RG_Ovladani", new hx::ui::RadioGroup(TS_Ovladani));
  RG_Ovladani->setTitle(QStringLiteral("Nastavení ovládání aplikace"));
  // Index 1 stands for EnterAsTab; ZobrazNastaveni and potvrd both rely on this order.
  RG_Ovladani->setItems({QStringLiteral("Standardní ovládání"), QStringLiteral("Enter jako tabulátor")});
  ChB_StorageForms =
      prvek(this, "ChB_StorageForms", new QCheckBox(QStringLiteral("Pozice a velikosti formulářů"), TS_Ovladani));
  ChB_StorageGrids =
      prvek(this, "ChB_StorageGrids",
            new QCheckBox(QStringLiteral("Tabulky (velikosti a pořadí, viditelnost sloupců)"), TS_Ovladani));
  ChB_StoragePageControls = prvek(this, "ChB_StoragePageControls",
                                  new QCheckBox(QStringLiteral("Stránky (pořadí, viditelnost)"), TS_Ovladani));
  auto *fo = new QVBoxLayout(TS_Ovladani);
  fo->addWidget(RG_Ovladani);
  fo->addWidget(ChB_StorageForms);
  fo->addWidget(ChB_StorageGrids);
  fo->addWidget(ChB_StoragePageControls);
  fo->addStretch();

  // Transakce
  RG_Transakce = prvek(this, "RG_Transakce", new hx::ui::RadioGroup(TS_Transakce));
  RG_Transakce->setTitle(QStringLiteral("Transakční zpracování"));
  // Here the first item means on, so index 0 corresponds to TransakcniZpracovani true, the reverse
  // of the usual 0 for false.
  RG_Transakce->setItems({QStringLiteral("Zapnout transakce"), QStringLiteral("Vypnout transakce")});
  auto *ft = new QVBoxLayout(TS_Transakce);
  ft->addWidget(RG_Transakce);
  ft->addStretch();

  // Zobrazení
  RB_GridsFontVychozi =
      prvek(this, "RB_GridsFontVychozi", new QRadioButton(QStringLiteral("Výchozí písma"), TS_Zobrazeni));
  RB_GridsFontVlastni =
      prvek(this, "RB_GridsFontVlastni", new QRadioButton(QStringLiteral("Vlastní nastavení"), TS_Zobrazeni));
  B_GridsFontHeader =
      prvek(this, "B_GridsFontHeader", new QPushButton(QStringLiteral("Volba písma záhlaví"), TS_Zobrazeni));
  B_GridsFontData = prvek(this, "B_GridsFontData", new QPushButton(QStringLiteral("Volba písma dat"), TS_Zobrazeni));
  CB_GridsRowsColor = prvek(this, "CB_GridsRowsColor", new TVkColorComboBox(TS_Zobrazeni));
  CB_GridsRowsAlternateColor = prvek(this, "CB_GridsRowsAlternateColor", new TVkColorComboBox(TS_Zobrazeni));
  RB_TextsFontVychozi =
      prvek(this, "RB_TextsFontVychozi", new QRadioButton(QStringLiteral("Výchozí písmo"), TS_Zobrazeni));
  RB_TextsFontVlastni =
      prvek(this, "RB_TextsFontVlastni", new QRadioButton(QStringLiteral("Vlastní nastavení"), TS_Zobrazeni));
  B_TextsFont = prvek(this, "B_TextsFont", new QPushButton(QStringLiteral("Volba písma"), TS_Zobrazeni));
  ChB_EmphasisingObjects =
      prvek(this, "ChB_EmphasisingObjects",
            new QCheckBox(QStringLiteral("Zvýrazňovat zobrazovací a editační objekty"), TS_Zobrazeni));
  CB_EmphasisingObjectsColor = prvek(this, "CB_EmphasisingObjectsColor", new TVkColorComboBox(TS_Zobrazeni));
  auto *gridy = new QGroupBox(QStringLiteral("Tabulky"), TS_Zobrazeni);
  auto *fg = new QFormLayout(gridy);
  auto *gridyVolba = new QHBoxLayout;
  gridyVolba->addWidget(RB_GridsFontVychozi);
  gridyVolba->addWidget(RB_GridsFontVlastni);
  // Adding the row moves both radio buttons under the group box. Buttons with the same parent
  // exclude each other, so this pair stays independent of the pair for texts, which its own layout
  // moves under another box.
  fg->addRow(gridyVolba);
  fg->addRow(B_GridsFontHeader, B_GridsFontData);
  fg->addRow(QStringLiteral("Barva řádků"), CB_GridsRowsColor);
  fg->addRow(QStringLiteral("Alternativní barva řádků"), CB_GridsRowsAlternateColor);
  auto *texty = new QGroupBox(QStringLiteral("Texty"), TS_Zobrazeni);
  auto *fx = new QHBoxLayout(texty);
  fx->addWidget(RB_TextsFontVychozi);
  fx->addWidget(RB_TextsFontVlastni);
  fx->addWidget(B_TextsFont);
  auto *fz = new QVBoxLayout(TS_Zobrazeni);
  fz->addWidget(gridy);
  fz->addWidget(texty);
  fz->addWidget(ChB_EmphasisingObjects);
  fz->addWidget(CB_EmphasisingObjectsColor);
  fz->addStretch();

  // Provozní parametry
  CB_IODisk = prvek(this, "CB_IODisk", new QComboBox(TS_ProvozniParametry));
  // Index 0 is A and index 25 is Z; ZobrazNastaveni falls back to index 0.
  for (char c = 'A'; c <= 'Z'; ++c)
    CB_IODisk->addItem(QString(QLatin1Char(c)));
  auto *fp = new QFormLayout(TS_ProvozniParametry);
  fp->addRow(QStringLiteral("Disková mechanika pro vstup/výstup:"), CB_IODisk);

  // Další parametry
  RG_PoradiJmenoPrijmeni = prvek(this, "RG_PoradiJmenoPrijmeni", new hx::ui::RadioGroup(TS_DalsiParametry));
  RG_PoradiJmenoPrijmeni->setTitle(QStringLiteral("Pořadí údajů příjmení, jméno, titul"));
  // The item position plus one is the stored number, here and in the address group below: the
  // first item is stored as 1, the second as 2.
  RG_PoradiJmenoPrijmeni->setItems({QStringLiteral("Titul před, příjmení, jméno, titul za"),
                                    QStringLiteral("Titul před, jméno, příjmení, titul za")});
  RG_PoradiAdresa = prvek(this, "RG_PoradiAdresa", new hx::ui::RadioGroup(TS_DalsiParametry));
  RG_PoradiAdresa->setTitle(QStringLiteral("Pořadí údajů ulice, obec, psč"));
  RG_PoradiAdresa->setItems({QStringLiteral("Ulice, psč, obec"), QStringLiteral("Ulice, obec, psč")});
  auto *fdp = new QVBoxLayout(TS_DalsiParametry);
  fdp->addWidget(RG_PoradiJmenoPrijmeni);
  fdp->addWidget(RG_PoradiAdresa);
  fdp->addStretch();

  // B_OK and B_Zavrit are null until this call supplies them, so it must come before their
  // connections below.
  hx::ui::PridejTlacitkaOkZavrit(this, PC_Nastaveni, B_OK, B_Zavrit);
  resize(560, 480);

  connect(RG_LoginType, &hx::ui::RadioGroup::itemIndexChanged, this, &THX_F_Nastaveni::povolPrihlaseni);
  connect(E_DataSource, &QLineEdit::textChanged, this, &THX_F_Nastaveni::zmenaServeru);
  // One switch fires toggled on both buttons of a pair, so povolPisma runs twice; it only derives
  // the enabled state from the buttons, so repeating it changes nothing.
  for (QRadioButton *rb : {RB_GridsFontVychozi, RB_GridsFontVlastni, RB_TextsFontVychozi, RB_TextsFontVlastni})
    connect(rb, &QRadioButton::toggled, this, &THX_F_Nastaveni::povolPisma);
  // vyberPismo gets a reference to the dialog's own copy of the font. The user's options receive
  // it only in potvrd.
  connect(B_GridsFontHeader, &QPushButton::clicked, this, [this] { vyberPismo(SpecialGridsFontHeader); });
  connect(B_GridsFontData, &QPushButton::clicked, this, [this] { vyberPismo(SpecialGridsFontData); });
  connect(B_TextsFont, &QPushButton::clicked, this, [this] { vyberPismo(SpecialTextsFont); });
  // The three colour handlers also run when ZobrazNastaveni sets a colour from code, not just on a
  // choice by the user.
  connect(CB_GridsRowsColor, &QComboBox::currentIndexChanged, this,
          [this] { SpecialGridsRowsColor = hx::ui::textBarvy(CB_GridsRowsColor->ColorValue()); });
  connect(CB_GridsRowsAlternateColor, &QComboBox::currentIndexChanged, this,
          [this] { SpecialGridsRowsAlternateColor = hx::ui::textBarvy(CB_GridsRowsAlternateColor->ColorValue()); });
  connect(CB_EmphasisingObjectsColor, &QComboBox::currentIndexChanged, this,
          [this] { EmphasisingObjectsColor = hx::ui::textBarvy(CB_EmphasisingObjectsColor->ColorValue()); });
  connect(ChB_EmphasisingObjects, &QCheckBox::toggled, this, &THX_F_Nastaveni::NastavZvyrazneni);
  connect(B_OK, &QPushButton::clicked, this, &THX_F_Nastaveni::potvrd);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] {
    VysledekNastaveni = false;
    setModalResult(mrCancel);
  });
}

// Can be called repeatedly on one form: page visibility, the current page and both result flags
// are set again before each showing.
bool THX_F_Nastaveni::Nastaveni(bool prihlasen, bool &restart) {
  UzivatelPrihlasen = prihlasen;
  QMdiArea *mdi = hx::ui::sluzbyShellu().mdiArea ? hx::ui::sluzbyShellu().mdiArea() : nullptr;
  // Fonts and colours may be changed only while no child window is open. A missing MDI area counts
  // as no open window.
  const bool zadneOkno = !mdi || mdi->subWindowList().isEmpty();
  for (QWidget *s : {TS_Ovladani, TS_Transakce, TS_ProvozniParametry, TS_DalsiParametry})
    PC_Nastaveni->setTabVisible(PC_Nastaveni->indexOf(s), prihlasen);
  PC_Nastaveni->setTabVisible(PC_Nastaveni->indexOf(TS_Zobrazeni), prihlasen && zadneOkno);
  PC_Nastaveni->setCurrentIndex(0);
  VysledekNastaveni = false;
  RestartAplikace = false;
  // A value stored with an unexpected type throws from here, before the dialog is shown.
  NactiRegistr();
  ZobrazNastaveni();
  ShowModal();
  // Both results are read after the modal loop ends; potvrd or the close button has set them by
  // then, or they still hold the false assigned above.
  restart = RestartAplikace;
  return VysledekNastaveni;
}

// Puvodni remains as loaded until the next reading, even after a failed save, so comparisons are
// made against what was read at opening.
void THX_F_Nastaveni::NactiRegistr() {
  const Registry registr(SouborRegistru);
  Hodnoty = NactiNastaveniPripojeni(registr, KlicRegistru);
  Puvodni = Hodnoty;
}

void THX_F_Nastaveni::ZobrazNastaveni() {
  CB_DataProvider->setCurrentText(Hodnoty.DataProvider.isEmpty() ? QStringLiteral("PostgreSQL") : Hodnoty.DataProvider);
  // The stored text is split for the two fields: "srv:5433" shows as srv and 5433. A port that is
  // not positive leaves the port field empty.
  const auto [server, port] = hx::data::RozdelZdrojDat(Hodnoty.DataSource);
  E_DataSource->setText(server);
  E_Port->setText(port > 0 ? QString::number(port) : QString());
  E_DatabaseName->setText(Hodnoty.DatabaseName);
  // Without a server the program uses the private cluster of this computer that ./run.sh starts.
  const QString vychozi = qEnvironmentVariable("HX_DEFAULT_PGHOST");
  // The private database is in use only if no server is stored and the environment names a default
  // one. The same rule is applied to the edited text in vlastniDatabaze.
  const bool vlastni = Hodnoty.DataSource.isEmpty() && !vychozi.isEmpty();
  E_DataSource->setPlaceholderText(vlastni ? vychozi : QString());
  E_DatabaseName->setPlaceholderText(vlastni ? hx::shell::nazevVychoziDatabaze() : QString());
  L_VychoziDatabaze->setText(
      vlastni ? QStringLiteral("Server není zadán: aplikace pracuje s vlastní databází tohoto počítače (databáze %1 "
                               "v soukromém clusteru ve složce %2) a přihlašuje se účtem operačního systému.")
                    .arg(hx::shell::nazevVychoziDatabaze(), vychozi)
              : QString());
  L_VychoziDatabaze->setVisible(vlastni);
  // Stored credentials are shown only for the fixed login, type 1; for other types the fields
  // start empty.
  const bool pevne = Hodnoty.LoginType == 1;
  E_UserName->setText(pevne ? Hodnoty.UserName : QString());
  E_Password->setText(pevne ? Hodnoty.Password : QString());
  // Set after the server field is filled, because setText may already have run zmenaServeru with
  // the state from an earlier showing. The call below then brings the login group in line with the
  // final value.
  m_vlastniDatabaze = vlastni;
  zobrazTypPrihlaseni();
  E_Domena->setText(Hodnoty.Domena);
  ChB_NezobrazovatSQLWait->setChecked(Hodnoty.NezobrazovatSQLWait);
  ChB_AktualizaceAut->setChecked(Hodnoty.AktualizaceAut);
  E_AktualizaceURL->setText(Hodnoty.AktualizaceURL);
  ChB_MultiinstanceMode->setChecked(Hodnoty.MultiinstanceMode);
  // Null when nobody is signed in or no options object is available; the personal pages then keep
  // their current state.
  const TUzivatelParametry *u = UzivatelPrihlasen ? uzivatelskeVolby() : nullptr;
  if (u) {
    RG_Ovladani->setItemIndex(u->EnterAsTab ? 1 : 0);
    ChB_StorageForms->setChecked(u->StorageForms);
    ChB_StorageGrids->setChecked(u->StorageGrids);
    ChB_StoragePageControls->setChecked(u->StoragePageControls);
    RG_Transakce->setItemIndex(u->TransakcniZpracovani ? 0 : 1);
    // The dialog's fonts start from the stored ones, so that switching to own fonts never sets empty ones.
    SpecialGridsFontHeader = u->SpecialGridsFontHeader_Data;
    SpecialGridsFontData = u->SpecialGridsFontData_Data;
    SpecialTextsFont = u->SpecialTextsFont_Data;
    (u->SpecialGridsFont ? RB_GridsFontVlastni : RB_GridsFontVychozi)->setChecked(true);
    (u->SpecialTextsFont ? RB_TextsFontVlastni : RB_TextsFontVychozi)->setChecked(true);
    CB_GridsRowsColor->setColorValue(barva(u->SpecialGridsRowsColor));
    CB_GridsRowsAlternateColor->setColorValue(barva(u->SpecialGridsRowsAlternateColor));
    CB_EmphasisingObjectsColor->setColorValue(barva(u->EmphasisingObjectsColor));
    // These assignments must follow the setColorValue calls, whose signal writes the text form of
    // the shown colour into the same fields. Assigning afterwards keeps the stored text exactly,
    // even if it had to be shown as clNone.
    SpecialGridsRowsColor = u->SpecialGridsRowsColor;
    SpecialGridsRowsAlternateColor = u->SpecialGridsRowsAlternateColor;
    EmphasisingObjectsColor = u->EmphasisingObjectsColor;
    ChB_EmphasisingObjects->setChecked(u->EmphasisingObjects);
    const int disk = CB_IODisk->findText(u->IODisk.toUpper(), Qt::MatchExactly);
    // Accepts a single letter in either case: "d" becomes D, index 3. Empty text, "D:" or a
    // character outside A to Z selects A.
    CB_IODisk->setCurrentIndex(u->IODisk.size() == 1 && disk >= 0 ? disk : 0);
    // Stored 1 selects index 0 and stored 2 index 1. Another number leaves the selection alone.
    if (u->PoradiJmenoPrijmeni == 1 || u->PoradiJmenoPrijmeni == 2)
      RG_PoradiJmenoPrijmeni->setItemIndex(u->PoradiJmenoPrijmeni - 1);
    if (u->PoradiAdresa == 1 || u->PoradiAdresa == 2)
      RG_PoradiAdresa->setItemIndex(u->PoradiAdresa - 1);
  }
  // Called directly because setting a button or box to the state it already has emits no signal,
  // and the enabled states would not be refreshed.
  povolPisma();
  NastavZvyrazneni();
}

// Judges the text being edited, not the stored value; a field with only spaces counts as no
// server.
bool THX_F_Nastaveni::vlastniDatabaze() const {
  return E_DataSource->text().trimmed().isEmpty() && !qEnvironmentVariableIsEmpty("HX_DEFAULT_PGHOST");
}

// The private database of this computer knows only the account of the operating system: without a
// server the dialog shows that login, in use whatever type the settings keep for a server; with a server
// the kept type comes back.
void THX_F_Nastaveni::zobrazTypPrihlaseni() {
  RG_LoginType->setEnabled(!m_vlastniDatabaze);
  RG_LoginType->setItemIndex(m_vlastniDatabaze ? 2 : Hodnoty.LoginType);
  // Needed even when the index stays at 2, because the group's enabled state may have changed and
  // povolPrihlaseni depends on it.
  povolPrihlaseni();
}

void THX_F_Nastaveni::zmenaServeru() {
  // Runs on each change of the text but acts only when it passes between empty and filled. Typing
  // "srv" acts on the "s" alone, so further letters do not reset a login type chosen in the
  // meantime.
  if (vlastniDatabaze() == m_vlastniDatabaze)
    return;
  m_vlastniDatabaze = !m_vlastniDatabaze;
  // The text is composed in ZobrazNastaveni and only when the dialog opens without a server;
  // otherwise there is nothing to show.
  L_VychoziDatabaze->setVisible(m_vlastniDatabaze && !L_VychoziDatabaze->text().isEmpty());
  zobrazTypPrihlaseni();
}

// The credentials can be edited only for the fixed login and only while the type can be chosen.
// Disabling keeps the typed text, so switching the type back restores it.
void THX_F_Nastaveni::povolPrihlaseni() {
  const bool pevne = RG_LoginType->isEnabled() && RG_LoginType->itemIndex() == 1;
  E_UserName->setEnabled(pevne);
  E_Password->setEnabled(pevne);
}

void THX_F_Nastaveni::povolPisma() {
  B_GridsFontHeader->setEnabled(RB_GridsFontVlastni->isChecked());
  B_GridsFontData->setEnabled(RB_GridsFontVlastni->isChecked());
  B_TextsFont->setEnabled(RB_TextsFontVlastni->isChecked());
}

// Emphasis of objects and own row colours exclude each other on screen. The disabled boxes keep
// their colours, and potvrd still passes them on.
void THX_F_Nastaveni::NastavZvyrazneni() {
  const bool zvyraznit = ChB_EmphasisingObjects->isChecked();
  CB_EmphasisingObjectsColor->setEnabled(zvyraznit);
  CB_GridsRowsColor->setEnabled(!zvyraznit);
  CB_GridsRowsAlternateColor->setEnabled(!zvyraznit);
}

// Changes the referenced font only after a confirmed choice; cancelling leaves it as it was. The
// replaceable selector is used alone when set, without opening the Qt dialog.
void THX_F_Nastaveni::vyberPismo(TFontRecord &pismo) {
  if (vyberPisma) {
    if (const std::optional<TFontRecord> nove = vyberPisma(pismo))
      pismo = *nove;
    return;
  }
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, hx::ui::qtPismo(pismo), this);
  // A QFont carries no colour, so the one from the previous record is passed along.
  if (ok)
    pismo = hx::ui::pismoZQt(f, pismo.Color);
}

void THX_F_Nastaveni::PrevezmiNastaveni() {
  // A provider left at what the dialog offers is not written over an empty stored value.
  Hodnoty.DataProvider = CB_DataProvider->currentText().trimmed();
  // ZobrazNastaveni shows PostgreSQL for an empty stored provider. Turning it back to empty keeps
  // an untouched dialog from reporting a change and asking for a restart.
  if (Puvodni.DataProvider.isEmpty() && Hodnoty.DataProvider == QLatin1String("PostgreSQL"))
    Hodnoty.DataProvider.clear();
  Hodnoty.DataSource = E_DataSource->text().trimmed();
  // Joins the fields back into the stored form: srv and 5433 give "srv:5433". A port without a
  // server is dropped, since a filled DataSource would no longer mean the private database.
  if (!Hodnoty.DataSource.isEmpty() && !E_Port->text().trimmed().isEmpty())
    Hodnoty.DataSource += QLatin1Char(':') + E_Port->text().trimmed();
  Hodnoty.DatabaseName = E_DatabaseName->text().trimmed();
  // The login of the private database is not a choice: the type kept for a server stays.
  Hodnoty.LoginType = m_vlastniDatabaze ? Puvodni.LoginType : std::max(0, RG_LoginType->itemIndex());
  Hodnoty.UserName = E_UserName->text();
  Hodnoty.Password = E_Password->text();
  Hodnoty.Domena = E_Domena->text().trimmed();
  Hodnoty.NezobrazovatSQLWait = ChB_NezobrazovatSQLWait->isChecked();
  Hodnoty.AktualizaceAut = ChB_AktualizaceAut->isChecked();
  Hodnoty.AktualizaceURL = E_AktualizaceURL->text().trimmed();
  Hodnoty.MultiinstanceMode = ChB_MultiinstanceMode->isChecked();
  // Compares the values the database connection depends on. The update settings and the
  // multi-instance mode are left out, so changing them alone does not set the flag.
  RestartAplikace = Hodnoty.DataProvider != Puvodni.DataProvider || Hodnoty.DataSource != Puvodni.DataSource ||
                    Hodnoty.DatabaseName != Puvodni.DatabaseName || Hodnoty.LoginType != Puvodni.LoginType ||
                    Hodnoty.UserName != Puvodni.UserName || Hodnoty.Password != Puvodni.Password ||
                    Hodnoty.Domena != Puvodni.Domena || Hodnoty.NezobrazovatSQLWait != Puvodni.NezobrazovatSQLWait;
  // Credentials belong to the fixed login only. Cleared here, they are deleted from the key by the
  // save that follows.
  if (Hodnoty.LoginType != 1) {
    Hodnoty.UserName.clear();
    Hodnoty.Password.clear();
  }
  // The address is stored with a closing slash, the form NactiAktNastaveni also ensures. An empty
  // one must stay empty so that its value is deleted instead of saved as "/".
  if (!Hodnoty.AktualizaceURL.isEmpty() && !Hodnoty.AktualizaceURL.endsWith(QLatin1Char('/')))
    Hodnoty.AktualizaceURL += QLatin1Char('/');
}

bool THX_F_Nastaveni::UlozRegistr() {
  Registry registr(SouborRegistru);
  return UlozNastaveniPripojeni(registr, KlicRegistru, Hodnoty);
}

// The order matters: the widgets are collected, then the key is written, and only then are the
// options in memory changed and the dialog closed.
void THX_F_Nastaveni::potvrd() {
  PrevezmiNastaveni();
  // Nothing is taken over in memory unless the settings file holds it too.
  if (!UlozRegistr()) {
    // PrevezmiNastaveni may have set the flag already. Resetting it means that closing the dialog
    // after a failed save does not report a needed restart. The dialog stays open with the entered
    // values for another try.
    RestartAplikace = false;
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Nastavení parametrů aplikace"),
                                QStringLiteral("Nastavení se nepodařilo zapsat.\n\nSoubor: ") + SouborRegistru +
                                    QStringLiteral("\n\nZměny nebyly použity.")});
    return;
  }
  TUzivatelParametry *u = UzivatelPrihlasen ? uzivatelskeVolby() : nullptr;
  if (u) {
    u->EnterAsTab = RG_Ovladani->itemIndex() == 1;
    u->StorageForms = ChB_StorageForms->isChecked();
    u->StorageGrids = ChB_StorageGrids->isChecked();
    u->StoragePageControls = ChB_StoragePageControls->isChecked();
    // Only the second item switches transactions off; with nothing selected, index -1, they count
    // as on.
    u->TransakcniZpracovani = RG_Transakce->itemIndex() != 1;
    u->SpecialGridsFont = RB_GridsFontVlastni->isChecked();
    // Fonts are taken over only when own fonts are chosen, so a return to the default ones leaves
    // the earlier choice stored for later.
    if (u->SpecialGridsFont) {
      u->SpecialGridsFontHeader_Data = SpecialGridsFontHeader;
      u->SpecialGridsFontData_Data = SpecialGridsFontData;
    }
    u->SpecialTextsFont = RB_TextsFontVlastni->isChecked();
    if (u->SpecialTextsFont)
      u->SpecialTextsFont_Data = SpecialTextsFont;
    u->SpecialGridsRowsColor = SpecialGridsRowsColor;
    u->SpecialGridsRowsAlternateColor = SpecialGridsRowsAlternateColor;
    u->EmphasisingObjects = ChB_EmphasisingObjects->isChecked();
    u->EmphasisingObjectsColor = EmphasisingObjectsColor;
    u->IODisk = CB_IODisk->currentText();
    // With no item selected the index is -1 and the previous number is kept; otherwise index 0 is
    // stored as 1.
    if (RG_PoradiJmenoPrijmeni->itemIndex() >= 0)
      u->PoradiJmenoPrijmeni = RG_PoradiJmenoPrijmeni->itemIndex() + 1;
    if (RG_PoradiAdresa->itemIndex() >= 0)
      u->PoradiAdresa = RG_PoradiAdresa->itemIndex() + 1;
    // The shared control settings hold their own copies of these options and may not exist, hence
    // the tests.
    if (VkOvladaniNastaveni)
      VkOvladaniNastaveni->EnterAsTab = u->EnterAsTab;
    if (VkBarvyNastaveni) {
      VkBarvyNastaveni->menitBarvy = u->EmphasisingObjects;
      VkBarvyNastaveni->barvaZvyraznenehoObjektu = u->EmphasisingObjectsColor;
    }
  }
  // Nastaveni returns this flag, so it must be set before the modal loop is left.
  VysledekNastaveni = true;
  setModalResult(mrOk);
}
