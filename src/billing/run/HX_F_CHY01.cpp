// The error protocol windows: the overview with its actions and the load dialog.
#include "billing/run/HX_F_CHY01.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkFilenameEdit.h"
#include "billing/run/okna_akce.h"
#include "billing/run/tisky_vymeny.h"
#include "print/HX_U_REP01.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlQueryModel>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Shows the stored rows of Chyby in a grid and runs the actions on them: import of a protocol
// file, deletion, printing and the export of error 12209. An import passes through two modal
// windows: THX_F_CHY02 collects the header and the path, then THX_F_CHY03 parses the file and
// stores its rows while pumping events, so the user can stop it. The overview creates and releases
// both, carries the values between them in its own locals and then reloads its grid. Database
// errors arrive as EHX_Databaze and end as messages here, while m_potvrzeno and NacteniDokonceno
// record how a modal window ended.
HX_FORMULAR(THX_F_CHY01, HX_F_CHY01)
HX_FORMULAR(THX_F_CHY02, HX_F_CHY02)
HX_FORMULAR(THX_F_CHY03, HX_F_CHY03)

namespace {

const QString kExport = QStringLiteral("Export čísel dokladů (chyby 12209)");


struct TSloupec {
  const char *pole;
  const char *titulek;
};
// One entry per grid column, in select order: pole goes into the query and titulek onto the header
// at the same index, so the two cannot drift apart. protId has to stay in the list, because
// ZruseniChybovehoProtokolu() reads it by name from the chosen row. The titles hold Czech letters
// and are decoded as UTF-8, the plain field names as Latin-1.
const TSloupec Sloupce[] = {
    {"icz", "IČZ"}, {"nazevICZ", "Název zařízení"}, {"davka", "Dávka"}, {"typ", "Typ"}, {"charakter", "Charakter"},
    {"obdobi", "Období"}, {"pocetDokladu", "Poč. dokl."}, {"pocetChyb", "Poč. chyb"}, {"odmitnutaSystemem", "Sys."},
    {"odmitnutaTypovanim", "Typ."}, {"odmitnutaLikvidatorem", "Lik."}, {"davka_kod", "Dávka - kód"},
    {"davka_popisChyby", "Dávka - popis"}, {"davka_vyjadreniLikvidatora", "Dávka - vyjádření"}, {"doklad", "Doklad"},
    {"icp", "IČP"}, {"odbornost", "Odbornost"}, {"cisloPojistence", "Číslo pojištěnce"}, {"cenaDokladu", "Cena dokladu"},
    {"chyba", "Chyba"}, {"odmitnutoSystemem", "Sys."}, {"odmitnutoTypovanim", "Typ."}, {"odmitnutoLikvidatorem", "Lik."},
    {"odmitnutoIndukovane", "Ind."}, {"lokalizaceChyby", "Lok. chyby"}, {"list", "List"}, {"radek", "Řádek"},
    {"datum", "Datum"}, {"skupina", "Skupina"}, {"kod", "Kód"}, {"mnozstvi", "Množství"},
    {"cenaVykazana", "Vykázaná cena"}, {"kodChyby", "Kód chyby"}, {"popisChyby", "Popis chyby"},
    {"vyjadreniLikvidatora", "Vyjádření likvidátora"}, {"protId", "Identifikátor"},
};

/// The protocol lives on the data module's main connection.
QSqlDatabase db() { return HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase(); }

} // namespace

