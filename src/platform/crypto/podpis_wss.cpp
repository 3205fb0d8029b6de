// The WS-Security signature of a SOAP 1.1 envelope (X.509 token profile).
#include "platform/crypto/podpis_wss.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlmemory.h>
#include <libxml/xpath.h>

#include <openssl/evp.h>

#include <QtCore/QUuid>

#include <memory>

namespace hx::crypto {

namespace {

constexpr char kNsWsse[] = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
constexpr char kNsWsu[] = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
constexpr char kNsDs[] = "http://www.w3.org/2000/09/xmldsig#";
constexpr char kBase64Binary[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary";
constexpr char kX509v3[] = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-x509-token-profile-1.0#X509v3";
constexpr char kExcC14n[] = "http://www.w3.org/2001/10/xml-exc-c14n#";
constexpr char kRsaSha256[] = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
constexpr char kSha256[] = "http://www.w3.org/2001/04/xmlenc#sha256";

const xmlChar *x(const char *s) { return reinterpret_cast<const xmlChar *>(s); }

struct Dokument {
  xmlDocPtr d = nullptr;
  ~Dokument() {
    if (d)
      xmlFreeDoc(d);
  }
};

/// Read without the network, a document type or entities: the message is ours or a peer's, never a DTD's.
xmlDocPtr cti(const QByteArray &data) {
  xmlDocPtr d = xmlReadMemory(data.constData(), int(data.size()), nullptr, "UTF-8",
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (d && d->intSubset) {
    xmlFreeDoc(d);
    return nullptr;
  }
  return d;
}

bool jePrvek(xmlNodePtr n, const char *ns, const char *nazev) {
  return n && n->type == XML_ELEMENT_NODE && n->ns && xmlStrEqual(n->ns->href, x(ns)) && xmlStrEqual(n->name, x(nazev));
}

xmlNodePtr najdi(xmlNodePtr n, const char *ns, const char *nazev) {
  for (; n; n = n->next) {
    if (jePrvek(n, ns, nazev))
      return n;
    if (n->type == XML_ELEMENT_NODE)
      if (xmlNodePtr v = najdi(n->children, ns, nazev))
        return v;
  }
  return nullptr;
}

xmlNodePtr dite(xmlNodePtr rodic, const char *ns, const char *nazev) {
  for (xmlNodePtr c = rodic ? rodic->children : nullptr; c; c = c->next)
    if (jePrvek(c, ns, nazev))
      return c;
  return nullptr;
}

/// The exclusive canonical form of the element with everything under it, as it stands in its document (the
/// namespaces it inherits and uses are rendered on it).
QByteArray kanonickyTvar(xmlDocPtr doc, xmlNodePtr prvek) {
  std::unique_ptr<xmlXPathContext, void (*)(xmlXPathContextPtr)> ctx(xmlXPathNewContext(doc), xmlXPathFreeContext);
  if (!ctx)
    return {};
  ctx->node = prvek;
  std::unique_ptr<xmlXPathObject, void (*)(xmlXPathObjectPtr)> uzly(
      xmlXPathEval(x("(.//. | .//@* | .//namespace::*)"), ctx.get()), xmlXPathFreeObject);
  if (!uzly || !uzly->nodesetval)
    return {};
  xmlOutputBufferPtr buf = xmlAllocOutputBuffer(nullptr);
  if (!buf)
    return {};
  const int rc = xmlC14NDocSaveTo(doc, uzly->nodesetval, XML_C14N_EXCLUSIVE_1_0, nullptr, 0, buf);
  QByteArray out;
  if (rc >= 0)
    out = QByteArray(reinterpret_cast<const char *>(xmlOutputBufferGetContent(buf)), qsizetype(xmlOutputBufferGetSize(buf)));
  xmlOutputBufferClose(buf);
  return rc >= 0 ? out : QByteArray();
}

xmlNodePtr pridej(xmlNodePtr rodic, xmlNsPtr ns, const char *nazev, const char *text = nullptr) {
  return xmlNewChild(rodic, ns, x(nazev), text ? x(text) : nullptr);
}

xmlNodePtr algoritmus(xmlNodePtr rodic, xmlNsPtr ns, const char *nazev, const char *uri) {
  xmlNodePtr n = pridej(rodic, ns, nazev);
  xmlSetProp(n, x("Algorithm"), x(uri));
  return n;
}

// The Body's wsu:Id, given to it when it has none yet.
QByteArray identifikatorTela(xmlDocPtr doc, xmlNodePtr telo, const QByteArray &znacka) {
  QByteArray id = "id-" + znacka;
  // A Body that carries its wsu:Id already (under whatever prefix) is referred to by it: a second Id beside it
  // would make the document not well-formed.
  if (xmlChar *puvodni = xmlGetNsProp(telo, x("Id"), x(kNsWsu))) {
    id = QByteArray(reinterpret_cast<const char *>(puvodni));
    xmlFreeFunc uvolni = nullptr;
    xmlMemGet(&uvolni, nullptr, nullptr, nullptr);
    if (uvolni)
      uvolni(puvodni);
    if (id.trimmed().isEmpty())
      throw ECertifikat(QStringLiteral("Tělo zprávy k podpisu má prázdný identifikátor wsu:Id."));
  } else {
    xmlNsPtr wsuTela = xmlSearchNsByHref(doc, telo, x(kNsWsu));
    if (!wsuTela)
      wsuTela = xmlNewNs(telo, x(kNsWsu), x("wsu"));
    if (!wsuTela)
      throw ECertifikat(QStringLiteral("Tělu zprávy k podpisu nelze přidat identifikátor wsu:Id: předpona wsu je "
                                       "v něm použita pro jiný jmenný prostor."));
    xmlNewNsProp(telo, wsuTela, x("Id"), x(id.constData()));
  }
  return id;
}

// The Body's SHA-256 digest over its canonical form, in base 64.
QByteArray otiskTela(xmlDocPtr doc, xmlNodePtr telo) {
  const QByteArray kanonickeTelo = kanonickyTvar(doc, telo);
  if (kanonickeTelo.isEmpty())
    throw ECertifikat(QStringLiteral("Tělo zprávy nelze převést do kanonického tvaru."));
  unsigned char otisk[EVP_MAX_MD_SIZE];
  unsigned int delkaOtisku = 0;
  if (EVP_Digest(kanonickeTelo.constData(), size_t(kanonickeTelo.size()), otisk, &delkaOtisku, EVP_sha256(), nullptr) != 1)
    throw ECertifikat(QStringLiteral("Otisk těla zprávy nelze spočítat."));
  return QByteArray(reinterpret_cast<const char *>(otisk), int(delkaOtisku)).toBase64();
}

// The RSA-SHA256 signature over the canonical SignedInfo.
QByteArray podpisInfo(xmlDocPtr doc, xmlNodePtr info, EVP_PKEY *klic) {
  const QByteArray kanonickeInfo = kanonickyTvar(doc, info);
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  size_t delka = 0;
  if (kanonickeInfo.isEmpty() || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, klic) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &delka, reinterpret_cast<const unsigned char *>(kanonickeInfo.constData()),
                     size_t(kanonickeInfo.size())) != 1)
    throw ECertifikat(QStringLiteral("Zprávu se nepodařilo podepsat."));
  QByteArray hodnota(qsizetype(delka), Qt::Uninitialized);
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(hodnota.data()), &delka,
                     reinterpret_cast<const unsigned char *>(kanonickeInfo.constData()), size_t(kanonickeInfo.size())) != 1)
    throw ECertifikat(QStringLiteral("Zprávu se nepodařilo podepsat."));
  hodnota.truncate(qsizetype(delka));
  return hodnota;
}

