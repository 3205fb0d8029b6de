// The anamneses' history rule, storing with diagnoses, cancelling with them and the anamnesis valid on a day.
#include "zaznamy_fixture.h"

#include "desk/records/anamnezy.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::desk::records::testing;
using namespace hx::desk::anamnezy;

// Checks the anamnesis rules and storage without the page. The rules for correcting and cancelling
// take the current day as an argument, so they are tried on records in memory against a fixed
// date. Storing, reading and deleting run on the real tables, emptied before each test, with each
// write committed in its own transaction before it is read back. The signing is tried on a second
// connection made to fail.
class AnamnezyData : public ZaznamySuite {
protected:
  void SetUp() override {
    ZaznamySuite::SetUp();
    hx::data::spust(db(), QStringLiteral("delete from AnamnezyDiagnozy"));
    hx::data::spust(db(), QStringLiteral("delete from Anamnezy"));
  }
  // Gives each diagnosis as order and code, such as "1:J06", so one comparison covers the
  // numbering, the codes and their count.
  static QStringList diagnozy(qint32 id) {
    QSqlQuery q = hx::data::spust(
        db(), QStringLiteral("select poradi, dia from AnamnezyDiagnozy where anamnezaId = ? order by poradi"), {id});
    QStringList out;
    while (q.next())
      out << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    return out;
  }
  // A table name cannot be a bound parameter, so it is put into the text; callers pass literals
  // only.
  static qint32 pocet(const char *tabulka) {
    QSqlRecord r;
    hx::data::prvniRadek(db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka)), {}, r);
    return r.value(0).toInt();
  }
};

TEST_F(AnamnezyData, OnlyAnUnsignedAnamnesisOfTodayIsCorrectedInPlace) {
  const TDateTime dnes = den(16, 12, 2026);
  TRec_Anamnezy a;
  // A record with id 0 has no row to correct, whatever its date.
  EXPECT_FALSE(OpravitNaMiste(a, dnes)) << "nothing stored yet";
  a.id = 5;
  // 0.4 of a day is 9:36, so the record differs from `dnes` in time but not in day; the rule has
  // to compare whole days.
  a.datAnamneza = TDateTime(dnes.days() + 0.4);
  EXPECT_TRUE(OpravitNaMiste(a, dnes));
  a.sign = QStringLiteral("TUlJRA==");
  EXPECT_FALSE(OpravitNaMiste(a, dnes)) << "a signed one gets a new row";
  // The signature is removed again so that the date alone decides the next case.
  a.sign.clear();
  a.datAnamneza = dnes.addDays(-1);
  EXPECT_FALSE(OpravitNaMiste(a, dnes)) << "yesterday's gets a new row";
}

TEST_F(AnamnezyData, AnAnamnesisIsStoredWithItsDiagnosesNumberedWithoutGapsAndDeletedWithThem) {
  const qint32 pac = pacientSKartou(QStringLiteral("Veselá"), QStringLiteral("Ida"), "556101");
  TRec_Anamnezy a;
  a.icp = QStringLiteral("11223344");
  a.datAnamneza = TDateTime::now();
  a.vyska = 170;
  a.textAnamnezaRTF = QStringLiteral("{\\rtf1 alergie: pyl}");
  {
    hx::data::Transakce t(db());
    // The empty middle entry is dropped and the blanks around I10 are trimmed, so I10 is stored
    // with order 2 and not 3.
    ZapisAnamnezu(db(), a, {QStringLiteral("J06"), QString(), QStringLiteral(" I10 ")}, pac, QStringLiteral("PRAK"),
                  QStringLiteral("lekar"), {});
    t.commit();
  }
  // Storing writes the new id back into `a`; the second call relies on it to correct this row
  // instead of adding another.
  ASSERT_NE(a.id, 0);
  EXPECT_EQ(diagnozy(a.id), QStringList({"1:J06", "2:I10"}));
  QSqlRecord r;
  hx::data::prvniRadek(db(), QStringLiteral("select vaha, vyska, textAnamneza from Anamnezy where id = ?"), {a.id}, r);
  // `toInt` would give 0 for NULL as well, so only `isNull` can tell an unknown weight from a
  // stored zero.
  EXPECT_TRUE(r.value(0).isNull()) << "weight 0 is stored as NULL";
  EXPECT_EQ(r.value(1).toInt(), 170);

  {
    hx::data::Transakce t(db());
    ZapisAnamnezu(db(), a, {QStringLiteral("I10")}, pac, QStringLiteral("PRAK"), QStringLiteral("lekar"), {});
    t.commit();
  }
  EXPECT_EQ(diagnozy(a.id), QStringList({"1:I10"})) << "a correction replaces the diagnoses";

  TObj_Anamneza o;
  ASSERT_TRUE(NactiAnamnezuDne(db(), pac, QStringLiteral("PRAK"), TDateTime::today(), o));
  EXPECT_EQ(o.Rec_Anamnezy.id, a.id);
  ASSERT_EQ(o.Rec_AnamnezyDiagnozy.size(), 1);
  // The same row is not found for yesterday: an anamnesis does not count for days before its own
  // date.
  EXPECT_FALSE(NactiAnamnezuDne(db(), pac, QStringLiteral("PRAK"), TDateTime::today().addDays(-1), o));

  SmazAnamnezu(db(), a.id);
  EXPECT_EQ(pocet("Anamnezy"), 0);
  EXPECT_EQ(pocet("AnamnezyDiagnozy"), 0) << "no diagnosis is left without its anamnesis";
}

