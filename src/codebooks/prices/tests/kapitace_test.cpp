// The capitation codebooks: groups that share no day, bands that share no age, one coefficient per
// percentage, the save that replaces the table and tells of groups without items, and the list windows with
// their dialogs, the close and re-read questions, and two workstations editing the same table.
#include "codebooks/prices/HX_U_DEGKOEF01.h"
#include "codebooks/prices/HX_U_VEKIND01.h"
#include "codebooks/prices/kapitace.h"

#include "ceny_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"

#include <QtGui/QAction>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace {

using namespace hx::ceny;
using hx::ceny::testing::den;
using hx::ciselniky::testing::poOtevreni;

// Tests an editing model in which a whole table is read into a TCiselnikKapitace, checked and
// changed there, and written back as a whole. The save compares the table with what was read and
// throws if it differs, while TZamekKapitace keeps a second connection from editing at the same
// time. The first tests use these classes directly; the later ones reach them through the windows,
// whose dialogs are handled by functions registered before the opening action. A second database
// connection plays the other workstation. Expected values follow from the rows SetUp stores.
class Kapitace : public hx::ceny::testing::CenySuite {
protected:
  // Doctor 003, used below, is deliberately absent from all three tables, so a check for him meets
  // no group.
  void SetUp() override {
    CenySuite::SetUp();
    sql("delete from CisVekoveIndexy");
    sql("delete from CisDegresniKoeficienty");
    sql("delete from CisRegistratori");
    sql("insert into CisRegistratori (kod, hodnota) values ('001', 'Praktický lékař'), ('002', 'Praktický lékař pro děti')");
    // The rows carry no group id; rows with the same doctor and period form one group. Doctor 001
    // thus has two groups: 2005 to 2010 with band 10–20, and 2011 onwards with bands 0–4 and 5–9.
    sql("insert into CisVekoveIndexy (registrator, datz, datu, vekOd, vekDo, vekIndex) values "
        "('001', '2011-01-01', '9999-12-31', 0, 4, 3.91), ('001', '2011-01-01', '9999-12-31', 5, 9, 1.7), "
        "('001', '2005-01-01', '2010-12-31', 10, 20, 1.1), ('002', '2011-01-01', '9999-12-31', 0, 99, 1)");
    // The row with percentage 0 is a placeholder that the list leaves out and the next save drops.
    sql("insert into CisDegresniKoeficienty (registrator, datz, datu, procenta, degKoef) values "
        "('001', '2011-01-01', '9999-12-31', 20, 1.0), ('001', '2011-01-01', '9999-12-31', 0, 0.5)");
  }
  // Reads the stored rows with its own query, bypassing the class under test. The sorting makes
  // the comparison independent of the order in which the save inserted them; the index value
  // itself is not compared.
  static QList<QVariantList> indexy() {
    QList<QVariantList> out;
    QSqlQuery q = hx::data::spust(db(), "select registrator, to_char(datz, 'YYYY-MM-DD'), vekOd, vekDo from "
                                        "CisVekoveIndexy order by registrator, datz, vekOd");
    while (q.next())
      out << QVariantList{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt()};
    return out;
  }
  // Finds a group by the year it starts in, since the inserted rows give no id to refer to. If no
  // group matches, the result is a null id.
  static QUuid skupina(const TCiselnikKapitace &c, const char *reg, int rok) {
    for (const TSkupinaKapitace &s : c.Skupiny(QString::fromLatin1(reg)))
      if (s.datz.toDate().year() == rok)
        return s.skupinaId;
    return {};
  }
  // May also be called while the window is open: it then acts as choosing the menu item again,
  // which the window test uses to provoke the question about unsaved changes.
  THX_F_VEKIND01 *otevri() {
    hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_VEKIND01"))->otevri({});
    return HX_F_VEKIND01;
  }
};

