// The header of a new insurer document: the common columns, the provider columns by creation mode and the
// type's own columns, worked out from what the editor knows so that the editor and its tests share the rules.
#pragma once

#include "billing/documents/model_dokladu.h"
#include "billing/documents/rezimy_dokladu.h"

#include "core/data/HX_U_DM_Param.h"
#include "core/data/records_patients.h"
#include "core/data/records_practice.h"

#include <QtSql/QSqlDatabase>

#include <functional>
#include <optional>

namespace hx::doklady {

/// What the creation reads besides the source document.
struct KontextZalozeni {
  TAktFunkcnost funkcnost = FunkcnostKartaPacienta;
  qint32 pacId = 0;
  QString pracoviste;
  qint16 rok = 0;
  qint8 mesic = 0;
  TDateTime dnes;
  /// The patient's insurance on the last day of the month (patient-card mode only).
  std::optional<TRec_KartotekaPojisteni> pojisteni;
  TRec_KartotekaEvidence evidence{};
  TRec_Param_DokPoj vychozi{};
  TDatoveRozhrani datoveRozhrani = DatoveRozhrani_DR62_012025;
  /// The main diagnosis of a new document from today's note or the last anamnesis; empty when none.
  QString diagnozaDne;
  /// The doctor of an IČL valid on the last day of the document's month.
  std::function<std::optional<TRec_CisLek>(const QString &icl)> lekar;
  std::function<std::optional<TRec_CisZad>(const QString &icl)> zadatel;
  /// Whether a cost centre is valid on that day.
  std::function<bool(const QString &stred)> stredisko;
  /// The insurer's default transport code.
  std::function<QString(const QString &kodpoj)> kodDopPojistovny;
};

/// The new header of type `typdok` numbered `dokl`, from the mode bits (`TFunkceZalozDokladBit`), the document the
/// editor showed (`zdroj`, the copy source) and the given record (`zadany`: the previous document of a series or
/// a code representative's columns). The other diagnoses and compensation codes are kept in the copy and
/// next-document modes and emptied for a new document (not for 12 and 14).
TDokladEditoru ZalozHlavicku(const QString &typdok, qint32 funkce, const TDokladEditoru &zdroj, const TDokladEditoru &zadany,
                             const KontextZalozeni &k, qint32 dokl);

/// The extension columns a next document takes from the stored previous one, whose header `zadany` holds: who pays
/// on 12 and 14, the transport code of 36. Database errors are thrown.
void NactiRozsireniPredchoziho(const QSqlDatabase &db, const QString &typdok, TDokladEditoru &zadany);

/// The type of a representative's record without a known type: 06 when the patient's card names a doctor.
QString typZalozeni(const QString &typdok, const TRec_KartotekaEvidence &evidence);

} // namespace hx::doklady
