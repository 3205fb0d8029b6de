// The invoice cost allocation's generation window: the invoices handed to the named report, each invoice's
// allocation rows built as the report engine moves onto it.
#pragma once

#include "reports/ramec_sestav.h"
#include "reports/rozuctovani.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP88 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP88(QWidget *parent = nullptr);
  ~THX_F_REP88() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP88_Nastaveni &nastaveni);

  THX_F_REP88_Nastaveni Nastaveni;
  /// `DS_REP88_Faktury` and `DS_REP88_Polozky` of the report.
  hx::tisk::TPametovyDataset Q_Faktury;
  hx::tisk::TPametovyDataset MD_Polozky;
  QList<hx::sestavy::TFakturaRozuctovani> Faktury;
  /// The report engine has passed the last invoice.
  bool SestavaDokoncena = false;
  /// Builds the allocation rows of the invoice the report engine moved onto.
  void Q_FakturyAfterScroll(int radek);

protected:
  void kroky() override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP88, HX_F_REP88)
