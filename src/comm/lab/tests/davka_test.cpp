// A batch of the lab import window: the candidate files, their archive names, the timer and the files' import.
#include "comm/lab/HX_U_LABI01.h"
#include "comm/lab/soubory_importu.h"
#include "core/data/ParametryImpXML.h"
#include "import_fixture.h"
#include "ui/infra/tests/rozlozeni.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>

using namespace labtest;

namespace {

// The folder has to exist, as QFile creates none. The file is closed when f goes out of scope, so
// its content is on disk before an import opens it. A failed ASSERT leaves only this helper, not
// the test that called it.
void soubor(const QString &cesta, const QByteArray &obsah = "x") {
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(obsah);
}

} // namespace

// The added suffix follows the case of the name: .BAK when no letter of it is small, otherwise
// .bak. Digits have no case, so "123.TXT" counts as capitals, while "Vysl1.XML" is mixed and gets
// the small one.
TEST(DavkaImportu, ArchiveNames) {
  EXPECT_EQ(hx::lab::JmenoArchivu("A.XML"), "A.XML.BAK");
  EXPECT_EQ(hx::lab::JmenoArchivu("b.xml"), "b.xml.bak");
  EXPECT_EQ(hx::lab::JmenoArchivu("Vysl1.XML"), "Vysl1.XML.bak");
  EXPECT_EQ(hx::lab::JmenoArchivu("123.TXT"), "123.TXT.BAK");
}

TEST(DavkaImportu, CandidatesFolderByFolderWithTheirArchiveCopies) {
  QTemporaryDir t;
  QDir d(t.path());
  for (const char *s : {"in1", "in2", "bak1", "spolecny"})
    d.mkdir(QLatin1String(s));
  soubor(t.filePath("in1/b.xml"));
  soubor(t.filePath("in1/A.XML"));
  // Three things that must not become candidates of an XML folder: a hidden file, a file with
  // another extension and, below, a folder whose name ends in .xml.
  soubor(t.filePath("in1/.skryty.xml"));
  soubor(t.filePath("in1/zprava.txt"));
  d.mkdir("in1/slozka.xml");
  soubor(t.filePath("in2/c.xml"));
  soubor(t.filePath("in2/r.TXT"));
  TParametryImpXML p;
  p.ArchivovatZdrojoveSoubory = true;
  p.SlozkaProArchivaci = t.filePath("spolecny");
  // An entry is folder;archive folder;type. The archive folder of the first entry was never
  // created and the last entry names none, so both fall back to the common one. The second entry
  // has no type and is taken as type 1, the XML files; type 2 takes the TXT files.
  p.ImpSlozky = {t.filePath("in2") + ";" + t.filePath("neni") + ";1", t.filePath("in1") + ";" + t.filePath("bak1") + ";",
                 t.filePath("in2") + ";;2"};
  // With false the configured folders are used. The result keeps the order of the entries, so in2
  // comes before in1 and appears again at the end for its other type; within in1 the names are
  // sorted, A.XML before b.xml.
  const QStringList z = hx::lab::ZaznamySouboru(hx::lab::KandidatiDavky(p, false));
  const QString s = t.path();
  EXPECT_EQ(z, QStringList({s + "/in2/c.xml;" + s + "/spolecny/c.xml.bak;1", s + "/in1/A.XML;" + s + "/bak1/A.XML.BAK;1",
                            s + "/in1/b.xml;" + s + "/bak1/b.xml.bak;1", s + "/in2/r.TXT;" + s + "/spolecny/r.TXT.bak;2"}));
  p.ArchivovatZdrojoveSoubory = false;
  // With true the batch takes the folder and type chosen last and leaves ImpSlozky aside, although
  // it is still filled. With archiving off the middle part of the record stays empty.
  p.PosledniVybranaSlozka = t.filePath("in1");
  p.PosledniVybranyTypSouboru = "2";
  EXPECT_EQ(hx::lab::ZaznamySouboru(hx::lab::KandidatiDavky(p, true)), QStringList({s + "/in1/zprava.txt;;2"}));
}

