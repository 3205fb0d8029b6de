// The register read and the confirmation of the drop and wipe dialogs.
#include "codebooks/import/volby_udrzby.h"

#include "codebooks/import/okno_prubehu.h"
#include "ui/infra/zprava.h"

namespace hx::ciselniky {

// The list is assigned only after the read succeeds, so on a database error the caller's list
// keeps its former content. Exceptions of other types pass through to the caller.
bool CtiVerzeRegistru(QWidget *okno, const THX_Spojeni &spojeni, TRodina rodina, const QString &typ,
                      const QString &titulek, QList<TVerzeRegistru> &verze) {
  try {
    verze = VerzeRegistru(PripojenaDatabaze(spojeni), rodina, typ);
    return true;
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(okno, {QMessageBox::Critical, titulek, e.zprava()});
    return false;
  }
}

// Anything but an explicit Yes counts as a refusal, so the caller should start the work only on
// true.
bool PotvrdUdrzbu(QWidget *okno, const QString &titulek, const QString &text) {
  return hx::ui::zobrazZpravu(okno, {QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No}) == QMessageBox::Yes;
}

} // namespace hx::ciselniky
