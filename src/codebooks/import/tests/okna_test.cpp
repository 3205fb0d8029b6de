// The load dialogs, the loader windows and the version information driven by their control names while
// they are shown modally; the loads run on their own threads against the suite's database.
#include "okna_fixture.h"

#include "codebooks/import/HX_F_CISNAC02.h"
#include "codebooks/import/HX_U_CISINF01.h"
#include "codebooks/import/HX_U_CISNAC01.h"
#include "codebooks/import/HX_U_CISSUKLINF01.h"
#include "codebooks/import/HX_U_CISSUKLNAC01.h"
#include "codebooks/import/HX_U_CISSUKLNAC02.h"
#include "codebooks/import/okna_importu.h"
#include "codebooks/import/zadani.h"
#include "core/data/UzivatelParametry.h"
#include "core/session/HX_U_DB01.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/tests/form_state_fixture.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace hx::ciselniky::testing {
namespace {

using hx::ui::testing::Odpovedi;

// Checks what the user sees in the codebook load windows and what a load leaves in the database. A
// modal call returns only when its window closes, so a test first gives kdyz a condition, the
// steps for the open window and a closing action, and makes the call after that. The steps fill
// controls and press buttons; messages collect in odpovedi, which also holds the preset answers to
// questions. After the call come the checks of returned values, messages and the rows read by
// radky and registr. Zastaveni adds holding a load at a chosen phase, so that the question about
// stopping it can be tried in the middle of the work.
constexpr TRodina VZP = TRodina::VZP;
constexpr TRodina SUKL = TRodina::SUKL;

// Walks one dialog through proposal, refusal and confirmation in a single modal call. The refused
// click must leave the dialog open, because the steps after it go on typing into the same controls
// and confirm with the next click.
TEST_F(Okna, InsurerDialogProposesChecksAndConfirms) {
  predchozi(VZP, "DOP", 690, "DOP_699.txt");
  THX_F_CISNAC01 d;
  kdyz([&] { return d.isVisible(); },
       [&] {
         EXPECT_EQ(d.windowTitle(), "Načtení číselníku VZP - Doprava");
         const QString navrh = TextVerzeDialogu(VZP, NavrhVerzeVZP(QDate::currentDate()));
         EXPECT_EQ(d.E_Verze->text(), navrh);
         EXPECT_EQ(d.E_Soubor->text(), QDir::homePath() + "/DOPRAVA." + navrh);
         EXPECT_EQ(d.E_Kodovani->currentText(), "CP852");
         EXPECT_EQ(d.E_PlatnostDo->Datum(), TDateTime::openEnd());
         // The end of validity is proposed as open and is left out of the Tab order, so moving
         // through the form by keyboard passes it by.
         EXPECT_FALSE(d.E_PlatnostDo->focusPolicy() & Qt::TabFocus);
         // The version leads the file name and the filter until the user edits the name.
         d.E_Verze->setText("00700");
         EXPECT_EQ(d.E_Soubor->text(), QDir::homePath() + "/DOPRAVA.00700");
         // The same filter is kept in two notations: Filtr separates names and masks with bars,
         // while the file edit holds the Qt form with double semicolons, where the mask for all
         // files is a plain asterisk. Both must follow the version.
         EXPECT_EQ(d.Filtr, "Číselníky VZP verze 00700 (*.00700)|*.00700|Všechny soubory (*.*)|*.*");
         EXPECT_EQ(d.E_Soubor->Filter, "Číselníky VZP verze 00700 (*.00700);;Všechny soubory (*)");
         d.E_Soubor->setText(fixture("DOP_699.txt"));
         // Once the name has been set by hand, a new version must not overwrite it, yet the filter
         // still moves on to 00710.
         d.E_Verze->setText("00710");
         EXPECT_EQ(d.E_Soubor->text(), fixture("DOP_699.txt"));
         EXPECT_TRUE(d.Filtr.startsWith("Číselníky VZP verze 00710 "));
         // A 699 layout file under version 710 has too few columns: refused, the file gets the focus.
         d.B_Nacteni->click();
         EXPECT_EQ(odpovedi.zpravy.back().titulek, "Chyba zadaných údajů");
         EXPECT_EQ(odpovedi.zpravy.back().text, "Zadaný vstupní soubor neodpovídá popisu!");
         EXPECT_EQ(d.focusWidget(), d.E_Soubor);
         // Version 699 fits the layout of the chosen file, so the same click that was refused
         // under 710 now confirms.
         d.E_Verze->setText("00699");
         d.E_PlatnostOd->setDatum(den(1, 4, 2024));
         d.E_Kodovani->setCurrentText("CP1250");
         d.B_Nacteni->click();
       },
       [&] { d.Zavri(); });
  qint32 verze = 0;
  TDateTime od, doDne;
  QString soubor, kodovani;
  // The call fills its output arguments from the controls: the text 00699 comes back as the number
  // 699, and the untouched end of validity as the open end.
  ASSERT_TRUE(d.ZadaniNacteniCiselniku("DOP", verze, od, doDne, soubor, kodovani));
  EXPECT_EQ(verze, 699);
  EXPECT_EQ(od, den(1, 4, 2024));
  EXPECT_EQ(doDne, TDateTime::openEnd());
  EXPECT_EQ(soubor, fixture("DOP_699.txt"));
  EXPECT_EQ(kodovani, "CP1250");

  // Closing returns false; the positive list proposes Windows-1250.
  kdyz([&] { return d.isVisible(); },
       [&] {
         EXPECT_EQ(d.E_Kodovani->currentText(), "CP1250");
         d.B_Zavrit->click();
       },
       [&] { d.Zavri(); });
  EXPECT_FALSE(d.ZadaniNacteniCiselniku("AMBULEKY", verze, od, doDne, soubor, kodovani));
}

// Escape has to go through the dialog's close action exactly once and end the call with false. A
// dialog that closed by some other path would leave the spy at zero.
TEST_F(Okna, EscapeRunsTheDialogsCloseAction) {
  THX_F_CISNAC01 d;
  QSignalSpy zavrit(d.Act_Zavrit, &QAction::triggered);
  kdyz([&] { return d.isVisible(); },
       [&] {
         d.E_Verze->setFocus();
         // The key goes to the native window and not straight to the version edit, so it takes the
         // route of a real key press, with the focus standing in an input field.
         QTest::keyClick(d.window()->windowHandle(), Qt::Key_Escape);
       },
       [&] { d.Zavri(); });
  qint32 verze = 0;
  TDateTime od, doDne;
  QString soubor, kodovani;
  EXPECT_FALSE(d.ZadaniNacteniCiselniku("DOP", verze, od, doDne, soubor, kodovani));
  EXPECT_EQ(zavrit.count(), 1);
  EXPECT_TRUE(odpovedi.zpravy.empty()) << "what the dialog holds is a request, not stored work";
}

// With the rights check switched on, the call has to refuse before it shows the dialog. That is
// why no kdyz is armed here: there is no window to drive, and the call returns at once.
TEST_F(Okna, DialogNeedsTheRightToAddItems) {
  dmopr->nekontrolovat = false;
  THX_F_CISSUKLNAC01 d;
  qint32 verze = 0;
  TDateTime od, doDne;
  QString soubor, kodovani;
  EXPECT_FALSE(d.ZadaniNacteniCiselniku("IPLP", verze, od, doDne, soubor, kodovani));
  EXPECT_EQ(chybyPrav, QStringList{"Načtení číselníku SÚKL: K této operaci nemáte oprávnění."});
  EXPECT_FALSE(d.isVisible());
}

// In this dialog the code page is shown but locked, and the file name is built from a date-like
// version of eight digits.
TEST_F(Okna, DrugAgencyDialogKeepsItsCodePageAndFollowsTheVersion) {
  vymaz(SUKL, "HrazeneLP");
  THX_F_CISSUKLNAC01 d;
  kdyz([&] { return d.isVisible(); },
       [&] {
         EXPECT_FALSE(d.E_Kodovani->isEnabled());
         EXPECT_EQ(d.E_Kodovani->currentText(), "CP1250");
         const QDate dnes = QDate::currentDate();
         EXPECT_EQ(d.E_Verze->text(), QString::number(NavrhVerzeSUKL(dnes)));
         // Seven digits are not yet a whole version, so the filter falls back to question marks in
         // place of the six digits of the name. With the eighth digit, 20200101 gives
         // SCAU200101.txt, the first two digits of the year being left out.
         d.E_Verze->setText("2020010");
         EXPECT_EQ(d.Filtr, "Číselníky SÚKL - Hrazené léčivé přípravky (SCAU??????.txt)|SCAU??????.txt|Všechny "
                            "soubory (*.*)|*.*");
         d.E_Verze->setText("20200101");
         EXPECT_EQ(d.E_Soubor->text(), QDir::homePath() + "/SCAU200101.txt");
         d.E_Soubor->setText(fixture("SLP_E.txt"));
         d.B_Nacteni->click();
       },
       [&] { d.Zavri(); });
  qint32 verze = 0;
  TDateTime od, doDne;
  QString soubor;
  // The starting text is a marker: this dialog must leave the caller's code page argument as it
  // came, and any write to it would show in the comparison below.
  QString kodovani = QStringLiteral("jak přišlo");
  ASSERT_TRUE(d.ZadaniNacteniCiselniku("HrazeneLP", verze, od, doDne, soubor, kodovani));
  EXPECT_EQ(verze, 20200101);
  EXPECT_EQ(kodovani, "jak přišlo");
}

TEST_F(Okna, LoaderReportsSuccessAfterItClosed) {
  predchozi(VZP, "DPECE", 1100, "DPECE.txt");
  THX_F_CISNAC02 okno;
  // The new file keeps item 01, leaves out 02 and 03 and adds 04. So 01 stays open from January,
  // 02 and 03 end on 31.03.2024, the day before the new version starts, and 04 begins on
  // 01.04.2024.
  okno.NactiCiselnik("DPECE", 1110, den(1, 4, 2024), TDateTime::openEnd(), soubor("v2.txt", radkySouboru(fixture("DPECE.txt")).at(0) + "\n04,Domaci\n"),
                     "CP1250");
  EXPECT_TRUE(okno.NacteniDokonceno);
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, "Načtení číselníku");
  EXPECT_EQ(odpovedi.zpravy[0].text, "Načtení číselníku VZP - Druhy péče bylo úspěšně dokončeno.");
  EXPECT_EQ(okno.windowTitle(), "Načtení číselníku VZP - Druhy péče");
  EXPECT_EQ(okno.Cis_TableName, "CisVZP_DruhyPece");
  EXPECT_EQ(radky("CisVZP_DruhyPece"),
            QStringList({"01 01.01.2024..31.12.9999", "02 01.01.2024..31.03.2024", "03 01.01.2024..31.03.2024",
                         "04 01.04.2024..31.12.9999"}));
}

