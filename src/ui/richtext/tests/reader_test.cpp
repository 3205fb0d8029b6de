// The RTF reader: code pages and escapes, character and paragraph formats, lists, tables, pictures,
// fields, styles and the problems of damaged texts.
#include "rtftestutil.h"

#include "ui/richtext/rtfformat.h"
#include "ui/richtext/rtfreader.h"

#include <QtCore/QDebug>
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextFragment>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>

#include <gtest/gtest.h>

#include <functional>

using namespace hx::rtf;

namespace {

// Block texts as stored (line separators and no-break spaces kept), one line per block.
QString rawText(const QTextDocument &doc) {
  // The text is taken block by block because toPlainText() turns line separators into newlines and
  // no-break spaces into blanks; a \line could then not be told from a \par.
  QStringList lines;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    lines.append(b.text());
  // The newline stands between blocks, so a lone empty block gives an empty string, and an empty
  // last block shows as a trailing newline. Cells of tables are blocks too and get a line each.
  return lines.join(QLatin1Char('\n'));
}

QTextCharFormat formatOf(const QTextDocument &doc, const QString &text) { return hx::rtftest::runWith(doc, text); }
using hx::rtftest::blockWith;

// The conversion stops at the first NUL. Texts with binary data or NUL bytes have to be built as a
// QByteArray and passed to readRtf() directly.
ReadResult read(QTextDocument &doc, const char *rtf) { return readRtf(QByteArray(rtf), doc); }

struct TextCase {
  const char *name;
  const char *rtf;
  const char *text; // UTF-8
};

// GoogleTest finds this overload by the argument's type and prints the name with the case. The
// suites give no name generator, so the test names themselves hold only an index.
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

class ReaderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReaderText, DecodesAsWordProcessorsDo) {
  QTextDocument doc;
  const ReadResult r = read(doc, GetParam().rtf);
  // Unknown words, skipped destinations and hidden text are part of these cases, and none of them
  // may count as a problem.
  EXPECT_TRUE(r.ok()) << r.message().toStdString();
  EXPECT_EQ(rawText(doc), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderText,
    ::testing::Values(
        TextCase{"cp1250_hex",
                 R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fswiss\fcharset238 Arial;}}\f0 P\'f8\'edli\'9a \'9elu\'9dou\'e8k\'fd k\'f9\'f2})",
                 "Příliš žluťoučký kůň"},
        TextCase{"charset238_in_ansi_document", R"({\rtf1\ansi{\fonttbl{\f0\fcharset238 Arial;}}\f0 \'e8\'ec})", "čě"},
        TextCase{"charset0_is_1252", R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset238 Arial;}{\f1\fcharset0 Arial;}}\f0 \'e8\f1 \'e8})",
                 "čè"},
        TextCase{"document_code_page_without_fonts", R"({\rtf1\ansi\ansicpg1250 \'e8\'9a})", "čš"},
        TextCase{"cyrillic_charset", R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'cf\'f0\'e8})", "При"},
        TextCase{"cpg_of_font", R"({\rtf1\ansi{\fonttbl{\f0\cpg852 Courier;}}\f0 \'9f\'a0})", "čá"},
        TextCase{"double_byte_page", R"({\rtf1\ansi{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0 \'93\'fa\'96\'7b})", "日本"},
        TextCase{"unicode_skips_fallback", R"({\rtf1\ansi\uc1 \u345\'f8 \u382?})", "ř ž"},
        TextCase{"uc0", R"({\rtf1\uc0 \u345 x})", "řx"},
        TextCase{"uc2", R"({\rtf1\uc2 \u345??x})", "řx"},
        TextCase{"group_end_stops_skipping", R"({\rtf1\uc2 {\u345}x})", "řx"},
        TextCase{"surrogate_pair", R"({\rtf1\uc1 \u-10179?\u-8694?})", "😊"},
        TextCase{"escapes", R"({\rtf1 a\{b\}c\\d\~e\-f\_g})", "a{b}c\\d\u00a0e\u00adf\u2011g"},
        TextCase{"special_words", R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})", "—–•‘’“”"},
        TextCase{"line_and_tab", R"({\rtf1 a\line b\tab c})", "a\u2028b\tc"},
        TextCase{"unknown_starred_destination", R"({\rtf1 a{\*\foo secret {\b more}}b})", "ab"},
        TextCase{"unknown_word", R"({\rtf1 a\foo b\bar7 c})", "abc"},
        TextCase{"info_and_header", R"({\rtf1{\info{\title T}}{\header H}x})", "x"},
        TextCase{"hidden_text", R"({\rtf1 a{\v hidden}b})", "ab"},
        TextCase{"binary_in_skipped_group", "{\\rtf1 a{\\*\\blob\\bin3 }}}}b}", "ab"},
        TextCase{"raw_line_ends_ignored", "{\\rtf1 a\r\nb\nc}", "abc"},
        TextCase{"backslash_line_end_is_par", "{\\rtf1 a\\\nb}", "a\nb"},
        TextCase{"paragraphs", R"({\rtf1 a\par b\par\par c})", "a\nb\n\nc"},
        TextCase{"final_par_ends_the_text", R"({\rtf1 a\par})", "a"},
        TextCase{"qt_markers_never_reach_the_document", R"({\rtf1 a\u65532 ?\u8233 ?b\'00c})", "a\u2028bc"},
        TextCase{"sect_is_a_paragraph_end", R"({\rtf1 a\sect\sectd b\par\sect})", "a\nb"}));

