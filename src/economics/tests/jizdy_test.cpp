// Travel logs: the log in memory and its checks, the trip documents built from the logs (one per insurer and
// requester, informative lines, pricing, numbers, the stamp) and the billing run's step that runs them.
#include "core/data/HX_U_DM.h"
#include "economics/HX_U_FCE_VYKAZYJIZD.h"
#include "billing/run/fakturace.h"
#include "billing/run/vyuctovani.h"
#include "billing/run/zapis_davek.h"
#include "billing/run/zapis_faktur.h"
#include "economics/doklady_cest.h"
#include "testing/pgtest.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

TDateTime den(int d, int m, int r, int h = 0, int min = 0) { return TDateTime::fromDateTime(QDate(r, m, d), QTime(h, min)); }

TRec_VykazyJizdJizdy jizda(TDateTime kdy, const char *kodPoj, qint16 km, qint16 por) {
  TRec_VykazyJizdJizdy j{};
  j.datCasPol = kdy;
  j.datCasPolDo = kdy.datePart();
  j.kodPoj = QString::fromLatin1(kodPoj);
  j.cispojist = QStringLiteral("8001010009");
  j.pocetKm = km;
  j.porPol = por;
  j.odkudUlice = QStringLiteral("Dlouhá 5");
  j.odkudObec = QStringLiteral("Praha");
  j.odkudPsc = QStringLiteral("11000");
  j.cilUlice = QStringLiteral("Krátká 1");
  j.cilObec = QString::fromUtf8("Říčany");
  j.cilPsc = QStringLiteral("25101");
  return j;
}

class Zpravy {
public:
  Zpravy() {
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      texty << z.text;
      return odpoved;
    };
  }
  ~Zpravy() { hx::ui::odpovedZpravy() = nullptr; }
  QStringList texty;
  QMessageBox::StandardButton odpoved = QMessageBox::Ok;
};

} // namespace

TEST(VykazJizd, PeriodFromTheJourneysAndTheDestinationMarks) {
  TVykazJizd v;
  for (TDateTime d : {den(3, 5, 2025, 14), den(1, 5, 2025, 9, 30), den(3, 5, 2025, 8)})
    v.AddPolozka(jizda(d, "111", 1, 1));
  EXPECT_EQ(v.PolozkyPocet, 3);
  EXPECT_EQ(v.PolozkyInd, 2);
  v.UpdateDatesZahlavi();
  EXPECT_EQ(v.Zahlavi.minDat.toDateTime(), QDateTime(QDate(2025, 5, 1), QTime(9, 30)));
  EXPECT_EQ(v.Zahlavi.maxDat.toDateTime(), QDateTime(QDate(2025, 5, 3), QTime(14, 0)));
  v.Clear();
  v.UpdateDatesZahlavi();
  EXPECT_TRUE(v.Zahlavi.minDat.isNull());
  EXPECT_TRUE(v.Zahlavi.maxDat.isNull());

  TRec_VykazyJizdJizdy j = jizda(den(1, 5, 2025), "111", 1, 1);
  j.posledniJizda = j.laborator = j.objizdka = true;
  EXPECT_EQ(CilObecJizdy(j), QString::fromUtf8("Říčany (a zpět) (laboratoř) (objížďka)"));
  j.posledniJizda = false;
  EXPECT_EQ(CilObecJizdy(j), QString::fromUtf8("Říčany (laboratoř) (objížďka)"));
}

