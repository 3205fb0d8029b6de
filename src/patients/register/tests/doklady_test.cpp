// Registration documents and the insurance repair of documents without their windows: documents of 99 lines with
// consecutive numbers, the stamps, the conditions, an exhausted series and a locked group; the repair's selection
// and its single transaction.
#include "patients/register/naprava_pojisteni.h"
#include "patients/register/registracni_doklady.h"

#include "registr_fixture.h"

namespace {

using hx::registr::testing::den;
using hx::registr::testing::rc;

const TDateTime Konec = TDateTime::openEnd();

// Each test starts with empty document tables and one default query in n and kontext. A test
// changes only the fields it is about, and vytvor() reads them at the moment of the call.
class Doklady : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    // Rows go from the bottom up: PojVykony80 refers to PojVykony through idVyk, and PojVykony
    // refers to PojDoklady by year and document number.
    sql("delete from PojVykony80");
    sql("delete from PojVykony");
    sql("delete from PojDoklady");
    // These two codes come back in the odb and stred columns of the documents made for this
    // doctor.
    sql("update CisLekari set kod_odb = '001', kod_var = '100' where kod_icl = '12345678'");
    kontext.pracoviste = "PRAK";
    // First and last number of the series. The upper bound is far away, so only a test that
    // narrows it can run out of numbers.
    kontext.rada = {1000, 9999999};
    n.rok = 2024;
    n.mesic = 5;
    n.datumOd = den(1, 1, 2024);
    n.datumDo = den(31, 5, 2024);
    // Only registrations in state '0' are taken. Creating a document moves them to '1', which is
    // why a repeated run finds nothing.
    n.stavNevyzadane = true;
    n.datGen = den(3, 6, 2024);
  }
  /// `pocet` patients registered with the insurer and doctor from the day, not yet requested.
  static void registrovani(int pocet, const char *kodPoj, const char *icl = "12345678", const char *od = "2024-02-01") {
    // One statement adds the patients and, from the returned ids, their registrations with an open
    // end. The insurance numbers are the row number padded to ten digits, so they start again from
    // 0000000001 on each call and repeat when a test calls this twice.
    sql(QStringLiteral("with p as (insert into Kartoteka (prijmeni, jmeno, archiv) select 'Pacient', 'Číslo ' || n, 0 from "
                       "generate_series(1, ?) n returning id) insert into KartotekaRegistrace (pacId, kodReg, datz, datu, "
                       "kodPoj, kodICL, cisPojist, stavReg) select id, '001', ?::timestamp, '9999-12-31', ?, ?, "
                       "lpad((row_number() over (order by id))::text, 10, '0'), '0' from p"),
        {pocet, QString::fromLatin1(od), QString::fromLatin1(kodPoj), QString::fromLatin1(icl)});
  }
  hx::registr::TVysledekSestaveni vytvor() { return hx::registr::VytvorDokladyRegistraci(db(), n, kontext); }

  hx::registr::THX_F_KAP04_Nastaveni n;
  hx::registr::TKontextSestaveni kontext;
};

TEST_F(Doklady, TwoHundredFiftyRegistrationsGiveThreeDocumentsOfConsecutiveNumbersAndAreStamped) {
  // With 99 lines to a document, 250 registrations split into 99 + 99 + 52.
  registrovani(250, "111");
  const hx::registr::TVysledekSestaveni v = vytvor();
  EXPECT_EQ(v.stav, hx::registr::TVysledekSestaveni::Dokonceno);
  EXPECT_EQ(v.ZpracovanychRegistraci, 250);
  EXPECT_EQ(v.VytvorenychDokladu, 3);
  QStringList doklady;
  // The two counts compare the lines in PojVykony with their partners in PojVykony80; they must
  // match, since each line needs its row in both tables.
  QSqlQuery q = sql("select d.dokl, d.ldoklpo, d.typdok, d.charDok, d.icp, d.odb, d.stred, d.kodpoj, d.pracoviste, d.pacId, "
                    "d.druhPojisteni, d.minDat, (select count(*) from PojVykony v where v.rok = d.rok and v.dokl = d.dokl), "
                    "(select count(*) from PojVykony80 w join PojVykony v on v.id = w.idVyk where w.dokl = d.dokl) "
                    "from PojDoklady d order by d.dokl");
  while (q.next())
    doklady << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                           q.value(8).toString(), q.value(9).toString(), q.value(10).toString(),
                           q.value(11).toDate().toString("d.M.yyyy"), q.value(12).toString(), q.value(13).toString()}
                   .join(' ');
  // The patient id is 0 because a document covers many patients. The date is the day on which the
  // registrations began.
  EXPECT_EQ(doklady, (QStringList{"1000 1000 80 1 12345678 001 100 111 PRAK 0 1 1.2.2024 99 99",
                                  "1001 1001 80 1 12345678 001 100 111 PRAK 0 1 1.2.2024 99 99",
                                  "1002 1002 80 1 12345678 001 100 111 PRAK 0 1 1.2.2024 52 52"}));
  // The stamp on a registration has four parts: the state, the year and number of its document,
  // and the generation date from n.datGen.
  EXPECT_EQ(pocet("select count(*) from KartotekaRegistrace where stavReg = '1' and rokDok = 2024 and cisDok between 1000 "
                  "and 1002 and datGen = '2024-06-03'"),
            250);
  EXPECT_EQ(hodnota("select prijmeni from PojVykony80 where cisPojist = '0000000007'").toString(), "Pacient");

  // A second run with only the not requested state takes none of them again.
  EXPECT_EQ(vytvor().VytvorenychDokladu, 0);
}

