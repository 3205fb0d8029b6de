// The users codebook's database work: the list, logins, deletion in one transaction, the detail's load and save.
#include "core/session/uzivatele.h"

#include "core/session/parametry_sezeni.h"

#include "core/session/tests/klient_uzivatele.h"
#include "core/session/tests/sezeni_fixture.h"
#include "core/common/HX_U_FCE_Sifra.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/session/ulozene_udaje.h"
#include "platform/registry.h"

#include <QtCore/QTemporaryDir>

#include <QtCore/QRegularExpression>

#include <QtSql/QSqlDriver>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

#include <libpq-fe.h>
#include <unistd.h>

namespace {

using namespace hx::session;
using hx::testing::KlientUzivatele;

QString role(const char *nazev) { return hx::testing::jmenoRole("hxu", nazev); }

class Uzivatele : public hx::testing::SezeniSuite {
protected:
  static void SetUpTestSuite() {
    SezeniSuite::SetUpTestSuite();
    sql("insert into CisPracoviste (kod, naz) values ('01', 'Ambulance'), ('02', 'Poradna'), ('03', 'Ambulance')");
    sql("insert into CisSkupinyOpravneni (kod, nazev) values ('LEKARI', 'Lékaři'), ('SESTRY', 'Sestry')");
  }
  static void TearDownTestSuite() {
    zrusRole("hxu", {"login", "bezclenstvi", "zrus", "vlastni", "novy", "vytvor", "server", "podlaha", "podlaha2", "radky", "radky2"});
    SezeniSuite::TearDownTestSuite();
  }
  // A second connection of the window, as the editor and the list open their own.
  QSqlDatabase okno(const char *nazev) { return database().open(QString::fromLatin1(nazev)); }
};

TEST_F(Uzivatele, ListSortsNarrowsAndTellsTheLogins) {
  sql("delete from Users");
  pridej("novakj", "Novák", "Jan");
  pridej("novakovae", "Nováková", "Eva");
  pridej("adamek", "Adámek", "Petr");
  pridej(role("login"), "Černý");
  pridej(role("bezclenstvi"), "Bílý");
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login; grant hx_user to \"%1\"").arg(role("login")));
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login").arg(role("bezclenstvi")));

  auto jmena = [](const QList<RadekUzivatele> &s) {
    QStringList out;
    for (const auto &r : s)
      out << r.rec.prijmeni;
    return out;
  };
  const auto vse = NactiSeznamUzivatelu(db(), TrideniPrijmeni, {}, true);
  EXPECT_EQ(jmena(vse), QStringList({"Adámek", "Bílý", "Černý", "Novák", "Nováková"}));
  EXPECT_EQ(jmena(NactiSeznamUzivatelu(db(), TrideniPrijmeni, "no", true)), QStringList({"Novák", "Nováková"}));
  EXPECT_EQ(jmena(NactiSeznamUzivatelu(db(), TrideniPrijmeni, "NOVÁKO", true)), QStringList({"Nováková"}));
  EXPECT_TRUE(NactiSeznamUzivatelu(db(), TrideniPrijmeni, "x", true).isEmpty());
  const auto podleJmena = NactiSeznamUzivatelu(db(), TrideniUserName, "nov", true);
  ASSERT_EQ(podleJmena.size(), 2);
  EXPECT_EQ(podleJmena[0].rec.UserName, "novakj");

  for (const auto &r : vse)
    EXPECT_EQ(r.hasLogin, r.rec.UserName == role("login")) << r.rec.UserName.toStdString();
  for (const auto &r : NactiSeznamUzivatelu(db(), TrideniPrijmeni, {}, false))
    EXPECT_FALSE(r.hasLogin);
  EXPECT_TRUE(MaLoginUzivatele(db(), role("login")));
  EXPECT_FALSE(MaLoginUzivatele(db(), role("bezclenstvi")));
}

TEST_F(Uzivatele, LoginIsCreatedWithoutPasswordAndDropped) {
  const QString jmeno = role("vytvor");
  EXPECT_TRUE(VytvorLoginUzivatele(db(), jmeno, database().name()));
  EXPECT_TRUE(MaLoginUzivatele(db(), jmeno));
  EXPECT_EQ(pocet("select count(*) from pg_authid where rolname = ? and rolpassword is null", {jmeno}), 1);
  // A second call finds both and creates nothing.
  EXPECT_FALSE(VytvorLoginUzivatele(db(), jmeno, database().name()));
  ZrusLoginUzivatele(db(), jmeno);
  EXPECT_EQ(pocet("select count(*) from pg_roles where rolname = ?", {jmeno}), 0);
  EXPECT_NO_THROW(ZrusLoginUzivatele(db(), jmeno));
}

TEST_F(Uzivatele, TheServerSideOfANewUserAsksBeforeItCreatesAnything) {
  DetailUzivatele d = NovyDetailUzivatele();
  d.rec.UserName = role("server");
  d.noveHeslo = "Heslo-1";
  QStringList otazky;
  bool ano = false;
  const DotazAnoNe dotaz = [&](const QString &titulek, const QString &text) {
    otazky << titulek + ": " + text.section('\n', 0, 0);
    return ano;
  };
  // Without a login, No leaves the server alone.
  NastavServerUzivatele(db(), nullptr, d, true, dotaz);
  EXPECT_EQ(otazky, QStringList{"Nový uživatel: V evidenci databáze dosud neexistuje login uvedeného uživatelského jména."});
  EXPECT_EQ(pocet("select count(*) from pg_roles where rolname = ?", {d.rec.UserName}), 0);
  // A login without the membership: the second question, Yes, and the typed password reaches the login.
  sql(QStringLiteral("create role \"%1\" login").arg(d.rec.UserName));
  otazky.clear();
  ano = true;
  NastavServerUzivatele(db(), nullptr, d, true, dotaz);
  EXPECT_EQ(otazky, QStringList{"Nový uživatel: V evidenci databáze není uživatel oprávněn pracovat s daty."});
  EXPECT_TRUE(MaLoginUzivatele(db(), d.rec.UserName));
  EXPECT_EQ(pocet("select count(*) from pg_authid where rolname = ? and rolpassword like 'SCRAM-SHA-256$%'", {d.rec.UserName}), 1);
  // With both in place nothing is asked.
  otazky.clear();
  NastavServerUzivatele(db(), nullptr, d, true, dotaz);
  EXPECT_TRUE(otazky.isEmpty());
}

