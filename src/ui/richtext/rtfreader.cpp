// The RTF reader: a single pass over the text with a stack of group states, paragraphs collected and
// written into the document when they end, tables collected row by row and written when they end.
#include "ui/richtext/rtfreader.h"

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

namespace {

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

const std::unordered_map<std::string_view, Kw> &keywords() {
  static const std::unordered_map<std::string_view, Kw> table = [] {
    std::unordered_map<std::string_view, Kw> t{
        {"rtf", Kw::rtf}, {"ansi", Kw::ansi}, {"mac", Kw::mac}, {"pc", Kw::pc}, {"pca", Kw::pca},
        {"ansicpg", Kw::ansicpg}, {"deff", Kw::deff}, {"paperw", Kw::paperw}, {"paperh", Kw::paperh},
        {"margl", Kw::margl}, {"margr", Kw::margr}, {"margt", Kw::margt}, {"margb", Kw::margb},
        {"uc", Kw::uc}, {"u", Kw::u}, {"fonttbl", Kw::fonttbl}, {"colortbl", Kw::colortbl},
        {"stylesheet", Kw::stylesheet}, {"listtable", Kw::listtable},
        {"listoverridetable", Kw::listoverridetable}, {"pict", Kw::pict}, {"field", Kw::field},
        {"fldinst", Kw::fldinst}, {"fldrslt", Kw::fldrslt}, {"shp", Kw::shp}, {"shpinst", Kw::shpinst},
        {"sp", Kw::sp}, {"sn", Kw::sn}, {"sv", Kw::sv}, {"shppict", Kw::shppict}, {"pn", Kw::pn},
        {"pntxtb", Kw::pntxtb}, {"pntxta", Kw::pntxta}, {"leveltext", Kw::leveltext}, {"f", Kw::f},
        {"fcharset", Kw::fcharset}, {"cpg", Kw::cpg}, {"red", Kw::red}, {"green", Kw::green},
        {"blue", Kw::blue}, {"s", Kw::s}, {"cs", Kw::cs}, {"ds", Kw::ds}, {"ts", Kw::ts},
        {"plain", Kw::plain}, {"b", Kw::b}, {"i", Kw::i}, {"ul", Kw::ul}, {"ulnone", Kw::ulnone},
        {"uld", Kw::uld}, {"uldash", Kw::uldash}, {"uldashd", Kw::uldashd}, {"uldashdd", Kw::uldashdd},
        {"ulwave", Kw::ulwave}, {"ulhwave", Kw::ulwave}, {"ululdbwave", Kw::ulwave}, {"uldb", Kw::ul},
        {"ulw", Kw::ul}, {"ulth", Kw::ul}, {"ulthd", Kw::uld}, {"ulthdash", Kw::uldash},
        {"ulldash", Kw::uldash}, {"ulthldash", Kw::uldash}, {"ulthdashd", Kw::uldashd},
        {"ulthdashdd", Kw::uldashdd}, {"strike", Kw::strike}, {"striked", Kw::striked}, {"fs", Kw::fs},
        {"cf", Kw::cf}, {"cb", Kw::cb}, {"highlight", Kw::highlight}, {"chcbpat", Kw::chcbpat},
        {"super", Kw::super}, {"sub", Kw::sub}, {"nosupersub", Kw::nosupersub}, {"caps", Kw::caps},
        {"scaps", Kw::scaps}, {"v", Kw::v}, {"par", Kw::par}, {"line", Kw::line}, {"lbr", Kw::line},
        {"tab", Kw::tab}, {"page", Kw::page}, {"sect", Kw::sect}, {"cell", Kw::cell}, {"row", Kw::row},
        {"nestcell", Kw::nestcell}, {"emdash", Kw::emdash}, {"endash", Kw::endash},
        {"emspace", Kw::emspace}, {"enspace", Kw::enspace}, {"qmspace", Kw::qmspace},
        {"bullet", Kw::bullet}, {"lquote", Kw::lquote}, {"rquote", Kw::rquote},
        {"ldblquote", Kw::ldblquote}, {"rdblquote", Kw::rdblquote}, {"zwj", Kw::zwj}, {"zwnj", Kw::zwnj},
        {"ltrmark", Kw::ltrmark}, {"rtlmark", Kw::rtlmark}, {"pard", Kw::pard}, {"ql", Kw::ql},
        {"qc", Kw::qc}, {"qr", Kw::qr}, {"qj", Kw::qj}, {"qd", Kw::qj}, {"li", Kw::li}, {"lin", Kw::li},
        {"ri", Kw::ri}, {"rin", Kw::ri}, {"fi", Kw::fi}, {"sb", Kw::sb}, {"sa", Kw::sa}, {"sl", Kw::sl},
        {"slmult", Kw::slmult}, {"intbl", Kw::intbl}, {"itap", Kw::itap}, {"ls", Kw::ls}, {"ilvl", Kw::ilvl},
        {"pagebb", Kw::pagebb}, {"keep", Kw::keep}, {"cbpat", Kw::cbpat}, {"tx", Kw::tx}, {"tqr", Kw::tqr},
        {"tqc", Kw::tqc}, {"tqdec", Kw::tqdec}, {"tb", Kw::tb}, {"rtlpar", Kw::rtlpar},
        {"ltrpar", Kw::ltrpar}, {"brdrt", Kw::brdrt}, {"brdrb", Kw::brdrb}, {"brdrl", Kw::brdrl},
        {"brdrr", Kw::brdrr}, {"box", Kw::box}, {"brdrbtw", Kw::brdrbtw}, {"brdrbar", Kw::brdrbtw},
        {"brdrs", Kw::brdrs}, {"brdrth", Kw::brdrth}, {"brdrsh", Kw::brdrs}, {"brdrdb", Kw::brdrdb},
        {"brdrtriple", Kw::brdrtriple}, {"brdrdot", Kw::brdrdot}, {"brdrdash", Kw::brdrdash},
        {"brdrdashsm", Kw::brdrdash}, {"brdrdashd", Kw::brdrdashd}, {"brdrdashdd", Kw::brdrdashdd},
        {"brdrengrave", Kw::brdrengrave}, {"brdremboss", Kw::brdremboss}, {"brdrinset", Kw::brdrinset},
        {"brdroutset", Kw::brdroutset}, {"brdrnone", Kw::brdrnone}, {"brdrnil", Kw::brdrnone},
        {"brdrhair", Kw::brdrhair}, {"brdrw", Kw::brdrw}, {"brdrcf", Kw::brdrcf}, {"list", Kw::list},
        {"listlevel", Kw::listlevel}, {"listid", Kw::listid}, {"levelnfc", Kw::levelnfc},
        {"levelnfcn", Kw::levelnfc}, {"levelstartat", Kw::levelstartat}, {"listoverride", Kw::listoverride},
        {"pnlvlblt", Kw::pnlvlblt}, {"pnlvlbody", Kw::pnlvlbody}, {"pnlvl", Kw::pnlvl},
        {"pnlvlcont", Kw::pnlvlcont}, {"pndec", Kw::pndec}, {"pnucrm", Kw::pnucrm}, {"pnlcrm", Kw::pnlcrm},
        {"pnucltr", Kw::pnucltr}, {"pnlcltr", Kw::pnlcltr}, {"trowd", Kw::trowd}, {"trgaph", Kw::trgaph},
        {"trleft", Kw::trleft}, {"trql", Kw::trql}, {"trqc", Kw::trqc}, {"trqr", Kw::trqr},
        {"trhdr", Kw::trhdr}, {"trspdl", Kw::trspdl}, {"trspdfl", Kw::trspdfl}, {"trbrdrt", Kw::trbrdrt},
        {"trbrdrl", Kw::trbrdrl}, {"trbrdrb", Kw::trbrdrb}, {"trbrdrr", Kw::trbrdrr},
        {"trbrdrh", Kw::trbrdrh}, {"trbrdrv", Kw::trbrdrv}, {"clbrdrt", Kw::clbrdrt},
        {"clbrdrl", Kw::clbrdrl}, {"clbrdrb", Kw::clbrdrb}, {"clbrdrr", Kw::clbrdrr},
        {"clcbpat", Kw::clcbpat}, {"clcbpatraw", Kw::clcbpat}, {"clcfpat", Kw::clcfpat},
        {"clcfpatraw", Kw::clcfpat}, {"clshdng", Kw::clshdng}, {"clshdngraw", Kw::clshdng},
        {"clvmgf", Kw::clvmgf}, {"clvmrg", Kw::clvmrg}, {"clmgf", Kw::clmgf}, {"clmrg", Kw::clmrg},
        {"clvertalc", Kw::clvertalc}, {"clvertalb", Kw::clvertalb}, {"clftsWidth", Kw::clftsWidth},
        {"clwWidth", Kw::clwWidth}, {"cellx", Kw::cellx}, {"pngblip", Kw::pngblip},
        {"jpegblip", Kw::jpegblip}, {"emfblip", Kw::emfblip}, {"wmetafile", Kw::wmetafile},
        {"dibitmap", Kw::dibitmap}, {"wbitmap", Kw::wbitmap}, {"macpict", Kw::macpict},
        {"pmmetafile", Kw::pmmetafile}, {"picw", Kw::picw}, {"pich", Kw::pich}, {"picwgoal", Kw::picwgoal},
        {"pichgoal", Kw::pichgoal}, {"picscalex", Kw::picscalex}, {"picscaley", Kw::picscaley},
        {"bin", Kw::bin},
    };
    // Destinations whose content is not document text.
    for (const char *w : {"info", "header", "footer", "headerl", "headerr", "headerf", "footerl", "footerr",
                          "footerf", "footnote", "annotation", "xe", "tc", "txe", "rxe", "nonshppict",
                          "shprslt", "pntext", "listtext", "nonesttables", "filetbl", "revtbl", "ftnsep",
                          "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "objdata", "listname",
                          "levelnumbers", "lfolevel", "shptxt", "do", "private", "template", "pgdsctbl",
                          "fldtype", "datafield", "themedata", "colorschememapping", "latentstyles",
                          "datastore", "xmlnstbl", "rsidtbl", "generator", "userprops", "docvar",
                          "bkmkstart", "bkmkend", "mmathPr", "picprop", "blipuid", "panose", "falt",
                          "fname", "nesttableprops", "listpicture", "pgptbl", "wgrffmtfilter"})
      t.emplace(w, Kw::skipDest);
    return t;
  }();
  return table;
}

// Words that keep their meaning after \* (everything else after \* is skipped with its group).
bool knownAfterStar(Kw kw) {
  switch (kw) {
  case Kw::listtable:
  case Kw::listoverridetable:
  case Kw::pn:
  case Kw::shppict:
  case Kw::shpinst:
  case Kw::fldinst:
  case Kw::cs:
  case Kw::ts:
  case Kw::leveltext:
    return true;
  default:
    return false;
  }
}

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

int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Characters that must not reach QTextCursor::insertText: paragraph separators would split blocks
// behind the reader's back, and Qt marks frames and objects with characters of its own.
void sanitize(QString &text) {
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
QString cleanName(QString name, bool trim = true) {
  sanitize(name);
  name.remove(QChar::LineSeparator).remove(QLatin1Char('\t'));
  return trim ? name.trimmed() : name;
}

QTextListFormat::Style bulletStyle(const QString &text) {
  if (text.isEmpty())
    return QTextListFormat::ListDisc;
  const char16_t c = text.at(0).unicode();
  if (c == 'o' || c == 0x25CB || c == 0x25E6)
    return QTextListFormat::ListCircle;
  if (c == 0x25AA || c == 0x25A0 || c == 0xF0A7 || c == 0xA7 || c == 0xF06E)
    return QTextListFormat::ListSquare;
  return QTextListFormat::ListDisc;
}

QTextListFormat::Style numberStyle(qint32 nfc) {
  switch (nfc) {
  case 1: return QTextListFormat::ListUpperRoman;
  case 2: return QTextListFormat::ListLowerRoman;
  case 3: return QTextListFormat::ListUpperAlpha;
  case 4: return QTextListFormat::ListLowerAlpha;
  default: return QTextListFormat::ListDecimal;
  }
}

// The literal text around a level's number: before the first placeholder and after the last one.
void levelAffixes(const QString &levelText, QString &prefix, QString &suffix) {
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

QString parseHyperlink(const QString &instruction) {
  QString text = instruction.trimmed();
  if (!text.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
    return {};
  text = text.mid(9);
  QStringList args;
  int k = 0;
  while (k < text.size()) {
    while (k < text.size() && text.at(k).isSpace())
      ++k;
    if (k >= text.size())
      break;
    QString arg;
    if (text.at(k) == QLatin1Char('"')) {
      ++k;
      while (k < text.size() && text.at(k) != QLatin1Char('"')) {
        if (text.at(k) == QLatin1Char('\\') && k + 1 < text.size())
          ++k;
        arg.append(text.at(k++));
      }
      ++k;
    } else {
      while (k < text.size() && !text.at(k).isSpace())
        arg.append(text.at(k++));
    }
    args.append(arg);
  }
  QString url, anchor;
  for (int a = 0; a < args.size(); ++a) {
    const QString &arg = args.at(a);
    if (arg.compare(QLatin1String("\\l"), Qt::CaseInsensitive) == 0 && a + 1 < args.size()) {
      anchor = args.at(++a);
      continue;
    }
    if (arg.startsWith(QLatin1Char('\\'))) {
      if (arg.size() == 2 && (arg.at(1) == QLatin1Char('o') || arg.at(1) == QLatin1Char('t')))
        ++a; // the switch's own argument
      continue;
    }
    if (url.isEmpty())
      url = arg;
  }
  if (!anchor.isEmpty())
    url += QLatin1Char('#') + anchor;
  return url;
}

QTextFrameFormat::BorderStyle qtBorderStyle(qint8 style) { return QTextFrameFormat::BorderStyle(style); }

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

void Reader::problem(Problem::Kind kind, qint64 offset, const QString &message) {
  if (m_reported.contains(kind))
    return; // one report of each kind: a damaged text repeats its fault
  m_reported.append(kind);
  m_result.problems.append(Problem{kind, offset, message});
}

ReadResult Reader::run() {
  m_colors.append(QColor());
  parse();
  finish();
  return m_result;
}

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
      textBytes(data + m_pos, end - m_pos);
      m_pos = end;
      break;
    }
    }
  }
}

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
      if (m_ucSkip > 0) {
        --m_ucSkip;
        return;
      }
      const char byte = char(hi * 16 + lo);
      if (m_state.dest == Dest::Picture)
        return;
      textBytes(&byte, 1);
      return;
    }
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
  if (end < size && data[end] == '-' && end + 1 < size && isDigit(data[end + 1])) {
    negative = true;
    ++end;
  }
  int digits = 0;
  while (end < size && isDigit(data[end])) {
    hasParam = true;
    if (digits++ < 10)
      value = value * 10 + (data[end] - '0');
    ++end;
  }
  if (negative)
    value = -value;
  value = std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
  if (end < size && data[end] == ' ')
    ++end;
  m_pos = end;

  if (m_ucSkip > 0) {
    --m_ucSkip;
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

void Reader::pushGroup() {
  if (m_stack.size() >= kMaxDepth) {
    ++m_overflow;
    problem(Problem::TooDeep, m_pos,
            QStringLiteral("Skupiny RTF jsou na pozici %1 vnořeny příliš hluboko; hlubší vnoření se nečte.").arg(m_pos));
    return;
  }
  ++m_gen;
  m_stack.append(m_state);
  m_star = false;
  switch (m_state.dest) {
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
    m_state.pa.pn = child.pa.pn;
    break;
  default:
    break;
  }
  if (child.dest == Dest::Picture && m_state.dest != Dest::Picture && m_pict.depth > depth)
    finishPicture();
  while (!m_fields.isEmpty() && m_fields.last().depth > depth)
    m_fields.removeLast();
}

void Reader::finishFont() {
  if (m_fontNumber >= 0 && !m_fontEntry.name.isNull()) {
    m_fontEntry.name = cleanName(m_fontEntry.name);
    m_fonts.insert(m_fontNumber, m_fontEntry);
  }
  m_fontEntry = Font();
  m_fontNumber = -1;
}

void Reader::textBytes(const char *p, qsizetype n) {
  switch (m_state.dest) {
  case Dest::Normal:
    if (m_state.ch.hidden)
      return;
    syncRun();
    m_bytes.append(p, n);
    m_swallowPar = false;
    return;
  case Dest::FontTable: {
    if (m_fontNumber < 0)
      return;
    qint32 cp = m_fontEntry.codePage ? m_fontEntry.codePage : codePageOfCharset(m_fontEntry.charset);
    if (cp == 0)
      cp = m_docCp;
    const char *semi = static_cast<const char *>(memchr(p, ';', size_t(n)));
    const qsizetype take = semi ? semi - p : n;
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
        if (m_red < 0 && m_green < 0 && m_blue < 0)
          m_colors.append(QColor());
        else
          m_colors.append(QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255), std::clamp(m_blue, 0, 255)));
        m_red = m_green = m_blue = -1;
      }
    return;
  case Dest::StyleEntry: {
    if (m_styleNameDone)
      return;
    const QString text = CodePage::get(m_docCp).decode(p, n);
    const qsizetype semi = text.indexOf(QLatin1Char(';'));
    m_styleEntry.name += semi < 0 ? text : text.left(semi);
    m_styleNameDone = semi >= 0;
    return;
  }
  case Dest::LevelText:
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
  m_text += CodePage::get(m_runCp).decode(m_bytes);
  m_bytes.clear();
}

