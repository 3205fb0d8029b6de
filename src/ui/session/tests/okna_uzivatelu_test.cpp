// The users list and the user detail driven by their control names: search, sorts, deletion, logins, every page saved and read back.
#include "ui/session/HX_F_UZI01.h"
#include "ui/session/HX_F_UZI03.h"

#include "core/data/HX_U_FCE_Loginy.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/session/vybery.h"
#include "core/session/tests/sezeni_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkListView.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using hx::session::MoznostiUzivatele;
using hx::ui::testing::Odpovedi;

// A role name under the prefix hxw. Roles are shared by the whole server and outlive the test
// database, so a short name used here must also stand in the list in TearDownTestSuite, which
// drops the roles.
QString role(const char *nazev) { return hx::testing::jmenoRole("hxw", nazev); }

// Drives the list (HX_F_UZI01) and the detail (HX_F_UZI03), each a single window held in a global
// pointer. The list opens the detail on its current user, and a successful save closes the detail;
// after a new user the list stands on the new row. Closing finishes in the event loop, so a test
// lets events run before it checks that a pointer is null. Rows in Users stay from test to test;
// tests that compare whole lists empty the table first.
class OknaUzivatelu : public hx::testing::SezeniSuite {
protected:
  static void SetUpTestSuite() {
    SezeniSuite::SetUpTestSuite();
    // Two workplaces share one name; each must keep its own values.
    sql("insert into CisPracoviste (kod, naz) values ('01', 'Ambulance'), ('02', 'Poradna'), ('03', 'Ambulance')");
    sql("insert into CisCekarny (kod, naz) values ('C1', 'Čekárna 1'), ('C2', 'Čekárna 2')");
    sql("insert into CisObjednaciKnihy (id, kod, nazev) values (gen_random_uuid(), 'K1', 'Kniha 1'), "
        "(gen_random_uuid(), 'K2', 'Kniha 2')");
    sql("insert into CisSkupinyOpravneni (kod, nazev) values ('LEKARI', 'Lékaři'), ('SESTRY', 'Sestry')");
  }
  static void TearDownTestSuite() {
    zrusRole("hxw", {"novy", "heslo", "login", "zrus", "sam", "existujici", "zavreni"});
    SezeniSuite::TearDownTestSuite();
  }
  void SetUp() override {
    SezeniSuite::SetUp();
    QSqlRecord r;
    // No login dialog runs here, so the signed-in name comes from the server.
    // ListNeedsAnAdministrator shows that the list judges the administrator's rights by this name.
    hx::data::prvniRadek(dm.ADO_Spojeni(), "select current_user", {}, r);
    dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
    dm.Rec_Akt_Uzivatel.kontrolaOpravneni = false;
    dm.zobrazInformaci = [this](const QString &t, const QString &x) { informace << t + " | " + x; };
    dmopr = std::make_unique<THX_F_DMOPR>();
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
  }
  void TearDown() override {
    // The detail goes before the list that opened it, and pending events run while the register,
    // the action module and the session still exist. HX_F_DMOPR is cleared before its object is
    // destroyed, so it does not dangle.
    Uvolni_HX_F_UZI03();
    Uvolni_HX_F_UZI01();
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }

  THX_F_UZI01 *seznam() {
    Vytvor_HX_F_UZI01();
    HX_F_UZI01->ZobrazCiselnik();
    return HX_F_UZI01;
  }
  /// The detail of the user opened from the list, as "Oprava uživatele" opens it.
  THX_F_UZI03 *oprav(qint32 id) {
    THX_F_UZI01 *s = seznam();
    TRec_CisUzi rec;
    rec.UserID = id;
    // A record with UserID alone is enough: the list finds the row and stands on it, and the
    // correction then takes the current row.
    s->CisUziShow(rec);
    s->Act_CisUzi_Oprava->trigger();
    return HX_F_UZI03;
  }
  // Looks items up by the code in column 1, since names repeat: 01 and 03 are both Ambulance.
  // Returns null for an unknown code, so a caller that is not sure of the code has to check the
  // result.
  QTreeWidgetItem *polozka(TVkListView *v, const QString &kod) {
    for (int i = 0; i < v->topLevelItemCount(); ++i)
      if (v->topLevelItem(i)->text(1) == kod)
        return v->topLevelItem(i);
    return nullptr;
  }
  static QStringList prijmeni(THX_F_UZI01 *s) {
    QStringList out;
    // Reads the model of the grid, so it gives the surnames in the displayed order and with the
    // filter applied, not the content of the table.
    QAbstractItemModel *m = s->G_CisUzi->model();
    for (int r = 0; r < m->rowCount(); ++r)
      out << m->index(r, 2).data().toString();
    return out;
  }

  std::unique_ptr<THX_F_DMOPR> dmopr;
  QStringList informace;
};

TEST_F(OknaUzivatelu, TypeAheadNarrowsCompletesAndSortsKeepTheUser) {
  sql("delete from Users");
  pridej("novakj", "Novák", "Jan");
  pridej("novakovae", "Nováková", "Eva");
  pridej("adamekp", "Adámek", "Petr");
  THX_F_UZI01 *s = seznam();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(prijmeni(s), QStringList({"Adámek", "Novák", "Nováková"}));
  EXPECT_EQ(s->windowTitle(), "Číselník uživatelů");

  TVkEdit *e = s->E_VyberPrijmeni;
  QTest::keyClicks(e, "no");
  EXPECT_EQ(prijmeni(s), QStringList({"Novák", "Nováková"}));
  EXPECT_EQ(e->text(), "NovákJan");
  // Two letters were typed, so the selection starts after them: No stays and vákJan is selected.
  // The completion is the surname and first name joined without a space.
  EXPECT_EQ(e->selectedText(), "vákJan");
  // The completion after the first letter gave it the stored letter case; the second one replaced
  // the completed rest, so the applied text is the two typed letters.
  EXPECT_EQ(s->FiltrPrijmeni, "No");
  EXPECT_EQ(s->windowTitle(), "Číselník uživatelů (výběr)");
  // A further character replaces the selection and narrows again.
  QTest::keyClicks(e, "v");
  EXPECT_EQ(s->FiltrPrijmeni, "Nov");
  EXPECT_EQ(e->text(), "NovákJan");
  // Deleting never completes.
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_EQ(e->text(), "No");
  EXPECT_EQ(s->FiltrPrijmeni, "No");
  // No match: an empty list and the beep.
  QTest::keyClicks(e, "x");
  EXPECT_TRUE(prijmeni(s).isEmpty());

  // Switching the order keeps the user and applies only the new order's text.
  e->clear();
  // Clearing the text brings all three rows back, so row 2 is Nováková, whose user name is
  // novakovae.
  s->G_CisUzi->setCurrentIndex(s->G_CisUzi->model()->index(2, 0));
  ASSERT_EQ(s->ZjistiAktualnihoUzivatele().UserName, "novakovae");
  s->Act_CisUzi_TriUserName->trigger();
  EXPECT_TRUE(s->P_FiltrUserName->isVisibleTo(s));
  EXPECT_FALSE(s->P_FiltrPrijmeni->isVisibleTo(s));
  EXPECT_TRUE(s->Act_CisUzi_TriUserName->isChecked());
  EXPECT_FALSE(s->Act_CisUzi_TriPrijmeni->isChecked());
  EXPECT_EQ(s->ZjistiAktualnihoUzivatele().UserName, "novakovae");
  QTest::keyClicks(s->E_VyberUserName, "ada");
  EXPECT_EQ(s->E_VyberUserName->text(), "adamekp");
  s->Act_CisUzi_TriPrijmeni->trigger();
  // The user name text ada must not filter any more once the surname order is back: all three
  // users are listed.
  EXPECT_EQ(prijmeni(s).size(), 3);
}

