// The user's store with the qualified certificate on a SoftHSM2 token: the PIN dialog until the token takes
// a PIN, the PIN kept for the session only, signing on the token, and the certificate from the stores.
#include "platform/crypto/HX_U_FCE_CAPICOM.h"
#include "platform/crypto/HX_U_FCE_CERT.h"

#include "certifikaty_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::crypto;
using namespace hx::crypto::testing;

const QString kZaznam = QStringLiteral("Dekurz: kontrola po úrazu, hojení bez komplikací.");

class Token : public PKISuite {
protected:
  void SetUp() override {
    if (knihovnaSoftHSM().isEmpty())
      GTEST_SKIP() << "SoftHSM2 is not installed";
    slozky.pridej("duveryhodne", "koren.pem", pki->koren);
    nastaveni.SerioveCisloCertifikatu = pki->lekar.serioveCislo();
    nastaveni.Certifikat_ICA_PKSC11 = true;
    nastaveni.Cesta_PKCS11_ICA = knihovnaSoftHSM();
    SluzbyCertifikatu().nastaveni = [this] { return nastaveni; };
    SluzbyCertifikatu().zadejPIN = [this](QString &pin) {
      ++dotazyNaPIN;
      if (piny.isEmpty())
        return false;
      pin = piny.takeFirst();
      return true;
    };
    SluzbyCertifikatu().zprava = [this](TSluzbyCertifikatu::Ikona, const QString &t, const QString &x) {
      zpravy << t + QStringLiteral(": ") + x;
    };
  }
  void TearDown() override {
    uzivCert.reset();
    SluzbyCertifikatu() = {};
  }
  /// The store as the main window makes it at login.
  THX_UzivCert &store() {
    uzivCert = std::make_unique<THX_UzivCert>();
    HX_UzivCert = uzivCert.get();
    return *uzivCert;
  }

  TNastaveniPodpisu nastaveni;
  QStringList piny;
  int dotazyNaPIN = 0;
  QStringList zpravy;
  std::unique_ptr<THX_UzivCert> uzivCert;
};

TEST_F(Token, SignatureThroughTheTokenWithItsPinVerifies) {
  TestovaciToken token(pki->lekar, "0012");
  ASSERT_TRUE(token.ok());
  THX_UzivCert &s = store();
  piny << "9999" << "0012";
  TCertifikat c;
  ASSERT_TRUE(s.GetCertBySn(pki->lekar.serioveCislo(), c));
  EXPECT_EQ(dotazyNaPIN, 2) << "a refused PIN asks again, without a message";
  EXPECT_TRUE(zpravy.isEmpty());
  EXPECT_TRUE(s.Certifikat_ICA_PKSC11);
  EXPECT_EQ(s.CertifikatPIN, "0012") << "leading zeros kept";
  EXPECT_TRUE(c.stejny(pki->lekar));
  EXPECT_EQ(c.klic(), nullptr) << "the key stays on the token";

  QString podpis;
  ASSERT_TRUE(PodepisTextCAPICOM(kZaznam, c, podpis)) << zpravy.join('\n').toStdString();
  TCertifikat s2;
  ASSERT_TRUE(NajdiCertifikatCAPICOM(pki->lekar.serioveCislo(), s2)) << "the clinical records find it through the store";
  QString cas;
  TCertifikat podepsal;
  TOvereniPodpisu r;
  // The token holds no chain: the intermediate comes from the stores.
  slozky.pridej("mezilehle", "mezi.pem", pki->mezi);
  EXPECT_TRUE(OverPodpisCAPICOM(kZaznam, podpis, false, cas, podepsal, &r)) << r.chyba.toStdString();

  // Asked again: the cached certificate, no dialog, no new login.
  TCertifikat znovu;
  ASSERT_TRUE(s.GetCertBySn(pki->lekar.serioveCislo(), znovu));
  EXPECT_EQ(dotazyNaPIN, 2);

  // Logout forgets the PIN and the token.
  s.Clear();
  EXPECT_TRUE(s.CertifikatPIN.isEmpty());
  EXPECT_TRUE(s.CertQua.jePrazdny());
  EXPECT_EQ(s.ElPKCS11CertStorage_ICA, nullptr);
  EXPECT_EQ(c.ziskejKlic(), nullptr) << "a key of a closed token is not to be had";
}

TEST_F(Token, ClosedPinDialogLeavesTheCertificateButSigningFails) {
  TestovaciToken token(pki->lekar, "4321");
  ASSERT_TRUE(token.ok());
  THX_UzivCert &s = store();
  piny << "1111";
  TCertifikat c;
  ASSERT_TRUE(s.GetCertBySn(pki->lekar.serioveCislo(), c)) << "readable without the login";
  EXPECT_EQ(dotazyNaPIN, 2);
  EXPECT_TRUE(s.CertifikatPIN.isEmpty());
  QString podpis;
  EXPECT_FALSE(PodepisTextCAPICOM(kZaznam, c, podpis));
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy.first().startsWith("Generování digitálního podpisu: Chyba při generování digitálního podpisu!\n\n"))
      << zpravy.first().toStdString();

  // The next request for it offers the PIN dialog again.
  piny << "4321";
  ASSERT_TRUE(s.GetCertBySn(pki->lekar.serioveCislo(), c));
  EXPECT_EQ(dotazyNaPIN, 3);
  EXPECT_TRUE(PodepisTextCAPICOM(kZaznam, c, podpis)) << zpravy.join('\n').toStdString();
}

TEST_F(Token, StoreServesOnlyTheQualifiedSerialAndReportsAMissingLibrary) {
  THX_UzivCert &s = store();
  TCertifikat c = pki->koren;
  EXPECT_FALSE(s.GetCertBySn(pki->mezi.serioveCislo(), c));
  EXPECT_TRUE(c.stejny(pki->koren)) << "left as the caller set it";

  nastaveni.Cesta_PKCS11_ICA = slozky.cesta("nic");
  EXPECT_THROW(s.GetCertBySn(pki->lekar.serioveCislo(), c), ECertifikat);
  EXPECT_EQ(s.ElPKCS11CertStorage_ICA, nullptr) << "tried again at the next need";

  // Not on the token: the stores and the database, as for any other certificate.
  nastaveni.Certifikat_ICA_PKSC11 = false;
  slozky.pridej("osobni", "lekar.pem", pki->lekar, true);
  ASSERT_TRUE(s.GetCertBySn(pki->lekar.serioveCislo(), c));
  EXPECT_FALSE(s.Certifikat_ICA_PKSC11);
  EXPECT_TRUE(c.maPrivatniKlic());
  EXPECT_EQ(dotazyNaPIN, 0);
  EXPECT_EQ(KnihovnaPKCS11("/opt/ica"), "/opt/ica/libICASecureStorePkcs11.so");
}

} // namespace
