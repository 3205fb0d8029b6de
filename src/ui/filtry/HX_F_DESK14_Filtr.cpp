// The list filter of the patient card's insurer documents page (`PojDoklady` as `Doklady`).
#include "ui/filtry/HX_F_DESK14_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "ui/filtry/filtry.h"

using namespace hx::ui::filtr;

// Carries the page's settings between the store kept under FormName and the fields, and turns the
// fields into one SQL condition. SestavFiltrSQL reads only the fields, so they must be loaded or
// set first. The keys used for loading and saving must stay the same, or a saved choice is not
// found again.
void THX_F_DESK14_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  c.ctiCislo(QStringLiteral("Vyber_Stari"), TypStari, 1);
  c.ctiCislo(QStringLiteral("Vyber_Platnosti"), Platnost, 2);
  c.ctiCislo(QStringLiteral("Vyber_CharDok"), Charakter, 0);
  c.ctiText(QStringLiteral("Vyber_Lekaru"), Lekari, QString());
  c.ctiText(QStringLiteral("Vyber_Stredisek"), Strediska, QString());
  c.ctiText(QStringLiteral("Vyber_PSymbolu"), PSymboly, QString());
  c.ctiBool(QStringLiteral("Vyber_PouzeAktualniPracoviste"), PouzeAktualniPracoviste, true, true);
  c.ctiText(QStringLiteral("Vyber_Pracovist"), Pracoviste, QString());
}

void THX_F_DESK14_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  z.ulozCislo(QStringLiteral("Vyber_Stari"), TypStari);
  z.ulozCislo(QStringLiteral("Vyber_Platnosti"), Platnost);
  z.ulozCislo(QStringLiteral("Vyber_CharDok"), Charakter);
  z.ulozText(QStringLiteral("Vyber_Lekaru"), Lekari);
  z.ulozText(QStringLiteral("Vyber_Stredisek"), Strediska);
  z.ulozText(QStringLiteral("Vyber_PSymbolu"), PSymboly);
  z.ulozBool(QStringLiteral("Vyber_PouzeAktualniPracoviste"), PouzeAktualniPracoviste);
  z.ulozText(QStringLiteral("Vyber_Pracovist"), Pracoviste);
}

TPodminka THX_F_DESK14_Filtr::SestavFiltrSQL() const {
  TPodminky p;
  // A TypStari other than 2 adds nothing and so leaves all years; if rokObdobi() gives 2024, the
  // condition reads (Doklady.rok = 2024).
  if (TypStari == 2)
    p.pridej(QStringLiteral("(Doklady.rok = %1)").arg(rokObdobi()));
  if (Platnost == 2)
    p.pridej(podminkaNeplatnosti(QStringLiteral("Doklady.neplatny")));
  // A null charDok counts as primary through coalesce; the test for '2' needs none, as null never
  // equals '2'.
  if (Charakter == 1)
    p.pridej(QStringLiteral("(coalesce(Doklady.charDok, '1') = '1')"));
  else if (Charakter == 2)
    p.pridej(QStringLiteral("(Doklady.charDok = '2')"));
  p.pridej(PodminkaRozsahuText(Lekari, QStringLiteral("Doklady.icp")));
  p.pridej(PodminkaRozsahuText(Strediska, QStringLiteral("Doklady.stred")));
  p.pridej(PodminkaRozsahuText(PSymboly, QStringLiteral("Doklady.psymbol")));
  // The list goes in together with the switch, and UlozParametry saves it even while the switch is
  // on.
  p.pridej(podminkaPracoviste(PouzeAktualniPracoviste, Pracoviste, QStringLiteral("Doklady.pracoviste")));
  return p.spoj();
}
