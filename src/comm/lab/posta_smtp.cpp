// E-mail with one attachment over SMTP.
#include "comm/lab/posta_smtp.h"

#include "platform/curl.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QUuid>

#include <cstring>

namespace hx::lab {

namespace {

// A header value never carries a line break: a setting or an address cannot add headers of its own.
QByteArray hlavicka(const QString &text) {
  QString t = text;
  t.remove(QLatin1Char('\r'));
  t.remove(QLatin1Char('\n'));
  return t.toUtf8();
}

// Non-ASCII header text as an encoded word.
QByteArray kodovanaHlavicka(const QString &text) {
  // Line breaks go before the encoding. The subject "Nález" becomes "=?UTF-8?B?TsOhbGV6?=", while
  // plain ASCII stays readable.
  const QByteArray u = hlavicka(text);
  bool ascii = true;
  for (char c : u)
    if (static_cast<unsigned char>(c) >= 0x80)
      ascii = false;
  return ascii ? u : "=?UTF-8?B?" + u.toBase64() + "?=";
}

// The reading position in a message that it does not own; the message must outlive the transfer.
struct Cteni {
  const QByteArray *data;
  qsizetype pozice = 0;
};

// Called by curl whenever it wants more data. With 10 bytes left and room for 4 it hands over 4, 4
// and 2, then 0, which curl takes as the end.
size_t cti(char *buffer, size_t velikost, size_t pocet, void *uzivatel) {
  auto *c = static_cast<Cteni *>(uzivatel);
  const size_t zbyva = size_t(c->data->size() - c->pozice);
  const size_t n = std::min(zbyva, velikost * pocet);
  std::memcpy(buffer, c->data->constData() + c->pozice, n);
  c->pozice += qsizetype(n);
  return n;
}

} // namespace

void RozdelServerSmtp(const QString &komSMTP, QString &host, int &port) {
  // "mail:587" gives "mail" and 587. Without a colon, or with a port that is no number or out of
  // range such as 70000, the port stays 25.
  const qsizetype dvojtecka = komSMTP.indexOf(QLatin1Char(':'));
  port = 25;
  if (dvojtecka < 0) {
    host = komSMTP.trimmed();
    return;
  }
  host = komSMTP.left(dvojtecka).trimmed();
  bool ok = false;
  const int p = komSMTP.mid(dvojtecka + 1).trimmed().toInt(&ok);
  if (ok && p > 0 && p < 65536)
    port = p;
}

QStringList AdresyPrijemcu(const QString &prijemce) {
  QStringList adresy;
  // Commas and semicolons both separate, and blank pieces are dropped: "a; ,b" gives "a" and "b".
  for (const QString &a : prijemce.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
    if (!a.trimmed().isEmpty())
      adresy << a.trimmed();
  return adresy;
}

QByteArray SestavZpravuPosty(const QString &odesilatel, const QStringList &prijemci, const QString &predmet,
                             const TPrilohaPosty &priloha) {
  // Random for each message. Base64 contains no hyphen, so the encoded attachment cannot hold the
  // boundary line.
  const QByteArray hranice = "hx-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
  QByteArray z;
  z += "From: " + hlavicka(odesilatel) + "\r\n";
  z += "Sender: " + hlavicka(odesilatel) + "\r\n";
  z += "To: " + hlavicka(prijemci.join(QStringLiteral(", "))) + "\r\n";
  z += "Subject: " + kodovanaHlavicka(predmet) + "\r\n";
  // The C locale keeps the day and month names English, as mail headers require, whatever the
  // system language.
  z += "Date: " +
       QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss t")).toLatin1() +
       "\r\n";
  z += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@hx>\r\n";
  z += "MIME-Version: 1.0\r\n";
  // The blank line ends the message headers; the attachment is the only part and there is no text
  // body.
  z += "Content-Type: multipart/mixed; boundary=\"" + hranice + "\"\r\n\r\n";
  z += "--" + hranice + "\r\n";
  // The name is put in quotes below, so a quote inside it would end it early.
  const QByteArray nazev = hlavicka(priloha.nazev).replace('"', '_');
  z += "Content-Type: " + (priloha.typ.isEmpty() ? QByteArray("application/octet-stream") : hlavicka(priloha.typ));
  if (!nazev.isEmpty())
    z += "; name=\"" + nazev + "\"";
  z += "\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment";
  if (!nazev.isEmpty())
    z += "; filename=\"" + nazev + "\"";
  z += "\r\n\r\n";
  const QByteArray b64 = priloha.data.toBase64();
  // MIME limits encoded lines to 76 characters: 100 characters are written as 76 and 24.
  for (qsizetype i = 0; i < b64.size(); i += 76)
    z += b64.mid(i, 76) + "\r\n";
  z += "--" + hranice + "--\r\n";
  return z;
}

// One path shared by the whole program, returned by reference so that it can be set. It is used
// when the mail settings bring no certificate file.
QString &SouborCertifikatuPosty() {
  static QString soubor;
  return soubor;
}

bool OdesliPostu(const TNastaveniPosty &n, const QStringList &prijemci, const QString &predmet,
                 const TPrilohaPosty &priloha, QString &chyba) {
  const hx::platform::Curl *c = hx::platform::curl(&chyba);
  if (!c)
    return false;
  // Both checks come before the handle is created, so their returns have nothing to release.
  if (n.host.isEmpty()) {
    chyba = QStringLiteral("Není zadaný server odchozí pošty.");
    return false;
  }
  if (prijemci.isEmpty()) {
    chyba = QStringLiteral("Není zadaný adresát zprávy.");
    return false;
  }
  CURL *h = c->easy_init();
  if (!h) {
    chyba = QStringLiteral("Knihovnu pro odeslání pošty nelze použít.");
    return false;
  }
  // Port 465 expects encryption from the first byte, hence smtps; on other ports the connection
  // starts plain and may be upgraded.
  const QByteArray url = (n.port == 465 ? QByteArray("smtps://") : QByteArray("smtp://")) + n.host.toUtf8() + ':' +
                         QByteArray::number(n.port);
  const QByteArray od = "<" + hlavicka(n.odesilatel) + ">";
  curl_slist *rcpt = nullptr;
  for (const QString &a : prijemci)
    rcpt = c->slist_append(rcpt, ("<" + hlavicka(a) + ">").constData());
  const QByteArray zprava = SestavZpravuPosty(n.odesilatel, prijemci, predmet, priloha);
  // Curl keeps only pointers to this reader, the error buffer and the recipient list, so all three
  // must stay valid until the transfer ends.
  Cteni cteni{&zprava};
  const QByteArray uzivatel = n.uzivatel.toUtf8();
  const QByteArray heslo = n.heslo.toUtf8();
  // When both paths are empty the option is not set and curl uses its own certificate default.
  const QByteArray ca = n.caSoubor.isEmpty() ? SouborCertifikatuPosty().toLocal8Bit() : n.caSoubor.toLocal8Bit();
  char chybaCurl[CURL_ERROR_SIZE] = {};
  c->easy_setopt(h, CURLOPT_URL, url.constData());
  c->easy_setopt(h, CURLOPT_MAIL_FROM, od.constData());
  c->easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);
  c->easy_setopt(h, CURLOPT_READFUNCTION, &cti);
  c->easy_setopt(h, CURLOPT_READDATA, &cteni);
  c->easy_setopt(h, CURLOPT_UPLOAD, 1L);
  c->easy_setopt(h, CURLOPT_ERRORBUFFER, chybaCurl);
  c->easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
  // In seconds, for the whole transfer; connecting alone may take 30.
  c->easy_setopt(h, CURLOPT_TIMEOUT, 300L);
  // Keeps curl from using signals for its timeouts, which would affect the whole process and its
  // other threads.
  c->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  // A password goes only over a secured connection; without a login, the connection is secured when
  // the server can.
  c->easy_setopt(h, CURLOPT_USE_SSL, long(uzivatel.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  if (!uzivatel.isEmpty()) {
    c->easy_setopt(h, CURLOPT_USERNAME, uzivatel.constData());
    c->easy_setopt(h, CURLOPT_PASSWORD, heslo.constData());
  }
  if (!ca.isEmpty())
    c->easy_setopt(h, CURLOPT_CAINFO, ca.constData());
  const CURLcode vysledek = c->easy_perform(h);
  if (vysledek != CURLE_OK)
    chyba = *chybaCurl ? QString::fromUtf8(chybaCurl) : QString::fromUtf8(c->easy_strerror(vysledek));
  // The handle goes first because it still refers to the recipient list.
  c->easy_cleanup(h);
  c->slist_free_all(rcpt);
  return vysledek == CURLE_OK;
}

} // namespace hx::lab
