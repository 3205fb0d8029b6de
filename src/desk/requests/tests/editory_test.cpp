// The editors of the eighteen request types driven by their control names: a new request saved and printed, shown,
// corrected, copied and taken back; the row and its content; a row another workstation holds; the close question.
#include "desk/requests/tests/editory_fixture.h"

#include "core/data/Obj_Anamneza.h"
#include "ui/infra/maska.h"
#include "ui/infra/tests/rozlozeni.h"

#include <QtSql/QSqlDatabase>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

#include "core/data/Parametry.h"

#include <gtest/gtest.h>

namespace hx::desk::zadanky::testing {
namespace {

// Drives each editor the way a user does: a test gets it from VytvorEditorZadanky, opens it as
// new, detail, correction or copy, fills and clicks its controls by object name, then checks
// messages, focus, print jobs or the stored row. The table kTypy feeds the loops that run one
// scenario over the request types, and kCisla adds the number boxes to one of them. A successful
// save closes the window, so a test asks for the editor again before it shows the saved row.
struct TypEditoru {
  const char *typ;
  const char *box;   ///< a text box of the type that the correction changes
  const char *prvek; ///< its element
  const char *zadatel; ///< the requester the row carries; empty for the types without one
  const char *dia;   ///< the element of the default diagnosis
  const char *prvni = "první", *druhy = "druhý";
};

// Three requesters occur: the workplace's own number 12345678, the patient's registered doctor
// 87654321 for DESK16_OP and DESK16_DP, and none for DESK16_VYM and DESK16_BAK. The types whose
// box takes a code bring their own pair of texts; E11 and M54 of DESK16_OKB must exist in the
// diagnosis codebook, or the save would be refused. A null dia skips the check of the default
// diagnosis.
const TypEditoru kTypy[] = {
    {"DESK16_OB", "E_OdeslanAd", "odeslanAd", "12345678", "dia"},
    {"DESK16_K", "E_OdeslanAd", "odeslanAd", "12345678", "dia"},
    {"DESK16_Z", "E_OdeslanAd", "odeslanAd", "12345678", "dia"},
    {"DESK16_FT", "E_Stav", "stav", "12345678", "dia"},
    {"DESK16_RTG", "E_VyskaVaha", "vyskaVaha", "12345678", "dia"},
    {"DESK16_OKB", "E_Dia2", "dia2", "12345678", "dia1", "E11", "M54"},
    {"DESK16_OKBEUC", "E_Fax", "fax", "12345678", "dia1"},
    {"DESK16_TRANS", "E_Duvod", "duvod", "12345678", "dia"},
    {"DESK16_SCHV", "E_Naz", "naz", "12345678", nullptr},
    {"DESK16_ORT", "E_Kod", "kod", "12345678", "dia", "1234567", "7654321"},
    {"DESK16_VYM", "E_Pozadovano", "pozadovano", "", "dia"},
    {"DESK16_BAK", "E_Material", "material", "", "diagnoza"},
    {"DESK16_BAK1", "E_DiaKMaterialu", "diaKMaterialu", "12345678", "diaZakladni", "A01", "B02"},
    {"DESK16_LAZ", "E_Indikace", "indikace", "12345678", "dia"},
    {"DESK16_OPT", "E_Vykony", "vykony", "12345678", "dia"},
    {"DESK16_OP", "E_AdresaPoskytnuti", "adresaPoskytnuti", "87654321", "dia"},
    {"DESK16_DP", "E_KontaktProDP", "kontaktProDP", "87654321", "dia"},
    {"DESK16_HIS", "E_TrvaniNemoci", "trvaniNemoci", "12345678", nullptr},
};

TEST_F(EditorySuite, EveryTypeIssuesPrintsShowsCorrectsCopiesAndGoesBack) {
  for (const TypEditoru &t : kTypy) {
    SCOPED_TRACE(t.typ);
    const QString typ = QString::fromLatin1(t.typ);
    // Rows of the previous type go first, because the counts of one and two below mean this type's
    // rows only.
    sql("delete from Zadanky");
    THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(typ);
    ASSERT_NE(e, nullptr);
    e->NovaZadanka({});
    EXPECT_TRUE(e->windowTitle().endsWith(QStringLiteral(" - nová žádanka"))) << e->windowTitle().toStdString();
    EXPECT_FALSE(prvek<QWidget>(e, "B_Oprava")->isVisible());
    EXPECT_TRUE(prvek<QWidget>(e, "B_Zavrit")->isVisible());
    napis(e, t.box, QString::fromUtf8(t.prvni));
    // Both lists are emptied right before the click, so what they hold afterwards comes from this
    // save and print.
    ulohy.clear();
    zpravy.clear();
    klik(e, "B_UlozeniTisk");
    EXPECT_TRUE(texty(QStringLiteral("Chyba zadaných údajů")).isEmpty()) << texty(QStringLiteral("Chyba zadaných údajů")).join(u'|').toStdString();
    QList<TRec_Zadanky> r = radky();
    ASSERT_EQ(r.size(), 1);
    EXPECT_FALSE(JeOtevrenyFormular(QStringLiteral("HX_F_") + typ)) << "saved and closed";
    EXPECT_FALSE(ulohy.empty()) << "printed";
    // A recorded job is not enough: each one must also render to a PDF that is not empty.
    for (const Uloha &u : ulohy)
      EXPECT_FALSE(hx::tisk::exportujPdf(u.sestava, {}, false).isEmpty());
    const TRec_Zadanky z = r.first();
    EXPECT_EQ(z.typ, typ);
    EXPECT_EQ(z.nazev, NazevTypuZadanky(typ));
    EXPECT_EQ(z.datZad.datePart(), TDateTime::today());
    EXPECT_EQ(z.icpZad, QString::fromLatin1(t.zadatel)) << "the requester columns follow the content";
    EXPECT_FALSE(z.neplatna);
    auto o = obsah(z);
    EXPECT_EQ(o->Text(QString::fromLatin1(t.prvek)), QString::fromUtf8(t.prvni));
    // I10 comes from the card, since SetUp leaves both the day's note and the anamnesis empty.
    if (t.dia) {
      EXPECT_EQ(o->Text(QString::fromLatin1(t.dia)), QStringLiteral("I10"));
    }

    // The detail shows it read-only; its correction saves over the row.
    e = VytvorEditorZadanky(typ);
    e->DetailZadanky(z, {});
    EXPECT_TRUE(jenCteni(e, t.box));
    EXPECT_EQ(text(e, t.box), QString::fromUtf8(t.prvni));
    EXPECT_TRUE(prvek<QWidget>(e, "B_Oprava")->isVisible());
    EXPECT_FALSE(prvek<QWidget>(e, "B_Ulozit")->isVisible());
    klik(e, "B_Oprava");
    // The same window changes its mode in place; napis below would fail on a box still read-only,
    // so it also proves that the correction unlocked it.
    EXPECT_EQ(e->TypOperace, OperaceOprava);
    EXPECT_TRUE(prvek<QWidget>(e, "B_Zpet")->isVisible()) << "a correction started in the detail goes back to it";
    napis(e, t.box, QString::fromUtf8(t.druhy));
    klik(e, "B_Ulozit");
    r = radky();
    // Still one row: the correction overwrote the stored request and added none.
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(obsah(r.first())->Text(QString::fromLatin1(t.prvek)), QString::fromUtf8(t.druhy));

    // A copy started in the detail goes back to it, then is saved as a second request.
    e = VytvorEditorZadanky(typ);
    e->DetailZadanky(r.first(), {});
    klik(e, "B_NovaKopie");
    EXPECT_EQ(e->TypOperace, OperaceNovy);
    EXPECT_EQ(text(e, t.box), QString::fromUtf8(t.druhy));
    // Going back abandons the first copy. The second copy is the one saved, so the final count of
    // two also shows that the abandoned one left no row.
    klik(e, "B_Zpet");
    EXPECT_EQ(e->TypOperace, OperaceDetail);
    klik(e, "B_NovaKopie");
    klik(e, "B_Ulozit");
    EXPECT_EQ(radky().size(), 2);
  }
}

TEST_F(EditorySuite, ACorrectionOfARowAnotherWorkstationHoldsGetsTheLockedRowBox) {
  THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(QStringLiteral("DESK16_OB"));
  e->NovaZadanka({});
  klik(e, "B_Ulozit");
  // value(0) gives a default row when nothing was stored, and the null id then stops the test on
  // the next line.
  const TRec_Zadanky z = radky().value(0);
  ASSERT_FALSE(z.id.isNull());
  // The second connection has its own name but the same host and database, so the server sees it
  // as a separate client whose locks block the editor's.
  QSqlDatabase druha = hx::data::OtevriSpojeni(QStringLiteral("druha_stanice"), database().host(), -1, database().name(), {}, {});
  {
    // A row lock taken by "for update" lasts only as long as its transaction, so the correction
    // has to be tried inside this block.
    hx::data::Transakce t(druha);
    hx::data::spust(druha, QStringLiteral("select id from Zadanky where id = ? for update"), {z.id.toString(QUuid::WithoutBraces)});
    zpravy.clear();
    e = VytvorEditorZadanky(QStringLiteral("DESK16_OB"));
    e->OpravaZadanky(z, {});
    EXPECT_EQ(texty(QStringLiteral("Uzamčený záznam")).size(), 1);
    // Pending events run before the check, so that a close still waiting in the event queue is
    // carried out first.
    hx::session::zpracujUdalosti();
    EXPECT_FALSE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  }
  // The transaction has ended with the block above, which frees the row before its connection is
  // closed.
  druha.close();
  QSqlDatabase::removeDatabase(QStringLiteral("druha_stanice"));
}

TEST_F(EditorySuite, ClosingWithTypedWorkAsksAndTheSaveErrorKeepsTheInput) {
  THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(QStringLiteral("DESK16_OB"));
  e->NovaZadanka({});
  auto *odeslan = prvek<QLineEdit>(e, "E_OdeslanAd");
  odeslan->setFocus();
  // Key events mark the line edit as modified by the user, whereas setText would reset that mark;
  // the close question depends on typed work.
  QTest::keyClicks(odeslan, QStringLiteral("interna"));
  zpravy.clear();
  // The answer must be ready before the click, because the question opens and is answered while
  // klik is still running.
  odpovedi = {QMessageBox::Cancel};
  klik(e, "B_Zavrit");
  EXPECT_FALSE(zpravy.empty()) << "the close asks";
  EXPECT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB"))) << "Zrušit keeps the window";
  EXPECT_EQ(odeslan->text(), QStringLiteral("interna"));

  // A save the server refuses tells why and keeps what was typed.
  sql("alter table Zadanky add constraint zkouska check (nazev <> 'Poukaz na vyšetření/ošetření')");
  // The check constraint forbids the very title this type stores, so the editor's own checks pass
  // and the refusal comes from the server.
  zpravy.clear();
  klik(e, "B_Ulozit");
  const QStringList chyba = texty(QStringLiteral("Uložení žádanky"));
  ASSERT_EQ(chyba.size(), 1);
  // Only the beginning and the end of the message are compared, as the text between them is the
  // server's and may vary.
  EXPECT_TRUE(chyba.first().startsWith(QStringLiteral("Při pokusu o uložení žádanky došlo k chybě!\n")));
  EXPECT_TRUE(chyba.first().endsWith(QStringLiteral("\n\nŽádanka nebyla uložena!")));
  EXPECT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  EXPECT_EQ(odeslan->text(), QStringLiteral("interna"));
  // The constraint belongs to the table and not to the test; left in place, it would refuse later
  // saves of this type too.
  sql("alter table Zadanky drop constraint zkouska");
  EXPECT_TRUE(radky().isEmpty());
}

TEST_F(EditorySuite, ANewRequestTakesItsDefaultsAndStartsInTheRightBox) {
  // The anamnesis gives the diagnoses when the day has no note; six give the first five.
  anamneza = {QStringLiteral("E11"), QStringLiteral("I10"), QStringLiteral("M54"), QStringLiteral("J06"),
              QStringLiteral("J060"), QStringLiteral("J069")};
  THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(QStringLiteral("DESK16_OB"));
  e->NovaZadanka({});
  EXPECT_EQ(prvek<QLineEdit>(e, "E_Dia")->text(), QStringLiteral("E11"));
  // The six codes fill E_Dia and then E_ODia1 to E_ODia4: E11, I10, M54, J06, J060. The sixth,
  // J069, finds no box and is left out.
  EXPECT_EQ(prvek<QLineEdit>(e, "E_ODia4")->text(), QStringLiteral("J060"));
  EXPECT_EQ(prvek<QLineEdit>(e, "E_Pacient")->text(), QStringLiteral("Ing. Eva Nováková; Lesní 4, Tišnov, 66601"));
  EXPECT_EQ(prvek<QLineEdit>(e, "E_OdbZad")->text(), QStringLiteral("001"));
  EXPECT_FALSE(prvek<QWidget>(e, "E_Nahrady")->isEnabled());
  // The diagnosis is already filled, so the cursor starts in the box after it; with no default it
  // waits in E_Dia, as checked further down.
  EXPECT_EQ(e->focusWidget(), prvek<QWidget>(e, "E_OdeslanAd"));
  // The day's note alone, else the card; with both missing the check refuses.
  diagnozaDne = QStringLiteral("M54");
  // The same editor is opened again while the anamnesis still holds six codes. The note must win
  // over them, and the empty E_ODia1 shows that the codes of the previous opening were cleared.
  e->NovaZadanka({});
  EXPECT_EQ(prvek<QLineEdit>(e, "E_Dia")->text(), QStringLiteral("M54"));
  EXPECT_TRUE(prvek<QLineEdit>(e, "E_ODia1")->text().isEmpty());
  diagnozaDne.clear();
  anamneza.clear();
  // All three sources have to be empty, otherwise the next one in line would still supply a
  // diagnosis.
  karta.dia.clear();
  e->NovaZadanka({});
  EXPECT_EQ(e->focusWidget(), prvek<QWidget>(e, "E_Dia"));
  zpravy.clear();
  klik(e, "B_Ulozit");
  // Comparing with a list of one element also proves that no second message followed.
  EXPECT_EQ(texty(QStringLiteral("Chyba zadaných údajů")), QStringList{QStringLiteral("Diagnóza musí být vyplněná!")});
  // A workplace that always stops at the provider number starts there.
  dm.Rec_Param_DokPoj.VzdyZastavitNaICP = true;
  e->NovaZadanka({});
  EXPECT_EQ(e->focusWidget(), prvek<QWidget>(e, "E_ICPZad"));
}

TEST_F(EditorySuite, KeysTypedRightAfterTheOpeningReachTheBoxWithTheCursor) {
  // No diagnosis of the day, of the anamnesis or of the card: a new request starts in its diagnosis.
  karta.dia.clear();
  for (const TypEditoru &t : kTypy) {
    SCOPED_TRACE(t.typ);
    THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(QString::fromLatin1(t.typ));
    ASSERT_NE(e, nullptr);
    e->NovaZadanka({});
    // Keys go to the focus widget of the active window, so the test waits for activation and then
    // asks Qt where the cursor is; it never sets the focus itself.
    ASSERT_TRUE(QTest::qWaitForWindowActive(e->window()));
    QWidget *kurzor = QApplication::focusWidget();
    ASSERT_TRUE(kurzor && e->isAncestorOf(kurzor));
    // Mostly the diagnosis; a type whose first box is another starts there.
    const QString nazev = kurzor->objectName();
    // A first box other than a diagnosis may be prefilled, and the keys are then appended to this
    // text; a diagnosis box is empty and ends with J069 alone.
    const QString pred = text(e, nazev.toLatin1().constData());
    QTest::keyClicks(kurzor, QStringLiteral("J069"));
    EXPECT_EQ(text(e, nazev.toLatin1().constData()), nazev.contains(QStringLiteral("Dia")) ? QStringLiteral("J069") : pred + "J069")
        << nazev.toStdString();
    e->ZapomenZmeny();
    // A picture is saved only when the variable names a folder, and only for DESK16_OB; the result
    // of the test does not depend on it.
    if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty() && QLatin1String(t.typ) == QLatin1String("DESK16_OB"))
      e->window()->grab().save(cil + QStringLiteral("/DESK16_OB-nova.png"));
    // The window is released before the next type opens, so that the previous editor cannot keep
    // the focus.
    UvolniEditoryZadanek();
  }
}

TEST_F(EditorySuite, EachEditorsOwnChecksWithTheirMessagesAndBoxes) {
  // One case: the boxes are filled in the given order over the defaults of a new request, then
  // saved. A null zprava goes with a null fokus, since a save that passes closes the window.
  struct Pripad {
    const char *typ;
    std::vector<std::pair<const char *, const char *>> boxy;
    const char *zprava; ///< null: the save passes
    const char *fokus;
  };
  // The cases put refusals beside passes. G630 is refused in E_Dia of DESK16_OB but passes in its
  // E_ODia1 and in E_Dia1 of DESK16_OKB; an empty E_Dia stops DESK16_RTG but not DESK16_Z or
  // DESK16_OPT; X99 is refused by several types, yet DESK16_BAK1 stores it.
  const Pripad pripady[] = {
      {"DESK16_OB", {{"E_Dia", "J06"}}, "Zadaná diagnóza nemůže být použita!", "E_Dia"},
      {"DESK16_OB", {{"E_Dia", "G630"}}, "Nepřípustné použití zadané diagnózy (dvojí klasifikační schéma)!", "E_Dia"},
      {"DESK16_OB", {{"E_ODia2", "X99"}}, "Zadaná diagnóza neexistuje!", "E_ODia2"},
      {"DESK16_OB", {{"E_ODia1", "G630"}}, nullptr, nullptr},
      {"DESK16_K", {{"E_ODia2", "X99"}}, "Zadaná diagnóza neexistuje!", "E_ODia2"},
      {"DESK16_Z", {{"E_Dia", ""}}, nullptr, nullptr},
      {"DESK16_Z", {{"E_Dia", "X99"}}, "Zadaná diagnóza neexistuje!", "E_Dia"},
      {"DESK16_OKB", {{"E_Dia1", ""}}, "Alespoň jedna diagnóza musí být zadaná!", "E_Dia1"},
      // The box that holds the failing code, not its place after the codes are closed up.
      {"DESK16_OKB", {{"E_Dia1", ""}, {"E_Dia3", "I10"}, {"E_Dia4", "X99"}}, "Zadaná diagnóza neexistuje!", "E_Dia4"},
      {"DESK16_OKB", {{"E_Dia1", "G630"}}, nullptr, nullptr},
      {"DESK16_OKBEUC", {{"E_Dia1", ""}, {"E_Dia2", "X99"}}, "Zadaná diagnóza neexistuje!", "E_Dia2"},
      {"DESK16_RTG", {{"E_Dia", ""}}, "Diagnóza musí být vyplněná!", "E_Dia"},
      {"DESK16_TRANS", {{"E_ODia2", "X99"}}, "Zadaná diagnóza neexistuje!", "E_ODia2"},
      {"DESK16_ORT", {{"E_Dia", ""}}, "Diagnóza musí být vyplněná!", "E_Dia"},
      {"DESK16_LAZ", {{"E_Dia", ""}}, "Diagnóza musí být vyplněná!", "E_Dia"},
      {"DESK16_OP", {{"E_ODia1", "X99"}}, "Zadaná diagnóza neexistuje!", "E_ODia1"},
      {"DESK16_DP", {{"E_ODia4", "X99"}}, "Zadaná diagnóza neexistuje!", "E_ODia4"},
      {"DESK16_OPT", {{"E_Dia", ""}}, nullptr, nullptr},
      {"DESK16_SCHV", {}, nullptr, nullptr},
      {"DESK16_VYM", {}, nullptr, nullptr},
      {"DESK16_BAK", {}, nullptr, nullptr},
      {"DESK16_BAK1", {{"E_DiaZakladni", "X99"}}, nullptr, nullptr},
      {"DESK16_HIS", {}, nullptr, nullptr},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(std::string(p.typ) + " " + (p.zprava ? p.zprava : "passes"));
    sql("delete from Zadanky");
    THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(QString::fromLatin1(p.typ));
    // A new request is prefilled with I10 from the card, which is why the cases of a missing
    // diagnosis type an empty text to remove it.
    e->NovaZadanka({});
    for (const auto &[box, text] : p.boxy)
      napis(e, box, QString::fromUtf8(text));
    zpravy.clear();
    klik(e, "B_Ulozit");
    if (!p.zprava) {
      EXPECT_EQ(radky().size(), 1);
      continue;
    }
    // Exactly one message is expected, and the cursor must stand in the box it speaks of.
    EXPECT_EQ(texty(QStringLiteral("Chyba zadaných údajů")), QStringList{QString::fromUtf8(p.zprava)});
    EXPECT_EQ(e->focusWidget(), prvek<QWidget>(e, p.fokus));
    EXPECT_TRUE(radky().isEmpty());
  }
  // The date of issue, both tolerances: three days back pass, four and tomorrow fail.
  for (const auto &[dni, projde] : {std::pair{-3, true}, {-4, false}, {1, false}}) {
    // DESK16_BAK has just been saved above with nothing filled in, so a message here can come only
    // from the date.
    THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(QStringLiteral("DESK16_BAK"));
    e->NovaZadanka({});
    prvek<TVkDateEdit>(e, "E_DatZad")->setDatum(TDateTime::today().addDays(dni));
    zpravy.clear();
    klik(e, "B_Ulozit");
    EXPECT_EQ(texty(QStringLiteral("Chyba zadaných údajů")).isEmpty(), projde) << dni;
    if (!projde) {
      EXPECT_EQ(e->focusWidget(), prvek<QWidget>(e, "E_DatZad"));
    }
  }
}

} // namespace
} // namespace hx::desk::zadanky::testing

