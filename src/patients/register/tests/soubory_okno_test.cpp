// The birth-number check files and the registered-patients check driven through their windows: the list file byte
// for byte, the end question, the answer import with its closing messages and report, a malformed answer that changes
// nothing, and the print of the registration differences grouped by kind.
#include "patients/register/HX_F_REG04.h"
#include "patients/register/HX_F_REG06.h"
#include "patients/register/HX_F_REG08.h"

#include "registr_fixture.h"

#include "testing/plny_disk.h"

#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/HX_U_REP01.h"
#include "print/katalog_sablon.h"
#include "ui/infra/VkFilenameEdit.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QPushButton>

namespace {

using hx::registr::testing::den;
using hx::registr::testing::edit;
using hx::registr::testing::pole;
using hx::registr::testing::spust;
using hx::registr::testing::fixture;
using hx::registr::testing::rc;
using hx::registr::testing::vModalnimOkne;

// The open end of a history row; the row texts compared below show it as 31.12.9999.
const TDateTime Konec = TDateTime::openEnd();

// Reads without text translation, so the "\r\n" line ends stay visible to the comparison. An empty
// result means either an empty file or one that could not be opened; where the absence of a file
// matters, the test asks QFile::exists instead.
QByteArray obsah(const QString &soubor) {
  QFile f(soubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OknaSouboru : public hx::registr::testing::OknaRegistruSuite {
protected:
  // The base suite is set up first. A failed ASSERT in SetUp keeps the test body from running, so
  // no test works with paths in a directory that was not created.
  void SetUp() override {
    OknaRegistruSuite::SetUp();
    ASSERT_TRUE(adresar.isValid());
  }
  QString soubor(const char *nazev) const { return adresar.filePath(QString::fromLatin1(nazev)); }
  // ASSERT_TRUE needs a function returning void and leaves just this helper when it fails; the
  // test body goes on. The file is closed when `f` goes out of scope, so the bytes are on disk
  // before a window reads them.
  void zapis(const char *nazev, const QByteArray &b) const {
    QFile f(soubor(nazev));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  /// The dialog of the entry answered with the file, then its action.
  template <class Dialog> void vDialogu(Dialog *&okno, const QString &cesta, const char *akce) {
    // The action name and the path are captured by value because the lambda runs later, when the
    // entry called after vDialogu opens its window; by then the arguments of this call are gone.
    // The name has to be the object name of an action in the dialog, as findChild gives null for
    // an unknown one.
    const QString a = QString::fromLatin1(akce);
    vModalnimOkne<Dialog>(casovace.get(), okno, [](Dialog *) { return true; }, [cesta, a](Dialog *d) {
      d->E_Soubor->setText(cesta);
      d->template findChild<QAction *>(a)->trigger();
    });
  }
  // Belongs to one test and removes the directory with its files when the fixture is destroyed, so
  // tests may reuse file names.
  QTemporaryDir adresar;
};

TEST_F(OknaSouboru, ExportWritesTheMarkedNumbersAndAsksBeforeOverwriting) {
  const qint32 a = pacient("Dvořák", "Jan", rc("800101"));
  const qint32 b = pacient("Nováková", "Eva", rc("855305"));
  pacient("Bez", "Kontroly", rc("700202"));
  // The third patient stays unmarked; his number must be missing from the file compared below.
  sql("update Kartoteka set kontrolaPoj = 1 where id in (?, ?)", {a, b});
  zapis("12345678.I01", "stary obsah");

  // The preset names the workplace's IČP; an existing file is overwritten only after Yes.
  vModalnimOkne<THX_F_REG04>(casovace.get(), HX_F_REG04, [](THX_F_REG04 *) { return true; }, [&](THX_F_REG04 *d) {
    // The preset is checked before setText replaces it with a path in the temporary directory.
    EXPECT_TRUE(d->E_Soubor->text().endsWith("12345678.I01")) << d->E_Soubor->text().toStdString();
    EXPECT_LT(d->B_Akce->geometry().top() - d->E_Soubor->geometry().bottom(), 30) << "the buttons under the file";
    d->E_Soubor->setText(soubor("12345678.I01"));
    // One answer is queued for one question. After No the dialog stays open and the same action
    // asks again, which makes the two questions counted after the export.
    odpovedi.odpovedi = {QMessageBox::No};
    d->Act_Akce->trigger();
    EXPECT_TRUE(d->isVisible()) << "No keeps the dialog";
    odpovedi.odpovedi = {QMessageBox::Yes};
    d->Act_Akce->trigger();
  });
  hx::registr::ExportRodnychCisel();
  EXPECT_EQ(texty("Existence zadaného souboru").size(), 2);
  // Ten digits and "\r\n" for each of the two marked patients, 24 bytes in all, with the line end
  // also after the last number.
  EXPECT_EQ(obsah(soubor("12345678.I01")), QByteArray("8001011007\r\n8553051001\r\n"));
  EXPECT_EQ(texty("Export rodných čísel"), QStringList{"Export rodných čísel byl úspěšně dokončen."});

  // No patient marked: the information, no file and no success message.
  sql("update Kartoteka set kontrolaPoj = 0");
  // Without clearing, the success message of the first export would still be in the list compared
  // below.
  odpovedi.zpravy.clear();
  vDialogu<THX_F_REG04>(HX_F_REG04, soubor("prazdny.I01"), "Act_Exportovat");
  hx::registr::ExportRodnychCisel();
  EXPECT_EQ(texty("Export rodných čísel"), QStringList{"Nebylo vybráno žádné rodné číslo pro kontrolu ve VZP."});
  EXPECT_FALSE(QFile::exists(soubor("prazdny.I01")));
}

TEST_F(OknaSouboru, TheEndQuestionContinuesOnNoAndStopsOnYesWithoutSuccess) {
  // The second arguments are 100, 120, 140, 160 and 180, which gives five different birth numbers
  // of one birth date.
  for (int i = 0; i < 5; ++i)
    pacient("Pacient", QString::number(i), rc("800101", 100 + 20 * i));
  sql("update Kartoteka set kontrolaPoj = 1");
  for (const QMessageBox::StandardButton odpoved : {QMessageBox::No, QMessageBox::Yes}) {
    SCOPED_TRACE(odpoved == QMessageBox::No ? "No" : "Yes");
    odpovedi.zpravy.clear();
    Vytvor_HX_F_REG05();
    THX_F_REG05 *o = HX_F_REG05;
    // With one line to a step the callback gets to see the count 2; a larger step could jump over
    // it, and the question would not be asked.
    o->RadkuNaKrok = 1;
    // "Konec" after the second line, as the user would press it while the export runs.
    o->PoKroku = [&, o](int radku) {
      // Acting on a single count keeps the question to one in each pass, which the size check
      // after the export relies on.
      if (radku != 2)
        return;
      hx::ui::testing::snimekOkna(o);
      // The answer has to be in place before the trigger, because the question is asked and
      // answered inside it.
      odpovedi.odpovedi = {odpoved};
      o->Act_Konec->trigger();
    };
    const QString cesta = soubor(odpoved == QMessageBox::No ? "ne.I01" : "ano.I01");
    o->VyexportujRC(cesta);
    // The window is released before the next pass creates its own, so `RadkuNaKrok` and `PoKroku`
    // are set anew for each answer.
    Uvolni_HX_F_REG05();
    EXPECT_EQ(texty("Ukončení exportu rodných čísel").size(), 1);
    if (odpoved == QMessageBox::No) {
      EXPECT_EQ(obsah(cesta).count('\n'), 5) << "No goes on to the end";
      EXPECT_EQ(texty("Export rodných čísel").size(), 1);
    } else {
      // The question comes after the second line, so a stop leaves exactly the numbers made with
      // 100 and 120 in the file.
      EXPECT_EQ(obsah(cesta), QByteArray(qPrintable(rc("800101", 100) + "\r\n" + rc("800101", 120) + "\r\n")))
          << "the file keeps the lines written";
      EXPECT_TRUE(texty("Export rodných čísel").isEmpty()) << "a stopped export reports no success";
    }
  }
}

TEST_F(OknaSouboru, AFileThatCannotTakeTheNumbersEndsTheExportWithAnErrorNotASuccess) {
  pacient("Dvořák", "Jan", rc("800101"));
  sql("update Kartoteka set kontrolaPoj = 1");
  // A full disk fails the few bytes of the list only once they leave the file's buffer.
  const QString cesta = soubor("plny.I01");
  Vytvor_HX_F_REG05();
  {
    // The inner block limits the full disk to the export itself; releasing the window and cleaning
    // up the directory happen after it has ended.
    const hx::testing::PlnyDisk disk(4);
    HX_F_REG05->VyexportujRC(cesta);
  }
  Uvolni_HX_F_REG05();
  // Comparing the whole list under this title also proves that no success message came along with
  // the error.
  EXPECT_EQ(texty("Export rodných čísel"), QStringList{"Do souboru \"" + cesta + "\" nelze zapisovat."});
}

TEST_F(OknaSouboru, ImportRewritesThePatientsAndOffersTheReportOfWrongNumbers) {
  const QString A = rc("800101"), B = rc("855305"), C = rc("700202");
  const qint32 a = pacient("Dvořák", "Jan", A, "111");
  // The three patients cover different cases: the first has an insurance and no registration, the
  // second a registration and no insurance, the third neither.
  pojisteni(a, den(1, 1, 2015), Konec, A, "111");
  const qint32 b = pacient("Nováková", "Eva", B, "111");
  registrace(b, "001", den(1, 1, 2018), Konec, B, "111");
  pacient("Černý", "Petr", C);
  sql("update Kartoteka set kontrolaPoj = 1");
  zapis("odpoved.O01", fixture("odpoved.O01"));

  // A missing file gives a message and leaves the dialog open, so the same dialog can then be
  // given the real answer.
  vModalnimOkne<THX_F_REG06>(casovace.get(), HX_F_REG06, [](THX_F_REG06 *) { return true; }, [&](THX_F_REG06 *d) {
    d->E_Soubor->setText(soubor("neni.O01"));
    d->Act_Akce->trigger();
    EXPECT_EQ(odpovedi.zpravy.back().text, "Zadaný soubor neexistuje!");
    d->E_Soubor->setText(soubor("odpoved.O01"));
    d->Act_Akce->trigger();
  });
  // The report's preview is shown and closed.
  bool nahled = false;
  // Prepared before the import starts, because the preview opens inside ImportRodnychCisel;
  // `nahled` records that it really came.
  vModalnimOkne<THX_F_REP02>(casovace.get(), HX_F_REP02, [](THX_F_REP02 *) { return true; }, [&](THX_F_REP02 *n) {
    nahled = true;
    n->Zavri();
  });
  odpovedi.odpovedi = {QMessageBox::Yes};
  hx::registr::ImportRodnychCisel();
  // The stored insurance from 1.1.2015 is gone and the row from 1.1.2020 stands in its place. The
  // registration below is split instead: the old insurer ends on 31.12.2019 and the new one
  // follows the next day.
  EXPECT_EQ(radkyPojisteni(a), QStringList{"1.1.2020-31.12.9999 111 " + A});
  EXPECT_EQ(radkyRegistrace(b), (QStringList{"001 1.1.2018-31.12.2019 111 12345678 2", "001 1.1.2020-31.12.9999 207 12345678 2"}));
  const QStringList zpravy = texty("Import rodných čísel");
  // Fatal on purpose: at(0) and at(1) below must not be reached with fewer messages.
  ASSERT_EQ(zpravy.size(), 2);
  EXPECT_TRUE(zpravy.at(0).endsWith("Přejete si vytvořit sestavu - přehled chybných rodných čísel?"));
  // The answer's numbers that no patient of the register has (four of its groups here) are counted, not passed over
  // in silence.
  EXPECT_TRUE(zpravy.at(0).startsWith(QString::fromUtf8("Import opravy rodných čísel a jejich průběhu pojištění byl úspěšně "
                                                        "dokončen.\n\nRodná čísla z odpovědi, která nemá žádný pacient "
                                                        "kartotéky (jejich průběh pojištění nebyl uložen): 4\n\n")))
      << zpravy.at(0).toStdString();
  EXPECT_TRUE(zpravy.at(1).startsWith("Vzhledem k možným změnám"));
  EXPECT_TRUE(nahled) << "the report of wrong numbers";
}

TEST_F(OknaSouboru, AMalformedAnswerChangesNothingAndEndsWithoutTheClosingMessages) {
  const QString A = rc("800101");
  const qint32 a = pacient("Dvořák", "Jan", A, "111");
  pojisteni(a, den(1, 1, 2015), Konec, A, "111");
  sql("update Kartoteka set kontrolaPoj = 1");
  zapis("chybne.O01", fixture("chybne_datum.O01"));
  vDialogu<THX_F_REG06>(HX_F_REG06, soubor("chybne.O01"), "Act_Import");
  hx::registr::ImportRodnychCisel();
  const QStringList zpravy = texty("Import rodných čísel");
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy.first().contains("Řádek 2:")) << zpravy.first().toStdString();
  EXPECT_TRUE(zpravy.first().endsWith("Import nebyl proveden."));
  EXPECT_EQ(radkyPojisteni(a), QStringList{"1.1.2015-31.12.9999 111 " + A});
  // The mark for the check survives too, so the patient would go into the next export again.
  EXPECT_EQ(pocet("select count(*) from Kartoteka where kontrolaPoj = 1"), 1);
}

TEST_F(OknaSouboru, RegistrationDifferencesArePrintedGroupedByKind) {
  // The report objects live on the stack of this test while global pointers refer to them; the
  // pointers are set back to null before the objects go.
  THX_F_DM_REP dmRep;
  HX_F_DM_REP = &dmRep;
  THX_F_FastRep host;
  HX_F_FastRep = &host;
  // A copy of the shared output settings, put back after each printing run so that the replaced
  // `nahled` does not reach other tests; it captures local variables by reference.
  const TVystupSestavy puvodni = vystupSestavy();
  QStringList vytisteno;
  // Takes the place of the preview and collects the text of the prepared pages, joining the lines
  // of one item with spaces, so whole captions can be looked up.
  vystupSestavy().nahled = [&](THX_F_FastRep &h) {
    for (const hx::tisk::TPripravenaStrana &s : h.FR_Report.Pripravena.strany)
      for (const hx::tisk::TPolozka &p : s.polozky)
        vytisteno << p.radky.join(' ');
  };
  NactiTiskoveSablony();
  const QString B = rc("855305"), X = rc("010101");
  // One registration ended on 30.5.2024 and one is still open; the open one of Adámek is the
  // single extra registration expected in the print.
  registrace(pacient("Nováková", "Eva", B), "001", den(1, 1, 2020), den(30, 5, 2024), B, "111");
  registrace(pacient("Adámek", "Tomáš", X), "001", den(1, 1, 2023), Konec, X, "111");
  zapis("seznam.txt", fixture("seznam_registrovanych.txt"));
  vDialogu<THX_F_REG08>(HX_F_REG08, soubor("seznam.txt"), "Act_Kontrola");
  hx::registr::KontrolaRegistraciPacientu();
  vystupSestavy() = puvodni;
  HX_F_FastRep = nullptr;
  HX_F_DM_REP = nullptr;
  EXPECT_TRUE(vytisteno.contains("Rozdíly zjištěné při kontrole registrací pacientů"));
  EXPECT_TRUE(vytisteno.contains("111 - Všeobecná zdravotní pojišťovna"));
  EXPECT_TRUE(vytisteno.contains("12345678 - MUDr. Petr Lékař"));
  EXPECT_TRUE(vytisteno.contains("V kartotéce pacientů chybí registrace následujících pacientů"));
  EXPECT_TRUE(vytisteno.contains("Celkem chybějících registrací pacientů: 3"));
  EXPECT_TRUE(vytisteno.contains("V kartotéce pacientů jsou navíc zaregistrováni následující pacienti"));
  EXPECT_TRUE(vytisteno.contains("Celkem chybně registrovaných pacientů: 1"));
  EXPECT_TRUE(vytisteno.contains("Adámek, Tomáš"));

  // A list without items ends with its information.
  odpovedi.zpravy.clear();
  zapis("prazdny.txt", "H123456780000124053\r\n");
  vDialogu<THX_F_REG08>(HX_F_REG08, soubor("prazdny.txt"), "Act_Kontrola");
  hx::registr::KontrolaRegistraciPacientu();
  EXPECT_EQ(texty("Import seznamu pojištěnců"), QStringList{"Nebyla naimportována žádná položka seznamu"});

  // A malformed list names its line and ends the check without a print or the closing information.
  odpovedi.zpravy.clear();
  vytisteno.clear();
  // The pointers were cleared after the first run and are needed again, so that a print started by
  // mistake would reach the callback and show up in `vytisteno`.
  HX_F_DM_REP = &dmRep;
  HX_F_FastRep = &host;
  vystupSestavy().nahled = [&](THX_F_FastRep &) { vytisteno << "tisk"; };
  zapis("chybny.txt", fixture("seznam_chybny.txt"));
  vDialogu<THX_F_REG08>(HX_F_REG08, soubor("chybny.txt"), "Act_Kontrola");
  hx::registr::KontrolaRegistraciPacientu();
  vystupSestavy() = puvodni;
  HX_F_FastRep = nullptr;
  HX_F_DM_REP = nullptr;
  // Counts the messages of all titles, so a closing information after the error would fail here as
  // well.
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_TRUE(odpovedi.zpravy.front().text.contains("Řádek ")) << odpovedi.zpravy.front().text.toStdString();
  EXPECT_TRUE(odpovedi.zpravy.front().text.endsWith("Kontrola nebyla provedena."));
  EXPECT_TRUE(vytisteno.isEmpty());
}

} // namespace
