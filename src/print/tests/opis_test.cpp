// The copy of an insurer document over a document group written to the tables: the first sheet found
// from any sheet, the lines of each type, the continuation sheets' drugs, the totals and the parameters,
// and the report page of the type in the older host's preview.
#include "doklady_fixture.h"
#include "print/HX_U_REP01.h"
#include "print/HX_U_REP78.h"
#include "print/tisk_dokladu.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

using namespace hx::tisk;
using namespace hx::tisk::testing;

class OpisSuite : public DokladySuite {
protected:
  // Each test starts with empty document tables. Lines go before what they refer to: PojVykony80
  // points to PojVykony through idVyk, and the sheets in PojDoklady come last.
  void SetUp() override {
    DokladySuite::SetUp();
    for (const char *t : {"PojVykony05", "PojVykony80", "PojVykony", "PojLeciva", "PojDiagnozy", "PojNahrady", "PojDoklady"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
  }
  // One sheet of a document. dokl is its own number and ldoklpo the number of the first sheet, so
  // the first sheet has both equal, and 105 with 100 is a continuation of 100.
  QUuid list(int dokl, int ldoklpo, const char *typ, const char *charDok = "1") {
    const QUuid id = QUuid::createUuid();
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, charDok, icp, odb, kodpoj, cispojist, maxDat, davka, neplatny) "
        "values (?, 2026, 3, ?, ?, ?, ?, '12345678', '001', '111', '7856151006', '2026-03-10', 0, 0)",
        {id, dokl, ldoklpo, QString::fromLatin1(typ), QString::fromLatin1(charDok)});
    return id;
  }
  // The points go into both body and bodyCiste. pma is passed as text, so an amount such as 12.5
  // reaches the database without a detour through a double.
  void vykon(int dokl, const char *datum, const char *kod, double body, const char *pma, int neplatny = 0) {
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, bodyCiste, pma, neplatny) values (gen_random_uuid(), 2026, ?, ?, ?, "
        "1, ?, ?, ?, ?)",
        {dokl, QString::fromLatin1(datum), QString::fromLatin1(kod), body, body, QString::fromLatin1(pma), neplatny});
  }
  // The first sheet is fixed as 100, so this helper fits only documents that start there; dokl
  // says which sheet the drug is written on.
  void lecivo(int dokl, const char *datum, const char *kod, const char *cena, int neplatny = 0) {
    sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, cena, neplatny) values (gen_random_uuid(), 2026, ?, "
        "100, ?, 'L', ?, 1, ?, ?)",
        {dokl, QString::fromLatin1(datum), QString::fromLatin1(kod), QString::fromLatin1(cena), neplatny});
  }
  // Returns one column in the order of the rows, so comparing it with a list checks the sorting as
  // well as the values.
  static QVariantList sloupec(TOpisDokladu &o, const char *tabulka, const char *pole) {
    QVariantList out;
    TPametovyDataset &d = o.Tabulka(QLatin1String(tabulka));
    for (int i = 0; i < d.pocetRadku(); ++i)
      out << d.hodnotaRadku(i, QLatin1String(pole));
    return out;
  }
  // Only the year and the two sheet numbers are filled in; Nacti has to find everything else in
  // the tables.
  TRec_PojDoklady predany(int dokl) {
    TRec_PojDoklady r;
    r.rok = 2026;
    r.dokl = dokl;
    r.ldoklpo = 100;
    return r;
  }
};

