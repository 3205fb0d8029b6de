// The message log of the e-prescription services.
#include "desk/prescriptions/HX_U_FCE_LOGERP.h"

namespace hx::recepty {

THX_LOGERP *HX_LOGERP = nullptr;

namespace {

TMezeryLogErp &mezery() {
  static TMezeryLogErp m;
  return m;
}

// Whether the missing writer has been told to the event log since the last writer went.
bool &bezZapisovaceOznameno() {
  static bool o = false;
  return o;
}

void zaznamenejMezeru(const TRec_LogErp &rec, const QString &duvod) {
  // The request and the answer of one call are told apart, or each call would read as one line twice.
  const QString smer = rec.smer == QLatin1String("out") ? QStringLiteral("dotaz") : QStringLiteral("odpověď");
  hx::session::ZaznamenejMezeruLogu(mezery(), QStringLiteral("eRecept"),
                                    QStringLiteral("Zprávu %1 (") + smer +
                                        QStringLiteral(") nelze zapsat do přehledu komunikace s CÚER: %2"),
                                    rec.metoda, rec.smer, duvod);
}

bool zapis(const TRec_LogErp &rec) {
  if (!HX_LOGERP) {
    // No writer until the next login: the event log says so once; the gaps are still counted.
    if (bezZapisovaceOznameno()) {
      ++mezery().pocet;
      return true;
    }
    bezZapisovaceOznameno() = true;
    zaznamenejMezeru(rec, QStringLiteral("přehled komunikace není otevřen, další zprávy až do přihlášení se nezapíší"));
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

void VynulujMezeryLogErp() {
  mezery() = {};
  bezZapisovaceOznameno() = false;
}

bool ZapisDotazLogErp(TRec_LogErp rec) { return zapis(hx::session::DoplnRadekLogu(std::move(rec), "out")); }

bool ZapisOdpovedLogErp(TRec_LogErp rec) { return zapis(hx::session::DoplnRadekLogu(std::move(rec), "in")); }

} // namespace hx::recepty
