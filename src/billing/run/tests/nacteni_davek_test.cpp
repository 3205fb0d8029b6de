// Batch files read back into documents: files the billing run wrote import back to the same documents under two
// releases, malformed files are refused naming file, line and field with nothing stored, the numbering ranges,
// and the readers' re-pricing, drug codes and compensations.
#include "billing/run/nacteni_davek.h"
#include "billing/run/vyuctovani.h"
#include "billing/run/zapis_davek.h"

#include "core/data/HX_U_DM.h"
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

using namespace hx::billing;

namespace {

// Most tests here go round in a circle: doklady() stores five documents, vyexportuj() bills them
// into a real KDAVKA.111, the tables are cleared or left occupied, and nacti() imports the file.
// What is stored then is compared through obraz() or pocet(). The remaining tests call the record
// readers directly or write a file by hand.
class NacteniDavek : public hx::testing::DatabaseSuite {
protected:
  static void sql(const char *prikaz, const QVariantList &hodnoty = {}) {
    hx::data::spust(db(), QString::fromUtf8(prikaz), hodnoty);
  }
  // Also called in the middle of tests, between export and import: it frees the document numbers,
  // so that the import can keep those in the file, and makes sure that what is found afterwards
  // came from the file.
  static void smazDoklady() {
    for (const char *s : {"delete from PojDavky", "delete from PojDoklady", "delete from PojVykony", "delete from PojVykony05",
                          "delete from PojLeciva", "delete from PojDiagnozy", "delete from PojNahrady"})
      sql(s);
  }
  void SetUp() override {
    DatabaseSuite::SetUp();
    smazDoklady();
    // The insurance rows refer to a patient by pacId and go before the patients.
    for (const char *s : {"delete from KartotekaPojisteni", "delete from Kartoteka", "delete from CisVZP_Vykony",
                          "delete from CisPojistovny where kodpoj = '111'", "delete from CisNahrady where kod in ('K1', 'K3')"})
      sql(s);
    sql("insert into CisPojistovny (kodpoj, nazev, iczico) values ('111', 'Pojišťovna', 0)");
    // Each code is paired with the value that stands for it in a batch file; kontext() must give
    // the same pairs.
    sql("insert into CisNahrady (kod, kodNah) values ('K1', 'A'), ('K3', 'B')");
    pacId = hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Novák"), .jmeno = QStringLiteral("Petr"),
                                             .rodCis = QStringLiteral("7103150005")});
    // Ties the number 7103150005 to the patient. The import has to find pacId again from the
    // insured number, and obraz() compares it.
    sql("insert into KartotekaPojisteni (pacId, cisPojist, kodPoj) values (?, '7103150005', '111')", {pacId});
  }

  /// Ambulatory care with its drugs, a referral voucher with its drugs and irregular care of two persons.
  void doklady() {
    // 1234 is ambulatory care and 1235 its drug document. The link is ldoklpo, which names the
    // lead's number; a lead carries its own number there.
    sql("insert into PojDoklady (id, pacId, rok, mesic, dokl, ldoklpo, typdok, charDok, icp, odb, stred, kodpoj, cispojist, "
        "minDat, maxDat, druhPojisteni) values (gen_random_uuid(), ?, 2024, 3, 1234, 1234, '01', '1', '12345678', '001', "
        "'123456', '111', '7103150005', '2024-03-14', '2024-03-15', '1'), (gen_random_uuid(), ?, 2024, 3, 1235, 1234, '03', "
        "'1', '12345678', '001', '123456', '111', '7103150005', '2024-03-15', '2024-03-15', '1')",
        {pacId, pacId});
    // The lines have fixed GUIDs so that the diagnoses below can name their line in idVyk.
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, bodyCiste, pma, porCis) values "
        "('00000000-0000-0000-0000-000000000011', 2024, 1234, '2024-03-14', '09513', 2, '001', 124, 0, 0, 1), "
        "('00000000-0000-0000-0000-000000000012', 2024, 1234, '2024-03-15', '09543', 1, '001', 30, 0, 0, 2)");
    // Type V belongs to a line and carries idVyk; types H and O belong to the document and leave
    // it null.
    sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (gen_random_uuid(), 2024, 1234, 'H', null, 'J069'), "
        "(gen_random_uuid(), 2024, 1234, 'V', '00000000-0000-0000-0000-000000000011', 'J069'), "
        "(gen_random_uuid(), 2024, 1234, 'O', null, 'I10')");
    sql("insert into PojNahrady (id, rok, dokl, typ, nah) values (gen_random_uuid(), 2024, 1234, 'H', 'K1')");
    sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, zvl, mno, cena, porCis) values "
        "(gen_random_uuid(), 2024, 1235, 1234, '2024-03-15', '1', '0012345', 'A', 1.5, 123.4, 1)");

    // The voucher 1240 and its drugs 1241 are for 8055121234, who has no card in Kartoteka, so
    // pacId stays null and must come back null. The requester's fields stand on the voucher alone.
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, charDok, icp, odb, stred, kodpoj, cispojist, "
        "icpZad, odbZad, stredZad, datZad, minDat, maxDat, druhPojisteni) values (gen_random_uuid(), 2024, 3, 1240, 1240, "
        "'06', '1', '12345678', '801', '123456', '111', '8055121234', '87654321', '002', '654321', '2024-03-10', "
        "'2024-03-12', '2024-03-12', '1'), (gen_random_uuid(), 2024, 3, 1241, 1240, '03', '1', '12345678', '801', "
        "'123456', '111', '8055121234', null, null, null, null, '2024-03-12', '2024-03-12', '1')");
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, bodyCiste, pma, porCis) values "
        "(gen_random_uuid(), 2024, 1240, '2024-03-12', '81111', 3, 0, 0, 0, 1)");
    sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (gen_random_uuid(), 2024, 1240, 'H', null, 'K30')");
    sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, zvl, mno, cena, porCis) values "
        "(gen_random_uuid(), 2024, 1241, 1240, '2024-03-12', '3', '0054321', null, 2, 40, 1)");

    // Irregular care has no insured number in its header; the persons are given line by line in
    // PojVykony05.
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, charDok, icp, odb, stred, kodpoj, minDat, maxDat, "
        "druhPojisteni) values (gen_random_uuid(), 2024, 3, 1250, 1250, '05', '1', '12345678', '001', '123456', '111', "
        "'2024-03-20', '2024-03-21', '1')");
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, bodyCiste, pma, porCis) values "
        "('00000000-0000-0000-0000-000000000051', 2024, 1250, '2024-03-20', '01021', 1, 0, 0, 0, 1), "
        "('00000000-0000-0000-0000-000000000052', 2024, 1250, '2024-03-21', '01021', 1, 0, 0, 0, 2)");
    sql("insert into PojVykony05 (id, rok, dokl, idVyk, cisPojist) values (gen_random_uuid(), 2024, 1250, "
        "'00000000-0000-0000-0000-000000000051', '7103150005'), (gen_random_uuid(), 2024, 1250, "
        "'00000000-0000-0000-0000-000000000052', '8055121234')");
    sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (gen_random_uuid(), 2024, 1250, 'V', "
        "'00000000-0000-0000-0000-000000000052', 'R51')");
    // Only the second person's line has a compensation, so the round trip also shows that it
    // returns to the right line.
    sql("insert into PojNahrady (id, rok, dokl, typ, idVyk, nah) values (gen_random_uuid(), 2024, 1250, 'V', "
        "'00000000-0000-0000-0000-000000000052', 'K3')");
  }

  // Kody and KodyNah are read in parallel, place by place: K1 goes with A and K3 with B.
  static TKontextZaznamu kontext() {
    TKontextZaznamu k;
    k.ic = "87654321";
    k.Kody = QStringList{"K1", "K3"};
    k.KodyNah = QStringList{"A", "B"};
    return k;
  }

  /// The billing run and its file for insurer 111; the documents are stamped with their batches.
  static QString vyexportuj(const QTemporaryDir &cil, TDatoveRozhrani dr) {
    THX_F_VYUC01_Nastaveni n;
    n.rok = 2024;
    // The four kinds that doklady() stores. A kind missing here would stay out of the file, and
    // the check for unstamped documents would fail.
    n.dokladyPoj = QStringList{"01", "03", "05", "06"};
    n.druhyPojisteni = QStringList{"1"};
    n.datVyuct = TDateTime::fromDate(2024, 4, 2);
    TRec_Sazby s;
    // The rate has to match the documents by insurer and kind of insurance and be valid in 2024;
    // here one rate valid from 2000 does for all five.
    s.Rec_CisSazby.kod_poj = "111";
    s.Rec_CisSazby.datz = TDateTime::fromDate(2000, 1, 1);
    s.Rec_CisSazby.sazBod = Currency(1);
    s.Rec_CisSazby.icz = "12345000";
    s.druhPoj = "1";
    s.stav = true;
    n.TabSazby << s;
    // The steps build on each other: load, sort by the chosen division, assemble the batches, and
    // write the assembled batches to the folder. EXPECT does not stop the helper, so a failed step
    // is reported and the path still returned.
    QList<TRec_MD_Doklad> d = NactiDoklady(db(), n);
    SetridDoklady(d, n.typDeleniDavek);
    TSestaveniDavek sd(db(), n, dr, {100, 999});
    EXPECT_TRUE(sd.SestavDavky(d, {}));
    THX_F_VYUC04_Nastaveni v;
    v.ExportovaneDavky = sd.PoleSestavenychDavek;
    v.CilDavek = cil.path();
    TZapisDavek z(db(), kontext(), dr);
    EXPECT_TRUE(z.ExportDavek(v, nullptr));
    return QDir(cil.path()).filePath("KDAVKA.111");
  }

  // Splits the path into the folder and file name the import expects. The duplicates range starts
  // at 900000, far from the file's 1234 to 1250, so a number from it is plain evidence that the
  // original was taken.
  static THX_F_DAVNAC02_Nastaveni nastaveni(const QString &soubor) {
    THX_F_DAVNAC02_Nastaveni n;
    n.cesta = QFileInfo(soubor).path();
    n.soubory = QStringList{QFileInfo(soubor).fileName()};
    n.duplicityOd = 900000;
    n.duplicityDo = 900099;
    return n;
  }
  // A new reader for each call, so nothing carries over from an earlier import. A refused file is
  // not reported by false but by EHX_NacteniDavek, which passes through to the test.
  static bool nacti(const THX_F_DAVNAC02_Nastaveni &n) {
    TNacteniDavek nd(db(), n, kontext());
    return nd.NactiSoubory();
  }

  /// The stored documents as text, without their GUIDs and batch stamps; sub-rows name their line by its place.
  static QString obraz() {
    // Six queries, each with a fixed order, give one text that can be compared as a whole.
    // Diagnoses and compensations use a left join because those of the whole document have no line
    // and would otherwise drop out.
    QStringList r;
    for (const char *dotaz :
         {"select rok, mesic, dokl, ldoklpo, typdok, charDok, icp, odb, stred, psymbol, pracoviste, kodpoj, cispojist, pacId, "
          "icpZad, odbZad, stredZad, datZad, minDat, maxDat, druhPojisteni from PojDoklady order by rok, dokl",
          "select rok, dokl, datVyk, kod, kva, zub, pocet, odb, body, bodyCiste, pma, porCis from PojVykony order by rok, "
          "dokl, porCis",
          "select rok, dokl, ldoklpo, datLec, typKod, kod, zvl, mno, cena, porCis from PojLeciva order by rok, dokl, porCis",
          "select d.rok, d.dokl, d.typ, d.dia, v.porCis from PojDiagnozy d left join PojVykony v on v.id = d.idVyk order by "
          "1, 2, 3, 4, 5",
          "select n.rok, n.dokl, n.typ, n.nah, v.porCis from PojNahrady n left join PojVykony v on v.id = n.idVyk order by "
          "1, 2, 3, 4, 5",
          "select p.rok, p.dokl, p.cisPojist, v.porCis from PojVykony05 p join PojVykony v on v.id = p.idVyk order by 1, 2, 4"}) {
      QSqlQuery q = hx::data::spust(db(), QString::fromLatin1(dotaz));
      while (q.next()) {
        QStringList s;
        // Null and an empty string both become an empty field here, so a change from one to the
        // other does not count as a difference.
        for (int i = 0; i < q.record().count(); ++i)
          s << q.value(i).toString();
        r << s.join('|');
      }
    }
    return r.join('\n');
  }
  // -1 stands for a query without a row and cannot be mistaken for a count.
  static qint32 pocet(const char *dotaz) {
    QSqlQuery q = hx::data::spust(db(), QString::fromLatin1(dotaz));
    return q.next() ? q.value(0).toInt() : -1;
  }

  qint32 pacId = 0;
};