TEST_F(Uzivatele, DependentRowsAreNamedInOrder) {
  sql("insert into Dekursy (pacId, UserName) values (1, 'pisar')");
  sql("insert into TextoveVzory (UserName) values ('pisar')");
  sql("insert into Objednavky (id, knihaId, zacatekOsetreni, dobaOsetreni, UserName) "
      "values (gen_random_uuid(), gen_random_uuid(), localtimestamp, 15, 'pisar')");
  EXPECT_EQ(ZavislostiUzivatele("pisar"), QStringList({"Textové vzory", "Dekursy", "Objednávky pacientů"}));
  EXPECT_TRUE(ZavislostiUzivatele("nikdo").isEmpty());
}

TEST_F(Uzivatele, DeletionTakesRowSettingsRightsAndLoginTogether) {
  const QString jmeno = role("zrus");
  const qint32 id = pridej(jmeno, "Zrušený");
  sql("insert into UsersNastaveni (UserName, typPar, par) values (?, 'PRC', '01')", {jmeno});
  sql("insert into UsersParametry (UserName, typPar, parName, parValue) values (?, 'strediska_ICP', '01', '12345678')", {jmeno});
  sql("insert into UsersOpravneni (UserName, skupina) values (?, 'LEKARI')", {jmeno});
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login; grant hx_user to \"%1\"").arg(jmeno));
  auto zbyva = [&] {
    return pocet("select count(*) from Users where UserID = ?", {id}) +
           pocet("select count(*) from UsersNastaveni where UserName = ?", {jmeno}) +
           pocet("select count(*) from UsersParametry where UserName = ?", {jmeno}) +
           pocet("select count(*) from UsersOpravneni where UserName = ?", {jmeno});
  };

  // A login that cannot be dropped (it holds a grant of its own) takes the whole deletion back.
  sql(QStringLiteral("grant select on Kartoteka to \"%1\"").arg(jmeno));
  {
    QSqlDatabase w = okno("hx_zruseni_1");
    ZruseniUzivatele z(w, id);
    ASSERT_TRUE(z.zamkni());
    EXPECT_TRUE(z.maUzivateleDB(jmeno));
    EXPECT_THROW(z.proved(jmeno, true, false), EHX_Databaze);
  }
  EXPECT_EQ(zbyva(), 4);
  EXPECT_TRUE(MaLoginUzivatele(db(), jmeno));

  // A row held by another session is not deleted.
  {
    hx::data::Transakce t(db());
    QSqlRecord r;
    ASSERT_TRUE(hx::data::zamkniRadek(db(), "Users", "UserID", id, r));
    ZruseniUzivatele z(okno("hx_zruseni_2"), id);
    EXPECT_FALSE(z.zamkni());
  }

  // Membership only: the login stays, the rest goes.
  sql(QStringLiteral("revoke select on Kartoteka from \"%1\"").arg(jmeno));
  {
    ZruseniUzivatele z(okno("hx_zruseni_3"), id);
    ASSERT_TRUE(z.zamkni());
    z.proved(jmeno, false, true);
  }
  EXPECT_EQ(zbyva(), 0);
  EXPECT_EQ(pocet("select count(*) from pg_roles where rolname = ?", {jmeno}), 1);
  EXPECT_FALSE(MaLoginUzivatele(db(), jmeno));

  // And with the login.
  const qint32 id2 = pridej(jmeno, "Zrušený");
  {
    ZruseniUzivatele z(okno("hx_zruseni_4"), id2);
    ASSERT_TRUE(z.zamkni());
    z.proved(jmeno, true, false);
  }
  EXPECT_EQ(pocet("select count(*) from pg_roles where rolname = ?", {jmeno}), 0);
}

DetailUzivatele plnyDetail(const QString &jmeno) {
  DetailUzivatele d = NovyDetailUzivatele();
  TRec_CisUzi &u = d.rec;
  u.titul = "MUDr.";
  u.jmeno = "Eva";
  u.prijmeni = "Plná";
  u.titulZa = "Ph.D.";
  u.podpis = "MUDr. Eva Plná";
  u.UserName = jmeno;
  u.tel = "603 111 222";
  u.email = "eva@ordinace.cz";
  u.elKom = true;
  u.komEmail = "posta@ordinace.cz";
  u.komUserName = "posta";
  u.komPassword = "tajné heslo č. 1";
  u.komPOP3 = "pop3.ordinace.cz";
  u.komSMTP = "smtp.ordinace.cz";
  u.iZip.iZip = true;
  u.iZip.idcZp = "IDC123";
  u.iZip.pristHeslo = "přístup";
  u.iZip.osobniHeslo = "osobní";
  u.duplicitniLogin = true;
  u.zablokovany = true;
  u.kontrolaOpravneni = true;
  d.obdobiZData = false;
  d.toleranceVpred = 3;
  d.toleranceVzad = 30;
  d.pracoviste = {"01", "02", "ZRUSENE"};
  d.vychoziPracoviste = "02";
  d.cekarny = {"C1"};
  d.knihy = {"K1", "K2"};
  d.vychoziKniha = "K2";
  d.icp = {{"01", "12345678"}, {"ZRUSENE", "87654321"}};
  d.strediska = {{"02", "000123"}};
  d.ordinace = {{"01", "ORD1"}};
  d.psymboly = {{"01", "000001"}};
  d.skupiny = {"LEKARI", "SESTRY"};
  MoznostiUzivatele &m = d.moznosti;
  m.PojKonRegVyk = true;
  m.UctDoklPridAut = false;
  m.AnamTiskZobNah = true;
  m.DekTiskVykonu = false;
  m.ZprTiskPokZprav = true;
  m.DigPodAutPodepisovat = true;
  m.DigPodSerioveCislo = "01AB";
  m.DigPodICAPKCS11 = true;
  m.CertPortalZPVZP = "02CD";
  m.CertPortalZPOstZP = "03EF";
  m.ErpReceptyAut = true;
  m.ErpUcetLekare = "lekar.ldap";
  m.ErpHesloLekare = "eRecept heslo";
  m.ErpTelefonLekare = "777 000 111";
  return d;
}

