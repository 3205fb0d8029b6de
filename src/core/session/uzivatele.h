// The users codebook without its windows: the list, deleting a user, the server logins, and the user
// detail's values with their load, checks and save.
#pragma once

#include "core/data/records_practice.h"
#include "core/session/kontrola.h"
#include "core/session/nastaveni_uzivatele.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <memory>
#include <optional>

/// The order of the users list; it also chooses which search text applies.
enum TTrideni { TrideniPrijmeni, TrideniUserName };

class THX_F_DM;

namespace hx::data {
class ZamekRadku;
}

namespace hx::session {

/// A user's secret (mailbox, gateway, e-prescription password) as it is stored: the mark "K:" and the
/// hexadecimal text of its bytes scrambled with the database's own key (scrambled bytes may be 0, which
/// no text column holds). Empty stays empty; a database without its key is thrown (EHX_Databaze).
QString ZakodujHesloUzivatele(const QSqlDatabase &db, const QString &heslo);
/// The stored form back; a value without the mark is the hexadecimal text of bytes scrambled with the
/// installation's key, and a value that is not hexadecimal either is read as such bytes written as
/// 8-bit text, the forms of older rows.
QString DekodujHesloUzivatele(const QSqlDatabase &db, const QString &ulozeno);
/// The stored form is one of ZakodujHesloUzivatele (scrambled with the database's own key).
bool JeHesloKlicemDatabaze(const QString &ulozeno);

/// The rows of `Users` as the session may read them: every column of the record, the stored secrets
/// only of the rows the session may read them of (its own; every row for an administrator), else
/// NULL. Conditions on the table go after it, naming it `u`.
QString DotazUsers();

/// A LIKE pattern of the rows that begin with the text: the pattern characters and the escape
/// character of the text stand for themselves, and NUL characters, which no column holds, are dropped.
QString VzorZacatku(const QString &text);

// The list.

struct RadekUzivatele {
  TRec_CisUzi rec;
  bool hasLogin = false; ///< the user's login exists and may work with the data
};

/// The rows of `Users` in the order, narrowed to those whose surname or user name (by the order) begins
/// with `filtr`, regardless of letter case. `sLoginy` computes `hasLogin`; without it every row has false.
QList<RadekUzivatele> NactiSeznamUzivatelu(const QSqlDatabase &db, TTrideni trideni, const QString &filtr, bool sLoginy);

/// The rule of the list's "Login" column: a login of the name exists and is a member of hx_user.
bool MaLoginUzivatele(const QSqlDatabase &db, const QString &userName);
/// Creates what is missing of the user's login and membership in hx_user. A created login has no
/// password: no password is stored anywhere, it is set in the user's detail. True when a login was
/// created. Server errors are thrown.
bool VytvorLoginUzivatele(const QSqlDatabase &db, const QString &userName, const QString &databaze);
/// Removes the membership and drops the login, as far as they exist; server errors are thrown.
void ZrusLoginUzivatele(const QSqlDatabase &db, const QString &userName);

/// The titles of the tables whose rows carry the user's name (texts, findings, anamneses, daily
/// notes, prescriptions, requests, appointments, outgoing messages), in that order.
QStringList ZavislostiUzivatele(const QString &userName);

/// A user's row locked for a correction or a deletion, from the load until the save or the close. The
/// lock lives in an open transaction of the window's connection, in which the writes then run.
class ZamekUzivatele {
public:
  explicit ZamekUzivatele(const QSqlDatabase &db);
  ~ZamekUzivatele();
  ZamekUzivatele(const ZamekUzivatele &) = delete;
  ZamekUzivatele &operator=(const ZamekUzivatele &) = delete;

