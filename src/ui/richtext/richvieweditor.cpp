// The zoomed editor of the rich-text frame: layout at 100 %, drawing, caret, scrolling, mouse, drag and
// drop, input method and the RTF clipboard.
#include "ui/richtext/richvieweditor.h"

#include "ui/richtext/rtfformat.h"
#include "ui/richtext/rtfreader.h"
#include "ui/richtext/rtfwriter.h"

#include <QtCore/QMimeData>
#include <QtCore/QtMath>
#include <QtCore/QUrl>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QCursor>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QStyleHints>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextFrame>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <cmath>

namespace hx::ui {

// The list decides by event type alone: presses, double clicks, the wheel, keys, composed text,
// focus, the context menu and an entering drag count, while a mouse move, a release or a type not
// listed gives false.
bool UdalostPotrebujeText(QEvent::Type typ) {
  switch (typ) {
  case QEvent::KeyPress:
  case QEvent::ShortcutOverride:
  case QEvent::InputMethod:
  case QEvent::FocusIn:
  case QEvent::ContextMenu:
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
  case QEvent::Wheel:
  case QEvent::DragEnter:
    return true;
  default:
    return false;
  }
}

namespace {

// Multiply millimetres by this to get layout pixels at 96 dpi: 10 mm gives about 37.8 pixels.
constexpr double kMmNaPixel = 96.0 / 25.4;
const char *const kRtfMime = "text/rtf";
const char *const kRtfMimeAlt = "application/rtf";

/// Qt's text control inside a QTextEdit, which asks for repainting and scrolling in document
/// coordinates.
QObject *textovyOvladac(QTextEdit *editor) {
  // The control's class is private to Qt, so it is recognised by its class name among the direct
  // children; the caller must be ready for null.
  for (QObject *o : editor->children())
    if (o->inherits("QWidgetTextControl"))
      return o;
  return nullptr;
}

// The fuzzy hit takes the nearest text position for a point beside the text. A miss of -1 becomes
// 0, so the cursor returned always has a place in the document.
QTextCursor kurzorNaBodu(QTextDocument *doc, const QPointF &bodDokumentu) {
  const int pozice = doc->documentLayout()->hitTest(bodDokumentu, Qt::FuzzyHit);
  QTextCursor c(doc);
  c.setPosition(std::max(pozice, 0));
  return c;
}

/// True while the input method composes text at the cursor.
bool sklada(const QTextCursor &kurzor) {
  // Composed text lives in the block's layout and not in the document, so only the layout can tell
  // that a composition is running.
  const QTextBlock b = kurzor.block();
  return b.isValid() && b.layout() && !b.layout()->preeditAreaText().isEmpty();
}

} // namespace

// The order matters: the control is rewired first, the measuring device gets its resolution before
// the layout takes it, and the zoom comes last because it reads the finished layout's size.
RichViewEditor::RichViewEditor(QWidget *parent)
    : QTextEdit(parent), m_zarizeni(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)) {
  // Before the font, margins and wrap width, since each of them can change the document's size and
  // that news must reach this editor's slot and not QTextEdit's.
  pripojOvladani();
  setAcceptRichText(true);
  setTabChangesFocus(false);
  setContextMenuPolicy(Qt::CustomContextMenu);
  document()->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  setPalette(p);
  // The layout measures text on a device of 96 dpi at every zoom and on every screen, so that a text
  // breaks into the same lines wherever it is shown.
  const int dotsPerMeter = qRound(96.0 / 0.0254);
  // 96 / 0.0254 is 3779.5, rounded to 3780 dots per metre. The image is never painted on; its
  // single pixel only carries the resolution.
  m_zarizeni->setDotsPerMeterX(dotsPerMeter);
  m_zarizeni->setDotsPerMeterY(dotsPerMeter);
  nastavStranku();
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  // 210 mm make 794 pixels. The two side margins of nastavStranku take about 76 of them, which
  // leaves some 718 for the text, whatever the width of the window.
  setLineWrapColumnOrWidth(qRound(210 * kMmNaPixel));
  // Each caret move restarts the blinking with the caret visible, so it can be followed while it
  // travels.
  connect(this, &QTextEdit::cursorPositionChanged, this, [this] { zobrazKurzor(); });
  // Anything else that sets the scroll ranges from the unzoomed document is corrected at once.
  for (QScrollBar *posuvnik : {horizontalScrollBar(), verticalScrollBar()})
    connect(posuvnik, &QScrollBar::rangeChanged, this, [this] { upravPosuvniky(); });
  setZoom(100);
}

RichViewEditor::~RichViewEditor() {
  // Sent while the editor is still whole; QObject::destroyed would come only after this class's
  // part and its members are gone.
  Q_EMIT zanika();
  // The layout holds a plain pointer to m_zarizeni, and members are destroyed before the QTextEdit
  // part that holds the document, so the pointer must be withdrawn first.
  document()->documentLayout()->setPaintDevice(nullptr);
}