// A host's RTF text with characters beyond ASCII (a Czech letter, the lowest and the highest of 16 bits, one at each
// end) reaches the reader as \u escapes of their signed values, and reads back as the same characters.
TEST(Reader, HostTextBeyondAsciiGoesInAsEscapes) {
  // The characters sit on the borders of the conversion: 0x7F is the last that stays a plain byte
  // and 0x80 the first to be escaped, while 0x8000 and 0xFFFF are the ends of the range that turns
  // negative.
  const QString text = QStringLiteral("{\\rtf1 ") + QChar(0x10D) + QStringLiteral("a") + QChar(0x8000) + QChar(0xFFFF) +
                       QStringLiteral("z") + QChar(0x7F) + QChar(0x80) + QStringLiteral("}");
  const QByteArray bajty = rtfBytes(text);
  EXPECT_EQ(bajty, QByteArray("{\\rtf1 {\\uc0\\u269 }a{\\uc0\\u-32768 }{\\uc0\\u-1 }z\x7f{\\uc0\\u128 }}"));
  const QString pismena = QString(QChar(0x10D)) + QStringLiteral("a") + QChar(0x8000) + QStringLiteral("z");
  QTextDocument doc;
  readRtf(rtfBytes(QStringLiteral("{\\rtf1 ") + pismena + QStringLiteral("}")), doc);
  EXPECT_EQ(doc.toPlainText(), pismena);
  // Pure ASCII passes through unchanged, so existing RTF markup is not touched.
  EXPECT_EQ(rtfBytes(QStringLiteral("{\\rtf1 plain}")), QByteArray("{\\rtf1 plain}"));
}

TEST(Reader, FontTableForms) {
  QTextDocument doc;
  // Groups nested in a font entry (\panose, \falt) must not leak into its name, whether they stand
  // before or after it. The hex byte in "Písmo" is decoded by the entry's own charset.
  read(doc, R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\froman\fcharset238{\*\panose 02020603050405020304}Times New Roman;}{\f1\fcharset238 P\'edsmo{\*\falt X};}}
{\f0 a}{\f1 b}{\f7 c}})");
  EXPECT_EQ(formatOf(doc, QStringLiteral("a")).fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
  EXPECT_EQ(formatOf(doc, QStringLiteral("b")).fontFamilies().toStringList(), QStringList{QStringLiteral("Písmo")});
  // An undefined font falls back to the document's default font.
  EXPECT_EQ(formatOf(doc, QStringLiteral("c")).fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});

  QTextDocument old;
  // The older form of the table has no group per font: a semicolon alone ends each entry, and the
  // next \f starts another.
  read(old, R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\fmodern Courier New;}\f1 x})");
  EXPECT_EQ(formatOf(old, QStringLiteral("x")).fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
}

