// The RTF reader: RTF text into a QTextDocument, with the problems of a damaged text reported.
#pragma once

#include "ui/richtext/rtfformat.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QTextCursor;
class QTextDocument;

namespace hx::rtf {

/// What was wrong with a text. The reader goes on after each problem and keeps what it could read.
struct Problem {
  enum Kind {
    MissingHeader,     ///< the text does not start with {\rtf
    UnclosedGroups,    ///< the text ends inside groups: truncated or unbalanced braces
    TextAfterEnd,      ///< something other than blanks after the closing brace of the document
    BadHexEscape,      ///< \' not followed by two hexadecimal digits
    BadPicture,        ///< a PNG or JPEG picture whose data does not decode
    TooDeep,           ///< groups nested deeper than the reader follows
    BinaryOverrun,     ///< \bin announcing more bytes than the text holds
  };
  Kind kind;
  /// Byte offset in the text where the problem was found.
  qint64 offset = 0;
  /// The problem in Czech, for the user.
  QString message;
};

struct ReadResult {
  QList<Problem> problems;
  /// Page size and margins as the document declares them (the defaults where it does not).
  PageSetup page;
  bool ok() const { return problems.isEmpty(); }
  /// All problems, one per line.
  QString message() const;
};

/// Replaces the document's content by the RTF. The undo history of the document is cleared. `poVyprazdneni` runs on
/// the emptied document before the text goes in: what it sets of the document (its frame's margins) is then laid
/// out once with the text, not the text laid out anew after it.
ReadResult readRtf(const QByteArray &rtf, QTextDocument &document, const std::function<void()> &poVyprazdneni = {});

/// Inserts the RTF at the cursor as one undoable step, replacing its selection. A final paragraph
/// mark of the RTF does not split the paragraph the cursor stands in.
ReadResult insertRtf(const QByteArray &rtf, QTextCursor &cursor);

} // namespace hx::rtf
