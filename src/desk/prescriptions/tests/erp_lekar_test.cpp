// The doctor-service client against a local repository: the requests built from a prescription written
// byte for byte, the signature of a submission, the account and certificate, the log of both messages,
// the access points and the boxes of failures.
#include "core/session/HX_LOGAPP.h"
#include "desk/prescriptions/tests/erp_fixture.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace hx::recepty;
using namespace hx::recepty::testing;
using namespace hx::erp::lekar;

// Shared inputs of the tests below: a patient card, a message header, a complete submission and
// the SOAP wrapping around an expected body. Tests that compare bytes use pevnaZprava, tests that
// talk to the local peer take their header from Dopln_Zprava_Dotaz, which hands back the id and
// time that the log rows are later checked against.
class ErpLekar : public ErpSuite {
protected:
  // The contact address (pUlice, pObec, pPSC) and the mobile phone stay empty, so a test adds them
  // where it needs them. The street carries both house numbers in one text: "Nádražní 1234/5a"
  // must leave the builder as NazevUlice Nádražní, CisloPopisne 1234 and CisloOrientacni 5a.
  TRec_Kartoteka karta() {
    TRec_Kartoteka k{};
    k.prijmeni = QStringLiteral("Dvořáková");
    k.jmeno = QStringLiteral("Jana");
    k.titul = QStringLiteral("Ing.");
    k.datNar = den(1, 1, 1985);
    k.tUlice = QStringLiteral("Nádražní 1234/5a");
    k.tObec = QStringLiteral("Praha");
    k.tPSC = QStringLiteral("11000");
    return k;
  }
  // The header of a fixed identifier and time, so that the envelope can be compared.
  static zprava_dotaz_type pevnaZprava() {
    zprava_dotaz_type z;
    z.ID_Zpravy = QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    z.Verze = QStringLiteral("202501A");
    // The offset of 3600 seconds is written as +01:00, which makes the expected text independent
    // of the time zone of the machine that runs the test.
    z.Odeslano = QDateTime(QDate(2025, 3, 7), QTime(9, 5), QTimeZone(3600));
    z.SW_Klienta = QStringLiteral("HX WQZ");
    return z;
  }
  // Puts a submission together from the same Dopln_ helpers whose output the tests check, so a
  // wrong mapping shows up as a difference in the envelope. Doklad is empty at first and has to be
  // emplaced before its fields are reached through the arrow.
  ZalozeniPredpisuDotaz zalozeni(const TRec_Kartoteka &k, const TRec_Recepty &r, const QList<TRec_ReceptyLeky> &leky) {
    ZalozeniPredpisuDotaz d;
    d.Doklad.emplace();
    d.Doklad->DatumVystaveni = TeRp::Dopln_Datum(r.datRecept);
    d.Doklad->PlatnostDo = TeRp::Dopln_Datum(r.platnostDo);
    // A single dispensing leaves Opakovani unset; a count of 2 is written as
    // <Opakovani>2</Opakovani>.
    if (r.pocetVydani > 1)
      d.Doklad->Opakovani = r.pocetVydani;
    d.Doklad->Pacient = TeRp_Lekar::Dopln_Pacient(k, r);
    d.Doklad->Predepisujici = TeRp_Lekar::Dopln_Predepisujici(r);
    for (const TRec_ReceptyLeky &l : leky) {
      ulozeni_predepsany_lp_erp_type plp;
      // EXPECT does not leave the loop, so an item that could not be filled is still appended. The
      // failure is reported here, and the list keeps one entry per drug.
      EXPECT_TRUE(TeRp_Lekar::Dopln_PLP(r, l, plp));
      d.Doklad->PLP << plp;
    }
    d.Doklad->Stav = TeRp_Lekar::Dopln_Stav_Predepsany();
    d.Zprava = pevnaZprava();
    return d;
  }
  // The wrapping has one line break, after the XML declaration, and no white space between the
  // elements. The comparisons are made on bytes, so a change in how the envelope is written has to
  // be repeated here.
  static QByteArray obalka(const QByteArray &telo) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
           "envelope/\"><soap:Body>" +
           telo + "</soap:Body></soap:Envelope>";
  }
  static const QByteArray kZprava;
};

// The text form of pevnaZprava. The two have to change together, otherwise the comparisons of
// whole envelopes fail on the header and hide what they are meant to check.
const QByteArray ErpLekar::kZprava = "<Zprava><ID_Zpravy>3f2504e0-4f89-11d3-9a0c-0305e82c3301</ID_Zpravy><Verze>202501A"
                                     "</Verze><Odeslano>2025-03-07T09:05:00.000+01:00</Odeslano><SW_Klienta>HX WQZ"
                                     "</SW_Klienta></Zprava>";

