// The database archive and its round trip through a restore: entry, exact contents, kept structures, old archives.
#include "core/session/tests/archiv_fixture.h"

namespace {

using namespace archiv_testy;
using hx::testing::PraxeDB;

TEST_F(ArchivObnova, ArchiveIsOneNamedEntryAndLeavesNoWorkingFiles) {
  const QString jmeno = QFileInfo(s_archiv).fileName();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + s_praxe->nazev() + QStringLiteral("_D\\d{8}T\\d{6}\\.ZIP$"))
                  .match(jmeno)
                  .hasMatch())
      << jmeno.toStdString();
  EXPECT_EQ(polozkyZip(s_archiv), QStringList{s_praxe->nazev().toUpper() + QStringLiteral(".BAK")});
  // The patients' data are for the account that archived them alone.
  EXPECT_EQ(mod(s_archiv), 0600);
  EXPECT_TRUE(pracovniPrazdne());
  for (const char *radek : {"Kontrola databáze...", "Komprimace databáze...", "Pracovní kopie databáze na disku...",
                            "Komprese pracovní kopie databáze...", "Kopie archivu databáze do cílového prostoru...",
                            "Vytvoření archivu databáze bylo úspěšně dokončeno."})
    EXPECT_TRUE(s_log.contains(QString::fromUtf8(radek))) << radek;
  EXPECT_EQ(s_informace, QStringList{"Vytvoření archivu databáze | Archiv databáze byl úspěšně vytvořen."});
  // The login's password never reaches a command line that the log shows.
  EXPECT_FALSE(s_log.join(QLatin1Char('\n')).contains(QLatin1String("password"), Qt::CaseInsensitive));
}

