// The price, contract and capitation codebooks' entry into the program: their windows in the window
// catalogue, and the pickers of the price list for other windows.
#pragma once

#include "core/data/records_contract.h"

class QLineEdit;

namespace hx::ceny {

/// Enters every window of these codebooks in the window catalogue (the main menu's entries open the lists);
/// called once at start.
void RegistrujOkna();

/// The price list as a modal picker: true and the chosen item.
bool VyberCenik(TRec_Cenik &rec);
/// Appends the code of a picked item to the comma-separated list of the edit.
bool PridejKodCenik_ComboEdit(QLineEdit *edit);

} // namespace hx::ceny
