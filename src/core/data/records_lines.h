// Insurer document lines and batches: procedures with their layouts 05, 36 and 80, drugs, diagnoses,
// compensation codes, batches; the fillers with the codebook item's name and the editor's line readers.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

// `puvId` lives only in the document editor: the `id` of the stored line an editor line replaces.
// `dia` and `nah` of a line live in `PojDiagnozy` and `PojNahrady` (`typ` 'V'); read queries join them.

/// A procedure line (table `PojVykony`). Its filler takes a joined `dia`; `nah` and `puvId` stay empty.
#define TRec_PojVykony_FIELDS(F, C, N)                                                                  \
  F(QUuid, id)                                                                                          \
  C(QUuid, puvId)                                                                                       \
  F(qint16, rok)                                                                                        \
  F(qint32, dokl)                                                                                       \
  F(TDateTime, datVyk)                                                                                  \
  F(QString, kod)                                                                                       \
  F(QString, kva)                                                                                       \
  F(QString, zub)                                                                                       \
  F(qint16, pocet)                                                                                      \
  F(QString, odb)                                                                                       \
  C(QString, dia)                                                                                       \
  C(QString, nah)                                                                                       \
  F(double, body)                                                                                       \
  F(double, bodyCiste)                                                                                  \
  F(Currency, pma)                                                                                      \
  F(bool, neplatny)                                                                                     \
  F(qint16, porCis)
HX_RECORD_STRUCT(PojVykony, TRec_PojVykony_FIELDS)
bool NaplnRec_PojVykony(const QSqlRecord &row, TRec_PojVykony &rec);

/// A procedure line of a collective document (type 05): the line joined with `PojVykony05` on `idVyk`.
#define TRec_PojVykony05_FIELDS(F, C, N)                                                                \
  F(QUuid, id)                                                                                          \
  C(QUuid, puvId)                                                                                       \
  F(qint16, rok)                                                                                        \
  F(qint32, dokl)                                                                                       \
  F(TDateTime, datVyk)                                                                                  \
  F(QString, cisPojist)                                                                                 \
  F(QString, kod)                                                                                       \
  F(qint16, pocet)                                                                                      \
  F(QString, dia)                                                                                       \
  F(QString, nah)                                                                                       \
  F(double, body)                                                                                       \
  F(double, bodyCiste)                                                                                  \
  F(Currency, pma)                                                                                      \
  F(bool, neplatny)                                                                                     \
  F(qint16, porCis)
HX_RECORD(PojVykony05, TRec_PojVykony05_FIELDS)

/// A transport line (type 36): the line joined with `PojVykony36` on `idVyk`.
#define TRec_PojVykony36_FIELDS(F, C, N)                                                                \
  F(QUuid, id)                                                                                          \
  C(QUuid, puvId)                                                                                       \
  F(qint16, rok)                                                                                        \
  F(qint32, dokl)                                                                                       \
  F(TDateTime, datVyk)                                                                                  \
  F(QString, cisPojist)                                                                                 \
  F(QString, kodPoj)                                                                                    \
  F(QString, kod)                                                                                       \
  F(qint16, pocet)                                                                                      \
  F(QString, dia)                                                                                       \
  F(QString, nah)                                                                                       \
  F(double, body)                                                                                       \
  F(double, bodyCiste)                                                                                  \
  F(Currency, pma)                                                                                      \
  F(TDateTime, odjezd)                                                                                  \
  F(TDateTime, prijezd)                                                                                 \
  F(QString, odkudIdAdr)                                                                                \
  F(QString, odkudTypAdr)                                                                               \
  F(QString, odkudObec)                                                                                 \
  F(QString, odkudUlice)                                                                                \
  F(QString, odkudPsc)                                                                                  \
  F(QString, cilIdAdr)                                                                                  \
  F(QString, cilTypAdr)                                                                                 \
  F(QString, cilObec)                                                                                   \
  F(QString, cilUlice)                                                                                  \
  F(QString, cilPsc)                                                                                    \
  F(bool, neplatny)                                                                                     \
  F(qint16, porCis)                                                                                     \
  F(bool, informativniRadek)
HX_RECORD(PojVykony36, TRec_PojVykony36_FIELDS)

/// A line naming an insured person (type 80): the line joined with `PojVykony80` on `idVyk`.
#define TRec_PojVykony80_FIELDS(F, C, N)                                                                \
  F(QUuid, id)                                                                                          \
  C(QUuid, puvId)                                                                                       \
  F(qint16, rok)                                                                                        \
  F(qint32, dokl)                                                                                       \
  F(TDateTime, datVyk)                                                                                  \
  F(QString, cisPojist)                                                                                 \
  F(QString, prijmeni)                                                                                  \
  F(QString, jmeno)                                                                                     \
  F(bool, neplatny)                                                                                     \
  F(qint16, porCis)
HX_RECORD(PojVykony80, TRec_PojVykony80_FIELDS)

/// A drug or device line (table `PojLeciva`); its filler takes a joined `dia`, `puvId` stays empty.
#define TRec_PojLeciva_FIELDS(F, C, N)                                                                  \
  F(QUuid, id)                                                                                          \
  C(QUuid, puvId)                                                                                       \
  F(qint16, rok)                                                                                        \
  F(qint32, dokl)                                                                                       \
  F(qint32, ldoklpo)                                                                                    \
  F(TDateTime, datLec)                                                                                  \
  F(QString, typKod)                                                                                    \
  F(QString, kod)                                                                                       \
  F(QString, kva)                                                                                       \
  F(QString, zub)                                                                                       \
  F(QString, zvl)                                                                                       \
  C(QString, dia)                                                                                       \
  F(double, mno)                                                                                        \
  F(Currency, cena)                                                                                     \
  F(bool, vlastniCena)                                                                                  \
  F(Currency, konecnaCena)                                                                              \
  F(bool, neuctovat)                                                                                    \
  F(bool, neplatny)                                                                                     \
  F(qint16, porCis)
