// The capitation payment without its windows: the worked example to the haléř, the coefficient of the highest
// threshold reached, registrations paid once, and which registrations count on the last day of the month.
#include "patients/register/kapitace.h"

#include "registr_fixture.h"
#include "testing/pacienti.h"

namespace {

using hx::registr::testing::den;

class Kapitace : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    for (const char *s : {"delete from CisSazby", "delete from CisVekoveIndexy", "delete from CisDegresniKoeficienty",
                          "update CisLekari set uvazek = 0.5, kod_icz = '12345000' where kod_icl = '12345678'",
                          "update CisLekari set uvazek = 0, kod_icz = '87654000' where kod_icl = '87654321'",
                          "insert into CisVekoveIndexy (registrator, datz, datu, vekOd, vekDo, vekIndex) values "
                          "('001', '2000-01-01', '9999-12-31', 0, 64, 10), ('001', '2000-01-01', '9999-12-31', 65, 150, 20)"})
      sql(QString::fromUtf8(s));
  }
  /// `pocet` patients born on the day, each registered with the doctor and insurer from 1.1.2024 on.
  static void registrovani(int pocet, const char *kodPoj, const char *datNar = "1980-01-01", const char *icl = "12345678",
                           const char *datu = "9999-12-31", const char *stav = "2") {
    sql(QStringLiteral("with p as (insert into Kartoteka (prijmeni, jmeno, datNar, archiv) select 'Pacient', 'Číslo ' || n, "
                       "?::timestamp, 0 from generate_series(1, ?) n returning id) insert into KartotekaRegistrace (pacId, "
                       "kodReg, datz, datu, kodPoj, kodICL, stavReg) select id, '001', '2024-01-01', ?::timestamp, ?, ?, ? from p"),
        {QString::fromLatin1(datNar), pocet, QString::fromLatin1(datu), QString::fromLatin1(kodPoj), QString::fromLatin1(icl),
         QString::fromLatin1(stav)});
  }
  static void sazba(const char *kodPoj, const char *sazKap, const char *icl = nullptr, const char *odb = nullptr,
                    const char *pozn = nullptr) {
    sql("insert into CisSazby (kod_poj, datz, datu, kodReg, sazKap, kod_icl, kod_odb, pozn, typSaz) values "
        "(?, '2020-01-01', '9999-12-31', '001', ?, ?, ?, ?, 2)",
        {QString::fromLatin1(kodPoj), QString::fromLatin1(sazKap),
         icl ? QVariant(QString::fromLatin1(icl)) : QVariant(QMetaType(QMetaType::QString)),
         odb ? QVariant(QString::fromLatin1(odb)) : QVariant(QMetaType(QMetaType::QString)),
         pozn ? QVariant(QString::fromUtf8(pozn)) : QVariant(QMetaType(QMetaType::QString))});
  }
  static hx::registr::THX_F_KAP02_Vysledek spocitej(const char *kodPoj, const QString &icp = {}) {
    hx::registr::THX_F_KAP02_Nastaveni n;
    n.obdobi = {2024, 5};
    n.icp = icp;
    n.registrator = "001";
    n.kodPoj = QString::fromLatin1(kodPoj);
    return hx::registr::SpocitejKapitaci(db(), n);
  }
};

TEST_F(Kapitace, WorkedExampleReproducesToTheHalerWithTheHighestThresholdReached) {
  // 110 patients of index 10 at rate 50 with insurer 111 and 55 more with 207 that has no rate: a load of 1650 against
  // one doctor at half time (1031), 160 per cent.
  registrovani(110, "111");
  registrovani(55, "207");
  sazba("111", "50");
  sql("insert into CisDegresniKoeficienty (registrator, datz, datu, procenta, degKoef) values ('001', '2020-01-01', "
      "'9999-12-31', 150, 0.9)");
  hx::registr::THX_F_KAP02_Vysledek v = spocitej("111");
  EXPECT_EQ(v.pacientuPojistovna, 110);
  EXPECT_DOUBLE_EQ(v.jednicPojistovna, 1100);
  EXPECT_EQ(v.sazKap, Currency::fromUnits(50));
  EXPECT_EQ(v.vyseKapitace, Currency::fromUnits(49500));
  EXPECT_EQ(hx::registr::ProcentoZatizeni(1650, 0.5), 160);

  // Thresholds below and above: the one of 150 per cent applies, not the lowest one reached.
  sql("insert into CisDegresniKoeficienty (registrator, datz, datu, procenta, degKoef) values ('001', '2020-01-01', "
      "'9999-12-31', 100, 0.95), ('001', '2020-01-01', '9999-12-31', 200, 0.8)");
  EXPECT_EQ(spocitej("111").vyseKapitace, Currency::fromUnits(49500));
}

