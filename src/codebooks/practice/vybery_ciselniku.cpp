// The pickers of the practice codebooks: create the list, pick modally, release it.
#include "codebooks/practice/vybery_ciselniku.h"

#include "codebooks/practice/HX_U_PSYM01.h"
#include "codebooks/practice/HX_U_VAR01.h"

#include <QtWidgets/QLineEdit>

namespace hx::ciselniky {

namespace {

template <class Okno, class Rec, class... Args>
bool vyber(Okno *&okno, void (*vytvor)(), void (*uvolni)(), Rec &rec, Args &&...args) {
  vytvor();
  const bool ok = okno && okno->VyberCiselnikModal(rec, std::forward<Args>(args)...);
  uvolni();
  return ok;
}

bool lzeVlozit(const QLineEdit *edit) { return edit && edit->isEnabled() && !edit->isReadOnly(); }

} // namespace

bool VyberCisVar(TRec_CisVar &rec) { return vyber(HX_F_VAR01, &Vytvor_HX_F_VAR01, &Uvolni_HX_F_VAR01, rec); }
bool VyberCisPSym(TRec_CisPSym &rec) { return vyber(HX_F_PSYM01, &Vytvor_HX_F_PSYM01, &Uvolni_HX_F_PSYM01, rec); }

void VlozKod_ComboEdit(QLineEdit *edit, const QString &kod) {
  if (!lzeVlozit(edit))
    return;
  edit->clear();
  edit->setText(kod);
  edit->selectAll();
  edit->setFocus();
}

void PridejKod_ComboEdit(QLineEdit *edit, const QString &kod) {
  if (!lzeVlozit(edit))
    return;
  QString t = edit->text();
  if (!t.isEmpty() && !t.endsWith(QLatin1Char(',')) && !t.endsWith(QLatin1Char('-')))
    t += QLatin1Char(',');
  edit->setText(t + kod);
  edit->setCursorPosition(int(edit->text().size()));
  edit->setFocus();
}

bool VyberKodCisVar_ComboEdit(QLineEdit *edit) {
  TRec_CisVar r;
  if (!VyberCisVar(r))
    return false;
  VlozKod_ComboEdit(edit, r.kod);
  return true;
}

bool VyberKodCisPSym_ComboEdit(QLineEdit *edit) {
  TRec_CisPSym r;
  if (!VyberCisPSym(r))
    return false;
  VlozKod_ComboEdit(edit, r.kod);
  return true;
}

bool PridejKodCisVar_ComboEdit(QLineEdit *edit) {
  TRec_CisVar r;
  if (!VyberCisVar(r))
    return false;
  PridejKod_ComboEdit(edit, r.kod);
  return true;
}

bool PridejKodCisPSym_ComboEdit(QLineEdit *edit) {
  TRec_CisPSym r;
  if (!VyberCisPSym(r))
    return false;
  PridejKod_ComboEdit(edit, r.kod);
  return true;
}

} // namespace hx::ciselniky