// All checks run in memory on the groups read at the start, and none of them changes anything, so
// the cases are independent.
TEST_F(Kapitace, GroupsOfADoctorShareNoDayAndBandsOfAGroupNoAge) {
  TCiselnikKapitace c(PopisVekovychIndexu());
  c.NactiZDatabaze(db());
  const QList<TSkupinaKapitace> g = c.Skupiny("001");
  ASSERT_EQ(g.size(), 2);
  EXPECT_EQ(g[0].datz, den(1, 1, 2005)) << "groups by ascending first day";
  // The groups are sorted by first day, so index 0 is the one from 2005 and index 1 the one from
  // 2011.
  const QUuid g2011 = g[1].skupinaId;
  const TDateTime konec = TDateTime::fromDate(9999, 12, 31);
  // The expected value is the name of the field the error points to; an empty one means accepted.
  // Both ends of a period count as part of it: an end on 1 January 2005 touches the first day of
  // the stored group and is refused, while 31 December 2004 passes. The second case also surrounds
  // the 2005 group, yet the end inside 2011 is what gets reported.
  const struct {
    TDateTime od, do_;
    const char *pole;
  } skupiny[] = {
      {den(1, 1, 2011), den(31, 12, 2011), "E_PlatnostOd"}, // starts inside 2011–
      {den(1, 1, 2000), den(31, 12, 2011), "E_PlatnostDo"}, // ends inside 2011–
      {den(1, 1, 1990), den(1, 1, 2005), "E_PlatnostDo"},   // ends on the day the 2005 group starts
      {den(1, 1, 1990), den(31, 12, 2004), ""},
      {den(1, 1, 1990), TDateTime(), "E_PlatnostDo"},
      {den(2, 1, 1990), den(1, 1, 1990), "E_PlatnostOd"},
  };
  // The empty last argument says that no stored group is being edited, so all groups of the doctor
  // are compared.
  for (const auto &s : skupiny)
    EXPECT_EQ(c.KontrolaSkupiny("001", s.od, s.do_, {}).pole, QString::fromLatin1(s.pole)) << s.od.toDate().toString().toStdString();
  // The 2011 group edited to lie wholly around the 2005 group: the containment test refuses it.
  const ChybaZadani kolem = c.KontrolaSkupiny("001", den(1, 1, 2000), den(31, 12, 2020), g2011);
  // Neither 2000 nor 2020 lies within 2005 to 2010, so testing the two ends would not find this
  // overlap. The end does lie in the 2011 group, but that is the edited one and is passed over.
  EXPECT_EQ(kolem.text, "V zadaném rozsahu platnosti již existuje jiná skupina!");
  EXPECT_EQ(kolem.pole, "E_PlatnostOd");
  EXPECT_TRUE(c.KontrolaSkupiny("001", den(1, 1, 2011), konec, g2011).ok()) << "the edited group itself";
  EXPECT_TRUE(c.KontrolaSkupiny("003", den(1, 1, 2011), konec, {}).ok()) << "another doctor";

  // The stored bands are 0–4 and 5–9. The pair 3–6 starts inside the first and 8–12 inside the
  // second. The pair 10–0 is reported at the upper age, unlike the reversed 12–10, so a zero upper
  // age is caught before the order of the two is compared.
  const struct {
    int od, do_;
    const char *pole;
  } pasma[] = {
      {10, 14, ""}, {3, 6, "E_VekOd"}, {8, 12, "E_VekOd"}, {10, 0, "E_VekDo"}, {12, 10, "E_VekOd"},
  };
  for (const auto &p : pasma)
    EXPECT_EQ(c.KontrolaIndexu(g2011, p.od, p.do_, {}).pole, QString::fromLatin1(p.pole)) << p.od << "-" << p.do_;
  const QUuid g2005 = g[0].skupinaId;
  // Unlike a surrounding period, which is reported at its start, a surrounding band is reported at
  // its upper age.
  EXPECT_EQ(c.KontrolaIndexu(g2005, 0, 30, {}).pole, "E_VekDo") << "a band wholly around 10–20";
  // Band 0–4 is the edited one. Stretched to 6 it runs into 5–9; shortened to 3 it overlaps
  // nothing but its own stored form.
  EXPECT_FALSE(c.KontrolaIndexu(g2011, 0, 6, c.Polozky(g2011)[0].polozkaId).ok()) << "5–9 still in the way";
  EXPECT_TRUE(c.KontrolaIndexu(g2011, 0, 3, c.Polozky(g2011)[0].polozkaId).ok()) << "the edited band itself";
}

