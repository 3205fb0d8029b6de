// What the billing and economics overview filters share: the accounting year, the years and months.
#pragma once

#include "core/common/podminky.h"
#include "ui/filtry/filtry.h"

namespace hx::ui::filtr {

/// Rows of the current accounting period's year, or of a range list of years, and of a range list of
/// months.
struct VyberObdobi {
  bool PouzeAktualniRok = false; ///< only the year of the current accounting period
  QString Roky;                  ///< range list of years, used when the above is off
  QString Mesice;                ///< range list of months

  /// Without stored settings, and with an unreadable switch, only the current year.
  void nacti(const Cteni &c);
  void uloz(const Zapis &z) const;
  /// The year and the month elements over the columns `prefix` + "rok" and `prefix` + "mesic", their values
  /// bound, the lists compared as whole numbers.
  void pridejPodminky(TPodminky &p, const QString &prefix) const;
  /// The message of the year list (unless only the current year counts) or the month list that is no list
  /// of whole numbers; empty when both can be read.
  QString chybaRozsahu() const;
};

/// The records of the current workplace, (col = ?), when `pouzeAktualni` is on and a workplace is chosen
/// (nothing when none is); otherwise the range list `pracoviste` on the column; the values bound.
TPodminka vazanaPodminkaPracoviste(bool pouzeAktualni, const QString &pracoviste, const QString &sloupec);

/// The row limit of the overviews: off without stored settings, on when unreadable, 1000 rows.
void nactiPocet(const Cteni &c, OmezeniPoctu &omezeni);

} // namespace hx::ui::filtr