// Takes three signals of the text control away from QTextEdit and leads them to slots that know
// the zoom. The string form of connect is needed because the control's class has no public header.
void RichViewEditor::pripojOvladani() {
  QObject *ovladac = textovyOvladac(this);
  Q_ASSERT_X(ovladac, "RichViewEditor", "a QTextEdit without its text control");
  // In a release build the assertion is gone; the editor then keeps QTextEdit's own connections.
  if (!ovladac)
    return;
  // QTextEdit takes these document rectangles and sizes for its viewport's; the editor maps them.
  disconnect(ovladac, SIGNAL(updateRequest(QRectF)), this, nullptr);
  disconnect(ovladac, SIGNAL(visibilityRequest(QRectF)), this, nullptr);
  disconnect(ovladac, SIGNAL(documentSizeChanged(QSizeF)), this, nullptr);
  // These slots are looked up by name and argument type at run time. Renaming one or changing its
  // parameter still compiles, but the connection then fails with no more than a warning.
  connect(ovladac, SIGNAL(updateRequest(QRectF)), this, SLOT(prekresliDokument(QRectF)));
  connect(ovladac, SIGNAL(visibilityRequest(QRectF)), this, SLOT(zajistiViditelnost(QRectF)));
  connect(ovladac, SIGNAL(documentSizeChanged(QSizeF)), this, SLOT(zmenaVelikostiDokumentu(QSizeF)));
}

// Keeps the document point in the top left corner fixed. Scrolled to 200 at scale 1, that point is
// 200; at scale 1.5 the new offset is 300, as far as the scroll range allows.
void RichViewEditor::setZoom(qint32 percent) {
  // Must be read before m_zoom changes, because doDokumentu divides by the scale in force.
  const QPointF vlevoNahore = doDokumentu(QPointF(0, 0));
  // The lower bound keeps the scale above zero, which the conversion to document coordinates
  // divides by.
  m_zoom = std::clamp(percent, 1, 1000);
  m_velikostDokumentu = document()->documentLayout()->documentSize();
  // The ranges come before the offset: a scroll bar cuts a value to its current maximum, so when
  // zooming in the old range would stop the scroll short.
  upravPosuvniky();
  // The text at the top left corner stays there.
  nastavPosun(vlevoNahore * meritko());
  viewport()->update();
  // The caret has moved on the screen without moving in the text, so the input method has to be
  // told to ask for its place again.
  updateMicroFocus();
  Q_EMIT zoomZmenen(m_zoom);
}

// The measuring device and the margins belong to the document and its layout, not to the widget:
// another document put into the editor has neither until this runs for it.
void RichViewEditor::nastavStranku() {
  QTextDocument *doc = document();
  doc->documentLayout()->setPaintDevice(m_zarizeni.get());
  QTextFrameFormat root = doc->rootFrame()->frameFormat();
  root.setLeftMargin(10 * kMmNaPixel);
  root.setRightMargin(10 * kMmNaPixel);
  root.setTopMargin(5 * kMmNaPixel);
  root.setBottomMargin(5 * kMmNaPixel);
  doc->rootFrame()->setFrameFormat(root);
}

// The scroll offset in zoomed viewport pixels, counted from the left edge of the page. In a
// right-to-left layout the bar counts from the right: with a maximum of 300, the value 0 means an
// offset of 300.
QPointF RichViewEditor::posun() const {
  const QScrollBar *h = horizontalScrollBar();
  return QPointF(isRightToLeft() ? h->maximum() - h->value() : h->value(), verticalScrollBar()->value());
}

// The inverse of posun(). An offset outside the range is accepted, since the scroll bar limits it,
// and fractions are rounded because bars hold whole pixels.
void RichViewEditor::nastavPosun(const QPointF &posunViewportu) {
  QScrollBar *h = horizontalScrollBar();
  const int x = qRound(posunViewportu.x());
  h->setValue(isRightToLeft() ? h->maximum() - x : x);
  verticalScrollBar()->setValue(qRound(posunViewportu.y()));
}

// Adds the offset before dividing by the scale: at scale 2 and offset 100, viewport point 50 is
// document point 75.
QPointF RichViewEditor::doDokumentu(const QPointF &bodViewportu) const { return (bodViewportu + posun()) / meritko(); }

// The way back: 75 * 2 - 100 is 50 again. The painter's transformation in paintEvent must stay
// equal to this one, or clicks and carets drift from the drawn text.
QPointF RichViewEditor::doViewportu(const QPointF &bodDokumentu) const { return bodDokumentu * meritko() - posun(); }

QRectF RichViewEditor::doViewportu(const QRectF &obdelnikDokumentu) const {
  return QRectF(doViewportu(obdelnikDokumentu.topLeft()), obdelnikDokumentu.size() * meritko());
}

// The caret's rectangle in document units, before zoom and scrolling; cursorRect and strankou
// build on it. A null cursor or a block without a layout gives an empty rectangle.
QRectF RichViewEditor::obdelnikKurzoru(const QTextCursor &cursor) const {
  if (cursor.isNull())
    return {};
  const QTextBlock b = document()->findBlock(cursor.position());
  if (!b.isValid() || !b.layout())
    return {};
  const QTextLayout *layout = b.layout();
  const QPointF pocatek = document()->documentLayout()->blockBoundingRect(b).topLeft();
  // The text layout counts from the start of its block, the cursor from the start of the document.
  int poloha = cursor.position() - b.position();
  if (!layout->preeditAreaText().isEmpty()) {
    // Composed text stands at the cursor, and the input method's own cursor within it.
    const int skladani = layout->preeditAreaPosition();
    // With three composed characters at 5 and the input method's cursor at 2 within them, position
    // 5 becomes 7, position 8 becomes 11 and position 3 stays.
    if (poloha == skladani)
      poloha += m_kurzorSkladani;
    else if (poloha > skladani)
      poloha += int(layout->preeditAreaText().size());
  }
  bool ok = false;
  // The caret width is kept as a property of the document layout; a layout without that property
  // gets a width of 1.
  int sirka = document()->documentLayout()->property("cursorWidth").toInt(&ok);
  if (!ok)
    sirka = 1;
  const QTextLine radek = layout->lineForTextPosition(poloha);
  // A block that has no lines yet still gets a small rectangle at its origin, so that callers have
  // a place to scroll to and repaint.
  if (!radek.isValid())
    return QRectF(pocatek.x(), pocatek.y(), sirka, 10);
  const qreal x = radek.cursorToX(poloha);
  qreal prepis = 0;
  // In overwrite mode the caret covers the character that the next key replaces; at the end of the
  // line there is none, so it takes the width of a space.
  if (overwriteMode())
    prepis = poloha < radek.textStart() + radek.textLength() ? radek.cursorToX(poloha + 1) - x
                                                           : QFontMetricsF(layout->font()).horizontalAdvance(QLatin1Char(' '));
  return QRectF(pocatek.x() + x, pocatek.y() + radek.y(), sirka + prepis, radek.height());
}

