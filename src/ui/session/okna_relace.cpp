// The session module's entries in the window catalogue.
#include "ui/session/okna_relace.h"

#include "core/session/HX_U_DMOPR.h"

HX_FORMULAR_POMOCNICI(THX_F_DMOPR, HX_F_DMOPR)

namespace hx::session {

void RegistrujOkna() { KatalogOken::instance().zapis(Zapis_HX_F_DMOPR()); }

} // namespace hx::session
