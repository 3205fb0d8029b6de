// The template manager, the template codebook window, the print-settings dialogs and the older-report host.
#include "print/HX_U_FastRep01.h"
#include "print/HX_U_REP01.h"
#include "print/HX_U_REP81.h"
#include "print/HX_U_SABLONY01.h"
#include "print/sablony_data.h"
#include "print/tiskove_okno.h"
#include "tisk_fixture.h"

#include "testing/plny_disk.h"

#include "core/data/parametry_formularu.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

using namespace hx::tisk;
using namespace hx::tisk::testing;

namespace {

const QString kDekurs = QStringLiteral("DESK12_TiskDekursu");

// The id starts null and is filled in by UlozTiskovouSablonu, so the returned value is the key
// under which the template was stored. Tests use it to find the template again whatever its place
// in a list.
QUuid vlozSablonu(const QSqlDatabase &db, const QString &formular, const QString &jmeno,
                  const QByteArray &data = "<Sablona><Stranka/></Sablona>") {
  QUuid id;
  UlozTiskovouSablonu(db, OperaceNovy, id, formular, jmeno, QStringLiteral("novakova"),
                      QDate(2026, 2, 3), data);
  return id;
}

} // namespace

class OknaSuite : public TiskSuite {
protected:
  // Counts the settings rows of kDekurs for one computer; a null or empty pc means the general
  // rows. A null QString would be bound as SQL NULL, which equals nothing, so it is turned into an
  // empty string, and coalesce does the same for the column.
  int radku(const QString &pc) {
    return pocet(QStringLiteral("select count(*) from TiskoveSablonyNastaveni where formular = ? and coalesce(pc, '') = ?"),
                 {kDekurs, pc.isNull() ? QStringLiteral("") : pc});
  }
};

TEST_F(OknaSuite, ManagerStoresTheChoicesOfBothScopesAndAsksWhenNothingIsOffered) {
  // With this one the printout has three templates: two built into the application and one of the
  // user's own. The counts of 3 below rest on that.
  const QUuid vlastni = vlozSablonu(db(), kDekurs, QStringLiteral("Můj dekurs"));
  // First opening, closed at once: a general row per template, all offered, none default.
  Vytvor_HX_F_FastRep01();
  // The steps are registered before the call that opens the manager, because they are what closes
  // the window and lets that call return.
  poOtevreni<THX_F_FastRep01>(HX_F_FastRep01, [](THX_F_FastRep01 *m) {
    EXPECT_EQ(m->G_Sablony->rowCount(), 3);
    EXPECT_EQ(m->G_Sablony->item(0, 0)->text(), QStringLiteral("Dekurs (A4)")) << "by name";
    EXPECT_FALSE(m->B_Nahoru->isEnabled());
    m->B_Zavrit->click();
  });
  HX_F_FastRep01->NastavTiskoveSablonyFormulare(kDekurs, true);
  Uvolni_HX_F_FastRep01();
  // Closing without a single change is enough to write the rows: three general ones, numbered 1 to
  // 3 in poradi.
  EXPECT_EQ(radku({}), 3);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where pouziti = 1 and vychoziSablona = 0"), 3);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where poradi in (1, 2, 3)"), 3);

  // This computer: own template first and default, the second not offered; defaulting a template that is
  // not offered leaves it not offered.
  Vytvor_HX_F_FastRep01();
  poOtevreni<THX_F_FastRep01>(HX_F_FastRep01, [vlastni](THX_F_FastRep01 *m) {
    m->CB_NastaveniPC->setChecked(true);
    m->RB_PouzePC->setChecked(true);
    // The row is looked up by id, since the list is ordered by name and the index of the own
    // template is not a fixed fact of this test.
    int radek = 0;
    for (int i = 0; i < m->MD_TiskoveSablony.size(); ++i)
      if (m->MD_TiskoveSablony[i].id == vlastni)
        radek = i;
    m->Aktualni = radek;
    // Two moves up are enough to bring a template from the last place of three, index 2, to index
    // 0. The disabled B_Nahoru below confirms that it has arrived there.
    m->Posun(-11);
    m->Posun(-11);
    EXPECT_EQ(m->MD_TiskoveSablony[0].id, vlastni);
    EXPECT_FALSE(m->B_Nahoru->isEnabled());
    // The order of these three calls matters. Row 0 becomes the default, row 1 is withdrawn from
    // the offer, and then row 1 takes over the default. The last step must clear the default of
    // row 0 without putting row 1 back into the offer.
    m->PrepniVychozi(0);
    m->PrepniPouziti(1);
    m->PrepniVychozi(1);
    EXPECT_FALSE(m->MD_TiskoveSablony[1].pouzitiPC);
    EXPECT_TRUE(m->MD_TiskoveSablony[1].vychoziSablonaPC);
    EXPECT_FALSE(m->MD_TiskoveSablony[0].vychoziSablonaPC) << "one default per scope";
    // The default goes back to the own template, which the combo box is expected to preselect
    // further down. Row 1 stays withdrawn.
    m->PrepniVychozi(0);
    m->SE_HorniOkrajPC->setValue(4);
    m->B_Zavrit->click();
  });
  HX_F_FastRep01->NastavTiskoveSablonyFormulare(kDekurs, true);
  Uvolni_HX_F_FastRep01();
  EXPECT_EQ(radku(QStringLiteral("AMBULANCE1")), 3);
  // The offset was typed into the field of the computer scope, so it is looked up in the row of
  // AMBULANCE1 and not in the general one.
  EXPECT_EQ(hodnota("select horniOkraj from TiskoveSablonyNastaveni where pc = 'AMBULANCE1' and sablonaId = ?",
                    {vlastni.toString(QUuid::WithoutBraces)}).toInt(), 4);
  // The templates are read again before the combo box is filled, so that it works with the rows
  // the manager has just stored and not with an earlier state.
  NactiTiskoveSablony();
  QComboBox cb;
  NaplnTiskoveSablonyFormulare(kDekurs, &cb);
  EXPECT_EQ(cb.currentText(), QStringLiteral("Můj dekurs"));
  // Three templates less the one withdrawn on this computer.
  EXPECT_EQ(cb.count(), 2);

  // Unticking the computer scope deletes this computer's rows; nothing offered asks before closing.
  odpovedi = {QMessageBox::No, QMessageBox::Yes};
  Vytvor_HX_F_FastRep01();
  poOtevreni<THX_F_FastRep01>(HX_F_FastRep01, [this](THX_F_FastRep01 *m) {
    EXPECT_TRUE(m->CB_NastaveniPC->isChecked()) << "rows of this computer open its scope";
    // The general rows still offer all three templates from the first opening, so leaving the
    // computer scope is not enough. The loop withdraws them one by one, and only then has the
    // closing button a reason to ask.
    m->CB_NastaveniPC->setChecked(false);
    for (int i = 0; i < m->MD_TiskoveSablony.size(); ++i)
      if (m->MD_TiskoveSablony[i].pouziti)
        m->PrepniPouziti(i);
    // The first click uses up the answer No and the second the answer Yes, in the order of
    // odpovedi. The single message counted in between proves that the question really came with
    // the first click.
    m->B_Zavrit->click();
    EXPECT_TRUE(m->isVisible()) << "No keeps it open";
    EXPECT_EQ(texty(QStringLiteral("Nastavení tiskových šablon")).size(), 1);
    m->B_Zavrit->click();
  });
  // The second argument is false this time, so this opening does not allow print offsets, and the
  // general rows must end up with null in levyOkraj.
  HX_F_FastRep01->NastavTiskoveSablonyFormulare(kDekurs, false);
  Uvolni_HX_F_FastRep01();
  EXPECT_EQ(radku(QStringLiteral("AMBULANCE1")), 0);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where levyOkraj is not null"), 0)
      << "without offsets allowed they are stored empty";
}

