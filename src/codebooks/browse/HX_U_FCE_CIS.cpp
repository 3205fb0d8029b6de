// The codebook pick helpers over the browsers' pickers, and the rating cell painters.
#include "codebooks/browse/HX_U_FCE_CIS.h"

#include "codebooks/browse/HX_U_AMBULEKY01.h"
#include "codebooks/browse/HX_U_DOP01.h"
#include "codebooks/browse/HX_U_DPECE01.h"
#include "codebooks/browse/HX_U_FON01.h"
#include "codebooks/browse/HX_U_HVL01.h"
#include "codebooks/browse/HX_U_IVL01.h"
#include "codebooks/browse/HX_U_MKN01.h"
#include "codebooks/browse/HX_U_NLEKY01.h"
#include "codebooks/browse/HX_U_ODB01.h"
#include "codebooks/browse/HX_U_PZL01.h"
#include "codebooks/browse/HX_U_PZT01.h"
#include "codebooks/browse/HX_U_SIPLP01.h"
#include "codebooks/browse/HX_U_SLP01.h"
#include "codebooks/browse/HX_U_STO01.h"
#include "codebooks/browse/HX_U_SVY01.h"
#include "codebooks/browse/HX_U_VYK01.h"
#include "codebooks/browse/obrazky.h"
#include "codebooks/browse/sluzby_prohlizecu.h"
#include "codebooks/prices/okna_cen.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionViewItem>

namespace hx::ciselniky {

namespace {

/// The picker in a window of its own, never the list of the main window under the same name: that one is
/// the user's, and a pick must neither take it over nor close it. The window closes itself; it is gone when
/// the call returns. `vyber` runs the window's pick into the record it is given.
template <class Okno, class Rec, class Vyber> bool vyberVlastnimOknem(Rec &rec, Vyber vyber) {
  // The guarded pointer turns null if the window is destroyed during the pick or the event
  // processing after it. The delete below then gets a null pointer and does nothing, where a plain
  // pointer would be deleted twice.
  QPointer<Okno> okno(new Okno);
  // The pick fills a fresh, value-initialised record, so nothing the caller had in `rec` reaches
  // the window, and a cancelled pick that has already written some fields leaves the caller's
  // record as it was.
  Rec r{};
  const bool ok = vyber(*okno, r);
  // Events are processed once while the window still exists and again after its deletion, so that
  // what either step leaves queued is dealt with before the caller goes on.
  hx::session::zpracujUdalosti();
  delete okno.data();
  hx::session::zpracujUdalosti();
  // The result is in a local record and not in the window, so it can still be copied after the
  // window is gone.
  if (ok)
    rec = r;
  return ok;
}

// For windows whose pick takes the record first; further arguments follow it and select the
// overload. With none it is the plain pick, with a text it is the two-argument one of THX_F_MKN01.
// The lambda may capture by reference because it runs before this call returns.
template <class Okno, class Rec, class... Args> bool vyberOknem(Rec &rec, Args &&...args) {
  return vyberVlastnimOknem<Okno>(rec, [&](Okno &o, Rec &r) { return o.VyberCiselnikModal(r, std::forward<Args>(args)...); });
}

// For a picker installed from elsewhere as a function. Unlike the window pickers it starts from a
// copy of the caller's record, so values filled in beforehand reach the slot; the copy is written
// back only on success.
template <class Rec> bool vyberSlotem(const std::function<bool(Rec &)> &slot, Rec &rec) {
  Rec r = rec;
  // An empty std::function throws when called, so it is tested first; a picker not yet installed
  // counts as nothing chosen.
  if (!slot || !slot(r))
    return false;
  rec = r;
  return true;
}

} // namespace

bool VyberCisVYK(TRec_CisVYK &Rec) { return vyberOknem<THX_F_VYK01>(Rec); }
bool VyberCisDOP(TRec_CisDOP &Rec) { return vyberOknem<THX_F_DOP01>(Rec); }
bool VyberCisODB(TRec_CisODB &Rec) { return vyberOknem<THX_F_ODB01>(Rec); }
bool VyberCisFON(TRec_CisFON &Rec) { return vyberOknem<THX_F_FON01>(Rec); }
bool VyberCisDPECE(TRec_CisDPECE &Rec) { return vyberOknem<THX_F_DPECE01>(Rec); }
bool VyberCisSVY(TRec_CisSVY &Rec) { return vyberOknem<THX_F_SVY01>(Rec); }
// The text is passed on even when empty. THX_F_MKN01 then skips its initial search, so the call
// behaves like a pick without a text.
bool VyberCisMKN(TRec_CisMKN &Rec, const QString &TextVyber) { return vyberOknem<THX_F_MKN01>(Rec, TextVyber); }
bool VyberCisHVL(TRec_CisHVL &Rec) { return vyberOknem<THX_F_HVL01>(Rec); }
bool VyberCisNLEKY(TRec_CisNLEKY &Rec) { return vyberOknem<THX_F_NLEKY01>(Rec); }
bool VyberCisIVL(TRec_CisIVL &Rec) { return vyberOknem<THX_F_IVL01>(Rec); }
bool VyberCisPZT(TRec_CisPZT &Rec) { return vyberOknem<THX_F_PZT01>(Rec); }
bool VyberCisSTO(TRec_CisSTO &Rec) { return vyberOknem<THX_F_STO01>(Rec); }
bool VyberCisSLP(TRec_CisSLP &Rec) { return vyberOknem<THX_F_SLP01>(Rec); }
bool VyberCisSIPLP(TRec_CisSIPLP &Rec) { return vyberOknem<THX_F_SIPLP01>(Rec); }
bool VyberCisAMBULEKY(TRec_CisAMBULEKY &Rec) { return vyberOknem<THX_F_AMBULEKY01>(Rec); }

// This window takes the record as its last argument, which vyberOknem cannot supply, so the call
// is written out in a lambda of its own.
bool VyberPozitivniList(const QString &typCisLec, const QString &atc, TRec_PozitivniListy &Rec) {
  return vyberVlastnimOknem<THX_F_PZL01>(
      Rec, [&](THX_F_PZL01 &o, TRec_PozitivniListy &r) { return o.VyberCiselnikModal(typCisLec, atc, r); });
}

bool VyberCisPoj(TRec_CisPoj &Rec) { return vyberSlotem(hx::prohlizece::sluzbyProhlizecu().vyberCisPoj, Rec); }
bool VyberCenik(TRec_Cenik &Rec) { return hx::ceny::VyberCenik(Rec); }

// The helpers of this form differ only in the picker and in the member that holds the code. The
// last argument is false where the code is put into the field and true in the PridejKod helpers,
// where it is added to the field's list of codes.
bool VyberKodCisVYK_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisVYK, &TRec_CisVYK::kod, false); }
bool VyberKodCisDOP_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisDOP, &TRec_CisDOP::kod, false); }
bool VyberKodCisODB_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisODB, &TRec_CisODB::kod, false); }
bool VyberKodCisFON_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisFON, &TRec_CisFON::kod, false); }
bool VyberKodCisDPECE_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisDPECE, &TRec_CisDPECE::kod, false); }
bool VyberKodCisHVL_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisHVL, &TRec_CisHVL::kod, false); }
bool VyberKodCisIVL_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisIVL, &TRec_CisIVL::kod, false); }
bool VyberKodCisPZT_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisPZT, &TRec_CisPZT::kod, false); }
bool VyberKodCisSLP_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisSLP, &TRec_CisSLP::kod, false); }
bool VyberKodCisSIPLP_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisSIPLP, &TRec_CisSIPLP::kod, false); }
// Written out because the record has to carry the field's present code into the picker:
// vyberSlotem copies it for the slot, so a field holding " 111 " offers "111" as the starting
// value. Without a field the code starts empty.
bool VyberKodCisPoj_ComboEdit(QLineEdit *Edit) {
  TRec_CisPoj r;
  r.kodpoj = Edit ? Edit->text().trimmed() : QString();
  if (!VyberCisPoj(r))
    return false;
  VlozKod_ComboEdit(Edit, r.kodpoj);
  return true;
}

