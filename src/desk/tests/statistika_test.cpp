// Tests of the statistics page: the checks before a save, the automatic record with the same-day duplicate rule,
// corrections and cancellation within the time tolerance, the veto of a close during an edit, the filter dialog, the
// fill-ins of the detail and the panel sizes kept.
#include "desk/HX_U_DESK15.h"
#include "desk/statistika.h"

#include "desk/tests/desk_fixture.h"
#include "codebooks/browse/tests/zaskrtnuti.h"
#include "core/data/parametry_formularu.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace hx::desk::testing {
namespace {

using hx::ui::testing::Odpovedi;

// Each test starts from the same small set of codebook rows, with one doctor, two surgeries and
// two centres, and with the shared settings in dm put back. The tests then drive the page through
// its actions and read the result from the Statistika table, so a test that changes a setting does
// it after SetUp.
class StatistikaSuite : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    // A fatal failure in the base SetUp only returns from that method, so it has to be asked about
    // here; otherwise the statements below would run on a desk that is not ready.
    if (HasFatalFailure())
      return;
    for (const char *t : {"Statistika", "CisStatistickeSkupiny", "CisOrdinace", "CisStrediska", "CisPomocneSymboly"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    sql(QStringLiteral("delete from CisNastaveni where typPar = 'STATSKUPINY'"));
    // The workplace may already exist, so it is inserted only when missing and the set-up can be
    // repeated on the same database.
    sql(QStringLiteral("insert into CisPracoviste (kod, naz) select 'PRAK', 'Praktik' where not exists "
                       "(select 1 from CisPracoviste where kod = 'PRAK')"));
    // Two surgeries, and below two centres, let a test change one of these fields and still have a
    // value that passes the existence check.
    sql(QStringLiteral("insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'ORD1', 'Ordinace 1'), "
                       "(gen_random_uuid(), 'ORD2', 'Ordinace 2')"));
    sql(QStringLiteral("insert into CisStrediska (kod, datz, datu) values ('100', '2000-01-01', '9999-12-31'), "
                       "('101', '2000-01-01', '9999-12-31')"));
    sql(QStringLiteral("insert into CisPomocneSymboly (kod, datz, datu) values ('200', '2000-01-01', '9999-12-31')"));
    // The doctor brings the surgery and the centre of a new record but no symbol, so the symbol
    // 200 in the tests comes from the PSymbol parameter set further down.
    sql(QStringLiteral("update CisLekari set ordinace = 'ORD1', kod_var = '100', psymbol = null where kod_icl = '12345678'"));
    // The last value decides on same-day duplicates: 0 refuses them (PREV, JINA), 1 allows them
    // (KONZ).
    sql(QStringLiteral("insert into CisStatistickeSkupiny (id, kod, nazev, moznostDenniDuplicity) values "
                       "(gen_random_uuid(), 'PREV', 'Preventivní prohlídka', 0), "
                       "(gen_random_uuid(), 'KONZ', 'Konzultace', 1), (gen_random_uuid(), 'JINA', 'Jinde', 0)"));
    // JINA is left out of the workplace's groups on purpose: it is a valid code for the checks,
    // yet the page's list offers two groups, not three.
    sql(QStringLiteral("insert into CisNastaveni (ciselnik, kod, typPar, par) values "
                       "('CisPracoviste', 'PRAK', 'STATSKUPINY', 'PREV'), ('CisPracoviste', 'PRAK', 'STATSKUPINY', 'KONZ')"));
    // The dm object is shared with the page and the checks, so the values that tests change are
    // set again here. The default tolerance leaves only today's records open to correction.
    dm->Rec_Param_DokPoj.PSymbol = QStringLiteral("200");
    dm->Rec_CasoveTolerance = {};
    dm->Rec_Param_DokPoj.StrediskoLekareNastavovatVzdy = false;
    dm->Rec_Param_DokPoj.PSymbolLekareNastavovatVzdy = false;
    pacId = pacientSKartou(QStringLiteral("Veselý"), QStringLiteral("Tomáš"), "800101");
  }

  // The page is created for the current values of pacId and otevren, and the caller takes
  // ownership, which is why the tests wrap the result in a unique_ptr.
  THX_F_DESK15 *strana() {
    return stranaPacienta<THX_F_DESK15>(pacId, otevren, QSize(1100, 650));
  }

  // The row goes straight into the table past the checks of the page, so it may carry a date the
  // page would refuse. Its surgery, centre and doctor equal the defaults of a new record, which
  // makes it a duplicate of a new record with the same group and day.
  QUuid ulozena(const char *skup, TDateTime den) {
    const QUuid id = QUuid::createUuid();
    sql(QStringLiteral("insert into Statistika (id, pacId, pracoviste, ordinace, icp, stred, psymbol, datStat, statSkup, "
                       "popisStatSkup) values (?, ?, 'PRAK', 'ORD1', '12345678', '100', '200', ?, ?, 'popis')"),
        {id.toString(QUuid::WithoutBraces), pacId, den.toDateTime(), QString::fromLatin1(skup)});
    return id;
  }

  // The condition is pasted into the SQL as it stands, so it must be a complete expression with
  // its own quotes. When no row can be read the result is -1, which no test can take for an empty
  // table.
  static int pocet(const QByteArray &kde = "true") {
    QSqlQuery q = sql(QStringLiteral("select count(*) from Statistika where %1").arg(QString::fromUtf8(kde)));
    return q.next() ? q.value(0).toInt() : -1;
  }

  // The signal is emitted directly instead of sending mouse events, so the item need not be
  // visible. A failed ASSERT leaves only this helper and the calling test goes on.
  static void dvojklik(THX_F_DESK15 *s, const char *kod) {
    const QList<QTreeWidgetItem *> p = s->LV_StatSkupiny->findItems(QString::fromLatin1(kod), Qt::MatchExactly, 0);
    ASSERT_EQ(p.size(), 1);
    s->LV_StatSkupiny->setCurrentItem(p.first());
    Q_EMIT s->LV_StatSkupiny->itemDoubleClicked(p.first(), 0);
  }

  qint32 pacId = 0;
  bool otevren = true;
};

// Each case changes one thing in a complete record and names the message and the field expected,
// so a failure points to a single check. The stored PREV row of today is what the duplicate cases
// collide with.
TEST_F(StatistikaSuite, ChecksInTheirOrderWithTheDuplicateRuleAndTheDateTolerance) {
  ulozena("PREV", TDateTime::today());
  dm->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad = 1;
  dm->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred = 2;
  // The group is JINA because no stored row has it: the unchanged record passes, and switching the
  // group to PREV is enough to produce the duplicate.
  const TRec_Statistika plny = [this] {
    TRec_Statistika r = VychoziStatistika(pacId);
    r.statSkup = QStringLiteral("JINA");
    r.popisStatSkup = QStringLiteral("Jinde");
    return r;
  }();
  // The cases rely on these defaults: with another surgery or centre the PREV case would be no
  // duplicate and would pass for the wrong reason.
  EXPECT_EQ(plny.ordinace, QStringLiteral("ORD1"));
  EXPECT_EQ(plny.stred, QStringLiteral("100"));
  // An empty text together with an empty field name means that the record must be accepted.
  struct Pripad {
    std::function<void(TRec_Statistika &)> zmena;
    QString text;
    QString pole;
  };
  // A cleared symbol is accepted here while the unknown 999 is refused, so a symbol is looked up
  // only when it is filled. With a tolerance of 1 back and 2 ahead, minus 1 day passes, and minus
  // 2 and plus 3 days are refused.
  const QList<Pripad> pripady = {
      {[](TRec_Statistika &) {}, {}, {}},
      {[](TRec_Statistika &r) { r.pracoviste.clear(); }, u"Pracoviště musí být vyplněné!"_qs, u"E_Pracoviste"_qs},
      {[](TRec_Statistika &r) { r.pracoviste = u"XXX"_qs; }, u"Zadané pracoviště neexistuje"_qs, u"E_Pracoviste"_qs},
      {[](TRec_Statistika &r) { r.ordinace.clear(); }, u"Ordinace musí být vyplněná!"_qs, u"E_Ordinace"_qs},
      {[](TRec_Statistika &r) { r.ordinace = u"ORD9"_qs; }, u"Zadaná ordinace neexistuje"_qs, u"E_Ordinace"_qs},
      {[](TRec_Statistika &r) { r.icp.clear(); }, u"Lékař musí být vyplněný!"_qs, u"E_ICP"_qs},
      {[](TRec_Statistika &r) { r.icp = u"99999999"_qs; }, u"Zadaný lékař neexistuje!"_qs, u"E_ICP"_qs},
      {[](TRec_Statistika &r) { r.stred.clear(); }, u"Středisko musí být vyplněné!"_qs, u"E_Stred"_qs},
      {[](TRec_Statistika &r) { r.stred = u"999"_qs; }, u"Zadané středisko neexistuje!"_qs, u"E_Stred"_qs},
      {[](TRec_Statistika &r) { r.psymbol.clear(); }, {}, {}},
      {[](TRec_Statistika &r) { r.psymbol = u"999"_qs; }, u"Zadaný pomocný symbol neexistuje!"_qs, u"E_PSymbol"_qs},
      {[](TRec_Statistika &r) { r.statSkup.clear(); }, u"Kód statistické skupiny musí být vyplněný!"_qs, u"E_StatSkup"_qs},
      {[](TRec_Statistika &r) { r.statSkup = u"NIC"_qs; }, u"Zadaná statistická skupina neexistuje!"_qs, u"E_StatSkup"_qs},
      {[](TRec_Statistika &r) { r.popisStatSkup.clear(); }, u"Popis statistického záznamu musí být vyplněný"_qs,
       u"E_PopisStatSkup"_qs},
      {[](TRec_Statistika &r) { r.statSkup = u"PREV"_qs; }, u"Duplicitní statistický záznam v rámci jednoho dne!"_qs,
       u"E_StatSkup"_qs},
      // Another surgery or cost centre is no duplicate; another day neither.
      {[](TRec_Statistika &r) { r.statSkup = u"PREV"_qs; r.ordinace = u"ORD2"_qs; }, {}, {}},
      {[](TRec_Statistika &r) { r.statSkup = u"PREV"_qs; r.stred = u"101"_qs; }, {}, {}},
      {[](TRec_Statistika &r) { r.statSkup = u"PREV"_qs; r.datStat = TDateTime::today().addDays(1); }, {}, {}},
      // The date within the tolerance: one day back, two ahead.
      {[](TRec_Statistika &r) { r.datStat = TDateTime::today().addDays(-1); }, {}, {}},
      {[](TRec_Statistika &r) { r.datStat = TDateTime::today().addDays(-2); },
       u"Datum statistického záznamu je mimo povolenou časovou toleranci!"_qs, u"E_DatStat"_qs},
      {[](TRec_Statistika &r) { r.datStat = TDateTime::today().addDays(3); },
       u"Datum statistického záznamu je mimo povolenou časovou toleranci!"_qs, u"E_DatStat"_qs},
      {[](TRec_Statistika &r) { r.datStat = {}; }, u"Datum statistického záznamu musí být vyplněné!"_qs, u"E_DatStat"_qs},
  };
  // Every case starts from a fresh copy, so changes do not add up. The number in the failure text
  // counts from 0, where case 0 is the unchanged record.
  for (int i = 0; i < pripady.size(); ++i) {
    TRec_Statistika r = plny;
    pripady[i].zmena(r);
    const ChybaUdaju ch = KontrolaStatistiky(db(), r, {});
    EXPECT_EQ(ch.text, pripady[i].text) << "case " << i;
    EXPECT_EQ(ch.pole, pripady[i].pole) << "case " << i;
  }
  // The same empty symbol that passed in the table above becomes an error once the parameter makes
  // it compulsory.
  dm->Rec_Param_DokPoj.PovinneVyplneniPSymbolu = true;
  TRec_Statistika bez = plny;
  bez.psymbol.clear();
  EXPECT_EQ(KontrolaStatistiky(db(), bez, {}).text, u"Pomocný symbol musí být vyplněný!"_qs);
}

// A double click on a group writes a record without opening the edit, provided every needed field
// can be filled from the defaults. The groups PREV and KONZ then show both sides of the duplicate
// rule.
TEST_F(StatistikaSuite, AutomaticRecordIsWrittenAtOnceAndTheSameDayDuplicateIsRefused) {
  std::unique_ptr<THX_F_DESK15> s(strana());
  EXPECT_EQ(s->LV_StatSkupiny->topLevelItemCount(), 2);
  // The object stands in for the message boxes: the texts shown collect in zpravy and the prepared
  // replies are taken from odpovedi, so no window waits for a user.
  Odpovedi odpovedi;
  dvojklik(s.get(), "PREV");
  // The condition names each value that the page has to fill in by itself; the symbol 200 is the
  // parameter's, because the doctor has none.
  EXPECT_EQ(pocet("statSkup = 'PREV' and popisStatSkup = 'Preventivní prohlídka' and ordinace = 'ORD1' and "
                  "stred = '100' and psymbol = '200' and datStat = '" + QDate::currentDate().toString(Qt::ISODate).toLatin1() +
                  "'"),
            1);
  // The page stays in browsing and the list already holds the new row, so the write was followed
  // by a refill.
  EXPECT_EQ(s->AktRezim, RezimProhlizeniStatistiky);
  EXPECT_EQ(s->G_Statistika->model()->rowCount(), 1);
  dvojklik(s.get(), "PREV");
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].text,
            u"Zvolený statistický záznam nelze zapsat - duplicitní záznam v rámci jednoho dne!"_qs);
  // The count shows that the refusal came before the insert and was more than a message.
  EXPECT_EQ(pocet(), 1);
  // A group that allows them is written twice.
  dvojklik(s.get(), "KONZ");
  // KONZ has the flag 1, so the second record of the same day goes through where the second PREV
  // did not.
  dvojklik(s.get(), "KONZ");
  EXPECT_EQ(pocet("statSkup = 'KONZ'"), 2);

  // A manual record of the refused kind stops at the duplicate check with the focus on the group.
  s->Act_Statistika_Novy->trigger();
  // The code is typed key by key, as a user would do it, because the description must follow from
  // the entry in the group field.
  QTest::keyClicks(s->E_StatSkup, u"PREV"_qs);
  EXPECT_EQ(s->E_PopisStatSkup->text(), u"Preventivní prohlídka"_qs);
  EXPECT_FALSE(s->UlozeniStatistiky());
  // Messages pile up, so the latest one is read with back(). The manual save has its own wording,
  // different from the refusal after a double click.
  EXPECT_EQ(odpovedi.zpravy.back().text, u"Duplicitní statistický záznam v rámci jednoho dne!"_qs);
  // The page's focusWidget() gives the child last given the focus and works even when the window
  // is not active, so no activation is needed here.
  EXPECT_EQ(s->focusWidget(), s->E_StatSkup);
  EXPECT_EQ(s->AktRezim, RezimUpravaStatistiky);
  s->FrameDestroy();
}

