// The horizontal ruler of the rich-text editor.
#include "ui/richtext/richviewpravitko.h"

#include "ui/richtext/richvieweditor.h"
#include "ui/richtext/rtfformat.h"

#include <QtCore/QLocale>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextList>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>

namespace hx::ui {

namespace {

/// Document lengths are pixels at 96 dpi.
constexpr double kPixelyNaMm = 96.0 / 25.4;
/// The narrowest text a paragraph keeps between its indents when a marker is dragged.
constexpr double kNejmensiSirkaMm = 10.0;
/// A dragged marker moves in half millimetres, so that a drag gives round values at every zoom.
constexpr double kKrokMm = 0.5;
/// Half the width and the height of a marker's triangle.
constexpr double kPulSirkaZnacky = 5.0;
constexpr double kVyskaZnacky = 6.0;

// The inverse of kPixelyNaMm: 96 px give 25.4 mm. It takes lengths of the 100 % layout, so
// viewport pixels have to be divided by the zoom first.
double naMm(double px) { return px / kPixelyNaMm; }

/// A document length in whole twips, as RTF keeps it.
double vTwipech(double px) { return rtf::twipsToPx(rtf::pxToTwips(px)); }

/// Paragraphs of table cells have indents within their cell, which the page's ruler does not show.
bool naStrance(const QTextBlock &b) { return QTextCursor(b).currentFrame() == b.document()->rootFrame(); }

/// The part of a paragraph's left indent that its indent level and its list give.
double pevneOdsazeni(const QTextBlock &b) {
  // Both counts are levels, multiplied by the document's indent width: level 1 inside a list of
  // indent 1, at a width of 40 px, gives 80 px. The ruler counts this part in the left indent it
  // shows but never writes it; only the paragraph's own left margin changes.
  int urovne = b.blockFormat().indent();
  if (const QTextList *seznam = b.textList())
    urovne += seznam->format().indent();
  return urovne * b.document()->indentWidth();
}

QString popisZnacky(RichViewPravitko::Znacka znacka, double mm) {
  // The locale is fixed, so the decimal mark is a comma whatever the system's settings: 12.5 reads
  // "12,5".
  const QString hodnota = QLocale(QLocale::Czech).toString(mm, 'f', 1);
  switch (znacka) {
  case RichViewPravitko::Znacka::PrvniRadek:
    return QStringLiteral("Odsazení prvního řádku: %1 mm").arg(hodnota);
  case RichViewPravitko::Znacka::Leve:
    return QStringLiteral("Levé odsazení: %1 mm").arg(hodnota);
  case RichViewPravitko::Znacka::Prave:
    return QStringLiteral("Pravé odsazení: %1 mm").arg(hodnota);
  case RichViewPravitko::Znacka::Zadna:
    break;
  }
  return {};
}

} // namespace

// Worked out afresh by geometrie() at each use, so there is nothing to invalidate when the zoom,
// scroll or layout changes. The scale starts non-zero because it is a divisor, even while platna
// is false; the positions mean something only once platna is true.
struct RichViewPravitko::Geometrie {
  bool platna = false;
  /// Pixels per millimetre.
  double naMm = kPixelyNaMm;
  /// The page's edges and its margins, in the ruler's x.
  double xStrana = 0;
  double xLevyOkraj = 0;
  double xPravyOkraj = 0;
  double xKonecStrany = 0;
  /// Millimetres between the margins.
  double sirkaTextu = 0;
  /// The strip of the scale.
  double horni = 0;
  double dolni = 0;
};

RichViewPravitko::RichViewPravitko(RichViewEditor *editor, QWidget *parent) : QWidget(parent), m_editor(editor) {
  Q_ASSERT_X(editor, "RichViewPravitko", "a ruler needs its editor");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Without focus of its own, the ruler leaves the keyboard and the selection with the editor
  // while a marker is dragged.
  setFocusPolicy(Qt::NoFocus);
  // Moves must arrive with no button pressed too, for mouseMoveEvent to change the cursor over a
  // marker.
  setMouseTracking(true);
  setAutoFillBackground(false);
  auto obnov = [this] { update(); };
  // The connections below bind to the document and the layout the editor has at this moment. They
  // do not follow the editor to another document or layout.
  QTextDocument *doc = editor->document();
  connect(editor, &QTextEdit::cursorPositionChanged, this, obnov);
  connect(editor, &QTextEdit::selectionChanged, this, obnov);
  connect(doc, &QTextDocument::contentsChange, this, obnov);
  connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, obnov);
  connect(doc->documentLayout(), &QAbstractTextDocumentLayout::update, this, obnov);
  connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, obnov);
  connect(editor->horizontalScrollBar(), &QScrollBar::rangeChanged, this, obnov);
  connect(editor, &RichViewEditor::zoomZmenen, this, obnov);
  // The ruler goes with its editor and follows where the editor's viewport stands. The editor's base
  // classes still send events while it is destroyed, when it is an editor no more: the ruler lets go first.
  editor->installEventFilter(this);
  editor->viewport()->installEventFilter(this);
  connect(editor, &RichViewEditor::zanika, this, [this, editor] {
    editor->removeEventFilter(this);
    editor->viewport()->removeEventFilter(this);
    m_editor = nullptr;
  });
  if (editor->isHidden())
    hide();
}