namespace {
class OknoDavky : public LabSuite {
protected:
  // The handler is global and the tests' lambdas hold references to their local lists. Left in
  // place it would write into a list that no longer exists when a later test shows a message.
  void TearDown() override { hx::ui::odpovedZpravy() = nullptr; }
};
} // namespace

TEST_F(OknoDavky, TimerFollowsTheAutomaticMode) {
  THX_F_LABI01 okno;
  okno.AutomatCasovyInterval = 5;
  okno.RezimAutomat = false;
  // The interval alone does not start the timer; the automatic mode has to be on as well.
  okno.NastavCasovac();
  EXPECT_FALSE(okno.T_Automat->isActive());
  okno.SE_Interval->setValue(5);
  // The check box is one of several ways into the mode: the field, the menu action and the timer
  // have to follow it together.
  okno.CB_Automat->setChecked(true);
  EXPECT_TRUE(okno.RezimAutomat);
  EXPECT_TRUE(okno.Act_ImportAutomaticky->isChecked());
  EXPECT_TRUE(okno.T_Automat->isActive());
  // The box holds minutes and the timer milliseconds: 5 * 60 * 1000 is 300000.
  EXPECT_EQ(okno.T_Automat->interval(), 300000);
  // A new interval applies to the running timer at once, here 2 * 60000, without switching the
  // mode off and on.
  okno.SE_Interval->setValue(2);
  EXPECT_EQ(okno.T_Automat->interval(), 120000);
  // Switching off through the action has to work as well as through the check box; it also locks
  // the interval.
  okno.Act_ImportAutomaticky->setChecked(false);
  EXPECT_FALSE(okno.T_Automat->isActive());
  EXPECT_FALSE(okno.SE_Interval->isEnabled());
}

TEST_F(OknoDavky, AnInvalidFileIsReportedAndTheOthersImported) {
  pacient("7501011234", "Nováková");
  QDir(slozka.path()).mkdir("in");
  // The broken file is the second of three. The files are taken by name, so the import of v3
  // proves that the batch went on after the error.
  for (int i = 1; i <= 3; ++i) {
    const QByteArray obsah = i == 2 ? QByteArray("<dasta><is>")
                                    : dasta(QStringLiteral("D%1").arg(i), "03.01.01",
                                            {ip("7501011234", "Nováková",
                                                "<v>" + vr(QStringLiteral("0000%1").arg(i), {}, "2024-03-05T08:15:00",
                                                           num(i)) +
                                                    "</v>")});
    soubor(slozka.filePath(QStringLiteral("in/v%1.xml").arg(i)), obsah);
  }
  QList<hx::ui::Zprava> zpravy;
  // The handler answers in place of a real message box, which would wait for a click, and keeps
  // each message for the checks.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  THX_F_LABI01 okno;
  okno.SpojeniImportu = db();
  okno.ParametryImpXML->VzdyVybiratSlozku = false;
  okno.ParametryImpXML->PredImportemZobrazitSoubory = true; // not shown: the batch is timer-started
  // An entry with no archive folder, of type 1.
  okno.ParametryImpXML->ImpSlozky = {slozka.filePath("in") + ";;1"};
  okno.AutomatickyImport = true;
  okno.ImportDavky(false);
  // One message for the broken file and nothing more: a batch started by the timer does not end
  // with the summary box that one started by hand shows.
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].titulek, "Import vstupního souboru");
  EXPECT_TRUE(zpravy[0].text.startsWith(QString::fromUtf8("Při pokusu o import vstupního souboru došlo k chybě!\n\n")));
  // Where and how the file breaks is said in Czech; libxml2's own words go to the event log only.
  const QString duvod = zpravy[0].text.section(QLatin1Char('\n'), -1);
  EXPECT_TRUE(duvod.startsWith(QString::fromUtf8("Soubor není platný dokument XML: chyba zápisu na řádku 1, ve sloupci ")))
      << duvod.toStdString();
  EXPECT_TRUE(duvod.endsWith(QString::fromUtf8(" – element „is“ není uzavřen (soubor končí předčasně)."))) << duvod.toStdString();
  EXPECT_FALSE(zpravy[0].text.contains(QLatin1String("libxml2"))) << zpravy[0].text.toStdString();
  EXPECT_FALSE(zpravy[0].text.contains(QLatin1String("Premature"))) << zpravy[0].text.toStdString();
  {
    // Built from the recorded message just for a picture of it; nothing is asked and no check
    // depends on it.
    QMessageBox box(zpravy[0].ikona, zpravy[0].titulek, zpravy[0].text, zpravy[0].tlacitka);
    box.show();
    QApplication::processEvents();
    hx::ui::testing::snimekOkna(&box);
  }
  // One result from each of the two good files. Those files have left the folder, while the broken
  // one stays where it was.
  EXPECT_EQ(pocet("select count(*) from LabVysl"), 2);
  EXPECT_FALSE(QFileInfo::exists(slozka.filePath("in/v1.xml")));
  EXPECT_TRUE(QFileInfo::exists(slozka.filePath("in/v2.xml")));
  EXPECT_FALSE(QFileInfo::exists(slozka.filePath("in/v3.xml")));
  ASSERT_EQ(okno.G_Zpravy->rowCount(), 3);
  EXPECT_EQ(okno.G_Zpravy->item(0, 3)->text(), "OK");
  EXPECT_EQ(okno.G_Zpravy->item(1, 0)->text(), "v2.xml");
  // The patient's card can be opened from the row of an imported patient; the row of the broken
  // file has no patient, so the action has to be switched off when the selection moves there.
  okno.G_Zpravy->setCurrentCell(0, 0);
  EXPECT_TRUE(okno.Act_KartaPacienta->isEnabled());
  okno.G_Zpravy->setCurrentCell(1, 0);
  EXPECT_FALSE(okno.Act_KartaPacienta->isEnabled());
  okno.resize(1000, 500);
  QImage obraz(okno.size(), QImage::Format_ARGB32);
  okno.render(&obraz);
  obraz.save(QStringLiteral("/tmp/lab_LABI01.png"));
}

