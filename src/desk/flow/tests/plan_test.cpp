// Tests of the plans of due vaccinations and checks: the date arithmetic, the "T" and "P" rules, the horizons of
// the frame and of the invitations, invalid records, and the listing of missed rows.
#include "desk/flow/plan_prevence.h"

#include <gtest/gtest.h>

namespace hx::objednavky::testing {
namespace {

// Takes day, month and year in the order dates are written in Czech, the reverse of fromDate.
TDateTime d(int den, int mesic, int rok) { return TDateTime::fromDate(rok, mesic, den); }

// The ids are static, so every item made here has the same definition and term. A record built
// from one item's ids therefore matches any other item, which is harmless while each plan under
// test has a single item.
TPolozkaPlanu polozka(const char *typ, int roky, int mesice, int tydny, double odRoku = 0) {
  static const QUuid def = QUuid::createUuid(), term = QUuid::createUuid();
  return {def, term, QString::fromLatin1(typ), roky, mesice, tydny, odRoku, QStringLiteral("Tetanus"), 15};
}

// Keeps the order of the plan, so comparing the lists also checks that the rows come in sequence
// and without repeats.
QList<QDate> datumy(const QList<TRadekPlanu> &plan) {
  QList<QDate> out;
  for (const TRadekPlanu &r : plan)
    out << r.datum.toDate();
  return out;
}

// In the first case 31 March 2020 plus one year is 31 March 2021, two months more give 31 May and
// a week gives 7 June. A day the target month lacks becomes its last day, so 31 January goes to 29
// or 28 February. A negative part leaves the date as it was.
TEST(PlanPrevence, IntervalsAddYearsMonthsThenWeeksClampingTheMonth) {
  struct Pripad {
    QDate od;
    int r, m, t;
    QDate vysledek;
  } pripady[] = {
      {QDate(2020, 3, 31), 1, 2, 1, QDate(2021, 6, 7)},
      {QDate(2024, 1, 31), 0, 1, 0, QDate(2024, 2, 29)},
      {QDate(2023, 1, 31), 0, 1, 0, QDate(2023, 2, 28)},
      {QDate(2024, 2, 29), 1, 0, 0, QDate(2025, 2, 28)},
      {QDate(2024, 3, 10), 0, 0, 2, QDate(2024, 3, 24)},
      {QDate(2024, 3, 10), -1, 0, 0, QDate(2024, 3, 10)},
  };
  for (const Pripad &p : pripady)
    EXPECT_EQ(PridejInterval(p.od, p.r, p.m, p.t), p.vysledek) << p.od.toString().toStdString();
}

TEST(PlanPrevence, ATermIsDueAtItsAgeBeforeTheFramesHorizonAndOnTheInvitationsOne) {
  const QList<TPolozkaPlanu> t{polozka("T", 1, 2, 1)};
  // The arguments are the birth date, the card's opening, the horizon, the items, the records
  // already made, and whether a term due on the horizon itself counts. The same item is due on 7
  // June 2021 throughout, so the next two checks differ only in that last flag.
  EXPECT_EQ(datumy(SestavPlan(d(31, 3, 2020), {}, d(31, 12, 2021), t, {}, false)), QList<QDate>{QDate(2021, 6, 7)});
  EXPECT_TRUE(SestavPlan(d(31, 3, 2020), {}, d(7, 6, 2021), t, {}, false).isEmpty()) << "strict in the frame";
  EXPECT_EQ(SestavPlan(d(31, 3, 2020), {}, d(7, 6, 2021), t, {}, true).size(), 1) << "inclusive in the invitations";
  EXPECT_TRUE(SestavPlan({}, {}, d(31, 12, 2030), t, {}, true).isEmpty()) << "no birth date, no plan";

  // Given once, the term is never planned again, whatever the record's date; another item's record does not count.
  const TPolozkaPlanu p = t.first();
  EXPECT_TRUE(SestavPlan(d(31, 3, 2020), {}, d(31, 12, 2021), t, {{p.defId, p.termId, d(1, 1, 2030)}}, false).isEmpty());
  EXPECT_EQ(SestavPlan(d(31, 3, 2020), {}, d(31, 12, 2021), t, {{p.defId, QUuid::createUuid(), d(1, 1, 2021)}}, false).size(),
            1);
  // A record marked invalid was not given: the term stays planned.
  EXPECT_EQ(SestavPlan(d(31, 3, 2020), {}, d(31, 12, 2021), t, {{p.defId, p.termId, d(1, 5, 2021), true}}, false).size(), 1);
}

TEST(PlanPrevence, APeriodRepeatsFromItsLatestRecordItsStartAgeOrTheCardsOpening) {
  const TPolozkaPlanu rok = polozka("P", 1, 0, 0);
  // Repetition starts one interval after the latest record: from 10 March 2024 to 2025 and 2026,
  // while 2027 is past the horizon. The birth date of 1980 adds no older dates once a record
  // exists.
  EXPECT_EQ(datumy(SestavPlan(d(1, 1, 1980), {}, d(31, 12, 2026), {rok}, {{rok.defId, rok.termId, d(10, 3, 2024)}}, false)),
            (QList<QDate>{QDate(2025, 3, 10), QDate(2026, 3, 10)}));
  // The latest valid record counts; an invalid later one does not.
  EXPECT_EQ(datumy(SestavPlan(d(1, 1, 1980), {}, d(31, 12, 2025), {rok},
                              {{rok.defId, rok.termId, d(10, 3, 2024)}, {rok.defId, rok.termId, d(1, 6, 2024), true},
                               {rok.defId, rok.termId, d(10, 3, 2020)}},
                              false)),
            QList<QDate>{QDate(2025, 3, 10)});
  // The starting age may have a fraction, which is counted in months: 12.5 years from 15 January
  // 2010 is twelve years and six months, 15 July 2022. The 3.75 below is three years and nine
  // months, giving 15 October 2013.
  const TPolozkaPlanu od = polozka("P", 5, 0, 0, 12.5);
  EXPECT_EQ(datumy(SestavPlan(d(15, 1, 2010), {}, d(31, 12, 2032), {od}, {}, false)),
            (QList<QDate>{QDate(2022, 7, 15), QDate(2027, 7, 15), QDate(2032, 7, 15)}));
  EXPECT_EQ(datumy(SestavPlan(d(15, 1, 2010), {}, d(31, 12, 2013), {polozka("P", 1, 0, 0, 3.75)}, {}, false)),
            QList<QDate>{QDate(2013, 10, 15)});
  // The opening of the card takes precedence over the birth date. Starting on 31 January, the
  // clamped 29 February becomes the base of the next step, so March gets the 29th and not the
  // 31st.
  const TPolozkaPlanu mesic = polozka("P", 0, 1, 0);
  EXPECT_EQ(datumy(SestavPlan(d(5, 5, 2000), d(31, 1, 2024), d(31, 3, 2024), {mesic}, {}, false)),
            (QList<QDate>{QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 29)}))
      << "each date from the one before it";
  EXPECT_EQ(datumy(SestavPlan(d(5, 5, 2023), {}, d(31, 7, 2023), {mesic}, {}, false)),
            (QList<QDate>{QDate(2023, 5, 5), QDate(2023, 6, 5), QDate(2023, 7, 5)}))
      << "the birth date without a card's opening; a date on the horizon is planned";
  // A zero interval never moves the date forward, so the repetition has to stop by itself after
  // the first row; otherwise it would not reach the horizon.
  EXPECT_EQ(SestavPlan(d(5, 5, 2023), {}, d(31, 7, 2030), {polozka("P", 0, 0, 0)}, {}, false).size(), 1)
      << "an interval without a part ends after its first date";
  EXPECT_TRUE(SestavPlan(d(5, 5, 2023), {}, d(31, 7, 2030), {polozka("X", 1, 0, 0)}, {}, false).isEmpty());
}

// Against 15 June 2025, 16 May is exactly thirty days back and is still listed, while 15 May is
// thirty-one days back and needs a threshold of 31. A row due today is not missed, and it is
// listed even when missed rows are not wanted.
TEST(PlanPrevence, MissedRowsAreListedWithinTheThresholdAndOnlyWhenAsked) {
  const TDateTime dnes = d(15, 6, 2025);
  struct Pripad {
    TDateTime datum;
    bool zobrazit;
    int doba;
    bool uveden, zmeskany;
  } pripady[] = {
      {dnes, true, 30, true, false},
      {dnes, false, 30, true, false},
      {d(16, 5, 2025), true, 30, true, true},
      {d(15, 5, 2025), true, 30, false, true},
      {d(15, 5, 2025), true, 31, true, true},
      {d(14, 6, 2025), false, 30, false, true},
  };
  for (const Pripad &p : pripady) {
    // The function returns whether the row is listed and reports through the last argument whether
    // it is missed. The two are independent: a row left out of the list can still be reported as
    // missed.
    bool zmeskany = false;
    EXPECT_EQ(JeRadekPlanuZobrazen(p.datum, dnes, p.zobrazit, p.doba, zmeskany), p.uveden) << p.datum.toString().toStdString();
    EXPECT_EQ(zmeskany, p.zmeskany);
  }
}

// Only type 9 takes the given day, even one in the past; the value 5 shows that other types fall
// back to a year ahead. From 29 February 2024 that is 28 February 2025.
TEST(PlanPrevence, TheFiltersHorizonIsAYearAheadOrTheGivenDay) {
  EXPECT_EQ(HorizontPlanu(1, d(1, 1, 2020), d(29, 2, 2024)), d(28, 2, 2025));
  EXPECT_EQ(HorizontPlanu(9, d(1, 1, 2020), d(29, 2, 2024)), d(1, 1, 2020));
  EXPECT_EQ(HorizontPlanu(5, d(1, 1, 2020), d(1, 3, 2024)), d(1, 3, 2025));
}

TEST(PlanPrevence, CheckDefinitionsAndVaccinationTermsNameTheirRows) {
  TRec_Kartoteka pacient;
  pacient.datNar = d(1, 1, 2020);
  TRec_CisOckoDef def;
  def.id = QUuid::createUuid();
  def.typ = QStringLiteral("P");
  def.nazev = QStringLiteral("Chřipka");
  TRec_CisOckoTerm term;
  term.id = QUuid::createUuid();
  term.nazev = QStringLiteral("dávka");
  term.roky = 1;
  term.dobaOsetreni = 10;
  // The yearly period starts at the card's opening on 1 January 2024, and its next date, 1 January
  // 2025, is past the horizon, so exactly one row is expected.
  const auto o = SestavPlanOckovani(pacient, d(1, 1, 2024), d(31, 12, 2024), {{def, term}}, {}, false);
  ASSERT_EQ(o.size(), 1);
  EXPECT_EQ(o.first().nazev, "Chřipka") << "a period is named by its definition";
  EXPECT_EQ(o.first().dobaOsetreni, 10);
  // The same pair as a term is due at the age of one year and takes the name of the term instead.
  def.typ = QStringLiteral("T");
  EXPECT_EQ(SestavPlanOckovani(pacient, {}, d(31, 12, 2024), {{def, term}}, {}, false).first().nazev, "dávka");

  // A check has its interval and name in one definition, without separate terms, and a record is
  // matched to it by cisProhId alone. This one is due on 1 January 2023; the valid record removes
  // it and the invalid one does not.
  TRec_CisProhlidky prohlidka;
  prohlidka.id = QUuid::createUuid();
  prohlidka.typ = QStringLiteral("T");
  prohlidka.roky = 3;
  prohlidka.nazev = QStringLiteral("Tříletá");
  TRec_Prohlidky zaznam;
  zaznam.cisProhId = prohlidka.id;
  zaznam.datum = d(2, 1, 2023);
  EXPECT_EQ(SestavPlanProhlidek(pacient, {}, d(31, 12, 2024), {prohlidka}, {}, false).size(), 1);
  EXPECT_TRUE(SestavPlanProhlidek(pacient, {}, d(31, 12, 2024), {prohlidka}, {zaznam}, false).isEmpty());
  zaznam.neplatna = true;
  EXPECT_EQ(SestavPlanProhlidek(pacient, {}, d(31, 12, 2024), {prohlidka}, {zaznam}, false).size(), 1);
}

} // namespace
} // namespace hx::objednavky::testing
