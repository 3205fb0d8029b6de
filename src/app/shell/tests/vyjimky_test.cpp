// The error report: worker exception with its stack, the log format, message rules, copy, details, nesting.
#include "app/shell/HX_U_Exception.h"

#include "testing/plny_disk.h"
#include "ui/infra/zprava.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

__attribute__((noinline)) void hlubokaFunkceVlakna() { throw std::runtime_error("Chyba ve vlákně"); }

class Pracovnik : public TVlaknoHX {
public:
  Pracovnik() : TVlaknoHX(QStringLiteral("Pracovní vlákno testu")) { setObjectName(QStringLiteral("Pracovnik")); }

protected:
  void Proved() override { hlubokaFunkceVlakna(); }
};

/// Runs the event loop until `krok` returns true for the open report (or five seconds pass).
bool behemZpravy(const std::function<bool(TExceptionDialog &)> &krok) {
  QEventLoop smycka;
  bool hotovo = false;
  QTimer hlidac;
  QObject::connect(&hlidac, &QTimer::timeout, [&] {
    TExceptionDialog *d = TExceptionDialog::Aktualni();
    if (!hotovo && d && d->SaveBtn->isEnabled() && krok(*d)) {
      hotovo = true;
      d->OkBtn->click();
    }
    if (hotovo && !TExceptionDialog::Aktualni())
      smycka.quit();
  });
  hlidac.start(10);
  QTimer::singleShot(5000, &smycka, &QEventLoop::quit);
  smycka.exec();
  return hotovo;
}

class Vyjimky : public ::testing::Test {
protected:
  void SetUp() override {
    InstallHandler();
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy.append(z.text);
      return QMessageBox::Ok;
    };
    TExceptionDialog::vyberSouboruLogu() = [this](QWidget *) { return log; };
  }
  void TearDown() override { hx::ui::odpovedZpravy() = nullptr; }

  QTemporaryDir tmp;
  QString log = tmp.filePath("chyba.log");
  QStringList zpravy;
};

