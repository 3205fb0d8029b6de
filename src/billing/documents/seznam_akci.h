// The actions of a page that are suspended and resumed together as the page is left and shown again.
#pragma once

#include <QtCore/QList>

#include <initializer_list>

class QAction;

namespace hx::doklady {

/// The actions of a page, suspended and resumed together as the page is left and shown again: a suspended action is
/// disabled whatever its refresh allows, so neither its shortcut nor a button or menu item bound to it reaches it.
/// A list starts suspended, as its page is not shown yet.
class TSeznamAkci {
public:
  void pridej(QAction *a) { m_akce << a; }
  bool pozastaven() const { return m_pozastaven; }
  void pozastav();
  /// Resumes the list: `vzdy`, the actions no refresh sets, are enabled; the rest wait for the page's refresh.
  void obnov(std::initializer_list<QAction *> vzdy);
  /// Enables an action as its refresh allows, unless the list is suspended.
  void povol(QAction *a, bool povoleno) const;

private:
  QList<QAction *> m_akce;
  bool m_pozastaven = true;
};

} // namespace hx::doklady