// The expected state is the database before the export, not a list written into the test; whatever
// the writer and reader disagree on shows as a difference in the two texts.
TEST_F(NacteniDavek, AFileTheBillingRunWroteImportsBackToTheSameDocumentsUnderBothProcedureLayouts) {
  for (const TDatoveRozhrani dr : {DatoveRozhrani_DR62_012010, DatoveRozhrani_DR62_012025}) {
    SCOPED_TRACE(int(dr));
    smazDoklady();
    // Takes back the mark from the first release's import, which would otherwise satisfy the check
    // at the end of the second pass.
    sql("update Kartoteka set kontrolaPoj = null");
    doklady();
    QTemporaryDir cil;
    const QString soubor = vyexportuj(cil, dr);
    // Taken after the export, which has stamped the batches by then; obraz() leaves those stamps
    // out, so they do not disturb the comparison.
    const QString puvodni = obraz();
    ASSERT_EQ(pocet("select count(*) from PojDoklady where davka is null"), 0) << "every document went into the file";
    smazDoklady();

    ASSERT_TRUE(nacti(nastaveni(soubor)));
    EXPECT_EQ(obraz().toStdString(), puvodni.toStdString());
    // Of the two insured persons in the file only one has a card, hence one mark.
    EXPECT_EQ(pocet("select count(*) from Kartoteka where kontrolaPoj = 1"), 1) << "the linked patient is marked for a check";
  }
}

