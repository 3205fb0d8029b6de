// Tests of the doctor's report page: reports per patient and circle, the lock taken at the first keystroke,
// saving, removing by an empty text, the veto of a close with an unsaved change, the clipboard and undo steps of
// the editor, and the printouts of both formats with and without the header.
#include "desk/HX_U_DESK17.h"
#include "desk/HX_U_DESK172.h"
#include "desk/zprava_lekare.h"

#include "desk/tests/desk_fixture.h"
#include "print/HX_U_FastRep.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <memory>

#include <gtest/gtest.h>

namespace hx::desk::testing {
namespace {

using hx::ui::testing::Odpovedi;

// Every test starts with no reports and one patient with a card. uloz() and cti() work on the
// stored reports without the page, while strana() builds a shown page for that patient, so a test
// can prepare data first and then watch the page act on it.
class ZpravaLekareSuite : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // statements below would run on a half-built fixture.
    if (HasFatalFailure())
      return;
    // Some tests read "select id from TZprava" without a condition and take the first row, which
    // is right only while the table holds their own report alone.
    sql(QStringLiteral("delete from TZprava"));
    pacient1 = pacientSKartou(QStringLiteral("Dvořáková"), QStringLiteral("Eva"), "605512");
    rc1 = rodneCislo(pacient1);
  }

  static QString rodneCislo(qint32 pacId) {
    QSqlQuery q = sql(QStringLiteral("select rodCis from Kartoteka where id = ?"), {pacId});
    return q.next() ? q.value(0).toString() : QString();
  }

  // The stored report is loaded first because the write works from the loaded record z. An empty
  // text removes the report. The write runs in a transaction of its own, which is committed before
  // the page or another check reads the table.
  static QString uloz(qint32 pacId, const QString &rodCis, const QString &okruh, const QString &text) {
    TZpravaLekare z;
    NactiZpravuLekare(db(), pacId, rodCis, okruh, z);
    hx::data::Transakce t(db());
    ZapisZpravuLekare(db(), z, pacId, rodCis, okruh, text);
    t.commit();
    return z.ttt;
  }
  // Gives an empty string when there is no report for the circle, so a missing report and an empty
  // one look alike here; use pocet() to tell whether a row exists.
  static QString cti(qint32 pacId, const QString &rodCis, const QString &okruh) {
    TZpravaLekare z;
    NactiZpravuLekare(db(), pacId, rodCis, okruh, z);
    return z.ttt;
  }

  // The caller owns the page and calls FrameDestroy() before the pointer deletes it. The patient
  // is handed over before Aktivace(), so the stored report is already in the editor when a test
  // gets the page.
  THX_F_DESK17 *strana() {
    auto *s = new THX_F_DESK17;
    s->FrameCreate(nullptr);
    // The page asks its parent whether a patient is open; there is no parent here, so the answer
    // is fixed to yes.
    s->SetFunction_ParentObject_GetPacientOtevren([] { return true; });
    TRec_Kartoteka p;
    // The id and the birth number are enough to find the report. The name and address stay empty,
    // so a test that needs them must load the full record itself.
    p.id = pacient1;
    p.rodCis = rc1;
    s->PrevezmiPacienta(p, {});
    s->resize(800, 500);
    s->show();
    s->Aktivace();
    return s;
  }

  // The condition is pasted into the statement as it stands, and without one all reports are
  // counted. A result of -1 means the query gave no row, so it cannot pass for an empty table.
  static int pocet(const char *kde = "true") {
    QSqlQuery q = sql(QStringLiteral("select count(*) from TZprava where %1").arg(QString::fromUtf8(kde)));
    return q.next() ? q.value(0).toInt() : -1;
  }

  qint32 pacient1 = 0;
  QString rc1;
};

