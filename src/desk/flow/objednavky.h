// What every appointment window shares, without a window: the working hours of a book and the rule of which
// of them apply on a date, minute time, the free time between the bookings of a day, the two evaluations of a
// booking with their colours, the reminder SMS with its link, and the reads and writes of bookings.
#pragma once

#include "core/data/records_flow.h"
#include "core/data/records_messages.h"
#include "core/data/records_practice.h"
#include "core/session/kontrola.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <QtSql/QSqlDatabase>

#include <functional>

class THX_F_Ciselnik;

namespace hx::objednavky {

/// Minutes of a day: 0 is 00:00, 1439 is 23:59.
inline constexpr int MinutDne = 24 * 60;
inline constexpr int PosledniMinuta = MinutDne - 1;

/// One working interval of a book: a weekly row (`tyden` 0 every week, 1 odd and 2 even ISO weeks; `den` the ISO
/// weekday) or a day row of the planner (`datum` set, `tyden` and `den` 0). Times are minutes of the day.
struct TPracovniDoba {
  qint32 tyden = 0;
  qint32 den = 0;
  int casOd = 0;
  int casDo = 0;
  QDate datum;
  QUuid id;
};
using TTabPracovniDoba = QList<TPracovniDoba>;

/// The working hours of the book in the order of `tyden`, `den`, `od`, `do`, times cut to the minute; a NULL
/// `tyden` or `den` reads as 0. Day rows come with their date.
TTabPracovniDoba NactiPracovniDobu(const QSqlDatabase &db, const QUuid &knihaId);
/// The same for several books in one statement, without a transaction (the planner's week).
QHash<QUuid, TTabPracovniDoba> NactiPracovniDobuKnih(const QSqlDatabase &db, const QList<QUuid> &knihy);

/// The week type of the date for the book: 0, unless an entry alternates; then 1 for an odd ISO week, 2 for an even one.
/// The planner takes the same rule, so one date shows the same hours in every window.
int TypTydne(const TTabPracovniDoba &tab, QDate den);
/// The weekly entries that apply on the date (the `tyden` of the week type and the ISO weekday); day rows never do.
TTabPracovniDoba PlatnaPracovniDoba(const TTabPracovniDoba &tab, QDate den);
/// The planner's choice: the day rows of the date when there are any, else the weekly rows of the week type and
/// weekday, else every row of the weekday whatever its week.
TTabPracovniDoba PracovniDobaPlanovace(const TTabPracovniDoba &tab, QDate den);

/// The time of day cut to the minute.
int MinutovyCas(const QTime &cas);
int MinutovyCas(const QDateTime &cas);
/// The end of a booking as a time of day: past midnight it wraps to the early morning.
int KonecObjednavky(int zacatek, int doba);
/// "hh:nn"
QString TextCasu(int minuta);
/// "hh:nn - hh:nn"
QString TextDoby(int zacatek, int konec);

/// One row of a day's list: a booking, or free time when `id` is empty.
struct TRadekObjednavky {
  QUuid id;
  QUuid knihaId;
  QString knihaKod;
  qint32 pacId = 0;
  QString pacient;
  QDateTime zacatek;
  qint32 dobaOsetreni = 0;
  int konec = 0; ///< time of day of the end, minutes
  QString dobaTxt;
  QString textOsetreni;
  QString lekar;
  QString zadatel;
  QString poznamka;
  TDateTime datCasObjednani;
  QString userName;
  QString podpis;
  bool neplatna = false;
  bool prekryvObjednavek = false;
  bool objednavkaMimoPracDobu = false;
  QString chyba;
  QString telefon;
  QString karTelefon;
  QUuid smsId;
  QString sms;

