// Login roles: created with a password that then signs in, memberships, administrator tests, drops.
#include "core/data/HX_U_FCE_Loginy.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class Logins : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    dm.NastavSpojeni({}, {});
    user = QStringLiteral("hx_t_jan_%1").arg(::getpid());
  }
  void TearDown() override {
    try {
      hx::data::spust(dm.ADO_Spojeni(), "drop role if exists " + hx::data::identifikatorRole(dm.ADO_Spojeni(), user));
    } catch (const EHX_Databaze &) {
    }
  }
  bool signsIn(const QString &name, const QString &password) {
    THX_F_DM other;
    other.DataSource = dm.DataSource;
    other.DatabaseName = dm.DatabaseName;
    other.LoginType = 0;
    try {
      return other.NastavSpojeni(name, password);
    } catch (const EHX_Databaze &) {
      return false;
    }
  }
  THX_F_DM dm;
  QString user;
};

TEST_F(Logins, CreatedLoginSignsInWithExactlyItsPassword) {
  QString sid;
  EXPECT_FALSE(ZjistiSIDLoginu(dm.ADO_Spojeni(), user, sid));
  VytvorLoginSQL(dm.ADO_Spojeni(), user, "čeština", dm.DatabaseName, "it's \"tajné\" heslo");
  ASSERT_TRUE(ZjistiSIDLoginu(dm.ADO_Spojeni(), user, sid));
  EXPECT_FALSE(sid.isEmpty());
  EXPECT_TRUE(signsIn(user, "it's \"tajné\" heslo"));
  EXPECT_FALSE(signsIn(user, "it's"));

  ZmenHesloLoginu(dm.ADO_Spojeni(), user, "nové");
  EXPECT_TRUE(signsIn(user, "nové"));
  EXPECT_FALSE(signsIn(user, "it's \"tajné\" heslo"));
  EXPECT_THROW(VytvorLoginSQL(dm.ADO_Spojeni(), user, "čeština", dm.DatabaseName, "x"), EHX_Databaze);
}

TEST_F(Logins, DatabaseUserIsMembershipOfTheApplicationRole) {
  VytvorLoginSQL(dm.ADO_Spojeni(), user, "čeština", dm.DatabaseName, "heslo");
  QString sid;
  EXPECT_FALSE(ZjistiSIDUzivateleDB(dm.ADO_Spojeni(), user, sid)); // a login, but not in hx_user
  VytvorUzivateleDB(dm.ADO_Spojeni(), user, "hx_user");
  EXPECT_TRUE(ZjistiSIDUzivateleDB(dm.ADO_Spojeni(), user, sid));
  ZrusUzivateleDB(dm.ADO_Spojeni(), user);
  EXPECT_FALSE(ZjistiSIDUzivateleDB(dm.ADO_Spojeni(), user, sid));
  ZrusLoginSQL(dm.ADO_Spojeni(), user);
  EXPECT_FALSE(ZjistiSIDLoginu(dm.ADO_Spojeni(), user, sid));
  EXPECT_THROW(ZrusLoginSQL(dm.ADO_Spojeni(), user), EHX_Databaze);
}

TEST_F(Logins, ServerRolesOfAUser) {
  VytvorLoginSQL(dm.ADO_Spojeni(), user, "čeština", dm.DatabaseName, "heslo");
  EXPECT_FALSE(dm.IsUserSysAdmin(user));
  dm.SetUserSysAdmin(user);
  EXPECT_TRUE(dm.IsUserSysAdmin(user));
  EXPECT_TRUE(dm.IsUserSecurityAdmin(user));
  dm.DropUserSysAdmin(user);
  EXPECT_FALSE(dm.IsUserSysAdmin(user));
  EXPECT_FALSE(dm.IsUserSecurityAdmin(user));

  EXPECT_FALSE(dm.IsUserDBBackupOperator(user));
  dm.SetUserDBBackupOperator(user);
  EXPECT_TRUE(dm.IsUserDBBackupOperator(user));
  dm.DropUserDBBackupOperator(user);
  EXPECT_FALSE(dm.IsUserDBBackupOperator(user));

  // The signed-in account of the tests is the cluster's superuser.
  EXPECT_TRUE(dm.IsUserSysAdmin(dm.ADO_Spojeni().userName().isEmpty() ? qEnvironmentVariable("USER", "root")
                                                                      : dm.ADO_Spojeni().userName()));
  // With a domain the login is domain\user.
  dm.Domena = "NEM";
  EXPECT_EQ(dm.jmenoLoginu("jan"), "NEM\\jan");
  EXPECT_FALSE(dm.IsUserSysAdmin(user));
}

TEST_F(Logins, ServerQuestions) {
  qint16 v = 0;
  ASSERT_TRUE(dm.GetSQLServerVersion(v));
  EXPECT_GE(v, 15);
  EXPECT_TRUE(dm.IsSQLServerOnLocal()); // a Unix socket
  char jmeno[256] = {};
  ::gethostname(jmeno, sizeof jmeno - 1);
  const std::pair<QString, bool> zdroje[] = {
      {"127.0.0.1", true},          {"127.5.6.7", true},  {"LocalHost", true},
      {QString::fromLocal8Bit(jmeno), true}, {QString::fromLocal8Bit(jmeno) + ".domena.cz", true},
      {"192.0.2.10", false},        {"128.0.0.1", false}, {"dbserver.example.org", false}};
  for (const auto &[zdroj, mistni] : zdroje) {
    dm.DataSource = zdroj;
    EXPECT_EQ(dm.IsSQLServerOnLocal(), mistni) << zdroj.toStdString();
  }
}

} // namespace
