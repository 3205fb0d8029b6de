// The data module: session and window connections, transactions that roll back, the locked-row path.
#include "core/data/HX_U_DM.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/chyby_serveru.h"
#include "core/data/prikazy.h"

#include "codebook_fixture.h"
#include "testing/pgtest.h"
#include "testing/soukromy_server.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

#include <unistd.h>

namespace {

class DataModule : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    ASSERT_TRUE(dm.NastavSpojeni(QString(), QString()));
    hx::data::spust(dm.ADO_Spojeni(), "create table if not exists DmProbe (id integer primary key, naz varchar(20))");
    hx::data::spust(dm.ADO_Spojeni(), "delete from DmProbe");
    hx::data::spust(dm.ADO_Spojeni(), "insert into DmProbe values (1, 'první'), (2, 'druhý')");
  }
  THX_F_DM dm;
};

int count(const QSqlDatabase &db) {
  QSqlQuery q = hx::data::spust(db, "select count(*) from DmProbe");
  q.next();
  return q.value(0).toInt();
}

TEST_F(DataModule, ConnectionStringNeverHoldsThePassword) {
  dm.LoginType = 0;
  EXPECT_EQ(dm.SestavConnectionString("novak", "tajne"),
            "host=" + dm.DataSource + " dbname=" + dm.DatabaseName + " user=novak");
  dm.LoginType = 2;
  EXPECT_FALSE(dm.SestavConnectionString("novak", "tajne").contains("novak"));
  EXPECT_FALSE(dm.SestavConnectionString("novak", "tajne").contains("tajne"));
}

TEST_F(DataModule, WindowConnectionsAreSessionsOfTheirOwn) {
  THX_Spojeni a("a"), b("b");
  ASSERT_TRUE(dm.NastavSpojeniForm(a));
  ASSERT_TRUE(dm.NastavSpojeniForm(b));
  EXPECT_NE(a.nazev(), b.nazev());
  QSqlQuery pa = hx::data::spust(a.db(), "select pg_backend_pid()");
  QSqlQuery pb = hx::data::spust(b.db(), "select pg_backend_pid()");
  pa.next();
  pb.next();
  EXPECT_NE(pa.value(0), pb.value(0));
  dm.UkonciSpojeniForm(a);
  EXPECT_FALSE(a.jePripojeno());
  THX_Spojeni never("n");
  dm.UkonciSpojeniForm(never); // closing a connection never opened does nothing
}

TEST_F(DataModule, RollbackUndoesAndStrayCommitsDoNothing) {
  THX_Spojeni s;
  dm.NastavSpojeniForm(s);
  dm.TransakceBeginForm(s);
  hx::data::spust(s.db(), "insert into DmProbe values (3, 'třetí')");
  dm.TransakceRollbackForm(s);
  EXPECT_EQ(count(s.db()), 2);
  dm.TransakceCommitForm(s);   // no transaction open: nothing happens
  dm.TransakceRollbackForm(s);
  {
    hx::data::Transakce t(s.db());
    hx::data::spust(s.db(), "insert into DmProbe values (4, 'čtvrtý')");
  } // not committed: rolled back
  EXPECT_EQ(count(s.db()), 2);
  {
    hx::data::Transakce t(s.db());
    hx::data::spust(s.db(), "insert into DmProbe values (5, 'pátý')");
    t.commit();
  }
  EXPECT_EQ(count(s.db()), 3);
}

QStringList zachyceneVarovani;
void zachytVarovani(QtMsgType typ, const QMessageLogContext &, const QString &text) {
  if (typ == QtWarningMsg || typ == QtCriticalMsg)
    zachyceneVarovani << text;
}

// Refused again and again, as a busy practice refuses them, the locks leave no statement and no warning.
TEST_F(DataModule, SecondSessionGetsTheLockedRowAtOnce) {
  THX_Spojeni prvni("prvni"), druhy("druhy");
  dm.NastavSpojeniForm(prvni);
  dm.NastavSpojeniForm(druhy);
  hx::data::Transakce t1(prvni.db());
  QSqlRecord r;
  ASSERT_TRUE(hx::data::zamkniRadek(prvni.db(), "DmProbe", "id", 1, r));
  EXPECT_EQ(r.value("naz").toString(), "první");

  zachyceneVarovani.clear();
  const QtMessageHandler puvodni = qInstallMessageHandler(&zachytVarovani);
  for (int i = 0; i < 30; ++i) {
    hx::data::Transakce t2(druhy.db());
    try {
      hx::data::zamkniRadek(druhy.db(), "DmProbe", "id", 1, r);
      ADD_FAILURE() << "the row should be locked";
    } catch (const EHX_Databaze &e) {
      EXPECT_TRUE(e.jeZamceno()) << e.sqlState().toStdString();
    }
  }
  qInstallMessageHandler(puvodni);
  EXPECT_TRUE(zachyceneVarovani.isEmpty()) << zachyceneVarovani.join('\n').toStdString();
  QSqlQuery q = hx::data::spust(druhy.db(), "select count(*) from pg_prepared_statements where statement ilike '%nowait%'");
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);

  QString shown;
  dm.zobrazInformaci = [&](const QString &titulek, const QString &text) { shown = titulek + "|" + text; };
  dm.ZobrazInfZamceno();
  EXPECT_EQ(shown, "Uzamčený záznam|Nelze provést požadovanou operaci! Zvolený záznam má pravděpodobně uzamčen jiný uživatel.");
  EXPECT_FALSE(hx::data::zamkniRadek(prvni.db(), "DmProbe", "id", 99, r));
}

TEST_F(DataModule, AnUpdateOfALockedRowEndsWithinTheWindowsWait) {
  dm.CasZamkuMs = 200;
  THX_Spojeni prvni("prvni"), okno("okno");
  dm.NastavSpojeniForm(prvni);
  dm.NastavSpojeniForm(okno);
  QSqlQuery limit = hx::data::spust(okno.db(), "show lock_timeout");
  ASSERT_TRUE(limit.next());
  EXPECT_EQ(limit.value(0).toString(), "200ms");
  hx::data::Transakce t1(prvni.db());
  hx::data::spust(prvni.db(), "update DmProbe set naz = 'drží' where id = 1");
  try {
    hx::data::spust(okno.db(), "update DmProbe set naz = 'čeká' where id = 1");
    FAIL() << "the row is held by the other session";
  } catch (const EHX_Databaze &e) {
    EXPECT_TRUE(e.jeZamceno()) << e.sqlState().toStdString();
  }
  // The session's own connection holds no such limit; its waits are those of its callers.
  QSqlQuery hlavni = hx::data::spust(dm.ADO_Spojeni(), "show lock_timeout");
  ASSERT_TRUE(hlavni.next());
  EXPECT_EQ(hlavni.value(0).toString(), "0");
}