TEST(VykazJizd, JourneyChecksWithoutTheDatabase) {
  Zpravy z;
  const TDateTime dnes = TDateTime::today();
  struct Pripad {
    const char *nazev;
    std::function<void(TRec_VykazyJizdJizdy &)> zmena;
    std::function<bool(const TRec_VykazyJizdJizdy &)> kontrola;
    const char *zprava; // null: passes
  } pripady[] = {
      {"no date", [](auto &j) { j.datCasPol = {}; }, [](auto &j) { return KontrolaDatumuJizdy(j, {}, {}); },
       "Datum položky výkazu jízd musí být zadaný!"},
      {"today", [&](auto &j) { j.datCasPol = dnes; }, [](auto &j) { return KontrolaDatumuJizdy(j, {}, {}); }, nullptr},
      {"today at ten", [&](auto &j) { j.datCasPol = TDateTime(dnes.days() + 10.0 / 24); },
       [](auto &j) { return KontrolaDatumuJizdy(j, {}, {}); }, nullptr},
      {"tomorrow", [&](auto &j) { j.datCasPol = dnes.addDays(1); }, [](auto &j) { return KontrolaDatumuJizdy(j, {}, {}); },
       "Příliš vysoké datum položky výkazu jízd!"},
      {"first journey of another year", [](auto &j) { j.datCasPol = den(31, 12, 2024); },
       [](auto &j) { return KontrolaDatumuJizdy(j, {}, {}); }, nullptr},
      {"second journey of another year", [](auto &j) { j.datCasPol = den(31, 12, 2024); },
       [](auto &j) { return KontrolaDatumuJizdy(j, den(2, 1, 2025), den(9, 1, 2025)); },
       "Na jednom výkazu jízd mohou být položky pouze z jednoho roku!"},
      {"no insured number", [](auto &j) { j.cispojist.clear(); }, KontrolaCislaPojistenceJizdy,
       "Údaj číslo pojištěnce musí být zadaný!"},
      {"eight characters", [](auto &j) { j.cispojist = QStringLiteral("80010100"); }, KontrolaCislaPojistenceJizdy,
       "Chybně vyplněné číslo pojištěnce!"},
      {"start time without end", [](auto &j) { j.datCasPol = den(1, 5, 2025, 10); j.datCasPolDo = den(1, 5, 2025); },
       KontrolaCasuJizdy, "V případě zadání jednoho z časů, musí být zadaný i druhý (čas od, čas do)!"},
      {"no times", [](auto &j) { j.datCasPol = den(1, 5, 2025); j.datCasPolDo = den(1, 5, 2025); }, KontrolaCasuJizdy, nullptr},
      {"both times", [](auto &j) { j.datCasPol = den(1, 5, 2025, 10); j.datCasPolDo = den(1, 5, 2025, 9); }, KontrolaCasuJizdy,
       nullptr},
      {"no start street", [](auto &j) { j.odkudUlice = QStringLiteral("  "); }, KontrolaOdkudUliceJizdy,
       "Údaj odkud - ulice musí být zadaný!"},
      {"no start town", [](auto &j) { j.odkudObec.clear(); }, KontrolaOdkudObceJizdy, "Údaj odkud - obec musí být zadaný!"},
      {"no start postcode", [](auto &j) { j.odkudPsc.clear(); }, KontrolaOdkudPscJizdy, "Údaj odkud - psč musí být zadaný!"},
      {"four-digit start postcode", [](auto &j) { j.odkudPsc = QStringLiteral("1100"); }, KontrolaOdkudPscJizdy,
       "Chybně zadaný údaj odkud - psč!"},
      {"letter in destination postcode", [](auto &j) { j.cilPsc = QStringLiteral("25A01"); }, KontrolaCilPscJizdy,
       "Chybně zadaný údaj cíl - psč!"},
      {"destination postcode", [](auto &j) { j.cilPsc = QStringLiteral(" 25101 "); }, KontrolaCilPscJizdy, nullptr},
      {"no destination street", [](auto &j) { j.cilUlice.clear(); }, KontrolaCilUliceJizdy,
       "Údaj cíl cesty - ulice musí být zadaný!"},
      {"no destination town", [](auto &j) { j.cilObec.clear(); }, KontrolaCilObceJizdy, "Údaj cíl cesty - obec musí být zadaný!"},
      {"no destination postcode", [](auto &j) { j.cilPsc.clear(); }, KontrolaCilPscJizdy,
       "Údaj cíl cesty - psč musí být zadaný!"},
      {"no insurer", [](auto &j) { j.kodPoj.clear(); }, KontrolaKoduPojistovnyJizdy, "Údaj kód pojišťovny musí být zadaný!"},
  };
  for (const Pripad &p : pripady) {
    TRec_VykazyJizdJizdy j = jizda(den(1, 5, 2025), "111", 12, 1);
    p.zmena(j);
    z.texty.clear();
    EXPECT_EQ(p.kontrola(j), p.zprava == nullptr) << p.nazev;
    EXPECT_EQ(z.texty, p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList()) << p.nazev;
  }

  // The forward tolerance of the practice: two days let a journey two days ahead pass, not one of three.
  THX_F_DM *predtim = HX_F_DM;
  THX_F_DM dm;
  HX_F_DM = &dm;
  dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVpred = 2;
  for (const auto &[dni, projde] : {std::pair{2, true}, std::pair{3, false}}) {
    TRec_VykazyJizdJizdy j = jizda(dnes.addDays(dni), "111", 12, 1);
    z.texty.clear();
    EXPECT_EQ(KontrolaDatumuJizdy(j, {}, {}), projde) << dni;
    EXPECT_EQ(z.texty.isEmpty(), projde) << dni;
  }
  HX_F_DM = predtim;

  // A birth number that fails its check may still be kept.
  TRec_VykazyJizdJizdy j = jizda(den(1, 5, 2025), "111", 12, 1);
  j.cispojist = QStringLiteral("8013010009");
  z.texty.clear();
  z.odpoved = QMessageBox::Yes;
  EXPECT_TRUE(KontrolaCislaPojistenceJizdy(j));
  ASSERT_EQ(z.texty.size(), 1);
  EXPECT_TRUE(z.texty[0].startsWith(QStringLiteral("Při kontrole čísla pojištěnce byly zjištěny chyby,\n\n")));
  EXPECT_TRUE(z.texty[0].endsWith(QStringLiteral("\n\nPřejete si jej přesto ponechat?")));
  z.odpoved = QMessageBox::No;
  EXPECT_FALSE(KontrolaCislaPojistenceJizdy(j));
}

