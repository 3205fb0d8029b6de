// Binding rules over a fixture set: their list, age and day-off conditions, the bound lines each rule writes
// exactly once (also after a correction), the caps and merges of `doplnovat`, and the level cut.
#include "billing/documents/radky_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtCore/QObject>

#include <gtest/gtest.h>

using namespace hx::doklady;

namespace {

TEST(VazbyVykonu, SeznamyAZaokrouhleni) {
  struct Pripad {
    const char *hodnota, *seznam;
    int typ;
    bool vyhovuje;
  } pripady[] = {
      {"111", "111", 0, true}, {"111", "", 0, true},       {"111", "111,201", 2, false}, {"205", "111,201", 2, true},
      {"111", "111-205", 1, true}, {"205", "111-205", 1, true}, {"2", "111-205", 1, true}, {"206", "111-205", 1, false},
      {"206", "111-205", 2, true},
  };
  for (const Pripad &p : pripady)
    EXPECT_EQ(VyhovujeSeznamu(QString::fromLatin1(p.hodnota), QString::fromLatin1(p.seznam), p.typ), p.vyhovuje)
        << p.hodnota << " " << p.seznam << " " << p.typ;
  EXPECT_EQ(zaokrouhliNaSude(2.5), 2);
  EXPECT_EQ(zaokrouhliNaSude(3.5), 4);
  EXPECT_EQ(zaokrouhliNaSude(2.4), 2);
}

class VazbySuite : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    hx::data::spust(db(), QStringLiteral("delete from CisVykonyVazby"));
    hx::data::spust(db(), QStringLiteral("delete from CisSvatky"));
    // 1 May 2026 is a Friday and a holiday; 2 May a Saturday; 4 May an ordinary Monday.
    hx::data::spust(db(), QStringLiteral("insert into CisSvatky (id, datum, popis) values (?, ?, 'Svátek práce')"),
                    {QUuid::createUuid().toString(QUuid::WithoutBraces), QDateTime(QDate(2026, 5, 1), QTime(0, 0))});
    tabulky = std::make_unique<TTabulkyEditoru>(&vlastnik);
    tabulky->priradTypu(doklad, QStringLiteral("01"));
    doklad.vykony->vyprazdni();
    doklad.leciva->vyprazdni();
    doklad.hlavicka.typdok = QStringLiteral("01");
    doklad.hlavicka.kodpoj = QStringLiteral("111");
  }

  struct Pravidlo {
    QString kod{}, vazebny{}, vazebnyTyp{};
    double mnozstvi = 0;
    bool doplnovat = false;
    double maximum = 0;
    QString typ{}; // trigger type of a drug rule
  };
  static void pravidlo(const Pravidlo &p, const QString &podminky = {}, const QVariantList &hodnoty = {}) {
    QVariantList v = {QUuid::createUuid().toString(QUuid::WithoutBraces), p.kod, p.vazebny, p.vazebnyTyp.isEmpty() ? QVariant() : p.vazebnyTyp,
                      p.mnozstvi, p.doplnovat ? 1 : 0, p.maximum, p.typ.isEmpty() ? QVariant() : p.typ};
    v << hodnoty;
    hx::data::spust(db(),
                    QStringLiteral("insert into CisVykonyVazby (id, kodVykZum, vazebnyKodVykZum, vazebnyTypVykZum, mnozstvi, "
                                   "doplnovat, maximalniMnozstvi, typVykZum%1) values (?, ?, ?, ?, ?, ?, ?, ?%2)")
                        .arg(podminky.isEmpty() ? QString() : QStringLiteral(", ") + podminky,
                             QStringLiteral(", ?").repeated(hodnoty.size())),
                    v);
  }

  TZapisRadku zapis() {
    TZapisRadku z(doklad, QStringLiteral("01"));
    z.db = db();
    z.doklLeciv = 7001;
    z.UrciDatNar = [this] { return narozen; };
    z.OcenVykon = [](const TRec_PojDoklady &, TRec_PojVykony &v) {
      v.body = 10.0 * v.pocet;
      return QStringLiteral("Výkon ") + v.kod;
    };
    z.ZpracujRegulacniVykony = [this](const TRec_PojDoklady &, const TRec_PojVykony &v) { poplatky << v.kod; };
    return z;
  }
  static TRec_PojVykony vykon(const char *kod, QDate den, qint16 pocet = 1) {
    TRec_PojVykony v{};
    v.kod = QString::fromLatin1(kod);
    v.datVyk = TDateTime::fromDate(den);
    v.pocet = pocet;
    return v;
  }
  /// The table as "kod:pocet" in its order.
  QStringList vykony() const {
    QStringList s;
    for (int i = 0; i < doklad.vykony->pocet(); ++i)
      s << doklad.vykony->radek(i).value("kod").toString() + ":" + doklad.vykony->radek(i).value("pocet").toString();
    return s;
  }

  QObject vlastnik;
  std::unique_ptr<TTabulkyEditoru> tabulky;
  TDokladEditoru doklad;
  TDateTime narozen;
  QStringList poplatky;
  const QDate pondeli{2026, 5, 4};
};