// QTextEdit's cursorRect, cursorForPosition and anchorAt are not virtual: these versions only hide
// them, and a call through a QTextEdit pointer gets the unzoomed answer.
QRect RichViewEditor::cursorRect(const QTextCursor &cursor) const {
  if (cursor.isNull())
    return {};
  QRect r = doViewportu(obdelnikKurzoru(cursor)).toRect();
  // At a small zoom a caret one unit wide can round to nothing, which would leave nothing to
  // repaint.
  if (r.width() < 1)
    r.setWidth(1);
  return r;
}

QRect RichViewEditor::cursorRect() const { return cursorRect(textCursor()); }

QTextCursor RichViewEditor::cursorForPosition(const QPoint &pos) const {
  return kurzorNaBodu(document(), doDokumentu(pos));
}

QString RichViewEditor::anchorAt(const QPoint &pos) const {
  return document()->documentLayout()->anchorAt(doDokumentu(pos));
}

// Corrects QTextEdit's answers for the zoom by the type of the value, so any query that returns a
// rectangle or a point is covered; text and numbers pass unchanged.
QVariant RichViewEditor::inputMethodQuery(Qt::InputMethodQuery dotaz) const {
  const QVariant v = QTextEdit::inputMethodQuery(dotaz);
  switch (dotaz) {
  // These answers hold no document coordinates, so they must not be scaled.
  case Qt::ImEnabled:
  case Qt::ImHints:
  case Qt::ImReadOnly:
  case Qt::ImInputItemClipRectangle:
    return v;
  case Qt::ImFont: {
    // The composed text is shown at the zoom.
    QFont pismo = v.value<QFont>();
    // A QFont is sized either in points or in pixels and reports -1 for the other, so the one in
    // use is scaled. The pixel size is kept at 1 or more because Qt rejects zero.
    if (pismo.pointSizeF() > 0)
      pismo.setPointSizeF(pismo.pointSizeF() * meritko());
    else if (pismo.pixelSize() > 0)
      pismo.setPixelSize(std::max(1, qRound(pismo.pixelSize() * meritko())));
    return pismo;
  }
  default:
    break;
  }
  // QTextEdit gives the text control's document geometry less the scroll offsets.
  const QPointF p = posun();
  // Adding the offset restores the document coordinates, then doViewportu applies zoom and scroll.
  // Document x 100 at offset 40 comes from QTextEdit as 60; at scale 2 the result is 100 * 2 - 40
  // = 160.
  switch (v.userType()) {
  case QMetaType::QRectF:
    return doViewportu(v.toRectF().translated(p));
  case QMetaType::QRect:
    return doViewportu(QRectF(v.toRect()).translated(p)).toRect();
  case QMetaType::QPointF:
    return doViewportu(v.toPointF() + p);
  case QMetaType::QPoint:
    return doViewportu(QPointF(v.toPoint()) + p).toPoint();
  default:
    return v;
  }
}

// Returns a reference to one function shared by all editors of the process, so assigning to it
// replaces how links open everywhere. It must not be left empty, since mouseReleaseEvent calls it
// without a test.
std::function<void(const QUrl &)> &RichViewEditor::otevreniOdkazu() {
  static std::function<void(const QUrl &)> otevri = [](const QUrl &url) { QDesktopServices::openUrl(url); };
  return otevri;
}

bool RichViewEditor::event(QEvent *e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // The frame's zoom and redo keys win over the editor's own use of them.
    const auto *k = static_cast<QKeyEvent *>(e);
    // The whole combination is compared: Ctrl+Up matches, while Ctrl+Shift+Up goes on to
    // QTextEdit.
    const QKeyCombination combination = k->keyCombination();
    for (const QKeyCombination own : {QKeyCombination(Qt::ControlModifier, Qt::Key_Up),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_Down),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_0),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_Y)})
      if (combination == own) {
        // An ignored override leaves the key to the shortcuts of the window; an accepted one would
        // bring it here as an ordinary key press.
        e->ignore();
        return true;
      }
  }
  if (e->type() == QEvent::ContextMenu && static_cast<QContextMenuEvent *>(e)->reason() == QContextMenuEvent::Keyboard) {
    // The menu of the keyboard opens at the caret, which QTextEdit would look for unzoomed.
    ensureCursorVisible();
    const QPoint bod = cursorRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, bod, viewport()->mapToGlobal(bod),
                           static_cast<QContextMenuEvent *>(e)->modifiers());
    menu.setAccepted(e->isAccepted());
    // Goes past QTextEdit::event, which would put its own caret position into the event again.
    // Handlers see only the copy, so its accepted flag is set beforehand and carried back
    // afterwards.
    const bool vysledek = QAbstractScrollArea::event(&menu);
    e->setAccepted(menu.isAccepted());
    return vysledek;
  }
  return QTextEdit::event(e);
}