// A result left out of a file names its reason in the protocol whole: the note wraps in its column of the
// window on the nurse's screen and points out the whole text, while the patient's other results and a month
// date go in.
TEST_F(OknoDavky, AResultLeftOutIsReadWholeInTheProtocol) {
  pacient("7501011234", "Nováková");
  QDir(slozka.path()).mkdir("in");
  // "5,4,1" has two decimal separators, so it is no number and the result cannot be stored. The
  // long name makes the note too wide for its column.
  const QString spatny = QStringLiteral("<vr klic_nclp=\"00002\"><nazev_lclp>Kyselina močová v séru, enzymaticky "
                                        "(urikáza - peroxidáza)</nazev_lclp>"
                                        "<dat_du format=\"DTS\">2024-03-05T08:15:00</dat_du>"
                                        "<vrn><hodnota>5,4,1</hodnota><jednotka>umol/l</jednotka></vrn></vr>");
  const QString mesic = QStringLiteral("<vr klic_nclp=\"00003\"><dat_du format=\"MR\">2024-02</dat_du>%1</vr>").arg(num(3));
  soubor(slozka.filePath("in/v1.xml"),
         dasta("D1", "03.01.01",
               {ip("7501011234", "Nováková",
                   "<v>" + vr("00001", {}, "2024-03-05T08:15:00", num(1)) + spatny + mesic + "</v>")}));
  hx::ui::testing::Obrazovka1366 obrazovka;
  auto *okno = new THX_F_LABI01;
  okno->SpojeniImportu = db();
  okno->ParametryImpXML->VzdyVybiratSlozku = false;
  okno->ParametryImpXML->ImpSlozky = {slozka.filePath("in") + ";;1"};
  okno->AutomatickyImport = true;
  // Shown before the import, because the checks below measure the columns and rows as they are
  // laid out on the screen.
  ASSERT_TRUE(obrazovka.zobraz(okno));
  okno->ImportDavky(false);
  EXPECT_EQ(pocet("select count(*) from LabVysl where klicNCLP in ('00001', '00003')"), 2);
  // The month is stored as its first day: 2024-02 becomes 2024-02-01.
  EXPECT_EQ(pocet("select count(*) from LabVysl where klicNCLP = '00003' and datOdberu = '2024-02-01'"), 1);
  QTableWidget *g = okno->G_Zpravy;
  // The reason has a row of its own, ahead of the patient's row, which reports success together
  // with the number of results left out.
  ASSERT_EQ(g->rowCount(), 2);
  const QString duvod = g->item(0, 3)->text();
  // Only the beginning and the end of the reason are compared; the patient's details stand between
  // them.
  EXPECT_TRUE(duvod.startsWith(QString::fromUtf8("Výsledek neuložen: Pacient "))) << duvod.toStdString();
  EXPECT_TRUE(duvod.endsWith(QString::fromUtf8("(urikáza - peroxidáza)“: nelze přečíst vrn/hodnota „5,4,1“.")))
      << duvod.toStdString();
  EXPECT_EQ(g->item(0, 3)->toolTip(), duvod);
  EXPECT_EQ(g->item(1, 3)->text(), QString::fromUtf8("OK, ostatní výsledky uloženy (neuložené: 1)"));
  // The note's column is narrower than its text: the row grows to show every line of it.
  const int radek = g->fontMetrics().height();
  // If the text fitted on one line, the row heights below would prove nothing about wrapping, so
  // this is checked first.
  ASSERT_GT(g->fontMetrics().horizontalAdvance(duvod), g->columnWidth(3));
  EXPECT_GT(g->rowHeight(0), 2 * radek);
  EXPECT_LT(g->rowHeight(1), 2 * radek);
  okno->grab().save(QStringLiteral("/tmp/lab_LABI01_duvod.png"));
  // A narrower note column wraps its text anew.
  const int predtim = g->rowHeight(0);
  // Widening the first column by 200 pixels takes that room from the note, so its text needs more
  // lines and the row has to grow without a new import.
  g->setColumnWidth(0, g->columnWidth(0) + 200);
  EXPECT_GT(g->rowHeight(0), predtim);
}

