// Practice codebook records against the real schema: every loader with rows, the rate fallback, the default insurer.
#include "core/data/records_practice.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/HX_U_FCE_Tabulky.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Takes day, month, year and passes them on in reverse: datumPraxe(30, 6, 2024) becomes
// fromDate(2024, 6, 30). All three are plain ints, so the compiler does not notice a swapped
// order.
TDateTime datumPraxe(int day, int month, int year) { return TDateTime::fromDate(year, month, day); }

// Connects a data module of its own to the suite's database for each test. Rows stay behind
// between the tests of the suite, so a test that depends on the whole content of a table empties
// it first, as those on insurers, doctors and rates do.
class Praxe : public hx::testing::DatabaseSuite {
protected:
  // The base SetUp runs first, then its database() supplies host and name for the connection. All
  // properties must be set before NastavSpojeni. If connecting fails, the fatal assertion ends
  // SetUp and the test body is not run.
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    ASSERT_TRUE(dm.NastavSpojeni({}, {}));
  }
  // Runs a statement on the module's main connection and drops the result. Queries whose rows are
  // needed call spust directly.
  void sql(const QString &text, const QVariantList &hodnoty = {}) { hx::data::spust(dm.ADO_Spojeni(), text, hodnoty); }
  THX_F_DM dm;
};

// Guards against a record and the schema drifting apart. It works in one direction: a record
// column missing from the table fails, while a table column that no record knows goes unreported.
TEST_F(Praxe, EveryRecordColumnIsAColumnOfItsTable) {
  for (const hx::data::RecordInfo *info : hx::data::recordsPractice()) {
    // Both sides are compared in lower case, because the database stores unquoted names that way
    // while the records use mixed case.
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(),
                                  "select lower(column_name) from information_schema.columns where table_name = lower(?)",
                                  {QString::fromLatin1(info->tableName)});
    QStringList sloupce;
    while (q.next())
      sloupce << q.value(0).toString();
    // A wrong table name gives no error in information_schema, just no rows. Without this stop,
    // each column of the record would be reported instead of the one real cause.
    ASSERT_FALSE(sloupce.isEmpty()) << info->tableName;
    for (const QString &c : info->columnNames())
      EXPECT_TRUE(sloupce.contains(c.toLower())) << info->recordName << "." << c.toStdString();
  }
}

