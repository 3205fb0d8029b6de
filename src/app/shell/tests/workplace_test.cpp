// The workplace of the session with its parameters, the user's bindings and personal settings, the
// processing period, the session codebooks of the main window and the open windows following the user's bindings.
#include "shell_fixture.h"

#include "core/data/HX_F_Ciselnik.h"
#include "desk/HX_U_DESK01.h"
#include "desk/flow/HX_U_CEK11.h"
#include "desk/flow/HX_U_DESK01D.h"
#include "patients/register/HX_U_REG01.h"
#include "testing/pacienti.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/filtry/filtry.h"
#include "ui/infra/VkListView.h"
#include "ui/session/HX_F_UZI01.h"
#include "ui/session/HX_F_UZI03.h"

#include <QtCore/QDate>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QMenu>

namespace {

using namespace hx::shelltest;

class Workplace : public ShellSuite {
protected:
  static void SetUpTestSuite() {
    ShellSuite::SetUpTestSuite();
    const QString ja = hx::platform::osUserName();
    const auto sql = [](const QString &s, const QVariantList &v = {}) { hx::data::spust(db(), s, v); };
    sql("insert into CisPracoviste (kod, naz) values ('A', 'Ambulance'), ('B', 'Byt'), ('C', 'Centrum')");
    sql("insert into UsersNastaveni (UserName, typPar, par, vychozi) values (?, 'PRC', 'A', 0), (?, 'PRC', 'B', 1), "
        "(?, 'PRC', 'Z', 0)",
        {ja, ja, ja});
    sql("insert into CisParametry (ciselnik, kod, typPar, parName, parValue) values "
        "('CisPracoviste', 'A', 'PORIZENI_DOKPOJ', 'ICP', '12345678'), "
        "('CisPracoviste', 'A', 'PORIZENI_DOKPOJ', 'LIM', 'ano'), "
        "('CisPracoviste', 'A', 'PORIZENI_DOKPOJ', 'IOVK_VYK', 'True'), "
        "('CisPracoviste', 'A', 'CISRAD_DOKPOJ', 'DOKDO', '500'), "
        "('CisPracoviste', 'A', 'CISRAD_DOKPOJ', 'DOKOD', 'x'), "
        "('CisPracoviste', 'A', 'VYKAZY_KONTROLY', 'ERP_KON_UDAJU_PAC', '-1'), "
        "('CisPracoviste', 'B', 'PORIZENI_DOKPOJ', 'EDITOVAT_STREDISKO', 'false')");
    sql("insert into UsersParametry (UserName, typPar, parName, parValue) values (?, 'strediska_ordinace', 'B', 'O1')",
        {ja});
    // The document types are those of a new database: 01 is counted, the drug document 03 is not.
    sql("insert into CisNastaveni (ciselnik, kod, typPar, par) values ('CisPracoviste', 'C', 'DOKPOJ', '01'), "
        "('CisPracoviste', 'C', 'DOKPOJ', '03'), ('CisPracoviste', 'A', 'STATSKUPINY', 'S1'), "
        "('CisPracoviste', 'B', 'REG', '001')");
    sql("insert into CisStatistickeSkupiny (id, kod, nazev) values (gen_random_uuid(), 'S1', 'Diabetici')");
    // A waiting room and an appointment book nobody has yet, and a patient with a card at the default workplace.
    sql("insert into CisCekarny (kod, naz) values ('C1', 'Čekárna ambulance')");
    sql("insert into CisObjednaciKnihy (id, kod, nazev) values (gen_random_uuid(), 'K1', 'Ambulance')");
    hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Nováková"), .jmeno = QStringLiteral("Marie"),
                                     .rodCis = QStringLiteral("7555010006"), .kodPoj = QStringLiteral("111"),
                                     .pohlavi = QStringLiteral("F"), .datNar = QDate(1975, 5, 1), .archiv = 0});
    sql("insert into KartotekaEvidence (pacId, pracoviste, pece, zalKar) select id, 'B', '1', '2024-01-02' "
        "from Kartoteka where rodCis = '7555010006'");
  }
  void SetUp() override {
    ShellSuite::SetUp();
    zalozSpravce();
    hx::data::spust(db(), "delete from UsersNastaveni where typPar <> 'PRC'");
  }
  void TearDown() override {
    // The logout closes a desk left with its patient without asking.
    if (HX_F_DESK01)
      HX_F_DESK01->PacientOtevren = false;
    ShellSuite::TearDown();
  }
  // Signs in; the picker of the two workplaces is answered with its preselected row.
  bool prihlasSVyberem(QString *predvoleno = nullptr) {
    azSeUkaze(vyber, [this, predvoleno] {
      // The preselection is made by the picker's own timer right after it shows.
      QTimer::singleShot(20, vyber, [this, predvoleno] {
        if (predvoleno && vyber->LV_Pracoviste->currentItem())
          *predvoleno = vyber->LV_Pracoviste->currentItem()->text(1);
        vyber->B_OK->click();
      });
    });
    return prihlas();
  }
};

