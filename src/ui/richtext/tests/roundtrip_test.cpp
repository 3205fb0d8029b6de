// Documents the writer produces read back to the same content and formats, and write again to the
// same bytes.
#include "rtftestutil.h"

#include "ui/richtext/rtfreader.h"
#include "ui/richtext/rtfwriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QVariantMap>
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>

#include <gtest/gtest.h>

using namespace hx::rtf;
using hx::rtftest::describe;
using hx::rtftest::difference;

namespace {

// Builds QTextDocuments with a QTextCursor, writes them as RTF and checks that reading the bytes
// gives the same document. Most of the tests end in expectRoundTrip, which compares describe()
// texts first and then the bytes of a second write. The remaining checks look at literal RTF
// keywords, at a selection and at the pixels of a picture, which a comparison of two outputs can't
// pin down. Text is inserted with explicit fonts in most places, so that the result does not hang
// on the default font of the machine.
QString addPicture(QTextDocument &doc, const QByteArray &data, const QString &kind) {
  return addEncodedPicture(doc, data, kind).toString();
}

// Sets the family as a one-element list, the form that family() in the test helpers looks at first
// when it describes a run.
QTextCharFormat font(const QString &family, double size) {
  QTextCharFormat f;
  f.setFontFamilies({family});
  f.setFontPointSize(size);
  return f;
}

// Reads the RTF back and checks both directions: same description, same bytes when written again.
void expectRoundTrip(const QTextDocument &doc) {
  // The two comparisons complement each other. describe() shows in readable lines what the reader
  // lost, while the byte comparison also catches properties that describe() leaves out. The ASSERT
  // macros return from this helper only, so a test goes on after a failed call.
  const QByteArray rtf = writeRtf(doc);
  // The cast matters where char is signed: a byte such as 0xE1 would be negative there and would
  // pass a plain comparison with 0x80.
  for (const char c : rtf)
    ASSERT_TRUE(uchar(c) < 0x80) << "the writer writes ASCII only";
  QTextDocument back;
  const ReadResult r = readRtf(rtf, back);
  // Stops here on a failed read, because comparing a half-filled document would bury the reader's
  // message under differences. The RTF is printed with it.
  ASSERT_TRUE(r.ok()) << r.message().toStdString() << "\n" << rtf.toStdString();
  const QStringList expected = describe(doc);
  const QStringList actual = describe(back);
  EXPECT_TRUE(expected == actual) << difference(expected, actual).toStdString() << "\n" << rtf.toStdString();
  // Writes the document that was read, not the original, so anything the reader changed on the way
  // shows up as different bytes.
  const QByteArray again = writeRtf(back);
  EXPECT_TRUE(again == rtf) << again.toStdString();
}

TEST(RoundTrip, CharacterFormatsAndCzechText) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextCharFormat normal = font(QStringLiteral("Arial"), 10);
  // Mixes Czech letters with characters that need other treatment: the emoji takes two UTF-16
  // units, and U+2028 is a line break inside the paragraph, so the text stays one block.
  c.insertText(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy – „uvozovky“ € ² µ ° ± Ωμ 😊\tTab\u00a0nbsp\u2028řádek "), normal);
  QTextCharFormat f = normal;
  // Variants start again from a copy of normal, so bold does not leak into the next run.
  f.setFontWeight(QFont::Bold);
  c.insertText(QStringLiteral("tučně "), f);
  f = normal;
  f.setFontItalic(true);
  f.setFontUnderline(true);
  c.insertText(QStringLiteral("kurzíva podtržená "), f);
  f = normal;
  // A wave underline is a style of its own. charText prints the style number, so a reader that
  // turned it into a single underline would fail.
  f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  f.setFontStrikeOut(true);
  c.insertText(QStringLiteral("vlnka "), f);
  f = font(QStringLiteral("Courier New"), 13.5);
  f.setForeground(QColor(0, 0, 128));
  f.setBackground(QColor(255, 255, 0));
  // Braces and the backslash are RTF syntax. Written unescaped they would open a group or start a
  // control word instead of being text.
  c.insertText(QStringLiteral("barvy {závorky} a \\zpětné lomítko "), f);
  f = normal;
  f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  c.insertText(QStringLiteral("2"), f);
  // Reuses f, so the subscript replaces the superscript while font and size stay the same.
  f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  c.insertText(QStringLiteral("x"), f);
  f = normal;
  f.setFontCapitalization(QFont::SmallCaps);
  // The style name is a custom property on the run, not a Qt format. It must survive next to the
  // direct formatting, and its accented letters must come out as ASCII.
  f.setProperty(CharacterStyleName, QStringLiteral("Zvýraznění"));
  c.insertText(QStringLiteral(" kapitálky"), f);
  f = normal;
  f.setAnchor(true);
  // The address holds a quotation mark and a backslash, which have a meaning of their own in an
  // RTF field instruction, so they must be escaped there and restored on reading.
  f.setAnchorHref(QStringLiteral("https://www.example.cz/a?b=\"1\"&c=\\d"));
  f.setForeground(QColor(0, 0, 255));
  c.insertText(QStringLiteral(" odkaz"), f);
  // The family name has Czech letters, so escaping has to work in the font table as well as in the
  // text.
  c.insertText(QStringLiteral(" konec"), font(QStringLiteral("Písmo s háčky"), 8));
  expectRoundTrip(doc);
}

TEST(RoundTrip, ParagraphFormatsPageBreaksAndEmptyParagraphs) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextBlockFormat b;
  b.setAlignment(Qt::AlignHCenter);
  b.setTopMargin(8);
  // 100 / 15.0 is 6.666666667 in the ten digits that num() prints. A reader that rounded margins
  // to whole units would give 7 and fail.
  b.setBottomMargin(100 / 15.0);
  b.setProperty(ParagraphStyleName, QStringLiteral("Nadpis kapitoly"));
  c.setBlockFormat(b);
  c.insertText(QStringLiteral("Nadpis"), font(QStringLiteral("Arial"), 16));
  // A fresh format drops the heading's alignment, margins and style name, which would otherwise
  // carry over to this paragraph.
  b = QTextBlockFormat();
  b.setAlignment(Qt::AlignJustify);
  b.setLeftMargin(48);
  b.setRightMargin(24);
  // A negative indent makes a hanging first line: with the left margin of 48 it starts at 36.
  b.setTextIndent(-12);
  b.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
  b.setNonBreakableLines(true);
  // The centre tab at 300 stands after the right tab at 400 on purpose of order: describe() prints
  // tabs as they are stored, so a reader that sorted them would fail.
  b.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab), QTextOption::Tab(400, QTextOption::RightTab),
                     QTextOption::Tab(300, QTextOption::CenterTab)});
  c.insertBlock(b, font(QStringLiteral("Arial"), 10));
  // No format is passed, so the text takes the Arial 10 that insertBlock has just set for the new
  // block.
  c.insertText(QStringLiteral("Odstavec\ts tabulátory\ta konec."));
  b = QTextBlockFormat();
  b.setAlignment(Qt::AlignRight);
  b.setLineHeight(20, QTextBlockFormat::FixedHeight);
  b.setBackground(QColor(0xF0, 0xF0, 0xF0));
  // Sides, width and colour are separate custom properties. The colour is left unset here.
  b.setProperty(ParagraphBorderSides, int(BorderBox));
  b.setProperty(ParagraphBorderWidth, 1.0);
  // This paragraph breaks after itself and the next one breaks before itself. Both policies fall
  // on the same boundary, and each has to come back on its own paragraph.
  b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
  c.insertBlock(b, font(QStringLiteral("Arial"), 12));
  c.insertText(QStringLiteral("Záhlaví"));
  b = QTextBlockFormat();
  b.setLineHeight(24, QTextBlockFormat::MinimumHeight);
  b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  c.insertBlock(b, font(QStringLiteral("Arial"), 10));
  c.insertText(QStringLiteral("Nová strana"));
  // Empty paragraphs keep their own height (the mark's format).
  c.insertBlock(QTextBlockFormat(), font(QStringLiteral("Arial"), 20));
  b = QTextBlockFormat();
  // A page break on a paragraph without text: there is no run to hang it on, so it must be kept
  // with the paragraph itself.
  b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
  c.insertBlock(b, font(QStringLiteral("Arial"), 10));
  // The document ends with an empty paragraph in another font. Losing it, or giving it the format
  // of the one before, changes the last described line.
  c.insertBlock(QTextBlockFormat(), font(QStringLiteral("Times New Roman"), 9));
  expectRoundTrip(doc);
}

