// The conditions dialog of the code statistics.
#include "reports/HX_U_REP73.h"

// Takes the conditions from the shared statistics dialog, passes them to the HX_F_REP74 window,
// releases it and calls poGenerovani; when the check fails, none of this happens.
HX_FORMULAR(THX_F_REP73, HX_F_REP73)

THX_F_REP73::THX_F_REP73(QWidget *parent)
    : TDialogStatistiky(QStringLiteral("HX_F_REP73"), QStringLiteral("Statistika kódů"), QStringLiteral("REP73"), false, parent) {}

THX_F_REP73::~THX_F_REP73() = default;

void THX_F_REP73::vytvorSestavu() {
  if (!prectiAZkontroluj())
    return;
  Vytvor_HX_F_REP74();
  if (HX_F_REP74) {
    HX_F_REP74->Spojeni = Spojeni;
    HX_F_REP74->VytvorSestavu(Nastaveni);
  }
  Uvolni_HX_F_REP74();
  poGenerovani();
}
