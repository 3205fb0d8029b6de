// The base of the two clients of the state e-prescription repository.
#include "desk/prescriptions/HX_U_eRecept.h"

#include "core/data/HX_U_DM.h"
#include "core/session/uzivatele.h"
#include "desk/prescriptions/HX_U_FCE_LOGERP.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "platform/crypto/uloziste.h"
#include "ui/infra/zprava.h"

namespace hx::recepty {

namespace {

// Prepares each repository call and logs both of its sides. Settings come through a replaceable
// source function, by default one reading the session's data module. TeRp hangs two hooks on its
// SOAP client: the one before a call renews the certificate if needed, sets or clears the doctor's
// account, signs certain methods and logs the request; the one after logs the answer. Both log
// rows take their identifiers from the Akt_ fields, so these must be set before the call and stay
// unchanged until the answer is logged.
TParametryErp zRelace() {
  TParametryErp p;
  if (!HX_F_DM)
    return p;
  const THX_F_DM &dm = *HX_F_DM;
  if (dm.Akt_Parametry) {
    const TRec_Parametry_eRp &e = dm.Akt_Parametry->Rec_Parametry.eRp;
    p.eRpURL1 = e.eRpURL1;
    p.eRpURL2 = e.eRpURL2;
    p.eRpKodAmbulantnihoPracoviste = e.eRpKodAmbulantnihoPracoviste;
    p.eRpSslCertifikatSN = e.eRpSslCertifikatSN;
    p.eRpNeprovadetAutKontroluDostupnostiPortalu = e.eRpNeprovadetAutKontroluDostupnostiPortalu;
    p.eRpTimeout = e.eRpTimeout;
  }
  p.ErpUcetLekare = dm.Rec_Param_eRecept.ErpUcetLekare;
  const QString ulozene = dm.Rec_Param_eRecept.ErpHesloLekare;
  // The password is decoded only when someone calls this function, so reading the other settings
  // costs no database work. The stored form is captured by value, while the data module is checked
  // again because it may be gone by then. A database error gives an empty password, which
  // NastavUcetLekare treats as no account.
  p.ErpHesloLekare = [ulozene]() -> QString {
    if (ulozene.isEmpty() || !HX_F_DM)
      return {};
    try {
      return hx::session::DekodujHesloUzivatele(HX_F_DM->ADO_Spojeni(), ulozene);
    } catch (const EHX_Databaze &) {
      return {};
    }
  };
  p.ErpTelefonLekare = dm.Rec_Param_eRecept.ErpTelefonLekare;
  p.DigPodSerioveCislo = dm.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu;
  return p;
}

// Joins base and section with one slash: "base" and "base/" both give "base/Lekar". A blank base
// stays empty, which UrlSekce takes as not configured.
QString endpoint(QString zaklad, const QString &sekce) {
  zaklad = zaklad.trimmed();
  if (zaklad.isEmpty())
    return {};
  if (!zaklad.endsWith(QLatin1Char('/')))
    zaklad += QLatin1Char('/');
  return zaklad + sekce;
}

void varovani(const QString &text) {
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, QStringLiteral("Digitální podpis"), text});
}

} // namespace

// Returned by reference so that the source can be replaced; an emptied one makes ParametryErp
// return defaults.
std::function<TParametryErp()> &ZdrojParametruErp() {
  static std::function<TParametryErp()> z = zRelace;
  return z;
}

TParametryErp ParametryErp() { return ZdrojParametruErp() ? ZdrojParametruErp()() : TParametryErp{}; }

