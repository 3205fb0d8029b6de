// The shell's windows entered in the window catalogue.
#include "app/shell/okna_shellu.h"

#include "app/shell/HX_F_AutoCreateForm.h"

namespace hx::shell {

void RegistrujOkna() { hx::session::KatalogOken::instance().zapis(Zapis_HX_F_AutoCreateForm()); }

} // namespace hx::shell
