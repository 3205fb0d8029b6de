// Patient records: loaders by id, registration and insurance at a date, uniqueness, the dependency check.
#include "core/data/records_patients.h"

#include "records_fixture.h"

namespace {

using hx::testing::den;

// Shares the base suite's database and gives each test empty insurance and registration tables, so
// a lookup by date sees only rows added after SetUp. The loaders take one record as both question
// and answer: the test sets the key fields, calls the loader, and finds the rest filled on true or
// its own values untouched on false.
class Pacienti : public hx::testing::ZaznamySuite {
protected:
  // The base SetUp has to come first, because the deletes already use the sql() helper inherited
  // from it.
  void SetUp() override {
    ZaznamySuite::SetUp();
    sql("delete from KartotekaPojisteni");
    sql("delete from KartotekaRegistrace");
  }
  // Adds one insurance period. The insured number and both codes are the same for every row, so
  // tests can tell periods apart only by patient, dates and insurer. Both ends count as insured
  // days: neighbouring periods are given as 30 June and 1 July, not as one shared day.
  void pojisteni(qint32 pacId, TDateTime od, TDateTime po, const QString &kodPoj) {
    sql("insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, pojisteni, druhPojisteni) "
        "values (?, ?, ?, '8001010006', ?, '01', '1')",
        {pacId, od.toDateTime(), po.toDateTime(), kodPoj});
  }
};

TEST_F(Pacienti, PatientByIdCarriesTheRowAndLeavesTheRecordAloneWhenMissing) {
  const qint32 id = pacient("Nováková", "8552150002");
  // Sets the columns that the pacient() call does not take, so the checks below have known values
  // of several kinds: a year, a date, a flag and a text.
  sql("update Kartoteka set matkaRokNar = 1952, datNar = '1985-02-15', izip = 1, interniPoznamka = ? where id = ?",
      {"Alergie na penicilin", id});
  TRec_Kartoteka rec;
  ASSERT_TRUE(NactiRec_Kartoteka_Id(id, rec));
  EXPECT_EQ(rec.id, id);
  EXPECT_EQ(rec.prijmeni, "Nováková");
  EXPECT_EQ(rec.rodCis, "8552150002");
  EXPECT_EQ(rec.matkaRokNar, 1952);
  EXPECT_EQ(rec.datNar, den(15, 2, 1985));
  EXPECT_TRUE(rec.izip);
  EXPECT_FALSE(rec.archiv);
  EXPECT_EQ(rec.interniPoznamka, "Alergie na penicilin");

  // The preset surname is a marker. A loader that cleared or refilled the record before it knew
  // whether the row exists would lose it. The id used for the miss lies 1000 above the one just
  // created and relies on no patient having it.
  TRec_Kartoteka jiny;
  jiny.prijmeni = "předtím";
  EXPECT_FALSE(NactiRec_Kartoteka_Id(id + 1000, jiny));
  EXPECT_EQ(jiny.prijmeni, "předtím");
}

TEST_F(Pacienti, RowJoinedWithTheCardFillsBothRecords) {
  const qint32 id = pacient("Dvořák", "8001010006");
  sql("insert into KartotekaEvidence (pacId, pracoviste, zalKar, osLekarICL, skupina, dia) "
      "values (?, 'PRAK', '2024-03-01', '12345678', 'DIAB', 'E11')",
      {id});
  // One joined row serves both fillers, so each has to pick its own columns out of a row that also
  // carries the other table's.
  const QSqlRecord r = radek("select Kar.*, KarEvi.pracoviste, KarEvi.zalKar, KarEvi.osLekarICL, KarEvi.skupina, "
                             "KarEvi.dia from Kartoteka Kar join KartotekaEvidence KarEvi on KarEvi.pacId = Kar.id "
                             "where Kar.id = ?",
                             {id});
  TRec_Kartoteka kar;
  TRec_KartotekaEvidence evi;
  ASSERT_TRUE(NaplnRec_Kartoteka(r, kar));
  ASSERT_TRUE(NaplnRec_KartotekaEvidence(r, evi));
  EXPECT_EQ(kar.prijmeni, "Dvořák");
  EXPECT_EQ(evi.pracoviste, "PRAK");
  EXPECT_EQ(evi.zalKar, den(1, 3, 2024));
  EXPECT_EQ(evi.dia, "E11");
}

TEST_F(Pacienti, InsuranceIsFoundOnBothEndsOfAPeriodWhateverTheTimeOfDay) {
  const qint32 id = pacient("Svoboda");
  pojisteni(id, den(1, 1, 2023), den(30, 6, 2024), "111");
  pojisteni(id, den(1, 7, 2024), TDateTime::openEnd(), "207");
  // The 23:59 case is the telling one. The first period is stored as ending on 30 June at
  // midnight, so a plain comparison of timestamps would put 23:59 of that day after the end and
  // find no insurer. The expected 111 means that the lookup goes by the day, and 207 starts only
  // on 1 July.
  struct Pripad {
    TDateTime dne;
    const char *kodPoj;
  } pripady[] = {
      {den(1, 1, 2023), "111"},
      {den(30, 6, 2024), "111"},
      {TDateTime::fromDateTime(QDate(2024, 6, 30), QTime(23, 59)), "111"},
      {den(1, 7, 2024), "207"},
      {TDateTime::fromDateTime(QDate(2030, 1, 1), QTime(8, 30)), "207"},
  };
  // A new record for each case, since a successful load overwrites the fields that serve as the
  // key of the next one.
  for (const Pripad &p : pripady) {
    TRec_KartotekaPojisteni rec;
    rec.pacId = id;
    rec.datz = p.dne;
    ASSERT_TRUE(NactiRec_KartotekaPojisteni(rec)) << p.dne.toString().toStdString();
    EXPECT_EQ(rec.kodPoj, p.kodPoj) << p.dne.toString().toStdString();
    EXPECT_EQ(rec.pacId, id);
    EXPECT_EQ(rec.pojisteni, "01");
  }

  // 31 December 2022 is one day before the first period starts. The loader must return false and
  // leave both the preset insurer and the date asked for as they were.
  TRec_KartotekaPojisteni mimo;
  mimo.pacId = id;
  mimo.datz = den(31, 12, 2022);
  mimo.kodPoj = "volajícího";
  EXPECT_FALSE(NactiRec_KartotekaPojisteni(mimo));
  EXPECT_EQ(mimo.kodPoj, "volajícího");
  EXPECT_EQ(mimo.datz, den(31, 12, 2022));
}

TEST_F(Pacienti, RegistrationIsTheOneOfTheRegistrarValidOnTheDay) {
  const qint32 id = pacient("Procházková");
  // On 15 May 2024 two of these rows are valid, one under 001 and one under 002, so the date alone
  // does not decide and kodReg has to pick the row. Code 001 also has an older, closed period,
  // which only the date can tell from the current one.
  sql("insert into KartotekaRegistrace (pacId, datz, datu, kodReg, kodICL, stavReg, rokDok, cisDok) values "
      "(?, '2020-01-01', '2022-12-31', '001', '11111111', '2', 2020, 5), "
      "(?, '2023-01-01', '9999-12-31', '001', '22222222', '1', 2023, 7), "
      "(?, '2023-01-01', '9999-12-31', '002', '33333333', '2', 2023, 8)",
      {id, id, id});
  TRec_KartotekaRegistrace rec;
  rec.pacId = id;
  rec.kodReg = "001";
  rec.datz = den(15, 5, 2024);
  ASSERT_TRUE(NactiRec_KartotekaRegistrace(rec));
  EXPECT_EQ(rec.kodICL, "22222222");
  EXPECT_EQ(rec.cisDok, 7);
  // The stored end 9999-12-31 reads back as the open end, so the two can be compared directly.
  EXPECT_EQ(rec.datu, TDateTime::openEnd());

  // The record still holds the previous answer, including the open end in datu, and only the start
  // day is changed. The older row, valid up to that very day, is found all the same, so a datu
  // left over from an earlier load does not narrow this lookup.
  rec.datz = den(31, 12, 2022);
  ASSERT_TRUE(NactiRec_KartotekaRegistrace(rec));
  EXPECT_EQ(rec.kodICL, "11111111");

  TRec_KartotekaRegistrace nic;
  nic.pacId = id;
  nic.kodReg = "003";
  nic.datz = den(15, 5, 2024);
  nic.kodICL = "volajícího";
  EXPECT_FALSE(NactiRec_KartotekaRegistrace(nic));
  EXPECT_EQ(nic.kodICL, "volajícího");
}

TEST_F(Pacienti, BirthNumberAndCardAreUnique) {
  const qint32 a = pacient("Černý", "9203040000");
  // The surname differs, so it is the repeated birth number alone that the database refuses. The
  // error arrives as an EHX_Databaze exception and not as a return value.
  EXPECT_THROW(pacient("Černá", "9203040000"), EHX_Databaze);
  // Patients without a birth number are many.
  pacient("Bez čísla");
  pacient("Bez čísla", QString(""));
  pacient("Bez čísla");

  // The key is the patient together with the workplace. The same patient may have a card at PRAK
  // and another at CHIR, but a second one at PRAK is refused.
  sql("insert into KartotekaEvidence (pacId, pracoviste) values (?, 'PRAK')", {a});
  sql("insert into KartotekaEvidence (pacId, pracoviste) values (?, 'CHIR')", {a});
  EXPECT_THROW(sql("insert into KartotekaEvidence (pacId, pracoviste) values (?, 'PRAK')", {a}), EHX_Databaze);
}

TEST_F(Pacienti, WaitingRoomViewKeepsEntriesWhosePatientIsGone) {
  sql("insert into CisCekarny (kod, naz) values ('C1', 'Čekárna praktika')");
  const qint32 id = pacient("Malá", "7556120000");
  sql("update Kartoteka set tObec = 'Brno', tPSC = '60200' where id = ?", {id});
  const QUuid s = QUuid::createUuid(), bez = QUuid::createUuid();
  // The second entry names a waiting room and a patient that have no row. The insert must still
  // succeed, so the table itself does not insist on either of them existing.
  sql("insert into Cekarna (id, cekarna, pacId, prichod) values (?, 'C1', ?, '2024-05-02 08:15'), "
      "(?, 'XX', 999999, '2024-05-02 09:00')",
      {s.toString(QUuid::WithoutBraces), id, bez.toString(QUuid::WithoutBraces)});

  TRec_CekarnaKartoteka rec;
  ASSERT_TRUE(NaplnRec_CekarnaKartoteka(radek("select * from V_CekarnaKartoteka where id = ?",
                                              {s.toString(QUuid::WithoutBraces)}),
                                        rec));
  EXPECT_EQ(rec.id, s);
  EXPECT_EQ(rec.cekarnaNaz, "Čekárna praktika");
  EXPECT_EQ(rec.prijmeni, "Malá");
  EXPECT_EQ(rec.tPSC, "60200");
  EXPECT_EQ(rec.prichod, TDateTime::fromDateTime(QDate(2024, 5, 2), QTime(8, 15)));
  // The insert gives no departure time, and the null column reads back as a null date.
  EXPECT_TRUE(rec.odchod.isNull());

  // The same record is filled again on purpose. It still holds the names from the first entry, so
  // the empty texts checked below also show that null columns overwrite old values instead of
  // being skipped. The entry's own patient id and room code stay readable.
  ASSERT_TRUE(NaplnRec_CekarnaKartoteka(radek("select * from V_CekarnaKartoteka where id = ?",
                                              {bez.toString(QUuid::WithoutBraces)}),
                                        rec));
  EXPECT_EQ(rec.pacId, 999999);
  EXPECT_EQ(rec.cekarna, "XX");
  EXPECT_TRUE(rec.cekarnaNaz.isEmpty());
  EXPECT_TRUE(rec.prijmeni.isEmpty());
  EXPECT_TRUE(rec.rodCis.isEmpty());

  TRec_Cekarna cek;
  ASSERT_TRUE(NaplnRec_Cekarna(radek("select * from Cekarna where id = ?", {s.toString(QUuid::WithoutBraces)}), cek));
  EXPECT_EQ(cek.cekarna, "C1");
  EXPECT_EQ(cek.pacId, id);
}

// The loaders used to fill the caller's record straight from the row: a value that did not convert left
// it half filled and the answer was true. A column widened in this suite's own database holds such a
// value.
class PacientiNecitelnyRadek : public hx::testing::ZaznamySuite {};

TEST_F(PacientiNecitelnyRadek, LoadersReportARowThatCannotBeReadAndKeepTheRecord) {
  // Each widened column can hold a number too big for its record field: 70000 does not fit 16 bits
  // and 5000000000 does not fit 32 bits. The narrower columns would refuse such values at the
  // insert, so the loaders could not be tested with them.
  sql("alter table Kartoteka alter column matkaRokNar type integer");
  sql("alter table KartotekaRegistrace alter column cisDok type bigint");
  sql("alter table KartotekaPojisteni alter column id type bigint");
  const qint32 id = pacient("Veselá");
  sql("update Kartoteka set matkaRokNar = 70000 where id = ?", {id});
  sql("insert into KartotekaRegistrace (pacId, datz, datu, kodReg, kodICL, cisDok) "
      "values (?, '2020-01-01', '9999-12-31', '001', '11111111', 5000000000)",
      {id});

  // Surname and id could be read from this row without trouble, and only the year is out of range.
  // Both keep the caller's values, which shows that one unreadable column rejects the whole row
  // and nothing is copied in part.
  TRec_Kartoteka kar;
  kar.prijmeni = "volajícího";
  EXPECT_FALSE(NactiRec_Kartoteka_Id(id, kar));
  EXPECT_EQ(kar.prijmeni, "volajícího");
  EXPECT_EQ(kar.id, 0);

  TRec_KartotekaRegistrace reg;
  reg.pacId = id;
  reg.kodReg = "001";
  reg.datz = den(1, 1, 2024);
  EXPECT_FALSE(NactiRec_KartotekaRegistrace(reg));
  // The doctor's number 11111111 is readable in the row, yet it must not reach the record, because
  // cisDok in the same row does not convert.
  EXPECT_TRUE(reg.kodICL.isEmpty());
  EXPECT_EQ(reg.datz, den(1, 1, 2024));

  // Here the unreadable value is the row's own id, so it is given explicitly instead of being left
  // to the database.
  sql("insert into KartotekaPojisteni (id, pacId, datz, datu, kodPoj) values (5000000000, ?, '2020-01-01', "
      "'9999-12-31', '111')",
      {id});
  TRec_KartotekaPojisteni poj;
  poj.pacId = id;
  poj.datz = den(1, 1, 2024);
  EXPECT_FALSE(NactiRec_KartotekaPojisteni(poj));
  EXPECT_TRUE(poj.kodPoj.isEmpty());
}

// Builds rows for tables whose columns the tests do not know in advance. radekPro asks the
// database which columns a table requires and makes up a value for each, so the dependency check
// can be tried on the whole list of tables without an insert written for each one.
class ZavislostiPacienta : public hx::testing::ZaznamySuite {
protected:
  // A row of the table for the patient, whatever else the table requires.
  void radekPro(const QString &tabulka, qint32 pacId) {
    // A trip belongs to a travel log, which the foreign key wants to exist.
    const QString vykaz = "'00000000-0000-0000-0000-0000000000a1'";
    // The log has one fixed id, so a repeated call meets an existing row. The conflict clause
    // turns that into a no-op, and several trips can share the log.
    if (tabulka == "VykazyJizdJizdy")
      sql("insert into VykazyJizd (id) values (" + vykaz + ") on conflict do nothing");
    // The two lists run in parallel: a name and its value must be appended together and in the
    // same order. The patient's column goes in first by hand, which is why the query below leaves
    // it out.
    QStringList nazvy{"pacid"};
    QStringList hodnoty{QString::number(pacId)};
    // Asks only for columns that the insert must name: not nullable, without a default and not
    // numbered by the database. PostgreSQL keeps unquoted names in lower case, hence lower() and
    // the lower-case 'pacid'.
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(),
                                  "select column_name, data_type from information_schema.columns where table_name = "
                                  "lower(?) and is_nullable = 'NO' and column_default is null and is_identity = 'NO' "
                                  "and column_name <> 'pacid'",
                                  {tabulka});
    while (q.next()) {
      const QString typ = q.value(1).toString();
      nazvy << q.value(0).toString();
      // The order of the tests matters. vykazid has to be matched by name before the uuid type,
      // otherwise it would get a random id that points to no travel log. A type that matches no
      // branch gets 1, which suits numeric columns.
      hodnoty << (q.value(0).toString() == "vykazid" ? vykaz
                  : typ == "uuid"                 ? "gen_random_uuid()"
                  : typ.startsWith("timestamp") ? "localtimestamp"
                  : typ.contains("char") || typ == "text" ? "'1'"
                  : typ == "bytea"              ? "'\\x00'::bytea"
                                                : "1");
    }
    // The values are pieces of SQL such as gen_random_uuid() or localtimestamp. They have to stand
    // in the statement's text, because a bound parameter would be taken as data and not evaluated.
    sql(QStringLiteral("insert into %1 (%2) values (%3)").arg(tabulka, nazvy.join(", "), hodnoty.join(", ")));
  }
};

