// The multimedia documentation's windows in the window catalogue.
#include "ui/multimedia/okna_multimedia.h"

#include "ui/multimedia/HX_U_IMG02.h"

namespace hx::ui {

void RegistrujOknaMultimedia() { hx::session::KatalogOken::instance().zapis(Zapis_HX_F_IMG02()); }

} // namespace hx::ui
