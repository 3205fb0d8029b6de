// The RTF reader: a single pass over the text with a stack of group states, paragraphs collected and
// written into the document when they end, tables collected row by row and written when they end.
#include "ui/richtext/rtfreader.h"

#include "ui/richtext/rtfparse.h"

#include "ui/richtext/rtfcodepage.h"

#include <QtCore/QBuffer>
#include <QtCore/QHash>
#include <QtCore/QtEndian>
#include <QtCore/QVariantMap>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>

#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace hx::rtf {

QString ReadResult::message() const {
  QStringList lines;
  for (const Problem &p : problems)
    lines.append(p.message);
  return lines.join(QLatin1Char('\n'));
}

namespace detail {

// The first fault of a kind wins: its offset and message are kept, and later ones of that kind are
// dropped.
void Reader::problem(Problem::Kind kind, qint64 offset, const QString &message) {
  if (m_reported.contains(kind))
    return; // one report of each kind: a damaged text repeats its fault
  m_reported.append(kind);
  m_result.problems.append(Problem{kind, offset, message});
}

// The colour list starts with an invalid entry for index 0, which color() treats as no colour.
// finish() must follow parse(), as it closes open groups and writes the last paragraph or table.
ReadResult Reader::run() {
  m_colors.append(QColor());
  parse();
  finish();
  return m_result;
}

// Walks the bytes once. Each branch moves m_pos on by itself, parseControl() included, so a new
// branch must do so too or the loop does not end.
void Reader::parse() {
  const char *data = m_data.constData();
  const qsizetype size = m_data.size();
  // Blanks and a byte-order mark before the document are not an error.
  if (size >= 3 && uchar(data[0]) == 0xEF && uchar(data[1]) == 0xBB && uchar(data[2]) == 0xBF)
    m_pos = 3;
  while (m_pos < size && (data[m_pos] == ' ' || data[m_pos] == '\r' || data[m_pos] == '\n' || data[m_pos] == '\t'))
    ++m_pos;
  if (m_pos >= size || data[m_pos] != '{') {
    problem(Problem::MissingHeader, m_pos, QStringLiteral("Text nezačíná hlavičkou RTF „{\\rtf“."));
    // The saved state stands in for the missing outer group. popGroup() and finish() leave this
    // entry on the stack, so a stray closing brace ends the text instead of emptying the stack.
    m_implicitGroup = true;
    m_stack.append(m_state);
  }
  while (m_pos < size) {
    const char c = data[m_pos];
    if (m_ended) {
      if (c != ' ' && c != '\r' && c != '\n' && c != '\t' && c != '\0')
        problem(Problem::TextAfterEnd, m_pos,
                QStringLiteral("Text za koncem dokumentu RTF (pozice %1) byl vynechán.").arg(m_pos));
      ++m_pos;
      continue;
    }
    switch (c) {
    case '{':
      m_ucSkip = 0;
      pushGroup();
      ++m_pos;
      break;
    case '}':
      m_ucSkip = 0;
      popGroup();
      ++m_pos;
      break;
    case '\\':
      parseControl();
      break;
    // Line ends in the source are layout of the file, not text. One with a backslash before it is
    // a paragraph end and goes through parseControl().
    case '\r':
    case '\n':
      ++m_pos;
      break;
    default: {
      if (m_ucSkip > 0) {
        --m_ucSkip;
        ++m_pos;
        break;
      }
      if (m_state.dest == Dest::Picture) {
        // Picture data: hexadecimal digits with blanks between, the bulk of many documents.
        QByteArray &hex = m_pict.hex;
        while (m_pos < size) {
          const char h = data[m_pos];
          if (h == '\\' || h == '{' || h == '}')
            break;
          // Anything that is not a hexadecimal digit is passed over, line ends included, so the
          // digits end up contiguous.
          if (hexValue(h) >= 0)
            hex.append(h);
          ++m_pos;
        }
        break;
      }
      qsizetype end = m_pos + 1;
      while (end < size && data[end] != '\\' && data[end] != '{' && data[end] != '}' && data[end] != '\r' &&
             data[end] != '\n')
        ++end;
      // A whole stretch is handed over at once. A line end splits it, but m_bytes joins the parts
      // of ordinary text again before they are decoded.
      textBytes(data + m_pos, end - m_pos);
      m_pos = end;
      break;
    }
    }
  }
}

// Reads one control symbol, hex escape or control word from the backslash at m_pos and leaves
// m_pos behind it, including the parameter and the blank that delimits it.
void Reader::parseControl() {
  const char *data = m_data.constData();
  const qsizetype size = m_data.size();
  const qsizetype start = m_pos;
  ++m_pos; // the backslash
  if (m_pos >= size)
    return;
  const char c = data[m_pos];
  if (!isLetter(c)) {
    ++m_pos;
    if (c == '\'') {
      int hi = m_pos < size ? hexValue(data[m_pos]) : -1;
      int lo = m_pos + 1 < size ? hexValue(data[m_pos + 1]) : -1;
      if (hi < 0 || lo < 0) {
        problem(Problem::BadHexEscape, start,
                QStringLiteral("Chybný znak za „\\'“ na pozici %1: očekávány dvě hexadecimální číslice.").arg(start));
        // Take what is a digit; the rest is read as text.
        if (hi >= 0)
          ++m_pos;
        return;
      }
      m_pos += 2;
      // An escaped byte counts as one fallback character, however many bytes its escape takes.
      if (m_ucSkip > 0) {
        --m_ucSkip;
        return;
      }
      // For example \'e9 gives 14 * 16 + 9 = 233. What character that is depends on the code page
      // used when the collected bytes are decoded.
      const char byte = char(hi * 16 + lo);
      if (m_state.dest == Dest::Picture)
        return;
      textBytes(&byte, 1);
      return;
    }
    // A control symbol also counts as one fallback character, but an escaped line end is kept out
    // of this so that the paragraph still ends.
    if (m_ucSkip > 0 && c != '\r' && c != '\n') {
      --m_ucSkip;
      return;
    }
    handleSymbol(c);
    return;
  }
  qsizetype end = m_pos;
  while (end < size && isLetter(data[end]) && end - m_pos < 32)
    ++end;
  const std::string_view word(data + m_pos, size_t(end - m_pos));
  while (end < size && isLetter(data[end]))
    ++end; // an overlong word: the rest of its letters belong to it
  bool hasParam = false;
  bool negative = false;
  qint64 value = 0;
  // A hyphen belongs to the word only when a digit follows. In \b-x it stays in the input and is
  // read as text.
  if (end < size && data[end] == '-' && end + 1 < size && isDigit(data[end + 1])) {
    negative = true;
    ++end;
  }
  int digits = 0;
  while (end < size && isDigit(data[end])) {
    hasParam = true;
    // Digits past the tenth are consumed but not counted, which keeps the sum within qint64. The
    // clamp then brings it into qint32: 99999999999 is cut to 9999999999 and ends as 2147483647.
    if (digits++ < 10)
      value = value * 10 + (data[end] - '0');
    ++end;
  }
  if (negative)
    value = -value;
  value = std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
  // Exactly one blank is the delimiter; a second one is text.
  if (end < size && data[end] == ' ')
    ++end;
  m_pos = end;

  if (m_ucSkip > 0) {
    --m_ucSkip;
    // A skipped \bin must still take its raw bytes along, or they would be read as braces and
    // control words. The jump stops at the end of the data.
    if (word == "bin" && hasParam && value > 0)
      m_pos = std::min<qsizetype>(size, m_pos + value);
    return;
  }
  handleWord(word, hasParam, qint32(value));
}

void Reader::handleSymbol(char c) {
  switch (c) {
  case '\\':
  case '{':
  case '}':
    textBytes(&c, 1);
    break;
  case '~':
    textChar(0x00A0);
    break;
  case '-':
    textChar(0x00AD);
    break;
  case '_':
    textChar(0x2011);
    break;
  case '*':
    // Returns without the reset at the end, because the mark is meant for the control word that
    // follows. Other symbols clear it, and so does either brace that changes the group.
    m_star = true;
    return;
  case '\r':
  case '\n':
    handleWord("par", false, 0);
    return;
  case '\t':
    textChar('\t');
    break;
  default:
    break;
  }
  m_star = false;
}

// Saves the current state, which the new group inherits unless its destination changes it below.
// Past kMaxDepth nothing is saved; the brace is only counted so that popGroup() can pair it with
// its closing one.
void Reader::pushGroup() {
  if (m_stack.size() >= kMaxDepth) {
    ++m_overflow;
    problem(Problem::TooDeep, m_pos,
            QStringLiteral("Skupiny RTF jsou na pozici %1 vnořeny příliš hluboko; hlubší vnoření se nečte.").arg(m_pos));
    return;
  }
  // Tells syncRun() that the character state may differ from that of the open run.
  ++m_gen;
  m_stack.append(m_state);
  m_star = false;
  switch (m_state.dest) {
  // A group directly in the style sheet is one style. It starts from default formats rather than
  // the surrounding ones, and afterPop() stores it under the number collected meanwhile, 0 if none
  // was given.
  case Dest::StyleSheet:
    m_state.dest = Dest::StyleEntry;
    m_state.ch = CharState();
    m_state.pa = ParaState();
    m_styleEntry = StyleDef();
    m_styleNumber = 0;
    m_styleType = 0;
    m_styleNameDone = false;
    break;
  case Dest::FontTable:
    // A group on the table's own level is the next font; deeper ones (\panose) belong to a font.
    if (m_stack.size() == m_fontTableDepth + 1)
      finishFont();
    break;
  case Dest::ColorTable:
    m_state.dest = Dest::Skip;
    break;
  default:
    break;
  }
}

void Reader::popGroup() {
  // Groups that were only counted close first, as they are the innermost; the stack is left alone
  // until they are used up.
  if (m_overflow > 0) {
    --m_overflow;
    return;
  }
  if (m_stack.isEmpty()) {
    m_ended = true;
    return;
  }
  if (m_implicitGroup && m_stack.size() == 1) {
    // A text without the header has no group of its own to close.
    m_ended = true;
    return;
  }
  ++m_gen;
  // afterPop() needs both sides: what the closed group collected, and in m_state the surrounding
  // group that is to receive it.
  const State child = m_state;
  m_state = m_stack.takeLast();
  m_star = false;
  afterPop(child);
  if (m_stack.isEmpty())
    m_ended = true;
}

void Reader::afterPop(const State &child) {
  const qint32 depth = qint32(m_stack.size());
  switch (child.dest) {
  case Dest::StyleEntry:
    // Groups within a style inherit StyleEntry, so the surrounding destination shows whether the
    // style itself has ended. Its formats are those in force at its closing brace.
    if (m_state.dest == Dest::StyleSheet) {
      m_styleEntry.name = cleanName(m_styleEntry.name);
      m_styleEntry.ch = child.ch;
      m_styleEntry.pa = child.pa;
      if (m_styleType == 0)
        m_paraStyles.insert(m_styleNumber, m_styleEntry);
      else if (m_styleType == 1)
        m_charStyles.insert(m_styleNumber, m_styleEntry);
    }
    break;
  case Dest::FontTable:
    // This stores a font whose name lacks the final semicolon. If textBytes() has met the
    // semicolon, finishFont() finds no font pending and changes nothing.
    if (m_stack.size() <= m_fontTableDepth + 1)
      finishFont();
    break;
  case Dest::LevelText:
    if (m_state.dest == Dest::ListLevel && !m_listDefs.isEmpty() && !m_listDefs.last().levels.isEmpty())
      m_listDefs.last().levels.last().text = m_levelText;
    break;
  case Dest::ListOverride:
    if (m_overrideLs != 0)
      m_overrides.insert(m_overrideLs, m_overrideId);
    break;
  case Dest::PnProps:
  case Dest::PnTextBefore:
  case Dest::PnTextAfter:
    // The numbering is described in a group of its own but applies to the paragraph outside, so it
    // is carried up before the group's state is lost.
    m_state.pa.pn = child.pa.pn;
    break;
  default:
    break;
  }
  // A group nested in the picture closes with Picture on both sides and does not end it. The depth
  // check ties the finish to the picture's own group.
  if (child.dest == Dest::Picture && m_state.dest != Dest::Picture && m_pict.depth > depth)
    finishPicture();
  while (!m_fields.isEmpty() && m_fields.last().depth > depth)
    m_fields.removeLast();
}

void Reader::finishFont() {
  // A null name means no name was read, and the entry is dropped. An empty name is stored, since
  // its charset and code page still count; charFormat() then sets no family. The reset makes a
  // second call harmless.
  if (m_fontNumber >= 0 && !m_fontEntry.name.isNull()) {
    m_fontEntry.name = cleanName(m_fontEntry.name);
    m_fonts.insert(m_fontNumber, m_fontEntry);
  }
  m_fontEntry = Font();
  m_fontNumber = -1;
}

// Sends raw bytes to whatever the current destination collects. Ordinary text stays undecoded in
// m_bytes until flushBytes(); the other destinations that keep text decode it here.
void Reader::textBytes(const char *p, qsizetype n) {
  switch (m_state.dest) {
  case Dest::Normal:
    if (m_state.ch.hidden)
      return;
    // Must come before the append: a changed format closes the old run, and the new bytes would
    // otherwise be decoded and formatted with it.
    syncRun();
    m_bytes.append(p, n);
    m_swallowPar = false;
    return;
  case Dest::FontTable: {
    // Without a font number there is no entry to name, as with blanks between the fonts.
    if (m_fontNumber < 0)
      return;
    qint32 cp = m_fontEntry.codePage ? m_fontEntry.codePage : codePageOfCharset(m_fontEntry.charset);
    if (cp == 0)
      cp = m_docCp;
    const char *semi = static_cast<const char *>(memchr(p, ';', size_t(n)));
    const qsizetype take = semi ? semi - p : n;
    // Makes the name non-null even when nothing precedes the semicolon, which is how finishFont()
    // tells it from a name that was not read.
    if (m_fontEntry.name.isNull())
      m_fontEntry.name = QLatin1String("");
    m_fontEntry.name += CodePage::get(cp).decode(p, take);
    if (semi) {
      finishFont();
    }
    return;
  }
  case Dest::ColorTable:
    for (qsizetype k = 0; k < n; ++k)
      if (p[k] == ';') {
        // A semicolon with no component before it is the default colour, stored as invalid. If at
        // least one was given, the missing ones clamp from -1 to 0, so \red255; is pure red.
        if (m_red < 0 && m_green < 0 && m_blue < 0)
          m_colors.append(QColor());
        else
          m_colors.append(QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255), std::clamp(m_blue, 0, 255)));
        m_red = m_green = m_blue = -1;
      }
    return;
  case Dest::StyleEntry: {
    // The name ends at the first semicolon; later text in the style is ignored.
    if (m_styleNameDone)
      return;
    const QString text = CodePage::get(m_docCp).decode(p, n);
    const qsizetype semi = text.indexOf(QLatin1Char(';'));
    m_styleEntry.name += semi < 0 ? text : text.left(semi);
    m_styleNameDone = semi >= 0;
    return;
  }
  case Dest::LevelText:
    // Latin-1 keeps each byte's value as the character code. That matters because the text starts
    // with its length and marks numbers with codes below 9, which levelAffixes() reads.
    m_levelText += QString::fromLatin1(p, n);
    return;
  case Dest::FieldInst:
    if (!m_fields.isEmpty())
      m_fields.last().instruction += CodePage::get(codePageFor(m_state.ch)).decode(p, n);
    return;
  case Dest::ShapeName:
    m_shapeName += QString::fromLatin1(p, n);
    return;
  case Dest::PnTextBefore:
    m_state.pa.pn.prefix += CodePage::get(codePageFor(m_state.ch)).decode(p, n);
    return;
  case Dest::PnTextAfter:
    m_state.pa.pn.suffix += CodePage::get(codePageFor(m_state.ch)).decode(p, n);
    return;
  default:
    return;
  }
}