TEST_F(ArchivObnova, ChangedDatabaseComesBackExactlyAsArchived) {
  PraxeDB &cil = *s_praxe;
  // Changes of every kind after the archive: deleted, changed and new rows, a new table, a gone user.
  cil.sql(QStringLiteral("delete from Nalezy where pacId % 7 = 0"));
  cil.sql(QStringLiteral("delete from Dekursy where pacId % 5 = 0"));
  cil.sql(QStringLiteral("update Kartoteka set prijmeni = 'Změněný' where id % 3 = 0"));
  cil.sql(QStringLiteral("insert into Kartoteka (prijmeni, jmeno) values ('Nový', 'Pacient')"));
  cil.sql(QStringLiteral("delete from Users"));
  cil.sql(QStringLiteral("create table Pozdejsi (id integer)"));
  ASSERT_NE(cil.otisk(), s_otisk);
  zrusRoli(s_uzivatel);
  zrusRoli(s_blokovany);
  // Who may connect is a property of the database the archive replaces, and stays.
  hx::testing::adminExec(QStringLiteral("revoke connect on database %1 from public").arg(cil.nazev()));
  hx::testing::adminExec(QStringLiteral("grant connect on database %1 to hx_user").arg(cil.nazev()));
  auto pravaDb = [&] {
    // The owner is the practice databases' owner role whatever owned the database before.
    QSqlQuery q = hx::data::spust(hx::testing::masterSpojeni(QStringLiteral("hx_test_master")),
                                  QStringLiteral("select string_agg(case when a.grantee = 0 then 'public' else "
                                                 "a.grantee::regrole::text end || '=' || a.privilege_type, ',' order by 1) "
                                                 "from pg_database d, aclexplode(d.datacl) a where d.datname = ? "
                                                 "and a.grantee <> d.datdba"),
                                  {cil.nazev()});
    q.next();
    return q.value(0).toString();
  };
  const QString prava = pravaDb();
  ASSERT_TRUE(prava.contains(QLatin1String("hx_user=CONNECT")));

  Zaznam z;
  ASSERT_TRUE(obnov(cil, s_archiv, z)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(cil.otisk(), s_otisk);
  EXPECT_EQ(pravaDb(), prava);
  EXPECT_TRUE(z.chyby.isEmpty()) << z.chyby.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
  EXPECT_TRUE(pracovniPrazdne());
  // The archive, with the row security and the policies of a practice database, was split around the patient table
  // and its runs went through; the restore in one run is only the way back.
  EXPECT_TRUE(z.log.contains(QStringLiteral("Obnova po částech: tabulka kartoteka se obnovuje souběžně se zbytkem databáze.")))
      << z.log.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(z.log.join(QLatin1Char('\n')).contains(QStringLiteral("v jednom běhu"))) << z.log.join(QLatin1Char('\n')).toStdString();

  // The user's role is back, without a password, and the run says so; a blocked user's cannot log in.
  EXPECT_TRUE(maLoginARoli(s_uzivatel));
  EXPECT_TRUE(maLoginARoli(s_blokovany));
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(hx::testing::masterSpojeni(QStringLiteral("hx_test_master")),
                                   QStringLiteral("select rolcanlogin from pg_roles where rolname = ?"), {s_blokovany}, r));
  EXPECT_FALSE(r.value(0).toBool());
  ASSERT_EQ(z.informace.size(), 1);
  EXPECT_TRUE(z.informace[0].startsWith(QStringLiteral("Obnova databáze z archivu | Databáze byla úspěšně obnovena z archivu.")));
  EXPECT_TRUE(z.informace[0].contains(s_uzivatel + QStringLiteral(", ") + s_blokovany + QStringLiteral(" byly vytvořeny bez hesla")));
  EXPECT_TRUE(z.log.contains(s_uzivatel + QStringLiteral(" - MUDr. Jan Novák... OK (login bez hesla)")));
  EXPECT_TRUE(z.log.contains(QStringLiteral("Obnova databáze z archivu byla úspěšně dokončena.")));

  // Every table is analysed, the statistics of the expression indexes included, which only exist when
  // the table was analysed after its indexes were made.
  QSqlQuery st = hx::data::spust(cil.db(), QStringLiteral("select count(*) filter (where tablename = 'kartoteka'), "
                                                          "count(*) filter (where tablename = 'users_username') "
                                                          "from pg_stats where schemaname = 'public'"));
  ASSERT_TRUE(st.next());
  EXPECT_GT(st.value(0).toInt(), 0);
  EXPECT_GT(st.value(1).toInt(), 0);
  // The extended statistics too, which pg_restore makes after the table's indexes, maybe after its analysis began.
  QSqlQuery ext = hx::data::spust(cil.db(), QStringLiteral("select count(*) from pg_statistic_ext s join pg_statistic_ext_data d "
                                                           "on d.stxoid = s.oid where s.stxname = 'st_pojdoklady_druhpojisteni' "
                                                           "and d.stxdexpr is not null"));
  ASSERT_TRUE(ext.next());
  EXPECT_EQ(ext.value(0).toInt(), 1);

  // The restored database keeps the Czech collation of the one it replaced.
  QSqlQuery q = hx::data::spust(cil.db(), QStringLiteral("select 'Chrudim' > 'Hradec'"));
  q.next();
  EXPECT_TRUE(q.value(0).toBool());
}

