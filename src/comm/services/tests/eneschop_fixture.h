// Fixtures of the e-sick-leave client's tests: answers as the administration composes them, and a local service
// over HTTPS that demands the practice's certificate and answers each operation as the test sets it (status,
// fault, HTTP error, or an answer held back until the test lets it go).
#pragma once

#include "comm/services/HX_U_ENeschopKom.h"
#include "comm/services/HX_U_FCE_LOGENESCHOP.h"
#include "comm/services/HX_U_eNeschop_Common.h"
#include "comm/services/tests/neschopenky_fixture.h"
#include "comm/services/tests/odpovedi_fixture.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "platform/soap/tests/peer.h"
#include "ui/infra/zprava.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <QtCore/QMap>

#include <condition_variable>

namespace hx::eneschop::testing {

/// The answer element and the schema namespace of each operation the practice calls.
struct TOperaceSluzby {
  const char *operace;
  const char *odpoved;
  const char *ns;
};
inline const TOperaceSluzby kOperaceSluzby[] = {
    {"IkreDpnTestService", "IkreDpnTestServiceOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnTestService:v1"},
    {"IkreDpnVratIcpe", "IkreDpnVratIcpeOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnSpravaIcpe:v1"},
    {"IkreDpnVratAdresuPojistence", "IkreDpnVratAdresuPojistenceOdpoved",
     "urn:cz:isvs:cssz:schemas:IkreDpnVratAdresuPojistence:v1"},
    {"IkreDpnVratZamestnavatelePojistence", "IkreDpnVratZamestnavatelePojistenceOdpoved",
     "urn:cz:isvs:cssz:schemas:IkreDpnVratZamestnavatelePojistence:v1"},
    {"IkreDpnVratCiziPripadyDleRc", "IkreDpnVratPripadyOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnVratPripady:v1"},
    {"IkreDpnVratCiziPripadDleCislaRozhodnuti", "IkreDpnVratPripadyOdpoved",
     "urn:cz:isvs:cssz:schemas:IkreDpnVratPripady:v1"},
    {"IkreDpnVratDetailPripadu", "IkreDpnVratDetailPripaduOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnVratDetailPripadu:v1"},
    {"IkreDpnPripravPodaniRdpn1", "IkreDpnPripravPodaniOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1"},
    {"IkreDpnPripravPodaniRdpn3", "IkreDpnPripravPodaniOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1"},
    {"IkreDpnPripravPodaniPtdpn", "IkreDpnPripravPodaniOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1"},
    {"IkreDpnPripravPodaniHol", "IkreDpnPripravPodaniOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1"},
};

/// The operation whose request element the body carries (the element right after the Body's start tag).
inline const TOperaceSluzby *operaceTela(const std::string &telo) {
  const size_t b = telo.find("<soap:Body>");
  if (b == std::string::npos)
    return nullptr;
  const size_t od = b + 12;
  const std::string jmeno = telo.substr(od, telo.find_first_of(" >/", od) - od);
  for (const TOperaceSluzby &o : kOperaceSluzby)
    if (jmeno == o.operace)
      return &o;
  return nullptr;
}

/// What the local service answers.
struct TChovaniSluzby {
  enum Druh { Ok, Chyba, Varovani, Fault, NenalezenoHttp } druh = Ok;
  QByteArray detail;  ///< the status's detail elements
  QByteArray data;    ///< the answer's OdpovedData
  QMap<QByteArray, QByteArray> dataOperace; ///< OdpovedData of one operation, before `data`
  bool zdrzet = false; ///< hold the answer back until `pust()`
};

class SluzbaENeschop {
public:
  SluzbaENeschop()
      : m_peer(std::make_unique<hx::soap::testing::SoapPeer>(
            [this](const hx::soap::testing::TPrijaty &p) { return odpovez(p); })) {}
  ~SluzbaENeschop() {
    pust();
    m_peer.reset();
  }

  QString url(const QString &cesta = QStringLiteral("/sluzby")) const { return m_peer->url(cesta); }
  std::vector<hx::soap::testing::TPrijaty> prijate() const { return m_peer->prijate(); }

  TChovaniSluzby chovani;
  /// Whether a held-back request has arrived; the answer goes once the test lets it.
  bool ceka() {
    std::lock_guard<std::mutex> z(m_zamek);
    return m_ceka;
  }
  void pust() {
    std::lock_guard<std::mutex> z(m_zamek);
    m_pusteno = true;
    m_podminka.notify_all();
  }

private:
  hx::soap::testing::TOdpovedPeeru odpovez(const hx::soap::testing::TPrijaty &p) {
    TChovaniSluzby ch;
    {
      std::unique_lock<std::mutex> z(m_zamek);
      ch = chovani;
      if (ch.zdrzet) {
        m_ceka = true;
        m_podminka.wait(z, [this] { return m_pusteno; });
        m_ceka = false;
      }
    }
    const TOperaceSluzby *o = operaceTela(p.telo);
    if (ch.druh == TChovaniSluzby::NenalezenoHttp || !o)
      return {404, "Not Found"};
    if (ch.druh == TChovaniSluzby::Fault)
      return {500, hx::soap::testing::fault("Chybný požadavek")};
    const QByteArray kod = ch.druh == TChovaniSluzby::Ok ? "OK" : ch.druh == TChovaniSluzby::Chyba ? "CHYBA" : "VAROVANI";
    const QByteArray data = ch.dataOperace.value(QByteArray(o->operace), ch.data);
    return {200, odpovedSluzby(o->odpoved, o->ns, statusSluzby(kod, ch.detail), data).toStdString()};
  }

