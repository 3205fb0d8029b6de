// The printouts of daily notes, findings and anamneses on the report host: the template of the user's paper format, the notes with the day
// summary under each, the patient's header and the print defaults of the user.
#pragma once

#include "core/data/records_clinical.h"
#include "core/data/records_patients.h"
#include "desk/records/nastaveni_tisku.h"
#include "desk/records/souhrn_dne.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVariant>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

namespace hx::desk::tisk {

/// The user's defaults of a daily notes printout ("DekTisk…" of the user's print options).
THX_F_DESK122_Nastaveni VychoziNastaveniDekursu();
/// The user's defaults of an anamnesis printout ("AnamTisk…").
THX_F_DESK112_Nastaveni VychoziNastaveniAnamnezy();

/// Prepares the notes (in date order) with the chosen sections of their day summaries and hands them to the report
/// host on the chosen template: preview, or print on the chosen printer two-sided when it is asked for and the
/// printer exists. False, with the reason in `chyba`, when the template is gone or the run fails.
bool TiskniDekursy(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const QList<qint32> &dekursy,
                   const THX_F_DESK122_Nastaveni &n, QString &chyba);

/// The printout of one anamnesis with the chosen template and options.
bool TiskniAnamnezu(const QSqlDatabase &db, const TRec_Kartoteka &pacient, qint32 idAnamnezy,
                    const THX_F_DESK112_Nastaveni &n, QString &chyba);

/// The variables of the patient a records template shows: name, address (the contact one when its street is
/// filled), birth number, phones and the insurer of the insurance period valid on `den`.
QMap<QString, QVariant> PromennePacienta(const TRec_Kartoteka &pacient, TDateTime den);

using THX_F_DESK102_Nastaveni = ::THX_F_DESK102_Nastaveni;

/// The user's defaults of a findings printout ("ZprTisk…").
THX_F_DESK102_Nastaveni VychoziNastaveniNalezu();

/// The findings printout: the current document `idAkt` or the patient's batch, with the chosen template; false with
/// the reason in `chyba` when the template is gone or the run fails.
bool TiskniNalezy(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const QString &pracoviste, qint32 idAkt,
                  const THX_F_DESK102_Nastaveni &n, QString &chyba);

} // namespace hx::desk::tisk
