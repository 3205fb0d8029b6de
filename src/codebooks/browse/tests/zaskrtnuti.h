// Whether a grid cell shows the main window's check image, for the tests of the lists that draw a flag with it.
#pragma once

#include "codebooks/browse/obrazky.h"

#include <QtGui/QImage>
#include <QtWidgets/QAbstractItemView>

#include <algorithm>

namespace hx::prohlizece::testing {

/// Whether the cell shows check image 1 (its selected-row variant for `vybrany`) centred, pixel for pixel where the
/// image is opaque.
inline bool neseZaskrtnuti(QAbstractItemView *g, int radek, int sloupec, bool vybrany) {
  const QImage obraz = g->viewport()->grab().toImage();
  const QRect bunka = g->visualRect(g->model()->index(radek, sloupec));
  const QImage znacka = ObrazekZaskrtnuti(1, vybrany).toImage();
  const QPoint roh = bunka.topLeft() + QPoint(std::max(0, (bunka.width() - znacka.width() + 1) / 2),
                                              std::max(0, (bunka.height() - znacka.height() + 1) / 2));
  int neprusvitne = 0, shodne = 0;
  for (int y = 0; y < znacka.height(); ++y)
    for (int x = 0; x < znacka.width(); ++x)
      if (qAlpha(znacka.pixel(x, y)) == 255 && bunka.contains(roh + QPoint(x, y))) {
        ++neprusvitne;
        shodne += qRgb(qRed(znacka.pixel(x, y)), qGreen(znacka.pixel(x, y)), qBlue(znacka.pixel(x, y))) ==
                  (obraz.pixel(roh + QPoint(x, y)) | 0xff000000u);
      }
  return neprusvitne > 20 && shodne == neprusvitne;
}

} // namespace hx::prohlizece::testing
