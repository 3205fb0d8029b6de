// The look-ups' answers made into program records: one item taken as it is, or the user's choice among several
// through the pick dialog of service data, whose tables are filled here in answer order.
#pragma once

#include "comm/services/HX_U_IkreDpnSpravaIcpe_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratAdresuPojistence_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratPripady_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratZamestnavatelePojistence_v1_API_1_14.h"
#include "comm/services/HX_U_eNeschop_Common.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace hx::eneschop {

/// Which list the pick dialog shows.
enum class TDruhVyberu { Icpe, Adresy, Zamestnani, Pripady };

/// One pick table: its column names (the first is `index`, the item's 0-based position) and its rows.
struct TTabulkaVyberu {
  TDruhVyberu druh = TDruhVyberu::Icpe;
  QStringList sloupce;
  QList<QVariantList> radky;
};

/// The pick dialog: the 1-based row the user chose, 0 when closed without a choice. Installed by the dialog's
/// unit; while none is installed nothing can be chosen.
std::function<int(const TTabulkaVyberu &)> &VyberPolozkyENeschop();

TTabulkaVyberu NaplnMD_RegistraceIcpe(const QList<RegistraceIcpeVystupType> &seznam);
TTabulkaVyberu NaplnMD_Adresy(const QList<AdresaUplnaType> &seznam);
TTabulkaVyberu NaplnMD_Zamestnani(const QList<ZamestnaniZamestnavatelemDpnType> &seznam);
TTabulkaVyberu NaplnMD_Pripady(const QList<PripadDpnType> &seznam);

void NaplnRec_eNeschop_RegistraceIcpe(const RegistraceIcpeVystupType &z, TRec_eNeschop_RegistraceIcpe &r);
void NaplnRec_eNeschop_AdresaUplna(const AdresaUplnaType &z, TRec_eNeschop_AdresaUplna &r);
void NaplnRec_eNeschop_ZamestnaniZamestnavatelem(const ZamestnaniZamestnavatelemDpnType &z,
                                                 TRec_eNeschop_ZamestnaniZamestnavatelem &r);
void NaplnRec_eNeschop_PripadDpn(const PripadDpnType &z, TRec_eNeschop_PripadDpn &r);

/// The readers: the output cleared first; no list or an empty one is false without a word; one registration or
/// address is taken as it is; anything else goes through the pick dialog, and a closed dialog is false.
bool ZvolRegistraciIcpe(const std::optional<IkrDpnVratIcpeVystupDataType> &data, TRec_eNeschop_RegistraceIcpe &r);
bool ZvolAdresu(const std::optional<IkrDpnVratAdresuPojistenceVystupDataType> &data, TRec_eNeschop_AdresaUplna &r);
bool ZvolZamestnani(const std::optional<IkrDpnVratZamestnavatelePojistenceVystupDataType> &data,
                    TRec_eNeschop_ZamestnaniZamestnavatelem &r);
bool ZvolPripad(const std::optional<IkrDpnVratPripadyVystupDataType> &data, TRec_eNeschop_PripadDpn &r);

} // namespace hx::eneschop