TEST_F(VazbySuite, PravidlaVytvoriVazaneRadkyPraveJednou) {
  pravidlo({"09513", "09543", "", 2.5});
  pravidlo({"*", "00001"});                 // any procedure; no count of its own
  pravidlo({"09513", "0012345", "1"});      // a bound drug
  pravidlo({"09513", "11111"}, "kodpoj_typSeznamu, kodpoj_seznam", {2, "111-205"});
  TZapisRadku z = zapis();
  z.ZapisVykonu(doklad.hlavicka, vykon("09513", pondeli, 3), QStringLiteral("Návštěva"), {}, 0);
  // "*" fires again for the two bound procedures, which bind nothing of their own but "*" ... down to level 6.
  ASSERT_EQ(doklad.leciva->pocet(), 1);
  EXPECT_EQ(doklad.leciva->radek(0).value("kod").toString(), QStringLiteral("0012345"));
  EXPECT_EQ(doklad.leciva->radek(0).value("dokl").toInt(), 7001);
  EXPECT_EQ(doklad.leciva->radek(0).value("datLec").toDateTime().date(), pondeli);
  const QStringList v = vykony();
  EXPECT_TRUE(v.contains(QStringLiteral("09513:3")));
  EXPECT_TRUE(v.contains(QStringLiteral("09543:2"))); // 2.5 rounds to even
  // The "*" rule keeps the triggering line's count, never the 2 the first rule set.
  EXPECT_TRUE(v.contains(QStringLiteral("00001:3")));
  EXPECT_FALSE(v.join(',').contains(QStringLiteral("11111")));
  // Level 1 .. 6 of "*": the user's line, then 00001 six times over the chain, plus 09543 with its own chain.
  EXPECT_EQ(v.count(QStringLiteral("00001:3")), 6);
  EXPECT_EQ(v.count(QStringLiteral("00001:2")), 5);
  const int i = doklad.vykony->najdi(doklad.vykony->radek(v.indexOf(QStringLiteral("09543:2"))).value("id").toUuid());
  EXPECT_EQ(doklad.vykony->radek(i).value("naz").toString(), QStringLiteral("Výkon 09543"));
  EXPECT_EQ(poplatky.count(QStringLiteral("09513")), 1);

  // A correction that keeps the code and the day adds no bound line and asks for no fee again.
  const int n = doklad.vykony->pocet();
  const int radek = v.indexOf(QStringLiteral("09513:3"));
  z.ZapisVykonu(doklad.hlavicka, vykon("09513", pondeli, 4), QStringLiteral("Návštěva"), {}, 0, radek);
  EXPECT_EQ(doklad.vykony->pocet(), n);
  EXPECT_TRUE(vykony().contains(QStringLiteral("09513:4")));
  EXPECT_EQ(doklad.leciva->pocet(), 1);
  EXPECT_EQ(poplatky.count(QStringLiteral("09513")), 1);
}

