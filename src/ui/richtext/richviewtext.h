// The rich-text frame's text without its window: plain text put into a document and read out of it, and
// the document written to an RTF or a plain-text file.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;

namespace hx::ui {

/// Appends plain text at the start of an emptied document: each line (CR LF, CR or LF ends one) a
/// paragraph of `odstavec` in `text`; control characters other than the tab are dropped.
void VlozProstyText(QTextDocument &doc, const QString &obsah, const QTextBlockFormat &odstavec,
                    const QTextCharFormat &text);

/// The document's paragraphs joined by CR LF; a line break inside a paragraph is a CR LF too, a hard
/// blank a blank, and pictures are left out.
QString ProstyText(const QTextDocument &doc);

/// What a file of the given name holds: RTF where its extension is "rtf" (in any case), otherwise the
/// plain text in Windows-1250 with "?" for a character the code page lacks.
QByteArray DataSouboru(const QTextDocument &doc, const QString &soubor);

/// Writes `DataSouboru` whole or not at all: an existing file stays as it was when the write fails.
bool UlozDoSouboru(const QTextDocument &doc, const QString &soubor);

} // namespace hx::ui
