// The report to the requesting doctor: the message prefilled from a finding, its DASTA file and its queue row.
#pragma once

#include "comm/lab/dasta_zapis.h"
#include "core/data/records_clinical.h"
#include "core/data/records_messages.h"

#include <QtSql/QSqlDatabase>

#include <memory>

namespace hx::lab {

/// The forms of the file sent to the requester (`komRozhrani`, `typKom`).
enum TKomRozhrani : qint16 { RozhraniTXT = 0, RozhraniDasta = 1, RozhraniRTF = 2 };

/// The message the window shows and queues.
struct TVetaZprava {
  QString komu;
  qint16 komRozhrani = RozhraniTXT;
  QString pacient;
  QString rodCis;
  TDateTime datum;
  QString predmet;
  QString textNalez;
  QString textNalezRTF;
};

/// The message of a finding: names and date from the finding, the recipient and the form from the
/// requester valid on `dnes` (none: empty recipient, plain text), the subject ZPR_RC…_DAT….
TVetaZprava PripravZpravu(const TRec_Nalezy &nalez, TDateTime dnes);

/// The practice's doctor: the doctors' codebook row of the practice's provider code valid on `dnes`;
/// empty fields when there is none.
TRec_CisLek LekarPraxe(TDateTime dnes);

/// The DASTA root of a report (without numbering): header, `pm`, `garant_dat`, `is`, `ip` and the one `z`.
std::unique_ptr<TDastaUzel> SestavDastaZpravy(const TRec_Kartoteka &pacient, const TRec_Nalezy &nalez,
                                              const TVetaZprava &zprava, const TRec_CisLek &lekar,
                                              const TDastaZdroj &zdroj);

/// Writes the queue row of the message in its form, in one transaction on `db`: the row, its counter, the
/// file name and content. Returns the row as stored. Server errors are thrown, nothing is left stored.
TRec_ElKomOut ZaradZpravu(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const TRec_Nalezy &nalez,
                          const TVetaZprava &zprava, const TRec_CisLek &lekar, const TDastaZdroj &zdroj,
                          const QString &userName);

} // namespace hx::lab
