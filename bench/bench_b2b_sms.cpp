// The insurer's B2B insurance check against a local portal over HTTPS with the practice's certificate, beside a
// bare libcurl POST of the same envelope (goal: within 1.5×); and one SMS cycle sending 1 000 queued messages to a
// local gateway (50 in the short run), beside 1 000 bare POSTs of the same bodies (goal: within 2×), and beside the same POSTs with the
// cycle's database work done bare on libpq (each row locked, written back and committed). Measured alternately.
#include "bench_databaze.h"
#include "comm/services/HX_U_FCE_SMS.h"
#include "comm/services/HX_U_VZP_B2B.h"
#include "comm/services/tests/b2b_fixture.h"
#include "comm/services/tests/sms_fixture.h"
#include "core/data/HX_U_DM.h"
#include "holy_post.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <libpq-fe.h>

#include <benchmark/benchmark.h>

namespace {

using namespace hx::soap::testing;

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
  hx::bench::over(kontrola(), "the insurance check failed: " + zprava.toStdString());
  const QByteArray odeslane = QByteArray::fromStdString(posledni);
  hx::bench::HolyPost holy(peer.url(QStringLiteral("/b2b/PrubehPojisteniDruhB2B")),
                           hx::crypto::testing::pemCertifikatu(pki.koren),
                           {"Content-Type: text/xml; charset=utf-8", "SOAPAction: process"},
                           hx::crypto::testing::pemCertifikatu(pki.klient), hx::crypto::testing::pemKlice(pki.klient));
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        40, [&] { hx::bench::over(kontrola(), "an insurance check failed"); },
                                        [&] { holy.posli(odeslane); }));
  hx::b2b::UvolniKlientyB2B();
  hx::b2b::ZdrojParametruB2B() = {};
}
BENCHMARK(BM_KontrolaPojisteniB2BProtiHolemuPostu)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The rows' ids as text, in the cycle's order, and each row taken and written back under its lock as the cycle
/// does: the bare side of the cycle's database work (one connection, statements prepared once).
struct HolaFronta {
  explicit HolaFronta(benchmark::State &state) : state(state), c(hx::bench::pg()) {
    PQclear(PQprepare(c, "hx_bench_fronta",
                      "select id from SMSKomunikace where smerZpravy = '1' and coalesce(smsId, '') = '' and "
                      "coalesce(pocetOpakovani, 0) < 3 order by zarazeni desc",
                      0, nullptr));
    PQclear(PQprepare(c, "hx_bench_zamek",
                      "select * from SMSKomunikace where id = $1 and coalesce(smsId, '') = '' for update skip locked", 1,
                      nullptr));
    PQclear(PQprepare(c, "hx_bench_zapis",
                      "update SMSKomunikace set sluzbaId = $1, odesilatelId = $2, smsId = $3, odeslani = $4, "
                      "smsPocet = $5, smsCena = $6 where id = $7",
                      7, nullptr));
  }
  ~HolaFronta() {
    PQclear(PQexec(c, "deallocate hx_bench_fronta"));
    PQclear(PQexec(c, "deallocate hx_bench_zamek"));
    PQclear(PQexec(c, "deallocate hx_bench_zapis"));
  }
  std::vector<std::string> ids() {
    PGresult *r = PQexecPrepared(c, "hx_bench_fronta", 0, nullptr, nullptr, nullptr, 0);
    std::vector<std::string> out;
    for (int i = 0; i < PQntuples(r); ++i)
      out.emplace_back(PQgetvalue(r, i, 0));
    PQclear(r);
    return out;
  }
  bool zamkni(const std::string &id) {
    hx::bench::overVysledek(state, PQexec(c, "begin"));
    const char *h[] = {id.c_str()};
    PGresult *r = PQexecPrepared(c, "hx_bench_zamek", 1, h, nullptr, nullptr, 0);
    const bool ok = PQntuples(r) == 1;
    for (int j = 0; ok && j < PQnfields(r); ++j)
      benchmark::DoNotOptimize(PQgetvalue(r, 0, j));
    PQclear(r);
    return ok;
  }
  void zapis(const std::string &id, const std::string &smsId) {
    const char *h[] = {"3a9f2a34-4794-48a5-9efa-691038a38ba9", "ordinace", smsId.c_str(), "2025-03-07 10:00:00",
                       "1", "1.2500", id.c_str()};
    hx::bench::overVysledek(state, PQexecPrepared(c, "hx_bench_zapis", 7, h, nullptr, nullptr, 0));
    hx::bench::overVysledek(state, PQexec(c, "commit"));
  }
  benchmark::State &state;
  PGconn *c;
};

