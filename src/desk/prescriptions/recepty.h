// The prescriptions' rules without windows: a drug line priced from its codebook with its payment kind, the
// positive list, the checks before a save, the number series and its allocator, writing a prescription in one
// transaction, the patient's list, and cancelling a paper prescription.
#pragma once

#include "core/data/Parametry.h"
#include "core/data/records_patients.h"
#include "core/data/records_prescriptions.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <array>
#include <stdexcept>

namespace hx::recepty {

/// The two line slots of a prescription, slot 1 at index 0.
using TLekyReceptu = std::array<TRec_ReceptyLeky, 2>;

/// A line slot with the defaults of a new prescription: its place, the default codebook, kind "1" and a share paid
/// by the patient.
TRec_ReceptyLeky VychoziLek(qint32 poradi, const QString &typCisLec);

/// The header of a new prescription at the day: the patient's insurance at the day, the practice's doctor and cost
/// centre (the doctor's own centre when the practice has none), the patient's guide-sheet channel and contacts (the
/// mobile number without spaces when `mobilBezMezer` and it is all digits).
void VychoziHlavickaReceptu(TRec_Recepty &rec, TDateTime den, const TRec_Kartoteka &k, bool mobilBezMezer);

/// The lines of a copied prescription made new: empty slots get the defaults, the others lose their identifiers,
/// take the default codebook, the seven-digit code of a prescription from before 1.7.2006 and a share paid by the
/// patient when none, and are priced again at the day.
void KopirujLekyReceptu(TLekyReceptu &leky, TDateTime datumZdroje, const QString &typCisLec, TDateTime den);

/// A drug code complete for the date: five digits up to 30.6.2006, seven from 1.7.2006, a whole number.
bool JeUplnyKodLeku(const QString &kod, TDateTime datum);

/// The codebook row a drug line takes its values from, whichever codebook it is.
struct TRadekCiselnikuLeku {
  bool nalezen = false;
  QString naz, dop;
  Currency uhrada, uhradaZvysena, cena;
  QString lim, ome, limZvysena, omeZvysena;
  QString priznak, priznakZvyseny; ///< reimbursement flag (HVLP and the drug agency's products only)
  QString atc;
};

/// The row of the line's code in the codebook of `typCisLec` ("SUKL", anything else is "VZP") and kind ("1", "2")
/// valid at the date; for the drug agency's kind "1" its reimbursed list first, then its non-reimbursed list.
TRadekCiselnikuLeku NactiCiselnikLeku(const QString &typCisLec, const QString &typKod, const QString &kod, TDateTime datum);

/// The line's amounts, limitation and restriction from a codebook row: the increased case when ticked.
void NastavCenyLeku(TRec_ReceptyLeky &lek, const TRadekCiselnikuLeku &radek);

/// The payment kind of a kind "1" line by its codebook's flag and the case's reimbursement, by hand or not.
QString UrciUhradu(bool sukl, const QString &priznak, Currency uhrada, const QString &aktualni, bool zvolenoRucne);

/// Recomputes a line from its codebook at the date as typing, the kind box, the count, the payment box and the
/// increased-reimbursement box do: kind "0" loses code values, an unknown code loses name and amounts, a known one
/// takes its values and (kind "1") its payment kind. A line without a kind stays as it is.
void PrepocitejLek(TRec_ReceptyLeky &lek, TDateTime datum, bool uhradaZvolenaRucne);

/// Refreshes a kind "1" or "2" line from its codebook at the date without touching its payment kind (a copy, a
/// save); an unknown code leaves empty name and supplement and zero amounts.
void ObnovLek(TRec_ReceptyLeky &lek, TDateTime datum);

/// What the form shows as paid by the insurer and by the patient for the line's payment kind.
struct TCastkyLeku {
  Currency pojistovna, doplatek;
};
TCastkyLeku CastkyLeku(const TRec_ReceptyLeky &lek);

/// Positive-list status of a kind "1" line at the date: 0 on the list, 1 not while its ATC group is, 2 neither;
/// -1 without a status (another kind, or no ATC group). `atc` gets the group looked at.
qint32 ZjistiPozitivniList(const TRec_ReceptyLeky &lek, TDateTime datum, QString *atc = nullptr);
/// The practice asks for the positive-list check (the parameter read on `db`; no without a connection).
bool KontrolaPozitivnihoListu(const QSqlDatabase &db);
/// The warning after a copy for its lines not on the list ("code - name" each); empty when there is none.
QString TextKontrolyPozitivnihoListuKopie(const QList<TRec_ReceptyLeky> &mimoList);

/// The first fault of a prescription before it is saved: its message and the control the user is taken to.
struct TChybaReceptu {
  QString zprava;
  QString pole; ///< control name ("E_DatRecept", "E_Kod2" ...); empty keeps the focus
  bool ok() const { return zprava.isEmpty(); }
};

/// Whether a line slot holds something to store: a name for a magistraliter, a code otherwise.
bool JeVyplnenyLek(const TRec_ReceptyLeky &lek);

/// The checks of a prescription in their order, the first fault only. `dnes` and the forward tolerance bound
/// the date of issue.
TChybaReceptu KontrolaReceptu(const TRec_Recepty &rec, const TLekyReceptu &leky, qint32 toleranceVpred,
                              TDateTime dnes = TDateTime::today());
/// The guide sheet's channel: a phone for "SMS" (9 digits, or 13 characters that are digits once each "+" is
/// gone), an address for "EMAIL".
TChybaReceptu KontrolaPruvodky(const TRec_Recepty &rec);

/// The number series of a year (0 without the year in the numbers): lower bound ≤ number ≤ upper bound.
struct TRadaReceptu {
  qint64 dolni = 0, horni = 0;
  QString popis; ///< how the user knows it: the prefix and the year
};
TRadaReceptu RadaReceptu(const TRec_Parametry_Recepty &par, qint32 rok);

/// The series has no number left; the message names it and nothing was written.
class EHX_RadaVycerpana : public std::runtime_error {
public:
  explicit EHX_RadaVycerpana(const QString &zprava);
  QString zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

/// The next number of the series of the year, drawn in the transaction that is open on `db` under a lock of the
/// series that lasts until it ends, so that two workstations never draw one number. True with the number; false
/// without the series' parameters (no digits). An exhausted series throws EHX_RadaVycerpana.
bool PridelCisloReceptu(const QSqlDatabase &db, const TRec_Parametry_Recepty &par, qint32 rok, qint64 &cisloReceptu,
                        QString &idReceptu);

/// What saving writes besides the form: where, by whom, and the series.
struct TUlozeniReceptu {
  QString pracoviste;
  QString userName;
  TRec_Parametry_Recepty cislovani;
};

/// Writes the prescription in the transaction open on `db` (the caller commits): a new row with a new id for
/// the patient and, while numbering is on, its number (`cislo` filled); or the row of `rec.id` (a correction keeps
/// its patient, number and repository data). The lines are written again, empty slots skipped, `poradi` 1, 2.
void ZapisRecept(const QSqlDatabase &db, TRec_Recepty &rec, const TLekyReceptu &leky, bool novy, qint32 pacId,
                 const TUlozeniReceptu &u, TRec_ReceptyCisla &cislo);

/// A row of the patient's list: the prescription, its printed number and the names of its two lines.
struct TRadekReceptu {
  TRec_Recepty rec;
  TRec_ReceptyCisla cislo;
  QString naz1, naz2;
};
/// The patient's prescriptions at the workplace under the filter's condition (empty for none), by date then names.
QList<TRadekReceptu> NactiRecepty(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste,
                                  const QString &podminkaFiltru);
/// The lines of a prescription in their order, into the two slots (a slot without a line is empty).
TLekyReceptu NactiLekyReceptu(const QSqlDatabase &db, const QUuid &recId);
/// The prescription with its number; false when it is gone.
bool NactiRecept(const QSqlDatabase &db, const QUuid &id, TRec_Recepty &rec, TRec_ReceptyCisla &cislo);

/// A drug line prescribed earlier to the patient at the workplace, with its prescription's date.
struct TDrivePredepsanyLek {
  TRec_ReceptyLeky lek;
  TDateTime datRecept;
};
/// The patient's earlier lines at the workplace whose code (`podleKodu`) or name begins with the text (taken
/// literally, an empty text for all), by code then name then date, or by name then date.
QList<TDrivePredepsanyLek> NactiDrivePredepsane(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste,
                                                const QString &hledani, bool podleKodu);

/// A paper prescription deleted with its lines and number (in the caller's transaction).
void SmazRecept(const QSqlDatabase &db, const QUuid &id);
void OznacNeplatny(const QSqlDatabase &db, const QUuid &id);

/// What a successful submission leaves on the prescription, in the caller's transaction: the repository's id, the
/// acceptance of the submission (a GUID whose text comes without braces), the patient's identity as the card has it
/// now, and the repository's id of each line in the lines' order (as many as both have).
void ZapisZalozeniEReceptu(const QSqlDatabase &db, const QUuid &recId, const QString &idDokladu, const QString &idPodani,
                           const TRec_Kartoteka &pacient, const QStringList &idLp);
/// An electronic prescription cancelled at the repository: invalid, with the time and the reason "chyba".
void OznacZrusenyEReceptem(const QSqlDatabase &db, const QUuid &id, TDateTime cas);

/// The prescription's date lies before the back tolerance.
bool JePredToleranciVzad(TDateTime datRecept, qint32 toleranceVzad, TDateTime dnes = TDateTime::today());

} // namespace hx::recepty
