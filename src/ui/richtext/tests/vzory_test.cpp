// Text-template expansion in the rich-text frame's editor, typed for real: Ctrl+Space after a keyword,
// hot keys of stored templates, swallowed keys, reserved keys and the user-workplace-global precedence.
#include "ui/richtext/VkTextoveVzory.h"

#include "ui/richtext/HX_U_RichView.h"

#include "ui/infra/tests/sezeni_fixture.h"

#include <QtGui/QClipboard>
#include <QtGui/QTextCursor>
#include <QtWidgets/QVBoxLayout>

namespace {

using namespace hx::ui::testing;
using hx::data::RozsahVzoru;

// Types real keys into the rich-text frame's editor and checks which stored template appears. The
// fixture opens the session, registers a template object and shows the frame in a focused window;
// a test then sends keys and compares the plain text. Keywords are looked up through a replaceable
// function, by default in the dictionary below, which SetUp refills for each test. Hot-key
// templates are rows in the database, added by vzor() and filtered by the user and workplace that
// SetUp fixes. The last test needs neither session nor window.
QHash<QString, TRec_VkGlobVzory> &slovnik() {
  static QHash<QString, TRec_VkGlobVzory> s;
  return s;
}

// On a miss it returns false and leaves rec as it was.
bool nactiZeSlovniku(const QString &slovo, TRec_VkGlobVzory &rec) {
  if (!slovnik().contains(slovo))
    return false;
  rec = slovnik().value(slovo);
  return true;
}

// Stands for a lost database connection: the lookup ends in an exception instead of an answer.
bool selhavajiciHledani(const QString &, TRec_VkGlobVzory &) { throw EHX_Databaze(QStringLiteral("spojení ztraceno")); }

class RozbaleniVzoru : public SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    // A fatal failure in the base class only returns from its SetUp. Without this check the code
    // below would go on without a working session.
    if (HasFatalFailure())
      return;
    sql("delete from TextoveVzory");
    // Fixes who is asking: user novak at workplace PRAK. The precedence test depends on these two
    // values.
    hx::data::aktualniRozsahVzoru = [] { return RozsahVzoru{"novak", "PRAK"}; };
    vzory = std::make_unique<TVkGlobTextoveVzory>();
    // The constructor must have registered the object in the global pointer.
    ASSERT_EQ(VkGlobTextoveVzory, vzory.get());
    vzory->SetFunction_Nacti_Rec_VkGlobVzory_KlicoveSlovo(nactiZeSlovniku);
    slovnik().clear();
    slovnik().insert("ra", {QStringLiteral("Rodinná anamnéza bez pozoruhodností."), {}});
    // Has a plain and an RTF text that differ, so a test can see which was used. The RTF one is
    // expected to win.
    slovnik().insert("tuc", {QStringLiteral("prostý"), QStringLiteral("{\\rtf1\\ansi {\\b tu\\u269?n\\u233? p\\u237?smo}}")});

    hostitel = std::make_unique<QWidget>();
    auto *l = new QVBoxLayout(hostitel.get());
    ramec = new THX_F_RichView(hostitel.get());
    l->addWidget(ramec);
    ramec->FrameCreate(hostitel.get());
    hostitel->resize(500, 300);
    // Key events need a shown, active window, so this comes before the focus is set.
    zobrazAktivni(hostitel.get());
    ramec->FrameResize();
    editor()->setFocus();
  }
  void TearDown() override {
    // Destroys the widgets, and ramec with them, while the template object still exists. Then go
    // that object and the scope function, and the base session last.
    hostitel.reset();
    vzory.reset();
    hx::data::aktualniRozsahVzoru = nullptr;
    SezeniSuite::TearDown();
  }

  QTextEdit *editor() const { return ramec->RichViewEdit; }
  QString text() const { return editor()->toPlainText(); }

  // Adds one row whose platnost is 0 for global, 1 for a workplace and 2 for a user. The key comes
  // before the keyword in the arguments, and the text is bound last, as in the column list.
  void vzor(int platnost, const QVariant &user, const QVariant &prac, const QString &textVzor, const QVariant &klavesa,
            const QVariant &slovo = {}) {
    // An argument left out becomes a null of string type, so the column is stored as NULL and not
    // as an empty text.
    const auto nic = [](const QVariant &v) { return v.isValid() ? v : QVariant(QMetaType(QMetaType::QString)); };
    sql("insert into TextoveVzory (platnost, UserName, kod_prac, nazev, klavesa, klicoveSlovo, textVzor) "
        "values (?, ?, ?, 'vzor', ?, ?, ?)",
        {platnost, nic(user), nic(prac), nic(klavesa), nic(slovo), textVzor});
  }

  std::unique_ptr<TVkGlobTextoveVzory> vzory;
  std::unique_ptr<QWidget> hostitel;
  // Owned by hostitel as a child widget, so it is not valid once hostitel is reset.
  THX_F_RichView *ramec = nullptr;
};

