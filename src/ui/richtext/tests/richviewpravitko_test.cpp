// The ruler of the rich-text editor frame: markers of the caret's paragraph and on the text at every
// zoom, dragging them with the mouse at different zooms, read-only text, and the indents through the
// frame's RTF.
#include "ui/richtext/HX_U_RichView.h"
#include "ui/richtext/richviewpravitko.h"

#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextLayout>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <string>

namespace {

using hx::ui::RichViewPravitko;
using Znacka = hx::ui::RichViewPravitko::Znacka;
using hx::ui::testing::zobrazAktivni;

// An inch is 25.4 mm or 1440 twips, so 567 twips come to 567 * 25.4 / 1440 = 10.00125 mm. That is
// why the expected values are computed with this helper and not typed in as round millimetres.
double mmZTwipu(int twipy) { return twipy * 25.4 / 1440.0; }
// Block formats keep their margins in pixels at 96 to the inch, whatever the zoom: a margin of 96
// px is 25.4 mm.
double mmZPixelu(double px) { return px * 25.4 / 96.0; }

/// A paragraph of an RTF text: indents in twips and its text.
struct Odstavec {
  int li = 0;
  int fi = 0;
  int ri = 0;
  // Goes straight behind \pard, so it must be a whole control word with its backslash, such as
  // \qr, or stay empty.
  const char *zarovnani = "";
  const char *text = "";
};

// \pard resets the paragraph properties, so no paragraph inherits the indents of the one before
// it. The blank after \ri ends that control word and keeps it off the text. The text goes in
// unescaped, so a brace or backslash in it would be read as RTF. Example: {567, -283, 1134, "",
// "A"} gives \pard\li567\fi-283\ri1134 A\par.
QString rtf(std::initializer_list<Odstavec> odstavce) {
  QString s = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ");
  for (const Odstavec &o : odstavce)
    s += QStringLiteral("\\pard%1\\li%2\\fi%3\\ri%4 %5\\par ")
             .arg(QLatin1String(o.zarovnani))
             .arg(o.li)
             .arg(o.fi)
             .arg(o.ri)
             .arg(QLatin1String(o.text));
  return s + QLatin1Char('}');
}

struct HostitelPravitka {
  QWidget okno;
  // Owned by the window through Qt's parenting, so it is never deleted here. `okno` has to stay
  // declared before it, because its address is the parent.
  THX_F_RichView *ram = new THX_F_RichView(&okno);

  HostitelPravitka() {
    auto *l = new QVBoxLayout(&okno);
    l->addWidget(ram);
    ram->FrameCreate(&okno);
    okno.resize(900, 600);
    zobrazAktivni(&okno);
    // Comes after the window has been sized and shown, when the layout has given the frame its
    // real geometry.
    ram->FrameResize();
  }
  // The body runs before the members are destroyed, so the frame is torn down while the window and
  // its child widgets still exist.
  ~HostitelPravitka() { ram->FrameDestroy(); }

