// The sales-registration message log on its own connection.
#include "comm/services/HX_U_FCE_LOGEET.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_LOGAPP.h"
#include "platform/system.h"

#include <QtCore/QUuid>

namespace hx::eet {

THX_LOGEET *HX_LOGEET = nullptr;

THX_LOGEET::THX_LOGEET() = default;

THX_LOGEET::~THX_LOGEET() = default;

bool THX_LOGEET::PripojDB() {
  try {
    m_spojeni = std::make_unique<THX_Spojeni>(QStringLiteral("logeet"));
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

bool THX_LOGEET::ZaznamUdalosti(const TRec_LogEET &rec) {
  for (int pokus = 0; pokus < 2; ++pokus) {
    if ((!m_spojeni || !m_spojeni->jePripojeno()) && !PripojDB())
      return false;
    if (zapisRadek(rec))
      return true;
  }
  return false;
}

bool THX_LOGEET::zapisRadek(const TRec_LogEET &rec) {
  try {
    // The times are bound values of the column's millisecond precision, so the one insert keeps them.
    hx::data::spust(m_spojeni->db(),
                    QStringLiteral("insert into LogEET (id, ucetDokladId, metoda, smer, datumCasPodani, "
                                   "datumCasKomunikace, stanice, userId, obsah) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {QUuid::createUuid(),
                     rec.ucetDokladId.isNull() ? QVariant(QMetaType(QMetaType::QUuid)) : QVariant(rec.ucetDokladId),
                     rec.metoda.left(50), rec.smer.left(3), rec.datumCasPodani.toDateTime(),
                     rec.datumCasKomunikace.toDateTime(), rec.stanice.left(50), rec.userId, rec.obsah});
    return true;
  } catch (const EHX_Databaze &e) {
    PosledniChyba = e.zprava();
    m_spojeni.reset();
    return false;
  }
}

void VytvorLogEET() {
  UvolniLogEET();
  // The connection opens with the first message, and one that fails is opened again with the next.
  HX_LOGEET = new THX_LOGEET;
}

void UvolniLogEET() {
  delete HX_LOGEET;
  HX_LOGEET = nullptr;
}

bool ZaznamLogEET(TRec_LogEET rec, bool odeslana) {
  rec.smer = odeslana ? QStringLiteral("out") : QStringLiteral("in");
  rec.datumCasKomunikace = TDateTime::now();
  rec.stanice = hx::platform::computerName().left(50);
  rec.userId = HX_AktualniUzivatelGuid ? HX_AktualniUzivatelGuid() : QUuid();
  if (HX_LOGEET && HX_LOGEET->ZaznamUdalosti(rec))
    return true;
  ZapisUdalostAplikace(Log_Error, QStringLiteral("EET"),
                       QStringLiteral("Zprávu %1 nelze zapsat do přehledu komunikace s daňovým portálem: %2")
                           .arg(rec.metoda, HX_LOGEET ? HX_LOGEET->PosledniChyba : QStringLiteral("přehled není otevřen")));
  return false;
}

} // namespace hx::eet
