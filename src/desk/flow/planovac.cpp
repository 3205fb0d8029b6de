// The planner grid: painting, selection and the dragging of items.
#include "desk/flow/planovac.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

namespace hx::objednavky {

// Turns appointments into a scrollable day grid and mouse gestures into selections and change
// signals. Columns are set first, since that drops the colours and items; then come cell colours
// and items, whose lanes are worked out before painting. Painting and hit testing share the same
// geometry functions, so a click finds what is drawn. A press records the drag mode and a copy of
// the item, moves alter the item in place, and the release reports the result if it differs. The
// constructor sets one untitled column, so that the grid starts with something to paint.
TPlanovac::TPlanovac(QWidget *parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("PL_Planner"));
  viewport()->setMouseTracking(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  NastavSloupce({QString()}, {}, 1);
}

int TPlanovac::vyskaHlavicky() const { return m_skupiny.isEmpty() ? VyskaBunky : 2 * VyskaBunky; }

// Columns share the width beside the hours but keep at least 110 pixels. A viewport 1048 wide
// gives 5 columns 200 each; 10 columns would get 100, so they take 110 and the horizontal bar
// gains a range of 100.
int TPlanovac::sirkaSloupce() const {
  const int n = std::max(1, PocetSloupcu());
  return std::max(110, (viewport()->width() - SirkaHodin) / n);
}

void TPlanovac::obnovPosuvniky() {
  const int vyska = PocetBunek * VyskaBunky;
  // The header does not scroll, so its height is taken off the visible part: 1920 pixels of rows
  // in a viewport 600 high with a header of 20 scroll by up to 1340.
  verticalScrollBar()->setRange(0, std::max(0, vyska - (viewport()->height() - vyskaHlavicky())));
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setSingleStep(VyskaBunky);
  const int sirka = SirkaHodin + sirkaSloupce() * PocetSloupcu();
  horizontalScrollBar()->setRange(0, std::max(0, sirka - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

void TPlanovac::resizeEvent(QResizeEvent *event) {
  QAbstractScrollArea::resizeEvent(event);
  obnovPosuvniky();
}

void TPlanovac::NastavSloupce(const QStringList &titulky, const QStringList &skupiny, int velikostSkupiny) {
  m_titulky = titulky.isEmpty() ? QStringList{QString()} : titulky;
  m_skupiny = skupiny;
  m_velikostSkupiny = std::max(1, velikostSkupiny);
  // Painting indexes the colours by column and cell without a check, so this table must be rebuilt
  // together with the captions.
  m_barvy = QList<QList<QColor>>(m_titulky.size(), QList<QColor>(PocetBunek, Qt::white));
  m_polozky.clear();
  m_vybranaPolozka.clear();
  SkryjVyber();
  obnovPosuvniky();
  viewport()->update();
}

void TPlanovac::NastavBarvuBunky(int sloupec, int bunka, const QColor &barva) {
  if (sloupec >= 0 && sloupec < m_barvy.size() && bunka >= 0 && bunka < PocetBunek)
    m_barvy[sloupec][bunka] = barva;
}

// A position outside the grid gives an invalid colour, not white.
QColor TPlanovac::BarvaBunky(int sloupec, int bunka) const {
  return sloupec >= 0 && sloupec < m_barvy.size() && bunka >= 0 && bunka < PocetBunek ? m_barvy[sloupec][bunka] : QColor();
}

// Gives overlapping items lanes side by side. Items at 0-30, 15-60 and 30-45 minutes in one column
// form one group: the first takes lane 0, the second lane 1, and the third lane 0 again, free from
// 30. Each of them then gets a lane count of 2.
void TPlanovac::rozvrhniPruhy() {
  // An item shows at least one cell high, so that is the span that decides whether two items meet.
  const auto konec = [](const Polozka &p) { return std::max(p.doMinuty, p.od + MinutBunky); };
  QList<int> poradi(m_polozky.size());
  std::iota(poradi.begin(), poradi.end(), 0);
  std::sort(poradi.begin(), poradi.end(), [this](int a, int b) {
    // Read through the constant list: a week's thousands of comparisons ask no copy-on-write question.
    const Polozka &x = std::as_const(m_polozky)[a], &y = std::as_const(m_polozky)[b];
    return std::tie(x.sloupec, x.od, x.doMinuty) < std::tie(y.sloupec, y.od, y.doMinuty);
  });
  // Groups of items that meet one another in a column, each item in the first lane free at its start.
  for (qsizetype i = 0; i < poradi.size();) {
    const int sloupec = m_polozky[poradi[i]].sloupec;
    // The group's end is the latest end so far, not that of the last item, so a long item holds
    // the group together across shorter ones. An item starting exactly at that end opens a new
    // group.
    int konecSkupiny = konec(m_polozky[poradi[i]]);
    QList<int> koncePruhu;
    qsizetype j = i;
    for (; j < poradi.size() && m_polozky[poradi[j]].sloupec == sloupec &&
           (j == i || m_polozky[poradi[j]].od < konecSkupiny);
         ++j) {
      Polozka &p = m_polozky[poradi[j]];
      const auto volny = std::find_if(koncePruhu.begin(), koncePruhu.end(), [&p](int k) { return k <= p.od; });
      p.pruh = int(volny - koncePruhu.begin());
      if (volny == koncePruhu.end())
        koncePruhu << konec(p);
      else
        *volny = konec(p);
      konecSkupiny = std::max(konecSkupiny, konec(p));
    }
    // The number of lanes is known only once the group is complete, hence the second pass.
    for (qsizetype k = i; k < j; ++k)
      m_polozky[poradi[k]].pruhu = int(koncePruhu.size());
    i = j;
  }
}

void TPlanovac::NastavPolozky(QList<Polozka> polozky) {
  m_polozky = std::move(polozky);
  rozvrhniPruhy();
  // The selection is held by key, so it survives a rebuild of the list as long as an item with
  // that key is still there.
  if (std::none_of(m_polozky.begin(), m_polozky.end(), [this](const Polozka &p) { return p.klic == m_vybranaPolozka; }))
    m_vybranaPolozka.clear();
  viewport()->update();
}

// The two cells may come in either order, as when dragging upwards; PrvniBunka and KoncovaBunka
// sort them.
void TPlanovac::VyberBunky(int sloupec, int od, int doBunky) {
  m_vyberSloupec = sloupec;
  m_vyberOd = od;
  m_vyberDo = doBunky;
  viewport()->update();
  Q_EMIT VyberZmenen();
}

// Unlike VyberBunky, this does not emit VyberZmenen.
void TPlanovac::SkryjVyber() {
  m_vyberSloupec = m_vyberOd = m_vyberDo = -1;
  viewport()->update();
}

void TPlanovac::VyberPolozku(const QString &klic) {
  m_vybranaPolozka = klic;
  viewport()->update();
}

void TPlanovac::ZobrazBunku(int bunka) {
  const int y = bunka * VyskaBunky;
  const int v = verticalScrollBar()->value();
  // A row only partly in view counts as not visible.
  if (y < v || y + VyskaBunky > v + viewport()->height() - vyskaHlavicky())
    verticalScrollBar()->setValue(y);
}

QPoint TPlanovac::StredBunky(int sloupec, int bunka) const {
  return {SirkaHodin + sloupec * sirkaSloupce() + sirkaSloupce() / 2 - horizontalScrollBar()->value(),
          vyskaHlavicky() + bunka * VyskaBunky + VyskaBunky / 2 - verticalScrollBar()->value()};
}

// Minutes are multiplied before dividing, so starts between cell borders keep their place: 480
// lies 640 pixels down, 490 lies 653. In a column 200 wide two lanes get 95 each, the second
// starting 101 from the column's edge, which leaves 4 pixels at the right where the cell can still
// be clicked.
QRect TPlanovac::ObdelnikPolozky(const Polozka &p) const {
  const int s = sirkaSloupce();
  const int y1 = vyskaHlavicky() + p.od * VyskaBunky / MinutBunky - verticalScrollBar()->value();
  // The same one-cell minimum as in rozvrhniPruhy; if the two differed, short items could be drawn
  // over their neighbours.
  const int y2 = vyskaHlavicky() + std::max(p.doMinuty, p.od + MinutBunky) * VyskaBunky / MinutBunky - verticalScrollBar()->value();
  const int sirka = (s - 10) / std::max(1, p.pruhu);
  return {SirkaHodin + p.sloupec * s + 6 + p.pruh * sirka - horizontalScrollBar()->value(), y1, sirka,
          std::max(VyskaBunky, y2 - y1)};
}

int TPlanovac::sloupecNa(int x) const {
  const int xx = x + horizontalScrollBar()->value() - SirkaHodin;
  // Tested before dividing, as integer division rounds towards zero and would turn a small
  // negative offset into column 0.
  if (xx < 0)
    return -1;
  const int s = xx / sirkaSloupce();
  return s < PocetSloupcu() ? s : -1;
}

int TPlanovac::bunkaNa(int y) const {
  const int yy = y + verticalScrollBar()->value() - vyskaHlavicky();
  // Below the last row the last cell is returned, so a drag past the end of the day stays on it;
  // above the first row the result is -1.
  return yy < 0 ? -1 : std::clamp(yy / VyskaBunky, 0, PocetBunek - 1);
}

int TPlanovac::polozkaNa(const QPoint &p) const {
  // Later items are painted over earlier ones, so the search runs backwards to find the topmost.
  for (int i = int(m_polozky.size()) - 1; i >= 0; --i)
    if (ObdelnikPolozky(m_polozky[i]).contains(p))
      return i;
  return -1;
}

void TPlanovac::paintEvent(QPaintEvent *) {
  QPainter p(viewport());
  const int s = sirkaSloupce(), hx = horizontalScrollBar()->value(), vy = verticalScrollBar()->value();
  const int h = vyskaHlavicky();
  p.fillRect(viewport()->rect(), palette().base());
  // Cells.
  p.save();
  // Keeps scrolled cells and items out of the hours and the header. The clip is lifted before
  // those two are painted, the header last, so that it covers hours scrolled beneath it.
  p.setClipRect(QRect(SirkaHodin, h, viewport()->width() - SirkaHodin, viewport()->height() - h));
  for (int c = 0; c < PocetSloupcu(); ++c)
    for (int b = 0; b < PocetBunek; ++b) {
      const QRect r(SirkaHodin + c * s - hx, h + b * VyskaBunky - vy, s, VyskaBunky);
      if (r.bottom() < h || r.top() > viewport()->height())
        continue;
      const bool vybrana = c == m_vyberSloupec && b >= PrvniBunka() && b <= KoncovaBunka();
      p.fillRect(r, vybrana ? palette().highlight().color().lighter(160) : m_barvy[c][b]);
      p.setPen(QColor(215, 215, 215));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      if (b % 4 == 0) {
        // The full hours stand out.
        p.setPen(QColor(150, 150, 150));
        p.drawLine(r.topLeft(), r.topRight());
      }
    }
  // Items: caption with the time and the patient, then the text.
  for (const Polozka &it : m_polozky) {
    const QRect r = ObdelnikPolozky(it);
    // Only what shows is painted: a week of a busy practice holds thousands of items.
    if (!r.intersects(viewport()->rect()))
      continue;
    p.fillRect(r, it.barva);
    p.setPen(it.klic == m_vybranaPolozka ? QPen(palette().highlight().color(), 2) : QPen(Qt::darkGray));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect titulek(r.left(), r.top(), r.width(), std::min(r.height(), VyskaBunky));
    p.fillRect(titulek.adjusted(1, 1, -1, 0), it.barva.darker(115));
    p.setPen(Qt::black);
    // The caption is put in last, so that a percent sign with a digit in it is not taken for a
    // placeholder. A start of 485 shows as 08:05.
    const QString text = QStringLiteral("%1:%2 %3")
                             .arg(it.od / 60, 2, 10, QLatin1Char('0'))
                             .arg(it.od % 60, 2, 10, QLatin1Char('0'))
                             .arg(it.titulek);
    p.drawStaticText(titulek.left() + 4, titulek.top() + (titulek.height() - fontMetrics().height()) / 2,
                     textTitulku(text, titulek.width() - 6));
    // A one-cell item has room for its caption only; the text needs more than 4 pixels below that.
    if (r.height() > VyskaBunky + 4) {
      p.save();
      // The document draws from its own origin, so the painter is moved to the item; the rectangle
      // passed next cuts off text that does not fit.
      p.translate(r.left() + 3, r.top() + VyskaBunky);
      textPolozky(it.text, r.width() - 6).drawContents(&p, QRectF(0, 0, r.width() - 6, r.height() - VyskaBunky - 2));
      p.restore();
    }
  }
  p.restore();
  // Hours at the side.
  p.fillRect(QRect(0, h, SirkaHodin, viewport()->height()), palette().button());
  p.setPen(palette().buttonText().color());
  for (int hod = 0; hod < 24; ++hod) {
    const QRect r(0, h + hod * 4 * VyskaBunky - vy, SirkaHodin - 4, 4 * VyskaBunky);
    if (r.bottom() >= h)
      p.drawText(r, Qt::AlignTop | Qt::AlignRight, QStringLiteral("%1:00").arg(hod));
  }
  // Header: the group captions over their columns, then the columns' captions.
  p.fillRect(QRect(0, 0, viewport()->width(), h), palette().button());
  for (int c = 0; c < PocetSloupcu(); ++c) {
    // With groups the column captions move to the second row, leaving the first to the group
    // captions.
    const int radek = m_skupiny.isEmpty() ? 0 : VyskaBunky;
    const QRect r(SirkaHodin + c * s - hx, radek, s, VyskaBunky);
    p.setPen(palette().mid().color());
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().buttonText().color());
    p.drawText(r, Qt::AlignCenter, m_titulky[c]);
  }
  for (int g = 0; g < m_skupiny.size(); ++g) {
    const QRect r(SirkaHodin + g * m_velikostSkupiny * s - hx, 0, m_velikostSkupiny * s, VyskaBunky);
    p.setPen(palette().mid().color());
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().buttonText().color());
    QFont tucne = font();
    tucne.setBold(true);
    p.setFont(tucne);
    p.drawText(r, Qt::AlignCenter, m_skupiny[g]);
    p.setFont(font());
  }
}

// The reference points into the cache, and a later call may insert or clear, so use it at once and
// do not keep it.
const QStaticText &TPlanovac::textTitulku(const QString &text, int sirka) const {
  // The width comes first and holds no bar, so two different pairs of width and text cannot make
  // the same key.
  const QString klic = QString::number(sirka) + QLatin1Char('|') + text;
  auto i = m_titulkyPolozek.find(klic);
  if (i == m_titulkyPolozek.end()) {
    if (m_titulkyPolozek.size() > 20000)
      m_titulkyPolozek.clear();
    QStaticText t(fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, sirka)));
    t.setTextFormat(Qt::PlainText);
    t.prepare(QTransform(), font());
    i = m_titulkyPolozek.insert(klic, t);
  }
  return *i;
}