TEST(RoundTrip, Lists) {
  QTextDocument doc;
  QTextCursor c(&doc);
  const QTextCharFormat f = font(QStringLiteral("Arial"), 10);
  c.insertText(QStringLiteral("Úvod"), f);
  c.insertBlock();
  c.createList(QTextListFormat::ListDisc);
  c.insertText(QStringLiteral("první"));
  // Inserting a block inside a list continues that list, so both items get the same list number in
  // the description.
  c.insertBlock();
  c.insertText(QStringLiteral("druhá"));
  c.insertBlock();
  QTextListFormat nested;
  nested.setStyle(QTextListFormat::ListCircle);
  nested.setIndent(2);
  // The new block was still an item of the disc list. createList takes it out and makes it the
  // first item of a deeper list.
  c.createList(nested);
  c.insertText(QStringLiteral("vnořená"));
  c.insertBlock();
  QTextListFormat numbered;
  numbered.setStyle(QTextListFormat::ListDecimal);
  // With the prefix below, items read (1) and (2). Both strings are part of the description.
  numbered.setNumberSuffix(QStringLiteral(")"));
  numbered.setNumberPrefix(QStringLiteral("("));
  c.createList(numbered);
  c.insertText(QStringLiteral("jedna"));
  c.insertBlock();
  c.insertText(QStringLiteral("dvě"));
  // Starts from the block's own format, which also carries its list membership. Setting a new
  // QTextBlockFormat here would take the item out of the list.
  QTextBlockFormat indented = c.blockFormat();
  indented.setLeftMargin(20);
  c.setBlockFormat(indented);
  for (const QTextListFormat::Style style :
       {QTextListFormat::ListSquare, QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
        QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman}) {
    // The empty format ends the list before it and drops the margin of 20, so the styles start
    // from the same state.
    c.insertBlock(QTextBlockFormat());
    c.createList(style);
    c.insertText(QStringLiteral("styl %1").arg(int(style)));
  }
  c.insertBlock(QTextBlockFormat());
  c.insertText(QStringLiteral("Mezi"));
  // A second bulleted list is a list of its own: its numbering starts again.
  c.insertBlock();
  // describe() numbers lists by first appearance: disc 1, circle 2, the bracketed decimal 3, the
  // five styles 4 to 8. This one must therefore be 9; joined to the earlier decimal list it would
  // print 3.
  c.createList(QTextListFormat::ListDecimal);
  c.insertText(QStringLiteral("znovu"));
  expectRoundTrip(doc);
}