// A batch the nurse starts: the result the import skips is named in the protocol, the final box counts it and the
// patient not imported, and the file the settings would delete stays with a line saying why.
TEST_F(OknoDavky, WhatIsNotStoredIsNamedCountedAndTheKeptFileSaysWhy) {
  pacient("7501011234", "Nováková");
  QDir(slozka.path()).mkdir("in");
  // The indicator is padded with spaces on purpose: the protocol names it trimmed, as „A“.
  const QString glukoza = QStringLiteral("<vr klic_nclp=\"03053\" ind_oprav_sd=\" A \"><dat_du format=\"DTS\">"
                                         "2024-03-05T08:15:00</dat_du><nazev_lclp>Glukóza</nazev_lclp>%1</vr>")
                              .arg(num(5.4));
  // The file holds two patients and three results. The second patient is not in the card index,
  // which with the settings below means skipped, not created.
  soubor(slozka.filePath("in/v1.xml"),
         dasta("D1", "03.01.01",
               {ip("7501011234", "Nováková", "<v>" + vr("00001", {}, "2024-03-05T08:15:00", num(1)) + glukoza + "</v>"),
                ip("9952011237", "Neznámá", "<v>" + vr("00001", {}, "2024-03-05T08:15:00", num(2)) + "</v>")}));
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  hx::ui::testing::Obrazovka1366 obrazovka;
  auto *okno = new THX_F_LABI01;
  okno->SpojeniImportu = db();
  okno->ParametryImpXML->VzdyVybiratSlozku = false;
  okno->ParametryImpXML->MazatZdrojoveSoubory = true;
  okno->ParametryImpXML->VynechatNeznamePacienty = true;
  okno->ParametryImpXML->ImpSlozky = {slozka.filePath("in") + ";;1"};
  ASSERT_TRUE(obrazovka.zobraz(okno));
  // Started through the action, as by hand, without AutomatickyImport: this is the way that ends
  // with the summary box.
  okno->findChild<QAction *>("Act_ImportDleNastaveni")->trigger();
  QTableWidget *g = okno->findChild<QTableWidget *>("G_Zpravy");
  ASSERT_NE(g, nullptr);
  QStringList poznamky;
  for (int r = 0; r < g->rowCount(); ++r)
    poznamky << g->item(r, 3)->text();
  // Four rows in the order of events: the result left out, the first patient, the unknown patient
  // and the file that was kept.
  ASSERT_EQ(poznamky.size(), 4) << poznamky.join(" | ").toStdString();
  EXPECT_TRUE(poznamky[0].startsWith(QString::fromUtf8("Výsledek neuložen: Pacient "))) << poznamky[0].toStdString();
  EXPECT_TRUE(poznamky[0].endsWith(QString::fromUtf8("výsledek 03053 „Glukóza“: neznámý indikátor opravy (ind_oprav_sd) „A“.")))
      << poznamky[0].toStdString();
  EXPECT_EQ(poznamky[1], QString::fromUtf8("OK, ostatní výsledky uloženy (neuložené: 1)"));
  EXPECT_EQ(poznamky[2], QString::fromUtf8("Neznámý pacient"));
  EXPECT_EQ(poznamky[3], QString::fromUtf8("Zdrojový soubor ponechán: nenaimportovaní pacienti (1) zůstávají k pozdějšímu "
                                           "importu."));
  EXPECT_EQ(g->item(3, 0)->text(), "v1.xml");
  // Deleting source files is switched on, yet the file stays, because one of its patients would
  // otherwise be lost for a later import.
  EXPECT_TRUE(QFileInfo::exists(slozka.filePath("in/v1.xml")));
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].titulek, QString::fromUtf8("Import laboratorních výsledků"));
  // The counts share out the file: one patient stored and one not; of the three results one stored
  // and one left out. The third belongs to the patient not imported and is not counted among the
  // results left out.
  EXPECT_EQ(zpravy[0].text, QString::fromUtf8("Import laboratorních výsledků byl dokončen.\n\nPočet naimportovaných souborů: "
                                              "1\nPočet zpracovaných pacientů: 1\nPočet zpracovaných vyšetření: 1\n\nPočet "
                                              "neuložených výsledků: 1\nPočet nenaimportovaných pacientů: 1\n\nPodrobnosti "
                                              "uvádí protokol importu."));
  okno->grab().save(QStringLiteral("/tmp/lab_LABI01_neulozene.png"));
  {
    QMessageBox box(zpravy[0].ikona, zpravy[0].titulek, zpravy[0].text, zpravy[0].tlacitka);
    box.show();
    QApplication::processEvents();
    box.grab().save(QStringLiteral("/tmp/lab_LABI01_konec.png"));
  }
  // A folder entry of a type the import does not know lists its files all the same: each is named, none passed over.
  soubor(slozka.filePath("in/v2.xml"), "x");
  okno->ParametryImpXML->ImpSlozky = {slozka.filePath("in") + ";;3"};
  zpravy.clear();
  okno->findChild<QAction *>("Act_ImportDleNastaveni")->trigger();
  // Two files are in the folder now, the kept v1 and the new v2, and each has its row. The four
  // rows of the former batch are gone, so a new batch starts with an empty protocol.
  ASSERT_EQ(g->rowCount(), 2);
  EXPECT_EQ(g->item(0, 3)->text(), QString::fromUtf8("Soubor neimportován: neznámý typ souboru „3“ v nastavení importní "
                                                     "složky."));
}

TEST_F(OknoDavky, NoFoldersSetIsSaidAndImportsNothing) {
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  THX_F_LABI01 okno;
  // With the folder choice switched off and no folders set, there is nowhere to take files from.
  // The single message shows that the batch ends there, without a summary box.
  okno.ParametryImpXML->VzdyVybiratSlozku = false;
  okno.ImportDavky(false);
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].titulek, QString::fromUtf8("Chyba nastavení parametrů importu laboratorních výsledků"));
  EXPECT_TRUE(zpravy[0].text.endsWith(QString::fromUtf8("nebo zvolte volbu \"Import ze složky\".")));
}