TEST_F(OknaSuite, ManagerRefusesBuiltInDeletionAndDeletesAUserTemplateWithEveryUsersRows) {
  const QUuid vlastni = vlozSablonu(db(), kDekurs, QStringLiteral("Můj dekurs"));
  // A settings row of a different user than the one who deletes. It would point to a template that
  // no longer exists if the deletion cleared only the current user's rows.
  sql("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, poradi, pouziti, vychoziSablona) values (?, ?, 'svoboda', 1, 1, 1)",
      {vlastni.toString(QUuid::WithoutBraces), kDekurs});
  Vytvor_HX_F_FastRep01();
  poOtevreni<THX_F_FastRep01>(HX_F_FastRep01, [this, vlastni](THX_F_FastRep01 *m) {
    // Index 0 is a built-in template, because "Dekurs (A4)" sorts before "Můj dekurs". The refusal
    // leaves the list as it was, so the search by id below still finds the own template.
    m->Aktualni = 0;
    m->B_Zruseni->click();
    EXPECT_EQ(texty(QStringLiteral("Zrušení tiskové šablony integrované v aplikaci")),
              QStringList{QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze zrušit!")});
    for (int i = 0; i < m->MD_TiskoveSablony.size(); ++i)
      if (m->MD_TiskoveSablony[i].id == vlastni)
        m->Aktualni = i;
    m->B_Zruseni->click();
    // The list shrinks from 3 to 2 at once, while the window is still open, and does not wait for
    // it to be closed.
    EXPECT_EQ(m->MD_TiskoveSablony.size(), 2);
    m->B_Zavrit->click();
  });
  HX_F_FastRep01->NastavTiskoveSablonyFormulare(kDekurs, true);
  Uvolni_HX_F_FastRep01();
  // Zero although the manager still lists two templates: the built-in ones have no row in
  // TiskoveSablony, only the user's own do.
  EXPECT_EQ(pocet("select count(*) from TiskoveSablony"), 0);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where UserName = 'svoboda'"), 0);
}

TEST_F(OknaSuite, CodebookWindowFiltersDeletesExportsAndImports) {
  const QUuid a = vlozSablonu(db(), kDekurs, QStringLiteral("Dekurs pro kardiologii"));
  // The second template belongs to another printout, number 82 against 12, and its name starts
  // with another letter. This lets each search below pick out one of the two or neither.
  vlozSablonu(db(), QStringLiteral("REP82_TiskUctuZaOsetreni"), QStringLiteral("Účet se slevou"));
  sql("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName) values (?, ?, 'svoboda')",
      {a.toString(QUuid::WithoutBraces), kDekurs});
  Vytvor_HX_F_SABLONY01();
  THX_F_SABLONY01 *w = HX_F_SABLONY01;
  ASSERT_NE(w, nullptr);
  int pipnuti = 0;
  // The beep is replaced by a counter, so the test can tell how often the window would have
  // sounded.
  w->pipni = [&pipnuti] { ++pipnuti; };
  w->ZobrazCiselnik();
  EXPECT_EQ(w->G_Sablony->rowCount(), 2);
  // Digits are the printout's number; other text the start of the name, in either case.
  struct Pripad {
    const char *hledani;
    int radku;
  };
  // "12" hits DESK12 and "8" hits REP82, so the beginning of the number is enough, while "9"
  // starts neither. "účet" in small letters finds "Účet se slevou", "Dek" finds the other name,
  // and "x" starts none.
  for (const Pripad p : {Pripad{"12", 1}, Pripad{"8", 1}, Pripad{"9", 0}, Pripad{"účet", 1}, Pripad{"Dek", 1}, Pripad{"x", 0}}) {
    w->E_Hledani->setText(QString::fromUtf8(p.hledani));
    EXPECT_EQ(w->G_Sablony->rowCount(), p.radku) << p.hledani;
  }
  EXPECT_EQ(w->FormCaption(), QStringLiteral("Číselník tiskových šablon (výběr)"));
  // The field still holds "x", so the key makes it "xq", which again finds nothing. The count of
  // exactly 1 also shows that the texts set by the loop, two of them without a hit, gave no beep.
  QTest::keyClicks(w->E_Hledani, QStringLiteral("q"));
  EXPECT_EQ(pipnuti, 1);
  // The search has to be emptied first, otherwise the list would have no row 0 to select for the
  // export.
  w->E_Hledani->setText(QString());

  // Export and import: a second template of the same content with a new id.
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("dekurs.hxs"));
  w->G_Sablony->setCurrentCell(0, 0);
  ASSERT_EQ(w->AktualniId(), a);
  // Stands in for the file dialog. It checks the proposed name, which is the template's name with
  // the extension .hxs, and returns a path in the temporary folder instead.
  w->zvolSouborExportu = [&soubor](const QString &navrh) {
    EXPECT_EQ(navrh, QStringLiteral("Dekurs pro kardiologii.hxs"));
    return soubor;
  };
  w->Export();
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("<Sablona><Stranka/></Sablona>"));
  // On a full disk the export says so, and the file exported before stays whole.
  {
    // The disk counts as full as long as this object lives, so the inner block limits the failure
    // to the one export.
    const hx::testing::PlnyDisk disk(8);
    w->Export();
  }
  ASSERT_EQ(texty(QStringLiteral("Export šablony")).size(), 1);
  EXPECT_TRUE(texty(QStringLiteral("Export šablony")).first().startsWith(QStringLiteral("Soubor „") + soubor + QStringLiteral("“ nelze zapsat")));
  // The file is still open from the first check and was read to its end, so the position goes back
  // to the start before the second reading.
  f.seek(0);
  EXPECT_EQ(f.readAll(), QByteArray("<Sablona><Stranka/></Sablona>"));
  // The path comes back wrapped in double quotes, and the import has to remove them before it can
  // open the file.
  w->zvolSouborImportu = [&soubor] { return QLatin1Char('"') + soubor + QLatin1Char('"'); };
  const QSqlDatabase spojeni = db();
  // Replaces the designer that the import opens. It stores the loaded report as a new template and
  // hands the result back through DR_SablonaId and VysledekUlozeniTiskoveSablony. The connection
  // is captured by value because the function stays in the shared vystupSestavy() after this
  // statement.
  vystupSestavy().navrhar = [spojeni](THX_F_FastRep &h) {
    QUuid id;
    UlozTiskovouSablonu(spojeni, OperaceNovy, id, QStringLiteral("DESK12_TiskDekursu"),
                        QStringLiteral("Dovezený"), QString(), QDate::currentDate(), ulozSablonu(h.FR_Report.Sablona));
    h.DR_SablonaId = id;
    h.VysledekUlozeniTiskoveSablony = true;
    return true;
  };
  w->Import();
  // Two templates plus the imported one: the exported template was not overwritten. The current
  // row checked next shows that the list has moved to the new template.
  EXPECT_EQ(pocet("select count(*) from TiskoveSablony"), 3);
  EXPECT_EQ(w->Seznam[w->G_Sablony->currentRow()].jmeno, QStringLiteral("Dovezený"));

  // Delete: every user's settings rows go with the template; the list moves to the next row.
  w->NactiSeznam(a);
  odpovedi = {QMessageBox::Yes};
  w->Zruseni();
  EXPECT_EQ(pocet("select count(*) from TiskoveSablony where id = ?", {a.toString(QUuid::WithoutBraces)}), 0);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni"), 0);
  // One of three is gone. The other printout's template and the imported copy remain, although the
  // copy has the same content as the deleted one.
  EXPECT_EQ(w->G_Sablony->rowCount(), 2);
  // The sort order is stored as read: "1" by key.
  w->Trideni = 0;
  w->Zavri();
  // Pending events are processed first, so that whatever the closing left for the event loop is
  // done before the parameter is read and a new window is created.
  hx::session::zpracujUdalosti();
  TRec_Params p{QStringLiteral("HX_F_SABLONY01"), QStringLiteral("trideni"), {}};
  ASSERT_TRUE(NactiParametr(p));
  EXPECT_EQ(p.paramValue, QStringLiteral("1"));
  Vytvor_HX_F_SABLONY01();
  // The way back: the stored "1" becomes index 0 again. Both directions must shift by the same
  // one, or the order would change with each opening.
  EXPECT_EQ(HX_F_SABLONY01->Trideni, 0);
  HX_F_SABLONY01->Zavri();
}