TEST(RoundTrip, TablesWithSpansWidthsBordersAndShading) {
  QTextDocument doc;
  QTextCursor c(&doc);
  const QTextCharFormat f = font(QStringLiteral("Arial"), 10);
  c.insertText(QStringLiteral("Před tabulkou"), f);
  QTextTableFormat tf;
  tf.setBorderCollapse(true);
  tf.setBorder(1);
  tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  tf.setBorderBrush(QColor(0, 0, 0));
  tf.setCellSpacing(0);
  tf.setCellPadding(4);
  tf.setHeaderRowCount(1);
  tf.setAlignment(Qt::AlignHCenter);
  // One column of each width type: 100 units, 30 percent and no constraint. The type is compared
  // along with the value.
  tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::PercentageLength, 30),
                                QTextLength(QTextLength::VariableLength, 0)});
  QTextTable *t = c.insertTable(3, 3, tf);
  // The arguments are row, column, number of rows and number of columns. This merge covers (0,1),
  // the next covers (2,2), so seven of the nine positions remain as cells.
  t->mergeCells(0, 0, 1, 2);
  t->mergeCells(1, 2, 2, 1);
  // Finds the cell through the table instead of moving c, so the main cursor does not depend on
  // the order of the calls.
  auto put = [&](int r, int col, const QString &text) {
    QTextCursor cc = t->cellAt(r, col).firstCursorPosition();
    cc.insertText(text, f);
  };
  put(0, 0, QStringLiteral("Vyšetření přes dva sloupce"));
  put(0, 2, QStringLiteral("Výsledek"));
  put(1, 0, QStringLiteral("CRP"));
  put(1, 1, QStringLiteral("12 mg/l"));
  put(1, 2, QStringLiteral("přes dva řádky"));
  put(2, 0, QStringLiteral("Glykémie"));
  {
    QTextCursor cc = t->cellAt(2, 1).firstCursorPosition();
    cc.insertText(QStringLiteral("5,4"), f);
    // Gives the cell a second paragraph, so the end of a paragraph must be told apart from the end
    // of the cell.
    cc.insertBlock();
    cc.insertText(QStringLiteral("mmol/l"), f);
  }
  QTextTableCellFormat shaded;
  shaded.setBackground(QColor(217, 217, 217));
  shaded.setVerticalAlignment(QTextCharFormat::AlignMiddle);
  t->cellAt(0, 0).setFormat(shaded);
  QTextTableCellFormat bottom;
  bottom.setVerticalAlignment(QTextCharFormat::AlignBottom);
  t->cellAt(1, 2).setFormat(bottom);
  // lastPosition() is still inside the table. One further is the paragraph behind it, where the
  // text goes on.
  c.setPosition(t->lastPosition() + 1);
  c.insertText(QStringLiteral("Mezi tabulkami"), f);

  // Borders that differ from cell to cell are kept per cell.
  QTextTableFormat plain;
  plain.setBorder(0);
  plain.setBorderCollapse(true);
  plain.setCellSpacing(0);
  plain.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 150), QTextLength(QTextLength::FixedLength, 150)});
  QTextTable *u = c.insertTable(1, 2, plain);
  // Four edges with different widths and styles. In the description, which goes top, left, bottom,
  // right, they read 2:4 0:0 2:2 1:3.
  QTextTableCellFormat framed;
  framed.setTopBorder(2);
  framed.setBottomBorder(2);
  framed.setLeftBorder(0);
  framed.setRightBorder(1);
  framed.setTopBorderStyle(QTextFrameFormat::BorderStyle_Double);
  framed.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Dashed);
  framed.setLeftBorderStyle(QTextFrameFormat::BorderStyle_None);
  framed.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  // Cell lines print width and style of the borders but no brush, so the colour of this edge is
  // covered by the byte comparison.
  framed.setTopBorderBrush(QColor(255, 0, 0));
  u->cellAt(0, 0).setFormat(framed);
  u->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("rámeček"), f);
  u->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("bez"), f);
  // A table right after a table: Qt's block between them is a paragraph of the text.
  c.setPosition(u->lastPosition() + 1);
  // Reuses the borderless format of the table before it. Merging the two neighbours, or dropping
  // the paragraph between them, changes the description.
  QTextTable *v = c.insertTable(1, 1, plain);
  v->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("třetí"), f);
  expectRoundTrip(doc);
}

