// Fixtures of the insurer B2B tests: a local B2B portal over HTTPS that demands the practice's certificate and
// answers each service from the test's answers, the clients' parameters pointing at it, the boxes recorded.
#pragma once

#include "comm/services/HX_U_VZP_B2B.h"
#include "patients/register/tests/registr_fixture.h"
#include "platform/soap/tests/peer.h"

#include <deque>
#include <mutex>

namespace hx::b2b::testing {

using hx::soap::testing::SoapPeer;
using hx::soap::testing::TOdpovedPeeru;
using hx::soap::testing::TPkiPeeru;
using hx::soap::testing::TPrijaty;

/// The insurance answer: "pojisten"/"nepojisten" with insurer and kind; an empty state leaves the record out.
inline std::string odpovedPojisteni(const std::string &stav, const std::string &kod = {}, const std::string &druh = {}) {
  std::string zaznam;
  if (!stav.empty())
    zaznam = "<prubehPojisteni><stav>" + stav + "</stav>" + (kod.empty() ? "" : "<kodPojistovny>" + kod + "</kodPojistovny>") +
             "<nazevPojistovny>Všeobecná zdravotní pojišťovna</nazevPojistovny>" +
             (druh.empty() ? "" : "<druhPojisteni>" + druh + "</druhPojisteni>") + "</prubehPojisteni>";
  return hx::soap::testing::obalka(std::string("<prubehPojisteniDruhB2BOdpoved xmlns=\"") + kNsPrubehPojisteni + "\">" +
                                   zaznam + "<stavVyrizeniPozadavku>1</stavVyrizeniPozadavku></prubehPojisteniDruhB2BOdpoved>");
}

/// The contract answer with its state and, for "1", the contract of the specialty.
inline std::string odpovedSmlouvy(const std::string &stav, const std::string &odbornost = "001") {
  const std::string pzp = stav == "1" ? "<stavSmlouvyPZP><ICP>12345678</ICP><odbornost>" + odbornost +
                                            "</odbornost><datumOd>2020-01-01</datumOd><datumDo>9999-12-31</datumDo>"
                                            "<nazevZZ>Ordinace Test</nazevZZ><nazevP>MUDr. Test</nazevP><psc>11000</psc>"
                                            "</stavSmlouvyPZP>"
                                      : std::string();
  return hx::soap::testing::obalka(std::string("<stavSmlouvyICPICPPB2BOdpoved xmlns=\"") + kNsStavSmlouvy + "\">" + pzp +
                                   "<stavVyrizeniPozadavku>" + stav + "</stavVyrizeniPozadavku></stavSmlouvyICPICPPB2BOdpoved>");
}

/// One registration item of the answer.
inline std::string polozkaRegistrace(const std::string &icp, const std::string &odb, const std::string &od,
                                     const std::string &doDne) {
  return "<odbornost><ICZ>" + icp.substr(0, 5) + "000</ICZ><ICP>" + icp +
         "</ICP><nazevICP>Ordinace praktického lékaře</nazevICP><nazevSZZ>MUDr. Jiný</nazevSZZ><zdravotniPojistovna><kod>111"
         "</kod><zkratka>VZP</zkratka></zdravotniPojistovna><odbornost><kod>" +
         odb + "</kod><nazev>všeobecné praktické lékařství</nazev></odbornost><datumRegistrace>2019-12-15"
               "</datumRegistrace><datumZahajeni>" +
         od + "</datumZahajeni>" + (doDne.empty() ? "" : "<datumUkonceni>" + doDne + "</datumUkonceni>") + "</odbornost>";
}

inline std::string odpovedRegistrace(const std::string &stav, const std::string &polozky = {}) {
  return hx::soap::testing::obalka(std::string("<registracePojistencePZSB2BOdpoved xmlns=\"") + kNsRegistrace +
                                   "\"><seznamOdbornosti>" + polozky + "</seznamOdbornosti><stavVyrizeniPozadavku>" + stav +
                                   "</stavVyrizeniPozadavku></registracePojistencePZSB2BOdpoved>");
}

/// The register's session with a B2B portal, the practice's SSL certificate in "MY" and the boxes recorded.
class B2BSuite : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    if (HasFatalFailure())
      return;
    duvera = std::make_unique<hx::soap::testing::DuveraPeeru>();
    const TPkiPeeru &pki = TPkiPeeru::instance();
    crypto::testing::zapisSoubor(crypto::KonfiguraceUlozist().osobni.first() + QStringLiteral("/ssl.pem"),
                                 crypto::testing::pemCertifikatu(pki.klient) + crypto::testing::pemKlice(pki.klient));
    peer = std::make_unique<SoapPeer>([this](const TPrijaty &p) { return odpovez(p); });
    parametry.VZPB2BURL = peer->url(QStringLiteral("/b2b"));
    parametry.VZPB2BSerioveCisloCertifikatu = pki.klient.serioveCislo();
    parametry.VZPB2BTimeout = 10;
    ZdrojParametruB2B() = [this] { return parametry; };
    UvolniKlientyB2B();
    InstalujSlotyB2B();
  }
  void TearDown() override {
    UvolniKlientyB2B();
    ZdrojParametruB2B() = {};
    peer.reset();
    duvera.reset();
    RegistrSuite::TearDown();
  }

  /// The next answers of a service, in order; the last one stays for further calls.
  void odpovedi(const std::string &sluzba, std::vector<TOdpovedPeeru> o) {
    std::lock_guard<std::mutex> z(zamek);
    fronty[sluzba] = std::deque<TOdpovedPeeru>(o.begin(), o.end());
  }
  void odpoved(const std::string &sluzba, const std::string &telo, int status = 200) { odpovedi(sluzba, {{status, telo}}); }

  /// The requests of one service.
  std::vector<TPrijaty> pozadavky(const std::string &sluzba) const {
    std::vector<TPrijaty> out;
    for (const TPrijaty &p : peer->prijate())
      if (p.cesta == "/b2b/" + sluzba)
        out.push_back(p);
    return out;
  }

  /// Each box as "caption | text".
  QStringList boxy() const {
    QStringList out;
    for (const hx::ui::Zprava &z : RegistrSuite::odpovedi.zpravy)
      out << z.titulek + QStringLiteral(" | ") + z.text;
    return out;
  }

  std::unique_ptr<hx::soap::testing::DuveraPeeru> duvera;
  std::unique_ptr<SoapPeer> peer;
  TParametryB2B parametry;

  /// The queued answer of the request's service.
  TOdpovedPeeru odpovez(const TPrijaty &p) {
    std::lock_guard<std::mutex> z(zamek);
    const std::string sluzba = p.cesta.substr(p.cesta.rfind('/') + 1);
    auto it = fronty.find(sluzba);
    if (it == fronty.end() || it->second.empty())
      return {500, hx::soap::testing::fault("Neznámá služba")};
    TOdpovedPeeru o = it->second.front();
    if (it->second.size() > 1)
      it->second.pop_front();
    return o;
  }

private:
  std::mutex zamek;
  std::map<std::string, std::deque<TOdpovedPeeru>> fronty;
};

} // namespace hx::b2b::testing
