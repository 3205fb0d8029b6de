// The three statistics over a hand-computed month: treatments of one patient, day and doctor, patients told by
// their insured number, the age band at an 18th birthday, sexes from birth numbers with the +20/+70 months,
// interleaved rows with and without a patient row, untrimmed insured numbers in the totals, diagnoses counted
// once per patient, per-patient lines read once, product kinds "4" and "5" together, and the dialogs.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/sablona.h"
#include "reports/HX_U_REP67.h"
#include "reports/HX_U_REP68.h"
#include "reports/HX_U_REP71.h"
#include "reports/HX_U_REP72.h"
#include "reports/HX_U_REP73.h"
#include "reports/HX_U_REP74.h"
#include "reports/statistiky.h"
#include "testing/pacienti.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Patients: A (card 9101, man) and his 201 document with the insured number padded; B without a card, a woman by
// month 56; C (card, woman) who turns 18 on 20 March 2026; D (card 9104, man) with rows with and without the card;
// E without a card, a woman by month 73 (+70).
const char *const kA = "800510123";
// Month 56 is 6 plus the 50 used for women, so B was born on 1 June 1979 and is 46 at the end of
// March 2026.
const char *const kB = "7956011234";
const char *const kC = "0853201234";
const char *const kD = "9001011234";
// Month 73 is 3 plus 70: a woman born on 15 March 2005.
const char *const kE = "0573151236";

