// The patient card desk over 100 000 fictional patients: a patient with ten years of records (notes, insurer
// documents, insurance) opened from the search until the desk is ready, and the search's answer to one keystroke
// against the list's statement run bare, measured alternately.
#include "bench_databaze.h"
#include "billing/documents/HX_U_DESK14.h"
#include "billing/documents/HX_U_HISDOKPOJ01.h"
#include "billing/documents/okna_dokladu.h"
#include "desk/records/HX_U_DESK10.h"
#include "desk/records/HX_U_DESK12.h"
#include "desk/records/strany_zaznamu.h"
#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "desk/HX_U_DESK01.h"
#include "desk/HX_U_DESK02.h"
#include "desk/okna_desky.h"
#include "patients/register/kartoteka.h"
#include "patients/register/model_kartoteky.h"
#include "patients/register/okna_registru.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/VkEdit.h"
#include "ui/richtext/HX_U_RichView.h"
#include "ui/richtext/richvieweditor.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <ctime>
#include <utility>
#include <vector>

namespace {

qint32 g_pacient = 0;
// A patient of the same practice with one year of the same records: the open's growth with the records.
qint32 g_pacientRok = 0;

// `roky` years of records of one patient: a note, 48 insurer documents a year with three procedures each (numbered
// from `prvniDokl`), an insurance period a year, two daily notes a month and a finding every second month, each with
// its text as the editor stores it.
void zalozZaznamy(const QSqlDatabase &db, qint32 pacient, int roky, int prvniDokl) {
  hx::data::spust(db, "insert into Poznamky (id, pacId, pracoviste, poznamka) values (gen_random_uuid(), ?, 'PRAK', "
                      "'Alergie na penicilin.')",
                  {pacient});
  hx::data::spust(db, "insert into PojDoklady (id, pacId, pracoviste, rok, dokl, davka, minDat) select gen_random_uuid(), ?, "
                      "'PRAK', 2016 + m / 48, ? + m, 1, date '2016-01-01' + m * 7 from generate_series(1, ?) m",
                  {pacient, prvniDokl - 1, 48 * roky});
  hx::data::spust(db, "insert into PojVykony (id, rok, dokl, datVyk, kod) select gen_random_uuid(), d.rok, d.dokl, d.minDat, "
                      "k from PojDoklady d, unnest(array['01021','09543','71111']) k where d.pacId = ?",
                  {pacient});
  for (int i = 0; i < roky; ++i)
    hx::data::spust(db, "insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, druhPojisteni) "
                        "values (?, ?, ?, '8001011007', '111', '1')",
                    {pacient, QStringLiteral("%1-01-01").arg(2016 + i),
                     i == roky - 1 ? QStringLiteral("9999-12-31") : QStringLiteral("%1-12-31").arg(2016 + i)});
  hx::data::spust(db, "insert into Dekursy (pacId, pracoviste, icp, datDekurs, dia1, textDekursRTF, UserName) "
                      "select ?, 'PRAK', '12345678', timestamp '2016-01-04 08:00' + m * interval '15 days', 'J06', "
                      "convert_to('{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Subjektivně: kašel, '"
                      " || m || ' den.\\par Objektivně: poslech čistý, hrdlo klidné.\\par Závěr: akutní infekce horních "
                      "cest dýchacích.\\par Doporučená terapie: klid, tekutiny, kontrola za týden.\\par}', 'UTF8'), "
                      "current_user from generate_series(1, ?) m",
                  {pacient, 24 * roky});
  hx::data::spust(db, "insert into Nalezy (typNalez, pacId, pracoviste, icp, datVysetreni, diagnoza, vysetreni, osLekarICL, "
                      "osLekar, textNalezRTF, UserName) select 'NAL', ?, 'PRAK', '12345678', "
                      "timestamp '2016-01-20 10:00' + m * interval '2 months', 'I10', 'Kardiologické vyšetření', '87654321', "
                      "'MUDr. Kardiolog', convert_to('{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                      "EKG: sinusový rytmus, tf 72/min.\\par Echo: bez patologie.\\par Závěr: hypertenze kompenzována.\\par}', "
                      "'UTF8'), current_user from generate_series(0, ?) m",
                  {pacient, 6 * roky - 1});
}

