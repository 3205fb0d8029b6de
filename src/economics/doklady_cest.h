// The trip documents of the home-visit service: the period's unprocessed travel logs become insurer documents
// of type 36, one per insurer and requester, and are stamped as processed with them.
#pragma once

#include "billing/run/doklady_cest.h"
#include "billing/run/doklady_poj.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "economics/HX_U_FCE_VYKAZYJIZD.h"

#include <QtCore/QList>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::ekonomika {

/// The logs' condition on the alias `vykazy` with its bound values: unprocessed, of the year and months, of
/// the doctors typed.
QString PodminkaVykazu(const THX_F_JIZDY04_Nastaveni &n, QVariantList &hodnoty);

/// The documents of one log in memory: one per insurer and (where the insurer's rate asks for it) requester,
/// each with every journey as a line, the other insurers' and requesters' journeys informative. Codebooks
/// are read through the data module.
QList<hx::billing::TDokladPoj_36> DokladyVykazu(const TVykazJizd &vykaz);

/// What stopped a run: the series had no number left for a document, or the series was held too long.
enum class TChybaDokladuCest { Zadna, CiselnaRada, RadaDrzena };

struct TBehDokladuCest {
  hx::billing::TVysledekDokladuCest vysledek;
  TChybaDokladuCest chyba = TChybaDokladuCest::Zadna;
  QString drzitele;
};

/// The run: the journeys' requesters from the patients' documents of the day, then each log's documents and its
/// stamp, written together (a log is never left with part of its documents or without its stamp). A log the
/// series cannot number stays unprocessed and stops the run; logs before it stay processed. `krok` tells the
/// label's text and `prubeh` the position among the logs. A server error is thrown with the failing log and
/// those after it unprocessed and the logs before it processed.
TBehDokladuCest SestavDokladyCest(const QSqlDatabase &db, const THX_F_JIZDY04_Nastaveni &n, const TRec_CisRada &rada,
                                  const std::function<void(const QString &)> &krok = {},
                                  const std::function<void(int pozice, int pocet)> &prubeh = {});

} // namespace hx::ekonomika
