// The bank file of the commissions: one bulk payment order for the commissions paid by bank transfer, in the
// fixed-column "UHL1" format for the bank "0100" and in "HD:11" records for every other bank.
#pragma once

#include "core/types/currency.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace hx::sestavy {

/// The payer: the practice's name and its bank group of the practice parameters.
struct TPrikazce {
  QString nazev;
  QString b_ucet;
  QString b_kod;
  QString b_oznaceniPrikazce;
  QString b_oznaceniUctuPrikazce;
};

/// One requester row of the commissions.
struct TPlatbaProvize {
  QString zadatel;
  QString naz;
  QString b_ucet;
  /// Empty when no commission step was found.
  std::optional<Currency> provize;
  bool provizePrikUh = false;
};

/// The due date: the 15th of the month of `dnes`, moved back to a Friday when it falls on a weekend.
QDate DatumSplatnostiPrikazu(const QDate &dnes);
/// The default file name, without a folder: "prikaz_MM_YYYY.kpc" for the bank "0100", else ".cdf".
QString VychoziSouborPrikazu(const QString &kodBanky, int rok, int mesic);
/// The file's bytes: ASCII lines ending with CR LF; the rows that are payments (an account, a commission above
/// 0, paid by transfer) in their order.
QByteArray SouborPrikazu(const TPrikazce &prikazce, const QList<TPlatbaProvize> &zadatele, const QDate &dnes);

} // namespace hx::sestavy

namespace hx::sestavy {
/// The commission of an amount at a percent: whole crowns, an exact half to the even crown.
Currency VypoctiProvizi(const Currency &castka, double procenta);
} // namespace hx::sestavy
