// Readable test failures: Qt strings and byte strings printed as text and hex.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray &b, std::ostream *os) { *os << "bytes " << b.toHex(' ').toStdString(); }
inline void PrintTo(const QStringList &l, std::ostream *os) {
  *os << '[';
  for (qsizetype i = 0; i < l.size(); ++i)
    *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
  *os << ']';
}
