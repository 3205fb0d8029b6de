// Drawing the items of a prepared page.
#include "print/kresleni.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>

#include <cmath>

namespace hx::tisk {

namespace {

// Paints a prepared page item by item in millimetres. nakresliStranu scales the painter to the
// page, then hands each item to the helper for its kind, in list order, so later items lie over
// earlier ones. The helpers for text, rich text and bar code captions switch to the layout
// engine's unit inside a save and restore pair, so the millimetre scale holds again for the next
// item. obrazStrany runs the same path on a white image.
void ramecek(QPainter &p, const TPolozka &x) {
  if (x.ramecek.isEmpty())
    return;
  // Square caps run half the pen width past each end, so two adjoining sides close their corner.
  QPen pero(Qt::black, x.tloustkaRamecku);
  pero.setCapStyle(Qt::SquareCap);
  p.setPen(pero);
  const QRectF &r = x.r;
  if (x.ramecek.contains(u'L'))
    p.drawLine(r.topLeft(), r.bottomLeft());
  if (x.ramecek.contains(u'T'))
    p.drawLine(r.topLeft(), r.topRight());
  if (x.ramecek.contains(u'R'))
    p.drawLine(r.topRight(), r.bottomRight());
  if (x.ramecek.contains(u'B'))
    p.drawLine(r.bottomLeft(), r.bottomRight());
}

void text(QPainter &p, const TPolozka &x) {
  if (x.pozadi.isValid())
    p.fillRect(x.r, x.pozadi);
  if (!x.radky.isEmpty()) {
    p.save();
    // Text is drawn at the engine's unit so that it breaks as it was laid out.
    p.translate(x.r.topLeft());
    p.scale(1 / kJednotekNaMm, 1 / kJednotekNaMm);
    p.setFont(pismoObjektu(x.rodinaPisma, x.velikost, x.tucne, x.kurziva, x.podtrzene));
    p.setPen(x.barva);
    // Each line needs its own entry in poziceRadku, a baseline point in millimetres from the box
    // corner. Empty lines are skipped but keep their place.
    for (qsizetype i = 0; i < x.radky.size(); ++i)
      if (!x.radky[i].isEmpty())
        p.drawText(x.poziceRadku[i] * kJednotekNaMm, x.radky[i]);
    p.restore();
  }
  ramecek(p, x);
}

void richText(QPainter &p, const TPolozka &x) {
  QTextDocument d;
  // Laid out and drawn at the engine's unit, as the layout measured it.
  d.documentLayout()->setPaintDevice(merneZarizeni());
  d.setHtml(x.html);
  d.setDocumentMargin(0.5 * kJednotekNaMm);
  d.setTextWidth(x.r.width() * kJednotekNaMm);
  p.save();
  // The clip is set while the painter still works in page millimetres; after the translate and
  // scale x.r would mean another area.
  p.setClipRect(x.r);
  // With posun 30 and a box 50 mm high, the document starts 30 mm above the box and its part from
  // 30 to 80 mm shows.
  p.translate(x.r.left(), x.r.top() - x.posun);
  p.scale(1 / kJednotekNaMm, 1 / kJednotekNaMm);
  QAbstractTextDocumentLayout::PaintContext ctx;
  ctx.clip = QRectF(0, x.posun * kJednotekNaMm, x.r.width() * kJednotekNaMm, x.r.height() * kJednotekNaMm);
  d.documentLayout()->draw(&p, ctx);
  p.restore();
  ramecek(p, x);
}

void obrazek(QPainter &p, const TPolozka &x) {
  if (x.obrazek.isNull())
    return;
  QRectF cil = x.r;
  if (x.zachovatPomer) {
    // A 400 × 200 pixel picture in a 50 × 50 mm box becomes 50 × 25 mm at the top left corner.
    const QSizeF s = QSizeF(x.obrazek.size()).scaled(x.r.size(), Qt::KeepAspectRatio);
    cil = QRectF(x.r.topLeft(), s);
  }
  p.drawImage(cil, x.obrazek);
}

void kod1D(QPainter &p, const TPolozka &x) {
  int moduly = 0;
  for (const quint8 w : x.pruhy)
    moduly += w;
  if (moduly == 0)
    return;
  const double vyskaTextu = x.textKodu.isEmpty() ? 0 : x.velikost * 25.4 / 72.0 * 1.2;
  // Widths 2, 1, 1 in a 40 mm box make 10 mm a module: a bar at 0 to 20, a gap, a bar at 30 to 40.
  // Even indexes are bars, odd ones gaps.
  const double m = x.r.width() / moduly;
  double pos = x.r.left();
  for (qsizetype i = 0; i < x.pruhy.size(); ++i) {
    const double w = x.pruhy[i] * m;
    if (i % 2 == 0)
      p.fillRect(QRectF(pos, x.r.top(), w, x.r.height() - vyskaTextu), Qt::black);
    pos += w;
  }
  if (!x.textKodu.isEmpty()) {
    p.save();
    p.translate(x.r.left(), x.r.bottom() - vyskaTextu);
    p.scale(1 / kJednotekNaMm, 1 / kJednotekNaMm);
    p.setFont(pismoObjektu(x.rodinaPisma, x.velikost, false, false, false));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, x.r.width() * kJednotekNaMm, vyskaTextu * kJednotekNaMm), Qt::AlignCenter, x.textKodu);
    p.restore();
  }
}

