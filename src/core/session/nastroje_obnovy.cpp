// The restore's work on the server: content checks, working databases, the restore role's login, reference structures.
#include "core/session/nastroje_obnovy.h"

#include "core/session/struktura_db.h"

#include "core/data/HX_U_FCE_Loginy.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QMultiHash>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <libpq-fe.h>

#include <poll.h>

#include <algorithm>

namespace hx::session::nastroje {

namespace {

// The tables without which no version of the program can work with a database.
const char *const kTabulkyPraxe[] = {"Versions",  "Users",    "UsersOpravneni", "CisOpravneni", "CisSkupinyOpravneni",
                                     "CisOpravneniSkupin", "Settings", "UsersNastaveni", "Parametry", "Kartoteka",
                                     "AplikacniLog"};

// What a practice database may hold of server code: the functions of the program's upgrade script,
// in any of its steps, each with a body as one of the steps wrote it, and the extensions it creates.
struct KodPraxe {
  QMultiHash<QString, QString> funkce; ///< lower-case name -> body
  QSet<QString> rozsireni;
};

const KodPraxe &kodPraxe() {
  static const KodPraxe kod = [] {
    KodPraxe k;
    k.rozsireni << QStringLiteral("plpgsql");
    QList<TRec_VerzeDB> kroky;
    NactiSkriptUpgradeDB(kroky);
    static const QRegularExpression zacatek(
        QStringLiteral("\\bcreate\\s+(?:or\\s+replace\\s+)?function\\s+(?:public\\.)?\"?(\\w+)\"?\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression telo(QStringLiteral("\\bas\\s+(\\$\\w*\\$)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rozsireni(
        QStringLiteral("\\bcreate\\s+extension\\s+(?:if\\s+not\\s+exists\\s+)?\"?(\\w+)\"?"), QRegularExpression::CaseInsensitiveOption);
    for (const TRec_VerzeDB &krok : std::as_const(kroky))
      for (const QString &polozka : krok.sql) {
        const QString sql = NahradZastupneZnaky(polozka);
        for (auto it = zacatek.globalMatch(sql); it.hasNext();) {
          const QRegularExpressionMatch m = it.next();
          const QRegularExpressionMatch t = telo.match(sql, m.capturedEnd());
          if (!t.hasMatch())
            continue;
          const qsizetype od = t.capturedEnd();
          const qsizetype konec = sql.indexOf(t.captured(1), od);
          if (konec > od)
            k.funkce.insert(m.captured(1).toLower(), sql.mid(od, konec - od));
        }
        for (auto it = rozsireni.globalMatch(sql); it.hasNext();)
          k.rozsireni << it.next().captured(1).toLower();
      }
    return k;
  }();
  return kod;
}

// Refuses a database (or its table of contents) without the tables of a practice database; `tabulky`
// holds its table names in lower case.
void zkontrolujTabulkyPraxe(const QSet<QString> &tabulky) {
  QStringList chybi;
  for (const char *t : kTabulkyPraxe)
    if (!tabulky.contains(QString::fromLatin1(t).toLower()))
      chybi << QString::fromLatin1(t);
  if (!chybi.isEmpty())
    throw ChybaKroku(QStringLiteral("Archiv neobsahuje databázi praxe (chybí tabulky %1).").arg(chybi.join(QStringLiteral(", "))));
}

// What a table of contents of a practice database's dump holds; everything else is refused. Longer
// kinds first, as a kind may begin with a shorter one.
const char *const kDruhyObsahu[] = {"SEQUENCE OWNED BY", "CHECK CONSTRAINT", "FK CONSTRAINT", "SEQUENCE SET", "TABLE DATA",
                                    "ROW SECURITY", "STATISTICS", "CONSTRAINT", "EXTENSION", "FUNCTION", "SEQUENCE",
                                    "TRIGGER", "COMMENT", "DEFAULT", "POLICY", "SCHEMA", "INDEX", "TABLE", "VIEW", "RULE",
                                    "ACL"};


// The server's functions that make a large object, which the structure takes from everyone where the server lets it.
const char *const kFunkceVelkychObjektu[] = {"lo_creat(integer)", "lo_create(oid)", "lo_from_bytea(oid, bytea)",
                                             "lo_import(text)", "lo_import(text, oid)"};

// An item of a large object (its data, its metadata, its rights or comment): no practice database has one, so
// it is left out of the restore.
bool jePolozkaVelkehoObjektu(const QString &zbytek) {
  for (const char *d : {"BLOB ", "BLOBS ", "BLOB METADATA "})
    if (zbytek.startsWith(QLatin1String(d)))
      return true;
  for (const char *d : {"ACL - LARGE OBJECT ", "COMMENT - LARGE OBJECT ", "SECURITY LABEL - LARGE OBJECT "})
    if (zbytek.startsWith(QLatin1String(d)))
      return true;
  return false;
}

// The rights taken from everyone on those functions, which the archive carries where its database had them taken:
// the restore takes them itself where it may.
bool jePravoFunkceVelkychObjektu(const QString &zbytek) {
  static const QString uvod = QStringLiteral("ACL pg_catalog FUNCTION ");
  if (!zbytek.startsWith(uvod))
    return false;
  for (const char *f : kFunkceVelkychObjektu)
    if (zbytek.mid(uvod.size()).startsWith(QLatin1String(f) + QLatin1Char(' ')))
      return true;
  return false;
}

} // namespace

// Reads the archive's table of contents (the output of pg_restore --list) and refuses it when it is no
// practice database's or holds objects that none has: other schemas, functions the program does not
// know, event triggers, languages, extensions beyond those the structure uses; its items otherwise. Large
// objects are left out (counted in `velkeObjekty`), as are the rights on the server's functions that make them.
QList<PolozkaObsahu> zkontrolujObsahArchivu(const QByteArray &vypis, int *velkeObjekty) {
  QList<PolozkaObsahu> polozky;
  static const QRegularExpression radekObsahu(QStringLiteral("^\\d+; \\d+ \\d+ (.*)$"));
  const KodPraxe &kod = kodPraxe();
  QSet<QString> tabulky;
  QStringList odmitnute;
  if (velkeObjekty)
    *velkeObjekty = 0;
  for (const QString &r : QString::fromUtf8(vypis).split(QLatin1Char('\n'))) {
    // Not trimmed: an object without an owner (an extension) ends with the blank before its empty owner.
    const QString radek = r.endsWith(QLatin1Char('\r')) ? r.chopped(1) : r;
    if (radek.trimmed().isEmpty() || radek.startsWith(QLatin1Char(';')))
      continue;
    const QRegularExpressionMatch m = radekObsahu.match(radek);
    QString druh;
    QString zbytek = m.captured(1);
    if (m.hasMatch() && (jePolozkaVelkehoObjektu(zbytek) || jePravoFunkceVelkychObjektu(zbytek))) {
      if (velkeObjekty && zbytek.startsWith(QLatin1String("BLOB ")))
        ++*velkeObjekty;
      continue;
    }
    for (const char *d : kDruhyObsahu)
      if (zbytek.startsWith(QString::fromLatin1(d) + QLatin1Char(' '))) {
        druh = QString::fromLatin1(d);
        zbytek = zbytek.mid(druh.size() + 1);
        break;
      }
    // The rest is the schema, the object's name and the owner; the name may hold blanks.
    const QString schema = zbytek.section(QLatin1Char(' '), 0, 0);
    const QString nazev = zbytek.section(QLatin1Char(' '), 1, -2);
    bool ok = m.hasMatch() && !druh.isEmpty();
    if (ok && (druh == QLatin1String("COMMENT") || druh == QLatin1String("ACL")))
      ok = schema == QLatin1String("public") ||
           (schema == QLatin1String("-") &&
            (nazev == QLatin1String("SCHEMA public") ||
             (nazev.startsWith(QLatin1String("EXTENSION ")) && kod.rozsireni.contains(nazev.mid(10).toLower()))));
    else if (ok && druh == QLatin1String("SCHEMA"))
      ok = schema == QLatin1String("-") && nazev == QLatin1String("public");
    else if (ok && druh == QLatin1String("EXTENSION"))
      ok = schema == QLatin1String("-") && kod.rozsireni.contains(nazev.toLower());
    else if (ok)
      ok = schema == QLatin1String("public");
    if (ok && druh == QLatin1String("FUNCTION"))
      ok = kod.funkce.contains(nazev.section(QLatin1Char('('), 0, 0).toLower());
    if (ok && druh == QLatin1String("TABLE"))
      tabulky << nazev.toLower();
    if (ok)
      polozky.append({radek, druh, nazev});
    if (!ok)
      odmitnute << radek;
  }
  if (!odmitnute.isEmpty()) {
    const qsizetype pocet = odmitnute.size();
    if (pocet > 5)
      odmitnute = odmitnute.mid(0, 5) << QStringLiteral("…");
    throw ChybaKroku(QStringLiteral("Archiv obsahuje objekty, které databáze praxe nemá (%1), a nebude obnoven:\n").arg(pocet) +
                     odmitnute.join(QLatin1Char('\n')));
  }
  zkontrolujTabulkyPraxe(tabulky);
  return polozky;
}

// The same rules on the restored database's catalog, which holds what the archive's statements really
// made, whatever its table of contents said; and the structure version of a practice database.
void zkontrolujObnovenouDatabazi(const QSqlDatabase &db, const std::function<void(const QString &)> &zapis) {
  const KodPraxe &kod = kodPraxe();
  QStringList nalezy;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select nspname from pg_namespace where nspname not in ('public', "
                                                   "'information_schema') and nspname !~ '^pg_' order by 1"));
  while (q.next())
    nalezy << QStringLiteral("schéma ") + q.value(0).toString();
  // The functions of an allowed extension are the extension's, checked with it.
  q = hx::data::spust(db, QStringLiteral("select p.proname, p.prosrc, l.lanname, p.oid::regprocedure::text from pg_proc p "
                                         "join pg_language l on l.oid = p.prolang "
                                         "where p.pronamespace = 'public'::regnamespace and not exists (select from "
                                         "pg_depend d where d.classid = 'pg_proc'::regclass and d.objid = p.oid and "
                                         "d.deptype = 'e') order by 4"));
  // A function of the program's name whose body none of the steps wrote is no function of the program.
  QStringList jinak;
  while (q.next()) {
    const QString nazev = q.value(0).toString().toLower();
    const QString jazyk = q.value(2).toString();
    const bool znama = (jazyk == QLatin1String("sql") || jazyk == QLatin1String("plpgsql")) &&
                       kod.funkce.values(nazev).contains(q.value(1).toString());
    if (!znama)
      (kod.funkce.contains(nazev) ? jinak : nalezy) << QStringLiteral("funkce ") + q.value(3).toString();
  }
  q = hx::data::spust(db, QStringLiteral("select evtname from pg_event_trigger order by 1"));
  while (q.next())
    nalezy << QStringLiteral("spouštěč událostí ") + q.value(0).toString();
  q = hx::data::spust(db, QStringLiteral("select extname from pg_extension order by 1"));
  while (q.next())
    if (!kod.rozsireni.contains(q.value(0).toString().toLower()))
      nalezy << QStringLiteral("rozšíření ") + q.value(0).toString();
  q = hx::data::spust(db, QStringLiteral("select lanname from pg_language where lanname not in ('internal', 'c', 'sql', "
                                         "'plpgsql') order by 1"));
  while (q.next())
    nalezy << QStringLiteral("jazyk ") + q.value(0).toString();
  if (!nalezy.isEmpty() || !jinak.isEmpty()) {
    QStringList casti;
    if (!jinak.isEmpty())
      casti << QStringLiteral("Obnovená databáze obsahuje funkce programu s jiným obsahem, než jaký jim dává databázová "
                              "struktura:\n") +
                   jinak.mid(0, 5).join(QLatin1Char('\n'));
    if (!nalezy.isEmpty())
      casti << QStringLiteral("Obnovená databáze obsahuje objekty, které databáze praxe nemá:\n") +
                   nalezy.mid(0, 5).join(QLatin1Char('\n'));
    throw ChybaKroku(casti.join(kDvaRadky));
  }

  QSet<QString> tabulky;
  q = hx::data::spust(db, QStringLiteral("select relname from pg_class where relnamespace = 'public'::regnamespace "
                                         "and relkind in ('r', 'p')"));
  while (q.next())
    tabulky << q.value(0).toString().toLower();
  zkontrolujTabulkyPraxe(tabulky);
  QString verze;
  if (AktualniVerzeDB(db, &verze) <= 0)
    throw ChybaKroku(QStringLiteral("Archiv neobsahuje databázi praxe (chybí verze databázové struktury)."));
  zapis(QStringLiteral("Verze databázové struktury: ") + verze);
}

// Drops a working database of a restore, owned by the owner role or by the restore role, whose sessions
// it ends.
void zrusDatabazi(const QSqlDatabase &master, const QString &nazev) {
  JakoVlastnik jako(master);
  hx::data::spust(master, QStringLiteral("drop database if exists %1 with (force)").arg(hx::data::identifikatorRole(master, nazev)));
}

// What the restore role made in the database `db` is connected to, the database itself included, goes
// to the owner role.
void predejVlastnikovi(const QSqlDatabase &db) {
  JakoVlastnik jako(db);
  hx::data::spust(db, QStringLiteral("reassign owned by hx_restore to hx_owner"));
}

// The statements of rights, in one transaction.
void udelPrava(const QSqlDatabase &db, const QStringList &prava) {
  hx::data::Transakce t(db);
  for (const QString &p : prava)
    hx::data::spust(db, p);
  t.commit();
}

bool bezVelkychObjektu(const QSqlDatabase &db) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, QStringLiteral("select rolsuper from pg_roles where rolname = current_user"), {}, r) ||
      !r.value(0).toBool())
    return false;
  QStringList funkce;
  for (const char *f : kFunkceVelkychObjektu)
    funkce << QStringLiteral("pg_catalog.") + QLatin1String(f);
  hx::data::spust(db, QStringLiteral("revoke execute on function %1 from public").arg(funkce.join(QStringLiteral(", "))));
  return true;
}

