// Statements prepared once per connection and reused, whole results read by index, values as the QPSQL driver gives them.
#include "core/data/prikazy.h"

#include "core/data/HX_U_DM.h"
#include "core/data/parametry_prikazu.h"
#include "core/data/prevod_bunek.h"
#include "core/data/text_prikazu.h"
#include "core/data/vysledky_pg.h"

#include <QtCore/QDateTime>
#include <QtCore/QSet>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace hx::data {

namespace {

// A thread keeps at most this many statements per connection; the least recently used one goes first.
constexpr int kNejvicePrikazu = 200;
// Connections whose statements a thread remembers; a connection closed without being forgotten is
// recognised by its new server process, so the bound only limits what a long run keeps.
constexpr std::size_t kNejviceSpojeni = 64;

// The statements one thread prepared on one connection.
struct Pripraveny {
  QByteArray nazev;
  int pocet = 0; ///< values the statement takes
  std::shared_ptr<const SloupceVysledku> sloupce;
  quint64 pouzit = 0;
};

// A write held back to go out with the connection's next statement; it was held only once its values and text were
// found to convert, so that sending it cannot fail on them.
struct Odlozeny {
  QString sql;
  QVariantList hodnoty;
  /// The first cell of its result, for a statement whose caller reads it.
  std::shared_ptr<QVariant> hodnota;
};

struct PrikazySpojeni {
  int proces = 0;
  /// Writes of the open transaction held back, in their order.
  QList<Odlozeny> odlozene;
  QHash<QString, Pripraveny> prikazy;
  quint64 hodiny = 0;
  /// Statements given up (the least used, or prepared before the structure changed), freed on the server once
  /// no transaction is open: freeing one that the server no longer has would end the caller's transaction.
  QList<QByteArray> kUvolneni;
};

// Qt connections belong to the thread that opened them, so each thread keeps the statements of its own.
thread_local std::unordered_map<PGconn *, PrikazySpojeni> t_spojeni;
std::atomic<quint64> g_cisloPrikazu{0};

PrikazySpojeni &prikazySpojeni(PGconn *c) {
  if (t_spojeni.size() >= kNejviceSpojeni && t_spojeni.find(c) == t_spojeni.end())
    t_spojeni.clear();
  PrikazySpojeni &p = t_spojeni[c];
  // A connection opened where a closed one lived has another server process and none of its statements.
  const int proces = PQbackendPID(c);
  if (p.proces != proces) {
    p = PrikazySpojeni{};
    p.proces = proces;
  }
  return p;
}

void uvolniNejstarsi(PrikazySpojeni &p) {
  auto nejstarsi = p.prikazy.begin();
  for (auto it = p.prikazy.begin(); it != p.prikazy.end(); ++it)
    if (it->pouzit < nejstarsi->pouzit)
      nejstarsi = it;
  if (nejstarsi == p.prikazy.end())
    return;
  p.kUvolneni << nejstarsi->nazev;
  p.prikazy.erase(nejstarsi);
}

// Whether an error of a cached statement may come from the statement having been prepared before the
// structure changed: the server lost it (a reset), its result has other columns now, or the types it fixed
// for its values no longer fit a table made anew. Analysis errors (class 42) run nothing, so preparing the
// statement anew and running it once more is safe; a statement that is wrong fails again.
bool jeZastaraly(const PGresult *r) {
  const char *stav = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  return stav && (qstrcmp(stav, "26000") == 0 || qstrcmp(stav, "0A000") == 0 || qstrncmp(stav, "42", 2) == 0);
}

// The result of a statement that succeeded, or the server's error thrown.
PGresult *overeny(PGconn *c, PGresult *r, const QString &sql) {
  if (jeChyba(r)) {
    const EHX_Databaze e = chybaServeru(c, r, sql);
    PQclear(r);
    throw e;
  }
  return r;
}

std::shared_ptr<const SloupceVysledku> popisVysledku(const PGresult *r, std::shared_ptr<const SloupceVysledku> sloupce) {
  if (PQresultStatus(r) == PGRES_TUPLES_OK && (!sloupce || sloupce->typy.size() != PQnfields(r)))
    return popisSloupcu(r);
  if (!sloupce)
    return std::make_shared<const SloupceVysledku>();
  return sloupce;
}

// The driver's own path: statements it cannot hand over (a forward-only result of its own still being
// read on the connection, values of types it alone knows how to write, named placeholders).
QSqlQuery spustOvladacem(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  bool ok = false;
  if (hodnoty.isEmpty()) {
    ok = q.exec(sql);
  } else {
    ok = q.prepare(sql);
    if (ok) {
      for (const QVariant &v : hodnoty)
        q.addBindValue(v.metaType() == QMetaType::fromType<BajtyHodnoty>()
                           ? QVariant(static_cast<const BajtyHodnoty *>(v.constData())->bajty)
                           : v);
      ok = q.exec();
    }
  }
  if (!ok)
    throw EHX_Databaze::zChyby(q.lastError(), sql);
  return q;
}

} // namespace

