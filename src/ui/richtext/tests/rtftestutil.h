// Helpers of the RTF tests: a document as a canonical description, fixtures, small pictures.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <QtGui/QTextBlock>
#include <QtGui/QTextFormat>

class QTextDocument;

namespace hx::rtftest {

/// The document's content and every format property RTF carries, one line per block, run, table and
/// cell, with values as they take effect (an unset size is the document's default size). Two
/// documents with the same description show the same text in the same formats.
QStringList describe(const QTextDocument &document);

/// The lines in which two descriptions differ, for a test's failure message; empty when equal.
QString difference(const QStringList &expected, const QStringList &actual);

/// The format of the first run holding the text, and the first block holding it (a test failure
/// when there is none).
QTextCharFormat runWith(const QTextDocument &document, const QString &text);
QTextBlock blockWith(const QTextDocument &document, const QString &text);

/// A fixture file of tests/fixtures.
QByteArray fixture(const QString &name);

/// A small PNG of the given size and colour, as its encoded bytes.
QByteArray pngBytes(int width, int height, unsigned rgb);

} // namespace hx::rtftest

// Readable failure messages for the Qt values the tests compare.
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QTextFormat>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor &c, std::ostream *os) { *os << c.name(QColor::HexArgb).toStdString(); }
inline void PrintTo(const QSize &s, std::ostream *os) { *os << s.width() << 'x' << s.height(); }
inline void PrintTo(const QTextLength &l, std::ostream *os) { *os << "length(" << int(l.type()) << ", " << l.rawValue() << ')'; }
