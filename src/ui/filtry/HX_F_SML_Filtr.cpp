// The list filter of the contract codes (`V_CisSmluvniKody`): kinds of code, validity, insurers, doctors,
// specialties and cost centres.
#include "ui/filtry/HX_F_SML_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "ui/filtry/filtry_druhy.h"

using namespace hx::ui::filtr;

namespace {

// Loads, saves and turns into one condition a choice of contract codes made of kinds, validity and
// four range lists. This table pairs the name of each kind with its switch in the filter, and
// loading, saving and the condition all take the kinds from it. A kind is therefore added or
// renamed here once for all three.
const DruhKodu<THX_F_SML_Filtr> kDruhy[] = {{"VYK", &THX_F_SML_Filtr::VYK}, {"DOP", &THX_F_SML_Filtr::DOP},
                                            {"HVL", &THX_F_SML_Filtr::HVL}, {"IVL", &THX_F_SML_Filtr::IVL},
                                            {"PZT", &THX_F_SML_Filtr::PZT}, {"STO", &THX_F_SML_Filtr::STO}};

} // namespace

void THX_F_SML_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  Platnost::nacti(c);
  nactiDruhy<THX_F_SML_Filtr>(c, *this, kDruhy);
  c.ctiText(QStringLiteral("Vyber_Pojistoven"), Pojistovny);
  c.ctiText(QStringLiteral("Vyber_Lekaru"), Lekari);
  c.ctiText(QStringLiteral("Vyber_Odbornosti"), Odbornosti);
  c.ctiText(QStringLiteral("Vyber_Stredisek"), Strediska);
}

void THX_F_SML_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  Platnost::uloz(z);
  ulozDruhy<THX_F_SML_Filtr>(z, *this, kDruhy);
  z.ulozText(QStringLiteral("Vyber_Pojistoven"), Pojistovny);
  z.ulozText(QStringLiteral("Vyber_Lekaru"), Lekari);
  z.ulozText(QStringLiteral("Vyber_Odbornosti"), Odbornosti);
  z.ulozText(QStringLiteral("Vyber_Stredisek"), Strediska);
}

TPodminka THX_F_SML_Filtr::SestavFiltrSQL(const QString &prefix) const {
  TPodminky p;
  p.pridej(podminkaDruhu<THX_F_SML_Filtr>(*this, kDruhy, prefix));
  p.pridej(spojNeprazdne({podminka(prefix)}));
  // The prefix and the column are joined with nothing between them: "sk." gives "sk.kodPoj", while
  // "sk" without the dot would give "skkodPoj", a different name.
  p.pridej(PodminkaRozsahuText(Pojistovny, prefix + QLatin1String("kodPoj")));
  p.pridej(PodminkaRozsahuText(Lekari, prefix + QLatin1String("icp")));
  p.pridej(PodminkaRozsahuText(Odbornosti, prefix + QLatin1String("odb")));
  p.pridej(PodminkaRozsahuText(Strediska, prefix + QLatin1String("stred")));
  return p.spoj();
}
