// The own controls and the base form: emphasis colour, read-only, Enter as Tab, password reveal.
#include "core/data/UzivatelParametry.h"
#include "ui/infra/VkCheckListBox.h"
#include "ui/infra/VkColorComboBox.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDBLookupEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkDateTimePicker.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/VkForm.h"
#include "ui/infra/VkListView.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/VkRichEdit.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/VkValidateEdit.h"
#include "ui/infra/ikona.h"
#include "ui/infra/barvy.h"
#include "ui/infra/maska.h"

#include "ui_fixture.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QStandardItemModel>
#include <QtGui/QScreen>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace {

using hx::ui::testing::klikniNaCastData;
using hx::ui::testing::otocKoleckem;
using hx::ui::testing::VolbyOvladani;
using hx::ui::testing::zobrazAktivni;

// The background as the control's own palette gives it now; the tests compare it before, during
// and after the focus.
QColor zaklad(const QWidget *w) { return w->palette().color(QPalette::Base); }
// The emphasis colour expected when the options name none: the application's tool tip background.
QColor infoBk() { return QApplication::palette().color(QPalette::ToolTipBase); }

/// A window with two edits around the control under test, so that focus can come and go.
struct Okno {
  TVkForm form;
  TVkEdit *pred = new TVkEdit(&form);
  QWidget *control;
  TVkEdit *za = new TVkEdit(&form);
  // The form takes over the control, so a test may pass a bare new and leave the deleting to the
  // form.
  explicit Okno(QWidget *c) : control(c) {
    control->setParent(&form);
    auto *l = new QVBoxLayout(&form);
    l->addWidget(pred);
    l->addWidget(control);
    l->addWidget(za);
    zobrazAktivni(&form);
  }
  // Events still queued after the change of focus are handled before the caller reads a colour.
  void fokus(QWidget *w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
};

// One row of the table of controls: the name shown in the test's name, a factory that makes a
// fresh control for each test, and the way to make it read-only.
struct Druh {
  const char *nazev;
  std::function<QWidget *()> vytvor;
  /// Makes the control read-only; null for the classes whose colour ignores read-only.
  std::function<void(QWidget *, bool)> jenCteni;
};

// The cast is unchecked, so T must be the class the same row's factory makes. Going through T
// calls the setReadOnly that T itself offers, which matters because the toolkit's own is not
// virtual.
template <class T> std::function<void(QWidget *, bool)> cteni() {
  return [](QWidget *w, bool b) { static_cast<T *>(w)->setReadOnly(b); };
}

// Every row runs through both KazdyOvladac tests. A null third member sends the first test to the
// branch that expects the emphasis to stay, and makes the second one skip the read-only step.
const Druh kDruhy[] = {
    {"TVkEdit", [] { return new TVkEdit; }, cteni<TVkEdit>()},
    {"TVkMaskEdit", [] { return new TVkMaskEdit; }, cteni<TVkMaskEdit>()},
    {"TVkSpinEdit", [] { return new TVkSpinEdit; }, cteni<TVkSpinEdit>()},
    {"TVkComboEdit", [] { return new TVkComboEdit; }, cteni<TVkComboEdit>()},
    {"TVkValidateEdit", [] { return new TVkValidateEdit; }, cteni<TVkValidateEdit>()},
    {"TVkDateEdit", [] { return new TVkDateEdit; }, cteni<TVkDateEdit>()},
    {"TVkFilenameEdit", [] { return new TVkFilenameEdit; }, cteni<TVkFilenameEdit>()},
    {"TVkDirectoryEdit", [] { return new TVkDirectoryEdit; }, cteni<TVkDirectoryEdit>()},
    {"TVkDBLookupEdit", [] { return new TVkDBLookupEdit; }, cteni<TVkDBLookupEdit>()},
    {"TVkMemo", [] { return new TVkMemo; }, cteni<TVkMemo>()},
    {"TVkRichEdit", [] { return new TVkRichEdit; }, cteni<TVkRichEdit>()},
    {"TVkComboBox", [] { return new TVkComboBox; }, cteni<TVkComboBox>()},
    {"TVkColorComboBox", [] { return new TVkColorComboBox; }, cteni<TVkColorComboBox>()},
    {"TVkDBGrid", [] { return new TVkDBGrid; }, nullptr},
    {"TVkListView", [] { return new TVkListView; }, nullptr},
    {"TVkCheckListBox", [] { return new TVkCheckListBox; }, nullptr},
    {"TVkDateTimePicker", [] { return new TVkDateTimePicker; }, nullptr},
};

class KazdyOvladac : public ::testing::TestWithParam<Druh> {};

TEST_P(KazdyOvladac, FocusedEditableControlIsEmphasisedAndReturnsToItsInitialColour) {
  // The first value switches the change of colours on, the second Enter as Tab. The options are
  // declared before the window, so they are destroyed after it and the controls find them until
  // the end.
  VolbyOvladani volby(true, false);
  Okno o(GetParam().vytvor());
  // Taken before the control is given the focus: this is the colour that must come back, whatever
  // the class started with.
  const QColor puvodni = zaklad(o.control);
  o.fokus(o.control);
  ASSERT_TRUE(o.control->hasFocus());
  EXPECT_EQ(zaklad(o.control), infoBk());
  o.fokus(o.za);
  EXPECT_EQ(zaklad(o.control), puvodni);

  // Read-only while focused: the classes that test read-only go back to their colour at once; the
  // others (grid, lists, picker) stay emphasised whether their data are editable or not.
  o.fokus(o.control);
  if (const auto &jenCteni = GetParam().jenCteni) {
    jenCteni(o.control, true);
    EXPECT_EQ(zaklad(o.control), puvodni);
    jenCteni(o.control, false);
    EXPECT_EQ(zaklad(o.control), infoBk());
    // Read-only is now set while the control is emphasised, then the focus goes away and comes
    // back. The control must neither return to the emphasis nor remember it as its initial colour.
    jenCteni(o.control, true);
    o.fokus(o.za);
    o.fokus(o.control);
    EXPECT_EQ(zaklad(o.control), puvodni) << "a read-only control that gets the focus keeps its colour";
  } else {
    EXPECT_EQ(zaklad(o.control), infoBk());
  }
}

// Goes through focus, read-only, disabling and enabling, each a moment at which a control might
// repaint itself, and expects the colour to stay the same with the option off.
TEST_P(KazdyOvladac, ColourChangingOffTouchesNothing) {
  VolbyOvladani volby(false, false);
  Okno o(GetParam().vytvor());
  const QColor puvodni = zaklad(o.control);
  o.fokus(o.control);
  EXPECT_EQ(zaklad(o.control), puvodni);
  if (const auto &jenCteni = GetParam().jenCteni)
    jenCteni(o.control, true);
  o.control->setEnabled(false);
  o.control->setEnabled(true);
  o.fokus(o.za);
  EXPECT_EQ(zaklad(o.control), puvodni);
  // The attribute is set by any call of setPalette that gives the widget a palette of its own.
  // Checking it catches a control that sets its old colour again, which comparing the colours
  // alone would not show.
  EXPECT_FALSE(o.control->testAttribute(Qt::WA_SetPalette));
}

// The class name becomes the last part of the test's name. GoogleTest accepts only letters, digits
// and underscores there, and the names must differ from one another.
INSTANTIATE_TEST_SUITE_P(Vk, KazdyOvladac, ::testing::ValuesIn(kDruhy),
                         [](const auto &info) { return std::string(info.param.nazev); });

TEST(Zvyrazneni, ColourTextIsReadAtEveryUse) {
  VolbyOvladani volby(true, false, QStringLiteral("clYellow"));
  // The control is made while the option says yellow; the text is then changed under it, so a
  // colour worked out once at creation would be found out below.
  Okno o(new TVkEdit);
  o.fokus(o.control);
  EXPECT_EQ(zaklad(o.control), QColor(255, 255, 0));
  volby.barvy.barvaZvyraznenehoObjektu = QStringLiteral("255"); // a number in the Windows encoding: red
  // The new text takes effect on the next entry, so the focus has to leave and come back.
  o.fokus(o.za);
  o.fokus(o.control);
  EXPECT_EQ(zaklad(o.control), QColor(255, 0, 0));
  // The controls reach the options through this global pointer, so they must cope with its being
  // null at any time, even while one of them is emphasised.
  VkBarvyNastaveni = nullptr; // the options gone: no colour is touched any more
  o.fokus(o.za);
  // The red stays although the focus has left: without the options even the return to the initial
  // colour is not made.
  EXPECT_EQ(zaklad(o.control), QColor(255, 0, 0));
}

TEST(Zvyrazneni, TheUsersOptionsReachTheTwoObjects) {
  TUzivatelParametry uzivatel;
  uzivatel.EmphasisingObjects = true;
  uzivatel.EmphasisingObjectsColor = QStringLiteral("clAqua");
  uzivatel.EnterAsTab = true;
  // The two option objects are created by the VolbyOvladani below, so this first call has nowhere
  // to put the values and must simply return.
  PrevezmiVolbyOvladani(uzivatel); // before the objects exist: nothing happens
  VolbyOvladani volby(false, false);
  // The same call now copies all three values over the false, false the objects started with.
  PrevezmiVolbyOvladani(uzivatel);
  EXPECT_TRUE(volby.barvy.menitBarvy);
  EXPECT_EQ(volby.barvy.barvaZvyraznenehoObjektu, "clAqua");
  EXPECT_TRUE(volby.ovladani.EnterAsTab);
}

TEST(Zvyrazneni, CteniOnAFocusedMemoRestoresItsColourAtOnce) {
  VolbyOvladani volby(true, false);
  auto *memo = new TVkMemo;
  Okno o(memo);
  const QColor puvodni = zaklad(memo);
  o.fokus(memo);
  EXPECT_EQ(zaklad(memo), infoBk());
  // Setting Cteni while the memo has the focus must both make it read-only and take the emphasis
  // off, without waiting for the focus to leave.
  memo->setCteni(true);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_TRUE(memo->Cteni());
  EXPECT_EQ(zaklad(memo), puvodni);
  // By name this time, as a form loader would do it. If the class did not declare the property, Qt
  // would only store a dynamic one and the colour would not change.
  memo->setProperty("Cteni", false);
  EXPECT_EQ(zaklad(memo), infoBk());
}

TEST(Zvyrazneni, ColourNamesAndNumbers) {
  struct Radek {
    const char *text;
    std::optional<hx::ui::TColor> barva;
  } radky[] = {
      {"clInfoBk", hx::ui::clInfoBk}, {"clinfobk", hx::ui::clInfoBk},   {"clRed", 0x0000FF},
      {"$00FF0000", 0xFF0000},       {"-16777208", hx::ui::clWindowText}, {"clNone", hx::ui::clNone},
      {"žlutá", std::nullopt},       {"", std::nullopt},
  };
  // Names are read without regard to case, and a text that is no colour gives no value instead of
  // some default. The negative number is a system colour: -16777208 is 0xFF000008 in 32 bits,
  // which is clWindowText.
  for (const Radek &r : radky)
    EXPECT_EQ(hx::ui::barvaZTextu(QString::fromUtf8(r.text)), r.barva) << r.text;
  EXPECT_EQ(hx::ui::textBarvy(hx::ui::clInfoBk), "clInfoBk");
  // A colour without a name is written as a dollar sign and eight hexadecimal digits, padded with
  // zeros, a form that barvaZTextu reads back.
  EXPECT_EQ(hx::ui::textBarvy(0x123456), "$00123456");
  // The lowest byte is red and the third one blue, the reverse of Qt's order: 0x0000FF is pure
  // red, and pure blue gives 0xFF0000.
  EXPECT_EQ(hx::ui::qtBarva(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(hx::ui::tBarva(QColor(0, 0, 255)), 0xFF0000);
  // "No colour" becomes an invalid QColor, which a caller can tell from black.
  EXPECT_FALSE(hx::ui::qtBarva(hx::ui::clNone).isValid());
}

// --- Enter as Tab ------------------------------------------------------------------------------

struct FormularEnter {
  TVkForm form;
  // Members are created in the order they are declared, and Qt's tab order follows creation.
  // Moving one of these lines changes where Enter goes next.
  TVkEdit *E_Prvni = new TVkEdit(&form);
  TVkEdit *E_Druhy = new TVkEdit(&form);
  TVkMemo *M_Poznamka = new TVkMemo(&form);
  QPushButton *B_Ulozit = new QPushButton(QStringLiteral("Uložit"), &form);
  QPushButton *B_OK = new QPushButton(QStringLiteral("OK"), &form);
  int ulozeno = 0;
  int ok = 0;
  FormularEnter() {
    auto *l = new QVBoxLayout(&form);
    for (QWidget *w : {static_cast<QWidget *>(E_Prvni), static_cast<QWidget *>(E_Druhy), static_cast<QWidget *>(M_Poznamka),
                       static_cast<QWidget *>(B_Ulozit), static_cast<QWidget *>(B_OK)})
      l->addWidget(w);
    // The default button is what a dialog runs on Enter when nothing else takes the key, so the ok
    // counter shows whether the key got that far.
    B_OK->setDefault(true);
    // The lambda keeps the address of this object, so a FormularEnter must stay where it was built
    // and cannot be copied or moved.
    QObject::connect(B_Ulozit, &QPushButton::clicked, [this] { ++ulozeno; });
    QObject::connect(B_OK, &QPushButton::clicked, [this] { ++ok; });
    zobrazAktivni(&form);
  }
};

TEST(EnterAsTab, EnterMovesToTheNextControlAndShiftEnterBack) {
  VolbyOvladani volby(false, true);
  FormularEnter f;
  f.E_Prvni->setFocus();
  QTest::keyClick(f.E_Prvni, Qt::Key_Return);
  EXPECT_TRUE(f.E_Druhy->hasFocus());
  QTest::keyClick(f.E_Druhy, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(f.E_Prvni->hasFocus());
  // The Enter key of the numeric block is a different key code and comes with a modifier of its
  // own. That modifier must not be taken for Shift or make the form ignore the key.
  QTest::keyClick(f.E_Prvni, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(f.E_Druhy->hasFocus());
  // Three moves and no press of OK: an Enter turned into Tab must not reach the default button as
  // well.
  EXPECT_EQ(f.ok, 0);
}

TEST(EnterAsTab, AMultiLineEditorKeepsEnterForALineBreak) {
  VolbyOvladani volby(false, true);
  FormularEnter f;
  f.M_Poznamka->setFocus();
  QTest::keyClicks(f.M_Poznamka, QStringLiteral("a"));
  QTest::keyClick(f.M_Poznamka, Qt::Key_Return);
  QTest::keyClicks(f.M_Poznamka, QStringLiteral("b"));
  // The line break stands between the two letters, so Enter was neither dropped nor used to move
  // the focus.
  EXPECT_EQ(f.M_Poznamka->toPlainText(), "a\nb");
  EXPECT_TRUE(f.M_Poznamka->hasFocus());
}

TEST(EnterAsTab, EnterOnAPushButtonPressesIt) {
  VolbyOvladani volby(false, true);
  FormularEnter f;
  f.B_Ulozit->setFocus();
  QTest::keyClick(f.B_Ulozit, Qt::Key_Return);
  // The focused button is pressed once, and OK, the default one, is not: Enter neither moves on
  // nor runs both.
  EXPECT_EQ(f.ulozeno, 1);
  EXPECT_EQ(f.ok, 0);
  EXPECT_TRUE(f.B_Ulozit->hasFocus());
}

TEST(EnterAsTab, OptionOffOrWindowOptedOutRunsTheDefaultButton) {
  {
    // With the behaviour off, Enter is left to the dialog: the focus stays and the default button
    // runs.
    VolbyOvladani volby(false, false);
    FormularEnter f;
    f.E_Prvni->setFocus();
    QTest::keyClick(f.E_Prvni, Qt::Key_Return);
    EXPECT_TRUE(f.E_Prvni->hasFocus());
    EXPECT_EQ(f.ok, 1);
  }
  {
    VolbyOvladani volby(false, true);
    FormularEnter f;
    // The option is on for the user, but this one window opts out, and the window's own flag wins.
    f.form.EnterAsTab = false;
    f.E_Prvni->setFocus();
    QTest::keyClick(f.E_Prvni, Qt::Key_Return);
    EXPECT_TRUE(f.E_Prvni->hasFocus());
    EXPECT_EQ(f.ok, 1);
  }
  {
    FormularEnter f; // before login the option objects exist with the behaviour off; here not at all
    f.E_Prvni->setFocus();
    QTest::keyClick(f.E_Prvni, Qt::Key_Return);
    EXPECT_EQ(f.ok, 1);
  }
}

TEST(EnterAsTab, JeTlacitkoKnowsOnlyPushButtons) {
  TVkForm form;
  QPushButton tlacitko;
  QCheckBox zaskrtnuti;
  QToolButton nastroj;
  TVkEdit edit;
  // A check box and a tool button are buttons too, but Enter on them is to move on as on an edit,
  // so only a push button counts. Null is accepted and answers false.
  EXPECT_TRUE(form.JeTlacitko(&tlacitko));
  EXPECT_FALSE(form.JeTlacitko(&zaskrtnuti));
  EXPECT_FALSE(form.JeTlacitko(&nastroj));
  EXPECT_FALSE(form.JeTlacitko(&edit));
  EXPECT_FALSE(form.JeTlacitko(nullptr));
  // A new form takes part by default; only the user's option then decides.
  EXPECT_TRUE(form.EnterAsTab);
}

// --- the rest of the form and the controls ----------------------------------------------------------

TEST(VkForm, EditingModeMarksTheCaption) {
  TVkForm form;
  form.setFormCaption(QStringLiteral("Kartotéka pacientů"));
  EXPECT_EQ(form.windowTitle(), "Kartotéka pacientů");
  form.NastavRezimEditace(true);
  EXPECT_EQ(form.windowTitle(), "Kartotéka pacientů *");
  // The caption is changed while the form is being edited. The form has to keep the plain caption
  // apart from the mark, or the star would be lost here or left in the title after editing ends.
  form.setFormCaption(QStringLiteral("Pacient"));
  EXPECT_EQ(form.windowTitle(), "Pacient *");
  form.NastavRezimEditace(false);
  EXPECT_EQ(form.windowTitle(), "Pacient");
}

TEST(VkEdit, ShiftCtrlClickShowsThePasswordUntilReleaseOrLeave) {
  TVkForm form;
  auto *heslo = new TVkEdit(&form);
  auto *jmeno = new TVkEdit(&form);
  heslo->setEchoMode(QLineEdit::Password);
  auto *l = new QVBoxLayout(&form);
  l->addWidget(heslo);
  l->addWidget(jmeno);
  zobrazAktivni(&form);
  const Qt::KeyboardModifiers obe = Qt::ShiftModifier | Qt::ControlModifier;

  QTest::mousePress(heslo, Qt::LeftButton, obe);
  EXPECT_EQ(heslo->echoMode(), QLineEdit::Normal);
  // Had the edit stored its current mode again here, it would have remembered Normal, and the
  // release below would leave the password readable.
  QTest::mousePress(heslo, Qt::LeftButton, obe); // a second reveal while shown changes nothing
  QTest::mouseRelease(heslo, Qt::LeftButton, obe);
  EXPECT_EQ(heslo->echoMode(), QLineEdit::Password);

  QTest::mousePress(heslo, Qt::LeftButton, obe);
  // The mouse may leave with the button still held, so no release follows for this press; the
  // event is sent directly because no real pointer moves in the test.
  QEvent odchod(QEvent::Leave);
  QApplication::sendEvent(heslo, &odchod);
  EXPECT_EQ(heslo->echoMode(), QLineEdit::Password);

  QTest::mousePress(heslo, Qt::LeftButton, Qt::ShiftModifier); // Shift alone reveals nothing
  EXPECT_EQ(heslo->echoMode(), QLineEdit::Password);
  QTest::mouseRelease(heslo, Qt::LeftButton);

  // There is nothing to reveal here, and the release must not turn a plain edit into a masked one.
  QTest::mousePress(jmeno, Qt::LeftButton, obe); // an edit without masking stays as it is
  EXPECT_EQ(jmeno->echoMode(), QLineEdit::Normal);
  QTest::mouseRelease(jmeno, Qt::LeftButton, obe);
  EXPECT_EQ(jmeno->echoMode(), QLineEdit::Normal);
}

TEST(Maska, AClickBehindTheTypedPartLetsTypingGoOn) {
  hx::ui::NastavPsaniDoPoli();
  hx::ui::NastavPsaniDoPoli(); // a second call installs nothing more
  TVkForm form;
  auto *psc = new TVkMaskEdit(&form);
  auto *cas = new QLineEdit(&form);
  auto *l = new QVBoxLayout(&form);
  l->addWidget(psc);
  l->addWidget(cas);
  // This mask leaves its blanks as underscores, the next one as spaces, so both kinds of blank are
  // gone through.
  hx::ui::NastavMasku(psc, u"000 00;0;_");
  hx::ui::NastavMasku(cas, u"00:00;1; ");
  psc->setMinimumWidth(200);
  zobrazAktivni(&form);
  struct Pripad {
    QLineEdit *edit;
    const char *predtim, *klavesy, *potom;
  };
  // For example, "12" is set, the click lands far to the right of it and "345" is typed: the
  // digits must join on as "123 45", with the space of the mask stepped over.
  const Pripad pripady[] = {{psc, "", "12345", "123 45"},  {psc, "12", "345", "123 45"},
                            {psc, "123", "45", "123 45"},  {cas, "", "0830", "08:30"},
                            {cas, "08", "30", "08:30"}};
  for (const Pripad &p : pripady) {
    p.edit->setText(QString::fromUtf8(p.predtim));
    // Eight pixels from the right edge lies well behind the last place of the mask, where typing
    // would otherwise find no place to go.
    QTest::mouseClick(p.edit, Qt::LeftButton, {}, QPoint(p.edit->width() - 8, p.edit->height() / 2));
    QTest::keyClicks(p.edit, QString::fromUtf8(p.klavesy));
    EXPECT_EQ(p.edit->text(), QString::fromUtf8(p.potom)) << p.predtim << " + " << p.klavesy;
  }
  // A click inside the typed part stays where it was put, so a digit can be typed over.
  psc->setText(QStringLiteral("12345"));
  QTest::mouseClick(psc, Qt::LeftButton, {}, QPoint(4, psc->height() / 2));
  // Only a click behind the typed part is moved. Here the cursor must stay near the first digit
  // where the mouse put it.
  EXPECT_LT(psc->cursorPosition(), 2);
}

TEST(VkDateEdit, AnEmptyDateOpensItsCalendarAtThisMonthOnTheScreen) {
  QWidget okno;
  okno.resize(400, 300);
  auto *datum = new TVkDateEdit(&okno);
  const QRect plocha = okno.screen()->availableGeometry();
  // The window is put in the bottom right corner of the screen and the edit in the bottom right
  // corner of the window, so a calendar opened straight below would run off the screen both ways.
  okno.move(plocha.right() - 400, plocha.bottom() - 300);
  datum->move(400 - datum->sizeHint().width(), 300 - datum->sizeHint().height());
  zobrazAktivni(&okno);
  // The right end of the edit holds the button that opens the calendar.
  QTest::mouseClick(datum, Qt::LeftButton, {}, QPoint(datum->width() - 4, datum->height() / 2));
  QCalendarWidget *kalendar = datum->calendarWidget();
  // The popup may take a few rounds of the event loop to appear, so the test waits for it instead
  // of checking at once.
  ASSERT_TRUE(QTest::qWaitFor([kalendar] { return kalendar->isVisible(); }));
  EXPECT_EQ(kalendar->yearShown(), QDate::currentDate().year());
  EXPECT_EQ(kalendar->monthShown(), QDate::currentDate().month());
  EXPECT_TRUE(plocha.contains(kalendar->window()->frameGeometry())) << "the calendar stands whole on the screen";
  QTest::keyClick(kalendar, Qt::Key_Escape);
  // The page shown is only a place to start from; an edit that was empty stays empty when the
  // calendar is closed with Escape.
  EXPECT_TRUE(datum->JePrazdne()) << "opening the calendar chooses no day";
}

TEST(Maska, ARefusedCharacterIsToldAtTheEdit) {
  TVkForm form;
  auto *kod = new TVkEdit(&form);
  (new QVBoxLayout(&form))->addWidget(kod);
  kod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), kod));
  hx::ui::OhlasOdmitnuteZnaky(kod, QStringLiteral("Kód může obsahovat pouze číslice."));
  zobrazAktivni(&form);
  // "V" is refused by the validator and the digits after it are taken, so one wrong key costs
  // neither the rest of the input nor the message.
  QTest::keyClicks(kod, QStringLiteral("V001"));
  EXPECT_EQ(kod->text(), QStringLiteral("001"));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Kód může obsahovat pouze číslice."));
  // The tool tip belongs to the whole application; left shown, it could satisfy a check of
  // QToolTip::text() in a later test.
  QToolTip::hideText();
}

TEST(PsaniData, TheDigitsTypedFillThePartsInTurn) {
  using hx::ui::CastData;
  // The same rules serve any row of parts: the caller names them in the order they stand in the
  // field.
  const std::vector<CastData> datum{CastData::Den, CastData::Mesic, CastData::Rok};
  const std::vector<CastData> cas{CastData::Hodina, CastData::Minuta};
  struct Pripad {
    const std::vector<CastData> *casti;
    const char *psano;
    std::optional<QStringList> casti_hodnoty;
  };
  const Pripad pripady[] = {
      {&datum, "17.12.2026", QStringList{"17", "12", "2026"}},
      {&datum, "17122026", QStringList{"17", "12", "2026"}},
      {&datum, "1.1.2027", QStringList{"1", "1", "2027"}},
      {&datum, "5.3", QStringList{"5", "3", ""}},   // a day "5" is whole, the separator after it says nothing
      {&datum, "53", QStringList{"5", "3", ""}},
      {&datum, "..17", QStringList{"17", "", ""}},  // separators before the first digit
      {&datum, "17.12.26", QStringList{"17", "12", "26"}},
      {&datum, "17.13", std::nullopt},              // no 13th month
      {&datum, "32", std::nullopt},
      {&datum, "00", std::nullopt},
      {&datum, "17.12.20261", std::nullopt},        // nothing left to type into
      {&datum, "17a", std::nullopt},
      {&cas, "0800", QStringList{"08", "00"}},
      {&cas, "8:05", QStringList{"8", "05"}},
      {&cas, "00:00", QStringList{"00", "00"}},
      {&cas, "8:60", std::nullopt},
  };
  // No value means that the last key must be refused. "53" shows how digits are shared out: no day
  // starts with 5 and has two digits, so 5 is the whole day and 3 goes to the month. In "1.1.2027"
  // the 1 could still become 10 to 19, so there the separator ends the part.
  for (const Pripad &p : pripady)
    EXPECT_EQ(hx::ui::RozdelPsaniData(*p.casti, QString::fromLatin1(p.psano)), p.casti_hodnoty) << p.psano;
}

TEST(VkDateEdit, TypingFillsThePartTheCursorWasPutInAndThoseAfterIt) {
  TVkForm form;
  auto *pred = new TVkEdit(&form);
  auto *datum = new TVkDateEdit(&form);
  auto *l = new QVBoxLayout(&form);
  l->addWidget(pred);
  l->addWidget(datum);
  datum->setMinimumWidth(160);
  zobrazAktivni(&form);
  const QDate prvni(2026, 12, 1);
  // Not a part's number: parts count from 0, so -1 can stand for entry by the keyboard.
  const int tabem = -1;
  struct Pripad {
    QDate predtim;
    int cast; // the part clicked, or tabem: the focus came by Tab
    const char *klavesy;
    QDate potom;
  };
  const Pripad pripady[] = {
      {prvni, 0, "17.12.2026", {2026, 12, 17}}, // the rate's "Platnost od" once became 11.12.2026
      {prvni, 0, "17122026", {2026, 12, 17}},
      {prvni, 0, "5.3", {2026, 3, 5}},
      {prvni, 0, "1.1.2027", {2027, 1, 1}},
      {prvni, 0, "17.12.26", {2026, 12, 17}},
      {prvni, 1, "3", {2026, 3, 1}},          // the month clicked: the day stays
      {prvni, 2, "2027", {2027, 12, 1}},      // the year clicked
      {prvni, 2, "17.12.2026", {2026, 12, 17}}, // a whole date typed after a click into the year
      {prvni, 1, "17122026", {2026, 12, 17}},
      {prvni, tabem, "17.12.2026", {2026, 12, 17}},
      {QDate(2026, 12, 11), 0, "7", {2026, 12, 7}},
      {QDate(), 0, "17.12.2026", {2026, 12, 17}}, // from an empty edit
      {QDate(), 0, "24", {QDate::currentDate().year(), QDate::currentDate().month(), 24}},
  };
  for (const Pripad &p : pripady) {
    // Leaving the edit ends the typing of the case before, so the digits of one case cannot run on
    // into the next.
    pred->setFocus();
    datum->setDatum(p.predtim.isValid() ? TDateTime::fromDate(p.predtim) : TDateTime());
    if (p.cast == tabem)
      QTest::keyClick(pred, Qt::Key_Tab);
    else
      klikniNaCastData(datum, p.cast);
    ASSERT_TRUE(datum->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(p.klavesy));
    // Tab leaves the edit, and the date is read only after that, as a window would read it. In the
    // "5.3" case the year was never typed and stays 2026 from the date before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(datum->Datum().toDate(), p.potom) << p.predtim.toString().toStdString() << " part " << p.cast << " + "
                                                << p.klavesy;
  }

  // Backspace takes back the last digit typed.
  pred->setFocus();
  datum->setDatum(TDateTime::fromDate(prvni));
  klikniNaCastData(datum, 0);
  // "18", one step back and "7" must give 17: the typed digits are kept as a row of their own,
  // from which Backspace removes the last.
  QTest::keyClicks(datum, QStringLiteral("18"));
  QTest::keyClick(datum, Qt::Key_Backspace);
  QTest::keyClicks(datum, QStringLiteral("7"));
  EXPECT_EQ(datum->Datum().toDate(), QDate(2026, 12, 17));

  // A day the month has not: the edit says so and keeps its date.
  pred->setFocus();
  datum->setDatum(TDateTime::fromDate(QDate(2026, 2, 1)));
  klikniNaCastData(datum, 0);
  // Each part is within its own range, so no single key can be refused. Only the whole date shows
  // that February has no 31st, and the edit then goes back to 1.2.2026.
  QTest::keyClicks(datum, QStringLiteral("31.2.2026"));
  QTest::keyClick(datum, Qt::Key_Tab);
  EXPECT_EQ(datum->Datum().toDate(), QDate(2026, 2, 1));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("31.2.2026"))) << QToolTip::text().toStdString();
  // A 13th month is refused at its key, with a word.
  pred->setFocus();
  klikniNaCastData(datum, 0);
  // "1.1" is already day 1 and month 1. The "3" would make month 13, so that one key is dropped
  // and 1.1. stands, with the year left as it was.
  QTest::keyClicks(datum, QStringLiteral("1.13"));
  EXPECT_EQ(datum->Datum().toDate(), QDate(2026, 1, 1));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("„3“"))) << QToolTip::text().toStdString();
  QToolTip::hideText();
}

