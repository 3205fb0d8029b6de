// The e-sick-leave client against a local service over HTTPS: the endpoint rule, the answer check, the header, the
// practice's certificate and no SOAPAction, the signature xmlsec1 verifies, both messages in the log, the progress
// window painting while the answer is held back, and the box of every kind of failure.
#include "comm/services/HX_U_ENeschopKom.h"
#include "comm/services/HX_U_IkreDpnPripravPodani_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratDetailPripadu_v1_API_1_14.h"
#include "comm/services/HX_U_eNeschop.h"
#include "comm/services/HX_U_eNeschop_Odpovedi.h"
#include "comm/services/tests/eneschop_fixture.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

using namespace hx::eneschop;
using hx::eneschop::testing::EneschopSuite;
using hx::eneschop::testing::TChovaniSluzby;

// The table covers the three shapes a configured base address can take. With and without a
// trailing slash it must give the same address, so the join may neither double the slash nor lose
// it. An empty base gives the bare endpoint name with no slash in front.
TEST(EneschopKlient, AdresaSluzbyMaPraveJednoLomitko) {
  const struct {
    const char *zaklad;
    const char *adresa;
  } pripady[] = {
      {"https://sluzby.example/ws", "https://sluzby.example/ws/IkreDpnTestService-v1"},
      {"https://sluzby.example/ws/", "https://sluzby.example/ws/IkreDpnTestService-v1"},
      {"", "IkreDpnTestService-v1"},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(SestavURLSluzby(QString::fromUtf8(p.zaklad), QString::fromLatin1(kEndpointTestService)),
              QString::fromUtf8(p.adresa));
}

// The check is true only for a status of OK. A warning counts as a failure just as an error does,
// and so does an answer that carries no status at all. The code handed back is the status's name,
// and it stays empty when there is no status.
TEST(EneschopKlient, KontrolaOdpovediDavaKodAPodrobnosti) {
  // Calling emplace makes the optional status present. The last row of the table builds its answer
  // without this helper, so it is the case of a missing status.
  auto odpoved = [](AplikacniStatusKodType kod, QList<VysledekDetailType> detaily) {
    IkreDpnOdpovedAbstractType o;
    auto &s = o.AplikacniStatus.emplace();
    s.VysledekKod = kod;
    s.VysledekDetail = detaily;
    return o;
  };
  VysledekDetailType vse;
  vse.VarovaniSubKod = QStringLiteral("W7");
  vse.ChybaSubKod = QStringLiteral("E1");
  vse.VysledekSubKod = QStringLiteral("R2");
  vse.Popis = QStringLiteral("Neplatné datum");
  VysledekDetailType jenPopis;
  jenPopis.Popis = QStringLiteral("Jen popis");
  jenPopis.ChybaSubKod = QString(); // set but empty: no line
  // The warning row passes two details but expects the text of the first alone: "Jen popis" must
  // not appear. The parts come in a fixed order (warning, error, result, description) with a blank
  // line between them. The row with jenPopis alone shows that an empty sub-code leaves neither a
  // line nor a stray separator.
  const struct {
    IkreDpnOdpovedAbstractType odpoved;
    bool vysledek;
    const char *kod;
    const char *detail;
  } pripady[] = {
      {odpoved(AplikacniStatusKodType::OK, {}), true, "", ""},
      {odpoved(AplikacniStatusKodType::CHYBA, {}), false, "CHYBA", ""},
      {odpoved(AplikacniStatusKodType::VAROVANI, {vse, jenPopis}), false, "VAROVANI",
       "Kód varování - W7\n\nKód chyby - E1\n\nKód výsledku - R2\n\nPopis:\nNeplatné datum"},
      {odpoved(AplikacniStatusKodType::CHYBA, {jenPopis}), false, "CHYBA", "Popis:\nJen popis"},
      {IkreDpnOdpovedAbstractType{}, false, "", ""},
  };
  for (const auto &p : pripady) {
    // Fresh strings for each row, so that text left by one row cannot satisfy the next.
    QString kod, detail;
    EXPECT_EQ(ZkontrolujOdpoved(&p.odpoved, kod, detail), p.vysledek) << p.kod;
    EXPECT_EQ(kod, QString::fromUtf8(p.kod));
    EXPECT_EQ(detail, QString::fromUtf8(p.detail));
  }
  // A null answer must be refused without being read. Only the return value is fixed here, not
  // what the two strings hold.
  QString kod, detail;
  EXPECT_FALSE(ZkontrolujOdpoved(nullptr, kod, detail));
}

TEST_F(EneschopSuite, TestSluzbyJdeSCertifikatemBezSoapActionADoLogu) {
  // The base gets a trailing slash, and the path received below must still have a single one. The
  // fixture's parameter source copies parametry at the moment it is asked, so a test has to make
  // its changes before the client's call.
  parametry.eNeschopURL += QLatin1Char('/');
  TeNeschop k;
  EXPECT_TRUE(k.TestService());
  const auto prijate = sluzba->prijate();
  ASSERT_EQ(prijate.size(), 1u);
  EXPECT_EQ(prijate[0].cesta, "/sluzby/IkreDpnTestService-v1");
  EXPECT_FALSE(prijate[0].maSoapAction);
  // SetUp stores this certificate as ssl.pem and selects it through eNeschopSslCertifikatSN. The
  // name seen by the service shows that the client found it by serial number and presented it in
  // the TLS handshake.
  EXPECT_EQ(prijate[0].klientskyCertifikat, "Ordinace Test SSL");
  const QByteArray telo = QByteArray::fromStdString(prijate[0].telo);
  // The header: the operation as code and description, both channels B2B, the practice by its ICPE.
  EXPECT_TRUE(telo.contains("<KodSluzby>IkreDpnTestService</KodSluzby>"));
  // These patterns begin at the end of the start tag, so attributes or a prefix there do not
  // matter while the value must match whole: ">12345<" would not accept 912345.
  EXPECT_TRUE(telo.contains(">B2B</VstupniKanalId>"));
  EXPECT_TRUE(telo.contains(">B2B</PozadovanyVystupniKanalId>"));
  EXPECT_TRUE(telo.contains(">PZS</TypKlienta>"));
  EXPECT_TRUE(telo.contains(">12345</KlientId>"));
  EXPECT_TRUE(telo.contains(">Petr Lékař</JmenoUzivatele>"));
  EXPECT_TRUE(telo.contains(">Ordinace Zdraví s.r.o.</NazevOrganizace>"));
  // SetUp leaves signing switched off, so the request may hold neither a signature nor a demand to
  // verify one.
  EXPECT_FALSE(telo.contains("Signature"));
  EXPECT_FALSE(telo.contains("OveritPodpis"));
  // The service test reports success in a box, with the address it called. VratIcpe, by contrast,
  // stays silent when it succeeds.
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0], QStringLiteral("Funkce IkreDpnTestService v úložišti ČSSZ | Pokus o provedení funkce "
                                      "IkreDpnTestService v úložišti ČSSZ proběhl v pořádku.\n\n%1")
                           .arg(sluzba->url(QStringLiteral("/sluzby/IkreDpnTestService-v1"))));
  // Rows are sorted by time and then by direction descending, so "out" comes before "in" even when
  // both carry the same time.
  const auto radky = logy();
  ASSERT_EQ(radky.size(), 2);
  EXPECT_EQ(radky[0].first, QStringLiteral("out"));
  EXPECT_EQ(radky[0].second, telo);
  EXPECT_EQ(radky[1].first, QStringLiteral("in"));
  EXPECT_TRUE(radky[1].second.contains("IkreDpnTestServiceOdpoved"));
  EXPECT_FALSE(KomunikaceProbiha());
  // A second call while the window still lingers shows it again rather than a second one over it.
  const QPointer<THX_F_ENeschopKom> okno = HX_F_ENeschopKom;
  // The window closes itself on a later tick and may already be gone here, hence the condition.
  // The QPointer turns null when the window is deleted, so testing it is valid either way.
  if (okno && okno->isVisible()) {
    EXPECT_TRUE(k.TestService());
    EXPECT_EQ(HX_F_ENeschopKom, okno);
  }
  QTRY_VERIFY(HX_F_ENeschopKom.isNull());
}

