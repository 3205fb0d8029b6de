// The DASTA result import over composed files: versions, duplicates, unknown patients, corrections, failures.
#include "comm/lab/HX_U_FCE_DASTA.h"
#include "comm/lab/import_dasta.h"
#include "definice_dasta.h"
#include "import_fixture.h"

#include <QtCore/QFileInfo>

using namespace labtest;
using hx::lab::TVysledekImportu;

namespace {

// Two different sampling times. Results of one patient under the same time are expected to share a
// header, and the second time opens another one.
const QString Odber1 = QStringLiteral("2024-03-05T08:15:00");
const QString Odber2 = QStringLiteral("2024-03-06T09:00:00");

// Runs the import the way the tests need it: the bytes are written to disk, parsed, and handed
// over with a context. The outcome is then read from the returned flags, the log in `protokol`,
// the counters in `pocty`, the database, and the presence of the source file.
class DastaImport : public LabSuite {
protected:
  TVysledekImportu importuj(const QByteArray &obsah, const hx::lab::TKontextImportu &k, const QString &nazev = "vysledky.xml") {
    // `last` is kept because zustal() and the archive checks look at the paths of the latest
    // import. The file is written anew at each call, so a source deleted by an earlier import is
    // back before the next one.
    last = zapis(obsah, nazev);
    TDastaXml xml;
    QString chyba;
    // This check does not stop the test when parsing fails. The import still runs, and the
    // parser's message is shown with the failure.
    EXPECT_TRUE(xml.Nacti(obsah, chyba)) << chyba.toStdString();
    return hx::lab::ImportDastaSouboru(k, last, xml);
  }
  TVysledekImportu importuj(const QByteArray &obsah) { return importuj(obsah, kontext()); }
  bool zustal() const { return QFileInfo::exists(last.impSoubor); }

