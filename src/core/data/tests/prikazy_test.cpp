// Statements of the data layer: values as the driver reads and writes them, statements prepared once and
// executed once per call, whole results, a table that changes under a prepared statement, writes held back for
// the commit.
#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/davka_radku.h"
#include "core/data/odpoved_predem.h"
#include "core/data/prikazy.h"
#include "core/data/records_lines.h"
#include "core/data/records_vzp.h"
#include "codebook_fixture.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QThread>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <atomic>
#include <functional>
#include <cmath>
#include <limits>

namespace {

class Prikazy : public hx::testing::CodebookSuite {
protected:
  QSqlDatabase db() const { return dm.ADO_Spojeni(); }
  QVariant jedna(const QString &sql, const QVariantList &hodnoty = {}) {
    QSqlQuery q = hx::data::spust(db(), sql, hodnoty);
    return q.next() ? q.value(0) : QVariant();
  }
  /// A connection of its own over a table of its own, made and filled.
  QSqlDatabase spojeniSTabulkou(const QString &nazev, const QString &tabulka, const QString &radky) {
    QSqlDatabase c = database().open(nazev);
    hx::data::spust(c, QStringLiteral("create table ") + tabulka);
    hx::data::spust(c, radky);
    return c;
  }
  /// The same statement run by the driver itself.
  QSqlQuery ovladacem(const QString &sql, const QVariantList &hodnoty = {}) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (const QVariant &v : hodnoty)
      q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return q;
  }
};

bool stejne(const QVariant &a, const QVariant &b) {
  if (a.typeId() != b.typeId() || a.isNull() != b.isNull())
    return false;
  if (a.typeId() == QMetaType::Double && std::isnan(a.toDouble()))
    return std::isnan(b.toDouble());
  return a == b;
}

TEST_F(Prikazy, ValuesReadAsTheDriverReadsThem) {
  const char *const vyrazy[] = {
      "true", "false", "(-7)::smallint", "2147483647", "(-5)::bigint", "9223372036854775807::bigint",
      "1.25::numeric", "123.4567::numeric(19,4)", "12345678901234.5::numeric", "'NaN'::numeric",
      "'-Infinity'::numeric", "2.5::float4", "1e300::float8", "'Infinity'::float8", "'Žluťoučký kůň'::varchar",
      "E'a\\\\b''c'::text", "'z'::char(3)", "'ab'::\"char\"", "'foo'::name", "5::oid",
      "timestamp '2024-03-05 14:07:09.045'", "timestamp '2024-03-05 14:07:09.123456'",
      "timestamp '2024-03-05 14:07:09.9996'", "timestamp '0044-03-15 00:00:00'", "timestamp '9999-12-31 23:59:59.999'",
      "timestamp 'infinity'", "timestamp '2000-01-01' - interval '3000 years'", "timestamptz '2024-07-01 12:00:00+02'",
      "date '2024-03-05'", "date 'infinity'", "time '14:07:09.045'", "time '24:00:00'", "timetz '12:00:00+02'",
      "'\\x00ff41'::bytea", "''::bytea", "'a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11'::uuid", "'{\"a\": 1}'::json",
      "'1 day'::interval", "'{1,2}'::int[]", "null::int", "null::text", "null::timestamp", "null::bytea",
      "null::bool", "null::numeric"};
  for (const char *zona : {"UTC", "Europe/Prague", "Asia/Kolkata"}) {
    hx::data::spust(db(), QStringLiteral("set timezone = '%1'").arg(QLatin1String(zona)));
    for (const char *vyraz : vyrazy) {
      SCOPED_TRACE(std::string(zona) + " " + vyraz);
      const QString sql = QStringLiteral("select %1 as hodnota").arg(QLatin1String(vyraz));
      QSqlQuery a = ovladacem(sql);
      QSqlQuery b = hx::data::spust(db(), sql);
      ASSERT_TRUE(a.next());
      ASSERT_TRUE(b.next());
      EXPECT_TRUE(stejne(a.value(0), b.value(0))) << a.value(0).toString().toStdString() << " / "
                                                  << b.value(0).toString().toStdString() << " "
                                                  << a.value(0).typeName() << " / " << b.value(0).typeName();
      EXPECT_EQ(a.isNull(0), b.isNull(0));
      EXPECT_EQ(a.record().fieldName(0), b.record().fieldName(0));
      EXPECT_EQ(a.record().field(0).metaType(), b.record().field(0).metaType());
    }
  }
}

