// The unknown-patient question and the window of one file's import, under the offscreen platform.
#include "comm/lab/HX_U_FCE_DASTA.h"
#include "comm/lab/HX_U_LABI05.h"
#include "comm/lab/HX_U_LABI06.h"
#include "import_fixture.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// Runs `krok` once the window is shown modally (the entry operation's event loop is running then).
void azBudeVidet(QWidget *okno, std::function<void()> krok) {
  // It has to be queued before the modal call, which does not return until the dialog closes;
  // `krok` then runs within that call and may keep references to the test's locals.
  QTimer::singleShot(0, okno, [okno, krok] {
    if (okno->isVisible() && QApplication::activeModalWidget())
      krok();
    else
      azBudeVidet(okno, krok);
  });
}

// Stands in for the user at message boxes: while it lives, each message is recorded in `zpravy`
// and answered with `odpoved`. The hook keeps `this`, so the object must not be copied or moved.
struct Odpovedi {
  Odpovedi() {
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z;
      return odpoved;
    };
  }
  ~Odpovedi() {
    // Both hooks outlive the test; left as they are, they would point at locals that are gone.
    hx::ui::odpovedZpravy() = nullptr;
    THX_F_LABI06::hledaniPacienta() = puvodniHledani;
  }
  QList<hx::ui::Zprava> zpravy;
  QMessageBox::StandardButton odpoved = QMessageBox::Ok;
  // Taken over when the object is made, so `Odpovedi` must be created before a test replaces the
  // search.
  std::function<bool(QWidget *, TRec_Kartoteka &)> puvodniHledani = THX_F_LABI06::hledaniPacienta();
};

TRec_Kartoteka zeSouboru() {
  TRec_Kartoteka k;
  k.rodCis = "9952011237";
  k.prijmeni = QString::fromUtf8("Neznámá");
  k.jmeno = "Eva";
  k.titul = "Ing.";
  return k;
}

} // namespace

TEST(NeznamyPacient, ButtonsAndTheirAnswers) {
  Odpovedi o;
  struct Pripad {
    const char *nazev;
    std::function<void(THX_F_LABI06 &)> krok;
    THX_F_LABI06_VysledekPrirazeniVysetreni odpoved;
  } const pripady[] = {
      {"Esc skips", [](THX_F_LABI06 &d) { QTest::keyClick(&d, Qt::Key_Escape); },
       VysledekPrirazeniVysetreni_VynechaniVysetreni},
      {"abort", [](THX_F_LABI06 &d) { d.B_PrerusitImport->click(); }, VysledekPrirazeniVysetreni_PreruseniImportu},
  };
  // Each case gets a new dialog and record; the record's birth number must come back unchanged, as
  // neither answer assigns a patient.
  for (const Pripad &c : pripady) {
    THX_F_LABI06 d;
    TRec_Kartoteka k = zeSouboru();
    THX_F_LABI06_VysledekPrirazeniVysetreni odpoved{};
    azBudeVidet(&d, [&] { c.krok(d); });
    d.PriradVysetreni(odpoved, k);
    EXPECT_EQ(odpoved, c.odpoved) << c.nazev;
    EXPECT_EQ(k.rodCis, "9952011237") << c.nazev;
  }
}

