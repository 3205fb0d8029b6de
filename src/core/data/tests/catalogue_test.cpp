// Every row record that mirrors a table finds that table, and each of its columns, in the new database.
#include "core/data/records_clinical.h"
#include "core/data/records_contract.h"
#include "core/data/records_documents.h"
#include "core/data/records_flow.h"
#include "core/data/records_invoices.h"
#include "core/data/records_lab.h"
#include "core/data/records_lines.h"
#include "core/data/records_messages.h"
#include "core/data/records_patients.h"
#include "core/data/records_practice.h"
#include "core/data/records_prescriptions.h"
#include "core/data/records_requests.h"
#include "core/data/records_sukl.h"
#include "core/data/records_vzp.h"

#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

QList<const hx::data::RecordInfo *> allRecords() {
  using namespace hx::data;
  QList<const RecordInfo *> all;
  for (const auto &family : {recordsPractice(), recordsVzp(), recordsSukl(), recordsContract(), recordsLab(),
                             recordsFlow(), recordsPatients(), recordsClinical(), recordsPrescriptions(),
                             recordsRequests(), recordsMessages(), recordsDocuments(), recordsInvoices(),
                             recordsLines()})
    all += family;
  return all;
}

class Catalogue : public hx::testing::DatabaseSuite {};

TEST_F(Catalogue, EveryRecordHasItsTableWithEveryColumn) {
  // Tables and views as the server knows them, with their columns folded to lower case.
  QHash<QString, QSet<QString>> columns;
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("select table_name, column_name from information_schema.columns where table_schema = 'public'"));
  while (q.next())
    columns[q.value(0).toString()].insert(q.value(1).toString());

  int tables = 0;
  for (const hx::data::RecordInfo *info : allRecords()) {
    const QString table = QString::fromLatin1(info->tableName).toLower();
    if (table.isEmpty())
      continue; // a record of a query or a join
    ++tables;
    ASSERT_TRUE(columns.contains(table)) << info->recordName << ": no table " << info->tableName;
    for (const QString &c : info->columnNames())
      EXPECT_TRUE(columns[table].contains(c.toLower())) << info->recordName << ": " << info->tableName
                                                        << " has no column " << c.toStdString();
  }
  EXPECT_GT(tables, 100);
}

TEST(CatalogueNames, RecordNamesAreUnique) {
  QSet<QString> names;
  for (const hx::data::RecordInfo *info : allRecords()) {
    EXPECT_FALSE(names.contains(info->recordName)) << info->recordName << " is listed twice";
    names.insert(info->recordName);
  }
}

} // namespace
