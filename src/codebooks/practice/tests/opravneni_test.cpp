// Access rights and rights groups: the values syntax, the right codes' checks and usage, and a group edited
// with its rights in memory and saved in one transaction with its memberships.
#include "codebooks/practice/HX_U_CISOPR01.h"
#include "codebooks/practice/HX_U_CISSKOPR01.h"
#include "codebooks/practice/opravneni.h"

#include "ciselnik_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTableWidget>

namespace {

using namespace hx::ciselniky;
using hx::ciselniky::testing::poOtevreni;

// Tests here start without groups, group rights or memberships. The rights in CisOpravneni stay,
// because the tests look up codes such as CISVAR and OPRORD there.
class Opravneni : public hx::ciselniky::testing::CiselnikSuite {
protected:
  void SetUp() override {
    CiselnikSuite::SetUp();
    sql("delete from CisOpravneniSkupin");
    sql("delete from CisSkupinyOpravneni");
    sql("delete from UsersOpravneni");
  }
  static int pocet(const QString &s) { return hodnota(s).toInt(); }
};

TEST_F(Opravneni, ValuesOfADataRightFollowTheirSyntax) {
  // An empty chyba marks a text that must be accepted, and vysledek then holds its expected
  // normalised form. In the refused rows vysledek is empty and is not compared.
  struct Pripad {
    const char *text;
    int typ;
    const char *vysledek;
    const char *chyba;
  } pripady[] = {
      {" 1 - 5 , 7", 1, "1-5,7", ""},
      {"*", 2, "*", ""},
      {"a01-b02", 1, "A01-B02", ""},
      {"5-1", 1, "5-1", ""},
      {"1,,2", 1, "", "Nesmí být za sebou znaky ,,"},
      {"1, -2", 1, "", "Nesmí být za sebou znaky ,-"},
      {"A1", 2, "", "Nepřípustný znak A"},
      {"1234567", 1, "", "Max. počet znaků v položce: 6"},
      {"*,1", 1, "", "Znak * musí být na řádce samotný"},
      {"1-2-3", 1, "", "Chybně použit znak pomlčka"},
      {",1", 1, "", "Na začátku řádky nesmí být znak ,"},
      {"1-", 1, "", "Na konci řádky nesmí být znak -"},
      {"1;2", 1, "", "Nepřípustný znak ;"},
      {"č", 4, "", "Nepřípustný znak č"},
  };
  // The rows pin down the order of work: "1, -2" is refused for ",-", so spaces are dropped before
  // neighbouring characters are judged. "5-1" passes, so the ends of a range need not ascend.
  // Letters pass with typ 1, where "a01-b02" becomes "A01-B02", but not with typ 2.
  for (const Pripad &p : pripady) {
    QString chyba, vysledek;
    const bool ok = KontrolaHodnotOpravneni(QString::fromUtf8(p.text), p.typ, chyba, vysledek);
    EXPECT_EQ(ok, *p.chyba == 0) << p.text;
    EXPECT_EQ(chyba, QString::fromUtf8(p.chyba)) << p.text;
    if (ok) {
      EXPECT_EQ(vysledek, QString::fromUtf8(p.vysledek)) << p.text;
    }
  }
}

TEST_F(Opravneni, RightCodesAreCheckedAndKeptWhileAGroupUsesThem) {
  const qint32 id = hodnota("select id from CisOpravneni where kod = 'CISVAR'").toInt();
  const qint32 ord = hodnota("select id from CisOpravneni where kod = 'OPRORD'").toInt();
  EXPECT_EQ(KontrolaOpravneni(db(), {0, "   ", "Mezery", 0}, "0").text, "Kód musí být vyplněn!") << "blanks are no code";
  // The id says which row is being edited. CISVAR's id with the code CISLEK collides with another
  // right, while the unused CISVAR2 passes. The last argument is the type as text, and "5" is
  // refused.
  EXPECT_EQ(KontrolaOpravneni(db(), {id, "CISLEK", "Lékaři", 0}, "0").text, "Kód už existuje!");
  EXPECT_TRUE(KontrolaOpravneni(db(), {id, "CISVAR2", "Střediska", 0}, "0").ok());
  EXPECT_EQ(KontrolaOpravneni(db(), {0, "NOVE", "Nové", 0}, "5").text, "Chybný kód typu oprávnění");

  // The row names the right by its code, and that alone blocks the deletion: group G has no row in
  // CisSkupinyOpravneni.
  sql("insert into CisOpravneniSkupin (skupina, opravneni, actP) values ('G', 'CISVAR', 1)");
  Vytvor_HX_F_CISOPR01();
  THX_F_CISOPR01 *s = HX_F_CISOPR01;
  s->ZobrazCiselnik();
  // Obnov with an id puts the list on that row, so the deletion below acts on CISVAR.
  s->Obnov(id);
  s->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení oprávnění"), QStringList({"Vybrané oprávnění nelze zrušit z důvodu závislosti dalších "
                                                     "záznamů!\n\nČíselník oprávnění skupin"}));
  sql("delete from CisOpravneniSkupin");
  // Cleared so that texty returns the message of the second attempt alone.
  zpravy.clear();
  odpovedi = {QMessageBox::No};
  s->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení oprávnění"), QStringList({"Opravdu si přejete zrušit oprávnění:\nČíselník středisek?"}));

  s->Obnov(ord);
  // The step has to be registered before Act_Oprava is triggered, because it runs inside the
  // dialog that the action opens.
  poOtevreni<THX_F_CISOPR03>(HX_F_CISOPR03, [](THX_F_CISOPR03 *d) {
    EXPECT_EQ(d->ECB_typopr->currentText(), "5") << "a type the list does not offer shows as its number";
    EXPECT_FALSE(d->E_kod->isReadOnly());
    // The stored type 5 is refused even though nothing was edited, so the dialog stays open and
    // the step has to close it.
    d->Act_Ulozit->trigger();
    d->Act_Zavrit->trigger();
  });
  s->Act_Oprava->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Chybný kód typu oprávnění"}));

  s->NastavTrideni(THX_F_CISOPR01::TrideniTreti);
  // Type 0 in the first row and type 6 in the last show that the third order ascends by type.
  EXPECT_EQ(s->Radky().hodnota(0, "typopr").toInt(), 0);
  EXPECT_EQ(s->Radky().hodnota(s->Radky().pocet() - 1, "typopr").toInt(), 6);
}

