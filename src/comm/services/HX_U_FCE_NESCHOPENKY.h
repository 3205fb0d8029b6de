// Sick-leave certificates: the practice's decision number, the drawing of the next free day number and the checks a
// certificate passes before it is stored.
#pragma once

#include "core/data/records_flow.h"
#include "core/session/kontrola.h"

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

class QWidget;

namespace hx::neschopenky {

using hx::session::ChybaZadani;

/// Where the sick-leave page sits: in the patient card or standing alone.
enum class TAktFunkcnost { FunkcnostNone, FunkcnostKartaPacienta, FunkcnostSamostatnaNeschopenka };

/// The step of a certificate's life whose data are checked before the save.
enum class TKrokNeschopenky { Nova, Prevzeti, Zmena, Ukonceni, Predani };

/// The event types of a certificate, stored as they stand.
inline const QString kUdalostPotvrzeniTrvani = QStringLiteral("PTDPN");
inline const QString kUdalostHlaseniOsLekare = QStringLiteral("HOL");

/// The fixed bounds of the day numbers of one ICPE and one issue date.
constexpr qint32 kPrvniCisloDne = 1;
constexpr qint32 kPosledniCisloDne = 9999;

/// The 18 characters of a decision number: the ICPE in 8, the issue date as YYMMDD and the day number in 4, each
/// right-aligned with leading zeros.
QString SestavCisloRozhodnuti(const QString &icpe, qint32 cisloDne, TDateTime datumVystaveni);
/// The parts of a decision number; false, with the outputs cleared, unless it has 18 characters whose date and
/// day number are numbers and the date is a real day.
bool RozlozCisloRozhodnuti(const QString &cislo, QString &icpe, qint32 &cisloDne, TDateTime &datumVystaveni);

/// The next free day number of the ICPE and the issue date in the transaction open on `db`: one above the highest
/// stored, or 1. The drawing takes a lock of the ICPE and the day that lasts until that transaction ends, so the
/// certificate written in it before the commit keeps the number from a second workstation. `zobrazeneCisloDne`
/// (the certificate shown on the page, 0 for none) raises the number above its own unless `bezZobrazene` (the
/// save's re-check). False, with `cisloDne` 0, when the number would leave 1..9999.
bool DalsiCisloRozhodnutiIcpeDen(const QSqlDatabase &db, const QString &icpe, TDateTime datumVystaveni,
                                 qint32 &cisloDne, qint32 zobrazeneCisloDne = 0, bool bezZobrazene = true);

/// Gives a new certificate its day number and the decision number built of it, in the transaction open on `db`
/// (as the drawing above, under its lock): the day number stays when no stored certificate of the ICPE and the
/// day has it, else the next free one is drawn, and the decision number is rebuilt from the number it keeps.
/// False, with the record unchanged, when no number is left.
bool PridelCisloRozhodnuti(const QSqlDatabase &db, TRec_Neschopenky &rec);

/// The range message of the decision numbers, with its caption.
extern const QString kChybaRozsahuNeschopenek;
extern const QString kTitulekRozsahuNeschopenek;
void Chyba_RozsahNeschopenek(QWidget *okno);

/// The checks of a certificate; each gives its message and the control to focus, empty when it passes. The
/// codebook checks read through the loaders of the session; the duplicate one asks `db`.
ChybaZadani KontrolaDuplicityCislaRozhodnuti(const QSqlDatabase &db, const TRec_Neschopenky &rec, bool prevzeti);
ChybaZadani KontrolaLekare(const TRec_Neschopenky &rec);
ChybaZadani KontrolaAdresyPobytu(const TRec_Neschopenky &rec);
ChybaZadani KontrolaZamestnavatele(const TRec_Neschopenky &rec);
ChybaZadani KontrolaProfese(const TRec_Neschopenky &rec);
ChybaZadani KontrolaDatumuNeschopenOd(const TRec_Neschopenky &rec);
ChybaZadani KontrolaKoduDiagnozy(const TRec_Neschopenky &rec);
ChybaZadani KontrolaDatumuVystaveni(const TRec_Neschopenky &rec);
ChybaZadani KontrolaDatumuNeschopenDo(const TRec_Neschopenky &rec);
ChybaZadani KontrolaKonecneDiagnozy(const TRec_Neschopenky &rec);
ChybaZadani KontrolaDatumuVystaveniUkonceni(const TRec_Neschopenky &rec);

/// The checks of the step in their order, up to the first that fails.
ChybaZadani KontrolaNeschopenky(const QSqlDatabase &db, const TRec_Neschopenky &rec, TKrokNeschopenky krok);

} // namespace hx::neschopenky