TEST_F(OknaUzivatelu, TheListLendsItsActionsToTheMainWindowOnlyWhileItIsTheActiveWindow) {
  QMdiArea plocha;
  plocha.resize(1000, 700);
  plocha.show();
  hx::ui::SluzbyShellu &shell = hx::ui::sluzbyShellu();
  // shell refers to services shared by the program, so a copy is kept and put back at the end; the
  // functions set here refer to locals of this test.
  const hx::ui::SluzbyShellu puvodni = shell;
  QAction *pujcena = nullptr;
  shell.mdiArea = [&plocha] { return &plocha; };
  shell.nastavButtonChangeItem = [&pujcena](QAction *a) { pujcena = a; };
  sql("delete from Users");
  pridej("novakj", "Novák", "Jan");
  THX_F_UZI01 *s = seznam();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(prijmeni(s), QStringList{"Novák"});
  ASSERT_EQ(s->mdiSubWindow()->mdiArea(), &plocha);
  // The lent action reaches the shell through nastavButtonChangeItem: the correction while the
  // list is active, null when another subwindow takes over.
  EXPECT_EQ(pujcena, s->Act_CisUzi_Oprava);
  // Its first placement is the middle of the area, not of the screen.
  const QPoint odchylka = s->mdiSubWindow()->geometry().center() - plocha.viewport()->rect().center();
  // manhattanLength adds the two offsets, so 12 across and 8 down, 20 together, still pass, while
  // 15 and 10 do not.
  EXPECT_LE(odchylka.manhattanLength(), 20) << odchylka.x() << "," << odchylka.y();

  QWidget jine;
  QMdiSubWindow *druhe = plocha.addSubWindow(&jine);
  druhe->show();
  plocha.setActiveSubWindow(druhe);
  EXPECT_EQ(pujcena, nullptr) << "another window took the focus: the buttons go back";
  plocha.setActiveSubWindow(s->mdiSubWindow());
  EXPECT_EQ(pujcena, s->Act_CisUzi_Oprava);
  // jine is a local object, so it is taken out of the subwindow that holds it as its child. The
  // list is then freed and its events run while plocha still exists, before the original services
  // return.
  plocha.removeSubWindow(&jine);
  Uvolni_HX_F_UZI01();
  hx::session::zpracujUdalosti();
  shell = puvodni;
}

TEST_F(OknaUzivatelu, DeletionIsRefusedForDependentRowsAndOtherwiseTakesTheUserWhole) {
  sql("delete from Users");
  const QString jmeno = role("zrus");
  pridej("pisar", "Písař", "Karel");
  const qint32 id = pridej(jmeno, "Rušený", "Jan");
  sql("insert into Dekursy (pacId, UserName) values (1, 'pisar')");
  // These rows belong to the user and go with the deletion, unlike the row in Dekursy, which
  // blocks the deletion of pisar.
  sql("insert into UsersNastaveni (UserName, typPar, par) values (?, 'PRC', '01')", {jmeno});
  sql("insert into UsersOpravneni (UserName, skupina) values (?, 'LEKARI')", {jmeno});
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login; grant hx_user to \"%1\"").arg(jmeno));
  THX_F_UZI01 *s = seznam();

  Odpovedi o;
  s->G_CisUzi->setCurrentIndex(s->G_CisUzi->model()->index(0, 0));
  ASSERT_EQ(s->ZjistiAktualnihoUzivatele().UserName, "pisar");
  s->Act_CisUzi_Zrus->trigger();
  // One box and no question: dependent rows are looked for first, so the refusal comes without
  // asking for a confirmation.
  ASSERT_EQ(o.zpravy.size(), 1u);
  EXPECT_EQ(o.zpravy[0].titulek, "Zrušení uživatele");
  EXPECT_TRUE(o.zpravy[0].text.startsWith("Vybraného uživatele nelze zrušit z důvodu závislosti dalších záznamů!"));
  EXPECT_TRUE(o.zpravy[0].text.contains("Dekursy"));
  EXPECT_EQ(pocet("select count(*) from Users"), 2);

  // Yes to the deletion, No to the login, Yes to the rights of working with the data.
  o.zpravy.clear();
  o.odpovedi = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes};
  s->G_CisUzi->setCurrentIndex(s->G_CisUzi->model()->index(1, 0));
  s->Act_CisUzi_Zrus->trigger();
  ASSERT_EQ(o.zpravy.size(), 3u);
  EXPECT_EQ(o.zpravy[0].text, "Opravdu si přejete zrušit uživatele:\n" + jmeno + " - Rušený Jan?");
  EXPECT_EQ(o.zpravy[0].vychozi, QMessageBox::No);
  EXPECT_EQ(o.zpravy[1].text, "Přejete si zrušit login uživatele v databázi?");
  EXPECT_EQ(o.zpravy[2].text, "Přejete si zrušit oprávnění pracovat s daty?");
  EXPECT_EQ(pocet("select count(*) from Users where UserID = ?", {id}), 0);
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = ?", {jmeno}), 0);
  EXPECT_EQ(pocet("select count(*) from UsersOpravneni where UserName = ?", {jmeno}), 0);
  // The role stays because the login question got No, but its right to the data was taken.
  // MaLoginUzivatele is therefore false: it does not ask merely whether a role of that name
  // exists.
  EXPECT_EQ(pocet("select count(*) from pg_roles where rolname = ?", {jmeno}), 1);
  EXPECT_FALSE(hx::session::MaLoginUzivatele(db(), jmeno));
  EXPECT_EQ(prijmeni(s), QStringList{"Písař"});
}

