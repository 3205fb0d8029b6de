// A practice database of its own with fictional patients, records and users, and a fingerprint of its tables.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "core/session/analyza_obnovy.h"
#include "testing/pgtest.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>

#include <unistd.h>

namespace hx::testing {

/// Closes and removes the named connection and returns once its session has left the server: a closed
/// session stays in the server's list a moment longer, where a restore's check of exclusive use would
/// count it.
inline void zavriSpojeni(const QString &nazev) {
  if (!QSqlDatabase::contains(nazev))
    return;
  hx::session::KonecSpojeni konec;
  {
    QSqlDatabase d = QSqlDatabase::database(nazev, false);
    if (d.isOpen())
      konec.sleduj(hx::data::pgSpojeniVzdy(d));
    d.close();
  }
  QSqlDatabase::removeDatabase(nazev);
  konec.cekej(60000);
}

/// A database cloned from the template under a name of this process, dropped with the object; the
/// restore replaces whole databases, so it never works on a suite's shared one.
class PraxeDB {
public:
  explicit PraxeDB(const QString &pripona)
      : m_nazev(QStringLiteral("hx_praxe_%1_%2").arg(::getpid()).arg(pripona)), m_host(pgHost()) {
    adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(m_nazev));
    cloneTemplate(m_nazev);
  }
  ~PraxeDB() {
    zavri();
    try {
      adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(m_nazev));
      // The structures its restores kept beside it.
      const QString spojeni = QStringLiteral("hx_praxe_uklid");
      QStringList kopie;
      {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), spojeni);
        d.setHostName(m_host);
        d.setDatabaseName(QStringLiteral("postgres"));
        if (d.open()) {
          QSqlQuery q(d);
          q.prepare(QStringLiteral("select datname from pg_database where left(datname, length(?)) = ? and "
                                   "substr(datname, length(?) + 1) ~ '^_struktura_[0-9]+$'"));
          for (int i = 0; i < 3; ++i)
            q.addBindValue(m_nazev);
          if (q.exec())
            while (q.next())
              kopie << q.value(0).toString();
        }
        d.close();
      }
      QSqlDatabase::removeDatabase(spojeni);
      for (const QString &k : kopie)
        adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(k));
    } catch (const std::exception &) {
    }
  }
  PraxeDB(const PraxeDB &) = delete;
  PraxeDB &operator=(const PraxeDB &) = delete;

  QString nazev() const { return m_nazev; }
  QString host() const { return m_host; }

  /// The connection of this database (opened on first use).
  QSqlDatabase db() {
    const QString spojeni = QStringLiteral("hx_praxe_") + m_nazev;
    QSqlDatabase d = QSqlDatabase::contains(spojeni) ? QSqlDatabase::database(spojeni, false)
                                                     : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), spojeni);
    d.setHostName(m_host);
    d.setDatabaseName(m_nazev);
    if (!d.isOpen() && !d.open())
      throw std::runtime_error("cannot open " + m_nazev.toStdString());
    return d;
  }
  void zavri() { zavriSpojeni(QStringLiteral("hx_praxe_") + m_nazev); }

  void sql(const QString &prikaz, const QVariantList &hodnoty = {}) { hx::data::spust(db(), prikaz, hodnoty); }

  /// `pocet` patients with valid birth numbers (born 1950 to 2004, three per day at most), a card at
  /// workplace "01", two daily notes and a finding each.
  void naplnPacienty(int pocet) {
    sql(QStringLiteral("insert into CisPracoviste (kod, naz) values ('01', 'Ambulance') on conflict do nothing"));
    sql(QStringLiteral(
            "insert into Kartoteka (rodCis, kodPoj, prijmeni, jmeno, datNar, pohlavi, tUlice, tObec, tPSC, archiv) "
            "select z || ((z::bigint % 11) % 10)::text, '111', 'Pacient' || i, 'Jméno' || (i % 97), d, 'M', "
            "'Lipová ' || (i % 300), 'Brno', '60200', 0 "
            "from (select i, d, to_char(d, 'YYMMDD') || lpad((i / 20000)::text, 3, '0') as z "
            "      from (select i, date '1950-01-01' + (i % 20000) as d from generate_series(1, %1) i) a) b")
            .arg(pocet));
    sql(QStringLiteral("insert into KartotekaEvidence (pacId, pracoviste, zalKar) select id, '01', datNar from Kartoteka"));
    sql(QStringLiteral("insert into Dekursy (pacId, pracoviste, datDekurs, dia1, textDekurs, UserName, neplatny) "
                       "select id, '01', timestamp '2024-01-01' + (id % 365) * interval '1 day', 'J06', "
                       "'Subj.: kašel, teplota ' || (id % 3 + 37) || ' °C. Obj.: faryng zarudlý. Th.: klid, tekutiny.', "
                       "'lekar', 0 from Kartoteka cross join generate_series(1, 2)"));
    sql(QStringLiteral("insert into Nalezy (typNalez, pacId, pracoviste, datVysetreni, textNalez, UserName, neplatna) "
                       "select 'LZ', id, '01', timestamp '2024-06-01', 'Nález bez patologie, kontrola za rok.', 'lekar', 0 "
                       "from Kartoteka"));
  }

  /// A user row (and nothing on the server).
  void pridejUzivatele(const QString &userName, const QString &prijmeni) {
    sql(QStringLiteral("insert into Users (UserName, prijmeni, jmeno, titul) values (?, ?, 'Jan', 'MUDr.')"), {userName, prijmeni});
  }

  /// Per table of the public schema a digest of all its rows, and the next value of every sequence.
  QMap<QString, QString> otisk() {
    QMap<QString, QString> out;
    QStringList tabulky;
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select relname, relkind from pg_class where relnamespace = "
                                                       "'public'::regnamespace and relkind in ('r', 'S') order by relname"));
    while (q.next())
      tabulky << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    for (const QString &t : std::as_const(tabulky)) {
      const QString jmeno = t.section(QLatin1Char(':'), 0, 0);
      const bool sekvence = t.endsWith(QLatin1String(":S"));
      QSqlQuery r = hx::data::spust(
          db(), sekvence ? QStringLiteral("select last_value::text || '/' || is_called::text from %1").arg(jmeno)
                         : QStringLiteral("select count(*)::text || ':' || md5(coalesce(string_agg(t::text, E'\\n' order by "
                                          "t::text), '')) from %1 t")
                               .arg(jmeno));
      r.next();
      out.insert(jmeno, r.value(0).toString());
    }
    return out;
  }

private:
  QString m_nazev;
  QString m_host;
};

/// A connection to the cluster's maintenance database, as the restore dialog opens it.
inline QSqlDatabase masterSpojeni(const QString &nazev) {
  QSqlDatabase d = QSqlDatabase::contains(nazev) ? QSqlDatabase::database(nazev, false)
                                                 : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nazev);
  d.setHostName(pgHost());
  d.setDatabaseName(QStringLiteral("postgres"));
  if (!d.isOpen() && !d.open())
    throw std::runtime_error("cannot open the maintenance database");
  return d;
}

} // namespace hx::testing