// Serves the editor's two timers, blinking and automatic scrolling; any other timer belongs to the
// base class and has to be passed on.
void RichViewEditor::timerEvent(QTimerEvent *e) {
  if (e->timerId() == m_blikani.timerId()) {
    m_kurzorZobrazen = !m_kurzorZobrazen;
    // While text is selected the caret stays hidden, unless the style asks for it to blink there
    // too.
    if (textCursor().hasSelection() && !style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, nullptr, this))
      m_kurzorZobrazen = false;
    prekresliKurzor();
    return;
  }
  if (e->timerId() == m_posouvani.timerId()) {
    automatickyPosun();
    return;
  }
  QTextEdit::timerEvent(e);
}

void RichViewEditor::keyPressEvent(QKeyEvent *e) {
  if (predKlavesou && predKlavesou(e)) {
    // Remembered until keyReleaseEvent, so that the release of a key taken by the hook does not
    // reach QTextEdit alone.
    m_zachycena = true;
    e->accept();
    return;
  }
  // Also needed for keys that do not move the caret, since cursorPositionChanged would not come
  // for them.
  zobrazKurzor();
  const Qt::TextInteractionFlags interakce = textInteractionFlags();
  if (interakce & Qt::TextEditable) {
    // A page is the viewport's height at the zoom.
    struct Stranka {
      QKeySequence::StandardKey klavesa;
      QTextCursor::MoveOperation smer;
      QTextCursor::MoveMode rezim;
    };
    // The standard keys follow the platform's bindings. The two selecting rows keep the anchor and
    // apply only where the keyboard may select; otherwise the key falls through to QTextEdit.
    for (const Stranka &s : {Stranka{QKeySequence::SelectPreviousPage, QTextCursor::Up, QTextCursor::KeepAnchor},
                             Stranka{QKeySequence::SelectNextPage, QTextCursor::Down, QTextCursor::KeepAnchor},
                             Stranka{QKeySequence::MoveToPreviousPage, QTextCursor::Up, QTextCursor::MoveAnchor},
                             Stranka{QKeySequence::MoveToNextPage, QTextCursor::Down, QTextCursor::MoveAnchor}})
      if (e->matches(s.klavesa) &&
          (s.rezim == QTextCursor::MoveAnchor || (interakce & Qt::TextSelectableByKeyboard))) {
        e->accept();
        strankou(s.smer, s.rezim);
        return;
      }
  }
  QTextEdit::keyPressEvent(e);
}

// Moves line by line until a viewport's height is covered, then one line back. With 600 pixels at
// scale 2 a page is 300 units; lines of 20 units give 16 steps, and the step back leaves 15 lines,
// exactly 300.
void RichViewEditor::strankou(QTextCursor::MoveOperation smer, QTextCursor::MoveMode rezim) {
  QTextCursor c = textCursor();
  const double stranka = viewport()->height() / meritko();
  bool posunut = false;
  double posledni = obdelnikKurzoru(c).top();
  double vzdalenost = 0;
  do {
    const double y = obdelnikKurzoru(c).top();
    // The absolute difference lets one loop serve both directions, and a move within the same
    // height adds nothing.
    vzdalenost += std::abs(y - posledni);
    posledni = y;
    posunut = c.movePosition(smer, rezim);
  } while (posunut && vzdalenost < stranka);
  // False when the caret ran into the start or end of the text: it then stays on the last place
  // reached and no page scroll is made.
  if (posunut) {
    if (smer == QTextCursor::Up) {
      c.movePosition(QTextCursor::Down, rezim);
      verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    } else {
      c.movePosition(QTextCursor::Up, rezim);
      verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }
  }
  // Comes after the page scroll, so that bringing the caret into view corrects only what the
  // scroll left over.
  setTextCursor(c);
}

void RichViewEditor::keyReleaseEvent(QKeyEvent *e) {
  // One release is swallowed for a taken key press; clearing the flag lets the following ones
  // through.
  if (m_zachycena) {
    m_zachycena = false;
    e->accept();
    return;
  }
  QTextEdit::keyReleaseEvent(e);
}

void RichViewEditor::resizeEvent(QResizeEvent *e) {
  // The page has its own width: a resize changes only how much of it the scroll bars reach.
  QAbstractScrollArea::resizeEvent(e);
  upravPosuvniky();
}

// Reads the size from the layout itself, for callers that have no size at hand;
// zmenaVelikostiDokumentu gets it with the signal.
void RichViewEditor::prizpusobPosuvniky() {
  m_velikostDokumentu = document()->documentLayout()->documentSize();
  upravPosuvniky();
}

void RichViewEditor::zmenaVelikostiDokumentu(const QSizeF &velikost) {
  m_velikostDokumentu = velikost;
  upravPosuvniky();
}

