// Workstations saving insurer documents and edits of stored ones while their server sessions are ended at random
// moments and the server restarts once, on a server of the test's own: afterwards every document is whole or absent,
// saved once, as its save reported, every edit is stored, and every workstation's connection serves.
#include "billing/documents/ulozeni_dokladu.h"
#include "billing/documents/zruseni_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "testing/soukromy_server.h"

#include <QtCore/QThread>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>

using namespace hx::doklady;

namespace {

constexpr int kStanic = 4;
constexpr int kUkonuStanice = 60;  ///< a third of them edits of a stored document
constexpr int kUkonceni = 60;      ///< sessions ended, the server's restart among them
constexpr int kNejvicePokusu = 60; ///< of one save, before the workstation gives it up as a fault

/// What the workstations and the supervisor tell each other: saves tried, the server down, the work done.
struct Udalosti {
  std::mutex m;
  std::condition_variable cv;
  int pokusu = 0;
  bool serverDole = false;
  int hotovychStanic = 0;
  bool dozorHotov = false;

  void pokus() {
    {
      std::lock_guard l(m);
      ++pokusu;
    }
    cv.notify_all();
  }
  /// After a failed save: the user's next try comes once the server is up.
  void pockejNaServer() {
    std::unique_lock l(m);
    cv.wait(l, [this] { return !serverDole; });
  }
};

/// One document as the workstation believes it stored: its header and the ids of its procedure lines.
struct Ulozeny {
  QUuid id;
  qint16 rok = 0;
  qint32 dokl = 0;
  std::set<QUuid> radky;
};

struct Stanice {
  std::vector<Ulozeny> doklady;
  std::set<QUuid> neulozeneRadky; ///< lines of saves reported as failed
  int ulozeni = 0, selhani = 0, uprav = 0;
  QStringList chyby; ///< what must not happen
};

QSqlRecord radekVykonu(const TPametovaTabulka *t, const char *kod, int den) {
  QSqlRecord r = t->prazdnyRadek();
  r.setValue("new", true);
  r.setValue("id", QUuid::createUuid());
  r.setValue("datVyk", QDateTime(QDate(2026, 3, den), QTime()));
  r.setValue("kod", QString::fromLatin1(kod));
  r.setValue("pocet", 1);
  r.setValue("body", 100.0);
  r.setValue("cisPojist", QStringLiteral("8001011234"));
  r.setValue("prijmeni", QStringLiteral("Nováková"));
  return r;
}

std::set<QUuid> idRadku(const TPametovaTabulka *t) {
  std::set<QUuid> ids;
  for (int i = 0; i < t->pocet(); ++i)
    ids.insert(t->radek(i).value("id").toUuid());
  return ids;
}

/// A failure the user is shown: the Czech text of a cut connection or of a server that is not there, never the
/// server's or libpq's own words.
void overZpravu(Stanice &st, const QString &zprava) {
  if (!zprava.startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno.")) &&
      !zprava.startsWith(QStringLiteral("Databázový server není dostupný.")))
    st.chyby << QStringLiteral("shown: ") + zprava;
}

class Pracoviste {
public:
  Pracoviste(const QSqlDatabase &db, Stanice &st, Udalosti &u, int cislo)
      : m_db(db), m_st(st), m_u(u), m_nahoda(quint32(977 * cislo + 13)), m_tabulky(nullptr) {
    m_rada.hranice_od = 1000;
    m_rada.hranice_do = 9999999;
  }
  ~Pracoviste() {
    for (TPametovaTabulka *t : m_tabulky.vsechny())
      delete t;
  }

