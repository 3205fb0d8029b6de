// The codebooks a new database brings along: the rows the program and the insurers' interface rely on,
// and the session codebooks that a first login fills from them.
#include "core/data/HX_F_Ciselnik.h"
#include "core/session/ciselniky_sezeni.h"
#include "core/session/tests/sezeni_fixture.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Reads the tables of a new database through plain SQL, and then checks the same kind of data as a
// login sees it. The helper turns a result set into a list of strings, so most expectations are
// list comparisons in which row order, row count and column text all matter; a query that can
// return several rows therefore needs an order by. The last test goes through TCiselnikySezeni
// instead, whose codebook objects are looked at only after vytvor has run on the suite's
// connection.
class NovaDatabaze : public hx::testing::SezeniSuite {
protected:
  /// The rows of a query, each as its columns joined by "|".
  static QStringList radky(const QString &s) {
    QSqlQuery q(db());
    // EXPECT rather than ASSERT, because ASSERT can only leave a function that returns void. After
    // a failed statement next() yields nothing, so the caller compares an empty list and fails as
    // well.
    EXPECT_TRUE(q.exec(s)) << s.toStdString();
    QStringList out;
    while (q.next()) {
      QStringList r;
      // The column count comes from the result, so one helper serves queries of any width. Values
      // take QVariant's text form: a boolean reads "true" or "false", and a null reads like an
      // empty text.
      for (int i = 0; i < q.record().count(); ++i)
        r << q.value(i).toString();
      out << r.join('|');
    }
    return out;
  }
};

TEST_F(NovaDatabaze, CodebooksHoldTheRowsTheProgramUses) {
  struct Ocekavani {
    const char *dotaz;
    QStringList radky;
  };
  // Expected rows are written as radky() joins them: a code DOP without a typKod gives the columns
  // "DOP" and "", hence "DOP|". The registrator query would show an unmatched code as a row ending
  // in "|false". In the last row, 19 rows with 19 distinct values between 1 and 19 mean that
  // poradi runs without gaps or repeats.
  const Ocekavani tabulky[] = {
      {"select kod, hodnota from CisPohlavi order by kod", {"F|Žena", "M|Muž"}},
      {"select kod, pocitatelny from CisDokladyPoj order by kod",
       {"01|1", "01s|1", "03|0", "03s|0", "05|1", "06|1", "12|1", "14|1", "34|1", "36|1", "80|1"}},
      {"select kod, coalesce(typKod, '') from CisTypyKodu order by kod",
       {"DOP|", "HVL|1", "IVL|2", "PZT|3", "STO|4", "VYK|"}},
      {"select druhUhrady from CisDruhUhrady order by 1", {"1", "2", "3", "4"}},
      {"select druhPojisteni from CisDruhPojisteni order by 1", {"1", "2", "3", "4"}},
      {"select kodpoj, zkratkaPoj from CisPojistovny order by kodpoj",
       {"111|VZP", "201|VoZP", "205|ČPZP", "207|OZP", "209|ZPŠ", "211|ZPMV", "213|RBP"}},
      {"select kod from CisVychoziVzory order by kod", {"anamneza", "dekurs", "zprava"}},
      {"select kod, vychozi from CisStavReg order by kod", {"0|1", "1|0", "2|0", "3|0"}},
      {"select kodMeny, vychozi from CisMeny", {"CZK|1"}},
      // The capitation age indexes name registering doctors that the codebook of registrators has.
      {"select distinct i.registrator, r.hodnota is not null from CisVekoveIndexy i "
       "left join CisRegistratori r on r.kod = i.registrator order by 1",
       {"001|true", "002|true"}},
      {"select kod, typOpr from CisOpravneni where typOpr <> 0 order by typOpr",
       {"OPRSTRED|1", "OPRICP|2", "OPRODB|3", "OPRPRAC|4", "OPRORD|5", "OPRPSYM|6"}},
      {"select count(*), count(distinct poradi), min(poradi), max(poradi), sum(coalesce(neaktivni, 0)) "
       "from CisNalezyUkony",
       {"19|19|1|19|0"}},
  };
  // The loop goes on after a mismatch, so one run reports every table that differs, each with its
  // query.
  for (const auto &t : tabulky)
    EXPECT_EQ(radky(QString::fromUtf8(t.dotaz)), t.radky) << t.dotaz;
}

