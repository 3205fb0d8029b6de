// The electronic lab request without windows: the thirteen checks, the yearly numbers and their lock, the save as
// one transaction, the DASTA file byte for byte, and the form generated from the definition.
#include "comm/lab/dasta_zapis.h"
#include "comm/lab/ezadanka.h"
#include "comm/lab/formular_ezadanky.h"
#include "definice_dasta.h"
#include "ezadanka_fixture.h"

#include "core/data/HX_F_VysledekKontroly.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtCore/QMutex>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

#include <atomic>
#include <stdexcept>

namespace labtest {
namespace {

using hx::lab::TeZadanka;

// Each case spoils one field of a request that otherwise passes, so the check with the expected
// number is the first that can fail. The last case spoils two fields and must still report check
// 1, which proves the order.
TEST_F(EZadankaSuite, TheThirteenChecksStopAtTheFirstFailureWithItsMessageAndControl) {
  // The tolerances are 2 days ahead and 3 days back, given directly and not read from dm.
  const hx::lab::TKontextKontrolyEZadanky k{TDateTime::today(), 2, 3, false};
  const TDateTime dnes = TDateTime::today();
  // An empty prvek means that the failure names no control, as with the last two diagnosis checks.
  struct Pripad {
    std::function<void(TRec_ElZadanky &)> zmena;
    int cislo;
    const char *zprava;
    const char *prvek;
  } const pripady[] = {
      {[](TRec_ElZadanky &z) { z.icp.clear(); }, 1, "IČL/IČP musí být vyplněné!", "E_ICP"},
      {[](TRec_ElZadanky &z) { z.icp = "11111111"; }, 2, "Zadané IČL/IČP neexistuje!", "E_ICP"},
      {[](TRec_ElZadanky &z) { z.icp = "87654321"; }, 3, "Chybně zadané IČL/IČP!", "E_ICP"},
      {[](TRec_ElZadanky &z) { z.odb.clear(); }, 4, "Odbornost musí být vyplněná!", "E_Odb"},
      {[](TRec_ElZadanky &z) { z.odb = "999"; }, 5, "Zadaná odbornost neexistuje!", "E_Odb"},
      {[](TRec_ElZadanky &z) { z.stred.clear(); }, 6, "Středisko musí být vyplněné!", "E_Stred"},
      {[](TRec_ElZadanky &z) { z.stred = "654321"; }, 7, "Zadané středisko neexistuje!", "E_Stred"},
      {[](TRec_ElZadanky &z) { z.datCas = {}; }, 8, "Datum vystavení elektronické žádanky musí být vyplněn!", "E_Datum"},
      {[dnes](TRec_ElZadanky &z) { z.datCas = dnes.addDays(3); }, 9, "Příliš vysoké datum vystavení elektronické žádanky!",
       "E_Datum"},
      {[dnes](TRec_ElZadanky &z) { z.datCas = dnes.addDays(-4); }, 10,
       "Příliš nízké datum vystavení elektronické žádanky!", "E_Datum"},
      {[](TRec_ElZadanky &z) { z.diag.clear(); }, 11, "Diagnóza musí být vyplněná!", "E_Diag"},
      {[](TRec_ElZadanky &z) { z.diag = "X99"; }, 12, "Zadaná diagnóza neexistuje!", ""},
      {[](TRec_ElZadanky &z) { z.diag = "J06"; }, 13, "Zadaná diagnóza nemůže být použita!", ""},
      {[](TRec_ElZadanky &z) { z.icp.clear(), z.diag.clear(); }, 1, "IČL/IČP musí být vyplněné!", "E_ICP"},
  };
  for (const Pripad &p : pripady) {
    // A fresh copy for each case keeps one change from leaking into the next.
    TRec_ElZadanky z = platna();
    p.zmena(z);
    const auto chyba = hx::lab::KontrolaEZadanky(z, k);
    // This must stop the test, because the lines below dereference the result.
    ASSERT_TRUE(chyba.has_value()) << p.zprava;
    EXPECT_EQ(chyba->cislo, p.cislo) << p.zprava;
    EXPECT_EQ(chyba->zprava, QString::fromUtf8(p.zprava));
    EXPECT_EQ(chyba->prvek, QLatin1String(p.prvek)) << p.zprava;
  }
  // Both edges are inclusive: +2 and -3 pass, while the table above has +3 refused as check 9 and
  // -4 as check 10.
  for (int posun : {2, -3, 0}) {
    TRec_ElZadanky z = platna();
    z.datCas = dnes.addDays(posun);
    EXPECT_FALSE(hx::lab::KontrolaEZadanky(z, k).has_value()) << "dated exactly at the tolerance: " << posun;
  }
  // J060 is the usable counterpart of the refused J06 and shows that four characters are accepted.
  TRec_ElZadanky ctyrmistna = platna();
  ctyrmistna.diag = "J060";
  EXPECT_FALSE(hx::lab::KontrolaEZadanky(ctyrmistna, k).has_value());
}

// The same missing birth date is refused in both modes and only the flag differs: 16 with true, 48
// with false, which is 16 plus 32.
TEST_F(EZadankaSuite, PatientWithoutBirthDateIsRefusedAsErrorOrWarning) {
  THX_F_VysledekKontroly v;
  // The copy leaves the suite's patient intact, as the complete record is needed for the passing
  // call below.
  TRec_Kartoteka bez = pacient;
  bez.datNar = {};
  EXPECT_FALSE(hx::lab::KontrolaPacientaEZadanky(bez, true, v));
  EXPECT_EQ(v.GetFlagChyby(), 16);
  EXPECT_EQ(v.SestavTextChyby(),
            "V identifikačních údajích pacienta není uveden, nebo je chybně uveden datum narození pacienta.");
  EXPECT_FALSE(hx::lab::KontrolaPacientaEZadanky(bez, false, v));
  EXPECT_EQ(v.GetFlagChyby(), 48);
  // v still holds the flags of the refused patient here, so the 0 that follows also shows that
  // each check starts from a clean result.
  EXPECT_TRUE(hx::lab::KontrolaPacientaEZadanky(pacient, true, v));
  EXPECT_EQ(v.GetFlagChyby(), 0);
}

// Numbers are allocated from the rows already stored in ElZadankyCisla, so each part of this test
// first sets up the table and then asks for the next number.
TEST_F(EZadankaSuite, NumbersOfTheYearBySettingsWithTheTopOfTheRangeIncluded) {
  // The settings are read as prefix, four-digit year, two-digit year and series digits. With both
  // years and three digits, 2025 gives 25, 2025 and 001, joined to 252025001. The prefix enters
  // only the text: LAB-20250001 still has the number 20250001.
  struct Pripad {
    TRec_Parametry_Zadanky nastaveni;
    qint64 prvni;
    const char *text;
  } const pripady[] = {
      {{QString(), true, false, 4}, 20250001, "20250001"},
      {{QString(), false, true, 4}, 250001, "250001"},
      {{QString(), true, true, 3}, 252025001, "252025001"},
      {{QStringLiteral("LAB-"), true, false, 4}, 20250001, "LAB-20250001"},
      {{QString(), false, false, 6}, 1, "1"},
  };
  const TDateTime datum = TDateTime::fromDate(2025, 6, 1);
  for (const Pripad &p : pripady) {
    // Rows left by the previous case could shift the first number of this one.
    sql("delete from ElZadankyCisla");
    hx::data::Transakce t(db());
    qint64 cislo = 0;
    QString text, chyba;
    ASSERT_TRUE(hx::lab::PridelCisloEZadanky(db(), p.nastaveni, datum, cislo, text, chyba)) << chyba.toStdString();
    EXPECT_EQ(cislo, p.prvni);
    EXPECT_EQ(text, QLatin1String(p.text));
    // The test stores the given number itself; the next call then finds it and must return the
    // following one.
    sql("insert into ElZadankyCisla (elZadankaId, cisloElZadanky, idElZadanky) values (gen_random_uuid(), ?, ?)",
        {cislo, text});
    ASSERT_TRUE(hx::lab::PridelCisloEZadanky(db(), p.nastaveni, datum, cislo, text, chyba));
    EXPECT_EQ(cislo, p.prvni + 1) << p.text;
  }
  sql("delete from ElZadankyCisla");
  // Another year's numbers do not count; the range's top is found, so it is never given twice.
  const TRec_Parametry_Zadanky jedna{QString(), true, false, 1};
  // With one series digit the year 2025 ends at 20259. The row 20249 belongs to 2024 and is
  // ignored, 20258 is the highest of 2025, so 20259 comes next.
  sql("insert into ElZadankyCisla (elZadankaId, cisloElZadanky, idElZadanky) values (gen_random_uuid(), 20249, '20249'), "
      "(gen_random_uuid(), 20258, '20258')");
  {
    hx::data::Transakce t(db());
    qint64 cislo = 0;
    QString text, chyba;
    ASSERT_TRUE(hx::lab::PridelCisloEZadanky(db(), jedna, datum, cislo, text, chyba));
    EXPECT_EQ(cislo, 20259);
    sql("insert into ElZadankyCisla (elZadankaId, cisloElZadanky, idElZadanky) values (gen_random_uuid(), 20259, '20259')");
    // 20259 is now taken and the next value, 20260, would lie outside the year's range, so the
    // call returns false and explains itself in chyba.
    EXPECT_FALSE(hx::lab::PridelCisloEZadanky(db(), jedna, datum, cislo, text, chyba));
    EXPECT_EQ(chyba, "Čísla elektronických žádanek roku 2025 jsou vyčerpána (poslední číslo 20259). Rozšiřte počet "
                     "číslic řady v parametrech organizace.");
  }
  // Numbers a practice user wrote with a client of his own, at the top and at the next number: the series goes on
  // past them, neither stopped nor pushed.
  sql("delete from ElZadankyCisla");
  // This row is written over the suite's own connection, unlike the two that follow, and is the
  // one the series continues from.
  sql("insert into ElZadankyCisla (elZadankaId, cisloElZadanky, idElZadanky) values (gen_random_uuid(), 20251, '20251')");
  {
    // The client has a connection of its own, and the block keeps it open while the number is
    // allocated.
    const hx::testing::KlientPraxe jeho(database(), QStringLiteral("ezadanky"));
    hx::data::spust(jeho.db(), QStringLiteral("insert into ElZadankyCisla (elZadankaId, cisloElZadanky, idElZadanky) values "
                                              "(gen_random_uuid(), 20259, 'X1'), (gen_random_uuid(), 20252, 'X2')"));
    hx::data::Transakce t(db());
    qint64 cislo = 0;
    QString text, chyba;
    ASSERT_TRUE(hx::lab::PridelCisloEZadanky(db(), jedna, datum, cislo, text, chyba)) << chyba.toStdString();
    // After 20251 the next number, 20252, is occupied by the client, so 20253 is given. Taking the
    // plain maximum would find 20259 and report the year as exhausted.
    EXPECT_EQ(cislo, 20253);
  }
  sql("delete from ElZadankyCisla");
  QString chyba;
  qint64 d = 0, h = 0;
  // Zero series digits leave no room for a number, so the range is refused with a message even
  // though both years are switched on.
  EXPECT_FALSE(hx::lab::RozsahCiselEZadanek({QString(), true, true, 0}, 2025, d, h, chyba));
  EXPECT_FALSE(chyba.isEmpty());
}

// The error from the number allocation must travel out of the save as an exception, and the header
// stored before it must vanish.
TEST_F(EZadankaSuite, AnExhaustedRangeRefusesTheSaveAndStoresNothing) {
  // Without any year and with one digit the series ends at 9, which the next line occupies.
  parametry->Rec_Parametry.zadanky = {QString(), false, false, 1};
  sql("insert into ElZadankyCisla (elZadankaId, cisloElZadanky, idElZadanky) values (gen_random_uuid(), 9, '9')");
  TeZadanka z;
  z.SetZahlavi(platna());
  z.PridejPolozku(polozka("12345", "boolean", "True", "Urea"));
  // The exception is caught by hand because its text is checked too, not just its type.
  try {
    hx::lab::UlozEZadanku(db(), z, parametry->Rec_Parametry.zadanky, kontext());
    FAIL() << "saved beyond the range";
  } catch (const std::runtime_error &e) {
    // The comparison ends before the year, which depends on the day the test runs.
    EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Během přidělování čísla elektronické žádanky došlo k chybě!\n"
                                                       "Čísla elektronických žádanek roku"));
  }
  EXPECT_EQ(pocetRadku("ElZadanky"), 0);
  EXPECT_EQ(pocetRadku("ElZadankyPolozky"), 0);
  EXPECT_EQ(pocetRadku("ElKomOut"), 0);
  // The one remaining row is the 9 inserted above.
  EXPECT_EQ(pocetRadku("ElZadankyCisla"), 1);
}