void Reader::closeRun() {
  flushBytes();
  m_runOpen = false;
  if (m_text.isEmpty())
    return;
  sanitize(m_text);
  if (!m_text.isEmpty())
    m_para.append(Run{m_text, charFormat(m_runState, true), false});
  m_text.clear();
}

const Font *Reader::font(qint32 number) const {
  auto it = m_fonts.constFind(number >= 0 ? number : m_deff);
  if (it == m_fonts.constEnd())
    it = m_fonts.constFind(m_deff);
  return it == m_fonts.constEnd() ? nullptr : &it.value();
}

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
  if (index <= 0 || index >= m_colors.size())
    return QColor();
  return m_colors.at(index);
}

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
  if (withLink && ch.href >= 0 && ch.href < m_hrefs.size()) {
    f.setAnchor(true);
    f.setAnchorHref(m_hrefs.at(ch.href));
  }
  return f;
}

void Reader::listFor(const ParaState &pa, ParaOut &out) const {
  if (pa.ls > 0) {
    const qint32 level = std::clamp(pa.ilvl, 0, 8);
    const ListLevel *def = nullptr;
    if (auto it = m_listById.constFind(m_overrides.value(pa.ls, -1)); it != m_listById.constEnd()) {
      const ListDef &l = m_listDefs.at(*it);
      if (!l.levels.isEmpty())
        def = &l.levels.at(std::min<qsizetype>(level, l.levels.size() - 1));
    }
    QTextListFormat f;
    f.setIndent(level + 1);
    if (!def || def->nfc == 23) {
      f.setStyle(def ? bulletStyle(def->text.mid(1)) : QTextListFormat::ListDisc);
    } else if (def->nfc == 255) {
      return; // a level without a number: not a list item to Qt
    } else {
      f.setStyle(numberStyle(def->nfc));
      QString prefix, suffix;
      levelAffixes(def->text, prefix, suffix);
      prefix = cleanName(prefix, false);
      suffix = cleanName(suffix, false);
      if (!prefix.isEmpty())
        f.setNumberPrefix(prefix);
      if (suffix != QLatin1String("."))
        f.setNumberSuffix(suffix);
    }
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
      sides |= (1 << k);
      if (!first)
        first = &pa.borders[k];
    }
  if (sides) {
    b.setProperty(ParagraphBorderSides, sides);
    b.setProperty(ParagraphBorderWidth, twipsToPx(std::max(first->width, 15)));
    if (const QColor c = color(first->color); c.isValid())
      b.setProperty(ParagraphBorderColor, c);
  }
  return b;
}

