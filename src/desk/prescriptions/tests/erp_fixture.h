// Fixtures of the repository clients' tests: a local repository over HTTPS that demands the practice's
// certificate and the doctor's account and answers the doctor service's operations, the practice's and
// the doctor's values of the clients, the message boxes collected, and the log's writer of the session.
#pragma once

#include "desk/prescriptions/HX_U_FCE_LOGERP.h"
#include "desk/prescriptions/HX_U_eRecept_Lekar.h"
#include "desk/prescriptions/tests/recepty_fixture.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "platform/soap/tests/peer.h"
#include "ui/infra/zprava.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>

namespace hx::recepty::testing {

using hx::soap::testing::SoapPeer;
using hx::soap::testing::TOdpovedPeeru;
using hx::soap::testing::TPkiPeeru;
using hx::soap::testing::TPrijaty;

inline const std::string kNsLekar = "http://www.sukl.cz/erp/201704";

/// The answer element of an operation with its header.
inline std::string odpovedLekar(const std::string &prvek, const std::string &obsah) {
  return hx::soap::testing::obalka("<" + prvek + " xmlns=\"" + kNsLekar + "\">" + obsah +
                                   "<Zprava><ID_Zpravy>00000000-0000-0000-0000-0000000000a1</ID_Zpravy><Verze>202501A"
                                   "</Verze><Odeslano>2025-03-07T10:00:00+01:00</Odeslano><ID_Podani>"
                                   "9b2f6c1e-1111-4222-8333-444455556666</ID_Podani><Prijato>2025-03-07T10:00:00+01:00"
                                   "</Prijato></Zprava></" +
                                   prvek + ">");
}

/// The doctor service as the repository answers it: pings, a submission with one LP per PLP line, the state
/// of a read prescription and a cancellation; any other operation is a fault.
inline TOdpovedPeeru repozitarLekar(const TPrijaty &p) {
  if (p.soapAction == "AppPing")
    return {200, odpovedLekar("AppPingOdpoved", "")};
  if (p.soapAction == "AppPingZEP")
    return {200, odpovedLekar("AppPingZEPOdpoved", "")};
  if (p.soapAction == "ZalozitPredpis") {
    std::string lp;
    size_t od = 0;
    int i = 0;
    while ((od = p.telo.find("<PLP>", od)) != std::string::npos) {
      ++od;
      lp += "<LP><ID_LP_Zdroj>0</ID_LP_Zdroj><ID_LP>00000000-0000-0000-0000-00000000000" + std::to_string(++i) +
            "</ID_LP></LP>";
    }
    return {200, odpovedLekar("ZalozeniPredpisuOdpoved", "<Doklad><ID_Dokladu>AB12CD34EF56</ID_Dokladu>" + lp + "</Doklad>")};
  }
  if (p.soapAction == "NacistPredpis")
    return {200, odpovedLekar("NacteniPredpisuOdpoved",
                              "<Doklad><ID_Dokladu>AB12CD34EF56</ID_Dokladu><DatumVystaveni>2025-03-07</DatumVystaveni>"
                              "<PlatnostDo>2025-03-21</PlatnostDo><Predepisujici><ICP>11111000</ICP></Predepisujici>"
                              "<Stav>CASTECNE_VYDANY</Stav></Doklad>")};
  if (p.soapAction == "ZrusitPredpis")
    return {500, hx::soap::testing::fault("Doklad nelze zrušit",
                                          "<Chyba xmlns=\"" + kNsLekar +
                                              "\"><Kod>ERP-2001</Kod><Skupina>DOKLAD</Skupina><Popis>Doklad je již vydán"
                                              "</Popis><Doporuceni>Nic</Doporuceni></Chyba>")};
  return {500, hx::soap::testing::fault("Neznámá operace")};
}

/// A suite over the prescriptions' fixture with a repository peer, the practice's and doctor's values
/// pointing at it, the certificates in the stores and the boxes collected instead of shown.
class ErpSuite : public ReceptySuite {
protected:
  void SetUp() override {
    ReceptySuite::SetUp();
    if (HasFatalFailure())
      return;
    sql(QStringLiteral("delete from LogErp"));
    duvera = std::make_unique<hx::soap::testing::DuveraPeeru>();
    const TPkiPeeru &pki = TPkiPeeru::instance();
    // The practice's SSL certificate and the doctor's qualified one, both with their keys, in "MY".
    crypto::testing::zapisSoubor(crypto::KonfiguraceUlozist().osobni.first() + QStringLiteral("/ssl.pem"),
                                 crypto::testing::pemCertifikatu(pki.klient) + crypto::testing::pemKlice(pki.klient));
    kvalifikovany = crypto::testing::vytvorCertifikat(
        {QStringLiteral("MUDr. Jana Předepisující"), &pki.koren, 2, {}, QDateTime::currentDateTime().addDays(-1),
         QDateTime::currentDateTime().addDays(100)});
    crypto::testing::zapisSoubor(crypto::KonfiguraceUlozist().osobni.first() + QStringLiteral("/qua.pem"),
                                 crypto::testing::pemCertifikatu(kvalifikovany) + crypto::testing::pemKlice(kvalifikovany));
    peer = std::make_unique<SoapPeer>([this](const TPrijaty &p) { return obsluha ? obsluha(p) : repozitarLekar(p); });
    peer->vyzadujUcet("lekar.ldap", "tajné heslo");
    parametry.eRpURL1 = peer->url(QStringLiteral("/cuer/"));
    parametry.eRpURL2.clear();
    parametry.eRpKodAmbulantnihoPracoviste = QStringLiteral("PZS00123");
    parametry.eRpSslCertifikatSN = pki.klient.serioveCislo();
    parametry.eRpTimeout = 30;
    parametry.ErpUcetLekare = QStringLiteral("lekar.ldap");
    parametry.ErpHesloLekare = [] { return QStringLiteral("tajné heslo"); };
    parametry.ErpTelefonLekare.clear();
    parametry.DigPodSerioveCislo = kvalifikovany.serioveCislo();
    ZdrojParametruErp() = [this] { return parametry; };
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek + QStringLiteral(" | ") + z.text;
      return QMessageBox::Ok;
    };
    VytvorLogErp();
  }
  void TearDown() override {
    UvolniLogErp();
    hx::ui::odpovedZpravy() = {};
    ZdrojParametruErp() = {};
    obsluha = {};
    peer.reset();
    duvera.reset();
    ReceptySuite::TearDown();
  }

