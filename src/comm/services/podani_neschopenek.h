// What the sick-leave page sends to the administration and keeps of its answers: the initial and the ending
// submission of a certificate, the submission of an event and the refresh of a certificate from the case detail.
// Each step locks its rows on the connection given, calls the service once and writes the answer onto the rows of
// the certificate it concerns, whatever the page shows meanwhile.
#pragma once

#include "core/data/records_flow.h"

#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::eneschop {
struct DetailPripaduDpnType;
}

namespace hx::neschopenky {

/// Which submission the certificate gets: the initial one without any end, the ending one with both end dates,
/// none with only one of them.
enum class TDruhPodani { Zadne, Rdpn1, Rdpn3 };
TDruhPodani DruhPodani(const TRec_Neschopenky &rec);

/// Submits the certificate of the id. A certificate already registered asks `opravnePodani` (the corrective
/// question) first. True when the service accepted it: the initial submission stores the registration number,
/// both set the submitted state.
bool OdeslaniNeschopenky(const QSqlDatabase &db, const QUuid &id, const std::function<bool()> &opravnePodani);

/// Submits the event ("HOL" or "PTDPN") of the certificate; an event already registered is refused with the
/// warning. True when the service accepted it.
bool OdeslaniUdalosti(const QSqlDatabase &db, const QUuid &neschopenkaId, const QUuid &udalostId);

/// The case detail's values over the certificate's columns: a group the answer leaves out keeps its columns; the
/// injury flags take the service's "A" or "N". False with `chyba` for a house number or an outing time that is
/// not one.
bool PrevezmiDetailPripadu(const hx::eneschop::DetailPripaduDpnType &detail, TRec_Neschopenky &rec, QString &chyba);

/// Refreshes the certificate of the id from the service's case detail. True when the row was rewritten.
bool AktualizaceZCSSZ(const QSqlDatabase &db, const QUuid &id);

} // namespace hx::neschopenky