// VyberCisMKN takes the search text as a second parameter, and a default argument is not part of a
// function pointer's type, so it is called directly here. A field holding " J45 " opens the list
// searching for "J45".
bool VyberKodCisMKN_ComboEdit(QLineEdit *Edit) {
  TRec_CisMKN r;
  if (!VyberCisMKN(r, Edit ? Edit->text().trimmed() : QString()))
    return false;
  VlozKod_ComboEdit(Edit, r.kod);
  return true;
}

bool PridejKodCisVYK_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisVYK, &TRec_CisVYK::kod, true); }
bool PridejKodCisDOP_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisDOP, &TRec_CisDOP::kod, true); }
bool PridejKodCisODB_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisODB, &TRec_CisODB::kod, true); }
bool PridejKodCisHVL_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisHVL, &TRec_CisHVL::kod, true); }
bool PridejKodCisIVL_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisIVL, &TRec_CisIVL::kod, true); }
bool PridejKodCisPZT_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisPZT, &TRec_CisPZT::kod, true); }
bool PridejKodCisSTO_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisSTO, &TRec_CisSTO::kod, true); }
bool PridejKodCisPoj_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCisPoj, &TRec_CisPoj::kodpoj, true); }
bool PridejKodCenik_ComboEdit(QLineEdit *Edit) { return VyberKodDoPole(Edit, &VyberCenik, &TRec_Cenik::kod, true); }

void VykresliHodnoceniPL_VZP(QPainter *painter, const QStyleOptionViewItem &option, const QVariant &hodnota) {
  // The number itself is never shown; the cell is white also in the selected row.
  painter->fillRect(option.rect, Qt::white);
  // The conversion reports failure for a value that is no number, and the range test drops the
  // rest, so 0 or 5 leaves just the white cell. Images count from 0: rating 3 draws image 2.
  bool ok = false;
  const int h = hodnota.toInt(&ok);
  if (ok && h >= 1 && h <= 4)
    VykresliZaskrtnuti(painter, option.rect, hx::prohlizece::ObrazekHodnoceniPL_VZP(h - 1));
}

// Zero is a rating of its own and not a missing one, so a caller must not turn an empty value into
// 0, or the unrated row becomes light red. The result needs an isValid() test before it is used as
// a background.
QColor BarvaHodnoceniPZL(int hodnoceni) {
  if (hodnoceni == 0)
    return QColor(220, 192, 192);
  if (hodnoceni == 1)
    return QColor(192, 220, 192);
  return {};
}

} // namespace hx::ciselniky