TEST_F(VazbySuite, DoplnovaniSCapemIBezNej) {
  pravidlo({"01021", "09543", "", 1, true, 2});
  pravidlo({"01022", "09544", "", 1, true, 0});
  TZapisRadku z = zapis();
  // The bound code already stands on the day once: a count of 1 is added up to the cap of 2, then dropped.
  z.ZapisVykonu(doklad.hlavicka, vykon("09543", pondeli), {}, {}, 0);
  z.ZapisVykonu(doklad.hlavicka, vykon("01021", pondeli), {}, {}, 0);
  EXPECT_TRUE(vykony().contains(QStringLiteral("09543:2")));
  z.ZapisVykonu(doklad.hlavicka, vykon("01021", pondeli.addDays(0)), {}, {}, 0);
  EXPECT_EQ(vykony().filter(QStringLiteral("09543")), QStringList{QStringLiteral("09543:2")});
  // Without a cap the generated count is added, not lost.
  z.ZapisVykonu(doklad.hlavicka, vykon("09544", pondeli), {}, {}, 0);
  z.ZapisVykonu(doklad.hlavicka, vykon("01022", pondeli), {}, {}, 0);
  z.ZapisVykonu(doklad.hlavicka, vykon("01022", pondeli), {}, {}, 0);
  EXPECT_EQ(vykony().filter(QStringLiteral("09544")), QStringList{QStringLiteral("09544:3")});
  // Rows keep the date-and-code order.
  QStringList kody;
  for (const QString &s : vykony())
    kody << s.section(':', 0, 0);
  QStringList serazene = kody;
  std::sort(serazene.begin(), serazene.end());
  EXPECT_EQ(kody, serazene);
}

TEST_F(VazbySuite, VekANepracovniDny) {
  pravidlo({"01021", "09901"}, "pouzeNepracDny", {1});
  pravidlo({"01021", "09902"}, "kontrolaVeku, vekOd, vekDo", {1, 0, 18});
  TZapisRadku z = zapis();
  narozen = TDateTime::fromDate(2008, 5, 3); // 18 years and one day on 4 May 2026
  z.ZapisVykonu(doklad.hlavicka, vykon("01021", pondeli), {}, {}, 0);
  EXPECT_EQ(vykony(), QStringList{QStringLiteral("01021:1")});
  narozen = TDateTime::fromDate(2010, 1, 1);
  z.ZapisVykonu(doklad.hlavicka, vykon("01021", QDate(2026, 5, 1)), {}, {}, 0); // holiday
  z.ZapisVykonu(doklad.hlavicka, vykon("01021", QDate(2026, 5, 2)), {}, {}, 0); // Saturday
  EXPECT_EQ(vykony().count(QStringLiteral("09901:1")), 2);
  EXPECT_EQ(vykony().count(QStringLiteral("09902:1")), 2);
  narozen = TDateTime(); // no birth date: an age rule does not apply
  z.ZapisVykonu(doklad.hlavicka, vykon("01021", QDate(2026, 5, 3)), {}, {}, 0);
  EXPECT_EQ(vykony().count(QStringLiteral("09902:1")), 2);
}

TEST_F(VazbySuite, LecivoSpoustiPravidlaSvehoTypu) {
  pravidlo({"", "09511", "", 0, false, 0, "1"}); // any drug of type 1
  pravidlo({"0012345", "09512", "", 0, false, 0, "1"});
  pravidlo({"0012345", "09513", "", 0, false, 0, "2"});
  TZapisRadku z = zapis();
  TRec_PojLeciva l{};
  l.typKod = QStringLiteral("1");
  l.datLec = TDateTime::fromDate(pondeli);
  l.mno = 1;
  z.ZapisLeciva(doklad.hlavicka, l, {}, {}, 0);
  EXPECT_EQ(vykony(), QStringList{QStringLiteral("09511:0")});
  doklad.vykony->vyprazdni();
  l.kod = QStringLiteral("0012345");
  z.ZapisLeciva(doklad.hlavicka, l, {}, {}, 0);
  QStringList v = vykony();
  std::sort(v.begin(), v.end());
  EXPECT_EQ(v, (QStringList{QStringLiteral("09511:0"), QStringLiteral("09512:0")}));
  EXPECT_EQ(doklad.vykony->radek(0).value("datVyk").toDateTime().date(), pondeli);
}

} // namespace
