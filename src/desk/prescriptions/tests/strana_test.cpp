// The prescriptions page by its control names: the states without a patient and with an empty list, writing,
// saving, correcting (and the row held by a second workstation), copying, cancelling, closing the patient during an
// edit, the filter and the stored settings, and the picker of earlier drugs with its type-ahead.
#include "desk/prescriptions/HX_U_DESK13.h"
#include "desk/prescriptions/HX_U_DESK131.h"
#include "desk/prescriptions/HX_U_DESK132.h"
#include "desk/prescriptions/tests/recepty_fixture.h"

#include "core/data/parametry_formularu.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <functional>

using namespace hx::recepty;
using namespace hx::recepty::testing;

namespace {

// Fixture of the page tests. A test calls otevri to get a live page, works it by control names
// through prvek, spust and napis, and checks both the widgets and the database rows. Message boxes
// are answered from the queue in odpovedi and their texts gathered in zpravy. TearDown destroys
// the pages, so a test only stores what otevri returned in strana or druha.
class StranaReceptuSuite : public ReceptySuite {
protected:
  void SetUp() override {
    ReceptySuite::SetUp();
    // An ASSERT in the base SetUp leaves only that function, so its failure has to be asked for
    // here; otherwise the statements below would run on a half-prepared database.
    if (HasFatalFailure())
      return;
    sql("delete from Parametry where parName = 'KontrolaPozitivnihoListu'");
    pacId = pacient(QStringLiteral("Horáková"), QStringLiteral("Eva"), hx::registr::testing::rc("715403"), QStringLiteral("111"));
    // The phone is stored with spaces on purpose: the page is later expected to show it as
    // 603123456.
    sql("update Kartoteka set tUlice = 'Na Výsluní 12/5', tObec = 'Praha', tPSC = '11000', tMobTelefon = '603 123 456' where id = ?",
        {pacId});
    // The insurance runs from 2000 to 9999, so it covers whatever day the test runs on. The number
    // is stored without a separator and the page shows it as 715403-1234.
    sql("insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, pojisteni) values (?, '2000-01-01', '9999-12-31', "
        "'7154031234', '111', '1')",
        {pacId});
    // Each message is recorded and answered at once. With an empty queue the answer is Yes, so a
    // test that needs a refusal must put No into odpovedi before the action that asks.
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.text;
      return odpovedi.isEmpty() ? QMessageBox::Yes : odpovedi.takeFirst();
    };
  }
  void TearDown() override {
    // Either page may be null, for a test that opened one page, built its own window or was
    // skipped. FrameDestroy comes before delete, while the object is still whole.
    for (THX_F_DESK13 *s : {strana, druha})
      if (s) {
        s->FrameDestroy();
        delete s;
      }
    strana = druha = nullptr;
    // The handler captures this fixture, so it must not outlive it; it is dropped only after the
    // pages are gone, so a message during their destruction is still answered.
    hx::ui::odpovedZpravy() = nullptr;
    ReceptySuite::TearDown();
  }

