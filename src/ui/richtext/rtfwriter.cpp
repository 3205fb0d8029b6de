// The RTF writer: the body is written first, collecting fonts, colours, styles and lists, then the
// header with their tables goes in front of it.
#include "ui/richtext/rtfwriter.h"

#include "ui/richtext/rtfcodepage.h"

#include <QtCore/QBuffer>
#include <QtCore/QHash>
#include <QtCore/QVariantMap>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextFragment>
#include <QtGui/QTextFrame>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>

#include <cmath>

namespace hx::rtf {

namespace {

// This value goes out as \ansicpg in the header and also picks the table for the fallback bytes in
// textTo(). The font table's \fcharset238 is the matching Central European charset, so the three
// have to change together.
constexpr qint32 kCodePage = 1250;

QByteArray num(qint64 n) { return QByteArray::number(n); }

// The match is on the lower-cased start of the name, so "Times New Roman" gives \froman and an
// unmatched name gives \fnil. The Liberation fonts are spelled out in full because their shared
// first word does not tell the classes apart.
const char *familyClass(const QString &family) {
  const QString f = family.toLower();
  for (const char *s : {"arial", "helvetica", "verdana", "tahoma", "calibri", "segoe", "sans", "liberation sans"})
    if (f.startsWith(QLatin1String(s)))
      return "\\fswiss";
  for (const char *s : {"times", "georgia", "garamond", "cambria", "serif", "liberation serif"})
    if (f.startsWith(QLatin1String(s)))
      return "\\froman";
  for (const char *s : {"courier", "consolas", "monospace", "lucida console", "liberation mono"})
    if (f.startsWith(QLatin1String(s)))
      return "\\fmodern";
  return "\\fnil";
}

const char *borderWord(QTextFrameFormat::BorderStyle style) {
  switch (style) {
  case QTextFrameFormat::BorderStyle_Double: return "\\brdrdb";
  case QTextFrameFormat::BorderStyle_Dotted: return "\\brdrdot";
  case QTextFrameFormat::BorderStyle_Dashed: return "\\brdrdash";
  case QTextFrameFormat::BorderStyle_DotDash: return "\\brdrdashd";
  case QTextFrameFormat::BorderStyle_DotDotDash: return "\\brdrdashdd";
  case QTextFrameFormat::BorderStyle_Groove: return "\\brdrengrave";
  case QTextFrameFormat::BorderStyle_Ridge: return "\\brdremboss";
  case QTextFrameFormat::BorderStyle_Inset: return "\\brdrinset";
  case QTextFrameFormat::BorderStyle_Outset: return "\\brdroutset";
  default: return "\\brdrs";
  }
}

// These are RTF's number format codes. 23 means a bullet and also covers disc, circle, square and
// unknown styles; block() and run() compare against 23 to choose between a bullet and a number.
qint32 levelNfc(QTextListFormat::Style style) {
  switch (style) {
  case QTextListFormat::ListDecimal: return 0;
  case QTextListFormat::ListUpperRoman: return 1;
  case QTextListFormat::ListLowerRoman: return 2;
  case QTextListFormat::ListUpperAlpha: return 3;
  case QTextListFormat::ListLowerAlpha: return 4;
  default: return 23;
  }
}

// Each result is exactly one character long. run() relies on that when it writes the fixed length
// \'01 in front of the bullet's level text.
QString bulletText(QTextListFormat::Style style) {
  switch (style) {
  case QTextListFormat::ListCircle: return QStringLiteral("o");
  case QTextListFormat::ListSquare: return QString(QChar(0x25AA));
  default: return QString(QChar(0x2022));
  }
}

// Only a suffix that was never set becomes a full stop. One set to an empty string stays empty, so
// a list can number its items without punctuation.
QString suffixOf(const QTextListFormat &f) {
  return f.hasProperty(QTextFormat::ListNumberSuffix) ? f.numberSuffix() : QStringLiteral(".");
}

// Holds the state of one conversion. The document, the resources and the options are kept by
// reference and must outlive the object. run() appends to m_body without clearing it, so each
// Writer is meant for a single call.
class Writer {
public:
  Writer(const QTextDocument &doc, const QTextDocument &resources, const WriteOptions &options)
      : m_doc(doc), m_resources(resources), m_options(options) {
    m_defaultFamily = doc.defaultFont().family();
    // pointSizeF() is not positive when the font was sized in pixels; 12 points then stands in for
    // the default size.
    m_defaultSize = doc.defaultFont().pointSizeF() > 0 ? doc.defaultFont().pointSizeF() : 12.0;
    // Registering the default family before any text gives it index 0, the font that \deff0 in the
    // header names. It has to follow the assignment of m_defaultFamily, which fontIndex() uses for
    // an empty name.
    fontIndex(m_defaultFamily);
  }

  QByteArray run();

private:
  int fontIndex(const QString &family);
  int colorIndex(const QColor &color);
  int listIndex(const QTextList *list);
  int styleIndex(QStringList &names, const QString &name);