// The guide line is a child of the editor's viewport, not of the ruler, so it would stay behind
// when the ruler is destroyed first.
RichViewPravitko::~RichViewPravitko() { delete m_voditko.data(); }

// Only watches: the result comes from the base class, so the editor and its viewport still receive
// their events.
bool RichViewPravitko::eventFilter(QObject *watched, QEvent *e) {
  if (m_editor && (watched == m_editor || watched == m_editor->viewport())) {
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Hide:
      // isHidden() tells the editor's own state. When a whole window is hidden the editor gets a
      // Hide event as well but is not hidden itself, so the ruler is left alone and comes back
      // with the window.
      if (watched == m_editor && isHidden() != m_editor->isHidden())
        setVisible(!m_editor->isHidden());
      break;
    // The page's x on the ruler derives from where the viewport stands, so a move or resize shifts
    // the scale. The read-only and enabled states decide the colours of the markers.
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ReadOnlyChange:
    case QEvent::EnabledChange:
      update();
      break;
    default:
      break;
    }
  }
  return QWidget::eventFilter(watched, e);
}

QSize RichViewPravitko::sizeHint() const { return QSize(200, minimumSizeHint().height()); }

QSize RichViewPravitko::minimumSizeHint() const {
  QFont f = font();
  // A font sized in pixels reports a point size of -1 and is left as it is. paintEvent shrinks its
  // font by the same rule, and the two have to agree for the numbers to fit.
  if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * 0.8);
  // Room for the digits between the upper and lower triangles: a font height of 13 gives 13 + 2 *
  // 6 + 6 = 31 pixels.
  const int vyska = std::max(22, QFontMetrics(f).height() + 2 * int(kVyskaZnacky) + 6);
  return QSize(20, vyska);
}

// Asked when a drag starts and again when it ends, since the editor may become read-only, disabled
// or destroyed in between.
bool RichViewPravitko::lzeMenit() const { return m_editor && m_editor->isEnabled() && !m_editor->isReadOnly(); }