TEST_F(Praxe, KeyedLoadersReadTheirRow) {
  sql("insert into CisPracoviste (kod, naz, popis) values ('AMB', 'Ambulance', 'přízemí')");
  sql("insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'ORD1', 'Ordinace 1')");
  sql("insert into CisLaboratore (id, kod, nazev, popis) values (gen_random_uuid(), 'LAB1', 'Zubní laboratoř', 'Brno')");
  // The id is made here and not by the database, because the book is looked up a second time by
  // that id further down.
  const QUuid kniha = QUuid::createUuid();
  sql("insert into CisObjednaciKnihy (id, kod, nazev, vzorSms) values (?, 'K1', 'Kniha', 'Dne #DATUM#')",
      {kniha.toString(QUuid::WithoutBraces)});
  sql("insert into CisCekarny (kod, naz, hlidatOdchod) values ('C1', 'Čekárna', 1)");
  sql("insert into CisDispenzarniSkupiny (kod, naz, dia, perioda, poznamka) values ('DIA', 'Diabetici', 'E11', 6, 'pozn.')");
  sql("insert into CisStatistickeSkupiny (id, kod, nazev, moznostDenniDuplicity) values (gen_random_uuid(), 'S1', 'Skupina', 1)");
  sql("delete from CisPojistovny"); // the suite's other tests keep insurers of their own
  sql("insert into CisPojistovny (kodpoj, nazev, b_dnysp, cisloAdresy, iczico) values ('111', 'VZP ČR', 14, 12345678, 1)");

  TRec_CisDruhPojisteni druh;
  druh.druhPojisteni = "1"; // fixed data of a new database
  ASSERT_TRUE(NactiRec_CisDruhPojisteni(druh));
  EXPECT_EQ(druh.nazDruhPojisteni, "Veřejné zdravotní pojištění");
  TRec_CisMeny mena;
  mena.kodMeny = "CZK"; // fixed data of a new database
  ASSERT_TRUE(NactiRec_CisMeny(mena));
  EXPECT_EQ(mena.symbol, "Kč");
  TRec_CisPrac prac;
  prac.kod = "AMB";
  ASSERT_TRUE(NactiRec_CisPrac(prac));
  EXPECT_EQ(prac.popis, "přízemí");
  TRec_CisOrd ord;
  ord.kod = "ORD1";
  ASSERT_TRUE(NactiRec_CisOrd(ord));
  // The database generated this id, so the test can only check that it arrived.
  EXPECT_FALSE(ord.id.isNull());
  TRec_CisLab lab;
  lab.kod = "LAB1";
  ASSERT_TRUE(NactiRec_CisLab(lab));
  EXPECT_EQ(lab.nazev, "Zubní laboratoř");
  // The same book is loaded by its code and then by its id, each time into a fresh record with a
  // single key set. Checking the id in one and the SMS template in the other shows that both ways
  // reach the same row.
  TRec_CisObjednaciKnihy k1;
  k1.kod = "K1";
  ASSERT_TRUE(NactiRec_CisObjednaciKnihy(k1));
  EXPECT_EQ(k1.id, kniha);
  TRec_CisObjednaciKnihy k2;
  k2.id = kniha;
  ASSERT_TRUE(NactiRec_CisObjednaciKnihy_Id(k2));
  EXPECT_EQ(k2.vzorSms, "Dne #DATUM#");
  TRec_CisCek cek;
  cek.kod = "C1";
  ASSERT_TRUE(NactiRec_CisCek(cek));
  EXPECT_TRUE(cek.hlidatOdchod);
  TRec_CisDispSkup disp;
  disp.kod = "DIA";
  ASSERT_TRUE(NactiRec_CisDispSkup(disp));
  EXPECT_EQ(disp.perioda, 6);
  // The insert names no workplace for this group, and the missing value reads as an empty text.
  EXPECT_TRUE(disp.pracoviste.isEmpty());
  TRec_CisStatSkup stat;
  stat.kod = "S1";
  ASSERT_TRUE(NactiRec_CisStatSkup(stat));
  EXPECT_TRUE(stat.moznostDenniDuplicity);
  TRec_CisOpravneni opr; // the rights are fixed data of a new database
  opr.kod = "OPRODB";
  ASSERT_TRUE(NactiRec_CisOpravneni(opr));
  EXPECT_EQ(opr.typOpr, 3);
  // Only the key changes and the record is used again. The kind must go from 3 to 5, so a load
  // replaces what the previous one left.
  opr.kod = "OPRORD";
  ASSERT_TRUE(NactiRec_CisOpravneni(opr));
  EXPECT_EQ(opr.typOpr, 5);
  TRec_CisPoj poj;
  poj.kodpoj = "111";
  ASSERT_TRUE(NactiRec_CisPoj(poj));
  EXPECT_EQ(poj.b_dnysp, 14);
  EXPECT_EQ(poj.cisloAdresy, 12345678);
  EXPECT_TRUE(poj.iczico);

  // A code without a row gives false and keeps the caller's name.
  TRec_CisPrac nic;
  nic.kod = "NIC";
  nic.naz = "zůstane";
  EXPECT_FALSE(NactiRec_CisPrac(nic));
  EXPECT_EQ(nic.naz, "zůstane");
}

