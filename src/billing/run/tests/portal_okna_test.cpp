// E-submissions through their windows: one created from a billing's files, sent signed to a local portal with the
// certificate of the settings (an answer of status 500 said and the window kept), its answer stored and shown, and
// the overview's sub-grids and the cancel of an unsent submission; a file already submitted refused, and the
// filter's code lists filled from the codebooks.
#include "billing/run/HX_F_POD01.h"
#include "billing/run/HX_F_ZPKOM01.h"
#include "billing/run/dopodani.h"

#include "portal_server.h"
#include "vymena_fixture.h"
#include "core/data/HX_U_DM_Param.h"
#include "platform/crypto/uloziste.h"
#include "patients/register/sluzby_registru.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/session/vybery.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQueryModel>
#include <QtSql/QSqlRecord>
#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextBrowser>

namespace {

using hx::crypto::testing::TPopisCertifikatu;
using hx::crypto::testing::vytvorCertifikat;
using hx::registr::testing::vModalnimOkne;

// Takes electronic submissions through their windows from creation over signing and sending to the
// stored answer, against a portal server running inside the test. SetUp builds the certificates,
// points the certificate store at a temporary folder and enters the server's address as the
// gateway of insurer 111. The tests get their submissions from vytvor() and then pass them to the
// sending window, the answer viewer or the overview. The store configuration is global, so it is
// saved in SetUp and restored in TearDown.
class OknaPodani : public hx::billing::testing::OknaVymenySuite {
protected:
  void SetUp() override {
    OknaVymenySuite::SetUp();
    const QDateTime ted = QDateTime::currentDateTime();
    // The validity is counted from the current time, ten days back and a hundred ahead, so the
    // certificate does not expire with the age of the test.
    ca = vytvorCertifikat(TPopisCertifikatu(QStringLiteral("HX Portal Test CA"), nullptr, 0, {}, ted.addDays(-10),
                                            ted.addDays(100), hx::crypto::KeyCertSign | hx::crypto::CRLSign, true));
    lekar = vytvorCertifikat(TPopisCertifikatu(QStringLiteral("MUDr. Jana Nováková"), nullptr, 2));
    hx::crypto::testing::zapisSoubor(adresar.filePath("ca.pem"), hx::crypto::testing::pemCertifikatu(ca));
    QDir(adresar.path()).mkdir("osobni");
    // Certificate and key go into one PEM file, because signing needs the private key and not just
    // the certificate.
    hx::crypto::testing::zapisSoubor(adresar.filePath("osobni/lekar.pem"), hx::crypto::testing::pemCertifikatu(lekar) +
                                                                              hx::crypto::testing::pemKlice(lekar));
    puvodniUloziste = hx::crypto::KonfiguraceUlozist();
    // The personal store is narrowed to the temporary folder, so the signing certificate found is
    // the one made above and not one installed on the machine.
    hx::crypto::KonfiguraceUlozist().osobni = QStringList{adresar.filePath("osobni")};
    // The settings name the certificate by its serial number; the sending window is later expected
    // to show this number and the holder's name.
    dm->Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu_PortalZP_OstZP = lekar.serioveCislo();
    // The server has to exist before the insurer's row is inserted, since the row stores its
    // address.
    portal = std::make_unique<hx::billing::testing::PortalServer>(hx::billing::testing::certifikatServeru(ca));
    for (const char *s : {"delete from PodaniPolozkyOdpoved", "delete from PodaniPolozky", "delete from Podani",
                          "delete from PojDavky where rok = 2024", "delete from CisPojistovny where kodpoj = '111'"})
      sql(QString::fromLatin1(s));
    // The row does not turn electronic submissions on. The creation window's short overload stops
    // at that, which one of the tests below uses.
    sql(QStringLiteral("insert into CisPojistovny (kodpoj, nazev, typPortalu, adresaBrany) values ('111', 'Pojišťovna', "
                       "'PZP', ?)"),
        {portal->adresa()});
  }
  void TearDown() override {
    // The store configuration is put back before the base suite ends, and the server is stopped
    // here so that it does not run on into the base teardown.
    hx::crypto::KonfiguraceUlozist() = puvodniUloziste;
    portal.reset();
    OknaVymenySuite::TearDown();
  }
  /// A submission of a batch file of insurer 111 created through the creation window.
  TRec_Podani vytvor(const QUuid &soubor = QUuid::createUuid()) {
    TRec_PojDavky d;
    d.kodpoj = "111";
    d.typ = "98";
    d.soubor = soubor;
    TRec_Faktury f;
    TRec_Podani p;
    Vytvor_HX_F_ZPKOM02();
    EXPECT_TRUE(HX_F_ZPKOM02->VytvorElPodani(d, "DP98...\r\n", f, {}, false, p));
    Uvolni_HX_F_ZPKOM02();
    return p;
  }

