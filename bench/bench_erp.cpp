// A prescription submitted to a local repository over HTTPS with the practice's certificate: the request
// written, signed with the doctor's certificate, posted and its answer read, against a bare libcurl POST of
// the same signed bytes plus a bare xmlsec signature of the same envelope; measured alternately (goal:
// within 1.5× of their sum).
#include "bench_main.h"
#include "desk/prescriptions/HX_U_ERP_Lekar_202501A.h"
#include "holy_post.h"
#include "platform/crypto/podpis_xml.h"
#include "platform/soap/klient.h"
#include "platform/soap/tests/peer.h"

#include <QtCore/QCoreApplication>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlmemory.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>

#include <benchmark/benchmark.h>

namespace {

using namespace hx::erp::lekar;
using namespace hx::soap::testing;

// The peer sends this one answer to whatever it receives, so the time spent reading the answer is
// the same in each round and does not depend on the prescription posted.
const std::string kOdpoved =
    obalka("<ZalozeniPredpisuOdpoved xmlns=\"http://www.sukl.cz/erp/201704\"><Doklad><ID_Dokladu>AB12CD34EF56</ID_Dokladu>"
           "<LP><ID_LP_Zdroj>0</ID_LP_Zdroj><ID_LP>00000000-0000-0000-0000-000000000001</ID_LP></LP></Doklad><Zprava>"
           "<ID_Zpravy>x</ID_Zpravy><Verze>202501A</Verze><ID_Podani>9b2f6c1e-1111-4222-8333-444455556666</ID_Podani>"
           "</Zprava></ZalozeniPredpisuOdpoved>");

// Optional elements must be emplaced before a member inside them is written, hence the emplace
// calls from the outside in. Built once per benchmark, so the sending time below is fixed and both
// measured sides work from equal content.
ZalozeniPredpisuDotaz predpis() {
  ZalozeniPredpisuDotaz d;
  d.Doklad.emplace();
  d.Doklad->DatumVystaveni = QDate(2025, 3, 7);
  d.Doklad->PlatnostDo = QDate(2025, 3, 21);
  d.Doklad->Pacient.emplace();
  d.Doklad->Pacient->Totoznost.emplace();
  d.Doklad->Pacient->Totoznost->Jmeno = jmeno_osoby_type{QStringLiteral("Dvořáková"), QStringLiteral("Jana")};
  d.Doklad->Pacient->Totoznost->DatumNarozeni = QDate(1985, 1, 1);
  d.Doklad->Pacient->CP = QStringLiteral("8551011236");
  d.Doklad->Pacient->Telefon = QStringLiteral("+420601123456");
  d.Doklad->Predepisujici.emplace();
  d.Doklad->Predepisujici->Lekar = QStringLiteral("lekar.ldap");
  d.Doklad->Predepisujici->ICP = QStringLiteral("11111000");
  d.Doklad->Predepisujici->PZS = QStringLiteral("PZS00123");
  d.Doklad->Predepisujici->Telefon = QStringLiteral("222333444");
  // Two medicine lines that differ in quantity, code and name: i = 0 gives 1, 0000010 and ACIDUM
  // 0, i = 1 gives 2, 0000011 and ACIDUM 1.
  for (int i = 0; i < 2; ++i) {
    ulozeni_predepsany_lp_erp_type p;
    p.Mnozstvi = 1 + i;
    p.Navod = QStringLiteral("1-0-1");
    p.Uhrada = uhrada::ZAKLADNI;
    p.HVLPReg.emplace();
    p.HVLPReg->Kod = QStringLiteral("000001%1").arg(i);
    p.HVLPReg->Nazev = QStringLiteral("ACIDUM %1").arg(i);
    d.Doklad->PLP << p;
  }
  d.Doklad->Stav = stav_elektronickeho_receptu::PREDEPSANY;
  d.Zprava.emplace();
  d.Zprava->ID_Zpravy = QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
  d.Zprava->Verze = QStringLiteral("202501A");
  d.Zprava->Odeslano = QDateTime::currentDateTime();
  d.Zprava->SW_Klienta = QStringLiteral("HX WQZ");
  return d;
}

// With klic the private key's text follows the certificate's in the same buffer; without it the
// certificate stands alone.
QByteArray pem(const hx::crypto::TCertifikat &c, bool klic) {
  return hx::crypto::testing::pemCertifikatu(c) + (klic ? hx::crypto::testing::pemKlice(c) : QByteArray());
}

// The bare signature: the template put into the request element of the parsed envelope, signed there, written.
QByteArray holyPodpis(const QByteArray &obalka, const hx::crypto::TCertifikat &cert) {
  xmlDocPtr doc = xmlReadMemory(obalka.constData(), int(obalka.size()), nullptr, nullptr, XML_PARSE_NONET);
  // Root, its first child, then that one's first child: envelope, body, request. This holds only
  // while the envelope has no header and no white space between the tags, since a text node would
  // be taken for the element.
  xmlNodePtr prvek = xmlDocGetRootElement(doc)->children->children;
  xmlNodePtr podpis =
      xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NGetKlass(), xmlSecOpenSSLTransformRsaSha256GetKlass(), nullptr);
  // Appended as the last child of the request, the signature belongs to the document from here on
  // and is freed with it.
  xmlAddChild(prvek, podpis);
  xmlNodePtr odkaz = xmlSecTmplSignatureAddReference(podpis, xmlSecOpenSSLTransformSha256GetKlass(), nullptr,
                                                     reinterpret_cast<const xmlChar *>(""), nullptr);
  // Leaves the signature element itself out of the digest; otherwise the digest would cover the
  // place its own value is written to.
  xmlSecTmplReferenceAddTransform(odkaz, xmlSecTransformEnvelopedGetKlass());
  // Only an empty place for the certificate; signing fills it from the certificate attached to the
  // key below.
  xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(podpis, nullptr));
  // Static, so the bytes come from the certificate of the first call and serve all later ones,
  // while the key is taken from cert each time. Every call therefore has to pass the same
  // certificate, as the benchmark does.
  static const QByteArray der = cert.der();
  xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
  ctx->signKey = xmlSecKeyCreate();
  // The adopted key passes to signKey and signKey belongs to the context, so destroying the
  // context after signing releases them together.
  xmlSecKeySetValue(ctx->signKey, xmlSecOpenSSLEvpKeyAdopt(cert.ziskejKlic()));
  const xmlSecSize delkaDer = der.size();
  xmlSecOpenSSLAppKeyCertLoadMemory(ctx->signKey, reinterpret_cast<const xmlSecByte *>(der.constData()), delkaDer,
                                    xmlSecKeyDataFormatCertDer);
  xmlSecDSigCtxSign(ctx, podpis);
  xmlSecDSigCtxDestroy(ctx);
  xmlChar *out = nullptr;
  int delka = 0;
  xmlDocDumpMemoryEnc(doc, &out, &delka, "UTF-8");
  const QByteArray vysledek(reinterpret_cast<const char *>(out), delka);
  // The dump was allocated by libxml, so it goes back through the free function libxml has
  // installed, not through delete or a plain free. The result already holds its own copy of the
  // bytes.
  xmlFreeFunc uvolni = nullptr;
  xmlMemGet(&uvolni, nullptr, nullptr, nullptr);
  uvolni(out);
  xmlFreeDoc(doc);
  return vysledek;
}