TEST_F(Prikazy, TimesNumbersAndKeysIntoMembersStraightFromTheServerTextAsFromTheDriversValue) {
  const char *const casy[] = {
      "timestamp '2024-02-29 23:59:59.999'", "timestamp '2024-03-05 14:07:09.9996'", "timestamp '1900-03-01 00:00'",
      "timestamp '1899-12-30 08:00'", "timestamp '1899-12-29 06:00'", "timestamp '1600-02-29 12:00:00.5'",
      "timestamp '0044-03-15 00:00:00'", "timestamp '0001-01-01 00:00:01'", "timestamp '9999-12-31 23:59:59.999'",
      "date '2000-02-29'", "date '2100-02-28'", "date '1899-12-31'", "date '0001-01-01'"};
  const char *const klice[] = {"'a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11'::uuid", "'00000000-0000-0000-0000-000000000000'::uuid",
                               "'FFFFFFFF-0000-0000-0000-00000000000F'::uuid"};
  const auto zTextuAZHodnoty = [this](const char *vyraz, hx::data::FieldType typ, void *zTextu, void *zHodnoty) {
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select %1").arg(QLatin1String(vyraz)));
    ASSERT_TRUE(q.next());
    const auto *v = dynamic_cast<const hx::data::PgVysledek *>(q.result());
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(hx::data::prevedBunku(*v, 0, typ, zTextu));
    ASSERT_TRUE(hx::data::assignField(typ, zHodnoty, q.value(0)));
  };
  for (const char *vyraz : casy) {
    SCOPED_TRACE(vyraz);
    TDateTime zTextu, zHodnoty;
    zTextuAZHodnoty(vyraz, hx::data::FieldType::DateTime, &zTextu, &zHodnoty);
    EXPECT_EQ(zTextu.days(), zHodnoty.days()) << zTextu.toDateTime().toString(Qt::ISODateWithMs).toStdString();
  }
  const char *const cisla[] = {"0.1::float8", "'-0'::float8", "1.7976931348623157e308::float8", "'4.9e-324'::float8",
                               "'NaN'::float8", "'-Infinity'::float8", "123456.789012345::float8", "0.3::float4",
                               "25.5000::numeric(19,4)", "1e-30::float8"};
  for (const char *vyraz : cisla) {
    SCOPED_TRACE(vyraz);
    double zTextu = 1, zHodnoty = 2;
    zTextuAZHodnoty(vyraz, hx::data::FieldType::Double, &zTextu, &zHodnoty);
    EXPECT_EQ(std::isnan(zTextu), std::isnan(zHodnoty));
    if (!std::isnan(zTextu)) {
      EXPECT_EQ(zTextu, zHodnoty);
      EXPECT_EQ(std::signbit(zTextu), std::signbit(zHodnoty));
    }
  }
  // An amount read through a double (a float column, a numeric under the driver's low precision).
  const char *const castky[] = {"25.5000::numeric(19,4)", "-0.0001::numeric", "'-0'::float8", "0.1::float8",
                                "123456789012.34565::numeric", "0.30000001::float4", "-98765.43215::float8"};
  for (const char *vyraz : castky) {
    SCOPED_TRACE(vyraz);
    Currency zTextu = Currency(1), zHodnoty = Currency(2);
    zTextuAZHodnoty(vyraz, hx::data::FieldType::Currency, &zTextu, &zHodnoty);
    EXPECT_EQ(zTextu, zHodnoty) << zTextu.toString(4, QLatin1Char('.')).toStdString();
  }
  for (const char *vyraz : klice) {
    SCOPED_TRACE(vyraz);
    QUuid zTextu, zHodnoty;
    zTextuAZHodnoty(vyraz, hx::data::FieldType::Guid, &zTextu, &zHodnoty);
    EXPECT_EQ(zTextu, zHodnoty);
    EXPECT_EQ(zTextu.isNull(), QByteArray(vyraz).startsWith("'00000000"));
  }
  // Bytes and the text stored in them, in the server's hex form and in the older escape form.
  const char *const bajty[] = {"convert_to('{\\rtf1 Žluťoučký kůň\\par}', 'UTF8')", "'\\x00ff41'::bytea", "''::bytea",
                               "null::bytea", "decode(repeat('ab', 5000), 'hex')"};
  for (const char *vystup : {"hex", "escape"}) {
    hx::data::spust(db(), QStringLiteral("set bytea_output = '%1'").arg(QLatin1String(vystup)));
    for (const char *vyraz : bajty) {
      SCOPED_TRACE(std::string(vystup) + " " + vyraz);
      // The bytes as the server spells them in hex, apart from either reading.
      QSqlQuery hex = hx::data::spust(db(), QStringLiteral("select encode(%1, 'hex')").arg(QLatin1String(vyraz)));
      ASSERT_TRUE(hex.next());
      const QByteArray ocekavane = QByteArray::fromHex(hex.value(0).toString().toLatin1());
      QString textZTextu = QStringLiteral("x"), textZHodnoty;
      zTextuAZHodnoty(vyraz, hx::data::FieldType::String, &textZTextu, &textZHodnoty);
      EXPECT_EQ(textZTextu, textZHodnoty);
      EXPECT_EQ(textZTextu, QString::fromUtf8(ocekavane));
      EXPECT_EQ(textZTextu.isNull(), textZHodnoty.isNull());
      QByteArray bajtyZTextu("x"), bajtyZHodnoty;
      zTextuAZHodnoty(vyraz, hx::data::FieldType::Bytes, &bajtyZTextu, &bajtyZHodnoty);
      EXPECT_EQ(bajtyZTextu, bajtyZHodnoty);
      EXPECT_EQ(bajtyZTextu, ocekavane);
    }
  }
  hx::data::spust(db(), QStringLiteral("reset bytea_output"));
}

// A row filler hands a column's text on to the next row holding the same letters; every row must still read as
// the driver reads it, whatever came before it, and a member no column fills must not keep an earlier row's value.
TEST_F(Prikazy, RowsFilledByColumnReadTheirOwnTextsWhateverTheRowBeforeHeld) {
  QSqlQuery q = hx::data::spust(
      db(), QStringLiteral("select v.dia, v.typ, v.rok from (values (1, 'A01', 'H', 2024), (2, 'A01', 'H', 2024), (3, "
                           "null, 'H', null), (4, 'A01', 'O', 2024), (5, '', '', 2024), (6, '', null, 2024), (7, 'Č01', "
                           "'H', 2024), (8, 'Č01', 'H', 2024), (9, 'C01', 'H', 2024), (10, 'A01 ', 'H', 2024), (11, 'A01', "
                           "'H', 2024)) v(n, dia, typ, rok) order by v.n"));
  const hx::data::MapaSloupcu mapa(TRec_PojDiagnozy::recordInfo(), q);
  TRec_PojDiagnozy r;
  int radku = 0;
  while (q.next()) {
    SCOPED_TRACE(radku);
    r.dokl = 7; // no column fills it
    ASSERT_TRUE(mapa.napln(q, &r));
    EXPECT_EQ(r.dia, q.value(0).toString());
    EXPECT_EQ(r.dia.isNull(), q.value(0).isNull());
    EXPECT_EQ(r.typ, q.value(1).toString());
    EXPECT_EQ(r.rok, q.value(2).isNull() ? 0 : 2024);
    EXPECT_EQ(r.dokl, 0);
    ++radku;
  }
  EXPECT_EQ(radku, 11);
}

TEST_F(Prikazy, BoundValuesStoreAsTheDriverStoresThem) {
  struct Pripad {
    const char *typ;
    QVariant hodnota;
  };
  const QDateTime okamzik(QDate(2024, 7, 1), QTime(12, 30, 5, 250));
  const Pripad pripady[] = {
      {"varchar(40)", QStringLiteral("O'Neil \\ Žluť")},
      {"varchar(40)", QString()},
      {"varchar(40)", 42},
      {"text", QStringLiteral("'; drop table x; --")},
      {"smallint", 7},
      {"integer", -2147483647},
      {"bigint", qlonglong(9000000000LL)},
      {"numeric(19,4)", 12.3456},
      {"numeric(19,4)", 5},
      {"double precision", 0.1},
      {"double precision", std::nan("")},
      {"boolean", true},
      {"boolean", false},
      {"bytea", QByteArray("\x00\xff" "A'\\", 5)},
      {"date", QDate(2024, 3, 5)},
      {"timestamp(3)", QDate(2024, 3, 5)},
      {"time(3)", QTime(14, 7, 9, 45)},
      {"timestamp(3)", okamzik},
      {"timestamp(3)", QDateTime(QDate(2024, 1, 15), QTime(23, 59, 59, 999))},
      {"timestamptz", okamzik},
      {"date", okamzik},
      {"uuid", QUuid::fromString(QStringLiteral("a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11"))},
      {"uuid", QStringLiteral("a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11")},
      {"integer", QVariant(QMetaType(QMetaType::Int))},
      {"varchar(40)", QVariant(QMetaType(QMetaType::QString))},
      {"timestamp(3)", QVariant(QMetaType(QMetaType::QDateTime))},
      {"timestamp(3)", QDateTime()},
  };
  for (const char *zona : {"UTC", "Europe/Prague"}) {
    hx::data::spust(db(), QStringLiteral("set timezone = '%1'").arg(QLatin1String(zona)));
    for (const Pripad &p : pripady) {
      SCOPED_TRACE(std::string(zona) + " " + p.typ + " " + p.hodnota.toString().toStdString());
      hx::data::spust(db(), QStringLiteral("drop table if exists Vazba"));
      hx::data::spust(db(), QStringLiteral("create table Vazba (k integer, v %1)").arg(QLatin1String(p.typ)));
      ovladacem(QStringLiteral("insert into Vazba (k, v) values (1, ?)"), {p.hodnota});
      hx::data::spust(db(), QStringLiteral("insert into Vazba (k, v) values (2, ?)"), {p.hodnota});
      const QString text = QStringLiteral("select v::text from Vazba where k = ?");
      EXPECT_EQ(jedna(text, {1}), jedna(text, {2}));
      // A condition on the column reads the value the same way.
      const QString hledej = QStringLiteral("select count(*) from Vazba where v is not distinct from ?");
      QSqlQuery o = ovladacem(hledej, {p.hodnota});
      ASSERT_TRUE(o.next());
      EXPECT_EQ(jedna(hledej, {p.hodnota}).toInt(), o.value(0).toInt());
    }
  }
}