// 100 000 patients (3 000 in the short run) with valid ten-digit birth numbers and a thousand surnames, every third one with a card; the first
// of them with ten years of records, the second with one year.
void prepare() {
  const QSqlDatabase db = hx::bench::pripravSezeni().ADO_Spojeni();
  hx::data::spust(db, R"(
    insert into Kartoteka (prijmeni, jmeno, rodCis, kodPoj, tTelefon, archiv)
    select (array['Nov','Dvoř','Svob','Čern','Proch','Kuč','Ves','Hor','Něm','Pok'])[1 + n % 10]
             || (array['ák','ek','ík','ec','an','ar','ota','ina','en','il'])[1 + (n / 10) % 10] || ((n / 100) % 10)::text,
           (array['Jan','Petr','Eva','Jana'])[1 + (n / 1000) % 4], p.devet || ((p.devet::bigint % 11) % 10)::text, '111',
           '603' || lpad(n::text, 6, '0'), 0
    from (select n, to_char(date '1940-01-01' + (n % 29000), 'YYMMDD') || lpad((n / 29000)::text, 3, '0') as devet
          from generate_series(1, ?) n) p)",
                  {hx::bench::rozsah(100000, 3000)});
  hx::data::spust(db, "insert into KartotekaEvidence (pacId, pracoviste, pece) select id, 'PRAK', 'A' from Kartoteka "
                      "where id % 3 = 0");
  QSqlQuery q = hx::data::spust(db, "select id from Kartoteka where id % 3 = 0 order by id limit 2");
  q.next();
  g_pacient = q.value(0).toInt();
  q.next();
  g_pacientRok = q.value(0).toInt();
  zalozZaznamy(db, g_pacient, 10, 1);
  zalozZaznamy(db, g_pacientRok, 1, 1001);
  hx::bench::analyzuj();
  hx::registr::RegistrujOknaRegistru();
  hx::desk::records::RegistrujStranyZaznamu();
  hx::doklady::RegistrujOknaDokladu();
  hx::desk::RegistrujOknaDesky();
}

// The desk created and shown; null (the benchmark skipped) when it does not show.
THX_F_DESK01 *ukazDesku(benchmark::State &state) {
  Vytvor_HX_F_DESK01();
  if (!HX_F_DESK01 || !HX_F_DESK01->ShowDesk()) {
    state.SkipWithError("desk not shown");
    return nullptr;
  }
  return HX_F_DESK01;
}

// The patient chosen in the search until the desk holds him with his card, his bookings, his notes mark and the
// selected page activated; the close runs outside the measurement.
void BM_DeskOpenPatientFromSearch(benchmark::State &state) {
  THX_F_DESK01 *d = ukazDesku(state);
  if (!d)
    return;
  TRec_Kartoteka p;
  p.id = g_pacient;
  hx::bench::zahrej([&] {
    d->PacientVyhledan(p, true);
    hx::bench::over(d->PacientOtevren, "patient not opened");
    d->UzavreniKarty();
  });
  for (auto _ : state) {
    d->PacientVyhledan(p, true);
    if (!d->PacientOtevren)
      state.SkipWithError("patient not opened");
    state.PauseTiming();
    d->UzavreniKarty();
    state.ResumeTiming();
  }
  d->Zavri();
  hx::session::zpracujUdalosti();
}
BENCHMARK(BM_DeskOpenPatientFromSearch)->Unit(benchmark::kMillisecond);

