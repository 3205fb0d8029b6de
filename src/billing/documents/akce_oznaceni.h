// The insurer document editor's marking, invalidation and re-billing actions of a billed document, with their rights.
#pragma once

#include "billing/documents/model_dokladu.h"
#include "billing/documents/rozhrani_editoru.h"
#include "billing/documents/stav_editoru.h"

#include <QtCore/QList>

class QAction;

namespace hx::doklady {

/// The twelve marking and invalidation actions of the line pages and the start of a re-billing, each behind its
/// right, over the editor's state and what it asks of the window.
class TAkceOznaceni {
public:
  TAkceOznaceni(TStavEditoru &stav, IOknoEditoru &okno) : m_stav(stav), m_okno(okno) {}

  /// The marking and invalidation of the lines of a billed document, and the start of its re-billing.
  void OznaceniRadku(DruhRadku druh);
  void OznaceniVsechRadek(DruhRadku druh, bool Oznacit);
  void ZneplatneniRadku(DruhRadku druh);
  void ZahajPreuctovaniDokladu();
  void vytvorAkceOznaceni();
  /// The edit right of the permission code; false with the refusal shown, and silently while a change is open.
  bool KontrolaOpravneni(const char *pravo);
  TPametovaTabulka *tabulkaDruhu(DruhRadku druh) const;
  /// The document is billed and has lines of the kind; the box of an unbilled one.
  bool smiOznacovat(DruhRadku druh);
  /// The twelve actions, enabled together by the window's refresh.
  const QList<QAction *> &akce() const { return m_akce; }

private:
  TOvladaceEditoru &ovl() const { return m_okno.ovladace(); }

  TStavEditoru &m_stav;
  IOknoEditoru &m_okno;
  QList<QAction *> m_akce;
};

} // namespace hx::doklady