// A busy row refuses the same save again and again, inside the save's transaction and outside one: each
// failed statement is freed on the server, none piles up.
TEST_F(DataModule, StatementsThatRanIntoTheLockWaitLeaveNothingPrepared) {
  dm.CasZamkuMs = 20;
  THX_Spojeni prvni("prvni"), okno("okno");
  dm.NastavSpojeniForm(prvni);
  dm.NastavSpojeniForm(okno);
  hx::data::Transakce drzi(prvni.db());
  hx::data::spust(prvni.db(), "update DmProbe set naz = 'drží' where id = ?", {1});
  const auto pripravene = [&] {
    QSqlQuery q = hx::data::spust(okno.db(), "select count(*) from pg_prepared_statements");
    q.next();
    return q.value(0).toInt();
  };
  const int predtim = pripravene();
  for (int i = 0; i < 10; ++i) {
    const bool vTransakci = i % 2 == 0;
    std::optional<hx::data::Transakce> t;
    if (vTransakci)
      t.emplace(okno.db());
    try {
      hx::data::spust(okno.db(), QStringLiteral("update DmProbe set naz = ? where id = ?"),
                      {QStringLiteral("pokus %1").arg(i), 1});
      ADD_FAILURE() << "the row is held by the other session";
    } catch (const EHX_Databaze &e) {
      EXPECT_TRUE(e.jeZamceno()) << e.sqlState().toStdString();
    }
  }
  EXPECT_EQ(pripravene(), predtim);
  EXPECT_EQ(hx::data::pocetPripravenychPrikazu(okno.db()), predtim);
  drzi.commit();
  // Once the row is free, the same statement stores.
  hx::data::spust(okno.db(), QStringLiteral("update DmProbe set naz = ? where id = ?"), {QStringLiteral("uloženo"), 1});
  QSqlQuery q = hx::data::spust(okno.db(), "select naz from DmProbe where id = 1");
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "uloženo");
  EXPECT_EQ(pripravene(), predtim + 1);
}

int proces(const QSqlDatabase &db) {
  QSqlQuery q = hx::data::spust(db, "select pg_backend_pid()");
  q.next();
  return q.value(0).toInt();
}

TEST_F(DataModule, LoansTakeTheFreeSessionConnectionElseOneOfThePool) {
  const int hlavni = proces(dm.ADO_Spojeni());
  int dalsi = 0;
  {
    hx::data::VypujceneSpojeni a;
    EXPECT_EQ(proces(a.db()), hlavni);
    hx::data::VypujceneSpojeni b; // a loan inside a loan
    dalsi = proces(b.db());
    EXPECT_NE(dalsi, hlavni);
    // A transaction a loan leaves open is rolled back when the loan ends.
    hx::data::spust(b.db(), "begin");
    hx::data::spust(b.db(), "insert into DmProbe values (7, 'sedmý')");
  }
  EXPECT_EQ(count(dm.ADO_Spojeni()), 2);
  {
    hx::data::VypujceneSpojeni a;
    EXPECT_EQ(proces(a.db()), hlavni);
    hx::data::VypujceneSpojeni b;
    EXPECT_EQ(proces(b.db()), dalsi); // the pool kept its connection
  }
  // While a transaction is open on the session's connection, a loan is another connection.
  dm.TransakceBegin();
  {
    hx::data::VypujceneSpojeni a;
    EXPECT_NE(proces(a.db()), hlavni);
  }
  dm.TransakceRollback();
  dm.UkonciSpojeni();
  EXPECT_THROW(hx::data::VypujceneSpojeni(), EHX_Databaze);
}

TEST_F(DataModule, SessionServicesShareTheSessionConnection) {
  THX_Spojeni sluzba("sluzba");
  ASSERT_TRUE(dm.NastavSpojeniRelace(sluzba));
  EXPECT_TRUE(sluzba.jePripojeno());
  EXPECT_EQ(proces(sluzba.db()), proces(dm.ADO_Spojeni()));
  dm.UkonciSpojeniForm(sluzba); // ends the sharing, not the session
  EXPECT_FALSE(sluzba.jePripojeno());
  EXPECT_TRUE(dm.jePripojeno());
}

// A session signed in to the private server under the server's own login.
void prihlas(THX_F_DM &dm, const hx::testing::SoukromyServer &server) {
  dm.DataSource = server.host();
  dm.DatabaseName = QStringLiteral("postgres");
  dm.LoginType = 2;
  ASSERT_TRUE(dm.NastavSpojeni(QString(), QString()));
}

// The same with a window's connection and a table of ids and names of its own.
void prihlasSOknem(THX_F_DM &dm, const hx::testing::SoukromyServer &server, THX_Spojeni &okno, const char *tabulka) {
  ASSERT_NO_FATAL_FAILURE(prihlas(dm, server));
  hx::data::spust(dm.ADO_Spojeni(),
                  QStringLiteral("create table %1 (id integer primary key, naz varchar(20))").arg(QLatin1String(tabulka)));
  dm.NastavSpojeniForm(okno);
}

// The ids stored in `tabulka`, in order, joined by commas.
QString ulozenaId(const QSqlDatabase &db, const QString &tabulka) {
  QSqlQuery q = hx::data::spust(db, "select string_agg(id::text, ',' order by id) from " + tabulka);
  return q.next() ? q.value(0).toString() : QString();
}