TEST(Maska, TheFirstKeyIntoAFullFieldTypesItAnew) {
  TVkForm form;
  auto *pred = new TVkEdit(&form);
  auto *cas = new TVkMaskEdit(&form);
  auto *rc = new TVkMaskEdit(&form);
  auto *l = new QVBoxLayout(&form);
  for (QWidget *w : {static_cast<QWidget *>(pred), static_cast<QWidget *>(cas), static_cast<QWidget *>(rc)})
    l->addWidget(w);
  hx::ui::NastavMasku(cas, u"00:00;1; ");
  hx::ui::NastavMasku(rc, u"000000-0000;0;_");
  cas->setMinimumWidth(120);
  zobrazAktivni(&form);
  // The time is full, so no blank is left to type into: the first key has to start it anew. Typing
  // the colon or leaving it out must come to the same.
  for (const char *klavesy : {"0800", "08:00"}) {
    pred->setFocus();
    cas->setText(QStringLiteral("00:00")); // a booking of a day without its time
    QTest::mouseClick(cas, Qt::LeftButton, {}, QPoint(cas->width() - 8, cas->height() / 2));
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(klavesy));
    EXPECT_EQ(cas->text(), QStringLiteral("08:00")) << klavesy;
  }
  // Clicked into the minutes of a full time: a whole time typed is the time (it once landed as 00:08), the
  // minutes alone change the minutes.
  for (const auto &[klavesy, potom] : {std::pair{"08:00", "08:00"}, std::pair{"0930", "09:30"}, std::pair{"45", "00:45"}}) {
    pred->setFocus();
    cas->setText(QStringLiteral("00:00"));
    // Aims at the first digit of the minutes: the width of "00:" in the edit's own font, plus the
    // margin and a few pixels, so that the click hits whatever the font.
    const int x = cas->contentsMargins().left() + 5 + cas->fontMetrics().horizontalAdvance(QStringLiteral("00:"));
    QTest::mouseClick(cas, Qt::LeftButton, {}, QPoint(x, cas->height() / 2));
    // "45" fits in the minutes and changes them alone, giving "00:45". "0930" has more digits than
    // the minutes hold, so it is the whole time, and the hours before the click are replaced as
    // well.
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(klavesy));
    EXPECT_EQ(cas->text(), QString::fromLatin1(potom)) << klavesy;
  }
  // One key too many after a birth number typed whole does not wipe it.
  pred->setFocus();
  rc->clear();
  QTest::mouseClick(rc, Qt::LeftButton, {}, QPoint(4, rc->height() / 2));
  // Ten digits fill the field and the eleventh finds it full. A full field starts anew only for
  // the first key after entry, so this one is dropped.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("80010112347"));
  EXPECT_EQ(rc->text(), QStringLiteral("800101-1234"));
}

