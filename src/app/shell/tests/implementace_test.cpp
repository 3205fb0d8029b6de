// Integration settings: registry reading rules, imaging type rules, path checks, values taken once written.
#include "app/shell/HX_U_Implementace.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/radiogroup.h"
#include "platform/registry.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

namespace {

using hx::platform::Registry;

const QString kZaklad = QStringLiteral("SOFTWARE\\Tarvin\\HX");

class Implementace : public ::testing::Test {
protected:
  void SetUp() override {
    soubor = tmp.filePath("registry.ini");
    program = tmp.filePath("ekg.exe");
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy.append(z.text);
      return QMessageBox::Ok;
    };
  }
  void TearDown() override { hx::ui::odpovedZpravy() = nullptr; }

  /// Runs the dialog over the data module's record; `kroky` end it with a button.
  bool otevri(const std::function<void(THX_F_Implementace &)> &kroky) {
    THX_F_Implementace dialog;
    dialog.SouborRegistru = soubor;
    QTimer::singleShot(0, [&] { kroky(dialog); });
    return dialog.NastaveniImplementace();
  }

  QTemporaryDir tmp;
  QString soubor;
  QString program;
  THX_F_DM dm;
  QStringList zpravy;
};

TEST_F(Implementace, ReaderTakesOnlyPresentGroupsAndKnownTypes) {
  TRec_Implementace rec;
  rec.TypImplementaceRVG = ImplementaceRVG_VixWin;
  rec.Param1RVG = "zustava";
  {
    Registry r(soubor);
    NactiAktImplementace(r, rec);
    EXPECT_FALSE(rec.ImplementaceEKG) << "no base key, nothing changes";
    r.writeBool(kZaklad, "EKGImplementace", true);
    r.writeInteger(kZaklad, "EKGTyp", 1);
    r.writeString(kZaklad, "EKGProgram", "C:\\BTL\\btl.exe");
    r.writeBool(kZaklad, "RVGImplementace", true);
    r.writeInteger(kZaklad, "RVGTyp", 14);
    r.writeString(kZaklad, "RVGProgram", "C:\\x.exe");
    r.writeString(kZaklad, "Cesta_PKCS11_ICA", "/opt/ica");
  }
  const Registry r(soubor);
  NactiAktImplementace(r, rec);
  EXPECT_TRUE(rec.ImplementaceEKG);
  EXPECT_EQ(rec.ProgramEKG, "C:\\BTL\\btl.exe");
  EXPECT_TRUE(rec.ImplementaceRVG);
  EXPECT_EQ(rec.TypImplementaceRVG, ImplementaceRVG_VixWin) << "RVGTyp 14 leaves the type";
  EXPECT_EQ(rec.Param1RVG, "zustava") << "RVGParam1 absent";
  EXPECT_FALSE(rec.ImplementaceRust);
  EXPECT_EQ(rec.Cesta_PKCS11_ICA, "/opt/ica");
}

TEST_F(Implementace, DigoraNeedsNoProgramAndWritesNoExtraPath) {
  dm.Rec_Akt_Implementace.Param1RVG = "stare";
  {
    Registry r(soubor);
    r.writeString(kZaklad, "RVGParam1", "stare");
  }
  EXPECT_TRUE(otevri([](THX_F_Implementace &d) {
    d.ChB_ImplementaceRVG->setChecked(true);
    d.RG_TypRVG->setItemIndex(ImplementaceRVG_Digora);
    EXPECT_TRUE(d.FE_ProgramRVG->text().isEmpty());
    EXPECT_TRUE(d.FE_ProgramRVG->isHidden());
    EXPECT_TRUE(d.FE_MailslotRVG->isHidden());
    EXPECT_TRUE(d.DE_DataRVG->isHidden());
    d.B_OK->click();
  }));
  const Registry r(soubor);
  EXPECT_EQ(r.readInteger(kZaklad, "RVGTyp"), 6);
  EXPECT_EQ(r.readString(kZaklad, "RVGProgram", "?"), "");
  EXPECT_FALSE(r.valueExists(kZaklad, "RVGParam1"));
  EXPECT_EQ(dm.Rec_Akt_Implementace.TypImplementaceRVG, ImplementaceRVG_Digora);
  EXPECT_TRUE(dm.Rec_Akt_Implementace.Param1RVG.isEmpty());
}