// The save reports each finished step by name through poKroku. Throwing from there interrupts it
// right after that step, once for each of the five, and the tables must be empty each time. A
// normal save then follows on the same database.
TEST_F(EZadankaSuite, AFailureAfterAnyStepLeavesNothingStored) {
  for (const char *krok : {"zahlavi", "cislo", "polozky", "soubor", "fronta"}) {
    TeZadanka z;
    z.SetZahlavi(platna());
    z.PridejPolozku(polozka("12345", "boolean", "True", "Urea"));
    hx::lab::TKontextUlozeniEZadanky k = kontext();
    k.poKroku = [krok](const char *hotovo) {
      // The names are C strings, so their text is compared and not their addresses.
      if (qstrcmp(hotovo, krok) == 0)
        throw std::runtime_error("přerušeno");
    };
    EXPECT_THROW(hx::lab::UlozEZadanku(db(), z, parametry->Rec_Parametry.zadanky, k), std::runtime_error) << krok;
    for (const char *t : {"ElZadanky", "ElZadankyCisla", "ElZadankyPolozky", "ElKomOut"})
      EXPECT_EQ(pocetRadku(t), 0) << krok << " " << t;
  }
  TeZadanka z;
  z.SetZahlavi(platna());
  z.PridejPolozku(polozka("12345", "boolean", "True", "Urea"));
  z.PridejPolozku(polozka("00345", "integer", "12", "Váha (kg):"));
  // The returned record carries the ids assigned during the save; the queue row and the reload
  // below are looked up by them.
  const TRec_ElZadanky ulozena = hx::lab::UlozEZadanku(db(), z, parametry->Rec_Parametry.zadanky, kontext());
  EXPECT_EQ(pocetRadku("ElZadankyPolozky"), 2);
  EXPECT_EQ(hodnota("select zdrojDat from ElKomOut where id = ?", {ulozena.idElKomOut.toString(QUuid::WithoutBraces)}),
            "ElZadanky");
  EXPECT_TRUE(hodnota("select prijemce from ElKomOut").toString().isEmpty()) << "no recipient";
  TeZadanka nactena;
  ASSERT_TRUE(nactena.NactiEZadanku(db(), ulozena));
  // The number ends in 0001, so the five interrupted saves have used up none.
  EXPECT_EQ(nactena.Zahlavi.Rec_ElZadankyCisla.idElZadanky, QStringLiteral("%1%2").arg(QDate::currentDate().year()).arg("0001"));
  ASSERT_EQ(nactena.PolozkyPocet(), 2);
  // 00345 was added second but is read back first, so the loaded order is not the order of adding.
  EXPECT_EQ(nactena.Polozky.at(0).nclp, "00345");
  EXPECT_EQ(nactena.Polozky.at(0).elZadankaId, ulozena.id);
}