// Neither the doctor nor the parameter supplies a symbol, so the double click opens an edit
// instead of writing. The symbol is not compulsory in this setting, and the user may save the
// record without it.
TEST_F(StatistikaSuite, IncompleteAutomaticRecordWaitsInTheFirstEmptyField) {
  dm->Rec_Param_DokPoj.PSymbol.clear();
  std::unique_ptr<THX_F_DESK15> s(strana());
  dvojklik(s.get(), "PREV");
  EXPECT_EQ(s->AktRezim, RezimUpravaStatistiky);
  EXPECT_EQ(s->focusWidget(), s->E_PSymbol);
  // The table must still be empty at this point; otherwise the later count of 1 would not prove
  // that the save wrote the record.
  EXPECT_EQ(pocet(), 0);
  Odpovedi odpovedi;
  EXPECT_TRUE(s->UlozeniStatistiky());
  // An empty symbol is stored as null, not as an empty text, and the condition would miss the row
  // otherwise.
  EXPECT_EQ(pocet("psymbol is null and statSkup = 'PREV'"), 1);
  s->FrameDestroy();
}

// Column 0 is the "Nepl." column in the grid's default order. The flag vybrany tells whether the
// row is drawn as selected, since the image is checked against the matching background.
bool neseZaskrtnuti(TVkDBGrid *g, int radek, bool vybrany) {
  return hx::prohlizece::testing::neseZaskrtnuti(g, radek, 0, vybrany);
}