namespace {

class DokladyCest : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    ASSERT_TRUE(dm.NastavSpojeni({}, {}));
    for (const char *t : {"PojVykony36", "PojDoklady36", "PojVykony", "PojDoklady", "VykazyJizdJizdy", "VykazyJizd", "CisSazby",
                          "CisSazbyDop", "CisVZP_Doprava", "CisLekari", "CisPojistovny", "CisPracoviste", "CisOrdinace",
                          "CisStrediska", "CisVZP_Odbornosti"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    sql("insert into CisPojistovny (kodpoj, nazev) values ('111', 'VZP'), ('201', 'VoZP')");
    sql("insert into CisLekari (kod_icl, kod_odb, kod_var, vychoziKodDop, datz, datu) values "
        "('ICP1', '001', 'S1', 'D1', '2020-01-01', '2099-12-31'), ('ICP2', '001', 'S1', null, '2020-01-01', '2025-05-15'), "
        "('ICP3', null, null, null, '2020-01-01', '2099-12-31')");
    // D1 by the tariff: 3 points and 1.50 a kilometre; D2 at a contract price a kilometre; D3 a flat contract price.
    sql("insert into CisVZP_Doprava (kod, datz, datu, bod, cen, smsaz, smpau, smpmn, vakm) values "
        "('D1', '2020-01-01', '2099-12-31', 3, 1.5, 'N', 'N', 'N', '1'), ('D2', '2020-01-01', '2099-12-31', 3, 1.5, 'A', 'N', "
        "'N', '1'), ('D3', '2020-01-01', '2099-12-31', 3, 1.5, 'N', 'A', 'N', '0')");
    sql("insert into CisSazbyDop (id, datz, datu, kodPoj, icp, stred, kodDop, smCena) values "
        "(gen_random_uuid(), '2020-01-01', '2099-12-31', '111', '', 'S1', 'D2', 8.5), "
        "(gen_random_uuid(), '2020-01-01', '2099-12-31', '111', '', 'S1', 'D3', 50)");
    // The general insurer's rate asks for the requester on trip documents, the other insurer's does not.
    sql("insert into CisSazby (kod_poj, kod_icl, kod_odb, datz, datu, povIcpZadDok36) values "
        "('111', 'ICP1', '001', '2020-01-01', '2099-12-31', 1), ('201', '', '', '2020-01-01', '2099-12-31', 0)");
  }
  void sql(const QString &text, const QVariantList &h = {}) { hx::data::spust(db(), text, h); }
  void sql(const char *text, const QVariantList &h = {}) { sql(QString::fromUtf8(text), h); }
  qint64 pocet(const QString &s, const QVariantList &h = {}) {
    QSqlQuery q = hx::data::spust(db(), s, h);
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  QString vykaz(TDateTime minDat, std::initializer_list<TRec_VykazyJizdJizdy> jizdy, int mesic = 5) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    sql("insert into VykazyJizd (id, rok, mesic, pracoviste, icp, odb, stred, minDat, maxDat) values (?, 2025, ?, 'P1', 'ICP1', "
        "'001', 'S1', ?, ?)",
        {id, mesic, minDat.toDateTime(), minDat.toDateTime()});
    for (const TRec_VykazyJizdJizdy &j : jizdy)
      sql("insert into VykazyJizdJizdy (id, vykazId, datCasPol, datCasPolDo, porPol, pacId, cispojist, kodPoj, odkudUlice, "
          "odkudObec, odkudPsc, cilUlice, cilObec, cilPsc, pocetKm, posledniJizda, laborator, objizdka, icpZad) values "
          "(gen_random_uuid(), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {id, j.datCasPol.toDateTime(), j.datCasPolDo.toDateTime(), j.porPol, j.pacId, j.cispojist, j.kodPoj, j.odkudUlice,
           j.odkudObec, j.odkudPsc, j.cilUlice, j.cilObec, j.cilPsc, j.pocetKm, j.posledniJizda ? 1 : 0, j.laborator ? 1 : 0,
           j.objizdka ? 1 : 0, j.icpZad});
    return id;
  }
  THX_F_JIZDY04_Nastaveni kveten() {
    THX_F_JIZDY04_Nastaveni n;
    n.rok = 2025;
    n.mesicOd = 5;
    n.mesicDo = 5;
    n.tichyRezim = true;
    return n;
  }
  THX_F_DM dm;
};

TVykazJizd vMemory(std::initializer_list<TRec_VykazyJizdJizdy> jizdy) {
  TVykazJizd v;
  v.Zahlavi.rok = 2025;
  v.Zahlavi.mesic = 4;
  v.Zahlavi.pracoviste = QStringLiteral("P1");
  v.Zahlavi.icp = QStringLiteral("ICP1");
  v.Zahlavi.odb = QStringLiteral("001");
  v.Zahlavi.stred = QStringLiteral("S1");
  for (const auto &j : jizdy)
    v.AddPolozka(j);
  v.UpdateDatesZahlavi();
  return v;
}

} // namespace

TEST_F(DokladyCest, HeaderChecksOnTheCodebooks) {
  Zpravy z;
  sql("insert into CisPracoviste (kod, naz) values ('P1', 'Ordinace')");
  sql("insert into CisStrediska (kod, datz, datu) values ('S1', '2020-01-01', '2099-12-31')");
  sql("insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2020-01-01', '2099-12-31', 'Všeobecné lékařství')");
  TRec_VykazyJizd h{};
  h.rok = 2025;
  h.mesic = 5;
  h.pracoviste = QStringLiteral("P1");
  h.icp = QStringLiteral("ICP1");
  h.odb = QStringLiteral("001");
  h.stred = QStringLiteral("S1");
  const struct {
    const char *nazev;
    std::function<void(TRec_VykazyJizd &)> zmena;
    bool (*kontrola)(const TRec_VykazyJizd &);
    const char *zprava;
  } pripady[] = {
      {"workplace", [](auto &) {}, KontrolaPracovisteVykazu, nullptr},
      {"empty workplace", [](auto &r) { r.pracoviste.clear(); }, KontrolaPracovisteVykazu, nullptr},
      {"unknown workplace", [](auto &r) { r.pracoviste = QStringLiteral("X"); }, KontrolaPracovisteVykazu,
       "Zadané pracoviště neexistuje!"},
      {"empty surgery", [](auto &) {}, KontrolaOrdinaceVykazu, nullptr},
      {"unknown surgery", [](auto &r) { r.ordinace = QStringLiteral("X"); }, KontrolaOrdinaceVykazu, "Zadaná ordinace neexistuje!"},
      {"doctor", [](auto &) {}, KontrolaICPVykazu, nullptr},
      {"no doctor", [](auto &r) { r.icp.clear(); }, KontrolaICPVykazu, "IČL/IČP musí být vyplněné!"},
      {"doctor valid to the 15th", [](auto &r) { r.icp = QStringLiteral("ICP2"); }, KontrolaICPVykazu, "Zadané IČL/IČP neexistuje!"},
      {"doctor without specialty or centre", [](auto &r) { r.icp = QStringLiteral("ICP3"); }, KontrolaICPVykazu,
       "Chybně zadané IČL/IČP!"},
      {"specialty", [](auto &) {}, KontrolaOdbornostiVykazu, nullptr},
      {"no specialty", [](auto &r) { r.odb.clear(); }, KontrolaOdbornostiVykazu, "Odbornost musí být vyplněná!"},
      {"unknown specialty", [](auto &r) { r.odb = QStringLiteral("999"); }, KontrolaOdbornostiVykazu, "Zadaná odbornost neexistuje!"},
      {"centre", [](auto &) {}, KontrolaStrediskaVykazu, nullptr},
      {"no centre", [](auto &r) { r.stred.clear(); }, KontrolaStrediskaVykazu, "Středisko musí být vyplněné!"},
      {"unknown centre", [](auto &r) { r.stred = QStringLiteral("S9"); }, KontrolaStrediskaVykazu, "Zadané středisko neexistuje!"},
  };
  for (const auto &p : pripady) {
    TRec_VykazyJizd r = h;
    p.zmena(r);
    z.texty.clear();
    EXPECT_EQ(p.kontrola(r), p.zprava == nullptr) << p.nazev;
    EXPECT_EQ(z.texty, p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList()) << p.nazev;
  }
  TRec_VykazyJizdJizdy j = jizda(den(1, 5, 2025), "999", 1, 1);
  z.texty.clear();
  EXPECT_FALSE(KontrolaKoduPojistovnyJizdy(j));
  EXPECT_EQ(z.texty, QStringList{QStringLiteral("Zadaný kód pojišťovny neexistuje!")});
  j.kodPoj = QStringLiteral("201");
  EXPECT_TRUE(KontrolaKoduPojistovnyJizdy(j));
}

