// The one client of the administration's e-sick-leave services.
#include "comm/services/HX_U_eNeschop.h"

#include "comm/services/HX_U_ENeschopKom.h"
#include "comm/services/HX_U_FCE_LOGENESCHOP.h"
#include "comm/services/HX_U_IkreDpnPripravPodani_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnTestService_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratDetailPripadu_v1_API_1_14.h"
#include "comm/services/HX_U_eNeschop_Odpovedi.h"
#include "comm/services/HX_U_eNeschop_PripravPodani.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "platform/crypto/uloziste.h"
#include "ui/infra/zprava.h"

#include <QtCore/QEventLoop>
#include <QtCore/QSemaphore>
#include <QtWidgets/QApplication>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace hx::eneschop {

namespace {

// Turns one method call into one finished exchange with a service: the caller gets true or false,
// and failures handled in volej have already been shown in a box. A public operation stores the
// ids for the log in the Akt_ members, fills its request and hands it to volej, which sets the
// address, the interface and the header on the shared m_klient. The post then runs between two
// hooks that sign, log and open or close the communication. provedNaPozadi holds its caller in a
// nested event loop while the thread of TPosilac does the post. Ids and time stamp must be set
// before the post, because the hooks read them from the members.
QString titulek(const QString &operace) { return QStringLiteral("Funkce %1 v úložišti ČSSZ").arg(operace); }

/// The posts run on one worker thread kept for the program's life, one after another: a thread started for each
/// post, with an event dispatcher of its own, cost more than a local service takes to answer.
class TPosilac {
public:
  static TPosilac &instance() {
    // The thread starts with the first post, not at program start, and the destructor of this
    // static joins it at exit.
    static TPosilac p;
    return p;
  }
  void zarad(std::function<void()> ukol) {
    {
      const std::lock_guard<std::mutex> z(m_zamek);
      m_fronta.push_back(std::move(ukol));
    }
    // Notified after the lock is released, so the woken worker does not run straight into a mutex
    // still held here.
    m_podminka.notify_one();
  }
  ~TPosilac() {
    {
      // The flag is set under the lock the worker holds while testing its wait condition;
      // otherwise the wake-up could fall between the test and the sleep, and join would wait for
      // ever.
      const std::lock_guard<std::mutex> z(m_zamek);
      m_konec = true;
    }
    m_podminka.notify_one();
    m_vlakno.join();
  }

private:
  TPosilac() : m_vlakno([this] { obsluhuj(); }) {}
  void obsluhuj() {
    for (;;) {
      std::function<void()> ukol;
      {
        std::unique_lock<std::mutex> z(m_zamek);
        m_podminka.wait(z, [this] { return m_konec || !m_fronta.empty(); });
        // An empty queue after the wait can only mean the end was requested. With m_konec set and
        // two posts still queued, both run before the worker returns.
        if (m_fronta.empty())
          return;
        ukol = std::move(m_fronta.front());
        m_fronta.pop_front();
      }
      // Runs outside the lock, so zarad can queue another post meanwhile. The task must not throw,
      // since an exception leaving a thread's function terminates the program; the task of
      // provedNaPozadi catches everything for that reason.
      ukol();
    }
  }
  std::mutex m_zamek;
  std::condition_variable m_podminka;
  std::deque<std::function<void()>> m_fronta;
  bool m_konec = false;
  // Must stay the last member: members are built in declaration order, and the thread uses the
  // mutex, the condition, the queue and the flag as soon as it starts.
  std::thread m_vlakno;
};

/// The post on the worker while the window thread keeps painting (input waits behind the progress window);
/// the hooks before and after it stay on the window thread, one call at a time.
QByteArray provedNaPozadi(hx::soap::TElHTTPSReqResp &prenos, const QByteArray &pozadavek) {
  // Shared between the waiting call and the worker's task through a shared_ptr, because the queued
  // call that ends the loop may run after provedNaPozadi has returned and still needs smycka to
  // test.
  struct Stav {
    QByteArray odpoved;
    std::exception_ptr chyba;
    QSemaphore hotovo;
    // Set and read on the window thread alone.
    QEventLoop *smycka = nullptr;
  };
  const auto stav = std::make_shared<Stav>();
  QEventLoop smycka;
  stav->smycka = &smycka;
  // The transport and the request are captured by reference, which holds only because this
  // function does not return before hotovo is released.
  TPosilac::instance().zarad([stav, &prenos, &pozadavek] {
    try {
      stav->odpoved = prenos.Execute(pozadavek);
    } catch (...) {
      // Kept for the window thread, where it is thrown again with its own type, so that the catch
      // of ESoap in volej still matches.
      stav->chyba = std::current_exception();
    }
    // Released before the quit is queued, so when the loop ends in the normal way the acquire
    // below returns at once. The semaphore also makes the answer or the exception written here
    // visible to the window thread.
    stav->hotovo.release();
    // QEventLoop::quit is sent through the application's event queue, so it runs on the window
    // thread. A post that finishes before exec has begun loses nothing, as the queued call waits
    // there until the loop takes it.
    if (QCoreApplication *app = QCoreApplication::instance())
      QMetaObject::invokeMethod(
          app,
          [stav] {
            if (stav->smycka)
              stav->smycka->quit();
          },
          Qt::QueuedConnection);
  });
  smycka.exec(QEventLoop::ExcludeUserInputEvents);
  // A loop ended by the program's exit still waits for the post, whose transport and request are the caller's.
  stav->hotovo.acquire();
  // The loop object dies with this function; a quit still in the queue finds null and does
  // nothing.
  stav->smycka = nullptr;
  if (stav->chyba)
    std::rethrow_exception(stav->chyba);
  // The explicit move is needed because a member of the shared state, unlike a local variable,
  // would be copied on return.
  return std::move(stav->odpoved);
}

// Lets pending events run once between the end of a call and the next box or the caller's code.
// Input held back by the waiting loop is delivered here as well, since no event type is excluded.
void pustUdalosti() {
  if (QCoreApplication::instance())
    QCoreApplication::processEvents();
}

} // namespace