// The processor time of the calling thread, in milliseconds: the client's own work apart from the server's and
// from the machine's other load, which the wall-clock rounds include.
double casVlakna() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Whether the three pages stand whole for a patient of `roky` years of `zalozZaznamy`'s records: every note, finding,
// document and line of the history listed.
bool strankyStoji(const THX_F_DESK01 *d, int roky) {
  const auto radku = [](const TVkDBGrid *g) { return g && g->model() ? g->model()->rowCount() : -1; };
  const auto *dekurs = dynamic_cast<const THX_F_DESK12 *>(d->Strana(QStringLiteral("Dekurs")));
  const auto *nalezy = dynamic_cast<const THX_F_DESK10 *>(d->Strana(QStringLiteral("Zprávy, nálezy")));
  const auto *doklady = dynamic_cast<const THX_F_DESK14 *>(d->Strana(QStringLiteral("Pojišťovna")));
  if (!dekurs || !nalezy || !doklady)
    return false;
  // The texts the pages in front showed stand in their editors, and the earlier notes are laid out.
  for (const THX_F_RichView *e : {dekurs->HX_FR_RichView, dekurs->HX_FR_RichViewPredchozi, nalezy->HX_FR_RichView})
    if (!e || e->CekaObsah())
      return false;
  return radku(dekurs->G_Dekursy) == 24 * roky && radku(nalezy->G_Nalezy) == 6 * roky &&
         radku(doklady->G_Doklady) == 48 * roky && !dekurs->HX_FR_RichViewPredchozi->RichViewEdit->document()->isEmpty() &&
         radku(doklady->HX_FR_DOKPOJ01->HX_FR_HISDOKPOJ01->G_HisDokPoj) == 3 * 48 * roky;
}

// What a page shown puts off until just before it is drawn (a view laid out as it comes into sight, a text read into
// its editor) runs here, as it would before the page the user brought in front is painted; the painting itself,
// which the bare has no counterpart of, does not.
void ukazDoKresleni() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

int zalozka(const THX_F_DESK01 *d, const char *titulek) {
  for (int i = 0; i < d->TB_Karta->count(); ++i)
    if (d->TB_Karta->tabText(i) == QString::fromUtf8(titulek))
      return i;
  return -1;
}

// The statements that open the patient and fill the three pages, as the desk and the pages run them, each prepared,
// every cell taken as the server wrote it, as the program's cell reader takes it (the pages' own conversion and
// display of the values is the work measured): the card, the workplace's card, the bookings, the notes mark, the daily
// notes, the findings, the documents, the documents' lines history and the codes' representatives sent together in
// one round trip, then the current finding's diagnoses and acts and the current document, which need the keys of the
// first answers, in a second. The program sends its reads ahead too, so a bare running them one after another would
// be no floor.
qint64 spustHoleStranky(qint32 pacient) {
  const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
  const QVariant pac = pacient, prac = QStringLiteral("PRAK");
  QVariant nalez, rok, dokl;
  qint64 hodnot = 0;
  const auto posli = [&](const char *sql, const QVariantList &hodnoty) {
    return std::make_unique<hx::data::OdeslanyDotaz>(db, QString::fromUtf8(sql), hodnoty);
  };
  const auto precti = [&](hx::data::OdeslanyDotaz &dotaz, QVariant *prvni = nullptr, QVariant *druha = nullptr) {
    QSqlQuery q = dotaz.vysledek();
    hodnot += hx::bench::prectiBunky(q);
    if (q.last()) {
      if (prvni)
        *prvni = q.value(0);
      if (druha)
        *druha = q.value(1);
    }
  };
  std::vector<std::unique_ptr<hx::data::OdeslanyDotaz>> prvni;
  prvni.push_back(posli("select * from Kartoteka where id = ? limit 1", {pac}));
  prvni.push_back(
      posli("select * from KartotekaEvidence where pacId = ? and pracoviste = ? order by id limit 1", {pac, prac}));
  prvni.push_back(posli("select id, knihaId, zacatekOsetreni, dobaOsetreni from Objednavky where pacId = ? and "
                        "zacatekOsetreni >= ? and coalesce(neplatna, 0) = 0 order by zacatekOsetreni, id",
                        {pac, QDateTime(QDate::currentDate(), QTime())}));
  prvni.push_back(posli("select 1 from Poznamky where pacId = ? and pracoviste = ? limit 1", {pac, prac}));
  prvni.push_back(posli("select Dekursy.*, Users.podpis from Dekursy as Dekursy left join Users as Users on "
                        "Dekursy.UserName = Users.UserName where (((pacId = ?) and (pracoviste = ?))) order by "
                        "datDekurs, Dekursy.id",
                        {pac, prac}));
  auto nalezy = posli("select Nalezy.*, Users.podpis from Nalezy as Nalezy left join Users as Users on Nalezy.UserName "
                      "= Users.UserName where (((Nalezy.pacId = ?) and (Nalezy.pracoviste = ?))) order by "
                      "datVysetreni, Nalezy.id",
                      {pac, prac});
  auto doklady = posli("select Doklady.rok, Doklady.dokl, Doklady.*, (select dia from PojDiagnozy g where g.rok = "
                       "Doklady.rok and g.dokl = Doklady.dokl and g.typ = 'H' and g.idVyk is null limit 1) as dia from "
                       "PojDoklady as Doklady where (((Doklady.neplatny = 0) or (Doklady.neplatny is null)) and "
                       "(Doklady.pracoviste = ?)) and Doklady.pacId = ? order by Doklady.rok, Doklady.mesic, "
                       "Doklady.ldoklpo, Doklady.dokl",
                       {prac, pac});
  prvni.push_back(posli("select * from V_PojDokladyRadky as PojDokladyRadky where PojDokladyRadky.dok_pacId = ? order "
                        "by rad_datRad, rad_typKod nulls first, rad_kod, rad_kva, rad_zub",
                        {pac}));
  prvni.push_back(posli("select id, coalesce(pacId, 0), kod, nazev from CisZastupciKodu where coalesce(pacId, 0) = 0 "
                        "or pacId = ? order by id",
                        {pac}));
  for (auto &dotaz : prvni)
    precti(*dotaz);
  precti(*nalezy, &nalez);
  precti(*doklady, &rok, &dokl);
  std::vector<std::unique_ptr<hx::data::OdeslanyDotaz>> druhe;
  druhe.push_back(posli("select dia from NalezyDiagnozy where nalezId = ? order by porDia", {nalez}));
  druhe.push_back(posli("select ukonId from NalezyUkony where nalezId = ?", {nalez}));
  druhe.push_back(posli("select d.*, (select dia from PojDiagnozy g where g.rok = d.rok and g.dokl = d.dokl and g.typ = "
                        "'H' and g.idVyk is null limit 1) as dia from PojDoklady d where d.rok = ? and d.dokl = ?",
                        {rok, dokl}));
  for (auto &dotaz : druhe)
    precti(*dotaz);
  return hodnot;
}

