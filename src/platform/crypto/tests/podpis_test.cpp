// Signatures of clinical records: made and verified here and by the openssl tool, and every reason a
// stored signature fails.
#include "platform/crypto/HX_U_FCE_CAPICOM.h"
#include "platform/crypto/HX_U_FCE_CERT.h"

#include "certifikaty_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::crypto;
using namespace hx::crypto::testing;

// The accented letters and the line break matter here: they show whether the text's encoding and
// its newline reach the signature unchanged.
const QString kZaznam = QStringLiteral("Pacientka Jana Dvořáková, RČ 8551011236.\nSubj.: bolesti hlavy, T 37,2 °C; "
                                       "obj.: klidný nález. Doporučen klidový režim.");

// Only the root goes into a store folder. The intermediate CA is in none of them; it travels
// attached to the certificates, so chain checks here also depend on the signature carrying it.
class Podpis : public PKISuite {
protected:
  // Messages meant for the user are collected as "title: text", so a test can check both their
  // wording and that none appeared.
  void SetUp() override {
    slozky.pridej("duveryhodne", "koren.pem", pki->koren);
    SluzbyCertifikatu().zprava = [this](TSluzbyCertifikatu::Ikona, const QString &t, const QString &x) {
      zpravy << t + QStringLiteral(": ") + x;
    };
  }
  // The message hook holds a pointer to this fixture object, which ends with the test, so both
  // shared sets of hooks must be emptied before the next test.
  void TearDown() override {
    SluzbyCertifikatu() = {};
    ZdrojDatabaze() = {};
  }

  /// Runs the openssl tool in the test's folder; its exit code.
  int openssl(const QStringList &argumenty) {
    QProcess p;
    // The root of the temporary folder, so the bare file names in the arguments match those
    // written through soubor(".", ...).
    p.setWorkingDirectory(slozky.cesta("."));
    p.start(QStringLiteral("openssl"), argumenty);
    if (!p.waitForFinished(60000))
      return -1;
    if (p.exitCode() != 0)
      ADD_FAILURE() << p.readAllStandardError().toStdString();
    return p.exitCode();
  }
  // Low byte first and no byte-order mark: "č" (U+010D) becomes 0D 01. This is the form in which
  // the record is signed, so the openssl tool must be given exactly these bytes.
  static QByteArray utf16le(const QString &t) {
    QByteArray b;
    for (const QChar c : t)
      b.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return b;
  }

  QStringList zpravy;
};

TEST_F(Podpis, SignedRecordVerifiesAndOneChangedCharacterDoesNot) {
  QString podpis;
  ASSERT_TRUE(PodepisTextCAPICOM(kZaznam, pki->lekar, podpis));
  for (const QString &radek : podpis.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    EXPECT_LE(radek.size(), 64);
  EXPECT_TRUE(podpis.endsWith(QStringLiteral("\r\n")));

  QString cas;
  TCertifikat podepsal;
  TOvereniPodpisu r;
  // The third argument asks for a message box, yet a good signature must leave zpravy empty.
  EXPECT_TRUE(OverPodpisCAPICOM(kZaznam, podpis, true, cas, podepsal, &r)) << r.chyba.toStdString();
  EXPECT_TRUE(podepsal.stejny(pki->lekar));
  // The time is read back from the signature, so two minutes are allowed for a slow run.
  EXPECT_LE(qAbs(r.cas.secsTo(QDateTime::currentDateTime())), 120);
  EXPECT_EQ(cas, TextDatumCasu(r.cas));
  EXPECT_TRUE(zpravy.isEmpty());

  QString zmeneny = kZaznam;
  // Index 10 is the "J" after "Pacientka ", so the length stays the same and only one character
  // differs.
  zmeneny[10] = QLatin1Char('X');
  // The parts of the verdict are independent: a changed text clears podpis alone, while the chain,
  // validity and usage flags still describe the signer's certificate.
  EXPECT_FALSE(OverPodpisCAPICOM(zmeneny, podpis, false, cas, podepsal, &r));
  EXPECT_FALSE(r.podpis);
  EXPECT_TRUE(r.retezec && r.platnost && r.pouziti) << "the certificate itself is fine";
  EXPECT_FALSE(cas.isEmpty()) << "the signing time is still read";
  EXPECT_TRUE(zpravy.isEmpty()) << "no box unless asked";
  EXPECT_FALSE(OverPodpisCAPICOM(zmeneny, podpis, true, cas, podepsal));
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy.first(), "Ověření digitálního podpisu: Chyba při ověřování digitálního podpisu!\n\n"
                            "Podpis neodpovídá podepsanému textu nebo je poškozen.");

  const TOvereniPodpisu poskozeny = OverPodpis(kZaznam, QStringLiteral("TUlJRA==\r\n"));
  EXPECT_FALSE(poskozeny.platny());
  EXPECT_TRUE(poskozeny.chyba.contains("nelze přečíst"));
}