  // Builds and shows a page the way the tests expect it. The flag comes as a pointer because the
  // page asks for it again later: a test changes the bool and the page sees the new value. The
  // bool therefore has to live as long as the page, which the fixture's fields do.
  THX_F_DESK13 *otevri(bool *otevrenPacient) {
    auto *s = new THX_F_DESK13;
    s->FrameCreate(nullptr);
    s->SetFunction_ParentObject_GetPacientOtevren([otevrenPacient] { return *otevrenPacient; });
    predejPacienta(s, *otevrenPacient);
    // The filter and the default codebook are set after FrameCreate, so they replace whatever it
    // loaded and each test starts from the same values. With Platnost 1 the list holds valid and
    // invalid prescriptions alike.
    s->HX_F_DESK13_Filtr.TypStari = 1;
    s->HX_F_DESK13_Filtr.Platnost = 1;
    s->NastavVychoziTypCisLec(QStringLiteral("VZP"));
    s->resize(1366, 700);
    s->show();
    s->activateWindow();
    // The focus checks and the typed keys need an active window. It is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(s));
    s->Aktivace();
    s->AktualizaceKarty();
    return s;
  }
  /// The patient's row while a patient is open, handed to the page as the desk hands him at each change.
  void predejPacienta(THX_F_DESK13 *s, bool otevrenPacient) {
    // Without a patient the row stays value-initialised, and that empty row is what the page
    // receives.
    TRec_Kartoteka k{};
    if (otevrenPacient)
      NactiRec_Kartoteka_Id(pacId, k);
    s->PrevezmiPacienta(k, {});
  }
  // Finds a control by its object name in the given page, or in strana when none is given. A wrong
  // name is reported together with the name that was sought.
  template <class T = QWidget> T *prvek(const char *nazev, THX_F_DESK13 *s = nullptr) {
    T *w = (s ? s : strana)->findChild<T *>(QString::fromLatin1(nazev));
    EXPECT_TRUE(w) << nazev;
    return w;
  }
  QAction *akce(const char *nazev, THX_F_DESK13 *s = nullptr) { return prvek<QAction>(nazev, s); }
  void spust(const char *nazev, THX_F_DESK13 *s = nullptr) {
    QAction *a = akce(nazev, s);
    // Triggering an explicitly disabled action does nothing, so without this check a test could
    // pass over a step that never ran. The ASSERT ends only spust; the calling test goes on.
    ASSERT_TRUE(a->isEnabled()) << nazev;
    a->trigger();
  }
  void napis(const char *nazev, const QString &text) {
    // Replaces the whole text by selecting it first, then sends the keys one by one, so the
    // handlers run after each character as they do for a user. To append to a field, call
    // QTest::keyClicks directly.
    auto *e = prvek<QLineEdit>(nazev);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  /// A new prescription with the drug in line 1, saved.
  void napisASloz(const char *kod = kHvlpJ) {
    spust("Act_Recepty_Novy");
    napis("E_Kod1", QString::fromLatin1(kod));
    napis("E_DS1", QStringLiteral("1-0-1"));
    spust("Act_Recepty_Ulozeni");
  }
  // The result keeps the order of the list below, not the order of the toolbar, so expected lists
  // must be written in that order. mid(12) cuts the prefix Act_Recepty_, which makes
  // Act_Recepty_Novy into Novy.
  QStringList povolene(THX_F_DESK13 *s) {
    QStringList out;
    for (const char *n : {"Act_Recepty_Oprava", "Act_Recepty_Novy", "Act_Recepty_NovyKopie", "Act_Recepty_Zrus", "Act_Recepty_Ulozeni",
                          "Act_Recepty_Zpet", "Act_Recepty_Tisk", "Act_Recepty_eRecept_ZalozPredpis", "Act_Recepty_TiskHlavicky",
                          "Act_Recepty_MinLeky1", "Act_Recepty_LekovyZaznam", "Act_Recepty_Nastaveni", "Act_Recepty_Filtr"})
      if (akce(n, s)->isEnabled())
        out << QString::fromLatin1(n).mid(12);
    return out;
  }

  qint32 pacId = 0;
  // One flag for each page, so the patient can be open on one workstation independently of the
  // other.
  bool otevren = true, otevren2 = true;
  // Owned by the fixture from the moment a test assigns them; TearDown destroys them.
  THX_F_DESK13 *strana = nullptr, *druha = nullptr;
  QStringList zpravy;
  // Answers are taken from the front, one for each message. Assigning a new list also drops
  // answers left over from an earlier step.
  QList<QMessageBox::StandardButton> odpovedi;
};

// Goes from no patient to a patient without prescriptions on the same page, to show that the
// controls follow the change and not only the first opening.
TEST_F(StranaReceptuSuite, BezPacientaAPrazdnySeznam) {
  otevren = false;
  strana = otevri(&otevren);
  EXPECT_EQ(povolene(strana), QStringList({"Nastaveni", "Filtr"}));
  for (const char *n : {"E_DatRecept", "E_ICP", "E_Kod1", "CB_TypKod2", "E_PocetVydani", "CB_ErpPruvodka"})
    EXPECT_FALSE(prvek(n)->isEnabled()) << n;

  // The flag and the row have to change together, and the page shows them only after
  // AktualizaceKarty.
  otevren = true;
  predejPacienta(strana, otevren);
  strana->AktualizaceKarty();
  EXPECT_EQ(povolene(strana), QStringList({"Novy", "TiskHlavicky", "LekovyZaznam", "Nastaveni", "Filtr"}));
  EXPECT_EQ(prvek<TVkDateEdit>("E_DatRecept")->Datum(), TDateTime::today());
  // Index -1 means that no kind is chosen: with an empty list the line controls stay blank and do
  // not fall to the first item.
  EXPECT_EQ(prvek<QComboBox>("CB_TypKod1")->currentIndex(), -1);
  EXPECT_TRUE(prvek<QLineEdit>("E_KodPoj")->isReadOnly());
  // The list panel stays between 100 pixels and the page less 20.
  EXPECT_EQ(prvek("P_Prehled")->minimumWidth(), 100);
  // The upper limit is derived from the splitter's width at this moment, so it is compared with
  // the live width and not with a number.
  EXPECT_EQ(prvek("P_Prehled")->maximumWidth(), prvek("Splitter_Recepty")->width() - 20);
}

// One long run over a single prescription. The steps build on each other: the saved row is
// corrected, the corrected one copied, and the copy cancelled, so a step moved or removed changes
// the counts expected after it.
TEST_F(StranaReceptuSuite, PiseUkladaOpravujeKopirujeARusi) {
  strana = otevri(&otevren);
  spust("Act_Recepty_Novy");
  // While writing, the list's own actions (new, correct, copy, cancel, settings, filter) are off,
  // and saving and going back are on.
  EXPECT_EQ(povolene(strana), QStringList({"Ulozeni", "Zpet", "Tisk", "eRecept_ZalozPredpis", "TiskHlavicky", "MinLeky1", "LekovyZaznam"}));
  EXPECT_EQ(prvek<QLineEdit>("E_KodPoj")->text(), QStringLiteral("111"));
  EXPECT_EQ(prvek<QLineEdit>("E_CisPojist")->text(), QStringLiteral("715403-1234"));
  EXPECT_EQ(prvek<QLineEdit>("E_ICP")->text(), QStringLiteral("11111000"));
  EXPECT_EQ(prvek<QSpinBox>("E_PlatiDnu")->value(), 14);
  EXPECT_EQ(QApplication::focusWidget(), prvek("E_Kod1"));
  EXPECT_EQ(prvek<QLineEdit>("E_ErpPruvodka_MobTelefon")->text(), QStringLiteral("603123456"));
  // Six digits do nothing, the seventh looks the drug up.
  napis("E_Kod1", QStringLiteral("000001"));
  EXPECT_TRUE(prvek<QLineEdit>("E_Naz1")->text().isEmpty());
  // Sent straight to the field, because napis would select and replace the six digits. The code
  // becomes 0000011, which is the length that starts the search.
  QTest::keyClicks(prvek("E_Kod1"), QStringLiteral("1"));
  EXPECT_EQ(prvek<QLineEdit>("E_Naz1")->text(), QStringLiteral("ACIDUM J, TBL 20"));
  EXPECT_EQ(prvek<QComboBox>("CB_Uhrada1")->currentData().toString(), QStringLiteral("I"));
  EXPECT_EQ(prvek<QLineEdit>("E_Max1")->text(), QStringLiteral("120,35"));
  EXPECT_EQ(prvek<QLineEdit>("E_Dop1")->text(), QStringLiteral("0,00"));
  // Dispensings set the days of validity.
  auto *vydani = prvek<QSpinBox>("E_PocetVydani");
  // The order matters: ending with one dispensing returns the validity to 14 days, and the query
  // after saving counts on exactly that difference between the two dates.
  for (const auto &[n, dni] : {std::pair{2, 182}, {3, 365}, {1, 14}}) {
    vydani->setValue(n);
    EXPECT_EQ(prvek<QSpinBox>("E_PlatiDnu")->value(), dni);
  }
  // A fault is told with its field focused, and the form keeps what was typed.
  spust("Act_Recepty_Ulozeni");
  // takeLast removes the checked message, so a later check cannot be satisfied by this one.
  EXPECT_EQ(zpravy.takeLast(), QStringLiteral("Dávkování musí být vyplněné!"));
  EXPECT_EQ(QApplication::focusWidget(), prvek("E_DS1"));
  EXPECT_EQ(prvek<QLineEdit>("E_Kod1")->text(), QString::fromLatin1(kHvlpJ));
  napis("E_DS1", QStringLiteral("1-0-1"));
  spust("Act_Recepty_Ulozeni");
  EXPECT_EQ(strana->AktRezim, THX_F_DESK13::RezimProhlizeniReceptu);
  EXPECT_EQ(pocet("select count(*) from Recepty where pacId = ? and pracoviste = 'PRAK' and platnostDo - datRecept = interval '14 days'",
                  {pacId}),
            1);
  // The stored maxi is 45.5 while E_Max1 showed 120,35: the field and this column hold different
  // amounts, so one cannot be checked by the other.
  EXPECT_EQ(pocet("select count(*) from ReceptyLeky where kod = ? and uhrada = 'I' and maxi = 45.5", {QString::fromLatin1(kHvlpJ)}), 1);
  EXPECT_EQ(prvek<TVkDBGrid>("G_Recepty")->model()->rowCount(), 1);

  // A correction held on this workstation is refused on the second one.
  spust("Act_Recepty_Oprava");
  EXPECT_EQ(strana->AktRezim, THX_F_DESK13::RezimUpravaReceptu);
  druha = otevri(&otevren2);
  // Cleared just before the attempt, so the one entry expected below comes from the second page's
  // refusal.
  zamceno.clear();
  spust("Act_Recepty_Oprava", druha);
  EXPECT_EQ(zamceno.size(), 1);
  EXPECT_EQ(druha->AktRezim, THX_F_DESK13::RezimProhlizeniReceptu);
  // napis and spust without a page mean strana, so the edit goes on in the first window although
  // the second was opened later. The refused attempt must not have disturbed it.
  napis("E_DS1", QStringLiteral("2-0-2"));
  spust("Act_Recepty_Ulozeni");
  EXPECT_EQ(hodnota("select ds from ReceptyLeky where kod = ?", {QString::fromLatin1(kHvlpJ)}).toString(), QStringLiteral("2-0-2"));

  // A copy takes the lines and gets a new row.
  spust("Act_Recepty_NovyKopie");
  // The copy is made from the row as corrected, so the dosage is 2-0-2 and no longer the one first
  // typed.
  EXPECT_EQ(prvek<QLineEdit>("E_Kod1")->text(), QString::fromLatin1(kHvlpJ));
  EXPECT_EQ(prvek<QLineEdit>("E_DS1")->text(), QStringLiteral("2-0-2"));
  spust("Act_Recepty_Ulozeni");
  EXPECT_EQ(pocet("select count(*) from Recepty"), 2);
  EXPECT_EQ(prvek<TVkDBGrid>("G_Recepty")->model()->rowCount(), 2);

  // Cancelling today's paper prescription deletes it; "No" keeps it.
  odpovedi = {QMessageBox::No};
  // The question comes before anything is deleted; after No both prescriptions are still counted.
  spust("Act_Recepty_Zrus");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Opravdu si přejete zrušit vybraný recept?"));
  EXPECT_EQ(pocet("select count(*) from Recepty"), 2);
  odpovedi = {QMessageBox::Yes};
  spust("Act_Recepty_Zrus");
  EXPECT_EQ(pocet("select count(*) from Recepty"), 1);
  // The drug lines go with their prescription: two prescriptions of one line each leave one line.
  EXPECT_EQ(pocet("select count(*) from ReceptyLeky"), 1);
  EXPECT_EQ(prvek<TVkDBGrid>("G_Recepty")->model()->rowCount(), 1);
}

// The same outcome is wanted from two causes: a code that exists only in the other codebook, and
// one that exists in none. The message names the codebook in use, HLP for SUKL and HVLP for VZP.
TEST_F(StranaReceptuSuite, KodLekuMimoCiselnikNeulozi) {
  // The insurer's drug in the drug agency's lists, which lack it, and a code no codebook has.
  strana = otevri(&otevren);
  const struct {
    const char *ciselnik, *kod, *zprava;
  } pripady[] = {{"SUKL", kHvlpJ, "Zadaný kód HLP neexistuje!"}, {"VZP", "0000099", "Zadaný kód HVLP neexistuje!"}};
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.ciselnik);
    strana->NastavVychoziTypCisLec(QString::fromLatin1(p.ciselnik));
    spust("Act_Recepty_Novy");
    napis("E_Kod1", QString::fromLatin1(p.kod));
    EXPECT_TRUE(prvek<QLineEdit>("E_Naz1")->text().isEmpty()) << "a code the codebook lacks has no name";
    // The dosage is filled in so that the drug code is the only fault left for saving to report.
    napis("E_DS1", QStringLiteral("1-0-1"));
    // Emptied so that the whole list can be compared: saving must give this one message and no
    // other.
    zpravy.clear();
    spust("Act_Recepty_Ulozeni");
    EXPECT_EQ(zpravy, QStringList{QString::fromUtf8(p.zprava)});
    EXPECT_EQ(strana->AktRezim, THX_F_DESK13::RezimUpravaReceptu);
    EXPECT_EQ(QApplication::focusWidget(), prvek("E_Kod1"));
    EXPECT_EQ(pocet("select count(*) from ReceptyLeky"), 0);
    // Going back ends the edit. The next round needs that, because Novy is disabled while a
    // prescription is being written and spust would fail on it.
    odpovedi = {QMessageBox::Yes};
    spust("Act_Recepty_Zpet");
  }
}

