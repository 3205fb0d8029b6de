// What the insurer document editor's steps ask of its window: a message, the focus, the boxes' values, the
// controls by name, the refresh of the modes and actions, the window's own document operations and the host's
// callbacks. The window implements it; the steps never name the window.
#pragma once

#include "billing/documents/model_dokladu.h"
#include "billing/documents/ovladace_editoru.h"
#include "billing/documents/rezimy_dokladu.h"

#include "core/data/records_documents.h"
#include "core/data/records_lines.h"
#include "core/types/datetime.h"

#include "ui/infra/zprava.h"

#include <QtCore/QHash>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlRecord>

#include <functional>

class QAction;
class QLineEdit;
class QWidget;
class TVkDBGrid;
struct TRec_Cenik;

namespace hx::doklady {

class IOknoEditoru {
public:
  /// The host's way to record a regulatory fee in the patient's account; unset outside the patient card.
  using ZaznamPoplatku = std::function<bool(const TRec_PojDoklady &, const TRec_PojVykony &, const TRec_Cenik &)>;

  virtual ~IOknoEditoru() = default;

  // ---- the user --------------------------------------------------------------------------------------------
  /// Shows the message over the editor; the button chosen.
  virtual QMessageBox::StandardButton zprava(const hx::ui::Zprava &z) = 0;
  /// A Yes/No question over the editor; true for Yes.
  virtual bool dotaz(const QString &titulek, const QString &text, bool vychoziNe) = 0;

  // ---- controls --------------------------------------------------------------------------------------------
  /// The editor as the parent of the actions and menus its steps make, and where they find a control by name.
  virtual QWidget *widget() = 0;
  /// The form hosting the editor; null when none.
  virtual QWidget *formular() const = 0;
  virtual TOvladaceEditoru &ovladace() = 0;
  /// Puts an action among the editor's own, suspended and resumed with them as the page is left and shown.
  virtual void pridejAkci(QAction *a) = 0;
  /// The boxes of the panels by their control names.
  virtual QLineEdit *pole(const QString &nazev) const = 0;
  virtual QString hodnota(const QString &nazev) const = 0;
  virtual void nastav(const QString &nazev, const QString &text) = 0;
  virtual const QHash<QString, QLineEdit *> &edity() const = 0;
  /// Gives the focus to the control of that name (a check's field name), when it exists.
  virtual void fokus(const QString &nazev) = 0;

  // ---- the line pages and their grids ---------------------------------------------------------------------
  /// The current row of the kind's grid; -1 without one.
  virtual int radekMrizky(DruhRadku druh) const = 0;
  virtual void nastavRadekMrizky(DruhRadku druh, const QModelIndex &i) = 0;
  virtual void fokusMrizky(DruhRadku druh) = 0;
  /// Brings the kind's page to the front.
  virtual void ukazStranku(DruhRadku druh) = 0;
  /// The page in front.
  virtual ZalozkaRadku strankaRadku() const = 0;

  // ---- the database ----------------------------------------------------------------------------------------
  virtual QSqlDatabase spojeni() const = 0;
  /// The connection that carries the change's write transaction and the lock of the stored header.
  virtual QSqlDatabase spojeniZmeny() const = 0;

  // ---- the window's refresh and its boxes ------------------------------------------------------------------
  virtual void NastavOvladaniRezimu() = 0;
  virtual void NastavDostupnostFunkci() = 0;
  /// Back to browsing the document: the mode, the boxes and the actions that go with it.
  virtual void prejdiDoProhlizeni() = 0;
  virtual void SkryjPanelyTypu() = 0;
  virtual void zobrazZahlavi() = 0;
  virtual void prectiZahlavi() = 0;
  /// The grid's current row of the table in the line boxes of the type; the table's empty row without one.
  virtual void zobrazRadek(TVkDBGrid *grid, TPametovaTabulka *t, const QString &typ) = 0;
  /// The same for the kind's grid and the document's table of the kind.
  virtual void zobrazRadekDruhu(DruhRadku druh, const QString &typ) = 0;
  /// Shows a row of a line table in the line boxes of the type.
  virtual void zobrazHodnoty(const QSqlRecord &r, const QString &typ) = 0;
  virtual QSqlRecord prectiRadek(TPametovaTabulka *t, const QString &typ, QSqlRecord r) const = 0;

  // ---- the document ----------------------------------------------------------------------------------------
  /// Starts a change of the stored document: refuses a billed or invalid one, locks its header row.
  virtual bool zahajZmenu() = 0;
  /// Ends the change: flags cleared, browse mode, the header row released.
  virtual void ukonciZmenu() = 0;
  virtual bool DetailDoklad(const TRec_PojDoklady &Rec_PojDoklady) = 0;
  virtual bool UlozeniDokladu() = 0;
  virtual void ZalozDoklad(qint32 funkce, const TRec_PojDoklady &Rec_PojDoklady) = 0;
  virtual bool PreuctovaniDoklad(const TRec_PojDoklady &Rec_PojDoklady) = 0;
  // One step's work another step starts.
  virtual void NovyVykon(bool AutRad, const TRec_PojVykony &Rec_PojVykony) = 0;
  virtual TDateTime UrciDatNar() const = 0;
  virtual void DohledejPojistence() = 0;
  virtual void NastavEditaciPma36() = 0;

  // ---- the host --------------------------------------------------------------------------------------------
  /// The host shows its list of documents again with `h` current.
  virtual void zobrazDokladyHostitele(const TRec_PojDoklady &h) = 0;
  /// The host hears that the document was left (the standalone window closes).
  virtual void zpetDokladHostitele() = 0;
  virtual const ZaznamPoplatku &zaznamPoplatku() const = 0;
};

} // namespace hx::doklady
