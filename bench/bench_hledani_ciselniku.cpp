// The quick search of the workplace and doctor lists over 10 000 rows each: one typed key refreshes the list
// (the doctors' field is completed from the first row), beside the statements the list read with, run bare
// over the same rows and indexes.
#include "bench_databaze.h"
#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/HX_U_PRC01.h"
#include "codebooks/practice/okna_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using hx::ciselniky::DotazSeznamu;
using hx::ciselniky::TSeznamCiselniku;

constexpr int kRadku = 10000;

struct Prostredi {
  TUzivatelParametry volby;
  QMainWindow hlavni;
  QMdiArea *mdi = nullptr;
};
std::unique_ptr<Prostredi> g;

// Names whose prefixes narrow as in a real codebook: a key gives some hundreds of rows, four keys a few.
QString jmeno(int i) {
  static const char *const slabiky[] = {"Ka", "Ma", "No", "Pe", "Ro", "Sva", "Te", "Vo", "Bra", "Dvo",
                                        "Ho", "Ja", "Kri", "Lu", "Mi", "Ne", "Ol", "Pra", "Sto", "Tu"};
  const auto s = [](int k) { return QString::fromLatin1(slabiky[k % 20]); };
  return s(i) + s(i / 20).toLower() + s(i / 400).toLower() + QStringLiteral(" %1").arg(i);
}

void naplnTabulky(const QSqlDatabase &db) {
  QSqlQuery q(db);
  q.exec(QStringLiteral("begin"));
  q.prepare(QStringLiteral("insert into CisPracoviste (kod, naz, popis) values (?, ?, ?)"));
  for (int i = 0; i < kRadku; ++i) {
    q.addBindValue(QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')));
    q.addBindValue(jmeno(i));
    q.addBindValue(QStringLiteral("Pracoviště číslo %1").arg(i));
    q.exec();
  }
  q.prepare(QStringLiteral("insert into CisLekari (kod_icl, datz, datu, kod_icz, naz, kod_odb, kod_var) "
                           "values (?, '2000-01-01', '9999-12-31', ?, ?, '001', '100')"));
  for (int i = 0; i < kRadku; ++i) {
    q.addBindValue(QStringLiteral("1%1").arg(i, 7, 10, QLatin1Char('0')));
    q.addBindValue(QStringLiteral("9%1").arg(i, 7, 10, QLatin1Char('0')));
    q.addBindValue(jmeno(kRadku - 1 - i));
    q.exec();
  }
  q.exec(QStringLiteral("commit"));
  q.exec(QStringLiteral("analyze CisPracoviste"));
  q.exec(QStringLiteral("analyze CisLekari"));
}

void priprava() {
  g = std::make_unique<Prostredi>();
  hx::bench::Sezeni sezeni;
  sezeni.pracoviste = QStringLiteral("P00001");
  THX_F_DM &dm = hx::bench::pripravSezeni(sezeni);
  // A user without stored settings: the empty document a first login gets.
  dm.NactiNastaveniDokument(0);
  hx::ui::odpovedZpravy() = [](const hx::ui::Zprava &) { return QMessageBox::Ok; };
  hx::ui::sluzbyShellu().uzivatelParametry = [] { return &g->volby; };
  g->mdi = new QMdiArea;
  g->hlavni.setCentralWidget(g->mdi);
  g->hlavni.resize(1366, 768);
  g->hlavni.show();
  hx::ui::sluzbyShellu().mdiArea = [] { return g->mdi; };
  hx::ciselniky::RegistrujOkna();
  naplnTabulky(dm.ADO_Spojeni());
}

void uklid() {
  g->mdi->closeAllSubWindows();
  hx::session::zpracujUdalosti();
  hx::ui::sluzbyShellu().uzivatelParametry = nullptr;
  hx::ui::sluzbyShellu().mdiArea = nullptr;
  hx::ui::odpovedZpravy() = nullptr;
  g.reset();
}

struct Seznam {
  TSeznamCiselniku *okno;
  QLineEdit *pole;
  QString slovo; ///< typed key by key
};

// The list opened as the user opens it, with the field its name search types into.
Seznam otevri(int ktery) {
  if (ktery == 0) {
    if (!HX_F_PRC01) {
      Vytvor_HX_F_PRC01();
      HX_F_PRC01->ZobrazCiselnik();
    }
    return {HX_F_PRC01, HX_F_PRC01->E_VyberNazev, jmeno(1234).left(4)};
  }
  if (!HX_F_LEK01) {
    Vytvor_HX_F_LEK01();
    HX_F_LEK01->ZobrazCiselnik();
  }
  return {HX_F_LEK01, HX_F_LEK01->E_Vyber, jmeno(4321).left(4)};
}

// The word typed key by key into the search field. With `vykreslit` each key's rows are painted before the next
// key comes, as at a person's typing speed.
void pis(const Seznam &s, bool vykreslit) {
  for (const QChar c : s.slovo) {
    QTest::sendKeyEvent(QTest::Click, s.pole, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    if (vykreslit)
      hx::session::zpracujUdalosti();
  }
}

// Emptied without a refresh: the next key reads its rows as after an emptied field.
void vyprazdni(const Seznam &s) {
  hx::session::zpracujUdalosti();
  s.pole->blockSignals(true);
  s.pole->clear();
  s.pole->blockSignals(false);
}

// The statements the list read with after each key, each prepared, run and read value by value.
qint64 spustHole(const QList<DotazSeznamu> &dotazy) {
  const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
  qint64 hodnot = 0;
  for (const DotazSeznamu &d : dotazy) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(d.sql);
    for (const QVariant &v : d.hodnoty)
      q.addBindValue(v);
    q.exec();
    const int n = q.record().count();
    while (q.next())
      for (int i = 0; i < n; ++i)
        hodnot += q.value(i).isValid();
  }
  return hodnot;
}

// Four typed keys, each refreshing the list (rows read, the grid's model refilled, the current row set, the
// doctors' field completed; painted with the second argument 1), against the four statements the list read with
// run bare; alternately, the median round's ratio. Range 0: workplaces, 1: doctors.
void BM_HledaniPomer(benchmark::State &state) {
  const Seznam s = otevri(int(state.range(0)));
  const bool vykreslit = state.range(1) != 0;
  s.pole->setFocus();
  QList<DotazSeznamu> dotazy;
  for (const QChar c : s.slovo) {
    QTest::sendKeyEvent(QTest::Click, s.pole, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    dotazy << s.okno->Dotaz();
  }
  const int radku = s.okno->Radky().pocet();
  vyprazdni(s);
  qint64 hodnot = 0;
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        41, [&] { pis(s, vykreslit); }, [&] { hodnot += spustHole(dotazy); },
                                        [&] { vyprazdni(s); }));
  benchmark::DoNotOptimize(hodnot);
  state.SetLabel(std::string(state.range(0) == 0 ? "workplaces" : "doctors") + (vykreslit ? ", painted" : "") + ", " +
                 std::to_string(radku) + " rows after 4 keys: " + dotazy.value(0).sql.toStdString());
}
BENCHMARK(BM_HledaniPomer)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, priprava, uklid); }