QTextDocument &TPlanovac::textPolozky(const QString &html, int sirka) const {
  const QString klic = QString::number(sirka) + QLatin1Char('|') + html;
  auto i = m_textyPolozek.find(klic);
  if (i == m_textyPolozek.end()) {
    // Past the limit the whole cache is dropped, which costs only a new layout of what is shown
    // next. Documents returned earlier are destroyed with it.
    if (m_textyPolozek.size() > 5000)
      m_textyPolozek.clear();
    auto d = QSharedPointer<QTextDocument>::create();
    d->setDefaultFont(font());
    d->setHtml(html);
    d->setTextWidth(sirka);
    i = m_textyPolozek.insert(klic, d);
  }
  return **i;
}

void TPlanovac::changeEvent(QEvent *event) {
  // The cached layouts carry the old font and their keys do not name it, so they would go on being
  // found after a change.
  if (event->type() == QEvent::FontChange) {
    m_titulkyPolozek.clear();
    m_textyPolozek.clear();
  }
  QAbstractScrollArea::changeEvent(event);
}

void TPlanovac::mousePressEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  const int i = polozkaNa(pos);
  if (event->button() == Qt::RightButton) {
    if (i >= 0)
      VyberPolozku(m_polozky[i].klic);
    // A right click on an item selects it first, so a menu's handler can rely on VybranaPolozka.
    Q_EMIT MenuPozadovano(i >= 0 ? m_polozky[i].klic : QString(), event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton)
    return;
  if (i >= 0) {
    VyberPolozku(m_polozky[i].klic);
    m_tazena = i;
    m_puvodni = m_polozky[i];
    const QRect r = ObdelnikPolozky(m_polozky[i]);
    // Three pixels inside the top or bottom border stretch, the rest moves. On an item 20 pixels
    // high, offsets 0-3 take the upper edge, 16-19 the lower.
    m_tah = pos.y() <= r.top() + 3 ? Tah::HorniOkraj : pos.y() >= r.bottom() - 3 ? Tah::DolniOkraj : Tah::Presun;
    // Keeps the grabbed cell under the pointer: an item from 8:00 (cell 32) grabbed in cell 34
    // gives 2, so the pointer at cell 40 puts its start at cell 38, 9:30.
    m_posunBunek = bunkaNa(pos.y()) - m_polozky[i].od / MinutBunky;
    return;
  }
  const int c = sloupecNa(pos.x()), b = bunkaNa(pos.y());
  m_vybranaPolozka.clear();
  if (c < 0 || b < 0)
    return;
  m_tah = Tah::Vyber;
  VyberBunky(c, b, b);
}

