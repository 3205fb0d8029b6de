// One run of the take-over from the DOS edition, window-free: the deletions of earlier take-overs, the patient,
// registration, document, findings and template steps in one transaction, the protocol and the error file.
#pragma once

#include "takeover/import_dos.h"

#include <QtCore/QDate>
#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

namespace hx::prevzeti {

/// The run's protocol: lines added and the last one replaced by the progress; safe to read from the window's
/// thread while a worker writes it.
class ProtokolPrevodu {
public:
  void Pridej(const QString &radek);
  void NahradPosledni(const QString &radek);
  QStringList radky() const;
  /// A change counter, so that the window redraws only what changed.
  quint64 zmena() const;
  /// Saves the lines in Windows-1250, the system's 8-bit code page; false when the file cannot be written.
  bool Uloz(const QString &cesta) const;

private:
  mutable QMutex m_zamek;
  QStringList m_radky;
  quint64 m_zmena = 0;
};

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
struct PoctyMazani {
  qint64 pacientu = 0;   ///< patients of earlier take-overs
  qint64 zaznamu = 0;    ///< their cards, insurance, registrations and clinical records
  qint64 nalezu = 0;     ///< findings and daily notes taken over
  qint64 registraci = 0; ///< registrations taken over, replaced by the registration step
  qint64 dokladu = 0;    ///< documents taken over, replaced by the document step
  bool nic() const { return !pacientu && !zaznamu && !nalezu && !registraci && !dokladu; }
};
PoctyMazani SpoctiMazani(const QSqlDatabase &db, const NastaveniPrevoduDos &n);
/// The question before the deletions, naming the counts.
QString OtazkaMazani(const PoctyMazani &p);

/// Whether the run reads a findings file, so that the user is asked beforehand where findings go.
bool MaSouborNalezu(const QString &adresar);

struct VysledekPrevodu {
  bool ok = false;
  bool potvrzeno = false; ///< the transaction was committed (the protocol may still have failed)
  QString chyba; ///< the Czech message of the stop: the file, the line and the field
};

/// The run on the connection (a connection of the run's own thread, no transaction open on it): everything in
/// one transaction, committed only when every step succeeded; "chyby.txt" is written as the run goes and
/// "protokol.txt" at its end in every case.
VysledekPrevodu ProvedPrevodDos(const QSqlDatabase &db, const NastaveniPrevoduDos &n, ProtokolPrevodu &protokol);

} // namespace hx::prevzeti