TEST_F(Opravneni, AGroupIsEditedInMemoryAndRenamedWithItsRightsAndMembers) {
  // One group with one right and one member, so that the new code can be followed through all
  // three tables.
  sql("insert into CisSkupinyOpravneni (kod, nazev) values ('SESTRY', 'Sestry')");
  sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP) values ('SESTRY', 'CISVAR', '', 1)");
  sql("insert into UsersOpravneni (username, skupina) values ('novakova', 'SESTRY')");
  Vytvor_HX_F_CISSKOPR01();
  THX_F_CISSKOPR01 *s = HX_F_CISSKOPR01;
  s->ZobrazCiselnik();
  poOtevreni<THX_F_CISSKOPR03>(HX_F_CISSKOPR03, [](THX_F_CISSKOPR03 *d) {
    EXPECT_EQ(d->windowTitle(), "Číselník oprávnění vybrané skupiny oprávnění - Oprava skupiny");
    ASSERT_EQ(d->G_CisOprSkup->rowCount(), 1);
    // Adds one right through the row editor. The grid is locked while the editor is open, and
    // checking update also checks view and locks it, so a right to update cannot be stored without
    // the right to view.
    const auto novy = [d](const QString &kod, const QString &hodnoty) {
      d->Act_CisOpr_Novy->trigger();
      EXPECT_FALSE(d->G_CisOprSkup->isEnabled());
      d->E_Opravneni->setText(kod);
      d->E_Hodnoty->setText(hodnoty);
      d->CB_Aktualizace->setChecked(true);
      EXPECT_TRUE(d->CB_Prohlizeni->isChecked());
      EXPECT_FALSE(d->CB_Prohlizeni->isEnabled());
      d->Act_CisOpr_Ulozit->trigger();
    };
    novy("OPRSTRED", " 1 - 5 , 7");
    // The same right with other values counts as a new row, whereas CISVAR with empty values
    // repeats the stored row and is refused. One stored row and two accepted ones make the three
    // rows expected below.
    novy("OPRSTRED", "9");
    novy("CISVAR", "");
    EXPECT_TRUE(d->E_Opravneni->isEnabled() && !d->E_Opravneni->isReadOnly()) << "the refused row stays in the editor";
    // Drops the refused row, so that the group can be saved without it.
    d->Act_CisOpr_Zpet->trigger();
    EXPECT_EQ(d->G_CisOprSkup->rowCount(), 3);
    // Row 1 is the first one added after the stored row 0. Its values show in the normalised form,
    // not as typed.
    EXPECT_EQ(d->G_CisOprSkup->item(1, 2)->text(), "1-5,7");
    d->E_Kod->setText("SESTRY2");
    d->Act_Ulozit->trigger();
  });
  s->Act_Oprava->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Zadané oprávnění již v seznamu existuje!"}));
  // The stored row moved to the new code together with the two added ones, and none stayed under
  // the old code.
  EXPECT_EQ(pocet("select count(*) from CisOpravneniSkupin where skupina = 'SESTRY2'"), 3);
  EXPECT_EQ(pocet("select count(*) from CisOpravneniSkupin where skupina = 'SESTRY'"), 0);
  EXPECT_EQ(hodnota("select skupina from UsersOpravneni where username = 'novakova'").toString(), "SESTRY2");
  EXPECT_EQ(pocet("select count(*) from CisOpravneniSkupin where opravneni = 'OPRSTRED' and actP = 1 and actA = 1 and "
                  "actN = 0"),
            2)
      << "checking update stores view and update";

  // This time the dialog is opened for a new group whose code the rename has just taken. The
  // refused save leaves it open, hence the explicit close.
  poOtevreni<THX_F_CISSKOPR03>(HX_F_CISSKOPR03, [](THX_F_CISSKOPR03 *d) {
    d->E_Kod->setText("SESTRY2");
    d->E_Nazev->setText("Další");
    d->Act_Ulozit->trigger();
    d->Act_Zavrit->trigger();
  });
  s->Act_Novy->trigger();
  // The duplicate right's message from the first dialog is still in the list, so only the last one
  // is looked at.
  EXPECT_EQ(texty("Chyba zadaných údajů").last(), "Zadaný kód skupiny oprávnění již existuje!");
}