// Both workstations save the same header at once. Without a lock around the allocation they could
// read the same last number and one save would fail or duplicate it.
TEST_F(EZadankaSuite, TwoWorkstationsRacingForOneNumberBothSaveWithConsecutiveNumbers) {
  std::atomic<int> ulozeno{0};
  QStringList chyby;
  QMutex zamek;
  // The header, context and settings are prepared before the threads start, so the workers only
  // read shared values and do not touch the suite's members.
  const TRec_ElZadanky hlavicka = platna();
  const hx::lab::TKontextUlozeniEZadanky k = kontext();
  const TRec_Parametry_Zadanky nastaveni = parametry->Rec_Parametry.zadanky;
  // Each worker saves over the connection it is handed, not over db(), and builds its own
  // TeZadanka.
  hx::testing::naStanicich(database(), 2, [&](QSqlDatabase &spojeni, int) {
    try {
      TeZadanka z;
      z.SetZahlavi(hlavicka);
      z.PridejPolozku(polozka("12345", "boolean", "True", "Urea"));
      hx::lab::UlozEZadanku(spojeni, z, nastaveni, k);
      ++ulozeno;
    } catch (const std::exception &e) {
      QMutexLocker l(&zamek);
      chyby << QString::fromUtf8(e.what());
    }
  });
  // Both workers have finished by now, so ulozeno and chyby are read without the lock.
  EXPECT_EQ(ulozeno, 2) << chyby.join(u'\n').toStdString();
  const qint64 rok = QDate::currentDate().year();
  QSqlQuery q = hx::data::spust(db(), "select cisloElZadanky from ElZadankyCisla order by 1");
  QList<qint64> cisla;
  while (q.next())
    cisla << q.value(0).toLongLong();
  // For 2025 this means 20250001 and 20250002: no gap and no duplicate, whichever workstation came
  // first.
  EXPECT_EQ(cisla, (QList<qint64>{rok * 10000 + 1, rok * 10000 + 2}));
}

