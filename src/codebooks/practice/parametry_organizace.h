// The organisation parameters without their dialog: the texts of the insurer data-interface versions, the
// three number masks, and the endpoint addresses that an installation offers for each online service.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace hx::ciselniky {

/// The 30 versions in the order of the interface-version enumeration (item index = ordinal).
QStringList TextyDatovychRozhrani();

/// "RRRR" with the year, "POJ" with the insurer's code, then one "X" per digit.
QString MaskaFaktury(bool rok, bool kodPoj, int rozsah);
/// The trimmed prefix, "RRRR" with the year, one "X" per digit.
QString MaskaReceptu(const QString &prefix, bool rok, int rozsah);
/// The trimmed prefix, "RRRR" or else "RR" with the year, one "X" per digit.
QString MaskaZadanky(const QString &prefix, bool rokRRRR, bool rokRR, int rozsah);

/// The production and test addresses of a service's endpoint parameter ("eRpURL1", "eNeschopURL",
/// "eetURL", "VZPB2BURL"): the installation's host names (registry values `<parametr>_Produkce` and
/// `<parametr>_Test` under "SOFTWARE\Tarvin\HX\AdresySluzeb") followed by the service's path; none without them.
QStringList NabizeneAdresy(const QString &parametr);

} // namespace hx::ciselniky
