// The birth-number check files without their windows: the list sent byte for byte, the answer's lines and
// groups, and the rewrite of a patient's histories from the answer's fixture.
#include "patients/register/kontrola_rc.h"

#include "registr_fixture.h"
#include "testing/pacienti.h"

#include <QtCore/QBuffer>

namespace {

using hx::registr::TObdobiPojisteni;
using hx::registr::testing::den;
using hx::registr::testing::fixture;
using hx::registr::testing::rc;

// Follows the birth-number check from the list sent out, through the reading of the answer, to the
// rewrite of the patients' insurance and registrations. NactiOdpovedO01 gathers the answer into
// groups by birth number; PrepisPacienta rewrites one group and PrepisPacienty a block of them,
// and both have to leave the same rows. The database tests create marked patients, run the rewrite
// and read the rows back as text. Where a lock matters, a second connection holds the patient's
// card while the rewrite runs.
const TDateTime Konec = TDateTime::openEnd();

class KontrolaRC : public hx::registr::testing::RegistrSuite {
protected:
  // Every history row and card of the patients, by birth number, without the row ids.
  static QStringList stavPacientu() {
    QStringList out;
    // The rows are put in order by id but the id is not printed, so two runs compare equal
    // although their rows were inserted anew. concat_ws leaves nulls out, and '-' makes a card
    // without an insurer visible. The outer order by birth number keeps the lines comparable.
    QSqlQuery q = sql(
        "select k.rodCis, coalesce(k.kodPoj, '-'), k.kontrolaPoj, (select string_agg(concat_ws(' ', datz, datu, kodPoj, "
        "cisPojist, pojisteni, druhPojisteni), '; ' order by id) from KartotekaPojisteni where pacId = k.id), (select "
        "string_agg(concat_ws(' ', kodReg, datz, datu, kodPoj, kodICL, cisPojist, stavReg, datGen, rokDok, cisDok), '; ' "
        "order by id) from KartotekaRegistrace where pacId = k.id) from Kartoteka k order by k.rodCis");
    while (q.next())
      out << QStringLiteral("%1 %2 %3 | %4 | %5")
                 .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString());
    return out;
  }
};

TEST_F(KontrolaRC, ListHoldsTheMarkedNumbersInOrderWithCrLfAndLeavesShortOnesOut) {
  // Entered out of order on purpose. The eight-digit number is the one expected to be left out;
  // the nine-digit one stays.
  for (const char *s : {"7801011234", "440101123", "12345678", "0051010007"})
    hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Test"), .jmeno = QStringLiteral("Test"),
                                     .rodCis = QString::fromLatin1(s), .kontrolaPoj = 1});
  // Neither of these two may reach the list: the first has a number but no mark, the second a mark
  // but no number.
  hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Bez"), .jmeno = QStringLiteral("Kontroly"),
                                   .rodCis = QStringLiteral("6001011234"), .kontrolaPoj = 0});
  hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Bez"), .jmeno = QStringLiteral("Cisla"), .kontrolaPoj = 1});
  QBuffer b;
  b.open(QIODevice::WriteOnly);
  for (const QString &c : hx::registr::NactiRodnaCislaProKontrolu(db()))
    ASSERT_TRUE(hx::registr::ZapisRadkuI01(b, c));
  // The order is that of text, so "0051010007" comes first and "440101123" goes before
  // "7801011234". The nine-digit number is not padded, and the last line ends with CR LF too.
  EXPECT_EQ(b.data(), QByteArray("0051010007\r\n440101123\r\n7801011234\r\n"));
}