  /// The rows of the log, oldest first.
  QList<TRec_LogErp> logy() {
    QList<TRec_LogErp> out;
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select * from LogErp order by datumCasKomunikace, smer desc"));
    while (q.next()) {
      TRec_LogErp r;
      hx::data::NaplnRec(q.record(), r);
      out << r;
    }
    return out;
  }

  /// xmlsec1's verdict over the request element cut out of the envelope, as a document of its own.
  static bool overPodpis(const QByteArray &obalka) {
    const qsizetype od = obalka.indexOf("<soap:Body>") + 11;
    const QByteArray prvek = obalka.mid(od, obalka.indexOf("</soap:Body>") - od);
    QTemporaryDir dir;
    crypto::testing::zapisSoubor(dir.filePath(QStringLiteral("p.xml")), prvek);
    crypto::testing::zapisSoubor(dir.filePath(QStringLiteral("k.pem")),
                                 crypto::testing::pemCertifikatu(TPkiPeeru::instance().koren));
    QProcess p;
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                        dir.filePath(QStringLiteral("k.pem")), dir.filePath(QStringLiteral("p.xml"))});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

  std::unique_ptr<hx::soap::testing::DuveraPeeru> duvera;
  std::unique_ptr<SoapPeer> peer;
  std::function<TOdpovedPeeru(const TPrijaty &)> obsluha;
  crypto::TCertifikat kvalifikovany;
  TParametryErp parametry;
  QStringList zpravy;
};

} // namespace hx::recepty::testing
