// Contract, price and limit codebooks: records against their tables, the fallback chains of contracted codes
// and transport rates, contracted procedures, the price list, holidays, limits, binding rules, calculations.
#include "core/data/records_contract.h"

#include "codebook_fixture.h"

namespace {

using hx::testing::den;
using hx::testing::kOtevreno;

class Contract : public hx::testing::CodebookSuite {
protected:
  static QString novyGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

  /// A contracted code 09513 of kind VYK; empty keys are stored as NULL or as '' in turn, which must not matter.
  void smluvniKod(const char *kodPoj, const char *icp, const char *odb, const char *stred, const char *znacka,
                  TDateTime od = den(1, 1, 2024), TDateTime po = kOtevreno, const char *typkod = "VYK") {
    static int poradi = 0;
    auto hodnota = [](const char *v) {
      if (*v)
        return QVariant(QString::fromUtf8(v));
      return ++poradi % 2 ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QStringLiteral(""));
    };
    sql("insert into CisSmluvniKody (datz, datu, kodPoj, icp, odb, stred, psymbol, typkod, kod) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, '09513')",
        {od.toDateTime(), po.toDateTime(), hodnota(kodPoj), hodnota(icp), hodnota(odb), hodnota(stred),
         QString::fromUtf8(znacka), QString::fromUtf8(typkod)});
  }

  static TRec_CisSmluvniKody hledany(TDateTime datz = den(1, 3, 2024), TDateTime datu = {}) {
    TRec_CisSmluvniKody rec;
    rec.kodPoj = "111";
    rec.icp = "12345678";
    rec.odb = "001";
    rec.stred = "123456";
    rec.typKod = "VYK";
    rec.kod = "09513";
    rec.datz = datz;
    rec.datu = datu;
    return rec;
  }
};

TEST_F(Contract, RecordsAgreeWithTheirTables) {
  roundTrip<TRec_CisSmluvniKody>(&NaplnRec_CisSmluvniKody);
  roundTrip<TRec_CisSmluvniVykony>(&NaplnRec_CisSmluvniVykony);
  roundTrip<TRec_CisVykonyVazby>(&NaplnRec_CisVykonyVazby);
  roundTrip<TRec_CisZastupciKodu>(&NaplnRec_CisZastupciKodu);
  roundTrip<TRec_CisZastupciKoduPolozky>(&NaplnRec_CisZastupciKoduPolozky);
  roundTrip<TRec_CisSvatky>(&NaplnRec_CisSvatky);
  roundTrip<TRec_CisSazbyDOP>(&NaplnRec_CisSazbyDOP);
  roundTrip<TRec_CisOmezeniFrekvence>(&NaplnRec_CisOmezeniFrekvence);
  roundTrip<TRec_CisMaterial>(&NaplnRec_CisMaterial);
  roundTrip<TRec_Kalkulace>(&NaplnRec_Kalkulace);
  roundTrip<TRec_KPolozky>(&NaplnRec_KPolozky);
  sql("delete from CenikZarazeniPolozek");
  roundTrip<TRec_Cenik>(&NaplnRec_Cenik);
  roundTrip<TRec_CenikoveSkupiny>(&NaplnRec_CenikoveSkupiny);
  EXPECT_EQ(hx::data::recordsContract().size(), 14);
}