// Each row spoils one property of the certificate and keeps the rest good, so exactly one flag may
// drop and chyba must give that reason. The signature itself still matches the text.
TEST_F(Podpis, UntrustedExpiredAndEncipheringCertificatesFailWithTheirReason) {
  struct Pripad {
    const char *nazev;
    const TCertifikat *cert;
    bool retezec, platnost, pouziti;
    const char *duvod;
  };
  for (const Pripad &p : {Pripad{"cizí CA", &pki->ciziLekar, false, true, true, "nevede k důvěryhodné"},
                          Pripad{"prošlý", &pki->proslyLekar, true, false, true, "nebyl v době podpisu"},
                          Pripad{"šifrovací", &pki->sifrovaci, true, true, false, "není určen k elektronickému podpisu"}}) {
    SCOPED_TRACE(p.nazev);
    const TOvereniPodpisu r = OverPodpis(kZaznam, PodepisText(kZaznam, *p.cert));
    EXPECT_TRUE(r.podpis);
    EXPECT_EQ(r.retezec, p.retezec);
    EXPECT_EQ(r.platnost, p.platnost);
    EXPECT_EQ(r.pouziti, p.pouziti);
    EXPECT_FALSE(r.platny());
    EXPECT_TRUE(r.chyba.contains(QString::fromUtf8(p.duvod))) << r.chyba.toStdString();
  }
}

TEST_F(Podpis, ValidityCountsAtTheSigningTime) {
  const QDateTime ted = QDateTime::currentDateTime();
  // Valid from 30 days ago until yesterday and used 10 days ago: expired now, but good when it
  // signed.
  TCertifikat c = vytvorCertifikat({QStringLiteral("MUDr. Dříve Platný"), &pki->mezi, 2, {}, ted.addDays(-30), ted.addDays(-1)});
  // vytvorCertifikat doesn't attach the issuer, and without it the chain would have no link to the
  // trusted root.
  c.nastavPripojene({pki->mezi});
  const QDateTime tehdy = ted.addDays(-10);
  const TOvereniPodpisu r = OverPodpis(kZaznam, PodepisText(kZaznam, c, tehdy));
  EXPECT_TRUE(r.platny()) << r.chyba.toStdString();
  EXPECT_EQ(r.casPodpisu, TextDatumCasu(tehdy));
}