void Reader::endParagraph(bool inCell, bool pageAfter) {
  closeRun();
  ParaOut out;
  out.runs = std::move(m_para);
  m_para.clear();
  listFor(m_state.pa, out);
  out.block = blockFormat(m_state.pa, out.listKey.isEmpty() ? nullptr : &out.listFormat);
  if (pageAfter)
    out.block.setPageBreakPolicy(out.block.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysAfter);
  out.blockChar = charFormat(m_state.ch, false);
  if (inCell || m_state.pa.intbl || m_state.pa.itap > 0) {
    m_cell.paras.append(std::move(out));
    return;
  }
  if (!m_rows.isEmpty() || !m_rowCells.isEmpty() || !m_cell.paras.isEmpty())
    writeTable();
  writeParagraph(m_cursor, m_blockUsed, out);
}

void Reader::endCell() {
  endParagraph(true);
  m_rowCells.append(std::move(m_cell));
  m_cell = CellOut();
}

void Reader::endRow() {
  if (!paragraphEmpty()) {
    endCell();
  } else if (!m_cell.paras.isEmpty()) {
    m_rowCells.append(std::move(m_cell));
    m_cell = CellOut();
  }
  if (m_rowCells.isEmpty())
    return;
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
  while (m_stack.size() > (m_implicitGroup ? 1 : 0)) {
    const State child = m_state;
    m_state = m_stack.takeLast();
    afterPop(child);
    if (!inner && m_state.dest == Dest::Normal)
      inner = m_state;
  }
  if (inner) {
    m_state.ch = inner->ch;
    m_state.pa = inner->pa;
  }
  if (!paragraphEmpty())
    endParagraph(false);
  if (!m_cell.paras.isEmpty() || !m_rowCells.isEmpty())
    endRow();
  if (!m_rows.isEmpty())
    writeTable();
}

Border *Reader::borderSide(int side) {
  switch (m_borderTarget) {
  case BorderTarget::Para: return &m_state.pa.borders[side];
  case BorderTarget::Cell: return &m_cellDef.borders[side];
  case BorderTarget::Row: return &m_rowDef.borders[side];
  default: return nullptr;
  }
}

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

