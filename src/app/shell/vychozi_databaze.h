// The embedded default database: the private cluster of this computer that ./run.sh starts, used when
// the settings name no database server.
#pragma once

#include <QtCore/QString>

namespace hx::shell {

/// The database of the private cluster: its name comes from `HX_DEFAULT_PGDATABASE`, else "HX".
QString nazevVychoziDatabaze();

/// Makes sure the database exists on the cluster behind the socket folder and has the program's
/// structure; a new database gets the operating-system account as its first administrator (a row of
/// `Users`; the account is the cluster's superuser). False with the reason when it cannot be had.
bool pripravVychoziDatabazi(const QString &host, const QString &databaze, QString *chyba = nullptr);

} // namespace hx::shell
