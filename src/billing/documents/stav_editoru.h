// The insurer document editor's state: the document it holds, its type, mode and function, the line being typed,
// the patient it was handed and the flags of its change, kept apart from the window so that its steps share it.
#pragma once

#include "billing/documents/kontroly_dokladu.h"
#include "billing/documents/model_dokladu.h"
#include "billing/documents/rezimy_dokladu.h"
#include "billing/documents/ulozeni_dokladu.h"

#include "core/data/records_documents.h"
#include "core/data/records_patients.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QString>
#include <QtSql/QSqlRecord>

#include <functional>

namespace hx::doklady {

/// What the editor knows of its document and its change; the window shows it, its steps read and write it.
struct TStavEditoru {
  TDokladEditoru doklad;
  QString typ; ///< the type whose panels are shown (`Akt_TypDok`); empty when none
  TAktRezim rezim = RezimProhlizeniDokladu;
  TAktFunkcnost funkcnost = FunkcnostNone;
  TTypOperace typOperace = OperaceNovy;
  bool zmena = false; ///< a change of the document is open (`ZmenaDokladu_InProgress`)
  PriznakyUlozeni priznaky;
  DostupnostAkci dostupnost; ///< the actions the last refresh enabled
  /// The document shown before the change, shown again when the change is left.
  TRec_PojDoklady Pre_Rec_PojDoklady{};
  /// The patient the host handed the editor, or the one a standalone document found by its insured number.
  TRec_Kartoteka Akt_Rec_Kartoteka{};
  TRec_KartotekaEvidence Akt_Rec_KartotekaEvidence{};
  int radek = -1;       ///< the line being corrected
  QSqlRecord novyRadek; ///< the values a new line started with
  qint32 doklLeciv = 0; ///< the drug document new drug lines join
  bool Priznak_NovyDokladLeciv = false;
  bool AktEditaceCisPojist = false;
  bool cisloDopsano = false; ///< the user leaves the insured-number box: the number typed is whole
  TTabulkaOFR MD_PomOFR;
  bool obnovaMrizek = false; ///< a grid layout is being restored, not changed by the user
  /// The drug document chosen in the overview when the chosen row was one (`Akt_Rec_PojDokladyLec`).
  TRec_PojDoklady dokladLeciv{};
};

/// What the control refresh reads of the practice's settings and of the document's header.
ParametryRezimu parametryRezimu(const TStavEditoru &stav);
/// The number series of the practice's documents.
TRec_CisRada radaDokladu();
/// Runs a host's callback; its failure never stops the editor and goes to the log, not to the user.
void zavolej(const std::function<void()> &f);

} // namespace hx::doklady
