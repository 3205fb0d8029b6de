// The drug record merged for its viewer and read from a local repository, the message log's viewer, and the
// access settings and diagnostics dialogs driven by their control names.
#include "desk/prescriptions/HX_U_ERPDIAG01.h"
#include "desk/prescriptions/HX_U_ERPPAR01.h"
#include "desk/prescriptions/HX_U_LEKZAZ01.h"
#include "desk/prescriptions/HX_U_LOGERP01.h"
#include "desk/prescriptions/tests/erp_fixture.h"
#include "core/session/uzivatele.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using namespace hx::recepty;
using namespace hx::recepty::testing;
namespace ls = hx::erp::lekarservice;

// The drug record service has its own namespace, different from that of the doctor service. This
// constant must stay above the answer below, which is composed from it: within one source file
// such objects are initialized in the order of their definitions.
const std::string kNsLs = "http://www.sukl.cz/erp/201912";

// The answer of the drug record: two prescriptions (one dispensed in two parts), a dispensing without its
// prescription, a compounded item, the prescriber and the pharmacy.
const std::string kLekovyZaznam =
    "<NacistLekovyZaznamOdpoved xmlns=\"" + kNsLs +
    "\"><Doklad><Pacient><Jmeno><Prijmeni>Dvořáková</Prijmeni><Jmena>Jana</Jmena></Jmeno></Pacient>"
    "<PredepisujiciSeznam><Predepisujici><Lekar><Kod>L1</Kod><Jmeno><Prijmeni>Předepisující</Prijmeni><Jmena>Jana"
    "</Jmena></Jmeno></Lekar><ICP>11111000</ICP><PZS><Nazev>Ordinace U Lípy</Nazev><Adresa><NazevObce>Praha</NazevObce>"
    "<PSC>11000</PSC></Adresa></PZS><Telefon>222333444</Telefon></Predepisujici></PredepisujiciSeznam>"
    "<VydavajiciSeznam><Vydavajici><Lekarnik><Kod>F1</Kod><Jmeno><Prijmeni>Lékárník</Prijmeni><Jmena>Petr</Jmena>"
    "</Jmeno></Lekarnik><PZS><Nazev>Lékárna Na Rohu</Nazev><Telefon>777888999</Telefon><Adresa><NazevObce>Brno"
    "</NazevObce><PSC>60200</PSC></Adresa></PZS></Vydavajici></VydavajiciSeznam>"
    "<PredpisSeznam><Predpis><ID_LP_Predpis>P1</ID_LP_Predpis><KodPredepisujiciho>L1</KodPredepisujiciho>"
    "<DatumVystaveni>2025-01-10</DatumVystaveni><Mnozstvi>2</Mnozstvi><Navod>1-0-1</Navod><HVLPReg><Kod>0000011</Kod>"
    "<Nazev>ACIDUM J</Nazev></HVLPReg></Predpis><Predpis><ID_LP_Predpis>P2</ID_LP_Predpis><KodPredepisujiciho>L1"
    "</KodPredepisujiciho><DatumVystaveni>2025-02-01</DatumVystaveni><Mnozstvi>1</Mnozstvi><Navod>dle potřeby</Navod>"
    "<IPLP><PostupPripravy>x</PostupPripravy><Nazev>Mast</Nazev></IPLP></Predpis></PredpisSeznam>"
    "<VydejSeznam><Vydej><ID_LP_Vydej>V1</ID_LP_Vydej><ID_LP_Predpis>P1</ID_LP_Predpis><KodVydavajiciho>F1"
    "</KodVydavajiciho><DatumVydeje>2025-01-11</DatumVydeje><Mnozstvi>1</Mnozstvi><Navod>1-0-1</Navod><Sarze>S1</Sarze>"
    "<HVLPReg><Kod>0000011</Kod><Nazev>ACIDUM J</Nazev></HVLPReg></Vydej><Vydej><ID_LP_Vydej>V2</ID_LP_Vydej>"
    "<ID_LP_Predpis>P1</ID_LP_Predpis><KodVydavajiciho>F1</KodVydavajiciho><DatumVydeje>2025-01-20</DatumVydeje>"
    "<Mnozstvi>1.5</Mnozstvi><Navod>1-0-1</Navod><Sarze>S2</Sarze><Pozn>druhá část</Pozn><HVLPReg><Kod>0000011</Kod>"
    "<Nazev>ACIDUM J</Nazev></HVLPReg></Vydej><Vydej><ID_LP_Vydej>V3</ID_LP_Vydej><KodVydavajiciho>F1</KodVydavajiciho>"
    "<DatumVydeje>2025-01-15</DatumVydeje><Mnozstvi>1</Mnozstvi><Navod>-</Navod><Sarze>S3</Sarze><HVLPReg><Kod>0000099"
    "</Kod><Nazev>CIZI LEK</Nazev></HVLPReg></Vydej><Vydej><ID_LP_Vydej>V4</ID_LP_Vydej><KodVydavajiciho>F1"
    "</KodVydavajiciho><DatumVydeje>2025-01-16</DatumVydeje><Mnozstvi>1</Mnozstvi><Navod>-</Navod><Sarze>S4</Sarze>"
    "<HVLPReg><Kod>0000098</Kod><Nazev>DALSI LEK</Nazev></HVLPReg></Vydej></VydejSeznam>"
    "<DuplicitaSeznam><Duplicita><Polozka><ID_LP_Vydej>V1</ID_LP_Vydej></Polozka><Polozka><ID_LP_Predpis>P2"
    "</ID_LP_Predpis></Polozka></Duplicita></DuplicitaSeznam></Doklad>"
    "<Zprava><ID_Zpravy>x</ID_Zpravy><Verze>202501A</Verze><Aplikace>CUER</Aplikace><ID_Podani>y</ID_Podani></Zprava>"
    "</NacistLekovyZaznamOdpoved>";