TEST_F(DokladyCest, DocumentsPerInsurerAndRequesterWithInformativeLinesAndPricing) {
  TRec_VykazyJizdJizdy a = jizda(den(3, 5, 2025, 8), "111", 12, 1), b = jizda(den(4, 5, 2025), "111", 5, 2),
                       c = jizda(den(6, 5, 2025), "201", 7, 3);
  a.icpZad = QStringLiteral("Z1");
  c.icpZad = QStringLiteral("Z2");
  c.posledniJizda = c.laborator = c.objizdka = true;
  QList<hx::billing::TDokladPoj_36> d = hx::ekonomika::DokladyVykazu(vMemory({a, b, c}));
  // The general insurer keeps its requesters; the other one's rate drops it.
  ASSERT_EQ(d.size(), 3);
  EXPECT_EQ(d[0].Zahlavi.Rec_PojDoklady36.icpZad, QStringLiteral("Z1"));
  EXPECT_EQ(d[1].Zahlavi.Rec_PojDoklady36.icpZad, QString());
  EXPECT_EQ(d[2].Zahlavi.Rec_PojDoklady36.kodpoj, QStringLiteral("201"));
  EXPECT_EQ(d[2].Zahlavi.Rec_PojDoklady36.icpZad, QString());
  for (const auto &x : d) {
    ASSERT_EQ(x.VykonyPocet, 3);
    // The period follows the latest journey, not the log's own month.
    EXPECT_EQ(x.Zahlavi.Rec_PojDoklady36.rok, 2025);
    EXPECT_EQ(x.Zahlavi.Rec_PojDoklady36.mesic, 5);
    EXPECT_EQ(x.Zahlavi.Rec_PojDoklady36.typdok, QStringLiteral("36"));
    EXPECT_EQ(x.Zahlavi.Rec_PojDoklady36.kodDop, QStringLiteral("D1"));
    EXPECT_EQ(x.Vykony[2].cilObec, QString::fromUtf8("Říčany (a zpět) (laboratoř) (objížďka)"));
  }
  // Tariff pricing on the billed line; the others informative without code or amount.
  EXPECT_FALSE(d[0].Vykony[0].informativniRadek);
  EXPECT_EQ(d[0].Vykony[0].kod, QStringLiteral("D1"));
  EXPECT_EQ(d[0].Vykony[0].body, 36);
  EXPECT_EQ(d[0].Vykony[0].pma, Currency::fromUnits(18));
  EXPECT_TRUE(d[0].Vykony[1].informativniRadek);
  EXPECT_TRUE(d[0].Vykony[1].kod.isEmpty());
  EXPECT_EQ(d[0].Vykony[1].pma, Currency());
  EXPECT_EQ(d[0].Zahlavi.KcCelkem, Currency::fromUnits(18));
  EXPECT_FALSE(d[1].Vykony[1].informativniRadek);
  EXPECT_FALSE(d[2].Vykony[2].informativniRadek);

  // Contract pricing: 12 km at 8.50 a kilometre, and a flat price whatever the distance; never points.
  sql("update CisLekari set vychoziKodDop = 'D2' where kod_icl = 'ICP1'");
  d = hx::ekonomika::DokladyVykazu(vMemory({jizda(den(3, 5, 2025), "111", 12, 1)}));
  ASSERT_EQ(d.size(), 1);
  EXPECT_EQ(d[0].Vykony[0].pma, Currency::fromUnits(102));
  EXPECT_EQ(d[0].Vykony[0].body, 0);
  sql("update CisLekari set vychoziKodDop = 'D3' where kod_icl = 'ICP1'");
  d = hx::ekonomika::DokladyVykazu(vMemory({jizda(den(3, 5, 2025), "111", 12, 1)}));
  EXPECT_EQ(d[0].Vykony[0].pma, Currency::fromUnits(50));
  // A code the codebook lacks: lines without code or amount.
  sql("update CisLekari set vychoziKodDop = 'XX' where kod_icl = 'ICP1'");
  d = hx::ekonomika::DokladyVykazu(vMemory({jizda(den(3, 5, 2025), "111", 12, 1)}));
  EXPECT_TRUE(d[0].Vykony[0].kod.isEmpty());
  EXPECT_EQ(d[0].Vykony[0].pma, Currency());
}