TEST(RoundTrip, TableAtTheStartAndEndOfTheDocument) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextTableFormat tf;
  // Other properties keep Qt's defaults, so this table also covers borders and spacing that nobody
  // set explicitly.
  tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 120)});
  // Nothing is typed around the table, so a reader that adds or drops an empty paragraph at either
  // end changes the number of described blocks.
  QTextTable *t = c.insertTable(2, 1, tf);
  t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("a"), font(QStringLiteral("Arial"), 10));
  t->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("b"), font(QStringLiteral("Arial"), 10));
  expectRoundTrip(doc);
}

TEST(RoundTrip, Pictures) {
  QTextDocument doc;
  QTextCursor c(&doc);
  const QTextCharFormat f = font(QStringLiteral("Arial"), 10);
  c.insertText(QStringLiteral("PNG: "), f);
  QTextImageFormat png;
  png.setName(addPicture(doc, hx::rtftest::pngBytes(3, 2, 0x00ff00), QStringLiteral("png")));
  c.insertImage(png);
  c.insertText(QStringLiteral(" zvětšený: "), f);
  // The same resource a second time, now at 30x20 against a natural 3x2. The shown size and the
  // natural size have to be stored apart.
  png.setWidth(30);
  png.setHeight(20);
  c.insertImage(png);
  c.insertText(QStringLiteral(" JPEG: "), f);
  QImage photo(8, 8, QImage::Format_RGB32);
  photo.fill(QColor(200, 100, 50));
  QTextImageFormat jpg;
  // JPEG is lossy, so the encoded bytes must pass through untouched. Encoding the picture again
  // would change the hash that describe() prints.
  jpg.setName(addPicture(doc, encodeImage(photo, "JPEG"), QStringLiteral("jpeg")));
  c.insertImage(jpg);
  expectRoundTrip(doc);

  // A metafile read from another document stays as it came.
  QTextDocument wmf;
  ASSERT_TRUE(readRtf(QByteArray("{\\rtf1 {\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1500\\pichgoal750 0100090000031200}}"), wmf).ok());
  expectRoundTrip(wmf);
  // Checked against literal numbers, because a size lost in both writes would still give two equal
  // outputs.
  EXPECT_TRUE(writeRtf(wmf).contains("\\wmetafile8\\picw2540\\pich1270\\picwgoal1500\\pichgoal750"));
}