// The tolerance is zero at first, so yesterday's record can be neither corrected nor deleted, and
// the page offers to mark it invalid instead. A tolerance of one day then opens the same record
// for correction.
TEST_F(StatistikaSuite, OlderRecordsAreNeitherCorrectedNorDeletedButMayBeInvalidated) {
  ulozena("PREV", TDateTime::today().addDays(-1));
  ulozena("KONZ", TDateTime::today().addDays(-2));
  std::unique_ptr<THX_F_DESK15> s(strana());
  Odpovedi odpovedi;
  s->OpravaStatistiky();
  EXPECT_EQ(s->AktRezim, RezimProhlizeniStatistiky);
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].text, u"Statistické záznamy z jiných dnů nelze opravovat!"_qs);
  // The Yes accepts the offer that follows the refusal to delete. The message is compared by its
  // beginning only, because the question comes after it.
  odpovedi.odpovedi = {QMessageBox::Yes};
  s->ZruseniStatistiky();
  ASSERT_EQ(odpovedi.zpravy.size(), 2u);
  EXPECT_TRUE(odpovedi.zpravy[1].text.startsWith(u"Statistický záznam z předcházejícího období nelze zrušit!"_qs));
  // The record stays in the table and is only marked, so exactly one of the two rows carries the
  // flag.
  EXPECT_EQ(pocet("neplatny = 1"), 1);
  // The invalid record's "Nepl." cell carries the check image and no text; the valid one's stays blank.
  ASSERT_EQ(s->G_Statistika->currentIndex().row(), 1);
  EXPECT_TRUE(s->G_Statistika->model()->index(1, 0).data().toString().isEmpty());
  EXPECT_TRUE(neseZaskrtnuti(s->G_Statistika, 1, true)) << "on the selected row";
  EXPECT_FALSE(neseZaskrtnuti(s->G_Statistika, 0, false));
  // Moving the current cell to row 0 leaves row 1 unselected, so its image is checked against both
  // backgrounds.
  s->G_Statistika->setCurrentIndex(s->G_Statistika->model()->index(0, 1));
  EXPECT_TRUE(neseZaskrtnuti(s->G_Statistika, 1, false)) << "on a row not selected";
  // The correction works on the current row, so the selection has to return to yesterday's record.
  // The one in row 0 is two days old and would fail the tolerance of one day.
  s->G_Statistika->setCurrentIndex(s->G_Statistika->model()->index(1, 1));

  // With a tolerance of a day it is corrected; changing only its description saves it.
  dm->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad = 1;
  s->OpravaStatistiky();
  ASSERT_EQ(s->AktRezim, RezimUpravaStatistiky);
  s->E_PopisStatSkup->setText(u"opraveno"_qs);
  EXPECT_TRUE(s->UlozeniStatistiky());
  // The correction changes the description and keeps the invalid flag; saving does not make the
  // record valid again.
  EXPECT_EQ(pocet("popisStatSkup = 'opraveno' and neplatny = 1"), 1);
  s->FrameDestroy();
}

