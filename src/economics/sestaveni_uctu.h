// Composing an account or a price plan in the accounts frame without its window: the lines as the frame edits
// them, a new header, a regulation fee's header and line, copies of lines, a line completed from its price-list
// item, their order and period, and the text forms of amounts and quantities.
#pragma once

#include "economics/ucty.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_documents.h"
#include "core/data/records_lines.h"
#include "core/data/records_patients.h"
#include "core/data/records_practice.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

/// One item as the frame edits it.
struct TRadekUctu {
  bool nova = true;
  TRec_UctyPolozky p;
  TRec_UctyDokladyPolozky d;
};

namespace hx::ucty {

/// An amount as the frame shows it (two decimals) and read back from a typed text (blanks, either decimal mark).
QString PenizeUctu(Currency c);
Currency CtiPenizeUctu(const QString &t);
/// A quantity as the frame shows it (three decimals, Czech) and read back.
QString MnozstviUctu(double m);
double CtiMnozstviUctu(const QString &t);

/// An item's text from its price-list item: the name and the variant's name.
QString TextCeniku(const TRec_Cenik &c);

/// The doctor with the ICP valid on the date; false when there is none.
bool LekarUctu(const QString &icp, TDateTime datum, TRec_CisLek &lek);

/// The patient's insurance number valid on the date, else his birth number.
QString CisloPojistenceUctu(const TRec_Kartoteka &pac, TDateTime datum);

/// A new header of the kind `typ` ("U", "P") in the practice's period and workplace: for `pacient` where given,
/// with the doctor, specialty and centre of `zdroj` where one is copied, else the practice's own.
TRec_Ucty NoveZahlaviUctu(const QString &typ, const TRec_Kartoteka *pacient, const TRec_Ucty *zdroj);

/// A new account for the regulation fee of the insurer's document `doklad` of the patient `pac`.
TRec_Ucty ZahlaviRegulacnihoPoplatku(const TRec_PojDoklady &doklad, const TRec_Kartoteka &pac);

/// The fee's line on the day of the procedure, priced from its price-list item.
TRadekUctu RadekRegulacnihoPoplatku(const TRec_PojVykony &vykon, const TRec_Cenik &cenik);

/// A copied line as a new one of today; an account prices it anew, a plan keeps the stored prices.
TRadekUctu KopieRadku(const TPolozkaUctu &polozka, const QString &typ);

/// The id, the stored mark and the duration of the line `i` into its correction `r`; a new line gets a new id.
void PrevezmiUlozenyRadek(TRadekUctu &r, const QList<TRadekUctu> &radky, bool nova, int i);

/// The checked line completed from its price-list item and put into the lines (appended, or in place of line `i`):
/// the account takes its currency from its only line and is a deposit one once a line is; the period follows.
void ZaradRadek(TRec_Ucty &zahlavi, QList<TRadekUctu> &radky, TRadekUctu r, const TRec_Cenik &c, bool nova, int i);

/// The line completed from its price-list item once checked: fee, deposit, duration, VAT and prices.
void DoplnRadekZCeniku(TRadekUctu &r, const TRec_Cenik &c, bool nova);

/// Line `i` taken out; an account without lines has no currency.
void OdeberRadek(TRec_Ucty &zahlavi, QList<TRadekUctu> &radky, int i);

/// The header's checks in their order (the workplace and surgery only for a stand-alone account), each run when its
/// turn comes, so that an insured number kept after its question lets the rest run.
QList<std::function<TChybaUctu()>> KontrolyZahlaviUctu(const TRec_Ucty &z, bool samostatny);

/// The other lines as the line check sees them beside the line `i` (a new one: beside all).
TOstatniPolozky OstatniPolozky(const QList<TRadekUctu> &radky, bool nova, int i);

/// The stored account `id` and its lines as the frame edits them, read in one transaction; an account without its
/// receipt has its lines priced anew. False where it is gone.
bool NactiUcetSRadky(const QSqlDatabase &db, const QUuid &id, TRec_Ucty &z, TRec_UctyDoklady &d, QList<TRadekUctu> &radky);

/// The stored lines as the frame edits them; `precenit` prices them anew (an account without its receipt yet).
QList<TRadekUctu> UlozeneRadky(const QList<TPolozkaUctu> &polozky, bool precenit);

/// The account and the plan to store: the header and its lines; an account with a deposit line is a deposit one.
TUcet_Ucet SestavUcet(const TRec_Ucty &zahlavi, const QList<TRadekUctu> &radky);
TUcet_Plan SestavPlan(const TRec_Ucty &zahlavi, const QList<TRadekUctu> &radky);

/// The patient of the insured number's latest insurance: his id, names and titles; false for none.
bool PacientDleCislaPojistence(const QSqlDatabase &db, const QString &cislo, TRec_Kartoteka &pacient);

/// How an edit of a stored account began.
enum class TZamekUctu {
  Zamcen,  ///< its row is locked on the lock's transaction
  Obsazen, ///< another workstation holds the row
  Uzavren  ///< another workstation has numbered its receipt since it was shown; `doklad` holds the receipt
};
/// Locks the stored account `id` on `zamek` and reads it again as stored now; a server fault other than a held row
/// is thrown.
TZamekUctu ZamkniUcetKUprave(hx::data::ZamekRadku &zamek, const QSqlDatabase &db, const QUuid &id, TRec_UctyDoklady &doklad);

/// By date, type, code and place, the order of equal lines kept.
void SeradRadky(QList<TRadekUctu> &radky);

/// The account's year and month are those of its latest line (unchanged without lines).
void PrepocitejObdobi(TRec_Ucty &zahlavi, const QList<TRadekUctu> &radky);

} // namespace hx::ucty
