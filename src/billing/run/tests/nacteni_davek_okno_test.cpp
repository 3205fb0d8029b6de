// The batch import through its windows: the folder's batch files listed, a setting refused before anything is read,
// the checked file imported through the progress window with the completion message, and a workplace picked for
// the imported documents.
#include "billing/run/HX_F_DAVNAC01.h"

#include "vymena_fixture.h"
#include "patients/register/tests/registr_fixture.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/session/vybery.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>

namespace {

using namespace hx::billing;

// Gives each test a temporary folder with one valid batch file and the import window opened on it.
// The records d, a and v stay as templates: a test alters a field and calls zapis() for a further
// file, then works the window's controls and checks messages and tables.
class OknaNacteniDavek : public hx::billing::testing::OknaVymenySuite {
protected:
  void SetUp() override {
    OknaVymenySuite::SetUp();
    // Clearing 2024 is enough, because the batch is of that year and the counts below filter on
    // it.
    for (const char *s : {"delete from PojDoklady where rok = 2024", "delete from PojVykony where rok = 2024"})
      sql(QString::fromLatin1(s));
    // A batch of one ambulatory document with one line, and a file that is no batch file.
    d.typ = "D";
    d.char_ = "P";
    d.dtyp = "98";
    d.dico = "12345000";
    d.dpob = "1200";
    d.drok = 2024;
    d.dmes = 3;
    d.dcid = 1;
    d.dpoc = 1;
    d.ddpp = "1";
    a.typ = "A";
    a.hcid = 4321;
    a.hpor = 1;
    a.hcpo = "111";
    a.htpp = "1";
    a.hico = "12345678";
    a.hvar = "123456";
    a.hodb = "001";
    a.hrod = "7103150005";
    a.hzdg = "J069";
    v.typ = "V";
    v.vdat = TDateTime::fromDate(2024, 3, 15);
    v.vkod = "09513";
    v.vpoc = 1;
    v.vodb = "001";
    v.vbod = 20;
    zapis("KDAVKA.111", d, a, v, 1);
    // Left empty on purpose; the listing must pass it over by its name.
    QFile jiny(adresar.filePath("jiny.txt"));
    ASSERT_TRUE(jiny.open(QIODevice::WriteOnly));

    Vytvor_HX_F_DAVNAC01();
    ASSERT_NE(HX_F_DAVNAC01, nullptr);
    // The window is prepared first and gets its folder last, when the files are already there to
    // be listed.
    HX_F_DAVNAC01->ZadaniNacteniDavek();
    HX_F_DAVNAC01->E_Slozka->setText(adresar.path());
  }
  void TearDown() override {
    // The pointer is null when SetUp stopped before creating the window. It is closed before the
    // base fixture takes down what it runs on.
    if (HX_F_DAVNAC01)
      HX_F_DAVNAC01->Zavri();
    OknaVymenySuite::TearDown();
  }
  /// A batch of `n` documents numbered from the header's number on, each with the line.
  void zapis(const char *nazev, const TRec_KDAV_Davka &d, TRec_KDAV_Doklad_01 a, const TRec_KDAV_Vykon_01 &v, int n) {
    // The name may contain a subfolder, which must exist already, since QFile creates no
    // directories.
    QFile f(adresar.filePath(QString::fromLatin1(nazev)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SestavVetuKDAVTXT_Davka(PrevedKDAVNaKDAVTXT_Davka(d)).veta + "\r\n");
    // a is a copy, so counting its number up leaves the fixture's template alone; from 10000 with
    // n = 300 the numbers run to 10299.
    for (int i = 0; i < n; ++i, ++a.hcid) {
      f.write(SestavVetuKDAVTXT_Doklad_01(PrevedKDAVNaKDAVTXT_Doklad_01(a)).veta + "\r\n");
      f.write(SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v)).veta + "\r\n");
    }
  }
  QTemporaryDir adresar;
  TRec_KDAV_Davka d;
  TRec_KDAV_Doklad_01 a;
  TRec_KDAV_Vykon_01 v;
};

