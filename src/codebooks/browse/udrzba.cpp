// The maintenance operations of the browsers over the entries of the codebook import.
#include "codebooks/browse/udrzba.h"

#include "codebooks/import/okna_importu.h"

namespace hx::prohlizece {

// Maps each maintenance choice to one call of the codebook import, handing family and type through
// unchanged; the returned flag tells the browser whether to reload.
bool jeUdrzbaDostupna(TUdrzba) { return true; }

bool SpustUdrzbu(TUdrzba operace, hx::ciselniky::TRodina rodina, const QString &typ) {
  switch (operace) {
  case TUdrzba::Verze:
    hx::ciselniky::InformaceOVerzich(rodina, typ);
    // The only operation that asks for no reload; the others return true without looking at how
    // their dialog ended.
    return false;
  case TUdrzba::Nacteni:
    hx::ciselniky::NacteniCiselniku(rodina, typ);
    return true;
  case TUdrzba::Ruseni:
    hx::ciselniky::RuseniCiselniku(rodina, typ);
    return true;
  case TUdrzba::RozdilyExport:
    hx::ciselniky::ExportRozdilu(rodina, typ);
    return true;
  case TUdrzba::RozdilyImport:
    hx::ciselniky::ImportRozdilu(rodina, typ);
    return true;
  case TUdrzba::Vymaz:
    hx::ciselniky::VymazObsahuCiselniku(rodina, typ);
    return true;
  }
  // Reached only by a value outside the enumerators, since each case returns.
  return false;
}

} // namespace hx::prohlizece
