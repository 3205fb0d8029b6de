// The rich-text editor frame.
#include "ui/richtext/HX_U_RichView.h"

#include "platform/system.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/VkNastaveni.h"
#include "ui/richtext/VkTextoveVzory.h"
#include "ui/richtext/richviewpravitko.h"
#include "ui/richtext/rtfcodepage.h"
#include "ui/richtext/rtfformat.h"
#include "ui/richtext/rtfwriter.h"
#include "ui/infra/vkovladani.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QSaveFile>
#include <QtCore/QtMath>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QStyleHints>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextLayout>
#include <QtGui/QTextFrame>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace hx::ui {

namespace {

constexpr double kMmNaPixel = 96.0 / 25.4;
const char *const kRtfMime = "text/rtf";
const char *const kRtfMimeAlt = "application/rtf";

/// Qt's text control inside a QTextEdit, which asks for repainting and scrolling in document
/// coordinates.
QObject *textovyOvladac(QTextEdit *editor) {
  for (QObject *o : editor->children())
    if (o->inherits("QWidgetTextControl"))
      return o;
  return nullptr;
}

QTextCursor kurzorNaBodu(QTextDocument *doc, const QPointF &bodDokumentu) {
  const int pozice = doc->documentLayout()->hitTest(bodDokumentu, Qt::FuzzyHit);
  QTextCursor c(doc);
  c.setPosition(std::max(pozice, 0));
  return c;
}

/// True while the input method composes text at the cursor.
bool sklada(const QTextCursor &kurzor) {
  const QTextBlock b = kurzor.block();
  return b.isValid() && b.layout() && !b.layout()->preeditAreaText().isEmpty();
}

} // namespace

RichViewEditor::RichViewEditor(QWidget *parent)
    : QTextEdit(parent), m_zarizeni(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)) {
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
  m_zarizeni->setDotsPerMeterX(dotsPerMeter);
  m_zarizeni->setDotsPerMeterY(dotsPerMeter);
  nastavStranku();
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  setLineWrapColumnOrWidth(qRound(210 * kMmNaPixel));
  connect(this, &QTextEdit::cursorPositionChanged, this, [this] { zobrazKurzor(); });
  // Anything else that sets the scroll ranges from the unzoomed document is corrected at once.
  for (QScrollBar *posuvnik : {horizontalScrollBar(), verticalScrollBar()})
    connect(posuvnik, &QScrollBar::rangeChanged, this, [this] { upravPosuvniky(); });
  setZoom(100);
}

RichViewEditor::~RichViewEditor() {
  Q_EMIT zanika();
  document()->documentLayout()->setPaintDevice(nullptr);
}

void RichViewEditor::pripojOvladani() {
  QObject *ovladac = textovyOvladac(this);
  Q_ASSERT_X(ovladac, "RichViewEditor", "a QTextEdit without its text control");
  if (!ovladac)
    return;
  // QTextEdit takes these document rectangles and sizes for its viewport's; the editor maps them.
  disconnect(ovladac, SIGNAL(updateRequest(QRectF)), this, nullptr);
  disconnect(ovladac, SIGNAL(visibilityRequest(QRectF)), this, nullptr);
  disconnect(ovladac, SIGNAL(documentSizeChanged(QSizeF)), this, nullptr);
  connect(ovladac, SIGNAL(updateRequest(QRectF)), this, SLOT(prekresliDokument(QRectF)));
  connect(ovladac, SIGNAL(visibilityRequest(QRectF)), this, SLOT(zajistiViditelnost(QRectF)));
  connect(ovladac, SIGNAL(documentSizeChanged(QSizeF)), this, SLOT(zmenaVelikostiDokumentu(QSizeF)));
}

void RichViewEditor::setZoom(qint32 percent) {
  const QPointF vlevoNahore = doDokumentu(QPointF(0, 0));
  m_zoom = std::clamp(percent, 1, 1000);
  m_velikostDokumentu = document()->documentLayout()->documentSize();
  upravPosuvniky();
  // The text at the top left corner stays there.
  nastavPosun(vlevoNahore * meritko());
  viewport()->update();
  updateMicroFocus();
  Q_EMIT zoomZmenen(m_zoom);
}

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

QPointF RichViewEditor::posun() const {
  const QScrollBar *h = horizontalScrollBar();
  return QPointF(isRightToLeft() ? h->maximum() - h->value() : h->value(), verticalScrollBar()->value());
}

void RichViewEditor::nastavPosun(const QPointF &posunViewportu) {
  QScrollBar *h = horizontalScrollBar();
  const int x = qRound(posunViewportu.x());
  h->setValue(isRightToLeft() ? h->maximum() - x : x);
  verticalScrollBar()->setValue(qRound(posunViewportu.y()));
}

QPointF RichViewEditor::doDokumentu(const QPointF &bodViewportu) const { return (bodViewportu + posun()) / meritko(); }

QPointF RichViewEditor::doViewportu(const QPointF &bodDokumentu) const { return bodDokumentu * meritko() - posun(); }

QRectF RichViewEditor::doViewportu(const QRectF &obdelnikDokumentu) const {
  return QRectF(doViewportu(obdelnikDokumentu.topLeft()), obdelnikDokumentu.size() * meritko());
}

QRectF RichViewEditor::obdelnikKurzoru(const QTextCursor &cursor) const {
  if (cursor.isNull())
    return {};
  const QTextBlock b = document()->findBlock(cursor.position());
  if (!b.isValid() || !b.layout())
    return {};
  const QTextLayout *layout = b.layout();
  const QPointF pocatek = document()->documentLayout()->blockBoundingRect(b).topLeft();
  int poloha = cursor.position() - b.position();
  if (!layout->preeditAreaText().isEmpty()) {
    // Composed text stands at the cursor, and the input method's own cursor within it.
    const int skladani = layout->preeditAreaPosition();
    if (poloha == skladani)
      poloha += m_kurzorSkladani;
    else if (poloha > skladani)
      poloha += int(layout->preeditAreaText().size());
  }
  bool ok = false;
  int sirka = document()->documentLayout()->property("cursorWidth").toInt(&ok);
  if (!ok)
    sirka = 1;
  const QTextLine radek = layout->lineForTextPosition(poloha);
  if (!radek.isValid())
    return QRectF(pocatek.x(), pocatek.y(), sirka, 10);
  const qreal x = radek.cursorToX(poloha);
  qreal prepis = 0;
  if (overwriteMode())
    prepis = poloha < radek.textStart() + radek.textLength() ? radek.cursorToX(poloha + 1) - x
                                                           : QFontMetricsF(layout->font()).horizontalAdvance(QLatin1Char(' '));
  return QRectF(pocatek.x() + x, pocatek.y() + radek.y(), sirka + prepis, radek.height());
}