// The load is held at the start of a phase (the user's click comes there); meanwhile the window shows the
// phase and paints, and the question pauses the load.
class Zastaveni : public Okna {
protected:
  // Sets the window's phase callback to pause the load when the given phase begins. The callback
  // keeps a reference to the window, so the window has to outlive the load; the phase is copied.
  void drzVeFazi(OknoNacteni &okno, TFazeNacteni faze) {
    okno.priZmeneFaze = [&okno, faze](TFazeNacteni f) {
      if (f == faze)
        okno.Prubeh().pozastav(true);
    };
  }
  // Tells whether the widget really gets painted while the load is held. The update only schedules
  // a paint, so the event loop has to run until the counter moves, for ten seconds at most. The
  // filter passes every event on, which leaves the painting itself undisturbed.
  static bool kresli(QWidget *w) {
    int kresleni = 0;
    struct Citac : QObject {
      int &n;
      explicit Citac(int &pocet) : n(pocet) {}
      bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint)
          ++n;
        return false;
      }
    } citac(kresleni);
    w->installEventFilter(&citac);
    w->update();
    const bool ok = QTest::qWaitFor([&] { return kresleni > 0; }, 10000);
    w->removeEventFilter(&citac);
    return ok;
  }
};

// Answering No must let the held load run to its normal end, so two messages are expected: the
// question and then the success.
TEST_F(Zastaveni, NoGoesOnWhereTheLoadPaused) {
  predchozi(VZP, "DPECE", 1100, "DPECE.txt");
  THX_F_CISNAC02 okno;
  drzVeFazi(okno, TFazeNacteni::NacteniPolozek);
  odpovedi.odpovedi = {QMessageBox::No};
  // Waiting for the pause alone would not be enough, since the label may still show the text of an
  // earlier phase. Both have to hold before the text is compared.
  kdyz([&] { return okno.Prubeh().ceka() && okno.L_Strpeni->text().startsWith("Načítám nový"); },
       [&] {
         EXPECT_EQ(okno.L_Strpeni->text(), "Načítám nový číselník VZP - Druhy péče v. 01110...");
         EXPECT_TRUE(kresli(okno.L_Strpeni));
         hx::ui::testing::snimekOkna(&okno);
         okno.B_Konec->click();
       },
       [&] { okno.Prubeh().zastav(); });
  okno.NactiCiselnik("DPECE", 1110, den(1, 4, 2024), TDateTime::openEnd(), fixture("DPECE.txt"), "CP1250");
  ASSERT_EQ(odpovedi.zpravy.size(), 2u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, "Ukončení načítání číselníku");
  EXPECT_EQ(odpovedi.zpravy[0].text, "Opravdu si přejete ukončit průběh načítání číselníku VZP - Druhy péče?");
  EXPECT_EQ(odpovedi.zpravy[0].ikona, QMessageBox::Question);
  EXPECT_EQ(odpovedi.zpravy[0].tlacitka, QMessageBox::Yes | QMessageBox::No);
  // No is the default button, so a hasty Enter does not throw away a running load.
  EXPECT_EQ(odpovedi.zpravy[0].vychozi, QMessageBox::No);
  EXPECT_EQ(odpovedi.zpravy[1].text, "Načtení číselníku VZP - Druhy péče bylo úspěšně dokončeno.");
  // The new version is registered, but its file is the same as the previous one, so the three
  // items keep their single open rows and no row is added.
  EXPECT_EQ(registr(VZP, "DPECE").size(), 2);
  EXPECT_EQ(radky("CisVZP_DruhyPece").size(), 3);
}

