// "Přehled komunikace s CÚER": the messages of one prescription exchanged with the repository, oldest
// first, and the current message shown as an XML tree straight from the row (no file is written).
#pragma once

#include "core/data/records_prescriptions.h"
#include "ui/infra/prehled_komunikace.h"
#include "ui/filtry/HX_F_LOGERP_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_LOGERP01 : public hx::ui::TPrehledKomunikace {
  Q_OBJECT
public:
  explicit THX_F_LOGERP01(QWidget *parent = nullptr);
  ~THX_F_LOGERP01() override;

  /// Shows the viewer modally for the prescription; the list loads right after it is shown.
  void ZobrazLogErp(const TRec_Recepty &Rec_Recepty);

  TVkDBGrid *G_LogErp = nullptr;

protected:
  QString podminkaFiltru() const override;

private:
  THX_F_LOGERP_Filtr m_filtr;
};

HX_FORMULAR_DEKLARACE(THX_F_LOGERP01, HX_F_LOGERP01)