TEST_F(ZpravaLekareSuite, ReportsBelongToThePatientAndTheCircle) {
  uloz(pacient1, rc1, QStringLiteral("INT"), QStringLiteral("internista"));
  uloz(pacient1, rc1, {}, QStringLiteral("bez okruhu"));
  EXPECT_EQ(cti(pacient1, rc1, QStringLiteral("INT")), QStringLiteral("internista"));
  EXPECT_EQ(cti(pacient1, rc1, QStringLiteral("CHIR")), QString());
  EXPECT_EQ(cti(pacient1, rc1, {}), QStringLiteral("bez okruhu"));
  // Patients without a birth number keep reports of their own.
  uloz(501, {}, {}, QStringLiteral("první"));
  // Both patients have an empty birth number and an empty circle, so only the patient id separates
  // them. Matching by the empty number would make the second save overwrite the first report.
  uloz(502, {}, {}, QStringLiteral("druhý"));
  EXPECT_EQ(cti(501, {}, {}), QStringLiteral("první"));
  EXPECT_EQ(cti(502, {}, {}), QStringLiteral("druhý"));
  // A corrected birth number keeps the report.
  EXPECT_EQ(cti(pacient1, QStringLiteral("6055120000"), QStringLiteral("INT")), QStringLiteral("internista"));
  // A report stored by the birth number alone is found and tied to the patient at its next save.
  sql(QStringLiteral("insert into TZprava (rodCis, okruh_MUDR, ttt) values ('7001011234', 'ORL', 'stará')"));
  // The row was inserted without a pacId, so it can be found only through the birth number.
  EXPECT_EQ(cti(503, QStringLiteral("7001011234"), QStringLiteral("ORL")), QStringLiteral("stará"));
  uloz(503, QStringLiteral("7001011234"), QStringLiteral("ORL"), QStringLiteral("nová"));
  EXPECT_EQ(pocet("pacId = 503 and okruh_MUDR = 'ORL' and ttt = 'nová'"), 1);
  // Counted without the patient as well: the old row was taken over by the save, and no second one
  // was added beside it.
  EXPECT_EQ(pocet("okruh_MUDR = 'ORL'"), 1);
  // An empty text removes it.
  uloz(503, QStringLiteral("7001011234"), QStringLiteral("ORL"), {});
  EXPECT_EQ(pocet("okruh_MUDR = 'ORL'"), 0);
}

// In this test AktRezim is 0 while nothing is changed and 1 from the first keystroke until the
// save.
TEST_F(ZpravaLekareSuite, FirstKeystrokeLocksTheReportAndTheChangeIsSavedOrVetoesTheClose) {
  // The text ends with a blank and the keys are typed without moving the caret, so the expected
  // "Anamnéza: bez obtizi" also shows that the page opens with the caret at the end.
  uloz(pacient1, rc1, {}, QStringLiteral("Anamnéza: "));
  std::unique_ptr<THX_F_DESK17> s(strana());
  EXPECT_EQ(s->E_TextNalez->toPlainText(), QStringLiteral("Anamnéza: "));
  EXPECT_FALSE(s->Act_Nalez_Ulozeni->isEnabled());
  QTest::keyClicks(s->E_TextNalez, QStringLiteral("bez obtizi"));
  EXPECT_EQ(s->AktRezim, 1);
  EXPECT_TRUE(s->Act_Nalez_Ulozeni->isEnabled());
  {
    // The second lock lives in a block of its own, so it is gone before the page saves.
    hx::data::ZamekRadku jiny(db());
    QSqlQuery q = sql(QStringLiteral("select id from TZprava"));
    ASSERT_TRUE(q.next());
    const qint32 id = q.value(0).toInt();
    EXPECT_FALSE(jiny.zamkni([&] { return ZamkniZpravuLekare(db(), id); })) << "held by the change";
  }
  Odpovedi odpovedi;
  // The answer is prepared before the close, which would otherwise wait for someone to press a
  // button. After No the close is refused and the change stays open under its lock.
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(s->UzavreniPacienta());
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Uzavření změněného nálezu"));
  EXPECT_EQ(s->AktRezim, 1);
  EXPECT_TRUE(s->UlozeniNalezu());
  EXPECT_EQ(pocet("ttt = 'Anamnéza: bez obtizi'"), 1);
  EXPECT_EQ(s->AktRezim, 0);

  // Removing the whole text and saving removes the report; the next keystroke starts a new one.
  s->E_TextNalez->selectAll();
  QTest::keyClick(s->E_TextNalez, Qt::Key_Delete);
  EXPECT_TRUE(s->UlozeniNalezu());
  // The table is empty now, so the "Novy" typed next has no row to lock and the save has to insert
  // a new one.
  EXPECT_EQ(pocet(), 0);
  QTest::keyClicks(s->E_TextNalez, QStringLiteral("Novy"));
  EXPECT_TRUE(s->UlozeniNalezu());
  EXPECT_EQ(pocet("ttt = 'Novy'"), 1);
  s->FrameDestroy();
}

