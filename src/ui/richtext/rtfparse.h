// The RTF reader's insides shared by its units: the group states, what is collected of paragraphs and tables,
// and the reader class itself.
#pragma once

#include "ui/richtext/rtfreader.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtGui/QTextFormat>
#include <QtGui/QTextList>
#include <QtGui/QTextOption>

#include <functional>
#include <string_view>

class QTextDocument;

namespace hx::rtf::detail {

// Groups deeper than this are counted but not followed; no word processor nests a tenth as deep.
constexpr int kMaxDepth = 512;
// Word's own limit of cells in a row.
constexpr int kMaxColumns = 63;
// A picture drawn in place of one the editor cannot show is never larger than this, in pixels.
constexpr int kMaxPlaceholder = 2000;

enum class Dest : quint8 {
  Normal,
  Skip,
  FontTable,
  ColorTable,
  StyleSheet,
  StyleEntry,
  ListTable,
  List,
  ListLevel,
  LevelText,
  ListOverrideTable,
  ListOverride,
  Picture,
  FieldInst,
  ShapeInst,
  ShapeName,
  ShapeValue,
  PnProps,
  PnTextBefore,
  PnTextAfter,
};

enum class Kw : quint16 {
  Unknown,
  // document
  rtf, ansi, mac, pc, pca, ansicpg, deff, paperw, paperh, margl, margr, margt, margb, uc, u,
  // destinations
  fonttbl, colortbl, stylesheet, listtable, listoverridetable, pict, field, fldinst, fldrslt, shp, shpinst,
  sp, sn, sv, shppict, pn, pntxtb, pntxta, leveltext, skipDest,
  // fonts, colours, styles
  f, fcharset, cpg, red, green, blue, s, cs, ds, ts,
  // characters
  plain, b, i, ul, ulnone, uld, uldash, uldashd, uldashdd, ulwave, strike, striked, fs, cf, cb, highlight,
  chcbpat, super, sub, nosupersub, caps, scaps, v,
  // special characters
  par, line, tab, page, sect, cell, row, nestcell, emdash, endash, emspace, enspace, qmspace, bullet, lquote,
  rquote, ldblquote, rdblquote, zwj, zwnj, ltrmark, rtlmark,
  // paragraphs
  pard, ql, qc, qr, qj, li, ri, fi, sb, sa, sl, slmult, intbl, itap, ls, ilvl, pagebb, keep, cbpat, tx, tqr,
  tqc, tqdec, tb, rtlpar, ltrpar,
  // borders
  brdrt, brdrb, brdrl, brdrr, box, brdrbtw, brdrs, brdrth, brdrdb, brdrtriple, brdrdot, brdrdash, brdrdashd,
  brdrdashdd, brdrengrave, brdremboss, brdrinset, brdroutset, brdrnone, brdrhair, brdrw, brdrcf,
  // lists
  list, listlevel, listid, levelnfc, levelstartat, listoverride, pnlvlblt, pnlvlbody, pnlvl, pnlvlcont, pndec,
  pnucrm, pnlcrm, pnucltr, pnlcltr,
  // tables
  trowd, trgaph, trleft, trql, trqc, trqr, trhdr, trspdl, trspdfl, trbrdrt, trbrdrl, trbrdrb, trbrdrr,
  trbrdrh, trbrdrv, clbrdrt, clbrdrl, clbrdrb, clbrdrr, clcbpat, clcfpat, clshdng, clvmgf, clvmrg, clmgf,
  clmrg, clvertalc, clvertalb, clftsWidth, clwWidth, cellx,
  // pictures
  pngblip, jpegblip, emfblip, wmetafile, dibitmap, wbitmap, macpict, pmmetafile, picw, pich, picwgoal,
  pichgoal, picscalex, picscaley, bin,
};

struct Border {
  qint8 style = 0; // QTextFrameFormat::BorderStyle; 0 = none
  qint32 width = 0;
  qint32 color = 0;
  bool operator==(const Border &) const = default;
};

struct CharState {
  qint32 font = -1;
  qint32 halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool strike = false;
  bool hidden = false;
  qint8 underline = QTextCharFormat::NoUnderline;
  qint8 valign = QTextCharFormat::AlignNormal;
  qint8 caps = QFont::MixedCase;
  qint32 fg = 0;
  qint32 bg = 0;
  qint32 charStyle = -1;
  qint32 href = -1;
  bool operator==(const CharState &) const = default;
};

enum PnKind : qint8 { PnNone, PnBullet, PnDecimal, PnUpperRoman, PnLowerRoman, PnUpperLetter, PnLowerLetter };

struct PnState {
  qint8 kind = PnNone;
  qint8 level = 1;
  QString prefix;
  QString suffix;
};

struct ParaState {
  qint8 align = 0; // 0 left, 1 centre, 2 right, 3 justify
  bool slmult = false;
  bool intbl = false;
  bool pagebb = false;
  bool keep = false;
  bool rtl = false;
  qint8 pendingTab = QTextOption::LeftTab;
  qint32 li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0;
  qint32 itap = 0;
  qint32 ls = 0;
  qint32 ilvl = 0;
  qint32 style = -1;
  qint32 cbpat = 0;
  Border borders[4]; // top, left, bottom, right
  QList<QTextOption::Tab> tabs;
  PnState pn;
};

struct State {
  Dest dest = Dest::Normal;
  qint16 uc = 1;
  CharState ch;
  ParaState pa;
};

struct Font {
  QString name;
  qint32 charset = -1;
  qint32 codePage = 0;
};

struct StyleDef {
  QString name;
  CharState ch;
  ParaState pa;
};

struct ListLevel {
  qint32 nfc = 0;
  QString text;
};

struct ListDef {
  qint32 id = 0;
  QList<ListLevel> levels;
};

struct Run {
  QString text;
  QTextCharFormat format; // a QTextImageFormat for a picture
  bool image = false;
};

struct ParaOut {
  QList<Run> runs;
  QTextBlockFormat block;
  QTextCharFormat blockChar;
  QString listKey;
  QTextListFormat listFormat;
};

struct CellDef {
  qint32 right = 0;
  Border borders[4];
  bool hasBorder = false;
  qint32 cbpat = 0;
  qint32 cfpat = 0;
  qint32 shading = 0;
  bool vmergeFirst = false, vmergeCont = false, hmergeFirst = false, hmergeCont = false;
  qint8 valign = QTextCharFormat::AlignTop;
  qint8 widthType = 0; // \clftsWidth: 0 none, 1 auto, 2 fiftieths of a percent, 3 twips
  qint32 width = 0;
};

struct RowDef {
  QList<CellDef> cells;
  qint32 left = 0;
  qint32 gaph = 0;
  qint32 spacing = 0;
  bool spacingTwips = false;
  qint8 align = 0;
  bool header = false;
  Border borders[6]; // top, left, bottom, right, inner horizontal, inner vertical
};

struct CellOut {
  QList<ParaOut> paras;
};

struct RowOut {
  RowDef def;
  QList<CellOut> cells;
};

struct Picture {
  QByteArray kind;
  QByteArray hex;
  QByteArray binary;
  qint32 picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100, mapMode = 0;
  qint32 depth = 0;
};

struct Field {
  qint32 depth = 0;
  QString instruction;
};

enum class BorderTarget { None, Para, ParaBox, Cell, Row };

// A cell of a table as it is placed on the table's grid.
struct PlacedCell {
  qint32 row, col, rowSpan, colSpan;
  const CellDef *def;
  CellOut *cell;
};

inline int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Characters that must not reach QTextCursor::insertText: paragraph separators would split blocks
// behind the reader's back, and Qt marks frames and objects with characters of its own.
inline void sanitize(QString &text) {
  for (QChar &ch : text) {
    const char16_t u = ch.unicode();
    if (u >= 0x20 && u != 0x2029 && u != 0xFFFC && u != 0xFDD0 && u != 0xFDD1 && u != 0xFFFE && u != 0xFFFF)
      continue;
    if (u == '\t')
      continue;
    if (u == '\n' || u == '\r' || u == 0x0B || u == 0x0C || u == 0x2029)
      ch = QChar::LineSeparator;
    else
      ch = QChar(0xFFFF);
  }
  text.remove(QChar(0xFFFF));
}

// A font or style name as the document gives it, without the control characters a damaged text holds.
inline QString cleanName(QString name, bool trim = true) {
  sanitize(name);
  name.remove(QChar::LineSeparator).remove(QLatin1Char('\t'));
  return trim ? name.trimmed() : name;
}

inline QTextListFormat::Style bulletStyle(const QString &text) {
  if (text.isEmpty())
    return QTextListFormat::ListDisc;
  const char16_t c = text.at(0).unicode();
  if (c == 'o' || c == 0x25CB || c == 0x25E6)
    return QTextListFormat::ListCircle;
  if (c == 0x25AA || c == 0x25A0 || c == 0xF0A7 || c == 0xA7 || c == 0xF06E)
    return QTextListFormat::ListSquare;
  return QTextListFormat::ListDisc;
}

inline QTextListFormat::Style numberStyle(qint32 nfc) {
  switch (nfc) {
  case 1: return QTextListFormat::ListUpperRoman;
  case 2: return QTextListFormat::ListLowerRoman;
  case 3: return QTextListFormat::ListUpperAlpha;
  case 4: return QTextListFormat::ListLowerAlpha;
  default: return QTextListFormat::ListDecimal;
  }
}

// The literal text around a level's number: before the first placeholder and after the last one.
inline void levelAffixes(const QString &levelText, QString &prefix, QString &suffix) {
  prefix.clear();
  suffix = QStringLiteral(".");
  if (levelText.isEmpty())
    return;
  const int length = levelText.at(0).unicode();
  const QString body = levelText.mid(1, length);
  int first = -1, last = -1;
  for (int k = 0; k < body.size(); ++k)
    if (body.at(k).unicode() < 9) {
      if (first < 0)
        first = k;
      last = k;
    }
  if (first < 0)
    return;
  prefix = body.left(first);
  suffix = body.mid(last + 1);
}

inline QTextFrameFormat::BorderStyle qtBorderStyle(qint8 style) { return QTextFrameFormat::BorderStyle(style); }

// The reader proper. One object reads one text.
class Reader {
public:
  Reader(const QByteArray &rtf, QTextDocument &doc) : m_data(rtf), m_doc(doc), m_cursor(&doc) {}
  /// A reader that writes at `at` into a document that has text of its own. The first paragraph goes into the
  /// paragraph at `at` and keeps that paragraph's formats, as Qt inserts a fragment, unless it has text and `at`
  /// is the document's start.
  Reader(const QByteArray &rtf, QTextDocument &doc, const QTextCursor &at)
      : m_data(rtf), m_doc(doc), m_cursor(at), m_inserting(true), m_intoParagraph(at.position() != 0) {}

