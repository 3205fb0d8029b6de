// Batch files KDAVKA.<code> without their window: the batch header record, each document's records in the
// layout of the release, the passes under the size limit, one file per insurer, CP852 lines with CR LF,
// to a folder or into a stream.
#pragma once

#include "billing/run/zaznamy_dokladu.h"
#include "core/data/records_practice.h"

#include <QtCore/QIODevice>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <map>
#include <memory>

namespace hx::billing {

struct TRadkyDokladu;

/// The documents of one billing run as the run read them, with their lines, year by year: the assembly sizes its
/// batches from them and the export of the run's batches writes its files from them, so that neither reads them
/// again. The export reads from the database whatever batch it was not handed.
class TDokladyBehu {
public:
  TDokladyBehu();
  ~TDokladyBehu();
  TDokladyBehu(const TDokladyBehu &) = delete;
  TDokladyBehu &operator=(const TDokladyBehu &) = delete;

  /// Room for the rows of about `pocet` documents of the year about to be added.
  void rezervuj(qint16 rok, qsizetype pocet);
  /// A selected document's row as the selection read it.
  void pridejDoklad(TRec_PojDoklady &&dok);
  /// The place of a selected document's row, to be filled there; a document added again is filled anew.
  TRec_PojDoklady &mistoDokladu(qint16 rok, qint32 dokl);
  /// The rows of the year's documents `doklady` that were not added read, then their main diagnoses and their
  /// lines, once for the year.
  void nactiRok(const QSqlDatabase &db, qint16 rok, const QList<qint32> &doklady);
  /// What a document's lines of the common tables add up to, from the rows read; a table whose rows were not read
  /// (no document of the year needs them written) is false.
  struct TSoucty {
    bool vykony = false, leciva = false, diagnozy = false;
    qint32 vykonu = 0;
    double body = 0;
    Currency pma;
    qint32 leciv = 0;
    Currency cenaLeciv;
    qint32 diagnozO = 0;
  };
  TSoucty soucty(qint16 rok, qint32 dokl) const;
  /// A batch stored: its documents in their order.
  void zapisDavku(qint16 rok, qint32 davka, const QList<qint32> &doklady);

  /// The rows of the handed batches' documents in their stored order, by batch (null for a document not held),
  /// and the year's lines; false unless every batch given was stored by the run. The rows stay the run's.
  bool dokladyDavek(qint16 rok, const QList<qint32> &davky, QHash<qint32, QList<const TRec_PojDoklady *>> &doklady,
                    const TRadkyDokladu *&radky) const;

private:
  struct TRok;
  std::map<qint16, std::unique_ptr<TRok>> m_roky;
  TRok &rok(qint16 rok);
};

/// The settings of one export, handed back with the counter, the medium and each batch's file.
struct THX_F_VYUC04_Nastaveni {
  QList<TRec_PojDavky> ExportovaneDavky;
  QString CilDavek;
  TTypVystupuSouboru TypVystupuSouboru = VystupSouboruNone;
  qint32 CisloExportu = 0;
  bool AutomatickyCislovat = false;
  bool moznostExportuFaktury = false;
  bool NetisknoutPruvodniList = false;
  /// The run's documents and lines, when the batches come from the run just made.
  std::shared_ptr<const TDokladyBehu> NacteneDoklady;
};

/// What the user answers when the file to write exists already.
enum THX_F_VYUC08_Akce : qint8 { AkcePrepsat, AkceUlozitJinam, AkcePrerusit };

/// A line of a batch or invoice file: the codec's Windows-1250 bytes with the Czech letters in code page
/// 852, then CR LF.
QByteArray RadekSouboru(const TRec_KDAVTXT &veta);
/// The same line appended to the file's bytes.
void PripojRadekSouboru(const TRec_KDAVTXT &veta, QByteArray &obsah);
/// The file name: "KDAVKA.111", or "KDAVKA00007.111" with the counter.
QString NazevSouboru(const QString &zaklad, const QString &expKodPoj, bool sCislem, qint32 cislo);
/// The insurer code written into files and names: the export code when set, else the insurer's own.
QString ExportniKodPojistovny(const TRec_CisPoj &poj);
/// The insurer row of a code; an unknown insurer gives a row with only the code.
TRec_CisPoj NactiPojistovnu(const QSqlDatabase &db, const QString &kodPoj);

/// The codes of the compensations and the practice's company number the records carry, for the signed-in practice.
TKontextZaznamu NactiKontextZaznamu(const QSqlDatabase &db);
/// The interface release of the practice's parameters; the newest one without them.
TDatoveRozhrani DatoveRozhraniPraxe();

/// The batch header record D: 62 characters, or 88 when the batch carries version texts.
TRec_KDAVTXT VetaZahlaviDavky(const TRec_PojDavky &davka, const TRec_CisPoj &poj, const QString &ic);

/// Size limit of one batch file and the reserve kept below it.
inline constexpr qint64 MaxVelikostSouboruDavek = 3072000;
inline constexpr qint64 RezervaSouboruDavek = 1000;

class TZapisDavek {
public:
  TZapisDavek(const QSqlDatabase &db, const TKontextZaznamu &kontext, TDatoveRozhrani dr);