// Fixture with one month of documents for five patients, in which nearly every row tests one
// counting rule. The expected numbers of all tests come from these rows together, so an added line
// changes several of them.
class Statistiky : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    for (const char *t : {"PojDiagnozy", "PojVykony05", "PojVykony36", "PojLeciva", "PojVykony", "PojDoklady", "CisLekari",
                          "CisPojistovny", "CisVZP_Diagnozy", "CisVZP_Vykony", "CisVZP_STO"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // Only the cards of this fixture are removed, while the document tables above are emptied
    // whole.
    sql("delete from Kartoteka where id between 9101 and 9104");
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    // Cards exist for A, C and D only. B and E must be recognised, and their age and sex worked
    // out, from the insured number alone.
    for (const auto &[id, prijmeni, jmeno, datNar, pohlavi, rodCis] :
         {std::tuple{9101, "Adam", "A", QDate(1980, 5, 10), "M", "8005101234"},
          std::tuple{9103, "Cecilie", "C", QDate(2008, 3, 20), "F", "0853201234"},
          std::tuple{9104, "David", "D", QDate(1990, 1, 1), "M", "9001011234"}})
      hx::testing::VlozPacienta(db(), {.id = id, .prijmeni = QString::fromUtf8(prijmeni), .jmeno = QString::fromUtf8(jmeno),
                                       .rodCis = QString::fromLatin1(rodCis), .pohlavi = QString::fromLatin1(pohlavi),
                                       .datNar = datNar});
    sql("insert into CisPojistovny (kodpoj, nazev) values ('111', 'Všeobecná'), ('201', 'Vojenská')");
    sql("insert into CisVZP_Diagnozy (kod, naz, datz, datu) values ('J06', 'Akutní infekce', '2020-01-01', '2099-12-31'), "
        "('I10', 'Hypertenze', '2020-01-01', '2099-12-31')");
    sql("insert into CisVZP_Vykony (kod, naz, datz, datu) values ('01021', 'Vyšetření', '2020-01-01', '2099-12-31')");
    sql("insert into CisVZP_STO (kod, naz, datz, datu) values ('0081201', 'Výplň', '2020-01-01', '2099-12-31')");
    // The null kind of insurance is counted with kind "1": A's treatment of 2 March by 11111111
    // comes from this document alone and is among the expected eight.
    doklad(1, "01", kA, 9101, "111", "11111111", nullptr);
    vykon(1, "2026-03-02");
    vykon(1, "2026-03-02"); // the same day and doctor: no second treatment
    vykon(1, "2026-03-03");
    vykon(1, "2026-03-04", 1, 1); // an invalid line
    doklad(2, "01", kA, 9101, "111", "22222222");
    // The quantity of 2 matters to the code statistics, where this line adds two; as a treatment
    // it is one.
    vykon(2, "2026-03-02", 2); // another doctor that day
    doklad(3, "01", kB, 0, "111", "11111111");
    vykon(3, "2026-03-05");
    lecivo(3, "1", "0000001", 2, "2026-03-05"); // a drug line on a day already treated
    doklad(10, "01", kC, 9103, "111", "11111111");
    vykon(10, "2026-03-10");
    doklad(4, "01", kD, 9104, "111", "11111111");
    // The id of this line is kept so that a diagnosis can be tied to it alone.
    const QString d4 = vykon(4, "2026-03-06");
    vykon(4, "2026-03-07");
    doklad(5, "01", kD, 0, "111", "11111111");
    vykon(5, "2026-03-06"); // the same day and doctor as on the card's document
    // The trailing space must not make a sixth patient out of A.
    doklad(6, "01", "800510123 ", 9101, "201", "11111111");
    vykon(6, "2026-03-03");
    doklad(7, "01", kD, 9104, "111", "33333333", "2"); // another kind of insurance
    vykon(7, "2026-03-08");
    doklad(11, "01", kE, 0, "111", "11111111");
    vykon(11, "2026-03-12");
    doklad(12, "01", kE, 0, "111", "11111111", "1", 1); // an invalid document
    vykon(12, "2026-03-13");
    // Drug lines of a document linked to document 1: dental material of kinds "4" and "5".
    doklad(8, "03", kA, 9101, "111", "11111111", "1", 0, 1);
    // Two halves of different kinds have to meet in one row with the quantity 1, reported under
    // kind "4".
    lecivo(8, "5", "0081201", 0.5, "2026-03-03");
    lecivo(8, "4", "0081201", 0.5, "2026-03-03");
    // An irregular-care document without a patient: its line names A and meets both readings of the line.
    doklad(9, "05", "ZZZ", 0, "111", "11111111");
    const QString v9 = vykon(9, "2026-03-09", 1, 0, "09513");
    sql("insert into PojVykony05 (id, rok, dokl, idVyk, cisPojist) values (?, 2026, 9, ?, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), v9, QString::fromLatin1(kA)});
    // The diagnoses of a document apply to all its valid lines, so J06 falls on both 2 and 3
    // March. The space in 'J06 ' has to be trimmed for it to match the codebook and D's diagnosis.
    sql("insert into PojDiagnozy (id, rok, dokl, typ, dia) values (?, 2026, 1, 'H', 'J06 '), (?, 2026, 2, 'H', 'I10')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), QUuid::createUuid().toString(QUuid::WithoutBraces)});
    // Tied to the line of 6 March through idVyk; D's line of 7 March gets no diagnosis from it.
    sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (?, 2026, 4, 'X', ?, 'J06')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), d4});
  }
  // Events are run while the globals still exist. Both replaced functions are then reset, as they
  // capture local variables of the test, and the global pointer is cleared before its object goes.
  void TearDown() override {
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::odpovedZpravy() = nullptr;
    tiskSestavy() = TiskSestavy;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }

  // pacId 0 stands for a document without a card. ldoklpo 0 links the document to itself, any
  // other number to that document, whose type then decides for its drug lines.
  static void doklad(int dokl, const char *typ, const char *cisPojist, int pacId, const char *kodpoj, const char *icp,
                     const char *druh = "1", int neplatny = 0, int ldoklpo = 0) {
    // A null druh is bound as a null of string type, so the column stays empty instead of holding
    // an empty text.
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, cispojist, pacId, kodpoj, icp, druhPojisteni, "
        "neplatny) values (?, 2026, 3, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, ldoklpo ? ldoklpo : dokl, QString::fromLatin1(typ),
         QString::fromLatin1(cisPojist), pacId, QString::fromLatin1(kodpoj), QString::fromLatin1(icp),
         druh ? QVariant(QString::fromLatin1(druh)) : QVariant(QMetaType(QMetaType::QString)), neplatny});
  }
  // Returns the generated id, which diagnoses and irregular-care rows need in order to refer to
  // the line.
  static QString vykon(int dokl, const char *datum, int pocet = 1, int neplatny = 0, const char *kod = "01021") {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, datVyk, neplatny) values (?, 2026, ?, ?, ?, 0, ?, ?)",
        {id, dokl, QString::fromLatin1(kod), pocet, QString::fromLatin1(datum), neplatny});
    return id;
  }
  static void lecivo(int dokl, const char *typKod, const char *kod, double mno, const char *datum) {
    sql("insert into PojLeciva (id, rok, dokl, typKod, kod, mno, cena, datLec) values (?, 2026, ?, ?, ?, ?, 0, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, QString::fromLatin1(typKod), QString::fromLatin1(kod), mno,
         QString::fromLatin1(datum)});
  }

  // Common settings: March 2026, document type 01, insurance kind 1. trideni 0 takes the whole
  // facility and 1 groups by insurer.
  static THX_F_REP68_Nastaveni brezen(int trideni) {
    THX_F_REP68_Nastaveni n;
    n.rok = 2026;
    n.mesicOd = n.mesicDo = 3;
    n.dokladyPoj = {QStringLiteral("01")};
    n.druhyPojisteni = {QStringLiteral("1")};
    n.trideni = trideni;
    // Comes last because it is derived from the period set above. A test that changes the period
    // has to compute it again.
    n.datumZjistovani = DatumZjistovaniStatistiky(n);
    return n;
  }

  std::unique_ptr<THX_F_DMOPR> dmopr;
};