TEST(Reader, CharacterFormats) {
  QTextDocument doc;
  // The colour table opens with a bare semicolon, which makes entry 0 the automatic colour, 1 red
  // and 2 blue. Each letter has its own group, so a format that outlived its closing brace would
  // show up on the letters after it.
  const ReadResult r = read(doc, R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}
\f0\fs20 n{\b b}{\i i}{\ul u}{\strike s}{\f1\fs30 c}{\cf1 r}{\highlight2 h}{\super p}{\sub d}{\uldash x}{\b\b0 z}{\caps k}{\cf0 a}})");
  ASSERT_TRUE(r.ok()) << r.message().toStdString();
  const QTextCharFormat n = formatOf(doc, QStringLiteral("n"));
  EXPECT_EQ(n.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
  // \fs counts half points: \fs20 is 10 points, and \fs30 further down is 15.
  EXPECT_EQ(n.fontPointSize(), 10);
  EXPECT_EQ(n.fontWeight(), QFont::Normal);
  EXPECT_FALSE(n.fontItalic());
  EXPECT_EQ(formatOf(doc, QStringLiteral("b")).fontWeight(), QFont::Bold);
  EXPECT_TRUE(formatOf(doc, QStringLiteral("i")).fontItalic());
  EXPECT_EQ(formatOf(doc, QStringLiteral("u")).underlineStyle(), QTextCharFormat::SingleUnderline);
  EXPECT_TRUE(formatOf(doc, QStringLiteral("s")).fontStrikeOut());
  EXPECT_EQ(formatOf(doc, QStringLiteral("c")).fontPointSize(), 15);
  EXPECT_EQ(formatOf(doc, QStringLiteral("c")).fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
  EXPECT_EQ(formatOf(doc, QStringLiteral("r")).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(formatOf(doc, QStringLiteral("h")).background().color(), QColor(0, 0, 255));
  EXPECT_EQ(formatOf(doc, QStringLiteral("p")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(formatOf(doc, QStringLiteral("d")).verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_EQ(formatOf(doc, QStringLiteral("x")).underlineStyle(), QTextCharFormat::DashUnderline);
  // \b0 switches bold off inside the same group, without help from a closing brace.
  EXPECT_EQ(formatOf(doc, QStringLiteral("z")).fontWeight(), QFont::Normal);
  EXPECT_EQ(formatOf(doc, QStringLiteral("k")).fontCapitalization(), QFont::AllUppercase);
  EXPECT_FALSE(formatOf(doc, QStringLiteral("a")).hasProperty(QTextFormat::ForegroundBrush)) << "\\cf0 is the automatic colour";
}

TEST(Reader, DefaultsOfPlainText) {
  QTextDocument doc;
  read(doc, R"({\rtf1 x})");
  // RTF's own default: 12 points, no font named.
  EXPECT_EQ(formatOf(doc, QStringLiteral("x")).fontPointSize(), 12);
  EXPECT_TRUE(formatOf(doc, QStringLiteral("x")).fontFamilies().toStringList().isEmpty());
}

TEST(Reader, ParagraphFormats) {
  QTextDocument doc;
  // Each paragraph starts with \pard, so its values are its own and nothing is carried over from
  // the one before.
  read(doc, R"({\rtf1{\colortbl;\red240\green240\blue240;}
\pard\qc\li1440\ri720\fi-360\sb120\sa240\sl360\slmult1 a\par
\pard\qr\sl-300 b\par
\pard\qj\sl300\slmult0\keep\pagebb\cbpat1\tx720\tqr\tx5000 c\par
\pard\box\brdrs\brdrw15 d\par})");
  const QTextBlockFormat a = blockWith(doc, QStringLiteral("a")).blockFormat();
  EXPECT_EQ(a.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // Twips divided by 15: \li1440 is 96 pixels, \ri720 is 48, \fi-360 is -24 (a hanging first
  // line), \sb120 is 8 and \sa240 is 16.
  EXPECT_DOUBLE_EQ(a.leftMargin(), 96);
  EXPECT_DOUBLE_EQ(a.rightMargin(), 48);
  EXPECT_DOUBLE_EQ(a.textIndent(), -24);
  EXPECT_DOUBLE_EQ(a.topMargin(), 8);
  EXPECT_DOUBLE_EQ(a.bottomMargin(), 16);
  EXPECT_EQ(a.lineHeightType(), QTextBlockFormat::ProportionalHeight);
  // With \slmult1 the value counts in 240ths of a line: 360 / 240 = 150 percent.
  EXPECT_DOUBLE_EQ(a.lineHeight(), 150);
  const QTextBlockFormat b = blockWith(doc, QStringLiteral("b")).blockFormat();
  EXPECT_EQ(b.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  // A negative \sl means an exact height whatever the text needs: 300 / 15 = 20 pixels.
  EXPECT_EQ(b.lineHeightType(), QTextBlockFormat::FixedHeight);
  EXPECT_DOUBLE_EQ(b.lineHeight(), 20);
  EXPECT_DOUBLE_EQ(b.leftMargin(), 0) << "\\pard resets the indents";
  const QTextBlockFormat c = blockWith(doc, QStringLiteral("c")).blockFormat();
  EXPECT_EQ(c.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
  // The same 300 with a positive sign and \slmult0 is a lower limit, which taller text may exceed.
  EXPECT_EQ(c.lineHeightType(), QTextBlockFormat::MinimumHeight);
  EXPECT_TRUE(c.nonBreakableLines());
  // \pagebb belongs to the paragraph itself and so becomes a break before it, unlike \page, which
  // ends up behind the paragraph it closes.
  EXPECT_EQ(c.pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
  EXPECT_EQ(c.background().color(), QColor(240, 240, 240));
  ASSERT_EQ(c.tabPositions().size(), 2);
  EXPECT_DOUBLE_EQ(c.tabPositions().at(0).position, 48);
  // \tqr sets the kind of the next \tx only; the tab at 720 twips came before it and stays a plain
  // one.
  EXPECT_EQ(c.tabPositions().at(1).type, QTextOption::RightTab);
  const QTextBlockFormat d = blockWith(doc, QStringLiteral("d")).blockFormat();
  // \box stands for all four sides at once, so the sides are compared as one combined value. Its
  // width, \brdrw15, is 1 pixel.
  EXPECT_EQ(d.intProperty(ParagraphBorderSides), BorderBox);
  EXPECT_DOUBLE_EQ(d.doubleProperty(ParagraphBorderWidth), 1);
}

TEST(Reader, PageBreakEndsTheParagraph) {
  // Three spellings of the same break: \page in the middle of text, followed directly by \par, and
  // followed by a \par in a group of its own. In the last two the \par must not add an empty
  // paragraph.
  for (const char *rtf : {R"({\rtf1 a\page b\par})", R"({\rtf1 a\page\par b\par})", R"({\rtf1 a\page {\par} b})"}) {
    QTextDocument doc;
    read(doc, rtf);
    ASSERT_EQ(doc.blockCount(), 2) << rtf;
    EXPECT_EQ(doc.firstBlock().text(), QStringLiteral("a"));
    // The break is kept on the paragraph that \page closed.
    EXPECT_EQ(doc.firstBlock().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysAfter);
    // Trimmed because the blank after the group in the third text is content and stands before the
    // "b".
    EXPECT_EQ(doc.lastBlock().text().trimmed(), QStringLiteral("b"));
  }
}

TEST(Reader, ListTableAndOldNumbering) {
  QTextDocument doc;
  // \ls1 leads through the override table to list 10 and \ilvl picks the level in it. The first
  // byte of \leveltext is its length: \'02\'00) means two characters, the place of the number and
  // a bracket. The last three items use the older numbering, where \pn describes the marker in the
  // paragraph itself. The \listtext and \pntext groups hold ready-made markers for programs
  // without list support.
  read(doc, R"({\rtf1
{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u-3913 ?;}\fi-360\li720}{\listlevel\levelnfc23{\leveltext\'01o;}}\listid10}
{\list{\listlevel\levelnfc4{\leveltext\'02\'00);}{\levelnumbers\'01;}}\listid20}}
{\*\listoverridetable{\listoverride\listid10\listoverridecount0\ls1}{\listoverride\listid20\listoverridecount0\ls2}}
{\listtext\'b7\tab}\pard\ls1\fi-360\li720 one\par
{\listtext\'b7\tab}\pard\ls1\fi-360\li720 two\par
\pard\ls1\ilvl1\li1440 nested\par
\pard\ls2\li720 alpha\par
\pard plain\par
{\pntext\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}}\fi-360\li720 p1\par
{\pntext 1.\tab}\pard{\*\pn\pnlvlbody\pndec{\pntxta )}}\li720 n1\par
{\pntext 2.\tab}n2\par})");
  const QTextBlock one = blockWith(doc, QStringLiteral("one"));
  const QTextBlock two = blockWith(doc, QStringLiteral("two"));
  ASSERT_TRUE(one.textList());
  EXPECT_EQ(one.textList(), two.textList()) << "one list, numbered on";
  EXPECT_EQ(one.textList()->format().style(), QTextListFormat::ListDisc);
  EXPECT_EQ(one.text(), QStringLiteral("one")) << "the marker text of \\listtext is not content";
  // 720 twips less Qt's own list indent of 40 pixels.
  EXPECT_DOUBLE_EQ(one.blockFormat().leftMargin(), 8);
  // The hanging indent is not adjusted for Qt's list indent: -360 / 15 = -24.
  EXPECT_DOUBLE_EQ(one.blockFormat().textIndent(), -24);
  const QTextBlock nested = blockWith(doc, QStringLiteral("nested"));
  ASSERT_TRUE(nested.textList());
  // The bullet character of the level chooses the shape: the "o" of the second level gives a
  // circle.
  EXPECT_EQ(nested.textList()->format().style(), QTextListFormat::ListCircle);
  // \ilvl counts from 0 and Qt's indent from 1, so \ilvl1 becomes 2.
  EXPECT_EQ(nested.textList()->format().indent(), 2);
  const QTextBlock alpha = blockWith(doc, QStringLiteral("alpha"));
  ASSERT_TRUE(alpha.textList());
  EXPECT_EQ(alpha.textList()->format().style(), QTextListFormat::ListLowerAlpha);
  // The suffix is what follows the number's place in \leveltext.
  EXPECT_EQ(alpha.textList()->format().numberSuffix(), QStringLiteral(")"));
  // \pard ends list membership along with the other paragraph formats.
  EXPECT_FALSE(blockWith(doc, QStringLiteral("plain")).textList());
  const QTextBlock p1 = blockWith(doc, QStringLiteral("p1"));
  ASSERT_TRUE(p1.textList());
  EXPECT_EQ(p1.textList()->format().style(), QTextListFormat::ListDisc);
  const QTextBlock n1 = blockWith(doc, QStringLiteral("n1"));
  const QTextBlock n2 = blockWith(doc, QStringLiteral("n2"));
  ASSERT_TRUE(n1.textList());
  // n2 has neither \pard nor a \pn of its own; it stays in the list because the paragraph's state
  // carries over \par.
  EXPECT_EQ(n1.textList(), n2.textList());
  EXPECT_EQ(n1.textList()->format().style(), QTextListFormat::ListDecimal);
  EXPECT_EQ(n1.textList()->format().numberSuffix(), QStringLiteral(")"));
  // The marker written in the text was "2."; the bracket shows that the number is worked out from
  // the list and not copied.
  EXPECT_EQ(n2.textList()->itemText(n2), QStringLiteral("2)"));
}

TEST(Reader, TableWithWidthsBordersAndShading) {
  QTextDocument doc;
  // Cell words such as borders and shading collect until the next \cellx, which closes the
  // description of one cell with its right edge. A row's descriptions come before its content, and
  // \cell and \row then fill them in order.
  const ReadResult r = read(doc, R"({\rtf1{\colortbl;\red0\green0\blue0;\red255\green255\blue0;}
before\par
\trowd\trgaph60\trleft0\trqc\trhdr\clbrdrt\brdrs\brdrw15\clbrdrl\brdrs\brdrw15\clbrdrb\brdrs\brdrw15\clbrdrr\brdrs\brdrw15\clcbpat2\cellx1500
\clbrdrt\brdrs\brdrw15\clbrdrl\brdrs\brdrw15\clbrdrb\brdrs\brdrw15\clbrdrr\brdrs\brdrw15\clvertalc\cellx4500
\pard\intbl A1\cell B1\par second\cell\row
\trowd\trgaph60\clbrdrt\brdrs\brdrw15\clbrdrl\brdrs\brdrw15\clbrdrb\brdrs\brdrw15\clbrdrr\brdrs\brdrw15\cellx1500
\clbrdrt\brdrs\brdrw15\clbrdrl\brdrs\brdrw15\clbrdrb\brdrs\brdrw15\clbrdrr\brdrs\brdrw15\cellx4500
\pard\intbl A2\cell B2\cell\row
\pard after\par})");
  ASSERT_TRUE(r.ok()) << r.message().toStdString();
  QTextTable *table = nullptr;
  for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
    if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
      table = t;
  ASSERT_TRUE(table);
  EXPECT_EQ(table->rows(), 2);
  EXPECT_EQ(table->columns(), 2);
  const QTextTableFormat tf = table->format();
  // All four cells have the same line on all four sides, so it can be given once, on the table:
  // \brdrw15 is 1 pixel.
  EXPECT_DOUBLE_EQ(tf.border(), 1);
  EXPECT_EQ(tf.borderStyle(), QTextFrameFormat::BorderStyle_Solid);
  // \trgaph60 is 60 / 15 = 4 pixels of padding.
  EXPECT_DOUBLE_EQ(tf.cellPadding(), 4);
  EXPECT_EQ(tf.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // Only the first of the two rows carries \trhdr.
  EXPECT_EQ(tf.headerRowCount(), 1);
  ASSERT_EQ(tf.columnWidthConstraints().size(), 2);
  // \cellx gives right edges, not widths: 1500 / 15 = 100 pixels, and (4500 - 1500) / 15 = 200 for
  // the second column.
  EXPECT_EQ(tf.columnWidthConstraints().at(0), QTextLength(QTextLength::FixedLength, 100));
  EXPECT_EQ(tf.columnWidthConstraints().at(1), QTextLength(QTextLength::FixedLength, 200));
  // Joins a cell's paragraphs with a bar, so that a \par inside a cell can be told from a line of
  // one paragraph.
  auto cellText = [&](int r, int c) {
    QStringList lines;
    for (auto it = table->cellAt(r, c).begin(); !it.atEnd(); ++it)
      lines.append(it.currentBlock().text());
    return lines.join(QLatin1Char('|'));
  };
  EXPECT_EQ(cellText(0, 0), QStringLiteral("A1"));
  EXPECT_EQ(cellText(0, 1), QStringLiteral("B1|second"));
  EXPECT_EQ(cellText(1, 1), QStringLiteral("B2"));
  EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor(255, 255, 0));
  EXPECT_EQ(table->cellAt(0, 1).format().verticalAlignment(), QTextCharFormat::AlignMiddle);
  // No empty paragraph may appear before or after the table: "before" and "after" adjoin it
  // directly, and the last \par adds nothing.
  EXPECT_EQ(rawText(doc), QStringLiteral("before\nA1\nB1\nsecond\nA2\nB2\nafter"));
}

TEST(Reader, MergedCellsAndUnevenBorders) {
  QTextDocument doc;
  // The rows divide the same width differently, the first at 1000 and 2000, the others at 1500.
  // The table needs a grid column between each two neighbouring edges found in any row, and cells
  // span as many as they cover.
  read(doc, R"({\rtf1
\trowd\clmgf\clbrdrb\brdrs\brdrw30\cellx1000\clmrg\cellx2000\cellx3000\pard\intbl wide\cell\cell c\cell\row
\trowd\cellx1500\clvmgf\cellx3000\pard\intbl x\cell tall\cell\row
\trowd\cellx1500\clvmrg\cellx3000\pard\intbl y\cell\cell\row
\pard end\par})");
  QTextTable *table = nullptr;
  for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
    if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
      table = t;
  ASSERT_TRUE(table);
  // Edges 0, 1000, 1500, 2000, 3000: four grid columns.
  EXPECT_EQ(table->columns(), 4);
  EXPECT_EQ(table->rows(), 3);
  // The merged cell reaches from 0 to 2000 and so covers the columns that end at 1000, 1500 and
  // 2000.
  EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 3) << "\\clmrg joins the cell to its left neighbour";
  EXPECT_EQ(table->cellAt(1, 2).rowSpan(), 2) << "\\clvmrg continues the cell above";
  // The cell from 1500 to 3000 starts at grid column 2 and passes over the edge at 2000, hence two
  // columns.
  EXPECT_EQ(table->cellAt(1, 2).columnSpan(), 2);
  EXPECT_EQ(table->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("tall"));
  EXPECT_EQ(table->cellAt(2, 0).firstCursorPosition().block().text(), QStringLiteral("y"));
  EXPECT_DOUBLE_EQ(table->format().border(), 0) << "borders differ between cells";
  // \brdrw30 is 2 pixels. With uneven borders each cell keeps its own, and the sides for which the
  // row gives no line are explicitly set to none.
  EXPECT_DOUBLE_EQ(table->cellAt(0, 0).format().toTableCellFormat().bottomBorder(), 2);
  EXPECT_EQ(table->cellAt(0, 0).format().toTableCellFormat().topBorderStyle(), QTextFrameFormat::BorderStyle_None);
}

TEST(Reader, HyperlinkField) {
  QTextDocument doc;
  // In RTF a doubled backslash is a literal one, so the instruction contains the switch \o with a
  // tip. \insrsid1 is formatting inside the instruction and must not end up in it.
  read(doc, R"({\rtf1 see {\field{\*\fldinst {\insrsid1 HYPERLINK "http://x.cz/a?b=1" \\o "tip"}}{\fldrslt {\ul odkaz}}} and {\field{\*\fldinst PAGE}{\fldrslt 3}} end})");
  const QTextCharFormat link = formatOf(doc, QStringLiteral("odkaz"));
  EXPECT_TRUE(link.isAnchor());
  // Only the first quoted argument is the target; the tip after \o is not part of it.
  EXPECT_EQ(link.anchorHref(), QStringLiteral("http://x.cz/a?b=1"));
  EXPECT_FALSE(formatOf(doc, QStringLiteral("end")).isAnchor());
  EXPECT_FALSE(formatOf(doc, QStringLiteral("3")).isAnchor());
  // Of a field only the result is shown. A field that is no link, such as PAGE, leaves its last
  // result as ordinary text.
  EXPECT_EQ(rawText(doc), QStringLiteral("see odkaz and 3 end"));
}

TEST(Reader, StyleSheetNamesAndFormats) {
  QTextDocument doc;
  read(doc, R"({\rtf1\ansi\ansicpg1250{\stylesheet{\s0 Normal;}{\s1\qc\b\fs32 Nadpis;}{\*\cs10\additive\i Zd\'f9razn\u283\'ec n\'ed;}{\*\ts11\tsrowd Tabulka;}}
\pard\s1 T\par\pard\s0 {\cs10 e}\par})");
  const QTextBlock t = blockWith(doc, QStringLiteral("T"));
  EXPECT_EQ(t.blockFormat().stringProperty(ParagraphStyleName), QStringLiteral("Nadpis"));
  // The paragraph says only \s1, so alignment, weight and size have to come from the style sheet.
  // Word processors commonly repeat these words in the text; this one does not.
  EXPECT_EQ(t.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(formatOf(doc, QStringLiteral("T")).fontWeight(), QFont::Bold);
  EXPECT_EQ(formatOf(doc, QStringLiteral("T")).fontPointSize(), 16);
  const QTextCharFormat e = formatOf(doc, QStringLiteral("e"));
  EXPECT_TRUE(e.fontItalic());
  EXPECT_EQ(e.stringProperty(CharacterStyleName), QStringLiteral("Zdůrazně ní"));
}

TEST(Reader, Pictures) {
  const QByteArray png = hx::rtftest::pngBytes(4, 2, 0xff0000);
  QTextDocument doc;
  // Three pictures in different forms: hex digits inside \shppict with a fallback beside it, a
  // metafile, and raw bytes after \bin. The count must be exact, because the data may contain
  // braces and backslashes that would otherwise be read as RTF.
  const QByteArray rtf = "{\\rtf1 a{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn x}{\\sv 1}}}\\pngblip\\picw4\\pich2\\picwgoal120\\pichgoal60 " +
                         png.toHex() + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}b"
                         "{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1500\\pichgoal750 01000900000312}"
                         "{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) + " " + png + "}}";
  // Passed as a QByteArray with its length, since PNG data contains NUL bytes.
  const ReadResult r = readRtf(rtf, doc);
  ASSERT_TRUE(r.ok()) << r.message().toStdString();
  QList<QTextImageFormat> images;
  for (auto it = doc.firstBlock().begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().isImageFormat())
      for (int k = 0; k < it.fragment().length(); ++k)
        images.append(it.fragment().charFormat().toImageFormat());
  ASSERT_EQ(images.size(), 3) << "the fallback of \\nonshppict is not a second picture";
  // The display size comes from the goal words in twips: 120 / 15 = 8 and 60 / 15 = 4. The image
  // itself keeps its 4 by 2 pixels.
  EXPECT_DOUBLE_EQ(images[0].width(), 8);
  EXPECT_DOUBLE_EQ(images[0].height(), 4);
  const QImage shown = doc.resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>();
  EXPECT_EQ(shown.size(), QSize(4, 2));
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 0));
  const QVariantMap kept = encodedPicture(doc, QUrl(images[0].name()));
  EXPECT_EQ(kept.value(QStringLiteral("kind")).toString(), QStringLiteral("png"));
  // The bytes are kept exactly as they came, so the picture need not be encoded again.
  EXPECT_EQ(kept.value(QStringLiteral("data")).toByteArray(), png);
  // A metafile the editor cannot draw: a placeholder of its size, the data kept for writing.
  const QVariantMap wmf = encodedPicture(doc, QUrl(images[1].name()));
  EXPECT_EQ(wmf.value(QStringLiteral("kind")).toString(), QStringLiteral("wmf"));
  EXPECT_EQ(wmf.value(QStringLiteral("data")).toByteArray(), QByteArray::fromHex("01000900000312"));
  // The placeholder takes the goal size, 1500 / 15 = 100 by 750 / 15 = 50, and not the \picw and
  // \pich values.
  EXPECT_EQ(doc.resource(QTextDocument::ImageResource, QUrl(images[1].name())).value<QImage>().size(), QSize(100, 50));
  // One came as hex digits and the other as raw bytes; the name depends on the decoded data, not
  // on how it was written.
  EXPECT_EQ(images[2].name(), images[0].name()) << "the same picture is one resource";
}

TEST(Reader, BrokenPictureIsReported) {
  QTextDocument doc;
  const ReadResult r = read(doc, R"({\rtf1 a{\pict\pngblip 89504e470d0a1a0a0000}b})");
  // The damaged picture is one problem and is left out, while the text on both sides of it is read
  // on.
  ASSERT_EQ(r.problems.size(), 1);
  EXPECT_EQ(r.problems.first().kind, Problem::BadPicture);
  EXPECT_EQ(rawText(doc), QStringLiteral("ab"));
}

TEST(Reader, InsertAtCursorIsOneStep) {
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("Hello world"));
  QTextCursor c(&doc);
  c.setPosition(6);
  // Selects "world", positions 6 to 11, which the insertion has to replace.
  c.setPosition(11, QTextCursor::KeepAnchor);
  insertRtf(QByteArray(R"({\rtf1 {\b bold} text\par})"), c);
  // The closing \par ends the inserted text and adds no empty paragraph behind it.
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("Hello bold text"));
  EXPECT_EQ(formatOf(doc, QStringLiteral("bold")).fontWeight(), QFont::Bold);
  // Removing the selection and inserting the new text form one edit block, so a single undo brings
  // both back.
  doc.undo();
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("Hello world"));

  QTextCursor end(&doc);
  end.movePosition(QTextCursor::End);
  insertRtf(QByteArray(R"({\rtf1 one\par two\par})"), end);
  // The first inserted paragraph joins the one the cursor is in; only the \par between "one" and
  // "two" makes a new block.
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("Hello worldone\ntwo"));
}

