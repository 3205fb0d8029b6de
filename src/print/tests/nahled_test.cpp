// The report host's preview driven by its controls: a report of three groups over several pages saved and opened
// again, a word found on its third page, the outline followed, every export format read back by its own reader,
// the quick export, the page set-up and a text edited on a page.
#include "print/HX_U_FastRep.h"
#include "print/nahled_reportu.h"
#include "tisk_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace hx::tisk;
using namespace hx::tisk::testing;

namespace {

TObjekt textNahledu(double x, double sirka, const QString &obsah) {
  TObjekt o;
  o.x = x;
  o.sirka = sirka;
  o.vyska = 5;
  o.obsah = obsah;
  return o;
}

TPas pasNahledu(TypPasu typ, double vyska, QList<TObjekt> objekty) {
  TPas p;
  p.typ = typ;
  p.vyska = vyska;
  p.objekty = std::move(objekty);
  return p;
}

/// Procedures grouped by insurer, enough for four pages.
TSablona sablonaVykonu() {
  TSablona t;
  t.nazev = QStringLiteral("Přehled výkonů");
  TStranka s;
  s.pasy << pasNahledu(TypPasu::ReportTitle, 10, {textNahledu(0, 190, QStringLiteral("Přehled výkonů"))});
  TPas g = pasNahledu(TypPasu::GroupHeader, 8, {textNahledu(0, 190, QStringLiteral("Pojišťovna [<Vykony.poj>]"))});
  // The group header is printed anew when this expression changes from one row to the next, so the
  // rows have to come sorted by insurer.
  g.podminka = QStringLiteral("<Vykony.poj>");
  TPas m = pasNahledu(TypPasu::MasterData, 6, {textNahledu(10, 40, QStringLiteral("[<Vykony.kod>]")), textNahledu(60, 40, QStringLiteral("[<Vykony.nazev>]")),
                                        textNahledu(150, 30, QStringLiteral("[<Vykony.body>]"))});
  m.dataset = QStringLiteral("Vykony");
  s.pasy << g << m;
  s.pasy << pasNahledu(TypPasu::PageFooter, 8, {textNahledu(0, 190, QStringLiteral("Strana [Page] / [TotalPages]"))});
  t.stranky << s;
  return t;
}

/// A reader of the files written, a Debian package's Python with its modules; its standard output.
QString precti(const QString &program, const QString &soubor) {
  // With -c the file becomes sys.argv[1] in the program. A timeout of 60 seconds or a non-zero
  // exit returns the error output behind CHYBA, so a failed reader is not mistaken for a result.
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), program, soubor});
  if (!p.waitForFinished(60000) || p.exitCode() != 0)
    return QStringLiteral("CHYBA: ") + QString::fromUtf8(p.readAllStandardError());
  return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class NahledSuite : public TiskSuite {};

