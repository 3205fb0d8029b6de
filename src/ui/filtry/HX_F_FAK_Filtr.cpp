// The list filter of the insurer invoices overview (`Faktury`): year, months, paying insurers.
#include "ui/filtry/HX_F_FAK_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

using namespace hx::ui::filtr;

// Loads and saves the period, the paying insurers and the row limit, and builds the list's
// condition from the fields, without adding the limit here.
void THX_F_FAK_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  VyberObdobi::nacti(c);
  c.ctiText(QStringLiteral("Vyber_Pojistoven"), Pojistovny, QString());
  nactiPocet(c, *this);
}

void THX_F_FAK_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  VyberObdobi::uloz(z);
  z.ulozText(QStringLiteral("Vyber_Pojistoven"), Pojistovny);
  OmezeniPoctu::uloz(z);
}

TPodminka THX_F_FAK_Filtr::SestavFiltrSQL() const {
  TPodminky p;
  // The prefix includes its dot; the next call takes a whole column name instead.
  pridejPodminky(p, QStringLiteral("Faktury."));
  p.pridej(PodminkaRozsahuText(Pojistovny, QStringLiteral("Faktury.platceKodPoj")));
  return p.spoj();
}