void BM_PodaniPredpisuProtiHolemuPostuAPodpisu(benchmark::State &state) {
  DuveraPeeru duvera;
  const TPkiPeeru &pki = TPkiPeeru::instance();
  const hx::crypto::TCertifikat lekar = hx::crypto::testing::vytvorCertifikat(
      {QStringLiteral("MUDr. Jana Předepisující"), &pki.koren, 2});
  SoapPeer peer([](const TPrijaty &) { return TOdpovedPeeru{200, kOdpoved}; });
  const QString url = peer.url(QStringLiteral("/cuer/Lekar"));

  hx::soap::TSoapKlient klient(Rozhrani());
  klient.prenos().URL = url;
  klient.prenos().NastavKlientskyCertifikat(pki.klient);
  // The hook swaps the finished envelope for its signed form before it is sent, which puts the
  // signature inside the measured call. It holds lekar by reference, so lekar has to be declared
  // before klient and outlive it.
  klient.PredVolanim = [&lekar](const QString &, QByteArray &pozadavek) {
    pozadavek = hx::crypto::PodepisSoapPozadavek(pozadavek, lekar);
  };
  const ZalozeniPredpisuDotaz dotaz = predpis();
  // One call before measuring: a failure here ends the benchmark with the service's message
  // instead of being timed.
  try {
    klient.Volej<ZalozeniPredpisuDotaz, ZalozeniPredpisuOdpoved>(QStringLiteral("ZalozitPredpis"), dotaz);
  } catch (const hx::soap::ESoap &e) {
    state.SkipWithError(e.zprava().toUtf8().constData());
    return;
  }
  // Both forms come from the same dotaz: the unsigned envelope is signed anew in each bare round,
  // the signed one is posted as it stands.
  const QByteArray obalka = hx::soap::ZapisObalku(dotaz, Rozhrani());
  const QByteArray podepsana = hx::crypto::PodepisSoapPozadavek(obalka, lekar);

  // xmlsec is initialised by the program's first signature above; the bare signature uses the same library.
  hx::bench::HolyPost holy(url, pem(pki.koren, false),
                           {"Content-Type: text/xml; charset=utf-8", "SOAPAction: ZalozitPredpis"},
                           pem(pki.klient, false), hx::crypto::testing::pemKlice(pki.klient));
  for (auto _ : state)
    hx::bench::zapisStridani(
        state, hx::bench::stridej(
                   40, [&] { benchmark::DoNotOptimize(klient.Volej<ZalozeniPredpisuDotaz, ZalozeniPredpisuOdpoved>(
                             QStringLiteral("ZalozitPredpis"), dotaz)); },
                   [&] {
                     // The fresh signature is thrown away and the envelope signed beforehand is
                     // posted, so the bare side pays for one signature and one post, as the
                     // client's call does.
                     benchmark::DoNotOptimize(holyPodpis(obalka, lekar));
                     holy.posli(podepsana);
                   }));
}
// One iteration is enough, because the repeated alternate rounds happen inside stridej.
BENCHMARK(BM_PodaniPredpisuProtiHolemuPostuAPodpisu)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustBenchmarky<QCoreApplication>(argc, argv); }
