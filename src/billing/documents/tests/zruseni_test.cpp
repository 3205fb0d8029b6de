// The edit guard with a second workstation, the number allocator over ranges and years, and cancelling every
// document type down to exactly its rows, with a failure halfway that deletes nothing.
#include "billing/documents/zruseni_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using namespace hx::doklady;

namespace {

const char *const kTabulky[] = {"PojDoklady",  "PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36",
                                "PojVykony",   "PojVykony05",  "PojVykony36",  "PojVykony80",  "PojLeciva",
                                "PojDiagnozy", "PojNahrady"};

class ZruseniSuite : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    for (const char *t : kTabulky)
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    rada.hranice_od = 5000;
    rada.hranice_do = 5999;
  }

  static qint64 pocet(const char *tabulka) {
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka)));
    q.next();
    return q.value(0).toLongLong();
  }
  static QString uuid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }

  /// A stored header of the type, with every row its type can have below it; drug documents hang on 01, 01s, 06.
  TRec_PojDoklady hlavicka(const QString &typ, qint32 dokl, qint16 rok = 2026) {
    TRec_PojDoklady h{};
    h.id = QUuid::createUuid();
    h.rok = rok;
    h.dokl = h.ldoklpo = dokl;
    h.typdok = typ;
    hx::data::spust(db(), QStringLiteral("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (?, ?, ?, ?, ?)"),
                    {uuid(h.id), rok, dokl, dokl, typ});
    return h;
  }
  void radky(const TRec_PojDoklady &h) {
    const QVariantList rd = {h.rok, h.dokl};
    const auto vloz = [&](const char *sql, const QVariantList &hodnoty) {
      QVariantList s = {uuid(QUuid::createUuid())};
      s << hodnoty;
      hx::data::spust(db(), QString::fromLatin1(sql), s);
    };
    vloz("insert into PojNahrady (id, rok, dokl, typ, nah) values (?, ?, ?, 'H', 'KN')", rd);
    vloz("insert into PojDiagnozy (id, rok, dokl, typ, dia) values (?, ?, ?, 'H', 'J06')", rd);
    const QUuid vyk = QUuid::createUuid();
    hx::data::spust(db(), QStringLiteral("insert into PojVykony (id, rok, dokl, kod) values (?, ?, ?, '01021')"),
                    {uuid(vyk), h.rok, h.dokl});
    for (const char *t : {"PojVykony05", "PojVykony36", "PojVykony80"})
      hx::data::spust(db(), QStringLiteral("insert into %1 (id, rok, dokl, idVyk) values (?, ?, ?, ?)").arg(QLatin1String(t)),
                      {uuid(QUuid::createUuid()), h.rok, h.dokl, uuid(vyk)});
    vloz("insert into PojLeciva (id, rok, dokl, ldoklpo, kod) values (?, ?, ?, ?, 'P1')", {h.rok, h.dokl, h.dokl});
    for (const char *t : {"PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36"})
      hx::data::spust(db(), QStringLiteral("insert into %1 (id, dokId%2) values (?, ?%3)")
                                .arg(QLatin1String(t), QLatin1String(qstrcmp(t, "PojDoklady14") ? "" : ", indSkupinaLecId"),
                                     QLatin1String(qstrcmp(t, "PojDoklady14") ? "" : ", ?")),
                      qstrcmp(t, "PojDoklady14") ? QVariantList{uuid(QUuid::createUuid()), uuid(h.id)}
                                                 : QVariantList{uuid(QUuid::createUuid()), uuid(h.id), uuid(QUuid::createUuid())});
    // Two drug documents of the group, each with a line under the main number.
    for (int i = 1; i <= 2; ++i) {
      hx::data::spust(db(), QStringLiteral("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (?, ?, ?, ?, '03')"),
                      {uuid(QUuid::createUuid()), h.rok, h.dokl + i, h.dokl});
      vloz("insert into PojLeciva (id, rok, dokl, ldoklpo, kod) values (?, ?, ?, ?, 'L1')", {h.rok, h.dokl + i, h.dokl});
    }
  }

  TRec_CisRada rada{};
};

