// Helpers of the RTF tests.
#include "rtftestutil.h"

#include "ui/richtext/rtfformat.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFragment>
#include <QtGui/QTextFrame>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>

#include <gtest/gtest.h>

namespace hx::rtftest {

using namespace hx::rtf;

namespace {

// Turns a document into lines of text that can be compared, and finds runs, blocks, fixtures and
// pictures for the tests. describe() starts a Describer at the root frame; frame() sends tables to
// table() and paragraphs to block(), and table() goes back to frame() for the content of its
// cells. The lines gather in one list in document order, indented by nesting. Values are printed
// as they take effect, so an unset value and its spelled-out default can give the same line.
// Numbers go through one formatter with ten significant digits, which hides rounding noise of
// floating point.
QString num(double v) { return QString::number(v, 'g', 10); }

// No brush prints as a dash, which keeps it apart from black. The colour name has no alpha, so
// transparency is not compared.
QString brush(const QBrush &b) { return b.style() == Qt::NoBrush ? QStringLiteral("-") : b.color().name(); }

// Looks at the family list, then at the older single-family property, then at the document's
// default font, so a run without a font equals one that names the default.
QString family(const QTextCharFormat &f, const QTextDocument &doc) {
  const QStringList families = f.fontFamilies().toStringList();
  if (!families.isEmpty())
    return families.first();
  if (f.hasProperty(QTextFormat::FontFamily))
    return f.stringProperty(QTextFormat::FontFamily);
  return doc.defaultFont().family();
}

QString charText(const QTextCharFormat &f, const QTextDocument &doc) {
  QTextCharFormat::UnderlineStyle ul = f.underlineStyle();
  // A format may carry the plain underline flag without a style. It counts as a single underline,
  // so both ways of setting it print the same.
  if (ul == QTextCharFormat::NoUnderline && f.fontUnderline())
    ul = QTextCharFormat::SingleUnderline;
  // An unset size reads as 0 and is replaced by the document's default size.
  const double size = f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF();
  QString s = QStringLiteral("%1 %2").arg(family(f, doc), num(size));
  // Weights above Medium print as one word, since RTF knows just bold on or off. DemiBold and Bold
  // therefore compare as equal.
  if (f.fontWeight() > QFont::Medium)
    s += QStringLiteral(" bold");
  if (f.fontItalic())
    s += QStringLiteral(" italic");
  if (ul != QTextCharFormat::NoUnderline)
    s += QStringLiteral(" ul%1").arg(int(ul));
  if (f.fontStrikeOut())
    s += QStringLiteral(" strike");
  if (f.verticalAlignment() != QTextCharFormat::AlignNormal)
    s += QStringLiteral(" valign%1").arg(int(f.verticalAlignment()));
  if (f.fontCapitalization() != QFont::MixedCase)
    s += QStringLiteral(" caps%1").arg(int(f.fontCapitalization()));
  // Asks whether the property is present, not what it holds: text set to black explicitly differs
  // from text with no colour of its own.
  if (f.hasProperty(QTextFormat::ForegroundBrush))
    s += QStringLiteral(" fg") + brush(f.foreground());
  if (f.hasProperty(QTextFormat::BackgroundBrush))
    s += QStringLiteral(" bg") + brush(f.background());
  if (f.isAnchor())
    s += QStringLiteral(" href=") + f.anchorHref();
  if (f.hasProperty(CharacterStyleName))
    s += QStringLiteral(" cs=") + f.stringProperty(CharacterStyleName);
  return s;
}

// State of one describe() call. The document is held by reference and must outlive it; out
// collects the lines, and a list's place in lists gives the number it is printed with.
struct Describer {
  const QTextDocument &doc;
  QStringList out;
  QList<const QTextList *> lists;

  QString image(const QTextImageFormat &f) {
    const QUrl url(f.name());
    const QVariantMap encoded = encodedPicture(doc, url);
    const QVariant shown = doc.resource(QTextDocument::ImageResource, url);
    const QImage img = shown.value<QImage>();
    // Twelve hex digits of the hash stand for the encoded bytes. They keep the line short and
    // still reveal a picture that was encoded again.
    const QByteArray hash =
        QCryptographicHash::hash(encoded.value(QStringLiteral("data")).toByteArray(), QCryptographicHash::Sha1).toHex().left(12);
    // An unset size means the natural one, so a picture without a width equals one whose width is
    // set to its own pixels. If the resource gives no QImage, the natural size is 0x0.
    const double w = f.width() > 0 ? f.width() : img.width();
    const double h = f.height() > 0 ? f.height() : img.height();
    return QStringLiteral("image %1 %2 %3x%4 natural %5x%6")
        .arg(encoded.value(QStringLiteral("kind")).toString(), QString::fromLatin1(hash), num(w), num(h))
        .arg(img.width())
        .arg(img.height());
  }