TEST_F(Opravneni, AGroupThatUsersBelongToIsNotDeleted) {
  sql("insert into CisSkupinyOpravneni (kod, nazev) values ('A', 'Použitá'), ('B', 'Volná')");
  sql("insert into CisOpravneniSkupin (skupina, opravneni, actP) values ('A', 'CISVAR', 1), ('B', 'CISVAR', 1)");
  sql("insert into UsersOpravneni (username, skupina) values ('novakova', 'A')");
  Vytvor_HX_F_CISSKOPR01();
  THX_F_CISSKOPR01 *s = HX_F_CISSKOPR01;
  s->ZobrazCiselnik();
  // The list opens on the first row, group A, whose membership blocks the deletion.
  s->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení skupiny oprávnění"),
            QStringList({"Vybranou skupinu oprávnění nelze zrušit z důvodu závislosti dalších záznamů!\n\nČíselník "
                         "oprávnění uživatelů"}));
  // Row 1 is group B, which has rights but no members. Its own rights do not block the deletion
  // but go with it, and the one group left is A.
  s->G_Ciselnik->setCurrentIndex(s->G_Ciselnik->model()->index(1, 0));
  s->Act_Zrus->trigger();
  EXPECT_EQ(pocet("select count(*) from CisSkupinyOpravneni"), 1);
  EXPECT_EQ(pocet("select count(*) from CisOpravneniSkupin where skupina = 'B'"), 0);
}

} // namespace