TEST_F(Praxe, ValidityDatedCodebooks) {
  // The two periods of centre 100 meet without a gap, the old one ending on 30 June and the new
  // one starting on 1 July. The interval check below depends on that.
  sql("insert into CisStrediska (kod, datz, datu, naz) values ('100', '2024-01-01', '2024-06-30', 'Staré'), "
      "('100', '2024-07-01', '9999-12-31', 'Nové')");
  sql("insert into CisPomocneSymboly (kod, datz, datu, naz) values ('7', '2020-01-01', '9999-12-31', 'Symbol')");
  sql("insert into CisZadatele (kod_icl, datz, datu, naz, komRozhrani, provize) values "
      "('12345678', '2020-01-01', '9999-12-31', 'MUDr. Žadatel', 1, 1)");
  TRec_CisVar var;
  var.kod = "100";
  var.datz = datumPraxe(30, 6, 2024);
  ASSERT_TRUE(NactiRec_CisVar(var));
  EXPECT_EQ(var.naz, "Staré");
  // With datu set as well, the question covers a whole interval. Neither row alone reaches from 1
  // January 2024 to the open end, but the two together do, so the answer is true. Starting one day
  // earlier, on 31 December 2023, leaves a day without a valid row and the answer is false.
  TRec_CisVar interval;
  interval.kod = "100";
  interval.datz = datumPraxe(1, 1, 2024);
  interval.datu = TDateTime::openEnd();
  EXPECT_TRUE(NactiRec_CisVar(interval));
  interval.datz = datumPraxe(31, 12, 2023);
  EXPECT_FALSE(NactiRec_CisVar(interval));
  TRec_CisPSym psym;
  psym.kod = "7";
  psym.datz = datumPraxe(1, 1, 2025);
  ASSERT_TRUE(NactiRec_CisPSym(psym));
  EXPECT_EQ(psym.naz, "Symbol");

  TRec_CisZad zad;
  zad.kod_icl = "12345678";
  zad.datz = datumPraxe(1, 1, 2025);
  ASSERT_TRUE(NactiRec_CisZad(zad));
  EXPECT_EQ(zad.komRozhrani, 1);
  EXPECT_TRUE(zad.provize);
  // The requesters' loader knows no interval mode: such a record is refused without a query.
  TRec_CisZad zadInterval;
  // All of January 2025 lies inside the requester's validity, and the same start day was found
  // above without an end. The refusal is therefore due to datu being set and not to the dates.
  zadInterval.kod_icl = "12345678";
  zadInterval.datz = datumPraxe(1, 1, 2025);
  zadInterval.datu = datumPraxe(31, 1, 2025);
  EXPECT_FALSE(NactiRec_CisZad(zadInterval));
  EXPECT_TRUE(zadInterval.naz.isEmpty());
}

TEST_F(Praxe, DoctorsByProviderAndByFacility) {
  // The facility 11111111 has its own row; the doctor 22222222 belongs to it; 33333333 is a doctor of the
  // facility 44444444, which has no row of its own.
  sql("delete from CisLekari");
  // A facility's own row is the one whose kod_icl equals its kod_icz, as in the first row. The
  // third row has different numbers, so 44444444 occurs only as a doctor's facility.
  sql("insert into CisLekari (kod_icl, datz, datu, kod_icz, naz, kod_var, uvazek, eRpPrijmeni, eRpTitulPred) values "
      "('11111111', '2020-01-01', '9999-12-31', '11111111', 'Zařízení', '100', null, null, null), "
      "('22222222', '2024-01-01', '9999-12-31', '11111111', 'MUDr. Lékař', '100', 0.5, 'Lékař', 'MUDr.'), "
      "('33333333', '2020-01-01', '9999-12-31', '44444444', 'MUDr. Jiný', '200', null, null, null)");
  TRec_CisLek lek;
  lek.kod_icl = "22222222";
  lek.datz = datumPraxe(1, 2, 2024);
  ASSERT_TRUE(NactiRec_CisLek(lek));
  EXPECT_EQ(lek.naz, "MUDr. Lékař");
  EXPECT_DOUBLE_EQ(lek.uvazek, 0.5);
  // The e-prescription columns land in a nested record, although they are ordinary columns of the
  // same table row.
  EXPECT_EQ(lek.eRecept.eRpPrijmeni, "Lékař");
  EXPECT_EQ(lek.eRecept.eRpTitulPred, "MUDr.");

  TRec_CisLek icz;
  icz.kod_icz = "44444444";
  icz.datz = datumPraxe(1, 2, 2024);
  ASSERT_TRUE(NactiRec_CisLek_ICZ(icz)); // point mode: any row of the facility number
  EXPECT_EQ(icz.kod_icl, "33333333");
  // Clears the whole answer of the previous load, so that only the three fields set below take
  // part in the next question.
  icz = {};
  icz.kod_icz = "44444444";
  icz.datz = datumPraxe(1, 2, 2024);
  icz.datu = datumPraxe(1, 3, 2024);
  EXPECT_FALSE(NactiRec_CisLek_ICZ(icz)); // interval mode needs the facility's own row
  // The failed call left the dates alone, so this asks about the same interval, 1 February to 1
  // March 2024. Only the facility changes, and this one has its own row valid since 2020.
  icz.kod_icz = "11111111";
  EXPECT_TRUE(NactiRec_CisLek_ICZ(icz));
  // The start now lies a year before the facility's row begins, so the interval is no longer
  // covered.
  icz.datz = datumPraxe(1, 1, 2019);
  EXPECT_FALSE(NactiRec_CisLek_ICZ(icz));
}