  // Writes one line for the paragraph with its mark, then one line for each run or picture.
  // Optional properties are added only when set, which keeps plain paragraphs short in failure
  // messages.
  void block(const QTextBlock &b, const QString &indent) {
    const QTextBlockFormat f = b.blockFormat();
    QString s = indent + QStringLiteral("block align%1").arg(int(f.alignment() & Qt::AlignHorizontal_Mask));
    s += QStringLiteral(" m%1/%2/%3/%4 ti%5")
             .arg(num(f.leftMargin()), num(f.rightMargin()), num(f.topMargin()), num(f.bottomMargin()), num(f.textIndent()));
    // With single line height the stored number has no effect, so it is left out.
    if (f.lineHeightType() != QTextBlockFormat::SingleHeight)
      s += QStringLiteral(" lh%1:%2").arg(f.lineHeightType()).arg(num(f.lineHeight()));
    if (f.pageBreakPolicy())
      s += QStringLiteral(" page%1").arg(int(f.pageBreakPolicy()));
    if (f.nonBreakableLines())
      s += QStringLiteral(" keep");
    if (f.layoutDirection() == Qt::RightToLeft)
      s += QStringLiteral(" rtl");
    if (f.hasProperty(QTextFormat::BackgroundBrush))
      s += QStringLiteral(" bg") + brush(f.background());
    for (const QTextOption::Tab &t : f.tabPositions())
      s += QStringLiteral(" tab%1@%2").arg(int(t.type)).arg(num(t.position));
    if (f.hasProperty(ParagraphStyleName))
      s += QStringLiteral(" s=") + f.stringProperty(ParagraphStyleName);
    // Without border sides the width and colour are not printed, as they would have nothing to
    // draw.
    if (f.intProperty(ParagraphBorderSides))
      s += QStringLiteral(" border%1:%2:%3")
               .arg(f.intProperty(ParagraphBorderSides))
               .arg(num(f.doubleProperty(ParagraphBorderWidth)), f.colorProperty(ParagraphBorderColor).name());
    // Lists are told apart by identity, not by format. Two neighbouring lists with equal formats
    // get different numbers, so joining or splitting them is noticed.
    if (const QTextList *l = b.textList()) {
      if (!lists.contains(l))
        lists.append(l);
      const QTextListFormat lf = l->format();
      // A missing suffix prints as the full stop that Qt uses by default, so it equals a suffix
      // set to a full stop.
      s += QStringLiteral(" list#%1 style%2 indent%3 '%4' '%5'")
               .arg(lists.indexOf(l) + 1)
               .arg(int(lf.style()))
               .arg(lf.indent())
               .arg(lf.numberPrefix(),
                    lf.hasProperty(QTextFormat::ListNumberSuffix) ? lf.numberSuffix() : QStringLiteral("."));
    }
    // The format of the paragraph mark is printed for full paragraphs too. For an empty one it is
    // the only place where font and height show.
    s += QStringLiteral(" mark[") + charText(b.charFormat(), doc) + QLatin1Char(']');
    out.append(s);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const QTextCharFormat cf = frag.charFormat();
      if (cf.isImageFormat()) {
        // Qt joins neighbouring pictures of the same format into one fragment with one character
        // for each. A fragment of length 3 gives three lines.
        for (int k = 0; k < frag.length(); ++k)
          out.append(indent + QStringLiteral("  ") + image(cf.toImageFormat()));
        continue;
      }
      // Both strings go in with a single arg() call. Chained calls would take a %2 inside the
      // document's text for a placeholder.
      out.append(indent + QStringLiteral("  \"%1\" %2").arg(frag.text(), charText(cf, doc)));
    }
  }