void RichViewEditor::upravPosuvniky() {
  // setRange emits rangeChanged, which the constructor connects back to this method; without the
  // flag each correction would start another.
  if (m_upravaPosuvniku)
    return;
  m_upravaPosuvniku = true;
  const QSize okno = viewport()->size();
  // Rounded up, so that the last partly filled pixel column and row can still be scrolled to.
  const int sirka = qCeil(m_velikostDokumentu.width() * meritko());
  const int vyska = qCeil(m_velikostDokumentu.height() * meritko());
  // A page of 794 at scale 1.5 is 1191 pixels wide: in a viewport of 800 the maximum is 391. At
  // scale 1 it fits, and the maximum is 0.
  horizontalScrollBar()->setRange(0, std::max(0, sirka - okno.width()));
  horizontalScrollBar()->setPageStep(okno.width());
  verticalScrollBar()->setRange(0, std::max(0, vyska - okno.height()));
  verticalScrollBar()->setPageStep(okno.height());
  // In right-to-left layout the offset is the maximum less the value, so a new range shifts the
  // page even when the value stays and no scroll takes place.
  if (isRightToLeft())
    viewport()->update();
  m_upravaPosuvniku = false;
}

void RichViewEditor::zajistiViditelnost(const QRectF &obdelnikDokumentu) {
  // Scaled but not shifted by the scroll offset, so that it compares directly with posun() and the
  // scroll bar maxima.
  const QRect r = QRectF(obdelnikDokumentu.topLeft() * meritko(), obdelnikDokumentu.size() * meritko()).toRect();
  // The request can come for text whose growth has not reached the ranges yet; the size is then
  // read anew, otherwise the scroll would stop at the old end.
  if ((verticalScrollBar()->isVisible() && verticalScrollBar()->maximum() < r.bottom()) ||
      (horizontalScrollBar()->isVisible() && horizontalScrollBar()->maximum() < r.right())) {
    m_velikostDokumentu = document()->documentLayout()->documentSize();
    upravPosuvniky();
  }
  QPointF p = posun();
  const int sirka = viewport()->width();
  const int vyska = viewport()->height();
  if (r.x() < p.x())
    p.setX(r.x());
  else if (r.x() + r.width() > p.x() + sirka)
    p.setX(r.x() + r.width() - sirka);
  // Scrolls by the least amount needed. A rectangle from 520 to 540 in a viewport 400 high at
  // offset 100 gives 540 - 400 = 140; one already in view changes nothing.
  if (r.y() < p.y())
    p.setY(r.y());
  else if (r.y() + r.height() > p.y() + vyska)
    p.setY(r.y() + r.height() - vyska);
  nastavPosun(p);
}

void RichViewEditor::prekresliDokument(const QRectF &obdelnikDokumentu) {
  // Without a usable rectangle there is nothing to map, so the whole viewport is repainted.
  if (!obdelnikDokumentu.isValid()) {
    viewport()->update();
    return;
  }
  // A block's rectangle reaches to INT_MAX on the right: it is cut to the viewport before rounding.
  const QRectF r = doViewportu(obdelnikDokumentu).adjusted(-1, -1, 1, 1).intersected(QRectF(viewport()->rect()));
  // toAlignedRect rounds outwards, so pixels covered only in part are repainted as well.
  if (!r.isEmpty())
    viewport()->update(r.toAlignedRect());
}

void RichViewEditor::zobrazKurzor() {
  m_kurzorZobrazen = true;
  // The flash time is a whole cycle of on and off, so 1000 ms give a tick of 500. Zero or less
  // means that the system wants no blinking, and the caret then stays on.
  const int takt = QGuiApplication::styleHints()->cursorFlashTime() / 2;
  if (hasFocus() && takt > 0)
    m_blikani.start(takt, this);
  else
    m_blikani.stop();
  prekresliKurzor();
}

void RichViewEditor::prekresliKurzor() {
  // The margin at the sides grows with the zoom, 2 pixels at scale 1 and 3 at scale 2, so that no
  // trace of a widened caret is left behind.
  const int okraj = qCeil(meritko()) + 1;
  viewport()->update(cursorRect().adjusted(-okraj, -1, okraj, 1));
}

// The value goes straight into the paint context: -1 draws no caret, a lower number means a place
// in composed text, and the rest are document positions. The drop caret comes first, because it
// must show even while the editor has no focus.
int RichViewEditor::polohaKresleneKurzoru() const {
  if (!m_kurzorPretazeni.isNull())
    return m_kurzorPretazeni.position();
  if (!m_kurzorZobrazen || !isEnabled() || !hasFocus() ||
      !(textInteractionFlags() & (Qt::TextSelectableByKeyboard | Qt::TextEditable)))
    return -1;
  const QTextCursor c = textCursor();
  if (sklada(c)) {
    // The layout counts the input method's cursor from the composed text's start this way.
    if (m_kurzorSkladaniSkryty)
      return -1;
    // A cursor 3 characters into the composed text becomes -5. At 0 it stands where the document's
    // caret does, so the ordinary position serves.
    if (m_kurzorSkladani != 0)
      return -(m_kurzorSkladani + 2);
  }
  return c.position();
}