// The insurer and the date are read-only, which leaves the file and the identifier to the user.
// The buttons trigger the actions instead of calling the methods, so Escape and the close button
// take the same path.
THX_F_CHY02::THX_F_CHY02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_CHY02"));
  setFormCaption(QStringLiteral("Chybový protokol - načtení"));
  auto *hlavni = new QVBoxLayout(this);
  auto *f = new QFormLayout;
  E_Pojistovna = new QLineEdit(QStringLiteral("111"), this);
  E_Pojistovna->setObjectName(QStringLiteral("E_Pojistovna"));
  E_Pojistovna->setReadOnly(true);
  E_Soubor = new TVkFilenameEdit(this);
  E_Soubor->setObjectName(QStringLiteral("E_Soubor"));
  E_Soubor->Filter = QStringLiteral("VZP (*.111);;Všechny soubory (*.*)");
  E_Soubor->setMinimumWidth(360);
  E_Identifikator = new QLineEdit(this);
  E_Identifikator->setObjectName(QStringLiteral("E_Identifikator"));
  E_Identifikator->setMaxLength(30);
  E_Datum = new QLineEdit(QDate::currentDate().toString(QStringLiteral("d.M.yyyy")), this);
  E_Datum->setObjectName(QStringLiteral("E_Datum"));
  E_Datum->setReadOnly(true);
  f->addRow(QStringLiteral("Zdravotní pojišťovna:"), E_Pojistovna);
  f->addRow(QStringLiteral("Vstupní soubor:"), E_Soubor);
  f->addRow(QStringLiteral("Identifikátor:"), E_Identifikator);
  f->addRow(QStringLiteral("Datum načtení:"), E_Datum);
  hlavni->addLayout(f);
  Act_Nacteni = hx::billing::akceOkna(this, "Act_Nacteni", QStringLiteral("Načtení"), QStringLiteral("Načtení chybového protokolu"));
  Act_Zavrit = hx::billing::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Zavřít"));
  Act_Zavrit->setShortcut(Qt::Key_Escape);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  for (QAction *a : {Act_Nacteni, Act_Zavrit}) {
    auto *b = new QPushButton(a->text(), this);
    // mid(4) cuts off the prefix "Act_", so Act_Nacteni yields the button B_Nacteni; an action
    // added to this loop needs a prefix of the same length.
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    tlacitka->addWidget(b);
  }
  hlavni->addLayout(tlacitka);
  connect(Act_Nacteni, &QAction::triggered, this, [this] { nacteni(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
}

// Checks the fields in turn and stops at the first failure, which leaves the dialog open with the
// focus in the field at fault. The window closes as confirmed after the last check has passed.
void THX_F_CHY02::nacteni() {
  const auto chyba = [this](QWidget *pole, const QString &text) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text);
    pole->setFocus();
  };
  if (E_Pojistovna->text().trimmed().isEmpty())
    return chyba(E_Pojistovna, QStringLiteral("Pojišťovna musí být uvedena!"));
  // isFile() turns away an empty field, a missing path and a folder alike. The preloaded mask,
  // such as C:\*.111, names no file either, so the user has to pick one.
  if (!QFileInfo(E_Soubor->text()).isFile())
    return chyba(E_Soubor, QStringLiteral("Zadaný soubor neexistuje!"));
  if (E_Identifikator->text().trimmed().isEmpty())
    return chyba(E_Identifikator, QStringLiteral("Identifikátor musí být uvedený!"));
  bool nacten = false;
  try {
    // The lookup takes the trimmed identifier, the same form that later goes into the header. With
    // the raw text, " A1" could pass as new beside a stored "A1".
    nacten = HX_F_DM && hx::billing::JeProtokolNacten(HX_F_DM->ADO_Spojeni(), E_Identifikator->text().trimmed());
  } catch (const EHX_Databaze &e) {
    // A failed lookup blocks the confirmation too, since it leaves open whether the identifier is
    // already taken.
    return chyba(E_Identifikator, e.zprava());
  }
  if (nacten)
    return chyba(E_Identifikator,
                 QStringLiteral("Duplicitní identifikátor, protokol se zadaným identifikátorem byl již načten!"));
  m_potvrzeno = true;
  Zavri();
}

