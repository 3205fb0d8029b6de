// The application users' server logins: roles of the database server, their passwords and memberships.
#pragma once

#include <QtCore/QString>

class QSqlDatabase;

// Every application user is a login role of the server and a member of the role hx_user, through which
// the program's rights on the practice tables are granted. Administrators are superusers or members of
// hx_admin, backup operators members of hx_backup. Roles belong to the whole server, so the
// login and the "database user" are one role.

/// The server's major version; false when it cannot be read.
bool ZjistiVerziSQLServeru(const QSqlDatabase &db, qint32 &verze);
/// True with the role's identifier when a login role of that name exists (or the role of a blocked
/// user, which is a member of hx_user without the right to log in).
bool ZjistiSIDLoginu(const QSqlDatabase &db, const QString &userName, QString &sid);
/// Creates the login role with the password. The password travels only as a salted verifier computed
/// on this side, never as clear text in a statement. Server errors are thrown (EHX_Databaze).
void VytvorLoginSQL(const QSqlDatabase &db, const QString &userName, const QString &defaultLanguage,
                    const QString &databaseName, const QString &password);
/// True with the role's identifier when the role exists and is a member of hx_user.
bool ZjistiSIDUzivateleDB(const QSqlDatabase &db, const QString &userName, QString &sid);
/// Makes the role a member of `role` (the callers pass "hx_user"); errors are ignored, as before.
void VytvorUzivateleDB(const QSqlDatabase &db, const QString &userName, const QString &role);
/// Lets the role log in or not, as the user is blocked in the program or not (a superuser's role is
/// left as it is); nothing when the role does not exist. Server errors are thrown.
void NastavPovoleniLoginu(const QSqlDatabase &db, const QString &userName, bool povolen);
/// Sets the login's password; server errors are thrown.
void ZmenHesloLoginu(const QSqlDatabase &db, const QString &userName, const QString &password);
/// Drops the login role; server errors are thrown.
void ZrusLoginSQL(const QSqlDatabase &db, const QString &userName);
/// Removes the role from hx_user; errors are ignored.
void ZrusUzivateleDB(const QSqlDatabase &db, const QString &userName);
/// Nothing to do: a role is the login and the database user at once, so no link can break.
void SparujUzivateleDB(const QSqlDatabase &db, const QString &userName);

/// The login is a superuser or a member of hx_admin; false when the server cannot tell.
bool JeSpravceServeru(const QSqlDatabase &db, const QString &login);
/// Makes the login a member of hx_admin with the right to manage roles; errors are ignored.
void NastavSpravceServeru(const QSqlDatabase &db, const QString &login);
/// Takes hx_admin and the right to manage roles from the login; errors are ignored.
void ZrusSpravceServeru(const QSqlDatabase &db, const QString &login);
/// The role is a member of hx_backup; false when the server cannot tell.
bool JeOperatorZalohovani(const QSqlDatabase &db, const QString &userName);
/// Makes the role a member of hx_backup; errors are ignored.
void NastavOperatoraZalohovani(const QSqlDatabase &db, const QString &userName);
/// Removes the role from hx_backup; errors are ignored.
void ZrusOperatoraZalohovani(const QSqlDatabase &db, const QString &userName);
/// The role is a superuser or may manage roles; false when the server cannot tell.
bool JeSpravceZabezpeceni(const QSqlDatabase &db, const QString &userName);
/// The data source (host[,port], a socket folder or empty) names this computer.
bool JeServerMistni(const QString &dataSource);

namespace hx::data {
/// A role name written as a quoted identifier, exactly as the server expects it.
QString identifikatorRole(const QSqlDatabase &db, const QString &name);
} // namespace hx::data
