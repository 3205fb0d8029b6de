// The main window's state that its steps read and write.
#include "app/shell/stav_hlavniho_okna.h"

#include "core/data/HX_U_DM.h"

TStavHlavnihoOkna::TStavHlavnihoOkna() = default;

TStavHlavnihoOkna::~TStavHlavnihoOkna() = default;

QSqlDatabase TStavHlavnihoOkna::spojeni() const {
  return spojeniOkna && spojeniOkna->jePripojeno() ? spojeniOkna->db() : HX_F_DM->ADO_Spojeni();
}