TEST_F(DokladyCest, TheRequesterIsKeptOnTheDaysTheRateAskingForItIsValid) {
  // The doctor's own rate of the other insurer asks for the requester from midday of the 10th to the morning of
  // the 20th: both those days are within it, the days before and after fall back on the insurer's rate.
  sql("insert into CisSazby (kod_poj, kod_icl, kod_odb, datz, datu, povIcpZadDok36) values "
      "('201', 'ICP1', '001', '2025-05-10 12:00', '2025-05-20 08:00', 1)");
  const int dny[] = {9, 10, 15, 20, 21, 9};
  std::vector<TRec_VykazyJizdJizdy> jizdy;
  for (const int d : dny) {
    jizdy.push_back(jizda(den(d, 5, 2025, 7), "201", 1, qint16(jizdy.size() + 1)));
    jizdy.back().icpZad = QStringLiteral("R1");
  }
  TVykazJizd v = vMemory({});
  for (const TRec_VykazyJizdJizdy &j : jizdy)
    v.AddPolozka(j);
  v.UpdateDatesZahlavi();
  const QList<hx::billing::TDokladPoj_36> d = hx::ekonomika::DokladyVykazu(v);
  ASSERT_EQ(d.size(), 2);
  EXPECT_EQ(d[0].Zahlavi.Rec_PojDoklady36.icpZad, QString());
  EXPECT_EQ(d[1].Zahlavi.Rec_PojDoklady36.icpZad, QStringLiteral("R1"));
  QString radky;
  for (qint32 i = 0; i < d[1].VykonyPocet; ++i)
    radky += d[1].Vykony[size_t(i)].informativniRadek ? QLatin1Char('i') : QLatin1Char('R');
  EXPECT_EQ(radky, QStringLiteral("iRRRii"));
}

TEST_F(DokladyCest, TheRunWritesEachLogWithItsStampAndStopsWhereTheSeriesEnds) {
  // The patient's own document of the 3rd at the log's workplace and doctor gives that journey its requester.
  sql("insert into PojDoklady (id, rok, dokl, pacId, pracoviste, icp, icpZad, typdok, maxDat) values "
      "(gen_random_uuid(), 2025, 10, 7, 'P1', 'ICP1', 'Z1', '01', '2025-05-03'), "
      "(gen_random_uuid(), 2025, 11, 7, 'P1', 'ICP1', 'Z9', '01', '2025-05-02')");
  sql("insert into PojVykony (id, rok, dokl, kod, datVyk) values (gen_random_uuid(), 2025, 10, '01021', '2025-05-03 10:00'), "
      "(gen_random_uuid(), 2025, 11, '01021', '2025-05-03 08:00')");
  TRec_VykazyJizdJizdy a = jizda(den(3, 5, 2025, 9), "111", 12, 1), b = jizda(den(5, 5, 2025), "201", 4, 2);
  a.pacId = 7;
  // Stored out of their order: the log's first journey still gives its insurer the first number.
  const QString prvni = vykaz(den(3, 5, 2025, 9), {b, a});
  const QString prazdny = vykaz(den(4, 5, 2025), {});
  const QString jiny = vykaz(den(1, 4, 2025), {jizda(den(1, 4, 2025), "111", 1, 1)}, 4);

  const hx::ekonomika::TBehDokladuCest beh = hx::ekonomika::SestavDokladyCest(db(), kveten(), {1, 9999999});
  EXPECT_TRUE(beh.vysledek.ok);
  EXPECT_EQ(beh.vysledek.vykazu, 2);
  EXPECT_EQ(beh.vysledek.dokladu, 2);
  EXPECT_EQ(pocet("select count(*) from VykazyJizdJizdy where icpZad = 'Z1'"), 1);
  EXPECT_EQ(pocet("select count(*) from PojDoklady where typdok = '36' and icpZad = 'Z1' and kodpoj = '111' and dokl = 12"), 1);
  EXPECT_EQ(pocet("select count(*) from PojDoklady where typdok = '36' and kodpoj = '201' and dokl = 13 and mesic = 5"), 1);
  EXPECT_EQ(pocet("select count(*) from PojDoklady36 x join PojDoklady d on d.id = x.dokId where x.kodDop = 'D1'"), 2);
  EXPECT_EQ(pocet("select count(*) from PojVykony36 where informativniRadek = 1"), 2);
  EXPECT_EQ(pocet("select count(*) from PojVykony36 x join PojVykony v on v.id = x.idVyk and v.rok = x.rok and v.dokl = x.dokl"), 4);
  EXPECT_EQ(pocet("select count(*) from VykazyJizd where datCasZpracovani is not null and id in (?, ?)", {prvni, prazdny}), 2);
  EXPECT_EQ(pocet("select count(*) from VykazyJizd where datCasZpracovani is null and id = ?", {jiny}), 1);
  // A second run finds nothing left.
  EXPECT_EQ(hx::ekonomika::SestavDokladyCest(db(), kveten(), {1, 9999999}).vysledek.vykazu, 0);

  // The series' last number taken: the log stays unprocessed and nothing of it is written.
  THX_F_JIZDY04_Nastaveni duben = kveten();
  duben.mesicOd = duben.mesicDo = 4;
  const hx::ekonomika::TBehDokladuCest plna = hx::ekonomika::SestavDokladyCest(db(), duben, {1, 13});
  EXPECT_FALSE(plna.vysledek.ok);
  EXPECT_EQ(plna.chyba, hx::ekonomika::TChybaDokladuCest::CiselnaRada);
  EXPECT_EQ(pocet("select count(*) from VykazyJizd where datCasZpracovani is null and id = ?", {jiny}), 1);
  EXPECT_EQ(pocet("select count(*) from PojDoklady where typdok = '36'"), 2);
  // A doctor outside the typed list is not processed.
  duben.lekari = QStringLiteral("ICP5-ICP9");
  EXPECT_EQ(hx::ekonomika::SestavDokladyCest(db(), duben, {1, 9999999}).vysledek.vykazu, 0);
  duben.lekari = QStringLiteral("ICP0-ICP2");
  EXPECT_EQ(hx::ekonomika::SestavDokladyCest(db(), duben, {1, 9999999}).vysledek.vykazu, 1);
}

