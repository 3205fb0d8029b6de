// The program's style: the toolkit's own with the controls' read-only look, the pictures of the menu bar's and
// toolbars' extension buttons read when first drawn, and the toolbars' edges drawn on the window thread.
#pragma once

#include "ui/infra/styl_ovladacu.h"

/// Every menu bar and toolbar makes an extension button, hidden until its items overflow, and the toolkit's style
/// reads and decodes that button's picture files (looking at every picture format the toolkit knows of) as the bar
/// is made; this style hands out the same icon, made from the same files by the same style when first drawn.
class TStylProgramu : public hx::ui::TStylOvladacu {
public:
  QIcon standardIcon(StandardPixmap ikona, const QStyleOption *volby = nullptr,
                     const QWidget *okno = nullptr) const override;
  /// The toolbars as the toolkit's style draws them, in strips: the raster painter hands a long line's pixels to
  /// the thread pool in parts and waits for them, which at the start costs more than the line; in strips narrower
  /// than that threshold it blends the same pixels itself.
  void drawControl(ControlElement prvek, const QStyleOption *volby, QPainter *painter,
                   const QWidget *okno = nullptr) const override;
};
