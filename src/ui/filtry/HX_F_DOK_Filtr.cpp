// The list filter of the insurer documents overview (`PojDoklady` as `Doklady`).
#include "ui/filtry/HX_F_DOK_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

using namespace hx::ui::filtr;

// Loads, saves and turns into SQL the choices of the documents overview, with the period and the
// row limit left to the two base classes. SestavFiltrSQL works on the fields as they stand, so
// they must be loaded or set before it is called. Both bases have a uloz, so the calls name the
// base; a bare uloz(z) would be ambiguous.
void THX_F_DOK_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  VyberObdobi::nacti(c);
  c.ctiCislo(QStringLiteral("Vyber_Platnosti"), Platnost, 1);
  c.ctiCislo(QStringLiteral("Vyber_CharDok"), Charakter, 0);
  c.ctiText(QStringLiteral("Vyber_Pojistoven"), Pojistovny, QString());
  c.ctiText(QStringLiteral("Vyber_Pracovist"), Pracoviste, QString());
  c.ctiText(QStringLiteral("Vyber_Lekaru"), Lekari, QString());
  c.ctiText(QStringLiteral("Vyber_Stredisek"), Strediska, QString());
  c.ctiBool(QStringLiteral("Vyber_PouzeNevyuctovane"), PouzeNevyuctovane, false, false);
  c.ctiText(QStringLiteral("Vyber_Davek"), Davky, QString());
  nactiPocet(c, *this);
}

void THX_F_DOK_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  VyberObdobi::uloz(z);
  z.ulozCislo(QStringLiteral("Vyber_Platnosti"), Platnost);
  z.ulozCislo(QStringLiteral("Vyber_CharDok"), Charakter);
  z.ulozText(QStringLiteral("Vyber_Pojistoven"), Pojistovny);
  z.ulozText(QStringLiteral("Vyber_Pracovist"), Pracoviste);
  z.ulozText(QStringLiteral("Vyber_Lekaru"), Lekari);
  z.ulozText(QStringLiteral("Vyber_Stredisek"), Strediska);
  z.ulozBool(QStringLiteral("Vyber_PouzeNevyuctovane"), PouzeNevyuctovane);
  z.ulozText(QStringLiteral("Vyber_Davek"), Davky);
  OmezeniPoctu::uloz(z);
}

// PouzeNevyuctovane takes precedence over Davky: with it on, rows whose davka is null or 0 are
// chosen and a list such as 5 is ignored, though UlozParametry still saves it.
TPodminka THX_F_DOK_Filtr::SestavFiltrSQL() const {
  TPodminky p;
  pridejPodminky(p, QStringLiteral("Doklady."));
  // A null neplatny counts as valid.
  if (Platnost == 2)
    p.pridej(QStringLiteral("(coalesce(Doklady.neplatny, 0) = 0)"));
  // Of the charDok values null, '1' and '2', choice 1 keeps the first two and choice 2 only the
  // last.
  if (Charakter == 1)
    p.pridej(QStringLiteral("(coalesce(Doklady.charDok, '1') = '1')"));
  else if (Charakter == 2)
    p.pridej(QStringLiteral("(Doklady.charDok = '2')"));
  p.pridej(PodminkaRozsahuText(Pojistovny, QStringLiteral("Doklady.kodPoj")));
  p.pridej(PodminkaRozsahuText(Pracoviste, QStringLiteral("Doklady.pracoviste")));
  p.pridej(PodminkaRozsahuText(Lekari, QStringLiteral("Doklady.icp")));
  p.pridej(PodminkaRozsahuText(Strediska, QStringLiteral("Doklady.stred")));
  // Batch numbers compare as numbers.
  if (PouzeNevyuctovane)
    p.pridej(QStringLiteral("(coalesce(Doklady.davka, 0) = 0)"));
  else
    p.pridej(PodminkaRozsahuCislo(Davky, QStringLiteral("Doklady.davka")));
  return p.spoj();
}