  void pracuj() {
    for (int i = 0; i < kUkonuStanice; ++i) {
      if (i % 3 == 2 && !m_st.doklady.empty())
        uprav(m_st.doklady[std::uniform_int_distribution<std::size_t>(0, m_st.doklady.size() - 1)(m_nahoda)]);
      else
        zaloz(i);
    }
  }

private:
  /// A new document of two lines, saved again after each failure as its user would.
  void zaloz(int poradi) {
    TDokladEditoru d;
    TRec_PojDoklady &h = d.hlavicka;
    const std::pair<QString TRec_PojDoklady::*, const char *> texty[] = {
        {&TRec_PojDoklady::typdok, "01"},    {&TRec_PojDoklady::pracoviste, "PRAK"},
        {&TRec_PojDoklady::icp, "12345678"}, {&TRec_PojDoklady::kodpoj, "111"},
        {&TRec_PojDoklady::cispojist, "8001011234"}, {&TRec_PojDoklady::odb, "001"},
        {&TRec_PojDoklady::charDok, "1"},    {&TRec_PojDoklady::dia, "J06"}};
    for (const auto &[clen, text] : texty)
      h.*clen = QString::fromLatin1(text);
    h.pacId = 7;
    h.rok = 2026;
    m_tabulky.priradTypu(d, h.typdok);
    for (int pokus = 0; pokus < kNejvicePokusu; ++pokus) {
      // Each try its own lines, so that a try reported as failed is told from the one that stored.
      d.vykony->vyprazdni();
      d.vykony->pridej(radekVykonu(d.vykony, "01021", 1 + poradi % 27));
      d.vykony->pridej(radekVykonu(d.vykony, "09543", 1 + poradi % 27));
      const std::set<QUuid> radky = idRadku(d.vykony);
      const VysledekUlozeni v = UlozDoklad(m_db, d, PriznakyUlozeni{true}, m_rada);
      m_u.pokus();
      if (v.ok()) {
        ++m_st.ulozeni;
        m_st.doklady.push_back(Ulozeny{h.id, h.rok, h.dokl, radky});
        return;
      }
      ++m_st.selhani;
      m_st.neulozeneRadky.insert(radky.begin(), radky.end());
      overZpravu(m_st, v.zprava);
      m_u.pockejNaServer();
    }
    m_st.chyby << QStringLiteral("a new document never saved");
  }

  /// A stored document opened for a change, under its header's lock held from the start to the save, with a line
  /// typed; a failed save keeps the edit and its lock for the next try.
  void uprav(Ulozeny &ulozeny) {
    TDokladEditoru d;
    hx::data::ZamekRadku zamek(m_db);
    int pokus = 0;
    QString posledni;
    for (;; ++pokus) {
      if (pokus == kNejvicePokusu) {
        m_st.chyby << QStringLiteral("a change never began: ") + posledni;
        return;
      }
      try {
        if (!NactiDoklad(m_db, ulozeny.rok, ulozeny.dokl, m_tabulky, d)) {
          m_st.chyby << QStringLiteral("a stored document is gone: %1").arg(ulozeny.dokl);
          return;
        }
        const StavZmeny s = ZahajZmenuDokladu(m_db, d.hlavicka, zamek);
        if (s == StavZmeny::Povolena)
          break;
        m_st.chyby << QStringLiteral("a change refused: %1").arg(int(s));
        return;
      } catch (const EHX_Databaze &e) {
        posledni = e.zprava();
        overZpravu(m_st, e.zprava());
      }
      m_u.pockejNaServer();
    }
    for (; pokus < kNejvicePokusu; ++pokus) {
      const int radek = d.vykony->pocet();
      d.vykony->pridej(radekVykonu(d.vykony, "09543", 28));
      const QUuid novy = d.vykony->radek(radek).value("id").toUuid();
      const VysledekUlozeni v = UlozDoklad(m_db, d, PriznakyUlozeni{}, m_rada, &zamek);
      m_u.pokus();
      if (v.ok()) {
        ++m_st.ulozeni;
        ++m_st.uprav;
        ulozeny.radky = idRadku(d.vykony);
        if (zamek.aktivni())
          m_st.chyby << QStringLiteral("the lock outlived its save");
        return;
      }
      ++m_st.selhani;
      m_st.neulozeneRadky.insert(novy);
      overZpravu(m_st, v.zprava);
      // The edit stays on screen: the line typed goes again with the user's next save.
      d.vykony->odeber(radek);
      m_u.pockejNaServer();
    }
    m_st.chyby << QStringLiteral("a change never saved");
  }

