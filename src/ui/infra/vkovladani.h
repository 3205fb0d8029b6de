// What every own control adds to its Qt widget: the emphasis colour of the focused, editable
// control, its initial colour, and the read-only flag `Cteni`.
#pragma once

#include <QtCore/QEvent>
#include <QtGui/QColor>
#include <QtGui/QFocusEvent>
#include <QtGui/QPalette>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <array>
#include <initializer_list>
#include <type_traits>

namespace hx::ui {

/// The width rule of the single-line edits: an edit is as wide as its field's length (the maximum length,
/// else the input mask) in average characters of its font, within bounds that keep long fields on the
/// screen; an edit without a length is wide enough for a name. `nejmensi` gives the width below which a
/// layout may not squeeze it.
QSize SirkaEditu(const QLineEdit *edit, QSize zaklad, bool nejmensi);

/// The colour rule shared by all own controls, over the palette roles that paint the control's face.
class Zvyrazneni {
public:
  /// Takes the initial colour of the roles, the widget's default before any window sets it.
  Zvyrazneni(QWidget *widget, std::initializer_list<QPalette::ColorRole> role);
  /// Colour changing off or missing options: nothing. Otherwise the emphasis colour when `aktivni`,
  /// else the initial colour.
  void nastavBarvu(bool aktivni);
  /// The emphasis colour the options give now (clInfoBk for an empty or unknown text).
  static QColor barvaZvyrazneni(const QPalette &paleta);

private:
  static constexpr int kSkupiny = 3;
  QWidget *m_widget;
  std::array<QPalette::ColorRole, 2> m_role{QPalette::NoRole, QPalette::NoRole};
  std::array<std::array<QColor, kSkupiny>, 2> m_puvodniBarva;
};

/// An own control on the Qt widget `Base`. With `TestCteni` the control counts as active only while
/// it is not read-only. The colour is set again after entering, leaving, and every change of the
/// enabled or read-only state.
template <class Base, bool TestCteni> class VkOvladani : public Base {
public:
  explicit VkOvladani(QWidget *parent = nullptr, std::initializer_list<QPalette::ColorRole> role = {QPalette::Base})
      : Base(parent), m_zvyrazneni(this, role) {}

  QSize sizeHint() const override {
    if constexpr (std::is_base_of_v<QLineEdit, Base>)
      return SirkaEditu(this, Base::sizeHint(), false);
    return Base::sizeHint();
  }
  QSize minimumSizeHint() const override {
    if constexpr (std::is_base_of_v<QLineEdit, Base>)
      return SirkaEditu(this, Base::minimumSizeHint(), true);
    return Base::minimumSizeHint();
  }

  /// Re-applies the colour rule (the class's `NastavBarvu`).
  void NastavBarvu() {
    bool aktivni = this->isEnabled() && this->hasFocus();
    if constexpr (TestCteni)
      aktivni = aktivni && !this->isReadOnly();
    m_zvyrazneni.nastavBarvu(aktivni);
  }

protected:
  void focusInEvent(QFocusEvent *event) override {
    Base::focusInEvent(event);
    NastavBarvu();
  }
  void focusOutEvent(QFocusEvent *event) override {
    Base::focusOutEvent(event);
    NastavBarvu();
  }
  void changeEvent(QEvent *event) override {
    Base::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
      NastavBarvu();
  }

private:
  Zvyrazneni m_zvyrazneni;
};

/// The properties of the five controls that publish `Cteni`: the read-only flag under its stored
/// name and three colours that the stored windows carry but nothing reads.
template <class Base> class VkOvladaniCteni : public VkOvladani<Base, true> {
public:
  using VkOvladani<Base, true>::VkOvladani;

  bool Cteni() const { return this->isReadOnly(); }
  void setCteni(bool cteni) { this->setReadOnly(cteni); }

  QColor ColorCteni;
  QColor ColorZapis;
  QColor ColorEdit;
};

} // namespace hx::ui
