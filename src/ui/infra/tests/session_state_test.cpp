// Window state across a logout and a login, and the user's default values of forms, on the database.
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_VychoziHodnoty.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkCheckListBox.h"

#include "form_state_fixture.h"
#include "testing/pgtest.h"
#include "ui_fixture.h"

#include <QtCore/QTimer>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>

namespace {

using namespace hx::ui::testing;

class Relace : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    prihlas();
  }
  void prihlas() {
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    dm.NastavSpojeni({}, {});
    dm.NactiNastaveniDokument(kUzivatel);
  }
  void odhlas() {
    dm.UlozNastaveniDokument(kUzivatel);
    dm.UkonciSpojeni();
    dm.XML_Settings = QDomDocument();
    dm.SettingsNode = dm.FormsNode = dm.ParamsNode = QDomElement();
  }
  static constexpr qint32 kUzivatel = 31;
  THX_F_DM dm;
};

/// A list window as the module windows are written: state read when created, written when destroyed.
class THX_F_TEST01 : public TVkForm {
public:
  THX_F_TEST01() {
    setObjectName(QStringLiteral("HX_F_TEST01"));
    setFormStyle(fsMDIChild);
    setFormCaption(QStringLiteral("Kartotéka"));
    resize(420, 300);
    G_Kartoteka = new TVkDBGrid(this);
    G_Kartoteka->setObjectName(QStringLiteral("G_Kartoteka"));
    model = modelSloupcu({"rc", "prijmeni", "jmeno", "pojistovna"});
    G_Kartoteka->setModel(model.get());
    TB_Stranky = new QTabBar(this);
    TB_Stranky->setObjectName(QStringLiteral("TB_Stranky"));
    for (int i = 1; i <= 3; ++i)
      TB_Stranky->setTabData(TB_Stranky->addTab(QStringLiteral("Strana %1").arg(i)), i);
    auto *l = new QVBoxLayout(this);
    l->addWidget(TB_Stranky);
    l->addWidget(G_Kartoteka);
    NactiPoziciOkna(this, false);
    NactiNastaveniGridu(this, G_Kartoteka);
    NactiNastaveniZalozek(this, TB_Stranky);
  }
  ~THX_F_TEST01() override {
    UlozNastaveniZalozek(this, TB_Stranky);
    UlozNastaveniGridu(this, G_Kartoteka);
    UlozPoziciOkna(this, false);
  }
  TVkDBGrid *G_Kartoteka;
  QTabBar *TB_Stranky;
  std::unique_ptr<QStandardItemModel> model;
};

TEST_F(Relace, WindowsRememberPlacementColumnsAndTabsAcrossLogoutAndLogin) {
  Shell shell(true);
  hx::session::RegistrOken::instance().aktivuj();
  Odpovedi odpovedi;
  {
    auto *okno = new THX_F_TEST01;
    okno->ZobrazMDI();
    okno->NastavPozici({33, 22});
    okno->NastavVelikost({380, 260});
    // The user rearranges the columns in the grid-columns dialog, as the list's action does.
    Vytvor_HX_F_SYS01();
    QTimer::singleShot(0, [] {
      auto *seznam = HX_F_SYS01->findChild<TVkCheckListBox *>(QStringLiteral("ChLB_Columns"));
      seznam->setCurrentRow(3);
      HX_F_SYS01->findChild<QPushButton *>(QStringLiteral("B_Nahoru"))->click();
      seznam->setChecked(0, false);
      HX_F_SYS01->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
    });
    HX_F_SYS01->ZmenaNastaveniPrehledu(okno->G_Kartoteka, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
    EXPECT_EQ(HX_F_SYS01, nullptr);
    hx::session::RegistrOken::instance().deaktivuj();
    okno->TB_Stranky->moveTab(2, 0);
    okno->TB_Stranky->setCurrentIndex(1);
    EXPECT_TRUE(okno->Zavri());
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shell.mdi->subWindowList().isEmpty());
  }
  odhlas();
  prihlas();
  auto *okno = new THX_F_TEST01;
  okno->ZobrazMDI();
  EXPECT_EQ(okno->mdiSubWindow()->geometry(), QRect(33, 22, 380, 260));
  EXPECT_EQ(poradiSloupcu(*okno->G_Kartoteka), QStringList({"[rc]", "prijmeni", "pojistovna", "jmeno"}));
  EXPECT_EQ(poradiZalozek(*okno->TB_Stranky), QStringList({"Strana 3", "Strana 1", "Strana 2"}));
  EXPECT_EQ(okno->TB_Stranky->currentIndex(), 1);
  EXPECT_TRUE(odpovedi.zpravy.empty());
  delete okno;
}

