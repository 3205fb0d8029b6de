// The look of the boxes that take no typing.
#include "ui/infra/styl_ovladacu.h"

#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>

#include <optional>

namespace hx::ui {

namespace {

/// The box's palette with the window's colour for its background, or nothing for a box to type into and for one
/// whose window gave it a background of its own (a highlighted value keeps its colour).
std::optional<QPalette> paletaCteni(const QStyleOption *volby, const QWidget *okno) {
  // The field inside a number or date box draws its part of the box's face as the box is.
  const QWidget *box = okno && qobject_cast<const QAbstractSpinBox *>(okno->parentWidget()) ? okno->parentWidget() : okno;
  if (!volby || !JeBoxJenProCteni(box))
    return std::nullopt;
  const QPalette &p = volby->palette;
  const QPalette::ColorGroup g = p.currentColorGroup();
  if (p.color(g, QPalette::Base) != QApplication::palette(okno).color(g, QPalette::Base))
    return std::nullopt;
  QPalette cteni = p;
  for (const QPalette::ColorGroup s : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    cteni.setBrush(s, QPalette::Base, p.brush(s, QPalette::Window));
  return cteni;
}

template <class Volby> std::optional<Volby> sPaletou(const QStyleOption *volby, const QWidget *okno) {
  const auto *v = qstyleoption_cast<const Volby *>(volby);
  if (!v)
    return std::nullopt;
  const std::optional<QPalette> p = paletaCteni(volby, okno);
  if (!p)
    return std::nullopt;
  Volby kopie(*v);
  kopie.palette = *p;
  return kopie;
}

} // namespace

bool JeBoxJenProCteni(const QWidget *okno) {
  if (const auto *e = qobject_cast<const QLineEdit *>(okno)) {
    const QWidget *rodic = e->parentWidget();
    if (qobject_cast<const QAbstractSpinBox *>(rodic) || qobject_cast<const QComboBox *>(rodic))
      return false;
    return e->isReadOnly();
  }
  if (const auto *s = qobject_cast<const QAbstractSpinBox *>(okno))
    return s->isReadOnly();
  return false;
}

void TStylOvladacu::drawPrimitive(PrimitiveElement prvek, const QStyleOption *volby, QPainter *painter,
                                  const QWidget *okno) const {
  if (prvek == PE_PanelLineEdit)
    if (const auto v = sPaletou<QStyleOptionFrame>(volby, okno)) {
      QProxyStyle::drawPrimitive(prvek, &*v, painter, okno);
      return;
    }
  QProxyStyle::drawPrimitive(prvek, volby, painter, okno);
}

void TStylOvladacu::drawComplexControl(ComplexControl prvek, const QStyleOptionComplex *volby, QPainter *painter,
                                       const QWidget *okno) const {
  // A number box draws its own field; a date box with its calendar button draws it as a combo box.
  if (prvek == CC_SpinBox)
    if (const auto v = sPaletou<QStyleOptionSpinBox>(volby, okno)) {
      QProxyStyle::drawComplexControl(prvek, &*v, painter, okno);
      return;
    }
  if (prvek == CC_ComboBox && qobject_cast<const QAbstractSpinBox *>(okno))
    if (const auto v = sPaletou<QStyleOptionComboBox>(volby, okno)) {
      QProxyStyle::drawComplexControl(prvek, &*v, painter, okno);
      return;
    }
  QProxyStyle::drawComplexControl(prvek, volby, painter, okno);
}

void NastavStylOvladacu() {
  if (!qobject_cast<QApplication *>(QCoreApplication::instance()) || dynamic_cast<TStylOvladacu *>(QApplication::style()))
    return;
  // The application deletes the style it replaces: the look goes over a new one of the same name.
  QStyle *zaklad = QStyleFactory::create(QApplication::style()->name());
  QApplication::setStyle(zaklad ? new TStylOvladacu(zaklad) : new TStylOvladacu);
}

} // namespace hx::ui
