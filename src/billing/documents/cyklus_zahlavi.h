// The insurer document editor's header cycle: opening, the check sequence and the take-over into the lines, leaving
// it; the patient of a standalone document and the birth date the checks use.
#pragma once

#include "billing/documents/model_dokladu.h"

#include "core/types/datetime.h"

class THX_F_DOKPOJ01;

namespace hx::doklady {

/// The editor's header edit: opening it, its checks and the take-over into the lines, leaving it; the patient a
/// standalone document finds by the insured number. The window owns it and calls it.
class TCyklusZahlavi {
public:
  explicit TCyklusZahlavi(THX_F_DOKPOJ01 &okno) : m_okno(okno) {}

  /// Header edit of the document shown.
  bool OpravaZahlavi();
  void ZpetZahlavi();
  /// The birth date of the document's patient; 0 when unknown.
  TDateTime UrciDatNar() const;
  /// The standalone window's patient by the header's insured number.
  void DohledejPojistence();
  bool UlozeniZahlavi();
  /// Runs the header sequence of the type on the header just read; false with the focus on the failed field.
  bool kontrolaZahlavi(const TDokladEditoru &ulozeny);

private:
  THX_F_DOKPOJ01 &m_okno;
};

} // namespace hx::doklady