TEST_F(OknaNacteniDavek, TheCheckedFileImportsThroughTheProgressWindowAndWrongSettingsAreRefused) {
  THX_F_DAVNAC01 *o = HX_F_DAVNAC01;
  ASSERT_EQ(o->LV_Files->topLevelItemCount(), 1) << "only batch files are listed";
  EXPECT_EQ(o->LV_Files->topLevelItem(0)->text(0), "KDAVKA.111");
  EXPECT_FALSE(o->B_Nacist->isEnabled()) << "nothing checked yet";
  o->B_VybratVse->click();
  EXPECT_TRUE(o->B_Nacist->isEnabled());

  o->CB_Precislovat->setChecked(true);
  // Renumbering gives every document a new number from its own range, so the range for duplicates
  // has no use and is locked.
  EXPECT_FALSE(o->E_DuplicityOd->isEnabled());
  // Zero counts as a bound not entered and is refused.
  o->E_PrecislovatOd->setValue(0);
  o->B_Nacist->click();
  EXPECT_EQ(texty("Chyba zadaných údajů"),
            QStringList{"Dolní mez číselné řady pro přečíslování dokladů musí být zadaná!"});
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady where rok = 2024")), 0);

  odpovedi.zpravy.clear();
  o->CB_Precislovat->setChecked(false);
  // 4321 is free, so this range is required but not drawn on: the document is stored below under
  // its own number.
  o->E_DuplicityOd->setValue(800000);
  o->E_DuplicityDo->setValue(800100);
  o->B_Nacist->click();
  EXPECT_EQ(texty("Načtení souborů dávek"), QStringList{"Načtení souborů dávek bylo úspěšně dokončeno."});
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady where rok = 2024 and dokl = 4321 and typdok = '01'")), 1);
  // The 20 points are those written in the file's line.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojVykony where rok = 2024 and dokl = 4321 and body = 20")), 1);
  EXPECT_TRUE(o->isVisible()) << "the window stays open for further imports";
}

// A file with a document the import does not take ends with a warning naming it, not with the success alone.
TEST_F(OknaNacteniDavek, WhatThePassedOverFileHeldIsNamedInTheEndMessage) {
  // Only the batch header changes its type; the A record stays, and a batch of type 05 has no
  // document for it.
  d.dtyp = "05";
  zapis("KDAVKA.207", d, a, v, 1);
  THX_F_DAVNAC01 *o = HX_F_DAVNAC01;
  // The edit already holds this folder, so it is moved away and back to make the window list the
  // newly written file.
  o->E_Slozka->setText(adresar.filePath("jinde"));
  o->E_Slozka->setText(adresar.path());
  ASSERT_EQ(o->LV_Files->topLevelItemCount(), 2);
  o->B_VybratVse->click();
  o->E_DuplicityOd->setValue(800000);
  o->E_DuplicityDo->setValue(800100);
  o->B_Nacist->click();
  const QStringList t = texty("Načtení souborů dávek");
  ASSERT_EQ(t.size(), 1);
  EXPECT_EQ(t[0], QString::fromUtf8("Načtení souborů dávek bylo úspěšně dokončeno.\n\nNačteny nebyly tyto části souborů "
                                    "(celkem 1):\n\nSoubor „KDAVKA.207“, řádek 2: doklad věty A v dávce typu „05“ se "
                                    "nenačítá, ani jeho další věty (1)."));
  // The one stored document comes from KDAVKA.111: passing over the contents of one file does not
  // hold back the other.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady where rok = 2024")), 1);
}