// A save refused by the database must leave the page in the edit with a record that can be saved
// again, so a failed attempt may not leave anything behind that blocks the next one.
TEST_F(StatistikaSuite, ACorrectionWhoseSaveFailedCanBeSavedAgain) {
  ulozena("PREV", TDateTime::today());
  // The database refuses a change of the description to 'chyba' and accepts other texts, which
  // lets the same edit fail first and succeed later. The result is held until the end of the test.
  const auto odmitnuti = odmitniZmenu(QStringLiteral("Statistika"), QStringLiteral("popisStatSkup"), QStringLiteral("chyba"));
  std::unique_ptr<THX_F_DESK15> s(strana());
  Odpovedi odpovedi;
  s->OpravaStatistiky();
  ASSERT_EQ(s->AktRezim, RezimUpravaStatistiky);
  s->E_PopisStatSkup->setText(u"chyba"_qs);
  EXPECT_FALSE(s->UlozeniStatistiky());
  ASSERT_EQ(s->AktRezim, RezimUpravaStatistiky) << "the typed record stays";
  s->E_PopisStatSkup->setText(u"opraveno"_qs);
  EXPECT_TRUE(s->UlozeniStatistiky()) << odpovedi.zpravy.back().text.toStdString();
  EXPECT_EQ(pocet("popisStatSkup = 'opraveno'"), 1);
  s->FrameDestroy();
}

