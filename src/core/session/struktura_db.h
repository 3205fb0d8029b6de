// The structure of a practice database as its catalog holds it, compared with what the upgrade script makes.
#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QSqlDatabase;

namespace hx::session {

/// Every object of the database's public schema and of the database around it that a statement of an
/// archive could make or change: tables and their columns, defaults and constraints, indexes, views'
/// definitions, rules, triggers, row-level security and its policies, sequences, functions, types,
/// the rights on all of them, extensions, other schemas, event triggers, languages, publications,
/// casts, default rights and the roles' settings in the database. Keyed by a Czech name of the object
/// ("pohled v_usershesla", "práva tabulky users"), valued by its definition as the server writes it.
/// Objects of an extension belong to the extension and are not listed on their own.
QMap<QString, QString> PopisStruktury(const QSqlDatabase &db);

/// What `obnovena` holds that `vzor` has not, has not what `vzor` holds, or holds otherwise, in Czech
/// lines naming the object ("navíc: pravidlo aplikacnilog.opis", "jinak: pohled v_usershesla"); empty
/// when they are the same.
QStringList RozdilyStruktury(const QMap<QString, QString> &obnovena, const QMap<QString, QString> &vzor);

/// The statements of rights (GRANT, REVOKE, ALTER DEFAULT PRIVILEGES) of a script that pg_dump or
/// pg_restore wrote, one to a line as they stand, without repeats.
QStringList PrikazyPrav(const QByteArray &sql);

} // namespace hx::session
