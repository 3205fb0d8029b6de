// The automatic update window and its settings dialogs.
#include "codebooks/import/okno_aktualizace.h"

#include "core/data/Parametry.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

namespace {

// Both windows of this file check this one right, the settings dialog for either family.
const QString kPravo = QStringLiteral("AKTCISVZP");

// The deletion of an applied file; its failure is reported and the row stays marked.
void smazSoubor(const QString &cesta) {
  QFile f(cesta);
  // A file that is already gone counts as deleted and brings no message.
  if (!f.exists())
    return;
  // Adds the owner's write permission first, because Windows refuses to delete a read-only file.
  f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
  if (!f.remove())
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, QStringLiteral("Vymazání souboru"),
                                   QStringLiteral("Při pokusu o vymazání souboru došlo k chybě!\n\nSoubor: ") + cesta +
                                       QStringLiteral("\n\n") + f.errorString()});
}

} // namespace

// Both the button and the action lead to ProvedAktualizaciSouboru, and each change of the folder
// text searches the folder again. In automatic mode `Timer_Automat` does the filling, the search
// and the start without the user.
OknoAktualizace::OknoAktualizace(const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_spojeni(QStringLiteral("aktualizace_ciselniku")), m_model(new QStandardItemModel(0, 4, this)) {
  setObjectName(nazev);
  setFormCaption(QStringLiteral("Aktualizace číselníků"));
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *svisle = new QVBoxLayout(this);
  svisle->addWidget(new QLabel(QStringLiteral("Složka s aktualizačními soubory:"), this));
  E_Slozka = new TVkDirectoryEdit(this);
  E_Slozka->setObjectName(QStringLiteral("E_Slozka"));
  E_Slozka->DialogTitle = QStringLiteral("Složka s aktualizačními soubory");
  svisle->addWidget(E_Slozka);
  svisle->addWidget(new QLabel(QStringLiteral("Přehled nalezených aktualizačních souborů:"), this));
  // Each pair holds the field name and the caption of a column. The caption goes under the
  // header's default role and the field name under RoleNazevPole; the order must match the items
  // appended in ZobrazSeznam.
  const char *const sloupce[][2] = {{"typ", "Typ"}, {"verze", "Verze"}, {"soubor", "Soubor"}, {"provedeno", "Akt."}};
  for (int i = 0; i < 4; ++i) {
    m_model->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(sloupce[i][1]));
    m_model->setHeaderData(i, Qt::Horizontal, QString::fromLatin1(sloupce[i][0]), hx::ui::RoleNazevPole);
  }
  G_AktSoubory = new TVkDBGrid(this);
  G_AktSoubory->setObjectName(QStringLiteral("G_AktSoubory"));
  G_AktSoubory->setModel(m_model);
  G_AktSoubory->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_AktSoubory->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_AktSoubory->verticalHeader()->hide();
  G_AktSoubory->setColumnWidth(0, 110);
  G_AktSoubory->setColumnWidth(1, 70);
  G_AktSoubory->setColumnWidth(2, 320);
  G_AktSoubory->setColumnWidth(3, 45);
  G_AktSoubory->setMinimumHeight(260);
  svisle->addWidget(G_AktSoubory, 1);

  Act_SpustitAktualizaci =
      hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_SpustitAktualizaci"), QStringLiteral("Spuštění aktualizace"),
                              QStringLiteral("Spuštění procesu aktualizace číselníků"));
  Act_Zavrit = hx::ui::akceOkna(this, QStringLiteral("Act_Zavrit"), QStringLiteral("Zavřít"), {},
                                QKeySequence(Qt::Key_Escape));
  B_SpustitAktualizaci = new QPushButton(Act_SpustitAktualizaci->text(), this);
  B_SpustitAktualizaci->setObjectName(QStringLiteral("B_SpustitAktualizaci"));
  B_SpustitAktualizaci->setToolTip(Act_SpustitAktualizaci->toolTip());
  B_SpustitAktualizaci->setDefault(true);
  B_Zavrit = new QPushButton(Act_Zavrit->text(), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  TlacitkoZrusit = B_Zavrit;
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(B_SpustitAktualizaci);
  tlacitka->addWidget(B_Zavrit);
  svisle->addLayout(tlacitka);
  // Clicking only triggers the action, so the button, the Escape shortcut and code share one path.
  // The link does not carry the enabled state, which NastavOvladani therefore sets on both.
  connect(B_SpustitAktualizaci, &QPushButton::clicked, Act_SpustitAktualizaci, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  connect(Act_SpustitAktualizaci, &QAction::triggered, this, &OknoAktualizace::ProvedAktualizaciSouboru);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  // A new folder makes a finished run irrelevant: clearing `AktualizaceDokoncena` before
  // NastavOvladani is what enables the start button again. `plneniPoli` holds this handler back
  // while code fills the field.
  connect(E_Slozka, &QLineEdit::textChanged, this, [this] {
    if (plneniPoli)
      return;
    AktualizaceDokoncena = false;
    NactiAktSoubory();
    NastavOvladani(true);
  });
  Timer_Automat = new QTimer(this);
  Timer_Automat->setObjectName(QStringLiteral("Timer_Automat"));
  Timer_Automat->setSingleShot(true);
  Timer_Automat->setInterval(100);
  // The guard keeps setText from starting a search through textChanged, and the explicit call then
  // searches exactly once. It is also needed when the text is already the same, as textChanged
  // would not fire then.
  connect(Timer_Automat, &QTimer::timeout, this, [this] {
    plneniPoli = true;
    E_Slozka->setText(NastaveniAktualizace.cestaAktSouboru);
    plneniPoli = false;
    NactiAktSoubory();
    ProvedAktualizaciSouboru();
  });
  resize(620, 460);
  // A failed connection does not stop the window from being built; NactiAktSoubory tests the
  // connection and shows the message then.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(m_spojeni);
    } catch (const EHX_Databaze &) {
      // Reported when the folder is searched.
    }
  }
}

