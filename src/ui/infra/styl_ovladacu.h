// The look of the boxes that take no typing: a read-only edit, number or date box is drawn on the window's
// colour, so that nobody takes it for a box to type into.
#pragma once

#include <QtWidgets/QProxyStyle>

class QWidget;

namespace hx::ui {

/// The toolkit's style with the read-only boxes drawn on the window's colour. A box whose background a window
/// coloured itself keeps that colour.
class TStylOvladacu : public QProxyStyle {
public:
  TStylOvladacu() = default;
  /// The style given (owned from now on) with the read-only look over it.
  explicit TStylOvladacu(QStyle *zaklad) : QProxyStyle(zaklad) {}

  void drawPrimitive(PrimitiveElement prvek, const QStyleOption *volby, QPainter *painter,
                     const QWidget *okno = nullptr) const override;
  void drawComplexControl(ComplexControl prvek, const QStyleOptionComplex *volby, QPainter *painter,
                          const QWidget *okno = nullptr) const override;
};

/// True for a box the user cannot type into now that still stands in the window for a value: a read-only line,
/// number or date edit (not one inside a combo or number box, which the outer box draws).
bool JeBoxJenProCteni(const QWidget *okno);

/// Gives the application the read-only look once, unless its style has it already (the program's own style
/// does). Every window of the own base form calls it.
void NastavStylOvladacu();

} // namespace hx::ui
