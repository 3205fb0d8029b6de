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