TEST_F(ZavislostiPacienta, NamesEveryDependentTableInTheOrderOfTheCheck) {
  const qint32 ucty = pacient("Účetní");
  // The vaccination is inserted before the account, but the expected list names the account first.
  // The order therefore comes from the check and not from the data, and the titles are appended
  // behind what the list already held.
  radekPro("Ockovani", ucty);
  radekPro("Ucty", ucty);
  QStringList seznam{"předchozí"};
  TRec_Kartoteka rec;
  rec.id = ucty;
  EXPECT_TRUE(KontrolaZavislostiPacienta(rec, seznam));
  EXPECT_EQ(seznam, QStringList({"předchozí", "Cenové plány/účty za ošetření pacientů", "Evidence očkování"}));

  // A card and an insurance period do not make a patient dependent on anything, so the check
  // returns false and adds nothing to the list.
  const qint32 cisty = pacient("Bez záznamů");
  sql("insert into KartotekaEvidence (pacId, pracoviste) values (?, 'PRAK')", {cisty});
  sql("insert into KartotekaPojisteni (pacId, datz, datu) values (?, '2020-01-01', '9999-12-31')", {cisty});
  QStringList prazdny;
  rec.id = cisty;
  EXPECT_FALSE(KontrolaZavislostiPacienta(rec, prazdny)) << "the patient's own histories do not count";
  EXPECT_TRUE(prazdny.isEmpty());

  const qint32 vsude = pacient("Všude");
  // Uses the same table list as the data layer, so a table added there gets its row here
  // automatically, provided radekPro can fill its required columns.
  for (const QString &tabulka : hx::data::tabulkyZavislostiPacienta())
    radekPro(tabulka, vsude);
  QStringList vse;
  rec.id = vsude;
  EXPECT_TRUE(KontrolaZavislostiPacienta(rec, vse));
  // Compares order as well as content. A new dependent table needs its title here at the place
  // where the check visits it; accounts before vaccinations agrees with the first part of the
  // test.
  EXPECT_EQ(vse, QStringList({"Lékařské zprávy, nálezy", "Dekursy", "Anamnézy", "Recepty", "Žádanky",
                              "Pojišťovna - doklady", "Elektronická komunikace (odchozí zprávy)",
                              "Dispenzarizace pacienta", "Multimediální dokumentace (obrázky, video)",
                              "Zpráva z laboratoře - hlavička", "Cenové plány/účty za ošetření pacientů",
                              "Konziliární zprávy", "Protetické štítky pacienta", "Neschopenky pacientů",
                              "Objednávky pacientů", "Evidence očkování", "Periodické prohlídky", "Čekárna",
                              "SMS Komunikace", "Statistika", "Poznámky", "Elektronické žádanky",
                              "Položky výkazů jízd"}));
}

} // namespace
