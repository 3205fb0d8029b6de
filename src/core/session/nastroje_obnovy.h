// The restore's work on the server: the checks of an archive's contents and of the restored database,
// the working databases and their owner role, the restore role's login, the kept reference structures.
#pragma once

#include "core/session/nastroje_archivu.h"

#include "core/session/HX_U_DB01.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlRecord>

#include <functional>

namespace hx::session::nastroje {

/// Reads the archive's table of contents (pg_restore --list) and refuses it when it is no practice
/// database's or holds objects that none has; its items otherwise, without the large objects (their number in
/// `velkeObjekty`) and the rights on the server's functions that make them.
QList<PolozkaObsahu> zkontrolujObsahArchivu(const QByteArray &vypis, int *velkeObjekty = nullptr);
/// The same rules on the restored database's catalog, and its structure version.
void zkontrolujObnovenouDatabazi(const QSqlDatabase &db, const std::function<void(const QString &)> &zapis);

// Statements on `db` under the owner role of the practice databases, of which the administrators are
// members: databases are made and renamed by it, so that a program administrator restores without
// superuser rights. The right to create (and rename) databases that this takes is the owner role's
// only for these statements, never while an archive's statements run under that role. A superuser
// needs no role of another.
class JakoVlastnik {
public:
  explicit JakoVlastnik(const QSqlDatabase &db) : m_db(db) {
    QSqlRecord r;
    m_prepnuto = hx::data::prvniRadek(m_db, QStringLiteral("select not rolsuper from pg_roles where rolname = session_user"), {}, r) &&
                 r.value(0).toBool();
    if (!m_prepnuto)
      return;
    hx::data::spust(m_db, QStringLiteral("alter role hx_owner createdb"));
    hx::data::spust(m_db, QStringLiteral("set role hx_owner"));
  }
  ~JakoVlastnik() {
    if (!m_prepnuto)
      return;
    try {
      hx::data::spust(m_db, QStringLiteral("reset role"));
      hx::data::spust(m_db, QStringLiteral("alter role hx_owner nocreatedb"));
    } catch (const EHX_Databaze &) {
    }
  }
  JakoVlastnik(const JakoVlastnik &) = delete;
  JakoVlastnik &operator=(const JakoVlastnik &) = delete;

private:
  QSqlDatabase m_db;
  bool m_prepnuto = false;
};

void zrusDatabazi(const QSqlDatabase &master, const QString &nazev);
void predejVlastnikovi(const QSqlDatabase &db);
void udelPrava(const QSqlDatabase &db, const QStringList &prava);
/// Takes from everyone, in the database of `db`, the server's functions that make large objects, where the login
/// may (the server's superuser); false where it may not.
bool bezVelkychObjektu(const QSqlDatabase &db);
bool existujeDatabaze(const QSqlDatabase &master, const QString &nazev);
void vytvorDatabaziJako(const QSqlDatabase &master, const QString &nova, const QString &vzor, const QString &vlastnik);
void zajistiRole(const QSqlDatabase &master);
QStringList odeberCleny(const QSqlDatabase &master);
QStringList zavriRoleObnovy(const QSqlDatabase &master);

// The restore role signs in for the time of one restore with a password made for it and given to the
// child programs in the working folder's password file.
class PrihlaseniVlastnika {
public:
  PrihlaseniVlastnika(const QSqlDatabase &master, const PracovniAdresar &pracovni);
  ~PrihlaseniVlastnika();
  QString soubor() const { return m_soubor; }
  /// Ends the login; what the archive added to the role's memberships is returned (and revoked).
  QStringList ukonci();

private:
  QSqlDatabase m_master;
  QString m_soubor;
  bool m_aktivni = false;
};

// A statement the server runs while the program goes on with other work on other connections; the
// connection is not used for anything else until `dokonci`.
class RuseniNaPozadi {
public:
  RuseniNaPozadi(const QSqlDatabase &db, const QString &sql);
  ~RuseniNaPozadi();
  /// Waits for the statement; its error, or empty.
  QString dokonci(const std::function<void()> &cekani);

private:
  PGconn *m_c;
  QString m_chyba;
};

/// The databases a role owns.
QStringList databazeRole(const QSqlDatabase &master, const QString &role);
/// The statements of rights the archive's table of contents carries.
QStringList pravaVArchivu(const QList<PolozkaObsahu> &obsah, const QString &soubor, const PracovniAdresar &pracovni,
                          qint32 verze, const std::function<void()> &cekani);
/// A working database of a restore: the practice database's name (cut to leave room) and a suffix.
QString prefixPraceDb(const QString &databaze);

// The structure of a structure version as the upgrade script makes it, kept on the server beside the practice
// database: building it takes the script, two archive runs and two databases, more than a restore of a small
// practice otherwise takes. Its comment holds the digest of what it was built from (the script's steps, the
// server's version, the practice database's encoding, collation and rights) and of its catalog with its
// rights, so that a reference built otherwise or changed since is built anew.
inline const QString kPrefixStruktury = QStringLiteral("hx-struktura ");

QString databazeStruktury(const QString &databaze, qint64 verzeDb);
QByteArray klicStruktury(const QSqlDatabase &master, const QString &databaze, const QList<TRec_VerzeDB> &kroky,
                         qint32 verzeServeru);
QByteArray otiskStruktury(const QByteArray &klic, const QMap<QString, QString> &struktura, const QStringList &prava);
QString komentarStruktury(const QByteArray &klic, const QByteArray &otisk, const QStringList &prava);
/// The working databases of one kind ("obnova", "puvodni", "vzor", "struktura") of the practice database.
QStringList pracovniDatabaze(const QSqlDatabase &master, const QString &databaze, const QString &druh);
QStringList zrusStarsiStruktury(const QSqlDatabase &master, const QString &databaze);
/// What a killed restore of the practice database left on the server; only with the restore lock held.
QStringList uklidDatabazi(const QSqlDatabase &master, const QString &databaze);

/// Why the row of the role that runs the restore is left: it is the one row whose role is as it should be.
inline const QString kVlastniRoleObnovy = QStringLiteral("role, pod kterou obnova běží, se nemění");

} // namespace hx::session::nastroje
