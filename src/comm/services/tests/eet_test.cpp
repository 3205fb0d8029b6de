// The sales registration against a local portal: the message as the EET v3 standard defines it with its signed
// control codes, the codes kept in the receipt on acceptance, a refusal and an unreachable portal with their boxes,
// and the log rows of each message.
#include "comm/services/HX_U_EET.h"
#include "comm/services/HX_U_EETKom.h"
#include "comm/services/HX_U_FCE_LOGEET.h"
#include "comm/services/tests/b2b_fixture.h"
#include "comm/services/tests/eet_fixture.h"
#include "platform/crypto/tests/wss_overeni.h"

#include <httplib.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace hx::eet::testing {
namespace {

using hx::b2b::testing::B2BSuite;
using hx::soap::testing::TPkiPeeru;

// Puts a signature-checking portal in place of the plain peer and prepares one receipt, both in
// memory and as a database row. Tests adjust parametryEET or doklad before they call the
// registration.
class EETSuite : public B2BSuite {
protected:
  void SetUp() override {
    B2BSuite::SetUp();
    // A fatal failure in the base SetUp leaves only that function. Without this test the code
    // below would run on a half-prepared suite.
    if (HasFatalFailure())
      return;
    // Several tests read or count the log without a condition, so rows left from earlier tests
    // would spoil their results.
    sql(QStringLiteral("delete from LogEET"));
    sql(QStringLiteral("delete from UctyDoklady"));
    // The handler passes each request to portal() of this object, which checks the signature
    // before it hands out a queued answer.
    peer = std::make_unique<hx::soap::testing::SoapPeer>([this](const hx::soap::testing::TPrijaty &p) { return portal(p); });
    parametryEET.eetURL = peer->url(QStringLiteral("/eet/"));
    parametryEET.eetPodpisCertifikatSN = TPkiPeeru::instance().klient.serioveCislo();
    parametryEET.eetTimeout = 30;
    // The source is a function that reads the member at each call. A test can therefore change
    // parametryEET after SetUp and have the new value used.
    ZdrojParametruEET() = [this] { return parametryEET; };
    VytvorLogEET();
    doklad.id = QUuid::createUuid();
    doklad.ucetId = QUuid::createUuid();
    doklad.poskytDic = QStringLiteral("1212121218");
    doklad.eetProvozovna = QStringLiteral("273");
    doklad.eetPokladna = QStringLiteral("/5546/RO24");
    doklad.eetCisloUctenky = QStringLiteral("0/6460/ZQ42");
    doklad.datVys = TDateTime::fromDateTime(QDate(2025, 3, 7), QTime(10, 0, 0));
    // The control codes are stored in the row with this id, so it has to exist before a
    // registration. The code columns are left out and stay empty.
    sql(QStringLiteral("insert into UctyDoklady (id, ucetId, poskytDic, eetProvozovna, eetPokladna, eetCisloUctenky, "
                       "datVys) values (?, ?, ?, ?, ?, ?, ?)"),
        {doklad.id, doklad.ucetId, doklad.poskytDic, doklad.eetProvozovna, doklad.eetPokladna, doklad.eetCisloUctenky,
         doklad.datVys.toDateTime()});
  }
  void TearDown() override {
    UvolniLogEET();
    // The stored function holds a pointer to this test object and must not outlive it.
    ZdrojParametruEET() = {};
    B2BSuite::TearDown();
  }
  // Returns FIK, BKP and PKP in this order. A missing row gives an empty list and a row without
  // codes gives three empty strings, so the two cases can be told apart.
  QStringList ulozeneKody() {
    QSqlQuery q = sql(QStringLiteral("select eetFik, eetBpk, eetPpk from UctyDoklady where id = ?"), {doklad.id});
    return q.next() ? QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()} : QStringList{};
  }
  // Looks for the progress window by its object name. Visibility is tested too, because a hidden
  // window remains among the top-level widgets.
  static bool oknoPrubehuOtevreno() {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("HX_F_EETKom") && w->isVisible())
        return true;
    return false;
  }
  /// The portal as the authority runs it: a message whose WS-Security signature does not verify, or is not made
  /// with the taxpayer's certificate, is refused with its error; the others get the queued answer.
  hx::soap::testing::TOdpovedPeeru portal(const hx::soap::testing::TPrijaty &p) {
    QByteArray cert;
    // An empty result of the signature check means that it verified. Only then is the signer's
    // certificate compared, byte for byte in DER form. The refusal travels with HTTP status 200,
    // so the client has to find it in the body.
    if (!crypto::testing::overWsSecurity(QByteArray::fromStdString(p.telo), &cert).empty() ||
        cert != TPkiPeeru::instance().klient.der())
      return {200, odpovedOdmitnuta()};
    return odpovez(p);
  }
  TParametryEET parametryEET;
  TRec_UctyDoklady doklad;
};

