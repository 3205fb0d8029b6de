// The take-over's writing steps over the DOS edition's export files, on the caller's connection and inside
// its open transaction, so that a run that stops leaves the database as it was.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::prevzeti {

class ChybyPrevodu;
class RodnaCislaPrevodu;

/// The source mark of the rows the DOS take-over writes (column `prevod`).
inline constexpr char kPrevodDos[] = "HXDOS";

/// What a step knows of the file it reads: its name for the messages, and the progress hook called with the
/// number of lines read before the current one.
struct SouborKroku {
  QString nazev;
  std::function<void(int)> prubeh;
};

/// Runs one write of a take-over; a row the database refuses throws ChybaSouboruDos naming the file, the line
/// and the table with the server's reason (which names the column where the server knows it).
QSqlQuery ZapisRadku(const QSqlDatabase &db, const SouborKroku &soubor, int radek, const char *tabulka,
                     const QString &sql, const QVariantList &hodnoty);

/// What a patient file gave: new patients, cards added to patients already present, and whether an error
/// line was written for it.
struct VysledekKartoteky {
  int novychPacientu = 0;
  int novychKaret = 0;
  bool chyby = false;
};

/// One "medpac" file (its lines as read), newest year first across the run: a birth number met before is
/// skipped whole; a new patient gets the card row, the insurance row and the card at the workplace; a patient
/// present gets only a card at the workplace when there is none. Lines are converted from the file's code page.
VysledekKartoteky ImportKartoteky(const QSqlDatabase &db, const QList<QByteArray> &radky, const QString &pracoviste,
                                  RodnaCislaPrevodu &videna, ChybyPrevodu &chyby, const SouborKroku &soubor = {});

/// The registrations of "medrep.txt" (its lines as read): a line with a bad start or end date gets its error
/// line and is skipped; one of a patient not in the register, or of a state other than "0" and "2", is skipped
/// silently; a registration already present (same patient, start, insurer and doctor) is not written again, so
/// that nothing made in the practice has to be deleted first. Returns the number written; `chybyZapsany` tells
/// whether an error line was written.
int ImportRegistraci(const QSqlDatabase &db, const QString &nazevSouboru, const QList<QByteArray> &radky,
                     ChybyPrevodu &chyby, bool &chybyZapsany, const std::function<void(int)> &prubeh = {});

/// Where the findings of the DOS edition go, as the user decides once per take-over.
enum class CilNalezu { Nalezy, Dekursy };

/// One "mednal" file (its lines as read): each record with a birth number of a patient in the register becomes a
/// finding (with the patient's name and address) or a daily note at the workplace; a record of a patient not in
/// the register gets its error line. Returns the number written; `chybyZapsany` tells whether an error line was.
int ImportNalezu(const QSqlDatabase &db, const QList<QByteArray> &radky, const QString &pracoviste, CilNalezu cil,
                 ChybyPrevodu &chyby, bool &chybyZapsany, const QDate &dnes = QDate::currentDate(),
                 const SouborKroku &soubor = {});

/// The text templates of "medvzo.txt" (its lines as read): each converted from the file's code page and
/// written to the workplace, unless a template of the same name exists already (of any workplace or user).
/// Returns the number of templates written.
int ImportVzoru(const QSqlDatabase &db, const QList<QByteArray> &radky, const QString &pracoviste,
                TDateTime dnes = TDateTime::today(), const SouborKroku &soubor = {});

} // namespace hx::prevzeti
