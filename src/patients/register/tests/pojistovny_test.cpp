// The insurers and their rates without the windows: the checks in their order, the code that other tables keep,
// the stored form, the starting values of a new and a changed rate, the collision test and the change's write.
#include "patients/register/pojistovny.h"
#include "patients/register/sazby.h"

#include "registr_fixture.h"

namespace {

using hx::registr::testing::den;
using hx::registr::testing::rc;

// The end date for rows with no limit; the stored form comes from toDateTime(), and records are
// checked for it with isOpenEnd().
const TDateTime Konec = TDateTime::openEnd();

// Every test starts with three insurers, no rates, one transport code and two specialties, so
// expected counts and collisions depend only on the rows the test itself adds.
class Pojistovny : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    // The rates have to be empty: a leftover row of insurer 111 could collide with the tested
    // periods, and the write test finds its new row merely as the one with another id.
    sql("delete from CisSazby");
    sql("delete from CisPojistovny");
    sql("insert into CisPojistovny (kodpoj, nazev, vychoziPojistovna) values ('111', 'Všeobecná zdravotní pojišťovna', 1), "
        "('207', 'Oborová zdravotní pojišťovna', 0), ('211', 'Zdravotní pojišťovna MV', 0)");
    sql("delete from CisVZP_Doprava");
    sql("delete from CisVZP_Odbornosti");
    // With 01 as the single transport code, 99 is certain to be unknown.
    sql("insert into CisVZP_Doprava (kod, datz, datu, naz) values ('01', '2000-01-01', '9999-12-31', 'Sanitní vůz')");
    // Specialty 002 begins in 2020 while 001 reaches back to 2000, so a 2019 rate for 002 falls
    // outside its validity.
    sql("insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', '9999-12-31', 'Všeobecné "
        "praktické lékařství'), ('002', '2020-01-01', '9999-12-31', 'Praktické lékařství pro děti a dorost')");
  }
  // Ids are looked up by code because the inserts leave them to the database; an unknown code
  // gives 0, the value the tests use for a new insurer.
  static qint32 id(const char *kod) { return hodnota("select id from CisPojistovny where kodpoj = ?", {QString::fromLatin1(kod)}).toInt(); }
  // Inserts the row directly, without KontrolaSazby or UlozSazbu, so a test can set up any period.
  // An empty doctor or specialty is written as a typed NULL, not as an empty string, and the new
  // row's id is returned.
  static qint32 sazba(const QString &kodPoj, TDateTime od, TDateTime po, const QString &icl = {}, const QString &odb = {}) {
    return hodnota("insert into CisSazby (kod_poj, datz, datu, kod_icl, kod_odb, typSaz) values (?, ?, ?, ?, ?, 1) returning id",
                   {kodPoj, od.toDateTime(), po.toDateTime(), icl.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(icl),
                    odb.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(odb)})
        .toInt();
  }
};

TEST_F(Pojistovny, ChecksComeInTheirOrderAndACodeOtherTablesKeepCannotChange) {
  TRec_CisPoj r;
  r.nazev = "Česká průmyslová zdravotní pojišťovna";
  // In `opravovany`, 0 means a new insurer, -1 stands for the id of 111 and -2 for that of 207;
  // the loop swaps in the real ids. An empty `zprava` and `pole` mean the record passes. The name
  // " " shows that blanks alone count as not filled in.
  struct Pripad {
    const char *kod;
    qint32 opravovany;
    const char *puvodni;
    const char *nazev;
    const char *zprava;
    const char *pole;
  } const pripady[] = {
      {"", 0, "", "ČPZP", "Kód zdravotní pojišťovny musí být vyplněn!", "E_KodPoj"},
      {"207", 0, "", "ČPZP", "Zadaný kód zdravotní pojišťovny již existuje!", "E_KodPoj"},
      {"207", -1, "111", "ČPZP", "Zadaný kód zdravotní pojišťovny již existuje!", "E_KodPoj"},
      {"205", 0, "", " ", "Název zdravotní pojišťovny musí být vyplněn!", "E_Nazev"},
      {"205", 0, "", "ČPZP", "", ""},
      {"207", -2, "207", "OZP", "", ""}, // a correction keeps its own code
  };
  const qint32 vzp = id("111"), ozp = id("207");
  // The record is shared by all rounds, which is harmless because each round sets both the code
  // and the name again.
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.kod);
    r.kodpoj = QString::fromLatin1(p.kod);
    r.nazev = QString::fromUtf8(p.nazev);
    const qint32 opravovany = p.opravovany == -1 ? vzp : p.opravovany == -2 ? ozp : 0;
    const hx::registr::ChybaZadani ch = hx::registr::KontrolaPojistovny(db(), r, opravovany, QString::fromLatin1(p.puvodni));
    EXPECT_EQ(ch.text, QString::fromUtf8(p.zprava));
    EXPECT_EQ(ch.pole, QString::fromLatin1(p.pole));
  }

  // The code of an insurer that a patient's history carries stays; one nobody uses may change.
  const qint32 pac = pacient("Dvořák", "Jan", rc("800101"));
  // This insurance row is what ties 211 to a patient.
  pojisteni(pac, den(1, 1, 2020), Konec, rc("800101"), "211");
  // 213 belongs to no insurer, so the duplicate check cannot be what refuses the change.
  r.kodpoj = "213";
  r.nazev = "Zdravotní pojišťovna MV";
  const hx::registr::ChybaZadani ch = hx::registr::KontrolaPojistovny(db(), r, id("211"), "211");
  // Only the beginning is compared, since the message goes on to name the tables that hold the
  // code.
  EXPECT_TRUE(ch.text.startsWith("Kód zdravotní pojišťovny nelze změnit z důvodu závislosti dalších záznamů!")) << ch.text.toStdString();
  EXPECT_TRUE(ch.text.contains("Historie pojištění pacientů"));
  // The record still carries 213, so this is a change from 207 to 213; it passes because nothing
  // refers to 207.
  EXPECT_TRUE(hx::registr::KontrolaPojistovny(db(), r, id("207"), "207").ok());
}

