// The day summary of a printed note over a fixture day: each section's rows, what is left out, and the anamnesis
// under the first note of the day only.
#include "zaznamy_fixture.h"

#include "desk/records/souhrn_dne.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::desk::records::testing;
using namespace hx::desk::souhrn;

// Seeds one patient's day, 12 March 2026, straight into the database, reads it back through
// SestavSouhrnDne and compares the sections with literal rows. Valid rows stand beside rows that
// must drop out because of an invalid mark, another day or an invalid parent document. The note
// itself is not stored; dekurs() only builds the record that the summary is asked for. The
// variable posledni belongs to the caller and carries over from one call to the next: passed on
// unchanged it holds back an anamnesis already given, so a call that should stand alone needs a
// fresh one.
class SouhrnDne : public ZaznamySuite {
protected:
  void SetUp() override {
    ZaznamySuite::SetUp();
    if (HasFatalFailure())
      return;
    // Detail tables are emptied before their parents, an order that also works under foreign keys.
    // The insurance lines are tied to year and document number and not to the patient, so
    // leftovers under 2026/1 would join this day.
    for (const char *t : {"AnamnezyDiagnozy", "Anamnezy", "ReceptyLeky", "Recepty", "PojLeciva", "PojVykony",
                          "PojDoklady", "Zadanky"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    pac = pacientSKartou(QStringLiteral("Souhrnová"), QStringLiteral("Lída"), "656101");
    // Parents go in first. The prescriptions have fixed ids because the medicine rows below name
    // them; the insurance lines find their document by number, 2026/1 or 2026/2.
    for (const char *s : {
             "insert into Anamnezy (pacId, pracoviste, icp, datAnamneza, textAnamnezaRTF, neplatny) values "
             "(?, 'PRAK', '11223344', '2026-03-12 08:00', convert_to('{\\rtf1 platná}', 'UTF8'), null), "
             "(?, 'PRAK', '11223344', '2026-03-12 09:00', convert_to('{\\rtf1 neplatná}', 'UTF8'), 1), "
             "(?, 'PRAK', '11223344', '2026-03-11 09:00', convert_to('{\\rtf1 včerejší}', 'UTF8'), null)",
             "insert into Recepty (id, pacId, pracoviste, icp, datRecept, neplatny) values "
             "('00000000-0000-0000-0000-0000000000a1', ?, 'PRAK', '11223344', '2026-03-12', 0), "
             "('00000000-0000-0000-0000-0000000000a2', ?, 'PRAK', '11223344', '2026-03-12', 1)",
             "insert into PojDoklady (id, pacId, pracoviste, rok, dokl, icp, neplatny) values "
             "(gen_random_uuid(), ?, 'PRAK', 2026, 1, '11223344', 0), (gen_random_uuid(), ?, 'PRAK', 2026, 2, '11223344', 1)",
             "insert into Zadanky (id, pacId, pracoviste, typ, icpZad, datZad, neplatna) values "
             "(gen_random_uuid(), ?, 'PRAK', 'DESK16_OKB', '11223344', '2026-03-12', 0), "
             "(gen_random_uuid(), ?, 'PRAK', 'DESK16_OKBEUC', '11223344', '2026-03-12', 1), "
             "(gen_random_uuid(), ?, 'PRAK', 'DESK16_K', '11223344', '2026-03-12', 0)",
         }) {
      // The patient is bound once for each question mark, three times for Anamnezy and twice for
      // Recepty. A question mark inside a literal would be counted too.
      QVariantList h;
      for (int i = 0; i < QString::fromUtf8(s).count(QLatin1Char('?')); ++i)
        h << pac;
      sql(QString::fromUtf8(s), h);
    }
    // These rows carry the edge cases: a count of 0, an empty strength, a trailing blank, a
    // quantity above a thousand, and a valid line under the invalid document 2026/2.
    for (const char *s : {
             "insert into ReceptyLeky (id, recId, poradi, poc, naz, dop, ds) values "
             "(gen_random_uuid(), '00000000-0000-0000-0000-0000000000a1', 1, 2, 'PARALEN', '500MG TBL ', '1-1-1'), "
             "(gen_random_uuid(), '00000000-0000-0000-0000-0000000000a1', 2, 0, 'MAST', '', '2x denně'), "
             "(gen_random_uuid(), '00000000-0000-0000-0000-0000000000a2', 1, 1, 'NEPLATNÝ', '', '')",
             "insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, neplatny) values "
             "(gen_random_uuid(), 2026, 1, '2026-03-12', '01021', 1, 0), "
             "(gen_random_uuid(), 2026, 1, '2026-03-12', '09513', 0, 1), "
             "(gen_random_uuid(), 2026, 2, '2026-03-12', '01023', 1, 0)",
             "insert into PojLeciva (id, rok, dokl, datLec, typKod, kod, mno, neplatny) values "
             "(gen_random_uuid(), 2026, 1, '2026-03-12', '1', '0012345', 1.5, 0), "
             "(gen_random_uuid(), 2026, 1, '2026-03-12', '9', '1', 1250, 0)",
             "insert into CisVZP_Vykony (kod, datz, datu, naz) values ('01021', '2000-01-01', '9999-12-31', "
             "'KOMPLEXNÍ VYŠETŘENÍ')",
             "insert into CisVZP_HVLP (kod, datz, datu, naz, dop) values ('0012345', '2000-01-01', '9999-12-31', "
             "'ACYLPYRIN', '500MG TBL NOB 10')",
         })
      sql(QString::fromUtf8(s));
  }
  // SetUp inserts these two code list rows for each test without deleting them first, so they are
  // removed here, while the base suite is still up.
  void TearDown() override {
    sql(QStringLiteral("delete from CisVZP_Vykony where kod = '01021'"));
    sql(QStringLiteral("delete from CisVZP_HVLP where kod = '0012345'"));
    ZaznamySuite::TearDown();
  }
  TRec_Dekursy dekurs(const char *icp = "11223344") const {
    TRec_Dekursy d;
    d.pacId = pac;
    d.pracoviste = QStringLiteral("PRAK");
    d.icp = QString::fromLatin1(icp);
    // The 0.4 is a fraction of a day, 09:36, so the note lies inside the day and not at its
    // midnight.
    d.datDekurs = TDateTime(den(12, 3, 2026).days() + 0.4);
    return d;
  }
  qint32 pac = 0;
};

TEST_F(SouhrnDne, TheSectionsOfAFixtureDayHoldTheirRowsAndLeaveOutInvalidOnes) {
  TDateTime posledni;
  const TSouhrnDne s = SestavSouhrnDne(db(), dekurs(), {}, posledni);
  ASSERT_EQ(s.anamnezy.size(), 1) << "the invalid anamnesis and the day before are left out";
  EXPECT_EQ(s.anamnezy.first().textAnamnezaRTF, "{\\rtf1 platná}");
  EXPECT_TRUE(s.anamnezy.first().typTextuRTF);

  ASSERT_EQ(s.leky.size(), 2);
  EXPECT_EQ(s.leky.at(0).Rp, "Rp:");
  EXPECT_EQ(s.leky.at(0).Poc, "2x");
  // The stored strength ends in a blank, which must not show before the comma.
  EXPECT_EQ(s.leky.at(0).Lek, "PARALEN, 500MG TBL, 1-1-1");
  EXPECT_EQ(s.leky.at(1).Rp, "");
  EXPECT_EQ(s.leky.at(1).Poc, "");
  EXPECT_EQ(s.leky.at(1).Lek, "MAST\r\n2x denně") << "no count: the dosage on a line of its own";

  ASSERT_EQ(s.vykony.size(), 1) << "an invalid line and an invalid document are left out";
  EXPECT_EQ(s.vykony.first().Poc, "1x");
  EXPECT_EQ(s.vykony.first().Kod, "01021");
  EXPECT_EQ(s.vykony.first().Naz, "KOMPLEXNÍ VYŠETŘENÍ");

  ASSERT_EQ(s.leciva.size(), 2);
  // The quantity has three decimals and a decimal comma, so 1.5 becomes 1,500x.
  EXPECT_EQ(s.leciva.at(0).Mno, "1,500x");
  EXPECT_EQ(s.leciva.at(0).Kod, "HVLP - 0012345");
  EXPECT_EQ(s.leciva.at(0).Naz, "ACYLPYRIN, 500MG TBL NOB 10");
  EXPECT_EQ(s.leciva.at(1).Mno, "1250,000x") << "the quantity has no thousands separator";
  // The row of typKod 9 keeps its quantity but gets neither code nor name.
  EXPECT_EQ(s.leciva.at(1).Kod, "");
  EXPECT_EQ(s.leciva.at(1).Naz, "");

  // Three requests are stored: the OKBEUC one is invalid, and DESK16_K gives no line although it
  // is valid.
  EXPECT_EQ(s.zadanky, QStringList{"OKB Medipont"});

  // posledni is handed over as the first call left it, and only the anamnesis reacts to that.
  const TSouhrnDne druhy = SestavSouhrnDne(db(), dekurs(), {}, posledni);
  EXPECT_TRUE(druhy.anamnezy.isEmpty()) << "the day's anamnesis only under its first note";
  EXPECT_EQ(druhy.leky.size(), 2);
}

TEST_F(SouhrnDne, ANoteOfAnotherDoctorOrWithoutOneAndSectionsLeftOut) {
  TDateTime posledni;
  EXPECT_TRUE(SestavSouhrnDne(db(), dekurs("87654321"), {}, posledni).vykony.isEmpty());
  posledni = TDateTime();
  const TSouhrnDne bezLekare = SestavSouhrnDne(db(), dekurs(""), {}, posledni);
  EXPECT_EQ(bezLekare.vykony.size(), 1) << "without a doctor the day is not restricted by one";
  // Cleared again, so that the empty anamnesis below can come only from the switched-off section
  // and not from an earlier call.
  posledni = TDateTime();
  // Only the third switch, the acts, is on; the {} of the calls above leaves the sections at their
  // defaults.
  TVolbySouhrnu jenVykony{false, false, true, false, false};
  const TSouhrnDne s = SestavSouhrnDne(db(), dekurs(), jenVykony, posledni);
  EXPECT_TRUE(s.anamnezy.isEmpty() && s.leky.isEmpty() && s.leciva.isEmpty() && s.zadanky.isEmpty());
  EXPECT_EQ(s.vykony.size(), 1);
}

} // namespace
