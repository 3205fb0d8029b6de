// What every window gets from the base form: the question before typed values are dropped, the sizing
// rules (edits as wide as their fields, whole headers and tabs, a window that fits), the Czech toolkit.
#include "ui/infra/VkColorComboBox.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDBLookupEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkDateTimePicker.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkForm.h"
#include "ui/infra/VkListView.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/preklady.h"
#include "ui/infra/zprava.h"

#include "ui_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QStringListModel>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

namespace {

using hx::ui::testing::Odpovedi;

/// A record editor as the module windows build it: browsing until "Oprava", a save that leaves the
/// editing mode unless the check refuses an empty name.
class Editor : public TVkForm {
public:
  Editor() {
    setObjectName("HX_F_TEST01");
    setFormCaption("Zkušební číselník");
    E_Nazev = new TVkEdit(this);
    E_Nazev->setObjectName("E_Nazev");
    E_Nazev->setMaxLength(30);
    CB_Platny = new QCheckBox("Platný", this);
    CB_Platny->setObjectName("CB_Platny");
    Act_Ulozit = new QAction("Uložit", this);
    Act_Ulozit->setObjectName("Act_Ulozit");
    auto *l = new QVBoxLayout(this);
    l->addWidget(E_Nazev);
    l->addWidget(CB_Platny);
    connect(Act_Ulozit, &QAction::triggered, this, [this] {
      ++ulozeni;
      if (!E_Nazev->text().isEmpty())
        NastavRezimEditace(false);
    });
  }
  TVkEdit *E_Nazev;
  QCheckBox *CB_Platny;
  QAction *Act_Ulozit;
  int ulozeni = 0;
};

TEST(ZavreniSeZmenami, OnlyWhatTheUserChangedInTheEditingModeIsGuarded) {
  Odpovedi o;
  Editor f;
  hx::ui::testing::zobrazAktivni(&f);
  // Typing outside the editing mode (a search field) and the program's own writes ask nothing.
  hx::ui::testing::napis(f.E_Nazev, "hledám");
  f.NastavRezimEditace(true);
  f.E_Nazev->setText("Načteno");
  f.CB_Platny->setChecked(true);
  EXPECT_FALSE(f.NeulozeneZmeny());
  QTest::mouseClick(f.CB_Platny, Qt::LeftButton, {}, QPoint(5, f.CB_Platny->height() / 2));
  EXPECT_TRUE(f.NeulozeneZmeny()) << "a tick is a change";
  f.NastavRezimEditace(false);
  EXPECT_FALSE(f.NeulozeneZmeny()) << "leaving the mode ends the changes";
  EXPECT_TRUE(f.Zavri());
  EXPECT_TRUE(o.zpravy.empty());
}

TEST(ZavreniSeZmenami, AModalEditorAsksSavesWhenTheSaveWentThroughAndStaysOnRefusal) {
  Odpovedi o;
  Editor f;
  int vysledek = -1;
  bool otevreno = false;
  QTimer::singleShot(0, &f, [&] {
    f.NastavRezimEditace(true);
    f.E_Nazev->setFocus();
    f.E_Nazev->clear();
    QTest::keyClicks(f.E_Nazev, "x");
    QTest::keyClick(f.E_Nazev, Qt::Key_Backspace);
    // "Ano" with an empty name: the save refuses, the window stays in its mode.
    o.odpovedi = {QMessageBox::Yes};
    EXPECT_FALSE(f.Zavri());
    EXPECT_EQ(f.ulozeni, 1);
    // "Zrušit" keeps it; then a name is typed and "Ano" saves and closes.
    o.odpovedi = {QMessageBox::Cancel};
    EXPECT_FALSE(f.Zavri());
    QTest::keyClicks(f.E_Nazev, "Ambulance");
    otevreno = f.isVisible();
    o.odpovedi = {QMessageBox::Yes};
    f.setModalResult(TVkForm::mrOk);
  });
  vysledek = f.ShowModal();
  EXPECT_TRUE(otevreno);
  EXPECT_EQ(f.ulozeni, 2);
  EXPECT_EQ(vysledek, TVkForm::mrOk);
  ASSERT_EQ(o.zpravy.size(), 3u);
  EXPECT_EQ(o.zpravy[0].titulek, "Zkušební číselník");
  EXPECT_EQ(o.zpravy[0].text, "Ve formuláři jsou neuložené změny.\n\nPřejete si je před zavřením uložit?");
}

TEST(ZavreniSeZmenami, ADetailWithoutModesIsGuardedWhileItOffersASave) {
  Odpovedi o;
  TVkForm f;
  f.setFormCaption("Ordinace - detail");
  auto *e = new TVkEdit(&f);
  auto *B_Ulozit = new QPushButton("Uložit", &f);
  B_Ulozit->setObjectName("B_Ulozit");
  auto *l = new QVBoxLayout(&f);
  l->addWidget(e);
  l->addWidget(B_Ulozit);
  int ulozeni = 0;
  QObject::connect(B_Ulozit, &QPushButton::clicked, [&] { ++ulozeni; });
  hx::ui::testing::zobrazAktivni(&f);
  hx::ui::testing::napis(e, "Ordinace Praha");
  o.odpovedi = {QMessageBox::Cancel};
  EXPECT_FALSE(f.Zavri());
  EXPECT_EQ(o.zpravy.size(), 1u);
  // The user saves and the window stays open: closing it now asks nothing and saves nothing twice.
  B_Ulozit->click();
  EXPECT_TRUE(f.Zavri());
  EXPECT_EQ(o.zpravy.size(), 1u);
  EXPECT_EQ(ulozeni, 1);

  // A save that closes the window itself closes it without a question.
  hx::ui::testing::zobrazAktivni(&f);
  hx::ui::testing::napis(e, " 2");
  QObject::connect(B_Ulozit, &QPushButton::clicked, &f, [&f] { f.Zavri(); });
  B_Ulozit->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(o.zpravy.size(), 1u);
}

TEST(ZavreniSeZmenami, WithoutASaveTheQuestionIsCloseOrStay) {
  Odpovedi o;
  TVkForm f;
  f.setFormCaption("Poznámka");
  auto *e = new TVkEdit(&f);
  (new QVBoxLayout(&f))->addWidget(e);
  hx::ui::testing::zobrazAktivni(&f);
  f.HlidejZmeny(true);
  QTest::keyClicks(e, "text");
  o.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(f.Zavri());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(o.zpravy.back().tlacitka, QMessageBox::Yes | QMessageBox::No);
  o.odpovedi = {QMessageBox::Yes};
  EXPECT_TRUE(f.Zavri());
}

TEST(Rozmery, AnEditIsAsWideAsItsFieldAndALayoutCannotSqueezeIt) {
  TVkForm f;
  auto *kratke = new TVkEdit(&f);
  kratke->setMaxLength(3);
  auto *jmeno = new TVkEdit(&f);
  jmeno->setMaxLength(30);
  auto *bezDelky = new TVkEdit(&f);
  auto *form = new QFormLayout(&f);
  form->addRow("Kód:", kratke);
  form->addRow("Jméno:", jmeno);
  form->addRow("Titul:", bezDelky);
  const QFontMetrics fm = jmeno->fontMetrics();
  EXPECT_GE(jmeno->minimumSizeHint().width(), 30 * fm.averageCharWidth());
  EXPECT_LT(kratke->sizeHint().width(), jmeno->sizeHint().width());
  EXPECT_GE(bezDelky->minimumSizeHint().width(), 12 * fm.averageCharWidth());
  // The window was designed too small: it grows to what its fields need when it shows.
  f.resize(60, 40);
  f.show();
  EXPECT_GE(jmeno->width(), fm.horizontalAdvance("Jiřina Šťastná"));
  EXPECT_GE(f.width(), form->totalMinimumSize().width());
}

TEST(Rozmery, HeadersAndTabCaptionsAreWhole) {
  TVkForm f;
  auto *l = new QVBoxLayout(&f);
  auto *seznam = new TVkListView(&f);
  seznam->setHeaderLabels({"", "Uživatelské jméno", "Příjmení"});
  // A width as a designer gave it, too narrow for its caption.
  seznam->setColumnWidth(1, 40);
  l->addWidget(seznam);
  auto *stranky = new QTabWidget(&f);
  stranky->setTabPosition(QTabWidget::West);
  for (const char *t : {"Provozní parametry", "Objednací knihy", "Nastavení p.symbolů"})
    stranky->addTab(new QWidget, t);
  l->addWidget(stranky);
  f.resize(300, 200);
  f.show();
  QHeaderView *h = seznam->header();
  EXPECT_GE(h->sectionSize(1), h->fontMetrics().horizontalAdvance("Uživatelské jméno"));
  // The program sets the widths again later (stored widths of the grid): the caption still fits.
  seznam->setColumnWidth(1, 30);
  EXPECT_GE(h->sectionSize(1), h->fontMetrics().horizontalAdvance("Uživatelské jméno"));
  QTabBar *tabs = stranky->tabBar();
  EXPECT_EQ(tabs->elideMode(), Qt::ElideNone);
  // Three tabs fit the screen: all stand in the bar, which the window is tall enough for.
  EXPECT_FALSE(tabs->usesScrollButtons());
  EXPECT_GE(stranky->height(), tabs->sizeHint().height());
}

// A dialog of fixed size that takes its size from its size hint before it shows, as the codebook dialogs
// do, measured its tab bar while the bar could still scroll: it grows to the whole tabs all the same.
TEST(Rozmery, TabsStandWholeInADialogSizedBeforeItShows) {
  TVkForm f;
  f.setBorderStyle(TVkForm::bsSingle);
  auto *l = new QVBoxLayout(&f);
  auto *stranky = new QTabWidget(&f);
  for (const char *t : {"Provozní parametry", "Organizace, uživatel", "Banka", "Faktury pojišťovnám", "Recepty",
                        "eŽádanky"})
    stranky->addTab(new QWidget, t);
  l->addWidget(stranky);
  f.resize(f.sizeHint());
  QTabBar *tabs = stranky->tabBar();
  bool zobrazeno = false;
  QTimer::singleShot(0, &f, [&] {
    zobrazeno = f.isVisible();
    EXPECT_FALSE(tabs->usesScrollButtons()) << "six tabs fit the screen";
    EXPECT_GE(tabs->width(), tabs->tabRect(tabs->count() - 1).right() + 1) << "the last tab is whole";
    EXPECT_GE(stranky->width(), tabs->sizeHint().width());
    f.setModalResult(TVkForm::mrCancel);
  });
  f.ShowModal();
  EXPECT_TRUE(zobrazeno);
}

// The width a caption takes in a title bar, bold as window managers draw it, with the room of its icon and
// buttons: a window narrower than that shows its caption cut.
int sirkaTitulku(const QString &titulek) {
  QFont pismo = QApplication::font("QMdiSubWindowTitleBar");
  pismo.setBold(true);
  return QFontMetrics(pismo).horizontalAdvance(titulek) + 3 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

TEST(Rozmery, AMessageBoxAndAModalFormAreWideEnoughForTheirCaptions) {
  // A short text under a long caption, in a message box and in a small fixed form shown modally.
  const QString titulek = QStringLiteral("Vytvoření archivu databáze");
  int sirka = 0;
  QTimer::singleShot(0, [&] {
    if (QWidget *box = QApplication::activeModalWidget()) {
      sirka = box->width();
      if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
        box->grab().save(QDir(cil).filePath(QStringLiteral("zprava-titulek.png")));
      box->close();
    }
  });
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Information, titulek, QStringLiteral("Hotovo.")});
  EXPECT_GE(sirka, sirkaTitulku(titulek)) << "the message box";