  bool jeVolnyCas() const { return id.isNull(); }
  int zacatekMinuta() const { return MinutovyCas(zacatek); }
};
using TTabObjednavky = QList<TRadekObjednavky>;

/// Appends the free working time of the date within [od, do]: one row per applying entry that touches the window.
void DoplnVolnyCas(TTabObjednavky &tab, const TTabPracovniDoba &doba, QDate den, int od, int doMinuty);
/// The day's bookings (ordered by start and duration) with the free time between them. Free time starts after the
/// latest end reached so far, so a short booking inside a long one opens no gap.
TTabObjednavky ProjdiDen(const TTabObjednavky &objednavky, const TTabPracovniDoba &doba, QDate den);
/// Marks the bookings that overlap another one of the list ("!" in `chyba`).
void OznacPrekryvy(TTabObjednavky &tab);
/// The booking leaves the working time at some minute from its start to its end.
bool JeMimoPracovniDobu(const TRadekObjednavky &r, const TTabPracovniDoba &platna);
/// Marks the bookings outside the working time that applies on their date ("!" in `chyba`).
void OznacMimoPracovniDobu(TTabObjednavky &tab, const TTabPracovniDoba &doba);
/// Two bookings overlap (minute start and end of each); touching ones do not.
bool PrekryvaSe(int s, int e, int s2, int e2);

/// The colour text of a row by the user's evaluation; empty when the evaluation is off.
QString TextBarvyRadku(const TRadekObjednavky &r, const TRec_Param_HodnoceniObjednavek &param);
/// A stored colour text ("clRed", "$0000FF") as a colour; invalid for an unknown text.
QColor BarvaZTextu(const QString &text);

/// The reminder text of the book's template: the placeholders filled, in Windows-1250 without diacritics.
QString SestavTextSMSPripomenuti(const TRec_Objednavky &obj, const TRec_CisObjednaciKnihy &kniha);
/// The booking's latest reminder; false without one.
bool NactiPripomenuti(const QSqlDatabase &db, const QUuid &objednavkaId, TRec_SMSKomunikace &sms);
/// The reminder's state as the day list's column shows it.
QString StavPripomenuti(const TRec_SMSKomunikace &sms);
/// The phone of the row becomes the SMS number, and the reminder's id and state are kept.
void PrevezmiPripomenuti(TRadekObjednavky &r, const TRec_SMSKomunikace &sms);
/// The SMS dialog of the online services: the record in and out, the operation it ran; true when saved.
using TSMSPripomenuti = std::function<bool(TRec_SMSKomunikace &sms, TTypOperace &operace)>;
/// The SMS dialog the appointment windows call (`THX_F_SMS03.SMSPripomenuti`); empty until the online services install it.
TSMSPripomenuti &dialogPripomenuti();
/// The reminder of a booking through the SMS dialog: prefilled when new; a new saved SMS gets its link row on `db`.
/// False without the dialog or when it was left without saving.
bool SMSPripomenutiObjednavky(const QSqlDatabase &db, TRec_SMSKomunikace &sms, const TRec_Objednavky &obj,
                              const TRec_CisObjednaciKnihy &kniha, const TSMSPripomenuti &dialog);

/// The practice parameter of the new schedule: the appointments window hosts the planner, the search spans all books.
bool PouzivatPlanovac();
/// The user's appointment books (code, name) in code order.
void NactiKnihyUzivatele(const QSqlDatabase &db, const QString &userName, THX_F_Ciselnik &cis);
/// The book of the code; an empty record when there is none.
TRec_CisObjednaciKnihy KnihaDleKodu(const QSqlDatabase &db, const QString &kod);
TRec_CisObjednaciKnihy KnihaDleId(const QSqlDatabase &db, const QUuid &id);

/// The valid bookings of the book on the day with the patients' names, the users' signatures and the reminders,
/// ordered by start and duration.
TTabObjednavky NactiObjednavkyDne(const QSqlDatabase &db, const QUuid &knihaId, QDate den);
/// The day's list as the day list shows it: bookings and free time sorted by start, time texts, both evaluations.
TTabObjednavky SestavDen(const QSqlDatabase &db, const QUuid &knihaId, QDate den, const TTabPracovniDoba &doba);
/// The valid bookings of any of the books on any of the days, ordered by book code, start and duration; read without
/// a transaction, as the planner reads.
TTabObjednavky NactiObjednavkyPlanovace(const QSqlDatabase &db, const QList<QUuid> &knihy, const QList<QDate> &dny);

/// The row of the booking into the record; false when there is none.
bool NactiObjednavku(const QSqlDatabase &db, const QUuid &id, TRec_Objednavky &obj);
/// The record of a day-list row (free time: all zero).
TRec_Objednavky ZaznamRadku(const TRadekObjednavky &r);
/// Inserts the booking under a new id (the client makes it) and returns the row as stored.
TRec_Objednavky VlozObjednavku(const QSqlDatabase &db, TRec_Objednavky obj);
/// Marks the booking invalid with the user; its reminders not sent yet go with it, with their links; a sent one
/// stays. Runs in the caller's transaction.
void ZneplatniObjednavku(const QSqlDatabase &db, const QUuid &id, const QString &userName);
/// The minute map of one day of the month calendar: per minute the flags below.
enum TStavMinuty : quint8 { MinutaPracovni = 1, MinutaObsazena = 2, MinutaPrekryta = 4 };
struct TMinutyDne {
  QDate den;
  QByteArray minuty = QByteArray(MinutDne, '\0');
};
/// Every day of the month of `den`: working minutes of the applying entries (from `casOd` to one minute before
/// `casDo`), then the valid bookings of the book, a minute booked twice becoming overlapping.
QList<TMinutyDne> VypocitejMesic(const QSqlDatabase &db, const QUuid &knihaId, const TTabPracovniDoba &doba, QDate den);
/// The colour of a minute of the calendar by the user's colours; invalid for a free minute outside working time.
QColor BarvaMinuty(quint8 stav, const TRec_Param_HodnoceniObjednavek &param);
/// The day one month back or forward, keeping the day number where the month has it, else the month's last day.
QDate PosunMesic(QDate den, int mesice);

/// One free interval of the free-slot search.
struct TVolnyTermin {
  QDate den;
  int zacatek = 0;
  int konec = 0;
  int doba = 0;
  QString dobaTxt;
};
/// The last day of the search period from `od`: weeks × 7 days, then the months.
QDate KonecObdobi(QDate od, int tydny, int mesice);
/// The free intervals of working time at least `doba` minutes long, on the days from `od` to `doDne` whose ISO
/// weekday (1 Monday … 7 Sunday) is ticked in `dny` (index 0 Monday).
QList<TVolnyTermin> VypocitejVolneTerminy(const QSqlDatabase &db, const QUuid &knihaId, const TTabPracovniDoba &doba,
                                          QDate od, QDate doDne, const QList<bool> &dny, int dobaOsetreni);

/// One booking found by the booking search.
struct TNalezenaObjednavka {
  QUuid id;
  QUuid knihaId;
  QDateTime zacatek;
  qint32 doba = 0;
  QString pacient;
  QString rodCis;
  QString textOsetreni;
  QString dobaTxt; ///< "dd.mm.yyyy hh:nn - hh:nn"
};
/// Today's and later valid bookings of the books: a card-file patient under surname and first name, another under
/// the stored name; by the beginning of the name (`priJm`, any letter case) or of the birth number (`rc`), each
/// bound as a value. Ordered by patient, birth number and start.
QList<TNalezenaObjednavka> HledejObjednavky(const QSqlDatabase &db, const QList<QUuid> &knihy, QDate dnes,
                                            const QString &priJm, const QString &rc);

/// The editor's checks in order: the book, the patient, the day (not before `dnes`), the start, the duration; each
/// failure names its field ("CB_ObjednaciKnihy", "E_Pacient", "E_DatOsetreni", "E_CasOsetreniOd", "E_DobaOsetreni").
/// `casPlatny` tells whether the start read as a time.
hx::session::ChybaZadani KontrolaObjednavky(const TRec_Objednavky &obj, bool casPlatny, QDate dnes);
/// Stores the editor's booking in the caller's transaction: a correction (`puvodniId` set) marks the old row invalid
/// with the correcting user, then the booking is inserted as a new row; the row as stored.
TRec_Objednavky UlozObjednavku(const QSqlDatabase &db, const TRec_Objednavky &obj, const QUuid &puvodniId,
                               const QString &userName);
/// What a move in the planner did.
enum class TVysledekPresunu { Presunuto, Historie, Nenalezeno, Zamceno };
/// Moves or stretches the booking in place: its book, start and duration, in one transaction under a row lock taken
/// without waiting. A start before `dnes` is refused and nothing is stored.
TVysledekPresunu PresunObjednavku(const QSqlDatabase &db, const QUuid &id, const QUuid &knihaId, const QDateTime &zacatek,
                                  int doba, QDate dnes);
/// The planner's working time of one day: the day rows of the book and day touching [od, do] give way to one day row
/// of that interval, in one transaction.
void OtevriOrdinacniDobu(const QSqlDatabase &db, const QUuid &knihaId, QDate den, int od, int doMinuty);
/// The day rows of the book and day go: the weekly hours apply again.
void NavratStandardniOrdinacniDoby(const QSqlDatabase &db, const QUuid &knihaId, QDate den);

/// Removes a reminder that was not sent, with its link, in the caller's transaction; false when it was sent.
bool ZrusPripomenuti(const QSqlDatabase &db, const QUuid &smsId);

} // namespace hx::objednavky