TEST_F(Workplace, TheUsersWorkplacesComeFromTheSettingsWithTheDefaultPreselected) {
  QString predvoleno;
  ASSERT_TRUE(prihlasSVyberem(&predvoleno));
  EXPECT_EQ(predvoleno, "B");
  EXPECT_EQ(dm->Rec_Akt_Pracoviste.kod, "B");
  EXPECT_EQ(okno->StBar_Panel_Pracoviste->text(), "Pracoviště: Byt");
  const THX_F_Ciselnik &p = *okno->CisAktPracoviste;
  EXPECT_EQ(p.Kody, QStringList({"A", "B", "Z"}));
  EXPECT_EQ(p.Hodnoty.at(2), "") << "a workplace missing in the codebook is listed with an empty name";
  EXPECT_EQ(p.VychoziKod, "B");
  EXPECT_TRUE(okno->akce("Act_VolbaPracoviste")->isEnabled());
  // The user's binding of the surgery for the workplace.
  EXPECT_EQ(dm->Rec_Param_DokPoj.Ordinace, "O1");
  EXPECT_FALSE(dm->Rec_Param_DokPoj.EditovatStredisko);
  EXPECT_EQ(okno->CisAktRegistratori->Kody, QStringList{"001"});
  // The list filters select by the same registrations, and by none once the user signs out.
  EXPECT_EQ(hx::ui::filtr::kodyRegistraci(), QStringList{"001"});
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  EXPECT_TRUE(hx::ui::filtr::kodyRegistraci().isEmpty());
}

// Under the operating system's login the user with several workplaces chooses among them as any user does; the
// password change, which such a login has nothing to change for, says why it is off, and so does the choice of a
// user with one workplace.
TEST_F(Workplace, UnderTheIntegratedLoginTheWorkplaceIsChosenAndTheOffActionsSayWhy) {
  ASSERT_TRUE(prihlasSVyberem());
  ASSERT_EQ(dm->LoginType, 2);
  QAction *volba = okno->akce("Act_VolbaPracoviste");
  ASSERT_TRUE(volba->isEnabled());
  EXPECT_EQ(volba->statusTip(), "Volba pracoviště");
  azSeUkaze(vyber, [this] {
    QTreeWidget *seznam = vyber->LV_Pracoviste;
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
      if (seznam->topLevelItem(i)->text(1) == QLatin1String("A"))
        seznam->setCurrentItem(seznam->topLevelItem(i));
    vyber->B_OK->click();
  });
  volba->trigger();
  EXPECT_EQ(dm->Rec_Akt_Pracoviste.kod, "A");

  QAction *heslo = okno->akce("Act_ZmenaHesla");
  EXPECT_FALSE(heslo->isEnabled());
  EXPECT_TRUE(heslo->statusTip().contains(QString::fromUtf8("účtem operačního systému"))) << heslo->statusTip().toStdString();
  EXPECT_EQ(heslo->toolTip(), heslo->statusTip());
  // The item that is off cannot be highlighted: resting on it shows the reason as its tip and in the status bar.
  QToolTip::hideText();
  QMenu *menu = najedNaPolozku(heslo);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(QToolTip::text(), heslo->statusTip());
  EXPECT_EQ(okno->statusBar()->currentMessage(), heslo->statusTip());
  menu->hide();
  snimekMenu(heslo);
  snimekMenu(okno->akce("Act_PrevodMAGMA"));
  // The waiting room nobody has yet: the overview says why it is off, and where a waiting room is given.
  QAction *cekarna = okno->akce("Act_OrdCekarna");
  EXPECT_FALSE(cekarna->isEnabled());
  EXPECT_TRUE(cekarna->statusTip().startsWith(QString::fromUtf8("Čekárna: uživatel nemá přiřazenu žádnou čekárnu")))
      << cekarna->statusTip().toStdString();
  snimekMenu(cekarna);
  snimekMenu(okno->akce("Act_OrdUcty"));

  // One workplace left: nothing to choose, and the action says where more are given.
  const QString ja = hx::platform::osUserName();
  hx::data::spust(db(), "delete from UsersNastaveni where typPar = 'PRC' and UserName = ? and par <> 'A'", {ja});
  okno->ZmenaPrirazeniUzivatele();
  hx::data::spust(db(), "insert into UsersNastaveni (UserName, typPar, par, vychozi) values (?, 'PRC', 'B', 1), "
                        "(?, 'PRC', 'Z', 0)",
                  {ja, ja});
  EXPECT_FALSE(volba->isEnabled());
  EXPECT_EQ(volba->statusTip(), QString::fromUtf8("Volba pracoviště: uživatel má přiřazeno jediné pracoviště (A); další "
                                                  "pracoviště mu přiřadíte v Číselníky → Uživatelé."));
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  EXPECT_EQ(volba->statusTip(), "Volba pracoviště") << "signed out, the session's reason is gone";
}

