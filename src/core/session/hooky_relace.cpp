// The one set of hooks of the session services.
#include "core/session/hooky_relace.h"

namespace hx::session {

HookyRelace &hookyRelace() {
  static HookyRelace h;
  return h;
}

} // namespace hx::session
