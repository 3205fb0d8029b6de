// The MySQL database of another practice program, read through the MariaDB client library.
#include "takeover/zdroj_mysql.h"

#include "takeover/soubory_dos.h"

#include <QtCore/QDate>
#include <QtCore/QFile>

#include <mysql.h>

namespace hx::prevzeti {

// Holds a connection to a MySQL server for the life of one object, runs statements on it and
// passes each row of the result to a callback. A query turns its column names into a lower-case
// table of positions, so columns are found whatever their case. The row object only refers to that
// table and to value lists refilled for the next row, so it must not be kept after the callback
// returns. Values stay text until an accessor converts them, and failures are thrown as
// ChybaSouboruDos.
int RadekMySql::index(const char *sloupec) const {
  const auto it = m_sloupce.constFind(QString::fromLatin1(sloupec).toLower());
  if (it == m_sloupce.cend())
    throw ChybaSouboruDos(QStringLiteral("Zdrojová databáze nevrátila sloupec „%1“.").arg(QLatin1String(sloupec)));
  return *it;
}

// A NULL comes back as an empty string; only jeNull tells it from an empty text.
QString RadekMySql::text(const char *sloupec) const { return m_hodnoty.at(index(sloupec)); }
bool RadekMySql::jeNull(const char *sloupec) const { return m_nully.at(index(sloupec)); }

// NULL and blanks count as 0, and spaces around the number are ignored. Anything else must be a
// whole number: " 42 " gives 42, while "12.50" throws.
qint64 RadekMySql::cislo(const char *sloupec) const {
  const QString t = text(sloupec).trimmed();
  if (t.isEmpty())
    return 0;
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  if (!ok)
    throw ChybaSouboruDos(QStringLiteral("Zdrojová databáze: sloupec „%1“ neobsahuje celé číslo („%2“).")
                              .arg(QLatin1String(sloupec), t));
  return n;
}

TDateTime RadekMySql::datum(const char *sloupec) const {
  // Ten characters cut the time off: "2024-03-05 14:30:00" is read as "2024-03-05". A zero date
  // "0000-00-00" is not a valid QDate and ends as the null time.
  const QDate d = QDate::fromString(text(sloupec).left(10), Qt::ISODate);
  return d.isValid() ? TDateTime::fromDate(d) : TDateTime();
}

ZdrojMySql::ZdrojMySql(const QString &server, const QString &databaze, const QString &uzivatel, const QString &heslo) {
  m_spojeni = mysql_init(nullptr);
  if (!m_spojeni)
    throw ChybaSouboruDos(QStringLiteral("Při pokusu o navázání spojení s databází došlo k chybě!"));
  // The options have to be set between mysql_init and the connecting; the timeout is in seconds.
  unsigned int casovac = 15;
  mysql_options(m_spojeni, MYSQL_OPT_CONNECT_TIMEOUT, &casovac);
  mysql_options(m_spojeni, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  QByteArray host, socket;
  unsigned int port = 0;
  if (server.startsWith(QLatin1Char('/'))) {
    socket = QFile::encodeName(server);
  } else {
    // "db1:3307" gives the host db1 and the port 3307; "db1" alone leaves the port 0, with which
    // the client takes its default.
    const qsizetype dvojtecka = server.lastIndexOf(QLatin1Char(':'));
    host = (dvojtecka > 0 ? server.left(dvojtecka) : server).toUtf8();
    if (dvojtecka > 0)
      port = server.mid(dvojtecka + 1).toUInt();
  }
  // Named copies keep the bytes alive while the client reads them through plain pointers.
  const QByteArray u = uzivatel.toUtf8(), h = heslo.toUtf8(), d = databaze.toUtf8();
  if (!mysql_real_connect(m_spojeni, host.isEmpty() ? nullptr : host.constData(), u.constData(), h.constData(), d.constData(),
                          port, socket.isEmpty() ? nullptr : socket.constData(), 0)) {
    // The reason is read before the handle that holds it is closed. Closing is done here because
    // the destructor does not run for an object whose constructor throws.
    const QString chyba = QString::fromUtf8(mysql_error(m_spojeni));
    mysql_close(m_spojeni);
    m_spojeni = nullptr;
    throw ChybaSouboruDos(QStringLiteral("Při pokusu o navázání spojení s databází došlo k chybě!\n") + chyba);
  }
}

ZdrojMySql::~ZdrojMySql() {
  if (m_spojeni)
    mysql_close(m_spojeni);
}

void ZdrojMySql::Dotaz(const QString &sql, const std::function<void(const RadekMySql &)> &radek) {
  const QByteArray s = sql.toUtf8();
  if (mysql_real_query(m_spojeni, s.constData(), s.size()) != 0)
    throw ChybaSouboruDos(QStringLiteral("Chyba zdrojové databáze: ") + QString::fromUtf8(mysql_error(m_spojeni)));
  // The rows are fetched all at once: the handler queries the source again (a patient's group).
  MYSQL_RES *vysledek = mysql_store_result(m_spojeni);
  // A statement without a result set also gives null here, so Dotaz is for statements that return
  // rows.
  if (!vysledek)
    throw ChybaSouboruDos(QStringLiteral("Chyba zdrojové databáze: ") + QString::fromUtf8(mysql_error(m_spojeni)));
  // Frees the result on every way out, also when the callback or a column lookup throws.
  struct Uvolni {
    MYSQL_RES *r;
    ~Uvolni() { mysql_free_result(r); }
  } uvolni{vysledek};
  const unsigned int pocet = mysql_num_fields(vysledek);
  const MYSQL_FIELD *pole = mysql_fetch_fields(vysledek);
  QHash<QString, int> sloupce;
  // A later column of the same name (the joined tables' keys) does not hide the first one.
  for (unsigned int i = 0; i < pocet; ++i) {
    const QString nazev = QString::fromUtf8(pole[i].name).toLower();
    if (!sloupce.contains(nazev))
      sloupce.insert(nazev, int(i));
  }
  QStringList hodnoty;
  QList<bool> nully;
  while (MYSQL_ROW r = mysql_fetch_row(vysledek)) {
    // The lengths belong to the row just fetched; with them a value holding a zero byte is not cut
    // short.
    const unsigned long *delky = mysql_fetch_lengths(vysledek);
    hodnoty.clear();
    nully.clear();
    for (unsigned int i = 0; i < pocet; ++i) {
      nully << (r[i] == nullptr);
      hodnoty << (r[i] ? QString::fromUtf8(r[i], qsizetype(delky[i])) : QString());
    }
    radek(RadekMySql(sloupce, hodnoty, nully));
  }
}

} // namespace hx::prevzeti