TEST_F(OpisSuite, AContinuationSheetCopiesTheWholeDocumentWithItsTotals) {
  list(100, 100, "01", "3");
  // Sheet 107 is written before 105 on purpose, so the order of the drugs below cannot come from
  // the order of insertion.
  list(107, 100, "01");
  list(105, 100, "01");
  vykon(100, "2026-03-02", "09513", 100, "12.5");
  vykon(100, "2026-03-01", "09543", 200, "0", 1);
  // The second diagnosis is empty. It leaves out the parameter odia2, but R50 keeps its place as
  // odia3 and does not move up.
  for (const auto &[dia, i] : {std::pair{"J06", 1}, {"", 2}, {"R50", 3}})
    sql("insert into PojDiagnozy (id, rok, dokl, typ, dia) values (gen_random_uuid(), 2026, 100, 'O', ?)", {QString::fromLatin1(dia)});
  sql("insert into PojDiagnozy (id, rok, dokl, typ, dia) values (gen_random_uuid(), 2026, 100, 'H', 'J20')");
  sql("insert into PojNahrady (id, rok, dokl, typ, nah) values (gen_random_uuid(), 2026, 100, 'H', 'A1'), (gen_random_uuid(), 2026, 100, 'H', '')");
  lecivo(107, "2026-03-03", "0001", "10");
  lecivo(107, "2026-03-02", "0002", "20", 1);
  lecivo(105, "2026-03-05", "0003", "30.5");
  lecivo(105, "2026-03-04", "0004", "40");
  // The insurer's rates are replaced by a single one of 1.1 for the whole year, which makes the
  // amount in kcCelkem predictable.
  sql("delete from CisSazby where kod_poj = '111'");
  sql("insert into CisSazby (kod_poj, datz, datu, sazBod, sazBodDoprava) values ('111', '2026-01-01', '2026-12-31', 1.1, 2)");

  TOpisDokladu o;
  TSpojeniTisku s({});
  // The copy is asked for from the continuation sheet 105, yet the document loaded must be the
  // first sheet, 100.
  o.Nacti(s.db(), predany(105));
  EXPECT_EQ(o.Doklad.dokl, 100);
  EXPECT_EQ(o.Strana, QStringLiteral("TypDok01"));
  // Lines are ordered by date, so the invalid one of 1 March comes before that of 2 March, and
  // porCis numbers them after sorting.
  EXPECT_EQ(sloupec(o, "Vykony01", "kod"), (QVariantList{QStringLiteral("09543"), QStringLiteral("09513")}));
  EXPECT_EQ(sloupec(o, "Vykony01", "porCis"), (QVariantList{1, 2}));
  EXPECT_EQ(sloupec(o, "Vykony01", "neplatny"), (QVariantList{true, false}));
  EXPECT_EQ(sloupec(o, "Leciva03", "kod"), (QVariantList{QStringLiteral("0004"), QStringLiteral("0003"), QStringLiteral("0002"), QStringLiteral("0001")}));
  // Sheets go in ascending order and by date within a sheet. Only the first drug of each sheet
  // carries the sheet's number, while porCis runs on from 1 to 4 across both.
  EXPECT_EQ(sloupec(o, "Leciva03", "dokLec"), (QVariantList{105, QVariant(), 107, QVariant()}));
  EXPECT_EQ(sloupec(o, "Leciva03", "porCis"), (QVariantList{1, 2, 3, 4}));
  // Invalid lines count in every total.
  EXPECT_EQ(o.BodyCelkem, 300);
  EXPECT_EQ(o.PmaCelkem, Currency::fromUnits(12, 5000));
  // 10 + 20 + 30.5 + 40 = 100.5 over both continuation sheets. The second argument of fromUnits
  // counts ten-thousandths, so 5000 is one half.
  EXPECT_EQ(o.ZumCelkem, Currency::fromUnits(100, 5000));
  const auto p = [&o](const char *n) { return o.Parametry.value(QLatin1String(n)).toString(); };
  EXPECT_EQ(p("odia1"), QStringLiteral("J06"));
  EXPECT_FALSE(o.Parametry.contains(QStringLiteral("odia2")));
  EXPECT_EQ(p("odia3"), QStringLiteral("R50"));
  EXPECT_FALSE(o.Parametry.contains(QStringLiteral("charakter")));
  EXPECT_FALSE(o.Parametry.contains(QStringLiteral("datumVyzadani")));
  EXPECT_EQ(p("dia"), QStringLiteral("J20"));
  EXPECT_EQ(p("nahrady"), QStringLiteral("A1"));
  EXPECT_EQ(p("cispojist"), QStringLiteral("785615-1006"));
  EXPECT_EQ(p("obdobi"), QStringLiteral("03/2026"));
  EXPECT_EQ(p("bodyCelkem").replace(QChar(0xA0), u' '), QStringLiteral("300,00"));
  EXPECT_EQ(p("sazba"), QStringLiteral("1,10 Kč"));
  // 300 points at 1.1 make 330, and with 12.50 and 100.50 added the result is 443.
  EXPECT_EQ(p("kcCelkem"), QStringLiteral("443,00 Kč"));
  s.Commit();
}