/// `sDatabazi`: the bare side also does the cycle's database work (the queue read, each row locked, the result
/// written back and committed) on libpq; without it, the bare POSTs alone.
void cyklusTisiceSms(benchmark::State &state, bool sDatabazi) {
  DuveraPeeru duvera;
  hx::sms::testing::SmsBrana brana;
  // The messages the gateway accepted, from the cycle and from the bare side alike.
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
  const QString soubor = adresar.filePath(QStringLiteral("SmsBrana.xml"));
  hx::crypto::testing::zapisSoubor(soubor,
                                   QStringLiteral("<SmsBrana><Url>%1</Url><QueryCount>50</QueryCount><Login>ordinace</Login>"
                                                  "<Password>heslo</Password></SmsBrana>")
                                       .arg(brana.url())
                                       .toUtf8());
  // The file holds the gateway's password: the program reads it only when no one else may.
  QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  hx::sms::TProstrediSms p;
  p.spojeni = hx::bench::spojeni().connectionName();
  p.maPravo = [] { return true; };
  // The cycle's errors, which end it early: a cycle that sent nothing is not measured.
  std::mutex zamekLogu;
  QStringList chyby;
  p.log = [&](TTypUdalosti t, const QString &, const QString &text) {
    if (t != Log_Error)
      return;
    std::lock_guard<std::mutex> z(zamekLogu);
    chyby << text;
  };
  p.souborParametru = soubor;
  const int kZprav = hx::bench::rozsah(1000, 50);
  const auto naplnFrontu = [kZprav] {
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
  // The headers the cycle sends with each message.
  hx::bench::HolyPost holy(brana.url() + QStringLiteral("receiver?login=ordinace&password=heslo"),
                           hx::crypto::testing::pemCertifikatu(TPkiPeeru::instance().koren),
                           {"Content-Type: text/xml", "Content-Encoding: utf-8"});
  // Every queued row went out: the gateway took each once, and (where the side writes them) each row holds its
  // message's id. Checked untimed, after the side ran.
  const auto overOdeslane = [&](int predtim, bool radky) {
    {
      std::lock_guard<std::mutex> z(zamekLogu);
      hx::bench::over(chyby.isEmpty(), "the cycle logged an error: " + chyby.join(QStringLiteral("; ")).toStdString());
    }
    {
      std::lock_guard<std::mutex> z(zamek);
      hx::bench::over(cislo - predtim == kZprav, "the gateway received " + std::to_string(cislo - predtim) + " of " +
                                                    std::to_string(kZprav) + " messages");
    }
    if (!radky)
      return;
    QSqlRecord r;
    hx::data::prvniRadek(hx::bench::spojeni(),
                         QStringLiteral("select count(*) from SMSKomunikace where coalesce(smsId, '') <> ''"), {}, r);
    hx::bench::over(r.value(0).toInt() == kZprav,
                    "rows sent in SMSKomunikace: " + std::to_string(r.value(0).toInt()) + " of " + std::to_string(kZprav));
  };
  const auto prijato = [&] {
    std::lock_guard<std::mutex> z(zamek);
    return cislo;
  };
  int predtim = 0;
  bool program = false;
  naplnFrontu();
  for (auto _ : state) {
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        3,
                                        [&] {
                                          predtim = prijato();
                                          program = true;
                                          hx::sms::THX_SMSKOM cyklus(p, nullptr);
                                          cyklus.Cyklus();
                                        },
                                        [&] {
                                          predtim = prijato();
                                          program = false;
                                          if (!sDatabazi) {
                                            for (const QByteArray &t : tela)
                                              holy.posli(t);
                                            return;
                                          }
                                          HolaFronta fronta(state);
                                          size_t i = 0;
                                          for (const std::string &id : fronta.ids()) {
                                            if (!fronta.zamkni(id))
                                              continue;
                                            holy.posli(tela[i % tela.size()]);
                                            fronta.zapis(id, "M" + std::to_string(++i));
                                          }
                                        },
                                        [&] {
                                          overOdeslane(predtim, program || sDatabazi);
                                          naplnFrontu();
                                        }));
  }
}

void BM_CyklusTisiceSmsProtiHolymPostum(benchmark::State &state) { cyklusTisiceSms(state, false); }
BENCHMARK(BM_CyklusTisiceSmsProtiHolymPostum)->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_CyklusTisiceSmsProtiHolymPostumSDotazy(benchmark::State &state) { cyklusTisiceSms(state, true); }
BENCHMARK(BM_CyklusTisiceSmsProtiHolymPostumSDotazy)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustNadDatabazi<QApplication>(argc, argv, [] { hx::bench::pripravSezeni(); });
}