void ocekavejStejne(const DetailUzivatele &a, const DetailUzivatele &b) {
  const TRec_CisUzi &x = a.rec;
  const TRec_CisUzi &y = b.rec;
  for (const auto &[p, q] : QList<std::pair<QString, QString>>{{x.titul, y.titul}, {x.jmeno, y.jmeno}, {x.prijmeni, y.prijmeni},
                                                               {x.titulZa, y.titulZa}, {x.podpis, y.podpis}, {x.UserName, y.UserName},
                                                               {x.tel, y.tel}, {x.email, y.email}, {x.komEmail, y.komEmail},
                                                               {x.komUserName, y.komUserName}, {x.komPassword, y.komPassword},
                                                               {x.komPOP3, y.komPOP3}, {x.komSMTP, y.komSMTP},
                                                               {x.iZip.idcZp, y.iZip.idcZp}, {x.iZip.pristHeslo, y.iZip.pristHeslo},
                                                               {x.iZip.osobniHeslo, y.iZip.osobniHeslo}})
    EXPECT_EQ(p, q);
  EXPECT_EQ(x.elKom, y.elKom);
  EXPECT_EQ(x.iZip.iZip, y.iZip.iZip);
  EXPECT_EQ(x.duplicitniLogin, y.duplicitniLogin);
  EXPECT_EQ(x.zablokovany, y.zablokovany);
  EXPECT_EQ(x.kontrolaOpravneni, y.kontrolaOpravneni);
  EXPECT_EQ(a.obdobiZData, b.obdobiZData);
  EXPECT_EQ(a.toleranceVpred, b.toleranceVpred);
  EXPECT_EQ(a.toleranceVzad, b.toleranceVzad);
  EXPECT_EQ(a.pracoviste, b.pracoviste);
  EXPECT_EQ(a.vychoziPracoviste, b.vychoziPracoviste);
  EXPECT_EQ(a.cekarny, b.cekarny);
  EXPECT_EQ(a.knihy, b.knihy);
  EXPECT_EQ(a.vychoziKniha, b.vychoziKniha);
  EXPECT_EQ(a.icp, b.icp);
  EXPECT_EQ(a.strediska, b.strediska);
  EXPECT_EQ(a.ordinace, b.ordinace);
  EXPECT_EQ(a.psymboly, b.psymboly);
  EXPECT_EQ(a.skupiny, b.skupiny);
  EXPECT_TRUE(a.moznosti == b.moznosti);
}

TEST_F(Uzivatele, DetailSavesAndReloadsEveryValue) {
  QSqlDatabase w = okno("hx_detail_1");
  ZamekUzivatele zamek(w);
  DetailUzivatele d = plnyDetail("plna");
  UlozDetailUzivatele(w, d, true, zamek);
  ASSERT_GT(d.rec.UserID, 0);
  EXPECT_FALSE(d.rec.UserIDGuid.isNull());
  DetailUzivatele nacteny;
  ASSERT_TRUE(NactiDetailUzivatele(w, d.rec.UserID, nacteny));
  ocekavejStejne(d, nacteny);

  // The secrets are scrambled in the row, the database password is nowhere.
  QSqlRecord r;
  hx::data::prvniRadek(db(), "select * from Users where UserID = ?", {d.rec.UserID}, r);
  EXPECT_TRUE(r.value("Password").isNull());
  EXPECT_NE(r.value("komPassword").toString(), d.rec.komPassword);
  EXPECT_FALSE(r.value("komPassword").toString().isEmpty());
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = 'plna' and typPar = 'ErpHesloLekare' "
                  "and par is null and parHex is not null"),
            1);
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = 'plna' and typPar = 'DigPodICAPKCS11' and par = '-1'"), 1);
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = 'plna' and typPar = 'PojKonRegVyk' and par = 'True'"), 1);
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = 'plna' and typPar = 'PRC' and vychozi = 1"), 1);

  // A correction of changed values, saved twice, leaves exactly one row per key.
  ASSERT_TRUE(zamek.zamkni(d.rec.UserID));
  nacteny.rec.prijmeni = "Opravená";
  nacteny.pracoviste = {"01"};
  nacteny.vychoziPracoviste = "01";
  nacteny.icp = {{"01", "11111111"}};
  nacteny.strediska.clear();
  nacteny.moznosti.ErpHesloLekare = "jiné";
  nacteny.toleranceVpred.reset();
  UlozDetailUzivatele(w, nacteny, false, zamek);
  EXPECT_FALSE(zamek.aktivni());
  ASSERT_TRUE(zamek.zamkni(d.rec.UserID));
  UlozDetailUzivatele(w, nacteny, false, zamek);
  DetailUzivatele znovu;
  ASSERT_TRUE(NactiDetailUzivatele(w, d.rec.UserID, znovu));
  // An emptied tolerance writes no row and reads as the default again.
  nacteny.toleranceVpred = 10;
  ocekavejStejne(nacteny, znovu);
  EXPECT_EQ(pocet("select count(*) from (select typPar from UsersNastaveni where UserName = 'plna' "
                  "and typPar not in ('PRC', 'CEK', 'OBJKNIHY') group by typPar having count(*) > 1) x"),
            0);
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = 'plna' and typPar = 'PojKonVyk'"), 1);
}

