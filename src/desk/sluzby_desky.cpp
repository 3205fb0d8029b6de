// The services of later subsystems that the desk calls.
#include "desk/sluzby_desky.h"

namespace hx::desk {

SluzbyDesky &sluzbyDesky() {
  static SluzbyDesky s;
  return s;
}

} // namespace hx::desk