TeRp::TeRp(const hx::soap::TRozhrani &rozhrani) : m_klient(rozhrani) {
  SetAktSSLCert();
  const TParametryErp p = ParametryErp();
  // The setting is in seconds and the transport takes milliseconds: 30 becomes 30000. Zero or less
  // keeps the transport's own value. It is read only here, so a later change needs a new client.
  if (p.eRpTimeout > 0)
    m_klient.prenos().SocketTimeout = p.eRpTimeout * 1000;
  m_klient.PredVolanim = [this](const QString &metoda, QByteArray &pozadavek) { predVolanim(metoda, pozadavek); };
  m_klient.PoVolani = [this](const QString &metoda, const QByteArray &odpoved) { poVolani(metoda, odpoved); };
  TeRp::Clear_Akt_Udaje();
}

TeRp::~TeRp() = default;

void TeRp::SetAktSSLCert() {
  m_sslCert = {};
  const QString sn = ParametryErp().eRpSslCertifikatSN.trimmed();
  // The serial is remembered even if the lookup fails; the empty certificate beside it makes
  // predVolanim try again at the next call.
  m_sslSn = sn;
  hx::crypto::TCertifikat c;
  if (!sn.isEmpty() && hx::crypto::NactiCertifikatBySn(sn, c, false))
    m_sslCert = c.kopie();
  m_klient.prenos().NastavKlientskyCertifikat(m_sslCert);
}

void TeRp::Clear_Akt_Udaje() {
  Akt_idPodani = QUuid();
  Akt_datumCasPodani = TDateTime();
}

bool TeRp::NastavUcetLekare() {
  const TParametryErp p = ParametryErp();
  QString heslo = p.ErpHesloLekare ? p.ErpHesloLekare() : QString();
  auto &t = m_klient.prenos();
  // Account and password count only as a pair. If either is missing both are cleared, so values
  // from an earlier call are not sent.
  if (p.ErpUcetLekare.isEmpty() || heslo.isEmpty()) {
    t.Username.clear();
    hx::crypto::Vymaz(t.Password);
    t.Password.clear();
    return false;
  }
  t.Username = p.ErpUcetLekare;
  t.Password = heslo;
  hx::crypto::Vymaz(heslo);
  return true;
}

void TeRp::PodepisSOAPRequestXML(const QString &QuaCertSN, const QString &MethodName, QByteArray &SOAPRequest) {
  const QString varovaniText = hx::crypto::PodepisPozadavekKvalifikovanym(QuaCertSN, MethodName, SOAPRequest);
  if (!varovaniText.isEmpty())
    varovani(varovaniText);
}

QString TeRp::PrimarniUrl(const QString &eRecept_Sekce) const { return endpoint(ParametryErp().eRpURL1, eRecept_Sekce); }

QString TeRp::SekundarniUrl(const QString &eRecept_Sekce) const {
  return endpoint(ParametryErp().eRpURL2, eRecept_Sekce);
}

// The primary address is tried before the secondary, and blank ones are skipped. Without STestem
// the first configured address wins and test is not called, so it may then be empty. On failure
// Url is cleared.
bool TeRp::UrlSekce(const QString &sekce, QString &Url, bool STestem, const std::function<bool(const QString &)> &test,
                    bool ZobrazitChybu) {
  QStringList zkousene;
  for (const QString &kandidat : {PrimarniUrl(sekce), SekundarniUrl(sekce)}) {
    if (kandidat.isEmpty())
      continue;
    zkousene << kandidat;
    if (!STestem || test(kandidat)) {
      Url = kandidat;
      return true;
    }
  }
  Url.clear();
  if (ZobrazitChybu)
    ZobrazChybuPristupovychBodu(zkousene);
  return false;
}

void ZobrazChybuPristupovychBodu(const QStringList &zkousene) {
  QString text = QStringLiteral("Během testu komunikace s přístupovými body SUKL došlo k chybě!");
  if (!zkousene.isEmpty())
    text += QStringLiteral("\n\n") + zkousene.join(QLatin1Char('\n'));
  text += QStringLiteral("\n\nPřístupové body SUKL jsou nedostupné!");
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, QStringLiteral("Chyba komunikace s přístupovými body SUKL"), text});
}