TEST_F(AnamnezyData, CancellingASignedAnamnesisIsRefusedAnOldOneIsOnlyMarked) {
  const TDateTime dnes = den(16, 12, 2026);
  TRec_Anamnezy a;
  a.datAnamneza = dnes.addDays(-10);
  // The limit is inclusive: with 10 days allowed, a record 10 days old is still deleted and one 11
  // days old is only marked.
  EXPECT_EQ(ZpusobZruseni(a, 10, dnes), TZruseni::Smazat);
  a.datAnamneza = dnes.addDays(-11);
  EXPECT_EQ(ZpusobZruseni(a, 10, dnes), TZruseni::Neplatna);
  a.datAnamneza = dnes.addDays(5);
  // A date ahead of today never exceeds the limit, even when the limit is 0.
  EXPECT_EQ(ZpusobZruseni(a, 0, dnes), TZruseni::Smazat);
  a.sign = QStringLiteral("TUlJRA==");
  // By its date this record could be deleted, so the refusal comes from the signature, which
  // outranks the age.
  EXPECT_EQ(ZpusobZruseni(a, 10, dnes), TZruseni::Nelze);
}

TEST_F(AnamnezyData, ASigningThatFailsIsReportedOnceAndLeavesTheRowUnsigned) {
  const qint32 pac = pacientSKartou(QStringLiteral("Tichá"), QStringLiteral("Věra"), "606101");
  QSqlQuery q = hx::data::spust(db(), QStringLiteral("insert into Anamnezy (pacId, pracoviste, datAnamneza, "
                                                     "textAnamnezaRTF, UserName) values (?, 'PRAK', now(), ?, ?) "
                                                     "returning id"),
                                {pac, QByteArray("{\\rtf1 a}"), dm->Rec_Akt_Uzivatel.UserName});
  q.next();
  const qint32 id = q.value(0).toInt();
  // A read-only connection refuses the lock: the signing must end after one report.
  QSqlDatabase vadna = QSqlDatabase::cloneDatabase(db(), QStringLiteral("vadna"));
  ASSERT_TRUE(vadna.open());
  // The setting applies to transactions begun later in this session; PostgreSQL then refuses to
  // lock rows in them.
  hx::data::spust(vadna, QStringLiteral("set default_transaction_read_only = on"));
  EXPECT_FALSE(PodepisUlozenouAnamnezu(nullptr, vadna, id));
  ASSERT_EQ(zpravy.size(), 1) << zpravy.join('\n').toStdString();
  // Only the start and the end of the message are compared, which leaves room between them for the
  // error's own text.
  EXPECT_TRUE(zpravy.first().startsWith("Digitální podpis anamnézy: Při pokusu o digitální podpis anamnézy došlo k chybě!"));
  EXPECT_TRUE(zpravy.first().endsWith("Anamnéza nebyla digitálně podepsána!"));
  vadna.close();
  QSqlDatabase::removeDatabase(QStringLiteral("vadna"));
}

} // namespace
