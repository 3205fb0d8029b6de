// The export of a patient's records of one day to the health-record service: what the day holds, what is
// preselected, the checks, the DASTA 03.01.01 file for IZIGATE and its queue row.
#pragma once

#include "comm/lab/dasta_zapis.h"
#include "core/data/IZipKlice.h"
#include "core/data/records_messages.h"

#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include <memory>

namespace hx::lab {

struct TAnamnezaIZip {
  QString textAnamnezy;
  bool jeAnamneza = false;
  bool poslatAnamnezu = false;
};

/// One prescribed drug of the day.
struct TLekIZip {
  qint32 pacId = 0;
  QUuid recId;
  QUuid lekId;
  TDateTime datRecept;
  QString typKod;
  QString kod;
  QString naz;
  QString ds;
};
/// "Mag.", "HVLP" or "IVLP" for the drug type codes 0, 1 and 2.
QString TypLekuIZip(const QString &typKod);

struct TLekyIZip {
  bool jsouLeky = false;
  bool poslatLeky = false;
  QList<TLekIZip> leky;
};

struct TNalezIZip {
  QString oznaceni;
  TDateTime datCas;
  QString nazevNalezu;
  QString textNalezu;
  bool jeNalez = false;
  bool poslatNalez = false;
};

struct TDekursIZip {
  QString oznaceni;
  TDateTime datCas;
  QString textDekursu;
  QStringList diagnozyDekursu;
  bool jeDekurs = false;
  bool poslatDekurs = false;
};

struct TZaznamyDneIZip {
  TAnamnezaIZip Anamneza;
  TLekyIZip Leky;
  TNalezIZip Nalez;
  TDekursIZip Dekurs;
};

/// The records of the patient at the workplace on the day, invalid ones left out; the finding and dekurs
/// texts are cut by their keys. Nothing is preselected.
TZaznamyDneIZip NactiZaznamyDneIZip(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den,
                                    const QList<TRec_IZipKlice> &kliceDekurs, const QList<TRec_IZipKlice> &kliceNalez);
/// The findings or the dekurs of the day read again and cut by the given keys (after the keys changed).
TNalezIZip NactiNalezyIZip(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den,
                           const QList<TRec_IZipKlice> &klice);
TDekursIZip NactiDekursyIZip(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den,
                             const QList<TRec_IZipKlice> &klice);
/// The anamnesis when there is one, the drugs when there are any, the finding, else the dekurs.
void PredvyberZaznamyIZip(TZaznamyDneIZip &z);

/// Which send boxes may be used now.
struct TPovoleniIZip {
  bool anamneza, nalez, dekurs, leky, odeslatIhned;
};
TPovoleniIZip PovoleniIZip(const TZaznamyDneIZip &z);

/// The check before queueing: an empty text when it passes, else the Czech message.
QString KontrolaExportuIZip(const TZaznamyDneIZip &z, TDateTime datumPodani);

/// The file's author: the user's IZIP identifier and signature.
struct TAutorIZip {
  QString idcZp;
  QString podpis;
};

/// The DASTA root (without numbering) of what is chosen, addressed to IZIGATE.
std::unique_ptr<TDastaUzel> SestavDastaExportuIZip(const TRec_Kartoteka &pacient, const TZaznamyDneIZip &z,
                                                   TDateTime datumZjistovani, const TRec_CisLek &lekar,
                                                   const TAutorIZip &autor, const TDastaZdroj &zdroj);

/// Writes the queue row in one transaction: the row, its counter, numbering (TNN…) and the file.
TRec_ElKomOut ZaradExportIZIP(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const QString &pracoviste,
                              const TZaznamyDneIZip &z, TDateTime datumZjistovani, const TRec_CisLek &lekar,
                              const TAutorIZip &autor, const TDastaZdroj &zdroj, const QString &userName);

} // namespace hx::lab
