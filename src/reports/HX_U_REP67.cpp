// The conditions dialog of the treatment statistics.
#include "reports/HX_U_REP67.h"

// Checks the conditions in the shared statistics dialog and, if they pass, runs the HX_F_REP68
// window with them on the same connection, then releases it and calls poGenerovani.
HX_FORMULAR(THX_F_REP67, HX_F_REP67)

THX_F_REP67::THX_F_REP67(QWidget *parent)
    : TDialogStatistiky(QStringLiteral("HX_F_REP67"), QStringLiteral("Statistika ošetření pacientů"), QStringLiteral("REP67"), true, parent) {}

THX_F_REP67::~THX_F_REP67() = default;

void THX_F_REP67::vytvorSestavu() {
  if (!prectiAZkontroluj())
    return;
  Vytvor_HX_F_REP68();
  if (HX_F_REP68) {
    HX_F_REP68->Spojeni = Spojeni;
    HX_F_REP68->VytvorSestavu(Nastaveni);
  }
  Uvolni_HX_F_REP68();
  poGenerovani();
}