namespace {

// The first result of the pipeline's next statement; the rest of its results are read and dropped.
PGresult *jedenVysledek(PGconn *c) {
  PGresult *r = PQgetResult(c);
  if (r)
    while (PGresult *dalsi = PQgetResult(c))
      PQclear(dalsi);
  return r;
}

// Reads the pipeline up to its end.
void konecProudu(PGconn *c) {
  while (PGresult *synchronizace = PQgetResult(c)) {
    const bool konec = PQresultStatus(synchronizace) == PGRES_PIPELINE_SYNC;
    PQclear(synchronizace);
    if (konec)
      break;
  }
}

// Pipeline mode for the statements of one round trip, left on every path, an exception's included. A pipeline the
// server cut mid-way is neither finished nor left by libpq, which then refuses every statement on the connection:
// what it still holds is read without waiting, and a pipeline that still does not end leaves the connection for
// the next statement to open again (`obnovPreruseneSpojeni`), as one the server dropped.
class RezimProudu {
public:
  explicit RezimProudu(PGconn *c) : m_c(c), m_aktivni(PQenterPipelineMode(c) != 0) {}
  ~RezimProudu() { opust(); }
  RezimProudu(const RezimProudu &) = delete;
  RezimProudu &operator=(const RezimProudu &) = delete;
  bool aktivni() const { return m_aktivni; }
  /// Of a connection closed or replaced meanwhile: nothing of it is touched.
  void zapomen() { m_aktivni = false; }
  void opust() {
    if (!m_aktivni)
      return;
    m_aktivni = false;
    if (PQexitPipelineMode(m_c))
      return;
    for (int i = 0; i < 64 && PQstatus(m_c) == CONNECTION_OK && PQconsumeInput(m_c); ++i) {
      if (PQisBusy(m_c))
        return;
      PGresult *r = PQgetResult(m_c);
      if (!r && PQexitPipelineMode(m_c))
        return;
      PQclear(r);
    }
  }

private:
  PGconn *m_c;
  bool m_aktivni;
};

// Prepares a statement and executes it in one round trip: both messages go out in one pipeline. The result
// is the preparation's error, or the execution's result; `pripraveno` tells whether the server now holds the
// statement, whatever its execution did.
PGresult *pripravAProved(PGconn *c, const QByteArray &nazev, const QByteArray &text, int n, const Oid *typy,
                         const char *const *hodnoty, const int *delky, const int *formaty, bool &pripraveno) {
  pripraveno = false;
  RezimProudu rezim(c);
  if (!rezim.aktivni()) {
    PGresult *r = PQprepare(c, nazev.constData(), text.constData(), n, typy);
    if (jeChyba(r))
      return r;
    PQclear(r);
    pripraveno = true;
    return PQexecPrepared(c, nazev.constData(), n, hodnoty, delky, formaty, 0);
  }
  PGresult *priprava = nullptr;
  PGresult *vysledek = nullptr;
  if (PQsendPrepare(c, nazev.constData(), text.constData(), n, typy) &&
      PQsendQueryPrepared(c, nazev.constData(), n, hodnoty, delky, formaty, 0) && PQpipelineSync(c)) {
    priprava = jedenVysledek(c);
    vysledek = jedenVysledek(c);
    konecProudu(c);
  }
  rezim.opust();
  if (!priprava || jeChyba(priprava)) {
    PQclear(vysledek);
    return priprava;
  }
  PQclear(priprava);
  pripraveno = true;
  return vysledek;
}

// A statement the server prepared but whose first execution failed (a lock wait past `lock_timeout`, a
// unique key) is not kept: it is freed at once outside a transaction, else once the transaction has ended,
// as an aborted transaction refuses even the freeing.
void uvolniNeuspesny(PGconn *c, PrikazySpojeni &ps, const QByteArray &nazev) {
  if (PQtransactionStatus(c) == PQTRANS_IDLE)
    PQclear(PQexec(c, ("DEALLOCATE " + nazev).constData()));
  else
    ps.kUvolneni << nazev;
}

// The key a prepared statement is known by: the program's own text and the types fixed for its values.
QString klicPrikazu(const QString &sql, const Oid *typy, int n) {
  QString klic = sql;
  if (typy)
    klic.append(QChar(0)).append(QString::fromLatin1(reinterpret_cast<const char *>(typy), qsizetype(sizeof(Oid)) * n));
  return klic;
}

// Whether a write can be held back: its values convert and its placeholders number as a prepared statement's; one
// without values (all of them numbers the server keeps) when it is one statement that changes no structure.
bool lzeOdlozit(PGconn *c, const PrikazySpojeni &ps, const QString &sql, const QVariantList &hodnoty) {
  if (hodnoty.isEmpty())
    return jedinyPrikaz(sql) && !meniStrukturu(sql);
  Parametry p;
  if (!p.nastav(hodnoty, c))
    return false;
  const int n = int(p.hodnoty.size());
  const auto it = ps.prikazy.constFind(klicPrikazu(sql, p.maTypy ? p.typy.data() : nullptr, n));
  if (it != ps.prikazy.cend())
    return it->pocet == n;
  QByteArray text;
  return cislovaneParametry(sql, hodnoty.size(), text);
}

// One statement of a pipeline and what the server answered to it.
struct VProudu {
  QString sql;
  Parametry p;
  int n = 0;
  QString klic;            ///< of the prepared statement; empty for a statement sent unnamed
  QByteArray nazev;        ///< of the prepared statement
  QByteArray text;         ///< numbered, for a statement prepared here or sent unnamed
  bool pripravuje = false; ///< prepared by this pipeline
  PGresult *priprava = nullptr;
  PGresult *vysledek = nullptr;

