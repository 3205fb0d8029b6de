// The two process-wide option objects of the own controls.
#include "ui/infra/VkNastaveni.h"

#include "core/data/UzivatelParametry.h"

TVkBarvyNastaveni *VkBarvyNastaveni = nullptr;
TVkOvladaniNastaveni *VkOvladaniNastaveni = nullptr;

void PrevezmiVolbyOvladani(const TUzivatelParametry &volby) {
  if (VkBarvyNastaveni) {
    VkBarvyNastaveni->menitBarvy = volby.EmphasisingObjects;
    VkBarvyNastaveni->barvaZvyraznenehoObjektu = volby.EmphasisingObjectsColor;
  }
  if (VkOvladaniNastaveni)
    VkOvladaniNastaveni->EnterAsTab = volby.EnterAsTab;
}