void ZobrazChybuOperace(const QString &operace, const QString &zprava) {
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, QStringLiteral("Funkce %1 v úložišti SUKL").arg(operace),
                                 QStringLiteral("Při pokusu o provedení funkce %1 v úložišti SUKL došlo k chybě!\n\n%2")
                                     .arg(operace, zprava)});
}

// All values go into one arg() call, which replaces in a single pass; a "%1" inside the service's
// text is therefore left as it is.
void TeRp::Zobraz_eRpChyba(const QString &operace, const hx::erp::lekar::Chyba &E) const {
  hx::ui::zobrazZpravu(nullptr,
                       {QMessageBox::Critical, QStringLiteral("Funkce %1 v úložišti SUKL").arg(operace),
                        QStringLiteral("Při pokusu o provedení funkce %1 v úložišti SUKL došlo k chybě!\n\nKód: %2\n"
                                       "Skupina: %3\nPopis: %4\n\nDoporučení: \n%5")
                            .arg(operace, E.Kod, E.Skupina, E.Popis, E.Doporuceni)});
}

std::optional<QDate> TeRp::Dopln_Datum(TDateTime Datum) { return Datum.toDate(); }

std::optional<QDateTime> TeRp::Dopln_DatumCas(TDateTime DatumCas) { return DatumCas.toDateTime(); }

QString TeRp::Dopln_SW_Klienta() { return QString::fromLatin1(kSW_Klienta); }

hx::erp::lekar::identifikace_dokladu_type TeRp::Dopln_IdentifikatorPredpisu(const QString &eRpIdDokladu) {
  hx::erp::lekar::identifikace_dokladu_type i;
  i.ID_Dokladu = eRpIdDokladu;
  return i;
}

TRec_LogErp TeRp::radekLogu(const QString &metoda, const QByteArray &obsah) const {
  TRec_LogErp r;
  r.recId = Akt_recId;
  r.metoda = metoda;
  r.idPodani = Akt_idPodani;
  r.datumCasPodani = Akt_datumCasPodani;
  r.obsah = obsah;
  return r;
}

void TeRp::predVolanim(const QString &metoda, QByteArray &pozadavek) {
  {
    // A window makes its client when it opens; the certificate a practice enters afterwards (in the organisation
    // parameters or the access dialog) serves its next call, and so does one put in the store since.
    const QString sn = ParametryErp().eRpSslCertifikatSN.trimmed();
    if (sn != m_sslSn || (m_sslCert.jePrazdny() && !sn.isEmpty()))
      SetAktSSLCert();
  }
  {
    // The refusal of an address that is not https names the setting it came from.
    const TParametryErp p = ParametryErp();
    const QString url = m_klient.prenos().URL, druha = p.eRpURL2.trimmed();
    const bool sekundarni = !druha.isEmpty() && url.startsWith(druha) && !url.startsWith(p.eRpURL1.trimmed());
    m_klient.prenos().PoleAdresy = sekundarni ? QStringLiteral("Sekundární přístupový bod SUKL (URL)")
                                              : QStringLiteral("Primární přístupový bod SUKL (URL)");
  }
  if (m_klient.prenos().URL.contains(QLatin1String("Lekar"))) {
    NastavUcetLekare();
  } else {
    m_klient.prenos().Username.clear();
    m_klient.prenos().Password.clear();
  }
  if (metoda == QLatin1String("ZalozitPredpis") || metoda == QLatin1String("AppPingZEP")) {
    PodepisSOAPRequestXML(ParametryErp().DigPodSerioveCislo, metoda, pozadavek);
  }
  // Logged after signing, so the row holds the request as PodepisSOAPRequestXML left it.
  ZapisDotazLogErp(radekLogu(metoda, pozadavek));
}

void TeRp::poVolani(const QString &metoda, const QByteArray &odpoved) {
  ZapisOdpovedLogErp(radekLogu(metoda, odpoved));
}

} // namespace hx::recepty
