// Creating and sending e-submissions without their windows: the rows of a new submission, the lock of one being
// sent, the signed request posted over HTTPS, and the accepted answer stored.
#pragma once

#include "billing/run/portal_zprava.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_lines.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

namespace hx::billing {

/// Stores a new submission in one transaction: `Podani` of the batch's insurer and service (else of the
/// invoice's payer, "VYU"), a "KDAVKA" item for a non-empty batch file and an "FDAVKA" item for a non-empty
/// invoice file, unless the automatic invoice of the period is not to be sent beside a batch file. The row
/// stored; a server error is thrown (EHX_Databaze) with nothing stored.
TRec_Podani UlozElPodani(const QSqlDatabase &db, const TRec_PojDavky &davka, const QByteArray &davky,
                         const TRec_Faktury &faktura, const QByteArray &faktury, bool neexpAutFakObdZP);

/// The message of a failed save, naming the operation.
QString ZpravaUlozeniElPodani(const QString &chyba);

enum class TZamceniPodani { Zamceno, Nenalezeno, DrziJiny };

/// Reads the submission and its items and locks its row in a transaction of `zamek` (kept until the sending
/// ends); another workstation's lock gives `DrziJiny` and nothing held.
TZamceniPodani NactiAZamkniPodani(hx::data::ZamekRadku &zamek, const QSqlDatabase &db, const QUuid &id,
                                  TRec_Podani &podani, QList<TRec_PodaniPolozky> &polozky);

/// The text of the box for a submission that was sent already; empty when it was not.
QString ZpravaJizOdeslano(const TRec_Podani &podani);

/// Marks the locked submission sent now and stores the answer files in their order (in the lock's
/// transaction, which the caller commits); the row as stored.
void UlozVysledekPodani(const QSqlDatabase &db, TRec_Podani &podani, const QList<TRec_PodaniPolozkyOdpoved> &soubory);

/// What an HTTPS post brought.
struct TOdpovedHttps {
  bool provedeno = false; ///< an answer came, whatever its status
  long status = 0;
  QByteArray telo;
  QString chyba; ///< the transport's error when no answer came
};

/// Posts the signed request to the gateway as multipart/form-data (one part "request", file name "request",
/// text/xml) over TLS 1.2 or 1.3 only; the server's certificate and host name are checked against the
/// system's authorities, or those of the PEM bundle `certifikatyCA` when given. No proxy.
TOdpovedHttps OdesliHTTPS(const QString &adresa, const QByteArray &pozadavek, const QString &certifikatyCA = {});

enum class TStavOdeslani { Nepodepsano, Nedoruceno, ChybaPortalu, Odmitnuto, Prijato };

struct TVysledekOdeslani {
  TStavOdeslani stav = TStavOdeslani::Nepodepsano;
  TOdpovedPortalu odpoved;
  QString zprava; ///< the box's text for every state but `Prijato` and `Nepodepsano`
};

/// Signs the unsigned request with the certificate, posts it and reads the answer of status 200. Another
/// status, an unreachable gateway and a refused server certificate each come back with their message.
TVysledekOdeslani OdesliPozadavek(const QByteArray &pozadavek, const hx::crypto::TCertifikat &cert,
                                  const QString &adresa, const QString &certifikatyCA = {});

} // namespace hx::billing