TEST(Maska, KeysIntoAnEmptyUpperCaseFieldWhoseCursorTheProgramLeftBehindItsBlanksAreTaken) {
  TVkForm form;
  auto *pred = new TVkEdit(&form);
  auto *dia = new TVkMaskEdit(&form);
  auto *l = new QVBoxLayout(&form);
  l->addWidget(pred);
  l->addWidget(dia);
  hx::ui::NastavMasku(dia, u"aaaaa;0; ", true);
  zobrazAktivni(&form);
  pred->setFocus();
  // The field is emptied by the program and gets its focus from the program, so no click puts the
  // cursor at the first place.
  dia->setText(QString());
  dia->setFocus();
  // The cursor stands behind all five blanks. The ">" that switches to upper case is part of the
  // mask's text but not of the field, or the position would be 6.
  ASSERT_EQ(dia->cursorPosition(), 5) << "the case switch takes no place of the field";
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("j069"));
  EXPECT_EQ(dia->text(), QStringLiteral("J069"));
  // One value for each place shown, true where something can be typed. The case switch, the
  // backslash and the closing "!" take no place, and the escaped dash is a place but a fixed one:
  // seven characters and a backslash give five places.
  EXPECT_EQ(hx::ui::MistaMasky(QStringLiteral(">nn\\-99!")), QList<bool>({true, true, false, true, true}));
}

