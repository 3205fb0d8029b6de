// Detached CMS signatures of clinical records and their verification, on OpenSSL.
#include "platform/crypto/HX_U_FCE_CAPICOM.h"

#include "platform/crypto/HX_U_FCE_CERT.h"
#include "platform/crypto/uloziste.h"

#include <QtCore/QTimeZone>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <ctime>

namespace hx::crypto {

namespace {

const QString LF = QStringLiteral("\n");

// The text as the stored signatures were made over it: its UTF-16 code units, low byte first.
QByteArray utf16le(const QString &text) {
  // Shifting out the bytes by hand gives the same order on every platform: "č" (U+010D) becomes 0D
  // 01. No byte order mark or terminator is added. Signing and verifying both use this function,
  // so a change here would make existing signatures fail.
  QByteArray out;
  out.reserve(text.size() * 2);
  for (const QChar c : text) {
    out.append(char(c.unicode() & 0xFF));
    out.append(char(c.unicode() >> 8));
  }
  return out;
}

// Base64 in lines of 64 characters, each ended by CR LF, as the stored signatures are written.
QString base64Radky(const QByteArray &der) {
  const QByteArray b = der.toBase64();
  QString out;
  // `mid` shortens the last piece by itself. For example, 100 bytes of DER give 136 characters,
  // written as lines of 64, 64 and 8. Empty input gives an empty string.
  for (qsizetype i = 0; i < b.size(); i += 64)
    out += QString::fromLatin1(b.mid(i, 64)) + QStringLiteral("\r\n");
  return out;
}

// A missing or unreadable time gives an invalid `QDateTime`, which `OverPodpis` takes as "no
// signing time".
QDateTime casZASN1(const ASN1_TIME *t) {
  std::tm tm{};
  if (!t || ASN1_TIME_to_tm(t, &tm) != 1)
    return {};
  // `std::tm` counts years from 1900 and months from 0, so 124 and 0 mean January 2024. The fields
  // are in UTC and are converted to local time only once the value is complete.
  return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), QTime(tm.tm_hour, tm.tm_min, tm.tm_sec),
                   Qt::UTC)
      .toLocalTime();
}

// The time checks of the signer's own certificate are made against the signing time apart; the chain
// answers only for the issuers.
int bezCasuPodepisujiciho(int ok, X509_STORE_CTX *ctx) {
  if (ok)
    return ok;
  // OpenSSL calls this for each certificate checked; returning 1 lets the verification go on.
  // Depth 0 is the signer's own certificate, so an expired issuer at depth 1 or above still fails
  // the chain, as does any other error at depth 0.
  const int e = X509_STORE_CTX_get_error(ctx);
  if (X509_STORE_CTX_get_error_depth(ctx) == 0 &&
      (e == X509_V_ERR_CERT_HAS_EXPIRED || e == X509_V_ERR_CERT_NOT_YET_VALID))
    return 1;
  return ok;
}

// Owns the CMS structure, so that the early returns and throws of the functions using it release
// it too. Freeing a null pointer does nothing.
struct Cms {
  CMS_ContentInfo *p = nullptr;
  ~Cms() { CMS_ContentInfo_free(p); }
};

// A stack of borrowed certificates: `sk_X509_free` releases the stack but not its elements.
// Whoever owns the certificates must keep them alive as long as the stack is in use.
struct Zasobnik {
  STACK_OF(X509) *p = sk_X509_new_null();
  ~Zasobnik() { sk_X509_free(p); }
};

// The message goes through a callback; while none is set, it is dropped silently and the caller's
// return value is the only sign of failure.
void zprava(TSluzbyCertifikatu::Ikona ikona, const QString &titulek, const QString &text) {
  if (const auto &z = SluzbyCertifikatu().zprava)
    z(ikona, titulek, text);
}