TEST_F(OpisSuite, OtherTypesShowNoDrugsAndSortTheirOwnWay) {
  list(200, 200, "80", "2");
  list(201, 200, "80");
  // A line of type 80 consists of two rows, the general one in PojVykony and the person's data in
  // PojVykony80, joined by the shared id v.
  const auto radek80 = [&](const char *cp, const char *prijmeni, const char *datum) {
    const QUuid v = QUuid::createUuid();
    sql("insert into PojVykony (id, rok, dokl, datVyk, body, pma) values (?, 2026, 200, ?, 50, 0)", {v, QString::fromLatin1(datum)});
    sql("insert into PojVykony80 (id, rok, dokl, idVyk, cisPojist, prijmeni) values (gen_random_uuid(), 2026, 200, ?, ?, ?)",
        {v, QString::fromLatin1(cp), QString::fromUtf8(prijmeni)});
  };
  radek80("8001011007", "Zelený", "2026-03-01");
  radek80("7856151006", "Novák", "2026-03-05");
  radek80("7856151006", "Adam", "2026-03-09");
  // A drug on the continuation sheet 201 does exist, so the empty table and the zero total below
  // show that this type leaves it out.
  sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, kod, cena) values (gen_random_uuid(), 2026, 201, 200, '2026-03-01', '1', 99)");
  TOpisDokladu o;
  TSpojeniTisku s({});
  TRec_PojDoklady r;
  r.rok = 2026;
  r.dokl = 200;
  r.ldoklpo = 200;
  o.Nacti(s.db(), r);
  // The insured number decides first, so Zelený comes last despite the earliest date. Adam and
  // Novák share a number and are ordered by surname, not by date.
  EXPECT_EQ(sloupec(o, "Vykony80", "prijmeni"), (QVariantList{QStringLiteral("Adam"), QStringLiteral("Novák"), QStringLiteral("Zelený")}));
  EXPECT_EQ(o.Tabulka(QStringLiteral("Leciva03")).pocetRadku(), 0);
  EXPECT_TRUE(o.ZumCelkem.isZero());
  EXPECT_EQ(o.BodyCelkem, 0);
  // The first sheet was stored with charDok "2", which gives this text; the "3" of the previous
  // test gave no parameter.
  EXPECT_EQ(o.Parametry.value(QStringLiteral("charakter")).toString(), QStringLiteral("Opravný"));
}

TEST_F(OpisSuite, TheCopyPrintsEveryLineOnThePageOfItsType) {
  list(100, 100, "01");
  list(105, 100, "01");
  vykon(100, "2026-03-02", "09513", 100, "12.5");
  vykon(100, "2026-03-01", "09543", 200, "0", 1);
  lecivo(105, "2026-03-05", "0003", "30.5");
  QFile f(QStringLiteral(":/sestavy/sestavy.rav"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The report definitions come from the application's resource and must be in place before
  // OpisDokladu chooses its report. They are removed again at the end of the test.
  dm.SestavyStream = f.readAll();
  QString text;
  int stran = 0;
  poOtevreni<THX_F_REP02>(HX_F_REP02, [&](THX_F_REP02 *n) {
    TPripravenaSestava r;
    // The prepared pages are read from the preview's own file, so the test compares the printed
    // texts themselves. No-break spaces become ordinary ones to match the expected strings.
    ASSERT_TRUE(NactiStrany(n->sestava, r));
    stran = int(r.strany.size());
    for (const TPolozka &p : r.strany.value(0).polozky)
      text += p.radky.join(u' ').replace(QChar(0xA0), u' ') + u'\n';
    // The PDF is for looking at the page by eye. It is written only when the variable names a
    // folder, and no check depends on it.
    const QString dir = qEnvironmentVariable("HX_TISK_PDF");
    if (!dir.isEmpty()) {
      QFile pdf(dir + QStringLiteral("/REP78.pdf"));
      if (pdf.open(QIODevice::WriteOnly))
        pdf.write(exportujPdf(r, {QStringLiteral("HX"), QStringLiteral("REP78"), {}, {}, {}, {}}, false));
    }
    n->Act_Konec->trigger();
  });
  ASSERT_TRUE(OpisDokladu(predany(100)));
  EXPECT_EQ(stran, 1);
  // Both procedures are expected, the invalid one included, then the drug with its sheet 105, the
  // 300 points and the amounts 12,50 and 30,50. A missing text is reported together with the whole
  // page.
  for (const char *o : {"Opis dokladu – typ 01", "09513", "09543", "0003", "105", "300", "12,50", "30,50"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(o))) << o << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("typ 05")));
  dm.SestavyStream.reset();
}