  // The authority's certificate goes into the server's certificate and into ca.pem, which the
  // sending window is given; the other one signs the submission.
  hx::crypto::TCertifikat ca, lekar;
  hx::crypto::TKonfiguraceUlozist puvodniUloziste;
  std::unique_ptr<hx::billing::testing::PortalServer> portal;
  QTemporaryDir adresar;
};

TEST_F(OknaPodani, ASubmissionIsCreatedSignedSentToThePortalAndItsAnswerStoredAndShown) {
  const TRec_Podani p = vytvor();
  ASSERT_FALSE(p.id.isNull());
  EXPECT_EQ(p.kodPoj, "111");
  EXPECT_EQ(p.typ, "VYU");

  // The first request that gets through meets an error answer; the handler below switches to a
  // good one before the last attempt.
  portal->odpovidej(500, "");
  // Each send is first confirmed against the certificate that signs it; a Cancel sends nothing.
  odpovedi.odpovedi = {QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
  bool zustaloOtevreno = false;
  Vytvor_HX_F_ZPKOM01();
  ASSERT_NE(HX_F_ZPKOM01, nullptr);
  // Set between creating the window and ElPodani, so that the connection to the test server can be
  // verified against the test authority.
  HX_F_ZPKOM01->CertifikatyCA = adresar.filePath("ca.pem");
  // The handler waits until the preview has text, because the window fills it only once it is
  // open, and the checks on gateway, certificate and content need it filled.
  vModalnimOkne<THX_F_ZPKOM01>(
      casovace.get(), HX_F_ZPKOM01, [](THX_F_ZPKOM01 *o) { return !o->E_PZP_Pozadavek->toPlainText().isEmpty(); },
      [&](THX_F_ZPKOM01 *o) {
        EXPECT_EQ(o->E_PZP_Brana->text(), portal->adresa());
        EXPECT_EQ(o->E_PZP_CertifikatSN->text(), lekar.serioveCislo()) << "the other insurers' portal certificate";
        EXPECT_TRUE(o->E_PZP_Certifikat->text().contains(QStringLiteral("Nováková"))) << o->E_PZP_Certifikat->text().toStdString();
        EXPECT_TRUE(o->E_PZP_Pozadavek->toPlainText().contains("DP98")) << "the preview shows the batch file";
        o->Act_PZP_PodepsatOdeslatPozadavek->trigger();
        EXPECT_TRUE(portal->pozadavky().isEmpty()) << "declined before signing";
        o->Act_PZP_PodepsatOdeslatPozadavek->trigger();
        // Noted inside the handler and checked after it, since the window will be closed by the
        // successful attempt.
        zustaloOtevreno = o->isVisible();
        // The accepted answer carries two files, an escaped HTML page with a script and a plain
        // text. They become the two rows of PodaniPolozkyOdpoved counted below.
        portal->odpovidej(200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Komunikace><Data PZP_Chyba=\"0\"><Soubor "
                               "Jmeno=\"protokol.html\">&lt;html&gt;&lt;body&gt;&lt;p&gt;Dávka přijata&lt;/p&gt;"
                               "&lt;script&gt;document.write('x')&lt;/script&gt;&lt;/body&gt;&lt;/html&gt;</Soubor>"
                               "<Soubor Jmeno=\"chyby.txt\">Bez chyb</Soubor></Data></Komunikace>");
        // The same action sends a third time. Acceptance closes the window and makes ElPodani
        // return true.
        o->Act_PZP_PodepsatOdeslatPozadavek->trigger();
      });
  EXPECT_TRUE(HX_F_ZPKOM01->ElPodani(p));
  Uvolni_HX_F_ZPKOM01();
  EXPECT_TRUE(zustaloOtevreno) << "an answer of status 500 leaves the window open";
  const QStringList z = texty(QStringLiteral("Elektronické podání na portál ZP"));
  ASSERT_EQ(z.size(), 2);
  EXPECT_TRUE(z[0].contains("HTTP 500")) << z[0].toStdString();
  EXPECT_EQ(z[1], "Podání bylo portálem přijato.");
  // Three attempts gave two requests: the cancelled one never reached the server.
  ASSERT_EQ(portal->pozadavky().size(), 2);
  // The signature travels inside the request as a PKCS7 block.
  EXPECT_TRUE(portal->pozadavky().last().contains("<Podpis>-----BEGIN PKCS7-----"));
  const QStringList potvrzeni = texty(QStringLiteral("Digitální podpis elektronického podání"));
  ASSERT_EQ(potvrzeni.size(), 3);
  EXPECT_TRUE(potvrzeni[0].startsWith("Obsah elektronického podání bude podepsán následujícím digitálním podpisem...\n\n\n"));
  EXPECT_TRUE(potvrzeni[0].contains(QStringLiteral("Nováková"))) << potvrzeni[0].toStdString();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Podani where id = ? and datCasPodani is not null"),
                  {p.id.toString(QUuid::WithoutBraces)}),
            1);
  // Both files of the answer are stored, while the answer of status 500 left no row.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PodaniPolozkyOdpoved where idPodani = ?"),
                  {p.id.toString(QUuid::WithoutBraces)}),
            2);

  // Sent once, it is not sent again.
  odpovedi.zpravy.clear();
  TRec_Podani odeslane = p;
  // The record p was passed in before sending and has no sending time, so the copy gets one. The
  // refusal is decided on the record handed over.
  odeslane.datCasPodani = TDateTime::now();
  Vytvor_HX_F_ZPKOM01();
  // No handler is armed here: the call must return false before it opens the window.
  EXPECT_FALSE(HX_F_ZPKOM01->ElPodani(odeslane));
  Uvolni_HX_F_ZPKOM01();
  // value(0) gives an empty text if there was no message, so a missing refusal fails the check
  // instead of reading past the list.
  EXPECT_TRUE(texty(QStringLiteral("Elektronické podání na portál ZP")).value(0).startsWith("Podání již bylo odesláno"));

  // The stored answer: its first file, HTML, in the viewer that runs nothing; a text file as text.
  Vytvor_HX_F_ZPKOM03();
  bool zobrazeno = false;
  vModalnimOkne<THX_F_ZPKOM03>(casovace.get(), HX_F_ZPKOM03, [](THX_F_ZPKOM03 *) { return true; }, [&](THX_F_ZPKOM03 *o) {
    // The current page of the stack shows which viewer was chosen; it is noted here because the
    // window is closed in the next steps.
    zobrazeno = o->P_Vysledek->currentWidget() == o->WB_Vysledek;
    EXPECT_TRUE(o->WB_Vysledek->toPlainText().contains(QStringLiteral("Dávka přijata")));
    o->B_Zavrit->click();
  });
  HX_F_ZPKOM03->ZobrazVysledekElPodani(p);
  EXPECT_TRUE(zobrazeno);
  TRec_PodaniPolozkyOdpoved txt;
  txt.jmSoubor = "chyby.txt";
  txt.obsah = "Bez chyb";
  // Zobraz takes the files directly, without the database and without waiting, so the result can
  // be checked right after the call.
  HX_F_ZPKOM03->Zobraz({txt});
  EXPECT_EQ(HX_F_ZPKOM03->P_Vysledek->currentWidget(), HX_F_ZPKOM03->E_Vysledek);
  EXPECT_EQ(HX_F_ZPKOM03->E_Vysledek->toPlainText(), "Bez chyb");
  Uvolni_HX_F_ZPKOM03();
}

