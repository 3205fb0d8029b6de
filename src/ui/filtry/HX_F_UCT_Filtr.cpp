// The list filter of the accounts and direct payments overview (`Ucty`).
#include "ui/filtry/HX_F_UCT_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

using namespace hx::ui::filtr;

void THX_F_UCT_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  VyberObdobi::nacti(c);
  c.ctiCislo(QStringLiteral("Vyber_Platnosti"), Platnost, 1);
  c.ctiText(QStringLiteral("Vyber_Pracovist"), Pracoviste, QString());
  c.ctiText(QStringLiteral("Vyber_Lekaru"), Lekari, QString());
  c.ctiText(QStringLiteral("Vyber_Stredisek"), Strediska, QString());
  nactiPocet(c, *this);
}

void THX_F_UCT_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  VyberObdobi::uloz(z);
  z.ulozCislo(QStringLiteral("Vyber_Platnosti"), Platnost);
  z.ulozText(QStringLiteral("Vyber_Pracovist"), Pracoviste);
  z.ulozText(QStringLiteral("Vyber_Lekaru"), Lekari);
  z.ulozText(QStringLiteral("Vyber_Stredisek"), Strediska);
  OmezeniPoctu::uloz(z);
}

QString THX_F_UCT_Filtr::SestavFiltrSQL() const {
  QStringList prvky = podminky(QStringLiteral("Ucty."));
  if (Platnost == 2)
    prvky.append(QStringLiteral("(coalesce(Ucty.neplatny, 0) = 0)"));
  prvky << SestavPodminkuRozsahuText(Pracoviste, QStringLiteral("Ucty.pracoviste"))
        << SestavPodminkuRozsahuText(Lekari, QStringLiteral("Ucty.icp"))
        << SestavPodminkuRozsahuText(Strediska, QStringLiteral("Ucty.stred"));
  return spojNeprazdne(prvky);
}
