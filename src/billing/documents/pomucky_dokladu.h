// The aids of the vouchers 12 and 14: the child test, the totals of the "S" group and the "Neúčtovat" rule that
// decides whether the indication group or the single aids are billed.
#pragma once

#include "billing/documents/model_dokladu.h"

#include <functional>

namespace hx::doklady {

/// A patient of more than 0 and less than 18 years at the date; false without a birth date.
bool JePacientDite(TDateTime datumNarozeni, TDateTime Datum);

/// The device codebook's group `skp` and maker `vyr` of a code valid at a date; false when not found.
using TSkupinaPomucky = std::function<bool(const QString &kod, TDateTime dat, QString &skp, QString &vyr)>;
/// The lookup in the device codebook of the session.
TSkupinaPomucky skupinaZCiselniku();

struct CenyPomucek14 {
  bool skupinaS = false; ///< some aid is of group "S"
  Currency Celkem;       ///< sum over the group's aids (`cena`, or `konecnaCena` when `cena` is 0)
  Currency Prvni;        ///< the first group aid without a maker; 0 unless the table has two or more rows
};
CenyPomucek14 ZjistiCenyPomucek14(const TPametovaTabulka &t, const TSkupinaPomucky &skupina);

/// The group's "not billed" flag of a header by the aids, the group price and the child test.
bool neuctovatIndSkupinu(const CenyPomucek14 &c, Currency indSkupinaCena, bool dite);
/// `indSkupinaNeuctovat` of the header and `neuctovat` of every "S" aid; nothing changes without "S" aids.
void UrciNeuctovat14(TDokladEditoru &d, const TSkupinaPomucky &skupina, TDateTime datumNarozeni);

} // namespace hx::doklady