TEST_F(EneschopSuite, PodepsanyPozadavekOveriXmlsec) {
  // Without the tool overPodpis returns false for any input. The first check would then fail, and
  // the one on the altered request would pass for the wrong reason.
  if (QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty())
    GTEST_SKIP() << "xmlsec1 is not installed (scripts/install-deps.sh)";
  parametry.eNeschopPodaniElektronickyPodepisovat = true;
  sluzba->chovani.data = "<o:OdpovedData><m:RegistraceIcpe><m:Icpe>54321</m:Icpe><m:IcoPzs>11223344</m:IcoPzs>"
                         "<m:KodSSZ>SSZ9</m:KodSSZ></m:RegistraceIcpe></o:OdpovedData>";
  TeNeschop k;
  TRec_eNeschop_RegistraceIcpe r;
  ASSERT_TRUE(k.VratIcpe(r)) << zpravy.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(r.Icpe, QStringLiteral("54321"));
  EXPECT_EQ(r.KodSSZ, QStringLiteral("SSZ9"));
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(QLatin1Char('\n')).toStdString();
  const QByteArray telo = QByteArray::fromStdString(sluzba->prijate().at(0).telo);
  // The ICPE look-up names the practice by its identification number.
  EXPECT_TRUE(telo.contains(">11223344</KlientId>"));
  EXPECT_EQ(telo.count("<Signature "), 1);
  // An empty URI in an XML signature refers to the whole document that holds it. The signature
  // therefore covers the request element as a document of its own, which is why overPodpis cuts
  // that element out of the envelope before verifying.
  EXPECT_EQ(telo.count("<Reference URI=\"\""), 1);
  EXPECT_TRUE(telo.contains("</Signature></IkreDpnVratIcpe></soap:Body>"));
  EXPECT_TRUE(overPodpis(telo));
  QByteArray zmeneny = telo;
  // One changed digit, 11223344 to 11223345, must break the signature, which also proves that
  // overPodpis can fail. The pattern has to match the element exactly as sent: if nothing were
  // replaced, the text would still verify and this check would fail.
  zmeneny.replace("<IcoPzs>11223344</IcoPzs>", "<IcoPzs>11223345</IcoPzs>");
  EXPECT_FALSE(overPodpis(zmeneny));
  // The log keeps the request as it went, signed.
  EXPECT_EQ(logy().at(0).second, telo);
}