TEST(Maska, AnEditMaskBecomesTheLineEditsAndWhatIsTypedIsTheValueKeptWithEveryZero) {
  TVkForm form;
  auto *pred = new TVkEdit(&form);
  auto *e = new TVkMaskEdit(&form);
  auto *l = new QVBoxLayout(&form);
  l->addWidget(pred);
  l->addWidget(e);
  e->setMinimumWidth(200);
  zobrazAktivni(&form);
  struct Pripad {
    const char16_t *maska;
    bool velka;
    const char *qt;
    bool literaly;
    char16_t prazdny;
    const char *klavesy, *hodnota;
  };
  // The birth number 8551011234 was once stored 855111234: the space blank, which the line edit leaves out of its
  // mask's text, was read back as the mask's first character "0".
  const Pripad pripady[] = {
      {u"999999-9999;0; ", false, "000000-0000", false, u' ', "8551011234", "8551011234"},
      {u"999999-9999;0; ", false, "000000-0000", false, u' ', "0000000000", "0000000000"},
      {u"999999-9999;0; ", false, "000000-0000", false, u' ', "010101-0100", "0101010100"},
      {u"999 99;0; ", false, "000 00", false, u' ', "60200", "60200"},
      {u"999 99;0; ", false, "000 00", false, u' ', "602 00", "60200"},
      {u"999 99;0; ", false, "000 00", false, u' ', "602", "602"},
      {u"!000000/0000;1;_", false, "999999.9999", true, u'_', "8501010100", "850101.0100"},
      {u"99999999;0;_", false, "00000000", false, u'_', "00000100", "00000100"},
      {u"99999999;0;_", false, "00000000", false, u'_', "", ""},
      {u"!99:99;1;", false, "00:00", true, u' ', "0705", "07:05"},
      {u"!99:99;1;", false, "00:00", true, u' ', "", ""},
      {u"99:99;1;_", false, "00:00", true, u'_', "00:00", "00:00"},
      {u"aaaaa;0; ", true, ">nnnnn", false, u' ', "j069", "J069"},
      {u"cccc;0;_", false, "xxxx", false, u'_', "a b", "a b"},
      {u"LL\\A-0;1;_", false, "AA\\A-9", true, u'_', "xy0", "xyA-0"},
      {u"<>ll;0;_", false, "!aa", false, u'_', "Ab", "Ab"},
      {u"0000", false, "9999", true, u'_', "0010", "0010"},
  };
  for (const Pripad &p : pripady) {
    const QString maska = QString::fromUtf16(p.maska);
    SCOPED_TRACE(maska.toStdString() + " + " + p.klavesy);
    // In the mask given, "9" is a digit that may be missing and "0" one that must be there; in
    // Qt's mask it is the other way round, so the two change places. The part after the first
    // semicolon says whether the fixed characters belong to the value, and the last one names the
    // blank. "0000" alone takes the defaults: fixed characters kept, underscore as the blank.
    const hx::ui::TMaska m = hx::ui::PrevedMasku(maska, p.velka);
    EXPECT_EQ(m.qt.toStdString(), p.qt);
    EXPECT_EQ(m.literaly, p.literaly);
    EXPECT_EQ(m.prazdny, QChar(p.prazdny));
    hx::ui::NastavMasku(e, maska, p.velka);
    // The mask is remembered with the edit; HodnotaMasky needs it to know whether the fixed
    // characters stay in the value and which character is the blank.
    ASSERT_TRUE(hx::ui::MaskaPole(e).has_value());
    pred->setFocus();
    e->clear();
    e->setFocus();
    // The cursor is set to the first place by hand, so that each case depends on the mask alone
    // and not on where the focus left the cursor.
    e->setCursorPosition(0);
    QTest::keyClicks(e, QString::fromLatin1(p.klavesy));
    // The value is taken from the places and not from the shown text. "602" in a five-digit field
    // gives "602" without blanks, ten zeros stay ten zeros, and an untouched "00:00" mask gives an
    // empty value and not a lone colon.
    EXPECT_EQ(hx::ui::HodnotaMasky(e).toStdString(), p.hodnota) << "shown " << e->displayText().toStdString();
  }
  // A mask set past the machinery is none of its own; the text then is what the line edit keeps. No mask: the text.
  e->setInputMask(QStringLiteral("999;_"));
  EXPECT_FALSE(hx::ui::MaskaPole(e).has_value());
  hx::ui::NastavMasku(e, u"");
  EXPECT_TRUE(e->inputMask().isEmpty());
  e->setText(QStringLiteral(" 0102 "));
  // Without a mask the spaces around the text are dropped, but the leading zero is kept: the value
  // is a text and never goes through a number.
  EXPECT_EQ(hx::ui::HodnotaMasky(e), QStringLiteral("0102"));
}

