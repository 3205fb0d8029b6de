// The insurer's B2B insurance check against a local portal over HTTPS with the practice's certificate, beside a
// bare libcurl POST of the same envelope (goal: within 1.5×); and one SMS cycle sending 1 000 queued messages to a
// local gateway, beside 1 000 bare POSTs of the same bodies (goal: within 2×). Measured alternately.
#include "bench_databaze.h"
#include "comm/services/HX_U_FCE_SMS.h"
#include "comm/services/HX_U_VZP_B2B.h"
#include "comm/services/tests/b2b_fixture.h"
#include "comm/services/tests/sms_fixture.h"
#include "core/data/HX_U_DM.h"
#include "platform/curl.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace hx::soap::testing;

size_t zahod(char *, size_t v, size_t n, void *cil) {
  static_cast<std::string *>(cil)->append(size_t(v * n), ' ');
  return v * n;
}

void BM_KontrolaPojisteniB2BProtiHolemuPostu(benchmark::State &state) {
  DuveraPeeru duvera;
  const TPkiPeeru &pki = TPkiPeeru::instance();
  hx::crypto::testing::zapisSoubor(hx::crypto::KonfiguraceUlozist().osobni.first() + QStringLiteral("/ssl.pem"),
                                   hx::crypto::testing::pemCertifikatu(pki.klient) + hx::crypto::testing::pemKlice(pki.klient));
  const std::string odpoved = hx::b2b::testing::odpovedPojisteni("pojisten", "111", "1");
  std::string posledni;
  SoapPeer peer([&](const TPrijaty &p) {
    posledni = p.telo;
    return TOdpovedPeeru{200, odpoved};
  });
  hx::b2b::TParametryB2B p;
  p.VZPB2BURL = peer.url(QStringLiteral("/b2b"));
  p.VZPB2BSerioveCisloCertifikatu = pki.klient.serioveCislo();
  p.VZPB2BTimeout = 30;
  hx::b2b::ZdrojParametruB2B() = [p] { return p; };
  hx::b2b::VytvorKlientyB2B();
  QString zprava;
  const auto kontrola = [&] {
    return hx::b2b::OverPojisteniB2B(QStringLiteral("8001011234"), QStringLiteral("111"), QString(), zprava,
                                     QDate(2025, 3, 7), QStringLiteral("Nováková"));
  };
  if (!kontrola()) {
    state.SkipWithError("the check failed");
    return;
  }
  const QByteArray odeslane = QByteArray::fromStdString(posledni);
  const hx::platform::Curl *api = hx::platform::curl();
  CURL *c = api->easy_init();
  const QByteArray klientPem = hx::crypto::testing::pemCertifikatu(pki.klient),
                   klicPem = hx::crypto::testing::pemKlice(pki.klient),
                   korenPem = hx::crypto::testing::pemCertifikatu(pki.koren);
  curl_blob cert{const_cast<char *>(klientPem.constData()), size_t(klientPem.size()), CURL_BLOB_NOCOPY};
  curl_blob klic{const_cast<char *>(klicPem.constData()), size_t(klicPem.size()), CURL_BLOB_NOCOPY};
  curl_blob ca{const_cast<char *>(korenPem.constData()), size_t(korenPem.size()), CURL_BLOB_NOCOPY};
  curl_slist *h = api->slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
  h = api->slist_append(h, "SOAPAction: process");
  std::string prijato;
  const QByteArray u = peer.url(QStringLiteral("/b2b/PrubehPojisteniDruhB2B")).toUtf8();
  api->easy_setopt(c, CURLOPT_URL, u.constData());
  api->easy_setopt(c, CURLOPT_HTTPHEADER, h);
  api->easy_setopt(c, CURLOPT_SSLCERT_BLOB, &cert);
  api->easy_setopt(c, CURLOPT_SSLKEY_BLOB, &klic);
  api->easy_setopt(c, CURLOPT_CAINFO_BLOB, &ca);
  api->easy_setopt(c, CURLOPT_WRITEFUNCTION, zahod);
  api->easy_setopt(c, CURLOPT_WRITEDATA, &prijato);
  api->easy_setopt(c, CURLOPT_POSTFIELDS, odeslane.constData());
  api->easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(odeslane.size()));
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        40, [&] { benchmark::DoNotOptimize(kontrola()); },
                                        [&] {
                                          prijato.clear();
                                          api->easy_perform(c);
                                        }));
  api->slist_free_all(h);
  api->easy_cleanup(c);
  hx::b2b::UvolniKlientyB2B();
  hx::b2b::ZdrojParametruB2B() = {};
}
BENCHMARK(BM_KontrolaPojisteniB2BProtiHolemuPostu)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CyklusTisiceSmsProtiHolymPostum(benchmark::State &state) {
  DuveraPeeru duvera;
  hx::sms::testing::SmsBrana brana;
  int cislo = 0;
  std::mutex zamek;
  brana.nastav(&brana.receiver, [&](const hx::sms::testing::TPozadavekBrany &) {
    std::lock_guard<std::mutex> z(zamek);
    return hx::sms::testing::TOdpovedBrany{200, hx::sms::testing::prijato("M" + std::to_string(++cislo))};
  });
  brana.nastav(&brana.sender, [](const hx::sms::testing::TPozadavekBrany &) {
    return hx::sms::testing::TOdpovedBrany{200, hx::sms::testing::zpravy("")};
  });
  QTemporaryDir adresar;
  hx::crypto::testing::zapisSoubor(adresar.filePath(QStringLiteral("SmsBrana.xml")),
                                   QStringLiteral("<SmsBrana><Url>%1</Url><QueryCount>50</QueryCount><Login>ordinace</Login>"
                                                  "<Password>heslo</Password></SmsBrana>")
                                       .arg(brana.url())
                                       .toUtf8());
  hx::sms::TProstrediSms p;
  p.spojeni = hx::bench::spojeni().connectionName();
  p.maPravo = [] { return true; };
  p.log = [](TTypUdalosti, const QString &, const QString &) {};
  p.souborParametru = adresar.filePath(QStringLiteral("SmsBrana.xml"));
  constexpr int kZprav = 1000;
  const auto naplnFrontu = [] {
    QSqlDatabase db = hx::bench::spojeni();
    hx::data::spust(db, QStringLiteral("delete from SMSKomunikace"));
    hx::data::spust(db, QStringLiteral("insert into SMSKomunikace (id, smerZpravy, pacId, kontakt, zarazeni, telCislo, "
                                       "zprava, pozadovatDorucenku) select gen_random_uuid(), '1', 0, 'Kontakt', "
                                       "localtimestamp - make_interval(secs => g), '+42060' || g, "
                                       "'Připomínka termínu ' || g, 1 from generate_series(1, ?) g"),
                    {kZprav});
  };
  std::vector<QByteArray> tela;
  for (int i = 1; i <= kZprav; ++i) {
    TRec_SMSKomunikace r;
    r.id = QUuid::createUuid();
    r.telCislo = QStringLiteral("+42060%1").arg(i);
    r.zprava = QStringLiteral("Připomínka termínu %1").arg(i);
    r.pozadovatDorucenku = true;
    tela.push_back(hx::sms::SestavZpravuSms(r));
  }
  const hx::platform::Curl *api = hx::platform::curl();
  CURL *c = api->easy_init();
  const QByteArray korenPem = hx::crypto::testing::pemCertifikatu(TPkiPeeru::instance().koren);
  curl_blob ca{const_cast<char *>(korenPem.constData()), size_t(korenPem.size()), CURL_BLOB_NOCOPY};
  curl_slist *h = api->slist_append(nullptr, "Content-Type: text/xml");
  std::string prijato;
  const QByteArray u = (brana.url() + QStringLiteral("receiver?login=ordinace&password=heslo")).toUtf8();
  api->easy_setopt(c, CURLOPT_URL, u.constData());
  api->easy_setopt(c, CURLOPT_HTTPHEADER, h);
  api->easy_setopt(c, CURLOPT_CAINFO_BLOB, &ca);
  api->easy_setopt(c, CURLOPT_WRITEFUNCTION, zahod);
  api->easy_setopt(c, CURLOPT_WRITEDATA, &prijato);
  naplnFrontu();
  for (auto _ : state) {
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        3,
                                        [&] {
                                          hx::sms::THX_SMSKOM cyklus(p, nullptr);
                                          cyklus.Cyklus();
                                        },
                                        [&] {
                                          for (const QByteArray &t : tela) {
                                            api->easy_setopt(c, CURLOPT_POSTFIELDS, t.constData());
                                            api->easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.size()));
                                            prijato.clear();
                                            api->easy_perform(c);
                                          }
                                        },
                                        naplnFrontu));
  }
  api->slist_free_all(h);
  api->easy_cleanup(c);
}
BENCHMARK(BM_CyklusTisiceSmsProtiHolymPostum)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustNadDatabazi<QApplication>(argc, argv, [] { hx::bench::pripravSezeni(); });
}
