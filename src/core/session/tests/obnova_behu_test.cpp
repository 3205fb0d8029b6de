// The restore's run among others: other sessions, its lock and who may take it, the users' roles, a killed restore.
#include "core/session/tests/archiv_fixture.h"

#include <QtCore/QElapsedTimer>

#include <csignal>

namespace {

using namespace archiv_testy;
using hx::testing::PraxeDB;

TEST_F(ArchivObnova, OtherSessionsStopTheRestoreBeforeAnythingChanges) {
  PraxeDB &cil = *s_praxe;
  const auto pred = s_otisk;
  QStringList spojeni;
  auto otevriJine = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const QString jmeno = QStringLiteral("hx_jiny_%1").arg(spojeni.size());
      QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), jmeno);
      d.setHostName(cil.host());
      d.setDatabaseName(cil.nazev());
      ASSERT_TRUE(d.open());
      spojeni << jmeno;
    }
  };
  auto zavriJine = [&] {
    for (const QString &s : std::as_const(spojeni))
      hx::testing::zavriSpojeni(s);
    spojeni.clear();
  };

  // Two other sessions: every check fails, then the run stops with the texts of exclusive use.
  otevriJine(2);
  {
    Zaznam z;
    hx::session::Obnova o;
    o.pocetKontrol = 3;
    EXPECT_FALSE(obnov(cil, s_archiv, z, &o));
    EXPECT_EQ(z.chyby.value(0), QStringLiteral("Obnova databáze z archivu | Chyba, databáze nelze přepnout do výhradního režimu!\n\n"
                                               "Pro přepnutí databáze do výhradního režimu je nezbytné, aby nebyli přihlášeni "
                                               "jiní uživatelé!\n\nObnovu databáze z archivu nelze provést!"));
    EXPECT_FALSE(z.log.contains(QStringLiteral("Dekomprese pracovní kopie databáze...")));
  }
  // One other session passes the check, as it always has; the replacement then fails with the
  // server's message while it stays, and the database is as it was.
  zavriJine();
  otevriJine(1);
  ASSERT_TRUE(cekejNaSpojeni(cil.nazev(), 1));
  {
    Zaznam z;
    EXPECT_FALSE(obnov(cil, s_archiv, z));
    EXPECT_TRUE(z.log.contains(QStringLiteral("Chyba při obnově databáze!")));
    EXPECT_TRUE(z.chyby.value(0).startsWith(QStringLiteral("Obnova databáze z archivu | Během procesu obnovy databáze došlo k chybě!\n\n")));
    EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
  }
  zavriJine();
  EXPECT_EQ(cil.otisk(), pred);
}

TEST_F(ArchivObnova, FailedUserStepIsReportedNotCalledASuccess) {
  PraxeDB zdroj(QStringLiteral("uzivatele"));
  // A name the server keeps for its own roles, of which none exists: the login cannot be created.
  const QString blokovany = QStringLiteral("pg_hxu_%1").arg(::getpid());
  zdroj.pridejUzivatele(blokovany, QStringLiteral("Blokovaný"));
  Zaznam za;
  const QString archiv = archivuj(zdroj.db(), za);
  ASSERT_FALSE(archiv.isEmpty());

  Zaznam z;
  hx::session::Obnova o;
  EXPECT_TRUE(obnov(zdroj, archiv, z, &o));
  EXPECT_FALSE(o.chybaUzivatelu.isEmpty());
  EXPECT_TRUE(z.informace.isEmpty());
  EXPECT_EQ(z.chyby.size(), 1);
  EXPECT_TRUE(z.chyby.value(0).startsWith(QStringLiteral("Obnova databáze z archivu | Během procesu obnovy uživatelů databáze "
                                                         "došlo k chybě!\n\n")));
  ASSERT_EQ(z.varovani.size(), 1);
  EXPECT_TRUE(z.varovani[0].contains(QStringLiteral("obnova uživatelů databáze však nebyla dokončena")));
  EXPECT_FALSE(z.log.contains(QStringLiteral("Obnova databáze z archivu byla úspěšně dokončena.")));
  QFile::remove(archiv);
}