TEST_F(OknaPodani, ABatchFileOrInvoiceAlreadySubmittedIsRefusedUntilRetryFindsItFree) {
  const QUuid soubor = QUuid::createUuid(), faktura = QUuid::createUuid();
  sql(QStringLiteral("insert into PojDavky (rok, mesic, davka, kodpoj, typ, soubor) values (2024, 3, 77, '111', '98', ?)"),
      {soubor.toString(QUuid::WithoutBraces)});
  sql(QStringLiteral("insert into Faktury (id, typFak, rok, mesic, cisFak, platceKodPoj) values (?, 1, 2024, 3, 240031, '111')"),
      {faktura.toString(QUuid::WithoutBraces)});
  const TRec_Podani prvni = vytvor(soubor);
  // vytvor() submits a batch without an invoice, so the invoice's item is added by hand to the
  // same submission. One submission then holds both the file and the invoice.
  sql(QStringLiteral("insert into PodaniPolozky (id, idPodani, typ, idTyp) values (gen_random_uuid(), ?, 'FDAVKA', ?)"),
      {prvni.id.toString(QUuid::WithoutBraces), faktura.toString(QUuid::WithoutBraces)});

  struct Pripad {
    bool sFakturou;
    QMessageBox::StandardButton odpoved;
  };
  // Four cases: batch file and invoice, each with Retry and with Cancel as the first answer.
  for (const Pripad &c : {Pripad{false, QMessageBox::Retry}, Pripad{false, QMessageBox::Cancel},
                          Pripad{true, QMessageBox::Retry}, Pripad{true, QMessageBox::Cancel}}) {
    SCOPED_TRACE(std::string(c.sFakturou ? "invoice, " : "batch file, ") + (c.odpoved == QMessageBox::Retry ? "retry" : "cancel"));
    odpovedi.zpravy.clear();
    // Retry checks again and meets the same submission, so the warning comes back and is then cancelled.
    odpovedi.odpovedi = {c.odpoved, QMessageBox::Cancel};
    // The overviews hand over only what identifies the row; the warning names it as stored.
    TRec_PojDavky d;
    // Number 77 and period 2024/03 are not filled in here, so the warning can only have read them
    // from the stored row.
    d.soubor = soubor;
    TRec_Faktury f;
    f.id = faktura;
    TRec_Podani p;
    Vytvor_HX_F_ZPKOM02();
    EXPECT_FALSE(c.sFakturou ? HX_F_ZPKOM02->VytvorElPodani(f, p) : HX_F_ZPKOM02->VytvorElPodani(d, p));
    Uvolni_HX_F_ZPKOM02();
    EXPECT_TRUE(p.id.isNull());
    // Retry leads to a second check and the same warning, which is then cancelled, so two
    // messages; Cancel ends at once, so one.
    ASSERT_EQ(odpovedi.zpravy.size(), c.odpoved == QMessageBox::Retry ? 2u : 1u);
    const hx::ui::Zprava &z = odpovedi.zpravy.front();
    EXPECT_EQ(z.ikona, QMessageBox::Warning);
    EXPECT_EQ(z.tlacitka, QMessageBox::Retry | QMessageBox::Cancel);
    EXPECT_EQ(z.titulek, c.sFakturou ? "Vytvoření elektronického podání faktury zdravotní pojišťovně"
                                     : "Vytvoření elektronického podání dávek zdravotní pojišťovně");
    EXPECT_TRUE(z.text.startsWith(c.sFakturou ? "Faktura č. 240031 z období 2024/03 již byla zahrnuta do jiného podání."
                                              : "Dávka č. 77 z období 2024/03 již byla zahrnuta do jiného podání."))
        << z.text.toStdString();
    // The submission made at the start is still the only one, whichever way the warning was
    // answered.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from Podani")), 1) << "no second submission of the same file";
  }

  // The holding submission is cancelled while the warning is up: Retry checks again and goes on past the warning
  // (to the next check, which this fixture's insurer without e-submissions stops).
  odpovedi.zpravy.clear();
  // The answer function records the message itself, because it stands in for the recorder.
  // Deleting the items while the warning is up frees the file, so the check made after Retry finds
  // no holder.
  hx::ui::odpovedZpravy() = [this, &prvni](const hx::ui::Zprava &z) {
    odpovedi.zpravy.push_back(z);
    sql(QStringLiteral("delete from PodaniPolozky where idPodani = ?"), {prvni.id.toString(QUuid::WithoutBraces)});
    return QMessageBox::Retry;
  };
  TRec_PojDavky d;
  d.soubor = soubor;
  TRec_Podani p;
  Vytvor_HX_F_ZPKOM02();
  HX_F_ZPKOM02->VytvorElPodani(d, p);
  Uvolni_HX_F_ZPKOM02();
  // The first message is the warning and the second comes from the next check. A third would mean
  // that Retry had met the old submission again.
  ASSERT_EQ(odpovedi.zpravy.size(), 2u);
  EXPECT_TRUE(odpovedi.zpravy[0].text.contains(QStringLiteral("již byla zahrnuta do jiného podání")));
  EXPECT_EQ(odpovedi.zpravy[1].text, hx::billing::ZpravaBezElPodani());
}

