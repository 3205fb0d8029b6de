// Insurer documents and their lines: joined diagnoses, layouts, conversions, item names, editor rows, batches.
#include "core/data/records_documents.h"
#include "core/data/records_lines.h"

#include "records_fixture.h"

namespace {

using hx::testing::den;
using hx::testing::guid;
using hx::testing::radekEditoru;


// Fixture for document headers. Its helpers insert rows through SQL, and the tests read them back
// through the NaplnRec functions, so the column names in the queries matter as much as the values.
class Doklady : public hx::testing::ZaznamySuite {
protected:
  // Stores a header for May 2024 and returns its id, which extension rows refer to as dokId. The
  // same number goes into dokl and ldoklpo. Several tests assert the constants here, such as batch
  // 12, position 3 and neplatny = 1, so changing one breaks them.
  QUuid doklad(int dokl, const QString &typdok) {
    const QUuid id = QUuid::createUuid();
    sql("insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok, icp, odb, kodpoj, cispojist, "
        "minDat, maxDat, davka, porDav, neplatny, druhPojisteni) values (?, 7, 'PRAK', 2024, 5, ?, ?, ?, '12345678', "
        "'001', '111', '8001010006', '2024-05-02', '2024-05-20', 12, 3, 1, '1')",
        {guid(id), dokl, dokl, typdok});
    return id;
  }
  // Ties a diagnosis to a document by year and number, not by the header's id. The year is fixed
  // at 2024 and has to match the one in doklad, or the joins find nothing.
  void diagnoza(int dokl, const QString &typ, const QVariant &idVyk, const QString &dia) {
    // A header diagnosis passes an empty QVariant for idVyk. It is replaced by a null of string
    // type, so the parameter is bound as NULL but still has a type.
    sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (gen_random_uuid(), 2024, ?, ?, ?, ?)",
        {dokl, typ, idVyk.isValid() ? idVyk : QVariant(QMetaType(QMetaType::QString)), dia});
  }
};

// The document gets two diagnoses, type H and type O. The reader must not look either of them up
// itself: dia is filled from a column of the row or stays empty.
TEST_F(Doklady, MainDiagnosisIsTakenOnlyFromTheJoin) {
  const QUuid id = doklad(1001, "01");
  diagnoza(1001, "H", {}, "J06");
  diagnoza(1001, "O", {}, "I10");
  TRec_PojDoklady rec;
  // This row has no dia column. The conversion still succeeds and leaves the field empty.
  ASSERT_TRUE(NaplnRec_PojDoklady(radek("select * from PojDoklady where dokl = 1001"), rec));
  EXPECT_EQ(rec.id, id);
  EXPECT_TRUE(rec.dia.isEmpty());
  EXPECT_EQ(rec.mesic, 5);
  EXPECT_TRUE(rec.neplatny);

  // The type test sits in the join condition, not in the where clause, so I10 is kept out while a
  // header without a main diagnosis would still give a row.
  ASSERT_TRUE(NaplnRec_PojDoklady(radek("select dok.*, dia.dia from PojDoklady dok left join PojDiagnozy dia on "
                                        "dia.rok = dok.rok and dia.dokl = dok.dokl and dia.typ = 'H' where dok.dokl = 1001"),
                                  rec));
  EXPECT_EQ(rec.dia, "J06");
  EXPECT_EQ(rec.davka, 12);
}

// The key is the year together with the number. A second 2001 in 2024 is refused even under
// another typdok, while 2001 in 2025 goes in; an exception from that last insert would fail the
// test.
TEST_F(Doklady, DocumentNumberIsGivenOncePerYear) {
  doklad(2001, "01");
  EXPECT_THROW(doklad(2001, "03"), EHX_Databaze);
  sql("insert into PojDoklady (id, rok, dokl) values (gen_random_uuid(), 2025, 2001)");
}

