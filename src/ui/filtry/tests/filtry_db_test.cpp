// The list filters on the practice database: every condition runs over its list with the defaults and
// with every element on, and selects the rows its cases describe.
#include "testing/pacienti.h"
#include "ui/filtry/HX_F_AMBULEKY_Filtr.h"
#include "ui/filtry/HX_F_CEK11_Filtr.h"
#include "ui/filtry/HX_F_CEN_Filtr.h"
#include "ui/filtry/HX_F_DAV_Filtr.h"
#include "ui/filtry/HX_F_DESK0A_Filtr.h"
#include "ui/filtry/HX_F_DESK10_Filtr.h"
#include "ui/filtry/HX_F_DESK12_Filtr.h"
#include "ui/filtry/HX_F_DESK13_Filtr.h"
#include "ui/filtry/HX_F_DESK14_Filtr.h"
#include "ui/filtry/HX_F_DESK15_Filtr.h"
#include "ui/filtry/HX_F_DESK18_Filtr.h"
#include "ui/filtry/HX_F_DESK19_Filtr.h"
#include "ui/filtry/HX_F_DESK21_Filtr.h"
#include "ui/filtry/HX_F_DESK23_Filtr.h"
#include "ui/filtry/HX_F_DOK_Filtr.h"
#include "ui/filtry/HX_F_DOP_Filtr.h"
#include "ui/filtry/HX_F_DPECE_Filtr.h"
#include "ui/filtry/HX_F_FAK_Filtr.h"
#include "ui/filtry/HX_F_FON_Filtr.h"
#include "ui/filtry/HX_F_HVL_Filtr.h"
#include "ui/filtry/HX_F_IVL_Filtr.h"
#include "ui/filtry/HX_F_JIZDY_Filtr.h"
#include "ui/filtry/HX_F_LEK_Filtr.h"
#include "ui/filtry/HX_F_MAT_Filtr.h"
#include "ui/filtry/HX_F_MKN_Filtr.h"
#include "ui/filtry/HX_F_NLEKY_Filtr.h"
#include "ui/filtry/HX_F_ODB_Filtr.h"
#include "ui/filtry/HX_F_OFR_Filtr.h"
#include "ui/filtry/HX_F_POD_Filtr.h"
#include "ui/filtry/HX_F_PSYM_Filtr.h"
#include "ui/filtry/HX_F_PZT_Filtr.h"
#include "ui/filtry/HX_F_REG_Filtr.h"
#include "ui/filtry/HX_F_SAZDOP_Filtr.h"
#include "ui/filtry/HX_F_SIPLP_Filtr.h"
#include "ui/filtry/HX_F_SLP_Filtr.h"
#include "ui/filtry/HX_F_SMLVYK_Filtr.h"
#include "ui/filtry/HX_F_SML_Filtr.h"
#include "ui/filtry/HX_F_STO_Filtr.h"
#include "ui/filtry/HX_F_SVY_Filtr.h"
#include "ui/filtry/HX_F_UCT_Filtr.h"
#include "ui/filtry/HX_F_VAR_Filtr.h"
#include "ui/filtry/HX_F_VYK_Filtr.h"
#include "ui/filtry/HX_F_ZAD_Filtr.h"

#include "filtry_fixture.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <functional>

namespace {

using namespace hx::ui::testing;

// Fills tables of a PostgreSQL database with small sets of rows, runs the conditions built by the
// filters over them and compares what comes back. A typical test loads a filter under this window
// name, changes its public fields and hands the built condition to vyber, which returns the first
// column as sorted texts. FiltryDB supplies the transaction and the helpers that insert rows;
// KartotekaDB adds a fixed set of patients on top. The expected results depend on today being 15
// March 2024 and the current workplace being AMB1, so dates in the rows sit just inside or just
// outside limits counted from that day.
const QString kOkno = QStringLiteral("HX_F_TEST01");

/// Each test writes its rows in a transaction that is rolled back afterwards; each selection runs
/// under a savepoint, so that a refused statement fails its check only.
class FiltryDB : public hx::testing::DatabaseSuite {
protected:
  // The base class goes first, then the transaction opens. A fatal failure here keeps the test
  // body from running, so no row is written outside the transaction.
  void SetUp() override {
    DatabaseSuite::SetUp();
    ASSERT_TRUE(db().transaction());
  }
  // Undoes the inserted rows, which is why different tests can use the same fixed ids and document
  // numbers.
  void TearDown() override { db().rollback(); }

  // ASSERT_TRUE needs a function returning void and leaves just this function, so the calling test
  // goes on after a refused statement. There is no savepoint here: PostgreSQL then refuses the
  // following statements of the transaction too, and the first reported failure is the one to look
  // at.
  static void sql(const QString &prikaz) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(prikaz)) << q.lastError().text().toStdString() << "\n" << prikaz.toStdString();
  }
  static QVariant hodnota(const QString &prikaz) {
    QSqlQuery q(db());
    if (!q.exec(prikaz) || !q.next()) {
      ADD_FAILURE() << q.lastError().text().toStdString() << "\n" << prikaz.toStdString();
      return {};
    }
    return q.value(0);
  }

  /// The first column of `select` with the condition after " where ", sorted as texts; a statement
  /// the server refuses fails the test and gives the word "chyba".
  static QStringList vyber(const QString &select, const QString &podminka) { return vyber(select, TPodminka{podminka, {}}); }
  // An empty condition leaves out the word "where", because "where" followed by nothing would be
  // refused. The values are bound by position, so their order in hodnoty must match the order of
  // the question marks in the SQL text.
  static QStringList vyber(const QString &select, const TPodminka &podminka) {
    const QString prikaz = podminka.prazdna() ? select : select + QStringLiteral(" where ") + podminka.sql;
    QSqlQuery q(db());
    // PostgreSQL blocks a transaction after an error until it is rolled back, at least to a
    // savepoint. It is set before prepare, since the server may refuse a faulty statement already
    // there. Using the name again is fine: a rollback goes to the newest savepoint of that name.
    q.exec(QStringLiteral("savepoint vyber"));
    q.prepare(prikaz);
    for (const QVariant &h : podminka.hodnoty)
      q.addBindValue(h);
    if (!q.exec()) {
      ADD_FAILURE() << q.lastError().text().toStdString() << "\n" << prikaz.toStdString();
      QSqlQuery(db()).exec(QStringLiteral("rollback to savepoint vyber"));
      // A word that the selections do not return, so that a caller can tell a refused statement
      // from an empty result.
      return {QStringLiteral("chyba")};
    }
    QStringList s;
    while (q.next())
      s << q.value(0).toString();
    // Makes the comparison independent of the order in which the server returns rows. The order is
    // that of texts, so "10" would come before "9"; expected lists have to be written that way.
    s.sort();
    return s;
  }

  /// A fictional patient; returns the id.
  static QString pacient(const QString &prijmeni, const QString &kodPoj = QStringLiteral("111"),
                         const QString &pohlavi = QStringLiteral("M"), const QString &archiv = QStringLiteral("null")) {
    // The archive flag is passed as text so that "null" can mean not set: the field then keeps its
    // initial value. Other texts are converted to a number. The id comes back as text because the
    // tests join it into their SQL.
    hx::testing::FiktivniPacient p{.prijmeni = prijmeni, .jmeno = QStringLiteral("Jan"), .kodPoj = kodPoj, .pohlavi = pohlavi};
    if (archiv != QLatin1String("null"))
      p.archiv = archiv.toInt();
    return QString::number(hx::testing::VlozPacienta(db(), p));
  }
  /// An insurer document of a patient at a workplace; returns its number.
  static QString doklad(const QString &pacId, const QString &pracoviste, int dokl, const QString &dalsi = {},
                        const QString &hodnoty = {}) {
    // dalsi and hodnoty are pieces of SQL that go in unchanged, so they must name the same number
    // of columns and values, with text values already quoted. For example "icp, stred" goes with
    // "'I1', 'S1'". The year is fixed at 2024 and the month at 3; a test that needs another year
    // updates the row afterwards.
    sql(QStringLiteral("insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl%4) values "
                       "(gen_random_uuid(), %1, '%2', 2024, 3, %3%5)")
            .arg(pacId, pracoviste)
            .arg(dokl)
            .arg(dalsi.isEmpty() ? QString() : QStringLiteral(", ") + dalsi,
                 hodnoty.isEmpty() ? QString() : QStringLiteral(", ") + hodnoty));
    return QString::number(dokl);
  }

  SezeniFiltru s;
};

