// The list filter of the insurer's procedures codebook (`CisVZP_Vykony`): valid rows, specialties, a row limit.
#include "ui/filtry/HX_F_VYK_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

using namespace hx::ui::filtr;

void THX_F_VYK_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  Platnost::nacti(c);
  c.ctiText(QStringLiteral("Vyber_Odbornosti"), Odbornosti);
  OmezeniPoctu::nacti(c, std::nullopt);
}

void THX_F_VYK_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  Platnost::uloz(z);
  z.ulozText(QStringLiteral("Vyber_Odbornosti"), Odbornosti);
  OmezeniPoctu::uloz(z);
}

TPodminka THX_F_VYK_Filtr::SestavFiltrSQL() const {
  TPodminky p;
  p.pridej(podminka());
  p.pridej(PodminkaRozsahuText(Odbornosti, QStringLiteral("odb")));
  return p.spoj();
}
