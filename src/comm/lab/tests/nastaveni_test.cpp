// The import settings: the folder list's rules and the dialog driven by its controls.
#include "comm/lab/HX_U_LABI03.h"
#include "core/data/ParametryImpXML.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

using hx::lab::TSeznamSlozek;

TEST(SeznamSlozek, ReadWriteAndTypes) {
  TSeznamSlozek s;
  s.Nacti({"/lab/a/;/bak/a/;2", "/lab/b/;", "/lab/c/;;", "/lab/d/;/bak/d/;1;x"});
  ASSERT_EQ(s.Radky().size(), 4);
  EXPECT_EQ(s.Radky()[0].impTypSouboru, "2");
  EXPECT_EQ(s.Radky()[1].impTypSouboru, "1"); // two parts
  EXPECT_EQ(s.Radky()[2].impTypSouboru, "1"); // empty third part
  EXPECT_EQ(s.Radky()[3].impTypSouboru, "1"); // four parts
  EXPECT_EQ(s.Radky()[3].poradi, 40);
  EXPECT_EQ(s.Zaznamy(), QStringList({"/lab/a/;/bak/a/;2", "/lab/b/;;1", "/lab/c/;;1", "/lab/d/;/bak/d/;1"}));
}

TEST(SeznamSlozek, ChecksAndMoves) {
  TSeznamSlozek s;
  s.Nacti({"/data/lab/in/;;1", "/b/;;1", "/c/;;1", "/d/;;1"});
  EXPECT_EQ(s.Kontrola("  ", -1), QString::fromUtf8("Složka pro import musí být vyplněná!"));
  EXPECT_EQ(s.Kontrola("/Data/Lab/In", -1), QString::fromUtf8("Duplicitně zadaná složka pro import!"));
  EXPECT_TRUE(s.Kontrola("/data/lab/in", 0).isEmpty()); // editing the row itself
  EXPECT_FALSE(s.Kontrola("/data/lab/in", 1).isEmpty());
  EXPECT_EQ(s.Posun(2, true), 1);
  QStringList poradi;
  for (const auto &r : s.Radky())
    poradi << r.impSlozka + QString::number(r.poradi);
  EXPECT_EQ(poradi, QStringList({"/data/lab/in/10", "/c/20", "/b/30", "/d/40"}));
  EXPECT_EQ(s.Posun(3, false), 3);
  EXPECT_EQ(s.Posun(0, true), 0);
  EXPECT_EQ(s.Pridej(" /e ", " ", "2"), 4);
  EXPECT_EQ(s.Zaznamy().last(), "/e/;;2");
  s.Odstran(0);
  EXPECT_EQ(s.Radky()[0].impSlozka, "/c/");
  EXPECT_EQ(s.Radky()[0].poradi, 10);
}

namespace {
void poZobrazeni(QWidget *okno, std::function<void()> krok) {
  QTimer::singleShot(0, okno, [okno, krok] {
    if (okno->isVisible() && QApplication::activeModalWidget())
      krok();
    else
      poZobrazeni(okno, krok);
  });
}
} // namespace

TEST(NastaveniImportu, AddRefuseMoveAndSave) {
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  TParametryImpXML p;
  p.ImpSlozky = {"/lab/a/;/bak/a/;1", "/lab/b/;;2"};
  THX_F_LABI03 d;
  poZobrazeni(&d, [&] {
    EXPECT_EQ(d.G_Slozky->rowCount(), 2);
    EXPECT_EQ(d.E_ImpSlozka->text(), "/lab/a/");
    EXPECT_FALSE(d.B_Pridat->isEnabled());
    EXPECT_FALSE(d.B_Nahoru->isEnabled());
    QImage obraz(d.window()->size(), QImage::Format_ARGB32);
    d.window()->render(&obraz);
    obraz.save(QStringLiteral("/tmp/lab_LABI03.png"));
    d.E_ImpSlozka->setText("/LAB/B");
    EXPECT_TRUE(d.B_Pridat->isEnabled());
    d.B_Pridat->click(); // duplicate of the second row
    EXPECT_EQ(d.G_Slozky->rowCount(), 2);
    d.E_ImpSlozka->setText("/lab/c");
    d.E_BakSlozka->clear();
    d.CB_TypSouboru->setCurrentIndex(1);
    d.B_Pridat->click();
    EXPECT_EQ(d.G_Slozky->rowCount(), 3);
    EXPECT_EQ(d.G_Slozky->currentRow(), 2);
    d.B_Nahoru->click();
    EXPECT_EQ(d.G_Slozky->currentRow(), 1);
    d.CB_MazatZdrojoveSoubory->setChecked(false);
    d.E_SlozkaProArchivaci->setText(" /archiv ");
    d.B_Ulozit->click();
  });
  EXPECT_TRUE(d.NastaveniParametruImportu(&p));
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QString::fromUtf8("Duplicitně zadaná složka pro import!"));
  EXPECT_EQ(p.ImpSlozky, QStringList({"/lab/a/;/bak/a/;1", "/lab/c/;;2", "/lab/b/;;2"}));
  EXPECT_FALSE(p.MazatZdrojoveSoubory);
  EXPECT_EQ(p.SlozkaProArchivaci, "/archiv/");
  hx::ui::odpovedZpravy() = nullptr;
}

TEST(NastaveniImportu, CloseLeavesTheSettings) {
  hx::ui::odpovedZpravy() = [](const hx::ui::Zprava &) { return QMessageBox::No; };
  TParametryImpXML p;
  p.ImpSlozky = {"/lab/a/;;1"};
  THX_F_LABI03 d;
  poZobrazeni(&d, [&] {
    d.CB_VynechatNeznamePacienty->setChecked(false);
    d.B_Zavrit->click();
  });
  EXPECT_FALSE(d.NastaveniParametruImportu(&p));
  EXPECT_TRUE(p.VynechatNeznamePacienty);
  hx::ui::odpovedZpravy() = nullptr;
}
