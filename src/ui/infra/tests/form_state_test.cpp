// Window placement, grid columns, page tabs and parameters in the user's settings document.
#include "ui/infra/HX_U_FCE_Formulare.h"

#include "ui/infra/barvy.h"

#include "form_state_fixture.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>

namespace {

using namespace hx::ui::testing;

class StavOken : public ::testing::Test {
protected:
  void SetUp() override { prazdnyDokument(dm); }
  QDomElement okno(const QString &nazev) { return dm.FormsNode.firstChildElement(nazev); }
  QString hodnota(const QString &nazevOkna, const QString &prvek) { return okno(nazevOkna).firstChildElement(prvek).text(); }
  static QRect plocha() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  /// The placement of the window `nazev` in the document, as numbers under their element names.
  void ulozUmisteni(const QString &nazev, std::initializer_list<std::pair<const char *, int>> hodnoty) {
    QDomElement e = dm.XML_Settings.createElement(nazev);
    dm.FormsNode.appendChild(e);
    for (const auto &[n, v] : hodnoty) {
      QDomElement c = dm.XML_Settings.createElement(QLatin1String(n));
      c.appendChild(dm.XML_Settings.createTextNode(QString::number(v)));
      e.appendChild(c);
    }
  }

  THX_F_DM dm;
};

/// A module window of a list: sizeable, with a designed size.
struct Seznam : TVkForm {
  explicit Seznam(const char *nazev = "HX_F_REG01") {
    setObjectName(QLatin1String(nazev));
    resize(400, 300);
  }
};

/// A fixed dialog.
struct Dialog : TVkForm {
  Dialog() {
    setObjectName(QStringLiteral("HX_F_DLG01"));
    setBorderStyle(bsDialog);
    setMinMaxIkony(false);
    resize(200, 100);
  }
};

// --- parameters --------------------------------------------------------------------------------

TEST_F(StavOken, ParametersOfAWindowAndOfNoWindow) {
  TRec_Params p{QStringLiteral("HX_F_REG01"), QStringLiteral("Trideni"), {}};
  EXPECT_FALSE(NactiParametr(p));
  EXPECT_TRUE(okno("HX_F_REG01").isNull()) << "reading creates nothing";
  p.paramValue = QStringLiteral("Příjmení");
  EXPECT_TRUE(UlozParametr(p));
  p.paramValue = QStringLiteral("Rodné číslo");
  EXPECT_TRUE(UlozParametr(p));
  TRec_Params q{p.formName, p.paramName, {}};
  ASSERT_TRUE(NactiParametr(q));
  EXPECT_EQ(q.paramValue, "Rodné číslo");
  EXPECT_EQ(okno("HX_F_REG01").firstChildElement("Parameters").elementsByTagName("Trideni").size(), 1);

  TRec_Params obecny{{}, QStringLiteral("PosledniExport"), QStringLiteral("1.2.2025")};
  EXPECT_TRUE(UlozParametr(obecny));
  EXPECT_EQ(dm.ParamsNode.firstChildElement("PosledniExport").text(), "1.2.2025");

  EXPECT_TRUE(SmazParametr(p));
  EXPECT_FALSE(NactiParametr(q));
  EXPECT_FALSE(SmazParametr(p));

  // Deleting on a window that had no element leaves the window and its Parameters behind, empty.
  EXPECT_FALSE(SmazParametr({QStringLiteral("HX_F_NIC"), QStringLiteral("X"), {}}));
  EXPECT_FALSE(okno("HX_F_NIC").firstChildElement("Parameters").isNull());
  EXPECT_FALSE(okno("HX_F_NIC").firstChildElement("Parameters").hasChildNodes());

  // A name XML does not allow is refused instead of spoiling the document.
  EXPECT_FALSE(UlozParametr({QStringLiteral("HX_F_REG01"), QStringLiteral("2 sloupce"), QStringLiteral("x")}));
}

TEST_F(StavOken, StructuredParametersAndWholeNodes) {
  QDomDocument d = VytvorXMLDokument();
  QDomElement filtr = d.createElement(QStringLiteral("cokoli"));
  QDomElement pojistovna = d.createElement(QStringLiteral("Pojistovna"));
  pojistovna.appendChild(d.createTextNode(QStringLiteral("111")));
  filtr.appendChild(pojistovna);
  EXPECT_TRUE(UlozParametrUzel(QStringLiteral("HX_F_REG01"), QStringLiteral("Filtr"), filtr));
  EXPECT_TRUE(UlozParametrUzel(QStringLiteral("HX_F_REG01"), QStringLiteral("Filtr"), filtr));
  QDomElement zpet;
  ASSERT_TRUE(NactiParametrUzel(QStringLiteral("HX_F_REG01"), QStringLiteral("Filtr"), zpet));
  EXPECT_EQ(zpet.tagName(), "Filtr");
  EXPECT_EQ(zpet.firstChildElement("Pojistovna").text(), "111");
  EXPECT_EQ(okno("HX_F_REG01").firstChildElement("Parameters").childNodes().size(), 1);
  // A node without children only removes the stored one.
  EXPECT_TRUE(UlozParametrUzel(QStringLiteral("HX_F_REG01"), QStringLiteral("Filtr"), d.createElement(QStringLiteral("x"))));
  EXPECT_FALSE(NactiParametrUzel(QStringLiteral("HX_F_REG01"), QStringLiteral("Filtr"), zpet));
  EXPECT_TRUE(UlozParametrUzel(QStringLiteral("HX_F_REG01"), QStringLiteral("Filtr"), filtr));
  SmazParametrUzel(QStringLiteral("HX_F_REG01"), QStringLiteral("Filtr"));
  EXPECT_FALSE(NactiParametrUzel(QStringLiteral("HX_F_REG01"), QStringLiteral("Filtr"), zpet));
  SmazParametrUzel(QStringLiteral("HX_F_CHYBI"), QStringLiteral("Filtr"));
  EXPECT_TRUE(okno("HX_F_CHYBI").isNull());

  // Root nodes: every node of the name is replaced by the one given.
  dm.SettingsNode.appendChild(dm.XML_Settings.createElement(QStringLiteral("ImpDastaXML_Parameters")));
  dm.SettingsNode.appendChild(dm.XML_Settings.createElement(QStringLiteral("ImpDastaXML_Parameters")));
  QDomElement lab = d.createElement(QStringLiteral("ImpDastaXML_Parameters"));
  lab.appendChild(d.createTextNode(QStringLiteral("C:\\Lab\\;;1")));
  EXPECT_TRUE(UlozUzelNastaveni(QStringLiteral("ImpDastaXML_Parameters"), lab));
  EXPECT_EQ(dm.SettingsNode.elementsByTagName("ImpDastaXML_Parameters").size(), 1);
  QDomElement nacteny;
  ASSERT_TRUE(NactiUzelNastaveni(QStringLiteral("ImpDastaXML_Parameters"), nacteny));
  EXPECT_EQ(nacteny.text(), "C:\\Lab\\;;1");
  UvolniXMLDokument(d);
  EXPECT_TRUE(d.isNull());
}

TEST(StavOkenBezDokumentu, EverythingAnswersFalseBeforeLogin) {
  ASSERT_EQ(HX_F_DM, nullptr);
  TRec_Params p{QStringLiteral("HX_F_REG01"), QStringLiteral("X"), QStringLiteral("1")};
  EXPECT_FALSE(UlozParametr(p));
  EXPECT_FALSE(NactiParametr(p));
  Seznam s;
  EXPECT_FALSE(UlozPoziciOkna(&s, false));
}

// --- placement ---------------------------------------------------------------------------------

TEST_F(StavOken, PlacementOfASizeableWindowComesBack) {
  Shell shell;
  {
    Seznam s;
    s.NastavPozici({30, 40});
    s.NastavVelikost({500, 350});
    EXPECT_TRUE(UlozPoziciOkna(&s, false));
  }
  EXPECT_EQ(hodnota("HX_F_REG01", "Top"), "40");
  EXPECT_EQ(hodnota("HX_F_REG01", "Left"), "30");
  EXPECT_EQ(hodnota("HX_F_REG01", "SizeWidth"), "500");
  EXPECT_EQ(hodnota("HX_F_REG01", "SizeHeight"), "350");
  EXPECT_EQ(hodnota("HX_F_REG01", "WindowState"), "wsNormal");
  Seznam s;
  s.setPosition(TVkForm::poScreenCenter);
  EXPECT_TRUE(NactiPoziciOkna(&s, false));
  EXPECT_EQ(s.Position(), TVkForm::poDesigned);
  EXPECT_EQ(s.NormalniObdelnik(), QRect(30, 40, 500, 350));
  s.show();
  EXPECT_EQ(s.pos(), QPoint(30, 40));
  EXPECT_EQ(s.size(), QSize(500, 350));
}

TEST_F(StavOken, AMaximisedWindowStoresItsNormalRectangleAndIsMaximisedAgain) {
  Shell shell;
  {
    Seznam s;
    s.NastavPozici({20, 25});
    s.NastavVelikost({450, 320});
    s.show();
    s.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(s.isMaximized());
    EXPECT_TRUE(UlozPoziciOkna(&s, false));
  }
  EXPECT_EQ(hodnota("HX_F_REG01", "Left"), "20");
  EXPECT_EQ(hodnota("HX_F_REG01", "SizeWidth"), "450");
  EXPECT_EQ(hodnota("HX_F_REG01", "WindowState"), "wsMaximized");
  Seznam s;
  EXPECT_TRUE(NactiPoziciOkna(&s, false));
  EXPECT_EQ(s.NormalniObdelnik(), QRect(20, 25, 450, 320));
  EXPECT_EQ(s.StavOkna(), Qt::WindowMaximized);
  s.show();
  QApplication::processEvents();
  EXPECT_TRUE(s.isMaximized());
}

// The main window is a window of the window manager with a frame around it: it is placed, sized and centred by
// that frame, so that the whole of it (its status bar at the bottom) stays on the screen.
TEST_F(StavOken, TheMainWindowIsPlacedByItsFrame) {
  Shell shell;
  QMainWindow w;
  w.setObjectName(QStringLiteral("HX_F"));
  w.setStatusBar(new QStatusBar(&w));
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QMargins ram(w.geometry().left() - w.frameGeometry().left(), w.geometry().top() - w.frameGeometry().top(),
                     w.frameGeometry().right() - w.geometry().right(), w.frameGeometry().bottom() - w.geometry().bottom());
  // As large as the screen, frame included: centred it keeps to the screen.
  w.setGeometry(plocha().marginsRemoved(ram));
  ASSERT_EQ(w.frameGeometry(), plocha());
  VycentrujFormular(&w);
  QApplication::processEvents();
  EXPECT_LE(w.frameGeometry().top(), plocha().top() + 1);
  const QRect stav(w.statusBar()->mapToGlobal(QPoint(0, 0)), w.statusBar()->size());
  EXPECT_TRUE(plocha().contains(stav)) << "the status bar ends at " << stav.bottom() << " of " << plocha().bottom();
  // Stored and restored it comes back where it was, no larger.
  w.setGeometry(plocha().adjusted(20, 30, -40, -50).marginsRemoved(ram));
  const QRect pred = w.frameGeometry();
  EXPECT_TRUE(UlozPoziciOkna(&w, false));
  EXPECT_EQ(hodnota("HX_F", "SizeHeight").toInt(), pred.height());
  w.setGeometry(plocha().marginsRemoved(ram));
  EXPECT_TRUE(NactiPoziciOkna(&w, false));
  QApplication::processEvents();
  EXPECT_EQ(w.frameGeometry(), pred);
}

TEST_F(StavOken, StorageFormsOffNeitherStoresNorRestoresNorCentres) {
  Shell shell;
  shell.volby.StorageForms = false;
  Seznam s;
  s.setPosition(TVkForm::poScreenCenter);
  s.NastavPozici({7, 8});
  EXPECT_FALSE(UlozPoziciOkna(&s, false));
  EXPECT_TRUE(okno("HX_F_REG01").isNull());
  EXPECT_FALSE(NactiPoziciOkna(&s, false));
  EXPECT_EQ(s.Position(), TVkForm::poScreenCenter);
  EXPECT_EQ(s.NormalniObdelnik().topLeft(), QPoint(7, 8));
}

TEST_F(StavOken, AModalDialogStoredAtZeroOrNegativeOpensAtOne) {
  Shell shell;
  Dialog d;
  d.NastavPozici({-5, 0});
  EXPECT_TRUE(UlozPoziciOkna(&d, true));
  EXPECT_FALSE(okno("HX_F_DLG01_Modal").isNull());
  EXPECT_TRUE(NactiPoziciOkna(&d, true));
  EXPECT_EQ(d.NormalniObdelnik().topLeft(), QPoint(1, 1));
  // The same values as an ordinary window stay as stored.
  d.NastavPozici({-5, 0});
  EXPECT_TRUE(UlozPoziciOkna(&d, false));
  EXPECT_TRUE(NactiPoziciOkna(&d, false));
  EXPECT_EQ(d.NormalniObdelnik().topLeft(), QPoint(-5, 0));
}

TEST_F(StavOken, AFixedDialogKeepsOnlyItsPositionAndIgnoresOldSizes) {
  Shell shell;
  QDomElement e = dm.XML_Settings.createElement(QStringLiteral("HX_F_DLG01"));
  dm.FormsNode.appendChild(e);
  for (const auto &[n, v] : {std::pair{"Top", "50"}, {"Left", "60"}, {"SizeWidth", "700"}, {"SizeHeight", "500"},
                             {"WindowState", "wsMaximized"}}) {
    QDomElement c = dm.XML_Settings.createElement(QLatin1String(n));
    c.appendChild(dm.XML_Settings.createTextNode(QLatin1String(v)));
    e.appendChild(c);
  }
  Dialog d;
  EXPECT_TRUE(NactiPoziciOkna(&d, false));
  EXPECT_EQ(d.NormalniObdelnik(), QRect(60, 50, 200, 100));
  EXPECT_EQ(d.StavOkna(), Qt::WindowNoState);
  EXPECT_TRUE(UlozPoziciOkna(&d, false));
  EXPECT_EQ(hodnota("HX_F_DLG01", "SizeWidth"), "700") << "the old size is left in the document";
}

TEST_F(StavOken, AWindowOutsideTheWorkAreaIsCentredAndAnOversizeIsCut) {
  Shell shell;
  const QRect p = plocha();
  ulozUmisteni(QStringLiteral("HX_F_REG01"),
               {{"Top", 10}, {"Left", p.width() + 100}, {"SizeWidth", 300}, {"SizeHeight", p.height() + 500}});
  Seznam s;
  EXPECT_TRUE(NactiPoziciOkna(&s, false));
  const QRect r = s.NormalniObdelnik();
  EXPECT_EQ(r.size(), QSize(300, p.height()));
  EXPECT_GT(r.left(), 0);
  EXPECT_LT(r.left(), p.width() - 100);
}

// A placement that fits the work area but reaches past its bottom or right edge (saved on a larger screen) comes
// back whole: moved no more than it must, so that the window's bottom edge stays in sight.
TEST_F(StavOken, AWindowReachingPastTheWorkAreasEdgeIsMovedBackWhole) {
  Shell shell;
  const QRect p = plocha();
  ulozUmisteni(QStringLiteral("HX_F_REG01"), {{"Top", p.top() + p.height() - 100},
                                              {"Left", p.left() + p.width() - 150},
                                              {"SizeWidth", 300},
                                              {"SizeHeight", 400}});
  Seznam s;
  EXPECT_TRUE(NactiPoziciOkna(&s, false));
  EXPECT_EQ(s.NormalniObdelnik(), QRect(p.right() + 1 - 300, p.bottom() + 1 - 400, 300, 400));
}

TEST_F(StavOken, CentringRoundsHalvesToEven) {
  Shell shell;
  const QRect p = plocha();
  for (int sirka : {300, 301, 302, 303}) {
    Seznam s;
    s.resize(sirka, 100);
    EXPECT_FALSE(NactiPoziciOkna(&s, false)) << "nothing stored: centred";
    const double presne = (p.width() - sirka - 1) / 2.0;
    EXPECT_EQ(s.NormalniObdelnik().left(), p.left() + int(std::nearbyint(presne))) << sirka;
  }
  Seznam velky;
  velky.resize(p.width() + 50, p.height() + 50);
  VycentrujFormular(&velky);
  EXPECT_EQ(velky.NormalniObdelnik().topLeft(), QPoint(1, 1));
}

TEST_F(StavOken, AnMdiChildIsMaximisedOnlyWhenItIsTheOnlyOne) {
  Shell shell(true);
  {
    auto *s = new Seznam;
    s->setFormStyle(TVkForm::fsMDIChild);
    s->ZobrazMDI();
    s->NastavPozici({15, 12});
    s->NastavVelikost({320, 240});
    s->mdiSubWindow()->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(UlozPoziciOkna(s, false));
    EXPECT_EQ(hodnota("HX_F_REG01", "WindowState"), "wsMaximized");
    EXPECT_EQ(hodnota("HX_F_REG01", "Left"), "15");
    EXPECT_EQ(hodnota("HX_F_REG01", "SizeWidth"), "320");
    s->Zavri();
    QApplication::processEvents();
    EXPECT_TRUE(shell.mdi->subWindowList().isEmpty());
  }
  auto *jediny = new Seznam;
  jediny->setFormStyle(TVkForm::fsMDIChild);
  EXPECT_TRUE(NactiPoziciOkna(jediny, false));
  jediny->ZobrazMDI();
  QApplication::processEvents();
  EXPECT_TRUE(jediny->mdiSubWindow()->isMaximized());
  EXPECT_EQ(jediny->NormalniObdelnik(), QRect(15, 12, 320, 240));

  jediny->mdiSubWindow()->showNormal();
  auto *druhy = new Seznam;
  druhy->setFormStyle(TVkForm::fsMDIChild);
  EXPECT_TRUE(NactiPoziciOkna(druhy, false));
  druhy->ZobrazMDI();
  QApplication::processEvents();
  EXPECT_FALSE(druhy->mdiSubWindow()->isMaximized());
  EXPECT_EQ(druhy->mdiSubWindow()->geometry(), QRect(15, 12, 320, 240));
}

TEST_F(StavOken, AnMdiChildWithoutStoredPlacementOpensCentredAtItsDesignedSize) {
  Shell shell(true);
  auto *s = new Seznam;
  s->setFormStyle(TVkForm::fsMDIChild);
  EXPECT_FALSE(NactiPoziciOkna(s, false));
  s->ZobrazMDI();
  QApplication::processEvents();
  EXPECT_EQ(s->size(), QSize(400, 300));
  const QSize klient = shell.mdi->viewport()->size();
  const QPoint poloha = s->mdiSubWindow()->pos();
  EXPECT_EQ(poloha, QPoint(int(std::nearbyint((klient.width() - 400) / 2.0)), int(std::nearbyint((klient.height() - 300) / 2.0))));
  delete s;
  QApplication::processEvents();
}

TEST_F(StavOken, SwitchingBetweenMdiChildAndModalDialogKeepsTwoPlacements) {
  Shell shell(true);
  auto *s = new Seznam("HX_F_CIS01");
  s->setFormStyle(TVkForm::fsMDIChild);
  s->ZobrazMDI();
  s->NastavPozici({40, 30});
  s->NastavVelikost({300, 200});
  bool modalni = false;
  PrepniNaModalni(s, modalni);
  EXPECT_TRUE(modalni);
  EXPECT_FALSE(s->JeMDIChild());
  EXPECT_EQ(s->mdiSubWindow(), nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(shell.mdi->subWindowList().isEmpty());
  EXPECT_EQ(hodnota("HX_F_CIS01", "Left"), "40");
  EXPECT_TRUE(okno("HX_F_CIS01_Modal").isNull()) << "no modal placement yet: centred";

  QTimer::singleShot(0, s, [s] {
    s->NastavPozici({111, 99});
    s->setModalResult(TVkForm::mrOk);
  });
  EXPECT_EQ(s->ShowModal(), TVkForm::mrOk);
  EXPECT_FALSE(s->isVisible());
  EXPECT_EQ(s->NormalniObdelnik().topLeft(), QPoint(111, 99));

  PrepniNaMDI(s, modalni);
  EXPECT_FALSE(modalni);
  EXPECT_EQ(hodnota("HX_F_CIS01_Modal", "Left"), "111");
  ASSERT_NE(s->mdiSubWindow(), nullptr);
  EXPECT_EQ(s->mdiSubWindow()->geometry(), QRect(40, 30, 300, 200));

  PrepniNaModalni(s, modalni);
  EXPECT_EQ(s->NormalniObdelnik().topLeft(), QPoint(111, 99));
  delete s;
}

TEST_F(StavOken, AModalFormOutlivesAnActiveWindowThatDeletesItselfMeanwhile) {
  // A progress window, active when the form opens, closes itself while the form is shown.
  auto *prubeh = new QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
  prubeh->setAttribute(Qt::WA_DeleteOnClose);
  prubeh->show();
  QApplication::setActiveWindow(prubeh);
  ASSERT_EQ(QApplication::activeWindow(), prubeh);
  QPointer<QWidget> hlidac(prubeh);
  auto *s = new Seznam;
  s->setObjectName(QStringLiteral("HX_F_CIS01"));
  QTimer::singleShot(0, prubeh, &QWidget::close);
  QTimer::singleShot(0, s, [s, &hlidac] {
    // The close's deferred deletion runs in the form's own loop.
    QTimer *t = new QTimer(s);
    QObject::connect(t, &QTimer::timeout, s, [s, t, &hlidac] {
      if (!hlidac) {
        t->stop();
        s->setModalResult(TVkForm::mrOk);
      }
    });
    t->start(5);
  });
  EXPECT_EQ(s->ShowModal(), TVkForm::mrOk);
  EXPECT_TRUE(hlidac.isNull());
  delete s;
}

// --- grids -------------------------------------------------------------------------------------

struct SeznamSGridem : Seznam {
  TVkDBGrid *G_Seznam = new TVkDBGrid(this);
  std::unique_ptr<QStandardItemModel> model;
  explicit SeznamSGridem(const QStringList &pole = {"rc", "prijmeni", "jmeno", "pojistovna"}) {
    G_Seznam->setObjectName(QStringLiteral("G_Seznam"));
    model = modelSloupcu(pole);
    G_Seznam->setModel(model.get());
  }
};

TEST_F(StavOken, ColumnOrderVisibilityAndWidthComeBack) {
  Shell shell;
  {
    SeznamSGridem s;
    TVkDBGrid *g = s.G_Seznam;
    g->PresunSloupec(NajdiSloupecGridu(g, "pojistovna"), 0);
    g->NastavSirkuSloupce(NajdiSloupecGridu(g, "jmeno"), 77);
    g->NastavViditelnostSloupce(NajdiSloupecGridu(g, "jmeno"), false);
    g->NastavSirkuSloupce(NajdiSloupecGridu(g, "prijmeni"), 140);
    EXPECT_TRUE(UlozNastaveniGridu(&s, g));
  }
  const QDomElement grid = okno("HX_F_REG01").firstChildElement("Grids").firstChildElement("G_Seznam");
  EXPECT_EQ(grid.firstChildElement().tagName(), "pojistovna");
  EXPECT_EQ(grid.firstChildElement("jmeno").attribute("Visible"), "False");
  EXPECT_EQ(grid.firstChildElement("jmeno").attribute("Width"), "77") << "a hidden column keeps its width";

  SeznamSGridem s;
  EXPECT_TRUE(NactiNastaveniGridu(&s, s.G_Seznam));
  EXPECT_EQ(poradiSloupcu(*s.G_Seznam), QStringList({"pojistovna", "rc", "prijmeni", "[jmeno]"}));
  EXPECT_EQ(s.G_Seznam->SirkaSloupce(NajdiSloupecGridu(s.G_Seznam, "prijmeni")), 140);
  s.G_Seznam->NastavViditelnostSloupce(NajdiSloupecGridu(s.G_Seznam, "jmeno"), true);
  EXPECT_EQ(s.G_Seznam->SirkaSloupce(NajdiSloupecGridu(s.G_Seznam, "jmeno")), 77);
}

TEST_F(StavOken, ARemovedFieldIsSkippedAndDroppedAtTheNextSave) {
  Shell shell;
  {
    SeznamSGridem s({"rc", "prijmeni", "jmeno"});
    s.G_Seznam->PresunSloupec(2, 0);
    UlozNastaveniGridu(&s, s.G_Seznam);
  }
  // The new version of the window has no "prijmeni" and a new column "telefon"; one stored width is
  // damaged and counts as missing.
  okno("HX_F_REG01").firstChildElement("Grids").firstChildElement("G_Seznam").firstChildElement("rc").setAttribute("Width", "abc");
  SeznamSGridem s({"telefon", "rc", "jmeno"});
  const int sirkaRc = s.G_Seznam->SirkaSloupce(1);
  EXPECT_TRUE(NactiNastaveniGridu(&s, s.G_Seznam));
  EXPECT_EQ(poradiSloupcu(*s.G_Seznam), QStringList({"jmeno", "rc", "telefon"}));
  EXPECT_EQ(s.G_Seznam->SirkaSloupce(1), sirkaRc);
  UlozNastaveniGridu(&s, s.G_Seznam);
  const QDomElement grid = okno("HX_F_REG01").firstChildElement("Grids").firstChildElement("G_Seznam");
  EXPECT_TRUE(grid.firstChildElement("prijmeni").isNull());
  EXPECT_EQ(grid.childNodes().size(), 3);
}

TEST_F(StavOken, GridSwitchesAndSpecialLooks) {
  Shell shell;
  SeznamSGridem s;
  shell.volby.StorageGrids = false;
  EXPECT_FALSE(UlozNastaveniGridu(&s, s.G_Seznam));
  EXPECT_FALSE(NactiNastaveniGridu(&s, s.G_Seznam));
  EXPECT_TRUE(okno("HX_F_REG01").isNull());
  shell.volby.StorageGrids = true;

  TVkDBGrid prazdny(&s);
  prazdny.setObjectName(QStringLiteral("G_Prazdny"));
  EXPECT_TRUE(UlozNastaveniGridu(&s, &prazdny));
  EXPECT_TRUE(okno("HX_F_REG01").isNull()) << "a grid without columns writes nothing";
  EXPECT_FALSE(NactiNastaveniGridu(&s, s.G_Seznam)) << "no stored layout";

  shell.volby.SpecialGridsFont = true;
  shell.volby.SpecialGridsFontHeader_Data = {QStringLiteral("DejaVu Sans"), 11, 0x0000FF, 1, fsBold};
  shell.volby.SpecialGridsFontData_Data = {QStringLiteral("DejaVu Serif"), 9, hx::ui::clWindowText, 1, fsItalic};
  shell.volby.EmphasisingObjects = false;
  shell.volby.SpecialGridsRowsColor = QStringLiteral("clCream");
  shell.volby.SpecialGridsRowsAlternateColor = QStringLiteral("$00E0E0E0");
  NactiNastaveniGridu(&s, s.G_Seznam);
  EXPECT_TRUE(s.G_Seznam->horizontalHeader()->font().bold());
  EXPECT_EQ(s.G_Seznam->horizontalHeader()->font().pointSize(), 11);
  EXPECT_EQ(s.G_Seznam->horizontalHeader()->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
  EXPECT_TRUE(s.G_Seznam->font().italic());
  EXPECT_EQ(s.G_Seznam->palette().color(QPalette::Base), hx::ui::qtBarva(0xF0FBFF));
  EXPECT_EQ(s.G_Seznam->palette().color(QPalette::AlternateBase), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_TRUE(s.G_Seznam->alternatingRowColors());
  EXPECT_FALSE(s.G_Seznam->showGrid());

  SeznamSGridem zvyraznovany; // with emphasis on, the row colours are not used
  shell.volby.EmphasisingObjects = true;
  const QColor puvodni = zvyraznovany.G_Seznam->palette().color(QPalette::Base);
  NactiNastaveniGridu(&zvyraznovany, zvyraznovany.G_Seznam);
  EXPECT_EQ(zvyraznovany.G_Seznam->palette().color(QPalette::Base), puvodni);
  EXPECT_TRUE(zvyraznovany.G_Seznam->showGrid());
}

TEST_F(StavOken, SpecialTextFont) {
  Shell shell;
  QTextEdit text;
  EXPECT_FALSE(NastavPismoTextu(&text));
  shell.volby.SpecialTextsFont = true;
  shell.volby.SpecialTextsFont_Data = {QStringLiteral("DejaVu Sans Mono"), 13, 0x008000, 1, fsUnderline};
  EXPECT_TRUE(NastavPismoTextu(&text));
  EXPECT_EQ(text.font().pointSize(), 13);
  EXPECT_TRUE(text.font().underline());
  NastavVychoziAtributyTextu(&text);
  EXPECT_EQ(text.document()->defaultFont().pointSize(), 13);
  EXPECT_EQ(text.currentCharFormat().foreground().color(), QColor(0, 128, 0));
}

// --- tabs --------------------------------------------------------------------------------------

struct Desk : Seznam {
  QTabBar *TB_Stranky = new QTabBar(this);
  Desk() : Seznam("HX_F_DESK01") {
    TB_Stranky->setObjectName(QStringLiteral("TB_Stranky"));
    const std::pair<const char *, int> tabs[] = {{"&Dekurz", 1}, {"Nálezy", 2}, {"Recepty", 3}, {"Žádanky", 4}, {"Očkování", 5}};
    for (const auto &[text, tag] : tabs)
      TB_Stranky->setTabData(TB_Stranky->addTab(QString::fromUtf8(text)), tag);
  }
};

TEST_F(StavOken, TabOrderVisibilityAndSelectionComeBack) {
  Shell shell;
  {
    Desk d;
    d.TB_Stranky->moveTab(3, 0);
    d.TB_Stranky->setTabVisible(2, false);
    d.TB_Stranky->setCurrentIndex(4);
    EXPECT_TRUE(UlozNastaveniZalozek(&d, d.TB_Stranky));
  }
  const QDomElement tb = okno("HX_F_DESK01").firstChildElement("PageControls").firstChildElement("TB_Stranky");
  EXPECT_EQ(tb.attribute("ActivePage"), "Očkování");
  EXPECT_EQ(tb.attribute("ActivePageTag"), "5");
  EXPECT_EQ(tb.firstChildElement("Tab").attribute("Caption"), "Žádanky");
  Desk d;
  EXPECT_TRUE(NactiNastaveniZalozek(&d, d.TB_Stranky));
  EXPECT_EQ(poradiZalozek(*d.TB_Stranky), QStringList({"Žádanky", "&Dekurz", "[Nálezy]", "Recepty", "Očkování"}));
  EXPECT_EQ(d.TB_Stranky->currentIndex(), 4);

  shell.volby.StoragePageControls = false;
  EXPECT_FALSE(UlozNastaveniZalozek(&d, d.TB_Stranky));
  EXPECT_FALSE(NactiNastaveniZalozek(&d, d.TB_Stranky));
}

TEST_F(StavOken, StoredTabsMatchByTagOrCaption) {
  Shell shell;
  const auto ulozene = [&](const QString &xml) {
    QDomDocument d;
    ASSERT_TRUE(d.setContent(xml));
    QDomElement o = dm.FormsNode.firstChildElement("HX_F_DESK01");
    if (!o.isNull())
      dm.FormsNode.removeChild(o);
    dm.FormsNode.appendChild(dm.XML_Settings.importNode(d.documentElement(), true));
  };
  // Two tabs sharing one Tag both move to the index of the element with that Tag; an index past the
  // end means the last place.
  {
    Desk d;
    d.TB_Stranky->setTabData(3, 2);
    ulozene(QStringLiteral("<HX_F_DESK01><PageControls><TB_Stranky ActivePage=\"Recepty\" ActivePageTag=\"0\">"
                           "<Tab Caption=\"x\" Tag=\"2\" Visible=\"True\" Index=\"0\"/>"
                           "<Tab Caption=\"x\" Tag=\"5\" Visible=\"False\" Index=\"9\"/>"
                           "</TB_Stranky></PageControls></HX_F_DESK01>"));
    d.TB_Stranky->setCurrentIndex(1);
    EXPECT_TRUE(NactiNastaveniZalozek(&d, d.TB_Stranky));
    EXPECT_EQ(poradiZalozek(*d.TB_Stranky), QStringList({"Žádanky", "Nálezy", "&Dekurz", "Recepty", "[Očkování]"}));
    EXPECT_EQ(d.TB_Stranky->tabText(d.TB_Stranky->currentIndex()), "Nálezy") << "ActivePageTag 0 selects nothing";
  }
  // Without a Tag (or with Tag 0, a tab bar that does not number its tabs) the caption decides.
  {
    Desk d;
    for (int i = 0; i < d.TB_Stranky->count(); ++i)
      d.TB_Stranky->setTabData(i, QVariant());
    ulozene(QStringLiteral("<HX_F_DESK01><PageControls><TB_Stranky ActivePage=\"Recepty\">"
                           "<Tab Caption=\"Recepty\" Tag=\"0\" Index=\"0\"/>"
                           "<Tab Caption=\"Nálezy\" Index=\"1\"/>"
                           "<Tab Caption=\"Neznámá\" Index=\"2\"/>"
                           "</TB_Stranky></PageControls></HX_F_DESK01>"));
    EXPECT_TRUE(NactiNastaveniZalozek(&d, d.TB_Stranky));
    EXPECT_EQ(poradiZalozek(*d.TB_Stranky), QStringList({"Recepty", "Nálezy", "&Dekurz", "Žádanky", "Očkování"}));
    EXPECT_EQ(d.TB_Stranky->currentIndex(), 0);
  }
}

} // namespace
