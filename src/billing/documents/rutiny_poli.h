// The insurer document editor's field routines: the insured-number lookup while typing, the zero tails of IČP boxes, the
// day of a date box, code completion, codebook prices of drug and aid lines, the doctor's and the requester's
// fields, the trip amount of type 36 and the capitalised transport addresses.
#pragma once

#include "billing/documents/rezimy_dokladu.h"
#include "billing/documents/rozhrani_editoru.h"
#include "billing/documents/stav_editoru.h"

#include "core/types/datetime.h"

#include <QtCore/QString>

#include <functional>

class QLineEdit;

namespace hx::doklady {

/// What the editor's boxes and save buttons do as the user types into them, enters or leaves them, over the
/// editor's state and what it asks of the window.
class TRutinyPoli {
public:
  TRutinyPoli(TStavEditoru &stav, IOknoEditoru &okno) : m_stav(stav), m_okno(okno) {}

  /// Enter in a requester's IČP box holding a name: the one requester whose name begins so, else the picker.
  /// True when the key was taken.
  bool HledejZadatele(QLineEdit *e);
  /// The codebook price of the indication group into its price box (type 14).
  void NastavCenuIndSkupiny14();
  /// The "Neúčtovat" box of a type-14 header from the header being edited and the aids; only the box is set.
  void UrciNeuctovatZahlavi14();
  /// The codebook price of the drug or aid line being typed into its price box.
  void NastavCenuLeciva();
  /// The header's specialty, cost centre and symbol from the doctor of its IČP.
  void NastavUdajeLekare();
  /// The requester's specialty and cost centre (types 06 and 34).
  void NastavUdajeZadatele();
  /// Whether the trip amount may be typed, and its default from the contracted rate (type 36).
  void NastavEditaciPma36();
  void DoplnPma36();
  /// Leaving the main diagnosis of an injury adds the workplace's linked diagnosis to the other diagnoses.
  void VazbaDiaS(const QString &typ);
  /// What entering a save button (a click or a tab; F2 and the menus do not enter it) does in the mode of its panel.
  void priVstupuNaTlacitko(const QString &nazev, TAktRezim rezim, std::function<void()> f);
  void pripojUdalostiPoli();
  /// The routines of a box that follow what is typed into it: the insured-number lookup, capitals, code tails,
  /// codebook prices, the requester picked by Enter.
  void pripojZmenyPole(const QString &n, QLineEdit *e);
  /// The routines run as the user enters a box: a selection to overtype, a default filled in.
  void pripojVstupyPole(const QString &n, QLineEdit *e);
  /// A press on a line box while the header is edited: the header's save first; true when the press is to stop.
  bool radekPredUlozenimZahlavi(QLineEdit *e);
  void pripojVstupyTlacitek();
  /// The date of the trip being typed; today when it holds none.
  TDateTime denJizdy36() const;

private:
  TOvladaceEditoru &ovl() const { return m_okno.ovladace(); }

  TStavEditoru &m_stav;
  IOknoEditoru &m_okno;
};

} // namespace hx::doklady
