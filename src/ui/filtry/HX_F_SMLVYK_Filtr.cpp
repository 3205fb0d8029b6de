// The list filter of the contracted procedure values (`CisSmluvniVykony`): valid rows of chosen insurers.
#include "ui/filtry/HX_F_SMLVYK_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

using namespace hx::ui::filtr;

// Restores, stores and joins into one condition the validity trio and the insurer range list;
// reading and writing must use the same parameter names, or a saved choice is not found when the
// window opens again.
void THX_F_SMLVYK_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  Platnost::nacti(c);
  c.ctiText(QStringLiteral("Vyber_Pojistoven"), Pojistovny);
}

void THX_F_SMLVYK_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  Platnost::uloz(z);
  z.ulozText(QStringLiteral("Vyber_Pojistoven"), Pojistovny);
}

TPodminka THX_F_SMLVYK_Filtr::SestavFiltrSQL(const QString &prefix) const {
  TPodminky p;
  p.pridej(podminka(prefix));
  p.pridej(PodminkaRozsahuText(Pojistovny, prefix + QLatin1String("kodPoj")));
  return p.spoj();
}
