// The organisation parameters: the defaults of an empty table, the masks, the numbering switch, the
// e-sick-leave test after a save, the stored forms, the right, and a save that fails.
#include "codebooks/practice/HX_U_OBCE01.h"
#include "codebooks/practice/HX_U_PAR01.h"
#include "codebooks/practice/parametry_organizace.h"
#include "codebooks/practice/sluzby_ciselniku.h"

#include "ciselnik_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/session/vybery.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace {

using namespace hx::ciselniky;
using hx::ciselniky::testing::poOtevreni;

class Parametry : public hx::ciselniky::testing::CiselnikSuite {
protected:
  void SetUp() override {
    CiselnikSuite::SetUp();
    // Has to come before the parameters are read below, so that the session starts from the
    // defaults.
    sql("delete from Parametry");
    // The session's parameters as a login creates and reads them.
    delete dm.Akt_Parametry;
    dm.Akt_Parametry = new TParametry(&dm);
    ASSERT_TRUE(dm.NactiUParametry());
  }
  // The service holder outlives a test, and a test may have put in a function that refers to its
  // own local variables. It is therefore removed after each test.
  void TearDown() override {
    sluzbyCiselniku().eNeschopTestService = nullptr;
    CiselnikSuite::TearDown();
  }
  /// The dialog opened through the main window's entry, `krok` run inside it.
  void otevri(std::function<void(THX_F_PAR01 *)> krok) {
    // The step is registered first, because zmenaParametru opens the dialog in which it runs.
    poOtevreni<THX_F_PAR01>(HX_F_PAR01, std::move(krok));
    hx::session::vstupyOken().zmenaParametru();
  }
  // A parameter without a row reads as an empty text.
  static QString ulozeno(const char *nazev) { return hodnota("select parValue from Parametry where parName = ?", {nazev}).toString(); }
};

TEST_F(Parametry, AnEmptyTableShowsTheDefaults) {
  otevri([](THX_F_PAR01 *d) {
    const QDate dnes = QDate::currentDate();
    EXPECT_EQ(d->Cisla["obdRok"]->value(), dnes.year());
    EXPECT_EQ(d->Cisla["obdMesic"]->value(), dnes.month());
    EXPECT_EQ(d->CB_DatoveRozhrani->count(), 30);
    // The offered interface follows today's date. This entry is valid from 1.1.2025, so on a
    // computer set to an earlier day the check is skipped.
    if (dnes > QDate(2024, 12, 31)) {
      EXPECT_EQ(d->CB_DatoveRozhrani->currentText(), "DR 6.2 01/2025 (DR 6.2.46) 1.1.2025");
    }
    for (const char *n : {"fakRozsah", "recRozsah", "zadRozsah"})
      EXPECT_EQ(d->Cisla[n]->value(), 6) << n;
    for (const char *n : {"eRpTimeout", "eNeschopTimeout", "eetTimeout", "VZPB2BTimeout"})
      EXPECT_EQ(d->Cisla[n]->value(), 5) << n;
    // Of the two boxes for the year, the one with two digits is preset. They exclude each other.
    EXPECT_TRUE(d->Prepinace["zadRokRR"]->isChecked());
    EXPECT_FALSE(d->Prepinace["zadRokRRRR"]->isChecked());
    EXPECT_TRUE(d->Texty["nazev"]->text().isEmpty());
    EXPECT_GE(d->Cisla["b_dnysp"]->value(), d->Cisla["b_dnysp"]->minimum()) << "the default lies within the spin's limits";
    EXPECT_FALSE(d->PC_Parametry->isTabVisible(4)) << "the IZip page is hidden";
    d->Act_Zavrit->trigger();
  });
  EXPECT_EQ(hodnota("select count(*) from Parametry").toInt(), 0) << "Zavřít stores nothing";
}