// The structure an archive is compared with is built once per structure version and kept on the server; a
// kept one that no longer holds what it was built as is built anew, and the restore still compares with it.
TEST_F(ArchivObnova, TheStructureIsBuiltOncePerVersionAndAgainWhenItsKeptCopyChanged) {
  PraxeDB &cil = *s_praxe;
  const QSqlDatabase master = hx::testing::masterSpojeni(QStringLiteral("hx_test_master"));
  const auto ulozena = [&] {
    QSqlQuery q = hx::data::spust(master,
                                  QStringLiteral("select datname, oid::bigint, coalesce(shobj_description(oid, 'pg_database'), '') "
                                                 "from pg_database where left(datname, length(?)) = ? and "
                                                 "substr(datname, length(?) + 1) ~ '^_struktura_[0-9]+$'"),
                                  {cil.nazev(), cil.nazev(), cil.nazev()});
    QStringList radky;
    while (q.next())
      radky << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QLatin1Char(' ') +
                   q.value(2).toString().section(QLatin1Char(' '), 0, 0);
    return radky;
  };
  Zaznam z1;
  ASSERT_TRUE(obnov(cil, s_archiv, z1)) << (z1.log + z1.chyby).join(QLatin1Char('\n')).toStdString();
  const QStringList prvni = ulozena();
  ASSERT_EQ(prvni.size(), 1);
  EXPECT_TRUE(prvni[0].endsWith(QStringLiteral(" hx-struktura"))) << prvni[0].toStdString();
  Zaznam z2;
  ASSERT_TRUE(obnov(cil, s_archiv, z2)) << (z2.log + z2.chyby).join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(ulozena(), prvni);
  EXPECT_TRUE(std::any_of(z2.log.cbegin(), z2.log.cend(), [](const QString &r) {
    return r.startsWith(QStringLiteral("Porovnání s databázovou strukturou verze "));
  }));
  EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());

  // A rule slipped into the kept copy would let an archive with the same rule pass: the copy is built anew.
  const QString nazev = prvni[0].section(QLatin1Char(' '), 0, 0);
  {
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("hx_struktura_test"));
    d.setHostName(hx::testing::pgHost());
    d.setDatabaseName(nazev);
    ASSERT_TRUE(d.open());
    hx::data::spust(d, QStringLiteral("create rule nic as on update to Users do instead nothing"));
    d.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("hx_struktura_test"));
  cil.sql(QStringLiteral("create rule nic as on update to Users do instead nothing"));
  Zaznam zz;
  const QString sPravidlem = archivuj(cil.db(), zz);
  ASSERT_FALSE(sPravidlem.isEmpty()) << zz.log.join(QLatin1Char('\n')).toStdString();
  Zaznam z3;
  EXPECT_FALSE(obnov(cil, sPravidlem, z3));
  EXPECT_TRUE((z3.log + z3.chyby).join(QLatin1Char('\n')).contains(QStringLiteral("navíc: pravidlo users.nic")))
      << (z3.log + z3.chyby).join(QLatin1Char('\n')).toStdString();
  QFile::remove(sPravidlem);
  const QStringList znovu = ulozena();
  ASSERT_EQ(znovu.size(), 1);
  EXPECT_NE(znovu[0], prvni[0]);
  Zaznam z4;
  ASSERT_TRUE(obnov(cil, s_archiv, z4)) << (z4.log + z4.chyby).join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(cil.otisk(), s_otisk);
  EXPECT_EQ(ulozena(), znovu);
}

// A kept structure of an older version than the program's serves only the restore of an archive of that
// version: it goes once the restore is over. One of a newer version belongs to a newer program.
TEST_F(ArchivObnova, KeptStructuresOfOlderVersionsGoWhenTheRestoreEnds) {
  PraxeDB &cil = *s_praxe;
  const QString starsi = cil.nazev() + QStringLiteral("_struktura_1");
  const QString novejsi = cil.nazev() + QStringLiteral("_struktura_9000000000000000000");
  for (const QString &d : {starsi, novejsi})
    hx::testing::adminExec(QStringLiteral("create database %1 owner hx_owner").arg(d));
  const auto existuje = [](const QString &d) {
    QSqlRecord r;
    return hx::data::prvniRadek(BezJinychObnov::master(), QStringLiteral("select 1 from pg_database where datname = ?"), {d}, r);
  };
  Zaznam z;
  EXPECT_TRUE(obnov(cil, s_archiv, z)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(existuje(starsi));
  EXPECT_TRUE(existuje(novejsi));
  // The structure of the archive's version, the program's own, stays.
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(BezJinychObnov::master(),
                                   QStringLiteral("select count(*) from pg_database where left(datname, length(?)) = ? "
                                                  "and substr(datname, length(?) + 1) ~ '^_struktura_[0-9]+$'"),
                                   {cil.nazev(), cil.nazev(), cil.nazev()}, r));
  EXPECT_EQ(r.value(0).toInt(), 2);
  hx::testing::adminExec(QStringLiteral("drop database %1").arg(novejsi));
}