TEST_F(DokladyCest, EachJourneyTakesTheRequesterOfItsPatientsLatestValidDocumentOfThatDay) {
  // Documents by patient: (pacId, dokl, workplace, doctor, requester, its latest day, document invalid, the
  // line's day, line invalid).
  struct Doklad {
    int pacId, dokl;
    const char *pracoviste, *icp, *icpZad, *maxDat;
    int neplatny;
    const char *datVyk;
    int vykNeplatny;
  };
  const Doklad doklady[] = {
      {1, 10, "P1", "ICP1", "A1", "2025-05-03", 0, "2025-05-03 10:00", 0},
      // The latest of two by its last day, then of two ending the same day by its number.
      {2, 20, "P1", "ICP1", "B1", "2025-05-04", 0, "2025-05-04", 0},
      {2, 21, "P1", "ICP1", "B2", "2025-05-06", 0, "2025-05-04", 0},
      {2, 22, "P1", "ICP1", "B3", "2025-05-09", 0, "2025-05-05", 0},
      {3, 31, "P1", "ICP1", "C2", "2025-05-05", 0, "2025-05-05", 0},
      {3, 30, "P1", "ICP1", "C1", "2025-05-05", 0, "2025-05-05", 0},
      {4, 40, "P1", "ICP1", "X4", "2025-05-06", 1, "2025-05-06", 0},
      {5, 50, "P1", "ICP1", "X5", "2025-05-07", 0, "2025-05-07", 1},
      {6, 60, "P1", "ICP1", "X6", "2025-05-09", 0, "2025-05-09", 0},
      {7, 70, "P2", "ICP1", "X7", "2025-05-10", 0, "2025-05-10", 0},
      {8, 80, "P1", "ICP2", "X8", "2025-05-11", 0, "2025-05-11", 0},
      {9, 90, "P1", "ICP1", "X9", "2025-05-12", 0, "2025-05-12", 0},
      {10, 100, "P1", "ICP1", "D10", "2025-05-13", 0, "2025-05-13", 0},
  };
  for (const Doklad &d : doklady) {
    sql("insert into PojDoklady (id, rok, dokl, pacId, pracoviste, icp, icpZad, typdok, maxDat, neplatny) values "
        "(gen_random_uuid(), 2025, ?, ?, ?, ?, ?, '01', ?, ?)",
        {d.dokl, d.pacId, d.pracoviste, d.icp, d.icpZad, d.maxDat, d.neplatny});
    sql("insert into PojVykony (id, rok, dokl, kod, datVyk, neplatny) values (gen_random_uuid(), 2025, ?, '01021', ?, ?)",
        {d.dokl, d.datVyk, d.vykNeplatny});
  }
  // Journeys: (patient, day, requester typed with it) and the requester it ends with; "-" none.
  struct Pripad {
    int pacId, den;
    const char *icpZad, *ocekavany;
  };
  const Pripad pripady[] = {
      {1, 3, nullptr, "A1"},  // the line's time of day is not compared
      {2, 4, nullptr, "B2"},  // the one ending on the 9th has no line on the 4th
      {3, 5, nullptr, "C2"},
      {4, 6, nullptr, "-"},   // an invalid document
      {5, 7, nullptr, "-"},   // its only line invalid
      {6, 8, nullptr, "-"},   // a line on another day
      {7, 10, nullptr, "-"},  // another workplace
      {8, 11, nullptr, "-"},  // another doctor
      {9, 12, "U9", "X9"},    // one an earlier run left follows the document as it is now
      {10, 13, "", "D10"},    // an empty requester is none
      {11, 3, nullptr, "-"},  // a patient without documents
  };
  const QString id = vykaz(den(3, 5, 2025), {});
  int por = 0;
  for (const Pripad &p : pripady)
    sql("insert into VykazyJizdJizdy (id, vykazId, datCasPol, porPol, pacId, kodPoj, icpZad) values (gen_random_uuid(), ?, "
        "?, ?, ?, '111', ?)",
        {id, den(p.den, 5, 2025, 9).toDateTime(), ++por, p.pacId,
         p.icpZad ? QVariant(QString::fromLatin1(p.icpZad)) : QVariant(QMetaType::fromType<QString>())});
  // The same patient and day in a log already processed and in a log of another month: neither is touched.
  TRec_VykazyJizdJizdy a = jizda(den(3, 5, 2025, 9), "111", 1, 1);
  a.pacId = 1;
  const QString zpracovany = vykaz(den(3, 5, 2025), {a});
  sql("update VykazyJizd set datCasZpracovani = '2025-05-20' where id = ?", {zpracovany});
  const QString jiny = vykaz(den(3, 5, 2025), {a}, 6);

  ASSERT_TRUE(hx::ekonomika::SestavDokladyCest(db(), kveten(), {1, 9999999}).vysledek.ok);
  QStringList ocekavane;
  for (const Pripad &p : pripady)
    ocekavane << QString::fromLatin1(p.ocekavany);
  const auto pozadovani = [this](const QString &vykaz) {
    QStringList z;
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select coalesce(icpZad, '-') from VykazyJizdJizdy where vykazId = "
                                                       "? order by porPol"),
                                  {vykaz});
    while (q.next())
      z << q.value(0).toString();
    return z;
  };
  EXPECT_EQ(pozadovani(id), ocekavane);
  // Written with an empty requester, and left so.
  EXPECT_EQ(pozadovani(zpracovany), QStringList{QString()});
  EXPECT_EQ(pozadovani(jiny), QStringList{QString()});
}

