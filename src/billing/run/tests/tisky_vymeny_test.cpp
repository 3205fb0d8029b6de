// The exchange prints on the report engine: the error protocol by doctor with the doctor's current name and the
// counts, and the wrong insured numbers of a check-file import.
#include "billing/run/tisky_vymeny.h"

#include "core/data/HX_U_DM.h"
#include "print/sablona.h"
#include "testing/pgtest.h"

namespace {

using namespace hx::tisk;

// Prepares two reports from in-memory rows and compares the texts that would be printed. Rows go
// into a TPametovyDataset, which is offered to the template under a name through TZdrojDat;
// TSestavovac then lays out the pages and texty flattens them into one list in page order. The
// source is given only the dataset's address, so the dataset has to live until the report is
// prepared.
QStringList texty(const TPripravenaSestava &r) {
  QStringList out;
  for (const TPripravenaStrana &s : r.strany)
    for (const TPolozka &p : s.polozky)
      if (p.druh == TPolozka::Text)
        out << p.radky.join(u' ');
  return out;
}

class TiskyVymeny : public hx::testing::DatabaseSuite {
protected:
  static void sql(const char *prikaz) { hx::data::spust(db(), QString::fromUtf8(prikaz)); }
};

TEST_F(TiskyVymeny, TheErrorProtocolPrintsByDoctorWithTheCurrentNameAndCounts) {
  sql("delete from Chyby");
  sql("delete from CisLekari where kod_icl in ('11112222', '33334444')");
  // The first name ended on 31 December 2020 and the second has no end, so a print dated 1 May
  // 2024 has to show the second.
  sql("insert into CisLekari (kod_icl, datz, datu, naz) values ('11112222', '2000-01-01', '2020-12-31', 'MUDr. Stará'), "
      "('11112222', '2021-01-01', null, 'MUDr. Nová')");
  // Document 2 is inserted before document 1 and the doctors are interleaved, so the order in the
  // print cannot come from the order of insertion.
  sql("insert into Chyby (protId, icp, doklad, kodChyby, popisChyby, chyba, opraveno) values ('P', '11112222', 2, '12209', "
      "'Duplicitní doklad', 0, 0), ('P', '33334444', 7, '10101', 'Chybný kód', 0, 0), ('P', '11112222', 1, '12209', "
      "'Duplicitní doklad', 0, 0), ('P', null, 9, '1', 'Dávka', 0, 0)");
  TPametovyDataset ds;
  hx::billing::NactiDataTiskuChyb(db(), TDateTime::fromDate(2024, 5, 1), ds);
  // Four rows went in; the one with a null icp drops out, which leaves three.
  ASSERT_EQ(ds.pocetRadku(), 3) << "a row without a doctor is not printed";

  TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_Chyby"), &ds);
  const TSablona t = nactiSablonu(hx::billing::SablonaSestavyVymeny(QStringLiteral("R_Chyby")));
  const QStringList s = texty(TSestavovac(t, &zdroj, {{QStringLiteral("NadpisSestavy"), QStringLiteral("Přehled chyb")}}).priprav());
  // The search compares whole texts, so the heading must match exactly, and a missing one gives
  // -1, which the ASSERT below catches.
  const qsizetype lekar1 = s.indexOf(QStringLiteral("Lékař 11112222 MUDr. Nová"));
  // This doctor has no row in CisLekari, so the heading is the bare code with no name after it.
  const qsizetype lekar2 = s.indexOf(QStringLiteral("Lékař 33334444"));
  ASSERT_GE(lekar1, 0) << s.join('|').toStdString();
  ASSERT_GT(lekar2, lekar1) << s.join('|').toStdString();
  EXPECT_LT(s.indexOf("1", lekar1), s.indexOf("2", lekar1)) << "documents in order within the doctor";
  // Doctor 11112222 has documents 1 and 2, the other only document 7: counts of 2 and 1, and a
  // total of 3.
  EXPECT_EQ(s.count(QStringLiteral("Počet chyb lékaře: 2")), 1);
  EXPECT_EQ(s.count(QStringLiteral("Počet chyb lékaře: 1")), 1);
  EXPECT_TRUE(s.contains(QStringLiteral("Celkem chyb: 3")));
  EXPECT_TRUE(s.contains(QStringLiteral("Přehled chyb")));
}

TEST_F(TiskyVymeny, TheWrongInsuredNumbersPrintWithTheirCount) {
  // The names given here fix the column order, and the rows below list their values in the same
  // order.
  TPametovyDataset ds({QStringLiteral("cisPojist"), QStringLiteral("pracoviste")});
  // An empty workplace must not keep the row from being printed or counted.
  ds.pridej({QStringLiteral("7103150005"), QString()});
  ds.pridej({QStringLiteral("8055121234"), QStringLiteral("AMB1")});
  TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_DOK07_ChybnaCisPojist"), &ds);
  const TSablona t = nactiSablonu(hx::billing::SablonaSestavyVymeny(QStringLiteral("DOK07_ChybnaCisPojist")));
  const QStringList s = texty(TSestavovac(t, &zdroj, {}).priprav());
  for (const char *o : {"7103150005", "8055121234", "AMB1", "Počet chybných čísel pojištěnců: 2"})
    EXPECT_TRUE(s.contains(QString::fromUtf8(o))) << o << " in " << s.join('|').toStdString();
}

} // namespace
