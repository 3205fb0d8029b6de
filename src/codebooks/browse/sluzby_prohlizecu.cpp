// The slots of the codebook browsers that later modules fill.
#include "codebooks/browse/sluzby_prohlizecu.h"

namespace hx::prohlizece {

SluzbyProhlizecu &sluzbyProhlizecu() {
  static SluzbyProhlizecu s;
  return s;
}

} // namespace hx::prohlizece