// Answering Yes must abandon the load without a success or failure message and leave both the rows
// and the register as the earlier version left them.
TEST_F(Zastaveni, YesAfterTheCloseLeavesTheCodebookAsBefore) {
  predchozi(SUKL, "IPLP", 20240101, "IPLP.txt");
  const QStringList pred = radky("CisSUKL_IPLP");
  THX_F_CISSUKLNAC02 okno;
  drzVeFazi(okno, TFazeNacteni::NacteniPolozek);
  odpovedi.odpovedi = {QMessageBox::Yes};
  kdyz([&] { return okno.Prubeh().ceka(); }, [&] { okno.findChild<QPushButton *>("BitBtn1")->click(); },
       [&] { okno.Prubeh().zastav(); });
  // The new file differs from the loaded one in a value, 12,5 becoming 13,5, so a load that went
  // through after all would show in the comparison of rows.
  QByteArray zmenene = radkySouboru(fixture("IPLP.txt")).at(0);
  zmenene.replace("12,5", "13,5");
  okno.NactiCiselnik("IPLP", 20240401, den(1, 4, 2024), TDateTime::openEnd(), soubor("iplp.txt", zmenene + "\n"), {});
  EXPECT_FALSE(okno.NacteniDokonceno);
  ASSERT_EQ(odpovedi.zpravy.size(), 1u) << "the question only";
  EXPECT_EQ(odpovedi.zpravy[0].text,
            "Opravdu si přejete ukončit průběh načítání číselníku SÚKL - Individuálně připravované léčivé přípravky?");
  EXPECT_EQ(radky("CisSUKL_IPLP"), pred);
  EXPECT_EQ(registr(SUKL, "IPLP"), QStringList{"20240101 01.01.2024..31.12.9999"});
}

