// The price-list printout "Tisk ceníku": the items valid on a day with their currency symbols, by code or
// by name, through the chosen template.
#pragma once

#include "core/data/HX_U_DM.h"
#include "print/HX_U_REP81.h"
#include "print/tiskove_okno.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP96 : public TTiskoveOkno {
  Q_OBJECT
public:
  explicit THX_F_REP96(QWidget *parent = nullptr);
  ~THX_F_REP96() override;

  void TiskCeniku(const THX_F_REP96_Nastaveni &Rec_NastaveniTisku);

private:
  THX_Spojeni ADO_SpojeniTisk;
};

HX_FORMULAR_DEKLARACE(THX_F_REP96, HX_F_REP96)

namespace hx::tisk {
/// The price list's print entry: the settings dialog, then the printout when it was confirmed.
void TiskCeniku();
} // namespace hx::tisk