TEST_F(OknaSuite, AsAModalWindowTheCodebookAsksTheRightAndLoadsOnlyOnceShown) {
  vlozSablonu(db(), kDekurs, QStringLiteral("Dekurs pro kardiologii"));
  for (const bool pravo : {true, false}) {
    SCOPED_TRACE(pravo ? "with the view right" : "without it");
    // Messages of the first pass are dropped, so the check by title in the second pass sees only
    // its own.
    zpravy.clear();
    // Switching the check of rights off plays the user who has the right; switching it on plays
    // the one who has not.
    dmopr->nekontrolovat = pravo;
    dmopr->prvni_spusteni = true;
    Vytvor_HX_F_SABLONY01();
    THX_F_SABLONY01 *w = HX_F_SABLONY01;
    ASSERT_NE(w, nullptr);
    // What the list holds when the window shows, seen before the window's own show handling.
    struct PriZobrazeni : QObject {
      THX_F_SABLONY01 *okno;
      int radku = -1;
      // An event filter runs before the window handles the event itself. The first Show is
      // recorded and later ones are ignored, because radku is then no longer below 0. Returning
      // false lets the window process the event as usual.
      bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Show && radku < 0)
          radku = okno->G_Sablony->rowCount();
        return false;
      }
    } priZobrazeni;
    priZobrazeni.okno = w;
    w->installEventFilter(&priZobrazeni);
    int radkuPoNacteni = -1;
    // Steps are needed only with the right. Without it the window tells its message and ends by
    // itself, so there would be nothing for them to close.
    if (pravo)
      poOtevreni<THX_F_SABLONY01>(HX_F_SABLONY01, [&](THX_F_SABLONY01 *o) {
        // The rows arrive some time after the window is shown, so the step waits for the first of
        // them instead of reading the count at once.
        EXPECT_TRUE(QTest::qWaitFor([o] { return o->G_Sablony->rowCount() > 0; }));
        radkuPoNacteni = o->G_Sablony->rowCount();
        snimek(o);
        EXPECT_TRUE(o->JeModalni());
        o->Zavri();
      });
    w->ZobrazCiselnikModalne();
    w->removeEventFilter(&priZobrazeni);
    // The value 0 says that the window was shown with an empty list. The initial -1 would mean
    // that it was not shown at all, so the check covers both passes.
    EXPECT_EQ(priZobrazeni.radku, 0) << "nothing is read before the window shows";
    if (pravo) {
      EXPECT_EQ(radkuPoNacteni, 1);
      EXPECT_TRUE(texty(QStringLiteral("Číselník tiskových šablon")).isEmpty());
    } else {
      EXPECT_EQ(texty(QStringLiteral("Číselník tiskových šablon")), QStringList{QStringLiteral("K této operaci nemáte oprávnění.")});
    }
    hx::session::zpracujUdalosti();
    Uvolni_HX_F_SABLONY01();
  }
  // The loop ends with the check of rights switched on; the shared object is set back for whatever
  // runs after it.
  dmopr->nekontrolovat = true;
}

