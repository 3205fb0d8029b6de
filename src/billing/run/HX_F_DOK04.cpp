// The insured-number check files: the two dialogs, the paced export and import windows, the report question.
#include "billing/run/HX_F_DOK04.h"

#include "print/HX_U_REP01.h"
#include "print/sestava.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QShowEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

// Exports the insured numbers to a file for checking and corrects documents from the insurer's
// answer file. Each direction has a dialog that supplies the file path and a modal window that
// does the work in small steps. The step method krok keeps its position in members and returns
// true while work remains, so the window can pause between steps and ask before it closes. The
// step thread is created in the constructor but started from showEvent, after the settings were
// stored. The functions at the end run dialog and window in turn, and the result is read from the
// window's members once it has closed.
HX_FORMULAR(THX_F_DOK04, HX_F_DOK04)
HX_FORMULAR(THX_F_DOK05, HX_F_DOK05)
HX_FORMULAR(THX_F_DOK06, HX_F_DOK06)
HX_FORMULAR(THX_F_DOK07, HX_F_DOK07)

namespace {

const QString kExport = QStringLiteral("Export čísel pojištěnců z dokladů pro kontrolu ve VZP");
const QString kImport = QStringLiteral("Import kontroly rodných čísel");
const QString kZpravyExportu = QStringLiteral("Export čísel pojištěnců");
const QString kZpravyImportu = QStringLiteral("Import čísel pojištěnců");

// The year of the period set in the program, which need not be the calendar year; the calendar is
// used only without the data module.
int rok() { return HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi.rok : QDate::currentDate().year(); }

} // namespace

THX_F_DOK04::THX_F_DOK04(QWidget *parent)
    : TDialogSouboru(QStringLiteral("HX_F_DOK04"), kExport, Ulozit, QStringLiteral("Exportovat"), "Act_Exportovat",
                     QStringLiteral("Export čísel pojištěnců"), parent) {
  auto *pozn = new QLabel(QStringLiteral("Pozn.: program provede export čísel pojištěnců všech nevyúčtovaných dokladů v "
                                         "aktuálním roce (aktuální nastavené období)"),
                          this);
  pozn->setObjectName(QStringLiteral("L_Pozn"));
  pozn->setWordWrap(true);
  // Between the file field and the buttons.
  if (auto *v = qobject_cast<QVBoxLayout *>(layout()))
    v->insertWidget(v->count() - 1, pozn);
}

// Offers a file name with the extension .I01 and puts the chosen path into n.soubor. On false the
// caller gives up, so n matters only after true.
bool THX_F_DOK04::ZadaniExport(THX_F_DOK05_Nastaveni &n) {
  return zadej(QStringLiteral("DOK04"), hx::registr::NavrhSouboruIcp(QStringLiteral(".I01")), n.soubor);
}

// The export needs a file that can be written, while the import dialog asks for one that exists.
bool THX_F_DOK04::KontrolaSouboru(const QString &soubor) {
  return lzeZapsatSoubor(soubor);
}

THX_F_DOK05::THX_F_DOK05(QWidget *parent) : TOknoPrubehu(QStringLiteral("HX_F_DOK05"), kExport, parent) {
  L_Stav = pridejPopisek("L_Stav", 440);
  PB_Strpeni = pridejPruh("PB_Strpeni");
  otevriSpojeni();
  PB_Strpeni->hide();
  pridejKonec(rozvrzeni(), QStringLiteral("Konec exportu čísel pojištěnců"));
  // The first callback is the step, the second ends the run: it closes the file before the window.
  // ExportDokoncen says only that the steps are over, so VyexportujRC also looks at EmptyResult
  // and m_chyba before it reports success.
  m_vlakno = std::make_unique<hx::registr::TVlaknoKroku>(this, [this] { return krok(); }, [this] {
    ExportDokoncen = true;
    m_soubor.close();
    Zavri();
  });
}

// The body of a destructor runs before the members are destroyed, so the thread goes while the
// list, the file and the labels used by krok still exist.
THX_F_DOK05::~THX_F_DOK05() { m_vlakno.reset(); }

