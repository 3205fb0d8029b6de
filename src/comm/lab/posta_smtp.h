// E-mail with one attachment over SMTP (libcurl): the mail-server setting's rule, the message, the transfer.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace hx::lab {

/// The host and port of a `komSMTP` setting: the part before the first ":" and the whole number after
/// it; port 25 when there is no ":" or what follows is not a whole number.
void RozdelServerSmtp(const QString &komSMTP, QString &host, int &port);

struct TNastaveniPosty {
  QString odesilatel; ///< From and Sender
  QString host;
  int port = 25;
  QString uzivatel;
  QString heslo;
  /// Certificates the server's is checked against; empty: the system's.
  QString caSoubor;
};

struct TPrilohaPosty {
  QByteArray data;
  QString typ;   ///< content type; empty: none given
  QString nazev; ///< file name; empty: none given
};

/// The message as it goes over the wire: headers, and one part holding the attachment in base64.
QByteArray SestavZpravuPosty(const QString &odesilatel, const QStringList &prijemci, const QString &predmet,
                             const TPrilohaPosty &priloha);

/// The addresses of a recipient text, separated by "," or ";".
QStringList AdresyPrijemcu(const QString &prijemce);

/// Sends the message. A login is given only over TLS: with a user name the connection must be secured
/// (STARTTLS, or TLS from the start on port 465), without one it is secured when the server offers it.
/// False with the reason in `chyba`.
bool OdesliPostu(const TNastaveniPosty &nastaveni, const QStringList &prijemci, const QString &predmet,
                 const TPrilohaPosty &priloha, QString &chyba);

/// The certificate file the program checks mail servers against when set (a setting of the installation,
/// used by tests); empty: the system's certificates.
QString &SouborCertifikatuPosty();

} // namespace hx::lab
