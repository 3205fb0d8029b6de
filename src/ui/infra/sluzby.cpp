// What the forms infrastructure asks of the application shell.
#include "ui/infra/sluzby.h"

#include "core/data/UzivatelParametry.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>

namespace hx::ui {

// The set is built on the first call, so it can be used at any time during start-up. It is handed
// out by a plain reference: the shell assigns its slots into this very object, and readers see the
// change on their next call.
SluzbyShellu &sluzbyShellu() {
  static SluzbyShellu sluzby;
  return sluzby;
}

const TUzivatelParametry &UzivatelParametry() {
  const auto &slot = sluzbyShellu().uzivatelParametry;
  if (TUzivatelParametry *p = slot ? slot() : nullptr)
    return *p;
  // Reached both when no slot is installed and when the slot answers null. It is built once and
  // lives to the end of the process, so the reference returned stays valid.
  static const TUzivatelParametry vychozi;
  return vychozi;
}

} // namespace hx::ui

using hx::ui::sluzbyShellu;

namespace {

// What each button carries now, as this process lent it.
enum TTlacitko { AktualizacePrehledu, NastaveniPrehledu, ChangeItem, NewItem, DeleteItem, NastaveniFiltru, NastaveniStranek,
                 PocetTlacitek };

QPointer<QAction> &pujceno(TTlacitko t) {
  static QPointer<QAction> akce[PocetTlacitek];
  return akce[t];
}

void pujcTlacitko(TTlacitko t, const std::function<void(QAction *)> &slot, QAction *akce) {
  // Recorded even when no slot is installed.
  pujceno(t) = akce;
  if (slot)
    slot(akce);
}

void vratTlacitko(TTlacitko t, const std::function<void(QAction *)> &slot, QAction *pujcena) {
  // Lent A, then B: taking back A finds B here and leaves the button alone. When the recorded
  // action has been deleted, its QPointer is null and the button is taken back.
  if (pujcena && pujceno(t) && pujceno(t) != pujcena)
    return;
  pujcTlacitko(t, slot, nullptr);
}

} // namespace

#define HX_PUJCOVANE_TLACITKO(Funkce, slot)                                                                            \
  void NastavButton_##Funkce(QAction *akce) { pujcTlacitko(Funkce, sluzbyShellu().slot, akce); }                       \
  void ZrusButton_##Funkce(QAction *pujcena) { vratTlacitko(Funkce, sluzbyShellu().slot, pujcena); }

HX_PUJCOVANE_TLACITKO(AktualizacePrehledu, nastavButtonAktualizacePrehledu)
HX_PUJCOVANE_TLACITKO(NastaveniPrehledu, nastavButtonNastaveniPrehledu)
HX_PUJCOVANE_TLACITKO(ChangeItem, nastavButtonChangeItem)
HX_PUJCOVANE_TLACITKO(NewItem, nastavButtonNewItem)
HX_PUJCOVANE_TLACITKO(DeleteItem, nastavButtonDeleteItem)
HX_PUJCOVANE_TLACITKO(NastaveniFiltru, nastavButtonNastaveniFiltru)
HX_PUJCOVANE_TLACITKO(NastaveniStranek, nastavButtonNastaveniStranek)