TEST_F(OknaUzivatelu, LoginActionsFollowTheLoginColumn) {
  sql("delete from Users");
  const QString jmeno = role("login");
  pridej(jmeno, "Loginový", "Jan");
  THX_F_UZI01 *s = seznam();
  EXPECT_TRUE(s->Act_CisUzi_VytvorLogin->isEnabled());
  EXPECT_FALSE(s->Act_CisUzi_ZrusLogin->isEnabled());
  Odpovedi o;
  s->Act_CisUzi_VytvorLogin->trigger();
  ASSERT_EQ(o.zpravy.size(), 1u);
  EXPECT_EQ(o.zpravy[0].titulek, "Login (vytvoření)");
  EXPECT_TRUE(o.zpravy[0].text.startsWith("Login byl vytvořen."));
  // Column 0 shows the login as a check mark, and the enabled actions follow it: without a login
  // it can be created, with one it can be dropped.
  EXPECT_EQ(s->G_CisUzi->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_TRUE(s->Act_CisUzi_ZrusLogin->isEnabled());
  EXPECT_FALSE(s->Act_CisUzi_VytvorLogin->isEnabled());

  // With the column hidden no login is asked of the server and every row offers "Vytvoř login".
  s->G_CisUzi->NastavViditelnostSloupce(0, false);
  TRec_CisUzi prazdny;
  // CisUziShow with an empty record refreshes the list with the column now hidden. The login still
  // exists, but as it is not read the list offers to create it.
  s->CisUziShow(prazdny);
  EXPECT_TRUE(s->Act_CisUzi_VytvorLogin->isEnabled());
  s->G_CisUzi->NastavViditelnostSloupce(0, true);
  s->CisUziShow(prazdny);

  s->Act_CisUzi_ZrusLogin->trigger();
  EXPECT_EQ(o.zpravy.back().text, "Login byl zrušen.");
  EXPECT_EQ(pocet("select count(*) from pg_roles where rolname = ?", {jmeno}), 0);
}

TEST_F(OknaUzivatelu, ListNeedsAnAdministrator) {
  dm.Rec_Akt_Uzivatel.UserName = "nikdo_takovy";
  Odpovedi o;
  Vytvor_HX_F_UZI01();
  // A refused list may be deleted during ZobrazCiselnik. QPointer turns null in that case, so the
  // last check does not read a destroyed window and accepts either outcome: gone or not visible.
  QPointer<THX_F_UZI01> s = HX_F_UZI01;
  s->ZobrazCiselnik();
  ASSERT_EQ(o.zpravy.size(), 1u);
  EXPECT_EQ(o.zpravy[0].text, "Údržbu číselníku uživatelů mohou provádět pouze administrátoři databáze!");
  EXPECT_FALSE(s && s->isVisible());
}

// The text fields of the detail and what the tests type into them.
QList<std::pair<TVkEdit *, QString>> texty(THX_F_UZI03 *e, const QString &jmeno) {
  // One table serves both directions: vyplnDetail writes it and the reopened detail is compared
  // with it. The pointers belong to the window passed in, so the list is built again for each new
  // detail. E_Password is not in it, because that field opens empty.
  return {{e->E_Titul, "MUDr."}, {e->E_Jmeno, "Eva"}, {e->E_Prijmeni, "Plná"}, {e->E_TitulZa, "Ph.D."},
          {e->E_Podpis, "MUDr. Eva Plná"}, {e->E_UserName, jmeno}, {e->E_Telefon, "603 111 222"}, {e->E_Email, "eva@ordinace.cz"},
          {e->E_CasovaToleranceVpred, "3"}, {e->E_CasovaToleranceVzad, "30"}, {e->E_KomEmail, "posta@ordinace.cz"},
          {e->E_KomUserName, "posta"}, {e->E_KomPassword, "poštovní heslo"}, {e->E_KomPOP3, "pop3.ordinace.cz"},
          {e->E_KomSMTP, "smtp.ordinace.cz"}, {e->E_IZip_idc_zp, "IDC1"}, {e->E_IZip_prist_heslo, "přístup"},
          {e->E_IZip_osobni_heslo, "osobní"}, {e->E_ErpUcet, "lekar.ldap"}, {e->E_ErpHeslo, "eRecept"},
          {e->E_ErpTelefon, "777 000 111"}};
}

// Fills every page of the detail through its controls.
void vyplnDetail(THX_F_UZI03 *e, const QString &jmeno) {
  for (const auto &[pole, text] : texty(e, jmeno))
    pole->setText(text);
  e->E_Password->setText("Zacatek-123");
  e->CB_Zablokovany->setChecked(true);
  e->CB_DuplicitniLogin->setChecked(true);
  e->CB_KontrolaOpravneni->setChecked(true);
  e->CB_ObdobiZData->setChecked(false);
  e->CB_ElKom->setChecked(true);
  e->CB_IZIP->setChecked(true);
  // The spaces around the number must be gone when it is read back: the test expects 01AB.
  e->E_DigitalniPodpisSerioveCisloCertifikatu->setText(" 01AB ");
  e->E_SerioveCisloCertifikatu_PortalZP_VZP->setText("02CD");
  e->E_SerioveCisloCertifikatu_PortalZP_OstZP->setText("03EF");
  // volba finds the box through a pointer to a member of MoznostiUzivatele, so the tests name the
  // saved option, not the control.
  e->volba(&MoznostiUzivatele::PojKonRegVyk)->setChecked(true);
  e->volba(&MoznostiUzivatele::UctDoklPridAut)->setChecked(false);
  e->volba(&MoznostiUzivatele::DekTiskZobNah)->setChecked(true);
  e->volba(&MoznostiUzivatele::DigPodICAPKCS11)->setChecked(true);
  e->volba(&MoznostiUzivatele::ErpReceptyAut)->setChecked(true);
}

TEST_F(OknaUzivatelu, DetailSavesEveryPageAndReadsItBack) {
  const QString jmeno = role("novy");
  THX_F_UZI01 *s = seznam();
  Odpovedi o;
  s->Act_CisUzi_Novy->trigger();
  THX_F_UZI03 *e = HX_F_UZI03;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->TypOperace, OperaceNovy);
  EXPECT_FALSE(e->CB_ObdobiZData->isChecked() == false);
  EXPECT_TRUE(e->volba(&MoznostiUzivatele::DekTiskPodpisu)->isChecked());
  EXPECT_TRUE(e->E_CasovaToleranceVpred->text().isEmpty());
  vyplnDetail(e, jmeno);

  // The workplaces: the two of one name get their own values in the tables, keyed by their codes.
  e->LV_Pracoviste->topLevelItem(0)->setCheckState(0, Qt::Checked);
  e->LV_Pracoviste->topLevelItem(2)->setCheckState(0, Qt::Checked);
  ASSERT_EQ(e->VLE_ICP->rowCount(), 2);
  EXPECT_EQ(e->VLE_ICP->item(0, 0)->text(), "Ambulance");
  EXPECT_EQ(e->VLE_ICP->item(1, 0)->text(), "Ambulance");
  e->VLE_ICP->item(0, 1)->setText("11111111");
  e->VLE_ICP->item(1, 1)->setText("33333333");
  // A pick through the doctors' codebook fills the cell.
  hx::session::sluzbyVyberu().VyberCisVar = [](TRec_CisVar &r) {
    r.kod = "000777";
    return true;
  };
  e->VLE_StrediskaEditButtonClick(1);
  hx::session::sluzbyVyberu().VyberCisVar = nullptr;
  EXPECT_EQ(e->VLE_Strediska->item(1, 1)->text(), "000777");
  ASSERT_EQ(e->CB_VychoziPracoviste->count(), 2);
  e->CB_VychoziPracoviste->setCurrentIndex(1);
  polozka(e->LV_Cekarny, "C2")->setCheckState(0, Qt::Checked);
  polozka(e->LV_ObjednaciKnihy, "K1")->setCheckState(0, Qt::Checked);
  polozka(e->LV_ObjednaciKnihy, "K2")->setCheckState(0, Qt::Checked);
  e->CB_VychoziObjednaciKniha->setCurrentIndex(0);
  polozka(e->LV_Opravneni, "SESTRY")->setCheckState(0, Qt::Checked);

  // No login of the name yet: the question, Yes, and the login gets the typed password.
  e->B_Ulozit->click();
  ASSERT_EQ(o.zpravy.size(), 1u);
  EXPECT_EQ(o.zpravy[0].titulek, "Nový uživatel");
  EXPECT_EQ(o.zpravy[0].text, "V evidenci databáze dosud neexistuje login uvedeného uživatelského jména.\n\n"
                              "Přejete si vložit login do databáze a nastavit oprávnění pracovat s daty?");
  EXPECT_TRUE(hx::session::MaLoginUzivatele(db(), jmeno));
  // The typed password goes to the server's login as a SCRAM verifier; the Password column of the
  // new row stays null.
  EXPECT_EQ(pocet("select count(*) from pg_authid where rolname = ? and rolpassword like 'SCRAM-SHA-256$%'", {jmeno}), 1);
  EXPECT_EQ(pocet("select count(*) from Users where UserName = ? and Password is null", {jmeno}), 1);
  hx::session::zpracujUdalosti();
  EXPECT_EQ(HX_F_UZI03, nullptr);
  EXPECT_EQ(s->ZjistiAktualnihoUzivatele().UserName, jmeno);

  // Opened again, every control shows what was saved.
  s->Act_CisUzi_Oprava->trigger();
  e = HX_F_UZI03;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->TypOperace, OperaceOprava);
  EXPECT_TRUE(e->E_UserName->isReadOnly());
  // The field of another user's password can be written but opens empty; for the signed-in user's
  // own row it is read-only.
  EXPECT_FALSE(e->E_Password->isReadOnly());
  EXPECT_TRUE(e->E_Password->text().isEmpty());
  for (const auto &[pole, text] : texty(e, jmeno))
    EXPECT_EQ(pole->text(), text) << pole->objectName().toStdString();
  EXPECT_EQ(e->E_DigitalniPodpisSerioveCisloCertifikatu->text(), "01AB");
  EXPECT_EQ(e->E_SerioveCisloCertifikatu_PortalZP_VZP->text(), "02CD");
  EXPECT_EQ(e->E_SerioveCisloCertifikatu_PortalZP_OstZP->text(), "03EF");
  for (QCheckBox *c : {e->CB_Zablokovany, e->CB_DuplicitniLogin, e->CB_KontrolaOpravneni, e->CB_ElKom, e->CB_IZIP})
    EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
  EXPECT_FALSE(e->CB_ObdobiZData->isChecked());
  EXPECT_TRUE(e->volba(&MoznostiUzivatele::PojKonRegVyk)->isChecked());
  EXPECT_FALSE(e->volba(&MoznostiUzivatele::UctDoklPridAut)->isChecked());
  EXPECT_TRUE(e->volba(&MoznostiUzivatele::DekTiskZobNah)->isChecked());
  EXPECT_TRUE(e->volba(&MoznostiUzivatele::DekTiskPodpisu)->isChecked());
  EXPECT_TRUE(e->volba(&MoznostiUzivatele::DigPodICAPKCS11)->isChecked());
  EXPECT_TRUE(e->CB_Erp->isChecked());
  EXPECT_EQ(e->LV_Pracoviste->topLevelItem(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(e->LV_Pracoviste->topLevelItem(1)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(e->LV_Pracoviste->topLevelItem(2)->checkState(0), Qt::Checked);
  EXPECT_EQ(e->CB_VychoziPracoviste->currentIndex(), 1);
  ASSERT_EQ(e->VLE_ICP->rowCount(), 2);
  EXPECT_EQ(e->VLE_ICP->item(0, 1)->text(), "11111111");
  EXPECT_EQ(e->VLE_ICP->item(1, 1)->text(), "33333333");
  EXPECT_EQ(e->VLE_Strediska->item(1, 1)->text(), "000777");
  EXPECT_EQ(polozka(e->LV_Cekarny, "C2")->checkState(0), Qt::Checked);
  EXPECT_EQ(polozka(e->LV_Cekarny, "C1")->checkState(0), Qt::Unchecked);
  EXPECT_EQ(polozka(e->LV_ObjednaciKnihy, "K2")->checkState(0), Qt::Checked);
  EXPECT_EQ(e->CB_VychoziObjednaciKniha->currentIndex(), 0);
  EXPECT_EQ(polozka(e->LV_Opravneni, "SESTRY")->checkState(0), Qt::Checked);
  // The rights page shows because CB_KontrolaOpravneni was saved checked; unchecking that box
  // hides it, as DetailRulesOfItsFields tests.
  EXPECT_TRUE(e->PC_Nastaveni->isTabVisible(e->PC_Nastaveni->indexOf(e->TS_Opravneni)));

  // Unchecking a workplace takes its rows from the tables and its place as the default.
  e->LV_Pracoviste->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(e->VLE_ICP->rowCount(), 1);
  EXPECT_EQ(e->VLE_ICP->item(0, 1)->text(), "11111111");
  // The default was index 1, the workplace just unchecked, so the choice falls to -1, none, and
  // does not slide to the remaining one.
  EXPECT_EQ(e->CB_VychoziPracoviste->currentIndex(), -1);
  e->B_Zavrit->click();
}

TEST_F(OknaUzivatelu, DetailRulesOfItsFields) {
  THX_F_UZI01 *s = seznam();
  Odpovedi o;
  s->Act_CisUzi_Novy->trigger();
  THX_F_UZI03 *e = HX_F_UZI03;
  ASSERT_NE(e, nullptr);
  // The controls carry their names as object names.
  for (const char *nazev :
       {"E_Titul", "E_Jmeno", "E_Prijmeni", "E_TitulZa", "E_Podpis", "E_UserName", "E_Password", "E_Telefon", "E_Email",
        "PC_Nastaveni", "B_Ulozit", "B_Zavrit", "CB_Zablokovany", "CB_DuplicitniLogin", "CB_KontrolaOpravneni",
        "CB_Administrator", "CB_BackupOperator", "CB_ObdobiZData", "E_CasovaToleranceVpred", "E_CasovaToleranceVzad",
        "LV_Pracoviste", "CB_VychoziPracoviste", "LV_Cekarny", "LV_ObjednaciKnihy", "CB_VychoziObjednaciKniha",
        "VLE_Strediska", "VLE_ICP", "VLE_Ordinace", "VLE_PSymboly", "CB_DokPojKontrolovatExistenciRegulacnichVykonu",
        "CB_DokPojKontrolovatExistenciVykonu", "CB_UctyDokladyPridelovatAutomaticky", "CB_UctyPtatSeNaUzivatele",
        "CB_AutomatickyZakladatRegulacniPoplatky", "CB_KontrolovatExistenciRegulacnichPoplatku", "CB_AnamTiskPodpisu",
        "CB_AnamTiskZobrazeniNahledu", "CB_DekTiskAnamnez", "CB_DekTiskZadanek", "CB_DekTiskReceptu", "CB_DekTiskVykonu",
        "CB_DekTiskLeku", "CB_DekTiskPodpisu", "CB_DekTiskZobrazeniNahledu", "CB_ZprTiskZadanek", "CB_ZprTiskReceptu",
        "CB_ZprTiskLeku", "CB_ZprTiskPodpisu", "CB_ZprTiskPokZprav", "CB_ZprTiskZobrazeniNahledu", "CB_ElKom", "E_KomEmail",
        "E_KomUserName", "E_KomPassword", "E_KomPOP3", "E_KomSMTP", "CB_IZIP", "E_IZip_idc_zp", "E_IZip_prist_heslo",
        "E_IZip_osobni_heslo", "TS_Opravneni", "LV_Opravneni", "CB_DigitalniPodpisAutomatickyPodepisovat",
        "E_DigitalniPodpisSerioveCisloCertifikatu", "CB_DigitalniPodpis_ICA_PKSC11", "E_SerioveCisloCertifikatu_PortalZP_VZP",
        "E_SerioveCisloCertifikatu_PortalZP_OstZP", "Act_QCertInfo", "Akt_KCertInfo_VZP", "Act_KCertInfo_OstZP", "CB_Erp",
        "E_ErpUcet", "E_ErpHeslo", "E_ErpTelefon", "Act_Ulozit", "Act_Zavrit"})
    EXPECT_NE(e->findChild<QObject *>(QString::fromLatin1(nazev)), nullptr) << nazev;
  QStringList stranky;
  for (int i = 0; i < e->PC_Nastaveni->count(); ++i)
    stranky << e->PC_Nastaveni->tabText(i);
  EXPECT_EQ(stranky, QStringList({"Provozní parametry", "Pracoviště", "Čekárny", "Objednací knihy", "Nastavení středisek",
                                  "Nastavení IČP", "Nastavení ordinací", "Nastavení p.symbolů", "Pořízení dok. pro poj.",
                                  "Účty za ošetření", "Tisk záznamů", "Poštovní komunikace", "IZIP", "Oprávnění",
                                  "Digitální podpis", "eRecept"}));

  // Each tolerance label names what its field edits: "vpřed" lets a record lie after today.
  auto popis = [](QWidget *pole) {
    // Finds the label through its buddy, the link that ties it to the field, so a label swapped
    // with its neighbour's is caught. An empty string means that no label belongs to the field.
    for (QLabel *l : pole->parentWidget()->findChildren<QLabel *>())
      if (l->buddy() == pole)
        return l->text();
    return QString();
  };
  EXPECT_EQ(popis(e->E_CasovaToleranceVpred), "Časová tolerance budoucích záznamů (dny):");
  EXPECT_EQ(popis(e->E_CasovaToleranceVzad), "Časová tolerance předchozích záznamů (dny):");

  // The administrator box disables the backup operator box; the rights page follows its box.
  e->CB_Administrator->setChecked(true);
  EXPECT_FALSE(e->CB_BackupOperator->isEnabled());
  e->CB_Administrator->setChecked(false);
  EXPECT_TRUE(e->CB_BackupOperator->isEnabled());
  e->CB_KontrolaOpravneni->setChecked(false);
  EXPECT_FALSE(e->PC_Nastaveni->isTabVisible(e->PC_Nastaveni->indexOf(e->TS_Opravneni)));
  e->CB_ElKom->setChecked(false);
  EXPECT_FALSE(e->E_KomEmail->isEnabled());
  e->CB_ElKom->setChecked(true);
  EXPECT_TRUE(e->E_KomSMTP->isEnabled());

  // The checks, in their order, with the caption of the box; the window stays open.
  e->B_Ulozit->click();
  ASSERT_EQ(o.zpravy.size(), 1u);
  EXPECT_EQ(o.zpravy[0].titulek, "Chyba zadaných údajů");
  EXPECT_EQ(o.zpravy[0].text, "Příjmení musí být vyplněné!");
  e->E_Prijmeni->setText("Kontrolní");
  e->B_Ulozit->click();
  EXPECT_EQ(o.zpravy.back().text, "Uživatelské jméno musí být vyplněné!");
  e->E_UserName->setText("kontrolni");
  e->B_Ulozit->click();
  EXPECT_EQ(o.zpravy.back().text, "E-mail pro elektronickou komunikaci musí být vyplněn!");
  // The field at fault lies on a page that need not be in front, so the failed check brings its
  // page forward.
  EXPECT_EQ(e->PC_Nastaveni->currentWidget(), e->E_KomEmail->parentWidget());
  EXPECT_EQ(HX_F_UZI03, e);
  EXPECT_EQ(pocet("select count(*) from Users where UserName = 'kontrolni'"), 0);

  // A new user's user name and signature are proposed from the name.
  e->E_Podpis->clear();
  e->E_Titul->setText("MUDr.");
  e->E_Jmeno->setText("Jan");
  // The event is sent straight to the field, so the proposal does not depend on the window being
  // active. Title, first name and the surname set earlier give MUDr. Jan Kontrolní.
  QFocusEvent fokus(QEvent::FocusIn);
  QApplication::sendEvent(e->E_Podpis, &fokus);
  EXPECT_EQ(e->E_Podpis->text(), "MUDr. Jan Kontrolní");
  e->B_Zavrit->click();

  // The certificate information without a store tells it was not found.
  Vytvor_HX_F_UZI03();
  e = HX_F_UZI03;
  e->E_SerioveCisloCertifikatu_PortalZP_VZP->setText("99");
  e->Akt_KCertInfo_VZP->trigger();
  EXPECT_EQ(o.zpravy.back().titulek, "Informace o certifikátu");
  EXPECT_EQ(o.zpravy.back().text, "!!! POZOR - Certifikát SN - 99 nebyl nalezen !!!");
}

// Typed values and a close: "Zrušit" keeps the window and the text, "Ne" drops them, "Ano" saves first;
// a window merely opened and closed asks nothing.
TEST_F(OknaUzivatelu, ClosingTheDetailWithTypedValuesAsksFirst) {
  const QString jmeno = role("zavreni");
  THX_F_UZI01 *s = seznam();
  Odpovedi o;
  s->Act_CisUzi_Novy->trigger();
  ASSERT_NE(HX_F_UZI03, nullptr);
  // A new detail opens with some boxes already checked by default; these do not count as typed, so
  // it closes without a question.
  HX_F_UZI03->B_Zavrit->click();
  EXPECT_TRUE(o.zpravy.empty()) << "nothing was typed";
  ASSERT_TRUE(QTest::qWaitFor([] { return HX_F_UZI03 == nullptr; }, 10000));

  s->Act_CisUzi_Novy->trigger();
  THX_F_UZI03 *e = HX_F_UZI03;
  ASSERT_NE(e, nullptr);
  e->E_Prijmeni->setFocus();
  hx::ui::testing::napis(e->E_Prijmeni, "Šťastná");
  o.odpovedi = {QMessageBox::Cancel};
  e->B_Zavrit->click();
  ASSERT_EQ(o.zpravy.size(), 1u);
  EXPECT_EQ(o.zpravy[0].titulek, "Číselník uživatelů - detail");
  EXPECT_EQ(o.zpravy[0].tlacitka, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // A close that was still pending would finish in these events, so the pointer is checked after
  // them.
  hx::session::zpracujUdalosti();
  ASSERT_EQ(HX_F_UZI03, e) << "Zrušit keeps the window";
  EXPECT_EQ(e->E_Prijmeni->text(), "Šťastná");

  // Esc (the window's cancel button) asks too; "Ano" runs the save, which closes the window.
  e->E_UserName->setFocus();
  hx::ui::testing::napis(e->E_UserName, jmeno);
  // The first answer lets the close save. The other two are for questions of the save itself, such
  // as whether to create the login that this name does not have yet.
  o.odpovedi = {QMessageBox::Yes, QMessageBox::No, QMessageBox::No};
  QTest::keyClick(e->E_UserName, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([] { return HX_F_UZI03 == nullptr; }, 10000));
  EXPECT_EQ(o.zpravy[1].titulek, "Číselník uživatelů - detail");
  EXPECT_EQ(pocet("select count(*) from Users where UserName = ? and prijmeni = 'Šťastná'", {jmeno}), 1);

  // A save that fails its checks keeps the window open; "Ne" then closes it without a row.
  s->Act_CisUzi_Novy->trigger();
  e = HX_F_UZI03;
  ASSERT_NE(e, nullptr);
  e->E_Jmeno->setFocus();
  hx::ui::testing::napis(e->E_Jmeno, "Jiřina");
  o.zpravy.clear();
  // Yes starts the save and Ok closes its error box: only the first name was typed, so the surname
  // check stops it. A save that fails must also stop the close, or the typed text would be lost.
  o.odpovedi = {QMessageBox::Yes, QMessageBox::Ok};
  e->B_Zavrit->click();
  ASSERT_EQ(o.zpravy.size(), 2u);
  EXPECT_EQ(o.zpravy[1].text, "Příjmení musí být vyplněné!");
  hx::session::zpracujUdalosti();
  ASSERT_EQ(HX_F_UZI03, e);
  o.odpovedi = {QMessageBox::No};
  e->B_Zavrit->click();
  ASSERT_TRUE(QTest::qWaitFor([] { return HX_F_UZI03 == nullptr; }, 10000));
  EXPECT_EQ(pocet("select count(*) from Users where jmeno = 'Jiřina'"), 0);
}

TEST_F(OknaUzivatelu, TheListAsksForTheDetailsTypedValuesBeforeItReusesOrClosesIt) {
  const qint32 id = pridej("dalsi", "Další", "Karel");
  THX_F_UZI01 *s = seznam();
  Odpovedi o;
  s->Act_CisUzi_Novy->trigger();
  THX_F_UZI03 *e = HX_F_UZI03;
  ASSERT_NE(e, nullptr);
  e->E_Prijmeni->setFocus();
  hx::ui::testing::napis(e->E_Prijmeni, "Rozepsaná");

  // The list opens another user into the same detail: "Zrušit" keeps what was typed.
  o.odpovedi = {QMessageBox::Cancel};
  TRec_CisUzi rec;
  rec.UserID = id;
  s->CisUziShow(rec);
  s->Act_CisUzi_Oprava->trigger();
  ASSERT_EQ(o.zpravy.size(), 1u);
  EXPECT_EQ(o.zpravy[0].tlacitka, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  hx::session::zpracujUdalosti();
  ASSERT_EQ(HX_F_UZI03, e);
  EXPECT_EQ(e->E_Prijmeni->text(), "Rozepsaná");

  // "Ne" lets the typed values go, and the other user is shown.
  o.odpovedi = {QMessageBox::No};
  // The list still stands on the user with id, so the same action can simply be repeated; this
  // time No discards Rozepsaná and the detail is filled with Další.
  s->Act_CisUzi_Oprava->trigger();
  EXPECT_EQ(o.zpravy.size(), 2u);
  e = HX_F_UZI03;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->E_Prijmeni->text(), "Další");
  EXPECT_EQ(pocet("select count(*) from Users where prijmeni = 'Rozepsaná'"), 0);

  // Closing the list closes the detail with it, and asks the same.
  e->E_Jmeno->setFocus();
  hx::ui::testing::napis(e->E_Jmeno, "Karla");
  o.odpovedi = {QMessageBox::Cancel};
  // Closing the list depends on the detail: Cancel in the detail's question has to stop both
  // windows, which is why both pointers are checked.
  s->Act_CisUzi_Exit->trigger();
  hx::session::zpracujUdalosti();
  ASSERT_EQ(o.zpravy.size(), 3u);
  EXPECT_EQ(o.zpravy[2].titulek, "Číselník uživatelů - detail");
  ASSERT_EQ(HX_F_UZI03, e) << "Zrušit keeps the detail, and the list with it";
  EXPECT_EQ(HX_F_UZI01, s);
  o.odpovedi = {QMessageBox::No};
  s->Act_CisUzi_Exit->trigger();
  ASSERT_TRUE(QTest::qWaitFor([] { return HX_F_UZI01 == nullptr && HX_F_UZI03 == nullptr; }, 10000));
  EXPECT_EQ(pocet("select count(*) from Users where jmeno = 'Karla'"), 0);
}

TEST_F(OknaUzivatelu, NewUserOfAnExistingLoginGivesItTheTypedPassword) {
  const QString jmeno = role("existujici");
  // The role is created without a password, so the SCRAM value found later can come only from the
  // text typed into the detail.
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login; grant hx_user to \"%1\"").arg(jmeno));
  THX_F_UZI01 *s = seznam();
  Odpovedi o;
  s->Act_CisUzi_Novy->trigger();
  THX_F_UZI03 *e = HX_F_UZI03;
  ASSERT_NE(e, nullptr);
  e->E_Prijmeni->setText("Existující");
  e->E_UserName->setText(jmeno);
  e->E_Password->setText("Heslo-pro-login-1");
  e->B_Ulozit->click();
  // The login and its membership are there: no question at all.
  EXPECT_TRUE(o.zpravy.empty()) << o.zpravy.front().text.toStdString();
  EXPECT_EQ(pocet("select count(*) from pg_authid where rolname = ? and rolpassword like 'SCRAM-SHA-256$%'", {jmeno}), 1);
  EXPECT_EQ(pocet("select count(*) from Users where UserName = ? and Password is null", {jmeno}), 1);
}

TEST_F(OknaUzivatelu, CorrectionChangesThePasswordAndRolesOnTheServerOnly) {
  const QString jmeno = role("heslo");
  const qint32 id = pridej(jmeno, "Heslový", "Jan");
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login; grant hx_user to \"%1\"").arg(jmeno));
  Odpovedi o;
  THX_F_UZI03 *e = oprav(id);
  ASSERT_NE(e, nullptr);
  // The row is held while the detail is open.
  {
    // PostgreSQL row locks do not conflict within one session, so the exception shows that the row
    // is held on another connection than db(). The braces end this transaction before the save
    // needs the row.
    hx::data::Transakce t(db());
    QSqlRecord r;
    EXPECT_THROW(hx::data::zamkniRadek(db(), "Users", "UserID", id, r), EHX_Databaze);
  }
  e->E_Password->setText("Nove-heslo-42");
  e->CB_Administrator->setChecked(true);
  e->B_Ulozit->click();
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(o.zpravy.empty()) << o.zpravy.front().text.toStdString();
  EXPECT_EQ(pocet("select count(*) from pg_authid where rolname = ? and rolpassword like 'SCRAM-SHA-256$%'", {jmeno}), 1);
  EXPECT_EQ(pocet("select count(*) from Users where UserID = ? and Password is null", {id}), 1);
  EXPECT_TRUE(dm.IsUserSysAdmin(jmeno));
  // And off again.
  HX_F_UZI01->Act_CisUzi_Oprava->trigger();
  // The save closed the detail, so it was opened again from the list; the box must take the role's
  // administrator rights away as well as grant them.
  HX_F_UZI03->CB_Administrator->setChecked(false);
  HX_F_UZI03->B_Ulozit->click();
  EXPECT_FALSE(dm.IsUserSysAdmin(jmeno));
}