TEST_F(Okna, FailedLoadSaysWhereAndChangesNothing) {
  predchozi(VZP, "FON", 1100, "FON.txt");
  const QStringList pred = radky("CisVZP_VydFondy");
  THX_F_CISNAC02 okno;
  // The first row is complete and the second has one field of the five required. The good row must
  // not stay behind either, which the comparison with the earlier rows proves.
  okno.NactiCiselnik("FON", 1110, den(1, 4, 2024), TDateTime::openEnd(), soubor("fon.txt", "101,Fond,1.05,X,A\n102\n"),
                     "CP1250");
  EXPECT_FALSE(okno.NacteniDokonceno);
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].ikona, QMessageBox::Critical);
  EXPECT_EQ(odpovedi.zpravy[0].text,
            "Načtení číselníku VZP - Výd. fondy nebylo dokončeno.\n\nSoubor „fon.txt“, řádek 2: řádek má 1 polí, popis "
            "souboru jich vyžaduje nejméně 5.\n\nČíselník zůstal beze změny.");
  EXPECT_EQ(radky("CisVZP_VydFondy"), pred);
}

TEST_F(Okna, VersionInformationListsTheRegisterNewestFirst) {
  predchozi(VZP, "DPECE", 1100, "DPECE.txt");
  nacti(zadani(VZP, "DPECE", 1110, den(1, 4, 2024), fixture("DPECE.txt")));
  THX_F_CISINF01 okno;
  kdyz([&] { return okno.isVisible(); },
       [&] {
         EXPECT_EQ(okno.windowTitle(), "Informace o verzích číselníku VZP - Druhy péče");
         QAbstractItemModel *m = okno.G_Verze->model();
         // A failed assertion leaves only this lambda, so with a wrong row count the cell checks
         // and the closing click below are skipped.
         ASSERT_EQ(m->rowCount(), 2);
         EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Verze");
         EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Platnost od");
         EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Platnost do");
         EXPECT_EQ(m->index(0, 0).data().toString(), "01110");
         EXPECT_EQ(m->index(0, 1).data().toString(), "01.04.2024");
         // The older version stands second, and its validity was ended on the day before version
         // 1110 began.
         EXPECT_EQ(m->index(1, 2).data().toString(), "31.03.2024");
         okno.B_Zavrit->click();
       },
       [&] { okno.Zavri(); });
  okno.ZobrazVerze("DPECE");

  // A codebook with no loaded version still opens the window, with an empty list.
  vymaz(SUKL, "NehrazeneLP");
  THX_F_CISSUKLINF01 sukl;
  kdyz([&] { return sukl.isVisible(); },
       [&] {
         EXPECT_EQ(sukl.windowTitle(), "Informace o verzích číselníku SÚKL - Nehrazené léčivé přípravky");
         EXPECT_EQ(sukl.G_Verze->model()->rowCount(), 0);
         sukl.B_Zavrit->click();
       },
       [&] { sukl.Zavri(); });
  sukl.ZobrazVerze("NehrazeneLP");
}