// Reads the answer with the real reader and merges it. Two prescriptions and four dispensings
// become four rows: V1 and V2 fall into the row of P1, P2 has no dispensing, and V3 and V4 stand
// alone. V3 precedes V4 in the answer but follows it in the result, so the order comes from
// sorting.
TEST(LekovyZaznam, TheRecordMergesDispensingsIntoTheirPrescriptionsAndSortsNewestFirst) {
  const auto o = hx::soap::CtiObalku<ls::NacistLekovyZaznamOdpoved>(
      QByteArray::fromStdString(hx::soap::testing::obalka(kLekovyZaznam)), ls::Rozhrani());
  EXPECT_EQ(o.Zprava->Aplikace, QStringLiteral("CUER"));
  ASSERT_TRUE(o.Doklad->DuplicitaSeznam);
  ASSERT_EQ(o.Doklad->DuplicitaSeznam->size(), 1);
  // The duplicate pairs a dispensing with a prescription, V1 with P2, so one item has a dispensing
  // id and the other a prescription id.
  EXPECT_EQ(o.Doklad->DuplicitaSeznam->at(0).Polozka.size(), 2);
  const QList<TRec_LekovyZaznam> t = SloucLekovyZaznam(*o.Doklad);
  // An ASSERT, since the rows are indexed up to 3 below.
  ASSERT_EQ(t.size(), 4);
  // P2 (1.2.), P1 with its later dispensing (20.1.), the two dispensings without a prescription (16.1., 15.1.).
  EXPECT_EQ(t[0].predpis_id, QStringLiteral("P2"));
  EXPECT_TRUE(t[0].predpis_kod.isEmpty()) << "a compounded item has no registered product";
  EXPECT_TRUE(t[0].predpis_nazev.isEmpty());
  EXPECT_EQ(t[1].predpis_id, QStringLiteral("P1"));
  // P1 was dispensed on 11 January and again on 20 January. The row keeps the later one, with its
  // quantity 1.5, and its sorting date is that of the dispensing, not the 10 January when it was
  // prescribed.
  EXPECT_EQ(t[1].vydej_id, QStringLiteral("V2"));
  EXPECT_EQ(t[1].vydej_mnozstvi, 1.5);
  EXPECT_EQ(t[1].datTri, QDate(2025, 1, 20));
  // The people are found by their codes, L1 for the prescriber and F1 for the pharmacist, in the
  // separate lists of the answer. The name is joined with the first name in front.
  EXPECT_EQ(t[1].predepisujici_lekar(), QStringLiteral("Jana Předepisující"));
  EXPECT_EQ(t[1].predepisujici_PZS, QStringLiteral("Ordinace U Lípy"));
  // The two telephones sit in different places of the answer: the prescriber's beside the PZS
  // element, the pharmacy's inside it.
  EXPECT_EQ(t[0].predepisujici_telefon, QStringLiteral("222333444"));
  EXPECT_EQ(t[1].vydavajici_lekarnik(), QStringLiteral("Petr Lékárník"));
  EXPECT_EQ(t[1].vydavajici_telefon, QStringLiteral("777888999"));
  EXPECT_EQ(t[2].vydej_id, QStringLiteral("V4"));
  EXPECT_EQ(t[3].vydej_id, QStringLiteral("V3"));
  // A dispensing without a prescription has no prescriber to look up. The joined name must then be
  // empty, without a lone space between two empty parts.
  EXPECT_TRUE(t[3].predpis_id.isEmpty());
  EXPECT_TRUE(t[3].predepisujici_lekar().isEmpty());
}