// The other lock is taken after the page has loaded the report and before the first key, which is
// the moment when the page tries to lock the row itself.
TEST_F(ZpravaLekareSuite, ReportHeldElsewhereUndoesTheKeystroke) {
  uloz(pacient1, rc1, {}, QStringLiteral("text"));
  std::unique_ptr<THX_F_DESK17> s(strana());
  hx::data::ZamekRadku jiny(db());
  QSqlQuery q = sql(QStringLiteral("select id from TZprava"));
  ASSERT_TRUE(q.next());
  const qint32 id = q.value(0).toInt();
  ASSERT_TRUE(jiny.zamkni([&] { return ZamkniZpravuLekare(db(), id); }));
  // One letter means one attempt at the lock, hence exactly one message, and the letter disappears
  // from the editor again.
  QTest::keyClicks(s->E_TextNalez, QStringLiteral("x"));
  EXPECT_EQ(zamceno.size(), 1);
  EXPECT_EQ(s->AktRezim, 0);
  EXPECT_EQ(s->E_TextNalez->toPlainText(), QStringLiteral("text"));
  jiny.uvolni();
  s->FrameDestroy();
}

// Needs neither the database nor a page, as both functions work from their arguments alone. Format
// 1 selects the A4 layout and 2 the A5 one.
TEST(TiskZpravyLekare, ReportNameAndParameters) {
  EXPECT_EQ(NazevSestavyZpravy(1, true), QStringLiteral("DESK17_MUDR_Header_A4"));
  EXPECT_EQ(NazevSestavyZpravy(1, false), QStringLiteral("DESK17_MUDR_NoHeader_A4"));
  EXPECT_EQ(NazevSestavyZpravy(2, true), QStringLiteral("DESK17_MUDR_Header_A5"));
  EXPECT_EQ(NazevSestavyZpravy(2, false), QStringLiteral("DESK17_MUDR_NoHeader_A5"));
  TRec_Kartoteka p;
  p.titul = QStringLiteral("Ing.");
  p.prijmeni = QStringLiteral("Malá");
  p.jmeno = QStringLiteral("Ema");
  p.rodCis = QStringLiteral("555315123");
  p.tUlice = QStringLiteral("Dlouhá 5");
  p.tObec = QStringLiteral("Brno");
  p.tPSC = QStringLiteral("60200");
  // An address line of blanks counts as missing, so the tUlice address is printed. Once pUlice is
  // filled below, it takes precedence.
  p.pUlice = QStringLiteral("  ");
  auto par = ParametryTiskuZpravy(p, 1, QStringLiteral("111"), QStringLiteral("text"));
  // The position on the sheet counts from 1 and the parameter is what is to be skipped: position 1
  // gives 0 and position 12 gives 11.
  EXPECT_EQ(par.value(QStringLiteral("PoziceTisku")).toInt(), 0);
  // The dash goes in after the sixth digit, also for a nine-digit number: 555315123 becomes
  // 555315-123.
  EXPECT_EQ(par.value(QStringLiteral("RodCis")).toString(), QStringLiteral("555315-123"));
  EXPECT_EQ(par.value(QStringLiteral("Pacient")).toString(), QStringLiteral("Ing. Ema Malá"));
  // Only the start is compared, so the layout of the town and postcode after the street is not
  // fixed by this test.
  EXPECT_TRUE(par.value(QStringLiteral("Bydliste")).toString().startsWith(QStringLiteral("Dlouhá 5")));
  EXPECT_EQ(par.value(QStringLiteral("KodPoj")).toString(), QStringLiteral("111"));
  p.pUlice = QStringLiteral("Krátká 1");
  p.pObec = QStringLiteral("Zlín");
  par = ParametryTiskuZpravy(p, 12, {}, {});
  EXPECT_EQ(par.value(QStringLiteral("PoziceTisku")).toInt(), 11);
  EXPECT_TRUE(par.value(QStringLiteral("Bydliste")).toString().startsWith(QStringLiteral("Krátká 1")));
}

