// Insurer documents in the database: loading a document into the editor's tables, saving it in one transaction
// with its number drawn inside it, deleting it, re-billing a billed document or its marked lines, the patient's
// insurance of a month.
#pragma once

#include "billing/documents/model_dokladu.h"
#include "billing/documents/nacteni_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "core/data/records_practice.h"

#include <QtSql/QSqlDatabase>

namespace hx::doklady {

/// The flags of a save that tell it what to invalidate.
struct PriznakyUlozeni {
  bool novy = false;
  bool preuctovaniDokladu = false; ///< the document replaces the group `puvodni` (its `rok`, `ldoklpo`)
  bool preuctovaniRadku = false;   ///< each line with a `puvId` replaces that stored line
  TRec_PojDoklady puvodni{};
};

/// Why a save failed.
enum class ChybaUlozeni { Zadna, CiselnaRada, Databaze };

/// The outcome of a save; the Czech texts of the editor's boxes.
struct VysledekUlozeni {
  ChybaUlozeni chyba = ChybaUlozeni::Zadna;
  QString zprava; ///< the server's message of a database error
  bool ok() const { return chyba == ChybaUlozeni::Zadna; }
};

/// The number-series box.
QString textCiselneRady();

/// Saves the document as the editor holds it: a stored one (its header's `rok`, `dokl` as stored) loses every row
/// below its header and gets them again; a new one gets the first free number of the series of its year, drawn
/// under a lock of the year that lasts until the commit, so that workstations saving at once never share one. The
/// drug lines form one drug document per `dokl`, each numbered the same way. Everything runs in one transaction
/// on `db` (which holds the header's row lock of the change, if any); on failure nothing is written and the
/// document keeps its lines. On success the header records hold what was written (new `id`, number, dates).
/// With the header's row lock held in `zamek` (on `db`), the save runs in the lock's transaction and commits it;
/// a failed save leaves the lock held.
VysledekUlozeni UlozDoklad(const QSqlDatabase &db, TDokladEditoru &doklad, const PriznakyUlozeni &priznaky,
                           const TRec_CisRada &rada, hx::data::ZamekRadku *zamek = nullptr);

/// Deletes a stored document with all its rows, in the transaction of the held lock (committed) or in one of its
/// own; server errors are thrown.
void SmazDoklad(const QSqlDatabase &db, const TRec_PojDoklady &hlavicka, hx::data::ZamekRadku *zamek = nullptr);

/// The patient's insurance on that day; false when he has none.
bool PojisteniPacienta(const QSqlDatabase &db, qint32 pacId, TDateTime den, TRec_KartotekaPojisteni &pojisteni);

/// Why a re-billing is refused.
enum class ChybaPreuctovani { Zadna, Neplatny, Nevyuctovan, BezPojisteni, CiselnaRada };
/// The box of a refusal (caption, text).
QPair<QString, QString> textPreuctovani(ChybaPreuctovani chyba);

/// Prepares the re-billing copy of the billed group of `vyuctovany` as a new document with a new number in its
/// year: the header with the patient's insurance at the end of its month, the valid lines with new ids. Refused
/// for a document that is invalid or not billed, a patient without insurance, or a spent series.
ChybaPreuctovani PripravPreuctovaniDokladu(const QSqlDatabase &db, const TRec_PojDoklady &vyuctovany,
                                           const TTabulkyEditoru &tabulky, const TRec_CisRada &rada,
                                           TDokladEditoru &kopie, PriznakyUlozeni &priznaky);

/// Turns the billed document in the editor into the copy of its marked lines: unmarked and invalid lines are
/// dropped, the rest get new ids and `puvId` = their old id; marked drug lines form one new drug document, and a
/// procedure line "99999" is added when only drug lines were marked.
ChybaPreuctovani PripravPreuctovaniRadku(const QSqlDatabase &db, TDokladEditoru &doklad, const TRec_CisRada &rada,
                                         PriznakyUlozeni &priznaky);

/// The number the next new document of the year would get (for drug documents of a re-billing).
bool DalsiVolneCislo(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &cislo);

} // namespace hx::doklady
