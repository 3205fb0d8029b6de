#include "takeover/okna_prevzeti.h"

namespace hx::prevzeti {

void RegistrujOknaPrevzeti() {
  // The take-over dialogs join the catalogue as they are built; the readers of the export files need
  // no window.
}

} // namespace hx::prevzeti