TEST_F(Doklady, Layout14WithoutItsIndicationLineGivesEmptyGroupFields) {
  const QUuid s = doklad(3001, "14"), bez = doklad(3002, "14");
  const QUuid lec = QUuid::createUuid();
  // This is the line that the first layout row below points to by id. Its prices have fractions so
  // that the scaling of Currency can be checked.
  sql("insert into PojLeciva (id, rok, dokl, typKod, kod, mno, cena, vlastniCena, konecnaCena, neuctovat) "
      "values (?, 2024, 3001, '3', '0123456', 1, 250.5, 1, 240.25, 0)",
      {guid(lec)});
  // The second row refers to a random id that no line in PojLeciva has, so its join comes back
  // with nulls although the reference itself is filled.
  sql("insert into PojDoklady14 (id, dokId, datVyd, uhrada, indSkupinaLecId) values (gen_random_uuid(), ?, "
      "'2024-05-03', 'Z', ?), (gen_random_uuid(), ?, '2024-05-04', 'Z', gen_random_uuid())",
      {guid(s), guid(lec), guid(bez)});
  // The aliases give the joined line's columns the names of the record's fields. Left joins keep
  // the header in the result when the extension, the diagnosis or the line is absent.
  const QString dotaz = "select dok.*, ext.datVyd, ext.rodPris, ext.uhrada, ext.zvlPol, dia.dia, "
                        "lec.kod as indSkupina, lec.cena as indSkupinaCena, lec.vlastniCena as indSkupinaVlastniCena, "
                        "lec.konecnaCena as indSkupinaKonecnaCena, lec.neuctovat as indSkupinaNeuctovat "
                        "from PojDoklady dok left join PojDoklady14 ext on ext.dokId = dok.id "
                        "left join PojDiagnozy dia on dia.rok = dok.rok and dia.dokl = dok.dokl and dia.typ = 'H' "
                        "left join PojLeciva lec on lec.id = ext.indSkupinaLecId where dok.id = ?";
  TRec_PojDoklady14 rec;
  ASSERT_TRUE(NaplnRec_PojDoklady14(radek(dotaz, {guid(s)}), rec));
  EXPECT_EQ(rec.indSkupina, "0123456");
  // raw() counts ten-thousandths of the currency unit: 250.5 becomes 2505000 and 240.25 becomes
  // 2402500.
  EXPECT_EQ(rec.indSkupinaCena.raw(), 2505000);
  EXPECT_TRUE(rec.indSkupinaVlastniCena);
  EXPECT_EQ(rec.indSkupinaKonecnaCena.raw(), 2402500);
  EXPECT_EQ(rec.datVyd, den(3, 5, 2024));
  EXPECT_EQ(rec.uhrada, "Z");

  // The record still holds the values of the previous document. The empty fields therefore also
  // show that a null column overwrites what was there, and dokl proves that the second header was
  // read.
  ASSERT_TRUE(NaplnRec_PojDoklady14(radek(dotaz, {guid(bez)}), rec));
  EXPECT_TRUE(rec.indSkupina.isEmpty());
  EXPECT_TRUE(rec.indSkupinaCena.isZero());
  EXPECT_TRUE(rec.indSkupinaKonecnaCena.isZero());
  EXPECT_FALSE(rec.indSkupinaVlastniCena);
  EXPECT_FALSE(rec.indSkupinaNeuctovat);
  EXPECT_EQ(rec.dokl, 3002);
}