TEST_F(StranaReceptuSuite, KodLekuPriPrazdnemCiselnikuNeulozi) {
  // A practice that has not loaded the drug codebooks yet: both are empty. The suite's rows come back after.
  const char *const ciselniky[] = {"CisVZP_HVLP", "CisVZP_IVLP", "CisSUKL_HrazeneLP", "CisSUKL_NehrazeneLP", "CisSUKL_IPLP"};
  // Statements that make tables are not prepared.
  const auto primo = [](const QString &s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  };
  // arg replaces every %1, so one name gives both the table and its backup. The two statements go
  // in one exec, and if the copy fails PostgreSQL does not run the delete after it.
  for (const char *t : ciselniky)
    primo(QStringLiteral("create table zaloha_%1 as select * from %1; delete from %1").arg(QLatin1String(t)));
  // A guard and not code at the end, because it also runs when the test is left early. It fires
  // before TearDown, so the rows are back while the page still exists.
  const auto obnov = qScopeGuard([&] {
    for (const char *t : ciselniky)
      primo(QStringLiteral("insert into %1 select * from zaloha_%1; drop table zaloha_%1").arg(QLatin1String(t)));
  });
  strana = otevri(&otevren);
  // The code typed and left by Tab or by Enter, or saved straight from the code.
  const struct {
    const char *ciselnik, *zprava;
    int klavesa;
  } pripady[] = {{"VZP", "Zadaný kód HVLP neexistuje!", Qt::Key_Tab},   {"VZP", "Zadaný kód HVLP neexistuje!", Qt::Key_Return},
                 {"VZP", "Zadaný kód HVLP neexistuje!", 0},           {"SUKL", "Zadaný kód HLP neexistuje!", Qt::Key_Tab},
                 {"SUKL", "Zadaný kód HLP neexistuje!", Qt::Key_Return}, {"SUKL", "Zadaný kód HLP neexistuje!", 0}};
  for (const auto &p : pripady) {
    SCOPED_TRACE(std::string(p.ciselnik) + " " + std::to_string(p.klavesa));
    strana->NastavVychoziTypCisLec(QString::fromLatin1(p.ciselnik));
    spust("Act_Recepty_Novy");
    napis("E_DS1", QStringLiteral("1-0-1"));
    auto *kod = prvek<QLineEdit>("E_Kod1");
    // The click puts the focus into the code after the dosage was written, so the key sent below
    // to the focused widget leaves this field.
    QTest::mouseClick(kod, Qt::LeftButton);
    QTest::keyClicks(kod, QString::fromLatin1(kHvlpJ));
    if (p.klavesa)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(p.klavesa));
    // Placed after the key, so only messages from saving are compared, not one that leaving the
    // field may have raised.
    zpravy.clear();
    spust("Act_Recepty_Ulozeni");
    EXPECT_EQ(zpravy, QStringList{QString::fromUtf8(p.zprava)});
    EXPECT_EQ(strana->AktRezim, THX_F_DESK13::RezimUpravaReceptu);
    EXPECT_EQ(pocet("select count(*) from ReceptyLeky"), 0);
    odpovedi = {QMessageBox::Yes};
    // If saving went through by mistake the page is already out of the edit and Zpet is disabled;
    // the condition keeps that one failure from raising a second one in spust.
    if (strana->AktRezim == THX_F_DESK13::RezimUpravaReceptu)
      spust("Act_Recepty_Zpet");
  }
}