// The chain of the verification: the trusted roots, and what the signature and the stores offer between.
bool overRetezec(X509 *podepisujici, STACK_OF(X509) *zPodpisu, const QDateTime &cas, QString &chyba) {
  X509_STORE *store = VytvorDuveryhodneUloziste();
  Zasobnik mezi;
  // Certificates from the signature only help to build the path; they go in as untrusted
  // intermediates, and the trust comes from `store`. With a null stack `sk_X509_num` returns -1
  // and the loop is skipped.
  for (int i = 0; i < sk_X509_num(zPodpisu); ++i)
    sk_X509_push(mezi.p, sk_X509_value(zPodpisu, i));
  // The list is kept in a named variable because the stack holds only pointers into its
  // certificates, and these must last until the verification is over.
  const QList<TCertifikat> mezilehle = MezilehleCertifikaty();
  for (const TCertifikat &c : mezilehle)
    sk_X509_push(mezi.p, c.x509());
  X509_STORE_CTX *ctx = X509_STORE_CTX_new();
  bool ok = false;
  if (X509_STORE_CTX_init(ctx, store, podepisujici, mezi.p) == 1) {
    X509_STORE_CTX_set_verify_cb(ctx, &bezCasuPodepisujiciho);
    // The issuers are judged at `cas`, not today, so an old signature does not fail merely because
    // an issuer has expired since.
    X509_VERIFY_PARAM_set_time(X509_STORE_CTX_get0_param(ctx), time_t(cas.toSecsSinceEpoch()));
    ok = X509_verify_cert(ctx) == 1;
    if (!ok)
      chyba = QString::fromLatin1(X509_verify_cert_error_string(X509_STORE_CTX_get_error(ctx)));
  }
  X509_STORE_CTX_free(ctx);
  X509_STORE_free(store);
  // The reason is already in `chyba`; entries left in OpenSSL's error queue could otherwise turn
  // up in the message of a later, unrelated operation.
  ERR_clear_error();
  return ok;
}

} // namespace

QString PodepisText(const QString &text, const TCertifikat &cert, const QDateTime &cas) {
  if (cert.jePrazdny())
    throw ECertifikat(QStringLiteral("Není vybrán certifikát pro podpis."));
  // The key obtained here is released below with `EVP_PKEY_free`, before the result is tested, so
  // a failed signing releases it as well.
  EVP_PKEY *klic = cert.ziskejKlic();
  if (!klic)
    throw ECertifikat(QStringLiteral("Privátní klíč certifikátu „%1“ není dostupný.").arg(cert.nazevSubjektu()));
  // The signer's certificate and its issuers go with the signature, the root excepted.
  Zasobnik pripojene;
  // The first item of `retezec()` is left out, because `CMS_add1_signer` adds the signer's
  // certificate itself. When there is no chain, the certificates from `pripojene()` are used
  // instead.
  const QList<TCertifikat> retezec = cert.retezec().isEmpty() ? cert.pripojene() : cert.retezec().mid(1);
  for (const TCertifikat &c : retezec)
    if (!c.jeSamopodepsany())
      sk_X509_push(pripojene.p, c.x509());
  const QByteArray data = utf16le(text);
  // The BIO reads straight from `data` without copying it, so `data` must outlive it.
  BIO *vstup = BIO_new_mem_buf(data.constData(), int(data.size()));
  // Detached means that the text is not stored in the signature, so verifying needs exactly the
  // same text. Binary mode stops OpenSSL from translating line ends, which would change the signed
  // bytes.
  const int priznaky = CMS_DETACHED | CMS_BINARY;
  Cms cms;
  // `CMS_PARTIAL` leaves the structure open, so that the signer and the signing time can still be
  // added. The content is digested and signed only by `CMS_final`.
  cms.p = CMS_sign(nullptr, nullptr, pripojene.p, nullptr, priznaky | CMS_PARTIAL);
  CMS_SignerInfo *si = cms.p ? CMS_add1_signer(cms.p, cert.x509(), klic, EVP_sha256(), priznaky | CMS_NOSMIMECAP) : nullptr;
  ASN1_TIME *t = ASN1_TIME_set(nullptr, time_t(cas.toSecsSinceEpoch()));
  // The signing time is a signed attribute, so it has to be in place before `CMS_final`. The order
  // of the conditions also protects `t->type` from a null `t`. The type is taken from `t` because
  // `ASN1_TIME_set` chooses UTCTime or GeneralizedTime by the year.
  const bool ok = si && t && CMS_signed_add1_attr_by_NID(si, NID_pkcs9_signingTime, t->type, t, -1) == 1 &&
                  CMS_final(cms.p, vstup, nullptr, priznaky) == 1;
  ASN1_TIME_free(t);
  BIO_free(vstup);
  EVP_PKEY_free(klic);
  if (!ok)
    throw ECertifikat(QStringLiteral("Text nelze podepsat: ") + ChybaOpenSSL());
  unsigned char *der = nullptr;
  // With a null `der`, OpenSSL allocates the buffer itself; its bytes are copied into `bajty`
  // before it is freed.
  const int n = i2d_CMS_ContentInfo(cms.p, &der);
  if (n <= 0)
    throw ECertifikat(QStringLiteral("Podpis nelze zapsat: ") + ChybaOpenSSL());
  const QByteArray bajty(reinterpret_cast<const char *>(der), n);
  OPENSSL_free(der);
  return base64Radky(bajty);
}