TEST_F(OknaSuite, PrintSettingsDialogStoresDefaultsAndChecksThePrinter) {
  NactiTiskoveSablony();
  // No stored parameters: no preview, one copy, the default printer, no printer chosen.
  Vytvor_HX_F_REP81();
  THX_F_REP82_Nastaveni r;
  poOtevreni<THX_F_REP81>(HX_F_REP81, [this](THX_F_REP81 *d) {
    EXPECT_FALSE(d->CB_Nahled->isChecked());
    EXPECT_TRUE(d->CB_TiskNaVychoziTiskarnu->isChecked());
    EXPECT_EQ(d->CB_ZvolenaTiskarna->currentIndex(), -1);
    EXPECT_EQ(d->E_PocetKopii->value(), 1);
    EXPECT_EQ(d->CB_Sestava->currentText(), QStringLiteral("Účet za ošetření (A5)"));
    EXPECT_FALSE(d->CB_ZvolenaTiskarna->isEnabled());
    // Neither preview nor a printer: the error, the dialog stays.
    d->CB_TiskNaVychoziTiskarnu->setChecked(false);
    EXPECT_TRUE(d->CB_ZvolenaTiskarna->isEnabled());
    d->B_OK->click();
    EXPECT_EQ(texty(QStringLiteral("Chyba zadaných údajů")), QStringList{QStringLiteral("Zvolte jednu z instalovaných tiskáren!")});
    EXPECT_TRUE(d->isVisible());
    // Index 1 of the offered printers is "Zebra", as the result shows. After this choice the same
    // OK button that was refused above goes through.
    d->CB_ZvolenaTiskarna->setCurrentIndex(1);
    d->E_PocetKopii->setValue(3);
    // This box makes OK store the choices as the defaults for the next opening. Without it the
    // parameters read below would not be written.
    d->CB_VychoziVolby->setChecked(true);
    d->B_OK->click();
  });
  ASSERT_TRUE(HX_F_REP81->ZadejParametry(r));
  Uvolni_HX_F_REP81();
  EXPECT_EQ(r.ZvolenaTiskarna, QStringLiteral("Zebra"));
  EXPECT_EQ(r.PocetKopii, 3);
  EXPECT_FALSE(r.TiskNaVychoziTiskarnu);
  EXPECT_EQ(r.IdSablony, QUuid::fromString(QStringLiteral("{98A5BA21-83E7-4CEA-9FFA-0D6AAC01D319}")));
  // Reads one stored parameter of the dialog. The value is empty when nothing is stored, so a
  // missing row fails the comparison.
  const auto param = [](const char *n) {
    TRec_Params p{QStringLiteral("HX_F_REP81"), QLatin1String(n), {}};
    NactiParametr(p);
    return p.paramValue;
  };
  EXPECT_EQ(param("zobrazeniNahledu"), QStringLiteral("0"));
  EXPECT_EQ(param("tiskNaVychoziTiskarnu"), QStringLiteral("0"));
  EXPECT_EQ(param("pocetKopii"), QStringLiteral("3"));
  EXPECT_EQ(param("zvolenaTiskarna"), QStringLiteral("Zebra"));
  // The next opening shows them; "Zavřít" stores nothing even with the box ticked.
  UlozParametr({QStringLiteral("HX_F_REP81"), QStringLiteral("zobrazeniNahledu"), QStringLiteral("True")});
  Vytvor_HX_F_REP81();
  poOtevreni<THX_F_REP81>(HX_F_REP81, [](THX_F_REP81 *d) {
    // The parameter was set to the text "True" although the dialog itself writes "0" for no.
    // Reading therefore has to understand the word as well as the digit.
    EXPECT_TRUE(d->CB_Nahled->isChecked());
    EXPECT_FALSE(d->CB_TiskNaVychoziTiskarnu->isEnabled()) << "preview disables the printer choice";
    EXPECT_EQ(d->CB_ZvolenaTiskarna->currentText(), QStringLiteral("Zebra"));
    EXPECT_EQ(d->E_PocetKopii->value(), 3);
    d->CB_VychoziVolby->setChecked(true);
    // Preview is switched off here to differ from the stored "True". If Button2 stored anything,
    // the last check of this test would find "0".
    d->CB_Nahled->setChecked(false);
    d->Button2->click();
  });
  EXPECT_FALSE(HX_F_REP81->ZadejParametry(r));
  Uvolni_HX_F_REP81();
  EXPECT_EQ(param("zobrazeniNahledu"), QStringLiteral("True"));
}

