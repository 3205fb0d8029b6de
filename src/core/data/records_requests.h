// Request records: electronic laboratory requests with their numbers and tests, paper request forms.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

/// An electronic laboratory request (table `ElZadanky`); `idElKomOut` is the queue row that carried it.
#define TRec_ElZadanky_FIELDS(F, C, N)                                                                  \
  F(QUuid, id)                                                                                          \
  F(qint32, pacId)                                                                                      \
  F(QString, pracoviste)                                                                                \
  F(QString, ordinace)                                                                                  \
  F(QString, icp)                                                                                       \
  F(QString, odb)                                                                                       \
  F(QString, stred)                                                                                     \
  F(TDateTime, datCas)                                                                                  \
  F(QString, diag)                                                                                      \
  F(bool, statim)                                                                                       \
  F(QString, dopInfo)                                                                                   \
  F(QUuid, idElKomOut)                                                                                  \
  F(bool, neplatna)                                                                                     \
  F(QString, UserName)
HX_RECORD(ElZadanky, TRec_ElZadanky_FIELDS)

/// The number of an electronic laboratory request (table `ElZadankyCisla`); both numbers are unique.
#define TRec_ElZadankyCisla_FIELDS(F, C, N)                                                             \
  F(QUuid, elZadankaId)                                                                                 \
  F(qint64, cisloElZadanky)                                                                             \
  F(QString, idElZadanky)
HX_RECORD(ElZadankyCisla, TRec_ElZadankyCisla_FIELDS)

/// One requested test of an electronic laboratory request (table `ElZadankyPolozky`).
#define TRec_ElZadankyPolozky_FIELDS(F, C, N)                                                           \
  F(QUuid, id)                                                                                          \
  F(QUuid, elZadankaId)                                                                                 \
  F(QString, lclp)                                                                                      \
  F(QString, lclpNazev)                                                                                 \
  F(QString, nclp)                                                                                      \
  F(QString, typHodnoty)                                                                                \
  F(QString, hodnota)
HX_RECORD(ElZadankyPolozky, TRec_ElZadankyPolozky_FIELDS)

/// A paper request form (table `Zadanky`); `dataZadanky` is the form's content document.
#define TRec_Zadanky_FIELDS(F, C, N)                                                                    \
  F(QUuid, id)                                                                                          \
  F(qint32, pacId)                                                                                      \
  F(QString, pracoviste)                                                                                \
  F(QString, typ)                                                                                       \
  F(QString, nazev)                                                                                     \
  F(QString, icpZad)                                                                                    \
  F(QString, odbZad)                                                                                    \
  F(QString, stredZad)                                                                                  \
  F(TDateTime, datZad)                                                                                  \
  F(QString, dataZadanky)                                                                               \
  F(bool, neplatna)                                                                                     \
  F(QString, UserName)
HX_RECORD(Zadanky, TRec_Zadanky_FIELDS)

namespace hx::data {
QList<const RecordInfo *> recordsRequests();
} // namespace hx::data
