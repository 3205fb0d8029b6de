// The registration of the lab import's windows.
#include "comm/lab/okna_laboratore.h"

#include "comm/lab/HX_U_DESK19.h"
#include "comm/lab/HX_U_DESK191.h"
#include "comm/lab/HX_U_ExpElKomIn01.h"
#include "comm/lab/HX_U_LABI01.h"
#include "comm/lab/HX_U_LABI02.h"
#include "comm/lab/HX_U_LABI03.h"
#include "comm/lab/HX_U_LABI04.h"
#include "comm/lab/HX_U_LABI05.h"
#include "comm/lab/HX_U_LABI06.h"
#include "comm/lab/HX_U_LABI07.h"
#include "comm/lab/HX_U_LABZ01.h"
#include "comm/lab/HX_U_KONZVYS02.h"
#include "comm/lab/HX_U_LABVYS02.h"
#include "comm/lab/tisk_vysledku.h"

namespace hx::lab {

// Enters the laboratory windows in the shared window catalogue. Some entries carry an opener that
// creates the window, runs its main method and in most cases releases it; others are entered
// without one. The openers run only when the catalogue calls them, so registration itself creates
// none of these windows.
void RegistrujOknaLaboratore() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_LABI01(), [](const QString &) {
    Vytvor_HX_F_LABI01();
    // Creation may leave the global pointer null, and then nothing is run. This window is not
    // released here, so it outlives the opener.
    if (HX_F_LABI01)
      HX_F_LABI01->Import();
  });
  k.zapis(Zapis_HX_F_LABI03(), [](const QString &) {
    Vytvor_HX_F_LABI03();
    if (HX_F_LABI03)
      HX_F_LABI03->NastaveniParametruImportu();
    // The release follows straight after the call, so the method has to finish its work before it
    // returns.
    Uvolni_HX_F_LABI03();
  });
  k.zapis(Zapis_HX_F_ExpElKomIn01(), [](const QString &) {
    Vytvor_HX_F_ExpElKomIn01();
    if (HX_F_ExpElKomIn01)
      HX_F_ExpElKomIn01->ExportDat();
    Uvolni_HX_F_ExpElKomIn01();
  });
  k.zapis(Zapis_HX_F_ExpElKomIn02());
  k.zapis(Zapis_HX_F_LABI02());
  k.zapis(Zapis_HX_F_LABI04());
  k.zapis(Zapis_HX_F_LABI05());
  k.zapis(Zapis_HX_F_LABI06());
  k.zapis(Zapis_HX_F_LABI07());
  k.zapis(Zapis_HX_F_LABZ01(), [](const QString &) {
    Vytvor_HX_F_LABZ01();
    if (HX_F_LABZ01)
      HX_F_LABZ01->DefiniceLabZadanky();
    Uvolni_HX_F_LABZ01();
  });
  k.zapis(Zapis_HX_F_DESK191());
  RegistrujStranuLaboratore();
  k.zapis(Zapis_HX_F_LABVYS02());
  k.zapis(Zapis_HX_F_KONZVYS02());
  ZapisSestavyLaboratore();
}

} // namespace hx::lab
