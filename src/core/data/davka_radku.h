// Rows of one table written many at once through COPY, and new keys for them drawn without a system call each.
#pragma once

#include "core/types/currency.h"
#include "core/types/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QRandomGenerator>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/QVariantList>
#include <QtSql/QSqlDatabase>

#include <array>

namespace hx::data {

// Values appended to rows in the text form of COPY, with the escapes the server reads back as the same value,
// for writers that gather the rows' text themselves.
/// The text in UTF-8; an unpaired surrogate becomes "?", as Qt's own conversion makes it.
void pripojTextCopy(QByteArray &out, QStringView text);
/// The time as yyyy-mm-dd hh:mm:ss.zzz; a zero time, or one outside the years 100 to 9999, as NULL.
void pripojDatumCopy(QByteArray &out, TDateTime d);
/// The key as its 36 characters in lower case.
void pripojGuidCopy(QByteArray &out, const QUuid &id);
void pripojCeleCopy(QByteArray &out, qint64 n);
void pripojCisloCopy(QByteArray &out, double d);
/// An amount with its four decimals, as `Currency::toString(4, '.')` writes it.
void pripojCastkuCopy(QByteArray &out, Currency c);
/// A value of any kind, as `DavkaRadku::pridej` writes it.
void pripojHodnotuCopy(QByteArray &out, const QVariant &v);
/// Rows in COPY text, each ending with its newline, written by COPY into `tabulka` (the table with its column
/// list in parentheses) in the transaction open on the connection; a server error is thrown.
void kopirujRadky(const QSqlDatabase &db, const QString &tabulka, QByteArrayView radky);

/// Rows of one table written many at once: thousands of rows would otherwise cost a round trip to the server
/// per row. The rows go as COPY into the transaction open on the connection, whose later statements see them
/// as any other rows; the values travel as COPY data, never as statement text. Rows are sent every few
/// thousand and by `zapis`; server errors are thrown then.
class DavkaRadku {
public:
  /// `tabulka`: the table with its column list in parentheses, `sloupcu` the number of those columns.
  DavkaRadku(const QString &tabulka, int sloupcu);

  /// A whole row of values: NULL as NULL, dates, numbers and booleans as the server reads them.
  void pridej(const QSqlDatabase &db, const QVariantList &radek);

  // The fields of a row one by one, in the order of the column list, then `konec`.
  DavkaRadku &text(const QString &t);
  /// An empty text as NULL.
  DavkaRadku &textNull(const QString &t);
  DavkaRadku &guid(const QUuid &id);
  /// A zero date as NULL.
  DavkaRadku &datum(TDateTime d);
  DavkaRadku &cislo(double d);
  DavkaRadku &cele(qint64 n);
  /// The text of a number as it stands (an exact amount, say).
  DavkaRadku &doslova(const QByteArray &b);
  DavkaRadku &null();
  void konec(const QSqlDatabase &db);

  /// Sends the rows not sent yet.
  void zapis(const QSqlDatabase &db);

private:
  static constexpr int kRadkuDavky = 5000;
  QByteArray &dalsi();

  QString m_tabulka;
  int m_sloupcu;
  QByteArray m_data;
  int m_radku = 0;
  int m_pole = 0;
};

/// New keys for many rows: a generator seeded from the system's random source, since drawing two keys per row
/// from that source itself costs more than writing the rows.
class ZdrojKlicu {
public:
  ZdrojKlicu();
  QUuid novy();

private:
  static std::array<quint32, 8> semeno();
  std::array<quint32, 8> m_semeno;
  QRandomGenerator m_generator;
};

} // namespace hx::data
