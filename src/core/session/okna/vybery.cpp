// The process's one set of pickers of other subsystems.
#include "core/session/okna/vybery.h"

namespace hx::session {

SluzbyVyberu &sluzbyVyberu() {
  static SluzbyVyberu sluzby;
  return sluzby;
}

} // namespace hx::session