// Expected order of the search: the doctor's rate for the specialty, the doctor's rate for all
// specialties, the specialty's rate for all doctors, and last the insurer's general rate. A rate
// that names another doctor or another specialty is passed over at each step.
TEST_F(Praxe, RateFallsBackFromTheDoctorsSpecialtyToTheInsurersRate) {
  // One row of the rate table. A nullptr doctor or specialty is stored as null and means that the
  // rate is not limited by it; an empty text is stored as it is and must mean the same.
  struct Sazba {
    const char *icl, *odb, *pozn;
  };
  // In the two cases that compare a narrower rate with a wider one, doctor against specialty and
  // specialty against general, the wider rate is inserted first. A loader that simply took the
  // first matching row would fail them.
  struct Pripad {
    const char *nazev;
    QList<Sazba> sazby;
    const char *icl, *odb;
    const char *ocekavano; ///< nullptr: no rate
  } pripady[] = {
      {"exact", {{"12345678", "001", "přesná"}, {nullptr, nullptr, "obecná"}}, "12345678", "001", "přesná"},
      {"doctor's rate of another specialty is skipped",
       {{"12345678", "002", "jiná odbornost"}, {nullptr, nullptr, "obecná"}}, "12345678", "001", "obecná"},
      {"doctor's rate for all specialties before the specialty's rate",
       {{nullptr, "001", "odbornost"}, {"12345678", nullptr, "lékař"}}, "12345678", "001", "lékař"},
      {"specialty's rate before the general one", {{nullptr, nullptr, "obecná"}, {nullptr, "001", "odbornost"}},
       "12345678", "001", "odbornost"},
      {"empty text counts as empty", {{"", "", "prázdné"}}, "12345678", "001", "prázdné"},
      {"another doctor's rate is never taken", {{"87654321", nullptr, "cizí"}}, "12345678", "001", nullptr},
      {"another insurer", {}, "12345678", "001", nullptr},
  };
  for (const Pripad &p : pripady) {
    // Each case starts from an empty table, so a rate left by the previous case cannot answer for
    // this one.
    sql("delete from CisSazby");
    // Another insurer's general rate is present in each case. Where the case brings no rates of
    // its own, it is the only row, and it must not be taken for insurer 111.
    sql("insert into CisSazby (kod_poj, datz, datu, pozn, sazBod) values ('211', '2024-01-01', '9999-12-31', 'jiná pojišťovna', 1)");
    // A variant made from the type alone is a typed null and reaches the database as null. Passing
    // an empty QString instead would turn the null cases into the empty text case.
    for (const Sazba &s : p.sazby)
      sql("insert into CisSazby (kod_poj, datz, datu, kod_icl, kod_odb, pozn, sazBod) values "
          "('111', '2024-01-01', '9999-12-31', ?, ?, ?, 1.05)",
          {s.icl ? QVariant(QString(s.icl)) : QVariant(QMetaType(QMetaType::QString)),
           s.odb ? QVariant(QString(s.odb)) : QVariant(QMetaType(QMetaType::QString)), QString(s.pozn)});
    TRec_CisSaz saz;
    saz.kod_poj = "111";
    saz.kod_icl = p.icl;
    saz.kod_odb = p.odb;
    saz.datz = datumPraxe(1, 6, 2024);
    // The end lies before the start, so a loader that treated the pair as an interval would find
    // nothing.
    saz.datu = datumPraxe(1, 1, 2024); // plays no part
    // A marker that has to survive when no rate applies, and has to be replaced when one does.
    saz.pozn = "nenalezeno";
    EXPECT_EQ(NactiRec_CisSaz(saz), p.ocekavano != nullptr) << p.nazev;
    EXPECT_EQ(saz.pozn, p.ocekavano ? p.ocekavano : "nenalezeno") << p.nazev;
    if (p.ocekavano) {
      // Checked as text with a fixed separator, so the result does not hang on binary rounding of
      // 1.05.
      EXPECT_EQ(saz.sazBod.toString(2, QLatin1Char('.')), "1.05") << p.nazev;
    }
  }
  // Outside the validity the insurer has no rate.
  TRec_CisSaz saz;
  saz.kod_poj = "111";
  saz.datz = datumPraxe(31, 12, 2023);
  EXPECT_FALSE(NactiRec_CisSaz(saz));
}