TEST_F(OknaPodani, TheFilterAppendsInsurersAndFacilitiesPickedFromTheirCodebooks) {
  // References to the shared pick services, so assigning to them replaces what the filter window
  // calls.
  auto &poj = hx::registr::sluzbyRegistru().vyberCisPoj;
  auto &lek = hx::session::sluzbyVyberu().VyberCisLek;
  const auto puvodniPoj = poj;
  const auto puvodniLek = lek;
  // The copies taken above go back on every way out of the test, including an early return.
  // Without this a later test would call lambdas whose local list is gone.
  const auto obnov = qScopeGuard([&] {
    poj = puvodniPoj;
    lek = puvodniLek;
  });
  poj = [](TRec_CisPoj &r) {
    r.kodpoj = QStringLiteral("205");
    return true;
  };
  // A doctor of a facility, one without a facility, a pick left without a row, a doctor of another facility.
  QList<TRec_CisLek> lekari;
  // The null entry stands for a pick given up and becomes "-" below, while the empty text is a
  // real doctor without a facility. The list type is spelled out because the entries mix texts
  // with nullptr.
  for (const char *icz : std::initializer_list<const char *>{"32000001", "", nullptr, "32100002"}) {
    TRec_CisLek r;
    r.kod_icl = QStringLiteral("32999999");
    r.kod_icz = icz ? QString::fromLatin1(icz) : QStringLiteral("-");
    lekari << r;
  }
  // Each pick uses up one doctor. The record is filled even when the pick returns false, so a
  // window that ignored the result would put "-" into the filter.
  lek = [&lekari](TRec_CisLek &r) {
    r = lekari.takeFirst();
    return r.kod_icz != QLatin1String("-");
  };

  THX_F_POD_Filtr f;
  f.Pojistovny = QStringLiteral("111");
  Vytvor_HX_F_POD02();
  vModalnimOkne<THX_F_POD02>(casovace.get(), HX_F_POD02, [](THX_F_POD02 *) { return true; }, [](THX_F_POD02 *o) {
    o->E_Pojistovny->StiskniTlacitko();
    // The number of clicks has to match the four doctors, since takeFirst needs an entry to take.
    for (int i = 0; i < 4; ++i)
      o->E_Zarizeni->StiskniTlacitko();
    o->Act_OK->trigger();
  });
  EXPECT_TRUE(HX_F_POD02->FiltrPodani(f));
  Uvolni_HX_F_POD02();
  // The pick is added after the insurer already in the filter and does not replace it.
  EXPECT_EQ(f.Pojistovny, "111,205");
  // Of the four picks, the first and last add a facility; the one with an empty code and the one
  // given up add neither a code nor a stray comma.
  EXPECT_EQ(f.Zarizeni, "32000001,32100002") << "the facility codes, never a doctor's own number";
  EXPECT_TRUE(lekari.isEmpty());
}

