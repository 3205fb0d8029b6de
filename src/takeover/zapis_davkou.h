// Rows of one table written many at a time, in the caller's open transaction: a take-over writes hundreds of
// thousands of lines, and a statement per row would spend the run on round trips. New rows go as COPY, changes
// as one statement over a VALUES list.
#pragma once

#include "takeover/soubory_dos.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::prevzeti {

class ZapisDavkou {
public:
  /// New rows; the columns are the program's own names.
  ZapisDavkou(const QSqlDatabase &db, QString tabulka, QStringList sloupce, int velikost = 2000);
  /// Rows written by a statement of the caller's over a VALUES list: `prikaz` is given the list of as many rows as
  /// are written at once, each `radek` (its placeholders, with their casts where the statement needs the types).
  ZapisDavkou(const QSqlDatabase &db, QString tabulka, QString radek, std::function<QString(const QString &)> prikaz,
              int velikost = 400);
  ~ZapisDavkou() = default;
  ZapisDavkou(const ZapisDavkou &) = delete;
  ZapisDavkou &operator=(const ZapisDavkou &) = delete;

  /// Adds a row (one value per column) read from the line `misto`; writes the rows gathered when there are enough.
  void Pridej(QVariantList hodnoty, const MistoRadku &misto);

  // A new row field by field in the order of the columns, then `Konec` (new rows only): the values go straight
  // into the COPY text, as a take-over writes hundreds of thousands of rows and a value object for each field
  // costs more than the rest of the row.
  /// The text as it stands; `TextNull` writes an empty one as NULL.
  ZapisDavkou &Text(QStringView t);
  ZapisDavkou &TextNull(QStringView t);
  /// A field of the DOS edition's files: one of blanks only (or none) as NULL.
  ZapisDavkou &Pole(const QString &t) { return JePrazdne(t) ? Null() : Text(t); }
  /// A zero time as NULL.
  ZapisDavkou &Datum(TDateTime d);
  ZapisDavkou &Cele(qint64 n);
  ZapisDavkou &Cislo(double d);
  /// An amount with its four decimals.
  ZapisDavkou &Castka(Currency c);
  /// A null key as NULL.
  ZapisDavkou &Guid(const QUuid &id);
  ZapisDavkou &Null();
  /// Ends the row read from the line `misto`; writes the rows gathered when there are enough.
  void Konec(const MistoRadku &misto);

  /// Writes what is gathered. A row the database refuses throws ChybaSouboruDos naming its file, line and table.
  void Zapis();
  qint64 zapsano() const { return m_zapsano; }
  /// How a refused row's message names where the row came from; "Soubor <file>, řádek <line>" unless told.
  void NastavPopisMista(std::function<QString(const MistoRadku &)> popis) { m_popisMista = std::move(popis); }
  /// Gathered rows not yet written.
  qsizetype cekajicich() const { return m_mista.size(); }

private:
  QString prikaz(qsizetype radku) const;
  QSqlDatabase m_db;
  QString m_tabulka;
  QString m_kopie; ///< the table and its columns, for COPY; empty for the caller's own statement
  QString m_radek;
  qsizetype m_sloupcu;
  std::function<QString(const QString &)> m_prikaz;
  int m_velikost;
  QByteArray &pole();
  QList<QVariantList> m_radky; ///< the rows for the caller's own statement
  QByteArray m_text;           ///< the new rows as COPY text, one line each
  QList<qsizetype> m_konce;    ///< where each row of `m_text` ends, its newline included
  qsizetype m_pole = 0;        ///< the fields of the row being built
  QList<MistoRadku> m_mista;
  qint64 m_zapsano = 0;
  std::function<QString(const MistoRadku &)> m_popisMista;
};

/// New ids of a table's identity column drawn from its own series a few thousand at a time, so that a new row and
/// the rows that refer to it are gathered together and written later.
class NovaId {
public:
  NovaId(const QSqlDatabase &db, QString tabulka, int davka = 2000)
      : m_db(db), m_tabulka(std::move(tabulka)), m_davka(davka) {}
  qint32 Dalsi();

private:
  QSqlDatabase m_db;
  QString m_tabulka;
  int m_davka;
  QList<qint32> m_volna;
};

} // namespace hx::prevzeti