// The server restarts under a signed-in session: while it is down a save says in Czech that the server is
// unreachable and stores nothing; once it is back, the next save on the same connections stores, and a save
// the restart cut in the middle is told and left out whole.
TEST(PrerusenaSpojeni, AfterTheServerRestartedTheNextSaveStoresOrSaysInCzechThatTheServerIsUnreachable) {
  hx::testing::SoukromyServer server;
  THX_F_DM dm;
  THX_Spojeni okno("okno");
  ASSERT_NO_FATAL_FAILURE(prihlasSOknem(dm, server, okno, "Probe"));
  // A save of two rows, as every save writes several.
  const auto uloz = [](const QSqlDatabase &db, int id) {
    hx::data::Transakce t(db);
    hx::data::spust(db, "insert into Probe values (?, ?)", {id, QStringLiteral("první")});
    hx::data::spust(db, "insert into Probe values (?, ?)", {id + 100, QStringLiteral("druhý")});
    t.commit();
  };
  uloz(okno.db(), 1);
  hx::data::spust(okno.db(), "select 1 from Probe where id = ?", {1}); // a statement prepared before the restart

  server.zastav();
  for (const QSqlDatabase &db : {okno.db(), dm.ADO_Spojeni()}) {
    try {
      uloz(db, 2);
      ADD_FAILURE() << "the server is down";
    } catch (const EHX_Databaze &e) {
      EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Databázový server není dostupný."))) << e.zprava().toStdString();
    }
  }
  server.spust();
  uloz(okno.db(), 3);
  uloz(dm.ADO_Spojeni(), 4);
  {
    hx::data::VypujceneSpojeni pujcene;
    uloz(pujcene.db(), 5);
  }
  QSqlQuery q = hx::data::spust(okno.db(), "select 1 from Probe where id = ?", {3});
  EXPECT_TRUE(q.next()) << "the statement is prepared anew on the new session";
  QSqlQuery limit = hx::data::spust(okno.db(), "show lock_timeout");
  ASSERT_TRUE(limit.next());
  EXPECT_EQ(limit.value(0).toString(), "5s") << "the window's options came back with the connection";

  // A restart in the middle of a save: the save is told, nothing of it stays, the next one stores.
  try {
    hx::data::Transakce t(okno.db());
    hx::data::spust(okno.db(), "insert into Probe values (?, ?)", {6, QStringLiteral("první")});
    server.zastav();
    server.spust();
    hx::data::spust(okno.db(), "insert into Probe values (?, ?)", {106, QStringLiteral("druhý")});
    t.commit();
    ADD_FAILURE() << "the save's transaction went with the restart";
  } catch (const EHX_Databaze &e) {
    EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno."))) << e.zprava().toStdString();
  }
  uloz(okno.db(), 7);
  EXPECT_EQ(ulozenaId(dm.ADO_Spojeni(), "Probe"), "1,3,4,5,7,101,103,104,105,107");
  dm.UkonciSpojeniForm(okno);
  dm.UkonciSpojeni();
}

