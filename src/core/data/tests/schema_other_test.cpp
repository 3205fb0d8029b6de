// The tables without row records, the server functions and the document-line views of the database.
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

#include <map>

namespace {

class SchemaOther : public hx::testing::DatabaseSuite {
protected:
  static void exec(const QString &sql) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
  }

  static QVariant value(const QString &sql) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
    return q.next() ? q.value(0) : QVariant();
  }

  /// The rows of a query as "a|b|c" texts, NULL shown as "~".
  static QStringList rows(const QString &sql) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
    QStringList out;
    while (q.next()) {
      QStringList cells;
      for (int i = 0; i < q.record().count(); ++i)
        cells << (q.isNull(i) ? QStringLiteral("~") : q.value(i).toString());
      out << cells.join('|');
    }
    return out;
  }
};

TEST_F(SchemaOther, TablesHaveTheirColumnsAndTypes) {
  // column -> udt name as PostgreSQL reports it
  const std::map<QString, std::map<QString, QString>> tabulky = {
      {"cisnalezyukony",
       {{"id", "uuid"}, {"nazev", "varchar"}, {"poradi", "int4"}, {"neaktivni", "int2"}, {"vychozi", "int2"}}},
      {"cisobjednaciknihypracovnidoba",
       {{"id", "uuid"}, {"objednaciknihaid", "uuid"}, {"tyden", "int2"}, {"den", "int2"}, {"od", "timestamp"},
        {"do", "timestamp"}, {"datum", "timestamp"}}},
      {"smskomunikacevazba",
       {{"smsid", "uuid"}, {"vazbaid", "uuid"}, {"vznikvazby", "timestamp"}, {"typvazby", "varchar"}}},
      {"elzadanky_definice", {{"id", "uuid"}, {"obsahdefinice", "text"}}},
      {"cislabnclp",
       {{"id", "int4"}, {"klic", "varchar"}, {"nazev", "varchar"}, {"njedn", "varchar"}, {"formrm", "varchar"},
        {"formh", "varchar"}}},
      {"cislabblokynclp", {{"id", "uuid"}, {"kodnclp", "varchar"}, {"blokid", "uuid"}}},
      {"tzprava",
       {{"id", "int4"}, {"rodcis", "varchar"}, {"okruh_mudr", "varchar"}, {"pacid", "int4"}, {"ttt", "text"}}},
      {"cenikvyr", {{"id", "uuid"}, {"cenid", "uuid"}, {"kodlab", "varchar"}, {"cena", "numeric"}}},
      {"cenikmat", {{"id", "uuid"}, {"cenid", "uuid"}, {"kodmat", "varchar"}, {"mnoz", "numeric"}}},
  };
  for (const auto &[tabulka, sloupce] : tabulky) {
    SCOPED_TRACE(tabulka.toStdString());
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare("select column_name, udt_name from information_schema.columns "
                          "where table_schema = 'public' and table_name = ?"));
    q.addBindValue(tabulka);
    ASSERT_TRUE(q.exec());
    std::map<QString, QString> skutecne;
    while (q.next())
      skutecne[q.value(0).toString()] = q.value(1).toString();
    EXPECT_EQ(skutecne, sloupce);
  }
  // The widths the screens and files rely on.
  EXPECT_EQ(value("select character_maximum_length from information_schema.columns "
                  "where table_name = 'cisnalezyukony' and column_name = 'nazev'").toInt(), 100);
  EXPECT_EQ(value("select character_maximum_length from information_schema.columns "
                  "where table_name = 'smskomunikacevazba' and column_name = 'typvazby'").toInt(), 100);
  EXPECT_EQ(value("select character_maximum_length from information_schema.columns "
                  "where table_name = 'cislabblokynclp' and column_name = 'kodnclp'").toInt(), 5);
}

TEST_F(SchemaOther, RowsGoInAsTheWindowsWriteThem) {
  // The e-request editor appends a definition without a key; the planner writes a day row with "do".
  exec("insert into ElZadanky_Definice (obsahDefinice) values ('<eZadanka/>')");
  EXPECT_EQ(value("select obsahDefinice from ElZadanky_Definice limit 1").toString(), "<eZadanka/>");
  exec("insert into CisObjednaciKnihyPracovniDoba (id, objednaciKnihaId, od, \"do\", datum) values "
       "(gen_random_uuid(), '{11111111-2222-3333-4444-555555555555}', '1899-12-30 08:00', '1899-12-30 12:30', "
       "'2024-05-06')");
  EXPECT_EQ(value("select to_char(\"do\", 'HH24:MI') from CisObjednaciKnihyPracovniDoba").toString(), "12:30");
  // One link per SMS: a second link of the same message is refused.
  exec("insert into SMSKomunikaceVazba values ('{aaaaaaaa-0000-0000-0000-000000000001}', gen_random_uuid(), "
       "LOCALTIMESTAMP, 'Objednavky')");
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec("insert into SMSKomunikaceVazba values ('{aaaaaaaa-0000-0000-0000-000000000001}', "
                      "gen_random_uuid(), LOCALTIMESTAMP, 'Objednavky')"));
  EXPECT_FALSE(q.exec("insert into CisLabNCLP (klic) values ('01234'), ('01234')"));
}

