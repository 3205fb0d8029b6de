// Practice parameters: defaults, conversions of every kind, the update flags, round trips and failed writes.
#include "core/data/Parametry.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

class Parametry : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    ASSERT_TRUE(dm.NastavSpojeni({}, {}));
    sql("delete from Parametry");
    TParametry::IZipVychoziAdresa = "https://brana.test/";
  }
  void sql(const QString &text, const QVariantList &hodnoty = {}) { hx::data::spust(dm.ADO_Spojeni(), text, hodnoty); }
  void radek(const QString &nazev, const QString &hodnota) {
    sql("insert into Parametry (parName, parValue) values (?, ?)", {nazev, hodnota});
  }
  QString ulozeno(const QString &nazev) {
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), "select parValue from Parametry where parName = ?", {nazev});
    return q.next() ? q.value(0).toString() : QString("<chybí>");
  }
  THX_F_DM dm;
};

TEST(ParametryVychozi, OneRuleForTheDefaultInterfaceRelease) {
  EXPECT_EQ(VychoziDatoveRozhrani(QDate(2024, 12, 31)), DatoveRozhrani_DR62_072024);
  EXPECT_EQ(VychoziDatoveRozhrani(QDate(2025, 1, 1)), DatoveRozhrani_DR62_012025);
  EXPECT_EQ(VychoziDatoveRozhrani(QDate(2025, 1, 15)), DatoveRozhrani_DR62_012025);
  TParametry p;
  EXPECT_EQ(p.Rec_Parametry.datoveRozhrani, VychoziDatoveRozhrani());
  EXPECT_EQ(p.Rec_Parametry.fakturace.fakRozsah, 6);
  EXPECT_EQ(p.Rec_Parametry.recepty.recRozsah, 6);
  EXPECT_EQ(p.Rec_Parametry.zadanky.zadRozsah, 6);
  EXPECT_TRUE(p.Rec_Parametry.zadanky.zadRokRR);
  EXPECT_FALSE(p.Rec_Parametry.zadanky.zadRokRRRR);
  EXPECT_EQ(p.Rec_Parametry.obdobi.rok, QDate::currentDate().year());
  EXPECT_EQ(p.Rec_Parametry.obdobi.mesic, QDate::currentDate().month());
  EXPECT_FALSE(p.Rec_Parametry.aktCisVZP.VYK);
  p.Clear();
  EXPECT_EQ(p.Rec_Parametry.fakturace.fakRozsah, 0);
  EXPECT_EQ(p.Rec_Parametry.obdobi.rok, 0);
}

TEST_F(Parametry, EmptyTableGivesTheDefaults) {
  TParametry p;
  ASSERT_TRUE(p.NactiParametry());
  const auto &r = p.Rec_Parametry;
  EXPECT_EQ(r.fakturace.fakRozsah, 6);
  EXPECT_TRUE(r.zadanky.zadRokRR);
  const bool vzp[] = {r.aktCisVZP.VYK, r.aktCisVZP.SVY, r.aktCisVZP.DOP, r.aktCisVZP.ODB, r.aktCisVZP.MKN,
                      r.aktCisVZP.HVL, r.aktCisVZP.IVL, r.aktCisVZP.STO, r.aktCisVZP.FON, r.aktCisVZP.DPECE,
                      r.aktCisVZP.AMBULEKY, r.aktCisVZP.VYKFROM, r.aktCisVZP.OMEODB, r.aktCisSUKL.HrazeneLP,
                      r.aktCisSUKL.NehrazeneLP, r.aktCisSUKL.IPLP};
  for (bool b : vzp)
    EXPECT_TRUE(b);
  EXPECT_FALSE(r.aktCisVZP.PZT);
  EXPECT_FALSE(r.aktCisVZP.NLEKY);
  EXPECT_EQ(r.eRp.eRpTimeout, 5);
  EXPECT_EQ(r.VZPB2B.VZPB2BTimeout, 5);
  EXPECT_EQ(r.eNeschop.eNeschopTimeout, 5);
  EXPECT_EQ(r.eet.eetTimeout, 5);
  EXPECT_EQ(r.metodaZip, "TZipMaster");
  EXPECT_EQ(r.metodaInternet, "Synapse");
  EXPECT_EQ(r.izip.IZipURL, "https://brana.test/");
}