  VProudu() = default;
  VProudu(const VProudu &) = delete;
  VProudu &operator=(const VProudu &) = delete;
  ~VProudu() {
    PQclear(priprava);
    PQclear(vysledek);
  }
  const Oid *typy() const { return p.maTypy ? p.typy.data() : nullptr; }
  bool selhal() const { return (pripravuje && jeChyba(priprava)) || jeChyba(vysledek); }
  const PGresult *chyba() const { return pripravuje && jeChyba(priprava) ? priprava : vysledek; }
};


// The statement as a member of a pipeline, prepared once per connection as `proved` prepares it; false when it
// cannot go in one (the driver's values or placeholders).
bool doProudu(PGconn *c, PrikazySpojeni &ps, const QString &sql, const QVariantList &hodnoty, bool pripravit, VProudu &v) {
  v.sql = sql;
  if (hodnoty.isEmpty()) {
    v.text = sql.toUtf8();
    return jedinyPrikaz(sql);
  }
  if (!v.p.nastav(hodnoty, c))
    return false;
  v.n = int(v.p.hodnoty.size());
  if (!pripravit)
    return cislovaneParametry(sql, hodnoty.size(), v.text);
  v.klic = klicPrikazu(sql, v.typy(), v.n);
  auto it = ps.prikazy.find(v.klic);
  if (it != ps.prikazy.end()) {
    if (it->pocet != v.n)
      return false;
    v.nazev = it->nazev;
    it->pouzit = ++ps.hodiny;
    return true;
  }
  if (!cislovaneParametry(sql, hodnoty.size(), v.text))
    return false;
  if (ps.prikazy.size() >= kNejvicePrikazu)
    uvolniNejstarsi(ps);
  v.nazev = "hx_" + QByteArray::number(++g_cisloPrikazu);
  v.pripravuje = true;
  // Known at once, so that the same write later in the pipeline runs what this one prepares.
  it = ps.prikazy.insert(v.klic, Pripraveny{v.nazev, v.n, nullptr, 0});
  it->pouzit = ++ps.hodiny;
  return true;
}

// Every statement sent at once and their results read after the last: one round trip. The server runs them in
// their order, each with a snapshot of its own taken when it starts, and skips the rest once one fails. A libpq
// without pipelines runs them one after another, as far as the first that fails.
void provedProud(PGconn *c, VProudu *proud, std::size_t pocet) {
  RezimProudu rezim(c);
  if (!rezim.aktivni()) {
    for (std::size_t i = 0; i < pocet; ++i) {
      VProudu &v = proud[i];
      if (v.pripravuje && jeChyba(v.priprava = PQprepare(c, v.nazev.constData(), v.text.constData(), v.n, v.typy())))
        return;
      v.vysledek = v.klic.isEmpty() ? PQexecParams(c, v.text.constData(), v.n, v.typy(), v.p.hodnoty.data(),
                                                   v.p.delkyHodnot(), v.p.formatyHodnot(), 0)
                                    : PQexecPrepared(c, v.nazev.constData(), v.n, v.p.hodnoty.data(), v.p.delkyHodnot(),
                                                     v.p.formatyHodnot(), 0);
      if (jeChyba(v.vysledek))
        return;
    }
    return;
  }
  std::size_t odeslano = 0;
  for (; odeslano < pocet; ++odeslano) {
    VProudu &v = proud[odeslano];
    const bool ok = v.klic.isEmpty()
                        ? PQsendQueryParams(c, v.text.constData(), v.n, v.typy(), v.p.hodnoty.data(), v.p.delkyHodnot(),
                                            v.p.formatyHodnot(), 0)
                        : (!v.pripravuje || PQsendPrepare(c, v.nazev.constData(), v.text.constData(), v.n, v.typy())) &&
                              PQsendQueryPrepared(c, v.nazev.constData(), v.n, v.p.hodnoty.data(), v.p.delkyHodnot(),
                                                  v.p.formatyHodnot(), 0);
    if (!ok)
      break;
  }
  if (PQpipelineSync(c)) {
    for (std::size_t i = 0; i < odeslano; ++i) {
      if (proud[i].pripravuje)
        proud[i].priprava = jedenVysledek(c);
      proud[i].vysledek = jedenVysledek(c);
    }
    konecProudu(c);
  }
}

PGresult *proved(PGconn *c, const QString &sql, const QVariantList &hodnoty, bool pripravit,
                 std::shared_ptr<const SloupceVysledku> &sloupce);

// Writes are held only inside a transaction and belong to it: one that ended without sending them (rolled back
// past the data layer, or cut by the server) must not send them afterwards outside any transaction.
void zahodMimoTransakci(PGconn *c, PrikazySpojeni &ps) {
  if (PQtransactionStatus(c) == PQTRANS_IDLE)
    ps.odlozene.clear();
}

// The writes held back on the connection and then the statement (`sql`, unless null) in one pipeline, when the
// statement can go in one; else the writes first and the statement after them. The first that fails is thrown, as
// its own run would throw it, and nothing after it runs.
PGresult *provedSOdlozenymi(PGconn *c, PrikazySpojeni &ps, const QString *sql, const QVariantList &hodnoty,
                            bool pripravit, std::shared_ptr<const SloupceVysledku> &sloupce) {
  const QList<Odlozeny> odlozene = std::move(ps.odlozene);
  ps.odlozene.clear();
  std::vector<VProudu> proud(std::size_t(odlozene.size()) + 1);
  std::size_t pocet = 0;
  for (const Odlozeny &o : odlozene) {
    // Each was held only once it was found to go in a pipeline, and the connection's statements only grow in the
    // meantime.
    if (!doProudu(c, ps, o.sql, o.hodnoty, true, proud[pocet]))
      throw EHX_Databaze::zeServeru(QStringLiteral("Příkaz databáze se nepodařilo provést."), QString(), o.sql);
    ++pocet;
  }
  const bool sPrikazem = sql && doProudu(c, ps, *sql, hodnoty, pripravit, proud[pocet]);
  if (sPrikazem)
    ++pocet;
  provedProud(c, proud.data(), pocet);

  std::size_t chyba = 0;
  while (chyba < pocet && !proud[chyba].selhal())
    ++chyba;
  for (std::size_t i = 0; i < chyba && i < std::size_t(odlozene.size()); ++i) {
    const PGresult *r = proud[i].vysledek;
    if (const std::shared_ptr<QVariant> &h = odlozene.at(qsizetype(i)).hodnota;
        h && PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0 && !PQgetisnull(r, 0, 0))
      *h = hodnotaTextu(PQgetvalue(r, 0, 0), PQgetlength(r, 0, 0), PQftype(r, 0), QSql::LowPrecisionDouble);
  }
  for (std::size_t i = 0; i < pocet; ++i) {
    VProudu &v = proud[i];
    if (v.klic.isEmpty())
      continue;
    const auto it = ps.prikazy.find(v.klic);
    const bool nas = it != ps.prikazy.end() && it->nazev == v.nazev;
    if (i < chyba) {
      if (nas && !it->sloupce && PQresultStatus(v.vysledek) == PGRES_TUPLES_OK)
        it->sloupce = popisSloupcu(v.vysledek);
      continue;
    }
    if (v.pripravuje) {
      // Not kept: its preparation failed or did not run, or its first run failed (see `uvolniNeuspesny`).
      if (i == chyba && !jeChyba(v.priprava))
        uvolniNeuspesny(c, ps, v.nazev);
      if (nas)
        ps.prikazy.erase(it);
    } else if (i == chyba && jeZastaraly(v.vysledek)) {
      // Prepared before the structure changed: prepared anew by the next statement after the transaction.
      if (qstrcmp(PQresultErrorField(v.vysledek, PG_DIAG_SQLSTATE), "26000") != 0)
        ps.kUvolneni << v.nazev;
      if (nas)
        ps.prikazy.erase(it);
    }
  }
  if (chyba < pocet)
    throw chybaServeru(c, proud[chyba].chyba(), proud[chyba].sql);
  if (!sql)
    return nullptr;
  if (!sPrikazem)
    return proved(c, *sql, hodnoty, pripravit, sloupce);
  VProudu &posledni = proud[pocet - 1];
  if (!posledni.klic.isEmpty())
    if (const auto it = ps.prikazy.constFind(posledni.klic); it != ps.prikazy.cend())
      sloupce = it->sloupce;
  if (hodnoty.isEmpty() && meniStrukturu(*sql)) {
    for (const Pripraveny &p : std::as_const(ps.prikazy))
      ps.kUvolneni << p.nazev;
    ps.prikazy.clear();
  }
  PGresult *r = posledni.vysledek;
  posledni.vysledek = nullptr;
  return r;
}

// Runs a statement on the libpq connection and returns its whole result, or null when the driver has to run
// it (`ovladacem`). Server errors are thrown.
PGresult *proved(PGconn *c, const QString &sql, const QVariantList &hodnoty, bool pripravit,
                 std::shared_ptr<const SloupceVysledku> &sloupce) {
  sloupce.reset();
  if (const auto it = t_spojeni.find(c); it != t_spojeni.end() && !it->second.odlozene.isEmpty()) {
    PrikazySpojeni &ps = prikazySpojeni(c);
    zahodMimoTransakci(c, ps);
    if (!ps.odlozene.isEmpty())
      return provedSOdlozenymi(c, ps, &sql, hodnoty, pripravit, sloupce);
  }
  // Statements given up are freed on the server while no transaction is open.
  if (const auto it = t_spojeni.find(c); it != t_spojeni.end() && !it->second.kUvolneni.isEmpty() &&
                                         PQtransactionStatus(c) == PQTRANS_IDLE) {
    QByteArray prikazy;
    for (const QByteArray &nazev : std::as_const(it->second.kUvolneni))
      prikazy += "DEALLOCATE " + nazev + ';';
    PQclear(PQexec(c, prikazy.constData()));
    it->second.kUvolneni.clear();
  }
  if (hodnoty.isEmpty()) {
    PGresult *r = overeny(c, PQexec(c, sql.toUtf8().constData()), sql);
    // A statement prepared before a table was made, changed or dropped keeps the types it read then; after a
    // change of the structure on this connection its statements are prepared anew.
    if (meniStrukturu(sql)) {
      const auto it = t_spojeni.find(c);
      if (it != t_spojeni.end()) {
        for (const Pripraveny &p : std::as_const(it->second.prikazy))
          it->second.kUvolneni << p.nazev;
        it->second.prikazy.clear();
      }
    }
    return r;
  }
  Parametry p;
  if (!p.nastav(hodnoty, c))
    return nullptr;
  const int n = int(p.hodnoty.size());
  const Oid *typy = p.maTypy ? p.typy.data() : nullptr;
  if (!pripravit) {
    QByteArray text;
    if (!cislovaneParametry(sql, hodnoty.size(), text))
      return nullptr;
    return overeny(c, PQexecParams(c, text.constData(), n, typy, p.hodnoty.data(), p.delkyHodnot(), p.formatyHodnot(), 0),
                   sql);
  }

  // The statement is known by the program's own text, so a repeated one is neither rewritten nor encoded.
  PrikazySpojeni &ps = prikazySpojeni(c);
  const QString klic = klicPrikazu(sql, typy, n);
  for (int pokus = 0;; ++pokus) {
    auto it = ps.prikazy.find(klic);
    if (it != ps.prikazy.end() && it->pocet != n)
      return nullptr;
    PGresult *r = nullptr;
    if (it == ps.prikazy.end()) {
      QByteArray text;
      if (!cislovaneParametry(sql, hodnoty.size(), text))
        return nullptr;
      if (ps.prikazy.size() >= kNejvicePrikazu)
        uvolniNejstarsi(ps);
      const QByteArray nazev = "hx_" + QByteArray::number(++g_cisloPrikazu);
      bool pripraveno = false;
      r = pripravAProved(c, nazev, text, n, typy, p.hodnoty.data(), p.delkyHodnot(), p.formatyHodnot(), pripraveno);
      if (jeChyba(r) && pripraveno)
        uvolniNeuspesny(c, ps, nazev);
      r = overeny(c, r, sql);
      it = ps.prikazy.insert(klic, Pripraveny{nazev, n, nullptr, 0});
      it->pouzit = ++ps.hodiny;
    } else {
      it->pouzit = ++ps.hodiny;
      r = PQexecPrepared(c, it->nazev.constData(), n, p.hodnoty.data(), p.delkyHodnot(), p.formatyHodnot(), 0);
    }
    if (jeChyba(r) && jeZastaraly(r)) {
      // Prepared anew: outside a transaction at once, inside one (which the error has ended already)
      // by the next call.
      const bool znovu = pokus == 0 && PQtransactionStatus(c) == PQTRANS_IDLE;
      if (qstrcmp(PQresultErrorField(r, PG_DIAG_SQLSTATE), "26000") != 0) {
        if (znovu)
          PQclear(PQexec(c, ("DEALLOCATE " + it->nazev).constData()));
        else
          ps.kUvolneni << it->nazev;
      }
      ps.prikazy.erase(it);
      if (znovu) {
        PQclear(r);
        continue;
      }
      return overeny(c, r, sql);
    }
    overeny(c, r, sql);
    if (PQresultStatus(r) == PGRES_TUPLES_OK && !it->sloupce)
      it->sloupce = popisSloupcu(r);
    sloupce = it->sloupce;
    return r;
  }
}

// The statements sent ahead on a connection, in the order they went, and the pipeline they went in: the next use of
// the connection reads them all in first.
struct OdeslaneNaSpojeni {
  QString nazevSpojeni;
  int proces = 0;
  std::vector<OdeslanyDotaz::Stav *> fronta;
  std::unique_ptr<RezimProudu> rezim;
};
thread_local std::unordered_map<PGconn *, OdeslaneNaSpojeni> t_odeslane;

} // namespace