bool existujeDatabaze(const QSqlDatabase &master, const QString &nazev) {
  QSqlRecord r;
  return hx::data::prvniRadek(master, QStringLiteral("select 1 from pg_database where datname = ?"), {nazev}, r);
}

namespace {

// The practice users make no temporary objects, whatever the database copied had left them: a restored database
// and its reference are the same in that whichever version the archive is of.
void bezDocasnychObjektu(const QSqlDatabase &master, const QString &ident) {
  hx::data::spust(master, QStringLiteral("revoke temporary on database %1 from public").arg(ident));
}

} // namespace

// The new database gets the encoding, collation and connection rights of the one it replaces, so that
// lists sort and logins connect as before; its owner is `vlastnik`.
void vytvorDatabaziJako(const QSqlDatabase &master, const QString &nova, const QString &vzor, const QString &vlastnik) {
  const QString ident = hx::data::identifikatorRole(master, nova);
  QSqlRecord r;
  // Through jsonb, so that the ICU locale is found under its name of this server's version.
  if (!hx::data::prvniRadek(master,
                            QStringLiteral("select pg_encoding_to_char(d.encoding), d.datcollate, d.datctype, "
                                           "d.datlocprovider::text, coalesce(to_jsonb(d) ->> 'daticulocale', "
                                           "to_jsonb(d) ->> 'datlocale'), d.datacl is null "
                                           "from pg_database d where d.datname = ?"),
                            {vzor}, r)) {
    JakoVlastnik jako(master);
    hx::data::spust(master, QStringLiteral("create database %1 owner %2 template template0 encoding 'UTF8'").arg(ident, vlastnik));
    bezDocasnychObjektu(master, ident);
    return;
  }
  JakoVlastnik jako(master);
  QString sql = QStringLiteral("create database %1 owner %2 template template0 encoding %3 lc_collate %4 lc_ctype %5")
                    .arg(ident, vlastnik, literal(master, r.value(0).toString()), literal(master, r.value(1).toString()),
                         literal(master, r.value(2).toString()));
  const QString icu = r.value(4).toString();
  if (r.value(3).toString() == QLatin1String("i") && !icu.isEmpty())
    sql += QStringLiteral(" locale_provider icu icu_locale %1").arg(literal(master, icu));
  hx::data::spust(master, sql);
  if (!r.value(5).toBool()) {
    hx::data::spust(master, QStringLiteral("revoke all on database %1 from public").arg(ident));
    QSqlQuery q = hx::data::spust(
        master, QStringLiteral("select case when a.grantee = 0 then 'public' else quote_ident(pg_get_userbyid(a.grantee)) end, "
                               "a.privilege_type from pg_database d cross join lateral aclexplode(d.datacl) a "
                               "where d.datname = ? and a.grantee <> d.datdba"),
        {vzor});
    QStringList granty;
    while (q.next())
      granty << QStringLiteral("grant %1 on database %2 to %3").arg(q.value(1).toString(), ident, q.value(0).toString());
    for (const QString &g : std::as_const(granty))
      hx::data::spust(master, g);
  }
  bezDocasnychObjektu(master, ident);
}