TEST_F(Contract, ContractedCodePointModeRelaxesSevenSteps) {
  sql("delete from CisSmluvniKody");
  // One row per step of the chain, the step in psymbol, and rows that no step may take.
  smluvniKod("111", "12345678", "001", "123456", "1");
  smluvniKod("", "", "001", "123456", "2");
  smluvniKod("111", "12345678", "", "123456", "3");
  smluvniKod("", "12345678", "001", "", "4");
  smluvniKod("111", "12345678", "", "", "5");
  smluvniKod("", "", "001", "", "6");
  smluvniKod("111", "", "", "", "7");
  smluvniKod("205", "12345678", "001", "123456", "P205");
  smluvniKod("111", "87654321", "001", "123456", "ICP2");
  smluvniKod("111", "12345678", "002", "", "ODB2");
  smluvniKod("111", "12345678", "001", "123456", "HVL", den(1, 1, 2024), kOtevreno, "HVL");
  smluvniKod("111", "12345678", "001", "123456", "STARY", den(1, 1, 2020), den(31, 12, 2023));
  for (int krok = 1; krok <= 7; ++krok) {
    SCOPED_TRACE(krok);
    TRec_CisSmluvniKody rec = hledany();
    ASSERT_TRUE(NactiRec_CisSmluvniKody(rec));
    EXPECT_EQ(rec.psymbol, QString::number(krok));
    EXPECT_GT(rec.id, 0);
    sql("delete from CisSmluvniKody where psymbol = ?", {QString::number(krok)});
  }
  TRec_CisSmluvniKody rec = hledany();
  rec.psymbol = "volající";
  EXPECT_FALSE(NactiRec_CisSmluvniKody(rec));
  EXPECT_EQ(rec.psymbol, "volající");
}

TEST_F(Contract, ContractedCodeIntervalModeStopsAtTheFirstStepWithRows) {
  const struct Radek {
    const char *icp, *odb, *stred;
    TDateTime od, po;
  } presneSMezerou[] = {{"12345678", "001", "123456", den(1, 1, 2024), den(30, 6, 2024)},
                        {"12345678", "001", "123456", den(2, 7, 2024), den(31, 12, 2024)},
                        {"", "", "", den(1, 1, 2020), kOtevreno}},
    presneNavazujici[] = {{"12345678", "001", "123456", den(1, 1, 2024), den(30, 6, 2024)},
                          {"12345678", "001", "123456", den(1, 7, 2024), den(31, 12, 2024)}},
    druhyKrok[] = {{"", "001", "123456", den(1, 1, 2020), kOtevreno}},
    jenBodovyKrok[] = {{"12345678", "", "123456", den(1, 1, 2020), kOtevreno}},
    obecny[] = {{"", "", "", den(1, 1, 2024), den(31, 12, 2024)}};
  const struct {
    const char *nazev;
    const Radek *radky;
    int pocet;
    bool vysledek;
  } pripady[] = {
      {"exact rows with a gap, general rows would cover", presneSMezerou, 3, false},
      {"exact rows without a gap", presneNavazujici, 2, true},
      {"only the second step", druhyKrok, 1, true},
      {"a key combination of point mode only", jenBodovyKrok, 1, false},
      {"only the general row", obecny, 1, true},
      {"no row", nullptr, 0, false},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.nazev);
    sql("delete from CisSmluvniKody");
    for (int i = 0; i < p.pocet; ++i)
      smluvniKod("111", p.radky[i].icp, p.radky[i].odb, p.radky[i].stred, "x", p.radky[i].od, p.radky[i].po);
    TRec_CisSmluvniKody rec = hledany(den(1, 1, 2024), den(31, 12, 2024));
    rec.psymbol = "volající";
    EXPECT_EQ(NactiRec_CisSmluvniKody(rec), p.vysledek);
    EXPECT_EQ(rec.psymbol, "volající");
    EXPECT_EQ(rec.datu, den(31, 12, 2024));
  }
}

TEST_F(Contract, ContractedCodeOfTheInsurerOrOfAllInOneStep) {
  sql("delete from CisSmluvniKody");
  smluvniKod("111", "12345678", "001", "123456", "P111");
  smluvniKod("", "12345678", "001", "123456", "VSE");
  TRec_CisSmluvniKody rec = hledany();
  ASSERT_TRUE(NactiRec_CisSmluvniKody(rec));
  EXPECT_TRUE(rec.psymbol == "P111" || rec.psymbol == "VSE");
}

