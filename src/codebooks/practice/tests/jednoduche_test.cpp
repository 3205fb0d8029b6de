// Municipalities, dispensary groups, statistical groups and appointment books: their search variants, their
// checks and what they store.
#include "codebooks/practice/HX_U_DIS01.h"
#include "codebooks/practice/HX_U_OBCE01.h"
#include "codebooks/practice/HX_U_OBJKNIH01.h"
#include "codebooks/practice/HX_U_STATSK01.h"
#include "codebooks/practice/kontroly.h"

#include "ciselnik_fixture.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpinBox>

namespace {

using namespace hx::ciselniky;
using hx::ciselniky::testing::pockej;
using hx::ciselniky::testing::poOtevreni;

// Tests four list windows of one pattern: open the list, type into its search field, compare the
// rows, then save through the edit dialog and read the table back. A dialog's step is registered
// with poOtevreni before the action is triggered, since the action returns only after the modal
// dialog has closed. Each test first empties its own table, so the expected rows are just those it
// inserted.
class Jednoduche : public hx::ciselniky::testing::CiselnikSuite {
protected:
  // Takes the global window pointer by reference, because `vytvor` sets it and it must be read
  // only after that call.
  template <class Okno> static Okno *otevri(Okno *&okno, void (*vytvor)()) {
    vytvor();
    okno->ZobrazCiselnik();
    return okno;
  }
  // Reads the field from the list's own rows, in their current order and without the formatting
  // the grid adds.
  static QStringList sloupec(const TSeznamCiselniku *s, const char *pole) {
    QStringList out;
    for (int i = 0; i < s->Radky().pocet(); ++i)
      out << s->Radky().hodnota(i, pole).toString();
    return out;
  }
};

TEST_F(Jednoduche, MunicipalitiesSearchPostcodesOrNamesAndChooseAlsoInTheMainWindow) {
  sql("delete from CisObce");
  sql("insert into CisObce (nazObce, psc, nazPost) values ('České Budějovice', '37001', 'České Budějovice 1'), "
      "('České Budějovice', '37001', 'České Budějovice 1'), ('Černá', '38223', 'Černá v Pošumaví'), ('Praha', '11000', 'Praha 1')");
  THX_F_OBCE01 *s = otevri(HX_F_OBCE01, &Vytvor_HX_F_OBCE01);
  // Digits search the postcode from its start: 370 finds both 37001 rows, which are equal and must
  // both be listed.
  QTest::keyClicks(s->E_Vyber, "370");
  EXPECT_EQ(sloupec(s, "nazObce"), QStringList({"České Budějovice", "České Budějovice"}));
  s->E_Vyber->clear();
  // Letters switch the same field to names. "Černá" comes before "České" because r sorts before s.
  hx::ciselniky::testing::pis(s->E_Vyber, "Če");
  EXPECT_EQ(sloupec(s, "nazObce"), QStringList({"Černá", "České Budějovice", "České Budějovice"})) << "Czech order";
  // The table holds 38223, and the blank is added only for display.
  EXPECT_EQ(s->G_Ciselnik->model()->index(0, 0).data().toString(), "382 23");

  poOtevreni<THX_F_OBCE03>(HX_F_OBCE03, [](THX_F_OBCE03 *d) {
    d->E_NazObce->setText("Tábor");
    d->E_PSC->setText("39001");
    EXPECT_EQ(d->E_PSC->text(), "390 01");
    d->Act_Ulozit->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(hodnota("select psc from CisObce where nazObce = 'Tábor'").toString(), "39001") << "stored without the blank";
  // Only the new row counts here: its post office was left empty in the dialog and is stored as
  // null, while the inserted rows all have one.
  EXPECT_EQ(hodnota("select count(*) from CisObce where nazPost is null").toInt(), 1);

  // The window is destroyed when it closes, so `s` must not be used afterwards. The QPointer turns
  // null then, and pockej keeps the events running until it does.
  QPointer<THX_F_OBCE01> okno = s;
  QTest::keyClick(s->G_Ciselnik, Qt::Key_Return);
  EXPECT_TRUE(pockej([&] { return okno.isNull(); })) << "Enter in the main window's list closes it";
}

TEST_F(Jednoduche, DispensaryGroupsSearchByTheSortAndKeepTheirCodesUnique) {
  sql("delete from CisDispenzarniSkupiny");
  sql("insert into CisDispenzarniSkupiny (kod, naz) values ('AB1', 'Astma'), ('AB2', '1. skupina'), ('CD', 'Diabetes')");
  THX_F_DIS01 *s = otevri(HX_F_DIS01, &Vytvor_HX_F_DIS01);
  // The sort decides which of the two search fields is shown and used.
  s->NastavTrideni(THX_F_DIS01::TrideniKod);
  // Lower-case letters find upper-case codes, and the field is completed to the first match, AB1.
  QTest::keyClicks(s->E_VyberKod, "ab");
  EXPECT_EQ(sloupec(s, "kod"), QStringList({"AB1", "AB2"}));
  EXPECT_EQ(s->E_VyberKod->text(), "AB1");
  s->NastavTrideni(THX_F_DIS01::TrideniNazev);
  EXPECT_TRUE(s->E_VyberNazev->isVisibleTo(s));
  EXPECT_FALSE(s->E_VyberKod->isVisibleTo(s));
  EXPECT_TRUE(s->E_VyberNazev->text().isEmpty());
  // The match is "1. skupina", whose code is AB2. A search in the codes would have no reason to
  // return that row alone.
  QTest::keyClicks(s->E_VyberNazev, "1");
  EXPECT_EQ(sloupec(s, "kod"), QStringList({"AB2"})) << "digits in the name field search names";

  // Id 0 belongs to no stored row, so AB1 counts as taken by another group. With the id of its own
  // row, the same code passes.
  EXPECT_EQ(KontrolaDispSkupiny(db(), {0, {}, "AB1", "Jiná", {}, 0, {}}).text, "Zadaný kód dispenzární skupiny již existuje!");
  const qint32 id = hodnota("select id from CisDispenzarniSkupiny where kod = 'AB1'").toInt();
  EXPECT_TRUE(KontrolaDispSkupiny(db(), {id, {}, "AB1", "Astma", {}, 0, {}}).ok()) << "its own code";

  s->Obnov(id);
  poOtevreni<THX_F_DIS03>(HX_F_DIS03, [](THX_F_DIS03 *d) {
    EXPECT_FALSE(d->E_Kod->isReadOnly()) << "the code stays editable";
    // Zero and a cleared field both mean no value, and the table must hold null for each.
    d->E_Perioda->setValue(0);
    d->E_Dia->clear();
    d->Act_Ulozit->trigger();
  });
  s->Act_Oprava->trigger();
  EXPECT_TRUE(hodnota("select perioda from CisDispenzarniSkupiny where id = ?", {id}).isNull());
  EXPECT_TRUE(hodnota("select dia from CisDispenzarniSkupiny where id = ?", {id}).isNull());
}

TEST_F(Jednoduche, StatisticalGroupsStoreTrimmedCodes) {
  sql("delete from CisStatistickeSkupiny");
  sql("insert into CisStatistickeSkupiny (id, kod, nazev) values (gen_random_uuid(), 'S1', 'Prevence')");
  THX_F_STATSK01 *s = otevri(HX_F_STATSK01, &Vytvor_HX_F_STATSK01);
  EXPECT_TRUE(s->E_VyberNazev->isVisibleTo(s)) << "a new user sorts by name";
  // The first round saves " S2 ", which must be found as S2. The second tries the existing S1 and
  // is refused with the only message expected.
  for (int i = 0; i < 2; ++i) {
    poOtevreni<THX_F_STATSK03>(HX_F_STATSK03, [i](THX_F_STATSK03 *d) {
      d->E_Kod->setText(i == 0 ? " S2 " : "S1");
      d->E_Nazev->setText("Akutní");
      d->CB_MoznostDenniDuplicity->setChecked(true);
      d->Act_Ulozit->trigger();
      // A refused save leaves the dialog open, and it has to be closed here or trigger() would
      // never return.
      if (d->isVisible())
        d->Act_Zavrit->trigger();
    });
    s->Act_Novy->trigger();
  }
  EXPECT_EQ(hodnota("select moznostDenniDuplicity from CisStatistickeSkupiny where kod = 'S2'").toInt(), 1)
      << "stored trimmed";
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Zadaný kód statistické skupiny již existuje!"}));
}

TEST_F(Jednoduche, AppointmentBooksCompleteTheNameAndInsertPlaceholders) {
  sql("delete from CisObjednaciKnihy");
  sql("insert into CisObjednaciKnihy (id, kod, nazev) values (gen_random_uuid(), 'K1', 'Kosmetika'), "
      "(gen_random_uuid(), 'K2', 'Ortopedie')");
  THX_F_OBJKNIH01 *s = otevri(HX_F_OBJKNIH01, &Vytvor_HX_F_OBJKNIH01);
  QTest::keyClicks(s->E_VyberNazev, "ko");
  EXPECT_EQ(s->E_VyberNazev->text(), "Kosmetika");
  // The typed "ko" takes the spelling of the found name, and the added rest is selected, so the
  // next key typed replaces it.
  EXPECT_EQ(s->E_VyberNazev->selectedText(), "smetika");
  EXPECT_EQ(s->Radky().pocet(), 1);

  poOtevreni<THX_F_OBJKNIH03>(HX_F_OBJKNIH03, [](THX_F_OBJKNIH03 *d) {
    d->E_VzorSms->setPlainText("Dne #DATUM# v #CAS#");
    QTextCursor c = d->E_VzorSms->textCursor();
    // Position 4 lies just after "Dne ", so the placeholder goes in front of #DATUM#. The cursor
    // stays at 4, before the inserted text rather than behind it.
    c.setPosition(4);
    d->E_VzorSms->setTextCursor(c);
    d->VlozZastupnyText("#OSETRENI#");
    EXPECT_EQ(d->E_VzorSms->toPlainText(), "Dne #OSETRENI##DATUM# v #CAS#");
    EXPECT_EQ(d->E_VzorSms->textCursor().position(), 4);
    d->Act_Ulozit->trigger();
  });
  // The search has left K1 as the only row, so that is the one being edited.
  s->Act_Oprava->trigger();
  EXPECT_EQ(hodnota("select vzorSms from CisObjednaciKnihy where kod = 'K1'").toString(), "Dne #OSETRENI##DATUM# v #CAS#");

  QPointer<THX_F_OBJKNIH01> okno = s;
  QTest::keyClick(s->E_VyberNazev, Qt::Key_Return);
  EXPECT_TRUE(pockej([&] { return okno.isNull(); })) << "Enter in a search field of the main window's list closes it";
}

} // namespace
