// Prescription records: prescriptions with their numbers and items, the e-prescription message log, positive lists.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

/// A prescription (table `Recepty`) with a copy of the patient's identity and contact.
#define TRec_Recepty_FIELDS(F, C, N)                                                                    \
  F(QUuid, id)                                                                                          \
  F(qint32, pacId)                                                                                      \
  F(QString, pracoviste)                                                                                \
  F(QString, icp)                                                                                       \
  F(QString, stred)                                                                                     \
  F(QString, psymbol)                                                                                   \
  F(TDateTime, datRecept)                                                                               \
  F(TDateTime, platnostDo)                                                                              \
  F(QString, cisPojist)                                                                                 \
  F(QString, kodPoj)                                                                                    \
  F(QString, prijmeni)                                                                                  \
  F(QString, jmeno)                                                                                     \
  F(QString, titul)                                                                                     \
  F(QString, ulice)                                                                                     \
  F(QString, obec)                                                                                      \
  F(QString, psc)                                                                                       \
  F(QString, mobTelefon)                                                                                \
  F(QString, email)                                                                                     \
  F(QString, eRpPruvodka)                                                                               \
  F(qint32, pocetVydani)                                                                                \
  F(bool, pohotovost)                                                                                   \
  F(bool, neodkladnaPece)                                                                               \
  F(QString, delegovanaPreskripce)                                                                      \
  F(QString, delegovanaPreskripceICP)                                                                   \
  F(QString, uhrada)                                                                                    \
  F(bool, neplatny)                                                                                     \
  F(QString, erpIdDokladu)                                                                              \
  F(QUuid, erpIdPodani)                                                                                 \
  F(TDateTime, datZruseni)                                                                              \
  F(QString, duvodZruseni)                                                                              \
  F(QString, userName)
HX_RECORD(Recepty, TRec_Recepty_FIELDS)

/// The number of a prescription (table `ReceptyCisla`); both numbers are unique.
#define TRec_ReceptyCisla_FIELDS(F, C, N)                                                               \
  F(QUuid, recId)                                                                                       \
  F(qint64, cisloReceptu)                                                                               \
  F(QString, idReceptu)
HX_RECORD(ReceptyCisla, TRec_ReceptyCisla_FIELDS)

/// One item of a prescription (table `ReceptyLeky`); `maxi` and `mfc` are already multiplied by `poc`.
#define TRec_ReceptyLeky_FIELDS(F, C, N)                                                                \
  F(QUuid, id)                                                                                          \
  F(QUuid, recId)                                                                                       \
  F(qint32, poradi)                                                                                     \
  F(QString, dia)                                                                                       \
  F(QString, typCisLec)                                                                                 \
  F(QString, typKod)                                                                                    \
  F(QString, kod)                                                                                       \
  F(qint32, poc)                                                                                        \
  F(QString, naz)                                                                                       \
  F(QString, dop)                                                                                       \
  F(QString, ds)                                                                                        \
  F(Currency, maxi)                                                                                     \
  F(Currency, mfc)                                                                                      \
  F(QString, lim)                                                                                       \
  F(QString, ome)                                                                                       \
  F(QString, uhrada)                                                                                    \
  F(bool, nezamenovat)                                                                                  \
  F(bool, zvysenaUhrada)                                                                                \
  F(QUuid, erpIdLp)
HX_RECORD(ReceptyLeky, TRec_ReceptyLeky_FIELDS)

/// One message exchanged with the e-prescription service (table `LogErp`). `obsah` holds the
/// envelope's bytes exactly as sent or received.
#define TRec_LogErp_FIELDS(F, C, N)                                                                     \
  F(QUuid, id)                                                                                          \
  F(QUuid, recId)                                                                                       \
  F(QString, metoda)                                                                                    \
  F(QString, smer)                                                                                      \
  F(QUuid, idPodani)                                                                                    \
  F(TDateTime, datumCasPodani)                                                                          \
  F(TDateTime, datumCasKomunikace)                                                                      \
  F(QString, stanice)                                                                                   \
  F(QUuid, userId)                                                                                      \
  F(QByteArray, obsah)
HX_RECORD(LogErp, TRec_LogErp_FIELDS)

/// A drug of the practice's positive list (table `PozitivniListy`), preferred by `poradi` in its ATC group.
#define TRec_PozitivniListy_FIELDS(F, C, N)                                                             \
  F(QUuid, id)                                                                                          \
  F(QString, atc)                                                                                       \
  F(QString, kod)                                                                                       \
  F(qint32, poradi)                                                                                     \
  F(TDateTime, datz)                                                                                    \
  F(TDateTime, datu)
HX_RECORD(PozitivniListy, TRec_PozitivniListy_FIELDS)

/// The positive-list row of `rec.kod` valid on the day of `rec.datz` (`rec.datu` plays no part).
bool NactiRec_PozitivniListy(TRec_PozitivniListy &rec);
/// The preferred drug of the ATC group `rec.atc` valid on the day of `rec.datz`: the lowest `poradi`,
/// the lower code on a tie.
bool NactiRec_PozitivniListy_Atc(TRec_PozitivniListy &rec);

namespace hx::data {
QList<const RecordInfo *> recordsPrescriptions();
} // namespace hx::data