TEST_F(RozbaleniVzoru, CtrlSpaceReplacesTheKeywordInOneUndoableStepAndTypesNoSpace) {
  QTest::keyClicks(editor(), "Pacient: ra");
  QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("Pacient: Rodinná anamnéza bez pozoruhodností."));
  EXPECT_FALSE(editor()->textCursor().hasSelection());
  // Removing the keyword and inserting the template must be one undo step. With two, a single undo
  // would leave the text without the keyword.
  editor()->undo();
  EXPECT_EQ(text(), QStringLiteral("Pacient: ra")) << "one undo takes the template back";

  editor()->clear();
  QTest::keyClicks(editor(), "ra");
  QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(text(), QStringLiteral("Rodinná anamnéza bez pozoruhodností.")) << "Shift does not matter";
}

TEST_F(RozbaleniVzoru, UnknownWordStaysWithoutSelectionAndNoSpace) {
  QTest::keyClicks(editor(), "kasel");
  QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("kasel"));
  EXPECT_FALSE(editor()->textCursor().hasSelection());
  // The caret is still behind the fifth letter: looking for the word must not move it.
  EXPECT_EQ(editor()->textCursor().position(), 5);

  // A failing lookup counts as not found, without a message.
  vzory->SetFunction_Nacti_Rec_VkGlobVzory_KlicoveSlovo(selhavajiciHledani);
  QTest::keyClicks(editor(), " ra");
  QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("kasel ra"));
  EXPECT_TRUE(odpovedi.zpravy.empty());
  // Without a lookup nothing is found either.
  vzory->SetFunction_Nacti_Rec_VkGlobVzory_KlicoveSlovo(nullptr);
  // The caret still stands behind "ra", so the same word is tried again, now with no function set.
  QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("kasel ra"));
}

TEST_F(RozbaleniVzoru, ReadOnlyEditorExpandsNothing) {
  QTest::keyClicks(editor(), "ra");
  // Set after typing, because a read-only editor would not take the letters.
  editor()->setReadOnly(true);
  QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("ra"));
  // Called directly, the handler must also report that it did not take the key.
  EXPECT_FALSE(hx::ui::ZpracujKlavesuVzoru(editor(), Qt::Key_Space, Qt::ControlModifier));
}