// The settings must be stored before ShowModal, because showEvent reads `rezimAutomat` to decide
// whether to start the timer. The folder in the settings is used only by that timer, so a manual
// run ignores it.
void OknoAktualizace::AktualizujCiselniky(const TNastaveniAktualizace &nastaveni) {
  if (!hx::session::MaPravo(kPravo, OpravneniAktualizace, FormCaption()))
    return;
  NastaveniAktualizace = nastaveni;
  AktualizaceDokoncena = false;
  ShowModal();
}

// Starting from here rather than from the constructor lets the window appear before the automatic
// run begins, 100 ms later.
void OknoAktualizace::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (NastaveniAktualizace.rezimAutomat)
    Timer_Automat->start();
}

void OknoAktualizace::NactiAktSoubory() {
  // Cleared before anything can fail, so after an error the grid shows an empty list and not the
  // files of the previous folder.
  MD_AktSoubory.clear();
  try {
    // Thrown so that a missing connection takes the same path to the user as a failed query.
    if (!m_spojeni.jePripojeno())
      throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
    // Without loaded parameters the search gets a default-constructed record instead of reading
    // through a null pointer.
    const TRec_Parametry parametry =
        HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry : TRec_Parametry();
    // The qualification is required: inside the class the plain name finds this method and hides
    // the namespace function that does the search.
    MD_AktSoubory = hx::ciselniky::NactiAktSoubory(m_spojeni.db(), E_Slozka->text(), parametry);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
  }
  ZobrazSeznam();
}