TEST_F(OknaSuite, PrintSettingsWithoutTemplatesOpenTheManagerAndKeepOkDisabled) {
  // The two inserts cover both built-in templates of this printout with pouziti = 0 for the
  // current user. Rows that exist but offer nothing are a different state from no rows, where the
  // templates would be offered.
  sql("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, poradi, pouziti, vychoziSablona, pc) "
      "select '{98A5BA21-83E7-4CEA-9FFA-0D6AAC01D319}', 'REP82_TiskUctuZaOsetreni', ?, 1, 0, 0, ''",
      {dm.Rec_Akt_Uzivatel.UserName});
  sql("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, poradi, pouziti, vychoziSablona, pc) "
      "select '{2586CBBD-E824-479B-AED9-5B577ACA68E0}', 'REP82_TiskUctuZaOsetreni', ?, 2, 0, 0, ''",
      {dm.Rec_Akt_Uzivatel.UserName});
  // The catalogue must ask for the same user name the rows were stored under, and this has to be
  // set before NactiTiskoveSablony reads them.
  zdrojKatalogu().uzivatel = [this] { return dm.Rec_Akt_Uzivatel.UserName; };
  NactiTiskoveSablony();
  int manazer = 0;
  bool zkontrolovano = false;
  Vytvor_HX_F_REP81();
  poOtevreni<THX_F_FastRep01>(HX_F_FastRep01, [&manazer](THX_F_FastRep01 *m) {
    // The manager opens from the show-time check; closing it with nothing offered is confirmed.
    ++manazer;
    m->B_Zavrit->click();
  });
  // A timer is used because the dialog has to be caught in a later state than its first showing:
  // visible again on its own, with the manager released and three messages told. It is on the heap
  // and removed with deleteLater, since it ends inside its own signal.
  auto *t = new QTimer;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [this, t, &zkontrolovano] {
    if (!HX_F_REP81 || !HX_F_REP81->isVisible() || HX_F_FastRep01 || texty(QStringLiteral("Nastavení tiskových šablon")).size() < 3)
      return;
    t->stop();
    t->deleteLater();
    zkontrolovano = true;
    EXPECT_FALSE(HX_F_REP81->B_OK->isEnabled());
    HX_F_REP81->Button2->click();
  });
  // Started before ZadejParametry, which does not return until the handler has pressed Button2.
  t->start();
  THX_F_REP82_Nastaveni r;
  EXPECT_FALSE(HX_F_REP81->ZadejParametry(r));
  Uvolni_HX_F_REP81();
  // The expectations in the handler count only if it ran, and this flag proves that it did.
  EXPECT_TRUE(zkontrolovano);
  EXPECT_EQ(manazer, 1);
  EXPECT_EQ(texty(QStringLiteral("Nastavení tiskových šablon")).value(0),
            QStringLiteral("Nebylo nalezeno žádné nastavení tiskových šablon.\n\nProveďte nastavení tiskových šablon."));
}

