// Windows code pages through glibc iconv, with tables for the single-byte pages.
#include "ui/richtext/rtfcodepage.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QSysInfo>

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace hx::rtf {

// Maps RTF character sets to code pages and converts between their bytes and UTF-16. A page is
// built once per requested number, on the first get(), and kept for the life of the process. Its
// constructor asks iconv for each of the 256 bytes; single-byte pages then decode and encode from
// those tables alone, while multi-byte pages open a new converter for each decode.
qint32 codePageOfCharset(qint32 charset) {
  switch (charset) {
  case 0: return 1252;
  case 77: return 10000;
  case 128: return 932;
  case 129: return 949;
  case 134: return 936;
  case 136: return 950;
  case 161: return 1253;
  case 162: return 1254;
  case 163: return 1258;
  case 177: return 1255;
  case 178: return 1256;
  case 186: return 1257;
  case 204: return 1251;
  case 222: return 874;
  case 238: return 1250;
  case 254: return 437;
  case 255: return 850;
  default: return 0;
  }
}

namespace {

QByteArray iconvName(qint32 number) {
  switch (number) {
  case 10000: return "MACINTOSH";
  case 20866: return "KOI8-R";
  case 28591: return "ISO-8859-1";
  case 28592: return "ISO-8859-2";
  case 65001: return "UTF-8";
  default: return "CP" + QByteArray::number(number);
  }
}

// The byte order is named because plain "UTF-16" makes iconv put a byte order mark before the
// text.
const char *utf16Name() { return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE"; }

bool isDoubleByte(qint32 number) {
  return number == 932 || number == 936 || number == 949 || number == 950 || number == 65001;
}

struct Iconv {
  iconv_t handle = reinterpret_cast<iconv_t>(-1);
  explicit Iconv(const QByteArray &from) { handle = iconv_open(utf16Name(), from.constData()); }
  ~Iconv() {
    if (ok())
      iconv_close(handle);
  }
  bool ok() const { return handle != reinterpret_cast<iconv_t>(-1); }
};

} // namespace

struct CodePage::Reverse {
  QHash<char16_t, uchar> bytes;
};

CodePage::CodePage(qint32 number) : m_number(number), m_reverse(std::make_unique<Reverse>()) {
  m_doubleByte = isDoubleByte(number);
  Iconv conv(iconvName(number));
  if (!conv.ok()) {
    Iconv fallback("CP1252");
    m_doubleByte = false;
    m_number = 1252;
    // Should CP1252 fail to open too, the table stays this Latin-1 identity and the reverse map
    // stays empty.
    for (int b = 0; b < 256; ++b)
      m_table[b] = char16_t(b);
    if (!fallback.ok())
      return;
    conv.handle = fallback.handle;
    // The handle now belongs to `conv`; without this reset both destructors would close it.
    fallback.handle = reinterpret_cast<iconv_t>(-1);
  }
  for (int b = 0; b < 256; ++b) {
    char in = char(b);
    char16_t out = 0;
    char *inp = &in;
    size_t inLeft = 1;
    char *outp = reinterpret_cast<char *>(&out);
    size_t outLeft = sizeof out;
    // Back to the initial state, so that a lead byte left incomplete does not affect the next
    // byte.
    iconv(conv.handle, nullptr, nullptr, nullptr, nullptr);
    const size_t r = iconv(conv.handle, &inp, &inLeft, &outp, &outLeft);
    m_table[b] = (r == size_t(-1) || outLeft != 0) ? (b < 0x80 ? char16_t(b) : char16_t(0xFFFD)) : out;
  }
  // Where two bytes decode to the same character, the lower one is kept for encoding. Multi-byte
  // pages get no reverse map, so encode() returns 0 there for everything from 0x80 up.
  if (!m_doubleByte)
    for (int b = 0x80; b < 256; ++b)
      if (m_table[b] != 0xFFFD && !m_reverse->bytes.contains(m_table[b]))
        m_reverse->bytes.insert(m_table[b], uchar(b));
}

CodePage::~CodePage() = default;

const CodePage &CodePage::get(qint32 number) {
  static QMutex mutex;
  static std::map<qint32, std::unique_ptr<CodePage>> pages;
  // The lock covers construction as well, so two threads cannot build the same page. Entries are
  // not removed, so the returned reference stays valas the map grows.
  QMutexLocker lock(&mutex);
  auto &page = pages[number];
  if (!page)
    page.reset(new CodePage(number));
  return *page;
}

uchar CodePage::encode(char16_t ch) const {
  if (ch < 0x80)
    return uchar(ch);
  return m_reverse->bytes.value(ch, 0);
}

QString CodePage::decode(const char *data, qsizetype size) const {
  QString out;
  if (size <= 0)
    return out;
  if (!m_doubleByte) {
    out.resize(size);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < size; ++i)
      dst[i] = m_table[uchar(data[i])];
    return out;
  }
  Iconv conv(iconvName(m_number));
  if (!conv.ok())
    return QString::fromLatin1(data, size);
  // One UTF-16 unit per input byte is enough: even a four-byte UTF-8 sequence gives only two.
  out.resize(size);
  char *inp = const_cast<char *>(data);
  size_t inLeft = size_t(size);
  char *outBase = reinterpret_cast<char *>(out.data());
  char *outp = outBase;
  size_t outLeft = size_t(size) * 2;
  while (inLeft > 0) {
    // iconv moves the pointers past what it converted, so after an error they stand at the bad
    // byte: in UTF-8, 'A' 0xFF 'B' becomes 'A', U+FFFD, 'B'.
    const size_t r = iconv(conv.handle, &inp, &inLeft, &outp, &outLeft);
    if (r != size_t(-1))
      break;
    if (errno == E2BIG)
      break; // cannot happen: never more characters than bytes
    // An undefined or cut-off sequence: one replacement character for its first byte.
    if (outLeft < 2)
      break;
    const char16_t bad = 0xFFFD;
    memcpy(outp, &bad, 2);
    outp += 2;
    outLeft -= 2;
    ++inp;
    --inLeft;
    iconv(conv.handle, nullptr, nullptr, nullptr, nullptr);
  }
  out.truncate((outp - outBase) / 2);
  return out;
}

} // namespace hx::rtf