// Acceptance and cancelling both end ShowModal() by closing the window, so m_potvrzeno, cleared
// first and set by nacteni(), tells them apart. On false, zahlavi and soubor keep what the caller
// put in them.
bool THX_F_CHY02::ZadaniNacteniProtokolu(hx::billing::TZahlaviProtokolu &zahlavi, QString &soubor) {
  m_potvrzeno = false;
  if (soubor.isEmpty())
    E_Soubor->setText(QDir::toNativeSeparators(QDir::rootPath()) + QStringLiteral("*.111"));
  ShowModal();
  if (!m_potvrzeno)
    return false;
  // The header gets the moment of confirmation with its time, not the text of E_Datum, which shows
  // a day alone and was filled when the dialog was created.
  zahlavi = {E_Pojistovna->text().trimmed(), E_Identifikator->text().trimmed(), TDateTime::fromDateTime(QDateTime::currentDateTime())};
  soubor = E_Soubor->text();
  return true;
}

THX_F_CHY03::THX_F_CHY03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_CHY03"));
  setFormCaption(QStringLiteral("Načtení chybového protokolu"));
  auto *l = new QVBoxLayout(this);
  L_Stav = new QLabel(this);
  L_Stav->setObjectName(QStringLiteral("L_Stav"));
  L_Stav->setMinimumWidth(380);
  PB_Prubeh = new QProgressBar(this);
  PB_Prubeh->setObjectName(QStringLiteral("PB_Prubeh"));
  B_Konec = new QPushButton(QStringLiteral("Konec"), this);
  B_Konec->setObjectName(QStringLiteral("B_Konec"));
  B_Konec->setShortcut(Qt::Key_Escape);
  l->addWidget(L_Stav);
  l->addWidget(PB_Prubeh);
  auto *t = new QHBoxLayout;
  t->addStretch();
  t->addWidget(B_Konec);
  l->addLayout(t);
  connect(B_Konec, &QPushButton::clicked, this, [this] { Zavri(); });
}

// Lets the window close when no import is running. During an import it refuses even after Yes: the
// answer just sets m_zastavit, and nacteni() closes the window itself once it has unwound. Closing
// at once would end the modal loop with the import still on the stack.
bool THX_F_CHY03::FormCloseQuery() {
  if (!m_bezi)
    return true;
  // During an import this runs from a processEvents() call inside nacteni(), so the import stands
  // still until the question is answered.
  NacteniPozastaveno = true;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Question, QStringLiteral("Ukončení načítání chybového protokolu"),
                                  QStringLiteral("Opravdu si přejete ukončit průběh načítání chybového protokolu?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes)
    m_zastavit = true;
  NacteniPozastaveno = false;
  return false;
}

// Reads, parses and stores in turn, gathering a failure in chyba instead of returning early, so
// that the handled failures share the closing steps at the end. A stop requested before the
// storing phase takes effect at its first row, because the row callback is the place that tests
// m_zastavit.
void THX_F_CHY03::nacteni() {
  m_bezi = true;
  QString chyba;
  // Opens a phase with its text and an empty bar. A maximum of 0, from an empty file or an empty
  // list, is raised to 1, as QProgressBar shows a busy indicator for the range 0 to 0.
  // processEvents() paints the text before the blocking step that follows.
  const auto faze = [this](const char *text, int maximum) {
    L_Stav->setText(QString::fromUtf8(text));
    PB_Prubeh->setRange(0, std::max(maximum, 1));
    PB_Prubeh->setValue(0);
    QCoreApplication::processEvents();
  };
  QFile f(m_soubor);
  // The bar counts in int, so the size is clamped: 3,000,000,000 bytes become 2,147,483,647.
  faze("Načítám vstupní soubor...", int(std::min<qint64>(f.size(), std::numeric_limits<int>::max())));
  QList<TRec_ProtChyby> chyby;
  if (!f.open(QIODevice::ReadOnly)) {
    chyba = QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(m_soubor);
  } else {
    const QByteArray obsah = f.readAll();
    f.close();
    faze("Načítám nový chybový protokol...", 1);
    if (hx::billing::NactiChybovyProtokol(obsah, m_soubor, m_zahlavi, chyby, chyba)) {
      faze("Ukládám položky chybového protokolu...", int(chyby.size()));
      int hotovo = 0;
      try {
        // Every row steps the bar and lets the window answer; a stop rolls the whole protocol back.
        NacteniDokonceno = hx::billing::UlozChybovyProtokol(db(), chyby, [&] {
          // With 3 rows the bar moves to 1, 2 and 3 of 3. Events are handled before the flag is
          // tested, so a stop confirmed during this row makes this very call return false.
          PB_Prubeh->setValue(++hotovo);
          QCoreApplication::processEvents();
          return !m_zastavit;
        });
      } catch (const EHX_Databaze &e) {
        chyba = QStringLiteral("Chybový protokol nelze uložit: ") + e.zprava();
      }
    }
  }
  // Has to be cleared before Zavri(), or FormCloseQuery() would ask its question and keep the
  // window open. A stop by the user puts nothing into chyba and so closes without the error
  // message.
  m_bezi = false;
  L_Stav->clear();
  if (!chyba.isEmpty())
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), chyba + QStringLiteral("\n\nChybový protokol nebyl načten."));
  Zavri();
}