// The three items cover three shapes of a PLP. The item without a code becomes an IPLP with its
// preparation text, the registered product fills HVLPReg with code, ATC and name, and the third
// leaves an empty HVLPReg element. Their payments differ as well: PACIENT from the letter P,
// ZVYSENA from the raised-payment flag, and ZAKLADNI for the item where the test sets neither.
TEST_F(ErpLekar, SubmissionOfThreeKindsWithSmsIsTheHandComposedEnvelope) {
  TRec_Recepty r = hlavicka(den(7, 3, 2025));
  r.platnostDo = den(21, 3, 2025);
  r.cisPojist = QStringLiteral("8551011236");
  // The SMS choice together with the mobile number gives Telefon and Notifikace in the expected
  // patient, and no contact address.
  r.eRpPruvodka = QStringLiteral("SMS");
  r.mobTelefon = QStringLiteral("+420601123456");
  r.pocetVydani = 2;
  TRec_ReceptyLeky mag = lek("", "VZP", "0");
  // The text has two lines on purpose of the mapping: PostupPripravy takes all of it, Nazev just
  // the first line. The carriage return must be written as &#13;, because an XML reader turns a
  // raw CR LF into a single LF and the text would come back changed.
  mag.naz = QStringLiteral("Rp. Acidi salicylici 2,0\r\nVaselini ad 100,0");
  mag.ds = QStringLiteral("2x denně");
  mag.uhrada = QStringLiteral("P");
  // The last argument is the quantity and comes out as Mnozstvi 2; the other two items are made
  // without it and get 1.
  TRec_ReceptyLeky hvlp = lek(kHvlpJ, "VZP", "1", 2);
  hvlp.naz = QStringLiteral("ACIDUM J");
  hvlp.dia = QStringLiteral("J019");
  hvlp.nezamenovat = true;
  hvlp.zvysenaUhrada = true;
  TRec_ReceptyLeky ivlp = lek(kIvlp, "VZP", "2");
  const ZalozeniPredpisuDotaz d = zalozeni(karta(), r, {mag, hvlp, ivlp});
  // The whole envelope is compared, so the order of the elements counts as much as their values.
  // Fields without a value, such as the diagnosis of the first and third item, must leave no empty
  // element behind.
  EXPECT_EQ(hx::soap::ZapisObalku(d, Rozhrani()),
            obalka("<ZalozeniPredpisuDotaz xmlns=\"http://www.sukl.cz/erp/201704\"><Doklad><DatumVystaveni>2025-03-07"
                   "</DatumVystaveni><PlatnostDo>2025-03-21</PlatnostDo><Opakovani>2</Opakovani><Pacient><Totoznost>"
                   "<Jmeno><Prijmeni>Dvořáková</Prijmeni><Jmena>Jana</Jmena></Jmeno><DatumNarozeni>1985-01-01"
                   "</DatumNarozeni><Adresa><NazevUlice>Nádražní</NazevUlice><CisloPopisne>1234</CisloPopisne>"
                   "<CisloOrientacni>5a</CisloOrientacni><NazevObce>Praha</NazevObce><PSC>11000</PSC></Adresa>"
                   "</Totoznost><CP>8551011236</CP><ZP>111</ZP><Telefon>+420601123456</Telefon><Notifikace>SMS"
                   "</Notifikace></Pacient><Predepisujici><Lekar>lekar.ldap</Lekar><ICP>11111000</ICP><PZS>PZS00123"
                   "</PZS><Odbornost>001</Odbornost></Predepisujici>"
                   "<PLP><Mnozstvi>1</Mnozstvi><Navod>2x denně</Navod><Uhrada>PACIENT</Uhrada><IPLP><PostupPripravy>"
                   "Rp. Acidi salicylici 2,0&#13;\nVaselini ad 100,0</PostupPripravy><Nazev>Rp. Acidi salicylici 2,0"
                   "</Nazev></IPLP><ID_LP_Zdroj>0</ID_LP_Zdroj></PLP>"
                   "<PLP><Mnozstvi>2</Mnozstvi><Navod>1-0-1</Navod><Diagnoza>J019</Diagnoza><Uhrada>ZVYSENA</Uhrada>"
                   "<HVLPReg><Kod>0000011</Kod><ATC>A01AA01</ATC><Nazev>ACIDUM J</Nazev></HVLPReg><Nezamenovat>true"
                   "</Nezamenovat><ID_LP_Zdroj>0</ID_LP_Zdroj></PLP>"
                   "<PLP><Mnozstvi>1</Mnozstvi><Navod>1-0-1</Navod><Uhrada>ZAKLADNI</Uhrada><HVLPReg/><ID_LP_Zdroj>0"
                   "</ID_LP_Zdroj></PLP><Stav>PREDEPSANY</Stav></Doklad>" +
                   kZprava + "</ZalozeniPredpisuDotaz>"));
}

