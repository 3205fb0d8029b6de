// Text reports: the file-name grammar, the first lines, and the import into the consult reports.
#include "comm/lab/import_textu.h"
#include "import_fixture.h"

#include <QtCore/QFileInfo>

using namespace labtest;

// Each row goes through NactiPopisSouboru without text lines, so the values can come from the file
// name alone. The birth number is the run of digits after "RC", cut at ten: "75010112345678" gives
// "7501011234", and a slash ends it early. Month, day, hour and minute may have one digit. An
// impossible date, hour 25, missing minutes or a one-digit year empties the time but leaves the
// birth number. Lower-case marks are not recognised, and "a.txt.b.txt" loses its first ".txt", not
// the last.
TEST(TextReportName, Grammar) {
  struct Pripad {
    const char *jmeno;
    const char *idSoubor, *rodcis;
    // A default TDateTime() in a row means that no report time may come out of the name.
    TDateTime cas;
  } const pripady[] = {
      {"PRIJEM_RC7501011234_RO2024ME03DE05HO08MI15.txt", "PRIJEM_RC7501011234_RO2024ME03DE05HO08MI15", "7501011234",
       TDateTime::fromDateTime(QDate(2024, 3, 5), QTime(8, 15))},
      {"X_RC750101/1234_RO2024ME03DE05HO08MI15.TXT", "X_RC750101/1234_RO2024ME03DE05HO08MI15", "750101",
       TDateTime::fromDateTime(QDate(2024, 3, 5), QTime(8, 15))},
      {"RC75010112345678RO2024ME3DE5HO8MI5.txt", "RC75010112345678RO2024ME3DE5HO8MI5", "7501011234",
       TDateTime::fromDateTime(QDate(2024, 3, 5), QTime(8, 5))},
      {"RC123RO2024ME02DE30HO08MI15.txt", "RC123RO2024ME02DE30HO08MI15", "123", TDateTime()},
      {"RC123RO2024ME02DE03HO25MI15.txt", "RC123RO2024ME02DE03HO25MI15", "123", TDateTime()},
      {"RC123RO2024ME02DE03HO08.txt", "RC123RO2024ME02DE03HO08", "123", TDateTime()},
      {"RC123RO2ME02DE03HO08MI15.txt", "RC123RO2ME02DE03HO08MI15", "123", TDateTime()},
      {"rc123ro2024.txt", "rc123ro2024", "", TDateTime()},
      {"a.txt.b.txt", "a.b.txt", "", TDateTime()},
      {"bez_pripony", "bez_pripony", "", TDateTime()},
  };
  for (const Pripad &c : pripady) {
    const TRec_PopisSouboru p = hx::lab::NactiPopisSouboru(QString::fromUtf8(c.jmeno), {});
    EXPECT_EQ(p.idSoubor, QString::fromUtf8(c.idSoubor)) << c.jmeno;
    EXPECT_EQ(p.rodcis, QString::fromUtf8(c.rodcis)) << c.jmeno;
    EXPECT_EQ(p.datZpravy, c.cas) << c.jmeno;
  }
}

// The name runs from behind "::" to "RC:"; the blank after "::" stays and the one before "RC:"
// goes. Without "::" it starts at the second character, hence "acient NOVÁK", and without "RC:" it
// is empty.
TEST(TextReportName, PatientNameOfTheFirstLine) {
  struct Pripad {
    const char *radek, *pacient;
  } const pripady[] = {
      {"Pacient:: NOVÁKOVÁ Jana RC: 7501011234", " NOVÁKOVÁ Jana"},
      {"Pacient NOVÁK RC: 7501011234", "acient NOVÁK"},
      {"Pacient:: NOVÁK 7501011234", ""},
      {"", ""},
  };
  for (const Pripad &c : pripady)
    EXPECT_EQ(hx::lab::NactiPopisSouboru("x.txt", {QString::fromUtf8(c.radek)}).pacient, QString::fromUtf8(c.pacient))
        << c.radek;
}

namespace {

class TextImport : public LabSuite {
protected:
  // Writes the text as Windows-1250 bytes under the given name and imports that file. The file's
  // record stays in last, so a test can look at its path and raw content afterwards.
  hx::lab::TVysledekImportu importuj(const QString &text, const QString &nazev, const hx::lab::TKontextImportu &k) {
    last = zapis(hx::text::zakoduj(text, hx::text::KodovaStranka::Win1250), nazev);
    return hx::lab::ImportTextovehoSouboru(k, last);
  }
  // Overwritten by each importuj call, so checks on the file have to come before the next import.
  hx::lab::TSouborImportu last;
};

// Its birth number is that of the patient the tests insert, and its time is 5 March 2024 08:15.
const QString Jmeno = QStringLiteral("PRIJEM_RC7501011234_RO2024ME03DE05HO08MI15.txt");

} // namespace

