// The archive and restore dialogs driven by their control names while they are shown modally.
#include "ui/session/HX_F_SYS03.h"
#include "ui/session/HX_F_SYS04.h"

#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/praxe_fixture.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

using hx::testing::PraxeDB;
using hx::ui::testing::Odpovedi;

// Drives the dialogs against a PraxeDB of 20 patients, built anew for each test. dm is pointed at
// it but not connected; a test that needs a session calls prihlas first, while the restore test
// works without one. The steps given to priZobrazeni run inside the dialog's modal loop and must
// end with B_Konec, or the call that shows the dialog does not return.
class OknaArchivu : public ::testing::Test {
protected:
  void SetUp() override {
    praxe = std::make_unique<PraxeDB>(QStringLiteral("okna"));
    praxe->naplnPacienty(20);
    dm.DataSource = praxe->host();
    dm.DatabaseName = praxe->nazev();
    dm.LoginType = 2;
    QSqlRecord r;
    // The test signs in without the login dialog, so the name that the rights checks read is
    // filled from the role the server itself reports.
    hx::data::prvniRadek(praxe->db(), "select current_user", {}, r);
    dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
    dm.Rec_Akt_Uzivatel.kontrolaOpravneni = false;
    HX_F_DM = &dm;
    // The archive dialog refuses a target directory that does not exist, so it is made beforehand.
    QDir(scratch.path()).mkpath("cil");
  }
  // The session as a signed-in administrator has it; the restore runs signed out, without it.
  void prihlas() {
    dm.NastavSpojeni({}, {});
    dmopr = std::make_unique<THX_F_DMOPR>();
    HX_F_DMOPR = dmopr.get();
  }
  void TearDown() override {
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    HX_F_DM = nullptr;
    dm.UkonciSpojeni();
  }
  QString cil() const { return scratch.filePath("cil"); }
  // Runs the steps once the dialog is shown modally, then closes it with "Konec".
  static void priZobrazeni(std::function<void()> kroky) { QTimer::singleShot(0, [k = std::move(kroky)] { k(); }); }

  std::unique_ptr<PraxeDB> praxe;
  THX_F_DM dm;
  std::unique_ptr<THX_F_DMOPR> dmopr;
  QTemporaryDir scratch;
};

TEST_F(OknaArchivu, ArchiveDialogAnswersWhetherTheLastRunArchived) {
  prihlas();
  Odpovedi o;
  THX_F_SYS03 d;
  d.archivace().pracovniZaklad = scratch.path();
  priZobrazeni([&] {
    EXPECT_TRUE(d.CB_KontrolaDatabaze->isEnabled());
    EXPECT_FALSE(d.E_DobaPocet->isEnabled());
    d.E_CilArchivu->setText(cil());
    d.B_Archivace->click();
    EXPECT_EQ(o.zpravy.back().text, "Archiv databáze byl úspěšně vytvořen.");
    EXPECT_TRUE(d.E_Prubeh->toPlainText().contains("Vytvoření archivu databáze bylo úspěšně dokončeno."));
    EXPECT_TRUE(d.VysledekArchivaceDatabaze);
    hx::ui::testing::snimekOkna(&d);
    // A second run that fails takes the answer back: the present state is not archived.
    d.archivace().pracovniZaklad = scratch.filePath("neexistuje/a/b");
    d.B_Archivace->click();
    EXPECT_EQ(o.zpravy.back().text, "Během pokusu o vytvoření archivu databáze došlo k chybě!\n\nArchiv databáze nebyl vytvořen!");
    d.B_Konec->click();
  });
  // The answer tells about the last run: the first succeeded, the second failed, so it is false.
  // The single file in the target is the first run's archive, so the failure neither removed it
  // nor left a second one.
  EXPECT_FALSE(d.ArchivaceDatabaze());
  EXPECT_EQ(QDir(cil()).entryList({hx::session::MaskaArchivu(praxe->nazev())}, QDir::Files).size(), 1);

  // Validation stops before any run; a run that succeeds last answers true.
  o.zpravy.clear();
  priZobrazeni([&] {
    d.E_CilArchivu->setText(scratch.filePath("chybi"));
    d.B_Archivace->click();
    EXPECT_EQ(o.zpravy.back().titulek, "Chyba zadaných údajů");
    EXPECT_EQ(o.zpravy.back().text, "Cílový adresář pro export archivu neexistuje!");
    d.E_CilArchivu->setText(cil());
    // The same dialog object is shown again and still has the missing working directory from the
    // failed run, so a usable one is set before this run.
    d.archivace().pracovniZaklad = scratch.path();
    d.B_Archivace->click();
    d.B_Konec->click();
  });
  EXPECT_TRUE(d.ArchivaceDatabaze());
}