// Printing runs the same checks as saving, so the prescription is tried first with the dosage
// missing and then complete.
TEST_F(StranaReceptuSuite, TiskBehemPsaniReceptNejdriveUlozi) {
  strana = otevri(&otevren);
  // A fault of the form stops the print before anything is stored or printed.
  spust("Act_Recepty_Novy");
  napis("E_Kod1", QString::fromLatin1(kHvlpJ));
  spust("Act_Recepty_Tisk");
  EXPECT_EQ(zpravy.takeLast(), QStringLiteral("Dávkování musí být vyplněné!"));
  EXPECT_EQ(strana->AktRezim, THX_F_DESK13::RezimUpravaReceptu);
  EXPECT_EQ(pocet("select count(*) from Recepty"), 0);
  // Printed while written: stored first; a print that cannot run (no report host here) is told and the
  // prescription stays stored.
  napis("E_DS1", QStringLiteral("1-0-1"));
  spust("Act_Recepty_Tisk");
  EXPECT_EQ(strana->AktRezim, THX_F_DESK13::RezimProhlizeniReceptu);
  EXPECT_EQ(pocet("select count(*) from Recepty where pacId = ?", {pacId}), 1);
  ASSERT_FALSE(zpravy.isEmpty());
  // Only the beginning is compared, since the rest of the text depends on why the print failed.
  EXPECT_TRUE(zpravy.last().startsWith(QStringLiteral("Při tisku receptu došlo k chybě!"))) << zpravy.last().toStdString();
}

