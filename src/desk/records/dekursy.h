// The daily notes' database work: the patient's list, the rules of a note, storing it under its lock, cancelling,
// signing, the home-visit journey of a day, and the text and diagnosis of the note of a day.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/odpoved_predem.h"
#include "core/data/records_clinical.h"
#include "desk/records/zaznamy.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

namespace hx::desk::dekursy {

using namespace hx::desk::zaznamy;

/// A row of the list: the note, the saving user's signature line and the state of its signature (-1, 0, 1).
struct TRadekDekursu {
  TRec_Dekursy rec;
  QString podpis;
  qint32 signVerified = -1;
};

/// The condition on the patient's notes at the workplace, the scope the list filter narrows; its two values, the
/// patient and the workplace, are bound in that order (`HodnotyPacienta`).
QString PodminkaPacienta();
/// The values of `PodminkaPacienta`, once for each time the condition stands in `podminky`.
QVariantList HodnotyPacienta(qint32 pacId, const QString &pracoviste, const QString &podminky);
/// The notes matching the conditions (already joined) with their bound values, oldest first, each with its
/// signature verified.
/// With `predem`, its answer when it sent the same statement ahead.
QList<TRadekDekursu> NactiDekursy(const QSqlDatabase &db, const QString &podminky, const QVariantList &hodnoty = {},
                                  hx::data::OdpovedPredem *predem = nullptr);
/// The statement of `NactiDekursy`.
QString SqlDekursu(const QString &podminky);

/// The seven rules of a note before it is stored, in their order.
TChybaZaznamu KontrolaDekursu(const TRec_Dekursy &rec, qint32 toleranceVpred, TDateTime dnes = TDateTime::today());

/// The note's row locked on the lock's connection; false when it is gone or another workstation holds it.
bool ZamkniDekurs(hx::data::ZamekRadku &zamek, const QSqlDatabase &db, qint32 id, TRec_Dekursy &rec);

/// Writes the note in the open transaction of `db`: a new row when its `id` is 0 (the `id` is then set), else the
/// row of its `id`. The invalid mark is left as it is.
void ZapisDekurs(const QSqlDatabase &db, TRec_Dekursy &rec, qint32 pacId, const QString &pracoviste,
                 const QString &userName, const QString &podpis);

/// What cancelling a locked note may do.
enum class TZruseni { Smazat, NeplatnyStary, NeplatnyPodepsany };
TZruseni ZpusobZruseni(const TRec_Dekursy &rec, qint32 toleranceVzad, TDateTime dnes = TDateTime::today());
void OznacNeplatny(const QSqlDatabase &db, qint32 id);
void SmazDekurs(const QSqlDatabase &db, qint32 id);
void UlozPodpis(const QSqlDatabase &db, qint32 id, const QString &podpis);

/// The patient's first home-visit journey of the day in a travel log of the workplace: its start and end.
bool NactiJizdu(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den, TDateTime &od,
                TDateTime &doKdy);

/// The text of the patient's newest valid note of that day at the workplace: RTF, else plain text.
bool NactiTextDekursuDne(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den,
                         QString &text, bool &plainText);
/// The diagnosis of the newest valid note of that day: found also when it has none (`dia` is then untouched).
bool NactiDiaDekursuDne(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den, QString &dia);

/// The range a printout proposes from the current note: the days of the first and the last valid note of the
/// patient at the workplace from that note's day on; false when there is none, and nothing is then printed.
bool NavrhRozsahuTisku(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den, TDateTime &od,
                       TDateTime &do_);
/// The patient's notes at the workplace of the days `od` through `do_` in date order, invalid ones included.
QList<qint32> DekursyKTisku(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime od, TDateTime do_);

/// The five-line skeleton of a new note without a default template.
QString KostraDekursu();

/// The day as "dd.MM.yyyy" (`nuly`) or "d.M.yyyy".
QString textDne(const QDate &den, bool nuly);

} // namespace hx::desk::dekursy
