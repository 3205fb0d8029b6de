// The daily notes' rules, the reads of the note of a day, the home-visit journey, cancelling and the BMI.
#include "zaznamy_fixture.h"

#include "desk/records/dekursy.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::desk::records::testing;
using namespace hx::desk::dekursy;
using hx::desk::zaznamy::VypocetBMI;

// The fixture writes notes straight into the Dekursy table, so a test can store states in any
// order, including invalid notes and notes of another workplace.
class DekursyData : public ZaznamySuite {
protected:
  // Stores one note and returns the id the database gave it. An empty dia1 becomes SQL NULL, not
  // an empty string, which is what lets a test tell "no diagnosis" from a stored one. The text
  // goes in as UTF-8 bytes.
  qint32 dekurs(qint32 pacId, TDateTime kdy, const QString &text, const QString &dia1 = {}, bool neplatny = false,
                const QString &pracoviste = QStringLiteral("PRAK")) {
    QSqlQuery q = hx::data::spust(db(),
                                  QStringLiteral("insert into Dekursy (pacId, pracoviste, datDekurs, dia1, textDekursRTF, "
                                                 "neplatny) values (?, ?, ?, ?, ?, ?) returning id"),
                                  {pacId, pracoviste, kdy.toDateTime(), dia1.isEmpty() ? QVariant() : QVariant(dia1),
                                   text.toUtf8(), neplatny ? 1 : 0});
    // A fresh query result stands before its first row, so the returned id can be read only after
    // this step.
    q.next();
    return q.value(0).toInt();
  }
};

// Each row of the table names the first rule that has to refuse the note, with its message and the
// field to focus; rule 0 means the note passes and both texts stay empty. Today is handed in as a
// fixed date, so the date limits do not move with the clock.
TEST_F(DekursyData, TheSevenRulesOfANoteInTheirOrderWithTheirMessagesAndFields) {
  const TDateTime dnes = den(16, 12, 2026);
  struct Pripad {
    const char *icp;
    TDateTime datum;
    const char *dia1;
    const char *dia2;
    int pravidlo;
    const char *zprava;
    const char *pole;
  };
  // The date rows sit on both sides of the limit of 10 days: 11 days ahead breaks rule 5, 10 days
  // ahead passes. A note 400 days old passes too, so rule 5 looks only forward. Empty diagnoses
  // are accepted. J06 passes as the first diagnosis, which lets the row with X99 in the second one
  // get as far as rule 7.
  const Pripad pripady[] = {
      {"", dnes, "", "", 1, "IČL/IČP provádějícího vyšetření musí být vyplněné!", "E_ICP"},
      {"99999999", dnes, "", "", 2, "Zadané IČL/IČP provádějícího vyšetření neexistuje!", "E_ICP"},
      {"33445566", dnes, "", "", 2, "Zadané IČL/IČP provádějícího vyšetření neexistuje!", "E_ICP"},
      {"55667788", dnes, "", "", 3, "Chybně zadané IČL/IČP provádějícího vyšetření!", "E_ICP"},
      {"22334455", TDateTime(), "", "", 4, "Datum provedení vyšetření musí být vyplněn!", "E_DatDekurs"},
      {"11223344", dnes.addDays(11), "", "", 5, "Příliš vysoké datum provedení vyšetření!", "E_DatDekurs"},
      {"11223344", dnes, "X99", "", 6, "Chybně zadaná diagnóza!", "E_Dia1"},
      {"11223344", dnes, "Z00", "", 6, "Chybně zadaná diagnóza!", "E_Dia1"},
      {"11223344", dnes, "J06", "X99", 7, "Chybně zadaná diagnóza!", "E_Dia2"},
      {"11223344", dnes.addDays(10), "J06", "I10", 0, "", ""},
      {"11223344", dnes.addDays(-400), "", "", 0, "", ""},
  };
  for (const Pripad &p : pripady) {
    // A new record for each row keeps a value of the previous case from reaching the next one.
    TRec_Dekursy r;
    r.icp = QString::fromLatin1(p.icp);
    r.datDekurs = p.datum;
    r.dia1 = QString::fromLatin1(p.dia1);
    r.dia2 = QString::fromLatin1(p.dia2);
    const auto chyba = KontrolaDekursu(r, 10, dnes);
    EXPECT_EQ(chyba.pravidlo, p.pravidlo) << p.icp << " " << p.dia1 << " " << p.dia2;
    // The messages carry Czech accents and need decoding as UTF-8; codes and field names are plain
    // ASCII.
    EXPECT_EQ(chyba.zprava, QString::fromUtf8(p.zprava));
    EXPECT_EQ(chyba.pole, QString::fromLatin1(p.pole));
  }
}

