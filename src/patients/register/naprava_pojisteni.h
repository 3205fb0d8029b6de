// The insurance repair of unbilled insurer documents without its window: the documents of a year's months whose
// insured number, insurer, insurance code or kind differ from the patient's insurance row of the last day of care,
// and their rewrite.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::registr {

/// One document to repair with the values of the insurance row.
struct TOpravaPojisteniDokladu {
  qint16 rok = 0;
  qint32 dokl = 0;
  QString cisPojist, kodPoj, pojisteni, druhPojisteni;
};

/// The documents with a patient, of the year and months, not yet in a batch, by number.
QList<TOpravaPojisteniDokladu> NactiDokladyKNaprave(const QSqlDatabase &db, qint16 rok, qint16 mesicOd, qint16 mesicDo);

/// Rewrites the documents in one transaction of its own (a null value of the row as an empty text); `prubeh` after
/// each one. A failure of any document rolls back all of them and is thrown (EHX_Databaze), with `chybny` the
/// document it failed on; the count of documents changed.
qint32 NapravPojisteniDokladu(const QSqlDatabase &db, const QList<TOpravaPojisteniDokladu> &doklady,
                              TOpravaPojisteniDokladu &chybny, const std::function<void(int)> &prubeh = {});

} // namespace hx::registr
