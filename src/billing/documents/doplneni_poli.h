// What the editor fills into its boxes from the codebooks as the user enters them: the specialty, cost centre and
// symbol of the header's doctor, the requester's specialty and cost centre, the price of a type-14 indication
// group, and the contracted trip amount of type 36. Window-free: the boxes are read and written by their names.
#pragma once

#include "billing/documents/texty_dokladu.h"

#include "core/data/records_vzp.h"
#include "core/types/datetime.h"

#include <functional>

struct TRec_Param_DokPoj;

namespace hx::doklady {

/// A box's value by its name; empty for a box the type lacks.
using THodnotaPole = std::function<QString(const QString &)>;

/// The day the doctor's and the requester's codebook rows must be valid at: the last of the document's month.
TDateTime denObdobiDokladu(const TRec_PojDoklady &h);
/// A box date ("dd.MM.yyyy"); null for none.
TDateTime datumPole(const QString &text);

/// The boxes the doctor of the type's IČP box fills: the specialty (not for 12, 14 and 34), the cost centre and the
/// symbol, each into an empty box or, when the practice says so, always. Nothing when the doctor is not found.
QList<TTextPole> udajeLekare(const QString &typ, const TRec_PojDoklady &h, const THodnotaPole &hodnota,
                             const TRec_Param_DokPoj &p);
/// The requester's specialty and cost centre (types 06 and 34) from the requesters' codebook, else from the
/// doctors'; the specialty also over a filled box when `odbornostVzdy`, from the requesters' codebook only.
QList<TTextPole> udajeZadatele(const QString &typ, const TRec_PojDoklady &h, const THodnotaPole &hodnota, bool odbornostVzdy);

/// The codebook price of the indication group issued at `datVyd`, as its box shows it.
QString cenaIndSkupiny14(const QString &datVyd, const QString &skupina);

/// The transport code's row at the day: -1 not found, 0 its amount fixed by the codebook, 1 priced by the
/// contracted rate.
int sazbaDopravy36(const QString &kodDop, TDateTime den, TRec_CisDOP &dop);
/// The trip's amount by the contracted rate of the header's insurer, doctor and cost centre for `pocet`, as its
/// box shows it; empty when the code has no contracted rate, there is none at the day, it comes to zero, or the
/// user typed a non-zero amount (`napsano`), which stays.
QString castkaJizdy36(const TDokladEditoru &d, TDateTime den, int pocet, const QString &napsano);

} // namespace hx::doklady