TEST_F(ZpravaLekareSuite, PrintTakesTheSelectionOrTheTextFromTheCaret) {
  uloz(pacient1, rc1, {}, QStringLiteral("první řádek\ndruhý řádek"));
  std::unique_ptr<THX_F_DESK17> s(strana());
  QTextCursor c = s->E_TextNalez->textCursor();
  // "první řádek" has 11 characters and the line break is at position 11, so position 12 is the
  // first letter of the second line.
  c.setPosition(12);
  s->E_TextNalez->setTextCursor(c);
  EXPECT_EQ(s->TextKTisku(), QStringLiteral("druhý řádek"));
  c.setPosition(0);
  // The anchor stays at 0 and the caret moves to 5, which selects "první". Without precedence for
  // the selection, the text from the caret onwards would be returned instead.
  c.setPosition(5, QTextCursor::KeepAnchor);
  s->E_TextNalez->setTextCursor(c);
  EXPECT_EQ(s->TextKTisku(), QStringLiteral("první"));
  s->FrameDestroy();
}

// The same record is saved twice with changed values. Four rows in the end, all with the later
// values, show that the second save replaced the first; TiskNaVychoziTiskarnu was not touched in
// between and stays True.
TEST_F(ZpravaLekareSuite, PrintDefaultsReplaceTheUsersEarlierOnes) {
  TRec_DESK172 rec;
  rec.Format = 2;
  rec.TiskNaVychoziTiskarnu = true;
  UlozVychoziTiskZpravy(db(), dm->Rec_Akt_Uzivatel.UserName, rec);
  rec.Format = 1;
  rec.ZvolenaTiskarna = QStringLiteral("Štítky");
  UlozVychoziTiskZpravy(db(), dm->Rec_Akt_Uzivatel.UserName, rec);
  QSqlQuery q = sql(QStringLiteral("select typPar, par from UsersNastaveni where UserName = ? and typPar like 'MUDr%' "
                                   "order by typPar"),
                    {dm->Rec_Akt_Uzivatel.UserName});
  QStringList radky;
  while (q.next())
    radky << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
  EXPECT_EQ(radky, (QStringList{QStringLiteral("MUDrTiskFormA4/A5=A4"), QStringLiteral("MUDrTiskVychTis=True"),
                                QStringLiteral("MUDrTiskZobNah=False"), QStringLiteral("MUDrTiskZvolTis=Štítky")}));
}

// The clipboard actions depend on four things at once: focus, selection, the read-only state and
// the clipboard content. Each part of the test changes one of them and keeps the others
// favourable, so the order of the steps matters.
TEST_F(ZpravaLekareSuite, ClipboardActionsFollowTheFocusTheSelectionAndTheEditorsState) {
  uloz(pacient1, rc1, {}, QStringLiteral("jedna dva"));
  std::unique_ptr<THX_F_DESK17> s(strana());
  QApplication::setActiveWindow(s.get());
  s->E_TextNalez->setFocus();
  // Focus arrives through the event loop, so it has to be waited for; without it the actions would
  // be off for the wrong reason.
  ASSERT_TRUE(pockej([&] { return s->E_TextNalez->hasFocus(); }));
  // The clipboard is shared by the whole application and may still hold text from elsewhere, which
  // would enable pasting.
  QGuiApplication::clipboard()->clear();
  // Moving the caret this way also drops any selection, so copy and cut have nothing to work on.
  s->E_TextNalez->moveCursor(QTextCursor::End);
  EXPECT_FALSE(s->Act_Nalez_Kopirovat->isEnabled());
  EXPECT_FALSE(s->Act_Nalez_Vyjmout->isEnabled());
  EXPECT_FALSE(s->Act_Nalez_Vlozit->isEnabled()) << "nothing to paste";
  s->E_TextNalez->selectAll();
  EXPECT_TRUE(s->Act_Nalez_Kopirovat->isEnabled());
  EXPECT_TRUE(s->Act_Nalez_Vyjmout->isEnabled());
  s->Act_Nalez_Kopirovat->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("jedna dva"));
  EXPECT_TRUE(s->Act_Nalez_Vlozit->isEnabled());
  // Cutting changes the report as typing does: the change starts under the lock.
  s->Act_Nalez_Vyjmout->trigger();
  EXPECT_EQ(s->E_TextNalez->toPlainText(), QString());
  EXPECT_EQ(s->AktRezim, 1);
  s->Act_Nalez_Vlozit->trigger();
  // The second paste shows that the first one left the clipboard content in place.
  s->Act_Nalez_Vlozit->trigger();
  EXPECT_EQ(s->E_TextNalez->toPlainText(), QStringLiteral("jedna dvajedna dva"));
  // A read-only editor copies but neither cuts nor pastes.
  s->E_TextNalez->selectAll();
  s->E_TextNalez->setReadOnly(true);
  // The actions follow the new state only after events have been processed, so the test waits for
  // one of them and then checks the rest.
  ASSERT_TRUE(pockej([&] { return !s->Act_Nalez_Vlozit->isEnabled(); }));
  EXPECT_TRUE(s->Act_Nalez_Kopirovat->isEnabled());
  EXPECT_FALSE(s->Act_Nalez_Vyjmout->isEnabled());
  // The cut and the pastes could still be undone, so it is the read-only state that turns undo
  // off.
  EXPECT_FALSE(s->Act_Nalez_TextZpet->isEnabled());
  s->E_TextNalez->setReadOnly(false);
  // Leaving the editor turns the clipboard actions off.
  s->Act_Nalez_Ulozeni->trigger();
  // The second editor is a child of the page and is deleted with it; it is here only to take the
  // focus away.
  auto *jiny = new QPlainTextEdit(s.get());
  jiny->show();
  jiny->setFocus();
  // The text is selected, the editor is writable again and the clipboard is filled, so the lost
  // focus is the one reason left for the actions to be off.
  s->E_TextNalez->selectAll();
  ASSERT_TRUE(pockej([&] { return !s->Act_Nalez_Vlozit->isEnabled(); }));
  EXPECT_FALSE(s->Act_Nalez_Kopirovat->isEnabled());
  s->FrameDestroy();
}