// osetreni counts one for each patient, day and doctor; the other three count different patients.
struct Pocty {
  qint32 osetreni, pacienti, muzi, zeny;
};

void ocekavej(const TSkupinaStatistiky &s, Pocty p) {
  EXPECT_EQ(s.osetreni, p.osetreni);
  EXPECT_EQ(s.pacienti, p.pacienti);
  EXPECT_EQ(s.muzi, p.muzi);
  EXPECT_EQ(s.zeny, p.zeny);
}

TEST_F(Statistiky, TreatmentsPatientsAndSexes) {
  // A: two lines on 2.3. by 11111111 (one), 3.3. (one), 2.3. by 22222222 (one), 3.3. again under 201; B one with a drug line
  // that day; C one; D 6.3. on both its documents (one) and 7.3.; E one.
  struct Pripad {
    // Doubles as a switch: the loop sorts by insurer when the name begins with "by insurer", so
    // renaming that case changes what it tests.
    const char *nazev;
    std::function<void(THX_F_REP68_Nastaveni &)> nastav;
    QList<QPair<QString, Pocty>> skupiny;
    // Counted separately, not added up from the groups. By insurer the groups give 9 treatments
    // and 6 patients, but A's 3 March with 11111111 occurs under both 111 and 201, so the totals
    // are 8 and 5.
    Pocty celkem;
  } const pripady[] = {
      {"whole facility", [](THX_F_REP68_Nastaveni &) {}, {{QString(), {8, 5, 2, 3}}}, {8, 5, 2, 3}},
      {"by insurer, each patient once in the totals", [](THX_F_REP68_Nastaveni &n) { n.netisknoutSoucty = false; },
       {{QStringLiteral("111"), {8, 5, 2, 3}}, {QStringLiteral("201"), {1, 1, 1, 0}}}, {8, 5, 2, 3}},
      {"both kinds of insurance", [](THX_F_REP68_Nastaveni &n) { n.druhyPojisteni << QStringLiteral("2"); },
       {{QString(), {9, 5, 2, 3}}}, {9, 5, 2, 3}},
      {"ages 0 to 17 at the end of March: C is 18", [](THX_F_REP68_Nastaveni &n) {
         n.vyberVek = true;
         n.vekDo = 17;
       }, {}, {0, 0, 0, 0}},
      {"ages 0 to 17 on 15 March: C is 17", [](THX_F_REP68_Nastaveni &n) {
         n.vyberVek = true;
         n.vekDo = 17;
         n.typ_vyberObdobi = 1;
         n.datumOd = QDate(2026, 3, 1);
         n.datumDo = QDate(2026, 3, 15);
         // Moves the day on which ages are taken to 15 March, when C, born on 20 March 2008, is
         // still 17. The date from brezen would make her 18.
         n.datumZjistovani = DatumZjistovaniStatistiky(n);
       }, {{QString(), {1, 1, 0, 1}}}, {1, 1, 0, 1}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    THX_F_REP68_Nastaveni n = brezen(QString::fromLatin1(p.nazev).startsWith(u"by insurer") ? 1 : 0);
    p.nastav(n);
    QList<TSkupinaStatistiky> v = SkupinyStatistiky(db(), TStatistika::Osetreni, n, &n);
    // Each group is both the filter and the place for its result. Groups are found before ages are
    // checked, so those whose patients all fall outside the range end with zero and are dropped
    // afterwards.
    for (TSkupinaStatistiky &s : v)
      ASSERT_TRUE(SpocitejOsetreni(db(), n, &s, s));
    v.removeIf([](const TSkupinaStatistiky &s) { return s.osetreni == 0; });
    ASSERT_EQ(v.size(), p.skupiny.size());
    for (int i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].kod, p.skupiny[i].first);
      ocekavej(v[i], p.skupiny[i].second);
    }
    // A null group counts over the whole selection.
    TSkupinaStatistiky c;
    ASSERT_TRUE(SpocitejOsetreni(db(), n, nullptr, c));
    ocekavej(c, p.celkem);
  }
  EXPECT_EQ(SkupinyStatistiky(db(), TStatistika::Osetreni, brezen(1))[1].nazev, QStringLiteral("Vojenská"));
  // A cancel after the first row stops the counting.
  THX_F_REP68_Nastaveni n = brezen(0);
  TSkupinaStatistiky s;
  // The callback returning true asks for a stop, and the false result tells the caller that the
  // counts are incomplete.
  EXPECT_FALSE(SpocitejOsetreni(db(), n, nullptr, s, [](int, int) { return true; }));
}