TEST(Maska, ADateHeldAsTextTakesTheTypedDateOverItsPrefilledOneWhereverTheClickPutTheCursor) {
  TVkForm form;
  auto *pred = new TVkEdit(&form);
  auto *datum = new TVkEdit(&form);
  auto *cas = new TVkEdit(&form);
  auto *l = new QVBoxLayout(&form);
  for (QWidget *w : {static_cast<QWidget *>(pred), static_cast<QWidget *>(datum), static_cast<QWidget *>(cas)})
    l->addWidget(w);
  hx::ui::NastavPoleData(datum, QStringLiteral("dd.MM.yyyy"));
  // This format has five parts, counted from 0: day, month, year, hour, minute. Its day and month
  // are written without a leading zero, its hour and minute with one.
  hx::ui::NastavPoleData(cas, QStringLiteral("d.M.yyyy HH:mm"));
  zobrazAktivni(&form);
  const int tabem = -1;
  const QDate dnes = QDate::currentDate();
  struct Pripad {
    QLineEdit *edit;
    const char *predtim;
    int cast; // the part clicked, or tabem: the focus came by Tab
    const char *klavesy, *potom;
  };
  // Only the day is typed into the empty field, so the current month and year are expected to be
  // filled in. The bytes need a named variable because the case below keeps just a pointer to
  // them.
  const QByteArray dnesText = QDate(dnes.year(), dnes.month(), 24).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
  // "03.12.2026" typed after a click into a new line's "Datum" once became "09.12.20203.12.20266".
  const Pripad pripady[] = {
      {datum, "09.12.2026", 0, "03.12.2026", "03.12.2026"},
      {datum, "09.12.2026", 1, "03.12.2026", "03.12.2026"},
      {datum, "09.12.2026", 2, "03.12.2026", "03.12.2026"},
      {datum, "09.12.2026", tabem, "03.12.2026", "03.12.2026"},
      {datum, "09.12.2026", 2, "03122026", "03.12.2026"},
      {datum, "09.12.2026", 0, "3.1.2027", "03.01.2027"},
      {datum, "09.12.2026", 1, "11", "09.11.2026"}, // the month clicked: the day and the year stay
      {datum, "09.12.2026", 0, "7", "07.12.2026"},
      {datum, "", 0, "24", dnesText.constData()},
      {datum, "09.12.2026", 0, "31.02.2026", "09.12.2026"}, // no such day: the date stays, with a word
      {cas, "9.12.2026 08:30", 3, "10:15", "9.12.2026 10:15"},
      {cas, "9.12.2026 08:30", 4, "45", "9.12.2026 08:45"},
      {cas, "9.12.2026 08:30", 0, "3.12.2026 7:05", "3.12.2026 07:05"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(std::string(p.predtim) + " part " + std::to_string(p.cast) + " + " + p.klavesy);
    pred->setFocus();
    p.edit->setText(QString::fromLatin1(p.predtim));
    if (p.cast == tabem) {
      QTest::keyClick(pred, Qt::Key_Tab);
      // Text selected on entry would normally be replaced by the first key and break the date's
      // shape; the whole typed date must come out all the same.
      p.edit->setSelection(0, 2); // the day selected on the way in, as the document editor does
    } else {
      hx::ui::testing::klikniNaCastData(p.edit, p.cast);
    }
    ASSERT_TRUE(p.edit->hasFocus());
    QTest::keyClicks(p.edit, QString::fromLatin1(p.klavesy));
    QTest::keyClick(p.edit, Qt::Key_Tab);
    // What was typed is written back in the field's own format: "3.1.2027" becomes "03.01.2027" in
    // the first field, while in the second "7:05" becomes "07:05" and the day stays "3".
    EXPECT_EQ(p.edit->text().toStdString(), p.potom);
  }
  // The other cases are all taken, so the tip still standing here is the one raised for the day
  // that does not exist.
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("31.02.2026"))) << QToolTip::text().toStdString();
  QToolTip::hideText();
  // A date typed is the user's edit, as any typing is (a window asks before it drops it).
  pred->setFocus();
  datum->setText(QStringLiteral("09.12.2026"));
  hx::ui::testing::klikniNaCastData(datum, 0);
  QTest::keyClicks(datum, QStringLiteral("1"));
  EXPECT_EQ(datum->text(), QStringLiteral("01.12.2026"));
  // setText clears the modified flag, so it can only come from the key typed. Filling the field
  // from the program on the user's behalf must therefore set the flag itself.
  EXPECT_TRUE(datum->isModified());
}

