// What every take-over shares: its protocol, its result, and the deletion of an earlier take-over of the same
// program, which removes only what that take-over wrote (column `prevod`) and what was recorded since for the
// patients it brought.
#pragma once

#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <functional>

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

struct VysledekPrevodu {
  bool ok = false;
  bool potvrzeno = false; ///< the transaction was committed (the protocol may still have failed)
  QString chyba;          ///< the Czech message of the stop: the file, the line and the field
};

/// Runs `prace` in one transaction of `db`, committed when it ends normally; a ChybaSouboruDos or a server error
/// rolls it back and becomes the result's message, which the protocol also gets. The protocol is then saved as
/// `souborProtokolu` (when given) in every case.
VysledekPrevodu ProvedVTransakci(const QSqlDatabase &db, ProtokolPrevodu &protokol, const QString &souborProtokolu,
                                 const std::function<void()> &prace);

/// The path of a source file whose name may differ in case (tables copied from Windows: "REGISTR.DBF",
/// "registr.dbf"): the file of that name in any case when the exact one is missing.
QString CestaBezOhleduNaVelikost(const QString &cesta);

/// What deleting an earlier take-over takes away.
struct PoctyMazani {
  qint64 pacientu = 0;   ///< patients of earlier take-overs
  qint64 zaznamu = 0;    ///< their cards, insurance, registrations and clinical records
  qint64 nalezu = 0;     ///< findings and daily notes taken over or recorded for those patients
  qint64 registraci = 0; ///< registrations taken over, replaced by the registration step
  qint64 dokladu = 0;    ///< documents taken over, replaced by the document step
  qint64 ostatnich = 0;  ///< other rows taken over (vaccinations, checks, templates, groups)
  bool nic() const { return !pacientu && !zaznamu && !nalezu && !registraci && !dokladu && !ostatnich; }
};

/// The counts of `SmazKartotekuPrevodu` for the program `zdroj` ("HXDOS", "DENT" ...).
PoctyMazani SpoctiMazaniKartoteky(const QSqlDatabase &db, const QString &zdroj);
/// Deletes the patients that take-overs from `zdroj` brought, with everything recorded for them, and the rows
/// those take-overs added to other patients; children before their parents, in the caller's transaction.
void SmazKartotekuPrevodu(const QSqlDatabase &db, const QString &zdroj);
/// The question before the deletions, naming the program and the counts.
QString OtazkaMazani(const QString &program, const PoctyMazani &p);

} // namespace hx::prevzeti