// The test goes through both answers to the question asked when a patient is closed during an
// edit, then deletes the record of today. Unlike an older record, this one leaves the table.
TEST_F(StatistikaSuite, TodaysRecordIsDeletedAndAnEditIsNotDroppedWithoutAgreement) {
  ulozena("PREV", TDateTime::today());
  std::unique_ptr<THX_F_DESK15> s(strana());
  Odpovedi odpovedi;
  s->OpravaStatistiky();
  ASSERT_EQ(s->AktRezim, RezimUpravaStatistiky);
  // A No vetoes the closing: the method returns false and the edit goes on, so whoever closes the
  // patient has to respect the result.
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(s->UzavreniPacienta());
  EXPECT_EQ(odpovedi.zpravy.back().text, u"Opravdu si přejete uzavřít rozepsaný statistický záznam bez uložení?"_qs);
  EXPECT_EQ(s->AktRezim, RezimUpravaStatistiky);
  odpovedi.odpovedi = {QMessageBox::Yes};
  EXPECT_TRUE(s->UzavreniPacienta());
  EXPECT_EQ(s->AktRezim, RezimProhlizeniStatistiky);
  // The edit has already ended, so this Yes is meant for the question about deleting; the last
  // message checked below confirms that this question was asked.
  odpovedi.odpovedi = {QMessageBox::Yes};
  s->ZpetStatistika();
  s->ZobrazStatistiku({});
  s->ZruseniStatistiky();
  EXPECT_EQ(odpovedi.zpravy.back().text, u"Opravdu si přejete zrušit vybraný statistický záznam?"_qs);
  EXPECT_EQ(pocet(), 0);
  EXPECT_EQ(s->G_Statistika->model()->rowCount(), 0);

  // Without a patient nothing but the settings is offered.
  otevren = false;
  // The page holds the patient handed to it earlier, so the changed state has to be handed over
  // again and the card refreshed before the actions follow it.
  predejPacienta(s.get(), pacId, otevren);
  s->AktualizaceKarty();
  EXPECT_FALSE(s->Act_Statistika_Novy->isEnabled());
  EXPECT_FALSE(s->LV_StatSkupiny->isEnabled());
  EXPECT_TRUE(s->Act_Statistika_Nastaveni->isEnabled());
  EXPECT_TRUE(s->Act_Statistika_Filtr->isEnabled());
  s->FrameDestroy();
}

