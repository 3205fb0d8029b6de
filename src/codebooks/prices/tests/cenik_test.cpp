// The price list: an item's checks (a code meets every type, a variant only its own, an interval wholly
// around another overlaps it), its save with laboratory prices and materials, the side panel that selects
// items by their groups, the assignment to groups, and deletions with their dependent rows.
#include "codebooks/prices/HX_U_CEN01.h"
#include "codebooks/prices/HX_U_CEN03.h"
#include "codebooks/prices/HX_U_CEN04.h"
#include "codebooks/prices/HX_U_CENSKUP01.h"
#include "codebooks/prices/cenik.h"

#include "ceny_fixture.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkListView.h"
#include "ui/infra/radiogroup.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace {

using namespace hx::ceny;
using hx::ceny::testing::den;
using hx::ciselniky::testing::poOtevreni;

// Exercises the price list in two ways: the check, load and save functions are called directly
// against the test database, and the windows are driven as a user would drive them. Each test
// starts from the rows SetUp writes, so the expected lists and counts follow from them. A dialog
// is handled by a function registered through poOtevreni before the action that opens it; once
// that action returns, the dialog's work is done and the database is queried. Answers to questions
// are queued in odpovedi beforehand, and the messages shown are read back through texty and
// zpravy.
const char *kA = "a0000000-0000-0000-0000-00000000000a";
// Fixed ids let a test name a row without looking it up: kA is item 100 with variant A, kB is the
// procedure item 01021.
const char *kB = "b0000000-0000-0000-0000-00000000000b";
const char *kSkupina1 = "51000000-0000-0000-0000-000000000001";
const char *kSkupina2 = "52000000-0000-0000-0000-000000000002";

