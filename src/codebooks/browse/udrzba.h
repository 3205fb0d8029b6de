// The browsers' menu "Údržba číselníku": the codebook import's operations on the browser's codebook type.
#pragma once

#include "codebooks/import/druhy.h"

#include <QtCore/QString>

namespace hx::prohlizece {

enum class TUdrzba : quint8 { Verze, Nacteni, Ruseni, RozdilyExport, RozdilyImport, Vymaz };

/// The import module offers the operation; an operation it does not offer yet stays a disabled item.
bool jeUdrzbaDostupna(TUdrzba operace);
/// Runs the operation's dialog and, when the user confirmed it, its working window, for the codebook type.
/// True when the list is to be reloaded afterwards (every operation but the version information, also
/// after a cancelled dialog).
bool SpustUdrzbu(TUdrzba operace, hx::ciselniky::TRodina rodina, const QString &typ);

} // namespace hx::prohlizece