// Roles belong to the whole server: an archive's Users rows that name roles of the server which are no
// practice users, or the administrator who restores, leave them as they are, and the log says so.
TEST_F(ArchivObnova, TheUserStepChangesOnlyThePracticesRolesAndNeverTheRestoringOne) {
  PraxeDB zdroj(QStringLiteral("cizi_role"));
  zdroj.zavri();
  hx::testing::adminExec(QStringLiteral("alter database %1 owner to hx_owner").arg(zdroj.nazev()));
  const QString pid = QString::number(::getpid());
  const QString spravce = QStringLiteral("hxu_%1_obnovuje").arg(pid);
  const QString ciziLogin = QStringLiteral("hxu_%1_cizi").arg(pid);
  const QString ciziBezLoginu = QStringLiteral("hxu_%1_cizi_nologin").arg(pid);
  const QString praxe = QStringLiteral("hxu_%1_praxe").arg(pid);
  const QString novy = QStringLiteral("hxu_%1_novy").arg(pid);
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login createdb connection limit 3").arg(ciziLogin));
  hx::testing::adminExec(QStringLiteral("create role \"%1\" nologin").arg(ciziBezLoginu));
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login in role hx_user").arg(praxe));
  // A crafted archive: every row blocked but those of the roles that cannot log in.
  for (const QString &u : {spravce, ciziLogin, praxe, novy})
    zdroj.pridejUzivatele(u, QStringLiteral("Blokovaný"));
  zdroj.sql(QStringLiteral("update Users set zablokovany = 1"));
  for (const QString &u : {ciziBezLoginu, QStringLiteral("hx_admin"), QStringLiteral("hx_owner")}) {
    zdroj.pridejUzivatele(u, QStringLiteral("Odblokovaný"));
    zdroj.sql(QStringLiteral("update Users set zablokovany = 0 where UserName = ?"), {u});
  }
  Zaznam za;
  const QString archiv = archivuj(zdroj.db(), za);
  ASSERT_FALSE(archiv.isEmpty()) << za.log.join(QLatin1Char('\n')).toStdString();
  const QString vlastnosti = QStringLiteral(
      "select r.rolname, r.rolcanlogin, r.rolcreatedb, r.rolconnlimit, "
      "(select string_agg(g.rolname, ',' order by g.rolname) from pg_auth_members m join pg_roles g on g.oid = m.roleid "
      "where m.member = r.oid and g.rolname <> 'hx_restore') from pg_roles r "
      "where r.rolname = any(string_to_array(?, ',')) order by 1");
  const auto stav = [&] {
    QStringList out;
    QSqlQuery q = hx::data::spust(BezJinychObnov::master(), vlastnosti,
                                  {QStringList{ciziLogin, ciziBezLoginu, QStringLiteral("hx_admin"), QStringLiteral("hx_owner")}
                                       .join(QLatin1Char(','))});
    while (q.next())
      out << QStringLiteral("%1 %2 %3 %4 %5").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                  q.value(3).toString(), q.value(4).toString());
    return out;
  };
  // The first restore on a server makes the owner role a member of the restore's own role; that is the
  // restore's set-up, not the user step, and is left out of the comparison.
  const QStringList pred = stav();
  ASSERT_EQ(pred.size(), 4);

  Zaznam z;
  hx::session::Obnova o;
  {
    const QSqlDatabase master = prihlasRoli(spravce, QStringLiteral("createrole"), QStringLiteral("hx_admin"));
    EXPECT_TRUE(obnov(zdroj, archiv, z, &o, master)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_TRUE(o.chybaUzivatelu.isEmpty()) << o.chybaUzivatelu.toStdString();
  EXPECT_EQ(stav().join(QLatin1Char('\n')).toStdString(), pred.join(QLatin1Char('\n')).toStdString());
  const auto muzeSePrihlasit = [](const QString &role) {
    QSqlRecord r;
    return hx::data::prvniRadek(BezJinychObnov::master(), QStringLiteral("select rolcanlogin from pg_roles where rolname = ?"),
                                {role}, r) &&
           r.value(0).toBool();
  };
  EXPECT_TRUE(muzeSePrihlasit(spravce));
  // The practice's own roles follow the archive: the existing user is blocked, the new one made blocked.
  EXPECT_FALSE(muzeSePrihlasit(praxe));
  EXPECT_TRUE(maLoginARoli(novy));
  EXPECT_FALSE(muzeSePrihlasit(novy));
  EXPECT_FALSE(maLoginARoli(ciziLogin));
  struct Radek {
    QString role;
    const char *duvod;
  };
  for (const Radek &r : {Radek{spravce, "role, pod kterou obnova běží, se nemění"},
                         Radek{ciziLogin, "role serveru, která není uživatelem praxe (není členem role hx_user), se nemění"},
                         Radek{ciziBezLoginu, "role serveru, která není uživatelem praxe (není členem role hx_user), se nemění"},
                         Radek{QStringLiteral("hx_admin"), "role serveru vyhrazená programu nebo serveru"},
                         Radek{QStringLiteral("hx_owner"), "role serveru vyhrazená programu nebo serveru"}}) {
    SCOPED_TRACE(r.role.toStdString());
    EXPECT_EQ(z.log.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(r.role) +
                                              QStringLiteral(" - .*\\.\\.\\. vynechán: ") +
                                              QRegularExpression::escape(QString::fromUtf8(r.duvod)) + QStringLiteral("$")))
                  .size(),
              1)
        << z.log.join(QLatin1Char('\n')).toStdString();
    // The final box names the rows whose roles stay other than the archive says; the restoring role is not one.
    EXPECT_EQ(o.vynechaniUzivatele.contains(r.role + QStringLiteral(": ") + QString::fromUtf8(r.duvod)), r.role != spravce);
  }
  EXPECT_EQ(o.vynechaniUzivatele.size(), 4);
  ASSERT_EQ(z.informace.size(), 1);
  EXPECT_TRUE(z.informace[0].contains(QStringLiteral("nebyli obnoveni, jejich role serveru zůstaly beze změny")));
  odhlasRoli(spravce);
  QFile::remove(archiv);
  for (const QString &r : {ciziLogin, ciziBezLoginu, praxe, novy})
    zrusRoli(r);
}

