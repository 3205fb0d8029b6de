// The designer's page: its drawing, its selection by the mouse and moving objects by the mouse and the keys.
#include "print/platno_navrhu.h"

#include "print/HX_U_FastRep03.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace hx::tisk {

// Shows the selected page of the designer's template and turns mouse and key input into selections
// and moves. It keeps no design data of its own: the page, selection, guides and options are read
// from m_n when needed, and changes go back through its Vyber, Zmena and Smaz. Geometry is in
// millimetres; painting scales by kPxNaMm, the mouse handlers divide by it, and both take band
// positions from vrchPasu. A press on an object starts a drag, the release snaps the shift and
// passes it to posun, which the arrow keys use too. The widget's size follows the page only when
// obnov runs.
PlatnoNavrhu::PlatnoNavrhu(THX_F_FastRep03 *navrhar) : QWidget(navrhar), m_n(navrhar) {
  setObjectName(QStringLiteral("Platno"));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
}

void PlatnoNavrhu::obnov() {
  const TStranka *s = stranka();
  double vyska = s ? s->horni : 0;
  if (s)
    for (const TPas &p : s->pasy)
      vyska += kHlavickaPasu + p.vyska;
  // A page 210 mm wide gives (210 + 2) * 3 = 636 px. The height sums captions and bands just as
  // vrchPasu does, plus 20 mm of room below.
  setFixedSize(int(((s ? s->sirka : 210) + 2) * kPxNaMm), int((vyska + 20) * kPxNaMm));
  update();
}

// Needs a page, so callers check stranka() first. With a top margin of 10 and bands 20 and 30 mm
// high, band 0 starts at 15 and band 1 at 10 + 5 + 20 + 5 = 40.
double PlatnoNavrhu::vrchPasu(int i) const {
  const TStranka *s = stranka();
  double y = s->horni;
  for (int j = 0; j <= i && j < s->pasy.size(); ++j) {
    y += kHlavickaPasu;
    if (j < i)
      y += s->pasy[j].vyska;
  }
  return y;
}

// Points into the designer's template, so it is fetched anew in each handler and not kept across
// changes. Null when the index lies past the last page, as in a template without pages.
const TStranka *PlatnoNavrhu::stranka() const {
  const TSablona &t = m_n->Navrh;
  return m_n->VybranaStrana < t.stranky.size() ? &t.stranky[m_n->VybranaStrana] : nullptr;
}

