// The process's one set of pickers of other subsystems.
#include "ui/session/vybery.h"

namespace hx::session {

SluzbyVyberu &sluzbyVyberu() {
  static SluzbyVyberu sluzby;
  return sluzby;
}

} // namespace hx::session
