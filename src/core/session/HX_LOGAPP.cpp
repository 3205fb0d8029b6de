// Writing application events to the table or, before login, to the text file.
#include "core/session/HX_LOGAPP.h"

#include "core/data/HX_U_DM.h"
#include "platform/system.h"

#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>

THX_LOGAPP *HX_LOGAPP = nullptr;
bool HX_LogovatInformace = false;
std::function<QUuid()> HX_AktualniUzivatelGuid;
QString HX_SouborLogu;

namespace {

QMutex g_souborMutex;

QVariant textNeboNull(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

void zapisDoSouboru(const TRec_AplikacniLog &z) {
  QMutexLocker lock(&g_souborMutex);
  // The events name users and patients: never a file of the current folder for anyone to read.
  const QString slozka = HX_SouborLogu.isEmpty() ? hx::platform::dataFolder() : QString();
  if (HX_SouborLogu.isEmpty() && slozka.isEmpty())
    throw std::runtime_error("Datovou složku uživatele nelze vytvořit pro soubor HXLog.txt.");
  const QString soubor = HX_SouborLogu.isEmpty() ? slozka + QStringLiteral("/HXLog.txt") : HX_SouborLogu;
  QFile f(soubor);
  if (!f.open(QIODevice::Append | QIODevice::Text, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    throw std::runtime_error(QStringLiteral("Soubor %1 nelze otevřít pro zápis: %2").arg(soubor, f.errorString()).toStdString());
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  f.write((RadekLogu(z, QDateTime::currentDateTime()) + QLatin1Char('\n')).toUtf8());
}

} // namespace

THX_LOGAPP::THX_LOGAPP(QObject *owner) : QObject(owner) { setObjectName(QStringLiteral("HX_LOGAPP")); }

THX_LOGAPP::~THX_LOGAPP() {
  if (HX_LOGAPP == this)
    HX_LOGAPP = nullptr;
  vyprazdniFrontu();
}

bool THX_LOGAPP::PripojDB() {
  if (!HX_F_DM)
    return false;
  try {
    // Events are written on a connection of the session's own, lent for each event: the session's
    // connection while nobody uses it, so that the log opens no connection of its own.
    const hx::data::VypujceneSpojeni s;
    hx::data::spust(s.db(), QStringLiteral("select 1 from AplikacniLog limit 1"));
    m_pripojeno = true;
    return true;
  } catch (const EHX_Databaze &) {
    return false;
  }
}

void THX_LOGAPP::zapis(const TRec_AplikacniLog &z) {
  QVariant typ;
  switch (z.typUdalosti) {
  case Log_Info: typ = 1; break;
  case Log_Warning: typ = 2; break;
  case Log_Error: typ = 3; break;
  default: typ = QVariant(QMetaType(QMetaType::Int)); break;
  }
  const QVariant nullGuid{QMetaType(QMetaType::QString)};
  const hx::data::VypujceneSpojeni spojeni;
  hx::data::spust(spojeni.db(),
                  QStringLiteral("insert into AplikacniLog (id, dobaUdalosti, typUdalosti, stanice, userId, modul, udalost) "
                                 "values (?, ?, ?, ?, ?, ?, ?)"),
                  {QUuid::createUuid().toString(QUuid::WithoutBraces), z.dobaUdalosti.toDateTime(), typ,
                   textNeboNull(z.stanice), z.userId.isNull() ? nullGuid : QVariant(z.userId.toString(QUuid::WithoutBraces)),
                   textNeboNull(z.modul), textNeboNull(z.udalost)});
}

bool THX_LOGAPP::ZaznamUdalosti(const TRec_AplikacniLog &z) {
  if (QThread::currentThread() == thread()) {
    // A log entry that the database refuses (a connection lost mid-session) goes to the file: reporting
    // an error must never raise another one.
    try {
      zapis(z);
      return true;
    } catch (const EHX_Databaze &) {
    }
    try {
      zapisDoSouboru(z);
    } catch (const std::exception &) {
    }
    return false;
  }
  QMutexLocker lock(&m_mutex);
  m_fronta << z;
  if (!m_naplanovano) {
    m_naplanovano = true;
    QMetaObject::invokeMethod(this, &THX_LOGAPP::vyprazdniFrontu, Qt::QueuedConnection);
  }
  return true;
}

void THX_LOGAPP::vyprazdniFrontu() {
  QList<TRec_AplikacniLog> fronta;
  {
    QMutexLocker lock(&m_mutex);
    fronta.swap(m_fronta);
    m_naplanovano = false;
  }
  for (const TRec_AplikacniLog &z : std::as_const(fronta)) {
    try {
      if (jePripojeno()) {
        zapis(z);
        continue;
      }
    } catch (const EHX_Databaze &) {
    }
    // Nothing a worker reported is lost when the table refuses it.
    try {
      zapisDoSouboru(z);
    } catch (const std::exception &) {
    }
  }
}

QString RadekLogu(const TRec_AplikacniLog &z, const QDateTime &cas) {
  QStringList pole;
  pole << cas.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
  switch (z.typUdalosti) {
  case Log_Info: pole << QStringLiteral("Informace"); break;
  case Log_Warning: pole << QStringLiteral("Upozornění"); break;
  case Log_Error: pole << QStringLiteral("Chyba"); break;
  }
  if (!z.stanice.isEmpty())
    pole << QStringLiteral("Stanice: ") + z.stanice;
  if (!z.userId.isNull())
    pole << QStringLiteral("Uživatel: ") + z.userId.toString(QUuid::WithBraces).toUpper();
  if (!z.modul.isEmpty())
    pole << QStringLiteral("Modul: ") + z.modul;
  if (!z.udalost.isEmpty())
    pole << QStringLiteral("Událost: ") + z.udalost;
  return pole.join(QLatin1Char('\t'));
}

bool ZapisZaznamAplikacnihoLogu(TRec_AplikacniLog z) {
  if (z.typUdalosti == Log_Info && !HX_LogovatInformace)
    return true;
  if (z.dobaUdalosti.isNull())
    z.dobaUdalosti = TDateTime::now();
  if (z.stanice.isEmpty())
    z.stanice = hx::platform::computerName();
  if (z.userId.isNull() && HX_AktualniUzivatelGuid)
    z.userId = HX_AktualniUzivatelGuid();
  if (HX_LOGAPP && HX_LOGAPP->jePripojeno())
    return HX_LOGAPP->ZaznamUdalosti(z);
  zapisDoSouboru(z);
  return false;
}

bool ZapisUdalostAplikace(TTypUdalosti typ, const QString &modul, const QString &udalost) {
  TRec_AplikacniLog z;
  z.typUdalosti = typ;
  z.modul = modul;
  z.udalost = udalost;
  return ZapisZaznamAplikacnihoLogu(z);
}
