// Tests of the window helpers: key hand-over, combo boxes, menu copies, check cells, files, printers, patients.
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/nastaveni_tisku.h"
#include "ui/infra/tisk_qt.h"

#include "core/data/UzivatelParametry.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include "ui_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

namespace {

// Runs the helpers against real Qt widgets, a temporary directory and a painted image, and reads
// the result back from those objects. What the helpers take from the running program comes through
// global hooks for messages, shell services and printers. The fixtures save a hook, put in a
// lambda that reads their own members, and restore it in TearDown, so a test steers a helper by
// changing a member. The print library test has no fixture and talks to the real print system. The
// dialog test queues its steps before the modal call that runs them.
TEST(PredaniKlaves, ZnakDoHledani) {
  QLineEdit hledani;
  EXPECT_TRUE(PredejZnak(&hledani, QChar(u'Ž')));
  EXPECT_TRUE(PredejZnak(&hledani, QLatin1Char('a')));
  EXPECT_EQ(hledani.text(), QStringLiteral("Ža"));
  EXPECT_FALSE(PredejZnak(nullptr, QLatin1Char('a')));
  EXPECT_FALSE(PredejKlavesu(nullptr, Qt::Key_Down));
}

TEST(PredaniKlaves, SipkaDoSeznamu) {
  QListWidget seznam;
  seznam.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  // Down moves from the current row, so the list needs one first: 0 becomes 1.
  seznam.setCurrentRow(0);
  EXPECT_TRUE(PredejKlavesu(&seznam, Qt::Key_Down));
  EXPECT_EQ(seznam.currentRow(), 1);
}

TEST(Ovladace, VyberPolozkuComboBox) {
  QComboBox cb;
  cb.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")});
  cb.setCurrentIndex(1);
  // A text that is not in the list leaves the selection where it was, at 1.
  VyberPolozkuComboBox(&cb, QStringLiteral("x"));
  EXPECT_EQ(cb.currentIndex(), 1);
  // The text stands at 0 and 2; the later one is selected.
  VyberPolozkuComboBox(&cb, QStringLiteral("a"));
  EXPECT_EQ(cb.currentIndex(), 2);
  // An empty text clears the selection, unlike an unknown one.
  VyberPolozkuComboBox(&cb, QString());
  EXPECT_EQ(cb.currentIndex(), -1);
}

TEST(Ovladace, KopirujMenu) {
  // Owner of the actions that both menus are to share; the menus merely show them.
  QWidget okno;
  QAction akce(QStringLiteral("&Uložit"), &okno);
  QMenu zdroj;
  zdroj.addSeparator();
  zdroj.addAction(&akce);
  QMenu *pod = zdroj.addMenu(QStringLiteral("Tisk"));
  QAction akceTisku(QStringLiteral("Náhled"), &okno);
  pod->addAction(&akceTisku);
  // Qt creates this action itself and makes the submenu its owner, so it lives no longer than the
  // source menu.
  pod->addAction(QStringLiteral("Jen titulek"));

  QMenu cil;
  KopirujMenu(&cil, &zdroj);
  const QList<QAction *> polozky = cil.actions();
  ASSERT_EQ(polozky.size(), 3);
  EXPECT_TRUE(polozky[0]->isSeparator());
  // The same object, not a duplicate: a change of its text or enabled state shows in both menus.
  EXPECT_EQ(polozky[1], &akce);
  // Must stop the test here, because the next lines go through this pointer.
  ASSERT_NE(polozky[2]->menu(), nullptr);
  EXPECT_EQ(polozky[2]->menu()->title(), QStringLiteral("Tisk"));
  const QList<QAction *> podpolozky = polozky[2]->menu()->actions();
  ASSERT_EQ(podpolozky.size(), 2);
  EXPECT_EQ(podpolozky[0], &akceTisku);
  // The action owned by the source submenu is the exception: the copy gets a new one with the same
  // text.
  EXPECT_NE(podpolozky[1], pod->actions()[1]);
  EXPECT_EQ(podpolozky[1]->text(), QStringLiteral("Jen titulek"));

  QMenuBar lista;
  // The source is still whole after the first copy, and a menu bar gets the same three entries,
  // separator included.
  KopirujMenuDoActionBaru(&lista, &zdroj);
  ASSERT_EQ(lista.actions().size(), 3);
  EXPECT_EQ(lista.actions()[1], &akce);
  EXPECT_EQ(lista.actions()[2]->menu()->actions()[0], &akceTisku);
}

TEST(Ovladace, VykresliZaskrtnuti) {
  QPixmap znacka(8, 8);
  znacka.fill(Qt::red);
  QImage obraz(40, 40, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read and the image is filled again.
    QPainter p(&obraz);
    VykresliZaskrtnuti(&p, QRect(5, 5, 20, 10), znacka);
  }
  // Left 5 + floor(13 / 2) = 11, top 5 + floor(3 / 2) = 6.
  EXPECT_EQ(obraz.pixelColor(11, 6), QColor(Qt::red));
  // Eight pixels from 11 and 6 end at 18 and 13. The white points that follow lie just left of,
  // right of and below the image.
  EXPECT_EQ(obraz.pixelColor(18, 13), QColor(Qt::red));
  EXPECT_EQ(obraz.pixelColor(10, 6), QColor(Qt::white));
  EXPECT_EQ(obraz.pixelColor(19, 13), QColor(Qt::white));
  EXPECT_EQ(obraz.pixelColor(11, 14), QColor(Qt::white));

  // A cell smaller than the image: drawn from the cell's corner, cut to the cell.
  obraz.fill(Qt::white);
  {
    QPainter p(&obraz);
    VykresliZaskrtnuti(&p, QRect(30, 30, 4, 3), znacka);
  }
  // The cell covers 30 to 33 across and 30 to 32 down. Its first and last pixels are painted,
  // while 34 and 33, the next column and row, stay white although the image is 8 by 8.
  EXPECT_EQ(obraz.pixelColor(30, 30), QColor(Qt::red));
  EXPECT_EQ(obraz.pixelColor(33, 32), QColor(Qt::red));
  EXPECT_EQ(obraz.pixelColor(34, 30), QColor(Qt::white));
  EXPECT_EQ(obraz.pixelColor(30, 33), QColor(Qt::white));
}

// Gives a test its own directory and collects the messages a helper shows, so that a test can also
// check that none came.
class Soubory : public ::testing::Test {
protected:
  void SetUp() override {
    // Has to be saved before the next statement overwrites it, or TearDown would have nothing to
    // put back.
    puvodni = hx::ui::odpovedZpravy();
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy.push_back(z);
      // Answers at once in place of the user, so no message waits for a click.
      return QMessageBox::Ok;
    };
  }
  // The lambda holds a pointer to this fixture, so it must not stay in the global hook after the
  // fixture is gone.
  void TearDown() override { hx::ui::odpovedZpravy() = puvodni; }
  std::function<QMessageBox::StandardButton(const hx::ui::Zprava &)> puvodni;
  void vytvor(const QString &nazev) {
    QFile f(adresar.filePath(nazev));
    // A failed ASSERT leaves this method only; the calling test goes on without the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QTemporaryDir adresar;
  std::vector<hx::ui::Zprava> zpravy;
};

// Windows hear of an activation in the order they were opened: the one going to the back may take its buttons
// back after the one coming to the front has lent its own, and must not take those.
TEST(PujcenaTlacitka, AWindowTakesBackOnlyWhatItLent) {
  // A reference, so the assignment below replaces the shell's own hook; the next line takes a copy
  // to restore.
  auto &slot = hx::ui::sluzbyShellu().nastavButtonDeleteItem;
  const auto puvodni = slot;
  QAction *naTlacitku = nullptr;
  slot = [&](QAction *a) { naTlacitku = a; };
  QAction prvni(QStringLiteral("první")), druhe(QStringLiteral("druhé"));
  NastavButton_DeleteItem(&druhe);
  // This action was not the last one lent, so the call must leave the button alone.
  ZrusButton_DeleteItem(&prvni);
  EXPECT_EQ(naTlacitku, &druhe) << "the front window keeps its button";
  ZrusButton_DeleteItem(&druhe);
  EXPECT_EQ(naTlacitku, nullptr);
  NastavButton_DeleteItem(&prvni);
  ZrusButton_DeleteItem();
  EXPECT_EQ(naTlacitku, nullptr) << "without an action the button is taken back whoever lent it";
  // The hook refers to a local variable and must be put back before the test returns. The checks
  // above are all EXPECT, so a failing one does not skip this line.
  slot = puvodni;
}

TEST_F(Soubory, SmazSoubor) {
  vytvor(QStringLiteral("KDAVKA.001"));
  const QString cesta = adresar.filePath(QStringLiteral("KDAVKA.001"));
  // Some systems refuse to delete a read-only file until the flag is cleared; the helper has to
  // manage it anyway.
  QFile::setPermissions(cesta, QFileDevice::ReadOwner);
  EXPECT_TRUE(SmazSoubor(cesta));
  EXPECT_FALSE(QFile::exists(cesta));
  // The file is already gone by now: that counts as success and brings no message.
  EXPECT_TRUE(SmazSoubor(cesta));
  EXPECT_TRUE(zpravy.empty());

  ASSERT_TRUE(QDir(adresar.path()).mkdir(QStringLiteral("slozka")));
  const QString slozka = adresar.filePath(QStringLiteral("slozka"));
  // A directory cannot be removed as a file, which gives a failure that does not depend on
  // permissions.
  EXPECT_FALSE(SmazSoubor(slozka));
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Vymazání souboru"));
  EXPECT_TRUE(zpravy[0].text.startsWith(
      QStringLiteral("Při pokusu o vymazání souboru došlo k chybě!\n\nSoubor: %1\n\n").arg(slozka)));
  // Something must follow the fixed beginning, but its wording is left open.
  EXPECT_GT(zpravy[0].text.size(), QStringLiteral("Při pokusu o vymazání souboru došlo k chybě!\n\nSoubor: %1\n\n").arg(slozka).size());
}

TEST_F(Soubory, SmazSouboryMaska) {
  // The mask ignores case, so b.TMP goes too. The hidden file stays although its ending matches,
  // and so does the directory d.tmp.
  for (const char *n : {"a.tmp", "b.TMP", "c.txt", ".skryty.tmp"})
    vytvor(QString::fromLatin1(n));
  ASSERT_TRUE(QDir(adresar.path()).mkdir(QStringLiteral("d.tmp")));
  EXPECT_TRUE(SmazSouboryMaska(adresar.path(), QStringLiteral("*.tmp")));
  // Hidden has to be asked for, otherwise QDir would leave the dot file out of the list and its
  // survival would go unnoticed.
  const QStringList zbyva = QDir(adresar.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  EXPECT_EQ(zbyva, (QStringList{QStringLiteral(".skryty.tmp"), QStringLiteral("c.txt"), QStringLiteral("d.tmp")}));
}

TEST(Ovladace, VlozTextDoEditoru) {
  QTextEdit editor;
  editor.setPlainText(QStringLiteral("Dobrý den"));
  QTextCursor k = editor.textCursor();
  k.setPosition(5);
  // textCursor() returns a copy, so the move to position 5, just after "Dobrý", takes effect only
  // when it is set back.
  editor.setTextCursor(k);
  VlozTextDoEditoru(QStringLiteral(" milý"), &editor, false);
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("Dobrý milý den"));
  // With true the text goes to the end of the document, wherever the cursor stands.
  VlozTextDoEditoru(QStringLiteral("!\nNa shledanou"), &editor, true);
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("Dobrý milý den!\nNa shledanou"));
  // One undo removes the whole two-line insertion and leaves the earlier one in place, so each
  // insertion is a single undo step.
  editor.undo();
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("Dobrý milý den"));
}

