// The insurer documents' number series: the header's own number kept when free, the next one else, an exhausted
// series, and a draw sent with its rows that waits for the year's lock and sees what its previous holder committed.
#include "core/data/HX_U_DM.h"
#include "core/data/cisla_dokladu.h"
#include "core/data/prikazy.h"
#include "testing/pgtest.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>

namespace {

class CislaDokladu : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    hx::data::spust(db(), QStringLiteral("delete from PojDoklady"));
    rada.hranice_od = 1000;
    rada.hranice_do = 1002;
  }
  static QVariant hodnota(const QString &sql, const QVariantList &h = {}) {
    QSqlQuery q = hx::data::spust(db(), sql, h);
    return q.next() ? q.value(0) : QVariant();
  }
  static void hlavicka(const QSqlDatabase &spojeni, const QVariant &dokl) {
    hx::data::spustPozdeji(spojeni,
                           QStringLiteral("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid()"
                                          ", 2026, ?, ?, '01')"),
                           {dokl, dokl});
  }
  static QVariant naServeru(int poradi) { return QVariant::fromValue(hx::data::CisloTransakce{poradi}); }

  TRec_CisRada rada{};
};

TEST_F(CislaDokladu, OwnNumberWhenFreeElseTheNextAndNoneWhenTheSeriesIsSpent) {
  struct Pripad {
    qint32 vlastni;
    qint32 cislo; ///< 0: the series is spent
  };
  // One document stored under 1001 and one outside the series; each case drawn alone and rolled back.
  hx::data::spust(db(), QStringLiteral("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid(), "
                                       "2026, 1001, 1001, '01'), (gen_random_uuid(), 2026, 5, 5, '01'), "
                                       "(gen_random_uuid(), 2025, 1002, 1002, '01')"));
  const Pripad pripady[] = {{1000, 1000}, {1001, 1002}, {1002, 1002}, {0, 1002}, {5, 1002}, {999, 1002}, {1003, 1002}};
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.vlastni);
    {
      hx::data::Transakce t(db());
      qint32 dokl = p.vlastni;
      ASSERT_TRUE(hx::data::PrideleneCisloDokladu(db(), 2026, rada, dokl));
      EXPECT_EQ(dokl, p.cislo);
    }
    {
      hx::data::Transakce t(db());
      const auto cislo = hx::data::PrideleneCisloDokladuPozdeji(db(), 2026, rada, p.vlastni, 1);
      hlavicka(db(), naServeru(1));
      t.commit();
      EXPECT_EQ(cislo->toInt(), p.cislo);
    }
    hx::data::spust(db(), QStringLiteral("delete from PojDoklady where rok = 2026 and dokl = ?"), {p.cislo});
  }
  qint32 dalsi = 0;
  {
    hx::data::Transakce t(db());
    ASSERT_TRUE(hx::data::DalsiCisloDokladu(db(), 2026, rada, dalsi));
  }
  EXPECT_EQ(dalsi, 1002);

  // Spent: the draw refuses alone, and sent with rows it fails the send before them.
  hx::data::spust(db(), QStringLiteral("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid(), "
                                       "2026, 1002, 1002, '01')"));
  {
    hx::data::Transakce t(db());
    qint32 dokl = 1001;
    EXPECT_FALSE(hx::data::PrideleneCisloDokladu(db(), 2026, rada, dokl));
    EXPECT_EQ(dokl, 1001) << "taken and no other left";
    EXPECT_FALSE(hx::data::DalsiCisloDokladu(db(), 2026, rada, dalsi));
    t.commit();
  }
  {
    hx::data::Transakce t(db());
    const auto cislo = hx::data::PrideleneCisloDokladuPozdeji(db(), 2026, rada, 0, 1);
    hlavicka(db(), naServeru(1));
    try {
      t.commit();
      ADD_FAILURE() << "a number past the series was stored";
    } catch (const EHX_Databaze &e) {
      EXPECT_TRUE(hx::data::jeVycerpanaRada(e)) << e.sqlState().toStdString();
    }
    EXPECT_TRUE(cislo->isNull());
  }
  EXPECT_EQ(hodnota(QStringLiteral("select count(*) from PojDoklady where rok = 2026")).toInt(), 3);
}

TEST_F(CislaDokladu, ADrawSentWithItsRowsWaitsForTheYearAndSeesWhatItsHolderCommitted) {
  std::atomic<bool> drzi{false}, skoncil{false};
  std::atomic<int> cisloDruheho{-1};
  hx::testing::naStanicich(database(), 2, [&](QSqlDatabase &spojeni, int s) {
    hx::data::Transakce t(spojeni);
    if (s == 0) {
      qint32 dokl = 0;
      ASSERT_TRUE(hx::data::DalsiCisloDokladu(spojeni, 2026, rada, dokl));
      hlavicka(spojeni, dokl);
      hx::data::odesliOdlozeneZapisy(spojeni);
      drzi = true;
      // Committed once the other's whole save waits on the lock.
      const QString cekajici = QStringLiteral("select count(*) from pg_locks where not granted and pid in (select pid "
                                              "from pg_stat_activity where datname = current_database())");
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
    // Its own number is the one the holder has stored meanwhile.
    const auto cislo = hx::data::PrideleneCisloDokladuPozdeji(spojeni, 2026, rada, 1000, 1);
    hlavicka(spojeni, naServeru(1));
    try {
      t.commit();
      cisloDruheho = cislo->toInt();
    } catch (const EHX_Databaze &e) {
      ADD_FAILURE() << e.zprava().toStdString();
    }
  });
  EXPECT_EQ(cisloDruheho.load(), 1001);
  EXPECT_EQ(hodnota(QStringLiteral("select string_agg(dokl::text, ',' order by dokl) from PojDoklady")).toString(),
            QStringLiteral("1000,1001"));
}

} // namespace
