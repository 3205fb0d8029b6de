// What the choice dialogs of dropping and wiping a codebook share: the kind's versions read with a server error
// shown, and the warning that asks before the work.
#pragma once

#include "codebooks/import/ruseni.h"
#include "core/data/HX_U_DM.h"

class QWidget;

namespace hx::ciselniky {

/// The kind's register rows, newest first; a server error is shown and gives nothing.
bool CtiVerzeRegistru(QWidget *okno, const THX_Spojeni &spojeni, TRodina rodina, const QString &typ,
                      const QString &titulek, QList<TVerzeRegistru> &verze);
/// The warning with Yes and No, No the default; true for Yes.
bool PotvrdUdrzbu(QWidget *okno, const QString &titulek, const QString &text);

} // namespace hx::ciselniky