// Lets one peer play both services under the same base address. Requests for Lekar2 are answered
// here, the others are passed to the repository of the doctor service.
class ErpOkna : public ErpSuite {
protected:
  void SetUp() override {
    ErpSuite::SetUp();
    // A fatal failure in the base SetUp returns from that function only. Without this check the
    // code would go on and use a peer that may not have been started.
    if (HasFatalFailure())
      return;
    parametry.eRpURL1 = peer->url(QStringLiteral("/cuer/"));
    // The handler keeps the text of a request for the drug record and leaves a ping out, so a ping
    // made to find the access point does not overwrite the request the test wants to inspect. It
    // refers to the fixture through this.
    obsluha = [this](const TPrijaty &p) -> TOdpovedPeeru {
      if (p.cesta != "/cuer/Lekar2")
        return repozitarLekar(p);
      if (p.soapAction == "AppPing")
        return {200, hx::soap::testing::obalka("<AppPingOdpoved xmlns=\"" + kNsLs + "\"><Zprava><ID_Zpravy>x</ID_Zpravy>"
                                                                                     "</Zprava></AppPingOdpoved>")};
      posledniDotaz = p.telo;
      return {200, hx::soap::testing::obalka(kLekovyZaznam)};
    };
  }
  // Shows the window, limited to 1366 by 740 points, and lets Qt lay it out and paint it. A
  // picture is saved when the variable HX_SNIMKY names a folder; without it no file is written,
  // but the window has still been shown once.
  static void snimek(QWidget &w, const char *soubor) {
    w.resize(qMin(w.width(), 1366), qMin(w.height(), 740));
    w.show();
    QApplication::processEvents();
    if (const QByteArray slozka = qgetenv("HX_SNIMKY"); !slozka.isEmpty())
      w.grab().save(QString::fromLocal8Bit(slozka) + QLatin1Char('/') + QString::fromLatin1(soubor));
  }
  std::string posledniDotaz;
};

// Goes from the patient to the request, the list and the detail fields below it. The row count is
// asserted first, because the later checks address rows 0 and 1.
TEST_F(ErpOkna, TheViewerReadsTheRecordOfSixtyMonthsAndShowsTheCurrentRow) {
  THX_F_LEKZAZ01 okno;
  TRec_Kartoteka k{};
  k.prijmeni = QStringLiteral("Dvořáková");
  k.jmeno = QStringLiteral("Jana");
  okno.NastavPacienta(k);
  okno.NactiLekovyZaznam();
  ASSERT_EQ(okno.model()->rowCount(), 4) << zpravy.join('\n').toStdString();
  // The request must ask for ATC codes cut to 5 characters and for 60 months back.
  EXPECT_NE(posledniDotaz.find("<PocetZnakuATC>5</PocetZnakuATC><PocetMesicu>60</PocetMesicu>"), std::string::npos);
  // The card was given no date of birth. Its zero value is day zero of TDateTime and goes out as
  // 1899-12-30.
  EXPECT_NE(posledniDotaz.find("<DatumNarozeni>1899-12-30</DatumNarozeni>"), std::string::npos) << posledniDotaz;
  // No row has been chosen yet, so the loading itself must make the first row current. That row is
  // P2, with the directions "dle potřeby".
  EXPECT_EQ(okno.findChild<QLineEdit *>(QStringLiteral("E_PredpisNavod"))->text(), QStringLiteral("dle potřeby"));
  // Moving to the row of P1 must refresh the detail, which then shows the note of its second
  // dispensing.
  okno.G_LekovyZaznam->setCurrentIndex(okno.model()->index(1, 0));
  EXPECT_EQ(okno.findChild<QLineEdit *>(QStringLiteral("E_VydejPoznamka"))->text(), QStringLiteral("druhá část"));
  // The quantity 1.5 is displayed with three decimal places and a decimal comma.
  EXPECT_EQ(okno.model()->data(okno.model()->index(1, 7), Qt::DisplayRole).toString(), QStringLiteral("1,500"));
  snimek(okno, "LEKZAZ01.png");

  // An unreachable service: the access-point box and an empty list.
  parametry.eRpURL1 = QStringLiteral("https://127.0.0.1:9/cuer/");
  zpravy.clear();
  okno.NactiLekovyZaznam();
  // The four rows of the successful read must go when the next read fails, so an old record is not
  // taken for the current one. The last box names the endpoint with Lekar2 already appended.
  EXPECT_EQ(okno.model()->rowCount(), 0);
  ASSERT_FALSE(zpravy.isEmpty());
  EXPECT_TRUE(zpravy.last().contains(QStringLiteral("https://127.0.0.1:9/cuer/Lekar2")));
}

