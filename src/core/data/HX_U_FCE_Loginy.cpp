// Login roles on PostgreSQL: creating, changing, dropping, memberships and the server questions.
#include "core/data/HX_U_FCE_Loginy.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlDriver>
#include <QtSql/QSqlRecord>

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

namespace {

// Borrows the libpq connection under the Qt one. The driver's handle is a QVariant that holds a
// PGconn pointer, and constData() points at that stored pointer, hence the double indirection. The
// cast fits only Qt's PostgreSQL driver. The driver keeps ownership, so the result must not be
// closed here; it is null without a driver or a valid handle, and both callers check for that.
PGconn *pg(const QSqlDatabase &db) {
  const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
  return h.isValid() ? *static_cast<PGconn *const *>(h.constData()) : nullptr;
}

// A password verifier made on the client, so that the clear password is never part of a statement
// the server might log.
QString overovac(const QSqlDatabase &db, const QString &userName, const QString &password) {
  PGconn *c = pg(db);
  if (!c)
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  const QByteArray p = password.toUtf8();
  const QByteArray u = userName.toUtf8();
  // Naming the method spares libpq a question to the server about its password_encryption setting.
  char *v = PQencryptPasswordConn(c, p.constData(), u.constData(), "scram-sha-256");
  if (!v)
    throw EHX_Databaze(QString::fromUtf8(PQerrorMessage(c)).trimmed());
  // The verifier is plain ASCII in memory allocated by libpq, so it is copied before PQfreemem
  // releases it.
  const QString out = QString::fromLatin1(v);
  PQfreemem(v);
  return out;
}

// Asks with both names bound. If either role is missing, the join yields no row and the answer is
// false. pg_has_role counts indirect memberships too and takes a superuser as a member of every
// role.
bool jeClenem(const QSqlDatabase &db, const QString &userName, const QString &role) {
  QSqlRecord r;
  try {
    return hx::data::prvniRadek(db,
                                QStringLiteral("select pg_has_role(r.oid, g.oid, 'member') from pg_roles r, pg_roles g "
                                               "where r.rolname = ? and g.rolname = ?"),
                                {userName, role}, r) &&
           r.value(0).toBool();
  } catch (const EHX_Databaze &) {
    // A failed question reads as "not a member", so the callers cannot tell the two apart.
    return false;
  }
}

// Swallows database errors of the statement only. The text is put together before the call, so an
// error from identifikatorRole arises outside this try; that is why the callers wrap the call in a
// try of their own.
void bezChyb(const QSqlDatabase &db, const QString &sql) {
  try {
    hx::data::spust(db, sql);
  } catch (const EHX_Databaze &) {
  }
}

} // namespace

namespace hx::data {

QString identifikatorRole(const QSqlDatabase &db, const QString &name) {
  PGconn *c = pg(db);
  const QByteArray n = name.toUtf8();
  // libpq adds the double quotes and doubles any inside, so a"b becomes "a""b". It needs the
  // connection to know the text encoding and returns null for text invalid in it; a missing
  // connection ends in the same exception.
  char *q = c ? PQescapeIdentifier(c, n.constData(), size_t(n.size())) : nullptr;
  if (!q)
    throw EHX_Databaze(QStringLiteral("Neplatné jméno uživatele: ") + name);
  const QString out = QString::fromUtf8(q);
  PQfreemem(q);
  return out;
}

} // namespace hx::data

bool ZjistiVerziSQLServeru(const QSqlDatabase &db, qint32 &verze) {
  try {
    QSqlRecord r;
    // Integer division leaves the major version: 150004 / 10000 gives 15.
    if (!hx::data::prvniRadek(db, QStringLiteral("select current_setting('server_version_num')::integer / 10000"), {}, r))
      return false;
    verze = r.value(0).toInt();
    return true;
  } catch (const EHX_Databaze &) {
    return false;
  }
}

// The identifier is the role's oid as text, and `sid` is written only on success. The group roles
// are excluded by name because pg_has_role counts a role as a member of itself, so hx_user would
// otherwise pass for a blocked user.
bool ZjistiSIDLoginu(const QSqlDatabase &db, const QString &userName, QString &sid) {
  try {
    QSqlRecord r;
    // A blocked user's role keeps its place among the users while it may not log in.
    if (!hx::data::prvniRadek(db,
                              QStringLiteral("select oid from pg_roles where rolname = ? and (rolcanlogin or "
                                             "(pg_has_role(oid, 'hx_user', 'member') and rolname not in "
                                             "('hx_user', 'hx_admin', 'hx_backup', 'hx_owner')))"),
                              {userName}, r))
      return false;
    sid = r.value(0).toString();
    return true;
  } catch (const EHX_Databaze &) {
    return false;
  }
}

