// Materials and patient groups: a material's price period, its checks in order, the locked row shown in the
// detail, the search that follows the sort; groups unique within their workplace and the restricted pick.
#include "codebooks/practice/HX_U_MAT01.h"
#include "codebooks/practice/HX_U_SKU01.h"
#include "codebooks/practice/kontroly.h"
#include "codebooks/practice/vybery_ciselniku.h"

#include "ciselnik_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QDoubleSpinBox>

namespace {

using namespace hx::ciselniky;
using hx::ciselniky::testing::poOtevreni;

TDateTime den(int d, int m, int r) { return TDateTime::fromDate(r, m, d); }

// The tables are emptied before each test, so the row counts and the id queries without a
// condition see just what the test itself inserted.
class Materialy : public hx::ciselniky::testing::CiselnikSuite {
protected:
  void SetUp() override {
    CiselnikSuite::SetUp();
    sql("delete from CisMaterial");
    sql("delete from CisSkupinyPacientu");
    sql("delete from CisMerneJednotky");
    // The units a material may use. A later test stores the unit XX, which is deliberately not
    // among them.
    sql("insert into CisMerneJednotky (kod, hodnota) values ('KS', 'kus'), ('ML', 'mililitr')");
  }
};

TEST_F(Materialy, APriceChangesByClosingOneRowAndAddingAnother) {
  sql("insert into CisMaterial (kod, datz, datu, naz, mjd, cena) values ('A1', '2020-01-01', '9999-12-31', 'Gáza', 'KS', 12)");
  const qint32 id = hodnota("select id from CisMaterial").toInt();
  // Id 0 stands for a row not yet stored, so the stored A1 counts as another row. Its period is
  // open-ended and overlaps the new one from 2024-01-01.
  TRec_CisMaterial r{0, "A1", den(1, 1, 2024), TDateTime::openEnd(), "Gáza", "KS", Currency(15)};
  EXPECT_EQ(KontrolaMaterialu(db(), r).text, "Zadaný kód materiálu již existuje!");
  // Closing the old price on 2023-12-31, the day before the new one starts, removes the overlap.
  // End dates are inclusive, so adjacent periods may share a code.
  sql("update CisMaterial set datu = '2023-12-31'");
  EXPECT_TRUE(KontrolaMaterialu(db(), r).ok());
  // A missing date points at its own field, while a reversed period points at E_Datz. The last
  // case takes over the stored row's id and start: it overlaps that row, yet passes because a row
  // is not compared with itself.
  struct Pripad {
    std::function<void(TRec_CisMaterial &)> zmena;
    const char *chyba;
    const char *pole;
  } pripady[] = {
      {[](TRec_CisMaterial &m) { m.naz.clear(); }, "Název materiálu musí být vyplněn!", "E_naz"},
      {[](TRec_CisMaterial &m) { m.datz = TDateTime(); }, "Chybně zadané období platnosti!", "E_Datz"},
      {[](TRec_CisMaterial &m) { m.datu = TDateTime(); }, "Chybně zadané období platnosti!", "E_Datu"},
      {[](TRec_CisMaterial &m) { m.datu = den(1, 1, 2023); }, "Chybně zadané období platnosti!", "E_Datz"},
      {[](TRec_CisMaterial &m) { m.mjd.clear(); }, "Měrná jednotka musí být vyplněna!", "CB_Mjd"},
      {[](TRec_CisMaterial &m) { m.cena = Currency(); }, "Cena materiálu musí být vyplněna!", "E_Cena"},
      {[id](TRec_CisMaterial &m) { m.id = id; m.datz = den(1, 1, 2020); }, "", ""},
  };
  for (const Pripad &p : pripady) {
    // The copy keeps one case's change out of the next.
    TRec_CisMaterial m = r;
    p.zmena(m);
    EXPECT_EQ(KontrolaMaterialu(db(), m).text, QString::fromUtf8(p.chyba)) << p.pole;
    EXPECT_EQ(KontrolaMaterialu(db(), m).pole, QString::fromLatin1(p.pole));
  }
}

TEST_F(Materialy, TheDetailShowsTheLockedRowAndTheSearchFollowsTheSort) {
  sql("insert into CisMaterial (kod, datz, datu, naz, mjd, cena) values ('A1', '2020-01-01', '9999-12-31', '1 gáza', 'KS', 12), "
      "('B2', '2020-01-01', '9999-12-31', 'Obvaz', 'XX', 3)");
  Vytvor_HX_F_MAT01();
  THX_F_MAT01 *s = HX_F_MAT01;
  s->ZobrazCiselnik();
  // The digit finds the name "1 gáza". Under the sort by name the 1 in code A1 plays no part.
  QTest::keyClicks(s->E_Vyber, "1");
  EXPECT_EQ(s->Radky().pocet(), 1);
  EXPECT_EQ(s->Radky().hodnota(0, "kod").toString(), "A1") << "sorted by name, digits search names";
  s->E_Vyber->clear();
  // Another workstation changes the row after the list was read.
  sql("update CisMaterial set naz = 'Gáza sterilní' where kod = 'A1'");
  // The dialog must show the name changed in the database a moment ago, not the one the list had
  // read.
  poOtevreni<THX_F_MAT03>(HX_F_MAT03, [](THX_F_MAT03 *d) {
    EXPECT_EQ(d->E_naz->text(), "Gáza sterilní");
    EXPECT_EQ(d->CB_Mjd->currentText(), "KS - kus");
    EXPECT_DOUBLE_EQ(d->E_Cena->value(), 12.0);
    d->Act_Zavrit->trigger();
  });
  s->Obnov(hodnota("select id from CisMaterial where kod = 'A1'"));
  s->Act_Oprava->trigger();
  poOtevreni<THX_F_MAT03>(HX_F_MAT03, [](THX_F_MAT03 *d) {
    // Unit XX has no entry to select, so the box stays empty and the save is refused as if no unit
    // had been given.
    EXPECT_EQ(d->CB_Mjd->currentIndex(), -1) << "a unit the codebook lacks";
    d->Act_Ulozit->trigger();
    d->Act_Zavrit->trigger();
  });
  s->Obnov(hodnota("select id from CisMaterial where kod = 'B2'"));
  s->Act_Oprava->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Měrná jednotka musí být vyplněna!"}));
}

TEST_F(Materialy, GroupsAreUniqueWithinTheirWorkplaceAndThePickKeepsItsWorkplace) {
  sql("delete from CisPracoviste");
  // P10 begins with P1, which lets the pick below show that its workplace filter matches a prefix.
  sql("insert into CisPracoviste (kod, naz) values ('P1', 'První'), ('P10', 'Desáté'), ('P2', 'Druhé')");
  sql("insert into CisSkupinyPacientu (pracoviste, kod, naz) values ('P1', 'A', 'Astmatici'), ('P2', 'A', 'Alergici'), "
      "('P10', 'B', 'Batolata'), ('P2', 'C', 'Cukrovka')");
  const qint32 c = hodnota("select id from CisSkupinyPacientu where kod = 'C'").toInt();
  EXPECT_TRUE(KontrolaSkupinyPacientu(db(), {0, "P1", "C", "Cukr"}).ok()) << "the same code under another workplace";
  EXPECT_EQ(KontrolaSkupinyPacientu(db(), {0, "P1", "A", "Nová"}).text,
            "Zadaný kód skupiny pacientů již existuje v kombinaci se zadaným pracovištěm!");
  // Group C of P2 is edited into code A of P1, where Astmatici already has that code. Keeping its
  // own id does not excuse a clash with another row.
  EXPECT_EQ(KontrolaSkupinyPacientu(db(), {c, "P1", "A", "Cukr"}).pole, "E_Kod") << "moved onto a workplace that has it";
  EXPECT_EQ(KontrolaSkupinyPacientu(db(), {0, "XX", "A", "Nová"}).text, "Zadaný kód pracoviště neexistuje!");

  // Registered before VyberCisSkupPac opens the form. In the pick the workplace is given by the
  // caller and its search field is locked.
  poOtevreni<THX_F_SKU01>(HX_F_SKU01, [](THX_F_SKU01 *v) {
    EXPECT_FALSE(v->E_VyberPracovisteNaz->isEnabled());
    QStringList pracoviste;
    for (int i = 0; i < v->Radky().pocet(); ++i)
      pracoviste << v->Radky().hodnota(i, "pracoviste").toString();
    EXPECT_EQ(pracoviste, QStringList({"P1", "P10"})) << "a prefix of the workplace code";
    QTest::keyClicks(v->E_VyberNazev, "B");
    EXPECT_EQ(v->E_VyberNazev->text(), "Batolata");
    // Enter on the grid takes the current row, Batolata, which the search has just reached, and
    // returns it to the caller in r.
    QTest::keyClick(v->G_Ciselnik, Qt::Key_Return);
  });
  TRec_CisSkupPac r;
  ASSERT_TRUE(VyberCisSkupPac(r, "P1"));
  EXPECT_EQ(r.naz, "Batolata");

  // The same form opened as a plain codebook leaves the workplace search free.
  Vytvor_HX_F_SKU01();
  THX_F_SKU01 *s = HX_F_SKU01;
  s->ZobrazCiselnik();
  EXPECT_TRUE(s->E_VyberPracovisteNaz->isEnabled());
  QTest::keyClicks(s->E_VyberPracovisteNaz, "P2");
  EXPECT_EQ(s->Radky().pocet(), 2);
  s->NastavTrideni(THX_F_SKU01::TrideniKod);
  EXPECT_EQ(s->E_VyberPracovisteKod->text(), "P2") << "the workplace search moves to the shown panel";
  EXPECT_EQ(s->Radky().pocet(), 2);
  // Both filters hold together: P2 leaves codes A and C, and a lower-case c finds the upper-case
  // code.
  QTest::keyClicks(s->E_VyberKod, "c");
  EXPECT_EQ(s->Radky().pocet(), 1);
}

} // namespace
