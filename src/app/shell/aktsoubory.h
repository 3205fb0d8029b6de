// Codebook update files: kinds, file-name grammar, folder search, manifest entries, register check and rights hint.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

class THX_Spojeni;
struct TRec_Parametry;

/// One candidate file (`MD_AktSoubory`).
struct TRec_AktSoubor {
  QString skupina;  ///< "VZP" or "SUKL"
  QString typ;      ///< the kind's code
  qint32 verze = 0; ///< the version from the name
  qint64 time = 0;  ///< last-write time of the file, in folder searches only
  QString soubor;   ///< the file name (folder search) or the entry as written (manifest)
  QString sha256;   ///< the hash the signed codebook manifest gives for it; empty when it gives none
  qint64 velikost = -1; ///< what a package unpacks to, as the signed manifest gives it; -1 when not given
};

/// One codebook kind as the update uses it.
struct TDruhCiselniku {
  QString skupina; ///< "VZP" or "SUKL"
  int poradi = 0;  ///< 1-based, in registry order within the group
  QString typ;
  QString transFile; ///< the difference-file base name; "#VERZE#" marks the version of drug-agency kinds
  QString pravo;     ///< the right code whose update right the import needs
};

/// The fifteen insurer kinds and then the three drug-agency kinds, in registry order.
QList<TDruhCiselniku> DruhyCiselniku();
/// The automatic-update switch of the kind in the practice parameters.
bool JeZapnutaAktualizaceCiselniku(const TRec_Parametry &parametry, const TDruhCiselniku &druh);
/// The fixed part of a drug-agency kind's name ("SCAU_BEZ_UHRAD"); the insurer kind's `transFile`.
QString PevnaCastNazvu(const TDruhCiselniku &druh);

/// Adds the kind's files of the folder (with trailing separator) to the list: a later-written file
/// replaces an entry of the same kind and version.
void NajdiSouboryCiselniku(const QString &slozka, const TDruhCiselniku &druh, QList<TRec_AktSoubor> &seznam);

/// The kind and version of a `soubor` entry of `verzeCis.xml`; nothing when no kind matches. A version
/// that is not a whole number sets `chybnaVerze` (the whole manifest check then fails).
std::optional<TRec_AktSoubor> RozpoznejPolozkuManifestu(const QString &polozka, bool *chybnaVerze = nullptr);

/// Sorts the list by group, kind and version and removes every entry whose kind the register already
/// holds in that version or a newer one. Server errors are thrown.
void ProverRegistrCiselniku(QList<TRec_AktSoubor> &seznam, THX_Spojeni &spojeni);

/// True when the user lacks the update right of at least one kind; `maPravoAktualizace` answers for a
/// right code.
bool UpozorneniNaOpravneni(const std::function<bool(const QString &pravo)> &maPravoAktualizace);
/// The hint the offer then carries.
QString TextUpozorneniNaOpravneni();