// The roles the practice tables are granted to exist on every server the program set up; a server
// that is new to the archive gets them before the grants are restored.
void zajistiRole(const QSqlDatabase &master) {
  hx::data::spust(master, QStringLiteral(
                              "do $$ begin "
                              "if not exists (select from pg_roles where rolname = 'hx_user') then create role hx_user nologin; end if; "
                              "if not exists (select from pg_roles where rolname = 'hx_admin') then create role hx_admin nologin createrole; "
                              "grant hx_user to hx_admin; end if; "
                              "if not exists (select from pg_roles where rolname = 'hx_backup') then create role hx_backup nologin; "
                              "grant hx_user to hx_backup; grant pg_read_all_data to hx_backup; end if; "
                              "if not exists (select from pg_roles where rolname = 'hx_owner') then create role hx_owner nologin; "
                              "grant hx_owner to hx_admin; end if; "
                              "if not exists (select from pg_roles where rolname = 'hx_restore') then create role hx_restore nologin; end if; "
                              "if not pg_has_role('hx_owner', 'hx_restore', 'member') then grant hx_restore to hx_owner; end if; "
                              "end $$"));
}

// The members an archive's statements may have given the restore's roles (the owner role has the
// administrators' role, the restore role the owner role): revoked, and returned so that the run can
// refuse the archive.
QStringList odeberCleny(const QSqlDatabase &master) {
  QStringList clenove;
  QSqlQuery q = hx::data::spust(master, QStringLiteral("select quote_ident(r.rolname), quote_ident(m.member::regrole::text) "
                                                       "from pg_auth_members m join pg_roles r on r.oid = m.roleid "
                                                       "where (r.rolname = 'hx_owner' and m.member <> 'hx_admin'::regrole) "
                                                       "or (r.rolname = 'hx_restore' and m.member <> 'hx_owner'::regrole)"));
  QList<std::pair<QString, QString>> clenstvi;
  while (q.next())
    clenstvi.append({q.value(0).toString(), q.value(1).toString()});
  for (const auto &[role, clen] : std::as_const(clenstvi)) {
    hx::data::spust(master, QStringLiteral("revoke %1 from %2").arg(role, clen));
    clenove << clen;
  }
  return clenove;
}

