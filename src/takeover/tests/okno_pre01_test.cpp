// The dialog of the DOS take-over, driven by its control names: the question where findings go, the run on its
// worker thread with the dialog disabled, the end with "Konec importu", and the checks before anything runs.
#include "takeover/HX_U_PRE01.h"
#include "takeover/HX_U_PRE03.h"
#include "takeover/HX_U_PRE04.h"
#include "takeover/HX_U_PRE07.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "takeover/HX_U_PRE02.h"
#include "testing/pgtest.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/form_state_fixture.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlQuery>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The fixture gives a test its own data and operator modules, publishes them through the globals
// HX_F_DM and HX_F_DMOPR, and answers message boxes itself, so no dialog waits for a person.
class OknoPre01 : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before the connection is used.
    if (HasFatalFailure())
      return;
    dm = std::make_unique<THX_F_DM>();
    dm->DataSource = database().host();
    dm->DatabaseName = database().name();
    dm->LoginType = 2;
    ASSERT_TRUE(dm->NastavSpojeni({}, {}));
    HX_F_DM = dm.get();
    hx::ui::testing::prazdnyDokument(*dm);
    // The name comes from the server, so the expectation on e_username holds under whatever role
    // the tests run.
    QSqlQuery u = hx::data::spust(db(), QStringLiteral("select current_user"));
    u.next();
    dm->Rec_Akt_Uzivatel.UserName = u.value(0).toString();
    dm->Rec_Akt_Uzivatel.kontrolaOpravneni = false;
    dm->Rec_Akt_Pracoviste.kod = QStringLiteral("PRAC1");
    dmopr = std::make_unique<THX_F_DMOPR>();
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    // Kartoteka goes last because Dekursy carries its id in pacId; in this order no finding is
    // left pointing at a deleted patient.
    for (const char *t : {"Dekursy", "Nalezy", "KartotekaEvidence", "KartotekaPojisteni", "Kartoteka"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    hx::data::spust(db(), QStringLiteral("insert into CisPracoviste (kod, naz) values ('PRAC1', 'Ordinace praktika') "
                                         "on conflict do nothing"));
    // The lambda reads odpoved when a box appears, not when it is installed, so a test may change
    // the answer later. The texts gather in zpravy in the order of the boxes.
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.text;
      return odpoved;
    };
  }
  void TearDown() override {
    // The hook holds this fixture's address and has to go before the fixture does.
    hx::ui::odpovedZpravy() = nullptr;
    QApplication::processEvents();
    // Deferred deletes are sent by hand, since processEvents alone leaves them waiting for a
    // return to an event loop. Windows thus die while both modules still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hx::session::RegistrOken::instance().deaktivuj();
    // The global is cleared before its object is destroyed, and the operator module goes before
    // the data module, in reverse of SetUp.
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    HX_F_DM = nullptr;
    dm.reset();
  }
  /// Opens the dialog through its entry and runs `prace` while it is shown modally.
  void vDialogu(const std::function<void(THX_F_PRE01 *)> &prace) {
    Vytvor_HX_F_PRE01();
    ASSERT_NE(HX_F_PRE01, nullptr);
    THX_F_PRE01 *okno = HX_F_PRE01;
    // ImportDat blocks in the modal dialog, so the work is queued beforehand and runs as soon as
    // the dialog handles events. With okno as the context, the timer is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, okno, [okno, prace] {
      prace(okno);
      // A dialog that `prace` left open is closed here, otherwise ImportDat would not return.
      // During a run Zavri refuses, so it is not tried.
      if (okno->isVisible() && !okno->Bezi())
        okno->Zavri();
    });
    okno->ImportDat();
    Uvolni_HX_F_PRE01();
  }
  std::unique_ptr<THX_F_DM> dm;
  std::unique_ptr<THX_F_DMOPR> dmopr;
  QStringList zpravy;
  // Yes lets confirmations pass; a test that wants a refusal sets No before the press.
  QMessageBox::StandardButton odpoved = QMessageBox::Yes;
};

// The bytes are written without text translation, so code page and line ends reach the import
// exactly as given. The file is closed when f leaves scope. A failed open ends this helper, not
// the calling test.
void soubor(const QString &adresar, const char *nazev, const QByteArray &obsah) {
  QFile f(QDir(adresar).filePath(QString::fromUtf8(nazev)));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(obsah);
}