  TVkForm f;
  f.setObjectName(QStringLiteral("HX_F_LEK03"));
  f.setFormCaption(QStringLiteral("Číselník lékařů - detail"));
  f.setBorderStyle(TVkForm::bsDialog);
  f.setMinMaxIkony(false);
  auto *l = new QVBoxLayout(&f);
  l->addWidget(new QLabel(QStringLiteral("IČL:"), &f));
  f.resize(120, 60);
  sirka = 0;
  QTimer::singleShot(0, &f, [&] {
    sirka = f.Okno()->width();
    if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
      f.Okno()->grab().save(QDir(cil).filePath(QStringLiteral("dialog-titulek.png")));
    f.setModalResult(TVkForm::mrCancel);
  });
  f.ShowModal();
  EXPECT_GE(sirka, sirkaTitulku(f.windowTitle())) << "the modal form";
}

TEST(Rozmery, SideTabsThatCannotStandWholeBecomeAListOfThePages) {
  TVkForm f;
  auto *l = new QHBoxLayout(&f);
  auto *stranky = new QTabWidget(&f);
  stranky->setObjectName("PC_Nastaveni");
  stranky->setTabPosition(QTabWidget::West);
  for (int i = 0; i < 16; ++i)
    stranky->addTab(new QWidget, QString("Nastavení stránky %1").arg(i + 1));
  l->addWidget(stranky);
  f.resize(500, 300);
  f.show();
  auto *seznam = f.findChild<QListWidget *>("PC_Nastaveni_Seznam");
  ASSERT_NE(seznam, nullptr);
  EXPECT_FALSE(stranky->tabBar()->isVisible());
  EXPECT_GE(seznam->width(), seznam->fontMetrics().horizontalAdvance("Nastavení stránky 16"));
  seznam->setCurrentRow(5);
  EXPECT_EQ(stranky->currentIndex(), 5);
  stranky->setCurrentIndex(9);
  EXPECT_EQ(seznam->currentRow(), 9);
  // A page the program hides leaves the list with the tab widget's next layout.
  stranky->setTabVisible(3, false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return seznam->isRowHidden(3); }, 10000));
  stranky->setTabVisible(3, true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !seznam->isRowHidden(3); }, 10000));
}