  QSqlDatabase m_db;
  Stanice &m_st;
  Udalosti &m_u;
  std::mt19937 m_nahoda;
  TTabulkyEditoru m_tabulky;
  TRec_CisRada m_rada{};
};

/// Ends a workstation's server session after every few saves tried, at a random one of them; half-way through it
/// restarts the server instead. Stops once it ended its count or the workstations are done.
void dozoruj(hx::testing::SoukromyServer &server, Udalosti &u, QStringList &chyby) {
  const QString nazev = QStringLiteral("poruchy_dozor");
  {
    std::mt19937 nahoda(4242);
    QList<int> ukoncene;
    QSqlDatabase db = hx::data::OtevriSpojeni(nazev, server.host(), -1, QStringLiteral("praxe"), QString(), QString());
    for (int i = 0; i < kUkonceni; ++i) {
      {
        std::unique_lock l(u.m);
        const int cil = u.pokusu + std::uniform_int_distribution<int>(1, 5)(nahoda);
        u.cv.wait(l, [&] { return u.pokusu >= cil || u.hotovychStanic == kStanic; });
        if (u.hotovychStanic == kStanic)
          break;
      }
      if (i == kUkonceni / 2) {
        {
          std::lock_guard l(u.m);
          u.serverDole = true;
        }
        server.zastav();
        server.spust();
        {
          std::lock_guard l(u.m);
          u.serverDole = false;
        }
        u.cv.notify_all();
        continue;
      }
      try {
        // Not waited for: the session ends wherever its workstation is then, in a statement or between two.
        QSqlQuery q = hx::data::spust(db, QStringLiteral("select pid, pg_terminate_backend(pid) from (select pid from "
                                                         "pg_stat_activity where datname = current_database() and "
                                                         "backend_type = 'client backend' and pid <> pg_backend_pid() and "
                                                         "application_name <> 'poruchy_relace' order by random() limit 1) s"));
        if (q.next())
          ukoncene << q.value(0).toInt();
      } catch (const EHX_Databaze &e) {
        // Its own session went with the restart; the next statement opens it again.
        if (!e.zprava().startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno.")))
          chyby << QStringLiteral("supervisor: ") + e.zprava();
      }
    }
    // The workstations' last statements find every session that was ended gone.
    try {
      for (const int pid : std::as_const(ukoncene))
        hx::data::spust(db, QStringLiteral("select pg_terminate_backend(pid, 10000) from pg_stat_activity where pid = ?"),
                        {pid});
    } catch (const EHX_Databaze &e) {
      chyby << QStringLiteral("supervisor at the end: ") + e.zprava();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(nazev);
  {
    std::lock_guard l(u.m);
    u.dozorHotov = true;
  }
  u.cv.notify_all();
}

TEST(Poruchy, UlozeniDokladuPrezijiUkonceniRelaciARestartServeru) {
  hx::testing::SoukromyServer server;
  server.vytvorDatabaziPraxe(QStringLiteral("praxe"));
  // The session whose window connections half of the workstations use; the other half work on connections of
  // their own, as long jobs do.
  THX_F_DM dm;
  dm.DataSource = server.host();
  dm.DatabaseName = QStringLiteral("praxe");
  dm.LoginType = 2;
  ASSERT_TRUE(dm.NastavSpojeni(QString(), QString()));
  hx::data::spust(dm.ADO_Spojeni(), QStringLiteral("set application_name = 'poruchy_relace'"));

  Udalosti u;
  std::vector<Stanice> stanice(kStanic);
  QStringList chybyDozoru;
  QList<QThread *> vlakna;
  for (int s = 0; s < kStanic; ++s)
    vlakna << QThread::create([&, s] {
      Stanice &st = stanice[std::size_t(s)];
      const QString vlastni = QStringLiteral("poruchy_stanice%1").arg(s);
      {
        std::unique_ptr<THX_Spojeni> okno;
        QSqlDatabase db;
        try {
          if (s % 2 == 0) {
            okno = std::make_unique<THX_Spojeni>(QStringLiteral("poruchy"));
            dm.NastavSpojeniForm(*okno);
            db = okno->db();
          } else {
            db = hx::data::OtevriSpojeni(vlastni, server.host(), -1, QStringLiteral("praxe"), QString(), QString());
          }
          Pracoviste(db, st, u, s).pracuj();
        } catch (const std::exception &e) {
          st.chyby << QStringLiteral("thrown: ") + QString::fromUtf8(e.what());
        }
        {
          std::unique_lock l(u.m);
          ++u.hotovychStanic;
          u.cv.notify_all();
          u.cv.wait(l, [&] { return u.dozorHotov; });
        }
        // No connection is left refusing: its next statement runs.
        try {
          QSqlQuery q = hx::data::spust(db, QStringLiteral("select count(*) from PojDoklady"));
          if (!q.next())
            st.chyby << QStringLiteral("the last read gave nothing");
        } catch (const EHX_Databaze &e) {
          st.chyby << QStringLiteral("the connection refuses: ") + e.zprava() + QStringLiteral(" (") + e.zpravaServeru() + QStringLiteral(")");
        }
        db = QSqlDatabase();
        okno.reset();
        if (QSqlDatabase::contains(vlastni))
          QSqlDatabase::database(vlastni, false).close();
      }
      QSqlDatabase::removeDatabase(vlastni);
    });
  for (QThread *v : vlakna)
    v->start();
  dozoruj(server, u, chybyDozoru);
  for (QThread *v : vlakna) {
    v->wait();
    delete v;
  }
  for (const QString &c : chybyDozoru)
    ADD_FAILURE() << c.toStdString();

  // What the server holds, read on a session opened anew.
  const QString nazev = QStringLiteral("poruchy_kontrola");
  {
    QSqlDatabase db = hx::data::OtevriSpojeni(nazev, server.host(), -1, QStringLiteral("praxe"), QString(), QString());
    std::map<QUuid, std::set<QUuid>> ulozeneRadky; // header id → its lines
    std::map<QUuid, int> hlavicek;
    QSqlQuery q = hx::data::spust(db, QStringLiteral("select d.id, v.id from PojDoklady d left join PojVykony v on "
                                                     "v.rok = d.rok and v.dokl = d.dokl"));
    while (q.next()) {
      ulozeneRadky[q.value(0).toUuid()];
      if (!q.value(1).isNull() && !ulozeneRadky[q.value(0).toUuid()].insert(q.value(1).toUuid()).second)
        ADD_FAILURE() << "a line stored twice: " << q.value(1).toString().toStdString();
    }
    QSqlQuery sirotci = hx::data::spust(
        db, QStringLiteral("select (select count(*) from PojVykony v where not exists (select from PojDoklady d where "
                           "d.rok = v.rok and d.dokl = v.dokl)) + (select count(*) from PojDiagnozy g where not exists "
                           "(select from PojDoklady d where d.rok = g.rok and d.dokl = g.dokl)), (select count(*) from "
                           "PojDoklady d where not exists (select from PojDiagnozy g where g.rok = d.rok and g.dokl = "
                           "d.dokl and g.typ = 'H')), (select count(*) - count(distinct (rok, dokl)) from PojDoklady)"));
    ASSERT_TRUE(sirotci.next());
    EXPECT_EQ(sirotci.value(0).toInt(), 0) << "lines or diagnoses without their header";
    EXPECT_EQ(sirotci.value(1).toInt(), 0) << "a header without its diagnosis";
    EXPECT_EQ(sirotci.value(2).toInt(), 0) << "one number twice";

    int ulozeni = 0, selhani = 0, uprav = 0;
    std::size_t dokladu = 0;
    for (const Stanice &st : stanice) {
      for (const QString &c : st.chyby)
        ADD_FAILURE() << c.toStdString();
      ulozeni += st.ulozeni;
      selhani += st.selhani;
      uprav += st.uprav;
      dokladu += st.doklady.size();
      for (const Ulozeny &d : st.doklady) {
        const auto it = ulozeneRadky.find(d.id);
        if (it == ulozeneRadky.end()) {
          ADD_FAILURE() << "a save reported as stored is absent: " << d.dokl;
          continue;
        }
        EXPECT_EQ(it->second, d.radky) << "document " << d.dokl << " holds other lines than its last save wrote";
      }
      for (const QUuid &r : st.neulozeneRadky)
        for (const auto &[hlavicka, radky] : ulozeneRadky)
          if (radky.count(r))
            ADD_FAILURE() << "a save reported as failed is stored: line " << r.toString().toStdString();
    }
    EXPECT_EQ(ulozeneRadky.size(), dokladu) << "documents stored that no save reported";
    EXPECT_GE(selhani, 1) << "no save met a cut: the test proves nothing";
    EXPECT_EQ(uprav, kStanic * (kUkonuStanice / 3)) << "every change is stored at a later try";
    std::cerr << "saves stored " << ulozeni << ", reported failed " << selhani << ", changes " << uprav << "\n";
    db.close();
  }
  QSqlDatabase::removeDatabase(nazev);
  dm.UkonciSpojeni();
}

} // namespace
