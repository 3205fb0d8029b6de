// The register's changes of one patient behind their questions: archiving, restoring from the archive and
// deleting, each with the patient's row locked; the register and the desk's patient search share them.
#pragma once

#include "core/data/records_patients.h"

#include <QtSql/QSqlDatabase>

class QWidget;

namespace hx::registr {

/// A missing right shows the rights box with `titulekOkna`, the caption of the window asking.

/// How a change ended, for the list to stand on the right row afterwards.
enum class VysledekZmeny {
  Zamceno,   ///< another user holds the row: the locked-row message was shown
  Provedeno, ///< the change was written
  Nic,       ///< the user said No, or a dependency forbade it (its message shown)
  Chyba,     ///< a server error, shown
};

/// "Přesunutí pacienta do archivu": the edit right on "REG", the row locked, the question, the write.
VysledekZmeny ArchivujPacienta(QWidget *okno, const QString &titulekOkna, const QSqlDatabase &db, const TRec_Kartoteka &pacient);
/// "Obnova pacienta z archivu": the edit right, the question, then the row locked and written.
VysledekZmeny ObnovPacienta(QWidget *okno, const QString &titulekOkna, const QSqlDatabase &db, const TRec_Kartoteka &pacient);
/// "Zrušení pacienta": the delete right, the row locked, the dependent tables listed or the question, the delete.
VysledekZmeny OdstranPacienta(QWidget *okno, const QString &titulekOkna, const QSqlDatabase &db, const TRec_Kartoteka &pacient);

} // namespace hx::registr
