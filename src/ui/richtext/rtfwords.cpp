// The RTF reader's control words: the table of the words it knows and their handling, group by group.
#include "ui/richtext/rtfparse.h"

#include <algorithm>
#include <unordered_map>

namespace hx::rtf::detail {

namespace {

// Maps the spelling of a control word to its Kw value. Several spellings may share one value where
// the reader treats them alike, such as lin with li, or ulth with ul. A new word needs a row here
// and a case in one of the word... handlers; with the row alone it is looked up and then has no
// effect.
const std::unordered_map<std::string_view, Kw> &keywords() {
  // Built once on the first call and shared afterwards. The keys are views that own no characters,
  // so they must point at string literals, which live as long as the program; a key made from a
  // temporary string would dangle.
  static const std::unordered_map<std::string_view, Kw> table = [] {
    // The skipped destinations are added to this map below with emplace, which does not overwrite.
    // A word listed in both places therefore keeps the meaning given here.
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
  // Returning a reference is fine because the map is static, and callers only read it.
  return table;
}

// Words that keep their meaning after \* (everything else after \* is skipped with its group).
bool knownAfterStar(Kw kw) {
  // The star marks a destination that a reader may ignore if it does not know it. The words listed
  // here are ones the handlers make use of, so dropping their groups would lose list definitions,
  // styles, field targets or pictures.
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
// Takes the target out of a field instruction: first the text is cut into arguments, then the
// arguments are sorted into address, anchor and switches. For example HYPERLINK "a.html" \l
// "part2" gives a.html#part2, and with the \l part alone it gives #part2. The result is empty for
// other kinds of field and for an instruction without a target.
QString parseHyperlink(const QString &instruction) {
  QString text = instruction.trimmed();
  if (!text.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
    return {};
  // Nine is the length of HYPERLINK, which the test above has found at the start.
  text = text.mid(9);
  QStringList args;
  int k = 0;
  while (k < text.size()) {
    while (k < text.size() && text.at(k).isSpace())
      ++k;
    // Trailing blanks end the cutting here, so they do not add an empty last argument.
    if (k >= text.size())
      break;
    QString arg;
    // Quotes keep blanks inside one argument and are not part of it. An empty pair of quotes still
    // yields an argument, which keeps a switch paired with its value.
    if (text.at(k) == QLatin1Char('"')) {
      ++k;
      while (k < text.size() && text.at(k) != QLatin1Char('"')) {
        if (text.at(k) == QLatin1Char('\\') && k + 1 < text.size())
          ++k;
        arg.append(text.at(k++));
      }
      // Steps over the closing quote. If the quote is missing, k ends up one past the size, and
      // the loop conditions still stop because they test for less than the size.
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
    // The anchor is the argument after \l, and ++a uses it up so that it is not taken for the
    // address. A \l with nothing after it falls through to the switch test below and is dropped.
    if (arg.compare(QLatin1String("\\l"), Qt::CaseInsensitive) == 0 && a + 1 < args.size()) {
      anchor = args.at(++a);
      continue;
    }
    // Whatever else starts with a backslash is a switch and not an address.
    if (arg.startsWith(QLatin1Char('\\'))) {
      // These two switches carry a value. Without the extra step, the value would be taken as the
      // address whenever it stands before the real one.
      if (arg.size() == 2 && (arg.at(1) == QLatin1Char('o') || arg.at(1) == QLatin1Char('t')))
        ++a; // the switch's own argument
      continue;
    }
    // The first plain argument that is not empty is the address; later ones are ignored.
    if (url.isEmpty())
      url = arg;
  }
  // The anchor is joined on only after the loop, so it does not matter whether \l stands before or
  // after the address.
  if (!anchor.isEmpty())
    url += QLatin1Char('#') + anchor;
  return url;
}

} // namespace

// Acts on one control word. The steps run in a fixed order: header check, binary data, starred
// destinations, skipped groups, and only then the handlers by group. m_pos is used as the position
// just after the word, where the bytes of \bin begin.
void Reader::handleWord(std::string_view word, bool hasParam, qint32 param) {
  // The star counts for the next word only, so it is copied and cleared before any of the early
  // returns. Left set, it would make a later, unrelated word skip its group.
  const bool star = m_star;
  m_star = false;
  const auto &table = keywords();
  const auto found = table.find(word);
  const Kw kw = found == table.end() ? Kw::Unknown : found->second;
  // Runs for the first word only, so a missing header is reported at most once. With
  // m_implicitGroup set the text may start without \rtf and nothing is reported.
  if (m_firstWord) {
    m_firstWord = false;
    if (kw != Kw::rtf && !m_implicitGroup)
      problem(Problem::MissingHeader, m_pos, QStringLiteral("Text nezačíná hlavičkou RTF „{\\rtf“."));
  }
  // Must stand before the test for a skipped destination. The bytes may contain braces and
  // backslashes, and reading them as RTF would upset the nesting of groups even inside a group
  // that is being skipped. In a picture the word goes on to wordPicture, which keeps the bytes.
  if (kw == Kw::bin && m_state.dest != Dest::Picture) {
    // Binary data is skipped by its length wherever it stands; its bytes are never RTF.
    const qsizetype want = std::max<qint64>(0, param);
    if (want > m_data.size() - m_pos)
      problem(Problem::BinaryOverrun, m_pos,
              QStringLiteral("Binární data na pozici %1 přesahují konec dokumentu.").arg(m_pos));
    // The step is limited to what is left, so m_pos stops at the end of the data at the latest.
    // With \bin10 and 4 bytes left, the problem is reported and m_pos moves by 4. A negative
    // length counts as 0.
    m_pos += std::min<qsizetype>(want, m_data.size() - m_pos);
    return;
  }
  // Only the destination in the current state changes here.
  if (star && !knownAfterStar(kw)) {
    m_state.dest = Dest::Skip;
    return;
  }
  // Inside a skipped group words have no effect, which also keeps a nested destination such as
  // \pict from switching the reading on again.
  if (m_state.dest == Dest::Skip)
    return;
  // Counted for each word that gets this far, including unknown ones and ones that change nothing.
  ++m_gen;
  // A switch word is on without a number or with one other than 0: \b and \b1 turn bold on, \b0
  // turns it off.
  const bool on = !hasParam || param != 0;
  switch (kw) {
  case Kw::Unknown:
  case Kw::rtf:
    return;
  // Handled here and not in a group, because the many skipped destinations share this one value
  // and need nothing else.
  case Kw::skipDest:
    m_state.dest = Dest::Skip;
    return;
  default:
    break;
  }
  // Each word belongs to one group; the groups of the words a text holds most come first.
  using Group = bool (Reader::*)(Kw, bool, qint32);
  // A handler returns false for a word that is not its own, and the first to return true ends the
  // search. A word that has a case but nothing to do, such as \ansi, must therefore still return
  // true. The order affects speed only, as long as no word has a case in two handlers.
  static constexpr Group kGroups[] = {
      &Reader::wordCharacter, &Reader::wordBreakOrSymbol, &Reader::wordParagraph, &Reader::wordFontColorStyle,
      &Reader::wordTable, &Reader::wordBorder, &Reader::wordDocument, &Reader::wordDestination,
      &Reader::wordNumbering, &Reader::wordFieldOrShape, &Reader::wordPicture};
  for (const Group group : kGroups)
    if ((this->*group)(kw, on, param))
      return;
}

// The document: its character set, default font, page and Unicode skip count.
bool Reader::wordDocument(Kw kw, bool, qint32 param) {
  State &st = m_state;
  switch (kw) {
  // Leaves the code page as it is; the word is listed so that it counts as handled.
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
  // Names the code page by number and replaces what \mac, \pc or \pca set before it. As these
  // words overwrite one another, the last one in the text wins.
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
  // The count is part of the state and not of the reader, so it belongs to the group it is set in.
  // The limits 0 to 10 keep a damaged value from swallowing a long stretch of text.
  case Kw::uc:
    st.uc = qint16(std::clamp(param, 0, 10));
    break;
  case Kw::u:
    textChar(param < -32768 || param > 65535 ? char16_t(0xFFFD) : char16_t(param < 0 ? param + 65536 : param));
    m_ucSkip = st.uc;
    break;
  default:
    return false;
  }
  return true;
}

// The tables of the header (fonts, colours, styles, lists) and the list levels and overrides.
bool Reader::wordDestination(Kw kw, bool, qint32 param) {
  State &st = m_state;
  ParaState &pa = st.pa;
  const Dest dest = st.dest;
  switch (kw) {
  case Kw::fonttbl:
    st.dest = Dest::FontTable;
    // Remembers how deep the groups were nested when the font table began.
    m_fontTableDepth = m_stack.size();
    break;
  case Kw::colortbl:
    st.dest = Dest::ColorTable;
    m_colors.clear();
    // -1 is no valid component, so a colour that has not been given stays distinct from black,
    // which is 0, 0, 0.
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
      // The map holds the index of the list in m_listDefs. If two lists carry the same id, the
      // first one keeps it. An index, unlike a pointer, stays good when the list of definitions
      // grows.
      if (!m_listById.contains(param))
        m_listById.insert(param, m_listDefs.size() - 1);
    }
    else if (dest == Dest::ListOverride)
      m_overrideId = param;
    break;
  case Kw::levelnfc:
    // The tests for empty lists protect last(), which must not be called on an empty list.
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
      // Level text outside a list level has no place to go, so its group is skipped and does not
      // end up in the document.
      st.dest = Dest::Skip;
    }
    break;
  case Kw::listoverride:
    if (dest == Dest::ListOverrideTable) {
      st.dest = Dest::ListOverride;
      // Clears the numbers of the previous override, so an entry that lacks one of its words does
      // not inherit the old value.
      m_overrideLs = 0;
      m_overrideId = 0;
    }
    break;
  // The word has two uses: inside an override entry it gives the entry its number, and elsewhere
  // it puts the paragraph into the list with that number.
  case Kw::ls:
    if (dest == Dest::ListOverride)
      m_overrideLs = param;
    else
      pa.ls = param;
    break;
  case Kw::ilvl:
    pa.ilvl = param;
    break;
  default:
    return false;
  }
  return true;
}

// A picture's kind, sizes and binary data.
bool Reader::wordPicture(Kw kw, bool, qint32 param) {
  State &st = m_state;
  switch (kw) {
  case Kw::pict:
    st.dest = Dest::Picture;
    m_pict = Picture();
    // The group depth is kept with the picture so that the end of the picture's own group can be
    // told from that of a group nested in it.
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
  // Reached only inside a picture, since handleWord deals with \bin elsewhere. The raw bytes are
  // appended to the picture and m_pos moves past them, so they are not read as text.
  case Kw::bin: {
    const qsizetype want = std::max<qint64>(0, param);
    const qsizetype have = m_data.size() - m_pos;
    if (want > have)
      problem(Problem::BinaryOverrun, m_pos,
              QStringLiteral("Binární data na pozici %1 přesahují konec dokumentu.").arg(m_pos));
    // Takes what there is when the announced length is too large; a truncated picture keeps the
    // bytes that did arrive.
    const qsizetype take = std::min(want, have);
    m_pict.binary.append(m_data.constData() + m_pos, take);
    m_pos += take;
    break;
  }
  default:
    return false;
  }
  return true;
}

// Fields (a hyperlink's target) and shapes (only a floating picture is taken).
bool Reader::wordFieldOrShape(Kw kw, bool, qint32) {
  State &st = m_state;
  CharState &ch = st.ch;
  const Dest dest = st.dest;
  switch (kw) {
  case Kw::field:
    // Fields form a list because one may stand inside another; the last entry is the innermost.
    // The depth of its group is stored with it.
    m_fields.append(Field{qint32(m_stack.size()), QString()});
    break;
  case Kw::fldinst:
    st.dest = m_fields.isEmpty() ? Dest::Skip : Dest::FieldInst;
    break;
  case Kw::fldrslt:
    // The destination stays as it is, so the result is read as ordinary text. Only the link is
    // added, and without a usable target the text simply has none.
    if (!m_fields.isEmpty()) {
      const QString href = cleanName(parseHyperlink(m_fields.last().instruction));
      if (!href.isEmpty()) {
        m_hrefs.append(href);
        // Character state holds an index into m_hrefs instead of the text, which keeps copies of
        // the state small.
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
      // A property name outside a shape is not text, so its group is skipped.
      st.dest = Dest::Skip;
    }
    break;
  case Kw::sv:
    // Only the picture of a floating picture shape is taken; other shape properties are not text.
    st.dest = (dest == Dest::ShapeInst && m_shapeName.trimmed() == QLatin1String("pib")) ? Dest::Normal : Dest::Skip;
    break;
  // Does nothing itself, so the picture inside is read in the present destination. Its counterpart
  // nonshppict is among the skipped destinations, which keeps the same picture from being taken
  // twice.
  case Kw::shppict:
    break;
  default:
    return false;
  }
  return true;
}

// Old-style paragraph numbering (\\pn).
bool Reader::wordNumbering(Kw kw, bool, qint32 param) {
  State &st = m_state;
  ParaState &pa = st.pa;
  switch (kw) {
  case Kw::pn:
    st.dest = Dest::PnProps;
    // Starts from a fresh state, so the prefix, suffix and kind of earlier numbering do not carry
    // over.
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
    // Decimal is only the default. A numeral style that has been named already is kept, while none
    // or a bullet gives way to decimal.
    if (pa.pn.kind == PnNone || pa.pn.kind == PnBullet)
      pa.pn.kind = PnDecimal;
    pa.pn.level = 1;
    break;
  case Kw::pnlvl:
    if (pa.pn.kind == PnNone || pa.pn.kind == PnBullet)
      pa.pn.kind = PnDecimal;
    // Limited to 1 to 9 before the cast, so the value fits in qint8 and is a usable level.
    pa.pn.level = qint8(std::clamp(param, 1, 9));
    break;
  case Kw::pnlvlcont:
    pa.pn.kind = PnNone;
    break;
  case Kw::pndec:
    // Once the paragraph is a bullet, the numeral style words do not turn it back into a number.
    // The same test guards the four cases below.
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
  default:
    return false;
  }
  return true;
}

// Font and colour table entries and the styles, defined or applied.
bool Reader::wordFontColorStyle(Kw kw, bool, qint32 param) {
  State &st = m_state;
  CharState &ch = st.ch;
  ParaState &pa = st.pa;
  const Dest dest = st.dest;
  switch (kw) {
  case Kw::f:
    if (dest == Dest::FontTable) {
      // Closes the entry before this one, and must run before the number and the entry are
      // overwritten. A font table may list its fonts one after another without a group for each.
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
      // Style types are 0 for paragraph, 1 for character and 2 for the section and table styles.
      m_styleType = 0;
    } else if (auto it = m_paraStyles.constFind(param); it != m_paraStyles.constEnd()) {
      // Applying a style replaces paragraph and character formatting as a whole. Being in a table,
      // the nesting depth and the link describe where the text stands and not how it looks, so
      // they are saved and put back; otherwise a style inside a cell would take the paragraph out
      // of its table.
      const bool intbl = pa.intbl;
      const qint32 itap = pa.itap;
      const qint32 href = ch.href;
      pa = it->pa;
      pa.intbl = intbl;
      pa.itap = itap;
      ch = it->ch;
      ch.href = href;
      // Set after the copy, which has just overwritten pa.style with the value stored in the
      // style.
      pa.style = param;
    } else {
      // A style that is not in the table leaves the formatting alone, but its number is still
      // remembered.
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
  default:
    return false;
  }
  return true;
}

// Character formatting.
bool Reader::wordCharacter(Kw kw, bool on, qint32 param) {
  State &st = m_state;
  CharState &ch = st.ch;
  switch (kw) {
  case Kw::plain: {
    // The link comes from the enclosing field and is not formatting, so \plain must not break it
    // off in the middle of the linked text.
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
    // Sizes are in half points: \fs24 is 12 points, and the upper limit of 3276 is 1638 points.
    // Zero or a negative size leaves the current one in place.
    if (param > 0)
      ch.halfPoints = std::min(param, 3276);
    break;
  case Kw::cf: ch.fg = param; break;
  // Three words set the same background, so the last one in the text wins.
  case Kw::cb:
  case Kw::highlight:
  case Kw::chcbpat: ch.bg = param; break;
  case Kw::super: ch.valign = on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal; break;
  case Kw::sub: ch.valign = on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal; break;
  case Kw::nosupersub: ch.valign = QTextCharFormat::AlignNormal; break;
  case Kw::caps: ch.caps = on ? QFont::AllUppercase : QFont::MixedCase; break;
  case Kw::scaps: ch.caps = on ? QFont::SmallCaps : QFont::MixedCase; break;
  case Kw::v: ch.hidden = on; break;
  default:
    return false;
  }
  return true;
}

// Paragraph, cell, row and page ends and the special characters.
bool Reader::wordBreakOrSymbol(Kw kw, bool, qint32) {
  State &st = m_state;
  ParaState &pa = st.pa;
  const Dest dest = st.dest;
  switch (kw) {
  case Kw::par:
    if (dest != Dest::Normal)
      break;
    // The \par right after a \page often only closes the line of the break. It is dropped once if
    // nothing has been written since, so \page\par does not leave an empty paragraph at the top of
    // the page.
    if (m_swallowPar && paragraphEmpty()) {
      m_swallowPar = false;
      break;
    }
    // Cleared here too, so that text after a page break uses up the exception and later empty
    // paragraphs are kept.
    m_swallowPar = false;
    endParagraph(false);
    break;
  case Kw::line: textChar(QChar::LineSeparator); break;
  case Kw::tab: textChar('\t'); break;
  case Kw::page:
    // A page break inside a table, nested or not, is ignored.
    if (dest != Dest::Normal || pa.intbl || pa.itap > 0)
      break;
    endParagraph(false, true);
    m_swallowPar = true;
    break;
  case Kw::sect:
    // The section end closes the paragraph only if it holds something, so \par\sect does not add
    // an empty one.
    if (dest == Dest::Normal && !paragraphEmpty())
      endParagraph(false);
    break;
  case Kw::cell:
    if (dest == Dest::Normal)
      endCell();
    break;
  case Kw::nestcell:
    // A cell of a nested table ends a paragraph and not a cell, so its content stays in the cell
    // of the outer table.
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
  default:
    return false;
  }
  return true;
}

// Paragraph formatting.
bool Reader::wordParagraph(Kw kw, bool on, qint32 param) {
  State &st = m_state;
  ParaState &pa = st.pa;
  const Dest dest = st.dest;
  switch (kw) {
  case Kw::pard: {
    // \pard returns the paragraph to its defaults, including tabs, numbering and table membership.
    // In a style definition the style number survives, elsewhere it becomes -1.
    const qint32 style = dest == Dest::StyleEntry ? pa.style : -1;
    pa = ParaState();
    pa.style = style;
    // Border words after \pard must not go on changing the side that was named before it.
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
    // The kind of a tab is named before its position and holds for one tab: after
    // \tqr\tx4320\tx5760 the first is right aligned and the second is a left tab. At most 64 tabs
    // are kept; beyond that the tab is dropped, but the pending kind is still reset.
    if (pa.tabs.size() < 64)
      pa.tabs.append(QTextOption::Tab(twipsToPx(std::max(0, param)), QTextOption::TabType(pa.pendingTab),
                                      pa.pendingTab == QTextOption::DelimiterTab ? QChar('.') : QChar()));
    pa.pendingTab = QTextOption::LeftTab;
    break;
  case Kw::rtlpar: pa.rtl = true; break;
  case Kw::ltrpar: pa.rtl = false; break;
  default:
    return false;
  }
  return true;
}

// Paragraph, cell and row borders.
bool Reader::wordBorder(Kw kw, bool, qint32 param) {
  switch (kw) {
  case Kw::brdrt: m_borderTarget = BorderTarget::Para; m_borderSide = 0; break;
  case Kw::brdrl: m_borderTarget = BorderTarget::Para; m_borderSide = 1; break;
  case Kw::brdrb: m_borderTarget = BorderTarget::Para; m_borderSide = 2; break;
  case Kw::brdrr: m_borderTarget = BorderTarget::Para; m_borderSide = 3; break;
  case Kw::box: m_borderTarget = BorderTarget::ParaBox; break;
  // Borders between paragraphs are not taken. Clearing the target keeps the style words that
  // follow from landing on the side chosen before.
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
  default:
    return false;
  }
  return true;
}

// Table rows and cells.
bool Reader::wordTable(Kw kw, bool on, qint32 param) {
  switch (kw) {
  case Kw::trowd:
    // The half-built cell is cleared along with the row, so properties left without a closing
    // \cellx do not leak into the first cell of the new row.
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
  // The spacing counts as twips only with the unit 3; any other number turns it off.
  case Kw::trspdfl: m_rowDef.spacingTwips = param == 3; break;
  case Kw::clcbpat: m_cellDef.cbpat = param; break;
  case Kw::clcfpat: m_cellDef.cfpat = param; break;
  // Shading is in hundredths of a percent, so 2500 is 25 % and 10000 is full.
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
    // \cellx comes last in a cell's description and gives its right edge. For
    // \clbrdrt\brdrs\cellx2000 the cell has a solid top border and ends at 2000. Cells beyond
    // kMaxColumns are not stored.
    if (m_rowDef.cells.size() < kMaxColumns) {
      m_cellDef.right = param;
      m_rowDef.cells.append(m_cellDef);
    }
    // Reset even when the cell was not stored, so the next cell starts from the defaults and its
    // borders need a new side word.
    m_cellDef = CellDef();
    m_borderTarget = BorderTarget::None;
    break;
  default:
    return false;
  }
  return true;
}

} // namespace hx::rtf::detail