  // Looked up by object name, so renaming the ruler widget makes this return null, which the first
  // test asserts against.
  RichViewPravitko *pravitko() const { return ram->findChild<RichViewPravitko *>(QStringLiteral("Ruler")); }
  hx::ui::RichViewEditor *editor() const { return ram->RichViewEdit; }
  QTextDocument *dokument() const { return ram->RichViewEdit->document(); }
  QTextBlock odstavec(int k) const { return dokument()->findBlockByNumber(k); }
  // The default offset puts the caret behind the paragraph's first character. An empty paragraph
  // needs offset 0, as 1 would already be past its end.
  void kurzorDo(int k, int posun = 1) {
    QTextCursor c(dokument());
    c.setPosition(odstavec(k).position() + posun);
    editor()->setTextCursor(c);
  }
  // `od` is the anchor and `po` the caret, both as document positions; `od` greater than `po`
  // makes a backward selection.
  void vyber(int od, int po) {
    QTextCursor c(dokument());
    c.setPosition(od);
    c.setPosition(po, QTextCursor::KeepAnchor);
    editor()->setTextCursor(c);
  }
  /// The editor's caret at `pozice`, in the ruler's x.
  double xKurzoru(int pozice) const {
    QTextCursor c(dokument());
    c.setPosition(pozice);
    // The rectangle is in viewport coordinates, hence the way through global ones to the ruler. A
    // separate cursor is used, so measuring leaves the editor's own caret and selection alone.
    const QPoint v = editor()->cursorRect(c).topLeft();
    return pravitko()->mapFromGlobal(editor()->viewport()->mapToGlobal(v)).x();
  }
  /// Drags a marker by `px` pixels with the mouse.
  void tahni(Znacka znacka, int px) {
    const std::optional<QPoint> odkud = pravitko()->stredZnacky(znacka);
    // Leaves this helper alone on failure; the calling test runs on and its later checks fail as
    // well.
    ASSERT_TRUE(odkud);
    QTest::mousePress(pravitko(), Qt::LeftButton, Qt::NoModifier, *odkud);
    // A stop halfway, so the ruler sees a drag in progress before the final position instead of a
    // single jump.
    QTest::mouseMove(pravitko(), *odkud + QPoint(px / 2, 0));
    QTest::mouseMove(pravitko(), *odkud + QPoint(px, 0));
    QTest::mouseRelease(pravitko(), Qt::LeftButton, Qt::NoModifier, *odkud + QPoint(px, 0));
  }
  // Whole pixels cannot hit the millimetres exactly: 10 mm at 100 % is 37.8 px, sent as 38 px,
  // which is 10.05 mm. The callers still expect 10 mm to within 0.01, so the ruler has to round
  // the drag to a coarser step.
  void tahniMm(Znacka znacka, double mm) { tahni(znacka, qRound(mm * pravitko()->pixeluNaMm())); }
};

void ocekavejOdsazeni(const std::optional<RichViewPravitko::Odsazeni> &o, double leve, double prvni, double prave,
                      const char *kde, double presnost = 1e-6) {
  // Stops before the optional is dereferenced when the ruler shows no indents. The fine default
  // tolerance suits indents loaded from RTF; dragged ones need a wider one.
  ASSERT_TRUE(o) << kde;
  EXPECT_NEAR(o->leve, leve, presnost) << kde;
  EXPECT_NEAR(o->prvniRadek, prvni, presnost) << kde;
  EXPECT_NEAR(o->prave, prave, presnost) << kde;
}

TEST(RichViewRuler, MarkersFollowTheCaretsParagraph) {
  HostitelPravitka h;
  RichViewPravitko *r = h.pravitko();
  ASSERT_TRUE(r);
  EXPECT_EQ(h.ram->Ruler, r);
  EXPECT_TRUE(r->isVisible());
  EXPECT_LE(r->geometry().bottom(), h.editor()->geometry().top()) << "the ruler stands above the editor";

  h.ram->SetContent(rtf({{567, -283, 1134, "", "Prvni odstavec"},
                         {1134, 567, 0, "", "Druhy odstavec"},
                         {0, 0, 0, "", "Treti"},
                         {0, 0, 850, "\\qr", "Vpravo"},
                         {0, 0, 0, "\\qr", "Konec"}}));
  h.kurzorDo(0);
  ocekavejOdsazeni(r->odsazeni(), mmZTwipu(567), mmZTwipu(-283), mmZTwipu(1134), "first paragraph");
  h.kurzorDo(1);
  ocekavejOdsazeni(r->odsazeni(), mmZTwipu(1134), mmZTwipu(567), 0, "caret in the second");
  // A selection shows its first paragraph, whichever way it was made.
  h.vyber(h.odstavec(2).position() + 2, h.odstavec(1).position() + 3);
  // The anchor is in paragraph 2 and the caret in paragraph 1, so the first paragraph is the
  // caret's here, while in the forward selection below it is the anchor's.
  ocekavejOdsazeni(r->odsazeni(), mmZTwipu(1134), mmZTwipu(567), 0, "selection backwards");
  h.vyber(h.odstavec(0).position() + 3, h.odstavec(3).position() + 1);
  ocekavejOdsazeni(r->odsazeni(), mmZTwipu(567), mmZTwipu(-283), mmZTwipu(1134), "selection forwards");

  // At 100 % the markers stand where the text starts and ends.
  h.kurzorDo(1);
  // The first line starts at the left indent plus its own, here 1134 + 567 twips or about 30 mm,
  // and the marker must meet the caret placed before the first character.
  EXPECT_NEAR(r->stredZnacky(Znacka::PrvniRadek)->x(), h.xKurzoru(h.odstavec(1).position()), 1.5);
  // The scale gives a fractional position and the marker stands on a whole pixel, so up to half a
  // pixel of difference is rounding.
  EXPECT_NEAR(r->stredZnacky(Znacka::Leve)->x(), r->xPolohy(mmZTwipu(1134)), 0.51);
  h.kurzorDo(3);
  // Offset 6 is the end of "Vpravo". The paragraph is right-aligned, so its text ends exactly
  // where the right indent begins.
  EXPECT_NEAR(r->stredZnacky(Znacka::Prave)->x(), h.xKurzoru(h.odstavec(3).position() + 6), 1.5);
  EXPECT_NEAR(r->pixeluNaMm(), 96 / 25.4, 1e-9);

  // The scale follows the zoom and the horizontal scrolling: its 0 stays on the left margin.
  for (const int zoom : {200, 400}) {
    h.ram->ParentObjectNastavZoom(zoom);
    QApplication::processEvents();
    EXPECT_NEAR(r->pixeluNaMm(), zoom / 100.0 * 96 / 25.4, 1e-9) << zoom;
    // Paragraph 2 has no indents, so its first character marks the left margin and can be compared
    // with the scale's 0.
    EXPECT_NEAR(r->xPolohy(0), h.xKurzoru(h.odstavec(2).position()), 1.5) << zoom;
    h.kurzorDo(4);
    // "Konec" is right-aligned with no right indent, so the caret behind its five letters stands
    // at the right margin.
    EXPECT_NEAR(r->stredZnacky(Znacka::Prave)->x(), h.xKurzoru(h.odstavec(4).position() + 5), 1.5) << zoom;
  }
  QScrollBar *posuv = h.editor()->horizontalScrollBar();
  // The loop above ends at 400 %, and the scrolling checks below depend on that zoom: without a
  // scroll range they would compare a position with itself.
  ASSERT_GT(posuv->maximum(), 0) << "the page at 400 % is wider than the window";
  posuv->setValue(0);
  QApplication::processEvents();
  const double predPosunem = r->xPolohy(0);
  posuv->setValue(posuv->maximum() / 2);
  QApplication::processEvents();
  // Scrolling right by n pixels must move the scale left by n. The next check ties it to the text
  // as well, so the two cannot drift apart together unnoticed.
  EXPECT_NEAR(r->xPolohy(0), predPosunem - posuv->value(), 0.51);
  EXPECT_NEAR(r->xPolohy(0), h.xKurzoru(h.odstavec(2).position()), 1.5);

  // A table cell has indents of its own: no markers there.
  QTextCursor c(h.dokument());
  c.movePosition(QTextCursor::End);
  QTextTable *tabulka = c.insertTable(1, 2);
  h.editor()->setTextCursor(tabulka->cellAt(0, 1).firstCursorPosition());
  // Both getters return an empty optional in a cell, so callers have to test the result before
  // using it.
  EXPECT_FALSE(r->odsazeni());
  EXPECT_FALSE(r->stredZnacky(Znacka::Leve));
}

struct Tazeni {
  qint32 zoom;
  Znacka znacka;
  // Positive is to the right for all three markers, so for the right marker a positive value makes
  // the indent smaller.
  double posunMm;
  double leve, prvniRadek, prave; // expected, mm
  /// Where the range ends at the right margin, which the layout puts on a whole pixel.
  double presnost = 0.01;
};

class RichViewRulerDrag : public ::testing::TestWithParam<Tazeni> {};

// Three paragraphs with 10 mm left and right and 5 mm first-line indent (in twips); the first two
// are selected.
TEST_P(RichViewRulerDrag, ChangesTheSelectedParagraphsByTheDraggedMillimetres) {
  const Tazeni &t = GetParam();
  HostitelPravitka h;
  h.ram->SetContent(rtf({{567, 283, 567, "", "Prvni odstavec"},
                         {567, 283, 567, "", "Druhy odstavec"},
                         {567, 283, 567, "", "Treti odstavec"}}));
  h.ram->ParentObjectNastavZoom(t.zoom);
  QApplication::processEvents();
  // Both paragraphs are selected just in part, yet the drag must change them whole.
  h.vyber(h.odstavec(0).position() + 4, h.odstavec(1).position() + 2);
  // Loading and zooming must leave nothing to undo; otherwise the check after the undo below could
  // not show that the drag was a single step.
  ASSERT_FALSE(h.dokument()->isUndoAvailable());

  const std::optional<QPoint> odkud = h.pravitko()->stredZnacky(t.znacka);
  ASSERT_TRUE(odkud);
  const int px = qRound(t.posunMm * h.pravitko()->pixeluNaMm());
  QTest::mousePress(h.pravitko(), Qt::LeftButton, Qt::NoModifier, *odkud);
  QTest::mouseMove(h.pravitko(), *odkud + QPoint(px, 0));
  const QWidget *voditko = h.editor()->viewport()->findChild<QWidget *>(QStringLiteral("RulerGuide"));
  ASSERT_TRUE(voditko);
  EXPECT_TRUE(voditko->isVisible()) << "a line down the text shows where the indent lands";
  // Read between press and release: the drag has moved the guide, but the paragraph still has its
  // 10 mm.
  EXPECT_NEAR(h.pravitko()->odsazeni()->leve, mmZTwipu(567), 1e-9) << "nothing changes before the release";
  QTest::mouseRelease(h.pravitko(), Qt::LeftButton, Qt::NoModifier, *odkud + QPoint(px, 0));
  // The pointer is used again after the release, so the guide has to be hidden and not deleted at
  // that moment.
  EXPECT_FALSE(voditko->isVisible());

  for (int k : {0, 1}) {
    const QTextBlockFormat f = h.odstavec(k).blockFormat();
    EXPECT_NEAR(mmZPixelu(f.leftMargin()), t.leve, t.presnost) << k;
    EXPECT_NEAR(mmZPixelu(f.textIndent()), t.prvniRadek, t.presnost) << k;
    EXPECT_NEAR(mmZPixelu(f.rightMargin()), t.prave, t.presnost) << k;
  }
  const QTextBlockFormat treti = h.odstavec(2).blockFormat();
  EXPECT_NEAR(mmZPixelu(treti.leftMargin()), mmZTwipu(567), 1e-9) << "the paragraph outside the selection";
  EXPECT_NEAR(mmZPixelu(treti.textIndent()), mmZTwipu(283), 1e-9);
  EXPECT_NEAR(mmZPixelu(treti.rightMargin()), mmZTwipu(567), 1e-9);
  // Expected values come from the document and not from the table, at the fine default tolerance:
  // the ruler must show what was really stored, including its rounding.
  ocekavejOdsazeni(h.pravitko()->odsazeni(), mmZPixelu(h.odstavec(0).blockFormat().leftMargin()),
                   mmZPixelu(h.odstavec(0).blockFormat().textIndent()),
                   mmZPixelu(h.odstavec(0).blockFormat().rightMargin()), "the ruler shows the new indents");

  // One undo step, which the frame's undo action takes back for both paragraphs.
  ASSERT_TRUE(h.ram->Act_Zpet->isEnabled());
  h.ram->Act_Zpet->trigger();
  // With a step per paragraph, one undo would restore just one of them and leave another step
  // available.
  EXPECT_FALSE(h.dokument()->isUndoAvailable());
  for (int k : {0, 1}) {
    EXPECT_NEAR(mmZPixelu(h.odstavec(k).blockFormat().leftMargin()), mmZTwipu(567), 1e-9) << k;
    EXPECT_NEAR(mmZPixelu(h.odstavec(k).blockFormat().textIndent()), mmZTwipu(283), 1e-9) << k;
    EXPECT_NEAR(mmZPixelu(h.odstavec(k).blockFormat().rightMargin()), mmZTwipu(567), 1e-9) << k;
  }
}

const double kLi = mmZTwipu(567), kFi = mmZTwipu(283), kRi = mmZTwipu(567);

INSTANTIATE_TEST_SUITE_P(
    ZoomsAndMarkers, RichViewRulerDrag,
    ::testing::Values(
        // The left indent moves the paragraph; its first line goes along.
        Tazeni{100, Znacka::Leve, 15, kLi + 15, kFi, kRi}, Tazeni{150, Znacka::Leve, 15, kLi + 15, kFi, kRi},
        Tazeni{50, Znacka::Leve, -4, kLi - 4, kFi, kRi},
        // The first line alone, here to a hanging paragraph.
        Tazeni{100, Znacka::PrvniRadek, -8, kLi, kFi - 8, kRi}, Tazeni{200, Znacka::PrvniRadek, -8, kLi, kFi - 8, kRi},
        // The right marker dragged to the left widens the right indent.
        Tazeni{100, Znacka::Prave, -12, kLi, kFi, kRi + 12}, Tazeni{125, Znacka::Prave, -12.5, kLi, kFi, kRi + 12.5},
        // Limits: neither indent reaches into a margin; the text keeps 10 mm between the indents.
        Tazeni{100, Znacka::Leve, -40, 0, kFi, kRi}, Tazeni{100, Znacka::Prave, 40, kLi, kFi, 0},
        Tazeni{100, Znacka::PrvniRadek, -40, kLi, -kLi, kRi},
        Tazeni{100, Znacka::PrvniRadek, 400, kLi, 190 - kRi - 10 - kLi, kRi, 0.2},
        Tazeni{100, Znacka::Leve, 400, 190 - kRi - 10 - kFi, kFi, kRi, 0.2}),
    [](const ::testing::TestParamInfo<Tazeni> &radek) {
      const Tazeni &t = radek.param;
      const char *znacka = t.znacka == Znacka::Leve ? "Left" : t.znacka == Znacka::PrvniRadek ? "FirstLine" : "Right";
      // The index keeps the names unique, since several rows share marker and zoom. The first row
      // becomes 0_Left_At100.
      return std::to_string(radek.index) + "_" + znacka + "_At" + std::to_string(t.zoom);
    });

class RichViewRulerZoom : public ::testing::TestWithParam<qint32> {};

// The markers stand on the text's indent edges at every zoom, also with the page scrolled: the
// first-line marker where the first line starts, the left one where the next lines start, the right
// one where a right-aligned line of the same indents ends.
TEST_P(RichViewRulerZoom, MarkersStandOnTheTextsIndentEdges) {
  const qint32 zoom = GetParam();
  HostitelPravitka h;
  QString dlouhy;
  for (int k = 0; k < 12; ++k)
    dlouhy += QStringLiteral("pacient udava bolest hlavy ");
  // A named array, because the paragraph takes a bare pointer into it that must stay valid until
  // rtf() has copied the text.
  const QByteArray text = dlouhy.trimmed().toLatin1();
  h.ram->SetContent(rtf({{1134, 567, 1701, "", text.constData()}, {1134, 567, 1701, "\\qr", "Vpravo"}}));
  h.ram->ParentObjectNastavZoom(zoom);
  QApplication::processEvents();
  RichViewPravitko *r = h.pravitko();
  EXPECT_NEAR(r->pixeluNaMm(), zoom / 100.0 * 96 / 25.4, 1e-9);
  const QTextBlock b = h.odstavec(0);
  // The left marker is compared with the second line, so the long text has to wrap; lineAt(1)
  // below needs that line to exist.
  ASSERT_GE(b.layout()->lineCount(), 2);
  // textStart() counts from the start of the block, so the block's position is added to get a
  // document position.
  const int druhyRadek = b.position() + b.layout()->lineAt(1).textStart();
  // A block's length includes its paragraph separator. "Vpravo" has length 7, and 7 - 1 = 6 is the
  // caret position behind its last letter.
  const int konecVpravo = h.odstavec(1).position() + h.odstavec(1).length() - 1;
  QScrollBar *posuv = h.editor()->horizontalScrollBar();
  // Where the page fits the window the maximum is 0 and both rounds check the same unscrolled
  // view.
  for (const int hodnota : {0, posuv->maximum()}) {
    posuv->setValue(hodnota);
    QApplication::processEvents();
    h.kurzorDo(0);
    const std::string kde = std::to_string(zoom) + " % scrolled by " + std::to_string(hodnota);
    EXPECT_NEAR(r->stredZnacky(Znacka::PrvniRadek)->x(), h.xKurzoru(b.position()), 1.5) << kde;
    EXPECT_NEAR(r->stredZnacky(Znacka::Leve)->x(), h.xKurzoru(druhyRadek), 1.5) << kde;
    EXPECT_NEAR(r->stredZnacky(Znacka::Prave)->x(), h.xKurzoru(konecVpravo), 1.5) << kde;
    // 1134 twips are 20 mm, so this compares the scale itself with the text, independently of
    // where the markers are drawn.
    EXPECT_NEAR(r->xPolohy(20), h.xKurzoru(druhyRadek), 1.5) << kde << ": the scale's 20 mm";
  }
  // A drag by the ruler's millimetres moves the text by as many on the page.
  h.kurzorDo(0);
  h.tahniMm(Znacka::Leve, 10);
  EXPECT_NEAR(h.pravitko()->odsazeni()->leve, mmZTwipu(1134) + 10, 0.01);
  // The start of the second line is looked up again, because the wider indent may have moved the
  // wrap to another word.
  EXPECT_NEAR(r->stredZnacky(Znacka::Leve)->x(), h.xKurzoru(h.odstavec(0).position() +
                                                             h.odstavec(0).layout()->lineAt(1).textStart()), 1.5);
}

INSTANTIATE_TEST_SUITE_P(Zooms, RichViewRulerZoom, ::testing::Values(50, 100, 150, 200),
                         [](const ::testing::TestParamInfo<qint32> &z) { return "At" + std::to_string(z.param); });


TEST(RichViewRuler, ReadOnlyOrDisabledEditorKeepsTheIndents) {
  HostitelPravitka h;
  h.ram->SetContent(rtf({{567, 283, 567, "", "Nalez"}}));
  h.kurzorDo(0);
  // A baseline to compare with, so that a refused drag may not add even an undo step that changes
  // nothing.
  const int kroky = h.dokument()->availableUndoSteps();
  struct Stav {
    bool jenCteni, povoleno;
    const char *nazev;
  };
  // Each state is set without the other, so either one must be enough to block the ruler.
  for (const Stav &s : {Stav{true, true, "read-only"}, Stav{false, false, "disabled"}}) {
    h.editor()->setReadOnly(s.jenCteni);
    h.editor()->setEnabled(s.povoleno);
    EXPECT_FALSE(h.pravitko()->lzeMenit()) << s.nazev;
    for (const Znacka z : {Znacka::Leve, Znacka::PrvniRadek, Znacka::Prave})
      h.tahniMm(z, 10);
    ocekavejOdsazeni(h.pravitko()->odsazeni(), kLi, kFi, kRi, s.nazev);
    EXPECT_EQ(h.dokument()->availableUndoSteps(), kroky);
    EXPECT_FALSE(h.dokument()->isModified());
  }
  h.editor()->setEnabled(true);
  h.editor()->setReadOnly(false);
  // The same drag now takes effect, which shows that the refusals above came from the editor's
  // state and not from mouse events missing their marker.
  h.tahniMm(Znacka::Leve, 10);
  ocekavejOdsazeni(h.pravitko()->odsazeni(), kLi + 10, kFi, kRi, "editable again", 0.01);
  EXPECT_TRUE(h.dokument()->isModified());
}

TEST(RichViewRuler, DraggedIndentsSurviveTheFramesRtf) {
  HostitelPravitka h;
  h.ram->SetContent(rtf({{0, 0, 0, "", "Anamneza"}, {0, 0, 0, "", "Objektivne"}}));
  h.ram->ParentObjectNastavZoom(150);
  h.vyber(0, h.odstavec(1).position() + 1);
  h.tahniMm(Znacka::Leve, 17);
  // Has to follow the left drag. A first line cannot go past the margin, so at a left indent of 0
  // it would stay at 0; from 17 mm it can hang to 10.5 mm.
  h.tahniMm(Znacka::PrvniRadek, -6.5);
  h.tahniMm(Znacka::Prave, -23);
  h.kurzorDo(1);
  // Lengths are whole twips: 17 mm (963.78 twips) is kept as 964.
  ocekavejOdsazeni(h.pravitko()->odsazeni(), 17, -6.5, 23, "dragged", 0.01);
  // Kept for the end of the test, where the reloaded second paragraph is compared with it after
  // the caret has moved on.
  const std::optional<RichViewPravitko::Odsazeni> tazene = h.pravitko()->odsazeni();

  // A bulleted paragraph: its list's own indent is part of the left indent.
  QTextCursor c(h.dokument());
  c.movePosition(QTextCursor::End);
  c.insertBlock();
  c.insertText(QStringLiteral("Polozka"));
  c.createList(QTextListFormat::ListDisc);
  h.editor()->setTextCursor(c);
  // Measured instead of assumed, so the check after the drag is for 5 mm more than whatever the
  // list contributes.
  const double seznam = h.pravitko()->odsazeni()->leve;
  EXPECT_GT(seznam, 0);
  h.tahniMm(Znacka::Leve, 5);
  EXPECT_NEAR(h.pravitko()->odsazeni()->leve, seznam + 5, 0.01);

  const QString obsah = h.ram->GetContent();
  HostitelPravitka druhy;
  druhy.ram->SetContent(obsah);
  for (int k = 0; k < 3; ++k) {
    const QTextBlockFormat a = h.odstavec(k).blockFormat();
    const QTextBlockFormat b = druhy.odstavec(k).blockFormat();
    // An indent level is 40 px wide by default in Qt. The sum is compared because the same indent
    // may be split differently after loading: level 1 with margin 0 equals level 0 with margin 40.
    EXPECT_DOUBLE_EQ(a.leftMargin() + a.indent() * 40, b.leftMargin() + b.indent() * 40) << k;
    EXPECT_DOUBLE_EQ(a.textIndent(), b.textIndent()) << k;
    EXPECT_DOUBLE_EQ(a.rightMargin(), b.rightMargin()) << k;
    h.kurzorDo(k, 0);
    druhy.kurzorDo(k, 0);
    const auto o = h.pravitko()->odsazeni();
    ocekavejOdsazeni(druhy.pravitko()->odsazeni(), o->leve, o->prvniRadek, o->prave, "reloaded");
  }
  druhy.kurzorDo(1);
  ocekavejOdsazeni(druhy.pravitko()->odsazeni(), tazene->leve, tazene->prvniRadek, tazene->prave, "second paragraph");
  // Writing the reloaded document again must give identical RTF, so repeated saving does not shift
  // the indents.
  EXPECT_EQ(druhy.ram->GetContent(), obsah);
}

} // namespace
