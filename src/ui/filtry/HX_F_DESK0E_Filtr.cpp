// The selection settings of the patient card's vaccinations frame; the frame builds its list itself.
#include "ui/filtry/HX_F_DESK0E_Filtr.h"

#include "ui/filtry/filtry_karty.h"

using namespace hx::ui::filtr;

void THX_F_DESK0E_Filtr::NactiParametry(const QString &FormName) {
  nactiHranici(Cteni(FormName), QStringLiteral("Vyber_HraniceOckovani"), TypHraniceOckovani, HraniceOckovani,
               ZobrazovatZmeskanaOckovani, DobaZmeskanychOckovani);
}

void THX_F_DESK0E_Filtr::UlozParametry(const QString &FormName) const {
  ulozHranici(Zapis(FormName), QStringLiteral("Vyber_HraniceOckovani"), TypHraniceOckovani, HraniceOckovani,
              ZobrazovatZmeskanaOckovani, DobaZmeskanychOckovani);
}