// Rebuilds the grid from `MD_AktSoubory`, which is the only source of its state; the model takes
// ownership of the new items.
void OknoAktualizace::ZobrazSeznam() {
  m_model->setRowCount(0);
  for (const TAktSoubor &s : std::as_const(MD_AktSoubory)) {
    auto *provedeno = new QStandardItem;
    // The item cannot be ticked by the user, yet the check state set as data still draws the box,
    // so the column is a read-only mark.
    provedeno->setCheckable(false);
    provedeno->setData(s.provedeno ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    // Pads the version with zeros to five digits: 123 is shown as 00123, while a longer number is
    // not cut.
    m_model->appendRow({new QStandardItem(s.typ), new QStandardItem(QStringLiteral("%1").arg(s.verze, 5, 10, QLatin1Char('0'))),
                        new QStandardItem(s.soubor), provedeno});
  }
}

void OknoAktualizace::NastavOvladani(bool povolit) {
  E_Slozka->setEnabled(povolit);
  Act_Zavrit->setEnabled(povolit);
  B_Zavrit->setEnabled(povolit);
  // Closing and changing the folder depend on `povolit` alone, but the start also needs a run that
  // is not finished. After a completed run it therefore stays disabled until the folder text
  // changes.
  const bool spustit = povolit && !AktualizaceDokoncena;
  Act_SpustitAktualizaci->setEnabled(spustit);
  B_SpustitAktualizaci->setEnabled(spustit);
}

// Imports the listed files in list order through `importuj`. A failure does not end the run by
// itself: the user decides whether the rest is tried.
void OknoAktualizace::ProvedAktualizaciSouboru() {
  AktualizaceDokoncena = false;
  bool opozdenaAktualizace = false;
  TDateTime minDatPlatnosti;
  bool provedeno = false, chyba = false;
  // The loop below walks `MD_AktSoubory` and lets events through, and a change of the folder would
  // clear that list. Disabling the field and the close action also keeps Escape from ending the
  // window during the run.
  NastavOvladani(false);
  if (MD_AktSoubory.isEmpty()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Spuštění aktualizace číselníků"),
                                QStringLiteral("Zadaná složka neobsahuje aktualizační soubory číselníků!")});
  } else {
    QString slozka = E_Slozka->text();
    // The file name is joined directly, so a folder such as D:/akt needs the slash added to give
    // D:/akt/soubor.
    if (!slozka.endsWith(QLatin1Char('/')))
      slozka += QLatin1Char('/');
    // Taken by reference, because `provedeno` is written into the list that ZobrazSeznam reads.
    for (TAktSoubor &s : MD_AktSoubory) {
      const QString cesta = slozka + s.soubor;
      bool opozdena = false;
      TDateTime od;
      // With no importer set, the file counts as failed. `opozdena` and `od` are fresh for each
      // file, so nothing carries over from the previous one.
      const bool ok = importuj && importuj(s.rodina(), s.typ, cesta, opozdena, od);
      if (ok) {
        // Only a file that was applied goes; a refused one stays for the next run.
        if (NastaveniAktualizace.rezimAutomat)
          smazSoubor(cesta);
        s.provedeno = true;
        provedeno = true;
        opozdenaAktualizace = opozdenaAktualizace || opozdena;
        // Keeps the earliest date reported by the applied files: after 1.3. and then 1.1. it holds
        // 1.1. A null date is skipped, and the first valid one is taken as it is.
        if (!od.isNull() && (minDatPlatnosti.isNull() || od < minDatPlatnosti))
          minDatPlatnosti = od;
        // Refreshes the grid after each applied file, so the marks advance during the run.
        ZobrazSeznam();
      } else {
        // One failure is enough to suppress the closing success message, even if the user goes on
        // and the remaining files are applied.
        chyba = true;
        const bool pokracovat =
            hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Automatická aktualizace číselníků"),
                                        QStringLiteral("Během automatické aktualizace číselníků došlo k chybě.\n\n"
                                                       "Přejete si pokračovat v procesu automatické aktualizace "
                                                       "číselníků?"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) == QMessageBox::Yes;
        if (!pokracovat)
          break;
      }
      // Lets the window repaint between files while user input stays out.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Set once the loop ends, also after a failure or a stop by the user. It must precede
    // NastavOvladani(true), which reads it.
    AktualizaceDokoncena = true;
    const QString titulek = QStringLiteral("Aktualizace číselníků");
    if (!chyba && provedeno) {
      if (opozdenaAktualizace)
        hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                    QStringLiteral("Aktualizace číselníků byla úspěšně dokončena.\n\nJedna, nebo více "
                                                   "verzí číselníků byla aktualizována se zpětnou platností. Proveďte "
                                                   "aktualizaci hodnot kódů od ") +
                                        minDatPlatnosti.toDate().toString(QStringLiteral("d.M.yyyy")) +
                                        QStringLiteral("!")});
      else
        hx::ui::informace(this, titulek, QStringLiteral("Aktualizace číselníků byla úspěšně dokončena."));
    }
  }
  // Runs on both branches. After an empty list `AktualizaceDokoncena` is still false, so the start
  // is enabled again.
  NastavOvladani(true);
}