// Gives QTextEdit a position that comes out right after its own addition. At scale 2 and offset
// 100, the mouse at 50 is document point 75; the copy says -25, and QTextEdit's -25 + 100 is 75.
std::unique_ptr<QMouseEvent> RichViewEditor::mysProOvladani(const QMouseEvent *e) const {
  // QTextEdit adds its scroll offsets to find the document point; the event is marked synthesized,
  // so that QTextEdit leaves the scrolling at the viewport's edge to this editor.
  auto m = std::make_unique<QMouseEvent>(e->type(), doDokumentu(e->position()) - posun(), e->scenePosition(),
                                         e->globalPosition(), e->button(), e->buttons(), e->modifiers(),
                                         Qt::MouseEventSynthesizedByApplication, e->pointingDevice());
  // The constructor takes no time, and the copy would otherwise carry none.
  m->setTimestamp(e->timestamp());
  return m;
}

void RichViewEditor::mousePressEvent(QMouseEvent *e) {
  const std::unique_ptr<QMouseEvent> m = mysProOvladani(e);
  QTextEdit::mousePressEvent(m.get());
  // Qt decides by the original event whether to pass it to the parent, so the copy's answer is
  // written back, as in the other mouse handlers.
  e->setAccepted(m->isAccepted());
}

void RichViewEditor::mouseMoveEvent(QMouseEvent *e) {
  const std::unique_ptr<QMouseEvent> m = mysProOvladani(e);
  QTextEdit::mouseMoveEvent(m.get());
  e->setAccepted(m->isAccepted());
  // Scrolling of its own starts only for a real drag with the left button; synthesized moves and a
  // drag of data over the editor are left out.
  if (!(e->buttons() & Qt::LeftButton) || e->source() != Qt::MouseEventNotSynthesized || m_tazeniDovnitr)
    return;
  if (viewport()->rect().contains(e->position().toPoint()))
    m_posouvani.stop();
  else if (!m_posouvani.isActive())
    m_posouvani.start(100, this);
}

void RichViewEditor::mouseReleaseEvent(QMouseEvent *e) {
  const std::unique_ptr<QMouseEvent> m = mysProOvladani(e);
  QTextEdit::mouseReleaseEvent(m.get());
  e->setAccepted(m->isAccepted());
  // The timer still running means that a selection ended beyond the edge: scrolling stops and the
  // end of the selection is brought into view.
  if (m_posouvani.isActive() && !m_tazeniDovnitr) {
    m_posouvani.stop();
    ensureCursorVisible();
  }
  if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier)) {
    // The original event's position is used, since anchorAt does the mapping itself. Away from a
    // link the address is empty and not valid, so nothing opens.
    const QUrl url(anchorAt(e->position().toPoint()));
    // Only web and mail links: a link in a stored text never starts a program or opens a file.
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                          scheme == QLatin1String("mailto")))
      otevreniOdkazu()(url);
  }
  Q_EMIT mysUvolnena();
}

void RichViewEditor::mouseDoubleClickEvent(QMouseEvent *e) {
  const std::unique_ptr<QMouseEvent> m = mysProOvladani(e);
  QTextEdit::mouseDoubleClickEvent(m.get());
  e->setAccepted(m->isAccepted());
}

// One tick of scrolling, shared by a selection drawn beyond the edge and by a drag of data near
// it; each tick sets the delay to the next.
void RichViewEditor::automatickyPosun() {
  QRect viditelne = viewport()->rect();
  QPoint bod;
  if (m_tazeniDovnitr) {
    // A drop scrolls already near the edge, since the mouse cannot leave the viewport with it.
    bod = m_bodTazeni;
    // At most 20 pixels, but never over a third of the viewport, so that a small editor keeps a
    // middle where nothing scrolls: a height of 30 gives an edge of 10.
    const int okraj = std::min({viditelne.width() / 3, viditelne.height() / 3, 20});
    viditelne.adjust(okraj, okraj, -okraj, -okraj);
  } else {
    // A mouse held still beyond the edge sends no events, so its place is asked for on each tick.
    const QPoint globalni = QCursor::pos();
    bod = viewport()->mapFromGlobal(globalni);
    QMouseEvent pohyb(QEvent::MouseMove, bod, viewport()->mapTo(window(), bod), globalni, Qt::LeftButton,
                      Qt::LeftButton, QGuiApplication::keyboardModifiers());
    // Extends the selection to the mouse. With the mouse back inside, the handler also stops the
    // timer, and the distances below come out negative.
    mouseMoveEvent(&pohyb);
  }
  // How far the point lies outside, negative when inside. For a height of 400, y = 420 gives 20
  // and y = -15 gives 399 + 15 - 400 = 14.
  const int dy = std::max(bod.y() - viditelne.top(), viditelne.bottom() - bod.y()) - viditelne.height();
  const int dx = std::max(bod.x() - viditelne.left(), viditelne.right() - bod.x()) - viditelne.width();
  int delta = std::max(dx, dy);
  if (delta < 0)
    return;
  // The farther beyond the edge, the faster.
  delta = std::max(delta, 7);
  // The delay falls with the square of the distance: up to 7 pixels give 100 ms, 10 give 49 ms and
  // 70 give 1 ms.
  m_posouvani.start(4900 / (delta * delta), this);
  if (dy > 0)
    verticalScrollBar()->triggerAction(bod.y() < viditelne.center().y() ? QAbstractSlider::SliderSingleStepSub
                                                                        : QAbstractSlider::SliderSingleStepAdd);
  if (dx > 0)
    horizontalScrollBar()->triggerAction(bod.x() < viditelne.center().x() ? QAbstractSlider::SliderSingleStepSub
                                                                          : QAbstractSlider::SliderSingleStepAdd);
}