TEST_F(Uzivatele, WhatTheDetailSavesTheSessionReadsIntoTheRightFields) {
  using M = MoznostiUzivatele;
  const std::pair<bool M::*, bool &(*)(THX_F_DM &)> logicke[] = {
      {&M::AnamTiskPodpisu, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.AnamTiskPodpisu; }},
      {&M::AnamTiskZobNah, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.AnamTiskZobrazeniNahledu; }},
      {&M::DekTiskAnamnez, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.DekTiskAnamnez; }},
      {&M::DekTiskZadanek, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.DekTiskZadanek; }},
      {&M::DekTiskReceptu, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.DekTiskReceptu; }},
      {&M::DekTiskVykonu, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.DekTiskVykonu; }},
      {&M::DekTiskLeku, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.DekTiskLeku; }},
      {&M::DekTiskPodpisu, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.DekTiskPodpisu; }},
      {&M::DekTiskZobNah, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.DekTiskZobrazeniNahledu; }},
      {&M::ZprTiskZadanek, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.ZprTiskZadanek; }},
      {&M::ZprTiskReceptu, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.ZprTiskReceptu; }},
      {&M::ZprTiskLeku, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.ZprTiskLeku; }},
      {&M::ZprTiskPodpisu, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.ZprTiskPodpisu; }},
      {&M::ZprTiskPokZprav, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.ZprTiskPokZprav; }},
      {&M::ZprTiskZobNah, [](THX_F_DM &d) -> bool & { return d.Rec_Param_TiskDokum.ZprTiskZobrazeniNahledu; }},
      {&M::UctDoklPridAut, [](THX_F_DM &d) -> bool & { return d.Rec_Param_Ucty.CisloDokladuPridelovatPriUlozeniUctu; }},
      {&M::UctPtatSeNaUzivatele, [](THX_F_DM &d) -> bool & { return d.Rec_Param_Ucty.UctyPtatSeNaUzivatele; }},
      {&M::UctAutZakRegPopl, [](THX_F_DM &d) -> bool & { return d.Rec_Param_Ucty.AutomatickyZakladatRegulacniPoplatky; }},
      {&M::UctKonRegPopl, [](THX_F_DM &d) -> bool & { return d.Rec_Param_Ucty.KontrolovatExistenciRegulacnichPoplatku; }},
      {&M::PojKonRegVyk, [](THX_F_DM &d) -> bool & { return d.Rec_Param_DokPoj.KontrolovatExistenciRegulacnichVykonu; }},
      {&M::PojKonVyk, [](THX_F_DM &d) -> bool & { return d.Rec_Param_DokPoj.KontrolovatExistenciVykonu; }},
      {&M::DigPodAutPodepisovat, [](THX_F_DM &d) -> bool & { return d.Rec_Param_DigitalniPodpis.AutomatickyPodepisovat; }},
      {&M::DigPodICAPKCS11, [](THX_F_DM &d) -> bool & { return d.Rec_Param_DigitalniPodpis.Certifikat_ICA_PKSC11; }},
      {&M::ErpReceptyAut, [](THX_F_DM &d) -> bool & { return d.Rec_Param_eRecept.ErpReceptyAut; }},
  };
  QSqlDatabase w = okno("hx_detail_relace");
  ZamekUzivatele zamek(w);
  DetailUzivatele d = NovyDetailUzivatele();
  d.rec.UserName = "relace";
  d.rec.prijmeni = "Relační";
  d.moznosti.DigPodSerioveCislo = " 0A1B ";
  d.moznosti.CertPortalZPVZP = "2C3D";
  d.moznosti.CertPortalZPOstZP = "4E5F";
  d.moznosti.ErpUcetLekare = "lekar.ldap";
  d.moznosti.ErpTelefonLekare = "777 000 111";
  d.moznosti.ErpHesloLekare = "eRecept heslo";
  d.obdobiZData = false;
  d.toleranceVpred = 5;
  d.toleranceVzad = 7;
  // Each option takes bit `kolo` of its position, so that two options swapped or sharing a field differ
  // in at least one round.
  for (int kolo = 0; kolo < 5; ++kolo) {
    SCOPED_TRACE(kolo);
    for (size_t i = 0; i < std::size(logicke); ++i)
      d.moznosti.*logicke[i].first = ((i >> kolo) & 1) != 0;
    if (kolo > 0) {
      ASSERT_TRUE(zamek.zamkni(d.rec.UserID));
    }
    UlozDetailUzivatele(w, d, kolo == 0, zamek);
    THX_F_DM relace;
    relace.Rec_Akt_Uzivatel.UserName = "relace";
    QStringList chybne;
    NactiParametryUzivatele(w, relace, chybne);
    EXPECT_TRUE(chybne.isEmpty()) << chybne.join(", ").toStdString();
    for (size_t i = 0; i < std::size(logicke); ++i)
      EXPECT_EQ(logicke[i].second(relace), d.moznosti.*logicke[i].first) << "option " << i;
    EXPECT_EQ(relace.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu, "0A1B");
    EXPECT_EQ(relace.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu_PortalZP_VZP, "2C3D");
    EXPECT_EQ(relace.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu_PortalZP_OstZP, "4E5F");
    EXPECT_EQ(relace.Rec_Param_eRecept.ErpUcetLekare, "lekar.ldap");
    EXPECT_EQ(relace.Rec_Param_eRecept.ErpTelefonLekare, "777 000 111");
    // The password stays scrambled in the session, as it is stored, and unscrambles to what was typed.
    EXPECT_NE(relace.Rec_Param_eRecept.ErpHesloLekare, "eRecept heslo");
    EXPECT_EQ(DekodujHesloUzivatele(w, relace.Rec_Param_eRecept.ErpHesloLekare), "eRecept heslo");
    EXPECT_FALSE(relace.Rec_ProvozniParam.ObdZpracSystem);
    EXPECT_EQ(relace.Rec_CasoveTolerance.CasovaToleranceZaznamuVpred, 5);
    EXPECT_EQ(relace.Rec_CasoveTolerance.CasovaToleranceZaznamuVzad, 7);
    // Keys only other windows write take the session's defaults.
    EXPECT_EQ(relace.Rec_Param_TiskDokum.KonzVysTiskFormatA4A5, "A5");
    EXPECT_TRUE(relace.Rec_Param_TiskDokum.MUDrTiskNaVychoziTiskarnu);
  }
}

TEST_F(Uzivatele, MissingRowsShowTheirDefaults) {
  const qint32 id = pridej("holy", "Holý");
  DetailUzivatele d;
  ASSERT_TRUE(NactiDetailUzivatele(db(), id, d));
  EXPECT_TRUE(d.obdobiZData);
  EXPECT_EQ(d.toleranceVpred, 10);
  EXPECT_EQ(d.toleranceVzad, 10);
  EXPECT_TRUE(d.moznosti == MoznostiUzivatele{});
  EXPECT_TRUE(d.moznosti.UctDoklPridAut);
  EXPECT_TRUE(d.moznosti.UctAutZakRegPopl);
  EXPECT_FALSE(d.moznosti.DekTiskPodpisu);
  EXPECT_TRUE(d.pracoviste.isEmpty());
  // The presets of a new user differ in the print options.
  const DetailUzivatele n = NovyDetailUzivatele();
  EXPECT_TRUE(n.moznosti.DekTiskPodpisu);
  EXPECT_FALSE(n.moznosti.DekTiskZobNah);
  EXPECT_FALSE(n.toleranceVpred);

  // An older e-prescription row holds the scrambled password in `par` only; -1/0 and True/False are
  // both read as Booleans.
  sql("insert into UsersNastaveni (UserName, typPar, par) values ('holy', 'ErpHesloLekare', ?), "
      "('holy', 'ErpReceptyAut', '-1'), ('holy', 'DigPodICAPKCS11', 'True'), ('holy', 'ObdZpracSystem', '0'), "
      "('holy', 'CasovaToleranceVzad', '5')",
      {QString::fromLatin1(ZakodujText(QByteArray("staré"))) });
  ASSERT_TRUE(NactiDetailUzivatele(db(), id, d));
  EXPECT_EQ(d.moznosti.ErpHesloLekare, QString::fromUtf8("staré"));
  EXPECT_TRUE(d.moznosti.ErpReceptyAut);
  EXPECT_TRUE(d.moznosti.DigPodICAPKCS11);
  EXPECT_FALSE(d.obdobiZData);
  EXPECT_EQ(d.toleranceVzad, 5);
  EXPECT_EQ(d.toleranceVpred, 10);
}