// Replaces the print system with three made-up printers, so the results do not depend on the
// machine.
class Tiskarny : public ::testing::Test {
protected:
  void SetUp() override {
    puvodni = hx::ui::zdrojTiskaren();
    // The lambdas read the members at the time of the call, so a test may change the list midway.
    // The third tells whether a printer can print on both sides; the fourth, its properties, stays
    // empty until a test fills it.
    hx::ui::zdrojTiskaren() = {
        [this] { return nazvy; },
        [this] { return vychozi; },
        [](const QString &n) { return n != QLatin1String("HP LaserJet"); },
        {},
    };
  }
  void TearDown() override {
    hx::ui::zdrojTiskaren() = puvodni;
    // The print settings are global as well and would carry a choice over into the next test.
    hx::ui::nastaveniTisku() = {};
  }
  hx::ui::ZdrojTiskaren puvodni;
  QStringList nazvy{QStringLiteral("HP LaserJet"), QStringLiteral("Kyocera duplex"), QStringLiteral("Brother")};
  QString vychozi = QStringLiteral("HP LaserJet");
};

TEST_F(Tiskarny, SeznamAVyber) {
  QComboBox cb;
  cb.addItem(QStringLiteral("staré"));
  NaplnTiskarny(&cb);
  // The old entry is gone: filling replaces the contents.
  EXPECT_EQ(cb.count(), 3);
  VyberTiskarnu(&cb, QStringLiteral("Brother"));
  EXPECT_EQ(cb.currentIndex(), 2);
  // Names are compared with case. An unknown printer clears the selection, where
  // VyberPolozkuComboBox would keep it.
  VyberTiskarnu(&cb, QStringLiteral("brother"));
  EXPECT_EQ(cb.currentIndex(), -1);
  EXPECT_EQ(NajdiTiskarnu(QStringLiteral("Kyocera duplex")), 1);
  EXPECT_EQ(NajdiTiskarnu(QStringLiteral("Není")), -1);
  EXPECT_EQ(ZjistiVychoziTiskarnu(), QStringLiteral("HP LaserJet"));
  nazvy.clear();
  // The source still names a default, but with no printers listed it does not count.
  EXPECT_EQ(ZjistiVychoziTiskarnu(), QString());
}

