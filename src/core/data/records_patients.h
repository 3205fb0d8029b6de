// Patient records: the patient, the card at a workplace, insurance and registration histories, the waiting room.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

/// A patient (table `Kartoteka`); `id` is the `pacId` of every patient table.
#define TRec_Kartoteka_FIELDS(F, C, N)                                                                  \
  F(qint32, id)                                                                                         \
  F(bool, archiv)                                                                                       \
  F(QString, rodCis)                                                                                    \
  F(QString, kodPoj)                                                                                    \
  F(QString, prijmeni)                                                                                  \
  F(QString, jmeno)                                                                                     \
  F(QString, titul)                                                                                     \
  F(QString, titulZa)                                                                                   \
  F(TDateTime, datNar)                                                                                  \
  F(QString, rodnePrijmeni)                                                                             \
  F(QString, cisOP)                                                                                     \
  F(QString, pohlavi)                                                                                   \
  F(QString, stav)                                                                                      \
  F(QString, narodnost)                                                                                 \
  F(QString, stPrislusnost)                                                                             \
  F(QString, tUlice)                                                                                    \
  F(QString, tObec)                                                                                     \
  F(QString, tPSC)                                                                                      \
  F(QString, tTelefon)                                                                                  \
  F(QString, tMobTelefon)                                                                               \
  F(QString, tEmail)                                                                                    \
  F(QString, pUlice)                                                                                    \
  F(QString, pObec)                                                                                     \
  F(QString, pPSC)                                                                                      \
  F(QString, pTelefon)                                                                                  \
  F(QString, matkaPriJm)                                                                                \
  F(qint16, matkaRokNar)                                                                                \
  F(QString, matkaPovolani)                                                                             \
  F(QString, otecPriJm)                                                                                 \
  F(qint16, otecRokNar)                                                                                 \
  F(QString, otecPovolani)                                                                              \
  F(QString, skola)                                                                                     \
  F(QString, trida)                                                                                     \
  F(QString, zamestnani)                                                                                \
  F(QString, povolani)                                                                                  \
  F(QString, firma)                                                                                     \
  F(QString, stredisko)                                                                                 \
  F(QString, zUlice)                                                                                    \
  F(QString, zObec)                                                                                     \
  F(QString, zPSC)                                                                                      \
  F(QString, zTelefon)                                                                                  \
  F(QString, komHeslo)                                                                                  \
  F(QString, interniPoznamka)                                                                           \
  F(bool, izip)                                                                                         \
  F(bool, kontrolaPoj)                                                                                  \
  F(TDateTime, datUmrt)                                                                                 \
  F(QString, eRpPruvodka)                                                                               \
  F(QString, csszEcp)
HX_RECORD(Kartoteka, TRec_Kartoteka_FIELDS)

/// The patient's card at one workplace (table `KartotekaEvidence`), at most one per patient and workplace.
#define TRec_KartotekaEvidence_FIELDS(F, C, N)                                                          \
  F(qint32, id)                                                                                         \
  F(qint32, pacId)                                                                                      \
  F(QString, pracoviste)                                                                                \
  F(TDateTime, zalKar)                                                                                  \
  F(QString, kontakt)                                                                                   \
  F(QString, osLekarICL)                                                                                \
  F(QString, osLekar)                                                                                   \
  F(QString, poznamka)                                                                                  \
  F(QString, pece)                                                                                      \
  F(QString, skupina)                                                                                   \
  F(QString, dia)
HX_RECORD(KartotekaEvidence, TRec_KartotekaEvidence_FIELDS)

/// One insurance period of a patient (table `KartotekaPojisteni`), `datz`..`datu` both inclusive.
#define TRec_KartotekaPojisteni_FIELDS(F, C, N)                                                         \
  F(qint32, id)                                                                                         \
  F(qint32, pacId)                                                                                      \
  F(TDateTime, datz)                                                                                    \
  F(TDateTime, datu)                                                                                    \
  F(QString, cisPojist)                                                                                 \
  F(QString, kodPoj)                                                                                    \
  F(QString, pojisteni)                                                                                 \
  F(QString, druhPojisteni)
