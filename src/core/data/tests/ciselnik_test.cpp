// The codebook cache: loading from tables and queries, and defaults.
#include "core/data/HX_F_Ciselnik.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

class Ciselnik : public hx::testing::DatabaseSuite {
protected:
  static void SetUpTestSuite() {
    DatabaseSuite::SetUpTestSuite();
    QSqlQuery q(db());
    q.exec("create table CisProbe (kod varchar(10), hodnota varchar(50), vychozi smallint)");
    q.exec("insert into CisProbe values ('B', 'Druhý', 1), ('A', 'Akutni', 1), ('C', 'Třetí', 0)");
    q.exec("create table CisBezVychozi (kod varchar(10), hodnota varchar(50))");
    q.exec("insert into CisBezVychozi values ('X', 'Iks')");
    q.exec("create table CisPrazdny (kod varchar(10), hodnota varchar(50))");
    q.exec("create table CisSlozeny (kod varchar(10), kod2 varchar(10), naz varchar(20), pozn varchar(10))");
    q.exec("insert into CisSlozeny values ('1', 'K2', 'Název', 'x'), ('2', null, 'Jen název', 'y'), ('3', '', '', 'z')");
  }
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    ASSERT_TRUE(dm.NastavSpojeni({}, {}));
  }
  THX_F_DM dm;
};

TEST_F(Ciselnik, SessionCodebooksOfTheSchema) {
  THX_F_Ciselnik stavy;
  ASSERT_TRUE(stavy.NactiCiselnik("CisStavReg", "kod", "hodnota"));
  EXPECT_EQ(stavy.Kody, QStringList({"0", "1", "2", "3"}));
  EXPECT_EQ(stavy.VychoziKod, "0");
  THX_F_Ciselnik uhrady;
  ASSERT_TRUE(uhrady.NactiCiselnik("CisDruhUhrady", "druhUhrady", "nazDruhUhrady"));
  EXPECT_EQ(uhrady.ZjistiHodnotu_Kod("2"), "Kapitace");
  // Codes of digits go by their number, as the practice reads them: 10 after 9, not after 1.
  THX_F_Ciselnik narodnosti;
  ASSERT_TRUE(narodnosti.NactiCiselnik("CisNarodnosti", "kod", "hodnota"));
  EXPECT_EQ(narodnosti.Kody, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "99"}));
  EXPECT_EQ(narodnosti.ZjistiHodnotu_Kod("10"), "vietnamská");
  THX_F_Ciselnik meny;
  ASSERT_TRUE(meny.NactiCiselnik("CisMeny", "kodMeny", "nazMeny"));
  EXPECT_EQ(meny.VychoziKod, "CZK");

  // The user's workplaces: left join, so that a workplace missing from the codebook is listed with no name.
  hx::data::spust(dm.ADO_Spojeni(), "insert into CisPracoviste (kod, naz) values ('AMB', 'Ambulance')");
  hx::data::spust(dm.ADO_Spojeni(), "insert into UsersNastaveni (UserName, typPar, par, vychozi) values "
                                    "('novak', 'PRC', 'AMB', 1), ('novak', 'PRC', 'ZRUSENE', 0), ('svoboda', 'PRC', 'AMB', 0)");
  QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(),
                                "select UsersNastaveni.par as kod, CisPracoviste.naz as hodnota, UsersNastaveni.vychozi "
                                "from UsersNastaveni left join CisPracoviste on UsersNastaveni.par = CisPracoviste.kod "
                                "where UsersNastaveni.typPar = 'PRC' and UsersNastaveni.UserName = ? order by kod",
                                {"novak"});
  THX_F_Ciselnik pracoviste;
  ASSERT_TRUE(pracoviste.NactiCiselnikDataSet(q, "kod", "hodnota"));
  EXPECT_EQ(pracoviste.Kody, QStringList({"AMB", "ZRUSENE"}));
  EXPECT_EQ(pracoviste.Hodnoty, QStringList({"Ambulance", ""}));
  EXPECT_EQ(pracoviste.VychoziKod, "AMB");
}

