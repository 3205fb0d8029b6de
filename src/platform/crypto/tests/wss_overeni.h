// The receiving side of a WS-Security envelope, for the tests and their local services: the binary security token's
// certificate, the Body the signature refers to, its digest over the exclusive canonical form and the RSA-SHA256
// signature over the canonical SignedInfo, each checked as a service checks them.
#pragma once

#include "platform/crypto/podpis_wss.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlmemory.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>

#include <memory>
#include <string>

namespace hx::crypto::testing {

namespace wss {
// Parses a signed SOAP 1.1 envelope and checks its WS-Security signature step by step, giving an
// empty string on success or the first failed step as text. Small helpers find elements by
// namespace and name and copy libxml2 strings into QByteArray, with an empty result for whatever
// is absent. The check first ties the parts together by their Ids, then recomputes the Body
// digest, and last verifies the signature over SignedInfo with the key from the token's
// certificate. That order matters: SignedInfo holds the digest, so the signature covers the Body
// through it.
inline const char kWsse[] = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
inline const char kWsu[] = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
inline const char kDs[] = "http://www.w3.org/2000/09/xmldsig#";
inline const char kSoap11[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline const char kExcC14n[] = "http://www.w3.org/2001/10/xml-exc-c14n#";

inline const xmlChar *x(const char *s) { return reinterpret_cast<const xmlChar *>(s); }

// Depth-first search in document order that begins with n itself and goes on through n's following
// siblings, not just its children. A null n gives null, so calls can be nested without checks
// between them.
inline xmlNodePtr najdi(xmlNodePtr n, const char *ns, const char *nazev) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE)
      continue;
    if (n->ns && xmlStrEqual(n->ns->href, x(ns)) && xmlStrEqual(n->name, x(nazev)))
      return n;
    if (xmlNodePtr v = najdi(n->children, ns, nazev))
      return v;
  }
  return nullptr;
}

// Takes ownership of t. The bytes are copied first, then t is released with the free function
// libxml2 currently has registered, since the string came from its allocator. Null gives an empty
// array.
inline QByteArray text(xmlChar *t) {
  const QByteArray out(t ? reinterpret_cast<const char *>(t) : "");
  xmlFreeFunc uvolni = nullptr;
  xmlMemGet(&uvolni, nullptr, nullptr, nullptr);
  if (t && uvolni)
    uvolni(t);
  return out;
}
inline QByteArray obsah(xmlNodePtr n) { return n ? text(xmlNodeGetContent(n)) : QByteArray(); }
// Without ns the attribute is looked up by name alone; wsu:Id needs its namespace. A missing node,
// a missing attribute and an empty value all come back empty.
inline QByteArray atribut(xmlNodePtr n, const char *nazev, const char *ns = nullptr) {
  if (!n)
    return {};
  return text(ns ? xmlGetNsProp(n, x(nazev), x(ns)) : xmlGetProp(n, x(nazev)));
}
} // namespace wss

/// Empty when the envelope carries a valid WS-Security signature of its Body; else what is wrong. The token's
/// certificate (DER) goes to `certifikat`.
inline std::string overWsSecurity(const QByteArray &obalka, QByteArray *certifikat = nullptr) {
  using namespace wss;
  std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
      xmlReadMemory(obalka.constData(), int(obalka.size()), nullptr, "UTF-8",
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      xmlFreeDoc);
  // A document type could declare entities and default attributes, so an envelope that has one is
  // refused before anything is searched.
  if (!doc || doc->intSubset)
    return "no XML without a document type";
  xmlNodePtr koren = xmlDocGetRootElement(doc.get());
  xmlNodePtr security = najdi(koren, kWsse, "Security"), token = najdi(koren, kWsse, "BinarySecurityToken");
  xmlNodePtr podpis = najdi(security, kDs, "Signature"), telo = najdi(koren, kSoap11, "Body");
  if (!security || !token || !podpis || !telo)
    return "Security, BinarySecurityToken, Signature or Body missing";
  const QByteArray der = QByteArray::fromBase64(obsah(token));
  // Filled before the checks that follow, so the caller may receive these bytes even when the
  // result is an error.
  if (certifikat)
    *certifikat = der;
  // d2i_X509 moves the pointer it is given, hence a separate p instead of der's own data pointer.
  const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
  std::unique_ptr<X509, void (*)(X509 *)> cert(d2i_X509(nullptr, &p, der.size()), X509_free);
  if (!cert)
    return "the token holds no certificate";
  xmlNodePtr info = najdi(podpis, kDs, "SignedInfo"), odkaz = najdi(info, kDs, "Reference");
  // A missing element yields an empty algorithm, which equals none of these names, so absence
  // fails here as well.
  if (atribut(najdi(info, kDs, "CanonicalizationMethod"), "Algorithm") != kExcC14n ||
      atribut(najdi(odkaz, kDs, "Transform"), "Algorithm") != kExcC14n ||
      atribut(najdi(info, kDs, "SignatureMethod"), "Algorithm") != "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256" ||
      atribut(najdi(odkaz, kDs, "DigestMethod"), "Algorithm") != "http://www.w3.org/2001/04/xmlenc#sha256")
    return "not exclusive C14N with RSA-SHA256 and SHA-256";
  // With wsu:Id "B1" the URI must be "#B1". If both are missing, an empty string is compared with
  // "#", so that is refused too.
  if (atribut(odkaz, "URI") != "#" + atribut(telo, "Id", kWsu))
    return "the signature does not refer to the Body";
  // This Reference is the one in the WS-Security namespace, not the ds:Reference inside
  // SignedInfo.
  xmlNodePtr ref = najdi(najdi(podpis, kDs, "KeyInfo"), kWsse, "Reference");
  if (atribut(ref, "URI") != "#" + atribut(token, "Id", kWsu))
    return "the key info does not refer to the token";
  // The canonical form is made from the received bytes, not from doc. The base64 texts are then
  // compared as they stand, so white space inside DigestValue would count as a difference.
  const QByteArray kanonickeTelo = ExkluzivniKanonickyTvar(obalka, kSoap11, "Body");
  if (QCryptographicHash::hash(kanonickeTelo, QCryptographicHash::Sha256).toBase64() !=
      obsah(najdi(odkaz, kDs, "DigestValue")))
    return "the digest of the Body does not match";
  const QByteArray kanonickeInfo = ExkluzivniKanonickyTvar(obalka, kDs, "SignedInfo");
  const QByteArray hodnota = QByteArray::fromBase64(obsah(najdi(podpis, kDs, "SignatureValue")));
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // OpenSSL reports success as exactly 1 and may return 0 or a negative number on failure, so both
  // calls are compared with 1.
  if (EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, X509_get0_pubkey(cert.get())) != 1 ||
      EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(hodnota.constData()), size_t(hodnota.size()),
                       reinterpret_cast<const unsigned char *>(kanonickeInfo.constData()),
                       size_t(kanonickeInfo.size())) != 1)
    return "the signature value does not verify";
  return {};
}

} // namespace hx::crypto::testing
