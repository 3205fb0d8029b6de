// The horizontal ruler of the rich-text editor: millimetres, page margins and the paragraph indents.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <optional>

class QTextCursor;

namespace hx::ui {

class RichViewEditor;

/// A ruler above the rich-text editor: the scale in millimetres from the left margin at the editor's
/// zoom and horizontal scrolling, the margins, and the left, first-line and right indent of the
/// paragraph at the caret (the first one of a selection), whose markers the mouse drags. It takes its
/// geometry from the editor's mapping of the document to the viewport, so that the markers stand on
/// the text at every zoom.
class RichViewPravitko : public QWidget {
  Q_OBJECT
public:
  enum class Znacka { Zadna, PrvniRadek, Leve, Prave };

  /// The indents of a paragraph in millimetres: left and right from the margins, the first line from
  /// the left indent (as RTF counts it, negative for a hanging paragraph).
  struct Odsazeni {
    double leve = 0;
    double prvniRadek = 0;
    double prave = 0;
  };

  explicit RichViewPravitko(RichViewEditor *editor, QWidget *parent = nullptr);
  ~RichViewPravitko() override;

  /// The indents the ruler shows; nothing when the caret stands in a table, whose cells have
  /// indents of their own.
  std::optional<Odsazeni> odsazeni() const;
  /// Screen pixels per millimetre at the editor's zoom.
  double pixeluNaMm() const;
  /// The ruler's x of a position given in millimetres from the left margin.
  double xPolohy(double mm) const;
  /// The centre of a marker in the ruler's coordinates; nothing when no marker is shown.
  std::optional<QPoint> stredZnacky(Znacka znacka) const;
  /// The markers move only while the editor is enabled and not read-only.
  bool lzeMenit() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  bool event(QEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *e) override;
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

private:
  struct Geometrie;
  Geometrie geometrie() const;
  /// The marker's position in millimetres from the left margin.
  static double polohaZnacky(Znacka znacka, const Odsazeni &o, double sirkaTextu);
  Znacka znackaNa(const QPointF &bod) const;
  void zobrazVoditko(double x);
  void ukonciTazeni();

  QPointer<RichViewEditor> m_editor;
  QPointer<QWidget> m_voditko;
  Znacka m_tazena = Znacka::Zadna;
  double m_pocatekX = 0;
  double m_pocatecniHodnota = 0;
  double m_hodnota = 0;
  double m_min = 0;
  double m_max = 0;
};

/// Sets one indent of every paragraph the cursor's selection touches (outside tables), as one undo
/// step: `Leve` the left indent, the first line moving with it; `PrvniRadek` where the first line
/// starts, from the left margin; `Prave` the right indent. Millimetres; lengths are kept in whole
/// twips so that an RTF copy keeps them exactly, and an indent never reaches into a margin.
void nastavOdsazeniOdstavcu(const QTextCursor &kurzor, RichViewPravitko::Znacka znacka, double mm);

} // namespace hx::ui