TEST_F(Parametry, ValuesOfEveryKind) {
  struct Pripad {
    const char *nazev, *hodnota;
    bool ok;
    std::function<bool(const TRec_Parametry &)> over;
  } pripady[] = {
      {"aktCisVZP_AMBULEKY", "x", true, [](const TRec_Parametry &r) { return !r.aktCisVZP.AMBULEKY; }},
      {"aktCisVZP_VYK", "nic", true, [](const TRec_Parametry &r) { return r.aktCisVZP.VYK; }},
      {"aktCisVZP_PZT", "-1", true, [](const TRec_Parametry &r) { return r.aktCisVZP.PZT; }},
      {"aktCisVZP_VYK", "0", true, [](const TRec_Parametry &r) { return !r.aktCisVZP.VYK; }},
      {"datoveRozhrani", "31", true,
       [](const TRec_Parametry &r) { return r.datoveRozhrani == VychoziDatoveRozhrani(); }},
      {"datoveRozhrani", "12", true, [](const TRec_Parametry &r) { return r.datoveRozhrani == DatoveRozhrani_DR62_102014; }},
      {"datoveRozhrani", "1", true, [](const TRec_Parametry &r) { return r.datoveRozhrani == DatoveRozhrani_DR6; }},
      {"datoveRozhrani", "abc", false, nullptr},
      {"eRpURL1", "https://erp.test/api", true, [](const TRec_Parametry &r) { return r.eRp.eRpURL1 == "https://erp.test/api/"; }},
      {"eetURL", "https://eet.test/api", true, [](const TRec_Parametry &r) { return r.eet.eetURL == "https://eet.test/api"; }},
      {"IZipURL", "https://izip.test", true, [](const TRec_Parametry &r) { return r.izip.IZipURL == "https://izip.test/"; }},
      {"b_dnysp", "", false, nullptr},
      {"b_dnysp", "14", true, [](const TRec_Parametry &r) { return r.banka.b_dnysp == 14; }},
      {"fakZaokrouhlovani", "70000", false, nullptr},
      {"fakRok", "True", true, [](const TRec_Parametry &r) { return r.fakturace.fakRok; }},
      {"fakRok", "fALSE", true, [](const TRec_Parametry &r) { return !r.fakturace.fakRok; }},
      {"fakRok", "7", true, [](const TRec_Parametry &r) { return r.fakturace.fakRok; }},
      {"fakRok", "ano", false, nullptr},
      {"eRpTimeout", "30", true, [](const TRec_Parametry &r) { return r.eRp.eRpTimeout == 30; }},
      {"eetTimeout", "3", true, [](const TRec_Parametry &r) { return r.eet.eetTimeout == 5; }},
      {"obdRok", "2023", true, [](const TRec_Parametry &r) { return r.obdobi.rok == 2023; }},
      {"nazev", "Ordinace 'U Lípy'", true, [](const TRec_Parametry &r) { return r.nazev == "Ordinace 'U Lípy'"; }},
      {"izipurl", "https://jiny.test/", true, [](const TRec_Parametry &r) { return r.izip.IZipURL == "https://jiny.test/"; }},
      {"neznamy", "cokoli", true, [](const TRec_Parametry &) { return true; }},
  };
  for (const Pripad &p : pripady) {
    sql("delete from Parametry");
    radek(p.nazev, p.hodnota);
    TParametry par;
    EXPECT_EQ(par.NactiParametry(), p.ok) << p.nazev << "=" << p.hodnota;
    if (p.over) {
      EXPECT_TRUE(p.over(par.Rec_Parametry)) << p.nazev << "=" << p.hodnota;
    }
  }
}

TEST_F(Parametry, FailedReadKeepsWhatCameBeforeAndStillFinishesTheAddresses) {
  radek("b_dnysp", "");
  TParametry p;
  p.Rec_Parametry.metodaZip = "před";
  p.Rec_Parametry.eRp.eRpURL1 = "https://erp.test";
  EXPECT_FALSE(p.NactiParametry());
  // The update flags and the method names are not set after a failed read ...
  EXPECT_FALSE(p.Rec_Parametry.aktCisVZP.VYK);
  EXPECT_EQ(p.Rec_Parametry.metodaZip, "před");
  // ... the addresses and the time limits are.
  EXPECT_EQ(p.Rec_Parametry.eRp.eRpURL1, "https://erp.test/");
  EXPECT_EQ(p.Rec_Parametry.eRp.eRpTimeout, 5);
}

