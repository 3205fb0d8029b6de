// Documents as common word processors write them read with their formatting.
#include "rtftestutil.h"

#include "ui/richtext/rtfreader.h"

#include <QtCore/QVariantMap>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFragment>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>

#include <gtest/gtest.h>

using namespace hx::rtf;

namespace {

// Three sample documents, one per word processor, are read and compared with known text, formats,
// lists, tables, pictures and page margins. Each test builds one Loaded, whose constructor does
// the read, and asserts result.ok() before it looks at the content. After that the document is
// only queried: runs and blocks are found by a piece of their text, so a wrongly decoded letter
// already shows up as a failed lookup. Lengths in the document are pixels, 15 twips each (1440
// twips or 96 pixels to the inch), while font sizes are points. Tests that use table() assert it
// first, because cellText() needs a table to exist.
struct Loaded {
  QTextDocument doc;
  ReadResult result;
  // The read happens in the body, when doc is already constructed and can take the content. The
  // name is converted as Latin-1, which limits fixture names to those characters.
  explicit Loaded(const char *name) { result = readRtf(hx::rtftest::fixture(QString::fromLatin1(name)), doc); }

  QTextCharFormat run(const QString &text) const { return hx::rtftest::runWith(doc, text); }
  QTextBlock block(const QString &text) const { return hx::rtftest::blockWith(doc, text); }
  // Collects one entry per fragment in document order, table cells included. Neighbouring pictures
  // of equal format would share a fragment and count once here.
  QList<QTextImageFormat> images() const {
    QList<QTextImageFormat> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
          out.append(it.fragment().charFormat().toImageFormat());
    return out;
  }
  // The image format's name is the key under which the encoded original was kept. A picture with
  // no such entry gives an empty string, so the comparison fails plainly.
  QString kind(const QTextImageFormat &f) const {
    return encodedPicture(doc, QUrl(f.name())).value(QStringLiteral("kind")).toString();
  }
  // Looks only at direct children of the root frame and returns the first table, so a nested table
  // is not found. Plain blocks have no current frame, which the cast turns into null.
  QTextTable *table() const {
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
      if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
        return t;
    return nullptr;
  }
  // Gives the first paragraph of the cell only; a cell with several paragraphs needs its own walk.
  QString cellText(int r, int c) const { return table()->cellAt(r, c).firstCursorPosition().block().text(); }
  // A page break can sit on either side of the boundary: as "before" on this block or as "after"
  // on the previous one. The policy is a set of flags, hence the bit tests, and the first block
  // has no predecessor to ask.
  bool pageBreakBefore(const QString &text) const {
    const QTextBlock b = block(text);
    return (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ||
           (b.previous().isValid() && (b.previous().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter));
  }
};

// Qt hands the families out as a variant; a format that names no font gives an empty list.
QStringList family(const QTextCharFormat &f) { return f.fontFamilies().toStringList(); }

TEST(Fixtures, WordDocument) {
  const Loaded w("word.rtf");
  // Stops the test when the read reports a problem, so that one cause does not appear as dozens of
  // failed format checks.
  ASSERT_TRUE(w.result.ok()) << w.result.message().toStdString();
  const QString text = w.doc.toPlainText();
  EXPECT_FALSE(text.contains(QStringLiteral("Ordinace"))) << "the page header is not body text";
  EXPECT_FALSE(text.contains(QStringLiteral("Poznámka"))) << "nor is a footnote";
  EXPECT_FALSE(text.contains(QStringLiteral("Normal"))) << "nor the style sheet";

  const QTextBlock heading = w.block(QStringLiteral("Lékařská zpráva"));
  EXPECT_EQ(heading.blockFormat().stringProperty(ParagraphStyleName), QStringLiteral("heading 1"));
  // 16 pixels correspond to 240 twips of space above the paragraph.
  EXPECT_DOUBLE_EQ(heading.blockFormat().topMargin(), 16);
  EXPECT_EQ(w.run(QStringLiteral("Lékařská")).fontWeight(), QFont::Bold);
  EXPECT_EQ(w.run(QStringLiteral("Lékařská")).fontPointSize(), 16);
  EXPECT_EQ(family(w.run(QStringLiteral("Lékařská"))), QStringList{QStringLiteral("Arial")});

  const QTextBlock body = w.block(QStringLiteral("Pacient"));
  EXPECT_EQ(body.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
  // The number is a percentage of single spacing: 150 is one and a half lines.
  EXPECT_DOUBLE_EQ(body.blockFormat().lineHeight(), 150);
  // Compared through the block's text, because toPlainText() would turn the no-break spaces into
  // ordinary ones and hide their loss.
  EXPECT_EQ(body.text(), QStringLiteral("Pacient Jan Novák, nar.\u00a01.\u00a02.\u00a01960, přichází s\u00a0bolestmi na hrudi – trvajícími 2\u00a0hodiny."));
  EXPECT_EQ(w.run(QStringLiteral("Jan Novák")).fontWeight(), QFont::Bold);
  EXPECT_TRUE(w.run(QStringLiteral("bolestmi")).fontItalic());
  EXPECT_EQ(w.run(QStringLiteral("bolestmi")).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(w.run(QStringLiteral("Pacient")).fontPointSize(), 10);

  const QTextBlock tk = w.block(QStringLiteral("TK 140/90"));
  const QTextBlock p = w.block(QStringLiteral("P 88/min"));
  ASSERT_TRUE(tk.textList());
  // The same list object is required, not merely an equal format; two separate lists would each
  // start counting anew.
  EXPECT_EQ(tk.textList(), p.textList());
  EXPECT_EQ(tk.textList()->format().style(), QTextListFormat::ListDisc);
  // Full equality shows that neither the bullet nor the tab written for it was left in the text.
  EXPECT_EQ(tk.text(), QStringLiteral("TK 140/90"));
  const QTextBlock ekg = w.block(QStringLiteral("EKG"));
  const QTextBlock rtg = w.block(QStringLiteral("RTG"));
  ASSERT_TRUE(ekg.textList());
  EXPECT_EQ(ekg.textList()->format().style(), QTextListFormat::ListDecimal);
  // Qt works the number out from the block's position in the list. A block outside this list would
  // give an empty string, so this checks membership as well.
  EXPECT_EQ(ekg.textList()->itemText(rtg), QStringLiteral("2."));
  EXPECT_EQ(w.run(QStringLiteral("EKG")).underlineStyle(), QTextCharFormat::SingleUnderline);
  EXPECT_TRUE(w.run(QStringLiteral("RTG")).fontStrikeOut());

  QTextTable *t = w.table();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->rows(), 2);
  EXPECT_EQ(t->columns(), 2);
  EXPECT_EQ(w.cellText(0, 0), QStringLiteral("Vyšetření"));
  EXPECT_EQ(w.cellText(1, 1), QStringLiteral("12\u00a0mg/l"));
  EXPECT_EQ(w.run(QStringLiteral("Výsledek")).fontWeight(), QFont::Bold);
  EXPECT_EQ(t->cellAt(0, 1).format().background().color(), QColor(217, 217, 217));
  // An unshaded cell must carry no brush at all; an explicit white one would be written out as
  // shading later.
  EXPECT_FALSE(t->cellAt(1, 1).format().hasProperty(QTextFormat::BackgroundBrush));
  EXPECT_DOUBLE_EQ(t->format().border(), 1);
  EXPECT_EQ(t->format().borderStyle(), QTextFrameFormat::BorderStyle_Solid);
  // The division is in floating point because 4606 twips are about 307.07 pixels. value(0) gives a
  // default length when there are no constraints, so the check fails instead of reading past the
  // end.
  EXPECT_EQ(t->format().columnWidthConstraints().value(0), QTextLength(QTextLength::FixedLength, 4606 / 15.0));

  const QList<QTextImageFormat> images = w.images();
  ASSERT_EQ(images.size(), 1) << "the metafile fallback is not read beside the picture";
  EXPECT_EQ(w.kind(images.first()), QStringLiteral("png"));
  EXPECT_DOUBLE_EQ(images.first().width(), 20);

  EXPECT_EQ(w.run(QStringLiteral("www.example.cz")).anchorHref(), QStringLiteral("http://www.example.cz/pacient?id=12"));
  EXPECT_TRUE(w.run(QStringLiteral("www.example.cz")).isAnchor());
  EXPECT_TRUE(w.pageBreakBefore(QStringLiteral("Podpis lékaře")));
  // Page margins are not converted to pixels like paragraph lengths; 1417 twips are about 25 mm.
  EXPECT_EQ(w.result.page.marginLeft, 1417);
}

TEST(Fixtures, WordPadDocument) {
  const Loaded w("wordpad.rtf");
  ASSERT_TRUE(w.result.ok()) << w.result.message().toStdString();
  const QTextBlock heading = w.block(QStringLiteral("Lékařská zpráva"));
  EXPECT_EQ(heading.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(w.run(QStringLiteral("Lékařská")).fontWeight(), QFont::Bold);
  EXPECT_EQ(w.run(QStringLiteral("Lékařská")).fontPointSize(), 14);
  EXPECT_EQ(family(w.run(QStringLiteral("Lékařská"))), QStringList{QStringLiteral("Calibri")});
  EXPECT_DOUBLE_EQ(heading.blockFormat().lineHeight(), 115);
  // 200 twips are 13.33 pixels, so the fraction has to survive the conversion.
  EXPECT_DOUBLE_EQ(heading.blockFormat().bottomMargin(), 200 / 15.0);

  EXPECT_TRUE(w.run(QStringLiteral("akutní bronchitida")).fontItalic());
  EXPECT_EQ(w.run(QStringLiteral("akutní bronchitida")).foreground().color(), QColor(255, 0, 0));
  // Byte E0 is "à" in Windows-1252 but "ŕ" in Windows-1250, so the run can be found only if the
  // font's charset overrides the document's code page.
  EXPECT_FALSE(w.run(QStringLiteral("à la carte")).fontItalic()) << "\\fcharset0 text is Windows-1252";
  EXPECT_EQ(w.block(QStringLiteral("Diagnóza")).text(), QStringLiteral("Diagnóza: akutní bronchitida, stav po à la carte dietní chybě."));

  const QTextBlock paralen = w.block(QStringLiteral("Paralen"));
  ASSERT_TRUE(paralen.textList());
  EXPECT_EQ(paralen.text(), QStringLiteral("Paralen 500\u00a0mg 3× denně"));
  EXPECT_EQ(paralen.textList(), w.block(QStringLiteral("Sirup")).textList());
  EXPECT_EQ(paralen.textList()->format().style(), QTextListFormat::ListDisc);
  const QTextBlock kontrola = w.block(QStringLiteral("kontrola"));
  ASSERT_TRUE(kontrola.textList());
  // Bullets and numbers must end up in different list objects, or one of them would take over the
  // other's style.
  EXPECT_NE(kontrola.textList(), paralen.textList());
  EXPECT_EQ(kontrola.textList()->format().style(), QTextListFormat::ListDecimal);
  EXPECT_EQ(kontrola.textList()->itemText(w.block(QStringLiteral("odběr krve"))), QStringLiteral("2."));

  EXPECT_EQ(w.run(QStringLiteral("Podtržené")).underlineStyle(), QTextCharFormat::SingleUnderline);
  EXPECT_TRUE(w.run(QStringLiteral("přeškrtnuté")).fontStrikeOut());
  EXPECT_EQ(w.run(QStringLiteral("zvýrazněné")).background().color(), QColor(255, 255, 0));
  EXPECT_EQ(w.run(QStringLiteral("modré")).foreground().color(), QColor(0, 77, 187));
  EXPECT_EQ(family(w.run(QStringLiteral("neproporcionální"))), QStringList{QStringLiteral("Courier New")});
  // The separator must be free of strike-out, which shows that the attribute ends with its own
  // word.
  EXPECT_FALSE(w.run(QStringLiteral(", ")).fontStrikeOut());

  const QList<QTextOption::Tab> tabs = w.block(QStringLiteral("TK")).blockFormat().tabPositions();
  // The count is asserted before at() is used, which must not go past the end. The positions below
  // are pixels: 96 is 1440 twips and 400 is 6000.
  ASSERT_EQ(tabs.size(), 2);
  EXPECT_DOUBLE_EQ(tabs.at(0).position, 96);
  EXPECT_EQ(tabs.at(1).type, QTextOption::RightTab);
  EXPECT_DOUBLE_EQ(tabs.at(1).position, 400);
  const QTextBlock date = w.block(QStringLiteral("V Praze"));
  EXPECT_EQ(date.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(w.run(QStringLiteral("V Praze")).fontPointSize(), 9);

  const QList<QTextImageFormat> images = w.images();
  ASSERT_EQ(images.size(), 1);
  EXPECT_EQ(w.kind(images.first()), QStringLiteral("wmf"));
  const QImage placeholder = w.doc.resource(QTextDocument::ImageResource, QUrl(images.first().name())).value<QImage>();
  EXPECT_EQ(placeholder.size(), QSize(76, 38));
}

TEST(Fixtures, LibreOfficeDocument) {
  const Loaded w("libreoffice.rtf");
  ASSERT_TRUE(w.result.ok()) << w.result.message().toStdString();
  const QTextBlock heading = w.block(QStringLiteral("Kontrolní vyšetření"));
  EXPECT_EQ(heading.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(heading.blockFormat().stringProperty(ParagraphStyleName), QStringLiteral("Nadpis"));
  EXPECT_EQ(family(w.run(QStringLiteral("Kontrolní"))), QStringList{QStringLiteral("Liberation Sans")});
  EXPECT_EQ(w.run(QStringLiteral("Kontrolní")).fontPointSize(), 14);

  EXPECT_EQ(w.run(QStringLiteral("tučným")).fontWeight(), QFont::Bold);
  EXPECT_TRUE(w.run(QStringLiteral("kurzívou")).fontItalic());
  EXPECT_EQ(w.run(QStringLiteral("červenou")).foreground().color(), QColor(201, 33, 30));
  EXPECT_EQ(w.run(QStringLiteral("zvýrazněnou")).background().color(), QColor(255, 255, 0));
  // The raised digit is a run of its own because its format differs from the text around it.
  EXPECT_EQ(w.run(QStringLiteral("2")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(family(w.run(QStringLiteral("tučným"))), QStringList{QStringLiteral("Liberation Serif")});

  const QTextBlock first = w.block(QStringLiteral("První položka"));
  ASSERT_TRUE(first.textList());
  EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDisc);
  const QTextBlock nested = w.block(QStringLiteral("Vnořená"));
  ASSERT_TRUE(nested.textList());
  EXPECT_EQ(nested.textList()->format().style(), QTextListFormat::ListCircle);
  // Qt counts list indents from 1, so the second level has indent 2.
  EXPECT_EQ(nested.textList()->format().indent(), 2);
  const QTextBlock letter = w.block(QStringLiteral("písmeno"));
  ASSERT_TRUE(letter.textList());
  EXPECT_EQ(letter.textList()->format().style(), QTextListFormat::ListLowerAlpha);
  // The bracket comes from the list's own number format; with Qt's default suffix the item would
  // read "a."
  EXPECT_EQ(letter.textList()->itemText(letter), QStringLiteral("a)"));

  QTextTable *t = w.table();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->rows(), 2);
  EXPECT_EQ(t->columns(), 2);
  EXPECT_EQ(w.cellText(1, 1), QStringLiteral("5,4\u00a0mmol/l"));
  EXPECT_EQ(t->cellAt(0, 1).format().background().color(), QColor(204, 204, 204));
  // The cells share their borders, so one cell lacks the side its neighbour draws.
  EXPECT_DOUBLE_EQ(t->format().border(), 0);
  // With the table's border at 0 the lines live in the cell formats, so each side has to be asked
  // for separately.
  const QTextTableCellFormat a1 = t->cellAt(0, 0).format().toTableCellFormat();
  EXPECT_EQ(a1.rightBorderStyle(), QTextFrameFormat::BorderStyle_None);
  EXPECT_EQ(a1.leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
  EXPECT_EQ(a1.leftBorderBrush().color(), QColor(0, 0, 0));
  EXPECT_EQ(w.block(QStringLiteral("Hodnota")).blockFormat().stringProperty(ParagraphStyleName), QStringLiteral("Obsah tabulky"));

  const QList<QTextImageFormat> images = w.images();
  ASSERT_EQ(images.size(), 1) << "the picture of a picture shape";
  EXPECT_EQ(w.kind(images.first()), QStringLiteral("png"));
  EXPECT_FALSE(w.doc.toPlainText().contains(QStringLiteral("Obrázek 1"))) << "shape properties are not text";
  // The link's target is checked apart from its visible text, which is shorter than the address.
  EXPECT_EQ(w.run(QStringLiteral("example.cz")).anchorHref(), QStringLiteral("https://www.example.cz/"));
  EXPECT_TRUE(w.pageBreakBefore(QStringLiteral("Druhá strana.")));
  EXPECT_EQ(w.result.page.marginTop, 1134);
}

} // namespace
