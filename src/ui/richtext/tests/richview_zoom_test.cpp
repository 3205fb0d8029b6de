// The rich-text editor frame's zoom: its steps and actions, the caret, the mouse and drops at a zoom, the view as
// the layout magnified and the stored text independent of it.
#include "ui/richtext/tests/richview_fixture.h"

namespace {

using namespace richview_testy;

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

} // namespace
