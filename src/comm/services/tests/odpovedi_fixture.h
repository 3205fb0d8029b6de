// Answers of the e-sick-leave services as the administration composes them: the answer element in the service's
// namespace with its header, the application status and the data.
#pragma once

#include <QtCore/QByteArray>

#ifndef NS_M
#define NS_M "urn:cz:isvs:cssz:schemas:IkrMessageTypes:v1"
#define NS_D "urn:cz:isvs:cssz:schemas:IkreDpnMessages:v1"
#endif

namespace hx::eneschop::testing {

/// An answer element of the service's namespace with the administration's header, the status and the data.
inline QByteArray odpovedSluzby(const char *prvek, const char *ns, const QByteArray &status, const QByteArray &data,
                                const char *kanal = "e-Vypravna") {
  return QByteArray("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                    "<o:") + prvek + " xmlns:o=\"" + ns + "\" xmlns:d=\"" NS_D "\" xmlns:m=\"" NS_M "\" verzeSluzby=\"1.14\">"
         "<d:OdpovedHlavicka><d:KodSluzby>X</d:KodSluzby><d:PozadavekInfo><m:Cas>2024-03-05T10:11:12.345+01:00</m:Cas>"
         "<m:Popis>P</m:Popis><m:VstupniKanalId>" + kanal + "</m:VstupniKanalId><m:PozadovanyVystupniKanalId>IKRWS"
         "</m:PozadovanyVystupniKanalId></d:PozadavekInfo><d:OdpovedInfo><m:Cas>2024-03-05T10:11:13Z</m:Cas><m:Status>"
         "<m:VysledekKod>OK</m:VysledekKod></m:Status></d:OdpovedInfo><d:JednotneEvidencniCislo>"
         "6f7a1f6e-0d1e-4a53-9a8e-000000000001</d:JednotneEvidencniCislo></d:OdpovedHlavicka>" + status + data +
         "</o:" + prvek + "></s:Body></s:Envelope>";
}

inline QByteArray statusSluzby(const QByteArray &kod, const QByteArray &detail = {}) {
  return "<m:AplikacniStatus><m:VysledekKod>" + kod + "</m:VysledekKod>" + detail + "</m:AplikacniStatus>";
}

} // namespace hx::eneschop::testing
