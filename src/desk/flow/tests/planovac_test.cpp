// The planner by control names: columns of books and days, painted working time with day rows opened and returned,
// items dragged into the past, to another book, and against another workstation's lock.
#include "desk/flow/tests/flow_fixture.h"

#include "desk/flow/HX_U_DESK01D.h"
#include "desk/flow/HX_U_DESK0DN.h"
#include "desk/flow/HX_U_OBJ03.h"
#include "desk/flow/okna_objednavek.h"
#include "desk/flow/planovac.h"

#include "core/data/Parametry.h"
#include "ui/katalog/katalog_oken.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace hx::objednavky;
using namespace hx::objednavky::testing;

namespace {

// Cells are recognised as working time by exact comparison with this colour, so a change of the
// planner's painting has to be repeated here.
const QColor kPracovni(213, 225, 242);

// The fixture owns the parameters and lends a raw pointer to the data module. The planner window
// is a global, so it has to be closed between tests, while those parameters are still in place.
class Planovac : public FlowSuite {
protected:
  void SetUp() override {
    FlowSuite::SetUp();
    if (HasFatalFailure())
      return;
    RegistrujOknaObjednavek();
    parametry = std::make_unique<TParametry>();
    // The switch is set before any test opens the planner, so the window is built with the new
    // schedule already on.
    parametry->Rec_Parametry.ObjednavkyPouzivatNovyRozvrh = true;
    dm->Akt_Parametry = parametry.get();
  }
  void TearDown() override {
    // The window goes first and pending events are processed before the parameters are taken away,
    // so nothing handled on closing finds the pointer already null.
    if (HX_F_DESK01D)
      HX_F_DESK01D->Zavri();
    zpracuj();
    dm->Akt_Parametry = nullptr;
    FlowSuite::TearDown();
  }
  // Opens the planner at a fixed size and lets the layout settle. The mouse positions used by the
  // tests are computed from the cells, so they are valid only after that.
  THX_F_DESK0DN *planovac() {
    Vytvor_HX_F_DESK01D();
    EXPECT_TRUE(HX_F_DESK01D && HX_F_DESK01D->HX_FR_DESK0DN);
    HX_F_DESK01D->UkazObjednavky();
    HX_F_DESK01D->Okno()->resize(1366, 700);
    HX_F_DESK01D->resize(1366, 700);
    zpracuj();
    return HX_F_DESK01D->HX_FR_DESK0DN;
  }
  /// Drags from the middle of one cell to another with the mouse.
  static void tahni(TPlanovac *p, int sloupec, int bunka, int naSloupec, int naBunku) {
    // The events are sent to the viewport, which is the widget that receives the mouse in a scroll
    // area. The move between press and release is what makes it a drag and not a click.
    QWidget *v = p->viewport();
    QTest::mousePress(v, Qt::LeftButton, {}, p->StredBunky(sloupec, bunka));
    QTest::mouseMove(v, p->StredBunky(naSloupec, naBunku));
    QTest::mouseRelease(v, Qt::LeftButton, {}, p->StredBunky(naSloupec, naBunku));
  }
  // Counts the cells of one column painted as working time; the tests compare it with the number
  // of cells their intervals should cover.
  static int pracovnichBunek(TPlanovac *p, int sloupec) {
    int n = 0;
    for (int b = 0; b < TPlanovac::PocetBunek; ++b)
      n += p->BarvaBunky(sloupec, b) == kPracovni;
    return n;
  }
  std::unique_ptr<TParametry> parametry;
};

TEST_F(Planovac, SloupceKnihKratDnuAPracovniDoba) {
  const QDate po = pristi(1, 1);
  // Both intervals belong to Monday and to the first book, so only column 0 is expected to be
  // painted; column 1 is the same book on Tuesday.
  tydenni(knihaA, 0, 1, "08:00", "12:00");
  tydenni(knihaA, 0, 1, "13:00", "17:00");
  THX_F_DESK0DN *f = planovac();
  // Columns go by book first and by day within the book: with three days, 0 to 2 are the first
  // book and 3 to 5 the second.
  f->NastavDny({po, po.addDays(1), po.addDays(2)});
  EXPECT_EQ(f->PL_Planner->PocetSloupcu(), 6) << "dvě knihy × tři dny";
  snimek(HX_F_DESK01D, QStringLiteral("DESK0DN"), QSize(1366, 680));
  // The calendars name months and days short, in Czech, also after a page turn.
  auto *kal = f->findChild<QCalendarWidget *>(QStringLiteral("PL_CalGroup2"));
  ASSERT_TRUE(kal);
  kal->setCurrentPage(2026, 3);
  auto *mesic = kal->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_TRUE(mesic);
  mesic->repaint();
  EXPECT_EQ(mesic->text(), QStringLiteral("bře"));
  QStringList mesice;
  for (QAction *a : mesic->menu()->actions())
    mesice << a->text();
  EXPECT_EQ(mesice.join(u' '), QStringLiteral("led úno bře dub kvě čvn čvc srp zář říj lis pro"));
  const auto *dny = kal->findChild<QTableView *>();
  ASSERT_TRUE(dny);
  QStringList nazvyDnu;
  // The calendar's model has the day names in row 0, and its column 0 belongs to the week numbers,
  // so the days start at column 1.
  for (int c = 1; c <= 7; ++c)
    nazvyDnu << dny->model()->index(0, c).data().toString();
  EXPECT_EQ(nazvyDnu.join(u' '), QStringLiteral("po út st čt pá so ne"));
  // The weekly intervals paint from the cell of the start to the cell of the end.
  EXPECT_EQ(pracovnichBunek(f->PL_Planner, 0), 17 + 17);
  EXPECT_EQ(f->PL_Planner->BarvaBunky(0, 32), kPracovni);
  EXPECT_EQ(f->PL_Planner->BarvaBunky(0, 31), QColor(Qt::white));
  EXPECT_EQ(pracovnichBunek(f->PL_Planner, 1), 0) << "úterý bez pracovní doby";
  f->LV_ObjednaciKnihy->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(f->PL_Planner->PocetSloupcu(), 3);

  // A day row 09:00–12:00, then 10:00–11:00 opened over it: only the new one is working time.
  odpovedi.odpovedi = {QMessageBox::Yes, QMessageBox::Yes};
  f->PL_Planner->VyberBunky(0, 36, 48);
  f->Act_OtevritOrdinacniDobu->trigger();
  f->PL_Planner->VyberBunky(0, 40, 44);
  f->Act_OtevritOrdinacniDobu->trigger();
  // The second opening replaces the first instead of adding to it, so one dated row remains. While
  // it exists the weekly hours of that day are not painted, which is why cell 32 turns white.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from CisObjednaciKnihyPracovniDoba where datum is not null")), 1);
  EXPECT_EQ(pracovnichBunek(f->PL_Planner, 0), 5) << "10:00 až 11:00";
  EXPECT_EQ(f->PL_Planner->BarvaBunky(0, 32), QColor(Qt::white));
  // Day rows apply only in the planner: the day list keeps the weekly hours.
  EXPECT_EQ(PlatnaPracovniDoba(NactiPracovniDobu(db(), knihaA), po).size(), 2);
  odpovedi.odpovedi = {QMessageBox::No};
  // Any cell of the day is enough to return it to the weekly hours. The selection is made again
  // before each attempt, so that both start from the same state.
  f->PL_Planner->VyberBunky(0, 40, 40);
  f->Act_NavratStandardniOdrinacniDoby->trigger();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from CisObjednaciKnihyPracovniDoba where datum is not null")), 1) << "Ne";
  odpovedi.odpovedi = {QMessageBox::Yes};
  f->PL_Planner->VyberBunky(0, 40, 40);
  f->Act_NavratStandardniOdrinacniDoby->trigger();
  EXPECT_EQ(pracovnichBunek(f->PL_Planner, 0), 34) << "zpět týdenní intervaly";
}

// The set of books changes while the planner is open. What the user unticked has to survive the
// reload, and the chosen days stay as they were.
TEST_F(Planovac, ZmenaPrirazeniKnihUzivateliObnoviSloupceAZachovaOdskrtnute) {
  const QDate po = pristi(1, 1);
  THX_F_DESK0DN *f = planovac();
  f->NastavDny({po, po.addDays(1)});
  ASSERT_EQ(f->LV_ObjednaciKnihy->topLevelItemCount(), 2);
  f->LV_ObjednaciKnihy->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  ASSERT_EQ(f->PL_Planner->PocetSloupcu(), 2);
  // The user's books change elsewhere (the user's editor): book C is given, book A taken away.
  const QUuid knihaC = kniha(QStringLiteral("C"), QStringLiteral("Gynekologie"), {});
  sql(QStringLiteral("delete from UsersNastaveni where typPar = 'OBJKNIHY' and par = 'A'"));
  // The change was made directly in the database, so the window has to be told. The callback in
  // the window catalogue is called here by hand, and it has to refresh the list and the columns
  // together.
  const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_DESK01D"));
  ASSERT_TRUE(r && r->zmenaPrirazeni);
  r->zmenaPrirazeni();
  QStringList knihy;
  for (int i = 0; i < f->LV_ObjednaciKnihy->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *it = f->LV_ObjednaciKnihy->topLevelItem(i);
    knihy << it->text(1) + (it->checkState(0) == Qt::Checked ? QStringLiteral("+") : QStringLiteral("-"));
  }
  // Each book is written as its code with a plus when ticked and a minus when not, so one
  // comparison covers the order, the removed book and the ticks.
  EXPECT_EQ(knihy, (QStringList{"B-", "C+"})) << "the unticked book stays unticked, the new one comes ticked";
  ASSERT_EQ(f->PL_Planner->PocetSloupcu(), 2) << "book C over two days";
  // Book B is still listed but has no columns, so the ticked book C starts at column 0.
  EXPECT_EQ(f->KnihaSloupce(0), knihaC);
  EXPECT_EQ(f->DenSloupce(1), po.addDays(1));
}

TEST_F(Planovac, TazeniDoHistorieDoJineKnihyAZamek) {
  const QDate dnes = QDate::currentDate();
  const QDate zitra = dnes.addDays(1);
  const QUuid id = objednavka(knihaA, v(zitra, "09:00"), 30);
  THX_F_DESK0DN *f = planovac();
  // Yesterday and tomorrow give four columns: 0 and 1 are book A, 2 and 3 are book B. The booking
  // for tomorrow in book A therefore stands in column 1.
  f->NastavDny({dnes.addDays(-1), zitra});
  TPlanovac *p = f->PL_Planner;
  ASSERT_EQ(p->PocetSloupcu(), 4);
  ASSERT_EQ(p->Polozky().size(), 1);
  EXPECT_EQ(p->Polozky()[0].sloupec, 1);

  // Cell 36 is 09:00, so only the day changes. The refusal has to show in both places: the item
  // goes back to its column and the stored start stays the same.
  tahni(p, 1, 36, 0, 36);
  EXPECT_EQ(texty().back(), QStringLiteral("Pacienty nelze objednávat do historie!"));
  ASSERT_EQ(p->Polozky().size(), 1);
  EXPECT_EQ(p->Polozky()[0].sloupec, 1) << "položka zpět na svém místě";
  EXPECT_EQ(hodnota(QStringLiteral("select zacatekOsetreni from Objednavky")).toDateTime(), v(zitra, "09:00"));

  // A single drag changes both the book and the time: column 3 is tomorrow in book B and cell 40
  // is 10:00. The length of thirty minutes is not affected.
  tahni(p, 1, 36, 3, 40);
  EXPECT_EQ(hodnota(QStringLiteral("select knihaId from Objednavky")).toString(), knihaB.toString(QUuid::WithoutBraces));
  EXPECT_EQ(hodnota(QStringLiteral("select zacatekOsetreni from Objednavky")).toDateTime(), v(zitra, "10:00"));
  EXPECT_EQ(hodnota(QStringLiteral("select dobaOsetreni from Objednavky")).toInt(), 30);
  EXPECT_EQ(p->Polozky()[0].sloupec, 3);

  // The lock must be held by another session, as a connection does not block itself.
  QSqlDatabase jina = hx::data::OtevriSpojeni(QStringLiteral("jina_planovac"), database().host(), -1, database().name(), {}, {});
  {
    // The block ends the transaction, and with it the lock, before the connection is closed and
    // before the booking is stretched below.
    hx::data::Transakce t(jina);
    hx::data::spust(jina, QStringLiteral("select * from Objednavky where id = ? for update"), {id.toString(QUuid::WithoutBraces)});
    // Earlier notices are dropped so that the count of one belongs to this drag.
    zamceno.clear();
    tahni(p, 3, 40, 3, 44);
    EXPECT_EQ(zamceno.size(), 1) << "hláška o zamčeném záznamu";
  }
  jina.close();
  EXPECT_EQ(hodnota(QStringLiteral("select zacatekOsetreni from Objednavky")).toDateTime(), v(zitra, "10:00"));

  // Stretching the lower edge lengthens the booking; cancelling keeps it as an invalid row.
  const QRect r = p->ObdelnikPolozky(p->Polozky()[0]);
  QTest::mousePress(p->viewport(), Qt::LeftButton, {}, QPoint(r.center().x(), r.bottom() - 1));
  QTest::mouseMove(p->viewport(), p->StredBunky(3, 43));
  QTest::mouseRelease(p->viewport(), Qt::LeftButton, {}, p->StredBunky(3, 43));
  EXPECT_EQ(hodnota(QStringLiteral("select dobaOsetreni from Objednavky")).toInt(), 60);
  // Cancelling works on the selected item, so the booking is picked by its id first. The planner
  // then stops showing it, although its row remains in the table.
  p->VyberPolozku(id.toString(QUuid::WithoutBraces));
  odpovedi.odpovedi = {QMessageBox::Yes};
  f->Act_ZruseniObjednavky->trigger();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Objednavky where neplatna = 1")), 1);
  EXPECT_TRUE(p->Polozky().isEmpty());
}

TEST_F(Planovac, ObjednaniPacientaZacneNovouObjednavku) {
  THX_F_DESK0DN *f = planovac();
  f->VyberTyden(pristi(1, 1));
  EXPECT_EQ(f->VybraneDny().size(), 5) << "pondělí až pátek";
  EXPECT_EQ(f->VybraneDny().first().dayOfWeek(), 1);
  bool otevreno = false;
  // The handler is prepared before the booking window is requested and closes it again as soon as
  // it opens; the flag proves that it really did.
  poOtevreniOkna<THX_F_OBJ03>([&otevreno](THX_F_OBJ03 *e) {
    otevreno = true;
    e->Act_Zavrit->trigger();
  });
  HX_F_DESK01D->ObjednaniPacienta();
  EXPECT_TRUE(otevreno);
}

// Bookings that meet in a column stand side by side, each whole; one alone keeps the column's width.
TEST(PlanovacMrizka, PrekryteObjednavkyStojiVedleSebe) {
  TPlanovac p;
  p.resize(800, 600);
  p.NastavSloupce({QStringLiteral("a"), QStringLiteral("b")}, {}, 1);
  // Times are minutes from midnight, so 540 is 09:00 and 570 is 09:30.
  const auto polozka = [](const char *klic, int sloupec, int od, int doMinuty) {
    TPlanovac::Polozka x;
    x.klic = QLatin1String(klic);
    x.sloupec = sloupec;
    x.od = od;
    x.doMinuty = doMinuty;
    return x;
  };
  // 09:00–09:30 and 09:15–09:45 meet; 09:40 for 6 minutes shows a cell high and meets the second one only;
  // 10:00 in the other column and 11:00 stand alone.
  p.NastavPolozky({polozka("a", 0, 540, 570), polozka("b", 0, 555, 585), polozka("c", 0, 580, 586),
                   polozka("d", 1, 600, 630), polozka("e", 0, 660, 690)});
  const auto obdelnik = [&p](int i) { return p.ObdelnikPolozky(p.Polozky()[i]); };
  EXPECT_EQ(obdelnik(0).width(), obdelnik(1).width());
  EXPECT_FALSE(obdelnik(0).intersects(obdelnik(1)));
  // The third booking runs from minute 580 to 586 but is drawn over the whole cell from 570 to
  // 585. It therefore meets the second, which ends at 585, and not the first, which ends at 570,
  // and can reuse the first lane.
  EXPECT_FALSE(obdelnik(1).intersects(obdelnik(2)));
  EXPECT_EQ(obdelnik(2).left(), obdelnik(0).left()) << "první pruh je po 09:30 volný";
  EXPECT_EQ(obdelnik(3).width(), obdelnik(4).width());
  // Two lanes share the column's width in whole pixels, so an odd width leaves one over: 301
  // pixels would give two lanes of 150 and one spare.
  EXPECT_EQ(obdelnik(4).width(), 2 * obdelnik(0).width() + (obdelnik(4).width() % 2));
}

} // namespace