TEST_F(NacteniDavek, TakenNumbersGoToTheDuplicatesRangeAndRenumberingCountsOnFromTheRange) {
  doklady();
  QTemporaryDir cil;
  const QString soubor = vyexportuj(cil, DatoveRozhrani_DR62_012025);
  // Puts one occupied number into each range: 900005 into the one for duplicates and 510 into the
  // one for renumbering. Both imports must continue behind it, not start from the lower bound.
  sql("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid(), 2024, 900005, 900005, '01'), "
      "(gen_random_uuid(), 2024, 510, 510, '01')");

  // Every number of the file is taken now: the documents follow the highest number of the duplicates range.
  ASSERT_TRUE(nacti(nastaveni(soubor)));
  EXPECT_EQ(pocet("select count(*) from PojDoklady where dokl between 900006 and 900010"), 5);
  // The file has the 05 first, then the 06 with its drugs and the 01 with its drugs, so they get
  // 900006, 900007, 900008, 900009 and 900010. The drug document of the 01 is last and must point
  // to 900009, not to the 1234 in the file.
  EXPECT_EQ(pocet("select ldoklpo from PojDoklady where typdok = '03' and dokl = 900010"), 900009)
      << "the drug document hangs on its lead's new number";
  // The two lines of the ambulatory document moved to the new number with it.
  EXPECT_EQ(pocet("select count(*) from PojVykony where dokl = 900009"), 2);

  // The highest number in 500 to 599 is 510, so the five documents get 511 to 515 although 500 to
  // 509 are free. The centre given in the settings replaces the 123456 from the file.
  THX_F_DAVNAC02_Nastaveni n = nastaveni(soubor);
  n.precislovat = true;
  n.precislovatOd = 500;
  n.precislovatDo = 599;
  n.dokladyPriraditStredisku = true;
  n.stredisko = "777777";
  ASSERT_TRUE(nacti(n));
  EXPECT_EQ(pocet("select count(*) from PojDoklady where dokl between 511 and 515 and stred = '777777'"), 5);
  // The limit of 1000 leaves out the originals and the duplicates of the first import; 515 as the
  // highest shows that five numbers were used and no more.
  EXPECT_EQ(pocet("select max(dokl) from PojDoklady where dokl < 1000"), 515);
}