// Follows one accepted receipt from the message on the wire through the stored codes to the log.
TEST_F(EETSuite, PrijataTrzbaMaZpravuDleStandarduAUloziKody) {
  odpoved("", odpovedPrijata("b3a09b52-7c87-4014-a496-4c7a53cf9125-ff"));
  TEET eet;
  EXPECT_EQ(eet.SocketTimeout(), 30000);
  // The second argument counts ten-thousandths, so 1234 and 5000 make 1234.5, sent as 1234.50.
  ASSERT_TRUE(eet.ZaregistrujTrzbu(doklad, Currency::fromUnits(1234, 5000), db())) << boxy().join(u'\n').toStdString();
  EXPECT_EQ(eet.URL(), peer->url(QStringLiteral("/eet/")));
  const auto p = peer->prijate();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].soapAction, kAkceOdeslaniTrzby);
  const std::string &m = p[0].telo;
  EXPECT_NE(m.find(std::string("<Trzba xmlns=\"") + kNsEET + "\"><Hlavicka "), std::string::npos) << m;
  // The pattern admits only a random UUID of version 4: the third group starts with 4 and the
  // fourth with 8, 9, a or b.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                  .match(QString::fromStdString(atributZpravy(m, "uuid_zpravy")))
                  .hasMatch());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                  .match(QString::fromStdString(atributZpravy(m, "dat_odesl")))
                  .hasMatch());
  EXPECT_EQ(atributZpravy(m, "prvni_zaslani"), "true");
  // The receipt holds the tax number as bare digits; the prefix CZ is added for the message.
  EXPECT_EQ(atributZpravy(m, "dic_popl"), "CZ1212121218");
  EXPECT_EQ(atributZpravy(m, "id_provoz"), "273");
  EXPECT_EQ(atributZpravy(m, "id_pokl"), "/5546/RO24");
  EXPECT_EQ(atributZpravy(m, "porad_cis"), "0/6460/ZQ42");
  const std::string datTrzby = atributZpravy(m, "dat_trzby");
  // Only the first 19 characters are compared, because the offset that follows depends on the time
  // zone of the machine.
  EXPECT_EQ(datTrzby.substr(0, 19), "2025-03-07T10:00:00");
  EXPECT_EQ(atributZpravy(m, "celk_trzba"), "1234.50");
  EXPECT_EQ(atributZpravy(m, "rezim"), "0");
  EXPECT_NE(m.find("<pkp digest=\"SHA256\" cipher=\"RSA2048\" encoding=\"base64\">"), std::string::npos);
  EXPECT_NE(m.find("<bkp digest=\"SHA1\" encoding=\"base16\">"), std::string::npos);

  // pkp verifies with the certificate's public key over the standard's text; bkp is the SHA-1 of its bytes.
  const QStringList kody = ulozeneKody();
  ASSERT_EQ(kody.size(), 3);
  EXPECT_EQ(kody[0], QStringLiteral("b3a09b52-7c87-4014-a496-4c7a53cf9125-ff"));
  EXPECT_EQ(doklad.eetFik, kody[0]);
  const QByteArray podpis = QByteArray::fromBase64(kody[2].toLatin1());
  // The signed text joins six values of the message with "|". The time is taken from the message
  // with its offset, since a single different character would break the signature.
  const QByteArray text = ("CZ1212121218|273|/5546/RO24|0/6460/ZQ42|" + datTrzby + "|1234.50").c_str();
  EVP_MD_CTX *ctx = EVP_MD_CTX_new();
  ASSERT_EQ(EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, X509_get0_pubkey(TPkiPeeru::instance().klient.x509())), 1);
  // The function returns 1 only for a valid signature and can return zero or a negative number
  // otherwise, so the result is compared with 1.
  EXPECT_EQ(EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(podpis.constData()), podpis.size(),
                             reinterpret_cast<const unsigned char *>(text.constData()), text.size()),
            1);
  EVP_MD_CTX_free(ctx);
  // SHA-1 gives 20 bytes, which are 40 hexadecimal digits, written in capitals as five groups of
  // eight joined by hyphens.
  const QByteArray sha = QCryptographicHash::hash(podpis, QCryptographicHash::Sha1).toHex().toUpper();
  EXPECT_EQ(kody[1], QString::fromLatin1(sha.mid(0, 8) + '-' + sha.mid(8, 8) + '-' + sha.mid(16, 8) + '-' + sha.mid(24, 8) +
                                         '-' + sha.mid(32, 8)));
  EXPECT_NE(m.find(kody[1].toStdString()), std::string::npos);

  // Each message is in the log, tied to the receipt.
  QSqlQuery q = sql(QStringLiteral("select smer, metoda, ucetDokladId, obsah from LogEET order by smer desc"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("out"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("OdeslaniTrzby"));
  EXPECT_EQ(q.value(2).toUuid(), doklad.id);
  EXPECT_EQ(q.value(3).toString().toStdString(), m);
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("in"));
  EXPECT_TRUE(q.value(3).toString().contains(QStringLiteral("fik=")));
  // The window may close only once events are processed, so the condition is polled and not tested
  // just once.
  QTRY_VERIFY(!oknoPrubehuOtevreno());
}

