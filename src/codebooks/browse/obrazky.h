// The pictures of the codebook browsers: the four ratings of the insurer's positive list and the check
// images of the dental procedures, drawn in code.
#pragma once

#include <QtCore/QString>
#include <QtGui/QPixmap>

namespace hx::prohlizece {

/// An image of `IL_HodnoceniPL_VZP` (16 by 16): 0 positive list, 1 preferred, 2 not recommended,
/// 3 costly; a null pixmap for any other index.
QPixmap ObrazekHodnoceniPL_VZP(int index);
/// The legend's name of the image: "Pozitivní list", "Preferovaný lék", "Nedoporučovaný lék", "Nákladný lék".
QString NazevHodnoceniPL_VZP(int index);
/// An image of `IL_Check` or, with `vybrany`, of `IL_Check_Selected` (19 by 15): 0 an empty box,
/// 1 a ticked box, 2 a box of the third state.
QPixmap ObrazekZaskrtnuti(int index, bool vybrany);

} // namespace hx::prohlizece
