// The findings' database work: the list of both kinds of documents, their rules, the nursing prefill and the
// last day of the accounting month, storing with diagnoses and activities, and cancelling with them.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/odpoved_predem.h"
#include "core/data/records_clinical.h"
#include "core/data/records_patients.h"
#include "desk/records/HX_U_FCE_NALEZY.h"
#include "desk/records/zaznamy.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::desk::nalezy {

using namespace hx::desk::zaznamy;

inline const QString kTypNalez = QStringLiteral("001");
inline const QString kTypOsDokum = QStringLiteral("002");

/// A row of the list: the document, the saving user's signature line and its signature state (-1, 0, 1).
struct TRadekNalezu {
  TRec_Nalezy rec;
  QString podpis;
  qint32 signVerified = -1;
};

/// A document with its nursing diagnoses (in order) and activities.
struct TNalez {
  TRec_Nalezy rec;
  TNalezyDiagnozy diagnozy;
  TNalezyUkony ukony;
};

/// Appends the diagnosis code as the list's next position.
void PridejDiagnozu(TNalez &nalez, const QString &dia);
/// Appends the act.
void PridejUkon(TNalez &nalez, const QUuid &ukonId);
/// The record has the act.
bool MaUkon(const TNalez &nalez, const QUuid &ukonId);

/// An activity of the codebook.
struct TUkon {
  QUuid id;
  QString nazev;
  bool vychozi = false;
};

bool JeOsDokum(const TRec_Nalezy &rec);

/// The condition on the patient's documents at the workplace; the patient and the workplace are bound after the
/// values of the conditions before it.
QString PodminkaPacienta();
/// The documents matching the conditions (already joined) with their bound values, oldest first, each with its
/// signature verified.
/// With `predem`, its answer when it sent the same statement ahead.
QList<TRadekNalezu> NactiNalezy(const QSqlDatabase &db, const QString &podminky, const QVariantList &hodnoty = {},
                                hx::data::OdpovedPredem *predem = nullptr);
/// The statement of `NactiNalezy`.
QString SqlNalezu(const QString &podminky);
/// A document's diagnoses and activities sent to the server together, in one round trip, and taken by
/// `NactiPodrizene` as `OdpovedPredem` serves them.
struct PodrizenePredem {
  hx::data::OdpovedPredem diagnozy, ukony;
  void odesli(const QSqlDatabase &db, qint32 nalezId);
};
/// The document's diagnoses and activities; with `predem`, the answers it sent ahead.
void NactiPodrizene(const QSqlDatabase &db, TNalez &nalez, PodrizenePredem *predem = nullptr);
/// The patient's latest document of the type at the workplace, with its child rows.
bool NactiPosledniNalez(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, const QString &typ,
                        TNalez &nalez);
/// The active activities by their order.
QList<TUkon> NactiUkony(const QSqlDatabase &db);

/// The last day of the accounting month, 00:00.
TDateTime PosledniDenObdobi(qint32 rok, qint32 mesic);

/// The five rules of a document; the fields are those of the document's header.
TChybaZaznamu KontrolaNalezu(const TRec_Nalezy &rec, qint32 toleranceVpred, TDateTime dnes = TDateTime::today());

bool ZamkniNalez(hx::data::ZamekRadku &zamek, const QSqlDatabase &db, qint32 id, TRec_Nalezy &rec);
/// Writes the document with the patient's identity as it is now, in the open transaction of `db`: a new row when
/// `id` is 0, else the row with its child rows replaced. A finding keeps no child rows.
void ZapisNalez(const QSqlDatabase &db, TNalez &nalez, const TRec_Kartoteka &pacient, const QString &pracoviste,
                const QString &userName, const QString &podpis);

enum class TZruseni { Smazat, NeplatnyStary, NeplatnyPodepsany };
TZruseni ZpusobZruseni(const TRec_Nalezy &rec, qint32 toleranceVzad, TDateTime dnes = TDateTime::today());
void OznacNeplatny(const QSqlDatabase &db, qint32 id);
/// Deletes the document with its own diagnoses and activities.
void SmazNalez(const QSqlDatabase &db, qint32 id);
void UlozPodpis(const QSqlDatabase &db, qint32 id, const QString &podpis);

/// The range a printout proposes for the shown document: the type and the first and last examination day of the
/// patient's documents of that type at the workplace from the document's day on.
struct TRozsahTiskuNalezu {
  QString typNalez;
  TDateTime datOd, datDo;
};
/// False when no document falls in the proposal. The rows are taken by examination time and id, so that the first and
/// the last are the earliest and the latest and not whichever the server returns first.
bool NavrhRozsahuTisku(const QSqlDatabase &db, const TRec_Nalezy &akt, TRozsahTiskuNalezu &rozsah);
/// The patient's documents of both types at the workplace examined on a day from `od` through `do_`, in print order.
QList<qint32> NalezyKTisku(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime od, TDateTime do_);

/// What the findings page asks of the report-to-requester window of the electronic messaging, a part of the
/// program still to come: the window takes the patient and the document to send. Unset, nothing is offered or sent.
struct TOdeslaniNalezu {
  std::function<void(const TRec_Kartoteka &pacient, const TRec_Nalezy &nalez)> odeslatZpravu;
};
TOdeslaniNalezu &odeslaniNalezu();

/// Whether a saved document is offered for sending: the user communicates electronically and the document is
/// addressed to a requester valid on `dnes` who prefers electronic communication.
bool NabidnoutOdeslani(const TRec_Nalezy &rec, bool uzivatelElKom, TDateTime dnes = TDateTime::today());

} // namespace hx::desk::nalezy
