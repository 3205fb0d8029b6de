// Answers of a local sales-registration portal as the EET v3 standard composes them: an accepted receipt with its
// FIK and a refused one with the authority's error.
#pragma once

#include "comm/services/HX_U_EET.h"
#include "platform/soap/tests/peer.h"

#include <string>

namespace hx::eet::testing {

inline std::string odpovedPrijata(const std::string &fik) {
  return hx::soap::testing::obalka(std::string("<eet:Odpoved xmlns:eet=\"") + kNsEET +
                                   "\"><eet:Hlavicka uuid_zpravy=\"x\" bkp=\"y\" dat_prij=\"2025-03-07T10:00:01+01:00\"/>"
                                   "<eet:Potvrzeni fik=\"" + fik + "\" test=\"true\"/></eet:Odpoved>");
}

inline std::string odpovedOdmitnuta() {
  return hx::soap::testing::obalka(std::string("<eet:Odpoved xmlns:eet=\"") + kNsEET +
                                   "\"><eet:Hlavicka dat_odmit=\"2025-03-07T10:00:01+01:00\"/><eet:Chyba kod=\"4\" "
                                   "test=\"true\">Neplatny podpis SOAP zpravy</eet:Chyba></eet:Odpoved>");
}

/// The value of an attribute in a sent message; "<chybí>" without it.
inline std::string atributZpravy(const std::string &xml, const std::string &nazev) {
  const std::string klic = " " + nazev + "=\"";
  const size_t od = xml.find(klic);
  if (od == std::string::npos)
    return "<chybí>";
  const size_t z = od + klic.size();
  return xml.substr(z, xml.find('"', z) - z);
}

} // namespace hx::eet::testing