// UzavreniPacienta returns false to keep the patient open and true to let him be closed. The test
// refuses first, checks that nothing was lost, and then agrees.
TEST_F(StranaReceptuSuite, ZavreniPacientaBehemPsaniSePta) {
  strana = otevri(&otevren);
  spust("Act_Recepty_Novy");
  napis("E_Kod1", QString::fromLatin1(kHvlpU));
  odpovedi = {QMessageBox::No};
  EXPECT_FALSE(strana->UzavreniPacienta());
  EXPECT_EQ(zpravy.last(), QStringLiteral("Opravdu si přejete uzavřít rozepsaný recept bez uložení?"));
  EXPECT_EQ(strana->AktRezim, THX_F_DESK13::RezimUpravaReceptu);
  EXPECT_EQ(prvek<QLineEdit>("E_Kod1")->text(), QString::fromLatin1(kHvlpU));
  // Leaving the page and coming back keeps the edit.
  strana->Deaktivace();
  strana->Aktivace();
  EXPECT_EQ(prvek<QLineEdit>("E_Kod1")->text(), QString::fromLatin1(kHvlpU));
  odpovedi = {QMessageBox::Yes};
  EXPECT_TRUE(strana->UzavreniPacienta());
  EXPECT_EQ(strana->AktRezim, THX_F_DESK13::RezimProhlizeniReceptu);
  // Agreeing throws the written prescription away: nothing of it reaches the database.
  EXPECT_EQ(pocet("select count(*) from Recepty"), 0);
}

