// A sick-leave certificate submitted to a local e-sick-leave service over HTTPS with the practice's certificate:
// the request built and written, both messages logged, the post on the worker thread behind the progress
// window and the answer read and checked, against a bare libcurl POST of the same bytes with the same two log rows
// inserted; measured alternately (goal: within 1.5×), one certificate and ten in a row in each round.
#include "bench_databaze.h"
#include "comm/services/HX_U_FCE_LOGENESCHOP.h"
#include "comm/services/HX_U_IkreDpnPripravPodani_v1_API_1_14.h"
#include "comm/services/HX_U_eNeschop.h"
#include "comm/services/tests/odpovedi_fixture.h"
#include "core/data/HX_U_DM.h"
#include "holy_post.h"
#include "platform/crypto/uloziste.h"
#include "platform/soap/tests/peer.h"

#include <QtWidgets/QApplication>

#include <libpq-fe.h>

#include <benchmark/benchmark.h>

namespace {

using namespace hx::soap::testing;

// Filled in memory only, with no row inserted for it here. The id is new on each call, so each run
// of the benchmark submits under its own id, while all submissions within a run repeat the same
// certificate.
TRec_Neschopenky neschopenka() {
  TRec_Neschopenky n;
  n.id = QUuid::createUuid();
  n.kodSSZ = QStringLiteral("SSZ1");
  n.spravcepojisteni = QStringLiteral("111");
  n.cisloRozhodnuti = QStringLiteral("000123452403050007");
  n.pojistenecJmeno = QStringLiteral("Jan");
  n.pojistenecPrijmeni = QStringLiteral("Novák");
  n.pojistenecRodneCislo = QStringLiteral("8001011234");
  n.pobytUlice = QStringLiteral("Dlouhá");
  n.pobytCisloPopisne = 12;
  n.pobytObec = QStringLiteral("Praha");
  n.pobytPSC = QStringLiteral("11000");
  n.pobytKodStatu = QStringLiteral("CZ");
  n.zamestnaniNazevZamestnavatele = QStringLiteral("Stavby, s. r. o.");
  n.zamestnaniProfese = QStringLiteral("Zedník");
  n.dpnDatumVystaveni = TDateTime::fromDate(2024, 3, 5);
  n.dpnDatumNeschopenOd = TDateTime::fromDate(2024, 3, 4);
  n.dpnKodDiagnozy = QStringLiteral("J06");
  n.dpnVystavilJmenoLekare = QStringLiteral("MUDr. Petr Lékař");
  return n;
}

void BM_PodaniNeschopenkyProtiHolemuPostu(benchmark::State &state) {
  // Declared before the peer and the client, so it is destroyed after both and holds for the whole
  // run.
  DuveraPeeru duvera;
  const TPkiPeeru &pki = TPkiPeeru::instance();
  // One file takes the client certificate followed by its key. It has to be in place before the
  // first submission, which picks its certificate by the serial number set in the parameters
  // below.
  hx::crypto::testing::zapisSoubor(hx::crypto::KonfiguraceUlozist().osobni.first() + QStringLiteral("/ssl.pem"),
                                   hx::crypto::testing::pemCertifikatu(pki.klient) + hx::crypto::testing::pemKlice(pki.klient));
  const std::string odpoved =
      hx::eneschop::testing::odpovedSluzby("IkreDpnPripravPodaniOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1",
                                           hx::eneschop::testing::statusSluzby("OK"),
                                           "<o:OdpovedData><o:IdPodani>P1</o:IdPodani><o:OznameniVysledku>Přijato"
                                           "</o:OznameniVysledku></o:OdpovedData>")
          .toStdString();
  // Answers every request alike, with 200 and the same text. The lambda holds `odpoved` by
  // reference, so the string has to be declared before the peer and outlive it.
  SoapPeer peer([&](const TPrijaty &) { return TOdpovedPeeru{200, odpoved}; });
  hx::eneschop::TParametryENeschop p;
  p.eNeschopURL = peer.url(QStringLiteral("/sluzby"));
  p.eNeschopICPE = QStringLiteral("12345");
  p.eNeschopSslCertifikatSN = pki.klient.serioveCislo();
  p.eNeschopTimeout = 30;
  p.ic = QStringLiteral("11223344");
  p.nazev = QStringLiteral("Ordinace");
  p.JmenoUzivatele = QStringLiteral("Petr Lékař");
  // The lambda carries its own copy of `p`, so the parameters must be complete here; a later
  // change to `p` would not reach the client.
  hx::eneschop::ZdrojParametruENeschop() = [p] { return p; };
  hx::neschopenky::VytvorLogENeschop();

  const TRec_Neschopenky n = neschopenka();
  hx::eneschop::TeNeschop klient;
  QByteArray odeslane;
  hx::eneschop::IkreDpnPripravPodaniOdpoved o;
  // One submission outside the measurement, which also leaves the logged request that the bare
  // side needs.
  hx::bench::over(klient.OdesliRdpn1(n, o), "the submission failed");
  {
    // Taking the request back from the log lets the bare side post what the program itself wrote,
    // not a copy built by hand.
    QSqlQuery q = hx::data::spust(hx::bench::spojeni(),
                                  QStringLiteral("select obsah from LogENeschop where smer = 'out' limit 1"));
    if (q.next())
      odeslane = q.value(0).toByteArray();
  }
  // Without a row `odeslane` stays empty, and the bare side would be timed posting nothing.
  hx::bench::over(!odeslane.isEmpty(), "the submission was not logged");

  // The address comes from the client's own method, so both sides post to the same endpoint with
  // the same client certificate.
  hx::bench::HolyPost holy(klient.SestavURLSluzby(QString::fromLatin1(hx::eneschop::kEndpointPripravPodani)),
                           hx::crypto::testing::pemCertifikatu(pki.koren), {"Content-Type: text/xml; charset=utf-8"},
                           hx::crypto::testing::pemCertifikatu(pki.klient), hx::crypto::testing::pemKlice(pki.klient));
  // The program logs the request and the answer, each a row of its own, around the post.
  const auto zaloguj = [&](const char *smer, const QByteArray &obsah) {
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces),
                     cas = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8(),
                     uzivatel = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    // Eight values for `$1` to `$8`; the other two of the ten columns are literal nulls in the
    // statement. The one time fills both time columns. The pointers lead into the local arrays
    // above, which must live until the call returns.
    const char *hodnoty[] = {id.constData(), "IkreDpnPripravPodaniRdpn1", smer, cas.constData(), cas.constData(),
                             "PRAK", uzivatel.constData(), obsah.constData()};
    // libpq reads a length only for a binary parameter; the text ones end at their terminating
    // zero.
    const int delky[] = {0, 0, 0, 0, 0, 0, 0, int(obsah.size())};
    // The message goes as raw bytes, needing no escaping and not cut at a zero byte.
    const int binarni[] = {0, 0, 0, 0, 0, 0, 0, 1};
    // The result is freed at once, as each round adds two more per submission.
    PQclear(PQexecParams(hx::bench::pg(),
                         "insert into LogENeschop (id, neschopenkaId, neschopenkaPohybId, metoda, smer, datumCasPodani, "
                         "datumCasKomunikace, stanice, userId, obsah) values ($1, null, null, $2, $3, $4, $5, $6, $7, $8)",
                         8, nullptr, hodnoty, delky, binarni, 0));
  };
  // Submissions in a row on each side of a round: with 10, the bare side makes 10 posts and 20 log
  // inserts.
  const int kolik = int(state.range(0));
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        40,
                                        [&] {
                                          for (int i = 0; i < kolik; ++i)
                                            hx::bench::over(klient.OdesliRdpn1(n, o), "a submission failed");
                                        },
                                        [&] {
                                          for (int i = 0; i < kolik; ++i) {
                                            zaloguj("out", odeslane);
                                            holy.posli(odeslane);
                                            // Comes after the post, because the row's content is
                                            // the answer just received.
                                            zaloguj("in", QByteArray::fromStdString(holy.prijato()));
                                          }
                                        }));
  hx::neschopenky::UvolniLogENeschop();
  // Drops the copied parameters, whose address belongs to a peer that ends with this function.
  hx::eneschop::ZdrojParametruENeschop() = {};
}
// A single iteration is enough, since it already holds all the alternating rounds. Each argument
// calls the function anew, with its own peer and log.
BENCHMARK(BM_PodaniNeschopenkyProtiHolemuPostu)->Iterations(1)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10);

} // namespace

int main(int argc, char **argv) {
  // The lambda is needed because a pointer to `pripravSezeni` would lose its default argument. The
  // default session signs in at PRAK, the station the bare side's log rows carry too.
  return hx::bench::spustNadDatabazi<QApplication>(argc, argv, [] { hx::bench::pripravSezeni(); });
}
