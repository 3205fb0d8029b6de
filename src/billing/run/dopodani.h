// A submission made later from stored data: the batch file of a stored batch, or an invoice file with the batch
// file of its batches, written again into memory, each refused when already part of another submission or when
// the insurer takes no e-submissions.
#pragma once

#include "billing/run/zaznamy_dokladu.h"
#include "core/data/records_invoices.h"
#include "core/data/records_lines.h"

#include <QtSql/QSqlDatabase>

namespace hx::billing {

/// The submission an item of which is the batch file or invoice of the GUID; false when there is none.
bool ZjistiIdPodaniPolozky(const QSqlDatabase &db, const QUuid &idTyp, QUuid &idPodani);
/// The insurer's codebook row exists and says it takes e-submissions.
bool ZjistiElektronickePodaniPojistovny(const QSqlDatabase &db, const QString &kodPoj);

/// The files of a later submission and what `UlozElPodani` takes with them.
struct TSouboryDopodani {
  TRec_PojDavky davka;   ///< the file's first batch
  TRec_Faktury faktura;  ///< the invoice as read
  QByteArray davky;
  QByteArray faktury;
  bool neexpAutFakObdZP = false;
};

enum class TPripravaDopodani { Pripraveno, Nenalezeno, VJinemPodani, BezElPodani };

/// Every batch of the batch's file (by number) into the batch file; the first of them becomes `s.davka`.
TPripravaDopodani PripravSouborDavek(const QSqlDatabase &db, const TRec_PojDavky &davka, const TKontextZaznamu &k,
                                     TDatoveRozhrani dr, TSouboryDopodani &s);
/// The invoice's file and the batch file of its batches; the automatic period invoice of a rate that says so is
/// marked not to be sent beside them.
TPripravaDopodani PripravSouboryFaktury(const QSqlDatabase &db, const TRec_Faktury &faktura, const TKontextZaznamu &k,
                                        TDatoveRozhrani dr, TSouboryDopodani &s);

/// The warning of a batch or an invoice included in another submission.
QString ZpravaDavkyVPodani(const TRec_PojDavky &davka);
QString ZpravaFakturyVPodani(const TRec_Faktury &faktura);
/// The information that the insurer takes no e-submissions.
QString ZpravaBezElPodani();

} // namespace hx::billing
