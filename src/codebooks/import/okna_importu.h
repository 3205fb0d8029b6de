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
/// The codebook windows' "Export rozdílů": the export dialog and, when confirmed, the export.
void ExportRozdilu(TRodina rodina, const QString &typ);
/// The codebook windows' "Import rozdílů": the import dialog and, when confirmed, the import. True when
/// the file was applied.
bool ImportRozdilu(TRodina rodina, const QString &typ);
/// The codebook windows' "Rušení číselníku": the choice dialog and, when confirmed, the drop.
bool RuseniCiselniku(TRodina rodina, const QString &typ);
/// The codebook windows' "Výmaz obsahu číselníku": the confirmation and, when given, the wipe.
bool VymazObsahuCiselniku(TRodina rodina, const QString &typ);

/// One file of the automatic update: the family's import window in automatic mode. True when applied.
bool ImportRozdiluAutomaticky(TRodina rodina, const QString &typ, const QString &soubor, bool &opozdena,
                              TDateTime &minDatPlatnosti);
/// "Aktualizace číselníků VZP, SÚKL": the update window over a folder the user picks, or in automatic
/// mode over the given folder (with its trailing delimiter).
void AktualizaceCiselniku(bool rezimAutomat, const QString &slozka = {});
/// "Aktualizace hodnot kódů": the settings dialog and, when confirmed, the recomputation.
void AktualizaceHodnotKodu();

} // namespace hx::ciselniky