// The patient opened with the daily notes' page in front, then the findings' and the documents' pages brought in
// front in turn, each reading the patient's records as it activates, against the statements of
// `spustHoleStranky` run bare; alternately, the median round's ratio. Between rounds the patient is closed and the
// daily notes' page brought back. The argument is the years of records: one and ten, so that the ratio is seen not to
// grow with them.
void BM_DeskOpenPatientWithPages(benchmark::State &state) {
  THX_F_DESK01 *d = ukazDesku(state);
  if (!d)
    return;
  const int dekurs = zalozka(d, "Dekurs"), nalezy = zalozka(d, "Zprávy, nálezy"), doklady = zalozka(d, "Pojišťovna");
  if (dekurs < 0 || nalezy < 0 || doklady < 0 || !d->TB_Karta->isTabEnabled(dekurs) ||
      !d->TB_Karta->isTabEnabled(nalezy) || !d->TB_Karta->isTabEnabled(doklady)) {
    state.SkipWithError("record pages not built");
    return;
  }
  d->TB_Karta->setCurrentIndex(dekurs);
  TRec_Kartoteka p;
  p.id = state.range(0) == 1 ? g_pacientRok : g_pacient;
  bool otevren = true, stoji = true;
  qint64 hodnot = 0;
  std::vector<double> cpuProgramu, cpuHole;
  hx::bench::Stridani s;
  for (auto _ : state)
    s = hx::bench::stridej(
        9,
        [&] {
          const double od = casVlakna();
          d->PacientVyhledan(p, true);
          ukazDoKresleni();
          d->TB_Karta->setCurrentIndex(nalezy);
          ukazDoKresleni();
          d->TB_Karta->setCurrentIndex(doklady);
          ukazDoKresleni();
          otevren = otevren && d->PacientOtevren;
          cpuProgramu.push_back(casVlakna() - od);
          // What the round measured is the open until the last page stands.
          stoji = stoji && strankyStoji(d, int(state.range(0)));
        },
        [&] {
          const double od = casVlakna();
          hodnot += spustHoleStranky(p.id);
          cpuHole.push_back(casVlakna() - od);
        },
        [&] {
          d->UzavreniKarty();
          d->TB_Karta->setCurrentIndex(dekurs);
          hx::session::zpracujUdalosti();
        });
  hx::bench::zapisStridani(state, s);
  // The medians of the client's processor time in the timed rounds beside the wall-clock figures.
  for (auto [v, nazev] : {std::pair{&cpuProgramu, "hx_cpu_ms"}, std::pair{&cpuHole, "bare_cpu_ms"}}) {
    v->erase(v->begin(), v->begin() + std::min<std::ptrdiff_t>(s.kolZahrati, std::ptrdiff_t(v->size())));
    std::sort(v->begin(), v->end());
    state.counters[nazev] = v->empty() ? 0.0 : (*v)[v->size() / 2];
  }
  if (!otevren)
    state.SkipWithError("patient not opened");
  else if (!stoji)
    state.SkipWithError("the pages did not stand whole when the open returned");
  benchmark::DoNotOptimize(hodnot);
  d->Zavri();
  hx::session::zpracujUdalosti();
}
BENCHMARK(BM_DeskOpenPatientWithPages)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1)->Arg(10);