TEST_F(NacteniDavek, ADrugDocumentDatedInTheNextYearStaysInItsLeadsYearSoThatTheLinkHolds) {
  doklady();
  // Both lines of the lead move to the last day of 2024 and its drug to 2 January 2025, so taking
  // the year from each document's own dates would part them.
  sql("update PojVykony set datVyk = '2024-12-31' where dokl = 1234");
  sql("update PojLeciva set datLec = '2025-01-02' where dokl = 1235");
  QTemporaryDir cil;
  const QString soubor = vyexportuj(cil, DatoveRozhrani_DR62_012025);
  smazDoklady();
  ASSERT_TRUE(nacti(nastaveni(soubor)));
  // A document hangs on its lead by year and number: in another year it would belong to no lead and never be billed.
  EXPECT_EQ(pocet("select count(*) from PojDoklady l where l.typdok = '03' and not exists (select 1 from PojDoklady h "
                  "where h.rok = l.rok and h.dokl = l.ldoklpo and h.typdok <> '03')"),
            0);
  // Year and month in one number: 2024 * 100 + 12 is December 2024, the lead's month. The drug's
  // own date would give 202501.
  EXPECT_EQ(pocet("select rok * 100 + mesic from PojDoklady where typdok = '03' and ldoklpo = 1234"), 202412);
  // The drug line must carry the year of its document as well, because lines are found by year and
  // number, not by their date.
  EXPECT_EQ(pocet("select count(*) from PojLeciva l join PojDoklady d on d.rok = l.rok and d.dokl = l.dokl where "
                  "d.ldoklpo = 1234 and d.typdok = '03'"),
            1)
      << "the drug lines stay with their document";
}

TEST_F(NacteniDavek, AFullRangeRefusesTheDocumentInsteadOfKeepingANumberThatMayBeTaken) {
  doklady();
  QTemporaryDir cil;
  const QString soubor = vyexportuj(cil, DatoveRozhrani_DR62_012025);
  THX_F_DAVNAC02_Nastaveni n = nastaveni(soubor);
  n.precislovat = true;
  // 700 to 702 is three numbers for five documents. The tables are cleared below, so the range
  // runs out through this import alone.
  n.precislovatOd = 700;
  n.precislovatDo = 702;
  smazDoklady();
  try {
    nacti(n);
    FAIL() << "a full range must stop the import";
  } catch (const EHX_NacteniDavek &e) {
    EXPECT_TRUE(e.zprava().contains("KDAVKA.111")) << e.zprava().toStdString();
    EXPECT_TRUE(e.zprava().contains("vyčerpaná")) << e.zprava().toStdString();
    // The message names the number from the file, which the user can look up, and not one from the
    // range.
    EXPECT_TRUE(e.zprava().contains("doklad č. 1234")) << e.zprava().toStdString();
  }
  // The file's 05 and 06 with its drugs took the three numbers; the 01 comes last and is refused whole, its drug
  // document with it.
  EXPECT_EQ(pocet("select count(*) from PojDoklady where dokl between 700 and 702"), 3);
  EXPECT_EQ(pocet("select count(*) from PojDoklady where typdok = '01' or dokl not between 700 and 702"), 0);
  EXPECT_EQ(pocet("select count(*) from PojVykony where dokl not between 700 and 702"), 0);
}