TEST_F(Contract, ContractedProcedureByInsurer) {
  sql("delete from CisSmluvniVykony");
  sql("insert into CisSmluvniVykony (kodPoj, kod, datz, datu, naz, bod, tvy, pma) values "
      "('111', '09513', ?, ?, 'smlouva 111', 120, 10.5, 12.25), (null, '09513', ?, ?, 'všechny', 100, 10, 0)",
      {d(1, 1, 2024), d(30, 6, 2024), d(1, 7, 2024), kOtevreno.toDateTime()});
  const struct {
    const char *kodPoj;
    TDateTime datz, datu;
    bool vysledek;
    const char *naz;
  } pripady[] = {
      {"", den(1, 8, 2024), {}, true, "všechny"},
      {"", den(1, 3, 2024), {}, false, nullptr}, // without an insurer only the general rows count
      {"111", den(1, 3, 2024), {}, true, "smlouva 111"},
      {"111", den(1, 8, 2024), {}, true, "všechny"},
      {"205", den(1, 3, 2024), {}, false, nullptr},
      {"111", den(1, 1, 2024), den(31, 12, 2024), true, nullptr}, // the insurer's and the general row together
      {"", den(1, 1, 2024), den(31, 12, 2024), false, nullptr},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(std::string(p.kodPoj) + " " + p.datz.toString().toStdString());
    TRec_CisSmluvniVykony rec;
    rec.kodPoj = p.kodPoj;
    rec.kod = "09513";
    rec.datz = p.datz;
    rec.datu = p.datu;
    rec.naz = "volající";
    EXPECT_EQ(NactiRec_CisSmluvniVykony(rec), p.vysledek);
    EXPECT_EQ(rec.naz, p.naz ? p.naz : "volající");
  }
  TRec_CisSmluvniVykony rec;
  rec.kodPoj = "111";
  rec.kod = "09513";
  rec.datz = den(1, 3, 2024);
  ASSERT_TRUE(NactiRec_CisSmluvniVykony(rec));
  EXPECT_EQ(rec.bod, 120);
  EXPECT_DOUBLE_EQ(rec.tvy, 10.5);
  EXPECT_EQ(rec.pma.toString(2, QLatin1Char('.')), "12.25");
}

TEST_F(Contract, TransportRateRelaxesFourSteps) {
  sql("delete from CisSazbyDop");
  auto sazba = [&](const QVariant &kodPoj, const QVariant &icp, const QVariant &stred, int body) {
    sql("insert into CisSazbyDop (id, datz, datu, kodPoj, icp, stred, kodDop, smBody, smCena) "
        "values (?, ?, ?, ?, ?, ?, '53', ?, ?)",
        {novyGuid(), d(1, 1, 2024), kOtevreno.toDateTime(), kodPoj, icp, stred, body, QString::number(body * 10)});
  };
  const QVariant nic{QMetaType(QMetaType::QString)};
  sazba("111", "12345678", "123456", 1);
  sazba(nic, "12345678", "", 2);
  sazba("111", "", "123456", 3);
  sazba(nic, nic, nic, 4);
  sazba("205", "12345678", "123456", 99);
  sazba("111", "87654321", "123456", 98);
  for (int krok = 1; krok <= 4; ++krok) {
    SCOPED_TRACE(krok);
    TRec_CisSazbyDOP rec;
    rec.kodPoj = "111";
    rec.icp = "12345678";
    rec.stred = "123456";
    rec.kodDop = "53";
    rec.datz = den(1, 3, 2024);
    ASSERT_TRUE(NactiRec_CisSazbyDOP(rec));
    EXPECT_EQ(rec.smBody, krok);
    EXPECT_EQ(rec.smCena.toString(0, QLatin1Char('.')), QString::number(krok * 10));
    sql("delete from CisSazbyDop where smBody = ?", {krok});
  }
  // A record without a provider number meets an empty text in the first steps and NULL only later.
  sql("delete from CisSazbyDop");
  sazba("111", nic, "123456", 3);
  sazba("111", "", "123456", 1);
  TRec_CisSazbyDOP rec;
  rec.kodPoj = "111";
  rec.stred = "123456";
  rec.kodDop = "53";
  rec.datz = den(1, 3, 2024);
  ASSERT_TRUE(NactiRec_CisSazbyDOP(rec));
  EXPECT_EQ(rec.smBody, 1);
  sql("delete from CisSazbyDop where smBody = 1");
  ASSERT_TRUE(NactiRec_CisSazbyDOP(rec));
  EXPECT_EQ(rec.smBody, 3);
  rec.kodDop = "54";
  rec.smBody = -1;
  EXPECT_FALSE(NactiRec_CisSazbyDOP(rec));
  EXPECT_EQ(rec.smBody, -1);
}

