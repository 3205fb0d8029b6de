// The rich-text editor frame tests' host: the frame in a window with an edit to move the focus to, and typing.
#pragma once

#include "ui/richtext/HX_U_RichView.h"
#include "ui/richtext/rtfformat.h"
#include "ui/infra/vkovladani.h"

#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtMath>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QClipboard>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextLayout>
#include <QtGui/QTextTable>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtTest/QSignalSpy>

#include <stdexcept>
#include <string>

namespace richview_testy {

using hx::ui::TextovyStyl;
using hx::ui::testing::Odpovedi;
using hx::ui::testing::VolbyOvladani;
using hx::ui::testing::zobrazAktivni;

/// Types the text key by key; characters beyond ASCII come as the keyboard layout gives them.
inline void klavesy(QWidget *w, const QString &text) {
  // The loop runs over UTF-16 units. QTest::keyClick takes a plain char, so a unit from 0x80 up
  // goes as a key event that carries its text and no key code.
  for (const QChar ch : text) {
    if (ch.unicode() < 0x80)
      QTest::keyClick(w, char(ch.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

/// A host window with the frame and an edit to move the focus to.
struct Hostitel {
  // Declared first because the frame and the edit below take its address as parent; it owns both
  // and deletes them with itself.
  QWidget okno;
  THX_F_RichView *ram = new THX_F_RichView(&okno);
  QLineEdit *jinam = new QLineEdit(&okno);
  std::vector<qint32> zoomy;

  Hostitel() {
    auto *l = new QVBoxLayout(&okno);
    l->addWidget(ram);
    l->addWidget(jinam);
    // Set ahead of FrameCreate, so a zoom reported during creation is recorded too.
    ram->SetProcedure_ParentObject_RichViewEditZoomChange([this](qint32 z) { zoomy.push_back(z); });
    ram->FrameCreate(&okno);
    okno.resize(900, 600);
    zobrazAktivni(&okno);
    ram->FrameResize();
  }
  // Runs while the window and its children still exist, as members are destroyed after this body.
  ~Hostitel() { ram->FrameDestroy(); }

  QTextEdit *editor() const { return ram->RichViewEdit; }
  QTextDocument *dokument() const { return ram->RichViewEdit->document(); }
  void doEditoru() {
    editor()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  void pryc() {
    jinam->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  void pis(const QString &text) {
    doEditoru();
    klavesy(editor(), text);
  }
  // textCursor() returns a copy, so the selection takes effect with setTextCursor.
  void vyberVse() {
    QTextCursor c = editor()->textCursor();
    c.select(QTextCursor::Document);
    editor()->setTextCursor(c);
  }
  // The anchor is od and the caret po: vyber(0, 2) in "abc" selects "ab", while equal values just
  // place the caret.
  void vyber(int od, int po) {
    QTextCursor c = editor()->textCursor();
    c.setPosition(od);
    c.setPosition(po, QTextCursor::KeepAnchor);
    editor()->setTextCursor(c);
  }
  // setCurrentIndex does not emit activated, the signal of a user's choice, so it is emitted by
  // hand. A failed ASSERT_GE ends this helper, not the calling test.
  void zvolStyl(const QString &nazev) {
    const int k = ram->CB_FontStyle->findText(nazev);
    ASSERT_GE(k, 0) << nazev.toStdString();
    ram->CB_FontStyle->setCurrentIndex(k);
    Q_EMIT ram->CB_FontStyle->activated(k);
  }
  // Qt gives the format of the character before the position, so stylNa(3) reads the third
  // character of the text.
  TextovyStyl stylNa(int pozice) const {
    QTextCursor c(dokument());
    c.setPosition(pozice);
    return TextovyStyl::zFormatu(c.charFormat(), dokument()->defaultFont());
  }
  QAction *akce(const char *jmeno) const { return ram->findChild<QAction *>(QLatin1String(jmeno)); }
};

} // namespace richview_testy