TEST_F(KontrolaRC, AnswerLinesAreClassifiedByTheirMarks) {
  // The mark after the ten-digit number and the letter after the insurer decide the kind together:
  // 1 with 211 and "A" is a period, the same with "N" is another kind, and 0 or a blank is a wrong
  // number.
  struct Pripad {
    const char *radka;
    hx::registr::TDruhRadkyO01 druh;
  } const pripady[] = {
      {"80010110071110A10101202001013000", hx::registr::TDruhRadkyO01::ChybneCislo}, // insurer 110 with "A"
      {"80010110071990N1", hx::registr::TDruhRadkyO01::ChybneCislo},
      {"80010110070211A10101202001013000", hx::registr::TDruhRadkyO01::ChybneCislo}, // not insured
      {"8001011007 211A10101202001013000", hx::registr::TDruhRadkyO01::ChybneCislo}, // a blank mark
      {"80010110071211N10101202001013000", hx::registr::TDruhRadkyO01::Jiny},
      {"80010110071211A10101202001013000", hx::registr::TDruhRadkyO01::Obdobi},
      {"   ", hx::registr::TDruhRadkyO01::Prazdny},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.radka);
    hx::registr::TRec_Pojisteni r;
    hx::registr::TDruhRadkyO01 druh;
    QString chyba;
    // True means only that the line could be read. A wrong number and a blank line return true as
    // well, and the caller has to look at the kind.
    ASSERT_TRUE(hx::registr::RozlozRadkuO01(p.radka, r, druh, chyba));
    EXPECT_EQ(druh, p.druh);
  }
  hx::registr::TRec_Pojisteni r;
  hx::registr::TDruhRadkyO01 druh;
  QString chyba;
  // Read by position: number 8001011007, mark 1, insurer 211, letter A, kind 2, then the two dates
  // as day, month and year, 01012020 and 31122999.
  ASSERT_TRUE(hx::registr::RozlozRadkuO01("80010110071211A20101202031122999", r, druh, chyba));
  EXPECT_EQ(r.kodPoj, "211");
  EXPECT_EQ(r.druhPojisteni, "2");
  EXPECT_EQ(r.platnostOd, den(1, 1, 2020));
  EXPECT_EQ(r.platnostDo, den(31, 12, 2999)) << "a last day before the year 3000 is a day";
  ASSERT_TRUE(hx::registr::RozlozRadkuO01("80010110071211A20101202001013000", r, druh, chyba));
  // The last day sent as 01013000 is not kept as a date in the year 3000 but becomes the open end.
  EXPECT_TRUE(r.platnostDo.isOpenEnd());
  // 31022020 would be 31 February, so the whole line is refused instead of the date being moved.
  EXPECT_FALSE(hx::registr::RozlozRadkuO01("80010110071211A20101202031022020", r, druh, chyba));
}

TEST_F(KontrolaRC, AnswerFixtureGathersGroupsAndAMalformedOneIsRefusedWithItsLine) {
  hx::registr::TOdpovedO01 o;
  QString chyba;
  ASSERT_TRUE(hx::registr::NactiOdpovedO01(fixture("odpoved.O01"), o, chyba)) << chyba.toStdString();
  QStringList skupiny;
  for (const auto &s : o.skupiny)
    skupiny << QStringLiteral("%1:%2").arg(s.rodCis).arg(s.pojisteni.size());
  // The second run of H's lines joins its first group.
  EXPECT_EQ(skupiny, (QStringList{"8001011007:1", "8553051001:2", "9155051004:1", "7506061002:2", "6057071009:2",
                                  "0101011009:1"}));
  // Wrong numbers are kept in the order of the file and are not made unique: 7002021004 is there
  // twice.
  EXPECT_EQ(o.chybnaRC, (QStringList{"7002021004", "6503031007", "7002021004"}));

  // One unreadable date refuses the whole file, and the message begins with the number of the
  // line.
  EXPECT_FALSE(hx::registr::NactiOdpovedO01(fixture("chybne_datum.O01"), o, chyba));
  EXPECT_TRUE(chyba.startsWith("Řádek 2:")) << chyba.toStdString();
}

