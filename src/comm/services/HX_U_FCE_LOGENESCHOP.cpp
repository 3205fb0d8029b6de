// The e-sick-leave message log: its writer on its own connection and the two entry functions of the client.
#include "comm/services/HX_U_FCE_LOGENESCHOP.h"

namespace hx::neschopenky {

THX_LOGENESCHOP *HX_LOGENESCHOP = nullptr;

namespace {

TMezeryLogENeschop &mezery() {
  static TMezeryLogENeschop m;
  return m;
}

void zaznamenejMezeru(const TRec_LogENeschop &rec, const QString &duvod) {
  hx::session::ZaznamenejMezeruLogu(mezery(), QStringLiteral("eNeschopenka"),
                                    QStringLiteral("Zprávu %1 nelze zapsat do přehledu komunikace s ČSSZ: %2"), rec.metoda,
                                    rec.smer, duvod);
}

bool zapis(const TRec_LogENeschop &rec) {
  if (!HX_LOGENESCHOP) {
    zaznamenejMezeru(rec, QStringLiteral("přehled komunikace není otevřen"));
    return false;
  }
  if (HX_LOGENESCHOP->ZaznamUdalosti(rec))
    return true;
  zaznamenejMezeru(rec, HX_LOGENESCHOP->PosledniChyba);
  return false;
}

} // namespace

THX_LOGENESCHOP::THX_LOGENESCHOP() : hx::session::TLogSluzby(QStringLiteral("logeneschop")) {}

bool THX_LOGENESCHOP::ZaznamUdalosti(const TRec_LogENeschop &rec) {
  // The times are bound values of the column's millisecond precision, so one insert keeps them.
  return zapis(QStringLiteral("insert into LogENeschop (id, neschopenkaId, neschopenkaPohybId, metoda, smer, "
                              "datumCasPodani, datumCasKomunikace, stanice, userId, obsah) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {QUuid::createUuid(), hx::session::GuidNeboNull(rec.neschopenkaId),
                hx::session::GuidNeboNull(rec.neschopenkaPohybId), rec.metoda.left(50), rec.smer,
                rec.datumCasPodani.toDateTime(), rec.datumCasKomunikace.toDateTime(), rec.stanice.left(50), rec.userId,
                rec.obsah});
}

void VytvorLogENeschop() {
  UvolniLogENeschop();
  // The connection opens with the first message, and one that fails is tried again with the next.
  HX_LOGENESCHOP = new THX_LOGENESCHOP;
  VynulujMezeryLogENeschop();
}

void UvolniLogENeschop() {
  delete HX_LOGENESCHOP;
  HX_LOGENESCHOP = nullptr;
}

const TMezeryLogENeschop &MezeryLogENeschop() { return mezery(); }

void VynulujMezeryLogENeschop() { mezery() = {}; }

bool ZaznamLogENeschopOut(TRec_LogENeschop rec) { return zapis(hx::session::DoplnRadekLogu(std::move(rec), "out")); }

bool ZaznamLogENeschopIn(TRec_LogENeschop rec) { return zapis(hx::session::DoplnRadekLogu(std::move(rec), "in")); }

} // namespace hx::neschopenky