// Runs the checks separately and gathers their messages in `chyba`, one per line, so the user sees
// all the reasons at once. Only a signature that cannot be read ends the function early.
TOvereniPodpisu OverPodpis(const QString &text, const QString &podpis) {
  TOvereniPodpisu r;
  QByteArray b64 = podpis.toLatin1();
  // The decoder below stops at any foreign character, so the line ends written by `base64Radky`
  // must go first, along with spaces and tabs.
  b64.replace('\r', "").replace('\n', "").replace(' ', "").replace('\t', "");
  const QByteArray::FromBase64Result der = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
  Cms cms;
  if (der && !der.decoded.isEmpty()) {
    // `d2i_CMS_ContentInfo` moves the pointer it is given, hence the separate `p`.
    const auto *p = reinterpret_cast<const unsigned char *>(der.decoded.constData());
    cms.p = d2i_CMS_ContentInfo(nullptr, &p, long(der.decoded.size()));
  }
  // Signers are asked for only when the content is signed data. Otherwise the stack stays null,
  // its count is -1, and undecodable text and other CMS types end in the same message.
  STACK_OF(CMS_SignerInfo) *signeri =
      cms.p && OBJ_obj2nid(CMS_get0_type(cms.p)) == NID_pkcs7_signed ? CMS_get0_SignerInfos(cms.p) : nullptr;
  if (sk_CMS_SignerInfo_num(signeri) <= 0) {
    ERR_clear_error();
    r.chyba = QStringLiteral("Podpis nelze přečíst: nejde o podpis ve formátu PKCS#7.");
    return r;
  }
  CMS_SignerInfo *si = sk_CMS_SignerInfo_value(signeri, 0);
  STACK_OF(X509) *certs = CMS_get1_certs(cms.p);
  // Pairs the signers with the certificates carried in the signature. Without this step
  // `CMS_SignerInfo_get0_algs` would have no certificate to return.
  CMS_set1_signers_certs(cms.p, nullptr, 0);
  X509 *podepisujici = nullptr;
  CMS_SignerInfo_get0_algs(si, nullptr, &podepisujici, nullptr, nullptr);
  if (podepisujici)
    r.certifikat = TCertifikat(podepisujici, nullptr);

  const int i = CMS_signed_get_attr_by_NID(si, NID_pkcs9_signingTime, -1);
  if (i >= 0) {
    const ASN1_TYPE *a = X509_ATTRIBUTE_get0_type(CMS_signed_get_attr(si, i), 0);
    // Both time types are held as the same kind of ASN.1 string, which knows its own type, so
    // reading it through `utctime` works for GeneralizedTime too.
    if (a && (a->type == V_ASN1_UTCTIME || a->type == V_ASN1_GENERALIZEDTIME))
      r.cas = casZASN1(a->value.utctime);
    r.casPodpisu = TextDatumCasu(r.cas);
  }
  // Without a usable signing time, the certificates are judged as of now.
  const QDateTime casOvereni = r.cas.isValid() ? r.cas : QDateTime::currentDateTime();

  const QByteArray data = utf16le(text);
  BIO *obsah = BIO_new_mem_buf(data.constData(), int(data.size()));
  // Checks the text against the signature only; the chain is left to `overRetezec`, so that a
  // damaged text and an untrusted issuer are told apart. A signature lacking the signer's
  // certificate fails here too and gets both messages.
  r.podpis = CMS_verify(cms.p, nullptr, nullptr, obsah, nullptr, CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) == 1;
  BIO_free(obsah);
  ERR_clear_error();

  QStringList chyby;
  if (!r.podpis)
    chyby << QStringLiteral("Podpis neodpovídá podepsanému textu nebo je poškozen.");
  if (!podepisujici) {
    chyby << QStringLiteral("Podpis neobsahuje certifikát podepisujícího.");
  } else {
    QString duvod;
    r.retezec = overRetezec(podepisujici, certs, casOvereni, duvod);
    if (!r.retezec)
      chyby << QStringLiteral("Certifikát podepisujícího nevede k důvěryhodné certifikační autoritě (%1).").arg(duvod);
    // Makes up for the time errors that `bezCasuPodepisujiciho` lets through; both limits of the
    // validity count as valid.
    r.platnost = r.certifikat.platnostOd() <= casOvereni && casOvereni <= r.certifikat.platnostDo();
    if (!r.platnost)
      chyby << QStringLiteral("Certifikát podepisujícího nebyl v době podpisu %1 platný (platnost %2 - %3).")
                   .arg(TextDatumCasu(casOvereni), TextDatumCasu(r.certifikat.platnostOd()),
                        TextDatumCasu(r.certifikat.platnostDo()));
    // Either of the two key usages is enough.
    r.pouziti = (r.certifikat.pouzitiKlice() & (DigitalSignature | NonRepudiation)) != 0;
    if (!r.pouziti)
      chyby << QStringLiteral("Certifikát podepisujícího není určen k elektronickému podpisu.");
  }
  // `CMS_get1_certs` handed over its own references, so the certificates are released together
  // with the stack, after the chain check that used them.
  sk_X509_pop_free(certs, X509_free);
  r.chyba = chyby.join(LF);
  return r;
}

