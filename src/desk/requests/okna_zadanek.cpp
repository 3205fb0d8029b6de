// Entering the request forms into the program: the summaries of the clinical records, the desk's requests page,
// the eighteen editors and the print settings in the window catalogue.
#include "desk/requests/okna_zadanek.h"

#include "desk/records/souhrn_dne.h"
#include "desk/requests/HX_U_DESK16.h"
#include "desk/requests/HX_U_DESK163.h"
#include "desk/requests/editory_zadanek.h"
#include "desk/requests/souhrny_zadanek.h"

namespace hx::desk::zadanky {

THX_F_DESK16_Zadanka *VytvorEditorZadanky(const QString &typ) {
#define HX_VYTVOR(T)                                                                                              \
  if (typ == QLatin1String("DESK16_" #T)) {                                                                       \
    Vytvor_HX_F_DESK16_##T();                                                                                     \
    return HX_F_DESK16_##T;                                                                                       \
  }
  HX_TYPY_ZADANEK(HX_VYTVOR)
#undef HX_VYTVOR
  return nullptr;
}

THX_F_DESK16_Zadanka *EditorZadanky(const QString &typ) {
#define HX_EDITOR(T)                                                                                              \
  if (typ == QLatin1String("DESK16_" #T))                                                                         \
    return JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_" #T)) ? HX_F_DESK16_##T : nullptr;
  HX_TYPY_ZADANEK(HX_EDITOR)
#undef HX_EDITOR
  return nullptr;
}

void UvolniEditoryZadanek(bool bezUdalosti) {
  // Only the editors that exist. A release through the catalogue turns the event loop, which inside the
  // desk's destruction would delete the desk's window a second time: there the editor is deleted at once,
  // and its end takes it out of the register of open windows.
#define HX_UVOLNI(T)                                                                                              \
  if (HX_F_DESK16_##T) {                                                                                          \
    HX_F_DESK16_##T->ZapomenZmeny();                                                                              \
    if (bezUdalosti)                                                                                              \
      hx::session::detail::odstran(HX_F_DESK16_##T, true);                                                        \
    else                                                                                                          \
      Uvolni_HX_F_DESK16_##T();                                                                                   \
  }
  HX_TYPY_ZADANEK(HX_UVOLNI)
#undef HX_UVOLNI
}

void RegistrujZadanky() {
  hx::desk::souhrn::textZadanky() = &TextZadankyKZaznamu;
  tovarnyStran().insert(QStringLiteral("THX_F_DESK16"), [](QWidget *vlastnik) { return new THX_F_DESK16(vlastnik); });
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
#define HX_ZAPIS(T) k.zapis(Zapis_HX_F_DESK16_##T());
  HX_TYPY_ZADANEK(HX_ZAPIS)
#undef HX_ZAPIS
  k.zapis(Zapis_HX_F_DESK163());
}

} // namespace hx::desk::zadanky
