// The take-over's writing steps over the DOS edition's export files, on the caller's connection and inside
// its open transaction, so that a run that stops leaves the database as it was.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtSql/QSqlDatabase>

namespace hx::prevzeti {

/// The text templates of "medvzo.txt" (its lines as read): each converted from the file's code page and
/// written to the workplace, unless a template of the same name exists already (of any workplace or user).
/// Returns the number of templates written.
int ImportVzoru(const QSqlDatabase &db, const QList<QByteArray> &radky, const QString &pracoviste,
                TDateTime dnes = TDateTime::today());

} // namespace hx::prevzeti