bool ZjistiDostupnostCAPICOM(bool zobrazitChybu) {
  // What is tested is whether OpenSSL can supply SHA-256, the digest that `PodepisText` signs
  // with; no certificate or key is touched.
  EVP_MD *md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  const bool ok = md != nullptr;
  EVP_MD_free(md);
  ERR_clear_error();
  if (!ok && zobrazitChybu)
    zprava(TSluzbyCertifikatu::Ikona::Chyba, QStringLiteral("Kontrola možnosti digitálního podpisu"),
           QStringLiteral("Během kontroly možnosti digitálního podpisu došlo k chybě!") + LF + LF +
               QStringLiteral("V systému pravděpodobně není nainstalovaná knihovna CAPICOM 2 nezbytná pro vytvoření "
                              "digitálního podpisu.") +
               LF + LF + QStringLiteral("Doinstalujte příslušnou knihovnu a pokuste se o vytvoření digitálního podpisu."));
  return ok;
}

bool VyberCertifikatCAPICOM(const QString &titulek, TCertifikat &cert) {
  if (!SluzbyCertifikatu().vyberCertifikat) {
    zprava(TSluzbyCertifikatu::Ikona::Chyba, QStringLiteral("Výběr certifikátu"),
           QStringLiteral("Chyba při výběru certifikátu!") + LF + LF + QStringLiteral("Výběr certifikátu není k dispozici."));
    return false;
  }
  QString sn;
  TCertifikat c;
  // The search empties its output parameter first, so it works on the local `c`; `cert` keeps its
  // value when the choice is cancelled or nothing is found.
  if (!VyberCertifikatModal(titulek, sn) || !NajdiCertifikatCAPICOM(sn, c))
    return false;
  cert = c;
  return true;
}

