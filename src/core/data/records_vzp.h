// Insurer codebook records: procedures, dental procedures, transport, specialties, diagnoses, drugs, aids,
// dental products, expense funds, kinds of care, the positive list; their loaders and version lookup.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

class QObject;

// Every table keys on an integer `id` and holds one row per code and validity period (`datz`..`datu`,
// both days inclusive, 31.12.9999 = open end).

/// The columns of a procedure of the insurer's codebook, also those of a contracted procedure.
#define TRec_VykonVZP_SLOUPCE(F, C, N)                                                             \
  F(QString, odb)                                                                                  \
  F(QString, ome)                                                                                  \
  F(QString, omo)                                                                                  \
  F(QString, naz)                                                                                  \
  F(QString, vys)                                                                                  \
  F(QString, zum)                                                                                  \
  F(double, tvy)                                                                                   \
  F(double, ctn)                                                                                   \
  F(Currency, pmz)                                                                                 \
  F(Currency, pma)                                                                                 \
  F(QString, pjp)                                                                                  \
  F(qint32, bod)                                                                                   \
  F(QString, kat)                                                                                  \
  F(Currency, uma)                                                                                 \
  F(Currency, ubo)

/// A health-care procedure (table `CisVZP_Vykony`).
#define TRec_CisVYK_FIELDS(F, C, N)                                                                \
  F(qint32, id)                                                                                    \
  F(QString, kod)                                                                                  \
  F(TDateTime, datz)                                                                               \
  F(TDateTime, datu)                                                                               \
  TRec_VykonVZP_SLOUPCE(F, C, N)
HX_RECORD(CisVYK, TRec_CisVYK_FIELDS)

/// A dental procedure with its tooth location (table `CisVZP_Stomagvy`).
#define TRec_CisSVY_FIELDS(F, C, N)                                                                 \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, naz)                                                                                   \
  F(QString, kva)                                                                                   \
  F(QString, zub)                                                                                   \
  F(QString, lok)                                                                                   \
  F(QString, rez2)
HX_RECORD(CisSVY, TRec_CisSVY_FIELDS)

/// A code of the transport tariff (table `CisVZP_Doprava`).
#define TRec_CisDOP_FIELDS(F, C, N)                                                                 \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, naz)                                                                                   \
  F(QString, txt)                                                                                   \
  F(double, tle)                                                                                    \
  F(double, tos)                                                                                    \
  F(Currency, pmn)                                                                                  \
  F(Currency, pzn)                                                                                  \
  F(Currency, ren)                                                                                  \
  F(Currency, cen)                                                                                  \
  F(double, bod)                                                                                    \
  F(QString, dokl)                                                                                  \
  F(QString, pvkm)                                                                                  \
  F(QString, pvkc)                                                                                  \
  F(QString, vakm)                                                                                  \
  F(QString, vakc)                                                                                  \
  F(QString, smsaz)                                                                                 \
  F(QString, smbod)                                                                                 \
  F(QString, smpau)                                                                                 \
  F(QString, smpmn)                                                                                 \
  F(bool, minuh)                                                                                    \
  F(qint16, drun)                                                                                   \
  F(qint16, druk)                                                                                   \
  F(qint16, maxkm)
HX_RECORD(CisDOP, TRec_CisDOP_FIELDS)

/// A specialty (table `CisVZP_Odbornosti`).
#define TRec_CisODB_FIELDS(F, C, N)                                                                 \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, naz)                                                                                   \
  F(Currency, ph1)                                                                                  \
  F(Currency, ph2)                                                                                  \
  F(Currency, ph3)                                                                                  \
  F(Currency, ph4)                                                                                  \
  F(Currency, ph5)                                                                                  \
  F(Currency, pa1)                                                                                  \
  F(Currency, pa2)                                                                                  \
  F(QString, sodb)
HX_RECORD(CisODB, TRec_CisODB_FIELDS)

/// An ICD-10 diagnosis, code without the dot (table `CisVZP_Diagnozy`).
#define TRec_CisMKN_FIELDS(F, C, N)                                                                 \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, zna)                                                                                   \
  F(QString, poh)                                                                                   \
  F(QString, vod)                                                                                   \
  F(QString, vdo)                                                                                   \
  F(QString, naz)
HX_RECORD(CisMKN, TRec_CisMKN_FIELDS)