struct OdeslanyDotaz::Stav {
  QString nazevSpojeni;
  PGconn *c = nullptr;
  int proces = 0;
  VProudu v;
  bool precten = false;

  ~Stav() { odpoj(); }
  void odpoj() {
    const auto it = t_odeslane.find(c);
    if (it == t_odeslane.end())
      return;
    std::vector<Stav *> &f = it->second.fronta;
    f.erase(std::remove(f.begin(), f.end(), this), f.end());
    if (!f.empty())
      return;
    // Nothing of it is read any more: the connection went (or goes) away with its pipeline.
    if (it->second.rezim)
      it->second.rezim->zapomen();
    t_odeslane.erase(it);
  }
};

namespace {

// The answers of every statement sent ahead on the connection read in, in the order they went, which frees the
// connection; a connection the server has replaced since (its process another) holds nothing of them.
void prectiOdeslaneNa(PGconn *c) {
  const auto it = t_odeslane.find(c);
  if (it == t_odeslane.end())
    return;
  OdeslaneNaSpojeni o = std::move(it->second);
  t_odeslane.erase(it);
  const bool tentyz = PQbackendPID(c) == o.proces;
  for (OdeslanyDotaz::Stav *s : o.fronta) {
    s->precten = true;
    if (!tentyz)
      continue;
    if (s->v.pripravuje)
      s->v.priprava = jedenVysledek(c);
    s->v.vysledek = jedenVysledek(c);
    konecProudu(c);
  }
  if (!o.rezim)
    return;
  if (tentyz)
    o.rezim->opust();
  else
    o.rezim->zapomen();
}

// A connection this path may use: the driver's own forward-only result still being read on it leaves
// the statement to the driver. The statements sent ahead on it are read in first.
PGconn *volneSpojeni(const QSqlDatabase &db) {
  PGconn *c = pgSpojeni(db);
  if (c)
    prectiOdeslaneNa(c);
  // What came of the answers sent ahead elsewhere is taken in: the server writes an answer as it reads it, and one
  // left in a full socket would wait for the workstation.
  for (const auto &[spojeni, o] : t_odeslane)
    if (pgSpojeniVzdy(QSqlDatabase::database(o.nazevSpojeni, false)) == spojeni)
      PQconsumeInput(spojeni);
  return c && PQtransactionStatus(c) != PQTRANS_ACTIVE ? c : nullptr;
}

// The statement into the pipeline that the statements sent ahead on the connection keep open, behind them, with a
// synchronisation of its own, so that it runs as it would alone: false when there is none to join or it cannot go
// in one.
bool zaOdeslane(PGconn *c, const QString &sql, const QVariantList &hodnoty, OdeslanyDotaz::Stav &s) {
  const auto it = c ? t_odeslane.find(c) : t_odeslane.end();
  if (it == t_odeslane.end() || it->second.proces != PQbackendPID(c) || PQpipelineStatus(c) != PQ_PIPELINE_ON ||
      hodnoty.isEmpty() || maCislaTransakce(hodnoty))
    return false;
  PrikazySpojeni &ps = prikazySpojeni(c);
  if (!ps.odlozene.isEmpty() || !doProudu(c, ps, sql, hodnoty, true, s.v))
    return false;
  s.c = c;
  s.proces = it->second.proces;
  // A message that did not go out leaves the pipeline without an answer, which the reading finds a cut connection.
  (void)((!s.v.pripravuje || PQsendPrepare(c, s.v.nazev.constData(), s.v.text.constData(), s.v.n, s.v.typy())) &&
         PQsendQueryPrepared(c, s.v.nazev.constData(), s.v.n, s.v.p.hodnoty.data(), s.v.p.delkyHodnot(),
                             s.v.p.formatyHodnot(), 0) &&
         PQpipelineSync(c));
  it->second.fronta.push_back(&s);
  return true;
}

} // namespace

