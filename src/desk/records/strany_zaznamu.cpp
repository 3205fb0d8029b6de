// Entering the clinical record pages into the desk.
#include "desk/records/strany_zaznamu.h"

#include "desk/records/HX_U_DESK10.h"
#include "desk/records/HX_U_DESK11.h"
#include "desk/records/HX_U_DESK12.h"

namespace hx::desk::records {

// Nothing is built here: each entry pairs a class name with a factory, and a page comes into being
// once that factory is called with the widget that is to own it.
void RegistrujStranyZaznamu() {
  tovarnyStran().insert(QStringLiteral("THX_F_DESK10"), [](QWidget *vlastnik) { return new THX_F_DESK10(vlastnik); });
  tovarnyStran().insert(QStringLiteral("THX_F_DESK11"), [](QWidget *vlastnik) { return new THX_F_DESK11(vlastnik); });
  tovarnyStran().insert(QStringLiteral("THX_F_DESK12"), [](QWidget *vlastnik) { return new THX_F_DESK12(vlastnik); });
}

} // namespace hx::desk::records
