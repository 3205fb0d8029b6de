// The drug list over 100 000 insurer drug rows: a name typed key by key, each key's load of the list beside the
// bare read of the same first block (the list's own statement with both ratings, through a cursor, every cell
// taken raw), and the list opened from the main menu.
#include "bench_databaze.h"
#include "codebooks/browse/HX_U_HVL01.h"
#include "codebooks/browse/okna_prohlizecu.h"
#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "core/data/prikazy.h"
#include "core/session/HX_U_DB01.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/tests/form_state_fixture.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QTimer>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>

namespace {

std::unique_ptr<QMainWindow> g_hlavni;
TUzivatelParametry g_volby;

// 100 000 drugs (10 000 in the short run): a thousand names of forty stems and twenty-five endings, a hundred strengths and packages each,
// valid today; every tenth on the insurer's positive list, which the list rates each row by.
void priprava() {
  THX_F_DM &dm = hx::bench::pripravSezeni();
  dm.DatabaseVersionInt = VerzeNaCislo(QStringLiteral("1.92.2.1226"));
  // The user's remembered settings, empty as for a new user.
  hx::ui::testing::prazdnyDokument(dm);
  const QSqlDatabase db = dm.ADO_Spojeni();
  hx::data::spust(db, R"(
    insert into CisVZP_HVLP (kod, datz, datu, naz, dop, atc, atc3)
    select lpad(n::text, 7, '0'), '2020-01-01', '9999-12-31',
           upper((array['Par','Ibal','Acyl','Brun','Cod','Dol','Ery','Fur','Gen','Hep','Ind','Jod','Ket','Lor','Mag',
                        'Nur','Ome','Pan','Ram','Sal','Tra','Ure','Val','War','Xyl','Zin','Amo','Bet','Cef','Dex',
                        'Enal','Flu','Gly','Hyd','Ibu','Lev','Met','Nif','Oxa','Pro'])[1 + n % 40]
             || (array['alen','gin','pirin','ex','eine','ol','tromycin','osemid','tamicin','arin','ometacin','id',
                       'oprofen','atadin','nesium','ofen','prazol','adol','ipril','butamol','madol','a','proat','farin',
                       'ometazolin'])[1 + (n / 40) % 25] || ' ' || (n / 1000)),
           'TBL NOB ' || (n % 100) || 'X500MG', 'N02BE01', 'N02'
    from generate_series(1, ?) n)",
                  {hx::bench::rozsah(100000, 10000)});
  hx::data::spust(db, "insert into CisVZP_AMBULEKY (kod, datz, datu, naz, pl, kat, kat_pocet) "
                      "select kod, datz, datu, naz, 1, 'A', 1 from CisVZP_HVLP where id % 10 = 0");
  hx::bench::analyzuj();
  hx::prohlizece::RegistrujOknaProhlizecu();
  g_hlavni = std::make_unique<QMainWindow>();
  auto *mdi = new QMdiArea;
  g_hlavni->setCentralWidget(mdi);
  g_hlavni->resize(1366, 768);
  g_hlavni->show();
  hx::ui::sluzbyShellu().mdiArea = [mdi] { return mdi; };
  hx::ui::sluzbyShellu().uzivatelParametry = [] { return &g_volby; };
}

/// The main menu's entry of the list.
THX_F_HVL01 *otevri() {
  hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_HVL01"))->otevri({});
  hx::session::zpracujUdalosti();
  return HX_F_HVL01;
}

const QStringList kNapsano = {"I", "IB", "IBA", "IBAL", "IBALG", "IBALGIN", "IBALGIN 5"};

// Each key's load as the list makes it: the key's text, the search step (the list's statement with both ratings,
// its cursor's first block, the grid, the completion); the typing pause before it is the user's, not the list's.
void BM_TypingANameKeyByKey(benchmark::State &state) {
  THX_F_HVL01 *okno = otevri();
  if (!okno || okno->Radky().jePrazdny()) {
    state.SkipWithError("the list did not open");
    return;
  }
  // One key typed: the list's search step at once instead of after its timer.
  const auto napis = [okno](const QString &t) {
    okno->E_Vyber->setText(t);
    okno->RefreshCiselnik = true;
    okno->KrokHledani();
    okno->T_Hledani->stop();
    hx::session::zpracujUdalosti();
  };
  const auto program = [&napis] {
    for (const QString &t : kNapsano)
      napis(t);
  };
  // Each key's statement as the list ran it (the columns, both ratings, the validity and the order), read as the
  // list reads it: in a transaction of its own, through a cursor, its first block, every cell taken as the server
  // wrote it; the grid, the completion and the conversion of the values are the list's work measured.
  QStringList dotazy;
  for (const QString &t : kNapsano) {
    napis(t);
    dotazy << okno->PosledniDotaz();
    if (dotazy.last().contains(QLatin1Char('?')) || !dotazy.last().contains(QLatin1String("GetHodnoceniPL_VZP"))) {
      state.SkipWithError(("the list's statement is not the one the bare reads: " + dotazy.last()).toUtf8().constData());
      return;
    }
  }
  const auto holy = [&dotazy] {
    const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
    for (const QString &sql : std::as_const(dotazy)) {
      // The list's reading still open from the key before ends first, as the list's own next reading ends it.
      if (PQtransactionStatus(hx::data::pgSpojeni(db)) != PQTRANS_IDLE)
        hx::data::spust(db, QStringLiteral("commit"));
      hx::data::spust(db, QStringLiteral("begin"));
      hx::data::spustPrikaz(db, QStringLiteral("declare holy_blok no scroll cursor for ") + sql, {}, false);
      benchmark::DoNotOptimize(hx::bench::prectiBunky(hx::data::spust(db, QStringLiteral("fetch 200 from holy_blok"))));
      hx::data::spust(db, QStringLiteral("commit"));
    }
  };
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(15, program, holy));
  okno->E_Vyber->clear();
  Uvolni_HX_F_HVL01();
}
BENCHMARK(BM_TypingANameKeyByKey)->Unit(benchmark::kMillisecond)->Iterations(1);

// The list from the main menu to its first block shown, then closed.
void BM_OpenTheDrugList(benchmark::State &state) {
  const auto otevriOkno = [&] {
    THX_F_HVL01 *okno = otevri();
    if (!okno || okno->Radky().pocet() == 0)
      state.SkipWithError("the list did not open");
  };
  const auto zavri = [] {
    Uvolni_HX_F_HVL01();
    hx::session::zpracujUdalosti();
  };
  hx::bench::zahrej(otevriOkno, zavri);
  for (auto _ : state) {
    otevriOkno();
    state.PauseTiming();
    zavri();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenTheDrugList)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(20, 1));

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &priprava, [] {
    hx::ui::sluzbyShellu().mdiArea = nullptr;
    hx::ui::sluzbyShellu().uzivatelParametry = nullptr;
    g_hlavni.reset();
  });
}
