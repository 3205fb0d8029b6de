// Tests of the SQL literals and condition builders, on their own and against a real PostgreSQL.
#include "core/common/HX_U_FCE_SQL.h"
#include "core/common/podminky.h"

#include "testing/pgtest.h"

#include "tisk.h"

#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

// A function, not a global: the day numbers of the value type are not ready during static initialisation.
TDateTime okamzik() { return TDateTime::fromDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45)); }

TEST(SqlLiteraly, Priklady) {
  NastavFormatSQL();
  EXPECT_EQ(FormatujSQLRetezec(QStringLiteral("ABC")), QStringLiteral("'ABC'"));
  EXPECT_EQ(FormatujSQLRetezec(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
  EXPECT_EQ(FormatujSQLRetezec(QString()), QStringLiteral("''"));
  EXPECT_EQ(FormatujSQLDatum(okamzik()), QStringLiteral("'2024-03-05'"));
  EXPECT_EQ(FormatujSQLDatum(TDateTime::fromDate(2025, 1, 1)), QStringLiteral("'2025-01-01'"));
  EXPECT_EQ(FormatujSQLDatumCas(okamzik()), QStringLiteral("'2024-03-05 14:07:09'"));
  EXPECT_EQ(FormatujSQLDatumCasMs(okamzik()), QStringLiteral("'2024-03-05 14:07:09.045'"));
  EXPECT_EQ(FormatujSQLCas(okamzik()), QStringLiteral("'14:07:09'"));
  EXPECT_EQ(FormatujSQLCislo(1234.5), QStringLiteral("1234.50"));
  EXPECT_EQ(FormatujSQLCislo(0), QStringLiteral("0.00"));
  EXPECT_EQ(FormatujSQLCislo(-0.5), QStringLiteral("-0.50"));
  EXPECT_EQ(FormatujSQLCislo(1234567.891), QStringLiteral("1234567.89"));
  EXPECT_EQ(FormatujSQLCislo(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NULL"));
  EXPECT_EQ(FormatujSQLCastka(Currency::fromRaw(123456)), QStringLiteral("12.35"));
  EXPECT_EQ(FormatujSQLCastka(Currency::fromRaw(-125)), QStringLiteral("-0.01"));
  EXPECT_EQ(FormatujSQLGuid(QUuid()), QStringLiteral("'{00000000-0000-0000-0000-000000000000}'"));
  EXPECT_EQ(FormatujSQLGuid(QUuid::fromString(QStringLiteral("a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11"))),
            QStringLiteral("'{A0EEBC99-9C0B-4EF8-BB6D-6BB9BD380A11}'"));
  EXPECT_EQ(FormatDataServeru, QStringLiteral("yyyy-mm-dd"));
  EXPECT_EQ(FormatDatumCasServeru, QStringLiteral("yyyy-mm-dd HH:MM:SS"));
  EXPECT_EQ(FormatCasuServeru, QStringLiteral("HH:MM:SS"));
}

// A bound condition as the literal one it stands for: each placeholder replaced by its value as a text literal.
QString jakoLiteral(const TPodminka &p) {
  QString t;
  qsizetype i = 0;
  for (const QChar c : p.sql)
    t += c == QLatin1Char('?') && i < p.hodnoty.size() ? FormatujSQLRetezec(p.hodnoty.at(i++).toString()) : QString(c);
  return t;
}

TEST(SqlPodminky, Rozsahy) {
  struct Pripad {
    const char *rozsah;
    const char *text;  // PodminkaRozsahuText on col, read as literals
    const char *cislo; // PodminkaRozsahuCislo on col
  } const pripady[] = {
      {"2020-2022,2024", "((col >= '2020' and col <= '2022') or (col = '2024'))",
       "((col >= '2020' and col <= '2022') or (col = '2024'))"},
      {"1-5,7", "((col >= '1' and col <= '5') or (col = '7'))", "((col >= '1' and col <= '5') or (col = '7'))"},
      {",,7,", "((col = '7'))", "((col = '7'))"},
      {"", "", ""},
      {",,,", "", ""},
      {"5-", "((col = '5-'))", "((col = '5-'))"},
      {"-5", "((col = '-5'))", "((col = '-5'))"},
      {"1-5-7", "((col = '1-5-7'))", "((col = '1-5-7'))"},
      {"1 - 5", "((col >= '1 ' and col <= ' 5'))", "((col >= '1' and col <= '5'))"},
      {"1, 7", "((col = '1') or (col = ' 7'))", "((col = '1') or (col = '7'))"},
      {"O'N", "((col = 'O''N'))", "((col = 'O''N'))"},
      {"1 or 1=1", "((col = '1 or 1=1'))", "((col = '1 or 1=1'))"},
      {"%1-%2", "((col >= '%1' and col <= '%2'))", "((col >= '%1' and col <= '%2'))"},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.rozsah);
    EXPECT_EQ(jakoLiteral(PodminkaRozsahuText(QString::fromUtf8(p.rozsah), QStringLiteral("col"))), QString::fromUtf8(p.text));
    EXPECT_EQ(jakoLiteral(PodminkaRozsahuCislo(QString::fromUtf8(p.rozsah), QStringLiteral("col"))),
              QString::fromUtf8(p.cislo));
  }
}

TEST(SqlPodminky, KontrolaRozsahuCisel) {
  QString chyba;
  EXPECT_TRUE(ZkontrolujRozsahCisel(QStringLiteral("1-5, 7,,"), chyba));
  EXPECT_TRUE(chyba.isEmpty());
  EXPECT_TRUE(ZkontrolujRozsahCisel(QString(), chyba));
  for (const char *spatne : {"5-", "1-5-7", "x", "1;2", "1.5", "-5"}) {
    SCOPED_TRACE(spatne);
    EXPECT_FALSE(ZkontrolujRozsahCisel(QString::fromUtf8(spatne), chyba));
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Chybně zadaný rozsah „") + QString::fromUtf8(spatne) + QStringLiteral("“")));
  }
}

TEST(SqlPodminky, KontrolaRozsahuKodu) {
  QString chyba;
  EXPECT_TRUE(ZkontrolujRozsahKodu(QStringLiteral("140010,140015-140020,,AMB'1"), chyba));
  EXPECT_TRUE(chyba.isEmpty());
  for (const char *spatne : {"5-", "-5", "1-2-3", "A, - "}) {
    SCOPED_TRACE(spatne);
    EXPECT_FALSE(ZkontrolujRozsahKodu(QString::fromUtf8(spatne), chyba));
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Chybně zadaný rozsah „"))) << chyba.toStdString();
  }
}

TEST(SqlPodminky, SeparatorsAloneAreRefusedNotTakenAsNoRestriction) {
  for (const char *jenOddelovace : {",,,", " , , ", ","}) {
    SCOPED_TRACE(jenOddelovace);
    QString chyba;
    EXPECT_FALSE(ZkontrolujRozsahKodu(QString::fromUtf8(jenOddelovace), chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("neobsahuje žádnou položku"))) << chyba.toStdString();
    chyba.clear();
    EXPECT_FALSE(ZkontrolujRozsahCisel(QString::fromUtf8(jenOddelovace), chyba));
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Chybně zadaný rozsah „"))) << chyba.toStdString();
  }
}

TEST(SqlPodminky, RozsahyJakoVazaneHodnoty) {
  struct Pripad {
    const char *rozsah;
    const char *sql;
    QVariantList hodnoty;
  } const pripady[] = {
      {"", "", {}},
      {"111", "((k = ?))", {QStringLiteral("111")}},
      {"111,207-217,,222", "((k = ?) or (k >= ? and k <= ?) or (k = ?))",
       {QStringLiteral("111"), QStringLiteral("207"), QStringLiteral("217"), QStringLiteral("222")}},
      {"1-2-3", "((k = ?))", {QStringLiteral("1-2-3")}},
      {"5-,-5", "((k = ?) or (k = ?))", {QStringLiteral("5-"), QStringLiteral("-5")}},
      {",,,", "", {}},
      {"O'N-P", "((k >= ? and k <= ?))", {QStringLiteral("O'N"), QStringLiteral("P")}},
      {"$1-$2;--", "((k >= ? and k <= ?))", {QStringLiteral("$1"), QStringLiteral("$2;")}},
  };
  for (const Pripad &p : pripady) {
    const TPodminka c = PodminkaRozsahuText(QString::fromLatin1(p.rozsah), QStringLiteral("k"));
    EXPECT_EQ(c.sql, QString::fromLatin1(p.sql)) << p.rozsah;
    EXPECT_EQ(c.hodnoty, p.hodnoty) << p.rozsah;
  }
  EXPECT_EQ(PodminkaRozsahuCislo(QStringLiteral("1, 5 - 10,x"), QStringLiteral("d")).hodnoty,
            (QVariantList{QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("x")}));
  EXPECT_EQ(PodminkaSeznamuGuid({QUuid()}, QStringLiteral("id")).hodnoty,
            (QVariantList{QStringLiteral("{00000000-0000-0000-0000-000000000000}")}));
  TPodminky v;
  v.pridej(PodminkaRozsahuText(QString(), QStringLiteral("a")));
  v.pridej(QStringLiteral("(b = ?)"), {2});
  v.pridej(PodminkaSeznamu({QStringLiteral("x"), QStringLiteral("y")}, QStringLiteral("c")));
  const TPodminka s = v.spoj();
  EXPECT_EQ(s.sql, QStringLiteral("((b = ?) and ((c = ?) or (c = ?)))"));
  EXPECT_EQ(s.hodnoty, (QVariantList{2, QStringLiteral("x"), QStringLiteral("y")}));
  EXPECT_TRUE(TPodminky().spoj().prazdna());
}

TEST(SqlPodminky, SeznamyASpojeni) {
  EXPECT_EQ(jakoLiteral(PodminkaSeznamu({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("kod"))),
            QStringLiteral("((kod = 'A') or (kod = 'B'))"));
  EXPECT_EQ(jakoLiteral(PodminkaSeznamu({QStringLiteral("d'Artagnan")}, QStringLiteral("jmeno"))),
            QStringLiteral("((jmeno = 'd''Artagnan'))"));
  EXPECT_TRUE(PodminkaSeznamu({}, QStringLiteral("kod")).prazdna());
  EXPECT_EQ(jakoLiteral(PodminkaSeznamuGuid({QUuid()}, QStringLiteral("id"))),
            QStringLiteral("((id = '{00000000-0000-0000-0000-000000000000}'))"));
  EXPECT_EQ(SpojPodminky({QStringLiteral("(rok = 1)"), QStringLiteral("(mesic = 2)")}, 0),
            QStringLiteral("((rok = 1) and (mesic = 2))"));
  EXPECT_EQ(SpojPodminky({QStringLiteral("(rok = 1)"), QStringLiteral("(mesic = 2)")}, 1),
            QStringLiteral("((rok = 1) or (mesic = 2))"));
  EXPECT_EQ(SpojPodminky({QStringLiteral("a = 1")}), QStringLiteral("(a = 1)"));
  EXPECT_EQ(SpojPodminky({}), QString());
}

TEST(SqlPodminky, CarkovySeznamARozsah) {
  EXPECT_EQ(PridejDoCarkovehoSeznamu(QStringLiteral("1-"), QStringLiteral("5")), QStringLiteral("1-5"));
  EXPECT_EQ(PridejDoCarkovehoSeznamu(QStringLiteral("1,2"), QStringLiteral("3")), QStringLiteral("1,2,3"));
  EXPECT_EQ(PridejDoCarkovehoSeznamu(QStringLiteral("1,"), QStringLiteral("3")), QStringLiteral("1,3"));
  EXPECT_EQ(PridejDoCarkovehoSeznamu(QString(), QStringLiteral("3")), QStringLiteral("3"));
  EXPECT_TRUE(JeVRozsahu(QStringLiteral("10"), QStringLiteral("1-5")));
  EXPECT_FALSE(JeVRozsahu(QStringLiteral("6"), QStringLiteral("1-5")));
  EXPECT_TRUE(JeVRozsahu(QStringLiteral("7"), QStringLiteral("1-5,7")));
  EXPECT_FALSE(JeVRozsahu(QStringLiteral("7"), QString()));
  EXPECT_FALSE(JeVRozsahu(QStringLiteral("a"), QStringLiteral("A-Z")));
}

// The literals as the server reads them, and as the QPSQL driver itself would write them.
class SqlNaServeru : public hx::testing::DatabaseSuite {
protected:
  QVariant vyber(const QString &vyraz) {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("select ") + vyraz) || !q.next()) {
      ADD_FAILURE() << vyraz.toStdString() << ": " << q.lastError().text().toStdString();
      return {};
    }
    return q.value(0);
  }
};

TEST_F(SqlNaServeru, TextyJakoOvladac) {
  const QString texty[] = {QStringLiteral("O'Neil"),        QStringLiteral("a\\b"),     QStringLiteral("\\'"),
                           QStringLiteral("'; drop table x; --"), QStringLiteral("E'\\x41'"), QStringLiteral("Žluťoučký kůň"),
                           QStringLiteral("%1 $$ $a$ \" ''"),     QString(),                 QStringLiteral("\n\t\r")};
  for (const QString &t : texty) {
    SCOPED_TRACE(t.toStdString());
    QSqlField pole(QStringLiteral("x"), QMetaType(QMetaType::QString));
    pole.setValue(t.isNull() ? QString(QLatin1String("")) : t);
    EXPECT_EQ(FormatujSQLRetezec(t), db().driver()->formatValue(pole));
    EXPECT_EQ(vyber(FormatujSQLRetezec(t)).toString(), t);
  }
  EXPECT_EQ(vyber(FormatujSQLRetezec(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))).toString(),
            QStringLiteral("ab"));
}

TEST_F(SqlNaServeru, DatumyCislaAGuid) {
  EXPECT_EQ(vyber(FormatujSQLDatum(okamzik()) + QStringLiteral("::date")).toDate(), QDate(2024, 3, 5));
  EXPECT_EQ(vyber(FormatujSQLDatumCasMs(okamzik()) + QStringLiteral("::timestamp(3)")).toDateTime(),
            QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45)));
  EXPECT_EQ(vyber(FormatujSQLDatumCas(okamzik()) + QStringLiteral("::timestamp(3)")).toDateTime(),
            QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
  EXPECT_EQ(vyber(FormatujSQLCas(okamzik()) + QStringLiteral("::time")).toTime(), QTime(14, 7, 9));
  // The server's date order does not matter to ISO literals.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("set DateStyle = 'SQL, DMY'")));
  EXPECT_TRUE(vyber(FormatujSQLDatum(TDateTime::fromDate(2025, 1, 2)) + QStringLiteral("::date = make_date(2025, 1, 2)")).toBool());
  ASSERT_TRUE(q.exec(QStringLiteral("set DateStyle = 'ISO, MDY'")));
  EXPECT_TRUE(vyber(FormatujSQLDatum(TDateTime::fromDate(2025, 1, 2)) + QStringLiteral("::date = make_date(2025, 1, 2)")).toBool());
  EXPECT_TRUE(vyber(FormatujSQLCislo(-1234.5) + QStringLiteral(" = -1234.50::numeric")).toBool());
  EXPECT_TRUE(vyber(FormatujSQLCastka(Currency::fromRaw(123456)) + QStringLiteral(" = 12.35::numeric(19,4)")).toBool());
  const QUuid g = QUuid::createUuid();
  EXPECT_EQ(vyber(FormatujSQLGuid(g) + QStringLiteral("::uuid::text")).toString(), g.toString(QUuid::WithoutBraces));
}