  void frame(const QTextFrame *frame, bool inCell);
  void block(const QTextBlock &block, bool inCell, bool lastInCell, bool firstInCell = false);
  void table(const QTextTable *table);
  QList<qint32> columnEdges(const QTextTableFormat &tf, int columns) const;
  void rowProps(const QTextTableFormat &tf, int row);
  void cellProps(const QTextTableFormat &tf, const QTextTableCell &cell, int row, const QList<qint32> &edges);
  void cellContent(const QTextTableCell &cell);
  void paragraphProps(const QTextBlock &block);
  void charProps(const QTextCharFormat &f);
  void runs(const QTextBlock &block);
  void image(const QTextImageFormat &f);
  void text(const QString &text);
  void textTo(QByteArray &out, const QString &text);
  void border(const char *side, qreal width, QTextFrameFormat::BorderStyle style, const QBrush &brush);

  const QTextDocument &m_doc;
  // Pictures are looked up here rather than in m_doc. The two differ when a selection is written:
  // its text sits in a temporary document while the pictures are taken from the source document.
  const QTextDocument &m_resources;
  const WriteOptions &m_options;
  QString m_defaultFamily;
  qreal m_defaultSize;
  QByteArray m_body;
  QStringList m_fonts;
  QHash<QString, int> m_fontIndex;
  QList<QColor> m_colors;
  // Keyed by the opaque RGB value; the stored number is the position in m_colors plus one.
  QHash<QRgb, int> m_colorIndex;
  QStringList m_paraStyles;
  QStringList m_charStyles;
  QHash<QString, int> m_styleIndex;
  QList<const QTextList *> m_lists;
  // Lists are told apart by pointer, so the document must not change while it is being written.
  QHash<const QTextList *, int> m_listIndex;
};

// Returns the zero-based \f number, adding the family on first use. The number equals the position
// in m_fonts, which run() walks to write the font table, so entries must not be reordered or
// removed.
int Writer::fontIndex(const QString &family) {
  const QString name = family.isEmpty() ? m_defaultFamily : family;
  if (const auto it = m_fontIndex.constFind(name); it != m_fontIndex.constEnd())
    return *it;
  m_fonts.append(name);
  m_fontIndex.insert(name, int(m_fonts.size() - 1));
  return int(m_fonts.size() - 1);
}

int Writer::colorIndex(const QColor &color) {
  // Transparency is dropped because the RTF colour table holds only red, green and blue. A
  // half-transparent red and a solid red therefore share one entry.
  const QRgb rgb = color.rgb() | 0xFF000000u;
  if (const auto it = m_colorIndex.constFind(rgb); it != m_colorIndex.constEnd())
    return *it;
  m_colors.append(QColor::fromRgb(rgb));
  m_colorIndex.insert(rgb, int(m_colors.size()));
  // The size after the append is the one-based index: the first colour gets 1. Index 0 belongs to
  // the automatic colour, the empty entry that run() writes at the start of the table.
  return int(m_colors.size());
}

// The one-based result is the \ls number of the list, and run() writes the override with the same
// number from the position in m_lists.
int Writer::listIndex(const QTextList *list) {
  if (const auto it = m_listIndex.constFind(list); it != m_listIndex.constEnd())
    return *it;
  m_lists.append(list);
  m_listIndex.insert(list, int(m_lists.size()));
  return int(m_lists.size());
}

// The names argument must be m_paraStyles or m_charStyles itself, since its address decides the
// key's prefix; a copy of the paragraph list would be taken for character styles. Numbers start at
// 1 in both lists.
int Writer::styleIndex(QStringList &names, const QString &name) {
  // Paragraph and character styles are numbered apart; the key tells the two lists apart.
  const QString key = (&names == &m_paraStyles ? QLatin1Char('p') : QLatin1Char('c')) + name;
  if (const auto it = m_styleIndex.constFind(key); it != m_styleIndex.constEnd())
    return *it;
  names.append(name);
  m_styleIndex.insert(key, int(names.size()));
  return int(names.size());
}

// Writes text so that it cannot be read as RTF syntax. It takes the target as a parameter because
// run() also uses it for font names, style names and list texts in the header, while text() sends
// the body's text to m_body.
void Writer::textTo(QByteArray &out, const QString &s) {
  const CodePage &cp = CodePage::get(kCodePage);
  for (const QChar ch : s) {
    const char16_t u = ch.unicode();
    // A continue inside this switch moves on to the next character, so only characters without a
    // special form reach the code below. The space after \tab and \line ends the control word and
    // is not shown; \~, \- and \_ need none.
    switch (u) {
    case '\\': out.append("\\\\"); continue;
    case '{': out.append("\\{"); continue;
    case '}': out.append("\\}"); continue;
    case '\t': out.append("\\tab "); continue;
    case 0x2028: out.append("\\line "); continue;
    case 0x00A0: out.append("\\~"); continue;
    case 0x00AD: out.append("\\-"); continue;
    case 0x2011: out.append("\\_"); continue;
    default: break;
    }
    // The remaining control characters are dropped. Tab is below this limit too, but the switch
    // has already handled it.
    if (u < 0x20)
      continue;
    if (u < 0x80) {
      out.append(char(u));
      continue;
    }
    out.append("\\u");
    out.append(num(qint16(u)));
    const uchar fallback = cp.encode(u);
    if (fallback) {
      static const char hex[] = "0123456789abcdef";
      out.append("\\'");
      out.append(hex[fallback >> 4]);
      out.append(hex[fallback & 15]);
    } else {
      out.append('?');
    }
  }
}

void Writer::text(const QString &s) { textTo(m_body, s); }

// Writes only the properties that are switched on, so the caller must have written \plain just
// before; otherwise bold or a colour from earlier text would carry over. The last control word is
// left open, and the caller has to end it with a space or another control word.
void Writer::charProps(const QTextCharFormat &f) {
  const QString name = f.property(CharacterStyleName).toString();
  if (!name.isEmpty())
    m_body += "\\cs" + num(99 + styleIndex(m_charStyles, name));
  QString family;
  // RTF names a single font per run, so only the first family of the list is kept. If none is
  // found, the empty name makes fontIndex() fall back to the default family.
  const QStringList families = f.fontFamilies().toStringList();
  if (!families.isEmpty())
    family = families.first();
  else if (f.hasProperty(QTextFormat::FontFamily))
    family = f.stringProperty(QTextFormat::FontFamily);
  m_body += "\\f" + num(fontIndex(family));
  const qreal size = f.fontPointSize() > 0 ? f.fontPointSize() : m_defaultSize;
  // \fs counts half points: 10.5 points become \fs21. The lower limit of 1 keeps a tiny size from
  // rounding to zero.
  m_body += "\\fs" + num(std::max<qint64>(1, std::llround(size * 2)));
  // RTF has only bold or not bold, so weights above Medium, DemiBold included, become \b and the
  // lighter ones are written as normal.
  if (f.fontWeight() > QFont::Medium)
    m_body += "\\b";
  if (f.fontItalic())
    m_body += "\\i";
  QTextCharFormat::UnderlineStyle ul = f.underlineStyle();
  // The simple underline flag counts only when no underline style is given, so a dashed or wavy
  // line is not replaced by a plain one.
  if (ul == QTextCharFormat::NoUnderline && f.fontUnderline())
    ul = QTextCharFormat::SingleUnderline;
  switch (ul) {
  case QTextCharFormat::SingleUnderline: m_body += "\\ul"; break;
  case QTextCharFormat::DashUnderline: m_body += "\\uldash"; break;
  case QTextCharFormat::DotLine: m_body += "\\uld"; break;
  case QTextCharFormat::DashDotLine: m_body += "\\uldashd"; break;
  case QTextCharFormat::DashDotDotLine: m_body += "\\uldashdd"; break;
  case QTextCharFormat::WaveUnderline: m_body += "\\ulwave"; break;
  default: break;
  }
  if (f.fontStrikeOut())
    m_body += "\\strike";
  if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
    m_body += "\\super";
  else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
    m_body += "\\sub";
  if (f.fontCapitalization() == QFont::AllUppercase)
    m_body += "\\caps";
  else if (f.fontCapitalization() == QFont::SmallCaps)
    m_body += "\\scaps";
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
    m_body += "\\cf" + num(colorIndex(f.foreground().color()));
  if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
    m_body += "\\highlight" + num(colorIndex(f.background().color()));
}

// The order matters: the side word opens the border, and the style, width and colour that follow
// apply to it. Table cells and paragraphs share this method and differ only in the side word they
// pass.
void Writer::border(const char *side, qreal width, QTextFrameFormat::BorderStyle style, const QBrush &brush) {
  if (width <= 0 || style == QTextFrameFormat::BorderStyle_None)
    return;
  m_body += side;
  m_body += borderWord(style);
  m_body += "\\brdrw" + num(pxToTwips(width));
  if (brush.style() != Qt::NoBrush)
    m_body += "\\brdrcf" + num(colorIndex(brush.color()));
}

// Relies on the \pard that block() writes first. That resets every paragraph property, which is
// why zero margins and left alignment can be left out here.
void Writer::paragraphProps(const QTextBlock &block) {
  const QTextBlockFormat b = block.blockFormat();
  const QString name = b.property(ParagraphStyleName).toString();
  if (!name.isEmpty())
    m_body += "\\s" + num(styleIndex(m_paraStyles, name));
  const Qt::Alignment align = b.alignment() & Qt::AlignHorizontal_Mask;
  if (align & Qt::AlignHCenter)
    m_body += "\\qc";
  else if (align & Qt::AlignJustify)
    m_body += "\\qj";
  else if (align & Qt::AlignRight)
    m_body += "\\qr";
  if (b.layoutDirection() == Qt::RightToLeft)
    m_body += "\\rtlpar";
  const QTextList *list = block.textList();
  // Block margin, block indent and list indent add up to one \li. With an indent width of 40, a
  // block indented by 1 in a list of indent 2 starts 120 pixels in, plus its own margin.
  qreal left = b.leftMargin() + b.indent() * m_doc.indentWidth();
  if (list)
    left += list->format().indent() * m_doc.indentWidth();
  if (const qint32 li = pxToTwips(left))
    m_body += "\\li" + num(li);
  if (const qint32 ri = pxToTwips(b.rightMargin()))
    m_body += "\\ri" + num(ri);
  if (const qint32 fi = pxToTwips(b.textIndent()))
    m_body += "\\fi" + num(fi);
  if (const qint32 sb = pxToTwips(b.topMargin()))
    m_body += "\\sb" + num(sb);
  if (const qint32 sa = pxToTwips(b.bottomMargin()))
    m_body += "\\sa" + num(sa);
  switch (b.lineHeightType()) {
  case QTextBlockFormat::ProportionalHeight:
    // With \slmult1 a single line is 240, so a percentage is multiplied by 2.4: 150 percent gives
    // \sl360, one and a half lines.
    if (b.lineHeight() > 0)
      m_body += "\\sl" + num(std::llround(b.lineHeight() * 2.4)) + "\\slmult1";
    break;
  case QTextBlockFormat::MinimumHeight:
    // The sign of \sl carries the meaning when \slmult is 0: a positive value is a minimum height,
    // a negative one, as in the next case, an exact height.
    m_body += "\\sl" + num(pxToTwips(b.lineHeight())) + "\\slmult0";
    break;
  case QTextBlockFormat::FixedHeight:
    m_body += "\\sl-" + num(pxToTwips(b.lineHeight())) + "\\slmult0";
    break;
  default:
    break;
  }
  if (b.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
    m_body += "\\pagebb";
  if (b.nonBreakableLines())
    m_body += "\\keep";
  if (b.hasProperty(QTextFormat::BackgroundBrush) && b.background().style() != Qt::NoBrush)
    m_body += "\\cbpat" + num(colorIndex(b.background().color()));
  for (const QTextOption::Tab &tab : b.tabPositions()) {
    // The kind of tab must come before the \tx it belongs to. A left tab is RTF's default and gets
    // no word.
    if (tab.type == QTextOption::RightTab)
      m_body += "\\tqr";
    else if (tab.type == QTextOption::CenterTab)
      m_body += "\\tqc";
    else if (tab.type == QTextOption::DelimiterTab)
      m_body += "\\tqdec";
    m_body += "\\tx" + num(pxToTwips(tab.position));
  }
  // The sides are a bit mask in the order of the words below: 1 top, 2 left, 4 bottom, 8 right. A
  // value of 5 draws the top and bottom borders.
  if (const int sides = b.intProperty(ParagraphBorderSides)) {
    const qreal width = b.hasProperty(ParagraphBorderWidth) ? b.doubleProperty(ParagraphBorderWidth) : 1.0;
    const QColor c = b.colorProperty(ParagraphBorderColor);
    // An invalid colour becomes an empty brush, which makes border() leave out \brdrcf so that the
    // reader uses its automatic colour.
    const QBrush brush = c.isValid() ? QBrush(c) : QBrush();
    const char *words[] = {"\\brdrt", "\\brdrl", "\\brdrb", "\\brdrr"};
    for (int k = 0; k < 4; ++k)
      if (sides & (1 << k))
        border(words[k], width, QTextFrameFormat::BorderStyle_Solid, brush);
  }
  // A list indent of 1 is level 0. The clamp to 0..8 matches the nine levels that run() writes for
  // each list.
  if (list)
    m_body += "\\ls" + num(listIndex(list)) + "\\ilvl" + num(std::clamp(list->format().indent() - 1, 0, 8));
}

// Prefers the already encoded bytes from encodedPicture(), so such a picture is written without
// being encoded again. The decoded image is needed for its natural size and as the source of a PNG
// when there are no such bytes.
void Writer::image(const QTextImageFormat &f) {
  const QUrl url(f.name());
  const QVariantMap encoded = encodedPicture(m_resources, url);
  QByteArray kind = encoded.value(QStringLiteral("kind")).toString().toLatin1();
  QByteArray data = encoded.value(QStringLiteral("data")).toByteArray();
  qint32 picw = encoded.value(QStringLiteral("picw")).toInt();
  qint32 pich = encoded.value(QStringLiteral("pich")).toInt();
  QImage shown;
  const QVariant resource = m_resources.resource(QTextDocument::ImageResource, url);
  if (resource.userType() == QMetaType::QImage)
    shown = resource.value<QImage>();
  else if (resource.userType() == QMetaType::QPixmap)
    shown = resource.value<QPixmap>().toImage();
  else if (resource.userType() == QMetaType::QByteArray)
    shown.loadFromData(resource.toByteArray());
  // With neither encoded bytes nor a decodable image the picture is skipped. The return comes
  // before the \pict group is opened, so the braces stay balanced.
  if (data.isEmpty()) {
    // A picture the document got elsewhere (pasted, inserted): stored as PNG.
    if (shown.isNull())
      return;
    data = encodeImage(shown);
    kind = "png";
    picw = shown.width();
    pich = shown.height();
  }
  if (shown.isNull() && (kind == "png" || kind == "jpeg"))
    shown.loadFromData(data);
  // 32 by 32 is used when the picture cannot be decoded here, as can happen with a metafile. It
  // also keeps the divisions below from dividing by zero.
  const double naturalW = shown.isNull() ? 32 : shown.width();
  const double naturalH = shown.isNull() ? 32 : shown.height();
  double w = f.width() > 0 ? f.width() : naturalW;
  double h = f.height() > 0 ? f.height() : naturalH;
  // When only one side is given, the other follows the natural proportions: a 400 by 200 picture
  // with width 100 gets height 50. With both sides given, the picture may be stretched.
  if (f.width() > 0 && f.height() <= 0)
    h = naturalH * w / naturalW;
  else if (f.height() > 0 && f.width() <= 0)
    w = naturalW * h / naturalH;
  m_body += "{\\pict";
  if (kind == "png")
    m_body += "\\pngblip";
  else if (kind == "jpeg")
    m_body += "\\jpegblip";
  else if (kind == "emf")
    m_body += "\\emfblip";
  else if (kind == "macpict")
    m_body += "\\macpict";
  else if (kind == "pmmetafile")
    m_body += "\\pmmetafile";
  else if (kind == "wbitmap")
    m_body += "\\wbitmap0";
  else
    m_body += "\\wmetafile" + num(encoded.value(QStringLiteral("mapmode"), 8).toInt());
  // \picw and \pich describe the stored picture, while \picwgoal and \pichgoal give the size it is
  // shown at, in twips. The line break ends the last control word, so the hex digits are not read
  // as part of its number.
  m_body += "\\picw" + num(picw) + "\\pich" + num(pich) + "\\picwgoal" + num(pxToTwips(w)) + "\\pichgoal" +
            num(pxToTwips(h)) + "\r\n";
  const QByteArray hex = data.toHex();
  // 128 digits are 64 whole bytes per line. The step must stay even so that no byte is split; RTF
  // readers ignore the line breaks.
  for (qsizetype k = 0; k < hex.size(); k += 128) {
    m_body += hex.mid(k, 128);
    m_body += "\r\n";
  }
  m_body += '}';
}

void Writer::runs(const QTextBlock &block) {
  QString link;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const QTextCharFormat f = fragment.charFormat();
    const QString href = f.isAnchor() ? f.anchorHref() : QString();
    // A field is closed and opened only when the address changes, so a link whose text has several
    // formats stays one field. Each open link holds two groups, \field and \fldrslt, hence the two
    // closing braces here and after the loop.
    if (href != link) {
      if (!link.isEmpty())
        m_body += "}}";
      link = href;
      if (!link.isEmpty()) {
        QString escaped = link;
        // Backslashes and quotes are escaped for the field instruction first, and text() then
        // escapes the result for RTF. One backslash in the address thus ends up as four in the
        // file.
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        m_body += "{\\field{\\*\\fldinst HYPERLINK \"";
        text(escaped);
        m_body += "\"}{\\fldrslt ";
      }
    }
    if (f.isImageFormat()) {
      // Qt joins neighbouring pictures of equal format into one fragment with one placeholder
      // character each, so the fragment's length is the number of pictures to write.
      for (qsizetype k = 0; k < fragment.length(); ++k)
        image(f.toImageFormat());
      continue;
    }
    m_body += "{\\plain";
    charProps(f);
    // This space ends the last control word. Without it, text starting with a digit would join it:
    // \fs24 followed by "5" would read as \fs245.
    m_body += ' ';
    text(fragment.text());
    m_body += '}';
  }
  if (!link.isEmpty())
    m_body += "}}";
}

// Writes one paragraph: the list marker, the paragraph properties, the runs, then the format of
// the paragraph mark and its terminator. A cell's last paragraph ends with \cell, the others with
// \par.
void Writer::block(const QTextBlock &b, bool inCell, bool lastInCell, bool firstInCell) {
  if (const QTextList *list = b.textList(); list && !inCell) {
    const QTextListFormat lf = list->format();
    QString marker = levelNfc(lf.style()) == 23 ? bulletText(lf.style()) : list->itemText(b);
    // The marker is also written as plain text for readers that know no list tables; readers that
    // do skip the \listtext group and number the paragraph from \ls and \ilvl.
    m_body += "{\\listtext\\pard\\plain ";
    text(marker);
    m_body += "\\tab}";
  }
  m_body += "\\pard";
  if (inCell)
    m_body += "\\intbl";
  paragraphProps(b);
  m_body += ' ';
  runs(b);
  // The paragraph mark carries the block's own character format (the height of an empty line).
  m_body += "\\plain";
  QTextCharFormat mark = b.charFormat();
  if (firstInCell) {
    // That mark is the cell's format; its shading and alignment are the cell's, not the text's.
    mark.clearProperty(QTextFormat::BackgroundBrush);
    mark.clearProperty(QTextFormat::TextVerticalAlignment);
  }
  charProps(mark);
  if (lastInCell) {
    // \cell ends the paragraph as well as the cell, so no \par may follow; it would start another
    // paragraph in the next cell.
    m_body += "\\cell\r\n";
    return;
  }
  if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)
    m_body += "\\page";
  m_body += "\\par\r\n";
}

// Walks a frame's children in document order. Tables go to table(); any other frame is entered
// recursively and its blocks are written as ordinary paragraphs, without the frame's own borders
// or position.
void Writer::frame(const QTextFrame *f, bool inCell) {
  struct Child {
    QTextBlock block;
    QTextFrame *frame = nullptr;
  };
  QList<Child> children;
  // At each step the iterator stands on either a block or a child frame. The frame pointer is null
  // for a block, and that is how the loops below tell them apart.
  for (auto it = f->begin(); !it.atEnd(); ++it)
    children.append(Child{it.currentBlock(), it.currentFrame()});
  // The last block of a cell ends with \cell; nested tables inside a cell are written as paragraphs.
  qsizetype lastBlock = -1;
  if (inCell)
    for (qsizetype k = children.size() - 1; k >= 0 && lastBlock < 0; --k)
      if (!children.at(k).frame)
        lastBlock = k;
  for (qsizetype k = 0; k < children.size(); ++k) {
    const Child &c = children.at(k);
    if (c.frame) {
      const auto *t = qobject_cast<const QTextTable *>(c.frame);
      if (t && !inCell)
        table(t);
      else
        frame(c.frame, inCell);
      continue;
    }
    block(c.block, inCell, k == lastBlock);
  }
}

// The right edges of the columns from the table's left margin on, in twips: fixed and percentage widths as given,
// the columns of no width sharing what is left of the text width.
QList<qint32> Writer::columnEdges(const QTextTableFormat &tf, int columns) const {
  const QList<QTextLength> constraints = tf.columnWidthConstraints();
  // At least 1440 twips, one inch, are assumed, so a page whose margins leave no room still gives
  // usable columns.
  const qint32 textWidth = std::max(1440, m_options.page.textWidth());
  QList<qint32> widths(columns, 0);
  qint32 taken = 0;
  int free = 0;
  for (int c = 0; c < columns; ++c) {
    const QTextLength len = c < constraints.size() ? constraints.at(c) : QTextLength();
    if (len.type() == QTextLength::FixedLength)
      widths[c] = std::max(1, pxToTwips(len.rawValue()));
    else if (len.type() == QTextLength::PercentageLength)
      widths[c] = std::max<qint32>(1, qint32(std::llround(textWidth * len.rawValue() / 100.0)));
    else
      ++free;
    taken += widths[c];
  }
  // A second pass is needed because the share depends on the totals of the first. With a text
  // width of 9000, columns of 1500 twips, 25 percent and two without width take 3750, and the last
  // two get 2625 each. No share drops below 360, so a crowded table may run past the text width.
  for (int c = 0; c < columns; ++c) {
    const QTextLength len = c < constraints.size() ? constraints.at(c) : QTextLength();
    if (len.type() == QTextLength::VariableLength)
      widths[c] = std::max(360, (textWidth - taken) / std::max(1, free));
  }
  const qint32 left = pxToTwips(tf.leftMargin());
  // The list has one entry more than there are columns: column c runs from edges[c] to edges[c +
  // 1]. cellProps() derives the column count from this.
  QList<qint32> edges{left};
  for (int c = 0; c < columns; ++c)
    edges.append(edges.last() + widths.at(c));
  return edges;
}

// A row's start: its gap, left edge, alignment, header mark and cell spacing.
void Writer::rowProps(const QTextTableFormat &tf, int r) {
  m_body += "\\trowd\\trgaph" + num(pxToTwips(tf.cellPadding())) + "\\trleft" + num(pxToTwips(tf.leftMargin()));
  const Qt::Alignment align = tf.alignment() & Qt::AlignHorizontal_Mask;
  if (align & Qt::AlignHCenter)
    m_body += "\\trqc";
  else if (align & Qt::AlignRight)
    m_body += "\\trqr";
  // \trhdr marks rows that are repeated at the top of each page the table runs on to.
  if (r < tf.headerRowCount())
    m_body += "\\trhdr";
  if (const qint32 spacing = pxToTwips(tf.cellSpacing())) {
    for (const char *side : {"l", "t", "b", "r"})
      m_body += QByteArray("\\trspd") + side + num(spacing);
    // Unit 3 means twips. A reader ignores the spacing values above unless the unit is given for
    // each side.
    for (const char *side : {"l", "t", "b", "r"})
      m_body += QByteArray("\\trspdf") + side + "3";
  }
}

// A cell's definition in its row: vertical merge and alignment, borders, shading, width and right edge.
void Writer::cellProps(const QTextTableFormat &tf, const QTextTableCell &cell, int r, const QList<qint32> &edges) {
  const QList<QTextLength> constraints = tf.columnWidthConstraints();
  const int columns = int(edges.size()) - 1;
  const int c = cell.column();
  const QTextTableCellFormat cf = cell.format().toTableCellFormat();
  // A cell spanning rows turns up in every row it covers, with row() naming its first. For a cell
  // over rows 2 and 3, row 2 gets \clvmgf and row 3 gets \clvmrg.
  if (cell.row() == r && cell.rowSpan() > 1)
    m_body += "\\clvmgf";
  else if (cell.row() < r)
    m_body += "\\clvmrg";
  if (cf.verticalAlignment() == QTextCharFormat::AlignMiddle)
    m_body += "\\clvertalc";
  else if (cf.verticalAlignment() == QTextCharFormat::AlignBottom)
    m_body += "\\clvertalb";
  // Each property is settled on its own: a cell that sets only the width of a side still takes
  // that side's style and brush from the table.
  auto side = [&](const char *word, QTextFormat::Property w, QTextFormat::Property s, QTextFormat::Property b) {
    const qreal width = cf.hasProperty(w) ? cf.doubleProperty(w) : tf.border();
    const auto style = QTextFrameFormat::BorderStyle(cf.hasProperty(s) ? cf.intProperty(s) : tf.borderStyle());
    const QBrush brush = cf.hasProperty(b) ? cf.brushProperty(b) : tf.borderBrush();
    border(word, width, style, brush);
  };
  side("\\clbrdrt", QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
       QTextFormat::TableCellTopBorderBrush);
  side("\\clbrdrl", QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
       QTextFormat::TableCellLeftBorderBrush);
  side("\\clbrdrb", QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
       QTextFormat::TableCellBottomBorderBrush);
  side("\\clbrdrr", QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
       QTextFormat::TableCellRightBorderBrush);
  if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush)
    m_body += "\\clcbpat" + num(colorIndex(cf.background().color()));
  const int span = std::max(1, cell.columnSpan());
  const QTextLength len = c < constraints.size() ? constraints.at(c) : QTextLength();
  // \clftsWidth names the unit of \clwWidth: 3 is twips, 2 is fiftieths of a percent, so 25
  // percent becomes 1250, and 1 is automatic. A cell over several columns gets the distance
  // between its outer edges, since the constraint covers just its first column.
  if (span > 1 || len.type() == QTextLength::FixedLength)
    m_body += "\\clftsWidth3\\clwWidth" + num(edges.at(std::min(columns, c + span)) - edges.at(c));
  else if (len.type() == QTextLength::PercentageLength)
    m_body += "\\clftsWidth2\\clwWidth" + num(std::llround(len.rawValue() * 50));
  else
    m_body += "\\clftsWidth1";
  // \cellx closes the cell's definition, so it has to come after all its other properties. The
  // limit to the last column keeps the index inside the edge list.
  m_body += "\\cellx" + num(edges.at(std::min(columns, c + span))) + "\r\n";
}

