// The rich-text editor frame: styles, tool bar, zoom, enabling, saving to a file and the content
// interface, driven through its controls under the offscreen platform.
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

namespace {

using hx::ui::TextovyStyl;
using hx::ui::testing::Odpovedi;
using hx::ui::testing::VolbyOvladani;
using hx::ui::testing::zobrazAktivni;

/// Types the text key by key; characters beyond ASCII come as the keyboard layout gives them.
void klavesy(QWidget *w, const QString &text) {
  for (const QChar ch : text) {
    if (ch.unicode() < 0x80)
      QTest::keyClick(w, char(ch.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

/// A host window with the frame and an edit to move the focus to.
struct Hostitel {
  QWidget okno;
  THX_F_RichView *ram = new THX_F_RichView(&okno);
  QLineEdit *jinam = new QLineEdit(&okno);
  std::vector<qint32> zoomy;

  Hostitel() {
    auto *l = new QVBoxLayout(&okno);
    l->addWidget(ram);
    l->addWidget(jinam);
    ram->SetProcedure_ParentObject_RichViewEditZoomChange([this](qint32 z) { zoomy.push_back(z); });
    ram->FrameCreate(&okno);
    okno.resize(900, 600);
    zobrazAktivni(&okno);
    ram->FrameResize();
  }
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
  void vyberVse() {
    QTextCursor c = editor()->textCursor();
    c.select(QTextCursor::Document);
    editor()->setTextCursor(c);
  }
  void vyber(int od, int po) {
    QTextCursor c = editor()->textCursor();
    c.setPosition(od);
    c.setPosition(po, QTextCursor::KeepAnchor);
    editor()->setTextCursor(c);
  }
  void zvolStyl(const QString &nazev) {
    const int k = ram->CB_FontStyle->findText(nazev);
    ASSERT_GE(k, 0) << nazev.toStdString();
    ram->CB_FontStyle->setCurrentIndex(k);
    Q_EMIT ram->CB_FontStyle->activated(k);
  }
  TextovyStyl stylNa(int pozice) const {
    QTextCursor c(dokument());
    c.setPosition(pozice);
    return TextovyStyl::zFormatu(c.charFormat(), dokument()->defaultFont());
  }
  QAction *akce(const char *jmeno) const { return ram->findChild<QAction *>(QLatin1String(jmeno)); }
};

TEST(RichView, ZoomSteps) {
  struct Krok {
    double z;
    qint32 cyklus, zvetsit, zmensit;
  };
  for (const Krok &k : {Krok{112, 125, 125, 75}, Krok{150, 100, 175, 125}, Krok{60, 100, 75, 25},
                        Krok{100, 125, 125, 75}, Krok{124, 125, 150, 100}, Krok{149, 150, 175, 125},
                        Krok{1000, 100, 1000, 975}, Krok{25, 100, 50, 25}, Krok{110, 125, 125, 75},
                        Krok{5, 100, 50, 25}, Krok{5000, 100, 1000, 975}, Krok{87, 100, 100, 50},
                        Krok{88, 100, 125, 75}, Krok{112.5, 125, 125, 75}, Krok{113.5, 125, 150, 100}}) {
    EXPECT_EQ(THX_F_RichView::ZoomCyklus(k.z), k.cyklus) << k.z;
    EXPECT_EQ(THX_F_RichView::ZoomZvetsit(k.z), k.zvetsit) << k.z;
    EXPECT_EQ(THX_F_RichView::ZoomZmensit(k.z), k.zmensit) << k.z;
  }
}

TEST(RichView, ZoomActionsCaptionAndHost) {
  Hostitel h;
  EXPECT_EQ(h.ram->AktualniZoom(), 100);
  EXPECT_EQ(h.zoomy, std::vector<qint32>{100}) << "FrameCreate sets 100 through the zoom routine";
  EXPECT_TRUE(h.ram->Act_Zoom100->isChecked());
  EXPECT_EQ(h.ram->B_Zoom->text(), QStringLiteral("100%"));
  h.pis(QStringLiteral("Zoom text"));
  const double sirka100 = h.dokument()->idealWidth();
  const int vyskaKurzoru100 = h.ram->RichViewEdit->cursorRect().height();

  h.ram->Act_Zoom150->trigger();
  EXPECT_EQ(h.ram->AktualniZoom(), 150);
  EXPECT_TRUE(h.ram->Act_Zoom150->isChecked());
  EXPECT_FALSE(h.ram->Act_Zoom100->isChecked());
  EXPECT_EQ(h.ram->B_Zoom->text(), QStringLiteral("150%"));
  h.ram->Act_ZoomZvetsit->trigger();
  EXPECT_EQ(h.ram->AktualniZoom(), 175);
  for (QAction *a : {h.ram->Act_Zoom50, h.ram->Act_Zoom75, h.ram->Act_Zoom100, h.ram->Act_Zoom125, h.ram->Act_Zoom150,
                     h.ram->Act_Zoom200, h.ram->Act_Zoom400})
    EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
  EXPECT_EQ(h.ram->Act_ZoomZmena->text(), QStringLiteral("175%"));
  h.ram->B_Zoom->click(); // the cycle: 175 and above gives 100
  EXPECT_EQ(h.ram->AktualniZoom(), 100);
  EXPECT_EQ(h.zoomy, (std::vector<qint32>{100, 150, 175, 100}));

  // A host passing the zoom on from its other frame: no callback, and the frame marks its own setting.
  bool behemNastaveni = false;
  h.ram->SetProcedure_ParentObject_RichViewEditZoomChange([&](qint32) {
    behemNastaveni = h.ram->RezimNastaveniZoom;
    throw std::runtime_error("the host's own trouble");
  });
  h.ram->ParentObjectNastavZoom(200);
  EXPECT_EQ(h.ram->AktualniZoom(), 200);
  EXPECT_FALSE(behemNastaveni) << "no callback from ParentObjectNastavZoom";
  EXPECT_DOUBLE_EQ(h.dokument()->idealWidth(), sirka100) << "the layout stays that of 100 %";
  EXPECT_NEAR(h.ram->RichViewEdit->cursorRect().height(), 2 * vyskaKurzoru100, 1) << "the text is shown twice as large";
  h.ram->Act_Zoom50->trigger();
  EXPECT_TRUE(behemNastaveni);
  EXPECT_FALSE(h.ram->RezimNastaveniZoom) << "the host's exception is swallowed and the mode ends";
  EXPECT_EQ(h.ram->AktualniZoom(), 50);
  // The zoom keys reach the frame even while the editor has the focus.
  h.doEditoru();
  QTest::keyClick(h.editor(), Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(h.ram->AktualniZoom(), 75);
  QTest::keyClick(h.editor(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(h.ram->AktualniZoom(), 100);
}

/// A text whose first paragraph has a left, a first-line and a right indent (20, 10 and 30 mm) and
/// wraps into several lines; the second has the same indents and is right-aligned.
const QString kOdsazenyText = [] {
  QString dlouhy;
  for (int k = 0; k < 12; ++k)
    dlouhy += QStringLiteral("pacient udava bolest hlavy ");
  return QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                        "\\pard\\li1134\\fi567\\ri1701 %1\\par \\pard\\qr\\li1134\\fi567\\ri1701 Vpravo\\par "
                        "\\pard Konec\\par}")
      .arg(dlouhy.trimmed());
}();

/// The frame's editor with the indented text; geometry in the viewport's content, scroll offsets
/// added back.
struct ZoomHostitel : Hostitel {
  hx::ui::RichViewEditor *ed = ram->RichViewEdit;
  ZoomHostitel() {
    ram->SetContent(kOdsazenyText);
    QApplication::processEvents();
  }
  void zoom(qint32 z) {
    ram->ParentObjectNastavZoom(z);
    QApplication::processEvents();
  }
  QPoint posun() const { return {ed->horizontalScrollBar()->value(), ed->verticalScrollBar()->value()}; }
  QRect kurzorVObsahu(int pozice) const {
    QTextCursor c(dokument());
    c.setPosition(pozice);
    return ed->cursorRect(c).translated(posun());
  }
  /// Scrolls so that a point of the content is well inside the viewport and returns it there.
  QPoint ukaz(const QPointF &vObsahu) {
    const QSize okno = ed->viewport()->size();
    ed->horizontalScrollBar()->setValue(qRound(vObsahu.x()) - okno.width() / 2);
    ed->verticalScrollBar()->setValue(qRound(vObsahu.y()) - okno.height() / 2);
    return QPoint(qRound(vObsahu.x()), qRound(vObsahu.y())) - posun();
  }
  /// Where a click lands: 1.5 document pixels right of the caret before `pozice`, mid-line.
  QPointF bodPred(int pozice) const {
    QTextCursor c(dokument());
    c.setPosition(pozice);
    const QRectF r = ed->obdelnikKurzoru(c);
    return QPointF(r.left() + 1.5, r.center().y());
  }
  int polohaPoKliku(const QPointF &bodDokumentu) {
    const QPoint bod = ukaz(bodDokumentu * ed->meritko());
    QTest::mouseClick(ed->viewport(), Qt::LeftButton, Qt::NoModifier, bod);
    return ed->textCursor().position();
  }
};

class RichViewZoom : public ::testing::TestWithParam<qint32> {};

// The view at a zoom is the 100 % layout magnified: caret rectangles and the page grow by the zoom,
// the layout and the stored formats stay as they are.
TEST_P(RichViewZoom, TheCaretAndThePageScaleByTheZoom) {
  const qint32 zoom = GetParam();
  const double s = zoom / 100.0;
  ZoomHostitel h;
  const QTextBlock prvni = h.dokument()->firstBlock();
  ASSERT_GE(prvni.layout()->lineCount(), 3) << "the indented paragraph wraps";
  const QTextBlock vpravo = prvni.next();
  const std::vector<int> pozice = {prvni.position(), prvni.position() + prvni.layout()->lineAt(1).textStart(),
                                   prvni.position() + prvni.layout()->lineAt(2).textStart() + 7,
                                   vpravo.position() + vpravo.length() - 1};
  std::vector<QRect> pri100;
  for (const int p : pozice)
    pri100.push_back(h.kurzorVObsahu(p));
  const double mm = 96 / 25.4;
  // The first line starts at the margin, the left and the first-line indent; the next lines at the
  // margin and the left indent; the right-aligned text ends at the right indent.
  EXPECT_NEAR(pri100[0].left(), (10 + 20 + 10) * mm, 1);
  EXPECT_NEAR(pri100[1].left(), (10 + 20) * mm, 1);
  EXPECT_NEAR(pri100[3].left(), (210 - 10 - 30) * mm, 1.5);
  std::vector<QTextBlockFormat> formaty;
  for (QTextBlock b = h.dokument()->begin(); b.isValid(); b = b.next())
    formaty.push_back(b.blockFormat());
  const double sirkaDokumentu = h.dokument()->idealWidth();
  int zmeny = 0;
  h.ram->SetProcedure_ParentObject_RichViewEditOnChange([&] { ++zmeny; });

  h.zoom(zoom);
  const double presnost = 1 + s / 2;
  for (size_t k = 0; k < pozice.size(); ++k) {
    const QRect r = h.kurzorVObsahu(pozice[k]);
    EXPECT_NEAR(r.left(), pri100[k].left() * s, presnost) << k;
    EXPECT_NEAR(r.top(), pri100[k].top() * s, presnost) << k;
    EXPECT_NEAR(r.height(), pri100[k].height() * s, presnost) << k;
  }
  // The page in the view is the zoomed page: the scroll bars reach its right and bottom ends.
  const QSize okno = h.ed->viewport()->size();
  const QSizeF stranka = h.dokument()->documentLayout()->documentSize() * s;
  EXPECT_EQ(h.ed->horizontalScrollBar()->maximum(), std::max(0, qCeil(stranka.width()) - okno.width()));
  EXPECT_EQ(h.ed->verticalScrollBar()->maximum(), std::max(0, qCeil(stranka.height()) - okno.height()));
  EXPECT_NEAR(stranka.width(), 210 * mm * s, 1);
  // The input method finds the caret where it is drawn.
  h.vyber(pozice[1], pozice[1]);
  const QRect ime = h.ed->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_NEAR(ime.left(), h.ed->cursorRect().left(), 1);
  EXPECT_NEAR(ime.top(), h.ed->cursorRect().top(), 1);
  EXPECT_NEAR(ime.height(), h.ed->cursorRect().height(), 1);

  // Zooming is no change of the text.
  EXPECT_DOUBLE_EQ(h.dokument()->idealWidth(), sirkaDokumentu);
  size_t k = 0;
  for (QTextBlock b = h.dokument()->begin(); b.isValid(); b = b.next(), ++k)
    EXPECT_EQ(b.blockFormat(), formaty[k]) << k;
  EXPECT_EQ(zmeny, 0);
  EXPECT_FALSE(h.dokument()->isModified());
  EXPECT_FALSE(h.dokument()->isUndoAvailable());
}

// A click or a drag at a zoomed point finds the character the same point of the 100 % layout finds.
TEST_P(RichViewZoom, TheMouseFindsTheSameCharacters) {
  const qint32 zoom = GetParam();
  ZoomHostitel h;
  const QTextBlock prvni = h.dokument()->firstBlock();
  const int druhyRadek = prvni.position() + prvni.layout()->lineAt(1).textStart();
  // Before the "b" of "bolest" on the first line, the "p" starting the second line, a "h" further on,
  // and the "V" of the right-aligned paragraph.
  const int naPrvnim = int(h.dokument()->toPlainText().indexOf(QStringLiteral("bolest")));
  const int dale = int(h.dokument()->toPlainText().indexOf(QLatin1Char('h'), druhyRadek));
  const std::vector<int> pozice = {naPrvnim, druhyRadek, dale, prvni.next().position()};
  std::vector<QPointF> body;
  h.doEditoru();
  for (const int p : pozice) {
    body.push_back(h.bodPred(p));
    ASSERT_EQ(h.polohaPoKliku(body.back()), p) << "at 100 %";
  }

  h.zoom(zoom);
  for (size_t k = 0; k < pozice.size(); ++k)
    EXPECT_EQ(h.polohaPoKliku(body[k]), pozice[k]) << k;

  // A selection dragged from the first point to the third one.
  h.ed->horizontalScrollBar()->setValue(0);
  h.ed->verticalScrollBar()->setValue(0);
  auto vOkne = [&](const QPointF &bod) { return (bod * h.ed->meritko()).toPoint() - h.posun(); };
  ASSERT_TRUE(h.ed->viewport()->rect().contains(vOkne(body[0])) && h.ed->viewport()->rect().contains(vOkne(body[2])))
      << "both ends of the drag are in view";
  QTest::mousePress(h.ed->viewport(), Qt::LeftButton, Qt::NoModifier, vOkne(body[0]));
  QTest::mouseMove(h.ed->viewport(), vOkne(body[1]));
  QTest::mouseMove(h.ed->viewport(), vOkne(body[2]));
  QTest::mouseRelease(h.ed->viewport(), Qt::LeftButton, Qt::NoModifier, vOkne(body[2]));
  EXPECT_EQ(h.ed->textCursor().anchor(), pozice[0]);
  EXPECT_EQ(h.ed->textCursor().position(), pozice[2]);
  // A double click selects the word under the pointer.
  QTest::mouseDClick(h.ed->viewport(), Qt::LeftButton, Qt::NoModifier, vOkne(body[0] + QPointF(4, 0)));
  EXPECT_EQ(h.ed->textCursor().selectedText(), QStringLiteral("bolest"));
}

// A text dropped at a zoomed point lands at the character under it, as one undo step.
TEST_P(RichViewZoom, ADropLandsAtTheCharacterUnderThePointer) {
  const qint32 zoom = GetParam();
  ZoomHostitel h;
  const QString puvodni = h.dokument()->toPlainText();
  const int cil = int(puvodni.indexOf(QStringLiteral("hlavy")));
  const QPointF bod = h.bodPred(cil);
  h.zoom(zoom);
  const QPoint vOkne = h.ukaz(bod * h.ed->meritko());
  QMimeData data;
  data.setText(QStringLiteral("XY"));
  QDragEnterEvent vstup(vOkne, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(h.ed->viewport(), &vstup);
  ASSERT_TRUE(vstup.isAccepted());
  QDragMoveEvent pohyb(vOkne, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(h.ed->viewport(), &pohyb);
  ASSERT_TRUE(pohyb.isAccepted());
  QDropEvent pusteni(vOkne, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(h.ed->viewport(), &pusteni);
  EXPECT_TRUE(pusteni.isAccepted());
  EXPECT_EQ(h.dokument()->toPlainText(), QString(puvodni).insert(cil, QStringLiteral("XY")));
  h.ed->undo();
  EXPECT_EQ(h.dokument()->toPlainText(), puvodni);

  // A read-only text takes no drop.
  h.ed->setReadOnly(true);
  QDragEnterEvent zakazany(vOkne, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(h.ed->viewport(), &zakazany);
  EXPECT_FALSE(zakazany.isAccepted());
}

INSTANTIATE_TEST_SUITE_P(Zooms, RichViewZoom, ::testing::Values(50, 100, 150, 200),
                         [](const ::testing::TestParamInfo<qint32> &z) { return "At" + std::to_string(z.param); });

// The caret stays in view at a high zoom as the keys move it; a page is the viewport's height.
TEST(RichView, KeysKeepTheCaretInViewAtAHighZoom) {
  Hostitel h;
  QString dlouhy = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ");
  for (int k = 0; k < 60; ++k)
    dlouhy += QStringLiteral("\\pard\\li567 Radek %1\\par ").arg(k);
  h.ram->SetContent(dlouhy + QLatin1Char('}'));
  h.ram->ParentObjectNastavZoom(400);
  hx::ui::RichViewEditor *ed = h.ram->RichViewEdit;
  h.doEditoru();
  const QRect okno = ed->viewport()->rect();
  QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
  EXPECT_TRUE(okno.contains(ed->cursorRect())) << "the end of the text";
  EXPECT_GT(ed->verticalScrollBar()->value(), ed->verticalScrollBar()->maximum() - okno.height() / 4);
  klavesy(ed, QStringLiteral("abc"));
  EXPECT_TRUE(okno.contains(ed->cursorRect())) << "typing at the end";
  QTest::keyClick(ed, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_TRUE(okno.contains(ed->cursorRect())) << "the start of the text";
  EXPECT_LT(ed->verticalScrollBar()->value(), okno.height() / 4);
  const int predStrankou = ed->cursorRect().top() + ed->verticalScrollBar()->value();
  QTest::keyClick(ed, Qt::Key_PageDown);
  const int poStrance = ed->cursorRect().top() + ed->verticalScrollBar()->value();
  EXPECT_TRUE(okno.contains(ed->cursorRect())) << "a page down";
  EXPECT_GT(poStrance - predStrankou, okno.height() / 2);
  EXPECT_LT(poStrance - predStrankou, okno.height() * 3 / 2);

  // The keyboard's context menu opens at the caret.
  QSignalSpy menu(ed, &QWidget::customContextMenuRequested);
  QContextMenuEvent klavesnice(QContextMenuEvent::Keyboard, QPoint(0, 0), ed->mapToGlobal(QPoint(0, 0)));
  QApplication::sendEvent(ed, &klavesnice);
  ASSERT_EQ(menu.size(), 1);
  EXPECT_EQ(menu.at(0).at(0).toPoint(), ed->cursorRect().center());
  h.ram->PM_RichView->hide();
}

/// The bounding box of the pixels of one colour.
QRect plochaBarvy(const QImage &obraz, QRgb barva) {
  QRect r;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if ((obraz.pixel(x, y) & 0xffffff) == (barva & 0xffffff))
        r |= QRect(x, y, 1, 1);
  return r;
}

// What the viewport shows at 200 % is what it shows at 100 %, twice as large: the indented text, a
// table of a fixed width and a picture.
TEST(RichView, TheViewIsTheLayoutMagnified) {
  ZoomHostitel h;
  QTextCursor c(h.dokument());
  c.setPosition(0);
  c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 2);
  QTextCharFormat cervene;
  cervene.setBackground(QColor(255, 0, 0));
  c.mergeCharFormat(cervene);
  c.setPosition(h.dokument()->firstBlock().next().position());
  QTextTableFormat tabulka;
  tabulka.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 150)});
  QTextTable *t = c.insertTable(1, 1, tabulka);
  QTextTableCellFormat bunka;
  bunka.setBackground(QColor(0, 0, 255));
  t->cellAt(0, 0).setFormat(bunka);
  c = t->cellAt(0, 0).firstCursorPosition();
  c.insertText(QStringLiteral("Bunka"));
  QImage obrazek(40, 20, QImage::Format_RGB32);
  obrazek.fill(QColor(0, 255, 0));
  c.setPosition(h.dokument()->lastBlock().position());
  c.insertImage(obrazek, QStringLiteral("zelena"));
  h.ram->RichViewEdit->setTextCursor(QTextCursor(h.dokument()));
  QApplication::processEvents();

  auto plochy = [&] {
    const QImage obraz = h.ed->viewport()->grab().toImage();
    return std::vector<QRect>{plochaBarvy(obraz, qRgb(255, 0, 0)), plochaBarvy(obraz, qRgb(0, 0, 255)),
                              plochaBarvy(obraz, qRgb(0, 255, 0))};
  };
  const std::vector<QRect> pri100 = plochy();
  h.zoom(200);
  h.ed->horizontalScrollBar()->setValue(0);
  h.ed->verticalScrollBar()->setValue(0);
  QApplication::processEvents();
  const std::vector<QRect> pri200 = plochy();
  for (size_t k = 0; k < pri100.size(); ++k) {
    ASSERT_FALSE(pri100[k].isEmpty()) << k;
    EXPECT_NEAR(pri200[k].left(), 2 * pri100[k].left(), 2) << k;
    EXPECT_NEAR(pri200[k].top(), 2 * pri100[k].top(), 2) << k;
    EXPECT_NEAR(pri200[k].width(), 2 * pri100[k].width(), 2) << k;
    EXPECT_NEAR(pri200[k].height(), 2 * pri100[k].height(), 2) << k;
  }
  EXPECT_NEAR(pri100[2].width(), 40, 1) << "the picture at its own size at 100 %";
}

// The RTF written at any zoom is that of 100 %, byte for byte.
TEST(RichView, RtfDoesNotDependOnTheZoom) {
  ZoomHostitel h;
  QTextCursor c(h.dokument());
  c.movePosition(QTextCursor::End);
  QTextTable *t = c.insertTable(2, 2);
  t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("Bunka"));
  QImage obrazek(8, 8, QImage::Format_RGB32);
  obrazek.fill(Qt::darkGreen);
  c.movePosition(QTextCursor::End);
  c.insertImage(obrazek, QStringLiteral("obrazek"));
  const QString pri100 = h.ram->GetContent();
  h.vyber(3, 40);
  const QString vyber100 = h.ram->GetSelectedContent();
  for (const qint32 zoom : {50, 150, 200, 400, 25}) {
    h.zoom(zoom);
    EXPECT_EQ(h.ram->GetContent(), pri100) << zoom;
    EXPECT_EQ(h.ram->GetSelectedContent(), vyber100) << zoom;
  }
  h.zoom(100);
  EXPECT_EQ(h.ram->GetContent(), pri100);
}

TEST(RichView, TheSystemStyles) {
  const hx::ui::SadaStylu sada = hx::ui::vychoziSadaStylu();
  QStringList texty, odstavce;
  for (const TextovyStyl &s : sada.texty) {
    QString znaky;
    if (s.tucne)
      znaky += QLatin1Char('b');
    if (s.kurziva)
      znaky += QLatin1Char('i');
    if (s.podtrzene)
      znaky += QLatin1Char('u');
    texty.append(QStringLiteral("%1 %2 %3 %4").arg(s.nazev, s.pismo).arg(s.velikost).arg(znaky) +
                 (s.barva == QColor(Qt::black) ? QString() : QLatin1Char(' ') + s.barva.name()));
    EXPECT_TRUE(s.standardni);
  }
  for (const hx::ui::OdstavcovyStyl &s : sada.odstavce)
    odstavce.append(s.nazev);
  EXPECT_EQ(texty, (QStringList{QStringLiteral("Normální text Arial 10 "), QStringLiteral("Zvýrazněný text Arial 10 b"),
                                QStringLiteral("Podtržený text Arial 10 u"), QStringLiteral("Nadpis 1 Arial 16 "),
                                QStringLiteral("Nadpis 2 Arial 14 bi"), QStringLiteral("Nadpis 3 Arial 13 "),
                                QStringLiteral("Header Arial 12 bi #000080"), QStringLiteral("Nadpis kapitoly Arial 10 biu #000080"),
                                QStringLiteral("Footer Arial 10 bi #000080"), QStringLiteral("Footer error Arial 10 bi #ff0000"),
                                QStringLiteral("Prostý text Arial 9 ")}));
  EXPECT_EQ(odstavce, (QStringList{QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right"),
                                   QStringLiteral("Justify"), QStringLiteral("Header"), QStringLiteral("Nadpis kapitoly"),
                                   QStringLiteral("Footer")}));
  const hx::ui::OdstavcovyStyl &header = sada.odstavce.at(4);
  EXPECT_TRUE(header.ramecek);
  EXPECT_EQ(header.mezeraZa, 5);
  EXPECT_EQ(header.pozadi, QColor(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(sada.odstavce.at(6).mezeraPred, 5);
  EXPECT_EQ(sada.odstavce.at(6).mezeraZa, 5);

  Hostitel h;
  QStringList seznam;
  for (int k = 0; k < h.ram->CB_FontStyle->count(); ++k)
    seznam.append(h.ram->CB_FontStyle->itemText(k));
  QStringList nazvy;
  for (const TextovyStyl &s : sada.texty)
    nazvy.append(s.nazev);
  EXPECT_EQ(seznam, nazvy) << "the style list holds the standard text styles";
}

TEST(RichView, StylesAndParagraphStylesRoundTripThroughRtf) {
  Hostitel h;
  const hx::ui::SadaStylu sada = hx::ui::vychoziSadaStylu();
  QTextCursor c(h.dokument());
  for (qsizetype k = 0; k < sada.texty.size(); ++k) {
    if (k > 0)
      c.insertBlock(sada.odstavce.at(k % sada.odstavce.size()).format());
    else
      c.setBlockFormat(sada.odstavce.at(0).format());
    c.insertText(sada.texty.at(k).nazev, sada.texty.at(k).format());
  }
  const QString rtf = h.ram->GetContent();
  Hostitel druhy;
  druhy.ram->SetContent(rtf);
  ASSERT_TRUE(druhy.ram->VysledekNacteni().ok()) << druhy.ram->VysledekNacteni().message().toStdString();
  int k = 0;
  for (QTextBlock b = druhy.dokument()->begin(); b.isValid(); b = b.next(), ++k) {
    ASSERT_LT(k, sada.texty.size());
    EXPECT_EQ(b.text(), sada.texty.at(k).nazev);
    const TextovyStyl s = TextovyStyl::zFormatu(b.begin().fragment().charFormat(), druhy.dokument()->defaultFont());
    EXPECT_TRUE(s.stejnePismo(sada.texty.at(k))) << sada.texty.at(k).nazev.toStdString();
    EXPECT_TRUE(hx::ui::OdstavcovyStyl::zFormatu(b.blockFormat()).stejnyOdstavec(sada.odstavce.at(k % sada.odstavce.size())))
        << sada.odstavce.at(k % sada.odstavce.size()).nazev.toStdString();
    // The caret in each paragraph shows the style's name in the list.
    QTextCursor v(b);
    v.movePosition(QTextCursor::NextCharacter);
    druhy.editor()->setTextCursor(v);
    EXPECT_EQ(druhy.ram->CB_FontStyle->currentText(), sada.texty.at(k).nazev);
  }
  EXPECT_EQ(k, sada.texty.size());
  EXPECT_EQ(druhy.ram->GetContent(), rtf) << "the text reloads to the same RTF";
}

TEST(RichView, NamedStyleToolBarAndCaret) {
  Hostitel h;
  h.pis(QStringLiteral("Nadpis zprávy"));
  EXPECT_EQ(h.ram->CB_FontStyle->currentText(), QStringLiteral("Normální text")) << "typing uses text style 0";
  h.vyberVse();
  h.zvolStyl(QStringLiteral("Nadpis 2"));
  const TextovyStyl s = h.stylNa(3);
  EXPECT_EQ(s.pismo, QStringLiteral("Arial"));
  EXPECT_EQ(s.velikost, 14);
  EXPECT_TRUE(s.tucne);
  EXPECT_TRUE(s.kurziva);
  EXPECT_EQ(h.ram->CB_FontStyle->currentText(), QStringLiteral("Nadpis 2"));
  EXPECT_TRUE(h.ram->TB_Bold->isChecked());
  EXPECT_TRUE(h.ram->TB_Italic->isChecked());
  EXPECT_FALSE(h.ram->TB_Underline->isChecked());
  EXPECT_EQ(h.ram->CB_FontSize->currentText(), QStringLiteral("14"));
  EXPECT_EQ(h.ram->CB_Font->currentText(), QStringLiteral("Arial"));
  EXPECT_TRUE(h.editor()->hasFocus()) << "after a choice the focus returns to the editor";

  // A style of the user's own formatting: no name in the list.
  h.vyberVse();
  h.ram->TB_Underline->click();
  EXPECT_TRUE(h.stylNa(3).podtrzene);
  EXPECT_EQ(h.ram->CB_FontStyle->currentIndex(), -1);
  bool pridan = false;
  for (const TextovyStyl &t : h.ram->Styly().texty)
    pridan = pridan || (!t.standardni && t.stejnePismo(h.stylNa(3)));
  EXPECT_TRUE(pridan) << "the new formatting is appended to the frame's styles as not standard";
  // Choosing the named style again gives the named style, not the user's variant of it.
  h.vyberVse();
  h.zvolStyl(QStringLiteral("Nadpis 2"));
  EXPECT_FALSE(h.stylNa(3).podtrzene);
  EXPECT_EQ(h.ram->CB_FontStyle->currentText(), QStringLiteral("Nadpis 2"));

  // A new text drops the styles the old one made.
  h.ram->SetContent(QString());
  for (const TextovyStyl &t : h.ram->Styly().texty)
    EXPECT_TRUE(t.standardni);
}

TEST(RichView, OfTwoStylesWithOneNameTheLaterIsApplied) {
  hx::ui::SadaStylu &hlavni = hx::ui::sadaStyluHlavnihoOkna();
  const hx::ui::SadaStylu puvodni = hlavni;
  TextovyStyl prvni = hlavni.texty.first();
  prvni.nazev = QStringLiteral("Dvojí");
  TextovyStyl druhy = prvni;
  druhy.velikost = 20;
  hlavni.texty.append(prvni);
  hlavni.texty.append(druhy);
  {
    Hostitel h;
    h.pis(QStringLiteral("text"));
    h.vyberVse();
    h.zvolStyl(QStringLiteral("Dvojí"));
    EXPECT_EQ(h.stylNa(2).velikost, 20);
  }
  hlavni = puvodni;
}

TEST(RichView, AttributeButtonsKeepWhatTheyDoNotChange) {
  Hostitel h;
  QTextCursor c(h.dokument());
  QTextCharFormat cervena = hx::ui::vychoziSadaStylu().texty.first().format();
  cervena.setForeground(QColor(255, 0, 0));
  c.insertText(QStringLiteral("red "), cervena);
  c.insertText(QStringLiteral("big"), hx::ui::vychoziSadaStylu().texty.at(3).format());
  h.doEditoru();
  h.vyberVse();
  h.ram->TB_Bold->click();
  EXPECT_TRUE(h.stylNa(2).tucne);
  EXPECT_EQ(h.stylNa(2).barva, QColor(255, 0, 0)) << "bold leaves the colour of each run";
  EXPECT_TRUE(h.stylNa(6).tucne);
  EXPECT_EQ(h.stylNa(6).velikost, 16) << "and its size";
  h.ram->TB_Bold->click();
  EXPECT_FALSE(h.stylNa(2).tucne);
  h.ram->TB_Italic->click();
  EXPECT_TRUE(h.stylNa(6).kurziva);

  // The font list and the font dialog.
  h.vyberVse();
  h.ram->CB_Font->setEditText(QStringLiteral("Courier New"));
  Q_EMIT h.ram->CB_Font->activated(0);
  EXPECT_EQ(h.stylNa(2).pismo, QStringLiteral("Courier New"));
  QFont otevreno;
  const auto puvodniDialog = THX_F_RichView::dialogPisma();
  THX_F_RichView::dialogPisma() = [&](QWidget *, const QFont &f) -> std::optional<QFont> {
    otevreno = f;
    QFont pismo(QStringLiteral("Times New Roman"));
    pismo.setPointSize(22);
    pismo.setStrikeOut(true);
    return pismo;
  };
  h.vyberVse();
  h.ram->TB_Font->click();
  EXPECT_EQ(otevreno.family(), QStringLiteral("Courier New")) << "the dialog opens with the caret's font";
  EXPECT_EQ(h.stylNa(2).pismo, QStringLiteral("Times New Roman"));
  EXPECT_EQ(h.stylNa(6).velikost, 22);
  EXPECT_TRUE(h.stylNa(6).preskrtnute);
  THX_F_RichView::dialogPisma() = [](QWidget *, const QFont &) { return std::optional<QFont>(); };
  h.ram->TB_Font->click();
  EXPECT_EQ(h.stylNa(6).velikost, 22) << "a cancelled dialog changes nothing";
  THX_F_RichView::dialogPisma() = puvodniDialog;
}

TEST(RichView, SizeBoxAppliesOnlyPositiveWholeNumbers) {
  Hostitel h;
  h.pis(QStringLiteral("velikost"));
  QLineEdit *pole = h.ram->CB_FontSize->lineEdit();
  for (const char *spatne : {"0", "abc", "   ", "-4", "12.5"}) {
    h.vyberVse();
    pole->setFocus();
    pole->setText(QString::fromLatin1(spatne));
    QTest::keyClick(pole, Qt::Key_Return);
    EXPECT_EQ(h.stylNa(3).velikost, 10) << spatne;
  }
  h.vyberVse();
  pole->setFocus();
  pole->setText(QStringLiteral(" 18 "));
  QTest::keyClick(pole, Qt::Key_Return);
  EXPECT_EQ(h.stylNa(3).velikost, 18);
  EXPECT_TRUE(h.editor()->hasFocus());
  // Leaving the box applies what was typed.
  h.vyberVse();
  pole->setFocus();
  pole->setText(QStringLiteral("26"));
  h.pryc();
  EXPECT_EQ(h.stylNa(3).velikost, 26);
  // A choice from the list.
  h.vyberVse();
  const int k = h.ram->CB_FontSize->findText(QStringLiteral("72"));
  h.ram->CB_FontSize->setCurrentIndex(k);
  Q_EMIT h.ram->CB_FontSize->activated(k);
  EXPECT_EQ(h.stylNa(3).velikost, 72);
}

TEST(RichView, AlignmentButtons) {
  Hostitel h;
  h.pis(QStringLiteral("první"));
  QTest::keyClick(h.editor(), Qt::Key_Return);
  klavesy(h.editor(), QStringLiteral("druhý"));
  // The first paragraph carries the Header paragraph style (border, spacing, background).
  QTextCursor c(h.dokument());
  c.setBlockFormat(hx::ui::vychoziSadaStylu().odstavce.at(4).format());
  EXPECT_TRUE(h.ram->TB_Left->isChecked());
  h.vyberVse();
  h.ram->TB_Center->click();
  EXPECT_TRUE(h.ram->TB_Center->isChecked());
  EXPECT_FALSE(h.ram->TB_Left->isChecked());
  const QTextBlock prvni = h.dokument()->firstBlock();
  EXPECT_EQ(prvni.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(prvni.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(prvni.blockFormat().intProperty(hx::rtf::ParagraphBorderSides), hx::rtf::BorderBox)
      << "each paragraph keeps its own style apart from the alignment";
  EXPECT_FALSE(prvni.next().blockFormat().hasProperty(hx::rtf::ParagraphBorderSides));
  // The button follows the caret's paragraph.
  QTextCursor druhy(prvni.next());
  QTextBlockFormat vpravo;
  vpravo.setAlignment(Qt::AlignRight);
  druhy.setBlockFormat(vpravo);
  h.editor()->setTextCursor(druhy);
  EXPECT_TRUE(h.ram->TB_Right->isChecked());
  h.editor()->setTextCursor(QTextCursor(prvni));
  EXPECT_TRUE(h.ram->TB_Center->isChecked());
}

TEST(RichView, EnablingFollowsFocusSelectionAndReadOnly) {
  Hostitel h;
  h.pis(QStringLiteral("abc"));
  h.ram->UmozniZakazFunkce(true);
  EXPECT_TRUE(h.ram->Act_VybratVse->isEnabled());
  EXPECT_FALSE(h.ram->Act_Kopirovat->isEnabled()) << "nothing selected";
  EXPECT_FALSE(h.ram->Act_Vyjmout->isEnabled());
  EXPECT_TRUE(h.ram->Act_Vlozit->isEnabled());
  EXPECT_TRUE(h.ram->Act_VlozitPouzeText->isEnabled());
  EXPECT_TRUE(h.ram->Act_UlozitDoSouboru->isEnabled());
  EXPECT_TRUE(h.ram->Act_Zpet->isEnabled()) << "typing can be undone";
  EXPECT_FALSE(h.ram->Act_Vpred->isEnabled());
  h.vyber(0, 2);
  EXPECT_TRUE(h.ram->Act_Kopirovat->isEnabled());
  EXPECT_TRUE(h.ram->Act_Vyjmout->isEnabled());

  h.pryc();
  EXPECT_FALSE(h.ram->Act_Kopirovat->isEnabled()) << "leaving the editor";
  EXPECT_FALSE(h.ram->Act_Vyjmout->isEnabled());
  EXPECT_FALSE(h.ram->Act_Vlozit->isEnabled());
  EXPECT_TRUE(h.ram->Act_UlozitDoSouboru->isEnabled());

  h.doEditoru();
  h.ram->Act_Zpet->trigger();
  EXPECT_NE(h.dokument()->toPlainText(), QStringLiteral("abc"));
  EXPECT_TRUE(h.ram->Act_Vpred->isEnabled());
  h.ram->Act_Vpred->trigger();
  EXPECT_EQ(h.dokument()->toPlainText(), QStringLiteral("abc"));

  // Read-only: the text can be zoomed and copied, nothing else.
  h.editor()->setReadOnly(true);
  h.vyber(0, 2);
  h.ram->UmozniZakazFunkce(true);
  for (QWidget *w : std::initializer_list<QWidget *>{h.ram->CB_FontStyle, h.ram->CB_Font, h.ram->CB_FontSize,
                                                     h.ram->TB_Left, h.ram->TB_Center, h.ram->TB_Right,
                                                     h.ram->TB_Justify, h.ram->TB_Bold, h.ram->TB_Italic,
                                                     h.ram->TB_Underline, h.ram->TB_Font})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(h.ram->B_Zoom->isEnabled());
  EXPECT_FALSE(h.ram->Act_Vyjmout->isEnabled());
  EXPECT_FALSE(h.ram->Act_Vlozit->isEnabled());
  EXPECT_FALSE(h.ram->Act_VlozitPouzeText->isEnabled());
  EXPECT_FALSE(h.ram->Act_UlozitDoSouboru->isEnabled());
  EXPECT_FALSE(h.ram->Act_Zpet->isEnabled());
  EXPECT_TRUE(h.ram->Act_Kopirovat->isEnabled());
  EXPECT_TRUE(h.ram->Act_VybratVse->isEnabled());
  h.ram->B_Zoom->click();
  EXPECT_EQ(h.ram->AktualniZoom(), 125) << "the zoom button works on read-only text";

  // Disabled: neither tools nor zoom.
  h.editor()->setReadOnly(false);
  h.editor()->setEnabled(false);
  h.ram->UmozniZakazFunkce(false);
  EXPECT_FALSE(h.ram->B_Zoom->isEnabled());
  EXPECT_FALSE(h.ram->Act_VybratVse->isEnabled());
  EXPECT_FALSE(h.ram->Act_Kopirovat->isEnabled());
  EXPECT_FALSE(h.ram->Act_Vlozit->isEnabled());
  EXPECT_FALSE(h.ram->TB_Bold->isEnabled());
  EXPECT_FALSE(h.ram->Act_Zpet->isEnabled());

  int vzory = 0;
  h.ram->SetProcedure_ParentObject_UmozniZakazFunkceVzory([&] { ++vzory; });
  h.ram->AktivaceRichView();
  h.ram->DeaktivaceRichView();
  EXPECT_EQ(vzory, 2) << "the host re-evaluates its template actions with every enabling";
}

TEST(RichView, TypedTextIsStoredAsRtfAndPlainTextAndReloadsIdentical) {
  Hostitel h;
  int zmeny = 0;
  h.ram->SetProcedure_ParentObject_RichViewEditOnChange([&] { ++zmeny; });
  h.pis(QStringLiteral("Pacient přichází s bolestí"));
  QTest::keyClick(h.editor(), Qt::Key_Return);
  klavesy(h.editor(), QStringLiteral("TK 140/90, "));
  h.ram->TB_Bold->click();
  klavesy(h.editor(), QStringLiteral("ŽÁDNÉ léky"));
  QTest::keyClick(h.editor(), Qt::Key_Tab);
  klavesy(h.editor(), QStringLiteral("konec"));
  EXPECT_GT(zmeny, 0) << "user edits reach the host's change callback";
  EXPECT_TRUE(h.dokument()->isModified());
  const QString rtf = h.ram->GetContent();
  const QString text = h.ram->GetContentPlainText();
  EXPECT_EQ(text, QStringLiteral("Pacient přichází s bolestí\r\nTK 140/90, ŽÁDNÉ léky\tkonec"));
  EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1250")));
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\b ")) || rtf.contains(QStringLiteral("\\b\\")));

  Hostitel druhy;
  int zmenyDruhy = 0;
  druhy.ram->SetProcedure_ParentObject_RichViewEditOnChange([&] { ++zmenyDruhy; });
  druhy.ram->SetContent(rtf);
  EXPECT_EQ(zmenyDruhy, 0) << "loading is no edit";
  EXPECT_FALSE(druhy.dokument()->isModified());
  EXPECT_FALSE(druhy.ram->Act_Zpet->isEnabled()) << "a loaded text has nothing to undo";
  EXPECT_EQ(druhy.ram->GetContent(), rtf);
  EXPECT_EQ(druhy.ram->GetContentPlainText(), text);
  QTextCursor tucne(druhy.dokument());
  tucne.setPosition(h.dokument()->toPlainText().indexOf(QStringLiteral("ŽÁDNÉ")) + 2);
  druhy.editor()->setTextCursor(tucne);
  EXPECT_TRUE(druhy.ram->TB_Bold->isChecked());

  druhy.ram->SetContentPlainText(text);
  EXPECT_EQ(druhy.ram->GetContentPlainText(), text);
  EXPECT_EQ(druhy.ram->CB_FontStyle->currentText(), QStringLiteral("Normální text")) << "plain text is text style 0";
  EXPECT_FALSE(druhy.dokument()->isModified());
  EXPECT_EQ(druhy.dokument()->blockCount(), 2);

  druhy.ram->SetContent(QString());
  EXPECT_TRUE(druhy.dokument()->isEmpty());
  EXPECT_FALSE(druhy.dokument()->isModified());
}

TEST(RichView, TablesAndPicturesRoundTripExactly) {
  Hostitel h;
  QTextCursor c(h.dokument());
  const QTextCharFormat normalni = hx::ui::vychoziSadaStylu().texty.first().format();
  c.insertText(QStringLiteral("Výsledky:"), normalni);
  QTextTableFormat tf;
  tf.setBorder(1);
  tf.setCellSpacing(0);
  tf.setCellPadding(3);
  tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 150), QTextLength(QTextLength::FixedLength, 250)});
  QTextTable *t = c.insertTable(2, 2, tf);
  t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("CRP"), normalni);
  t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("12 mg/l"), normalni);
  t->mergeCells(1, 0, 1, 2);
  QTextTableCellFormat stin;
  stin.setBackground(QColor(217, 217, 217));
  t->cellAt(1, 0).setFormat(stin);
  t->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("bez nálezu"), normalni);
  c.setPosition(t->lastPosition() + 1);
  QImage obrazek(6, 4, QImage::Format_RGB32);
  obrazek.fill(QColor(10, 120, 200));
  QTextImageFormat f;
  f.setName(hx::rtf::addEncodedPicture(*h.dokument(), hx::rtf::encodeImage(obrazek), QStringLiteral("png")).toString());
  f.setWidth(60);
  f.setHeight(40);
  c.insertImage(f);

  const QString rtf = h.ram->GetContent();
  Hostitel druhy;
  druhy.ram->SetContent(rtf);
  ASSERT_TRUE(druhy.ram->VysledekNacteni().ok());
  EXPECT_EQ(druhy.ram->GetContent(), rtf);
  QTextTable *zpet = nullptr;
  for (auto it = druhy.dokument()->rootFrame()->begin(); !it.atEnd(); ++it)
    if (auto *tt = qobject_cast<QTextTable *>(it.currentFrame()))
      zpet = tt;
  ASSERT_TRUE(zpet);
  EXPECT_EQ(zpet->cellAt(1, 0).columnSpan(), 2);
  EXPECT_EQ(zpet->cellAt(1, 0).format().background().color(), QColor(217, 217, 217));
  EXPECT_EQ(zpet->format().columnWidthConstraints().at(1), QTextLength(QTextLength::FixedLength, 250));
  const QTextBlock posledni = druhy.dokument()->lastBlock();
  const QTextImageFormat img = posledni.begin().fragment().charFormat().toImageFormat();
  EXPECT_EQ(img.width(), 60);
  const QImage nacteny = druhy.dokument()->resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
  EXPECT_EQ(nacteny.pixelColor(3, 2), QColor(10, 120, 200));
  const QString text = druhy.ram->GetContentPlainText();
  EXPECT_EQ(text, h.ram->GetContentPlainText());
  EXPECT_TRUE(text.startsWith(QStringLiteral("Výsledky:\r\nCRP\r\n12 mg/l\r\nbez nálezu"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QChar::ObjectReplacementCharacter)) << "pictures are no text";
}

TEST(RichView, SelectedContentAndInsertion) {
  Hostitel h;
  h.pis(QStringLiteral("jedna dvě tři"));
  h.vyber(6, 9);
  h.ram->TB_Bold->click();
  const QString vyber = h.ram->GetSelectedContent();
  Hostitel druhy;
  druhy.pis(QStringLiteral("[]"));
  druhy.vyber(1, 1);
  VlozRTFDoEditoru(vyber, druhy.editor(), false);
  EXPECT_EQ(druhy.dokument()->toPlainText(), QStringLiteral("[dvě]"));
  EXPECT_TRUE(druhy.stylNa(2).tucne);
  druhy.ram->Act_Zpet->trigger();
  EXPECT_EQ(druhy.dokument()->toPlainText(), QStringLiteral("[]")) << "one editing step";
  VlozRTFDoEditoru(vyber, druhy.editor(), true);
  EXPECT_EQ(druhy.dokument()->toPlainText(), QStringLiteral("[]dvě"));
}

TEST(RichView, ClipboardCarriesRtf) {
  Hostitel h;
  h.pis(QStringLiteral("kopie"));
  h.vyberVse();
  h.ram->TB_Italic->click();
  h.ram->Act_Kopirovat->trigger();
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->hasFormat(QStringLiteral("text/rtf")));
  Hostitel druhy;
  druhy.doEditoru();
  druhy.ram->UmozniZakazFunkce(true);
  druhy.ram->Act_Vlozit->trigger();
  EXPECT_EQ(druhy.dokument()->toPlainText(), QStringLiteral("kopie"));
  EXPECT_TRUE(druhy.stylNa(2).kurziva);
  druhy.ram->Act_VlozitPouzeText->trigger();
  EXPECT_EQ(druhy.dokument()->toPlainText(), QStringLiteral("kopiekopie"));
  EXPECT_TRUE(druhy.stylNa(7).kurziva) << "plain text takes the caret's format";
}

struct Ulozeni {
  QTemporaryDir adresar;
  std::vector<THX_F_RichView::VolbaSouboru> volby;
  int otevreno = 0;
  std::function<std::optional<THX_F_RichView::VolbaSouboru>(QWidget *, const QString &)> puvodni = THX_F_RichView::dialogUlozeni();
  Ulozeni() {
    THX_F_RichView::dialogUlozeni() = [this](QWidget *, const QString &nazev) -> std::optional<THX_F_RichView::VolbaSouboru> {
      EXPECT_EQ(nazev, QStringLiteral("Text"));
      if (size_t(otevreno) >= volby.size())
        return std::nullopt;
      return volby.at(size_t(otevreno++));
    };
  }
  ~Ulozeni() { THX_F_RichView::dialogUlozeni() = puvodni; }
  QString cesta(const QString &jmeno) const { return adresar.filePath(jmeno); }
  static QByteArray obsah(const QString &soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST(RichView, SavingToAFile) {
  Hostitel h;
  h.pis(QStringLiteral("Účet č. 1"));
  QTest::keyClick(h.editor(), Qt::Key_Return);
  klavesy(h.editor(), QStringLiteral("m² ok"));
  Odpovedi odpovedi;
  {
    Ulozeni u;
    u.volby = {{u.cesta(QStringLiteral("zprava")), 0}};
    h.ram->Act_UlozitDoSouboru->trigger();
    const QByteArray rtf = Ulozeni::obsah(u.cesta(QStringLiteral("zprava.rtf")));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << "no extension with the RTF filter: name.rtf, as RTF";
    EXPECT_EQ(hx::rtf::rtfText(rtf), h.ram->GetContent());
    EXPECT_TRUE(odpovedi.zpravy.empty());

    // A name ending .txt is plain text in Windows-1250, whatever the filter.
    u.otevreno = 0;
    u.volby = {{u.cesta(QStringLiteral("zprava.TXT")), 0}};
    h.ram->Act_UlozitDoSouboru->trigger();
    EXPECT_EQ(Ulozeni::obsah(u.cesta(QStringLiteral("zprava.TXT"))), QByteArray("\xDA\xe8\x65t \xe8. 1\r\nm? ok"));

    // The text filter without an extension.
    u.otevreno = 0;
    u.volby = {{u.cesta(QStringLiteral("poznamka")), 1}};
    h.ram->Act_UlozitDoSouboru->trigger();
    EXPECT_TRUE(QFile::exists(u.cesta(QStringLiteral("poznamka.txt"))));

    // All files: the name as given, as plain text.
    u.otevreno = 0;
    u.volby = {{u.cesta(QStringLiteral("holy")), 2}};
    h.ram->Act_UlozitDoSouboru->trigger();
    EXPECT_TRUE(Ulozeni::obsah(u.cesta(QStringLiteral("holy"))).startsWith("\xDA\xe8"));
  }
  {
    // An existing file: No opens the dialog again, Yes overwrites.
    Ulozeni u;
    const QString soubor = u.cesta(QStringLiteral("stary.rtf"));
    {
      QFile f(soubor);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("stary obsah");
    }
    odpovedi.zpravy.clear();
    odpovedi.odpovedi = {QMessageBox::No};
    u.volby = {{soubor, 0}};
    h.ram->Act_UlozitDoSouboru->trigger();
    ASSERT_EQ(odpovedi.zpravy.size(), 1u);
    EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Uložení textového dokumentu"));
    EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Zadaný soubor existuje.\n\nPřejete si jej přepsat?"));
    EXPECT_EQ(odpovedi.zpravy[0].vychozi, QMessageBox::No);
    EXPECT_EQ(u.otevreno, 1) << "the dialog opened again and was cancelled";
    EXPECT_EQ(Ulozeni::obsah(soubor), QByteArray("stary obsah"));
    odpovedi.zpravy.clear();
    odpovedi.odpovedi = {QMessageBox::Yes};
    u.otevreno = 0;
    h.ram->Act_UlozitDoSouboru->trigger();
    EXPECT_TRUE(Ulozeni::obsah(soubor).startsWith("{\\rtf1"));
  }
  {
    // A name that cannot be created: the error, then the dialog again.
    Ulozeni u;
    odpovedi.zpravy.clear();
    u.volby = {{u.cesta(QStringLiteral("neni/tu/soubor.rtf")), 0}, {u.cesta(QStringLiteral("spravne.rtf")), 0}};
    h.ram->Act_UlozitDoSouboru->trigger();
    ASSERT_EQ(odpovedi.zpravy.size(), 1u);
    EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Chybně zadané jméno souboru!"));
    EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Uložení textového dokumentu"));
    EXPECT_TRUE(QFile::exists(u.cesta(QStringLiteral("spravne.rtf"))));
  }
}

TEST(RichView, EmphasisColourOnEnteringTheEditor) {
  Hostitel bez;
  bez.doEditoru();
  EXPECT_EQ(bez.editor()->palette().color(QPalette::Base), QColor(Qt::white)) << "without colour options";
  VolbyOvladani volby(true, false);
  Hostitel h;
  h.doEditoru();
  EXPECT_EQ(h.editor()->palette().color(QPalette::Base), hx::ui::Zvyrazneni::barvaZvyrazneni(h.editor()->palette()));
  EXPECT_NE(h.editor()->palette().color(QPalette::Base), QColor(Qt::white));
  h.pryc();
  EXPECT_EQ(h.editor()->palette().color(QPalette::Base), QColor(Qt::white));
  h.editor()->setReadOnly(true);
  h.doEditoru();
  EXPECT_NE(h.editor()->palette().color(QPalette::Base), QColor(Qt::white)) << "read-only does not matter here";
}

TEST(RichView, InheritedMenuAndContextMenu) {
  Hostitel h;
  QMenu hostitelovo;
  QAction *tisk = hostitelovo.addAction(QStringLiteral("Tisk"));
  hostitelovo.addSeparator();
  QMenu *dalsi = hostitelovo.addMenu(QStringLiteral("Další"));
  dalsi->addAction(QStringLiteral("Uvnitř"));
  const qsizetype pred = h.ram->PM_RichView->actions().size();
  h.ram->PripojZdedeneMenu(&hostitelovo);
  const QList<QAction *> polozky = h.ram->PM_RichView->actions().mid(pred);
  ASSERT_EQ(polozky.size(), 4);
  EXPECT_TRUE(polozky[0]->isSeparator());
  EXPECT_EQ(polozky[1], tisk) << "the same action";
  EXPECT_TRUE(polozky[2]->isSeparator());
  EXPECT_EQ(polozky[3]->text(), QStringLiteral("Další"));
  EXPECT_FALSE(polozky[3]->menu()) << "a submenu comes as its caption only";
  QStringList texty;
  for (QAction *a : h.ram->PM_RichView->actions().mid(0, pred))
    if (!a->isSeparator())
      texty.append(a->text());
  EXPECT_EQ(texty, (QStringList{QStringLiteral("Velikost"), QStringLiteral("Zpět"), QStringLiteral("Obnovit \"Zpět\""),
                                QStringLiteral("Vybrat vše"), QStringLiteral("Kopírovat"), QStringLiteral("Vyjmout"),
                                QStringLiteral("Vložit"), QStringLiteral("Vložit (pouze text)"),
                                QStringLiteral("Uložit do souboru")}));
  EXPECT_FALSE(h.ram->Act_ZoomVlastni->isEnabled());
}

TEST(RichView, LinksOpenWithCtrlOnlyForWebAndMail) {
  Hostitel h;
  std::vector<QUrl> otevrene;
  auto puvodni = hx::ui::RichViewEditor::otevreniOdkazu();
  hx::ui::RichViewEditor::otevreniOdkazu() = [&](const QUrl &u) { otevrene.push_back(u); };
  QTextCursor c(h.dokument());
  for (const char *href : {"https://www.example.cz/", "file:///etc/passwd"}) {
    QTextCharFormat odkaz = hx::ui::vychoziSadaStylu().texty.first().format();
    odkaz.setAnchor(true);
    odkaz.setAnchorHref(QString::fromLatin1(href));
    c.insertText(QStringLiteral("odkaz odkaz odkaz"), odkaz);
    c.insertBlock();
  }
  QApplication::processEvents();
  auto klik = [&](int blok, Qt::KeyboardModifiers m) {
    const QTextBlock b = h.dokument()->findBlockByNumber(blok);
    QTextCursor k(b);
    k.setPosition(b.position() + 3);
    const QPoint bod = h.editor()->cursorRect(k).center();
    QTest::mouseClick(h.editor()->viewport(), Qt::LeftButton, m, bod);
  };
  klik(0, Qt::NoModifier);
  EXPECT_TRUE(otevrene.empty()) << "a click without Ctrl edits";
  klik(0, Qt::ControlModifier);
  ASSERT_EQ(otevrene.size(), 1u);
  EXPECT_EQ(otevrene[0], QUrl(QStringLiteral("https://www.example.cz/")));
  klik(1, Qt::ControlModifier);
  EXPECT_EQ(otevrene.size(), 1u) << "a file link is never opened";
  hx::ui::RichViewEditor::otevreniOdkazu() = puvodni;
}

TEST(RichView, KeysTakenAheadOfTheEditor) {
  Hostitel h;
  h.ram->RichViewEdit->predKlavesou = [](QKeyEvent *e) {
    return e->key() == Qt::Key_Space && (e->modifiers() & Qt::ControlModifier);
  };
  h.pis(QStringLiteral("ab"));
  QTest::keyPress(h.editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_TRUE(h.ram->RichViewEdit->jeZachycenaKlavesa());
  QTest::keyRelease(h.editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_FALSE(h.ram->RichViewEdit->jeZachycenaKlavesa());
  klavesy(h.editor(), QStringLiteral("c"));
  EXPECT_EQ(h.dokument()->toPlainText(), QStringLiteral("abc")) << "the consumed key types nothing";
}

TEST(RichView, DamagedRtfLoadsWhatItCan) {
  Hostitel h;
  h.ram->SetContent(QStringLiteral("{\\rtf1 {\\b zkr\\'e1cen\\'fd"));
  EXPECT_EQ(h.dokument()->toPlainText(), QStringLiteral("zkrácený"));
  EXPECT_FALSE(h.ram->VysledekNacteni().ok());
  // A stored text with characters beyond ASCII is read as the characters it holds.
  h.ram->SetContent(QStringLiteral("{\\rtf1 Žluťoučký}"));
  EXPECT_EQ(h.dokument()->toPlainText(), QStringLiteral("Žluťoučký"));
}

} // namespace