TEST_F(SqlNaServeru, PodminkyVybiraji) {
  auto pocet = [&](const QString &zdroj, const TPodminka &p) {
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("select count(*) from ") + zdroj + QStringLiteral(" where ") + p.sql))
      return -1;
    for (const QVariant &h : p.hodnoty)
      q.addBindValue(h);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
  };
  const QString davky = QStringLiteral("generate_series(0, 12) as t(davka)");
  EXPECT_EQ(pocet(davky, PodminkaRozsahuCislo(QStringLiteral("1-5,7"), QStringLiteral("davka"))), 6);
  EXPECT_EQ(pocet(davky, PodminkaRozsahuCislo(QStringLiteral(" 10 - 12 "), QStringLiteral("davka"))), 3);
  TPodminky obe;
  obe.pridej(PodminkaRozsahuCislo(QStringLiteral("1-10"), QStringLiteral("davka")));
  obe.pridej(PodminkaRozsahuCislo(QStringLiteral("5-12"), QStringLiteral("davka")));
  EXPECT_EQ(pocet(davky, obe.spoj()), 6);
  // A value that is no number is refused by the server, never read as 0 or as SQL.
  EXPECT_EQ(pocet(davky, PodminkaRozsahuCislo(QStringLiteral("1 or 1=1"), QStringLiteral("davka"))), -1);
  EXPECT_EQ(pocet(davky, PodminkaRozsahuCislo(QStringLiteral("x"), QStringLiteral("davka"))), -1);
  EXPECT_EQ(pocet(QStringLiteral("(values ('2019'), ('2020'), ('2021'), ('2024'), ('2025')) as t(rok)"),
                  PodminkaRozsahuText(QStringLiteral("2020-2022,2024"), QStringLiteral("rok"))),
            3);
}

