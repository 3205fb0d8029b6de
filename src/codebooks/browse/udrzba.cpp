// The maintenance operations of the browsers over the entries of the codebook import.
#include "codebooks/browse/udrzba.h"

#include "codebooks/import/okna_importu.h"

namespace hx::prohlizece {

bool jeUdrzbaDostupna(TUdrzba operace) { return operace == TUdrzba::Verze || operace == TUdrzba::Nacteni; }

bool SpustUdrzbu(TUdrzba operace, hx::ciselniky::TRodina rodina, const QString &typ) {
  switch (operace) {
  case TUdrzba::Verze:
    hx::ciselniky::InformaceOVerzich(rodina, typ);
    return false;
  case TUdrzba::Nacteni:
    hx::ciselniky::NacteniCiselniku(rodina, typ);
    return true;
  default:
    return false;
  }
}

} // namespace hx::prohlizece
