// The build of the trip documents from the travel logs (Sestavení dokladů vyúčtování cest v návštěvní službě):
// a progress window that runs once shown and closes itself.
#pragma once

#include "economics/doklady_cest.h"
#include "ui/infra/okno_prubehu.h"
#include "ui/katalog/katalog_oken.h"

class QLabel;
class QProgressBar;
class QTimer;

class THX_F_JIZDY04 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  explicit THX_F_JIZDY04(QWidget *parent = nullptr);
  ~THX_F_JIZDY04() override;

  /// Runs the build modally; its counts, and false when it stopped on a failure it has shown.
  hx::billing::TVysledekDokladuCest VytvorDokladyCest(const THX_F_JIZDY04_Nastaveni &nastaveni);

  QLabel *L_Info = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  QTimer *Timer1 = nullptr;

protected:
  void proved() override { SestavDoklady(); }

private:
  void SestavDoklady();
  THX_F_JIZDY04_Nastaveni m_nastaveni;
  hx::billing::TVysledekDokladuCest m_vysledek;
};

HX_FORMULAR_DEKLARACE(THX_F_JIZDY04, HX_F_JIZDY04)