TEST_F(OknaSuite, CheckUpAndPriceListDialogsStartFromTheirFixedValues) {
  NactiTiskoveSablony();
  // A stored count of 4 that the dialog must ignore: it starts with 1 copy regardless.
  UlozParametr({QStringLiteral("HX_F_REP105"), QStringLiteral("pocetKopii"), QStringLiteral("4")});
  THX_F_REP106_Nastaveni r;
  r.TypFormulareProhlidky = QUuid::fromString(QStringLiteral("{292EC19F-9E17-4DD3-8266-47FABE73AA92}"));
  Vytvor_HX_F_REP105();
  poOtevreni<THX_F_REP105>(HX_F_REP105, [](THX_F_REP105 *d) {
    EXPECT_EQ(d->L_TypFormulareProhlidky->text(), QStringLiteral("Obecný formulář"));
    EXPECT_TRUE(d->CB_Nahled->isChecked()) << "preview is this dialog's default";
    EXPECT_EQ(d->E_PocetKopii->value(), 1);
    EXPECT_EQ(d->E_PoziceTisku->value(), 1);
    d->E_PoziceTisku->setValue(12);
    d->B_OK->click();
  });
  ASSERT_TRUE(HX_F_REP105->ZadejParametry(r));
  Uvolni_HX_F_REP105();
  EXPECT_EQ(r.PoziceTisku, 12);
  // The type was filled in on entry and its name shown in the dialog, yet the result is null. A
  // caller therefore has to expect a null id for the general form.
  EXPECT_TRUE(r.TypFormulareProhlidky.isNull());
  EXPECT_FALSE(r.IdSablony.isNull());

  THX_F_REP96_Nastaveni c;
  // Deliberately other values than the dialog starts with. Sorting by code and today's date must
  // win over them, and OK then writes 0 and today into the same record.
  c.Trideni = 1;
  c.PlatnostKeDni = TDateTime::fromDate(QDate(2020, 1, 1));
  Vytvor_HX_F_REP95();
  poOtevreni<THX_F_REP95>(HX_F_REP95, [](THX_F_REP95 *d) {
    EXPECT_EQ(d->E_PlatnostKeDni->date(), QDate::currentDate());
    EXPECT_TRUE(d->RB_TrideniKod->isChecked());
    EXPECT_FALSE(d->GroupBox1->isVisible());
    d->B_OK->click();
  });
  ASSERT_TRUE(HX_F_REP95->ZadejParametry(c));
  Uvolni_HX_F_REP95();
  EXPECT_EQ(c.Trideni, 0);
  EXPECT_EQ(c.PlatnostKeDni.toDate(), QDate::currentDate());
}