TEST_F(Kapitace, RoundingAndLoadRules) {
  EXPECT_EQ(hx::registr::ZaokrouhliKapitaci(10.125), Currency::fromUnits(10, 1200)) << "half to even";
  EXPECT_EQ(hx::registr::ZaokrouhliKapitaci(10.135), Currency::fromUnits(10, 1400));
  EXPECT_EQ(hx::registr::ProcentoZatizeni(3.5, 0), 350) << "no workload: the standard is 1";
  QList<TRec_CisVekoveIndexy> t = hx::registr::NactiVekoveIndexy(db(), den(31, 5, 2024));
  EXPECT_DOUBLE_EQ(hx::registr::VekovyIndex(t, "001", 70), 20);
  EXPECT_DOUBLE_EQ(hx::registr::VekovyIndex(t, "002", 70), 0);
}

TEST_F(Kapitace, OnlyRegistrationsValidOnTheLastDayOfAcceptedPatientsCount) {
  sazba("111", "100");
  registrovani(1, "111");                                        // counts
  registrovani(1, "111", "1950-01-01");                          // counts, index 20
  registrovani(1, "111", "1980-01-01", "12345678", "2024-05-30"); // ended on the 30th of a 31-day month
  registrovani(1, "111", "1980-01-01", "12345678", "9999-12-31", "1");
  registrovani(1, "111");
  sql("update Kartoteka set archiv = 1 where id = (select max(id) from Kartoteka)");
  hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Bez"), .jmeno = QStringLiteral("Data"), .archiv = 0});
  sql("insert into KartotekaRegistrace (pacId, kodReg, datz, datu, kodPoj, kodICL, stavReg) select max(id), '001', "
      "'2024-01-01', '9999-12-31', '111', '12345678', '2' from Kartoteka");
  const hx::registr::THX_F_KAP02_Vysledek v = spocitej("111");
  EXPECT_EQ(v.pacientuPojistovna, 2);
  EXPECT_DOUBLE_EQ(v.jednicPojistovna, 30);
  EXPECT_EQ(v.vyseKapitace, Currency::fromUnits(3000));
}

TEST_F(Kapitace, ARegistrationIsPaidOnceAndEachInvoiceRowGetsItsOwnPart) {
  // Two rows of the insurer that differ only in specialty both match: the registration takes one of them.
  sazba("111", "50", nullptr, "001");
  sazba("111", "50", nullptr, "002");
  registrovani(2, "111");
  EXPECT_EQ(spocitej("111").vyseKapitace, Currency::fromUnits(1000));

  // The second doctor's own rate row stops the insurer's row for all from applying to him; his invoice is coded
  // apart, and the two rows of the result table add up to the insurer's payment.
  sazba("111", "80", "87654321", nullptr, "Zubní");
  registrovani(1, "111", "1980-01-01", "87654321");
  const hx::registr::THX_F_KAP02_Vysledek celkem = spocitej("111");
  EXPECT_EQ(celkem.vyseKapitace, Currency::fromUnits(1800));
  EXPECT_EQ(celkem.sazKap, Currency()) << "the rates differ";
  const QList<hx::registr::TRadekKapitace> radky = hx::registr::NactiRadkyKapitace(db(), {2024, 5}, {}, {});
  ASSERT_EQ(radky.size(), 2);
  Currency soucet;
  for (const hx::registr::TRadekKapitace &r : radky) {
    hx::registr::THX_F_KAP02_Nastaveni n;
    n.obdobi = {2024, 5};
    n.registrator = r.registrator;
    n.kodPoj = r.kodPoj;
    n.kodovani = r.kodovani;
    soucet += hx::registr::SpocitejKapitaci(db(), n).vyseKapitace;
  }
  EXPECT_EQ(soucet, celkem.vyseKapitace);
  EXPECT_EQ(radky.at(0).kodovani.poskytIcz == "12345000" ? radky.at(1).kodovani.pozn : radky.at(0).kodovani.pozn, "Zubní");
}

} // namespace