bool THX_F_CHY03::NactiProtokol(const hx::billing::TZahlaviProtokolu &zahlavi, const QString &soubor) {
  m_zahlavi = zahlavi;
  m_soubor = soubor;
  // Both flags are reset so that a window used again neither starts out stopped nor reports an
  // earlier success.
  m_zastavit = false;
  NacteniDokonceno = false;
  // ShowModal() blocks until the window closes, so the import is queued beforehand and starts
  // inside its event loop. The Zavri() at the end of nacteni() is what brings control back here.
  QTimer::singleShot(0, this, [this] { nacteni(); });
  ShowModal();
  if (NacteniDokonceno)
    hx::session::Zprava(this, QMessageBox::Information, FormCaption(),
                        QStringLiteral("Načtení chybového protokolu bylo úspěšně dokončeno."));
  return NacteniDokonceno;
}

// The menu and the grid's context menu share the same action objects, so a change to an action
// shows in both. With WA_DeleteOnClose the window is destroyed when it closes, and its pointer
// must not be kept in use after that.
THX_F_CHY01::THX_F_CHY01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_CHY01"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Chybový protokol - přehled"));
  setFormStyle(fsMDIChild);
  Act_Nacteni = hx::billing::akceOkna(this, "Act_Nacteni", QStringLiteral("Načtení"), QStringLiteral("Načtení nového chybového protokolu"));
  Act_Zruseni = hx::billing::akceOkna(this, "Act_Zruseni", QStringLiteral("Zrušení"), QStringLiteral("Zrušení chybového protokolu"));
  Act_Tisk = hx::billing::akceOkna(this, "Act_Tisk", QStringLiteral("Tisk"), QStringLiteral("Tisk chybového protokolu"));
  Act_Export12209 = hx::billing::akceOkna(this, "Act_Export12209", QStringLiteral("Export chyb (12209)"),
                         QStringLiteral("Export čísel dokladů (pouze chyby 12209) dle pojišťoven"));
  Act_Nastaveni = hx::billing::akceOkna(this, "Act_Nastaveni", QStringLiteral("Nastavení přehledu"),
                       QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("MM_Menu"));
  QMenu *m = menu->addMenu(QStringLiteral("&Chybový protokol"));
  m->addActions({Act_Nacteni, Act_Zruseni, Act_Tisk, Act_Export12209, Act_Nastaveni});
  hlavni->setMenuBar(menu);
  G_Chyby = new TVkDBGrid(this);
  G_Chyby->setObjectName(QStringLiteral("G_Chyby"));
  G_Chyby->setContextMenuPolicy(Qt::ActionsContextMenu);
  G_Chyby->addActions({Act_Nacteni, Act_Zruseni, Act_Tisk, Act_Export12209, Act_Nastaveni});
  m_model = new QSqlQueryModel(this);
  hlavni->addWidget(G_Chyby);
  connect(Act_Nacteni, &QAction::triggered, this, [this] { NacteniChybovehoProtokolu(); });
  connect(Act_Zruseni, &QAction::triggered, this, [this] { ZruseniChybovehoProtokolu(); });
  connect(Act_Tisk, &QAction::triggered, this, [this] { TiskChybovehoProtokolu(); });
  connect(Act_Export12209, &QAction::triggered, this, [this] {
    const QString slozka = QFileDialog::getExistingDirectory(this, QStringLiteral("Vyberte složku pro export"));
    // A cancelled folder dialog returns an empty string, and the export is then not started.
    if (!slozka.isEmpty())
      ExportChyb12209(slozka);
  });
  connect(Act_Nastaveni, &QAction::triggered, this, [this] {
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_Chyby, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  NactiPoziciOkna(this, false);
}

// The child widgets still exist here, as QWidget deletes them after this body has run, so the
// column settings can be read from the grid.
THX_F_CHY01::~THX_F_CHY01() {
  UlozNastaveniGridu(this, G_Chyby);
  UlozPoziciOkna(this, false);
}

// The grid settings come last: columns exist once ChybyShow() has set the model, and before that
// there is nothing to apply an order or a width to.
void THX_F_CHY01::ZobrazPrehled() {
  ZobrazMDI();
  ChybyShow();
  NactiNastaveniGridu(this, G_Chyby);
}

// Builds the select list from Sloupce and loads the rows of the whole table, whichever protocol
// they belong to.
void THX_F_CHY01::ChybyShow() {
  QStringList pole;
  for (const TSloupec &s : Sloupce)
    pole << QString::fromLatin1(s.pole);
  try {
    // The query runs before setQuery() is entered, so an error leaves the model and the rows on
    // screen as they were.
    m_model->setQuery(hx::data::spust(db(), "select " + pole.join(QStringLiteral(", ")) +
                                                            " from Chyby order by icp, doklad, id"));
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    return;
  }
  // The titles follow the query because QSqlQueryModel::setHeaderData() rejects a section beyond
  // the current columns, and an unfilled model has none.
  for (int i = 0; i < int(std::size(Sloupce)); ++i)
    m_model->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(Sloupce[i].titulek));
  G_Chyby->setModel(m_model);
}

