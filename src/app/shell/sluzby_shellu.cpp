// The one set of the main window's provided steps.
#include "app/shell/sluzby_shellu.h"

namespace hx::shell {

TSluzbyShellu &SluzbyShellu() {
  static TSluzbyShellu s;
  return s;
}

} // namespace hx::shell