void Reader::textChar(char16_t c) {
  switch (m_state.dest) {
  case Dest::Normal:
    if (m_state.ch.hidden)
      return;
    syncRun();
    // Bytes collected earlier stand before this character, so they are decoded into m_text first.
    flushBytes();
    m_text.append(QChar(c));
    m_swallowPar = false;
    return;
  case Dest::FontTable:
    if (m_fontNumber >= 0)
      m_fontEntry.name += QChar(c);
    return;
  case Dest::StyleEntry:
    if (!m_styleNameDone)
      m_styleEntry.name += QChar(c);
    return;
  case Dest::LevelText:
    m_levelText += QChar(c);
    return;
  case Dest::FieldInst:
    if (!m_fields.isEmpty())
      m_fields.last().instruction += QChar(c);
    return;
  case Dest::PnTextBefore:
    m_state.pa.pn.prefix += QChar(c);
    return;
  case Dest::PnTextAfter:
    m_state.pa.pn.suffix += QChar(c);
    return;
  default:
    return;
  }
}

// Makes sure the open run matches the current character state. Equal generation numbers spare the
// comparison. When they differ but the state does not, as after a pair of braces that changed
// nothing, the run goes on and its bytes stay together.
void Reader::syncRun() {
  if (m_runOpen && m_runGen == m_gen)
    return;
  if (!m_runOpen || !(m_runState == m_state.ch)) {
    closeRun();
    m_runState = m_state.ch;
    m_runCp = codePageFor(m_runState);
    m_runOpen = true;
  }
  m_runGen = m_gen;
}