// The restore's roles back to what they are between restores: no login, no password, no right to
// create databases, no settings of their own, and no members but those above.
QStringList zavriRoleObnovy(const QSqlDatabase &master) {
  const QStringList clenove = odeberCleny(master);
  QSqlRecord r;
  if (hx::data::prvniRadek(master, QStringLiteral("select 1 from pg_roles where rolname = 'hx_restore'"), {}, r)) {
    hx::data::spust(master, QStringLiteral("alter role hx_restore nologin nocreatedb password null valid until 'infinity'"));
    hx::data::spust(master, QStringLiteral("alter role hx_restore reset all"));
  }
  hx::data::spust(master, QStringLiteral("alter role hx_owner nologin nocreatedb password null valid until 'infinity'"));
  hx::data::spust(master, QStringLiteral("alter role hx_owner reset all"));
  return clenove;
}

PrihlaseniVlastnika::PrihlaseniVlastnika(const QSqlDatabase &master, const PracovniAdresar &pracovni) : m_master(master) {
  QByteArray nahodne(24, Qt::Uninitialized);
  QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(nahodne.data()),
                                       reinterpret_cast<quint32 *>(nahodne.data() + nahodne.size()));
  const QByteArray heslo = nahodne.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  PGconn *c = nativni(master);
  char *overovac = c ? PQencryptPasswordConn(c, heslo.constData(), kObnovujici.toUtf8().constData(), "scram-sha-256") : nullptr;
  if (!overovac)
    throw ChybaKroku(QStringLiteral("Heslo role %1 nelze připravit.").arg(kObnovujici));
  const QString sql = QStringLiteral("alter role hx_restore login password '%1' valid until %2")
                          .arg(QString::fromLatin1(overovac),
                               literal(master, QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODate)));
  PQfreemem(overovac);
  m_soubor = pracovni.soubor(QStringLiteral(".pgpass"));
  QFile f(m_soubor);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      f.write("*:*:*:" + kObnovujici.toUtf8() + ':' + heslo + '\n') < 0)
    throw ChybaKroku(QStringLiteral("Soubor hesla nelze zapsat: ") + f.errorString());
  f.close();
  hx::data::spust(master, sql);
  m_aktivni = true;
}