TEST_F(ArchivObnova, AProgramAdministratorWhoIsNoSuperuserRestores) {
  PraxeDB &cil = *s_praxe;
  // The upgrade script gives a database it builds to the owner role; this one was cloned by the cluster's
  // superuser.
  cil.zavri();
  hx::testing::adminExec(QStringLiteral("alter database %1 owner to hx_owner").arg(cil.nazev()));
  cil.sql(QStringLiteral("delete from Kartoteka where id % 2 = 0"));
  ASSERT_NE(cil.otisk(), s_otisk);
  const QString spravce = QStringLiteral("hxu_%1_spravce").arg(::getpid());
  {
    const QSqlDatabase master = prihlasRoli(spravce, QStringLiteral("createrole"), QStringLiteral("hx_admin"));
    QSqlRecord r;
    ASSERT_TRUE(hx::data::prvniRadek(master, QStringLiteral("select rolsuper or rolcreatedb from pg_roles where rolname = current_user"),
                                     {}, r));
    ASSERT_FALSE(r.value(0).toBool());
    Zaznam z;
    hx::session::Obnova o;
    // While the archive's statements run, the owner role signs in but may create or rename no database.
    bool vytvariDatabaze = true;
    o.poKroku = [&](const QString &krok) {
      QSqlRecord v;
      if (krok == QLatin1String("databaze") &&
          hx::data::prvniRadek(BezJinychObnov::master(), QStringLiteral("select rolcreatedb from pg_roles where rolname = 'hx_owner'"),
                               {}, v))
        vytvariDatabaze = v.value(0).toBool();
    };
    EXPECT_TRUE(obnov(cil, s_archiv, z, &o, master)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(z.chyby.isEmpty()) << z.chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(vytvariDatabaze);
  }
  odhlasRoli(spravce);
  EXPECT_TRUE(cil.otisk() == s_otisk);
  EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
  // The restore's roles sign in no more and create no databases once the restore is over, the restored
  // database and all in it belong to the owner role, and the practice users make no temporary objects in it.
  EXPECT_FALSE(vlastnikSePrihlasuje());
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(cil.db(),
                                   QStringLiteral("select (select datdba::regrole::text from pg_database where datname = "
                                                  "current_database()), (select count(*) from pg_class where relnamespace = "
                                                  "'public'::regnamespace and relowner <> 'hx_owner'::regrole), "
                                                  "has_database_privilege('hx_user', current_database(), 'TEMP')"),
                                   {}, r));
  EXPECT_EQ(r.value(0).toString(), QStringLiteral("hx_owner"));
  EXPECT_EQ(r.value(1).toInt(), 0);
  EXPECT_FALSE(r.value(2).toBool());
}

