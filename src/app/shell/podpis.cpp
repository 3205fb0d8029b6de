// Signatures of update manifests and the hashes of the files they list.
#include "app/shell/podpis.h"

#include "platform/registry.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace hx::shell {

namespace {

const QString kZakladniKlic = QStringLiteral("SOFTWARE\\Tarvin\\HX");

// The maker's release key; its private half never leaves the release machine.
constexpr char kVychoziKlic[] = "-----BEGIN PUBLIC KEY-----\n"
                                "MCowBQYDK2VwAyEA9UHth06aFrDzJ8YKVb5sIc0tP4zkqmZ6fYm1dexgGn8=\n"
                                "-----END PUBLIC KEY-----\n";

QString chybaOpenSsl(const char *co) {
  const unsigned long e = ERR_get_error();
  ERR_clear_error();
  if (e == 0)
    return QString::fromUtf8(co);
  char text[256];
  ERR_error_string_n(e, text, sizeof text);
  return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(co), QString::fromUtf8(text));
}

} // namespace

QByteArray VychoziVerejnyKlicAktualizace() { return QByteArray(kVychoziKlic); }

QByteArray VerejnyKlicAktualizace(const hx::platform::Registry &registr) {
  const QString klic = registr.readString(kZakladniKlic, QString::fromLatin1(NazevHodnotyKliceAktualizace)).trimmed();
  return klic.isEmpty() ? VychoziVerejnyKlicAktualizace() : klic.toLatin1() + '\n';
}

QByteArray VerejnyKlicAktualizace() {
  const hx::platform::Registry registr;
  return VerejnyKlicAktualizace(registr);
}

bool OverPodpis(const QByteArray &data, const QByteArray &podpis, const QByteArray &klicPem, QString *chyba) {
  auto neuspech = [chyba](const QString &proc) {
    if (chyba)
      *chyba = proc;
    return false;
  };
  if (podpis.isEmpty())
    return neuspech(QStringLiteral("chybí podpis"));
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(klicPem.constData(), int(klicPem.size())), &BIO_free);
  if (!bio)
    return neuspech(chybaOpenSsl("nelze načíst veřejný klíč"));
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> klic(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr),
                                                           &EVP_PKEY_free);
  if (!klic)
    return neuspech(chybaOpenSsl("neplatný veřejný klíč"));
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EVP_PKEY_CTX *pctx = nullptr;
  const int typ = EVP_PKEY_get_base_id(klic.get());
  bool ok = false;
  if (typ == EVP_PKEY_ED25519) {
    ok = EVP_DigestVerifyInit(ctx.get(), &pctx, nullptr, nullptr, klic.get()) == 1 &&
         EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(podpis.constData()), size_t(podpis.size()),
                          reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size())) == 1;
  } else if (typ == EVP_PKEY_RSA || typ == EVP_PKEY_RSA_PSS) {
    ok = EVP_DigestVerifyInit(ctx.get(), &pctx, EVP_sha256(), nullptr, klic.get()) == 1 &&
         EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) == 1 &&
         EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, RSA_PSS_SALTLEN_AUTO) == 1 &&
         EVP_DigestVerifyUpdate(ctx.get(), data.constData(), size_t(data.size())) == 1 &&
         EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char *>(podpis.constData()),
                               size_t(podpis.size())) == 1;
  } else {
    return neuspech(QStringLiteral("nepodporovaný druh klíče"));
  }
  ERR_clear_error();
  return ok ? true : neuspech(QStringLiteral("podpis neodpovídá obsahu"));
}

QString Sha256(const QByteArray &data) {
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QString Sha256Souboru(const QString &soubor) {
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  QCryptographicHash h(QCryptographicHash::Sha256);
  if (!h.addData(&f))
    return {};
  return QString::fromLatin1(h.result().toHex());
}

} // namespace hx::shell
