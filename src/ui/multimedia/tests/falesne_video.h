// A video source for the capture window's tests: named devices that deliver numbered frames.
#pragma once

#include "ui/multimedia/video.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace hx::ui::testing {

/// Devices that deliver numbered frames: frame n is filled with grey n * 10.
class FalesneVideo : public hx::ui::ZdrojVidea {
public:
  QStringList nazvy;
  int spusteno = -1;
  bool posilaSnimky = true;
  QSize velikost{64, 48};
  mutable int snimku = 0;

  QStringList zarizeni() override { return nazvy; }
  QWidget *vytvorZobrazeni(QWidget *rodic) override { return new QWidget(rodic); }
  bool spust(int index) override {
    spusteno = index;
    Q_EMIT velikostVidea(velikost);
    return true;
  }
  void zastav() override { spusteno = -1; }
  QImage snimek() const override {
    if (spusteno < 0 || !posilaSnimky)
      return {};
    QImage o(velikost, QImage::Format_RGB32);
    ++snimku;
    o.fill(QColor(snimku * 10, snimku * 10, snimku * 10));
    return o;
  }
};

} // namespace hx::ui::testing
