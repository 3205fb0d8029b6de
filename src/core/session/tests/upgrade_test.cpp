// The database upgrade: version numbers, step choice, placeholders, transactional steps, exclusive use.
#include "core/session/HX_U_DB01.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

namespace {

TEST(UpgradeVersions, NumbersCompareByParts) {
  EXPECT_EQ(VerzeNaCislo("1.92.2.1226"), 1009200021226LL);
  EXPECT_EQ(VerzeNaCislo(1, 92, 2, 1226), 1009200021226LL);
  EXPECT_GT(VerzeNaCislo("1.100.0.0"), VerzeNaCislo("1.92.2.1226"));
  EXPECT_EQ(VerzeNaCislo("1.12"), VerzeNaCislo("1.12.0.0"));
  EXPECT_EQ(VerzeNaCislo(""), 0);
  qint64 n = 7;
  EXPECT_FALSE(VerzeNaCislo("1.x.2.3", n));
  EXPECT_EQ(n, 7);
}

QList<TRec_VerzeDB> kroky(std::initializer_list<std::pair<const char *, const char *>> steps) {
  QList<TRec_VerzeDB> out;
  for (const auto &[id, pred] : steps) {
    TRec_VerzeDB k;
    k.verzeTxt = id;
    k.verze = VerzeNaCislo(id);
    k.predchoziVerze = VerzeNaCislo(pred);
    out << k;
  }
  return out;
}

QStringList ids(const QList<TRec_VerzeDB> &k) {
  QStringList s;
  for (const auto &x : k)
    s << x.verzeTxt;
  return s;
}

TEST(UpgradeSteps, ChoiceFollowsTheCurrentVersion) {
  const auto all = kroky({{"1.91.1.1222", "1.90.1.1200"}, {"1.12.2.114", "1.2.12.113"},
                          {"1.92.2.1226", "1.91.1.1222"}, {"1.50.0.0", "1.12.2.114"}});
  const qint64 req = VerzeNaCislo("1.92.2.1226");
  EXPECT_EQ(ids(VyberKroky(all, VerzeNaCislo("1.91.1.1222"), req)), QStringList{"1.92.2.1226"});
  EXPECT_EQ(ids(VyberKroky(all, 0, req)), QStringList({"1.12.2.114", "1.50.0.0", "1.91.1.1222", "1.92.2.1226"}));
  // Between two steps: every step whose predecessor is not below the current version.
  EXPECT_EQ(ids(VyberKroky(all, VerzeNaCislo("1.30.0.0"), req)), QStringList({"1.91.1.1222", "1.92.2.1226"}));
  EXPECT_TRUE(VyberKroky(all, req, req).isEmpty());
  EXPECT_EQ(ids(VyberKroky(all, 0, VerzeNaCislo("1.50.0.0"))), QStringList({"1.12.2.114", "1.50.0.0"}));
}

TEST(UpgradeSteps, PlaceholdersBecomeLiterals) {
  EXPECT_EQ(NahradZastupneZnaky("insert into T values (#DATE_BEGIN#31.12.9999#DATE_END#, #FLOAT_BEGIN#0,90#FLOAT_END#)"),
            "insert into T values ('9999-12-31', 0.90)");
  EXPECT_EQ(NahradZastupneZnaky("#DATE_BEGIN#1.1.2008#DATE_END# #DATE_BEGIN#5.3.2024#DATE_END# #FLOAT_BEGIN#1,05#FLOAT_END#"),
            "'2008-01-01' '2024-03-05' 1.05");
  // A marker that cannot be read leaves the whole text as it was given.
  const QString bad = "x #DATE_BEGIN#1.1.2008#DATE_END# #DATE_BEGIN#31.2.2024#DATE_END#";
  EXPECT_EQ(NahradZastupneZnaky(bad), bad);
  EXPECT_EQ(NahradZastupneZnaky("#FLOAT_BEGIN#1,05"), "#FLOAT_BEGIN#1,05");
  EXPECT_EQ(NahradZastupneZnaky("bez značek"), "bez značek");
}

TEST(UpgradeScript, BuiltInScriptEndsAtTheRequiredVersion) {
  QList<TRec_VerzeDB> k;
  QString why;
  ASSERT_TRUE(NactiSkriptUpgradeDB(k, &why)) << why.toStdString();
  ASSERT_FALSE(k.isEmpty());
  EXPECT_EQ(k.last().verzeTxt, PozadovanaVerzeDB);
  EXPECT_FALSE(k.first().sql.isEmpty());
  EXPECT_TRUE(ExistujeAktualizaceDB(0, VerzeNaCislo(PozadovanaVerzeDB)));
  EXPECT_FALSE(ExistujeAktualizaceDB(VerzeNaCislo("1.5.0.0"), VerzeNaCislo(PozadovanaVerzeDB)));
}

// A database of its own, empty (not cloned from the template), with a data module connected to it.
class EmptyDatabase : public ::testing::Test {
protected:
  void SetUp() override {
    name = QStringLiteral("hx_up_%1_%2").arg(::getpid()).arg(++counter);
    hx::testing::adminExec("create database " + name + " template template0");
    dm.DataSource = hx::testing::pgHost();
    dm.DatabaseName = name;
    dm.LoginType = 2;
    dm.NastavSpojeni({}, {});
  }
  void TearDown() override {
    dm.UkonciSpojeni();
    hx::testing::adminExec("drop database if exists " + name + " with (force)");
  }
  int count(const QString &sql) {
    QSqlRecord r;
    hx::data::prvniRadek(dm.ADO_Spojeni(), sql, {}, r);
    return r.value(0).toInt();
  }
  QString writeScript(const QString &xml) {
    const QString path = dir.filePath("script.xml");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(xml.toUtf8());
    return path;
  }
  static inline int counter = 0;
  QString name;
  THX_F_DM dm;
  QTemporaryDir dir;
};

TEST_F(EmptyDatabase, NewDatabaseComesUpToTheNewestVersionOnce) {
  hx::session::UpgradeDB up;
  up.bezKontrolyVyhradnosti = true;
  QString error;
  up.chyba = [&](const QString &, const QString &t) { error = t; };
  ASSERT_TRUE(up.VyberPotrebneUpravy(dm.ADO_Spojeni()));
  ASSERT_TRUE(up.ProvedUpravy(dm.ADO_Spojeni())) << error.toStdString();
  QString text;
  EXPECT_EQ(AktualniVerzeDB(dm.ADO_Spojeni(), &text), VerzeNaCislo(PozadovanaVerzeDB));
  EXPECT_EQ(text, PozadovanaVerzeDB);
  // Every step of the script once.
  QList<TRec_VerzeDB> kroky;
  ASSERT_TRUE(NactiSkriptUpgradeDB(kroky));
  for (const TRec_VerzeDB &k : std::as_const(kroky))
    EXPECT_EQ(count(QStringLiteral("select count(*) from Versions where versNr = '%1'").arg(k.verzeTxt)), 1) << k.verzeTxt.toStdString();

  hx::session::UpgradeDB again;
  again.chyba = [&](const QString &caption, const QString &) { error = caption; };
  EXPECT_FALSE(again.VyberPotrebneUpravy(dm.ADO_Spojeni()));
  EXPECT_EQ(error, "Výběr potřebných úprav databázové struktury");
  EXPECT_EQ(count("select count(*) from Versions"), kroky.size());
}

TEST_F(EmptyDatabase, FailingStepLeavesStructureAndVersionsAsTheyWere) {
  const QString script = writeScript(
      "<verzeDB>"
      "<verze id='1.0.0.1' datum='1.1.2024' predchoziVerze='0.0.0.0'><obsah>"
      "<SQL>create table Versions (versNr varchar(20), versNrMajor smallint, versNrMinor smallint, "
      "versNrRelease smallint, versNrBuild smallint, versDate timestamp(3))</SQL>"
      "<SQL>create table Prvni (id integer)</SQL><sql>this lower-case element is not run</sql></obsah></verze>"
      "<verze id='1.92.2.1226' datum='2.1.2024' predchoziVerze='1.0.0.1'><obsah>"
      "<SQL>create table Druha (id integer); insert into Druha values (1)</SQL>"
      "<SQL>insert into NoSuchTable values (1)</SQL></obsah></verze>"
      "</verzeDB>");
  hx::session::UpgradeDB up;
  up.bezKontrolyVyhradnosti = true;
  QStringList log;
  QString error;
  up.log = [&](const QString &r) { log << r; };
  up.chyba = [&](const QString &, const QString &t) { error = t; };
  ASSERT_TRUE(up.VyberPotrebneUpravy(dm.ADO_Spojeni(), script));
  ASSERT_EQ(up.kroky.size(), 2);
  EXPECT_FALSE(up.ProvedUpravy(dm.ADO_Spojeni()));
  EXPECT_TRUE(error.startsWith("Během procesu aktualizace databázové struktury došlo k chybě!\n\n"));
  EXPECT_TRUE(error.contains("nosuchtable"));
  EXPECT_EQ(up.kroky[0].provedeno, std::optional<bool>(true));
  EXPECT_EQ(up.kroky[1].provedeno, std::optional<bool>(false));
  EXPECT_EQ(count("select count(*) from pg_tables where tablename = 'prvni'"), 1);
  EXPECT_EQ(count("select count(*) from pg_tables where tablename = 'druha'"), 0);
  EXPECT_EQ(count("select count(*) from Versions"), 1);
  EXPECT_EQ(AktualniVerzeDB(dm.ADO_Spojeni()), VerzeNaCislo("1.0.0.1"));
  EXPECT_TRUE(log.contains("1 záznam"));
  EXPECT_TRUE(log.contains("Chyba při procesu aktualizace databázové struktury!"));
}

TEST_F(EmptyDatabase, OtherSessionsBlockTheUpgrade) {
  THX_Spojeni a("jiny1"), b("jiny2");
  dm.NastavSpojeniForm(a);
  dm.NastavSpojeniForm(b);
  hx::session::UpgradeDB up;
  up.cekaniSekund = 0;
  up.pocetCekani = 2;
  QStringList log;
  QString error;
  up.log = [&](const QString &r) { log << r; };
  up.chyba = [&](const QString &, const QString &t) { error = t; };
  ASSERT_TRUE(up.VyberPotrebneUpravy(dm.ADO_Spojeni()));
  EXPECT_FALSE(up.ProvedUpravy(dm.ADO_Spojeni()));
  EXPECT_EQ(error, "Chyba, databáze nelze přepnout do výhradního režimu!\n\n"
                   "Pro přepnutí databáze do výhradního režimu je nezbytné, aby nebyli přihlášeni jiní uživatelé!\n\n"
                   "Aktualizace databázové struktury nelze provést!");
  EXPECT_EQ(AktualniVerzeDB(dm.ADO_Spojeni()), 0);

  // One other session is tolerated. The server ends a closed session's process a moment after the
  // client has closed it.
  dm.UkonciSpojeniForm(b);
  QElapsedTimer cekani;
  cekani.start();
  while (count("select count(*) from pg_stat_activity where datname = current_database() and backend_type = 'client backend'") > 2 &&
         cekani.elapsed() < 10000)
    QThread::msleep(5);
  error.clear();
  EXPECT_TRUE(up.ProvedUpravy(dm.ADO_Spojeni())) << error.toStdString();
  EXPECT_EQ(AktualniVerzeDB(dm.ADO_Spojeni()), VerzeNaCislo(PozadovanaVerzeDB));
}

} // namespace
