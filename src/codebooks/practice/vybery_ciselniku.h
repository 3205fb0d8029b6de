// The pickers of the practice codebooks for other windows: each opens the codebook's list as a modal picker
// (the list open in the main window becomes the picker and goes with the pick), returns the chosen row, and
// releases the list. The code pickers write the chosen code into a code edit.
#pragma once

#include "core/data/records_contract.h"
#include "core/data/records_flow.h"
#include "core/data/records_practice.h"

#include <QtCore/QString>

#include <functional>

class QLineEdit;

namespace hx::ciselniky {

bool VyberCisVar(TRec_CisVar &rec);
bool VyberCisLek(TRec_CisLek &rec);
bool VyberCisPrac(TRec_CisPrac &rec);
bool VyberCisOrd(TRec_CisOrd &rec);
bool VyberCisLab(TRec_CisLab &rec);
bool VyberCisMaterial(TRec_CisMaterial &rec);
/// The requesters' list searched on the initial text first.
bool VyberCisZad(TRec_CisZad &rec, const QString &textVyber = {});
/// The patient groups of the workplace (all groups for an empty code); the workplace cannot be changed
/// in the list.
bool VyberCisSkupPac(TRec_CisSkupPac &rec, const QString &pracoviste);
bool VyberCisObce(TRec_CisObce &rec);
bool VyberCisOpravneni(TRec_CisOpravneni &rec);
bool VyberCisPSym(TRec_CisPSym &rec);
bool VyberCisStatSkup(TRec_CisStatSkup &rec);
bool VyberCisDispSkup(TRec_CisDispSkup &rec);
bool VyberCisOckoDef(TRec_CisOckoDef &rec);
bool VyberCisProhlidky(TRec_CisProhlidky &rec);

/// Only while the edit is enabled and not read-only: the text becomes the code, selected, focused.
void VlozKod_ComboEdit(QLineEdit *edit, const QString &kod);

// A pick whose code (`kod`; doctors and requesters `kod_icl`) goes into the edit; true when chosen.
bool VyberKodCisVar_ComboEdit(QLineEdit *edit);
bool VyberKodCisLek_ComboEdit(QLineEdit *edit);
bool VyberKodCisPrac_ComboEdit(QLineEdit *edit);
bool VyberKodCisOrd_ComboEdit(QLineEdit *edit);
/// The edit's trimmed text is the list's initial search.
bool VyberKodCisZad_ComboEdit(QLineEdit *edit);
bool VyberKodCisSkupPac_ComboEdit(QLineEdit *edit, const QString &pracoviste);
bool VyberKodCisPSym_ComboEdit(QLineEdit *edit);
bool VyberKodCisOpravneni_ComboEdit(QLineEdit *edit);
bool VyberKodCisStatSkup_ComboEdit(QLineEdit *edit);
bool VyberKodCisLab_ComboEdit(QLineEdit *edit);
bool VyberKodCisMaterial_ComboEdit(QLineEdit *edit);

/// A pick through a service of a later module whose code goes into the edit; false without the service.
template <class Rec> bool VyberKodSluzbou(QLineEdit *edit, const std::function<bool(Rec &)> &vyber, QString Rec::*kod) {
  Rec r{};
  if (!vyber || !vyber(r))
    return false;
  VlozKod_ComboEdit(edit, r.*kod);
  return true;
}

/// Appends a picked code to the comma-separated list of the edit (a "," first unless the text is empty or
/// ends with "," or "-"), also of a read-only or disabled one; an editable one gets the caret at the end and
/// the focus.
void PridejKod_ComboEdit(QLineEdit *edit, const QString &kod);
/// Picks a row by `vyber` and writes its code (member `kod`) into the edit, or appends it when `pridat`; true
/// when a row was chosen.
template <class Rec> bool VyberKodDoPole(QLineEdit *edit, bool (*vyber)(Rec &), QString Rec::*kod, bool pridat) {
  Rec r{};
  if (!vyber(r))
    return false;
  if (pridat)
    PridejKod_ComboEdit(edit, r.*kod);
  else
    VlozKod_ComboEdit(edit, r.*kod);
  return true;
}

bool PridejKodCisLek_ComboEdit(QLineEdit *edit);
bool PridejKodCisVar_ComboEdit(QLineEdit *edit);
bool PridejKodCisOrd_ComboEdit(QLineEdit *edit);
bool PridejKodCisPrac_ComboEdit(QLineEdit *edit);
bool PridejKodCisPSym_ComboEdit(QLineEdit *edit);

} // namespace hx::ciselniky