void prectiOdeslane(const QSqlDatabase &db) {
  if (PGconn *c = pgSpojeniVzdy(db))
    prectiOdeslaneNa(c);
}

OdeslanyDotaz::OdeslanyDotaz(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty)
    : m_nazevSpojeni(db.connectionName()), m_sql(sql), m_hodnoty(hodnoty) {
  m_vznik.start();
  auto s = std::make_unique<Stav>();
  s->nazevSpojeni = m_nazevSpojeni;
  // Behind the statements sent ahead a moment ago, in the same round trip: the connection is looked at, and opened
  // again when it was cut, by whatever reads them in.
  if (zaOdeslane(pgSpojeni(db), sql, hodnoty, *s)) {
    m_stav = std::move(s);
    return;
  }
  try {
    obnovPreruseneSpojeni(db);
  } catch (const EHX_Databaze &) {
    // `vysledek` runs it and reports the server unreachable.
    return;
  }
  PGconn *c = volneSpojeni(db);
  if (!c || hodnoty.isEmpty() || maCislaTransakce(hodnoty) || PQtransactionStatus(c) != PQTRANS_IDLE ||
      PQpipelineStatus(c) != PQ_PIPELINE_OFF)
    return;
  PrikazySpojeni &ps = prikazySpojeni(c);
  zahodMimoTransakci(c, ps);
  if (!ps.odlozene.isEmpty() || !ps.kUvolneni.isEmpty())
    return;
  s->c = c;
  s->proces = PQbackendPID(c);
  VProudu &v = s->v;
  if (!doProudu(c, ps, sql, hodnoty, true, v))
    return;
  auto rezim = std::make_unique<RezimProudu>(c);
  if (!rezim->aktivni()) {
    if (v.pripravuje)
      ps.prikazy.remove(v.klic);
    return;
  }
  (void)((!v.pripravuje || PQsendPrepare(c, v.nazev.constData(), v.text.constData(), v.n, v.typy())) &&
         PQsendQueryPrepared(c, v.nazev.constData(), v.n, v.p.hodnoty.data(), v.p.delkyHodnot(), v.p.formatyHodnot(),
                             0) &&
         PQpipelineSync(c));
  OdeslaneNaSpojeni &o = t_odeslane[c];
  o.nazevSpojeni = m_nazevSpojeni;
  o.proces = s->proces;
  o.fronta.push_back(s.get());
  o.rezim = std::move(rezim);
  m_stav = std::move(s);
}