// Follows the patient's contact through its fallbacks: the contact address when there is no phone,
// the permanent address when the contact one is incomplete, and no address once a phone is known.
// The second half checks a prescriber whose ICP the codebook does not have.
TEST_F(ErpLekar, WithoutAnyPhoneTheContactAddressAndADoctorMissingFromTheCodebookGivesLekarAndIcpOnly) {
  TRec_Recepty r = hlavicka(den(7, 3, 2025));
  // This ICP differs from the 11111000 of the envelope test, where PZS and Odbornost follow the
  // ICP. Here the prescriber must end after Lekar and ICP.
  r.icp = QStringLiteral("99999000");
  r.kodPoj.clear();
  TRec_Kartoteka k = karta();
  k.pUlice = QStringLiteral("Krátká 7");
  k.pObec = QStringLiteral("Brno");
  k.pPSC = QStringLiteral("60200");
  const ulozeni_pacient_type p = TeRp_Lekar::Dopln_Pacient(k, r);
  EXPECT_FALSE(p.Telefon);
  EXPECT_FALSE(p.Notifikace);
  EXPECT_EQ(p.KontaktniAdresa, QStringLiteral("Krátká 7, Brno, 60200"));
  // Without the postal code the contact address is not used in part. The text switches as a whole
  // to the permanent address of the card.
  k.pPSC.clear();
  EXPECT_EQ(TeRp_Lekar::Dopln_Pacient(k, r).KontaktniAdresa, QStringLiteral("Nádražní 1234/5a, Praha, 11000"));
  // The prescription itself has no phone, so the number has to come from the patient's card. Its
  // presence also removes KontaktniAdresa, although the notification goes by e-mail.
  k.tMobTelefon = QStringLiteral("777000111");
  r.eRpPruvodka = QStringLiteral("EMAIL");
  r.email = QStringLiteral("jana@example.org");
  const ulozeni_pacient_type e = TeRp_Lekar::Dopln_Pacient(k, r);
  EXPECT_EQ(e.Notifikace, notifikace::EMAIL);
  EXPECT_EQ(e.Email, QStringLiteral("jana@example.org"));
  EXPECT_EQ(e.Telefon, QStringLiteral("777000111"));
  EXPECT_FALSE(e.KontaktniAdresa);

  // The prescriber is set on the base type and then assigned through a base reference. This
  // replaces the inherited part of z and leaves z a ZalozeniPredpisuDotaz, the type that is handed
  // to ZapisObalku.
  hx::erp::lekar::zalozeni_predpisu_erp_dotaz_type d;
  d.Doklad.emplace();
  d.Doklad->Predepisujici = TeRp_Lekar::Dopln_Predepisujici(r);
  ZalozeniPredpisuDotaz z;
  static_cast<zalozeni_predpisu_erp_dotaz_type &>(z) = d;
  // Just a fragment is looked for, as this request has neither a patient nor a header. The closing
  // tag right after ICP proves that no PZS or Odbornost was added.
  EXPECT_TRUE(hx::soap::ZapisObalku(z, Rozhrani())
                  .contains("<Predepisujici><Lekar>lekar.ldap</Lekar><ICP>99999000</ICP></Predepisujici>"));
}

