// The list filter of the billing batches overview (`PojDavky`, columns unqualified).
#include "ui/filtry/HX_F_DAV_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

using namespace hx::ui::filtr;

void THX_F_DAV_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  VyberObdobi::nacti(c);
  c.ctiCislo(QStringLiteral("Vyber_CharDav"), Charakter, 0);
  c.ctiText(QStringLiteral("Vyber_Pojistoven"), Pojistovny, QString());
  c.ctiText(QStringLiteral("Vyber_Zarizeni"), Zarizeni, QString());
  nactiPocet(c, *this);
}

void THX_F_DAV_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  VyberObdobi::uloz(z);
  z.ulozCislo(QStringLiteral("Vyber_CharDav"), Charakter);
  z.ulozText(QStringLiteral("Vyber_Pojistoven"), Pojistovny);
  z.ulozText(QStringLiteral("Vyber_Zarizeni"), Zarizeni);
  OmezeniPoctu::uloz(z);
}

TPodminka THX_F_DAV_Filtr::SestavFiltrSQL() const {
  TPodminky p;
  pridejPodminky(p, QString());
  if (Charakter == 1)
    p.pridej(QStringLiteral("(coalesce(charakter, 'P') = 'P')"));
  else if (Charakter == 2)
    p.pridej(QStringLiteral("(charakter = 'O')"));
  p.pridej(PodminkaRozsahuText(Pojistovny, QStringLiteral("kodPoj")));
  p.pridej(PodminkaRozsahuText(Zarizeni, QStringLiteral("icz")));
  return p.spoj();
}
