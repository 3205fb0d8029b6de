// Surgeries and laboratories: the GUID-keyed variant, the surgery's account series with their read rules,
// the cost calculations that keep a surgery, and the pick from the search field.
#include "codebooks/practice/HX_U_LAB01.h"
#include "codebooks/practice/HX_U_ORD01.h"
#include "codebooks/practice/vybery_ciselniku.h"

#include "ciselnik_fixture.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkSpinEdit.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabWidget>

namespace {

using namespace hx::ciselniky;
using hx::ciselniky::testing::poOtevreni;

class Ordinace : public hx::ciselniky::testing::CiselnikSuite {
protected:
  // Kalkulace is emptied too, because a calculation that names a surgery blocks its deletion.
  void SetUp() override {
    CiselnikSuite::SetUp();
    sql("delete from CisOrdinace");
    sql("delete from CisLaboratore");
    sql("delete from CisParametry");
    sql("delete from Kalkulace");
  }
  // Creates the list form, shows it and hands back the global pointer that Vytvor_HX_F_ORD01 sets.
  THX_F_ORD01 *seznam() {
    Vytvor_HX_F_ORD01();
    HX_F_ORD01->ZobrazCiselnik();
    return HX_F_ORD01;
  }
  static int pocet(const QString &s) { return hodnota(s).toInt(); }
  /// A new surgery through the detail, with the given bounds of its series.
  void novaOrdinace(THX_F_ORD01 *s, const char *kod, int od, int do_) {
    // The step is registered here and runs when Act_Novy below opens the detail. The bounds and
    // the code are captured by value.
    poOtevreni<THX_F_ORD03>(HX_F_ORD03, [kod, od, do_](THX_F_ORD03 *d) {
      EXPECT_TRUE(d->CB_SamostatnaRadaUctu->isChecked());
      EXPECT_FALSE(d->CB_BezhotovostniDoklady->isChecked());
      // Typed key by key instead of set as text, so that the field's own input handling turns "o1"
      // into "O1".
      QTest::keyClicks(d->E_Kod, kod);
      d->E_Naz->setText("Ordinace");
      d->E_Ucty_Od->setValue(od);
      d->E_Ucty_Do->setValue(do_);
      d->Act_Ulozit->trigger();
      // A successful save closes the detail. After a refused one it is still visible and must be
      // closed before the caller can go on.
      if (d->isVisible())
        d->Act_Zavrit->trigger();
    });
    s->Act_Novy->trigger();
  }
};

TEST_F(Ordinace, NewSurgeryStoresItsSeriesAndADeletedOneTakesItsSeriesAlong) {
  THX_F_ORD01 *s = seznam();
  // Equal bounds form a valid series: 10 to 10 is accepted and stored.
  novaOrdinace(s, "o1", 10, 10);
  EXPECT_EQ(hodnota("select kod from CisOrdinace").toString(), "O1") << "typed in upper case";
  // Joining the rows in name order gives one fixed text, so a surplus, absent or differently
  // written parameter fails the comparison. Booleans are stored as True and False.
  EXPECT_EQ(hodnota("select string_agg(parName || '=' || parValue, ',' order by parName) from CisParametry "
                    "where ciselnik = 'CisOrdinace' and kod = 'O1'")
                .toString(),
            "BEZHOTOVOSTNI_DOKL=False,SAMOSTATNA_RADA_UCTU=True,UCETDO=10,UCETOD=10");

  // The calculation refers to the surgery by its code, not its id, and blocks the deletion until
  // it is removed.
  sql("insert into Kalkulace (id, kodOrd) values (gen_random_uuid(), 'O1')");
  s->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení ordinace"), QStringList({"Ordinace nelze zrušit z důvodu existence záznamu min. kalkulace!"}));
  EXPECT_EQ(pocet("select count(*) from CisOrdinace"), 1);
  sql("delete from Kalkulace");
  s->Act_Zrus->trigger();
  EXPECT_EQ(pocet("select count(*) from CisOrdinace"), 0);
  EXPECT_EQ(pocet("select count(*) from CisParametry where ciselnik = 'CisOrdinace'"), 0)
      << "no series is left for a new surgery of the same code to read";
}

TEST_F(Ordinace, StoredSeriesReadByTheirRulesAndTheBoundsAreCheckedAlways) {
  sql("insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'O1', 'První'), (gen_random_uuid(), 'O2', 'Druhá')");
  // O1 gets no parameter rows at all and O2 two unreadable ones, so the fallback for an absent
  // value and the one for a bad value are seen separately.
  sql("insert into CisParametry (ciselnik, kod, typPar, parName, parValue) values "
      "('CisOrdinace', 'O2', 'CISRAD_UCTY', 'SAMOSTATNA_RADA_UCTU', 'ano'), "
      "('CisOrdinace', 'O2', 'CISRAD_UCTY', 'UCETOD', 'x')");
  // Without rows the separate series is off and the bounds span 1 to 9999999. A new surgery
  // differs, as its detail starts with the box checked.
  const TUctyOrdinace bez = NactiUctyOrdinace(db(), "O1");
  EXPECT_FALSE(bez.samostatnaRada);
  EXPECT_EQ(bez.od, 1);
  EXPECT_EQ(bez.do_, 9999999);
  const TUctyOrdinace necitelne = NactiUctyOrdinace(db(), "O2");
  EXPECT_TRUE(necitelne.samostatnaRada) << "a value that is not a Boolean text reads checked";
  // The text "x" is no number, so the lower bound falls back to 1.
  EXPECT_EQ(necitelne.od, 1);

  THX_F_ORD01 *s = seznam();
  s->Obnov(hodnota("select id from CisOrdinace where kod = 'O1'"));
  poOtevreni<THX_F_ORD03>(HX_F_ORD03, [](THX_F_ORD03 *d) {
    EXPECT_TRUE(d->E_Kod->isReadOnly());
    EXPECT_FALSE(d->CB_SamostatnaRadaUctu->isChecked());
    EXPECT_FALSE(d->E_Ucty_Od->isEnabled());
    // The bounds are disabled but can still be set from code. 5 to 4 is refused although the
    // separate series is off, so the check does not depend on the switch.
    d->E_Ucty_Od->setValue(5);
    d->E_Ucty_Do->setValue(4);
    d->Act_Ulozit->trigger();
    // The refusal brings the page with the wrong bound to the front.
    EXPECT_EQ(d->PC_Nastaveni->currentWidget(), d->TS_Ucty);
    // With 5 to 5 the save passes and closes the detail, so no Act_Zavrit is needed.
    d->E_Ucty_Do->setValue(5);
    d->Act_Ulozit->trigger();
  });
  s->Act_Oprava->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů").size(), 1);
  EXPECT_EQ(pocet("select count(*) from CisParametry where kod = 'O1'"), 4) << "the save writes all four rows";
  EXPECT_EQ(pocet("select count(*) from CisParametry where kod = 'O2'"), 2) << "other surgeries keep theirs";
}

TEST_F(Ordinace, EnterInTheSearchFieldChoosesOnlyInAPick) {
  sql("insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'O1', 'Chirurgie'), "
      "(gen_random_uuid(), 'O2', 'Interna')");
  THX_F_ORD01 *s = seznam();
  // In the plain list Enter neither chooses nor closes: the form still exists and stays visible.
  QTest::keyClick(s->E_Vyber, Qt::Key_Return);
  EXPECT_NE(HX_F_ORD01, nullptr);
  EXPECT_TRUE(s->isVisible());
  // The same form class now serves as a pick, opened by VyberCisOrd. "In" leads to Interna, and
  // Enter returns that row as the chosen record.
  poOtevreni<THX_F_ORD01>(HX_F_ORD01, [](THX_F_ORD01 *v) {
    QTest::keyClicks(v->E_Vyber, "In");
    QTest::keyClick(v->E_Vyber, Qt::Key_Return);
  });
  TRec_CisOrd r;
  ASSERT_TRUE(VyberCisOrd(r));
  EXPECT_EQ(r.kod, "O2");
  EXPECT_FALSE(r.id.isNull());
}

TEST_F(Ordinace, LaboratoriesKeepUniqueCodesAndEmptyDescriptionsAsNull) {
  Vytvor_HX_F_LAB01();
  THX_F_LAB01 *s = HX_F_LAB01;
  s->ZobrazCiselnik();
  // Both rounds enter the code L1. The first is stored, the second is refused and its dialog
  // closed by the visibility check.
  for (int i = 0; i < 2; ++i) {
    poOtevreni<THX_F_LAB03>(HX_F_LAB03, [](THX_F_LAB03 *d) {
      d->E_Kod->setText("L1");
      d->E_Naz->setText("Laboratoř");
      d->Act_Ulozit->trigger();
      if (d->isVisible())
        d->Act_Zavrit->trigger();
    });
    s->Act_Novy->trigger();
  }
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Zadaný kód laboratoře již existuje!"}));
  // No description is entered in the dialog. The count of 1 shows both that it is stored as null
  // and that the second laboratory was not stored.
  EXPECT_EQ(pocet("select count(*) from CisLaboratore where popis is null"), 1);
}

} // namespace
