// Message records: the outgoing electronic-message queue, received laboratory packets, text messages.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

/// One outgoing message (table `ElKomOut`); `typKom` 0 plain text, 1 XML, 2 rich text. The column
/// `pokusu` (transmissions that got through) belongs to the sender alone.
#define TRec_ElKomOut_FIELDS(F, C, N)                                                                   \
  F(QUuid, id)                                                                                          \
  F(qint32, pacId)                                                                                      \
  F(TDateTime, dat)                                                                                     \
  F(QString, pracoviste)                                                                                \
  F(qint16, typKom)                                                                                     \
  F(QString, zdrojDat)                                                                                  \
  F(QString, prijemce)                                                                                  \
  F(QString, predmet)                                                                                   \
  F(QString, idSoubor)                                                                                  \
  F(qint32, oznSoub)                                                                                    \
  F(QString, oznSoubHex)                                                                                \
  F(QString, jmSoubor)                                                                                  \
  F(QString, obsah)                                                                                     \
  F(QString, odpoved)                                                                                   \
  F(QString, UserName)                                                                                  \
  F(bool, odeslan)
HX_RECORD(ElKomOut, TRec_ElKomOut_FIELDS)

/// One packet received from a laboratory (table `ElKomIn`): the file's bytes as they arrived; `neuplny` while
/// some of its patients are still to be imported.
#define TRec_ElKomIn_FIELDS(F, C, N)                                                                    \
  F(QUuid, id)                                                                                          \
  F(QString, jmSoubor)                                                                                  \
  F(QByteArray, obsah)                                                                                  \
  F(QString, idSoubor)                                                                                  \
  F(bool, neuplny)
HX_RECORD(ElKomIn, TRec_ElKomIn_FIELDS)

/// One text message to or from a patient or a contact (table `SMSKomunikace`, also read through the
/// view `V_SMSKomunikace`); `smerZpravy` '1' outgoing, '2' incoming; `smsId` empty while queued.
#define TRec_SMSKomunikace_FIELDS(F, C, N)                                                              \
  F(QUuid, id)                                                                                          \
  F(QString, smerZpravy)                                                                                \
  F(qint32, pacId)                                                                                      \
  F(QString, kontakt)                                                                                   \
  F(TDateTime, zarazeni)                                                                                \
  F(TDateTime, odeslani)                                                                                \
  F(QString, telCislo)                                                                                  \
  F(QString, zprava)                                                                                    \
  F(bool, pozadovatDorucenku)                                                                           \
  F(TDateTime, pozadovanyCasOdeslani)                                                                   \
  F(qint16, pocetOpakovani)                                                                             \
  F(QUuid, sluzbaId)                                                                                    \
  F(QString, odesilatelId)                                                                              \
  F(QString, smsId)                                                                                     \
  F(QString, smsStatusOdeslani)                                                                         \
  F(qint16, smsPocet)                                                                                   \
  F(Currency, smsCena)                                                                                  \
  F(bool, smsStavDoruceni)                                                                              \
  F(TDateTime, smsDoruceni)                                                                             \
  N(QUuid, userId, "UserId")
HX_RECORD(SMSKomunikace, TRec_SMSKomunikace_FIELDS)

namespace hx::data {
QList<const RecordInfo *> recordsMessages();
} // namespace hx::data