TEST(CiselnikPameti, ItemsDefaultsAndLookups) {
  THX_F_Ciselnik c;
  c.Add("A", "Akutni", true);
  c.Add("B", "Běžný", true);
  c.Add("A", "Druhé A");
  EXPECT_EQ(c.VychoziKod, "B"); // a later default replaces an earlier one
  EXPECT_EQ(c.PolozkyCiselniku.value(0), "A - Akutni");
  EXPECT_EQ(c.PocetPolozek(), 3);
  EXPECT_EQ(c.ZjistiHodnotu_Kod("A"), "Akutni"); // the first item of the code
  EXPECT_TRUE(c.KontrolaKod("A"));
  EXPECT_FALSE(c.KontrolaKod("a"));
  EXPECT_EQ(c.ZjistiHodnotu_Kod("Z"), "");
  QString kod = "před", hodnota = "před";
  EXPECT_FALSE(c.Get(3, kod, hodnota));
  EXPECT_EQ(kod, "před");
  EXPECT_EQ(c.ZjistiKod_Index(3), "");
  EXPECT_EQ(c.ZjistiKod_Index(-1), "");
  ASSERT_TRUE(c.Get(1, kod, hodnota));
  EXPECT_EQ(kod, "B");
  EXPECT_EQ(hodnota, "Běžný");
  c.Clear();
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_TRUE(c.VychoziKod.isEmpty());
}

TEST_F(Ciselnik, TableLoadOrdersByCodeAndTakesTheFirstDefault) {
  THX_F_Ciselnik c;
  ASSERT_TRUE(c.NactiCiselnik("CisProbe", "kod", "hodnota"));
  EXPECT_EQ(c.Kody, QStringList({"A", "B", "C"}));
  EXPECT_EQ(c.VychoziKod, "A");
  ASSERT_TRUE(c.NactiCiselnik("CisBezVychozi", "kod", "hodnota"));
  EXPECT_EQ(c.Kody, QStringList{"X"});
  EXPECT_TRUE(c.VychoziKod.isEmpty());
  EXPECT_FALSE(c.NactiCiselnik("CisPrazdny", "kod", "hodnota"));
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_THROW(c.NactiCiselnik("CisProbe", "kod", "neni"), EHX_Databaze);
  EXPECT_THROW(c.NactiCiselnik("CisProbe; drop table CisProbe", "kod", "hodnota"), EHX_Databaze);
  EXPECT_THROW(c.NactiCiselnik("CisProbe", "kod desc, (select 1)", "hodnota"), EHX_Databaze);
}

// The server sorted these by their number, then by the column, in one statement; the loader now lets the server
// sort by the column and moves the codes of digits on the workstation, and must give the same order.
TEST_F(Ciselnik, CodesOfDigitsGoByTheirNumberAsTheServerOrderedThem) {
  const QString staryDotaz = QStringLiteral(
      "select kod, hodnota from %1 order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint end, kod");
  const auto stareRadky = [&](const QString &tabulka) {
    QStringList radky;
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), staryDotaz.arg(tabulka));
    while (q.next())
      radky << q.value(0).toString() + QLatin1String(" - ") + q.value(1).toString();
    return radky;
  };
  hx::data::spust(dm.ADO_Spojeni(), "create table CisPoradi (kod varchar(30), hodnota varchar(50), vychozi smallint, "
                                    "kodNah varchar(10))");
  const QStringList kody = {"10", "9", "2", "1", "010", "01", "001", "0001", "0", "000", "99", "100", "1000",
                            "123456789012345678", "999999999999999999", "1234567890123456789", "12a", "a12", "1a",
                            "A", "a", "Á", "á", "B", "C", "Č", "CH", "Ch", "ch", "H", "Hradec", "Cheb", "Chrudim",
                            "Ž", "z", "", " 1", "1 ", "-5", "+5", "1.5", "١٢", "²", "Mach", "mach", "Mách", "ZZ"};
  QVariantList hodnoty;
  QStringList vlozeni;
  for (int i = 0; i < kody.size(); ++i) {
    vlozeni << QStringLiteral("(?, ?, ?, ?)");
    // Two defaults, the later one in the table's rows first in the order.
    hodnoty << kody.at(i) << QStringLiteral("Položka %1").arg(i) << (kody.at(i) == "10" || kody.at(i) == "2" ? 1 : 0)
            << QStringLiteral("N%1").arg(i);
  }
  hx::data::spust(dm.ADO_Spojeni(), "insert into CisPoradi (kod, hodnota, vychozi, kodNah) values " + vlozeni.join(","),
                  hodnoty);
  // A code twice and a missing code, which the old statement put last.
  hx::data::spust(dm.ADO_Spojeni(), "insert into CisPoradi (kod, hodnota, kodNah) values ('5', 'Dvakrát', 'D'), "
                                    "('5', 'Dvakrát', 'D'), (null, 'Bez kódu', 'B')");
  THX_F_CisNahrady c;
  ASSERT_TRUE(c.NactiCiselnik("CisPoradi", "kod", "hodnota", "kodNah"));
  EXPECT_EQ(c.PolozkyCiselniku, stareRadky("CisPoradi"));
  EXPECT_EQ(c.Kody.mid(0, 6), QStringList({"0", "000", "0001", "001", "01", "1"}));
  EXPECT_EQ(c.Kody.last(), "");
  EXPECT_EQ(c.VychoziKod, "2");
  // The replacement codes stay with their items.
  for (int i = 0; i < c.Kody.size(); ++i) {
    const qsizetype radek = kody.indexOf(c.Kody.at(i));
    if (c.Hodnoty.at(i).startsWith(QLatin1String("Položka"))) {
      EXPECT_EQ(c.KodyNah.at(i), QStringLiteral("N%1").arg(radek)) << c.Kody.at(i).toStdString();
    }
  }
  THX_F_Ciselnik hodnotyCiselniku;
  ASSERT_TRUE(hodnotyCiselniku.NactiCiselnikHodnoty("CisPoradi", "kod", {"hodnota"}));
  EXPECT_EQ(hodnotyCiselniku.PolozkyCiselniku, c.PolozkyCiselniku);

  // A code column of numbers: the negative ones do not read as digits and follow by their value.
  hx::data::spust(dm.ADO_Spojeni(), "create table CisCiselny (kod integer, hodnota varchar(10))");
  hx::data::spust(dm.ADO_Spojeni(), "insert into CisCiselny values (10, 'a'), (-5, 'b'), (3, 'c'), (0, 'd'), (-12, 'e'), "
                                    "(2147483647, 'f'), (-1, 'g')");
  THX_F_Ciselnik cisla;
  ASSERT_TRUE(cisla.NactiCiselnik("CisCiselny", "kod", "hodnota"));
  EXPECT_EQ(cisla.PolozkyCiselniku, stareRadky("CisCiselny"));
  EXPECT_EQ(cisla.Kody, QStringList({"0", "3", "10", "2147483647", "-12", "-5", "-1"}));
}