void Reader::handleWord(std::string_view word, bool hasParam, qint32 param) {
  const bool star = m_star;
  m_star = false;
  const auto &table = keywords();
  const auto found = table.find(word);
  const Kw kw = found == table.end() ? Kw::Unknown : found->second;
  if (m_firstWord) {
    m_firstWord = false;
    if (kw != Kw::rtf && !m_implicitGroup)
      problem(Problem::MissingHeader, m_pos, QStringLiteral("Text nezačíná hlavičkou RTF „{\\rtf“."));
  }
  if (kw == Kw::bin && m_state.dest != Dest::Picture) {
    // Binary data is skipped by its length wherever it stands; its bytes are never RTF.
    const qsizetype want = std::max<qint64>(0, param);
    if (want > m_data.size() - m_pos)
      problem(Problem::BinaryOverrun, m_pos,
              QStringLiteral("Binární data na pozici %1 přesahují konec dokumentu.").arg(m_pos));
    m_pos += std::min<qsizetype>(want, m_data.size() - m_pos);
    return;
  }
  if (star && !knownAfterStar(kw)) {
    m_state.dest = Dest::Skip;
    return;
  }
  if (m_state.dest == Dest::Skip)
    return;
  ++m_gen;
  const bool on = !hasParam || param != 0;
  State &st = m_state;
  CharState &ch = st.ch;
  ParaState &pa = st.pa;
  const Dest dest = st.dest;

  switch (kw) {
  case Kw::Unknown:
  case Kw::rtf:
    return;
  case Kw::skipDest:
    st.dest = Dest::Skip;
    return;
  case Kw::ansi:
    break;
  case Kw::mac:
    m_docCp = 10000;
    break;
  case Kw::pc:
    m_docCp = 437;
    break;
  case Kw::pca:
    m_docCp = 850;
    break;
  case Kw::ansicpg:
    if (param > 0)
      m_docCp = param;
    break;
  case Kw::deff:
    m_deff = param;
    break;
  case Kw::paperw:
    if (param > 0)
      m_result.page.paperWidth = param;
    break;
  case Kw::paperh:
    if (param > 0)
      m_result.page.paperHeight = param;
    break;
  case Kw::margl:
    m_result.page.marginLeft = std::max(0, param);
    break;
  case Kw::margr:
    m_result.page.marginRight = std::max(0, param);
    break;
  case Kw::margt:
    m_result.page.marginTop = std::max(0, param);
    break;
  case Kw::margb:
    m_result.page.marginBottom = std::max(0, param);
    break;
  case Kw::uc:
    st.uc = qint16(std::clamp(param, 0, 10));
    break;
  case Kw::u:
    textChar(param < -32768 || param > 65535 ? char16_t(0xFFFD) : char16_t(param < 0 ? param + 65536 : param));
    m_ucSkip = st.uc;
    break;

  case Kw::fonttbl:
    st.dest = Dest::FontTable;
    m_fontTableDepth = m_stack.size();
    break;
  case Kw::colortbl:
    st.dest = Dest::ColorTable;
    m_colors.clear();
    m_red = m_green = m_blue = -1;
    break;
  case Kw::stylesheet:
    st.dest = Dest::StyleSheet;
    break;
  case Kw::listtable:
    st.dest = Dest::ListTable;
    break;
  case Kw::listoverridetable:
    st.dest = Dest::ListOverrideTable;
    break;
  case Kw::list:
    if (dest == Dest::ListTable) {
      st.dest = Dest::List;
      m_listDefs.append(ListDef());
    }
    break;
  case Kw::listlevel:
    if (dest == Dest::List && !m_listDefs.isEmpty()) {
      st.dest = Dest::ListLevel;
      m_listDefs.last().levels.append(ListLevel());
    }
    break;
  case Kw::listid:
    if (dest == Dest::List && !m_listDefs.isEmpty()) {
      m_listDefs.last().id = param;
      if (!m_listById.contains(param))
        m_listById.insert(param, m_listDefs.size() - 1);
    }
    else if (dest == Dest::ListOverride)
      m_overrideId = param;
    break;
  case Kw::levelnfc:
    if (dest == Dest::ListLevel && !m_listDefs.isEmpty() && !m_listDefs.last().levels.isEmpty())
      m_listDefs.last().levels.last().nfc = param;
    break;
  case Kw::levelstartat:
    break;
  case Kw::leveltext:
    if (dest == Dest::ListLevel) {
      st.dest = Dest::LevelText;
      m_levelText.clear();
    } else {
      st.dest = Dest::Skip;
    }
    break;
  case Kw::listoverride:
    if (dest == Dest::ListOverrideTable) {
      st.dest = Dest::ListOverride;
      m_overrideLs = 0;
      m_overrideId = 0;
    }
    break;
  case Kw::ls:
    if (dest == Dest::ListOverride)
      m_overrideLs = param;
    else
      pa.ls = param;
    break;
  case Kw::ilvl:
    pa.ilvl = param;
    break;

  case Kw::pict:
    st.dest = Dest::Picture;
    m_pict = Picture();
    m_pict.depth = qint32(m_stack.size());
    break;
  case Kw::pngblip: m_pict.kind = "png"; break;
  case Kw::jpegblip: m_pict.kind = "jpeg"; break;
  case Kw::emfblip: m_pict.kind = "emf"; break;
  case Kw::wmetafile:
    m_pict.kind = "wmf";
    m_pict.mapMode = param;
    break;
  case Kw::dibitmap: m_pict.kind = "dib"; break;
  case Kw::wbitmap: m_pict.kind = "wbitmap"; break;
  case Kw::macpict: m_pict.kind = "macpict"; break;
  case Kw::pmmetafile: m_pict.kind = "pmmetafile"; break;
  case Kw::picw: m_pict.picw = param; break;
  case Kw::pich: m_pict.pich = param; break;
  case Kw::picwgoal: m_pict.goalw = param; break;
  case Kw::pichgoal: m_pict.goalh = param; break;
  case Kw::picscalex: m_pict.scalex = param; break;
  case Kw::picscaley: m_pict.scaley = param; break;
  case Kw::bin: {
    const qsizetype want = std::max<qint64>(0, param);
    const qsizetype have = m_data.size() - m_pos;
    if (want > have)
      problem(Problem::BinaryOverrun, m_pos,
              QStringLiteral("Binární data na pozici %1 přesahují konec dokumentu.").arg(m_pos));
    const qsizetype take = std::min(want, have);
    m_pict.binary.append(m_data.constData() + m_pos, take);
    m_pos += take;
    break;
  }

  case Kw::field:
    m_fields.append(Field{qint32(m_stack.size()), QString()});
    break;
  case Kw::fldinst:
    st.dest = m_fields.isEmpty() ? Dest::Skip : Dest::FieldInst;
    break;
  case Kw::fldrslt:
    if (!m_fields.isEmpty()) {
      const QString href = cleanName(parseHyperlink(m_fields.last().instruction));
      if (!href.isEmpty()) {
        m_hrefs.append(href);
        ch.href = qint32(m_hrefs.size() - 1);
      }
    }
    break;
  case Kw::shp:
    break;
  case Kw::shpinst:
    st.dest = Dest::ShapeInst;
    break;
  case Kw::sp:
    if (dest != Dest::ShapeInst)
      st.dest = Dest::Skip;
    break;
  case Kw::sn:
    if (dest == Dest::ShapeInst) {
      st.dest = Dest::ShapeName;
      m_shapeName.clear();
    } else {
      st.dest = Dest::Skip;
    }
    break;
  case Kw::sv:
    // Only the picture of a floating picture shape is taken; other shape properties are not text.
    st.dest = (dest == Dest::ShapeInst && m_shapeName.trimmed() == QLatin1String("pib")) ? Dest::Normal : Dest::Skip;
    break;
  case Kw::shppict:
    break;
  case Kw::pn:
    st.dest = Dest::PnProps;
    pa.pn = PnState();
    break;
  case Kw::pntxtb:
    st.dest = Dest::PnTextBefore;
    pa.pn.prefix.clear();
    break;
  case Kw::pntxta:
    st.dest = Dest::PnTextAfter;
    pa.pn.suffix.clear();
    break;
  case Kw::pnlvlblt:
    pa.pn.kind = PnBullet;
    pa.pn.level = 1;
    break;
  case Kw::pnlvlbody:
    if (pa.pn.kind == PnNone || pa.pn.kind == PnBullet)
      pa.pn.kind = PnDecimal;
    pa.pn.level = 1;
    break;
  case Kw::pnlvl:
    if (pa.pn.kind == PnNone || pa.pn.kind == PnBullet)
      pa.pn.kind = PnDecimal;
    pa.pn.level = qint8(std::clamp(param, 1, 9));
    break;
  case Kw::pnlvlcont:
    pa.pn.kind = PnNone;
    break;
  case Kw::pndec:
    if (pa.pn.kind != PnBullet)
      pa.pn.kind = PnDecimal;
    break;
  case Kw::pnucrm:
    if (pa.pn.kind != PnBullet)
      pa.pn.kind = PnUpperRoman;
    break;
  case Kw::pnlcrm:
    if (pa.pn.kind != PnBullet)
      pa.pn.kind = PnLowerRoman;
    break;
  case Kw::pnucltr:
    if (pa.pn.kind != PnBullet)
      pa.pn.kind = PnUpperLetter;
    break;
  case Kw::pnlcltr:
    if (pa.pn.kind != PnBullet)
      pa.pn.kind = PnLowerLetter;
    break;

  case Kw::f:
    if (dest == Dest::FontTable) {
      finishFont();
      m_fontNumber = param;
      m_fontEntry = Font();
    } else {
      ch.font = param;
    }
    break;
  case Kw::fcharset:
    if (dest == Dest::FontTable)
      m_fontEntry.charset = param;
    break;
  case Kw::cpg:
    if (dest == Dest::FontTable)
      m_fontEntry.codePage = param;
    break;
  case Kw::red:
    if (dest == Dest::ColorTable)
      m_red = param;
    break;
  case Kw::green:
    if (dest == Dest::ColorTable)
      m_green = param;
    break;
  case Kw::blue:
    if (dest == Dest::ColorTable)
      m_blue = param;
    break;
  case Kw::s:
    if (dest == Dest::StyleEntry) {
      m_styleNumber = param;
      m_styleType = 0;
    } else if (auto it = m_paraStyles.constFind(param); it != m_paraStyles.constEnd()) {
      const bool intbl = pa.intbl;
      const qint32 itap = pa.itap;
      const qint32 href = ch.href;
      pa = it->pa;
      pa.intbl = intbl;
      pa.itap = itap;
      ch = it->ch;
      ch.href = href;
      pa.style = param;
    } else {
      pa.style = param;
    }
    break;
  case Kw::cs:
    if (dest == Dest::StyleEntry) {
      m_styleNumber = param;
      m_styleType = 1;
    } else if (auto it = m_charStyles.constFind(param); it != m_charStyles.constEnd()) {
      const qint32 href = ch.href;
      ch = it->ch;
      ch.href = href;
      ch.charStyle = param;
    }
    break;
  case Kw::ds:
  case Kw::ts:
    if (dest == Dest::StyleEntry)
      m_styleType = 2;
    break;

  case Kw::plain: {
    const qint32 href = ch.href;
    ch = CharState();
    ch.href = href;
    break;
  }
  case Kw::b: ch.bold = on; break;
  case Kw::i: ch.italic = on; break;
  case Kw::ul: ch.underline = on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline; break;
  case Kw::ulnone: ch.underline = QTextCharFormat::NoUnderline; break;
  case Kw::uld: ch.underline = QTextCharFormat::DotLine; break;
  case Kw::uldash: ch.underline = QTextCharFormat::DashUnderline; break;
  case Kw::uldashd: ch.underline = QTextCharFormat::DashDotLine; break;
  case Kw::uldashdd: ch.underline = QTextCharFormat::DashDotDotLine; break;
  case Kw::ulwave: ch.underline = QTextCharFormat::WaveUnderline; break;
  case Kw::strike:
  case Kw::striked: ch.strike = on; break;
  case Kw::fs:
    if (param > 0)
      ch.halfPoints = std::min(param, 3276);
    break;
  case Kw::cf: ch.fg = param; break;
  case Kw::cb:
  case Kw::highlight:
  case Kw::chcbpat: ch.bg = param; break;
  case Kw::super: ch.valign = on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal; break;
  case Kw::sub: ch.valign = on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal; break;
  case Kw::nosupersub: ch.valign = QTextCharFormat::AlignNormal; break;
  case Kw::caps: ch.caps = on ? QFont::AllUppercase : QFont::MixedCase; break;
  case Kw::scaps: ch.caps = on ? QFont::SmallCaps : QFont::MixedCase; break;
  case Kw::v: ch.hidden = on; break;

  case Kw::par:
    if (dest != Dest::Normal)
      break;
    if (m_swallowPar && paragraphEmpty()) {
      m_swallowPar = false;
      break;
    }
    m_swallowPar = false;
    endParagraph(false);
    break;
  case Kw::line: textChar(QChar::LineSeparator); break;
  case Kw::tab: textChar('\t'); break;
  case Kw::page:
    if (dest != Dest::Normal || pa.intbl || pa.itap > 0)
      break;
    endParagraph(false, true);
    m_swallowPar = true;
    break;
  case Kw::sect:
    if (dest == Dest::Normal && !paragraphEmpty())
      endParagraph(false);
    break;
  case Kw::cell:
    if (dest == Dest::Normal)
      endCell();
    break;
  case Kw::nestcell:
    if (dest == Dest::Normal)
      endParagraph(true);
    break;
  case Kw::row:
    if (dest == Dest::Normal)
      endRow();
    break;
  case Kw::emdash: textChar(0x2014); break;
  case Kw::endash: textChar(0x2013); break;
  case Kw::emspace: textChar(0x2003); break;
  case Kw::enspace: textChar(0x2002); break;
  case Kw::qmspace: textChar(0x2005); break;
  case Kw::bullet: textChar(0x2022); break;
  case Kw::lquote: textChar(0x2018); break;
  case Kw::rquote: textChar(0x2019); break;
  case Kw::ldblquote: textChar(0x201C); break;
  case Kw::rdblquote: textChar(0x201D); break;
  case Kw::zwj: textChar(0x200D); break;
  case Kw::zwnj: textChar(0x200C); break;
  case Kw::ltrmark: textChar(0x200E); break;
  case Kw::rtlmark: textChar(0x200F); break;

  case Kw::pard: {
    const qint32 style = dest == Dest::StyleEntry ? pa.style : -1;
    pa = ParaState();
    pa.style = style;
    m_borderTarget = BorderTarget::None;
    break;
  }
  case Kw::ql: pa.align = 0; break;
  case Kw::qc: pa.align = 1; break;
  case Kw::qr: pa.align = 2; break;
  case Kw::qj: pa.align = 3; break;
  case Kw::li: pa.li = param; break;
  case Kw::ri: pa.ri = param; break;
  case Kw::fi: pa.fi = param; break;
  case Kw::sb: pa.sb = param; break;
  case Kw::sa: pa.sa = param; break;
  case Kw::sl: pa.sl = param; break;
  case Kw::slmult: pa.slmult = on; break;
  case Kw::intbl: pa.intbl = on; break;
  case Kw::itap: pa.itap = param; break;
  case Kw::pagebb: pa.pagebb = on; break;
  case Kw::keep: pa.keep = on; break;
  case Kw::cbpat: pa.cbpat = param; break;
  case Kw::tqr: pa.pendingTab = QTextOption::RightTab; break;
  case Kw::tqc: pa.pendingTab = QTextOption::CenterTab; break;
  case Kw::tqdec: pa.pendingTab = QTextOption::DelimiterTab; break;
  case Kw::tb: pa.pendingTab = QTextOption::LeftTab; break;
  case Kw::tx:
    if (pa.tabs.size() < 64)
      pa.tabs.append(QTextOption::Tab(twipsToPx(std::max(0, param)), QTextOption::TabType(pa.pendingTab),
                                      pa.pendingTab == QTextOption::DelimiterTab ? QChar('.') : QChar()));
    pa.pendingTab = QTextOption::LeftTab;
    break;
  case Kw::rtlpar: pa.rtl = true; break;
  case Kw::ltrpar: pa.rtl = false; break;

  case Kw::brdrt: m_borderTarget = BorderTarget::Para; m_borderSide = 0; break;
  case Kw::brdrl: m_borderTarget = BorderTarget::Para; m_borderSide = 1; break;
  case Kw::brdrb: m_borderTarget = BorderTarget::Para; m_borderSide = 2; break;
  case Kw::brdrr: m_borderTarget = BorderTarget::Para; m_borderSide = 3; break;
  case Kw::box: m_borderTarget = BorderTarget::ParaBox; break;
  case Kw::brdrbtw: m_borderTarget = BorderTarget::None; break;
  case Kw::clbrdrt: m_borderTarget = BorderTarget::Cell; m_borderSide = 0; break;
  case Kw::clbrdrl: m_borderTarget = BorderTarget::Cell; m_borderSide = 1; break;
  case Kw::clbrdrb: m_borderTarget = BorderTarget::Cell; m_borderSide = 2; break;
  case Kw::clbrdrr: m_borderTarget = BorderTarget::Cell; m_borderSide = 3; break;
  case Kw::trbrdrt: m_borderTarget = BorderTarget::Row; m_borderSide = 0; break;
  case Kw::trbrdrl: m_borderTarget = BorderTarget::Row; m_borderSide = 1; break;
  case Kw::trbrdrb: m_borderTarget = BorderTarget::Row; m_borderSide = 2; break;
  case Kw::trbrdrr: m_borderTarget = BorderTarget::Row; m_borderSide = 3; break;
  case Kw::trbrdrh: m_borderTarget = BorderTarget::Row; m_borderSide = 4; break;
  case Kw::trbrdrv: m_borderTarget = BorderTarget::Row; m_borderSide = 5; break;
  case Kw::brdrs:
  case Kw::brdrth:
  case Kw::brdrhair:
    setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_Solid; });
    break;
  case Kw::brdrdb:
  case Kw::brdrtriple:
    setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_Double; });
    break;
  case Kw::brdrdot: setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_Dotted; }); break;
  case Kw::brdrdash: setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_Dashed; }); break;
  case Kw::brdrdashd: setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_DotDash; }); break;
  case Kw::brdrdashdd: setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_DotDotDash; }); break;
  case Kw::brdrengrave: setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_Groove; }); break;
  case Kw::brdremboss: setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_Ridge; }); break;
  case Kw::brdrinset: setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_Inset; }); break;
  case Kw::brdroutset: setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_Outset; }); break;
  case Kw::brdrnone: setBorder([](Border &b) { b.style = QTextFrameFormat::BorderStyle_None; }); break;
  case Kw::brdrw: setBorder([param](Border &b) { b.width = std::clamp(param, 0, 1440); }); break;
  case Kw::brdrcf: setBorder([param](Border &b) { b.color = param; }); break;

  case Kw::trowd:
    m_rowDef = RowDef();
    m_cellDef = CellDef();
    m_borderTarget = BorderTarget::None;
    break;
  case Kw::trgaph: m_rowDef.gaph = std::clamp(param, 0, 1440); break;
  case Kw::trleft: m_rowDef.left = param; break;
  case Kw::trql: m_rowDef.align = 0; break;
  case Kw::trqc: m_rowDef.align = 1; break;
  case Kw::trqr: m_rowDef.align = 2; break;
  case Kw::trhdr: m_rowDef.header = on; break;
  case Kw::trspdl: m_rowDef.spacing = std::clamp(param, 0, 1440); break;
  case Kw::trspdfl: m_rowDef.spacingTwips = param == 3; break;
  case Kw::clcbpat: m_cellDef.cbpat = param; break;
  case Kw::clcfpat: m_cellDef.cfpat = param; break;
  case Kw::clshdng: m_cellDef.shading = std::clamp(param, 0, 10000); break;
  case Kw::clvmgf: m_cellDef.vmergeFirst = true; break;
  case Kw::clvmrg: m_cellDef.vmergeCont = true; break;
  case Kw::clmgf: m_cellDef.hmergeFirst = true; break;
  case Kw::clmrg: m_cellDef.hmergeCont = true; break;
  case Kw::clvertalc: m_cellDef.valign = QTextCharFormat::AlignMiddle; break;
  case Kw::clvertalb: m_cellDef.valign = QTextCharFormat::AlignBottom; break;
  case Kw::clftsWidth: m_cellDef.widthType = qint8(std::clamp(param, 0, 3)); break;
  case Kw::clwWidth: m_cellDef.width = std::max(0, param); break;
  case Kw::cellx:
    if (m_rowDef.cells.size() < kMaxColumns) {
      m_cellDef.right = param;
      m_rowDef.cells.append(m_cellDef);
    }
    m_cellDef = CellDef();
    m_borderTarget = BorderTarget::None;
    break;
  }
}

