// What the forms infrastructure asks of the application shell.
#include "ui/infra/sluzby.h"

#include "core/data/UzivatelParametry.h"

namespace hx::ui {

SluzbyShellu &sluzbyShellu() {
  static SluzbyShellu sluzby;
  return sluzby;
}

const TUzivatelParametry &UzivatelParametry() {
  const auto &slot = sluzbyShellu().uzivatelParametry;
  if (TUzivatelParametry *p = slot ? slot() : nullptr)
    return *p;
  static const TUzivatelParametry vychozi;
  return vychozi;
}

} // namespace hx::ui

using hx::ui::sluzbyShellu;

namespace {

void pujcTlacitko(const std::function<void(QAction *)> &slot, QAction *akce) {
  if (slot)
    slot(akce);
}

} // namespace

void NastavButton_AktualizacePrehledu(QAction *akce) {
  pujcTlacitko(sluzbyShellu().nastavButtonAktualizacePrehledu, akce);
}
void NastavButton_NastaveniPrehledu(QAction *akce) { pujcTlacitko(sluzbyShellu().nastavButtonNastaveniPrehledu, akce); }
void NastavButton_ChangeItem(QAction *akce) { pujcTlacitko(sluzbyShellu().nastavButtonChangeItem, akce); }
void NastavButton_NewItem(QAction *akce) { pujcTlacitko(sluzbyShellu().nastavButtonNewItem, akce); }
void NastavButton_DeleteItem(QAction *akce) { pujcTlacitko(sluzbyShellu().nastavButtonDeleteItem, akce); }
void NastavButton_NastaveniFiltru(QAction *akce) { pujcTlacitko(sluzbyShellu().nastavButtonNastaveniFiltru, akce); }
void NastavButton_NastaveniStranek(QAction *akce) { pujcTlacitko(sluzbyShellu().nastavButtonNastaveniStranek, akce); }
void ZrusButton_AktualizacePrehledu() { pujcTlacitko(sluzbyShellu().nastavButtonAktualizacePrehledu, nullptr); }
void ZrusButton_NastaveniPrehledu() { pujcTlacitko(sluzbyShellu().nastavButtonNastaveniPrehledu, nullptr); }
void ZrusButton_ChangeItem() { pujcTlacitko(sluzbyShellu().nastavButtonChangeItem, nullptr); }
void ZrusButton_NewItem() { pujcTlacitko(sluzbyShellu().nastavButtonNewItem, nullptr); }
void ZrusButton_DeleteItem() { pujcTlacitko(sluzbyShellu().nastavButtonDeleteItem, nullptr); }
void ZrusButton_NastaveniFiltru() { pujcTlacitko(sluzbyShellu().nastavButtonNastaveniFiltru, nullptr); }
void ZrusButton_NastaveniStranek() { pujcTlacitko(sluzbyShellu().nastavButtonNastaveniStranek, nullptr); }