// A worker thread's own connection, opened by name with the login, comes back after a restart as the session's
// does: the next statement after the server is up again runs, one cut in the middle is told and not repeated.
TEST(PrerusenaSpojeni, AWorkerThreadsOwnConnectionIsOpenedAgainAtItsNextStatement) {
  hx::testing::SoukromyServer server;
  std::vector<std::string> chyby;
  std::thread vlakno([&] {
    const auto chyba = [&](const std::string &co) { chyby.push_back(co); };
    try {
      QSqlDatabase db = hx::data::OtevriSpojeni(QStringLiteral("hx_vlakno_obnova"), server.host(), 0,
                                                QStringLiteral("postgres"), QString(), QString());
      hx::data::spust(db, "create table ProbeVlakna (id integer primary key)");
      hx::data::spust(db, "insert into ProbeVlakna values (?)", {1});
      server.zastav();
      try {
        hx::data::spust(db, "insert into ProbeVlakna values (?)", {2});
        chyba("the server is down");
      } catch (const EHX_Databaze &e) {
        if (!e.zprava().startsWith(QStringLiteral("Databázový server není dostupný.")))
          chyba("down: " + e.zprava().toStdString());
      }
      server.spust();
      hx::data::spust(db, "insert into ProbeVlakna values (?)", {3});
      // A restart while a transaction is open: told, its statement not repeated on the new session.
      try {
        hx::data::Transakce t(db);
        hx::data::spust(db, "insert into ProbeVlakna values (?)", {4});
        server.zastav();
        server.spust();
        hx::data::spust(db, "insert into ProbeVlakna values (?)", {5});
        t.commit();
        chyba("the transaction went with the restart");
      } catch (const EHX_Databaze &e) {
        if (!e.zprava().startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno.")))
          chyba("cut: " + e.zprava().toStdString());
      }
      if (const QString ulozeno = ulozenaId(db, "ProbeVlakna"); ulozeno != QStringLiteral("1,3"))
        chyba("stored: " + ulozeno.toStdString());
    } catch (const EHX_Databaze &e) {
      chyba("thrown: " + e.zprava().toStdString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hx_vlakno_obnova"));
  });
  vlakno.join();
  EXPECT_TRUE(chyby.empty()) << (chyby.empty() ? std::string() : chyby.front());
}

// A session whose connections failed to open again while the server was down stays signed in: once the server is
// back, a worker's loan, a new window and the window's own statements (through the driver too) run, without
// anything having been run on the session's main connection first.
TEST(PrerusenaSpojeni, AfterAFailedReopenTheSessionLendsAndOpensWindowsOnceTheServerIsBack) {
  hx::testing::SoukromyServer server;
  THX_F_DM dm;
  ASSERT_NO_FATAL_FAILURE(prihlas(dm, server));
  THX_Spojeni okno("okno");
  dm.NastavSpojeniForm(okno);
  server.zastav();
  for (const QSqlDatabase &db : {dm.ADO_Spojeni(), okno.db()})
    EXPECT_THROW(hx::data::spust(db, "select 1"), EHX_Databaze);
  server.spust();
  EXPECT_TRUE(dm.jePripojeno());
  EXPECT_TRUE(okno.jePripojeno());
  std::string vlakno;
  std::thread([&] {
    try {
      hx::data::VypujceneSpojeni s;
      hx::data::spust(s.db(), "select 1");
    } catch (const EHX_Databaze &e) {
      vlakno = e.zprava().toStdString();
    }
  }).join();
  EXPECT_EQ(vlakno, "") << "a worker's loan after the restart";
  THX_Spojeni nove("nove");
  EXPECT_NO_THROW(dm.NastavSpojeniForm(nove));
  QSqlQuery q(okno.db());
  EXPECT_TRUE(q.exec("select 1") && q.next()) << "a statement of the driver's own on the window's connection";
  EXPECT_NO_THROW(hx::data::spust(dm.ADO_Spojeni(), "select 1"));
  dm.UkonciSpojeniForm(nove);
  dm.UkonciSpojeniForm(okno);
  dm.UkonciSpojeni();
}

// A transaction cut by a restart is lost whole even when its caller goes on after the error: its further
// statements and its commit are refused in Czech, nothing of it is stored, and the next transaction stores. The
// same holds for a transaction begun by the driver itself and ended by the caller's own rollback.
TEST(PrerusenaSpojeni, ATransactionCutByARestartStoresNothingOfItsRestEvenWhenTheCallerGoesOn) {
  hx::testing::SoukromyServer server;
  std::vector<std::string> chyby;
  std::thread([&] {
    const auto chyba = [&](const std::string &co) { chyby.push_back(co); };
    const auto preruseno = [&](const std::string &kde, const std::function<void()> &f) {
      try {
        f();
        chyba(kde + ": passed");
      } catch (const EHX_Databaze &e) {
        if (!e.zprava().startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno.")))
          chyba(kde + ": " + e.zprava().toStdString());
      }
    };
    try {
      QSqlDatabase db = hx::data::OtevriSpojeni(QStringLiteral("hx_vlakno_transakce"), server.host(), 0,
                                                QStringLiteral("postgres"), QString(), QString());
      hx::data::spust(db, "create table ProbeTransakce (id integer primary key)");
      {
        hx::data::Transakce t(db);
        hx::data::spust(db, "insert into ProbeTransakce values (?)", {1});
        server.zastav();
        server.spust();
        preruseno("cut", [&] { hx::data::spust(db, "insert into ProbeTransakce values (?)", {2}); });
        preruseno("after the cut", [&] { hx::data::spust(db, "insert into ProbeTransakce values (?)", {3}); });
        preruseno("still", [&] { hx::data::spust(db, "insert into ProbeTransakce values (?)", {4}); });
        preruseno("commit", [&] { t.commit(); });
      }
      {
        hx::data::Transakce t(db);
        hx::data::spust(db, "insert into ProbeTransakce values (?)", {5});
        t.commit();
      }
      // Begun and ended by the driver, as a dialog holding its row does.
      QSqlDatabase(db).transaction();
      hx::data::spust(db, "insert into ProbeTransakce values (?)", {6});
      server.zastav();
      server.spust();
      preruseno("driver's cut", [&] { hx::data::spust(db, "insert into ProbeTransakce values (?)", {7}); });
      preruseno("driver's rest", [&] { hx::data::spust(db, "insert into ProbeTransakce values (?)", {8}); });
      if (QSqlDatabase(db).commit())
        chyba("the driver's commit passed");
      QSqlDatabase(db).rollback();
      hx::data::spust(db, "insert into ProbeTransakce values (?)", {9});
      if (const QString ulozeno = ulozenaId(db, "ProbeTransakce"); ulozeno != QStringLiteral("5,9"))
        chyba("stored: " + ulozeno.toStdString());
    } catch (const EHX_Databaze &e) {
      chyba("thrown: " + e.zprava().toStdString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hx_vlakno_transakce"));
  }).join();
  for (const std::string &c : chyby)
    ADD_FAILURE() << c;
}

// A window's transaction with held and sent writes, cut by a restart; the caller holds one more write, catches the
// statement that fails and then the commit that fails (or commits at once): the connection serves the next read and
// the next transaction, and every text the user sees is the Czech one. The same after the administrator ended the
// session.
TEST(PrerusenaSpojeni, AFailedCommitOfACutTransactionLeavesTheWindowConnectionUsable) {
  hx::testing::SoukromyServer server;
  THX_F_DM dm;
  THX_Spojeni okno("okno");
  ASSERT_NO_FATAL_FAILURE(prihlasSOknem(dm, server, okno, "ProbeCommit"));
  const auto cesky = [](const EHX_Databaze &e) {
    EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno.")))
        << e.zprava().toStdString();
  };
  struct Pripad {
    bool restart, chybnyPrikaz, odlozeny;
  };
  for (const Pripad p : {Pripad{true, true, true}, Pripad{true, false, true}, Pripad{true, false, false},
                         Pripad{false, true, true}, Pripad{false, false, false}}) {
    SCOPED_TRACE(std::string(p.restart ? "restart" : "pg_terminate_backend") + (p.chybnyPrikaz ? ", failing statement" : "") +
                 (p.odlozeny ? ", held write" : ""));
    const QSqlDatabase db = okno.db();
    try {
      hx::data::Transakce t(db);
      hx::data::spustPozdeji(db, "insert into ProbeCommit values (?)", {1});
      hx::data::spust(db, "insert into ProbeCommit values (?)", {2});
      hx::data::spustPozdeji(db, "insert into ProbeCommit values (?)", {3});
      if (p.restart) {
        server.zastav();
        server.spust();
      } else {
        hx::data::spust(dm.ADO_Spojeni(), "select pg_terminate_backend(?, 10000)", {proces(db)});
      }
      if (p.odlozeny)
        hx::data::spustPozdeji(db, "insert into ProbeCommit values (?)", {4});
      if (p.chybnyPrikaz) {
        try {
          hx::data::spust(db, "insert into ProbeCommit values (?)", {2});
          ADD_FAILURE() << "the statement after the cut passed";
        } catch (const EHX_Databaze &e) {
          cesky(e);
        }
      }
      t.commit();
      ADD_FAILURE() << "the commit of the cut transaction passed";
    } catch (const EHX_Databaze &e) {
      cesky(e);
    }
    try {
      EXPECT_EQ(ulozenaId(db, "ProbeCommit"), "") << "a read on the same connection";
      {
        hx::data::Transakce t(db);
        hx::data::spust(db, "insert into ProbeCommit values (?)", {5});
        t.commit();
      }
      EXPECT_EQ(ulozenaId(dm.ADO_Spojeni(), "ProbeCommit"), "5");
      dm.TransakceBeginForm(okno);
      hx::data::spust(db, "delete from ProbeCommit");
      dm.TransakceCommitForm(okno);
    } catch (const EHX_Databaze &e) {
      ADD_FAILURE() << "after the failed commit: " << e.zprava().toStdString();
    }
  }
  dm.UkonciSpojeniForm(okno);
  dm.UkonciSpojeni();
}

// A server whose default reads backslashes in literals as escapes, as servers of old did.
class LiteralyBezStandardu : public hx::testing::CodebookSuite {
protected:
  static void SetUpTestSuite() {
    CodebookSuite::SetUpTestSuite();
    hx::testing::adminExec("alter database " + database().name() + " set standard_conforming_strings = off");
  }
  static QString hodnota(const QSqlDatabase &db, const QString &sql) {
    QSqlQuery q = hx::data::spust(db, sql);
    return q.next() ? q.value(0).toString() : QString("<žádný řádek>");
  }
};

TEST_F(LiteralyBezStandardu, HostileTextsStayTextsOnEveryConnection) {
  // A client that does not set it gets the server's reading.
  EXPECT_EQ(hodnota(database().open("obycejny"), "show standard_conforming_strings"), "off");
  THX_Spojeni okno("okno");
  dm.NastavSpojeniForm(okno);
  hx::data::VypujceneSpojeni hlavni;
  hx::data::VypujceneSpojeni zFondu;
  const QSqlDatabase vlastni = hx::data::OtevriSpojeni("hx_literaly_vlastni", database().host(), -1,
                                                        database().name(), QString(), QString());
  const QString texty[] = {"O'Neil", "a\\b", "\\'", "\\' or 1=1 --", "'; drop table DmProbe; --", "E'\\x41'",
                           "Žluťoučký kůň", "%1 $$ $a$ \" ''", QString(), "\n\t\r", "\\"};
  for (const QSqlDatabase &db : {dm.ADO_Spojeni(), okno.db(), hlavni.db(), zFondu.db(), vlastni}) {
    SCOPED_TRACE(db.connectionName().toStdString());
    EXPECT_EQ(hodnota(db, "show standard_conforming_strings"), "on");
    for (const QString &t : texty) {
      SCOPED_TRACE(t.toStdString());
      EXPECT_EQ(hodnota(db, "select " + FormatujSQLRetezec(t)), t.isNull() ? QString("") : t);
      EXPECT_EQ(hodnota(db, "select count(*) from (values ('x')) v(a) where a = " + FormatujSQLRetezec(t)),
                t == "x" ? "1" : "0");
    }
  }
  QSqlDatabase::removeDatabase("obycejny");
}

TEST_F(LiteralyBezStandardu, ASessionThatReadsEscapesGetsNoTextLiteral) {
  hx::data::spust(dm.ADO_Spojeni(), "set standard_conforming_strings = off");
  try {
    FormatujSQLRetezec("a\\b");
    FAIL() << "a literal was built for a session that reads backslashes as escapes";
  } catch (const EHX_Databaze &e) {
    EXPECT_TRUE(e.zprava().contains("standard_conforming_strings")) << e.zprava().toStdString();
  }
  hx::data::spust(dm.ADO_Spojeni(), "set standard_conforming_strings = on");
  EXPECT_EQ(FormatujSQLRetezec("a\\b"), "'a\\b'");
}

TEST_F(DataModule, ARowLockRefusesASecondHolderAndKeepsItsWritesUntilConfirmed) {
  THX_Spojeni prvni("prvni"), druhy("druhy");
  dm.NastavSpojeniForm(prvni);
  dm.NastavSpojeniForm(druhy);
  QSqlRecord r;
  const auto radek = [&r](const QSqlDatabase &db, int id) {
    return [&r, db, id] { return hx::data::zamkniRadek(db, "DmProbe", "id", id, r); };
  };
  hx::data::ZamekRadku a(prvni.db()), b(druhy.db());
  ASSERT_TRUE(a.zamkni(radek(prvni.db(), 1)));
  EXPECT_FALSE(b.zamkni(radek(druhy.db(), 1))) << "held by the other session";
  EXPECT_FALSE(b.aktivni());
  EXPECT_FALSE(b.zamkni(radek(druhy.db(), 99))) << "no such row";
  hx::data::spust(prvni.db(), "update DmProbe set naz = 'změněný' where id = 1");
  a.uvolni();
  EXPECT_EQ(count(druhy.db()), 2);
  ASSERT_TRUE(b.zamkni(radek(druhy.db(), 1))) << "free again once released";
  QSqlRecord naz;
  hx::data::prvniRadek(druhy.db(), "select naz from DmProbe where id = 1", {}, naz);
  EXPECT_EQ(naz.value(0).toString(), "první") << "the released edit was rolled back";
  hx::data::spust(druhy.db(), "update DmProbe set naz = 'potvrzený' where id = 1");
  b.potvrd();
  EXPECT_FALSE(b.aktivni());
  hx::data::prvniRadek(prvni.db(), "select naz from DmProbe where id = 1", {}, naz);
  EXPECT_EQ(naz.value(0).toString(), "potvrzený");
  {
    hx::data::ZamekRadku novy(prvni.db());
    novy.zahaj();
    hx::data::spust(prvni.db(), "insert into DmProbe values (7, 'sedmý')");
  } // never confirmed
  EXPECT_EQ(count(druhy.db()), 2);
}

// The edit's lock went with its session while the user typed (ended by the administrator, as by a restart): the next
// save takes it again and stores what was typed; a row another session holds, changed or deleted meanwhile is told in
// Czech, nothing is stored, and the lock stays for the next save, which takes it once the row is free again.
TEST_F(DataModule, ASaveUnderALockWhoseTransactionWasCutTakesTheLockAgainOrSaysWhyNot) {
  THX_Spojeni okno("okno"), jine("jine");
  dm.NastavSpojeniForm(okno);
  dm.NastavSpojeniForm(jine);
  const QSqlDatabase db = okno.db();
  QSqlRecord r;
  const auto ukonciRelaci = [&] { hx::data::spust(dm.ADO_Spojeni(), "select pg_terminate_backend(?, 10000)", {proces(db)}); };
  const auto uloz = [&](hx::data::ZamekRadku &z, const QString &naz) {
    z.obnov();
    hx::data::spust(db, "update DmProbe set naz = ? where id = 1", {naz});
    z.potvrd();
  };
  const auto nazev = [&] {
    QSqlRecord n;
    hx::data::prvniRadek(jine.db(), "select naz from DmProbe where id = 1", {}, n);
    return n.value(0).toString();
  };
  const auto odmitnuto = [&](hx::data::ZamekRadku &z, const char *coSeStalo) {
    try {
      uloz(z, "nestane se");
      ADD_FAILURE() << "saved over: " << coSeStalo;
    } catch (const EHX_Databaze &e) {
      EXPECT_TRUE(e.zprava().startsWith("Spojení s databázovým serverem bylo přerušeno a s ním i uzamčení záznamu"))
          << e.zprava().toStdString();
      EXPECT_TRUE(e.zprava().contains(coSeStalo)) << e.zprava().toStdString();
      EXPECT_TRUE(e.zprava().contains("zůstávají v okně")) << e.zprava().toStdString();
    }
    EXPECT_TRUE(z.aktivni()) << "the edit stays under its lock";
  };

  hx::data::ZamekRadku zamek(db);
  ASSERT_TRUE(zamek.zamkni([&] { return hx::data::zamkniRadek(db, "DmProbe", "id", 1, r); }));
  ukonciRelaci();
  uloz(zamek, "uložený po přerušení");
  EXPECT_FALSE(zamek.aktivni());
  EXPECT_EQ(nazev(), "uložený po přerušení");

  // Held by another session meanwhile, then released: the next save takes it.
  ASSERT_TRUE(zamek.zamkni([&] { return hx::data::zamkniRadek(db, "DmProbe", "id", 1, r); }));
  ukonciRelaci();
  {
    hx::data::ZamekRadku cizi(jine.db());
    ASSERT_TRUE(cizi.zamkni([&] { return hx::data::zamkniRadek(jine.db(), "DmProbe", "id", 1, r); }));
    odmitnuto(zamek, "uzamkl jiný uživatel");
  }
  uloz(zamek, "uložený po uvolnění");
  EXPECT_EQ(nazev(), "uložený po uvolnění");

  // Changed meanwhile, and deleted meanwhile: never saved over.
  for (const char *zmena : {"update DmProbe set naz = 'cizí' where id = 1", "delete from DmProbe where id = 1"}) {
    ASSERT_TRUE(zamek.zamkni([&] { return hx::data::zamkniRadek(db, "DmProbe", "id", 1, r); }));
    ukonciRelaci();
    hx::data::spust(jine.db(), zmena);
    odmitnuto(zamek, QString(zmena).startsWith("update") ? "změnil jiný uživatel" : "smazal jiný uživatel");
    odmitnuto(zamek, QString(zmena).startsWith("update") ? "změnil jiný uživatel" : "smazal jiný uživatel");
    EXPECT_EQ(nazev(), QString(zmena).startsWith("update") ? "cizí" : "");
    zamek.uvolni();
  }
  // A lock that lives is left as it is: the save's writes join what the lock's transaction holds.
  hx::data::spust(db, "insert into DmProbe values (1, 'zpět')");
  ASSERT_TRUE(zamek.zamkni([&] { return hx::data::zamkniRadek(db, "DmProbe", "id", 1, r); }));
  const int relace = proces(db);
  hx::data::spust(db, "insert into DmProbe values (8, 'osmý')");
  uloz(zamek, "uložený");
  EXPECT_EQ(proces(db), relace);
  EXPECT_EQ(count(jine.db()), 3);
  dm.UkonciSpojeniForm(jine);
  dm.UkonciSpojeniForm(okno);
}

TEST_F(DataModule, ServerErrorsAreThrownWithTheirState) {
  try {
    hx::data::spust(dm.ADO_Spojeni(), "select * from NoSuchTable");
    FAIL();
  } catch (const EHX_Databaze &e) {
    EXPECT_EQ(e.sqlState(), "42P01");
    EXPECT_FALSE(e.zprava().isEmpty());
  }
  dm.DatabaseName = "no_such_database";
  EXPECT_THROW(dm.NastavSpojeni(QString(), QString()), EHX_Databaze);
}


// What the user reads for the errors met most often, from a real server and a real libpq; the event log
// gets the server's own text.
TEST_F(DataModule, CommonServerErrorsReachTheUserInCzechWhileTheLogKeepsTheServersText) {
  std::vector<std::pair<QString, QString>> log;
  hx::data::zaznamChybyServeru() = [&](const QString &cesky, const QString &server) { log.emplace_back(cesky, server); };
  const auto chyba = [](const std::function<void()> &akce) {
    try {
      akce();
    } catch (const EHX_Databaze &e) {
      return e;
    }
    return EHX_Databaze(QStringLiteral("nic nebylo vyhozeno"));
  };
  const QString role = QStringLiteral("hxt_chyby_%1").arg(::getpid());
  hx::testing::adminExec(QStringLiteral("drop role if exists %1").arg(role));
  hx::testing::adminExec(QStringLiteral("create role %1 login password 'Spravne.1'").arg(role));
  QTemporaryDir prazdna;

  const EHX_Databaze heslo = chyba([&] { hx::data::OtevriSpojeni("e1", database().host(), -1, database().name(), role, "spatne"); });
  EXPECT_EQ(heslo.zprava(), "Databázový server odmítl přihlášení: chybné uživatelské jméno nebo heslo.");
  EXPECT_TRUE(heslo.zpravaServeru().contains("password authentication failed")) << heslo.zpravaServeru().toStdString();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().first, heslo.zprava());
  EXPECT_EQ(log.back().second, heslo.zpravaServeru());

  const EHX_Databaze server = chyba([&] { hx::data::OtevriSpojeni("e2", prazdna.path(), -1, database().name(), {}, {}); });
  EXPECT_TRUE(server.zprava().startsWith("Databázový server není dostupný.")) << server.zpravaServeru().toStdString();

  const EHX_Databaze databaze = chyba([&] { hx::data::OtevriSpojeni("e3", database().host(), -1, "hx_zadna_taková", {}, {}); });
  EXPECT_TRUE(databaze.zprava().startsWith("Databáze „hx_zadna_taková“ na databázovém serveru neexistuje."))
      << databaze.zprava().toStdString();

  THX_Spojeni drzi("drzi"), ceka("ceka");
  ASSERT_TRUE(dm.NastavSpojeniForm(drzi));
  ASSERT_TRUE(dm.NastavSpojeniForm(ceka));
  hx::data::Transakce t(drzi.db());
  QSqlRecord r;
  ASSERT_TRUE(hx::data::zamkniRadek(drzi.db(), "DmProbe", "id", 1, r));
  const EHX_Databaze zamek = chyba([&] { hx::data::zamkniRadek(ceka.db(), "DmProbe", "id", 1, r); });
  EXPECT_TRUE(zamek.jeZamceno());
  EXPECT_EQ(zamek.zprava(), "Nelze provést požadovanou operaci! Zvolený záznam má pravděpodobně uzamčen jiný uživatel.");

  QSqlQuery pid = hx::data::spust(ceka.db(), "select pg_backend_pid()");
  ASSERT_TRUE(pid.next());
  // Inside a transaction, which goes with the session, the connection is not opened again.
  hx::data::spust(ceka.db(), "begin");
  hx::data::spust(drzi.db(), "select pg_terminate_backend(?, 5000)", {pid.value(0)});
  const EHX_Databaze ztraceno = chyba([&] { hx::data::spust(ceka.db(), "select 1"); });
  EXPECT_TRUE(ztraceno.zprava().startsWith("Spojení s databázovým serverem bylo přerušeno.")) << ztraceno.zpravaServeru().toStdString();
  // The driver gives no error at all for a statement or a transaction on a connection it has closed.
  QSqlDatabase zavrene = ceka.db();
  zavrene.close();
  const EHX_Databaze zavreno = chyba([&] { hx::data::spust(ceka.db(), "select 1"); });
  EXPECT_TRUE(zavreno.zprava().startsWith("Spojení s databázovým serverem bylo přerušeno.")) << zavreno.zprava().toStdString();
  const EHX_Databaze neotevrene = chyba([&] { hx::data::spust(QSqlDatabase::database("hx_zadne_takove", false), "select 1"); });
  EXPECT_TRUE(neotevrene.zprava().startsWith("Spojení s databázovým serverem bylo přerušeno.")) << neotevrene.zprava().toStdString();
  const EHX_Databaze bezTransakce = chyba([&] { hx::data::Transakce bez(ceka.db()); });
  EXPECT_FALSE(bezTransakce.zprava().trimmed().isEmpty());
  EXPECT_FALSE(EHX_Databaze(QString()).zprava().trimmed().isEmpty()) << "no error reaches a user without a text";

  // An error of no common kind keeps the server's text, and nothing is logged for it.
  log.clear();
  const EHX_Databaze jina = chyba([&] { hx::data::spust(dm.ADO_Spojeni(), "select * from NoSuchTable"); });
  EXPECT_EQ(jina.zprava(), jina.zpravaServeru());
  EXPECT_TRUE(log.empty());
  hx::data::zaznamChybyServeru() = nullptr;
  hx::testing::adminExec(QStringLiteral("drop role if exists %1").arg(role));
}

// A key taken twice, through a statement run at once and one sent with others: a Czech text naming the table and
// the record, the server's own words kept for the log.
TEST_F(DataModule, ADuplicateKeyNamesItsTableAndRecordInCzech) {
  const auto chyba = [](const std::function<void()> &akce) {
    try {
      akce();
    } catch (const EHX_Databaze &e) {
      return e;
    }
    return EHX_Databaze(QStringLiteral("nic nebylo vyhozeno"));
  };
  hx::data::spust(db(), "insert into Dekursy (id, pacId, textDekurs) values (90001, 1, 'první')");
  hx::data::spust(db(), "insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid(), 2026, 70001, "
                        "70001, '01')");
  hx::data::spust(db(), "insert into Users (UserName, prijmeni) values ('dvojnik', 'Dvojník')");
  const struct {
    const char *sql;
    const char *cesky;
  } pripady[] = {
      {"insert into Dekursy (id, pacId, textDekurs) values (90001, 2, 'druhý')",
       "Záznam nelze uložit: v tabulce Dekursy už je záznam se stejným klíčem (id = 90001)."},
      {"insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid(), 2026, 70001, 70001, '01')",
       "Záznam nelze uložit: v tabulce PojDoklady („Pojišťovna - doklady“) už je záznam se stejným klíčem (rok = 2026, "
       "dokl = 70001)."},
      {"insert into Users (UserName, prijmeni) values ('DVOJNIK', 'Jiný')",
       "Záznam nelze uložit: v tabulce Users („Uživatelé“) už je záznam se stejným klíčem (lower(username::text) = "
       "dvojnik)."},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.sql);
    const EHX_Databaze hned = chyba([&] { hx::data::spust(db(), QString::fromUtf8(p.sql)); });
    EXPECT_EQ(hned.sqlState(), "23505");
    EXPECT_EQ(hned.zprava(), QString::fromUtf8(p.cesky));
    EXPECT_TRUE(hned.zpravaServeru().contains(QLatin1String("duplicate key value"))) << hned.zpravaServeru().toStdString();
    const EHX_Databaze odeslany = chyba([&] {
      hx::data::Transakce t(db());
      hx::data::spustPozdeji(db(), QString::fromUtf8(p.sql), {});
      t.commit();
    });
    EXPECT_EQ(odeslany.zprava(), QString::fromUtf8(p.cesky));
  }
  // A key of a table without a Czech title, named by its constraint.
  EXPECT_EQ(hx::data::CeskaZpravaChyby("23505", "ERROR:  duplicate key value violates unique constraint \"nejaka_tabulka_pkey\"\n"
                                                "DETAIL:  Key (a, b)=(1, x) already exists."),
            QStringLiteral("Záznam nelze uložit: v tabulce nejaka_tabulka už je záznam se stejným klíčem (a = 1, b = x)."));
  hx::data::spust(db(), "delete from Dekursy where id = 90001");
  hx::data::spust(db(), "delete from PojDoklady where dokl = 70001");
  hx::data::spust(db(), "delete from Users where UserName = 'dvojnik'");
}

// libpq's texts of refusals the test cluster cannot produce, as servers word them.
TEST(ChybyServeru, RefusalsWithoutStateAreToldByLibpqsText) {
  const struct {
    const char *text;
    const char *cesky;
  } pripady[] = {
      {"connection to server at \"db\" (10.0.0.5), port 5432 failed: FATAL:  role \"novak\" does not exist",
       "Databázový server nezná uživatele „novak“.\n\nZkontrolujte uživatelské jméno."},
      {"connection to server on socket \"/run/pg/.s.PGSQL.5432\" failed: FATAL:  Peer authentication failed for user \"sestra\"",
       "Databázový server nepřijal přihlášení účtem operačního systému „sestra“."},
      {"FATAL:  no pg_hba.conf entry for host \"10.0.0.7\", user \"novak\", database \"HX\", no encryption",
       "Databázový server přihlášení tohoto uživatele z tohoto počítače nepovoluje."},
      {"FATAL:  role \"novak\" is not permitted to log in",
       "Databázový server přihlášení tohoto uživatele z tohoto počítače nepovoluje."},
      {"could not translate host name \"dbserver.practice.lan\" to address: Name or service not known",
       "Databázový server není dostupný.\n\nZkontrolujte, že server běží a že nastavení připojení (server, port) je správné."},
      {"server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally",
       "Spojení s databázovým serverem bylo přerušeno.\n\nOperace nebyla provedena; po obnovení spojení ji opakujte."},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(hx::data::CeskaZpravaChyby({}, QString::fromUtf8(p.text)), QString::fromUtf8(p.cesky)) << p.text;
  // A text longer than its column: the server names only the type, whose length the Czech text keeps.
  EXPECT_EQ(hx::data::CeskaZpravaChyby("22001", "value too long for type character varying(5)"),
            QStringLiteral("Záznam nelze uložit: některá hodnota je delší, než databáze pro své pole dovoluje (nejvýše 5 "
                           "znaků)."));
  // A statement error is told by its state alone: a table named like a refusal stays the server's text.
  EXPECT_TRUE(hx::data::CeskaZpravaChyby("42P01", "relation \"connection refused\" does not exist").isEmpty());
}

TEST(ZdrojDat, TheServerMayCarryItsPort) {
  using P = std::pair<QString, int>;
  EXPECT_EQ(hx::data::RozdelZdrojDat("dbserver.practice.lan"), P("dbserver.practice.lan", -1));
  EXPECT_EQ(hx::data::RozdelZdrojDat("dbserver:5433"), P("dbserver", 5433));
  EXPECT_EQ(hx::data::RozdelZdrojDat("10.0.0.5,1433"), P("10.0.0.5", 1433));
  EXPECT_EQ(hx::data::RozdelZdrojDat("/var/run/postgresql"), P("/var/run/postgresql", -1));
  EXPECT_EQ(hx::data::RozdelZdrojDat("::1"), P("::1", -1));
  EXPECT_EQ(hx::data::RozdelZdrojDat("server:port"), P("server:port", -1));
}

} // namespace

namespace {

TEST_F(DataModule, SecondLoginOfTheSameUserIsRefusedAndOnlyTheUsersRoleHoldsTheUser) {
  const QString novak = QStringLiteral("hxd_%1_novak").arg(::getpid());
  const QString svoboda = QStringLiteral("hxd_%1_svoboda").arg(::getpid());
  for (const QString &r : {novak, svoboda}) {
    hx::testing::adminExec(QStringLiteral("drop role if exists %1").arg(r));
    hx::testing::adminExec(QStringLiteral("create role %1 login password 'Heslo.1' in role hx_user").arg(r));
    hx::data::spust(dm.ADO_Spojeni(), "insert into Users (UserName, prijmeni) values (?, 'Zkušební')", {r});
  }
  auto sezeni = [&](THX_F_DM &s, const QString &role) {
    s.DataSource = dm.DataSource;
    s.DatabaseName = dm.DatabaseName;
    s.LoginType = 0;
    s.NastavSpojeni(role, QStringLiteral("Heslo.1"));
  };
  {
    THX_F_DM prvni, druhy;
    sezeni(prvni, novak);
    sezeni(druhy, novak);
    ASSERT_TRUE(prvni.NastavZamekUsersLock(novak));
    EXPECT_FALSE(druhy.NastavZamekUsersLock(novak.toUpper())); // names compare without regard to case
    EXPECT_FALSE(druhy.NastavZamekUsersLock(QStringLiteral("nikdo_takovy")));
    prvni.UkonciSpojeni(); // logout releases the guard
    EXPECT_TRUE(druhy.NastavZamekUsersLock(novak));
    EXPECT_TRUE(druhy.Q_UsersLock.jeAktivni());
  }
  {
    // Any role may take any advisory lock; a key another role took does not keep the user out.
    ASSERT_TRUE(dm.NastavZamekUsersLock(svoboda));
    THX_F_DM vlastni;
    sezeni(vlastni, svoboda);
    EXPECT_TRUE(vlastni.NastavZamekUsersLock(svoboda));
    EXPECT_FALSE(vlastni.Q_UsersLock.jeAktivni());
    dm.UvolniZamekUsersLock();
    EXPECT_TRUE(vlastni.NastavZamekUsersLock(svoboda));
    EXPECT_TRUE(vlastni.Q_UsersLock.jeAktivni());
  }
  hx::data::spust(dm.ADO_Spojeni(), "delete from Users where UserName in (?, ?)", {novak, svoboda});
  for (const QString &r : {novak, svoboda})
    hx::testing::adminExec(QStringLiteral("drop role %1").arg(r));
}

TEST(DataModuleExport, WritesAWorkbookOrRefusesAnEmptyModel) {
  QTemporaryDir dir;
  QStandardItemModel empty(0, 2);
  EXPECT_FALSE(THX_F_DM::ExportDataSetToExcelFile(empty, "Seznam", dir.filePath("empty.xlsx")));

  QStandardItemModel m(2, 3);
  m.setHorizontalHeaderLabels({"Počet", "Cena", "Příjmení"});
  m.setData(m.index(0, 0), 12);
  m.setData(m.index(0, 1), 12.3456);
  m.setData(m.index(0, 2), "Nováková");
  m.setData(m.index(1, 0), 3);
  const QString file = dir.filePath("seznam.xlsx");
  ASSERT_TRUE(THX_F_DM::ExportDataSetToExcelFile(m, "Seznam", file));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(2) == "PK");
  EXPECT_FALSE(THX_F_DM::ExportDataSetToExcelFile(m, "Seznam", dir.filePath("no/such/folder/x.xlsx")));
  // A caption that the spreadsheet refuses as a sheet name still gives the workbook of the rows.
  const QString nazev = dir.filePath("davky.xlsx");
  ASSERT_TRUE(THX_F_DM::ExportDataSetToExcelFile(m, "Dávky / faktury [2024]", nazev));
  QFile g(nazev);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_TRUE(g.read(2) == "PK");
}

TEST(DataModuleReports, MissingProjectFileLeavesNoStream) {
  THX_F_DM dm;
  dm.SouborSestav = "/nonexistent/sestavy.rav";
  EXPECT_FALSE(dm.NactiSouborSestav());
  EXPECT_FALSE(dm.SestavyStream.has_value());
  QTemporaryDir dir;
  QFile f(dir.filePath("sestavy.rav"));
  f.open(QIODevice::WriteOnly);
  f.write("RAV");
  f.close();
  dm.SouborSestav = f.fileName();
  EXPECT_TRUE(dm.NactiSouborSestav());
  EXPECT_EQ(*dm.SestavyStream, QByteArray("RAV"));
}

} // namespace

