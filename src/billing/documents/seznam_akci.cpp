// The suspended and resumed actions of a page.
#include "billing/documents/seznam_akci.h"

#include <QtGui/QAction>

namespace hx::doklady {

void TSeznamAkci::pozastav() {
  m_pozastaven = true;
  for (QAction *a : std::as_const(m_akce))
    a->setEnabled(false);
}

void TSeznamAkci::obnov(std::initializer_list<QAction *> vzdy) {
  m_pozastaven = false;
  for (QAction *a : vzdy)
    a->setEnabled(true);
}

void TSeznamAkci::povol(QAction *a, bool povoleno) const { a->setEnabled(povoleno && !m_pozastaven); }

} // namespace hx::doklady