// The read takes its user and workplace from Dopln_Pristupujici, so the expected lekar.ldap and
// PZS00123 come from the settings of the fixture. The cancellation is filled field by field and
// therefore checks the writer alone: the order of the elements and a date written without time or
// zone.
TEST_F(ErpLekar, ReadAndCancelEnvelopesAreTheHandComposedOnes) {
  NacteniPredpisuDotaz n;
  n.Doklad.emplace();
  n.Doklad->Pristupujici = TeRp_Lekar::Dopln_Pristupujici();
  n.Doklad->Identifikator = TeRp::Dopln_IdentifikatorPredpisu(QStringLiteral("AB12CD34EF56"));
  n.Zprava = pevnaZprava();
  EXPECT_EQ(hx::soap::ZapisObalku(n, Rozhrani()),
            obalka("<NacteniPredpisuDotaz xmlns=\"http://www.sukl.cz/erp/201704\"><Doklad><Pristupujici><Uzivatel>"
                   "lekar.ldap</Uzivatel><Pracoviste>PZS00123</Pracoviste></Pristupujici><Identifikator><ID_Dokladu>"
                   "AB12CD34EF56</ID_Dokladu></Identifikator></Doklad>" +
                   kZprava + "</NacteniPredpisuDotaz>"));
  ZruseniPredpisuDotaz z;
  z.Doklad.emplace();
  z.Doklad->Uzivatel = QStringLiteral("lekar.ldap");
  z.Doklad->Pracoviste = QStringLiteral("PZS00123");
  z.Doklad->ID_Dokladu = QStringLiteral("AB12CD34EF56");
  z.Doklad->AutorizacniID = QStringLiteral("9b2f6c1e-1111-4222-8333-444455556666");
  z.Doklad->DatumZruseni = QDate(2025, 3, 8);
  z.Doklad->DuvodZruseni = QStringLiteral("chyba");
  z.Zprava = pevnaZprava();
  EXPECT_EQ(hx::soap::ZapisObalku(z, Rozhrani()),
            obalka("<ZruseniPredpisuDotaz xmlns=\"http://www.sukl.cz/erp/201704\"><Doklad><Uzivatel>lekar.ldap"
                   "</Uzivatel><Pracoviste>PZS00123</Pracoviste><ID_Dokladu>AB12CD34EF56</ID_Dokladu><AutorizacniID>"
                   "9b2f6c1e-1111-4222-8333-444455556666</AutorizacniID><DatumZruseni>2025-03-08</DatumZruseni>"
                   "<DuvodZruseni>chyba</DuvodZruseni></Doklad>" +
                   kZprava + "</ZruseniPredpisuDotaz>"));
}

// The full path of a submission: address, header, signature, answer and log. The peer keeps the
// bytes it received, and these are the reference for both the signature check and the logged text.
TEST_F(ErpLekar, ASubmissionIsSignedLoggedAsReceivedAndItsIdsReadBack) {
  // GTEST_SKIP leaves the test, which is then reported as skipped and not as passed.
  if (QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty())
    GTEST_SKIP() << "xmlsec1 is not installed (scripts/install-deps.sh)";
  TeRp_Lekar k;
  QString url;
  // Url is asked without a connection test, so it just composes the address: the service name
  // Lekar is appended to the configured base.
  ASSERT_TRUE(k.Url(url, false, false, true));
  EXPECT_EQ(url, peer->url(QStringLiteral("/cuer/Lekar")));
  TRec_Recepty r = hlavicka(den(7, 3, 2025));
  r.id = QUuid::createUuid();
  ZalozeniPredpisuDotaz d = zalozeni(karta(), r, {lek(kHvlpJ), lek(kIvlp, "VZP", "2"), lek(kHvlpU)});
  // The clearing comes before the three Akt_ fields are filled. Dopln_Zprava_Dotaz has to run
  // before them too, since it returns the id and time they take over. The same three values are
  // expected in both log rows at the end of the test.
  k.Clear_Akt_Udaje();
  QUuid id;
  TDateTime cas;
  d.Zprava = TeRp_Lekar::Dopln_Zprava_Dotaz(id, cas);
  k.Akt_recId = r.id;
  k.Akt_idPodani = id;
  k.Akt_datumCasPodani = cas;
  ZalozeniPredpisuOdpoved o;
  ASSERT_TRUE(k.ZalozeniPredpisu(url, d, o)) << zpravy.join('\n').toStdString();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  EXPECT_EQ(o.Doklad->ID_Dokladu, QStringLiteral("AB12CD34EF56"));
  // An ASSERT, because the third entry is indexed right after it and a shorter list would be read
  // out of range.
  ASSERT_EQ(o.Doklad->LP.size(), 3);
  EXPECT_EQ(o.Doklad->LP[2].ID_LP, QStringLiteral("00000000-0000-0000-0000-000000000003"));
  // The two ids are compared as QUuid values, so the case of the hexadecimal digits in the answer
  // does not matter. The braces complete the usual registry form of the id.
  EXPECT_EQ(QUuid(QLatin1Char('{') + o.Zprava->ID_Podani + QLatin1Char('}')),
            QUuid(QStringLiteral("9b2f6c1e-1111-4222-8333-444455556666")));

  // The last request is copied out of the peer's list, so the checks below work on their own copy.
  const TPrijaty p = peer->prijate().back();
  EXPECT_EQ(p.soapAction, "ZalozitPredpis");
  EXPECT_EQ(p.klientskyCertifikat, "Ordinace Test SSL");
  const QByteArray prijaty = QByteArray::fromStdString(p.telo);
  EXPECT_TRUE(prijaty.contains("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"));
  EXPECT_TRUE(prijaty.contains(("<ID_Zpravy>" + id.toString(QUuid::WithoutBraces) + "</ID_Zpravy>").toUtf8()));
  // The signature must hold for the received bytes and fail for a copy with a changed dosage. The
  // second check shows that the signature covers the content. It also guards the replacement
  // itself: if the searched text were missing, the copy would stay equal, verify, and fail the
  // expectation.
  EXPECT_TRUE(overPodpis(prijaty));
  QByteArray zmeneny = prijaty;
  zmeneny.replace("<Navod>1-0-1</Navod>", "<Navod>1-0-2</Navod>");
  EXPECT_FALSE(overPodpis(zmeneny));

  // The outgoing row must equal the received bytes, so the log holds the message in its signed
  // form, as it was sent. The incoming row follows it, and both carry the prescription, the
  // submission id and the method, which ties the question to its answer.
  const QList<TRec_LogErp> l = logy();
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].smer, QStringLiteral("out"));
  EXPECT_EQ(l[0].obsah, prijaty);
  EXPECT_EQ(l[1].smer, QStringLiteral("in"));
  for (const TRec_LogErp &x : l) {
    EXPECT_EQ(x.recId, r.id);
    EXPECT_EQ(x.idPodani, id);
    EXPECT_EQ(x.metoda, QStringLiteral("ZalozitPredpis"));
    // The times are compared in milliseconds, and a difference of a single one fails. The stored
    // time must be that of the header, not the moment the row was written.
    EXPECT_EQ(qAbs(x.datumCasPodani.toMsecs() - cas.toMsecs()), 0);
  }
}