TEST_F(Workplace, ParametersTakeTheirDefaultsAMalformedBooleanIsReportedAndAChangeClearsTheProviderNumber) {
  ASSERT_TRUE(prihlasSVyberem());
  zpravy.clear();
  okno->VolbaPracoviste("A");
  const TRec_Param_DokPoj &d = dm->Rec_Param_DokPoj;
  EXPECT_EQ(d.ICP, "12345678");
  EXPECT_EQ(okno->StBar_Panel_ICP->text(), "IČP: 12345678");
  EXPECT_EQ(dm->Rec_CisRada_Doklady.hranice_do, 500);
  EXPECT_EQ(dm->Rec_CisRada_Doklady.hranice_od, 1) << "an integer that does not parse keeps the default";
  EXPECT_EQ(dm->Rec_CisRada_Davky.hranice_do, 9999999);
  EXPECT_EQ(dm->Rec_CisRada_Ucty.hranice_do, 99999999);
  EXPECT_TRUE(d.IOVK_Vyk);
  EXPECT_TRUE(d.IOVK_Dop);
  EXPECT_TRUE(d.KontrolaDia5);
  EXPECT_TRUE(d.EditovatStredisko);
  EXPECT_TRUE(d.OdbornostLekareNastavovatVzdy);
  // The Boolean that is no Boolean keeps its default, the rest of the group is still read.
  EXPECT_FALSE(d.LIM);
  EXPECT_TRUE(dm->Rec_Param_Kontroly.eReceptKontrolaUdajuPacienta);
  EXPECT_TRUE(dm->Rec_Param_Kontroly.eReceptKontrolaTelefonuPacienta) << "defaults to the data check";
  ASSERT_EQ(okno->ChybneParametry.size(), 1);
  EXPECT_TRUE(okno->ChybneParametry[0].contains("PORIZENI_DOKPOJ/LIM"));
  const auto z = zpravySTitulkem("Parametry pracoviště");
  ASSERT_EQ(z.size(), 1u);
  EXPECT_TRUE(z[0].text.contains("LIM"));
  EXPECT_EQ(okno->CisAktStatistickeSkupiny->Kody, QStringList{"S1"});
  EXPECT_TRUE(dm->Rec_Param_DokPoj.Ordinace.isEmpty()) << "the surgery binding belonged to workplace B";

  okno->VolbaPracoviste("B");
  EXPECT_TRUE(dm->Rec_Param_DokPoj.ICP.isEmpty()) << "workplace B has no provider number of its own";
  EXPECT_EQ(okno->StBar_Panel_ICP->text(), "IČP: ");
  EXPECT_EQ(dm->Rec_Param_DokPoj.Ordinace, "O1");
  EXPECT_TRUE(okno->CisAktStatistickeSkupiny->IsEmpty());

  okno->VolbaPracoviste("NEEXISTUJE");
  EXPECT_TRUE(dm->Rec_Akt_Pracoviste.kod.isEmpty());
  EXPECT_EQ(okno->StBar_Panel_Pracoviste->text(), "Pracoviště: ");
}

