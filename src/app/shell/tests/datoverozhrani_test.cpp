// The data-interface release after login: switch, kept choices, stored value and warning, on a real database.
#include "app/shell/datoverozhrani.h"

#include "core/data/Parametry.h"
#include "ui/infra/zprava.h"

#include "databaze_fixture.h"

#include <QtSql/QSqlQuery>

namespace {

class DatoveRozhrani : public hx::testing::ShellDatabaseSuite {
protected:
  void SetUp() override {
    ShellDatabaseSuite::SetUp();
    hx::data::spust(dm.ADO_Spojeni(), "delete from Parametry");
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy.append(z.titulek + ": " + z.text);
      return QMessageBox::Ok;
    };
  }
  void TearDown() override {
    hx::ui::odpovedZpravy() = nullptr;
    ShellDatabaseSuite::TearDown();
  }
  QString ulozeno() {
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), "select parValue from Parametry where parName = 'datoveRozhrani'");
    return q.next() ? q.value(0).toString() : QString("<chybí>");
  }
  QStringList zpravy;
};

struct Pripad {
  QDate den;
  TDatoveRozhrani pred;
  TDatoveRozhrani po;
  bool varovani;
};

TEST_F(DatoveRozhrani, SwitchesOnlyToAReleaseValidThatDayAndKeepsAValidChoice) {
  const QString varovani = "Verze datového rozhraní: Pozor, nastavená verze datového rozhraní neodpovídá aktuálnímu "
                           "datumu!\n\nNastavte provozní parametry v nabídce Aplikace -> Uživatelské parametry.";
  const Pripad pripady[] = {
      {QDate(2025, 1, 20), DatoveRozhrani_DR62_072024, DatoveRozhrani_DR62_012025, false},
      // The window's release is not valid before 15.1.2025; the valid one stays.
      {QDate(2025, 1, 12), DatoveRozhrani_DR62_072024, DatoveRozhrani_DR62_072024, false},
      {QDate(2025, 1, 12), DatoveRozhrani_DR62_012024, DatoveRozhrani_DR62_012024, true},
      {QDate(2025, 2, 1), DatoveRozhrani_DR62_072024, DatoveRozhrani_DR62_072024, true},
      {QDate(2015, 12, 31), DatoveRozhrani_DR62_012015, DatoveRozhrani_DR62_012015, false},
      // 032018 comes first in the table but ended on 31.3.2018.
      {QDate(2018, 4, 12), DatoveRozhrani_DR62_072017, DatoveRozhrani_DR62_042018, false},
      {QDate(2018, 4, 12), DatoveRozhrani_DR62_032018, DatoveRozhrani_DR62_042018, false},
      {QDate(2025, 1, 15), DatoveRozhrani_DR62_072024, DatoveRozhrani_DR62_072024, false},
      {QDate(2025, 1, 15), DatoveRozhrani_DR62_012025, DatoveRozhrani_DR62_012025, false},
      // The user's explicit choice of the new release before the window stays, and so does it inside.
      {QDate(2025, 1, 25), DatoveRozhrani_DR62_012025, DatoveRozhrani_DR62_012025, false},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.den.toString(Qt::ISODate).toStdString());
    TParametry parametry;
    parametry.Rec_Parametry.datoveRozhrani = p.pred;
    ASSERT_TRUE(parametry.UlozParametrAktDR());
    zpravy.clear();
    EXPECT_EQ(AktualizujDatoveRozhrani(parametry, p.den), p.po != p.pred);
    EXPECT_EQ(parametry.Rec_Parametry.datoveRozhrani, p.po);
    EXPECT_EQ(ulozeno(), QString::number(int(p.po) + 1));
    KontrolaDatovehoRozhrani(parametry, p.den);
    EXPECT_EQ(zpravy, p.varovani ? QStringList{varovani} : QStringList{});
  }
}

TEST_F(DatoveRozhrani, FailedStoreKeepsTheReleaseTheDatabaseHolds) {
  TParametry parametry;
  parametry.Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_072024;
  ASSERT_TRUE(parametry.UlozParametrAktDR());
  hx::data::spust(dm.ADO_Spojeni(), "alter table Parametry add constraint bez_zmeny check (parValue <> '30')");
  EXPECT_FALSE(AktualizujDatoveRozhrani(parametry, QDate(2025, 1, 20)));
  EXPECT_EQ(parametry.Rec_Parametry.datoveRozhrani, DatoveRozhrani_DR62_072024);
  EXPECT_EQ(ulozeno(), "29");
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy[0].startsWith("Verze datového rozhraní: Novou verzi datového rozhraní se nepodařilo uložit"));
  hx::data::spust(dm.ADO_Spojeni(), "alter table Parametry drop constraint bez_zmeny");
}

} // namespace