// The codebook windows' sequence: the dialog, then the loader, each created and released through the
// window registry.
TEST_F(Okna, LoadSequenceRunsTheDialogAndThenTheLoader) {
  vymaz(SUKL, "IPLP");
  const QByteArray radek = radkySouboru(fixture("IPLP.txt")).at(0);
  // The file holds a single row without its last byte, ended by CR LF, and the load has to accept
  // it.
  const QString cesta = soubor("IPLP240101.txt", radek.left(radek.size() - 1) + "\r\n");
  // The dialog is created inside the sequence, so the global pointer is tested before it is used;
  // until then there is no window to ask.
  kdyz([] { return HX_F_CISSUKLNAC01 && HX_F_CISSUKLNAC01->isVisible(); },
       [&] {
         HX_F_CISSUKLNAC01->E_Verze->setText("20240101");
         HX_F_CISSUKLNAC01->E_Soubor->setText(cesta);
         HX_F_CISSUKLNAC01->B_Nacteni->click();
       },
       [] { HX_F_CISSUKLNAC01->Zavri(); });
  EXPECT_TRUE(NacteniCiselniku(SUKL, "IPLP"));
  EXPECT_EQ(odpovedi.zpravy.back().text,
            "Načtení číselníku SÚKL - Individuálně připravované léčivé přípravky bylo úspěšně dokončeno.");
  EXPECT_EQ(registr(SUKL, "IPLP").size(), 1);
  // Deferred deletions wait for the event loop, which does not run here after the call. They are
  // carried out by hand so that the registry can be asked whether both windows are gone.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(JeOtevrenyFormular("HX_F_CISSUKLNAC01"));
  EXPECT_FALSE(JeOtevrenyFormular("HX_F_CISSUKLNAC02"));
}

} // namespace
} // namespace hx::ciselniky::testing
