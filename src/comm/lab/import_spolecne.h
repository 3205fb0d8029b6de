// What the two lab imports share: the protocol line, the counters, the unknown-patient answer, the look-ups
// of a patient and of a received file, the received-file row and the archive/delete step of a source file.
#pragma once

#include "core/common/HX_U_FCE_Slova.h"
#include "core/data/records_messages.h"
#include "core/data/records_patients.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <functional>

/// The answer of the unknown-patient question.
enum THX_F_LABI06_VysledekPrirazeniVysetreni {
  VysledekPrirazeniVysetreni_PrirazeniPacientovi,
  VysledekPrirazeniVysetreni_ZahozeniVysetreni,
  VysledekPrirazeniVysetreni_VynechaniVysetreni,
  VysledekPrirazeniVysetreni_PreruseniImportu,
};

namespace hx::lab {

/// One line of the import protocol.
struct TRadekProtokolu {
  QString soubor;
  qint32 pacId = 0;
  QString pacient;
  QString rodcis;
  QString pozn;
};

/// The counts of one batch: files imported, patients whose data were imported, result groups and reports; and
/// what was left out: results and reports of imported patients not stored, patients not imported (unknown and
/// skipped), files refused (failed, of an unsupported version or of an unknown type).
struct TPocetZpracovanychVysledku {
  qint32 Souboru = 0;
  qint32 Pacientu = 0;
  qint32 Vysetreni = 0;
  qint32 NeulozenychVysledku = 0;
  qint32 NeimportovanychPacientu = 0;
  qint32 NeimportovanychSouboru = 0;
};

/// One source file of a batch: its full path, the full path of its archive copy (empty: none) and its bytes.
struct TSouborImportu {
  QString impSoubor;
  QString bakSoubor;
  QByteArray obsah;
};

/// What an import takes from the import window.
struct TKontextImportu {
  QSqlDatabase db; ///< the update connection; every write of a file runs in one transaction on it
  bool AutomatickyImport = false;
  bool VynechatNeznamePacienty = true;
  /// Off: a file imported before is imported again (its received-file row is kept, not doubled).
  bool VynechatDuplicitniSoubory = true;
  bool ArchivovatZdrojoveSoubory = false;
  bool MazatZdrojoveSoubory = true;
  TPoradiUdaju poradi;
  TPocetZpracovanychVysledku *pocty = nullptr; ///< grows only by files whose rows were committed
  std::function<void(const TRadekProtokolu &)> protokol;
  /// The unknown-patient question; the record comes pre-filled from the file and, on an assignment, goes
  /// back as the chosen register patient. Unset: the patient is skipped.
  std::function<THX_F_LABI06_VysledekPrirazeniVysetreni(TRec_Kartoteka &)> neznamyPacient;
  /// The patient being processed, for the window's label.
  std::function<void(const QString &)> zobrazPacienta;
};

/// How the import of one file ended.
struct TVysledekImportu {
  bool vysledekImportu = false;  ///< the import ran to its end (also for a duplicate or an unsupported file)
  bool preruseniImportu = false; ///< the user aborted: the batch stops
  bool chyba = false;            ///< the file failed; nothing of it was stored
  bool krokSouboru = false;      ///< the source was handed to the archive/delete step
  QStringList chybyMazani;       ///< texts of failed deletions, for the box "Vymazání souboru"
};

/// The text of the box at the end of a batch: the counts imported, then each count of what was left out that is
/// not 0.
QString TextDokonceniImportu(const TPocetZpracovanychVysledku &p);

/// The file name without its folder.
QString JmenoSouboru(const QString &cesta);

/// The first register patient whose birth number equals `rodcis` (archived patients too).
bool NactiPacientaDleRodCis(const QSqlDatabase &db, const QString &rodcis, TRec_Kartoteka &rec);

/// The received file of that identifier; false when there is none.
bool NactiElKomInDleIdSouboru(const QSqlDatabase &db, const QString &idSoubor, TRec_ElKomIn &rec);
/// Writes the received file (a new `id` when empty) in the open transaction.
void ZapisElKomIn(const QSqlDatabase &db, TRec_ElKomIn &rec);
/// A new received-file row of the file's name, bytes and identifier, written in the open transaction.
TRec_ElKomIn ZapisNovyElKomIn(const QSqlDatabase &db, const QString &jmSoubor, const QByteArray &obsah,
                              const QString &idSoubor);
/// The places (1 = first) of the file's patient blocks already imported or thrown away.
QSet<qint32> NactiVyrizenePacienty(const QSqlDatabase &db, const QUuid &elKomInId);
/// Marks the file's patient blocks as dealt with (`pacId` 0: thrown away) and whether some are still left;
/// `novyUplny`: the row was written whole by this transaction, so that the flag it holds needs no change.
void ZapisVyrizenePacienty(const QSqlDatabase &db, const QUuid &elKomInId, const QList<QPair<qint32, qint32>> &vyrizeni,
                           bool neuplny, bool novyUplny = false);

/// The patient's name for the protocol: title, surname, first name, title after.
QString JmenoProProtokol(const TRec_Kartoteka &k, const TPoradiUdaju &poradi);
/// Title, first name and surname joined by single blanks, empty parts left out.
QString JmenoProPopisek(const QString &titul, const QString &jmeno, const QString &prijmeni);

/// What the archive/delete step of a source did not do of what the settings ask.
struct TKrokSouboru {
  QStringList chybyMazani; ///< texts of failed deletions, for the box "Vymazání souboru"
  /// The protocol's note on the source: why it stays or has no archive copy; empty when the step did all it was
  /// asked.
  QString poznamka;
};

/// The archive copy and the deletion of an imported source, as the settings say: an existing archive file
/// is replaced; the source is deleted only after a successful copy when archiving is on.
TKrokSouboru KrokSouboru(const TSouborImportu &soubor, bool archivovat, bool mazat);
/// The protocol's note on a source the archive/delete step does not take, for the reason given (the file's
/// import left something in it); empty when the settings neither archive nor delete the sources.
QString PoznamkaPonechanehoSouboru(bool archivovat, bool mazat, const QString &duvod);

} // namespace hx::lab
