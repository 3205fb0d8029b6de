// Insurer document headers: the common header and the layouts 12, 14, 34 and 36 with their conversions.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

// Every layout record begins with the first 24 header fields and ends with the last four; `dia`, the
// document's main diagnosis, is no column of `PojDoklady`: read queries join it from `PojDiagnozy`
// (`typ` 'H').
#define HX_POJDOKLADY_HLAVA(F, DIA)                                                                     \
  F(QUuid, id)                                                                                          \
  F(qint32, pacId)                                                                                      \
  F(QString, pracoviste)                                                                                \
  F(QString, ordinace)                                                                                  \
  F(qint16, rok)                                                                                        \
  F(qint8, mesic)                                                                                       \
  F(qint32, dokl)                                                                                       \
  F(qint32, ldoklpo)                                                                                    \
  F(QString, typdok)                                                                                    \
  F(QString, charDok)                                                                                   \
  F(QString, icp)                                                                                       \
  F(QString, odb)                                                                                       \
  F(QString, stred)                                                                                     \
  F(QString, psymbol)                                                                                   \
  F(QString, kodpoj)                                                                                    \
  F(QString, cispojist)                                                                                 \
  F(QString, kodPojisteni)                                                                              \
  DIA(QString, dia)                                                                                     \
  F(QString, icpZad)                                                                                    \
  F(QString, odbZad)                                                                                    \
  F(QString, stredZad)                                                                                  \
  F(TDateTime, datZad)                                                                                  \
  F(TDateTime, minDat)                                                                                  \
  F(TDateTime, maxDat)
#define HX_POJDOKLADY_PATA(F)                                                                           \
  F(qint32, davka)                                                                                      \
  F(qint16, porDav)                                                                                     \
  F(bool, neplatny)                                                                                     \
  F(QString, druhPojisteni)

/// The common header of an insurer document sheet (table `PojDoklady`, one row per (`rok`, `dokl`)).
#define TRec_PojDoklady_FIELDS(F, C, N) HX_POJDOKLADY_HLAVA(F, C) HX_POJDOKLADY_PATA(F)
HX_RECORD_STRUCT(PojDoklady, TRec_PojDoklady_FIELDS)
/// The header columns, and `dia` when the row carries the joined main diagnosis.
bool NaplnRec_PojDoklady(const QSqlRecord &row, TRec_PojDoklady &rec);

/// A document of layout 12: the header joined with `PojDoklady12` on `dokId`.
#define TRec_PojDoklady12_FIELDS(F, C, N)                                                               \
  HX_POJDOKLADY_HLAVA(F, F)                                                                             \
  F(TDateTime, datVyd)                                                                                  \
  F(QString, rodPris)                                                                                   \
  F(QString, uhrada)                                                                                    \
  F(QString, zvlPol)                                                                                    \
  HX_POJDOKLADY_PATA(F)
HX_RECORD(PojDoklady12, TRec_PojDoklady12_FIELDS)

/// A document of layout 14: as layout 12, with the indication-group line (`PojLeciva`) joined on
/// `indSkupinaLecId` and read under the aliases `indSkupina`, `indSkupinaCena`, ...
#define TRec_PojDoklady14_FIELDS(F, C, N)                                                               \
  HX_POJDOKLADY_HLAVA(F, F)                                                                             \
  F(TDateTime, datVyd)                                                                                  \
  F(QString, rodPris)                                                                                   \
  F(QString, uhrada)                                                                                    \
  F(QString, zvlPol)                                                                                    \
  F(QString, indSkupina)                                                                                \
  F(Currency, indSkupinaCena)                                                                           \
  F(bool, indSkupinaVlastniCena)                                                                        \
  F(Currency, indSkupinaKonecnaCena)                                                                    \
  F(bool, indSkupinaNeuctovat)                                                                          \
  HX_POJDOKLADY_PATA(F)
HX_RECORD(PojDoklady14, TRec_PojDoklady14_FIELDS)

/// A transport document (layout 34): the header joined with `PojDoklady34`.
#define TRec_PojDoklady34_FIELDS(F, C, N)                                                               \
  HX_POJDOKLADY_HLAVA(F, F)                                                                             \
  F(QString, spz)                                                                                       \
  F(TDateTime, datTrans)                                                                                \
  F(TDateTime, odjezd)                                                                                  \
  F(TDateTime, prijezd)                                                                                 \
  F(QString, odkudIdAdr)                                                                                \
  F(QString, odkudTypAdr)                                                                               \
  F(QString, odkudObec)                                                                                 \
  F(QString, odkudUlice)                                                                                \
  F(QString, odkudPsc)                                                                                  \
  F(QString, kamIdAdr)                                                                                  \
  F(QString, kamTypAdr)                                                                                 \
  F(QString, kamObec)                                                                                   \
  F(QString, kamUlice)                                                                                  \
  F(QString, kamPsc)                                                                                    \
  F(bool, doprovod)                                                                                     \
  F(bool, imobilniPacient)                                                                              \
  HX_POJDOKLADY_PATA(F)
HX_RECORD(PojDoklady34, TRec_PojDoklady34_FIELDS)

/// A document of layout 36: the header joined with `PojDoklady36`.
#define TRec_PojDoklady36_FIELDS(F, C, N)                                                               \
  HX_POJDOKLADY_HLAVA(F, F)                                                                             \
  F(QString, kodDop)                                                                                    \
  HX_POJDOKLADY_PATA(F)
HX_RECORD(PojDoklady36, TRec_PojDoklady36_FIELDS)

// Layout -> common header: the 28 header fields are copied, the layout's own fields dropped.
void PrevedRec_PojDoklady12NaPojDoklady(const TRec_PojDoklady12 &z, TRec_PojDoklady &rec);
void PrevedRec_PojDoklady14NaPojDoklady(const TRec_PojDoklady14 &z, TRec_PojDoklady &rec);
void PrevedRec_PojDoklady34NaPojDoklady(const TRec_PojDoklady34 &z, TRec_PojDoklady &rec);
void PrevedRec_PojDoklady36NaPojDoklady(const TRec_PojDoklady36 &z, TRec_PojDoklady &rec);
// Common header -> layout: the 28 header fields are copied, the layout's own fields left empty.
void PrevedRec_PojDokladyNaPojDoklady12(const TRec_PojDoklady &z, TRec_PojDoklady12 &rec);
void PrevedRec_PojDokladyNaPojDoklady14(const TRec_PojDoklady &z, TRec_PojDoklady14 &rec);
void PrevedRec_PojDokladyNaPojDoklady34(const TRec_PojDoklady &z, TRec_PojDoklady34 &rec);
void PrevedRec_PojDokladyNaPojDoklady36(const TRec_PojDoklady &z, TRec_PojDoklady36 &rec);

namespace hx::data {
QList<const RecordInfo *> recordsDocuments();
} // namespace hx::data