// Nastaveni has to be set before ShowModal, because showing the window starts the steps. An empty
// result or an error was already reported in krok, and a stop by the user leaves ExportDokoncen
// false, so neither gets the final message.
void THX_F_DOK05::VyexportujRC(const THX_F_DOK05_Nastaveni &n) {
  Nastaveni = n;
  ShowModal();
  if (ExportDokoncen && !EmptyResult && !m_chyba)
    hx::session::Zprava(nullptr, QMessageBox::Information, kZpravyExportu,
                        QStringLiteral("Export čísel pojištěnců byl úspěšně dokončen."));
}

void THX_F_DOK05::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // A show event can come again, for instance after the window was minimised, and must not start
  // the export a second time.
  if (!m_vlakno->isRunning() && !m_vlakno->isFinished())
    m_vlakno->start();
}

// The first call, known by m_radka below 0, loads the numbers and opens the file; later calls
// write at most RadkuNaKrok rows each. If that were 10, then 25 numbers would take three writing
// calls with 10, 10 and 5 rows, the last one returning false. It sets labels and opens messages,
// so it has to run on the window's thread.
bool THX_F_DOK05::krok() {
  if (m_radka < 0) {
    m_radka = 0;
    try {
      m_cisla = hx::billing::NactiCislaPojistencuProKontrolu(spojeni(), rok());
    } catch (const EHX_Databaze &e) {
      m_chyba = true;
      hx::session::Zprava(this, QMessageBox::Critical, kZpravyExportu, e.zprava());
      return false;
    }
    // Tested before the file is opened, so an empty result does not truncate a file that is
    // already there.
    if (m_cisla.isEmpty()) {
      EmptyResult = true;
      hx::session::Zprava(this, QMessageBox::Information, kZpravyExportu,
                          QStringLiteral("Nebylo vybráno žádné číslo pojištěnce pro kontrolu ve VZP."));
      return false;
    }
    m_soubor.setFileName(Nastaveni.soubor);
    if (!m_soubor.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      m_chyba = true;
      hx::session::Zprava(this, QMessageBox::Critical, kZpravyExportu,
                          QStringLiteral("Soubor \"%1\" nelze vytvořit.").arg(Nastaveni.soubor));
      return false;
    }
    L_Stav->setText(QStringLiteral("Exportuji čísla pojištěnců..."));
    return true;
  }
  for (int i = 0; i < RadkuNaKrok && m_radka < m_cisla.size(); ++i, ++m_radka)
    if (!hx::registr::ZapisRadkuI01(m_soubor, m_cisla.at(m_radka))) {
      m_chyba = true;
      hx::session::Zprava(this, QMessageBox::Critical, kZpravyExportu,
                          QStringLiteral("Do souboru \"%1\" nelze zapisovat.").arg(Nastaveni.soubor));
      return false;
    }
  return m_radka < m_cisla.size();
}

// The steps are held while the question is open and released after either answer; on a no the
// export goes on from m_radka. After success, an empty result or an error there is nothing to
// interrupt, so the window closes without asking.
bool THX_F_DOK05::FormCloseQuery() {
  if (ExportDokoncen || EmptyResult || m_chyba)
    return true;
  m_vlakno->Pozastav(true);
  const bool konec = hx::session::Zprava(this, QMessageBox::Question, QStringLiteral("Ukončení exportu čísel pojištěnců"),
                                         QStringLiteral("Opravdu si přejete ukončit průběh exportu čísel pojištěnců?"),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  m_vlakno->Pozastav(false);
  return konec;
}

// The thread is stopped first, so that no step writes into a file already closed.
void THX_F_DOK05::FormClose() {
  m_vlakno->Zastav();
  m_soubor.close();
}

THX_F_DOK06::THX_F_DOK06(QWidget *parent)
    : TDialogSouboru(QStringLiteral("HX_F_DOK06"), kImport, Otevrit, QStringLiteral("Import"), "Act_Import",
                     QStringLiteral("Import"), parent) {}

bool THX_F_DOK06::ZadaniImport(THX_F_DOK07_Nastaveni &n) {
  return zadej(QStringLiteral("DOK06"), hx::registr::NavrhSouboruIcp(QStringLiteral(".O01")), n.soubor);
}

bool THX_F_DOK06::KontrolaSouboru(const QString &soubor) { return existujeSoubor(soubor); }

THX_F_DOK07::THX_F_DOK07(QWidget *parent) : TOknoPrubehu(QStringLiteral("HX_F_DOK07"), kImport, parent) {
  L_Stav = pridejPopisek("L_Stav", 440);
  PB_Strpeni = pridejPruh("PB_Strpeni");
  otevriSpojeni();
  // Only a starting range; the real one is set in krok once the number of groups is known.
  PB_Strpeni->setRange(1, 100);
  pridejKonec(rozvrzeni(), QStringLiteral("Konec importu čísel pojištěnců"));
  // m_ukonceno lets the window close without a question after a failure too. Success is kept apart
  // in ImportDokoncen, which only krok sets.
  m_vlakno = std::make_unique<hx::registr::TVlaknoKroku>(this, [this] { return krok(); }, [this] {
    m_ukonceno = true;
    Zavri();
  });
}

THX_F_DOK07::~THX_F_DOK07() { m_vlakno.reset(); }

void THX_F_DOK07::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (!m_vlakno->isRunning() && !m_vlakno->isFinished())
    m_vlakno->start();
}

