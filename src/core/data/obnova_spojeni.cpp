// Connections the server dropped (a restart, its administrator ending the session) opened again before the
// next statement, and transactions cut that way kept failing until their callers end them.
#include "core/data/prikazy.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QSet>
#include <QtSql/QSqlError>

#include <libpq-fe.h>

#include <cerrno>

#include <sys/socket.h>

namespace hx::data {

std::function<void(const QSqlDatabase &)> &poObnoveniSpojeni() {
  static std::function<void(const QSqlDatabase &)> f;
  return f;
}

namespace {

// Connections of this thread whose server went away and that could not be opened again yet.
thread_local QSet<QString> t_kObnoveni;
// Connections of this thread that were inside a transaction when a statement last started on them.
thread_local QSet<QString> t_vTransakci;
// Connections opened again in place of one the server dropped inside a transaction whose caller has not ended it:
// the new session holds a transaction the server refuses, so that nothing of the rest is stored alone.
thread_local QSet<QString> t_prerusene;

// The connection cannot carry another statement: the server dropped it, or it broke while a pipeline ran, which
// libpq then neither finishes nor leaves and refuses every further statement on it (a pipeline the server cut).
bool jePreruseno(const PGconn *c) {
  return PQstatus(c) == CONNECTION_BAD || PQpipelineStatus(c) != PQ_PIPELINE_OFF;
}

EHX_Databaze prerusenaTransakce() {
  return EHX_Databaze::zeServeru(QStringLiteral("connection not open"), QStringLiteral("08003"));
}

} // namespace

bool cekaNaObnoveni(const QSqlDatabase &db) {
  return t_kObnoveni.contains(db.connectionName()) && QSqlDatabase::contains(db.connectionName());
}

bool jePrerusenaTransakce(const QSqlDatabase &db) {
  const QString nazev = db.connectionName();
  if (t_prerusene.contains(nazev))
    return true;
  const PGconn *c = pgSpojeniVzdy(db);
  return t_vTransakci.contains(nazev) && (!c || jePreruseno(c));
}

void ukoncenaTransakce(const QSqlDatabase &db) {
  // Writes held back for the commit go with the transaction that did not commit.
  zahodOdlozeneZapisy(db);
  const QString nazev = db.connectionName();
  t_vTransakci.remove(nazev);
  if (!t_prerusene.remove(nazev))
    return;
  PGconn *c = pgSpojeni(db);
  if (c && PQtransactionStatus(c) == PQTRANS_INERROR)
    PQclear(PQexec(c, "rollback"));
}

bool serverUkoncilSpojeni(const QSqlDatabase &db) {
  const PGconn *c = pgSpojeniVzdy(db);
  const int soket = c ? PQsocket(c) : -1;
  if (soket < 0)
    return true;
  // Peeked, not read: libpq reads nothing of a connection that waits for nothing, and an error it read there would
  // tell it no more than a notice.
  char bajt = 0;
  const ssize_t n = ::recv(soket, &bajt, 1, MSG_PEEK | MSG_DONTWAIT);
  return n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

void obnovPreruseneSpojeni(const QSqlDatabase &db) {
  // A pipeline still open for a statement sent ahead is no cut: its answer is read in first.
  prectiOdeslane(db);
  PGconn *c = pgSpojeniVzdy(db);
  const QString nazev = db.connectionName();
  bool konci = false;
  if (c && !jePreruseno(c)) {
    const PGTransactionStatusType stav = PQtransactionStatus(c);
    if (stav == PQTRANS_IDLE) {
      t_vTransakci.remove(nazev);
      t_prerusene.remove(nazev);
      // A server that went away has said so, and closed the connection or is closing it, before anything is
      // sent: the connection is opened again at once. Inside a transaction it is not looked at: the statement
      // finds out, and the transaction fails whole.
      konci = serverUkoncilSpojeni(db);
    } else if (stav == PQTRANS_INTRANS || stav == PQTRANS_INERROR) {
      // The caller goes on with a transaction the server dropped: told at each statement until it ends it.
      if (t_prerusene.contains(nazev))
        throw prerusenaTransakce();
      t_vTransakci.insert(nazev);
    }
  }
  if (!(c && (konci || jePreruseno(c))) && !cekaNaObnoveni(db))
    return;
  if (c)
    zapomenPrikazy(db);
  // The driver gave the connection up when the server dropped it: it is opened anew under the same name,
  // with the login, the password and the options it was opened with.
  QSqlDatabase znovu = db;
  znovu.close();
  if (!znovu.open()) {
    t_kObnoveni.insert(nazev);
    const QSqlError e = znovu.lastError();
    throw EHX_Databaze::zeServeru(e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText().trimmed(), {});
  }
  t_kObnoveni.remove(nazev);
  // Taken before the session's own statements on the new connection, which find it outside a transaction.
  const bool vTransakci = t_vTransakci.remove(nazev);
  if (const auto &f = poObnoveniSpojeni())
    f(db);
  if (vTransakci) {
    // What the transaction wrote went with the old session, and its caller has not ended it: on a session of
    // autocommit its further statements would be stored alone and its commit would pass. The new session
    // holds a transaction the server refuses in its place, until the caller's rollback or commit ends it
    // (a commit then is refused).
    if (PGconn *n = pgSpojeni(db)) {
      PQclear(PQexec(n, "begin"));
      PQclear(PQexec(n, "do $$begin raise exception 'the transaction was cut by a restart of the server'; end$$"));
      if (PQtransactionStatus(n) == PQTRANS_INERROR)
        t_prerusene.insert(nazev);
    }
    throw prerusenaTransakce();
  }
}

} // namespace hx::data
