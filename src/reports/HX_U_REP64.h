// The registrations overview's generation window: the groups by doctor and insurer, and the template
// "REP64_TiskPrehleduRegistraciPacientu" whose move to a group fills its registrations and summaries.
#pragma once

#include "reports/ramec_sestav.h"
#include "reports/registrace_pac.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP64 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP64(QWidget *parent = nullptr);
  ~THX_F_REP64() override;

  void VytvorSestavu(const THX_F_REP64_Nastaveni &nastaveni);

  THX_F_REP64_Nastaveni Nastaveni;
  QList<hx::sestavy::TSkupinaRegistraci> Skupiny;
  /// The print step over the groups; replaced by tests.
  std::function<void(THX_F_REP64 &)> tisk;

protected:
  void kroky() override;

private:
  void tiskSablony();
};

HX_FORMULAR_DEKLARACE(THX_F_REP64, HX_F_REP64)