TEST_F(Parametry, SaveAndReadBackEveryField) {
  TParametry p;
  auto &r = p.Rec_Parametry;
  r.ic = "12345678";
  r.dic = "CZ12345678";
  r.dicSkupina = "CZ699";
  r.nazev = "Ordinace Lípa";
  r.doplnujiciNazev = "s.r.o.";
  r.ulice = "Hlavní 1";
  r.psc = "60200";
  r.obec = "Brno";
  r.stat = "CZ";
  r.telefon = "neukládá se";
  r.rejstrik = "C 123";
  r.banka = {"0100", "KB", "123-456", "Praha", 21, "Příkazce", "Účet příkazce"};
  r.fakturace = {2, true, true, 8};
  r.recepty = {true, "R", true, 7};
  r.zadanky = {"Z", true, false, 5};
  r.obdobi = {2023, 11};
  r.datoveRozhrani = DatoveRozhrani_DR62_012020;
  r.kdavkyVcetneCenovychAtributu = true;
  r.ObjednavkyPouzivatNovyRozvrh = true;
  r.izip.IZipURL = "https://izip.test/";
  r.eRp = {"https://erp1.test/", "https://erp2.test/", "AMB1", "SN1", true, 40};
  r.VZPB2B = {"https://b2b.test/", "SN2", 50};
  r.eNeschop = {"https://ens.test/", "ICPE", "SSZ", "SN3", true, 60};
  r.eet = {"https://eet.test", "11", "SN4", 70, true, true};
  r.aktCisVZP.PZT = true;
  r.aktCisVZP.NLEKY = true;
  r.aktCisSUKL.IPLP = true;
  r.metodaZip = "TZipMaster";
  r.metodaInternet = "Indy";
  ASSERT_TRUE(p.UlozParametry());
  EXPECT_EQ(ulozeno("fakRok"), "-1");
  EXPECT_EQ(ulozeno("zadRokRR"), "0");
  EXPECT_EQ(ulozeno("datoveRozhrani"), QString::number(int(DatoveRozhrani_DR62_012020) + 1));
  EXPECT_EQ(ulozeno("telefon"), "<chybí>");
  EXPECT_EQ(ulozeno("metodaInternet"), "<chybí>");
  EXPECT_EQ(ulozeno("obdRok"), "2023");

  TParametry q;
  ASSERT_TRUE(q.NactiParametry());
  const auto &n = q.Rec_Parametry;
  EXPECT_EQ(n.ic, r.ic);
  EXPECT_EQ(n.dic, r.dic);
  EXPECT_EQ(n.dicSkupina, r.dicSkupina);
  EXPECT_EQ(n.nazev, r.nazev);
  EXPECT_EQ(n.doplnujiciNazev, r.doplnujiciNazev);
  EXPECT_EQ(n.ulice, r.ulice);
  EXPECT_EQ(n.psc, r.psc);
  EXPECT_EQ(n.obec, r.obec);
  EXPECT_EQ(n.stat, r.stat);
  EXPECT_TRUE(n.telefon.isEmpty());
  EXPECT_EQ(n.rejstrik, r.rejstrik);
  EXPECT_EQ(n.banka.b_kod, "0100");
  EXPECT_EQ(n.banka.b_dnysp, 21);
  EXPECT_EQ(n.banka.b_oznaceniUctuPrikazce, "Účet příkazce");
  EXPECT_EQ(n.fakturace.fakZaokrouhlovani, 2);
  EXPECT_TRUE(n.fakturace.fakKodPoj);
  EXPECT_EQ(n.fakturace.fakRozsah, 8);
  EXPECT_TRUE(n.recepty.recAutomatickyCislovat);
  EXPECT_EQ(n.recepty.recPrefix, "R");
  EXPECT_EQ(n.recepty.recRozsah, 7);
  EXPECT_EQ(n.zadanky.zadPrefix, "Z");
  EXPECT_TRUE(n.zadanky.zadRokRRRR);
  EXPECT_FALSE(n.zadanky.zadRokRR);
  EXPECT_EQ(n.zadanky.zadRozsah, 5);
  EXPECT_EQ(n.obdobi.rok, 2023);
  EXPECT_EQ(n.obdobi.mesic, 11);
  EXPECT_EQ(n.datoveRozhrani, DatoveRozhrani_DR62_012020);
  EXPECT_TRUE(n.kdavkyVcetneCenovychAtributu);
  EXPECT_TRUE(n.ObjednavkyPouzivatNovyRozvrh);
  EXPECT_EQ(n.izip.IZipURL, "https://izip.test/");
  EXPECT_EQ(n.eRp.eRpURL2, "https://erp2.test/");
  EXPECT_EQ(n.eRp.eRpKodAmbulantnihoPracoviste, "AMB1");
  EXPECT_EQ(n.eRp.eRpSslCertifikatSN, "SN1");
  EXPECT_TRUE(n.eRp.eRpNeprovadetAutKontroluDostupnostiPortalu);
  EXPECT_EQ(n.eRp.eRpTimeout, 40);
  EXPECT_EQ(n.VZPB2B.VZPB2BSerioveCisloCertifikatu, "SN2");
  EXPECT_EQ(n.VZPB2B.VZPB2BTimeout, 50);
  EXPECT_EQ(n.eNeschop.eNeschopICPE, "ICPE");
  EXPECT_EQ(n.eNeschop.eNeschopKodSSZ, "SSZ");
  EXPECT_TRUE(n.eNeschop.eNeschopPodaniElektronickyPodepisovat);
  EXPECT_EQ(n.eNeschop.eNeschopTimeout, 60);
  EXPECT_EQ(n.eet.eetURL, "https://eet.test");
  EXPECT_EQ(n.eet.eetProvozovna, "11");
  EXPECT_EQ(n.eet.eetPodpisCertifikatSN, "SN4");
  EXPECT_EQ(n.eet.eetTimeout, 70);
  EXPECT_TRUE(n.eet.eetTrzbyAutomatickyRegistrovat);
  EXPECT_TRUE(n.eet.eetRegistrovatBezhotovostniPlatby);
  EXPECT_FALSE(n.aktCisVZP.VYK); // written as stored: false, not the default of a missing row
  EXPECT_TRUE(n.aktCisVZP.PZT);
  EXPECT_TRUE(n.aktCisVZP.NLEKY);
  EXPECT_TRUE(n.aktCisSUKL.IPLP);
  EXPECT_FALSE(n.aktCisSUKL.HrazeneLP);
  EXPECT_EQ(n.metodaInternet, "Synapse");

  // A second save updates the rows in place, also a row whose name differs in letter case.
  sql("update Parametry set parName = 'IC' where parName = 'ic'");
  r.ic = "87654321";
  ASSERT_TRUE(p.UlozParametry());
  QSqlQuery c = hx::data::spust(dm.ADO_Spojeni(), "select count(*), max(parValue) from Parametry where lower(parName) = 'ic'");
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toInt(), 1);
  EXPECT_EQ(c.value(1).toString(), "87654321");
}

TEST_F(Parametry, InterfaceReleaseAloneAndFailedWritesRollBack) {
  TParametry p;
  p.Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_102014;
  p.Rec_Parametry.nazev = "nezapíše se";
  ASSERT_TRUE(p.UlozParametrAktDR());
  EXPECT_EQ(ulozeno("datoveRozhrani"), "12");
  EXPECT_EQ(ulozeno("nazev"), "<chybí>");

  // A write that fails at its last parameter leaves none of the earlier ones behind.
  sql("alter table Parametry add constraint zadny_zip check (lower(parName) <> 'metodazip')");
  EXPECT_FALSE(p.UlozParametry());
  EXPECT_EQ(ulozeno("nazev"), "<chybí>");
  EXPECT_EQ(ulozeno("datoveRozhrani"), "12");
  sql("alter table Parametry drop constraint zadny_zip");
}

} // namespace
