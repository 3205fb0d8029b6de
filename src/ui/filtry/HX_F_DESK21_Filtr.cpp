// The list filter of the text templates window (`TextoveVzory` as `Vzory`): own or default templates, scope.
#include "ui/filtry/HX_F_DESK21_Filtr.h"

using namespace hx::ui::filtr;

void THX_F_DESK21_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  c.ctiCislo(QStringLiteral("Vyber_Typu"), Typ, 1);
  nactiRozsah(c);
}

void THX_F_DESK21_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  z.ulozCislo(QStringLiteral("Vyber_Typu"), Typ);
  ulozRozsah(z);
}

QString THX_F_DESK21_Filtr::SestavFiltrSQL() const {
  QString typ;
  if (Typ == 2)
    typ = QStringLiteral("((vychozi is null) or (vychozi != 1))");
  else if (Typ == 3)
    typ = QStringLiteral("(vychozi = 1)");
  return spojNeprazdne({typ, podminkaRozsahu(QStringLiteral("Vzory"))});
}