TEST_F(DokladyCest, TripDocumentsAreBilledWithTheBatchesWithoutTheAmountsTheirCodeMarksZ) {
  // The transport code writes its price "Z": the batch's sums carry what the file carries.
  sql("update CisVZP_Doprava set pvkc = 'Z' where kod = 'D1'");
  vykaz(den(3, 5, 2025), {jizda(den(3, 5, 2025), "111", 12, 1), jizda(den(4, 5, 2025), "111", 4, 2)});
  ASSERT_TRUE(hx::ekonomika::SestavDokladyCest(db(), kveten(), {1, 9999999}).vysledek.ok);
  ASSERT_EQ(pocet("select count(*) from PojDoklady where typdok = '36'"), 1);
  EXPECT_EQ(pocet("select sum(pma) from PojVykony"), 24);

  hx::billing::THX_F_VYUC01_Nastaveni n;
  n.rok = 2025;
  n.mesicOd = n.mesicDo = 5;
  n.dokladyPoj = {QStringLiteral("36")};
  n.druhyPojisteni = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
  n.datVyuct = den(5, 6, 2025);
  hx::billing::TRec_Sazby s;
  s.Rec_CisSazby.kod_poj = QStringLiteral("111");
  s.Rec_CisSazby.datz = den(1, 1, 2000);
  s.Rec_CisSazby.datu = TDateTime::openEnd();
  s.Rec_CisSazby.sazBod = Currency(1);
  s.Rec_CisSazby.sazBodDoprava = Currency(1);
  s.Rec_CisSazby.typSaz = 1;
  s.Rec_CisSazby.druhUhrady = QStringLiteral("3");
  s.druhPoj = QStringLiteral("1");
  s.stav = true;
  n.TabSazby = {s};
  QList<hx::billing::TRec_MD_Doklad> d = hx::billing::NactiDoklady(db(), n);
  ASSERT_EQ(d.size(), 1);
  hx::billing::SetridDoklady(d, n.typDeleniDavek);
  hx::billing::TSestaveniDavek davky(db(), n, DatoveRozhrani_DR62_012025, {100, 999});
  ASSERT_TRUE(davky.SestavDavky(d, {}));
  ASSERT_EQ(davky.PoleSestavenychDavek.size(), 1);
  EXPECT_EQ(davky.PoleSestavenychDavek[0].pma, Currency());
  EXPECT_EQ(davky.PoleSestavenychDavek[0].body, 48);
  EXPECT_EQ(pocet("select count(*) from PojDoklady where typdok = '36' and davka is not null"), 1);
}

TEST_F(DokladyCest, AFailureInTheBuildLeavesNoDocumentAndNoStamp) {
  TRec_VykazyJizdJizdy a = jizda(den(3, 5, 2025), "111", 12, 1), b = jizda(den(4, 5, 2025), "201", 4, 2);
  b.cispojist = QStringLiteral("7103150005");
  const QString id = vykaz(den(3, 5, 2025), {a, b});
  // The server refuses the second document's lines: the log's first document goes with them.
  sql("alter table PojVykony36 add constraint hx_test_odmitni check (kodPoj <> '201' or coalesce(informativniRadek, 0) = 1)");
  EXPECT_THROW(hx::ekonomika::SestavDokladyCest(db(), kveten(), {1, 9999999}), EHX_Databaze);
  sql("alter table PojVykony36 drop constraint hx_test_odmitni");
  EXPECT_EQ(pocet("select count(*) from PojDoklady where typdok = '36'"), 0);
  EXPECT_EQ(pocet("select count(*) from PojVykony"), 0);
  EXPECT_EQ(pocet("select count(*) from VykazyJizd where datCasZpracovani is null and id = ?", {id}), 1);
  EXPECT_EQ(hx::ekonomika::SestavDokladyCest(db(), kveten(), {1, 9999999}).vysledek.dokladu, 2);
}

namespace {

QByteArray L(const QByteArray &s, int w) { return s.leftJustified(w, ' ', true); }
QByteArray R(const QByteArray &s, int w) { return s.rightJustified(w, ' ', true); }

hx::billing::TRec_Sazby sazba(const char *kodPoj) {
  hx::billing::TRec_Sazby s;
  s.Rec_CisSazby.kod_poj = QString::fromLatin1(kodPoj);
  s.Rec_CisSazby.datz = den(1, 1, 2000);
  s.Rec_CisSazby.datu = TDateTime::openEnd();
  s.Rec_CisSazby.sazBod = Currency(1);
  s.Rec_CisSazby.sazBodDoprava = Currency(1);
  s.Rec_CisSazby.typSaz = 1;
  s.Rec_CisSazby.icz = QStringLiteral("12345000");
  s.Rec_CisSazby.druhUhrady = QStringLiteral("3");
  s.druhPoj = QStringLiteral("1");
  s.stav = true;
  return s;
}

QByteArray soubor(const QTemporaryDir &d, const char *nazev) {
  QFile f(QDir(d.path()).filePath(QString::fromLatin1(nazev)));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
}

} // namespace