// One keystroke in the search box: the list read again under the new text, shown and completed, against the list's
// statement run bare.
void BM_DeskSearchKeystrokeAgainstBareQuery(benchmark::State &state) {
  Vytvor_HX_F_DESK02();
  THX_F_DESK02 *o = HX_F_DESK02;
  const QStringList texty{QStringLiteral("Nov"), QStringLiteral("Svoba"), QStringLiteral("7501"), QStringLiteral("Hor")};
  const bool adresy = HX_F_DMOPR && HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName,
                                                             QStringLiteral("REG_Bydliste")).p;
  QString filtrRC, filtrPriJm;
  int i = 0;
  for (auto _ : state) {
    const QString text = texty.at(i++ % texty.size());
    const hx::bench::Stridani s = hx::bench::stridej(
        9,
        [&] {
          o->KartotekaRefreshProgress = true;
          o->E_Vyber->setText(text);
          o->KartotekaRefreshProgress = false;
          o->RefreshKartoteka = true;
          o->HledaniPacienta();
        },
        [&] {
          // The list's own statement over the same search: the patient's columns the grid shows, each listed
          // patient's card at the workplace, the same order and limit, planned as the list plans it (a name
          // fragment of three letters or digits through the prepared trigram search, anything else for the text
          // typed); every cell taken as the server wrote it.
          hx::registr::VyberKartoteky v;
          hx::registr::UrciHledani(text, v.typFiltr, filtrRC, filtrPriJm);
          v.text = v.typFiltr == hx::registr::TypFiltrRC ? filtrRC : filtrPriJm;
          v.podminkaFiltru = o->HX_F_DESK02_Filtr.SestavFiltrSQL();
          v.omezenyPocetVet = o->HX_F_DESK02_Filtr.OmezenyPocetVet;
          v.pocetVet = o->HX_F_DESK02_Filtr.PocetVet;
          v.hledatDleOsLekare = o->HledatDleOsLekare;
          v.hledatDleTelefonu = o->HledatDleTelefonu;
          v.trideni = o->Trideni;
          v.adresy = adresy;
          v.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
          QVariantList hodnoty;
          const QString sql = hx::registr::SestavDotazKartoteky(v, hodnoty);
          const bool trigram = v.typFiltr == hx::registr::TypFiltrPriJm && !v.hledatDleOsLekare &&
                               QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]{3}")).match(v.text).hasMatch();
          benchmark::DoNotOptimize(hx::bench::prectiBunky(
              hx::data::spustPrikaz(HX_F_DM->ADO_Spojeni(), sql, hodnoty, v.text.isEmpty() || trigram)));
        });
    hx::bench::zapisStridani(state, s);
  }
  Uvolni_HX_F_DESK02();
  hx::session::zpracujUdalosti();
}
BENCHMARK(BM_DeskSearchKeystrokeAgainstBareQuery)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(4, 1));

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