// CenySuite supplies the session, the window catalogue and the insurers' codebooks; this class
// adds the price list's own rows and the helpers that build, read and select them.
class Cenik : public hx::ceny::testing::CenySuite {
protected:
  // The base SetUp has to run as well: it stores procedure 01021 as "Komplexní vyšetření" with 40
  // and 55.5, and dental product 0000001. The price item 01021 below is named and priced
  // differently on purpose of comparison, so a test can tell which of the two tables a value came
  // from.
  void SetUp() override {
    CenySuite::SetUp();
    // Tables that refer to items and groups are emptied before Cenik and CenikoveSkupiny, so no
    // assignment, laboratory price or material is left pointing at a deleted row.
    for (const char *t : {"CenikZarazeniPolozek", "CenikVyr", "CenikMat", "Cenik", "CenikoveSkupiny", "CisLaboratore",
                          "CisMaterial"})
      sql(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
    // Own item 100 (two variants), procedure item 01021, item 300 in no group; groups "Alfa" and "Beta".
    sql(QStringLiteral("insert into Cenik (id, typ, kod, datz, datu, naz, kodVar, nazVar, cena, kodMeny) values "
                       "('%1', null, '100', '2020-01-01', '9999-12-31', 'Konzultace', 'A', 'Krátká', 100, 'CZK'), "
                       "('%2', 'V', '01021', '2020-01-01', '9999-12-31', 'Vyšetření', null, null, 500, 'CZK'), "
                       "('c0000000-0000-0000-0000-00000000000c', null, '300', '2020-01-01', '9999-12-31', 'Potvrzení', "
                       "null, null, 50, 'EUR')")
            .arg(kA, kB));
    sql(QStringLiteral("insert into CenikoveSkupiny (id, nazev) values ('%1', 'Alfa'), ('%2', 'Beta')").arg(kSkupina1, kSkupina2));
    // Item 100 A goes into Alfa, 01021 into both groups and 300 into none. The panel test needs
    // all three situations: one assignment, two, and a missing one.
    sql(QStringLiteral("insert into CenikZarazeniPolozek (cenikId, cenikoveSkupinyId) values ('%1', '%3'), ('%2', '%3'), "
                       "('%2', '%4')")
            .arg(kA, kB, kSkupina1, kSkupina2));
    // LAB1 is the one laboratory known here, which makes any other code, such as LAB9 below, an
    // unknown one.
    sql("insert into CisLaboratore (id, kod, nazev) values (gen_random_uuid(), 'LAB1', 'Dentlab')");
    // The price 12.5 and the first valid day 2000-01-01 are both used later: 1.5 units must cost
    // 18.75, and an item valid from 1990 must be refused this material.
    sql("insert into CisMaterial (kod, datz, datu, naz, cena) values ('M01', '2000-01-01', '9999-12-31', 'Sádra', 12.5)");
  }
  // Builds an item in memory and leaves its id null, so the checks take it for a new one and
  // compare it with every stored item. A variant code brings a variant name with it, because a
  // code or a name alone would add a message the case is not about. The end parameter has an
  // underscore because do is a C++ keyword.
  static TRec_Cenik polozka(const char *kod, const char *var, TDateTime od, TDateTime do_, const char *typ = "") {
    TRec_Cenik r;
    r.typ = QString::fromLatin1(typ);
    r.kod = QString::fromLatin1(kod);
    r.kodVar = QString::fromLatin1(var);
    r.nazVar = r.kodVar.isEmpty() ? QString() : QStringLiteral("Varianta");
    r.naz = QStringLiteral("Položka");
    r.datz = od;
    r.datu = do_;
    r.kodMeny = QStringLiteral("CZK");
    return r;
  }
  // Reduces the errors to their texts in the order found, so a comparison covers the number and
  // the order of messages but not the field each one points to.
  static QStringList chyby(const QList<ChybaZadani> &c) {
    QStringList out;
    for (const ChybaZadani &x : c)
      out << x.text;
    return out;
  }
  // Reads the rows as the list shows them, joining code and variant: "100" and "A" give "100A",
  // while an item with no variant gives its code alone. The order is kept, so comparisons test the
  // sorting too.
  static QStringList kody(const hx::ciselniky::TSeznamCiselniku *s) {
    QStringList out;
    for (int i = 0; i < s->Radky().pocet(); ++i)
      out << s->Radky().hodnota(i, QStringLiteral("kod")).toString() + s->Radky().hodnota(i, QStringLiteral("kodVar")).toString();
    return out;
  }
  // Finds groups by the name in column 1 and sets the box in column 0. Setting the state is enough
  // for the list to reselect its items, as the panel test shows. A name that is not found changes
  // nothing and reports nothing.
  static void zaskrtni(TVkListView *lv, const QString &nazev, bool ano) {
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
      if (lv->topLevelItem(i)->text(1) == nazev)
        lv->topLevelItem(i)->setCheckState(0, ano ? Qt::Checked : Qt::Unchecked);
  }
  // Opens the window through the catalogue, by its registered name, and returns the global pointer
  // to it. Callers assert that the pointer is not null before they use it.
  static THX_F_CEN01 *otevri() {
    hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_CEN01"))->otevri({});
    return HX_F_CEN01;
  }
};

// The table fixes both the wording and the order of the checks. A code that is already taken ends
// them: item 100 of type V is no known procedure either, yet the duplicate is the one message. An
// unknown procedure does not end them, so the missing name is reported after it.
TEST_F(Cenik, AnItemsChecksFollowTheirOrder) {
  // The last day 9999-12-31 stands for an item with no end, the same value the stored rows carry.
  const TDateTime konec = TDateTime::fromDate(9999, 12, 31);
  // An empty list of messages means that the item must be accepted.
  const struct {
    TRec_Cenik rec;
    QStringList chyby;
  } pripady[] = {
      {polozka("", "", den(1, 1, 2021), konec), {"Kód ceníkové položky musí být vyplněn!"}},
      {polozka("VYP1", "", den(1, 1, 2021), konec), {"Kód ceníkové položky smí obsahovat pouze číslice!"}},
      // The type takes no part; without a variant every variant of the code is in the way.
      {polozka("01021", "", den(1, 1, 2021), konec), {"Ceníková položka s uvedeným kódem (variantou) již existuje!"}},
      {polozka("100", "", den(1, 1, 2021), konec, "V"), {"Ceníková položka s uvedeným kódem (variantou) již existuje!"}},
      {polozka("100", "A", den(1, 1, 2021), den(31, 12, 2021)), {"Ceníková položka s uvedeným kódem (variantou) již existuje!"}},
      {polozka("100", "B", den(1, 1, 2021), konec), {}},
      // Wholly around the stored item: neither end lies inside it, yet the periods overlap.
      {polozka("300", "", den(1, 1, 2019), konec), {"Ceníková položka s uvedeným kódem (variantou) již existuje!"}},
      {polozka("300", "", den(1, 1, 2010), den(31, 12, 2019)), {}},
      // A procedure that does not cover the period: its message, and the checks go on.
      {[&] {
         // Code 09999 is not among the stored procedures, and the name is cleared so that a second
         // error is there to be found after the first.
         auto r = polozka("09999", "", den(1, 1, 2021), den(1, 1, 2022), "V");
         r.naz.clear();
         return r;
       }(),
       {"Zadaný kód výkonu neexistuje, nebo nepokrývá rozsah zadané platnosti",
        "Název ceníkové položky musí být vyplněn!"}},
      {polozka("0000001", "", den(1, 1, 2021), konec, "4"), {}},
      {polozka("0000001", "", den(1, 1, 1990), konec, "4"),
       {"Zadaný kód stomatologického výrobku neexistuje, nebo nepokrývá rozsah zadané platnosti"}},
      {[&] {
         // A variant name is set with no variant code, the half-filled pair that polozka itself
         // does not produce.
         auto r = polozka("400", "", den(1, 1, 2021), konec);
         r.nazVar = "Bez kódu";
         return r;
       }(),
       {"Kód varianty ceníkové položky musí být vyplněn!"}},
      {[&] {
         // The settlement code names a stored item of type V, and it is refused although the item
         // exists. The next case differs just in naming 300, which is stored with no type, and
         // passes.
         auto r = polozka("400", "", den(1, 1, 2021), konec);
         r.zaloha = true;
         r.kodVyuctovaniZalohy = "01021";
         return r;
       }(),
       {"Chybně vyplněný kód vyúčtování zálohy!"}},
      {[&] {
         auto r = polozka("400", "", den(1, 1, 2021), konec);
         r.zaloha = true;
         r.kodVyuctovaniZalohy = "300";
         return r;
       }(),
       {}},
      {polozka("400", "", den(1, 1, 2021), den(31, 12, 2020)), {"Chybně zadané období platnosti!"}},
  };
  // The checks save nothing, so the cases do not influence one another and may stand in any order.
  for (const auto &p : pripady)
    EXPECT_EQ(chyby(KontrolaPolozkyCeniku(db(), p.rec)), p.chyby) << p.rec.kod.toStdString() << p.rec.kodVar.toStdString();
  // Code, variant and period equal those of the stored row. Without the id this would be a
  // duplicate, as the case of 100 A in 2021 shows; with it the item is not compared with itself.
  TRec_Cenik sama = polozka("100", "A", den(1, 1, 2020), konec);
  sama.id = QUuid::fromString(QString::fromLatin1(kA));
  EXPECT_TRUE(KontrolaPolozkyCeniku(db(), sama).isEmpty()) << "the edited item itself";
}

// The row checks run first on plain values, then the item is saved, read back and deleted through
// the list, which must leave nothing in the three dependent tables.
TEST_F(Cenik, AnItemIsSavedWithItsLaboratoryPricesAndMaterialsAndDeletedWithThem) {
  const TCenaLaboratore lab{"LAB1", "Dentlab", *Currency::fromDouble(800)};
  // Name and price are left empty here; they are expected to be there when the materials are read
  // back.
  TMaterialPolozky mat{"M01", {}, 1.5, {}};
  // The last argument is the position of the edited row in the list. With -1 the row is new and
  // LAB1 collides with the entry already there; with 0 that entry is the row itself and is passed
  // over.
  EXPECT_EQ(KontrolaCenyLaboratore(lab, {lab}, -1).text, "Zadaný kód laboratoře již v seznamu existuje!");
  EXPECT_TRUE(KontrolaCenyLaboratore(lab, {lab}, 0).ok()) << "the edited row itself";
  EXPECT_EQ(KontrolaCenyLaboratore({"LAB9", {}, *Currency::fromDouble(1)}, {}, -1).text, "Zadaný kód laboratoře neexistuje!");
  const TRec_Cenik rec = polozka("500", "", den(1, 1, 2021), TDateTime::fromDate(9999, 12, 31));
  EXPECT_TRUE(KontrolaMaterialuPolozky(mat, {}, -1, rec).ok());
  // The item starts in 1990 and the material in 2000, so ten years of the item's validity would
  // have no material behind them.
  EXPECT_EQ(KontrolaMaterialuPolozky(mat, {}, -1, polozka("500", "", den(1, 1, 1990), den(1, 1, 2021))).text,
            "Zadaný kód materiálu neexistuje, nebo nepokrývá rozsah zadané platnosti!");

  // The save runs inside a transaction that the caller opens and commits. The new id is taken from
  // the returned record, and the lambda ends the transaction's life before anything is read back.
  const QUuid id = [&] {
    hx::data::Transakce t(db());
    const QSqlRecord r = UlozPolozkuCeniku(db(), rec, {lab}, {mat}, true);
    t.commit();
    return r.value("id").toUuid();
  }();
  ASSERT_FALSE(id.isNull());
  // The materials are read for a given day, here today, which lies within the validity of M01.
  const QList<TMaterialPolozky> m = NactiMaterialPolozky(db(), id, TDateTime::today());
  ASSERT_EQ(m.size(), 1);
  EXPECT_EQ(m[0].nazMat, "Sádra");
  EXPECT_DOUBLE_EQ(m[0].mnoz, 1.5) << "the quantity keeps its decimals";
  // The amount is quantity times unit price, 1.5 times 12.5.
  EXPECT_DOUBLE_EQ(m[0].cena.toDouble(), 18.75);
  EXPECT_EQ(NactiCenyLaboratori(db(), id).value(0).nazLab, "Dentlab");

  // The list deletes the item with its laboratory prices, materials and group assignments.
  UlozZarazeniPolozky(db(), id, {QString::fromLatin1(kSkupina1)});
  THX_F_CEN01 *s = otevri();
  ASSERT_NE(s, nullptr);
  // Obnov with an id makes that item the current row, and the delete action works on the current
  // row; the question below names item 500 as proof.
  s->Obnov(id);
  // The answer has to be queued before the trigger, because the question is asked and answered
  // while the action runs.
  odpovedi = {QMessageBox::Yes};
  s->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení položky ceníku"), QStringList({"Opravdu si přejete zrušit položku ceníku:\n500 - Položka?"}));
  // Each entry is the table with its key column and is completed with the item's id. The id column
  // is named differently in the tables, hence the pairs.
  for (const char *t : {"Cenik where id", "CenikVyr where cenId", "CenikMat where cenId", "CenikZarazeniPolozek where cenikId"})
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from %1 = '%2'").arg(QString::fromLatin1(t), id.toString(QUuid::WithoutBraces))), 0)
        << t;
}

// Follows the panel from a new user's state through every kind of selection, then closes and
// reopens the window to see that the choice was stored.
TEST_F(Cenik, TheSidePanelSelectsItemsByTheirGroups) {
  THX_F_CEN01 *s = otevri();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->CB_VyberVsechCenikovychPolozek->isChecked()) << "a new user sees every item";
  EXPECT_FALSE(s->LV_CenikoveSkupiny->isEnabled());
  // The names run Konzultace, Potvrzení, Vyšetření, so 01021 comes last although its code would
  // put it first.
  EXPECT_EQ(kody(s), QStringList({"100A", "300", "01021"})) << "by name";
  EXPECT_TRUE(s->FormCaption().endsWith(" (výběr)"));

