// The error protocol through its windows: a file loaded through the dialog into the overview, the duplicate and
// malformed refusals, the delete of the chosen protocol only and the 12209 export.
#include "billing/run/HX_F_CHY01.h"

#include "vymena_fixture.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkFilenameEdit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <algorithm>

namespace {

using hx::registr::testing::vModalnimOkne;

// Drives the real overview, load dialog and progress window against a database, then checks
// messages, table rows and exported files. Each test starts with an empty table and an open
// overview. Input files and exports live in a temporary folder owned by the fixture. Loading goes
// through `nacti`, which arranges the dialog's answers before triggering the action that opens it.
// Messages pile up in `odpovedi.zpravy`, so a test that loads twice clears them in between to
// judge the second load alone.
class OknaChybovehoProtokolu : public hx::billing::testing::OknaVymenySuite {
protected:
  void SetUp() override {
    OknaVymenySuite::SetUp();
    // Cleared before the overview opens, so its first listing holds no rows left by another test.
    sql("delete from Chyby");
    Vytvor_HX_F_CHY01();
    ASSERT_NE(HX_F_CHY01, nullptr);
    HX_F_CHY01->ZobrazPrehled();
  }
  void TearDown() override {
    // The overview is closed before the base fixture takes down what it runs on.
    if (HX_F_CHY01)
      HX_F_CHY01->Zavri();
    OknaVymenySuite::TearDown();
  }
  QString soubor(const char *nazev, const QByteArray &obsah) const {
    const QString cesta = adresar.filePath(QString::fromLatin1(nazev));
    // The local file object closes at return, which flushes the content before the import opens
    // the path.
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    return cesta;
  }
  void nacti(const QString &cesta, const char *id) {
    const QString i = QString::fromLatin1(id);
    // Has to be arranged before the trigger below, which does not return while the modal dialog is
    // open.
    vModalnimOkne<THX_F_CHY02>(casovace.get(), HX_F_CHY02, [](THX_F_CHY02 *) { return true; }, [cesta, i](THX_F_CHY02 *d) {
      d->E_Soubor->setText(cesta);
      d->E_Identifikator->setText(i);
      d->Act_Nacteni->trigger();
      // A refused load leaves the dialog open. Closing it here lets the trigger return and the
      // test go on.
      if (d->isVisible())
        d->Act_Zavrit->trigger();
    });
    HX_F_CHY01->Act_Nacteni->trigger();
  }
  int radky() const { return HX_F_CHY01->G_Chyby->model()->rowCount(); }
  QTemporaryDir adresar;
};

TEST_F(OknaChybovehoProtokolu, LoadShowsTheRowsAndRefusesDuplicatesAndMalformedFiles) {
  // The line starting with a semicolon gives no row. The last record stops soon after its document
  // number, and its absent trailing fields are accepted, so two rows are expected.
  const QString a = soubor("a.111", ";hlavicka\r\nICZ,Nazev,1,,,,2,1,,,,,,,1234,11112222,001,7801011234,10.5,,5,,,,,,,,,,207"
                                    ",,,12209\r\nICZ,Nazev,1,,,,2,1,,,,,,,56,11112222\r\n");
  nacti(a, "P1");
  EXPECT_EQ(texty("Načtení chybového protokolu"), QStringList{"Načtení chybového protokolu bylo úspěšně dokončeno."});
  EXPECT_EQ(radky(), 2);
  EXPECT_EQ(HX_F_CHY01->G_Chyby->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IČZ"));

  odpovedi.zpravy.clear();
  nacti(a, "P1");
  EXPECT_EQ(texty("Chyba zadaných údajů"),
            QStringList{"Duplicitní identifikátor, protokol se zadaným identifikátorem byl již načten!"});
  EXPECT_TRUE(texty("Načtení chybového protokolu").isEmpty());

  odpovedi.zpravy.clear();
  // The first line is a valid record, but the empty second line is a record with no batch number
  // in field 3. The whole file is refused, so not even the first line is stored under P2.
  nacti(soubor("b.111", "ICZ,Nazev,1,,,,2,1\r\n\r\n"), "P2");
  const QStringList z = texty("Načtení chybového protokolu");
  ASSERT_EQ(z.size(), 1);
  EXPECT_TRUE(z.first().contains(QStringLiteral("řádek 2, pole 3")) && z.first().endsWith("nebyl načten."))
      << z.first().toStdString();
  EXPECT_EQ(pocet("select count(*) from Chyby where protId = 'P2'"), 0);
}

TEST_F(OknaChybovehoProtokolu, DeleteTakesTheChosenProtocolAndExportWritesPerInsurer) {
  // Both records carry error 12209, for insurer codes 207 and 999. The export leaves 999 out,
  // hence one written file in the closing message.
  nacti(soubor("a.111", "ICZ,N,1,,,,2,1,,,,,,,1234,,,,,,,,,,,,,,,,207,,,12209\r\n"), "P1");
  nacti(soubor("b.111", "ICZ,N,2,,,,2,1,,,,,,,77,,,,,,,,,,,,,,,,999,,,12209\r\n"), "P2");
  ASSERT_EQ(radky(), 2);

  HX_F_CHY01->ExportChyb12209(adresar.path());
  QFile f(adresar.filePath("vyst207.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Document number 1234 is padded with zeros to seven digits.
  EXPECT_EQ(f.readAll(), QByteArray("0001234\r\n"));
  EXPECT_FALSE(QFile::exists(adresar.filePath("vyst999.txt")));
  EXPECT_EQ(texty("Export čísel dokladů (chyby 12209)").last(), "Export byl dokončen. Počet zapsaných souborů: 1");

  int radekP2 = -1;
  // The row is found by the protocol id in column 35, so the test doesn't depend on the overview's
  // order.
  for (int r = 0; r < radky(); ++r)
    if (HX_F_CHY01->G_Chyby->model()->index(r, 35).data().toString() == "P2")
      radekP2 = r;
  ASSERT_GE(radekP2, 0);
  HX_F_CHY01->G_Chyby->setCurrentIndex(HX_F_CHY01->G_Chyby->model()->index(radekP2, 0));
  // The queued answer confirms the delete, which takes the protocol of the current row.
  odpovedi.odpovedi = {QMessageBox::Yes};
  HX_F_CHY01->Act_Zruseni->trigger();
  EXPECT_EQ(pocet("select count(*) from Chyby where protId = 'P2'"), 0);
  EXPECT_EQ(pocet("select count(*) from Chyby where protId = 'P1'"), 1);
  EXPECT_EQ(radky(), 1);
}

TEST_F(OknaChybovehoProtokolu, ExportWritesNoFileOutsideTheChosenFolderForACodeFromTheProtocol) {
  // The code comes from the insurer's file: one that names a path must not lead the export out of the folder.
  nacti(soubor("a.111", "ICZ,N,1,,,,2,1,,,,,,,1234,,,,,,,,,,,,,,,,/../../ab,,,12209\r\n"
                        "ICZ,N,1,,,,2,1,,,,,,,56,,,,,,,,,,,,,,,,207,,,12209\r\n"),
        "P1");
  // The unwanted name would be "vyst/../../ab.txt" under `export`, which resolves to "ab.txt" one
  // level above it. The `vyst` folder must exist, or such a write would fail for want of a
  // directory and the checks would prove nothing.
  ASSERT_TRUE(QDir(adresar.path()).mkpath("export/vyst"));
  const QString slozka = adresar.filePath("export");
  HX_F_CHY01->ExportChyb12209(slozka);
  EXPECT_FALSE(QFile::exists(adresar.filePath("ab.txt")));
  EXPECT_FALSE(QFile::exists(QDir(slozka).filePath("vyst/../../ab.txt")));
  EXPECT_TRUE(QFile::exists(QDir(slozka).filePath("vyst207.txt")));
  const QStringList z = texty("Export čísel dokladů (chyby 12209)");
  ASSERT_FALSE(z.isEmpty());
  // The refused code is named in a message, and the export still goes on to write the file for
  // 207.
  EXPECT_TRUE(std::any_of(z.cbegin(), z.cend(), [](const QString &t) { return t.contains("/../../ab"); }))
      << z.join(" | ").toStdString();
  EXPECT_EQ(z.last(), "Export byl dokončen. Počet zapsaných souborů: 1");
}

TEST_F(OknaChybovehoProtokolu, StoppingTheImportAsksAndAYesStoresNothingWhileANoLosesNoRow) {
  QByteArray obsah;
  // Many rows keep the storing phase going long enough for the handler to find the progress window
  // in it.
  for (int i = 1; i <= 3000; ++i)
    obsah += "ICZ,Nazev,1,,,,2,1,,,,,,," + QByteArray::number(i) + ",11112222,001,7801011234,10.5\r\n";
  const QString cesta = soubor("velky.111", obsah);
  for (const QMessageBox::StandardButton odpoved : {QMessageBox::No, QMessageBox::Yes}) {
    SCOPED_TRACE(odpoved == QMessageBox::Yes ? "yes" : "no");
    odpovedi.zpravy.clear();
    odpovedi.odpovedi = {odpoved};
    bool dotazano = false;
    // Konec while the rows are being stored.
    vModalnimOkne<THX_F_CHY03>(casovace.get(), HX_F_CHY03,
                               [](THX_F_CHY03 *o) { return o->L_Stav->text().startsWith(QStringLiteral("Ukládám")); },
                               [&](THX_F_CHY03 *o) {
                                 // The handler waits for the "Ukládám" label, so the click lands
                                 // after reading has finished and while rows are going into the
                                 // table.
                                 o->B_Konec->click();
                                 dotazano = true;
                               });
    // The "no" pass stores its protocol, so reusing the id would make the "yes" pass fail as a
    // duplicate instead of being stopped.
    const char *id = odpoved == QMessageBox::Yes ? "V2" : "V1";
    nacti(cesta, id);
    // Shows that the handler ran; without it, a load that ended before the click could pass for an
    // uninterrupted one.
    EXPECT_TRUE(dotazano);
    EXPECT_EQ(texty("Ukončení načítání chybového protokolu"),
              QStringList{"Opravdu si přejete ukončit průběh načítání chybového protokolu?"});
    // A "no" resumes the store with all 3000 rows present. A "yes" leaves none, including those
    // already inserted before the click.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from Chyby where protId = '%1'").arg(id)),
              odpoved == QMessageBox::Yes ? 0 : 3000);
    EXPECT_EQ(texty("Načtení chybového protokolu").size(), odpoved == QMessageBox::Yes ? 0 : 1);
  }
}

} // namespace