TEST_F(SchemaOther, FullDateTimeTextKeepsMilliseconds) {
  EXPECT_EQ(value("select UplnyDatumCas('2024-03-05 07:08:09.012')").toString(), "05.03.2024 07:08:09:012");
  EXPECT_EQ(value("select UplnyDatumCas('1999-12-31 23:59:59.999')").toString(), "31.12.1999 23:59:59:999");
  EXPECT_EQ(value("select length(UplnyDatumCas('0005-01-01 00:00:00'))").toInt(), 23);
  EXPECT_TRUE(value("select UplnyDatumCas(null)").isNull());
}

TEST_F(SchemaOther, SessionUserIsFoundInUsersWithoutRegardToCase) {
  exec("delete from Users");
  EXPECT_EQ(value("select GetUserName()").toString(), value("select current_user").toString());
  EXPECT_TRUE(value("select GetUserID()").isNull());
  exec("insert into Users (UserName, prijmeni) values (upper(current_user), 'Zkušební')");
  const QString jmeno = value("select upper(current_user)").toString();
  EXPECT_EQ(value("select GetUserName()").toString(), jmeno);
  EXPECT_EQ(value("select GetUserID()"), value("select UserID from Users"));
  EXPECT_EQ(value("select GetUserIdGuid()").toString(), value("select UserIdGuid from Users").toString());
  exec("delete from Users");
}

TEST_F(SchemaOther, PointRateFallsBackFromDoctorAndSpecialtyToTheInsurer) {
  exec("delete from CisSazby");
  exec("insert into CisSazby (kod_poj, datz, datu, kod_icl, kod_odb, sazBod, sazBodProvize, sazBodDoprava) values "
       "('111', '2024-01-01', '9999-12-31', null, null, 1.00, 0.10, 0.50),"
       "('111', '2024-01-01', '9999-12-31', '12345678', null, 1.10, 0.20, 0.60),"
       "('111', '2024-01-01', '9999-12-31', null, '001', 1.20, null, 0.70),"
       "('111', '2024-01-01', '9999-12-31', '12345678', '001', 1.30, 0.40, null),"
       "('111', '2023-01-01', '2023-12-31', null, null, 0.90, 0.09, 0.45)");
  struct Pripad {
    const char *icl, *odb, *typ, *den, *sloupec;
    double sazba;
  } const pripady[] = {
      {"12345678", "001", "01", "2024-05-01", "sazBod", 1.30},        // doctor and specialty
      {"12345678", "002", "01", "2024-05-01", "sazBod", 1.10},        // doctor, any specialty
      {"87654321", "001", "01", "2024-05-01", "sazBod", 1.20},        // specialty, any doctor
      {"87654321", "002", "01", "2024-05-01", "sazBod", 1.00},        // the insurer alone
      {"87654321", "002", "01", "2023-06-30", "SAZBOD", 0.90},        // the row valid on the day
      {"87654321", "001", "36", "2024-05-01", "sazBod", 0.70},        // transport takes the transport rate
      {"12345678", "001", "34", "2024-05-01", "sazBod", 0.00},        // stored empty counts as 0
      {"87654321", "001", "36", "2024-05-01", "sazBodProvize", 0.00}, // commission rate is never switched
      {"12345678", "002", "01", "2024-05-01", "sazBodProvize", 0.20},
      {"87654321", "002", "01", "2022-01-01", "sazBod", 0.00},        // no row
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(std::string(p.icl) + " " + p.odb + " " + p.typ + " " + p.den + " " + p.sloupec);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("select GetSaz_CisSazby('111', '%1', '%2', '%3', '%4', '%5')")
                               .arg(p.icl, p.odb, p.typ, p.den, p.sloupec))
                         .toDouble(),
                     p.sazba);
  }
  EXPECT_DOUBLE_EQ(value("select GetSaz_CisSazby('211', '12345678', '001', '01', '2024-05-01', 'sazBod')").toDouble(),
                   0.0);
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec("select GetSaz_CisSazby('111', '', '', '01', '2024-05-01', 'sazKap')"));
}