PrihlaseniVlastnika::~PrihlaseniVlastnika() {
  try {
    ukonci();
  } catch (const std::exception &) {
  }
}

QStringList PrihlaseniVlastnika::ukonci() {
  QFile::remove(m_soubor);
  if (!m_aktivni)
    return {};
  m_aktivni = false;
  return zavriRoleObnovy(m_master);
}

RuseniNaPozadi::RuseniNaPozadi(const QSqlDatabase &db, const QString &sql) : m_c(nativni(db)) {
  if (!m_c || PQsendQuery(m_c, sql.toUtf8().constData()) != 1) {
    m_chyba = m_c ? QString::fromUtf8(PQerrorMessage(m_c)).trimmed() : QStringLiteral("Spojení s databází není navázáno.");
    m_c = nullptr;
  }
}

RuseniNaPozadi::~RuseniNaPozadi() { dokonci({}); }

QString RuseniNaPozadi::dokonci(const std::function<void()> &cekani) {
  if (!m_c)
    return m_chyba;
  while (PQisBusy(m_c)) {
    pollfd p{PQsocket(m_c), POLLIN, 0};
    ::poll(&p, 1, 50);
    if (PQconsumeInput(m_c) != 1)
      break;
    if (cekani)
      cekani();
  }
  while (PGresult *r = PQgetResult(m_c)) {
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
      m_chyba = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
  }
  m_c = nullptr;
  return m_chyba;
}

