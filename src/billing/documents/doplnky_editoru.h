// The insurer document editor's side panel (billed history and code representatives), its line menus, the stored
// layouts of its line grids, and choosing a row of the chain already shown.
#pragma once

#include "billing/documents/rozhrani_editoru.h"
#include "billing/documents/stav_editoru.h"

#include "core/data/records_documents.h"
#include "core/data/records_patients.h"

#include <QtCore/QPointer>

class QObject;
class QSplitter;
class QWidget;

namespace hx::doklady {

/// The editor's side frames with the patient they show, its line menus and the stored layouts of its grids.
/// It works over the editor's state and controls through what it asks of the window.
class TDoplnkyEditoru {
public:
  TDoplnkyEditoru(TStavEditoru &stav, IOknoEditoru &okno) : m_stav(stav), m_okno(okno) {}

  /// The patient, passed on to both side frames.
  void SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec);
  void ClearAkt_Rec_Kartoteka();
  /// A row of the host's overview into the editor. Another row of the chain already shown only becomes the
  /// current one, without reading the database, unless `RefreshDoklad` asks for it.
  bool NactiAktDoklad(const TRec_PojDoklady &Rec_PojDoklady, bool RefreshDoklad);
  /// The side frames' lists: reloaded for the patient or emptied; their failures are swallowed.
  void NactiHisDokPoj();
  void UvolniHisDokPoj();
  void NactiZastupciDokPoj();
  void UvolniZastupciDokPoj();
  /// The side panel with the history and the representatives at its stored width.
  QWidget *vytvorDoplnky(QSplitter *rodic);
  void ulozDoplnky();
  /// The line menus of the actions the editor has, in their order.
  void vytvorNabidky();
  /// The line grids take the names and stored layouts of the tables they show.
  void nastavGridyTypu();
  /// Stores the layouts of the tables the line grids show.
  void ulozGridy();
  /// The side panel's width as stored.
  int sirkaDoplnku() const { return m_sirka; }

private:
  TOvladaceEditoru &ovl() const { return m_okno.ovladace(); }

  TStavEditoru &m_stav;
  IOknoEditoru &m_okno;
  QPointer<QObject> m_vyberLeciv; ///< the drug grid's selection whose row changes are followed
  int m_sirka = 0;
};

} // namespace hx::doklady