TEST_F(Implementace, TypeChangesKeepATypedMailslotAndSetTheDefaults) {
  otevri([](THX_F_Implementace &d) {
    d.ChB_ImplementaceRVG->setChecked(true);
    d.RG_TypRVG->setItemIndex(ImplementaceRVG_Sidexis);
    EXPECT_EQ(d.FE_MailslotRVG->text(), "C:\\Sidexis\\PDATA\\siomin.sdx");
    EXPECT_EQ(d.FE_ProgramRVG->text(), "C:\\Sidexis\\Sidexis.exe");
    d.FE_MailslotRVG->setText("/srv/sidexis/mail.sdx");
    d.RG_TypRVG->setItemIndex(ImplementaceRVG_CarestreamDentalImagingSoftware);
    EXPECT_FALSE(d.DE_DataRVG->isHidden());
    EXPECT_TRUE(d.FE_MailslotRVG->isHidden());
    EXPECT_EQ(d.DE_DataRVG->text(), "C:\\USERS\\PUBLIC\\DOCUMENTS\\CARESTREAM\\DB");
    d.FE_ProgramRVG->setText("/srv/worklist-program");
    d.RG_TypRVG->setItemIndex(ImplementaceRVG_WorklistManager);
    EXPECT_EQ(d.FE_ProgramRVG->text(), "/srv/worklist-program") << "Worklist Manager leaves the program field";
    EXPECT_EQ(d.DE_DataRVG->text(), "C:\\WORKLIST");
    d.RG_TypRVG->setItemIndex(ImplementaceRVG_Sidexis);
    EXPECT_EQ(d.FE_MailslotRVG->text(), "/srv/sidexis/mail.sdx");
    d.B_Zavrit->click();
  });
}

TEST_F(Implementace, PathChecksComeInOrderAndQuotesAreDropped) {
  struct Pripad {
    const char *nazev;
    std::function<void(THX_F_Implementace &)> zadani;
    const char *zprava;
    const char *stranka;
  };
  const QString chybi = tmp.filePath("chybi.exe");
  const Pripad pripady[] = {
      {"EKG before growth",
       [](THX_F_Implementace &d) {
         d.ChB_ImplementaceEKG->setChecked(true);
         d.ChB_ImplementaceRust->setChecked(true);
         d.PC_Implementace->setCurrentWidget(d.TS_Rust);
       },
       "Cesta k programu/knihovně musí být zadána!", "TS_EKG"},
      {"missing RVG program",
       [&chybi](THX_F_Implementace &d) {
         d.ChB_ImplementaceRVG->setChecked(true);
         d.RG_TypRVG->setItemIndex(ImplementaceRVG_VixWin);
         d.FE_ProgramRVG->setText(chybi);
       },
       "Zadaná cesta k programu/knihovně je neplatná!", "TS_RVG"},
      {"Carestream without data",
       [this](THX_F_Implementace &d) {
         d.ChB_ImplementaceRVG->setChecked(true);
         d.RG_TypRVG->setItemIndex(ImplementaceRVG_CarestreamDentalImagingSoftware);
         d.FE_ProgramRVG->setText(program);
         d.DE_DataRVG->clear();
       },
       "Cesta k datům musí být zadaná!", "TS_RVG"},
      {"PKCS#11 folder", [&chybi](THX_F_Implementace &d) { d.DE_PKCS11->setText(chybi); },
       "Zadaná cesta ke knihovně je neplatná!", "TS_Certifikaty"},
  };
  for (const Pripad &p : pripady) {
    zpravy.clear();
    QString stranka;
    EXPECT_FALSE(otevri([&](THX_F_Implementace &d) {
      p.zadani(d);
      d.B_OK->click();
      stranka = d.PC_Implementace->currentWidget()->objectName();
      d.B_Zavrit->click();
    })) << p.nazev;
    EXPECT_EQ(zpravy, QStringList{QString::fromUtf8(p.zprava)}) << p.nazev;
    EXPECT_EQ(stranka, QLatin1String(p.stranka)) << p.nazev;
  }

  EXPECT_TRUE(otevri([this](THX_F_Implementace &d) {
    d.ChB_ImplementaceEKG->setChecked(true);
    d.FE_ProgramEKG->setText("\"" + program + "\"");
    d.B_OK->click();
  }));
  EXPECT_EQ(dm.Rec_Akt_Implementace.ProgramEKG, program);
  EXPECT_EQ(Registry(soubor).readString(kZaklad, "EKGProgram"), program);
}

TEST_F(Implementace, NothingIsTakenOverWhenTheSettingsCannotBeWritten) {
  bool otevreny = false;
  EXPECT_FALSE(otevri([this, &otevreny](THX_F_Implementace &d) {
    d.SouborRegistru = "/proc/hx-nelze-zapsat/registry.ini";
    d.ChB_ImplementaceEKG->setChecked(true);
    d.FE_ProgramEKG->setText(program);
    d.B_OK->click();
    otevreny = d.isVisible();
    d.B_Zavrit->click();
  }));
  EXPECT_TRUE(otevreny);
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy[0].startsWith("Nastavení implementace se nepodařilo zapsat."));
  EXPECT_FALSE(dm.Rec_Akt_Implementace.ImplementaceEKG);
}

} // namespace
