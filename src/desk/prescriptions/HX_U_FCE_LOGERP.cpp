#include "desk/prescriptions/HX_U_FCE_LOGERP.h"

namespace hx::recepty {

THX_LOGERP *HX_LOGERP = nullptr;

namespace {

TMezeryLogErp &mezery() {
  static TMezeryLogErp m;
  return m;
}

void zaznamenejMezeru(const TRec_LogErp &rec, const QString &duvod) {
  hx::session::ZaznamenejMezeruLogu(mezery(), QStringLiteral("eRecept"),
                                    QStringLiteral("Zprávu %1 nelze zapsat do přehledu komunikace s CÚER: %2"), rec.metoda,
                                    rec.smer, duvod);
}

bool zapis(const TRec_LogErp &rec) {
  if (!HX_LOGERP) {
    zaznamenejMezeru(rec, QStringLiteral("přehled komunikace není otevřen"));
    return true;
  }
  if (!HX_LOGERP->ZaznamUdalosti(rec))
    zaznamenejMezeru(rec, HX_LOGERP->PosledniChyba);
  return true;
}

} // namespace

THX_LOGERP::THX_LOGERP() : hx::session::TLogSluzby(QStringLiteral("logerp")) {}

bool THX_LOGERP::ZaznamUdalosti(const TRec_LogErp &rec) {
  return zapis(QStringLiteral("insert into LogErp (id, recId, metoda, smer, idPodani, datumCasPodani, datumCasKomunikace, "
                              "stanice, userId, obsah) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {QUuid::createUuid(), hx::session::GuidNeboNull(rec.recId), rec.metoda.left(50), rec.smer, rec.idPodani,
                rec.datumCasPodani.toDateTime(), rec.datumCasKomunikace.toDateTime(), rec.stanice.left(50), rec.userId,
                rec.obsah});
}

void VytvorLogErp() {
  UvolniLogErp();
  // The connection opens with the first message: a session that sends none needs none, and a
  // connection that fails is tried again with the next message.
  HX_LOGERP = new THX_LOGERP;
  VynulujMezeryLogErp();
}

void UvolniLogErp() {
  delete HX_LOGERP;
  HX_LOGERP = nullptr;
}

const TMezeryLogErp &MezeryLogErp() { return mezery(); }

void VynulujMezeryLogErp() { mezery() = {}; }

bool ZapisDotazLogErp(TRec_LogErp rec) { return zapis(hx::session::DoplnRadekLogu(std::move(rec), "out")); }

bool ZapisOdpovedLogErp(TRec_LogErp rec) { return zapis(hx::session::DoplnRadekLogu(std::move(rec), "in")); }

} // namespace hx::recepty