// Unlike a range that runs out midway, a malformed line must stop the import before the first
// document is stored. Each case spoils one line of an otherwise good file and expects the message
// to name that line and the field or rule.
TEST_F(NacteniDavek, MalformedFilesAreRefusedNamingFileLineAndFieldAndNothingIsStored) {
  doklady();
  QTemporaryDir cil;
  // A real exported file serves as the base, cut into lines without their ends; the loop below
  // adds CR LF again when writing.
  QList<QByteArray> radky = TNacteniDavek::PrectiRadky(vyexportuj(cil, DatoveRozhrani_DR62_012025));
  smazDoklady();
  // Gives the index of the first line from od on that starts with the letter, or -1. The cases
  // look for V from the first A on, because the 05 and 06 documents come earlier and have V lines
  // of another layout.
  auto prvni = [&](char pismeno, int od = 0) {
    for (int i = od; i < radky.size(); ++i)
      if (radky[i].startsWith(pismeno))
        return i;
    return -1;
  };
  // The last V lies behind sound documents, so the case using it shows that a late fault also
  // keeps the earlier ones out.
  auto posledni = [&](char pismeno) {
    for (int i = int(radky.size()) - 1; i >= 0; --i)
      if (radky[i].startsWith(pismeno))
        return i;
    return -1;
  };
  // The message is checked against the index zmen returns, so a case that inserts a line must
  // return the place of the inserted one.
  struct Pripad {
    const char *nazev;
    std::function<int(QList<QByteArray> &)> zmen; ///< changes the lines, returns the line at fault (from 0)
    const char *ocekavano;
  };
  // In a V line of the 01 document index 0 is the letter, 1 to 8 the day, 9 to 13 the code and 14
  // the count, so an X at 14 spoils vpoc and a replacement of eight characters from 1 spoils vdat.
  // The last two cases copy a sound line to directly behind the batch header, where the line it
  // depends on has not come yet.
  const Pripad pripady[] = {
      {"count not a number", [&](QList<QByteArray> &r) { int i = prvni('V', prvni('A')); r[i][14] = 'X'; return i; }, "vpoc"},
      {"no such day", [&](QList<QByteArray> &r) { int i = prvni('V', prvni('A')); r[i].replace(1, 8, "32032024"); return i; },
       "vdat"},
      {"last document's line", [&](QList<QByteArray> &r) { int i = posledni('V'); r[i].replace(1, 8, "1503XX24"); return i; },
       "vdat"},
      {"document number", [&](QList<QByteArray> &r) { int i = prvni('A'); r[i].replace(1, 7, "12A4567"); return i; }, "hcid"},
      {"batch year", [&](QList<QByteArray> &r) { int i = prvni('D'); r[i].replace(16, 4, "20X4"); return i; }, "drok"},
      {"drug line cut short", [&](QList<QByteArray> &r) { int i = prvni('L'); r[i].chop(1); return i; }, "délku 44"},
      {"drug line without its header",
       [&](QList<QByteArray> &r) { int i = prvni('D') + 1; r.insert(i, r[prvni('L')]); return i; }, "nenásleduje"},
      {"drug header without its document",
       [&](QList<QByteArray> &r) { int i = prvni('D') + 1; r.insert(i, r[prvni('Z')]); return i; }, "nenásleduje"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    // A fresh copy, so that the faults do not add up from case to case.
    QList<QByteArray> r = radky;
    const int chybna = p.zmen(r);
    QFile f(QDir(cil.path()).filePath("KDAVKA.111"));
    // The same file is written over each time; Truncate keeps the end of a longer previous version
    // from staying behind.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray &l : r)
      f.write(l + "\r\n");
    // Closing writes out the buffered lines before the import opens the file.
    f.close();
    try {
      nacti(nastaveni(f.fileName()));
      ADD_FAILURE() << "the file must be refused";
    } catch (const EHX_NacteniDavek &e) {
      const std::string z = e.zprava().toStdString();
      // zmen counts from 0 and the message from 1.
      EXPECT_TRUE(e.zprava().contains(QStringLiteral("„KDAVKA.111“, řádek %1").arg(chybna + 1))) << z;
      EXPECT_TRUE(e.zprava().contains(QString::fromUtf8(p.ocekavano))) << z;
    }
    EXPECT_EQ(pocet("select count(*) from PojDoklady"), 0);
    // A case that did store something fails once and does not spoil the count of the next.
    smazDoklady();
  }
  try {
    nacti(nastaveni(QDir(cil.path()).filePath("KDAVKA.999")));
    ADD_FAILURE() << "a missing file must be refused";
  } catch (const EHX_NacteniDavek &e) {
    EXPECT_TRUE(e.zprava().contains("KDAVKA.999")) << e.zprava().toStdString();
  }
}

// Calls the readers with single records, without a file or the storing of documents, so the values
// can be checked in the document object itself.
TEST_F(NacteniDavek, ReadersRepriceFromTheCodebookNormaliseDrugCodesAndPlaceCompensations) {
  // Per piece 40 points and 1.5 in money, valid for 2024. The lines below have a count of 3, which
  // gives 120 points and 4.5.
  sql("insert into CisVZP_Vykony (kod, datz, datu, bod, ubo, pma) values ('09513', '2024-01-01', '2024-12-31', 40, 0.25, 1.5)");
  TKontextCteni k;
  k.Zaznamy = kontext();
  k.Ciselniky = db();
  TDokladPoj_01 d;
  // The literal is split by field: letter, day, code, count, department, diagnosis, points and a
  // last single character. The 17 in it are the points claimed by the file, which differ from the
  // codebook on purpose.
  const QByteArray vykon = "V" "15032024" "09513" "3" "001" "J069 " "   17" " ";
  const QByteArray neznamy = "V" "15032024" "09999" "3" "001" "J069 " "   17" " ";
  AddVykon_KDAVTXT(d, RozlozVetuKDAVTXT_Vykon_01(vykon), k);
  // Switched on only after the first line, so one document holds the line as the file gave it and
  // the same line repriced.
  k.Aktualizovat = true;
  AddVykon_KDAVTXT(d, RozlozVetuKDAVTXT_Vykon_01(vykon), k);
  AddVykon_KDAVTXT(d, RozlozVetuKDAVTXT_Vykon_01(neznamy), k);
  ASSERT_EQ(d.VykonyPocet, 3);
  EXPECT_EQ(d.Vykony[0].body, 17);
  EXPECT_EQ(d.Vykony[0].bodyCiste, 0);
  EXPECT_EQ(d.Vykony[1].body, 120);
  // 75 for three pieces is 25 each, 15 less than the full 40.
  EXPECT_EQ(d.Vykony[1].bodyCiste, 75);
  // The second argument is in ten-thousandths, so this is 4.5, three times 1.5.
  EXPECT_EQ(d.Vykony[1].pma, Currency::fromUnits(4, 5000));
  EXPECT_EQ(d.Vykony[2].body, 0) << "a code the codebook does not know on the day is priced at nothing";
  EXPECT_EQ(d.Zahlavi.BodyCelkem, 0) << "reading adds nothing to the totals";

  // The day decides the form. From 1 July 2006 a code is filled with zeros to seven places, so
  // 12345 becomes 0012345; a day earlier the leading zeros are removed instead, and a short code
  // such as 1234 is not filled up.
  const struct {
    const char *kod;
    TDateTime den;
    const char *ocekavany;
  } kody[] = {{"12345", TDateTime::fromDate(2006, 7, 1), "0012345"},
              {"0012345", TDateTime::fromDate(2006, 7, 1), "0012345"},
              {"0012345", TDateTime::fromDate(2006, 6, 30), "12345"},
              {"1234", TDateTime::fromDate(2006, 6, 30), "1234"}};
  for (const auto &c : kody)
    EXPECT_EQ(NormalizujKodLeciva(c.kod, c.den), c.ocekavany) << c.kod;

  // Two compensations of one insured number fill that number's lines in turn; an unknown code fills none.
  TDokladPoj_05 p;
  // The first and third lines belong to the same person and the second to another, who has no
  // compensation.
  for (const char *rod : {"7103150005", "8055121234", "7103150005"})
    AddVykon_KDAVTXT(p, RozlozVetuKDAVTXT_Vykon_05(QByteArray("V" "15032024") + rod + "01021" "     " " "), TKontextCteni{});
  // B is translated to K3 and takes the person's first line. Z has no code and must not use up a
  // line, so A, translated to K1, still finds the third line free.
  for (const char *n : {"N7103150005B  ", "N7103150005Z  ", "N7103150005A  "})
    AddNahrada_KDAVTXT(p, RozlozVetuKDAVTXT_Nahrada_05(QByteArray(n).left(13)), k);
  EXPECT_EQ(p.Vykony[0].nah, "K3");
  EXPECT_EQ(p.Vykony[1].nah, "");
  EXPECT_EQ(p.Vykony[2].nah, "K1");

  TRec_KDAV_CommDavka davka;
  davka.drok = 2024;
  davka.dmes = 3;
  // O and P set the document's character to 2 and 1. X is not known, and the value already in the
  // header has to survive it, which is why one is put there first.
  for (const auto &[znak, ocekavany] : {std::pair{"O", "2"}, std::pair{"P", "1"}, std::pair{"X", "puvodni"}}) {
    TDokladPoj_01 h;
    h.Zahlavi.Rec_PojDoklady.charDok = "puvodni";
    davka.char_ = znak;
    TRec_KDAV_Doklad_01 a;
    a.typ = "A";
    a.hcid = 7;
    SetZahlavi_KDAVTXT(h, PrevedKDAVNaKDAVTXT_Doklad_01(a), davka);
    EXPECT_EQ(h.Zahlavi.Rec_PojDoklady.charDok, ocekavany) << znak;
    EXPECT_EQ(h.Zahlavi.Rec_PojDoklady.dokl, 7);
  }
}

// Each part fills a document, passes it through the writer's record and reads that into a second,
// empty document. Prices are left to the codebooks, so a value found there cannot simply have been
// copied from the first document.
TEST_F(NacteniDavek, TransportVoucherAndRegistrationRecordsReadBackWhatTheWritersWrote) {
  // The common SetUp does not clear these two codebooks, so rows with the same codes are removed
  // before the test's own go in.
  sql("delete from CisVZP_Doprava where kod = '12'");
  sql("delete from CisVZP_PZT where kod = '0012345'");
  sql("insert into CisVZP_Doprava (kod, datz, datu, bod, cen) values ('12', '2024-01-01', '2024-12-31', 10, 5)");
  sql("insert into CisVZP_PZT (kod, datz, datu, uhr1) values ('0012345', '2024-01-01', '2024-12-31', 99.5)");
  TKontextCteni k;
  k.Zaznamy = kontext();
  k.Ciselniky = db();
  // Lines and aids are then priced from the rows just inserted, per piece and by the day of the
  // care.
  k.Aktualizovat = true;
  TRec_KDAV_CommDavka davka;
  davka.drok = 2024;
  davka.dmes = 3;
  davka.char_ = "P";

  // Transport: the line takes the day of the transport and the tariff's points and price.
  TDokladPoj_34 t;
  // A reference into t, so the fields set below go straight into the document that is written.
  TRec_PojDoklady34 &h34 = t.Zahlavi.Rec_PojDoklady34;
  h34.dokl = 55;
  h34.kodpoj = "111";
  h34.cispojist = "7103150005";
  h34.datTrans = TDateTime::fromDate(2024, 3, 9);
  h34.odkudObec = "Brno";
  h34.kamObec = "Praha";
  h34.imobilniPacient = true;
  // The line gets no day of its own. After reading it has 9 March, which can come only from the
  // header's datTrans.
  TRec_PojVykony v34;
  v34.kod = "12";
  v34.pocet = 2;
  t.AddVykon(v34);
  TDokladPoj_34 t2;
  // The header goes first: the line read after it takes its day from there, and that day also
  // chooses the tariff.
  SetZahlavi_KDAVTXT_DR62_042018(t2, PrevedKDAVNaKDAVTXT_Doklad_34_DR62_042018(ZahlaviDokladu34(t, 1, false, kontext())), davka);
  AddVykon_KDAVTXT(t2, GetVykon_KDAVTXT(t, 0), k);
  EXPECT_EQ(t2.Zahlavi.Rec_PojDoklady34.dokl, 55);
  EXPECT_EQ(t2.Zahlavi.Rec_PojDoklady34.odkudObec, "Brno");
  EXPECT_EQ(t2.Zahlavi.Rec_PojDoklady34.kamObec, "Praha");
  EXPECT_TRUE(t2.Zahlavi.Rec_PojDoklady34.imobilniPacient);
  ASSERT_EQ(t2.VykonyPocet, 1);
  EXPECT_EQ(t2.Vykony[0].datVyk, h34.datTrans);
  // Two pieces at 10 points and 5 in money give 20 and 10.
  EXPECT_EQ(t2.Vykony[0].body, 20);
  EXPECT_EQ(t2.Vykony[0].pma, Currency(10));

  // Trips: a patient of another insurer comes back with that insurer and without the number it was written without.
  TDokladPoj_36 j;
  j.Zahlavi.Rec_PojDoklady36.kodpoj = "111";
  j.Zahlavi.Rec_PojDoklady36.kodDop = "12";
  // The same trip twice, once for a patient of insurer 211 and once without an insurer of his own,
  // where the document's 111 holds.
  for (const char *poj : {"211", ""}) {
    TRec_PojVykony36 v;
    v.datVyk = TDateTime::fromDate(2024, 3, 10);
    v.cisPojist = "8055121234";
    v.kodPoj = QString::fromLatin1(poj);
    v.pocet = 3;
    v.cilObec = "Praha";
    j.AddVykon(v);
  }
  // Only the lines pass through records here, so the second header is filled by hand. Its kodDop
  // is needed, because the trip's price is looked up by that code.
  TDokladPoj_36 j2;
  j2.Zahlavi.Rec_PojDoklady36.kodpoj = "111";
  j2.Zahlavi.Rec_PojDoklady36.kodDop = "12";
  for (qint32 i = 0; i < 2; ++i)
    AddVykon_KDAVTXT_DR62_012010(j2, PrevedKDAVNaKDAVTXT_Vykon_36_DR62_012010(VykonDokladu36_DR62_012010(j, i)), k);
  ASSERT_EQ(j2.VykonyPocet, 2);
  EXPECT_EQ(j2.Vykony[0].kodPoj, "211");
  // The record for a patient of another insurer is written without the number, so it cannot come
  // back; the second trip keeps it.
  EXPECT_EQ(j2.Vykony[0].cisPojist, "");
  EXPECT_EQ(j2.Vykony[1].kodPoj, "");
  EXPECT_EQ(j2.Vykony[1].cisPojist, "8055121234");
  EXPECT_EQ(j2.Vykony[1].cilObec, "Praha");
  // Three pieces at the 10 points of code 12.
  EXPECT_EQ(j2.Vykony[1].body, 30) << "the tariff of the document's transport code";

  // Registrations and an optical aids voucher.
  TDokladPoj_80 r;
  r.Zahlavi.Rec_PojDoklady.dokl = 1300;
  r.Zahlavi.Rec_PojDoklady.kodpoj = "211";
  TRec_PojVykony80 v80;
  v80.datVyk = TDateTime::fromDate(2024, 3, 1);
  v80.cisPojist = "8055121234";
  v80.prijmeni = "Nováková";
  v80.jmeno = "Jana";
  r.AddVykon(v80);
  TDokladPoj_80 r2;
  SetZahlavi_KDAVTXT(r2, GetZahlavi_KDAVTXT(r, false, kontext()), davka);
  AddVykon_KDAVTXT(r2, GetVykon_KDAVTXT(r, 0));
  EXPECT_EQ(r2.Zahlavi.Rec_PojDoklady.dokl, 1300);
  EXPECT_EQ(r2.Zahlavi.Rec_PojDoklady.kodpoj, "211");
  // Never set in r: it comes from the P in the batch header, as for the other kinds.
  EXPECT_EQ(r2.Zahlavi.Rec_PojDoklady.charDok, "1");
  ASSERT_EQ(r2.VykonyPocet, 1);
  EXPECT_EQ(r2.Vykony[0].prijmeni, "Nováková");
  EXPECT_EQ(r2.Vykony[0].datVyk, v80.datVyk);

  TDokladPoj_12 b;
  b.Zahlavi.Rec_PojDoklady12.datVyd = TDateTime::fromDate(2024, 3, 4);
  b.Zahlavi.Rec_PojDoklady12.cispojist = "7103150005";
  TRec_PojLeciva m;
  m.kod = "0012345";
  // The price of 50 is there to be replaced: the codebook has 99.5 for this code.
  m.cena = Currency(50);
  b.AddPomucka(m);
  TDokladPoj_12 b2;
  SetZahlavi_KDAVTXT(b2, GetZahlavi_KDAVTXT(b, 1), davka);
  AddPomucka_KDAVTXT(b2, GetPomucka_KDAVTXT(b, 0), k);
  EXPECT_EQ(b2.Zahlavi.Rec_PojDoklady12.cispojist, "7103150005");
  ASSERT_EQ(b2.PomuckyPocet, 1);
  // An aid has no day in its own record and gets the day of issue from the voucher's header, so
  // here too the header is read first.
  EXPECT_EQ(b2.Pomucky[0].datLec, b.Zahlavi.Rec_PojDoklady12.datVyd);
  EXPECT_EQ(b2.Pomucky[0].cena, Currency::fromUnits(99, 5000)) << "one piece at the codebook's price";
}

// ChybaNastaveniNacteni returns the message for the first fault and names its field through pole;
// an empty text means that the settings are good.
TEST_F(NacteniDavek, WrongSettingsAreRefusedInTheWindowsOrderBeforeAnythingIsRead) {
  sql("delete from CisPracoviste where kod = 'AMB'");
  sql("delete from CisStrediska where kod in ('100001', '100002')");
  sql("insert into CisPracoviste (kod, naz) values ('AMB', 'Ambulance')");
  // Both centres exist, but 100002 ended with 2023. Checked on 31 March 2024 it gets the same
  // message as a centre that does not exist.
  sql("insert into CisStrediska (kod, datz, datu) values ('100001', '2024-01-01', '9999-12-31'), ('100002', '2020-01-01', '2023-12-31')");
  const TDateTime den = TDateTime::fromDate(2024, 3, 31);
  // Settings without a fault. Each case spoils one thing in a fresh copy, so the message it gets
  // can belong to nothing else.
  const auto platne = [] {
    THX_F_DAVNAC02_Nastaveni n;
    n.duplicityOd = 1;
    n.duplicityDo = 10;
    n.soubory = QStringList{"KDAVKA.111"};
    return n;
  };
  struct Pripad {
    std::function<void(THX_F_DAVNAC02_Nastaveni &)> zmen;
    TPoleNacteni pole;
    const char *zprava;
  };
  // An empty value and a wrong one have separate messages: a workplace not filled in against one
  // not in the codebook, a lower bound left at 0 against a range of 9 to 5. The bounds for
  // renumbering are checked only in cases that switch it on.
  const Pripad pripady[] = {
      {[](auto &n) { n.dokladyPriraditPracovisti = true; }, TPoleNacteni::Pracoviste, "Pracoviště musí být vyplněné!"},
      {[](auto &n) { n.dokladyPriraditPracovisti = true; n.pracoviste = "XYZ"; }, TPoleNacteni::Pracoviste,
       "Zadané pracoviště neexistuje!"},
      {[](auto &n) { n.dokladyPriraditStredisku = true; n.stredisko = "100002"; }, TPoleNacteni::Stredisko,
       "Zadané středisko neexistuje!"},
      {[](auto &n) { n.dokladyPriraditPSymbolu = true; }, TPoleNacteni::PSymbol, "Pomocný symbol musí být vyplněný!"},
      {[](auto &n) { n.precislovat = true; n.precislovatDo = 5; }, TPoleNacteni::PrecislovatOd,
       "Dolní mez číselné řady pro přečíslování dokladů musí být zadaná!"},
      {[](auto &n) { n.precislovat = true; n.precislovatOd = 9; n.precislovatDo = 5; }, TPoleNacteni::PrecislovatOd,
       "Chybně zadaná číselná řada pro přečíslování dokladů!"},
      {[](auto &n) { n.duplicityDo = 0; }, TPoleNacteni::DuplicityDo,
       "Horní mez číselné řady pro přečíslování duplicitních dokladů musí být zadaná!"},
      {[](auto &n) { n.soubory.clear(); }, TPoleNacteni::Soubory, "Alespoň jeden soubor musí být vybraný!"},
  };
  for (const Pripad &p : pripady) {
    THX_F_DAVNAC02_Nastaveni n = platne();
    p.zmen(n);
    // Starts as no field, so the expected one must have been set by the call and not left from the
    // case before.
    TPoleNacteni pole = TPoleNacteni::Zadne;
    EXPECT_EQ(ChybaNastaveniNacteni(db(), n, den, pole), QString::fromUtf8(p.zprava));
    EXPECT_EQ(pole, p.pole) << p.zprava;
  }
  THX_F_DAVNAC02_Nastaveni n = platne();
  n.dokladyPriraditPracovisti = true;
  n.pracoviste = "AMB";
  n.dokladyPriraditStredisku = true;
  n.stredisko = "100001";
  TPoleNacteni pole;
  EXPECT_EQ(ChybaNastaveniNacteni(db(), n, den, pole), QString()) << "a valid workplace and a centre valid on the day";
}

// What the import does not take is passed over and named, a document with the count of its lines, never taken in
// silence.
TEST_F(NacteniDavek, ARequesterCentreComesFromTheVoucherAndDocumentsOfAnotherBatchTypeAreSkippedAndNamed) {
  TRec_KDAV_Davka d;
  d.typ = "D";
  d.char_ = "P";
  d.dico = "12345000";
  d.dpob = "1200";
  d.drok = 2024;
  d.dmes = 3;
  TRec_KDAV_Doklad_06 e;
  e.typ = "E";
  e.ecid = 501;
  e.ecpo = "111";
  e.eico = "12345678";
  e.erod = "8055121234";
  // The requester's centre travels as a number in the voucher and is stored as text in stredZad,
  // which happens here with the ecdz setting on.
  e.ecdz = 654321;
  TRec_KDAV_Vykon_06 v;
  v.typ = "V";
  v.vdat = TDateTime::fromDate(2024, 3, 12);
  v.vkod = "81111";
  v.vpoc = 1;
  TRec_KDAV_Doklad_01 a;
  a.typ = "A";
  a.hcid = 502;
  TRec_KDAV_Vykon_01 v01;
  v01.typ = "V";
  v01.vdat = TDateTime::fromDate(2024, 3, 12);
  v01.vkod = "09513";
  v01.vpoc = 1;
  QTemporaryDir cil;
  QFile f(QDir(cil.path()).filePath("KDAVKA.111"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // One file holds three batches, each with its own header. d is reused and only its type changes,
  // so the reader has to change its rules at every D line.
  d.dtyp = "90";
  f.write(SestavVetuKDAVTXT_Davka(PrevedKDAVNaKDAVTXT_Davka(d)).veta + "\r\n");
  f.write(SestavVetuKDAVTXT_Doklad_06(PrevedKDAVNaKDAVTXT_Doklad_06(e)).veta + "\r\n");
  f.write(SestavVetuKDAVTXT_Vykon_06(PrevedKDAVNaKDAVTXT_Vykon_06(v)).veta + "\r\n");
  d.dtyp = "05"; // an A record has no document in a batch of irregular care: it and its lines are passed over
  f.write(SestavVetuKDAVTXT_Davka(PrevedKDAVNaKDAVTXT_Davka(d)).veta + "\r\n");
  f.write(SestavVetuKDAVTXT_Doklad_01(PrevedKDAVNaKDAVTXT_Doklad_01(a)).veta + "\r\n");
  f.write(SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v01)).veta + "\r\n");
  f.write(SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v01)).veta + "\r\n");
  // A batch of a document kind the import does not take (aid vouchers), a voucher with its aid line.
  d.dtyp = "12";
  f.write(SestavVetuKDAVTXT_Davka(PrevedKDAVNaKDAVTXT_Davka(d)).veta + "\r\n");
  // Two short raw lines, not built by a writer. They are passed over with the batch and must not
  // be refused as malformed.
  f.write("B0000001\r\nM0000002\r\n");
  f.close();
  THX_F_DAVNAC02_Nastaveni n = nastaveni(f.fileName());
  // Without it set the test could not expect 654321 in stredZad; nastaveni() leaves it at its
  // default.
  n.ecdz = true;
  // The reader is kept here instead of using nacti(), because the list of what was passed over is
  // read from it after the import.
  TNacteniDavek nd(db(), n, kontext());
  // Passing something over is no failure: the result is still true, and the caller learns the rest
  // from Vynechane.
  ASSERT_TRUE(nd.NactiSoubory());
  EXPECT_EQ(pocet("select count(*) from PojDoklady where dokl = 501 and typdok = '06' and stredZad = '654321'"), 1);
  EXPECT_EQ(pocet("select count(*) from PojDoklady"), 1);
  // The single line is the voucher's; the two V lines under the A record went with their document.
  EXPECT_EQ(pocet("select count(*) from PojVykony"), 1);
  EXPECT_EQ(nd.Vynechane, QStringList({QString::fromUtf8("Soubor „KDAVKA.111“, řádek 5: doklad věty A v dávce typu „05“ se "
                                                         "nenačítá, ani jeho další věty (2)."),
                                       QString::fromUtf8("Soubor „KDAVKA.111“, řádek 9: věta B (doklad, který se "
                                                         "nenačítá), ani jeho další věty (1).")}));
}

} // namespace
