// The rating and check images of the codebook browsers.
#include "codebooks/browse/obrazky.h"

#include "ui/infra/HX_U_FCE_Ovladace.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <array>

namespace hx::prohlizece {

namespace {

// Draws the rating and check images in code on transparent pixmaps and paints the grid column that
// shows a flag as a check image. kresli prepares an antialiased painter for the drawing functions,
// which hand their shapes to it as lambdas. The four ratings are drawn once and kept, while the
// check images are drawn anew on each request because their frame depends on the current palette.
// The delegate lets the style paint the cell first and then lays the image over it.
QPixmap kresli(int sirka, int vyska, const std::function<void(QPainter &)> &kresleni) {
  QPixmap pm(sirka, vyska);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  kresleni(p);
  return pm;
}

QPixmap hodnoceni(int index) {
  // Each rating its own colour and sign, so that the four read apart also without colour.
  switch (index) {
  case 0: // on the positive list: a green disc with a tick
    return kresli(16, 16, [](QPainter &p) {
      p.setBrush(QColor(0x2e, 0x9d, 0x3c));
      p.setPen(QPen(QColor(0x1b, 0x62, 0x24), 1));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({{4.5, 8.5}, {7, 11}, {11.5, 5}}));
    });
  case 1: // preferred: a blue disc with a star
    return kresli(16, 16, [](QPainter &p) {
      p.setBrush(QColor(0x2a, 0x6f, 0xc9));
      p.setPen(QPen(QColor(0x18, 0x44, 0x7e), 1));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      QPainterPath hvezda;
      // Ten points alternate between the outer radius 5.2 and the inner 2.4, 36 degrees apart,
      // which gives five tips. The start at -90 degrees puts the first tip on top, at (8, 3.1), as
      // y grows downwards.
      for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 2.4 : 5.2;
        const double u = -M_PI / 2 + i * M_PI / 5;
        const QPointF b(8 + r * std::cos(u), 8.3 + r * std::sin(u));
        // The first point opens the path; a lineTo there would draw a line from the path's origin
        // at (0, 0).
        i ? hvezda.lineTo(b) : hvezda.moveTo(b);
      }
      hvezda.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawPath(hvezda);
    });
  case 2: // not recommended: a red disc with a bar
    return kresli(16, 16, [](QPainter &p) {
      p.setBrush(QColor(0xc9, 0x2a, 0x2a));
      p.setPen(QPen(QColor(0x7e, 0x18, 0x18), 1));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4, 7, 8, 2.2));
    });
  case 3: // costly: an amber disc with a crown sign
    return kresli(16, 16, [](QPainter &p) {
      p.setBrush(QColor(0xe8, 0xa3, 0x17));
      p.setPen(QPen(QColor(0x8a, 0x5c, 0x05), 1));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      QFont f = p.font();
      f.setPixelSize(9);
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::black);
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("Kč"));
    });
  default:
    return {};
  }
}

// Selection changes just the colour of the frame, so that it stands out from the highlighted row.
// The box and the tick keep their colours.
QPixmap zaskrtnuti(int index, bool vybrany) {
  return kresli(19, 15, [index, vybrany](QPainter &p) {
    const QPalette pal = QApplication::palette();
    const QRectF box(4.5, 1.5, 11, 11);
    p.setPen(QPen(vybrany ? pal.color(QPalette::HighlightedText) : QColor(0x60, 0x60, 0x60), 1));
    // Index 2 has a grey box and a grey tick; it shares the tick's shape with index 1.
    p.setBrush(index == 2 ? QColor(0xc8, 0xc8, 0xc8) : QColor(Qt::white));
    p.drawRect(box);
    // The empty box ends here, before the tick.
    if (index == 0)
      return;
    p.setPen(QPen(index == 2 ? QColor(0x70, 0x70, 0x70) : QColor(Qt::black), 1.8, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{6.8, 7}, {9, 9.5}, {13.3, 4.2}}));
  });
}

} // namespace

QPixmap ObrazekHodnoceniPL_VZP(int index) {
  // Filled on the first call and not at program start, because a QPixmap needs the running GUI
  // application.
  static const std::array<QPixmap, 4> obrazky{hodnoceni(0), hodnoceni(1), hodnoceni(2), hodnoceni(3)};
  return index >= 0 && index < 4 ? obrazky.at(size_t(index)) : QPixmap();
}

QString NazevHodnoceniPL_VZP(int index) {
  switch (index) {
  case 0: return QStringLiteral("Pozitivní list");
  case 1: return QStringLiteral("Preferovaný lék");
  case 2: return QStringLiteral("Nedoporučovaný lék");
  case 3: return QStringLiteral("Nákladný lék");
  default: return {};
  }
}

QPixmap ObrazekZaskrtnuti(int index, bool vybrany) {
  // Checked here because zaskrtnuti would draw a ticked white box for an index such as 3.
  if (index < 0 || index > 2)
    return {};
  return zaskrtnuti(index, vybrany);
}

TKresbaZaskrtnuti::TKresbaZaskrtnuti(int obrazek, QObject *parent) : QStyledItemDelegate(parent), m_obrazek(obrazek) {}

void TKresbaZaskrtnuti::paint(QPainter *painter, const QStyleOptionViewItem &volby, const QModelIndex &index) const {
  QStyleOptionViewItem o(volby);
  initStyleOption(&o, index);
  // Read before the feature is removed below, since the check state counts only for a cell that
  // has a check indicator.
  const bool zaskrtnuto = (o.features & QStyleOptionViewItem::HasCheckIndicator) && o.checkState == Qt::Checked;
  // The cell's background and selection as the grid draws them, the image in place of the style's check box.
  o.features &= ~QStyleOptionViewItem::HasCheckIndicator;
  // Without text and icon the style paints just the background, the selection and the focus, and
  // nothing lies under the image.
  o.text.clear();
  o.icon = QIcon();
  // An option without a widget falls back to the application's style.
  const QStyle *styl = o.widget ? o.widget->style() : QApplication::style();
  styl->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
  // An unchecked flag leaves the cell blank; no empty box is drawn for it.
  if (zaskrtnuto)
    VykresliZaskrtnuti(painter, volby.rect, ObrazekZaskrtnuti(m_obrazek, volby.state & QStyle::State_Selected));
}

} // namespace hx::prohlizece
