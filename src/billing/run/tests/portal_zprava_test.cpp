// The portal message: the request's login text and files, the detached signature over `Data` as sent, the
// preview, and the answer with its files.
#include "billing/run/portal_zprava.h"

#include "core/common/HX_U_FCE_Text.h"
#include "platform/crypto/tests/certifikaty_fixture.h"

#include <QtXml/QDomDocument>

#include <openssl/pem.h>
#include <openssl/pkcs7.h>

namespace {

using hx::crypto::testing::TPopisCertifikatu;
using hx::crypto::testing::vytvorCertifikat;

// Checks the portal's XML messages without network or database: requests are built from records in
// memory, then signed or turned into a preview, and answers are parsed from literal bytes. The two
// helpers fill only the fields a request needs here, and a fixed time makes its opening text
// predictable. Bytes are compared where their exact form matters, above all for the signed `Data`,
// and the XML parser is used where only the content does.
TRec_Podani podani(const char *kodPoj, const char *typ) {
  TRec_Podani p;
  p.id = QUuid::createUuid();
  p.kodPoj = QString::fromLatin1(kodPoj);
  p.typ = QString::fromLatin1(typ);
  return p;
}

TRec_PodaniPolozky polozka(const char *typ, const QByteArray &obsah) {
  TRec_PodaniPolozky p;
  p.typ = QString::fromLatin1(typ);
  p.obsah = obsah;
  return p;
}

// The single-digit minute and second show that the login time is padded: 16:05:09.
const QDateTime Cas(QDate(2026, 12, 14), QTime(16, 5, 9));

// An unknown batch type or insurer gives an empty text and not some default.
TEST(PortalZprava, ServicesAndShortNames) {
  for (const char *t : {"98", "81", "05", "90", "34", "36", "12", "13", "14"})
    EXPECT_EQ(hx::billing::TypSluzbyDavky(t), "VYU") << t;
  EXPECT_EQ(hx::billing::TypSluzbyDavky("80"), "ORL");
  EXPECT_EQ(hx::billing::TypSluzbyDavky("99"), "");
  EXPECT_EQ(hx::billing::ZkratkaPojistovny("217"), "RBP");
  EXPECT_EQ(hx::billing::ZkratkaPojistovny("213"), "");
}

TEST(PortalZprava, RequestCarriesTheLoginTextAndEachFileInBase64) {
  TRec_CisPoj poj;
  poj.kodpoj = "205";
  const QByteArray r = hx::billing::VytvorPozadavek(podani("205", "VYU"), {polozka("KDAVKA", "D1\r\n"), polozka("FDAVKA", "F1")},
                                                    poj, Cas);
  EXPECT_TRUE(r.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE Komunikace><Komunikace><Data "
                           "Typ=\"POZADAVEK\" Ucel=\"VYU\"><Prihlaseni UnikatniInfo=\"14.12.2026 16:05:09\">"));
  QDomDocument d;
  ASSERT_TRUE(d.setContent(r));
  const QDomElement data = d.documentElement().firstChildElement("Data");
  const QString login = data.firstChildElement("Prihlaseni").text();
  // The row has only its code, so the short name CPZP must come from 205 itself.
  EXPECT_EQ(login.count("CPZP"), 3) << login.toStdString();
  EXPECT_TRUE(login.contains(QStringLiteral("podání Předání vyúčtování zdravotní péče v")));
  const QDomElement k = data.firstChildElement("Soubor");
  EXPECT_EQ(k.attribute("Jmeno"), "KDAVKA.205");
  EXPECT_EQ(k.attribute("Format"), "BASE64");
  EXPECT_EQ(QByteArray::fromBase64(k.text().toLatin1()), QByteArray("D1\r\n"));
  EXPECT_EQ(k.nextSiblingElement("Soubor").attribute("Jmeno"), "FDAVKA.205");