TEST_F(Uzivatele, RightsGroupsFollowTheCheckOfRights) {
  QSqlDatabase w = okno("hx_prava");
  ZamekUzivatele zamek(w);
  DetailUzivatele d = NovyDetailUzivatele();
  d.rec.UserName = "pravo";
  d.rec.prijmeni = "Právo";
  d.skupiny = {"LEKARI"};
  // A new user gets the groups even without the check of rights.
  UlozDetailUzivatele(w, d, true, zamek);
  EXPECT_EQ(pocet("select count(*) from UsersOpravneni where UserName = 'pravo'"), 1);
  // A correction without it deletes them.
  ASSERT_TRUE(zamek.zamkni(d.rec.UserID));
  UlozDetailUzivatele(w, d, false, zamek);
  EXPECT_EQ(pocet("select count(*) from UsersOpravneni where UserName = 'pravo'"), 0);
}

bool vTransakci(const QSqlDatabase &db) {
  auto *c = *static_cast<PGconn *const *>(db.driver()->handle().constData());
  return PQtransactionStatus(c) != PQTRANS_IDLE;
}

TEST_F(Uzivatele, FailedSaveRollsBackAndReleasesTheRow) {
  const qint32 id = pridej("selhani", "Původní");
  QSqlDatabase w = okno("hx_selhani");
  ZamekUzivatele zamek(w);
  DetailUzivatele d;
  ASSERT_TRUE(NactiDetailUzivatele(w, id, d));
  ASSERT_TRUE(zamek.zamkni(id));
  EXPECT_TRUE(vTransakci(w));
  d.rec.prijmeni = "Změněné";
  d.pracoviste = {"01"};
  d.icp = {{"01", QString(300, QLatin1Char('9'))}}; // longer than the column
  EXPECT_THROW(UlozDetailUzivatele(w, d, false, zamek), EHX_Databaze);
  EXPECT_FALSE(zamek.aktivni());
  EXPECT_FALSE(vTransakci(w));
  EXPECT_EQ(pocet("select count(*) from Users where UserID = ? and prijmeni = 'Původní'", {id}), 1);
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = 'selhani'"), 0);
  // Another session can take the row now, and the editor again after it.
  {
    hx::data::Transakce t(db());
    QSqlRecord r;
    EXPECT_TRUE(hx::data::zamkniRadek(db(), "Users", "UserID", id, r));
    EXPECT_FALSE(zamek.zamkni(id));
  }
  EXPECT_TRUE(zamek.zamkni(id));
  zamek.uvolni();
  EXPECT_FALSE(vTransakci(w));
}

TEST_F(Uzivatele, ChecksInTheirOrder) {
  pridej("Obsazene", "Obsazený");
  struct Pripad {
    std::function<void(DetailUzivatele &)> uprav;
    bool novy;
    const char *text;
    const char *pole;
  };
  const Pripad pripady[] = {
      {[](DetailUzivatele &d) { d.rec.prijmeni.clear(); }, true, "Příjmení musí být vyplněné!", "E_Prijmeni"},
      {[](DetailUzivatele &d) { d.rec.UserName.clear(); }, true, "Uživatelské jméno musí být vyplněné!", "E_UserName"},
      {[](DetailUzivatele &d) { d.rec.UserName = "obsazene"; }, true, "Uživatel se zadaným uživatelským jménem již existuje!",
       "E_UserName"},
      {[](DetailUzivatele &d) { d.rec.elKom = true; }, true, "E-mail pro elektronickou komunikaci musí být vyplněn!", "E_KomEmail"},
      {[](DetailUzivatele &d) {
         d.rec.elKom = true;
         d.rec.komEmail = "a@b.cz";
       },
       true, "Uživatelské jméno pro elektronickou komunikaci musí být vyplněné!", "E_KomUserName"},
      {[](DetailUzivatele &d) {
         d.rec.elKom = true;
         d.rec.komEmail = "a@b.cz";
         d.rec.komUserName = "a";
       },
       true, "Server pro příchozí poštu (POP3) musí být vyplněn!", "E_KomPOP3"},
      {[](DetailUzivatele &d) {
         d.rec.elKom = true;
         d.rec.komEmail = "a@b.cz";
         d.rec.komUserName = "a";
         d.rec.komPOP3 = "pop";
       },
       true, "Server pro odchozí poštu (SMTP) musí být vyplněn!", "E_KomSMTP"},
      // Mail fields are not asked for while electronic communication is off.
      {[](DetailUzivatele &d) { d.rec.komEmail.clear(); }, true, "", ""},
  };
  for (const Pripad &p : pripady) {
    DetailUzivatele d = NovyDetailUzivatele();
    d.rec.UserName = "volne";
    d.rec.prijmeni = "Volný";
    p.uprav(d);
    const ChybaZadani c = KontrolaUdajuUzivatele(db(), d, p.novy);
    EXPECT_EQ(c.text, QString::fromUtf8(p.text));
    EXPECT_EQ(c.pole, QString::fromUtf8(p.pole));
  }
  // The user's own name is no clash in a correction.
  QSqlRecord r;
  hx::data::prvniRadek(db(), "select UserID from Users where UserName = 'Obsazene'", {}, r);
  DetailUzivatele d = NovyDetailUzivatele();
  d.rec.UserID = r.value(0).toInt();
  d.rec.UserName = "OBSAZENE";
  d.rec.prijmeni = "Obsazený";
  EXPECT_TRUE(KontrolaUdajuUzivatele(db(), d, false).ok());
  EXPECT_FALSE(KontrolaUdajuUzivatele(db(), d, true).ok());
}

