// Binding rules: which further procedures or drugs a written line pulls onto its document, and the bound lines.
#pragma once

#include "core/data/HX_U_FCE_CallBack.h"
#include "core/data/records_contract.h"
#include "core/data/records_documents.h"
#include "core/data/records_lines.h"

#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::doklady {

/// To the nearest whole number, halves to even (2.5 gives 2, 3.5 gives 4).
qint32 zaokrouhliNaSude(double hodnota);

/// A list condition of a rule: type 0 none, 1 the value must be in the list, 2 it must not be.
bool VyhovujeSeznamu(const QString &hodnota, const QString &seznam, qint32 typSeznamu);

/// Values a line from the codebooks (points and prices) and gives the item's name; empty when not found.
using TOcenVykon = std::function<QString(const TRec_PojDoklady &, TRec_PojVykony &)>;
using TOcenLecivo = std::function<QString(const TRec_PojDoklady &, TRec_PojLeciva &)>;

/// Expands the binding rules of one triggering line. It writes nothing itself: every bound line goes back to
/// the editor through the write callbacks, with the rule that made it and the level given by the caller.
class TVykonyVazbyParser {
public:
  TVykonyVazbyParser() { Clear(); }
  ~TVykonyVazbyParser() { Clear(); }

  void SetDBConnection(const QSqlDatabase &ADO_Spojeni) { m_db = ADO_Spojeni; }
  void SetParameters(qint32 VazebnyKodUroven, TParentObject_DOKPOJ01_ZapisVykon ZapisVykon,
                     TParentObject_DOKPOJ01_ZapisLecivo ZapisLecivo, TParentObject_DOKPOJ01_UrciDatNar UrciDatNar);
  /// The valuation of bound lines; without it a bound line keeps zero points and prices and an empty name.
  void SetOceneni(TOcenVykon OcenVykon, TOcenLecivo OcenLecivo);

  /// The rules of the procedure line, or, when it has no code, of the drug line. Database errors are thrown.
  void ZpracujVazebneKody(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony,
                          const TRec_PojLeciva &Rec_PojLeciva);
  /// Whether the rule applies to the document at that date.
  bool ZapsatVazebnyKod(const TRec_PojDoklady &Rec_PojDoklady, TDateTime DatKod, const TRec_CisVykonyVazby &Rec_CisVykonyVazby);
  void Clear();

  qint32 VazebnyKodUroven = 0;

private:
  bool jeNepracovniDen(TDateTime den) const;
  void zapisVazbu(TRec_PojDoklady hlavicka, TRec_CisVykonyVazby pravidlo, TRec_PojVykony vykon, TRec_PojLeciva lecivo);

  QSqlDatabase m_db;
  TParentObject_DOKPOJ01_ZapisVykon m_zapisVykon;
  TParentObject_DOKPOJ01_ZapisLecivo m_zapisLecivo;
  TParentObject_DOKPOJ01_UrciDatNar m_urciDatNar;
  TOcenVykon m_ocenVykon;
  TOcenLecivo m_ocenLecivo;
};

} // namespace hx::doklady
