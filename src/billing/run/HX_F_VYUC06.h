// The billing run's prompt for a diskette before the next batch file.
#pragma once

#include "core/data/records_lines.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QLabel;

/// The prompt for a diskette before the next batch file.
class THX_F_VYUC06 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_VYUC06(QWidget *parent = nullptr);
  /// True to go on with the run, false to interrupt it.
  bool VyzvaVlozeniMedia(const TRec_PojDavky &Rec_PojDavky, const QString &CilDavek);

  TRec_PojDavky Rec_PojDavky;
  QString CilDavek;
  bool VysledekVyzvyVlozeniMedia = false;

  QLabel *L_Vyzva = nullptr;
  QLabel *L_Pojistovna = nullptr;
  QLabel *L_Davka = nullptr;
  QAction *Act_Pokracovat = nullptr;
  QAction *Act_Prerusit = nullptr;

private:
  QString disk() const;
};

HX_FORMULAR_DEKLARACE(THX_F_VYUC06, HX_F_VYUC06)
