#include "desk/prescriptions/HX_U_FCE_LOGERP.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_LOGAPP.h"
#include "platform/system.h"

#include <QtCore/QUuid>

namespace hx::recepty {

THX_LOGERP *HX_LOGERP = nullptr;

namespace {

TMezeryLogErp &mezery() {
  static TMezeryLogErp m;
  return m;
}

// The message that could not be kept: told to the event log, so that the gap is known and explained.
void zaznamenejMezeru(const TRec_LogErp &rec, const QString &duvod) {
  TMezeryLogErp &m = mezery();
  ++m.pocet;
  m.posledni = QStringLiteral("%1 (%2, %3): %4")
                   .arg(rec.metoda, rec.smer == QLatin1String("out") ? QStringLiteral("dotaz") : QStringLiteral("odpověď"),
                        QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss")), duvod);
  ZapisUdalostAplikace(Log_Error, QStringLiteral("eRecept"),
                       QStringLiteral("Zprávu %1 nelze zapsat do přehledu komunikace s CÚER: %2").arg(rec.metoda, duvod));
}

bool zapis(TRec_LogErp rec) {
  if (!HX_LOGERP) {
    zaznamenejMezeru(rec, QStringLiteral("přehled komunikace není otevřen"));
    return true;
  }
  if (!HX_LOGERP->ZaznamUdalosti(rec))
    zaznamenejMezeru(rec, HX_LOGERP->PosledniChyba);
  return true;
}

TRec_LogErp doplnRadek(TRec_LogErp rec, const char *smer) {
  rec.smer = QString::fromLatin1(smer);
  rec.datumCasKomunikace = TDateTime::now();
  rec.stanice = hx::platform::computerName().left(50);
  rec.userId = HX_AktualniUzivatelGuid ? HX_AktualniUzivatelGuid() : QUuid();
  return rec;
}

} // namespace

THX_LOGERP::THX_LOGERP() = default;

THX_LOGERP::~THX_LOGERP() = default;

bool THX_LOGERP::jePripojeno() const { return m_spojeni && m_spojeni->jePripojeno(); }

QSqlDatabase THX_LOGERP::spojeni() const { return m_spojeni ? m_spojeni->db() : QSqlDatabase(); }

bool THX_LOGERP::PripojDB() {
  try {
    m_spojeni = std::make_unique<THX_Spojeni>(QStringLiteral("logerp"));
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

bool THX_LOGERP::ZaznamUdalosti(const TRec_LogErp &rec) {
  // A connection lost since the last message (or never opened) is opened again for this one.
  if (!jePripojeno() && !PripojDB())
    return false;
  try {
    hx::data::spust(m_spojeni->db(),
                    QStringLiteral("insert into LogErp (id, recId, metoda, smer, idPodani, datumCasPodani, datumCasKomunikace, "
                                   "stanice, userId, obsah) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {QUuid::createUuid(), rec.recId.isNull() ? QVariant(QMetaType(QMetaType::QUuid)) : QVariant(rec.recId),
                     rec.metoda.left(50), rec.smer, rec.idPodani, rec.datumCasPodani.toDateTime(),
                     rec.datumCasKomunikace.toDateTime(), rec.stanice.left(50), rec.userId, rec.obsah});
    return true;
  } catch (const EHX_Databaze &e) {
    PosledniChyba = e.zprava();
    // The next message opens a fresh connection: this one may have been lost with the server.
    m_spojeni.reset();
    return false;
  }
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

bool ZapisDotazLogErp(TRec_LogErp rec) { return zapis(doplnRadek(std::move(rec), "out")); }

bool ZapisOdpovedLogErp(TRec_LogErp rec) { return zapis(doplnRadek(std::move(rec), "in")); }

} // namespace hx::recepty
