// Certificates: the serial text, the descriptions, validity, and the files they are read from and written to.
#include "platform/crypto/HX_U_FCE_CERT.h"

#include "certifikaty_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::crypto;
using namespace hx::crypto::testing;

TEST(Certifikat, SerialTextKeepsEveryByteInTheCertificatesOrder) {
  struct Pripad {
    QByteArray serial;
    const char *text;
  };
  // A serial whose first bit is set carries a leading zero byte in the certificate, and shows it.
  for (const Pripad &p : {Pripad{QByteArray::fromHex("0123"), "0123"}, Pripad{QByteArray::fromHex("8aff01"), "008AFF01"},
                          Pripad{QByteArray::fromHex("7f"), "7F"}}) {
    const TCertifikat c = vytvorCertifikat({QStringLiteral("Sériové číslo"), nullptr, 0, p.serial});
    EXPECT_EQ(c.serioveCislo(), QString::fromLatin1(p.text));
  }
  EXPECT_EQ(PrevedSerioveCisloNaHex(QByteArray::fromHex("00abcd")), "00ABCD");
}

TEST(Certifikat, DescriptionsNameOwnerSerialIssuerValidityAndUsages) {
  const TTestovaciPKI pki;
  TPopisCertifikatu p{QStringLiteral("MUDr. Jana Nováková"), &pki.mezi, 2, QByteArray::fromHex("0a0b")};
  p.od = QDateTime(QDate(2025, 3, 7), QTime(9, 5, 0));
  p.doKdy = QDateTime(QDate(2027, 3, 7), QTime(0, 0, 0));
  p.pouziti = NonRepudiation | DigitalSignature | KeyEncipherment;
  const TCertifikat c = vytvorCertifikat(p);
  EXPECT_EQ(ZjistiUcelyCertifikatu(c, ", "), "DigitalSignature, NonRepudiation, KeyEncipherment");
  EXPECT_EQ(PopisCertifikatu(c, true), "Vystaveno pro:\n   MUDr. Jana Nováková\n\nSériové číslo:\n   0A0B\n\n"
                                       "Vydavatel:\n   HX Test Issuing CA\n\nPlatnost od: 7.3.2025 9:05:00\n"
                                       "Platnost do: 7.3.2027\n\nCertifikát je určen k následujícím účelům:\n"
                                       "   DigitalSignature\n   NonRepudiation\n   KeyEncipherment\n");
  EXPECT_EQ(PopisCertifikatuRadek(c), "MUDr. Jana Nováková,  SN: 0A0B, HX Test Issuing CA, 7.3.2025 9:05:00 - 7.3.2027");
  EXPECT_TRUE(PopisCertifikatu(TCertifikat(), true).isEmpty());

  p.pouziti = 0;
  EXPECT_TRUE(PopisCertifikatu(vytvorCertifikat(p), true).endsWith("účelům:\n")) << "no usages, no list";
}

TEST(Certifikat, ValidityCountsWholeDaysLeft) {
  const QDateTime ted(QDate(2025, 6, 10), QTime(8, 0));
  TPopisCertifikatu p{QStringLiteral("Zítra v poledne")};
  p.od = ted.addDays(-30);
  p.doKdy = QDateTime(QDate(2025, 6, 11), QTime(12, 0));
  const TCertifikat c = vytvorCertifikat(p);
  int dny = -1;
  EXPECT_TRUE(PlatnostCertifikatu(c, dny, ted));
  EXPECT_EQ(dny, 1);
  EXPECT_TRUE(PlatnostCertifikatu(c, dny, ted.addSecs(6 * 3600)));
  EXPECT_EQ(dny, 0) << "rounded down from the exact difference";
  EXPECT_FALSE(PlatnostCertifikatu(c, dny, QDateTime(QDate(2025, 6, 12), QTime(0, 0))));
  EXPECT_EQ(dny, 0);
  EXPECT_FALSE(PlatnostCertifikatu(c, dny, ted.addDays(-31))) << "not yet valid";
}

TEST(Certifikat, FilesReadInEveryEncodingWithTheirKeyAndChain) {
  const TTestovaciPKI pki;
  const QByteArray heslo = "tajné heslo";

  const TNacteniCertifikatu der = NactiDER(pki.lekar.der());
  ASSERT_TRUE(der.ok());
  EXPECT_TRUE(der.certifikat.stejny(pki.lekar));
  EXPECT_FALSE(der.certifikat.maPrivatniKlic());

  // A PEM file with the chain first and the doctor's encrypted key: the key picks the certificate.
  const QByteArray pem = pemCertifikatu(pki.mezi) + pemCertifikatu(pki.lekar) + pemKlice(pki.lekar, heslo);
  const TNacteniCertifikatu p = NactiPEM(pem, heslo);
  ASSERT_TRUE(p.ok());
  EXPECT_TRUE(p.certifikat.stejny(pki.lekar));
  EXPECT_TRUE(p.certifikat.maPrivatniKlic());
  ASSERT_EQ(p.certifikat.pripojene().size(), 1);
  EXPECT_TRUE(p.certifikat.pripojene().first().stejny(pki.mezi));
  EXPECT_EQ(NactiPEM(pem, "jiné").kod, TNacteniCertifikatu::ChybneHeslo);

  // The store's PKCS#12 keeps the key and the chain; its password opens it and no other.
  const QByteArray p12 = UlozPKCS12(pki.lekar, heslo);
  const TNacteniCertifikatu z = NactiPKCS12(p12, heslo);
  ASSERT_TRUE(z.ok());
  EXPECT_TRUE(z.certifikat.stejny(pki.lekar));
  EXPECT_TRUE(z.certifikat.maPrivatniKlic());
  ASSERT_EQ(z.certifikat.pripojene().size(), 1);
  EXPECT_TRUE(z.certifikat.pripojene().first().stejny(pki.mezi));
  const TNacteniCertifikatu spatne = NactiPKCS12(p12, "jiné");
  EXPECT_EQ(spatne.kod, TNacteniCertifikatu::ChybneHeslo);
  EXPECT_EQ(spatne.kodText(), "0002");
  EXPECT_TRUE(spatne.certifikat.jePrazdny());
  EXPECT_TRUE(NactiPKCS12(UlozPKCS12(pki.lekar, {}), {}).ok()) << "an empty password";

  for (const QByteArray &smeti : {QByteArray("není to certifikát"), QByteArray()}) {
    EXPECT_EQ(NactiDER(smeti).kod, TNacteniCertifikatu::NeniCertifikat);
    EXPECT_EQ(NactiPEM(smeti, {}).kod, TNacteniCertifikatu::NeniCertifikat);
    EXPECT_EQ(NactiPKCS12(smeti, {}).kod, TNacteniCertifikatu::NeniCertifikat);
  }
}

} // namespace
