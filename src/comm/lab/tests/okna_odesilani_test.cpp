// The windows of the outgoing messages under the offscreen platform, driven by their control names: the
// report to the requester, the day's export and the key editor; each one is also looked at as a picture.
#include "comm/lab/HX_U_DESK31.h"
#include "comm/lab/HX_U_DESK32.h"
#include "comm/lab/HX_U_DESK35.h"
#include "comm/lab/fronta_odeslani.h"
#include "comm/lab/okna_odesilani.h"
#include "core/data/IZipKlice.h"
#include "desk/records/nalezy.h"
#include "desk/sluzby_desky.h"
#include "comm/lab/posta_smtp.h"
#include "odesilani_fixture.h"
#include "smtp_server.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

using namespace labtest;

namespace {

// Runs `krok` once the window is shown modally.
void azBudeVidet(QWidget *okno, std::function<void()> krok) {
  // The zero timer hands the check back to the event loop and queues itself again until the window
  // is up. It is called before the blocking call that opens the window, so `krok` runs inside that
  // call's own loop. `okno` is the timer's context, so a deleted window drops the pending check.
  QTimer::singleShot(0, okno, [okno, krok] {
    if (okno->isVisible() && QApplication::activeModalWidget())
      krok();
    else
      azBudeVidet(okno, krok);
  });
}

// The window as a nurse's screen of 1366 × 768 shows it, for a look at labels and fields.
void obrazek(QWidget *okno, const char *nazev) {
  QWidget *ram = okno->window();
  // boundedTo takes the smaller value of each dimension: 1500 × 700 becomes 1366 × 700, and a
  // window that already fits keeps its size.
  ram->resize(ram->size().boundedTo(QSize(1366, 768)));
  ram->grab().save(QDir::temp().filePath(QStringLiteral("labout_%1.png").arg(QLatin1String(nazev))));
}

// Adds a clean start to the base suite: the tests insert rows under fixed ids and count stored
// keys, so rows left in these tables would change their results.
class OknaOdesilani : public OdesilaniSuite {
protected:
  void SetUp() override {
    OdesilaniSuite::SetUp();
    // The base set-up comes first, as the deletes go through db(). A table name cannot be a bound
    // parameter, so it is put into the statement text.
    for (const char *t : {"Anamnezy", "Nalezy", "Dekursy", "UsersIZipKlice"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
  }
};

} // namespace

TEST_F(OknaOdesilani, ReportToRequesterQueuedInTheChosenForm) {
  Vytvor_HX_F_DESK35();
  // QPointer turns null when the window is deleted, which is how the test sees that the window has
  // gone by itself.
  QPointer<THX_F_DESK35> okno = HX_F_DESK35;
  okno->OdeslatZpravu(pacientka(), nalez());
  EXPECT_TRUE(okno->findChild<QLineEdit *>("E_Komu")->text().isEmpty());
  EXPECT_EQ(okno->findChild<hx::ui::RadioGroup *>("RG_KomRozhrani")->itemIndex(), 0);
  EXPECT_EQ(okno->findChild<QLineEdit *>("E_Predmet")->text(), QStringLiteral("ZPR_RC8553051232_DAT4.3.2026"));
  EXPECT_EQ(okno->findChild<QLineEdit *>("E_Pacient")->text(), QStringLiteral("Ing. Jana Nováková"));
  obrazek(okno, "DESK35");
  // With the recipient empty the click gives one message, queues no row and leaves the window open
  // for another try.
  okno->findChild<QPushButton *>("B_Zaradit")->click();
  EXPECT_EQ(texty(), QStringList{QStringLiteral("Adresát musí být vyplněn!")});
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from ElKomOut")), 0);
  ASSERT_TRUE(okno);
  QTest::keyClicks(okno->findChild<QLineEdit *>("E_Komu"), QStringLiteral("lekar@example.cz"));
  okno->findChild<hx::ui::RadioGroup *>("RG_KomRozhrani")->setItemIndex(2);
  okno->findChild<QPushButton *>("B_Zaradit")->click();
  // Events are processed until the window is deleted, since the deletion need not be finished when
  // click() returns.
  QTRY_VERIFY(!okno);
  const QList<TRec_ElKomOut> radky = hx::lab::NeodeslaneZaznamy(db(), QStringLiteral("sestra"));
  ASSERT_EQ(radky.size(), 1);
  EXPECT_EQ(radky.at(0).typKom, 2);
  EXPECT_EQ(radky.at(0).prijemce, QStringLiteral("lekar@example.cz"));
  EXPECT_TRUE(radky.at(0).obsah.startsWith(QStringLiteral("{\\rtf")));
  // The file name is the prefix ZPR followed by the mark stored in the same row, so the two have
  // to match.
  EXPECT_EQ(radky.at(0).jmSoubor, QStringLiteral("ZPR") + radky.at(0).oznSoubHex);
}

TEST_F(OknaOdesilani, SlotsAreInstalled) {
  hx::lab::RegistrujOknaOdesilani();
  // Each slot is a callback tested for being set; none is called here, so the windows need not
  // exist.
  EXPECT_TRUE(hx::session::vstupyOken().odesliNeodeslane);
  EXPECT_TRUE(hx::desk::nalezy::odeslaniNalezu().odeslatZpravu);
  EXPECT_TRUE(hx::desk::sluzbyDesky().exportZaznamuIZIP);
}

TEST_F(OknaOdesilani, DayExportChoosesAndQueues) {
  // The three records carry today's date because the export below is asked for TDateTime::today();
  // the fixed ids let the message be checked against its source.
  hx::data::spust(db(), "insert into Anamnezy (pacId, pracoviste, datAnamneza, textAnamneza) values (1, 'PRAK', ?, 'Alergie: 0')",
                  {QDateTime(QDate::currentDate(), QTime(8, 0))});
  hx::data::spust(db(), "insert into Nalezy (id, pacId, pracoviste, datVysetreni, vysetreni, textNalez) values (90, 1, 'PRAK', ?, 'Kontrola', 'zdráva')",
                  {QDateTime(QDate::currentDate(), QTime(9, 0))});
  hx::data::spust(db(), "insert into Dekursy (id, pacId, pracoviste, datDekurs, textDekurs) values (91, 1, 'PRAK', ?, 'dekurs')",
                  {QDateTime(QDate::currentDate(), QTime(9, 30))});
  Vytvor_HX_F_DESK31();
  THX_F_DESK31 *okno = HX_F_DESK31;
  azBudeVidet(okno, [&] {
    auto *tabs = okno->findChild<QTabWidget *>("PC_Zaznamy");
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_TRUE(tabs->isTabVisible(2));
    EXPECT_FALSE(tabs->isTabVisible(3));
    EXPECT_EQ(tabs->currentIndex(), 0);
    auto *nalez = okno->findChild<QCheckBox *>("CB_OdeslatZpravu");
    auto *dekurs = okno->findChild<QCheckBox *>("CB_OdeslatDekurs");
    // The finding and the dekurs exclude each other: while one is ticked the other's box is
    // disabled, so a switch takes two clicks, first off and then on.
    EXPECT_TRUE(nalez->isChecked());
    EXPECT_FALSE(dekurs->isEnabled());
    obrazek(okno, "DESK31");
    // The dekurs instead of the finding: the finding is unticked first.
    nalez->click();
    EXPECT_TRUE(dekurs->isEnabled());
    dekurs->click();
    EXPECT_FALSE(nalez->isEnabled());
    okno->findChild<QPlainTextEdit *>("M_Dekurs")->setPlainText(QStringLiteral("upravený dekurs"));
    okno->findChild<QPushButton *>("B_Zaradit")->click();
  });
  okno->ExportZaznamuIZIP(pacientka(), TDateTime::today());
  Uvolni_HX_F_DESK31();
  const QList<TRec_ElKomOut> radky = hx::lab::NeodeslaneZaznamy(db(), QStringLiteral("sestra"));
  ASSERT_EQ(radky.size(), 1);
  EXPECT_EQ(radky.at(0).prijemce, QStringLiteral("IZIGATE"));
  EXPECT_EQ(radky.at(0).jmSoubor, QStringLiteral("TNN") + radky.at(0).oznSoubHex);
  // The mark is the letter D and the id of the dekurs row, 91. The finding, unticked above, must
  // be missing, while the anamnesis goes along.
  EXPECT_TRUE(radky.at(0).obsah.contains(QStringLiteral("obsah=\"D\" stav=\"K\" oznaceni_o=\"D91\"")));
  EXPECT_TRUE(radky.at(0).obsah.contains(QStringLiteral("upravený dekurs")));
  EXPECT_FALSE(radky.at(0).obsah.contains(QStringLiteral("obsah=\"NL\"")));
  EXPECT_TRUE(radky.at(0).obsah.contains(QStringLiteral("Alergie: 0")));
}

TEST_F(OknaOdesilani, KeyEditorChecksMovesAndStores) {
  TIZipKlice klice;
  klice.NastavIZipKlice(TypKlicuIZipNalez, QStringLiteral("sestra"));
  Vytvor_HX_F_DESK32();
  THX_F_DESK32 *okno = HX_F_DESK32;
  azBudeVidet(okno, [&] {
    EXPECT_EQ(okno->FormCaption(), QStringLiteral("Nastavení klíčů pro zpracování nálezu pro systém IZip"));
    auto *g = okno->findChild<QTableWidget *>("G_Klice");
    // SetUp has emptied UsersIZipKlice, so these five keys do not come from rows stored for the
    // user.
    ASSERT_EQ(g->rowCount(), 5);
    obrazek(okno, "DESK32");
    auto *text = okno->findChild<QLineEdit *>("E_Text");
    auto *vychozi = okno->findChild<QCheckBox *>("CB_Vychozi");
    auto *ulozit = okno->findChild<QPushButton *>("B_Ulozit");
    okno->findChild<QPushButton *>("B_Novy")->click();
    EXPECT_FALSE(g->isEnabled());
    // The first save fails on the empty text, the second on a second default key, the third
    // passes. The new key lands at the end: five rows become six and the current row is 5.
    ulozit->click();
    vychozi->setChecked(true);
    text->setText(QStringLiteral("Doporučení:"));
    ulozit->click();
    vychozi->setChecked(false);
    okno->findChild<QComboBox *>("CB_Hodnota")->setCurrentIndex(1);
    ulozit->click();
    EXPECT_EQ(g->rowCount(), 6);
    EXPECT_EQ(g->currentRow(), 5);
    // The default key edited and kept the default.
    g->setCurrentCell(0, 0);
    okno->findChild<QPushButton *>("B_Oprava")->click();
    // Saving the default key again must not count the key itself as a second default; the list of
    // exactly two messages below proves it.
    EXPECT_TRUE(vychozi->isChecked());
    ulozit->click();
    g->setCurrentCell(5, 0);
    okno->findChild<QPushButton *>("B_Nahoru")->click();
    EXPECT_EQ(g->currentRow(), 4);
    // With no key being edited the same button stores the whole list and ends the window, which
    // makes NastaveniKlicuIZip return true.
    ulozit->click();
  });
  EXPECT_TRUE(okno->NastaveniKlicuIZip(&klice));
  Uvolni_HX_F_DESK32();
  EXPECT_EQ(texty(), (QStringList{QStringLiteral("Text klíče musí být vyplněn!"),
                                  QStringLiteral("Pouze jeden klíč v seznamu může být výchozí!")}));
  TIZipKlice ulozene;
  ulozene.NastavIZipKlice(TypKlicuIZipNalez, QStringLiteral("sestra"));
  ASSERT_TRUE(ulozene.NactiKlice());
  ASSERT_EQ(ulozene.Tab_IZipKlice.size(), 6);
  EXPECT_EQ(ulozene.Tab_IZipKlice.at(4).text, QStringLiteral("Doporučení:"));
  EXPECT_EQ(ulozene.Tab_IZipKlice.at(4).hodnota, QStringLiteral("---------- TERAPIE ----------"));
  EXPECT_TRUE(ulozene.Tab_IZipKlice.at(0).vychozi);
}

TEST_F(OknaOdesilani, KeyEditorAsksBeforeDroppingChanges) {
  TIZipKlice klice;
  klice.NastavIZipKlice(TypKlicuIZipDekurs, QStringLiteral("sestra"));
  Vytvor_HX_F_DESK32();
  THX_F_DESK32 *okno = HX_F_DESK32;
  // Answers are used in order: yes to removing the key, no to the first close, yes to the second.
  odpovedi = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes};
  azBudeVidet(okno, [&] {
    okno->findChild<QPushButton *>("B_Zrus")->click();
    EXPECT_EQ(okno->findChild<QTableWidget *>("G_Klice")->rowCount(), 4);
    okno->findChild<QPushButton *>("B_Zavrit")->click();
    EXPECT_TRUE(okno->isVisible());
    okno->findChild<QPushButton *>("B_Zavrit")->click();
  });
  EXPECT_FALSE(okno->NastaveniKlicuIZip(&klice));
  Uvolni_HX_F_DESK32();
  ASSERT_EQ(zpravy.size(), 3);
  EXPECT_EQ(zpravy.at(1).titulek, QStringLiteral("Ukončení editace klíčů pro sestavení zprávy pro systém IZip"));
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from UsersIZipKlice")), 0);
  // Closing without storing leaves the caller's list at its five keys, though the grid was down to
  // four.
  EXPECT_EQ(klice.Tab_IZipKlice.size(), 5);
}

TEST_F(OknaOdesilani, ReportSentAtOnceAsDasta) {
  TSmtpServer server;
  dm->Rec_Akt_Uzivatel.komEmail = QStringLiteral("ordinace@example.cz");
  dm->Rec_Akt_Uzivatel.komSMTP = QStringLiteral("127.0.0.1:%1").arg(server.port());
  // The function gives a reference to a setting shared by the whole process. It is cleared below,
  // as the PEM file goes away with the server's temporary directory.
  hx::lab::SouborCertifikatuPosty() = server.certifikat();
  Vytvor_HX_F_DESK35();
  QPointer<THX_F_DESK35> okno = HX_F_DESK35;
  okno->OdeslatZpravu(pacientka(), nalez());
  okno->findChild<QLineEdit *>("E_Komu")->setText(QStringLiteral("lekar@example.cz"));
  okno->findChild<hx::ui::RadioGroup *>("RG_KomRozhrani")->setItemIndex(1);
  okno->findChild<QPushButton *>("B_OdeslatIhned")->click();
  QTRY_VERIFY(!okno);
  hx::lab::SouborCertifikatuPosty().clear();
  EXPECT_TRUE(zpravy.isEmpty()) << texty().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(hx::lab::NeodeslaneZaznamy(db(), QStringLiteral("sestra")).isEmpty());
  const auto posta = server.posta();
  ASSERT_EQ(posta.size(), 1u);
  EXPECT_TRUE(posta.front().tls);
  // Index 1 sends the report as an XML attachment with the name prefix RNN, over the encrypted
  // connection.
  EXPECT_TRUE(posta.front().data.contains("Content-Type: application/xml; name=\"RNN"));
}