// Bytes sent as they are store what the same bytes bound as text store, an empty value and every byte value
// included.
TEST_F(Prikazy, BytesSentAsBytesStoreAsBoundBytes) {
  hx::data::spust(db(), QStringLiteral("create temporary table Bajty (k integer, v bytea)"));
  QByteArray vsechny(256, Qt::Uninitialized);
  for (int i = 0; i < 256; ++i)
    vsechny[i] = char(i);
  const QByteArray hodnoty[] = {vsechny, QByteArray(""), QByteArray("A'\\", 3)};
  int k = 0;
  for (const QByteArray &h : hodnoty) {
    SCOPED_TRACE(k);
    hx::data::spust(db(), QStringLiteral("insert into Bajty (k, v) values (?, ?)"), {++k, h});
    hx::data::spust(db(), QStringLiteral("insert into Bajty (k, v) values (?, ?)"),
                    {++k, QVariant::fromValue(hx::data::BajtyHodnoty{h})});
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select v from Bajty where k in (?, ?) order by k"), {k - 1, k});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toByteArray(), h);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toByteArray(), h);
  }
}

// A row sent by COPY stores what the same values bound to an insert store: the texts with the characters COPY
// escapes, letters of two and three bytes in UTF-8, a pair of surrogates and an unpaired one.
TEST_F(Prikazy, CopiedRowsStoreAsBoundValuesStore) {
  struct Pripad {
    const char *typ;
    QVariant hodnota;
  };
  const Pripad pripady[] = {
      {"text", QStringLiteral("tab\tnový\nřádek\r\\ konec")},
      {"text", QString::fromUtf16(u"€ \U0001F600 a \xD800 b")},
      {"text", QString()},
      {"varchar(10)", QStringLiteral("Žluťoučký")},
      {"integer", -2147483647},
      {"bigint", qlonglong(9000000000LL)},
      {"double precision", 0.1},
      {"smallint", 1},
      {"timestamp(3)", QDateTime(QDate(2013, 1, 5), QTime(7, 0, 0, 5))},
      {"timestamp(3)", QDateTime(QDate(9999, 12, 31), QTime(0, 0))},
      {"integer", QVariant(QMetaType(QMetaType::Int))},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(std::string(p.typ) + " " + p.hodnota.toString().toStdString());
    hx::data::spust(db(), QStringLiteral("drop table if exists Kopie"));
    hx::data::spust(db(), QStringLiteral("create table Kopie (k integer, v %1)").arg(QLatin1String(p.typ)));
    hx::data::spust(db(), QStringLiteral("insert into Kopie (k, v) values (1, ?)"), {p.hodnota});
    hx::data::DavkaRadku davka(QStringLiteral("Kopie (k, v)"), 2);
    davka.pridej(db(), {2, p.hodnota});
    davka.zapis(db());
    const QString text = QStringLiteral("select v::text from Kopie where k = ?");
    EXPECT_EQ(jedna(text, {1}), jedna(text, {2}));
  }
}

TEST_F(Prikazy, ARepeatedLookupIsPreparedOncePerConnectionAndExecutedOncePerCall) {
  hx::data::spust(db(), QStringLiteral("insert into CisVZP_Vykony (kod, datz, datu, naz) values "
                                       "('09513', '2020-01-01', '2023-12-31', 'Starý'), "
                                       "('09513', '2024-01-01', '9999-12-31', 'Nový'), "
                                       "('09543', '2020-01-01', '9999-12-31', 'Jiný')"));
  ASSERT_NO_THROW(hx::data::spust(db(), QStringLiteral("create extension if not exists pg_stat_statements")));
  const QVariant nacteno = jedna(QStringLiteral("select count(*) > 0 from pg_settings where name = 'shared_preload_libraries' "
                                                "and setting like '%pg_stat_statements%'"));
  ASSERT_TRUE(nacteno.toBool()) << "the test cluster loads pg_stat_statements";
  const auto vyhledej = [](const char *kod, int d, int m, int r) {
    TRec_CisVYK rec;
    rec.kod = QLatin1String(kod);
    rec.datz = TDateTime::fromDate(r, m, d);
    EXPECT_TRUE(NactiRec_CisVYK(rec)) << kod;
    return rec.naz;
  };
  const QString pripravene = QStringLiteral("select prepare_time, generic_plans + custom_plans from pg_prepared_statements "
                                            "where statement like '%CisVZP_Vykony%'");
  EXPECT_EQ(vyhledej("09513", 30, 6, 2022), QStringLiteral("Starý"));
  QSqlQuery prvni = hx::data::spust(db(), pripravene);
  ASSERT_TRUE(prvni.next());
  const QVariant pripravenoPoprve = prvni.value(0);

  hx::data::spust(db(), QStringLiteral("select pg_stat_statements_reset()"));
  constexpr int kVolani = 6;
  for (int i = 0; i < kVolani; ++i)
    EXPECT_EQ(vyhledej(i % 2 ? "09543" : "09513", 1, 1 + i, 2024), i % 2 ? QStringLiteral("Jiný") : QStringLiteral("Nový"));

  // The server saw one execution per lookup and nothing else: no preparing, no freeing, no other statement.
  QSqlQuery videne = hx::data::spust(
      db(), QStringLiteral("select query, calls from pg_stat_statements where dbid = (select oid from pg_database "
                           "where datname = current_database()) and query not like '%pg_stat_statements%'"));
  int radku = 0;
  while (videne.next()) {
    ++radku;
    EXPECT_TRUE(videne.value(0).toString().contains(QLatin1String("CisVZP_Vykony"))) << videne.value(0).toString().toStdString();
    EXPECT_EQ(videne.value(1).toInt(), kVolani);
  }
  EXPECT_EQ(radku, 1);
  // Prepared once, at the first lookup, and executed at each.
  QSqlQuery potom = hx::data::spust(db(), pripravene);
  ASSERT_TRUE(potom.next());
  EXPECT_EQ(potom.value(0), pripravenoPoprve);
  EXPECT_EQ(potom.value(1).toInt(), kVolani + 1);
  EXPECT_FALSE(potom.next());

  // Another connection prepares the statement for itself.
  THX_Spojeni okno;
  dm.NastavSpojeniForm(okno);
  TRec_CisVYK rec;
  rec.kod = QStringLiteral("09543");
  rec.datz = TDateTime::fromDate(2024, 1, 1);
  EXPECT_TRUE(hx::data::nactiRecPlatnost(okno.db(), rec, {hx::data::Podminka::rovno(QStringLiteral("kod"), rec.kod)}));
  QSqlQuery okna = hx::data::spust(okno.db(), QStringLiteral("select count(*) from pg_prepared_statements where "
                                                             "statement like '%CisVZP_Vykony%'"));
  ASSERT_TRUE(okna.next());
  EXPECT_EQ(okna.value(0).toInt(), 1);
}

