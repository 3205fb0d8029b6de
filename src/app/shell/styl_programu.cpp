// The program's style: the toolkit's own, with the pictures of the menu bar's and toolbars' extension buttons
// read when first drawn, and the toolbars' edges drawn on the window thread.
#include "app/shell/styl_programu.h"

#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtGui/QIconEngine>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyleOption>

#include <algorithm>
#include <optional>

namespace {

// The style's icon, asked of the style the first time it is drawn or measured; until then nothing is read.
class OdlozenaIkonaStylu : public QIconEngine {
public:
  OdlozenaIkonaStylu(QStyle *styl, QStyle::StandardPixmap ikona, const QStyleOption *volby)
      : m_styl(styl), m_druh(ikona), m_volby(volby ? std::optional<QStyleOption>(*volby) : std::nullopt) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    ikona().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return ikona().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return ikona().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return ikona().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return ikona().availableSizes(mode, state);
  }
  // The style's extension pictures are always there.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("hx-odlozena-stylu"); }
  QIconEngine *clone() const override { return new OdlozenaIkonaStylu(*this); }

private:
  const QIcon &ikona() {
    if (!m_nactena && m_styl) {
      m_ikona = m_styl->standardIcon(m_druh, m_volby ? &*m_volby : nullptr);
      m_nactena = true;
    }
    return m_ikona;
  }

  QPointer<QStyle> m_styl;
  QStyle::StandardPixmap m_druh;
  // Of the options only the direction counts for these pictures.
  std::optional<QStyleOption> m_volby;
  QIcon m_ikona;
  bool m_nactena = false;
};

/// The raster painter blends the pixels of one line on the calling thread up to 95 of them (more go to the thread
/// pool in parts of 64); a strip of this width keeps a horizontal line below that.
constexpr int kSirkaPruhu = 64;

} // namespace

QIcon TStylProgramu::standardIcon(StandardPixmap ikona, const QStyleOption *volby, const QWidget *okno) const {
  if (ikona == SP_ToolBarHorizontalExtensionButton || ikona == SP_ToolBarVerticalExtensionButton)
    return QIcon(new OdlozenaIkonaStylu(baseStyle(), ikona, volby));
  return TStylOvladacu::standardIcon(ikona, volby, okno);
}

void TStylProgramu::drawControl(ControlElement prvek, const QStyleOption *volby, QPainter *painter,
                                const QWidget *okno) const {
  const QPaintEngine *stroj = painter ? painter->paintEngine() : nullptr;
  if (prvek != CE_ToolBar || !volby || !stroj || stroj->type() != QPaintEngine::Raster ||
      std::max(volby->rect.width(), volby->rect.height()) <= kSirkaPruhu) {
    TStylOvladacu::drawControl(prvek, volby, painter, okno);
    return;
  }
  // The gradient and the lines are laid over the whole bar in each strip, so each pixel comes out as drawn at once;
  // the strips go along the bar, whose lines across it are as short as the bar is thick.
  const QRect &r = volby->rect;
  const bool vodorovne = r.width() >= r.height();
  const int delka = vodorovne ? r.width() : r.height();
  for (int od = 0; od < delka; od += kSirkaPruhu) {
    const int kus = std::min(kSirkaPruhu, delka - od);
    painter->save();
    painter->setClipRect(vodorovne ? QRect(r.left() + od, r.top(), kus, r.height())
                                   : QRect(r.left(), r.top() + od, r.width(), kus),
                         Qt::IntersectClip);
    TStylOvladacu::drawControl(prvek, volby, painter, okno);
    painter->restore();
  }
}