TEST_F(OknoPre01, PrevodNaPracovnimVlaknuAKonecImportu) {
  QTemporaryDir adr;
  // One patient (Windows-1250 "č") and one finding of his.
  QByteArray pac = QByteArray("000001") + "8001011234" + QByteArray(30, ' ') + "111" + ' ' +
                   QByteArray("Nov\xe1\xe8\x65k Jan").leftJustified(30, ' ') + "19800101";
  // The record is positional: 6 + 10 + 30 + 3 + 1 + 30 + 8 = 88 bytes before the line end, hence
  // the padding of the name to 30. The letter after \xe8 is written as \x65 because a plain e
  // would be read as one more hex digit.
  soubor(adr.path(), "medpac13.txt", pac + "\r\n");
  // Both lines belong to one finding and their leading numbers differ in the last digit; the text
  // expected at the end comes from the second line.
  soubor(adr.path(), "mednal13.txt",
         "00000000100" + QByteArray("05.03.13") + ' ' + "11111111" + "8001011234" + "111" + "Kontrola\r\n" +
             "00000000101" + "text z\xe1znamu \xe8\r\n");

  vDialogu([&](THX_F_PRE01 *o) {
    EXPECT_EQ(o->findChild<TVkEdit *>(QStringLiteral("e_username"))->text(), dm->Rec_Akt_Uzivatel.UserName);
    EXPECT_TRUE(o->findChild<TVkEdit *>(QStringLiteral("e_password"))->text().isEmpty()) << "the password is neither kept nor shown";
    EXPECT_EQ(o->LE_pracov->currentText(), QStringLiteral("PRAC1"));
    EXPECT_TRUE(o->CB_maznal->isChecked());
    EXPECT_FALSE(o->CB_mazkart->isChecked());
    // Switching the cards off disables their deletion, and switching them on again enables the box
    // without ticking it, so deletion stays a deliberate choice.
    o->CB_nahkart->setChecked(false);
    EXPECT_FALSE(o->CB_mazkart->isEnabled());
    o->CB_nahkart->setChecked(true);
    EXPECT_TRUE(o->CB_mazkart->isEnabled());
    EXPECT_FALSE(o->CB_mazkart->isChecked());

    // A folder without export files: only the box, nothing runs.
    QTemporaryDir prazdna;
    o->e_directory->setText(prazdna.path());
    o->b_import->click();
    // The click returns after the box was answered, so the text is already there. With no box,
    // value(0) gives an empty string and the test fails without a crash.
    EXPECT_EQ(zpravy.value(0), QStringLiteral("Uvedený adresář neobsahuje potřebné textové soubory"));
    EXPECT_FALSE(o->Bezi());

    o->e_directory->setText(adr.path());
    // The spy is attached before the press, so an early end of the run is not missed.
    QSignalSpy konec(o, &TOknoPrevodu::PrevodDokoncen);
    // The findings question comes first, once per dialog; "Dekurzy" is chosen.
    QTimer::singleShot(0, qApp, [] {
      ASSERT_NE(HX_F_PRE02, nullptr);
      HX_F_PRE02->RG_typnal->setItemIndex(1);
      HX_F_PRE02->B_ok->click();
    });
    // The click stays inside the findings question until the timer queued above presses its B_ok.
    o->b_import->click();
    // A short run may already be over when the click returns; then the signal has been counted and
    // waiting for another would time out.
    ASSERT_TRUE(o->Bezi() || konec.count() == 1);
    if (o->Bezi()) {
      EXPECT_FALSE(o->b_import->isEnabled()) << "a second Import is refused during the run";
      EXPECT_FALSE(o->GB_nastaveni->isEnabled());
      EXPECT_FALSE(o->Zavri()) << "the dialog stays while the run goes on";
      // The wait keeps the event loop turning, which lets the worker's end reach the dialog.
      ASSERT_TRUE(konec.wait(60000));
    }
    EXPECT_TRUE(konec.at(0).at(0).toBool()) << zpravy.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(o->b_import->isVisible());
    EXPECT_TRUE(o->B_konec->isVisible());
    EXPECT_TRUE(o->m_protokol->toPlainText().contains(QStringLiteral("medpac13.txt - OK, nahráno položek: 1")));
    if (const QString cil = qEnvironmentVariable("HX_SNIMEK_PRE01"); !cil.isEmpty())
      o->Okno()->grab().save(cil);
    o->B_konec->click();
  });
  EXPECT_EQ(HX_F_PRE01, nullptr);
  // The inner join gives a row only if the finding was tied to the patient. The values also prove
  // the code page: the bytes e1 e8 65 became "áče".
  QSqlQuery q = hx::data::spust(db(), QStringLiteral("select k.prijmeni, d.textDekurs from Kartoteka k join Dekursy d on d.pacId = k.id"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("Nováček"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("text záznamu č"));
  EXPECT_TRUE(QFile::exists(QDir(adr.path()).filePath(QStringLiteral("protokol.txt"))));
}

// The connection the run works over, in the words of the practice: Czech captions, the server by what it is, no
// password shown; the delete boxes start as the dialog is meant to ("Nálezy" only).
TEST_F(OknoPre01, SpojeniJeCeskyAZdrojJeCitelny) {
  vDialogu([&](THX_F_PRE01 *o) {
    // A caption is found through the label's buddy, not its position. The check is not fatal
    // because the lambda returns a value, so a missing field is tested again in the loop; a null
    // would otherwise match a label that has no buddy.
    const auto popis = [o](const char *nazev) {
      auto *pole = o->findChild<QWidget *>(QString::fromLatin1(nazev));
      EXPECT_NE(pole, nullptr) << nazev;
      for (QLabel *l : o->findChildren<QLabel *>())
        if (pole && l->buddy() == pole)
          return l->text();
      return QString();
    };
    EXPECT_EQ(popis("e_username"), QStringLiteral("Uživatel:"));
    EXPECT_EQ(popis("e_password"), QStringLiteral("Heslo:"));
    EXPECT_EQ(popis("E_Databaze"), QStringLiteral("Databáze:"));
    EXPECT_EQ(popis("E_Zdroj"), QStringLiteral("Zdroj:"));
    auto *zdroj = o->findChild<TVkEdit *>(QStringLiteral("E_Zdroj"));
    ASSERT_NE(zdroj, nullptr);
    EXPECT_EQ(zdroj->text(), QStringLiteral("místní databázový server (tento počítač)")) << "not the socket's folder";
    EXPECT_EQ(o->findChild<TVkEdit *>(QStringLiteral("E_Databaze"))->text(), dm->DatabaseName);
    EXPECT_TRUE(o->findChild<TVkEdit *>(QStringLiteral("e_password"))->text().isEmpty());
    EXPECT_TRUE(o->CB_maznal->isChecked());
    EXPECT_FALSE(o->CB_mazkart->isChecked());
    hx::ui::testing::snimekOkna(o);
  });
  // A server elsewhere is named with its port.
  dm->DataSource = QStringLiteral("db.praxe.lan:5433");
  // A second dialog is opened after DataSource changed, which shows that the wording is made anew
  // from the data module: the part after the colon becomes the port.
  vDialogu([&](THX_F_PRE01 *o) {
    EXPECT_EQ(o->findChild<TVkEdit *>(QStringLiteral("E_Zdroj"))->text(), QStringLiteral("server db.praxe.lan, port 5433"));
  });
}

TEST_F(OknoPre01, BezOdpovediNaOtazkuMazaniSeNicNedeje) {
  QTemporaryDir adr;
  // One recognised export file is enough to get past the folder check and reach the question about
  // deleting.
  soubor(adr.path(), "medvzo.txt", "F1        Vzor\r\n");
  // The mark in prevod makes this row count as taken over earlier, which gives the 1 in the
  // question.
  hx::data::spust(db(), QStringLiteral("insert into Nalezy (textNalez, prevod) values ('stary', 'HXDOS')"));
  odpoved = QMessageBox::No;
  vDialogu([&](THX_F_PRE01 *o) {
    o->e_directory->setText(adr.path());
    o->b_import->click();
    EXPECT_TRUE(zpravy.value(0).contains(QStringLiteral("převedené nálezy a dekurzy: 1"))) << zpravy.value(0).toStdString();
    EXPECT_FALSE(o->Bezi());
    EXPECT_TRUE(o->b_import->isVisible());
  });
  QSqlQuery q = hx::data::spust(db(), QStringLiteral("select count(*) from Nalezy"));
  q.next();
  EXPECT_EQ(q.value(0).toInt(), 1);
  hx::data::spust(db(), QStringLiteral("delete from Nalezy"));
}

TEST_F(OknoPre01, SkriptMimoInterpretNeprojdeAPredtimSeNicNesmaze) {
  // The surgery is inserted before the doctor who names it by code. The doctor's number equals the
  // ICP set below, which is how the dialog comes to ORD1 and 001.
  for (const char *sql : {"insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'ORD1', 'Ordinace') on conflict do nothing",
                          "insert into CisLekari (kod_icl, datz, datu, naz, registrator, ordinace) values ('12345678', "
                          "'2000-01-01', '9999-12-31', 'MUDr. Test', '001', 'ORD1')",
                          "insert into Dekursy (textDekurs, prevod) values ('predchozi', 'MUDRDOS')"})
    hx::data::spust(db(), QString::fromUtf8(sql));
  dm->Rec_Param_DokPoj.ICP = QStringLiteral("12345678");
  QTemporaryDir skripty;
  // DeleteFile stands on the fourth line of the script, after var, function and begin; the message
  // has to name that line.
  soubor(skripty.path(), "Přiřazení očkování.scr_pas",
         "var ockoDefId, ockoTermId: string;\nfunction PriradOckovani(S, P, Z: string): Boolean;\nbegin\n  DeleteFile(S);\nend;\n");
  Vytvor_HX_F_PRE03();
  ASSERT_NE(HX_F_PRE03, nullptr);
  THX_F_PRE03 *okno = HX_F_PRE03;
  okno->SlozkaSkriptu = skripty.path();
  QTimer::singleShot(0, okno, [&, okno] {
    EXPECT_EQ(okno->E_Ordinace->text(), QStringLiteral("ORD1"));
    EXPECT_EQ(okno->E_Registrator->text(), QStringLiteral("001"));
    // With this box ticked, a run that got past compiling would delete the old row, so the count
    // at the end means something.
    EXPECT_TRUE(okno->CB_MazDek->isChecked());
    okno->b_import->click();
    EXPECT_FALSE(okno->Bezi());
    okno->Zavri();
  });
  okno->ImportDat();
  Uvolni_HX_F_PRE03();
  ASSERT_FALSE(zpravy.isEmpty());
  EXPECT_TRUE(zpravy.last().startsWith(QStringLiteral("Během kompilace skriptovacího kódu pro převod očkování došlo k chybě!")));
  EXPECT_TRUE(zpravy.last().contains(QStringLiteral("Řádek 4"))) << zpravy.last().toStdString();
  QSqlQuery q = hx::data::spust(db(), QStringLiteral("select count(*) from Dekursy where prevod = 'MUDRDOS'"));
  q.next();
  EXPECT_EQ(q.value(0).toInt(), 1) << "nothing is deleted before the scripts compile";
}

TEST_F(OknoPre01, DentKodRegistratoraOdmitnutPredPrevodem) {
  hx::data::spust(db(), QStringLiteral("insert into CisLekari (kod_icl, datz, datu, naz, registrator) values ('87654321', "
                                       "'2000-01-01', '9999-12-31', 'MDDr. Zubar', '014')"));
  dm->Rec_Param_DokPoj.ICP = QStringLiteral("87654321");
  QTemporaryDir adr;
  Vytvor_HX_F_PRE04();
  ASSERT_NE(HX_F_PRE04, nullptr);
  THX_F_PRE04 *okno = HX_F_PRE04;
  QTimer::singleShot(0, okno, [&, okno] {
    EXPECT_EQ(okno->E_Registrator->text(), QStringLiteral("014")) << "the doctor's registering code valid today";
    EXPECT_EQ(okno->E_CodePage->currentText(), QStringLiteral("CP 1250"));
    okno->E_Directory->setText(adr.path());
    // The valid code is replaced by one that is refused. The folder holds no export files, yet the
    // first box is about the code.
    okno->E_Registrator->setText(QStringLiteral("003"));
    okno->b_import->click();
    EXPECT_EQ(zpravy.value(0), QStringLiteral("Chybně zadaný kód registrátora!"));
    EXPECT_FALSE(okno->Bezi());
    EXPECT_TRUE(QFile::exists(adr.filePath(QStringLiteral("protokol.txt")))) << "the protocol of a stopped press is saved";
    okno->Zavri();
  });
  okno->ImportDat();
  Uvolni_HX_F_PRE04();
  EXPECT_EQ(HX_F_PRE04, nullptr);
}

/// Every take-over dialog on a nurse's 1366 x 768 screen; pictures of them where HX_SNIMKY_PREVZETI names a folder.
TEST(OknaPrevzeti, VejdouSeNaObrazovku) {
  // No fixture is used, so the dialogs have to be built and shown without a data module being
  // prepared for them.
  std::vector<std::unique_ptr<QWidget>> okna;
  okna.emplace_back(std::make_unique<THX_F_PRE01>());
  okna.emplace_back(std::make_unique<Thx_f_pre02>());
  okna.emplace_back(std::make_unique<THX_F_PRE03>());
  okna.emplace_back(std::make_unique<THX_F_PRE04>());
  okna.emplace_back(std::make_unique<THX_F_PRE05>());
  okna.emplace_back(std::make_unique<THX_F_PRE06>());
  okna.emplace_back(std::make_unique<THX_F_PRE07>());
  for (const auto &o : okna) {
    o->show();
    QApplication::processEvents();
    EXPECT_LE(o->width(), 1366) << o->objectName().toStdString();
    // The limit leaves 28 of the 768 pixels for what surrounds the window.
    EXPECT_LE(o->height(), 740) << o->objectName().toStdString();
    for (const QPushButton *b : o->findChildren<QPushButton *>()) {
      if (b->isVisible()) {
        // A button narrower than its size hint would cut its caption; hidden buttons are passed
        // over.
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
      }
    }
    if (const QString cil = qEnvironmentVariable("HX_SNIMKY_PREVZETI"); !cil.isEmpty())
      o->grab().save(QDir(cil).filePath(o->objectName() + QStringLiteral(".png")));
    o->hide();
  }
}

} // namespace