// The point lookup by code and day runs its statement on the texts once it is prepared; a change of the table, writes
// held back in a transaction, days at the edges of a validity and codes without a row give what the general load gives.
TEST_F(Prikazy, APreparedPointLookupReadsAsTheGeneralLoadThroughATableChangeAndHeldWrites) {
  hx::data::spust(db(), QStringLiteral("insert into CisVZP_Vykony (kod, datz, datu, naz, bod) values "
                                       "('09513', '2020-01-01', '2023-12-31', 'Starý', 10), "
                                       "('09513', '2024-01-01', '9999-12-31', 'Nový', 20)"));
  const auto vyhledej = [](const QString &kod, TDateTime den) {
    TRec_CisVYK rec;
    rec.kod = kod;
    rec.datz = den;
    TRec_CisVYK obecne = rec;
    const bool nalezeno = NactiRec_CisVYK(rec);
    EXPECT_EQ(hx::data::nactiRec(obecne, {hx::data::Podminka::rovno(QStringLiteral("kod"), kod),
                                          hx::data::Podminka::platnaKeDni(den)}),
              nalezeno)
        << kod.toStdString();
    EXPECT_EQ(rec.naz, obecne.naz);
    EXPECT_EQ(rec.bod, obecne.bod);
    EXPECT_EQ(rec.datu, obecne.datu);
    return nalezeno ? rec.naz : QStringLiteral("-");
  };
  const struct {
    const char *kod;
    TDateTime den;
    const char *naz;
  } pripady[] = {
      {"09513", TDateTime::fromDate(2023, 12, 31), "Starý"}, {"09513", TDateTime::fromDate(2024, 1, 1), "Nový"},
      {"09513", TDateTime::fromDate(2019, 12, 31), "-"},     {"09514", TDateTime::fromDate(2024, 1, 1), "-"},
      {"", TDateTime::fromDate(2024, 1, 1), "-"},            {"09513", TDateTime::fromDate(9999, 12, 31), "Nový"},
  };
  for (int kolo = 0; kolo < 2; ++kolo)
    for (const auto &p : pripady)
      EXPECT_EQ(vyhledej(QString::fromLatin1(p.kod), p.den), QString::fromUtf8(p.naz)) << p.kod << " " << kolo;
  // The table changed by another connection under the prepared statement.
  THX_Spojeni jine;
  dm.NastavSpojeniForm(jine);
  hx::data::spust(jine.db(), QStringLiteral("alter table CisVZP_Vykony add column navic integer"));
  EXPECT_EQ(vyhledej(QStringLiteral("09513"), TDateTime::fromDate(2022, 6, 30)), QStringLiteral("Starý"));
  // A row written in the transaction and held back is sent before the lookup reads.
  {
    hx::data::Transakce t(db());
    hx::data::spustPozdeji(db(), QStringLiteral("insert into CisVZP_Vykony (kod, datz, datu, naz) values (?, ?, ?, ?)"),
                           {QStringLiteral("09600"), QStringLiteral("2024-01-01"), QStringLiteral("9999-12-31"),
                            QStringLiteral("Držený")});
    ASSERT_TRUE(hx::data::maOdlozeneZapisy(db()));
    EXPECT_EQ(vyhledej(QStringLiteral("09600"), TDateTime::fromDate(2024, 5, 5)), QStringLiteral("Držený"));
    EXPECT_FALSE(hx::data::maOdlozeneZapisy(db()));
  }
  EXPECT_EQ(vyhledej(QStringLiteral("09600"), TDateTime::fromDate(2024, 5, 5)), QStringLiteral("-"));
}

TEST_F(Prikazy, ResultsAreWholeAndReadWhileOtherStatementsRun) {
  QSqlQuery vnejsi = hx::data::spust(db(), QStringLiteral("select n from generate_series(1, ?) n"), {3});
  EXPECT_EQ(vnejsi.size(), 3);
  QList<int> vysledky;
  while (vnejsi.next())
    vysledky << jedna(QStringLiteral("select ?::int * 10"), {vnejsi.value(0)}).toInt();
  EXPECT_EQ(vysledky, (QList<int>{10, 20, 30}));
  ASSERT_TRUE(vnejsi.first());
  EXPECT_EQ(vnejsi.value(0).toInt(), 1);
  // While a forward-only query of the driver itself still reads on the connection, the driver runs the
  // statement, as it always did.
  QSqlQuery ovladace(db());
  ovladace.setForwardOnly(true);
  ASSERT_TRUE(ovladace.exec(QStringLiteral("select generate_series(1, 1000)")));
  ASSERT_TRUE(ovladace.next());
  EXPECT_EQ(jedna(QStringLiteral("select ?::int + 1"), {41}).toInt(), 42);
  // Named placeholders are the driver's to bind.
  EXPECT_EQ(jedna(QStringLiteral("select :a::int * 2"), {21}).toInt(), 42);
}

TEST_F(Prikazy, AStatementOutlivesAChangeOfItsTable) {
  THX_Spojeni jine;
  dm.NastavSpojeniForm(jine);
  hx::data::spust(db(), QStringLiteral("create table Menena (id integer primary key, a varchar(10))"));
  hx::data::spust(db(), QStringLiteral("insert into Menena values (1, 'x')"));
  const QString sql = QStringLiteral("select * from Menena where id = ?");
  EXPECT_EQ(hx::data::spust(db(), sql, {1}).record().count(), 2);
  // Changed by another connection: the statement is prepared anew at once.
  hx::data::spust(jine.db(), QStringLiteral("alter table Menena add column b integer"));
  QSqlQuery q = hx::data::spust(db(), sql, {1});
  EXPECT_EQ(q.record().count(), 3);
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(QStringLiteral("a")).toString(), QStringLiteral("x"));
  // Inside a transaction the change ends the transaction; the next call prepares the statement anew.
  hx::data::spust(jine.db(), QStringLiteral("alter table Menena add column c integer"));
  {
    hx::data::Transakce t(db());
    EXPECT_THROW(hx::data::spust(db(), sql, {1}), EHX_Databaze);
  }
  EXPECT_EQ(hx::data::spust(db(), sql, {1}).record().count(), 4);
  // A table made anew with other types, on the same connection inside a transaction.
  {
    hx::data::Transakce t(db());
    hx::data::spust(db(), QStringLiteral("drop table Menena"));
    hx::data::spust(db(), QStringLiteral("create table Menena (id varchar(5), a integer)"));
    hx::data::spust(db(), QStringLiteral("insert into Menena values ('A7', 7)"));
    QSqlQuery nova = hx::data::spust(db(), sql, {QStringLiteral("A7")});
    ASSERT_TRUE(nova.next());
    EXPECT_EQ(nova.value(1).toInt(), 7);
    t.commit();
  }
  // The statements given up are freed on the server, not left behind.
  EXPECT_EQ(jedna(QStringLiteral("select count(*) from pg_prepared_statements where statement like '%Menena%'")).toInt(),
            1);
}

