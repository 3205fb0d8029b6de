// The prescriptions page and the repository by control names: a saved prescription submitted with its identifiers
// kept and the SMS channel told, a second submission refused, the state read, and a dispensed e-prescription that
// cannot be cancelled.
#include "desk/prescriptions/HX_U_DESK13.h"
#include "desk/prescriptions/tests/erp_fixture.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include "ui/infra/VkDBGrid.h"

#include <gtest/gtest.h>

using namespace hx::recepty;
using namespace hx::recepty::testing;

namespace {

// Runs the prescriptions page against a test peer that plays the repository, working the page by
// the object names of its actions and edit fields. `SetUp` stores a patient with insurance and
// then opens the page, which takes over the patient's record. Tests fill in drugs with `napis`,
// trigger actions with `spust`, and compare three things: the database rows, the messages
// collected in `zpravy` as "title | text", and the requests the peer received. A test that needs
// other answers from the repository sets `obsluha` before it submits.
class StranaErpSuite : public ErpSuite {
protected:
  void SetUp() override {
    ErpSuite::SetUp();
    // A fatal failure in the base `SetUp` only returns from that function, so it has to be asked
    // for here before the database is used.
    if (HasFatalFailure())
      return;
    pacId = pacient(QStringLiteral("Horáková"), QStringLiteral("Eva"), hx::registr::testing::rc("715403"), QStringLiteral("111"));
    // The address and phone make the data complete for submission, and 'SMS' selects the channel
    // whose message, with this number, the first test expects.
    sql("update Kartoteka set tUlice = 'Na Výsluní 12/5', tObec = 'Praha', tPSC = '11000', tMobTelefon = '603123456', "
        "eRpPruvodka = 'SMS', datNar = '1971-04-03' where id = ?",
        {pacId});
    sql("insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, pojisteni) values (?, '2000-01-01', '9999-12-31', "
        "'7154031234', '111', '1')",
        {pacId});
    // Comes last because the page is given the patient's record as read from the database at that
    // moment.
    otevriStranu();
  }
  /// The page as the desk makes it, with its repository client.
  void otevriStranu() {
    // A test may open the page a second time; the old one is told to close down before the new one
    // replaces it.
    if (strana)
      strana->FrameDestroy();
    strana = std::make_unique<THX_F_DESK13>();
    strana->FrameCreate(nullptr);
    TRec_Kartoteka karta{};
    // Read from the table again rather than kept from `SetUp`, so a reopened page gets the current
    // row.
    NactiRec_Kartoteka_Id(pacId, karta);
    strana->SetFunction_ParentObject_GetPacientOtevren([] { return true; });
    strana->PrevezmiPacienta(karta, {});
    strana->HX_F_DESK13_Filtr.TypStari = 1;
    strana->HX_F_DESK13_Filtr.Platnost = 1;
    strana->NastavVychoziTypCisLec(QStringLiteral("VZP"));
    strana->resize(1366, 700);
    strana->show();
    strana->Aktivace();
    strana->AktualizaceKarty();
  }
  void TearDown() override {
    // The page is missing when `SetUp` ended early. It has to go before the base tears down what
    // it works with.
    if (strana)
      strana->FrameDestroy();
    strana.reset();
    ErpSuite::TearDown();
  }
  void spust(const char *nazev) {
    QAction *a = strana->findChild<QAction *>(QString::fromLatin1(nazev));
    // A disabled action fails here instead of being silently ignored by `trigger`. The assertion
    // leaves only this helper, and the test itself goes on.
    ASSERT_TRUE(a && a->isEnabled()) << nazev;
    a->trigger();
  }
  void napis(const char *nazev, const QString &text) {
    auto *e = strana->findChild<QLineEdit *>(QString::fromLatin1(nazev));
    ASSERT_TRUE(e);
    // `setText` emits `textChanged` but not `textEdited` or `editingFinished`, so the form gets
    // the value without those two signals.
    e->setText(text);
  }

