// Creating the embedded default database and its first administrator.
#include "app/shell/vychozi_databaze.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DB01.h"
#include "core/session/obnova.h"
#include "platform/system.h"

#include <QtCore/QAtomicInt>
#include <QtSql/QSqlError>
#include <QtSql/QSqlRecord>

namespace hx::shell {

namespace {

QAtomicInt g_spojeni;

// A connection of the operating-system account to one database of the cluster, closed with the object.
class Spojeni {
public:
  Spojeni(const QString &host, const QString &databaze)
      : m_nazev(QStringLiteral("hx_vychozi_%1").arg(g_spojeni.fetchAndAddRelaxed(1))) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nazev);
    db.setHostName(host);
    db.setDatabaseName(databaze);
    db.setConnectOptions(hx::data::volbySpojeni());
    if (!db.open())
      m_chyba = db.lastError().databaseText().trimmed().isEmpty() ? db.lastError().text() : db.lastError().databaseText();
  }
  ~Spojeni() {
    QSqlDatabase::database(m_nazev, false).close();
    QSqlDatabase::removeDatabase(m_nazev);
  }
  QSqlDatabase db() const { return QSqlDatabase::database(m_nazev, false); }
  bool ok() const { return m_chyba.isEmpty(); }
  QString chyba() const { return m_chyba; }

private:
  QString m_nazev;
  QString m_chyba;
};

} // namespace

QString nazevVychoziDatabaze() {
  const QString n = qEnvironmentVariable("HX_DEFAULT_PGDATABASE");
  return n.isEmpty() ? QStringLiteral("HX") : n;
}

bool pripravVychoziDatabazi(const QString &host, const QString &databaze, QString *chyba) {
  const auto selhani = [chyba](const QString &text) {
    if (chyba)
      *chyba = text;
    return false;
  };
  try {
    {
      Spojeni sluzebni(host, QStringLiteral("postgres"));
      if (!sluzebni.ok())
        return selhani(sluzebni.chyba());
      // A swap of an older restore that was cut off may have left the practice database under another
      // name; an empty new database must not take its place.
      const QString prejmenovana = hx::session::PrejmenovanaDatabazePraxe(sluzebni.db(), databaze);
      if (!prejmenovana.isEmpty())
        return selhani(QStringLiteral("Databáze %1 na serveru není, data praxe jsou však v databázi %2, kterou zanechala "
                                      "přerušená obnova z archivu. Nová prázdná databáze proto nebude vytvořena.\n\n"
                                      "Přejmenujte databázi zpět příkazem ALTER DATABASE \"%2\" RENAME TO \"%1\" "
                                      "(nebo ji obnovte z archivu) a spusťte aplikaci znovu.")
                           .arg(databaze, prejmenovana));
      // What a restore killed on its way left behind.
      hx::session::UklidPoObnove(sluzebni.db(), databaze);
      QSqlRecord r;
      if (!hx::data::prvniRadek(sluzebni.db(), QStringLiteral("select 1 from pg_database where datname = ?"), {databaze}, r)) {
        // The name is the program's own setting; it is written as a quoted identifier.
        QString jmeno = databaze;
        jmeno.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        hx::data::spust(sluzebni.db(), QStringLiteral("create database \"%1\"").arg(jmeno));
      }
    }
    Spojeni db(host, databaze);
    if (!db.ok())
      return selhani(db.chyba());
    if (AktualniVerzeDB(db.db()) < VerzeNaCislo(QString::fromLatin1(PozadovanaVerzeDB))) {
      hx::session::UpgradeDB upgrade;
      // Nobody can be using a database that is only being created.
      upgrade.bezKontrolyVyhradnosti = true;
      QString text;
      upgrade.chyba = [&text](const QString &caption, const QString &t) { text = caption + QStringLiteral(": ") + t; };
      if (!upgrade.VyberPotrebneUpravy(db.db()) || !upgrade.ProvedUpravy(db.db()))
        return selhani(text);
    }
    const QString ucet = hx::platform::osUserName();
    QSqlRecord r;
    if (!hx::data::prvniRadek(db.db(), QStringLiteral("select 1 from Users limit 1"), {}, r))
      hx::data::spust(db.db(), QStringLiteral("insert into Users (UserName, prijmeni, kontrolaOpravneni) values (?, ?, 0)"),
                      {ucet, ucet});
  } catch (const EHX_Databaze &e) {
    return selhani(e.zprava());
  }
  return true;
}

} // namespace hx::shell