// Maps the page into the ruler's x: document pixels times the zoom, offset by the page's left
// edge. At 150 % a millimetre takes 1.5 * 96 / 25.4, about 5.67 pixels.
RichViewPravitko::Geometrie RichViewPravitko::geometrie() const {
  Geometrie g;
  g.horni = 2;
  g.dolni = height() - 2;
  if (!m_editor)
    return g;
  const QTextDocument &doc = *m_editor->document();
  const QWidget *viewport = m_editor->viewport();
  const double s = m_editor->meritko();
  g.naMm = s * kPixelyNaMm;
  // A document with no text width set reports a negative one. The viewport then stands for the
  // page, divided by the zoom because it is multiplied back below.
  const double sirkaStrany = doc.textWidth() > 0 ? doc.textWidth() : viewport->width() / s;
  // The page's left edge where the editor shows the document's x = 0.
  g.xStrana = mapFromGlobal(viewport->mapToGlobal(QPoint(0, 0))).x() + m_editor->doViewportu(QPointF(0, 0)).x();
  g.xKonecStrany = g.xStrana + sirkaStrany * s;
  // The margins where the layout put them: it keeps the page's frame margins in its own fixed-point
  // units, so the left edge of the page's text is read from the layout and the right margin alike.
  const QTextFrameFormat ramec = doc.rootFrame()->frameFormat();
  // The format's margin serves when the layout gives no positive x. The loop passes over child
  // frames, whose iterator has no valid block, and looks at the first paragraph only.
  double levyOkraj = ramec.leftMargin();
  for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
    if (it.currentBlock().isValid()) {
      const double x = doc.documentLayout()->blockBoundingRect(it.currentBlock()).x();
      if (x > 0)
        levyOkraj = x;
      break;
    }
  // The right margin is scaled by the ratio found on the left: if 75.6 was laid out as 75.59375, a
  // right margin of 37.8 becomes 37.796875. A left margin of zero gives no ratio, so the right one
  // is taken as stored.
  const double pravyOkraj = ramec.leftMargin() > 0 ? ramec.rightMargin() * levyOkraj / ramec.leftMargin() : ramec.rightMargin();
  g.xLevyOkraj = g.xStrana + levyOkraj * s;
  g.xPravyOkraj = g.xKonecStrany - pravyOkraj * s;
  g.sirkaTextu = (g.xPravyOkraj - g.xLevyOkraj) / g.naMm;
  g.platna = g.sirkaTextu > 0;
  return g;
}

double RichViewPravitko::pixeluNaMm() const { return geometrie().naMm; }

double RichViewPravitko::xPolohy(double mm) const {
  const Geometrie g = geometrie();
  return g.xLevyOkraj + mm * g.naMm;
}

// Describes the paragraph where the selection starts, whichever end the caret is at. The
// first-line value is relative to the left indent and negative for a hanging one. There is no
// value without an editor or for a paragraph inside a table or another nested frame, and then no
// markers are drawn or caught.
std::optional<RichViewPravitko::Odsazeni> RichViewPravitko::odsazeni() const {
  if (!m_editor)
    return std::nullopt;
  const QTextBlock b = m_editor->document()->findBlock(m_editor->textCursor().selectionStart());
  if (!b.isValid() || !naStrance(b))
    return std::nullopt;
  const QTextBlockFormat f = b.blockFormat();
  return Odsazeni{naMm(f.leftMargin() + pevneOdsazeni(b)), naMm(f.textIndent()), naMm(f.rightMargin())};
}

// Millimetres from the left margin for each marker. With a left indent of 20, a first line of -5,
// a right indent of 10 and a text width of 160, the markers stand at 15, 20 and 150.
double RichViewPravitko::polohaZnacky(Znacka znacka, const Odsazeni &o, double sirkaTextu) {
  switch (znacka) {
  case Znacka::PrvniRadek:
    return o.leve + o.prvniRadek;
  case Znacka::Leve:
    return o.leve;
  case Znacka::Prave:
    return sirkaTextu - o.prave;
  case Znacka::Zadna:
    break;
  }
  return 0;
}

std::optional<QPoint> RichViewPravitko::stredZnacky(Znacka znacka) const {
  const std::optional<Odsazeni> o = odsazeni();
  const Geometrie g = geometrie();
  if (!o || !g.platna || znacka == Znacka::Zadna)
    return std::nullopt;
  const double x = g.xLevyOkraj + polohaZnacky(znacka, *o, g.sirkaTextu) * g.naMm;
  const double y = znacka == Znacka::PrvniRadek ? g.horni + kVyskaZnacky / 2 : g.dolni - kVyskaZnacky / 2;
  return QPoint(qRound(x), qRound(y));
}

