// The patient account printouts: the cash receipt, the cashless tax document and the treatment price
// plan, each with its items, the recapitulation by VAT rate and the total in words.
#pragma once

#include "core/types/currency.h"
#include "print/HX_U_REP81.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

namespace hx::tisk {

enum class TDruhTiskuUctu { PokladniDoklad, DanovyDoklad, CenovyPlan };

/// One row of the recapitulation: the rate in per cent, the tax base and the tax.
struct TRadekDph {
  double dph = 0;
  Currency zakladDph;
  Currency cenaDph;
};
struct TPolozkaDph {
  double dphPol = 0;
  Currency cenaPol;
  Currency cenaDphPol; ///< zero for an item without a receipt line
};
/// The recapitulation of the items by rate, sorted by rate.
QList<TRadekDph> RekapitulaceDph(const QList<TPolozkaDph> &polozky);
/// The whole units of the total in Czech words (feminine), a blank and the currency symbol; empty for a
/// zero total.
QString CastkaSlovy(Currency celkem, const QString &symbolMeny);

/// Reads the account into the printout's datasets on the run's connection (the account, its items and
/// the recapitulation) and returns the currency symbol. The datasets stay open for the report.
class TSpojeniTisku;
QString NactiUcetTisku(TDruhTiskuUctu druh, const QUuid &ucetId, TSpojeniTisku &spojeni);

/// The print operations the accounts module calls after the printout's settings dialog. True when the
/// run ended without error (a template that cannot be found prints nothing, silently).
bool TiskPokladnihoDokladu(const QUuid &ucetId, const THX_F_REP82_Nastaveni &nastaveni);
bool TiskBezhotovostnihoDokladu(const QUuid &ucetId, const THX_F_REP118_Nastaveni &nastaveni);
bool TiskCenovehoPlanu(const QUuid &ucetId, const THX_F_REP90_Nastaveni &nastaveni);

} // namespace hx::tisk
