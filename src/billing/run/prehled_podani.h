// The e-submissions overview without its windows: the list statement of the filter, the invoices and batches a
// submission carries, its stored answer files, and the cancel of a submission that was not sent.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_invoices.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include "core/common/podminky.h"

#include <functional>

class THX_F_POD_Filtr;

namespace hx::billing {

/// The submissions with their times as the grid shows them (`vytvoreni`, `podani`), the filter's condition when there is one, ordered by creation and insurer;
/// `vyber` tells whether a condition was applied; the condition's values are bound.
TPodminka DotazPodani(const THX_F_POD_Filtr &filtr, bool &vyber);
/// The invoices and the batches among the submission's items (the statements take the submission's id).
QString DotazFakturPodani();
QString DotazDavekPodani();
/// The stored answer files in their order.
QList<TRec_PodaniPolozkyOdpoved> OdpovediPodani(const QSqlDatabase &db, const QUuid &idPodani);

enum class TZruseniPodani { Zruseno, Ponechano, Odeslano, DrziJiny, Nenalezeno };

/// Cancels a submission that was not sent: its row locked in a transaction, the question asked (false keeps it),
/// then its items and the row deleted and committed. A sent submission and one another workstation holds stay.
TZruseniPodani ZrusPodani(const QSqlDatabase &db, const QUuid &id, const std::function<bool()> &potvrzeni);

/// The message of a failed cancel, naming the operation.
QString ZpravaZruseniPodani(const QString &chyba);

} // namespace hx::billing