// --- codebooks -------------------------------------------------------------------------------

/// One codebook list: what the window reads and the condition of its filter, with its defaults or
/// with every element on.
struct SeznamCiselniku {
  // The text placed after "from". It may carry an alias, which then has to match the one given to
  // the filter in podminka.
  const char *zdroj;
  // Builds a new filter when called, so the run with everything on does not inherit fields from
  // the run with defaults.
  std::function<TPodminka(bool vse)> podminka;
};

/// A condition without values as a bound one.
TPodminka vazana(const QString &sql) { return {sql, {}}; }
// Together with the overload for plain text, this lets the table below wrap any SestavFiltrSQL the
// same way, whether it returns text or a condition with bound values.
TPodminka vazana(const TPodminka &p) { return p; }

// Serves the filters that have nothing but validity to switch. With vse on, the condition moves
// from today to the fixed day of 1 January 2024, so both ways of choosing the day reach the
// server.
template <typename F> std::function<TPodminka(bool)> platnost() {
  return [](bool vse) {
    F f;
    f.NactiParametry(kOkno);
    if (vse) {
      f.PlatnostDnes = false;
      f.PlatnostDne = TDateTime::fromDate(2024, 1, 1);
    }
    return vazana(f.SestavFiltrSQL());
  };
}

// Both lists mix a single code with a range, for example A01AA01 and A01AD-A01AF, so the two forms
// of an element end up in one statement. Without vse the filter keeps what it loaded.
template <typename F> void atc(F &f, bool vse) {
  f.NactiParametry(kOkno);
  if (vse) {
    f.atc = QStringLiteral("A01AA01,A01AD-A01AF");
    f.atc3 = QStringLiteral("A01,B01-B05");
  }
}

// The tables may be empty: count(*) gives one row anyway, and that row can never read "chyba".
// What is tested is whether the server accepts the statement, with its column names, aliases and
// value types. Which rows are selected is left to the tests that follow.
TEST_F(FiltryDB, KazdyCiselnikovyFiltrNadSvymSeznamem) {
  const SeznamCiselniku seznamy[] = {
      {"CisLekari", platnost<THX_F_LEK_Filtr>()},
      {"CisStrediska", platnost<THX_F_VAR_Filtr>()},
      {"CisPomocneSymboly", platnost<THX_F_PSYM_Filtr>()},
      {"CisZadatele", platnost<THX_F_ZAD_Filtr>()},
      {"CisMaterial", platnost<THX_F_MAT_Filtr>()},
      {"CisVZP_Stomagvy", platnost<THX_F_SVY_Filtr>()},
      {"CisVZP_Doprava", platnost<THX_F_DOP_Filtr>()},
      {"CisVZP_Odbornosti", platnost<THX_F_ODB_Filtr>()},
      {"CisVZP_VydFondy", platnost<THX_F_FON_Filtr>()},
      {"CisVZP_DruhyPece", platnost<THX_F_DPECE_Filtr>()},
      {"CisVZP_AMBULEKY", platnost<THX_F_AMBULEKY_Filtr>()},
      {"CisVZP_Diagnozy", platnost<THX_F_MKN_Filtr>()},
      {"CisVZP_IVLP", platnost<THX_F_IVL_Filtr>()},
      {"CisVZP_PZT", platnost<THX_F_PZT_Filtr>()},
      {"CisVZP_STO", platnost<THX_F_STO_Filtr>()},
      {"CisSazbyDop as CisSazDop",
       [](bool) {
         // This filter has no further element to turn on here, so both runs use the defaults. The
         // alias in the source and the one passed to the filter have to agree.
         THX_F_SAZDOP_Filtr f;
         f.NactiParametry(kOkno);
         return vazana(f.SestavFiltrSQL(QStringLiteral("CisSazDop")));
       }},
      {"CisVZP_Vykony",
       [](bool vse) {
         THX_F_VYK_Filtr f;
         f.NactiParametry(kOkno);
         if (vse)
           f.Odbornosti = QStringLiteral("001,002-101,501");
         return vazana(f.SestavFiltrSQL());
       }},
      {"CisVZP_HVLP as CisHVL",
       [](bool vse) {
         THX_F_HVL_Filtr f;
         atc(f, vse);
         return vazana(f.SestavFiltrSQL(QStringLiteral("CisHVL")));
       }},
      {"CisVZP_NLEKY",
       [](bool vse) {
         THX_F_NLEKY_Filtr f;
         atc(f, vse);
         return vazana(f.SestavFiltrSQL());
       }},
      {"CisSUKL_IPLP",
       [](bool vse) {
         THX_F_SIPLP_Filtr f;
         atc(f, vse);
         return vazana(f.SestavFiltrSQL());
       }},
      {"CisSmluvniVykony",
       [](bool vse) {
         THX_F_SMLVYK_Filtr f;
         f.NactiParametry(kOkno);
         if (vse)
           f.Pojistovny = QStringLiteral("111,207-217,222");
         // The argument is a prefix for column names: empty for the bare table here, and "sv."
         // with its dot in the next entry. Other filters in this table, such as the one for
         // CisHVL, take the alias without a dot.
         return vazana(f.SestavFiltrSQL({}));
       }},
      {"CisSmluvniVykony as sv",
       [](bool vse) {
         THX_F_SMLVYK_Filtr f;
         f.NactiParametry(kOkno);
         if (vse)
           f.Pojistovny = QStringLiteral("111");
         return vazana(f.SestavFiltrSQL(QStringLiteral("sv.")));
       }},
      {"V_CisSmluvniKody",
       [](bool vse) {
         THX_F_SML_Filtr f;
         f.NactiParametry(kOkno);
         if (vse) {
           f.Pojistovny = QStringLiteral("111");
           f.Lekari = QStringLiteral("12345678");
           f.Odbornosti = QStringLiteral("001-002");
           f.Strediska = QStringLiteral("S1");
         }
         return vazana(f.SestavFiltrSQL({}));
       }},
      {"V_CisOmezeniFrekvence",
       [](bool vse) {
         THX_F_OFR_Filtr f;
         f.NactiParametry(kOkno);
         // Set in both runs, so the condition is tried once with this kind on and once with it
         // off, whatever was loaded.
         f.VYK = vse;
         return vazana(f.SestavFiltrSQL());
       }},
      {"Cenik",
       [](bool vse) {
         THX_F_CEN_Filtr f;
         f.NactiParametry(kOkno);
         if (vse) {
           // The groups are considered when the switch for all items is off. PostgreSQL accepts a
           // uuid written in braces, so the id can stay in that form.
           f.VyberVsechCenikovychPolozek = false;
           f.CenikoveSkupiny = {QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}")};
         }
         return vazana(f.SestavFiltrSQL());
       }},
  };
  // One filter serves three sources and is told by the alias which of them it is built for, so it
  // does not fit the table above. The alias appears twice, in the "from" part and in the argument,
  // and both must be the same.
  for (const char *alias : {"slp", "shlp", "snlp"}) {
    THX_F_SLP_Filtr f;
    atc(f, true);
    const QString zdroj = alias == QLatin1String("slp")    ? QStringLiteral("V_SuklLP")
                          : alias == QLatin1String("shlp") ? QStringLiteral("CisSUKL_HrazeneLP")
                                                           : QStringLiteral("CisSUKL_NehrazeneLP");
    EXPECT_NE(vyber("select count(*) from " + zdroj + " as " + alias, f.SestavFiltrSQL(QLatin1String(alias))),
              QStringList("chyba"));
  }
  // vyber already reports a refused statement; the check here adds the source and the mode, which
  // tell which entry of the table it came from.
  for (const SeznamCiselniku &s : seznamy)
    for (bool vse : {false, true})
      EXPECT_NE(vyber(QStringLiteral("select count(*) from ") + QLatin1String(s.zdroj), s.podminka(vse)),
                QStringList("chyba"))
          << s.zdroj << (vse ? " (everything on)" : " (defaults)");
}