// A regular registration first supplies a properly signed message, which is then altered and sent
// again.
TEST_F(EETSuite, PortalOveriPodpisAZmenenouZpravuOdmitne) {
  odpoved("", odpovedPrijata("b3a09b52-7c87-4014-a496-4c7a53cf9125-ff"));
  TEET eet;
  ASSERT_TRUE(eet.ZaregistrujTrzbu(doklad, Currency::fromUnits(1234, 5000), db())) << boxy().join(u'\n').toStdString();
  const std::string m = peer->prijate().at(0).telo;
  EXPECT_EQ(crypto::testing::overWsSecurity(QByteArray::fromStdString(m)), "");
  EXPECT_NE(m.find("<soap:Header><wsse:Security "), std::string::npos) << m;
  // The same message with another amount, sent to the portal as it stands: the signature no longer holds.
  std::string zmenena = m;
  const size_t i = zmenena.find("celk_trzba=\"1234.50\"");
  ASSERT_NE(i, std::string::npos);
  zmenena.replace(i, 21, "celk_trzba=\"1.00\"");
  const TPkiPeeru &pki = TPkiPeeru::instance();
  // Posting directly goes around TEET, which would otherwise build and sign a new message. The
  // client certificate is the same as before, so the connection itself is no reason for a refusal.
  httplib::SSLClient klient("127.0.0.1", QUrl(peer->url()).port(), pki.klient.x509(), pki.klient.klic());
  klient.enable_server_certificate_verification(false);
  const auto a = klient.Post("/eet/", zmenena, "text/xml; charset=utf-8");
  ASSERT_TRUE(a);
  EXPECT_NE(a->body.find("Neplatny podpis SOAP zpravy"), std::string::npos) << a->body;
}

// The signature is in order and the refusal comes from the queued answer. Its code and text must
// reach the box, and no code may be kept in the row or in the receipt in memory.
TEST_F(EETSuite, OdmitnutaTrzbaNicNeulozi) {
  odpoved("", odpovedOdmitnuta());
  TEET eet;
  EXPECT_FALSE(eet.ZaregistrujTrzbu(doklad, Currency::fromUnits(100), db()));
  EXPECT_EQ(boxy(), QStringList{QStringLiteral("Funkce ZaregistrujTrzbu v daňovém portálu | Při pokusu o provedení funkce "
                                               "ZaregistrujTrzbu v daňovém portálu došlo k chybě!\n\nDaňový portál tržbu "
                                               "odmítl (kód 4): Neplatny podpis SOAP zpravy")});
  EXPECT_EQ(ulozeneKody(), (QStringList{QString(), QString(), QString()}));
  EXPECT_TRUE(doklad.eetFik.isEmpty());
  // A refused receipt leaves both the sent message and the answer in the log.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from LogEET")), 2);
}