void PlatnoNavrhu::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xf0, 0xf0, 0xf0));
  const TStranka *s = stranka();
  if (!s)
    return;
  // From here on coordinates, pen widths and font pixel sizes are in mm; pens of width 0 still
  // draw one screen pixel.
  p.scale(kPxNaMm, kPxNaMm);
  p.fillRect(QRectF(0, 0, s->sirka, height() / kPxNaMm), Qt::white);
  p.setPen(QPen(Qt::lightGray, 0));
  p.drawLine(QPointF(s->levy, 0), QPointF(s->levy, height() / kPxNaMm));
  p.drawLine(QPointF(s->sirka - s->pravy, 0), QPointF(s->sirka - s->pravy, height() / kPxNaMm));
  QFont f(QStringLiteral("Arial"));
  for (int i = 0; i < s->pasy.size(); ++i) {
    const TPas &pas = s->pasy[i];
    const double y = vrchPasu(i);
    const QRectF hlavicka(0, y - kHlavickaPasu, s->sirka, kHlavickaPasu);
    // The caption is highlighted only when the band itself is selected, not when one of its
    // objects is.
    p.fillRect(hlavicka, i == m_n->VybranyPas && m_n->VybranyObjekt < 0 ? QColor(0xff, 0xe0, 0x90) : QColor(0xdd, 0xe4, 0xee));
    f.setPixelSize(3);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(hlavicka.adjusted(1, 0, 0, 0), Qt::AlignVCenter,
               nazevTypuPasu(pas.typ) + (pas.nazev.isEmpty() ? QString() : QStringLiteral(": ") + pas.nazev) +
                   (pas.dataset.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(pas.dataset)));
    p.setPen(QPen(Qt::gray, 0, Qt::DashLine));
    p.drawRect(QRectF(s->levy, y, s->sirka - s->levy - s->pravy, pas.vyska));
    for (int j = 0; j < pas.objekty.size(); ++j) {
      const TObjekt &o = pas.objekty[j];
      const QRectF r(s->levy + o.x, y + o.y, o.sirka, o.vyska);
      const bool vybrany = m_n->JeVybrany(i, j);
      p.setPen(QPen(vybrany ? Qt::blue : QColor(0xa0, 0xa0, 0xa0), vybrany ? 0.4 : 0));
      switch (o.typ) {
      case TypObjektu::Cara:
        p.setPen(QPen(vybrany ? Qt::blue : Qt::black, std::max(0.2, o.tloustka)));
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
      case TypObjektu::Tvar:
        p.setBrush(o.vyplnit ? QBrush(o.barva) : Qt::NoBrush);
        if (o.tvar == u"elipsa")
          p.drawEllipse(r);
        else
          p.drawRect(r);
        // Without this reset the fill would carry over into the rectangles drawn next.
        p.setBrush(Qt::NoBrush);
        break;
      case TypObjektu::Obrazek: {
        QImage img;
        // Empty or undecodable data leaves img null, and the frame then shows the content text or
        // a placeholder.
        if (img.loadFromData(o.obrazek))
          p.drawImage(r, img);
        p.drawRect(r);
        if (img.isNull())
          p.drawText(r, Qt::AlignCenter, o.obsah.isEmpty() ? QStringLiteral("obrázek") : o.obsah);
        break;
      }
      default: {
        p.drawRect(r);
        QFont fo(o.pismo);
        // Points become whole mm under the scaled painter: 10 pt is 3.53 mm and is drawn as 4. The
        // minimum of 1 is there because Qt rejects a pixel size of 0.
        fo.setPixelSize(std::max(1, int(std::lround(o.velikost * 25.4 / 72.0))));
        fo.setBold(o.tucne);
        fo.setItalic(o.kurziva);
        p.setFont(fo);
        p.setPen(o.barva);
        const QString t = o.typ == TypObjektu::CarovyKod ? QStringLiteral("▮▯▮ %1").arg(o.obsah) : o.obsah;
        p.drawText(r.adjusted(0.5, 0, -0.5, 0), int(o.zarovnani) | Qt::TextWordWrap, t);
      }
      }
    }
  }
  kresliPomucky(p, *s);
}

void PlatnoNavrhu::kresliPomucky(QPainter &p, const TStranka &s) {
  const double vyska = height() / kPxNaMm;
  const TVolbyNavrhu &v = m_n->Volby;
  if (v.zobrazitMrizku && v.mrizka >= 0.5) {
    p.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), 0));
    // Points are drawn at the smallest multiple of the step that reaches 2 mm, so a fine grid
    // stays readable: 0.5 gives 2 mm, 1.5 gives 3 mm.
    for (double x = 0; x <= s.sirka; x += v.mrizka * std::ceil(2.0 / v.mrizka))
      for (double y = 0; y <= vyska; y += v.mrizka * std::ceil(2.0 / v.mrizka))
        p.drawPoint(QPointF(x, y));
  }
  if (m_n->Act_Voditka && m_n->Act_Voditka->isChecked()) {
    p.setPen(QPen(QColor(0x00, 0x99, 0x99), 0));
    for (const double x : std::as_const(m_n->SvislaVoditka))
      p.drawLine(QPointF(x, 0), QPointF(x, vyska));
    for (const double y : std::as_const(m_n->VodorovnaVoditka))
      p.drawLine(QPointF(0, y), QPointF(s.sirka, y));
  }
  if (m_n->Act_AutoVoditka && m_n->Act_AutoVoditka->isChecked() && m_n->VybranyObjekt >= 0) {
    // Only valid behind the test of VybranyObjekt, which is negative when just a band is selected.
    const TObjekt &o = s.pasy[m_n->VybranyPas].objekty[m_n->VybranyObjekt];
    const QRectF r(s.levy + o.x, vrchPasu(m_n->VybranyPas) + o.y, o.sirka, o.vyska);
    p.setPen(QPen(QColor(0x33, 0x99, 0xff), 0, Qt::DotLine));
    for (const double x : {r.left(), r.right()})
      p.drawLine(QPointF(x, 0), QPointF(x, vyska));
    for (const double y : {r.top(), r.bottom()})
      p.drawLine(QPointF(0, y), QPointF(s.sirka, y));
  }
}

