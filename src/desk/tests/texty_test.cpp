// The text templates and magistraliter preparations: uniqueness within a scope, the hot-key lookup of the editors,
// the RTF kept whole, the pick and storing entries of the record editors, the row held while editing, and the modal
// pick of a preparation.
#include "desk_fixture.h"

#include "desk/HX_U_DESK21.h"
#include "desk/HX_U_DESK23.h"
#include "desk/texty.h"

#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/multimedia/HX_U_IMG01.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

namespace {

using namespace hx::desk::testing;

// Both tables start empty for each test, so row counts and picks see just the rows the test stores
// itself. The helpers build a template record for a chosen scope and store it through the same
// function the program uses.
class Texty : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    sql(QStringLiteral("delete from TextoveVzory"));
    sql(QStringLiteral("delete from Magistraliter"));
    // The hot-key lookup gets no scope argument, so the current user and workplace come from this
    // hook. PRAK is also the code vzor() writes into workplace templates; change both together.
    hx::data::aktualniRozsahVzoru = [] { return hx::data::RozsahVzoru{uzivatel(), QStringLiteral("PRAK")}; };
  }
  void TearDown() override {
    hx::data::aktualniRozsahVzoru = nullptr;
    // The cast gives both window pointers one common type for the list, and a null pointer stays
    // null and is skipped. An edit left open by a test is abandoned with Zpet before the window is
    // closed, and the pending events run before the base class tears down.
    for (hx::desk::TOknoTextu *okno : {static_cast<hx::desk::TOknoTextu *>(HX_F_DESK21), static_cast<hx::desk::TOknoTextu *>(HX_F_DESK23)})
      if (okno) {
        okno->Zpet();
        okno->Zavri();
      }
    zpracuj();
    DeskSuite::TearDown();
  }
  // The owner columns follow from platnost: a user template gets UserName (kdo, or the current
  // user when kdo is empty), a workplace template gets kod_prac, and a global one leaves both
  // empty.
  static TRec_Vzory vzor(const char *nazev, qint32 platnost, const char *klavesa = "", const char *slovo = "",
                         const char *vychozi = "", const QString &kdo = {}) {
    TRec_Vzory r = VratPrazdnyRec_Vzory();
    r.nazev = QString::fromUtf8(nazev);
    r.platnost = platnost;
    r.klavesa = QString::fromUtf8(klavesa);
    r.klicoveSlovo = QString::fromUtf8(slovo);
    r.identifikace = QString::fromUtf8(vychozi);
    // A template counts as a default one exactly when vychozi names what it is the default for, so
    // the flag and identifikace cannot disagree in the tests.
    r.vychozi = !r.identifikace.isEmpty();
    r.UserName = platnost == hx::desk::PlatnostUzivatel ? (kdo.isEmpty() ? uzivatel() : kdo) : QString();
    r.kod_prac = platnost == hx::desk::PlatnostPracoviste ? QStringLiteral("PRAK") : QString();
    // The text is derived from the name: "Ctrl F1" gives {\rtf1\ansi Ctrl F1\par}. The backslashes
    // matter, as the hot-key test compares this text after a round trip through the database.
    r.textVzorRTF = QStringLiteral("{\\rtf1\\ansi ") + r.nazev + QStringLiteral("\\par}");
    return r;
  }
  static qint32 uloz(const TRec_Vzory &r) { return hx::desk::UlozVzorDoDb(db(), r); }
};

