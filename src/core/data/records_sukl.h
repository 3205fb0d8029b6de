// Drug-agency codebook records: reimbursed, non-reimbursed and individually prepared products; their loaders
// and version lookup.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

class QObject;

// The product tables key on a GUID `id` and hold one row per product code and validity period.

/// A reimbursed or non-reimbursed product (tables `CisSUKL_HrazeneLP`, `CisSUKL_NehrazeneLP`, view
/// `V_SuklLP`). `typCis` carries the list of the row, 'HLP' or 'NLP', from the view's column `typCisLec`.
#define TRec_CisSLP_FIELDS(F, C, N)                                                                 \
  N(QString, typCis, "typCisLec")                                                                   \
  F(QUuid, id)                                                                                      \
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
  F(QString, drz)                                                                                   \
  F(QString, zemdrz)                                                                                \
  F(QString, rc)                                                                                    \
  F(QString, soubdov)                                                                               \
  F(QString, t_reg)                                                                                 \
  F(QString, s_reg)                                                                                 \
  F(QString, tcr)                                                                                   \
  F(Currency, cp)                                                                                   \
  F(QString, leg_cp)                                                                                \
  F(QString, odkaz_cp)                                                                              \
  F(Currency, uhr1)                                                                                 \
  F(Currency, juhr1)                                                                                \
  F(QString, leg_juhr1)                                                                             \
  F(QString, odkaz_juhr1)                                                                           \
  F(QString, lim1)                                                                                  \
  F(QString, ome1)                                                                                  \
  F(QString, ind1)                                                                                  \
  F(QString, det_ind1)                                                                              \
  F(QString, puhr1)                                                                                 \
  F(TDateTime, juhr1_platdo)                                                                        \
  F(double, uhrproc)                                                                                \
  F(QString, dnc)                                                                                   \
  F(Currency, uhr2)                                                                                 \
  F(Currency, juhr2)                                                                                \
  F(QString, leg_juhr2)                                                                             \
  F(QString, odkaz_juhr2)                                                                           \
  F(QString, lim2)                                                                                  \
  F(QString, ome2)                                                                                  \
  F(QString, ind2)                                                                                  \
  F(QString, puhr2)                                                                                 \
  F(TDateTime, juhr2_platdo)                                                                        \
  F(Currency, uhr3)                                                                                 \
  F(Currency, juhr3)                                                                                \
  F(QString, leg_juhr3)                                                                             \
  F(QString, odkaz_juhr3)                                                                           \
  F(QString, lim3)                                                                                  \
  F(QString, ome3)                                                                                  \
  F(QString, ind3)                                                                                  \
  F(QString, puhr3)                                                                                 \
  F(TDateTime, juhr3_platdo)                                                                        \
  F(QString, rs)                                                                                    \
  F(QString, ts)                                                                                    \
  F(QString, ts_p)                                                                                  \
  F(QString, atc)                                                                                   \
  F(TDateTime, v_platod)                                                                            \
  F(TDateTime, v_platdo)                                                                            \
  F(QString, neomez)                                                                                \
  F(TDateTime, hl_uv_od)                                                                            \
  F(TDateTime, hl_uk_do)                                                                            \
  F(QString, dddm)                                                                                  \
  F(QString, dddj)                                                                                  \
  F(double, dddbal)                                                                                 \
  F(QString, odtd)                                                                                  \
  F(QString, odtdj)                                                                                 \
  F(double, odtd1)                                                                                  \
  F(QString, odtdj1)                                                                                \
  F(double, odtdbal1)                                                                               \
  F(double, odtd2)                                                                                  \
  F(QString, odtdj2)                                                                                \
  F(double, odtdbal2)                                                                               \
  F(double, odtd3)                                                                                  \
  F(QString, odtdj3)                                                                                \
  F(double, odtdbal3)                                                                               \
  F(Currency, ekv1)                                                                                 \
  F(QString, odkaz_ekv1)                                                                            \
  F(Currency, ekv2)                                                                                 \
  F(QString, odkaz_ekv2)                                                                            \
  F(Currency, ekv3)                                                                                 \
  F(QString, odkaz_ekv3)                                                                            \
  F(TDateTime, dat_cp)                                                                              \
  F(TDateTime, dat_uhr)                                                                             \
  F(Currency, zap1)                                                                                 \
  F(QString, nezap1)                                                                                \
  F(QString, zakl_zap1)                                                                             \
  F(Currency, zap2)                                                                                 \
  F(QString, nezap2)                                                                                \
  F(Currency, zap3)                                                                                 \
  F(QString, nezap3)                                                                                \
  F(QString, zpvyd)                                                                                 \
  F(Currency, ennv)                                                                                 \
  F(Currency, orc)                                                                                  \
  F(Currency, mfc)                                                                                  \
  F(qint32, pocdav)                                                                                 \
  F(qint32, dph)                                                                                    \
  F(Currency, ennv2)                                                                                \
  F(QString, naz_reg)                                                                               \
  F(double, poc_uhr)
HX_RECORD(CisSLP, TRec_CisSLP_FIELDS)

/// An individually prepared product (table `CisSUKL_IPLP`).
#define TRec_CisSIPLP_FIELDS(F, C, N)                                                               \
  F(QUuid, id)                                                                                      \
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
  F(Currency, uhr1)                                                                                 \
  F(Currency, mfc)                                                                                  \
  F(QString, lim1)                                                                                  \
  F(QString, ome1)                                                                                  \
  F(QString, ind1)                                                                                  \
  F(QString, puhr1)                                                                                 \
  F(double, uhrproc)                                                                                \
  F(QString, zvl)                                                                                   \
  F(QString, txl)                                                                                   \
  F(Currency, tax)                                                                                  \
  F(QString, atc7)                                                                                  \
  F(QString, atc3)                                                                                  \
  F(QString, atc1)                                                                                  \
  F(Currency, zap1)                                                                                 \
  F(Currency, uhr2)                                                                                 \
  F(Currency, zap2)                                                                                 \
  F(QString, nezap)                                                                                 \
  F(QString, zpvyd)                                                                                 \
  F(QString, leg_uhr)                                                                               \
  F(Currency, rp2)                                                                                  \
  F(QString, tcr)                                                                                   \
  F(Currency, rp4)                                                                                  \
  F(TDateTime, dat_uhr)
HX_RECORD(CisSIPLP, TRec_CisSIPLP_FIELDS)

// Point and interval mode as the insurer codebook loaders (records_vzp.h). Every loader sets `typCis` of
// the row found: 'HLP' for the reimbursed list, 'NLP' for the non-reimbursed one.
bool NactiRec_CisSLP_Hrazene(TRec_CisSLP &rec);
bool NactiRec_CisSLP_Nehrazene(TRec_CisSLP &rec);
/// Both lists at once (view `V_SuklLP`); a code on both lists at the date gives either row.
bool NactiRec_CisSLP(TRec_CisSLP &rec);
bool NactiRec_CisSIPLP(TRec_CisSIPLP &rec);

/// The newest imported version of a drug-agency list ("HrazeneLP", "NehrazeneLP" or "IPLP") from the
/// register `CisSUKL`; false, with both 0, when the list was never imported.
bool ZjistiVerziCisSUKL(QObject *owner, const QString &typ, qint32 &verze, TDateTime &datz);

namespace hx::data {

QList<const RecordInfo *> recordsSukl();

} // namespace hx::data