TEST_F(Contract, TransportRateFunctionPrefersTheInsurerThenProviderThenCentre) {
  sql("delete from CisSazbyDop");
  const QVariant nic{QMetaType(QMetaType::QString)};
  const struct {
    QVariant kodPoj, icp, stred;
  } kroky[] = {{"111", "12345678", "123456"}, {"111", "12345678", nic}, {"111", "", "123456"}, {"111", nic, ""},
               {nic, "12345678", "123456"},   {"", "12345678", ""},    {nic, "", "123456"},    {"", nic, nic}};
  int i = 0;
  for (const auto &k : kroky) {
    ++i;
    sql("insert into CisSazbyDop (id, datz, datu, kodPoj, icp, stred, kodDop, smBody, smCena) "
        "values (?, ?, ?, ?, ?, ?, '53', ?, ?)",
        {novyGuid(), d(1, 1, 2024), d(31, 12, 2024), k.kodPoj, k.icp, k.stred, i, QString::number(i)});
  }
  for (int krok = 1; krok <= 8; ++krok) {
    SCOPED_TRACE(krok);
    // A time of day on the last valid day still prices the line.
    const QSqlRecord r = radek("select GetSaz_CisSazbyDop('111', '12345678', '123456', '53', ?) as sazba",
                               {QDateTime(QDate(2024, 12, 31), QTime(14, 30))});
    EXPECT_EQ(r.value("sazba").toDouble(), krok);
    sql("delete from CisSazbyDop where smBody = ?", {krok});
  }
  EXPECT_EQ(radek("select GetSaz_CisSazbyDop('111', '12345678', '123456', '53', ?) as sazba", {d(1, 3, 2024)})
                .value("sazba")
                .toDouble(),
            0.0);
}

TEST_F(Contract, PriceListItemByKindCodeAndVariant) {
  sql("delete from CenikZarazeniPolozek where cenikId in (select id from Cenik where kod = '777')");
  sql("delete from Cenik where kod = '777'");
  sql("insert into Cenik (id, typ, kod, datz, datu, naz, kodVar, cena) values "
      "(?, null, '777', ?, ?, 'bez varianty', null, 100), (?, '', '777', ?, ?, 'varianta 1', '1', 150)",
      {novyGuid(), d(1, 1, 2024), kOtevreno.toDateTime(), novyGuid(), d(1, 1, 2024), kOtevreno.toDateTime()});
  const struct {
    const char *typ, *kodVar;
    TDateTime datz;
    const char *naz;
  } pripady[] = {
      {"", "", den(1, 3, 2024), "bez varianty"}, {"", "1", den(1, 3, 2024), "varianta 1"},
      {"", "2", den(1, 3, 2024), nullptr},       {"V", "", den(1, 3, 2024), nullptr},
      {"", "", den(31, 12, 2023), nullptr},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(std::string(p.typ) + "/" + p.kodVar);
    TRec_Cenik rec;
    rec.typ = p.typ;
    rec.kod = "777";
    rec.kodVar = p.kodVar;
    rec.datz = p.datz;
    rec.naz = "volající";
    EXPECT_EQ(NactiRec_Cenik(rec), p.naz != nullptr);
    EXPECT_EQ(rec.naz, p.naz ? p.naz : "volající");
  }
  TRec_Cenik bezDruhu; // kind and variant never set
  bezDruhu.kod = "777";
  bezDruhu.datz = den(1, 3, 2024);
  ASSERT_TRUE(NactiRec_Cenik(bezDruhu));
  EXPECT_EQ(bezDruhu.naz, "bez varianty");
}

