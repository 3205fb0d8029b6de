// The conditions dialog of the diagnosis statistics.
#include "reports/HX_U_REP71.h"

// Reads and checks the conditions through the shared statistics dialog, runs the HX_F_REP72 window
// on them, releases it and ends with poGenerovani; a failed check stops before the window is
// created.
HX_FORMULAR(THX_F_REP71, HX_F_REP71)

THX_F_REP71::THX_F_REP71(QWidget *parent)
    : TDialogStatistiky(QStringLiteral("HX_F_REP71"), QStringLiteral("Statistika diagnóz"), QStringLiteral("REP71"), false, parent) {}

THX_F_REP71::~THX_F_REP71() = default;

void THX_F_REP71::vytvorSestavu() {
  if (!prectiAZkontroluj())
    return;
  Vytvor_HX_F_REP72();
  if (HX_F_REP72) {
    HX_F_REP72->Spojeni = Spojeni;
    HX_F_REP72->VytvorSestavu(Nastaveni);
  }
  Uvolni_HX_F_REP72();
  poGenerovani();
}
