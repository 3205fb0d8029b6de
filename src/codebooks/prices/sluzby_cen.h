// What the price and contract codebooks ask of modules built after them: the pickers of the insurers and of
// the insurers' codebooks; an empty slot hides its button.
#pragma once

#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"

#include <QtCore/QString>

#include <functional>

class QLineEdit;
class TVkComboEdit;

namespace hx::ceny {

struct SluzbyCen {
  std::function<bool(TRec_CisPoj &)> vyberCisPoj;
  std::function<bool(TRec_CisVYK &)> vyberCisVYK;
  std::function<bool(TRec_CisSTO &)> vyberCisSTO;
  std::function<bool(TRec_CisHVL &)> vyberCisHVL;
  std::function<bool(TRec_CisIVL &)> vyberCisIVL;
  std::function<bool(TRec_CisPZT &)> vyberCisPZT;
};

SluzbyCen &sluzbyCen();

/// A code picked from the insurers' codebook of the kind ("VYK", "DOP", "HVL", "IVL", "PZT", "STO") into the
/// edit; false when nothing was chosen or the kind has no picker.
bool VyberKodTypu_ComboEdit(const QString &typKod, QLineEdit *edit);
bool MaVyberTypu(const QString &typKod);
bool VyberKodCisPoj_ComboEdit(QLineEdit *edit);
bool VyberKodCisODB_ComboEdit(QLineEdit *edit);
bool PridejKodCisPoj_ComboEdit(QLineEdit *edit);
bool PridejKodCisODB_ComboEdit(QLineEdit *edit);

/// Shows the edit's button only while a picker stands behind it.
void NastavTlacitko(TVkComboEdit *edit, bool dostupny);

} // namespace hx::ceny