// The whole list is compared, so a missing right, an extra one and a repeated one all fail. A
// right added to the codebook has to be added to this list too.
TEST_F(NovaDatabaze, RightsCodebookHoldsEveryRightTheProgramAsksFor) {
  // The right codes the program asks for, in the order the data module lists them, the right to sign the
  // records of others, the requests' right and the right to issue an account's receipt in another user's name.
  QStringList prava{
      "ANA01", "CISDOP", "CISLEK", "PRE06", "PRE07", "CISVYK", "CISSVY", "CISODB", "CISMKN", "CISHVL", "CISIVL",
      "CISPZT", "CISSTO", "CISFON", "DOK", "DOK_Preuctovani", "DOK_Zneplatneni", "DAV", "FAK", "CISVAR", "CISPRC",
      "CISPOJ", "CISSAZPOJ", "KAP01", "KAP03", "CISZAD", "CISCEK", "CEKARNA", "REG04", "REG06", "DOK04", "DOK06", "DB01",
      "NAPPOJ01", "REP69", "CISOFR", "CISSML", "REP71", "REP73", "REP75", "CISDIS", "LABIMP", "REP79", "CISSAZDOP",
      "CISOBCE", "CISSKU", "REG", "UCTY", "UCTY_Zneplatneni", "CISMAT", "CISLAB", "REP83", "REP85", "CISPSYM",
      "REP87", "OPRORD", "OPRPSYM", "MAGMA01", "AKTCISVZP", "TiskoveSablony", "PROTSTITKY", "NESCHOP",
      "NESCHOP_Ukonceni", "NESCHOP_Predani", "DESK07_Pac", "DESK07_Prac", "REG07", "CISDPECE", "CISSMLVYK", "REP97",
      "CISOBJKNIH", "OBJ", "CISPROHLIDKY", "PROHLIDKY", "CISOCKODEF", "OCKOVANI", "AKTKODY", "CISCEN", "CISOPR",
      "CISORD", "CISSKOPR", "CISUZI", "DAVNAC", "KALK", "OPRICP", "OPRODB", "OPRPRAC", "OPRSTRED", "PARAMETRY",
      "PRE01", "REP53", "REP55", "REP57", "REP59", "REP61", "REP63", "REP65", "REP67", "SYS03", "SYS04", "VYUC",
      "CISSHLP", "CISSNLP", "CISSIPLP", "CISNLEKY", "CISSTATSK", "STATISTIKA", "CISSLP", "CISIPLP", "SMS", "SMSKOM",
      "CISPZL", "REP107", "PRE03", "PRE04", "PRE05", "REP111", "POD", "POD_Odeslani", "CISAMBULEKY", "REG_Bydliste",
      "CISVYKFROM", "CISOMEODB", "CISCER", "CISVZO", "JIZDY", "ZAZ_PodpisCizich", "ZADANKY", "UCTY_JinyVystavitel",
      "REP53_PrikazUhrady"};
  // QStringList sorts by character code, and collate "C" in the query does the same for these
  // ASCII codes. Under a language's collation the server could place the underscore or lower case
  // elsewhere, and equal sets would then compare as different.
  prava.sort();
  EXPECT_EQ(radky("select kod from CisOpravneni order by kod collate \"C\""), prava);
  EXPECT_EQ(radky("select kod, nazev, typOpr from CisOpravneni where kod in ('DOK_Preuctovani', 'REG_Bydliste', "
                  "'OPRORD', 'OPRPSYM') order by kod collate \"C\""),
            (QStringList{"DOK_Preuctovani|Přeúčtování individuálního dokladu pro zdravotní pojišťovny|0",
                         "OPRORD|Oprávnění pracovat s daty (omezení ordinace)|5",
                         "OPRPSYM|Oprávnění pracovat s daty (omezení pomocné symboly)|6",
                         "REG_Bydliste|Kartotéka pacientů - prohlížení, editace údajů trvalý/přechodný pobyt|0"}));
  // Null, empty and blank names are all counted here, as coalesce and trim reduce each of them to
  // the same text.
  EXPECT_EQ(pocet("select count(*) from CisOpravneni where coalesce(trim(nazev), '') = ''"), 0);
}

