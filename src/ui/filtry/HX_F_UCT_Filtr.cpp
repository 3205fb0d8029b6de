// The list filter of the accounts and direct payments overview (`Ucty`).
#include "ui/filtry/HX_F_UCT_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

using namespace hx::ui::filtr;

// Keeps the choice for the accounts overview: a period, validity, three code lists and a row
// limit. Loading gives an empty list for each code list that is not stored, so no earlier field
// value stays. The condition covers everything but the row limit, which the window reads from the
// fields.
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

TPodminka THX_F_UCT_Filtr::SestavFiltr() const {
  TPodminky p;
  pridejPodminky(p, QStringLiteral("Ucty."));
  if (Platnost == 2)
    p.pridej(QStringLiteral("(coalesce(Ucty.neplatny, 0) = 0)"));
  // The columns carry the table name, as the period element above does.
  p.pridej(PodminkaRozsahuText(Pracoviste, QStringLiteral("Ucty.pracoviste")));
  p.pridej(PodminkaRozsahuText(Lekari, QStringLiteral("Ucty.icp")));
  p.pridej(PodminkaRozsahuText(Strediska, QStringLiteral("Ucty.stred")));
  return p.spoj();
}

QString THX_F_UCT_Filtr::ChybaRozsahu() const {
  // The inherited method with a small first letter checks first; each code list is checked only
  // while no message exists, so the first one found is kept.
  QString chyba = chybaRozsahu();
  for (const QString *kody : {&Pracoviste, &Lekari, &Strediska})
    if (chyba.isEmpty())
      ZkontrolujRozsahKodu(*kody, chyba);
  return chyba;
}
