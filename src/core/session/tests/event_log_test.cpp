// The event log: the text file before login, the table after, information only when debugging, threads.
#include "core/session/HX_LOGAPP.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Exercises the log writer in its two states, which the global HX_LOGAPP selects: while it is null
// a line goes to the text file and the call returns false, and once it points to a connected
// THX_LOGAPP the event becomes a table row and the call returns true. The writer is steered by
// globals, so the fixture sets them before each test and clears its pointers afterwards. Each test
// gets its own temporary folder and an emptied table.
class EventLog : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    HX_SouborLogu = dir.filePath("HXLog.txt");
    // Globals outlive a test: one test switches information on and another installs a user
    // function, so both are reset here.
    HX_LogovatInformace = false;
    HX_AktualniUzivatelGuid = nullptr;
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    dm.NastavSpojeni({}, {});
    HX_F_DM = &dm;
    // The table may still exist from an earlier test of the suite. It is emptied because rows()
    // without a condition counts everything in it.
    hx::data::spust(dm.ADO_Spojeni(), "create table if not exists AplikacniLog (id uuid primary key, "
                                      "dobaUdalosti timestamp(3), typUdalosti smallint, stanice varchar(50), userId uuid, "
                                      "modul varchar(50), udalost varchar(250))");
    hx::data::spust(dm.ADO_Spojeni(), "delete from AplikacniLog");
  }
  void TearDown() override {
    // Both pointers refer to objects that end with the test, the log in the test's body and dm in
    // the fixture.
    HX_LOGAPP = nullptr;
    HX_F_DM = nullptr;
  }
  QString fileText() {
    QFile f(HX_SouborLogu);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  }
  int rows(const QString &where = "true") {
    QSqlRecord r;
    hx::data::prvniRadek(dm.ADO_Spojeni(), "select count(*) from AplikacniLog where " + where, {}, r);
    return r.value(0).toInt();
  }
  QTemporaryDir dir;
  THX_F_DM dm;
};

TEST_F(EventLog, BeforeLoginALineGoesToTheFile) {
  // Dropped information counts as handled: the result is true although nothing is written, and the
  // file is not even created.
  EXPECT_TRUE(ZapisUdalostAplikace(Log_Info, "HX_SMS", "nezapíše se"));
  EXPECT_FALSE(QFile::exists(HX_SouborLogu));

  EXPECT_FALSE(ZapisUdalostAplikace(Log_Warning, "HX_SMS", "Brána neodpovídá"));
  // Five fields, as no user is known yet; a user adds a field of its own, as the record below
  // shows.
  const QStringList f = fileText().trimmed().split('\t');
  ASSERT_EQ(f.size(), 5);
  EXPECT_TRUE(QDateTime::fromString(f[0], "dd.MM.yyyy hh:mm:ss.zzz").isValid()) << f[0].toStdString();
  EXPECT_EQ(f[1], "Upozornění");
  EXPECT_TRUE(f[2].startsWith("Stanice: "));
  EXPECT_EQ(f[3], "Modul: HX_SMS");
  EXPECT_EQ(f[4], "Událost: Brána neodpovídá");

  HX_LogovatInformace = true;
  TRec_AplikacniLog z;
  z.typUdalosti = Log_Error;
  z.userId = QUuid("{6f9619ff-8b86-d011-b42d-00c04fc964ff}");
  z.udalost = "bez modulu";
  EXPECT_FALSE(ZapisZaznamAplikacnihoLogu(z));
  // The file is appended to, so the warning from above still precedes this line.
  const QString last = fileText().trimmed().split('\n').last();
  EXPECT_TRUE(last.contains("\tChyba\t"));
  EXPECT_TRUE(last.contains("\tUživatel: {6F9619FF-8B86-D011-B42D-00C04FC964FF}\t"));
  EXPECT_FALSE(last.contains("Modul: "));
  // Qt reports the current user's rights beside the owner's, so those bits are masked out before
  // comparing.
  EXPECT_EQ(QFile(HX_SouborLogu).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(EventLog, TheFileLiesInTheAccountsDataFolderNotInTheCurrentOne) {
  const QByteArray puvodni = qgetenv("HX_DATA_DIR");
  qputenv("HX_DATA_DIR", QFile::encodeName(dir.filePath("data")));
  // With no path set, the writer has to work one out from HX_DATA_DIR. The data folder does not
  // exist yet either.
  HX_SouborLogu.clear();
  EXPECT_FALSE(ZapisUdalostAplikace(Log_Warning, "HX", "bez přihlášení"));
  const QString soubor = dir.filePath("data/HXLog.txt");
  EXPECT_TRUE(QFile::exists(soubor));
  EXPECT_FALSE(QFile::exists("HXLog.txt"));
  EXPECT_EQ(QFile(soubor).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(QFile(dir.filePath("data")).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
  if (puvodni.isEmpty())
    qunsetenv("HX_DATA_DIR");
  else
    qputenv("HX_DATA_DIR", puvodni);
}

TEST_F(EventLog, AfterLoginEventsGoToTheTableEvenForAnUnknownUser) {
  THX_LOGAPP log;
  ASSERT_TRUE(log.PripojDB());
  HX_LOGAPP = &log;
  EXPECT_TRUE(ZapisUdalostAplikace(Log_Error, "", "neznámý uživatel"));
  // An empty module and an unknown user are stored as null, not as empty values.
  EXPECT_EQ(rows("typUdalosti = 3 and userId is null and modul is null and udalost = 'neznámý uživatel'"), 1);
  HX_AktualniUzivatelGuid = [] { return QUuid("{11111111-2222-3333-4444-555555555555}"); };
  EXPECT_TRUE(ZapisUdalostAplikace(Log_Warning, "HX_SMSKOM", "x"));
  EXPECT_EQ(rows("userId = '11111111-2222-3333-4444-555555555555' and stanice is not null"), 1);
  EXPECT_FALSE(QFile::exists(HX_SouborLogu));
}

TEST_F(EventLog, SeveralThreadsLoseNothing) {
  THX_LOGAPP log;
  ASSERT_TRUE(log.PripojDB());
  HX_LOGAPP = &log;
  constexpr int kThreads = 6, kEach = 150;
  std::vector<std::unique_ptr<QThread>> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value because the loop changes it; failures may be a
    // reference because all threads are waited for below.
    threads.emplace_back(QThread::create([t, &failures] {
      for (int i = 0; i < kEach; ++i) {
        // An exception leaving a thread's function would end the whole program, so it is counted
        // instead.
        try {
          ZapisUdalostAplikace(Log_Warning, "HX_SMS", QStringLiteral("vlákno %1 událost %2").arg(t).arg(i));
        } catch (...) {
          ++failures;
        }
      }
    }));
    threads.back()->start();
  }
  for (int i = 0; i < kEach; ++i)
    ZapisUdalostAplikace(Log_Error, "HX", QStringLiteral("okno %1").arg(i));
  // All workers must have finished before the queue is processed, or events queued later would be
  // missing from the count.
  for (auto &t : threads)
    t->wait();
  QCoreApplication::processEvents(); // the window thread writes what the workers queued
  EXPECT_EQ(failures.load(), 0);
  // Six workers and the window thread write 150 events each: 7 * 150 = 1050 rows.
  EXPECT_EQ(rows(), (kThreads + 1) * kEach);
}

} // namespace
