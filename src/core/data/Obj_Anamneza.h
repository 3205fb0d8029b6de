// One anamnesis of a patient with its diagnoses, handed from the patient card desk to new notes and requests.
#pragma once

#include "core/data/records_clinical.h"

#include <QtCore/QList>

class TObj_Anamneza {
public:
  TObj_Anamneza() { Clear(); }

  TRec_Anamnezy Rec_Anamnezy;
  QList<TRec_AnamnezyDiagnozy> Rec_AnamnezyDiagnozy; ///< in their order

  void Clear() {
    Rec_Anamnezy = VratPrazdnyRec_Anamnezy();
    Rec_AnamnezyDiagnozy.clear();
  }
};
