// The list filter of the waiting room (`V_CekarnaKartoteka`): one day or all, untreated patients, a row limit.
#include "ui/filtry/HX_F_CEK11_Filtr.h"

using namespace hx::ui::filtr;

void THX_F_CEK11_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  Platnost::nacti(c);
  c.ctiBool(QStringLiteral("Vyber_Neosetreni"), PouzeNeosetreni, true, true);
  OmezeniPoctu::nacti(c, true);
}

void THX_F_CEK11_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  Platnost::uloz(z);
  z.ulozBool(QStringLiteral("Vyber_Neosetreni"), PouzeNeosetreni);
  OmezeniPoctu::uloz(z);
}

QString THX_F_CEK11_Filtr::SestavFiltrSQL() const {
  QStringList prvky;
  if (PouzeNeosetreni)
    prvky.append(QStringLiteral("(odchod is null)"));
  if (TypPlatnosti == 2) {
    // The arrivals of the whole day, whatever their time.
    const TDateTime den = PlatnostDnes ? dnes() : PlatnostDne.datePart();
    prvky.append(QLatin1Char('(') + rozsahDnu(QStringLiteral("prichod"), den, den) + QLatin1Char(')'));
  }
  return spojNeprazdne(prvky);
}