TEST_F(EneschopSuite, BezKvalifikovanehoCertifikatuJdePozadavekNepodepsany) {
  parametry.eNeschopPodaniElektronickyPodepisovat = true;
  // Two ways to have no signing certificate: no serial number set, and one that matches nothing in
  // the store. Both warn once and still send the request.
  for (const QString &sn : {QString(), QStringLiteral("DEADBEEF")}) {
    zpravy.clear();
    // The log is emptied on each pass so that its first row is this pass's request. The service is
    // the same for both passes, so the latest request is taken with back().
    sql(QStringLiteral("delete from LogENeschop"));
    parametry.DigPodSerioveCislo = sn;
    TeNeschop k;
    TRec_eNeschop_RegistraceIcpe r;
    EXPECT_FALSE(k.VratIcpe(r)); // no registration in the answer: nothing to take, no box
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Digitální podpis | Kvalifikovaný certifikát pro digitální podpis ")));
    EXPECT_TRUE(zpravy[0].endsWith(QStringLiteral("Požadavek IkreDpnVratIcpe nebude podepsán!")));
    // The message names the serial number only when one is set.
    if (!sn.isEmpty()) {
      EXPECT_TRUE(zpravy[0].contains(QStringLiteral("(sn: DEADBEEF) nebyl nalezen.")));
    }
    const QByteArray telo = QByteArray::fromStdString(sluzba->prijate().back().telo);
    EXPECT_FALSE(telo.contains("Signature"));
    EXPECT_EQ(logy().at(0).second, telo);
  }
}

