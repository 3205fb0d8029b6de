// The prosthetic labels side window.
#include "desk/flow/HX_U_DESK01B.h"

#include "desk/flow/HX_U_DESK0B.h"

// Builds the side window around a single frame: the constructor creates the labels frame inside
// the base window's MainPanel and hands it to PripojRam together with two lists of the frame's
// actions.
HX_FORMULAR(THX_F_DESK01B, HX_F_DESK01B)

THX_F_DESK01B::THX_F_DESK01B(QWidget *parent)
    : TBocniOknoDesky(parent, QStringLiteral("HX_F_DESK01B"), QStringLiteral("Protetické štítky")) {
  HX_FR_DESK0B = new THX_F_DESK0B(MainPanel);
  PripojRam(HX_FR_DESK0B, {HX_FR_DESK0B->Act_ProtStitky_NovyStitek, HX_FR_DESK0B->Act_ProtStitky_ZruseniStitku},
            {HX_FR_DESK0B->Act_ProtStitky_OpravaZahlavi, HX_FR_DESK0B->Act_ProtStitky_NovyStitek,
             HX_FR_DESK0B->Act_ProtStitky_ZruseniStitku, HX_FR_DESK0B->Act_ProtStitky_Nastaveni,
             HX_FR_DESK0B->Act_ProtStitky_Filtr});
}