// Documents of layouts 12, 34 and 36 are read through a common query shape. Just the 34 gets a
// diagnosis, so both the filled and the empty join are covered.
TEST_F(Doklady, LayoutsReadTheHeaderAndTheirExtension) {
  const QUuid d12 = doklad(4012, "12"), d34 = doklad(4034, "34"), d36 = doklad(4036, "36");
  diagnoza(4034, "H", {}, "S72");
  sql("insert into PojDoklady12 (id, dokId, datVyd, rodPris, uhrada, zvlPol) values (gen_random_uuid(), ?, "
      "'2024-05-06', 'R', 'Z', 'V')",
      {guid(d12)});
  // imobilniPacient is stored as null and must read as false, in contrast to doprovod, which is
  // stored as 1.
  sql("insert into PojDoklady34 (id, dokId, spz, datTrans, odjezd, prijezd, odkudObec, odkudUlice, kamObec, kamPsc, "
      "doprovod, imobilniPacient) values (gen_random_uuid(), ?, '1AB2345', '2024-05-07', '2024-05-07 06:30', "
      "'2024-05-07 07:05', 'Kolín', 'Husova 5', 'Praha', '12808', 1, null)",
      {guid(d34)});
  sql("insert into PojDoklady36 (id, dokId, kodDop) values (gen_random_uuid(), ?, 'DS')", {guid(d36)});
  // Builds the query for one layout: %1 is the extension table, %2 its columns. They are listed by
  // name because ext.* would bring in a second id beside the header's.
  const auto dotaz = [](const char *ext, const char *sloupce) {
    return QStringLiteral("select dok.*, %2, dia.dia from PojDoklady dok left join %1 ext on ext.dokId = dok.id "
                          "left join PojDiagnozy dia on dia.rok = dok.rok and dia.dokl = dok.dokl and dia.typ = 'H' "
                          "where dok.id = ?")
        .arg(QLatin1String(ext), QLatin1String(sloupce));
  };
  TRec_PojDoklady12 a;
  ASSERT_TRUE(NaplnRec_PojDoklady12(radek(dotaz("PojDoklady12", "ext.datVyd, ext.rodPris, ext.uhrada, ext.zvlPol"),
                                          {guid(d12)}),
                                    a));
  // The id must be the header's, not that of the extension row, which got a random one of its own.
  EXPECT_EQ(a.id, d12);
  EXPECT_EQ(a.datVyd, den(6, 5, 2024));
  EXPECT_EQ(a.zvlPol, "V");
  EXPECT_EQ(a.porDav, 3);

  TRec_PojDoklady34 b;
  ASSERT_TRUE(NaplnRec_PojDoklady34(
      radek(dotaz("PojDoklady34", "ext.spz, ext.datTrans, ext.odjezd, ext.prijezd, ext.odkudObec, ext.odkudUlice, "
                                  "ext.kamObec, ext.kamPsc, ext.doprovod, ext.imobilniPacient"),
            {guid(d34)}),
      b));
  EXPECT_EQ(b.dia, "S72");
  EXPECT_EQ(b.spz, "1AB2345");
  EXPECT_EQ(b.prijezd, TDateTime::fromDateTime(QDate(2024, 5, 7), QTime(7, 5)));
  EXPECT_EQ(b.odkudUlice, "Husova 5");
  EXPECT_TRUE(b.doprovod);
  EXPECT_FALSE(b.imobilniPacient);

  TRec_PojDoklady36 c;
  ASSERT_TRUE(NaplnRec_PojDoklady36(radek(dotaz("PojDoklady36", "ext.kodDop"), {guid(d36)}), c));
  EXPECT_EQ(c.kodDop, "DS");
  EXPECT_EQ(c.typdok, "36");
  EXPECT_TRUE(c.dia.isEmpty());
}