TEST_F(OknaUzivatelu, FailedSaveEndsItsTransactionAndKeepsTheRow) {
  const qint32 id = pridej("selhava", "Původní", "Jan");
  THX_F_UZI03 *e = oprav(id);
  ASSERT_NE(e, nullptr);
  // The constraint makes the save fail in the rights, while the changed surname belongs to the
  // same save. The checks afterwards prove that a failure in one table undoes the others.
  sql("alter table UsersOpravneni add constraint hx_test_selhani check (skupina <> 'LEKARI')");
  e->E_Prijmeni->setText("Změněné");
  polozka(e->LV_Opravneni, "LEKARI")->setCheckState(0, Qt::Checked);
  e->CB_KontrolaOpravneni->setChecked(true);
  Odpovedi o;
  e->B_Ulozit->click();
  ASSERT_EQ(o.zpravy.size(), 1u);
  EXPECT_EQ(o.zpravy[0].titulek, "Uložení uživatele");
  EXPECT_TRUE(o.zpravy[0].text.startsWith("Údaje uživatele se nepodařilo uložit, nic nebylo uloženo."));
  EXPECT_EQ(pocet("select count(*) from Users where UserID = ? and prijmeni = 'Původní'", {id}), 1);
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = 'selhava'"), 0);
  // The detail holds its row again and saves once the cause is gone.
  EXPECT_EQ(HX_F_UZI03, e);
  {
    // Ending the failed transaction also releases its row locks, so the detail has to lock the row
    // anew; without that another session could change it while the window is still open.
    hx::data::Transakce t(db());
    QSqlRecord r;
    EXPECT_THROW(hx::data::zamkniRadek(db(), "Users", "UserID", id, r), EHX_Databaze);
  }
  // The suite shares the table, so the constraint must go for later tests as well as for the
  // second save.
  sql("alter table UsersOpravneni drop constraint hx_test_selhani");
  e->B_Ulozit->click();
  EXPECT_EQ(pocet("select count(*) from Users where UserID = ? and prijmeni = 'Změněné'", {id}), 1);
  EXPECT_EQ(pocet("select count(*) from UsersOpravneni where UserName = 'selhava'"), 1);
}