TEST_F(Statistiky, ARestrictedUserSeesOnlyTheDoctorsAllowed) {
  // The rights below are stored under the name the database itself gives for the connected user.
  QSqlRecord r;
  hx::data::prvniRadek(db(), "select current_user", {}, r);
  dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
  sql("delete from UsersOpravneni");
  sql("delete from CisOpravneniSkupin");
  sql("insert into CisLekari (kod_icl, naz, datz, datu) values ('11111111', 'MUDr. A', '2020-01-01', '2099-12-31'), "
      "('22222222', 'MUDr. B', '2020-01-01', '2099-12-31'), ('33333333', 'MUDr. C', '2020-01-01', '2099-12-31')");
  // The only doctor allowed is 11111111.
  sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
      "('SESTRA', 'OPRICP', '11111111', 1, 0, 0, 0)");
  // The other kinds of rights are opened with '*', so a lower count can be caused by the doctors
  // alone.
  for (const char *k : {"OPRSTRED", "OPRPSYM", "OPRODB", "OPRPRAC", "OPRORD"})
    sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values ('SESTRA', ?, '*', 1, 0, 0, 0)",
        {QString::fromLatin1(k)});
  sql("insert into UsersOpravneni (username, skupina) values (?, 'SESTRA')", {dm.Rec_Akt_Uzivatel.UserName});
  // The fixture switches the checks off; here both switches have to be set for the rights to
  // apply.
  dmopr->nekontrolovat = false;
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  THX_F_REP68_Nastaveni n = brezen(0);
  // Adds D's day with 33333333, so that there is a second doctor for the rights to remove: 9
  // treatments less 2 make 7. A and D keep other treatments, hence still 5 patients.
  n.druhyPojisteni << QStringLiteral("2");
  TSkupinaStatistiky s;
  ASSERT_TRUE(SpocitejOsetreni(db(), n, nullptr, s));
  // Without doctor 22222222's day of A and doctor 33333333's day of D.
  ocekavej(s, {7, 5, 2, 3});
  EXPECT_TRUE(TextVyberuStatistiky(n, &n).contains(QStringLiteral("Výběr lékařů dle oprávnění: 11111111")));
}

// Ages are those on 31 March 2026. Month 23 is 3 + 20, a man born on 15 March 2005 and aged 21;
// month 62 is 12 + 50, a woman whose birthday in December leaves her at 20. Month 13 and the short
// "1234" cannot be read as dates and give 126 with no sex.
TEST_F(Statistiky, AgesAndSexesFromCardsAndBirthNumbers) {
  const QDate k(2026, 3, 31);
  struct Pripad {
    // A valid date takes the place of the insured number. Born on 1 April 2008, the second person
    // is 17 for one more day, and with no sex given none is made up.
    QDate datNar;
    const char *pohlavi, *cisPojist;
    qint32 vek;
    const char *ocekavane;
  } const pripady[] = {
      {QDate(2008, 3, 20), "F", "", 18, "F"},  {QDate(2008, 4, 1), "", "", 17, ""},
      {QDate(), "", "7956011234", 46, "F"},    {QDate(), "", "0523151234", 21, "M"},
      {QDate(), "", "0573151236", 21, "F"},    {QDate(), "", "0513151234", 126, ""},
      {QDate(), "", "1234", 126, ""},          {QDate(), "", "0562151234", 20, "F"},
  };
  for (const Pripad &p : pripady) {
    const TVekPohlavi v = VekAPohlavi(p.datNar, QString::fromLatin1(p.pohlavi), QString::fromLatin1(p.cisPojist), k);
    EXPECT_EQ(v.vek, p.vek) << p.cisPojist;
    EXPECT_EQ(v.pohlavi, QLatin1String(p.ocekavane)) << p.cisPojist;
  }
}