// The first call reads and parses the file, each later one corrects the documents of one group.
// With three groups there are four calls: the first three return true, the fourth raises m_index
// to 3, sets ImportDokoncen and returns false. An answer without groups is complete after the
// first call.
bool THX_F_DOK07::krok() {
  if (!m_precteno) {
    m_precteno = true;
    L_Stav->setText(QStringLiteral("Načítám vstupní soubor..."));
    QFile f(Nastaveni.soubor);
    QString chyba;
    if (!f.open(QIODevice::ReadOnly))
      chyba = QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(Nastaveni.soubor);
    else if (!hx::billing::NactiOdpovedCP(f.readAll(), Nastaveni.soubor, m_odpoved, chyba))
      chyba += QStringLiteral("\n\nImport nebyl proveden.");
    if (!chyba.isEmpty()) {
      hx::session::Zprava(this, QMessageBox::Critical, kZpravyImportu, chyba);
      return false;
    }
    ChybnaCisPojist = m_odpoved.chybnaCisla;
    L_Stav->setText(QStringLiteral("Provádím změny jednotlivých dokladů pro pojišťovnu..."));
    PB_Strpeni->setRange(0, int(m_odpoved.skupiny.size()));
    PB_Strpeni->setValue(0);
  } else if (m_index < m_odpoved.skupiny.size()) {
    const hx::billing::TSkupinaCP &s = m_odpoved.skupiny.at(m_index);
    try {
      PocZmen += hx::billing::OpravDokladyCP(spojeni(), rok(), s, &PocNepokrytych);
    } catch (const EHX_Databaze &e) {
      // The numbers before this one keep their corrections; each has its own transaction.
      hx::session::Zprava(this, QMessageBox::Critical, kZpravyImportu,
                          QStringLiteral("Při opravě dokladů čísla pojištěnce %1 došlo k chybě!\n%2\n\nImport byl ukončen.")
                              .arg(s.cisPojist, e.jeZamceno() ? QStringLiteral("Doklad právě upravuje jiný uživatel.")
                                                              : e.zprava()));
      return false;
    }
    // The index moves only after the group was corrected, so the bar shows the number of finished
    // groups.
    PB_Strpeni->setValue(++m_index);
  }
  if (m_index < m_odpoved.skupiny.size())
    return true;
  ImportDokoncen = true;
  return false;
}