TEST_F(Praxe, DefaultInsurerAndPatientGroups) {
  sql("delete from CisPojistovny"); // the suite's other tests keep insurers of their own
  TRec_CisPoj poj;
  // With no insurers at all there is no default, and the loader says so by returning false.
  EXPECT_FALSE(NactiRec_CisPoj_Vychozi(poj));
  // Two insurers are marked as default. The expected answer is 111 although 211 is inserted first,
  // so the choice follows the code and not the order of the rows. 201 carries no mark and is no
  // candidate.
  sql("insert into CisPojistovny (kodpoj, nazev, vychoziPojistovna) values ('211', 'ZPMV', 1), ('111', 'VZP', 1), "
      "('201', 'VoZP', 0)");
  ASSERT_TRUE(NactiRec_CisPoj_Vychozi(poj));
  EXPECT_EQ(poj.kodpoj, "111");

  sql("insert into CisSkupinyPacientu (pracoviste, kod, naz) values ('AMB', 'G1', 'Skupina ambulance')");
  TRec_CisSkupPac skup;
  skup.kod = "G1";
  ASSERT_TRUE(NactiRec_CisSkupPac(skup)); // no workplace given: any workplace
  EXPECT_EQ(skup.pracoviste, "AMB");
  // The successful load wrote AMB into the workplace, which would act as a condition in the next
  // lookup. The reset removes it before another workplace is tried.
  skup = {};
  skup.kod = "G1";
  skup.pracoviste = "LUZ";
  EXPECT_FALSE(NactiRec_CisSkupPac(skup));
  // The failed lookup kept the code, so adding the right workplace is enough to find the group.
  skup.pracoviste = "AMB";
  EXPECT_TRUE(NactiRec_CisSkupPac(skup));
}

TEST_F(Praxe, CentreInUseOnlyWhenADoctorCoversItsWholeValidity) {
  sql("delete from CisLekari");
  // The only doctor of centre 100 is valid for the year 2024 and no longer, which is the limit the
  // intervals below are measured against.
  sql("insert into CisLekari (kod_icl, datz, datu, kod_icz, naz, kod_var) values "
      "('22222222', '2024-01-01', '2024-12-31', '11111111', 'MUDr. Lékař', '100')");
  TRec_CisVar var;
  var.kod = "100";
  var.datz = datumPraxe(1, 1, 2024);
  var.datu = TDateTime::openEnd();
  // The entry placed beforehand shows that the check appends to the caller's list and does not
  // start a new one.
  QStringList tabulky{"Předchozí"};
  // The centre is valid without end but the doctor stops on 31 December 2024. An overlap is not
  // enough, so the centre does not count as used and the list stays as it was.
  EXPECT_FALSE(KontrolaPouzitiStrediska(var, tabulky));
  EXPECT_EQ(tabulky, QStringList{"Předchozí"});
  // Shortened to 1 January to 30 June 2024, the centre's validity lies wholly inside the doctor's.
  // It now counts as used and the codebook's title is added.
  var.datu = datumPraxe(30, 6, 2024);
  EXPECT_TRUE(KontrolaPouzitiStrediska(var, tabulky));
  EXPECT_EQ(tabulky, QStringList({"Předchozí", "Číselník lékařů"}));
  var.kod = "999";
  EXPECT_FALSE(KontrolaPouzitiStrediska(var, tabulky));
}

