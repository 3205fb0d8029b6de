// The eighteen request types: their codes and titles, the elements of their content documents, and the reader
// and writer of each type's document.
#pragma once

#include "core/data/records_requestforms.h"
#include "desk/requests/obsah_zadanky.h"

#include <QtCore/QString>

#include <span>

namespace hx::desk::zadanky {

/// One request type: its code, the title stored with its requests, and its document's elements.
struct TTypZadanky {
  const char *kod;   ///< "DESK16_OB"
  const char *nazev; ///< "Poukaz na vyšetření/ošetření"
  const TPopisObsahu *popis;
  /// The content names the requester (`icpZad`, `odbZad`, `stredZad`); the exchange list and the bacteriology
  /// request have none.
  bool maZadatele;
};

/// The types in the order the new-request menu offers them.
std::span<const TTypZadanky> TypyZadanek();
/// The type of that code; null for an unknown one.
const TTypZadanky *TypZadanky(const QString &kod);

/// Calls X(T) for the suffix of each of the eighteen types, in the order of TypyZadanek.
#define HX_TYPY_ZADANEK(X)                                                                                        \
  X(OB) X(K) X(Z) X(FT) X(RTG) X(OKB) X(OKBEUC) X(TRANS) X(SCHV) X(ORT) X(VYM) X(BAK) X(BAK1) X(LAZ) X(OPT) X(OP) \
  X(DP) X(HIS)

// Readers throw EHX_Zadanka for a document that cannot be read; writers never fail.
#define HX_ZADANKA_XML(T)                                                                                         \
  TRec_Zadanka_DESK16_##T NactiZadankuXML_DESK16_##T(const QString &dokument);                                     \
  QString VytvorZadankuXML_DESK16_##T(const TRec_Zadanka_DESK16_##T &obsah);
HX_TYPY_ZADANEK(HX_ZADANKA_XML)
#undef HX_ZADANKA_XML

/// Checks that the document of a request of that type reads; throws EHX_Zadanka like the type's reader.
void OverObsahZadanky(const QString &typ, const QString &dokument);

/// The non-empty ones of the two texts joined by one blank.
QString SpojTextyMezerou(const QString &prvni, const QString &druhy);

} // namespace hx::desk::zadanky
