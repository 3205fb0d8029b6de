// The insurer document editor's line cycles: procedure lines of 01 ... 80, the drug lines and drug documents, the aids
// of 12 and 14, with their checks, valuation, price decisions, bound lines and limits.
#pragma once

#include "billing/documents/model_dokladu.h"
#include "billing/documents/radky_dokladu.h"
#include "billing/documents/rozhrani_editoru.h"
#include "billing/documents/rezimy_dokladu.h"
#include "billing/documents/sekvence_kontrol.h"
#include "billing/documents/stav_editoru.h"

#include "core/data/records_vzp.h"

#include <QtCore/QString>

#include <functional>
#include <utility>


namespace hx::doklady {

/// The editor's lines of all three kinds: starting, correcting, saving, dropping and deleting one, over the
/// editor's state, and the boxes and grids through what it asks of the window.
class TCyklusRadku {
public:
  TCyklusRadku(TStavEditoru &stav, IOknoEditoru &okno) : m_stav(stav), m_okno(okno) {}

  bool OpravaVykonu();
  void ZpetVykon();
  bool ZruseniVykonu();
  /// "Nový" of the drug page: a new drug document may be started, then its line.
  void NoveLecivo();
  void NoveLecivo(bool AutRad);
  bool OpravaLeciva();
  bool UlozeniLeciva(bool RezimAutomat = false);
  void ZpetLecivo();
  bool ZruseniLeciva();
  /// Aid lines of 12 and 14.
  bool OpravaPomucky();
  void NovaPomucka(bool AutRad);
  bool UlozeniPomucky(bool RezimAutomat = false);
  bool ZruseniPomucky();
  void ZpetPomucka();
  /// F7: between the procedure and the drug page, starting the first line of an empty kind.
  void PrepnutiVykonyLeciva();
  /// Writes a valued line (also the binding rules' callback); the written row, or -1.
  int ZapisVykonu(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony, const QString &nazPolCis,
                  const TRec_CisVykonyVazby &Rec_CisVykonyVazby, qint32 VazebnyKodUroven);
  void ZpracujRegulacniVykony(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony);
  void NovyVykon(bool AutRad, const TRec_PojVykony &Rec_PojVykony);
  void UlozeniVykonu(bool RezimAutomat);
  TZapisRadku zapisovac();
  KontextRadku kontextRadku();
  /// The line being typed checked, valued and written into its table; false when the check refused it.
  bool ulozRadekVykonu();
  /// The line panel follows the current row of a line grid while the document is browsed.
  void pripojPosunMrizek();
  /// Drops the new or emptied document and shows the host's list again.
  void opustDoklad();
  /// The line type whose boxes show a row of the kind; the mode of editing one.
  QString typDruhu(DruhRadku druh) const;
  static TAktRezim rezimDruhu(DruhRadku druh);
  /// Opens the kind's current row for correction; false without a row, outside browsing or when the change is
  /// refused.
  bool opravRadek(DruhRadku druh);
  /// A new line of the kind on its page, in its mode.
  void zahajNovyRadek(DruhRadku druh);
  /// Deletes the kind's current row after the question, the header period following, `poZruseni` run once it
  /// is gone; back to browsing whatever the answer. False when nothing was deleted.
  bool zrusRadek(DruhRadku druh, const QString &titulek, const QString &text, const std::function<void()> &poZruseni = {});
  /// Drops the line being edited in the kind's mode: back to browsing its lines, or with `opustit` the new
  /// document is left. True when the editor browses the kind's lines afterwards.
  bool zpetRadek(DruhRadku druh, bool opustit);
  /// Browsing again: the kind's current row shown in its line boxes and its grid focused.
  void prohlizejRadky(DruhRadku druh);
  void ukazRadekDruhu(DruhRadku druh);
  /// The table holds the type's most lines: the new line is left, the document may be saved and continued on a
  /// copy; false while there is room.
  bool nadLimitem(const TPametovaTabulka &t, const QString &titulek, QString (*text)(int));
  /// Remembers what a new line started with, and tells whether the user has typed into it since.
  void zapamatujNovyRadek();
  /// The table and line type of the line being edited; null when none.
  std::pair<TPametovaTabulka *, QString> radekVUprave() const;
  bool radekNezmenen() const;
  /// A drug or aid line valued by the codebook and its price decided; the codebook's name of the item.
  QString ocenPolozku(TRec_PojLeciva &radek);

private:
  TOvladaceEditoru &ovl() const { return m_okno.ovladace(); }

  TStavEditoru &m_stav;
  IOknoEditoru &m_okno;
};

} // namespace hx::doklady