HX_RECORD_STRUCT(PojLeciva, TRec_PojLeciva_FIELDS)
bool NaplnRec_PojLeciva(const QSqlRecord &row, TRec_PojLeciva &rec);

/// A diagnosis of a document ('H' main, 'O' other) or of a line ('V' procedure, 'L' drug; `idVyk`).
#define TRec_PojDiagnozy_FIELDS(F, C, N)                                                                \
  F(QUuid, id)                                                                                          \
  F(qint16, rok)                                                                                        \
  F(qint32, dokl)                                                                                       \
  F(QString, typ)                                                                                       \
  F(QUuid, idVyk)                                                                                       \
  F(QString, dia)
HX_RECORD(PojDiagnozy, TRec_PojDiagnozy_FIELDS)

/// A compensation code of a document or of a line (`typ` 'V', `idVyk`).
#define TRec_PojNahrady_FIELDS(F, C, N)                                                                 \
  F(QUuid, id)                                                                                          \
  F(qint16, rok)                                                                                        \
  F(qint32, dokl)                                                                                       \
  F(QString, typ)                                                                                       \
  F(QUuid, idVyk)                                                                                       \
  F(QString, nah)
HX_RECORD(PojNahrady, TRec_PojNahrady_FIELDS)

/// A batch sent to an insurer (table `PojDavky`); the total points are `body` + `katb`.
#define TRec_PojDavky_FIELDS(F, C, N)                                                                   \
  F(qint32, id)                                                                                         \
  F(qint16, rok)                                                                                        \
  F(qint8, mesic)                                                                                       \
  F(qint32, davka)                                                                                      \
  F(QString, charakter)                                                                                 \
  F(QString, typ)                                                                                       \
  F(QString, kodpoj)                                                                                    \
  F(QString, icz)                                                                                       \
  F(qint16, pocet)                                                                                      \
  F(QString, pozn)                                                                                      \
  F(double, body)                                                                                       \
  F(double, katb)                                                                                       \
  F(Currency, pma)                                                                                      \
  F(Currency, zum)                                                                                      \
  F(Currency, pau)                                                                                      \
  F(qint16, typSaz)                                                                                     \
  F(QString, sazicp)                                                                                    \
  F(QString, sazodb)                                                                                    \
  F(bool, sazdop)                                                                                       \
  F(Currency, sazbod)                                                                                   \
  F(QString, druhpoj)                                                                                   \
  F(TDateTime, datvyt)                                                                                  \
  F(qint32, deldav)                                                                                     \
  F(bool, stav)                                                                                         \
  F(QUuid, soubor)                                                                                      \
  F(QString, vydFond)                                                                                   \
  F(QString, druhPece)                                                                                  \
  F(QString, druhUhrady)                                                                                \
  F(QString, pobocka)                                                                                   \
  F(qint16, fakRok)                                                                                     \
  F(qint64, fakCisFak)                                                                                  \
  F(double, prepSazBod)                                                                                 \
  F(QString, datRoz1)                                                                                   \
  F(QString, datRoz2)                                                                                   \
  C(QUuid, uzaverkaId)
HX_RECORD(PojDavky, TRec_PojDavky_FIELDS)

// The record's filler, then the codebook item's name from the column `nazPolCis` when the row has it;
// the name is left as it was when the filler fails or the row lacks the column.
bool NaplnRec_PojVykony_NazPolCis(const QSqlRecord &row, TRec_PojVykony &rec, QString &nazPolCis);
bool NaplnRec_PojLeciva_NazPolCis(const QSqlRecord &row, TRec_PojLeciva &rec, QString &nazPolCis);
bool NaplnRec_PojVykony05_NazPolCis(const QSqlRecord &row, TRec_PojVykony05 &rec, QString &nazPolCis);
bool NaplnRec_PojVykony36_NazPolCis(const QSqlRecord &row, TRec_PojVykony36 &rec, QString &nazPolCis);

// A line from the current row of the document editor's in-memory line table: every field from the
// column of its name, `puvId`, `dia` and `nah` included (a new line has no `puvId`).
bool NaplnRec_PojVykony_MD(const QSqlRecord &row, TRec_PojVykony &rec);
bool NaplnRec_PojLeciva_MD(const QSqlRecord &row, TRec_PojLeciva &rec);
bool NaplnRec_PojVykony05_MD(const QSqlRecord &row, TRec_PojVykony05 &rec);
bool NaplnRec_PojVykony36_MD(const QSqlRecord &row, TRec_PojVykony36 &rec);
bool NaplnRec_PojVykony80_MD(const QSqlRecord &row, TRec_PojVykony80 &rec);

// A layout line as a common procedure line, for operations written for the common line.
void PrevedRec_PojVykony05NaPojVykony(const TRec_PojVykony05 &z, TRec_PojVykony &rec);
void PrevedRec_PojVykony36NaPojVykony(const TRec_PojVykony36 &z, TRec_PojVykony &rec);
void PrevedRec_PojVykony80NaPojVykony(const TRec_PojVykony80 &z, TRec_PojVykony &rec);

namespace hx::data {
QList<const RecordInfo *> recordsLines();
} // namespace hx::data