TEST_F(Pojistovny, UsageListsEveryTableThatKeepsTheCode) {
  // An insurer's own row in CisPojistovny does not count as a use of its code.
  EXPECT_TRUE(hx::registr::ZavislostiPojistovny(db(), "207").isEmpty());
  const QString cislo = rc("855305");
  const qint32 pac = pacient("Nováková", "Eva", cislo, "207");
  EXPECT_EQ(hx::registr::ZavislostiPojistovny(db(), "207"), QStringList{"Kartotéka pacientů"});
  registrace(pac, "001", den(1, 1, 2024), Konec, cislo, "207");
  sql("insert into PojDoklady (id, rok, dokl, kodpoj) values (gen_random_uuid(), 2024, 1, '207')");
  // The whole list is compared, so the order matters too: patients, then registrations, then
  // documents. The patient's card stays listed once although a registration now uses the code as
  // well.
  EXPECT_EQ(hx::registr::ZavislostiPojistovny(db(), "207"),
            (QStringList{"Kartotéka pacientů", "Historie registrací pacientů", "Doklady pro zdravotní pojišťovny"}));
  // Neither this class's SetUp nor that of RegistrSuite empties PojDoklady, so the row is removed
  // here.
  sql("delete from PojDoklady");
}

// One record is repaired step by step, and each repair uncovers the next check: transport code,
// then portal type, then gateway address. The last two are reached only after electronic
// submission is switched on.
TEST_F(Pojistovny, FurtherChecksOfTransportCodeAndPortal) {
  TRec_CisPoj r;
  r.vychoziKodDop = "99";
  EXPECT_EQ(hx::registr::KontrolaPojistovnyDalsi(r).text, "Zadaný kód dopravy neexistuje!");
  r.vychoziKodDop = "01";
  EXPECT_TRUE(hx::registr::KontrolaPojistovnyDalsi(r).ok());
  r.elektronickePodani = true;
  EXPECT_EQ(hx::registr::KontrolaPojistovnyDalsi(r).pole, "E_TypPortalu");
  r.typPortalu = "PZP";
  EXPECT_EQ(hx::registr::KontrolaPojistovnyDalsi(r).text, "Adresa brány musí být vyplněna!");
  r.adresaBrany = "https://brana.example/kom_brana.phtml";
  EXPECT_TRUE(hx::registr::KontrolaPojistovnyDalsi(r).ok());
  TRec_CisPoj adresa;
  adresa.adr1 = "VZP ČR";
  adresa.ulice = "Orlická 4";
  adresa.psc = "13000";
  // Name, street and postcode without a town still count as incomplete; adding the town is enough
  // to complete the address.
  EXPECT_TRUE(hx::registr::JeNeuplnaAdresaPojistovny(adresa));
  adresa.mesto = "Praha 3";
  EXPECT_FALSE(hx::registr::JeNeuplnaAdresaPojistovny(adresa));
}