TEST_F(Uzivatele, SecretsAreScrambledWithTheDatabasesOwnKeyAndOlderFormsStayReadable) {
  QSqlRecord r;
  hx::data::prvniRadek(db(), "select klic from KlicZakodovani", {}, r);
  const QByteArray klic = r.value(0).toByteArray();
  EXPECT_EQ(klic.size(), 32);
  EXPECT_NE(klic, VychoziKlicZakodovani());
  for (const QString &heslo : {QStringLiteral("a"), QStringLiteral("Žluťoučký kůň"), QString(200, QLatin1Char('x'))}) {
    const QString ulozeno = ZakodujHesloUzivatele(db(), heslo);
    EXPECT_TRUE(QRegularExpression("^K:[0-9A-F]+$").match(ulozeno).hasMatch()) << ulozeno.toStdString();
    EXPECT_EQ(DekodujHesloUzivatele(db(), ulozeno), heslo);
    // Rows an older program wrote with the built-in key: hexadecimal text, or the bytes as 8-bit text.
    const QByteArray stare = ZakodujText(heslo.toUtf8(), VychoziKlicZakodovani());
    EXPECT_EQ(DekodujHesloUzivatele(db(), PrevedRetezecNaHex(stare)), heslo);
  }
  EXPECT_EQ(DekodujHesloUzivatele(db(), QString::fromLatin1(ZakodujText("abc", VychoziKlicZakodovani()))), "abc");
  EXPECT_TRUE(ZakodujHesloUzivatele(db(), {}).isEmpty());
  EXPECT_TRUE(DekodujHesloUzivatele(db(), {}).isEmpty());
}

TEST_F(Uzivatele, SearchTextIsTextNotAPattern) {
  sql("delete from Users");
  pridej("proc100", "100% zdravý");
  pridej("procX", "100 zdravý");
  pridej("podtrzitko", "A_B");
  pridej("bezpodtrzitka", "AxB");
  pridej("lomitko", "C\\D");
  auto prijmeni = [&](const QString &filtr) {
    QStringList out;
    for (const auto &r : NactiSeznamUzivatelu(db(), TrideniPrijmeni, filtr, false))
      out << r.rec.prijmeni;
    return out;
  };
  EXPECT_EQ(prijmeni("100%"), QStringList({"100% zdravý"}));
  EXPECT_EQ(prijmeni("a_"), QStringList({"A_B"}));
  EXPECT_EQ(prijmeni("C\\"), QStringList({"C\\D"}));
  // A NUL no column holds is dropped instead of failing the statement.
  EXPECT_EQ(prijmeni(QStringLiteral("A") + QChar(0) + QStringLiteral("_")), QStringList({"A_B"}));
  EXPECT_EQ(prijmeni(QString(QChar(0))).size(), 5);
}

TEST_F(Uzivatele, ThePracticeUsersRoleCannotPassTheFloorUnderTheRights) {
  const QString lekar = role("podlaha"), sestra = role("podlaha2");
  for (const QString &r : {lekar, sestra})
    hx::testing::adminExec(QStringLiteral("create role \"%1\" login password 'Podlaha.1' in role hx_user").arg(r));
  QSqlDatabase w = okno("hx_podlaha");
  ZamekUzivatele zamek(w);
  auto novy = [&](const QString &jmeno, const QString &tajne) {
    DetailUzivatele d = NovyDetailUzivatele();
    d.rec.UserName = jmeno;
    d.rec.prijmeni = "Zkušební";
    d.rec.komPassword = tajne + " heslo";
    d.moznosti.ErpHesloLekare = tajne + " erp";
    UlozDetailUzivatele(w, d, true, zamek);
    return d;
  };
  DetailUzivatele mujDetail = novy(lekar, "moje");
  novy(sestra, "cizi");

  {
    KlientUzivatele k(database().host(), database().name(), lekar, QStringLiteral("Podlaha.1"));
    ASSERT_TRUE(k.pripojen()) << k.chybaPripojeni().toStdString();
    const QString zakazano = QStringLiteral("42501");
    const char *const zakazane[] = {
        "update Users set zablokovany = 0, kontrolaOpravneni = 0",
        "insert into UsersOpravneni (UserName, skupina) values (current_user, 'LEKARI')",
        "delete from UsersOpravneni",
        "insert into CisOpravneni (kod, nazev) values ('X', 'x')",
        "update CisSkupinyOpravneni set nazev = 'x'",
        "delete from CisOpravneniSkupin",
        "delete from Versions",
        "update KlicZakodovani set klic = 'x'",
        "select * from Users",
        "select komPassword from Users",
        "select parHex from UsersNastaveni",
    };
    for (const char *prikaz : zakazane)
      EXPECT_EQ(k.proved(QString::fromLatin1(prikaz)), zakazano) << prikaz;

    // The program's own reads work, and give the user's own secrets and nobody else's.
    QStringList radky;
    EXPECT_EQ(k.proved(DotazUsers() + QStringLiteral(" where u.UserName in ('%1', '%2')").arg(lekar, sestra), &radky), QString());
    EXPECT_EQ(radky.size(), 2);
    radky.clear();
    EXPECT_EQ(k.proved("select komPassword from V_UsersHesla", &radky), QString());
    ASSERT_EQ(radky.size(), 1);
    EXPECT_EQ(DekodujHesloUzivatele(db(), radky[0]), "moje heslo");
    radky.clear();
    EXPECT_EQ(k.proved("select parHex from V_UsersNastaveniHesla where typPar = 'ErpHesloLekare'", &radky), QString());
    ASSERT_EQ(radky.size(), 1);
    EXPECT_EQ(DekodujHesloUzivatele(db(), radky[0]), "moje erp");
  }

  // Blocked in the program, the role cannot log in; unblocked, it can again.
  ASSERT_TRUE(zamek.zamkni(mujDetail.rec.UserID));
  mujDetail.rec.zablokovany = true;
  UlozDetailUzivatele(w, mujDetail, false, zamek);
  {
    KlientUzivatele k(database().host(), database().name(), lekar, QStringLiteral("Podlaha.1"));
    EXPECT_FALSE(k.pripojen());
    EXPECT_TRUE(k.chybaPripojeni().contains("not permitted to log in")) << k.chybaPripojeni().toStdString();
  }
  // The list still counts the blocked user's login as there.
  EXPECT_TRUE(MaLoginUzivatele(db(), lekar));
  ASSERT_TRUE(zamek.zamkni(mujDetail.rec.UserID));
  mujDetail.rec.zablokovany = false;
  UlozDetailUzivatele(w, mujDetail, false, zamek);
  EXPECT_TRUE(KlientUzivatele(database().host(), database().name(), lekar, QStringLiteral("Podlaha.1")).pripojen());
  sql("delete from Users where UserName in (?, ?)", {lekar, sestra});
  sql("delete from UsersNastaveni where UserName in (?, ?)", {lekar, sestra});
}