// With the endpoint X, both the base a/b and the base a/b/ give a/b/X. Just one trailing slash is
// looked at, and the base is not trimmed.
QString SestavURLSluzby(const QString &zaklad, const QString &endpoint) {
  if (zaklad.isEmpty())
    return endpoint;
  return zaklad.endsWith(QLatin1Char('/')) ? zaklad + endpoint : zaklad + QLatin1Char('/') + endpoint;
}

void Zobraz_eNeschopChybaKlienta(const QString &Funkce, const QString &zprava) {
  // Both values go into one arg call, which replaces the placeholders in a single pass, so a
  // percent sign followed by a digit in the failure's text stays as it is.
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek(Funkce),
                                 QStringLiteral("Při pokusu o provedení funkce %1 došlo k chybě!\n\n%2").arg(Funkce, zprava)});
}

// The test service's interface is only a starting value, as volej sets the right one for each
// call. The certificate and the timeout are read here once, while address, ICPE and signing are
// read again at every call.
TeNeschop::TeNeschop() : m_klient(IkreDpnTestServicePortType_v1::rozhrani()) {
  SetAktSSLCert();
  auto &prenos = m_klient.prenos();
  // The administration names the operation by the request element alone.
  prenos.PosilatSOAPAction = false;
  // The parameter is in seconds and the socket's value in milliseconds: 30 becomes 30000. Zero or
  // a negative number leaves the transport's own setting.
  const qint32 limit = ParametryENeschop().eNeschopTimeout;
  if (limit > 0)
    prenos.SocketTimeout = limit * 1000;
  // The hooks capture this, so the object must stay where it is; the header deletes copying.
  m_klient.PredVolanim = [this](const QString &metoda, QByteArray &pozadavek) { HttpRioBeforeExecute(metoda, pozadavek); };
  m_klient.PoVolani = [this](const QString &metoda, const QByteArray &odpoved) { HttpRioAfterExecute(metoda, odpoved); };
  m_klient.Provedeni = provedNaPozadi;
  Clear_Akt_Udaje();
}

TeNeschop::~TeNeschop() = default;

// Starts from an empty certificate, so a serial that is unset, blank or not found ends with none
// rather than the previous one. After a change of the serial in the parameters this has to be
// called again to take effect.
void TeNeschop::SetAktSSLCert() {
  m_sslCert = {};
  const QString sn = ParametryENeschop().eNeschopSslCertifikatSN.trimmed();
  hx::crypto::TCertifikat c;
  if (!sn.isEmpty() && hx::crypto::NactiCertifikatBySn(sn, c, false))
    m_sslCert = c.kopie();
  m_klient.prenos().NastavKlientskyCertifikat(m_sslCert);
}

void TeNeschop::Clear_Akt_Udaje() {
  Akt_neschopenkaId = QUuid();
  Akt_neschopenkaPohybId = QUuid();
  Akt_datumCasPodani = TDateTime();
}

