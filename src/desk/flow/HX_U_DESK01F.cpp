// The periodic checks side window.
#include "desk/flow/HX_U_DESK01F.h"

#include "desk/flow/HX_U_DESK0F.h"

#include <QtGui/QAction>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

// Builds the side window around the periodic checks frame, which PripojRam receives with two lists
// of its actions, and then extends the window's toolbar with one more action of the frame.
HX_FORMULAR(THX_F_DESK01F, HX_F_DESK01F)

THX_F_DESK01F::THX_F_DESK01F(QWidget *parent)
    : TBocniOknoDesky(parent, QStringLiteral("HX_F_DESK01F"), QStringLiteral("Periodické prohlídky")) {
  HX_FR_DESK0F = new THX_F_DESK0F(MainPanel);
  PripojRam(HX_FR_DESK0F,
            {HX_FR_DESK0F->Act_Prohlidky_OpravaProhlidky, HX_FR_DESK0F->Act_Prohlidky_NovaProhlidka,
             HX_FR_DESK0F->Act_Prohlidky_ZruseniProhlidky},
            {HX_FR_DESK0F->Act_Prohlidky_OpravaProhlidky, HX_FR_DESK0F->Act_Prohlidky_NovaProhlidka,
             HX_FR_DESK0F->Act_Prohlidky_ZruseniProhlidky, HX_FR_DESK0F->Act_Prohlidky_Nastaveni,
             HX_FR_DESK0F->Act_Prohlidky_Filtr});
  TB_Okno->addSeparator();
  TB_Okno->addAction(HX_FR_DESK0F->Act_Prohlidky_RustovaDiagnostika);
  // The toolbar creates the button in addAction, so it can be looked up and named only afterwards;
  // the cast gives null when the widget is not a tool button.
  if (auto *b = qobject_cast<QToolButton *>(TB_Okno->widgetForAction(HX_FR_DESK0F->Act_Prohlidky_RustovaDiagnostika)))
    b->setObjectName(QStringLiteral("TB_Prohlidky_RustCZ"));
}