void Writer::cellContent(const QTextTableCell &cell) {
  // A cell's content is a frame of its own; a table nested in it is written as its paragraphs.
  QList<QTextBlock> flat;
  // The lambda calls itself for nested frames, which needs a named std::function captured by
  // reference; an auto variable could not be used in its own initialiser.
  std::function<void(QTextFrame::iterator)> collect = [&](QTextFrame::iterator it) {
    for (; !it.atEnd(); ++it) {
      if (QTextFrame *inner = it.currentFrame())
        collect(inner->begin());
      else
        flat.append(it.currentBlock());
    }
  };
  collect(cell.begin());
  // The blocks are flattened first so that the very last one is known. Only that one gets \cell; a
  // second \cell would push the row's following contents one cell to the right.
  for (qsizetype k = 0; k < flat.size(); ++k)
    block(flat.at(k), true, k + 1 == flat.size(), k == 0);
}

void Writer::table(const QTextTable *t) {
  const QTextTableFormat tf = t->format();
  const int rows = t->rows();
  const int columns = t->columns();
  const QList<qint32> edges = columnEdges(tf, columns);
  // RTF wants all cell definitions of a row before any of its contents, hence the two loops over
  // the cells. The number of \cell marks must equal the number of \cellx definitions.
  for (int r = 0; r < rows; ++r) {
    rowProps(tf, r);
    QList<QTextTableCell> cells;
    for (int c = 0; c < columns; ++c) {
      const QTextTableCell cell = t->cellAt(r, c);
      if (cell.column() != c)
        continue; // covered by a cell spanning from the left
      cellProps(tf, cell, r, edges);
      cells.append(cell);
    }
    for (const QTextTableCell &cell : std::as_const(cells)) {
      if (cell.row() < r) {
        // A cell continued from the row above has its content there already. It still needs an
        // empty \cell here to match the definition that cellProps() wrote for it.
        m_body += "\\pard\\intbl\\cell\r\n";
        continue;
      }
      cellContent(cell);
    }
    m_body += "\\row\r\n";
  }
}