class ContractSeed : public hx::testing::CodebookSuite {};

TEST_F(ContractSeed, RegulatoryFeesAndTheirGroupAreInANewDatabase) {
  TRec_Cenik poplatek;
  poplatek.typ = "V";
  poplatek.kod = "09545";
  poplatek.datz = den(1, 6, 2012);
  ASSERT_TRUE(NactiRec_Cenik(poplatek));
  EXPECT_TRUE(poplatek.regPopl);
  EXPECT_EQ(poplatek.cena.toString(0, QLatin1Char('.')), "90");
  EXPECT_EQ(poplatek.kodMeny, "CZK");
  EXPECT_EQ(poplatek.datu, den(31, 12, 2014));
  const QSqlRecord skupina = radek("select s.id, count(*) as pocet from CenikoveSkupiny s join CenikZarazeniPolozek z "
                                   "on z.cenikoveSkupinyId = s.id where s.nazev = 'Regulační poplatky' group by s.id");
  EXPECT_EQ(skupina.value("pocet").toInt(), 2);
  TRec_CenikoveSkupiny rec;
  rec.id = QUuid::fromString(skupina.value("id").toString());
  ASSERT_TRUE(NactiRec_CenikoveSkupiny_Id(rec));
  EXPECT_EQ(rec.nazev, "Regulační poplatky");
  TRec_CenikoveSkupiny zadna;
  zadna.id = QUuid::createUuid();
  EXPECT_FALSE(NactiRec_CenikoveSkupiny_Id(zadna));
}

TEST_F(Contract, HolidayStoredWithATimeOfDayIsFound) {
  sql("delete from CisSvatky");
  sql("insert into CisSvatky (id, datum, popis) values (?, '2024-12-24 10:30:00', 'Štědrý den'), "
      "(?, '2024-12-25', '1. svátek vánoční')",
      {novyGuid(), novyGuid()});
  const struct {
    TDateTime datum;
    const char *popis;
  } pripady[] = {
      {den(24, 12, 2024), "Štědrý den"},
      {TDateTime::fromDateTime(QDate(2024, 12, 24), QTime(18, 0)), "Štědrý den"},
      {den(25, 12, 2024), "1. svátek vánoční"},
      {den(23, 12, 2024), nullptr},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.datum.toString().toStdString());
    TRec_CisSvatky rec;
    rec.datum = p.datum;
    EXPECT_EQ(NactiRec_CisSvatky(rec), p.popis != nullptr);
    if (!p.popis) {
      EXPECT_EQ(rec.datum, p.datum);
      continue;
    }
    EXPECT_EQ(rec.popis, p.popis);
    EXPECT_EQ(rec.datum, p.datum.datePart()); // the day, without the stored time
  }
  TRec_CisSvatky rec;
  ASSERT_TRUE(NaplnRec_CisSvatky(radek("select * from CisSvatky where popis = 'Štědrý den'"), rec));
  EXPECT_EQ(rec.datum, den(24, 12, 2024));
}