// Works on records in memory, without the database. Going from the general header to a layout and
// back must keep the header fields and lose those that belong to the layout.
TEST(PrevodDokladu, HeaderFieldsSurviveAndLayoutFieldsAreDropped) {
  TRec_PojDoklady hlava;
  hlava.id = QUuid::createUuid();
  hlava.rok = 2024;
  hlava.dokl = 77;
  hlava.typdok = "34";
  hlava.dia = "S72";
  hlava.maxDat = den(9, 9, 2024);
  hlava.davka = 12;
  hlava.porDav = 4;
  hlava.neplatny = true;
  hlava.druhPojisteni = "2";

  TRec_PojDoklady34 trans;
  // A value left in the target before the conversion shows that the whole record is replaced, not
  // merged; spz must end up empty.
  trans.spz = "předchozí";
  PrevedRec_PojDokladyNaPojDoklady34(hlava, trans);
  EXPECT_EQ(trans.id, hlava.id);
  EXPECT_EQ(trans.dia, "S72");
  EXPECT_EQ(trans.davka, 12);
  EXPECT_EQ(trans.porDav, 4);
  EXPECT_TRUE(trans.neplatny);
  EXPECT_EQ(trans.druhPojisteni, "2");
  EXPECT_TRUE(trans.spz.isEmpty());
  EXPECT_TRUE(trans.odjezd.isNull());

  TRec_PojDoklady14 pom;
  PrevedRec_PojDokladyNaPojDoklady14(hlava, pom);
  // These two fields exist in the layout and have no place in the general header, so they are lost
  // on the way back and cannot reappear in znovu.
  pom.indSkupinaCena = Currency(100);
  pom.datVyd = den(1, 9, 2024);
  TRec_PojDoklady zpet;
  zpet.icpZad = "předchozí";
  PrevedRec_PojDoklady14NaPojDoklady(pom, zpet);
  EXPECT_EQ(zpet.dia, "S72");
  EXPECT_EQ(zpet.maxDat, den(9, 9, 2024));
  EXPECT_EQ(zpet.dokl, 77);
  EXPECT_TRUE(zpet.icpZad.isEmpty()) << "the caller's record is replaced";

  TRec_PojDoklady14 znovu;
  PrevedRec_PojDokladyNaPojDoklady14(zpet, znovu);
  EXPECT_TRUE(znovu.indSkupinaCena.isZero()) << "a round trip empties the layout's own fields";
  EXPECT_TRUE(znovu.datVyd.isNull());

  TRec_PojDoklady12 a;
  TRec_PojDoklady36 b;
  PrevedRec_PojDokladyNaPojDoklady12(hlava, a);
  PrevedRec_PojDokladyNaPojDoklady36(hlava, b);
  TRec_PojDoklady z12, z34, z36;
  PrevedRec_PojDoklady12NaPojDoklady(a, z12);
  PrevedRec_PojDoklady34NaPojDoklady(trans, z34);
  PrevedRec_PojDoklady36NaPojDoklady(b, z36);
  // typdok stays "34" even after passing through the records of layouts 12 and 36: the conversions
  // copy the type code and do not set it to match the target.
  for (const TRec_PojDoklady *z : {&z12, &z34, &z36}) {
    EXPECT_EQ(z->id, hlava.id);
    EXPECT_EQ(z->typdok, "34");
    EXPECT_EQ(z->druhPojisteni, "2");
  }
}

// Fixture for document lines: procedures and medicines, with the extension rows, diagnoses and
// compensation codes joined to them by the line's id.
class Radky : public hx::testing::ZaznamySuite {
protected:
  // Stores a procedure line for 2024 and returns its id. The tests rely on the constants: count 2,
  // 120.5 points, 110.25 net points and pma 15.5, which reads as raw 155000.
  QUuid vykon(int dokl, const QString &kod) {
    const QUuid id = QUuid::createUuid();
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, bodyCiste, pma, porCis) "
        "values (?, 2024, ?, '2024-05-02', ?, 2, '001', 120.5, 110.25, 15.5, 1)",
        {guid(id), dokl, kod});
    return id;
  }
};