namespace hx::desk::zadanky::testing {
namespace {

TEST_F(EditorySuite, EveryEditorFitsTheNursesScreenWithEachOfItsTabs) {
  // The loop walks the program's own list of types instead of kTypy, so a type added there is
  // measured without a change to this test.
  for (const TTypZadanky &t : TypyZadanek()) {
    const QString typ = QString::fromLatin1(t.kod);
    SCOPED_TRACE(t.kod);
    hx::ui::testing::Obrazovka1366 obrazovka;
    THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(typ);
    ASSERT_TRUE(obrazovka.zobraz(e));
    e->NovaZadanka({});
    // An editor without tabs has a null PC_Zadanka and counts as a single page.
    const int stran = e->PC_Zadanka ? e->PC_Zadanka->count() : 1;
    for (int i = 0; i < stran; ++i) {
      if (e->PC_Zadanka)
        e->PC_Zadanka->setCurrentIndex(i);
      // The findings are joined and compared with an empty string, so a failure prints them all.
      // Each page is labelled by type and a number from one, such as DESK16_K-1.
      EXPECT_EQ(obrazovka.nalezy(e, QStringLiteral("%1-%2").arg(typ).arg(i + 1)).join(u'\n').toStdString(), std::string());
    }
    UvolniEditoryZadanek();
  }
}

} // namespace
} // namespace hx::desk::zadanky::testing