// Every format of every block and run, and the block's own formats, as the document holds them.
QStringList formatsOf(const QTextDocument &doc) {
  const auto properties = [](const QTextFormat &f) {
    QString s;
    QDebug d(&s);
    d.nospace();
    // The map is sorted by property number, so equal formats give equal strings whatever the order
    // in which they were set.
    const QMap<int, QVariant> p = f.properties();
    for (auto it = p.cbegin(); it != p.cend(); ++it)
      d << it.key() << '=' << it.value() << ' ';
    return s;
  };
  QStringList out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    // The block's character format is listed too. An empty paragraph has no run, so a difference
    // there would otherwise go unseen.
    out << QStringLiteral("block ") + properties(b.blockFormat()) + QStringLiteral("| ") + properties(b.charFormat());
    for (auto it = b.begin(); !it.atEnd(); ++it)
      out << QStringLiteral("  run ") + it.fragment().text() + QStringLiteral(" | ") + properties(it.fragment().charFormat());
  }
  return out;
}

// prepare fills a new document and returns the place to insert at. It runs twice per case, on two
// documents, and has to build the same state each time. A null cursor means the start of the
// untouched document.
struct InsertTarget {
  const char *name;
  std::function<QTextCursor(QTextDocument &)> prepare;
};

// Inserting writes into the document as Qt inserts the fragment of a document read on its own: in an empty
// document, within a paragraph, over a selection, at the start of a formatted paragraph and in the fresh
// paragraph under a bold heading; with formats, a leading empty paragraph, pictures, links and the fixtures.
TEST(Reader, InsertWritesWhatAFragmentOfTheReadTextWouldInsert) {
  const std::vector<InsertTarget> targets = {
      {"empty document", [](QTextDocument &) { return QTextCursor(); }},
      {"within a paragraph",
       [](QTextDocument &d) {
         d.setPlainText(QStringLiteral("Hello world"));
         QTextCursor c(&d);
         c.setPosition(6);
         return c;
       }},
      {"over a selection",
       [](QTextDocument &d) {
         d.setPlainText(QStringLiteral("Hello world\nsecond"));
         QTextCursor c(&d);
         c.setPosition(3);
         // Position 14 lies behind "se" of the second paragraph (11 characters and one separator
         // come before it), so the selection crosses a paragraph end and the insertion has to join
         // what remains.
         c.setPosition(14, QTextCursor::KeepAnchor);
         return c;
       }},
      {"start of a formatted paragraph",
       [](QTextDocument &d) {
         QTextCursor c(&d);
         QTextBlockFormat f;
         // Alignment and margin make it visible whose paragraph format wins when text goes in at
         // position 0.
         f.setAlignment(Qt::AlignRight);
         f.setTopMargin(9);
         c.setBlockFormat(f);
         c.insertText(QStringLiteral("abc"));
         c.setPosition(0);
         return c;
       }},
      {"under a bold heading",
       [](QTextDocument &d) {
         QTextCursor c(&d);
         QTextCharFormat tucne;
         tucne.setFontWeight(QFont::Bold);
         c.insertText(QStringLiteral("Vyšetření dne: 4.1.2016"), tucne);
         c.insertBlock();
         // insertBlock() hands the heading's bold on to the new paragraph. This clears it on the
         // cursor only, so the cursor's format and the block's own differ when the insertion
         // starts.
         c.setCharFormat(QTextCharFormat());
         return c;
       }},
  };
  // Some texts close with \par and some do not, which decides how the last paragraph joins the
  // text behind the cursor.
  const QList<QByteArray> texts = {
      QByteArray(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 Subjektivn\'ec: ka\'9alel.\par Z\'e1v\'ecr: klid.\par})"),
      QByteArray(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;}\qc\sb100\f0\fs24 one\par)"
                 R"(\pard\qr\b\cf1 two\b0\par\pard\f1 three})"),
      QByteArray(R"({\rtf1 \par after an empty one})"),
      QByteArray(R"({\rtf1 one line})"),
      QByteArray(R"({\rtf1 {\field{\*\fldinst HYPERLINK "https://example.org"}{\fldrslt odkaz}} a\page b\par})"),
      QByteArray(R"({\rtf1 {\pict\pngblip\picw2\pich2 )") + hx::rtftest::pngBytes(2, 2, 0xff0000).toHex() +
          QByteArray(R"(} picture\par})"),
      hx::rtftest::fixture(QStringLiteral("word.rtf")),
      hx::rtftest::fixture(QStringLiteral("wordpad.rtf")),
      hx::rtftest::fixture(QStringLiteral("libreoffice.rtf")),
  };
  // Each of the nine texts goes into each of the five targets, 45 pairs with new documents for
  // each.
  for (const InsertTarget &t : targets)
    for (qsizetype i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(std::string(t.name) + ", text " + std::to_string(i));
      QTextDocument expected, actual;
      QTextCursor e = t.prepare(expected), a = t.prepare(actual);
      // Both cursors are replaced together, since prepare gives the same answer for both
      // documents.
      if (e.isNull()) {
        e = QTextCursor(&expected);
        a = QTextCursor(&actual);
      }
      const QString before = actual.toPlainText();
      QTextDocument read;
      // Margins of list paragraphs are worked out less the document's own list indent, so the
      // separately read document needs the same indent width.
      read.setIndentWidth(expected.indentWidth());
      readRtf(texts.at(i), read);
      QTextCursor all(&read);
      all.select(QTextCursor::Document);
      const QTextDocumentFragment fragment(all);
      // A fragment carries only the names of its pictures. Without this copy the expected document
      // would have nothing stored under them.
      copyPictureResources(read, expected);
      e.insertFragment(fragment);
      insertRtf(texts.at(i), a);
      EXPECT_EQ(actual.toPlainText(), expected.toPlainText());
      // difference() gives an empty string for equal lists and otherwise text that shows up in the
      // failure.
      EXPECT_EQ(hx::rtftest::difference(formatsOf(expected), formatsOf(actual)), QString());
      EXPECT_EQ(a.position(), e.position());
      // Position and anchor are both compared: equal text alone would not show a cursor left
      // elsewhere or with a selection.
      EXPECT_EQ(a.anchor(), e.anchor());
      for (QTextBlock b = expected.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
          if (it.fragment().charFormat().isImageFormat()) {
            const QString name = it.fragment().charFormat().toImageFormat().name();
            // The expected document's name is looked up in both documents; the formats compared
            // above already hold the names.
            EXPECT_EQ(actual.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>(),
                      expected.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>());
          }
      actual.undo();
      EXPECT_EQ(actual.toPlainText(), before) << "one step to undo";
    }
}

struct DamagedCase {
  const char *name;
  // A byte array and not a C string, because one case ends with a NUL.
  QByteArray rtf;
  // The kinds in the order in which they are reported.
  std::vector<Problem::Kind> problems;
  const char *text;
};

void PrintTo(const DamagedCase &c, std::ostream *os) { *os << c.name; }

class ReaderDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(ReaderDamaged, ReadsWhatItCanAndSaysWhy) {
  const DamagedCase &c = GetParam();
  QTextDocument doc;
  const ReadResult r = readRtf(c.rtf, doc);
  // The whole list is compared, so a problem too many, one too few or a different order all fail.
  std::vector<Problem::Kind> kinds;
  for (const Problem &p : r.problems) {
    kinds.push_back(p.kind);
    EXPECT_FALSE(p.message.isEmpty());
  }
  EXPECT_EQ(kinds, c.problems) << r.message().toStdString();
  EXPECT_EQ(rawText(doc), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderDamaged,
    ::testing::Values(
        DamagedCase{"truncated", "{\\rtf1 {\\b abc", {Problem::UnclosedGroups}, "abc"},
        DamagedCase{"truncated_in_table", "{\\rtf1 \\trowd\\cellx1000\\pard\\intbl A\\cell B", {Problem::UnclosedGroups}, "\nA\nB\n"},
        DamagedCase{"text_after_end", "{\\rtf1 {\\b abc}} extra}", {Problem::TextAfterEnd}, "abc"},
        DamagedCase{"blanks_after_end_are_fine", QByteArray("{\\rtf1 abc}\r\n", 13) + QByteArray(1, '\0'), {}, "abc"},
        DamagedCase{"bad_hex", "{\\rtf1 a\\'zzb}", {Problem::BadHexEscape}, "azzb"},
        DamagedCase{"hex_cut_off", "{\\rtf1 a\\'4", {Problem::BadHexEscape, Problem::UnclosedGroups}, "a"},
        DamagedCase{"no_header", "plain text only", {Problem::MissingHeader}, "plain text only"},
        DamagedCase{"wrong_first_word", "{\\ansi text}", {Problem::MissingHeader}, "text"},
        DamagedCase{"binary_overrun", "{\\rtf1 a\\bin999 xx}", {Problem::BinaryOverrun, Problem::UnclosedGroups}, "a"},
        DamagedCase{"closing_braces_only", "}}}", {Problem::MissingHeader, Problem::TextAfterEnd}, ""},
        DamagedCase{"too_deep", "{\\rtf1 " + QByteArray(3000, '{') + "x" + QByteArray(3000, '}') + "}", {Problem::TooDeep}, "x"},
        DamagedCase{"huge_numbers", "{\\rtf1\\fs99999999999999 a\\li-99999999999\\u99999999 ?b}", {}, "a\ufffdb"},
        DamagedCase{"huge_cell_edges_keep_every_cell",
                    "{\\rtf1\\trowd\\trleft-2147483648\\cellx2147483647\\cellx2147483647 A\\cell B\\cell C\\cell\\row}", {},
                    "\nA\nB\nC\n"}));

} // namespace