// A carried report whose template lies in a file is read when it is chosen, not when it is registered; a file that
// is not there registers nothing.
TEST_F(OknaSuite, CarriedReportFromAFileIsReadWhenChosen) {
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("R_ZeSouboru.hxs"));
  // Writes a template of one page with the given size over the file. The QFile closes at the end
  // of the lambda, so the content is complete before the next step reads it.
  const auto zapis = [&soubor](double sirka, double vyska) {
    TSablona t;
    TStranka s;
    s.sirka = sirka;
    s.vyska = vyska;
    t.stranky << s;
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ulozSablonu(t));
  };
  zapis(210, 297);
  ZapisSestavuZeSouboru(QStringLiteral("R_ZeSouboru"), soubor);
  ZapisSestavuZeSouboru(QStringLiteral("R_BezSouboru"), dir.filePath(QStringLiteral("neni.hxs")));
  // The file is overwritten between registering and choosing. It was 210 by 297 and is now 297 by
  // 210, so the landscape orientation reported below can come only from a reading at the time of
  // choice.
  zapis(297, 210);
  Vytvor_HX_F_REP01();
  EXPECT_FALSE(HX_F_REP01->VyberSestavu(QStringLiteral("R_BezSouboru")));
  ASSERT_TRUE(HX_F_REP01->VyberSestavu(QStringLiteral("R_ZeSouboru")));
  EXPECT_EQ(HX_F_REP01->Orientace(), QStringLiteral("poLandScape")) << "the file as it is when the report is chosen";
  // Chosen again after the file is gone: the template read the first time.
  QFile::remove(soubor);
  // The file no longer exists, so success here means that the template was kept from the first
  // choice.
  EXPECT_TRUE(HX_F_REP01->VyberSestavu(QStringLiteral("R_ZeSouboru")));
  Uvolni_HX_F_REP01();
}