  hx::lab::TSouborImportu last;
};

TEST_F(DastaImport, SupportedVersions) {
  // The cases stand on both sides of the accepted range: 03.01.01 and 03.99.99 pass, while
  // 03.00.99 just below and 04.00.00 just above are refused.
  struct Pripad {
    const char *verze;
    bool prijata;
  } const pripady[] = {{"03.01.01", true}, {"03.99.99", true}, {"03.00.99", false}, {"04.00.00", false}, {"", false}};
  pacient("7501011234", "Nováková");
  int n = 0;
  for (const Pripad &c : pripady) {
    // Each version starts from an empty database and an empty log, so the counts below are 0 or 1
    // for this file alone. The patient has to be inserted again, because SetUp deletes the
    // patients too.
    SetUp();
    pacient("7501011234", "Nováková");
    const QString id = QStringLiteral("V%1").arg(++n);
    const TVysledekImportu v =
        importuj(dasta(id, c.verze, {ip("7501011234", "Nováková", "<v>" + vr("00001", {}, Odber1, num(5.4)) + "</v>")}));
    // A refused version is not a failed import: the result is still true, but nothing is stored,
    // the source stays, and the log gets one line naming the version.
    EXPECT_TRUE(v.vysledekImportu) << c.verze;
    EXPECT_EQ(pocet("select count(*) from ElKomIn"), c.prijata ? 1 : 0) << c.verze;
    EXPECT_EQ(pocet("select count(*) from LabVysl"), c.prijata ? 1 : 0) << c.verze;
    EXPECT_EQ(zustal(), !c.prijata) << c.verze; // imported files are deleted by default
    ASSERT_EQ(protokol.size(), 1) << c.verze;
    EXPECT_EQ(protokol[0].pozn, c.prijata ? QStringLiteral("OK")
                                          : QStringLiteral("Nepodporovaná verze DS (%1)").arg(QLatin1String(c.verze)));
  }
}

// The same bytes are imported three times: first as a new file, then as a duplicate that is
// skipped, and at last with the skipping turned off. The counts after each pass build on the rows
// left by the one before, so the order of the passes matters.
TEST_F(DastaImport, StoresTheFileByteForByteAndASecondImportIsADuplicate) {
  const qint32 pac = pacient("7501011234", "Nováková");
  // The surname in the file differs from the registered one, yet the results are expected under
  // `pac`: the birth number decides the match. The `v` block holds two numbers at the first time
  // and a note at the second, and the `z` block holds one report.
  const QByteArray obsah =
      dasta("LAB1", "03.01.01",
            {ip("7501011234", QString::fromUtf8("Šťastná"),
                "<v>" + vr("00001", {}, Odber1, num(5.4)) + vr("00002", {}, Odber1, num(1.5)) +
                    vr("00003", {}, Odber2, "<vrx><hodnota_nt>Hemolýza</hodnota_nt></vrx>") + "</v>"
                    "<z><dat_du format=\"D\">2024-03-07</dat_du><nazev>Souhrn</nazev>"
                    "<text><ptext>Bez nálezu</ptext></text><autor>MUDr. Černý</autor></z>")});
  const TVysledekImportu v = importuj(obsah);
  EXPECT_TRUE(v.vysledekImportu);
  EXPECT_TRUE(v.krokSouboru);
  EXPECT_FALSE(zustal());
  QSqlQuery q = hx::data::spust(db(), "select obsah, jmSoubor, idSoubor, neuplny from ElKomIn");
  ASSERT_TRUE(q.next());
  // The stored content is compared with the encoded bytes, not with decoded text, so a conversion
  // from Windows-1250 on the way to the database would show here.
  EXPECT_EQ(q.value(0).toByteArray(), obsah);
  EXPECT_EQ(q.value(1).toString(), "vysledky.xml");
  EXPECT_EQ(q.value(2).toString(), "LAB1");
  EXPECT_EQ(q.value(3).toInt(), 0);
  // Two sampling times, two headers; the two items of the first time share one.
  EXPECT_EQ(pocet("select count(*) from LabHlav where pacId = ? and icpZad = '11111111' and icpZprac = '22222222' "
                  "and souborId = (select id from ElKomIn)",
                  {pac}),
            2);
  // The first sampling time has codes 00001 and 00002, so two results join to its header. The note
  // belongs to the second time and is not counted here.
  EXPECT_EQ(pocet("select count(*) from LabVysl v join LabHlav h on h.id = v.idHlav where h.datOdberu = '2024-03-05 08:15'"), 2);
  EXPECT_EQ(pocet("select count(*) from LabVyslNum"), 2);
  // The note is an item of its own kind without a value row.
  EXPECT_EQ(pocet("select count(*) from LabVysl where typVety = 'pozn' and pozn = 'Hemolýza'"), 1);
  // The text of the report is stored as bytes, so it is converted from UTF-8 before the
  // comparison.
  EXPECT_EQ(pocet("select count(*) from KonzZpravy where pacId = ? and nazevZpravy = 'Souhrn' and "
                  "convert_from(textZpravy, 'UTF8') = 'Bez nálezu' and autorZpravy = 'MUDr. Černý' and "
                  "datZpravy = '2024-03-07'",
                  {pac}),
            1);
  EXPECT_EQ(pocty.Souboru, 1);
  EXPECT_EQ(pocty.Pacientu, 1);
  // The two examinations are the `v` block and the `z` report, not the two sampling times. The log
  // follows the same division and has one "OK" for each of them.
  EXPECT_EQ(pocty.Vysetreni, 2);
  EXPECT_EQ(poznamky(), QStringList({"OK", "OK"}));

  protokol.clear();
  const TVysledekImportu znovu = importuj(obsah);
  EXPECT_TRUE(znovu.vysledekImportu);
  // `vysledekImportu` stays true for a duplicate, because skipping it is not a failure.
  // `krokSouboru` is what tells a file that was taken in from one that was passed over.
  EXPECT_FALSE(znovu.krokSouboru);
  // importuj() has just written the source again, so this shows that a skipped duplicate is left
  // in place although imported files are deleted by default.
  EXPECT_TRUE(zustal());
  EXPECT_EQ(poznamky(), QStringList({QString::fromUtf8("Duplicitně importovaný soubor")}));
  // Still the three results of the first pass: two numbers and one note.
  EXPECT_EQ(pocet("select count(*) from LabVysl"), 3);

  // Not skipping duplicates imports the file again: its results replace themselves, its report is added once
  // more, the received file stays one row.
  protokol.clear();
  auto k = kontext();
  k.VynechatDuplicitniSoubory = false;
  const TVysledekImportu opet = importuj(obsah, k);
  EXPECT_TRUE(opet.krokSouboru);
  EXPECT_EQ(poznamky(), QStringList({"OK", "OK"}));
  // The results are replaced, so 3 and 2 stay as they were, while the report is stored a second
  // time and makes 2. A caller that turns the skipping off has to count on repeated reports.
  EXPECT_EQ(pocet("select count(*) from LabVysl"), 3);
  EXPECT_EQ(pocet("select count(*) from LabVyslNum"), 2);
  EXPECT_EQ(pocet("select count(*) from KonzZpravy"), 2);
  EXPECT_EQ(pocet("select count(*) from ElKomIn"), 1);
}

TEST_F(DastaImport, PatientWithoutBirthNumberIsFoundByItsId) {
  const qint32 pac = pacient("8001010009", "Dvořák");
  // With an empty birth number ip() writes no `rodcis` element, so the `id_pac` attribute is the
  // one place where the number 8001010009 occurs in the file.
  importuj(dasta("LAB2", "03.01.01", {ip({}, "Dvořák", "<v>" + vr("00001", {}, Odber1, num(1)) + "</v>", "8001010009")}));
  EXPECT_EQ(pocet("select count(*) from LabHlav where pacId = ?", {pac}), 1);
}

TEST_F(DastaImport, UnknownPatientSkippedDiscardedAssignedAborted) {
  // One file serves all the cases. SetUp removes the record of the received file between them,
  // otherwise the file stored by the "assigned" case would make the next one a duplicate.
  const QByteArray jeden = dasta("NEZ1", "03.01.01", {ip("9952011237", "Neznámá", "<v>" + vr("00001", {}, Odber1, num(2)) + "</v>")});
  struct Pripad {
    const char *nazev;
    // False means the settings skip unknown patients without a question. The `odpoved` of such a
    // case is then not used, and the offered record is not checked.
    bool zeptat;
    THX_F_LABI06_VysledekPrirazeniVysetreni odpoved;
    bool zustal;
    int elKomIn;
    int vysledku;
  } const pripady[] = {
      {"skipped by the settings", false, VysledekPrirazeniVysetreni_VynechaniVysetreni, true, 0, 0},
      {"skipped", true, VysledekPrirazeniVysetreni_VynechaniVysetreni, true, 0, 0},
      {"discarded", true, VysledekPrirazeniVysetreni_ZahozeniVysetreni, false, 0, 0},
      {"assigned", true, VysledekPrirazeniVysetreni_PrirazeniPacientovi, false, 1, 1},
      {"aborted", true, VysledekPrirazeniVysetreni_PreruseniImportu, true, 0, 0},
  };
  for (const Pripad &c : pripady) {
    SetUp();
    const qint32 vybrany = pacient("7001010008", "Vybraná");
    auto k = kontext();
    k.VynechatNeznamePacienty = !c.zeptat;
    // Keeps a copy of the record as it was offered, because the "assigned" answer overwrites `rec`
    // with the chosen patient before the callback returns.
    TRec_Kartoteka nabidnuty;
    k.neznamyPacient = [&](TRec_Kartoteka &rec) {
      nabidnuty = rec;
      // An assignment takes two things: the answer itself and the chosen patient loaded into
      // `rec`. The results are then expected under `vybrany`, whose birth number differs from the
      // one in the file.
      if (c.odpoved == VysledekPrirazeniVysetreni_PrirazeniPacientovi)
        hx::lab::NactiPacientaDleRodCis(db(), "7001010008", rec);
      return c.odpoved;
    };
    const TVysledekImportu v = importuj(jeden, k);
    EXPECT_EQ(zustal(), c.zustal) << c.nazev;
    EXPECT_EQ(v.preruseniImportu, c.odpoved == VysledekPrirazeniVysetreni_PreruseniImportu && c.zeptat) << c.nazev;
    // A file whose one patient was discarded leaves no record of its receipt, yet the source is
    // deleted. The row in ElKomIn is expected just for the assigned patient.
    EXPECT_EQ(pocet("select count(*) from ElKomIn"), c.elKomIn) << c.nazev;
    EXPECT_EQ(pocet("select count(*) from LabVysl v join LabHlav h on h.id = v.idHlav where h.pacId = ?", {vybrany}),
              c.vysledku)
        << c.nazev;
    if (c.zeptat) {
      EXPECT_EQ(nabidnuty.rodCis, "9952011237") << c.nazev;
      EXPECT_EQ(nabidnuty.prijmeni, QString::fromUtf8("Neznámá")) << c.nazev;
    }
    // The patient is logged as unknown when skipped or discarded, and as "OK" when assigned. For
    // "discarded" the source goes, so the log has one line; for "skipped" the source stays and a
    // second line gives the reason.
    const bool neznamy = c.odpoved != VysledekPrirazeniVysetreni_PrirazeniPacientovi || !c.zeptat;
    // The log of the aborted case is left to AKeptSourceSaysWhyItWasKept, which checks its
    // wording.
    if (c.odpoved != VysledekPrirazeniVysetreni_PreruseniImportu || !c.zeptat) {
      QStringList ocekavane{neznamy ? QString::fromUtf8("Neznámý pacient") : QStringLiteral("OK")};
      // A skipped patient keeps the file the settings would delete, which says why.
      if (c.zustal)
        ocekavane << QString::fromUtf8("Zdrojový soubor ponechán: nenaimportovaní pacienti (1) zůstávají k pozdějšímu importu.");
      EXPECT_EQ(poznamky(), ocekavane) << c.nazev;
    }
  }
}

TEST_F(DastaImport, AFileWithPatientsLeftStaysAndALaterImportTakesOnlyThose) {
  const qint32 znamy = pacient("7501011234", "Nováková");
  // Three patients meet three outcomes: the first is registered and imported, the second is
  // skipped and stays for later, the third is discarded for good. Their order in the file matters,
  // because `poradi` below is the position counted from 1.
  const QByteArray obsah =
      dasta("CAST1", "03.01.01",
            {ip("7501011234", "Nováková", "<v>" + vr("00001", {}, Odber1, num(5)) + "</v>"),
             ip("9952011237", "Pozdější", "<v>" + vr("00002", {}, Odber1, num(6)) + "</v>"),
             ip("9952011248", "Zahozená", "<v>" + vr("00003", {}, Odber1, num(7)) + "</v>")});
  auto k = kontext();
  k.VynechatNeznamePacienty = false;
  k.neznamyPacient = [](TRec_Kartoteka &rec) {
    return rec.rodCis == "9952011248" ? VysledekPrirazeniVysetreni_ZahozeniVysetreni
                                      : VysledekPrirazeniVysetreni_VynechaniVysetreni;
  };
  TVysledekImportu v = importuj(obsah, k);
  EXPECT_FALSE(v.krokSouboru);
  EXPECT_TRUE(zustal());
  // The file is recorded as incomplete while a patient is left in it. That mark is what lets the
  // same bytes be imported again without being refused as a duplicate.
  EXPECT_EQ(pocet("select neuplny from ElKomIn where idSoubor = 'CAST1'"), 1);
  EXPECT_EQ(pocet("select count(*) from ElKomInPacienti"), 2); // the imported one and the thrown-away one
  // The finished patients are remembered by position: 1 with its patient, 3 with a null patient
  // since it was thrown away. Position 2 has no row, and so it is the one still to be done.
  EXPECT_EQ(pocet("select count(*) from ElKomInPacienti where poradi = 1 and pacId = ?", {znamy}), 1);
  EXPECT_EQ(pocet("select count(*) from ElKomInPacienti where poradi = 3 and pacId is null"), 1);

  // The patient is registered meanwhile; the second import takes only that patient, nothing is asked again.
  const qint32 pozdejsi = pacient("9952011237", "Pozdější");
  protokol.clear();
  // Counts the questions of the second import. Position 1 is done, position 3 was decided the
  // first time and position 2 is now registered, so the callback has no reason to run and the
  // count must stay 0.
  int dotazu = 0;
  k.neznamyPacient = [&](TRec_Kartoteka &) {
    ++dotazu;
    return VysledekPrirazeniVysetreni_VynechaniVysetreni;
  };
  v = importuj(obsah, k);
  EXPECT_EQ(dotazu, 0);
  EXPECT_TRUE(v.krokSouboru);
  EXPECT_FALSE(zustal());
  // One "OK" for the patient taken now. The two settled positions are passed over without a line
  // of their own.
  EXPECT_EQ(poznamky(), QStringList({"OK"}));
  // Still one header for the first patient, so the second import did not store those results
  // again.
  EXPECT_EQ(pocet("select count(*) from LabHlav where pacId = ?", {znamy}), 1);
  EXPECT_EQ(pocet("select count(*) from LabHlav where pacId = ?", {pozdejsi}), 1);
  EXPECT_EQ(pocet("select count(*) from ElKomIn"), 1);
  // With the last patient stored the incomplete mark is cleared on the same row, and from then on
  // the file counts as a duplicate.
  EXPECT_EQ(pocet("select neuplny from ElKomIn"), 0);
  // Then it is a duplicate.
  protokol.clear();
  importuj(obsah, k);
  EXPECT_EQ(poznamky(), QStringList({QString::fromUtf8("Duplicitně importovaný soubor")}));
}

TEST_F(DastaImport, AbortKeepsWhatWasImportedAndTheFile) {
  pacient("7501011234", "Nováková");
  // The third block belongs to the registered patient and would be stored if it were reached. Its
  // absence is what shows that the abort stops the loop at the second block.
  const QByteArray obsah = dasta("ABORT", "03.01.01",
                                 {ip("7501011234", "Nováková", "<v>" + vr("00001", {}, Odber1, num(5)) + "</v>"),
                                  ip("9952011237", "Neznámá", "<v>" + vr("00002", {}, Odber1, num(6)) + "</v>"),
                                  ip("7501011234", "Nováková", "<v>" + vr("00003", {}, Odber2, num(7)) + "</v>")});
  auto k = kontext();
  k.VynechatNeznamePacienty = false;
  k.neznamyPacient = [](TRec_Kartoteka &) { return VysledekPrirazeniVysetreni_PreruseniImportu; };
  const TVysledekImportu v = importuj(obsah, k);
  EXPECT_TRUE(v.preruseniImportu);
  EXPECT_TRUE(zustal());
  EXPECT_EQ(pocet("select count(*) from LabVysl"), 1); // the patient after the abort was not reached
  // What was stored before the abort is kept together with the incomplete mark, so a later import
  // can go on with the rest.
  EXPECT_EQ(pocet("select neuplny from ElKomIn"), 1);
}

// Each case imports a result with the value 4 and then a second file with the value 9 for the same
// method and sampling time. The indicator of the second item decides what becomes of the first.
TEST_F(DastaImport, CorrectionIndicators) {
  struct Pripad {
    const char *ind;
    // The counts of results, headers and values after the second file. "S" cancels the result and
    // its then empty header, giving 0, 0, 0. The missing value, "N" and "E" end with 9 in place of
    // 4. "M" keeps one result with two value rows, and "Q" leaves the 4 untouched.
    int vysledku, hlavicek, hodnot;
    double hodnota; // of the remaining num rows, the newest
  } const pripady[] = {
      {"S", 0, 0, 0, 0}, {"", 1, 1, 1, 9}, {"N", 1, 1, 1, 9}, {"E", 1, 1, 1, 9}, {"M", 1, 1, 2, 9}, {"Q", 1, 1, 1, 4},
  };
  for (const Pripad &c : pripady) {
    SetUp();
    pacient("7501011234", "Nováková");
    importuj(dasta("PUV", "03.01.01", {ip("7501011234", "Nováková", "<v>" + vr("00001", {}, Odber1, num(4)) + "</v>")}));
    // The second file has another identifier and other content, so it is not taken for a duplicate
    // and its correction is carried out.
    importuj(dasta("OPR", "03.01.01",
                   {ip("7501011234", "Nováková", "<v>" + vr("00001", QString::fromLatin1(c.ind), Odber1, num(9)) + "</v>")}));
    EXPECT_EQ(pocet("select count(*) from LabVysl"), c.vysledku) << c.ind;
    EXPECT_EQ(pocet("select count(*) from LabHlav"), c.hlavicek) << c.ind;
    EXPECT_EQ(pocet("select count(*) from LabVyslNum"), c.hodnot) << c.ind;
    // After a cancellation there is no value to look for, so the check is left out when no row is
    // expected.
    if (c.hodnot) {
      EXPECT_EQ(pocet("select count(*) from LabVyslNum where hodnota = ?", {c.hodnota}), 1) << c.ind;
    }
  }
  // A cancellation under a header that keeps other results leaves the header.
  SetUp();
  pacient("7501011234", "Nováková");
  importuj(dasta("PUV", "03.01.01", {ip("7501011234", "Nováková",
                                        "<v>" + vr("00001", {}, Odber1, num(4)) + vr("00002", {}, Odber1, num(5)) + "</v>")}));
  importuj(dasta("OPR", "03.01.01", {ip("7501011234", "Nováková", "<v>" + vr("00001", "S", Odber1, num(0)) + "</v>")}));
  EXPECT_EQ(pocet("select count(*) from LabHlav"), 1);
  // The cancellation must hit the code it names: 00001 goes and 00002 stays, which also keeps
  // their shared header alive.
  EXPECT_EQ(pocet("select count(*) from LabVysl where klicNCLP = '00002'"), 1);
  EXPECT_EQ(pocet("select count(*) from LabVysl"), 1);
  // Two items of one method in one file both stay.
  SetUp();
  pacient("7501011234", "Nováková");
  // The indicator "E" replaces a result stored earlier, but not one from the same file. The second
  // item here therefore stands beside the first, and both are counted.
  importuj(dasta("DVA", "03.01.01", {ip("7501011234", "Nováková",
                                        "<v>" + vr("00001", {}, Odber1, num(4)) + vr("00001", "E", Odber1, num(5)) + "</v>")}));
  EXPECT_EQ(pocet("select count(*) from LabVysl"), 2);
}

TEST_F(DastaImport, AFailingFileStoresNothingAndStays) {
  pacient("7501011234", "Nováková");
  // The three files fail at different points: one lacks a required block, one carries a code of 12
  // characters for a column that takes 5, and one has a version that cannot be read as numbers.
  // The last differs from an unsupported version, which is refused without an error.
  struct Pripad {
    const char *nazev;
    QByteArray obsah;
  } const pripady[] = {
      {"no is block", hx::text::zakoduj(QStringLiteral("<?xml version=\"1.0\"?><dasta id_soubor=\"CH2\" verze_ds=\"03.01.01\"/>"),
                                        hx::text::KodovaStranka::Win1250)},
      {"a value too long for its column",
       dasta("CH3", "03.01.01", {ip("7501011234", "Nováková", "<v>" + vr("000011111111", {}, Odber1, num(1)) + "</v>")})},
      {"a version part that is no number", dasta("CH4", "03.x.01", {})},
  };
  for (const Pripad &c : pripady) {
    // The log is cleared by hand because SetUp is not called here. The database needs no clearing:
    // a failing file leaves nothing behind, so a leftover of one case would also spoil the counts
    // of the next.
    protokol.clear();
    const TVysledekImportu v = importuj(c.obsah);
    EXPECT_TRUE(v.chyba) << c.nazev;
    // An error concerns this file alone. The flag that would end the whole import stays false.
    EXPECT_FALSE(v.preruseniImportu) << c.nazev;
    EXPECT_TRUE(zustal()) << c.nazev;
    EXPECT_EQ(pocet("select count(*) from ElKomIn"), 0) << c.nazev;
    EXPECT_EQ(pocet("select count(*) from LabVysl"), 0) << c.nazev;
    EXPECT_EQ(pocet("select count(*) from LabHlav"), 0) << c.nazev;
    ASSERT_EQ(protokol.size(), 1) << c.nazev;
    EXPECT_EQ(protokol[0].soubor, "vysledky.xml");
    EXPECT_TRUE(protokol[0].pozn.contains(QString::fromUtf8("nic neuloženo"))) << protokol[0].pozn.toStdString();
    // The counters run on across the three cases, so 0 shows that none of the failed files was
    // counted.
    EXPECT_EQ(pocty.Souboru, 0) << c.nazev;
  }
}

TEST_F(DastaImport, ArchiveStep) {
  pacient("7501011234", "Nováková");
  struct Pripad {
    const char *nazev;
    // The first two are settings of the import, the third says whether the archive folder exists
    // when it runs. `zdroj` and `kopie` are what should be found on disk afterwards.
    bool archivovat, mazat, slozkaArchivu;
    bool zdroj, kopie;
    // A null text means that nothing was held back, and the last line of the log is then the
    // patient's "OK". In the others %1 stands for the path of the archive folder. Deleting is held
    // back too when the archive copy cannot be made, so the source is not lost.
    const char *poznamka; // the file's own line, what of the settings did not happen and why
  } const pripady[] = {
      {"archive and delete", true, true, true, false, true, nullptr},
      {"archive only", true, false, true, true, true, nullptr},
      {"archive folder gone", true, true, false, true, false,
       "Zdrojový soubor ponechán, nebyl archivován: archivní složka „%1“ neexistuje."},
      {"archive folder gone, no deleting", true, false, false, true, false,
       "Zdrojový soubor nearchivován: archivní složka „%1“ neexistuje."},
      {"delete only", false, true, true, false, false, nullptr},
  };
  int n = 0;
  for (const Pripad &c : pripady) {
    auto k = kontext();
    k.ArchivovatZdrojoveSoubory = c.archivovat;
    k.MazatZdrojoveSoubory = c.mazat;
    // rmdir() removes an empty folder and nothing else, so the copy from the previous case has to
    // be gone by now. The removal at the end of the loop takes care of that.
    QDir(slozka.path()).rmdir("archiv");
    if (c.slozkaArchivu)
      QDir(slozka.path()).mkdir("archiv");
    // A new name for each case, used also as the identifier in the file. The database is not
    // cleared between the cases, and a repeated file would be skipped as a duplicate before its
    // archiving.
    const QString nazev = QStringLiteral("a%1.xml").arg(++n);
    protokol.clear();
    importuj(dasta(nazev, "03.01.01", {ip("7501011234", "Nováková", "<v>" + vr("00001", {}, Odber1, num(1)) + "</v>")}), k,
             nazev);
    EXPECT_EQ(zustal(), c.zdroj) << c.nazev;
    EXPECT_EQ(QFileInfo::exists(last.bakSoubor), c.kopie) << c.nazev;
    ASSERT_FALSE(protokol.isEmpty());
    // The line about the source comes after those of the patients, so the last one is compared.
    // The path is put into native form, as the message shows it.
    EXPECT_EQ(protokol.last().pozn, c.poznamka ? QString::fromUtf8(c.poznamka).arg(QDir::toNativeSeparators(slozka.filePath("archiv")))
                                               : QStringLiteral("OK"))
        << c.nazev;
    QFile::remove(last.bakSoubor);
  }
}

// A result that reads but is not stored, for a correction code the import does not know or for a kind of value the
// tables do not hold, is named with its reason and counted, never hidden under an "OK"; so is a cancellation that
// finds nothing to cancel.
TEST_F(DastaImport, AResultTheImportDoesNotStoreIsNamedAndCounted) {
  pacient("7501011234", "Nováková");
  // The item is written out here because vr() has no place for the name of the method, which the
  // messages quote after the code.
  const auto glukoza = [](const char *ind) {
    return QStringLiteral("<vr klic_nclp=\"03053\" ind_oprav_sd=\"%1\"><dat_du format=\"DTS\">%2</dat_du>"
                          "<nazev_lclp>Glukóza</nazev_lclp>%3</vr>")
        .arg(QLatin1String(ind), Odber1, num(5.4));
  };
  // A `vrd` value is read without an error but has no table to go to. The item has no name, so its
  // message carries the code alone.
  const QString kresba = QStringLiteral("<vr klic_nclp=\"00009\"><dat_du format=\"DTS\">%1</dat_du><vrd/></vr>").arg(Odber1);
  importuj(dasta("NEZ", "03.01.01",
                 {ip("7501011234", "Nováková",
                     "<v>" + glukoza(" A ") + vr("00001", {}, Odber1, num(1)) + kresba + vr("00007", "S", Odber1, num(0)) +
                         "</v><v>" + glukoza("A") + "</v>")}));
  // The messages come in the order of the items, and the summary of a block follows them. The
  // first summary says 2, since the cancellation that found nothing is named but not counted. The
  // second block stored nothing, so its summary has no "OK".
  EXPECT_EQ(poznamky(),
            QStringList({QString::fromUtf8("Výsledek neuložen: Pacient Jana Nováková (7501011234), výsledek 03053 „Glukóza“: "
                                           "neznámý indikátor opravy (ind_oprav_sd) „A“."),
                         QString::fromUtf8("Výsledek neuložen: Pacient Jana Nováková (7501011234), výsledek 00009: hodnota "
                                           "druhu „vrd“ se neukládá."),
                         QString::fromUtf8("Zrušení výsledku neprovedeno: Pacient Jana Nováková (7501011234), výsledek "
                                           "00007: rušený výsledek není uložen."),
                         QString::fromUtf8("OK, ostatní výsledky uloženy (neuložené: 2)"),
                         QString::fromUtf8("Výsledek neuložen: Pacient Jana Nováková (7501011234), výsledek 03053 „Glukóza“: "
                                           "neznámý indikátor opravy (ind_oprav_sd) „A“."),
                         QString::fromUtf8("Výsledky neuloženy (neuložené: 1)")}));
  EXPECT_EQ(pocet("select count(*) from LabVysl"), 1);
  EXPECT_EQ(pocet("select count(*) from LabVysl where klicNCLP = '03053'"), 0) << "Glukóza 5,4 of the unknown code";
  // Two from the first block and one from the second.
  EXPECT_EQ(pocty.NeulozenychVysledku, 3);
  // Both blocks count as examinations, including the one from which no result was stored.
  EXPECT_EQ(pocty.Vysetreni, 2);
  EXPECT_EQ(hx::lab::TextDokonceniImportu(pocty),
            QString::fromUtf8("Import laboratorních výsledků byl dokončen.\n\nPočet naimportovaných souborů: 1\nPočet "
                              "zpracovaných pacientů: 1\nPočet zpracovaných vyšetření: 2\n\nPočet neuložených výsledků: "
                              "3\n\nPodrobnosti uvádí protokol importu."));
}

// A month alone in a date of the form DT or DTS leaves out that result or report alone, named; the patient's other
// results and the file's other patients are stored, and the file goes as an imported one.
TEST_F(DastaImport, AMonthInATimedDateLeavesOutOnlyItsResult) {
  pacient("7501011234", "Nováková");
  pacient("8001011236", "Dvořáková");
  // The form DT asks for a time, so "2024-03" cannot be read as one. The report below has the same
  // date under DTS, which tests the rule for reports as well as results.
  const QString mesic = QStringLiteral("<vr klic_nclp=\"00002\"><dat_du format=\"DT\">2024-03</dat_du>%1</vr>").arg(num(2));
  const QString zprava = QStringLiteral("<z><dat_du format=\"DTS\">2024-03</dat_du><nazev>Kontrola</nazev>"
                                        "<text><ptext>Bez nálezu.</ptext></text></z>");
  const TVysledekImportu v = importuj(
      dasta("MES", "03.01.01",
            {ip("7501011234", "Nováková", "<v>" + vr("00001", {}, Odber1, num(1)) + mesic + "</v>" + zprava),
             ip("8001011236", QString::fromUtf8("Dvořáková"), "<v>" + vr("00003", {}, Odber1, num(3)) + "</v>")}));
  EXPECT_FALSE(v.chyba);
  // Unlike a skipped patient, an unreadable result does not hold the file back. The file counts as
  // finished and its source is deleted, so the log is the place where the loss can be seen.
  EXPECT_TRUE(v.krokSouboru);
  EXPECT_FALSE(zustal());
  EXPECT_EQ(pocet("select count(*) from LabVysl where klicNCLP in ('00001', '00003')"), 2);
  EXPECT_EQ(pocet("select count(*) from LabVysl where klicNCLP = '00002'"), 0);
  EXPECT_EQ(pocet("select count(*) from KonzZpravy"), 0);
  const QStringList p = poznamky();
  // Four lines in the order of the file: the unreadable result, the summary of its block, the
  // unreadable report, and the "OK" of the second patient. The size is asserted first because the
  // lines are then read by index.
  ASSERT_EQ(p.size(), 4) << p.join(" | ").toStdString();
  EXPECT_TRUE(p[0].startsWith(QString::fromUtf8("Výsledek neuložen: Pacient Jana Nováková (7501011234), výsledek 00002: "
                                                "nelze přečíst dat_du „2024-03“")))
      << p[0].toStdString();
  EXPECT_EQ(p[1], QString::fromUtf8("OK, ostatní výsledky uloženy (neuložené: 1)"));
  EXPECT_EQ(p[2], QString::fromUtf8("Zpráva neuložena: Pacient Jana Nováková (7501011234), zpráva „Kontrola“: nelze "
                                    "přečíst dat_du „2024-03“."));
  EXPECT_EQ(p[3], "OK") << "the other patient";
  // The report that was left out is counted here together with the result.
  EXPECT_EQ(pocty.NeulozenychVysledku, 2);
  EXPECT_EQ(pocty.Pacientu, 2);
}

// A source the settings would delete or archive and that stays says why, in a line of its own.
TEST_F(DastaImport, AKeptSourceSaysWhyItWasKept) {
  pacient("7501011234", "Nováková");
  // The archive folder exists, so a missing folder cannot be the reason why a source is not
  // archived in these cases.
  QDir(slozka.path()).mkdir("archiv");
  const QString vysledky = "<v>" + vr("00001", {}, Odber1, num(1)) + "</v>";
  struct Pripad {
    const char *nazev;
    bool archivovat, mazat;
    THX_F_LABI06_VysledekPrirazeniVysetreni odpoved;
    QStringList ocekavane; // the file's lines
    // The number of patients reported as not imported. It is 1 for a skip but 0 for an abort,
    // where the unknown patient was not decided and the message speaks of the remaining patients
    // without a number.
    int neimportovanych;
  } const pripady[] = {
      {"an unknown patient skipped", false, true, VysledekPrirazeniVysetreni_VynechaniVysetreni,
       {"Neznámý pacient", "Zdrojový soubor ponechán: nenaimportovaní pacienti (1) zůstávají k pozdějšímu importu."}, 1},
      {"archiving only", true, false, VysledekPrirazeniVysetreni_VynechaniVysetreni,
       {"Neznámý pacient", "Zdrojový soubor nearchivován: nenaimportovaní pacienti (1) zůstávají k pozdějšímu importu."}, 1},
      {"the import aborted", false, true, VysledekPrirazeniVysetreni_PreruseniImportu,
       {"Zdrojový soubor ponechán: import byl přerušen, zbylí pacienti zůstávají k pozdějšímu importu."}, 0},
      {"neither", false, false, VysledekPrirazeniVysetreni_VynechaniVysetreni, {"Neznámý pacient"}, 1},
  };
  int n = 0;
  for (const Pripad &c : pripady) {
    // The cases share one database, so the log and the counters are reset by hand. The changing
    // identifier keeps each file from being a duplicate of the one before.
    protokol.clear();
    pocty = {};
    auto k = kontext();
    k.ArchivovatZdrojoveSoubory = c.archivovat;
    k.MazatZdrojoveSoubory = c.mazat;
    k.VynechatNeznamePacienty = false;
    const auto odpoved = c.odpoved;
    k.neznamyPacient = [odpoved](TRec_Kartoteka &) { return odpoved; };
    const QString id = QStringLiteral("PON%1").arg(++n);
    // The unknown patient comes first. After a skip the registered one is still imported, while
    // after an abort neither is.
    importuj(dasta(id, "03.01.01", {ip("9952011237", "Neznámá", vysledky), ip("7501011234", "Nováková", vysledky)}), k,
             id + ".xml");
    QStringList souboru;
    // Lines of a registered patient carry that patient's number. Those with 0 belong to the file
    // or to an unknown patient, and just these are compared.
    for (const auto &r : protokol)
      if (r.pacId == 0)
        souboru << r.pozn;
    EXPECT_EQ(souboru, c.ocekavane) << c.nazev;
    // The source stays in the last case too, but neither setting asked for anything to be done
    // with it, so no line explains it.
    EXPECT_TRUE(zustal()) << c.nazev;
    EXPECT_EQ(pocty.NeimportovanychPacientu, c.neimportovanych) << c.nazev;
  }
  // A file without a patient says so, whatever the settings.
  protokol.clear();
  importuj(dasta("PRAZDNY", "03.01.01", {}), kontext(), "prazdny.xml");
  EXPECT_EQ(poznamky(), QStringList{QString::fromUtf8("Zdrojový soubor ponechán: soubor neobsahuje žádného pacienta.")});
  EXPECT_TRUE(zustal());
}

} // namespace

