// The about box before and after login, and the version mark the program file carries.
#include "app/shell/HX_U_Informace.h"
#include "app/shell/verzeprogramu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

struct Stav {
  QString verze, verzeDB, zip, rozhrani, kompilator, stanice;
  bool viditelneDB = false;
};

Stav zobraz() {
  Stav s;
  QTimer::singleShot(0, [&s] {
    ASSERT_NE(HX_F_Informace, nullptr);
    s.verze = HX_F_Informace->L_Verze->text();
    s.verzeDB = HX_F_Informace->L_VerzeDB->text();
    s.zip = HX_F_Informace->L_MetodaZip->text();
    s.rozhrani = HX_F_Informace->L_VerzeRozhraniEReceptu->text();
    s.kompilator = HX_F_Informace->L_Kompilator->text();
    s.stanice = HX_F_Informace->L_ComputerName->text();
    s.viditelneDB = HX_F_Informace->Label_VerzeDB->isVisibleTo(HX_F_Informace) &&
                    HX_F_Informace->L_MetodaInternet->isVisibleTo(HX_F_Informace);
    HX_F_Informace->findChild<QPushButton *>("Button1")->click();
  });
  ZobrazInformaceOAplikaci();
  return s;
}

TEST(Informace, ShowsTheDatabaseAndMethodsOnlyToASignedInUser) {
  THX_F_DM dm;
  Stav s = zobraz();
  EXPECT_EQ(s.verze, hx::shell::VerzeProgramu());
  EXPECT_EQ(s.rozhrani, "202501A");
  EXPECT_FALSE(s.kompilator.isEmpty());
  EXPECT_FALSE(s.stanice.isEmpty());
  EXPECT_FALSE(s.viditelneDB);
  EXPECT_TRUE(s.verzeDB.isEmpty());

  dm.Rec_Akt_Uzivatel.UserName = "novak";
  dm.DatabaseVersion = "1.92.2.1226";
  dm.Akt_Parametry->Rec_Parametry.metodaZip = "TZipMaster";
  s = zobraz();
  EXPECT_TRUE(s.viditelneDB);
  EXPECT_EQ(s.verzeDB, "1.92.2.1226");
  EXPECT_EQ(s.zip, "TZipMaster");
}

TEST(VerzeProgramu, TheProgramFileCarriesItsVersionMark) {
  EXPECT_EQ(hx::shell::VerzeProgramu().count('.'), 3);
  EXPECT_EQ(hx::shell::ZjistiVerziSouboru(QStringLiteral(HX_PROGRAM)), hx::shell::VerzeProgramu());
  EXPECT_TRUE(hx::shell::JeNovejsiVerze("1.10.0.0", "1.9.9.9"));
  EXPECT_FALSE(hx::shell::JeNovejsiVerze("1.92.2.1226", "1.92.2.1226"));
  EXPECT_FALSE(hx::shell::JeNovejsiVerze("1.x", "1.0"));
}

} // namespace