TEST(VkSpinEdit, ADigitReplacesTheZeroItShowsButGoesWhereTheCursorIsInANumber) {
  TVkForm form;
  auto *pred = new TVkEdit(&form);
  auto *doba = new TVkSpinEdit(&form);
  auto *l = new QVBoxLayout(&form);
  l->addWidget(pred);
  l->addWidget(doba);
  // The range reaches far beyond 500, so the wrong value 500 would be accepted; only the place
  // where the digit goes can prevent it.
  doba->setRange(0, 1440);
  doba->setMinimumWidth(120);
  zobrazAktivni(&form);
  // The mouse press has to go to the line edit inside the box, since that is what places the
  // cursor.
  auto *edit = doba->findChild<QLineEdit *>();
  struct Pripad {
    int predtim, x;
    const char *klavesy;
    int potom;
  };
  // The appointment's length once became 500 min: "50" typed in front of the zero it showed.
  const Pripad pripady[] = {{0, 2, "50", 50}, {0, 100, "30", 30}, {5, 100, "0", 50}, {15, 2, "1", 115}};
  // At x = 2 the cursor stands before the number, at x = 100 behind it. Zero with "50" gives 50
  // from the front too, but 15 with "1" typed in front gives 115: only a lone zero is replaced.
  for (const Pripad &p : pripady) {
    pred->setFocus();
    doba->setValue(p.predtim);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(p.x, edit->height() / 2));
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(p.klavesy));
    EXPECT_EQ(doba->value(), p.potom) << p.predtim << " + " << p.klavesy;
  }
}

TEST(Kolecko, TheWheelChangesADateANumberOrAListOnlyOnceItHasTheFocus) {
  TVkForm form;
  auto *pred = new TVkEdit(&form);
  auto *datum = new TVkDateEdit(&form);
  auto *combo = new TVkComboBox(&form);
  auto *spin = new TVkSpinEdit(&form);
  // Plain toolkit fields that windows create themselves behave the same.
  auto *qdatum = new QDateEdit(&form);
  auto *qcombo = new QComboBox(&form);
  auto *qspin = new QDoubleSpinBox(&form);
  auto *l = new QVBoxLayout(&form);
  // Three controls of the program's own and three plain ones from the toolkit, so the rule has to
  // hold for the whole application and not just inside the own classes.
  const std::vector<QWidget *> pole{datum, combo, spin, qdatum, qcombo, qspin};
  l->addWidget(pred);
  for (QWidget *w : pole)
    l->addWidget(w);
  for (QComboBox *c : {static_cast<QComboBox *>(combo), qcombo})
    c->addItems({QStringLiteral("VZP"), QStringLiteral("VoZP"), QStringLiteral("ČPZP")});
  zobrazAktivni(&form);
  // Whatever is not a combo box is cast to a spin box unchecked. That holds for date edits as
  // well, but a control of another kind added to the list above would need its own branch here.
  const auto hodnota = [&](QWidget *w) -> QString {
    if (auto *c = qobject_cast<QComboBox *>(w))
      return c->currentText();
    return static_cast<QAbstractSpinBox *>(w)->text();
  };
  for (QWidget *w : pole) {
    if (auto *d = qobject_cast<QDateTimeEdit *>(w))
      d->setDate(QDate(2026, 12, 17));
    // The middle one of three items leaves room to move either way, so an unchanged value means
    // that the wheel was ignored and not that the list was at its end.
    if (auto *c = qobject_cast<QComboBox *>(w))
      c->setCurrentIndex(1);
    // A date edit is a spin box too and has its date already, so it is left out here.
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w); s && !qobject_cast<QDateTimeEdit *>(w))
      s->stepBy(5);
    pred->setFocus();
    const QString predtim = hodnota(w);
    // With this policy a turn of the wheel would itself give the field the focus, and the value
    // would change under a user who only wanted to scroll the window.
    EXPECT_NE(w->focusPolicy(), Qt::WheelFocus) << w->metaObject()->className();
    otocKoleckem(w);
    EXPECT_EQ(hodnota(w), predtim) << w->metaObject()->className() << ": the wheel over a field without the focus";
    w->setFocus();
    otocKoleckem(w);
    // The second turn is the same as the first; only the focus differs, which shows that the first
    // one was stopped for want of it.
    EXPECT_NE(hodnota(w), predtim) << w->metaObject()->className() << ": the wheel over the focused field";
  }
}