  /// Asked when the file exists: the answer and, for "save elsewhere", the new name in `soubor`.
  std::function<THX_F_VYUC08_Akce(const QString &kodPoj, QString &soubor)> existujiciSoubor;
  /// Shows an error: caption and text.
  std::function<void(const QString &titulek, const QString &text)> chyba;
  /// Free bytes of the target; the file system's by default.
  std::function<qint64(const QString &cil)> volneMisto;
  /// After each document written.
  std::function<void(int hotovo, int celkem)> prubeh;
  /// Before each pass onto a diskette: the drive ready and empty, as the user settles it; false abandons the pass.
  std::function<bool(const QString &cil)> pripravMedium;
  /// The batches do not fit the medium: true checks again (after the user freed or changed it), false abandons.
  std::function<bool(const QString &titulek, const QString &text)> opakovat;

  /// Writes the batches in passes; true when every file was written. The batch rows get their file's GUID
  /// in the transaction of their pass.
  bool ExportDavek(THX_F_VYUC04_Nastaveni &nastaveni, QIODevice *stream);

  /// The lines of one document (without line ends re-coded), by its kind, from the rows loaded for its batch.
  void ZapisDoklad(const TRec_PojDoklady &dok, const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                   QList<TRec_KDAVTXT> &vety);

  QList<QUuid> PoleVyexportovanychSouboru;

private:
  // A document's lines under the insurer code the file carries, whatever code its row holds.
  void zapisDoklad(const TRec_PojDoklady &dok, const QString &kodPoj, const TRadkyDokladu &radky, qint16 porDok,
                   bool iczico, QList<TRec_KDAVTXT> &vety);
  // One document of each kind into the batch's lines.
  void zapisDoklad01(const TRec_PojDoklady &dok, const QString &kodPoj,
                     const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                     QList<TRec_KDAVTXT> &vety);
  void zapisDoklad03(const TRec_PojDoklady &dok, const QString &kodPoj,
                     const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                     QList<TRec_KDAVTXT> &vety);
  void zapisDoklad05(const TRec_PojDoklady &dok, const QString &kodPoj,
                     const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                     QList<TRec_KDAVTXT> &vety);
  void zapisDoklad12(const TRec_PojDoklady &dok, const QString &kodPoj,
                     const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                     QList<TRec_KDAVTXT> &vety);
  void zapisDoklad14(const TRec_PojDoklady &dok, const QString &kodPoj,
                     const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                     QList<TRec_KDAVTXT> &vety);
  void zapisDoklad34(const TRec_PojDoklady &dok, const QString &kodPoj,
                     const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                     QList<TRec_KDAVTXT> &vety);
  void zapisDoklad36(const TRec_PojDoklady &dok, const QString &kodPoj,
                     const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                     QList<TRec_KDAVTXT> &vety);
  void zapisDoklad80(const TRec_PojDoklady &dok, const QString &kodPoj,
                     const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                     QList<TRec_KDAVTXT> &vety);
  bool vyberDavky(THX_F_VYUC04_Nastaveni &n, const QSet<int> &zapsane, QList<int> &vybrane);
  // The documents of one batch into the file's bytes, numbered in their order or by their stored places.
  void zapisDokladyDavky(const QList<const TRec_PojDoklady *> &doklady, const TRadkyDokladu &radky, bool poradim,
                         const QString &expKodPoj, bool iczico, QByteArray &obsah, int &hotovo, int vsech);
  bool jedenPruchod(THX_F_VYUC04_Nastaveni &n, QIODevice *stream, QSet<int> &zapsane, bool &pokracovat);
  bool ulozSoubor(THX_F_VYUC04_Nastaveni &n, QIODevice *stream, const QByteArray &obsah, const QString &expKodPoj,
                  const QUuid &guid);

  QSqlDatabase m_db;
  TKontextZaznamu m_k;
  TDatoveRozhrani m_dr;
};

} // namespace hx::billing
