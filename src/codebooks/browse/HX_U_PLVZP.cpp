// The legend of the insurer's positive-list rating: its four images with their names.
#include "codebooks/browse/HX_U_PLVZP.h"

#include "codebooks/browse/obrazky.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

// Builds a one-row legend: a heading, then an image and a name for each rating from 0 to 3, both
// looked up by the same number so that they cannot drift apart.
THX_FR_VZPPL::THX_FR_VZPPL(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("HX_FR_VZPPL"));
  auto *l = new QHBoxLayout(this);
  l->setContentsMargins(6, 3, 6, 3);
  l->setSpacing(6);
  l->addWidget(new QLabel(QStringLiteral("Hodnocení léku VZP..."), this));
  for (int i = 0; i < 4; ++i) {
    l->addSpacing(10);
    auto *obrazek = new QLabel(this);
    // The number ends the object name: rating 2 gives I_HodnoceniPL_VZP2 here and
    // L_HodnoceniPL_VZP2 for its text.
    obrazek->setObjectName(QStringLiteral("I_HodnoceniPL_VZP%1").arg(i));
    obrazek->setPixmap(hx::prohlizece::ObrazekHodnoceniPL_VZP(i));
    l->addWidget(obrazek);
    auto *popis = new QLabel(hx::prohlizece::NazevHodnoceniPL_VZP(i), this);
    popis->setObjectName(QStringLiteral("L_HodnoceniPL_VZP%1").arg(i));
    l->addWidget(popis);
  }
  // Takes up the spare width, so the pairs stay together on the left when the frame grows.
  l->addStretch();
}
