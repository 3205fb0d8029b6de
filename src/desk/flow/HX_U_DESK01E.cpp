// The vaccinations side window.
#include "desk/flow/HX_U_DESK01E.h"

#include "desk/flow/HX_U_DESK0E.h"

// Builds the side window around a single frame: the constructor creates the vaccinations frame
// inside the base window's MainPanel, then gives PripojRam the frame and two lists of its actions,
// the second adding settings and filter.
HX_FORMULAR(THX_F_DESK01E, HX_F_DESK01E)

THX_F_DESK01E::THX_F_DESK01E(QWidget *parent)
    : TBocniOknoDesky(parent, QStringLiteral("HX_F_DESK01E"), QStringLiteral("Očkování")) {
  HX_FR_DESK0E = new THX_F_DESK0E(MainPanel);
  PripojRam(HX_FR_DESK0E,
            {HX_FR_DESK0E->Act_Ockovani_OpravaOckovani, HX_FR_DESK0E->Act_Ockovani_NoveOckovani,
             HX_FR_DESK0E->Act_Ockovani_ZruseniOckovani},
            {HX_FR_DESK0E->Act_Ockovani_OpravaOckovani, HX_FR_DESK0E->Act_Ockovani_NoveOckovani,
             HX_FR_DESK0E->Act_Ockovani_ZruseniOckovani, HX_FR_DESK0E->Act_Ockovani_Nastaveni,
             HX_FR_DESK0E->Act_Ockovani_Filtr});
}