TEST(NeznamyPacient, SearchAssignsAfterTheQuestionAndDiscardAsks) {
  Odpovedi o;
  int hledani = 0;
  // Call 1 is a cancelled search; later calls find patient 42. The search is expected to get a
  // record without the file's title and first name, as the question below names just Vybraná.
  THX_F_LABI06::hledaniPacienta() = [&](QWidget *, TRec_Kartoteka &rec) {
    if (++hledani == 1)
      return false; // cancelled: the dialog stays
    rec.id = 42;
    rec.rodCis = "7001010008";
    rec.prijmeni = QString::fromUtf8("Vybraná");
    return true;
  };
  THX_F_LABI06 d;
  TRec_Kartoteka k = zeSouboru();
  THX_F_LABI06_VysledekPrirazeniVysetreni odpoved{};
  azBudeVidet(&d, [&] {
    EXPECT_EQ(d.E_Pacient->text(), QString::fromUtf8("Ing. Eva Neznámá"));
    EXPECT_EQ(d.E_RodCis->text(), "995201-1237");
    EXPECT_TRUE(d.B_VyhledatPacienta->isDefault());
    QImage obraz(d.window()->size(), QImage::Format_ARGB32);
    d.window()->render(&obraz);
    obraz.save(QStringLiteral("/tmp/lab_LABI06.png"));
    // Four clicks give three questions: the cancelled search asks nothing, then come the cancelled
    // assignment, the refused discard and the accepted assignment, which closes the dialog.
    d.B_VyhledatPacienta->click(); // cancelled search
    EXPECT_TRUE(d.isVisible());
    o.odpoved = QMessageBox::Cancel;
    d.B_VyhledatPacienta->click(); // found, but the question is cancelled
    EXPECT_TRUE(d.isVisible());
    o.odpoved = QMessageBox::No;
    d.B_ZahoditVysledek->click(); // not thrown away
    EXPECT_TRUE(d.isVisible());
    o.odpoved = QMessageBox::Ok;
    d.B_VyhledatPacienta->click();
  });
  d.PriradVysetreni(odpoved, k);
  EXPECT_EQ(odpoved, VysledekPrirazeniVysetreni_PrirazeniPacientovi);
  EXPECT_EQ(k.id, 42);
  ASSERT_EQ(o.zpravy.size(), 3);
  EXPECT_EQ(o.zpravy[0].titulek, QString::fromUtf8("Přiřazení výsledku vyhledanému pacientovi"));
  EXPECT_EQ(o.zpravy[0].text, QString::fromUtf8("Importovaný výsledek bude přiřazen k vyhledanému pacientovi...\n\n"
                                                "Původní pacient: Rod. čís.: 9952011237, Ing. Eva Neznámá\n\n"
                                                "Vyhledaný pacient: Rod. čís.: 7001010008, Vybraná"));
  // The discard question has No as its default button, so a hasty Enter keeps the result.
  EXPECT_EQ(o.zpravy[1].vychozi, QMessageBox::No);
  EXPECT_EQ(o.zpravy[1].text, QString::fromUtf8("Výsledek bude zahozen !!!\n\nPacient: Rod. čís.: 9952011237, "
                                                "Ing. Eva Neznámá\n\n\nOpravdu si přejete zahodit výsledek neznámého "
                                                "pacienta?"));

  TRec_Kartoteka bezJmena;
  // Without a title and name the text ends after the birth number, with no comma left hanging.
  bezJmena.rodCis = "1";
  EXPECT_EQ(PopisPacientaLABI06(bezJmena), QString::fromUtf8("Rod. čís.: 1"));
}

namespace {
class OknoImportu : public labtest::LabSuite {};
} // namespace

TEST_F(OknoImportu, ImportsTheFileAndClosesItself) {
  // One of the file's two patients is in the database and one is not, so the unknown-patient
  // callback must be asked once.
  const qint32 pac = pacient("7501011234", "Nováková");
  const QByteArray obsah =
      labtest::dasta("OKNO1", "03.01.01",
                     {labtest::ip("7501011234", "Nováková",
                                  "<v>" + labtest::vr("00001", {}, "2024-03-05T08:15:00", labtest::num(5)) + "</v>"),
                      labtest::ip("9952011237", "Neznámá", "<v></v>")});
  const hx::lab::TSouborImportu s = zapis(obsah);
  TDastaXml xml;
  QString chyba;
  ASSERT_TRUE(xml.Nacti(obsah, chyba));
  auto k = kontext();
  k.VynechatNeznamePacienty = false;
  int dotazu = 0;
  k.neznamyPacient = [&](TRec_Kartoteka &) {
    ++dotazu;
    return VysledekPrirazeniVysetreni_ZahozeniVysetreni;
  };
  QStringList pacienti;
  k.zobrazPacienta = [&](const QString &p) { pacienti << p; };
  THX_F_LABI05 okno;
  okno.NastavImport(k, s);
  okno.NastavXml(&xml);
  // Starts as true so that the false below is known to come from Import.
  bool preruseni = true;
  EXPECT_TRUE(okno.Import(preruseni));
  EXPECT_FALSE(preruseni);
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(dotazu, 1);
  EXPECT_EQ(okno.L_Soubor->text(), s.impSoubor);
  // The known patient is reported twice and the discarded one once, in file order.
  EXPECT_EQ(pacienti, QStringList({QString::fromUtf8("Jana Nováková"), QString::fromUtf8("Jana Nováková"),
                                   QString::fromUtf8("Jana Neznámá")}));
  EXPECT_EQ(pocet("select count(*) from LabHlav where pacId = ?", {pac}), 1);
  // The file leaves its place after a finished import, even though one patient's result was
  // discarded.
  EXPECT_FALSE(QFileInfo::exists(s.impSoubor));
}