RichViewPravitko::Znacka RichViewPravitko::znackaNa(const QPointF &bod) const {
  const std::optional<Odsazeni> o = odsazeni();
  const Geometrie g = geometrie();
  if (!o || !g.platna)
    return Znacka::Zadna;
  // The reach is in widget pixels, 7 to each side, so a marker is equally easy to catch at every
  // zoom.
  const double dosah = kPulSirkaZnacky + 2;
  auto vzdalenost = [&](Znacka z) {
    return std::abs(bod.x() - (g.xLevyOkraj + polohaZnacky(z, *o, g.sirkaTextu) * g.naMm));
  };
  // The first-line marker hangs from the top, the other two stand on the bottom.
  if (bod.y() < height() / 2.0)
    return vzdalenost(Znacka::PrvniRadek) <= dosah ? Znacka::PrvniRadek : Znacka::Zadna;
  const double leve = vzdalenost(Znacka::Leve);
  const double prave = vzdalenost(Znacka::Prave);
  if (std::min(leve, prave) > dosah)
    return Znacka::Zadna;
  return leve <= prave ? Znacka::Leve : Znacka::Prave;
}

bool RichViewPravitko::event(QEvent *e) {
  if (e->type() == QEvent::ToolTip) {
    const auto *napoveda = static_cast<QHelpEvent *>(e);
    const Znacka znacka = znackaNa(napoveda->pos());
    const std::optional<Odsazeni> o = odsazeni();
    if (znacka == Znacka::Zadna || !o) {
      QToolTip::hideText();
      e->ignore();
      return true;
    }
    // The first line is told relative to the left indent, unlike the value held in a drag, which
    // is measured from the margin.
    const double mm = znacka == Znacka::PrvniRadek ? o->prvniRadek : znacka == Znacka::Leve ? o->leve : o->prave;
    QToolTip::showText(napoveda->globalPos(), popisZnacky(znacka, mm), this);
    return true;
  }
  return QWidget::event(e);
}

// Starts a drag by fixing its range and its starting point. The document stays untouched until the
// button is released, so cancelling has nothing to undo.
void RichViewPravitko::mousePressEvent(QMouseEvent *e) {
  if (m_tazena != Znacka::Zadna) {
    // Another button during a drag cancels it.
    ukonciTazeni();
    return;
  }
  if (e->button() != Qt::LeftButton || !lzeMenit())
    return;
  const Znacka znacka = znackaNa(e->position());
  const std::optional<Odsazeni> o = odsazeni();
  const Geometrie g = geometrie();
  if (znacka == Znacka::Zadna || !o || !g.platna)
    return;
  // The range keeps the indents off the margins and the text at least kNejmensiSirkaMm wide.
  const double w = g.sirkaTextu;
  double start = 0, min = 0, max = 0;
  switch (znacka) {
  case Znacka::Leve:
    start = o->leve;
    // With a first line of -5 the left indent stops at 5, where the first line meets the margin.
    // The upper limit gives way to a positive first line: a width of 160, a right indent of 10 and
    // a first line of 5 allow 160 - 10 - 10 - 5 = 135.
    min = std::max(0.0, -o->prvniRadek);
    max = w - o->prave - kNejmensiSirkaMm - std::max(0.0, o->prvniRadek);
    break;
  case Znacka::PrvniRadek:
    start = o->leve + o->prvniRadek;
    min = 0;
    max = w - o->prave - kNejmensiSirkaMm;
    break;
  case Znacka::Prave:
    start = o->prave;
    min = 0;
    // Measured from whichever reaches further right, the first line or the rest of the paragraph.
    max = w - std::max(o->leve, o->leve + o->prvniRadek) - kNejmensiSirkaMm;
    break;
  case Znacka::Zadna:
    return;
  }
  // A paragraph already beyond the range (a stored text) keeps its value until dragged inside.
  m_min = std::min(min, start);
  // Widening both ends to the start also keeps m_min <= m_max, which std::clamp requires, even on
  // a page too narrow for the minimum text width.
  m_max = std::max(max, start);
  m_tazena = znacka;
  m_pocatekX = e->position().x();
  m_pocatecniHodnota = start;
  m_hodnota = start;
  zobrazVoditko(g.xLevyOkraj + polohaZnacky(znacka, *o, w) * g.naMm);
  update();
  e->accept();
}

