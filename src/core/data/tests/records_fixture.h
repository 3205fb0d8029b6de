// A database suite with the data module connected to the suite's database, and small row helpers.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/types/datetime.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

namespace hx::testing {

inline TDateTime den(int day, int month, int year) { return TDateTime::fromDate(year, month, day); }
inline QString guid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }

/// A row of an editor's in-memory table: the named columns with their values.
inline QSqlRecord radekEditoru(const QList<std::pair<QString, QVariant>> &sloupce) {
  QSqlRecord r;
  for (const auto &[nazev, hodnota] : sloupce) {
    QSqlField f(nazev, hodnota.metaType());
    f.setValue(hodnota);
    r.append(f);
  }
  return r;
}

class ZaznamySuite : public DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    ASSERT_TRUE(dm.NastavSpojeni({}, {}));
  }

  void sql(const QString &prikaz, const QVariantList &hodnoty = {}) {
    hx::data::spust(dm.ADO_Spojeni(), prikaz, hodnoty);
  }
  /// The first row of a query; the test fails when there is none.
  QSqlRecord radek(const QString &prikaz, const QVariantList &hodnoty = {}) {
    QSqlRecord r;
    EXPECT_TRUE(hx::data::prvniRadek(dm.ADO_Spojeni(), prikaz, hodnoty, r)) << prikaz.toStdString();
    return r;
  }
  /// A new patient with the given birth number; its id.
  qint32 pacient(const QString &prijmeni, const QVariant &rodCis = {}) {
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(),
                                  "insert into Kartoteka (prijmeni, jmeno, rodCis) values (?, 'Jan', ?) returning id",
                                  {prijmeni, rodCis.isValid() ? rodCis : QVariant(QMetaType(QMetaType::QString))});
    q.next();
    return q.value(0).toInt();
  }

  THX_F_DM dm;
};

} // namespace hx::testing
