// The list filter of the patient card's accounts page (`Ucty`): current year, valid accounts, doctors,
// cost centres, workplaces.
#include "ui/filtry/HX_F_DESK0A_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "ui/filtry/filtry_uctovani.h"

using namespace hx::ui::filtr;

void THX_F_DESK0A_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  c.ctiCislo(QStringLiteral("Vyber_Stari"), TypStari, 2);
  c.ctiCislo(QStringLiteral("Vyber_Platnosti"), Platnost, 2);
  c.ctiText(QStringLiteral("Vyber_Lekaru"), Lekari, QString());
  c.ctiText(QStringLiteral("Vyber_Stredisek"), Strediska, QString());
  c.ctiBool(QStringLiteral("Vyber_PouzeAktualniPracoviste"), PouzeAktualniPracoviste, true, true);
  c.ctiText(QStringLiteral("Vyber_Pracovist"), Pracoviste, QString());
}

void THX_F_DESK0A_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  z.ulozCislo(QStringLiteral("Vyber_Stari"), TypStari);
  z.ulozCislo(QStringLiteral("Vyber_Platnosti"), Platnost);
  z.ulozText(QStringLiteral("Vyber_Lekaru"), Lekari);
  z.ulozText(QStringLiteral("Vyber_Stredisek"), Strediska);
  z.ulozBool(QStringLiteral("Vyber_PouzeAktualniPracoviste"), PouzeAktualniPracoviste);
  z.ulozText(QStringLiteral("Vyber_Pracovist"), Pracoviste);
}

TPodminka THX_F_DESK0A_Filtr::SestavFiltr() const {
  TPodminky p;
  if (TypStari == 2)
    p.pridej(QStringLiteral("(Ucty.rok = ?)"), {rokObdobi()});
  if (Platnost == 2)
    p.pridej(podminkaNeplatnosti(QStringLiteral("Ucty.neplatny")));
  p.pridej(PodminkaRozsahuText(Lekari, QStringLiteral("Ucty.icp")));
  p.pridej(PodminkaRozsahuText(Strediska, QStringLiteral("Ucty.stred")));
  p.pridej(vazanaPodminkaPracoviste(PouzeAktualniPracoviste, Pracoviste, QStringLiteral("Ucty.pracoviste")));
  return p.spoj();
}

QString THX_F_DESK0A_Filtr::ChybaRozsahu() const {
  QString chyba;
  for (const QString *kody : {&Lekari, &Strediska, &Pracoviste})
    if (chyba.isEmpty() && (kody != &Pracoviste || !PouzeAktualniPracoviste))
      ZkontrolujRozsahKodu(*kody, chyba);
  return chyba;
}