  void table(const QTextTable *t, const QString &indent) {
    const QTextTableFormat f = t->format();
    QString s = indent + QStringLiteral("table %1x%2 border%3").arg(t->rows()).arg(t->columns()).arg(num(f.border()));
    // Style and brush of a border without width are not visible, so they are not compared.
    if (f.border() > 0)
      s += QStringLiteral(" style%1 brush%2").arg(int(f.borderStyle())).arg(brush(f.borderBrush()));
    s += QStringLiteral(" spacing%1 padding%2 align%3 header%4 left%5")
             .arg(num(f.cellSpacing()), num(f.cellPadding()))
             .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
             .arg(f.headerRowCount())
             .arg(num(f.leftMargin()));
    const QList<QTextLength> widths = f.columnWidthConstraints();
    for (int c = 0; c < t->columns(); ++c) {
      // Columns beyond the stored constraints count as variable width and print w0:0, the same as
      // an explicit variable length of 0.
      const QTextLength l = c < widths.size() ? widths.at(c) : QTextLength();
      s += QStringLiteral(" w%1:%2").arg(int(l.type())).arg(num(l.rawValue()));
    }
    out.append(s);
    for (int r = 0; r < t->rows(); ++r)
      for (int c = 0; c < t->columns(); ++c) {
        const QTextTableCell cell = t->cellAt(r, c);
        // cellAt returns the spanning cell for each position it covers. With a span of two columns
        // at (0,0), position (0,1) reports column 0 and is skipped, so a merged cell is described
        // once.
        if (cell.row() != r || cell.column() != c)
          continue;
        const QTextTableCellFormat cf = cell.format().toTableCellFormat();
        QString line = indent + QStringLiteral(" cell %1,%2 span%3x%4 valign%5")
                                    .arg(r)
                                    .arg(c)
                                    .arg(cell.rowSpan())
                                    .arg(cell.columnSpan())
                                    .arg(int(cf.verticalAlignment()));
        if (cf.hasProperty(QTextFormat::BackgroundBrush))
          line += QStringLiteral(" bg") + brush(cf.background());
        // One visible edge is enough to print the four of them, so an edge that moved to another
        // side shows up.
        if (cf.topBorder() > 0 || cf.leftBorder() > 0 || cf.bottomBorder() > 0 || cf.rightBorder() > 0)
          line += QStringLiteral(" borders %1:%2 %3:%4 %5:%6 %7:%8")
                      .arg(num(cf.topBorder()))
                      .arg(int(cf.topBorderStyle()))
                      .arg(num(cf.leftBorder()))
                      .arg(int(cf.leftBorderStyle()))
                      .arg(num(cf.bottomBorder()))
                      .arg(int(cf.bottomBorderStyle()))
                      .arg(num(cf.rightBorder()))
                      .arg(int(cf.rightBorderStyle()));
        out.append(line);
        // Cell content runs through the same path as the document body, which also covers tables
        // nested in cells.
        frame(cell.begin(), indent + QStringLiteral("  "));
      }
  }

  // The iterator is taken by value, so the caller's is not moved. A child frame that is not a
  // table gets no line of its own, just a deeper indent for its content.
  void frame(QTextFrame::iterator it, const QString &indent) {
    for (; !it.atEnd(); ++it) {
      if (QTextFrame *child = it.currentFrame()) {
        if (auto *t = qobject_cast<QTextTable *>(child))
          table(t, indent);
        else
          frame(child->begin(), indent + QStringLiteral("  "));
        // On a child frame the iterator has no current block, so block() must not be reached.
        continue;
      }
      block(it.currentBlock(), indent);
    }
  }
};

} // namespace

QStringList describe(const QTextDocument &document) {
  Describer d{document, {}, {}};
  d.frame(document.rootFrame()->begin(), QString());
  return d.out;
}

QString difference(const QStringList &expected, const QStringList &actual) {
  QString s;
  // Runs to the length of the longer list, with a placeholder for missing lines. Lines are matched
  // by index from 0, so one extra line makes the lines after it differ as well, unless they happen
  // to be equal.
  const qsizetype n = std::max(expected.size(), actual.size());
  for (qsizetype k = 0; k < n; ++k) {
    const QString e = k < expected.size() ? expected.at(k) : QStringLiteral("<none>");
    const QString a = k < actual.size() ? actual.at(k) : QStringLiteral("<none>");
    if (e != a)
      s += QStringLiteral("line %1\n  expected: %2\n  actual:   %3\n").arg(k).arg(e, a);
  }
  return s;
}

// Walks the blocks in document order, cells included. The text must lie within one run; text split
// by a format change is not found. A miss is a non-fatal failure, so the caller goes on with an
// empty format.
QTextCharFormat runWith(const QTextDocument &document, const QString &text) {
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(text))
        return it.fragment().charFormat();
  ADD_FAILURE() << "no run with " << text.toStdString();
  return {};
}

// Searches the text of the whole block, so it also finds text that runs across several formats.
// After a miss the returned block is invalid.
QTextBlock blockWith(const QTextDocument &document, const QString &text) {
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    if (b.text().contains(text))
      return b;
  ADD_FAILURE() << "no block with " << text.toStdString();
  return {};
}

QByteArray fixture(const QString &name) {
  // The macro must be a string literal, as it is joined with the slash at compile time.
  QFile file(QStringLiteral(HX_RTF_FIXTURES "/") + name);
  // A missing file gives empty bytes and reports nothing here. The test notices it through what it
  // does with them.
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

QByteArray pngBytes(int width, int height, unsigned rgb) {
  QImage image(width, height, QImage::Format_RGB32);
  // fromRgb ignores the alpha byte, so 0x00ff00 is an opaque green.
  image.fill(QColor::fromRgb(rgb));
  return hx::rtf::encodeImage(image);
}

} // namespace hx::rtftest