TEST_F(OknaUzivatelu, UnknownWorkplaceCodesAreShownAndKept) {
  const qint32 id = pridej("stary", "Starý", "Jan");
  // ZRUSENE and CX stand in no codebook, 02 does. ZRUSENE is also the default workplace, so losing
  // it would lose the default too.
  sql("insert into UsersNastaveni (UserName, typPar, par, vychozi) values ('stary', 'PRC', 'ZRUSENE', 1), "
      "('stary', 'PRC', '02', 0), ('stary', 'CEK', 'CX', 0)");
  sql("insert into UsersParametry (UserName, typPar, parName, parValue) values ('stary', 'strediska_ICP', 'ZRUSENE', '87654321'), "
      "('stary', 'strediska_ICP', '02', '22222222')");
  THX_F_UZI03 *e = oprav(id);
  ASSERT_NE(e, nullptr);
  QTreeWidgetItem *zrusene = polozka(e->LV_Pracoviste, "ZRUSENE");
  ASSERT_NE(zrusene, nullptr);
  EXPECT_EQ(zrusene->checkState(0), Qt::Checked);
  ASSERT_EQ(e->VLE_ICP->rowCount(), 2);
  EXPECT_EQ(e->VLE_ICP->item(0, 0)->text(), "Poradna");
  // A code without a codebook row has no name, so the table shows the code itself and puts it
  // after the known Poradna.
  EXPECT_EQ(e->VLE_ICP->item(1, 0)->text(), "ZRUSENE");
  EXPECT_EQ(e->VLE_ICP->item(1, 1)->text(), "87654321");
  // Saved with nothing changed: a save that wrote back only the codes found in the codebooks would
  // drop these rows without a word to the user.
  e->B_Ulozit->click();
  EXPECT_EQ(pocet("select count(*) from UsersParametry where UserName = 'stary' and parName = 'ZRUSENE' and parValue = '87654321'"), 1);
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = 'stary' and typPar = 'PRC' and par = 'ZRUSENE' and vychozi = 1"),
            1);
  EXPECT_EQ(pocet("select count(*) from UsersNastaveni where UserName = 'stary' and typPar = 'CEK' and par = 'CX'"), 1);
}

