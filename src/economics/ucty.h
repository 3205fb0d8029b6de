// Patient accounts and price plans without windows: the in-memory account, the checks of its header and items,
// VAT and the rounding of a receipt, the receipt number series, the provider block, storing, deleting and issuing
// a receipt in one transaction, and the reads of the accounts frame and its hosts.
#pragma once

#include "core/data/records_contract.h"
#include "core/data/records_invoices.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <stdexcept>

struct TRec_Parametry;
struct TRec_Param_Ucty;
struct TRec_CisRada;

namespace hx::ucty {

/// One item of an account with the receipt prices that carry its VAT amount and total.
struct TPolozkaUctu {
  TRec_UctyPolozky Polozka;
  TRec_UctyDokladyPolozky Doklad;
};

/// The in-memory form of one account or price plan while it is saved or numbered.
class TUcet {
public:
  TUcet() { Clear(); }
  virtual ~TUcet() = default;

  TRec_Ucty Zahlavi;
  QList<TPolozkaUctu> Polozky;
  qint32 PolozkyInd = -1; ///< the item added last

  qint32 PolozkyPocet() const { return qint32(Polozky.size()); }
  void Clear();
  void SetZahlavi(const TRec_Ucty &zahlavi) { Zahlavi = zahlavi; }
  /// Appends an item owned by the header; an advance item marks the header as holding one.
  void AddPolozka(const TRec_UctyPolozky &polozka, const TRec_UctyDokladyPolozky &doklad);
  /// `minDat` / `maxDat` of the header = earliest / latest item date (0 without items).
  void UpdateDatesZahlavi();
};
class TUcet_Ucet : public TUcet {};
class TUcet_Plan : public TUcet {};

enum TTypUcetDoklad { UcetDoklad_Hotovostni, UcetDoklad_Bezhotovostni };

/// The first fault of a check: the message (an error box "Chyba zadaných údajů") and the control to focus. A
/// check that wants the user to decide gives a question instead; answered Yes, the check passes.
struct TChybaUctu {
  QString zprava;
  QString pole;   ///< the field's role: "pracoviste", "ordinace", "cispojist", "icp", "odb", "stred", "datum", "kod", "mnozstvi"
  QString otazka; ///< a Yes/No question captioned `titulekOtazky`; empty for a plain error
  QString titulekOtazky;
  bool ok() const { return zprava.isEmpty() && otazka.isEmpty(); }
};

/// The caption of every error box of the checks.
QString TitulekChyby();

/// The last day of the account's month: the validity date of its codebook look-ups.
TDateTime KonecMesiceUctu(const TRec_Ucty &zahlavi);

TChybaUctu KontrolaPracovisteUctu(const TRec_Ucty &zahlavi);
TChybaUctu KontrolaOrdinaceUctu(const TRec_Ucty &zahlavi);
TChybaUctu KontrolaCislaPojistenceUctu(bool povinne, const TRec_Ucty &zahlavi);
TChybaUctu KontrolaICPUctu(const TRec_Ucty &zahlavi);
TChybaUctu KontrolaOdbornostiUctu(const TRec_Ucty &zahlavi);
TChybaUctu KontrolaStrediskaUctu(const TRec_Ucty &zahlavi);
/// The header checks in their order; `samostatny` adds workplace, surgery and insurance number first.
TChybaUctu KontrolaZahlaviUctu(const TRec_Ucty &zahlavi, bool samostatny);

/// The other items an item is checked against: the earliest and latest date (both 0 without any), the count and
/// whether the item is new.
struct TOstatniPolozky {
  TDateTime minDat, maxDat;
  qint32 pocet = 0; ///< all items of the account, the checked one included when it is corrected
  bool nova = true;
};

/// The price-list item of a type, code and variant valid at the date (an empty variant matches items without
/// one); false when there is none or more than one.
bool NajdiCenikovouPolozku(const QSqlDatabase &db, const QString &typ, const QString &kod, const QString &var,
                           TDateTime datum, TRec_Cenik &cenik);

/// The item checks of an account ("U") or a plan ("P") in their order; the matched price-list item goes to
/// `cenik`. `dnes` and the forward tolerance in days bound an account item's date.
TChybaUctu KontrolaPolozkyUctu(const QSqlDatabase &db, const TRec_Ucty &zahlavi, const TRec_UctyPolozky &polozka,
                               const TOstatniPolozky &ostatni, qint32 toleranceVpred, TDateTime dnes, TRec_Cenik &cenik);

/// VAT of an item: price × rate / 100 rounded to the haléř, an exact half to the even haléř.
Currency DphPolozky(Currency cenaPol, double dphPol);
/// The receipt prices of an item from its price and rate.
void SpocitejCenyPolozky(const TRec_UctyPolozky &polozka, TRec_UctyDokladyPolozky &doklad);
/// Rounds a CZK receipt to whole crowns (half to even) and spreads the difference over the items in proportion
/// to their totals; a receipt in another currency stays as it is.
void ZaokrouhliCenyDokladu(TUcet &ucet);

/// The series a receipt number is drawn from: "O" and the surgery, "P" and the workplace, or the common one.
struct TRadaUctu {
  QString typRad, kodRad; ///< both empty for the common series
  qint64 od = 1, do_ = 99999999;
};
TRadaUctu RadaUctu(const TRec_Param_Ucty &param, const TRec_CisRada &hranice, const QString &ordinace,
                   const QString &pracoviste);
/// The series of the signed-in workplace.
TRadaUctu AktualniRadaUctu();

/// The series has no number left (or its lower bound is 0 with no numbers yet).
class EHX_RadaUctuVycerpana : public std::runtime_error {
public:
  EHX_RadaUctuVycerpana();
};
/// "Není možně přidělit číslo účtu. …" and its caption "Přidělení čísla účtu".
QString TextChybyCiselneRadyUctu();
QString TitulekChybyCiselneRadyUctu();

/// Another workstation holds the series longer than the wait allows; `zprava` says who.
class EHX_RadaUctuZamcena : public std::runtime_error {
public:
  explicit EHX_RadaUctuZamcena(const QString &drzitele);
  QString zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

/// The next free number of the series in the year, read without a lock: what a new account shows as its expected
/// number. False when the series is exhausted.
bool ZjistiDalsiCisloDokladu(const QSqlDatabase &db, const TRadaUctu &rada, qint32 rok, qint64 &cislo);
/// The next number of the series in the year, drawn in the transaction open on `db` under a lock of the series
/// held until it ends, so two workstations never draw one number. Throws EHX_RadaUctuVycerpana,
/// EHX_RadaUctuZamcena or EHX_Databaze.
qint64 PridelCisloRady(const QSqlDatabase &db, const TRadaUctu &rada, qint32 rok);

/// Who issues a receipt: his login and signature, and the login of the one at the keyboard when that differs.
struct TVystavitel {
  QString userName, podpis;
  QString zapsal; ///< empty when the user issues in his own name
};
/// The signed-in user as issuer.
TVystavitel AktualniVystavitel();
/// Issuer `userName` as chosen in the picker: his signature from the users codebook; another user than the
/// signed-in one needs the right "UCTY_JinyVystavitel" (false without it, nothing changed).
bool VystavitelDleVolby(const QString &userName, TVystavitel &vystavitel);
/// The right code of issuing in another user's name.
QString PravoJinyVystavitel();

/// Issue time, the practice's identity and the issuer.
void DoplnPoskytovateleDokladu(TRec_UctyDoklady &doklad, const TRec_Parametry &par, const TVystavitel &vystavitel,
                               TDateTime ted = TDateTime::now());
/// The sales-registration columns of a numbered receipt of the kind (empty when registration is off for it).
void DoplnEetDokladu(TRec_UctyDoklady &doklad, const TRec_Parametry &par, TTypUcetDoklad typ, const QString &pokladna);

/// Items of an account with their stored receipt prices, in the account's order.
QList<TPolozkaUctu> NactiPolozkyUctu(const QSqlDatabase &db, const QUuid &ucetId);
/// Header and receipt (zero when none); false when the account does not exist.
bool NactiUcet(const QSqlDatabase &db, QUuid id, TRec_Ucty &zahlavi, TRec_UctyDoklady &doklad);

/// What storing an account needs besides the account: a number for it now, its kind, its issuer.
struct TUlozeniUctu {
  bool pridelitCislo = false;
  TTypUcetDoklad typ = UcetDoklad_Hotovostni;
  TVystavitel vystavitel;
  TRadaUctu rada;
  QString pokladna; ///< the computer's name for the sales registration
};

/// Writes an account (items, and with a number its receipt) in the transaction open on `db`; the caller holds the
/// stored account's row lock there and commits. A new account gets a new id; `ucet` comes back as stored (with its
/// rounded receipt prices when numbered) and `doklad` with the receipt (zero without one).
void UlozUcet(const QSqlDatabase &db, TUcet_Ucet &ucet, bool novy, const TUlozeniUctu &u, TRec_UctyDoklady &doklad);
/// Writes a price plan with its receipt row without number and all receipt prices, the same way.
void UlozPlan(const QSqlDatabase &db, TUcet_Plan &plan, bool novy, const TVystavitel &vystavitel);
/// Deletes an account or plan with its items, receipt prices and receipt row, in the open transaction.
void ZrusUcetPlan(const QSqlDatabase &db, const TRec_Ucty &zahlavi);

/// Issues the receipt of a stored account in one transaction of its own on `db`: the account re-read under its row
/// lock (false when it is gone, locked rows throw EHX_Databaze with `jeZamceno`), the number drawn under the lock of
/// the series, the item prices fixed and rounded, the receipt and its prices written. The receipt comes back in
/// `doklad`. An account already numbered, a plan or an invalid account throws std::logic_error with the message.
bool PridelCisloDokladuUctu(const QSqlDatabase &db, const TRec_Ucty &zahlavi, TTypUcetDoklad typ, const TUlozeniUctu &u,
                            TRec_UctyDoklady &doklad);

/// The receipt's number as the sales registration knows it: series kind, code and number.
QString EetCisloUctenky(const TRec_UctyDoklady &doklad);

} // namespace hx::ucty