TEST_F(Workplace, PersonalSettingsDefaultsAndThePeriodWarning) {
  const QString ja = hx::platform::osUserName();
  hx::data::spust(db(), "insert into UsersNastaveni (UserName, typPar, par) values (?, 'ObdZpracSystem', 'False'), "
                        "(?, 'DekTiskLeku', '0'), (?, 'CasovaToleranceVzad', '3')",
                  {ja, ja, ja});
  const QDate minuly = QDate::currentDate().addMonths(-1);
  hx::data::spust(db(), "delete from Parametry where lower(parName) in ('obdrok', 'obdmesic')");
  hx::data::spust(db(), "insert into Parametry (parName, parValue) values ('obdRok', ?), ('obdMesic', ?)",
                  {QString::number(minuly.year()), QString::number(minuly.month())});
  ASSERT_TRUE(prihlasSVyberem());
  const TRec_Param_TiskDokum &t = dm->Rec_Param_TiskDokum;
  EXPECT_EQ(t.KonzVysTiskFormatA4A5, "A5");
  EXPECT_EQ(t.DekTiskFormatA4A5, "A4");
  EXPECT_FALSE(t.DekTiskLeku);
  EXPECT_TRUE(t.DekTiskReceptu);
  EXPECT_EQ(dm->Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys_MimoHod3, "clFuchsia");
  EXPECT_EQ(dm->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad, 3);
  EXPECT_EQ(dm->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred, 10);
  EXPECT_FALSE(dm->Rec_ProvozniParam.ObdZpracSystem);
  EXPECT_EQ(dm->Rec_Akt_Obdobi.rok, minuly.year());
  EXPECT_EQ(okno->StBar_Panel_Obdobi->text(),
            QStringLiteral("Období: %1/%2").arg(minuly.year()).arg(minuly.month(), 2, 10, QLatin1Char('0')));
  ASSERT_EQ(zpravySTitulkem("Období zpracování").size(), 1u);
  hx::data::spust(db(), "delete from Parametry where lower(parName) in ('obdrok', 'obdmesic')");
}