TEST_F(Statistiky, DiagnosesOncePerPatientAndDay) {
  THX_F_REP72_Nastaveni n = brezen(0);
  const QList<TSkupinaStatistiky> v = SkupinyStatistiky(db(), TStatistika::Diagnozy, n);
  ASSERT_EQ(v.size(), 1);
  // J06 of A's document on both its days, I10 of A's other document, J06 of D's line.
  EXPECT_EQ(SpocitejDiagnozy(db(), n, v[0]), 4);
  // The four occurrences counted above shrink to two rows, ordered by code.
  const QList<TRadekDiagnozy> d = DiagnozySkupiny(db(), n, v[0]);
  ASSERT_EQ(d.size(), 2);
  EXPECT_EQ(d[0].dia, QStringLiteral("I10"));
  EXPECT_EQ(d[0].pocCelkem, 1);
  EXPECT_EQ(d[1].dia, QStringLiteral("J06"));
  EXPECT_EQ(d[1].nazDia, QStringLiteral("Akutní infekce"));
  // A and D, both men.
  EXPECT_EQ(d[1].pocMuzi, 2);
  EXPECT_EQ(d[1].pocZeny, 0);
  EXPECT_EQ(d[1].pocCelkem, 2) << "A on two days counts once";
  n.vyberVek = true;
  // A is 45 and stays with his three occurrences.
  n.vekOd = 40;
  EXPECT_EQ(SpocitejDiagnozy(db(), n, v[0]), 3) << "D is 36";
}