// The databases a role owns.
QStringList databazeRole(const QSqlDatabase &master, const QString &role) {
  QStringList out;
  QSqlQuery q = hx::data::spust(master, QStringLiteral("select datname from pg_database d join pg_roles r on r.oid = d.datdba "
                                                       "where r.rolname = ?"),
                                {role});
  while (q.next())
    out << q.value(0).toString();
  return out;
}

// The statements of rights the archive's table of contents carries, written out by pg_restore without
// running anything.
QStringList pravaVArchivu(const QList<PolozkaObsahu> &obsah, const QString &soubor, const PracovniAdresar &pracovni,
                          qint32 verze, const std::function<void()> &cekani) {
  QStringList radky;
  for (const PolozkaObsahu &p : obsah)
    if (p.druh == QLatin1String("ACL"))
      radky << p.radek;
  if (radky.isEmpty())
    return {};
  const QString seznam = pracovni.soubor(QStringLiteral("seznam-prav.txt"));
  QFile f(seznam);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      f.write(radky.join(QLatin1Char('\n')).toUtf8() + '\n') < 0 || !f.flush())
    throw ChybaKroku(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(seznam, f.errorString()));
  f.close();
  const QByteArray sql = Program(QStringLiteral("pg_restore"),
                                 {QStringLiteral("--use-list=") + seznam, QStringLiteral("--file=-"), soubor}, Prihlaseni{},
                                 verze, true)
                             .dokonci(cekani);
  QFile::remove(seznam);
  return PrikazyPrav(sql);
}

// A working database of a restore: the practice database's name (cut to leave room) and a suffix.
QString prefixPraceDb(const QString &databaze) { return databaze.left(40); }

QString databazeStruktury(const QString &databaze, qint64 verzeDb) {
  return prefixPraceDb(databaze) + QStringLiteral("_struktura_") + QString::number(verzeDb);
}

QByteArray klicStruktury(const QSqlDatabase &master, const QString &databaze, const QList<TRec_VerzeDB> &kroky,
                         qint32 verzeServeru) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  // The database's rights count as the set the users hold, not as the text of its list, whose order and grantors
  // change as the restore creates the database under one role and hands it to another.
  h.addData(QByteArrayLiteral("2\n"));
  h.addData(QByteArray::number(verzeServeru) + '\n');
  QSqlRecord r;
  if (hx::data::prvniRadek(master,
                           QStringLiteral("select concat_ws(' ', pg_encoding_to_char(d.encoding), d.datcollate, d.datctype, "
                                          "d.datlocprovider::text, coalesce(to_jsonb(d) ->> 'daticulocale', to_jsonb(d) ->> "
                                          "'datlocale'), coalesce((select string_agg(case when x.grantee = 0 then 'public' else "
                                          "pg_get_userbyid(x.grantee) end || ':' || x.privilege_type, ',' order by 1) "
                                          "from aclexplode(d.datacl) x where x.grantee <> d.datdba), '-')) "
                                          "from pg_database d where d.datname = ?"),
                           {databaze}, r))
    h.addData(r.value(0).toString().toUtf8());
  h.addData(QByteArrayLiteral("\n"));
  for (const TRec_VerzeDB &k : kroky) {
    h.addData(QByteArray::number(k.verze) + '\n');
    for (const QString &s : k.sql)
      h.addData(QByteArray::number(s.size()) + ':' + s.toUtf8());
  }
  return h.result().toHex();
}

