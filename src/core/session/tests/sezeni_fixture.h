// A database suite signed in through the data module, with the row helpers of the users' tests.
#pragma once

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlRecord>

#include <unistd.h>

namespace hx::testing {

/// A role name of this process, so that parallel runs never share one; the suites drop their roles.
inline QString jmenoRole(const char *predpona, const char *nazev) {
  return QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(predpona)).arg(::getpid()).arg(QString::fromLatin1(nazev));
}

class SezeniSuite : public DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    dm.NastavSpojeni({}, {});
    HX_F_DM = &dm;
  }
  void TearDown() override { HX_F_DM = nullptr; }

  static void sql(const QString &s, const QVariantList &h = {}) { hx::data::spust(db(), s, h); }
  static int pocet(const QString &s, const QVariantList &h = {}) {
    QSqlRecord r;
    hx::data::prvniRadek(db(), s, h, r);
    return r.value(0).toInt();
  }
  static qint32 pridej(const QString &userName, const QString &prijmeni, const QString &jmeno = QStringLiteral("Jan")) {
    QSqlRecord r;
    hx::data::prvniRadek(db(), "insert into Users (UserName, prijmeni, jmeno) values (?, ?, ?) returning UserID",
                         {userName, prijmeni, jmeno}, r);
    return r.value(0).toInt();
  }
  static void zrusRole(const char *predpona, std::initializer_list<const char *> nazvy) {
    for (const char *r : nazvy)
      adminExec(QStringLiteral("drop role if exists \"%1\"").arg(jmenoRole(predpona, r)));
  }

  THX_F_DM dm;
};

} // namespace hx::testing