// The drugs of the mass-produced and the hospital list share their columns, `ola` apart.
#define TRec_CisLeky_HLAVA(F, C, N)                                                                \
  F(qint32, id)                                                                                    \
  F(QString, kod)                                                                                  \
  F(TDateTime, datz)                                                                               \
  F(TDateTime, datu)                                                                               \
  F(QString, naz)                                                                                  \
  F(QString, dop)                                                                                  \
  F(QString, pro)                                                                                  \
  F(QString, cesta)                                                                                \
  F(QString, forma)                                                                                \
  F(QString, baleni)                                                                               \
  F(QString, sila)                                                                                 \
  F(QString, obal)                                                                                 \
  F(QString, vyr)                                                                                  \
  F(QString, zem)                                                                                  \
  F(QString, drz)                                                                                  \
  F(QString, zemdrz)                                                                               \
  F(Currency, uhr1)                                                                                \
  F(QString, leg_juhr1)                                                                            \
  F(QString, lim1)                                                                                 \
  F(QString, ome1)                                                                                 \
  F(QString, ind1)                                                                                 \
  F(QString, puhr1)                                                                                \
  F(TDateTime, juhr1_platdo)                                                                       \
  F(double, uhrproc)                                                                               \
  F(QString, dnc)                                                                                  \
  F(Currency, uhr2)                                                                                \
  F(QString, leg_juhr2)                                                                            \
  F(QString, lim2)                                                                                 \
  F(QString, ome2)                                                                                 \
  F(QString, ind2)                                                                                 \
  F(QString, puhr2)                                                                                \
  F(TDateTime, juhr2_platdo)                                                                       \
  F(Currency, uhr3)                                                                                \
  F(QString, leg_juhr3)                                                                            \
  F(QString, lim3)                                                                                 \
  F(QString, ome3)                                                                                 \
  F(QString, ind3)                                                                                 \
  F(QString, puhr3)                                                                                \
  F(TDateTime, juhr3_platdo)                                                                       \
  F(Currency, orc)                                                                                 \
  F(Currency, mfc)                                                                                 \
  F(Currency, ennv)                                                                                \
  F(double, pocdav)                                                                                \
  F(QString, zvl)                                                                                  \
  F(QString, txl)                                                                                  \
  F(Currency, tax)                                                                                 \
  F(QString, atc)                                                                                  \
  F(QString, atc3)                                                                                 \
  F(QString, atc1)

#define TRec_CisLeky_DAVKY(F, C, N)                                                                \
  F(QString, ddm)                                                                                  \
  F(QString, ddj)                                                                                  \
  F(double, ddp)                                                                                   \
  F(Currency, odtd1)                                                                               \
  F(QString, odtdj1)                                                                               \
  F(double, odtdbal1)                                                                              \
  F(Currency, odtd2)                                                                               \
  F(QString, odtdj2)                                                                               \
  F(double, odtdbal2)                                                                              \
  F(Currency, odtd3)                                                                               \
  F(QString, odtdj3)                                                                               \
  F(double, odtdbal3)                                                                              \
  F(Currency, ekv1)                                                                                \
  F(Currency, ekv2)                                                                                \
  F(Currency, ekv3)                                                                                \
  F(Currency, zap1)                                                                                \
  F(QString, nezap1)                                                                               \
  F(Currency, zap2)                                                                                \
  F(QString, nezap2)                                                                               \
  F(Currency, zap3)                                                                                \
  F(QString, nezap3)                                                                               \
  F(QString, s_reg)                                                                                \
  F(QString, tcr)                                                                                  \
  F(QString, end_)                                                                                 \
  F(TDateTime, dat)                                                                                \
  F(QString, zpvyd)                                                                                \
  F(QString, naz_reg)                                                                              \
  F(double, poc_uhr)

/// A mass-produced drug (table `CisVZP_HVLP`).
#define TRec_CisHVL_FIELDS(F, C, N)                                                                \
  TRec_CisLeky_HLAVA(F, C, N)                                                                      \
  F(QString, ola)                                                                                  \
  TRec_CisLeky_DAVKY(F, C, N)
HX_RECORD(CisHVL, TRec_CisHVL_FIELDS)

/// A hospital drug (table `CisVZP_NLEKY`): the fields of `TRec_CisHVL` without `ola`.
#define TRec_CisNLEKY_FIELDS(F, C, N)                                                              \
  TRec_CisLeky_HLAVA(F, C, N)                                                                      \
  TRec_CisLeky_DAVKY(F, C, N)
