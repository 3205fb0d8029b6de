// Drawing prepared pages with QPainter: on screen, on a printer, into PDF and into label bitmaps.
// Window-free.
#pragma once

#include "print/sestava.h"

#include <QtGui/QImage>

class QPainter;

namespace hx::tisk {

/// Draws one page with its top left corner at the painter's origin, `pxNaMm` device pixels per mm.
/// `antialiasing` off draws crisp edges for label printers.
void nakresliStranu(QPainter &p, const TPripravenaStrana &s, double pxNaMm, bool antialiasing = true);
/// The page as a picture at `dpi`, white paper.
QImage obrazStrany(const TPripravenaStrana &s, double dpi, bool antialiasing = true);

} // namespace hx::tisk
