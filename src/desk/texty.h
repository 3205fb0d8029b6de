// The practice's text templates and phrases (`TextoveVzory`) and magistraliter preparations (`Magistraliter`):
// their lists, the row held for an edit, the uniqueness within one scope, saving and deleting.
#pragma once

#include "core/data/records_clinical.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

namespace hx::desk {

/// The scopes of a stored text (`platnost`).
enum TPlatnost : qint32 { PlatnostGlobalni = 0, PlatnostPracoviste = 1, PlatnostUzivatel = 2 };

/// The hot-key names a template may take, in the order the window offers them. The function keys 1 to 9 of the
/// Ctrl, Shift and Shift+Ctrl groups end with a blank, as stored rows have them.
const QStringList &klavesyVzoru();

/// The templates in name order: those whose name begins with `zacatekNazvu` (any case, the text taken literally)
/// and that meet the list filter's condition (on the alias `Vzory`).
QList<TRec_Vzory> NactiVzory(const QSqlDatabase &db, const QString &zacatekNazvu, const QString &podminkaFiltru);
/// The template by id, read in the transaction open on `db` and locked for it; false when it is gone. A row another
/// session holds throws EHX_Databaze with `jeZamceno()`.
bool ZamkniVzor(const QSqlDatabase &db, qint32 id, TRec_Vzory &rec);
/// Another template of the same scope clashes: a default template with a default one of the same kind; any other
/// with a template that is not a default one and has the same name, hot key or keyword. The row of `rec.id` itself
/// never clashes. Hot keys compare without trailing blanks.
bool KolizeVzoru(const QSqlDatabase &db, const TRec_Vzory &rec);
/// Writes the template (a new row when its id is 0) with `datUprava` now, empty texts as NULL; returns its id.
qint32 UlozVzorDoDb(const QSqlDatabase &db, const TRec_Vzory &rec);
void ZrusVzorVDb(const QSqlDatabase &db, qint32 id);

QList<TRec_Magistr> NactiMagistr(const QSqlDatabase &db, const QString &zacatekNazvu, const QString &podminkaFiltru);
bool ZamkniMagistr(const QSqlDatabase &db, qint32 id, TRec_Magistr &rec);
/// Another preparation of the same name in the same scope.
bool KolizeMagistr(const QSqlDatabase &db, const TRec_Magistr &rec);
/// Writes the preparation (a new row when its id is 0) with `datUprava` now; empty texts but the text of the
/// preparation as NULL. Returns its id.
qint32 UlozMagistrDoDb(const QSqlDatabase &db, const TRec_Magistr &rec);
void ZrusMagistrVDb(const QSqlDatabase &db, qint32 id);

} // namespace hx::desk