TEST_F(Prikazy, AConnectionKeepsABoundedNumberOfStatements) {
  for (int i = 0; i < 210; ++i)
    jedna(QStringLiteral("select ?::int + %1").arg(i), {i});
  EXPECT_EQ(hx::data::pocetPripravenychPrikazu(db()), 200);
  EXPECT_EQ(jedna(QStringLiteral("select count(*) from pg_prepared_statements")).toInt(), 200);
  // The newest ones are kept.
  EXPECT_EQ(jedna(QStringLiteral("select ?::int + 209"), {1}).toInt(), 210);
  EXPECT_EQ(hx::data::pocetPripravenychPrikazu(db()), 200);
}

TEST_F(Prikazy, ServerErrorsCarryTheirStateAndTheStatement) {
  try {
    hx::data::spust(db(), QStringLiteral("select * from Neexistuje where id = ?"), {1});
    FAIL() << "no error";
  } catch (const EHX_Databaze &e) {
    EXPECT_EQ(e.sqlState(), QStringLiteral("42P01"));
    EXPECT_TRUE(e.zprava().contains(QLatin1String("neexistuje")));
    EXPECT_EQ(e.prikaz(), QStringLiteral("select * from Neexistuje where id = ?"));
  }
  EXPECT_THROW(hx::data::spust(db(), QStringLiteral("select 1/0")), EHX_Databaze);
  // The connection goes on after an error.
  EXPECT_EQ(jedna(QStringLiteral("select ?::int"), {3}).toInt(), 3);
}

// The server ends the session in the middle of a pipeline (held writes sent with a statement, a statement prepared and
// run in one round trip, held writes sent with the commit): the statement is told in Czech, never in libpq's words,
// and the next statement runs on the connection opened again, out of pipeline mode, with nothing of the cut
// transaction stored.
TEST_F(Prikazy, APipelineTheServerCutIsACutConnectionOpenedAgainAtTheNextStatement) {
  QSqlDatabase c = database().open(QStringLiteral("prikazy_proud"));
  hx::data::spust(c, QStringLiteral("create table ProudProbe (id integer primary key)"));
  const QString vloz = QStringLiteral("insert into ProudProbe values (?)");
  const QString konec = QStringLiteral("select pg_terminate_backend(pg_backend_pid())");
  const auto ulozeno = [&] {
    QSqlQuery q = hx::data::spust(c, QStringLiteral("select string_agg(id::text, ',' order by id) from ProudProbe"));
    EXPECT_EQ(PQpipelineStatus(hx::data::pgSpojeni(c)), PQ_PIPELINE_OFF);
    return q.next() ? q.value(0).toString() : QString();
  };
  const std::function<void()> pripady[] = {
      [&] {
        hx::data::Transakce t(c);
        hx::data::spustPozdeji(c, vloz, {1});
        hx::data::spustPozdeji(c, konec, {});
        hx::data::spust(c, vloz, {2});
      },
      [&] { hx::data::spust(c, konec + QStringLiteral(" where ? = 1"), {1}); },
      [&] {
        hx::data::Transakce t(c);
        hx::data::spustPozdeji(c, vloz, {3});
        hx::data::spustPozdeji(c, konec, {});
        hx::data::spustPozdeji(c, vloz, {4});
        t.commit();
      },
  };
  for (std::size_t i = 0; i < std::size(pripady); ++i) {
    SCOPED_TRACE(i);
    try {
      pripady[i]();
      ADD_FAILURE() << "the session ended under the statement";
    } catch (const EHX_Databaze &e) {
      EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno.")))
          << e.zprava().toStdString();
    }
    EXPECT_EQ(ulozeno(), QString());
  }
  // A pipeline that libpq neither finished nor left, as a cut in its middle can leave it (every statement refused
  // in libpq's words): outside a transaction the next statement runs on the connection opened again, inside one
  // the rest of the transaction is refused in Czech.
  const auto nedokonceny = [&] {
    pg_conn *spojeni = hx::data::pgSpojeni(c);
    ASSERT_TRUE(PQenterPipelineMode(spojeni));
    ASSERT_TRUE(PQsendQueryParams(spojeni, "select 1", 0, nullptr, nullptr, nullptr, nullptr, 0));
  };
  nedokonceny();
  EXPECT_EQ(ulozeno(), QString());
  try {
    hx::data::Transakce t(c);
    hx::data::spust(c, vloz, {5});
    nedokonceny();
    hx::data::spust(c, vloz, {6});
    t.commit();
    ADD_FAILURE() << "the transaction went with the pipeline";
  } catch (const EHX_Databaze &e) {
    EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno.")))
        << e.zprava().toStdString();
  }
  {
    hx::data::Transakce t(c);
    hx::data::spustPozdeji(c, vloz, {7});
    t.commit();
  }
  EXPECT_EQ(ulozeno(), QStringLiteral("7"));
  c.close();
}

