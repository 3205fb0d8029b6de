// The in-memory diagnosis and act lists of a nursing record.
#include "desk/records/HX_U_FCE_NALEZY.h"

namespace {
/// The arrays grow by ten places at a time, as a record rarely has more than a few elements.
template <class T> void pridej(QList<T> &seznam, const T &prvek, qint32 &pocet, qint32 &ind) {
  if (seznam.size() == seznam.capacity())
    seznam.reserve(seznam.capacity() + 10);
  seznam.append(prvek);
  pocet = qint32(seznam.size());
  ind = pocet - 1;
}
} // namespace

void TNalezyDiagnozy::Clear() {
  Diagnozy.clear();
  Pocet = 0;
  Ind = -1;
}

void TNalezyDiagnozy::AddDiagnoza(const TRec_NalezyDiagnozy &Rec_NalezyDiagnozy) {
  pridej(Diagnozy, Rec_NalezyDiagnozy, Pocet, Ind);
}

void TNalezyUkony::Clear() {
  Ukony.clear();
  Pocet = 0;
  Ind = -1;
}

void TNalezyUkony::AddUkon(const TRec_NalezyUkony &Rec_NalezyUkony) { pridej(Ukony, Rec_NalezyUkony, Pocet, Ind); }