// Three records tell the two parts of the filter apart: PREV of today is valid, KONZ is valid but
// 20 days old, and JINA of today is invalid. Any filter that ignores one part gives a different
// set.
TEST_F(StatistikaSuite, FilterDialogShowsTheFilterAndWritesItBackOnlyWhenConfirmed) {
  ulozena("PREV", TDateTime::today());
  ulozena("KONZ", TDateTime::today().addDays(-20));
  sql(QStringLiteral("update Statistika set neplatny = 1 where id = ?"),
      {ulozena("JINA", TDateTime::today()).toString(QUuid::WithoutBraces)});
  std::unique_ptr<THX_F_DESK15> s(strana());
  EXPECT_EQ(s->G_Statistika->model()->rowCount(), 3);
  EXPECT_EQ(s->L_PrehledStatistiky->text(), QStringLiteral("Přehled stat. záznamů"));
  // TypStari 2 limits the age to StariDni and 1 takes any age; Platnost 2 is item 0 of the group,
  // valid records only. Setting the fields directly does not refill the list, which the count
  // after the first dialog relies on.
  s->HX_F_DESK15_Filtr.TypStari = 2;
  s->HX_F_DESK15_Filtr.StariDni = 30;
  s->HX_F_DESK15_Filtr.Platnost = 2;
  // Closed with "Zavřít": the filter stays as it was, whatever the controls held.
  poOtevreniOkna<THX_F_DESK151>([](THX_F_DESK151 *d) {
    EXPECT_TRUE(d->RB_StariVybrane->isChecked());
    EXPECT_TRUE(d->E_StariDni->isEnabled());
    EXPECT_EQ(d->E_StariDni->value(), 30);
    EXPECT_EQ(d->RG_Platnost->itemIndex(), 0) << "only valid records";
    d->RB_StariVsechny->click();
    EXPECT_FALSE(d->E_StariDni->isEnabled());
    d->findChild<QPushButton *>(QStringLiteral("B_Zavrit"))->click();
  });
  // The callback that operates and closes the dialog has to be registered before the trigger, as
  // the dialog opens inside this call.
  s->Act_Statistika_Filtr->trigger();
  EXPECT_EQ(s->HX_F_DESK15_Filtr.TypStari, 2);
  // With 30 days and valid records the filter would leave two rows, PREV and KONZ, so a count of 3
  // proves that the list was not filled again.
  EXPECT_EQ(s->G_Statistika->model()->rowCount(), 3) << "the list is not rebuilt";
  poOtevreniOkna<THX_F_DESK151>([](THX_F_DESK151 *d) {
    d->E_StariDni->setValue(10);
    // Item 1 admits invalid records as well and is stored as Platnost 1.
    d->RG_Platnost->setItemIndex(1);
    d->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
  });
  s->Act_Statistika_Filtr->trigger();
  EXPECT_EQ(s->HX_F_DESK15_Filtr.StariDni, 10);
  EXPECT_EQ(s->HX_F_DESK15_Filtr.Platnost, 1);
  // The limit of 10 days drops KONZ, which is 20 days old, and leaves PREV and JINA.
  EXPECT_EQ(s->G_Statistika->model()->rowCount(), 2) << "today's records, the invalid one too";
  EXPECT_EQ(s->L_PrehledStatistiky->text(), QStringLiteral("Přehled stat. záznamů (výběr)"));
  poOtevreniOkna<THX_F_DESK151>([](THX_F_DESK151 *d) {
    EXPECT_EQ(d->RG_Platnost->itemIndex(), 1);
    d->RG_Platnost->setItemIndex(0);
    d->RB_StariVsechny->click();
    d->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
  });
  s->Act_Statistika_Filtr->trigger();
  EXPECT_EQ(s->HX_F_DESK15_Filtr.TypStari, 1);
  // The number is 2 again but the rows differ: any age brings KONZ back and the validity drops
  // JINA.
  EXPECT_EQ(s->G_Statistika->model()->rowCount(), 2) << "valid records of any age";
  // The settings are no choice while a record is edited.
  s->NovaStatistika();
  EXPECT_FALSE(s->Act_Statistika_Filtr->isEnabled());
  EXPECT_FALSE(s->Act_Statistika_Nastaveni->isEnabled());
  Odpovedi odpovedi;
  odpovedi.odpovedi = {QMessageBox::Yes};
  s->ZpetStatistika();
  s->FrameDestroy();
}

