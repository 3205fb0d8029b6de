// The list filter of the frequency limits (`V_CisOmezeniFrekvence`): the kinds of code listed.
#include "ui/filtry/HX_F_OFR_Filtr.h"

#include "ui/filtry/filtry_druhy.h"

using namespace hx::ui::filtr;

namespace {

// Ties each kind's code to its switch, and this one table drives loading, saving and the SQL
// condition, so the three cannot drift apart. A new kind needs a bool in the class and a row here.
const DruhKodu<THX_F_OFR_Filtr> kDruhy[] = {{"VYK", &THX_F_OFR_Filtr::VYK},
                                            {"HVL", &THX_F_OFR_Filtr::HVL},
                                            {"IVL", &THX_F_OFR_Filtr::IVL},
                                            {"PZT", &THX_F_OFR_Filtr::PZT},
                                            {"STO", &THX_F_OFR_Filtr::STO}};

} // namespace

void THX_F_OFR_Filtr::NactiParametry(const QString &FormName) {
  nactiDruhy<THX_F_OFR_Filtr>(Cteni(FormName), *this, kDruhy);
}

void THX_F_OFR_Filtr::UlozParametry(const QString &FormName) const {
  ulozDruhy<THX_F_OFR_Filtr>(Zapis(FormName), *this, kDruhy);
}

// Only switches listed in kDruhy can affect the result.
QString THX_F_OFR_Filtr::SestavFiltrSQL() const { return podminkaDruhu<THX_F_OFR_Filtr>(*this, kDruhy); }