TEST_F(SchemaOther, DrugRatingsOfBothPositiveLists) {
  exec("delete from CisVZP_AMBULEKY");
  exec("insert into CisVZP_AMBULEKY (kod, datz, datu, pl, kat, kat_pocet) values "
       "('0000001', '2024-01-01', '9999-12-31', 1, 'A', 1), ('0000002', '2024-01-01', '9999-12-31', 0, 'A', 2),"
       "('0000003', '2024-01-01', '9999-12-31', 0, 'B', 3), ('0000004', '2024-01-01', '9999-12-31', 0, 'C', 2),"
       "('0000005', '2024-01-01', '9999-12-31', 0, 'C', 4), ('0000006', '2023-01-01', '2023-12-31', 1, 'A', 1)");
  const char *const vzp[][2] = {{"0000001", "1"}, {"0000002", "2"}, {"0000003", "3"}, {"0000004", "4"},
                                {"0000005", "0"}, {"0000006", "0"}, {"0000009", "0"}};
  for (const auto &p : vzp)
    EXPECT_EQ(value(QStringLiteral("select GetHodnoceniPL_VZP('%1', '2024-06-01')").arg(p[0])).toString(), p[1])
        << p[0];

  exec("delete from PozitivniListy");
  exec("delete from CisSUKL_HrazeneLP");
  exec("delete from CisSUKL_NehrazeneLP");
  exec("insert into PozitivniListy (id, atc, kod, poradi, pozitivniList, datz, datu) values "
       "(gen_random_uuid(), 'C09AA05', '0100001', 1, 1, '2024-01-01', '9999-12-31')");
  exec("insert into CisSUKL_HrazeneLP (id, kod, datz, datu, atc) values "
       "(gen_random_uuid(), '0100001', '2024-01-01', '9999-12-31', 'C09AA05'),"
       "(gen_random_uuid(), '0100002', '2024-01-01', '9999-12-31', 'C09AA05'),"
       "(gen_random_uuid(), '0100003', '2024-01-01', '9999-12-31', 'N02BE01')");
  exec("insert into CisSUKL_NehrazeneLP (id, kod, datz, datu, atc) values "
       "(gen_random_uuid(), '0200001', '2024-01-01', '9999-12-31', 'C09AA05')");
  // code, practice rating, positive mark, negative mark
  const char *const pzl[][4] = {{"0100001", "1", "1", "0"},
                                {"0100002", "0", "0", "1"},
                                {"0200001", "0", "0", "1"},
                                {"0100003", "-1", "0", "0"}};
  for (const auto &p : pzl) {
    SCOPED_TRACE(p[0]);
    EXPECT_EQ(rows(QStringLiteral("select GetHodnoceniPL_CisSUKL('%1', '2024-06-01'), JePozitivniLek('%1', "
                                  "'2024-06-01'), JeNegativniLek('%1', '2024-06-01')")
                       .arg(p[0])),
              QStringList(QStringLiteral("%1|%2|%3").arg(p[1], p[2], p[3])));
  }
  // Before the list was valid, nothing is rated.
  EXPECT_EQ(value("select GetHodnoceniPL_CisSUKL('0100001', '2023-06-01')").toInt(), -1);
}