TEST_F(KontrolaRC, RegistrationsStayWhenCoveredAndAreMergedAndSplitAtAnInsurerChangeOtherwise) {
  // Two registrations that differ only in their dates: the first ends on 31.12.2018 and the second
  // starts the next day. Only such continuing rows can be joined.
  TRec_KartotekaRegistrace r;
  r.kodReg = "001";
  r.kodICL = "12345678";
  r.cisPojist = "8001011007";
  r.kodPoj = "111";
  r.stavReg = "3";
  r.datz = den(1, 1, 2018);
  r.datu = den(31, 12, 2018);
  r.rokDok = 2018;
  r.cisDok = 40000;
  // The copy takes over the document number 40000 as well, so both rows carry the same document.
  TRec_KartotekaRegistrace dalsi = r;
  dalsi.datz = den(1, 1, 2019);
  dalsi.datu = Konec;
  // Starts as true so that the false expected below can only come from the call.
  bool prestavet = true;
  // Two periods of the same insurer without a day between them count as one cover, so the
  // registrations from 2018 on need no rebuilding and stay two rows.
  const QList<TObdobiPojisteni> souvisle{{"111", "1", den(1, 1, 2010), den(31, 12, 2014)},
                                         {"111", "1", den(1, 1, 2015), Konec}};
  EXPECT_EQ(hx::registr::NoveRegistrace({r, dalsi}, souvisle, prestavet).size(), 2);
  EXPECT_FALSE(prestavet);

  // The insurer changes inside the second registration. The rows join to 1.1.2018 with an open end
  // and are then cut into a part up to 31.12.2019 for 111 and a part from 1.1.2020 for 207.
  const QList<TObdobiPojisteni> zmena{{"111", "1", den(1, 1, 2010), den(31, 12, 2019)}, {"207", "1", den(1, 1, 2020), Konec}};
  const QList<TRec_KartotekaRegistrace> nove = hx::registr::NoveRegistrace({r, dalsi}, zmena, prestavet);
  ASSERT_TRUE(prestavet);
  ASSERT_EQ(nove.size(), 2) << "the two continuing rows are one before the split";
  EXPECT_EQ(nove.at(0).datz, den(1, 1, 2018));
  EXPECT_EQ(nove.at(0).datu, den(31, 12, 2019));
  EXPECT_EQ(nove.at(0).kodPoj, "111");
  EXPECT_EQ(nove.at(0).stavReg, "3") << "a rejected registration does not turn accepted";
  EXPECT_EQ(nove.at(0).cisDok, 40000);
  EXPECT_EQ(nove.at(1).datz, den(1, 1, 2020));
  EXPECT_TRUE(nove.at(1).datu.isOpenEnd());
  EXPECT_EQ(nove.at(1).kodPoj, "207");
  EXPECT_EQ(nove.at(1).stavReg, "3");
  EXPECT_EQ(nove.at(1).cisDok, 0) << "the document went to the other insurer";

  // A gap in the insurer's own periods is no cover either.
  const QList<TObdobiPojisteni> mezera{{"111", "1", den(1, 1, 2010), den(30, 6, 2019)}, {"111", "1", den(1, 8, 2019), Konec}};
  hx::registr::NoveRegistrace({r, dalsi}, mezera, prestavet);
  EXPECT_TRUE(prestavet);
}

TEST_F(KontrolaRC, RewriteFromTheFixtureKeepsWhatTheAnswerDoesNotSay) {
  hx::registr::TOdpovedO01 o;
  QString chyba;
  ASSERT_TRUE(hx::registr::NactiOdpovedO01(fixture("odpoved.O01"), o, chyba));
  // A group carries a birth number and no patient id, so these numbers have to be those of the
  // fixture, such as 8001011007 for 800101.
  const QString A = rc("800101"), B = rc("855305"), F = rc("915505"), G = rc("750606"), H = rc("605707");
  const qint32 a = pacient("Dvořák", "Jan", A, "111");
  // The insured number is made different from the birth number, otherwise the test could not tell
  // a kept number from one filled in from the answer.
  pojisteni(a, den(1, 1, 2015), Konec, "P" + A.left(9), "111");
  // The answer has no such value, so finding '05' after the rewrite proves that it was carried
  // over from the old row.
  sql("update KartotekaPojisteni set pojisteni = '05' where pacId = ?", {a});
  // Starts on 1.3.2021, inside the answer's period from 1.1.2020, so the row must survive with its
  // id and its document.
  const qint32 regA = registrace(a, "001", den(1, 3, 2021), Konec, A, "111");
  sql("update KartotekaRegistrace set datGen = '2021-03-05', rokDok = 2021, cisDok = 41000 where id = ?", {regA});
  const qint32 b = pacient("Nováková", "Eva", B, "111");
  registrace(b, "001", den(1, 1, 2018), Konec, B, "111", "12345678", "2");
  const qint32 f = pacient("Svoboda", "Karel", F, "211");
  const qint32 g = pacient("Malá", "Jana", G);
  const qint32 h = pacient("Horák", "Pavel", H);
  // Marks every card; the count of zero at the end shows that each rewrite takes the mark off its
  // patient.
  sql("update Kartoteka set kontrolaPoj = 1");

  for (const hx::registr::TSkupinaRC &s : o.skupiny)
    hx::registr::PrepisPacienta(db(), s);

  EXPECT_EQ(radkyPojisteni(a), QStringList{"1.1.2020-31.12.9999 111 P" + A.left(9)}) << "the insured number stays";
  EXPECT_EQ(hodnota("select pojisteni from KartotekaPojisteni where pacId = ?", {a}).toString(), "05");
  EXPECT_EQ(radkyRegistrace(a), QStringList{"001 1.3.2021-31.12.9999 111 12345678 2"});
  EXPECT_EQ(hodnota("select cisDok from KartotekaRegistrace where pacId = ?", {a}).toInt(), 41000);
  EXPECT_EQ(hodnota("select id from KartotekaRegistrace where pacId = ?", {a}).toInt(), regA) << "left as it was";

  // One open registration becomes two at the change of insurer on 1.1.2020, with the doctor and
  // the state the same in both.
  EXPECT_EQ(radkyRegistrace(b), (QStringList{"001 1.1.2018-31.12.2019 111 12345678 2", "001 1.1.2020-31.12.9999 207 12345678 2"}));
  EXPECT_EQ(hodnota("select kodPoj from Kartoteka where id = ?", {b}).toString(), "207");
  // The card had 211. A period ending on 31.12.2999 is not open-ended, so the patient is left
  // without a current insurer.
  EXPECT_TRUE(hodnota("select kodPoj from Kartoteka where id = ?", {f}).isNull()) << "the last period ends in 2999";
  EXPECT_EQ(hodnota("select kodPoj from Kartoteka where id = ?", {g}).toString(), "207") << "the first of equal ends";
  EXPECT_EQ(radkyPojisteni(h), (QStringList{"1.1.2010-31.12.2015 111 " + H, "1.1.2016-31.12.9999 207 " + H}))
      << "both runs of the number kept";
  EXPECT_EQ(pocet("select count(*) from Kartoteka where kontrolaPoj = 1"), 0);
}