TEST_F(OknaNacteniDavek, TheWorkplacePickedFromItsCodebookGoesToEveryImportedDocument) {
  sql(QStringLiteral("delete from CisPracoviste where kod = 'CHIR'"));
  sql(QStringLiteral("insert into CisPracoviste (kod, naz) values ('CHIR', 'Chirurgie')"));
  // A reference to the session's shared service, which outlives the test. The guard puts the
  // original back even when an ASSERT leaves early; otherwise the slot would keep a lambda
  // referring to dead locals.
  auto &slot = hx::session::sluzbyVyberu().VyberCisPrac;
  const auto puvodni = slot;
  const auto obnov = qScopeGuard([&] { slot = puvodni; });
  // The first pick is cancelled and the second confirmed. The lambda fills in CHIR both times, so
  // the X that survives the first shows that the returned value decides, not the filled record.
  QList<bool> vybrat{false, true};
  int otevreno = 0;
  slot = [&](TRec_CisPrac &r) {
    ++otevreno;
    r.kod = QStringLiteral("CHIR");
    return vybrat.takeFirst();
  };

  THX_F_DAVNAC01 *o = HX_F_DAVNAC01;
  EXPECT_FALSE(o->B_Pracoviste->isEnabled()) << "no workplace is assigned yet";
  o->CB_Pracoviste->setChecked(true);
  ASSERT_TRUE(o->B_Pracoviste->isEnabled());
  o->E_Pracoviste->setText(QStringLiteral("X"));
  o->B_Pracoviste->click();
  EXPECT_EQ(o->E_Pracoviste->text(), "X") << "a pick left without a row changes nothing";
  o->B_Pracoviste->click();
  // Counts both clicks, so the unchanged text after the first cannot come from a codebook that
  // never opened.
  EXPECT_EQ(otevreno, 2);
  EXPECT_EQ(o->E_Pracoviste->text(), "CHIR");

  o->E_DuplicityOd->setValue(800000);
  o->E_DuplicityDo->setValue(800100);
  o->B_VybratVse->click();
  o->B_Nacist->click();
  EXPECT_EQ(texty("Načtení souborů dávek"), QStringList{"Načtení souborů dávek bylo úspěšně dokončeno."});
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady where rok = 2024 and pracoviste = 'CHIR'")), 1);
}

TEST_F(OknaNacteniDavek, KonecAsksAndANoLosesNothingWhileAYesKeepsWhatWasStored) {
  ASSERT_TRUE(QDir(adresar.path()).mkdir("velke"));
  // Three hundred documents give the import enough length to be interrupted midway. They lie in a
  // subfolder of their own, so selecting all files takes just this one.
  a.hcid = 10000;
  zapis("velke/KDAVKA.222", d, a, v, 300);
  HX_F_DAVNAC01->E_Slozka->setText(adresar.filePath("velke"));
  HX_F_DAVNAC01->E_DuplicityOd->setValue(800000);
  HX_F_DAVNAC01->E_DuplicityDo->setValue(800999);
  // The same file is imported twice: after No the import must run to its end, after Yes it must
  // stop.
  for (const QMessageBox::StandardButton odpoved : {QMessageBox::No, QMessageBox::Yes}) {
    SCOPED_TRACE(odpoved == QMessageBox::Yes ? "yes" : "no");
    // Without this the second pass would find its numbers taken and its count would include the
    // first pass.
    sql(QStringLiteral("delete from PojDoklady where rok = 2024"));
    odpovedi.zpravy.clear();
    odpovedi.odpovedi = {odpoved};
    // Tells a run in which the button was never reached from one in which the question was
    // mishandled. The callback waits for the progress to leave zero, so that something is already
    // stored when Konec is pressed.
    bool kliknuto = false;
    // Konec once the documents are being stored.
    hx::registr::testing::vModalnimOkne<THX_F_DAVNAC02>(
        casovace.get(), HX_F_DAVNAC02, [](THX_F_DAVNAC02 *o) { return o->PB_Prubeh->value() > 0; },
        [&](THX_F_DAVNAC02 *o) {
          o->B_Konec->click();
          kliknuto = true;
        });
    HX_F_DAVNAC01->B_VybratVse->click();
    HX_F_DAVNAC01->B_Nacist->click();
    EXPECT_TRUE(kliknuto);
    EXPECT_EQ(texty("Ukončení načítání číselníku"),
              QStringList{"Opravdu si přejete ukončit průběh načítání dávek dokladů?"});
    const int ulozeno = pocet(QStringLiteral("select count(*) from PojDoklady where rok = 2024"));
    if (odpoved == QMessageBox::No) {
      EXPECT_EQ(ulozeno, 300);
      EXPECT_EQ(texty("Načtení souborů dávek"), QStringList{"Načtení souborů dávek bylo úspěšně dokončeno."});
    } else {
      // An interrupted import keeps what it has stored: more than nothing, fewer than 300, and the
      // message must give the same count as the table.
      EXPECT_GT(ulozeno, 0);
      EXPECT_LT(ulozeno, 300);
      EXPECT_EQ(texty("Načtení souborů dávek"),
                QStringList{QStringLiteral("Načítání dávek bylo přerušeno; uložených dokladů: %1.").arg(ulozeno)});
      EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady d where rok = 2024 and not exists (select 1 from "
                                     "PojVykony v where v.rok = d.rok and v.dokl = d.dokl)")),
                0)
          << "every stored document is whole";
    }
  }
}

} // namespace
