// A page's read sent to the server ahead of the page's showing and taken by the showing soon after.
#pragma once

#include "core/data/prikazy.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <memory>

namespace hx::data {

/// A read sent ahead (`odesli`) and taken by the read that runs the same statement with the same values on the same
/// connection soon after (`spust`). An older answer is dropped and the statement run anew, so that a page shown later
/// shows what the server holds then, as a page read at its showing does.
class OdpovedPredem {
public:
  /// How long an answer serves after it was sent.
  static constexpr qint64 kPlatnostMs = 2000;

  /// Sends the statement, unless the same one sent a moment ago still waits.
  void odesli(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty);
  /// The answer sent ahead when it is this statement's and still serves, else the statement run now (`spust`).
  QSqlQuery spust(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty);
  void zahod() { m_dotaz.reset(); }

private:
  bool slouzi(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) const;

  std::unique_ptr<OdeslanyDotaz> m_dotaz;
};

/// The statement's rows: the answer `predem` sent ahead when it serves, else (also without one) the statement run now.
QSqlQuery spustPredem(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, OdpovedPredem *predem);

} // namespace hx::data