TEST_F(Praxe, UserLoadsOnItsOwnConnection) {
  // Must stay above the transaction opened below. PostgreSQL does not show uncommitted rows to
  // other connections, so a user inserted inside that transaction would be invisible to the
  // loader.
  sql("insert into Users (UserName, prijmeni, jmeno, iZip, iZipIdcZp, iZipPristHeslo, komPassword, kontrolaOpravneni) "
      "values ('novakova', 'Nováková', 'Jana', 1, 'IDC1', 'zakódováno', 'x1y2', 0)");
  TRec_CisUzi uzi;
  uzi.UserName = "novakova";
  // A transaction open on the main connection does not disturb the loader.
  hx::data::Transakce t(dm.ADO_Spojeni());
  ASSERT_TRUE(NactiRec_CisUzi(uzi));
  EXPECT_EQ(uzi.prijmeni, "Nováková");
  // Neither the number nor the GUID is given in the insert. Both come from the database, so the
  // test can only check that they are set.
  EXPECT_GT(uzi.UserID, 0);
  EXPECT_FALSE(uzi.UserIDGuid.isNull());
  EXPECT_TRUE(uzi.iZip.iZip);
  EXPECT_EQ(uzi.iZip.idcZp, "IDC1");
  // The loader hands the stored texts over unchanged; it does no decoding of its own.
  EXPECT_EQ(uzi.iZip.pristHeslo, "zakódováno");
  EXPECT_EQ(uzi.komPassword, "x1y2");
  EXPECT_FALSE(uzi.kontrolaOpravneni);

  TRec_CisUzi nikdo;
  nikdo.UserName = "nikdo";
  nikdo.jmeno = "zůstane";
  EXPECT_FALSE(NactiRec_CisUzi(nikdo));
  EXPECT_EQ(nikdo.jmeno, "zůstane");
}

TEST_F(Praxe, CertificateBySerialTakesTheLatestValidity) {
  // The two rows carry the same serial in different case. Asking for 0A1B matches both, and the
  // one valid until 2025 wins over the one that ended in 2022.
  sql("insert into CisCertifikaty (id, sn, nazev, platnostOd, platnostDo, format, certifikat, privatniKlic) values "
      "(gen_random_uuid(), '0A1B', 'starý', '2020-01-01', '2022-01-01', 'PFX', '\\x3082', 1), "
      "(gen_random_uuid(), '0a1b', 'nový', '2022-01-01', '2025-01-01', 'PFX', '\\x3082ff', 1)");
  TRec_CisCertifikaty cert;
  cert.sn = "0A1B";
  ASSERT_TRUE(NactiRec_CisCertifikaty_SN(cert));
  EXPECT_EQ(cert.nazev, "nový");
  // The length is given explicitly, so the comparison covers exactly these three bytes. The older
  // certificate has only the first two of them.
  EXPECT_EQ(cert.certifikat, QByteArray("\x30\x82\xff", 3));
  // The stored serial is upper-cased, the given one is not: a lower-case serial finds nothing.
  TRec_CisCertifikaty male;
  male.sn = "0a1b";
  EXPECT_FALSE(NactiRec_CisCertifikaty_SN(male));
  EXPECT_TRUE(VratPrazdnyRec_CisCertifikaty().certifikat.isEmpty());
}