void Reader::flushBytes() {
  if (m_bytes.isEmpty())
    return;
  // All pending bytes are decoded in one call, so a two-byte character written as two \' escapes
  // is seen whole.
  m_text += CodePage::get(m_runCp).decode(m_bytes);
  m_bytes.clear();
}

void Reader::closeRun() {
  flushBytes();
  m_runOpen = false;
  if (m_text.isEmpty())
    return;
  sanitize(m_text);
  // The format comes from m_runState, not m_state.ch, which may already belong to the next run. A
  // run left empty by sanitize() is not stored.
  if (!m_text.isEmpty())
    m_para.append(Run{m_text, charFormat(m_runState, true), false});
  m_text.clear();
}

// A negative number means the default font, and an unknown one falls back to it. The result is
// null if that is absent too; it points into m_fonts and must not be kept across an insert.
const Font *Reader::font(qint32 number) const {
  auto it = m_fonts.constFind(number >= 0 ? number : m_deff);
  if (it == m_fonts.constEnd())
    it = m_fonts.constFind(m_deff);
  return it == m_fonts.constEnd() ? nullptr : &it.value();
}

// The font's explicit code page comes first, then the one its charset implies, then the
// document's.
qint32 Reader::codePageFor(const CharState &ch) const {
  const Font *f = font(ch.font);
  if (!f)
    return m_docCp;
  if (f->codePage)
    return f->codePage;
  const qint32 cp = codePageOfCharset(f->charset);
  return cp ? cp : m_docCp;
}