TEST_F(ArchivObnova, FailedArchiveRunSaysSoAndLeavesNoBackupBehind) {
  QSqlDatabase nikam = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("hx_nikam"));
  nikam.setHostName(hx::testing::pgHost());
  nikam.setDatabaseName(QStringLiteral("hx_neexistuje_%1").arg(::getpid()));
  Zaznam z;
  EXPECT_TRUE(archivuj(nikam, z).isEmpty());
  ASSERT_EQ(z.chyby.size(), 2);
  EXPECT_TRUE(z.chyby[0].startsWith(QStringLiteral("Vytvoření archivu databáze | Během procesu vytváření pracovní kopie "
                                                   "databáze na disku došlo k chybě!\n\nSoubor: ")));
  EXPECT_EQ(z.chyby[1], QStringLiteral("Vytvoření archivu databáze | Během pokusu o vytvoření archivu databáze došlo k chybě!"
                                       "\n\nArchiv databáze nebyl vytvořen!"));
  EXPECT_EQ(z.log.mid(z.log.size() - 3),
            QStringList({"", "Během pokusu o vytvoření archivu databáze došlo k chybě!", "Archiv nebyl vytvořen!"}));
  EXPECT_TRUE(pracovniPrazdne());
  nikam = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("hx_nikam"));
}

