// Windows code pages as RTF declares them: decoding the 8-bit text of a document and finding the
// fallback byte that the writer puts after each \u escape.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace hx::rtf {

/// The code page of an RTF font character set (\fcharset); 0 where the set names none (default,
/// symbol), meaning the document's own code page. ANSI (0) is Windows-1252 whatever the document
/// declares: word processors mark text of Western languages so inside Czech documents.
qint32 codePageOfCharset(qint32 charset);

/// One code page, decoded through glibc iconv. Single-byte pages go through a 256-entry table made
/// once; double-byte pages (932, 936, 949, 950) through iconv itself. A page iconv does not know
/// decodes as Windows-1252.
class CodePage {
public:
  /// The page for a Windows code page number; the same object on every call.
  static const CodePage &get(qint32 number);

  qint32 number() const { return m_number; }
  /// Bytes to text; a byte sequence the page does not define becomes U+FFFD.
  QString decode(const char *data, qsizetype size) const;
  QString decode(const QByteArray &bytes) const { return decode(bytes.constData(), bytes.size()); }
  /// The byte of a character in a single-byte page, or 0 when the page has none for it.
  uchar encode(char16_t ch) const;

  CodePage(const CodePage &) = delete;
  CodePage &operator=(const CodePage &) = delete;
  ~CodePage();

private:
  explicit CodePage(qint32 number);
  qint32 m_number;
  bool m_doubleByte = false;
  char16_t m_table[256] = {};
  struct Reverse;
  std::unique_ptr<Reverse> m_reverse;
};

} // namespace hx::rtf