// Each user's own rows, the colleague's rows and the event log, through a plain client of the user's login:
// what the program writes for the user goes through, the colleague's settings and certificate secrets and
// the event log's past stay out of reach.
TEST_F(Uzivatele, APlainClientWritesOnlyTheUsersOwnRowsAndReadsOnlyHisOwnCertificateSecrets) {
  const QString ja = role("radky"), kolega = role("radky2");
  for (const QString &r : {ja, kolega})
    hx::testing::adminExec(QStringLiteral("create role \"%1\" login password 'Radky.1' in role hx_user").arg(r));
  QSqlDatabase w = okno("hx_radky");
  ZamekUzivatele zamek(w);
  for (const QString &jmeno : {ja, kolega}) {
    DetailUzivatele d = NovyDetailUzivatele();
    d.rec.UserName = jmeno;
    d.rec.prijmeni = "Zkušební";
    d.pracoviste = {"01"};
    d.vychoziPracoviste = "01";
    d.moznosti.ErpHesloLekare = jmeno + " erp";
    UlozDetailUzivatele(w, d, true, zamek);
    sql("insert into Settings (UserID, xmlSettings) select UserID, '<Settings/>' from Users where UserName = ?", {jmeno});
    sql("insert into UsersParametry (UserName, typPar, parName, parValue) values (?, 'strediska_ICP', '01', '111')", {jmeno});
    sql("insert into UsersVychoziNastaveniFormularu (UserId, formular, dataFormulare) select UserIdGuid, 'F', 'x' "
        "from Users where UserName = ?", {jmeno});
    sql("insert into UsersIZipKlice (UserName, typ, poradi, text) values (?, 'DEKURS', 1, 'x')", {jmeno});
  }
  // The colleague's own certificate with its key, one he shared through the practice's parameters, and
  // the chain certificate of his.
  sql("insert into CisCertifikaty (id, sn, format, certifikat, privatniKlic, heslo, UserName) values "
      "(gen_random_uuid(), 'AA01', 'PFX', '\\x0102', 1, 'cizi', ?), (gen_random_uuid(), 'AA02', 'CER', '\\x03', 0, null, ?)",
      {kolega, kolega});
  sql("insert into Parametry (parName, parValue) values ('eRpSslCertifikatSN', 'AA03') on conflict (parName) do "
      "update set parValue = excluded.parValue");
  {
    KlientUzivatele k(database().host(), database().name(), kolega, QStringLiteral("Radky.1"));
    ASSERT_TRUE(k.pripojen()) << k.chybaPripojeni().toStdString();
    EXPECT_EQ(k.proved("insert into CisCertifikaty (id, sn, format, certifikat, privatniKlic, heslo) values "
                       "(gen_random_uuid(), 'AA03', 'PFX', '\\x04', 1, 'sdileny')"),
              QString());
  }
  sql("insert into AplikacniLog (id, dobaUdalosti, typUdalosti, udalost) values (gen_random_uuid(), now(), 3, 'minulost')");
  sql("insert into CisPracoviste (kod, naz) values ('R9', 'Rušené')");
  sql("insert into UsersNastaveni (UserName, typPar, par) values (?, 'PRC', 'R9')", {kolega});

  KlientUzivatele k(database().host(), database().name(), ja, QStringLiteral("Radky.1"));
  ASSERT_TRUE(k.pripojen()) << k.chybaPripojeni().toStdString();
  const QString zakazano = QStringLiteral("42501");
  const QString cizi = QStringLiteral("'%1'").arg(kolega), moje = QStringLiteral("'%1'").arg(ja);
  struct Pripad {
    QString sql;
    QString stav; ///< SQLSTATE, empty for success
    int radku;    ///< rows returned or written; -1 when it does not matter
  };
  const QString mojeId = QStringLiteral("(select UserID from Users where UserName = %1)").arg(moje);
  const QString ciziId = QStringLiteral("(select UserID from Users where UserName = %1)").arg(cizi);
  const QString mojeGuid = QStringLiteral("(select UserIdGuid from Users where UserName = %1)").arg(moje);
  const QString ciziGuid = QStringLiteral("(select UserIdGuid from Users where UserName = %1)").arg(cizi);
  const Pripad pripady[] = {
      // The colleague's certificate secret: not readable, not to be made one's own or shared.
      {"select heslo from CisCertifikaty where sn = 'AA01'", {}, 0},
      {"select certifikat from CisCertifikaty where sn = 'AA01'", {}, 0},
      {"update CisCertifikaty set UserName = current_user where sn = 'AA01'", {}, 0},
      {"update CisCertifikaty set spolecny = 1 where sn = 'AA01'", {}, 0},
      {"update Parametry set parValue = 'AA01' where parName = 'eRpSslCertifikatSN'", {}, 1},
      {"select heslo from CisCertifikaty where sn = 'AA01'", {}, 0},
      {"insert into CisCertifikaty (id, sn, format, heslo, UserName) values (gen_random_uuid(), 'AA09', 'PFX', 'x', " + cizi + ")",
       zakazano, -1},
      // What every user may: the chain, the practice's shared certificate, his own.
      {"select certifikat from CisCertifikaty where sn = 'AA02'", {}, 1},
      {"select heslo from CisCertifikaty where sn = 'AA03'", {}, 1},
      {"insert into CisCertifikaty (id, sn, format, certifikat, privatniKlic, heslo) values (gen_random_uuid(), 'AA04', "
       "'PFX', '\\x05', 1, 'moje')", {}, 1},
      {"select heslo from CisCertifikaty where sn = 'AA04'", {}, 1},
      {"delete from CisCertifikaty where sn = 'AA04'", {}, 1},
      // The colleague's settings: read, never written.
      {"select par from UsersNastaveni where UserName = " + cizi, {}, -1},
      {"update UsersNastaveni set par = 'X' where UserName = " + cizi, {}, 0},
      {"delete from UsersNastaveni where UserName = " + cizi, {}, 0},
      {"insert into UsersNastaveni (UserName, typPar, par) values (" + cizi + ", 'PRC', '02')", zakazano, -1},
      {"update UsersParametry set parValue = 'X' where UserName = " + cizi, {}, 0},
      {"delete from UsersParametry where UserName = " + cizi, {}, 0},
      {"insert into UsersParametry (UserName, typPar, parName, parValue) values (" + cizi + ", 'x', 'y', 'z')", zakazano, -1},
      {"update Settings set xmlSettings = '<x/>' where UserID = " + ciziId, {}, 0},
      {"delete from Settings where UserID = " + ciziId, {}, 0},
      {"update UsersVychoziNastaveniFormularu set dataFormulare = 'y' where UserId = " + ciziGuid, {}, 0},
      {"update UsersIZipKlice set text = 'y' where UserName = " + cizi, {}, 0},
      // The event log: written, never rewritten or emptied.
      {"insert into AplikacniLog (id, dobaUdalosti, typUdalosti, udalost) values (gen_random_uuid(), now(), 2, 'dnes')", {}, 1},
      {"delete from AplikacniLog", zakazano, -1},
      {"update AplikacniLog set udalost = 'jinak'", zakazano, -1},
      {"truncate AplikacniLog", zakazano, -1},
      // The user's own settings, as the program writes them.
      {"update UsersNastaveni set par = '01' where UserName = " + moje + " and typPar = 'PRC'", {}, 1},
      {"insert into UsersNastaveni (UserName, typPar, par) values (" + moje + ", 'CEK', 'C1')", {}, 1},
      {"delete from UsersNastaveni where UserName = " + moje + " and typPar = 'CEK'", {}, 1},
      {"delete from UsersParametry where UserName = " + moje, {}, 1},
      {"insert into UsersParametry (UserName, typPar, parName, parValue) values (" + moje + ", 'strediska_ICP', '01', '222')", {}, 1},
      {"update Settings set xmlSettings = '<Settings><a/></Settings>' where UserID = " + mojeId, {}, 1},
      {"update UsersVychoziNastaveniFormularu set dataFormulare = 'y' where UserId = " + mojeGuid, {}, 1},
      {"insert into UsersVychoziNastaveniFormularu (UserId, formular, dataFormulare) values (" + mojeGuid + ", 'G', 'z')", {}, 1},
      {"delete from UsersIZipKlice where UserName = " + moje, {}, 1},
      {"insert into UsersIZipKlice (UserName, typ, poradi, text) values (" + moje + ", 'NALEZ', 1, 'y')", {}, 1},
      // A workplace the user removes goes from every user's settings.
      {"delete from CisPracoviste where kod = 'R9'", {}, 1},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.sql.toStdString());
    int radku = -1;
    EXPECT_EQ(k.proved(p.sql, nullptr, &radku), p.stav);
    if (p.radku >= 0) {
      EXPECT_EQ(radku, p.radku);
    }
  }
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = ? and typPar = 'PRC'", {kolega}), 1)
      << "the removed workplace is gone from the colleague's, his other workplace stays";
  EXPECT_EQ(pocet("select count(*) from AplikacniLog where udalost = 'minulost'"), 1);
  EXPECT_EQ(pocet("select count(*) from Parametry where parName = 'eRpSslCertifikatSN' and parValue = 'AA01'"), 1);
  EXPECT_EQ(pocet("select count(*) from CisCertifikaty where sn = 'AA01' and coalesce(spolecny, 0) = 0"), 1)
      << "naming a colleague's certificate in the parameters does not share it";
  sql("delete from Users where UserName in (?, ?)", {ja, kolega});
  for (const char *t : {"UsersNastaveni", "UsersParametry", "UsersIZipKlice"})
    sql(QStringLiteral("delete from %1 where UserName in (?, ?)").arg(QLatin1String(t)), {ja, kolega});
  sql("delete from CisCertifikaty");
  sql("delete from Parametry where parName = 'eRpSslCertifikatSN'");
  sql("delete from Settings");
  sql("delete from UsersVychoziNastaveniFormularu");
}