// Checks the way of a plain read and then three kinds of failure. A fault with the service's
// detail is shown as code, group, description and recommendation; a failure without the detail
// falls back to the text of the exception. In each case the call returns false and adds one box.
TEST_F(ErpLekar, ReadIsUnsignedAndAFaultOfCancelShowsItsBoxWithTheFourValues) {
  TeRp_Lekar k;
  NacteniPredpisuDotaz n;
  n.Doklad.emplace();
  n.Doklad->Pristupujici = TeRp_Lekar::Dopln_Pristupujici();
  n.Doklad->Identifikator = TeRp::Dopln_IdentifikatorPredpisu(QStringLiteral("AB12CD34EF56"));
  QUuid id;
  TDateTime cas;
  n.Zprava = TeRp_Lekar::Dopln_Zprava_Dotaz(id, cas);
  NacteniPredpisuOdpoved o;
  ASSERT_TRUE(k.NacteniPredpisu(peer->url(QStringLiteral("/cuer/Lekar")), n, o)) << zpravy.join('\n').toStdString();
  EXPECT_EQ(o.Doklad->Stav, hx::erp::lekar::stav_elektronickeho_receptu::CASTECNE_VYDANY);
  EXPECT_EQ(peer->prijate().back().telo.find("Signature"), std::string::npos);
  // The account goes as HTTP Basic: the name, a colon and the password, encoded in Base64. The
  // password contains a letter outside ASCII, so the comparison also fixes the encoding of its
  // characters to that of this source text.
  EXPECT_EQ(peer->prijate().back().autorizace, "Basic " + QByteArray("lekar.ldap:tajné heslo").toBase64().toStdString());

  // An empty Doklad is enough, because the peer answers the cancellation with a fault whatever the
  // request says about the prescription in this test.
  ZruseniPredpisuDotaz z;
  z.Doklad.emplace();
  ZruseniPredpisuOdpoved zo;
  EXPECT_FALSE(k.ZruseniPredpisu(peer->url(QStringLiteral("/cuer/Lekar")), z, zo));
  ASSERT_EQ(zpravy.size(), 1);
  // zpravy keeps a box as its title, the separator " | " and its text, so one comparison covers
  // both parts.
  EXPECT_EQ(zpravy[0], QStringLiteral("Funkce ZrusitPredpis v úložišti SUKL | Při pokusu o provedení funkce ZrusitPredpis "
                                      "v úložišti SUKL došlo k chybě!\n\nKód: ERP-2001\nSkupina: DOKLAD\nPopis: Doklad je "
                                      "již vydán\n\nDoporučení: \nNic"));
  // Cleared so that the two boxes that follow stand at the indexes 0 and 1.
  zpravy.clear();
  // A 500 without the detail and a 404 show the exception's text under the operation's sentence.
  obsluha = [](const TPrijaty &) { return TOdpovedPeeru{500, hx::soap::testing::fault("Interní chyba")}; };
  EXPECT_FALSE(k.ZruseniPredpisu(peer->url(QStringLiteral("/cuer/Lekar")), z, zo));
  obsluha = [](const TPrijaty &) { return TOdpovedPeeru{404, "nic"}; };
  EXPECT_FALSE(k.NacteniPredpisu(peer->url(QStringLiteral("/cuer/Lekar")), n, o));
  ASSERT_EQ(zpravy.size(), 2);
  EXPECT_EQ(zpravy[0], QStringLiteral("Funkce ZrusitPredpis v úložišti SUKL | Při pokusu o provedení funkce ZrusitPredpis "
                                      "v úložišti SUKL došlo k chybě!\n\nInterní chyba"));
  EXPECT_EQ(zpravy[1], QStringLiteral("Funkce NacistPredpis v úložišti SUKL | Při pokusu o provedení funkce NacistPredpis "
                                      "v úložišti SUKL došlo k chybě!\n\nURL: %1 - SOAPAction: NacistPredpis, HTTP Error: 404")
                           .arg(peer->url(QStringLiteral("/cuer/Lekar"))));
}