// Fills the log table directly with three messages of one prescription and one message without
// any, then opens the viewer for that prescription. The messages share one second and differ in
// milliseconds, so both the order and the shown time depend on that precision.
TEST_F(ErpOkna, TheLogViewerListsAPrescriptionsMessagesInOrderAndShowsTheXmlFromMemory) {
  const QUuid rec = QUuid::createUuid();
  const QByteArray xml = "<?xml version=\"1.0\"?><a:Envelope xmlns:a=\"urn:x\"><a:Body><Jmeno>Žofie Dvořáková</Jmeno>"
                         "</a:Body></a:Envelope>";
  // The direction "xx" is neither a question nor an answer. The viewer has names for "out" and
  // "in" and must show another value as it is.
  for (const auto &[smer, ms] : {std::pair{"out", 100}, std::pair{"in", 250}, std::pair{"xx", 900}})
    sql(QStringLiteral("insert into LogErp (id, recId, metoda, smer, idPodani, datumCasPodani, datumCasKomunikace, stanice, "
                       "userId, obsah) values (gen_random_uuid(), ?, 'ZalozitPredpis', ?, gen_random_uuid(), "
                       "'2025-03-07 10:00:00', ?, 'PC1', gen_random_uuid(), ?)"),
        {rec, QString::fromLatin1(smer), QDateTime(QDate(2025, 3, 7), QTime(10, 0, 1, ms)), xml});
  // This row has no prescription and must stay out of the list, which is why 3 rows are expected
  // from 4 stored ones.
  sql(QStringLiteral("insert into LogErp (id, recId, metoda, smer, idPodani, datumCasPodani, datumCasKomunikace, stanice, "
                     "userId, obsah) values (gen_random_uuid(), null, 'AppPing', 'out', gen_random_uuid(), now(), now(), "
                     "'PC1', gen_random_uuid(), 'x')"));
  const QString tmp = QDir::tempPath();
  // The temporary folder is listed before the viewer opens and compared with its state afterwards,
  // so files that were already there do not disturb the check.
  const QStringList predtim = QDir(tmp).entryList({QStringLiteral("HXLogErp_*")});
  THX_F_LOGERP01 okno;
  okno.NactiSeznam(rec);
  ASSERT_EQ(okno.model()->rowCount(), 3);
  EXPECT_EQ(okno.model()->data(okno.model()->index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("Dotaz"));
  EXPECT_EQ(okno.model()->data(okno.model()->index(1, 3), Qt::DisplayRole).toString(), QStringLiteral("Odpověď"));
  EXPECT_EQ(okno.model()->data(okno.model()->index(2, 3), Qt::DisplayRole).toString(), QStringLiteral("xx"));
  // The milliseconds follow the seconds after a colon: 250 is stored, "10:00:01:250" is shown.
  EXPECT_EQ(okno.model()->data(okno.model()->index(1, 1), Qt::DisplayRole).toString(),
            QStringLiteral("07.03.2025 10:00:01:250"));
  QTreeWidget *strom = okno.findChild<QTreeWidget *>(QStringLiteral("TV_Obsah"));
  ASSERT_EQ(strom->topLevelItemCount(), 1);
  // The search has to be recursive, since the element lies below the envelope and the body and not
  // at the top level. The second column holds its text, and the accented letters show that the
  // stored bytes were decoded properly.
  const QList<QTreeWidgetItem *> jmeno = strom->findItems(QStringLiteral("Jmeno"), Qt::MatchRecursive);
  ASSERT_EQ(jmeno.size(), 1);
  EXPECT_EQ(jmeno[0]->text(1), QStringLiteral("Žofie Dvořáková"));
  EXPECT_EQ(QDir(tmp).entryList({QStringLiteral("HXLogErp_*")}), predtim) << "no file holds the message";
  snimek(okno, "LOGERP01.png");
}

// Adds a look at the stored settings of the signed-in user to the peer and the window helpers of
// ErpOkna.
class ErpParametry : public ErpOkna {
protected:
  // Returns the stored value of one setting, from par or, where that is null, from parHex. An
  // encoded value such as the password is returned undecoded.
  QString klic(const char *typPar) {
    return hodnota(QStringLiteral("select coalesce(par, parHex) from UsersNastaveni where UserName = ? and typPar = ?"),
                   QVariantList{dm->Rec_Akt_Uzivatel.UserName, QString::fromLatin1(typPar)})
        .toString();
  }
};

// Saving has two outcomes. After a change the dialog stays open, so the new settings can be tried
// with the test buttons; without a change it closes with mrOk.
TEST_F(ErpParametry, SavingWritesTheUsersRowsAndKeepsTheDialogOpenAfterAChangeOnly) {
  // The user's rows are removed first, so the first save has to insert them and the second one
  // finds them in place.
  sql(QStringLiteral("delete from UsersNastaveni where UserName = ? and typPar like any(array['Erp%', 'DigPod%'])"),
      {dm->Rec_Akt_Uzivatel.UserName});
  // Checked here because the current parameters are read through this pointer near the end of the
  // test.
  ASSERT_NE(dm->Akt_Parametry, nullptr);
  THX_F_ERPPAR01 okno;
  auto *ucet = okno.findChild<QLineEdit *>(QStringLiteral("E_ErpLekarUcet"));
  auto *heslo = okno.findChild<QLineEdit *>(QStringLiteral("E_ErpLekarHeslo"));
  auto *test = okno.findChild<QPushButton *>(QStringLiteral("B_TestSpojeni"));
  auto *testPodpis = okno.findChild<QPushButton *>(QStringLiteral("B_TestSpojeniPodpis"));
  ASSERT_TRUE(ucet && heslo && test && testPodpis);
  EXPECT_TRUE(test->isEnabled());
  // The phone and the automatic sending do not hold the tests back.
  okno.findChild<QLineEdit *>(QStringLiteral("E_ErpLekarTelefon"))->setText(QStringLiteral("601 000 111"));
  okno.findChild<QCheckBox *>(QStringLiteral("CB_ErpReceptyAutomaticky"))->click();
  EXPECT_TRUE(test->isEnabled());
  // The account, the password and the facility are changed but not saved. Both test buttons must
  // be locked until the save, after which the first one is checked to be available again.
  ucet->setText(QStringLiteral("novy.lekar"));
  heslo->setText(QStringLiteral("nové heslo"));
  okno.findChild<QLineEdit *>(QStringLiteral("E_ErpZarizeniUcet"))->setText(QStringLiteral("PZS999"));
  EXPECT_FALSE(test->isEnabled());
  EXPECT_FALSE(testPodpis->isEnabled());
  okno.findChild<QPushButton *>(QStringLiteral("B_Ulozit"))->click();
  EXPECT_FALSE(okno.JeZmeneno());
  EXPECT_TRUE(test->isEnabled()) << "saved after a change: the dialog stays with the tests";
  EXPECT_EQ(okno.ModalResult(), int(TVkForm::mrNone));
  EXPECT_EQ(klic("ErpUcetLekare"), QStringLiteral("novy.lekar"));
  EXPECT_EQ(klic("ErpTelefonLekare"), QStringLiteral("601 000 111"));
  EXPECT_EQ(klic("ErpReceptyAut"), QStringLiteral("True"));
  // The password is stored encoded, so it is decoded with the session's function before the
  // comparison.
  EXPECT_EQ(hx::session::DekodujHesloUzivatele(db(), klic("ErpHesloLekare")), QStringLiteral("nové heslo"));
  // One save writes a row for each of the six listed settings, including the two DigPod ones that
  // the test did not touch.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from UsersNastaveni where UserName = ? and typPar in ('ErpReceptyAut', "
                                 "'ErpUcetLekare', 'ErpHesloLekare', 'DigPodSerioveCislo', 'DigPodICAPKCS11', "
                                 "'ErpTelefonLekare')"),
                  {dm->Rec_Akt_Uzivatel.UserName}),
            6);
  // The facility's code is checked in the parameters in memory: the save must update them at once,
  // without a new sign-in.
  EXPECT_EQ(dm->Akt_Parametry->Rec_Parametry.eRp.eRpKodAmbulantnihoPracoviste, QStringLiteral("PZS999"));
  // A second save edits the same rows; without a change it closes the dialog.
  okno.findChild<QPushButton *>(QStringLiteral("B_Ulozit"))->click();
  // The form is unchanged since the first save, so this click ends the dialog. The count of 1
  // shows that no second row was added for the same setting.
  EXPECT_EQ(okno.ModalResult(), int(TVkForm::mrOk));
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from UsersNastaveni where UserName = ? and typPar = 'ErpUcetLekare'"),
                  {dm->Rec_Akt_Uzivatel.UserName}),
            1);
  snimek(okno, "ERPPAR01.png");
}