// Every changing input is fixed: the request date, the creation time and the file number 31, which
// appears as hexadecimal 1F padded to 0001F. Patient, doctor and insurance come from the suite, so
// a change of its data changes the expected text as well.
TEST_F(EZadankaSuite, TheRequestsDastaFileByteForByte) {
  TeZadanka z;
  TRec_ElZadanky h = platna();
  // The 15 seconds show the two precisions: dat_za ends at 09:30, while dat_du keeps 09:30:15.
  h.datCas = TDateTime::fromDateTime(QDate(2025, 3, 4), QTime(9, 30, 15));
  // An urgent request puts "S" into both ur of the file and urg of the request.
  h.statim = true;
  TRec_ElZadankyCisla c;
  c.idElZadanky = QStringLiteral("20250007");
  z.SetZahlavi(h, c);
  // The type decides the element. The integer goes to lip with its value ahead of the diagnosis,
  // the ticked booleans go to lop behind it, in the order they were added.
  z.PridejPolozku(polozka("12345", "boolean", "True", "Urea"));
  z.PridejPolozku(polozka("00345", "integer", "12", "Váha (kg):"));
  z.PridejPolozku(polozka("03053", "boolean", "True", "Glukóza"));
  QString xml;
  ASSERT_TRUE(z.VytvorEZadankuXML(pacient, xml, TDateTime::fromDateTime(QDate(2025, 3, 4), QTime(10, 11, 12)), 31));
  // The version differs between builds, so it is taken from the program; when it is empty, the
  // whole verze_prog attribute is left out.
  const QString verze = hx::lab::ZdrojDastaRelace().verzeProgramu;
  // The text holds two places to fill: %1 for the optional version attribute and %2 for the
  // composed patient name. The line ends are CRLF and belong to the comparison.
  const QString ocekavany = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"no\"?>\r\n"
      "<!DOCTYPE dasta SYSTEM \"ds031703.dtd\">\r\n"
      "<dasta id_soubor=\"TARVIN__HX123456780001F\" verze_ds=\"03.17.03\" verze_nclp=\"02.01.01\" bin_priloha=\"T\" "
      "ur=\"S\" typ_odesm=\"NN\" ozn_soub=\"0001F\" potvrzeni=\"N\" dat_vb=\"2025-03-04T10:11:12\">"
      "<zdroj_is kod_firmy=\"TARVIN__\" kod_prog=\"HX\"%1/>"
      "<pm><as typ=\"I\"><vnitrni/></as></pm>"
      "<garant_dat id_garant=\"12345678\" odbornost=\"001\">MUDr. Žadatel</garant_dat>"
      "<is ico=\"12345678\" icz=\"12345000\" icp=\"12345678\"><as typ=\"I\"><vnitrni/></as>"
      "<ip id_pac=\"8551011238\"><rodcis>8551011238</rodcis><jmeno>Eva</jmeno><prijmeni>Nováková</prijmeni>"
      "<dat_dn format=\"D\">1985-01-01</dat_dn><sex>Z</sex>"
      "<a typ=\"1\"><jmeno>%2</jmeno><adr>Nádražní 1</adr><psc>60200</psc><mesto>Brno</mesto></a>"
      "<p ind_oprav_sd=\"N\"><cispoj>8551011238</cispoj><kodpoj>111</kodpoj><typpoj>P</typpoj></p>"
      "<lo id_lo_is=\"20250007\" indikace=\"N\" urg=\"S\">"
      "<zadatel icp=\"12345678\" icl=\"12345678\" odb=\"001\"><jmeno>MUDr. Žadatel</jmeno>"
      "<dat_za format=\"DT\">2025-03-04T09:30</dat_za></zadatel>"
      "<dat_du format=\"DTS\" typ=\"A\">2025-03-04T09:30:15</dat_du>"
      "<lip klic_nclp=\"00345\" hodnota=\"12\"/>"
      "<dgz typ_dg=\"P\" ind_oprav_sd=\"N\"><diag poradi=\"1\">I10</diag></dgz>"
      "<lop klic_nclp=\"12345\"/><lop klic_nclp=\"03053\"/>"
      "</lo></ip></is></dasta>\r\n")
                                .arg(verze.isEmpty() ? QString() : QStringLiteral(" verze_prog=\"%1\"").arg(verze),
                                     SestavJmenoPacienta(pacient));
  EXPECT_EQ(xml, ocekavany);
  // The exact text could still break the format's own definition, so it is checked against that as
  // well; an empty result means no errors.
  EXPECT_EQ(labtest::ChybyDleDefinice(xml).toStdString(), "");

  // A routine request without chosen methods: "R" on both, no lop or lip.
  TeZadanka r;
  // h and c are reused from above, so only the urgency and the missing items differ.
  h.statim = false;
  r.SetZahlavi(h, c);
  ASSERT_TRUE(r.VytvorEZadankuXML(pacient, xml, TDateTime::now(), 31));
  // The surrounding spaces make this match the attribute ur itself and not the urg checked next.
  EXPECT_TRUE(xml.contains(" ur=\"R\" ")) << xml.toStdString();
  EXPECT_TRUE(xml.contains(" urg=\"R\">"));
  EXPECT_FALSE(xml.contains("<lop") || xml.contains("<lip"));
  EXPECT_EQ(labtest::ChybyDleDefinice(xml).toStdString(), "");

  // A requesting doctor the codebook does not know is named by the request's own code and specialty.
  TeZadanka n;
  // The suite inserts no doctor with this code. The code then serves as both icp and icl, the
  // specialty comes from the request, and the name stays an empty element.
  h.icp = QStringLiteral("99999001");
  h.odb = QStringLiteral("002");
  n.SetZahlavi(h, c);
  ASSERT_TRUE(n.VytvorEZadankuXML(pacient, xml, TDateTime::now(), 31));
  EXPECT_TRUE(xml.contains("<zadatel icp=\"99999001\" icl=\"99999001\" odb=\"002\"><jmeno/>")) << xml.toStdString();
  EXPECT_EQ(labtest::ChybyDleDefinice(xml).toStdString(), "");
}