// The zero row is followed from reading, where it is hidden, to the save, where it disappears from
// the table.
TEST_F(Kapitace, CoefficientsAreOnePerPercentageAndStoredZeroRowsArePlaceholders) {
  TCiselnikKapitace c(PopisDegresnichKoeficientu());
  c.NactiZDatabaze(db());
  const QUuid g = skupina(c, "001", 2011);
  ASSERT_EQ(c.Polozky(g).size(), 1) << "a stored row with percentage 0 is not listed";
  // The group holds 20 per cent already, so it is refused as a duplicate. A percentage of 0 is
  // refused because it marks a placeholder, and a coefficient of 0 is reported at its own field.
  EXPECT_EQ(c.KontrolaKoeficientu(g, 20, 0.9, {}).pole, "E_Procenta");
  EXPECT_EQ(c.KontrolaKoeficientu(g, 0, 0.9, {}).pole, "E_Procenta");
  EXPECT_EQ(c.KontrolaKoeficientu(g, 30, 0, {}).pole, "E_DegKoef");
  EXPECT_TRUE(c.KontrolaKoeficientu(g, 20, 0.9, c.Polozky(g)[0].polozkaId).ok());
  const QUuid jina = c.NovaSkupina("002", den(1, 1, 2011), TDateTime::fromDate(9999, 12, 31));
  EXPECT_TRUE(c.KontrolaKoeficientu(jina, 20, 0.9, {}).ok()) << "another doctor's group";
  // The third argument is the upper age when the same method adds a band; a coefficient has a
  // single percentage, so it is 0 here.
  c.NovaPolozka(jina, 20, 0, 0.9);
  c.UlozDoDatabaze(db());
  // The two rows are 20 per cent for doctor 001 and the new 20 per cent for doctor 002.
  EXPECT_EQ(pocet("select count(*) from CisDegresniKoeficienty"), 2) << "the zero row dropped by the save";
  EXPECT_EQ(pocet("select count(*) from CisDegresniKoeficienty where registrator = '002' and procenta = 20"), 1);
}

// Edits are prepared first, then a foreign change blocks the save, and after that change is taken
// back the same edits go through.
TEST_F(Kapitace, TheSaveReplacesTheTableAndRefusesATableChangedSinceReading) {
  TCiselnikKapitace c(PopisVekovychIndexu());
  c.NactiZDatabaze(db());
  const QUuid g = skupina(c, "001", 2005);
  // This was the single band of the 2005 group. The empty group remains so that a band can still
  // be added to it, and it counts among the groups the save would leave out.
  c.ZrusPolozku(c.Polozky(g)[0].polozkaId);
  EXPECT_EQ(c.Skupiny("001").size(), 2) << "the group stays in memory with no band";
  EXPECT_EQ(c.SkupinyBezPolozek().size(), 1);
  const QUuid nova = c.NovaSkupina("002", den(1, 1, 2000), den(31, 12, 2010));
  c.NovaPolozka(nova, 0, 50, 1.2);
  c.NovaPolozka(nova, 51, 999, 2.2);
  ASSERT_TRUE(c.ciselnikZmenen);

  // Another writer got in between: nothing is written and the edits stay.
  sql("update CisVekoveIndexy set vekIndex = 4 where vekOd = 0 and registrator = '001'");
  // The foreign change altered one value and left the number of rows alone, so the comparison has
  // to look at contents.
  EXPECT_THROW(c.UlozDoDatabaze(db()), EHX_Databaze);
  EXPECT_TRUE(c.ciselnikZmenen);
  EXPECT_EQ(pocet("select count(*) from CisVekoveIndexy"), 4);

  // Putting the old value back is enough for the save to pass: what counts is whether the table
  // equals what was read, not whether it was written to meanwhile.
  sql("update CisVekoveIndexy set vekIndex = 3.91 where vekOd = 0 and registrator = '001'");
  c.UlozDoDatabaze(db());
  EXPECT_FALSE(c.ciselnikZmenen);
  // The 2005 group is missing because a group is stored through its items and this one had none
  // left.
  EXPECT_EQ(indexy(), (QList<QVariantList>{{"001", "2011-01-01", 0, 4},
                                           {"001", "2011-01-01", 5, 9},
                                           {"002", "2000-01-01", 0, 50},
                                           {"002", "2000-01-01", 51, 999},
                                           {"002", "2011-01-01", 0, 99}}));
  EXPECT_TRUE(c.SkupinyBezPolozek().isEmpty()) << "memory holds what the database holds";
}

