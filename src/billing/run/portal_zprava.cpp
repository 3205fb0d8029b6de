// The portal message: request, detached signature, preview and answer.
#include "billing/run/portal_zprava.h"

#include "core/common/HX_U_FCE_Text.h"
#include "platform/crypto/certifikat.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtXml/QDomDocument>

#include <openssl/pem.h>
#include <openssl/pkcs7.h>

#include <memory>

namespace hx::billing {

namespace {

// Builds the XML request for a portal, signs its Data element and reads the portal's answer.
// VytvorPozadavek writes the document as text; PodepisKomunikaci cuts Data out with NajdiData, has
// PodepisPKCS7 sign those bytes and inserts Podpis behind them. Because the signature covers exact
// bytes, signing works on the byte array and the DOM only checks the structure.
// RozbalSouboryProNahled and ZpracujOdpoved work on the parsed DOM instead, one for display, the
// other to gather the answer's files.
const QByteArray Prolog = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE Komunikace>");

QString xml(QString s) {
  // The ampersand must be replaced first, or the ampersands of the entities made by the later
  // steps would be escaped a second time.
  return s.replace(QLatin1Char('&'), QLatin1String("&amp;"))
      .replace(QLatin1Char('<'), QLatin1String("&lt;"))
      .replace(QLatin1Char('>'), QLatin1String("&gt;"))
      .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

QString textPrihlaseni(const QString &zkratka, const QString &sluzba) {
  QString t = QStringLiteral(
      "Tímto se přihlašuji k portálu [Zkratka ZP]. V rámci tohoto přihlášení předávám podání [Sluzba ZP] v "
      "definovaném datovém rozhraní. Po předání tohoto podání a příjmu odpovědi Portálu [Zkratka ZP] se z portálu "
      "[Zkratka ZP] odhlašuji.");
  return t.replace(QLatin1String("[Zkratka ZP]"), zkratka, Qt::CaseInsensitive)
      .replace(QLatin1String("[Sluzba ZP]"), sluzba, Qt::CaseInsensitive);
}

/// The root `Komunikace` with child nodes and its `Data`; a null element when absent.
QDomElement dataDokumentu(const QDomDocument &d) {
  for (QDomNode n = d.firstChild(); !n.isNull(); n = n.nextSibling())
    if (n.isElement() && n.nodeName() == QLatin1String("Komunikace") && n.hasChildNodes())
      return n.firstChildElement(QStringLiteral("Data"));
  return {};
}

/// UTF-7 as mail and older portals write it: "+" opens a run of modified Base64 of UTF-16 units, "-" or any
/// other character closes it, "+-" is a plus sign.
QString dekodujUtf7(const QByteArray &b) {
  static const QByteArray Abeceda = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  QString out;
  for (qsizetype i = 0; i < b.size(); ++i) {
    if (b[i] != '+') {
      out += QLatin1Char(b[i]);
      continue;
    }
    ++i;
    if (i < b.size() && b[i] == '-') {
      out += QLatin1Char('+');
      continue;
    }
    // Bits gather from the right, six per character, and a UTF-16 unit is taken as soon as 16 are
    // there. For +AOE- the values 0, 14 and 4 make 900 in 18 bits; shifted right by 2 that is 225,
    // the letter á. The two bits left over are dropped when the run ends. Old bits falling off the
    // top of bity do no harm, since at most 21 are pending.
    quint32 bity = 0;
    int pocet = 0;
    for (; i < b.size(); ++i) {
      const qsizetype v = Abeceda.indexOf(b[i]);
      if (v < 0)
        break;
      bity = (bity << 6) | quint32(v);
      pocet += 6;
      if (pocet >= 16) {
        pocet -= 16;
        out += QChar(char16_t((bity >> pocet) & 0xFFFF));
      }
    }
    // A hyphen that closes the run is swallowed; any other closing character is text of its own
    // and is kept.
    if (i < b.size() && b[i] != '-')
      out += QLatin1Char(b[i]);
  }
  return out;
}

// Looks only at the first 200 bytes and returns the name in upper case, so that ZpracujOdpoved can
// compare it directly. Without a declaration the result is empty and Base64 files keep their
// decoded bytes.
QString deklarovaneKodovani(const QByteArray &telo) {
  static const QRegularExpression re(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
  const QRegularExpressionMatch m = re.match(QString::fromLatin1(telo.left(200)));
  return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

} // namespace

QString TypSluzbyDavky(const QString &typDavky) {
  if (typDavky == QLatin1String("80"))
    return QStringLiteral("ORL");
  static const QStringList Vyuctovani{"98", "81", "05", "90", "34", "36", "12", "13", "14"};
  return Vyuctovani.contains(typDavky) ? QStringLiteral("VYU") : QString();
}

QString ZkratkaPojistovny(const QString &kodPoj) {
  static const QHash<QString, QString> Zkratky{{"111", "VZP"}, {"201", "VOZP"}, {"205", "CPZP"}, {"207", "OZP"},
                                               {"209", "ZPS"}, {"211", "ZPMV"}, {"217", "RBP"}};
  return Zkratky.value(kodPoj);
}

QString PopisSluzby(const QString &typ) {
  if (typ == QLatin1String("VYU"))
    return QStringLiteral("Předání vyúčtování zdravotní péče");
  if (typ == QLatin1String("ORL"))
    return QStringLiteral("Předání registračních listů");
  return {};
}

QByteArray VytvorPozadavek(const TRec_Podani &podani, const QList<TRec_PodaniPolozky> &polozky,
                           const std::optional<TRec_CisPoj> &pojistovna, const QDateTime &cas) {
  QString zkratka;
  QString kodSouboru = podani.kodPoj;
  // The short name in the insurer's row wins over the built-in table, and exportKodpoj replaces
  // the code in file names only: with kodPoj 111 and exportKodpoj 999, a KDAVKA item is named
  // KDAVKA.999.
  if (pojistovna) {
    zkratka = pojistovna->zkratkaPoj.isEmpty() ? ZkratkaPojistovny(podani.kodPoj) : pojistovna->zkratkaPoj;
    if (!pojistovna->exportKodpoj.isEmpty())
      kodSouboru = pojistovna->exportKodpoj;
  }
  // All values go into one arg call, which fills the markers in a single pass, so a percent sign
  // within a code or the login text is not taken for a marker.
  QString data = QStringLiteral("<Data Typ=\"POZADAVEK\" Ucel=\"%1\"><Prihlaseni UnikatniInfo=\"%2\">%3</Prihlaseni>")
                     .arg(xml(podani.typ), xml(QLocale(QLocale::Czech).toString(cas, QStringLiteral("dd.MM.yyyy HH:mm:ss"))),
                          xml(textPrihlaseni(zkratka, PopisSluzby(podani.typ))));
  for (const TRec_PodaniPolozky &p : polozky)
    data += QStringLiteral("<Soubor Jmeno=\"%1\" Format=\"BASE64\">%2</Soubor>")
                .arg(xml(p.typ + QLatin1Char('.') + kodSouboru), QString::fromLatin1(p.obsah.toBase64()));
  data += QStringLiteral("</Data>");
  return Prolog + "<Komunikace>" + data.toUtf8() + "</Komunikace>";
}

QByteArray NajdiData(const QByteArray &dokument) {
  QDomDocument d;
  if (!d.setContent(dokument) || dataDokumentu(d).isNull())
    return {};
  // The writer of the request puts `Data` as the only element of its name outside escaped text.
  qsizetype od = dokument.indexOf("<Data ");
  if (od < 0)
    od = dokument.indexOf("<Data>");
  // The 7 is the length of the closing tag, so the slice includes both tags of Data exactly as
  // they stand in the document.
  const qsizetype konec = od < 0 ? -1 : dokument.indexOf("</Data>", od);
  return konec < 0 ? QByteArray() : dokument.mid(od, konec + 7 - od);
}

QByteArray PodepisPKCS7(const QByteArray &obsah, const hx::crypto::TCertifikat &cert) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> klic(cert.jePrazdny() ? nullptr : cert.ziskejKlic(),
                                                           EVP_PKEY_free);
  if (!klic)
    return {};
  std::unique_ptr<BIO, decltype(&BIO_free)> vstup(BIO_new_mem_buf(obsah.constData(), int(obsah.size())), BIO_free);
  const int priznaky = PKCS7_DETACHED | PKCS7_BINARY;
  // PKCS7_PARTIAL leaves the structure open, so that the signer can be added with an explicit
  // SHA-256 digest; PKCS7_final then reads the content and completes it. PKCS7_BINARY prevents
  // line-end conversion, without which the signature might not match the bytes in the request.
  std::unique_ptr<PKCS7, decltype(&PKCS7_free)> p7(PKCS7_sign(nullptr, nullptr, nullptr, nullptr, priznaky | PKCS7_PARTIAL),
                                                   PKCS7_free);
  if (!p7 || !PKCS7_sign_add_signer(p7.get(), cert.x509(), klic.get(), EVP_sha256(), PKCS7_BINARY) ||
      PKCS7_final(p7.get(), vstup.get(), priznaky) != 1)
    return {};
  std::unique_ptr<BIO, decltype(&BIO_free)> vystup(BIO_new(BIO_s_mem()), BIO_free);
  if (PEM_write_bio_PKCS7(vystup.get(), p7.get()) != 1)
    return {};
  char *data = nullptr;
  const long delka = BIO_get_mem_data(vystup.get(), &data);
  // The array copies the data, which belongs to the BIO and is freed with it on return.
  return QByteArray(data, delka);
}

QByteArray PodepisKomunikaci(const QByteArray &pozadavek, const hx::crypto::TCertifikat &cert) {
  const QByteArray data = NajdiData(pozadavek);
  if (data.isEmpty())
    return {};
  const QByteArray podpis = PodepisPKCS7(data, cert);
  if (podpis.isEmpty())
    return {};
  // Podpis goes in right after the closing tag of Data, still inside the root; the signed bytes
  // before it neither move nor change.
  const qsizetype konecData = pozadavek.indexOf(data) + data.size();
  QByteArray podepsany = pozadavek;
  podepsany.insert(konecData, "<Podpis>" + xml(QString::fromLatin1(podpis)).toUtf8() + "</Podpis>");
  return podepsany;
}

QString RozbalSouboryProNahled(const QByteArray &pozadavek) {
  QDomDocument d;
  if (!d.setContent(pozadavek))
    return QString::fromUtf8(pozadavek);
  const QDomElement data = dataDokumentu(d);
  for (QDomElement s = data.firstChildElement(QStringLiteral("Soubor")); !s.isNull();
       s = s.nextSiblingElement(QStringLiteral("Soubor"))) {
    if (s.attribute(QStringLiteral("Format")) != QLatin1String("BASE64"))
      continue;
    const QString text =
        hx::text::dekoduj(QByteArray::fromBase64(s.text().toLatin1()), hx::text::KodovaStranka::Latin2);
    s.setAttribute(QStringLiteral("Format"), QStringLiteral("TEXT"));
    while (s.hasChildNodes())
      s.removeChild(s.firstChild());
    s.appendChild(d.createTextNode(text));
  }
  // Writing the DOM with indentation changes the bytes, so the result is for reading and not for
  // signing or sending.
  return d.toString(2);
}

TOdpovedPortalu ZpracujOdpoved(const QByteArray &telo) {
  TOdpovedPortalu o;
  QDomDocument d;
  if (!d.setContent(telo))
    return o;
  const QDomElement data = dataDokumentu(d);
  if (data.isNull() || !data.hasAttribute(QStringLiteral("PZP_Chyba")))
    return o;
  o.chyba = data.attribute(QStringLiteral("PZP_Chyba"));
  // Only the exact text 0 means acceptance; any other value, even 00 or an empty one, is a refusal
  // whose files are still collected below.
  o.prijato = o.chyba == QLatin1String("0");
  const QString kodovani = deklarovaneKodovani(telo);
  for (QDomElement s = data.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
    if (s.tagName().compare(QLatin1String("Soubor"), Qt::CaseInsensitive) != 0)
      continue;
    TRec_PodaniPolozkyOdpoved f;
    f.jmSoubor = s.attribute(QStringLiteral("Jmeno"));
    if (s.attribute(QStringLiteral("Format")).toUpper() != QLatin1String("BASE64")) {
      f.obsah = hx::text::zakoduj(s.text(), hx::text::KodovaStranka::Win1250);
    } else {
      f.obsah = QByteArray::fromBase64(s.text().toLatin1());
      const QString pripona = f.jmSoubor.section(QLatin1Char('.'), -1).toUpper();
      // section returns the whole name when it has no dot, so a file named just log would pass for
      // one with that extension; the test for a dot rules this out. Files with other extensions
      // keep their decoded bytes unchanged.
      if (f.jmSoubor.contains(QLatin1Char('.')) && (pripona == QLatin1String("LOG") || pripona == QLatin1String("TXT"))) {
        if (kodovani == QLatin1String("UTF-8"))
          f.obsah = hx::text::zakoduj(QString::fromUtf8(f.obsah), hx::text::KodovaStranka::Win1250);
        else if (kodovani == QLatin1String("UTF-7"))
          f.obsah = hx::text::zakoduj(dekodujUtf7(f.obsah), hx::text::KodovaStranka::Win1250);
      }
    }
    o.soubory << f;
  }
  return o;
}

} // namespace hx::billing
