// The quick search of the workplace and doctor lists over 10 000 rows each: one typed key refreshes the list
// (the doctors' field is completed from the first row), beside a bare list doing the same work: the key typed into
// a plain field, the statement the list read with run over the same rows and indexes, every value read into a
// plain model under the grid's columns and, in the painted rounds, a plain table view of the grid's size, columns
// and row height painted with its first row current.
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

#include "ui/infra/VkDBGrid.h"

#include <QtCore/QAbstractTableModel>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using hx::ciselniky::DotazSeznamu;
using hx::ciselniky::TSeznamCiselniku;

const int kRadku = hx::bench::rozsah(10000, 2000);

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

// The rows of a statement under the grid's columns, every value read and kept; shown as their plain texts.
class HolyModel final : public QAbstractTableModel {
public:
  QStringList pole;           ///< the grid's columns by their field names
  QList<int> mista;           ///< each grid column's place in the statement's row, -1 for none
  QList<QList<QVariant>> radky;

  int rowCount(const QModelIndex &r = {}) const override { return r.isValid() ? 0 : int(radky.size()); }
  int columnCount(const QModelIndex &r = {}) const override { return r.isValid() ? 0 : int(pole.size()); }
  QVariant data(const QModelIndex &i, int role) const override {
    if (role != Qt::DisplayRole || !i.isValid())
      return {};
    return radky.at(i.row()).value(mista.at(i.column())).toString();
  }
  QVariant headerData(int sekce, Qt::Orientation o, int role) const override {
    return o == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(pole.value(sekce)) : QVariant();
  }
  void nacti(QSqlQuery &q) {
    beginResetModel();
    radky.clear();
    const QSqlRecord r = q.record();
    const int n = r.count();
    mista.clear();
    for (const QString &p : std::as_const(pole))
      mista << r.indexOf(p);
    while (q.next()) {
      QList<QVariant> radek;
      radek.reserve(n);
      for (int i = 0; i < n; ++i)
        radek << q.value(i);
      radky << std::move(radek);
    }
    endResetModel();
  }
};

// The bare list: a plain field above a plain table view, as large as the list's field and grid, its columns as
// wide as the grid's and hidden where the grid's are.
struct HoleOkno {
  QWidget okno;
  QLineEdit *pole = nullptr;
  QTableView *tabulka = nullptr;
  HolyModel model;

  explicit HoleOkno(const Seznam &s) {
    const TVkDBGrid *grid = s.okno->G_Ciselnik;
    pole = new QLineEdit(&okno);
    pole->setGeometry(QRect(QPoint(0, 0), s.pole->size()));
    tabulka = new QTableView(&okno);
    tabulka->setGeometry(QRect(QPoint(0, s.pole->height()), grid->size()));
    tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
    tabulka->verticalHeader()->setVisible(false);
    tabulka->verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->defaultSectionSize());
    for (int i = 0; i < grid->PocetSloupcu(); ++i)
      model.pole << grid->FieldName(i);
    tabulka->setModel(&model);
    for (int i = 0; i < grid->PocetSloupcu(); ++i) {
      tabulka->horizontalHeader()->resizeSection(i, grid->SirkaSloupce(i));
      tabulka->setColumnHidden(i, !grid->JeSloupecViditelny(i));
    }
    tabulka->horizontalHeader()->setStretchLastSection(true);
    okno.resize(grid->width(), s.pole->height() + grid->height());
    okno.show();
  }

  // Each key typed into the field, its statement run into the model, the first row made current and, with
  // `vykreslit`, painted before the next key.
  void pis(const Seznam &s, const QList<DotazSeznamu> &dotazy, bool vykreslit) {
    const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
    for (int k = 0; k < dotazy.size(); ++k) {
      const QChar c = s.slovo.at(k);
      QTest::sendKeyEvent(QTest::Click, pole, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
      QSqlQuery q(db);
      q.setForwardOnly(true);
      q.prepare(dotazy.at(k).sql);
      for (const QVariant &v : dotazy.at(k).hodnoty)
        q.addBindValue(v);
      q.exec();
      model.nacti(q);
      if (!model.radky.isEmpty()) {
        tabulka->setCurrentIndex(model.index(0, 0));
        tabulka->scrollTo(model.index(0, 0));
      }
      if (vykreslit)
        hx::session::zpracujUdalosti();
    }
  }

  void vyprazdni() {
    hx::session::zpracujUdalosti();
    pole->clear();
  }
};

// Four typed keys, each refreshing the list (rows read, the grid's model refilled, the current row set, the
// doctors' field completed; painted with the second argument 1), against the bare list typed the same four keys
// with the statements the list read with; alternately, the median round's ratio. Range 0: workplaces, 1: doctors.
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
  hx::bench::over(radku > 0, "the list found no row for four keys");
  vyprazdni(s);
  HoleOkno hole(s);
  // The measured list in front, in the active main window: the other list opened before must not cover it.
  g->hlavni.activateWindow();
  g->mdi->setActiveSubWindow(s.okno->mdiSubWindow());
  hx::session::zpracujUdalosti();
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        41, [&] { pis(s, vykreslit); }, [&] { hole.pis(s, dotazy, vykreslit); },
                                        [&] {
                                          vyprazdni(s);
                                          hole.vyprazdni();
                                        }));
  state.SetLabel(std::string(state.range(0) == 0 ? "workplaces" : "doctors") + (vykreslit ? ", painted" : "") + ", " +
                 std::to_string(radku) + " rows after 4 keys: " + dotazy.value(0).sql.toStdString());
}
BENCHMARK(BM_HledaniPomer)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, priprava, uklid); }
