// The take-over from Akira2 against a throw-away MariaDB server on a Unix socket in a temporary folder, stopped
// when the suite ends, and the HTML replacements of its texts.
#include "takeover/prevod_akira.h"

#include "core/data/HX_U_DM.h"
#include "takeover/soubory_dos.h"
#include "takeover/zdroj_mysql.h"
#include "takeover/tests/prevod_fixture.h"
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <gtest/gtest.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <mysql.h>

#include <memory>

namespace hx::prevzeti {
namespace {

/// A MariaDB server of the test's own: a data folder made by mariadb-install-db, no network, a socket in the folder.
class ServerMariaDb {
public:
  // The constructor returns only when the server answers; a failure throws. The destructor does
  // not run then, but that of m_server kills a process already started.
  ServerMariaDb() {
    const QString instalace = QStandardPaths::findExecutable(QStringLiteral("mariadb-install-db"));
    // When paths are given, findExecutable searches those instead of PATH, so the server itself is
    // looked for in /usr/sbin.
    QString server = QStandardPaths::findExecutable(QStringLiteral("mariadbd"), {QStringLiteral("/usr/sbin")});
    if (instalace.isEmpty() || server.isEmpty())
      throw std::runtime_error("mariadb-server is not installed (scripts/install-deps.sh)");
    const QString data = m_dir.filePath(QStringLiteral("data"));
    QProcess init;
    // The machine's own configuration is left out, and root gets ordinary authentication, so the
    // later login over the socket works with an empty password.
    init.start(instalace, {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data, QStringLiteral("--user=root"),
                           QStringLiteral("--auth-root-authentication-method=normal"), QStringLiteral("--skip-test-db")});
    // waitForFinished is also false when the program could not be started, so this one test covers
    // a failed start, a timeout and an error exit.
    if (!init.waitForFinished(180000) || init.exitCode() != 0)
      throw std::runtime_error("mariadb-install-db failed: " + init.readAllStandardError().toStdString());
    m_socket = m_dir.filePath(QStringLiteral("s.sock"));
    m_server.start(server, {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data, QStringLiteral("--socket=") + m_socket,
                            QStringLiteral("--skip-networking"), QStringLiteral("--user=root"),
                            QStringLiteral("--pid-file=") + m_dir.filePath(QStringLiteral("pid")),
                            QStringLiteral("--log-error=") + m_dir.filePath(QStringLiteral("chyby.log"))});
    if (!m_server.waitForStarted(30000))
      throw std::runtime_error("mariadbd did not start");
    // The server is ready when it answers on its socket.
    QDeadlineTimer lhuta(120000);
    // A started process does not yet listen. A connection is tried every 50 ms for up to 120 s,
    // and the loop gives up at once when the process has ended.
    while (!pripojeni()) {
      if (lhuta.hasExpired() || m_server.state() != QProcess::Running)
        throw std::runtime_error("mariadbd did not answer on its socket");
      QThread::msleep(50);
    }
  }
  ~ServerMariaDb() {
    // The server is asked to shut down over SQL so that it closes its files in order. If it cannot
    // be reached or does not end within 60 s, it is killed. This has to happen here, before the
    // members and the folder go.
    if (MYSQL *m = otevri(nullptr)) {
      mysql_query(m, "shutdown");
      mysql_close(m);
    }
    if (!m_server.waitForFinished(60000)) {
      m_server.kill();
      m_server.waitForFinished(10000);
    }
  }
  QString socket() const { return m_socket; }
  /// Runs statements as root in the database (created when missing).
  void sql(const QStringList &prikazy) {
    // The connection is opened without a database because akira2 may not exist yet.
    MYSQL *m = otevri(nullptr);
    ASSERT_NE(m, nullptr);
    mysql_query(m, "create database if not exists akira2 character set utf8mb4");
    mysql_select_db(m, "akira2");
    for (const QString &p : prikazy) {
      const QByteArray b = p.toUtf8();
      // A refused statement is reported with its text and the server's message, and the following
      // ones still run.
      EXPECT_EQ(mysql_real_query(m, b.constData(), b.size()), 0) << p.toStdString() << ": " << mysql_error(m);
    }
    mysql_close(m);
  }

private:
  // Returns an open connection that the caller must close, or null on failure, when the handle is
  // already closed here. A null db connects without choosing a database.
  MYSQL *otevri(const char *db) {
    MYSQL *m = mysql_init(nullptr);
    // The character set has to be set between init and connect; it keeps the Czech letters whole.
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const QByteArray s = QFile::encodeName(m_socket);
    // No host and port 0 leave the socket path to decide which server answers.
    if (!mysql_real_connect(m, nullptr, "root", "", db, 0, s.constData(), 0)) {
      mysql_close(m);
      return nullptr;
    }
    return m;
  }
  bool pripojeni() {
    MYSQL *m = otevri(nullptr);
    if (!m)
      return false;
    mysql_close(m);
    return true;
  }
  // The path is short because a Unix socket path may have only about a hundred bytes. The folder
  // is declared first and so destroyed last, after the server process that uses it.
  QTemporaryDir m_dir{QStringLiteral("/tmp/hxmy-XXXXXX")};
  QString m_socket;
  QProcess m_server;
};

class PrevodAkira : public hx::testing::DatabaseSuite {
protected:
  // One server serves the whole suite, since making its data folder and starting it takes long. An
  // exception is kept as text, and SetUp turns it into a failure of the test.
  static void SetUpTestSuite() {
    DatabaseSuite::SetUpTestSuite();
    try {
      s_server = std::make_unique<ServerMariaDb>();
    } catch (const std::exception &e) {
      s_chyba = QString::fromUtf8(e.what());
      return;
    }
    // The rows are cases. Patient 1 is complete, 2 has no birth number, 3 is marked unused, 4 has
    // no surname, 5 is already in the target through SetUp, and 6 has the insurance code 1a1.
    // Visit 13 names a patient who does not exist and 14 is unused. Group 3 is unused, and macro
    // 26 is not among those taken.
    s_server->sql({
        "create table akira2_patients (ID_patients int primary key, birth_ID varchar(20), surname varchar(60), name varchar(60), "
        "date_of_birth datetime, city varchar(60), address varchar(60), post_code varchar(10), degree_before_name varchar(20), "
        "degree_after_name varchar(20), tel varchar(30), mail varchar(60), health_insurence varchar(10), compliments text, "
        "complaint text, date_of_create datetime, other_notes text, used_ssa int, ID_card varchar(20))",
        "create table akira2_ipsa (ID_ipsa int primary key, name_cz varchar(60), used_ssa int)",
        "create table akira2_rel_patients_ipsa (id int primary key, id_patient int, id_ipsa int, active int)",
        "create table akira2_diagnoses (ID_diagnoses int primary key, code varchar(10))",
        "create table akira2_visit (ID int primary key, patient_id int, date datetime, report text, master_diagnose int, "
        "slave_diagnose int, used_ssa int, editingUser int)",
        "create table akira2_macros (ID_macros int primary key, name_cz varchar(100), text_cz text)",
        "insert into akira2_patients values "
        "(1, '8001011234', 'Novák', 'Jan', '1980-01-01 00:00:00', 'Brno', 'Dlouhá 1', '60200', 'MUDr.', 'Ph.D.', '777', "
        "'jan@example.cz', '111', 'Pochvala', 'Stížnost', '2015-03-04 10:00:00', 'Poznámka', 1, 'K1'), "
        "(2, '', 'Bezrodného', 'Eva', null, null, null, null, null, null, null, null, '111', null, 'Jen stížnost', "
        "'2016-01-01 00:00:00', null, 1, 'K2'), "
        "(3, '7001011234', 'Nepouzity', 'Pan', null, null, null, null, null, null, null, null, '11', null, null, null, null, 0, null), "
        "(4, '7501015555', '', 'Bezejmenny', null, null, null, null, null, null, null, null, '111', null, null, null, null, 1, null), "
        "(5, '6606066666', 'Uz', 'Tady', null, null, null, null, null, null, null, null, '111', null, null, null, null, 1, null), "
        "(6, '9001011111', 'Dvoumistna', 'Pojistovna', null, null, null, null, null, null, null, null, '1a1', null, null, null, null, 1, null)",
        "insert into akira2_ipsa values (1, 'Diabetici', 1), (2, 'Stará skupina', 1), (3, 'Nepoužitá', 0)",
        "insert into akira2_rel_patients_ipsa values (1, 1, 2, 1), (2, 1, 1, 1), (3, 2, 3, 1)",
        "insert into akira2_diagnoses values (1, 'E11'), (2, 'I10'), (3, 'J06')",
        "insert into akira2_visit values "
        "(10, 1, '2019-05-01 08:00:00', '<p>dvě<br>slova&nbsp;</p>', 1, 2, 1, 7), "
        "(11, 1, '2020-06-01 08:00:00', '<P>nov&aacute;<BR/>n&Scaron;</P>', 3, null, 1, 7), "
        "(12, 2, '2019-07-01 08:00:00', 'bez rodného', null, null, 1, null), "
        "(13, 99, '2019-07-02 08:00:00', 'nikoho', null, null, 1, null), "
        "(14, 1, '2019-08-01 08:00:00', 'nepoužitá', null, null, 0, null)",
        "insert into akira2_macros values (25, 'Vzor 25', '<strong>tučně</strong>'), (26, 'Vzor 26', 'ne'), (4, 'Vzor 4', 'ano')",
    });
  }
  static void TearDownTestSuite() {
    // The source server is stopped before the base class takes down the target database.
    s_server.reset();
    DatabaseSuite::TearDownTestSuite();
  }
  void SetUp() override {
    DatabaseSuite::SetUp();
    // A fatal failure here keeps the test body from running, so spust never meets a null s_server.
    if (!s_server)
      GTEST_FAIL() << s_chyba.toStdString();
    // The target is emptied and the source left as it is: the tests only read it. Tables that
    // carry pacId go before Kartoteka.
    for (const char *t : {"Dekursy", "TextoveVzory", "KartotekaPojisteni", "KartotekaEvidence", "Kartoteka"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    hx::data::spust(db(), QStringLiteral("delete from CisSkupinyPacientu where prevod = 'AKIRA2'"));
    // This card has the birth number of source patient 5, so the import must find it instead of
    // adding a second one.
    hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Uz"), .rodCis = QStringLiteral("6606066666")});
  }
  // A result row becomes one string with its columns joined by "|"; the queries turn nulls into
  // "-" where they may occur.
  QStringList radky(const char *sql) { return testing::RadkyDotazu(db(), sql); }
  // A run gets its own connection and a new protocol, so two runs in one test share nothing but
  // the databases.
  VysledekPrevodu spust(const NastaveniPrevoduAkira &n) {
    ZdrojMySql zdroj(s_server->socket(), QStringLiteral("akira2"), QStringLiteral("root"), QString());
    ProtokolPrevodu p;
    return ProvedPrevodAkira(db(), zdroj, n, p);
  }
  // All four sections are switched on; the options for deleting and for one year keep their
  // defaults.
  NastaveniPrevoduAkira vse() {
    NastaveniPrevoduAkira n;
    n.pracoviste = QStringLiteral("PRAK");
    n.kartoteka = n.dekursy = n.vzory = n.skupiny = true;
    return n;
  }
  // The test framework makes a new fixture object for a test, so what the suite shares has to be
  // static.
  static std::unique_ptr<ServerMariaDb> s_server;
  static QString s_chyba;
};
std::unique_ptr<ServerMariaDb> PrevodAkira::s_server;
QString PrevodAkira::s_chyba;

TEST_F(PrevodAkira, CtyriSekceADruhyBehNicNepiseZnovu) {
  const VysledekPrevodu v = spust(vse());
  ASSERT_TRUE(v.ok) << v.chyba.toStdString();
  // Patients 3, 4 and 5 bring no new card. The code 1a1 of patient 6 is dropped, and patient 2,
  // without a birth number, gets no insurance code although the source has 111.
  EXPECT_EQ(radky("select coalesce(rodCis, '-'), prijmeni, coalesce(kodPoj, '-'), akira2_ID_patients, coalesce(titulZa, '-') "
                  "from Kartoteka where prevod = 'AKIRA2' order by akira2_ID_patients"),
            (QStringList{QStringLiteral("8001011234|Novák|111|1|Ph.D."), QStringLiteral("-|Bezrodného|-|2|-"),
                         QStringLiteral("9001011111|Dvoumistna|-|6|-")}));
  // Compliments come first, then the complaint, with a CRLF between them.
  EXPECT_EQ(radky("select interniPoznamka from Kartoteka where akira2_ID_patients = 1"),
            QStringList{QStringLiteral("Pochvala\r\nStížnost")});
  // Patient 1 is in group 2 by relation 1 and in group 1 by relation 2; the later relation wins,
  // hence Diabetici. J06 comes from visit 11 of 2020, not from E11 of 2019. The group of patient 2
  // is unused and leaves the card empty.
  EXPECT_EQ(radky("select k.akira2_ID_patients, e.pece, e.skupina, to_char(e.zalKar, 'YYYY-MM-DD'), e.dia from KartotekaEvidence e "
                  "join Kartoteka k on k.id = e.pacId order by 1"),
            (QStringList{QStringLiteral("1|2|Diabetici|2015-03-04|J06"), QStringLiteral("2|2|-|2016-01-01|-"),
                         QStringLiteral("6|2|-|-|-")}))
      << "the latest active group; the card's diagnosis from the newest visit that has one";
  EXPECT_EQ(radky("select count(*) from KartotekaPojisteni"), QStringList{QStringLiteral("1")});
  // Tags are recognised in either case: "<P>nov&aacute;<BR/>n&Scaron;</P>" becomes two lines. The
  // closing &nbsp; of visit 10 leaves no space behind.
  EXPECT_EQ(radky("select akira2_visit_ID, textDekurs, coalesce(dia1, '-'), to_char(datDekurs, 'YYYY-MM-DD') from Dekursy order by 1"),
            (QStringList{QStringLiteral("10|dvě\r\nslova|E11|2019-05-01"), QStringLiteral("11|nová\r\nnŠ|J06|2020-06-01"),
                         QStringLiteral("12|bez rodného|-|2019-07-01")}))
      << "a visit of a patient without birth number is bound by the source key";
  EXPECT_EQ(radky("select akira2_ID_macros, textVzor from TextoveVzory order by 1"),
            (QStringList{QStringLiteral("4|ano"), QStringLiteral("25|tučně")}));
  // Stará skupina is taken although no card ends up in it: the list follows the used groups of the
  // source, not the cards.
  EXPECT_EQ(radky("select kod from CisSkupinyPacientu where prevod = 'AKIRA2' order by kod"),
            (QStringList{QStringLiteral("Diabetici"), QStringLiteral("Stará skupina")}));

  // Whole tables are counted, including the card from SetUp, so a duplicate from either origin
  // would change the string.
  const char *pocty = "select (select count(*) from Kartoteka) || '/' || (select count(*) from Dekursy) || '/' || "
                      "(select count(*) from TextoveVzory) || '/' || (select count(*) from CisSkupinyPacientu) || '/' || "
                      "(select count(*) from KartotekaEvidence)";
  const QStringList pred = radky(pocty);
  ASSERT_TRUE(spust(vse()).ok);
  EXPECT_EQ(radky(pocty), pred) << "a second run writes nothing twice, the patient without birth number included";
}

TEST_F(PrevodAkira, NavstevyJednohoRokuAMazaniPredchozihoPrevodu) {
  NastaveniPrevoduAkira n = vse();
  ASSERT_TRUE(spust(n).ok);
  // This record was written in the program itself and has no source key, so deleting the earlier
  // take-over must leave it alone.
  hx::data::spust(db(), QStringLiteral("insert into Dekursy (pacId, textDekurs) select id, 'v HX' from Kartoteka where rodCis = '6606066666'"));
  // The second run brings visits alone and must bind them to the cards the first run wrote.
  n.kartoteka = n.vzory = n.skupiny = false;
  n.smazatDekursy = true;
  n.pouzeRok = true;
  n.rok = 2019;
  ASSERT_TRUE(spust(n).ok);
  // The first run brought visits 10, 11 and 12. All three are deleted, then 10 and 12 return for
  // 2019 while 11, of 2020, stays away.
  EXPECT_EQ(radky("select coalesce(akira2_visit_ID::text, textDekurs) from Dekursy order by 1"),
            (QStringList{QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("v HX")}));
}

// A row refused by the database stops the run naming the source's key, also where the rows are written together
// at the end of a section; nothing of the run stays.
TEST_F(PrevodAkira, OdmitnutyZaznamZastaviCelyPrevod) {
  // A case is the table, the condition its rows must meet, and the start of the expected message.
  struct Pripad {
    const char *tabulka, *podminka, *zprava;
  };
  // The first two cases both fail on visit 11: once as a finding, once because its J06 goes to the
  // patient's card. The key named there is therefore the visit's, not the patient's. Rows already
  // present must meet the condition too, or the constraint could not be added.
  const Pripad pripady[] = {
      {"Dekursy", "akira2_visit_ID <> 11", "Zdrojový záznam s klíčem 11: databáze odmítla zápis do tabulky Dekursy"},
      {"KartotekaEvidence", "dia is null or dia <> 'J06'",
       "Zdrojový záznam s klíčem 11: databáze odmítla zápis do tabulky KartotekaEvidence"},
      {"Kartoteka", "akira2_ID_patients is distinct from 6", "Zdrojový záznam s klíčem 6: databáze odmítla zápis do tabulky Kartoteka"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.tabulka);
    hx::data::spust(db(), QStringLiteral("alter table %1 add constraint test_odmitnuti check (%2)")
                              .arg(QLatin1String(p.tabulka), QLatin1String(p.podminka)));
    const VysledekPrevodu v = spust(vse());
    // The constraint is dropped right after the run, so the next case meets its own refusal and
    // nothing else.
    hx::data::spust(db(), QStringLiteral("alter table %1 drop constraint test_odmitnuti").arg(QLatin1String(p.tabulka)));
    EXPECT_FALSE(v.ok);
    EXPECT_TRUE(v.chyba.startsWith(QString::fromUtf8(p.zprava))) << v.chyba.toStdString();
    // The single card is the one from SetUp. Groups and cards written before the refused row are
    // gone as well, so the cases need no cleaning between them.
    EXPECT_EQ(radky("select (select count(*) from Kartoteka) || '/' || (select count(*) from Dekursy) || '/' || "
                    "(select count(*) from KartotekaEvidence) || '/' || (select count(*) from CisSkupinyPacientu where prevod = 'AKIRA2')"),
              QStringList{QStringLiteral("1/0/0/0")});
  }
}

TEST_F(PrevodAkira, ChybneSpojeniSeZdrojemNeniPrevod) {
  // The constructor itself throws when the server cannot be reached, so no run can begin with an
  // unconnected source.
  EXPECT_THROW(ZdrojMySql(QStringLiteral("/tmp/neexistuje.sock"), QStringLiteral("akira2"), QStringLiteral("nikdo"), QString()),
               ChybaSouboruDos);
}

TEST(PrevodAkiraText, HtmlNaText) {
  EXPECT_EQ(PrevedHTMLNaText(QStringLiteral("<p>dvě<br />slova&nbsp;</p>")), QStringLiteral("dvě\r\nslova"));
  // Entities are matched with regard to case, so &AACUTE; stays as it is; tags without a
  // replacement, such as em, stay too.
  EXPECT_EQ(PrevedHTMLNaText(QStringLiteral("&Aacute;&aacute; &AACUTE; <em>x</em>")), QStringLiteral("Áá &AACUTE; <em>x</em>"));
  // The checks sit on both sides of the limits: 25 is taken and 26 not, 165 is taken and 166 not,
  // and 3 is left out while the import above takes 4.
  EXPECT_TRUE(JeMakroPrevzate(25));
  EXPECT_FALSE(JeMakroPrevzate(26));
  EXPECT_TRUE(JeMakroPrevzate(165));
  EXPECT_FALSE(JeMakroPrevzate(166));
  EXPECT_FALSE(JeMakroPrevzate(3));
}

} // namespace
} // namespace hx::prevzeti
