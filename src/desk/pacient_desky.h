// The database work of opening and closing a patient on the desk: the patient's row and card, his future
// bookings and the notes mark, the checks before closing, the records of the day for the health booklet, the
// insurance-check mark and the departure from the waiting room.
#pragma once

#include "core/data/odpoved_predem.h"
#include "core/data/records_patients.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

namespace hx::desk {

/// The desk's own reads of an opening (the patient's row, his card at the workplace, his bookings and the notes
/// mark) sent to the server together, in one round trip, each taken by its read below as `OdpovedPredem` serves it.
struct CteniOtevreni {
  hx::data::OdpovedPredem pacient, karta, objednavky, poznamka;
  /// Sends them; the patient's row only `sPacientem` (the caller may hold it read a moment ago).
  void odesli(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime dnes, bool sPacientem);
  /// Sends the patient's row and his card alone, for a re-read of the open patient.
  void odesliPacientaAKartu(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste);
  void zahod();
};

/// The patient's row by id; false when there is none. Server errors are thrown. With `predem`, its answer when it
/// sent the same read ahead.
bool NactiPacienta(const QSqlDatabase &db, qint32 id, TRec_Kartoteka &rec, hx::data::OdpovedPredem *predem = nullptr);
/// The patient's card at the workplace; false (and the record zero-filled) when he has none there.
bool NactiKartu(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TRec_KartotekaEvidence &rec,
                hx::data::OdpovedPredem *predem = nullptr);

/// One future booking of the patient as the bookings menu lists it.
struct ObjednavkaPacienta {
  QUuid id;
  QUuid knihaId;
  TDateTime zacatekOsetreni;
  qint32 dobaOsetreni = 0;
};
/// The patient's valid bookings from the start of `dnes` on, by their start.
QList<ObjednavkaPacienta> NactiObjednavkyPacienta(const QSqlDatabase &db, qint32 pacId, TDateTime dnes,
                                                  hx::data::OdpovedPredem *predem = nullptr);
/// The caption of a booking's menu item: "dd/mm/yyyy ddd hh:nn (N min)" with the locale's separators.
QString TextObjednavky(const ObjednavkaPacienta &o);

/// The patient has a note at the workplace.
bool ExistujePoznamka(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste,
                      hx::data::OdpovedPredem *predem = nullptr);

/// What the checks before closing look at.
struct KontrolyUzavreni {
  qint32 pacId = 0;
  QString pracoviste;
  /// The surgery of the document parameters; empty for none.
  QString ordinace;
  bool kontrolovatRegulacniVykony = false;
  bool kontrolovatRegulacniPoplatky = false;
  bool kontrolovatVykony = false;
  TDateTime dnes = TDateTime::today();
};
/// The messages of the checks that found nothing, in their order. A server error ends the checks: the messages
/// gathered before it are returned and `chyba` is set.
QStringList KontrolaRegulacnihoPoplatku(const QSqlDatabase &db, const KontrolyUzavreni &k, bool *chyba = nullptr);
/// The text of the question after the checks.
QString OtazkaKontrolPredUzavrenim(const QStringList &zpravy);

/// The patient has a valid finding, anamnesis or daily note of the day (the health-booklet offer).
bool MaDnesniZaznamy(const QSqlDatabase &db, qint32 pacId, TDateTime dnes);

/// Marks the patient for the insurance check when he has an insurer document not yet in a batch and is not
/// marked yet; true when the mark was set. Server errors are thrown.
bool OznacKontroluPojisteni(const QSqlDatabase &db, qint32 pacId);

/// The patient's rows of the day in the waiting rooms of the codes that he has not left yet.
QList<TRec_Cekarna> NactiCekajiciDnes(const QSqlDatabase &db, qint32 pacId, const QStringList &cekarny, TDateTime dnes);
/// The waiting room asks for the departure to be recorded.
bool HlidatOdchod(const QSqlDatabase &db, const QString &cekarna);
/// Records the departure of the rows at the time, in one transaction.
void ZapisOdchod(const QSqlDatabase &db, const QList<TRec_Cekarna> &radky, TDateTime cas);

} // namespace hx::desk
