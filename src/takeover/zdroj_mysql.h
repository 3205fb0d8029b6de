// The MySQL database of another practice program, read through the MariaDB client library: a connection for one
// run and its queries, whose rows give columns by name as text, whole number or date. The login is only used to
// connect; it is neither kept nor written anywhere.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

struct st_mysql;

namespace hx::prevzeti {

/// One row of a query; a column the query lacks throws ChybaSouboruDos naming it.
class RadekMySql {
public:
  RadekMySql(const QHash<QString, int> &sloupce, const QStringList &hodnoty, const QList<bool> &nully)
      : m_sloupce(sloupce), m_hodnoty(hodnoty), m_nully(nully) {}
  QString text(const char *sloupec) const;
  qint64 cislo(const char *sloupec) const;
  /// The date part of a DATE or DATETIME column; null when NULL or a zero date.
  TDateTime datum(const char *sloupec) const;
  bool jeNull(const char *sloupec) const;

private:
  int index(const char *sloupec) const;
  const QHash<QString, int> &m_sloupce;
  const QStringList &m_hodnoty;
  const QList<bool> &m_nully;
};

class ZdrojMySql {
public:
  /// `server` is a host name or address (optionally "host:port") or the path of a Unix socket. A failure throws
  /// ChybaSouboruDos with the client's reason.
  ZdrojMySql(const QString &server, const QString &databaze, const QString &uzivatel, const QString &heslo);
  ~ZdrojMySql();
  ZdrojMySql(const ZdrojMySql &) = delete;
  ZdrojMySql &operator=(const ZdrojMySql &) = delete;

  /// Runs the statement and hands each row over in turn; an error of the source throws ChybaSouboruDos.
  void Dotaz(const QString &sql, const std::function<void(const RadekMySql &)> &radek);

private:
  st_mysql *m_spojeni = nullptr;
};

} // namespace hx::prevzeti