// The four rows surround 15 March 2024: A is open on both sides, B ended the day before, C starts
// the day after and D is valid on that single day. D in the first result shows that both the first
// and the last day belong to the validity.
TEST_F(FiltryDB, CiselnikVybiraRadkyPlatneKeDni) {
  sql("insert into CisLekari (kod_icl, naz, datz, datu) values "
      "('A', 'Platný', '2024-01-01', '9999-12-31'), ('B', 'Do včerejška', '2023-01-01', '2024-03-14'), "
      "('C', 'Od zítřka', '2024-03-16', '9999-12-31'), ('D', 'Jen dnes', '2024-03-15', '2024-03-15')");
  THX_F_LEK_Filtr f;
  f.NactiParametry(kOkno);
  EXPECT_EQ(vyber("select kod_icl from CisLekari", f.SestavFiltrSQL()), QStringList({"A", "D"}));
  f.PlatnostDnes = false;
  // The time of day must not matter. B ends on 14 March, stored as a bare date, and has to be
  // found for 14 March at 18:00; comparing the full time would lose it.
  f.PlatnostDne = TDateTime::fromDateTime(QDate(2024, 3, 14), QTime(18, 0));
  EXPECT_EQ(vyber("select kod_icl from CisLekari", f.SestavFiltrSQL()), QStringList({"A", "B"}));
  // Type 1 lifts the validity condition, so the day set above no longer plays a part and all four
  // rows return.
  f.TypPlatnosti = 1;
  EXPECT_EQ(vyber("select kod_icl from CisLekari", f.SestavFiltrSQL()).size(), 4);
}

// Codes 1 and 2 go to one table and code 3 to the other, while the view V_SuklLP gives rows from
// both. The group A01 is the beginning of the ATC code, so A01AB03 and A01AD02 match and B01AC06
// does not.
TEST_F(FiltryDB, LekySUKLPodleSkupinyATC) {
  sql("insert into CisSUKL_HrazeneLP (id, kod, datz, datu, atc) values "
      "(gen_random_uuid(), '0000001', '2000-01-01', '9999-12-31', 'A01AB03'), "
      "(gen_random_uuid(), '0000002', '2000-01-01', '9999-12-31', 'B01AC06')");
  sql("insert into CisSUKL_NehrazeneLP (id, kod, datz, datu, atc) values "
      "(gen_random_uuid(), '0000003', '2000-01-01', '9999-12-31', 'A01AD02')");
  THX_F_SLP_Filtr f;
  f.NactiParametry(QStringLiteral("HX_F_SLP01"));
  f.atc3 = QStringLiteral("A01");
  EXPECT_EQ(vyber("select kod from V_SuklLP as slp", f.SestavFiltrSQL(QStringLiteral("slp"))),
            QStringList({"0000001", "0000003"}));
  // Adds a range of full codes while the group A01 stays set. A01AB03 lies between A01AB01 and
  // A01AB09, so code 1 meets both elements.
  f.atc = QStringLiteral("A01AB01-A01AB09");
  EXPECT_EQ(vyber("select kod from CisSUKL_HrazeneLP as shlp", f.SestavFiltrSQL(QStringLiteral("shlp"))),
            QStringList({"0000001"}));
}

// C1 belongs to the first group, C2 to the second, C3 to none, and C4 expired at the end of 2023
// and has no group either. The steps change one or two fields at a time and keep the rest.
TEST_F(FiltryDB, CenikPodleCenikovychSkupin) {
  const QString g1 = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
  const QString g2 = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
  sql("insert into CenikoveSkupiny (id, nazev) values ('" + g1 + "', 'Očkování'), ('" + g2 + "', 'Potvrzení')");
  sql("insert into Cenik (id, kod, naz, datz, datu) values "
      "('a0000000-0000-0000-0000-000000000001', 'C1', 'V první', '2024-01-01', '9999-12-31'), "
      "('a0000000-0000-0000-0000-000000000002', 'C2', 'Ve druhé', '2024-01-01', '9999-12-31'), "
      "('a0000000-0000-0000-0000-000000000003', 'C3', 'V žádné', '2024-01-01', '9999-12-31'), "
      "('a0000000-0000-0000-0000-000000000004', 'C4', 'Stará', '2020-01-01', '2023-12-31')");
  sql("insert into CenikZarazeniPolozek (cenikId, cenikoveSkupinyId) values "
      "('a0000000-0000-0000-0000-000000000001', '" +
      g1 + "'), ('a0000000-0000-0000-0000-000000000002', '" + g2 + "')");
  THX_F_CEN_Filtr f;
  f.NactiParametry(kOkno);
  EXPECT_EQ(vyber("select kod from Cenik", f.SestavFiltrSQL()), QStringList({"C1", "C2", "C3"}));
  // With the switch off and no group chosen, the selection is not empty: it gives the items that
  // belong to no group. C4 also has none, but its validity has ended.
  f.VyberVsechCenikovychPolozek = false;
  EXPECT_EQ(vyber("select kod from Cenik", f.SestavFiltrSQL()), QStringList({"C3"}));
  f.CenikoveSkupiny = {g1};
  EXPECT_EQ(vyber("select kod from Cenik", f.SestavFiltrSQL()), QStringList({"C1"}));
  f.CenikoveSkupiny = {g1, g2};
  // Turning validity off could bring C4 back, yet it stays out because it is in neither of the
  // chosen groups.
  f.TypPlatnosti = 1;
  EXPECT_EQ(vyber("select kod from Cenik", f.SestavFiltrSQL()), QStringList({"C1", "C2"}));
}

// The kind and the insurer are tried together. The HVL row has insurer 207, inside the range
// 207-217, and the DOP row has 111, so it is the switched-off kind that removes both and leaves
// 01021.
TEST_F(FiltryDB, SmluvniKodyPodleDruhuAPojistoven) {
  sql("insert into CisSmluvniKody (datz, datu, kodPoj, typkod, kod) values "
      "('2024-01-01', '9999-12-31', '111', 'VYK', '01021'), "
      "('2024-01-01', '9999-12-31', '207', 'HVL', '0001234'), "
      "('2024-01-01', '9999-12-31', '111', 'DOP', '1')");
  THX_F_SML_Filtr f;
  f.NactiParametry(kOkno);
  EXPECT_EQ(vyber("select kod from V_CisSmluvniKody", f.SestavFiltrSQL({})).size(), 3);
  f.DOP = f.HVL = false;
  f.Pojistovny = QStringLiteral("111,207-217");
  EXPECT_EQ(vyber("select kod from V_CisSmluvniKody", f.SestavFiltrSQL({})), QStringList({"01021"}));
}

// --- patient register ----------------------------------------------------------------------------