// Every typed list, hostile ones among them, selects with its values bound exactly the rows its quoted literals
// selected, and no typed character reaches the statement.
TEST_F(SqlNaServeru, VazanyRozsahVybiraJakoLiteral) {
  const QString tabulka = QStringLiteral(
      "(values ('111'), ('207'), ('211'), ('222'), ('5-'), ('-5'), ('1-5-7'), (' 7'), ('O''N'), ('a\\b'), ('$1'), "
      "('x;--'), ('Žluť'), ('2020'), ('2024')) as t(kod)");
  const char *const rozsahy[] = {"111,207-211,222", "5-,-5,1-5-7", "1, 7", "O'N", "O'N-P", "a\\b", "\\",
                                 "$1", "$1-$2", "x;--", "'; drop table x; --", "Žluť,Ž-Žz", ",,,", "",
                                 "2020-2022,2024", "' or '1'='1", "%,_", "1-5-7-"};
  const auto radky = [&](const QString &podminka, const QVariantList &hodnoty) {
    QSqlQuery q(db());
    const QString prikaz = QStringLiteral("select kod from ") + tabulka +
                           (podminka.isEmpty() ? QString() : QStringLiteral(" where ") + podminka) +
                           QStringLiteral(" order by kod");
    EXPECT_TRUE(q.prepare(prikaz)) << q.lastError().text().toStdString();
    for (const QVariant &h : hodnoty)
      q.addBindValue(h);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString() << " " << prikaz.toStdString();
    QStringList v;
    while (q.next())
      v << q.value(0).toString();
    return v;
  };
  for (const char *r : rozsahy) {
    const QString rozsah = QString::fromUtf8(r);
    SCOPED_TRACE(r);
    const TPodminka b = PodminkaRozsahuText(rozsah, QStringLiteral("kod"));
    EXPECT_EQ(radky(b.sql, b.hodnoty), radky(jakoLiteral(b), {}));
    EXPECT_FALSE(b.sql.contains(QLatin1Char('\'')));
    for (const QVariant &h : b.hodnoty)
      EXPECT_FALSE(b.sql.contains(h.toString())) << h.toString().toStdString();
    const TPodminka s = PodminkaSeznamu(rozsah.split(QLatin1Char(',')), QStringLiteral("kod"));
    EXPECT_EQ(radky(s.sql, s.hodnoty), radky(jakoLiteral(s), {}));
  }
}

} // namespace