  // Values in the insurer's row take precedence: the file name ends in X05 and not 205, and the
  // text names Moje and not CPZP.
  poj.zkratkaPoj = "Moje";
  poj.exportKodpoj = "X05";
  const QByteArray jen = hx::billing::VytvorPozadavek(podani("205", "ORL"), {polozka("FDAVKA", "F")}, poj, Cas);
  EXPECT_TRUE(jen.contains("Jmeno=\"FDAVKA.X05\""));
  EXPECT_TRUE(jen.contains(QStringLiteral("portálu Moje.").toUtf8()));
  EXPECT_TRUE(jen.contains(QStringLiteral("Předání registračních listů").toUtf8()));
  const QByteArray bez = hx::billing::VytvorPozadavek(podani("111", "VYU"), {polozka("KDAVKA", "D")}, std::nullopt, Cas);
  EXPECT_TRUE(bez.contains("Jmeno=\"KDAVKA.111\""));
  EXPECT_TRUE(bez.contains(QStringLiteral("k portálu . V rámci").toUtf8())) << "no insurer row: an empty name";
}

TEST(PortalZprava, SignatureIsADetachedSha256SignatureOverDataAsSent) {
  const hx::crypto::TCertifikat cert = vytvorCertifikat(TPopisCertifikatu(QStringLiteral("MUDr. Jana Nováková")));
  const QByteArray r = hx::billing::VytvorPozadavek(podani("111", "VYU"), {polozka("KDAVKA", "D1")}, std::nullopt, Cas);
  const QByteArray s = hx::billing::PodepisKomunikaci(r, cert);
  ASSERT_FALSE(s.isEmpty());
  QDomDocument d;
  ASSERT_TRUE(d.setContent(s));
  // The signature has to be the last child, right behind `Data`.
  const QDomElement podpis = d.documentElement().lastChildElement();
  EXPECT_EQ(podpis.tagName(), "Podpis");
  EXPECT_EQ(podpis.previousSiblingElement().tagName(), "Data");
  const QByteArray pem = podpis.text().toLatin1();
  EXPECT_TRUE(pem.startsWith("-----BEGIN PKCS7-----\n"));

  const QByteArray data = hx::billing::NajdiData(s);
  EXPECT_TRUE(data.startsWith("<Data Typ=\"POZADAVEK\"") && data.endsWith("</Data>"));
  EXPECT_EQ(data, hx::billing::NajdiData(r)) << "the signed Data stands in the sent document byte for byte";

  BIO *b = BIO_new_mem_buf(pem.constData(), int(pem.size()));
  PKCS7 *p7 = PEM_read_bio_PKCS7(b, nullptr, nullptr, nullptr);
  BIO_free(b);
  ASSERT_NE(p7, nullptr);
  // Detached means that the signed bytes are not inside the signature, so verifying needs them
  // handed over separately.
  EXPECT_TRUE(PKCS7_get_detached(p7));
  PKCS7_SIGNER_INFO *si = sk_PKCS7_SIGNER_INFO_value(PKCS7_get_signer_info(p7), 0);
  X509_ALGOR *alg = nullptr;
  PKCS7_SIGNER_INFO_get0_algs(si, nullptr, &alg, nullptr);
  EXPECT_EQ(OBJ_obj2nid(alg->algorithm), NID_sha256);
  // The second round is the counter-check: one added space must make the verification fail.
  // NOVERIFY leaves out only the signer's certificate chain, which leads to no trusted store here;
  // the signature itself is still checked.
  for (const QByteArray &obsah : {data, data + " "}) {
    BIO *in = BIO_new_mem_buf(obsah.constData(), int(obsah.size()));
    EXPECT_EQ(PKCS7_verify(p7, nullptr, nullptr, in, nullptr, PKCS7_NOVERIFY | PKCS7_BINARY), obsah == data ? 1 : 0);
    BIO_free(in);
  }
  PKCS7_free(p7);

  // An empty result is how signing reports failure, here because there is no `Data` to sign.
  EXPECT_TRUE(hx::billing::PodepisKomunikaci("<Komunikace><Jine/></Komunikace>", cert).isEmpty());
  EXPECT_TRUE(hx::billing::PodepisKomunikaci(r, hx::crypto::TCertifikat(cert.x509(), nullptr)).isEmpty())
      << "a certificate without its key cannot sign";
}

