// What the result and consult-report frames of the laboratory page share: the host's callbacks, grid and dataset,
// the functionality they serve, telling the host of a mode change, the desk whose daily note they write into,
// and the clipboard.
#pragma once

#include "core/data/HX_U_FCE_CallBack.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QAbstractItemModel;
class QAction;
class TVkDBGrid;

namespace hx::desk {
class TRozhraniDesky;
}

/// The frames only browse.
enum TAktRezimLabVys { RezimProhlizeniVysledku };

class TRamecLaboratore : public QWidget {
  Q_OBJECT
public:
  /// What a result or report frame serves: nothing yet, the patient card, or a window of its own.
  enum TAktFunkcnostLabVys { FunkcnostNone, FunkcnostKartaPacienta, FunkcnostSamostatneVysledky };

  explicit TRamecLaboratore(QWidget *parent = nullptr);
  ~TRamecLaboratore() override;

  void SetProcedure_ParentObject_NastavAktRezim(TParentObject_NastavAktRezim procProm);
  void SetProcedure_ParentObject_UmozniZakazFunkce(TParentObject_UmozniZakazFunkce procProm);
  void SetProcedure_ParentObject_ZobrazVysledky(TParentObject_ZobrazVysledky procProm);
  void SetGrid_ParentObject_PrehledVysledku(TVkDBGrid *grid);
  void SetData_ParentObject_DataPrehledVysledku(QAbstractItemModel *data);
  void SetFunkcnostKarta();
  void SetFunkcnostSamostatnyDoklad();

  QPointer<QWidget> ParentForm;
  TParentObject_NastavAktRezim ParentObject_NastavAktRezim;
  TParentObject_UmozniZakazFunkce ParentObject_UmozniZakazFunkce;
  TParentObject_ZobrazVysledky ParentObject_ZobrazVysledky;
  QPointer<TVkDBGrid> ParentObject_PrehledVysledku;
  QPointer<QAbstractItemModel> ParentObject_DataPrehledVysledku;
  QPointer<QWidget> AktivniPrvek;
  TAktRezimLabVys AktRezim = RezimProhlizeniVysledku;
  TAktFunkcnostLabVys AktFunkcnost = FunkcnostNone;
  /// Set by the host before activation: a patient is open on the desk.
  bool PacientOtevren = false;

protected:
  /// Stores the desk and clears every host reference.
  void prevezmiHostitele(QWidget *owner);
  /// Tells the host of the mode, unless the frame serves the card while no patient is open; the host's
  /// exception is swallowed.
  void povedHostiteli();
  /// The interface of the desk the frame was created on; null on any other owner.
  hx::desk::TRozhraniDesky *desk() const;
  /// An action of the frame's list, whose shortcut works while the focus is inside the frame.
  QAction *akce(const char *jmeno, const QString &titulek, const QString &napoveda);
  /// Empty text leaves the clipboard as it was.
  static void doSchranky(const QString &text);
};