// Each case gives the two configured addresses, whether to test the connection, and the expected
// result. The first two show that a base with and without a closing slash gives the same endpoint,
// and that an empty address is passed over. The third has to move on to the second address after
// the first does not answer.
TEST_F(ErpLekar, AccessPointsPrimarySecondaryAndBothDown) {
  // A loopback address with a port where the test counts on nobody listening, so a ping to it
  // fails without leaving the machine.
  const QString dole = QStringLiteral("https://127.0.0.1:9/cuer");
  struct {
    QString url1, url2;
    bool test;
    bool ok;
    QString vysledek;
    // Pings that reached the peer. The third case tries two addresses but expects 1, as the ping
    // to the dead one never arrives here.
    int pingu;
  } pripady[] = {
      {QString(), peer->url(QStringLiteral("/cuer")), false, true, peer->url(QStringLiteral("/cuer/Lekar")), 0},
      {peer->url(QStringLiteral("/cuer/")), QString(), false, true, peer->url(QStringLiteral("/cuer/Lekar")), 0},
      {dole, peer->url(QStringLiteral("/cuer/")), true, true, peer->url(QStringLiteral("/cuer/Lekar")), 1},
      {QString(), QString(), true, false, QString(), 0},
  };
  for (const auto &p : pripady) {
    parametry.eRpURL1 = p.url1;
    parametry.eRpURL2 = p.url2;
    // The peer's list grows over all the cases, so the pings of one case are the difference from
    // this count.
    const size_t pred = peer->prijate().size();
    TeRp_Lekar k;
    // Starts with a text so that the last case shows Url emptying the address when no endpoint is
    // found.
    QString url = QStringLiteral("x");
    EXPECT_EQ(k.Url(url, p.test, false, true), p.ok);
    EXPECT_EQ(url, p.vysledek);
    EXPECT_EQ(int(peer->prijate().size() - pred), p.pingu);
  }
  // The last case: no endpoint, no ping, and the box lists none.
  EXPECT_EQ(zpravy.last(), QStringLiteral("Chyba komunikace s přístupovými body SUKL | Během testu komunikace s "
                                          "přístupovými body SUKL došlo k chybě!\n\nPřístupové body SUKL jsou nedostupné!"));
  // Both down: a box of each failed ping, then the access-point box with both endpoints.
  zpravy.clear();
  parametry.eRpURL1 = dole;
  parametry.eRpURL2 = QStringLiteral("https://127.0.0.1:9/cuer2/");
  TeRp_Lekar k;
  QString url;
  EXPECT_FALSE(k.Url(url, true, false, true));
  // Two failed pings and the closing box make three. The first and the last are checked by their
  // texts, and the last must list both endpoints in their configured order, composed with the
  // service name.
  ASSERT_EQ(zpravy.size(), 3);
  EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Funkce AppPing v úložišti SUKL | ")));
  EXPECT_TRUE(zpravy[2].endsWith(QStringLiteral("chybě!\n\nhttps://127.0.0.1:9/cuer/Lekar\nhttps://127.0.0.1:9/cuer2/Lekar"
                                                "\n\nPřístupové body SUKL jsou nedostupné!")))
      << zpravy[2].toStdString();
}