// The print support loads as the library beside the program; its job carries what the program set and
// paints in the resolution asked for.
TEST(TiskovaPodpora, TheLibraryLoadsAndItsJobKeepsItsSettings) {
  QString chyba;
  // Nothing below works without the library, so the test stops here and prints the reason the
  // loader gave.
  ASSERT_NE(hx::ui::tiskQt(&chyba), nullptr) << chyba.toStdString();
  const std::unique_ptr<hx::ui::TiskovaUloha> uloha = hx::ui::novaTiskovaUloha(true);
  ASSERT_NE(uloha, nullptr);
  uloha->nastavKopie(3);
  uloha->nastavPapir(QPageSize(QPageSize::A5), QPageLayout::Landscape);
  EXPECT_EQ(uloha->kopie(), 3);
  // Reads the paper back from the paint device, not from the job, to show that the setting got
  // through to what is painted on.
  const QPageLayout rozvrzeni = uloha->zarizeni()->pageLayout();
  EXPECT_EQ(rozvrzeni.pageSize().id(), QPageSize::A5);
  EXPECT_EQ(rozvrzeni.orientation(), QPageLayout::Landscape);
  EXPECT_GT(uloha->rozliseni(), hx::ui::novaTiskovaUloha(false)->rozliseni());
  // The print system's printers come through the same library: the default one is among them.
  const hx::ui::ZdrojTiskaren &system = hx::ui::zdrojTiskaren();
  // A machine without a default printer skips this check and does not fail it.
  if (const QString vychozi = system.vychozi(); !vychozi.isEmpty()) {
    EXPECT_TRUE(system.nazvy().contains(vychozi));
  }
}