TEST_F(ArchivObnova, OnlyARoleThatMayRestoreTakesTheRestoreLockAndItsHolderIsNamedWithItsStart) {
  PraxeDB &cil = *s_praxe;
  const auto pred = cil.otisk();
  const QString uzivatel = QStringLiteral("hxu_%1_zamek").arg(::getpid());
  {
    // A practice user can take no restore lock, the one of older versions included, and so holds off no
    // restore; his own restore is refused before anything is made.
    const QSqlDatabase jeho = prihlasRoli(uzivatel, {}, QStringLiteral("hx_user"));
    hx::data::spust(jeho, QStringLiteral("select pg_advisory_lock(18521, 0)"));
    {
      hx::session::ZamekObnovy zamek(jeho);
      EXPECT_FALSE(zamek.zkus());
    }
    Zaznam z;
    EXPECT_FALSE(obnov(cil, s_archiv, z, nullptr, jeho));
    EXPECT_TRUE(z.chyby.value(0).contains(QStringLiteral("může provádět jen administrátor programu")))
        << z.chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cil.otisk(), pred);
    EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
    EXPECT_TRUE(pracovniPrazdne());
    // A session that held the lock before lets it go once the server has seen that session end.
    for (QDeadlineTimer konec(60000);
         !hx::session::ZamekObnovy(BezJinychObnov::master()).drzitel().isEmpty() && !konec.hasExpired();)
      QThread::msleep(20);
    Zaznam z2;
    EXPECT_TRUE(obnov(cil, s_archiv, z2)) << (z2.log + z2.chyby).join(QLatin1Char('\n')).toStdString();
    // Other test processes' restores may be waited for; the practice user's session is not.
    EXPECT_TRUE(z2.log.filter(QStringLiteral("jiná obnova databáze z archivu (uživatel %1,").arg(uzivatel)).isEmpty())
        << z2.log.join(QLatin1Char('\n')).toStdString();
  }
  odhlasRoli(uzivatel);

  // Another administrator's restore is waited for, and named with its start while the run waits; the run
  // goes on once that one lets the lock go.
  {
    const QSqlDatabase jina = hx::testing::masterSpojeni(QStringLiteral("hx_jina_obnova"));
    auto jinaObnova = std::make_unique<hx::session::ZamekObnovy>(jina);
    // Other test processes' restores may hold it a while.
    for (QDeadlineTimer konec(600000); !jinaObnova->zkus() && !konec.hasExpired();)
      QThread::msleep(20);
    ASSERT_TRUE(jinaObnova->drzen());
    Zaznam z;
    QString ohlaseni;
    z.cekani = [&] {
      const QStringList o = z.log.filter(QStringLiteral("Na serveru právě probíhá jiná obnova databáze z archivu (uživatel "));
      if (jinaObnova && !o.isEmpty()) {
        ohlaseni = o.first();
        jinaObnova.reset();
      }
    };
    EXPECT_TRUE(obnov(cil, s_archiv, z)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(jinaObnova);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(", spojení \\d+, obnova od \\d{1,2}\\.\\d{1,2}\\.\\d{4} \\d{2}:\\d{2}:\\d{2}\\)"))
                    .match(ohlaseni)
                    .hasMatch())
        << ohlaseni.toStdString();
    EXPECT_TRUE(cil.otisk() == s_otisk);
  }
}