OdeslanyDotaz::~OdeslanyDotaz() {
  if (m_stav && !m_stav->precten && pgSpojeniVzdy(QSqlDatabase::database(m_nazevSpojeni, false)) == m_stav->c)
    prectiOdeslaneNa(m_stav->c);
}

QSqlQuery OdeslanyDotaz::vysledek() {
  std::unique_ptr<Stav> s = std::move(m_stav);
  const QSqlDatabase db = QSqlDatabase::database(m_nazevSpojeni, false);
  // Not sent, or its connection opened anew since: run now.
  if (!s || pgSpojeniVzdy(db) != s->c)
    return spustPrikaz(db, m_sql, m_hodnoty);
  if (!s->precten)
    prectiOdeslaneNa(s->c);
  PGconn *c = s->c;
  PrikazySpojeni &ps = prikazySpojeni(c);
  const auto it = ps.prikazy.find(s->v.klic);
  const bool nas = it != ps.prikazy.end() && it->nazev == s->v.nazev;
  if (s->v.pripravuje && jeChyba(s->v.priprava)) {
    if (nas)
      ps.prikazy.erase(it);
    throw chybaServeru(c, s->v.priprava, m_sql);
  }
  if (jeChyba(s->v.vysledek)) {
    if (s->v.pripravuje) {
      uvolniNeuspesny(c, ps, s->v.nazev);
    } else if (jeZastaraly(s->v.vysledek)) {
      // Prepared before the structure changed: prepared anew and run as `spust` runs it.
      if (qstrcmp(PQresultErrorField(s->v.vysledek, PG_DIAG_SQLSTATE), "26000") != 0)
        ps.kUvolneni << s->v.nazev;
      if (nas)
        ps.prikazy.erase(it);
      return spustPrikaz(db, m_sql, m_hodnoty);
    }
    if (nas && s->v.pripravuje)
      ps.prikazy.erase(it);
    throw chybaServeru(c, s->v.vysledek, m_sql);
  }
  std::shared_ptr<const SloupceVysledku> sloupce;
  if (nas) {
    if (!it->sloupce && PQresultStatus(s->v.vysledek) == PGRES_TUPLES_OK)
      it->sloupce = popisSloupcu(s->v.vysledek);
    sloupce = it->sloupce;
  }
  PGresult *r = s->v.vysledek;
  s->v.vysledek = nullptr;
  auto *q = new PgVysledek(db.driver(), r, popisVysledku(r, std::move(sloupce)));
  q->nastavText(m_sql);
  return QSqlQuery(q);
}