TEST_F(TextImport, StoresTheReportAndTheFile) {
  // The patient has to exist before the import, which finds the patient by birth number.
  const qint32 pac = pacient("7501011234", "Nováková");
  const QString text = QString::fromUtf8("Pacient:: NOVÁKOVÁ Jana RC: 750101/1234\n  RTG hrudníku  \nBez patologie.\n");
  const auto v = importuj(text, Jmeno, kontext());
  EXPECT_TRUE(v.vysledekImportu);
  EXPECT_FALSE(QFileInfo::exists(last.impSoubor));
  // The sub-selects on ElKomIn must give one row at most, or PostgreSQL rejects the query; this
  // holds while a single file has been imported. The report's text is stored as UTF-8 bytes, hence
  // convert_from.
  QSqlQuery q = hx::data::spust(db(), "select pacId, datZpravy, nazevZpravy, convert_from(textZpravy, 'UTF8'), souborId, "
                                      "(select obsah from ElKomIn), (select idSoubor from ElKomIn), (select id from ElKomIn) "
                                      "from KonzZpravy");
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), pac);
  EXPECT_EQ(q.value(1).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(8, 15)));
  // The title is the second line without its outer blanks, while the stored text below keeps them.
  EXPECT_EQ(q.value(2).toString(), QString::fromUtf8("RTG hrudníku"));
  // Line ends are stored as CR LF although the file had bare LF.
  EXPECT_EQ(q.value(3).toString(), QString::fromUtf8("Pacient:: NOVÁKOVÁ Jana RC: 750101/1234\r\n  RTG hrudníku  \r\n"
                                                     "Bez patologie.\r\n"));
  EXPECT_EQ(q.value(4).toString(), q.value(7).toString());
  // The file record keeps the bytes as they were read, in Windows-1250 and with LF, unlike the
  // converted report text.
  EXPECT_EQ(q.value(5).toByteArray(), last.obsah);
  EXPECT_EQ(q.value(6).toString(), "PRIJEM_RC7501011234_RO2024ME03DE05HO08MI15");
  EXPECT_EQ(pocty.Souboru, 1);
  EXPECT_EQ(pocty.Pacientu, 1);
  EXPECT_EQ(pocty.Vysetreni, 0);

  // The same name again is a duplicate even with another content.
  protokol.clear();
  importuj(QStringLiteral("jiný\nobsah\n"), Jmeno, kontext());
  EXPECT_EQ(poznamky(), QStringList({QString::fromUtf8("Duplicitně importovaný soubor")}));
  // A refused duplicate stays on the disk, whereas the first import removed its file.
  EXPECT_TRUE(QFileInfo::exists(last.impSoubor));
}

TEST_F(TextImport, BlankTitleUnknownPatientAndBadFiles) {
  pacient("7501011234", "Nováková");
  // The second line holds blanks alone, so the title is stored as null and not as an empty string.
  // The "RC: 1" of the first line does not stop the import, as the file name carries the known
  // birth number.
  importuj(QStringLiteral("A:: B RC: 1\n   \ntext\n"), Jmeno, kontext());
  EXPECT_EQ(pocet("select count(*) from KonzZpravy where nazevZpravy is null"), 1);

  protokol.clear();
  // A copy of the context that asks the callback about an unknown patient instead of skipping the
  // report. The callback gets a record already filled with the birth number and the name, leading
  // blank included.
  auto k = kontext();
  k.VynechatNeznamePacienty = false;
  k.neznamyPacient = [](TRec_Kartoteka &rec) {
    EXPECT_EQ(rec.rodCis, "9952011237");
    EXPECT_EQ(rec.prijmeni, QString::fromUtf8(" NEZNÁMÁ"));
    return VysledekPrirazeniVysetreni_ZahozeniVysetreni;
  };
  const auto v = importuj(QString::fromUtf8("X:: NEZNÁMÁ RC: 9952011237\nRTG\n"),
                          QStringLiteral("RC9952011237RO2024ME03DE05HO08MI15.txt"), k);
  EXPECT_TRUE(v.krokSouboru); // thrown away: the file goes as an imported one would
  EXPECT_FALSE(QFileInfo::exists(last.impSoubor));
  EXPECT_EQ(poznamky(), QStringList({QString::fromUtf8("Neznámý pacient")}));
  EXPECT_EQ(pocet("select count(*) from ElKomIn where idSoubor like 'RC995%'"), 0);

  // Two files that must be refused for different reasons: month 13 in the name, and a text of one
  // line, which has no title line.
  for (const auto &[nazev, text] : {std::pair{QStringLiteral("RC7501011234RO2024ME13DE05HO08MI15.txt"),
                                              QStringLiteral("a\nb\n")},
                                    std::pair{QStringLiteral("RC7501011234RO2024ME03DE05HO08MI16.txt"),
                                              QStringLiteral("jen jeden řádek\n")}}) {
    protokol.clear();
    const auto chyba = importuj(text, nazev, kontext());
    EXPECT_TRUE(chyba.chyba) << nazev.toStdString();
    EXPECT_TRUE(QFileInfo::exists(last.impSoubor));
    // ASSERT, because protokol[0] is read next.
    ASSERT_EQ(protokol.size(), 1);
    EXPECT_TRUE(protokol[0].pozn.contains(QString::fromUtf8("nic neuloženo")));
  }
  // The one report is that of the blank title; neither the discarded nor the refused files added
  // any.
  EXPECT_EQ(pocet("select count(*) from KonzZpravy"), 1);

  // An unknown patient skipped keeps the report's file, which says why when the settings would delete it.
  protokol.clear();
  // Reset so that the count checked at the end comes from this import alone.
  pocty = {};
  importuj(QString::fromUtf8("X:: NEZNÁMÁ RC: 9952011237\nRTG\n"), QStringLiteral("RC9952011237RO2024ME03DE05HO09MI15.txt"),
           kontext());
  EXPECT_TRUE(QFileInfo::exists(last.impSoubor));
  EXPECT_EQ(poznamky(), QStringList({QString::fromUtf8("Neznámý pacient"),
                                     QString::fromUtf8("Zdrojový soubor ponechán: pacient nebyl naimportován (neznámý "
                                                       "pacient).")}));
  EXPECT_EQ(pocty.NeimportovanychPacientu, 1);
}
