// The program's style: the toolkit's own, with the pictures of the menu bar's and toolbars' extension buttons
// read when first drawn.
#pragma once

#include <QtWidgets/QProxyStyle>

/// Every menu bar and toolbar makes an extension button, hidden until its items overflow, and the toolkit's style
/// reads and decodes that button's picture files (looking at every picture format the toolkit knows of) as the bar
/// is made; this style hands out the same icon, made from the same files by the same style when first drawn.
class TStylProgramu : public QProxyStyle {
public:
  QIcon standardIcon(StandardPixmap ikona, const QStyleOption *volby = nullptr,
                     const QWidget *okno = nullptr) const override;
};
