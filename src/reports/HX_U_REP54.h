// The commissions' generation window: requesters, their sums and commissions, the bank file, and the template
// "REP54_ProvizeZVyzadanePece" over the report datasets module.
#pragma once

#include "reports/provize.h"
#include "reports/ramec_sestav.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP54 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP54(QWidget *parent = nullptr);
  ~THX_F_REP54() override;

  void VytvorSestavu(quint16 Rok, quint16 Mesic, const QString &SouborProBanku, bool VygenerovatSouborProBanku, bool sKody,
                     const QString &Lekari);

  hx::sestavy::TPodminkyProvize Podminky;
  QList<hx::sestavy::TZadatelProvize> Zadatele;
  /// The day the bank file is written (its header and due date); today unless set.
  QDate Dnes;
  /// The print step over the filled requesters; replaced by tests.
  std::function<void(THX_F_REP54 &)> tisk;
  /// The requester's codes for the report's code breakdown.
  QString TextVybery() const;

protected:
  void kroky() override;

private:
  void tiskSablony();
  bool m_pripravaSestavy = false;
};

HX_FORMULAR_DEKLARACE(THX_F_REP54, HX_F_REP54)