void RichViewPravitko::mouseMoveEvent(QMouseEvent *e) {
  if (m_tazena == Znacka::Zadna) {
    if (lzeMenit() && znackaNa(e->position()) != Znacka::Zadna)
      setCursor(Qt::SizeHorCursor);
    else
      unsetCursor();
    return;
  }
  const Geometrie g = geometrie();
  // Counted from the press rather than the previous move, so rounding does not add up. The
  // distance is rounded, not the value: 10 pixels at 100 % are 2.65 mm, rounded to 2.5, and an
  // indent of 12.3 becomes 14.8.
  const double posun = std::round((e->position().x() - m_pocatekX) / g.naMm / kKrokMm) * kKrokMm;
  // The right indent grows leftwards.
  const double hodnota = m_tazena == Znacka::Prave ? m_pocatecniHodnota - posun : m_pocatecniHodnota + posun;
  m_hodnota = std::clamp(hodnota, m_min, m_max);
  const double poloha = m_tazena == Znacka::Prave ? g.sirkaTextu - m_hodnota : m_hodnota;
  zobrazVoditko(g.xLevyOkraj + poloha * g.naMm);
  update();
  e->accept();
}

void RichViewPravitko::mouseReleaseEvent(QMouseEvent *e) {
  if (m_tazena == Znacka::Zadna || e->button() != Qt::LeftButton)
    return;
  // Copied first, because ukonciTazeni() resets the dragged marker.
  const Znacka znacka = m_tazena;
  const double hodnota = m_hodnota;
  // An exact comparison works here: a distance rounded to zero gives back the starting value
  // itself. A plain click therefore neither adds an undo step nor rounds a stored indent.
  const bool zmena = hodnota != m_pocatecniHodnota;
  ukonciTazeni();
  if (zmena && lzeMenit())
    nastavOdsazeniOdstavcu(m_editor->textCursor(), znacka, hodnota);
  e->accept();
}

void RichViewPravitko::zobrazVoditko(double x) {
  if (!m_editor)
    return;
  QWidget *viewport = m_editor->viewport();
  if (!m_voditko) {
    // A line down the text shows where the dragged indent lands.
    auto *cara = new QWidget(viewport);
    cara->setObjectName(QStringLiteral("RulerGuide"));
    // The line lies over the text and must not take mouse events meant for the viewport.
    cara->setAttribute(Qt::WA_TransparentForMouseEvents);
    cara->setAutoFillBackground(true);
    QPalette p = cara->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Dark));
    cara->setPalette(p);
    m_voditko = cara;
  }
  // Goes through global coordinates, as the ruler and the viewport need not be parent and child.
  const int xv = viewport->mapFromGlobal(mapToGlobal(QPoint(qRound(x), 0))).x();
  m_voditko->setGeometry(xv, 0, 1, viewport->height());
  m_voditko->show();
  m_voditko->raise();
}

// Ends a drag for both a release and a cancel; writing the value is left to mouseReleaseEvent.
void RichViewPravitko::ukonciTazeni() {
  m_tazena = Znacka::Zadna;
  if (m_voditko)
    m_voditko->hide();
  update();
}

