// The desk's day through the main window: a birth number typed right after the desk's "Nový pacient" lands in
// the new patient's birth number, and closing the program after the day's work was saved (the desk with every
// page built, a daily note typed and saved) asks nothing about unsaved changes.
#include "shell_fixture.h"

#include "desk/HX_U_DESK01.h"
#include "desk/records/HX_U_DESK12.h"
#include "patients/register/HX_U_REG03.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/session/HX_F_SYS03.h"
#include "ui/richtext/HX_U_RichView.h"

#include "testing/pacienti.h"

#include <QtGui/QAction>
#include <QtCore/QTimer>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include <utility>

namespace {

using namespace hx::shelltest;

class ZavreniProgramu : public ShellSuite {
protected:
  static void SetUpTestSuite() {
    ShellSuite::SetUpTestSuite();
    const QString ja = hx::platform::osUserName();
    const auto sql = [](const QString &s, const QVariantList &v = {}) { hx::data::spust(db(), s, v); };
    sql("insert into CisPracoviste (kod, naz) values ('ZAVR', 'Ambulance')");
    sql("insert into UsersNastaveni (UserName, typPar, par, vychozi) values (?, 'PRC', 'ZAVR', 1)", {ja});
    sql("insert into CisLekari (kod_icl, datz, datu, naz, kod_odb) values ('44556677', '2000-01-01', '9999-12-31', "
        "'MUDr. Eva Zavřelová', '001')");
    sql("insert into CisVZP_Diagnozy (kod, datz, datu, naz) values ('J069', '2000-01-01', '9999-12-31', 'Akutní "
        "infekce horních dýchacích cest')");
    const qint32 pacId = hx::testing::VlozPacienta(
        db(), {.prijmeni = QStringLiteral("Zavřená"), .jmeno = QStringLiteral("Marie"), .rodCis = QStringLiteral("7555010017"),
               .kodPoj = QStringLiteral("111"), .pohlavi = QStringLiteral("F"), .datNar = QDate(1975, 5, 1), .archiv = 0});
    sql("insert into KartotekaEvidence (pacId, pracoviste, pece, zalKar) values (?, 'ZAVR', '1', '2024-01-02')", {pacId});
  }
  static QVariant prvniHodnota(const QString &dotaz) {
    QSqlRecord r;
    hx::data::prvniRadek(db(), dotaz, {}, r);
    return r.value(0);
  }
};

TEST_F(ZavreniProgramu, AfterTheDaysNoteWasSavedClosingTheProgramAsksNothing) {
  zalozSpravce();
  ASSERT_TRUE(prihlas());
  okno->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
  dm->Rec_Param_DokPoj.ICP = QStringLiteral("44556677");
  okno->akce("Act_OrdDesk")->trigger();
  ASSERT_TRUE(pockej([] { return HX_F_DESK01 && HX_F_DESK01->isVisible(); }));
  THX_F_DESK01 *d = HX_F_DESK01;
  TRec_Kartoteka k;
  k.id = prvniHodnota("select id from Kartoteka where rodCis = '7555010017'").toInt();
  d->PacientVyhledan(k, false);
  ASSERT_TRUE(d->PacientOtevren);
  // Every page built, their editors among them, as a day at the desk builds them.
  int dekurs = -1;
  for (int i = 0; i < d->TB_Karta->count(); ++i) {
    d->TB_Karta->setCurrentIndex(i);
    QApplication::processEvents();
    if (d->TB_Karta->tabText(i) == QLatin1String("Dekurs"))
      dekurs = i;
  }
  ASSERT_GE(dekurs, 0);
  d->TB_Karta->setCurrentIndex(dekurs);
  auto *strana = d->findChild<THX_F_DESK12 *>();
  ASSERT_NE(strana, nullptr);
  strana->Act_Dekursy_Novy->trigger();
  ASSERT_TRUE(strana->JeRozepsanyDekurs());
  auto *dia = strana->findChild<TVkComboEdit *>(QStringLiteral("E_Dia1"));
  ASSERT_NE(dia, nullptr);
  QTest::mouseClick(dia, Qt::LeftButton);
  QTest::keyClicks(dia, QStringLiteral("J069"));
  strana->HX_FR_RichView->SetContentPlainText(QStringLiteral("Subjektivně: kašel, rýma tři dny."));
  strana->Act_Dekursy_Ulozeni->trigger();
  ASSERT_FALSE(strana->JeRozepsanyDekurs()) << (zpravy.empty() ? std::string() : zpravy.back().text.toStdString());
  EXPECT_EQ(prvniHodnota("select count(*) from Dekursy where dia1 = 'J069'").toInt(), 1);

  // Signing out offers the administrator the archive; its dialog is closed as it comes.
  auto *archiv = new QTimer(okno.get());
  QObject::connect(archiv, &QTimer::timeout, okno.get(), [] {
    if (HX_F_SYS03 && HX_F_SYS03->isVisible())
      HX_F_SYS03->B_Konec->click();
  });
  archiv->start(10);
  zpravy.clear();
  okno->close();
  ASSERT_TRUE(pockej([&] { return !okno->isVisible(); }, 10000)) << "the program ends";
  for (const Zprava &z : zpravy)
    EXPECT_FALSE(z.text.startsWith(QStringLiteral("Ve formuláři jsou neuložené změny"))) << z.titulek.toStdString();
}

/// Keys that reach the window the moment its load is due, before the load runs: typed right after the action
/// while the workstation was still opening the window.
class KlavesyPredNactenimDetailu : public QObject {
public:
  KlavesyPredNactenimDetailu(QTimer *nacteni, QWidget *okno, QByteArray text)
      : QObject(nacteni), m_okno(okno), m_text(std::move(text)) {
    nacteni->installEventFilter(this);
  }
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Timer && !m_text.isEmpty()) {
      for (char c : std::exchange(m_text, QByteArray()))
        QTest::keyClick(m_okno->window()->windowHandle(), c);
    }
    return QObject::eventFilter(o, e);
  }

