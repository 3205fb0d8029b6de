// The codebook pick helpers through which editors, dialogs and report filters choose a row of a codebook,
// put its code into a code field or add it to a list of codes; and the two cell painters of the drug lists'
// ratings. The practice codebooks' helpers come with them from their own module.
#pragma once

#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/records_contract.h"
#include "core/data/records_prescriptions.h"
#include "core/data/records_sukl.h"
#include "core/data/records_vzp.h"

#include <QtCore/QString>
#include <QtGui/QColor>

class QLineEdit;
class QPainter;
class QStyleOptionViewItem;

namespace hx::ciselniky {

// Each picker opens the codebook's list as a modal window of its own (a list the user has open in the main
// window stays as it is), and returns true with the chosen row, or false with `Rec` unchanged.

bool VyberCisVYK(TRec_CisVYK &Rec);
bool VyberCisDOP(TRec_CisDOP &Rec);
bool VyberCisODB(TRec_CisODB &Rec);
bool VyberCisFON(TRec_CisFON &Rec);
bool VyberCisDPECE(TRec_CisDPECE &Rec);
bool VyberCisSVY(TRec_CisSVY &Rec);
/// The diagnoses, opened on the initial search text (a code typed so far), or as remembered without one.
bool VyberCisMKN(TRec_CisMKN &Rec, const QString &TextVyber = {});
bool VyberCisHVL(TRec_CisHVL &Rec);
bool VyberCisNLEKY(TRec_CisNLEKY &Rec);
bool VyberCisIVL(TRec_CisIVL &Rec);
bool VyberCisPZT(TRec_CisPZT &Rec);
bool VyberCisSTO(TRec_CisSTO &Rec);
/// The drug agency's reimbursed and non-reimbursed products in one list.
bool VyberCisSLP(TRec_CisSLP &Rec);
bool VyberCisSIPLP(TRec_CisSIPLP &Rec);
bool VyberCisAMBULEKY(TRec_CisAMBULEKY &Rec);
/// The practice's positive list, of one ATC group when `atc` is given, named from the drug agency's lists
/// for `typCisLec` "SUKL" and from the insurer's mass-produced drugs otherwise.
bool VyberPozitivniList(const QString &typCisLec, const QString &atc, TRec_PozitivniListy &Rec);
/// The insurers, whose list the register installs; false while it is not there.
bool VyberCisPoj(TRec_CisPoj &Rec);
/// The price list's picker.
bool VyberCenik(TRec_Cenik &Rec);

// A pick whose code goes into the field (`VlozKod_ComboEdit`); true when a row was chosen, also when the
// field, read-only or disabled, did not take it.
bool VyberKodCisVYK_ComboEdit(QLineEdit *Edit);
bool VyberKodCisDOP_ComboEdit(QLineEdit *Edit);
bool VyberKodCisODB_ComboEdit(QLineEdit *Edit);
bool VyberKodCisFON_ComboEdit(QLineEdit *Edit);
bool VyberKodCisDPECE_ComboEdit(QLineEdit *Edit);
/// The field's text without surrounding blanks is the list's initial search.
bool VyberKodCisMKN_ComboEdit(QLineEdit *Edit);
bool VyberKodCisHVL_ComboEdit(QLineEdit *Edit);
bool VyberKodCisIVL_ComboEdit(QLineEdit *Edit);
bool VyberKodCisPZT_ComboEdit(QLineEdit *Edit);
bool VyberKodCisSLP_ComboEdit(QLineEdit *Edit);
bool VyberKodCisSIPLP_ComboEdit(QLineEdit *Edit);
bool VyberKodCisPoj_ComboEdit(QLineEdit *Edit);

// A pick whose code is added to the field's list of codes (`PridejKod_ComboEdit`); true when chosen.
bool PridejKodCisVYK_ComboEdit(QLineEdit *Edit);
bool PridejKodCisDOP_ComboEdit(QLineEdit *Edit);
bool PridejKodCisODB_ComboEdit(QLineEdit *Edit);
bool PridejKodCisHVL_ComboEdit(QLineEdit *Edit);
bool PridejKodCisIVL_ComboEdit(QLineEdit *Edit);
bool PridejKodCisPZT_ComboEdit(QLineEdit *Edit);
bool PridejKodCisSTO_ComboEdit(QLineEdit *Edit);
bool PridejKodCisPoj_ComboEdit(QLineEdit *Edit);
bool PridejKodCenik_ComboEdit(QLineEdit *Edit);

/// Paints a cell of the insurer's rating column: white, with the image of the rating 1 to 4 (image 0 to 3
/// of `IL_HodnoceniPL_VZP`) centred in it, whatever the row's selection; any other value leaves it blank.
void VykresliHodnoceniPL_VZP(QPainter *painter, const QStyleOptionViewItem &option, const QVariant &hodnota);
/// The background of a row by the practice's rating: light red for 0, light green for 1, the grid's own
/// (an invalid colour) for any other. A selected row keeps the selection colours.
QColor BarvaHodnoceniPZL(int hodnoceni);

} // namespace hx::ciselniky