// The file number comes from a counter whose value the test does not know. The expected names are
// therefore derived from the stored oznSoub, and the queue columns and the file's content must all
// agree with it.
TEST_F(EZadankaSuite, TheSavedQueueRowCarriesTheFileNameAndNumberOfItsCounter) {
  TeZadanka z;
  // No item is added, so this also shows that a request without methods can be saved.
  z.SetZahlavi(platna());
  const TRec_ElZadanky u = hx::lab::UlozEZadanku(db(), z, parametry->Rec_Parametry.zadanky, kontext());
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(db(), "select * from ElKomOut where id = ?", {u.idElKomOut.toString(QUuid::WithoutBraces)}, r));
  // For example, 31 becomes 1f, then 1F, then 0001F.
  const QString ozn = QString::number(r.value("oznSoub").toInt(), 16).toUpper().rightJustified(5, '0');
  EXPECT_EQ(r.value("oznSoubHex").toString(), ozn);
  EXPECT_EQ(r.value("idSoubor").toString(), "TARVIN__HX12345678" + ozn);
  EXPECT_EQ(r.value("jmSoubor").toString(), "RNN12345678" + ozn);
  EXPECT_EQ(r.value("typKom").toInt(), 1);
  // The content is read back from the queue row, so the checks cover the stored text and not a
  // freshly built one.
  const QString obsah = r.value("obsah").toString();
  EXPECT_TRUE(obsah.contains("ozn_soub=\"" + ozn + "\"")) << obsah.toStdString();
  EXPECT_TRUE(obsah.contains("id_soubor=\"TARVIN__HX12345678" + ozn + "\""));
  EXPECT_EQ(labtest::ChybyDleDefinice(obsah).toStdString(), "") << "the file as it is sent";
}