// Entering a field during an edit may select a part of its text or fill in the doctor's values,
// depending on the two settings for the centre and the symbol. The same entry in browsing must
// change nothing.
TEST_F(StatistikaSuite, EnteredFieldsSelectTheDoctorsNumberTailAndFillTheDoctorsCentreAndSymbol) {
  sql(QStringLiteral("update CisLekari set psymbol = '200' where kod_icl = '12345678'"));
  std::unique_ptr<THX_F_DESK15> s(strana());
  // hasFocus() is true only in the active window, so the helper below would wait in vain without
  // this.
  QApplication::setActiveWindow(s.get());
  // The focus goes to the date first, because setFocus() on a field that already has it sends no
  // event and the fill-in would not run.
  const auto vstup = [&s](QLineEdit *e) {
    s->E_DatStat->setFocus();
    e->setFocus();
    EXPECT_TRUE(pockej([e] { return e->hasFocus(); }));
    // The fill-in runs right after the edit's own focus handling.
    QApplication::processEvents();
    return e->selectedText();
  };
  // Browsing: a shown record is left as it is.
  s->E_Stred->clear();
  EXPECT_EQ(vstup(s->E_Stred), QString());
  EXPECT_EQ(s->E_Stred->text(), QString());
  s->NovaStatistika();
  ASSERT_EQ(s->AktRezim, RezimUpravaStatistiky);
  // The selected part is the run of zeros at the end: 12000000 gives six, 12345000 three and
  // 12345678 none. The user can then type over just the unfinished tail.
  const struct {
    const char *icp, *vybrano;
  } icp[] = {{"12000000", "000000"}, {"12345000", "000"}, {"12345678", ""}};
  // The full number comes last and stays in the field, so the fill-ins below have an existing
  // doctor with the centre 100 and the symbol 200.
  for (const auto &p : icp) {
    s->E_ICP->setText(QString::fromLatin1(p.icp));
    EXPECT_EQ(vstup(s->E_ICP), QString::fromLatin1(p.vybrano)) << p.icp;
  }
  s->E_Stred->clear();
  // The value 201 is in no codebook row, but entering fields does not check it. It only has to
  // differ from the doctor's 200 to show whether it was overwritten.
  s->E_PSymbol->setText(QStringLiteral("201"));
  EXPECT_EQ(vstup(s->E_Stred), QStringLiteral("100")) << "an empty centre takes the doctor's, selected";
  EXPECT_EQ(s->E_PSymbol->text(), QStringLiteral("201")) << "a symbol typed in stays";
  s->E_Stred->setText(QStringLiteral("101"));
  vstup(s->E_Stred);
  EXPECT_EQ(s->E_Stred->text(), QStringLiteral("101"));
  // With both settings on, entering the symbol field overwrites filled values too: the symbol goes
  // from 201 to 200 and the centre from 101 to 100.
  dm->Rec_Param_DokPoj.StrediskoLekareNastavovatVzdy = true;
  dm->Rec_Param_DokPoj.PSymbolLekareNastavovatVzdy = true;
  EXPECT_EQ(vstup(s->E_PSymbol), QStringLiteral("200")) << "the practice always takes the doctor's";
  EXPECT_EQ(s->E_Stred->text(), QStringLiteral("100"));
  EXPECT_EQ(pocet(), 0) << "nothing is written until a save";
  Odpovedi odpovedi;
  odpovedi.odpovedi = {QMessageBox::Yes};
  s->ZpetStatistika();
  s->FrameDestroy();
}

