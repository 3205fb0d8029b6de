// The issued treatment accounts' generation window: the rows of the report datasets module and the template
// "REP108_TiskPrehleduVystavenychUctuZaOsetreni".
#pragma once

#include "reports/tisk_sablony_uctu.h"
#include "reports/ucty_sestavy.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP108 : public TOknoSablonySouctu {
  Q_OBJECT
public:
  explicit THX_F_REP108(QWidget *parent = nullptr);
  ~THX_F_REP108() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP108_Nastaveni &nastaveni);

  THX_F_REP108_Nastaveni Nastaveni;
  /// The currency totals the template fills through its functions.
  hx::sestavy::TSouctyMen HotovostSkupiny, HotovostCelkem, BezhotovostSkupiny, BezhotovostCelkem;
  void ZapocitejPolozkuDoSouctu() override;
  void VynulujSoucetSkupiny() override;
  void VynulujSoucetCelkem() override;

protected:
  void kroky() override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP108, HX_F_REP108)
