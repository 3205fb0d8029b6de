// Marking lines of a billed insurer document for re-billing, and invalidating single stored lines under the
// document's row lock.
#pragma once

#include "billing/documents/model_dokladu.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QPair>
#include <QtSql/QSqlDatabase>

namespace hx::doklady {

/// The rights of the marking and invalidation and the caption of their refusal.
inline constexpr const char *kPravoPreuctovani = "DOK_Preuctovani";
inline constexpr const char *kPravoZneplatneni = "DOK_Zneplatneni";
QString titulekPrava(const QString &pravo);

/// Toggles the mark of one line (`ozn` lives only in memory); false when the row does not exist.
bool prepniOznaceni(TPametovaTabulka &tabulka, int radek);
/// Sets the mark of every line.
void oznacVse(TPametovaTabulka &tabulka, bool oznacit);
/// True when a line of one of the document's tables is marked (procedures first, then drugs, then aids).
bool JeOznacenRadek(const TDokladEditoru &doklad);

/// Why writing a line's invalid flag failed.
enum class ChybaPlatnosti { Zadna, Nevyuctovan, Neplatny, Zamcen, Smazan, Databaze };
/// The box of a failure (caption, text); the server's message follows a database error.
QPair<QString, QString> textPlatnosti(ChybaPlatnosti chyba, const QString &zprava = {});

/// Writes the invalid flag of one stored line (`PojVykony` for procedures, `PojLeciva` for drugs and aids): 1 for
/// an invalid line, NULL for a valid one. The document's header row is locked first and its batch and invalid
/// flag read again inside the transaction, so that a concurrent re-billing or change of the document is not raced.
ChybaPlatnosti NastavPlatnostRadku(const QSqlDatabase &db, const QUuid &dokladId, DruhRadku druh, const QUuid &radekId,
                                   bool neplatny, QString *zprava = nullptr);

/// The document's line table of the kind; null for a type without it.
TPametovaTabulka *tabulkaDruhu(const TDokladEditoru &d, DruhRadku druh);
/// Turns the invalid flag of the row `radek` of the kind's table over: stored as NastavPlatnostRadku does, then
/// shown in the table. A document not billed yet is `Nevyuctovan`; without such a row nothing is done (`Zadna`).
ChybaPlatnosti prepniPlatnostRadku(const QSqlDatabase &db, const TDokladEditoru &d, DruhRadku druh, int radek,
                                   QString *zprava = nullptr);

} // namespace hx::doklady