  std::mutex m_zamek;
  std::condition_variable m_podminka;
  bool m_ceka = false;
  bool m_pusteno = false;
  std::unique_ptr<hx::soap::testing::SoapPeer> m_peer;
};

/// A suite with the local service, the practice's and the user's values pointing at it, the practice's TLS
/// certificate and the doctor's qualified one in the stores, the boxes collected and the log's writer.
class EneschopSuite : public hx::neschopenky::testing::NeschopenkySuite {
protected:
  void SetUp() override {
    NeschopenkySuite::SetUp();
    if (HasFatalFailure())
      return;
    sql(QStringLiteral("delete from LogENeschop"));
    duvera = std::make_unique<hx::soap::testing::DuveraPeeru>();
    const auto &pki = hx::soap::testing::TPkiPeeru::instance();
    namespace ct = hx::crypto::testing;
    ct::zapisSoubor(hx::crypto::KonfiguraceUlozist().osobni.first() + QStringLiteral("/ssl.pem"),
                    ct::pemCertifikatu(pki.klient) + ct::pemKlice(pki.klient));
    kvalifikovany = ct::vytvorCertifikat({QStringLiteral("MUDr. Petr Lékař"), &pki.koren, 2, {},
                                          QDateTime::currentDateTime().addDays(-1),
                                          QDateTime::currentDateTime().addDays(100)});
    ct::zapisSoubor(hx::crypto::KonfiguraceUlozist().osobni.first() + QStringLiteral("/qua.pem"),
                    ct::pemCertifikatu(kvalifikovany) + ct::pemKlice(kvalifikovany));
    sluzba = std::make_unique<SluzbaENeschop>();
    parametry.eNeschopURL = sluzba->url(QStringLiteral("/sluzby"));
    parametry.eNeschopICPE = QStringLiteral("12345");
    parametry.eNeschopSslCertifikatSN = pki.klient.serioveCislo();
    parametry.eNeschopPodaniElektronickyPodepisovat = false;
    parametry.eNeschopTimeout = 30;
    parametry.ic = QStringLiteral("11223344");
    parametry.nazev = QStringLiteral("Ordinace Zdraví s.r.o.");
    parametry.JmenoUzivatele = QStringLiteral("Petr Lékař");
    parametry.DigPodSerioveCislo = kvalifikovany.serioveCislo();
    ZdrojParametruENeschop() = [this] { return parametry; };
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek + QStringLiteral(" | ") + z.text;
      if (!odpovedi.isEmpty())
        return odpovedi.takeFirst();
      return z.tlacitka.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    };
    hx::neschopenky::VytvorLogENeschop();
  }
  void TearDown() override {
    // The progress window closes itself on its next tick after the call; it must not outlive the test and
    // tick in a later test's event loop, after the service and the stores it showed are gone.
    hx::eneschop::UkonciKomunikaci();
    delete hx::eneschop::HX_F_ENeschopKom.data();
    hx::neschopenky::UvolniLogENeschop();
    hx::ui::odpovedZpravy() = {};
    ZdrojParametruENeschop() = {};
    sluzba.reset();
    duvera.reset();
    NeschopenkySuite::TearDown();
  }

  /// The log's rows, oldest first: direction and content.
  QList<QPair<QString, QByteArray>> logy() {
    QList<QPair<QString, QByteArray>> out;
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select smer, obsah from LogENeschop order by datumCasKomunikace, "
                                                       "smer desc"));
    while (q.next())
      out.append({q.value(0).toString(), q.value(1).toByteArray()});
    return out;
  }

  /// xmlsec1's verdict over the request element cut out of the envelope, as a document of its own.
  static bool overPodpis(const QByteArray &obalka) {
    const qsizetype od = obalka.indexOf("<soap:Body>") + 11;
    const QByteArray prvek = obalka.mid(od, obalka.indexOf("</soap:Body>") - od);
    QTemporaryDir dir;
    namespace ct = hx::crypto::testing;
    ct::zapisSoubor(dir.filePath(QStringLiteral("p.xml")), prvek);
    ct::zapisSoubor(dir.filePath(QStringLiteral("k.pem")), ct::pemCertifikatu(hx::soap::testing::TPkiPeeru::instance().koren));
    QProcess p;
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                        dir.filePath(QStringLiteral("k.pem")), dir.filePath(QStringLiteral("p.xml"))});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

  std::unique_ptr<hx::soap::testing::DuveraPeeru> duvera;
  std::unique_ptr<SluzbaENeschop> sluzba;
  hx::crypto::TCertifikat kvalifikovany;
  TParametryENeschop parametry;
  QStringList zpravy;
  /// The user's answers to the next questions, in order; then Yes (or OK).
  QList<QMessageBox::StandardButton> odpovedi;
};

} // namespace hx::eneschop::testing