TEST_F(Doklady, ConditionsLeaveOutRegistrationsWithoutDoctorArchivedOrOtherInsurers) {
  registrovani(2, "111");
  registrovani(1, "207");
  registrovani(1, "211", "");
  registrovani(1, "111", "12345678", "2023-12-31");
  // The lowest id belongs to the first patient of the 111 pair, so one of that pair remains.
  sql("update Kartoteka set archiv = 1 where id = (select min(id) from Kartoteka)");
  // This row meets the date, insurer, doctor and state conditions; it drops out only because no
  // patient card has the id -5.
  sql("insert into KartotekaRegistrace (pacId, kodReg, datz, datu, kodPoj, kodICL, stavReg) values (-5, '001', "
      "'2024-03-01', '9999-12-31', '111', '12345678', '0')");
  // The list mixes single codes and ranges: 207 passes through 205-210, while 211 lies outside.
  n.pojistovny = "111,205-210";
  const hx::registr::TVysledekSestaveni v = vytvor();
  EXPECT_EQ(v.ZpracovanychRegistraci, 2) << "one of 111 and the one of 207";
  // Insurers are never put together in one document here, so two registrations still need two
  // documents.
  EXPECT_EQ(v.VytvorenychDokladu, 2);

  // No state ticked: every state.
  sql("delete from PojVykony80; delete from PojVykony; delete from PojDoklady");
  // State '3' differs from the one ticked by default, so finding these rows shows that the state
  // condition is gone. With the insurer list empty as well, the 211 registration is held back only
  // by its missing doctor.
  sql("update KartotekaRegistrace set stavReg = '3'");
  n.pojistovny.clear();
  n.stavNevyzadane = false;
  EXPECT_EQ(vytvor().ZpracovanychRegistraci, 2);
}

TEST_F(Doklady, AnExhaustedSeriesOrALockedGroupStoresNothingOfTheGroup) {
  registrovani(3, "111");
  registrovani(2, "207");
  // This takes number 1000, so in the series 1000 to 1001 the group of 111 gets 1001 and the group
  // of 207 has nothing left.
  sql("insert into PojDoklady (id, rok, dokl) values (gen_random_uuid(), 2024, 1000)");
  kontext.rada = {1000, 1001};
  const hx::registr::TVysledekSestaveni v = vytvor();
  EXPECT_EQ(v.stav, hx::registr::TVysledekSestaveni::CiselnaRada);
  EXPECT_EQ(pocet("select count(*) from PojDoklady"), 2) << "the first group's document stays";
  EXPECT_EQ(pocet("select count(*) from KartotekaRegistrace where kodPoj = '207' and stavReg = '0'"), 2);

  // The series is widened again so that the lock is the only obstacle. The 111 registrations are
  // already stamped, which leaves just the 207 group to process.
  kontext.rada = {1000, 9999999};
  // A second connection is needed because a session is never blocked by its own row locks.
  THX_Spojeni jiny(QStringLiteral("jina_stanice"));
  dm->NastavSpojeniForm(jiny);
  {
    hx::data::Transakce t(jiny.db());
    hx::data::spust(jiny.db(), "select id from KartotekaRegistrace where kodPoj = '207' for update");
    EXPECT_EQ(vytvor().stav, hx::registr::TVysledekSestaveni::Zamceno);
  }
  dm->UkonciSpojeniForm(jiny);
  EXPECT_EQ(pocet("select count(*) from KartotekaRegistrace where kodPoj = '207' and stavReg = '0'"), 2);
  // The same two registrations now give their document, so neither failed run had used them up.
  EXPECT_EQ(vytvor().VytvorenychDokladu, 1);
}

TEST_F(Doklady, NumbersAboveTheSixteenBitRangeAreStamped) {
  registrovani(1, "111");
  // A signed 16-bit number ends at 32767, so 40000 would not survive a narrower column or
  // conversion.
  kontext.rada = {40000, 9999999};
  EXPECT_EQ(vytvor().stav, hx::registr::TVysledekSestaveni::Dokonceno);
  EXPECT_EQ(hodnota("select cisDok from KartotekaRegistrace").toInt(), 40000);
}

