// The prints of the request types as the shared print path runs them: the variables of each type and how many
// of its template's sheets it prints.
#pragma once

#include "desk/requests/tisk_zadanek.h"

namespace hx::desk::zadanky::tisk {

enum class Listy {
  Prvni,       ///< the first sheet only
  DruhyPoDotazu, ///< the first sheet, then the second after the form is inserted, when the template has one
  Vsechny,     ///< every sheet, each after the form is inserted, the sheet's outline text in the question
  PetDilu,     ///< the five parts of the spa proposal, one job each, without questions
};

struct TUloha {
  QString typ;
  TPromenneTisku promenne;
  Listy listy = Listy::Prvni;
  /// The second sheet of DruhyPoDotazu has something to print.
  bool druhyList = true;
};

using SestavUlohu = TUloha (*)(const TRec_Zadanky &, const TRec_Kartoteka &);
/// The type's print; null for an unknown type.
SestavUlohu UlohaTypu(const QString &typ);

/// Runs the print of the request; the shared path of every type.
bool Vytiskni(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient, const QDomElement &nastaveni,
              QWidget *vlastnik, SestavUlohu uloha);

} // namespace hx::desk::zadanky::tisk