void Reader::writeParagraph(QTextCursor &cursor, bool &used, const ParaOut &para) {
  if (used) {
    cursor.insertBlock(para.block, para.blockChar);
  } else if (m_intoParagraph || (m_inserting && para.runs.isEmpty())) {
    used = true;
  } else if (cursor.currentTable()) {
    // The mark of a cell's first block is the cell's own format: only the font goes into it.
    cursor.setBlockFormat(para.block);
    QTextCharFormat font = para.blockChar;
    font.clearProperty(QTextFormat::BackgroundBrush);
    font.clearProperty(QTextFormat::TextVerticalAlignment);
    cursor.mergeBlockCharFormat(font);
    used = true;
  } else {
    cursor.setBlockFormat(para.block);
    cursor.setBlockCharFormat(para.blockChar);
    used = true;
  }
  for (const Run &run : para.runs) {
    if (run.image)
      cursor.insertImage(run.format.toImageFormat());
    else
      cursor.insertText(run.text, run.format);
  }
  if (para.listKey.isEmpty()) {
    // Old-style numbering restarts after a paragraph that is not numbered.
    m_pnLists.clear();
    return;
  }
  QHash<QString, QTextList *> &lists = para.listKey.startsWith(QLatin1String("pn:")) ? m_pnLists : m_lists;
  if (QTextList *list = lists.value(para.listKey))
    list->add(cursor.block());
  else
    lists.insert(para.listKey, cursor.createList(para.listFormat));
}