TEST_F(Pojistovny, CorrectionStoresTheDocumentedFormAndMovesRatesWithAChangedCode) {
  // Two insurers get a rate so that the code change can be seen to move the rate of 211 and leave
  // that of 207 alone.
  const qint32 stara = sazba("211", den(1, 1, 2024), Konec);
  sazba("207", den(1, 1, 2024), Konec);
  TRec_CisPoj r;
  ASSERT_TRUE(hx::registr::NactiPojistovnu(db(), id("211"), r));
  r.kodpoj = "213";
  r.adr1 = "Zdravotní pojišťovna MV   ";
  r.dic = "CZ47114304";
  // Zero numbers and an empty contact are expected back as NULL, and the trailing blanks of adr1
  // are expected to be cut.
  r.b_dnysp = 0;
  r.cisloAdresy = 0;
  r.kontakt = "";
  hx::registr::UpravPojistovnuProUlozeni(r);
  // The third argument is the code before the correction. It is needed because the record already
  // holds 213, while the rates to be moved are still filed under 211.
  const QSqlRecord ulozeno = hx::registr::UlozPojistovnu(db(), r, "211");
  EXPECT_EQ(ulozeno.value("kodpoj").toString(), "213");
  EXPECT_EQ(ulozeno.value("adr1").toString(), "Zdravotní pojišťovna MV");
  EXPECT_EQ(ulozeno.value("dic").toString(), "CZ47114304");
  EXPECT_TRUE(ulozeno.value("b_dnysp").isNull());
  EXPECT_TRUE(ulozeno.value("cisloAdresy").isNull());
  EXPECT_TRUE(ulozeno.value("kontakt").isNull());
  EXPECT_EQ(hodnota("select kod_poj from CisSazby where id = ?", {stara}).toString(), "213");
  EXPECT_EQ(pocet("select count(*) from CisSazby where kod_poj = '207'"), 1);

  TRec_CisPoj novy;
  novy.kodpoj = "205";
  novy.nazev = "Česká průmyslová zdravotní pojišťovna";
  novy.b_dnysp = 10;
  // A record without an id and with an empty former code is inserted, and the returned row carries
  // the new id.
  const QSqlRecord n = hx::registr::UlozPojistovnu(db(), novy, {});
  EXPECT_GT(n.value("id").toInt(), 0);
  EXPECT_EQ(n.value("b_dnysp").toInt(), 10);
  // toInt() gives 0 for NULL as well, so this holds whether the column is stored empty or as zero.
  EXPECT_EQ(n.value("iczico").toInt(), 0);

  sazba("205", den(1, 1, 2024), Konec);
  // Deleting takes the id and the code, because rates refer to their insurer by code; the rate
  // added just above must disappear with it.
  hx::registr::SmazPojistovnu(db(), n.value("id").toInt(), "205");
  EXPECT_EQ(pocet("select count(*) from CisSazby where kod_poj = '205'"), 0);
  EXPECT_EQ(pocet("select count(*) from CisPojistovny where kodpoj = '205'"), 0);
}

TEST_F(Pojistovny, NewAndChangedRatesStartAsDocumented) {
  const TRec_Obdobi obdobi{2024, 5};
  // With no current rate to copy, the new one starts on the first day of the period, 1.5.2024, and
  // has no end.
  const TRec_CisSaz prazdna = hx::registr::NovaSazba(TRec_CisSaz{}, obdobi, "111");
  EXPECT_EQ(prazdna.datz, den(1, 5, 2024));
  EXPECT_TRUE(prazdna.datu.isOpenEnd());
  EXPECT_EQ(prazdna.typSaz, 1);
  EXPECT_TRUE(prazdna.fakOprDav);
  EXPECT_FALSE(prazdna.autFakObdZP || prazdna.neexpAutFakObdZP || prazdna.povIcpZadDok36);

  TRec_CisSaz aktualni;
  aktualni.id = 7;
  aktualni.kod_icl = "12345678";
  aktualni.sazBod = Currency::fromUnits(1, 1000);
  aktualni.datz = den(1, 1, 2020);
  aktualni.datu = Konec;
  // Copying an existing rate keeps its doctor and amounts but drops the id, so it will be saved as
  // a new row. Its end also differs from the blank case: the last day of the period's year,
  // 31.12.2024, even though the source is open-ended.
  const TRec_CisSaz kopie = hx::registr::NovaSazba(aktualni, obdobi, "111");
  EXPECT_EQ(kopie.id, 0);
  EXPECT_EQ(kopie.kod_icl, "12345678");
  EXPECT_EQ(kopie.sazBod, aktualni.sazBod);
  EXPECT_EQ(kopie.datz, den(1, 5, 2024));
  EXPECT_EQ(kopie.datu, den(31, 12, 2024));

  // A change keeps the id of the row it replaces. For an open-ended row the start is the first of
  // the given date's month, so 17.8.2024 becomes 1.8.2024.
  const TRec_CisSaz zOtevrene = hx::registr::ZmenaSazby(aktualni, den(17, 8, 2024));
  EXPECT_EQ(zOtevrene.id, 7);
  EXPECT_EQ(zOtevrene.datz, den(1, 8, 2024));
  EXPECT_TRUE(zOtevrene.datu.isOpenEnd());
  aktualni.datu = den(30, 6, 2024);
  // A row with an end is continued without a gap: it ends on 30.6.2024, so the change starts on
  // 1.7.2024 and the given August date is not used.
  EXPECT_EQ(hx::registr::ZmenaSazby(aktualni, den(17, 8, 2024)).datz, den(1, 7, 2024));
}