QColor Reader::color(qint32 index) const {
  // Index 0 and indexes beyond the table give an invalid colour, on which the format builders
  // leave the property unset.
  if (index <= 0 || index >= m_colors.size())
    return QColor();
  return m_colors.at(index);
}

// Apart from the point size, properties are set only where they depart from the defaults. Sizes
// are half-points: 21 becomes 10.5 pt.
QTextCharFormat Reader::charFormat(const CharState &ch, bool withLink) const {
  QTextCharFormat f;
  if (const Font *fnt = font(ch.font); fnt && !fnt->name.isEmpty())
    f.setFontFamilies({fnt->name});
  f.setFontPointSize(ch.halfPoints / 2.0);
  if (ch.bold)
    f.setFontWeight(QFont::Bold);
  if (ch.italic)
    f.setFontItalic(true);
  if (ch.underline != QTextCharFormat::NoUnderline)
    f.setUnderlineStyle(QTextCharFormat::UnderlineStyle(ch.underline));
  if (ch.strike)
    f.setFontStrikeOut(true);
  if (ch.valign != QTextCharFormat::AlignNormal)
    f.setVerticalAlignment(QTextCharFormat::VerticalAlignment(ch.valign));
  if (ch.caps != QFont::MixedCase)
    f.setFontCapitalization(QFont::Capitalization(ch.caps));
  if (const QColor fg = color(ch.fg); fg.isValid())
    f.setForeground(fg);
  if (const QColor bg = color(ch.bg); bg.isValid())
    f.setBackground(bg);
  if (ch.charStyle >= 0)
    if (auto it = m_charStyles.constFind(ch.charStyle); it != m_charStyles.constEnd() && !it->name.isEmpty())
      f.setProperty(CharacterStyleName, it->name);
  // href is an index into m_hrefs, -1 for none. The format of the paragraph itself is made with
  // withLink false, so a link stays on its runs.
  if (withLink && ch.href >= 0 && ch.href < m_hrefs.size()) {
    f.setAnchor(true);
    f.setAnchorHref(m_hrefs.at(ch.href));
  }
  return f;
}

