// Unpacking of the update's ZIP packages, refusing entries that would land outside the target folder.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace hx::shell {

/// True when an entry name stays inside the folder it is unpacked into: relative, without "..", a
/// drive, a backslash or a control character.
bool JeBezpecnyNazevPolozky(const QString &nazev);

/// Unpacks every entry of the archive into `cil` (created when missing). The whole archive is checked
/// first: an entry with an unsafe name, a symbolic link, a name given twice, or entries larger than
/// `limit` bytes together (the size the signed manifest gives; negative for none) refuse it before
/// anything is written. A folder on the way that is a link, an entry larger than its header says, or
/// a damaged entry stop it later; everything the run wrote is then removed again. False with the
/// reason in `chyba`; `soubory` receives the relative paths of the files written.
bool RozbalArchiv(const QString &archiv, const QString &cil, QString *chyba = nullptr, QStringList *soubory = nullptr,
                  qint64 limit = -1);

} // namespace hx::shell
