// What the drug lists share: the grid columns of the insurer's mass-produced and hospital drugs and of the
// drug agency's product lists, and the drug agency's lists' way of working.
#pragma once

#include "codebooks/browse/prohlizec.h"

namespace hx::prohlizece {

/// The insurer's drug lists; `hromadne` adds the mass-produced list's registered name and count of
/// reimbursements.
QList<TSloupec> SloupceLekuVZP(bool hromadne);
/// The drug agency's lists; `hodnoceniVZP` leads with the insurer's rating column, `kombinovany` leaves out
/// the columns the combined list does not show.
QList<TSloupec> SloupceLekuSUKL(bool hodnoceniVZP, bool kombinovany);

/// The drug agency's lists: the alias of their statement, searched after a pause in typing, gated on the
/// structure of the rating functions also as pickers, with their own menu and the sorts that keep the focus.
void NastavLekySUKL(TPopisProhlizece &p, const char *alias);

} // namespace hx::prohlizece