TEST_F(StranaReceptuSuite, StaryReceptFiltrANastaveni) {
  // Three rows for three rules: one three days old and valid, one from yesterday already invalid,
  // and one from today at another workplace.
  sql("insert into Recepty (id, pacId, pracoviste, datRecept, neplatny) values (gen_random_uuid(), ?, 'PRAK', ?, 0), "
      "(gen_random_uuid(), ?, 'PRAK', ?, 1), (gen_random_uuid(), ?, 'JINE', ?, 0)",
      {pacId, QDate::currentDate().addDays(-3), pacId, QDate::currentDate().addDays(-1), pacId, QDate::currentDate()});
  // ABC is no known codebook, so the page created below has to fall back to SUKL.
  UlozParametr({QStringLiteral("HX_FR_DESK13"), QStringLiteral("Vychozi_TypCisLec"), QStringLiteral("ABC")});
  {
    // A separate page in its own block, gone before the main one opens. It is checked before
    // otevri because that helper sets the codebook itself.
    THX_F_DESK13 s;
    s.FrameCreate(nullptr);
    EXPECT_EQ(s.Vychozi_TypCisLec, QStringLiteral("SUKL"));
    EXPECT_TRUE(s.findChild<QAction *>(QStringLiteral("Act_Recepty_VychoziVyberSUKL"))->isChecked());
    s.FrameDestroy();
  }
  strana = otevri(&otevren);
  auto *g = prvek<TVkDBGrid>("G_Recepty");
  // The other workplace's prescription is not listed; the last row stands current.
  EXPECT_EQ(g->model()->rowCount(), 2);
  EXPECT_EQ(g->currentIndex().row(), 1);
  EXPECT_EQ(prvek<QLabel>("L_PrehledReceptu")->text(), QStringLiteral("Přehled receptů"));
  // Row 0 is the older prescription, still valid; cancelling it below raises the number of invalid
  // ones from one to two.
  g->setCurrentIndex(g->model()->index(0, 2));
  spust("Act_Recepty_Oprava");
  EXPECT_EQ(zpravy.takeLast(), QStringLiteral("Recept z jiných dnů nelze opravovat!"));
  // Older than the tolerance: only marked invalid, then refused.
  spust("Act_Recepty_Zrus");
  // The answer queue is empty, so this question gets Yes and the row is marked, not deleted.
  EXPECT_TRUE(zpravy.takeLast().endsWith(QStringLiteral("Přejete si vybraný recept označit za neplatný?")));
  EXPECT_EQ(pocet("select count(*) from Recepty where neplatny = 1"), 2);
  // The row is selected anew, so the second attempt surely meets the prescription that was just
  // marked.
  g->setCurrentIndex(g->model()->index(0, 2));
  spust("Act_Recepty_Zrus");
  EXPECT_EQ(zpravy.takeLast(), QStringLiteral("Recept z předcházejícího období nelze zrušit!"));

  // The filter dialog: only valid ones.
  QTimer::singleShot(0, [this] {
    // Runs inside the dialog's own event loop: the timer is set before spust, which does not
    // return until the dialog closes. The active modal window may be the form itself or a window
    // that holds it, so both are tried.
    auto *d = qobject_cast<THX_F_DESK131 *>(QApplication::activeModalWidget());
    if (!d)
      d = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->findChild<THX_F_DESK131 *>() : nullptr;
    ASSERT_TRUE(d);
    d->RG_Platnost->setItemIndex(0);
    d->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
  });
  spust("Act_Recepty_Filtr");
  // Item 0 of the radio group corresponds to the filter value 2, so index and value must not be
  // taken for each other.
  EXPECT_EQ(strana->HX_F_DESK13_Filtr.Platnost, 2);
  EXPECT_EQ(prvek<QLabel>("L_PrehledReceptu")->text(), QStringLiteral("Přehled receptů (výběr)"));
  // Both prescriptions of this workplace are invalid by now, so a list of valid ones is empty.
  EXPECT_EQ(g->model()->rowCount(), 0);
}