private:
  QWidget *m_okno;
  QByteArray m_text;
};

TEST_F(ZavreniProgramu, ABirthNumberTypedRightAfterTheDesksNewPatientIsTheNewPatients) {
  zalozSpravce();
  ASSERT_TRUE(prihlas());
  okno->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
  okno->akce("Act_OrdDesk")->trigger();
  ASSERT_TRUE(pockej([] { return HX_F_DESK01 && HX_F_DESK01->isVisible(); }));
  THX_F_DESK01 *d = HX_F_DESK01;
  const QByteArray cislo = "9002154007";
  QString fokus, napsano;
  QTimer hlidka;
  hlidka.setInterval(0);
  bool psano = false;
  QObject::connect(&hlidka, &QTimer::timeout, [&] {
    if (!HX_F_REG03)
      return;
    if (!psano) {
      psano = true;
      new KlavesyPredNactenimDetailu(HX_F_REG03->TimerOnShow, HX_F_REG03, cislo);
    }
    if (!HX_F_REG03->isVisible() || !HX_F_REG03->JeNacteno())
      return;
    hlidka.stop();
    THX_F_REG03 *o = HX_F_REG03;
    fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    napsano = o->findChild<QLineEdit *>(QStringLiteral("E_RodCis"))->text().remove(QLatin1Char('-'));
    o->findChild<QLineEdit *>(QStringLiteral("E_Prijmeni"))->setText(QStringLiteral("Nový"));
    o->findChild<QLineEdit *>(QStringLiteral("E_Jmeno"))->setText(QStringLiteral("Jan"));
    o->findChild<QLineEdit *>(QStringLiteral("E_KodPoj"))->setText(QStringLiteral("111"));
    o->findChild<QPushButton *>(QStringLiteral("B_Uloz"))->click();
  });
  hlidka.start();
  d->Act_DeskNovy->trigger();
  EXPECT_EQ(fokus, "E_RodCis");
  EXPECT_EQ(napsano, QString::fromLatin1(cislo));
  EXPECT_EQ(prvniHodnota("select count(*) from Kartoteka where rodCis = '9002154007' and prijmeni = 'Nový'").toInt(), 1);
  EXPECT_TRUE(d->PacientOtevren) << "the desk opens the new patient";
}

} // namespace