namespace {

// A file of many results is written in batches of rows; every row arrives whole, and a failing row takes the
// whole file back with it.
TEST_F(DastaImport, ManyResultsArriveWholeAndAFailingOneTakesTheFileBack) {
  pacient("7501011234", "Nováková");
  // 1203 numeric results get the codes 00000 to 01202 and the values 0.5 to 1202.5. The first 600
  // fall under the first sampling time and the others under the second, so the rows of one file
  // are spread over two headers.
  QString polozky;
  for (int i = 0; i < 1203; ++i)
    polozky += vr(QStringLiteral("%1").arg(i % 90000, 5, 10, QLatin1Char('0')), {}, i < 600 ? Odber1 : Odber2,
                  num(i + 0.5));
  // A note at the end of the file, a result without a numeric row. It makes the count of results
  // 1204 against 1203 values, so the two kinds of rows do not run in step.
  polozky += vr("99999", {}, Odber2, "<vrx><hodnota_nt>Hemolýza</hodnota_nt></vrx>");
  const TVysledekImportu v = importuj(dasta("MNOHO", "03.01.01", {ip("7501011234", "Nováková", "<v>" + polozky + "</v>")}));
  EXPECT_TRUE(v.vysledekImportu);
  EXPECT_EQ(pocet("select count(*) from LabVysl"), 1204);
  EXPECT_EQ(pocet("select count(*) from LabVyslNum"), 1203);
  EXPECT_EQ(pocet("select count(*) from LabHlav"), 2);
  // Follows one late item through all three tables. The code 01202 has to meet its own value
  // 1202.5 and the header of the second time; rows paired wrongly between batches would pass the
  // plain counts above but not this.
  EXPECT_EQ(pocet("select count(*) from LabVysl v join LabVyslNum n on n.idz = v.idz join LabHlav h on h.id = v.idHlav "
                  "where v.klicNCLP = '01202' and n.hodnota = 1202.5 and n.jednotka = 'mmol/l' and h.datOdberu = ?",
                  {QDateTime(QDate(2024, 3, 6), QTime(9, 0))}),
            1);
  EXPECT_EQ(pocet("select count(*) from LabVysl where klicNCLP = '99999' and pozn = 'Hemolýza'"), 1);

  // A unit longer than its column is refused before the batches go: nothing of the file stays.
  SetUp();
  pacient("7501011234", "Nováková");
  polozky.clear();
  // Item 650 of 700 has a unit of 30 characters, while the column takes 20. The 650 good items
  // before it show that a late error leaves none of them stored.
  for (int i = 0; i < 700; ++i)
    polozky += vr(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), {}, Odber1,
                  num(i, i == 650 ? QString(30, QLatin1Char('x')) : QStringLiteral("g/l")));
  const TVysledekImportu chybny =
      importuj(dasta("CHYBA", "03.01.01", {ip("7501011234", "Nováková", "<v>" + polozky + "</v>")}));
  EXPECT_TRUE(chybny.chyba);
  EXPECT_TRUE(zustal());
  for (const char *t : {"LabVysl", "LabVyslNum", "LabHlav", "ElKomIn"})
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), 0) << t;
  // One line for the whole file, with no "OK" for the patient, since nothing of that patient was
  // kept. It names the item by its code, 00650, and gives both lengths.
  ASSERT_EQ(protokol.size(), 1);
  EXPECT_TRUE(protokol[0].pozn.startsWith("Chyba souboru, nic neuloženo")) << protokol[0].pozn.toStdString();
  EXPECT_TRUE(protokol[0].pozn.contains(QString::fromUtf8("výsledek 00650: hodnota „xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx“ v poli "
                                                          "vrn/jednotka má 30 znaků, sloupec LabVyslNum.jednotka jich "
                                                          "pojme nejvýše 20.")))
      << protokol[0].pozn.toStdString();
}

} // namespace