void TPlanovac::mouseMoveEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  if (m_tah == Tah::Zadny) {
    const int i = polozkaNa(pos);
    const QRect r = i >= 0 ? ObdelnikPolozky(m_polozky[i]) : QRect();
    viewport()->setCursor(i >= 0 && (pos.y() <= r.top() + 3 || pos.y() >= r.bottom() - 3) ? Qt::SizeVerCursor : Qt::ArrowCursor);
    return;
  }
  const int b = bunkaNa(pos.y());
  if (m_tah == Tah::Vyber) {
    if (b >= 0)
      VyberBunky(m_vyberSloupec, m_vyberOd, b);
    return;
  }
  if (m_tazena < 0 || b < 0)
    return;
  Polozka &it = m_polozky[m_tazena];
  const int delka = m_puvodni.doMinuty - m_puvodni.od;
  if (m_tah == Tah::Presun) {
    const int c = sloupecNa(pos.x());
    // With the pointer outside the columns the item keeps the last column it had.
    if (c >= 0)
      it.sloupec = c;
    // The start lands on a cell border while the length keeps its minutes: 8:05-8:25 moved to cell
    // 36 becomes 9:00-9:20.
    const int zac = std::clamp(b - m_posunBunek, 0, PocetBunek - 1) * MinutBunky;
    it.od = zac;
    it.doMinuty = zac + delka;
  } else if (m_tah == Tah::HorniOkraj) {
    it.od = std::min(b * MinutBunky, it.doMinuty - MinutBunky);
  } else {
    // The cell under the pointer is included, so cell 35 ends the item at 540, 9:00. As at the
    // upper edge, at least one cell's length remains.
    it.doMinuty = std::max((b + 1) * MinutBunky, it.od + MinutBunky);
  }
  // Lanes are not worked out again during a drag; that happens with the next NastavPolozky.
  viewport()->update();
}