TEST_F(Contract, FrequencyLimitAndItsListRow) {
  sql("delete from CisOmezeniFrekvence");
  sql("delete from CisVZP_Vykony where kod = '09513'");
  sql("insert into CisVZP_Vykony (kod, datz, datu, naz) values ('09513', ?, ?, 'dřívější název'), "
      "('09513', ?, ?, 'Telefonická konzultace')",
      {d(1, 1, 2000), d(31, 12, 2009), d(1, 1, 2010), kOtevreno.toDateTime()});
  sql("insert into CisOmezeniFrekvence (typKod, kod, pocRoky, roky, pocMesice, mesice, pocDny, dny, kalendarniMesice, "
      "kalendarniRoky, rozlisovatLekare) values ('VYK', '09513', 0, 0, 2, 1, 0, 0, 1, 0, 1)");
  TRec_CisOmezeniFrekvence rec;
  rec.typKod = "VYK";
  rec.kod = "09513";
  ASSERT_TRUE(NactiRec_CisOmezeniFrekvence(rec));
  EXPECT_EQ(rec.pocMesice, 2);
  EXPECT_TRUE(rec.kalendarniMesice);
  EXPECT_TRUE(rec.rozlisovatLekare);
  rec.typKod = "HVL";
  EXPECT_FALSE(NactiRec_CisOmezeniFrekvence(rec));

  TRec_CisOmezeniFrekvView radekSeznamu;
  ASSERT_TRUE(NaplnRec_CisOmezeniFrekvView(radek("select * from V_CisOmezeniFrekvence"), radekSeznamu));
  EXPECT_EQ(radekSeznamu.typKod, "VYK");
  EXPECT_EQ(radekSeznamu.naz, "Telefonická konzultace");
  EXPECT_EQ(radekSeznamu.pocMesice, 2);
  // A list that spells the column typKod fills the member just as well.
  ASSERT_TRUE(NaplnRec_CisOmezeniFrekvView(radek("select typKod as \"typKod\", kod from V_CisOmezeniFrekvence"),
                                           radekSeznamu));
  EXPECT_EQ(radekSeznamu.typKod, "VYK");
}

TEST_F(Contract, MaterialByCodeAndDate) {
  sql("delete from CisMaterial");
  sql("insert into CisMaterial (kod, datz, datu, naz, mjd, cena) values ('M01', ?, ?, 'Gáza', 'ks', 2.5), "
      "('M01', ?, ?, 'Gáza sterilní', 'ks', 3.75)",
      {d(1, 1, 2023), d(31, 12, 2023), d(1, 1, 2024), kOtevreno.toDateTime()});
  TRec_CisMaterial rec;
  rec.kod = "M01";
  rec.datz = den(1, 3, 2024);
  ASSERT_TRUE(NactiRec_CisMaterial(rec));
  EXPECT_EQ(rec.naz, "Gáza sterilní");
  EXPECT_EQ(rec.cena.toString(2, QLatin1Char('.')), "3.75");
  TRec_CisMaterial interval;
  interval.kod = "M01";
  interval.datz = den(1, 6, 2023);
  interval.datu = den(1, 6, 2024);
  EXPECT_TRUE(NactiRec_CisMaterial(interval));
  EXPECT_TRUE(interval.naz.isEmpty());
}