TEST(RoundTrip, PastedPictureIsStoredAsPng) {
  QTextDocument doc;
  QImage red(5, 4, QImage::Format_ARGB32);
  red.fill(QColor(255, 0, 0));
  // The resource is a bare QImage under a plain name, added without addEncodedPicture, so the
  // writer has to encode it itself.
  doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pasted.png")), red);
  QTextCursor c(&doc);
  QTextImageFormat f;
  f.setName(QStringLiteral("pasted.png"));
  c.insertImage(f);
  const QByteArray rtf = writeRtf(doc);
  EXPECT_TRUE(rtf.contains("\\pngblip"));
  QTextDocument back;
  ASSERT_TRUE(readRtf(rtf, back).ok());
  // The picture is the whole content, so its format is that of the first fragment in the first
  // block.
  const QTextImageFormat image = back.firstBlock().begin().fragment().charFormat().toImageFormat();
  const QImage shown = back.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
  EXPECT_EQ(shown.size(), QSize(5, 4));
  EXPECT_EQ(shown.pixelColor(2, 2), QColor(255, 0, 0));
  // Starts from the document that was read, whose picture already came out of RTF, unlike the
  // pasted one.
  expectRoundTrip(back);
}

TEST(RoundTrip, SelectionOnly) {
  QTextDocument doc;
  QTextCursor c(&doc);
  c.insertText(QStringLiteral("Jedna "), font(QStringLiteral("Arial"), 10));
  QTextCharFormat bold = font(QStringLiteral("Arial"), 10);
  bold.setFontWeight(QFont::Bold);
  c.insertText(QStringLiteral("dvě"), bold);
  c.insertText(QStringLiteral(" tři"), font(QStringLiteral("Arial"), 10));
  c.setPosition(3);
  // "Jedna " takes positions 0 to 5 and "dvě" 6 to 8, so 3 to 9 selects "na dvě": part of a normal
  // run and the whole bold one.
  c.setPosition(9, QTextCursor::KeepAnchor);
  const QByteArray rtf = writeRtfSelection(c);
  QTextDocument part;
  ASSERT_TRUE(readRtf(rtf, part).ok());
  EXPECT_EQ(part.toPlainText(), QStringLiteral("na dvě"));
  QTextCursor end(&part);
  end.movePosition(QTextCursor::End);
  // A cursor reports the format of the character before it. At the end this must be the bold of
  // "dvě", not the format of the text behind the selection.
  EXPECT_EQ(end.charFormat().fontWeight(), QFont::Bold);

  // A cursor without a selection must still give RTF that reads without an error, as an empty
  // document.
  QTextCursor none(&doc);
  QTextDocument empty;
  ASSERT_TRUE(readRtf(writeRtfSelection(none), empty).ok());
  EXPECT_TRUE(empty.isEmpty());
}

TEST(Writer, DeclaresWindows1250WithUnicodeAndFallbacks) {
  QTextDocument doc;
  QTextCursor(&doc).insertText(QStringLiteral("řΩ"), font(QStringLiteral("Arial"), 10));
  const QByteArray rtf = writeRtf(doc);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
  EXPECT_TRUE(rtf.contains("\\fcharset238 Arial;"));
  // U+0159 is 345 and has the byte F8 in Windows-1250, so that byte is the fallback. U+03A9 is 937
  // and is not in that code page, so its fallback is a question mark.
  EXPECT_TRUE(rtf.contains("\\u345\\'f8\\u937?")) << rtf.toStdString();
  // RTF measures in twips, 1440 to the inch: 11906 by 16838 is A4, and 567 is one centimetre.
  EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838\\margl567\\margr567\\margt283\\margb283"));
}

} // namespace