TEST_F(Parametry, MasksFollowTheirSwitches) {
  // A mask is put together from its parts: four R for the year, POJ, and as many X as the range
  // says, here 4. The prefix " AB " loses its spaces, and with both year switches off "Z" is
  // followed directly by five X.
  EXPECT_EQ(MaskaFaktury(true, true, 4), "RRRRPOJXXXX");
  EXPECT_EQ(MaskaReceptu(" AB ", true, 6), "ABRRRRXXXXXX");
  EXPECT_EQ(MaskaZadanky("Z", false, false, 5), "ZXXXXX");
  otevri([](THX_F_PAR01 *d) {
    d->Texty["zadPrefix"]->setText("EZ");
    // click() acts as a user would and emits clicked as well as toggled, whereas setChecked, used
    // further down, emits toggled alone.
    d->Prepinace["zadRokRRRR"]->click();
    EXPECT_FALSE(d->Prepinace["zadRokRR"]->isChecked()) << "checking one year box unchecks the other";
    EXPECT_EQ(d->E_MaskaZadanky->text(), "EZRRRRXXXXXX");
    // A second click clears the box, and the other one does not come back. With neither checked
    // the mask has no year: EZ and six X.
    d->Prepinace["zadRokRRRR"]->click();
    EXPECT_EQ(d->E_MaskaZadanky->text(), "EZXXXXXX");
    d->Prepinace["recAutomatickyCislovat"]->setChecked(true);
    EXPECT_TRUE(d->Texty["recPrefix"]->isEnabled());
    d->Texty["recPrefix"]->setText("R1");
    // Switching the numbering off disables the prefix and the range but does not clear them, which
    // the stored R1 confirms after the save.
    d->Prepinace["recAutomatickyCislovat"]->setChecked(false);
    EXPECT_FALSE(d->Texty["recPrefix"]->isEnabled());
    EXPECT_FALSE(d->Cisla["recRozsah"]->isEnabled());
    // The dialog accepts 3 seconds and stores them as they are. The lower limit of 5 is applied
    // when the parameters are read.
    d->Cisla["eRpTimeout"]->setValue(3);
    d->Act_Ulozit->trigger();
  });
  EXPECT_EQ(ulozeno("recPrefix"), "R1") << "disabled values are saved";
  EXPECT_EQ(ulozeno("eRpTimeout"), "3");
  ASSERT_TRUE(dm.NactiUParametry());
  EXPECT_EQ(dm.Akt_Parametry->Rec_Parametry.eRp.eRpTimeout, 5) << "read back at least 5 seconds";
}

TEST_F(Parametry, BooleansAreReadInEitherFormAndWrittenAsMinusOne) {
  sql("insert into Parametry (parName, parValue) values ('fakRok', 'True')");
  // The fixture read the parameters before this row was inserted, so they have to be read again
  // for the dialog to see it.
  ASSERT_TRUE(dm.NactiUParametry());
  otevri([](THX_F_PAR01 *d) {
    EXPECT_TRUE(d->Prepinace["fakRok"]->isChecked());
    // Four R for the year and the default range of six X, with no POJ between them.
    EXPECT_EQ(d->E_MaskaFaktury->text(), "RRRRXXXXXX");
    d->Act_Ulozit->trigger();
  });
  EXPECT_EQ(ulozeno("fakRok"), "-1");
}

TEST_F(Parametry, ChangedSickLeaveValuesAreTestedOnlyAfterASave) {
  int testy = 0;
  // Counts its calls and reports success, as the value after the increment is above 0.
  sluzbyCiselniku().eNeschopTestService = [&testy] { return ++testy > 0; };
  // Noted inside the step, because the dialog no longer exists once otevri returns.
  bool otevreno = false;
  otevri([&otevreno](THX_F_PAR01 *d) {
    EXPECT_TRUE(d->Act_eNeschopTestService->isEnabled());
    d->Texty["eNeschopICPE"]->setText("123456789");
    // An edited value that is not yet stored disables the test, so it cannot run with values that
    // differ from the saved ones.
    EXPECT_FALSE(d->Act_eNeschopTestService->isEnabled());
    // Stores the change and makes the test available again, but leaves the dialog open. The second
    // save below finds nothing changed and closes it.
    d->Act_Ulozit->trigger();
    otevreno = d->isVisible();
    EXPECT_TRUE(d->Act_eNeschopTestService->isEnabled());
    d->B_eNeschopTestService->click();
    d->Act_Ulozit->trigger();
  });
  EXPECT_TRUE(otevreno) << "the first save keeps the dialog open for the test";
  EXPECT_EQ(testy, 1);
  // The global pointer is cleared when the dialog closes.
  EXPECT_EQ(HX_F_PAR01, nullptr);
  EXPECT_EQ(ulozeno("eNeschopICPE"), "123456789");
}

TEST_F(Parametry, AMunicipalityFillsPostcodeAndTown) {
  // Leaves Tábor as the sole municipality, so Enter in the list is sure to choose it.
  sql("delete from CisObce");
  sql("insert into CisObce (nazObce, psc) values ('Tábor', '39001')");
  otevri([](THX_F_PAR01 *d) {
    d->Texty["ulice"]->setText("Hlavní 1");
    // A second step nested in the first: it waits for the list that the field's button opens over
    // the dialog, and so must be registered before the button is pressed.
    poOtevreni<THX_F_OBCE01>(HX_F_OBCE01, [](THX_F_OBCE01 *o) { QTest::keyClick(o->G_Ciselnik, Qt::Key_Return); });
    static_cast<TVkComboEdit *>(d->Texty["obec"])->StiskniTlacitko();
    // The field shows the postcode with a space, but it is stored without one, as 39001. The
    // street entered before is left alone.
    EXPECT_EQ(d->Texty["psc"]->text(), "390 01");
    EXPECT_EQ(d->Texty["obec"]->text(), "Tábor");
    EXPECT_EQ(d->Texty["ulice"]->text(), "Hlavní 1");
    d->Act_Ulozit->trigger();
  });
  EXPECT_EQ(ulozeno("psc"), "39001");
}