TEST_F(Contract, RepresentativeWithItemsAndBindingRules) {
  sql("delete from CisZastupciKoduPolozky");
  sql("delete from CisZastupciKodu");
  const QString zastupce = novyGuid();
  sql("insert into CisZastupciKodu (id, pacId, kod, nazev, typDok, icp, odb, stred, psymbol, icpZad, odbZad, stredZad, "
      "kodpoj_typSeznamu, kodpoj_seznam) values (?, null, 'PREV', 'Preventivní prohlídka', '01', '12345678', '001', "
      "'123456', 'P1', '87654321', '002', '654321', 1, '111,211')",
      {zastupce});
  sql("insert into CisZastupciKoduPolozky (id, zastupceId, typ, typVykZum, kodVykZum, kodCen, kodVarCen, mnozstvi) "
      "values (?, ?, 'POJ', '', '01022', '', '', 1)",
      {novyGuid(), zastupce});
  TRec_CisZastupciKodu rec;
  rec.id = QUuid::fromString(zastupce);
  ASSERT_TRUE(NactiRec_CisZastupciKodu_Id(rec));
  EXPECT_EQ(rec.nazev, "Preventivní prohlídka");
  EXPECT_EQ(rec.pacId, 0);
  EXPECT_EQ(rec.stredZad, "654321");
  TRec_CisZastupciKoduPolozky polozka;
  ASSERT_TRUE(NaplnRec_CisZastupciKoduPolozky(
      radek("select * from CisZastupciKoduPolozky where zastupceId = ?", {zastupce}), polozka));
  EXPECT_EQ(polozka.zastupceId, rec.id);
  EXPECT_EQ(polozka.kodVykZum, "01022");
  EXPECT_DOUBLE_EQ(polozka.mnozstvi, 1.0);
  TRec_CisZastupciKodu zadny;
  zadny.id = QUuid::createUuid();
  zadny.nazev = "volající";
  EXPECT_FALSE(NactiRec_CisZastupciKodu_Id(zadny));
  EXPECT_EQ(zadny.nazev, "volající");

  // A rule for every clinical examination stands for one rule per listed procedure.
  sql("delete from CisVykonyVazby");
  sql("delete from CisVykonyKlinickaVysetreni");
  sql("insert into CisVykonyKlinickaVysetreni (kod) values ('01021'), ('01022')");
  sql("insert into CisVykonyVazby (id, kodVykZum, vykKlinVys, vazebnyKodVykZum, mnozstvi, doplnovat, maximalniMnozstvi, "
      "kontrolaVeku, vekOd, vekDo) values (?, '', 1, '09543', 1, 1, 1, 1, 18, 150), "
      "(?, '09513', 0, '09544', 2, 0, 0, 0, 0, 0)",
      {novyGuid(), novyGuid()});
  QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), "select * from V_CisVykonyVazby order by kodVykZum");
  QStringList kody;
  while (q.next()) {
    TRec_CisVykonyVazby pravidlo = VratPrazdnyRec_CisVykonyVazby();
    ASSERT_TRUE(NaplnRec_CisVykonyVazby(q.record(), pravidlo));
    kody << pravidlo.kodVykZum + ">" + pravidlo.vazebnyKodVykZum;
    if (pravidlo.vykKlinVys) {
      EXPECT_TRUE(pravidlo.doplnovat);
      EXPECT_DOUBLE_EQ(pravidlo.maximalnimnozstvi, 1.0);
      EXPECT_EQ(pravidlo.vekOd, 18);
    }
  }
  EXPECT_EQ(kody, QStringList({"01021>09543", "01022>09543", "09513>09544"}));
}

TEST_F(Contract, CalculationItemsBelongToTheirCalculation) {
  const QString kalkulace = novyGuid();
  sql("insert into Kalkulace (id, kodOrd, platnost_od, platnost_do, prac_dny, prac_doba, dovolena, platnost, cenaMin) "
      "values (?, 'ORD1', ?, ?, 250, 7.5, 25, 1, 12.3456)",
      {kalkulace, d(1, 1, 2024), d(31, 12, 2024)});
  sql("insert into KalkulacePolozky (id, kalkId, cislo, polozka, hodnota) values (?, ?, 1, 'Nájem', 120000)",
      {novyGuid(), kalkulace});
  TRec_KPolozky polozka;
  ASSERT_TRUE(NaplnRec_KPolozky(radek("select * from KalkulacePolozky where kalkid = ?", {kalkulace}), polozka));
  EXPECT_EQ(polozka.kalk_id, QUuid::fromString(kalkulace));
  EXPECT_EQ(polozka.polozka, "Nájem");
  TRec_Kalkulace rec;
  ASSERT_TRUE(NaplnRec_Kalkulace(radek("select * from Kalkulace where id = ?", {kalkulace}), rec));
  EXPECT_EQ(rec.cenaMin.raw(), 123456);
  EXPECT_EQ(rec.platnost, 1);
  EXPECT_DOUBLE_EQ(rec.prac_doba, 7.5);
}

} // namespace
