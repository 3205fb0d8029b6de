// The pickers of the practice codebooks: create the list, pick modally, release it.
#include "codebooks/practice/vybery_ciselniku.h"

#include "codebooks/practice/HX_U_CISOCK01.h"
#include "codebooks/practice/HX_U_CISOPR01.h"
#include "codebooks/practice/HX_U_CISPROHL01.h"
#include "codebooks/practice/HX_U_DIS01.h"
#include "codebooks/practice/HX_U_LAB01.h"
#include "codebooks/practice/HX_U_MAT01.h"
#include "codebooks/practice/HX_U_OBCE01.h"
#include "codebooks/practice/HX_U_SKU01.h"
#include "codebooks/practice/HX_U_STATSK01.h"
#include "codebooks/practice/HX_U_ZAD01.h"
#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/HX_U_ORD01.h"
#include "codebooks/practice/HX_U_PRC01.h"
#include "codebooks/practice/HX_U_PSYM01.h"
#include "codebooks/practice/HX_U_VAR01.h"

#include <QtWidgets/QLineEdit>

namespace hx::ciselniky {

namespace {

// Runs a codebook window as a modal picker and hands the chosen row, or its code, to the caller.
// Each VyberCis... function names a window pointer with its create and release functions; most go
// through vyber(), two through spustDetail. The ...ComboEdit functions build on them: they pick
// into a local record and pass its code to VlozKod_ComboEdit, which replaces the text, or to
// PridejKod_ComboEdit, which extends a list. The boolean result says that a row was chosen, not
// that the edit took the code.
template <class Okno, class Rec, class... Args>
bool vyber(Okno *&okno, void (*vytvor)(), void (*uvolni)(), Rec &rec, Args &&...args) {
  // The window pointer is taken by reference because vytvor() may set it only now; a copy made at
  // the call would still hold the value from before the creation.
  vytvor();
  const bool ok = okno && okno->VyberCiselnikModal(rec, std::forward<Args>(args)...);
  // The release follows a cancelled pick and a null window too. By then the choice lives in `rec`
  // and `ok`, so nothing is read from the window afterwards.
  uvolni();
  return ok;
}

// QLineEdit::setText also writes into disabled and read-only fields, so this test is what keeps a
// pick from changing them.
bool lzeVlozit(const QLineEdit *edit) { return edit && edit->isEnabled() && !edit->isReadOnly(); }

} // namespace

bool VyberCisVar(TRec_CisVar &rec) { return vyber(HX_F_VAR01, &Vytvor_HX_F_VAR01, &Uvolni_HX_F_VAR01, rec); }
bool VyberCisPSym(TRec_CisPSym &rec) { return vyber(HX_F_PSYM01, &Vytvor_HX_F_PSYM01, &Uvolni_HX_F_PSYM01, rec); }
bool VyberCisLek(TRec_CisLek &rec) { return vyber(HX_F_LEK01, &Vytvor_HX_F_LEK01, &Uvolni_HX_F_LEK01, rec); }
bool VyberCisPrac(TRec_CisPrac &rec) { return vyber(HX_F_PRC01, &Vytvor_HX_F_PRC01, &Uvolni_HX_F_PRC01, rec); }
bool VyberCisOrd(TRec_CisOrd &rec) { return vyber(HX_F_ORD01, &Vytvor_HX_F_ORD01, &Uvolni_HX_F_ORD01, rec); }
bool VyberCisLab(TRec_CisLab &rec) { return vyber(HX_F_LAB01, &Vytvor_HX_F_LAB01, &Uvolni_HX_F_LAB01, rec); }
bool VyberCisOpravneni(TRec_CisOpravneni &rec) {
  return vyber(HX_F_CISOPR01, &Vytvor_HX_F_CISOPR01, &Uvolni_HX_F_CISOPR01, rec);
}
bool VyberCisZad(TRec_CisZad &rec, const QString &textVyber) {
  return vyber(HX_F_ZAD01, &Vytvor_HX_F_ZAD01, &Uvolni_HX_F_ZAD01, rec, textVyber);
}
bool VyberCisMaterial(TRec_CisMaterial &rec) { return vyber(HX_F_MAT01, &Vytvor_HX_F_MAT01, &Uvolni_HX_F_MAT01, rec); }
bool VyberCisSkupPac(TRec_CisSkupPac &rec, const QString &pracoviste) {
  return vyber(HX_F_SKU01, &Vytvor_HX_F_SKU01, &Uvolni_HX_F_SKU01, rec, pracoviste);
}
// vyber() is tied to a method named VyberCiselnikModal; spustDetail takes the method as an
// argument, here VyberCiselnik.
bool VyberCisOckoDef(TRec_CisOckoDef &rec) {
  return spustDetail(HX_F_CISOCK01, &Vytvor_HX_F_CISOCK01, &Uvolni_HX_F_CISOCK01, &THX_F_CISOCK01::VyberCiselnik, rec);
}
bool VyberCisProhlidky(TRec_CisProhlidky &rec) {
  return spustDetail(HX_F_CISPROHL01, &Vytvor_HX_F_CISPROHL01, &Uvolni_HX_F_CISPROHL01, &THX_F_CISPROHL01::VyberCiselnik,
                     rec);
}
bool VyberCisObce(TRec_CisObce &rec) { return vyber(HX_F_OBCE01, &Vytvor_HX_F_OBCE01, &Uvolni_HX_F_OBCE01, rec); }
bool VyberCisDispSkup(TRec_CisDispSkup &rec) { return vyber(HX_F_DIS01, &Vytvor_HX_F_DIS01, &Uvolni_HX_F_DIS01, rec); }
bool VyberCisStatSkup(TRec_CisStatSkup &rec) {
  return vyber(HX_F_STATSK01, &Vytvor_HX_F_STATSK01, &Uvolni_HX_F_STATSK01, rec);
}

void VlozKod_ComboEdit(QLineEdit *edit, const QString &kod) {
  if (!lzeVlozit(edit))
    return;
  // Clearing first makes textChanged fire even when the picked code equals the old text, so
  // look-ups hung on that signal run again.
  edit->clear();
  edit->setText(kod);
  edit->selectAll();
  edit->setFocus();
}

void PridejKod_ComboEdit(QLineEdit *edit, const QString &kod) {
  if (!edit)
    return;
  // The list takes the code in any case; only a field the user may edit gets the caret and the focus.
  QString t = edit->text();
  // Examples with the code B: "A" becomes "A,B", "A," becomes "A,B", "A-" becomes "A-B" so that a
  // started range is not split, and an empty text becomes "B".
  if (!t.isEmpty() && !t.endsWith(QLatin1Char(',')) && !t.endsWith(QLatin1Char('-')))
    t += QLatin1Char(',');
  edit->setText(t + kod);
  if (!lzeVlozit(edit))
    return;
  edit->setCursorPosition(int(edit->text().size()));
  edit->setFocus();
}

bool VyberKodCisVar_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisVar, &TRec_CisVar::kod, false); }
bool VyberKodCisPSym_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisPSym, &TRec_CisPSym::kod, false); }
bool VyberKodCisLek_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisLek, &TRec_CisLek::kod_icl, false); }
bool VyberKodCisPrac_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisPrac, &TRec_CisPrac::kod, false); }
bool VyberKodCisOrd_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisOrd, &TRec_CisOrd::kod, false); }
bool VyberKodCisLab_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisLab, &TRec_CisLab::kod, false); }
bool VyberKodCisStatSkup_ComboEdit(QLineEdit *edit) {
  return VyberKodDoPole(edit, &VyberCisStatSkup, &TRec_CisStatSkup::kod, false);
}
bool VyberKodCisOpravneni_ComboEdit(QLineEdit *edit) {
  return VyberKodDoPole(edit, &VyberCisOpravneni, &TRec_CisOpravneni::kod, false);
}
// Written out because VyberKodDoPole takes a picker with the record as its sole parameter, and a
// function pointer does not carry the default of `textVyber`. The null test comes first since the
// edit's text is read before the pick.
bool VyberKodCisZad_ComboEdit(QLineEdit *edit) {
  TRec_CisZad r;
  if (!edit || !VyberCisZad(r, edit->text().trimmed()))
    return false;
  VlozKod_ComboEdit(edit, r.kod_icl);
  return true;
}
bool VyberKodCisMaterial_ComboEdit(QLineEdit *edit) {
  return VyberKodDoPole(edit, &VyberCisMaterial, &TRec_CisMaterial::kod, false);
}
// The workplace is a second argument of the picker, so this one cannot go through VyberKodDoPole
// either. A null edit is tolerated: the pick runs and VlozKod_ComboEdit then writes nothing.
bool VyberKodCisSkupPac_ComboEdit(QLineEdit *edit, const QString &pracoviste) {
  TRec_CisSkupPac r;
  if (!VyberCisSkupPac(r, pracoviste))
    return false;
  VlozKod_ComboEdit(edit, r.kod);
  return true;
}
bool PridejKodCisVar_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisVar, &TRec_CisVar::kod, true); }
bool PridejKodCisPSym_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisPSym, &TRec_CisPSym::kod, true); }
bool PridejKodCisLek_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisLek, &TRec_CisLek::kod_icl, true); }
bool PridejKodCisOrd_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisOrd, &TRec_CisOrd::kod, true); }
bool PridejKodCisPrac_ComboEdit(QLineEdit *edit) { return VyberKodDoPole(edit, &VyberCisPrac, &TRec_CisPrac::kod, true); }

} // namespace hx::ciselniky
