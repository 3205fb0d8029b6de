// The printouts of the laboratory page: the shown results of a lab report ("LABVYS_Vysledky") and a consult
// report ("KONZVYS_A4", "KONZVYS_A5"), named reports of the report engine that the program carries.
#pragma once

#include "comm/lab/vysledky_laboratore.h"
#include "core/data/records_patients.h"

#include <QtCore/QMap>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

class QWidget;

namespace hx::tisk {
class TPametovyDataset;
}

namespace hx::lab {

inline constexpr const char kSestavaVysledku[] = "LABVYS_Vysledky";

/// Enters the built-in reports of the page; a report of the same name in the report project wins.
void ZapisSestavyLaboratore();

/// The rows the results print lists: kind, method, time, result, unit, evaluation, limits, note; every kind of
/// the block, in tab order, each kind's rows as its list shows them (microbiology items with their agents).
void NaplnDataTiskuVysledku(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok,
                            const TRec_Param_HodnoceniLabVys &barvy, hx::tisk::TPametovyDataset &ds);
/// The results print's parameters: patient, birth number, sampling time, labs, block.
QMap<QString, QVariant> ParametryTiskuVysledku(const TRec_Kartoteka &pacient, const TRec_LabHlav &hlav,
                                               const TRadekBloku &blok);
/// Previews the shown results of the report and block; the patient is read by the header's `pacId`.
void TiskVysledkuLaboratore(QWidget *okno, const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok,
                            const TRec_Param_HodnoceniLabVys &barvy);

/// The consult report's parameters "Pacient", "Bydliste", "RodCis", "PredmetVysetreni", "TextVysetreni".
QMap<QString, QVariant> ParametryTiskuKonzultace(const TRec_Kartoteka &pacient, const QString &nazevZpravy,
                                                 const QString &textZpravy);

} // namespace hx::lab