TEST_F(StranaReceptuSuite, DrivePredepsaneHledaKodemNazvemADoslovne) {
  const QVariant rec = hodnota("insert into Recepty (id, pacId, pracoviste, datRecept) values (gen_random_uuid(), ?, 'PRAK', "
                               "'2025-03-01') returning id",
                               {pacId});
  // The second line has no code and an apostrophe in its name, doubled here only for the SQL
  // literal. It tests the search by code against null and the search by name against a quote.
  sql("insert into ReceptyLeky (id, recId, poradi, typKod, kod, naz, poc, ds) values (gen_random_uuid(), ?, 1, '1', '0000011', "
      "'ACIDUM J', 2, '1-0-1'), (gen_random_uuid(), ?, 2, '0', null, 'Rp. O''Brien mast', 0, 'zevně'), (gen_random_uuid(), ?, 1, "
      "'1', '0000021', 'BETA', 1, '0-0-1')",
      {rec, rec, rec});
  THX_F_DESK132 okno;
  okno.pacId = pacId;
  okno.pracoviste = QStringLiteral("PRAK");
  okno.show();
  okno.NactiLeky();
  // A typed digit switches to searching by code. Two lines have a code starting with 0; the one
  // without a code is left out.
  QTest::keyClicks(okno.E_Hledani, QStringLiteral("0"));
  EXPECT_TRUE(okno.PodleKodu);
  EXPECT_EQ(okno.G_Leky->model()->rowCount(), 2);
  okno.E_Hledani->clear();
  QTest::keyClicks(okno.E_Hledani, QStringLiteral("Rp. O'B"));
  EXPECT_FALSE(okno.PodleKodu);
  ASSERT_EQ(okno.G_Leky->model()->rowCount(), 1);
  // Completed to the first name, the caret after what was typed.
  EXPECT_EQ(okno.E_Hledani->text(), QStringLiteral("Rp. O'Brien mast"));
  // What was typed, Rp. O'B, has seven characters; the caret stays there so that further typing
  // goes on from it.
  EXPECT_EQ(okno.E_Hledani->cursorPosition(), 7);
  // The percent sign has to be sought as a character. Taken as a wildcard it would match every
  // name and return rows.
  EXPECT_EQ(NactiDrivePredepsane(db(), pacId, QStringLiteral("PRAK"), QStringLiteral("%"), false).size(), 0);
  EXPECT_EQ(NactiDrivePredepsane(db(), pacId, QStringLiteral("JINE"), {}, true).size(), 0);
}