// A yes keeps the corrections of the groups already done. ImportDokoncen then stays false and
// NaimportujRC ends without a summary.
bool THX_F_DOK07::FormCloseQuery() {
  if (ImportDokoncen || m_ukonceno)
    return true;
  m_vlakno->Pozastav(true);
  const bool konec = hx::session::Zprava(this, QMessageBox::Question, QStringLiteral("Ukončení importu čísel pojištěnců"),
                                         QStringLiteral("Opravdu si přejete ukončit průběh importu čísel pojištěnců?"),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  m_vlakno->Pozastav(false);
  return konec;
}

void THX_F_DOK07::FormClose() { m_vlakno->Zastav(); }

void THX_F_DOK07::NaimportujRC(const THX_F_DOK07_Nastaveni &n) {
  Nastaveni = n;
  ShowModal();
  if (!ImportDokoncen)
    return;
  QString hotovo =
      QStringLiteral("Import opravy čísel pojištěnců a jejich průběhu pojištění byl úspěšně dokončen.\nCelkem bylo "
                     "opraveno %1 dokladů pro pojišťovny.")
          .arg(PocZmen);
  // Documents the answer could not correct are counted, so that the end does not read as all of them set.
  if (PocNepokrytych > 0)
    hotovo += QStringLiteral("\nBeze změny zůstalo %1 dokladů, jejichž datum nespadá do žádného období pojištění v "
                             "odpovědi pojišťovny.")
                  .arg(PocNepokrytych);
  if (ChybnaCisPojist.isEmpty()) {
    hx::session::Zprava(nullptr, QMessageBox::Information, kZpravyImportu, hotovo);
    return;
  }
  if (hx::session::Zprava(nullptr, QMessageBox::Warning, kZpravyImportu,
                          hotovo + QStringLiteral("\n\nBěhem importu čísel pojištěnců byly zjištěny chyby.\nPřejete si "
                                                  "vytvořit sestavu - přehled chybných čísel pojištěnců?"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // Remembered before the report window is created, so that one the user already had open is not
  // released at the end.
  const bool otevreny = JeOtevrenyFormular(QStringLiteral("HX_F_REP01"));
  Vytvor_HX_F_REP01();
  if (HX_F_REP01 && HX_F_REP01->VyberSestavu(QStringLiteral("DOK07_ChybnaCisPojist"))) {
    // The dataset is declared before the data source that holds its address, so it is destroyed
    // after it. Only the number is known here; the second column stays empty.
    hx::tisk::TPametovyDataset ds({QStringLiteral("cisPojist"), QStringLiteral("pracoviste")});
    for (const QString &c : ChybnaCisPojist)
      ds.pridej({c, QString()});
    hx::tisk::TZdrojDat zdroj;
    zdroj.pridej(QStringLiteral("DS_DOK07_ChybnaCisPojist"), &ds);
    HX_F_REP01->ZdrojDat = &zdroj;
    HX_F_REP01->Parametry.insert(QStringLiteral("NadpisSestavy"), QStringLiteral("Přehled chybných čísel pojištěnců"));
    HX_F_REP01->VytvorSestavu(AkceSestavaProhlizeni, false, QString(), 1, false);
    HX_F_REP01->Parametry.clear();
    // ZdrojDat points to a local object, and a report window that was open before lives on after
    // this block, so the pointer has to be cleared here.
    HX_F_REP01->ZdrojDat = nullptr;
  }
  if (!otevreny)
    Uvolni_HX_F_REP01();
}

namespace hx::billing {

// The path is kept in n, so the dialog can be released before the export window is created. A
// cancelled dialog ends here and no export window appears.
void ExportCiselPojistencu() {
  THX_F_DOK05_Nastaveni n;
  Vytvor_HX_F_DOK04();
  const bool ok = HX_F_DOK04 && HX_F_DOK04->ZadaniExport(n);
  Uvolni_HX_F_DOK04();
  if (!ok)
    return;
  Vytvor_HX_F_DOK05();
  if (HX_F_DOK05)
    HX_F_DOK05->VyexportujRC(n);
  Uvolni_HX_F_DOK05();
}

// The same sequence as the export, with the import's own dialog and window; the window is released
// only after NaimportujRC has shown its summary and any report.
void ImportPrubehuPojisteni() {
  THX_F_DOK07_Nastaveni n;
  Vytvor_HX_F_DOK06();
  const bool ok = HX_F_DOK06 && HX_F_DOK06->ZadaniImport(n);
  Uvolni_HX_F_DOK06();
  if (!ok)
    return;
  Vytvor_HX_F_DOK07();
  if (HX_F_DOK07)
    HX_F_DOK07->NaimportujRC(n);
  Uvolni_HX_F_DOK07();
}

} // namespace hx::billing
