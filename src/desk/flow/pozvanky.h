// The invitations to due checks and vaccinations: for every patient in care at a workplace, the due and missed
// items of the chosen check definitions and vaccination terms up to a day, by the plan rules.
#pragma once

#include "desk/flow/ockovani.h"

#include "core/data/records_flow.h"

#include <QtCore/QList>
#include <QtSql/QSqlDatabase>

namespace hx::objednavky {

/// One listed item of a patient: a check (with `cisProhId`) or a vaccination (with `cisDefId` and `cisTermId`).
struct TRadekPozvanky {
  qint32 pacId = 0;
  QString pacient;
  QUuid cisProhId, cisDefId, cisTermId;
  TDateTime datum;
  qint32 dobaOsetreni = 0;
  QString nazev;
  bool zmeskanaProhlidka = false;
  bool zmeskaneOckovani = false;
};

/// The day and the missed-days settings of each kind.
struct TVolbyPozvanek {
  TDateTime horizont;
  bool zmeskaneProhlidky = true;
  qint32 dobaZmeskanychProhlidek = 30;
  bool zmeskanaOckovani = true;
  qint32 dobaZmeskanychOckovani = 30;
  TDateTime dnes = TDateTime::today();
};

/// The patients in care (care type "1", not archived) at the workplace, by surname, first name and birth number;
/// per patient the checks in the order of `prohlidky`, then the vaccinations in the order of `ockovani`, a
/// periodic item by its dates. The records of the workplace are read once per kind, not once per patient.
QList<TRadekPozvanky> SestavPozvanky(const QSqlDatabase &db, const QString &pracoviste,
                                     const QList<TRec_CisProhlidky> &prohlidky, const QList<TTerminOckovani> &ockovani,
                                     const TVolbyPozvanek &volby);

} // namespace hx::objednavky