// Another restore waiting for the lock does not hold up the holder's drops of databases: a session whose every
// attempt at the lock timed out would never acknowledge a drop, and the drop would wait for it for good.
TEST_F(ArchivObnova, ARestoreWaitingForTheLockHoldsUpNoDropOfTheHolder) {
  const QSqlDatabase master = hx::testing::masterSpojeni(QStringLiteral("hx_test_master"));
  hx::session::ZamekObnovy drzitel(master);
  zajistiRoliObnovy(master);
  for (QDeadlineTimer konec(600000); !drzitel.zkus() && !konec.hasExpired();)
    QThread::msleep(20);
  ASSERT_TRUE(drzitel.drzen());
  std::atomic<bool> konec = false;
  std::atomic<int> pokusu = 0;
  std::thread cekajici([&] {
    {
      const QSqlDatabase jeho = hx::testing::masterSpojeni(QStringLiteral("hx_cekajici_obnova"));
      hx::session::ZamekObnovy zamek(jeho);
      while (!konec) {
        EXPECT_FALSE(zamek.zkus());
        ++pokusu;
      }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hx_cekajici_obnova"));
  });
  const QString db = QStringLiteral("hx_zamek_%1").arg(::getpid());
  // A drop that waits this long waits for good.
  hx::data::spust(master, QStringLiteral("set statement_timeout = '30s'"));
  for (int i = 0; i < 5; ++i) {
    for (QDeadlineTimer zacal(60000); pokusu < 10 * (i + 1) && !zacal.hasExpired();)
      QThread::msleep(1);
    hx::testing::adminExec(QStringLiteral("create database %1 template template0").arg(db));
    try {
      hx::data::spust(master, QStringLiteral("drop database %1").arg(db));
    } catch (const EHX_Databaze &e) {
      ADD_FAILURE() << "drop " << i << ": " << e.zpravaServeru().toStdString();
      break;
    }
  }
  hx::data::spust(master, QStringLiteral("reset statement_timeout"));
  konec = true;
  cekajici.join();
  hx::testing::adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(db));
}

TEST_F(ArchivObnova, RestoreKilledAtAnyStepLeavesAPracticeDatabaseAndTheNextStartCleansUp) {
  PraxeDB &cil = *s_praxe;
  const QSqlDatabase master = hx::testing::masterSpojeni(QStringLiteral("hx_test_master"));
  // Before the swap the old database stays, from the swap on the archive's.
  const QList<std::pair<const char *, bool>> kroky{
      {"vyhradnost", false}, {"rozbaleni", false}, {"obsah", false},  {"databaze", false},   {"pg_restore", false},
      {"obnova", false},     {"kontrola", false},  {"zamena", true},  {"puvodni", true},     {"uzivatele", true}};
  for (const auto &[krok, novy] : kroky) {
    SCOPED_TRACE(krok);
    cil.sql(QStringLiteral("insert into Parametry (parName, parValue) values (?, 'pred obnovou')"), {QString::fromLatin1(krok)});
    const auto pred = cil.otisk();
    cil.zavri();
    // The session of the run killed before leaves the server in its own time; the next run's check of
    // exclusive use would count it.
    ASSERT_TRUE(cekejNaSpojeni(cil.nazev(), 0));
    QProcess p;
    p.start(QStringLiteral(HX_OBNOVA_PRERUSENA),
            {hx::testing::pgHost(), cil.nazev(), s_archiv, prace(), QString::fromLatin1(krok)});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << p.readAll().toStdString();

    // The start right after the kill cleans up: the killed run's session holds the restore lock until the server
    // has seen it end, which the clean-up waits for, and its programs may still be at work on the server. (No other
    // process restores on this cluster.)
    hx::session::UklidPoObnove(master, cil.nazev(), prace());
    EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
    EXPECT_TRUE(pracovniPrazdne());
    EXPECT_FALSE(vlastnikSePrihlasuje());
    EXPECT_EQ(cil.otisk(), novy ? s_otisk : pred);
    // pg_restore died with the program that ran it.
    QDeadlineTimer konec(60000);
    while (beziProgramVeSlozce(prace()) && !konec.hasExpired())
      QThread::msleep(20);
    EXPECT_FALSE(beziProgramVeSlozce(prace()));
    cil.zavri();
  }
}