HX_RECORD(CisNLEKY, TRec_CisNLEKY_FIELDS)

/// An individually prepared drug (table `CisVZP_IVLP`).
#define TRec_CisIVL_FIELDS(F, C, N)                                                                 \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, naz)                                                                                   \
  F(QString, dop)                                                                                   \
  F(QString, cesta)                                                                                 \
  F(QString, forma)                                                                                 \
  F(QString, baleni)                                                                                \
  F(QString, sila)                                                                                  \
  F(QString, obal)                                                                                  \
  F(QString, typ)                                                                                   \
  F(QString, mjd)                                                                                   \
  F(QString, mno)                                                                                   \
  F(Currency, maxi)                                                                                 \
  F(Currency, mfc)                                                                                  \
  F(QString, lim)                                                                                   \
  F(QString, ome)                                                                                   \
  F(QString, ind)                                                                                   \
  F(QString, zvl)                                                                                   \
  F(QString, upo)                                                                                   \
  F(double, uhp)                                                                                    \
  F(QString, txl)                                                                                   \
  F(Currency, tax)                                                                                  \
  F(QString, ngn)                                                                                   \
  F(QString, ng3)                                                                                   \
  F(QString, ng1)                                                                                   \
  F(Currency, zap)                                                                                  \
  F(Currency, maxi1)                                                                                \
  F(Currency, zap1)                                                                                 \
  F(QString, nezap)                                                                                 \
  F(QString, zpvyd)
HX_RECORD(CisIVL, TRec_CisIVL_FIELDS)

/// A health aid (table `CisVZP_PZT`). The members marked computed belong to columns of the newer file
/// layout that the filler does not read; they stay empty.
#define TRec_CisPZT_FIELDS(F, C, N)                                                                 \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  C(QString, pkod)                                                                                  \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, naz)                                                                                   \
  F(QString, dop)                                                                                   \
  F(QString, pro)                                                                                   \
  F(QString, typ)                                                                                   \
  F(QString, mjd)                                                                                   \
  C(QString, mj)                                                                                    \
  C(QString, tbal)                                                                                  \
  F(QString, vyr)                                                                                   \
  F(QString, zem)                                                                                   \
  C(QString, ohl)                                                                                   \
  F(Currency, uhr1)                                                                                 \
  C(QString, lim1)                                                                                  \
  C(QString, ome1)                                                                                  \
  C(Currency, uhr2)                                                                                 \
  C(QString, lim2)                                                                                  \
  C(QString, ome2)                                                                                  \
  C(Currency, uhr3)                                                                                 \
  C(QString, lim3)                                                                                  \
  C(QString, ome3)                                                                                  \
  F(Currency, mfc)                                                                                  \
  F(Currency, reu)                                                                                  \
  C(QString, dnc)                                                                                   \
  F(QString, lim)                                                                                   \
  F(QString, ome)                                                                                   \
  C(QString, uhs)                                                                                   \
  F(QString, upo)                                                                                   \
  F(Currency, uhp)                                                                                  \
  F(QString, zvl)                                                                                   \
  C(qint32, udoks)                                                                                  \
  F(QString, udo)                                                                                   \
  F(QString, skp)                                                                                   \
  C(TDateTime, dat)                                                                                 \
  F(QString, kat)                                                                                   \
  F(QString, rp1)
HX_RECORD(CisPZT, TRec_CisPZT_FIELDS)

/// A dental product (table `CisVZP_STO`).
#define TRec_CisSTO_FIELDS(F, C, N)                                                                 \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, naz)                                                                                   \
  F(QString, pro)                                                                                   \
  F(QString, typ)                                                                                   \
  F(QString, mjd)                                                                                   \
  F(QString, vyr)                                                                                   \
  F(QString, zem)                                                                                   \
  F(Currency, maxi)                                                                                 \
  F(Currency, orc)                                                                                  \
  F(Currency, kal)                                                                                  \
  F(Currency, kao)                                                                                  \
  F(QString, upo)                                                                                   \
  F(double, uhp)                                                                                    \
  F(QString, zvl)                                                                                   \
  F(QString, ziv)                                                                                   \
  F(QString, sli)                                                                                   \
  F(QString, ort)                                                                                   \
  F(qint32, mam)                                                                                    \
  F(QString, szi)                                                                                   \
  F(QString, pvk)                                                                                   \
  F(QString, pvz)                                                                                   \
  F(QString, lok)                                                                                   \
  F(QString, rez2)