// One line has a diagnosis and a compensation code, the other has neither. The first is read
// without and then with the joins, the second with them.
TEST_F(Radky, ProcedureLineTakesOnlyTheJoinedDiagnosis) {
  const QUuid s = vykon(10, "01021"), bez = vykon(10, "09513");
  sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (gen_random_uuid(), 2024, 10, 'V', ?, 'J06')",
      {guid(s)});
  sql("insert into PojNahrady (id, rok, dokl, typ, idVyk, nah) values (gen_random_uuid(), 2024, 10, 'V', ?, '1')",
      {guid(s)});
  TRec_PojVykony rec;
  ASSERT_TRUE(NaplnRec_PojVykony(radek("select * from PojVykony where id = ?", {guid(s)}), rec));
  EXPECT_TRUE(rec.dia.isEmpty());
  EXPECT_TRUE(rec.nah.isEmpty());
  EXPECT_EQ(rec.body, 120.5);
  EXPECT_EQ(rec.pma.raw(), 155000);

  const QString dotaz = "select vyk.*, dia.dia, nah.nah from PojVykony vyk "
                        "left join PojDiagnozy dia on dia.idVyk = vyk.id and dia.typ = 'V' "
                        "left join PojNahrady nah on nah.idVyk = vyk.id and nah.typ = 'V' where vyk.id = ?";
  // Here both dia and nah are in the row, yet the general record takes just the diagnosis. The
  // reader drops nah on purpose of its record type, not for lack of a column.
  ASSERT_TRUE(NaplnRec_PojVykony(radek(dotaz, {guid(s)}), rec));
  EXPECT_EQ(rec.dia, "J06");
  EXPECT_TRUE(rec.nah.isEmpty()) << "a common line keeps no compensation code";
  EXPECT_TRUE(rec.puvId.isNull());
  // The same record held J06 a moment ago, so the empty field shows that the earlier diagnosis
  // does not leak into the next line.
  ASSERT_TRUE(NaplnRec_PojVykony(radek(dotaz, {guid(bez)}), rec));
  EXPECT_TRUE(rec.dia.isEmpty());
  EXPECT_EQ(rec.kod, "09513");
}