TEST_F(Prikazy, AStatementSentAheadAnswersAsItsOwnRunWouldAndACutIsACutConnection) {
  QSqlDatabase c = database().open(QStringLiteral("prikazy_predem"));
  hx::data::spust(c, QStringLiteral("create table PredemProbe (id integer primary key, txt text)"));
  hx::data::spust(c, QStringLiteral("insert into PredemProbe select n, 'ř' || n from generate_series(1, 50) n"));
  const QString sql = QStringLiteral("select * from PredemProbe where id > ? order by id desc");
  const auto radky = [](QSqlQuery q) {
    QStringList r{q.record().fieldName(0) + QLatin1Char('|') + q.record().fieldName(1)};
    while (q.next())
      r << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
    return r;
  };
  const QStringList ocekavane = radky(hx::data::spust(c, sql, {40}));
  ASSERT_EQ(ocekavane.size(), 11);
  const int pripravene = hx::data::pocetPripravenychPrikazu(c);
  {
    // Taken after other work on another connection, once prepared and then reused.
    hx::data::OdeslanyDotaz d(c, sql, {40});
    EXPECT_TRUE(d.odeslan());
    EXPECT_EQ(jedna(QStringLiteral("select 7")).toInt(), 7);
    EXPECT_EQ(radky(d.vysledek()), ocekavane);
  }
  const QString novy = QStringLiteral("select id, txt from PredemProbe where id <= ? order by id");
  for (int kolo = 0; kolo < 2; ++kolo) {
    SCOPED_TRACE(kolo);
    hx::data::OdeslanyDotaz d(c, novy, {2});
    // Another statement on the same connection reads the answer in first.
    EXPECT_EQ(hx::data::spust(c, QStringLiteral("select count(*) from PredemProbe")).size(), 1);
    EXPECT_EQ(radky(d.vysledek()), (QStringList{QStringLiteral("id|txt"), QStringLiteral("1|ř1"), QStringLiteral("2|ř2")}));
  }
  EXPECT_EQ(hx::data::pocetPripravenychPrikazu(c), pripravene + 1);
  // One dropped untaken leaves the connection free.
  { hx::data::OdeslanyDotaz d(c, sql, {45}); }
  EXPECT_EQ(radky(hx::data::spust(c, sql, {48})).size(), 3);
  // A server error is thrown as its own run throws it, and the connection goes on.
  const QString deleni = QStringLiteral("select 1 / (id - ?) from PredemProbe");
  QString vlastni;
  try {
    hx::data::spust(c, deleni, {1});
  } catch (const EHX_Databaze &e) {
    vlastni = e.zprava();
  }
  ASSERT_FALSE(vlastni.isEmpty());
  try {
    hx::data::OdeslanyDotaz d(c, deleni, {1});
    d.vysledek();
    ADD_FAILURE() << "division by zero";
  } catch (const EHX_Databaze &e) {
    EXPECT_EQ(e.zprava(), vlastni);
  }
  // Inside a transaction it runs when taken, and sees the transaction's own rows.
  {
    hx::data::Transakce t(c);
    hx::data::spust(c, QStringLiteral("insert into PredemProbe values (51, 'x')"));
    hx::data::OdeslanyDotaz d(c, sql, {49});
    EXPECT_FALSE(d.odeslan());
    EXPECT_EQ(radky(d.vysledek()).size(), 3);
  }
  // The server ending the session under it: the cut connection's text, and the next statement runs on the
  // connection opened again.
  try {
    hx::data::OdeslanyDotaz d(c, QStringLiteral("select pg_terminate_backend(pg_backend_pid()) where ? = 1"), {1});
    EXPECT_TRUE(d.odeslan());
    d.vysledek();
    ADD_FAILURE() << "the session ended under the statement";
  } catch (const EHX_Databaze &e) {
    EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno.")))
        << e.zprava().toStdString();
  }
  EXPECT_EQ(radky(hx::data::spust(c, sql, {40})), ocekavane);
  EXPECT_EQ(PQpipelineStatus(hx::data::pgSpojeni(c)), PQ_PIPELINE_OFF);
  c.close();
}

TEST_F(Prikazy, StatementsSentAheadOneBehindAnotherGoInOneRoundTripAndEachAnswersAsItsOwnRunWould) {
  QSqlDatabase c =
      spojeniSTabulkou(QStringLiteral("prikazy_fronta"), QStringLiteral("FrontaProbe (id integer primary key, txt text)"),
                       QStringLiteral("insert into FrontaProbe select n, 'ž' || n from generate_series(1, 30) n"));
  const QString sql = QStringLiteral("select id, txt from FrontaProbe where id > ? order by id");
  const QString deleni = QStringLiteral("select 1 / (id - ?) from FrontaProbe");
  const QString pocet = QStringLiteral("select count(*) from FrontaProbe where id <= ?");
  const auto radky = [](QSqlQuery q) {
    QStringList r{q.record().fieldName(0)};
    while (q.next())
      r << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
    return r;
  };
  const auto chyba = [](const std::function<void()> &f) {
    try {
      f();
    } catch (const EHX_Databaze &e) {
      return e.zprava();
    }
    return QString();
  };
  const QStringList po27 = radky(hx::data::spust(c, sql, {27}));
  const QStringList po28 = radky(hx::data::spust(c, sql, {28}));
  const QString vlastniChyba = chyba([&] { hx::data::spust(c, deleni, {3}); });
  ASSERT_EQ(po27.size(), 4);
  ASSERT_FALSE(vlastniChyba.isEmpty());
  pg_conn *spojeni = hx::data::pgSpojeni(c);
  for (int kolo = 0; kolo < 2; ++kolo) {
    // The first round prepares the statement new to the connection inside the pipeline, the second reuses it; the
    // same statement goes twice with other values, a failing one in the middle fails alone.
    SCOPED_TRACE(kolo);
    hx::data::OdeslanyDotaz prvni(c, sql, {27});
    hx::data::OdeslanyDotaz druhy(c, deleni, {3});
    hx::data::OdeslanyDotaz treti(c, sql, {28});
    hx::data::OdeslanyDotaz ctvrty(c, pocet, {kolo + 5});
    for (const hx::data::OdeslanyDotaz *d : {&prvni, &druhy, &treti, &ctvrty})
      EXPECT_TRUE(d->odeslan());
    // All of them out before any answer is read.
    EXPECT_EQ(PQpipelineStatus(spojeni), PQ_PIPELINE_ON);
    EXPECT_EQ(radky(treti.vysledek()), po28);
    EXPECT_EQ(PQpipelineStatus(spojeni), PQ_PIPELINE_OFF);
    EXPECT_EQ(radky(prvni.vysledek()), po27);
    EXPECT_EQ(chyba([&] { druhy.vysledek(); }), vlastniChyba);
    QSqlQuery q = ctvrty.vysledek();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), kolo + 5);
  }
  {
    // Another statement on the connection reads them all in first; one never taken is dropped.
    hx::data::OdeslanyDotaz prvni(c, sql, {27});
    hx::data::OdeslanyDotaz druhy(c, sql, {28});
    EXPECT_EQ(radky(hx::data::spust(c, sql, {29})).size(), 2);
    EXPECT_EQ(radky(druhy.vysledek()), po28);
  }
  // The server ending the session after the first: the first answers what the server sent before the end, the rest
  // the cut connection's text, and the next statement runs on the connection opened again.
  {
    hx::data::OdeslanyDotaz prvni(c, sql, {27});
    hx::data::OdeslanyDotaz konec(c, QStringLiteral("select pg_terminate_backend(pg_backend_pid()) where ? = 1"), {1});
    hx::data::OdeslanyDotaz treti(c, sql, {28});
    EXPECT_TRUE(konec.odeslan() && treti.odeslan());
    EXPECT_EQ(radky(prvni.vysledek()), po27);
    for (hx::data::OdeslanyDotaz *d : {&konec, &treti}) {
      const QString text = chyba([&] { d->vysledek(); });
      EXPECT_TRUE(text.startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno."))) << text.toStdString();
    }
  }
  EXPECT_EQ(radky(hx::data::spust(c, sql, {27})), po27);
  EXPECT_EQ(PQpipelineStatus(hx::data::pgSpojeni(c)), PQ_PIPELINE_OFF);
  c.close();
}

