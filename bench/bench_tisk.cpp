// The report engine: a list of procedures in two group levels with totals and page numbers, laid out
// and written to PDF at 100 pages; the counter gives pages per second. HX_BENCH_PDF names a file to
// keep the last PDF in, for a look at it.
#include "bench_main.h"
#include "print/pdf.h"
#include "print/sablona.h"
#include "print/sestava.h"

#include <QtCore/QFile>
#include <QtGui/QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace hx::tisk;

// The caller gives only the left edge and the width; height 5 and size 9 are fixed, so a band
// lower than 5 would not hold the text.
TObjekt text(double x, double w, const QString &obsah, bool tucne = false) {
  TObjekt o;
  o.x = x;
  o.sirka = w;
  o.vyska = 5;
  o.velikost = 9;
  o.tucne = tucne;
  o.obsah = obsah;
  return o;
}

TPas pas(TypPasu typ, double vyska, QList<TObjekt> objekty) {
  TPas p;
  p.typ = typ;
  p.vyska = vyska;
  p.objekty = objekty;
  return p;
}

// Bands are appended from the outside in and back out: insurer header, doctor header, data line,
// then the doctor footer before the insurer footer. The same SUM expression stands in both footers
// and in the summary, so its scope comes from the band that holds it.
TSablona sablona() {
  TSablona t;
  TStranka s;
  s.pasy << pas(TypPasu::ReportTitle, 12, {text(0, 190, QStringLiteral("Přehled výkonů za období"), true)});
  TPas g1 = pas(TypPasu::GroupHeader, 7, {text(0, 190, QStringLiteral("Pojišťovna [<Vykony.poj>]"), true)});
  g1.podminka = QStringLiteral("<Vykony.poj>");
  TPas g2 = pas(TypPasu::GroupHeader, 7, {text(5, 185, QStringLiteral("Lékař [<Vykony.lekar>]"), true)});
  g2.podminka = QStringLiteral("<Vykony.lekar>");
  TPas m = pas(TypPasu::MasterData, 5,
               {text(10, 25, QStringLiteral("[<Vykony.kod>]")), text(35, 100, QStringLiteral("[<Vykony.nazev>]")),
                text(150, 40, QStringLiteral("[FormatFloat('#,##0.00', <Vykony.body>)]"))});
  // Must equal the name the data set is registered under and the prefix in the field expressions.
  m.dataset = QStringLiteral("Vykony");
  s.pasy << g1 << g2 << m;
  s.pasy << pas(TypPasu::GroupFooter, 7, {text(5, 185, QStringLiteral("Celkem lékař: [SUM(<Vykony.body>)]"))});
  s.pasy << pas(TypPasu::GroupFooter, 7, {text(0, 190, QStringLiteral("Celkem pojišťovna: [SUM(<Vykony.body>)]"), true)});
  s.pasy << pas(TypPasu::ReportSummary, 8, {text(0, 190, QStringLiteral("Celkem: [SUM(<Vykony.body>)]"), true)});
  s.pasy << pas(TypPasu::PageFooter, 8, {text(0, 190, QStringLiteral("Strana [Page] / [TotalPages]"))});
  t.stranky << s;
  return t;
}

void BM_SestavaDoPdf(benchmark::State &state) {
  const TSablona t = sablona();
  TPametovyDataset d({QStringLiteral("poj"), QStringLiteral("lekar"), QStringLiteral("kod"), QStringLiteral("nazev"),
                      QStringLiteral("body")});
  const int radku = hx::bench::rozsah(4950, 495); // 100 pages (10 in the short run)
  // Integer division cuts the rows into three equal runs of insurers: with 4950 rows, 111 up to
  // row 1649, 211 from 1650 and 311 from 3300. The doctor changes every 40 rows and returns after
  // 240, so one insurer has the same doctor in several separate runs.
  for (int i = 0; i < radku; ++i)
    d.pridej({QString::number(111 + 100 * (i * 3 / radku)), QStringLiteral("MUDr. %1").arg(QChar(u'A' + (i / 40) % 6)),
              QStringLiteral("%1").arg(9000 + i % 900, 5, 10, QLatin1Char('0')),
              QStringLiteral("Komplexní vyšetření praktickým lékařem č. %1").arg(i), double(i % 500 + 10)});
  TZdrojDat z;
  z.pridej(QStringLiteral("Vykony"), &d);
  qint64 stran = 0;
  QByteArray pdf;
  // Each round lays the report out anew and overwrites pdf, so the last round's file is left for
  // the check and for saving.
  const auto kolo = [&] {
    const TPripravenaSestava r = TSestavovac(t, &z, {}).priprav();
    pdf = exportujPdf(r, {QStringLiteral("HX"), QStringLiteral("Přehled"), {}, {}, {}, {}}, false);
    benchmark::DoNotOptimize(pdf.size());
    return r.strany.size();
  };
  // The pages of these rounds are not added to stran.
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    stran += kolo();
  hx::bench::over(stran > 0 && pdf.startsWith("%PDF"), "the report made no PDF page");
  // Pages of one round, whereas the rate below takes the total: ten rounds of 100 pages give 100
  // here and 1000 divided by the measured time there.
  state.counters["stran"] = double(stran) / double(state.iterations());
  state.counters["stran_za_s"] = benchmark::Counter(double(stran), benchmark::Counter::kIsRate);
  // Written after the timed loop, so the disk does not count; an unset or empty variable skips it.
  if (const QByteArray soubor = qgetenv("HX_BENCH_PDF"); !soubor.isEmpty()) {
    QFile f(QString::fromLocal8Bit(soubor));
    if (f.open(QIODevice::WriteOnly))
      f.write(pdf);
  }
}
BENCHMARK(BM_SestavaDoPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustBenchmarky<QGuiApplication>(argc, argv); }