  ReadResult run();

private:
  // input
  void parse();
  void parseControl();
  void handleWord(std::string_view word, bool hasParam, qint32 param);
  // the control words by group, each true when the word is of its group
  bool wordDocument(Kw kw, bool, qint32 param);
  bool wordDestination(Kw kw, bool, qint32 param);
  bool wordPicture(Kw kw, bool, qint32 param);
  bool wordFieldOrShape(Kw kw, bool, qint32);
  bool wordNumbering(Kw kw, bool, qint32 param);
  bool wordFontColorStyle(Kw kw, bool, qint32 param);
  bool wordCharacter(Kw kw, bool on, qint32 param);
  bool wordBreakOrSymbol(Kw kw, bool, qint32);
  bool wordParagraph(Kw kw, bool on, qint32 param);
  bool wordBorder(Kw kw, bool, qint32 param);
  bool wordTable(Kw kw, bool on, qint32 param);
  void handleSymbol(char c);
  void textBytes(const char *p, qsizetype n);
  void textChar(char16_t c);
  void pushGroup();
  void popGroup();
  void afterPop(const State &child);
  void problem(Problem::Kind kind, qint64 offset, const QString &message);

  // text runs and paragraphs
  void syncRun();
  void flushBytes();
  void closeRun();
  bool paragraphEmpty() const { return m_para.isEmpty() && m_text.isEmpty() && m_bytes.isEmpty(); }
  void endParagraph(bool inCell, bool pageAfter = false);
  void endCell();
  void endRow();
  void finish();