// Three stored templates hold the taken values and the table lists candidates against them. The
// candidates are only checked and not stored, so the cases do not influence each other.
TEST_F(Texty, NamesHotKeysAndKeywordsAreUniqueWithinOneScopeOnly) {
  using namespace hx::desk;
  const qint32 globalni = uloz(vzor("Kontrola", PlatnostGlobalni, "Ctrl+A", "kon"));
  uloz(vzor("Anamnéza", PlatnostGlobalni, "", "", "anamneza"));
  // The key is stored with a trailing blank on purpose; both the clash check and the lookup are
  // later asked for "Ctrl+F1" without it.
  uloz(vzor("Ctrl F1", PlatnostGlobalni, "Ctrl+F1 "));
  struct Pripad {
    const char *popis;
    TRec_Vzory rec;
    bool kolize;
  } pripady[] = {
      {"the user's own hot key beside a global one", vzor("Moje", PlatnostUzivatel, "Ctrl+A"), false},
      {"the same hot key globally", vzor("Jiná", PlatnostGlobalni, "Ctrl+A"), true},
      {"the same keyword globally", vzor("Jiná", PlatnostGlobalni, "", "kon"), true},
      {"the same name globally", vzor("Kontrola", PlatnostGlobalni), true},
      {"a hot key stored with its trailing blank", vzor("Jiná", PlatnostGlobalni, "Ctrl+F1"), true},
      {"a second default anamnesis in the scope", vzor("Druhá", PlatnostGlobalni, "", "", "anamneza"), true},
      {"a default anamnesis of another user", vzor("Druhá", PlatnostUzivatel, "", "", "anamneza", QStringLiteral("jiny")), false},
      {"a default template named like an ordinary one", vzor("Kontrola", PlatnostGlobalni, "", "", "dekurs"), false},
  };
  for (const Pripad &p : pripady)
    EXPECT_EQ(KolizeVzoru(db(), p.rec), p.kolize) << p.popis;
  TRec_Vzory sam = vzor("Kontrola", PlatnostGlobalni, "Ctrl+A", "kon");
  // Name, hot key and keyword all equal the stored row, so only the id can tell the check that
  // this is the same template.
  sam.id = globalni;
  EXPECT_FALSE(KolizeVzoru(db(), sam)) << "a template saved unchanged is no clash with itself";

  // The editor's lookup takes the user's own before the global one, and finds a key stored with its blank.
  const qint32 vlastni = uloz(vzor("Moje", PlatnostUzivatel, "Ctrl+A"));
  TRec_Vzory nalezeny;
  ASSERT_TRUE(NactiRec_Vzory_Klavesa(QStringLiteral("Ctrl+A"), nalezeny));
  EXPECT_EQ(nalezeny.id, vlastni);
  ASSERT_TRUE(NactiRec_Vzory_Klavesa(QStringLiteral("Ctrl+F1"), nalezeny));
  EXPECT_EQ(nalezeny.nazev, "Ctrl F1");
  EXPECT_EQ(nalezeny.textVzorRTF, "{\\rtf1\\ansi Ctrl F1\\par}") << "the RTF comes back whole, backslashes included";
  // Pins the length of the key list: adding or dropping a key fails here until the number is
  // changed with it.
  EXPECT_EQ(hx::desk::klavesyVzoru().size(), 134);
}

// The scope of the first preparation is left as the empty record sets it. The last check relies on
// that being the global one.
TEST_F(Texty, APreparationNameIsUniqueInItsScopeAndAnEmptyDosageIsStoredAsNull) {
  using namespace hx::desk;
  TRec_Magistr m = VratPrazdnyRec_Magistr();
  m.nazev = QStringLiteral("Mast");
  m.textLek = QStringLiteral("Rp.\tAcidi salicylici 1,0");
  const qint32 id = UlozMagistrDoDb(db(), m);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Magistraliter where id = ? and ds is null"), {id}), 1);
  // The new id was returned and not written into m, so m is judged as a second preparation of the
  // same name.
  EXPECT_TRUE(KolizeMagistr(db(), m));
  TRec_Magistr jinde = m;
  jinde.platnost = PlatnostPracoviste;
  jinde.kod_prac = QStringLiteral("PRAK");
  EXPECT_FALSE(KolizeMagistr(db(), jinde));
  const qint32 druhy = UlozMagistrDoDb(db(), jinde);
  // With its own id set, the workplace row is not compared with itself. The clash reported after
  // the move to the global scope therefore comes from the first "Mast".
  jinde.id = druhy;
  jinde.platnost = PlatnostGlobalni;
  jinde.kod_prac.clear();
  EXPECT_TRUE(KolizeMagistr(db(), jinde)) << "renaming into a taken name of the scope";
}