// An emptied password must replace the stored one, and the diagnostics must tell it apart from the
// account, which is set. The second half follows the count of messages missing from the log.
TEST_F(ErpParametry, AnEmptyPasswordIsSavedEmptyAndTheDiagnosticsReportIt) {
  THX_F_ERPPAR01 okno;
  okno.findChild<QLineEdit *>(QStringLiteral("E_ErpLekarUcet"))->setText(QStringLiteral("lekar.ldap"));
  okno.findChild<QLineEdit *>(QStringLiteral("E_ErpLekarHeslo"))->clear();
  okno.findChild<QLineEdit *>(QStringLiteral("E_ErpLekarHeslo"))->setText(QString());
  okno.findChild<QPushButton *>(QStringLiteral("B_Ulozit"))->click();
  EXPECT_TRUE(klic("ErpHesloLekare").isEmpty());
  // Created after the save, so its labels are filled from the settings just stored.
  THX_F_ERPDIAG01 diag;
  EXPECT_EQ(diag.findChild<QLabel *>(QStringLiteral("L_ErpLekarHeslo"))->text(), QStringLiteral("Chybí nastavení"));
  EXPECT_EQ(diag.findChild<QLabel *>(QStringLiteral("L_ErpLekarUcet"))->text(), QStringLiteral("OK - parametr nastaven"));
  EXPECT_TRUE(diag.findChild<QLabel *>(QStringLiteral("L_LogErp"))->text().contains(QStringLiteral("všechny zprávy")));
  // A message the log could not keep shows here.
  UvolniLogErp();
  TeRp_Lekar k;
  hx::erp::lekar::AppPingOdpoved o;
  EXPECT_TRUE(k.AppPing(peer->url(QStringLiteral("/cuer/Lekar")), {}, o));
  // The dialog was open before the ping, so its labels have to be refreshed to show the new count.
  diag.findChild<QPushButton *>(QStringLiteral("B_Aktualizovat"))->click();
  EXPECT_TRUE(diag.findChild<QLabel *>(QStringLiteral("L_LogErp"))->text().contains(QStringLiteral("2 zpráv(y)")))
      << diag.findChild<QLabel *>(QStringLiteral("L_LogErp"))->text().toStdString();
  snimek(diag, "ERPDIAG01.png");
}

} // namespace