// Reads records through the general nactiRec with a condition on one column, in place of a loader
// written for the table. The condition holds both the column's name and the value sought, so the
// record needs no key set beforehand.
TEST_F(Praxe, FillersOfTheRemainingRecords) {
  sql("insert into CisProvize (kod, nazev) values ('P1', 'Provize')");
  sql("insert into CisProvizniStupne (kod, castkaOd, castkaDo, procenta) values ('P1', 0, 9999.99, 12.5)");
  sql("insert into CisSkupinyOpravneni (kod, nazev) values ('LEKARI', 'Lékaři')");
  sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
      "('LEKARI', 'DOK', '*', 1, 1, 0, 1)");
  // The id belongs to no user in the Users table, and the insert must still pass. The settings are
  // thus tied to a user by value only.
  const QUuid uzivatel = QUuid::createUuid();
  sql("insert into UsersVychoziNastaveniFormularu (UserId, formular, dataFormulare) values (?, 'HX_F_DOK02', '<x/>')",
      {uzivatel.toString(QUuid::WithoutBraces)});
  sql("insert into UsersIZipKlice (UserName, typ, poradi, text, hodnota, vychozi) values ('novak', 'DEKURS', 1, 'Závěr:', 'Z', 1)");

  // A QSqlDatabase is a handle, so this copy uses the module's connection and sees the rows
  // inserted above.
  const QSqlDatabase db = dm.ADO_Spojeni();
  TRec_CisProvizniStupne stupen;
  ASSERT_TRUE(hx::data::nactiRec(db, stupen, {hx::data::Podminka::rovno("kod", "P1")}));
  EXPECT_DOUBLE_EQ(stupen.procenta, 12.5); // per cent of ten and more fits the column
  EXPECT_EQ(stupen.castkaDo.toString(2, QLatin1Char('.')), "9999.99");
  TRec_CisProvize provize;
  ASSERT_TRUE(hx::data::nactiRec(db, provize, {hx::data::Podminka::rovno("kod", "P1")}));
  TRec_CisSkupinyOpravneni skupina;
  ASSERT_TRUE(hx::data::nactiRec(db, skupina, {hx::data::Podminka::rovno("kod", "LEKARI")}));
  EXPECT_EQ(skupina.nazev, "Lékaři");
  TRec_CisOpravneniSkupin grant;
  ASSERT_TRUE(hx::data::nactiRec(db, grant, {hx::data::Podminka::rovno("skupina", "LEKARI")}));
  // actN is the one flag stored as 0. If its column were mixed up with any of the other three, the
  // expression would turn false.
  EXPECT_TRUE(grant.actP && grant.actA && !grant.actN && grant.actZ);
  TRec_UsersVychoziNastaveniFormularu vychozi;
  ASSERT_TRUE(hx::data::nactiRec(db, vychozi, {hx::data::Podminka::rovno("formular", "HX_F_DOK02")}));
  EXPECT_EQ(vychozi.UserId, uzivatel);
  TRec_UsersIZipKlice klic;
  ASSERT_TRUE(hx::data::nactiRec(db, klic, {hx::data::Podminka::rovno("UserName", "novak")}));
  EXPECT_EQ(klic.text, "Závěr:");
  EXPECT_TRUE(klic.vychozi);
}

TEST_F(Praxe, EveryRightCodeOfTheProgramIsInTheDatabase) {
  // Counting rows and distinct codes in one query also catches duplicates: a code entered twice
  // would raise the first number and not the second.
  QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), "select count(*), count(distinct kod) from CisOpravneni");
  ASSERT_TRUE(q.next());
  // The codes the upgrade brings, the right to sign the records of others, the patients' requests, and the rights
  // of the waiting rooms' purge, of issuing a receipt in another user's name and of the bank payment-order file.
  EXPECT_EQ(q.value(0).toInt(), 130);
  // Equal totals mean that each code occurs once. Adding or removing a right in the database
  // changes both expected numbers.
  EXPECT_EQ(q.value(1).toInt(), 130);
  for (const char *kod : {"CEKARNA", "UCTY_JinyVystavitel", "REP53_PrikazUhrady"}) {
    TRec_CisOpravneni r;
    r.kod = kod;
    EXPECT_TRUE(NactiRec_CisOpravneni(r)) << kod;
  }
  // The data rights act on their codebooks only with these kinds.
  const std::pair<const char *, int> datova[] = {{"OPRSTRED", 1}, {"OPRICP", 2}, {"OPRODB", 3},
                                                  {"OPRPRAC", 4}, {"OPRORD", 5}, {"OPRPSYM", 6}};
  for (const auto &[kod, typ] : datova) {
    TRec_CisOpravneni r;
    r.kod = kod;
    ASSERT_TRUE(NactiRec_CisOpravneni(r)) << kod;
    EXPECT_EQ(r.typOpr, typ) << kod;
  }
}