// No report is stored, so the page starts empty and every step on the undo stack comes from the
// typing here.
TEST_F(ZpravaLekareSuite, OneUndoTakesBackAWordOrALineBreak) {
  std::unique_ptr<THX_F_DESK17> s(strana());
  QTest::keyClicks(s->E_TextNalez, QStringLiteral("Bolest hlavy"));
  QTest::keyClick(s->E_TextNalez, Qt::Key_Return);
  QTest::keyClicks(s->E_TextNalez, QStringLiteral("teplota"));
  ASSERT_EQ(s->E_TextNalez->toPlainText(), QStringLiteral("Bolest hlavy\nteplota"));
  EXPECT_TRUE(s->Act_Nalez_TextZpet->isEnabled());
  EXPECT_FALSE(s->Act_Nalez_TextVpred->isEnabled());
  // Undo goes back over "teplota", then the line break, then "hlavy". The blank belongs to the
  // word before it, which is why "Bolest " keeps its blank.
  for (const char *zbyva : {"Bolest hlavy\n", "Bolest hlavy", "Bolest "}) {
    s->Act_Nalez_TextZpet->trigger();
    EXPECT_EQ(s->E_TextNalez->toPlainText(), QString::fromUtf8(zbyva));
  }
  EXPECT_TRUE(s->Act_Nalez_TextVpred->isEnabled());
  s->Act_Nalez_TextVpred->trigger();
  EXPECT_EQ(s->E_TextNalez->toPlainText(), QStringLiteral("Bolest hlavy"));
  // Two steps are left after the redo: "hlavy" and "Bolest ". Once both are taken back, nothing
  // remains to undo and the action goes off.
  s->Act_Nalez_TextZpet->trigger();
  s->Act_Nalez_TextZpet->trigger();
  EXPECT_EQ(s->E_TextNalez->toPlainText(), QString());
  EXPECT_FALSE(s->Act_Nalez_TextZpet->isEnabled());
  s->FrameDestroy();
}