QString TeNeschop::SestavURLSluzby(const QString &endpoint) const {
  return hx::eneschop::SestavURLSluzby(ParametryENeschop().eNeschopURL, endpoint);
}

// Both rows of a call take ids and time from the same members, so the outgoing and the incoming
// row can be matched.
TRec_LogENeschop TeNeschop::radekLogu(const QString &metoda, const QByteArray &obsah) const {
  TRec_LogENeschop r;
  r.neschopenkaId = Akt_neschopenkaId;
  r.neschopenkaPohybId = Akt_neschopenkaPohybId;
  r.metoda = metoda;
  r.datumCasPodani = Akt_datumCasPodani;
  r.obsah = obsah;
  return r;
}

// The order matters: the request is signed first and logged second, so the log holds the body as
// the signing step left it. A signing warning is shown but does not stop the call.
void TeNeschop::HttpRioBeforeExecute(const QString &MethodName, QByteArray &SOAPRequest) {
  const TParametryENeschop p = ParametryENeschop();
  if (p.eNeschopPodaniElektronickyPodepisovat) {
    const QString varovani = hx::crypto::PodepisPozadavekKvalifikovanym(p.DigPodSerioveCislo, MethodName, SOAPRequest);
    if (!varovani.isEmpty())
      hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, QStringLiteral("Digitální podpis"), varovani});
  }
  hx::neschopenky::ZaznamLogENeschopOut(radekLogu(MethodName, SOAPRequest));
  ZacniKomunikaci();
}

void TeNeschop::HttpRioAfterExecute(const QString &MethodName, const QByteArray &SOAPResponse) {
  UkonciKomunikaci();
  hx::neschopenky::ZaznamLogENeschopIn(radekLogu(MethodName, SOAPResponse));
}

// The single path of all operations. The caller must have set the Akt_ ids and the request's data;
// the header is filled here. The template body exists only in this file, so its callers have to be
// here too.
template <class TPort, class TDotaz, class TOdpoved>
bool TeNeschop::volej(const char *endpoint, const QString &operace, TDotaz &dotaz,
                      TOdpoved (TPort::*operaceKlienta)(const TDotaz &), TOdpoved &odpoved, bool icoJakoKlient) {
  m_adresa = SestavURLSluzby(QString::fromLatin1(endpoint));
  m_klient.prenos().URL = m_adresa;
  m_klient.prenos().PoleAdresy = QStringLiteral("Primární přístupový bod ČSSZ (URL)");
  // m_klient serves all the port types in turn, so the interface left by the previous call must be
  // replaced before the port is used.
  m_klient.NastavRozhrani(TPort::rozhrani());
  TDateTime cas;
  dotaz.PozadavekHlavicka = VytvorPozadavekHlavicku(operace, cas, icoJakoKlient);
  // The stamp of the request header becomes the time of both log rows; it has to be stored before
  // the post, as the before hook already reads it.
  Akt_datumCasPodani = cas;
  // Received into a local value, so the caller's odpoved is untouched unless the call succeeds.
  TOdpoved prijata;
  try {
    TPort port(m_klient);
    prijata = (port.*operaceKlienta)(dotaz);
  } catch (const hx::soap::ESoap &e) {
    // Closes what the before hook opened, on the failure path as well, and does so before the
    // error box appears.
    UkonciKomunikaci();
    pustUdalosti();
    Zobraz_eNeschopChybaKlienta(operace, e.zprava());
    return false;
  }
  QString kod, detail;
  // The exchange worked but the service did not say OK. A status of VAROVANI also ends here and
  // counts as a failure.
  if (!ZkontrolujOdpoved(&prijata, kod, detail)) {
    pustUdalosti();
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek(operace),
                                   QStringLiteral("Pokus o provedení funkce %1 v úložišti ČSSZ se nezdařil!\n\n%2\n\n\n"
                                                  "Výsledek - %3\n\n%4")
                                       .arg(operace, m_adresa, kod, detail)});
    return false;
  }
  pustUdalosti();
  odpoved = std::move(prijata);
  return true;
}

// Belongs to no sick note, so both ids are null in the log. It shows a box on success as well.
bool TeNeschop::TestService() {
  Akt_neschopenkaId = QUuid();
  Akt_neschopenkaPohybId = QUuid();
  IkreDpnTestService dotaz;
  dotaz.PozadavekData.emplace();
  IkreDpnTestServiceOdpoved odpoved;
  const QString operace = QStringLiteral("IkreDpnTestService");
  if (!volej(kEndpointTestService, operace, dotaz, &IkreDpnTestServicePortType_v1::IkreDpnTestService, odpoved))
    return false;
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Information, titulek(operace),
                                 QStringLiteral("Pokus o provedení funkce %1 v úložišti ČSSZ proběhl v pořádku.\n\n%2")
                                     .arg(operace, m_adresa)});
  return true;
}