TEST_F(Tiskarny, NastavTiskarnuADuplex) {
  bool duplex = false;
  EXPECT_TRUE(NastavTiskarnu(false, QStringLiteral("Brother"), duplex));
  EXPECT_FALSE(duplex); // duplex-capable, but the name does not say Duplex
  EXPECT_EQ(hx::ui::aktualniTiskarna(), QStringLiteral("Brother"));
  // Both conditions hold here: the printer can do it and its name says so, in lower case.
  EXPECT_TRUE(NastavTiskarnu(false, QStringLiteral("Kyocera duplex"), duplex));
  EXPECT_TRUE(duplex);
  EXPECT_TRUE(NastavTiskarnu(true, QString(), duplex));
  EXPECT_TRUE(duplex); // never cleared here
  EXPECT_EQ(hx::ui::aktualniTiskarna(), QStringLiteral("HP LaserJet"));
  // An unknown name is refused and the current printer stays as it was.
  EXPECT_FALSE(NastavTiskarnu(false, QStringLiteral("Není"), duplex));
  EXPECT_EQ(hx::ui::aktualniTiskarna(), QStringLiteral("HP LaserJet"));
}

TEST_F(Tiskarny, SetUpDialogOpensOnTheCurrentPrinterAndMakesItsChoiceCurrent) {
  hx::ui::zdrojTiskaren().vlastnosti = [](const QString &n) {
    hx::ui::VlastnostiTiskarny v;
    v.typ = n + QStringLiteral(" 1000");
    if (n == QLatin1String("Kyocera duplex")) {
      v.papiry = {QPageSize(QPageSize::A3), QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)};
      v.vychoziPapir = QPageSize(QPageSize::A3);
    }
    return v;
  };
  TPrinterSetupDialog d;
  // Execute() blocks until the dialog closes. A zero timer set beforehand fires inside its event
  // loop, so the steps run while the dialog is open.
  const auto pak = [](std::function<void()> kroky) { QTimer::singleShot(0, std::move(kroky)); };
  // Nothing current yet: the default printer, which tells no paper sizes and cannot print on both sides.
  pak([&] {
    EXPECT_EQ(d.CB_Tiskarna->currentText(), "HP LaserJet");
    EXPECT_EQ(d.L_Typ->text(), "HP LaserJet 1000");
    // With no sizes told by the printer, the dialog offers two of its own and starts on A4.
    EXPECT_EQ(d.CB_Papir->count(), 2);
    EXPECT_EQ(d.CB_Papir->currentText(), QPageSize(QPageSize::A4).name());
    EXPECT_FALSE(d.CHB_Oboustranne->isEnabled());
    EXPECT_TRUE(d.RB_NaVysku->isChecked());
    // Another printer keeps the chosen paper where it offers it.
    d.CB_Tiskarna->setCurrentIndex(1);
    EXPECT_EQ(d.CB_Papir->count(), 3);
    // This printer's default is A3, so A4 here can only come from the earlier choice.
    EXPECT_EQ(d.CB_Papir->currentText(), QPageSize(QPageSize::A4).name());
    EXPECT_TRUE(d.CHB_Oboustranne->isEnabled());
    d.CHB_Oboustranne->setChecked(true);
    d.RB_NaSirku->setChecked(true);
    // Closes the dialog, which lets the blocked Execute() return true.
    d.B_OK->click();
  });
  ASSERT_TRUE(d.Execute());
  EXPECT_EQ(hx::ui::aktualniTiskarna(), "Kyocera duplex");
  EXPECT_TRUE(hx::ui::nastaveniTisku().papir.isEquivalentTo(QPageSize(QPageSize::A4)));
  EXPECT_EQ(hx::ui::nastaveniTisku().orientace, QPageLayout::Landscape);
  EXPECT_TRUE(hx::ui::nastaveniTisku().oboustranne);

  // It opens again on what was chosen; a change left with "Zavřít" changes nothing.
  pak([&] {
    EXPECT_EQ(d.CB_Tiskarna->currentText(), "Kyocera duplex");
    EXPECT_TRUE(d.CHB_Oboustranne->isChecked());
    EXPECT_TRUE(d.RB_NaSirku->isChecked());
    // Index 0 is the printer that cannot print on both sides, so the tick taken over from the last
    // choice has to go.
    d.CB_Tiskarna->setCurrentIndex(0);
    EXPECT_FALSE(d.CHB_Oboustranne->isEnabled());
    EXPECT_FALSE(d.CHB_Oboustranne->isChecked()) << "a printer without two-sided printing";
    d.B_Zavrit->click();
  });
  EXPECT_FALSE(d.Execute());
  EXPECT_EQ(hx::ui::aktualniTiskarna(), "Kyocera duplex");

  // Without printers the dialog does not open.
  hx::ui::testing::Odpovedi odpovedi;
  // No steps are queued this time, because no dialog opens to run them; a message is expected
  // instead.
  nazvy.clear();
  EXPECT_FALSE(d.Execute());
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, "Nastavení tisku");
}