/// Patients with care at workplace AMB1 (today being 15 March 2024) and their registrations,
/// insurance and evidence.
class KartotekaDB : public FiltryDB {
protected:
  // The parent call must come first, because it opens the transaction in which these rows are
  // later rolled back. The surnames work as labels: pacienti returns them, so expected lists read
  // as names of cases. Unless given otherwise, a patient has insurer 111, sex M and no archive
  // flag; p2 differs in insurer and sex, p3 in insurer and archive.
  void SetUp() override {
    FiltryDB::SetUp();
    p1 = pacient(QStringLiteral("Dekurs"), QStringLiteral("111"), QStringLiteral("M"));
    p2 = pacient(QStringLiteral("Recept"), QStringLiteral("207"), QStringLiteral("Z"));
    p3 = pacient(QStringLiteral("Zadanka"), QStringLiteral("211"), QStringLiteral("M"), QStringLiteral("1"));
    p4 = pacient(QStringLiteral("Vykazany"));
    p5 = pacient(QStringLiteral("Jinde"));
    p6 = pacient(QStringLiteral("Konec"));
    p7 = pacient(QStringLiteral("Duben"));
    p8 = pacient(QStringLiteral("Nalez"));
    // The notes sit on the edges the tests need. p1 and p4 have care today at AMB1, p5 has it at
    // AMB2 and must not count, p6 has it late on 31 March, and p7 at midnight of 1 April, the
    // first moment after the month.
    sql("insert into Dekursy (pacId, pracoviste, datDekurs) values "
        "(" +
        p1 + ", 'AMB1', '2024-03-15 10:30'), (" + p4 +
        ", 'AMB1', '2024-03-15 08:00'), "
        "(" +
        p5 + ", 'AMB2', '2024-03-15 10:00'), (" + p6 +
        ", 'AMB1', '2024-03-31 23:00'), "
        "(" +
        p7 + ", 'AMB1', '2024-04-01 00:00')");
    // The id is fixed instead of generated because the line with the drug, inserted next, refers
    // to it.
    sql("insert into Recepty (id, pacId, pracoviste, datRecept) values "
        "('b0000000-0000-0000-0000-000000000001', " +
        p2 + ", 'AMB1', '2024-03-15 14:00')");
    sql("insert into ReceptyLeky (id, recId, poradi, kod) values "
        "(gen_random_uuid(), 'b0000000-0000-0000-0000-000000000001', 1, '0000001')");
    sql("insert into Zadanky (id, pacId, pracoviste, datZad) values "
        "(gen_random_uuid(), " +
        p3 + ", 'AMB1', '2024-03-15 09:00')");
    // p8 has several kinds of care in March: a finding, a vaccination, a check and an anamnesis.
    // Since the results contain the surname once, a patient with more than one matching record
    // must not be repeated.
    sql("insert into Nalezy (pacId, pracoviste, datVysetreni) values (" + p8 + ", 'AMB1', '2024-03-15 16:00')");
    sql("insert into Ockovani (id, pacId, pracoviste, datum) values "
        "(gen_random_uuid(), " +
        p8 + ", 'AMB1', '2024-03-01 00:00')");
    sql("insert into Prohlidky (id, pacId, pracoviste, datum) values "
        "(gen_random_uuid(), " +
        p8 + ", 'AMB1', '2024-03-02 07:00')");
    sql("insert into Anamnezy (pacId, pracoviste, datAnamneza) values (" + p8 + ", 'AMB1', '2024-03-03 11:00')");
    // Billed on the day of the care, with a time of day.
    doklad(p4, QStringLiteral("AMB1"), 1);
    // The billed line belongs to p4 through the year and the number of the document. Its time is
    // 11:00 while the note of p4 is from 08:00, so the two match when compared as days and not as
    // moments.
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod) values (gen_random_uuid(), 2024, 1, '2024-03-15 11:00', "
        "'01021')");
    doklad(p6, QStringLiteral("AMB1"), 2);
    // p6 is billed through a drug and not a procedure, so that both tables of billed lines are
    // covered. Here the billing at 10:00 even precedes the note at 23:00 of the same day.
    sql("insert into PojLeciva (id, rok, dokl, datLec, kod) values (gen_random_uuid(), 2024, 2, '2024-03-31 10:00', "
        "'0000001')");
    // p2 has its evidence at another workplace, so it must not count as kept at AMB1.
    sql("insert into KartotekaEvidence (pacId, pracoviste) values (" + p1 + ", 'AMB1'), (" + p2 + ", 'AMB2')");
    // Of these four, p1 and p2 share the code R01 but differ in stavReg, which separates the two
    // values of the registration filter. p5 has the code R09, and the registration of p4 ended on
    // 14 March, the day before today; neither is expected in a result by registration.
    sql("insert into KartotekaRegistrace (pacId, datz, datu, kodReg, stavReg) values "
        "(" +
        p1 + ", '2020-01-01', '9999-12-31', 'R01', '1'), (" + p2 +
        ", '2020-01-01', '9999-12-31', 'R01', '3'), "
        "(" +
        p5 + ", '2020-01-01', '9999-12-31', 'R09', '1'), (" + p4 + ", '2020-01-01', '2024-03-14', 'R02', '0')");
    // p1 is insured today, while the insurance of p2 ended with 2023. The other patients have no
    // row at all, which must count as not insured too.
    sql("insert into KartotekaPojisteni (pacId, datz, datu, kodPoj) values "
        "(" +
        p1 + ", '2024-01-01', '9999-12-31', '111'), (" + p2 + ", '2020-01-01', '2023-12-31', '207')");
  }

  // The workplace stands in the join and not after "where", so patients without evidence at AMB1
  // stay in the list with empty KarEvi columns. An inner join would hide them before the filter
  // had its say.
  QStringList pacienti(const THX_F_REG_Filtr &f) {
    return vyber(QStringLiteral("select Kar.prijmeni from Kartoteka as Kar left join KartotekaEvidence as KarEvi on "
                                "Kar.id = KarEvi.pacId and KarEvi.pracoviste = 'AMB1'"),
                 f.SestavFiltrSQL());
  }
  // Gives a filter with freshly loaded settings. Tests assign it again halfway to drop the fields
  // set by earlier steps.
  static THX_F_REG_Filtr novy() {
    THX_F_REG_Filtr f;
    f.NactiParametry(kOkno);
    return f;
  }

  QString p1, p2, p3, p4, p5, p6, p7, p8;
};

TEST_F(KartotekaDB, PeceVeDniCeleDny) {
  THX_F_REG_Filtr f = novy();
  // Without any choice the list is complete, the archived p3 included.
  EXPECT_EQ(pacienti(f).size(), 8);
  f.OsetreniPac = true;
  // Prescriptions, requests and billed lines with a time of day count like the other care.
  EXPECT_EQ(pacienti(f), QStringList({"Dekurs", "Nalez", "Recept", "Vykazany", "Zadanka"}));
  f.OsetreniNevykazaniPac = true;
  // p4 drops out because its care of today was billed, although at another time of the day.
  EXPECT_EQ(pacienti(f), QStringList({"Dekurs", "Nalez", "Recept", "Zadanka"}));
  f.OsetreniPacDnes = false;
  f.OsetreniPacDne = TDateTime::fromDate(2024, 3, 31);
  EXPECT_EQ(pacienti(f), QStringList()) << "the only care of 31 March was billed";
  f.OsetreniNevykazaniPac = false;
  // The day runs to its end and no further: the note of p6 at 23:00 is in, and that of p7 at 00:00
  // on 1 April is out.
  EXPECT_EQ(pacienti(f), QStringList({"Konec"}));
}

TEST_F(KartotekaDB, PeceVObdobi) {
  THX_F_REG_Filtr f = novy();
  f.OsetreniPac = f.OsetreniPacObdobi = true;
  // The day and the period are separate switches. The day has to be turned off, or today's
  // condition would apply together with the period.
  f.OsetreniPacDen = false;
  f.OsetreniPacObdobiOd = TDateTime::fromDate(2024, 3, 1);
  f.OsetreniPacObdobiDo = TDateTime::fromDate(2024, 3, 31);
  // The last day of the period counts whole, so Konec with care at 23:00 on 31 March is found,
  // while Duben at midnight of the next day is not.
  EXPECT_EQ(pacienti(f), QStringList({"Dekurs", "Konec", "Nalez", "Recept", "Vykazany", "Zadanka"}));
  // Days on which something was billed drop out, also when the billed line has a time of day.
  f.OsetreniNevykazaniPac = true;
  EXPECT_EQ(pacienti(f), QStringList({"Dekurs", "Nalez", "Recept", "Zadanka"}));
  // Both the day and the period.
  f.OsetreniPacDen = true;
  EXPECT_EQ(pacienti(f), QStringList({"Dekurs", "Nalez", "Recept", "Zadanka"}));
  // The period now starts after 15 March and shares no day with the other condition. An empty
  // result shows that both must hold; if one were enough, the patients of today would remain.
  f.OsetreniPacObdobiOd = TDateTime::fromDate(2024, 3, 16);
  EXPECT_EQ(pacienti(f), QStringList());
}