TEST_F(Vyjimky, WorkerExceptionReachesTheReportWithItsStackAndIsSavedAsTheLogFormatSays) {
  Pracovnik pracovnik;
  pracovnik.start();
  ASSERT_TRUE(pracovnik.wait(5000));
  QString zprava, detaily;
  ASSERT_TRUE(behemZpravy([&](TExceptionDialog &d) {
    zprava = d.TextLabel->toPlainText();
    detaily = d.DetailsMemo->toPlainText();
    d.SaveBtn->click();
    d.SaveBtn->click();
    // An error raised while the report is open goes to the plain box.
    TExceptionDialog::ExceptionHandler(std::make_exception_ptr(std::logic_error("Druhá chyba")));
    return true;
  }));
  EXPECT_TRUE(zprava.startsWith("Během provádění této aplikace došlo k chybě.\nAplikace může být nestabilní.\n"
                                "Doporučujeme ukončit tuto aplikaci.\n\n"));
  EXPECT_TRUE(zprava.endsWith("Chyba ve vlákně."));
  for (const char *text : {"Výjimka třídy: std::runtime_error", "Zpráva výjimky: Chyba ve vlákně.",
                           "Vlákno: Pracovní vlákno testu", "Výjimka zásobníku", "Zásobním pro hlavní vlákno",
                           "Seznam načtených modulů:", "hlubokaFunkceVlakna", "Systém   : ", "Paměť: "})
    EXPECT_TRUE(detaily.contains(QString::fromUtf8(text))) << text;
  EXPECT_TRUE(detaily.contains(QStringLiteral("Výjimka vlákna ID = ")));
  EXPECT_FALSE(detaily.contains("Výjimka vlákna ID = " + QString::number(hx::shell::IdHlavnihoVlakna()) + "\n"));
  EXPECT_EQ(zpravy, QStringList{"Druhá chyba."});

  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray data = f.readAll();
  ASSERT_TRUE(data.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(data.count("\xEF\xBB\xBF"), 1) << "only a new file begins with the byte-order mark";
  const QString text = QString::fromUtf8(data.mid(3));
  const QStringList radky = text.split("\r\n");
  const QString rovnitka(78, '=');
  ASSERT_GE(radky.size(), 4);
  EXPECT_EQ(radky[0], rovnitka);
  EXPECT_TRUE(
      QRegularExpression("^= \\d{1,2}\\.\\d{1,2}\\.\\d{4} \\d{1,2}:\\d{2}:\\d{2} +=$").match(radky[1]).hasMatch())
      << radky[1].toStdString();
  EXPECT_EQ(radky[1].size(), 78);
  EXPECT_EQ(radky[2], rovnitka);
  EXPECT_EQ(radky[3], "Během provádění této aplikace došlo k chybě.");
  EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n"))) << "every line ends with CR LF";
  EXPECT_FALSE(text.contains(QRegularExpression(" \r\n"))) << "no trailing blanks";
  // The second save is appended after an empty line.
  const qsizetype druhy = text.indexOf("\r\n\r\n" + rovnitka + "\r\n= ");
  EXPECT_GT(druhy, 0);
  EXPECT_EQ(text.count("\r\n" + rovnitka + "\r\n= "), 1);
  EXPECT_TRUE(text.endsWith("\r\n"));
}

TEST_F(Vyjimky, MessageGetsItsFullStopAndCtrlCCopiesWhatIsBuiltSoFar) {
  TExceptionDialog d;
  d.NaplnZpravu(PopisVyjimky(std::make_exception_ptr(std::runtime_error("Zpráva bez tečky"))));
  EXPECT_TRUE(d.TextLabel->toPlainText().endsWith("Zpráva bez tečky."));
  QTest::keyClick(d.TextLabel, Qt::Key_C, Qt::ControlModifier);
  const QString schranka = QGuiApplication::clipboard()->text();
  EXPECT_EQ(schranka, d.ReportText());
  EXPECT_TRUE(schranka.contains("Zpráva výjimky: Zpráva bez tečky.\r\n"));
  EXPECT_TRUE(schranka.contains("Adresa výjimka: "));
  EXPECT_FALSE(schranka.contains("Hlavní vlákno ID")) << "the details are not built yet";

  QLineEdit pole;
  pole.setObjectName("E_Prijmeni");
  d.FLastActiveControl = &pole;
  d.BuildDetails();
  EXPECT_TRUE(
      d.DetailsMemo->toPlainText().contains("Hierarchie aktivních ovládacích prvků:\nQLineEdit \"E_Prijmeni\""));

  TExceptionDialog jina;
  jina.NaplnZpravu(PopisVyjimky(std::make_exception_ptr(42)));
  EXPECT_TRUE(jina.TextLabel->toPlainText().endsWith("\nint."));
  EXPECT_TRUE(jina.DetailsMemo->toPlainText().contains("Výjimka třídy: int"));
  EXPECT_FALSE(jina.DetailsMemo->toPlainText().contains("Zpráva výjimky"));
}

TEST_F(Vyjimky, DetailsShownAndHiddenTwiceKeepTheirHeights) {
  TExceptionDialog d;
  EXPECT_EQ(d.DetailsBtn->text(), "&Details >>");
  const int bez = d.height();
  d.ShowDetails(true);
  const int s = d.height();
  EXPECT_EQ(d.DetailsBtn->text(), "<< &Details");
  EXPECT_GT(s, bez);
  d.ShowDetails(false);
  EXPECT_EQ(d.height(), bez);
  d.ShowDetails(true);
  EXPECT_EQ(d.height(), s);
  d.ShowDetails(false);
  EXPECT_EQ(d.height(), bez);
  EXPECT_FALSE(d.DetailsMemo->isEnabled());
}

TEST_F(Vyjimky, SilentAbortShowsNothing) {
  bool zobrazeno = false;
  // A report would be modal: the timer closes it from inside and goes with the test.
  QObject kontext;
  QTimer::singleShot(100, &kontext, [&zobrazeno] {
    if (TExceptionDialog *d = TExceptionDialog::Aktualni()) {
      zobrazeno = true;
      d->OkBtn->click();
    }
  });
  TExceptionDialog::ExceptionHandler(std::make_exception_ptr(ETichePreruseni()));
  TExceptionDialog::ExceptionHandler(nullptr);
  EXPECT_FALSE(zobrazeno);
  EXPECT_TRUE(zpravy.isEmpty());
}

TEST_F(Vyjimky, LogTheDiskRefusesIsReportedAsNotSaved) {
  TExceptionDialog d;
  d.NaplnZpravu(PopisVyjimky(std::make_exception_ptr(std::runtime_error("Chyba při ukládání"))));
  bool ulozeno = true;
  {
    const hx::testing::PlnyDisk disk(64);
    ulozeno = d.WriteLog(log);
  }
  EXPECT_FALSE(ulozeno) << "a log cut by a full disk is no saved log";
  d.SaveBtn->setEnabled(true);
  {
    const hx::testing::PlnyDisk disk(QFileInfo(log).size() + 64);
    d.SaveBtn->click();
  }
  EXPECT_EQ(zpravy, QStringList{"Log nelze uložit do souboru " + log + "."});
}

} // namespace