void RichViewEditor::wheelEvent(QWheelEvent *e) {
  // QTextEdit enlarges the font of read-only text under Ctrl; the frame's zoom is the one zoom here.
  if ((e->modifiers() & Qt::ControlModifier) && !(textInteractionFlags() & Qt::TextEditable)) {
    // Accepted, so that the parent widgets do not scroll instead.
    e->accept();
    return;
  }
  QTextEdit::wheelEvent(e);
}

// Drops are taken here rather than by QTextEdit, which finds the place and scrolls unzoomed.
bool RichViewEditor::prijmePretazeni(const QMimeData *data) const {
  // Asked on entering, on each move and on the drop, because the editor may become read-only
  // during a drag.
  return (textInteractionFlags() & Qt::TextEditable) && canInsertFromMimeData(data);
}

void RichViewEditor::prekresliPretazeni() {
  if (!m_kurzorPretazeni.isNull())
    viewport()->update(cursorRect(m_kurzorPretazeni).adjusted(-2, -1, 2, 1));
}

void RichViewEditor::ukonciPretazeni() {
  m_tazeniDovnitr = false;
  m_posouvani.stop();
  // The repaint needs the drop caret's position, so it comes before the cursor is cleared.
  prekresliPretazeni();
  m_kurzorPretazeni = QTextCursor();
}

void RichViewEditor::dragEnterEvent(QDragEnterEvent *e) {
  m_kurzorPretazeni = QTextCursor();
  if (!prijmePretazeni(e->mimeData())) {
    e->ignore();
    return;
  }
  m_tazeniDovnitr = true;
  e->acceptProposedAction();
}

void RichViewEditor::dragMoveEvent(QDragMoveEvent *e) {
  if (!prijmePretazeni(e->mimeData())) {
    e->ignore();
    return;
  }
  m_tazeniDovnitr = true;
  m_bodTazeni = e->position().toPoint();
  // Runs throughout the drag; whether anything scrolls is decided on each tick from m_bodTazeni.
  if (!m_posouvani.isActive())
    m_posouvani.start(100, this);
  const int pozice = document()->documentLayout()->hitTest(doDokumentu(e->position()), Qt::FuzzyHit);
  if (pozice != -1) {
    // Once for the old place and once for the new, otherwise the old drop caret would stay on the
    // screen. A miss leaves the caret where it was.
    prekresliPretazeni();
    m_kurzorPretazeni = QTextCursor(document());
    m_kurzorPretazeni.setPosition(pozice);
    prekresliPretazeni();
  }
  e->acceptProposedAction();
}

void RichViewEditor::dragLeaveEvent(QDragLeaveEvent *e) {
  ukonciPretazeni();
  e->accept();
}

void RichViewEditor::dropEvent(QDropEvent *e) {
  // First of all, so that a refused drop also removes the drop caret and stops the scrolling.
  ukonciPretazeni();
  if (!prijmePretazeni(e->mimeData())) {
    e->ignore();
    return;
  }
  // Taken before anything is removed; the cursor then follows the document's changes. Dropping at
  // 20 a text moved from 5 to 10 leaves it at 15.
  QTextCursor vlozeni = kurzorNaBodu(document(), doDokumentu(e->position()));
  vlozeni.beginEditBlock();
  // A text moved within the editor leaves its old place in the same undo step.
  if (e->dropAction() == Qt::MoveAction && e->source() == viewport()) {
    // The editor's cursor still holds the dragged selection here; setTextCursor below replaces it,
    // so the removal cannot come later.
    QTextCursor puvodni = textCursor();
    puvodni.removeSelectedText();
  }
  // insertFromMimeData writes at the editor's own cursor, which therefore has to stand at the drop
  // point.
  setTextCursor(vlozeni);
  insertFromMimeData(e->mimeData());
  vlozeni.endEditBlock();
  ensureCursorVisible();
  e->acceptProposedAction();
}

void RichViewEditor::inputMethodEvent(QInputMethodEvent *e) {
  if ((textInteractionFlags() & Qt::TextEditable) && !textCursor().isNull()) {
    // Set before the base class handles the event, since the caret's rectangle is computed from
    // these values. Without a cursor attribute the caret stands after the composed text.
    m_kurzorSkladani = int(e->preeditString().size());
    m_kurzorSkladaniSkryty = false;
    for (const QInputMethodEvent::Attribute &a : e->attributes())
      if (a.type == QInputMethodEvent::Cursor) {
        m_kurzorSkladani = a.start;
        // In a cursor attribute, length 0 means that the input method wants the caret hidden.
        m_kurzorSkladaniSkryty = !a.length;
      }
  }
  QTextEdit::inputMethodEvent(e);
  zobrazKurzor();
}

void RichViewEditor::focusInEvent(QFocusEvent *e) {
  QTextEdit::focusInEvent(e);
  zobrazKurzor();
  Q_EMIT fokusZiskan();
}

void RichViewEditor::focusOutEvent(QFocusEvent *e) {
  QTextEdit::focusOutEvent(e);
  m_blikani.stop();
  // polohaKresleneKurzoru also tests the focus, but the flag has to agree with the stopped timer.
  m_kurzorZobrazen = false;
  prekresliKurzor();
  Q_EMIT fokusZtracen();
}

void RichViewEditor::changeEvent(QEvent *e) {
  QTextEdit::changeEvent(e);
  // Whether the caret is drawn depends on both states, so a change of either needs a repaint.
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::ReadOnlyChange)
    viewport()->update();
}