// Takes the header and the path out of the dialog into locals, so the dialog can be released
// before the import window opens. The grid is reloaded whether the import finished, failed or was
// stopped; a cancelled dialog returns earlier.
void THX_F_CHY01::NacteniChybovehoProtokolu() {
  hx::billing::TZahlaviProtokolu zahlavi;
  QString soubor;
  Vytvor_HX_F_CHY02();
  const bool ok = HX_F_CHY02 && HX_F_CHY02->ZadaniNacteniProtokolu(zahlavi, soubor);
  Uvolni_HX_F_CHY02();
  if (!ok)
    return;
  Vytvor_HX_F_CHY03();
  if (HX_F_CHY03)
    HX_F_CHY03->NactiProtokol(zahlavi, soubor);
  Uvolni_HX_F_CHY03();
  ChybyShow();
}

// Fills the dataset in memory first, so a database error is reported before the report window is
// touched. The window borrows pointers to ds and zdroj, which both live no longer than this
// method.
void THX_F_CHY01::TiskChybovehoProtokolu() {
  hx::tisk::TPametovyDataset ds;
  try {
    hx::billing::NactiDataTiskuChyb(db(), TDateTime::today(), ds);
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    return;
  }
  // Has to be asked before Vytvor_HX_F_REP01(), after which the form would exist in either case. A
  // report window that was already open is left open at the end.
  const bool otevreny = JeOtevrenyFormular(QStringLiteral("HX_F_REP01"));
  Vytvor_HX_F_REP01();
  if (HX_F_REP01 && HX_F_REP01->VyberSestavu(QStringLiteral("R_Chyby"))) {
    hx::tisk::TZdrojDat zdroj;
    zdroj.pridej(QStringLiteral("DS_Chyby"), &ds);
    HX_F_REP01->ZdrojDat = &zdroj;
    HX_F_REP01->Parametry.insert(QStringLiteral("NadpisSestavy"), QStringLiteral("Přehled chyb"));
    HX_F_REP01->VytvorSestavu(AkceSestavaProhlizeni, false, QString(), 1, false);
    // A report window that stays open must not carry the title into its next report, nor keep a
    // pointer to the local zdroj once it is gone.
    HX_F_REP01->Parametry.clear();
    HX_F_REP01->ZdrojDat = nullptr;
  }
  if (!otevreny)
    Uvolni_HX_F_REP01();
}