// A lock belongs to a connection, so the contest needs two of them: a works on the suite's
// connection, b and koef on the second one.
TEST_F(Kapitace, TheTableLockLetsOneConnectionEditAtATime) {
  QSqlDatabase druha = database().open(QStringLiteral("kapitace-druha"));
  {
    // The lock objects live in an inner block so that they are destroyed before the connection
    // they use is closed.
    TZamekKapitace a(PopisVekovychIndexu());
    TZamekKapitace b(PopisVekovychIndexu());
    TZamekKapitace koef(PopisDegresnichKoeficientu());
    // The key the editing once waited on, taken by any login, keeps nobody out.
    hx::data::spust(druha, QStringLiteral("select pg_advisory_lock(18523, ?)"), {PopisVekovychIndexu().klicZamku});
    ASSERT_TRUE(a.Zamkni(db()));
    EXPECT_TRUE(a.Zamkni(db())) << "held already";
    QString drzitel;
    // The attempt returns at once with false instead of waiting, and fills in who holds the table.
    EXPECT_FALSE(b.Zamkni(druha, &drzitel));
    EXPECT_FALSE(drzitel.isEmpty());
    EXPECT_TRUE(koef.Zamkni(druha)) << "the other table's lock is its own";
    a.Uvolni();
    EXPECT_TRUE(b.Zamkni(druha));
    // Releases the session-level advisory locks still held by the second connection, including the
    // one taken by hand above, which no lock object knows about.
    hx::data::spust(druha, QStringLiteral("select pg_advisory_unlock_all()"));
  }
  druha.close();
}

