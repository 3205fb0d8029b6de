// The viewer of the e-sick-leave message log: one certificate's messages, a request above its answer with the
// milliseconds in the text columns, the message shown as a tree from memory and the current row kept on refresh.
#include "comm/services/HX_U_LOGENESCHOP01.h"
#include "comm/services/tests/neschopenky_fixture.h"

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include "ui/infra/VkDBGrid.h"

using hx::neschopenky::testing::NeschopenkySuite;

namespace {

class LogENeschopOkno : public NeschopenkySuite {
protected:
  void SetUp() override {
    NeschopenkySuite::SetUp();
    // A fatal failure inside the base SetUp only leaves that function, so it has to be checked
    // here before the database is used.
    if (HasFatalFailure())
      return;
    sql(QStringLiteral("delete from LogENeschop"));
  }
  // Writes a row straight into the table, past the log's writer, so that a test can choose any
  // direction and time. The submission time is the same for every row; ms sets only the
  // communication time, so 250 gives 10:00:01.250. A null certificate is stored as NULL.
  void zprava(const QUuid &neschopenka, const char *smer, int ms, const QByteArray &obsah) {
    sql(QStringLiteral("insert into LogENeschop (id, neschopenkaId, neschopenkaPohybId, metoda, smer, datumCasPodani, "
                       "datumCasKomunikace, stanice, userId, obsah) values (gen_random_uuid(), ?, null, "
                       "'IkreDpnPripravPodaniRdpn1', ?, '2024-03-05 10:00:00.123', ?, 'PC1', gen_random_uuid(), ?)"),
        {neschopenka.isNull() ? QVariant(QMetaType(QMetaType::QUuid)) : QVariant(neschopenka), QString::fromLatin1(smer),
         QDateTime(QDate(2024, 3, 5), QTime(10, 0, 1, ms)), obsah});
  }
  // Shows the window at no more than 1366 by 740 and processes its events. A picture is saved only
  // when HX_SNIMKY names a folder.
  static void snimek(QWidget &w, const char *soubor) {
    w.resize(qMin(w.width(), 1366), qMin(w.height(), 740));
    w.show();
    QApplication::processEvents();
    if (const QByteArray slozka = qgetenv("HX_SNIMKY"); !slozka.isEmpty())
      w.grab().save(QString::fromLocal8Bit(slozka) + QLatin1Char('/') + QString::fromLatin1(soubor));
  }
};

} // namespace

TEST_F(LogENeschopOkno, ZpravyJednehoPotvrzeniSDotazemNadOdpovedi) {
  const QUuid neschopenka = QUuid::createUuid();
  const QByteArray xml = "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"urn:x\"><s:Body><Prijmeni>Dvořáková</Prijmeni>"
                         "</s:Body></s:Envelope>";
  // The answer is inserted before its request, so the order of insertion cannot produce the
  // expected list. The third row has a direction the viewer does not know and content that cannot
  // be parsed.
  zprava(neschopenka, "in", 250, xml);
  zprava(neschopenka, "out", 100, xml);
  zprava(neschopenka, "xx", 900, "není XML <");
  zprava(QUuid::createUuid(), "out", 100, xml);
  zprava({}, "out", 100, xml); // the service test: no certificate, never listed
  // Taken before the window exists, so that the comparison at the end ignores files already lying
  // there.
  const QStringList predtim = QDir(QDir::tempPath()).entryList({QStringLiteral("HXLogENeschop_*")});

  THX_F_LOGENESCHOP01 okno;
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Přehled komunikace s ČSSZ"));
  for (const char *akce : {"Act_LogENeschop_Aktualizovat", "Act_LogENeschop_Nastaveni", "Act_LogENeschop_Filtr",
                           "Act_LogENeschop_Exit"})
    EXPECT_NE(okno.findChild<QAction *>(QString::fromLatin1(akce)), nullptr) << akce;
  EXPECT_FALSE(okno.findChild<QAction *>(QStringLiteral("Act_LogENeschop_Filtr"))->isEnabled());
  okno.NactiSeznam(neschopenka);
  const auto *m = okno.model();
  // Three of the five rows belong to this certificate; the other certificate's row and the one
  // without any are left out.
  ASSERT_EQ(m->rowCount(), 3);
  const auto text = [m](int r, int s) { return m->data(m->index(r, s), Qt::DisplayRole).toString(); };
  EXPECT_EQ(text(0, 3), QStringLiteral("Dotaz"));
  EXPECT_EQ(text(1, 3), QStringLiteral("Odpověď"));
  // An unknown direction is shown as stored, not translated.
  EXPECT_EQ(text(2, 3), QStringLiteral("xx"));
  EXPECT_EQ(text(0, 0), QStringLiteral("05.03.2024 10:00:00:123"));
  EXPECT_EQ(text(1, 0), text(0, 0));
  EXPECT_EQ(text(1, 1), QStringLiteral("05.03.2024 10:00:01:250"));
  EXPECT_EQ(text(0, 2), QStringLiteral("IkreDpnPripravPodaniRdpn1"));

  // The tree is already filled although the test has selected nothing, so loading the list must
  // also make a row current.
  auto *strom = okno.findChild<QTreeWidget *>(QStringLiteral("TV_Obsah"));
  const QList<QTreeWidgetItem *> prijmeni = strom->findItems(QStringLiteral("Prijmeni"), Qt::MatchRecursive);
  ASSERT_EQ(prijmeni.size(), 1);
  EXPECT_EQ(prijmeni[0]->text(1), QStringLiteral("Dvořáková"));

  // The row that is no XML shows its text; a refresh keeps it current.
  okno.G_LogENeschop->setCurrentIndex(m->index(2, 0));
  EXPECT_EQ(strom->topLevelItem(0)->text(0), QStringLiteral("(zpráva není platné XML)"));
  // At 50 ms this message is the earliest, so in time order the "xx" row moves from index 2 to 3.
  // A refresh that kept the row number instead of the record would land on the answer from 250 ms.
  zprava(neschopenka, "in", 50, xml);
  okno.Act_Aktualizovat->trigger();
  ASSERT_EQ(m->rowCount(), 4);
  EXPECT_EQ(text(okno.G_LogENeschop->currentIndex().row(), 3), QStringLiteral("xx"));
  EXPECT_EQ(QDir(QDir::tempPath()).entryList({QStringLiteral("HXLogENeschop_*")}), predtim) << "no file holds a message";
  snimek(okno, "LOGENESCHOP01.png");
}
