// Rows of one table written many at a time, in the caller's open transaction.
#include "takeover/zapis_davkou.h"

#include "core/data/HX_U_DM.h"
#include "core/data/davka_radku.h"

#include <QtSql/QSqlQuery>

namespace hx::prevzeti {

// Gathers rows in memory and sends them to the database in batches: by COPY when the object was
// built from column names, by the caller's statement over a VALUES list otherwise. An empty
// m_kopie marks the second mode wherever the two part. Both ways of adding a row append its place
// to m_mista, whose size is the number of waiting rows and sets off Zapis at m_velikost.
// Destruction writes nothing, so the caller ends with a Zapis for the last incomplete batch.
// NovaId separately hands out ids from a table's series, drawn in blocks.
ZapisDavkou::ZapisDavkou(const QSqlDatabase &db, QString tabulka, QStringList sloupce, int velikost)
    : m_db(db), m_tabulka(std::move(tabulka)), m_sloupcu(sloupce.size()), m_velikost(velikost) {
  m_kopie = m_tabulka + QStringLiteral(" (") + sloupce.join(QStringLiteral(", ")) + QLatin1Char(')');
  m_radek = QStringLiteral("(?") + QStringLiteral(", ?").repeated(m_sloupcu - 1) + QLatin1Char(')');
  m_prikaz = [vlozit = QStringLiteral("insert into %1 (%2) values ").arg(m_tabulka, sloupce.join(QStringLiteral(", ")))](
                 const QString &radky) { return vlozit + radky; };
}

// The number of values per row is the count of question marks in `radek`, so "(?::int, ?)" means
// two. The count reads the member, declared before m_sloupcu and so already filled, because the
// parameter has been moved from. m_kopie stays empty, which selects the statement mode.
ZapisDavkou::ZapisDavkou(const QSqlDatabase &db, QString tabulka, QString radek, std::function<QString(const QString &)> prikaz,
                         int velikost)
    : m_db(db), m_tabulka(std::move(tabulka)), m_radek(std::move(radek)), m_sloupcu(m_radek.count(QLatin1Char('?'))),
      m_prikaz(std::move(prikaz)), m_velikost(velikost) {}

// Repeats the row pattern: "(?, ?)" for 3 rows gives "(?, ?), (?, ?), (?, ?)", which the caller's
// function wraps in its statement.
QString ZapisDavkou::prikaz(qsizetype radku) const {
  QStringList radky;
  radky.reserve(radku);
  for (qsizetype i = 0; i < radku; ++i)
    radky << m_radek;
  return m_prikaz(radky.join(QStringLiteral(", ")));
}

void ZapisDavkou::Pridej(QVariantList hodnoty, const MistoRadku &misto) {
  // In statement mode the rows are later joined into one flat list, where a row of a wrong length
  // would shift the values of those after it.
  Q_ASSERT(hodnoty.size() == m_sloupcu);
  if (m_kopie.isEmpty()) {
    m_radky.append(std::move(hodnoty));
    m_mista.append(misto);
    if (m_mista.size() >= m_velikost)
      Zapis();
    return;
  }
  for (const QVariant &v : std::as_const(hodnoty))
    hx::data::pripojHodnotuCopy(pole(), v);
  Konec(misto);
}

// Starts the next field and returns the text to append it to. It is called exactly once per value,
// since each call counts a field and puts a tab before all but the first.
QByteArray &ZapisDavkou::pole() {
  Q_ASSERT(!m_kopie.isEmpty());
  if (m_pole++ > 0)
    m_text += '\t';
  return m_text;
}

ZapisDavkou &ZapisDavkou::Text(QStringView t) {
  hx::data::pripojTextCopy(pole(), t);
  return *this;
}

ZapisDavkou &ZapisDavkou::TextNull(QStringView t) {
  if (t.isEmpty())
    return Null();
  return Text(t);
}

ZapisDavkou &ZapisDavkou::Datum(TDateTime d) {
  hx::data::pripojDatumCopy(pole(), d);
  return *this;
}

ZapisDavkou &ZapisDavkou::Cele(qint64 n) {
  hx::data::pripojCeleCopy(pole(), n);
  return *this;
}

ZapisDavkou &ZapisDavkou::Cislo(double d) {
  hx::data::pripojCisloCopy(pole(), d);
  return *this;
}

ZapisDavkou &ZapisDavkou::Castka(Currency c) {
  hx::data::pripojCastkuCopy(pole(), c);
  return *this;
}

ZapisDavkou &ZapisDavkou::Guid(const QUuid &id) {
  // Null starts the field itself, so this return has to come before pole() is called.
  if (id.isNull())
    return Null();
  hx::data::pripojGuidCopy(pole(), id);
  return *this;
}

ZapisDavkou &ZapisDavkou::Null() {
  pole() += "\\N";
  return *this;
}

void ZapisDavkou::Konec(const MistoRadku &misto) {
  Q_ASSERT(m_pole == m_sloupcu);
  m_text += '\n';
  m_pole = 0;
  // Taken after the newline and counted from the start of the text: rows of 10 and 12 bytes give
  // the ends 10 and 22.
  m_konce.append(m_text.size());
  m_mista.append(misto);
  if (m_mista.size() >= m_velikost)
    Zapis();
}

void ZapisDavkou::Zapis() {
  if (m_mista.isEmpty())
    return;
  // A savepoint lets the rows be written again one by one after a refusal, so that the message names the line
  // the database refused; the run's transaction is rolled back afterwards all the same.
  hx::data::spust(m_db, QStringLiteral("savepoint zapis_davkou"));
  try {
    if (!m_kopie.isEmpty()) {
      hx::data::kopirujRadky(m_db, m_kopie, m_text);
    } else {
      QVariantList hodnoty;
      hodnoty.reserve(m_radky.size() * m_sloupcu);
      for (const QVariantList &radek : std::as_const(m_radky))
        hodnoty.append(radek);
      hx::data::spust(m_db, prikaz(m_mista.size()), hodnoty);
    }
    hx::data::spust(m_db, QStringLiteral("release savepoint zapis_davkou"));
  } catch (const EHX_Databaze &) {
    // PostgreSQL refuses further commands in a transaction after an error until it is rolled back
    // to a savepoint.
    hx::data::spust(m_db, QStringLiteral("rollback to savepoint zapis_davkou"));
    for (qsizetype i = 0; i < m_mista.size(); ++i) {
      try {
        if (m_kopie.isEmpty()) {
          hx::data::spust(m_db, prikaz(1), m_radky[i]);
        } else {
          // With the ends 10 and 22, the row i = 1 starts at 10 and is 12 bytes long.
          const qsizetype od = i ? m_konce[i - 1] : 0;
          hx::data::kopirujRadky(m_db, m_kopie, QByteArrayView(m_text).sliced(od, m_konce[i] - od));
        }
      } catch (const EHX_Databaze &e) {
        // Copied before m_mista is cleared, as the message below still needs it. The whole batch
        // is dropped, so a later Zapis does not meet the refused row again.
        const MistoRadku m = m_mista[i];
        m_radky.clear();
        m_text.resize(0);
        m_konce.clear();
        m_mista.clear();
        const QString misto = m_popisMista ? m_popisMista(m) : QStringLiteral("Soubor %1, řádek %2").arg(m.soubor).arg(m.radek);
        throw ChybaSouboruDos(QStringLiteral("%1: databáze odmítla zápis do tabulky %2: %3").arg(misto, m_tabulka, e.zprava()));
      }
    }
  }
  // Also reached when the batch was refused but its rows all went in one by one.
  m_zapsano += m_mista.size();
  m_radky.clear();
  m_text.resize(0); // its memory kept for the next rows
  m_konce.resize(0);
  m_mista.resize(0);
}

// Refills the stock only when it is empty and hands ids out in the order drawn. Values taken by
// nextval do not return on a rollback, so the ids may have gaps.
qint32 NovaId::Dalsi() {
  if (m_volna.isEmpty()) {
    // The series is named once for the statement: asked of the catalogue on every row, it costs ten times the
    // values themselves.
    QSqlQuery q = hx::data::spust(m_db,
                                  QStringLiteral("with r as materialized (select cast(pg_get_serial_sequence(?, 'id') as regclass) as rada) "
                                                 "select nextval(r.rada) from r cross join generate_series(1, ?)"),
                                  {m_tabulka.toLower(), m_davka});
    while (q.next())
      m_volna << q.value(0).toInt();
  }
  return m_volna.takeFirst();
}

} // namespace hx::prevzeti
