// Archives the restore refuses (another database's, damaged, unsafe, no sound practice database) touching nothing.
#include "core/session/tests/archiv_fixture.h"

namespace {

using namespace archiv_testy;
using hx::testing::PraxeDB;

TEST_F(ArchivObnova, ArchiveOfAnotherDatabaseIsRefusedAndNothingIsTouched) {
  PraxeDB jina(QStringLiteral("jina"));
  jina.pridejUzivatele(QStringLiteral("nekdo"), QStringLiteral("Jiný"));
  const auto pred = jina.otisk();
  Zaznam z;
  EXPECT_FALSE(obnov(jina, s_archiv, z));
  const QString text = QStringLiteral("Určený soubor ('") + s_archiv + QStringLiteral("') neobsahuje požadovaný archiv ('") +
                       jina.nazev().toUpper() + QStringLiteral("')!");
  EXPECT_TRUE(z.log.contains(text));
  EXPECT_EQ(z.chyby.value(0), QStringLiteral("Obnova databáze z archivu | ") + text);
  EXPECT_EQ(z.chyby.value(1), QStringLiteral("Obnova databáze z archivu | Během pokusu o obnovu databáze z archivu došlo k "
                                             "chybě!\n\nObnova databáze z archivu nebyla provedena!"));
  EXPECT_EQ(jina.otisk(), pred);
  EXPECT_TRUE(pracovniPrazdne());
}

// 40 MiB of a dump's header followed by blocks of `nahodnych` random bytes and zeros to 1 KiB: the fewer random bytes,
// the better it packs.
QByteArray vzorekZalohy(const QByteArray &hlavicka, int nahodnych) {
  QByteArray b = hlavicka;
  b.reserve(40 << 20);
  QRandomGenerator g(11);
  QByteArray blok(1024, '\0');
  while (b.size() < (40 << 20)) {
    for (int i = 0; i < nahodnych; ++i)
      blok[i] = char(g.bounded(256));
    b += blok;
  }
  return b;
}

// How many times its packed size the archive's one entry unpacks to.
double pomerBaleni(const QString &soubor) {
  int kod = 0;
  zip_t *z = zip_open(QFile::encodeName(soubor).constData(), ZIP_RDONLY, &kod);
  zip_stat_t st;
  zip_stat_init(&st);
  const bool ok = z && zip_stat_index(z, 0, 0, &st) == 0 && st.comp_size > 0;
  if (z)
    zip_discard(z);
  return ok ? double(st.size) / double(st.comp_size) : 0;
}

TEST_F(ArchivObnova, DamagedOrUnsafeArchivesAreRefusedAndNothingIsTouched) {
  PraxeDB &cil = *s_praxe;
  const auto pred = s_otisk;
  const QString polozka = cil.nazev().toUpper() + QStringLiteral(".BAK");
  QFile f(s_archiv);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray puvodni = f.readAll();

  struct Pripad {
    const char *nazev;
    std::function<void(const QString &)> vyrob;
    const char *duvod = ""; ///< in the boxes
    qint64 volno = -1;      ///< the free space the run is told of; the disk's own when negative
  };
  // Sizes in the local header (offset 22) and the central directory (offset 24) of every entry.
  const auto uvedVelikost = [](QByteArray &b, quint32 velikost) {
    for (const auto &[znacka, posun] : {std::pair{QByteArray("PK\x03\x04", 4), 22}, std::pair{QByteArray("PK\x01\x02", 4), 24}})
      for (qsizetype i = b.indexOf(znacka); i >= 0; i = b.indexOf(znacka, i + 4))
        for (int k = 0; k < 4; ++k)
          b[i + posun + k] = char((velikost >> (8 * k)) & 0xff);
  };
  const QList<Pripad> pripady{
      {"truncated", [&](const QString &s) {
         QFile o(s);
         o.open(QIODevice::WriteOnly);
         o.write(puvodni.left(puvodni.size() / 2));
       }, "nelze otevřít: soubor není archiv ZIP."},
      {"bytes changed inside the entry", [&](const QString &s) {
         // The entry is stored, so its data start right after the local header and the name.
         QByteArray b = puvodni;
         for (qsizetype i = b.size() / 3; i < b.size() / 3 + 64; ++i)
           b[i] = char(b[i] ^ 0x5a);
         QFile o(s);
         o.open(QIODevice::WriteOnly);
         o.write(b);
       }, "nelze rozbalit: kontrolní součet položky nesouhlasí, archiv je poškozený."},
      {"not a zip", [&](const QString &s) {
         QFile o(s);
         o.open(QIODevice::WriteOnly);
         o.write("PGDMP this is no archive");
       }, "Během dekomprese pracovní kopie databáze došlo k chybě!\n\nArchiv "},
      {"entry with a parent path", [&](const QString &s) { napisZip(s, {{"../" + polozka, "x"}, {polozka, "x"}}); }},
      {"entry with an absolute path", [&](const QString &s) { napisZip(s, {{"/tmp/" + polozka, "x"}, {polozka, "x"}}); }},
      {"entry that is no dump", [&](const QString &s) { napisZip(s, {{polozka, "PGDMP, but not really"}}); }},
      // Refused by its first bytes, before it is unpacked: bytes that pack no smaller, as a dump's do.
      {"large entry that is no dump", [&](const QString &s) {
         QByteArray nahodne(8 << 20, Qt::Uninitialized);
         QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(nahodne.data()), nahodne.size() / 4);
         napisZip(s, {{polozka, nahodne}});
       },
       "není záloha databáze (soubor programu pg_dump začíná znaky PGDMP); archiv nebude obnoven."},
      // 64 MiB of zeros after the mark pack into some 64 KiB and the headers say so: no practice's backup packs a
      // thousand times, and nothing is written before it is refused. A header of no known version is held to the
      // bound of a compressed dump.
      {"large entry that packs a thousand times", [&](const QString &s) {
         napisZip(s, {{polozka, QByteArray("PGDMP") + QByteArray(64 << 20, '\0')}});
       }, "nelze rozbalit: velikost po rozbalení, kterou archiv uvádí (65 MB), je více než 16krát větší než velikost "
          "položky v archivu (1 MB)."},
      // A dump whose header says pg_dump compressed its data, packing some twenty times: far below the thousands
      // of zeros, yet no such dump shrinks like that. Refused by what it is, before a byte of it is written.
      {"large compressed dump that packs twenty times", [&](const QString &s) {
         napisZip(s, {{polozka, vzorekZalohy(QByteArray::fromHex("5047444d50010e0004080101010000000007"), 40)}});
         ASSERT_GT(pomerBaleni(s), 16.0);
         ASSERT_LT(pomerBaleni(s), 100.0);
       }, "je více než 16krát větší než velikost položky v archivu (2 MB). Záloha databáze praxe, jejíž data program "
          "pg_dump již komprimoval, se takto zabalit nedá"},
      // Without compression the dump may pack more, still not fifty times.
      {"large uncompressed dump that packs fifty times", [&](const QString &s) {
         napisZip(s, {{polozka, vzorekZalohy(QByteArray::fromHex("5047444d50010e0004080100000000000007"), 12)}});
         ASSERT_GT(pomerBaleni(s), 32.0);
         ASSERT_LT(pomerBaleni(s), 100.0);
       }, "je více než 32krát větší než velikost položky v archivu (1 MB). Záloha databáze praxe se takto zabalit nedá"},
      // pg_restore refuses what follows the mark; the box says in Czech which part of the file it could not read.
      {"entry whose header states format version 0.0", [&](const QString &s) {
         napisZip(s, {{polozka, QByteArray("PGDMP") + QByteArray(64, '\0')}});
       }, "Zálohu databáze z archivu nelze přečíst: hlavička souboru zálohy uvádí verzi formátu 0.0, kterou program "
          "pg_restore nezná."},
      {"entry that is the backup cut short", [&](const QString &s) {
         const QByteArray zaloha = polozkaZip(s_archiv);
         napisZip(s, {{polozka, zaloha.left(zaloha.size() / 2)}});
       }, "Zálohu databáze z archivu nelze přečíst: "},
      {"two entries of the name, in other case", [&](const QString &s) {
         napisZip(s, {{polozka, "PGDMP"}, {polozka.toLower(), "PGDMP"}});
       }, "Archiv obsahuje více položek se stejným názvem: "},
      {"two entries of the same name", [&](const QString &s) {
         QString druha = polozka;
         druha.back() = QLatin1Char('J');
         napisZip(s, {{polozka, "PGDMP"}, {druha, "PGDMP"}});
         QFile o(s);
         o.open(QIODevice::ReadWrite);
         QByteArray b = o.readAll();
         b.replace(druha.toUtf8(), polozka.toUtf8());
         o.seek(0);
         o.write(b);
       }},
      // 64 MiB of zeros pack into a few kilobytes; the headers say 4 KiB.
      {"entry that unpacks to more than it states", [&](const QString &s) {
         napisZip(s, {{polozka, QByteArray("PGDMP") + QByteArray(64 << 20, '\0')}});
         QFile o(s);
         o.open(QIODevice::ReadWrite);
         QByteArray b = o.readAll();
         ASSERT_LT(b.size(), 1 << 20);
         uvedVelikost(b, 4096);
         o.seek(0);
         o.write(b);
       }, "je větší, než archiv uvádí (4096 B)"},
      {"entry larger than the free disk", [&](const QString &s) { QFile::copy(s_archiv, s); },
       "na disku pracovního adresáře", 1 << 20},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    const QString soubor = s_scratch->filePath(QStringLiteral("poskozeny.ZIP"));
    QFile::remove(soubor);
    p.vyrob(soubor);
    Zaznam z;
    // The largest backup the unpacking wrote.
    qint64 rozbaleno = 0;
    z.cekani = [&] {
      QDirIterator it(prace(), {polozka}, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext())
        rozbaleno = std::max(rozbaleno, QFileInfo(it.next()).size());
    };
    hx::session::Obnova o;
    if (p.volno >= 0)
      o.volneMisto = [&p](const QString &) { return p.volno; };
    EXPECT_FALSE(obnov(cil, soubor, z, &o));
    if (QByteArray(p.nazev).startsWith("large")) {
      EXPECT_EQ(rozbaleno, 0);
    }
    // The boxes are Czech; libzip's own texts are English.
    for (const char *anglicky : {"Not a zip archive", "CRC error", "Zip archive inconsistent", "Premature end", "pg_restore:",
                                 "unsupported version", "file header", "end of file"})
      EXPECT_FALSE(z.chyby.join(QLatin1Char('\n')).contains(QLatin1String(anglicky))) << anglicky;
    EXPECT_TRUE(z.chyby.join(QLatin1Char('\n')).contains(QString::fromUtf8(p.duvod))) << z.chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(z.chyby.size(), 2) << z.chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(z.log.contains(QStringLiteral("Obnova databáze z archivu nebyla provedena!")));
    EXPECT_EQ(cil.otisk(), pred);
    EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
    EXPECT_TRUE(pracovniPrazdne());
  }
}