// The twelfth holds four notes, and the noon one has to win: the six o'clock note is older, the
// one at 18:00 is invalid and the midnight one belongs to another workplace.
TEST_F(DekursyData, TheNoteOfADayIsThatDaysNewestValidNoteAndNeverAnOlderDays) {
  const qint32 pac = pacientSKartou(QStringLiteral("Malá"), QStringLiteral("Eva"), "855101");
  dekurs(pac, den(10, 3, 2026).addDays(0), QStringLiteral("{\\rtf1 desátý}"), QStringLiteral("J06"));
  // The fraction added to the day number is the time of day: 0.5 is noon, 0.25 is 06:00 and 0.75
  // is 18:00.
  dekurs(pac, TDateTime(den(12, 3, 2026).days() + 0.5), QStringLiteral("{\\rtf1 dvanáctý poledne}"));
  // Stored after the noon note, so it has the later place in the table but the earlier time. A
  // read that took the last inserted note would return this one.
  dekurs(pac, TDateTime(den(12, 3, 2026).days() + 0.25), QStringLiteral("{\\rtf1 dvanáctý ráno}"), QStringLiteral("I10"));
  dekurs(pac, TDateTime(den(12, 3, 2026).days() + 0.75), QStringLiteral("{\\rtf1 neplatný}"), {}, true);
  dekurs(pac, den(12, 3, 2026), QStringLiteral("{\\rtf1 jiné pracoviště}"), {}, false, QStringLiteral("JINE"));

  QString text;
  // Starts as true so that the false expected below can come only from the read itself.
  bool plain = true;
  ASSERT_TRUE(NactiTextDekursuDne(db(), pac, QStringLiteral("PRAK"), den(12, 3, 2026), text, plain));
  EXPECT_EQ(text, "{\\rtf1 dvanáctý poledne}");
  EXPECT_FALSE(plain);
  // Emptied first, so that the check after the failed read shows that nothing was filled in from
  // the tenth.
  text.clear();
  EXPECT_FALSE(NactiTextDekursuDne(db(), pac, QStringLiteral("PRAK"), den(11, 3, 2026), text, plain))
      << "the tenth's note is not the eleventh's";
  EXPECT_TRUE(text.isEmpty());

  // The result tells whether a note was found, not whether it has a diagnosis. The noon note has
  // none, so the call returns true and leaves this marker as it was; it does not fall back to the
  // I10 of the morning note.
  QString dia = QStringLiteral("puvodni");
  EXPECT_TRUE(NactiDiaDekursuDne(db(), pac, QStringLiteral("PRAK"), den(12, 3, 2026), dia))
      << "the noon note has no diagnosis but is found";
  EXPECT_EQ(dia, "puvodni");
  ASSERT_TRUE(NactiDiaDekursuDne(db(), pac, QStringLiteral("PRAK"), den(10, 3, 2026), dia));
  EXPECT_EQ(dia, "J06");
  EXPECT_FALSE(NactiDiaDekursuDne(db(), pac, QStringLiteral("PRAK"), den(13, 3, 2026), dia));
}