TEST_F(StranaReceptuSuite, DrivePredepsaneEscZListuNicNevybere) {
  THX_F_DESK132 okno;
  okno.pacId = pacId;
  okno.pracoviste = QStringLiteral("PRAK");
  // ZobrazLeky does not return until the window closes, so the keys must come from a timer started
  // before it. It polls every 5 ms until the window is visible.
  auto *casovac = new QTimer(&okno);
  casovac->setInterval(5);
  QObject::connect(casovac, &QTimer::timeout, [&okno, casovac] {
    if (!okno.isVisible())
      return;
    // Stopped first, so the keys are sent only once even if handling them lets the timer run
    // again.
    casovac->stop();
    // An empty list: Enter chooses nothing, Esc from the list closes.
    QTest::keyClick(okno.G_Leky, Qt::Key_Return);
    EXPECT_TRUE(okno.isVisible());
    QTest::keyClick(okno.G_Leky, Qt::Key_Escape);
  });
  casovac->start();
  TRec_ReceptyLeky lek{};
  // A marker in the caller's record: closing without a choice must return false and leave it
  // untouched.
  lek.naz = QStringLiteral("beze změny");
  EXPECT_FALSE(okno.ZobrazLeky(lek));
  EXPECT_EQ(lek.naz, QStringLiteral("beze změny"));
}

TEST_F(StranaReceptuSuite, SnimkyObrazovky) {
  const QByteArray cil = qgetenv("HX_SNIMKY");
  // Without the variable the test is skipped. TearDown still runs then, with both page pointers
  // null.
  if (cil.isEmpty())
    GTEST_SKIP() << "HX_SNIMKY names the folder for the pictures";
  strana = otevri(&otevren);
  strana->resize(1366, 768 - 160);
  spust("Act_Recepty_Novy");
  napis("E_Kod1", QString::fromLatin1(kHvlpPrazdny));
  napis("E_DS1", QStringLiteral("1-0-1"));
  prvek<QComboBox>("CB_TypKod2")->setCurrentIndex(0);
  prvek<QComboBox>("CB_ErpPruvodka")->setCurrentIndex(0);
  // Lets the pending layout and painting finish, so the picture shows the filled form.
  QApplication::processEvents();
  strana->grab().save(QString::fromUtf8(cil) + QStringLiteral("/desk13.png"));
  THX_F_DESK131 f;
  f.show();
  QApplication::processEvents();
  f.grab().save(QString::fromUtf8(cil) + QStringLiteral("/desk131.png"));
  THX_F_DESK132 p;
  p.pacId = pacId;
  p.pracoviste = QStringLiteral("PRAK");
  p.show();
  p.NactiLeky();
  QApplication::processEvents();
  p.grab().save(QString::fromUtf8(cil) + QStringLiteral("/desk132.png"));
}

} // namespace