// Needs no database, since these lookups work on tables held in memory. An unknown kind gives an
// empty text and not an error.
TEST(TabulkyAKody, KindLookupsTitlesAndLineFeeds) {
  EXPECT_EQ(ZjistiCisVZP_TableName("VYK"), "CisVZP_Vykony");
  // Kinds are matched with regard to case, so vyk is not VYK.
  EXPECT_EQ(ZjistiCisVZP_TableName("vyk"), "");
  EXPECT_EQ(ZjistiCisVZP_TableName("HrazeneLP"), "");
  EXPECT_EQ(ZjistiCisVZP_InputFile("MKN"), "JDG4");
  EXPECT_EQ(ZjistiCisVZP_Zkratka("OMEODB"), "Preskripční omezení");
  // VYK is a known kind in the VZP registry but not in this one. The two registries are searched
  // separately.
  EXPECT_EQ(ZjistiCisSUKL_Zkratka("VYK"), "");
  // The version mark comes back as it is written; the lookup puts no number in its place. The mark
  // also stands in a different position in the two names, so one cannot be derived from the other.
  EXPECT_EQ(ZjistiCisSUKL_TransFile("NehrazeneLP"), "SCAU_BEZ_UHRAD#VERZE#");
  EXPECT_EQ(ZjistiCisSUKL_InputFile("NehrazeneLP"), "SCAU#VERZE#_BEZ_UHRAD");
  EXPECT_EQ(ZjistiCisSUKL_TableName("IPLP"), "CisSUKL_IPLP");
  EXPECT_EQ(CisVZP_Ciselniky().size(), 15);
  EXPECT_EQ(CisSUKL_Ciselniky().size(), 3);
  // The lookups read the registry as it is at the time of the call.
  CisVZP_Ciselniky()[0].zkratka = "Změněno";
  EXPECT_EQ(ZjistiCisVZP_Zkratka("VYK"), "Změněno");
  // Refills the registry with its original values. Without this call the changed title would
  // remain for whatever runs later in the same process.
  NaplnRegistrCiselniku();
  EXPECT_EQ(ZjistiCisVZP_Zkratka("VYK"), "Výkony");

  EXPECT_EQ(ZjistiNazevTabulky("Users"), "Uživatelé");
  EXPECT_EQ(ZjistiNazevTabulky("users"), "");
  // The view and its table have separate entries in the lookup that must give the same title, and
  // so do the two names of the settings.
  EXPECT_EQ(ZjistiNazevTabulky("SMSKomunikace"), ZjistiNazevTabulky("V_SMSKomunikace"));
  EXPECT_EQ(ZjistiNazevTabulky("UsersNastaveni"), ZjistiNazevTabulky("Settings"));
  EXPECT_EQ(ZjistiNazevTabulky("CisKrevSkup"), "Číselník krevních skupin");
  EXPECT_EQ(ZjistiNazevTabulky("SMSKomunikaceVazba"), "Vazba SMS Komunikace");
  // Only the line feed becomes a space and the carriage return stays, so the Windows line end
  // after the first word leaves \r followed by a space, while the plain one leaves just a space.
  EXPECT_EQ(NahradKonceRadku("první\r\ndruhý\ntřetí"), "první\r druhý třetí");
}

} // namespace