// A ping belongs to no prescription, so its question and answer are stored with an empty recId.
// The second part ends the log's database session from the server side and expects the writer to
// recover within the next message.
TEST_F(ErpLekar, APingWritesTwoRowsWithoutAPrescriptionAndALostLogConnectionIsOpenedAgain) {
  TeRp_Lekar k;
  EXPECT_TRUE(k.TestSpojeni_AppPing());
  EXPECT_EQ(zpravy.last(), QStringLiteral("Funkce AppPing v úložišti SUKL | Pokus o provedení funkce AppPing v úložišti "
                                          "SUKL proběhl v pořádku.\n\n%1")
                               .arg(peer->url(QStringLiteral("/cuer/Lekar"))));
  QList<TRec_LogErp> l = logy();
  ASSERT_EQ(l.size(), 2);
  EXPECT_TRUE(l[0].recId.isNull());
  EXPECT_EQ(pocet("select count(*) from LogErp where recId is null"), 2);

  // The log's connection dies with the server: the next message opens it again, and no message is lost.
  ASSERT_TRUE(HX_LOGERP && HX_LOGERP->jePripojeno()) << "the first message opened it";
  // The process id has to be asked through the log's own connection, as it identifies the session
  // that answers the query.
  QSqlQuery q = hx::data::spust(HX_LOGERP->spojeni(), QStringLiteral("select pg_backend_pid()"));
  ASSERT_TRUE(q.next());
  const QVariant pid = q.value(0);
  // Waits until the server has ended it, as a restart would have before the next message.
  sql(QStringLiteral("select pg_terminate_backend(?, 5000)"), {pid});
  // The counter of lost messages starts again from zero, so the check after the ping speaks about
  // that ping alone.
  VynulujMezeryLogErp();
  AppPingOdpoved o;
  EXPECT_TRUE(k.AppPing(peer->url(QStringLiteral("/cuer/Lekar")), AppPingDotaz{}, o));
  EXPECT_EQ(MezeryLogErp().pocet, 0) << MezeryLogErp().posledni.toStdString();
  // Two rows from the first ping and two from this one. The ping after it brings the count to 6,
  // which shows that the reopened connection stays usable.
  EXPECT_EQ(logy().size(), 4);
  EXPECT_TRUE(k.AppPing(peer->url(QStringLiteral("/cuer/Lekar")), AppPingDotaz{}, o));
  EXPECT_EQ(logy().size(), 6);
}

// Unlike a lost connection, a released writer is not opened again by the next message. The pings
// still succeed, the text log gets a single line, and the counter shows how much is missing.
TEST_F(ErpLekar, WithoutTheLogWriterTheEventLogSaysItOnceNotTwicePerCall) {
  // The text log is pointed into a new temporary folder, so the lines read below were written by
  // this test. The folder is deleted when dir goes out of scope.
  QTemporaryDir dir;
  const QString puvodni = HX_SouborLogu;
  HX_SouborLogu = dir.filePath(QStringLiteral("HXLog.txt"));
  ASSERT_EQ(HX_LOGAPP, nullptr) << "the events go to the text log";
  UvolniLogErp();
  TeRp_Lekar k;
  AppPingOdpoved o;
  EXPECT_TRUE(k.AppPing(peer->url(QStringLiteral("/cuer/Lekar")), AppPingDotaz{}, o));
  EXPECT_TRUE(k.AppPing(peer->url(QStringLiteral("/cuer/Lekar")), AppPingDotaz{}, o));
  QFile f(HX_SouborLogu);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Empty parts are skipped because the line break at the end of a line would otherwise add an
  // empty one and spoil the count.
  const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  HX_SouborLogu = puvodni;
  ASSERT_EQ(radky.size(), 1) << radky.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(radky[0].contains(QStringLiteral("Zprávu AppPing (dotaz) nelze zapsat do přehledu komunikace s CÚER: "
                                               "přehled komunikace není otevřen")))
      << radky[0].toStdString();
  // Two pings with a question and an answer each give 4, although just the first loss was written
  // to the text log.
  EXPECT_EQ(MezeryLogErp().pocet, 4) << "every message that was not kept is counted";
}

