// The session's parameters without the main window: the workplace's parameters, the user's bindings
// for that workplace and the user's personal settings, read into the data module.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <optional>

class THX_F_DM;

namespace hx::session {

// Each loader adds to `chybne` the values that are no Boolean text and that therefore keep their
// default, each as "group/key = "value"". Server errors are thrown.

/// The workplace of `dm.Rec_Akt_Pracoviste.kod` (cleared when it has no row) and its parameter groups
/// with their defaults. The provider number when the workplace's parameters name one; otherwise the
/// data module keeps the previous one.
std::optional<QString> NactiParametryPracoviste(const QSqlDatabase &db, THX_F_DM &dm, QStringList &chybne);
/// The signed-in user's bindings for the current workplace, which override the workplace's values,
/// and the surgery's own account series. The provider number when the user has one bound; nothing
/// without a current workplace.
std::optional<QString> NactiNastaveniPracovisteUzivatele(const QSqlDatabase &db, THX_F_DM &dm, QStringList &chybne);
/// The signed-in user's personal settings, a missing key giving its default.
void NactiParametryUzivatele(const QSqlDatabase &db, THX_F_DM &dm, QStringList &chybne);

} // namespace hx::session