// Reads lines of layouts 36, 05 and 80, then converts them to the general record. Just the 05 line
// has a compensation code.
TEST_F(Radky, TransportAndCollectiveLinesReadTheirExtensions) {
  const QUuid l36 = vykon(20, "01"), l05 = vykon(21, "09543"), l80 = vykon(22, "");
  sql("insert into PojVykony36 (id, rok, dokl, idVyk, cisPojist, kodPoj, odjezd, prijezd, odkudObec, cilPsc, "
      "informativniRadek) values (gen_random_uuid(), 2024, 20, ?, '8001010006', '207', '2024-05-02 07:10', "
      "'2024-05-02 07:45', 'Kolín', '28002', 1)",
      {guid(l36)});
  sql("insert into PojVykony05 (id, rok, dokl, idVyk, cisPojist) values (gen_random_uuid(), 2024, 21, ?, '8552150002')",
      {guid(l05)});
  sql("insert into PojVykony80 (id, rok, dokl, idVyk, cisPojist, prijmeni, jmeno) values (gen_random_uuid(), 2024, 22, "
      "?, '9203040000', 'Černý', 'Petr')",
      {guid(l80)});
  sql("insert into PojNahrady (id, rok, dokl, typ, idVyk, nah) values (gen_random_uuid(), 2024, 21, 'V', ?, '2')",
      {guid(l05)});
  // The extension's own columns are listed after the line's, so its id does not hide the line's.
  const auto dotazBezId = [](const char *ext, const char *sloupce) {
    return QStringLiteral("select vyk.*, %2, dia.dia, nah.nah from PojVykony vyk left join %1 ext on ext.idVyk = vyk.id "
                          "left join PojDiagnozy dia on dia.idVyk = vyk.id and dia.typ = 'V' "
                          "left join PojNahrady nah on nah.idVyk = vyk.id and nah.typ = 'V' where vyk.id = ?")
        .arg(QLatin1String(ext), QLatin1String(sloupce));
  };

  TRec_PojVykony36 t;
  ASSERT_TRUE(NaplnRec_PojVykony36(
      radek(dotazBezId("PojVykony36", "ext.cisPojist, ext.kodPoj, ext.odjezd, ext.prijezd, ext.odkudObec, ext.cilPsc, "
                                      "ext.informativniRadek"),
            {guid(l36)}),
      t));
  EXPECT_EQ(t.id, l36);
  EXPECT_EQ(t.bodyCiste, 110.25);
  EXPECT_EQ(t.kodPoj, "207");
  EXPECT_EQ(t.odjezd, TDateTime::fromDateTime(QDate(2024, 5, 2), QTime(7, 10)));
  EXPECT_EQ(t.odkudObec, "Kolín");
  EXPECT_TRUE(t.informativniRadek);

  TRec_PojVykony05 k;
  ASSERT_TRUE(NaplnRec_PojVykony05(radek(dotazBezId("PojVykony05", "ext.cisPojist"), {guid(l05)}), k));
  EXPECT_EQ(k.cisPojist, "8552150002");
  EXPECT_EQ(k.nah, "2");
  EXPECT_TRUE(k.dia.isEmpty());

  TRec_PojVykony80 p;
  ASSERT_TRUE(NaplnRec_PojVykony80(radek(dotazBezId("PojVykony80", "ext.cisPojist, ext.prijmeni, ext.jmeno"), {guid(l80)}),
                                   p));
  EXPECT_EQ(p.prijmeni, "Černý");
  EXPECT_EQ(p.porCis, 1);

  TRec_PojVykony spol;
  // spol is reused for three conversions in a row, starting with a leftover in kva, so each step
  // also checks that the previous content is gone.
  spol.kva = "předchozí";
  PrevedRec_PojVykony80NaPojVykony(p, spol);
  EXPECT_EQ(spol.id, l80);
  // The stored line has count 2 and 120.5 points, but these values do not come through the layout
  // 80 record, so the general one ends up with zeros.
  EXPECT_TRUE(spol.kod.isEmpty());
  EXPECT_EQ(spol.pocet, 0);
  EXPECT_EQ(spol.body, 0.0);
  EXPECT_TRUE(spol.kva.isEmpty());
  PrevedRec_PojVykony05NaPojVykony(k, spol);
  // Conversion does carry the compensation code over, although reading a row straight into the
  // general record leaves it empty.
  EXPECT_EQ(spol.nah, "2");
  EXPECT_EQ(spol.pocet, 2);
  EXPECT_TRUE(spol.odb.isEmpty()) << "the layouts have no specialty of their own";
  PrevedRec_PojVykony36NaPojVykony(t, spol);
  EXPECT_EQ(spol.kod, "01");
  EXPECT_EQ(spol.pma.raw(), 155000);
}

