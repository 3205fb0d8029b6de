// The rich-text editor frame of the clinical texts: tool bar, named styles, zoom, clipboard and
// undo actions with their enabling, saving to RTF or plain text, and the text as RTF or plain text.
#pragma once

#include "core/data/HX_U_FCE_CallBack.h"
#include "ui/richtext/richviewstyl.h"
#include "ui/richtext/rtfreader.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QTextCursor>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QFontComboBox;
class QImage;
class QMenu;
class QToolButton;

namespace hx::ui {

class RichViewPravitko;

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

/// Inserts RTF into the editor as one editing step, at the caret (replacing the selection) or after
/// the last character.
void VlozRTFDoEditoru(const QString &rtf, QTextEdit *editor, bool naKonec);

class THX_F_RichView : public QWidget {
  Q_OBJECT
public:
  explicit THX_F_RichView(QWidget *parent = nullptr);
  ~THX_F_RichView() override;

  /// Once after creation: the host, the own style copy, the font and style lists, an empty text
  /// and zoom 100.
  void FrameCreate(QWidget *Form);
  void FrameDestroy();
  /// Shows the editor (it starts hidden) and lets pending events run.
  void FrameResize();

  void SetProcedure_ParentObject_UmozniZakazFunkceVzory(TParentObject_UmozniZakazFunkceVzory procProm);
  void SetProcedure_ParentObject_RichViewEditOnChange(TParentObject_RichViewEditOnChange procProm);
  void SetProcedure_ParentObject_RichViewEditZoomChange(TParentObject_RichViewEditZoomChange procProm);

  /// Appends the host's context menu to the editor's: a separator, then each top-level item.
  void PripojZdedeneMenu(QMenu *PopupMenu);

  void AktivaceRichView();
  void DeaktivaceRichView();
  /// Sets the zoom without calling the host's zoom callback.
  void ParentObjectNastavZoom(qint32 Zoom);
  void UmozniZakazFunkce(bool Focused);
  void UmozniZakazFunkceUndoRedo();
  void UmozniZakazFunkceVzory();

  void SetContent(const QString &Content);
  void SetContentPlainText(const QString &Content);
  QString GetContent() const;
  QString GetContentPlainText() const;
  QString GetSelectedContent() const;

  /// True while the frame itself is applying a zoom.
  bool RezimNastaveniZoom = false;

  /// The editor's zoom in percent.
  qint32 AktualniZoom() const;
  /// The problems of the last RTF that `SetContent` read (empty for a sound text).
  const hx::rtf::ReadResult &VysledekNacteni() const { return m_vysledekNacteni; }
  /// The frame's own copy of the styles.
  const hx::ui::SadaStylu &Styly() const { return RV_Style; }

  /// The zoom steps of the tool bar and the menu, from the current zoom.
  static qint32 ZoomCyklus(double zoom);
  static qint32 ZoomZvetsit(double zoom);
  static qint32 ZoomZmensit(double zoom);

  /// The file chosen in the save dialog and the index of its filter (0 RTF, 1 text, 2 all files),
  /// or nothing when the user cancels. Tests install their own answer.
  struct VolbaSouboru {
    QString soubor;
    int filtr = 0;
  };
  static std::function<std::optional<VolbaSouboru>(QWidget *rodic, const QString &nazev)> &dialogUlozeni();
  /// The font dialog, opened with the caret's font; nothing when cancelled.
  static std::function<std::optional<QFont>(QWidget *rodic, const QFont &pocatecni)> &dialogPisma();

  // Controls and actions, named as the stored frame names them.
  QWidget *CB_Ovladani = nullptr;
  QComboBox *CB_FontStyle = nullptr;
  QFontComboBox *CB_Font = nullptr;
  QComboBox *CB_FontSize = nullptr;
  QToolButton *TB_Left = nullptr;
  QToolButton *TB_Center = nullptr;
  QToolButton *TB_Right = nullptr;
  QToolButton *TB_Justify = nullptr;
  QToolButton *TB_Bold = nullptr;
  QToolButton *TB_Italic = nullptr;
  QToolButton *TB_Underline = nullptr;
  QToolButton *TB_Font = nullptr;
  QToolButton *B_Zoom = nullptr;
  hx::ui::RichViewEditor *RichViewEdit = nullptr;
  /// The ruler above the editor: millimetres, the margins and the indents of the caret's paragraph.
  hx::ui::RichViewPravitko *Ruler = nullptr;
  QMenu *PM_RichView = nullptr;
  QMenu *PM_Zoom = nullptr;

  QAction *Act_Zpet = nullptr;
  QAction *Act_Vpred = nullptr;
  QAction *Act_VybratVse = nullptr;
  QAction *Act_Kopirovat = nullptr;
  QAction *Act_Vyjmout = nullptr;
  QAction *Act_Vlozit = nullptr;
  QAction *Act_VlozitPouzeText = nullptr;
  QAction *Act_UlozitDoSouboru = nullptr;
  QAction *Act_ZoomZmena = nullptr;
  QAction *Act_ZoomZvetsit = nullptr;
  QAction *Act_ZoomZmensit = nullptr;
  QAction *Act_Zoom50 = nullptr;
  QAction *Act_Zoom75 = nullptr;
  QAction *Act_Zoom100 = nullptr;
  QAction *Act_Zoom125 = nullptr;
  QAction *Act_Zoom150 = nullptr;
  QAction *Act_Zoom200 = nullptr;
  QAction *Act_Zoom400 = nullptr;
  QAction *Act_ZoomVlastni = nullptr;

  /// Saving the text to a file, as "Uložit do souboru" does.
  void UlozitDoSouboru();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void vytvorOvladani();
  void nastavZoom(qint32 zoom, bool volatHostitele);
  void nastavOvladaniZeStylu();
  void nastavZarovnaniZOdstavce();
  enum class Zmena { Tucne = 1, Kurziva = 2, Podtrzeni = 3, Pismo = 4, DialogPisma = 5, Velikost = 6, NazvanyStyl = 9 };
  void pouzijZmenu(Zmena kod, const QTextCharFormat &zmena = {});
  /// `jenZmena`: only when the box holds another size than the tool bar last showed or applied.
  void pouzijVelikost(bool jenZmena);
  void pouzijZarovnani(QToolButton *tlacitko);
  void zaradTextovyStyl(const QTextCharFormat &format);
  void zaradOdstavcovyStyl(const QTextBlockFormat &format);
  void nastavPrazdnyText();
  void vratFokus();
  void pripravDokument();
  bool ulozDoSouboru(const QString &soubor);

  QPointer<QWidget> ParentForm;
  TParentObject_UmozniZakazFunkceVzory ParentObject_UmozniZakazFunkceVzory;
  TParentObject_RichViewEditOnChange ParentObject_RichViewEditOnChange;
  TParentObject_RichViewEditZoomChange ParentObject_RichViewEditZoomChange;
  QString FontName;
  qint32 FontSize = 0;
  QString FontStyleName;
  bool IgnoreFontChanges = false;
  hx::ui::SadaStylu RV_Style;
  QColor PuvodniBarva;
  bool m_nacitani = false;
  QString m_velikostPouzita;
  hx::rtf::ReadResult m_vysledekNacteni;
};