void TPlanovac::mouseReleaseEvent(QMouseEvent *) {
  const Tah tah = m_tah;
  m_tah = Tah::Zadny;
  if (tah == Tah::Vyber || m_tazena < 0)
    return;
  // A copy, and the drag state is cleared before the signal, because a connected slot may set new
  // items and replace the list.
  const Polozka it = m_polozky[m_tazena];
  m_tazena = -1;
  if (it.sloupec == m_puvodni.sloupec && it.od == m_puvodni.od && it.doMinuty == m_puvodni.doMinuty)
    return;
  // The end cell is the cell the item's end starts, as the stored duration counts to it.
  Q_EMIT PolozkaZmenena(it.klic, it.sloupec, it.od / MinutBunky, (it.doMinuty + MinutBunky - 1) / MinutBunky);
}

// Qt delivers this in place of the second press, so no new drag starts here.
void TPlanovac::mouseDoubleClickEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  const int i = polozkaNa(pos);
  if (i >= 0) {
    Q_EMIT PolozkaDvojklik(m_polozky[i].klic);
    return;
  }
  const int c = sloupecNa(pos.x()), b = bunkaNa(pos.y());
  if (c >= 0 && b >= 0)
    Q_EMIT BunkaDvojklik(c, b);
}

} // namespace hx::objednavky