  // formats
  const Font *font(qint32 number) const;
  qint32 codePageFor(const CharState &ch) const;
  QColor color(qint32 index) const;
  QTextCharFormat charFormat(const CharState &ch, bool withLink) const;
  QTextBlockFormat blockFormat(const ParaState &pa, const QTextListFormat *list) const;
  void listFor(const ParaState &pa, ParaOut &out) const;
  Border *borderSide(int side);
  void setBorder(const std::function<void(Border &)> &change);

  // output
  void writeParagraph(QTextCursor &cursor, bool &used, const ParaOut &para);
  void writeTable();
  QTextTableCellFormat cellFormat(const QList<RowOut> &rows, qint32 columns, const PlacedCell &p, bool uniform) const;
  void finishPicture();
  void finishFont();

  const QByteArray &m_data;
  QTextDocument &m_doc;
  QTextCursor m_cursor;
  bool m_blockUsed = false;
  bool m_inserting = false;
  bool m_intoParagraph = false;
  QHash<QString, QTextList *> m_lists;
  QHash<QString, QTextList *> m_pnLists;
  ReadResult m_result;
  QList<Problem::Kind> m_reported;

  qsizetype m_pos = 0;
  State m_state;
  QList<State> m_stack;
  qint32 m_overflow = 0;
  bool m_implicitGroup = false;
  bool m_ended = false;
  bool m_star = false;
  bool m_firstWord = true;
  qint32 m_ucSkip = 0;
  quint32 m_gen = 1;

