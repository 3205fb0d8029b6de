// The registration of the data take-over's windows.
#include "takeover/okna_prevzeti.h"

#include "takeover/HX_U_PRE01.h"
#include "takeover/HX_U_PRE03.h"
#include "takeover/HX_U_PRE04.h"
#include "takeover/HX_U_PRE07.h"
#include "takeover/HX_U_PRE02.h"

namespace hx::prevzeti {

// Enters the seven take-over windows in the shared KatalogOken. HX_F_PRE02 is entered by its
// record alone; the other six also get a function that creates the window, runs its ImportDat and
// releases it.
void RegistrujOknaPrevzeti() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_PRE01(), [](const QString &) {
    Vytvor_HX_F_PRE01();
    // The global pointer is tested because creation may leave it empty. The release follows as
    // soon as ImportDat returns, so nothing may use the window after that.
    if (HX_F_PRE01)
      HX_F_PRE01->ImportDat();
    Uvolni_HX_F_PRE01();
  });
  k.zapis(Zapis_HX_F_PRE02());
  k.zapis(Zapis_HX_F_PRE03(), [](const QString &) {
    Vytvor_HX_F_PRE03();
    if (HX_F_PRE03)
      HX_F_PRE03->ImportDat();
    Uvolni_HX_F_PRE03();
  });
  k.zapis(Zapis_HX_F_PRE04(), [](const QString &) {
    Vytvor_HX_F_PRE04();
    if (HX_F_PRE04)
      HX_F_PRE04->ImportDat();
    Uvolni_HX_F_PRE04();
  });
  k.zapis(Zapis_HX_F_PRE05(), [](const QString &) {
    Vytvor_HX_F_PRE05();
    if (HX_F_PRE05)
      HX_F_PRE05->ImportDat();
    Uvolni_HX_F_PRE05();
  });
  k.zapis(Zapis_HX_F_PRE06(), [](const QString &) {
    Vytvor_HX_F_PRE06();
    if (HX_F_PRE06)
      HX_F_PRE06->ImportDat();
    Uvolni_HX_F_PRE06();
  });
  k.zapis(Zapis_HX_F_PRE07(), [](const QString &) {
    Vytvor_HX_F_PRE07();
    if (HX_F_PRE07)
      HX_F_PRE07->ImportDat();
    Uvolni_HX_F_PRE07();
  });
}

} // namespace hx::prevzeti