namespace hx::desk::zadanky::testing {
namespace {

TEST_F(EditorySuite, TheAidsVoucherTicksThePaymentBySurcharge) {
  const QString dnes = QDate::currentDate().toString(Qt::ISODate);
  struct Pripad {
    const char *kod;
    double mfc, uhr1;
    const char *box; ///< the one ticked box; null for none
  };
  // The columns compare the price mfc with the covered part uhr1: equal ticks CB_Uhrada_I, a
  // smaller part CB_Uhrada_C and zero CB_Uhrada_P. With 0 and 0 both the first and the last rule
  // fit and equality wins; 120 of 100 fits none, so no box is ticked.
  const Pripad pripady[] = {{"0000001", 100, 100, "CB_Uhrada_I"}, {"0000002", 100, 40, "CB_Uhrada_C"},
                            {"0000003", 100, 0, "CB_Uhrada_P"},   {"0000004", 0, 0, "CB_Uhrada_I"},
                            {"0000005", 100, 120, nullptr}};
  for (const Pripad &p : pripady)
    sql(QStringLiteral("insert into CisVZP_PZT (kod, datz, datu, naz, typ, mfc, uhr1) values (?, '2000-01-01', "
                       "'9999-12-31', ?, '04', ?, ?)"),
        {QString::fromLatin1(p.kod), QStringLiteral("Pomůcka ") + QLatin1String(p.kod), p.mfc, p.uhr1});
  THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(QStringLiteral("DESK16_ORT"));
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.kod);
    // Opening a new request before each code clears the name and the ticks of the previous aid, so
    // that none of them can pass for the result of this one.
    e->NovaZadanka({});
    napis(e, "E_Kod", QString::fromLatin1(p.kod).left(6));
    EXPECT_TRUE(text(e, "E_Naz").isEmpty()) << "six digits look nothing up";
    napis(e, "E_Kod", QString::fromLatin1(p.kod));
    EXPECT_EQ(text(e, "E_Naz"), QStringLiteral("Pomůcka ") + QLatin1String(p.kod));
    EXPECT_EQ(text(e, "E_Skupina"), QStringLiteral("04"));
    // All three boxes are checked for each code, not just the expected one, so a tick left over
    // from elsewhere fails too; a null box expects every one of them unticked.
    for (const char *b : {"CB_Uhrada_I", "CB_Uhrada_C", "CB_Uhrada_P"})
      EXPECT_EQ(prvek<QAbstractButton>(e, b)->isChecked(), p.box && QByteArray(b) == p.box) << b;
  }
  (void)dnes;
  // A copy of a five-digit code of before July 2006 is written with its two leading zeros.
  auto o = TObsahZadanky::Vytvor(QStringLiteral("DESK16_ORT"));
  o->NastavText(u"typ", QStringLiteral("DESK16_ORT"));
  o->NastavText(u"kod", QStringLiteral("12345"));
  o->NastavText(u"dia", QStringLiteral("I10"));
  TRec_Zadanky stara;
  stara.id = QUuid::createUuid();
  stara.typ = QStringLiteral("DESK16_ORT");
  stara.datZad = TDateTime::fromDate(2006, 6, 1);
  stara.dataZadanky = o->Zapis();
  e->NovaZadankaKopie(stara, {});
  EXPECT_EQ(text(e, "E_Kod"), QStringLiteral("0012345"));
}