// Fills in the list key and format, or leaves the key empty for a plain paragraph. A \ls number
// takes precedence over the older \pn description.
void Reader::listFor(const ParaState &pa, ParaOut &out) const {
  if (pa.ls > 0) {
    const qint32 level = std::clamp(pa.ilvl, 0, 8);
    const ListLevel *def = nullptr;
    // Two steps lead to the definition: \ls gives a list id, and the id gives the index in
    // m_listDefs. Where either is missing, def stays null and the paragraph becomes a disc item.
    if (auto it = m_listById.constFind(m_overrides.value(pa.ls, -1)); it != m_listById.constEnd()) {
      const ListDef &l = m_listDefs.at(*it);
      if (!l.levels.isEmpty())
        def = &l.levels.at(std::min<qsizetype>(level, l.levels.size() - 1));
    }
    QTextListFormat f;
    f.setIndent(level + 1);
    if (!def || def->nfc == 23) {
      // The first character of the level text is its length, so the bullet is taken from the
      // second.
      f.setStyle(def ? bulletStyle(def->text.mid(1)) : QTextListFormat::ListDisc);
    } else if (def->nfc == 255) {
      return; // a level without a number: not a list item to Qt
    } else {
      f.setStyle(numberStyle(def->nfc));
      QString prefix, suffix;
      // A level text of length 3 with "(", placeholder 0 and ")" gives the prefix "(" and the
      // suffix ")".
      levelAffixes(def->text, prefix, suffix);
      prefix = cleanName(prefix, false);
      suffix = cleanName(suffix, false);
      if (!prefix.isEmpty())
        f.setNumberPrefix(prefix);
      // A full stop is what Qt puts after a number by itself, so only another suffix, an empty one
      // included, is set.
      if (suffix != QLatin1String("."))
        f.setNumberSuffix(suffix);
    }
    // The level is part of the key: levels 0 and 1 of \ls2 are "ls:2:0" and "ls:2:1", two
    // different lists.
    out.listKey = QStringLiteral("ls:%1:%2").arg(pa.ls).arg(level);
    out.listFormat = f;
    return;
  }
  if (pa.pn.kind == PnNone)
    return;
  QTextListFormat f;
  f.setIndent(std::clamp<int>(pa.pn.level, 1, 9));
  switch (pa.pn.kind) {
  case PnBullet: f.setStyle(bulletStyle(pa.pn.prefix)); break;
  case PnUpperRoman: f.setStyle(QTextListFormat::ListUpperRoman); break;
  case PnLowerRoman: f.setStyle(QTextListFormat::ListLowerRoman); break;
  case PnUpperLetter: f.setStyle(QTextListFormat::ListUpperAlpha); break;
  case PnLowerLetter: f.setStyle(QTextListFormat::ListLowerAlpha); break;
  default: f.setStyle(QTextListFormat::ListDecimal); break;
  }
  if (pa.pn.kind != PnBullet) {
    const QString prefix = cleanName(pa.pn.prefix, false);
    const QString suffix = cleanName(pa.pn.suffix, false);
    if (!prefix.isEmpty())
      f.setNumberPrefix(prefix);
    if (suffix != QLatin1String("."))
      f.setNumberSuffix(suffix);
  }
  out.listKey = QStringLiteral("pn:%1:%2").arg(int(pa.pn.kind)).arg(int(pa.pn.level));
  out.listFormat = f;
}