TEST_F(KontrolaRC, ALockedPatientFailsHisRewriteWhole) {
  const QString A = rc("800101");
  const qint32 a = pacient("Dvořák", "Jan", A, "111");
  pojisteni(a, den(1, 1, 2015), Konec, A, "111");
  // Stands for another station: a row lock can only be in the way of a different connection.
  THX_Spojeni jiny(QStringLiteral("jina_stanice"));
  dm->NastavSpojeniForm(jiny);
  {
    // The lock lasts as long as this transaction, so the inner block has to end before the
    // connection is closed.
    hx::data::Transakce t(jiny.db());
    hx::data::spust(jiny.db(), "select id from Kartoteka where id = ? for update", {a});
    // The group asks for a visible change, from 111 to 207, so a rewrite done in part would show
    // in the rows read afterwards.
    EXPECT_THROW(hx::registr::PrepisPacienta(db(), {A, {{"207", "1", den(1, 1, 2020), Konec}}}), EHX_Databaze);
  }
  dm->UkonciSpojeniForm(jiny);
  EXPECT_EQ(radkyPojisteni(a), QStringList{"1.1.2015-31.12.9999 111 " + A});
}

TEST_F(KontrolaRC, RewriteInBlocksLeavesWhatThePatientByPatientRewriteLeaves) {
  hx::registr::TOdpovedO01 o;
  QString chyba;
  ASSERT_TRUE(hx::registr::NactiOdpovedO01(fixture("odpoved.O01"), o, chyba));
  // Builds the same starting state before every run, because a rewrite changes the rows and clears
  // the marks that the next run needs.
  const auto priprav = [] {
    // The histories refer to the card by pacId, so they are deleted before it.
    for (const char *t : {"KartotekaPojisteni", "KartotekaRegistrace", "Kartoteka"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    const QString A = rc("800101"), B = rc("855305"), F = rc("915505"), G = rc("750606"), H = rc("605707");
    const qint32 a = pacient("Dvořák", "Jan", A, "111");
    pojisteni(a, den(1, 1, 2015), Konec, "P" + A.left(9), "111");
    sql("update KartotekaPojisteni set pojisteni = '05' where pacId = ?", {a});
    // The registration is inserted while the parameters are put together, and its new id then goes
    // straight into the update.
    sql("update KartotekaRegistrace set datGen = '2021-03-05', rokDok = 2021, cisDok = 41000 where id = ?",
        {registrace(a, "001", den(1, 3, 2021), Konec, A, "111")});
    const qint32 b = pacient("Nováková", "Eva", B, "111");
    // Two continuing registrations, so that the joining before the split is also compared between
    // the two ways.
    registrace(b, "001", den(1, 1, 2018), den(31, 12, 2018), B, "111", "12345678", "2");
    registrace(b, "001", den(1, 1, 2019), Konec, B, "111", "12345678", "2");
    sql("update KartotekaRegistrace set datGen = '2019-02-01', rokDok = 2019, cisDok = 7 where pacId = ?", {b});
    pojisteni(pacient("Svoboda", "Karel", F, "211"), den(1, 1, 2000), Konec, F, "211");
    pacient("Malá", "Jana", G);
    registrace(pacient("Horák", "Pavel", H), "002", den(1, 1, 2012), Konec, H, "111", "87654321", "1");
    sql("update Kartoteka set kontrolaPoj = 1");
  };
  priprav();
  // The answer has six groups and only five patients were created, so a group without its patient
  // must pass without an exception.
  for (const hx::registr::TSkupinaRC &s : o.skupiny)
    hx::registr::PrepisPacienta(db(), s);
  // The result of the rewrite one by one is the measure for the blocks.
  const QStringList poPacientech = stavPacientu();
  // Blocks of two and one block for the whole answer; the cast gives both values in the list the
  // same type.
  for (const qsizetype blok : {qsizetype(2), o.skupiny.size()}) {
    priprav();
    // The step is what the call reports as done, not the size of the block, so the loop relies on
    // every call finishing at least one group.
    for (qsizetype i = 0, hotovo = 0; i < o.skupiny.size(); i += hotovo)
      hx::registr::PrepisPacienty(db(), o.skupiny, i, blok, hotovo);
    EXPECT_EQ(stavPacientu(), poPacientech) << "blocks of " << blok;
  }
}

TEST_F(KontrolaRC, ALockedPatientInABlockEndsItAtHimWithThoseBeforeRewritten) {
  const QString A = rc("800101"), B = rc("855305"), C = rc("750606");
  const qint32 a = pacient("Dvořák", "Jan", A, "111"), b = pacient("Nováková", "Eva", B, "111"),
               c = pacient("Malá", "Jana", C, "111");
  for (const auto &[id, cislo] : {std::pair{a, A}, std::pair{b, B}, std::pair{c, C}})
    pojisteni(id, den(1, 1, 2015), Konec, cislo, "111");
  // All three get the same change, so the insurer read afterwards tells who was rewritten.
  const QList<hx::registr::TSkupinaRC> skupiny{{A, {{"207", "1", den(1, 1, 2020), Konec}}},
                                               {B, {{"207", "1", den(1, 1, 2020), Konec}}},
                                               {C, {{"207", "1", den(1, 1, 2020), Konec}}}};
  THX_Spojeni jiny(QStringLiteral("jina_stanice"));
  dm->NastavSpojeniForm(jiny);
  // Starts at a value no count can have, so the 1 expected below proves that the count is set even
  // when the call throws.
  qsizetype hotovo = -1;
  {
    hx::data::Transakce t(jiny.db());
    // The middle patient is held, so there is one before him and one after him to look at.
    hx::data::spust(jiny.db(), "select id from Kartoteka where id = ? for update", {b});
    try {
      hx::registr::PrepisPacienty(db(), skupiny, 0, 3, hotovo);
      // Reached only when the call does not throw, which would mean that the lock was ignored.
      ADD_FAILURE() << "the held patient was rewritten";
    } catch (const EHX_Databaze &e) {
      // Tells a held row from any other database error; a caller can use it to decide whether
      // trying again makes sense.
      EXPECT_TRUE(e.jeZamceno());
    }
  }
  dm->UkonciSpojeniForm(jiny);
  // Counts the finished patients and so is also the index of the held one: with 1, the group at
  // index 1 is where to go on.
  EXPECT_EQ(hotovo, 1);
  EXPECT_EQ(radkyPojisteni(a), QStringList{"1.1.2020-31.12.9999 207 " + A});
  EXPECT_EQ(radkyPojisteni(b), QStringList{"1.1.2015-31.12.9999 111 " + B});
  EXPECT_EQ(radkyPojisteni(c), QStringList{"1.1.2015-31.12.9999 111 " + C}) << "nothing after the held patient";
  EXPECT_EQ(pocet("select count(*) from Kartoteka where kodPoj = '207'"), 1);
}

TEST_F(KontrolaRC, AWrongNumberIsDescribedByItsPatientAndWorkplace) {
  const QString C = rc("700202");
  const qint32 c = pacient("Černý", "Petr", C);
  sql("update Kartoteka set titul = 'Ing.' where id = ?", {c});
  // The workplace may already be there, and an insert without the conflict clause would then fail.
  sql("insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktický lékař') on conflict do nothing");
  sql("insert into KartotekaEvidence (pacId, pracoviste) values (?, 'PRAK')", {c});
  const hx::registr::TChybneRC r = hx::registr::PopisChybnehoRC(db(), C);
  // Put together from title, first name and surname, in this order.
  EXPECT_EQ(r.pacient, "Ing. Petr Černý");
  EXPECT_EQ(r.pracoviste, "Praktický lékař");
  // A number nobody has gives an empty patient, not an exception.
  EXPECT_TRUE(hx::registr::PopisChybnehoRC(db(), "1111111111").pacient.isEmpty());
}

} // namespace