TEST_F(EditorySuite, TheApprovalRequestLooksUpTheFullCodeAndTheKindDecidesThePatientBoxes) {
  // The shorter code 00123 is a real entry and also the beginning of 0012345. An empty name after
  // typing it therefore means that no lookup was made, not that nothing was found.
  sql("insert into CisVZP_HVLP (kod, datz, datu, naz) values ('0012345', '2000-01-01', '9999-12-31', 'Lék A'), "
      "('00123', '2000-01-01', '9999-12-31', 'Lék kratší')");
  // The practice's name is read from these parameters once the request is switched to the
  // practice, so they must exist before that click.
  dm.Akt_Parametry = new TParametry(&dm);
  dm.Akt_Parametry->Rec_Parametry.nazev = QStringLiteral("Ordinace Zdraví");
  THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(QStringLiteral("DESK16_SCHV"));
  e->NovaZadanka({});
  EXPECT_TRUE(prvek<QRadioButton>(e, "RB_ProPacienta")->isChecked());
  EXPECT_EQ(text(e, "E_TextPro"), QStringLiteral("Ing. Eva Nováková; Lesní 4, Tišnov, 66601"));
  EXPECT_EQ(prvek<QComboBox>(e, "CB_Skupina")->currentData().toString(), QStringLiteral("1"));
  napis(e, "E_Kod", QStringLiteral("00123"));
  EXPECT_TRUE(text(e, "E_Naz").isEmpty()) << "five digits of a seven-digit code look nothing up while typed";
  napis(e, "E_Kod", QStringLiteral("0012345"));
  EXPECT_EQ(text(e, "E_Naz"), QStringLiteral("Lék A"));
  // The name of the previous code is still shown at this point, so the box can be empty only if
  // the failed lookup cleared it.
  napis(e, "E_Kod", QStringLiteral("0099999"));
  EXPECT_TRUE(text(e, "E_Naz").isEmpty()) << "an unknown code leaves no other item's name";
  // For the practice: its name, no insured number.
  e->findChild<QLineEdit *>(QStringLiteral("E_CisPojist"))->setText(QStringLiteral("8551011234"));
  prvek<QRadioButton>(e, "RB_ProZarizeni")->click();
  EXPECT_FALSE(prvek<QRadioButton>(e, "RB_ProPacienta")->isChecked());
  // The text joins the name from the parameters with the name of the workplace, naz.
  EXPECT_EQ(text(e, "E_TextPro"), QStringLiteral("Ordinace Zdraví, Ordinace"));
  EXPECT_FALSE(prvek<QWidget>(e, "E_CisPojist")->isEnabled());
  EXPECT_TRUE(prvek<QWidget>(e, "L_ProZarizeni")->isVisible());
  klik(e, "B_Ulozit");
  ASSERT_EQ(radky().size(), 1);
  auto o = obsah(radky().first());
  EXPECT_TRUE(o->Text(u"cisPojist").isEmpty());
  EXPECT_TRUE(*o->Pole<bool>(u"proZarizeni"));
  // The pointer goes back to null so that nothing run later sees this practice's name.
  dm.Akt_Parametry = nullptr;
}