TEST(Rozmery, AWindowLargerThanTheScreenScrollsInsideAndKeepsItsButtonsInSight) {
  TVkForm f;
  f.setObjectName("HX_F_VELKY");
  auto *l = new QVBoxLayout(&f);
  auto *obsah = new QWidget(&f);
  obsah->setMinimumSize(3000, 3000);
  l->addWidget(obsah);
  auto *radek = new QHBoxLayout;
  auto *B_Ulozit = new QPushButton("Uložit", &f);
  B_Ulozit->setObjectName("B_Ulozit");
  radek->addStretch();
  radek->addWidget(B_Ulozit);
  l->addLayout(radek);
  f.resize(3000, 3000);
  f.show();
  const QSize obrazovka = f.screen()->availableGeometry().size();
  EXPECT_LE(f.width(), obrazovka.width());
  EXPECT_LE(f.height(), obrazovka.height());
  auto *oblast = f.findChild<QScrollArea *>("SB_Obsah");
  ASSERT_NE(oblast, nullptr);
  EXPECT_TRUE(oblast->isAncestorOf(obsah));
  EXPECT_FALSE(oblast->isAncestorOf(B_Ulozit)) << "the buttons stay in sight below the scrolled contents";
  EXPECT_TRUE(B_Ulozit->isVisible());
  EXPECT_EQ(f.findChild<QPushButton *>("B_Ulozit"), B_Ulozit);
}