// The month's run: the log's trip documents, their batches and the general insurer's invoice, each file against
// the lines composed from the layouts of the newest release (CP852, CR LF).
TEST_F(DokladyCest, AMonthsTripDocumentsGoIntoTheBatchAndInvoiceFilesByteForByte) {
  for (const char *t : {"FakturyPolozky", "Faktury", "PojDavky"})
    sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
  sql("update CisPojistovny set kodpob = '0100' where kodpoj = '111'");
  sql("update CisLekari set kod_icl = '12345678' where kod_icl = 'ICP1'");
  sql("update CisSazby set kod_icl = '12345678' where kod_icl = 'ICP1'");
  TRec_VykazyJizdJizdy a = jizda(den(3, 5, 2025, 8), "111", 12, 1), b = jizda(den(4, 5, 2025), "201", 4, 2),
                       c = jizda(den(6, 5, 2025), "111", 7, 3);
  b.cispojist = QStringLiteral("7103150005");
  c.posledniJizda = c.laborator = c.objizdka = true;
  vykaz(den(3, 5, 2025, 8), {a, b, c});
  sql("update VykazyJizd set icp = '12345678', stred = '123456'");
  const hx::ekonomika::TBehDokladuCest beh = hx::ekonomika::SestavDokladyCest(db(), kveten(), {1, 9999999});
  ASSERT_TRUE(beh.vysledek.ok);
  ASSERT_EQ(beh.vysledek.dokladu, 2);

  hx::billing::THX_F_VYUC01_Nastaveni n;
  n.rok = 2025;
  n.mesicOd = n.mesicDo = 5;
  n.dokladyPoj = {QStringLiteral("36")};
  n.druhyPojisteni = {QStringLiteral("1")};
  n.datVyuct = den(5, 6, 2025);
  n.TabSazby = {sazba("111"), sazba("201")};
  QList<hx::billing::TRec_MD_Doklad> d = hx::billing::NactiDoklady(db(), n);
  ASSERT_EQ(d.size(), 2);
  hx::billing::SetridDoklady(d, n.typDeleniDavek);
  hx::billing::TSestaveniDavek davky(db(), n, DatoveRozhrani_DR62_012025, {100, 999});
  ASSERT_TRUE(davky.SestavDavky(d, {}));
  ASSERT_EQ(davky.PoleSestavenychDavek.size(), 2);

  QTemporaryDir cil;
  hx::billing::THX_F_VYUC04_Nastaveni e;
  e.ExportovaneDavky = davky.PoleSestavenychDavek;
  e.CilDavek = cil.path();
  hx::billing::TKontextZaznamu k;
  k.ic = QStringLiteral("87654321");
  k.kdavkyVcetneCenovychAtributu = true;
  hx::billing::TZapisDavek z(db(), k, DatoveRozhrani_DR62_012025);
  ASSERT_TRUE(z.ExportDavek(e, nullptr));

  const QByteArray crlf = "\r\n";
  // The trip line: day, insured number (none for another insurer's patient), kilometres, an empty compensation,
  // start (identifier, type, town, street, postcode), destination the same way, the line type and its insurer.
  const auto radek = [&](const char *datum, const char *rc, const char *km, const QByteArray &cilObec, const char *poj) {
    return "V" + QByteArray(datum) + L(rc, 10) + R(km, 4) + " " + L("", 8) + "0" + L("Praha", 30) + L("Dlouh\xa0 5", 30) +
           "11000" + L("", 8) + "0" + L(cilObec, 30) + L("Kr\xa0tk\xa0 1", 30) + "25101" + " " + poj + crlf;
  };
  // Ř í č of "Říčany", then its three marks cut at the field's 30 characters.
  const QByteArray ricany = "\xfc\xa1\x9f" "any";
  const QByteArray radky = radek("03052025", "8001010009", "12", ricany, "111") + radek("04052025", "", "4", ricany, "201") +
                           radek("06052025", "8001010009", "7", ricany + " (a zp\xd8t) (laborato\xfd) (o", "111");
  // 12 and 7 km at the tariff's 3 points and 1.50 a kilometre: 57 points and 28.50; the batch 57 × 1 + 28.50.
  const QByteArray hlavickaDavky = "D" "P" "36" "12345000" "1200" "2025" "05" + R("100", 6) + R("1", 3) + R("57", 11) +
                                   R("85.50", 18) + "1" + L("36:6.2.46", 13) + L("", 13) + " " + crlf;
  const QByteArray doklad = "J" + R("1", 7) + "111" "12345678" "123456" "001" + R("28.50", 10) + R("57", 7) + R("1", 3) +
                            "D1" " " + L("", 8) + R("0.00", 9) + crlf;
  EXPECT_EQ(soubor(cil, "KDAVKA.111").toStdString(), (hlavickaDavky + doklad + radky).toStdString());
  // The other insurer's document: its own journey billed, the general insurer's two informative.
  const QByteArray druhy = soubor(cil, "KDAVKA.201");
  EXPECT_TRUE(druhy.startsWith("D" "P" "36" "12345000" "1200" "2025" "05" + R("101", 6) + R("1", 3) + R("12", 11) +
                               R("18.00", 18)))
      << druhy.toStdString();

  // The invoice of the general insurer's batch and its file; a trip batch carries no kind of care.
  const TRec_PojDavky davka = davky.PoleSestavenychDavek[0];
  ASSERT_EQ(davka.kodpoj, QStringLiteral("111"));
  TRec_Faktury f;
  f.typFak = 1;
  f.rok = 2025;
  f.mesic = 5;
  f.cisFak = 2025001;
  f.platceKodPoj = QStringLiteral("111");
  f.poskytIcz = QStringLiteral("12345000");
  f.poskytIc = QStringLiteral("87654321");
  f.poskytPobocka = QStringLiteral("01");
  f.poskytBUcet = QStringLiteral("19-123456789");
  f.poskytBKod = QStringLiteral("0800");
  f.poskytPoznamka = QStringLiteral("Cesty");
  f.druhPojisteni = QStringLiteral("1");
  f.druhPece = QStringLiteral("A");
  f.datVys = den(5, 6, 2025);
  f.datSpl = den(19, 6, 2025);
  f.celkem = f.celkemKUhrade = hx::billing::CastkaDavky(davka);
  EXPECT_EQ(f.celkem, *Currency::parse(QStringLiteral("85.50"), QLatin1Char('.')));
  const hx::billing::TUlozeniFaktury u =
      hx::billing::UlozFakturu(db(), {}, f, hx::billing::SestavPolozkyFaktury(1, {davka}, {}, {}), {davka});
  ASSERT_TRUE(u.ulozeno) << u.zprava.toStdString();
  hx::billing::THX_F_VYUC07_Nastaveni fn;
  fn.ExportovaneFaktury = {f};
  fn.CilFaktur = cil.path();
  hx::billing::TZapisFaktur zf(db());
  ASSERT_TRUE(zf.ExportFaktur(fn, nullptr));
  EXPECT_EQ(soubor(cil, "FDAVKA.111").toStdString(),
            ("F" + R("1.00", 4) + "12345000" "87654321" "01" "111" + L("0100", 4) + R("1", 2) + R("0", 2) + "0800" +
                L("", 10) + R("19", 6) + R("123456789", 10) + " " + L("", 4) + crlf + "V" + R("2025001", 10) +
                "05062025" "19062025" "05" "2025" + R("85.50", 18) + R("57", 16) + R("28.50", 18) + R("1", 6) + R("1", 2) +
                L("", 2) + L("Cesty", 73) + crlf + "D" + R("100", 6) + "05" "2025" "1" + R("57", 16) + R("28.50", 18) +
             crlf)
                .toStdString());
}
