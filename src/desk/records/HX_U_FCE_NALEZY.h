// The in-memory diagnosis and act lists of a nursing record, as the findings editor fills them from the tables,
// from its diagnosis fields and from its checked acts, and writes them back.
#pragma once

#include "core/data/records_clinical.h"

#include <QtCore/QList>

/// The diagnoses of a record in the order they were added; the list neither sorts nor merges, and the caller gives
/// `nalezId`, `porDia` and `id`.
class TNalezyDiagnozy {
public:
  TNalezyDiagnozy() { Clear(); }
  void Clear();
  /// Appends a copy and makes it current.
  void AddDiagnoza(const TRec_NalezyDiagnozy &Rec_NalezyDiagnozy);

  qint32 Pocet = 0;
  qint32 Ind = -1;
  QList<TRec_NalezyDiagnozy> Diagnozy;
};

/// The acts of a record, the same way.
class TNalezyUkony {
public:
  TNalezyUkony() { Clear(); }
  void Clear();
  void AddUkon(const TRec_NalezyUkony &Rec_NalezyUkony);

  qint32 Pocet = 0;
  qint32 Ind = -1;
  QList<TRec_NalezyUkony> Ukony;
};