HX_RECORD(KartotekaPojisteni, TRec_KartotekaPojisteni_FIELDS)

/// One registration of a patient with a registering doctor (table `KartotekaRegistrace`).
#define TRec_KartotekaRegistrace_FIELDS(F, C, N)                                                        \
  F(qint32, id)                                                                                         \
  F(qint32, pacId)                                                                                      \
  F(TDateTime, datz)                                                                                    \
  F(TDateTime, datu)                                                                                    \
  F(QString, kodReg)                                                                                    \
  F(QString, kodICL)                                                                                    \
  F(QString, cisPojist)                                                                                 \
  F(QString, kodPoj)                                                                                    \
  F(QString, stavReg)                                                                                   \
  F(TDateTime, datGen)                                                                                  \
  F(qint32, rokDok)                                                                                     \
  F(qint32, cisDok)
HX_RECORD(KartotekaRegistrace, TRec_KartotekaRegistrace_FIELDS)

/// A patient waiting in a waiting room (table `Cekarna`); `odchod` stays 0 while the patient waits.
#define TRec_Cekarna_FIELDS(F, C, N)                                                                    \
  F(QUuid, id)                                                                                          \
  F(QString, cekarna)                                                                                   \
  F(qint32, pacId)                                                                                      \
  F(TDateTime, prichod)                                                                                 \
  F(TDateTime, odchod)
HX_RECORD(Cekarna, TRec_Cekarna_FIELDS)

/// A waiting-room entry with the patient's name and address (view `V_CekarnaKartoteka`).
#define TRec_CekarnaKartoteka_FIELDS(F, C, N)                                                           \
  F(QUuid, id)                                                                                          \
  F(QString, cekarna)                                                                                   \
  F(QString, cekarnaNaz)                                                                                \
  F(qint32, pacId)                                                                                      \
  F(TDateTime, prichod)                                                                                 \
  F(TDateTime, odchod)                                                                                  \
  F(QString, prijmeni)                                                                                  \
  F(QString, jmeno)                                                                                     \
  F(QString, titul)                                                                                     \
  F(QString, titulZa)                                                                                   \
  F(QString, rodCis)                                                                                    \
  F(QString, kodPoj)                                                                                    \
  F(QString, tUlice)                                                                                    \
  F(QString, tObec)                                                                                     \
  F(QString, tPSC)                                                                                      \
  F(QString, tTelefon)
HX_RECORD(CekarnaKartoteka, TRec_CekarnaKartoteka_FIELDS)

/// The patient by `id`. The record changes only when the row was found and read whole.
bool NactiRec_Kartoteka_Id(qint32 id, TRec_Kartoteka &rec);

/// The registration with `rec.pacId` and `rec.kodReg` valid on the day of `rec.datz`. The record
/// changes only when the row was found and read whole.
bool NactiRec_KartotekaRegistrace(TRec_KartotekaRegistrace &rec);

/// The insurance period of `rec.pacId` valid on the day of `rec.datz` (both ends inclusive; a time of
/// day in `rec.datz` does not matter). The record changes only when the row was found and read whole.
bool NactiRec_KartotekaPojisteni(TRec_KartotekaPojisteni &rec);

/// True when the patient still has rows in one of the tables that forbid deleting him; the title of
/// every such table is appended to `tabulky`, in the fixed order of the check.
bool KontrolaZavislostiPacienta(const TRec_Kartoteka &rec, QStringList &tabulky);

namespace hx::data {

/// The tables whose rows keep a patient from being deleted, in the order they are asked.
const QStringList &tabulkyZavislostiPacienta();

QList<const RecordInfo *> recordsPatients();

} // namespace hx::data
