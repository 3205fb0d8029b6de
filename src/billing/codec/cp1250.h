// Unicode to and from Windows-1250, the 8-bit code page of the insurers' batch lines.
#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringView>

namespace hx::billing::kdav {

/// The byte for one UTF-16 unit; '?' for a character the code page lacks (a surrogate included).
char naWin1250(char16_t znak);
/// The text in Windows-1250, one byte per UTF-16 unit except that a surrogate pair gives one '?'.
QByteArray naWin1250(QStringView text);
/// Windows-1250 bytes as Unicode; the five bytes the code page leaves undefined keep their value as
/// the C1 control of the same number, so that every line survives a reading and writing unchanged.
QString zWin1250(QByteArrayView text);

} // namespace hx::billing::kdav