TEST_F(KartotekaDB, RegistraceArchivEvidencePojisteniAPohlavi) {
  THX_F_REG_Filtr f = novy();
  // p1 is not archived, so the archive choice "0" would remove it if it were applied. Getting p1
  // back proves that the registration choice replaces the other two.
  f.Registrace = QStringLiteral("1");
  f.Platnost = QStringLiteral("0");
  f.Evidence = true;
  EXPECT_EQ(pacienti(f), QStringList({"Dekurs"})) << "registration overrides archive and evidence";
  f.Registrace = QStringLiteral("0");
  EXPECT_EQ(pacienti(f), QStringList({"Recept"}));
  // An empty list of registrations must end in nobody for both values. Leaving the element out
  // instead would show the whole register.
  s.registrace.clear();
  EXPECT_EQ(pacienti(f), QStringList()) << "a user without registrations registered nobody";
  f.Registrace = QStringLiteral("1");
  EXPECT_EQ(pacienti(f), QStringList());

  f = novy();
  // "0" selects the archived patients, which is p3 alone, and "1" the remaining seven.
  f.Platnost = QStringLiteral("0");
  EXPECT_EQ(pacienti(f), QStringList({"Zadanka"}));
  f.Platnost = QStringLiteral("1");
  EXPECT_EQ(pacienti(f).size(), 7);
  f.Platnost = QStringLiteral("2");
  f.Evidence = true;
  EXPECT_EQ(pacienti(f), QStringList({"Dekurs"}));

  f = novy();
  f.Pojistovny = QStringLiteral("111,207-210");
  f.PlatnostPojisteni = QStringLiteral("0");
  // The six are p2, whose insurance ended, and p4 to p8, who have insurer 111 and no insurance
  // row. p1 is insured today, and p3 has insurer 211, which lies outside 207-210.
  EXPECT_EQ(pacienti(f).size(), 6) << "insurer 111 or 207 and no insurance today";
  f.PlatnostPojisteni = QStringLiteral("1");
  EXPECT_EQ(pacienti(f), QStringList({"Dekurs"}));
  f.Pojistovny.clear();
  f.PlatnostPojisteni.clear();
  f.Pohlavi = QStringLiteral("Z");
  EXPECT_EQ(pacienti(f), QStringList({"Recept"}));
  // The quotes remain part of the compared value. No patient has such a sex, so nobody is found;
  // if the text became part of the statement, its second half would be true for everyone.
  f.Pohlavi = QStringLiteral("Z' or '1' = '1");
  EXPECT_EQ(pacienti(f), QStringList());
}

// Runs twice because a registration choice overrides archive and evidence: those two reach the
// statement after Registrace is cleared. p1 meets every element in both passes.
TEST_F(KartotekaDB, VsechnyPrvkyNaraz) {
  THX_F_REG_Filtr f = novy();
  f.OsetreniPac = f.OsetreniPacDen = f.OsetreniPacObdobi = f.OsetreniNevykazaniPac = true;
  f.OsetreniPacObdobiOd = TDateTime::fromDate(2024, 3, 1);
  f.OsetreniPacObdobiDo = TDateTime::fromDate(2024, 3, 31);
  f.Registrace = QStringLiteral("1");
  f.Pojistovny = QStringLiteral("111,207-217");
  f.PlatnostPojisteni = QStringLiteral("1");
  f.Pohlavi = QStringLiteral("M");
  EXPECT_EQ(pacienti(f), QStringList({"Dekurs"}));
  f.Registrace.clear();
  f.Platnost = QStringLiteral("1");
  f.Evidence = true;
  EXPECT_EQ(pacienti(f), QStringList({"Dekurs"}));
}

// --- desk pages ----------------------------------------------------------------------------------

TEST_F(FiltryDB, Cekarna) {
  const QString p = pacient(QStringLiteral("Čekající"));
  // The arrivals cover a patient still waiting from the morning (1), one who has left (2), one of
  // yesterday without a departure (3) and one who came at 23:30 today (4).
  sql("insert into Cekarna (id, pacId, prichod, odchod) values "
      "('c0000000-0000-0000-0000-000000000001', " +
      p +
      ", '2024-03-15 08:00', null), "
      "('c0000000-0000-0000-0000-000000000002', " +
      p +
      ", '2024-03-15 09:00', '2024-03-15 09:30'), "
      "('c0000000-0000-0000-0000-000000000003', " +
      p +
      ", '2024-03-14 08:00', null), "
      "('c0000000-0000-0000-0000-000000000004', " +
      p + ", '2024-03-15 23:30', null)");
  THX_F_CEK11_Filtr f;
  f.NactiParametry(kOkno);
  // The last digit of the fixed id serves as a short label of the row.
  const QString select = QStringLiteral("select right(cast(id as varchar), 1) from V_CekarnaKartoteka");
  // By default the list holds today's arrivals who have not left. Row 4 shows that the day is
  // taken whole and not up to some hour.
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1", "4"}));
  f.PouzeNeosetreni = false;
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1", "2", "4"}));
  f.PouzeNeosetreni = true;
  // Type 1 removes the limit to today, which adds row 3. Row 2 stays out because the choice of
  // those not yet treated is on again.
  f.TypPlatnosti = 1;
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1", "3", "4"}));
}

TEST_F(FiltryDB, NalezyReceptyAStatistikaPodleStariAPlatnosti) {
  const QString p = pacient(QStringLiteral("Stáří"));
  // Two of the findings fail for one reason each: one is cancelled but recent, the other is not
  // cancelled but more than a year old.
  sql("insert into Nalezy (pacId, pracoviste, datVysetreni, neplatna, diagnoza) values "
      "(" +
      p + ", 'AMB1', '2024-03-10', 0, 'nový'), (" + p +
      ", 'AMB1', '2024-03-11', 1, 'zrušený'), "
      "(" +
      p + ", 'AMB1', '2023-01-01', null, 'starý')");
  THX_F_DESK10_Filtr nalezy;
  nalezy.NactiParametry(kOkno);
  EXPECT_EQ(vyber("select diagnoza from Nalezy", nalezy.SestavFiltrSQL()).size(), 3);
  nalezy.TypStari = 2;
  nalezy.StariDni = 30;
  nalezy.Platnost = 2;
  EXPECT_EQ(vyber("select diagnoza from Nalezy", nalezy.SestavFiltrSQL()), QStringList({"nový"}));

  // Thirty days before 15 March 2024 is 14 February, as February has 29 days that year. The row at
  // midnight of that day is the oldest one that passes; the row one hour earlier does not.
  sql("insert into Statistika (id, pacId, pracoviste, datStat, statSkup) values "
      "(gen_random_uuid(), " +
      p +
      ", 'AMB1', '2024-02-14 00:00', 'hranice'), "
      "(gen_random_uuid(), " +
      p + ", 'AMB1', '2024-02-13 23:00', 'starší')");
  THX_F_DESK15_Filtr stat;
  stat.NactiParametry(kOkno);
  stat.TypStari = 2;
  stat.StariDni = 30;
  stat.Platnost = 2;
  // The row was inserted without saying whether it is cancelled, and it passes the choice of valid
  // records, so an unset value does not count as cancelled.
  EXPECT_EQ(vyber("select statSkup from Statistika", stat.SestavFiltrSQL()), QStringList({"hranice"}));

  THX_F_DESK13_Filtr recepty;
  recepty.NactiParametry(kOkno);
  // Nothing was inserted into Recepty, so this checks that the statement with both elements runs.
  // StariDni keeps the value it was loaded with.
  recepty.TypStari = recepty.Platnost = 2;
  EXPECT_EQ(vyber("select count(*) from Recepty", recepty.SestavFiltrSQL()), QStringList({"0"}));
}

