// The insurer billing printouts: the data-carrier cover sheet of exported batch files and the invoice to
// an insurer, with their calculated columns.
#pragma once

#include "core/types/currency.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

struct THX_F_REP114_Nastaveni {
  /// The ids of the batch files (`PojDavky.soubor`) whose batches are listed.
  QList<QUuid> tisteneProtokoly;
};

namespace hx::tisk {

/// A batch's total in crowns: the point rate times the points (with the category points) rounded to
/// hundredths, plus the material, the lump sum and the separately billed items, each rounded to
/// hundredths; kept at four decimals.
Currency CelkemKcDavky(Currency sazbod, double body, double katb, Currency pma, Currency pau, Currency zum);

/// The cover sheet of the given files. True only when it was shown: no file, no batch of the files or no
/// default template answer false, so that the caller does not take a cover sheet as printed.
bool TiskProtokolu(const THX_F_REP114_Nastaveni &Nastaveni, bool AutomatickyTisk);
/// The invoice of that id, on the template of its kind (1 by batches, 2 by period). True only when it
/// was shown.
bool TiskFaktury(const QUuid &fakturaId, bool AutomatickyTisk);

} // namespace hx::tisk