TEST_F(Ciselnik, ComposedValuesFollowTheTablesColumnOrder) {
  THX_F_Ciselnik c;
  ASSERT_TRUE(c.NactiCiselnikHodnoty("CisSlozeny", "kod", {"naz", "kod2"}));
  EXPECT_EQ(c.Hodnoty, QStringList({"K2 Název", "Jen název", ""}));
  EXPECT_EQ(c.PolozkyCiselniku.value(0), "1 - K2 Název");
}

TEST_F(Ciselnik, QueryLoadsAndTheDescendants) {
  QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), "select kod, hodnota, vychozi from CisProbe order by hodnota");
  THX_F_Ciselnik c;
  ASSERT_TRUE(c.NactiCiselnikDataSet(q, "kod", "hodnota"));
  EXPECT_EQ(c.Kody, QStringList({"A", "B", "C"}));
  EXPECT_EQ(c.VychoziKod, "A");
  QSqlQuery prazdny = hx::data::spust(dm.ADO_Spojeni(), "select kod, hodnota from CisPrazdny");
  EXPECT_FALSE(c.NactiCiselnikDataSet(prazdny, "kod", "hodnota"));
  QSqlQuery neaktivni;
  EXPECT_FALSE(c.NactiCiselnikDataSet(neaktivni, "kod", "hodnota"));

  hx::data::spust(dm.ADO_Spojeni(), "insert into CisNahrady (kod, kodNah, hodnota) values ('N1', '7', 'Náhrada')");
  THX_F_CisNahrady n;
  ASSERT_TRUE(n.NactiCiselnik("CisNahrady", "kod", "hodnota", "kodNah"));
  EXPECT_EQ(n.KodyNah, QStringList{"7"});
  EXPECT_EQ(n.Hodnoty, QStringList{"Náhrada"});
  // Through the base, the three-argument loader runs and leaves the replacement codes alone.
  THX_F_Ciselnik &zaklad = n;
  ASSERT_TRUE(zaklad.NactiCiselnik("CisProbe", "kod", "hodnota"));
  EXPECT_EQ(n.Kody.size(), 3);
  EXPECT_EQ(n.KodyNah, QStringList{"7"});

  THX_F_CisNalezyUkony u;
  u.VychoziKod = "zůstane";
  QSqlQuery uk = hx::data::spust(dm.ADO_Spojeni(), "select kod, hodnota, vychozi from CisProbe order by kod");
  ASSERT_TRUE(u.NactiCiselnikDataSet(uk, "kod", "hodnota", "vychozi"));
  EXPECT_EQ(u.VychoziUkony, QStringList({"True", "True", "False"}));
  EXPECT_EQ(u.VychoziKod, "zůstane");
}

} // namespace