// One long run through the window's life: adding a group and a band, saving, deleting, and being
// asked before unsaved work is lost. Each step builds on the state left by the one before.
TEST_F(Kapitace, TheWindowEditsInMemoryAndSavesAsAWhole) {
  THX_F_VEKIND01 *s = otevri();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->CB_Registratori->count(), 2);
  EXPECT_EQ(s->AktRegistrator, "001");
  ASSERT_EQ(s->MD_Skupiny->rowCount(), 2);
  EXPECT_EQ(s->MD_Polozky->rowCount(), 1) << "the 2005 group first, with its one band";
  EXPECT_TRUE(s->Act_IndZrus->isEnabled());

  // A new group 1990–2004: refused first for a gap in the dates, then taken.
  poOtevreni<THX_F_VEKIND02>(HX_F_VEKIND02, [this](THX_F_VEKIND02 *d) {
    // The first attempt gives just a start date and is refused; the dialog stays open, so the same
    // handler can complete it. The end 31 December 2004 is the last day free before the 2005
    // group.
    EXPECT_EQ(d->FormCaption(), "Skupina věkových indexů - nová");
    d->E_PlatnostOd->setDatum(den(1, 1, 1990));
    d->B_Ulozit->click();
    EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Datum ukončení platnosti musí být vyplněn!"}));
    d->E_PlatnostDo->setDatum(den(31, 12, 2004));
    d->B_Ulozit->click();
  });
  s->Act_SkupNovy->trigger();
  ASSERT_EQ(s->MD_Skupiny->rowCount(), 3);
  // The group starts in 1990, so sorting by first day puts it at the top, and the selection has to
  // follow it there.
  EXPECT_EQ(s->G_Skupiny->currentIndex().row(), 0) << "the new group is current";
  EXPECT_EQ(s->MD_Polozky->rowCount(), 0);
  // With no band in the group there is nothing to edit, and the action is switched off.
  EXPECT_FALSE(s->Act_IndOprava->isEnabled());
  EXPECT_TRUE(s->MD.ciselnikZmenen);

  // Saving with a group that has no band asks; No writes nothing.
  odpovedi = {QMessageBox::No};
  // False reports that nothing was saved. The change stays in memory and the window can go on
  // being used.
  EXPECT_FALSE(s->UlozDoDatabaze());
  EXPECT_TRUE(zpravy.back().text.startsWith("Tyto skupiny nemají žádnou položku a nebudou uloženy:\n001: "));
  EXPECT_EQ(pocet("select count(*) from CisVekoveIndexy"), 4);

  poOtevreni<THX_F_VEKIND03>(HX_F_VEKIND03, [](THX_F_VEKIND03 *d) {
    EXPECT_EQ(d->FormCaption(), "Věkový index - nový");
    d->E_VekOd->setValue(0);
    d->E_VekDo->setValue(64);
    d->E_VekIndex->setValue(1.234);
    d->B_Ulozit->click();
  });
  s->Act_IndNovy->trigger();
  // Adding the band also removes the reason for the question, so the next save runs without
  // asking.
  ASSERT_EQ(s->MD_Polozky->rowCount(), 1) << "the band fills the group's placeholder";
  EXPECT_EQ(s->MD_Polozky->index(0, 2).data().toString(), "1.234");

  // The question from the refused save is removed first, so that the messages read below belong to
  // this save.
  zpravy.clear();
  EXPECT_TRUE(s->UlozDoDatabaze());
  EXPECT_EQ(texty("Uložení číselníku věkových indexů"), QStringList({"Číselník věkových indexů byl úspěšně uložen."}));
  EXPECT_EQ(pocet("select count(*) from CisVekoveIndexy where datz = '1990-01-01' and vekDo = 64"), 1);
  EXPECT_FALSE(s->MD.ciselnikZmenen);

  // The only band deleted keeps the group in the window; closing with the change asks, No keeps it open.
  odpovedi = {QMessageBox::Yes};
  s->Act_IndZrus->trigger();
  EXPECT_EQ(texty("Zrušení věkového indexu"), QStringList({"Opravdu si přejete zrušit věkový index v rozmezí 0 - 64 roků?"}));
  EXPECT_EQ(s->MD_Skupiny->rowCount(), 3);
  odpovedi = {QMessageBox::No};
  s->Act_Zavrit->trigger();
  // Pending events are processed before the check, so a close that was merely postponed would show
  // up here.
  hx::session::zpracujUdalosti();
  ASSERT_EQ(HX_F_VEKIND01, s) << "the window stays";
  EXPECT_EQ(texty("Změny v číselníku věkových indexů").size(), 1);

  // The menu chosen again over the unsaved edit asks before it reads the table; No keeps the edit.
  odpovedi = {QMessageBox::No};
  // The window is open already, so this is a request to read the table again. The deleted band
  // must stay deleted after No and come back after Yes.
  otevri();
  EXPECT_TRUE(s->MD.ciselnikZmenen);
  EXPECT_EQ(s->MD_Polozky->rowCount(), 0);
  odpovedi = {QMessageBox::Yes};
  otevri();
  EXPECT_FALSE(s->MD.ciselnikZmenen);
  EXPECT_EQ(s->MD_Polozky->rowCount(), 1) << "read again: the stored band is back";
}