QRect RichViewEditor::cursorRect(const QTextCursor &cursor) const {
  if (cursor.isNull())
    return {};
  QRect r = doViewportu(obdelnikKurzoru(cursor)).toRect();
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

QVariant RichViewEditor::inputMethodQuery(Qt::InputMethodQuery dotaz) const {
  const QVariant v = QTextEdit::inputMethodQuery(dotaz);
  switch (dotaz) {
  case Qt::ImEnabled:
  case Qt::ImHints:
  case Qt::ImReadOnly:
  case Qt::ImInputItemClipRectangle:
    return v;
  case Qt::ImFont: {
    // The composed text is shown at the zoom.
    QFont pismo = v.value<QFont>();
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

std::function<void(const QUrl &)> &RichViewEditor::otevreniOdkazu() {
  static std::function<void(const QUrl &)> otevri = [](const QUrl &url) { QDesktopServices::openUrl(url); };
  return otevri;
}

bool RichViewEditor::event(QEvent *e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // The frame's zoom and redo keys win over the editor's own use of them.
    const auto *k = static_cast<QKeyEvent *>(e);
    const QKeyCombination combination = k->keyCombination();
    for (const QKeyCombination own : {QKeyCombination(Qt::ControlModifier, Qt::Key_Up),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_Down),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_0),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_Y)})
      if (combination == own) {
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
    const bool vysledek = QAbstractScrollArea::event(&menu);
    e->setAccepted(menu.isAccepted());
    return vysledek;
  }
  return QTextEdit::event(e);
}

void RichViewEditor::timerEvent(QTimerEvent *e) {
  if (e->timerId() == m_blikani.timerId()) {
    m_kurzorZobrazen = !m_kurzorZobrazen;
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
    m_zachycena = true;
    e->accept();
    return;
  }
  zobrazKurzor();
  const Qt::TextInteractionFlags interakce = textInteractionFlags();
  if (interakce & Qt::TextEditable) {
    // A page is the viewport's height at the zoom.
    struct Stranka {
      QKeySequence::StandardKey klavesa;
      QTextCursor::MoveOperation smer;
      QTextCursor::MoveMode rezim;
    };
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

void RichViewEditor::strankou(QTextCursor::MoveOperation smer, QTextCursor::MoveMode rezim) {
  QTextCursor c = textCursor();
  const double stranka = viewport()->height() / meritko();
  bool posunut = false;
  double posledni = obdelnikKurzoru(c).top();
  double vzdalenost = 0;
  do {
    const double y = obdelnikKurzoru(c).top();
    vzdalenost += std::abs(y - posledni);
    posledni = y;
    posunut = c.movePosition(smer, rezim);
  } while (posunut && vzdalenost < stranka);
  if (posunut) {
    if (smer == QTextCursor::Up) {
      c.movePosition(QTextCursor::Down, rezim);
      verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    } else {
      c.movePosition(QTextCursor::Up, rezim);
      verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }
  }
  setTextCursor(c);
}

void RichViewEditor::keyReleaseEvent(QKeyEvent *e) {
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

void RichViewEditor::zmenaVelikostiDokumentu(const QSizeF &velikost) {
  m_velikostDokumentu = velikost;
  upravPosuvniky();
}

void RichViewEditor::upravPosuvniky() {
  if (m_upravaPosuvniku)
    return;
  m_upravaPosuvniku = true;
  const QSize okno = viewport()->size();
  const int sirka = qCeil(m_velikostDokumentu.width() * meritko());
  const int vyska = qCeil(m_velikostDokumentu.height() * meritko());
  horizontalScrollBar()->setRange(0, std::max(0, sirka - okno.width()));
  horizontalScrollBar()->setPageStep(okno.width());
  verticalScrollBar()->setRange(0, std::max(0, vyska - okno.height()));
  verticalScrollBar()->setPageStep(okno.height());
  if (isRightToLeft())
    viewport()->update();
  m_upravaPosuvniku = false;
}

void RichViewEditor::zajistiViditelnost(const QRectF &obdelnikDokumentu) {
  const QRect r = QRectF(obdelnikDokumentu.topLeft() * meritko(), obdelnikDokumentu.size() * meritko()).toRect();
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
  if (r.y() < p.y())
    p.setY(r.y());
  else if (r.y() + r.height() > p.y() + vyska)
    p.setY(r.y() + r.height() - vyska);
  nastavPosun(p);
}

void RichViewEditor::prekresliDokument(const QRectF &obdelnikDokumentu) {
  if (!obdelnikDokumentu.isValid()) {
    viewport()->update();
    return;
  }
  // A block's rectangle reaches to INT_MAX on the right: it is cut to the viewport before rounding.
  const QRectF r = doViewportu(obdelnikDokumentu).adjusted(-1, -1, 1, 1).intersected(QRectF(viewport()->rect()));
  if (!r.isEmpty())
    viewport()->update(r.toAlignedRect());
}

void RichViewEditor::zobrazKurzor() {
  m_kurzorZobrazen = true;
  const int takt = QGuiApplication::styleHints()->cursorFlashTime() / 2;
  if (hasFocus() && takt > 0)
    m_blikani.start(takt, this);
  else
    m_blikani.stop();
  prekresliKurzor();
}

void RichViewEditor::prekresliKurzor() {
  const int okraj = qCeil(meritko()) + 1;
  viewport()->update(cursorRect().adjusted(-okraj, -1, okraj, 1));
}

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
    if (m_kurzorSkladani != 0)
      return -(m_kurzorSkladani + 2);
  }
  return c.position();
}

std::unique_ptr<QMouseEvent> RichViewEditor::mysProOvladani(const QMouseEvent *e) const {
  // QTextEdit adds its scroll offsets to find the document point; the event is marked synthesized,
  // so that QTextEdit leaves the scrolling at the viewport's edge to this editor.
  auto m = std::make_unique<QMouseEvent>(e->type(), doDokumentu(e->position()) - posun(), e->scenePosition(),
                                         e->globalPosition(), e->button(), e->buttons(), e->modifiers(),
                                         Qt::MouseEventSynthesizedByApplication, e->pointingDevice());
  m->setTimestamp(e->timestamp());
  return m;
}

void RichViewEditor::mousePressEvent(QMouseEvent *e) {
  const std::unique_ptr<QMouseEvent> m = mysProOvladani(e);
  QTextEdit::mousePressEvent(m.get());
  e->setAccepted(m->isAccepted());
}

void RichViewEditor::mouseMoveEvent(QMouseEvent *e) {
  const std::unique_ptr<QMouseEvent> m = mysProOvladani(e);
  QTextEdit::mouseMoveEvent(m.get());
  e->setAccepted(m->isAccepted());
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
  if (m_posouvani.isActive() && !m_tazeniDovnitr) {
    m_posouvani.stop();
    ensureCursorVisible();
  }
  if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier)) {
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

void RichViewEditor::automatickyPosun() {
  QRect viditelne = viewport()->rect();
  QPoint bod;
  if (m_tazeniDovnitr) {
    // A drop scrolls already near the edge, since the mouse cannot leave the viewport with it.
    bod = m_bodTazeni;
    const int okraj = std::min({viditelne.width() / 3, viditelne.height() / 3, 20});
    viditelne.adjust(okraj, okraj, -okraj, -okraj);
  } else {
    const QPoint globalni = QCursor::pos();
    bod = viewport()->mapFromGlobal(globalni);
    QMouseEvent pohyb(QEvent::MouseMove, bod, viewport()->mapTo(window(), bod), globalni, Qt::LeftButton,
                      Qt::LeftButton, QGuiApplication::keyboardModifiers());
    mouseMoveEvent(&pohyb);
  }
  const int dy = std::max(bod.y() - viditelne.top(), viditelne.bottom() - bod.y()) - viditelne.height();
  const int dx = std::max(bod.x() - viditelne.left(), viditelne.right() - bod.x()) - viditelne.width();
  int delta = std::max(dx, dy);
  if (delta < 0)
    return;
  // The farther beyond the edge, the faster.
  delta = std::max(delta, 7);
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
    e->accept();
    return;
  }
  QTextEdit::wheelEvent(e);
}

// Drops are taken here rather than by QTextEdit, which finds the place and scrolls unzoomed.
bool RichViewEditor::prijmePretazeni(const QMimeData *data) const {
  return (textInteractionFlags() & Qt::TextEditable) && canInsertFromMimeData(data);
}

void RichViewEditor::prekresliPretazeni() {
  if (!m_kurzorPretazeni.isNull())
    viewport()->update(cursorRect(m_kurzorPretazeni).adjusted(-2, -1, 2, 1));
}

void RichViewEditor::ukonciPretazeni() {
  m_tazeniDovnitr = false;
  m_posouvani.stop();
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
  if (!m_posouvani.isActive())
    m_posouvani.start(100, this);
  const int pozice = document()->documentLayout()->hitTest(doDokumentu(e->position()), Qt::FuzzyHit);
  if (pozice != -1) {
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
  ukonciPretazeni();
  if (!prijmePretazeni(e->mimeData())) {
    e->ignore();
    return;
  }
  QTextCursor vlozeni = kurzorNaBodu(document(), doDokumentu(e->position()));
  vlozeni.beginEditBlock();
  // A text moved within the editor leaves its old place in the same undo step.
  if (e->dropAction() == Qt::MoveAction && e->source() == viewport()) {
    QTextCursor puvodni = textCursor();
    puvodni.removeSelectedText();
  }
  setTextCursor(vlozeni);
  insertFromMimeData(e->mimeData());
  vlozeni.endEditBlock();
  ensureCursorVisible();
  e->acceptProposedAction();
}

void RichViewEditor::inputMethodEvent(QInputMethodEvent *e) {
  if ((textInteractionFlags() & Qt::TextEditable) && !textCursor().isNull()) {
    m_kurzorSkladani = int(e->preeditString().size());
    m_kurzorSkladaniSkryty = false;
    for (const QInputMethodEvent::Attribute &a : e->attributes())
      if (a.type == QInputMethodEvent::Cursor) {
        m_kurzorSkladani = a.start;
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
  m_kurzorZobrazen = false;
  prekresliKurzor();
  Q_EMIT fokusZtracen();
}

void RichViewEditor::changeEvent(QEvent *e) {
  QTextEdit::changeEvent(e);
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::ReadOnlyChange)
    viewport()->update();
}

void RichViewEditor::paintEvent(QPaintEvent *e) {
  QPainter painter(viewport());
  const double s = meritko();
  const QPointF p = posun();
  painter.translate(-p);
  painter.scale(s, s);
  const QRectF r(e->rect());
  const QRectF oblast((r.left() + p.x()) / s, (r.top() + p.y()) / s, r.width() / s, r.height() / s);

  QAbstractTextDocumentLayout::PaintContext kontext;
  kontext.palette = palette();
  kontext.clip = oblast;
  kontext.cursorPosition = polohaKresleneKurzoru();
  for (const ExtraSelection &x : extraSelections())
    kontext.selections.append({x.cursor, x.format});
  const QTextCursor kurzor = textCursor();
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
    const int strany = f.intProperty(rtf::ParagraphBorderSides);
    if (!strany || !b.isVisible())
      continue;
    const QRectF ramec = layout->blockBoundingRect(b).adjusted(-2, 0, 2, 0);
    if (!ramec.intersects(oblast))
      continue;
    const QColor barva = f.colorProperty(rtf::ParagraphBorderColor);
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
      setTextCursor(c);
      ensureCursorVisible();
      return;
    }
  if (source->hasImage() && !source->hasHtml()) {
    const QImage image = qvariant_cast<QImage>(source->imageData());
    if (!image.isNull()) {
      QTextImageFormat f;
      f.setName(rtf::addEncodedPicture(*document(), rtf::encodeImage(image), QStringLiteral("png")).toString());
      textCursor().insertImage(f);
      return;
    }
  }
  QTextEdit::insertFromMimeData(source);
}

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

using hx::ui::OdstavcovyStyl;
using hx::ui::TextovyStyl;

void VlozRTFDoEditoru(const QString &rtf, QTextEdit *editor, bool naKonec) {
  if (!editor)
    return;
  QTextCursor kurzor = editor->textCursor();
  if (naKonec) {
    kurzor.clearSelection();
    kurzor.movePosition(QTextCursor::End);
  }
  hx::rtf::insertRtf(hx::rtf::rtfBytes(rtf), kurzor);
  editor->setTextCursor(kurzor);
}

namespace {

// Icons of the tool bar where the desktop's icon theme has none: drawn, so the bar keeps its width.
QIcon kreslenaIkona(const std::function<void(QPainter &)> &kresli) {
  QPixmap obraz(16, 16);
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  kresli(p);
  return QIcon(obraz);
}

QIcon ikonaZarovnani(Qt::Alignment zarovnani) {
  return kreslenaIkona([zarovnani](QPainter &p) {
    p.setPen(QPen(Qt::black, 1.5));
    for (int k = 0; k < 4; ++k) {
      const int delka = (zarovnani == Qt::AlignJustify || k % 2 == 0) ? 14 : 9;
      const int x = zarovnani == Qt::AlignRight ? 15 - delka : zarovnani == Qt::AlignHCenter ? (16 - delka) / 2 : 1;
      p.drawLine(QPointF(x, 3.5 + 3 * k), QPointF(x + delka, 3.5 + 3 * k));
    }
  });
}

QIcon ikonaPisma(const QString &znak, bool tucne, bool kurziva, bool podtrzene) {
  return kreslenaIkona([=](QPainter &p) {
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(13);
    f.setBold(tucne);
    f.setItalic(kurziva);
    f.setUnderline(podtrzene);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, znak);
  });
}

// Rounding of the stored platform: to the nearest integer, halves to the even one.
qint64 zaokrouhli(double x) { return qint64(std::nearbyint(x)); }

const int kPevneZoomy[] = {50, 75, 100, 125, 150, 200, 400};

} // namespace

qint32 THX_F_RichView::ZoomCyklus(double zoom) {
  const qint64 z = zaokrouhli(zoom);
  if (z < 100)
    return 100;
  if (z < 125)
    return 125;
  if (z < 150)
    return 150;
  return 100;
}

qint32 THX_F_RichView::ZoomZvetsit(double zoom) {
  const qint64 z = std::clamp<qint64>(zaokrouhli(zoom), 25, 1000);
  return qint32(std::min<qint64>((zaokrouhli(z / 25.0) + 1) * 25, 1000));
}

qint32 THX_F_RichView::ZoomZmensit(double zoom) {
  const qint64 z = std::clamp<qint64>(zaokrouhli(zoom), 25, 1000);
  return qint32(std::max<qint64>((zaokrouhli(z / 25.0) - 1) * 25, 25));
}

std::function<std::optional<THX_F_RichView::VolbaSouboru>(QWidget *, const QString &)> &THX_F_RichView::dialogUlozeni() {
  static std::function<std::optional<VolbaSouboru>(QWidget *, const QString &)> dialog =
      [](QWidget *rodic, const QString &nazev) -> std::optional<VolbaSouboru> {
    const QStringList filtry{QStringLiteral("Formát RTF (*.rtf)"), QStringLiteral("Textové dokumenty (*.txt)"),
                             QStringLiteral("Všechny soubory (*.*)")};
    QString zvoleny = filtry.first();
    const QString soubor = QFileDialog::getSaveFileName(rodic, QStringLiteral("Uložit do souboru"), nazev,
                                                        filtry.join(QLatin1String(";;")), &zvoleny,
                                                        QFileDialog::DontConfirmOverwrite);
    if (soubor.isEmpty())
      return std::nullopt;
    return VolbaSouboru{soubor, int(std::max<qsizetype>(0, filtry.indexOf(zvoleny)))};
  };
  return dialog;
}

std::function<std::optional<QFont>(QWidget *, const QFont &)> &THX_F_RichView::dialogPisma() {
  static std::function<std::optional<QFont>(QWidget *, const QFont &)> dialog =
      [](QWidget *rodic, const QFont &pocatecni) -> std::optional<QFont> {
    bool ok = false;
    const QFont pismo = QFontDialog::getFont(&ok, pocatecni, rodic);
    return ok ? std::optional<QFont>(pismo) : std::nullopt;
  };
  return dialog;
}

THX_F_RichView::THX_F_RichView(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_F_RichView"));
  vytvorOvladani();
}

THX_F_RichView::~THX_F_RichView() = default;

namespace {

// The editing strip: the font boxes and the formatting buttons stand in one row where the editor is wide
// enough for both and in two rows where it is not, so that no button folds behind the toolbar's "»".
class PasOvladani : public QWidget {
public:
  explicit PasOvladani(QWidget *rodic) : QWidget(rodic) {
    m_mrizka = new QGridLayout(this);
    m_mrizka->setContentsMargins(0, 0, 0, 0);
    m_mrizka->setSpacing(0);
    m_pisma = new QToolBar(this);
    m_pisma->setObjectName(QStringLiteral("TB_Ovladani"));
    m_formaty = new QToolBar(this);
    m_formaty->setObjectName(QStringLiteral("TB_Formatovani"));
    m_mrizka->addWidget(m_pisma, 0, 0);
    m_mrizka->addWidget(m_formaty, 0, 1);
    m_mrizka->setColumnStretch(2, 1);
  }
  QToolBar *pisma() const { return m_pisma; }
  QToolBar *formaty() const { return m_formaty; }

protected:
  void resizeEvent(QResizeEvent *e) override {
    QWidget::resizeEvent(e);
    const bool jedenRadek = m_pisma->sizeHint().width() + m_formaty->sizeHint().width() <= width();
    if (jedenRadek == m_jedenRadek)
      return;
    m_jedenRadek = jedenRadek;
    m_mrizka->removeWidget(m_formaty);
    if (jedenRadek)
      m_mrizka->addWidget(m_formaty, 0, 1);
    else
      m_mrizka->addWidget(m_formaty, 1, 0, 1, 3);
  }

private:
  QGridLayout *m_mrizka = nullptr;
  QToolBar *m_pisma = nullptr;
  QToolBar *m_formaty = nullptr;
  bool m_jedenRadek = true;
};

} // namespace

void THX_F_RichView::vytvorOvladani() {
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setSpacing(0);

  auto *pas = new PasOvladani(this);
  CB_Ovladani = pas;
  CB_Ovladani->setObjectName(QStringLiteral("CB_Ovladani"));
  QToolBar *lista = pas->pisma();
  QToolBar *formaty = pas->formaty();

  auto akce = [this](const char *jmeno, const QString &text, const QKeySequence &klavesa = {}) {
    return hx::ui::akceOkna(this, jmeno, text, {}, klavesa);
  };
  Act_Zpet = akce("Act_Zpet", QStringLiteral("Zpět"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  Act_Vpred = akce("Act_Vpred", QStringLiteral("Obnovit \"Zpět\""), QKeySequence(Qt::CTRL | Qt::Key_Y));
  Act_VybratVse = akce("Act_VybratVse", QStringLiteral("Vybrat vše"), QKeySequence(Qt::CTRL | Qt::Key_A));
  Act_Kopirovat = akce("Act_Kopirovat", QStringLiteral("Kopírovat"), QKeySequence(Qt::CTRL | Qt::Key_C));
  Act_Vyjmout = akce("Act_Vyjmout", QStringLiteral("Vyjmout"), QKeySequence(Qt::CTRL | Qt::Key_X));
  Act_Vlozit = akce("Act_Vlozit", QStringLiteral("Vložit"), QKeySequence(Qt::CTRL | Qt::Key_V));
  Act_VlozitPouzeText = akce("Act_VlozitPouzeText", QStringLiteral("Vložit (pouze text)"));
  Act_UlozitDoSouboru = akce("Act_UlozitDoSouboru", QStringLiteral("Uložit do souboru"));
  Act_ZoomZmena = akce("Act_ZoomZmena", QStringLiteral("100%"));
  Act_ZoomZvetsit = akce("Act_ZoomZvetsit", QStringLiteral("Zvětšit"), QKeySequence(Qt::CTRL | Qt::Key_Up));
  Act_ZoomZmensit = akce("Act_ZoomZmensit", QStringLiteral("Zmenšit"), QKeySequence(Qt::CTRL | Qt::Key_Down));
  Act_Zoom50 = akce("Act_Zoom50", QStringLiteral("50%"));
  Act_Zoom75 = akce("Act_Zoom75", QStringLiteral("75%"));
  Act_Zoom100 = akce("Act_Zoom100", QStringLiteral("100%"), QKeySequence(Qt::CTRL | Qt::Key_0));
  Act_Zoom125 = akce("Act_Zoom125", QStringLiteral("125%"));
  Act_Zoom150 = akce("Act_Zoom150", QStringLiteral("150%"));
  Act_Zoom200 = akce("Act_Zoom200", QStringLiteral("200%"));
  Act_Zoom400 = akce("Act_Zoom400", QStringLiteral("400%"));
  Act_ZoomVlastni = akce("Act_ZoomVlastni", QStringLiteral("Vlastní..."));
  Act_ZoomVlastni->setEnabled(false);
  QAction *pevne[] = {Act_Zoom50, Act_Zoom75, Act_Zoom100, Act_Zoom125, Act_Zoom150, Act_Zoom200, Act_Zoom400};
  for (int k = 0; k < 7; ++k) {
    pevne[k]->setCheckable(true);
    const int zoom = kPevneZoomy[k];
    connect(pevne[k], &QAction::triggered, this, [this, zoom] { nastavZoom(zoom, true); });
  }

  CB_FontStyle = new QComboBox(CB_Ovladani);
  CB_FontStyle->setObjectName(QStringLiteral("CB_FontStyle"));
  CB_FontStyle->setMinimumContentsLength(14);
  lista->addWidget(CB_FontStyle);
  CB_Font = new QFontComboBox(CB_Ovladani);
  CB_Font->setObjectName(QStringLiteral("CB_Font"));
  lista->addWidget(CB_Font);
  CB_FontSize = new QComboBox(CB_Ovladani);
  CB_FontSize->setObjectName(QStringLiteral("CB_FontSize"));
  CB_FontSize->setEditable(true);
  CB_FontSize->setInsertPolicy(QComboBox::NoInsert);
  for (const int velikost : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
    CB_FontSize->addItem(QString::number(velikost));
  lista->addWidget(CB_FontSize);

  auto tlacitko = [&](const char *jmeno, const QString &text, const QString &ikona, const QIcon &nahradni, bool prepinac) {
    auto *b = new QToolButton(CB_Ovladani);
    b->setObjectName(QLatin1String(jmeno));
    b->setText(text);
    b->setToolTip(text);
    b->setIcon(QIcon::fromTheme(ikona, nahradni));
    b->setCheckable(prepinac);
    formaty->addWidget(b);
    return b;
  };
  TB_Left = tlacitko("TB_Left", QStringLiteral("Zarovnat vlevo"), QStringLiteral("format-justify-left"), ikonaZarovnani(Qt::AlignLeft), true);
  TB_Center = tlacitko("TB_Center", QStringLiteral("Zarovnat na střed"), QStringLiteral("format-justify-center"), ikonaZarovnani(Qt::AlignHCenter), true);
  TB_Right = tlacitko("TB_Right", QStringLiteral("Zarovnat vpravo"), QStringLiteral("format-justify-right"), ikonaZarovnani(Qt::AlignRight), true);
  TB_Justify = tlacitko("TB_Justify", QStringLiteral("Zarovnat do bloku"), QStringLiteral("format-justify-fill"), ikonaZarovnani(Qt::AlignJustify), true);
  auto *zarovnani = new QButtonGroup(this);
  zarovnani->setExclusive(true);
  for (QToolButton *b : {TB_Left, TB_Center, TB_Right, TB_Justify})
    zarovnani->addButton(b);
  TB_Bold = tlacitko("TB_Bold", QStringLiteral("Tučně"), QStringLiteral("format-text-bold"), ikonaPisma(QStringLiteral("B"), true, false, false), true);
  TB_Italic = tlacitko("TB_Italic", QStringLiteral("Kurzíva"), QStringLiteral("format-text-italic"), ikonaPisma(QStringLiteral("I"), false, true, false), true);
  TB_Underline = tlacitko("TB_Underline", QStringLiteral("Podtržení"), QStringLiteral("format-text-underline"), ikonaPisma(QStringLiteral("U"), false, false, true), true);
  TB_Font = tlacitko("TB_Font", QStringLiteral("Písmo"), QStringLiteral("preferences-desktop-font"), ikonaPisma(QStringLiteral("A"), false, false, false), false);

  PM_Zoom = new QMenu(this);
  PM_Zoom->setObjectName(QStringLiteral("PM_Zoom"));
  PM_Zoom->addAction(Act_ZoomZvetsit);
  PM_Zoom->addAction(Act_ZoomZmensit);
  PM_Zoom->addSeparator();
  for (QAction *a : pevne)
    PM_Zoom->addAction(a);
  PM_Zoom->addAction(Act_ZoomVlastni);
  B_Zoom = new QToolButton(CB_Ovladani);
  B_Zoom->setObjectName(QStringLiteral("B_Zoom"));
  B_Zoom->setDefaultAction(Act_ZoomZmena);
  B_Zoom->setMenu(PM_Zoom);
  B_Zoom->setPopupMode(QToolButton::MenuButtonPopup);
  formaty->addWidget(B_Zoom);
  hlavni->addWidget(CB_Ovladani);

  RichViewEdit = new hx::ui::RichViewEditor(this);
  RichViewEdit->setObjectName(QStringLiteral("RichViewEdit"));
  RichViewEdit->hide();
  Ruler = new hx::ui::RichViewPravitko(RichViewEdit, this);
  Ruler->setObjectName(QStringLiteral("Ruler"));
  hlavni->addWidget(Ruler);
  hlavni->addWidget(RichViewEdit, 1);

  PM_RichView = new QMenu(this);
  PM_RichView->setObjectName(QStringLiteral("PM_RichView"));
  QMenu *velikost = PM_RichView->addMenu(QStringLiteral("Velikost"));
  velikost->setObjectName(QStringLiteral("PM_Velikost"));
  velikost->addActions(PM_Zoom->actions());
  PM_RichView->addSeparator();
  PM_RichView->addAction(Act_Zpet);
  PM_RichView->addAction(Act_Vpred);
  PM_RichView->addSeparator();
  PM_RichView->addAction(Act_VybratVse);
  PM_RichView->addAction(Act_Kopirovat);
  PM_RichView->addAction(Act_Vyjmout);
  PM_RichView->addAction(Act_Vlozit);
  PM_RichView->addAction(Act_VlozitPouzeText);
  PM_RichView->addSeparator();
  PM_RichView->addAction(Act_UlozitDoSouboru);

  hx::ui::RichViewEditor *ed = RichViewEdit;
  connect(Act_Zpet, &QAction::triggered, this, [this, ed] {
    ed->undo();
    UmozniZakazFunkceUndoRedo();
  });
  connect(Act_Vpred, &QAction::triggered, this, [this, ed] {
    ed->redo();
    UmozniZakazFunkceUndoRedo();
  });
  connect(Act_VybratVse, &QAction::triggered, this, [ed] {
    ed->doplnCelyText();
    ed->selectAll();
    ed->setFocus();
  });
  connect(Act_Kopirovat, &QAction::triggered, ed, &QTextEdit::copy);
  connect(Act_Vyjmout, &QAction::triggered, ed, &QTextEdit::cut);
  connect(Act_Vlozit, &QAction::triggered, ed, &QTextEdit::paste);
  connect(Act_VlozitPouzeText, &QAction::triggered, this, [ed] {
    if (!ed->isReadOnly())
      ed->insertPlainText(QGuiApplication::clipboard()->text());
  });
  connect(Act_UlozitDoSouboru, &QAction::triggered, this, &THX_F_RichView::UlozitDoSouboru);
  connect(Act_ZoomZmena, &QAction::triggered, this, [this] { nastavZoom(ZoomCyklus(AktualniZoom()), true); });
  connect(Act_ZoomZvetsit, &QAction::triggered, this, [this] { nastavZoom(ZoomZvetsit(AktualniZoom()), true); });
  connect(Act_ZoomZmensit, &QAction::triggered, this, [this] { nastavZoom(ZoomZmensit(AktualniZoom()), true); });

  connect(CB_FontStyle, &QComboBox::activated, this, [this](int) {
    if (IgnoreFontChanges)
      return;
    FontStyleName = CB_FontStyle->currentText();
    pouzijZmenu(Zmena::NazvanyStyl);
    vratFokus();
  });
  connect(CB_Font, &QComboBox::activated, this, [this](int) {
    if (IgnoreFontChanges)
      return;
    FontName = CB_Font->currentText();
    pouzijZmenu(Zmena::Pismo);
    vratFokus();
  });
  connect(CB_FontSize, &QComboBox::activated, this, [this](int) {
    pouzijVelikost(false);
    vratFokus();
  });
  CB_FontSize->lineEdit()->installEventFilter(this);
  connect(CB_FontSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { pouzijVelikost(true); });
  connect(TB_Bold, &QToolButton::clicked, this, [this] {
    if (!IgnoreFontChanges)
      pouzijZmenu(Zmena::Tucne);
  });
  connect(TB_Italic, &QToolButton::clicked, this, [this] {
    if (!IgnoreFontChanges)
      pouzijZmenu(Zmena::Kurziva);
  });
  connect(TB_Underline, &QToolButton::clicked, this, [this] {
    if (!IgnoreFontChanges)
      pouzijZmenu(Zmena::Podtrzeni);
  });
  connect(TB_Font, &QToolButton::clicked, this, [this, ed] {
    const TextovyStyl caret = TextovyStyl::zFormatu(ed->currentCharFormat(), ed->document()->defaultFont());
    QFont pocatecni(caret.pismo);
    pocatecni.setPointSizeF(caret.velikost);
    pocatecni.setBold(caret.tucne);
    pocatecni.setItalic(caret.kurziva);
    pocatecni.setUnderline(caret.podtrzene);
    pocatecni.setStrikeOut(caret.preskrtnute);
    const std::optional<QFont> pismo = dialogPisma()(ParentForm ? ParentForm.data() : this, pocatecni);
    if (!pismo)
      return;
    QTextCharFormat zmena;
    zmena.setFontFamilies({pismo->family()});
    zmena.setFontPointSize(std::clamp(pismo->pointSizeF(), 1.0, 72.0));
    zmena.setFontWeight(pismo->bold() ? QFont::Bold : QFont::Normal);
    zmena.setFontItalic(pismo->italic());
    zmena.setFontUnderline(pismo->underline());
    zmena.setFontStrikeOut(pismo->strikeOut());
    pouzijZmenu(Zmena::DialogPisma, zmena);
  });
  for (QToolButton *b : {TB_Left, TB_Center, TB_Right, TB_Justify})
    connect(b, &QToolButton::clicked, this, [this, b] { pouzijZarovnani(b); });

  connect(ed, &QTextEdit::currentCharFormatChanged, this, [this] { nastavOvladaniZeStylu(); });
  connect(ed, &QTextEdit::cursorPositionChanged, this, [this, ed] {
    nastavZarovnaniZOdstavce();
    UmozniZakazFunkce(ed->hasFocus());
  });
  connect(ed, &QTextEdit::selectionChanged, this, [this, ed] { UmozniZakazFunkce(ed->hasFocus()); });
  connect(ed, &hx::ui::RichViewEditor::mysUvolnena, this, [this, ed] { UmozniZakazFunkce(ed->hasFocus()); });
  connect(ed, &QTextEdit::undoAvailable, this, [this] { UmozniZakazFunkceUndoRedo(); });
  connect(ed, &QTextEdit::redoAvailable, this, [this] { UmozniZakazFunkceUndoRedo(); });
  connect(ed, &hx::ui::RichViewEditor::fokusZiskan, this, [this, ed] {
    nastavOvladaniZeStylu();
    nastavZarovnaniZOdstavce();
    UmozniZakazFunkce(true);
    if (VkBarvyNastaveni && VkBarvyNastaveni->menitBarvy && ed->isEnabled()) {
      QPalette p = ed->palette();
      p.setColor(QPalette::Base, hx::ui::Zvyrazneni::barvaZvyrazneni(p));
      ed->setPalette(p);
    }
  });
  connect(ed, &hx::ui::RichViewEditor::fokusZtracen, this, [this, ed] {
    UmozniZakazFunkce(false);
    if (VkBarvyNastaveni && VkBarvyNastaveni->menitBarvy && PuvodniBarva.isValid()) {
      QPalette p = ed->palette();
      p.setColor(QPalette::Base, PuvodniBarva);
      ed->setPalette(p);
    }
  });
  connect(ed, &QWidget::customContextMenuRequested, this, [this, ed](const QPoint &kde) {
    UmozniZakazFunkce(ed->hasFocus());
    PM_RichView->popup(ed->viewport()->mapToGlobal(kde));
  });
  connect(ed->document(), &QTextDocument::contentsChanged, this, [this] {
    if (!m_nacitani && !RezimNastaveniZoom && ParentObject_RichViewEditOnChange)
      ParentObject_RichViewEditOnChange();
  });
}

void THX_F_RichView::FrameCreate(QWidget *Form) {
  ParentForm = Form;
  // Every clinical text expands its keywords and template hot keys as the user types.
  hx::ui::PripojTextoveVzory(RichViewEdit);
  RV_Style = hx::ui::sadaStyluHlavnihoOkna();
  for (TextovyStyl &s : RV_Style.texty)
    s.standardni = true;
  for (OdstavcovyStyl &s : RV_Style.odstavce)
    s.standardni = true;
  IgnoreFontChanges = true;
  CB_FontStyle->clear();
  for (qsizetype k = 0; k < RV_Style.texty.size(); ++k)
    if (RV_Style.texty.at(k).standardni)
      CB_FontStyle->addItem(RV_Style.texty.at(k).nazev, int(k));
  CB_FontStyle->setCurrentIndex(-1);
  IgnoreFontChanges = false;
  m_nacitani = true;
  nastavPrazdnyText();
  m_nacitani = false;
  PuvodniBarva = RichViewEdit->palette().color(QPalette::Base);
  nastavZoom(100, true);
}

void THX_F_RichView::FrameDestroy() {
  RV_Style = hx::ui::SadaStylu();
  ParentForm = nullptr;
}

void THX_F_RichView::FrameResize() {
  RichViewEdit->hide();
  RichViewEdit->show();
  QCoreApplication::processEvents();
}

void THX_F_RichView::SetProcedure_ParentObject_UmozniZakazFunkceVzory(TParentObject_UmozniZakazFunkceVzory procProm) {
  ParentObject_UmozniZakazFunkceVzory = std::move(procProm);
}

void THX_F_RichView::SetProcedure_ParentObject_RichViewEditOnChange(TParentObject_RichViewEditOnChange procProm) {
  ParentObject_RichViewEditOnChange = std::move(procProm);
}

void THX_F_RichView::SetProcedure_ParentObject_RichViewEditZoomChange(TParentObject_RichViewEditZoomChange procProm) {
  ParentObject_RichViewEditZoomChange = std::move(procProm);
}

void THX_F_RichView::PripojZdedeneMenu(QMenu *PopupMenu) {
  if (!PopupMenu)
    return;
  PM_RichView->addSeparator();
  for (QAction *a : PopupMenu->actions()) {
    if (a->isSeparator()) {
      PM_RichView->addSeparator();
    } else if (a->menu()) {
      // An item that opens a submenu is taken by its caption only.
      auto *kopie = new QAction(a->text(), PM_RichView);
      PM_RichView->addAction(kopie);
    } else {
      PM_RichView->addAction(a);
    }
  }
}

void THX_F_RichView::AktivaceRichView() { UmozniZakazFunkce(RichViewEdit->hasFocus()); }

void THX_F_RichView::DeaktivaceRichView() { UmozniZakazFunkce(RichViewEdit->hasFocus()); }

void THX_F_RichView::ParentObjectNastavZoom(qint32 Zoom) { nastavZoom(Zoom, false); }

qint32 THX_F_RichView::AktualniZoom() const { return RichViewEdit->zoom(); }

void THX_F_RichView::nastavZoom(qint32 zoom, bool volatHostitele) {
  RezimNastaveniZoom = true;
  RichViewEdit->setZoom(zoom);
  Act_ZoomZmena->setText(QString::number(zoom) + QLatin1Char('%'));
  QAction *pevne[] = {Act_Zoom50, Act_Zoom75, Act_Zoom100, Act_Zoom125, Act_Zoom150, Act_Zoom200, Act_Zoom400};
  for (int k = 0; k < 7; ++k)
    pevne[k]->setChecked(kPevneZoomy[k] == zoom);
  if (volatHostitele && ParentObject_RichViewEditZoomChange) {
    try {
      ParentObject_RichViewEditZoomChange(zoom);
    } catch (...) {
      // The host's trouble with a zoom is not the editor's: the zoom stays as set.
    }
  }
  RezimNastaveniZoom = false;
}

void THX_F_RichView::UmozniZakazFunkce(bool Focused) {
  const bool povoleno = RichViewEdit->isEnabled();
  const bool cteni = RichViewEdit->isReadOnly();
  const bool nastroje = povoleno && !cteni;
  for (QWidget *w : std::initializer_list<QWidget *>{CB_FontStyle, CB_Font, CB_FontSize, TB_Left, TB_Center, TB_Right,
                                                     TB_Justify, TB_Bold, TB_Italic, TB_Underline, TB_Font})
    w->setEnabled(nastroje);
  // Read-only text can still be zoomed; the zoom button follows its action.
  for (QAction *a : {Act_ZoomZmena, Act_ZoomZvetsit, Act_ZoomZmensit, Act_Zoom50, Act_Zoom75, Act_Zoom100, Act_Zoom125,
                     Act_Zoom150, Act_Zoom200, Act_Zoom400})
    a->setEnabled(povoleno);
  const bool vyber = RichViewEdit->textCursor().hasSelection();
  const bool fokus = RichViewEdit->hasFocus();
  if (povoleno) {
    Act_VybratVse->setEnabled(true);
    Act_Kopirovat->setEnabled(vyber && Focused);
    if (cteni) {
      Act_Vyjmout->setEnabled(false);
      Act_Vlozit->setEnabled(false);
      Act_UlozitDoSouboru->setEnabled(false);
    } else {
      Act_Vyjmout->setEnabled(vyber && fokus);
      Act_Vlozit->setEnabled(fokus);
      Act_UlozitDoSouboru->setEnabled(true);
    }
  } else {
    Act_VybratVse->setEnabled(false);
    Act_Kopirovat->setEnabled(false);
    Act_Vyjmout->setEnabled(false);
    Act_Vlozit->setEnabled(false);
  }
  Act_VlozitPouzeText->setEnabled(Act_Vlozit->isEnabled());
  UmozniZakazFunkceUndoRedo();
  UmozniZakazFunkceVzory();
}

void THX_F_RichView::UmozniZakazFunkceUndoRedo() {
  const bool upravy = RichViewEdit->isEnabled() && !RichViewEdit->isReadOnly();
  Act_Zpet->setEnabled(upravy && RichViewEdit->document()->isUndoAvailable());
  Act_Vpred->setEnabled(upravy && RichViewEdit->document()->isRedoAvailable());
}

void THX_F_RichView::UmozniZakazFunkceVzory() {
  if (ParentObject_UmozniZakazFunkceVzory)
    ParentObject_UmozniZakazFunkceVzory();
}

void THX_F_RichView::nastavOvladaniZeStylu() {
  IgnoreFontChanges = true;
  const TextovyStyl s =
      TextovyStyl::zFormatu(RichViewEdit->currentCharFormat(), RichViewEdit->document()->defaultFont());
  CB_Font->setEditText(s.pismo);
  m_velikostPouzita = QString::number(s.velikost, 'g', 4);
  CB_FontSize->setEditText(m_velikostPouzita);
  TB_Bold->setChecked(s.tucne);
  TB_Italic->setChecked(s.kurziva);
  TB_Underline->setChecked(s.podtrzene);
  int polozka = -1;
  for (qsizetype k = 0; k < RV_Style.texty.size(); ++k)
    if (RV_Style.texty.at(k).stejnePismo(s)) {
      if (RV_Style.texty.at(k).standardni)
        polozka = CB_FontStyle->findData(int(k));
      break;
    }
  CB_FontStyle->setCurrentIndex(polozka);
  IgnoreFontChanges = false;
}

void THX_F_RichView::nastavZarovnaniZOdstavce() {
  const Qt::Alignment a = RichViewEdit->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
  QToolButton *stisknute = TB_Left;
  if (a & Qt::AlignHCenter)
    stisknute = TB_Center;
  else if (a & Qt::AlignJustify)
    stisknute = TB_Justify;
  else if (a & Qt::AlignRight)
    stisknute = TB_Right;
  stisknute->setChecked(true);
}

void THX_F_RichView::pouzijZmenu(Zmena kod, const QTextCharFormat &zmena) {
  if (!RichViewEdit->isEnabled() || RichViewEdit->isReadOnly())
    return;
  const TextovyStyl caret =
      TextovyStyl::zFormatu(RichViewEdit->currentCharFormat(), RichViewEdit->document()->defaultFont());
  // Each run keeps what the change does not touch; the caret decides the direction of a toggle.
  QTextCharFormat f;
  switch (kod) {
  case Zmena::Tucne:
    f.setFontWeight(caret.tucne ? QFont::Normal : QFont::Bold);
    break;
  case Zmena::Kurziva:
    f.setFontItalic(!caret.kurziva);
    break;
  case Zmena::Podtrzeni:
    f.setFontUnderline(!caret.podtrzene);
    break;
  case Zmena::Pismo:
    if (FontName.trimmed().isEmpty())
      return;
    f.setFontFamilies({FontName});
    break;
  case Zmena::Velikost:
    f.setFontPointSize(FontSize);
    break;
  case Zmena::DialogPisma:
    f = zmena;
    break;
  case Zmena::NazvanyStyl: {
    if (FontStyleName.isEmpty())
      return;
    // Of the styles bearing the name, the last one in the list; only the set's own styles count,
    // so a variant the user's formatting made never stands in for the named style.
    const TextovyStyl *styl = nullptr;
    for (const TextovyStyl &s : std::as_const(RV_Style.texty))
      if (s.standardni && s.nazev == FontStyleName)
        styl = &s;
    if (!styl)
      return;
    f = styl->format();
    break;
  }
  }
  RichViewEdit->mergeCurrentCharFormat(f);
  zaradTextovyStyl(RichViewEdit->currentCharFormat());
  nastavOvladaniZeStylu();
}

void THX_F_RichView::pouzijVelikost(bool jenZmena) {
  if (IgnoreFontChanges)
    return;
  bool ok = false;
  const QString text = CB_FontSize->currentText().trimmed();
  if (jenZmena && text == m_velikostPouzita)
    return;
  const int velikost = text.toInt(&ok);
  // The sizes RTF can keep (half points in 16 bits).
  if (text.isEmpty() || !ok || velikost <= 0 || velikost > 1638)
    return;
  FontSize = velikost;
  pouzijZmenu(Zmena::Velikost);
  m_velikostPouzita = text;
}

bool THX_F_RichView::eventFilter(QObject *watched, QEvent *event) {
  if (watched == CB_FontSize->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter applies the size and goes no further (never to a default button of the window).
      pouzijVelikost(false);
      vratFokus();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void THX_F_RichView::pouzijZarovnani(QToolButton *tlacitko) {
  for (QToolButton *b : {TB_Left, TB_Center, TB_Right, TB_Justify})
    b->setChecked(b == tlacitko);
  if (!RichViewEdit->isEnabled() || RichViewEdit->isReadOnly())
    return;
  Qt::Alignment a = Qt::AlignLeft;
  if (tlacitko == TB_Center)
    a = Qt::AlignHCenter;
  else if (tlacitko == TB_Right)
    a = Qt::AlignRight;
  else if (tlacitko == TB_Justify)
    a = Qt::AlignJustify;
  QTextBlockFormat f;
  f.setAlignment(a);
  QTextCursor c = RichViewEdit->textCursor();
  c.mergeBlockFormat(f);
  RichViewEdit->setTextCursor(c);
  zaradOdstavcovyStyl(c.blockFormat());
  vratFokus();
}

void THX_F_RichView::zaradTextovyStyl(const QTextCharFormat &format) {
  TextovyStyl s = TextovyStyl::zFormatu(format, RichViewEdit->document()->defaultFont());
  for (const TextovyStyl &t : std::as_const(RV_Style.texty))
    if (t.stejnePismo(s))
      return;
  s.standardni = false;
  RV_Style.texty.append(s);
}

void THX_F_RichView::zaradOdstavcovyStyl(const QTextBlockFormat &format) {
  OdstavcovyStyl s = OdstavcovyStyl::zFormatu(format);
  for (const OdstavcovyStyl &o : std::as_const(RV_Style.odstavce))
    if (o.stejnyOdstavec(s))
      return;
  s.standardni = false;
  RV_Style.odstavce.append(s);
}

void THX_F_RichView::vratFokus() { RichViewEdit->setFocus(); }

void THX_F_RichView::pripravDokument() {
  // Styles the formatting made belong to the text just left; a new text starts from the set's own.
  RV_Style.texty.removeIf([](const TextovyStyl &s) { return !s.standardni; });
  RV_Style.odstavce.removeIf([](const OdstavcovyStyl &s) { return !s.standardni; });
}

void THX_F_RichView::nastavPrazdnyText() {
  QTextDocument *doc = RichViewEdit->document();
  doc->setUndoRedoEnabled(false);
  doc->clear();
  QTextCursor c(doc);
  if (!RV_Style.odstavce.isEmpty())
    c.setBlockFormat(RV_Style.odstavce.first().format());
  if (!RV_Style.texty.isEmpty())
    c.setBlockCharFormat(RV_Style.texty.first().format());
  RichViewEdit->nastavStranku();
  doc->setUndoRedoEnabled(true);
  doc->setModified(false);
  RichViewEdit->setTextCursor(c);
  if (!RV_Style.texty.isEmpty())
    RichViewEdit->setCurrentCharFormat(RV_Style.texty.first().format());
}

void THX_F_RichView::SetContent(const QString &Content) {
  m_nacitani = true;
  pripravDokument();
  m_vysledekNacteni = hx::rtf::ReadResult();
  if (Content.isEmpty()) {
    nastavPrazdnyText();
  } else {
    QTextDocument *doc = RichViewEdit->document();
    m_vysledekNacteni = hx::rtf::readRtf(hx::rtf::rtfBytes(Content), *doc);
    doc->setUndoRedoEnabled(false);
    RichViewEdit->nastavStranku();
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    RichViewEdit->setTextCursor(QTextCursor(doc));
  }
  m_nacitani = false;
  nastavOvladaniZeStylu();
  nastavZarovnaniZOdstavce();
  UmozniZakazFunkce(RichViewEdit->hasFocus());
}

void THX_F_RichView::SetContentPlainText(const QString &Content) {
  m_nacitani = true;
  pripravDokument();
  m_vysledekNacteni = hx::rtf::ReadResult();
  nastavPrazdnyText();
  if (!Content.isEmpty()) {
    QTextDocument *doc = RichViewEdit->document();
    doc->setUndoRedoEnabled(false);
    const QTextBlockFormat odstavec = RV_Style.odstavce.isEmpty() ? QTextBlockFormat() : RV_Style.odstavce.first().format();
    const QTextCharFormat text = RV_Style.texty.isEmpty() ? QTextCharFormat() : RV_Style.texty.first().format();
    QString obsah = Content;
    obsah.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    obsah.removeIf([](QChar ch) { return ch.unicode() < 0x20 && ch != QLatin1Char('\n') && ch != QLatin1Char('\t'); });
    QTextCursor c(doc);
    const QStringList radky = obsah.split(QLatin1Char('\n'));
    for (qsizetype k = 0; k < radky.size(); ++k) {
      if (k > 0)
        c.insertBlock(odstavec, text);
      c.insertText(radky.at(k), text);
    }
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    RichViewEdit->setTextCursor(QTextCursor(doc));
  }
  m_nacitani = false;
  nastavOvladaniZeStylu();
  nastavZarovnaniZOdstavce();
  UmozniZakazFunkce(RichViewEdit->hasFocus());
}

QString THX_F_RichView::GetContent() const {
  RichViewEdit->doplnCelyText();
  return hx::rtf::rtfText(hx::rtf::writeRtf(*RichViewEdit->document()));
}

QString THX_F_RichView::GetContentPlainText() const {
  RichViewEdit->doplnCelyText();
  QStringList radky;
  for (QTextBlock b = RichViewEdit->document()->begin(); b.isValid(); b = b.next()) {
    QString text = b.text();
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    radky.append(text);
  }
  return radky.join(QLatin1String("\r\n"));
}

QString THX_F_RichView::GetSelectedContent() const {
  return hx::rtf::rtfText(hx::rtf::writeRtfSelection(RichViewEdit->textCursor()));
}

void THX_F_RichView::UlozitDoSouboru() {
  const QString titulek = QStringLiteral("Uložení textového dokumentu");
  QWidget *rodic = ParentForm ? ParentForm.data() : this;
  for (;;) {
    const std::optional<VolbaSouboru> volba = dialogUlozeni()(rodic, QStringLiteral("Text"));
    if (!volba)
      return;
    QString soubor = volba->soubor;
    if (QFileInfo(soubor).suffix().isEmpty()) {
      // The chosen filter's extension; "all files" adds none.
      if (volba->filtr == 0)
        soubor += QLatin1String(".rtf");
      else if (volba->filtr == 1)
        soubor += QLatin1String(".txt");
    }
    if (QFileInfo::exists(soubor)) {
      if (hx::ui::zobrazZpravu(rodic, {QMessageBox::Question, titulek,
                                       QStringLiteral("Zadaný soubor existuje.\n\nPřejete si jej přepsat?"),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
        continue;
    } else {
      QFile zkouska(soubor);
      if (!zkouska.open(QIODevice::WriteOnly)) {
        hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, titulek, QStringLiteral("Chybně zadané jméno souboru!"),
                                     QMessageBox::Ok, QMessageBox::Ok});
        continue;
      }
      zkouska.close();
      SmazSoubor(soubor);
    }
    if (!ulozDoSouboru(soubor))
      hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, titulek,
                                   QStringLiteral("Text se nepodařilo uložit do souboru %1.").arg(soubor), QMessageBox::Ok,
                                   QMessageBox::Ok});
    return;
  }
}

bool THX_F_RichView::ulozDoSouboru(const QString &soubor) {
  RichViewEdit->doplnCelyText();
  QByteArray data;
  if (QFileInfo(soubor).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0) {
    data = hx::rtf::writeRtf(*RichViewEdit->document());
  } else {
    // Plain text in Windows-1250; a character the code page lacks becomes "?".
    const hx::rtf::CodePage &cp = hx::rtf::CodePage::get(1250);
    const QString text = GetContentPlainText();
    data.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
      const QChar ch = text.at(k);
      if (ch.isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate())
        ++k;
      const uchar b = ch.isSurrogate() ? 0 : cp.encode(ch.unicode());
      data.append(b ? char(b) : '?');
    }
  }
  // Written whole or not at all: an existing file stays as it was when the write fails.
  QSaveFile file(soubor);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  file.write(data);
  return hx::platform::potvrdSoubor(file);
}