// Hands the helpers this fixture's own user settings, so a test sets the order of names and
// addresses directly in volby.
class Pacienti : public ::testing::Test {
protected:
  void SetUp() override {
    puvodni = hx::ui::sluzbyShellu().uzivatelParametry;
    hx::ui::sluzbyShellu().uzivatelParametry = [this] { return &volby; };
  }
  void TearDown() override { hx::ui::sluzbyShellu().uzivatelParametry = puvodni; }
  std::function<TUzivatelParametry *()> puvodni;
  TUzivatelParametry volby;
};

TEST_F(Pacienti, PopisPacienta) {
  TRec_Kartoteka p = VratPrazdnyRec_Kartoteka();
  p.prijmeni = QStringLiteral("Novák");
  p.jmeno = QStringLiteral("Jan");
  p.rodCis = QStringLiteral("8503051234");
  // Parts with no value are left out together with their commas and brackets; without a birth date
  // there is no age.
  EXPECT_EQ(PopisPacienta(p), QStringLiteral("Jan Novák, 85 03 05/1234"));

  p.titul = QStringLiteral("Ing.");
  p.datNar = TDateTime::fromDate(1985, 3, 5);
  p.kodPoj = QStringLiteral("111");
  p.tUlice = QStringLiteral("Dlouhá 5");
  p.tObec = QStringLiteral("Praha");
  p.tPSC = QStringLiteral("11000");
  p.tTelefon = QStringLiteral("603123456");
  // The second argument is the day the age is counted to, which keeps the result fixed. From 5
  // March 1985 to 10 April 2024 it is 39 years and 1 month; the 5 days left over are dropped.
  EXPECT_EQ(PopisPacienta(p, TDateTime::fromDate(2024, 4, 10)),
            QStringLiteral("Ing. Jan Novák, 39 let 1 měsíc, 85 03 05/1234 (poj. 111), (Dlouhá 5, Praha, 11000), "
                           "(tel. 603123456)"));

  // The temporary stay and its phone come first; the user's order of names and addresses applies.
  p.pUlice = QStringLiteral("Krátká 1");
  p.pObec = QStringLiteral("Brno");
  p.pPSC = QStringLiteral("60200");
  p.pTelefon = QStringLiteral("777000111");
  // 1 puts the surname before the first name, with the title still in front; below, 1 puts the
  // postcode before the town.
  volby.PoradiJmenoPrijmeni = 1;
  volby.PoradiAdresa = 1;
  EXPECT_EQ(PopisPacienta(p, TDateTime::fromDate(2024, 4, 10)),
            QStringLiteral("Ing. Novák Jan, 39 let 1 měsíc, 85 03 05/1234 (poj. 111), (Krátká 1, 60200, Brno), "
                           "(tel. 777000111)"));
  // The name on its own follows the same setting as the full description.
  EXPECT_EQ(SestavJmenoPacienta(p), QStringLiteral("Ing. Novák Jan"));
}

} // namespace
