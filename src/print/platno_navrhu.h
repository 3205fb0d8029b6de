// The designer's page as designed: the bands stacked under their captions, the objects drawn with their raw
// content, the grid and guides, and the mouse and keys that select and move objects.
#pragma once

#include <QtCore/QPointF>
#include <QtWidgets/QWidget>

class QPainter;
class THX_F_FastRep03;

namespace hx::tisk {

struct TStranka;

/// Screen pixels per mm of the design.
constexpr double kPxNaMm = 3.0;
/// mm of the band's caption strip above it.
constexpr double kHlavickaPasu = 5;

/// The page as designed: bands stacked under their captions, objects drawn with their raw content.
class PlatnoNavrhu : public QWidget {
public:
  explicit PlatnoNavrhu(THX_F_FastRep03 *navrhar);
  void obnov();
  /// The top of a band's content in mm from the page's top.
  double vrchPasu(int i) const;

protected:
  const TStranka *stranka() const;
  void paintEvent(QPaintEvent *) override;
  /// Grid, guides and the selected object's edges over the page.
  void kresliPomucky(QPainter &p, const TStranka &s);
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  /// Moves every selected object, the members of its group with it.
  void posun(double dx, double dy);
  void keyPressEvent(QKeyEvent *e) override;

private:
  THX_F_FastRep03 *m_n;
  bool m_tazeni = false;
  QPointF m_start;
};

} // namespace hx::tisk