TEST_F(Pojistovny, RateCollisionIsAnySharedDayOfTheSameDoctorAndSpecialty) {
  const qint32 otevrena = sazba("111", den(1, 1, 2024), Konec);
  const qint32 kratka = sazba("111", den(1, 3, 2023), den(30, 6, 2023), "12345678", "001");
  // Covers all the tested periods under another insurer; the case before the open-ended row would
  // collide if the insurer were ignored.
  sazba("207", den(1, 1, 2020), Konec);
  // `idAkt` is the row being corrected or changed, 0 for a new one. The enclosing case spans all
  // of 2023 around a row from 1.3. to 30.6.2023, which a test of the new period's end points alone
  // would miss. The change from 1.8.2024 does not collide, because the old row will be cut to end
  // on 31.7.2024.
  struct Pripad {
    const char *proc;
    TTypOperace typ;
    qint32 idAkt;
    TDateTime od, po;
    const char *icl, *odb;
    bool kolize;
  } const pripady[] = {
      {"a copy of the open-ended row", OperaceNovy, 0, den(1, 5, 2024), den(31, 12, 2024), "", "", true},
      {"before the open-ended row", OperaceNovy, 0, den(1, 1, 2022), den(31, 12, 2023), "", "", false},
      {"enclosing a row without a start or end in it", OperaceNovy, 0, den(1, 1, 2023), den(31, 12, 2023), "12345678", "001", true},
      {"another specialty only", OperaceNovy, 0, den(1, 1, 2023), den(31, 12, 2023), "12345678", "002", false},
      {"another doctor only", OperaceNovy, 0, den(1, 1, 2023), den(31, 12, 2023), "87654321", "001", false},
      {"the corrected row itself", OperaceOprava, otevrena, den(1, 2, 2024), Konec, "", "", false},
      {"a correction into another row", OperaceOprava, kratka, den(1, 3, 2023), den(31, 12, 2024), "", "", true},
      {"a change past the changed row's start", OperaceZmena, otevrena, den(1, 8, 2024), Konec, "", "", false},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.proc);
    TRec_CisSaz r;
    r.kod_poj = "111";
    r.datz = p.od;
    r.datu = p.po;
    r.kod_icl = QString::fromLatin1(p.icl);
    r.kod_odb = QString::fromLatin1(p.odb);
    TRec_CisSaz stara;
    // The result is ignored on purpose: new rates pass id 0, for which there is no row to load.
    hx::registr::NactiSazbu(db(), p.idAkt, stara);
    const hx::registr::ChybaZadani ch = hx::registr::KontrolaSazby(db(), r, p.typ, p.idAkt, &stara);
    // Only the collision message counts, so a refusal for another reason is treated as no
    // collision.
    EXPECT_EQ(ch.text == "Zadané hodnoty (kód IČL, Odbornost) již existují!", p.kolize) << ch.text.toStdString();
  }
}

