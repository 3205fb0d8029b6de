// The version a program file carries, read from the file itself, and the shell's other build constants.
#pragma once

#include <QtCore/QString>

namespace hx::shell {

/// The interface version of the e-prescription client the program speaks.
inline constexpr char VerzeRozhraniEReceptu[] = "202501A";

/// The running program's FileVersion ("1.92.2.1226").
QString VerzeProgramu();
/// The FileVersion a program file carries in its version mark; empty when the file has none or cannot
/// be read. A Linux program has no version resource, so the program keeps the text behind a fixed mark
/// that this reader finds without running the file.
QString ZjistiVerziSouboru(const QString &soubor);
/// The version of the compiler that built the program ("GCC 12.2.0").
QString VerzeKompilatoru();

/// True when `nova` is a newer version than `stara` by the four-part rule; false when either is no
/// version text.
bool JeNovejsiVerze(const QString &nova, const QString &stara);

} // namespace hx::shell
