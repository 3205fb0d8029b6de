// Moving an insurer document chain to another patient or workplace, and refreshing its insurance data from the
// patient's insurance history.
#pragma once

#include "core/data/records_documents.h"

#include <QtSql/QSqlDatabase>

namespace hx::doklady {

/// Why a move or a refresh was refused.
enum class ChybaPresunu { Zadna, Vyuctovan, BezPojisteni };

/// The caption and text of a refusal for the operation of that caption.
QString textChybyPresunu(ChybaPresunu chyba);

/// The chain (`rok`, `ldoklpo`) to the patient: his insurance at the end of the document's month goes into its rows
/// (and into the line extensions of 05, 36, 80 when the insured number changes), the patient is marked for an
/// insurance check. A billed chain is refused (its insurer holds it already), as is a patient without insurance in
/// that month. One transaction; server errors are thrown with nothing written.
ChybaPresunu PresunDokladuPacientovi(const QSqlDatabase &db, const TRec_PojDoklady &doklad, qint32 pacId);
/// The chain to the workplace; a billed chain is refused.
ChybaPresunu PresunDokladuNaPracoviste(const QSqlDatabase &db, const TRec_PojDoklady &doklad, const QString &pracoviste);
/// The chain's insurance data from its own patient's insurance; a billed chain is refused.
ChybaPresunu AktualizujPojisteniDokladu(const QSqlDatabase &db, const TRec_PojDoklady &doklad);

} // namespace hx::doklady