void kodQR(QPainter &p, const TPolozka &x) {
  if (x.stranaQR <= 0)
    return;
  const double strana = std::min(x.r.width(), x.r.height());
  // A side of 21 gives 29 modules, so a 29 mm box has 1 mm modules starting 4 mm in.
  const double m = strana / (x.stranaQR + 8); // four modules of quiet zone around
  for (int r = 0; r < x.stranaQR; ++r)
    for (int c = 0; c < x.stranaQR; ++c)
      if (x.moduly[r * x.stranaQR + c])
        p.fillRect(QRectF(x.r.left() + (c + 4) * m, x.r.top() + (r + 4) * m, m, m), Qt::black);
}

} // namespace

void nakresliStranu(QPainter &p, const TPripravenaStrana &s, double pxNaMm, bool antialiasing) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing, antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform, antialiasing);
  p.scale(pxNaMm, pxNaMm);
  for (const TPolozka &x : s.polozky) {
    switch (x.druh) {
    case TPolozka::Text:
      text(p, x);
      break;
    case TPolozka::RichText:
      richText(p, x);
      break;
    case TPolozka::Obrazek:
      obrazek(p, x);
      break;
    case TPolozka::Cara: {
      QPen pero(x.barva, x.tloustka);
      p.setPen(pero);
      p.drawLine(x.r.topLeft(), x.r.bottomRight());
      break;
    }
    case TPolozka::Tvar: {
      // A pen of width 0 would still draw a one-pixel line in Qt, hence NoPen.
      p.setPen(x.tloustka > 0 ? QPen(x.barva, x.tloustka) : QPen(Qt::NoPen));
      p.setBrush(x.vyplnit ? QBrush(x.barva) : QBrush(Qt::NoBrush));
      if (x.tvar == u"elipsa")
        p.drawEllipse(x.r);
      else if (x.tvar == u"zaobleny")
        p.drawRoundedRect(x.r, 2, 2);
      else if (x.vyplnit && x.tloustka <= 0)
        p.fillRect(x.r, x.barva);
      else
        p.drawRect(x.r);
      p.setBrush(Qt::NoBrush);
      break;
    }
    case TPolozka::Kod1D:
      kod1D(p, x);
      break;
    case TPolozka::KodQR:
      kodQR(p, x);
      break;
    }
  }
  p.restore();
}

QImage obrazStrany(const TPripravenaStrana &s, double dpi, bool antialiasing) {
  const double pxNaMm = dpi / 25.4;
  // A4 at 24 dpi gives 198 × 281 pixels. At least one pixel each way keeps the image from being
  // null.
  QImage img(std::max(1, int(std::lround(s.sirka * pxNaMm))), std::max(1, int(std::lround(s.vyska * pxNaMm))),
             QImage::Format_RGB32);
  img.setDotsPerMeterX(int(std::lround(pxNaMm * 1000)));
  img.setDotsPerMeterY(int(std::lround(pxNaMm * 1000)));
  img.fill(Qt::white);
  QPainter p(&img);
  nakresliStranu(p, s, pxNaMm, antialiasing);
  return img;
}

} // namespace hx::tisk