  qint32 m_docCp = 1252;
  qint32 m_deff = 0;
  QHash<qint32, Font> m_fonts;
  Font m_fontEntry;
  qint32 m_fontNumber = -1;
  QList<QColor> m_colors;
  qint32 m_red = -1, m_green = -1, m_blue = -1;
  QHash<qint32, StyleDef> m_paraStyles;
  QHash<qint32, StyleDef> m_charStyles;
  StyleDef m_styleEntry;
  qint32 m_styleNumber = 0;
  qint8 m_styleType = 0; // 0 paragraph, 1 character, 2 other
  bool m_styleNameDone = false;
  qsizetype m_fontTableDepth = -1;
  QList<ListDef> m_listDefs;
  QHash<qint32, qsizetype> m_listById;
  QHash<qint32, qint32> m_overrides; // \ls → \listid
  qint32 m_overrideLs = 0, m_overrideId = 0;
  QString m_levelText;
  QList<Field> m_fields;
  QStringList m_hrefs;
  QString m_shapeName;
  Picture m_pict;
  BorderTarget m_borderTarget = BorderTarget::None;
  int m_borderSide = 0;

  // the paragraph being read
  QList<Run> m_para;
  QString m_text;
  QByteArray m_bytes;
  CharState m_runState;
  qint32 m_runCp = 1252;
  quint32 m_runGen = 0;
  bool m_runOpen = false;
  bool m_swallowPar = false;

  // the table being read
  RowDef m_rowDef;
  CellDef m_cellDef;
  QList<RowOut> m_rows;
  QList<CellOut> m_rowCells;
  CellOut m_cell;
};

} // namespace hx::rtf::detail
