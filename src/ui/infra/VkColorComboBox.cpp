// Colour pick list of the own control set.
#include "ui/infra/VkColorComboBox.h"

#include <QtGui/QPixmap>

namespace {

constexpr const char *kNabidka[] = {"clBlack", "clMaroon", "clGreen",   "clOlive",  "clNavy",      "clPurple",
                                   "clTeal",  "clGray",   "clSilver",  "clRed",    "clLime",      "clYellow",
                                   "clBlue",  "clFuchsia", "clAqua",   "clWhite",  "clMoneyGreen", "clSkyBlue",
                                   "clCream", "clMedGray", "clWindow", "clInfoBk", "clBtnFace",   "clNone"};

QIcon vzorek(hx::ui::TColor barva, const QPalette &paleta) {
  QPixmap p(16, 12);
  const QColor c = hx::ui::qtBarva(barva, paleta);
  p.fill(c.isValid() ? c : QColor(Qt::transparent));
  return QIcon(p);
}

} // namespace

TVkColorComboBox::TVkColorComboBox(QWidget *parent) : VkOvladani(parent, {QPalette::Base, QPalette::Button}) {
  for (const char *nazev : kNabidka) {
    const hx::ui::TColor barva = *hx::ui::barvaZTextu(QLatin1String(nazev));
    addItem(vzorek(barva, palette()), QLatin1String(nazev).mid(2), barva);
  }
}

hx::ui::TColor TVkColorComboBox::ColorValue() const {
  const QVariant v = currentData();
  return v.isValid() ? v.toInt() : hx::ui::clNone;
}

void TVkColorComboBox::setColorValue(hx::ui::TColor barva) {
  int i = findData(barva);
  if (i < 0) {
    addItem(vzorek(barva, palette()), hx::ui::textBarvy(barva), barva);
    i = count() - 1;
  }
  setCurrentIndex(i);
}
