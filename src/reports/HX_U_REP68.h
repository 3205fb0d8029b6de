// The treatment statistics' generation window: groups, the treatments and patients counted per group, the
// totals over all rows, the named report; "Konec" asks and cancels the counting.
#pragma once

#include "reports/ramec_sestav.h"
#include "reports/statistiky.h"
#include "ui/katalog/katalog_oken.h"

class QPushButton;

class THX_F_REP68 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP68(QWidget *parent = nullptr);
  ~THX_F_REP68() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP68_Nastaveni &nastaveni);
  /// "Konec": asks whether to end the generation.
  void Button1Click();

  THX_F_REP68_Nastaveni Nastaveni;
  hx::sestavy::TSkupinaStatistiky VsechnaOsetreni;
  bool PriznakKonec = false;
  /// `DS_REP68_Skupiny` of the report.
  hx::tisk::TPametovyDataset MD_Skupiny;
  QLabel *L_Strpeni1 = nullptr;
  QProgressBar *PB_Strpeni1 = nullptr;
  QPushButton *Button1 = nullptr;

protected:
  void kroky() override;

private:
  bool konec(int radek, int pocet);
};

HX_FORMULAR_DEKLARACE(THX_F_REP68, HX_F_REP68)