TEST_F(ZruseniSuite, CisloJeNadNejvyssimVRadeARokuJinaRadaNepocita) {
  qint32 dokl = -1;
  ASSERT_TRUE(PridelCisloDokladu(db(), 2026, rada, dokl));
  EXPECT_EQ(dokl, 5000);
  hlavicka("01", 5100);
  hlavicka("03", 5101); // a drug document inside the range counts
  hlavicka("01", 7000); // another workplace's range does not
  hlavicka("01", 5500, 2025);
  ASSERT_TRUE(PridelCisloDokladu(db(), 2026, rada, dokl));
  EXPECT_EQ(dokl, 5102);

  // The shown document and its drug documents in memory raise the candidate.
  TPametovaTabulka leciva(QStringLiteral("MD_Leciva03"));
  QSqlRecord r = leciva.prazdnyRadek();
  r.setValue("dokl", 5300);
  leciva.pridej(r);
  ASSERT_TRUE(PridelCisloDokladu(db(), 2026, rada, dokl, 5200, &leciva));
  EXPECT_EQ(dokl, 5301);
  ASSERT_TRUE(PridelCisloDokladu(db(), 2026, rada, dokl, 5200));
  EXPECT_EQ(dokl, 5201);

  hlavicka("01", 5999);
  EXPECT_FALSE(PridelCisloDokladu(db(), 2026, rada, dokl));
  EXPECT_EQ(dokl, 0);
  TRec_CisRada obracena{};
  obracena.hranice_od = 10;
  obracena.hranice_do = 9;
  EXPECT_FALSE(PridelCisloDokladu(db(), 2024, obracena, dokl));
}

TEST_F(ZruseniSuite, KazdyTypSmazePraveSveRadky) {
  // What stays of the rows `radky` writes, per type: the tables a type does not own are left alone; of the three
  // lines in PojLeciva, 01 and 06 delete those of the group (ldoklpo), 12 and 14 their aid line (dokl).
  struct Pripad {
    const char *typ;
    QList<const char *> zustava;
    int smazanoLeciv = 0;
  };
  const Pripad pripady[] = {
      {"01", {"PojVykony05", "PojVykony36", "PojVykony80", "PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36"}, 3},
      {"01s", {"PojVykony05", "PojVykony36", "PojVykony80", "PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36"}, 3},
      {"06", {"PojVykony05", "PojVykony36", "PojVykony80", "PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36"}, 3},
      {"05", {"PojVykony36", "PojVykony80", "PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36"}},
      {"12", {"PojNahrady", "PojVykony", "PojVykony05", "PojVykony36", "PojVykony80", "PojDoklady14", "PojDoklady34",
              "PojDoklady36"}, 1},
      {"14", {"PojNahrady", "PojVykony", "PojVykony05", "PojVykony36", "PojVykony80", "PojDoklady12", "PojDoklady34",
              "PojDoklady36"}, 1},
      {"34", {"PojVykony05", "PojVykony36", "PojVykony80", "PojDoklady12", "PojDoklady14", "PojDoklady36"}},
      {"36", {"PojVykony05", "PojVykony80", "PojDoklady12", "PojDoklady14", "PojDoklady34"}},
      {"80", {"PojNahrady", "PojDiagnozy", "PojVykony05", "PojVykony36", "PojDoklady12", "PojDoklady14",
              "PojDoklady34", "PojDoklady36"}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.typ);
    SetUp();
    const TRec_PojDoklady h = hlavicka(QString::fromLatin1(p.typ), 5100);
    radky(h);
    const TRec_PojDoklady jiny = hlavicka(QString::fromLatin1(p.typ), 5200);
    radky(jiny);
    hx::data::ZamekRadku zamek(db());
    ASSERT_EQ(ZahajZmenuDokladu(db(), h, zamek), StavZmeny::Povolena);
    ZruseniDokladu(db(), h, zamek);
    EXPECT_FALSE(zamek.aktivni());
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select count(*) from PojDoklady where rok = 2026 and ldoklpo = 5100"));
    q.next();
    const bool sLeky = p.smazanoLeciv == 3;
    // The drug documents go with the main documents that carry them; the main header always goes.
    EXPECT_EQ(q.value(0).toInt(), sLeky ? 0 : 2);
    for (const char *t : kTabulky) {
      if (!qstrcmp(t, "PojDoklady"))
        continue;
      const bool zustava = std::any_of(p.zustava.begin(), p.zustava.end(), [&](const char *z) { return !qstrcmp(z, t); });
      QSqlQuery c = hx::data::spust(db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(t)));
      c.next();
      // The other document keeps all of its rows; the cancelled one keeps those its type does not own.
      if (!qstrcmp(t, "PojLeciva"))
        EXPECT_EQ(c.value(0).toLongLong(), 6 - p.smazanoLeciv);
      else
        EXPECT_EQ(c.value(0).toLongLong(), zustava ? 2 : 1) << t;
    }
  }
}