TEST_F(FiltryDB, NejnovejsiPlatneDekursy) {
  const QString p = pacient(QStringLiteral("Dekursy"));
  // 35 notes, one a day back from 15 March; the second latest is cancelled.
  sql("insert into Dekursy (pacId, pracoviste, datDekurs, neplatny, textDekurs) "
      "select " +
      p +
      ", 'AMB1', timestamp '2024-03-15 10:00' - n * interval '1 day', "
      "case when n = 1 then 1 else 0 end, 'n' || n from generate_series(0, 34) n");
  // A note from another workplace on the newest day. It must neither appear among the thirty nor
  // take one of their places.
  sql("insert into Dekursy (pacId, pracoviste, datDekurs, textDekurs) values (" + p +
      ", 'AMB2', '2024-03-15', 'jinde')");
  const QString pacPrac = "(pacId = " + p + " and pracoviste = 'AMB1')";
  THX_F_DESK12_Filtr f;
  f.NactiParametry(kOkno);
  f.TypStari = 3;
  f.StariPocet = 30;
  f.Platnost = 2;
  // The patient and workplace condition is handed to the filter, as the newest notes have to be
  // counted within it. The outer select has no such limit, so the size of 30 also shows that the
  // AMB2 note is not let in.
  const QStringList texty = vyber("select textDekurs from Dekursy", f.SestavFiltrSQL(pacPrac));
  EXPECT_EQ(texty.size(), 30);
  EXPECT_FALSE(texty.contains("n1"));
  // Cancelled notes are left out before counting: n0 and n2 to n30 make thirty. If n1 were counted
  // first and removed later, the list would end at n29 and hold 29 notes.
  EXPECT_TRUE(texty.contains("n30"));
  EXPECT_FALSE(texty.contains("n31"));
  f.Platnost = 1;
  EXPECT_TRUE(vyber("select textDekurs from Dekursy", f.SestavFiltrSQL(pacPrac)).contains("n1"));
  f.TypStari = 2;
  f.StariDni = 3;
  // Three days back from 15 March reach 12 March, so n0 to n3 make four; n1 counts because
  // Platnost is 1. The condition in front keeps out the AMB2 note, which is also recent enough.
  EXPECT_EQ(vyber("select count(*) from Dekursy", pacPrac + " and " + f.SestavFiltrSQL(pacPrac)), QStringList({"4"}));
}

TEST_F(FiltryDB, DokladyAUctyKarty) {
  const QString p = pacient(QStringLiteral("Doklady"));
  doklad(p, "AMB1", 11, "icp, stred, psymbol", "'I1', 'S1', 'PS'");
  // doklad runs while the argument is being put together, so the row exists before the update that
  // moves it to 2023.
  sql("update PojDoklady set rok = 2023 where dokl = " + doklad(p, "AMB1", 12));
  doklad(p, "AMB2", 13);
  doklad(p, "AMB1", 14, "neplatny", "1");
  doklad(p, "AMB1", 15, "charDok", "'2'");
  THX_F_DESK14_Filtr f;
  f.NactiParametry(kOkno);
  const QString select = QStringLiteral("select Doklady.dokl from PojDoklady as Doklady");
  // The defaults take the current workplace and documents that are not cancelled, in any year and
  // of any character: 13 is from AMB2 and 14 is cancelled.
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"11", "12", "15"}));
  f.TypStari = 2;
  f.Charakter = 1;
  f.Lekari = QStringLiteral("I1");
  f.Strediska = QStringLiteral("S1");
  f.PSymboly = QStringLiteral("PS");
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"11"}));
  // A new filter without loaded parameters, so the fields not set below hold their initial values
  // from the class.
  f = THX_F_DESK14_Filtr();
  f.PouzeAktualniPracoviste = false;
  f.Pracoviste = QStringLiteral("AMB2-AMB9");
  f.Charakter = 2;
  // Document 15 has character 2 but belongs to AMB1, and 13 lies in the range of workplaces but
  // has no character set. No document meets both, so the list is empty until the character is
  // released.
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList());
  f.Charakter = 0;
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"13"}));

  sql("insert into Ucty (id, pacId, rok, mesic, pracoviste, icp, stred, neplatny) values "
      "(gen_random_uuid(), " +
      p +
      ", 2024, 3, 'AMB1', 'I1', 'S1', 0), "
      "(gen_random_uuid(), " +
      p +
      ", 2023, 3, 'AMB1', 'I1', 'S1', 0), "
      "(gen_random_uuid(), " +
      p +
      ", 2024, 3, 'AMB1', 'I1', 'S1', 1), "
      "(gen_random_uuid(), " +
      p + ", 2024, 3, 'AMB2', 'I2', 'S2', null)");
  THX_F_DESK0A_Filtr u;
  u.NactiParametry(kOkno);
  // One row with 2024 rules out three others: the account of 2023, the cancelled one of 2024,
  // which would repeat the year, and the one from AMB2.
  EXPECT_EQ(vyber("select Ucty.rok from Ucty", u.SestavFiltr()), QStringList({"2024"}));
  u.Lekari = QStringLiteral("I2");
  u.PouzeAktualniPracoviste = false;
  u.Pracoviste = QStringLiteral("AMB2");
  u.Strediska = QStringLiteral("S1-S2");
  // This account has an empty neplatny and is still selected, so an empty value is treated as
  // valid.
  EXPECT_EQ(vyber("select Ucty.icp from Ucty", u.SestavFiltr()), QStringList({"I2"}));
  // A typed quote is a value like any other: it selects nothing and changes no statement.
  u.Lekari = QStringLiteral("I2') or ('1'='1");
  EXPECT_EQ(vyber("select Ucty.icp from Ucty", u.SestavFiltr()), QStringList());
  // For a list of texts a quote is no mistake in the range. What gets reported is an element with
  // two dashes, such as S1-S2-S3, which has no clear beginning and end.
  EXPECT_TRUE(u.ChybaRozsahu().isEmpty());
  u.Strediska = QStringLiteral("S1-S2-S3");
  EXPECT_TRUE(u.ChybaRozsahu().startsWith(QStringLiteral("Chybně zadaný rozsah „S1-S2-S3“")));
}

