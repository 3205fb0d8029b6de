// "Přehled komunikace s ČSSZ": the messages of one sick-leave certificate exchanged with the administration, a
// request above its answer, and the current message shown as an XML tree straight from the row.
#pragma once

#include "core/data/records_flow.h"
#include "ui/infra/prehled_komunikace.h"
#include "ui/filtry/HX_F_LOGENESCHOP_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_LOGENESCHOP01 : public hx::ui::TPrehledKomunikace {
  Q_OBJECT
public:
  explicit THX_F_LOGENESCHOP01(QWidget *parent = nullptr);
  ~THX_F_LOGENESCHOP01() override;

  /// Shows the viewer modally for the certificate; the list loads right after it is shown.
  void ZobrazLogENeschop(const TRec_Neschopenky &Rec_Neschopenky);

  TVkDBGrid *G_LogENeschop = nullptr;
  TRec_Neschopenky Akt_Rec_Neschopenky;

protected:
  QString podminkaFiltru() const override;

private:
  THX_F_LOGENESCHOP_Filtr m_filtr;
};

HX_FORMULAR_DEKLARACE(THX_F_LOGENESCHOP01, HX_F_LOGENESCHOP01)