  qint32 pacId = 0;
  std::unique_ptr<THX_F_DESK13> strana;
};

TEST_F(StranaErpSuite, OdeslaniStavAZruseniVydanehoReceptu) {
  spust("Act_Recepty_Novy");
  napis("E_Kod1", QString::fromLatin1(kHvlpJ));
  napis("E_DS1", QStringLiteral("1-0-1"));
  napis("E_Kod2", QString::fromLatin1(kHvlpU));
  // `findChild` compares names with their case: the first line's field is `E_DS1`, the second's
  // `E_Ds2`.
  napis("E_Ds2", QStringLiteral("0-0-1"));
  // "eRecept" while editing saves first, then submits; the SMS channel is told, nothing printed.
  spust("Act_Recepty_eRecept_ZalozPredpis");
  ASSERT_FALSE(zpravy.isEmpty());
  EXPECT_EQ(zpravy.last(), QStringLiteral("Průvodka eReceptu | eRecept byl uložen do CÚER, průvodka eReceptu bude zaslána v SMS "
                                          "na telefon 603123456."));
  // The identifiers come from the repository's answer and are kept with the prescription; each of
  // the two drug lines gets its own as well.
  EXPECT_EQ(hodnota("select erpIdDokladu from Recepty").toString(), QStringLiteral("AB12CD34EF56"));
  EXPECT_EQ(hodnota("select erpIdPodani::text from Recepty").toString(), QStringLiteral("9b2f6c1e-1111-4222-8333-444455556666"));
  EXPECT_EQ(pocet("select count(*) from ReceptyLeky where erpIdLp is not null"), 2);
  // The page's current record must carry the identifier too, not just the table.
  EXPECT_EQ(strana->Akt_Rec_Recepty.erpIdDokladu, QStringLiteral("AB12CD34EF56"));

  // The same prescription again: refused, nothing sent.
  const int predtim = int(peer->prijate().size());
  spust("Act_Recepty_eRecept_ZalozPredpis");
  EXPECT_EQ(zpravy.last(), QStringLiteral("eRecept | Vybraný recept je již zaevidován v centrálním úložišti receptů SUKL!"));
  EXPECT_EQ(int(peer->prijate().size()), predtim);

  spust("Act_Recepty_eRecept_StavPredpisu");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Stav receptu | Aktuální stav receptu v centrálním úložišti SUKL...\n\nČástečně vydaný"));

  // Partly dispensed: the cancellation is refused with the state, the prescription stays valid.
  spust("Act_Recepty_Zrus");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Zrušení receptu | Vybraný recept byl odeslán do úložiště SUKL, nelze zrušit!\n\n"
                                          "Aktuální stav receptu: Částečně vydaný"));
  // `coalesce` counts a null `neplatny` as valid, so a prescription never marked either way is
  // included.
  EXPECT_EQ(pocet("select count(*) from Recepty where coalesce(neplatny, 0) = 0"), 1);
}

// The desk makes its pages when it opens; the certificate a new practice then enters in the parameters serves
// the page's next submission without the desk closed first.
TEST_F(StranaErpSuite, CertifikatZadanyPoOtevreniStranySlouziHned) {
  // The order matters: the serial number is cleared, the page made without it, and only then is it
  // put back. A page that kept the value from its creation would submit without the certificate.
  const QString ssl = parametry.eRpSslCertifikatSN;
  parametry.eRpSslCertifikatSN.clear();
  otevriStranu();
  parametry.eRpSslCertifikatSN = ssl;
  spust("Act_Recepty_Novy");
  napis("E_Kod1", QString::fromLatin1(kHvlpJ));
  napis("E_DS1", QStringLiteral("1-0-1"));
  spust("Act_Recepty_eRecept_ZalozPredpis");
  EXPECT_EQ(hodnota("select erpIdDokladu from Recepty").toString(), QStringLiteral("AB12CD34EF56")) << zpravy.join('\n').toStdString();
  ASSERT_FALSE(peer->prijate().empty());
  EXPECT_EQ(peer->prijate().back().soapAction, "ZalozitPredpis");
  // The peer reports the client certificate it was shown, which proves that the number entered
  // later was used for the connection.
  EXPECT_EQ(peer->prijate().back().klientskyCertifikat, "Ordinace Test SSL");
}