// The second workstation is a connection with its own lock and its own copy of the table. The
// roles then change: first it keeps this window out, later the window keeps it out.
TEST_F(Kapitace, ASecondWorkstationIsToldAndLosesNothing) {
  THX_F_VEKIND01 *s = otevri();
  ASSERT_NE(s, nullptr);
  // The other workstation edits the table: this one may not begin editing and no dialog opens.
  QSqlDatabase druha = database().open(QStringLiteral("kapitace-pracoviste"));
  // The lock is held through a pointer so that it can be released at a chosen moment, after the
  // other workstation has saved.
  auto jina = std::make_unique<TZamekKapitace>(PopisVekovychIndexu());
  ASSERT_TRUE(jina->Zamkni(druha));
  // No handler is registered, because the refusal must come before a dialog is created; the null
  // pointer below confirms it.
  s->Act_SkupNovy->trigger();
  EXPECT_EQ(HX_F_VEKIND02, nullptr);
  ASSERT_FALSE(zpravy.empty());
  EXPECT_TRUE(zpravy.back().text.startsWith("Číselník věkových indexů právě upravuje jiný uživatel"));
  EXPECT_FALSE(s->MD.ciselnikZmenen);

  // It saves and lets go; this one, with nothing unsaved, is shown what is stored now before it edits.
  TCiselnikKapitace cizi(PopisVekovychIndexu());
  cizi.NactiZDatabaze(druha);
  const QUuid g = skupina(cizi, "001", 2005);
  // The band 10–20 becomes 10–25. The 25 is what this window must show later without having been
  // asked to reload.
  cizi.OpravaPolozky(cizi.Polozky(g)[0].polozkaId, 10, 25, 1.5);
  cizi.UlozDoDatabaze(druha);
  // Destroying the object releases the lock. From here on the window can obtain it, but its copy
  // of the table is out of date.
  jina.reset();
  // The window now gets the lock but finds other contents than it read. It reloads and tells the
  // user instead of opening the dialog, so the user does not edit a band that has changed; the
  // action has to be chosen again.
  s->Act_IndOprava->trigger();
  EXPECT_EQ(HX_F_VEKIND03, nullptr);
  EXPECT_TRUE(zpravy.back().text.contains("mezitím uložil jiný uživatel"));
  EXPECT_EQ(s->MD.Polozky(s->AktualniSkupina()).value(0).do_, 25);

  // Now this one edits and holds the table: the other workstation is kept out until the save.
  poOtevreni<THX_F_VEKIND03>(HX_F_VEKIND03, [](THX_F_VEKIND03 *d) {
    d->E_VekDo->setValue(30);
    d->B_Ulozit->click();
  });
  s->Act_IndOprava->trigger();
  EXPECT_TRUE(s->MD.ciselnikZmenen);
  TZamekKapitace druhy(PopisVekovychIndexu());
  // The dialog is closed but its change is unsaved, so the lock must still be held. It is the save
  // that lets go of it, as the successful attempt further down shows.
  EXPECT_FALSE(druhy.Zamkni(druha));
  EXPECT_TRUE(s->UlozDoDatabaze());
  EXPECT_EQ(pocet("select count(*) from CisVekoveIndexy where vekOd = 10 and vekDo = 30"), 1);
  EXPECT_TRUE(druhy.Zamkni(druha));
  druhy.Uvolni();
  druha.close();
}

// Doctor 001 has one coefficient group with one visible row, since the stored row with percentage
// 0 is not shown.
TEST_F(Kapitace, TheCoefficientWindowTakesOnePercentagePerGroup) {
  hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_DEGKOEF01"))->otevri({});
  THX_F_DEGKOEF01 *s = HX_F_DEGKOEF01;
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->MD_Skupiny->rowCount(), 1);
  EXPECT_EQ(s->MD_Polozky->index(0, 0).data().toString(), "20 %");
  poOtevreni<THX_F_DEGKOEF03>(HX_F_DEGKOEF03, [this](THX_F_DEGKOEF03 *d) {
    // The refused entry stays in the dialog, so the second attempt changes the percentage alone
    // and saves the coefficient 0.95 entered before.
    d->E_Procenta->setValue(20);
    d->E_DegKoef->setValue(0.95);
    d->B_Ulozit->click();
    EXPECT_EQ(texty("Chyba zadaných údajů"),
              QStringList({"Pro zadaný přepočtený počet jednicových pojištěnců již existuje degresní koeficient!"}));
    d->E_Procenta->setValue(40);
    d->B_Ulozit->click();
  });
  s->Act_KoefNovy->trigger();
  EXPECT_EQ(s->MD_Polozky->rowCount(), 2);
  EXPECT_TRUE(s->UlozDoDatabaze());
  // The rows are 20 and 40 per cent. The count of two would also fit a kept zero row and a lost
  // new one, which the next check rules out.
  EXPECT_EQ(pocet("select count(*) from CisDegresniKoeficienty"), 2);
  EXPECT_EQ(pocet("select count(*) from CisDegresniKoeficienty where procenta = 0"), 0);
}

} // namespace