TEST(Preklady, TheToolkitsOwnButtonsAndTheFileDialogAreCzech) {
  ASSERT_TRUE(hx::ui::NactiCeskePreklady()) << "Qt's Czech translations are missing (qt6-translations-l10n)";
  QMessageBox box(QMessageBox::Question, "Otázka", "Pokračovat?", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Ano");
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "Ne");
  QFileDialog d(nullptr, "Otevřít soubor");
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  QDialogButtonBox *tlacitka = d.findChild<QDialogButtonBox *>();
  ASSERT_NE(tlacitka, nullptr);
  EXPECT_EQ(tlacitka->button(QDialogButtonBox::Open)->text().remove('&'), "Otevřít");
  EXPECT_EQ(tlacitka->button(QDialogButtonBox::Cancel)->text().remove('&'), "Zrušit");
}

// The list of the toolkit's file dialog: a folder's type, a file's size and date are Czech too, whatever
// language the system is set to.
TEST(Preklady, TheFileDialogsListTellsTypesSizesAndDatesInCzech) {
  ASSERT_TRUE(hx::ui::NactiCeskePreklady());
  QTemporaryDir slozka;
  ASSERT_TRUE(QDir(slozka.path()).mkdir("davky"));
  QFile f(slozka.filePath("12345678.I01"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(697, 'x'));
  f.close();
  const QDateTime zmena(QDate(2025, 3, 7), QTime(9, 5));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(zmena, QFileDevice::FileModificationTime));
  f.close();

  QFileDialog d(nullptr, "Otevřít soubor", slozka.path());
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setViewMode(QFileDialog::Detail);
  d.show();
  auto *seznam = d.findChild<QTreeView *>("treeView");
  ASSERT_NE(seznam, nullptr);
  auto *model = qobject_cast<QFileSystemModel *>(seznam->model());
  ASSERT_NE(model, nullptr);
  QElapsedTimer cas;
  cas.start();
  const QModelIndex koren = model->index(slozka.path());
  while (model->rowCount(koren) < 2 && cas.elapsed() < 10000)
    QCoreApplication::processEvents();
  const QModelIndex soubor = model->index(slozka.filePath("12345678.I01"));
  const QModelIndex podslozka = model->index(slozka.filePath("davky"));
  ASSERT_TRUE(soubor.isValid() && podslozka.isValid());
  EXPECT_EQ(podslozka.siblingAtColumn(2).data().toString(), "Složka");
  auto *udaje = dynamic_cast<hx::ui::TCeskeUdajeSouboru *>(seznam->itemDelegate());
  ASSERT_NE(udaje, nullptr) << "the dialog shows the Czech sizes and dates";
  const auto text = [udaje](const QModelIndex &i) {
    QStyleOptionViewItem o;
    udaje->initStyleOption(&o, i);
    return o.text;
  };
  EXPECT_EQ(text(soubor.siblingAtColumn(1)), "697 B");
  EXPECT_EQ(text(soubor.siblingAtColumn(3)), "7.3.2025 9:05");
  EXPECT_EQ(text(soubor.siblingAtColumn(0)), "12345678.I01");
}

} // namespace