void RichViewPravitko::paintEvent(QPaintEvent *e) {
  QPainter p(this);
  const QPalette &pal = palette();
  p.fillRect(rect(), pal.window());
  const Geometrie g = geometrie();
  if (!g.platna)
    return;

  const QRectF pas(g.xStrana, g.horni, g.xKonecStrany - g.xStrana, g.dolni - g.horni);
  p.fillRect(pas, pal.color(QPalette::Button).darker(112));
  p.fillRect(QRectF(g.xLevyOkraj, g.horni, g.xPravyOkraj - g.xLevyOkraj, pas.height()), pal.base());
  p.setPen(pal.color(QPalette::Dark));
  p.drawRect(pas.adjusted(0.5, 0.5, -0.5, -0.5));

  // Ticks at the finest of 1, 2.5, 5 and 10 mm that stays apart; numbers in centimetres from the
  // left margin both ways, as far apart as their width needs.
  QFont pismo = font();
  if (pismo.pointSizeF() > 0)
    pismo.setPointSizeF(pismo.pointSizeF() * 0.8);
  p.setFont(pismo);
  const QFontMetricsF fm(pismo);
  // At 100 % a millimetre is 3.78 pixels, under the 5 required, so the step is 2.5 mm; at 150 % it
  // is 5.67 and each millimetre gets a tick. The initial 10 stays when even that is too dense.
  double krok = 10;
  for (const double k : {1.0, 2.5, 5.0, 10.0})
    if (k * g.naMm >= 5) {
      krok = k;
      break;
    }
  // At 25 % a centimetre is about 9.4 pixels; if two digits need 14 + 12 = 26, steps of 1 and 2
  // fall short and every fifth centimetre is numbered.
  int kazdyCm = 20;
  for (const int k : {1, 2, 5, 10, 20})
    if (k * 10 * g.naMm >= fm.horizontalAdvance(QStringLiteral("88")) + 12) {
      kazdyCm = k;
      break;
    }
  const double stred = (g.horni + g.dolni) / 2;
  // The extra 20 pixels redraw a number whose centre lies just outside the exposed area but whose
  // digits reach into it.
  const double vlevo = std::max(double(e->rect().left()) - 20, g.xStrana);
  const double vpravo = std::min(double(e->rect().right()) + 20, g.xKonecStrany);
  p.setPen(pal.color(QPalette::Text));
  // Starts at the first tick not left of vlevo, with negative n before the margin: a margin at x =
  // 100, vlevo 0, 3.78 px/mm and a step of 2.5 give n = -10, or -25 mm. Multiplying a whole n
  // avoids the drift of repeated addition.
  for (qint64 n = qint64(std::ceil((vlevo - g.xLevyOkraj) / g.naMm / krok)); ; ++n) {
    const double mm = n * krok;
    const double x = g.xLevyOkraj + mm * g.naMm;
    if (x > vpravo)
      break;
    // Whole tenths of a millimetre make the remainders exact: 2.5 mm is 25, half a centimetre 50,
    // a centimetre 100.
    const qint64 desetiny = std::llround(mm * 10);
    double delka = 1.5;
    if (desetiny % 100 == 0) {
      const qint64 cm = std::abs(desetiny / 100);
      // The margin itself gets neither a tick nor a zero.
      if (cm == 0)
        continue;
      if (cm % kazdyCm == 0) {
        const QString popis = QString::number(cm);
        const double sirka = fm.horizontalAdvance(popis);
        p.drawText(QPointF(x - sirka / 2, stred + (fm.ascent() - fm.descent()) / 2), popis);
        continue;
      }
      delka = 4.5;
    } else if (desetiny % 50 == 0) {
      delka = 3.5;
    }
    p.drawLine(QPointF(x + 0.5, stred - delka), QPointF(x + 0.5, stred + delka));
  }

  // A local copy: the dragged value replaces the stored one for drawing only, so the marker moves
  // before the text does.
  std::optional<Odsazeni> o = odsazeni();
  if (!o)
    return;
  switch (m_tazena) {
  case Znacka::Leve:
    o->leve = m_hodnota;
    break;
  case Znacka::PrvniRadek:
    // Back from a position to a relative indent: dragged to 15 with a left indent of 20, the first
    // line is -5.
    o->prvniRadek = m_hodnota - o->leve;
    break;
  case Znacka::Prave:
    o->prave = m_hodnota;
    break;
  case Znacka::Zadna:
    break;
  }
  p.setRenderHint(QPainter::Antialiasing);
  const bool aktivni = lzeMenit();
  p.setPen(QPen(pal.color(aktivni ? QPalette::Active : QPalette::Disabled, QPalette::Text), 1));
  p.setBrush(pal.color(aktivni ? QPalette::Active : QPalette::Disabled, QPalette::Button));
  for (const Znacka z : {Znacka::PrvniRadek, Znacka::Leve, Znacka::Prave}) {
    const double x = std::round(g.xLevyOkraj + polohaZnacky(z, *o, g.sirkaTextu) * g.naMm) + 0.5;
    QPainterPath trojuhelnik;
    if (z == Znacka::PrvniRadek) {
      trojuhelnik.moveTo(x - kPulSirkaZnacky, g.horni);
      trojuhelnik.lineTo(x + kPulSirkaZnacky, g.horni);
      trojuhelnik.lineTo(x, g.horni + kVyskaZnacky);
    } else {
      trojuhelnik.moveTo(x - kPulSirkaZnacky, g.dolni);
      trojuhelnik.lineTo(x + kPulSirkaZnacky, g.dolni);
      trojuhelnik.lineTo(x, g.dolni - kVyskaZnacky);
    }
    trojuhelnik.closeSubpath();
    p.drawPath(trojuhelnik);
  }
}

