// One run of the take-over from the DOS edition, window-free: the deletions of earlier take-overs, the patient,
// registration, document, findings and template steps in one transaction, the protocol and the error file.
#pragma once

#include "takeover/import_dos.h"
#include "takeover/prevod.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

namespace hx::prevzeti {

struct NastaveniPrevoduDos {
  QString adresar;
  QString pracoviste; ///< the workplace code, at most 10 characters
  bool kartoteka = true, doklady = true, nalezy = true, vzory = true;
  bool smazatKartoteku = false; ///< "Kartotéka + nálezy"
  bool smazatNalezy = false;    ///< "Nálezy"
  CilNalezu cilNalezu = CilNalezu::Nalezy;
  QDate dnes = QDate::currentDate();
};

/// What the run deletes before it writes: only rows that earlier DOS take-overs wrote, and everything recorded
/// since for the patients they brought.
PoctyMazani SpoctiMazani(const QSqlDatabase &db, const NastaveniPrevoduDos &n);

/// Whether the run reads a findings file, so that the user is asked beforehand where findings go.
bool MaSouborNalezu(const QString &adresar);

/// The run on the connection (a connection of the run's own thread, no transaction open on it): everything in
/// one transaction, committed only when every step succeeded; "chyby.txt" is written as the run goes and
/// "protokol.txt" at its end in every case.
VysledekPrevodu ProvedPrevodDos(const QSqlDatabase &db, const NastaveniPrevoduDos &n, ProtokolPrevodu &protokol);

} // namespace hx::prevzeti