// Documents of one fictional patient and of a transport document without one.
class DocumentViews : public SchemaOther {
protected:
  static void SetUpTestSuite() {
    SchemaOther::SetUpTestSuite();
    hx::testing::VlozPacienta(db(), {.id = 501, .prijmeni = QStringLiteral("Nováková"), .jmeno = QStringLiteral("Jana"),
                                     .rodCis = QStringLiteral("8001011230"), .kodPoj = QStringLiteral("111"),
                                     .pohlavi = QStringLiteral("F"), .datNar = QDate(1980, 1, 1),
                                     .tObec = QStringLiteral("Písek")});
    hx::testing::VlozPacienta(db(), {.id = 502, .prijmeni = QStringLiteral("Dvořák"), .jmeno = QStringLiteral("Petr"),
                                     .rodCis = QStringLiteral("7507071239"), .kodPoj = QStringLiteral("201"),
                                     .pohlavi = QStringLiteral("M"), .datNar = QDate(1975, 7, 7),
                                     .tObec = QStringLiteral("Tábor")});
    const char *const sql[] = {
        "insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj) values "
        "(502, '2020-01-01', '9999-12-31', '9912345678', '201')",
        "insert into CisVZP_Vykony (kod, datz, datu, naz) values "
        "('01021', '2023-01-01', '2023-12-31', 'Komplexní vyšetření 2023'),"
        "('01021', '2024-01-01', '9999-12-31', 'Komplexní vyšetření')",
        "insert into CisVZP_Doprava (kod, datz, datu, naz) values ('31', '2020-01-01', '9999-12-31', 'Sanitka')",
        "insert into CisVZP_HVLP (kod, datz, datu, naz) values ('0012345', '2020-01-01', '9999-12-31', 'Lék')",
        "insert into CisVZP_PZT (kod, datz, datu, naz) values ('0050001', '2020-01-01', '9999-12-31', 'Pomůcka')",
        // 1: valid 01 with a valid and an invalid line, 2: its drug document, 3: invalid 06,
        // 4: 36 with the patient, 5: 36 without a patient, 6: a 14 document with an aid line
        "insert into PojDoklady (id, pacId, pracoviste, ordinace, rok, mesic, dokl, ldoklpo, typdok, icp, odb, "
        "stred, kodpoj, cispojist, maxDat, davka, neplatny) values "
        "('{00000000-0000-0000-0000-000000000001}', 501, 'PR1', 'ORD1', 2024, 3, 1, 1, '01', '12345678', "
        "'001', 'S1', '111', '8001011230', '2024-03-04', 7, 0),"
        "('{00000000-0000-0000-0000-000000000002}', 501, 'PR1', 'ORD1', 2024, 3, 2, 1, '01', '12345678', "
        "'001', 'S1', '111', '8001011230', '2024-03-04', 7, null),"
        "('{00000000-0000-0000-0000-000000000003}', 501, 'PR1', 'ORD1', 2024, 3, 3, 3, '06', '12345678', "
        "'001', 'S1', '111', '8001011230', '2024-03-05', null, 1),"
        "('{00000000-0000-0000-0000-000000000004}', 501, 'PR1', 'ORD2', 2024, 3, 4, 4, '36', '12345678', "
        "'001', 'S2', '111', '8001011230', '2024-03-06', null, 0),"
        "('{00000000-0000-0000-0000-000000000005}', 0, 'PR1', 'ORD2', 2024, 3, 5, 5, '36', '12345678', "
        "'001', 'S2', '111', '', '2024-03-07', null, 0),"
        "('{00000000-0000-0000-0000-000000000006}', 501, 'PR1', 'ORD1', 2024, 3, 6, 6, '14', '12345678', "
        "'001', 'S1', '111', '8001011230', '2024-03-08', null, 0)",
        "insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, bodyCiste, pma, neplatny) values "
        "('{10000000-0000-0000-0000-000000000001}', 2024, 1, '2024-03-04', '01021', 1, '001', 600, 590, 0, 0),"
        "('{10000000-0000-0000-0000-000000000002}', 2024, 1, '2024-03-04', '01021', 1, '001', 600, 590, 0, 1),"
        "('{10000000-0000-0000-0000-000000000003}', 2024, 3, '2024-03-05', '01021', 1, '001', 600, 590, 0, 0),"
        "('{10000000-0000-0000-0000-000000000004}', 2024, 4, '2024-03-06', '31', 12, null, 80, 80, 0, null),"
        "('{10000000-0000-0000-0000-000000000005}', 2024, 5, '2024-03-07', '31', 20, null, 90, 90, 0, 0),"
        "('{10000000-0000-0000-0000-000000000006}', 2024, 5, '2024-03-07', '31', 5, null, 10, 10, 0, 0),"
        "('{10000000-0000-0000-0000-000000000007}', 2024, 5, '2024-03-07', '31', 3, null, 15, 15, 0, 0)",
        "insert into PojVykony36 (id, rok, dokl, idVyk, cisPojist, kodPoj) values "
        "(gen_random_uuid(), 2024, 5, '{10000000-0000-0000-0000-000000000005}', '9912345678', '201'),"
        "(gen_random_uuid(), 2024, 5, '{10000000-0000-0000-0000-000000000006}', '', '201'),"
        "(gen_random_uuid(), 2024, 5, '{10000000-0000-0000-0000-000000000007}', '8001011230', '111')",
        "insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, cena, neplatny) values "
        "('{20000000-0000-0000-0000-000000000001}', 2024, 2, 1, '2024-03-04', '1', '0012345', 2, 150.5, 0),"
        "('{20000000-0000-0000-0000-000000000002}', 2024, 6, 6, '2024-03-08', '3', '0050001', 1, 800, 0)",
    };
    for (const char *s : sql) {
      QSqlQuery q(db());
      if (!q.exec(QString::fromUtf8(s)))
        ADD_FAILURE() << s << "\n" << q.lastError().text().toStdString();
    }
  }
};

