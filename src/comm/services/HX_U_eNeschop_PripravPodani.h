// The content of the four submissions the practice sends — the decision at the start, the decision at the start
// and end together, the confirmation of duration and the treating doctor's report — built from a stored
// certificate and its event. An empty source leaves its element out; the service judges what is missing.
#pragma once

#include "comm/services/HX_U_IkreDpnPripravPodani_v1_API_1_14.h"
#include "core/data/records_flow.h"

namespace hx::eneschop {

/// The insurance administrator's code as the wire knows it; any code not in its list is "101".
SpravcePojisteniType PrevedSpravcePojisteni(const QString &kod);

/// Whose name the doctor of a submission carries.
enum class TLekarPodani { Vystavil, Rozhodl, Udalost };

PojistenecDpnType VytvorPojistence(const TRec_Neschopenky &n);
AdresaDpnType VytvorAdresuPobytu(const TRec_Neschopenky &n);
IdentifikaceZamestnaniType VytvorZamestnani(const TRec_Neschopenky &n);
LekarType VytvorLekare(const QString &jmenoLekare);
UpresneniNeschopnostiType VytvorUpresneniNeschopnosti(const TRec_Neschopenky &n);
/// The permitted outings; none without their first day.
std::optional<VychazkyType> VytvorVychazky(const TRec_Neschopenky &n);

PodaniRdpn1Type VytvorPodaniRdpn1(const TRec_Neschopenky &n);
PodaniRdpn3Type VytvorPodaniRdpn3(const TRec_Neschopenky &n);
PodaniPtdpnType VytvorPodaniPtdpn(const TRec_Neschopenky &n, const TRec_NeschopenkyUdalosti &u);
PodaniHolType VytvorPodaniHol(const TRec_Neschopenky &n, const TRec_NeschopenkyUdalosti &u);

IkrDpnPripravPodaniRdpn1VstupDataType VytvorPozadavekData_Rdpn1(const TRec_Neschopenky &n);
IkrDpnPripravPodaniRdpn3VstupDataType VytvorPozadavekData_Rdpn3(const TRec_Neschopenky &n);
IkrDpnPripravPodaniPtdpnVstupDataType VytvorPozadavekData_Ptdpn(const TRec_Neschopenky &n, const TRec_NeschopenkyUdalosti &u);
IkrDpnPripravPodaniHolVstupDataType VytvorPozadavekData_Hol(const TRec_Neschopenky &n, const TRec_NeschopenkyUdalosti &u);

} // namespace hx::eneschop
