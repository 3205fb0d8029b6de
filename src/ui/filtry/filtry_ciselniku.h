// What the codebook list filters share: selection by validity, with or without a row limit, and by
// ATC groups of drugs.
#pragma once

#include "ui/filtry/filtry.h"

namespace hx::ui::filtr {

/// A codebook list selected by validity alone.
class FiltrCiselniku : public Platnost {
public:
  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  QString SestavFiltrSQL() const;
};

/// A codebook list selected by validity, shown up to a number of rows.
class FiltrCiselnikuSPoctem : public Platnost, public OmezeniPoctu {
public:
  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  QString SestavFiltrSQL() const;

protected:
  void nacti(const Cteni &c);
  void uloz(const Zapis &z) const;
};

/// The drug lists: validity, a row limit and range lists of full ATC codes and of three-character
/// groups. The two ranges are set by the window's dialog only and never stored.
class FiltrATC : public FiltrCiselnikuSPoctem {
public:
  QString atc;
  QString atc3;

protected:
  /// Validity with `prefixPlatnosti` written before its columns, then the two ranges.
  TPodminka sestav(const QString &prefixPlatnosti, const QString &sloupecAtc, const QString &sloupecAtc3) const;
};

} // namespace hx::ui::filtr
