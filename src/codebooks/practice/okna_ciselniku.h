// The practice codebooks' entry into the program: their windows in the window catalogue, their pickers in
// the session's slots.
#pragma once

#include <QtCore/QString>

#include <functional>

namespace hx::ciselniky {

/// The main-menu entry of a codebook list: create it unless open, then open it in the MDI area.
template <class Okno> std::function<void(const QString &)> vstupSeznamu(Okno *&okno, void (*vytvor)()) {
  return [&okno, vytvor](const QString &) {
    vytvor();
    if (okno)
      okno->ZobrazCiselnik();
  };
}

/// Enters every list, selection-settings dialog and detail of the practice codebooks in the window
/// catalogue (the main menu's entries open the lists) and installs the pickers; called once at start.
void RegistrujOkna();
/// The certificates codebook and dialogs in the catalogue, and the certificate store's services of the
/// session: the table behind the stores, the user's settings, the pick and PIN dialogs, the message boxes
/// and the pickers of the user detail. Part of RegistrujOkna.
void RegistrujCertifikaty();

} // namespace hx::ciselniky