QTextBlockFormat Reader::blockFormat(const ParaState &pa, const QTextListFormat *list) const {
  QTextBlockFormat b;
  switch (pa.align) {
  case 1: b.setAlignment(Qt::AlignHCenter); break;
  case 2: b.setAlignment(Qt::AlignRight); break;
  case 3: b.setAlignment(Qt::AlignJustify); break;
  default: break;
  }
  if (pa.rtl)
    b.setLayoutDirection(Qt::RightToLeft);
  double left = twipsToPx(pa.li);
  // A list's own indent is Qt's; RTF counts it in the paragraph's left indent.
  if (list)
    left -= list->indent() * m_doc.indentWidth();
  if (left > 0)
    b.setLeftMargin(left);
  if (pa.ri > 0)
    b.setRightMargin(twipsToPx(pa.ri));
  if (pa.fi != 0)
    b.setTextIndent(twipsToPx(pa.fi));
  if (pa.sb > 0)
    b.setTopMargin(twipsToPx(pa.sb));
  if (pa.sa > 0)
    b.setBottomMargin(twipsToPx(pa.sa));
  // With \slmult, 240 is single spacing, so 360 gives 150 percent. Otherwise a positive value is a
  // minimum height and a negative one an exact height; widening to qint64 lets the smallest qint32
  // be negated.
  if (pa.sl > 0 && pa.slmult)
    b.setLineHeight(pa.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
  else if (pa.sl > 0)
    b.setLineHeight(twipsToPx(pa.sl), QTextBlockFormat::MinimumHeight);
  else if (pa.sl < 0)
    b.setLineHeight(twipsToPx(-qint64(pa.sl)), QTextBlockFormat::FixedHeight);
  if (pa.pagebb)
    b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  if (pa.keep)
    b.setNonBreakableLines(true);
  if (const QColor bg = color(pa.cbpat); bg.isValid())
    b.setBackground(bg);
  if (!pa.tabs.isEmpty())
    b.setTabPositions(pa.tabs);
  if (pa.style >= 0)
    if (auto it = m_paraStyles.constFind(pa.style); it != m_paraStyles.constEnd() && !it->name.isEmpty())
      b.setProperty(ParagraphStyleName, it->name);
  int sides = 0;
  const Border *first = nullptr;
  for (int k = 0; k < 4; ++k)
    if (pa.borders[k].style != QTextFrameFormat::BorderStyle_None) {
      // The borders are ordered top, left, bottom, right, which makes these bits the BorderSide
      // flags: top and bottom give 1 + 4 = 5.
      sides |= (1 << k);
      if (!first)
        first = &pa.borders[k];
    }
  if (sides) {
    b.setProperty(ParagraphBorderSides, sides);
    // One width serves all sides, that of the first side with a border, and at least 15 twips,
    // which is one pixel.
    b.setProperty(ParagraphBorderWidth, twipsToPx(std::max(first->width, 15)));
    if (const QColor c = color(first->color); c.isValid())
      b.setProperty(ParagraphBorderColor, c);
  }
  return b;
}

// Turns what was collected into a paragraph, with the paragraph formats in force now, at its end.
// It then goes into the current cell or straight into the document.
void Reader::endParagraph(bool inCell, bool pageAfter) {
  // Brings the last run into m_para, which is moved out just below.
  closeRun();
  ParaOut out;
  out.runs = std::move(m_para);
  m_para.clear();
  // The list comes before the block format, which subtracts the list's indent from the left
  // margin.
  listFor(m_state.pa, out);
  out.block = blockFormat(m_state.pa, out.listKey.isEmpty() ? nullptr : &out.listFormat);
  if (pageAfter)
    out.block.setPageBreakPolicy(out.block.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysAfter);
  out.blockChar = charFormat(m_state.ch, false);
  if (inCell || m_state.pa.intbl || m_state.pa.itap > 0) {
    m_cell.paras.append(std::move(out));
    return;
  }
  // The first paragraph outside a table ends it. The table has to be written before this paragraph
  // to keep the order of the text.
  if (!m_rows.isEmpty() || !m_rowCells.isEmpty() || !m_cell.paras.isEmpty())
    writeTable();
  writeParagraph(m_cursor, m_blockUsed, out);
}

void Reader::endCell() {
  // Adds a paragraph even when nothing was read, so an empty cell still has one.
  endParagraph(true);
  m_rowCells.append(std::move(m_cell));
  m_cell = CellOut();
}

// Content left after the last cell end becomes a cell of its own, whether its paragraph is still
// open or already ended. A row without any cells is dropped.
void Reader::endRow() {
  if (!paragraphEmpty()) {
    endCell();
  } else if (!m_cell.paras.isEmpty()) {
    m_rowCells.append(std::move(m_cell));
    m_cell = CellOut();
  }
  if (m_rowCells.isEmpty())
    return;
  // The row definition is copied and stays in m_rowDef; only the cells are moved out.
  m_rows.append(RowOut{m_rowDef, std::move(m_rowCells)});
  m_rowCells.clear();
}

void Reader::finish() {
  // Groups left open by a truncated text still close what they hold (fonts, pictures, styles).
  const qsizetype open = m_stack.size() - (m_implicitGroup ? 1 : 0);
  if (!m_ended && open > 0)
    problem(Problem::UnclosedGroups, m_data.size(),
            QStringLiteral("Dokument RTF je neúplný: %1 skupin zůstalo neuzavřeno (chybí „}“).").arg(open));
  // The last paragraph keeps the formatting of the innermost text group it was cut off in.
  std::optional<State> inner;
  if (m_state.dest == Dest::Normal)
    inner = m_state;
  // Unwinds the open groups through afterPop(), as their closing braces would have done, innermost
  // first.
  while (m_stack.size() > (m_implicitGroup ? 1 : 0)) {
    const State child = m_state;
    m_state = m_stack.takeLast();
    afterPop(child);
    if (!inner && m_state.dest == Dest::Normal)
      inner = m_state;
  }
  if (inner) {
    // Unwinding has put the outer formats back, so the remembered ones are set again before the
    // last paragraph is ended.
    m_state.ch = inner->ch;
    m_state.pa = inner->pa;
  }
  if (!paragraphEmpty())
    endParagraph(false);
  // A table cut off within a row keeps the cells read so far.
  if (!m_cell.paras.isEmpty() || !m_rowCells.isEmpty())
    endRow();
  if (!m_rows.isEmpty())
    writeTable();
}

// Rows have six borders but paragraphs and cells four, so for those two the side must be below 4.
// Null means that no single border is selected.
Border *Reader::borderSide(int side) {
  switch (m_borderTarget) {
  case BorderTarget::Para: return &m_state.pa.borders[side];
  case BorderTarget::Cell: return &m_cellDef.borders[side];
  case BorderTarget::Row: return &m_rowDef.borders[side];
  default: return nullptr;
  }
}

// Applies the change to the four paragraph sides for a box, otherwise to the one selected border;
// with no target nothing happens. Any border word for a cell sets hasBorder, even one that turns
// the border off.
void Reader::setBorder(const std::function<void(Border &)> &change) {
  if (m_borderTarget == BorderTarget::ParaBox) {
    for (Border &b : m_state.pa.borders)
      change(b);
    return;
  }
  if (Border *b = borderSide(m_borderSide))
    change(*b);
  if (m_borderTarget == BorderTarget::Cell)
    m_cellDef.hasBorder = true;
}

} // namespace detail

