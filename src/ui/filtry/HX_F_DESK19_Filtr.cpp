// The list filter of the patient card's laboratory page (`LabHlav`, `KonzZpravy`, `ElZadanky`): workplaces.
#include "ui/filtry/HX_F_DESK19_Filtr.h"

#include "ui/filtry/filtry.h"

using namespace hx::ui::filtr;

// Loads and saves the workplace choice and the time switch, and builds a workplace condition for
// whichever list is asked for. As the alias comes in as an argument and the fields stay unchanged,
// one loaded filter serves several lists.
void THX_F_DESK19_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  c.ctiBool(QStringLiteral("Vyber_PouzeAktualniPracoviste"), PouzeAktualniPracoviste, false, true);
  c.ctiText(QStringLiteral("Vyber_Pracovist"), Pracoviste, QString());
  c.ctiBool(QStringLiteral("Vyber_NerozlisovatCas"), NerozlisovatCas, true, true);
}

void THX_F_DESK19_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  z.ulozBool(QStringLiteral("Vyber_PouzeAktualniPracoviste"), PouzeAktualniPracoviste);
  z.ulozText(QStringLiteral("Vyber_Pracovist"), Pracoviste);
  z.ulozBool(QStringLiteral("Vyber_NerozlisovatCas"), NerozlisovatCas);
}

TPodminka THX_F_DESK19_Filtr::SestavFiltrSQL(const QString &prefix) const {
  TPodminky p;
  // The dot is added here, so prefix LabHlav gives LabHlav.pracoviste and must come without one.
  p.pridej(podminkaPracoviste(PouzeAktualniPracoviste, Pracoviste, prefix + QLatin1String(".pracoviste")));
  return p.spoj();
}
