// The practice's main road on a new database, driven by the windows' control names as a new practice goes it:
// the first-run walk, the doctor, the cost centre, the workplace with its appointment book and waiting room, a
// patient in the workplace's care, a daily note, the online services' addresses and certificates, the patient's
// insurance checked at the insurer's B2B portal, a prescription submitted to the state repository, an insurer
// document with a procedure and a diagnosis, the lab's results imported and a lab request, a sick-leave
// certificate submitted to the administration's service, the visit's account with its receipt registered at the
// sales-registration portal, the next visit booked, its SMS reminder sent through the gateway and the patient in
// the waiting room, a home visit's trip, the daily overview report, the billing run of the month, whose batch file
// is held byte for byte beside one composed by hand from the layouts, and a colleague's dBase card file taken over.
// Every service is a local peer on 127.0.0.1 speaking its wire format over HTTPS.
#include "cesta_fixture.h"

namespace {

using namespace hx::shelltest::cesta;


TEST_F(Cesta, ANewPracticeGoesFromTheFirstStartToTheBatchFileOfItsMonth) {
  const QDate dnes = QDate::currentDate();
  const QString datum = dnes.toString(QStringLiteral("dd.MM.yyyy"));

  // The first start: the administrator's account on a database the upgrade script made, the walk through
  // the codebooks ending in the practice parameters, where the practice puts in its name and number.
  zalozSpravce();
  nastavSpojeni();
  bool parametry = false;
  naDialog<THX_F_PAR01>([&](THX_F_PAR01 *p) {
    parametry = true;
    napis(p, "E_ic", QStringLiteral("25596641"));
    napis(p, "E_nazev", QStringLiteral("Ordinace Na Návsi"));
    // The practice's address, where its travel log's journeys start.
    napis(p, "E_ulice", QStringLiteral("Na Návsi 1"));
    napis(p, "E_obec", QStringLiteral("Praha"));
    napis(p, "E_psc", QStringLiteral("11000"));
    p->Act_Ulozit->trigger();
  });
  okno->show();
  ASSERT_TRUE(pockej([&] { return okno->UzivatelPrihlasen && parametry && HX_F_LEK01 && HX_F_VAR01 && HX_F_PRC01; }, 30000));
  ASSERT_TRUE(pockej([] { return !HX_F_PAR01 || !HX_F_PAR01->isVisible(); }));
  EXPECT_EQ(zpravySTitulkem("Poinstalační proces nastavení").size(), 2u);
  EXPECT_EQ(hodnota("select parValue from Parametry where parName = 'nazev'").toString(), "Ordinace Na Návsi");
  zapomen();

  // The cost centre.
  naDetail<THX_F_VAR03>([&](THX_F_VAR03 *d) {
    d->E_Kod->setText(QStringLiteral("100"));
    d->E_PlatnostOd->setDatum(TDateTime::fromDate(2020, 1, 1));
    d->E_Naz->setText(QStringLiteral("Ambulance"));
    d->Act_Ulozit->trigger();
    zavriOdmitnuty(d, "B_Zavrit");
  });
  HX_F_VAR01->Act_Novy->trigger();
  EXPECT_EQ(hodnota("select naz from CisStrediska where kod = '100'").toString(), "Ambulance") << nove(kChyba).join('|').toStdString();

  // The doctor: refused under a facility the codebook does not have yet, with what to do about it; then the
  // facility's own row; then the doctor, refused while the insurers' specialties are not loaded.
  const auto lekar = [&](const QString &icl, const QString &icz, const QString &naz, bool dalsiPokus) {
    naDetail<THX_F_LEK03>([this, icl, icz, naz, dalsiPokus](THX_F_LEK03 *d) {
      d->E_Kod->setText(icl);
      d->E_ICZ->setText(icz);
      d->E_PlatnostOd->setDatum(TDateTime::fromDate(2020, 1, 1));
      d->E_Naz->setText(naz);
      if (icl != icz) {
        d->E_Stredisko->setText(QStringLiteral("100"));
        d->E_Odbornost->setText(QStringLiteral("001"));
      }
      d->Act_Ulozit->trigger();
      if (dalsiPokus && d->isVisible())
        d->Act_Zavrit->trigger();
      else
        zavriOdmitnuty(d, "B_Zavrit");
    });
    HX_F_LEK01->Act_Novy->trigger();
  };
  lekar(QStringLiteral("22223333"), QStringLiteral("22223000"), QStringLiteral("MUDr. Jana Dvořáková"), true);
  EXPECT_EQ(nove(kChyba), QStringList{"Zadaný kód IČZ neexistuje, nebo nepokrývá rozsah zadané platnosti!\n\nNejprve "
                                      "založte řádek zdravotnického zařízení: nový lékař s IČL/IČP i IČZ 22223000, "
                                      "platný po celé zadané období."});
  lekar(QStringLiteral("22223000"), QStringLiteral("22223000"), QStringLiteral("Ordinace Na Návsi"), false);
  EXPECT_TRUE(nove(kChyba).isEmpty());
  lekar(QStringLiteral("22223333"), QStringLiteral("22223000"), QStringLiteral("MUDr. Jana Dvořáková"), true);
  EXPECT_EQ(nove(kChyba), QStringList{"Zadaný kód odbornosti neexistuje, nebo nepokrývá rozsah zadané platnosti!\n\n"
                                      "Číselník odborností je prázdný: načtěte číselníky VZP (Číselníky → "
                                      "Aktualizace číselníků VZP, SÚKL)."});
  // The insurers' codebook package, whose loading has tests of its own: the specialty, the procedure and
  // the diagnosis the road uses.
  for (const char *s : {"insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', "
                        "'9999-12-31', 'Všeobecné praktické lékařství')",
                        "insert into CisVZP_Vykony (kod, datz, datu, odb, naz, bod, kat, zum) values ('01021', "
                        "'2000-01-01', '9999-12-31', '001', 'Komplexní vyšetření', 1007, 'P', '0')",
                        "insert into CisVZP_Diagnozy (kod, datz, datu, naz) values ('J069', '2000-01-01', "
                        "'9999-12-31', 'Akutní infekce horních dýchacích cest')",
                        "insert into CisVZP_HVLP (kod, datz, datu, naz, dop, uhr1, uhr2, mfc, puhr1, puhr2, atc) values "
                        "('0000011', '2000-01-01', '9999-12-31', 'ACIDUM J', 'TBL 20', 45.5, 0, 120.345, 'J', '', "
                        "'A01AA01')"})
    hx::data::spust(dm->ADO_Spojeni(), QString::fromUtf8(s));
  lekar(QStringLiteral("22223333"), QStringLiteral("22223000"), QStringLiteral("MUDr. Jana Dvořáková"), false);
  EXPECT_TRUE(nove(kChyba).isEmpty());
  EXPECT_EQ(hodnota("select count(*) from CisLekari").toInt(), 2);

  // The workplace, whose documents are ambulatory ones by the new doctor, given to the administrator.
  naDetail<THX_F_PRC03>([&](THX_F_PRC03 *d) {
    d->E_Kod->setText(QStringLiteral("AMB"));
    d->E_Naz->setText(QStringLiteral("Ambulance"));
    d->E_ICP->setText(QStringLiteral("22223333"));
    zaskrtni(d->LV_DokladyPoj, QStringLiteral("01"));
    d->Act_Ulozit->trigger();
    zavriOdmitnuty(d, "B_Zavrit");
  });
  HX_F_PRC01->Act_Novy->trigger();
  EXPECT_TRUE(nove(kChyba).isEmpty());
  // The practice's appointment book and waiting room, the user's with the workplace.
  novyRadekCiselniku<THX_F_OBJKNIH03>("Act_CisObjednaciKnihy", HX_F_OBJKNIH01, QStringLiteral("A"),
                                      QStringLiteral("Ordinace MUDr. Dvořákové"));
  const QUuid kniha = hodnota("select id from CisObjednaciKnihy where kod = 'A'").toUuid();
  ASSERT_FALSE(kniha.isNull());
  novyRadekCiselniku<THX_F_CEK03>("Act_CisCekarny", HX_F_CEK01, QStringLiteral("C1"), QStringLiteral("Čekárna ambulance"));
  EXPECT_EQ(hodnota("select count(*) from CisCekarny where kod = 'C1'").toInt(), 1);
  ASSERT_NE(HX_F_UZI01, nullptr);
  HX_F_UZI01->Act_CisUzi_Oprava->trigger();
  ASSERT_NE(HX_F_UZI03, nullptr);
  zaskrtni(HX_F_UZI03->LV_Pracoviste, QStringLiteral("AMB"));
  zaskrtni(HX_F_UZI03->LV_ObjednaciKnihy, QStringLiteral("A"));
  zaskrtni(HX_F_UZI03->LV_Cekarny, QStringLiteral("C1"));
  HX_F_UZI03->B_Ulozit->click();
  ASSERT_TRUE(pockej([] { return !HX_F_UZI03; }));
  ASSERT_EQ(dm->Rec_Akt_Pracoviste.kod, "AMB");

  // The insurer's point value and the facility the practice bills under.
  ASSERT_NE(HX_F_POJ01, nullptr);
  {
    const QAbstractItemModel *m = HX_F_POJ01->G_Ciselnik->model();
    for (int r = 0; r < m->rowCount(); ++r)
      if (m->index(r, 0).data().toString() == QLatin1String("111"))
        HX_F_POJ01->G_Ciselnik->setCurrentIndex(m->index(r, 0));
  }
  HX_F_POJ01->Act_CisPoj_Sazby->trigger();
  ASSERT_NE(HX_F_POJ03, nullptr);
  naDetail<THX_F_POJ04>([&](THX_F_POJ04 *d) {
    d->E_SazBod->setText(QStringLiteral("1,00"));
    d->E_ICZ->setText(QStringLiteral("22223000"));
    d->B_Ulozit->click();
    zavriOdmitnuty(d, "B_Zavrit");
  });
  HX_F_POJ03->Act_CisSaz_Novy->trigger();
  EXPECT_TRUE(nove(kChyba).isEmpty());
  EXPECT_EQ(hodnota("select count(*) from CisSazby where kod_poj = '111'").toInt(), 1);

  // The patient, made on the desk: a birth number and the default insurer, in the workplace's care. The
  // birth-date field is never entered, yet the number gives the date and the sex.
  okno->akce("Act_OrdDesk")->trigger();
  ASSERT_NE(HX_F_DESK01, nullptr);
  THX_F_DESK01 *desk = HX_F_DESK01;
  naDialog<THX_F_REG03>(
      [&](THX_F_REG03 *o) {
        napis(o, "E_Prijmeni", QStringLiteral("Nováková"));
        napis(o, "E_Jmeno", QStringLiteral("Eva"));
        napis(o, "E_RodCis", QStringLiteral("8556121002"));
        EXPECT_EQ(prvek<QLineEdit>(o, "E_CisPojist")->text().remove('-'), "8556121002") << "the insured number follows";
        napis(o, "E_KodPoj", QStringLiteral("111"));
        // A new patient starts in the care of the workplace, with its default care.
        EXPECT_TRUE(prvek<QCheckBox>(o, "CB_PacientVPeci")->isChecked());
        prvek<QCheckBox>(o, "CB_PacientVPeci")->setChecked(true);
        prvek<QPushButton>(o, "B_Uloz")->click();
        zavriOdmitnuty(o, "B_Zavrit");
      },
      [](THX_F_REG03 *o) { return o->JeNacteno(); });
  akce(desk, "Act_DeskNovy")->trigger();
  EXPECT_TRUE(nove(kChyba).isEmpty());
  ASSERT_TRUE(desk->PacientOtevren);
  const qint32 pacId = desk->Akt_Rec_Kartoteka.id;
  QSqlRecord pacient;
  ASSERT_TRUE(hx::data::prvniRadek(dm->ADO_Spojeni(), "select datNar, pohlavi, kodPoj from Kartoteka where id = ?", {pacId},
                                   pacient));
  EXPECT_EQ(pacient.value(0).toDate(), QDate(1985, 6, 12));
  EXPECT_EQ(pacient.value(1).toString(), "F");
  EXPECT_EQ(pacient.value(2).toString(), "111");
  EXPECT_EQ(hodnota("select pece from KartotekaEvidence where pacId = ? and pracoviste = 'AMB'", {pacId}).toString(), "1")
      << "the workplace card of the ticked box";
  // Opened again, as the search opens him, the desk has his card and asks nothing.
  ASSERT_TRUE(desk->UzavreniKarty());
  TRec_Kartoteka hledany;
  hledany.id = pacId;
  desk->PacientVyhledan(hledany, true);
  ASSERT_TRUE(desk->PacientOtevren);
  EXPECT_TRUE(nove(QStringLiteral("Karta pacienta")).isEmpty());

  // The daily note.
  otevriStranu(desk, QStringLiteral("Dekurs"));
  auto *dekurs = dynamic_cast<THX_F_DESK12 *>(desk->Strana(QStringLiteral("Dekurs")));
  ASSERT_NE(dekurs, nullptr);
  ASSERT_TRUE(akce(dekurs, "Act_Dekursy_Novy")->isEnabled());
  akce(dekurs, "Act_Dekursy_Novy")->trigger();
  EXPECT_EQ(prvek<TVkComboEdit>(dekurs, "E_ICP")->text(), "22223333") << "the workplace's doctor";
  prvek<TVkComboEdit>(dekurs, "E_Dia1")->setText(QStringLiteral("J069"));
  dekurs->HX_FR_RichView->SetContentPlainText(QStringLiteral("Subjektivně: kašel, rýma tři dny."));
  akce(dekurs, "Act_Dekursy_Ulozeni")->trigger();
  EXPECT_FALSE(dekurs->JeRozepsanyDekurs()) << nove(kChyba).join('|').toStdString();
  EXPECT_EQ(hodnota("select count(*) from Dekursy where pacId = ? and pracoviste = 'AMB' and dia1 = 'J069'", {pacId}).toInt(), 1);

  // The practice's online services, each a local peer speaking its wire format over HTTPS: the workstation's store
  // with the practice's TLS certificate and the doctor's qualified one, the addresses and certificates entered in
  // the organisation parameters as the practice enters them.
  hx::eneschop::testing::CertifikatyENeschop certifikaty;
  const QString ssl = certifikaty.sslSeriove();
  hx::soap::testing::SoapPeer cuer([](const hx::soap::testing::TPrijaty &p) { return hx::recepty::testing::repozitarLekar(p); });
  cuer.vyzadujUcet("lekar.ldap", "tajné heslo");
  hx::soap::testing::SoapPeer vzp([](const hx::soap::testing::TPrijaty &p) -> hx::soap::testing::TOdpovedPeeru {
    if (p.cesta == "/b2b/PrubehPojisteniDruhB2B")
      return {200, hx::b2b::testing::odpovedPojisteni("pojisten", "111", "1")};
    return {500, hx::soap::testing::fault("Neznámá služba")};
  });
  const std::string fik = "b3a09b52-7c87-4014-a496-4c7a53cf9125-ff";
  hx::soap::testing::SoapPeer eet([&fik](const hx::soap::testing::TPrijaty &) {
    return hx::soap::testing::TOdpovedPeeru{200, hx::eet::testing::odpovedPrijata(fik)};
  });
  naDialog<THX_F_PAR01>([&](THX_F_PAR01 *p) {
    napis(p, "E_dic", QStringLiteral("1212121218"));
    prvek<QComboBox>(p, "CB_eRpURL1")->setEditText(cuer.url(QStringLiteral("/cuer/")));
    napis(p, "E_eRpKodAmbulantnihoPracoviste", QStringLiteral("PZS00123"));
    napis(p, "E_eRpSslCertifikatSN", ssl);
    prvek<QComboBox>(p, "CB_VZPB2BURL")->setEditText(vzp.url(QStringLiteral("/b2b/")));
    napis(p, "E_VZPB2BSerioveCisloCertifikatu", ssl);
    prvek<QComboBox>(p, "CB_eetURL")->setEditText(eet.url(QStringLiteral("/eet/")));
    napis(p, "E_eetProvozovna", QStringLiteral("273"));
    napis(p, "E_eetPodpisCertifikatSN", ssl);
    prvek<QCheckBox>(p, "CB_eetTrzbyAutomatickyRegistrovat")->setChecked(true);
    p->Act_Ulozit->trigger();
    zavriOdmitnuty(p, "Act_Zavrit");
  });
  okno->akce("Act_UzivatelskeParametry")->trigger();
  ASSERT_TRUE(pockej([] { return !HX_F_PAR01 || !HX_F_PAR01->isVisible(); }));
  EXPECT_EQ(hodnota("select parValue from Parametry where parName = 'VZPB2BSerioveCisloCertifikatu'").toString(), ssl);

  ASSERT_NO_FATAL_FAILURE(kontrolaPojisteni(desk, vzp));

  // A prescription of the visit: the drug typed by its code, its number drawn at the save.
  otevriStranu(desk, QStringLiteral("Recepty"));
  auto *recepty = dynamic_cast<THX_F_DESK13 *>(desk->Strana(QStringLiteral("Recepty")));
  ASSERT_NE(recepty, nullptr);
  // The codes the road types are the insurer's codebook's (the user's choice of the default drug codebook).
  recepty->NastavVychoziTypCisLec(QStringLiteral("VZP"));
  ASSERT_TRUE(akce(recepty, "Act_Recepty_Novy")->isEnabled());
  akce(recepty, "Act_Recepty_Novy")->trigger();
  for (const auto &[pole, text] : {std::pair{"E_Kod1", "0000011"}, std::pair{"E_DS1", "1-0-1"}}) {
    QLineEdit *e = prvek<QLineEdit>(recepty, pole);
    ASSERT_NE(e, nullptr);
    e->setFocus();
    QTest::keyClicks(e, QString::fromLatin1(text));
  }
  akce(recepty, "Act_Recepty_Ulozeni")->trigger();
  EXPECT_EQ(hodnota("select count(*) from Recepty r join ReceptyLeky l on l.recId = r.id where r.pacId = ? "
                    "and r.pracoviste = 'AMB' and l.kod = '0000011'",
                    {pacId})
                .toInt(),
            1)
      << nove(kChyba).join('|').toStdString();

  ASSERT_NO_FATAL_FAILURE(podaniERecept(recepty, cuer, certifikaty, ssl, pacId));

  // A request of the visit on the requests page: the referral, its diagnosis from the day's note.
  otevriStranu(desk, QStringLiteral("Žádanky"));
  auto *zadanky = dynamic_cast<THX_F_DESK16 *>(desk->Strana(QStringLiteral("Žádanky")));
  ASSERT_NE(zadanky, nullptr);
  zadanky->NovaZadanka(QStringLiteral("DESK16_OB"));
  ASSERT_NE(HX_F_DESK16_OB, nullptr);
  QLineEdit *kam = prvek<QLineEdit>(HX_F_DESK16_OB, "E_OdeslanAd");
  ASSERT_NE(kam, nullptr);
  kam->setFocus();
  QTest::keyClicks(kam, QStringLiteral("chirurgie"));
  prvek<QPushButton>(HX_F_DESK16_OB, "B_Ulozit")->click();
  EXPECT_EQ(hodnota("select count(*) from Zadanky where pacId = ? and pracoviste = 'AMB' and typ = 'DESK16_OB'", {pacId})
                .toInt(),
            1)
      << nove(kChyba).join('|').toStdString();

  // The insurer document of the visit: its header, one procedure with its diagnosis, saved.
  otevriStranu(desk, QStringLiteral("Pojišťovna"));
  auto *doklady = dynamic_cast<THX_F_DESK14 *>(desk->Strana(QStringLiteral("Pojišťovna")));
  ASSERT_NE(doklady, nullptr);
  ASSERT_TRUE(doklady->TB_NovyDoklad->isEnabled()) << "the workplace's document kinds";
  akce(doklady, "Act_Pojistovna_NovyDok")->trigger();
  THX_F_DOKPOJ01 *editor = doklady->HX_FR_DOKPOJ01;
  ASSERT_EQ(editor->Akt_TypDok(), QStringLiteral("01"));
  EXPECT_EQ(prvek<QLineEdit>(editor, "E_ICP01")->text(), "22223333");
  // A header without its diagnosis is refused with the field to mend, and stays in the editor.
  napis(editor, "E_Dia01", QString());
  akce(editor, "Act_Pojistovna_UlozeniZahlavi")->trigger();
  EXPECT_EQ(nove(kChyba), QStringList{"Hlavní diagnóza musí být vyplněná!"});
  ASSERT_EQ(editor->AktRezim(), hx::doklady::RezimUpravaZahlaviDokladu);
  napis(editor, "E_Dia01", QStringLiteral("J069"));
  akce(editor, "Act_Pojistovna_UlozeniZahlavi")->trigger();
  ASSERT_GE(editor->AktRezim(), hx::doklady::RezimUpravaRadkyVykonu) << nove(kChyba).join('|').toStdString();
  napis(editor, "E_RDat01", datum);
  napis(editor, "E_RKod01", QStringLiteral("01021"));
  napis(editor, "E_RDia01", QStringLiteral("J069"));
  akce(editor, "Act_Pojistovna_UlozeniRadkuV")->trigger();
  akce(editor, "Act_Pojistovna_UlozeniDok")->trigger();
  ASSERT_EQ(editor->AktRezim(), hx::doklady::RezimProhlizeniDokladu) << nove(kChyba).join('|').toStdString();
  EXPECT_FALSE(prvek<QPushButton>(editor, "B_UlozZahlavi01")->isEnabled()) << "the header is saved with the document";
  const TRec_PojDoklady doklad = editor->Doklad().hlavicka;
  EXPECT_EQ(hodnota("select count(*) from PojVykony where rok = ? and dokl = ? and kod = '01021'", {doklad.rok, doklad.dokl})
                .toInt(),
            1);

  // The laboratory's results of the visit: the import's folder set once, the lab's DASTA file of the day imported
  // by the settings, the result on the desk's laboratory page.
  QTemporaryDir laborator;
  const QString odber = dnes.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T08:15:00");
  {
    QFile f(QDir(laborator.path()).filePath(QStringLiteral("vysl0001.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(labtest::dasta(QStringLiteral("ROAD1"), QStringLiteral("03.01.01"),
                           {labtest::ip(QStringLiteral("8556121002"), QStringLiteral("Nováková"),
                                        QStringLiteral("<v>") + labtest::vr(QStringLiteral("00001"), {}, odber, labtest::num(5.2)) +
                                            QStringLiteral("</v>"))}));
  }
  naDialog<THX_F_LABI03>([&](THX_F_LABI03 *d) {
    d->E_ImpSlozka->setText(laborator.path());
    d->CB_TypSouboru->setCurrentIndex(0);
    ASSERT_TRUE(d->B_Pridat->isEnabled());
    d->B_Pridat->click();
    d->CB_VzdyVybiratSlozku->setChecked(false);
    d->CB_PredImportemZobrazitSoubory->setChecked(false);
    d->B_Ulozit->click();
    zavriOdmitnuty(d, "B_Zavrit");
  });
  okno->akce("Act_LabVys_Nastaveni")->trigger();
  ASSERT_TRUE(pockej([] { return !HX_F_LABI03; })) << nove(kChyba).join('|').toStdString();
  okno->akce("Act_LabVys_Nacteni")->trigger();
  ASSERT_NE(HX_F_LABI01, nullptr);
  zapomen();
  akce(HX_F_LABI01, "Act_ImportDleNastaveni")->trigger();
  EXPECT_EQ(nove(QStringLiteral("Import laboratorních výsledků")),
            QStringList{"Import laboratorních výsledků byl dokončen.\n\nPočet naimportovaných souborů: 1\nPočet "
                        "zpracovaných pacientů: 1\nPočet zpracovaných vyšetření: 1"});
  ASSERT_EQ(HX_F_LABI01->G_Zpravy->rowCount(), 1);
  EXPECT_EQ(HX_F_LABI01->G_Zpravy->item(0, 3)->text(), "OK");
  EXPECT_EQ(hodnota("select count(*) from LabHlav h join LabVysl v on v.idHlav = h.id where h.pacId = ?", {pacId}).toInt(), 1);
  HX_F_LABI01->Zavri();
  otevriStranu(desk, QStringLiteral("Laboratorní vyšetření"));
  auto *lab = dynamic_cast<THX_F_DESK19 *>(desk->Strana(QStringLiteral("Laboratorní vyšetření")));
  ASSERT_NE(lab, nullptr);
  ASSERT_EQ(lab->Vysledky().size(), 1) << "the day's result on the page";
  EXPECT_EQ(prvek<TVkDBGrid>(lab, "G_Vysledky")->model()->index(0, 0).data().toString(), dnes.toString(QStringLiteral("dd.MM.yyyy")));

  // An electronic request to the laboratory from the same page: written, saved and printed with one action.
  akce(lab, "Act_Zadanky_Nova")->trigger();
  {
    QLineEdit *dg = prvek<QLineEdit>(lab, "E_Diag");
    ASSERT_NE(dg, nullptr);
    dg->setFocus();
    QTest::keyClicks(dg, QStringLiteral("j069"));
  }
  prvek<QCheckBox>(lab, "Metoda1")->setChecked(true);
  nahledy.clear();
  akce(lab, "Act_TiskZadanky")->trigger();
  EXPECT_EQ(hodnota("select count(*) from ElZadanky where pacId = ? and diag = 'J069'", {pacId}).toInt(), 1)
      << nove(kChyba).join('|').toStdString() << nove(QStringLiteral("Uložení elektronické žádanky")).join('|').toStdString();
  ASSERT_EQ(nahledy.size(), 1) << "the request's preview";
  EXPECT_TRUE(nahledy[0].contains(QStringLiteral("Elektronická žádanka"))) << nahledy[0].toStdString();
  EXPECT_TRUE(nahledy[0].contains(QStringLiteral("Nováková")));
  EXPECT_TRUE(nahledy[0].contains(QStringLiteral("Urea")));

  ASSERT_NO_FATAL_FAILURE(neschopenka(desk, certifikaty, pacId));

  // The account of the visit: an item put in the price list, then on the desk's accounts page an account of it,
  // stored, given its number and printed.
  okno->akce("Act_Cenik")->trigger();
  ASSERT_NE(HX_F_CEN01, nullptr);
  naDialog<THX_F_CEN03>([&](THX_F_CEN03 *d) {
    // The practice numbers its own items as the price list takes codes: digits only.
    d->E_Kod->setText(QStringLiteral("901"));
    d->E_Naz->setText(QStringLiteral("Výpis ze zdravotní dokumentace"));
    d->E_Cena->setValue(200);
    d->Act_Uloz->trigger();
    zavriOdmitnuty(d, "Act_Zavrit");
  }, [](THX_F_CEN03 *d) { return !d->TimerOnShow->isActive(); });
  HX_F_CEN01->Act_Novy->trigger();
  EXPECT_EQ(hodnota("select count(*) from Cenik where kod = '901' and cena = 200").toInt(), 1)
      << nove(kChyba).join('|').toStdString();
  HX_F_CEN01->Zavri();
  otevriStranu(desk, QStringLiteral("Účty, cenové plány"));
  QWidget *ucty = desk->Strana(QStringLiteral("Účty, cenové plány"));
  ASSERT_NE(ucty, nullptr);
  akce(ucty, "Act_Ucty_NovyUcet")->trigger();
  akce(ucty, "Act_Ucty_UlozeniZahlavi")->trigger();
  // The practice's own item, not a procedure: the line's type first.
  {
    QComboBox *typ = prvek<QComboBox>(ucty, "CB_RTypPolUcet");
    ASSERT_NE(typ, nullptr);
    typ->setCurrentIndex(typ->findText(QStringLiteral("Vlastní ceníková položka")));
    ASSERT_GE(typ->currentIndex(), 0);
  }
  {
    QLineEdit *kod = prvek<QLineEdit>(ucty, "E_RKodPolUcet");
    ASSERT_NE(kod, nullptr);
    kod->setFocus();
    QTest::keyClicks(kod, QStringLiteral("901"));
  }
  EXPECT_EQ(prvek<QLineEdit>(ucty, "E_RTextPolUcet")->text(), "Výpis ze zdravotní dokumentace");
  akce(ucty, "Act_Ucty_UlozeniRadku")->trigger();
  akce(ucty, "Act_Ucty_ZpetRadek")->trigger();
  akce(ucty, "Act_Ucty_UlozeniUctu")->trigger();
  EXPECT_EQ(hodnota("select count(*) from Ucty u join UctyPolozky p on p.ucetId = u.id where u.pacId = ? and p.kodPol = '901'",
                    {pacId})
                .toInt(),
            1)
      << nove(kChyba).join('|').toStdString();
  EXPECT_EQ(prvek<TVkDBGrid>(ucty, "G_Ucty")->model()->rowCount(), 1) << "the stored account on the page";
  EXPECT_EQ(prvek<QLineEdit>(ucty, "E_CenaCelkemUcet")->text(), "200,00");
  naDialog<THX_F_REP81>([](THX_F_REP81 *d) { d->B_OK->click(); }, [](THX_F_REP81 *d) { return d->B_OK->isEnabled(); });
  nahledy.clear();
  tisky.clear();
  akce(ucty, "Act_Ucty_TiskUctu")->trigger();
  EXPECT_EQ(hodnota("select count(*) from UctyDoklady d join Ucty u on u.id = d.ucetId where u.pacId = ?", {pacId}).toInt(), 1)
      << "the printed account is issued with its number";
  const QStringList uctenky = nahledy + tisky;
  ASSERT_EQ(uctenky.size(), 1) << "the receipt";
  for (const char *t : {"Ordinace Na Návsi", "Nováková", "Výpis ze zdravotní dokumentace", "200,00"})
    EXPECT_TRUE(uctenky[0].contains(QString::fromUtf8(t))) << t << "\n" << uctenky[0].toStdString();
  ASSERT_NO_FATAL_FAILURE(registraceTrzby(ucty, eet, fik, pacId));

  // The next visit booked: the book's standard hours, a booking for the desk's patient on the next Monday, and the
  // patient put in the waiting room.
  QDate pondeli = dnes.addDays(1);
  while (pondeli.dayOfWeek() != Qt::Monday)
    pondeli = pondeli.addDays(1);
  hx::objednavky::testing::pracovniDoba(dm->ADO_Spojeni(), kniha, 0, Qt::Monday, "08:00", "12:00");
  okno->akce("Act_OrdObjednavky")->trigger();
  ASSERT_TRUE(HX_F_DESK01D && HX_F_DESK01D->HX_FR_DESK0D);
  THX_F_DESK0D *objednavky = HX_F_DESK01D->HX_FR_DESK0D;
  EXPECT_EQ(objednavky->CB_ObjednaciKnihy->currentText().left(1), "A") << "the user's book";
  objednavky->E_Kalendar->setSelectedDate(pondeli);
  EXPECT_EQ(objednavky->E_DatObjednani->Datum().toDate(), pondeli) << "the day picked in the calendar";
  ASSERT_TRUE(pockej([&] { return objednavky->AktObjednaciKnihaId == kniha && !objednavky->Radky().isEmpty(); }));
  naDialog<THX_F_OBJ03>([&](THX_F_OBJ03 *e) {
    EXPECT_EQ(e->E_Pacient->text(), "Nováková Eva") << "the desk's patient";
    EXPECT_EQ(e->E_CasOsetreniOd->text(), "08:00");
    e->E_DobaOsetreni->setValue(20);
    e->E_TextOsetreni->setText(QStringLiteral("kontrola po neschopnosti"));
    e->Act_Ulozit->trigger();
    zavriOdmitnuty(e, "B_Zavrit");
  });
  objednavky->Act_NovaObjednavka->trigger();
  EXPECT_EQ(hodnota("select count(*) from Objednavky where pacId = ? and knihaId = ? and dobaOsetreni = 20 and "
                    "cast(zacatekOsetreni as date) = ?",
                    {pacId, kniha.toString(QUuid::WithoutBraces), pondeli})
                .toInt(),
            1)
      << nove(kChyba).join('|').toStdString();
  bool objednan = false;
  for (const auto &o : objednavky->Radky())
    objednan |= o.pacId == pacId;
  EXPECT_TRUE(objednan) << "the day list shows the booking";
  HX_F_DESK01D->Zavri();
  naDialog<THX_F_CEK14>([](THX_F_CEK14 *o) { prvek<QPushButton>(o, "B_OK")->click(); });
  ASSERT_TRUE(akce(desk, "Act_DeskPridatDoCekarny")->isEnabled()) << "the user's waiting room";
  akce(desk, "Act_DeskPridatDoCekarny")->trigger();
  EXPECT_EQ(hodnota("select count(*) from Cekarna where pacId = ? and cekarna = 'C1' and odchod is null", {pacId}).toInt(), 1);
  okno->akce("Act_OrdCekarna")->trigger();
  ASSERT_NE(HX_F_CEK11, nullptr);
  ASSERT_TRUE(pockej([] { return !HX_F_CEK11->Radky().isEmpty(); }));
  EXPECT_EQ(HX_F_CEK11->Radky().size(), 1);
  HX_F_CEK11->Zavri();

  ASSERT_NO_FATAL_FAILURE(pripominkaSms(desk, pacId));

  // A home visit's trip in the travel log: the log's header by the workplace's doctor, one journey to the patient
  // and back, stored whole.
  okno->akce("Act_OrdJizdne")->trigger();
  ASSERT_NE(HX_F_JIZDY01, nullptr);
  THX_F_VYKAZYJIZD01 *jizdy = HX_F_JIZDY01->FR_VykazyJizd;
  HX_F_JIZDY01->Act_Vykazy_NovyVykaz->trigger();
  EXPECT_EQ(jizdy->E_ICPVykaz->text(), "22223333");
  jizdy->Act_Vykazy_UlozeniZahlavi->trigger();
  ASSERT_EQ(jizdy->AktRezim, RezimUpravaRadkyVykazuJizd) << nove(kChyba).join('|').toStdString();
  jizdy->E_RCispojist->setFocus();
  QTest::keyClicks(jizdy->E_RCispojist, QStringLiteral("8556121002"));
  jizdy->E_RCilUlice->setText(QStringLiteral("Na Návsi 12"));
  jizdy->E_RCilObec->setText(QStringLiteral("Praha"));
  jizdy->E_RCilPsc->setText(QStringLiteral("11000"));
  jizdy->E_RPocetKm->setValue(12);
  jizdy->CB_RPosledniJizda->setChecked(true);
  jizdy->Act_Vykazy_UlozeniRadku->trigger();
  jizdy->Act_Vykazy_ZpetRadek->trigger();
  ASSERT_EQ(jizdy->MD_JizdyVykaz.size(), 1) << nove(kChyba).join('|').toStdString();
  jizdy->Act_Vykazy_UlozeniVykazu->trigger();
  EXPECT_EQ(hodnota("select count(*) from VykazyJizd v join VykazyJizdJizdy j on j.vykazId = v.id where j.pacId = ? and "
                    "j.pocetKm = 12",
                    {pacId})
                .toInt(),
            1)
      << nove(kChyba).join('|').toStdString();
  HX_F_JIZDY01->Zavri();

  // The month's management report: the daily overview of the day's procedures, generated and previewed.
  okno->akce("Act_PojRepDenniPrehled")->trigger();
  ASSERT_NE(HX_F_REP59, nullptr);
  QPointer<THX_F_REP59> prehled = HX_F_REP59;
  EXPECT_EQ(prehled->E_DatumOd->date(), dnes);
  // The named reports show their pages in the report preview window.
  naDialog<THX_F_REP02>([this](THX_F_REP02 *n) {
    nahledy << hx::tisk::testing::textSestavy(n->Sestava());
    n->Zavri();
  });
  nahledy.clear();
  prehled->CB_SestavaSKody->setChecked(true);
  prehled->B_Vytvorit->click();
  ASSERT_EQ(nahledy.size(), 1) << nove(kChyba).join('|').toStdString();
  for (const char *t : {"Denní přehled kódů výkonů, dopravy a ZÚM", "Nováková Eva", "855612-1002", "01021", "1 007,00"})
    EXPECT_TRUE(nahledy[0].contains(QString::fromUtf8(t))) << t << "\n" << nahledy[0].toStdString();
  if (prehled)
    prehled->Zavri();

  // The billing run of the month: the wizard's three steps, the run, the batch file.
  QTemporaryDir cil;
  const auto tisk = THX_F_VYUC04::TiskPruvodnihoListu();
  QList<QUuid> pruvodniListy;
  THX_F_VYUC04::TiskPruvodnihoListu() = [&](const QList<QUuid> &s) { pruvodniListy << s; };
  okno->akce("Act_PojVyuctovani")->trigger();
  ASSERT_NE(HX_F_VYUC01, nullptr);
  THX_F_VYUC01 *vyuctovani = HX_F_VYUC01;
  EXPECT_EQ(prvek<TVkSpinEdit>(vyuctovani, "E_Rok")->value(), dnes.year());
  // The month's travel log is offered to the run; its trip documents have their byte-exact batch test of their own,
  // so the road's batch stays the visit's.
  EXPECT_TRUE(prvek<QCheckBox>(vyuctovani, "CB_ZpracCestDok")->isEnabled()) << "the unprocessed travel log";
  prvek<QCheckBox>(vyuctovani, "CB_ZpracCestDok")->setChecked(false);
  prvek<QPushButton>(vyuctovani, "B_Dalsi")->click();
  ASSERT_EQ(vyuctovani->AktZadani, 2) << nove(kChyba).join('|').toStdString();
  prvek<QPushButton>(vyuctovani, "B_Dalsi")->click();
  ASSERT_EQ(vyuctovani->AktZadani, 3) << nove(kChyba).join('|').toStdString();
  prvek<QLineEdit>(vyuctovani, "E_CilDavek")->setText(cil.path());
  prvek<QCheckBox>(vyuctovani, "CB_AutomatickyFakturovat")->setChecked(false);
  prvek<QPushButton>(vyuctovani, "B_Vyuctovani")->click();
  THX_F_VYUC04::TiskPruvodnihoListu() = tisk;
  EXPECT_EQ(nove(QStringLiteral("Sestavení dávek dokladů")), QStringList{"Sestavení dávek dokladů bylo dokončeno"});
  EXPECT_EQ(pruvodniListy.size(), 1) << "the cover sheet of the file";

  QFile soubor(QDir(cil.path()).filePath(QStringLiteral("KDAVKA.111")));
  ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
  const QByteArray crlf = "\r\n";
  const QByteArray rok = QByteArray::number(dnes.year()), mesic = dnes.toString(QStringLiteral("MM")).toLatin1();
  const QByteArray den = dnes.toString(QStringLiteral("ddMMyyyy")).toLatin1();
  const QByteArray davka = QByteArray::number(hodnota("select davka from PojDavky").toInt());
  const QByteArray dokl = QByteArray::number(doklad.dokl);
  // The batch of ambulatory documents under the newest release: its header in the 88-character form with the
  // release's version texts, the document without its price attributes, one procedure line without a
  // specialty of its own.
  const QByteArray ocekavany =
      "D" "P" "98" "22223000" "2200" + rok + mesic + R(davka, 6) + R("1", 3) + R("1007", 11) + R("1007.00", 18) + "1" +
      L("01:6.2.46", 13) + L("03:6.2.46", 13) + " " + crlf +
      "A" + R(dokl, 7) + "0" "0" + R("1", 3) + "111" "1" "22223333" + L("100", 6) + "001" "8556121002" + L("J069", 5) +
      " " + L("", 8) + R("0", 7) + L("", 10) + R("0.00", 10) + R("0", 7) + " " + crlf +
      "V" + den + "01021" "1" + L("", 3) + L("J069", 5) + R("1007", 7) + " " + crlf;
  EXPECT_EQ(soubor.readAll().toStdString(), ocekavany.toStdString());
  EXPECT_EQ(dm->Akt_Parametry->Rec_Parametry.datoveRozhrani, DatoveRozhrani_DR62_012025);

  // A colleague's card file joins the practice: the patients of her dental program's dBase table taken over into the
  // workplace under the doctor, the run on its worker thread, its protocol, the cards and registrations stored.
  QTemporaryDir dent;
  hx::prevzeti::testing::tabulka(
      dent.filePath(QStringLiteral("REGISTR.DBF")),
      {{"RODNECISLO", 'C', 10}, {"CISLOPOJIS", 'C', 3}, {"PRIJMENI", 'C', 30}, {"JMENO", 'C', 24}, {"TITUL", 'C', 10},
       {"ULICE", 'C', 30}, {"OBEC", 'C', 30}, {"PSC", 'C', 5}, {"ZAHAJREG", 'D', 8}, {"KONECREG", 'D', 8}},
      {{"8001011234", "111", "\xc8\x65rn\xfd", "Jan", "", "Dlouh\xe1 1", "Praha", "11000", "20100104", ""},
       {"8556121002", "111", "Nov\xe1kov\xe1", "Eva", "", "", "", "", "20150301", ""}});
  naDialog<THX_F_PRE04>([&](THX_F_PRE04 *o) {
    EXPECT_EQ(o->E_Lekar->text(), "22223333") << "the workplace's doctor";
    o->E_Directory->setText(dent.path());
    o->E_Registrator->setText(QStringLiteral("001"));
    QSignalSpy konec(o, &TOknoPrevodu::PrevodDokoncen);
    o->b_import->click();
    ASSERT_TRUE(konec.count() == 1 || konec.wait(60000)) << nove(kChyba).join('|').toStdString();
    EXPECT_TRUE(konec.at(0).at(0).toBool());
    o->B_konec->click();
  });
  okno->akce("Act_NacteniDent")->trigger();
  ASSERT_TRUE(pockej([] { return !HX_F_PRE04; }));
  EXPECT_EQ(hx::prevzeti::testing::RadkyDotazu(dm->ADO_Spojeni(),
                                               "select k.prijmeni, e.pracoviste, r.kodICL from Kartoteka k join "
                                               "KartotekaEvidence e on e.pacId = k.id join KartotekaRegistrace r on "
                                               "r.pacId = k.id where k.prevod = 'DENT' order by k.rodCis"),
            QStringList{QStringLiteral("Černý|AMB|22223333")})
      << "the patient the practice already has is not taken twice";
  EXPECT_EQ(hodnota("select count(*) from Kartoteka where rodCis = '8556121002'").toInt(), 1);
  for (const Zprava &z : zpravy)
    if (z.titulek != QString::fromUtf8(kChyba)) {
      EXPECT_NE(z.ikona, QMessageBox::Critical) << z.titulek.toStdString() << ": " << z.text.toStdString();
    }
}

} // namespace
