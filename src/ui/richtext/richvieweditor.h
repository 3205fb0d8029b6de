// The editor of the rich-text frame: an A4-wide QTextEdit shown at a zoom, with its own caret, scrolling,
// drag and drop, input method and RTF clipboard mapped through that zoom.
#pragma once

#include <QtCore/QBasicTimer>
#include <QtGui/QTextCursor>
#include <QtWidgets/QTextEdit>

#include <functional>
#include <memory>

class QImage;

namespace hx::ui {

/// The editor of the frame: a QTextEdit laid out once on an A4 page width at 100 % and shown
/// magnified by its zoom, that draws the paragraph borders of the text, exchanges RTF with the
/// clipboard and follows links with Ctrl.
///
/// The zoom never touches the document: Qt lays a paragraph's own indents out in layout pixels
/// whatever the device, so a layout at a zoomed resolution would grow the fonts but not the
/// indents. The document therefore stays laid out at 100 %; the viewport is drawn through a scaled
/// painter, and the mouse, drag and drop, the input method, the caret and the scrolling are mapped
/// through the same scale. Coordinates called "document" here are those of the 100 % layout;
/// viewport coordinates are the widget's pixels.
/// Whether an event of an editor or of its viewport acts on its text (a key, the focus, a menu, the mouse, a drag):
/// a text put off until the editor is seen is put in before such an event is handled.
bool UdalostPotrebujeText(QEvent::Type typ);

class RichViewEditor : public QTextEdit {
  Q_OBJECT
public:
  explicit RichViewEditor(QWidget *parent = nullptr);
  ~RichViewEditor() override;

  /// The zoom in percent; the text is shown at that scale.
  qint32 zoom() const { return m_zoom; }
  void setZoom(qint32 percent);
  /// Viewport pixels per document pixel.
  double meritko() const { return m_zoom / 100.0; }
  /// Page width, margins and layout device again after the document was cleared.
  void nastavStranku();
  /// The scroll ranges fitted to the document's laid-out size now: Qt reports the size of a small change only
  /// after the event loop has run.
  void prizpusobPosuvniky();

  /// The document point shown at a viewport point, and back.
  QPointF doDokumentu(const QPointF &bodViewportu) const;
  QPointF doViewportu(const QPointF &bodDokumentu) const;
  QRectF doViewportu(const QRectF &obdelnikDokumentu) const;

  // Qt's own versions of these, reached through a QTextEdit pointer, know nothing of the zoom.
  /// The caret rectangle of `cursor` in viewport coordinates.
  QRect cursorRect(const QTextCursor &cursor) const;
  QRect cursorRect() const;
  /// The cursor at a viewport point.
  QTextCursor cursorForPosition(const QPoint &pos) const;
  /// The link at a viewport point.
  QString anchorAt(const QPoint &pos) const;
  /// The caret rectangle of `cursor` in document coordinates.
  QRectF obdelnikKurzoru(const QTextCursor &cursor) const;

  QVariant inputMethodQuery(Qt::InputMethodQuery dotaz) const override;

  /// Key handling ahead of the editor (the template hot keys): true consumes the key, and the key's
  /// release is swallowed too.
  std::function<bool(QKeyEvent *)> predKlavesou;
  bool jeZachycenaKlavesa() const { return m_zachycena; }

  /// Runs first when the whole text is selected, read or saved: a host that reads its text in only as the view
  /// nears it puts in the rest here.
  std::function<void()> predCelymTextem;
  void doplnCelyText() const {
    if (predCelymTextem)
      predCelymTextem();
  }

  /// How a link is opened (Ctrl and a click); the desktop's handler unless a test sets its own.
  static std::function<void(const QUrl &)> &otevreniOdkazu();

Q_SIGNALS:
  void mysUvolnena();
  void fokusZiskan();
  void fokusZtracen();
  void zoomZmenen(qint32 percent);
  /// Emitted first in the destructor, while the editor is still whole, for those who watch its events.
  void zanika();

protected:
  bool event(QEvent *e) override;
  void timerEvent(QTimerEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;
  void wheelEvent(QWheelEvent *e) override;
  void dragEnterEvent(QDragEnterEvent *e) override;
  void dragMoveEvent(QDragMoveEvent *e) override;
  void dragLeaveEvent(QDragLeaveEvent *e) override;
  void dropEvent(QDropEvent *e) override;
  void inputMethodEvent(QInputMethodEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  void changeEvent(QEvent *e) override;
  void paintEvent(QPaintEvent *e) override;
  bool canInsertFromMimeData(const QMimeData *source) const override;
  void insertFromMimeData(const QMimeData *source) override;
  QMimeData *createMimeDataFromSelection() const override;

private Q_SLOTS:
  void prekresliDokument(const QRectF &obdelnikDokumentu);
  void zajistiViditelnost(const QRectF &obdelnikDokumentu);
  void zmenaVelikostiDokumentu(const QSizeF &velikost);

private:
  void pripojOvladani();
  QPointF posun() const;
  void nastavPosun(const QPointF &posunViewportu);
  void upravPosuvniky();
  /// A mouse event of the viewport as QTextEdit's own handling expects it: at the point whose
  /// translation by the scroll offsets gives the document point.
  std::unique_ptr<QMouseEvent> mysProOvladani(const QMouseEvent *e) const;
  void automatickyPosun();
  void zobrazKurzor();
  void prekresliKurzor();
  int polohaKresleneKurzoru() const;
  void strankou(QTextCursor::MoveOperation smer, QTextCursor::MoveMode rezim);
  bool prijmePretazeni(const QMimeData *data) const;
  void prekresliPretazeni();
  void ukonciPretazeni();

  qint32 m_zoom = 100;
  std::unique_ptr<QImage> m_zarizeni;
  bool m_zachycena = false;
  QSizeF m_velikostDokumentu;
  bool m_upravaPosuvniku = false;
  /// Caret blinking, drawn by the editor itself since it draws the text.
  QBasicTimer m_blikani;
  bool m_kurzorZobrazen = false;
  /// Where the input method's cursor stands in its composed text, as Qt's text control counts it.
  int m_kurzorSkladani = 0;
  bool m_kurzorSkladaniSkryty = false;
  /// Scrolling while a selection or a drop is dragged beyond the viewport's edge.
  QBasicTimer m_posouvani;
  bool m_tazeniDovnitr = false;
  QPoint m_bodTazeni;
  /// Where a dragged text would land.
  QTextCursor m_kurzorPretazeni;
};

} // namespace hx::ui
