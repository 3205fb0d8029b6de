// What reading a server's result takes apart from running statements: its columns described, its error as the
// program's exception, the driver's connection handle. Shared by the statement runner and the result class.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <libpq-fe.h>

#include <memory>

namespace hx::data {

QMetaType typSloupce(Oid typ);
/// The result's columns: their types and a record of their names.
std::shared_ptr<SloupceVysledku> popisSloupcu(const PGresult *r);
/// The server's error of the result, or of the connection when there is no result, as the driver reports it.
EHX_Databaze chybaServeru(PGconn *c, const PGresult *r, const QString &sql);
/// The driver's handle of its connection; the type's name is the structure's, which libpq calls PGconn.
PGconn *spojeniOvladace(const QVariant &h);
/// No result, or one that is neither rows nor a finished command.
bool jeChyba(const PGresult *r);

} // namespace hx::data
