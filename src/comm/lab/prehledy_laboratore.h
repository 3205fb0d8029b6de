// The overviews of the desk's laboratory page: the patient's lab result headers and consult reports merged into
// one list, and the patient's electronic lab requests with the sent flag of their queued file.
#pragma once

#include "core/data/records_lab.h"
#include "core/data/records_requests.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>
#include <QtSql/QSqlDatabase>

namespace hx::lab {

/// The conditions of one list besides the patient's: the filter's and the workplace right's, each a complete
/// condition on the list's table, and the values bound to their placeholders in order.
struct TPodminkyPrehledu {
  QStringList labHlav;
  QStringList konzZpravy;
  QStringList elZadanky;
  QVariantList hodnotyLabHlav;
  QVariantList hodnotyKonzZpravy;
  QVariantList hodnotyElZadanky;
};

/// One line of the results overview: the record the frames take and the line's description.
struct TRec_VysledkyPrehledu : TRec_Vysledky {
  QString popisVysledku; ///< "Laboratorní vyšetření", or the report's title
};

/// The results overview of a patient, sorted by patient, date, requester and lab. With `nerozlisovatCas` the
/// lab headers give one line per day, lab and requester (the all-zero id, the day without its time), wherever
/// the headers of that day stand among the others.
QList<TRec_VysledkyPrehledu> NactiPrehledVysledku(const QSqlDatabase &db, qint32 pacId, const TPodminkyPrehledu &podminky,
                                          bool nerozlisovatCas);

/// One request of the overview with the sent flag of its queue row.
struct TRadekZadanky {
  TRec_ElZadanky zadanka;
  bool odeslan = false;
};
QList<TRadekZadanky> NactiPrehledZadanek(const QSqlDatabase &db, qint32 pacId, const TPodminkyPrehledu &podminky);

/// The line's position in the overview (lines in its order): the line of that id, or (without an id) the first line
/// of that day, or the last line for a zero date; -1 in an empty list.
int NajdiRadekVysledku(const QList<TRec_VysledkyPrehledu> &radky, const TRec_Vysledky &hledany);

} // namespace hx::lab