TEST_F(OknaArchivu, BackupOperatorArchivesWithoutTheAdministratorSteps) {
  const QString operator_ = QStringLiteral("hxw_%1_backup").arg(::getpid());
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login; grant hx_backup to \"%1\"").arg(operator_));
  prihlas();
  // Only the name in the record changes; the connection stays the administrator's. The dialog
  // judges by that name, so the two administrator steps are disabled, and the database check
  // requested in Rec_Archivace shows unchecked.
  dm.Rec_Akt_Uzivatel.UserName = operator_;
  Odpovedi o;
  THX_F_SYS03 d;
  d.Rec_Archivace.kontrolaDatabaze = true;
  priZobrazeni([&] {
    EXPECT_FALSE(d.CB_KontrolaDatabaze->isEnabled());
    EXPECT_FALSE(d.CB_KontrolaDatabaze->isChecked());
    EXPECT_FALSE(d.CB_KomprimaceDatabaze->isEnabled());
    d.B_Konec->click();
  });
  d.ArchivaceDatabaze();

  // Neither operator nor administrator: refused before the dialog.
  dm.Rec_Akt_Uzivatel.UserName = QStringLiteral("nikdo_takovy");
  EXPECT_FALSE(d.ArchivaceDatabaze());
  EXPECT_EQ(o.zpravy.back().text, "Vytvoření archivu databáze mohou provádět pouze backup operátoři, nebo administrátoři databáze!");
  // Another computer than the server's.
  dm.DataSource = "192.0.2.10";
  // The user name is still the one just refused, yet the box speaks of the computer: that check
  // comes before the rights.
  EXPECT_FALSE(d.ArchivaceDatabaze());
  EXPECT_EQ(o.zpravy.back().titulek, "Vytvoření archivu databáze");
  EXPECT_EQ(o.zpravy.back().text, "Vytvoření archivu databáze lze provádět pouze na počítači, kde běží databázové jádro!");
  hx::testing::adminExec(QStringLiteral("drop role \"%1\"").arg(operator_));
}

TEST_F(OknaArchivu, RestoreDialogConfirmsAndRestores) {
  hx::session::Archivace a;
  a.pracovniZaklad = scratch.path();
  TRec_Archivace zadani;
  zadani.cilArchivu = cil();
  ASSERT_TRUE(a.ProvedArchivaci(praxe->db(), zadani));
  const auto pred = praxe->otisk();
  // Without a loss of data after the archive the final comparison with pred would hold even if the
  // restore did nothing.
  praxe->sql("delete from Dekursy");
  // Closes the fixture's own connection, so that it holds no session in the database about to be
  // restored.
  praxe->zavri();

  Odpovedi o;
  THX_F_SYS04 d;
  d.obnova().pracovniZaklad = scratch.path();
  priZobrazeni([&] {
    EXPECT_TRUE(d.CB_KontrolaDatabaze->isChecked());
    EXPECT_FALSE(d.CB_KontrolaDatabaze->isEnabled());
    EXPECT_TRUE(d.CB_ObnovaUzivatelu->isChecked());
    EXPECT_FALSE(d.CB_UplnaKontrola->isChecked());
    d.E_ZdrojObnovy->setText(scratch.filePath("chybi.ZIP"));
    d.B_Obnova->click();
    EXPECT_EQ(o.zpravy.back().text, "Zadaný zdroj archivu databáze neexistuje!");
    // A name from the file dialog may come in double quotes.
    d.E_ZdrojObnovy->setText('"' + a.archiv + '"');
    o.odpovedi = {QMessageBox::No};
    d.B_Obnova->click();
    EXPECT_EQ(o.zpravy.back().titulek, "Obnovení databáze z archivu");
    EXPECT_EQ(o.zpravy.back().vychozi, QMessageBox::No);
    // The log is still empty after a missing source and after No, so neither of them started a
    // run.
    EXPECT_TRUE(d.E_Prubeh->toPlainText().isEmpty());
    o.odpovedi = {QMessageBox::Yes};
    d.CB_UplnaKontrola->setChecked(true);
    d.B_Obnova->click();
    EXPECT_EQ(o.zpravy.back().text, "Databáze byla úspěšně obnovena z archivu.");
    // The pages were verified because the user asked for it.
    EXPECT_TRUE(d.E_Prubeh->toPlainText().contains("amcheck: bt_index_check, verify_heapam"));
    d.B_Konec->click();
  });
  d.ObnovaDatabaze({}, {});
  EXPECT_EQ(praxe->otisk(), pred);
}

} // namespace
