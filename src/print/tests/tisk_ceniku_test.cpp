// The price-list printout from its entry: the settings dialog, then the items valid on the chosen day in the
// chosen order through the built-in template, whatever the price list's window shows.
#include "print/HX_U_REP92.h"
#include "print/tiskove_okno.h"
#include "tisk_fixture.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>
#include <QtCore/QTimer>

using namespace hx::tisk::testing;

namespace {

class TiskCenikuOkno : public TiskSuite {
protected:
  /// The texts of the prepared report that are item codes of the fixture, in page order.
  QStringList kody() const {
    QStringList out;
    for (const auto &s : host->FR_Report.Pripravena.strany)
      for (const auto &p : s.polozky)
        for (const QString &r : p.radky)
          if (r == "0901" || r == "0902" || r == "0903")
            out << r;
    return out;
  }
};

TEST_F(TiskCenikuOkno, ListsTheItemsValidOnTheChosenDayInTheChosenOrder) {
  sql("delete from Cenik where kod in ('0901', '0902', '0903')");
  sql("insert into Cenik (id, kod, datz, datu, naz, cena, kodMeny) values "
      "(gen_random_uuid(), '0901', '2010-01-01', '2019-12-31', 'Zubní kartáček', 50, 'CZK'), "
      "(gen_random_uuid(), '0902', '2015-01-01', '9999-12-31', 'Bělení zubů', 3000, 'CZK'), "
      "(gen_random_uuid(), '0903', '2020-01-01', '9999-12-31', 'Anestezie', 200, 'CZK')");
  NactiTiskoveSablony();
  ASSERT_TRUE(bool(hx::session::vstupyOken().tiskCeniku)) << "the price list's print entry is filled";
  // A failed printout keeps its window open for the user: the test closes it and fails on the message.
  QTimer hlidac;
  hlidac.setInterval(5);
  QObject::connect(&hlidac, &QTimer::timeout, [this] {
    if (zpravy.empty() || zpravy.back().first != "Tisk ceníku")
      return;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *o = w->findChild<TTiskoveOkno *>(); o && o->isVisible())
        o->B_Zavrit->click();
  });
  hlidac.start();

  poOtevreni<THX_F_REP95>(HX_F_REP95, [](THX_F_REP95 *d) {
    d->E_PlatnostKeDni->setDate(QDate(2016, 6, 1));
    d->RB_TrideniNazev->setChecked(true);
    d->B_OK->click();
  });
  hx::session::vstupyOken().tiskCeniku();
  EXPECT_EQ(nahledu, 1);
  EXPECT_EQ(host->FR_Report.Name, "Ceník");
  EXPECT_EQ(kody(), QStringList({"0902", "0901"})) << "valid on 1.6.2016, by name";

  poOtevreni<THX_F_REP95>(HX_F_REP95, [](THX_F_REP95 *d) { d->B_OK->click(); });
  hx::session::vstupyOken().tiskCeniku();
  EXPECT_EQ(kody(), QStringList({"0902", "0903"})) << "valid today, by code";

  // Cancelled settings print nothing.
  poOtevreni<THX_F_REP95>(HX_F_REP95, [](THX_F_REP95 *d) { d->Zavri(); });
  hx::session::vstupyOken().tiskCeniku();
  EXPECT_EQ(nahledu, 2);
  EXPECT_TRUE(zpravy.empty()) << zpravy.front().second.toStdString();
}

} // namespace