QByteArray otiskStruktury(const QByteArray &klic, const QMap<QString, QString> &struktura, const QStringList &prava) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  h.addData(klic + '\n');
  for (auto it = struktura.cbegin(); it != struktura.cend(); ++it)
    h.addData(QByteArray::number(it.key().size()) + ':' + it.key().toUtf8() + QByteArray::number(it.value().size()) + ':' +
              it.value().toUtf8());
  h.addData(QByteArrayLiteral("\n"));
  for (const QString &p : prava)
    h.addData(p.toUtf8() + '\n');
  return h.result().toHex();
}

// The comment of a kept reference: its two digests, then its rights one to a line.
QString komentarStruktury(const QByteArray &klic, const QByteArray &otisk, const QStringList &prava) {
  return kPrefixStruktury + QString::fromLatin1(klic) + QLatin1Char(' ') + QString::fromLatin1(otisk) + QLatin1Char('\n') +
         prava.join(QLatin1Char('\n'));
}

QStringList pracovniDatabaze(const QSqlDatabase &master, const QString &databaze, const QString &druh) {
  const QString prefix = prefixPraceDb(databaze);
  QStringList out;
  QSqlQuery q = hx::data::spust(master,
                                QStringLiteral("select datname from pg_database where left(datname, length(?)) = ? "
                                               "and substr(datname, length(?) + 1) ~ ? order by datname"),
                                {prefix, prefix, prefix, QStringLiteral("^_%1_[0-9]+$").arg(druh)});
  while (q.next())
    out << q.value(0).toString();
  return out;
}

// The kept structures of versions older than this program's newest: one is kept only while an archive of
// its version is restored, and no restore runs beside the one holding the restore lock. Newer ones belong
// to a newer program on the same server.
QStringList zrusStarsiStruktury(const QSqlDatabase &master, const QString &databaze) {
  QList<TRec_VerzeDB> skript;
  if (!NactiSkriptUpgradeDB(skript))
    return {};
  qint64 nejnovejsi = 0;
  for (const TRec_VerzeDB &k : std::as_const(skript))
    nejnovejsi = std::max(nejnovejsi, k.verze);
  QStringList zruseno;
  for (const QString &d : pracovniDatabaze(master, databaze, QStringLiteral("struktura")))
    if (d.section(QLatin1Char('_'), -1).toLongLong() < nejnovejsi) {
      zrusDatabazi(master, d);
      zruseno << d;
    }
  return zruseno;
}

// What a killed restore of the practice database left on the server; only with the restore lock held.
QStringList uklidDatabazi(const QSqlDatabase &master, const QString &databaze) {
  QStringList uklizeno;
  // While the practice database is missing, its renamed copy is all that holds the practice's data.
  if (!existujeDatabaze(master, databaze))
    return uklizeno;
  for (const QString &druh : {QStringLiteral("obnova"), QStringLiteral("puvodni"), QStringLiteral("vzor")})
    for (const QString &d : pracovniDatabaze(master, databaze, druh)) {
      zrusDatabazi(master, d);
      uklizeno << d;
    }
  uklizeno += zrusStarsiStruktury(master, databaze);
  QSqlQuery q = hx::data::spust(master, QStringLiteral("select rolname from pg_roles where rolname in ('hx_owner', 'hx_restore') "
                                                       "and (rolcanlogin or rolcreatedb) order by 1"));
  QStringList role;
  while (q.next())
    role << q.value(0).toString();
  if (!role.isEmpty()) {
    zavriRoleObnovy(master);
    uklizeno += role;
  }
  return uklizeno;
}

} // namespace hx::session::nastroje