// The session of a killed run that was busy when its program died goes only once its statement ends: the clean-up
// of the start right after the kill waits for its lock, and what the run left does not wait for the next start.
// A live restore's lock is not waited for.
TEST_F(ArchivObnova, ACleanUpRightAfterAKillWaitsForTheKilledRunsLock) {
  PraxeDB &cil = *s_praxe;
  const QSqlDatabase master = hx::testing::masterSpojeni(QStringLiteral("hx_test_master"));
  const auto pozustatky = [&] {
    hx::testing::adminExec(QStringLiteral("create database %1_obnova_1700000001 owner hx_owner").arg(cil.nazev().left(40)));
    hx::testing::adminExec(QStringLiteral("alter role hx_restore login password 'Pozustatek.1'"));
  };
  // A run's lock on a session of a shell's process, busy for a while: the program's mark names that process.
  const auto drzitel = [&](QProcess &p, const QString &na) {
    p.start(QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("exec psql -X -q -h \"%1\" -d postgres -c \"begin; set application_name = 'hx obnova od 1.1.2026 "
                            "00:00:00 #$$@%2'; comment on role hx_restore is 'hx-obnova'; select pg_sleep(%3);\"")
                 .arg(hx::testing::pgHost(), hx::session::ZnackaProcesuObnovy(0).section(QLatin1Char('@'), 1), na)});
    ASSERT_TRUE(p.waitForStarted());
    hx::session::ZamekObnovy pozorovatel(master);
    for (QDeadlineTimer konec(60000); pozorovatel.drzitel().isEmpty() && !konec.hasExpired();)
      QThread::msleep(10);
    ASSERT_FALSE(pozorovatel.drzitel().isEmpty());
  };
  {
    BezJinychObnov bez;
  }
  pozustatky();
  QProcess zabity;
  drzitel(zabity, QStringLiteral("2"));
  ::kill(pid_t(zabity.processId()), SIGKILL);
  zabity.waitForFinished();
  hx::session::UklidPoObnove(master, cil.nazev(), prace());
  EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
  EXPECT_FALSE(vlastnikSePrihlasuje());

  pozustatky();
  QProcess zivy;
  drzitel(zivy, QStringLiteral("60"));
  QElapsedTimer trvani;
  trvani.start();
  hx::session::UklidPoObnove(master, cil.nazev(), prace());
  EXPECT_LT(trvani.elapsed(), 20000) << "a live restore's lock is not waited for";
  EXPECT_FALSE(docasneDatabaze(cil.nazev()).isEmpty());
  hx::testing::adminExec(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity where application_name "
                                        "like 'hx obnova od 1.1.2026 %'"));
  zivy.waitForFinished();
  hx::session::UklidPoObnove(master, cil.nazev(), prace());
  EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
  EXPECT_FALSE(vlastnikSePrihlasuje());
}

TEST_F(ArchivObnova, StartFindsThePracticeDatabaseThatAnOlderSwapLeftRenamed) {
  PraxeDB &cil = *s_praxe;
  const QSqlDatabase master = hx::testing::masterSpojeni(QStringLiteral("hx_test_master"));
  EXPECT_TRUE(hx::session::PrejmenovanaDatabazePraxe(master, cil.nazev()).isEmpty());
  cil.zavri();
  const QString prejmenovana = cil.nazev() + QStringLiteral("_puvodni_1700000000");
  hx::testing::adminExec(QStringLiteral("alter database %1 rename to %2").arg(cil.nazev(), prejmenovana));
  EXPECT_EQ(hx::session::PrejmenovanaDatabazePraxe(master, cil.nazev()), prejmenovana);
  // The clean-up keeps it: while the practice database is missing it holds the practice's data.
  hx::session::UklidPoObnove(master, cil.nazev(), prace());
  EXPECT_EQ(hx::session::PrejmenovanaDatabazePraxe(master, cil.nazev()), prejmenovana);
  hx::testing::adminExec(QStringLiteral("alter database %1 rename to %2").arg(prejmenovana, cil.nazev()));
}

} // namespace