TEST_F(Statistiky, CodeLinesAndQuantities) {
  THX_F_REP74_Nastaveni n = brezen(0);
  // Adds irregular-care document 9, whose patient is known only from the number on its line.
  n.dokladyPoj << QStringLiteral("05");
  const QList<TSkupinaStatistiky> v = SkupinyStatistiky(db(), TStatistika::Kody, n);
  ASSERT_EQ(v.size(), 1);
  // Twelve procedure lines, the 05 line once, one drug line of B and the two dental lines.
  EXPECT_EQ(SpocitejKody(db(), n, v[0]), 16);
  const QList<TRadekKoduStatistiky> k = KodySkupiny(db(), n, v[0]);
  // Quantities, not lines: 01021 has twelve lines but 13 pieces because of the 2 on document 2.
  // The men's 10 are A's 6 and D's 4. D's 4 include the document with insurance kind "2", so that
  // kind is not filtered here although brezen sets it.
  struct Radek {
    // Procedures have an empty typKod and therefore come before the drug lines.
    const char *typKod, *kod, *naz;
    double muzi, zeny, ostatni, celkem;
  } const ocekavani[] = {
      {"", "01021", "Vyšetření", 10, 3, 0, 13},
      {"", "09513", "", 1, 0, 0, 1},
      {"1", "0000001", "", 0, 2, 0, 2},
      {"4", "0081201", "Výplň", 1, 0, 0, 1},
  };
  ASSERT_EQ(k.size(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(k[i].typKod, QLatin1String(ocekavani[i].typKod));
    EXPECT_EQ(k[i].kod, QLatin1String(ocekavani[i].kod));
    EXPECT_EQ(k[i].nazKod, QString::fromUtf8(ocekavani[i].naz));
    EXPECT_DOUBLE_EQ(k[i].pocMuzi, ocekavani[i].muzi);
    EXPECT_DOUBLE_EQ(k[i].pocZeny, ocekavani[i].zeny);
    EXPECT_DOUBLE_EQ(k[i].pocOstatni, ocekavani[i].ostatni);
    EXPECT_DOUBLE_EQ(k[i].pocCelkem, ocekavani[i].celkem);
  }
  // The drug lines count by the type of the document they are linked to.
  n.dokladyPoj = {QStringLiteral("03")};
  // Document 8 is itself of type 03, but is linked to document 1 of type 01, so selecting 03 must
  // find nothing. Either no group or a group with zero lines will do; the first group is read only
  // when there is one.
  EXPECT_TRUE(SkupinyStatistiky(db(), TStatistika::Kody, n).isEmpty() ||
              SpocitejKody(db(), n, SkupinyStatistiky(db(), TStatistika::Kody, n)[0]) == 0);
}

TEST_F(Statistiky, CodesOfEveryGroupInOnePass) {
  // 01021 is renamed from 6 March: A's and B's earlier lines keep the old name, C's, D's and E's take the new one.
  sql("update CisVZP_Vykony set datu = '2026-03-05' where kod = '01021'");
  // The new name starts the day after the old one ends, so each day has exactly one name.
  sql("insert into CisVZP_Vykony (kod, naz, datz, datu) values ('01021', 'Vyšetření kontrolní', '2026-03-06', "
      "'2099-12-31')");
  // For the whole facility the old name gets A's 6 pieces and B's 1 up to 5 March, the new one D's
  // 4 and one each of C and E. Together they make the 13 of the undivided code.
  struct Kod {
    const char *kod, *naz;
    double muzi, zeny, celkem;
  };
  struct Skupina {
    const char *kod, *nazev;
    // Lines read, not pieces: twelve procedures, one drug and two dental lines make 15. For 111 at
    // 40 and up, A has four procedure and two dental lines and B one of each sort, in all 8.
    qint32 radku;
    QList<Kod> kody;
  };
  struct Pripad {
    const char *nazev;
    int trideni;
    bool vek;
    QList<Skupina> skupiny;
  } const pripady[] = {
      {"whole facility, both names of 01021 in the order of the names", 0, false,
       {{"", "Celé zařízení", 15,
         {{"01021", "Vyšetření", 6, 1, 7}, {"01021", "Vyšetření kontrolní", 4, 2, 6}, {"0000001", "", 0, 2, 2},
          {"0081201", "Výplň", 1, 0, 1}}}}},
      // Only A and B are 40 or older; D's line without a card is read by its insured number.
      {"by insurer, ages 40 and up", 1, true,
       {{"111", "Všeobecná", 8, {{"01021", "Vyšetření", 5, 1, 6}, {"0000001", "", 0, 2, 2}, {"0081201", "Výplň", 1, 0, 1}}},
        {"201", "Vojenská", 1, {{"01021", "Vyšetření", 1, 0, 1}}}}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    THX_F_REP74_Nastaveni n = brezen(p.trideni);
    n.vyberVek = p.vek;
    // Set in both cases but used only together with vyberVek: the first case still contains C, who
    // is 18.
    n.vekOd = 40;
    // Reads all groups at once. kody[i] belongs to skupiny[i], so both sizes are checked before
    // either list is indexed.
    const TKodyStatistiky k = KodyStatistiky(db(), n);
    ASSERT_EQ(k.skupiny.size(), p.skupiny.size());
    ASSERT_EQ(k.kody.size(), p.skupiny.size());
    for (qsizetype i = 0; i < k.skupiny.size(); ++i) {
      const Skupina &o = p.skupiny[i];
      SCOPED_TRACE(o.kod);
      EXPECT_EQ(k.skupiny[i].kod, QLatin1String(o.kod));
      EXPECT_EQ(k.skupiny[i].nazev, QString::fromUtf8(o.nazev));
      // In this statistic the field holds the number of lines read.
      EXPECT_EQ(k.skupiny[i].osetreni, o.radku);
      // The same group read on its own has to agree, which keeps the two ways of reading from
      // drifting apart.
      EXPECT_EQ(SpocitejKody(db(), n, k.skupiny[i]), o.radku) << "one group read alone";
      const QList<TRadekKoduStatistiky> &r = k.kody[i];
      ASSERT_EQ(r.size(), o.kody.size());
      EXPECT_EQ(KodySkupiny(db(), n, k.skupiny[i]).size(), r.size());
      for (qsizetype j = 0; j < r.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(r[j].kod, QLatin1String(o.kody[j].kod));
        EXPECT_EQ(r[j].nazKod, QString::fromUtf8(o.kody[j].naz));
        EXPECT_DOUBLE_EQ(r[j].pocMuzi, o.kody[j].muzi);
        EXPECT_DOUBLE_EQ(r[j].pocZeny, o.kody[j].zeny);
        // Everyone in type 01 has a known sex, from the card or from the insured number.
        EXPECT_DOUBLE_EQ(r[j].pocOstatni, 0);
        EXPECT_DOUBLE_EQ(r[j].pocCelkem, o.kody[j].celkem);
      }
    }
  }
}

TEST_F(Statistiky, EmptyGroupValuesMakeTheirOwnGroup) {
  // Document 6 was the only one of insurer 201, so the two groups left are the empty one, which
  // comes first, and 111.
  sql("update PojDoklady set kodpoj = null where dokl = 6");
  THX_F_REP68_Nastaveni n = brezen(1);
  QList<TSkupinaStatistiky> v = SkupinyStatistiky(db(), TStatistika::Osetreni, n, &n);
  ASSERT_EQ(v.size(), 2);
  EXPECT_TRUE(v[0].prazdnyKod);
  EXPECT_EQ(v[0].nazev, QStringLiteral("(nevyplněno)"));
  ASSERT_TRUE(SpocitejOsetreni(db(), n, &v[0], v[0]));
  // A's single treatment of 3 March on that document.
  ocekavej(v[0], {1, 1, 1, 0});
}

// What the print replacement saw of one report: its name and parameters, the number of groups and
// the detail rows of the first group.
struct Tisk {
  QString nazev;
  QMap<QString, QVariant> parametry;
  int skupin = 0, detailu = 0;
};

// Replaces printing, opens the dialog with its preset conditions and presses the button. The
// replacement stays installed after the return, since the report may come only later, so the
// caller's tisky must live until then.
template <class Dialog>
void spustDialog(Dialog *okno, const QSqlDatabase &db, QList<Tisk> &tisky, const char *detail) {
  tiskSestavy() = [&tisky, detail](QWidget *, const QString &, const QString &nazev, const QMap<QString, QVariant> &par,
                                   hx::tisk::IZdrojDat &zdroj) {
    Tisk t{nazev, par};
    // The first five characters name the datasets as well: "REP72_StatistikaDiagnoz" leads to
    // DS_REP72_Skupiny.
    const QString g = nazev.left(5);
    auto *s = zdroj.dataset(QStringLiteral("DS_%1_Skupiny").arg(g));
    t.skupin = s->pocetRadku();
    if (detail && t.skupin > 0) {
      // The detail dataset follows the current group, so the first one has to be selected before
      // its rows are counted.
      s->presun(0);
      t.detailu = zdroj.dataset(QStringLiteral("DS_%1_%2").arg(g, QLatin1String(detail)))->pocetRadku();
    }
    QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(nazev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const hx::tisk::TSablona sablona = hx::tisk::nactiSablonu(f.readAll());
    // Laying out the real template over the data would show a dataset or field the two do not
    // share.
    const hx::tisk::TPripravenaSestava r = hx::tisk::TSestavovac(sablona, &zdroj, par).priprav();
    EXPECT_GE(r.strany.size(), 1);
    tisky << t;
    return true;
  };
  okno->Spojeni = db;
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  okno->B_Vytvorit->click();
}

TEST_F(Statistiky, TheTreatmentDialogValidatesGeneratesAndCancels) {
  // The dialog takes its year and months from here, so this must precede PodminkySestavy.
  dm.Rec_Akt_Obdobi = {2026, 3};
  QList<hx::ui::Zprava> zpravy;
  // The answer to questions that offer Yes; it is changed below while the handler stays the same.
  QMessageBox::StandardButton odpoved = QMessageBox::No;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return z.tlacitka & QMessageBox::Yes ? odpoved : QMessageBox::Ok;
  };
  Vytvor_HX_F_REP67();
  QPointer<THX_F_REP67> okno = HX_F_REP67;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  EXPECT_EQ(okno->E_Rok->value(), 2026);
  EXPECT_EQ(okno->E_MesicDo->value(), 3);
  EXPECT_EQ(okno->E_VekDo->value(), 130);
  // The age limits are closed until selection by age is ticked.
  EXPECT_FALSE(okno->E_VekOd->isEnabled());
  EXPECT_TRUE(okno->CB_NetisknoutSoucty->isChecked());
  ASSERT_GT(okno->LV_DokladyPoj->topLevelItemCount(), 0);

  // The cases run in one window and each repairs the previous fault before making its own, so
  // their order cannot be changed freely.
  struct Chyba {
    std::function<void()> nastav;
    const char *text;
    QWidget *ovladac;
  } const chyby[] = {
      {[&] {
         okno->RB_Datum->setChecked(true);
         okno->E_DatumOd->setDate(QDate(2026, 4, 1));
       },
       "Datum do musí být větší nebo roven datumu od!", okno->E_DatumDo},
      {[&] {
         // Going back to months takes the wrong dates out of play. The start of 5 is then past the
         // preset end of 3.
         okno->RB_Obdobi->setChecked(true);
         okno->E_MesicOd->setValue(5);
       },
       "Měsíc do musí být větší nebo roven měsíci od!", okno->E_MesicDo},
      {[&] {
         okno->E_MesicOd->setValue(3);
         for (int i = 0; i < okno->LV_DokladyPoj->topLevelItemCount(); ++i)
           okno->LV_DokladyPoj->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
       },
       "Alespoň jeden typ dokladu musí být vybraný!", okno->LV_DokladyPoj},
      {[&] {
         ZaskrtniKody(okno->LV_DokladyPoj, {QStringLiteral("01")});
         // An empty list leaves no kind ticked.
         ZaskrtniKody(okno->LV_DruhyPojisteni, {});
       },
       "Alespoň jeden druh pojištění musí být vybraný!", okno->LV_DruhyPojisteni},
      {[&] {
         ZaskrtniKody(okno->LV_DruhyPojisteni, {QStringLiteral("1")});
         okno->CB_VyberVek->setChecked(true);
         okno->E_VekOd->setValue(50);
         okno->E_VekDo->setValue(10);
       },
       "Věk do musí být větší nebo roven věku od!", okno->E_VekDo},
  };
  QList<Tisk> tisky;
  // Installed before the error cases, so the empty tisky there shows that no faulty input gets as
  // far as printing.
  tiskSestavy() = [&](QWidget *, const QString &, const QString &nazev, const QMap<QString, QVariant> &par,
                      hx::tisk::IZdrojDat &zdroj) {
    Tisk t{nazev, par};
    t.skupin = zdroj.dataset(QStringLiteral("DS_REP68_Skupiny"))->pocetRadku();
    QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(nazev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const hx::tisk::TPripravenaSestava r =
        hx::tisk::TSestavovac(hx::tisk::nactiSablonu(f.readAll()), &zdroj, par).priprav();
    EXPECT_GE(r.strany.size(), 1);
    tisky << t;
    return true;
  };
  for (const Chyba &c : chyby) {
    zpravy.clear();
    c.nastav();
    okno->B_Vytvorit->click();
    ASSERT_EQ(zpravy.size(), 1) << c.text;
    EXPECT_EQ(zpravy[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Chyba zadaných údajů"));
    EXPECT_EQ(okno->focusWidget(), c.ovladac) << c.text;
    EXPECT_TRUE(tisky.isEmpty());
  }
  EXPECT_EQ(okno->E_VekOd->value(), 50) << "the dialog keeps what was typed";
  // The limits 50 to 10 are still in the fields; with selection by age off they no longer block
  // the report.
  okno->CB_VyberVek->setChecked(false);
  zpravy.clear();
  okno->RG_Trideni->setItemIndex(1);
  // Totals are left out by default and have to be turned on for CelkemPacienti to be tested.
  okno->CB_NetisknoutSoucty->setChecked(false);
  okno->B_Vytvorit->click();
  QTRY_COMPARE(tisky.size(), 1);
  EXPECT_EQ(tisky[0].nazev, QStringLiteral("REP68_Osetreni"));
  EXPECT_EQ(tisky[0].skupin, 2);
  // Five patients in all, although the two groups show 5 and 1.
  EXPECT_EQ(tisky[0].parametry.value(QStringLiteral("CelkemPacienti")).toString(), QStringLiteral("5"));
  EXPECT_EQ(tisky[0].parametry.value(QStringLiteral("Trideni")).toString(), QStringLiteral("Pojišťovna"));

  // "Konec" answered No goes on, Yes ends the window without a report.
  for (QMessageBox::StandardButton a : {QMessageBox::No, QMessageBox::Yes}) {
    odpoved = a;
    zpravy.clear();
    // "Konec" is pressed while the first row is counted.
    QTimer::singleShot(0, [] {
      // The counting window exists only while a report is being made, so the button is reached
      // from a timer that fires once events run. The first change of the progress bar presses it,
      // and the single-shot connection keeps it from being pressed again at every further row.
      if (HX_F_REP68)
        QObject::connect(HX_F_REP68->PB_Strpeni1, &QProgressBar::valueChanged, HX_F_REP68, [] { HX_F_REP68->Button1->click(); },
                         Qt::SingleShotConnection);
    });
    okno->B_Vytvorit->click();
  }
  // The first report and the one continued after No; the run ended with Yes adds none.
  QTRY_COMPARE(tisky.size(), 2);
  EXPECT_FALSE(HX_F_REP68);
  okno->Zavri();
  QTRY_VERIFY(okno.isNull());
}

TEST_F(Statistiky, TheDiagnosisAndCodeDialogsGenerate) {
  dm.Rec_Akt_Obdobi = {2026, 3};
  hx::ui::odpovedZpravy() = [](const hx::ui::Zprava &) { return QMessageBox::Ok; };
  QList<Tisk> tisky;
  Vytvor_HX_F_REP71();
  QPointer<THX_F_REP71> d = HX_F_REP71;
  ASSERT_TRUE(d);
  // This dialog has neither of the two controls, so code shared between the dialogs must expect
  // null here.
  EXPECT_FALSE(d->LV_DruhyPojisteni);
  EXPECT_FALSE(d->CB_NetisknoutSoucty);
  spustDialog(d.data(), db(), tisky, "TiskDiagnozy");
  QTRY_COMPARE(tisky.size(), 1);
  EXPECT_EQ(tisky[0].nazev, QStringLiteral("REP72_StatistikaDiagnoz"));
  EXPECT_EQ(tisky[0].skupin, 1);
  // I10 and J06.
  EXPECT_EQ(tisky[0].detailu, 2);
  Vytvor_HX_F_REP73();
  QPointer<THX_F_REP73> k = HX_F_REP73;
  ASSERT_TRUE(k);
  spustDialog(k.data(), db(), tisky, "TiskKody");
  QTRY_COMPARE(tisky.size(), 2);
  EXPECT_EQ(tisky[1].nazev, QStringLiteral("REP74_StatistikaKodu"));
  // 01021, 09513, 0000001 and 0081201. The presence of 09513 means that the dialog presets
  // document type 05 as well.
  EXPECT_EQ(tisky[1].detailu, 4);
  d->Zavri();
  k->Zavri();
  // Both windows have to be gone before the fixture clears the globals they use.
  QTRY_VERIFY(d.isNull() && k.isNull());
}

} // namespace