// The window is opened by the pick entry and then reused for storing a phrase, so the second half
// also shows that a finished pick leaves it usable.
TEST_F(Texty, ThePickCallsBackOnceAndAStoredPhraseLeftWithBackIsNotStored) {
  const qint32 id = uloz(vzor("Pohovor", hx::desk::PlatnostGlobalni));
  QList<qint32> vybrane;
  ASSERT_TRUE(hx::ui::vyberVzoru());
  // The call returns before anything is picked; the callback runs later, when Return is pressed in
  // the list.
  hx::ui::vyberVzoru()([&vybrane](TRec_Vzory &r) { vybrane << r.id; });
  ASSERT_TRUE(HX_F_DESK21);
  THX_F_DESK21 *o = HX_F_DESK21;
  ASSERT_EQ(o->PocetRadku(), 1);
  o->G_Prehled->setFocus();
  QTest::keyClick(o->G_Prehled, Qt::Key_Return);
  QTest::keyClick(o->G_Prehled, Qt::Key_Return);
  EXPECT_EQ(vybrane, QList<qint32>{id}) << "a callback serves one pick";

  o->UlozFrazi(QStringLiteral("{\\rtf1 fráze\\par}"));
  EXPECT_EQ(o->AktRezim, hx::desk::TOknoTextu::RezimUprava);
  EXPECT_EQ(o->RG_Platnost->itemIndex(), hx::desk::PlatnostUzivatel);
  EXPECT_FALSE(o->E_Vyhledavani->isEnabled()) << "no search while an edit holds its row";
  // A QPointer turns null when its object is destroyed, so the check below sees a real deletion
  // and not just a hidden window.
  const QPointer<THX_F_DESK21> ukazatel(o);
  o->Zpet();
  zpracuj();
  EXPECT_TRUE(ukazatel.isNull()) << "the storing window closes after Back";
  // The one row left is "Pohovor" from the start of the test.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from TextoveVzory")), 1);
}

TEST_F(Texty, AnEditHoldsTheRowAndAnotherSessionsLockIsReported) {
  const qint32 id = uloz(vzor("Zpráva", hx::desk::PlatnostGlobalni));
  Vytvor_HX_F_DESK21();
  THX_F_DESK21 *o = HX_F_DESK21;
  o->PrehledVzoru(TRec_Vzory{});
  o->Oprava();
  ASSERT_EQ(o->AktRezim, hx::desk::TOknoTextu::RezimUprava);
  EXPECT_EQ(o->FormCaption(), "Textové vzory - úprava vzoru");
  // This query must run on a connection other than the one holding the edit, as a session does not
  // conflict with its own lock. With nowait the statement fails at once; a plain "for update"
  // would wait for a lock that this same thread has to release.
  QSqlQuery jiny(db());
  EXPECT_FALSE(jiny.exec(QStringLiteral("select 1 from TextoveVzory where id = %1 for update nowait").arg(id)))
      << "the row is held while it is edited";
  o->E_KlicoveSlovo->setText(QStringLiteral("zpr"));
  o->Ulozeni();
  EXPECT_EQ(o->AktRezim, hx::desk::TOknoTextu::RezimProhlizeni);
  EXPECT_EQ(hodnota(QStringLiteral("select klicoveSlovo from TextoveVzory where id = ?"), {id}).toString(), "zpr");

  // Another session holds the row: the edit does not start and the locked-row message is shown.
  QSqlDatabase drzi = db();
  // The transaction keeps the row lock alive after the select. Under autocommit the lock would end
  // with the statement and the edit would start normally.
  ASSERT_TRUE(drzi.transaction());
  sql(QStringLiteral("select 1 from TextoveVzory where id = ? for update"), {id});
  o->Oprava();
  drzi.rollback();
  EXPECT_EQ(o->AktRezim, hx::desk::TOknoTextu::RezimProhlizeni);
  // The first edit got its row and added no message, so the count of one belongs to the refused
  // edit alone.
  EXPECT_EQ(zamceno.size(), 1);
}