TEST_F(Prikazy, AnAnswerSentAheadServesOnlyTheSameStatementWithTheSameValuesOnItsConnection) {
  QSqlDatabase c =
      spojeniSTabulkou(QStringLiteral("prikazy_odpoved"), QStringLiteral("OdpovedProbe (id integer primary key)"),
                       QStringLiteral("insert into OdpovedProbe select generate_series(1, 9)"));
  const QString sql = QStringLiteral("select string_agg(id::text, ',' order by id) from OdpovedProbe where id > ?");
  const QString jiny = QStringLiteral("select string_agg(id::text, ',' order by id desc) from OdpovedProbe where id > ?");
  const auto text = [](QSqlQuery q) { return q.next() ? q.value(0).toString() : QString(); };
  hx::data::OdpovedPredem predem;
  const struct {
    QString sql;
    QVariantList hodnoty;
    QSqlDatabase db;
    QString ocekavany;
  } pripady[] = {
      {sql, {6}, c, QStringLiteral("7,8,9")},
      {sql, {7}, c, QStringLiteral("8,9")},
      {jiny, {6}, c, QStringLiteral("9,8,7")},
      {sql, {6}, db(), QStringLiteral("7,8,9")},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.ocekavany.toStdString());
    predem.odesli(c, sql, {6});
    EXPECT_EQ(text(predem.spust(p.db, p.sql, p.hodnoty)), p.ocekavany);
    // Taken once: the next read runs anew.
    EXPECT_EQ(text(predem.spust(c, sql, {8})), QStringLiteral("9"));
  }
  c.close();
}

TEST_F(Prikazy, HeldWritesGoWithTheCommitAndFailAsTheirOwnRunWould) {
  hx::data::spust(db(), QStringLiteral("create table Odlozene (id integer primary key, t varchar(20))"));
  const QString vloz = QStringLiteral("insert into Odlozene (id, t) values (?, ?)");
  const auto radky = [this] {
    return jedna(QStringLiteral("select string_agg(id || t, ',' order by id) from Odlozene")).toString();
  };
  {
    hx::data::Transakce t(db());
    hx::data::spustPozdeji(db(), vloz, {1, QStringLiteral("a")});
    hx::data::spustPozdeji(db(), vloz, {2, QStringLiteral("b")});
    EXPECT_TRUE(hx::data::maOdlozeneZapisy(db()));
    // A read on the connection runs after the writes held before it.
    EXPECT_EQ(radky(), QStringLiteral("1a,2b"));
    EXPECT_FALSE(hx::data::maOdlozeneZapisy(db()));
    hx::data::spustPozdeji(db(), QStringLiteral("update Odlozene set t = ? where id = ?"), {QStringLiteral("c"), 2});
    hx::data::spustPozdeji(db(), vloz, {3, QStringLiteral("d")});
    t.commit();
  }
  EXPECT_FALSE(hx::data::maOdlozeneZapisy(db()));
  EXPECT_EQ(radky(), QStringLiteral("1a,2c,3d"));

  // The first that fails is thrown by the commit as its own run would throw it; nothing of the transaction stays,
  // and the statements after it, never prepared, run the next time.
  const QString jinaTabulka = QStringLiteral("insert into Odlozene (t, id) values (?, ?)");
  {
    hx::data::Transakce t(db());
    hx::data::spustPozdeji(db(), vloz, {4, QStringLiteral("e")});
    hx::data::spustPozdeji(db(), vloz, {1, QStringLiteral("dvakrát")});
    hx::data::spustPozdeji(db(), jinaTabulka, {QStringLiteral("f"), 5});
    try {
      t.commit();
      ADD_FAILURE() << "a key twice was stored";
    } catch (const EHX_Databaze &e) {
      EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
      EXPECT_EQ(e.prikaz(), vloz);
    }
  }
  EXPECT_EQ(radky(), QStringLiteral("1a,2c,3d"));
  {
    hx::data::Transakce t(db());
    hx::data::spustPozdeji(db(), vloz, {4, QStringLiteral("e")});
    hx::data::spustPozdeji(db(), jinaTabulka, {QStringLiteral("f"), 5});
    t.commit();
  }
  EXPECT_EQ(radky(), QStringLiteral("1a,2c,3d,4e,5f"));

  // A rollback forgets what was held: the next transaction does not send it.
  {
    hx::data::Transakce t(db());
    hx::data::spustPozdeji(db(), vloz, {6, QStringLiteral("g")});
  }
  EXPECT_FALSE(hx::data::maOdlozeneZapisy(db()));
  {
    hx::data::Transakce t(db());
    hx::data::spustPozdeji(db(), vloz, {7, QStringLiteral("h")});
    t.commit();
  }
  EXPECT_EQ(radky(), QStringLiteral("1a,2c,3d,4e,5f,7h"));
  // A transaction rolled back past the data layer takes what it held with it: nothing goes later in autocommit.
  ASSERT_TRUE(db().transaction());
  hx::data::spustPozdeji(db(), vloz, {9, QStringLiteral("x")});
  ASSERT_TRUE(db().rollback());
  EXPECT_FALSE(hx::data::maOdlozeneZapisy(db()));
  EXPECT_EQ(radky(), QStringLiteral("1a,2c,3d,4e,5f,7h"));

  // Outside a transaction the write runs at once; every statement prepared is one the server holds.
  hx::data::spustPozdeji(db(), vloz, {8, QStringLiteral("i")});
  EXPECT_FALSE(hx::data::maOdlozeneZapisy(db()));
  EXPECT_EQ(radky(), QStringLiteral("1a,2c,3d,4e,5f,7h,8i"));
  // A copy of rows goes after the writes held before it.
  {
    hx::data::Transakce t(db());
    hx::data::spustPozdeji(db(), QStringLiteral("delete from Odlozene where id = ?"), {8});
    hx::data::DavkaRadku b(QStringLiteral("Odlozene (id, t)"), 2);
    b.pridej(db(), {8, QStringLiteral("j")});
    b.zapis(db());
    t.commit();
  }
  EXPECT_EQ(radky(), QStringLiteral("1a,2c,3d,4e,5f,7h,8j"));
  EXPECT_EQ(jedna(QStringLiteral("select count(*) from pg_prepared_statements")).toInt(),
            hx::data::pocetPripravenychPrikazu(db()));
}

TEST_F(Prikazy, AReadSentWithAHeldLockSeesWhatTheLocksHolderCommitted) {
  hx::data::spust(db(), QStringLiteral("create table ZamceneCteni (id integer primary key)"));
  std::atomic<bool> drzi{false}, skoncil{false};
  std::atomic<int> videno{-1};
  hx::testing::naStanicich(database(), 2, [&](QSqlDatabase &spojeni, int s) {
    const QString zamek = QStringLiteral("select pg_advisory_xact_lock(?, ?)");
    hx::data::Transakce t(spojeni);
    if (s == 0) {
      hx::data::spust(spojeni, zamek, {7, 2026});
      hx::data::spust(spojeni, QStringLiteral("insert into ZamceneCteni values (?)"), {1});
      drzi = true;
      // Committed once the other waits on the lock with its read sent behind it.
      const QString cekajici = QStringLiteral("select count(*) from pg_locks where locktype = 'advisory' and not granted");
      for (;;) {
        QSqlQuery q = hx::data::spust(spojeni, cekajici);
        if ((q.next() && q.value(0).toInt() > 0) || skoncil)
          break;
      }
      t.commit();
      return;
    }
    const auto konec = qScopeGuard([&] { skoncil = true; });
    while (!drzi)
      QThread::yieldCurrentThread();
    hx::data::spustPozdeji(spojeni, zamek, {7, 2026});
    QSqlQuery q = hx::data::spust(spojeni, QStringLiteral("select count(*) from ZamceneCteni"));
    videno = q.next() ? q.value(0).toInt() : -1;
    t.commit();
  });
  EXPECT_EQ(videno.load(), 1);
}