namespace {

// Tables and lists are built from the objects of a document of their own and copied in; a text with any of their
// words takes that way (a word of another kind that only begins alike does too, which costs nothing but time).
bool hasTablesOrLists(const QByteArray &rtf) {
  // These are compared as prefixes: "cell" also finds \cellx, "list" finds \listtable and "pn"
  // finds \pnlvlblt.
  static constexpr std::string_view kWords[] = {"trowd", "intbl", "itap", "cell", "ls", "ilvl", "pn", "list"};
  const char *p = rtf.constData();
  const char *const end = p + rtf.size();
  while ((p = static_cast<const char *>(std::memchr(p, '\\', size_t(end - p))))) {
    ++p;
    const char *word = p;
    while (p < end && detail::isLetter(*p))
      ++p;
    const std::string_view w(word, size_t(p - word));
    for (const std::string_view k : kWords)
      if (w.substr(0, k.size()) == k)
        return true;
  }
  return false;
}

} // namespace

ReadResult readRtf(const QByteArray &rtf, QTextDocument &document, const std::function<void()> &poVyprazdneni) {
  const bool undo = document.isUndoRedoEnabled();
  // Undo is off while the content is replaced, and Qt empties the undo stack when it is switched
  // off. The caller's setting is restored at the end, but the earlier history is gone.
  document.setUndoRedoEnabled(false);
  document.clear();
  // Runs on the emptied document before anything is read, so what it sets there is not wiped by
  // clear().
  if (poVyprazdneni)
    poVyprazdneni();
  // A text of paragraphs goes in as one edit, laid out once in an editor rather than after each paragraph. Tables
  // and lists are built on the document's frames and lists as each step leaves them, which an edit would defer.
  QTextCursor edit(&document);
  // The same test decides whether the block is opened and whether it is closed, so the two calls
  // stay paired.
  const bool jednaUprava = !hasTablesOrLists(rtf);
  if (jednaUprava)
    edit.beginEditBlock();
  detail::Reader reader(rtf, document);
  ReadResult result = reader.run();
  if (jednaUprava)
    edit.endEditBlock();
  document.setUndoRedoEnabled(undo);
  return result;
}

