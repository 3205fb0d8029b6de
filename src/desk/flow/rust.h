// The growth-data export for the auxology program: the child's measurements of the workplace's periodic checks in
// the program's XML file, written into a private temporary folder, and the program started with it.
#pragma once

#include "core/data/records_flow.h"
#include "core/data/records_patients.h"

#include <QtCore/QByteArray>
#include <QtSql/QSqlDatabase>

class QWidget;

namespace hx::objednavky {

/// The file's bytes (Windows-1250): the declaration, the document type line, one space per level, lines ended by
/// CR LF; dates "dd.mm.yyyy" and values with a decimal comma, as the program's Czech settings write them.
QByteArray SestavRustovyDokument(const TRec_Kartoteka &pacient, const QList<TRec_Prohlidky> &prohlidky);
/// The path of "HX.xml" in the session's private temporary folder (made on first use, mode 0700, removed when the
/// program ends); empty when no folder can be made.
QString SouborRustu();
/// The export: the program checked, the patient's checks at the workplace read (oldest first, invalid ones too),
/// the file written and the program started on its own with the file as its one argument and its folder as the
/// working folder. Each failure gets its message box; false then.
bool RustovaDiagnostika(QWidget *okno, const QSqlDatabase &db, const TRec_Kartoteka &pacient, const QString &pracoviste,
                        const QString &program);

} // namespace hx::objednavky