TEST_F(FiltryDB, DispenzarizaceLaboratorVzoryARecepturyNadSvymiSeznamy) {
  THX_F_DESK18_Filtr disp;
  disp.NactiParametry(kOkno);
  sql("insert into Dispenzarizace (id, datz, datu, naz) values "
      "(gen_random_uuid(), '2024-01-01', '2024-03-15', 'platná'), (gen_random_uuid(), '2023-01-01', '2023-12-31', "
      "'stará')");
  EXPECT_EQ(vyber("select naz from Dispenzarizace", disp.SestavFiltrSQL()).size(), 2);
  // Here validity is off by default and 2 turns it on. The record ending on 15 March is still
  // valid on that day.
  disp.TypPlatnosti = 2;
  EXPECT_EQ(vyber("select naz from Dispenzarizace", disp.SestavFiltrSQL()), QStringList({"platná"}));

  THX_F_DESK19_Filtr lab;
  lab.NactiParametry(kOkno);
  for (bool aktualni : {false, true}) {
    lab.PouzeAktualniPracoviste = aktualni;
    lab.Pracoviste = QStringLiteral("AMB1,AMB3-AMB5");
    for (const char *seznam : {"LabHlav as lab", "KonzZpravy as kz", "ElZadanky as elz"}) {
      // The third word of the source is its alias: "LabHlav as lab" gives "lab". The name and the
      // argument thus cannot drift apart.
      const QString alias = QString::fromUtf8(seznam).section(QLatin1Char(' '), 2);
      // Nothing was inserted into the three lists, so 0 is the expected count. What matters is
      // that the statement runs on each list, with the switch for the current workplace both off
      // and on.
      EXPECT_EQ(vyber(QStringLiteral("select count(*) from ") + QLatin1String(seznam), lab.SestavFiltrSQL(alias)),
                QStringList("0"))
          << seznam;
    }
  }

  // The rows cover the three stored scopes 0, 1 and 2, with two users for the last one. vychozi is
  // 1, 0 or empty, so that an empty value can be told from a set one.
  sql("insert into TextoveVzory (vychozi, platnost, UserName, kod_prac, nazev) values "
      "(1, 0, null, null, 'globální výchozí'), (null, 1, null, 'AMB1', 'pracoviště'), "
      "(0, 2, 'novak', null, 'Nováka'), (0, 2, 'svoboda', null, 'Svobody')");
  THX_F_DESK21_Filtr vzory;
  vzory.NactiParametry(kOkno);
  const QString v = QStringLiteral("select nazev from TextoveVzory as Vzory");
  EXPECT_EQ(vyber(v, vzory.SestavFiltrSQL()).size(), 4);
  vzory.Typ = 3;
  EXPECT_EQ(vyber(v, vzory.SestavFiltrSQL()), QStringList({"globální výchozí"}));
  vzory.Typ = 2;
  vzory.Platnost = 3;
  vzory.Pracoviste = QStringLiteral("AMB1");
  // This template has an empty vychozi and is found under Typ = 2, so empty means the same as 0:
  // not a default template.
  EXPECT_EQ(vyber(v, vzory.SestavFiltrSQL()), QStringList({"pracoviště"}));
  vzory.Platnost = 4;
  vzory.UserName = QStringLiteral("novak");
  EXPECT_EQ(vyber(v, vzory.SestavFiltrSQL()), QStringList({"Nováka"}));
  vzory.Platnost = 2;
  // The single global template is a default one, and Typ is still 2, so the two choices exclude
  // each other.
  EXPECT_EQ(vyber(v, vzory.SestavFiltrSQL()), QStringList());

  THX_F_DESK23_Filtr recepty;
  recepty.NactiParametry(kOkno);
  for (qint32 platnost : {1, 2, 3, 4}) {
    recepty.Platnost = platnost;
    EXPECT_EQ(vyber("select count(*) from Magistraliter as Magistr", recepty.SestavFiltrSQL()), QStringList("0"));
  }
}

// --- billing -----------------------------------------------------------------------------------

TEST_F(FiltryDB, DokladyPrehledu) {
  const QString p = pacient(QStringLiteral("Účtovaný"));
  // The four documents differ in the batch: 7, 12, none and 0. Document 24 also moves to 2023 and
  // another workplace.
  doklad(p, "AMB1", 21, "kodpoj, icp, stred, davka", "'111', 'I1', 'S1', 7");
  doklad(p, "AMB1", 22, "kodpoj, davka", "'111', 12");
  doklad(p, "AMB1", 23, "kodpoj, davka, neplatny", "'207', null, 1");
  sql("update PojDoklady set rok = 2023 where dokl = " + doklad(p, "AMB2", 24, "charDok, davka", "'2', 0"));
  const QString select = QStringLiteral("select Doklady.dokl from PojDoklady as Doklady");
  THX_F_DOK_Filtr f;
  f.NactiParametry(kOkno);
  // In this overview the defaults limit the year and nothing else; the cancelled document 23 is
  // listed too.
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"21", "22", "23"}));
  f.PouzeAktualniRok = false;
  f.Roky = QStringLiteral("2023-2024");
  // Batch 7 lies in 5-10 as a number. Compared as text it would fail, because "7" sorts after
  // "10". Batch 12 is outside either way.
  f.Davky = QStringLiteral("1,5-10");
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"21"})) << "batch numbers compare as numbers";
  f.Davky.clear();
  f.PouzeNevyuctovane = true;
  // Both an empty batch and batch 0 mean not yet billed. Document 24 from 2023 appears because the
  // range of years set above is still in force.
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"23", "24"}));
  f.PouzeNevyuctovane = false;
  f.Mesice = QStringLiteral("1-3");
  f.Platnost = 2;
  f.Charakter = 1;
  f.Pojistovny = QStringLiteral("111");
  f.Pracoviste = QStringLiteral("AMB1");
  f.Lekari = QStringLiteral("I1");
  f.Strediska = QStringLiteral("S1");
  f.Davky = QStringLiteral("7");
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"21"}));
}

TEST_F(FiltryDB, DavkyFakturyAUcty) {
  // The character of a batch is stored as nothing, 'O' or 'P'. Choice 1 below finds the empty one
  // and choice 2 the one with 'O'.
  sql("insert into PojDavky (rok, mesic, davka, charakter, kodpoj, icz) values "
      "(2024, 3, 1, null, '111', '32000001'), (2024, 3, 2, 'O', '111', '32000001'), (2023, 12, 3, 'P', '207', "
      "'32100005')");
  THX_F_DAV_Filtr dav;
  dav.NactiParametry(kOkno);
  EXPECT_EQ(vyber("select davka from PojDavky", dav.SestavFiltrSQL()), QStringList({"1", "2"}));
  dav.Charakter = 1;
  dav.Mesice = QStringLiteral("3");
  dav.Pojistovny = QStringLiteral("111");
  dav.Zarizeni = QStringLiteral("32000001-32000009");
  EXPECT_EQ(vyber("select davka from PojDavky", dav.SestavFiltrSQL()), QStringList({"1"}));
  dav.Charakter = 2;
  EXPECT_EQ(vyber("select davka from PojDavky", dav.SestavFiltrSQL()), QStringList({"2"}));

  sql("insert into Faktury (id, rok, mesic, cisFak, platceKodPoj) values "
      "(gen_random_uuid(), 2024, 2, 1, '111'), (gen_random_uuid(), 2024, 3, 2, '213'), "
      "(gen_random_uuid(), 2023, 3, 3, '111')");
  THX_F_FAK_Filtr fak;
  fak.NactiParametry(kOkno);
  fak.Mesice = QStringLiteral("2-3");
  // Invoice 2 has payer 213, which is in the list only through the range 207-217.
  fak.Pojistovny = QStringLiteral("111,207-217");
  EXPECT_EQ(vyber("select cisFak from Faktury", fak.SestavFiltrSQL()), QStringList({"1", "2"}));
  // The months and insurers stay set, so invoice 3 is found because it is from March and has payer
  // 111, and not for its year alone.
  fak.PouzeAktualniRok = false;
  fak.Roky = QStringLiteral("2023");
  EXPECT_EQ(vyber("select cisFak from Faktury", fak.SestavFiltrSQL()), QStringList({"3"}));

  const QString p = pacient(QStringLiteral("Účet"));
  sql("insert into Ucty (id, pacId, rok, mesic, pracoviste, icp, stred, neplatny) values "
      "(gen_random_uuid(), " +
      p +
      ", 2024, 3, 'AMB1', 'I1', 'S1', 0), "
      "(gen_random_uuid(), " +
      p + ", 2024, 3, 'AMB1', 'I1', 'S1', 1)");
  THX_F_UCT_Filtr uct;
  uct.NactiParametry(kOkno);
  // Unlike the accounts on the patient card, this overview includes cancelled accounts until
  // Platnost is set to 2.
  EXPECT_EQ(vyber("select count(*) from Ucty", uct.SestavFiltr()), QStringList("2"));
  uct.Platnost = 2;
  uct.Mesice = QStringLiteral("3");
  uct.Pracoviste = QStringLiteral("AMB1");
  uct.Lekari = QStringLiteral("I1");
  uct.Strediska = QStringLiteral("S1");
  EXPECT_EQ(vyber("select count(*) from Ucty", uct.SestavFiltr()), QStringList("1"));
  uct.PouzeAktualniRok = false;
  uct.Roky = QStringLiteral("2020-2024");
  // A space after the comma must not spoil the element: "3" still has to match March.
  uct.Mesice = QStringLiteral("1-2, 3");
  EXPECT_EQ(vyber("select count(*) from Ucty", uct.SestavFiltr()), QStringList("1"));
  uct.Pracoviste = QStringLiteral("AMB'1");
  EXPECT_EQ(vyber("select count(*) from Ucty", uct.SestavFiltr()), QStringList("0"));
  EXPECT_TRUE(uct.ChybaRozsahu().isEmpty());
  // The workplace with a quote was accepted as a text just above, while a list of months must
  // consist of whole numbers, so "1-x" gives a message.
  uct.Mesice = QStringLiteral("1-x");
  EXPECT_TRUE(uct.ChybaRozsahu().startsWith(QStringLiteral("Chybně zadaný rozsah „1-x“")));
}

