// The RTF writer: a QTextDocument as RTF that the reader reads back to the same content and formats.
#pragma once

#include "ui/richtext/rtfformat.h"

#include <QtCore/QByteArray>

class QTextCursor;
class QTextDocument;

namespace hx::rtf {

struct WriteOptions {
  /// Page size and margins written into the document; percentage and free column widths of tables
  /// are worked out against its text width.
  PageSetup page;
};

/// The whole document as RTF: Windows-1250 as the declared code page, every character beyond ASCII
/// as \u with its Windows-1250 byte (or "?") as the fallback for readers without Unicode.
QByteArray writeRtf(const QTextDocument &document, const WriteOptions &options = {});

/// The cursor's selection as RTF; nothing selected gives an empty document.
QByteArray writeRtfSelection(const QTextCursor &selection, const WriteOptions &options = {});

} // namespace hx::rtf