// The chosen row just names the protocol: the deletion goes by protId and so covers the other rows
// of that protocol as well. The default answer is No, and the list is reloaded after a failure
// too.
void THX_F_CHY01::ZruseniChybovehoProtokolu() {
  const QModelIndex i = G_Chyby->currentIndex();
  if (!i.isValid())
    return;
  // The row number of the grid is used directly on m_model, which holds while the grid shows that
  // model without a sorting proxy in between.
  const QString protId = m_model->record(i.row()).value(QStringLiteral("protId")).toString();
  if (hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Smazání chybového protokolu"),
                          QStringLiteral("Opravdu si přejete vymazat obsah chybového protokolu \"%1\"?").arg(protId),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  try {
    hx::billing::ZrusChybovyProtokol(db(), protId);
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Smazání chybového protokolu"), e.zprava());
  }
  ChybyShow();
}

// Writes one file per insurer code. A code that gives no usable file name, a refused overwrite or
// a file that cannot be written skips that insurer and the loop goes on, whereas a database error
// ends it; files written by then stay and are still counted in the closing message.
void THX_F_CHY01::ExportChyb12209(const QString &slozka) {
  int zapsano = 0;
  try {
    const QStringList kody = hx::billing::KodyChyb12209(db());
    if (kody.isEmpty()) {
      hx::session::Zprava(this, QMessageBox::Information, kExport,
                          QStringLiteral("Chybový protokol neobsahuje žádné položky s kódem chyby 12209."));
      return;
    }
    for (const QString &kod : kody) {
      const QString cesta = hx::billing::SouborExportu12209(slozka, kod);
      if (cesta.isEmpty()) {
        hx::session::Zprava(this, QMessageBox::Critical, kExport,
                            QStringLiteral("Kód pojišťovny „%1“ nelze použít v názvu výstupního souboru, soubor nebyl zapsán.")
                                .arg(kod));
        continue;
      }
      if (QFile::exists(cesta) &&
          hx::session::Zprava(this, QMessageBox::Question, kExport,
                              QStringLiteral("Výstupní soubor pro doklady pojišťovny ") + kod +
                                  QStringLiteral(" již existuje. Přejete si jej přepsat?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        continue;
      // The content is fetched before the file is opened, because Truncate empties an existing
      // file and a failing query would then leave it empty. The namespace is spelled out since the
      // plain name would find this member function.
      const QByteArray obsah = hx::billing::ExportChyb12209(db(), kod);
      QFile f(cesta);
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size()) {
        hx::session::Zprava(this, QMessageBox::Critical, kExport, QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(cesta));
        continue;
      }
      // Reached when the write took the full content: of three insurers with one refused
      // overwrite, the closing message reports 2. At 0 that message is left out.
      ++zapsano;
    }
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kExport, e.zprava());
  }
  if (zapsano > 0)
    hx::session::Zprava(this, QMessageBox::Information, kExport,
                        QStringLiteral("Export byl dokončen. Počet zapsaných souborů: %1").arg(zapsano));
}
