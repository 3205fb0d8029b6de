// A patient's vaccinations: the records and the definitions the frame and the invitations read, the checks of a
// record's header (shared with the periodic checks), and writing, deleting and invalidating a record.
#pragma once

#include "core/common/podminky.h"
#include "desk/dispenzarizace.h"

#include "core/data/records_flow.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <utility>

namespace hx::objednavky {

using TTerminOckovani = std::pair<TRec_CisOckoDef, TRec_CisOckoTerm>;

/// The header of a vaccination or a check as its checks read it.
struct THlavickaZaznamu {
  QString pracoviste, ordinace, icp, odb, stred;
  TDateTime datum;
};

/// The header checks of a vaccination or a periodic check in their order, the doctor, specialty and cost centre
/// read as valid today; the date is required and lies within the practice's tolerances (`zaznam` names it:
/// "očkování", "prohlídky").
hx::desk::ChybaUdaju KontrolaHlavickyZaznamu(const THlavickaZaznamu &h, const TRec_CasoveTolerance &tol,
                                             const QString &zaznam, TDateTime dnes = TDateTime::today());

/// The rows of the patient's records of the table under the extra condition (its values bound); with
/// `pracoviste` only that workplace's; ordered as given. The table and the order come from the program.
QSqlQuery DotazZaznamuPacienta(const QSqlDatabase &db, const QString &tabulka, qint32 pacId, const TPodminka &podminka,
                               const QString &pracoviste, const QString &poradi);
/// The patient's vaccinations under the extra condition (empty for none); with `pracoviste` only those of the
/// workplace, latest first within each definition and term.
QList<TRec_Ockovani> NactiOckovaniPacienta(const QSqlDatabase &db, qint32 pacId, const TPodminka &podminka,
                                           const QString &pracoviste = {});
/// The terms that take part in the plans of the workplace (active, compulsory, valid definitions of the workplace
/// or of every workplace), by definition and term name; with `jen` only those terms, whatever their definition.
QList<TTerminOckovani> NactiTerminyPlanu(const QSqlDatabase &db, const QString &pracoviste, const QList<QUuid> &jen = {},
                                         bool vybrane = false);
/// Every definition of the workplace or of every workplace, by name.
QList<TRec_CisOckoDef> NactiDefiniceOckovani(const QSqlDatabase &db, const QString &pracoviste);
QList<TRec_CisOckoTerm> NactiTerminyDefinice(const QSqlDatabase &db, const QUuid &defId);
bool NactiOckovani(const QSqlDatabase &db, const QUuid &id, TRec_Ockovani &rec);
/// Locks the row for the open transaction: false when it is gone or another session holds it.
bool ZamkniOckovani(const QSqlDatabase &db, const QUuid &id, TRec_Ockovani &rec);
/// Writes the record (a new row with a new id when `novy`) and reads it back.
void ZapisOckovani(const QSqlDatabase &db, TRec_Ockovani &rec, bool novy, const QString &userName);
void ZrusOckovani(const QSqlDatabase &db, const QUuid &id);
void ZneplatniOckovani(const QSqlDatabase &db, const QUuid &id);

} // namespace hx::objednavky