void PlatnoNavrhu::mousePressEvent(QMouseEvent *e) {
  setFocus();
  const TStranka *s = stranka();
  if (!s)
    return;
  const QPointF mm = e->position() / kPxNaMm;
  for (int i = 0; i < s->pasy.size(); ++i) {
    const double y = vrchPasu(i);
    if (mm.y() >= y - kHlavickaPasu && mm.y() < y) {
      m_n->Vyber(m_n->VybranaStrana, i, -1);
      return;
    }
    if (mm.y() < y || mm.y() >= y + s->pasy[i].vyska)
      continue;
    // Objects are painted in list order, so searching from the end finds the topmost one under the
    // mouse.
    for (int j = int(s->pasy[i].objekty.size()) - 1; j >= 0; --j) {
      const TObjekt &o = s->pasy[i].objekty[j];
      // Half a mm of tolerance on each side lets a line with no height or width be hit.
      if (QRectF(s->levy + o.x - 0.5, y + o.y - 0.5, o.sirka + 1, o.vyska + 1).contains(mm)) {
        m_n->Vyber(m_n->VybranaStrana, i, j);
        m_tazeni = true;
        m_start = mm;
        return;
      }
    }
    // A press on a band's empty area selects the band; one outside all bands leaves the selection
    // as it was.
    m_n->Vyber(m_n->VybranaStrana, i, -1);
    return;
  }
}

void PlatnoNavrhu::mouseReleaseEvent(QMouseEvent *e) {
  // Set only by a press on an object, so releasing after a click on a caption or an empty area
  // moves nothing.
  if (!m_tazeni)
    return;
  m_tazeni = false;
  const QPointF d = e->position() / kPxNaMm - m_start;
  const TStranka *s = stranka();
  // The limit of 0.25 mm is 0.75 px, so a shift of one whole pixel already counts as a move.
  if (!s || m_n->VybranyObjekt < 0 || (std::abs(d.x()) < 0.25 && std::abs(d.y()) < 0.25))
    return; // a click selects without moving
  // The object under the mouse lands on a guide or the grid; the rest of the selection moves with it.
  const TObjekt &o = s->pasy[m_n->VybranyPas].objekty[m_n->VybranyObjekt];
  // Objects are stored relative to the margin and band, while snapping works on page positions, so
  // the position is converted first and only the difference is passed on. With a page position of
  // 30.2, a drag of 1.1 and a snap to 31.5, dx is 1.3.
  const double x = s->levy + o.x, y = vrchPasu(m_n->VybranyPas) + o.y;
  const double dx = m_n->PrichytX(x + d.x()) - x, dy = m_n->PrichytY(y + d.y()) - y;
  if (std::abs(dx) < 1e-9 && std::abs(dy) < 1e-9)
    return;
  posun(dx, dy);
}

void PlatnoNavrhu::posun(double dx, double dy) {
  const int s = m_n->VybranaStrana;
  const QList<QPair<int, int>> vybrane = m_n->Vybrane;
  if (vybrane.isEmpty())
    return;
  // The change runs on a copy of the selection. Each object is clamped on its own, so members of a
  // group can move closer together at the edge: x of 1 and 5 moved by -3 become 0 and 2.
  m_n->Zmena([=](TSablona &t) {
    for (const auto &[pa, o] : vybrane) {
      TObjekt &ob = t.stranky[s].pasy[pa].objekty[o];
      ob.x = std::max(0.0, ob.x + dx);
      ob.y = std::max(0.0, ob.y + dy);
    }
  });
}

void PlatnoNavrhu::keyPressEvent(QKeyEvent *e) {
  double dx = 0, dy = 0;
  switch (e->key()) {
  case Qt::Key_Left: dx = -0.5; break;
  case Qt::Key_Right: dx = 0.5; break;
  case Qt::Key_Up: dy = -0.5; break;
  case Qt::Key_Down: dy = 0.5; break;
  case Qt::Key_Delete: m_n->Smaz(); return;
  default: QWidget::keyPressEvent(e); return;
  }
  // Arrow keys move by exactly half a mm, without snapping to guides or the grid.
  posun(dx, dy);
}

} // namespace hx::tisk