TEST_F(OknaPodani, TheOverviewShowsWhatASubmissionCarriesAndCancelsOnlyAnUnsentOne) {
  const QUuid soubor = QUuid::createUuid();
  sql(QStringLiteral("insert into PojDavky (rok, mesic, davka, kodpoj, typ, soubor) values (2024, 3, 77, '111', '98', ?)"),
      {soubor.toString(QUuid::WithoutBraces)});
  const TRec_Podani a = vytvor(soubor);
  // This submission gets a random file id that no batch row has. It is marked as sent directly in
  // the table, so no portal is needed.
  const TRec_Podani b = vytvor();
  sql(QStringLiteral("update Podani set datCasPodani = now() where id = ?"), {b.id.toString(QUuid::WithoutBraces)});

  Vytvor_HX_F_POD01();
  ASSERT_NE(HX_F_POD01, nullptr);
  THX_F_POD01 *o = HX_F_POD01;
  o->HX_F_POD01_Filtr = THX_F_POD_Filtr{};
  o->ZobrazPrehled();
  // Loading with an id makes that submission current, and the sub-grids follow it: the batch is
  // found through its file id, and there is no invoice.
  o->NactiPodani(a.id);
  ASSERT_EQ(o->G_Podani->model()->rowCount(), 2);
  EXPECT_EQ(o->AktualniPodani().id, a.id);
  ASSERT_EQ(o->G_Davky->model()->rowCount(), 1);
  auto *davky = static_cast<QSqlQueryModel *>(o->G_Davky->model());
  EXPECT_EQ(davky->record(0).value("davka").toInt(), 77);
  EXPECT_EQ(o->G_Faktury->model()->rowCount(), 0);

  // Of the two submissions, one sent and one not, this filter leaves one, and the caption says
  // that a selection is shown.
  o->HX_F_POD01_Filtr.Stav = "0";
  o->NactiPodani();
  EXPECT_EQ(o->G_Podani->model()->rowCount(), 1);
  EXPECT_TRUE(o->FormCaption().endsWith(" (výběr)"));
  // The cleared filter takes effect with the next NactiPodani, which has to find the other
  // submission again.
  o->HX_F_POD01_Filtr.Stav.clear();

  o->NactiPodani(b.id);
  o->Act_Podani_Zrus->trigger();
  // The refusal is the only message under this title so far, so no confirmation was asked before
  // it.
  EXPECT_EQ(texty(QStringLiteral("Zrušení elektronického podání ZP")),
            QStringList{"Vybrané elektronické podání bylo již odesláno do ZP, nelze zrušit!"});
  o->NactiPodani(a.id);
  // An unsent submission is cancelled after a confirmation, which this answer gives.
  odpovedi.odpovedi = {QMessageBox::Yes};
  o->Act_Podani_Zrus->trigger();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Podani")), 1);
  // The items go with the submission. Left behind, they would keep the batch file marked as
  // submitted.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PodaniPolozky where idPodani = ?"), {a.id.toString(QUuid::WithoutBraces)}), 0);
  EXPECT_EQ(o->AktualniPodani().id, b.id) << "the remaining submission is current";
  o->Zavri();
}

} // namespace