TEST_F(Relace, FormDefaultsAreInsertedSilentlyAndReplacedOnlyAfterYes) {
  Odpovedi odpovedi;
  const QUuid uzivatel = QUuid::createUuid();
  TRec_UsersVychoziNastaveniFormularu rec;
  rec.UserId = uzivatel;
  rec.formular = QStringLiteral("HX_F_REG02");
  rec.dataFormulare = QStringLiteral("<Filtr Pojistovna=\"111\"/>");

  TRec_UsersVychoziNastaveniFormularu cteni;
  cteni.UserId = uzivatel;
  cteni.formular = rec.formular;
  EXPECT_FALSE(NactiVychoziHodnotyFormulare(cteni, true));
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, "Načtení výchozích hodnot formuláře");
  EXPECT_EQ(odpovedi.zpravy[0].text, "Výchozí hodnoty pro tento formulář neexistují.");
  EXPECT_FALSE(NactiVychoziHodnotyFormulare(cteni, false));
  EXPECT_EQ(odpovedi.zpravy.size(), 1u);

  EXPECT_TRUE(UlozVychoziHodnotyFormulare(rec));
  EXPECT_EQ(odpovedi.zpravy.size(), 1u) << "a new row is stored without asking";
  ASSERT_TRUE(NactiVychoziHodnotyFormulare(cteni, true));
  EXPECT_EQ(cteni.dataFormulare, rec.dataFormulare);

  rec.dataFormulare = QStringLiteral("<Filtr Pojistovna=\"211\"/>");
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(UlozVychoziHodnotyFormulare(rec));
  ASSERT_EQ(odpovedi.zpravy.size(), 2u);
  EXPECT_EQ(odpovedi.zpravy[1].titulek, "Aktualizace výchozích hodnot formuláře");
  EXPECT_EQ(odpovedi.zpravy[1].text, "Skutečně změnit výchozí hodnoty formuláře?");
  ASSERT_TRUE(NactiVychoziHodnotyFormulare(cteni, false));
  EXPECT_EQ(cteni.dataFormulare, "<Filtr Pojistovna=\"111\"/>");
  odpovedi.odpovedi = {QMessageBox::Yes};
  EXPECT_TRUE(UlozVychoziHodnotyFormulare(rec));
  ASSERT_TRUE(NactiVychoziHodnotyFormulare(cteni, false));
  EXPECT_EQ(cteni.dataFormulare, rec.dataFormulare);

  // Another user's and another form's values are apart.
  TRec_UsersVychoziNastaveniFormularu jiny = cteni;
  jiny.formular = QStringLiteral("HX_F_REG03");
  EXPECT_FALSE(NactiVychoziHodnotyFormulare(jiny, false));

  odpovedi.odpovedi = {QMessageBox::No, QMessageBox::Yes};
  EXPECT_FALSE(ZrusVychoziHodnotyFormulare(rec));
  EXPECT_TRUE(NactiVychoziHodnotyFormulare(cteni, false));
  EXPECT_TRUE(ZrusVychoziHodnotyFormulare(rec));
  EXPECT_EQ(odpovedi.zpravy.back().titulek, "Zrušení výchozích hodnot formuláře");
  EXPECT_FALSE(NactiVychoziHodnotyFormulare(cteni, false));
  const size_t pocet = odpovedi.zpravy.size();
  EXPECT_FALSE(ZrusVychoziHodnotyFormulare(rec));
  EXPECT_EQ(odpovedi.zpravy.size(), pocet) << "nothing to delete: nothing is asked";
}

} // namespace
