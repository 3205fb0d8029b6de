// The program's own icon, on every window and MDI child in place of the toolkit's.
#include "ui/infra/ikona.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

namespace hx::ui {

namespace {

QPixmap nakresli(int s) {
  QPixmap p(s, s);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QRectF plocha(0.5, 0.5, s - 1.0, s - 1.0);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0x1b, 0x7f, 0x5a));
  g.drawRoundedRect(plocha, s * 0.18, s * 0.18);
  // The cross of a health service in the upper part, the letters below it.
  g.setBrush(Qt::white);
  const qreal k = s * 0.13;
  const QPointF stred(s * 0.5, s * 0.33);
  g.drawRect(QRectF(stred.x() - k / 2, stred.y() - k * 1.5, k, k * 3));
  g.drawRect(QRectF(stred.x() - k * 1.5, stred.y() - k / 2, k * 3, k));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(qMax(6, int(s * 0.36)));
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(QRectF(0, s * 0.52, s, s * 0.44), Qt::AlignCenter, QStringLiteral("HX"));
  return p;
}

} // namespace

QIcon IkonaAplikace() {
  QIcon ikona;
  for (const int s : {16, 24, 32, 48, 64, 128})
    ikona.addPixmap(nakresli(s));
  return ikona;
}

} // namespace hx::ui