void VytvorLoginSQL(const QSqlDatabase &db, const QString &userName, const QString &, const QString &,
                    const QString &password) {
  const QString role = hx::data::identifikatorRole(db, userName);
  // CREATE ROLE takes no bound parameters, so the name goes in as a quoted identifier. An empty
  // password creates the role without one. The verifier consists of base64 text and separators
  // with no apostrophe, so it fits between plain quotes.
  QString sql = QStringLiteral("create role %1 login").arg(role);
  if (!password.isEmpty())
    sql += QStringLiteral(" password '%1'").arg(overovac(db, userName, password));
  hx::data::spust(db, sql);
}

// Both questions must succeed before `sid` is touched; the local `oid` keeps a login outside
// hx_user from leaking into the result.
bool ZjistiSIDUzivateleDB(const QSqlDatabase &db, const QString &userName, QString &sid) {
  QString oid;
  if (!ZjistiSIDLoginu(db, userName, oid) || !jeClenem(db, userName, QStringLiteral("hx_user")))
    return false;
  sid = oid;
  return true;
}

void VytvorUzivateleDB(const QSqlDatabase &db, const QString &userName, const QString &role) {
  try {
    // A quoted identifier is case sensitive, so the group name is lowered first: "HX_USER" has to
    // reach the server as "hx_user". The user name keeps its case.
    bezChyb(db, QStringLiteral("grant %1 to %2")
                    .arg(hx::data::identifikatorRole(db, role.toLower()), hx::data::identifikatorRole(db, userName)));
  } catch (const EHX_Databaze &) {
  }
}

void NastavPovoleniLoginu(const QSqlDatabase &db, const QString &userName, bool povolen) {
  // A missing role and a superuser both give no row, and a role already in the wanted state needs
  // no statement, so all three cases return early. NOLOGIN is checked when a session starts;
  // sessions already open go on.
  QSqlRecord r;
  // A superuser is above the floor anyway, and the only one of the embedded cluster must never lock
  // everybody out.
  if (!hx::data::prvniRadek(db, QStringLiteral("select rolcanlogin from pg_roles where rolname = ? and not rolsuper"), {userName}, r) ||
      r.value(0).toBool() == povolen)
    return;
  hx::data::spust(db, QStringLiteral("alter role %1 %2")
                          .arg(hx::data::identifikatorRole(db, userName), povolen ? QStringLiteral("login") : QStringLiteral("nologin")));
}

void ZmenHesloLoginu(const QSqlDatabase &db, const QString &userName, const QString &password) {
  // The two-argument arg() substitutes in a single pass, so a "%2" inside a role name is not taken
  // for the password's place.
  hx::data::spust(db, QStringLiteral("alter role %1 password '%2'")
                          .arg(hx::data::identifikatorRole(db, userName), overovac(db, userName, password)));
}

// The server removes the role's memberships with it, but refuses while the role still owns objects
// or holds privileges; that error reaches the caller.
void ZrusLoginSQL(const QSqlDatabase &db, const QString &userName) {
  hx::data::spust(db, QStringLiteral("drop role %1").arg(hx::data::identifikatorRole(db, userName)));
}

// Only the membership goes. The role and its password stay until ZrusLoginSQL drops it.
void ZrusUzivateleDB(const QSqlDatabase &db, const QString &userName) {
  try {
    bezChyb(db, QStringLiteral("revoke hx_user from %1").arg(hx::data::identifikatorRole(db, userName)));
  } catch (const EHX_Databaze &) {
  }
}

void SparujUzivateleDB(const QSqlDatabase &, const QString &) {}

bool JeSpravceServeru(const QSqlDatabase &db, const QString &login) {
  try {
    QSqlRecord r;
    // The left join keeps the login's row even when hx_admin does not exist, so a superuser is
    // still recognised; pg_has_role then gives null, which coalesce turns into false.
    return hx::data::prvniRadek(db,
                                QStringLiteral("select r.rolsuper or coalesce(pg_has_role(r.oid, g.oid, 'member'), false) "
                                               "from pg_roles r left join pg_roles g on g.rolname = 'hx_admin' "
                                               "where r.rolname = ?"),
                                {login}, r) &&
           r.value(0).toBool();
  } catch (const EHX_Databaze &) {
    return false;
  }
}