// Two refusals at different stages. With a wrong password the service answers and the box ends
// with its status 401. Without a certificate the box speaks of the connection instead.
TEST_F(ErpLekar, AWrongAccountOrNoCertificateFailsWithTheOperationsBox) {
  parametry.ErpHesloLekare = [] { return QStringLiteral("jiné"); };
  TeRp_Lekar k;
  AppPingOdpoved o;
  EXPECT_FALSE(k.AppPing(peer->url(QStringLiteral("/cuer/Lekar")), AppPingDotaz{}, o));
  EXPECT_TRUE(zpravy.last().endsWith(QStringLiteral("HTTP Error: 401"))) << zpravy.last().toStdString();
  parametry.eRpSslCertifikatSN = QStringLiteral("ABCDEF");
  // The password is still wrong here, so the text about the connection, in place of a 401, shows
  // that this client failed before the account was judged.
  TeRp_Lekar bez;
  EXPECT_TRUE(bez.eRp_SSLCert().jePrazdny());
  EXPECT_FALSE(bez.AppPing(peer->url(QStringLiteral("/cuer/Lekar")), AppPingDotaz{}, o));
  EXPECT_TRUE(zpravy.last().contains(QStringLiteral("Spojení se službou"))) << zpravy.last().toStdString();
}

} // namespace

namespace {

// A missing certificate for signing does not stop the submission: the user gets one warning and
// the message goes out unsigned. The signed ping comes first, while the serial number is still
// set, and shows that the same client is able to sign.
TEST_F(ErpLekar, WithoutTheQualifiedSerialTheSubmissionGoesUnsignedAfterOneWarningAndTheSignedPingIsSigned) {
  TeRp_Lekar k;
  EXPECT_TRUE(k.TestSpojeni_AppPingZEP());
  EXPECT_NE(peer->prijate().back().telo.find("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"), std::string::npos);
  // Cleared on a client that already exists and has signed, so the number must be looked up at the
  // call and not remembered. The boxes are cleared next, because the ping adds its own.
  parametry.DigPodSerioveCislo.clear();
  zpravy.clear();
  ZalozeniPredpisuDotaz d;
  d.Doklad.emplace();
  QUuid id;
  TDateTime cas;
  d.Zprava = TeRp_Lekar::Dopln_Zprava_Dotaz(id, cas);
  ZalozeniPredpisuOdpoved o;
  EXPECT_TRUE(k.ZalozeniPredpisu(peer->url(QStringLiteral("/cuer/Lekar")), d, o));
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0], QStringLiteral("Digitální podpis | Kvalifikovaný certifikát pro digitální podpis není zadán.\n\n"
                                      "Požadavek ZalozitPredpis nebude podepsán!"));
  EXPECT_EQ(peer->prijate().back().telo.find("Signature"), std::string::npos);
}

} // namespace

namespace {

// Takes the client certificate away from the personal store on disk, so that it has to come from
// the database source, and then uses it for a real connection to the peer.
TEST_F(ErpLekar, ThePracticesCertificateKeptInTheDatabaseServesTheHandshake) {
  QFile::remove(hx::crypto::KonfiguraceUlozist().osobni.first() + QStringLiteral("/ssl.pem"));
  // The source is shared by the whole program, so a copy is kept and put back at the end. The
  // replacement refers to the local counter and must not outlive this test. The checks in between
  // are EXPECT, which do not return early; an ASSERT there could skip the restoring.
  const hx::crypto::TZdrojDatabaze puvodni = hx::crypto::ZdrojDatabaze();
  int dotazu = 0;
  hx::crypto::ZdrojDatabaze().nactiCertifikat = [&dotazu](const QString &sn, hx::crypto::TCertifikat &cert) {
    ++dotazu;
    // The serial numbers are compared in upper case, so the notation of the hexadecimal digits
    // does not decide. For another number the source reports that it has nothing.
    if (sn.toUpper() != TPkiPeeru::instance().klient.serioveCislo().toUpper())
      return false;
    cert = TPkiPeeru::instance().klient.kopie();
    return true;
  };
  TeRp_Lekar k;
  EXPECT_FALSE(k.eRp_SSLCert().jePrazdny());
  // Counted before the ping, so the number belongs to the lookup by eRp_SSLCert alone.
  EXPECT_EQ(dotazu, 1);
  hx::erp::lekar::AppPingOdpoved o;
  EXPECT_TRUE(k.AppPing(peer->url(QStringLiteral("/cuer/Lekar")), {}, o)) << zpravy.join('\n').toStdString();
  EXPECT_EQ(peer->prijate().back().klientskyCertifikat, "Ordinace Test SSL");
  hx::crypto::ZdrojDatabaze() = puvodni;
}

} // namespace