// The NazPolCis variants fill the record and, in addition, a separate name from the column
// nazPolCis. The name is passed by the caller and changes just when the row has that column.
TEST_F(Radky, ItemNameIsTakenWhenTheRowHasIt) {
  const QUuid v = vykon(30, "01021");
  const QUuid l = QUuid::createUuid();
  sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, cena, konecnaCena, porCis) values "
      "(?, 2024, 31, 30, '2024-05-03', '1', '0012345', 1.5, 99.9, 89.9, 2)",
      {guid(l)});
  sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (gen_random_uuid(), 2024, 31, 'L', ?, 'M54')",
      {guid(l)});

  TRec_PojVykony rec;
  QString nazev = "předchozí";
  // Without the nazPolCis column the call still succeeds and the caller's previous text stays. A
  // caller that reuses the variable has to clear it first if the old name must not survive.
  ASSERT_TRUE(NaplnRec_PojVykony_NazPolCis(radek("select * from PojVykony where id = ?", {guid(v)}), rec, nazev));
  EXPECT_EQ(nazev, "předchozí");
  ASSERT_TRUE(NaplnRec_PojVykony_NazPolCis(
      radek("select vyk.*, 'Komplexní vyšetření' as nazPolCis from PojVykony vyk where id = ?", {guid(v)}), rec, nazev));
  EXPECT_EQ(nazev, "Komplexní vyšetření");

  TRec_PojLeciva lek;
  // Medicine lines follow the same rule as procedures, but their diagnoses are stored with type L
  // instead of V.
  ASSERT_TRUE(NaplnRec_PojLeciva_NazPolCis(
      radek("select lec.*, dia.dia, 'Paralen' as nazPolCis from PojLeciva lec left join PojDiagnozy dia on dia.idVyk = "
            "lec.id and dia.typ = 'L' where lec.id = ?",
            {guid(l)}),
      lek, nazev));
  EXPECT_EQ(nazev, "Paralen");
  EXPECT_EQ(lek.dia, "M54");
  EXPECT_EQ(lek.mno, 1.5);
  EXPECT_EQ(lek.ldoklpo, 30);
  EXPECT_EQ(lek.konecnaCena.raw(), 899000);

  // A row that does not convert leaves the name alone.
  nazev = "předchozí";
  // The text x cannot be read as a count, so the call fails even though the name column itself is
  // fine.
  EXPECT_FALSE(NaplnRec_PojVykony_NazPolCis(radek("select 'x' as pocet, 'jiný' as nazPolCis"), rec, nazev));
  EXPECT_EQ(nazev, "předchozí");
  TRec_PojVykony05 k;
  TRec_PojVykony36 t;
  // A row with just a few columns is enough: absent ones do not make the conversion fail.
  EXPECT_TRUE(NaplnRec_PojVykony05_NazPolCis(radek("select 'A' as nazPolCis, '0000000001' as cisPojist"), k, nazev));
  EXPECT_EQ(nazev, "A");
  EXPECT_TRUE(NaplnRec_PojVykony36_NazPolCis(radek("select 'B' as nazPolCis, '207' as kodPoj"), t, nazev));
  EXPECT_EQ(nazev, "B");
  EXPECT_EQ(t.kodPoj, "207");
}