TEST_F(ZruseniSuite, DiagnozyLekovychDokladuOdejdouSNimi) {
  // The save stores a drug line's diagnosis under its drug document's own number; left behind, it would hang on the
  // next document that gets the number.
  const auto diagnoza = [&](qint32 dokl) {
    hx::data::spust(db(), QStringLiteral("insert into PojDiagnozy (id, rok, dokl, typ, dia) values (?, 2026, ?, 'L', 'I10')"),
                    {uuid(QUuid::createUuid()), dokl});
  };
  const TRec_PojDoklady h = hlavicka(QStringLiteral("01"), 5100);
  radky(h);
  diagnoza(5101);
  diagnoza(5102);
  const TRec_PojDoklady jiny = hlavicka(QStringLiteral("01"), 5200);
  radky(jiny);
  diagnoza(5201);
  hx::data::ZamekRadku zamek(db());
  ASSERT_EQ(ZahajZmenuDokladu(db(), h, zamek), StavZmeny::Povolena);
  ZruseniDokladu(db(), h, zamek);
  QSqlQuery q = hx::data::spust(db(), QStringLiteral("select dokl from PojDiagnozy order by dokl"));
  QList<int> zbyva;
  while (q.next())
    zbyva << q.value(0).toInt();
  EXPECT_EQ(zbyva, (QList<int>{5200, 5201}));
}

TEST_F(ZruseniSuite, ChybaVPrubehuNicNesmazeAZamekSkonci) {
  const TRec_PojDoklady h = hlavicka(QStringLiteral("01"), 5100);
  radky(h);
  // The third delete of a type-01 cancellation fails.
  hx::data::spust(db(), QStringLiteral("create function hx_test_odmitni() returns trigger language plpgsql as "
                                       "$$ begin raise exception 'odmítnuto'; end $$"));
  hx::data::spust(db(), QStringLiteral("create trigger hx_test_odmitni before delete on PojVykony for each row execute "
                                       "function hx_test_odmitni()"));
  hx::data::ZamekRadku zamek(db());
  ASSERT_EQ(ZahajZmenuDokladu(db(), h, zamek), StavZmeny::Povolena);
  try {
    ZruseniDokladu(db(), h, zamek);
    FAIL() << "the cancellation did not fail";
  } catch (const EHX_Databaze &e) {
    EXPECT_TRUE(textChybyZruseni(e.zprava()).endsWith(QStringLiteral("\n\nDoklad nebyl zrušen!")));
  }
  EXPECT_FALSE(zamek.aktivni());
  EXPECT_EQ(pocet("PojNahrady"), 1);
  EXPECT_EQ(pocet("PojDiagnozy"), 1);
  EXPECT_EQ(pocet("PojDoklady"), 3);
  hx::data::spust(db(), QStringLiteral("drop trigger hx_test_odmitni on PojVykony"));
  hx::data::spust(db(), QStringLiteral("drop function hx_test_odmitni()"));
}

TEST_F(ZruseniSuite, StrazOdmitneUzavrenyNeplatnyZamcenyASmazany) {
  TRec_PojDoklady h = hlavicka(QStringLiteral("01"), 5100);
  hx::data::ZamekRadku zamek(db());
  TRec_PojDoklady b = h;
  b.davka = 3;
  EXPECT_EQ(ZahajZmenuDokladu(db(), b, zamek), StavZmeny::Uzavren);
  b = h;
  b.neplatny = true;
  EXPECT_EQ(ZahajZmenuDokladu(db(), b, zamek), StavZmeny::Neplatny);
  EXPECT_FALSE(zamek.aktivni());
  EXPECT_EQ(textStavuZmeny(StavZmeny::Uzavren).second, QStringLiteral("Doklad je již uzavřen, nelze provádět žádné jeho změny!"));
  // The editor's header was read before another workstation billed or invalidated the stored row.
  for (const auto &[zmena, stav] : {std::pair{"davka = 4", StavZmeny::Uzavren}, std::pair{"neplatny = 1", StavZmeny::Neplatny}}) {
    hx::data::spust(db(), QStringLiteral("update PojDoklady set %1 where id = ?").arg(QLatin1String(zmena)),
                    {h.id.toString(QUuid::WithoutBraces)});
    EXPECT_EQ(ZahajZmenuDokladu(db(), h, zamek), stav) << zmena;
    EXPECT_FALSE(zamek.aktivni());
    hx::data::spust(db(), QStringLiteral("update PojDoklady set davka = 0, neplatny = 0 where id = ?"),
                    {h.id.toString(QUuid::WithoutBraces)});
  }

  QSqlDatabase jina = database().open(QStringLiteral("jina-stanice"));
  {
    hx::data::ZamekRadku cizi(jina);
    ASSERT_EQ(ZahajZmenuDokladu(jina, h, cizi), StavZmeny::Povolena);
    EXPECT_EQ(ZahajZmenuDokladu(db(), h, zamek), StavZmeny::Zamcen);
    EXPECT_FALSE(zamek.aktivni());
    // The other workstation cancels it; here it is then gone, not locked.
    ZruseniDokladu(jina, h, cizi);
  }
  EXPECT_EQ(ZahajZmenuDokladu(db(), h, zamek), StavZmeny::Smazan);
  jina.close();
  jina = {};
  QSqlDatabase::removeDatabase(QStringLiteral("jina-stanice"));
}

} // namespace