void Reader::writeTable() {
  if (!m_cell.paras.isEmpty() || !m_rowCells.isEmpty())
    endRow();
  QList<RowOut> rows = std::move(m_rows);
  m_rows.clear();
  if (rows.isEmpty())
    return;

  // The grid: every cell edge of every row is a column boundary.
  struct Placed {
    qint32 row, col, rowSpan, colSpan;
    const CellDef *def;
    CellOut *cell;
  };
  // Edges in 64 bits: a cell one twip past another at the end of the 32-bit range stays a cell of its own.
  QList<qint64> edges;
  QList<QList<QPair<qint64, qint64>>> spans(rows.size());
  for (qsizetype r = 0; r < rows.size(); ++r) {
    RowOut &row = rows[r];
    while (row.def.cells.size() < row.cells.size()) {
      CellDef extra;
      extra.right = qint32(std::min<qint64>(
          qint64(row.def.cells.isEmpty() ? row.def.left : row.def.cells.last().right) + 1440, std::numeric_limits<qint32>::max()));
      row.def.cells.append(extra);
    }
    qint64 prev = row.def.left;
    edges.append(prev);
    for (qsizetype c = 0; c < row.cells.size(); ++c) {
      qint64 right = row.def.cells.at(c).right;
      if (right <= prev)
        right = prev + 1;
      spans[r].append({prev, right});
      edges.append(right);
      prev = right;
    }
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  while (edges.size() > kMaxColumns + 1)
    edges.removeLast();
  const qint32 columns = std::max<qint32>(1, qint32(edges.size()) - 1);
  auto column = [&](qint64 edge) {
    const auto it = std::lower_bound(edges.begin(), edges.end(), edge);
    return std::min<qint32>(qint32(it - edges.begin()), columns);
  };

  QList<Placed> placed;
  QList<qint32> verticalHead(columns, -1);
  for (qsizetype r = 0; r < rows.size(); ++r) {
    RowOut &row = rows[r];
    qint32 lastInRow = -1;
    for (qsizetype c = 0; c < row.cells.size(); ++c) {
      const CellDef &def = row.def.cells.at(c);
      const qint32 first = std::min(column(spans[r][c].first), columns - 1);
      const qint32 span = std::max(1, column(spans[r][c].second) - first);
      if (def.hmergeCont && lastInRow >= 0) {
        Placed &p = placed[lastInRow];
        p.colSpan = std::max(p.colSpan, first + span - p.col);
        continue;
      }
      if (def.vmergeCont && verticalHead[first] >= 0 && placed[verticalHead[first]].colSpan == span &&
          placed[verticalHead[first]].row + placed[verticalHead[first]].rowSpan == r) {
        ++placed[verticalHead[first]].rowSpan;
        continue;
      }
      placed.append(Placed{qint32(r), first, 1, span, &def, &row.cells[c]});
      lastInRow = qint32(placed.size() - 1);
      verticalHead[first] = def.vmergeFirst ? lastInRow : -1;
    }
  }

  const RowDef &firstRow = rows.first().def;
  QTextTableFormat tf;
  tf.setBorderCollapse(true);
  tf.setCellSpacing(firstRow.spacingTwips ? twipsToPx(firstRow.spacing) : 0);
  tf.setCellPadding(twipsToPx(firstRow.gaph));
  if (firstRow.left > 0)
    tf.setLeftMargin(twipsToPx(firstRow.left));
  if (firstRow.align == 1)
    tf.setAlignment(Qt::AlignHCenter);
  else if (firstRow.align == 2)
    tf.setAlignment(Qt::AlignRight);
  int header = 0;
  while (header < rows.size() && rows.at(header).def.header)
    ++header;
  if (header > 0)
    tf.setHeaderRowCount(header);

  // Column widths: the type a single-column cell declares, else the grid's own width.
  QList<QTextLength> widths;
  for (qint32 c = 0; c < columns; ++c) {
    QTextLength width(QTextLength::FixedLength, twipsToPx(edges.at(c + 1) - edges.at(c)));
    for (const Placed &p : std::as_const(placed))
      if (p.col == c && p.colSpan == 1 && p.def->widthType != 0) {
        if (p.def->widthType == 1)
          width = QTextLength(QTextLength::VariableLength, 0);
        else if (p.def->widthType == 2)
          width = QTextLength(QTextLength::PercentageLength, p.def->width / 50.0);
        else if (p.def->width > 0)
          width = QTextLength(QTextLength::FixedLength, twipsToPx(p.def->width));
        break;
      }
    widths.append(width);
  }
  tf.setColumnWidthConstraints(widths);

  // Borders: one set for the whole table when every cell has the same on every side.
  auto cellBorder = [&](const Placed &p, int side) {
    if (p.def->hasBorder)
      return p.def->borders[side];
    const RowDef &rd = rows.at(p.row).def;
    const bool inner = side == 0 ? p.row > 0
                       : side == 2 ? p.row + p.rowSpan < rows.size()
                       : side == 1 ? p.col > 0
                                   : p.col + p.colSpan < columns;
    const Border &outer = rd.borders[side];
    const Border &in = rd.borders[side == 0 || side == 2 ? 4 : 5];
    return inner && in.style != 0 ? in : outer;
  };
  bool uniform = true;
  const Border reference = placed.isEmpty() ? Border() : cellBorder(placed.first(), 0);
  // Colours compare by value: two entries of the colour table may hold the same colour.
  auto same = [&](const Border &x, const Border &y) {
    return x.style == y.style &&
           (x.style == 0 || (std::max(x.width, 15) == std::max(y.width, 15) && color(x.color) == color(y.color)));
  };
  for (const Placed &p : std::as_const(placed))
    for (int side = 0; side < 4 && uniform; ++side)
      uniform = same(cellBorder(p, side), reference);
  if (uniform && reference.style != QTextFrameFormat::BorderStyle_None) {
    tf.setBorder(twipsToPx(std::max(reference.width, 15)));
    tf.setBorderStyle(qtBorderStyle(reference.style));
    if (const QColor c = color(reference.color); c.isValid())
      tf.setBorderBrush(c);
  } else {
    tf.setBorder(0);
  }

  QTextTable *table = m_cursor.insertTable(int(rows.size()), columns, tf);
  QList<QList<bool>> taken(rows.size(), QList<bool>(columns, false));
  for (const Placed &p : std::as_const(placed)) {
    bool free = true;
    for (qint32 r = p.row; r < p.row + p.rowSpan && free; ++r)
      for (qint32 c = p.col; c < p.col + p.colSpan && free; ++c)
        free = !taken[r][c];
    const qint32 rs = free ? p.rowSpan : 1;
    const qint32 cs = free ? p.colSpan : 1;
    if (taken[p.row][p.col])
      continue; // overlapping merges: the cell's text is not placed twice
    for (qint32 r = p.row; r < p.row + rs; ++r)
      for (qint32 c = p.col; c < p.col + cs; ++c)
        taken[r][c] = true;
    if (rs > 1 || cs > 1)
      table->mergeCells(p.row, p.col, rs, cs);
    QTextTableCell cell = table->cellAt(p.row, p.col);
    QTextTableCellFormat cf;
    QColor shade = color(p.def->cbpat);
    if (p.def->shading > 0) {
      // Pattern shading as a single colour: the pattern colour over the background by the given share.
      const QColor base = shade.isValid() ? shade : QColor(Qt::white);
      const QColor pattern = color(p.def->cfpat).isValid() ? color(p.def->cfpat) : QColor(Qt::black);
      const double k = p.def->shading / 10000.0;
      shade = QColor(qRound(base.red() * (1 - k) + pattern.red() * k), qRound(base.green() * (1 - k) + pattern.green() * k),
                     qRound(base.blue() * (1 - k) + pattern.blue() * k));
    }
    if (shade.isValid())
      cf.setBackground(shade);
    if (p.def->valign != QTextCharFormat::AlignTop)
      cf.setVerticalAlignment(QTextCharFormat::VerticalAlignment(p.def->valign));
    if (!uniform) {
      const Border top = cellBorder(p, 0), left = cellBorder(p, 1), bottom = cellBorder(p, 2), right = cellBorder(p, 3);
      auto width = [](const Border &b) { return b.style ? twipsToPx(std::max(b.width, 15)) : 0.0; };
      cf.setTopBorder(width(top));
      cf.setLeftBorder(width(left));
      cf.setBottomBorder(width(bottom));
      cf.setRightBorder(width(right));
      cf.setTopBorderStyle(qtBorderStyle(top.style));
      cf.setLeftBorderStyle(qtBorderStyle(left.style));
      cf.setBottomBorderStyle(qtBorderStyle(bottom.style));
      cf.setRightBorderStyle(qtBorderStyle(right.style));
      if (const QColor c = color(top.color); c.isValid())
        cf.setTopBorderBrush(c);
      if (const QColor c = color(left.color); c.isValid())
        cf.setLeftBorderBrush(c);
      if (const QColor c = color(bottom.color); c.isValid())
        cf.setBottomBorderBrush(c);
      if (const QColor c = color(right.color); c.isValid())
        cf.setRightBorderBrush(c);
    }
    cell.setFormat(cf);
    QTextCursor cc = cell.firstCursorPosition();
    bool used = false;
    for (const ParaOut &para : std::as_const(p.cell->paras))
      writeParagraph(cc, used, para);
  }
  m_cursor.setPosition(table->lastPosition() + 1);
  m_blockUsed = false;
}

QImage placeholder(int width, int height) {
  QImage image(std::clamp(width, 1, kMaxPlaceholder), std::clamp(height, 1, kMaxPlaceholder), QImage::Format_RGB32);
  image.fill(QColor(0xEE, 0xEE, 0xEE));
  QPainter p(&image);
  p.setPen(QColor(0x99, 0x99, 0x99));
  p.drawRect(0, 0, image.width() - 1, image.height() - 1);
  p.drawLine(0, 0, image.width() - 1, image.height() - 1);
  p.drawLine(0, image.height() - 1, image.width() - 1, 0);
  return image;
}

// A device-independent bitmap becomes a BMP file by its 14-byte file header.
QByteArray bmpFromDib(const QByteArray &dib) {
  if (dib.size() < 40)
    return {};
  const quint32 headerSize = qFromLittleEndian<quint32>(dib.constData());
  const quint16 bits = qFromLittleEndian<quint16>(dib.constData() + 14);
  quint32 colors = dib.size() >= 36 ? qFromLittleEndian<quint32>(dib.constData() + 32) : 0;
  if (colors == 0 && bits <= 8)
    colors = 1u << bits;
  const quint32 offset = 14 + headerSize + colors * 4;
  QByteArray bmp("BM");
  bmp.resize(14);
  qToLittleEndian<quint32>(quint32(14 + dib.size()), bmp.data() + 2);
  qToLittleEndian<quint32>(0, bmp.data() + 6);
  qToLittleEndian<quint32>(offset, bmp.data() + 10);
  return bmp + dib;
}

void Reader::finishPicture() {
  Picture pict = std::move(m_pict);
  m_pict = Picture();
  QByteArray data = pict.binary;
  if (data.isEmpty()) {
    if (pict.hex.size() % 2)
      pict.hex.chop(1);
    data = QByteArray::fromHex(pict.hex);
  }
  if (data.isEmpty() || m_state.dest != Dest::Normal)
    return;
  QByteArray kind = pict.kind;
  QImage image;
  if (kind == "png" || kind == "jpeg" || kind == "dib") {
    if (kind == "dib") {
      image.loadFromData(bmpFromDib(data), "BMP");
      if (!image.isNull()) {
        data = encodeImage(image);
        kind = "png";
      }
    } else if (!image.loadFromData(data, kind == "png" ? "PNG" : "JPEG")) {
      image.loadFromData(data);
    }
    if (image.isNull()) {
      problem(Problem::BadPicture, m_pos, QStringLiteral("Obrázek před pozicí %1 nelze načíst; byl vynechán.").arg(m_pos));
      return;
    }
  }
  // The size the document shows the picture at, in whole twips as the writer gives it again. A
  // metafile measures itself in hundredths of a millimetre, a bitmap in pixels.
  auto shown = [](qint32 goal, qint32 source, bool metric, qint32 scale, int decoded) {
    qint64 twips = goal > 0 ? goal : metric ? qint64(source) * 1440 / 2540 : qint64(decoded) * 15;
    if (scale > 0 && scale != 100)
      twips = twips * scale / 100;
    if (twips <= 0)
      twips = 32 * 15;
    return twipsToPx(std::clamp<qint64>(twips, 15, 20000 * 15));
  };
  const double shownW = shown(pict.goalw, pict.picw, image.isNull(), pict.scalex, image.width());
  const double shownH = shown(pict.goalh, pict.pich, image.isNull(), pict.scaley, image.height());
  if (image.isNull()) {
    // A metafile or an old Macintosh picture: kept as it came, shown as a placeholder of its size.
    if (kind.isEmpty())
      kind = "wmf";
    image = placeholder(qRound(shownW), qRound(shownH));
  }
  const double naturalW = image.width();
  const double naturalH = image.height();
  const QString kindText = QString::fromLatin1(kind);
  const QUrl url = pictureUrl(data, kindText);
  QVariantMap encoded{{QStringLiteral("kind"), kindText},
                      {QStringLiteral("data"), data},
                      {QStringLiteral("picw"), pict.picw},
                      {QStringLiteral("pich"), pict.pich}};
  if (kind == "wmf")
    encoded.insert(QStringLiteral("mapmode"), pict.mapMode ? pict.mapMode : 8);
  addPicture(m_doc, url, image, encoded);
  QTextImageFormat f;
  f.setName(url.toString());
  if (shownW != naturalW || shownH != naturalH) {
    f.setWidth(shownW);
    f.setHeight(shownH);
  }
  syncRun();
  closeRun();
  m_para.append(Run{QString(), f, true});
  m_swallowPar = false;
}

} // namespace