TEST_F(FiltryDB, PodaniPodleVznikuStavuAZarizeni) {
  // The times of creation lie on the edges: 4 March at 00:00 and at 23:59, then midnight of 5
  // March, the last minute of 31 March and midnight of 1 April. Submission 2 is the one already
  // handed in.
  sql("insert into Podani (id, kodPoj, typ, datCasVytvoreni, datCasPodani) values "
      "('d0000000-0000-0000-0000-000000000001', '111', 'VYU', '2024-03-04 00:00', null), "
      "('d0000000-0000-0000-0000-000000000002', '211', 'VYU', '2024-03-04 23:59', '2024-03-05 08:00'), "
      "('d0000000-0000-0000-0000-000000000003', '111', 'VYU', '2024-03-05 00:00', null), "
      "('d0000000-0000-0000-0000-000000000004', '111', 'ORL', '2024-03-31 23:59', null), "
      "('d0000000-0000-0000-0000-000000000005', '111', 'VYU', '2024-04-01 00:00', null)");
  // A submission has no facility of its own. It is reached through its items: a KDAVKA item points
  // to the soubor of a batch and its icz, an FDAVKA item to the id of an invoice and its
  // poskytIcz.
  sql("insert into PojDavky (rok, mesic, davka, kodpoj, icz, soubor) values "
      "(2024, 2, 1, '111', '32000001', 'e0000000-0000-0000-0000-000000000001')");
  sql("insert into Faktury (id, rok, mesic, cisFak, platceKodPoj, poskytIcz) values "
      "('f0000000-0000-0000-0000-000000000001', 2024, 2, 1, '211', '32100005')");
  sql("insert into PodaniPolozky (id, idPodani, typ, idTyp) values "
      "(gen_random_uuid(), 'd0000000-0000-0000-0000-000000000001', 'KDAVKA', 'e0000000-0000-0000-0000-000000000001'), "
      "(gen_random_uuid(), 'd0000000-0000-0000-0000-000000000002', 'FDAVKA', 'f0000000-0000-0000-0000-000000000001')");
  const QString select = QStringLiteral("select right(cast(id as varchar), 1) from Podani");
  THX_F_POD_Filtr f;
  f.NactiParametry(kOkno);
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1", "3", "4", "5"}));
  // By default those not handed in are listed. An empty Stav drops that element, so submission 2
  // can appear in the following checks.
  f.Stav.clear();
  f.PodaniDleVzniku = true;
  f.PodaniDleVznikuDnes = false;
  f.PodaniDleVznikuDne = TDateTime::fromDate(2024, 3, 4);
  // Midnight at the start of 4 March belongs to the day and midnight at its end does not, so 3 is
  // left out.
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1", "2"}));
  f.PodaniDleVznikuDen = false;
  f.PodaniDleVznikuObdobi = true;
  f.PodaniDleVznikuObdobiOd = TDateTime::fromDate(2024, 3, 1);
  f.PodaniDleVznikuObdobiDo = TDateTime::fromDate(2024, 3, 31);
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1", "2", "3", "4"}));
  f.Zarizeni = QStringLiteral("32000001");
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1"}));
  // Found through the invoice, whereas the previous check went through the batch, so both ways to
  // a facility are covered.
  f.Zarizeni = QStringLiteral("32100001-32100999");
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"2"}));
  f.Zarizeni = QStringLiteral("32000001,32100005");
  f.Pojistovny = QStringLiteral("207-217");
  f.Stav = QStringLiteral("1");
  // The day is turned on next to the period, and both have to hold. Submission 2 alone has insurer
  // 211, has been handed in and was created on 4 March.
  f.PodaniDleVznikuDen = true;
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"2"}));
}

TEST_F(FiltryDB, VykazyJizdPodleDnuAChybejicichVykonu) {
  const QString p1 = pacient(QStringLiteral("Bez výkonu"));
  const QString p2 = pacient(QStringLiteral("S výkonem"));
  // Each report gets one trip: report 1 on the afternoon of 31 March, report 2 on 1 April and
  // report 3 at midnight of 1 March, which are the two edges of the period and the day after it.
  sql("insert into VykazyJizd (id, rok, mesic, pracoviste, icp, stred) values "
      "('a1000000-0000-0000-0000-000000000001', 2024, 3, 'AMB1', 'I1', 'S1'), "
      "('a1000000-0000-0000-0000-000000000002', 2024, 4, 'AMB1', 'I1', 'S1'), "
      "('a1000000-0000-0000-0000-000000000003', 2024, 3, 'AMB1', 'I1', 'S1')");
  sql("insert into VykazyJizdJizdy (id, vykazId, datCasPol, pacId) values "
      "(gen_random_uuid(), 'a1000000-0000-0000-0000-000000000001', '2024-03-31 15:00', " +
      p1 +
      "), "
      "(gen_random_uuid(), 'a1000000-0000-0000-0000-000000000002', '2024-04-01 08:00', " +
      p1 +
      "), "
      "(gen_random_uuid(), 'a1000000-0000-0000-0000-000000000003', '2024-03-01 00:00', " +
      p2 + ")");
  doklad(p2, "AMB1", 31, "icp", "'I1'");
  // Gives p2 a procedure on the day of the trip in report 3, at 10:00 instead of midnight, so the
  // match has to be made by day. p1 has no procedure at all.
  sql("insert into PojVykony (id, rok, dokl, datVyk, kod) values (gen_random_uuid(), 2024, 31, '2024-03-01 10:00', "
      "'06111')");
  const QString select = QStringLiteral("select right(cast(id as varchar), 1) from VykazyJizd");
  THX_F_JIZDY_Filtr f;
  f.NactiParametry(kOkno);
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1", "2", "3"}));
  f.VyberDleData = true;
  f.DatumOd = TDateTime::fromDate(2024, 3, 1);
  f.DatumDo = TDateTime::fromDate(2024, 3, 31);
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1", "3"})) << "the trip of 31 March at 15:00 counts";
  f.JizdySChybejicimVykonem = true;
  f.Pracoviste = QStringLiteral("AMB1");
  f.Lekari = QStringLiteral("I1");
  f.Strediska = QStringLiteral("S1");
  // Reports 1 and 3 are both within the dates, but the trip of report 3 has its procedure, so
  // report 1 is left as the one where something is missing.
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1"}));
  // With the dates off, the months decide, and report 2 from April comes in. Report 3 stays out,
  // as the choice of missing procedures is still on.
  f.VyberDleData = false;
  f.Mesice = QStringLiteral("3-4");
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1", "2"}));
  sql("update VykazyJizd set datCasZpracovani = localtimestamp where id = 'a1000000-0000-0000-0000-000000000002'");
  // Once datCasZpracovani is filled in, report 2 leaves this selection, even though its trip still
  // has no procedure.
  EXPECT_EQ(vyber(select, f.SestavFiltrSQL()), QStringList({"1"}));
}

} // namespace