  s->CB_VyberVsechCenikovychPolozek->click();
  EXPECT_TRUE(s->LV_CenikoveSkupiny->isEnabled());
  EXPECT_EQ(kody(s), QStringList({"300"})) << "no group checked: the items in no group";
  // Both boxes are set one after the other, and the list is compared after the second: Alfa gives
  // 100 A and 01021, Beta gives 01021 again.
  zaskrtni(s->LV_CenikoveSkupiny, "Alfa", true);
  zaskrtni(s->LV_CenikoveSkupiny, "Beta", true);
  EXPECT_EQ(kody(s), QStringList({"100A", "01021"})) << "either group, an item in both once";
  zaskrtni(s->LV_CenikoveSkupiny, "Alfa", false);
  EXPECT_EQ(kody(s), QStringList({"01021"}));
  zaskrtni(s->LV_CenikoveSkupiny, "Beta", false);
  EXPECT_EQ(kody(s), QStringList({"300"})) << "the last group unchecked: items in no group, not all";
  zaskrtni(s->LV_CenikoveSkupiny, "Beta", true);

  // Closed and opened again: the choice comes back; after "Aktualizace" the marks go but the list keeps it.
  s->Zavri();
  // The wait lasts until the pointer is cleared. Opening earlier could find the old window, and
  // the restored choice would then prove nothing.
  ASSERT_TRUE(hx::ciselniky::testing::pockej([] { return HX_F_CEN01 == nullptr; }));
  s = otevri();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->CB_VyberVsechCenikovychPolozek->isChecked());
  EXPECT_EQ(kody(s), QStringList({"01021"}));
  // After this action the boxes no longer tell what the list shows: no box is checked, yet the
  // list still holds the selection by Beta and not the items in no group.
  s->Act_Cenik_RefreshCenSkup->trigger();
  int zaskrtnute = 0;
  // Each comparison yields 0 or 1, so the sum is the number of checked groups.
  for (int i = 0; i < s->LV_CenikoveSkupiny->topLevelItemCount(); ++i)
    zaskrtnute += s->LV_CenikoveSkupiny->topLevelItem(i)->checkState(0) == Qt::Checked;
  EXPECT_EQ(zaskrtnute, 0);
  EXPECT_EQ(kody(s), QStringList({"01021"}));
}