// A failed call leaves the record as it was; an empty list or a declined choice returns false with
// the record emptied. VratAdresuPojistence, VratZamestnavatelePojistence and VratCiziPripadyDleRc
// behave the same way.
bool TeNeschop::VratIcpe(TRec_eNeschop_RegistraceIcpe &Rec_eNeschop_RegistraceIcpe) {
  Akt_neschopenkaId = QUuid();
  Akt_neschopenkaPohybId = QUuid();
  IkreDpnVratIcpe dotaz;
  dotaz.PozadavekData.emplace().IcoPzs = ParametryENeschop().ic;
  IkreDpnVratIcpeOdpoved odpoved;
  if (!volej(kEndpointSpravaIcpe, QStringLiteral("IkreDpnVratIcpe"), dotaz, &IkreDpnSpravaIcpePortType_v1::IkreDpnVratIcpe,
             odpoved, true))
    return false;
  return ZvolRegistraciIcpe(odpoved.OdpovedData, Rec_eNeschop_RegistraceIcpe);
}

bool TeNeschop::VratAdresuPojistence(const QString &RodneCislo, TRec_eNeschop_AdresaUplna &Rec_eNeschop_AdresaUplna) {
  Akt_neschopenkaId = QUuid();
  Akt_neschopenkaPohybId = QUuid();
  IkreDpnVratAdresuPojistence dotaz;
  dotaz.PozadavekData.emplace().RodneCislo = RodneCislo;
  IkreDpnVratAdresuPojistenceOdpoved odpoved;
  if (!volej(kEndpointVratAdresuPojistence, QStringLiteral("IkreDpnVratAdresuPojistence"), dotaz,
             &IkreDpnVratAdresuPojistencePortType_v1::IkreDpnVratAdresuPojistence, odpoved))
    return false;
  return ZvolAdresu(odpoved.OdpovedData, Rec_eNeschop_AdresaUplna);
}

bool TeNeschop::VratZamestnavatelePojistence(const QString &RodneCislo,
                                             TRec_eNeschop_ZamestnaniZamestnavatelem &Rec_eNeschop_ZamestnaniZamestnavatelem) {
  Akt_neschopenkaId = QUuid();
  Akt_neschopenkaPohybId = QUuid();
  IkreDpnVratZamestnavatelePojistence dotaz;
  dotaz.PozadavekData.emplace().RodneCislo = RodneCislo;
  IkreDpnVratZamestnavatelePojistenceOdpoved odpoved;
  if (!volej(kEndpointVratZamestnavatelePojistence, QStringLiteral("IkreDpnVratZamestnavatelePojistence"), dotaz,
             &IkreDpnVratZamestnavatelePojistencePortType_v1::IkreDpnVratZamestnavatelePojistence, odpoved))
    return false;
  return ZvolZamestnani(odpoved.OdpovedData, Rec_eNeschop_ZamestnaniZamestnavatelem);
}

bool TeNeschop::VratCiziPripadyDleRc(const QString &RodneCislo, TRec_eNeschop_PripadDpn &Rec_eNeschop_PripadDpn) {
  Akt_neschopenkaId = QUuid();
  Akt_neschopenkaPohybId = QUuid();
  IkreDpnVratCiziPripadyDleRc dotaz;
  auto &d = dotaz.PozadavekData.emplace();
  d.Icpe = ParametryENeschop().eNeschopICPE;
  d.RodneCislo = RodneCislo;
  IkreDpnVratPripadyOdpoved odpoved;
  if (!volej(kEndpointVratPripady, QStringLiteral("IkreDpnVratCiziPripadyDleRc"), dotaz,
             &IkreDpnVratPripadyPortType_v1::IkreDpnVratCiziPripadyDleRc, odpoved))
    return false;
  return ZvolPripad(odpoved.OdpovedData, Rec_eNeschop_PripadDpn);
}

