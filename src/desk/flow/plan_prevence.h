// The plans of due vaccinations and periodic checks: which dates of a patient's vaccination terms and check
// definitions fall due up to a horizon, which of them are missed, and which are listed. Pure computations over
// what the callers read; a plan is never stored.
#pragma once

#include "core/data/records_flow.h"
#include "core/data/records_patients.h"

#include <QtCore/QList>

#include <functional>
#include <span>

namespace hx::objednavky {

/// One item a plan is made of: a vaccination term with its definition, or a check definition.
struct TPolozkaPlanu {
  QUuid defId;  ///< the vaccination definition, or the check definition
  QUuid termId; ///< the vaccination term; null for a check
  QString typ;  ///< "T" a due age, "P" a repeating interval
  qint32 roky = 0, mesice = 0, tydny = 0;
  double odRoku = 0;      ///< the age a "P" series starts at, 0 for none
  QString nazev;          ///< the plan row's name
  qint32 dobaOsetreni = 0; ///< minutes, for a booking
};

/// A recorded vaccination or check as the plan reads it.
struct TZaznamPlanu {
  QUuid defId;
  QUuid termId;
  TDateTime datum;
  bool neplatny = false;
};

/// One planned date.
struct TRadekPlanu {
  QUuid defId;
  QUuid termId;
  TDateTime datum;
  QString nazev;
  qint32 roky = 0, mesice = 0, tydny = 0;
  qint32 dobaOsetreni = 0;
  bool zmeskany = false;
};

/// The date plus whole years (as months), then months, then weeks; a month shorter than the day moves it to the
/// month's last day.
QDate PridejInterval(QDate datum, qint32 roky, qint32 mesice, qint32 tydny);

/// The plan of the items in their order, of a "P" item in ascending dates. A patient without a birth date gets
/// none. A "T" item recorded at the workplace is never planned again; its due date counts only before the horizon,
/// or on it too with `vcetneHraniceT`. A "P" series starts after its latest record, else at the age `odRoku`, else
/// at the card's opening `zalKar` (the birth date without one), and runs to the horizon. Records marked invalid
/// count as not done.
QList<TRadekPlanu> SestavPlan(TDateTime datNar, TDateTime zalKar, TDateTime horizont, const QList<TPolozkaPlanu> &polozky,
                              const QList<TZaznamPlanu> &zaznamy, bool vcetneHraniceT);
/// The dates of `SestavPlan` in its order, each handed to `radek` with its item as it is found: a list of
/// thousands of patients looks at each date once and keeps few of them.
void ProjdiPlan(TDateTime datNar, TDateTime zalKar, TDateTime horizont, const QList<TPolozkaPlanu> &polozky,
                std::span<const TZaznamPlanu> zaznamy, bool vcetneHraniceT,
                const std::function<void(const TPolozkaPlanu &, QDate)> &radek);

/// The plan item of a vaccination term (named by its definition for a "P" one) and of a check definition.
TPolozkaPlanu PolozkaOckovani(const TRec_CisOckoDef &def, const TRec_CisOckoTerm &term);
TPolozkaPlanu PolozkaProhlidky(const TRec_CisProhlidky &definice);

/// The vaccination plan of the patient over the (definition, term) pairs and the patient's vaccinations at the
/// workplace.
QList<TRadekPlanu> SestavPlanOckovani(const TRec_Kartoteka &pacient, TDateTime zalKar, TDateTime horizont,
                                      const QList<std::pair<TRec_CisOckoDef, TRec_CisOckoTerm>> &terminy,
                                      const QList<TRec_Ockovani> &zaznamy, bool vcetneHraniceT);
/// The check plan of the patient over the check definitions and the patient's checks at the workplace.
QList<TRadekPlanu> SestavPlanProhlidek(const TRec_Kartoteka &pacient, TDateTime zalKar, TDateTime horizont,
                                       const QList<TRec_CisProhlidky> &definice, const QList<TRec_Prohlidky> &zaznamy,
                                       bool vcetneHraniceT);

/// Whether a planned row of the date is listed: today or later always (not missed); earlier (missed) only with
/// `zobrazitZmeskane` and no more than `dobaZmeskani` days ago.
bool JeRadekPlanuZobrazen(TDateTime datum, TDateTime dnes, bool zobrazitZmeskane, qint32 dobaZmeskani, bool &zmeskany);
bool JeRadekPlanuZobrazen(QDate datum, QDate dnes, bool zobrazitZmeskane, qint32 dobaZmeskani, bool &zmeskany);

/// The horizon of a list's filter: type 9 the given day, any other type today plus 12 months.
TDateTime HorizontPlanu(qint32 typHranice, TDateTime hranice, TDateTime dnes = TDateTime::today());

} // namespace hx::objednavky
