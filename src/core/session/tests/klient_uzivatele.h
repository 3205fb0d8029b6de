// A practice user's own client for the tests of the server's floor under the program's rights.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <libpq-fe.h>

namespace hx::testing {

// A practice user's own client: libpq with the user's login, nothing of the program in between.
class KlientUzivatele {
public:
  KlientUzivatele(const QString &host, const QString &databaze, const QString &role, const QString &heslo) {
    const QByteArray h = host.toUtf8(), d = databaze.toUtf8(), u = role.toUtf8(), p = heslo.toUtf8();
    const char *klice[] = {"host", "dbname", "user", "password", nullptr};
    const char *hodnoty[] = {h.constData(), d.constData(), u.constData(), p.constData(), nullptr};
    m_c = PQconnectdbParams(klice, hodnoty, 0);
  }
  ~KlientUzivatele() { PQfinish(m_c); }
  bool pripojen() const { return PQstatus(m_c) == CONNECTION_OK; }
  QString chybaPripojeni() const { return QString::fromUtf8(PQerrorMessage(m_c)); }
  /// The SQLSTATE of the statement, empty when it succeeded; `radky` gets the rows' first values, `pocet`
  /// the number of rows returned or written.
  QString proved(const QString &sql, QStringList *radky = nullptr, int *pocet = nullptr) {
    PGresult *r = PQexec(m_c, sql.toUtf8().constData());
    QString stav;
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
      stav = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
    } else {
      if (radky)
        for (int i = 0; i < PQntuples(r); ++i)
          *radky << QString::fromUtf8(PQgetvalue(r, i, 0));
      if (pocet)
        *pocet = PQresultStatus(r) == PGRES_TUPLES_OK ? PQntuples(r) : QByteArray(PQcmdTuples(r)).toInt();
    }
    PQclear(r);
    return stav;
  }

private:
  PGconn *m_c = nullptr;
};

} // namespace hx::testing