TEST_F(Podpis, SignaturesPassBetweenThisProgramAndTheOpensslTool) {
  if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
    GTEST_SKIP() << "openssl is not installed";
  zapisSoubor(slozky.soubor(".", "zaznam.bin"), utf16le(kZaznam));
  zapisSoubor(slozky.soubor(".", "koren.pem"), pemCertifikatu(pki->koren));
  zapisSoubor(slozky.soubor(".", "mezi.pem"), pemCertifikatu(pki->mezi));
  zapisSoubor(slozky.soubor(".", "lekar.pem"), pemCertifikatu(pki->lekar));
  zapisSoubor(slozky.soubor(".", "lekar.key"), pemKlice(pki->lekar));

  // The stored signature is Base64 in lines; fromBase64 skips the line ends and leaves the DER the
  // tool expects.
  zapisSoubor(slozky.soubor(".", "nas.der"), QByteArray::fromBase64(PodepisText(kZaznam, pki->lekar).toLatin1()));
  // The tool gets only the root, so the intermediate must come out of the signature. -binary stops
  // it from rewriting line ends, which would alter the UTF-16 bytes.
  EXPECT_EQ(openssl({"cms", "-verify", "-binary", "-inform", "DER", "-in", "nas.der", "-content", "zaznam.bin",
                     "-CAfile", "koren.pem", "-out", "overeno.bin"}),
            0);
  QFile overeno(slozky.soubor(".", "overeno.bin"));
  ASSERT_TRUE(overeno.open(QIODevice::ReadOnly));
  EXPECT_EQ(overeno.readAll(), utf16le(kZaznam)) << "the signed bytes are the text as UTF-16LE";

  for (const bool atributy : {true, false}) {
    QStringList a{"cms", "-sign", "-binary", "-in", "zaznam.bin", "-signer", "lekar.pem", "-inkey", "lekar.key",
                  "-certfile", "mezi.pem", "-outform", "DER", "-out", "jejich.der"};
    // Without signed attributes there is no signing time and the signature covers the content
    // directly. It must still verify, with casPodpisu empty.
    if (!atributy)
      a << "-noattr";
    ASSERT_EQ(openssl(a), 0);
    QFile f(slozky.soubor(".", "jejich.der"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString podpis = QString::fromLatin1(f.readAll().toBase64());
    const TOvereniPodpisu r = OverPodpis(kZaznam, podpis);
    EXPECT_TRUE(r.platny()) << r.chyba.toStdString();
    EXPECT_EQ(r.casPodpisu.isEmpty(), !atributy) << "no signing time, no text";
    EXPECT_FALSE(OverPodpis(kZaznam + QLatin1Char(' '), podpis).podpis);
  }
}

TEST_F(Podpis, PersonalCertificateIsFoundByItsExactSerialAndNeedsItsKey) {
  slozky.pridej("osobni", "lekar.pem", pki->lekar, true);
  // Stands in for the database and knows only the expired certificate, which is in no store
  // folder, so finding that one proves the lookup goes on to this source.
  ZdrojDatabaze().nactiCertifikat = [](const QString &sn, TCertifikat &c) {
    if (sn != pki->proslyLekar.serioveCislo())
      return false;
    c = pki->proslyLekar;
    return true;
  };
  // Starts filled, so the failed search below shows that the result is cleared.
  TCertifikat c = pki->koren;
  // Generated serials begin with 5AB, so lower case really gives a different text and must not
  // match.
  EXPECT_FALSE(NajdiCertifikatCAPICOM(pki->lekar.serioveCislo().toLower(), c));
  EXPECT_TRUE(c.jePrazdny());
  EXPECT_FALSE(NajdiCertifikatCAPICOM(QString(), c));
  ASSERT_TRUE(NajdiCertifikatCAPICOM(pki->lekar.serioveCislo(), c));
  EXPECT_TRUE(c.maPrivatniKlic());
  ASSERT_TRUE(NajdiCertifikatCAPICOM(pki->proslyLekar.serioveCislo(), c));

  QString text;
  PopisCertifikatuCAPICOM(pki->lekar, text);
  EXPECT_TRUE(text.startsWith("Vlastník certifikátu:\n   MUDr. Jana Nováková\n\nSériové číslo:\n   ")) << text.toStdString();

  // The same certificate without its private key: signing must return false and report it in one
  // message, the first of this test.
  const TCertifikat bezKlice(pki->lekar.x509(), nullptr);
  QString podpis = QStringLiteral("beze změny");
  EXPECT_FALSE(PodepisTextCAPICOM(kZaznam, bezKlice, podpis));
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy.first().startsWith("Generování digitálního podpisu: Chyba při generování digitálního podpisu!\n\n"));
  EXPECT_TRUE(ZjistiDostupnostCAPICOM(true));
}

} // namespace