TEST_F(EditorySuite, TypesOwnRulesOfTheirBoxes) {
  // Transport: a typed midnight is kept, an empty hour stays none; "Jiné" drives its text.
  THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(QStringLiteral("DESK16_TRANS"));
  e->NovaZadanka({});
  EXPECT_EQ(prvek<TVkDateEdit>(e, "E_Den")->Datum(), TDateTime::today());
  EXPECT_EQ(text(e, "E_TrvalyPobyt"), QStringLiteral("Nádražní 1, Brno, 60200"));
  // Midnight is the critical value, because a time of zero is easily taken for no time at all. It
  // is checked in the stored content and again in the reopened detail.
  napis(e, "E_Hodina", QStringLiteral("00:00"));
  prvek<QAbstractButton>(e, "CB_JinePokyny")->click();
  EXPECT_TRUE(prvek<QWidget>(e, "E_JinePokynyText")->isEnabled());
  napis(e, "E_JinePokynyText", QStringLiteral("nosítka"));
  // The two instructions exclude each other: this click unticks CB_JinePokyny and locks its text,
  // which had been typed while the box was open.
  prvek<QAbstractButton>(e, "CB_Dvouposadka")->click();
  EXPECT_FALSE(prvek<QAbstractButton>(e, "CB_JinePokyny")->isChecked());
  EXPECT_FALSE(prvek<QWidget>(e, "E_JinePokynyText")->isEnabled());
  klik(e, "B_Ulozit");
  auto o = obsah(radky().value(0));
  EXPECT_EQ(HodinaZadanky(*o->Pole<TDateTime>(u"hodina")), QStringLiteral("00:00"));
  EXPECT_TRUE(o->Text(u"jinePokynyText").isEmpty()) << "a text left under an unticked Jiné is not kept";
  EXPECT_TRUE(*o->Pole<bool>(u"dvouposadka"));
  e = VytvorEditorZadanky(QStringLiteral("DESK16_TRANS"));
  e->DetailZadanky(radky().value(0), {});
  EXPECT_EQ(text(e, "E_Hodina"), QStringLiteral("00:00"));

  // The nursing referral: the validity follows the date of issue; a stored one is shown as stored.
  e = VytvorEditorZadanky(QStringLiteral("DESK16_OP"));
  e->NovaZadanka({});
  // The nursing referral is written for the registered doctor on the card, so number and specialty
  // are 87654321 and 002, not the workplace's 12345678 and 001.
  EXPECT_EQ(text(e, "E_ICPZad"), QStringLiteral("87654321"));
  EXPECT_EQ(text(e, "E_OdbZad"), QStringLiteral("002"));
  auto *datum = prvek<TVkDateEdit>(e, "E_DatZad");
  datum->setDatum(TDateTime::fromDate(dm.Rec_Akt_Obdobi.rok, 3, 15));
  EXPECT_EQ(prvek<TVkDateEdit>(e, "E_PlatnostDo")->Datum().toDate(), QDate(dm.Rec_Akt_Obdobi.rok, 3, 31));
  datum->setDatum(TDateTime::fromDate(dm.Rec_Akt_Obdobi.rok, 12, 31));
  // A request issued on the last day of December runs to 31 January, so the year has to move on
  // together with the month.
  EXPECT_EQ(prvek<TVkDateEdit>(e, "E_PlatnostDo")->Datum().toDate(), QDate(dm.Rec_Akt_Obdobi.rok + 1, 1, 31));
  // ... typing a complete code names an empty row, a named row keeps its text.
  sql("insert into CisVZP_Vykony (kod, datz, datu, naz) values ('06313', '2000-01-01', '9999-12-31', 'Převaz')");
  datum->setDatum(TDateTime::today());
  napis(e, "E_Kod1", QStringLiteral("06313"));
  EXPECT_EQ(text(e, "E_TextKod1"), QStringLiteral("Převaz"));
  // The order matters: in the second row the text is written before the code, so the lookup finds
  // a named row and leaves it alone.
  napis(e, "E_TextKod2", QStringLiteral("vlastní"));
  napis(e, "E_Kod2", QStringLiteral("06313"));
  EXPECT_EQ(text(e, "E_TextKod2"), QStringLiteral("vlastní"));

  // The spectacles voucher: the declaration's years; a correction only on its day of issue, whatever the tolerance.
  e = VytvorEditorZadanky(QStringLiteral("DESK16_OPT"));
  e->NovaZadanka({});
  prvek<QAbstractButton>(e, "CB_BrylePoprve")->click();
  // The second statement unticks the first and opens its own year box, where 2020 is typed.
  prvek<QAbstractButton>(e, "CB_PosledniBryle")->click();
  EXPECT_FALSE(prvek<QAbstractButton>(e, "CB_BrylePoprve")->isChecked());
  EXPECT_TRUE(prvek<QWidget>(e, "E_PosledniBryleVRoce")->isEnabled());
  napis(e, "E_PosledniBryleVRoce", QStringLiteral("2020"));
  // napis looks only at read-only and not at the ticked statement, so the year gets into the box
  // although its statement is not chosen; saving must then write 0.
  napis(e, "E_PosledniVymenaSkelVRoce", QStringLiteral("2019"));
  // Two days back lies within the tolerance of three, so the save passes, and the refusal of the
  // correction below can come only from this type's stricter rule.
  prvek<TVkDateEdit>(e, "E_DatZad")->setDatum(TDateTime::today().addDays(-2));
  klik(e, "B_Ulozit");
  TRec_Zadanky bryle;
  // The transport request saved earlier in this test is still in the table, so the voucher is
  // picked by its type and not by its position.
  for (const TRec_Zadanky &z : radky())
    if (z.typ == u"DESK16_OPT")
      bryle = z;
  ASSERT_FALSE(bryle.id.isNull());
  o = obsah(bryle);
  EXPECT_EQ(*o->Pole<qint16>(u"posledniBryleVRoce"), 2020);
  EXPECT_EQ(*o->Pole<qint16>(u"posledniVymenaSkelVRoce"), 0) << "a year of an unticked statement is not kept";
  e = VytvorEditorZadanky(QStringLiteral("DESK16_OPT"));
  zpravy.clear();
  e->OpravaZadanky(bryle, {});
  EXPECT_EQ(texty(QStringLiteral("Oprava žádanky")), QStringList{QStringLiteral("Žádanka z jiných dnů nelze opravovat!")});
  EXPECT_NE(e->TypOperace, OperaceOprava);
  UvolniEditoryZadanek();

  // The spa proposal names the diagnosis on entering its words; the hospital bacteriology pays itself without insurance.
  e = VytvorEditorZadanky(QStringLiteral("DESK16_LAZ"));
  e->NovaZadanka({});
  // setFocus delivers a focus event only in an active window; the event sent directly below makes
  // the lookup run in either case.
  prvek<QWidget>(e, "E_DiaSlovy")->setFocus();
  QCoreApplication::sendEvent(prvek<QWidget>(e, "E_DiaSlovy"), new QFocusEvent(QEvent::FocusIn));
  EXPECT_EQ(text(e, "E_DiaSlovy"), QStringLiteral("diagnóza I10"));
  e = VytvorEditorZadanky(QStringLiteral("DESK16_BAK1"));
  e->NovaZadanka({});
  EXPECT_TRUE(prvek<QAbstractButton>(e, "CB_Samoplatce")->isChecked());
  EXPECT_EQ(text(e, "E_Ulice"), QStringLiteral("Nádražní 1")) << "the permanent address first";
  // The name of the person who took the sample is the signature of the current user, podpis.
  EXPECT_EQ(text(e, "E_Odebral"), QStringLiteral("sestra Nová"));
}

} // namespace
} // namespace hx::desk::zadanky::testing