TEST_F(EneschopSuite, ChybaVarovaniFaultA404DajiSvujBox) {
  const QString adresa = sluzba->url(QStringLiteral("/sluzby/IkreDpnVratAdresuPojistence-v1"));
  const QString uvod = QStringLiteral("Funkce IkreDpnVratAdresuPojistence v úložišti ČSSZ | ");
  // Each row gives the service's behaviour, the exact box and the number of log rows. A fault
  // arrives with HTTP 500 yet is logged as an answer, so it leaves two rows; a 404 leaves the
  // request alone. The separators after the result code stay even when the details are empty.
  const struct {
    TChovaniSluzby::Druh druh;
    QByteArray detail;
    QString zprava;
    int radkuLogu;
  } pripady[] = {
      {TChovaniSluzby::Chyba, {},
       uvod + QStringLiteral("Pokus o provedení funkce IkreDpnVratAdresuPojistence v úložišti ČSSZ se nezdařil!\n\n") +
           adresa + QStringLiteral("\n\n\nVýsledek - CHYBA\n\n"),
       2},
      {TChovaniSluzby::Varovani,
       "<m:VysledekDetail><m:VarovaniSubKod>W1</m:VarovaniSubKod><m:Popis>Pojištěnec nenalezen</m:Popis>"
       "</m:VysledekDetail>",
       uvod + QStringLiteral("Pokus o provedení funkce IkreDpnVratAdresuPojistence v úložišti ČSSZ se nezdařil!\n\n") +
           adresa + QStringLiteral("\n\n\nVýsledek - VAROVANI\n\nKód varování - W1\n\nPopis:\nPojištěnec nenalezen"),
       2},
      {TChovaniSluzby::Fault, {},
       uvod + QStringLiteral("Při pokusu o provedení funkce IkreDpnVratAdresuPojistence došlo k chybě!\n\nChybný požadavek"),
       2},
      {TChovaniSluzby::NenalezenoHttp, {},
       uvod + QStringLiteral("Při pokusu o provedení funkce IkreDpnVratAdresuPojistence došlo k chybě!\n\nURL: %1 - "
                             "SOAPAction: , HTTP Error: 404")
                  .arg(adresa),
       1},
  };
  for (const auto &p : pripady) {
    zpravy.clear();
    sql(QStringLiteral("delete from LogENeschop"));
    sluzba->chovani.druh = p.druh;
    sluzba->chovani.detail = p.detail;
    // The error and warning answers carry a complete address, so a client that read the data
    // before checking the status would be caught. The fault and the 404 are answered without it.
    sluzba->chovani.data = "<o:OdpovedData><m:Adresa><m:Ulice>Krátká</m:Ulice><m:NazevObce>Brno</m:NazevObce>"
                           "</m:Adresa></o:OdpovedData>";
    TeNeschop k;
    TRec_eNeschop_AdresaUplna a;
    a.Ulice = QStringLiteral("Původní");
    EXPECT_FALSE(k.VratAdresuPojistence(QStringLiteral("8001011234"), a));
    // The whole list is compared, so a second box would fail the test as well as a wrong text.
    EXPECT_EQ(zpravy, QStringList{p.zprava});
    // Nothing of a failed answer reaches the caller.
    EXPECT_EQ(a.Ulice, QStringLiteral("Původní"));
    const auto radky = logy();
    ASSERT_EQ(radky.size(), p.radkuLogu);
    if (p.druh == TChovaniSluzby::Fault) {
      EXPECT_TRUE(radky[1].second.contains("Chybný požadavek"));
    }
    EXPECT_FALSE(KomunikaceProbiha());
    // Runs the event loop until the window has closed itself, so the next row starts without one
    // left over.
    QTRY_VERIFY(HX_F_ENeschopKom.isNull());
  }
}

