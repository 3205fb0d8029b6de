// What the codebook list filters share: selection by validity, with or without a row limit, and by
// ATC groups of drugs.
#include "ui/filtry/filtry_ciselniku.h"

#include "core/common/HX_U_FCE_SQL.h"

namespace hx::ui::filtr {

// Gives the codebook lists their loading, saving and validity condition, with an optional row
// limit and ATC ranges that enter the condition but are not stored.
void FiltrCiselniku::NactiParametry(const QString &FormName) { Platnost::nacti(Cteni(FormName)); }

void FiltrCiselniku::UlozParametry(const QString &FormName) const { Platnost::uloz(Zapis(FormName)); }

QString FiltrCiselniku::SestavFiltrSQL() const { return spojNeprazdne({podminka()}); }

void FiltrCiselnikuSPoctem::nacti(const Cteni &c) {
  Platnost::nacti(c);
  // A missing limit switch leaves the field unchanged, so a default set before loading survives.
  OmezeniPoctu::nacti(c, std::nullopt);
}

void FiltrCiselnikuSPoctem::uloz(const Zapis &z) const {
  Platnost::uloz(z);
  OmezeniPoctu::uloz(z);
}

void FiltrCiselnikuSPoctem::NactiParametry(const QString &FormName) { nacti(Cteni(FormName)); }

void FiltrCiselnikuSPoctem::UlozParametry(const QString &FormName) const { uloz(Zapis(FormName)); }

QString FiltrCiselnikuSPoctem::SestavFiltrSQL() const { return spojNeprazdne({podminka()}); }

// The ATC arguments are complete column expressions and get no prefix here: for the alias "slp"
// the caller passes "slp." for validity, but "slp.atc" and "substring(slp.atc, 1, 3)" for the
// ranges.
TPodminka FiltrATC::sestav(const QString &prefixPlatnosti, const QString &sloupecAtc, const QString &sloupecAtc3) const {
  TPodminky p;
  p.pridej(podminka(prefixPlatnosti));
  p.pridej(PodminkaRozsahuText(atc, sloupecAtc));
  p.pridej(PodminkaRozsahuText(atc3, sloupecAtc3));
  return p.spoj();
}

} // namespace hx::ui::filtr