TEST_F(RozbaleniVzoru, RtfTemplateKeepsItsFormatAndPlainOneTakesTheCurrentFormat) {
  QTest::keyClicks(editor(), "tuc");
  QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
  // Trimming leaves out white space around the inserted text, which is not checked here.
  EXPECT_EQ(text().trimmed(), QStringLiteral("tučné písmo"));
  QTextCursor c(editor()->document());
  // The cursor reports the format of the character before it, here the "u" of the bold word.
  c.setPosition(2);
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);

  editor()->clear();
  QTextCharFormat kurziva;
  kurziva.setFontItalic(true);
  // Sets the normal weight explicitly, so bold left from the first half can't decide the check at
  // the end.
  kurziva.setFontWeight(QFont::Normal);
  editor()->setCurrentCharFormat(kurziva);
  QTest::keyClicks(editor(), "ra");
  QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
  c = QTextCursor(editor()->document());
  c.setPosition(5);
  EXPECT_TRUE(c.charFormat().fontItalic()) << "plain text in the current formatting";
  EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(RozbaleniVzoru, HotKeyInsertsAtTheCaretButNeverTakesCopy) {
  vzor(0, {}, {}, QStringLiteral("TK 120/80"), "F5");
  // A stored template for Ctrl+C must lose against copying.
  vzor(0, {}, {}, QStringLiteral("zkopírováno vzorem"), "Ctrl+C");
  editor()->insertPlainText(QStringLiteral("Nález: "));
  QTest::keyClick(editor(), Qt::Key_F5);
  EXPECT_EQ(text(), QStringLiteral("Nález: TK 120/80"));
  EXPECT_FALSE(ramec->RichViewEdit->jeZachycenaKlavesa()) << "the key's release was swallowed and the state ended";

  // With everything selected, an inserted template would replace the whole text, so the unchanged
  // text proves that none came.
  editor()->selectAll();
  QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("Nález: TK 120/80"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Nález: TK 120/80")) << "copy works as usual";

  // A plain letter never looks for a template.
  QTest::keyClick(editor(), Qt::Key_End);
  QTest::keyClicks(editor(), "x");
  EXPECT_EQ(text(), QStringLiteral("Nález: TK 120/80x"));
}

TEST_F(RozbaleniVzoru, TheUsersTemplateWinsOverTheWorkplacesAndTheGlobalOne) {
  // Swaps the dictionary for the database lookup, so keyword and hot key draw on the same rows.
  vzory->SetFunction_Nacti_Rec_VkGlobVzory_KlicoveSlovo(NactiRec_VkGlobVzory_KlicoveSlovo);
  vzor(0, {}, {}, QStringLiteral("globální"), "Shift+F6", "bk");
  vzor(1, {}, "PRAK", QStringLiteral("pracoviště"), "Shift+F6", "bk");
  vzor(2, "novak", {}, QStringLiteral("vlastní"), "Shift+F6", "bk");
  // A row of another user with the same key and keyword, which must not be offered to novak.
  vzor(2, "svoboda", {}, QStringLiteral("cizí"), "Shift+F6", "bk");
  QTest::keyClicks(editor(), "bk");
  QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("vlastní"));
  QTest::keyClick(editor(), Qt::Key_F6, Qt::ShiftModifier);
  // The word stands twice: first from the keyword, then from the hot key at the caret. Both ways
  // follow the same precedence.
  EXPECT_EQ(text(), QStringLiteral("vlastnívlastní"));

  sql("delete from TextoveVzory where platnost = 2");
  editor()->clear();
  QTest::keyClicks(editor(), "bk");
  QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("pracoviště"));
  // The workplace row goes while its text is still in the editor. The next key finds the global
  // row, so the lookup reads the current data.
  sql("delete from TextoveVzory where platnost = 1");
  QTest::keyClick(editor(), Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(text(), QStringLiteral("pracovištěglobální"));
}

TEST(KlicovaKlavesa, CtrlAndSpaceWhateverElseIsHeld) {
  EXPECT_TRUE(TVkGlobTextoveVzory::JeKlavesaKlicovouKlavesou(Qt::Key_Space, Qt::ControlModifier));
  // Another modifier next to Ctrl does not matter, while Shift without Ctrl is not enough.
  EXPECT_TRUE(TVkGlobTextoveVzory::JeKlavesaKlicovouKlavesou(Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier));
  EXPECT_FALSE(TVkGlobTextoveVzory::JeKlavesaKlicovouKlavesou(Qt::Key_Space, Qt::ShiftModifier));
  EXPECT_FALSE(TVkGlobTextoveVzory::JeKlavesaKlicovouKlavesou(Qt::Key_Enter, Qt::ControlModifier));
  // The temporary object is ready without a lookup function. It is destroyed at the end of this
  // statement, so the global pointer must be null on the next line.
  EXPECT_TRUE(TVkGlobTextoveVzory().JePripraveno());
  EXPECT_EQ(VkGlobTextoveVzory, nullptr) << "a freed instance leaves no dangling pointer";
}

} // namespace