// Builds the check boxes from a table chosen by the family, so a kind is added by one row. The
// type code in that row is also the key used when the switches are loaded and saved.
OknoNastaveniAktualizace::OknoNastaveniAktualizace(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina) {
  const bool vzp = rodina == TRodina::VZP;
  hx::ui::NastavPevnyDialog(this, nazev,
                            QStringLiteral("Nastavení aktualizace číselníků ") + OznaceniRodiny(rodina));
  auto *obsah = new QWidget(this);
  auto *svisle = new QVBoxLayout(obsah);
  svisle->setContentsMargins(0, 0, 0, 0);
  svisle->addWidget(new QLabel(QStringLiteral("Automaticky provádět aktualizaci následujících vybraných číselníků %1:")
                                   .arg(OznaceniRodiny(rodina)),
                               obsah));
  // The object name is listed separately because it does not follow from the type code: HrazeneLP
  // belongs to CB_SHLP.
  struct Prepinac {
    const char *typ;
    const char *nazev;
    const char *titulek;
  };
  static const Prepinac kVZP[] = {{"VYK", "CB_VYK", "Výkony"},
                                  {"SVY", "CB_SVY", "Výkony s povinnou lokalizací zubu"},
                                  {"DOP", "CB_DOP", "Doprava"},
                                  {"ODB", "CB_ODB", "Smluvní odbornosti pracovišť"},
                                  {"MKN", "CB_MKN", "Diagnózy"},
                                  {"HVL", "CB_HVL", "Hromadně vyráběné léčivé přípravky"},
                                  {"IVL", "CB_IVL", "Individuálně připravované léčivé přípravky"},
                                  {"PZT", "CB_PZT", "Prostředky zdravotnické techniky"},
                                  {"STO", "CB_STO", "Stomatologické výrobky"},
                                  {"FON", "CB_FON", "Výdajové fondy"},
                                  {"DPECE", "CB_DPECE", "Druhy péče"},
                                  {"NLEKY", "CB_NLEKY", "Nemocniční léčivé přípravky"},
                                  {"AMBULEKY", "CB_AMBULEKY", "Pozitivní list VZP"},
                                  {"VYKFROM", "CB_VYKFROM", "Frekvenční omezení zdravotních výkonů"},
                                  {"OMEODB", "CB_OMEODB", "Preskripční omezení"}};
  // "Nehrazené léčivé": the caption shown to users had a stray accent ("léčívé").
  static const Prepinac kSUKL[] = {{"HrazeneLP", "CB_SHLP", "Hrazené léčivé přípravky"},
                                   {"NehrazeneLP", "CB_SNLP", "Nehrazené léčivé přípravky"},
                                   {"IPLP", "CB_IPLP", "Hrazené individuálně připravované léčivé přípravky"}};
  auto *mrizka = new QGridLayout;
  int i = 0;
  // Fills the grid column by column. With 15 kinds in 8 rows, index 7 lands in row 7 of column 0,
  // index 8 in row 0 of column 1 and index 14 in row 6 of column 1; the three kinds of the other
  // family form one column.
  const int radku = vzp ? 8 : 3;
  // The two arrays differ in length and so in type; wrapping each in a QList gives both arms of
  // the condition a common type.
  for (const Prepinac &p : vzp ? QList<Prepinac>(std::begin(kVZP), std::end(kVZP)) : QList<Prepinac>(std::begin(kSUKL), std::end(kSUKL))) {
    auto *cb = new QCheckBox(QString::fromUtf8(p.titulek), obsah);
    cb->setObjectName(QString::fromLatin1(p.nazev));
    // The map finds a box by its kind code, while `m_typy` keeps the codes in table order for the
    // loops that load and save.
    CheckBoxy.insert(QString::fromLatin1(p.typ), cb);
    m_typy << QString::fromLatin1(p.typ);
    mrizka->addWidget(cb, i % radku, i / radku);
    ++i;
  }
  svisle->addLayout(mrizka);
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Ulozit, B_Zavrit, "B_Ulozit", "B_Zavrit");
  Act_Ulozit = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Ulozit"), QStringLiteral("Uložení nastavení"),
                                       QStringLiteral("Uložení nastavení aktualizace číselníků"));
  Act_Zavrit = hx::ui::akceOkna(this, QStringLiteral("Act_Zavrit"), QStringLiteral("Zavřít"), {},
                                QKeySequence(Qt::Key_Escape));
  B_Ulozit->setText(Act_Ulozit->text());
  B_Ulozit->setToolTip(Act_Ulozit->toolTip());
  connect(B_Ulozit, &QPushButton::clicked, Act_Ulozit, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  connect(Act_Ulozit, &QAction::triggered, this, &OknoNastaveniAktualizace::Uloz);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  resize(sizeHint());
}

bool OknoNastaveniAktualizace::NastavAktualizaciCiselniku() {
  if (!hx::session::MaPravo(kPravo, OpravneniAktualizace, FormCaption()))
    return false;
  // Only a successful save sets this to true, so closing the dialog in any other way returns
  // false.
  VysledekFormular = false;
  // Reads the switches at each opening, so ticks left over from a cancelled dialog do not survive.
  if (HX_F_DM && HX_F_DM->Akt_Parametry)
    for (const QString &typ : std::as_const(m_typy))
      CheckBoxy.value(typ)->setChecked(JeZapnutaAktualizace(HX_F_DM->Akt_Parametry->Rec_Parametry, m_rodina, typ));
  ShowModal();
  return VysledekFormular;
}

// Writes the boxes into the shared parameters, saves them and closes the dialog only when the save
// succeeded.
void OknoNastaveniAktualizace::Uloz() {
  if (!HX_F_DM || !HX_F_DM->Akt_Parametry)
    return;
  TParametry &p = *HX_F_DM->Akt_Parametry;
  // `p` refers to the parameters the whole program uses, and the loop changes them before they are
  // saved. This copy puts them back if the save fails, so memory does not hold switches that were
  // not stored.
  const TRec_Parametry pred = p.Rec_Parametry;
  for (const QString &typ : std::as_const(m_typy))
    PrepinacAktualizace(p.Rec_Parametry, m_rodina, typ) = CheckBoxy.value(typ)->isChecked();
  if (!p.UlozParametry()) {
    p.Rec_Parametry = pred;
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(),
                                QStringLiteral("Nastavení aktualizace číselníků se nepodařilo uložit.")});
    // The dialog stays open with the user's ticks, so the save can be tried again.
    return;
  }
  VysledekFormular = true;
  setModalResult(mrOk);
}

} // namespace hx::ciselniky
