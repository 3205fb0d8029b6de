// Issuing an account outside its frame's editing: the receipt kind and the issuer chosen, the receipt's number
// assigned with its own messages and the account printed through its print settings (the frame's and the
// overview's actions).
#pragma once

#include "economics/ucty.h"

class QWidget;

namespace hx::ucty {

/// Asks the receipt kind when the surgery or the workplace issues cashless documents; cash otherwise.
bool VyberTypuUcetDokladu(QWidget *rodic, TTypUcetDoklad &typ);
/// The issuer: the signed-in user, or with the user option the one chosen in the picker. False when cancelled or
/// the chosen user may not be named.
bool VyberVystavitele(QWidget *rodic, TVystavitel &vystavitel);
/// Issues the receipt of a stored account with its own messages.
bool PridelCisloDokladuUctu(QWidget *rodic, const TRec_Ucty &zahlavi, TTypUcetDoklad typ);
/// The print-settings dialog of the account's kind and its printout; false when cancelled or failed.
bool VytiskniUcet(QWidget *rodic, const TRec_Ucty &zahlavi, bool bezhotovostni);

/// How printing a stored account ended.
enum class TTiskUctu {
  Nenacten, ///< not found, or its read failed (the failure said under the caller's caption)
  Nevydan,  ///< its receipt was not issued: nothing printed
  Vytisten  ///< printed, or its print settings cancelled
};
/// Prints the stored account `id` as stored now: an account without its receipt has the receipt's kind chosen and
/// its number assigned first. `z` holds the header as read.
TTiskUctu VytiskniUlozenyUcet(QWidget *rodic, const QSqlDatabase &db, const QUuid &id, const QString &titulek, TRec_Ucty &z);

} // namespace hx::ucty