QByteArray Writer::run() {
  // The body has to be written before the tables below, because the numbers for fonts, colours,
  // styles and lists are handed out while it is being written.
  frame(m_doc.rootFrame(), false);

  QByteArray head = "{\\rtf1\\ansi\\ansicpg" + num(kCodePage) + "\\deff0\\deflang1029\r\n{\\fonttbl";
  for (qsizetype k = 0; k < m_fonts.size(); ++k) {
    head += "{\\f" + num(k) + familyClass(m_fonts.at(k)) + "\\fcharset238 ";
    textTo(head, m_fonts.at(k));
    head += ";}";
  }
  head += "}\r\n";
  if (!m_colors.isEmpty()) {
    // The semicolon right after \colortbl is the empty entry 0, the automatic colour, so the first
    // collected colour is number 1, as colorIndex() returned it.
    head += "{\\colortbl;";
    for (const QColor &c : std::as_const(m_colors))
      head += "\\red" + num(c.red()) + "\\green" + num(c.green()) + "\\blue" + num(c.blue()) + ';';
    head += "}\r\n";
  }
  if (!m_paraStyles.isEmpty() || !m_charStyles.isEmpty()) {
    // Names only: the paragraphs and runs carry their formatting themselves.
    head += "{\\stylesheet";
    for (qsizetype k = 0; k < m_paraStyles.size(); ++k) {
      head += "{\\s" + num(k + 1) + ' ';
      textTo(head, m_paraStyles.at(k));
      head += ";}";
    }
    for (qsizetype k = 0; k < m_charStyles.size(); ++k) {
      // Character styles start at 100 here, matching the 99 plus a one-based index in charProps();
      // the two offsets must be changed together.
      head += "{\\*\\cs" + num(k + 100) + "\\additive ";
      textTo(head, m_charStyles.at(k));
      head += ";}";
    }
    head += "}\r\n";
  }
  if (!m_lists.isEmpty()) {
    head += "{\\*\\listtable";
    for (qsizetype k = 0; k < m_lists.size(); ++k) {
      const QTextListFormat lf = m_lists.at(k)->format();
      const qint32 nfc = levelNfc(lf.style());
      head += "{\\list\\listtemplateid" + num(k + 1);
      // All nine levels repeat the list's single format and differ only in the indent and the
      // level number, so whichever \ilvl a paragraph carries finds the right numbering.
      for (int level = 0; level < 9; ++level) {
        head += "{\\listlevel\\levelnfc" + num(nfc) + "\\levelnfcn" + num(nfc) +
                "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1{\\leveltext";
        if (nfc == 23) {
          head += "\\'01";
          textTo(head, bulletText(lf.style()));
          head += ";}{\\levelnumbers;}";
        } else {
          // The level text counts its characters; control characters are never written.
          QString prefix = lf.numberPrefix();
          QString suffix = suffixOf(lf);
          prefix.removeIf([](QChar ch) { return ch.unicode() < 0x20; });
          suffix.removeIf([](QChar ch) { return ch.unicode() < 0x20; });
          // The level text is a length, then its characters, with a byte holding the level in
          // place of the number. Prefix "(" and suffix ")" at level 0 give \'03(\'00), and
          // \levelnumbers gets \'02 because the number is the second character.
          head += "\\'" + QByteArray::number(prefix.size() + 1 + suffix.size(), 16).rightJustified(2, '0');
          textTo(head, prefix);
          head += "\\'" + QByteArray::number(level, 16).rightJustified(2, '0');
          textTo(head, suffix);
          head += ";}{\\levelnumbers\\'" + QByteArray::number(prefix.size() + 1, 16).rightJustified(2, '0') + ";}";
        }
        head += "\\fi-360\\li" + num(720 * (level + 1)) + '}';
      }
      head += "{\\listname ;}\\listid" + num(1000 + k + 1) + '}';
    }
    head += "}\r\n{\\*\\listoverridetable";
    // Paragraphs refer to \ls, which leads through this override to the \listid in the list table.
    // Both loops form the id as 1000 + k + 1, so the first list has id 1001 and \ls1.
    for (qsizetype k = 0; k < m_lists.size(); ++k)
      head += "{\\listoverride\\listid" + num(1000 + k + 1) + "\\listoverridecount0\\ls" + num(k + 1) + '}';
    head += "}\r\n";
  }
  const PageSetup &page = m_options.page;
  head += "{\\*\\generator HX;}\\paperw" + num(page.paperWidth) + "\\paperh" + num(page.paperHeight) + "\\margl" +
          num(page.marginLeft) + "\\margr" + num(page.marginRight) + "\\margt" + num(page.marginTop) + "\\margb" +
          num(page.marginBottom) + "\\viewkind4\\uc1\r\n";
  // The brace added here closes the {\rtf1 group opened at the start of the header.
  return head + m_body + "}\r\n";
}

} // namespace

// The document supplies both the text and the pictures.
QByteArray writeRtf(const QTextDocument &document, const WriteOptions &options) {
  return Writer(document, document, options).run();
}

// Copies the selection into a temporary document and writes that. Without a selection the result
// is still a complete RTF file, holding just the empty paragraph of a new document.
QByteArray writeRtfSelection(const QTextCursor &selection, const WriteOptions &options) {
  QTextDocument part;
  if (const QTextDocument *source = selection.document()) {
    // A fragment does not bring the document-wide settings with it. Text without a font or size of
    // its own, and indents counted in steps, would come out differently without these two.
    part.setDefaultFont(source->defaultFont());
    part.setIndentWidth(source->indentWidth());
  }
  if (selection.hasSelection())
    QTextCursor(&part).insertFragment(selection.selection());
  // The temporary document supplies the text, the source document the pictures. A null cursor has
  // no document, so the empty part then serves as both.
  const QTextDocument &resources = selection.document() ? *selection.document() : part;
  return Writer(part, resources, options).run();
}

} // namespace hx::rtf