namespace hx::desk::zadanky::testing {
namespace {

TEST_F(EditorySuite, AFailedCheckTurnsToItsTabAndThePhysiotherapyCodesBringTheirNames) {
  THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(QStringLiteral("DESK16_K"));
  e->NovaZadanka({});
  // The wrong code sits on the first tab while the second is being shown. The failed check has to
  // turn the page back, since a box on a hidden page cannot show the cursor.
  napis(e, "E_ODia2", QStringLiteral("X99"));
  e->PC_Zadanka->setCurrentIndex(1);
  klik(e, "B_Ulozit");
  EXPECT_EQ(e->PC_Zadanka->currentIndex(), 0);
  EXPECT_EQ(e->focusWidget(), prvek<QWidget>(e, "E_ODia2"));

  // FT: a complete code replaces the description by the codebook's name, an unknown one clears it; a practice
  // doctor of the specialty 902 writes for the patient's registered doctor.
  sql("insert into CisVZP_Vykony (kod, datz, datu, naz) values ('21221', '2000-01-01', '9999-12-31', 'LTV')");
  e = VytvorEditorZadanky(QStringLiteral("DESK16_FT"));
  e->NovaZadanka({});
  napis(e, "E_Popis1", QStringLiteral("vlastní popis"));
  napis(e, "E_Kod1", QStringLiteral("2122"));
  // Four digits are an incomplete code and must leave the user's own description alone.
  EXPECT_EQ(text(e, "E_Popis1"), QStringLiteral("vlastní popis"));
  napis(e, "E_Kod1", QStringLiteral("21221"));
  // Unlike the nursing referral, where a named row keeps its text, a complete code here overwrites
  // what was typed.
  EXPECT_EQ(text(e, "E_Popis1"), QStringLiteral("LTV"));
  napis(e, "E_Kod1", QStringLiteral("99999"));
  EXPECT_TRUE(text(e, "E_Popis1").isEmpty());
  EXPECT_EQ(text(e, "E_Pacient"), QStringLiteral("Ing. Eva Nováková")) << "the name alone";
  // The specialty changes in the codebook after the editor was created, so the next NovaZadanka
  // has to read the doctor again; the requester then moves from the workplace's doctor to the one
  // on the card.
  sql("update CisLekari set kod_odb = '902' where kod_icl = '12345678'");
  e->NovaZadanka({});
  EXPECT_EQ(text(e, "E_ICPZad"), QStringLiteral("87654321"));
  EXPECT_EQ(text(e, "E_OdbZad"), QStringLiteral("002"));
  // "Zavřít" asks even in the detail; "Ne" keeps the window.
  odpovedi = {QMessageBox::No};
  zpravy.clear();
  klik(e, "B_Zavrit");
  EXPECT_EQ(texty(QStringLiteral("Uzavření rozepsané žádanky")).size(), 1);
  EXPECT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_FT")));
}

} // namespace
} // namespace hx::desk::zadanky::testing