// The MD variants read rows of an editor instead of a query. GUIDs arrive as text, prices as
// floating-point numbers, and puvId holds the line being replaced.
TEST(RadkyEditoru, EditorRowsCarryTheReplacedLineAndPricesViaFloat) {
  const QUuid puv = QUuid::createUuid(), id = QUuid::createUuid();
  TRec_PojVykony v;
  // The row also has keys such as new, naz and ozn; their presence must not stop the conversion.
  ASSERT_TRUE(NaplnRec_PojVykony_MD(radekEditoru({{"new", false},
                                                  {"puvId", puv.toString()},
                                                  {"id", id.toString()},
                                                  {"datVyk", QDate(2024, 5, 2)},
                                                  {"kod", "01021"},
                                                  {"naz", "Komplexní vyšetření"},
                                                  {"pocet", 1},
                                                  {"dia", "J06"},
                                                  {"body", 120.0},
                                                  {"pma", 15.35},
                                                  {"ozn", false},
                                                  {"porCis", 3}}),
                                    v));
  EXPECT_EQ(v.puvId, puv);
  EXPECT_EQ(v.id, id);
  EXPECT_EQ(v.dia, "J06");
  // 15.35 has no exact binary form, but the price must still come out as exactly 153500
  // ten-thousandths.
  EXPECT_EQ(v.pma.raw(), 153500);
  EXPECT_EQ(v.datVyk, den(2, 5, 2024));

  TRec_PojVykony novy;
  // An empty puvId is valid and gives a null GUID: a new line replaces nothing. Malformed text is
  // a different case and is refused at the end of this test.
  ASSERT_TRUE(NaplnRec_PojVykony_MD(radekEditoru({{"new", true}, {"puvId", QVariant()}, {"id", id.toString()}}), novy));
  EXPECT_TRUE(novy.puvId.isNull());

  TRec_PojVykony36 t;
  ASSERT_TRUE(NaplnRec_PojVykony36_MD(
      radekEditoru({{"puvId", puv.toString()}, {"odjezd", QTime(7, 10)}, {"nah", "1"}, {"kodPoj", "207"}}), t));
  EXPECT_EQ(t.puvId, puv);
  // The editor supplies a time without a date, so the expected value is built from the time alone,
  // unlike the full date and time read from the database.
  EXPECT_EQ(t.odjezd, TDateTime::fromTime(QTime(7, 10)));
  EXPECT_EQ(t.nah, "1");

  TRec_PojVykony05 k;
  ASSERT_TRUE(NaplnRec_PojVykony05_MD(radekEditoru({{"puvId", puv.toString()}, {"cisPojist", "8001010006"}, {"nah", "2"}}),
                                      k));
  EXPECT_EQ(k.puvId, puv);
  EXPECT_EQ(k.nah, "2");
  TRec_PojVykony80 p;
  ASSERT_TRUE(NaplnRec_PojVykony80_MD(radekEditoru({{"puvId", puv.toString()}, {"prijmeni", "Černý"}}), p));
  EXPECT_EQ(p.puvId, puv);
  TRec_PojLeciva l;
  ASSERT_TRUE(NaplnRec_PojLeciva_MD(
      radekEditoru({{"puvId", puv.toString()}, {"cena", 99.9}, {"konecnaCena", 89.9}, {"dia", "M54"}, {"vlastniCena", true}}),
      l));
  EXPECT_EQ(l.puvId, puv);
  EXPECT_EQ(l.cena.raw(), 999000);
  EXPECT_EQ(l.dia, "M54");
  EXPECT_TRUE(l.vlastniCena);

  // Text that is not a GUID makes the conversion fail instead of passing for a null one. What v
  // holds afterwards is not checked.
  EXPECT_FALSE(NaplnRec_PojVykony_MD(radekEditoru({{"puvId", "není GUID"}}), v));
}

// Adds nothing to the base suite; it gives the batch tests a suite name of their own.
class Davky : public hx::testing::ZaznamySuite {};

TEST_F(Davky, BatchCarriesItsTotalsAndNoClosing) {
  // The insert leaves out id and uzaverkaId. The first must be assigned by the database, the
  // second must read as a null GUID, meaning a batch without a closing.
  sql("insert into PojDavky (rok, mesic, davka, charakter, typ, kodpoj, icz, pocet, body, katb, pma, zum, pau, sazbod, "
      "datvyt, soubor, fakRok, fakCisFak, prepSazBod, datRoz1) values (2024, 5, 12, 'P', '98', '111', '12345000', 40, "
      "12000.5, 0, 100.25, 50, 0, 1.08, '2024-06-01', gen_random_uuid(), 2024, 20240000123, 1.1, '01:DR62_012024')");
  TRec_PojDavky rec;
  // The query has no condition, so it relies on the row inserted above being the one returned.
  ASSERT_TRUE(NaplnRec_PojDavky(radek("select * from PojDavky"), rec));
  EXPECT_GT(rec.id, 0);
  EXPECT_EQ(rec.mesic, 5);
  EXPECT_EQ(rec.body + rec.katb, 12000.5);
  EXPECT_EQ(rec.sazbod.raw(), 10800);
  // 20240000123 is larger than a 32-bit integer can hold (2147483647), so the field and the
  // conversion have to be 64-bit.
  EXPECT_EQ(rec.fakCisFak, 20240000123LL);
  EXPECT_FALSE(rec.soubor.isNull());
  EXPECT_TRUE(rec.uzaverkaId.isNull());
  // The value mixes digits, a colon and letters and must come back as the same text.
  EXPECT_EQ(rec.datRoz1, "01:DR62_012024");
}

} // namespace