TEST(VkComboBox, ReadOnlyComboShowsItsChoiceButCannotChangeIt) {
  TVkForm form;
  auto *combo = new TVkComboBox(&form);
  combo->addItems({QStringLiteral("VZP"), QStringLiteral("VoZP"), QStringLiteral("ČPZP")});
  auto *l = new QVBoxLayout(&form);
  l->addWidget(combo);
  zobrazAktivni(&form);
  combo->setFocus();
  combo->setCteni(true);
  // All three ways to another item are tried: the arrow, a letter that searches the list and the
  // popup opened from code. The combo is only closed to change, not disabled, so it still has the
  // focus and gets the keys.
  QTest::keyClick(combo, Qt::Key_Down);
  QTest::keyClicks(combo, QStringLiteral("V"));
  combo->showPopup();
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_FALSE(combo->view()->isVisible());
  combo->setCteni(false);
  // The same key that did nothing above now moves the choice, so it was the read-only state that
  // stopped it.
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentIndex(), 1);
}

TEST(VkControls, ValuesOfTheSpecialEdits) {
  TVkDateEdit datum;
  EXPECT_TRUE(datum.Datum().isNull());
  EXPECT_TRUE(datum.JePrazdne());
  // A leap day goes through unchanged, and the text below shows day and month without leading
  // zeros.
  datum.setDatum(TDateTime::fromDate(2024, 2, 29));
  EXPECT_EQ(datum.Datum().toDate(), QDate(2024, 2, 29));
  EXPECT_EQ(datum.text(), "29.2.2024");
  datum.Vyprazdni();
  EXPECT_TRUE(datum.Datum().isNull());

  TVkValidateEdit castka;
  castka.setDisplayFormat(TVkValidateEdit::dfCurrency);
  // The letter is refused, and so is the third digit after the comma, which leaves "123,45". The
  // second argument of fromUnits below counts ten-thousandths, so 4500 is 45 hundredths.
  QTest::keyClicks(&castka, QStringLiteral("12a3,456"));
  EXPECT_EQ(castka.text(), "123,45");
  EXPECT_EQ(castka.AsCurrency(), Currency::fromUnits(123, 4500));
  castka.setValue(7.5);
  EXPECT_EQ(castka.text(), "7,50");

  TVkFilenameEdit soubor;
  // The function stands in for the file dialog, which would stop the test to wait for a user.
  soubor.vyberSoubor = [](const QString &) { return QStringLiteral("/tmp/davka.txt"); };
  soubor.StiskniTlacitko();
  EXPECT_EQ(soubor.text(), "/tmp/davka.txt");
  soubor.setReadOnly(true);
  // A different answer is prepared, so that a pick made in spite of read-only would show in the
  // text.
  soubor.vyberSoubor = [](const QString &) { return QStringLiteral("/tmp/jina.txt"); };
  soubor.StiskniTlacitko();
  EXPECT_EQ(soubor.text(), "/tmp/davka.txt") << "a read-only pick edit offers no pick";

  QStandardItemModel radky(0, 2);
  radky.appendRow({new QStandardItem(QStringLiteral("111")), new QStandardItem(QStringLiteral("Všeobecná"))});
  radky.appendRow({new QStandardItem(QStringLiteral("211")), new QStandardItem(QStringLiteral("Vojenská"))});
  TVkDBLookupEdit lookup;
  // Column 1 is the one shown and column 0 the key. The edit works both ways: key "211" finds its
  // name, and a name set as text finds its key. The model is declared first and so outlives the
  // edit that reads it.
  lookup.NastavLookup(&radky, 1, 0);
  lookup.setKeyValue(QStringLiteral("211"));
  EXPECT_EQ(lookup.text(), "Vojenská");
  lookup.setText(QStringLiteral("Všeobecná"));
  EXPECT_EQ(lookup.KeyValue().toString(), "111");

  TVkColorComboBox barvy;
  barvy.setColorValue(hx::ui::clInfoBk);
  EXPECT_EQ(barvy.ColorValue(), hx::ui::clInfoBk);
  // A colour that is not among the named ones must not be lost: the box shows it by its number.
  barvy.setColorValue(0x123456);
  EXPECT_EQ(barvy.currentText(), "$00123456");
}

// The program's icon comes with the program at each of its sizes.
TEST(IkonaAplikace, HasItsPictureAtEverySize) {
  const QIcon ikona = hx::ui::IkonaAplikace();
  for (const int s : {16, 24, 32, 48, 64, 128}) {
    const QImage obraz = ikona.pixmap(QSize(s, s)).toImage();
    EXPECT_EQ(obraz.size(), QSize(s, s));
    // The green of the square in the middle of the left edge, whatever else the picture holds.
    const QColor zelena = obraz.pixelColor(s / 8, s / 2);
    EXPECT_TRUE(zelena.green() > 100 && zelena.red() < 60) << s;
  }
  // Its pictures are read on first use, yet it answers like any icon: its sizes, a size between two
  // of them, a greyed picture for a disabled control and a drawing.
  EXPECT_EQ(ikona.availableSizes().size(), 6);
  EXPECT_EQ(ikona.actualSize(QSize(20, 20)), QSize(20, 20));
  // A size between two pictures is served exactly, by scaling a larger one down, but a size above
  // the largest gets 128: the icon is never blown up.
  EXPECT_EQ(ikona.actualSize(QSize(500, 500)), QSize(128, 128));
  const QImage normalni = ikona.pixmap(QSize(32, 32)).toImage();
  const QImage sedy = ikona.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
  EXPECT_EQ(sedy.size(), normalni.size());
  // An icon that ignored the mode would give the same picture for a disabled control as for an
  // enabled one.
  EXPECT_NE(sedy, normalni);
  QImage platno(40, 40, QImage::Format_ARGB32);
  platno.fill(Qt::white);
  {
    QPainter p(&platno);
    ikona.paint(&p, QRect(4, 4, 32, 32));
  }
  // The icon was drawn 4 pixels in from the corner, so pixel (8, 20) of the canvas must equal
  // pixel (4, 16) of the picture. That proves both the offset and that the drawing is not
  // rescaled.
  EXPECT_EQ(platno.pixelColor(4 + 32 / 8, 4 + 16), normalni.pixelColor(32 / 8, 16));
  // A picture that cannot be loaded gives an empty pixmap when it is first asked for; creating the
  // icon does not fail.
  EXPECT_TRUE(hx::ui::OdlozenaIkona({{16, QStringLiteral(":/zadny-soubor.png")}}).pixmap(QSize(16, 16)).isNull());
}

