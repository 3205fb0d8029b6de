// The volume of requested care's generation window: requesters, their sums, the named report with each
// requester's codes filled as the report engine reaches the requester.
#pragma once

#include "reports/objem_pece.h"
#include "reports/ramec_sestav.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP56 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP56(QWidget *parent = nullptr);
  ~THX_F_REP56() override;

  void VytvorSestavu(quint16 Rok, quint16 Mesic, bool sKody, qint8 TypZad, const QString &Lekari);

  hx::sestavy::TPodminkyObjemu Podminky;
  quint16 Den = 0;
  /// `DS_REP56_Zadatele` and `DS_REP56_Vykony` of the report.
  hx::tisk::TPametovyDataset MD_Zadatele;
  hx::tisk::TPametovyDataset Q_Vykony;
  QList<hx::sestavy::TZadatel> Zadatele;
  void DS_REP56_ZadateleValidateRow(int radek);

protected:
  void kroky() override;

private:
  bool m_pripravaSestavy = false;
};

HX_FORMULAR_DEKLARACE(THX_F_REP56, HX_F_REP56)