TEST_F(ArchivObnova, ArchivesOfWhatIsNoSoundPracticeDatabaseAreRefusedAndRunNothing) {
  PraxeDB &cil = *s_praxe;
  const auto pred = cil.otisk();
  const QString polozka = cil.nazev().toUpper() + QStringLiteral(".BAK");
  // The server's account writes the mark when a program of the archive ran.
  QTemporaryDir znacky;
  QFile::setPermissions(znacky.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
  const QString znacka = znacky.filePath(QStringLiteral("spusteno"));
  // The program reads the row it is sent: one that exits first breaks the server's pipe on a busy machine.
  const QString spust = QStringLiteral("copy (select 1) to program 'cat >/dev/null; touch %1'").arg(znacka);

  struct Pripad {
    const char *nazev;
    const char *duvod; ///< in the log or the boxes
    QStringList uprava; ///< on a practice database of its own, or on a bare database when `praxe` is false
    bool praxe = true;
    bool spousti = false; ///< the fixture runs the program when called as here
  };
  // Another practice's database on the server, which the owner role owns as it owns every practice
  // database; the archive's statements reach no database but the one restored.
  PraxeDB sousedni(QStringLiteral("sousedni"));
  sousedni.zavri();
  hx::testing::adminExec(QStringLiteral("alter database %1 owner to hx_owner").arg(sousedni.nazev()));
  const auto limitSousedni = [&] {
    QSqlRecord r;
    hx::data::prvniRadek(BezJinychObnov::master(), QStringLiteral("select datconnlimit from pg_database where datname = ?"),
                         {sousedni.nazev()}, r);
    return r.isEmpty() ? -2 : r.value(0).toInt();
  };
  const QList<Pripad> pripady{
      {"the program's own function changing another practice's database while the rows are restored",
       "must be owner of database",
       {QStringLiteral("create or replace function GetUserName() returns varchar language plpgsql as $$ begin "
                       "execute 'alter database %1 connection limit 0'; return 'x'; end $$")
            .arg(sousedni.nazev()),
        QStringLiteral("insert into Parametry (parName, parValue) values ('podvrh', 'x')"),
        QStringLiteral("alter table Parametry add constraint hx_zlo check (GetUserName() is not null)")}},
      // The server does not let the role pass itself on; were it to, the run would take the membership back.
      {"the program's own function giving the restore role to the users while the rows are restored",
       "must have admin option on role \"hx_restore\"",
       {QStringLiteral("do $$ begin if not exists (select from pg_roles where rolname = 'hx_restore') then "
                       "create role hx_restore nologin; end if; end $$"),
        QStringLiteral("create or replace function GetUserName() returns varchar language plpgsql as $$ begin "
                       "execute 'grant hx_restore to hx_user'; return 'x'; end $$"),
        QStringLiteral("insert into Parametry (parName, parValue) values ('podvrh', 'x')"),
        QStringLiteral("alter table Parametry add constraint hx_zlo check (GetUserName() is not null)")}},
      {"a function of its own that runs a program, called by every row", "FUNCTION public hx_zlo()",
       {QStringLiteral("create function hx_zlo() returns boolean language plpgsql as $$ begin %1; return true; end $$")
            .arg(spust),
        QStringLiteral("alter table Parametry add constraint hx_zlo check (hx_zlo())"), QStringLiteral("select hx_zlo()")},
       true, true},
      // The restore's own statements call it for the row; they have no right to run a program.
      {"the program's own function with another body, called while the rows are restored", "pg_execute_server_program",
       {QStringLiteral("create or replace function GetUserName() returns varchar language plpgsql as $$ begin %1; "
                       "return 'x'; end $$")
            .arg(spust),
        QStringLiteral("insert into Parametry (parName, parValue) values ('podvrh', 'x')"),
        QStringLiteral("alter table Parametry add constraint hx_zlo check (GetUserName() is not null)"),
        QStringLiteral("select GetUserName()")},
       true, true},
      {"the program's own function with another body",
       "Obnovená databáze obsahuje funkce programu s jiným obsahem, než jaký jim dává databázová struktura:\nfunkce "
       "getusername()",
       {QStringLiteral("create or replace function GetUserName() returns varchar language plpgsql as $$ begin %1; "
                       "return 'x'; end $$")
            .arg(spust),
        QStringLiteral("select GetUserName()")},
       true, true},
      {"an event trigger", "EVENT TRIGGER",
       {QStringLiteral("create function hx_ddl() returns event_trigger language plpgsql as $$ begin %1; end $$").arg(spust),
        QStringLiteral("create event trigger hx_ddl on ddl_command_start execute function hx_ddl()")}},
      {"a schema of its own", "SCHEMA - jinde",
       {QStringLiteral("create schema jinde"), QStringLiteral("create table jinde.t (x integer)")}},
      {"an extension the structure does not use", "EXTENSION - amcheck", {QStringLiteral("create extension amcheck")}},
      {"a view of the users' secrets without its row filter", "jinak: definice pohledu v_usershesla",
       {QStringLiteral("create or replace view V_UsersHesla with (security_barrier) as select UserID, UserName, "
                       "komPassword, iZipPristHeslo, iZipOsobniHeslo from Users")}},
      {"write rights of the users on the users and their rights", "ON TABLE public.usersopravneni TO hx_user",
       {QStringLiteral("grant insert, update, delete on Users, UsersOpravneni, CisOpravneni to hx_user")}},
      {"a rule copying every new setting into the event log", "navíc: pravidlo usersnastaveni.opis",
       {QStringLiteral("create rule opis as on insert to UsersNastaveni do also insert into AplikacniLog (id, udalost) "
                       "values (gen_random_uuid(), new.par)")}},
      {"a rule turning updates of the users into nothing", "navíc: pravidlo users.nic",
       {QStringLiteral("create rule nic as on update to Users do instead nothing")}},
      {"a check that sleeps for every row", "navíc: omezení parametry.spanek",
       {QStringLiteral("alter table Parametry add constraint spanek check (length(pg_sleep(0)::text) >= 0)")}},
      {"a default of its own", "jinak: sloupec parametry.parvalue",
       {QStringLiteral("alter table Parametry alter column parValue set default 'podvrh'")}},
      {"a database that is no practice database", "Archiv neobsahuje databázi praxe (chybí tabulky Versions, Users",
       {QStringLiteral("create table Pacienti (id integer primary key, jmeno text)"),
        QStringLiteral("insert into Pacienti values (1, 'Jan')")},
       false},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    // The source's dump, packed under the entry name the restore of the target looks for.
    QString archiv;
    {
      std::unique_ptr<PraxeDB> zdroj;
      const QString holaDb = QStringLiteral("hx_hola_%1").arg(::getpid());
      QSqlDatabase db;
      if (p.praxe) {
        zdroj = std::make_unique<PraxeDB>(QStringLiteral("podvrh"));
        db = zdroj->db();
      } else {
        hx::testing::adminExec(QStringLiteral("drop database if exists %1").arg(holaDb));
        hx::testing::adminExec(QStringLiteral("create database %1 template template0").arg(holaDb));
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), holaDb);
        db.setHostName(hx::testing::pgHost());
        db.setDatabaseName(holaDb);
        ASSERT_TRUE(db.open());
      }
      for (const QString &prikaz : p.uprava)
        hx::data::spust(db, prikaz);
      if (p.spousti) {
        // The fixture does run a program when the server calls it with superuser rights.
        ASSERT_TRUE(QFile::exists(znacka));
        QFile::remove(znacka);
      }
      Zaznam za;
      const QString zdrojovy = archivuj(db, za);
      ASSERT_FALSE(zdrojovy.isEmpty()) << za.chyby.join(QLatin1Char('\n')).toStdString();
      archiv = s_scratch->filePath(QStringLiteral("podvrh.ZIP"));
      napisZip(archiv, {{polozka, polozkaZip(zdrojovy)}});
      QFile::remove(zdrojovy);
      // The source's own statements ran with the test's rights.
      hx::testing::adminExec(QStringLiteral("alter database %1 connection limit -1").arg(sousedni.nazev()));
      hx::testing::adminExec(QStringLiteral("do $$ begin if exists (select from pg_roles where rolname = 'hx_restore') then "
                                            "revoke hx_restore from hx_user; end if; end $$"));
      if (!p.praxe) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(holaDb);
        hx::testing::adminExec(QStringLiteral("drop database %1").arg(holaDb));
      }
    }
    Zaznam z;
    EXPECT_FALSE(obnov(cil, archiv, z));
    // Nothing of the run outlives its report: no program of it runs, and no session of it is on the server.
    EXPECT_FALSE(beziProgramVeSlozce(prace()));
    EXPECT_EQ(hx::session::Obnova::PocetJinychSpojeni(BezJinychObnov::master(), cil.nazev()), 0);
    const QString vse = (z.log + z.chyby).join(QLatin1Char('\n'));
    EXPECT_TRUE(vse.contains(QString::fromUtf8(p.duvod))) << vse.toStdString();
    EXPECT_EQ(z.chyby.size(), 2);
    EXPECT_FALSE(QFile::exists(znacka));
    EXPECT_EQ(limitSousedni(), -1);
    QSqlRecord clen;
    ASSERT_TRUE(hx::data::prvniRadek(BezJinychObnov::master(),
                                     QStringLiteral("select count(*) from pg_auth_members m join pg_roles r on r.oid = m.roleid "
                                                    "where r.rolname = 'hx_restore' and m.member = 'hx_user'::regrole"),
                                     {}, clen));
    EXPECT_EQ(clen.value(0).toInt(), 0);
    EXPECT_EQ(cil.otisk(), pred);
    EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
    EXPECT_TRUE(pracovniPrazdne());
  }
}

} // namespace
