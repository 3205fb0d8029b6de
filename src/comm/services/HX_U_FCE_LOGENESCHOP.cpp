// The e-sick-leave message log: its writer on its own connection and the two entry functions of the client.
#include "comm/services/HX_U_FCE_LOGENESCHOP.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_LOGAPP.h"
#include "platform/system.h"

#include <QtCore/QUuid>

namespace hx::neschopenky {

THX_LOGENESCHOP *HX_LOGENESCHOP = nullptr;

namespace {

TMezeryLogENeschop &mezery() {
  static TMezeryLogENeschop m;
  return m;
}

void zaznamenejMezeru(const TRec_LogENeschop &rec, const QString &duvod) {
  TMezeryLogENeschop &m = mezery();
  ++m.pocet;
  m.posledni = QStringLiteral("%1 (%2, %3): %4")
                   .arg(rec.metoda, rec.smer == QLatin1String("out") ? QStringLiteral("dotaz") : QStringLiteral("odpověď"),
                        QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss")), duvod);
  ZapisUdalostAplikace(Log_Error, QStringLiteral("eNeschopenka"),
                       QStringLiteral("Zprávu %1 nelze zapsat do přehledu komunikace s ČSSZ: %2").arg(rec.metoda, duvod));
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

TRec_LogENeschop doplnRadek(TRec_LogENeschop rec, const char *smer) {
  rec.smer = QString::fromLatin1(smer);
  rec.datumCasKomunikace = TDateTime::now();
  rec.stanice = hx::platform::computerName().left(50);
  rec.userId = HX_AktualniUzivatelGuid ? HX_AktualniUzivatelGuid() : QUuid();
  return rec;
}

QVariant guidNeboNull(const QUuid &id) { return id.isNull() ? QVariant(QMetaType(QMetaType::QUuid)) : QVariant(id); }

} // namespace

THX_LOGENESCHOP::THX_LOGENESCHOP() = default;

THX_LOGENESCHOP::~THX_LOGENESCHOP() = default;

bool THX_LOGENESCHOP::jePripojeno() const { return m_spojeni && m_spojeni->jePripojeno(); }

QSqlDatabase THX_LOGENESCHOP::spojeni() const { return m_spojeni ? m_spojeni->db() : QSqlDatabase(); }

bool THX_LOGENESCHOP::PripojDB() {
  try {
    m_spojeni = std::make_unique<THX_Spojeni>(QStringLiteral("logeneschop"));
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

bool THX_LOGENESCHOP::ZaznamUdalosti(const TRec_LogENeschop &rec) {
  // A connection lost with the server shows only when a statement fails on it: then it is opened again and the
  // message written once more, so that a restarted server costs no message.
  for (int pokus = 0; pokus < 2; ++pokus) {
    if (!jePripojeno() && !PripojDB())
      return false;
    if (zapisRadek(rec))
      return true;
  }
  return false;
}

bool THX_LOGENESCHOP::zapisRadek(const TRec_LogENeschop &rec) {
  try {
    // The times are bound values of the column's millisecond precision, so one insert keeps them.
    hx::data::spust(m_spojeni->db(),
                    QStringLiteral("insert into LogENeschop (id, neschopenkaId, neschopenkaPohybId, metoda, smer, "
                                   "datumCasPodani, datumCasKomunikace, stanice, userId, obsah) "
                                   "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {QUuid::createUuid(), guidNeboNull(rec.neschopenkaId), guidNeboNull(rec.neschopenkaPohybId),
                     rec.metoda.left(50), rec.smer, rec.datumCasPodani.toDateTime(), rec.datumCasKomunikace.toDateTime(),
                     rec.stanice.left(50), rec.userId, rec.obsah});
    return true;
  } catch (const EHX_Databaze &e) {
    PosledniChyba = e.zprava();
    m_spojeni.reset();
    return false;
  }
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

bool ZaznamLogENeschopOut(TRec_LogENeschop rec) { return zapis(doplnRadek(std::move(rec), "out")); }

bool ZaznamLogENeschopIn(TRec_LogENeschop rec) { return zapis(doplnRadek(std::move(rec), "in")); }

} // namespace hx::neschopenky