TEST_F(Pojistovny, RateChecksRefuseBadPeriodsCodesAndKindOfPayment) {
  const qint32 otevrena = sazba("111", den(1, 1, 2024), Konec);
  TRec_CisSaz stara;
  ASSERT_TRUE(hx::registr::NactiSazbu(db(), otevrena, stara));
  // Each case but the last breaks one rule, and `pole` names the control expected to be reported.
  // A change starting on 1.1.2024 would end the old row on 31.12.2023, a day before it begins. The
  // periods of the new rates lie before 2024, clear of the stored open-ended row.
  struct Pripad {
    const char *proc;
    TTypOperace typ;
    TDateTime od, po;
    const char *icl, *odb, *druh;
    const char *pole;
  } const pripady[] = {
      {"end before start", OperaceNovy, den(1, 2, 2023), den(31, 1, 2023), "", "", "1", "E_PlatnostOd"},
      {"a change that would end the old row before it begins", OperaceZmena, den(1, 1, 2024), Konec, "", "", "1", "E_PlatnostOd"},
      {"a doctor unknown", OperaceNovy, den(1, 1, 2023), den(31, 12, 2023), "99999999", "", "1", "E_Lekar"},
      {"a specialty not valid over the whole period", OperaceNovy, den(1, 1, 2019), den(31, 12, 2019), "", "002", "1",
       "E_Odbornost"},
      {"capitation as the kind of payment", OperaceNovy, den(1, 1, 2023), den(31, 12, 2023), "", "", "2", "CB_DruhUhrady"},
      {"all well", OperaceNovy, den(1, 1, 2023), den(31, 12, 2023), "12345678", "001", "4", ""},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.proc);
    TRec_CisSaz r;
    r.kod_poj = "111";
    r.datz = p.od;
    r.datu = p.po;
    r.kod_icl = QString::fromLatin1(p.icl);
    r.kod_odb = QString::fromLatin1(p.odb);
    r.druhUhrady = QString::fromLatin1(p.druh);
    // The stored row is passed for new rates too; it must have no effect on them.
    EXPECT_EQ(hx::registr::KontrolaSazby(db(), r, p.typ, otevrena, &stara).pole, QString::fromLatin1(p.pole));
  }
  TRec_CisSaz r;
  r.kod_poj = "111";
  r.datz = den(1, 1, 2023);
  r.datu = den(31, 12, 2023);
  r.druhUhrady = "2";
  EXPECT_EQ(hx::registr::KontrolaSazby(db(), r, OperaceNovy, 0).text, "Chybně zadaný druh úhrady!\n\nPovolené hodnoty - 1, 3, 4");
}

TEST_F(Pojistovny, ChangeEndsTheOldRowTheDayBeforeAndZeroRatesAreStoredEmpty) {
  const qint32 otevrena = sazba("111", den(1, 1, 2024), Konec);
  TRec_CisSaz stara;
  ASSERT_TRUE(hx::registr::NactiSazbu(db(), otevrena, stara));
  // Starts on 1.8.2024, which puts the end of the old row at 31.7.2024.
  TRec_CisSaz nova = hx::registr::ZmenaSazby(stara, den(17, 8, 2024));
  // The second argument counts ten-thousandths, so this is 1.05.
  nova.sazBod = Currency::fromUnits(1, 500);
  // A non-zero amount, so the NULL expected below comes from the missing registrator and not from
  // a zero.
  nova.sazKap = Currency::fromUnits(50);
  // This explicit zero must come back as 0, while sazBodDoprava, which is never set here, comes
  // back as NULL.
  nova.mesPau = Currency();
  // One call does both writes: it shortens the old row and inserts the new one. It needs the old
  // record for that.
  hx::registr::UlozSazbu(db(), nova, OperaceZmena, &stara);
  EXPECT_EQ(hodnota("select datu from CisSazby where id = ?", {otevrena}).toDate(), QDate(2024, 7, 31));
  // The table was empty before the test, so the one row with another id is the new rate.
  QSqlQuery q = sql("select sazBod, sazKap, sazBodDoprava, mesPau, datz from CisSazby where id <> ?", {otevrena});
  ASSERT_TRUE(q.next());
  EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 1.05);
  EXPECT_TRUE(q.value(1).isNull()) << "no capitation rate without a registrator";
  EXPECT_TRUE(q.value(2).isNull());
  EXPECT_FALSE(q.value(3).isNull());
  EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 0.0);
  EXPECT_EQ(q.value(4).toDate(), QDate(2024, 8, 1));

  // A changed row that already ends the day before keeps its end.
  TRec_CisSaz konci = stara;
  konci.datu = den(31, 7, 2024);
  // The row ends on 31.7.2024, so the change starts on 1.8.2024 despite the September date, and
  // the day before it is the end already stored.
  hx::registr::UlozSazbu(db(), hx::registr::ZmenaSazby(konci, den(1, 9, 2024)), OperaceZmena, &konci);
  EXPECT_EQ(hodnota("select datu from CisSazby where id = ?", {otevrena}).toDate(), QDate(2024, 7, 31));
}

} // namespace
