// The windows of the codebook import in the window catalogue, and the entries the codebook windows call.
#pragma once

#include "codebooks/import/druhy.h"

#include <QtCore/QString>

namespace hx::ciselniky {

/// Enters the load dialogs, the loaders and the version information windows in the window catalogue;
/// called once from the program's start.
void RegistrujOknaImportu();

/// The codebook windows' "Načtení číselníku": the load dialog of the kind and, when the user confirmed it,
/// the loader with the confirmed values. True when a version was loaded.
bool NacteniCiselniku(TRodina rodina, const QString &typ);
/// The codebook windows' "Informace o verzích číselníku".
void InformaceOVerzich(TRodina rodina, const QString &typ);

} // namespace hx::ciselniky
