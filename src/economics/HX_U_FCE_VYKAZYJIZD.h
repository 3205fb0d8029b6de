// A travel log of the home-visit service in memory (its header and journeys), the journey's destination
// text, and the checks a header and a journey pass before the editor accepts them.
#pragma once

#include "core/data/records_invoices.h"

#include <QtCore/QString>

#include <vector>

class TVykazJizd {
public:
  TVykazJizd() { Clear(); }

  TRec_VykazyJizd Zahlavi;
  qint32 PolozkyPocet = 0;
  qint32 PolozkyInd = -1;
  std::vector<TRec_VykazyJizdJizdy> Polozky;

  void Clear();
  void SetZahlavi(const TRec_VykazyJizd &rec) { Zahlavi = rec; }
  void AddPolozka(const TRec_VykazyJizdJizdy &rec);
  /// The same, taking the record's texts over instead of sharing them: a month's journeys are read in one go.
  void AddPolozka(TRec_VykazyJizdJizdy &&rec);
  /// `minDat` and `maxDat` from the journeys' starts; both 0 without journeys.
  void UpdateDatesZahlavi();
};

/// The destination town with the journey's marks: " (a zpět)", " (laboratoř)", " (objížďka)" in this order.
QString CilObecJizdy(const TRec_VykazyJizdJizdy &jizda);
/// The destination address the editor shows: street, town and postcode, then the marks.
QString CilJizdyText(const TRec_VykazyJizdJizdy &jizda);

// Each check shows its own box ("Chyba zadaných údajů", error icon) and returns false when the value fails.
// The codebooks are read through the data module's connection; a row that cannot be read counts as missing.

bool KontrolaPracovisteVykazu(const TRec_VykazyJizd &rec);
bool KontrolaOrdinaceVykazu(const TRec_VykazyJizd &rec);
/// The doctor must be valid on the last day of the log's month.
bool KontrolaICPVykazu(const TRec_VykazyJizd &rec);
bool KontrolaOdbornostiVykazu(const TRec_VykazyJizd &rec);
bool KontrolaStrediskaVykazu(const TRec_VykazyJizd &rec);

/// `minDen`, `maxDen`: the earliest and latest day of the log's other journeys (0 without them).
bool KontrolaDatumuJizdy(const TRec_VykazyJizdJizdy &rec, TDateTime minDen, TDateTime maxDen);
/// A birth-number fault asks whether to keep the number; Yes passes.
bool KontrolaCislaPojistenceJizdy(const TRec_VykazyJizdJizdy &rec);
bool KontrolaCasuJizdy(const TRec_VykazyJizdJizdy &rec);
bool KontrolaKoduPojistovnyJizdy(const TRec_VykazyJizdJizdy &rec);
bool KontrolaOdkudUliceJizdy(const TRec_VykazyJizdJizdy &rec);
bool KontrolaOdkudObceJizdy(const TRec_VykazyJizdJizdy &rec);
bool KontrolaOdkudPscJizdy(const TRec_VykazyJizdJizdy &rec);
bool KontrolaCilUliceJizdy(const TRec_VykazyJizdJizdy &rec);
bool KontrolaCilObceJizdy(const TRec_VykazyJizdJizdy &rec);
bool KontrolaCilPscJizdy(const TRec_VykazyJizdJizdy &rec);
