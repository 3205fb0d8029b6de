// What the register's windows take from subsystems built after them.
#include "patients/register/sluzby_registru.h"

namespace hx::registr {

SluzbyRegistru &sluzbyRegistru() {
  static SluzbyRegistru s;
  return s;
}

} // namespace hx::registr