TEST_F(OknaUzivatelu, CorrectingOneselfKeepsThePasswordToTheDialogAndTheGuard) {
  const QString jmeno = role("sam");
  const qint32 id = pridej(jmeno, "Sám", "Jan");
  THX_F_UZI01 *s = seznam();
  dm.Rec_Akt_Uzivatel.UserName = jmeno;
  // Q_UsersLock is the guard that holds the signed-in user's key. It is set by hand, since no
  // login dialog ran here.
  ASSERT_TRUE(dm.NastavZamekUsersLock(jmeno));
  TRec_CisUzi rec;
  rec.UserID = id;
  Vytvor_HX_F_UZI03();
  HX_F_UZI03->OpravaUzivatele(rec);
  THX_F_UZI03 *e = HX_F_UZI03;
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->E_Password->isReadOnly());
  // The guard is let go while the signed-in user's own row is open and must be active again after
  // the close.
  EXPECT_FALSE(dm.Q_UsersLock.jeAktivni());
  e->B_Zavrit->click();
  EXPECT_TRUE(dm.Q_UsersLock.jeAktivni());

  // The detail of oneself that the list then fills with another user, who may sign in more than once,
  // gives the guard back all the same.
  const qint32 jiny = pridej("vicekrat", "Vícekrát", "Petr");
  // Duplicate login is the trap: whether to take the guard back must be decided by the user the
  // detail was opened for, not by the one it shows now.
  sql("update Users set duplicitniLogin = 1 where UserID = ?", {jiny});
  Vytvor_HX_F_UZI03();
  HX_F_UZI03->OpravaUzivatele(rec);
  ASSERT_NE(HX_F_UZI03, nullptr);
  EXPECT_FALSE(dm.Q_UsersLock.jeAktivni());
  rec.UserID = jiny;
  s->CisUziShow(rec);
  s->Act_CisUzi_Oprava->trigger();
  ASSERT_NE(HX_F_UZI03, nullptr);
  EXPECT_EQ(HX_F_UZI03->E_Prijmeni->text(), "Vícekrát");
  // The guard is back as soon as the list changes the user, before the detail closes, and closing
  // it must not let the guard go again.
  EXPECT_TRUE(dm.Q_UsersLock.jeAktivni());
  HX_F_UZI03->B_Zavrit->click();
  EXPECT_TRUE(dm.Q_UsersLock.jeAktivni());
  dm.UvolniZamekUsersLock();
}

} // namespace