TEST_F(NovaDatabaze, AgeIndexesAreTheDeliveredBands) {
  // Each band starts one year after the previous one ends, and the last runs to 999, so every age
  // from 0 up falls into exactly one band. The index is written in its shortest form, as arg()
  // prints a double: 1.7 and 1, not 1.70 and 1.0.
  const QStringList pasma{"0-4 3.91",   "5-9 1.7",    "10-14 1.35", "15-19 1",    "20-24 0.9",  "25-29 0.95",
                          "30-34 1",    "35-39 1.05", "40-44 1.05", "45-49 1.1",  "50-54 1.35", "55-59 1.45",
                          "60-64 1.5",  "65-69 1.7",  "70-74 2",    "75-79 2.4",  "80-84 2.9",  "85-999 3.4"};
  for (const char *registrator : {"001", "002"}) {
    QSqlQuery q(db());
    // The casts to date drop any time of day, so the validity check below concerns the calendar
    // day alone. Ordering by vekOd puts the rows in the order of pasma.
    q.prepare("select vekOd, vekDo, vekIndex, datz::date, datu::date from CisVekoveIndexy where registrator = ? "
              "order by vekOd");
    q.addBindValue(QString::fromLatin1(registrator));
    ASSERT_TRUE(q.exec());
    QStringList nalezeno;
    while (q.next()) {
      nalezeno << QStringLiteral("%1-%2 %3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toDouble());
      // Every band of both registrators has the same validity; a second set of bands for another
      // period would fail here and in the list comparison.
      EXPECT_EQ(q.value(3).toDate(), QDate(2011, 1, 1));
      EXPECT_EQ(q.value(4).toDate(), QDate(9999, 12, 31));
    }
    EXPECT_EQ(nalezeno, pasma) << registrator;
  }
}

TEST_F(NovaDatabaze, PublicHolidaysFollowEaster) {
  struct Den {
    QDate datum;
    bool svatek;
  };
  // The days are picked around Easter Sunday: in 2024 it was 31 March, so 29 March and 1 April are
  // expected and the Sunday itself is not. The years 2000, 2038 and 2099 check dates far apart,
  // and the days after 17 November and 26 December check that a holiday does not spill over.
  const Den dny[] = {
      {{2015, 4, 3}, false}, // Good Friday before it became a holiday
      {{2015, 4, 6}, true},  {{2016, 3, 25}, true}, {{2016, 3, 28}, true}, {{2024, 3, 29}, true},
      {{2024, 4, 1}, true},  {{2024, 3, 31}, false}, {{2038, 4, 26}, true}, {{2025, 12, 24}, true},
      {{2025, 12, 27}, false}, {{2025, 9, 28}, true}, {{2025, 11, 17}, true}, {{2025, 11, 18}, false},
      {{2099, 4, 13}, true}, {{2000, 4, 24}, true},
  };
  // The count has to be exactly 1 for a holiday, so a day entered twice fails just as a missing
  // one does.
  for (const auto &d : dny)
    EXPECT_EQ(pocet("select count(*) from CisSvatky where datum = ?", {d.datum}), d.svatek ? 1 : 0)
        << d.datum.toString(Qt::ISODate).toStdString();
  // Eleven holidays with a fixed date plus Good Friday and Easter Monday make 13.
  EXPECT_EQ(pocet("select count(*) from CisSvatky where extract(year from datum) = 2030"), 13);
  // A row with a time of day would never equal a plain date, and a lookup by day would miss it.
  EXPECT_EQ(pocet("select count(*) from CisSvatky where datum <> date_trunc('day', datum)"), 0);
}

TEST_F(NovaDatabaze, FirstLoginFindsEveryFixedCodebookFilled) {
  hx::session::TCiselnikySezeni c;
  // This has to come before the table below, which copies the codebook pointers as they are at
  // that moment.
  c.vytvor(db(), QStringLiteral("kdokoli"));
  struct Ciselnik {
    const char *nazev;
    THX_F_Ciselnik *ciselnik;
    const char *vychozi;
  };
  // The defaults are what a new patient, card or sick leave starts with.
  const Ciselnik ciselniky[] = {
      {"CisNarodnosti", c.CisNarodnosti, "1"},
      {"CisStPrislusnosti", c.CisStPrislusnosti, "1"},
      {"CisStavy", c.CisStavy, ""},
      {"CisZamestnani", c.CisZamestnani, ""},
      {"CisPohlavi", c.CisPohlavi, ""},
      {"CisRegistratori", c.CisRegistratori, ""},
      {"CisPece", c.CisPece, "1"},
      {"CisStavReg", c.CisStavReg, "0"},
      {"CisVychoziVzory", c.CisVychoziVzory, ""},
      {"CisKrevSkup", c.CisKrevSkup, ""},
      {"CisDuchod", c.CisDuchod, ""},
      {"CisBezmocnost", c.CisBezmocnost, ""},
      {"CisPrukaz", c.CisPrukaz, ""},
      {"CisDokladyPoj", c.CisDokladyPoj, ""},
      {"CisTypyKodu", c.CisTypyKodu, ""},
      {"CisMerneJednotky", c.CisMerneJednotky, ""},
      {"CisDruhPojisteni", c.CisDruhPojisteni, ""},
      {"CisDruhUhrady", c.CisDruhUhrady, ""},
      {"CisMeny", c.CisMeny, "CZK"},
      {"CisSpravcePojisteni", c.CisSpravcePojisteni, "101"},
      {"CisStaty", c.CisStaty, "CZ"},
  };
  // VychoziKod is compared for every codebook, so a default that appears where none is expected
  // fails like a wrong one.
  for (const auto &k : ciselniky) {
    // ASSERT, since the next lines dereference the pointer. A missing codebook ends the test,
    // while the other checks let the loop go on to the next codebook.
    ASSERT_NE(k.ciselnik, nullptr) << k.nazev;
    EXPECT_GT(k.ciselnik->PocetPolozek(), 0) << k.nazev;
    EXPECT_EQ(k.ciselnik->VychoziKod, QString::fromLatin1(k.vychozi)) << k.nazev;
    // One blank text among the values is enough to fail, even when the number of items is right.
    for (const QString &hodnota : k.ciselnik->Hodnoty)
      EXPECT_FALSE(hodnota.trimmed().isEmpty()) << k.nazev;
  }
  // Looks a text up by its code, which a count of items alone would not prove to work.
  EXPECT_EQ(c.CisStaty->ZjistiHodnotu_Kod(QStringLiteral("SK")), QStringLiteral("Slovensko"));
  // An exact count, unlike the check for more than zero above, so adding or removing a state means
  // changing this number.
  EXPECT_EQ(c.CisStaty->PocetPolozek(), 249);
}

} // namespace
