// A page's read sent to the server ahead of the page's showing.
#include "core/data/odpoved_predem.h"

#include "core/data/HX_U_DM.h"

namespace hx::data {

// Connection name and age are checked before the statement text and the values are compared. The
// age limit is strict: an answer exactly 2000 ms old no longer serves.
bool OdpovedPredem::slouzi(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) const {
  return m_dotaz && m_dotaz->nazevSpojeni() == db.connectionName() && m_dotaz->stari() < kPlatnostMs &&
         m_dotaz->sql() == sql && m_dotaz->hodnoty() == hodnoty;
}

void OdpovedPredem::odesli(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  if (slouzi(db, sql, hodnoty))
    return;
  // The old answer goes even when the connection is closed and nothing new is sent.
  m_dotaz.reset();
  if (db.isOpen())
    m_dotaz = std::make_unique<OdeslanyDotaz>(db, sql, hodnoty);
}

QSqlQuery OdpovedPredem::spust(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  // Decided before the move, which empties `m_dotaz`: an answer is handed out at most once, and
  // one that does not fit is dropped here too.
  const bool slouzi = this->slouzi(db, sql, hodnoty);
  const std::unique_ptr<OdeslanyDotaz> dotaz = std::move(m_dotaz);
  return slouzi ? dotaz->vysledek() : hx::data::spust(db, sql, hodnoty);
}

QSqlQuery spustPredem(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, OdpovedPredem *predem) {
  return predem ? predem->spust(db, sql, hodnoty) : hx::data::spust(db, sql, hodnoty);
}

} // namespace hx::data