TEST_F(StranaErpSuite, StavPapirovehoReceptu) {
  spust("Act_Recepty_Novy");
  napis("E_Kod1", QString::fromLatin1(kHvlpJ));
  napis("E_DS1", QStringLiteral("1-0-1"));
  // Saved without being submitted, so it has no identifier, and the question about its state ends
  // in a message saying so.
  spust("Act_Recepty_Ulozeni");
  spust("Act_Recepty_eRecept_StavPredpisu");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Stav receptu | Vybraný recept nebyl odeslán do centrálního úložiště receptů SUKL, nemá "
                                          "přidělený identifikátor eReceptu."));
}

TEST_F(StranaErpSuite, PredepsanyEReceptZrusenVUlozistiZustaneVSeznamu) {
  // The first test's repository reports a partly dispensed prescription, which cannot be
  // cancelled. This handler reports PREDEPSANY instead, confirms the cancellation, and leaves
  // other requests, such as the submission, to `repozitarLekar`.
  obsluha = [](const TPrijaty &p) -> TOdpovedPeeru {
    if (p.soapAction == "NacistPredpis")
      return {200, odpovedLekar("NacteniPredpisuOdpoved", "<Doklad><ID_Dokladu>AB12CD34EF56</ID_Dokladu><DatumVystaveni>"
                                                          "2025-03-07</DatumVystaveni><Stav>PREDEPSANY</Stav></Doklad>")};
    if (p.soapAction == "ZrusitPredpis")
      return {200, odpovedLekar("ZruseniPredpisuOdpoved", "<Doklad><ID_Dokladu>AB12CD34EF56</ID_Dokladu></Doklad>")};
    return repozitarLekar(p);
  };
  spust("Act_Recepty_Novy");
  napis("E_Kod1", QString::fromLatin1(kHvlpJ));
  napis("E_DS1", QStringLiteral("1-0-1"));
  spust("Act_Recepty_eRecept_ZalozPredpis");
  ASSERT_EQ(hodnota("select erpIdDokladu from Recepty").toString(), QStringLiteral("AB12CD34EF56"));
  hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
    zpravy << z.titulek + QStringLiteral(" | ") + z.text;
    // Yes where the box offers it, otherwise Ok, so the question is confirmed and plain notices
    // are just closed.
    return z.tlacitka & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
  };
  spust("Act_Recepty_Zrus");
  // The question is the last message: after the Yes, the cancellation finishes without another
  // one.
  EXPECT_EQ(zpravy.last(), QStringLiteral("Zrušení receptu | Opravdu si přejete zrušit vybraný recept?"));
  EXPECT_EQ(pocet("select count(*) from Recepty where neplatny = 1 and duvodZruseni = 'chyba' and datZruseni is not null"), 1);
  // The cancelled prescription is marked invalid with a reason and a date, not deleted, and its
  // row stays in the grid.
  EXPECT_EQ(strana->findChild<TVkDBGrid *>(QStringLiteral("G_Recepty"))->model()->rowCount(), 1);
  bool zruseni = false;
  // Searches the requests received so far, as the cancellation need not be the last. One request
  // must hold both the reason and the identifier that the first test finds stored as
  // `erpIdPodani`.
  for (const TPrijaty &p : peer->prijate())
    zruseni = zruseni || (p.soapAction == "ZrusitPredpis" && p.telo.find("<DuvodZruseni>chyba</DuvodZruseni>") != std::string::npos &&
                          p.telo.find("9b2f6c1e-1111-4222-8333-444455556666") != std::string::npos);
  EXPECT_TRUE(zruseni);
}

} // namespace