// VytvorReport blocks in the modal preview, so the whole scenario runs from a timer inside that
// preview's event loop and ends by closing it. The steps build on each other: the code found on
// the third page is looked for again in the exports, and the page count taken before reopening is
// compared up to the landscape check.
TEST_F(NahledSuite, ThePreviewSavesAndOpensFindsFollowsTheOutlineExportsEveryFormatAndEditsAText) {
  TPametovyDataset vykony({QStringLiteral("poj"), QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("body")});
  // Integer division makes three runs of 60 rows: i from 0 to 59 gives 111, 60 to 119 gives 211,
  // 120 to 179 gives 311. Codes run from 09000 to 09179 and points from 10 to 189, so each code is
  // unique.
  for (int i = 0; i < 180; ++i)
    vykony.pridej({QString::number(111 + 100 * (i / 60)), QStringLiteral("%1").arg(9000 + i, 5, 10, QLatin1Char('0')),
                   QStringLiteral("Výkon %1").arg(i), double(10 + i)});
  TZdrojDat data;
  data.pridej(QStringLiteral("Vykony"), &vykony);
  host->ZdrojDat = &data;
  host->NastavTiskovouSablonu(ulozSablonu(sablonaVykonu()));
  host->FR_Report.Name = QStringLiteral("Přehled výkonů");
  vystupSestavy().nahled = vystup.nahled;

  QTemporaryDir adresar;
  const auto cesta = [&adresar](const QString &jmeno) { return QDir(adresar.path()).filePath(jmeno); };
  bool probehlo = false;
  auto *casovac = new QTimer;
  casovac->setInterval(5);
  QObject::connect(casovac, &QTimer::timeout, [&, casovac] {
    QWidget *okno = QApplication::activeModalWidget();
    auto *n = okno ? okno->findChild<TNahledReportu *>() : nullptr;
    if (!n || !n->isVisible())
      return;
    // Stopped before the first step, as a nested event loop in one of them would fire it again;
    // deleteLater because the timer must not be deleted inside its own signal.
    casovac->stop();
    casovac->deleteLater();
    probehlo = true;
    // A failed ASSERT leaves the lambda early; the guard still closes the preview, without which
    // VytvorReport would not return.
    const auto zavri = qScopeGuard([n] { n->Act_Konec->trigger(); });
    ASSERT_GE(n->PocetStran(), 4);

    // The outline: one entry per insurer, each going to the page its group starts on.
    ASSERT_EQ(n->TV_Osnova->topLevelItemCount(), 3);
    EXPECT_TRUE(n->TV_Osnova->isVisible());
    snimek(n);
    EXPECT_EQ(n->TV_Osnova->topLevelItem(2)->text(0), "311");
    Q_EMIT n->TV_Osnova->itemActivated(n->TV_Osnova->topLevelItem(2), 0);
    EXPECT_GE(n->AktualniStrana(), 2) << "the last insurer's group starts late in the report";

    // A code printed on the third page is found from the first.
    n->PrejdiNaStranu(0);
    QString naTreti;
    // Each match overwrites the one before, so naTreti ends as the last code in the item order of
    // the third page; only codes start with 09, the names, points and other texts do not.
    for (const TPolozka &p : host->FR_Report.Pripravena.strany[2].polozky)
      if (p.druh == TPolozka::Text && p.radky.join(QString()).startsWith(u"09"))
        naTreti = p.radky.join(QString());
    ASSERT_FALSE(naTreti.isEmpty());
    n->zadejHledani = [&naTreti](QString &t) {
      t = naTreti;
      return true;
    };
    n->Act_Hledat->trigger();
    EXPECT_EQ(n->AktualniStrana(), 2);
    EXPECT_EQ(n->NalezenaStrana(), 2);
    // The code occurs once in the report, so a second search finds nothing more and says so in a
    // message.
    n->Act_HledatDalsi->trigger();
    EXPECT_EQ(texty(QStringLiteral("Hledání textu")), QStringList{QStringLiteral("Text „%1“ nebyl nalezen.").arg(naTreti)});

    // Saved, and opened again with its pages and its outline.
    n->zvolSoubor = [&](const QString &, const QString &pripona) { return cesta(QStringLiteral("sestava.") + pripona); };
    // The extension comes from the action, so the same hook names sestava.hxp here and one file
    // per format in the exports below.
    n->Act_Ulozit->trigger();
    n->zvolSouborOtevreni = [&] { return cesta(QStringLiteral("sestava.hxp")); };
    const int stran = n->PocetStran();
    // An empty report first, so that the pages and the outline counted after opening can only come
    // from the file.
    n->NastavSestavu(TPripravenaSestava());
    ASSERT_EQ(n->PocetStran(), 0);
    n->Act_Otevrit->trigger();
    EXPECT_EQ(n->PocetStran(), stran);
    EXPECT_EQ(n->TV_Osnova->topLevelItemCount(), 3);
    n->zvolSouborOtevreni = [&] { return cesta(QStringLiteral("sestava.html")); };
    zpravy.clear();

    // Every format of the export menu, each opened by a reader of its own.
    QStringList formaty;
    // A format added to the menu needs its name in the list below, the count of messages raised
    // and a reader of its own.
    for (QAction *a : n->PM_Export->actions()) {
      formaty << a->objectName();
      a->trigger();
    }
    EXPECT_EQ(formaty, QStringList({"Act_Export_PDF", "Act_Export_HTML", "Act_Export_RTF", "Act_Export_XLSX", "Act_Export_ODS",
                                    "Act_Export_ODT", "Act_Export_PNG"}));
    EXPECT_EQ(texty(QStringLiteral("Export sestavy")).size(), 7) << "each export tells it ended";
    QProcess pdf;
    pdf.start(QStringLiteral("pdftotext"), {cesta(QStringLiteral("sestava.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(pdf.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(pdf.readAllStandardOutput()).contains(naTreti));
    QFile html(cesta(QStringLiteral("sestava.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // The code has to be the whole text between two tags, not a piece of an attribute or of a
    // longer text.
    EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains(QStringLiteral(">") + naTreti + QStringLiteral("<")));
    EXPECT_EQ(precti(QStringLiteral("import sys,html.parser\n"
                                    "class P(html.parser.HTMLParser):\n"
                                    " t=''\n"
                                    " def handle_data(self,d): self.t+=d\n"
                                    "p=P(); p.feed(open(sys.argv[1],encoding='utf-8').read()); print('Přehled výkonů' in p.t)"),
                     cesta(QStringLiteral("sestava.html")))
                  .trimmed(),
              "True");
    QFile rtf(cesta(QStringLiteral("sestava.rtf")));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtf.readAll().startsWith("{\\rtf1"));
    // The value 129 is the points of row 119, 10 + 119. Only numeric cells are compared, so points
    // exported as text would give False.
    EXPECT_EQ(precti(QStringLiteral("import sys,openpyxl\n"
                                    "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                    "v=[c.value for r in ws.iter_rows() for c in r if c.value is not None]\n"
                                    "print('Přehled výkonů' in v, 129.0 in [float(x) for x in v if isinstance(x,(int,float))])"),
                     cesta(QStringLiteral("sestava.xlsx")))
                  .trimmed(),
              "True True")
        << "the texts, and the points as numbers";
    const QString odf = QStringLiteral("import sys\nfrom odf.opendocument import load\nfrom odf import text,teletype\n"
                                       "d=load(sys.argv[1])\n"
                                       "print('|'.join(teletype.extractText(p) for p in d.getElementsByType(text.P)))");
    EXPECT_TRUE(precti(odf, cesta(QStringLiteral("sestava.ods"))).contains(QStringLiteral("Přehled výkonů")));
    EXPECT_TRUE(precti(odf, cesta(QStringLiteral("sestava.odt"))).contains(naTreti));
    for (int i = 1; i <= stran; ++i) {
      // The first page has the plain name and the others a number from 2 up: sestava.png,
      // sestava_2.png, sestava_3.png.
      const QImage obraz(cesta(i == 1 ? QStringLiteral("sestava.png") : QStringLiteral("sestava_%1.png").arg(i)));
      EXPECT_FALSE(obraz.isNull()) << "page " << i;
      EXPECT_LT(obraz.width(), obraz.height()) << "page " << i;
    }

    // The quick export writes a PDF of the report's name beside an earlier one, not over it, into a Documents
    // folder it makes when a new account has none yet.
    n->slozkaRychlehoExportu = [&] { return cesta(QStringLiteral("Documents")); };
    n->Act_RychlyExport->trigger();
    n->Act_RychlyExport->trigger();
    EXPECT_TRUE(QFile::exists(cesta(QStringLiteral("Documents/Přehled výkonů.pdf"))));
    EXPECT_TRUE(QFile::exists(cesta(QStringLiteral("Documents/Přehled výkonů (2).pdf"))));

    // A text edited on the page shows in what is exported after.
    n->PrejdiNaStranu(0);
    n->Act_Upravit->setChecked(true);
    QWidget *strana = n->findChild<QWidget *>(QStringLiteral("StranaNahledu"));
    ASSERT_NE(strana, nullptr);
    const TPolozka titul = n->Sestava().strany[0].polozky.first();
    ASSERT_EQ(titul.radky.join(QString()), "Přehled výkonů");
    n->zadejText = [](QString &t) {
      t = QStringLiteral("Přehled výkonů za březen");
      return true;
    };
    // Item rectangles are in millimetres: at 96 dpi one is about 3.78 pixels, so at 100 % zoom a
    // centre at 100 mm lies near pixel 378, and at 50 % near 189.
    const double px = 96.0 / 25.4 * n->Zoom() / 100.0;
    QTest::mouseDClick(strana, Qt::LeftButton, {}, (titul.r.center() * px + QPointF(1, 1)).toPoint());
    EXPECT_EQ(n->Sestava().strany[0].polozky.first().radky.join(QString()), "Přehled výkonů za březen");

    // The page set-up prepares the report anew on landscape paper.
    n->zadejNastaveniStranky = [](TNastaveniStranky &s) {
      s = {297, 210, 15, 15, 15, 15};
      return true;
    };
    n->Act_NastaveniStranky->trigger();
    ASSERT_GT(n->PocetStran(), 0);
    EXPECT_EQ(n->Sestava().strany[0].sirka, 297);
    EXPECT_GT(n->PocetStran(), stran) << "fewer rows fit a landscape page";
    EXPECT_EQ(n->TV_Osnova->topLevelItemCount(), 3);
    n->Act_Miniatury->trigger();
    snimek(n);
  });
  casovac->start();
  host->VytvorReport(AkceReportShow, 0, QString());
  // Without this a preview that never opened would pass, since none of the checks in the lambda
  // would have run.
  EXPECT_TRUE(probehlo);
  // The host outlives the dataset and the source, both locals here, so its pointer is cleared
  // before they go.
  host->ZdrojDat = nullptr;
}

TEST_F(NahledSuite, SaveAsOffersTheReportsNameInTheDocumentsFolderMadeWhenMissing) {
  // A new account: a home without a Documents folder.
  QTemporaryDir domov;
  const QByteArray puvodniDomov = qgetenv("HOME"), puvodniKonfigurace = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(domov.path()));
  // On Linux Qt looks for user-dirs.dirs in this folder when it is set, so the real account's
  // setting could lead the Documents folder out of the temporary home.
  qunsetenv("XDG_CONFIG_HOME");
  // Runs also when an ASSERT returns early. Being declared after domov, it fires before the
  // temporary home is deleted. An empty old configuration folder counts as unset.
  const auto vrat = qScopeGuard([&] {
    qputenv("HOME", puvodniDomov);
    if (puvodniKonfigurace.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", puvodniKonfigurace);
  });
  // The watcher below finds and cancels the dialog as a visible QFileDialog widget, which a native
  // one is not.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  const QString dokumenty = QDir(domov.path()).filePath(QStringLiteral("Documents"));
  // Checked before a dialog is opened or a folder made, so the test stops here if the path is not
  // in the temporary home.
  ASSERT_EQ(SlozkaDokumentu(), dokumenty);
  TNahledSestavy n;
  TPripravenaSestava r;
  r.nazev = QStringLiteral("Přehled výkonů");
  n.NastavSestavu(r);
  QStringList nabidnuto;
  QTimer hlidac;
  hlidac.setInterval(5);
  // The call to zvolSoubor blocks in its dialog, so this timer reads the offered file from within
  // that loop and then cancels, which makes the call return an empty name.
  QObject::connect(&hlidac, &QTimer::timeout, [&] {
    if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); d && d->isVisible()) {
      hlidac.stop();
      nabidnuto = d->selectedFiles();
      d->reject();
    }
  });
  hlidac.start();
  EXPECT_TRUE(n.zvolSoubor(QStringLiteral("Formát Adobe PDF (*.pdf)"), QStringLiteral("pdf")).isEmpty());
  EXPECT_TRUE(QDir(dokumenty).exists());
  EXPECT_EQ(nabidnuto, QStringList{QDir(dokumenty).filePath(QStringLiteral("Přehled výkonů.pdf"))});
}
