// A server's result read by index as Qt's query result, and what reading it takes.
#include "core/data/vysledky_pg.h"

#include "core/data/prevod_bunek.h"

#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>

namespace hx::data {

QMetaType typSloupce(Oid typ) { return QMetaType(typSloupceId(typ)); }

std::shared_ptr<SloupceVysledku> popisSloupcu(const PGresult *r) {
  auto s = std::make_shared<SloupceVysledku>();
  const int n = PQnfields(r);
  s->typy.reserve(n);
  for (int i = 0; i < n; ++i) {
    const Oid typ = PQftype(r, i);
    s->typy << typ;
    QSqlField f(QString::fromUtf8(PQfname(r, i)), typSloupce(typ));
    f.setSqlType(int(typ));
    s->zaznam.append(f);
  }
  return s;
}

EHX_Databaze chybaServeru(PGconn *c, const PGresult *r, const QString &sql) {
  QString text = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(c));
  const char *stav = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  QString sqlState = stav ? QString::fromLatin1(stav) : QString();
  // Without the server's word, on a connection that broke or a pipeline that did not end, libpq's text tells only
  // what libpq refused next: the statement met a cut connection, and the user is told so.
  if (sqlState.isEmpty() && (!r || PQresultStatus(r) == PGRES_PIPELINE_ABORTED || PQresultStatus(r) == PGRES_FATAL_ERROR) &&
      (PQstatus(c) != CONNECTION_OK || PQpipelineStatus(c) != PQ_PIPELINE_OFF))
    sqlState = QStringLiteral("08006");
  // The text as the driver reports it, so that messages read the same whichever path ran the statement.
  if (!sqlState.isEmpty())
    text += QLatin1Char('(') + sqlState + QLatin1Char(')');
  text = text.trimmed();
  if (text.isEmpty())
    text = QStringLiteral("Příkaz databáze se nepodařilo provést.");
  return EHX_Databaze::zeServeru(text, sqlState, sql);
}

PGconn *spojeniOvladace(const QVariant &h) {
  if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0))
    return nullptr;
  return *static_cast<PGconn *const *>(h.constData());
}

bool jeChyba(const PGresult *r) {
  if (!r)
    return true;
  switch (PQresultStatus(r)) {
  case PGRES_COMMAND_OK:
  case PGRES_TUPLES_OK: return false;
  default: return true;
  }
}

PgVysledek::PgVysledek(const QSqlDriver *driver, pg_result *vysledek, std::shared_ptr<const SloupceVysledku> sloupce)
    : QSqlResult(driver) {
  prevezmi(vysledek, std::move(sloupce));
}

PgVysledek::~PgVysledek() { PQclear(m_vysledek); }

void PgVysledek::prevezmi(pg_result *vysledek, std::shared_ptr<const SloupceVysledku> sloupce) {
  PQclear(m_vysledek);
  m_vysledek = vysledek;
  m_sloupce = std::move(sloupce);
  const bool radky = PQresultStatus(m_vysledek) == PGRES_TUPLES_OK;
  m_radku = radky ? PQntuples(m_vysledek) : 0;
  setSelect(radky);
  setActive(true);
  setAt(QSql::BeforeFirstRow);
}

const char *PgVysledek::text(int sloupec) const {
  const int r = at();
  if (r < 0 || r >= m_radku || sloupec < 0 || sloupec >= m_sloupce->typy.size() ||
      PQgetisnull(m_vysledek, r, sloupec))
    return nullptr;
  return PQgetvalue(m_vysledek, r, sloupec);
}

int PgVysledek::delka(int sloupec) const { return PQgetlength(m_vysledek, at(), sloupec); }

QVariant PgVysledek::hodnota(int sloupec) const {
  if (sloupec < 0 || sloupec >= m_sloupce->typy.size())
    return QVariant();
  const Oid typ = m_sloupce->typy.at(sloupec);
  const char *s = text(sloupec);
  if (!s)
    return QVariant(typSloupce(typ));
  return hodnotaTextu(s, delka(sloupec), typ, numericalPrecisionPolicy());
}

QString PgVysledek::textBunky(int sloupec) const {
  const char *s = text(sloupec);
  if (!s)
    return QString();
  if (typSloupceId(m_sloupce->typy.at(sloupec)) == QMetaType::QString)
    return QString::fromUtf8(s, delka(sloupec));
  return hodnota(sloupec).toString();
}

QVariant PgVysledek::data(int i) { return hodnota(i); }

bool PgVysledek::isNull(int i) { return text(i) == nullptr; }

bool PgVysledek::reset(const QString &sql) {
  // A query of the program run again with a new text: the text runs whole, on the same connection.
  PGconn *c = driver() && driver()->isOpen() ? spojeniOvladace(driver()->handle()) : nullptr;
  if (!c)
    return false;
  PGresult *r = PQexec(c, sql.toUtf8().constData());
  if (jeChyba(r)) {
    const EHX_Databaze e = chybaServeru(c, r, sql);
    PQclear(r);
    setLastError(QSqlError(QStringLiteral("QPSQL: Unable to create query"), e.zprava(), QSqlError::StatementError,
                           e.sqlState()));
    return false;
  }
  prevezmi(r, popisSloupcu(r));
  return true;
}

bool PgVysledek::fetch(int i) {
  if (!isActive() || i < 0 || i >= m_radku)
    return false;
  setAt(i);
  return true;
}

bool PgVysledek::fetchFirst() { return fetch(0); }

bool PgVysledek::fetchLast() { return fetch(m_radku - 1); }

int PgVysledek::size() { return isSelect() ? m_radku : -1; }

int PgVysledek::numRowsAffected() { return QByteArray(PQcmdTuples(m_vysledek)).toInt(); }

QSqlRecord PgVysledek::record() const { return isActive() && isSelect() ? m_sloupce->zaznam : QSqlRecord(); }

QVariant PgVysledek::handle() const { return QVariant::fromValue(static_cast<void *>(m_vysledek)); }

pg_conn *pgSpojeni(const QSqlDatabase &db) {
  const QSqlDriver *d = db.driver();
  if (!d || !d->isOpen() || d->dbmsType() != QSqlDriver::PostgreSQL)
    return nullptr;
  return spojeniOvladace(d->handle());
}

} // namespace hx::data