// Looks in three places and takes the first match: the user's certificate when its number is the
// one in the settings, then the `MY` store, then the database. `cert` is emptied at the start, so
// after false it holds no certificate.
bool NajdiCertifikatCAPICOM(const QString &serioveCislo, TCertifikat &cert) {
  cert = TCertifikat();
  if (serioveCislo.isEmpty())
    return false;
  try {
    const auto &n = SluzbyCertifikatu().nastaveni;
    TCertifikat c;
    // The tests run from left to right: the object and the settings callback must exist before
    // they are used.
    if (HX_UzivCert && n && n().SerioveCisloCertifikatu == serioveCislo && HX_UzivCert->GetCertBySn(serioveCislo, c)) {
      cert = c;
      return true;
    }
    for (const TCertifikat &m : CertifikatyUloziste(TUloziste::MY))
      if (m.serioveCislo() == serioveCislo) {
        cert = m.kopie();
        return true;
      }
    // The serial number is compared once more, so a certificate loaded under the wrong number is
    // not accepted.
    if (NactiCertifikatZDatabaze(serioveCislo, c, false) && c.serioveCislo() == serioveCislo) {
      cert = c;
      return true;
    }
  } catch (const ECertifikat &) {
    // Not to be had is not found; the caller says so in its own words.
  }
  return false;
}

void PopisCertifikatuCAPICOM(const TCertifikat &cert, QString &text) {
  text = QStringLiteral("Vlastník certifikátu:") + LF + QStringLiteral("   ") + cert.nazevSubjektu() + LF + LF +
         QStringLiteral("Sériové číslo:") + LF + QStringLiteral("   ") + cert.serioveCislo() + LF + LF +
         QStringLiteral("Vydavatel:") + LF + QStringLiteral("   ") + cert.nazevVydavatele() + LF + LF +
         QStringLiteral("Platnost od: ") + TextDatumCasu(cert.platnostOd()) + LF + QStringLiteral("Platnost do: ") +
         TextDatumCasu(cert.platnostDo());
}

bool PodepisTextCAPICOM(const QString &text, const TCertifikat &cert, QString &podpis) {
  try {
    // `podpis` is assigned only after the signing has succeeded; on an error it keeps its previous
    // value.
    podpis = PodepisText(text, cert);
    return true;
  } catch (const ECertifikat &e) {
    zprava(TSluzbyCertifikatu::Ikona::Chyba, QStringLiteral("Generování digitálního podpisu"),
           QStringLiteral("Chyba při generování digitálního podpisu!") + LF + LF + e.zprava());
    return false;
  }
}

bool OverPodpisCAPICOM(const QString &text, const QString &podpis, bool zobrazitChybu, QString &casPodpisu,
                       TCertifikat &cert, TOvereniPodpisu *vysledek) {
  casPodpisu.clear();
  const TOvereniPodpisu r = OverPodpis(text, podpis);
  casPodpisu = r.casPodpisu;
  // `cert` is replaced only when the signature yielded a certificate. For an unreadable signature
  // the caller's value stays, while `casPodpisu` comes back empty.
  if (!r.certifikat.jePrazdny())
    cert = r.certifikat;
  // The optional full result is filled in for failed verifications too, so a caller can pass
  // `zobrazitChybu` false and show `chyba` in its own way.
  if (vysledek)
    *vysledek = r;
  if (!r.platny() && zobrazitChybu)
    zprava(TSluzbyCertifikatu::Ikona::Chyba, QStringLiteral("Ověření digitálního podpisu"),
           QStringLiteral("Chyba při ověřování digitálního podpisu!") + LF + LF + r.chyba);
  return r.platny();
}

} // namespace hx::crypto