// The documents of ten years in a grid whose columns are fitted by their texts: the widths are those of Qt's pass
// over every cell, with the widest text anywhere in a column, a hidden row's text left out, check marks, empty
// cells, two-line texts, numbers in the locale's grouping and a last column stretched.
TEST(VkDBGrid, DaysShowInTheCzechShortFormWhateverTheLocale) {
  const QLocale puvodni;
  // In this locale the month would come first, so the Czech form expected below cannot come from
  // the locale by chance.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  TVkDBGrid g;
  QStandardItemModel model(1, 4);
  model.setData(model.index(0, 0), QDate(2024, 3, 5));
  model.setData(model.index(0, 1), QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
  // Midnight stands for a day without a time, so it is shown as "1.12.2025", while 8:30 above is
  // shown with its seconds.
  model.setData(model.index(0, 2), QDateTime(QDate(2025, 12, 1), QTime(0, 0)));
  model.setData(model.index(0, 3), QStringLiteral("05/03/2024"));
  g.setModel(&model);
  QStringList texty;
  for (int s = 0; s < 4; ++s) {
    const auto *d = qobject_cast<const QStyledItemDelegate *>(g.itemDelegateForIndex(model.index(0, s)));
    ASSERT_NE(d, nullptr);
    // The delegate's text is asked for directly, which is what the cell would paint; no window is
    // needed.
    texty << d->displayText(model.index(0, s).data(), g.locale());
  }
  // The default locale is shared by the whole process, so it is given back for the tests that
  // follow.
  QLocale::setDefault(puvodni);
  EXPECT_EQ(texty, (QStringList{"5.3.2024", "5.3.2024 8:30:00", "1.12.2025", "05/03/2024"})) << "a text stays as it is";
}

// The captions' sizes the grid keeps are those Qt measures, through every change of a caption, of the font and of
// the sort mark; a picture or a size of the model's own is Qt's as it stands.
TEST(VkDBGrid, ColumnCaptionsMeasureAsQtMeasuresThemThroughEveryChange) {
  QStandardItemModel model(3, 6);
  model.setHorizontalHeaderLabels({QStringLiteral("Nepl."), QStringLiteral("Dok. výk."), QStringLiteral(""),
                                   QStringLiteral("Široký titulek sloupce"), QStringLiteral("Obr."), QStringLiteral("Vel.")});
  model.setHeaderData(4, Qt::Horizontal, QIcon(QPixmap(16, 16)), Qt::DecorationRole);
  // The last two columns answer with more than a text: column 4 has a picture, column 5 a size of
  // its own, so a size worked out from the caption alone would be wrong for both.
  model.setHeaderData(5, Qt::Horizontal, QSize(77, 23), Qt::SizeHintRole);
  // A plain table over the same model is the yardstick, so no width in pixels is written down and
  // the test holds for any font or style.
  QTableView qt;
  TVkDBGrid grid;
  for (QTableView *v : std::initializer_list<QTableView *>{&qt, &grid})
    v->setModel(&model);
  const auto stejne = [&](const char *kdy) {
    for (int s = 0; s < model.columnCount(); ++s)
      EXPECT_EQ(grid.horizontalHeader()->sectionSizeHint(s), qt.horizontalHeader()->sectionSizeHint(s))
          << kdy << ", column " << s;
  };
  stejne("at first");
  // The second pass reads the sizes kept from the first; both must agree with Qt.
  stejne("measured again");
  // The model changes after the sizes were kept, once in the text and once in the font of a single
  // caption, and a size that was not thrown away would show at once.
  model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Doklad výkonu delší"));
  QFont vetsiTitulek = qt.font();
  // A font whose size is set in pixels reports -1 points, and doubling that would give no usable
  // font, hence the fixed 20.
  vetsiTitulek.setPointSize(vetsiTitulek.pointSize() > 0 ? vetsiTitulek.pointSize() * 2 : 20);
  model.setHeaderData(0, Qt::Horizontal, vetsiTitulek, Qt::FontRole);
  stejne("a caption and a caption's font changed");
  // The mark needs room beside the caption, so the kept sizes change although neither the text nor
  // the font did.
  for (QTableView *v : std::initializer_list<QTableView *>{&qt, &grid})
    v->horizontalHeader()->setSortIndicatorShown(true);
  stejne("with the sort mark");
  for (QTableView *v : std::initializer_list<QTableView *>{&qt, &grid}) {
    QFont vetsi = v->horizontalHeader()->font();
    vetsi.setPointSize(vetsi.pointSize() > 0 ? vetsi.pointSize() * 2 : 20);
    v->horizontalHeader()->setFont(vetsi);
  }
  stejne("in a larger font");
  // A header made separately is not clickable until it is told to be, while a table's built-in one
  // is; without this, sorting by a click on a caption would be lost.
  EXPECT_TRUE(grid.horizontalHeader()->sectionsClickable()) << "as the table's own header";
}

TEST(VkDBGrid, ColumnsFittedByTheirTextsAreAsWideAsQtsPassOverEveryCell) {
  // Far more rows than the 400 pixels of the window can show, yet fewer than the 1000 that Qt
  // measures by default, so Qt's own result really covers every cell.
  QStandardItemModel model(480, 7);
  model.setHorizontalHeaderLabels({QStringLiteral("Nepl."), QStringLiteral("Dok. výk."), QStringLiteral("Text"),
                                   QStringLiteral("Prázdný"), QStringLiteral("Dva řádky"), QStringLiteral("Částka"),
                                   QStringLiteral("Široký titulek sloupce")});
  for (int r = 0; r < model.rowCount(); ++r) {
    auto *z = new QStandardItem;
    z->setCheckState(r % 7 ? Qt::Unchecked : Qt::Checked);
    model.setItem(r, 0, z);
    model.setItem(r, 1, new QStandardItem(QString::number(r + 1)));
    // The widest text that counts stands in row 301, far below the rows shown; measuring only
    // those in view would make the column too narrow.
    model.setItem(r, 2, new QStandardItem(r == 301 ? QStringLiteral("Šťastný Ůhel WWW") : r % 2 ? QStringLiteral("iii") : QStringLiteral("Mmm")));
    if (r == 100)
      model.setItem(r, 3, new QStandardItem(QStringLiteral("x")));
    // Only the very last row has two lines, and the second is the longer: the width must come from
    // the widest line and not from the first one.
    model.setItem(r, 4, new QStandardItem(r == 479 ? QStringLiteral("krátký\nvelmi dlouhý druhý řádek") : QStringLiteral("řádek")));
    // Numbers repeat; the widest only by its group separators.
    auto *castka = new QStandardItem;
    // r / 48 is a whole number from 0 to 9, so ten values from 2016 to 102015 repeat 48 times
    // each, except that row 250 holds 1000000. Equal numbers may share one measurement, and the
    // single large one must still be found.
    castka->setData(r == 250 ? 1000000 : 2016 + r / 48 * 11111, Qt::DisplayRole);
    model.setItem(r, 5, castka);
    model.setItem(r, 6, new QStandardItem(QStringLiteral("1")));
  }
  // The widest text of all, in a row the grid hides.
  model.setItem(200, 2, new QStandardItem(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW")));
  QWidget okno;
  auto *vrstva = new QHBoxLayout(&okno);
  // Both are the same class and differ only in the option set on the next line, so any difference
  // in width comes from it. The grids are declared after the window that becomes their parent and
  // are destroyed before it.
  TVkDBGrid qt, podleTextu;
  podleTextu.setSirkaPodleTextu(true);
  for (TVkDBGrid *g : {&qt, &podleTextu}) {
    vrstva->addWidget(g);
    g->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    g->setModel(&model);
    // The row is hidden after the model is set, since it has to exist first.
    g->setRowHidden(200, true);
    g->horizontalHeader()->setStretchLastSection(true);
  }
  okno.resize(1200, 400);
  okno.show();
  for (TVkDBGrid *g : {&qt, &podleTextu})
    g->resizeColumnsToContents();
  for (int s = 0; s < model.columnCount(); ++s) {
    EXPECT_EQ(podleTextu.columnWidth(s), qt.columnWidth(s)) << "column " << s;
    // The column's width and the hint behind it are compared apart: the last column is stretched,
    // so its width alone would say nothing about how its texts were measured.
    EXPECT_EQ(podleTextu.sizeHintForColumn(s), qt.sizeHintForColumn(s)) << "column " << s;
  }
  // Guards against an empty success: if both grids gave every column the same width, the
  // comparisons above would pass without proving a thing.
  EXPECT_GT(qt.columnWidth(2), qt.columnWidth(1));
  EXPECT_GT(qt.columnWidth(5), QFontMetrics(qt.font()).horizontalAdvance(QStringLiteral("1000000")))
      << "the numbers are as wide as the locale shows them";
  EXPECT_LT(qt.columnWidth(2), QFontMetrics(qt.font()).horizontalAdvance(model.item(200, 2)->text()))
      << "the hidden row's text is left out";
  // The same texts in a larger font are measured in that font, not taken from the earlier one.
  for (TVkDBGrid *g : {&qt, &podleTextu}) {
    QFont vetsi = g->font();
    vetsi.setPointSize(vetsi.pointSize() > 0 ? vetsi.pointSize() * 2 : 20);
    g->setFont(vetsi);
    // The columns are fitted again on the same grids, so widths of texts remembered in the smaller
    // font would be used here if they were not tied to the font.
    g->resizeColumnsToContents();
  }
  for (int s = 0; s < model.columnCount(); ++s)
    EXPECT_EQ(podleTextu.columnWidth(s), qt.columnWidth(s)) << "column " << s << " in the larger font";
}

} // namespace