class Naprava : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    sql("delete from PojDoklady");
  }
  // The arguments start with the document number, but the statement binds the patient and month
  // first. A null kodPojisteni is stored as a typed SQL NULL, and a davka of 0 means not yet
  // billed.
  static void doklad(qint32 dokl, qint32 pacId, int mesic, TDateTime maxDat, const char *cisPojist, const char *kodPoj,
                     const char *kodPojisteni, qint32 davka = 0) {
    sql("insert into PojDoklady (id, pacId, rok, mesic, dokl, maxDat, cispojist, kodpoj, kodPojisteni, druhPojisteni, davka) "
        "values (gen_random_uuid(), ?, 2024, ?, ?, ?, ?, ?, ?, '1', ?)",
        {pacId, mesic, dokl, maxDat.toDateTime(), QString::fromLatin1(cisPojist), QString::fromLatin1(kodPoj),
         kodPojisteni ? QVariant(QString::fromLatin1(kodPojisteni)) : QVariant(QMetaType(QMetaType::QString)), davka});
  }
};

TEST_F(Naprava, SelectsUnbilledDocumentsWhoseInsuranceDiffersAndRewritesThemTogether) {
  const QString A = rc("800101");
  const qint32 a = pacient("Dvořák", "Jan", A);
  // The two periods leave April 2024 uninsured, and the change from 111 to 207 takes effect on 1
  // May.
  pojisteni(a, den(1, 1, 2020), den(31, 3, 2024), A, "111");
  pojisteni(a, den(1, 5, 2024), Konec, A, "207");
  doklad(1, a, 2, den(10, 2, 2024), qPrintable(A), "111", nullptr); // agrees but for the code the row lacks: kept
  doklad(2, a, 5, den(10, 5, 2024), qPrintable(A), "111", nullptr); // changed insurer: repaired
  doklad(3, a, 4, den(10, 4, 2024), qPrintable(A), "111", nullptr); // in the gap: kept
  doklad(4, a, 5, den(11, 5, 2024), qPrintable(A), "111", nullptr, 7); // billed: kept
  doklad(5, a, 7, den(11, 7, 2024), qPrintable(A), "111", nullptr); // outside the months
  const QList<hx::registr::TOpravaPojisteniDokladu> d = hx::registr::NactiDokladyKNaprave(db(), 2024, 1, 6);
  ASSERT_EQ(d.size(), 1);
  EXPECT_EQ(d.at(0).dokl, 2);
  EXPECT_EQ(d.at(0).kodPoj, "207");
  hx::registr::TOpravaPojisteniDokladu chybny;
  EXPECT_EQ(hx::registr::NapravPojisteniDokladu(db(), d, chybny), 1);
  EXPECT_EQ(hodnota("select kodpoj from PojDoklady where dokl = 2").toString(), "207");
  EXPECT_EQ(hodnota("select kodPojisteni from PojDoklady where dokl = 2").toString(), "") << "written as an empty text";
  // toString() gives an empty text for NULL too, so only this check tells the two apart.
  EXPECT_FALSE(hodnota("select kodPojisteni from PojDoklady where dokl = 2").isNull());
  EXPECT_TRUE(hx::registr::NactiDokladyKNaprave(db(), 2024, 1, 6).isEmpty());

  // A document another workstation holds fails the run, and the document repaired before it is rolled back.
  sql("update PojDoklady set kodpoj = '211' where dokl in (2, 4)");
  sql("update PojDoklady set davka = 0 where dokl = 4");
  const QList<hx::registr::TOpravaPojisteniDokladu> znovu = hx::registr::NactiDokladyKNaprave(db(), 2024, 1, 6);
  THX_Spojeni jiny(QStringLiteral("jina_stanice"));
  dm->NastavSpojeniForm(jiny);
  {
    hx::data::Transakce t(jiny.db());
    hx::data::spust(jiny.db(), "select id from PojDoklady where dokl = 4 for update");
    // Without a time limit the update would wait forever, because the lock is held by this same
    // thread. The limit belongs to the session, so it is reset afterwards for later work on the
    // connection.
    hx::data::spust(db(), "set lock_timeout = '100ms'");
    EXPECT_THROW(hx::registr::NapravPojisteniDokladu(db(), znovu, chybny), EHX_Databaze);
    // After a failure the output argument names the document at which the run stopped.
    EXPECT_EQ(chybny.dokl, 4);
    hx::data::spust(db(), "reset lock_timeout");
  }
  dm->UkonciSpojeniForm(jiny);
  // Had the change to document 2 been kept, it would now carry 207 and the count would be 1.
  EXPECT_EQ(pocet("select count(*) from PojDoklady where kodpoj = '211'"), 2);
}

} // namespace