// Superusers and existing members are left as they are. The two statements are independent: if the
// grant fails, the attribute is still attempted.
void NastavSpravceServeru(const QSqlDatabase &db, const QString &login) {
  if (JeSpravceServeru(db, login))
    return;
  try {
    const QString role = hx::data::identifikatorRole(db, login);
    bezChyb(db, QStringLiteral("grant hx_admin to %1").arg(role));
    // Membership alone does not carry the right to manage roles; the attribute does.
    bezChyb(db, QStringLiteral("alter role %1 createrole").arg(role));
  } catch (const EHX_Databaze &) {
  }
}

// The superuser attribute is not touched, so JeSpravceServeru still answers true for a superuser
// afterwards.
void ZrusSpravceServeru(const QSqlDatabase &db, const QString &login) {
  if (!JeSpravceServeru(db, login))
    return;
  try {
    const QString role = hx::data::identifikatorRole(db, login);
    bezChyb(db, QStringLiteral("revoke hx_admin from %1").arg(role));
    bezChyb(db, QStringLiteral("alter role %1 nocreaterole").arg(role));
  } catch (const EHX_Databaze &) {
  }
}

bool JeOperatorZalohovani(const QSqlDatabase &db, const QString &userName) {
  return jeClenem(db, userName, QStringLiteral("hx_backup"));
}

// A superuser already counts as a member in jeClenem, so no explicit grant is made for one.
void NastavOperatoraZalohovani(const QSqlDatabase &db, const QString &userName) {
  if (JeOperatorZalohovani(db, userName))
    return;
  try {
    bezChyb(db, QStringLiteral("grant hx_backup to %1").arg(hx::data::identifikatorRole(db, userName)));
  } catch (const EHX_Databaze &) {
  }
}

void ZrusOperatoraZalohovani(const QSqlDatabase &db, const QString &userName) {
  if (!JeOperatorZalohovani(db, userName))
    return;
  try {
    bezChyb(db, QStringLiteral("revoke hx_backup from %1").arg(hx::data::identifikatorRole(db, userName)));
  } catch (const EHX_Databaze &) {
  }
}

bool JeSpravceZabezpeceni(const QSqlDatabase &db, const QString &userName) {
  try {
    QSqlRecord r;
    // Reads the role's own attributes, which are not inherited through membership. Being in
    // hx_admin is therefore not enough for a yes here; NastavSpravceServeru sets the attribute as
    // well.
    return hx::data::prvniRadek(db, QStringLiteral("select rolsuper or rolcreaterole from pg_roles where rolname = ?"),
                                {userName}, r) &&
           r.value(0).toBool();
  } catch (const EHX_Databaze &) {
    return false;
  }
}

bool JeServerMistni(const QString &dataSource) {
  // A Unix socket is always on this computer; a host name or address is local when it names this
  // computer or a loopback address.
  const QString host = hx::data::RozdelZdrojDat(dataSource).first;
  if (host.isEmpty() || host.startsWith(QLatin1Char('/')))
    return true;
  // Parsed here rather than by the toolkit's network library, which the program would then load at start.
  const QByteArray h = host.toLatin1();
  in_addr v4;
  in6_addr v6;
  // The whole 127 block is loopback, not just one address: in host byte order 0x7F000001 >> 24 is
  // 127. Any other IPv4 address ends here with false, even one that belongs to this computer.
  if (::inet_pton(AF_INET, h.constData(), &v4) == 1)
    return (ntohl(v4.s_addr) >> 24) == 127;
  // An IPv4 address mapped into IPv6 keeps its four bytes at positions 12 to 15, so byte 12
  // carries the 127.
  if (::inet_pton(AF_INET6, h.constData(), &v6) == 1)
    return IN6_IS_ADDR_LOOPBACK(&v6) ||
           (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
  const QString upper = host.toUpper();
  // The zeroed buffer and the size reduced by one keep the name terminated even when it is cut.
  char jmeno[256] = {};
  ::gethostname(jmeno, sizeof jmeno - 1);
  // The added dot lets PC1.domain match a computer named PC1 while PC10 does not. Both sides are
  // in upper case, as host names ignore case.
  const QString local = QString::fromLocal8Bit(jmeno).toUpper();
  return upper == QLatin1String("LOCALHOST") || upper == local || upper.startsWith(local + QLatin1Char('.'));
}
