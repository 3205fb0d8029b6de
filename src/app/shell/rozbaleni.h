// Unpacking of the update's ZIP packages, refusing entries that would land outside the target folder.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace hx::shell {

/// True when an entry name stays inside the folder it is unpacked into: relative, without "..", a
/// drive, a backslash or a control character.
bool JeBezpecnyNazevPolozky(const QString &nazev);

/// Unpacks every entry of the archive into `cil` (created when missing). The whole archive is checked
/// first: an entry with an unsafe name or a symbolic link refuses it before anything is written. False
/// with the reason in `chyba`; `soubory` receives the relative paths of the files written.
bool RozbalArchiv(const QString &archiv, const QString &cil, QString *chyba = nullptr, QStringList *soubory = nullptr);

} // namespace hx::shell