pg_conn *pgSpojeniVzdy(const QSqlDatabase &db) {
  const QSqlDriver *d = db.driver();
  if (!d || d->dbmsType() != QSqlDriver::PostgreSQL)
    return nullptr;
  return spojeniOvladace(d->handle());
}

namespace {

QSqlQuery spustJednou(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, bool pripravit) {
  PGconn *c = volneSpojeni(db);
  std::shared_ptr<const SloupceVysledku> sloupce;
  PGresult *r = c ? proved(c, sql, hodnoty, pripravit, sloupce) : nullptr;
  if (!r)
    return spustOvladacem(db, sql, hodnoty);
  auto *v = new PgVysledek(db.driver(), r, popisVysledku(r, std::move(sloupce)));
  v->nastavText(sql);
  return QSqlQuery(v);
}

} // namespace

QSqlQuery spustPrikaz(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, bool pripravit) {
  obnovPreruseneSpojeni(db);
  if (maCislaTransakce(hodnoty)) {
    QString s = sql;
    QVariantList h = hodnoty;
    vlozCislaTransakce(s, h);
    return spustJednou(db, s, h, pripravit);
  }
  return spustJednou(db, sql, hodnoty, pripravit);
}

namespace {

// Holds the statement back for the transaction's next statement where it can be, else runs it at once; the first
// cell of its result goes to `hodnota`, when given.
void odloz(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, std::shared_ptr<QVariant> hodnota) {
  QString s = sql;
  QVariantList h = hodnoty;
  if (maCislaTransakce(h))
    vlozCislaTransakce(s, h);
  obnovPreruseneSpojeni(db);
  PGconn *c = volneSpojeni(db);
  if (c && PQtransactionStatus(c) == PQTRANS_INTRANS && !jePrerusenaTransakce(db)) {
    PrikazySpojeni &ps = prikazySpojeni(c);
    if (lzeOdlozit(c, ps, s, h)) {
      ps.odlozene.append(Odlozeny{s, h, std::move(hodnota)});
      return;
    }
  }
  QSqlQuery q = spustJednou(db, s, h, true);
  if (hodnota && q.next())
    *hodnota = q.value(0);
}

} // namespace

void spustPozdeji(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  odloz(db, sql, hodnoty, nullptr);
}

std::shared_ptr<const QVariant> spustPozdejiSHodnotou(const QSqlDatabase &db, const QString &sql,
                                                      const QVariantList &hodnoty) {
  auto hodnota = std::make_shared<QVariant>();
  odloz(db, sql, hodnoty, hodnota);
  return hodnota;
}