// The sizes are stored as text parameters, read when the page opens and written when it is closed.
// Values out of range are fitted to the limits instead of being taken as they are.
TEST_F(StatistikaSuite, PanelsKeepTheirSizesWithinTheirLimits) {
  const auto uloz = [](const char *nazev, int hodnota) {
    ASSERT_TRUE(UlozParametr(TRec_Params{QStringLiteral("HX_FR_DESK15"), QString::fromLatin1(nazev), QString::number(hodnota)}));
  };
  uloz("Prehled_Width", 420);
  uloz("Prehled_Height", 260);
  {
    // The inner block destroys the first page before other sizes are stored, so each page starts
    // from its own pair of values.
    std::unique_ptr<THX_F_DESK15> s(strana());
    EXPECT_EQ(s->P_Left->width(), 420);
    EXPECT_EQ(s->P_Prehled->height(), 260);
    s->FrameDestroy();
  }
  // The first value lies under the minimum width of 200. The second is far beyond the panel, so
  // the height becomes the inner height less the handle and a strip of 20 for the group list.
  uloz("Prehled_Width", 50);
  uloz("Prehled_Height", 5000);
  std::unique_ptr<THX_F_DESK15> s(strana());
  EXPECT_EQ(s->P_Left->width(), 200) << "not narrower than its minimum";
  EXPECT_EQ(s->P_Prehled->height(), s->P_Left->contentsRect().height() - s->P_Left->handleWidth() - 20)
      << "the group list keeps a strip";
  // P_Left is a splitter itself and sits in an outer one that divides it from the detail, so the
  // outer one is reached through its parent.
  auto *delic = qobject_cast<QSplitter *>(s->P_Left->parentWidget());
  delic->setSizes({2000, 0});
  EXPECT_GE(delic->sizes().value(1), 20) << "the detail is never pushed off the page";
  // A splitter scales the requested sizes to the space it has, so the stored value is compared
  // below with the real height and not with 300.
  s->P_Left->setSizes({300, 200});
  // The sizes are written on closing, so this has to come before the parameter is read.
  s->FrameDestroy();
  TRec_Params p{QStringLiteral("HX_FR_DESK15"), QStringLiteral("Prehled_Height"), {}};
  ASSERT_TRUE(NactiParametr(p));
  EXPECT_EQ(p.paramValue, QString::number(s->P_Prehled->height()));
}

// In the expected lists a name in brackets is a hidden column. The first page changes the order
// and the visibility, and the second, newly made page must show the same state.
TEST_F(StatistikaSuite, TheListsColumnsComeBackInTheOrderAndVisibilityTheUserLeft) {
  {
    std::unique_ptr<THX_F_DESK15> s(strana());
    EXPECT_EQ(sloupceGridu(s->G_Statistika),
              (QStringList{"Nepl.", "Dat. stat.", "Stat. skup.", "Popis statistické skupiny", "[Pracoviště]", "[Ordinace]",
                           "[IČP]", "[Střed.]", "[P.Sym.]"}));
    s->G_Statistika->PresunSloupec(3, 0);
    // The index is that of the original order, not of the place on the screen: 0 still means
    // "Nepl." although the description now stands first, and 6 is "IČP".
    s->G_Statistika->NastavViditelnostSloupce(6, true);
    s->G_Statistika->NastavViditelnostSloupce(0, false);
    s->FrameDestroy();
  }
  std::unique_ptr<THX_F_DESK15> s(strana());
  EXPECT_EQ(sloupceGridu(s->G_Statistika),
            (QStringList{"Popis statistické skupiny", "[Nepl.]", "Dat. stat.", "Stat. skup.", "[Pracoviště]", "[Ordinace]",
                         "IČP", "[Střed.]", "[P.Sym.]"}));
  s->FrameDestroy();
}

} // namespace
} // namespace hx::desk::testing