// A large object that a user made where the server let him (a database the set-up could not take the right from)
// belongs to him alone: the archive operator's archive leaves it out, an older archive that holds one restores
// without it, and a run that fails tells its cause in Czech.
TEST_F(ArchivObnova, ALargeObjectOfAUserStopsNoArchiveAndNoRestore) {
  PraxeDB zdroj(QStringLiteral("velke"));
  const QString uzivatel = QStringLiteral("hxu_%1_velke").arg(::getpid());
  const QString zalohar = QStringLiteral("hxu_%1_zalohar").arg(::getpid());
  for (const auto &[role, clenem] : {std::pair{uzivatel, "hx_user"}, std::pair{zalohar, "hx_backup"}}) {
    hx::testing::adminExec(QStringLiteral("drop role if exists \"%1\"").arg(role));
    hx::testing::adminExec(QStringLiteral("create role \"%1\" login password 'Heslo.2024' in role %2").arg(role, clenem));
  }
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(zdroj.db(), QStringLiteral("select lo_from_bytea(0, 'cizí obsah')"), {}, r));
  zdroj.sql(QStringLiteral("alter large object %1 owner to \"%2\"").arg(r.value(0).toString(), uzivatel));
  zdroj.sql(QStringLiteral("insert into Parametry (parName, parValue) values ('velke', 'před archivací')"));
  const auto jako = [&](const QString &role) {
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), role);
    d.setHostName(hx::testing::pgHost());
    d.setDatabaseName(zdroj.nazev());
    d.setUserName(role);
    d.setPassword(QStringLiteral("Heslo.2024"));
    return d.open() ? d : QSqlDatabase();
  };
  const auto odhlas = [](const QString &role) { hx::testing::zavriSpojeni(role); };
  QString archiv;
  {
    const QSqlDatabase d = jako(zalohar);
    ASSERT_TRUE(d.isOpen());
    Zaznam z;
    archiv = archivuj(d, z);
    EXPECT_FALSE(archiv.isEmpty()) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
  }
  odhlas(zalohar);
  // A practice user may not read all of it: the box says so in Czech, the log keeps pg_dump's words.
  {
    const QSqlDatabase d = jako(uzivatel);
    ASSERT_TRUE(d.isOpen());
    Zaznam z;
    EXPECT_TRUE(archivuj(d, z).isEmpty());
    ASSERT_EQ(z.chyby.size(), 2);
    EXPECT_TRUE(z.chyby[0].contains(QStringLiteral("Zálohu databáze nelze vytvořit: přihlášený uživatel nemá právo číst "
                                                   "tabulku ")))
        << z.chyby[0].toStdString();
    EXPECT_FALSE(z.chyby.join(QLatin1Char('\n')).contains(QLatin1String("pg_dump:"))) << z.chyby[0].toStdString();
    EXPECT_TRUE(z.log.join(QLatin1Char('\n')).contains(QLatin1String("pg_dump: error:")));
    EXPECT_TRUE(pracovniPrazdne());
  }
  odhlas(uzivatel);

  // The archive of an older program, which holds the object: the restore leaves it out and says so.
  const QString starsi = s_scratch->filePath(QStringLiteral("starsi.ZIP"));
  {
    const QString dump = s_scratch->filePath(QStringLiteral("starsi.dump"));
    QProcess p;
    p.start(hx::session::NajdiProgramPostgreSQL(QStringLiteral("pg_dump"), 0),
            {QStringLiteral("--format=custom"), QStringLiteral("--file=") + dump, QStringLiteral("--host=") + hx::testing::pgHost(),
             zdroj.nazev()});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    napisZip(starsi, {{zdroj.nazev().toUpper() + QStringLiteral(".BAK"), f.readAll()}});
    f.remove();
  }
  zdroj.sql(QStringLiteral("update Parametry set parValue = 'po archivaci' where parName = 'velke'"));
  for (const QString &a : {archiv, starsi}) {
    SCOPED_TRACE(a.toStdString());
    Zaznam z;
    ASSERT_TRUE(obnov(zdroj, a, z)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
    QSqlRecord v;
    ASSERT_TRUE(hx::data::prvniRadek(zdroj.db(),
                                     QStringLiteral("select (select parValue from Parametry where parName = 'velke'), "
                                                    "(select count(*) from pg_largeobject_metadata), "
                                                    "has_function_privilege('hx_user', 'lo_create(oid)', 'execute')"),
                                     {}, v));
    EXPECT_EQ(v.value(0).toString(), QStringLiteral("před archivací"));
    EXPECT_EQ(v.value(1).toInt(), 0);
    EXPECT_FALSE(v.value(2).toBool()) << "a restore with the superuser's rights takes the right from the users";
    const bool sObjektem = a == starsi;
    EXPECT_EQ(z.informace.join(QLatin1Char('\n')).contains(QStringLiteral("velké objekty (large objects, 1)")), sObjektem)
        << z.informace.join(QLatin1Char('\n')).toStdString();
    zdroj.sql(QStringLiteral("update Parametry set parValue = 'po archivaci' where parName = 'velke'"));
  }
  QFile::remove(archiv);
  QFile::remove(starsi);
  zdroj.zavri();
  for (const QString &role : {uzivatel, zalohar})
    zrusRoli(role);
}

TEST(ArchivNastaveni, ValidationMessagesAndFields) {
  QTemporaryDir dir;
  struct Pripad {
    TRec_Archivace zadani;
    const char *text;
    const char *pole;
  };
  auto z = [&](const QString &cil, bool odstranit, int pocet, int typ) {
    TRec_Archivace r;
    r.cilArchivu = cil;
    r.odstranitStareSoubory = odstranit;
    r.dobaPocet = pocet;
    r.dobaTyp = typ;
    return r;
  };
  const Pripad pripady[] = {
      {z("", false, 1, -1), "Cílový adresář pro export archivu musí být zadaný!", "E_CilArchivu"},
      {z(dir.filePath("chybi"), false, 1, -1), "Cílový adresář pro export archivu neexistuje!", "E_CilArchivu"},
      {z(dir.path(), true, 0, 1), "Stáří souborů k odstranění musí být vyplněné!", "E_DobaPocet"},
      {z(dir.path(), true, 2, -1), "Stáří souborů k odstranění musí být vyplněné!", "CB_DobaTyp"},
      {z(dir.path(), true, 2, 3), "Stáří souborů k odstranění musí být vyplněné!", "CB_DobaTyp"},
      {z(dir.path(), false, 0, -1), "", ""},
      {z(dir.path(), true, 2, 1), "", ""},
  };
  for (const Pripad &p : pripady) {
    const auto c = hx::session::KontrolaZadaniArchivace(p.zadani);
    EXPECT_EQ(c.text, QString::fromUtf8(p.text)) << p.zadani.cilArchivu.toStdString();
    EXPECT_EQ(c.pole, QString::fromUtf8(p.pole));
  }
  TRec_Obnova o;
  o.zdrojObnovy = dir.filePath("chybi.ZIP");
  EXPECT_EQ(hx::session::KontrolaZadaniObnovy(o).text, QStringLiteral("Zadaný zdroj archivu databáze neexistuje!"));
  o.zdrojObnovy = dir.path();
  EXPECT_FALSE(hx::session::KontrolaZadaniObnovy(o).ok());
}

