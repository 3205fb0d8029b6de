// The message log of an online service.
#include "core/session/log_sluzby.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QUuid>

namespace hx::session {

TLogSluzby::TLogSluzby(const QString &ucel) : m_ucel(ucel) {}

TLogSluzby::~TLogSluzby() = default;

bool TLogSluzby::jePripojeno() const { return m_spojeni && m_spojeni->jePripojeno(); }

QSqlDatabase TLogSluzby::spojeni() const { return m_spojeni ? m_spojeni->db() : QSqlDatabase(); }

bool TLogSluzby::PripojDB() {
  try {
    m_spojeni = std::make_unique<THX_Spojeni>(m_ucel);
    if (!HX_F_DM || !HX_F_DM->NastavSpojeniForm(*m_spojeni, true)) {
      PosledniChyba = QStringLiteral("spojení s databází nelze otevřít");
      m_spojeni.reset();
      return false;
    }
    return true;
  } catch (const EHX_Databaze &e) {
    PosledniChyba = e.zprava();
    m_spojeni.reset();
    return false;
  }
}

bool TLogSluzby::zapis(const QString &sql, const QVariantList &hodnoty) {
  for (int pokus = 0; pokus < 2; ++pokus) {
    if (!jePripojeno() && !PripojDB())
      return false;
    if (zapisJednou(sql, hodnoty))
      return true;
  }
  return false;
}

bool TLogSluzby::zapisJednou(const QString &sql, const QVariantList &hodnoty) {
  try {
    hx::data::spust(m_spojeni->db(), sql, hodnoty);
    return true;
  } catch (const EHX_Databaze &e) {
    PosledniChyba = e.zprava();
    // The next attempt opens a fresh connection: this one may have been lost with the server.
    m_spojeni.reset();
    return false;
  }
}

void ZaznamenejMezeruLogu(TMezeryLogu &mezery, const QString &zdroj, const QString &text, const QString &metoda,
                          const QString &smer, const QString &duvod) {
  ++mezery.pocet;
  mezery.posledni = QStringLiteral("%1 (%2, %3): %4")
                        .arg(metoda, smer == QLatin1String("out") ? QStringLiteral("dotaz") : QStringLiteral("odpověď"),
                             QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss")), duvod);
  ZapisUdalostAplikace(Log_Error, zdroj, text.arg(metoda, duvod));
}

QVariant GuidNeboNull(const QUuid &id) { return id.isNull() ? QVariant(QMetaType(QMetaType::QUuid)) : QVariant(id); }

} // namespace hx::session