// The form is built from the default definition and its values make a full round: collected into
// t, cleared from the controls and put back from t.
TEST(FormularEZadanky, TheBuiltInDefinitionGivesTwoTabsAndItsMethods) {
  QWidget panel;
  TFormularEZadanka f;
  QString chyba;
  ASSERT_TRUE(f.NactiDefinici(hx::lab::VychoziDefiniceEZadanky(), chyba)) << chyba.toStdString();
  f.VytvorFormular(&panel);
  ASSERT_NE(f.PC_Formular(), nullptr);
  ASSERT_EQ(f.PC_Formular()->count(), 2);
  EXPECT_EQ(f.PC_Formular()->tabText(0), "Strana 1");
  EXPECT_EQ(f.PC_Formular()->tabText(1), "Strana 2");
  EXPECT_EQ(f.PC_Formular()->currentIndex(), 0);
  ASSERT_EQ(f.Metody.size(), 6);
  // The casts give null when a control has another type, and the assertion below stops the test
  // before any of them is used.
  auto *urea = qobject_cast<QCheckBox *>(f.Metody.at(0).component.data());
  auto *vaha = qobject_cast<QLineEdit *>(f.Metody.at(1).component.data());
  auto *ckmb = qobject_cast<QCheckBox *>(f.Metody.at(2).component.data());
  ASSERT_TRUE(urea && vaha && ckmb);
  EXPECT_EQ(urea->text(), "Urea");
  EXPECT_TRUE(urea->isEnabled());
  EXPECT_EQ(vaha->maxLength(), 4);
  EXPECT_FALSE(ckmb->isEnabled()) << "a method without its NČLP code cannot be chosen";

  hx::lab::TTabulkaMetodEZadanky t;
  ASSERT_TRUE(f.ZjistiHodnotyMetod(t));
  EXPECT_EQ(t.PocetMetodZadanky(), 0) << "unticked boxes and zero fields are not stored";
  urea->setChecked(true);
  vaha->setText("12");
  // A disabled box can still be ticked from code, which is how this method gets among the
  // collected ones.
  ckmb->setChecked(true);
  ASSERT_TRUE(f.ZjistiHodnotyMetod(t));
  // The ticked Urea, the weight of 12 and the ticked method without a code make three.
  ASSERT_EQ(t.PocetMetodZadanky(), 3);
  EXPECT_EQ(t.Metody.at(0).hodnota, "True");
  EXPECT_EQ(t.Metody.at(1).typHodnoty, "integer");
  EXPECT_EQ(t.Metody.at(1).hodnota, "12");
  EXPECT_TRUE(t.Metody.at(2).nclp.isEmpty()) << "collected, but the page stores no method without its code";

  f.VycistiFormular();
  EXPECT_FALSE(urea->isChecked());
  // Clearing writes "0" and not an empty text, the same value that was left out of the collected
  // methods above.
  EXPECT_EQ(vaha->text(), "0");
  // t still holds the values collected before the clearing, so the form must show them again.
  ASSERT_TRUE(f.NastavHodnotyMetod(t));
  EXPECT_TRUE(urea->isChecked());
  EXPECT_EQ(vaha->text(), "12");
}