TEST_F(ZpravaLekareSuite, PrintoutOfEachFormatCarriesTheTextFromThePositionOnTheSheet) {
  sql(QStringLiteral("update Kartoteka set titul = 'Ing.', tUlice = 'Dlouhá 5', tObec = 'Brno' where id = ?"), {pacient1});
  uloz(pacient1, rc1, {}, QStringLiteral("úvod\nDoporučuji klidový režim."));
  // The print system's hooks come back however the test ends.
  const std::shared_ptr<void> obnova(nullptr, [vystup = vystupSestavy(), tiskarny = hx::ui::zdrojTiskaren()](void *) {
    // A shared_ptr runs its deleter even when it holds null, which a unique_ptr does not. The
    // captures copied both hooks before they were replaced below.
    vystupSestavy() = vystup;
    hx::ui::zdrojTiskaren() = tiskarny;
  });
  // One made-up printer, also set as the default, makes the test independent of the printers
  // installed on the machine.
  hx::ui::zdrojTiskaren().nazvy = [] { return QStringList{QStringLiteral("Kancelář")}; };
  hx::ui::zdrojTiskaren().vychozi = [] { return QStringLiteral("Kancelář"); };
  QList<hx::tisk::TPripravenaSestava> vytisteno;
  // The prepared printout is kept for inspection instead of being sent to a printer.
  vystupSestavy().tiskni = [&vytisteno](const hx::tisk::TPripravenaSestava &r, const QString &, int, bool) {
    vytisteno << r;
  };
  std::unique_ptr<THX_F_DESK17> s(strana());
  TRec_Kartoteka p;
  NactiRec_Kartoteka_Id(pacient1, p);
  // strana() passed on just the id and the birth number. The header needs the name and address, so
  // the full record is handed over again, before the caret is placed in the text.
  s->PrevezmiPacienta(p, {});
  QTextCursor c = s->E_TextNalez->textCursor();
  // "úvod" takes positions 0 to 3 and the line break 4, so 5 is the start of the second line.
  c.setPosition(5);
  s->E_TextNalez->setTextCursor(c);
  // With the preview off and the default printer chosen, the printout goes straight to the tiskni
  // hook above.
  dm->Rec_Param_TiskDokum.MUDrTiskZobrazeniNahledu = false;
  dm->Rec_Param_TiskDokum.MUDrTiskNaVychoziTiskarnu = true;
  struct Pripad {
    const char *format;
    bool hlavicka;
    // Sizes are in millimetres, width first: the A5 sheet lies on its side, 210 by 148.
    double sirka, vyska;
  } pripady[] = {{"A4", true, 210, 297}, {"A4", false, 210, 297}, {"A5", true, 210, 148}, {"A5", false, 210, 148}};
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(std::string(p.format) + (p.hlavicka ? " s hlavičkou" : ""));
    dm->Rec_Param_TiskDokum.MUDrTiskFormatA4A5 = QString::fromLatin1(p.format);
    vytisteno.clear();
    // The sheet is printed on from 3 cm: two centimetres are skipped below the top margin.
    poOtevreniOkna<THX_F_DESK172>([](THX_F_DESK172 *d) {
      d->E_Pozice->setValue(3);
      // The action below waits in this dialog, so the handler must be set beforehand and press OK
      // itself. The button is found by its object name, which therefore must not change.
      d->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
    });
    (p.hlavicka ? s->Act_Nalez_Tisk_Header : s->Act_Nalez_Tisk_NoHeader)->trigger();
    ASSERT_EQ(vytisteno.size(), 1);
    const hx::tisk::TPripravenaSestava &r = vytisteno.first();
    ASSERT_EQ(r.strany.size(), 1);
    EXPECT_EQ(r.strany[0].sirka, p.sirka);
    EXPECT_EQ(r.strany[0].vyska, p.vyska);
    QStringList texty;
    // Starts above any real coordinate, so the first item replaces it and the loop ends with the
    // topmost edge on the page.
    double horni = 1e9;
    for (const hx::tisk::TPolozka &x : r.strany[0].polozky) {
      texty << x.radky.join(QLatin1Char(' '));
      horni = std::min(horni, x.r.top());
    }
    // The top margin of 10 mm and the 20 mm skipped for position 3 make 30 mm. The small tolerance
    // covers rounding, and the upper bound catches a printout pushed too far down.
    EXPECT_GE(horni, 30.0 - 1e-6);
    EXPECT_LT(horni, 31.0);
    const QString vse = texty.join(QLatin1Char('|'));
    EXPECT_TRUE(vse.contains(QStringLiteral("Doporučuji klidový režim."))) << vse.toStdString();
    EXPECT_FALSE(vse.contains(QStringLiteral("úvod"))) << "the text before the caret stays off the sheet";
    // Compared with the flag itself, so the surname must appear with the header and must be absent
    // without it.
    EXPECT_EQ(vse.contains(QStringLiteral("Dvořáková")), p.hlavicka) << vse.toStdString();
    EXPECT_EQ(vse.contains(QStringLiteral("Dlouhá 5")), p.hlavicka);
  }
  s->FrameDestroy();
}

} // namespace
} // namespace hx::desk::testing
