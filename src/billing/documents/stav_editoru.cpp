// The insurer document editor's state and the small window-free pieces its window and steps share.
#include "billing/documents/stav_editoru.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_LOGAPP.h"

#include <exception>

namespace hx::doklady {

ParametryRezimu parametryRezimu(const TStavEditoru &stav) {
  ParametryRezimu p;
  if (HX_F_DM) {
    const TRec_Param_DokPoj &d = HX_F_DM->Rec_Param_DokPoj;
    p.editovatStredisko = d.EditovatStredisko;
    p.editovatPSymbol = d.EditovatPSymbol;
    p.editovatZvl = d.EditovatZvl;
    p.vlastniCenyLeciv = d.VlastniCenyLeciv;
    p.porizeniRadkoveOdbornosti = d.PorizeniRadkoveOdbornosti;
    if (HX_F_DM->Akt_Parametry)
      p.datoveRozhrani = HX_F_DM->Akt_Parametry->Rec_Parametry.datoveRozhrani;
  }
  p.hlavickaMaCisPojist = !stav.doklad.hlavicka.cispojist.isEmpty();
  return p;
}

TRec_CisRada radaDokladu() { return HX_F_DM ? HX_F_DM->Rec_CisRada_Doklady : TRec_CisRada{1, 9999999}; }

void zavolej(const std::function<void()> &f) {
  if (!f)
    return;
  // A host's failure never stops the editor; it goes to the log, not to the user.
  QString chyba;
  try {
    f();
    return;
  } catch (const EHX_Databaze &e) {
    chyba = e.zprava();
  } catch (const std::exception &e) {
    chyba = QString::fromUtf8(e.what());
  } catch (...) {
    chyba = QStringLiteral("neznámá chyba");
  }
  try {
    ZapisUdalostAplikace(Log_Error, QStringLiteral("Doklad pojišťovny"),
                         QStringLiteral("Chyba při zpracování dokladu v okně: ") + chyba.left(200));
  } catch (...) {
    // Nor does a log that cannot be written.
  }
}

} // namespace hx::doklady