// A handwritten definition covers what the built-in one may lack: a repeated method, an unknown
// element, a heading and an unreadable length.
TEST(FormularEZadanky, ValuesAreShownOnEveryMethodOfTheCodeAndTypeAndAnEmptyDefinitionHasNoTab) {
  const QString definice = QStringLiteral(
      "<eZadanka><strana nazev=\"A\"><sloupec sirka=\"200\"><skupina nazev=\"G\" barva=\"clRed\">"
      "<metoda lclp=\"1\" nclp=\"01234\" typ=\"boolean\" nazev=\"Na\"/><jine/>"
      "<metoda nclp=\"\" typ=\"nadpis\" nazev=\"Popisek\"/></skupina></sloupec></strana>"
      "<strana nazev=\"B\"><sloupec sirka=\"150\"><skupina nazev=\"H\">"
      "<metoda lclp=\"1\" nclp=\"01234\" typ=\"boolean\" nazev=\"Na znovu\"/>"
      "<metoda lclp=\"2\" nclp=\"05555\" typ=\"integer\" delka=\"x\" nazev=\"Počet\"/></skupina></sloupec></strana></eZadanka>");
  QWidget panel;
  TFormularEZadanka f;
  QString chyba;
  ASSERT_TRUE(f.NactiDefinici(definice, chyba));
  f.VytvorFormular(&panel);
  // Of the four metoda elements the heading yields no method, and the unknown element jine is
  // skipped without an error.
  ASSERT_EQ(f.Metody.size(), 3);
  EXPECT_EQ(qobject_cast<QLineEdit *>(f.Metody.at(2).component.data())->maxLength(), 2) << "delka not a number gives 2";
  hx::lab::TTabulkaMetodEZadanky t;
  // The fields are lclp, name, nclp, type and value. One entry is enough to tick both boxes, as
  // they share code and type, though their names differ.
  t.Metody << hx::lab::TRec_MetodaEZadanky{"1", "Na", "01234", "boolean", "True"};
  ASSERT_TRUE(f.NastavHodnotyMetod(t));
  EXPECT_TRUE(qobject_cast<QCheckBox *>(f.Metody.at(0).component.data())->isChecked());
  EXPECT_TRUE(qobject_cast<QCheckBox *>(f.Metody.at(1).component.data())->isChecked()) << "the same code on tab B";

  QWidget prazdny;
  TFormularEZadanka g;
  // A definition with only the root element is valid: the tab control is created and stays empty.
  ASSERT_TRUE(g.NactiDefinici("<eZadanka/>", chyba));
  g.VytvorFormular(&prazdny);
  EXPECT_EQ(g.PC_Formular()->count(), 0);
  // The unclosed elements make the XML invalid, so loading returns false and the reason is in
  // chyba.
  EXPECT_FALSE(g.NactiDefinici("<eZadanka><strana>", chyba));
  EXPECT_TRUE(chyba.startsWith("Definice elektronické žádanky není platný XML dokument")) << chyba.toStdString();
}

// With no stored row the built-in definition is returned, so a caller gets a usable form before
// anyone has saved one.
TEST_F(EZadankaSuite, TheDefinitionIsStoredAsTypedAndTheDefaultStandsInForNone) {
  EXPECT_EQ(hx::lab::NactiDefiniciEZadanky(db()), hx::lab::VychoziDefiniceEZadanky());
  // The incomplete XML is accepted, because storing does not validate. The second call then
  // replaces it, which leaves a single row.
  hx::lab::UlozDefiniciEZadanky(db(), "<eZadanka>neúplné");
  hx::lab::UlozDefiniciEZadanky(db(), "<eZadanka/>");
  EXPECT_EQ(pocetRadku("ElZadanky_Definice"), 1);
  EXPECT_EQ(hx::lab::NactiDefiniciEZadanky(db()), "<eZadanka/>");
}

} // namespace
} // namespace labtest
