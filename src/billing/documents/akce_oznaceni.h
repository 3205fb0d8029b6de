// The insurer document editor's marking, invalidation and re-billing actions of a billed document, with their rights.
#pragma once

#include "billing/documents/model_dokladu.h"

class THX_F_DOKPOJ01;
class TVkDBGrid;

namespace hx::doklady {

/// The twelve marking and invalidation actions of the line pages and the start of a re-billing, each behind its
/// right. The window owns it and calls it.
class TAkceOznaceni {
public:
  explicit TAkceOznaceni(THX_F_DOKPOJ01 &okno) : m_okno(okno) {}

  /// The marking and invalidation of the lines of a billed document, and the start of its re-billing.
  void OznaceniRadku(DruhRadku druh);
  void OznaceniVsechRadek(DruhRadku druh, bool Oznacit);
  void ZneplatneniRadku(DruhRadku druh);
  void ZahajPreuctovaniDokladu();
  void vytvorAkceOznaceni();
  /// The edit right of the permission code; false with the refusal shown, and silently while a change is open.
  bool KontrolaOpravneni(const char *pravo);
  TPametovaTabulka *tabulkaDruhu(DruhRadku druh) const;
  TVkDBGrid *gridDruhu(DruhRadku druh) const;
  /// The document is billed and has lines of the kind; the box of an unbilled one.
  bool smiOznacovat(DruhRadku druh);

private:
  THX_F_DOKPOJ01 &m_okno;
};

} // namespace hx::doklady