// The user's waiting room and appointment book given and taken in his detail while the desk is open with a patient,
// the card file, the waiting room and the appointments beside it: their actions and lists follow at once, as the
// main window's do.
TEST_F(Workplace, TheOpenWindowsFollowTheWaitingRoomsAndBooksSavedForTheUser) {
  ASSERT_TRUE(prihlasSVyberem());
  okno->show();
  okno->akce("Act_OrdDesk")->trigger();
  ASSERT_TRUE(pockej([] { return HX_F_DESK01 && HX_F_DESK01->isVisible(); }));
  const QPointer<THX_F_DESK01> desk = HX_F_DESK01;
  TRec_Kartoteka pacient;
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(db(), "select id from Kartoteka where rodCis = '7555010006'", {}, r));
  pacient.id = r.value(0).toInt();
  desk->PacientVyhledan(pacient, false);
  ASSERT_TRUE(desk->PacientOtevren);
  okno->akce("Act_OrdKartoteka")->trigger();
  ASSERT_TRUE(pockej([] { return HX_F_REG01 && HX_F_REG01->PocetRadku() == 1; }));
  // The waiting room's menu item is off while the user has none; the window itself opens all the same.
  hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_CEK11"))->otevri(QString());
  okno->akce("Act_OrdObjednavky")->trigger();
  ASSERT_TRUE(HX_F_CEK11 && HX_F_DESK01D);
  // Each action or list that follows the waiting room, or for the book the combo's count of books.
  const std::pair<QWidget *, const char *> akce[] = {{desk, "Act_DeskPridatDoCekarny"}, {desk, "Act_DeskVyberZCekarny"},
                                                     {HX_F_REG01, "Act_Kartoteka_PridatDoCekarny"},
                                                     {HX_F_CEK11, "Act_Cekarna_VymazatPredchozi"}};
  const auto knihy = [] { return HX_F_DESK01D->findChild<QComboBox *>(QStringLiteral("CB_ObjednaciKnihy"))->count(); };
  for (const auto &[o, nazev] : akce) {
    ASSERT_NE(o->findChild<QAction *>(QLatin1String(nazev)), nullptr) << nazev;
    EXPECT_FALSE(o->findChild<QAction *>(QLatin1String(nazev))->isEnabled()) << nazev;
  }
  EXPECT_EQ(knihy(), 0);

  okno->akce("Act_CisUzivatele")->trigger();
  ASSERT_NE(HX_F_UZI01, nullptr);
  const auto zaskrtni = [](QTreeWidget *seznam, const char *kod, bool dana) {
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
      if (seznam->topLevelItem(i)->text(1) == QLatin1String(kod)) {
        seznam->topLevelItem(i)->setCheckState(0, dana ? Qt::Checked : Qt::Unchecked);
        return true;
      }
    return false;
  };
  for (const bool dana : {true, false}) {
    HX_F_UZI01->Act_CisUzi_Oprava->trigger();
    ASSERT_NE(HX_F_UZI03, nullptr);
    ASSERT_EQ(HX_F_UZI03->Akt_Rec_CisUzi.UserName, hx::platform::osUserName());
    ASSERT_TRUE(zaskrtni(HX_F_UZI03->LV_Cekarny, "C1", dana));
    ASSERT_TRUE(zaskrtni(HX_F_UZI03->LV_ObjednaciKnihy, "K1", dana));
    HX_F_UZI03->B_Ulozit->click();
    ASSERT_TRUE(pockej([] { return !HX_F_UZI03; }));
    EXPECT_EQ(okno->akce("Act_OrdCekarna")->isEnabled(), dana) << "the main window";
    EXPECT_EQ(HX_F_DESK01, desk.data()) << "the same desk";
    for (const auto &[o, nazev] : akce)
      EXPECT_TRUE(pockej([o, nazev, dana] { return o->findChild<QAction *>(QLatin1String(nazev))->isEnabled() == dana; }))
          << nazev << " " << dana;
    EXPECT_EQ(knihy(), dana ? 1 : 0);
    EXPECT_TRUE(desk->PacientOtevren);
  }
}

TEST_F(Workplace, SessionCodebooksFixedListsAndTheAdministratorsFallback) {
  ASSERT_TRUE(prihlasSVyberem());
  EXPECT_EQ(okno->CisZadanky->PocetPolozek(), 18);
  EXPECT_EQ(okno->CisZadanky->Kody.first(), "DESK16_OB");
  EXPECT_EQ(okno->CisTiskoveFormulare->PocetPolozek(), 17 + 18);
  EXPECT_EQ(okno->CisTiskoveFormulare->ZjistiHodnotu_Kod("DESK16_OP"), "Poukaz na vyšetření/ošetření ORP");
  EXPECT_EQ(okno->CisCharakteryDokladu->VychoziKod, "P");
  EXPECT_EQ(okno->CisUhrada->Kody, QStringList({"I", "C", "P"}));
  EXPECT_EQ(okno->CisTypyCenikovychPolozek->Kody.first(), "");
  // No document type is set up for the user's workplaces: an administrator gets those of any workplace.
  EXPECT_EQ(okno->CisAktDokladyPoj->Kody, QStringList({"01", "03"}));
  EXPECT_EQ(okno->CisAktPocDokladyPoj->Kody, QStringList{"01"}) << "only the counted types";
  EXPECT_NE(okno->CisPohlavi, nullptr);

  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  EXPECT_EQ(okno->CisZadanky, nullptr);
  EXPECT_EQ(okno->CisAktDokladyPoj, nullptr);
  EXPECT_TRUE(dm->Rec_Akt_Pracoviste.kod.isEmpty());
  EXPECT_TRUE(dm->Rec_Param_DokPoj.Ordinace.isEmpty());
}

} // namespace
