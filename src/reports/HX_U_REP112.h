// The regulatory fees' generation window: the rows of the report datasets module and the template
// "REP112_TiskPrehleduRegulacnichPoplatku".
#pragma once

#include "reports/ramec_sestav.h"
#include "reports/ucty_sestavy.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP112 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP112(QWidget *parent = nullptr);
  ~THX_F_REP112() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP112_Nastaveni &nastaveni);

  THX_F_REP112_Nastaveni Nastaveni;
  /// The currency totals the template fills through its functions.
  hx::sestavy::TSouctyMen MenySkupiny, MenyCelkem;
  /// The template's function "ZapocitejPolozkuDoSouctu": the current row into its totals.
  void ZapocitejPolozkuDoSouctu();
  void VynulujSoucetSkupiny();
  void VynulujSoucetCelkem();

protected:
  void kroky() override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP112, HX_F_REP112)