TEST_F(Texty, ACorrectionWhoseSaveFailedStillHoldsItsRow) {
  const qint32 id = uloz(vzor("Zpráva", hx::desk::PlatnostGlobalni));
  // The database refuses the keyword "chyba", so the first save fails and the second one, with
  // "zpr", goes through.
  const auto odmitnuti = odmitniZmenu(QStringLiteral("TextoveVzory"), QStringLiteral("klicoveSlovo"), QStringLiteral("chyba"));
  Vytvor_HX_F_DESK21();
  THX_F_DESK21 *o = HX_F_DESK21;
  o->PrehledVzoru(TRec_Vzory{});
  o->Oprava();
  ASSERT_EQ(o->AktRezim, hx::desk::TOknoTextu::RezimUprava);
  o->E_KlicoveSlovo->setText(QStringLiteral("chyba"));
  o->Ulozeni();
  ASSERT_EQ(o->AktRezim, hx::desk::TOknoTextu::RezimUprava) << "the typed text stays for another try";
  QSqlQuery jiny(db());
  // Were the lock dropped with the failed save, another session could change the row between the
  // two attempts.
  EXPECT_FALSE(jiny.exec(QStringLiteral("select 1 from TextoveVzory where id = %1 for update nowait").arg(id)))
      << "the row is still held for the correction";
  o->E_KlicoveSlovo->setText(QStringLiteral("zpr"));
  o->Ulozeni();
  EXPECT_EQ(o->AktRezim, hx::desk::TOknoTextu::RezimProhlizeni);
  EXPECT_EQ(hodnota(QStringLiteral("select klicoveSlovo from TextoveVzory where id = ?"), {id}).toString(), "zpr");
}

// The same window works in two ways: VyberLek waits for a choice and hands the record back, while
// PrehledMagistr shows a plain list in which Return picks nothing.
TEST_F(Texty, APreparationIsPickedModallyWithItsTextAndDosageAndTheMdiListDoesNotPick) {
  TRec_Magistr m = VratPrazdnyRec_Magistr();
  m.nazev = QStringLiteral("Roztok");
  m.textLek = QStringLiteral("Rp. Sol. Jarisch 200,0");
  m.ds = QStringLiteral("zevně");
  const qint32 id = hx::desk::UlozMagistrDoDb(db(), m);
  Vytvor_HX_F_DESK23();
  THX_F_DESK23 *o = HX_F_DESK23;
  // This has to be arranged before VyberLek, which does not return until a choice is made. Return
  // is pressed only once the list shows its single row.
  vModalnimOkne<THX_F_DESK23>(casovace.get(), HX_F_DESK23, [](THX_F_DESK23 *w) { return w->PocetRadku() == 1; },
                              [](THX_F_DESK23 *w) { QTest::keyClick(w->G_Prehled, Qt::Key_Return); });
  TRec_Magistr vybrany;
  ASSERT_TRUE(o->VyberLek(vybrany));
  EXPECT_EQ(vybrany.id, id);
  EXPECT_EQ(vybrany.textLek, m.textLek);
  EXPECT_EQ(vybrany.ds, m.ds);

  o->PrehledMagistr(TRec_Magistr{});
  // Cleared by hand after the modal pick, so that a true value could come only from the next key
  // press.
  o->Vybrano = false;
  QTest::keyClick(o->G_Prehled, Qt::Key_Return);
  EXPECT_FALSE(o->Vybrano);
  EXPECT_TRUE(o->isVisible());
}

} // namespace
