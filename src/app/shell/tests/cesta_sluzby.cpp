// The whole-road test's steps at the online services: the insurance check at the insurer's portal, the
// prescription at the state repository, the sick-leave certificate at the administration's service, the receipt
// at the sales-registration portal and the visit's SMS reminder through the gateway.
#include "cesta_fixture.h"

namespace hx::shelltest::cesta {

// The patient's insurance checked at the insurer's portal from the desk, answered insured with her insurer.
void Cesta::kontrolaPojisteni(THX_F_DESK01 *desk, hx::soap::testing::SoapPeer &vzp) {
  zapomen();
  ASSERT_TRUE(akce(desk, "Act_DeskKontrolaPojisteni")->isEnabled());
  akce(desk, "Act_DeskKontrolaPojisteni")->trigger();
  EXPECT_EQ(nove(QStringLiteral("VZP B2B - Kontrola stavu pojištění")),
            QStringList{"Kontrola stavu pojištění pacienta - OK."});
  {
    const auto dotazy = vzp.prijate();
    ASSERT_EQ(dotazy.size(), 1u);
    EXPECT_NE(dotazy[0].telo.find("<cisloPojistence>8556121002</cisloPojistence>"), std::string::npos) << dotazy[0].telo;
    EXPECT_EQ(dotazy[0].klientskyCertifikat, "Ordinace Test SSL") << "the practice's certificate";
  }
}

// The prescription submitted to the state repository: the doctor's account and qualified certificate entered in
// the page's access parameters, then "eRecept" on the saved prescription; the repository's identifier is kept with it.
void Cesta::podaniERecept(THX_F_DESK13 *recepty, hx::soap::testing::SoapPeer &cuer,
                          hx::eneschop::testing::CertifikatyENeschop &certifikaty, const QString &ssl, qint32 pacId) {
  naDialog<THX_F_ERPPAR01>([&](THX_F_ERPPAR01 *d) {
    EXPECT_EQ(prvek<QLineEdit>(d, "E_ErpZarizeniUcet")->text(), "PZS00123") << "the organisation parameters' account";
    EXPECT_EQ(prvek<QLineEdit>(d, "E_ErpZarizeniSslCertifikatSN")->text(), ssl);
    napis(d, "E_ErpLekarUcet", QStringLiteral("lekar.ldap"));
    napis(d, "E_ErpLekarHeslo", QStringLiteral("tajné heslo"));
    napis(d, "E_ErpSerioveCisloCertifikatu", certifikaty.kvalifikovany.serioveCislo());
    prvek<QPushButton>(d, "B_Ulozit")->click();
    EXPECT_TRUE(prvek<QPushButton>(d, "B_TestSpojeni")->isEnabled()) << "saved: the tests are offered";
    prvek<QPushButton>(d, "B_Zavrit")->click();
  });
  akce(recepty, "Act_Recepty_eRecept_Parametry")->trigger();
  ASSERT_TRUE(pockej([] { return !HX_F_ERPPAR01 || !HX_F_ERPPAR01->isVisible(); }));
  zapomen();
  nahledy.clear();
  tisky.clear();
  akce(recepty, "Act_Recepty_eRecept_ZalozPredpis")->trigger();
  EXPECT_EQ(hodnota("select erpIdDokladu from Recepty where pacId = ?", {pacId}).toString(), "AB12CD34EF56")
      << nove(QStringLiteral("eRecept")).join('|').toStdString();
  EXPECT_EQ(prvek<QLabel>(recepty, "L_eRpId")->text(), "eRecept ID - AB12CD34EF56") << "the page shows the submitted prescription";
  {
    // Without the patient's phone or e-mail the guide sheet goes on paper: the prescription printed with its identifier
    // in groups of four.
    const QStringList pruvodka = nahledy + tisky;
    ASSERT_EQ(pruvodka.size(), 1);
    EXPECT_TRUE(pruvodka[0].contains(QStringLiteral("AB12 CD34 EF56"))) << pruvodka[0].toStdString();
  }
  {
    const auto podani = cuer.prijate();
    ASSERT_FALSE(podani.empty());
    EXPECT_EQ(podani.back().soapAction, "ZalozitPredpis");
    EXPECT_EQ(podani.back().klientskyCertifikat, "Ordinace Test SSL");
    EXPECT_NE(podani.back().telo.find("<Prijmeni>Nováková</Prijmeni>"), std::string::npos) << podani.back().telo;
  }
}

// Sick leave: the practice's access to the administration's service entered in the organisation parameters and
// tried there against it; a certificate of the visit on the desk's sick-leave page, stored, submitted and printed.
void Cesta::neschopenka(THX_F_DESK01 *desk, hx::eneschop::testing::CertifikatyENeschop &certifikaty, qint32 pacId) {
  hx::eneschop::testing::SluzbaENeschop cssz;
  naDialog<THX_F_PAR01>([&](THX_F_PAR01 *p) {
    prvek<QComboBox>(p, "CB_eNeschopURL")->setEditText(cssz.url());
    napis(p, "E_eNeschopICPE", QStringLiteral("12345"));
    napis(p, "E_eNeschopSslCertifikatSN", certifikaty.sslSeriove());
    p->Act_Ulozit->trigger();
    ASSERT_TRUE(p->Act_eNeschopTestService->isEnabled()) << "the service is tried with the saved values";
    p->Act_eNeschopTestService->trigger();
    p->Act_Ulozit->trigger();
    zavriOdmitnuty(p, "Act_Zavrit");
  });
  okno->akce("Act_UzivatelskeParametry")->trigger();
  ASSERT_TRUE(pockej([] { return !HX_F_PAR01 || !HX_F_PAR01->isVisible(); }));
  ASSERT_FALSE(cssz.prijate().empty());
  EXPECT_NE(cssz.prijate().front().telo.find("<IkreDpnTestService"), std::string::npos) << "the service tried";
  {
    bool vPoradku = false;
    for (const Zprava &z : zpravy)
      vPoradku |= z.text.startsWith(QStringLiteral("Pokus o provedení funkce IkreDpnTestService v úložišti ČSSZ proběhl v pořádku."));
    EXPECT_TRUE(vPoradku);
  }
  EXPECT_EQ(hodnota("select parValue from Parametry where parName = 'eNeschopICPE'").toString(), "12345");
  otevriStranu(desk, QStringLiteral("Neschopenky"));
  // The page is read by its controls alone: its header and the accounts' header both name a global `TAktRezim`.
  QWidget *neschopenky = desk->Strana(QStringLiteral("Neschopenky"));
  ASSERT_NE(neschopenky, nullptr);
  akce(neschopenky, "Act_Neschopenky_NovaNeschopenka")->trigger();
  ASSERT_FALSE(akce(neschopenky, "Act_Neschopenky_NovaNeschopenka")->isEnabled()) << "a certificate being written";
  for (const auto &[pole, text] : {std::pair{"E_DpnKodDiagnozy", "J069"}, std::pair{"E_PobytUlice", "Na Návsi"},
                                   std::pair{"E_PobytCisloPopisne", "12"}, std::pair{"E_PobytObec", "Praha"},
                                   std::pair{"E_PobytPSC", "11000"},
                                   std::pair{"E_ZamestnaniNazevZamestnavatele", "Stavby, s. r. o."},
                                   std::pair{"E_ZamestnaniProfese", "Účetní"}})
    napis(neschopenky, pole, QString::fromUtf8(text));
  naDialog<THX_F_REP93>([](THX_F_REP93 *d) { d->B_OK->click(); }, [](THX_F_REP93 *d) { return d->B_OK->isEnabled(); });
  nahledy.clear();
  tisky.clear();
  akce(neschopenky, "Act_Neschopenky_UlozeniNeschopenky")->trigger();
  EXPECT_TRUE(akce(neschopenky, "Act_Neschopenky_NovaNeschopenka")->isEnabled()) << nove(kChyba).join('|').toStdString();
  EXPECT_EQ(hodnota("select count(*) from Neschopenky where pacId = ? and dpnKodDiagnozy = 'J069' and stavElPodani = 1", {pacId})
                .toInt(),
            1)
      << "stored and submitted";
  ASSERT_FALSE(cssz.prijate().empty());
  EXPECT_NE(cssz.prijate().back().telo.find("<IkreDpnPripravPodaniRdpn1"), std::string::npos);
  const QStringList potvrzeni = nahledy + tisky;
  ASSERT_EQ(potvrzeni.size(), 1) << "the accepted certificate goes to the patient on paper";
  EXPECT_TRUE(potvrzeni[0].contains(QStringLiteral("Nováková"))) << potvrzeni[0].toStdString();
}

// The receipt registered at the sales-registration portal from the accounts page: the message carries the
// receipt's number, the practice's premises and the amount, and the portal's FIK is kept with the receipt.
void Cesta::registraceTrzby(QWidget *ucty, hx::soap::testing::SoapPeer &eet, const std::string &fik, qint32 pacId) {
  zapomen();
  ASSERT_TRUE(akce(ucty, "Act_Ucty_RegistraceTrzby")->isEnabled());
  akce(ucty, "Act_Ucty_RegistraceTrzby")->trigger();
  EXPECT_EQ(hodnota("select d.eetFik from UctyDoklady d join Ucty u on u.id = d.ucetId where u.pacId = ?", {pacId}).toString(),
            QString::fromStdString(fik))
      << nove(QStringLiteral("EET - Registrace tržby")).join('|').toStdString()
      << nove(QStringLiteral("Neúplné nastavení EET")).join('|').toStdString();
  {
    const auto trzby = eet.prijate();
    ASSERT_EQ(trzby.size(), 1u);
    const std::string &m = trzby[0].telo;
    EXPECT_EQ(hx::eet::testing::atributZpravy(m, "dic_popl"), "CZ1212121218");
    EXPECT_EQ(hx::eet::testing::atributZpravy(m, "id_provoz"), "273");
    EXPECT_EQ(hx::eet::testing::atributZpravy(m, "celk_trzba"), "200.00");
    EXPECT_EQ(QString::fromStdString(hx::eet::testing::atributZpravy(m, "porad_cis")),
              hodnota("select d.eetCisloUctenky from UctyDoklady d join Ucty u on u.id = d.ucetId where u.pacId = ?", {pacId})
                  .toString());
  }
}

// A reminder of the booked visit by SMS: written from the desk, sent by the main window's "Odeslat, přijmout"
// through the practice's gateway, whose parameter file lies in the program's working folder; the message's
// gateway id kept, and the message among the sent ones of the SMS overview.
void Cesta::pripominkaSms(THX_F_DESK01 *desk, qint32 pacId) {
  hx::sms::testing::SmsBrana brana;
  brana.nastav(&brana.receiver, [](const hx::sms::testing::TPozadavekBrany &) {
    return hx::sms::testing::TOdpovedBrany{200, hx::sms::testing::prijato("R1")};
  });
  brana.nastav(&brana.sender, [](const hx::sms::testing::TPozadavekBrany &) {
    return hx::sms::testing::TOdpovedBrany{200, hx::sms::testing::zpravy("")};
  });
  brana.nastav(&brana.confirm, [](const hx::sms::testing::TPozadavekBrany &) { return hx::sms::testing::TOdpovedBrany{200, "<ok/>"}; });
  // The working folder is the gateway's only for the step.
  QTemporaryDir pracovni;
  struct Slozka {
    QString puvodni = QDir::currentPath();
    ~Slozka() { QDir::setCurrent(puvodni); }
  } slozka;
  ASSERT_TRUE(QDir::setCurrent(pracovni.path()));
  {
    QFile f(QDir(pracovni.path()).filePath(QStringLiteral("SmsBrana.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<SmsBrana><Url>%1</Url><QueryCount>50</QueryCount><Login>ordinace</Login><Password>heslo"
                           "</Password></SmsBrana>")
                .arg(brana.url())
                .toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  naDialog<THX_F_SMS03>([&](THX_F_SMS03 *o) {
    EXPECT_TRUE(o->E_Pacient->text().contains(QStringLiteral("Nováková"))) << "the desk's patient";
    o->E_Telefon->setText(QStringLiteral("+420601123456"));
    o->E_Zprava->setPlainText(QStringLiteral("Připomínáme kontrolu v pondělí v 8:00. Ordinace Na Návsi"));
    o->Act_Ulozit->trigger();
    zavriOdmitnuty(o, "B_Zavrit");
  }, [](THX_F_SMS03 *o) { return o->Nacteno; });
  ASSERT_TRUE(akce(desk, "Act_DeskOdeslatSMS")->isEnabled());
  akce(desk, "Act_DeskOdeslatSMS")->trigger();
  ASSERT_EQ(hodnota("select count(*) from SMSKomunikace where pacId = ? and telCislo = '+420601123456'", {pacId}).toInt(), 1)
      << nove(kChyba).join('|').toStdString();
  {
    // The action of the SMS panel's menu in the status bar.
    QAction *odeslat = nullptr;
    for (QMenu *m : okno->statusBar()->findChildren<QMenu *>())
      for (QAction *a : m->actions())
        if (a->objectName() == QLatin1String("Act_Sms_OdeslatPrijmout"))
          odeslat = a;
    ASSERT_NE(odeslat, nullptr);
    ASSERT_TRUE(odeslat->isEnabled());
    odeslat->trigger();
  }
  ASSERT_TRUE(pockej([&] { return hodnota("select smsId from SMSKomunikace where pacId = ?", {pacId}).toString() == "R1"; }))
      << hodnota("select smsStatusOdeslani from SMSKomunikace where pacId = ?", {pacId}).toString().toStdString();
  EXPECT_FALSE(hodnota("select odeslani from SMSKomunikace where pacId = ?", {pacId}).isNull());
  {
    const auto sms = brana.prijate("receiver");
    ASSERT_EQ(sms.size(), 1u);
    EXPECT_NE(sms[0].telo.find("<recipient>+420601123456</recipient>"), std::string::npos) << sms[0].telo;
  }
  okno->akce("Act_OrdSmsPrehled")->trigger();
  ASSERT_NE(HX_F_SMS01, nullptr);
  {
    auto *odeslane = prvek<TVkDBGrid>(HX_F_SMS01, "G_Odeslane");
    ASSERT_NE(odeslane, nullptr);
    prvek<QTabWidget>(HX_F_SMS01, "PC_Prehled")->setCurrentIndex(1);
    ASSERT_TRUE(pockej([&] { return odeslane->model() && odeslane->model()->rowCount() == 1; }));
    EXPECT_EQ(prvek<TVkDBGrid>(HX_F_SMS01, "G_Fronta")->model()->rowCount(), 0) << "nothing left in the queue";
  }
  HX_F_SMS01->Zavri();
}

} // namespace hx::shelltest::cesta