// The answer's content is not handed on; the result tells only whether the service answered OK.
bool TeNeschop::VratCiziPripadDleCislaRozhodnuti(const QString &CisloRozhodnuti) {
  Akt_neschopenkaId = QUuid();
  Akt_neschopenkaPohybId = QUuid();
  IkreDpnVratCiziPripadDleCislaRozhodnuti dotaz;
  auto &d = dotaz.PozadavekData.emplace();
  d.Icpe = ParametryENeschop().eNeschopICPE;
  d.CisloRozhodnuti = CisloRozhodnuti;
  IkreDpnVratPripadyOdpoved odpoved;
  return volej(kEndpointVratPripady, QStringLiteral("IkreDpnVratCiziPripadDleCislaRozhodnuti"), dotaz,
               &IkreDpnVratPripadyPortType_v1::IkreDpnVratCiziPripadDleCislaRozhodnuti, odpoved);
}

bool TeNeschop::VratDetailPripadu(const TRec_Neschopenky &Rec_Neschopenky, IkreDpnVratDetailPripaduOdpoved &odpoved) {
  Akt_neschopenkaId = Rec_Neschopenky.id;
  Akt_neschopenkaPohybId = QUuid();
  IkreDpnVratDetailPripadu dotaz;
  auto &d = dotaz.PozadavekData.emplace();
  d.CisloRozhodnuti = Rec_Neschopenky.cisloRozhodnuti;
  d.Icpe = ParametryENeschop().eNeschopICPE;
  return volej(kEndpointVratDetailPripadu, QStringLiteral("IkreDpnVratDetailPripadu"), dotaz,
               &IkreDpnVratDetailPripaduPortType_v1::IkreDpnVratDetailPripadu, odpoved);
}

// Concerns the sick note as a whole, so the movement id is null, whereas OdesliPtdpn and OdesliHol
// log the id of their event too.
bool TeNeschop::OdesliRdpn1(const TRec_Neschopenky &Rec_Neschopenky, IkreDpnPripravPodaniOdpoved &odpoved) {
  Akt_neschopenkaId = Rec_Neschopenky.id;
  Akt_neschopenkaPohybId = QUuid();
  IkreDpnPripravPodaniRdpn1 dotaz;
  dotaz.PozadavekData = VytvorPozadavekData_Rdpn1(Rec_Neschopenky);
  return volej(kEndpointPripravPodani, QStringLiteral("IkreDpnPripravPodaniRdpn1"), dotaz,
               &IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniRdpn1, odpoved);
}

bool TeNeschop::OdesliRdpn3(const TRec_Neschopenky &Rec_Neschopenky, IkreDpnPripravPodaniOdpoved &odpoved) {
  Akt_neschopenkaId = Rec_Neschopenky.id;
  Akt_neschopenkaPohybId = QUuid();
  IkreDpnPripravPodaniRdpn3 dotaz;
  dotaz.PozadavekData = VytvorPozadavekData_Rdpn3(Rec_Neschopenky);
  return volej(kEndpointPripravPodani, QStringLiteral("IkreDpnPripravPodaniRdpn3"), dotaz,
               &IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniRdpn3, odpoved);
}

bool TeNeschop::OdesliPtdpn(const TRec_Neschopenky &Rec_Neschopenky, const TRec_NeschopenkyUdalosti &Rec_NeschopenkyUdalosti,
                            IkreDpnPripravPodaniOdpoved &odpoved) {
  Akt_neschopenkaId = Rec_Neschopenky.id;
  Akt_neschopenkaPohybId = Rec_NeschopenkyUdalosti.id;
  IkreDpnPripravPodaniPtdpn dotaz;
  dotaz.PozadavekData = VytvorPozadavekData_Ptdpn(Rec_Neschopenky, Rec_NeschopenkyUdalosti);
  return volej(kEndpointPripravPodani, QStringLiteral("IkreDpnPripravPodaniPtdpn"), dotaz,
               &IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniPtdpn, odpoved);
}

bool TeNeschop::OdesliHol(const TRec_Neschopenky &Rec_Neschopenky, const TRec_NeschopenkyUdalosti &Rec_NeschopenkyUdalosti,
                          IkreDpnPripravPodaniOdpoved &odpoved) {
  Akt_neschopenkaId = Rec_Neschopenky.id;
  Akt_neschopenkaPohybId = Rec_NeschopenkyUdalosti.id;
  IkreDpnPripravPodaniHol dotaz;
  dotaz.PozadavekData = VytvorPozadavekData_Hol(Rec_Neschopenky, Rec_NeschopenkyUdalosti);
  return volej(kEndpointPripravPodani, QStringLiteral("IkreDpnPripravPodaniHol"), dotaz,
               &IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniHol, odpoved);
}

} // namespace hx::eneschop