TEST_F(DocumentViews, TreatmentsCarryTheInsuredNumberOfTheirSource) {
  EXPECT_EQ(rows("select typDok, cisPojist, to_char(dat, 'DD.MM.'), dokNeplatny, radNeplatny from V_PojOsetreni "
                 "order by dat, typDok, coalesce(radNeplatny, 0), coalesce(dokNeplatny, -1), cisPojist"),
            QStringList({"01|8001011230|04.03.|~|0", // the drug line, with the document's number
                         "01|8001011230|04.03.|0|0", "01|8001011230|04.03.|0|1", "06|8001011230|05.03.|1|0",
                         "36|8001011230|06.03.|0|~",
                         // transport without a patient: the lines that name an insured person of their own
                         "36|8001011230|07.03.|0|0", "36|9912345678|07.03.|0|0",
                         "14|8001011230|08.03.|0|0"}));
}

TEST_F(DocumentViews, AnalysisTakesValidLinesWithTheirPatient) {
  EXPECT_EQ(rows("select pac_pacid, dok_typdok, dok_dokl, rad_kod, pac_cispojist, pac_prijmeni, dok_ordinace, "
                 "to_char(dok_datum, 'DD.MM.') from V_DokRadPac order by dok_dokl, rad_dat, pac_pacid"),
            QStringList({"501|01|1|01021|8001011230|Nováková|ORD1|04.03.",
                         "501|36|4|31|8001011230|Nováková|ORD2|06.03.",
                         // found by birth number and by an insurance period
                         "501|36|5|31|8001011230|Nováková|ORD2|07.03.",
                         "502|36|5|31|9912345678|Dvořák|ORD2|07.03."}));
}

TEST_F(DocumentViews, DocumentLinesCarryTheirHeaderAndCodebookName) {
  EXPECT_EQ(rows("select dok_dokl, rad_typKod, rad_kod, rad_naz, rad_mno::text, rad_odb, rad_body::text, "
                 "rad_zum::text, rad_neplatny from V_PojDokladyRadky where dok_pacId = 501 "
                 "order by rad_datRad, rad_typKod nulls first, rad_kod, dok_dokl, rad_neplatny"),
            QStringList({"1|~|01021|Komplexní vyšetření|1|001|600|~|0",
                         "1|~|01021|Komplexní vyšetření|1|001|600|~|1",
                         "2|1|0012345|Lék|2||~|150.5000|0",
                         "3|~|01021|Komplexní vyšetření|1|001|600|~|0",
                         "4|~|31|Sanitka|12|~|80|~|~", // a transport document names the transport code
                         "6|3|0050001|Pomůcka|1||~|800.0000|0"}));
  // The invoice allocation sums every line of a batch, invalid ones too.
  EXPECT_EQ(rows("select dok_stred, dok_ordinace, sum(rad_body)::text, sum(rad_zum)::text from V_PojDokladyRadky "
                 "where dok_rok = 2024 and dok_davka = 7 group by dok_stred, dok_ordinace"),
            QStringList("S1|ORD1|1200|150.5000"));
}

TEST_F(DocumentViews, ContractCodesTakeTheNameOfTheirFirstOrLastDay) {
  exec("delete from CisSmluvniKody");
  exec("insert into CisSmluvniKody (id, datz, datu, kodPoj, typkod, kod) values "
       "(1, '2023-06-01', '2024-06-30', '111', 'VYK', '01021'), (2, '2022-01-01', '2024-03-01', '111', 'VYK', '01021'),"
       "(3, '2024-01-01', '9999-12-31', null, 'DOP', '31'), (4, '2024-01-01', '9999-12-31', null, 'HVL', '9999999'),"
       "(5, '2024-01-01', '9999-12-31', null, 'XYZ', '1')");
  EXPECT_EQ(rows("select id, kod, typKodTri, naz from V_CisSmluvniKody order by id"),
            QStringList({"1|01021|0|Komplexní vyšetření 2023", "2|01021|0|Komplexní vyšetření", "3|31|5|Sanitka",
                         "4|9999999|1|~"}));
}

} // namespace
