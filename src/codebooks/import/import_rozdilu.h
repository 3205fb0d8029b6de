// The difference import of a codebook kind: the dialog's file check, the versions a file carries, the
// checks against the register and the database structure, and the application of the versions the
// database lacks, all in one transaction.
#pragma once

#include "codebooks/import/nacteni.h"
#include "codebooks/import/rozdily.h"

class QSqlDatabase;

namespace hx::ciselniky {

/// A file the checks refuse before anything is written; the window shows it as a warning with the
/// caption "Načtení rozdílového souboru".
class EHX_KontrolaRozdilu : public EHX_NacteniCiselniku {
public:
  using EHX_NacteniCiselniku::EHX_NacteniCiselniku;
};

/// One `Table` of the kind in the file.
struct TVerzeCiselnik {
  qint32 Verze = 0;
  QDate PlatnostOd;
  qint32 PredchoziVerze = 0; ///< 0 when the Table carries the version in full
  TXmlUzel Node;
};

/// The import dialog's file check: the message of the first failure, empty when the file passes.
QString KontrolaSouboruRozdilu(TRodina rodina, const QString &typ, const QString &soubor);

/// The kind's Tables of the loaded file, ascending by version. A file without the family's document
/// element or a Table of the kind, or a Table whose version or validity cannot be read, is refused
/// (EHX_NacteniCiselniku).
QList<TVerzeCiselnik> VerzeRozdilu(const TXmlDokument &dokument, TRodina rodina, const QString &typ);

/// The checks of the file's versions against the kind's register and the database structure, in their
/// order; the first failure is thrown (EHX_KontrolaRozdilu). Returns the entries to apply.
QList<TVerzeCiselnik> KontrolaVerziRozdilu(const QSqlDatabase &db, TRodina rodina, const QString &typ,
                                           const QList<TVerzeCiselnik> &verze, qint64 struktura);

struct TZadaniImportu {
  TRodina rodina = TRodina::VZP;
  QString typ;
  QString soubor;
  qint64 struktura = 0; ///< the database structure version as a number
};

struct TVysledekImportu {
  bool opozdenaAktualizace = false; ///< an applied version starts today or earlier
  QDate minDatPlatnosti;            ///< the earliest first day among the applied versions
  QList<qint32> verze;              ///< the applied versions
};

/// Reads and checks the file, then in one transaction that holds the kind's table: wipes the drug-agency
/// kind before a full first version, drops the registered versions the file replaces, applies each
/// version's sections and records it in the register. True when committed; false when stopped. Any
/// failure rolls everything back and is thrown (EHX_KontrolaRozdilu, EHX_NacteniCiselniku, EHX_Databaze).
bool ImportujRozdily(const QSqlDatabase &db, const TZadaniImportu &zadani, TPrubehNacteni &prubeh,
                     TVysledekImportu &vysledek);

} // namespace hx::ciselniky