void RichViewEditor::paintEvent(QPaintEvent *e) {
  QPainter painter(viewport());
  const double s = meritko();
  const QPointF p = posun();
  // Shift first, then scale: document point d lands at d * s - p, the same as in doViewportu.
  painter.translate(-p);
  painter.scale(s, s);
  const QRectF r(e->rect());
  // The exposed area turned back into document units, used as the layout's clip and to skip
  // borders out of sight.
  const QRectF oblast((r.left() + p.x()) / s, (r.top() + p.y()) / s, r.width() / s, r.height() / s);

  QAbstractTextDocumentLayout::PaintContext kontext;
  kontext.palette = palette();
  kontext.clip = oblast;
  kontext.cursorPosition = polohaKresleneKurzoru();
  for (const ExtraSelection &x : extraSelections())
    kontext.selections.append({x.cursor, x.format});
  const QTextCursor kurzor = textCursor();
  // The user's selection is appended after the extra ones, so that its colours lie over theirs;
  // without focus it takes the inactive colours.
  if (kurzor.hasSelection()) {
    QAbstractTextDocumentLayout::Selection vyber;
    vyber.cursor = kurzor;
    const QPalette::ColorGroup skupina = hasFocus() ? QPalette::Active : QPalette::Inactive;
    vyber.format.setBackground(kontext.palette.brush(skupina, QPalette::Highlight));
    vyber.format.setForeground(kontext.palette.brush(skupina, QPalette::HighlightedText));
    QStyleOption volba;
    volba.initFrom(this);
    if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &volba, this))
      vyber.format.setProperty(QTextFormat::FullWidthSelection, true);
    kontext.selections.append(vyber);
  }
  QAbstractTextDocumentLayout *layout = document()->documentLayout();
  layout->draw(&painter, kontext);

  // Paragraph borders, which Qt's layout does not draw; at least one screen pixel wide.
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    const QTextBlockFormat f = b.blockFormat();
    // A set of bits, one for each side, and 0 when the paragraph has no such property.
    const int strany = f.intProperty(rtf::ParagraphBorderSides);
    if (!strany || !b.isVisible())
      continue;
    const QRectF ramec = layout->blockBoundingRect(b).adjusted(-2, 0, 2, 0);
    if (!ramec.intersects(oblast))
      continue;
    const QColor barva = f.colorProperty(rtf::ParagraphBorderColor);
    // The pen is scaled with the painter: at scale 0.5 the lower limit is 2 units, which is one
    // pixel on the screen. A border without a width of its own counts as 1.
    const double sirka = std::max(1.0 / s, f.hasProperty(rtf::ParagraphBorderWidth) ? f.doubleProperty(rtf::ParagraphBorderWidth) : 1.0);
    painter.setPen(QPen(barva.isValid() ? barva : palette().color(QPalette::Text), sirka));
    if (strany & rtf::BorderTop)
      painter.drawLine(ramec.topLeft(), ramec.topRight());
    if (strany & rtf::BorderBottom)
      painter.drawLine(ramec.bottomLeft(), ramec.bottomRight());
    if (strany & rtf::BorderLeft)
      painter.drawLine(ramec.topLeft(), ramec.bottomLeft());
    if (strany & rtf::BorderRight)
      painter.drawLine(ramec.topRight(), ramec.bottomRight());
  }
}

// Has to accept what insertFromMimeData can take, because drops are refused by this answer.
bool RichViewEditor::canInsertFromMimeData(const QMimeData *source) const {
  return source->hasFormat(QLatin1String(kRtfMime)) || source->hasFormat(QLatin1String(kRtfMimeAlt)) ||
         source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void RichViewEditor::insertFromMimeData(const QMimeData *source) {
  // RTF first: it carries the formats and the pictures exactly, also between two editors.
  for (const char *mime : {kRtfMime, kRtfMimeAlt})
    if (source->hasFormat(QLatin1String(mime))) {
      QTextCursor c = textCursor();
      rtf::insertRtf(source->data(QLatin1String(mime)), c);
      // textCursor() returns a copy, so the caret follows the inserted text only after the copy is
      // set back.
      setTextCursor(c);
      ensureCursorVisible();
      return;
    }
  // A picture that comes together with HTML is left to QTextEdit, so that the text around it is
  // not lost. An image that cannot be read also falls through to it.
  if (source->hasImage() && !source->hasHtml()) {
    const QImage image = qvariant_cast<QImage>(source->imageData());
    if (!image.isNull()) {
      QTextImageFormat f;
      // The image format holds only a name; the picture data go into the document first, under the
      // name used here.
      f.setName(rtf::addEncodedPicture(*document(), rtf::encodeImage(image), QStringLiteral("png")).toString());
      textCursor().insertImage(f);
      return;
    }
  }
  QTextEdit::insertFromMimeData(source);
}

// The object has no parent, so ownership passes to the caller. Plain text and HTML serve other
// programs, while insertFromMimeData looks for the RTF first.
QMimeData *RichViewEditor::createMimeDataFromSelection() const {
  // Qt's own selection data lists a fixed set of formats; RTF needs data of its own.
  auto *data = new QMimeData;
  const QTextDocumentFragment vyber(textCursor());
  data->setText(vyber.toPlainText());
  data->setHtml(vyber.toHtml());
  data->setData(QLatin1String(kRtfMime), rtf::writeRtfSelection(textCursor()));
  return data;
}

} // namespace hx::ui