// Three journeys share the day and just one fits both conditions. The 07:00 one is the patient's
// but in the log of JINE, the 08:00 one is in the right log but another patient's, and the 09:15
// one matches. Both wrong ones start earlier, so taking the first journey of the day would fail
// here.
TEST_F(DekursyData, TheJourneyOfTheDayIsThePatientsInATravelLogOfTheWorkplace) {
  const qint32 pac = pacientSKartou(QStringLiteral("Jízdová"), QStringLiteral("Olga"), "605101");
  const qint32 jiny = pacientSKartou(QStringLiteral("Jiný"), QStringLiteral("Petr"), "700101");
  // Journeys point to their log through vykazId, so they are removed before the logs.
  hx::data::spust(db(), QStringLiteral("delete from VykazyJizdJizdy"));
  hx::data::spust(db(), QStringLiteral("delete from VykazyJizd"));
  // The workplace is stored with the log alone; a journey gets it through vykazId, which is why
  // both logs are needed.
  hx::data::spust(db(), QStringLiteral("insert into VykazyJizd (id, pracoviste) values "
                                       "('00000000-0000-0000-0000-000000000001', 'PRAK'), "
                                       "('00000000-0000-0000-0000-000000000002', 'JINE')"));
  hx::data::spust(
      db(), QStringLiteral("insert into VykazyJizdJizdy (id, vykazId, pacId, datCasPol, datCasPolDo, porPol) values "
                           "(gen_random_uuid(), '00000000-0000-0000-0000-000000000002', ?, '2026-03-12 07:00', "
                           "'2026-03-12 07:30', 1), "
                           "(gen_random_uuid(), '00000000-0000-0000-0000-000000000001', ?, '2026-03-12 08:00', "
                           "'2026-03-12 08:20', 1), "
                           "(gen_random_uuid(), '00000000-0000-0000-0000-000000000001', ?, '2026-03-12 09:15', "
                           "'2026-03-12 09:40', 2)"),
      {pac, jiny, pac});
  TDateTime od, doKdy;
  ASSERT_TRUE(NactiJizdu(db(), pac, QStringLiteral("PRAK"), den(12, 3, 2026), od, doKdy));
  EXPECT_EQ(od.toDateTime().toString("yyyy-MM-dd hh:mm"), "2026-03-12 09:15");
  EXPECT_EQ(doKdy.toDateTime().toString("hh:mm"), "09:40");
  EXPECT_FALSE(NactiJizdu(db(), pac, QStringLiteral("PRAK"), den(13, 3, 2026), od, doKdy));
}

// The way of cancelling depends on the note's day, the tolerance in days and the signature. The
// cases step over each limit by the smallest amount that matters.
TEST_F(DekursyData, CancellingDeletesOnlyAnUnsignedNoteWithinTheBackTolerance) {
  const TDateTime dnes = den(16, 12, 2026);
  TRec_Dekursy r;
  r.datDekurs = dnes.addDays(-10);
  EXPECT_EQ(ZpusobZruseni(r, 10, dnes), TZruseni::Smazat);
  // This is 23:45 on the eleventh day back, barely more than ten days before today's midnight. It
  // still counts as eleven days, so the comparison goes by whole days and the time is ignored.
  r.datDekurs = TDateTime(dnes.addDays(-11).days() + 0.99);
  EXPECT_EQ(ZpusobZruseni(r, 10, dnes), TZruseni::NeplatnyStary);
  // A note dated ahead can be deleted even with tolerance 0, as the limit applies only to the
  // past.
  r.datDekurs = dnes.addDays(30);
  EXPECT_EQ(ZpusobZruseni(r, 0, dnes), TZruseni::Smazat);
  r.datDekurs = TDateTime(dnes.addDays(-1).days() + 0.5);
  EXPECT_EQ(ZpusobZruseni(r, 0, dnes), TZruseni::NeplatnyStary) << "tolerance 0: only today and later";
  r.datDekurs = dnes;
  // The date alone would allow deleting, since it is today's; the signature takes precedence and
  // the note is only made invalid.
  r.sign = QStringLiteral("TUlJRA==");
  EXPECT_EQ(ZpusobZruseni(r, 10, dnes), TZruseni::NeplatnyPodepsany);
}

// The index is the weight divided by the square of the height in metres. For 81 kg and 200 cm it
// is 81 / 4 = 20.25, which gives 20.2 and not 20.3, because a half goes to the even digit. For 70
// kg and 175 cm it is 22.857, rounded to 22.9.
TEST(BMI, HeightsAndWeightsGiveOneDecimalWithHalvesToEven) {
  struct Pripad {
    qint32 vaha, vyska;
    double bmi;
  };
  // A zero weight or height means a missing measurement here and gives 0, so a zero height never
  // ends in a division by zero.
  for (const Pripad &p : {Pripad{81, 180, 25.0}, Pripad{70, 175, 22.9}, Pripad{81, 200, 20.2}, Pripad{0, 180, 0},
                          Pripad{81, 0, 0}, Pripad{50, 160, 19.5}, Pripad{120, 190, 33.2}})
    EXPECT_DOUBLE_EQ(VypocetBMI(p.vaha, p.vyska), p.bmi) << p.vaha << " kg, " << p.vyska << " cm";
}

} // namespace