// The signed document as UTF-8 text.
QByteArray zapisDokument(xmlDocPtr doc) {
  xmlChar *vystup = nullptr;
  int delkaVystupu = 0;
  xmlDocDumpMemoryEnc(doc, &vystup, &delkaVystupu, "UTF-8");
  if (!vystup)
    throw ECertifikat(QStringLiteral("Podepsanou zprávu nelze zapsat."));
  const QByteArray out(reinterpret_cast<const char *>(vystup), delkaVystupu);
  xmlFreeFunc uvolni = nullptr;
  xmlMemGet(&uvolni, nullptr, nullptr, nullptr);
  if (uvolni)
    uvolni(vystup);
  return out;
}

} // namespace

QByteArray ExkluzivniKanonickyTvar(const QByteArray &dokument, const char *ns, const char *nazev) {
  xmlInitParser();
  Dokument doc;
  doc.d = cti(dokument);
  xmlNodePtr prvek = doc.d ? najdi(xmlDocGetRootElement(doc.d), ns, nazev) : nullptr;
  return prvek ? kanonickyTvar(doc.d, prvek) : QByteArray();
}

QByteArray PodepisWsSecurity(const QByteArray &obalka, const TCertifikat &cert) {
  xmlInitParser();
  Dokument doc;
  doc.d = cti(obalka);
  xmlNodePtr koren = doc.d ? xmlDocGetRootElement(doc.d) : nullptr;
  if (!koren || !koren->ns || !xmlStrEqual(koren->name, x("Envelope")))
    throw ECertifikat(QStringLiteral("Zpráva k podpisu není platná obálka SOAP."));
  const QByteArray nsSoap(reinterpret_cast<const char *>(koren->ns->href));
  xmlNodePtr telo = dite(koren, nsSoap.constData(), "Body");
  if (!telo)
    throw ECertifikat(QStringLiteral("Zpráva k podpisu nemá tělo (Body)."));
  EVP_PKEY *klic = cert.ziskejKlic();
  if (!klic)
    throw ECertifikat(QStringLiteral("K certifikátu %1 není dostupný soukromý klíč.").arg(cert.serioveCislo()));
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY *)> klicUvolnit(klic, EVP_PKEY_free);

  const QByteArray znacka = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
  const QByteArray idTokenu = "X509-" + znacka;
  const QByteArray idTela = identifikatorTela(doc.d, telo, znacka);

  xmlNodePtr hlavicka = dite(koren, nsSoap.constData(), "Header");
  if (!hlavicka) {
    hlavicka = xmlNewDocNode(doc.d, koren->ns, x("Header"), nullptr);
    xmlAddPrevSibling(telo, hlavicka);
  }
  xmlNodePtr security = xmlNewDocNode(doc.d, nullptr, x("Security"), nullptr);
  xmlAddChild(hlavicka, security);
  xmlNsPtr wsse = xmlNewNs(security, x(kNsWsse), x("wsse"));
  xmlNsPtr wsu = xmlNewNs(security, x(kNsWsu), x("wsu"));
  xmlSetNs(security, wsse);
  xmlNewNsProp(security, koren->ns, x("mustUnderstand"), x("1"));

  const QByteArray der = cert.der().toBase64();
  xmlNodePtr token = pridej(security, wsse, "BinarySecurityToken", der.constData());
  xmlSetProp(token, x("EncodingType"), x(kBase64Binary));
  xmlSetProp(token, x("ValueType"), x(kX509v3));
  xmlNewNsProp(token, wsu, x("Id"), x(idTokenu.constData()));

  xmlNodePtr podpis = xmlNewDocNode(doc.d, nullptr, x("Signature"), nullptr);
  xmlAddChild(security, podpis);
  xmlNsPtr ds = xmlNewNs(podpis, x(kNsDs), x("ds"));
  xmlSetNs(podpis, ds);
  xmlNodePtr info = pridej(podpis, ds, "SignedInfo");
  algoritmus(info, ds, "CanonicalizationMethod", kExcC14n);
  algoritmus(info, ds, "SignatureMethod", kRsaSha256);
  xmlNodePtr odkaz = pridej(info, ds, "Reference");
  xmlSetProp(odkaz, x("URI"), x(("#" + idTela).constData()));
  algoritmus(pridej(odkaz, ds, "Transforms"), ds, "Transform", kExcC14n);
  algoritmus(odkaz, ds, "DigestMethod", kSha256);

  // The Body's digest, then the signature over the canonical SignedInfo that carries it.
  pridej(odkaz, ds, "DigestValue", otiskTela(doc.d, telo).constData());
  pridej(podpis, ds, "SignatureValue", podpisInfo(doc.d, info, klic).toBase64().constData());

  xmlNodePtr klicInfo = pridej(podpis, ds, "KeyInfo");
  xmlNodePtr str = pridej(klicInfo, wsse, "SecurityTokenReference");
  xmlNodePtr ref = pridej(str, wsse, "Reference");
  xmlSetProp(ref, x("URI"), x(("#" + idTokenu).constData()));
  xmlSetProp(ref, x("ValueType"), x(kX509v3));

  return zapisDokument(doc.d);
}

} // namespace hx::crypto