namespace {

// Closing with an unsaved value must ask first, and after the answer Cancel the stored telephone
// must be the same as before.
TEST_F(ErpParametry, ClosingWithTypedValuesAsksAndSavesNothingUntold) {
  THX_F_ERPPAR01 okno;
  okno.show();
  // The window is made active and the field focused before the typing. The keys then go through
  // the widget's events like those of a user, unlike the setText used in the other tests.
  QApplication::setActiveWindow(&okno);
  okno.findChild<QLineEdit *>(QStringLiteral("E_ErpLekarTelefon"))->setFocus();
  QTest::keyClicks(okno.findChild<QLineEdit *>(QStringLiteral("E_ErpLekarTelefon")), QStringLiteral("123"));
  // Read after the typing and before the close, so the comparison at the end covers what the
  // closing does to the stored value.
  const QString pred = klic("ErpTelefonLekare");
  zpravy.clear();
  // Replaces the answer given to message boxes: the text is recorded and the answer is Cancel.
  // Earlier boxes were cleared above, so the count of 1 belongs to this close.
  hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
    zpravy << z.text;
    return QMessageBox::Cancel;
  };
  okno.findChild<QPushButton *>(QStringLiteral("B_Zavrit"))->click();
  EXPECT_EQ(zpravy.size(), 1) << "the close asks about the typed phone";
  EXPECT_EQ(klic("ErpTelefonLekare"), pred);
}

} // namespace
