// The difference, drop, wipe and automatic update windows driven by their control names while they are
// shown modally, against the suite's database.
#include "codebooks/import/HX_U_CISAKT01.h"
#include "codebooks/import/HX_U_CISNAC03.h"
#include "codebooks/import/HX_U_CISNAC04.h"
#include "codebooks/import/HX_U_CISROZ01.h"
#include "codebooks/import/HX_U_CISROZ02.h"
#include "codebooks/import/HX_U_CISSMAZ01.h"
#include "codebooks/import/HX_U_CISSMAZ02.h"
#include "codebooks/import/HX_U_CISSUKLNAC04.h"
#include "codebooks/import/HX_U_CISZRU01.h"
#include "codebooks/import/HX_U_CISZRU02.h"
#include "codebooks/import/HX_U_NASTCISAKT01.h"
#include "codebooks/import/ruseni.h"
#include "core/data/Parametry.h"
#include "okna_fixture.h"
#include "rozdily_fixture.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace hx::ciselniky::testing {
namespace {

constexpr TRodina VZP = TRodina::VZP;
constexpr TRodina SUKL = TRodina::SUKL;

// Both rows name the family, type, source file and field separator, then three versions from
// oldest to newest. The tests lean on that order: of 1100, 1110 and 1120 the first can only be
// exported in full, the last has nothing after it, and the middle one cannot be dropped.
const TDruhRozdilu kHvl{VZP, "HVL", "HVL_1051.txt", ',', {1100, 1110, 1120}, {{1, "Zmena"}}};
// The SÚKL version numbers read as dates, so importing 20240401 with retroactive effect is
// expected to report 1.4.2024 as the earliest date.
const TDruhRozdilu kSlp{SUKL, "HrazeneLP", "SLP_E.txt", '|', {20240101, 20240401, 20240701}, {{1, "ZMENA"}}};

// Puts the difference helpers on top of the signed-in window fixture, so a test can prepare
// versions and files directly through the engine and then drive only the window under test.
class OknaRozdilu : public RozdilyNad<Okna> {
protected:
  void triVerze(const TDruhRozdilu &d) { nactiTriVerze(d); }
  // With typExport 0 the file runs from the given version through all later ones. The folder tests
  // pass 1 to get a separate file for one version. The source versions must still be in the
  // register when this is called.
  bool exportujDo(TRodina rodina, const QString &typ, qint32 verze, bool plna, const QString &cesta,
                  int typExport = 0) {
    return exportuj(db(), rodina, typ, verze, plna, cesta, typExport);
  }
  // Reads the stored value from the database rather than from memory. A missing row gives a marker
  // text, so it cannot be mistaken for an empty value.
  static QString hodnotaParametru(const QString &nazev) {
    QSqlRecord r;
    return hx::data::prvniRadek(db(), QStringLiteral("select parValue from Parametry where parName = ?"), {nazev}, r)
               ? r.value(0).toString()
               : QStringLiteral("<žádný řádek>");
  }
  // Messages pile up over the whole test and are not cleared between steps. That is why checks
  // look at back(), or compare the size before and after a call.
  const std::vector<hx::ui::Zprava> &zpravy() const { return odpovedi.zpravy; }
};

TEST_F(OknaRozdilu, ExportDialogOffersWhatTheRegisterAllows) {
  vymaz(VZP, "HVL");
  THX_F_CISROZ01 d;
  qint32 verze = 0;
  QString soubor;
  bool prepsat = false, plna = false;
  int typ = -1;
  // An empty register is refused with a message before any window opens, so no steps are queued
  // for this call.
  EXPECT_FALSE(d.ZadaniExportRozdilu("HVL", verze, soubor, prepsat, typ, plna));
  ASSERT_EQ(zpravy().size(), 1u);
  EXPECT_EQ(zpravy()[0].titulek, "Export rozdílového souboru");
  EXPECT_EQ(zpravy()[0].text, "Číselník je prázdný.");

  triVerze(kHvl);
  // The target has to exist already, otherwise the export button would have no reason to ask about
  // overwriting and the queued No would stay unused.
  const QString existujici = this->soubor("CisVZP_LEKY.xml", "<?xml version=\"1.0\"?><CisVZP/>");
  odpovedi.odpovedi = {QMessageBox::No};
  // The steps must be queued before the dialog call, because that call returns only once the modal
  // window has closed.
  kdyz([&] { return d.isVisible(); },
       [&] {
         EXPECT_EQ(d.windowTitle(), "Export rozdílového souboru číselníku VZP - HVL");
         EXPECT_EQ(d.E_Soubor->text(), QDir::homePath() + "/CisVZP_LEKY.xml");
         // The newest version: no later one to range over, an older one to differ from.
         EXPECT_FALSE(d.RG_TypExport->isEnabled());
         EXPECT_TRUE(d.CB_PrvniVerzePlna->isEnabled());
         // Turns the full export on while row 0, version 1120, is current. This is the user's own
         // choice that the later rows are compared with.
         d.CB_PrvniVerzePlna->click();
         // The oldest: only in full; the user's choice comes back on a row that allows it.
         d.G_CisVZP->setCurrentIndex(d.G_CisVZP->model()->index(2, 0));
         EXPECT_TRUE(d.RG_TypExport->isEnabled());
         EXPECT_TRUE(d.CB_PrvniVerzePlna->isChecked());
         EXPECT_FALSE(d.CB_PrvniVerzePlna->isEnabled());
         // Rows run from newest to oldest, so row 1 is version 1110. It has both an older and a
         // later neighbour, which leaves the full export free to choose.
         d.G_CisVZP->setCurrentIndex(d.G_CisVZP->model()->index(1, 0));
         EXPECT_TRUE(d.CB_PrvniVerzePlna->isChecked()) << "the user's own last choice";
         // The second click takes the choice back, and the field must follow the box. The call
         // below then returns false for plna.
         d.CB_PrvniVerzePlna->click();
         EXPECT_FALSE(d.prvniVerzePlna);
         d.E_Soubor->setText(existujici);
         d.B_Export->click();
       },
       [&] { d.Zavri(); });
  // Answering No still accepts the dialog: the call returns true with the chosen file and only
  // prepsat stays false. Cancel is offered as a separate third answer.
  ASSERT_TRUE(d.ZadaniExportRozdilu("HVL", verze, soubor, prepsat, typ, plna));
  EXPECT_EQ(verze, 1110);
  EXPECT_EQ(soubor, existujici);
  EXPECT_FALSE(prepsat) << "No keeps the file's other Tables";
  EXPECT_EQ(typ, 0);
  EXPECT_FALSE(plna);
  EXPECT_EQ(zpravy().back().text, "Pozor, zadaný soubor existuje. Přejete si jej přepsat?");
  EXPECT_EQ(zpravy().back().tlacitka, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

// The export writes one Table per pass and saves once; stopped in the second pass, the file stays as it
// was and no message says otherwise.
TEST_F(OknaRozdilu, ExportSavesOnlyAfterTheLastPass) {
  triVerze(kHvl);
  // The file starts with a Table of its own, version 00001, so a premature save would show whether
  // it replaced the content or added to it.
  const QByteArray puvodni = "<?xml version=\"1.0\"?><CisVZP><Table Type=\"HVL\" Version=\"00001\"/></CisVZP>";
  const QString cesta = soubor("hvl.xml", puvodni);
  {
    THX_F_CISROZ02 okno;
    // Pauses the run as soon as the progress text names version 1110, the second of three passes.
    // The click on B_Konec then always lands after the first Table was produced and before the
    // last, instead of depending on timing.
    okno.priZmeneFaze = [&okno](TFazeNacteni) {
      if (okno.Prubeh().stav().text.contains(QStringLiteral(" v. 1110")))
        okno.Prubeh().pozastav(true);
    };
    // Confirms the question that B_Konec raises, so the paused export really ends there.
    odpovedi.odpovedi = {QMessageBox::Yes};
    kdyz([&] { return okno.Prubeh().ceka(); }, [&] { okno.B_Konec->click(); }, [&] { okno.Prubeh().zastav(); });
    okno.VyexportujRozdily("HVL", 1100, cesta, true, 0, true);
    EXPECT_FALSE(okno.ExportDokoncen);
    ASSERT_EQ(zpravy().size(), 1u) << "the question only";
    EXPECT_EQ(zpravy()[0].titulek, "Ukončení exportu číselníku");
    EXPECT_EQ(zpravy()[0].text, "Opravdu si přejete ukončit průběh exportu číselníku VZP - HVL?");
    EXPECT_EQ(cti(cesta), puvodni);
  }
  // A fresh window without the pausing hook runs the same export to its end, which shows that the
  // stopped run left nothing behind that blocks a repeat.
  THX_F_CISROZ02 okno;
  okno.VyexportujRozdily("HVL", 1100, cesta, true, 0, true);
  EXPECT_TRUE(okno.ExportDokoncen);
  EXPECT_EQ(okno.windowTitle(), "Export rozdílového souboru číselníku VZP - HVL");
  EXPECT_EQ(zpravy().back().text, "Export rozdílového souboru číselníku VZP - HVL byl úspěšně dokončen.");
  EXPECT_EQ(zpravy().back().titulek, "Export rozdílového souboru číselníku");
  // One Table each for 1100, 1110 and 1120. Had the original 00001 Table survived the overwrite,
  // the count would be four.
  EXPECT_EQ(cti(cesta).count("<Table "), 3);
}

TEST_F(OknaRozdilu, ImportDialogChecksRightAndFile) {
  THX_F_CISNAC03 d;
  QString soubor;
  // Switches the rights check on for this one call. The refusal goes through zobrazChybu into
  // chybyPrav as title and text, not into the recorded message boxes.
  dmopr->nekontrolovat = false;
  EXPECT_FALSE(d.ZadaniImportRozdilu("HVL", soubor));
  EXPECT_EQ(chybyPrav, QStringList{"Import rozdílového souboru číselníku VZP: K této operaci nemáte oprávnění."});
  dmopr->nekontrolovat = true;

  // Three ways a file can look: the first breaks off inside a tag and cannot be parsed, the second
  // is well formed but holds only a VYK Table, the third has the HVL Table the dialog was opened
  // for.
  const QString spatny = this->soubor("spatny.xml", "<CisVZP><Table");
  const QString cizi = this->soubor("cizi.xml", "<CisVZP><Table Type=\"VYK\"/></CisVZP>");
  const QString dobry = this->soubor("dobry.xml", "<CisVZP><Table Type=\"HVL\"/></CisVZP>");
  kdyz([&] { return d.isVisible(); },
       [&] {
         EXPECT_EQ(d.E_Soubor->text(), QDir::homePath() + "/CisVZP.xml");
         // Each refused file leaves the dialog open, so one showing can walk through missing,
         // malformed and foreign files in turn. Only the fourth click, with the right file, closes
         // it.
         d.E_Soubor->setText(m_slozka.filePath("neni.xml"));
         d.B_Import->click();
         EXPECT_EQ(zpravy().back().text, "Zadaný soubor neexistuje!");
         EXPECT_EQ(zpravy().back().titulek, "Chyba zadaného souboru");
         d.E_Soubor->setText(spatny);
         d.B_Import->click();
         EXPECT_TRUE(zpravy().back().text.startsWith("Zadaný soubor není v požadovaném formátu!\n\n"));
         d.E_Soubor->setText(cizi);
         d.B_Import->click();
         EXPECT_EQ(zpravy().back().text, "Zadaný soubor neobsahuje požadované informace!");
         d.E_Soubor->setText(dobry);
         d.B_Import->click();
       },
       [&] { d.Zavri(); });
  ASSERT_TRUE(d.ZadaniImportRozdilu("HVL", soubor));
  EXPECT_EQ(soubor, dobry);
}

// A version that applies backwards ends with the warning naming the earliest date; a refused file with
// the check's warning; the automatic mode applies without a closing message.
TEST_F(OknaRozdilu, ImportWindowReportsHowItEnded) {
  triVerze(kSlp);
  const QString cesta = m_slozka.filePath("slp.xml");
  // The file holds differences for 20240401 and 20240701, leaving 20240101 as the version they
  // build on. It must be written before those two versions are dropped below.
  ASSERT_TRUE(exportujDo(SUKL, "HrazeneLP", 20240401, false, cesta));
  // The newest goes first because only an end of the register can be dropped. With 20240701 still
  // present, 20240401 would lie in the middle.
  ASSERT_EQ(ZrusVerziCiselniku(db(), SUKL, "HrazeneLP", 20240701), TRozsahRuseni::Konec);
  ASSERT_EQ(ZrusVerziCiselniku(db(), SUKL, "HrazeneLP", 20240401), TRozsahRuseni::Konec);
  bool opozdena = false;
  TDateTime od;
  {
    THX_F_CISSUKLNAC04 okno;
    EXPECT_TRUE(okno.NaimportujRozdily("HrazeneLP", cesta, false, opozdena, od));
    EXPECT_EQ(okno.windowTitle(), "Import rozdílového souboru číselníku SÚKL - Hrazené léčivé přípravky");
  }
  EXPECT_TRUE(opozdena);
  // Two versions are applied, valid from 1.4.2024 and 1.7.2024, and the earlier date is handed
  // back because code values must be recalculated from there.
  EXPECT_EQ(od, den(1, 4, 2024));
  ASSERT_EQ(zpravy().size(), 1u);
  EXPECT_EQ(zpravy()[0].ikona, QMessageBox::Warning);
  EXPECT_EQ(zpravy()[0].titulek, "Import rozdílového souboru číselníku");
  EXPECT_EQ(zpravy()[0].text, "Import rozdílového souboru číselníku SÚKL - Hrazené léčivé přípravky byl úspěšně "
                              "dokončen.\n\nJedna, nebo více verzí číselníku byla aktualizována se zpětnou platností. "
                              "Proveďte aktualizaci hodnot kódů od 1.4.2024!");
  EXPECT_EQ(registr(SUKL, "HrazeneLP").size(), 3);

  // The same file again holds nothing new.
  {
    THX_F_CISSUKLNAC04 okno;
    // False here means nothing was applied, while importKonec still reports that the run came to
    // its end. The notice about no new information appears even in automatic mode.
    EXPECT_FALSE(okno.NaimportujRozdily("HrazeneLP", cesta, true, opozdena, od));
    EXPECT_TRUE(okno.importKonec);
  }
  // The variable was true after the first import, so this proves that the call resets it rather
  // than only ever setting it.
  EXPECT_FALSE(opozdena);
  EXPECT_EQ(zpravy().back().titulek, "Načtení rozdílového souboru");
  EXPECT_EQ(zpravy().back().text, "Vstupní soubor neobsahuje žádné nové informace!");
}

TEST_F(OknaRozdilu, DropDialogAndEngine) {
  vymaz(VZP, "HVL");
  THX_F_CISZRU01 d;
  qint32 verze = 0;
  EXPECT_FALSE(d.RuseniCiselniku("HVL", verze));
  EXPECT_EQ(zpravy().back().text, "Číselník je prázdný.");
  EXPECT_EQ(zpravy().back().titulek, "Rušení číselníku");

  triVerze(kHvl);
  // One answer for each click on B_Zrusit: No returns to the dialog, Yes lets it close with the
  // chosen version.
  odpovedi.odpovedi = {QMessageBox::No, QMessageBox::Yes};
  kdyz([&] { return d.isVisible(); },
       [&] {
         EXPECT_EQ(d.windowTitle(), "Rušení číselníku VZP - HVL");
         EXPECT_TRUE(d.RB_Konec->isChecked());
         // The label pads the version to five digits, 1120 to 01120, while the confirmation
         // question below shows plain 1100.
         EXPECT_EQ(d.L_Verze->text(), "01120");
         d.RB_Zacatek->click();
         EXPECT_EQ(d.L_Verze->text(), "01100");
         d.B_Zrusit->click();
         EXPECT_TRUE(d.isVisible()) << "No keeps the dialog";
         EXPECT_EQ(zpravy().back().text, "Opravdu si přejete zrušit verzi 1100 číselníku HVL?");
         EXPECT_EQ(zpravy().back().vychozi, QMessageBox::No);
         d.B_Zrusit->click();
       },
       [&] { d.Zavri(); });
  // The dialog only picks the version and drops nothing itself. All three versions are still
  // registered afterwards, which the engine checks below rely on.
  ASSERT_TRUE(d.RuseniCiselniku("HVL", verze));
  EXPECT_EQ(verze, 1100);

  THX_F_CISZRU02 engine;
  // Version 1110 lies between 1100 and 1120, so it is neither the start nor the end and is
  // refused. Dropping 1100 first would turn it into the start and make this call succeed.
  EXPECT_FALSE(engine.ZrusCiselnik("HVL", 1110, false));
  EXPECT_EQ(zpravy().back().text, "Chyba při rušení číselníku. Zadaná verze neodpovídá začátku ani konci číselníku.");
  const size_t pred = zpravy().size();
  EXPECT_FALSE(engine.ZrusCiselnik("HVL", 1110, true));
  EXPECT_EQ(zpravy().size(), pred) << "the passive mode is silent";
  EXPECT_TRUE(engine.ZrusCiselnik("HVL", 1100, false));
  // Version 1100 is the oldest, so the engine itself works out that the start is being dropped;
  // the caller passes only the number. 1110 and 1120 remain.
  EXPECT_TRUE(engine.Zacatek);
  EXPECT_EQ(engine.windowTitle(), "Rušení části číselníku VZP - HVL");
  EXPECT_EQ(zpravy().back().text, "Rušení číselníku bylo úspěšně dokončeno.");
  EXPECT_EQ(registr(VZP, "HVL").size(), 2);
}

TEST_F(OknaRozdilu, WipeDialogAndEngine) {
  triVerze(kHvl);
  THX_F_CISSMAZ01 d;
  dmopr->nekontrolovat = false;
  EXPECT_FALSE(d.VymazCiselniku("HVL"));
  EXPECT_EQ(chybyPrav.size(), 1);
  dmopr->nekontrolovat = true;
  kdyz([&] { return d.isVisible(); },
       [&] {
         EXPECT_EQ(d.windowTitle(), "Výmaz obsahu číselníku VZP - HVL");
         // In this window B_Zrusit is the button that goes ahead with the wipe: after the
         // confirmation the call returns true. The deletion itself is left to the engine below.
         d.B_Zrusit->click();
       },
       [&] { d.Zavri(); });
  ASSERT_TRUE(d.VymazCiselniku("HVL"));
  EXPECT_EQ(zpravy().back().text, "Opravdu si přejete vymazat obsah číselníku HVL?");
  THX_F_CISSMAZ02 engine;
  EXPECT_TRUE(engine.VymazCiselnik("HVL", false));
  EXPECT_EQ(zpravy().back().text, "Výmaz obsahu číselníku byl úspěšně dokončen.");
  // Both the register of versions and the data table have to be empty; rows left without a version
  // would stay behind unnoticed.
  EXPECT_TRUE(registr(VZP, "HVL").isEmpty());
  EXPECT_TRUE(radky("CisVZP_HVLP").isEmpty());
}

// A folder of update files: the drug agency's first, each kind from its oldest version, the later written
// of two files of one version, nothing of a kind no import applies; applied files are deleted, a refused
// one stays for the next run and no closing message claims success.
TEST_F(OknaRozdilu, AutomaticUpdateAppliesInOrderAndRemovesTheApplied) {
  triVerze(kHvl);
  triVerze(kSlp);
  QDir slozka(m_slozka.filePath("update.tmp"));
  ASSERT_TRUE(slozka.mkpath("."));
  const auto cesta = [&slozka](const char *nazev) { return slozka.filePath(QString::fromLatin1(nazev)); };
  // The oldest version is exported in full because it will be applied to an emptied register. The
  // next two hold only differences and need their predecessor in place.
  ASSERT_TRUE(exportujDo(VZP, "HVL", 1100, true, cesta("CisVZP_LEKY01100.xml"), 1));
  ASSERT_TRUE(exportujDo(VZP, "HVL", 1110, false, cesta("CisVZP_LEKY01110.xml"), 1));
  ASSERT_TRUE(exportujDo(VZP, "HVL", 1120, false, cesta("CisVZP_LEKY01120.xml"), 1));
  ASSERT_TRUE(exportujDo(SUKL, "HrazeneLP", 20240101, true, cesta("CisSUKL_SCAU20240101.xml"), 1));
  // The rows are remembered while all three versions are loaded, before the wipe, and serve as the
  // expected result once the files have rebuilt the codebook.
  const QStringList hvl = obsah(db(), "CisVZP_HVLP");
  {
    // An older copy of one version, and a file that needs a version the register will not have.
    QFile kopie(soubor("update.tmp/CisVZP_leky01110.XML", "<CisVZP/>"));
    ASSERT_TRUE(kopie.open(QIODevice::ReadWrite));
    // The file time can only be set on an open file. Two days back makes this copy the older of
    // the pair, so the real export is the one applied.
    ASSERT_TRUE(kopie.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
  }
  soubor("update.tmp/CisVZP_LEKY01140.xml", "<?xml version=\"1.0\"?><CisVZP><Table Type=\"HVL\" Version=\"01140\" "
                                            "Validity=\"1.12.2024\" PreviousVersion=\"01130\"/></CisVZP>");
  soubor("update.tmp/CisVZP_VYKFROM01000.xml", "<CisVZP/>");
  soubor("update.tmp/CisVZP_STOMAGVY01000.xml", "<CisVZP/>");
  vymaz(VZP, "HVL");
  vymaz(SUKL, "HrazeneLP");

  TRec_Parametry &p = dm.Akt_Parametry->Rec_Parametry;
  // VYKFROM and STO are switched on, yet their files must still be left out of the list. A switch
  // alone does not bring a file in.
  p.aktCisVZP.HVL = p.aktCisVZP.VYKFROM = p.aktCisSUKL.HrazeneLP = true;
  p.aktCisVZP.STO = true;
  p.aktCisVZP.SVY = false;
  THX_F_CISAKT01 okno;
  QStringList poradi;
  // Records the order and passes the call on to the real automatic import, so the database and the
  // folder change just as they would without the hook.
  okno.importuj = [&poradi](TRodina r, const QString &typ, const QString &s, bool &o, TDateTime &od) {
    poradi << typ + QLatin1Char(' ') + QFileInfo(s).fileName();
    return ImportRozdiluAutomaticky(r, typ, s, o, od);
  };
  kdyz([&] { return okno.AktualizaceDokoncena; }, [&] { okno.B_Zavrit->click(); }, [&] { okno.Zavri(); });
  okno.AktualizujCiselniky({true, slozka.path() + QLatin1Char('/')});
  EXPECT_EQ(poradi, QStringList({"HrazeneLP CisSUKL_SCAU20240101.xml", "HVL CisVZP_LEKY01100.xml",
                                 "HVL CisVZP_LEKY01110.xml", "HVL CisVZP_LEKY01120.xml", "HVL CisVZP_LEKY01140.xml"}));
  // Five files are listed although only four are applied: 01140 builds on 01130, but the register
  // ends at 1120, so its row stays not done.
  EXPECT_EQ(okno.MD_AktSoubory.size(), 5);
  EXPECT_FALSE(okno.MD_AktSoubory.last().provedeno);
  // What remains is the refused file, the two kinds left out and the older copy, which was passed
  // over without being deleted. Sorting by name puts capitals before small letters, hence the copy
  // comes last.
  EXPECT_EQ(slozka.entryList(QDir::Files, QDir::Name),
            QStringList({"CisVZP_LEKY01140.xml", "CisVZP_STOMAGVY01000.xml", "CisVZP_VYKFROM01000.xml",
                         "CisVZP_leky01110.XML"}));
  EXPECT_EQ(obsah(db(), "CisVZP_HVLP"), hvl);
  EXPECT_EQ(registr(SUKL, "HrazeneLP").size(), 1);
  const auto otazka = std::find_if(zpravy().cbegin(), zpravy().cend(), [](const hx::ui::Zprava &z) {
    return z.titulek == QStringLiteral("Automatická aktualizace číselníků");
  });
  ASSERT_NE(otazka, zpravy().cend());
  EXPECT_EQ(zpravy().back().titulek, "Automatická aktualizace číselníků") << "no closing message after a failure";
  EXPECT_FALSE(okno.B_SpustitAktualizaci->isEnabled()) << "a finished list does not run twice";

  // The next run lists only what is still newer than the register.
  okno.NactiAktSoubory();
  // The older 01110 copy is still in the folder but drops out, since the register has reached
  // 1120. Only 01140 is newer.
  ASSERT_EQ(okno.MD_AktSoubory.size(), 1);
  EXPECT_EQ(okno.MD_AktSoubory.first().soubor, "CisVZP_LEKY01140.xml");
}

// The shell's codebook update after its download and the main menu's entries reach these windows.
TEST_F(OknaRozdilu, ShellEntriesReachTheWindows) {
  // Checks only that each name is in the catalogue and has a function to open it; no window is
  // opened here. The names are registered by the fixture's SetUp.
  for (const char *nazev : {"HX_F_CISAKT01", "HX_F_NASTCISAKT01", "HX_F_CISSUKLNASTAKT01", "HX_F_AKTKODY01",
                            "HX_F_CISNAC01", "HX_F_CISINF01", "HX_F_CISROZ01", "HX_F_CISNAC03", "HX_F_CISZRU01",
                            "HX_F_CISSMAZ01", "HX_F_CISSUKLNAC01", "HX_F_CISSUKLINF01", "HX_F_CISSUKLROZ01",
                            "HX_F_CISSUKLNAC03", "HX_F_CISSUKLZRU01", "HX_F_CISSUKLSMAZ01"}) {
    const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(QString::fromLatin1(nazev));
    ASSERT_TRUE(r) << nazev;
    EXPECT_TRUE(r->otevri) << nazev;
  }
  triVerze(kHvl);
  QDir slozka(m_slozka.filePath("update.tmp"));
  ASSERT_TRUE(slozka.mkpath("."));
  // The export has to come before the drop, as it reads version 1120 from the register. The update
  // then has exactly this one version to bring back.
  ASSERT_TRUE(exportujDo(VZP, "HVL", 1120, false, slozka.filePath("CisVZP_LEKY01120.xml"), 1));
  ASSERT_EQ(ZrusVerziCiselniku(db(), VZP, "HVL", 1120), TRozsahRuseni::Konec);
  dm.Akt_Parametry->Rec_Parametry.aktCisVZP.HVL = true;
  // The entry creates the window itself, so the test reaches it through the global pointer. The
  // pointer is tested first because it may still be null while waiting.
  kdyz([] { return HX_F_CISAKT01 && HX_F_CISAKT01->AktualizaceDokoncena; }, [] { HX_F_CISAKT01->B_Zavrit->click(); },
       [] { HX_F_CISAKT01->Zavri(); });
  ASSERT_TRUE(hx::session::vstupyOken().aktualizujCiselniky);
  hx::session::vstupyOken().aktualizujCiselniky(slozka.path() + QLatin1Char('/'));
  EXPECT_EQ(registr(VZP, "HVL").size(), 3);
  EXPECT_TRUE(slozka.entryList(QDir::Files).isEmpty());
  // The restored version 1120 applies from 1.7.2024, already past, so the closing message carries
  // the warning with that date.
  EXPECT_EQ(zpravy().back().text,
            "Aktualizace číselníků byla úspěšně dokončena.\n\nJedna, nebo více verzí číselníků byla aktualizována se "
            "zpětnou platností. Proveďte aktualizaci hodnot kódů od 1.7.2024!");
}

TEST_F(OknaRozdilu, SettingsDialogSavesTheSwitches) {
  THX_F_NASTCISAKT01 d;
  // A known starting state: with the switch off, the single click below turns it on, and a saved
  // value can only come from the dialog.
  dm.Akt_Parametry->Rec_Parametry.aktCisVZP.PZT = false;
  kdyz([&] { return d.isVisible(); },
       [&] {
         EXPECT_EQ(d.windowTitle(), "Nastavení aktualizace číselníků VZP");
         QCheckBox *pzt = d.findChild<QCheckBox *>("CB_PZT");
         ASSERT_TRUE(pzt);
         EXPECT_FALSE(pzt->isChecked());
         pzt->click();
         d.B_Ulozit->click();
       },
       [&] { d.Zavri(); });
  ASSERT_TRUE(d.NastavAktualizaciCiselniku());
  EXPECT_EQ(d.CheckBoxy.size(), 15);
  // A ticked switch is stored as the text -1, not 1 or true.
  EXPECT_EQ(hodnotaParametru("aktCisVZP_PZT"), "-1");
}

TEST_F(OknaRozdilu, EscapeInTheSettingsAsksBeforeATickedSwitchIsLost) {
  THX_F_NASTCISAKT01 d;
  dm.Akt_Parametry->Rec_Parametry.aktCisVZP.PZT = false;
  // One answer for each Escape: Cancel keeps the window open with its changes, No closes it and
  // discards them.
  odpovedi.odpovedi = {QMessageBox::Cancel, QMessageBox::No};
  bool zustalo = false;
  kdyz([&] { return d.isVisible(); },
       [&] {
         d.findChild<QCheckBox *>("CB_PZT")->click();
         QTest::keyClick(d.window()->windowHandle(), Qt::Key_Escape);
         // Visibility has to be noted between the two key presses, because by the time the call
         // returns the window is closed in either case.
         zustalo = d.isVisible();
         QTest::keyClick(d.window()->windowHandle(), Qt::Key_Escape);
       },
       [&] { d.Zavri(); });
  EXPECT_FALSE(d.NastavAktualizaciCiselniku());
  EXPECT_TRUE(zustalo) << "the first answer stays in the window";
  ASSERT_EQ(zpravy().size(), 2u);
  EXPECT_EQ(zpravy()[0].text, "Ve formuláři jsou neuložené změny.\n\nPřejete si je před zavřením uložit?");
  EXPECT_FALSE(dm.Akt_Parametry->Rec_Parametry.aktCisVZP.PZT) << "the second closes without saving";
}

} // namespace
} // namespace hx::ciselniky::testing