// A serial-number field takes the certificate picked for its purpose; its Info shows the certificate of the
// serial in the field, and nothing for an empty field.
TEST_F(Parametry, CertificateFieldsPickAndShowTheirCertificate) {
  QStringList ucely, zobrazene;
  auto &v = hx::session::sluzbyVyberu();
  // The pickers are shared by the whole session. They are kept here and put back below, since the
  // replacements refer to local variables of this test.
  const auto puvodniVyber = v.VyberCertifikatModal;
  const auto puvodniInfo = v.ZobrazInformaceOCertifikatu;
  // The serial number goes both ways: it arrives as the field's present text, here 77, and leaves
  // as the chosen 0A1B, which the field then takes over.
  v.VyberCertifikatModal = [&ucely](const QString &ucel, QString &sn) {
    ucely << ucel + QLatin1Char('|') + sn;
    sn = QStringLiteral("0A1B");
    return true;
  };
  v.ZobrazInformaceOCertifikatu = [&zobrazene](const QString &sn) {
    zobrazene << sn;
    return true;
  };
  otevri([](THX_F_PAR01 *d) {
    auto *vzp = d->findChild<QAction *>(QStringLiteral("Act_VZPB2BCertInfo"));
    ASSERT_NE(vzp, nullptr);
    EXPECT_EQ(vzp->toolTip(), "Informace o certifikátu pro komunikaci s VZP B2B");
    // The field is still empty, so this call must not reach the information service. The single
    // entry in zobrazene comes from the button pressed after the pick.
    vzp->trigger();
    d->Certifikaty["VZPB2BSerioveCisloCertifikatu"]->setText("77");
    d->Certifikaty["VZPB2BSerioveCisloCertifikatu"]->StiskniTlacitko();
    EXPECT_EQ(d->Certifikaty["VZPB2BSerioveCisloCertifikatu"]->text(), "0A1B");
    d->findChild<QPushButton *>(QStringLiteral("B_VZPB2BCertInfo"))->click();
    d->Act_Ulozit->trigger();
  });
  v.VyberCertifikatModal = puvodniVyber;
  v.ZobrazInformaceOCertifikatu = puvodniInfo;
  EXPECT_EQ(ucely, QStringList({"komerční certifikát (přístup k B2B VZP)|77"}));
  EXPECT_EQ(zobrazene, QStringList({"0A1B"})) << "the empty field showed nothing";
  EXPECT_EQ(ulozeno("VZPB2BSerioveCisloCertifikatu"), "0A1B");
}

TEST_F(Parametry, AFailedSaveSaysSoAndKeepsTheDialogOpen) {
  sql("create or replace function test_odmitni() returns trigger language plpgsql as $$ begin raise exception 'zakázáno'; end $$");
  // The database trigger raises an error on each row written to Parametry, so the save fails in
  // the database and not in the dialog's own checks.
  sql("create trigger test_odmitni before insert or update on Parametry for each row execute function test_odmitni()");
  bool otevreno = false;
  otevri([&otevreno](THX_F_PAR01 *d) {
    d->Texty["nazev"]->setText("Praxe");
    d->Act_Ulozit->trigger();
    otevreno = d->isVisible();
    d->Act_Zavrit->trigger();
  });
  // Removed before the expectations, so that later tests can write to the table again.
  sql("drop trigger test_odmitni on Parametry");
  EXPECT_TRUE(otevreno);
  EXPECT_EQ(texty("Uživatelské parametry (organizace)"),
            QStringList({"Při pokusu o uložení parametrů došlo k chybě!\n\nParametry nebyly uloženy!"}));
  EXPECT_TRUE(dm.Akt_Parametry->Rec_Parametry.nazev.isEmpty()) << "the session keeps what is stored";
}

TEST_F(Parametry, TheEditRightIsAsked) {
  // Switches the checking of rights on for the session's user, who then loses all group
  // memberships.
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  sql("delete from UsersOpravneni where username = ?", {dm.Rec_Akt_Uzivatel.UserName});
  dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = dmopr.get();
  // Sends the module's messages to the same list as the other ones, where texty finds them.
  dmopr->zobrazChybu = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
  // Called directly and not through otevri, because no dialog is expected to open.
  hx::session::vstupyOken().zmenaParametru();
  EXPECT_EQ(texty("Uživatelské parametry (organizace)"), QStringList({"K této operaci nemáte oprávnění."}));
}

} // namespace