void odesliOdlozeneZapisy(const QSqlDatabase &db) {
  if (!maOdlozeneZapisy(db))
    return;
  PGconn *c = pgSpojeni(db);
  std::shared_ptr<const SloupceVysledku> sloupce;
  provedSOdlozenymi(c, prikazySpojeni(c), nullptr, {}, true, sloupce);
}

bool maOdlozeneZapisy(const QSqlDatabase &db) {
  PGconn *c = pgSpojeni(db);
  const auto it = c ? t_spojeni.find(c) : t_spojeni.end();
  if (it == t_spojeni.end() || it->second.proces != PQbackendPID(c))
    return false;
  zahodMimoTransakci(c, it->second);
  return !it->second.odlozene.isEmpty();
}

void zahodOdlozeneZapisy(const QSqlDatabase &db) {
  if (PGconn *c = pgSpojeniVzdy(db))
    if (const auto it = t_spojeni.find(c); it != t_spojeni.end())
      it->second.odlozene.clear();
}

namespace {

// The first row of the result, which it takes over, into the record.
bool naplnPrvniRadek(const QSqlDatabase &db, PGresult *r, std::shared_ptr<const SloupceVysledku> sloupce,
                     const RecordInfo &info, void *record) {
  const std::unique_ptr<PGresult, void (*)(PGresult *)> vlastnik(r, &PQclear);
  if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) < 1)
    return false;
  sloupce = popisVysledku(r, std::move(sloupce));
  const MapaSloupcu mapa(info, *sloupce);
  const QSql::NumericalPrecisionPolicy presnost = db.driver()->numericalPrecisionPolicy();
  // A field a column fills is written whole, a cell or its conversion; the others are emptied.
  for (std::size_t i = 0; i < info.count; ++i) {
    const int k = mapa.sloupec(int(i));
    if (k < 0)
      emptyField(info.fields[i].type, info.fields[i].member(record));
    else if (!prevedBunku(r, 0, k, sloupce->typy.at(k), presnost, info.fields[i].type, info.fields[i].member(record)))
      return false;
  }
  return true;
}

bool nactiPrvniRadekJednou(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty,
                           const RecordInfo &info, void *record) {
  PGconn *c = volneSpojeni(db);
  std::shared_ptr<const SloupceVysledku> sloupce;
  PGresult *r = c ? proved(c, sql, hodnoty, true, sloupce) : nullptr;
  if (!r) {
    QSqlQuery q = spustOvladacem(db, sql, hodnoty);
    return q.next() && MapaSloupcu(info, q).napln(q, record);
  }
  return naplnPrvniRadek(db, r, std::move(sloupce), info, record);
}

} // namespace

bool nactiPrvniRadekTextu(const QSqlDatabase &db, const QString &sql, int n, const char *const *hodnoty,
                          const RecordInfo &info, void *record) {
  obnovPreruseneSpojeni(db);
  // Prepared already, on a connection with nothing held back or to free: run at once on the texts. A statement
  // prepared before the structure changed, and anything else, take the general path.
  PGconn *c = volneSpojeni(db);
  if (const auto s = c ? t_spojeni.find(c) : t_spojeni.end(); s != t_spojeni.end() &&
      s->second.proces == PQbackendPID(c) && s->second.odlozene.isEmpty() && s->second.kUvolneni.isEmpty())
    if (const auto p = s->second.prikazy.find(sql); p != s->second.prikazy.end() && p->pocet == n && p->sloupce) {
      p->pouzit = ++s->second.hodiny;
      PGresult *r = PQexecPrepared(c, p->nazev.constData(), n, hodnoty, nullptr, nullptr, 0);
      if (!jeChyba(r) || !jeZastaraly(r))
        return naplnPrvniRadek(db, overeny(c, r, sql), p->sloupce, info, record);
      PQclear(r);
    }
  QVariantList v;
  for (int i = 0; i < n; ++i)
    v << (hodnoty[i] ? QVariant(QString::fromUtf8(hodnoty[i])) : QVariant());
  return nactiPrvniRadekJednou(db, sql, v, info, record);
}

bool nactiPrvniRadek(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, const RecordInfo &info,
                     void *record) {
  obnovPreruseneSpojeni(db);
  return nactiPrvniRadekJednou(db, sql, hodnoty, info, record);
}

int pocetPripravenychPrikazu(const QSqlDatabase &db) {
  PGconn *c = pgSpojeni(db);
  if (!c)
    return 0;
  const auto it = t_spojeni.find(c);
  return it != t_spojeni.end() && it->second.proces == PQbackendPID(c) ? int(it->second.prikazy.size()) : 0;
}

void zapomenPrikazy(const QSqlDatabase &db) {
  // Also of a connection the server dropped: the statements went with its session, and an answer sent ahead on it
  // with it.
  if (PGconn *c = pgSpojeniVzdy(db)) {
    t_spojeni.erase(c);
    if (const auto it = t_odeslane.find(c); it != t_odeslane.end()) {
      OdeslaneNaSpojeni o = std::move(it->second);
      t_odeslane.erase(it);
      for (OdeslanyDotaz::Stav *s : o.fronta)
        s->precten = true;
      if (o.rezim)
        o.rezim->zapomen();
    }
  }
}

} // namespace hx::data
