// The insured-number check files through their windows: the export file of the year's documents and the import
// that corrects them and offers the report of unconfirmed numbers; a malformed answer changes nothing.
#include "billing/run/HX_F_DOK04.h"

#include "vymena_fixture.h"
#include "ui/infra/VkFilenameEdit.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>

namespace {

using hx::registr::testing::vModalnimOkne;

// Each test starts with an empty PojDoklady and the year 2026, so counts over the whole table see
// just the rows the test adds. A test arms the file window with vDialogu, makes the call that
// opens it, and then reads the message boxes back by their title.
class OknaKontrolyCP : public hx::billing::testing::OknaVymenySuite {
protected:
  void SetUp() override {
    OknaVymenySuite::SetUp();
    // The calls under test take no year of their own; the tests set the current period's year
    // here, and doklad() uses the same 2026 unless told otherwise.
    dm->Rec_Akt_Obdobi.rok = 2026;
    sql("delete from PojDoklady");
  }
  QString soubor(const char *nazev) const { return adresar.filePath(QString::fromLatin1(nazev)); }
  // Insurer 111 is fixed for every row, so a document found with 207 later can have got it only
  // from the import.
  void doklad(const char *cislo, const char *maxDat, int rok = 2026) {
    sql("insert into PojDoklady (id, rok, dokl, cispojist, maxDat, kodpoj, druhPojisteni) values (?, ?, ?, ?, ?, '111', '1')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), rok, ++m_dokl, QString::fromLatin1(cislo),
         QString::fromLatin1(maxDat)});
  }
  // Must be called before the import or export, which blocks in its modal window. The path is
  // captured by value because the callback runs after this method has returned, when a caller's
  // temporary such as soubor("a.I01") is gone.
  template <class Dialog> void vDialogu(Dialog *&okno, const QString &cesta) {
    vModalnimOkne<Dialog>(casovace.get(), okno, [](Dialog *) { return true; }, [cesta](Dialog *d) {
      d->E_Soubor->setText(cesta);
      d->Act_Akce->trigger();
    });
  }
  QTemporaryDir adresar;
  int m_dokl = 0;
};

TEST_F(OknaKontrolyCP, ExportWritesTheYearsNumbersAndImportCorrectsTheDocuments) {
  doklad("7801011234", "2026-04-15");
  doklad("7801011234", "2026-03-20");
  // Same number but the year 2025: outside both the export and the correction.
  doklad("6201011234", "2025-02-10", 2025);
  doklad("7801011234", "2025-12-20"); // of the year, dated before any period of the answer
  vDialogu<THX_F_DOK04>(HX_F_DOK04, soubor("a.I01"));
  hx::billing::ExportCiselPojistencu();
  QFile f(soubor("a.I01"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Three documents of 2026 carry the number, yet it is written once.
  EXPECT_EQ(f.readAll(), QByteArray("7801011234\r\n"));
  EXPECT_EQ(texty("Export čísel pojištěnců"), QStringList{"Export čísel pojištěnců byl úspěšně dokončen."});

  QFile o(soubor("a.O01"));
  ASSERT_TRUE(o.open(QIODevice::WriteOnly));
  // Insurer 111 covers January to March 2026 and 207 everything from 1 April, so the April
  // document moves to 207 and the March one already fits. The third line, with 0 after its number,
  // is an unconfirmed number and brings up the question about the report.
  o.write("78010112341111A10101202631032026\r\n78010112341207A10104202601012100\r\n00510100070111A1\r\n");
  o.close();
  odpovedi.zpravy.clear();
  // No declines the report; the result and the question arrive in one message.
  odpovedi.odpovedi = {QMessageBox::No};
  vDialogu<THX_F_DOK06>(HX_F_DOK06, soubor("a.O01"));
  hx::billing::ImportPrubehuPojisteni();
  EXPECT_EQ(pocet("select count(*) from PojDoklady where kodpoj = '207' and maxDat = '2026-04-15'"), 1);
  // The three left are the March one, the one of 2025 and the one of December 2025.
  EXPECT_EQ(pocet("select count(*) from PojDoklady where kodpoj = '111'"), 3) << "the December one stays as it was";
  const QStringList z = texty("Import čísel pojištěnců");
  ASSERT_EQ(z.size(), 1);
  EXPECT_TRUE(z.first().contains("Celkem bylo opraveno 1 dokladů")) << z.first().toStdString();
  EXPECT_TRUE(z.first().contains(QString::fromUtf8("\nBeze změny zůstalo 1 dokladů, jejichž datum nespadá do žádného "
                                                   "období pojištění v odpovědi pojišťovny.")))
      << z.first().toStdString();
  EXPECT_TRUE(z.first().endsWith("přehled chybných čísel pojištěnců?"));
}

TEST_F(OknaKontrolyCP, NothingToExportWritesNoFileAndAMalformedAnswerChangesNothing) {
  vDialogu<THX_F_DOK04>(HX_F_DOK04, soubor("prazdny.I01"));
  hx::billing::ExportCiselPojistencu();
  EXPECT_EQ(texty("Export čísel pojištěnců"), QStringList{"Nebylo vybráno žádné číslo pojištěnce pro kontrolu ve VZP."});
  EXPECT_FALSE(QFile::exists(soubor("prazdny.I01")));

  doklad("7801011234", "2026-04-15");
  QFile o(soubor("b.O01"));
  ASSERT_TRUE(o.open(QIODevice::WriteOnly));
  // The first line alone would move the document to 207. The second has letters in its month, so
  // the zero count below shows that the answer is checked to its end before a document is changed.
  o.write("78010112341207A10104202601012100\r\n78010112341207A1xx04202601012100\r\n");
  o.close();
  odpovedi.zpravy.clear();
  vDialogu<THX_F_DOK06>(HX_F_DOK06, soubor("b.O01"));
  hx::billing::ImportPrubehuPojisteni();
  const QStringList z = texty("Import čísel pojištěnců");
  ASSERT_EQ(z.size(), 1);
  EXPECT_TRUE(z.first().contains(QStringLiteral("řádek 2"))) << z.first().toStdString();
  EXPECT_EQ(pocet("select count(*) from PojDoklady where kodpoj = '207'"), 0);
}

} // namespace
