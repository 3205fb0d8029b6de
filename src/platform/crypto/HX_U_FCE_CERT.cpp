// The user's certificate store, the certificate descriptions and the checks of configured certificates.
#include "platform/crypto/HX_U_FCE_CERT.h"

#include "platform/crypto/podpis_xml.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <cmath>

namespace hx::crypto {

// Keeps the qualified certificate of the logged-in user together with its PKCS#11 session, and
// builds the texts, validity checks and message boxes about certificates. Settings, dialogs and
// boxes come through the functions in SluzbyCertifikatu, so they must be installed before the
// store is asked for anything. GetCertBySn answers from its cache or goes through NactiCertBySn,
// which for a token opens the storage, then the session, then logs in and only then searches. The
// PIN the token accepted stays in the store and serves later logins until Clear.
// KontrolaCertifikatuUzivatele joins the findings of its rows into one box.
THX_UzivCert *HX_UzivCert = nullptr;

namespace {

const QString LF = QStringLiteral("\n");

// Asked afresh at each lookup. With no provider installed the defaults stand: an empty serial and
// no token.
TNastaveniPodpisu nastaveni() {
  const auto &n = SluzbyCertifikatu().nastaveni;
  return n ? n() : TNastaveniPodpisu{};
}

void zprava(TSluzbyCertifikatu::Ikona ikona, const QString &titulek, const QString &text) {
  if (const auto &z = SluzbyCertifikatu().zprava)
    z(ikona, titulek, text);
}

} // namespace

// The static is built at the first call, so whoever installs the functions needs no particular
// start-up order.
TSluzbyCertifikatu &SluzbyCertifikatu() {
  static TSluzbyCertifikatu s;
  return s;
}

QString KnihovnaPKCS11(const QString &cesta) {
  QString c = cesta.trimmed();
  // The size test keeps a lone quote from passing for a pair. A setting of "/opt/ica" in quotes
  // becomes /opt/ica, and as that is no file, the library's name is appended to it.
  if (c.size() >= 2 && c.startsWith(QLatin1Char('"')) && c.endsWith(QLatin1Char('"')))
    c = c.mid(1, c.size() - 2);
  if (QFileInfo(c).isFile())
    return c;
  return QDir(c).filePath(QString::fromLatin1(NazevKnihovnyPKCS11));
}

// --- the store of the logged-in user ---------------------------------------------------------------

THX_UzivCert::THX_UzivCert(QObject *owner) : QObject(owner) { Clear(); }

THX_UzivCert::~THX_UzivCert() {
  Clear();
  // Only the store the global points to takes it away; destroying another instance leaves the
  // user's store reachable.
  if (HX_UzivCert == this)
    HX_UzivCert = nullptr;
}

// The certificate is dropped before the token is logged out and closed, because a token
// certificate depends on that session. The destructor runs this too, so nothing may be thrown out
// of it.
void THX_UzivCert::Clear() {
  SerioveCisloCertifikatu.clear();
  Vymaz(CertifikatPIN);
  Certifikat_ICA_PKSC11 = false;
  CertQua = TCertifikat();
  try {
    if (ElPKCS11CertStorage_ICA) {
      ElPKCS11CertStorage_ICA->odhlas();
      ElPKCS11CertStorage_ICA->zavri();
    }
  } catch (...) {
    // A token that fails while it is being closed is closed all the same.
  }
  // Outside the try block, so the storage goes even when the logout or the closing has thrown.
  ElPKCS11CertStorage_ICA.reset();
}

// True means that the storage object exists, not that its library is loaded;
// VytvorPKCS11CertSession learns that from maRelaci.
bool THX_UzivCert::VytvorPKCS11CertStorage() {
  if (ElPKCS11CertStorage_ICA)
    return true;
  auto storage = std::make_unique<TTokenPKCS11>(KnihovnaPKCS11(nastaveni().Cesta_PKCS11_ICA));
  // A library that failed to open is tried again at the next need.
  storage->otevri();
  ElPKCS11CertStorage_ICA = std::move(storage);
  return true;
}

bool THX_UzivCert::VytvorPKCS11CertSession() {
  if (!VytvorPKCS11CertStorage())
    return false;
  // An open session is kept, since a login belongs to it and a new one could ask for the PIN
  // again.
  if (!ElPKCS11CertStorage_ICA->maRelaci())
    ElPKCS11CertStorage_ICA->otevriRelaci(false);
  return ElPKCS11CertStorage_ICA->maRelaci();
}

bool THX_UzivCert::GetCertBySn(const QString &CertSn, TCertifikat &Cert) {
  // A match is answered from the cache without reading the settings. The test of CertQua matters
  // after Clear, when the remembered serial is empty and an empty CertSn would match it.
  if (CertSn == SerioveCisloCertifikatu && !CertQua.jePrazdny()) {
    // A token certificate whose PIN was refused is logged in again when it is asked for again.
    if (Certifikat_ICA_PKSC11 && ElPKCS11CertStorage_ICA && !ElPKCS11CertStorage_ICA->jePrihlaseno())
      LoginCert(CertSn);
    Cert = CertQua;
    return true;
  }
  TCertifikat nacteny;
  if (!NactiCertBySn(CertSn, nacteny))
    return false;
  // The cached certificate and its serial change together, and only after a successful lookup.
  CertQua = nacteny;
  SerioveCisloCertifikatu = CertSn;
  Cert = CertQua;
  return true;
}

bool THX_UzivCert::NactiCertBySn(const QString &CertSn, TCertifikat &Cert) {
  const TNastaveniPodpisu n = nastaveni();
  // The store serves just the serial configured for the user; another one is refused before a
  // token or a certificate store is touched.
  if (CertSn != n.SerioveCisloCertifikatu)
    return false;
  if (n.Certifikat_ICA_PKSC11) {
    if (!VytvorPKCS11CertSession())
      return false;
    // PKCS#11 shows private objects only to a logged-in session, so the login comes before the
    // search.
    LoginCert(CertSn);
    TCertifikat c;
    if (!ElPKCS11CertStorage_ICA->NajdiCertifikatNaTokenu(CertSn, c))
      return false;
    Cert = c;
    // Set once the certificate was found on the token; GetCertBySn and LogoutCert rely on it to
    // decide whether the token is concerned.
    Certifikat_ICA_PKSC11 = true;
    return true;
  }
  Certifikat_ICA_PKSC11 = false;
  return NactiCertifikatBySn(CertSn, Cert, false);
}

// The serial is not used, as a login covers the whole token. False means no session or a closed
// dialog, while a refusal of the remembered PIN throws.
bool THX_UzivCert::LoginCert(const QString &) {
  if (!ElPKCS11CertStorage_ICA || !ElPKCS11CertStorage_ICA->maRelaci())
    return false;
  if (!CertifikatPIN.isEmpty()) {
    QByteArray pin = CertifikatPIN.toUtf8();
    const bool ok = ElPKCS11CertStorage_ICA->prihlas(pin);
    // Overwritten before the result is examined, so the throw below leaves no UTF-8 copy of the
    // PIN behind.
    Vymaz(pin);
    if (!ok)
      throw ECertifikat(QStringLiteral("Token odmítl PIN přihlášení."));
    return true;
  }
  // Ends with an accepted PIN or with false from ZadejPIN. That is also its answer when no dialog
  // is installed, so the loop cannot spin without a window.
  for (;;) {
    QString zadany;
    if (!ZadejPIN(zadany))
      return false;
    QByteArray pin = zadany.toUtf8();
    const bool ok = ElPKCS11CertStorage_ICA->prihlas(pin);
    Vymaz(pin);
    if (ok) {
      // Remembered only now that the token has accepted it, so a mistyped PIN is never reused.
      CertifikatPIN = zadany;
      return true;
    }
    Vymaz(zadany);
  }
}

// The PIN and the cached certificate stay, so the next GetCertBySn can log in again without asking
// the user.
void THX_UzivCert::LogoutCert(const QString &CertSn) {
  if (CertSn == SerioveCisloCertifikatu && Certifikat_ICA_PKSC11 && ElPKCS11CertStorage_ICA)
    ElPKCS11CertStorage_ICA->odhlas();
}

// --- descriptions ----------------------------------------------------------------------------------

QString ZjistiUcelyCertifikatu(const TCertifikat &cert, const QString &oddelovac) {
  static const QPair<quint32, const char *> nazvy[] = {
      {DigitalSignature, "DigitalSignature"}, {NonRepudiation, "NonRepudiation"}, {KeyEncipherment, "KeyEncipherment"},
      {DataEncipherment, "DataEncipherment"}, {KeyAgreement, "KeyAgreement"},     {KeyCertSign, "KeyCertSign"},
      {CRLSign, "CRLSign"},                   {EncipherOnly, "EncipherOnly"},     {DecipherOnly, "DecipherOnly"}};
  const quint32 bity = cert.pouzitiKlice();
  QStringList out;
  // The names follow the order of the table. With the first two bits set and a comma as the
  // separator the result is "DigitalSignature,NonRepudiation"; without a key-usage extension the
  // bits are 0 and the text is empty.
  for (const auto &[bit, nazev] : nazvy)
    if (bity & bit)
      out << QString::fromLatin1(nazev);
  return out.join(oddelovac);
}

QString PopisCertifikatu(const TCertifikat &cert, bool sUcely) {
  if (cert.jePrazdny())
    return {};
  QString t = QStringLiteral("Vystaveno pro:") + LF + QStringLiteral("   ") + cert.nazevSubjektu() + LF + LF +
              QStringLiteral("Sériové číslo:") + LF + QStringLiteral("   ") + cert.serioveCislo() + LF + LF +
              QStringLiteral("Vydavatel:") + LF + QStringLiteral("   ") + cert.nazevVydavatele() + LF + LF +
              QStringLiteral("Platnost od: ") + TextDatumCasu(cert.platnostOd()) + LF + QStringLiteral("Platnost do: ") +
              TextDatumCasu(cert.platnostDo());
  if (sUcely) {
    t += LF + LF + QStringLiteral("Certifikát je určen k následujícím účelům:") + LF;
    // The separator carries the line break and the indent for the second and later names; the
    // first name gets its indent here.
    if (cert.pouzitiKlice() != 0)
      t += QStringLiteral("   ") + ZjistiUcelyCertifikatu(cert, LF + QStringLiteral("   ")) + LF;
  }
  return t;
}

QString PopisCertifikatuRadek(const TCertifikat &cert) {
  if (cert.jePrazdny())
    return {};
  return cert.nazevSubjektu() + QStringLiteral(",  SN: ") + cert.serioveCislo() + QStringLiteral(", ") +
         cert.nazevVydavatele() + QStringLiteral(", ") + TextDatumCasu(cert.platnostOd()) + QStringLiteral(" - ") +
         TextDatumCasu(cert.platnostDo());
}

QString PopisCertifikatuBySn(const QString &serioveCislo) {
  TCertifikat c;
  try {
    if (!NactiCertifikatBySn(serioveCislo, c, false))
      return {};
  } catch (const ECertifikat &) {
    // A lookup that fails counts the same as a certificate that does not exist: the caller gets an
    // empty text.
    return {};
  }
  return PopisCertifikatuRadek(c);
}

bool PlatnostCertifikatu(const TCertifikat &cert, int &dny, const QDateTime &ted) {
  dny = 0;
  // Both ends of the validity are inclusive: a certificate ending exactly at `ted` is still valid.
  if (cert.jePrazdny() || cert.platnostOd() > ted || cert.platnostDo() < ted)
    return false;
  // Rounded down to whole days: 29 hours left give 1, and 5 hours give 0 although the certificate
  // is valid. The return value therefore decides the validity, not `dny`.
  dny = int(std::floor(double(ted.msecsTo(cert.platnostDo())) / 86400000.0));
  return true;
}

// --- the checks of configured certificates ---------------------------------------------------------

bool KontrolaCertifikatu(const QString &popis, const QString &serioveCislo, bool &blizkyKonec, QString &text,
                         bool &chyba, const QDateTime &ted) {
  // The outputs are reset first, so a caller that reuses its variables does not see the findings
  // of the previous certificate.
  blizkyKonec = false;
  chyba = false;
  text.clear();
  const QString zacatek = popis + LF + QStringLiteral("Certifikát SN: ") + serioveCislo;
  TCertifikat c;
  try {
    if (!NactiCertifikatBySn(serioveCislo, c, false)) {
      chyba = true;
      text = zacatek + QStringLiteral(" - nepodařilo se načíst certifikát") + LF + LF +
             QStringLiteral("Nastavte dostupný certifikát");
      // The check itself worked and found the certificate missing, hence true with `chyba` set;
      // false is kept for a lookup that threw.
      return true;
    }
  } catch (const ECertifikat &e) {
    chyba = true;
    text = zacatek + QStringLiteral(" - ") + e.zprava();
    return false;
  }
  int dny = 0;
  if (!PlatnostCertifikatu(c, dny, ted)) {
    chyba = true;
    text = zacatek + QStringLiteral(" - neplatný certifikát (platnost certifikátu ") + TextDatumCasu(c.platnostOd()) +
           QStringLiteral(" - ") + TextDatumCasu(c.platnostDo()) + QStringLiteral(")") + LF + LF +
           QStringLiteral("Nastavte nový certifikát.");
  } else if (dny <= 30) {
    // As `dny` is rounded down, 30 days and 23 hours still count as 30 and warn, while 31 full
    // days do not.
    blizkyKonec = true;
    text = zacatek + QStringLiteral(" - blíží se konec platnosti certifikátu (") + QString::number(dny) +
           QStringLiteral(" dnů).") + LF + LF + QStringLiteral("Proveďte obnovu certifikátu.");
  }
  return true;
}

TRadkyKontroly RadkyKontrolyCertifikatu(const QString &eRpSsl, const QString &eNeschopSsl, const QString &vzpB2B,
                                        const QString &kvalifikovany, const QString &portalVZP,
                                        const QString &portalOstatni) {
  TRadkyKontroly r;
  // This row needs the qualified certificate as well; with only the SSL serial set it is left out.
  if (!eRpSsl.isEmpty() && !kvalifikovany.isEmpty())
    r << qMakePair(QStringLiteral("Šifrovací SUKL SSL certifikát pro přístup k CÚER (eRecepty)"), eRpSsl);
  if (!eNeschopSsl.isEmpty())
    r << qMakePair(QStringLiteral("Šifrovací SUKL SSL certifikát pro přístup k ČSSZ (eNeschopenky)"), eNeschopSsl);
  if (!vzpB2B.isEmpty())
    r << qMakePair(QStringLiteral("Komerční certifikát pro přístup k VZP B2B"), vzpB2B);
  if (!kvalifikovany.isEmpty())
    r << qMakePair(QStringLiteral("Kvalifikovaný certifikát pro elektronický podpis"), kvalifikovany);
  if (!portalVZP.isEmpty() && portalVZP != kvalifikovany)
    r << qMakePair(QStringLiteral("Komerční certifikát pro přístup k VZP Point"), portalVZP);
  // A serial used for several purposes is listed once: if both portal serials equal the qualified
  // one, only the qualified row remains.
  if (!portalOstatni.isEmpty() && portalOstatni != kvalifikovany && portalOstatni != portalVZP)
    r << qMakePair(QStringLiteral("Komerční certifikát pro přístup k portálům ZP"), portalOstatni);
  return r;
}

bool KontrolaCertifikatuUzivatele(const TRadkyKontroly &radky) {
  QStringList texty;
  bool nekteryKonec = false;
  bool nekteraChyba = false;
  for (const auto &[popis, sn] : radky) {
    bool konec = false;
    bool chyba = false;
    QString text;
    // The return value is not needed, because a failed check also sets `chyba` and fills the text.
    KontrolaCertifikatu(popis, sn, konec, text, chyba);
    if (konec || chyba)
      texty << text;
    nekteryKonec = nekteryKonec || konec;
    nekteraChyba = nekteraChyba || chyba;
  }
  if (!nekteryKonec && !nekteraChyba)
    return false;
  // One error among the rows gives the whole box the error icon, even if the others are only near
  // expiry.
  zprava(nekteraChyba ? TSluzbyCertifikatu::Ikona::Chyba : TSluzbyCertifikatu::Ikona::Varovani,
         QStringLiteral("Kontrola certifikátů"), texty.join(LF + LF + LF + LF));
  return true;
}

// --- boxes and dialogs -----------------------------------------------------------------------------

bool ZobrazInformaceONalezenemCertifikatu(const QString &serioveCislo) {
  if (serioveCislo.isEmpty())
    return false;
  TCertifikat c;
  try {
    if (!NactiCertifikatBySn(serioveCislo, c, false))
      return false;
  } catch (const ECertifikat &) {
    return false;
  }
  int dny = 0;
  QString text = PopisCertifikatu(c, true);
  auto ikona = TSluzbyCertifikatu::Ikona::Informace;
  if (!PlatnostCertifikatu(c, dny)) {
    text += LF + LF + QStringLiteral("!!! POZOR - Certifikát není platný !!!");
    ikona = TSluzbyCertifikatu::Ikona::Varovani;
  }
  zprava(ikona, QStringLiteral("Informace o certifikátu"), text);
  return true;
}

bool ZobrazInformaceOCertifikatu(const QString &serioveCislo) {
  if (serioveCislo.isEmpty())
    return false;
  // The called function shows its own box when it finds the certificate, so the warning below
  // appears only after a miss or a failed lookup.
  if (ZobrazInformaceONalezenemCertifikatu(serioveCislo))
    return true;
  zprava(TSluzbyCertifikatu::Ikona::Varovani, QStringLiteral("Informace o certifikátu"),
         QStringLiteral("!!! POZOR - Certifikát SN - ") + serioveCislo + QStringLiteral(" nebyl nalezen !!!"));
  return false;
}

bool VyberCertifikatModal(const QString &ucel, QString &serioveCislo) {
  const auto &v = SluzbyCertifikatu().vyberCertifikat;
  // Calling an empty std::function would throw, so a dialog that is not installed counts as
  // cancelled.
  return v && v(ucel, serioveCislo);
}

bool ZadejPIN(QString &pin) {
  const auto &z = SluzbyCertifikatu().zadejPIN;
  return z && z(pin);
}

QString PodepisPozadavekKvalifikovanym(const QString &serioveCislo, const QString &metoda, QByteArray &pozadavek) {
  const QString sn = serioveCislo.trimmed();
  if (sn.isEmpty())
    return QStringLiteral("Kvalifikovaný certifikát pro digitální podpis není zadán.\n\nPožadavek %1 nebude podepsán!")
        .arg(metoda);
  TCertifikat cert;
  // With a session store present its answer is final and the general lookup is not tried; going
  // through the store also reuses the token login.
  const bool nalezen = HX_UzivCert ? HX_UzivCert->GetCertBySn(sn, cert) : NactiCertifikatBySn(sn, cert, false);
  if (!nalezen)
    return QStringLiteral("Kvalifikovaný certifikát pro digitální podpis (sn: %1) nebyl nalezen.\n\nPožadavek %2 "
                          "nebude podepsán!")
        .arg(sn, metoda);
  // `pozadavek` is replaced only after the signing has returned, so a failure leaves the request
  // as it came. Both arguments of arg are filled in one pass, so a "%1" inside the error text is
  // not expanded.
  try {
    pozadavek = PodepisSoapPozadavek(pozadavek, cert);
  } catch (const ECertifikat &e) {
    // The request goes unsigned and the service's answer tells what follows; the user knows why.
    return QStringLiteral("Požadavek %1 se nepodařilo podepsat: %2\n\nPožadavek %1 nebude podepsán!")
        .arg(metoda, e.zprava());
  }
  return {};
}

} // namespace hx::crypto
