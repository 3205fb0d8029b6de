// The sales-registration message log on its own connection.
#include "comm/services/HX_U_FCE_LOGEET.h"

#include <QtCore/QUuid>

namespace hx::eet {

THX_LOGEET *HX_LOGEET = nullptr;

namespace {

hx::session::TMezeryLogu &mezery() {
  static hx::session::TMezeryLogu m;
  return m;
}

} // namespace

bool THX_LOGEET::ZaznamUdalosti(const TRec_LogEET &rec) {
  // The times are bound values of the column's millisecond precision, so the one insert keeps them.
  return m_log.zapis(QStringLiteral("insert into LogEET (id, ucetDokladId, metoda, smer, datumCasPodani, "
                                    "datumCasKomunikace, stanice, userId, obsah) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {QUuid::createUuid(), hx::session::GuidNeboNull(rec.ucetDokladId), rec.metoda.left(50),
                      rec.smer.left(3), rec.datumCasPodani.toDateTime(), rec.datumCasKomunikace.toDateTime(),
                      rec.stanice.left(50), rec.userId, rec.obsah});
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
  rec = hx::session::DoplnRadekLogu(std::move(rec), odeslana ? "out" : "in");
  if (HX_LOGEET && HX_LOGEET->ZaznamUdalosti(rec))
    return true;
  hx::session::ZaznamenejMezeruLogu(mezery(), QStringLiteral("EET"),
                                    QStringLiteral("Zprávu %1 nelze zapsat do přehledu komunikace s daňovým portálem: %2"), rec.metoda, rec.smer,
                                    HX_LOGEET ? HX_LOGEET->PosledniChyba() : QStringLiteral("přehled komunikace není otevřen"));
  return false;
}

} // namespace hx::eet