TEST(PortalZprava, PreviewShowsTheFilesAsText) {
  // The file's bytes are Latin 2, and the request carries them in Base64. The readable text can
  // appear only if the preview undoes both; taking the bytes for UTF-8 would lose the accented
  // letters.
  const QByteArray davka = hx::text::zakoduj(QStringLiteral("Dávka Žluťoučký"), hx::text::KodovaStranka::Latin2);
  const QString n = hx::billing::RozbalSouboryProNahled(
      hx::billing::VytvorPozadavek(podani("111", "VYU"), {polozka("KDAVKA", davka)}, std::nullopt, Cas));
  EXPECT_TRUE(n.contains(QStringLiteral("Format=\"TEXT\""))) << n.toStdString();
  EXPECT_TRUE(n.contains(QStringLiteral("Dávka Žluťoučký"))) << n.toStdString();
}

TEST(PortalZprava, AnswerGivesTheResultAndItsFilesInOrder) {
  const QString protokol = QStringLiteral("Přijato: čeština");
  // The variants are deliberate: `Format` in either case, an element name in lower case, a file
  // with no `Format` whose text is the content, and a foreign element that must not count. That
  // leaves three files.
  const QByteArray telo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Komunikace><Data PZP_Chyba=\"0\">"
                          "<Soubor Jmeno=\"protokol.txt\" Format=\"base64\">" + protokol.toUtf8().toBase64() +
                          "</Soubor><soubor Jmeno=\"a.bin\" Format=\"BASE64\">" + QByteArray("\x01\xff", 2).toBase64() +
                          "</soubor><Soubor Jmeno=\"b.xml\">" + QStringLiteral("Řádek").toUtf8() +
                          "</Soubor><Jiny/></Data></Komunikace>";
  const hx::billing::TOdpovedPortalu o = hx::billing::ZpracujOdpoved(telo);
  EXPECT_TRUE(o.prijato);
  ASSERT_EQ(o.soubory.size(), 3);
  EXPECT_EQ(o.soubory[0].jmSoubor, "protokol.txt");
  // Text arrives in UTF-8 and is handed on in Windows-1250, whether it came in Base64 or, as the
  // third file, plain.
  EXPECT_EQ(o.soubory[0].obsah, hx::text::zakoduj(protokol, hx::text::KodovaStranka::Win1250));
  // The binary content passes through unchanged; its byte FF can never occur in UTF-8.
  EXPECT_EQ(o.soubory[1].obsah, QByteArray("\x01\xff", 2));
  EXPECT_EQ(o.soubory[2].obsah, hx::text::zakoduj(QStringLiteral("Řádek"), hx::text::KodovaStranka::Win1250));

  // Base64 hides the text from the XML parser, so the file's own encoding has to be taken from the
  // declaration. In UTF-7 `+AX4-` is the letter ž (U+017E) and `+-` is a plain plus sign, hence
  // "1+1" at the end.
  const QByteArray utf7 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Komunikace><Data PZP_Chyba=\"0\"><Soubor "
                          "Jmeno=\"x.LOG\" Format=\"BASE64\">" + QByteArray("Chyba +AX4-lu+AWU-ou+AQ0-k+AP0- 1+-1").toBase64() +
                          "</Soubor></Data></Komunikace>";
  QByteArray u = utf7;
  // Only the declaration changes, because the text UTF-8 occurs nowhere else in the answer.
  u.replace("UTF-8", "UTF-7");
  EXPECT_EQ(hx::billing::ZpracujOdpoved(u).soubory.value(0).obsah,
            hx::text::zakoduj(QStringLiteral("Chyba žluťoučký 1+1"), hx::text::KodovaStranka::Win1250));

  // An answer is accepted only when it is well-formed, has the root `Komunikace` and says 0 in
  // `PZP_Chyba`. A missing attribute is a refusal without a code, and so is an answer cut short,
  // even though the 0 was already readable.
  struct Pripad {
    QByteArray telo;
    bool prijato;
    const char *chyba;
  } const pripady[] = {
      {"<Komunikace><Data PZP_Chyba=\"E42\"/></Komunikace>", false, "E42"},
      {"<Komunikace><Data/></Komunikace>", false, ""},
      {"<Jine><Data PZP_Chyba=\"0\"/></Jine>", false, ""},
      {"<Komunikace><Data PZP_Chyba=\"0\">", false, ""},
      {"", false, ""},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.telo.toStdString());
    const hx::billing::TOdpovedPortalu r = hx::billing::ZpracujOdpoved(p.telo);
    EXPECT_EQ(r.prijato, p.prijato);
    EXPECT_EQ(r.chyba, p.chyba);
  }
}

} // namespace
