// Fixtures of the multimedia tests: a signed-in session on the suite's database with recorded messages,
// test pictures, waiting for a modal dialog, and a private SANE configuration with its test backend.
#pragma once

#include "core/data/HX_U_DM.h"
#include "ui/katalog/katalog_oken.h"

#include "form_state_fixture.h"
#include "testing/pgtest.h"
#include "ui_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <functional>

namespace hx::ui::testing {

/// A picture with four differently coloured quarters, so that turns and flips show.
inline QImage ctyriBarvy(int sirka = 40, int vyska = 20) {
  QImage o(sirka, vyska, QImage::Format_ARGB32);
  for (int y = 0; y < vyska; ++y)
    for (int x = 0; x < sirka; ++x)
      o.setPixel(x, y, y < vyska / 2 ? (x < sirka / 2 ? qRgb(220, 20, 20) : qRgb(20, 200, 20))
                                     : (x < sirka / 2 ? qRgb(20, 20, 220) : qRgb(230, 230, 30)));
  return o;
}

/// Runs `krok` once the next modal dialog of the given class is shown, then lets the dialog go on.
template <class Dialog> void poOtevreniDialogu(std::function<void(Dialog *)> krok) {
  auto *casovac = new QTimer;
  casovac->setInterval(10);
  QObject::connect(casovac, &QTimer::timeout, [casovac, krok] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<Dialog *>(w); d && d->isVisible()) {
        casovac->stop();
        casovac->deleteLater();
        krok(d);
        return;
      }
  });
  casovac->start();
}

/// The folder SANE reads its configuration from, the same for the whole process: SANE looks the
/// variable up once. Each test writes the backends and the test backend's settings it needs; SANE
/// reads them when the first picture window of the test opens it.
inline void nastavSane(const QStringList &backendy, const QString &nastaveniTestu = {}) {
  // Removed when the test process ends.
  static QTemporaryDir docasna(QDir::temp().filePath(QStringLiteral("hx-sane-XXXXXX")));
  static const QString slozka = [] {
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(docasna.path()));
    return docasna.path();
  }();
  QFile dll(QDir(slozka).filePath(QStringLiteral("dll.conf")));
  dll.open(QIODevice::WriteOnly | QIODevice::Truncate);
  dll.write(backendy.join(QLatin1Char('\n')).toUtf8() + "\n");
  QFile test(QDir(slozka).filePath(QStringLiteral("test.conf")));
  test.open(QIODevice::WriteOnly | QIODevice::Truncate);
  test.write(QStringLiteral("number_of_devices 2\nmode Color\ndepth 8\nresolution 50\ntest-picture \"Color pattern\"\n"
                            "br_x 40.0\nbr_y 30.0\n%1\n")
                 .arg(nastaveniTestu)
                 .toUtf8());
}

/// The suite's session as a signed-in user has it: the data module connected to the suite's database,
/// an empty settings document, workplace "PRAK" and the register of open windows. Messages and
/// locked-row notices are recorded.
class SezeniSuite : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    if (HasFatalFailure())
      return;
    // Before any picture window opens SANE, so that it never reads the machine's own configuration.
    nastavSane({QStringLiteral("test")});
    dm = std::make_unique<THX_F_DM>();
    dm->DataSource = database().host();
    dm->DatabaseName = database().name();
    dm->LoginType = 2;
    dm->NastavSpojeni({}, {});
    prazdnyDokument(*dm);
    dm->Rec_Akt_Pracoviste.kod = QStringLiteral("PRAK");
    dm->zobrazInformaci = [this](const QString &, const QString &text) { zamceno << text; };
    hx::session::RegistrOken::instance().aktivuj();
    sql("delete from MultimDok");
  }

  void TearDown() override {
    zpracuj();
    hx::session::RegistrOken::instance().deaktivuj();
    dm.reset();
  }

  static void zpracuj() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  static QSqlQuery sql(const QString &prikaz, const QVariantList &hodnoty = {}) {
    QSqlQuery q(db());
    q.prepare(prikaz);
    for (const QVariant &v : hodnoty)
      q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << prikaz.toStdString() << ": " << q.lastError().text().toStdString();
    return q;
  }

  static int pocetRadku() {
    QSqlQuery q = sql(QStringLiteral("select count(*) from MultimDok"));
    q.next();
    return q.value(0).toInt();
  }

  std::unique_ptr<THX_F_DM> dm;
  Odpovedi odpovedi;
  QStringList zamceno;
};

} // namespace hx::ui::testing
