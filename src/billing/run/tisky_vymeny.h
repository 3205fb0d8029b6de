// The prints of the insurer data exchange: the error protocol by doctor ("R_Chyby") and the wrong insured numbers of
// a check-file import ("DOK07_ChybnaCisPojist"), layouts the program carries on the report engine.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"
#include "print/sestava.h"

#include <QtSql/QSqlDatabase>

namespace hx::billing {

/// Enters the two layouts among the reports the program carries; a report of the same name in the project file wins.
void RegistrujSestavyVymeny();
/// The layout the program carries under the name; empty for another name.
QByteArray SablonaSestavyVymeny(const QString &nazev);

/// The rows of the error protocol print ("DS_Chyby"): the rows with a doctor code, each with the doctor's name
/// valid on `den` (`icp_naz`), by doctor and document.
void NactiDataTiskuChyb(const QSqlDatabase &db, TDateTime den, hx::tisk::TPametovyDataset &ds);

} // namespace hx::billing
