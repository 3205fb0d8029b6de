// The printouts of daily notes, findings and anamneses on the report host: the template of the user's paper format, the notes with the day
// summary under each, the patient's header and the print defaults of the user.
#pragma once

#include "core/data/records_clinical.h"
#include "core/data/records_patients.h"
#include "desk/records/souhrn_dne.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

namespace hx::desk::tisk {

/// One run: which notes (in date order), with the header, the sections of the summary and the signature line.
struct TTiskDekursu {
  QList<qint32> dekursy;
  bool hlavicka = false;
  bool podpis = false;
  bool A5 = false;
  qint32 poziceTisku = 1; ///< the line (1 to 29) the first note starts on
  hx::desk::souhrn::TVolbySouhrnu volby;
};

/// The user's defaults of a run ("DekTisk…" of the user's print options).
TTiskDekursu VychoziTiskDekursu();

/// Prepares and hands the printout to the report host with the action; false, with the reason in `chyba`, when no
/// template of the notes can be had or the run fails.
bool TiskniDekursy(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const TTiskDekursu &tisk, TAkceReport akce,
                   QString &chyba);

/// The printout of one anamnesis with the user's defaults of the anamnesis printout ("AnamTisk…").
bool TiskniAnamnezu(const QSqlDatabase &db, const TRec_Kartoteka &pacient, qint32 idAnamnezy, bool hlavicka,
                    TAkceReport akce, QString &chyba);

/// The choices of a findings printout.
struct THX_F_DESK102_Nastaveni {
  qint32 TypTisk = 1; ///< 1: the current document only; 2: all documents of the days `DatOd` through `DatDo`
  QString TypNalez;
  TDateTime DatOd, DatDo;
  bool TiskReceptu = true, TiskLeku = true, TiskZadanek = true, TiskPodpisu = true;
  QUuid IdSablony;
  bool Hlavicka = false;
  qint32 PoziceTisku = 1;
  bool ZobrazeniNahledu = false, TiskNaVychoziTiskarnu = true;
  QString ZvolenaTiskarna;
};

/// The findings printout: the current document `idAkt` or the patient's batch, with the chosen template; false with
/// the reason in `chyba` when the template is gone or the run fails.
bool TiskniNalezy(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const QString &pracoviste, qint32 idAkt,
                  const THX_F_DESK102_Nastaveni &n, QString &chyba);

} // namespace hx::desk::tisk
