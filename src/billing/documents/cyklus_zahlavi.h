// The insurer document editor's header cycle: opening, the check sequence and the take-over into the lines, leaving
// it; the patient of a standalone document and the birth date the checks use.
#pragma once

#include "billing/documents/model_dokladu.h"
#include "billing/documents/rozhrani_editoru.h"
#include "billing/documents/stav_editoru.h"

#include "core/types/datetime.h"


namespace hx::doklady {

/// The editor's header edit: opening it, its checks and the take-over into the lines, leaving it; the patient a
/// standalone document finds by the insured number; over the editor's state and what it asks of the window.
class TCyklusZahlavi {
public:
  TCyklusZahlavi(TStavEditoru &stav, IOknoEditoru &okno) : m_stav(stav), m_okno(okno) {}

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
  TStavEditoru &m_stav;
  IOknoEditoru &m_okno;
};

} // namespace hx::doklady