TEST_F(OknaSuite, OlderReportRunsByNameIntoPreviewAndPrint) {
  TSablona t;
  TStranka s;
  TPas p;
  p.typ = TypPasu::MasterData;
  // Sixty rows of height 10 make 600, which fills three pages, with indices 0 to 2. The preview
  // and print checks below depend on this count.
  p.pocetRadku = 60;
  p.vyska = 10;
  TObjekt o;
  o.sirka = 100;
  o.vyska = 5;
  o.obsah = QStringLiteral("[NadpisSestavy] [Line]");
  p.objekty << o;
  s.pasy << p;
  t.stranky << s;
  t.promenne << QStringLiteral("NadpisSestavy");
  ZapisSestavu(QStringLiteral("R_Zkouska"), ulozSablonu(t));
  Vytvor_HX_F_REP01();
  EXPECT_FALSE(HX_F_REP01->VyberSestavu(QStringLiteral("R_Neni")));
  ASSERT_TRUE(HX_F_REP01->VyberSestavu(QStringLiteral("R_Zkouska")));
  // The value for the variable declared in promenne is set after the report is chosen and before
  // it runs, so that [NadpisSestavy] has a text in both runs.
  HX_F_REP01->Parametry.insert(QStringLiteral("NadpisSestavy"), QStringLiteral("Číselník (výběr)"));
  // Preview: Page Down at the last page's bottom stays there; Ctrl+Home goes to the first page.
  poOtevreni<THX_F_REP02>(HX_F_REP02, [](THX_F_REP02 *n) {
    EXPECT_EQ(n->PocetStran(), 3);
    QTest::keyClick(n, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(n->AktualniStrana(), 2);
    QTest::keyClick(n, Qt::Key_PageDown);
    EXPECT_EQ(n->AktualniStrana(), 2);
    QTest::keyClick(n, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(n->AktualniStrana(), 0);
    n->Act_Konec->trigger();
  });
  HX_F_REP01->VytvorSestavu(AkceSestavaProhlizeni, false, QString(), 1, false);
  // The page file of the preview is remembered because the RTF exports further down use it as
  // their source. Later runs write to files of their own and leave it alone.
  const QString soubor = HX_F_REP01->SouborStran();
  EXPECT_TRUE(QFile::exists(soubor));
  EXPECT_FALSE(soubor.endsWith(QLatin1String("/R_Zkouska.NDR"))) << "a fresh file per run";
  // Print with 0 copies prints one, on the named printer.
  HX_F_REP01->VytvorSestavu(AkceSestavaTisk, false, QStringLiteral("Zebra"), 0, true);
  ASSERT_EQ(tisky.size(), 1u);
  EXPECT_EQ(tisky[0].tiskarna, QStringLiteral("Zebra"));
  EXPECT_EQ(tisky[0].kopie, 1);
  EXPECT_EQ(tisky[0].stran, 3);
  // No printer installed: the message, nothing printed.
  hx::ui::zdrojTiskaren().nazvy = [] { return QStringList(); };
  // The print list still holds only the earlier job, so the missing printer stopped the run before
  // anything was sent.
  HX_F_REP01->VytvorSestavu(AkceSestavaTisk, false, QString(), 1, true);
  EXPECT_EQ(tisky.size(), 1u);
  EXPECT_EQ(texty(QStringLiteral("Kontrola instalace tiskárny")).size(), 1);
  // A page file the disk refuses stops the print with the error; nothing half-made is printed.
  {
    const hx::testing::PlnyDisk disk(64);
    HX_F_REP01->VytvorSestavu(AkceSestavaTisk, false, QStringLiteral("Zebra"), 1, true);
  }
  EXPECT_EQ(tisky.size(), 1u);
  ASSERT_EQ(texty(QStringLiteral("Vytváření sestavy")).size(), 1);
  EXPECT_TRUE(texty(QStringLiteral("Vytváření sestavy"))[0].contains(QStringLiteral("Soubor sestavy nelze zapsat.")));
  // An export the disk refuses is an error, not a success, and the file exported before stays whole.
  QTemporaryDir dir;
  const QString cil = dir.filePath(QStringLiteral("sestava.rtf"));
  Vytvor_HX_F_REP03();
  // Stands in for the file dialog and returns the same target each time, so the second export
  // meets the file of the first one.
  HX_F_REP03->zvolSoubor = [&cil](const QString &, const QString &) { return cil; };
  HX_F_REP03->ExportRTF(soubor);
  QFile vzor(cil);
  ASSERT_TRUE(vzor.open(QIODevice::ReadOnly));
  const QByteArray rtf = vzor.readAll();
  ASSERT_EQ(texty(QStringLiteral("Export sestavy")), QStringList{QStringLiteral("Export sestavy byl úspěšně dokončen.")});
  // The success message of the first export has the same title as the error expected next, so it
  // must be removed before counting.
  zpravy.clear();
  {
    const hx::testing::PlnyDisk disk(8);
    HX_F_REP03->ExportRTF(soubor);
  }
  Uvolni_HX_F_REP03();
  ASSERT_EQ(texty(QStringLiteral("Export sestavy")).size(), 1);
  EXPECT_TRUE(texty(QStringLiteral("Export sestavy"))[0].startsWith(QStringLiteral("Soubor „") + cil + QStringLiteral("“ nelze zapsat")));
  // The target is opened anew by its path, so the comparison covers what lies there now and not
  // what an older handle still sees.
  QFile poExportu(cil);
  ASSERT_TRUE(poExportu.open(QIODevice::ReadOnly));
  EXPECT_EQ(poExportu.readAll(), rtf);
  Uvolni_HX_F_REP01();
}

TEST_F(OknaSuite, PrintWindowClosesOnSuccessAndTellsAFailureWithItsCloseButtonAtHand) {
  TTiskoveOkno ok(QStringLiteral("Tisk účtu za ošetření"));
  int behu = 0;
  // The job runs exactly once, and with no error the window goes away without help from the test.
  EXPECT_TRUE(ok.SpustTisk([&behu] { ++behu; }));
  EXPECT_EQ(behu, 1);
  EXPECT_FALSE(ok.isVisible());

  TTiskoveOkno chyba(QStringLiteral("Tisk účtu za ošetření"));
  bool otevreno = false;
  auto *t = new QTimer;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [&] {
    if (!chyba.isVisible() || texty(QStringLiteral("Tisk účtu za ošetření")).isEmpty())
      return;
    t->stop();
    t->deleteLater();
    // The state is noted before the click, because afterwards the window is closed and the check
    // would say nothing.
    otevreno = chyba.isVisible() && chyba.B_Zavrit->isEnabled();
    chyba.B_Zavrit->click();
  });
  t->start();
  // The exception does not leave SpustTisk: it becomes a message with the window's title and the
  // result false. The timer must already be running, since the call waits for the closing button.
  EXPECT_FALSE(chyba.SpustTisk([] { throw EHX_Databaze(QStringLiteral("relation \"Ucty\" does not exist")); }));
  EXPECT_TRUE(otevreno) << "the window stays open until the user closes it";
  ASSERT_EQ(texty(QStringLiteral("Tisk účtu za ošetření")).size(), 1);
  EXPECT_TRUE(texty(QStringLiteral("Tisk účtu za ošetření"))[0].contains(QStringLiteral("relation \"Ucty\" does not exist")));
}