// When the connection fails, the call must still clear the communication state and close the
// progress window, as well as report the error in one box.
TEST_F(EETSuite, NedostupnyPortalZavreOknoPrubehu) {
  parametryEET.eetURL = QStringLiteral("https://127.0.0.1:1/eet");
  TEET eet;
  EXPECT_FALSE(eet.ZaregistrujTrzbu(doklad, Currency::fromUnits(100), db()));
  ASSERT_EQ(boxy().size(), 1);
  EXPECT_TRUE(boxy().front().startsWith(QStringLiteral("Funkce ZaregistrujTrzbu v daňovém portálu | ")));
  EXPECT_FALSE(KomunikaceProbiha());
  QTRY_VERIFY(!oknoPrubehuOtevreno());
  EXPECT_EQ(ulozeneKody(), (QStringList{QString(), QString(), QString()}));
}

// The premises number must be a positive whole number. "27A" is refused before anything is sent,
// and the box quotes the value entered.
TEST_F(EETSuite, ProvozovnaSPismenyNeodesleNic) {
  doklad.eetProvozovna = QStringLiteral("27A");
  TEET eet;
  EXPECT_FALSE(eet.ZaregistrujTrzbu(doklad, Currency::fromUnits(100), db()));
  EXPECT_TRUE(peer->prijate().empty());
  ASSERT_EQ(boxy().size(), 1);
  EXPECT_TRUE(boxy().front().contains(QStringLiteral("Číslo provozovny „27A“ není kladné celé číslo.")));
}

// An address entered without the final slash gets one, and the address with a slash used by the
// other tests does not get a second.
TEST_F(EETSuite, AdresaSLomitkemJednou) {
  odpoved("", odpovedPrijata("f"));
  parametryEET.eetURL = peer->url(QStringLiteral("/eet"));
  TEET eet;
  eet.ZaregistrujTrzbu(doklad, Currency::fromUnits(1), {});
  EXPECT_EQ(eet.URL(), peer->url(QStringLiteral("/eet/")));
  EXPECT_EQ(peer->prijate().back().cesta, "/eet/");
}

TEST_F(EETSuite, LogBezDokladuANaMilisekundy) {
  TRec_LogEET r;
  r.metoda = QStringLiteral("OdeslaniTrzby");
  r.datumCasPodani = TDateTime::fromDateTime(QDate(2025, 3, 7), QTime(10, 0, 0, 123));
  r.obsah = QStringLiteral("<Trzba/>");
  ASSERT_TRUE(ZaznamLogEET(r, true));
  QSqlQuery q = sql(QStringLiteral("select ucetDokladId, datumCasPodani, datumCasKomunikace from LogEET"));
  ASSERT_TRUE(q.next());
  // A message without a receipt is stored with NULL, not with an all-zero identifier.
  EXPECT_TRUE(q.value(0).isNull());
  EXPECT_EQ(q.value(1).toDateTime().time().msec(), 123);
  // Without a writer the message is not kept, and the caller is told.
  UvolniLogEET();
  EXPECT_FALSE(ZaznamLogEET(r, true));
}

// Raw values count ten-thousandths. 12345 is 1.2345 and gives 1.23, so it is rounded once, not
// digit by digit; 12350 is 1.2350 and gives 1.24. Negative amounts mirror the positive ones.
TEST(EETCastky, DveDesetinnaMista) {
  EXPECT_EQ(TextCastky(Currency::fromUnits(34113)), QStringLiteral("34113.00"));
  EXPECT_EQ(TextCastky(Currency::fromRaw(12345)), QStringLiteral("1.23"));
  EXPECT_EQ(TextCastky(Currency::fromRaw(12350)), QStringLiteral("1.24"));
  EXPECT_EQ(TextCastky(Currency::fromRaw(-12350)), QStringLiteral("-1.24"));
}

} // namespace
} // namespace hx::eet::testing
