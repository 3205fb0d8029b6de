// Prescriptions, positive lists, requests and the message tables: loaders, unique numbers, edge values.
#include "core/data/records_messages.h"
#include "core/data/records_prescriptions.h"
#include "core/data/records_requests.h"

#include "records_fixture.h"

namespace {

using hx::testing::den;
using hx::testing::guid;


// Lookups in these tests run against a table holding just the rows the test itself adds, since the
// chosen drug depends on every row of the group.
class PozitivniListy : public hx::testing::ZaznamySuite {
protected:
  // The base set-up runs first, then the table is emptied, so leftover rows cannot win a lookup by
  // a lower order.
  void SetUp() override {
    ZaznamySuite::SetUp();
    sql("delete from PozitivniListy");
  }
  // od and po become datz and datu, the first and last day of validity. The values are bound, so a
  // code with an apostrophe arrives unchanged.
  void lek(const QString &atc, const QString &kod, const QVariant &poradi, TDateTime od, TDateTime po) {
    sql("insert into PozitivniListy (id, atc, kod, poradi, datz, datu) values (gen_random_uuid(), ?, ?, ?, ?, ?)",
        {atc, kod, poradi, od.toDateTime(), po.toDateTime()});
  }
};

// Each losing row fails for one reason: 0000002 has a higher order, 0000011 ties on order 1 but
// has the higher code, 0000000 is out of date, 0000099 belongs to another group. 0000011 goes in
// before 0000010, so insertion order alone would give the wrong answer.
TEST_F(PozitivniListy, GroupGivesItsPreferredDrugValidOnTheDay) {
  const TDateTime d = den(1, 3, 2024);
  lek("C09AA05", "0000002", 2, den(1, 1, 2024), TDateTime::openEnd());
  lek("C09AA05", "0000011", 1, den(1, 1, 2024), TDateTime::openEnd());
  lek("C09AA05", "0000010", 1, d, TDateTime::openEnd());
  lek("C09AA05", "0000000", 0, den(1, 1, 2023), den(29, 2, 2024)); // ended the day before
  lek("C10AA01", "0000099", 0, den(1, 1, 2024), TDateTime::openEnd());

  TRec_PozitivniListy rec;
  rec.atc = "C09AA05";
  // The record is both question and answer: datz goes in as the moment asked about, here 16:45,
  // and comes back as the start of the row found, which is midnight of d.
  rec.datz = TDateTime::fromDateTime(QDate(2024, 3, 1), QTime(16, 45));
  rec.datu = den(31, 12, 2024); // no interval mode here
  ASSERT_TRUE(NactiRec_PozitivniListy_Atc(rec));
  EXPECT_EQ(rec.kod, "0000010") << "lowest order, the lower code on a tie, valid from the day itself";
  EXPECT_EQ(rec.poradi, 1);
  EXPECT_EQ(rec.datz, d);

  // The first load overwrote the record, so the group and the day are set again before it is
  // reused.
  rec.atc = "C09AA05";
  // The last day of validity still counts: 0000000 ends on this day and its order 0 beats the
  // order 1 of 0000011, while 0000010 starts a day later.
  rec.datz = den(29, 2, 2024);
  ASSERT_TRUE(NactiRec_PozitivniListy_Atc(rec));
  EXPECT_EQ(rec.kod, "0000000");
}

TEST_F(PozitivniListy, DrugByCodeIsFoundOnItsFirstDayAndCodesAreBound) {
  // The apostrophe would end a quoted literal if the lookup pasted the code into its statement
  // instead of binding it.
  lek("N02BE01", "12'45", 1, den(1, 6, 2024), TDateTime::openEnd());
  TRec_PozitivniListy rec;
  rec.kod = "12'45";
  rec.datz = den(1, 6, 2024);
  ASSERT_TRUE(NactiRec_PozitivniListy(rec));
  EXPECT_EQ(rec.atc, "N02BE01");

  TRec_PozitivniListy driv;
  driv.kod = "12'45";
  driv.datz = den(31, 5, 2024);
  // A value put in beforehand shows that a miss, here one day before validity starts, leaves the
  // caller's record as it was.
  driv.atc = "volajícího";
  EXPECT_FALSE(NactiRec_PozitivniListy(driv));
  EXPECT_EQ(driv.atc, "volajícího");
}

class Recepty : public hx::testing::ZaznamySuite {};

TEST_F(Recepty, NumbersBeyondThirtyTwoBitsAndUniqueNumbers) {
  const QUuid rec1 = QUuid::createUuid(), rec2 = QUuid::createUuid();
  sql("insert into ReceptyCisla (recId, cisloReceptu, idReceptu) values (?, 9876543210123, 'A9876543210123')",
      {guid(rec1)});
  TRec_ReceptyCisla cis;
  ASSERT_TRUE(NaplnRec_ReceptyCisla(radek("select * from ReceptyCisla"), cis));
  EXPECT_EQ(cis.cisloReceptu, 9876543210123LL);
  EXPECT_EQ(cis.recId, rec1);
  // Each of the two inserts repeats one stored value and changes the others, so the number and the
  // text identifier are shown to be unique separately.
  EXPECT_THROW(sql("insert into ReceptyCisla values (?, 9876543210123, 'B1')", {guid(rec2)}), EHX_Databaze);
  EXPECT_THROW(sql("insert into ReceptyCisla values (?, 1, 'A9876543210123')", {guid(rec2)}), EHX_Databaze);
}

TEST_F(Recepty, ItemAmountsAreExactAndFlagsReadAsBooleans) {
  const QUuid rec = QUuid::createUuid();
  sql("insert into ReceptyLeky (id, recId, poradi, typCisLec, typKod, kod, poc, naz, maxi, mfc, nezamenovat, "
      "zvysenaUhrada) values (gen_random_uuid(), ?, 1, 'SUKL', '1', '0012345', 3, 'Paralen 500 mg', 137.1234, 0.0001, "
      "1, null)",
      {guid(rec)});
  TRec_ReceptyLeky lek;
  ASSERT_TRUE(NaplnRec_ReceptyLeky(radek("select * from ReceptyLeky"), lek));
  // raw() counts ten-thousandths: 137.1234 gives 1371234 and 0.0001 gives 1, so a rounding on the
  // way through a double would show.
  EXPECT_EQ(lek.maxi.raw(), 1371234);
  EXPECT_EQ(lek.mfc.raw(), 1);
  EXPECT_TRUE(lek.nezamenovat);
  // The column holds SQL null, not 0, and must still read as false.
  EXPECT_FALSE(lek.zvysenaUhrada);
  EXPECT_TRUE(lek.erpIdLp.isNull());
}

TEST_F(Recepty, LogRowWithoutPrescriptionKeepsItsMessageBytes) {
  // The text mixes two-byte UTF-8 letters with the control byte 0x01, which XML 1.0 does not
  // allow, so the column must store bytes without parsing or recoding them.
  const QByteArray obalka = "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope>Žluť\x01</s:Envelope>";
  sql("insert into LogErp (id, recId, metoda, smer, idPodani, datumCasPodani, datumCasKomunikace, stanice, userId, obsah) "
      "values (gen_random_uuid(), null, 'AppPing', 'out', '00000000-0000-0000-0000-000000000000', "
      "'1899-12-30', '2024-05-01 10:11:12.345', 'PC1', gen_random_uuid(), ?)",
      {obalka});
  TRec_LogErp log;
  ASSERT_TRUE(NaplnRec_LogErp(radek("select * from LogErp"), log));
  EXPECT_TRUE(log.recId.isNull());
  EXPECT_EQ(log.metoda, "AppPing");
  EXPECT_EQ(log.obsah, obalka);
  // The row stores 1899-12-30 as an ordinary date, not SQL null, and the loader still turns it
  // into a null time.
  EXPECT_TRUE(log.datumCasPodani.isNull());
  EXPECT_EQ(log.datumCasKomunikace, TDateTime::fromDateTime(QDate(2024, 5, 1), QTime(10, 11, 12, 345)));
}

TEST_F(Recepty, RequestKeepsItsContentDocumentWhole) {
  QString xml = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><Zadanka><typ>DESK16_K</typ><duvod>";
  // 500 repeats of 23 characters make 11,500, enough to reveal a column or a read that cuts long
  // text.
  for (int i = 0; i < 500; ++i)
    xml += "Bolesti zad, vyšetření ";
  xml += "</duvod></Zadanka>";
  const QUuid id = QUuid::createUuid();
  sql("insert into Zadanky (id, pacId, pracoviste, typ, nazev, datZad, dataZadanky) values (?, 1, 'PRAK', 'DESK16_K', "
      "'Poukaz na vyšetření/ošetření K', '2024-02-01', ?)",
      {guid(id), xml});
  TRec_Zadanky rec;
  ASSERT_TRUE(NaplnRec_Zadanky(radek("select * from Zadanky"), rec));
  EXPECT_EQ(rec.dataZadanky, xml);
  EXPECT_EQ(rec.nazev, "Poukaz na vyšetření/ošetření K");
  EXPECT_FALSE(rec.neplatna);
}

TEST_F(Recepty, LabRequestNumbersAreUniqueAndItemsHangOnTheirRequest) {
  // The workplace, the patient and the request go in before the rows that refer to them.
  sql("insert into CisPracoviste (kod, naz) values ('LAB', 'Laboratoř')");
  const qint32 pac = pacient("Bartoš", "0101010008");
  const QUuid z = QUuid::createUuid();
  sql("insert into ElZadanky (id, pacId, pracoviste, datCas, diag, statim, UserName) values (?, ?, 'LAB', "
      "'2024-06-03 07:30', 'E11', 1, 'novak')",
      {guid(z), pac});
  sql("insert into ElZadankyCisla values (?, 3000000000, 'EZ3000000000')", {guid(z)});
  sql("insert into ElZadankyPolozky (id, elZadankaId, lclp, nclp, typHodnoty, hodnota) values "
      "(gen_random_uuid(), ?, 'GLU', '01234', 'boolean', 'true')",
      {guid(z)});
  TRec_ElZadanky hlav;
  TRec_ElZadankyCisla cis;
  TRec_ElZadankyPolozky pol;
  ASSERT_TRUE(NaplnRec_ElZadanky(radek("select * from ElZadanky"), hlav));
  ASSERT_TRUE(NaplnRec_ElZadankyCisla(radek("select * from ElZadankyCisla"), cis));
  ASSERT_TRUE(NaplnRec_ElZadankyPolozky(radek("select * from ElZadankyPolozky"), pol));
  EXPECT_TRUE(hlav.statim);
  EXPECT_EQ(hlav.pacId, pac);
  // 3000000000 is above 2147483647, so a signed 32-bit member could not hold it.
  EXPECT_EQ(cis.cisloElZadanky, 3000000000LL);
  EXPECT_EQ(pol.elZadankaId, z);
  EXPECT_EQ(pol.typHodnoty, "boolean");
  EXPECT_THROW(sql("insert into ElZadankyCisla values (gen_random_uuid(), 3000000000, 'jiné')"), EHX_Databaze);
  EXPECT_THROW(sql("insert into ElZadankyPolozky (id, elZadankaId) values (gen_random_uuid(), gen_random_uuid())"),
               EHX_Databaze);
  // The patient exists, so the unknown workplace is the reference that makes this insert fail.
  EXPECT_THROW(sql("insert into ElZadanky (id, pacId, pracoviste) values (gen_random_uuid(), ?, 'NENÍ')", {pac}),
               EHX_Databaze);
}

class Zpravy : public hx::testing::ZaznamySuite {};

TEST_F(Zpravy, QueuedMessageIsUnsentAndItsKindStaysAsStored) {
  const QUuid id = QUuid::createUuid();
  // oznSoub and dat are left out so that the server has to fill them, and odeslan is an explicit
  // null that must read as unsent.
  sql("insert into ElKomOut (id, pacId, pracoviste, typKom, prijemce, jmSoubor, obsah, UserName, odeslan) "
      "values (?, 5, 'PRAK', 2, 'IZIGATE', 'ZPR1', '{\\rtf1 zpráva}', 'novak', null)",
      {guid(id)});
  TRec_ElKomOut rec;
  ASSERT_TRUE(NaplnRec_ElKomOut(radek("select * from ElKomOut"), rec));
  EXPECT_FALSE(rec.odeslan);
  EXPECT_EQ(rec.typKom, 2);
  EXPECT_GT(rec.oznSoub, 0) << "the counter comes from the server";
  EXPECT_FALSE(rec.dat.isNull()) << "the row is dated when it is queued";
  EXPECT_EQ(rec.obsah, "{\\rtf1 zpráva}");
}

TEST_F(Zpravy, TextMessageReadsTheSameFromTheTableAndTheView) {
  const qint32 pac = pacient("Kučerová");
  const QUuid s = QUuid::createUuid(), user = QUuid::createUuid();
  sql("insert into SMSKomunikace (id, smerZpravy, pacId, zarazeni, telCislo, zprava, odesilatelId, smsCena, UserId) "
      "values (?, '1', ?, '2024-05-05 08:00', '+420777123456', 'Připomínáme termín', 'ordinace', 1.2345, ?)",
      {guid(s), pac, guid(user)});
  // The second row has no patient card, only a contact name. With two rows in the table, the reads
  // below must pick theirs by id or pacId.
  sql("insert into SMSKomunikace (id, smerZpravy, pacId, kontakt, zprava, UserId) values "
      "(gen_random_uuid(), '1', 0, 'Pan Novák', 'Bez karty', ?)",
      {guid(user)});

  TRec_SMSKomunikace tab, pohled;
  ASSERT_TRUE(NaplnRec_SMSKomunikace(radek("select * from SMSKomunikace where id = ?", {guid(s)}), tab));
  // The view's row is kept in r because triJmeno is checked on the row itself, after the same
  // loader has filled the record from it.
  const QSqlRecord r = radek("select * from V_SMSKomunikace where id = ?", {guid(s)});
  ASSERT_TRUE(NaplnRec_SMSKomunikace(r, pohled));
  EXPECT_EQ(tab.userId, user);
  EXPECT_EQ(pohled.userId, user);
  EXPECT_EQ(pohled.odesilatelId, "ordinace");
  EXPECT_EQ(tab.odesilatelId, pohled.odesilatelId);
  EXPECT_EQ(tab.smsCena.raw(), 12345);
  EXPECT_TRUE(tab.odeslani.isNull()) << "not sent yet";
  EXPECT_TRUE(tab.smsId.isEmpty());
  EXPECT_EQ(r.value("triJmeno").toString(), "Kučerová Jan");

  const QSqlRecord kontakt = radek("select * from V_SMSKomunikace where pacId = 0");
  // Without a patient to take the name from, the view must keep the row and show the contact in
  // triJmeno, leaving prijmeni null.
  EXPECT_EQ(kontakt.value("triJmeno").toString(), "Pan Novák");
  EXPECT_TRUE(kontakt.value("prijmeni").isNull());
}

} // namespace
