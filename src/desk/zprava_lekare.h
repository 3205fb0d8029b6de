// The doctor's plain-text report of a patient, one per report circle: reading, locking and saving it.
#pragma once

#include "core/data/records_patients.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

namespace hx::desk {

struct TZpravaLekare {
  qint32 id = 0; ///< 0 while the report is not stored
  QString ttt;
};

/// The patient's report of the circle (users without a circle share the reports without one). A report stored
/// before reports knew their patient is found by the birth number, never by an empty one.
bool NactiZpravuLekare(const QSqlDatabase &db, qint32 pacId, const QString &rodCis, const QString &okruh,
                       TZpravaLekare &zprava);
/// Locks the stored report for the open transaction: false when it is gone or another session holds it.
bool ZamkniZpravuLekare(const QSqlDatabase &db, qint32 id);
/// Writes the text into the report (a new row when `zprava.id` is 0); an empty text removes the stored report.
/// Runs in the transaction the caller holds.
void ZapisZpravuLekare(const QSqlDatabase &db, TZpravaLekare &zprava, qint32 pacId, const QString &rodCis,
                       const QString &okruh, const QString &text);

/// The named report of the printout by paper format (1 A4, 2 A5) and header.
QString NazevSestavyZpravy(qint32 format, bool hlavicka);
/// The printout's parameters: the start position (centimetres to skip), the patient's name, address, birth number
/// and insurer, and the text to print.
QMap<QString, QVariant> ParametryTiskuZpravy(const TRec_Kartoteka &p, qint32 pozice, const QString &kodPoj,
                                             const QString &text);

} // namespace hx::desk