namespace {

// Reads a prepared file from the folder given at build time by HX_LAB_FIXTURES. A file that cannot
// be opened gives an empty array, so the callers assert that the content is not empty before they
// import it.
QByteArray pripravek(const char *nazev) {
  QFile f(QStringLiteral(HX_LAB_FIXTURES "/") + QLatin1String(nazev));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Imports with the default context and the fixed name vysledky.xml. The tests look at how the
// elements of a file end up in the columns, and at what the log says when one of them cannot be
// read or stored.
class DastaProstySoubor : public LabSuite {
protected:
  TVysledekImportu importuj(const QByteArray &obsah) {
    last = zapis(obsah);
    TDastaXml xml;
    QString chyba;
    EXPECT_TRUE(xml.Nacti(obsah, chyba)) << chyba.toStdString();
    return hx::lab::ImportDastaSouboru(kontext(), last, xml);
  }
  hx::lab::TSouborImportu last;
};

// A file written by hand from the layouts alone: four results of four kinds under one sampling time.
TEST_F(DastaProstySoubor, APlainFileFromTheLayoutsIsStoredAsItsElementsSay) {
  const qint32 pac = pacient("7501011234", "Nováková");
  const QByteArray obsah = pripravek("prosty.xml");
  ASSERT_FALSE(obsah.isEmpty());
  const TVysledekImportu v = importuj(obsah);
  EXPECT_FALSE(v.chyba) << (protokol.isEmpty() ? std::string() : protokol.last().pozn.toStdString());
  EXPECT_EQ(poznamky(), QStringList({"OK"}));
  EXPECT_EQ(pocet("select count(*) from LabHlav where pacId = ? and datOdberu = '2024-03-05 08:15:00' and typOdberu = 'A' "
                  "and icpZad = '11111111' and icpZprac = '22222222'",
                  {pac}),
            1);
  EXPECT_EQ(pocet("select count(*) from LabHlav"), 1);
  // The sampling time is kept with the result as well as in the header, so both tables are checked
  // for the same moment.
  EXPECT_EQ(pocet("select count(*) from LabVysl where datOdberu = '2024-03-05 08:15:00'"), 4) << "every item, its time";
  EXPECT_EQ(pocet("select count(*) from LabVysl where typVety = 'num' and klicNCLP = '03053' and nazLCLP = 'Glukóza' and "
                  "typCispol = 'N' and typpolFh = '1' and datVv = '2024-03-05 11:40' and autorJmeno = 'MUDr. Černý' and "
                  "autorOdbornost = '801'"),
            1);
  // The reading `5.4` is checked in one row with its unit, the scale limits 3.9 and 5.6 and the
  // sign, so values swapped between columns would not be found.
  EXPECT_EQ(pocet("select count(*) from LabVyslNum where hodnota = 5.4 and jednotka = 'mmol/l' and skalaS4 = 3.9 and "
                  "skalaS5 = 5.6 and priznakKvant = '='"),
            1);
  EXPECT_EQ(pocet("select count(*) from LabVyslForm where hodnotaKod = 'NEG' and hodnotaText = 'negativní'"), 1);
  EXPECT_EQ(pocet("select count(*) from LabVyslText where textPtext = 'Bez patologického nálezu.' and autorizace = 1 and "
                  "textAutor = 'MUDr. Černý'"),
            1);
  EXPECT_EQ(pocet("select count(*) from LabVyslMbio where specText = 'Moč' and vrMmn = 'Leukocyty +'"), 1);
  EXPECT_EQ(pocet("select count(*) from LabVyslMbioV where latkaText = 'Ampicilin' and hodCitlivosti = 'R'"), 1);
  // Four results under one time still make one examination, because they stand in one block.
  EXPECT_EQ(pocty.Vysetreni, 1) << "one group of results is one examination";
}

// A date or a number of a result that does not read leaves out that result alone: it is named whole with its
// patient and method, the patient's other results are stored. So does a date of the form DT or DTS that is a
// month or a day alone.
TEST_F(DastaProstySoubor, AnUnreadableDateOrNumberLeavesOutItsResultAlone) {
  // A good result that comes before the broken one in each case. It must be stored although its
  // neighbour is left out.
  const QString dobry = vr("00001", {}, "2024-03-05T08:15:00", num(1));
  // Builds the item to be broken. The date comes in as a whole element, so a case can give another
  // format, add a second date or leave the date out.
  auto polozka = [](const QString &datum, const QString &blok) {
    return QStringLiteral("<vr klic_nclp=\"00002\"><nazev_lclp>Urea</nazev_lclp>%1%2</vr>").arg(datum, blok);
  };
  // A valid sampling time for the cases where something else is wrong, so that the message is
  // about that part and not about the date.
  const QString du = QStringLiteral("<dat_du format=\"DTS\">2024-03-05T08:15:00</dat_du>");
  struct Pripad {
    // The expected text is a part of the message, and some stop before its end. The cases show the
    // rules: DT needs the letter T before the time, so "2024-03-05 08:15" is refused; a date
    // without a format is treated as DTS; D needs a whole day; and MR takes a month, but not the
    // month 13.
    QString polozka, ocekavano;
  } const pripady[] = {
      {polozka("<dat_du format=\"DTS\">2024-13-05T08:15:00</dat_du>", num(2)), "nelze přečíst dat_du „2024-13-05T08:15:00“"},
      {polozka("<dat_du format=\"DT\">2024-03-05 08:15</dat_du>", num(2)),
       "nelze přečíst dat_du „2024-03-05 08:15“ (formát DT bez času za písmenem T)"},
      {polozka("<dat_du format=\"DT\">2024-03</dat_du>", num(2)), "nelze přečíst dat_du „2024-03“ (formát DT bez času"},
      {polozka("<dat_du>2024-03</dat_du>", num(2)), "nelze přečíst dat_du „2024-03“ (formát DTS bez času"},
      {polozka(du + "<dat_vv format=\"DTS\">2024-03</dat_vv>", num(2)), "nelze přečíst dat_vv „2024-03“ (formát DTS"},
      {polozka("<dat_du format=\"D\">2024-03</dat_du>", num(2)), "nelze přečíst dat_du „2024-03“."},
      {polozka(du + "<dat_vv format=\"D\">5.3.2024</dat_vv>", num(2)), "nelze přečíst dat_vv „5.3.2024“"},
      {polozka({}, num(2)), "chybí datum a čas odběru (dat_du)"},
      {polozka("<dat_du format=\"MR\">2024-13</dat_du>", num(2)), "nelze přečíst dat_du „2024-13“"},
      {polozka(du, "<vrn><hodnota>5,4,1</hodnota></vrn>"), "nelze přečíst vrn/hodnota „5,4,1“"},
      {polozka(du, "<vrn><jednotka>g/l</jednotka></vrn>"), "nelze přečíst vrn/hodnota (chybí)"},
      {polozka(du, "<vrn><hodnota>5</hodnota><skala><s4>nízká</s4></skala></vrn>"), "nelze přečíst vrn/skala/s4 „nízká“"},
      {polozka(du, "<vrs><vrs_h hodnota2_cislo=\"pět\"/></vrs>"), "nelze přečíst vrs/vrs_h/@hodnota2_cislo „pět“"},
  };
  int n = 0;
  for (const Pripad &c : pripady) {
    SetUp();
    pacient("7501011234", "Nováková");
    const TVysledekImportu v = importuj(
        dasta(QStringLiteral("NEC%1").arg(++n), "03.01.01", {ip("7501011234", "Nováková", "<v>" + dobry + c.polozka + "</v>")}));
    const std::string pripad = c.ocekavano.toStdString();
    EXPECT_FALSE(v.chyba) << pripad;
    // Two lines: the first names the result that was left out, the second sums up the patient's
    // block. Both are read by index below, so the size is asserted.
    ASSERT_EQ(protokol.size(), 2) << pripad;
    const QString &pozn = protokol[0].pozn;
    EXPECT_TRUE(pozn.startsWith(QString::fromUtf8("Výsledek neuložen: Pacient "))) << pozn.toStdString();
    EXPECT_TRUE(pozn.contains(QStringLiteral("(7501011234), výsledek 00002 „Urea“: "))) << pozn.toStdString();
    EXPECT_TRUE(pozn.contains(c.ocekavano)) << pozn.toStdString();
    EXPECT_EQ(protokol[0].rodcis, "7501011234");
    EXPECT_EQ(protokol[1].pozn, QString::fromUtf8("OK, ostatní výsledky uloženy (neuložené: 1)"));
    EXPECT_EQ(pocet("select count(*) from LabVysl where klicNCLP = '00001' and datOdberu = '2024-03-05 08:15:00'"), 1)
        << "the patient's good result is stored";
    EXPECT_EQ(pocet("select count(*) from LabVysl where klicNCLP = '00002'"), 0) << pripad;
    // The file is recorded as received in spite of the unreadable item.
    EXPECT_EQ(pocet("select count(*) from ElKomIn"), 1);
    EXPECT_EQ(pocty.NeulozenychVysledku, 1) << pripad;
    EXPECT_FALSE(QFileInfo::exists(last.impSoubor)) << "the file was imported and goes as the settings say";
  }
}

// A laboratory's file written to the published definition: its request number (`id_lo_is`), its conversion
// factor (`prepfak`) and its microbiology names (`vrav`, `vrac`) are stored, and a result of a month alone
// (`dat_du` of format MR) goes in beside the others, under the month's first day.
TEST_F(DastaProstySoubor, AFileOfTheDefinitionIsStoredWithItsRequestNumberFactorAndMonthDate) {
  const qint32 pac = pacient("7501011234", "Nováková");
  const QByteArray obsah = pripravek("definice.xml");
  ASSERT_FALSE(obsah.isEmpty());
  // The prepared file is first checked against the definition. Comparing text instead of a flag
  // makes a failure print what does not agree.
  EXPECT_EQ(ChybyDleDefinice(obsah).toStdString(), "");
  const TVysledekImportu v = importuj(obsah);
  EXPECT_FALSE(v.chyba) << (protokol.isEmpty() ? std::string() : protokol.last().pozn.toStdString());
  EXPECT_EQ(poznamky(), QStringList({"OK"}));
  // The request number is expected on all three results of the file, the month result included.
  EXPECT_EQ(pocet("select count(*) from LabVysl where idLoIs = '20250007'"), 3);
  EXPECT_EQ(pocet("select count(*) from LabVyslNum where prepocetPrepfak = '0.0555' and "
                  "prepocetJednotLclp = 'mg/dl' and hodnota = 5.4"),
            1);
  // The month date does not share a header with the other results, so there are two.
  EXPECT_EQ(pocet("select count(*) from LabHlav where pacId = ?", {pac}), 2);
  // The month is stored as its first day, 2024-02-01, both in the header and in the result itself.
  EXPECT_EQ(pocet("select count(*) from LabHlav h join LabVysl v on v.idHlav = h.id where h.datOdberu = '2024-02-01' "
                  "and v.datOdberu = '2024-02-01' and v.klicNCLP = '01234'"),
            1);
  EXPECT_EQ(pocet("select count(*) from LabVyslMbioA where agensKod = 'ECOL' and kvantita = '100000' and priznak = 'R'"), 1);
  // A mechanism of resistance and a tested substance share the table LabVyslMbioV; the row has
  // `vlKod` filled for the one and `latkaKod` for the other.
  EXPECT_EQ(pocet("select count(*) from LabVyslMbioV where vlKod = 'ESBL' and pritomnost = 'N'"), 1);
  EXPECT_EQ(pocet("select count(*) from LabVyslMbioV where latkaKod = 'AMP' and hodCitlivosti = 'R' and kvantita = '32' "
                  "and priznak = 'V'"),
            1);
}

// A text longer than its column is refused before anything is written, naming the field of the file and the
// column, where the server would say only "value too long for type character varying(8)".
TEST_F(DastaProstySoubor, ATextTooLongForItsColumnNamesTheFieldAndNothingIsHalfWritten) {
  pacient("7501011234", "Nováková");
  const QString dobry = vr("00001", {}, "2024-03-05T08:15:00", num(1));
  // dasta() writes a fixed number of the sender, so the longer one is put in afterwards. The
  // replacement depends on the exact text that dasta() produces, and the new value has 9
  // characters against the 8 of the column.
  QByteArray dlouheIcp = dasta("DL3", "03.01.01", {ip("7501011234", "Nováková", "<v>" + dobry + "</v>")});
  dlouheIcp.replace("<pm icp=\"11111111\"/>", "<pm icp=\"123456789\"/>");
  struct Pripad {
    // One case for each level: a value inside an item, the code of an item, and the header of the
    // file. In the first a good result precedes the bad one and must not be stored either.
    // POZITIVNI1 has 10 characters for a column of 8.
    QByteArray obsah;
    QString ocekavano;
  } const pripady[] = {
      {dasta("DL1", "03.01.01",
             {ip("7501011234", "Nováková",
                 "<v>" + dobry + vr("00003", {}, "2024-03-05T08:15:00", "<vrf><hodnota_kod>POZITIVNI1</hodnota_kod></vrf>") +
                     "</v>")}),
       "výsledek 00003: hodnota „POZITIVNI1“ v poli hodnota_kod má 10 znaků, sloupec LabVyslForm.hodnotaKod jich pojme "
       "nejvýše 8."},
      {dasta("DL2", "03.01.01",
             {ip("7501011234", "Nováková", "<v>" + vr("000011111111", {}, "2024-03-05T08:15:00", num(1)) + "</v>")}),
       "výsledek 000011111111: hodnota „000011111111“ v poli @klic_nclp má 12 znaků, sloupec LabVysl.klicNCLP jich "
       "pojme nejvýše 5."},
      {dlouheIcp, "Hlavička souboru: hodnota „123456789“ v poli pm/@icp má 9 znaků, sloupec LabHlav.icpZad jich pojme "
                  "nejvýše 8."},
  };
  for (const Pripad &c : pripady) {
    protokol.clear();
    const TVysledekImportu v = importuj(c.obsah);
    // The test continues without SetUp between the cases, which works because a refused file
    // leaves no rows. The log alone has to be cleared.
    EXPECT_TRUE(v.chyba);
    ASSERT_EQ(protokol.size(), 1);
    const QString &pozn = protokol[0].pozn;
    EXPECT_TRUE(pozn.startsWith(QString::fromUtf8("Chyba souboru, nic neuloženo: "))) << pozn.toStdString();
    // The start says that nothing was stored and the end names the field and the column. What
    // stands between them, such as the patient, is left open.
    EXPECT_TRUE(pozn.endsWith(c.ocekavano)) << pozn.toStdString();
    // The wording of the server must not reach the log: the length is checked before the row is
    // sent.
    EXPECT_FALSE(pozn.contains(QLatin1String("character varying")));
    EXPECT_EQ(pocet("select count(*) from LabVysl"), 0);
    EXPECT_EQ(pocet("select count(*) from LabVyslNum"), 0);
    EXPECT_EQ(pocet("select count(*) from ElKomIn"), 0);
  }
}

} // namespace
