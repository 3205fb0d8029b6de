// The editor's check sequences: per document type the header checks, per line kind the line checks, each run in
// its order up to the first failure, which names the field that gets the focus.
#pragma once

#include "billing/documents/kontroly_dokladu.h"
#include "billing/documents/rezimy_dokladu.h"

#include "core/data/records_practice.h"

#include <functional>

namespace hx::doklady {

/// The end of a sequence: passed, or the field of the failed step (empty when no field is focused).
struct VysledekKontroly {
  bool ok = true;
  QString pole;
};

/// What the header sequences need besides the header.
struct KontextZahlavi {
  TAktFunkcnost funkcnost = FunkcnostKartaPacienta;
  /// Type 05: the stored header already had an insured number and the document has lines.
  bool cisPojistPovinne05 = false;
  bool kontrolaSmlouvyB2B = false; ///< `VZPB2BKontrolaStavuSmlouvyZadatele`
  TDateTime dnes{};                ///< the creation date of a type-36 requester
  /// Offers to create the requester missing from the codebook.
  std::function<void(const TRec_CisZad &)> ZalozZadatele{};
  /// The question of the collected warnings; true to go on.
  std::function<bool(const QString &text)> pokracovat{};
};

/// The question of the collected warnings ("Kontrola záhlaví").
QString textVarovaniZahlavi(const QStringList &varovani);

/// Types 01, 01s, 05, 06 and 80, with the other diagnoses.
VysledekKontroly KontrolaZahlavi(const QString &typdok, const TRec_PojDoklady &h, const QStringList &ODiagnozy,
                                 const KontextZahlavi &k);
VysledekKontroly KontrolaZahlavi12(const TRec_PojDoklady12 &h, const KontextZahlavi &k);
VysledekKontroly KontrolaZahlavi14(const TRec_PojDoklady14 &h, const KontextZahlavi &k);
VysledekKontroly KontrolaZahlavi34(const TRec_PojDoklady34 &h, const KontextZahlavi &k);
VysledekKontroly KontrolaZahlavi36(const TRec_PojDoklady36 &h, const KontextZahlavi &k);
/// The header sequence of the type on the document's headers: a typed header carries the fields of its panel and
/// takes the document's own (id, patient, workplace, period, number, type) from the common one.
VysledekKontroly KontrolaZahlaviDokladu(const TDokladEditoru &d, const QString &typdok, const KontextZahlavi &k);

/// What the line sequences need besides the header and the line.
struct KontextRadku {
  const TDokladEditoru *doklad = nullptr; ///< the open document (date range, frequency tables)
  TDateTime datumNarozeni;                ///< for the procedure code check
  bool novyDoklad = false;                ///< `NovyDoklad_InProgress`
  TTabulkaOFR *pomOFR = nullptr;          ///< the frequency check's scratch table
  TTypOperace typOperace = OperaceNovy;
};

/// Procedure lines of 01, 01s, 06 and the transport lines of 34.
VysledekKontroly KontrolaRadkyVykonu(const QString &typdok, const TRec_PojDoklady &h, const TRec_PojVykony &r,
                                     const KontextRadku &k);
VysledekKontroly KontrolaRadkyVykonu05(const TRec_PojDoklady &h, const TRec_PojVykony05 &r, const KontextRadku &k);
VysledekKontroly KontrolaRadkyVykonu36(const TRec_PojDoklady &h, const TRec_PojVykony36 &r, const KontextRadku &k);
VysledekKontroly KontrolaRadkyVykonu80(const TRec_PojDoklady &h, const TRec_PojVykony80 &r, const KontextRadku &k);
/// Drug lines of the drug document "03" or "03s".
VysledekKontroly KontrolaRadkyLeciva(const QString &typLeciv, const TRec_PojDoklady &h, const TRec_PojLeciva &r,
                                     const KontextRadku &k);
VysledekKontroly KontrolaRadkyPomucky(const QString &typdok, const TRec_PojDoklady &h, const TRec_PojLeciva &r);

} // namespace hx::doklady