// Text with tables or lists, or a cursor without a document, takes the way through a scratch
// document; other text is written in place. Either way the edit block makes the insertion one undo
// step.
ReadResult insertRtf(const QByteArray &rtf, QTextCursor &cursor) {
  QTextDocument *target = cursor.document();
  if (target && !hasTablesOrLists(rtf)) {
    // Straight into the document: no document of its own to read into, no fragment copied out of it and in again.
    cursor.beginEditBlock();
    // The selection goes before the reader is made, because the reader takes its start position
    // from the cursor.
    cursor.removeSelectedText();
    // The reader writes through a cursor of its own; the caller's moves behind what is written, keeping its format.
    detail::Reader reader(rtf, *target, cursor);
    ReadResult result = reader.run();
    cursor.endEditBlock();
    return result;
  }
  QTextDocument scratch;
  // blockFormat() subtracts list indents in units of the document's indent width, so the scratch
  // document must use the target's or the margins would not fit after the copy.
  if (target)
    scratch.setIndentWidth(target->indentWidth());
  ReadResult result = readRtf(rtf, scratch);
  QTextCursor all(&scratch);
  all.select(QTextCursor::Document);
  const QTextDocumentFragment fragment(all);
  // A fragment carries the names of its pictures, so their resources are put into the target
  // before it is inserted.
  if (target)
    copyPictureResources(scratch, *target);
  cursor.beginEditBlock();
  cursor.insertFragment(fragment);
  cursor.endEditBlock();
  return result;
}

} // namespace hx::rtf