TEST(UlozeneUdaje, EachInstallationScramblesWithAKeyOfItsOwnAndReadsTheOlderValues) {
  QTemporaryDir adresar;
  hx::platform::Registry prvni(adresar.filePath(QStringLiteral("prvni.ini")));
  hx::platform::Registry druha(adresar.filePath(QStringLiteral("druha.ini")));
  const QString klic = QStringLiteral("SOFTWARE\\Tarvin\\HX");
  ASSERT_TRUE(prvni.writeBinary(klic, "Password", zakodujUdaj(prvni, "Heslo.1")));
  ASSERT_TRUE(druha.writeBinary(klic, "Password", zakodujUdaj(druha, "Heslo.1")));
  EXPECT_EQ(dekodujUdaj(prvni, klic, "Password"), "Heslo.1");
  EXPECT_EQ(dekodujUdaj(druha, klic, "Password"), "Heslo.1");
  EXPECT_NE(prvni.readBinary(klic, "Password"), druha.readBinary(klic, "Password"));
  EXPECT_EQ(KlicInstalace(prvni).size(), 32);
  EXPECT_NE(KlicInstalace(prvni), KlicInstalace(druha));
  // The key is made once: a second value is scrambled with the same one.
  const QByteArray k = KlicInstalace(prvni);
  zakodujUdaj(prvni, "jiné");
  EXPECT_EQ(KlicInstalace(prvni), k);

  // A value an older installation stored with the built-in key still reads.
  ASSERT_TRUE(prvni.writeBinary(klic, "UserName", ZakodujText(QByteArrayLiteral("novak"), VychoziKlicZakodovani())));
  EXPECT_EQ(dekodujUdaj(prvni, klic, "UserName"), "novak");
}

} // namespace