namespace hx::desk::zadanky::testing {
namespace {

// The boxes of the numbers whose zeros the editors once dropped ("8551011234" stored as 855111234, "60200" as 62),
// each with a value full of zeros that is typed where the box takes keys and prefilled where it does not.
struct CisloZadanky {
  const char *box;
  const char *prvek;
  const char *hodnota;
};

// The zeros stand at the start, in the middle and at the end, so a pass through a number or
// through mask blanks shows up: 0801010100 would lose its first digit, and 10000 might shrink to
// 1.
const CisloZadanky kCisla[] = {
    {"E_RodCis", "rodCis", "0801010100"},
    {"E_CisPojist", "cisPojist", "0500100000"},
    {"E_ZasCisPojist", "zasCisPojist", "1000000001"},
    {"E_Psc", "psc", "10000"},
};

TEST_F(EditorySuite, EveryTypeStoresTheBirthInsuredAndPostcodeNumbersFullOfZerosAsTypedAndShowsThemAgain) {
  // The prefilled boxes cannot be typed into, so the patient must carry the same values that
  // kCisla expects in them.
  pacient.rodCis = QStringLiteral("0801010100");
  pacient.tPSC = QStringLiteral("10000");
  pacient.pUlice.clear();
  int zkouseno = 0;
  for (const TypEditoru &t : kTypy) {
    SCOPED_TRACE(t.typ);
    const QString typ = QString::fromLatin1(t.typ);
    sql("delete from Zadanky");
    THX_F_DESK16_Zadanka *e = VytvorEditorZadanky(typ);
    ASSERT_NE(e, nullptr);
    e->NovaZadanka({});
    QList<std::pair<const CisloZadanky *, QString>> boxy; // each box with what it showed when saved
    for (const CisloZadanky &c : kCisla) {
      // The search goes straight to findChild because prvek would record a failure for a box that
      // a type simply does not have.
      auto *box = e->findChild<QLineEdit *>(QString::fromLatin1(c.box));
      if (!box || !box->isEnabled())
        continue;
      if (box->isReadOnly()) {
        // HodnotaMasky gives the value to compare, while displayText, kept below, holds the box as
        // it appears on screen with its mask.
        EXPECT_EQ(hx::ui::HodnotaMasky(box).toStdString(), c.hodnota) << c.box << " prefilled";
      } else {
        box->setFocus();
        // The old content is selected so that the first key replaces it. Typed keys pass through
        // the box's validator, which setText would go around.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.hodnota));
      }
      // The pointer leads into the static table kCisla, so it stays valid after the loop over the
      // boxes ends.
      boxy.append({&c, box->displayText()});
    }
    if (boxy.isEmpty())
      continue;
    zkouseno += int(boxy.size());
    zpravy.clear();
    klik(e, "B_Ulozit");
    const QList<TRec_Zadanky> r = radky();
    ASSERT_EQ(r.size(), 1) << texty(QStringLiteral("Chyba zadaných údajů")).join(u'|').toStdString();
    const auto o = obsah(r.first());
    e = VytvorEditorZadanky(typ);
    e->DetailZadanky(r.first(), {});
    // Each number is checked three times: in the stored content, as the value of the reopened box
    // and as the text on screen. A zero lost while saving is thus told apart from one lost while
    // loading or displaying.
    for (const auto &[c, videno] : std::as_const(boxy)) {
      EXPECT_EQ(o->Text(QString::fromLatin1(c->prvek)).toStdString(), c->hodnota) << c->prvek << " stored";
      const auto *box = prvek<QLineEdit>(e, c->box);
      EXPECT_EQ(hx::ui::HodnotaMasky(box).toStdString(), c->hodnota) << c->box << " reopened";
      EXPECT_EQ(box->displayText().toStdString(), videno.toStdString()) << c->box << " shown again as typed";
    }
  }
  // The loop passes over missing and disabled boxes and over types left with none, so this lower
  // limit on the boxes tried keeps the test from succeeding without having checked much.
  EXPECT_GE(zkouseno, 18) << "every type has one of the numbers";
}

} // namespace
} // namespace hx::desk::zadanky::testing
