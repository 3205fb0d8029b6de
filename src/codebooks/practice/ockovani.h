// The vaccination definitions with their terms and the periodic check definitions, without their windows:
// the checks of a term's interval and age limits, the definitions' checks, their saves in one transaction,
// and the deletion of a definition that given vaccinations or patients' checks refer to.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "core/data/records_flow.h"

namespace hx::ciselniky {

/// An age limit is a year and quarters of it: a fraction of 0, .25, .50 or .75.
bool JeCtvrtinaRoku(double vek);
/// The two quarter-year checks and the order of the limits; the controls are named `<prefix>OdRoku` and
/// `<prefix>DoRoku`.
ChybaZadani KontrolaVeku(double odRoku, double doRoku, const QString &prefix);
/// The term dialog's checks: a name, an interval unless the definition is voluntary, the age limits.
ChybaZadani KontrolaTerminu(const TRec_CisOckoTerm &term, bool dobrovolne);

/// The terms of a definition in the order of their sort key.
QList<TRec_CisOckoTerm> NactiTerminy(const QSqlDatabase &db, const QUuid &defId);
/// A definition with its terms ("T") or its period term ("P"): name, unique name, type, workplace, the
/// period's interval and ages, at least one term (`E_Def_Nazev`, `CB_Def_Typ`, `E_Def_Pracoviste`,
/// `E_Term_Roky`, `G_Terminy`).
ChybaZadani KontrolaDefiniceOckovani(const QSqlDatabase &db, const TRec_CisOckoDef &def, const QList<TRec_CisOckoTerm> &terminy);
/// The definition and its terms replaced whole, the terms' ids kept; in the caller's transaction.
QSqlRecord UlozDefiniciOckovani(const QSqlDatabase &db, const TRec_CisOckoDef &def, const QList<TRec_CisOckoTerm> &terminy,
                                bool novy);
/// Given vaccinations refer to the definition.
bool JeOckovaniPouzito(const QSqlDatabase &db, const QUuid &id);
void SmazDefiniciOckovani(const QSqlDatabase &db, const QUuid &id);

/// A periodic check definition's checks (`E_nazev`, `CB_Typ`, `E_Roky`, `E_pracoviste`, `E_OdRoku`,
/// `E_DoRoku`, `CB_TypFormulareProhlidky`).
ChybaZadani KontrolaProhlidky(const QSqlDatabase &db, const TRec_CisProhlidky &rec);
/// Every column; the sort key of a "T" check by the rule, of any other type the day 0 (30.12.1899).
QSqlRecord UlozProhlidku(const QSqlDatabase &db, const TRec_CisProhlidky &rec, bool novy);
/// Patients' checks refer to the definition.
bool JeProhlidkaPouzita(const QSqlDatabase &db, const QUuid &id);
/// Marks the definition invalid (and no longer active).
void ZneplatniProhlidku(const QSqlDatabase &db, const QUuid &id);

} // namespace hx::ciselniky