TEST(ArchivNazvy, NameMaskAndEntry) {
  const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9));
  EXPECT_EQ(hx::session::NazevArchivu("Praxe", t), "Praxe_D20240305T070809.ZIP");
  EXPECT_EQ(hx::session::NazevArchivu("Praxe", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))), "Praxe_D20241231T235958.ZIP");
  EXPECT_EQ(hx::session::MaskaArchivu("Praxe"), "Praxe_D????????T??????.ZIP");
  EXPECT_EQ(hx::session::NazevZalohy("Praxe"), "PRAXE.BAK");
}

TEST(ArchivStare, OnlyOlderArchivesOfTheDatabaseGo) {
  QTemporaryDir dir;
  const QDateTime ref(QDate(2024, 3, 20), QTime(10, 0, 0));
  auto soubor = [&](const QString &nazev) {
    QFile f(dir.filePath(nazev));
    f.open(QIODevice::WriteOnly);
    return f.fileName();
  };
  auto jmeno = [](const QDateTime &t) { return hx::session::NazevArchivu("Praxe", t); };
  const QString novy = soubor(jmeno(ref));
  const QString stary = soubor(jmeno(ref.addDays(-14).addSecs(-1)));
  const QString mladsi = soubor(jmeno(ref.addDays(-13)));
  const QString presne = soubor(jmeno(ref.addDays(-14)));
  const QString jiny = soubor(hx::session::NazevArchivu("Jina", ref.addYears(-3)));
  const QString velmiStary = soubor(jmeno(ref.addYears(-2)));
  QStringList log;
  hx::session::Prubeh p;
  p.log = [&](const QString &r) { log << r; };
  hx::session::OdstranStareArchivy(dir.path(), "Praxe", ref, 2, 1, novy, p);
  EXPECT_TRUE(QFile::exists(novy));
  EXPECT_FALSE(QFile::exists(stary));
  EXPECT_FALSE(QFile::exists(velmiStary));
  EXPECT_TRUE(QFile::exists(mladsi));
  EXPECT_TRUE(QFile::exists(presne));
  EXPECT_TRUE(QFile::exists(jiny));
  EXPECT_EQ(log.size(), 2);

  // Months are calendar months; days are days.
  hx::session::OdstranStareArchivy(dir.path(), "Praxe", ref, 13, 0, novy, p);
  EXPECT_FALSE(QFile::exists(presne));
  EXPECT_TRUE(QFile::exists(mladsi));
  const QString mesic = soubor(jmeno(QDateTime(QDate(2024, 2, 19), QTime(10, 0, 0))));
  const QString mesicMladsi = soubor(jmeno(QDateTime(QDate(2024, 2, 21), QTime(10, 0, 0))));
  hx::session::OdstranStareArchivy(dir.path(), "Praxe", ref, 1, 2, novy, p);
  EXPECT_FALSE(QFile::exists(mesic));
  EXPECT_TRUE(QFile::exists(mesicMladsi));

  // A name of the mask whose digits are letters stops the deletion with an error.
  soubor("Praxe_D2024XX01T000000.ZIP");
  EXPECT_THROW(hx::session::OdstranStareArchivy(dir.path(), "Praxe", ref, 1, 0, novy, p), std::runtime_error);
}

} // namespace