TEST_F(EneschopSuite, OknoKomunikaceKresliPoDobuZdrzeneOdpovedi) {
  // The service now blocks on its own thread until pust() is called, which keeps the client
  // waiting for as long as the test needs.
  sluzba->chovani.zdrzet = true;
  bool videno = false;
  // While the answer is held back the window thread runs: the window is up, and the flag is set.
  QTimer kontrola;
  // The timer fires only if events are processed on this thread while TestService waits. If the
  // call blocked the thread, nothing would release the answer during the call and videno would
  // stay false.
  kontrola.setInterval(10);
  QObject::connect(&kontrola, &QTimer::timeout, [&] {
    if (!sluzba->ceka())
      return;
    // The state is read before pust(), because afterwards the call may finish and clear it. The
    // window pointer is tested before it is used.
    videno = KomunikaceProbiha() && HX_F_ENeschopKom && HX_F_ENeschopKom->isVisible() &&
             HX_F_ENeschopKom->findChild<QLabel *>(QStringLiteral("Label1"))->text() ==
                 QStringLiteral("Komunikace s ČSSZ...");
    // The release is lasting: m_pusteno is not set back, so later calls to the same service would
    // not be held.
    sluzba->pust();
    kontrola.stop();
  });
  kontrola.start();
  TeNeschop k;
  EXPECT_TRUE(k.TestService());
  EXPECT_TRUE(videno);
  EXPECT_FALSE(KomunikaceProbiha());
  QTRY_VERIFY(HX_F_ENeschopKom.isNull());
}

TEST_F(EneschopSuite, PodaniNesouCertifikatAUdalostDoLogu) {
  sluzba->chovani.data = "<o:OdpovedData><o:IdPodani>P1</o:IdPodani><o:OznameniVysledku>Přijato</o:OznameniVysledku>"
                         "</o:OdpovedData>";
  TRec_Neschopenky n = vyplnena();
  TRec_NeschopenkyUdalosti u;
  u.id = QUuid::createUuid();
  u.neschopenkaId = n.id;
  u.typUdalosti = QStringLiteral("PTDPN");
  u.datumVystaveni = hx::neschopenky::testing::den(10, 3, 2024);
  u.datumTrvaKeDni = hx::neschopenky::testing::den(10, 3, 2024);
  TeNeschop k;
  // One answer object serves both submissions. The result text is checked after the first, before
  // the second call can write to it.
  IkreDpnPripravPodaniOdpoved o;
  ASSERT_TRUE(k.OdesliRdpn1(n, o));
  ASSERT_TRUE(o.OdpovedData);
  EXPECT_EQ(o.OdpovedData->OznameniVysledku, QStringLiteral("Přijato"));
  ASSERT_TRUE(k.OdesliPtdpn(n, u, o));
  const auto prijate = sluzba->prijate();
  ASSERT_EQ(prijate.size(), 2u);
  EXPECT_EQ(prijate[0].cesta, "/sluzby/IkreDpnPripravPodani-v1");
  EXPECT_NE(prijate[0].telo.find("<PodaniRdpn1>"), std::string::npos);
  EXPECT_NE(prijate[1].telo.find("<DatumVystaveniKeDni>2024-03-10</DatumVystaveniKeDni>"), std::string::npos);
  // Two calls within one millisecond may share their times: the rows are compared as a set.
  QSqlQuery q = hx::data::spust(db(), QStringLiteral("select smer, neschopenkaId, neschopenkaPohybId from LogENeschop"));
  QList<QStringList> radky;
  while (q.next())
    radky << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
  std::sort(radky.begin(), radky.end());
  const QString nid = n.id.toString(QUuid::WithoutBraces), uid = u.id.toString(QUuid::WithoutBraces);
  // Both rows of the first submission carry the certificate but no event, and a NULL reads as an
  // empty string. Both rows of the second also carry the event. The identifiers are written
  // without braces to match the database's text form, and both lists are sorted so that they
  // compare as sets.
  QList<QStringList> ocekavane{{QStringLiteral("out"), nid, QString()}, {QStringLiteral("in"), nid, QString()},
                               {QStringLiteral("out"), nid, uid}, {QStringLiteral("in"), nid, uid}};
  std::sort(ocekavane.begin(), ocekavane.end());
  EXPECT_EQ(radky, ocekavane);
}