namespace {

// Tables and lists are built from the objects of a document of their own and copied in; a text with any of their
// words takes that way (a word of another kind that only begins alike does too, which costs nothing but time).
bool hasTablesOrLists(const QByteArray &rtf) {
  static constexpr std::string_view kWords[] = {"trowd", "intbl", "itap", "cell", "ls", "ilvl", "pn", "list"};
  const char *p = rtf.constData();
  const char *const end = p + rtf.size();
  while ((p = static_cast<const char *>(std::memchr(p, '\\', size_t(end - p))))) {
    ++p;
    const char *word = p;
    while (p < end && isLetter(*p))
      ++p;
    const std::string_view w(word, size_t(p - word));
    for (const std::string_view k : kWords)
      if (w.substr(0, k.size()) == k)
        return true;
  }
  return false;
}

} // namespace

ReadResult readRtf(const QByteArray &rtf, QTextDocument &document) {
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  document.clear();
  // A text of paragraphs goes in as one edit, laid out once in an editor rather than after each paragraph. Tables
  // and lists are built on the document's frames and lists as each step leaves them, which an edit would defer.
  QTextCursor edit(&document);
  const bool jednaUprava = !hasTablesOrLists(rtf);
  if (jednaUprava)
    edit.beginEditBlock();
  Reader reader(rtf, document);
  ReadResult result = reader.run();
  if (jednaUprava)
    edit.endEditBlock();
  document.setUndoRedoEnabled(undo);
  return result;
}

ReadResult insertRtf(const QByteArray &rtf, QTextCursor &cursor) {
  QTextDocument *target = cursor.document();
  if (target && !hasTablesOrLists(rtf)) {
    // Straight into the document: no document of its own to read into, no fragment copied out of it and in again.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // The reader writes through a cursor of its own; the caller's moves behind what is written, keeping its format.
    Reader reader(rtf, *target, cursor);
    ReadResult result = reader.run();
    cursor.endEditBlock();
    return result;
  }
  QTextDocument scratch;
  if (target)
    scratch.setIndentWidth(target->indentWidth());
  ReadResult result = readRtf(rtf, scratch);
  QTextCursor all(&scratch);
  all.select(QTextCursor::Document);
  const QTextDocumentFragment fragment(all);
  if (target)
    copyPictureResources(scratch, *target);
  cursor.beginEditBlock();
  cursor.insertFragment(fragment);
  cursor.endEditBlock();
  return result;
}

} // namespace hx::rtf
