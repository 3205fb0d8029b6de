// The XML signature of the online services' requests.
#include "platform/crypto/podpis_xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlmemory.h>
// xmlsec.h first: the others want its types.
#include <xmlsec/xmlsec.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/templates.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmldsig.h>

#include <openssl/evp.h>

#include <memory>

namespace hx::crypto {

namespace {

// The last complaint of xmlsec, for the message of a failed signature.
thread_local QString posledniChyba;

void chybaXmlsec(const char *, int, const char *, const char *objekt, const char *subjekt, int, const char *zprava) {
  posledniChyba = QStringLiteral("%1 %2: %3")
                      .arg(QString::fromUtf8(objekt ? objekt : ""), QString::fromUtf8(subjekt ? subjekt : ""),
                           QString::fromUtf8(zprava ? zprava : ""))
                      .trimmed();
}

void inicializuj() {
  static const bool hotovo = [] {
    xmlInitParser();
    xmlSecErrorsSetCallback(chybaXmlsec);
    if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecOpenSSLAppInit(nullptr) < 0 || xmlSecOpenSSLInit() < 0)
      return false;
    return true;
  }();
  if (!hotovo)
    throw ECertifikat(QStringLiteral("Knihovnu pro podpis XML nelze inicializovat. %1").arg(posledniChyba));
}

void uvolniXml(void *p) {
  xmlFreeFunc uvolni = nullptr;
  xmlMemGet(&uvolni, nullptr, nullptr, nullptr);
  if (uvolni && p)
    uvolni(p);
}

struct Dokument {
  xmlDocPtr d = nullptr;
  ~Dokument() {
    if (d)
      xmlFreeDoc(d);
  }
};

xmlNodePtr prvniPrvek(xmlNodePtr n) {
  for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE)
      return c;
  return nullptr;
}

[[noreturn]] void selhal(const QString &co) {
  const QString duvod = posledniChyba;
  posledniChyba.clear();
  throw ECertifikat(duvod.isEmpty() ? co : co + QStringLiteral(" (") + duvod + QLatin1Char(')'));
}

} // namespace

QByteArray PodepisSoapPozadavek(const QByteArray &obalka, const TCertifikat &cert) {
  inicializuj();
  posledniChyba.clear();
  Dokument doc;
  doc.d = xmlReadMemory(obalka.constData(), int(obalka.size()), nullptr, "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                                                     XML_PARSE_NOWARNING);
  if (!doc.d || doc.d->intSubset)
    selhal(QStringLiteral("Požadavek k podpisu není platná zpráva XML."));
  xmlNodePtr prvek = prvniPrvek(prvniPrvek(xmlDocGetRootElement(doc.d)));
  if (!prvek)
    selhal(QStringLiteral("Požadavek k podpisu nemá v těle zprávy žádný prvek."));

  // Signed as a document of its own: what the envelope declares around it is no part of the signature.
  Dokument samostatny;
  samostatny.d = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
  xmlNodePtr kopie = xmlDocCopyNode(prvek, samostatny.d, 1);
  if (!kopie)
    selhal(QStringLiteral("Prvek požadavku nelze zkopírovat k podpisu."));
  xmlDocSetRootElement(samostatny.d, kopie);

  xmlNodePtr podpis =
      xmlSecTmplSignatureCreate(samostatny.d, xmlSecTransformInclC14NGetKlass(), xmlSecOpenSSLTransformRsaSha256GetKlass(), nullptr);
  if (!podpis)
    selhal(QStringLiteral("Šablonu podpisu nelze vytvořit."));
  xmlAddChild(kopie, podpis);
  xmlNodePtr odkaz = xmlSecTmplSignatureAddReference(podpis, xmlSecOpenSSLTransformSha256GetKlass(), nullptr,
                                                     reinterpret_cast<const xmlChar *>(""), nullptr);
  if (!odkaz || !xmlSecTmplReferenceAddTransform(odkaz, xmlSecTransformEnvelopedGetKlass()))
    selhal(QStringLiteral("Odkaz podpisu nelze vytvořit."));
  xmlNodePtr klic = xmlSecTmplSignatureEnsureKeyInfo(podpis, nullptr);
  if (!klic || !xmlSecTmplKeyInfoAddX509Data(klic))
    selhal(QStringLiteral("Údaje o klíči podpisu nelze vytvořit."));

  EVP_PKEY *soukromy = cert.ziskejKlic();
  if (!soukromy)
    selhal(QStringLiteral("K certifikátu %1 není dostupný soukromý klíč.").arg(cert.serioveCislo()));
  xmlSecKeyDataPtr data = xmlSecOpenSSLEvpKeyAdopt(soukromy);
  if (!data) {
    EVP_PKEY_free(soukromy);
    selhal(QStringLiteral("Klíč certifikátu nelze použít k podpisu."));
  }
  xmlSecKeyPtr k = xmlSecKeyCreate();
  if (!k || xmlSecKeySetValue(k, data) < 0) {
    xmlSecKeyDataDestroy(data);
    if (k)
      xmlSecKeyDestroy(k);
    selhal(QStringLiteral("Klíč certifikátu nelze použít k podpisu."));
  }
  const QByteArray der = cert.der();
  const xmlSecSize delkaDer = der.size();
  if (xmlSecOpenSSLAppKeyCertLoadMemory(k, reinterpret_cast<const xmlSecByte *>(der.constData()), delkaDer,
                                        xmlSecKeyDataFormatCertDer) < 0) {
    xmlSecKeyDestroy(k);
    selhal(QStringLiteral("Certifikát nelze připojit k podpisu."));
  }
  std::unique_ptr<xmlSecDSigCtx, void (*)(xmlSecDSigCtxPtr)> ctx(xmlSecDSigCtxCreate(nullptr), xmlSecDSigCtxDestroy);
  if (!ctx) {
    xmlSecKeyDestroy(k);
    selhal(QStringLiteral("Podpis nelze připravit."));
  }
  ctx->signKey = k; // the context destroys it
  if (xmlSecDSigCtxSign(ctx.get(), podpis) < 0)
    selhal(QStringLiteral("Požadavek se nepodařilo podepsat."));

  xmlNodePtr podepsany = xmlDocCopyNode(kopie, doc.d, 1);
  if (!podepsany)
    selhal(QStringLiteral("Podepsaný prvek nelze vrátit do zprávy."));
  xmlReplaceNode(prvek, podepsany);
  xmlFreeNode(prvek);

  xmlChar *vystup = nullptr;
  int delka = 0;
  xmlDocDumpMemoryEnc(doc.d, &vystup, &delka, "UTF-8");
  if (!vystup)
    selhal(QStringLiteral("Podepsanou zprávu nelze zapsat."));
  const QByteArray out(reinterpret_cast<const char *>(vystup), delka);
  uvolniXml(vystup);
  return out;
}

} // namespace hx::crypto