// Sets one indent in each paragraph the selection touches, skipping those in table cells. `mm` is
// measured from the left margin for the left and first-line markers, and from the right margin for
// the right one; below zero it counts as zero.
void nastavOdsazeniOdstavcu(const QTextCursor &kurzor, RichViewPravitko::Znacka znacka, double mm) {
  using Znacka = RichViewPravitko::Znacka;
  QTextDocument *doc = kurzor.document();
  if (!doc || znacka == Znacka::Zadna)
    return;
  const double px = vTwipech(std::max(0.0, mm) * kPixelyNaMm);
  const QTextBlock posledni = doc->findBlock(kurzor.selectionEnd());
  QTextCursor uprava(doc);
  // The edit block makes all the paragraphs a single undo step.
  uprava.beginEditBlock();
  for (QTextBlock b = doc->findBlock(kurzor.selectionStart()); b.isValid(); b = b.next()) {
    if (naStrance(b)) {
      const QTextBlockFormat f = b.blockFormat();
      const double pevne = pevneOdsazeni(b);
      // Holds only the property being changed, so the merge keeps the rest of each paragraph's
      // format.
      QTextBlockFormat zmena;
      switch (znacka) {
      case Znacka::Leve: {
        // The first line moves with the paragraph, but not into the margin.
        const double leve = std::max(0.0, px - pevne);
        // The fixed part cannot be taken away: with 40 px of it, a target of 60 stores a margin of
        // 20, and a target of 30 stores 0 and leaves the paragraph at 40.
        zmena.setLeftMargin(leve);
        // A hanging first line of -30 on a paragraph now at 20 would start at -10, so it is cut to
        // -20.
        if (leve + pevne + f.textIndent() < 0)
          zmena.setTextIndent(-(leve + pevne));
        break;
      }
      case Znacka::PrvniRadek:
        // Each paragraph subtracts its own left indent, so the first lines align even where the
        // indents differ: a target of 40 px against a margin of 60 gives -20.
        zmena.setTextIndent(vTwipech(px - f.leftMargin() - pevne));
        break;
      case Znacka::Prave:
        zmena.setRightMargin(px);
        break;
      case Znacka::Zadna:
        break;
      }
      // Moving the cursor without keeping an anchor leaves no selection, so the merge reaches this
      // paragraph alone.
      uprava.setPosition(b.position());
      uprava.mergeBlockFormat(zmena);
    }
    if (b == posledni)
      break;
  }
  uprava.endEditBlock();
}

} // namespace hx::ui