namespace {

// Escape in an open list, completion or calendar closes only that; the window's Escape (its close, its
// Cancel button) waits for the next one.
TEST(EscapeVSeznamu, AnOpenPopupTakesTheEscapeAndTheWindowStays) {
  Odpovedi o;
  TVkForm f;
  f.setFormCaption("Zkušební okno");
  auto *l = new QVBoxLayout(&f);
  auto *seznam = new TVkComboBox(&f);
  seznam->addItems({"česká", "slovenská", "německá"});
  auto *upravitelny = new TVkComboBox(&f);
  upravitelny->setEditable(true);
  upravitelny->addItems({"Ambulance", "Amblyopie", "Poradna"});
  auto *barvy = new TVkColorComboBox(&f);
  auto *hledani = new TVkDBLookupEdit(&f);
  auto *model = new QStringListModel({"Novák", "Nováková", "Novotný"}, &f);
  hledani->NastavLookup(model, 0, 0);
  auto *datum = new TVkDateEdit(&f);
  auto *cas = new TVkDateTimePicker(&f);
  auto *zrusit = new QPushButton("Zavřít", &f);
  for (QWidget *w : std::initializer_list<QWidget *>{seznam, upravitelny, barvy, hledani, datum, cas, zrusit})
    l->addWidget(w);
  f.TlacitkoZrusit = zrusit;
  int zavreni = 0;
  QObject::connect(zrusit, &QPushButton::clicked, [&] { ++zavreni; });
  QAction *akce = hx::ui::akceOkna(&f, "Act_Zavrit", "Zavřít", {}, Qt::Key_Escape, hx::ui::VolbaAkce::KlavesaCelehoOkna);
  QAction *akceOkna = hx::ui::akceOkna(&f, "Act_Zpet", "Zpět", {}, Qt::Key_Escape);
  akceOkna->setEnabled(false);
  QObject::connect(akce, &QAction::triggered, [&] { ++zavreni; });
  hx::ui::testing::zobrazAktivni(&f);

  // Escape as the keyboard gives it: to the window that has the keyboard, the open popup while one is open.
  const auto esc = [&f] {
    QWidget *cil = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &f;
    ASSERT_TRUE(cil->windowHandle());
    QTest::keyClick(cil->windowHandle(), Qt::Key_Escape);
  };
  struct Pripad {
    const char *nazev;
    QWidget *pole;
    std::function<void()> otevri;
  };
  const Pripad pripady[] = {
      {"list", seznam, [&] { seznam->showPopup(); }},
      {"editable list", upravitelny, [&] { upravitelny->showPopup(); }},
      {"colours", barvy, [&] { barvy->showPopup(); }},
      {"lookup completion", hledani, [&] { QTest::keyClicks(hledani, "Nov"); }},
      {"calendar", datum, [&] { QTest::mouseClick(datum, Qt::LeftButton, {}, QPoint(datum->width() - 6, datum->height() / 2)); }},
      {"calendar of date and time", cas,
       [&] { QTest::mouseClick(cas, Qt::LeftButton, {}, QPoint(cas->width() - 6, cas->height() / 2)); }},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    // The platform gives the activation back to the window only when it handles the closed popup's window.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.isActiveWindow(); }));
    p.pole->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.pole->hasFocus(); }));
    p.otevri();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    esc();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(zavreni, 0) << "the popup's Escape reached the window";
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(o.zpravy.empty());
  }
  // With the popup closed, Escape is the window's again.
  seznam->setFocus();
  esc();
  EXPECT_EQ(zavreni, 1);
}

} // namespace