HX_RECORD(CisSTO, TRec_CisSTO_FIELDS)

/// An expense fund (table `CisVZP_VydFondy`).
#define TRec_CisFON_FIELDS(F, C, N)                                                                 \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, naz)                                                                                   \
  F(Currency, hod)                                                                                  \
  F(QString, cin)                                                                                   \
  F(QString, typVF)
HX_RECORD(CisFON, TRec_CisFON_FIELDS)

/// A kind of care (table `CisVZP_DruhyPece`).
#define TRec_CisDPECE_FIELDS(F, C, N)                                                               \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, vyznam)
HX_RECORD(CisDPECE, TRec_CisDPECE_FIELDS)

/// An item of the insurer's positive list for outpatient care (table `CisVZP_AMBULEKY`).
#define TRec_CisAMBULEKY_FIELDS(F, C, N)                                                            \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, naz)                                                                                   \
  F(QString, dop)                                                                                   \
  F(double, sila)                                                                                   \
  F(QString, jedn)                                                                                  \
  F(QString, drz)                                                                                   \
  F(QString, zemdrz)                                                                                \
  F(Currency, orc)                                                                                  \
  F(QString, lim1)                                                                                  \
  F(QString, ome)                                                                                   \
  F(QString, ind1)                                                                                  \
  F(QString, dnc)                                                                                   \
  F(QString, atc)                                                                                   \
  F(Currency, zap1)                                                                                 \
  F(Currency, uhr2)                                                                                 \
  F(Currency, zap2)                                                                                 \
  F(QString, lim2)                                                                                  \
  F(QString, ome2)                                                                                  \
  F(QString, ind2)                                                                                  \
  F(Currency, ekv_uhr2)                                                                             \
  F(QString, lf)                                                                                    \
  F(Currency, uhr_vzp)                                                                              \
  F(Currency, ekvt)                                                                                 \
  F(qint8, pl)                                                                                      \
  F(QString, kat)                                                                                   \
  F(qint8, kat_pocet)
HX_RECORD(CisAMBULEKY, TRec_CisAMBULEKY_FIELDS)

// The loaders read the code `kod` at the record's `datz` (point mode, the row found replaces the record)
// or, when `datu` is set and not before `datz`, test that the code is valid without a gap over
// `datz`..`datu` (interval mode, the record is not changed). False when not found; server errors throw.
bool NactiRec_CisVYK(TRec_CisVYK &rec);
bool NactiRec_CisSVY(TRec_CisSVY &rec);
bool NactiRec_CisDOP(TRec_CisDOP &rec);
bool NactiRec_CisODB(TRec_CisODB &rec);
/// As the others, except that a point lookup with `datz` 0 reads the code's newest period, even an ended one.
bool NactiRec_CisMKN(TRec_CisMKN &rec);
bool NactiRec_CisHVL(TRec_CisHVL &rec);
bool NactiRec_CisIVL(TRec_CisIVL &rec);
bool NactiRec_CisPZT(TRec_CisPZT &rec);
bool NactiRec_CisSTO(TRec_CisSTO &rec);
bool NactiRec_CisFON(TRec_CisFON &rec);
bool NactiRec_CisDPECE(TRec_CisDPECE &rec);

/// The diagnosis exists at its date (as `NactiRec_CisMKN` finds it) and is a leaf: a three-character code
/// has no four-character sub-code, and with `kontrolaDia5` a four-character code has no five-character one.
/// Sub-codes of any period count.
bool KontrolaDiagnozy(TRec_CisMKN rec, bool kontrolaDia5);

/// The newest imported version of an insurer codebook kind ("VYK", "MKN", ...) from the register `CisVZP`:
/// its number and first day; false, with both 0, when the kind was never imported. It reads on a
/// connection of its own for the length of the call, so it may run while the window's connection is busy.
bool ZjistiVerziCisVZP(QObject *owner, const QString &typ, qint32 &verze, TDateTime &datz);

namespace hx::data {

/// The newest version of a kind in a version register (`CisVZP` or `CisSUKL`), read on a connection of its
/// own; the register name comes from the program.
bool zjistiVerziRegistru(const QString &registr, const QString &typ, qint32 &verze, TDateTime &datz);

QList<const RecordInfo *> recordsVzp();

} // namespace hx::data