TEST_F(Prikazy, ANumberTheServerKeepsGoesToTheStatementsSentWithItAndIsReadOnceTheyCameBack) {
  hx::data::spust(db(), QStringLiteral("create table CislaServeru (id integer primary key, t varchar(20))"));
  const QString los = QStringLiteral("select set_config('hx.cislo_' || ?, ?::text, true)::integer");
  const QString vloz = QStringLiteral("insert into CislaServeru (id, t) values (?, ?)");
  const auto c = [](int poradi) { return QVariant::fromValue(hx::data::CisloTransakce{poradi}); };
  const auto radky = [this] {
    return jedna(QStringLiteral("select string_agg(id || t, ',' order by id) from CislaServeru")).toString();
  };
  {
    hx::data::Transakce t(db());
    const auto prvni = hx::data::spustPozdejiSHodnotou(db(), los, {1, 42});
    const auto druhe = hx::data::spustPozdejiSHodnotou(db(), los, {2, 7});
    hx::data::spustPozdeji(db(), vloz, {c(1), QStringLiteral("a")});
    // A question mark inside quoted text is no placeholder; the number stands where its own one stood.
    hx::data::spustPozdeji(db(), QStringLiteral("insert into CislaServeru (t, id) values (? || '?', ?)"),
                           {QStringLiteral("b"), c(2)});
    EXPECT_TRUE(prvni->isNull()) << "nothing has gone to the server yet";
    EXPECT_TRUE(hx::data::maOdlozeneZapisy(db()));
    t.commit();
    EXPECT_EQ(prvni->toInt(), 42);
    EXPECT_EQ(druhe->toInt(), 7);
  }
  EXPECT_EQ(radky(), QStringLiteral("7b?,42a"));

  // A held statement that fails gives nothing back, and nothing sent with it stays.
  {
    hx::data::Transakce t(db());
    const auto los0 = hx::data::spustPozdejiSHodnotou(db(), los, {1, 50});
    const auto chybny = hx::data::spustPozdejiSHodnotou(db(), QStringLiteral("select (100 / ?)::integer"), {0});
    hx::data::spustPozdeji(db(), vloz, {c(1), QStringLiteral("c")});
    try {
      t.commit();
      ADD_FAILURE() << "a division by zero went through";
    } catch (const EHX_Databaze &e) {
      EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
    }
    EXPECT_EQ(los0->toInt(), 50) << "what ran before the failure answered";
    EXPECT_TRUE(chybny->isNull());
  }
  EXPECT_EQ(radky(), QStringLiteral("7b?,42a"));

  // Outside a transaction the statement runs at once and its cell is there at once; a number kept by the server
  // goes into a statement run at once as well.
  EXPECT_EQ(hx::data::spustPozdejiSHodnotou(db(), QStringLiteral("select ? + 1"), {2})->toInt(), 3);
  {
    hx::data::Transakce t(db());
    hx::data::spust(db(), los, {3, 9});
    hx::data::spust(db(), vloz, {c(3), QStringLiteral("d")});
    t.commit();
  }
  EXPECT_EQ(radky(), QStringLiteral("7b?,9d,42a"));
}

TEST_F(Prikazy, BatchRowsKeepEveryCharacterAndTime) {
  hx::data::spust(db(), QStringLiteral("create temporary table DavkaTest (t text, d timestamp)"));
  const QString texty[] = {QStringLiteral("prosté"), QStringLiteral("a\\b\nc\rd\te"), QStringLiteral("\\\\"),
                           QStringLiteral("\t"), QStringLiteral("konec\n"), QString()};
  hx::data::DavkaRadku b(QStringLiteral("DavkaTest (t, d)"), 2);
  b.text(texty[0]).datum(TDateTime::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30, 250)))).konec(db());
  for (int i = 1; i < 6; ++i)
    b.text(texty[i]).datum(TDateTime()).konec(db());
  b.zapis(db());
  QSqlQuery q = hx::data::spust(db(), QStringLiteral("select t, d from DavkaTest order by ctid"));
  int i = 0;
  while (q.next()) {
    SCOPED_TRACE(i);
    EXPECT_EQ(q.value(0).toString(), texty[i]);
    EXPECT_EQ(q.value(1).toDateTime(), i == 0 ? QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30, 250)) : QDateTime());
    ++i;
  }
  EXPECT_EQ(i, 6);
}

// The text a time, a key or an amount gets in a batch straight from its value is the text it gets through its
// QVariant or its own text.
TEST(DavkaRadku, TimesKeysAndAmountsWrittenStraightAsThroughTheirTexts) {
  const TDateTime casy[] = {TDateTime(),
                            TDateTime::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30, 250))),
                            TDateTime::fromDate(1850, 7, 1).addMsecs(-1),  // before day zero, with a time
                            TDateTime(-1.75),                              // the fraction counted from the day
                            TDateTime(1.0 - 1e-12),                        // a time that rounds to midnight
                            TDateTime::fromDate(QDate(99, 12, 31)),        // before the year 100: no time
                            TDateTime::fromDateTime(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))),
                            TDateTime::openEnd()};
  for (const TDateTime &t : casy) {
    SCOPED_TRACE(t.days());
    QByteArray primo, varianta;
    hx::data::pripojDatumCopy(primo, t);
    hx::data::pripojHodnotuCopy(varianta, t.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(t.toDateTime()));
    EXPECT_EQ(primo, varianta);
  }
  for (const QUuid &id : {QUuid::createUuid(), QUuid(QStringLiteral("{00000000-0000-0000-0000-00000000000a}")),
                          QUuid(QStringLiteral("{fedcba98-7654-3210-ffee-0123456789ab}"))}) {
    QByteArray primo;
    hx::data::pripojGuidCopy(primo, id);
    EXPECT_EQ(primo, id.toByteArray(QUuid::WithoutBraces));
  }
  for (qint64 raw : {qint64(0), qint64(125000), qint64(-1), qint64(-123456789), qint64(10000),
                     std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min() + 1}) {
    QByteArray primo;
    hx::data::pripojCastkuCopy(primo, Currency::fromRaw(raw));
    EXPECT_EQ(primo, Currency::fromRaw(raw).toString(4, QLatin1Char('.')).toLatin1());
  }
}

} // namespace