  /// False when another session holds the row or it is gone; other server errors are thrown.
  bool zamkni(qint32 userId);
  void uvolni();
  bool aktivni() const;
  /// Before the save: a lock whose transaction the server dropped is taken again (`hx::data::ZamekRadku::obnov`).
  void obnov();
  qint32 userId() const { return m_userId; }
  /// Commits what was written in the lock's transaction; the lock ends.
  void potvrd();

private:
  QSqlDatabase m_db;
  qint32 m_userId = 0;
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
};

/// Deleting one user: the row is locked first, the questions are asked while it is held, and the row,
/// the user's settings, parameters and rights groups and the chosen server side go in one transaction.
class ZruseniUzivatele {
public:
  ZruseniUzivatele(const QSqlDatabase &db, qint32 userId);
  ~ZruseniUzivatele();
  ZruseniUzivatele(const ZruseniUzivatele &) = delete;
  ZruseniUzivatele &operator=(const ZruseniUzivatele &) = delete;

  /// False when another session holds the row or the row is gone; other server errors are thrown.
  bool zamkni();
  /// The user is a member of hx_user (asked before the "data rights only" question).
  bool maUzivateleDB(const QString &userName) const;
  /// Deletes; `zrusitLogin` drops the login, else `zrusitUzivateleDB` removes only the membership. A
  /// server error (a login that cannot be dropped) rolls everything back and is thrown.
  void proved(const QString &userName, bool zrusitLogin, bool zrusitUzivateleDB);

private:
  QSqlDatabase m_db;
  qint32 m_userId;
  ZamekUzivatele m_zamek;
};

// The detail.

/// Everything the detail shows of one user. Passwords are in plain text while in memory.
struct DetailUzivatele {
  TRec_CisUzi rec;
  /// The login's new password; empty leaves the password as it is. Never stored in a table.
  QString noveHeslo;
  bool administrator = false;
  bool backupOperator = false;
  bool obdobiZData = true;
  std::optional<qint32> toleranceVpred; ///< days a record may lie after today; empty = the default
  std::optional<qint32> toleranceVzad;  ///< days a record may lie before today
  QStringList pracoviste;
  QString vychoziPracoviste;
  QStringList cekarny;
  QStringList knihy;
  QString vychoziKniha;
  /// Per workplace code: IČP, cost centre, surgery and auxiliary symbol.
  QMap<QString, QString> icp;
  QMap<QString, QString> strediska;
  QMap<QString, QString> ordinace;
  QMap<QString, QString> psymboly;
  QStringList skupiny;
  MoznostiUzivatele moznosti;
};

/// A new user's values: the presets, nothing checked, empty tolerances.
DetailUzivatele NovyDetailUzivatele();
/// The user's row and every value of the detail, the server roles included; false without the row.
/// The tolerances read as 10 days and the period from the system date without their rows.
bool NactiDetailUzivatele(const QSqlDatabase &db, qint32 userId, DetailUzivatele &detail);

/// Another row (not `krome`) has the user name, compared as the server compares logins.
bool ExistujeJinyUzivatel(const QSqlDatabase &db, const QString &userName, qint32 krome);
/// The detail's checks in their order; `novy` for a new user.
ChybaZadani KontrolaUdajuUzivatele(const QSqlDatabase &db, const DetailUzivatele &detail, bool novy);

/// A question to the user with a Yes/No answer; true for Yes.
using DotazAnoNe = std::function<bool(const QString &titulek, const QString &text)>;

/// The server side of a saved detail, run after the commit: the login's new password and the two
/// roles; for a new user first its login and membership in hx_user, each created only when `dotaz`
/// agrees. Without a data module (`dm`) the roles stay as they are. A refusal of the server is thrown.
void NastavServerUzivatele(const QSqlDatabase &db, THX_F_DM *dm, const DetailUzivatele &detail, bool novy,
                           const DotazAnoNe &dotaz);

/// Writes the user's row and all values of the detail in one transaction: a correction in the lock's
/// transaction (which ends with it, committed or rolled back), a new user in one of its own. The
/// detail then holds the row as written (a new user's id). A server error rolls back everything and is
/// thrown. The server side (password, roles, login of a new user) is the caller's, after this.
void UlozDetailUzivatele(const QSqlDatabase &db, DetailUzivatele &detail, bool novy, ZamekUzivatele &zamek);

} // namespace hx::session