// The two halves share one database state: the dialog removes both assignments of 01021, so the
// single one left for the second half is that of 100 A to Alfa.
TEST_F(Cenik, TheAssignmentReplacesAnItemsGroupsAndADeletedGroupLeavesItsItems) {
  EXPECT_EQ(NactiZarazeniPolozky(db(), QUuid::fromString(QString::fromLatin1(kB))).size(), 2);
  THX_F_CEN01 *s = otevri();
  ASSERT_NE(s, nullptr);
  s->Obnov(QUuid::fromString(QString::fromLatin1(kB)));
  // The handler runs while the trigger further down is still in progress. A failed ASSERT inside
  // it leaves the handler alone, and the test goes on after the trigger.
  poOtevreni<THX_F_CEN04>(HX_F_CEN04, [](THX_F_CEN04 *d) {
    ASSERT_EQ(d->LV_CenikoveSkupiny->topLevelItemCount(), 2);
    EXPECT_EQ(d->LV_CenikoveSkupiny->topLevelItem(0)->text(1), "Alfa") << "groups by name";
    EXPECT_EQ(d->LV_CenikoveSkupiny->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(d->LV_CenikoveSkupiny->topLevelItem(1)->checkState(0), Qt::Checked);
    d->LV_CenikoveSkupiny->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    d->LV_CenikoveSkupiny->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    d->B_Ulozit->click();
  });
  s->Act_Cenik_ZarazeniDoSkupin->trigger();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from CenikZarazeniPolozek where cenikId = '%1'").arg(kB)), 0)
      << "no group checked: the item is in none";

  // The group list deletes "Alfa" with its assignments; the items stay.
  s->Act_Cenik_CenikoveSkupiny->trigger();
  // The group list is not a dialog: the action returns with the window open, so the test goes on
  // with it directly.
  THX_F_CENSKUP01 *g = HX_F_CENSKUP01;
  ASSERT_NE(g, nullptr);
  g->Obnov(QUuid::fromString(QString::fromLatin1(kSkupina1)));
  odpovedi = {QMessageBox::Yes};
  g->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení ceníkové skupiny"), QStringList({"Opravdu si přejete zrušit ceníkovou skupinu?\nAlfa"}));
  EXPECT_EQ(pocet("select count(*) from CenikoveSkupiny"), 1);
  // The count covers all items. The dialog removed the two rows of 01021, and the row of 100 A
  // went with the group.
  EXPECT_EQ(pocet("select count(*) from CenikZarazeniPolozek"), 0);
  EXPECT_EQ(pocet("select count(*) from Cenik"), 3);
  s->Zavri();
  EXPECT_TRUE(hx::ciselniky::testing::pockej([] { return HX_F_CENSKUP01 == nullptr; })) << "closed with the price list";
}

// The current row matters at the start, since a new item takes over its type; everything else is
// filled from the code typed.
TEST_F(Cenik, TheItemDialogFillsAProcedureAndKeepsItsEntriesWhenTheSaveFails) {
  THX_F_CEN01 *s = otevri();
  ASSERT_NE(s, nullptr);
  s->Obnov(QUuid::fromString(QString::fromLatin1(kB)));
  poOtevreni<THX_F_CEN03>(HX_F_CEN03, [this](THX_F_CEN03 *d) {
    EXPECT_EQ(d->FormCaption(), "Ceník - nová položka");
    EXPECT_EQ(d->RG_Typ->itemIndex(), 1) << "the type of the current row";
    // Setting the code looks the procedure up. The expected name, 40 and 55.5 are those of the
    // insurer's codebook, not "Vyšetření" and 500 of the stored price item.
    d->E_Kod->setText("01021");
    EXPECT_EQ(d->E_Naz->text(), "Komplexní vyšetření");
    EXPECT_EQ(d->E_Trvani->value(), 40);
    EXPECT_DOUBLE_EQ(d->E_Cena->value(), 55.5);
    // The stored 01021 has no variant and neither has the new item yet, so they collide. Variant B
    // below is enough to tell them apart.
    d->Act_Uloz->trigger();
    EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Ceníková položka s uvedeným kódem (variantou) již existuje!"}));
    EXPECT_TRUE(d->isVisible());
    d->E_KodVar->setText("B");
    d->E_NazVar->setText("Rozšířené");
    d->Act_Uloz->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(pocet("select count(*) from Cenik where kod = '01021' and kodVar = 'B' and trvani = 40"), 1);
}

// Laboratory prices are edited in memory and written with the item as one transaction. The test
// makes that write fail half way, checks both the dialog and the database, then lets the same
// dialog save again.
TEST_F(Cenik, TheItemDialogEditsItsListsInPlaceAndKeepsEverythingWhenTheDatabaseRefusesTheSave) {
  sql(QStringLiteral("insert into CenikVyr (id, cenId, kodLab, cena) values (gen_random_uuid(), '%1', 'LAB1', 650)").arg(kA));
  // A database that refuses any new laboratory price: the save fails after the item row is written.
  sql("create or replace function odmitni() returns trigger language plpgsql as $$ begin raise exception 'disk je plný'; end $$");
  // The trigger fires on inserts alone, so setting up the 650 row before it is necessary and
  // reading or deleting rows stays possible.
  sql("create trigger odmitni before insert on CenikVyr for each row execute function odmitni()");
  THX_F_CEN01 *s = otevri();
  ASSERT_NE(s, nullptr);
  s->Obnov(QUuid::fromString(QString::fromLatin1(kA)));
  poOtevreni<THX_F_CEN03>(HX_F_CEN03, [this](THX_F_CEN03 *d) {
    ASSERT_EQ(d->MD_Vyr.size(), 1);
    EXPECT_EQ(d->MD_Vyr[0].nazLab, "Dentlab");
    // This Yes answers the question about removing the laboratory price; the stored row stays
    // until the whole item is saved.
    odpovedi = {QMessageBox::Yes};
    d->Act_Vyr_Zrus->trigger();
    EXPECT_TRUE(d->MD_Vyr.isEmpty()) << "gone from the list only";
    d->Act_Vyr_Novy->trigger();
    // LAB1 may be entered again because the duplicate check looks at the list in memory, from
    // which the row has just been removed.
    d->E_KodLab->setText("LAB1");
    d->Act_Vyr_Uloz->trigger();
    EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Cena výrobku musí být vyplněna!"}));
    d->E_CenaLab->setValue(700);
    d->Act_Vyr_Uloz->trigger();
    ASSERT_EQ(d->MD_Vyr.size(), 1);
    d->E_Naz->setText("Konzultace rozšířená");
    d->Act_Uloz->trigger();
    EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
    ASSERT_EQ(texty("Uložení ceníkové položky").size(), 1);
    EXPECT_TRUE(texty("Uložení ceníkové položky")[0].contains("disk je plný"));
    EXPECT_EQ(d->E_Naz->text(), "Konzultace rozšířená");
    EXPECT_EQ(d->MD_Vyr.value(0).cena.toDouble(), 700);
    EXPECT_EQ(hodnota(QStringLiteral("select naz from Cenik where id = '%1'").arg(kA)).toString(), "Konzultace")
        << "the item row rolled back with the rest";
    // The old price is still stored, so the removal made in the dialog was undone along with the
    // new name.
    EXPECT_EQ(pocet("select count(*) from CenikVyr where cena = 650"), 1);
    // The trigger goes first, since PostgreSQL refuses to drop a function that a trigger still
    // uses.
    sql("drop trigger odmitni on CenikVyr; drop function odmitni()");
    // Nothing is entered again: this save must succeed with what the dialog kept after the
    // failure.
    d->Act_Uloz->trigger();
  });
  s->Act_Oprava->trigger();
  EXPECT_EQ(hodnota(QStringLiteral("select naz from Cenik where id = '%1'").arg(kA)).toString(), "Konzultace rozšířená");
  EXPECT_EQ(pocet("select count(*) from CenikVyr where cena = 700"), 1);
  // One row in total shows that 700 took the place of 650 and that the failed attempt left no
  // second copy.
  EXPECT_EQ(pocet("select count(*) from CenikVyr"), 1);
}

// Real key and mouse events are used in place of setText, because the subject is what reaches the
// fields when a user types.
TEST_F(Cenik, WhatIsTypedIntoANewItemIsKeptAndALetterInTheCodeIsRefusedAtTheSave) {
  THX_F_CEN01 *s = otevri();
  ASSERT_NE(s, nullptr);
  s->Obnov(QUuid::fromString(QString::fromLatin1(kA)));
  poOtevreni<THX_F_CEN03>(HX_F_CEN03, [this](THX_F_CEN03 *d) {
    // Without an active window QApplication has no focus widget, and the checks and key events
    // below depend on one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    EXPECT_EQ(d->RG_Typ->itemIndex(), 0) << "an own item, as the current row";
    ASSERT_EQ(QApplication::focusWidget(), d->E_Kod);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("VYP1"));
    EXPECT_EQ(d->E_Kod->text(), "VYP1") << "no key typed is dropped";
    // Clicked where the name stands on the screen, as the user's mouse does: nothing covers it.
    const QPoint mistoNazvu = d->E_Naz->mapToGlobal(d->E_Naz->rect().center());
    // The widget is looked up by screen position, so anything lying over the name field would
    // receive the click and the focus check would fail. The point is then converted to that
    // widget's own coordinates.
    QWidget *podMysi = QApplication::widgetAt(mistoNazvu);
    ASSERT_NE(podMysi, nullptr);
    QTest::mouseClick(podMysi, Qt::LeftButton, {}, podMysi->mapFromGlobal(mistoNazvu));
    ASSERT_EQ(QApplication::focusWidget(), d->E_Naz) << podMysi->metaObject()->className();
    hx::ciselniky::testing::pis(QApplication::focusWidget(), QStringLiteral("Výpis z karty"));
    EXPECT_EQ(d->E_Naz->text(), "Výpis z karty");
    d->E_Cena->setValue(150);
    d->Act_Uloz->trigger();
    EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Kód ceníkové položky smí obsahovat pouze číslice!"}));
    // The refusal takes the cursor from the name back to the field that has to be corrected.
    EXPECT_EQ(QApplication::focusWidget(), d->E_Kod);
    EXPECT_EQ(d->E_Naz->text(), "Výpis z karty") << "the refusal keeps what was typed";
    // A picture of the dialog is saved when the variable names a directory; otherwise this step is
    // skipped and the test's result is the same.
    if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
      d->grab().save(cil + QStringLiteral("/CEN03-kod-s-pismeny.png"));
    // The earlier refusal is removed so that an empty list after the second save means it raised
    // no message.
    zpravy.clear();
    // Selecting the old text makes the typed digits replace it; otherwise they would be added to
    // VYP1.
    d->E_Kod->selectAll();
    QTest::keyClicks(d->E_Kod, QStringLiteral("901"));
    d->Act_Uloz->trigger();
    EXPECT_TRUE(zpravy.empty());
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(pocet("select count(*) from Cenik where kod = '901' and naz = 'Výpis z karty' and cena = 150"), 1);
  // Code 1 is what would remain of VYP1 if the letters were dropped silently.
  EXPECT_EQ(pocet("select count(*) from Cenik where kod = '1'"), 0);
}

// SetUp already stores a group Alfa. The dialog first refuses an empty name and stays open, then
// takes the same name a second time, which gives two rows.
TEST_F(Cenik, PriceGroupsNeedANameThatNeedNotBeUnique) {
  THX_F_CEN01 *s = otevri();
  ASSERT_NE(s, nullptr);
  s->Act_Cenik_CenikoveSkupiny->trigger();
  THX_F_CENSKUP01 *g = HX_F_CENSKUP01;
  ASSERT_NE(g, nullptr);
  poOtevreni<THX_F_CENSKUP03>(HX_F_CENSKUP03, [this](THX_F_CENSKUP03 *d) {
    d->B_Ulozit->click();
    EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Název ceníkové skupiny musí být vyplněn!"}));
    d->E_Nazev->setText("Alfa");
    d->B_Ulozit->click();
  });
  g->Act_Novy->trigger();
  EXPECT_EQ(pocet("select count(*) from CenikoveSkupiny where nazev = 'Alfa'"), 2);
}

} // namespace
