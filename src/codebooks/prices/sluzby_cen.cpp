// The slots of the price and contract codebooks and the pick helpers over them.
#include "codebooks/prices/sluzby_cen.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/VkComboEdit.h"

#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>

namespace hx::ceny {

// Connects the price and contract codebooks with pickers that other modules supply as callable
// slots. The one shared object made here holds the slots and callers reach it by reference, so a
// slot assigned through it is seen by all later calls; the transport and specialty pickers come
// from the practice codebooks' own slot object instead. A pick runs the slot on an empty record
// and passes one code field of it to the edit. Callers can first ask whether a kind has a picker
// and hide the button when it has none.
SluzbyCen &sluzbyCen() {
  static SluzbyCen s;
  return s;
}

namespace {

// The member pointer `kod` names the field that holds the code, since insurers keep it in `kodpoj`
// and the other records in `kod`. An empty slot or a slot returning false leaves the edit
// untouched.
template <class Rec> bool vyberKod(const std::function<bool(Rec &)> &slot, QLineEdit *edit, QString Rec::*kod) {
  Rec r;
  if (!slot || !slot(r))
    return false;
  hx::ciselniky::VlozKod_ComboEdit(edit, r.*kod);
  return true;
}

// Runs the slot under the same conditions as vyberKod but hands the code to the adding helper, not
// the inserting one.
template <class Rec> bool pridejKod(const std::function<bool(Rec &)> &slot, QLineEdit *edit, QString Rec::*kod) {
  Rec r;
  if (!slot || !slot(r))
    return false;
  hx::ciselniky::PridejKod_ComboEdit(edit, r.*kod);
  return true;
}

} // namespace

// Tests only whether the slot is filled and opens nothing. Its kinds must stay the same as those
// in VyberKodTypu_ComboEdit, or a button would show with no picker behind it, or stay hidden
// despite one.
bool MaVyberTypu(const QString &typKod) {
  const SluzbyCen &s = sluzbyCen();
  if (typKod == QLatin1String("VYK"))
    return bool(s.vyberCisVYK);
  if (typKod == QLatin1String("DOP"))
    return bool(hx::ciselniky::sluzbyCiselniku().vyberCisDOP);
  if (typKod == QLatin1String("HVL"))
    return bool(s.vyberCisHVL);
  if (typKod == QLatin1String("IVL"))
    return bool(s.vyberCisIVL);
  if (typKod == QLatin1String("PZT"))
    return bool(s.vyberCisPZT);
  if (typKod == QLatin1String("STO"))
    return bool(s.vyberCisSTO);
  return false;
}

// Each kind has its own record type, so the choice is a chain of typed calls and not a table. An
// unknown kind returns false without touching the edit.
bool VyberKodTypu_ComboEdit(const QString &typKod, QLineEdit *edit) {
  const SluzbyCen &s = sluzbyCen();
  if (typKod == QLatin1String("VYK"))
    return vyberKod(s.vyberCisVYK, edit, &TRec_CisVYK::kod);
  if (typKod == QLatin1String("DOP"))
    return vyberKod(hx::ciselniky::sluzbyCiselniku().vyberCisDOP, edit, &TRec_CisDOP::kod);
  if (typKod == QLatin1String("HVL"))
    return vyberKod(s.vyberCisHVL, edit, &TRec_CisHVL::kod);
  if (typKod == QLatin1String("IVL"))
    return vyberKod(s.vyberCisIVL, edit, &TRec_CisIVL::kod);
  if (typKod == QLatin1String("PZT"))
    return vyberKod(s.vyberCisPZT, edit, &TRec_CisPZT::kod);
  if (typKod == QLatin1String("STO"))
    return vyberKod(s.vyberCisSTO, edit, &TRec_CisSTO::kod);
  return false;
}

bool VyberKodCisPoj_ComboEdit(QLineEdit *edit) { return vyberKod(sluzbyCen().vyberCisPoj, edit, &TRec_CisPoj::kodpoj); }

bool VyberKodCisODB_ComboEdit(QLineEdit *edit) {
  return vyberKod(hx::ciselniky::sluzbyCiselniku().vyberCisODB, edit, &TRec_CisODB::kod);
}

bool PridejKodCisPoj_ComboEdit(QLineEdit *edit) { return pridejKod(sluzbyCen().vyberCisPoj, edit, &TRec_CisPoj::kodpoj); }

bool PridejKodCisODB_ComboEdit(QLineEdit *edit) {
  return pridejKod(hx::ciselniky::sluzbyCiselniku().vyberCisODB, edit, &TRec_CisODB::kod);
}

// A null edit, or one without a button, is passed over.
void NastavTlacitko(TVkComboEdit *edit, bool dostupny) {
  if (edit && edit->Tlacitko())
    edit->Tlacitko()->setVisible(dostupny);
}

} // namespace hx::ceny
