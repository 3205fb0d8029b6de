// Rows of one table written a few hundred at a time, in the caller's open transaction: a take-over writes hundreds
// of thousands of lines, and a statement per row would spend the run on round trips.
#pragma once

#include "takeover/soubory_dos.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

namespace hx::prevzeti {

class ZapisDavkou {
public:
  /// The columns are the program's own names.
  ZapisDavkou(const QSqlDatabase &db, QString tabulka, QStringList sloupce, int velikost = 400);
  ~ZapisDavkou() = default;
  ZapisDavkou(const ZapisDavkou &) = delete;
  ZapisDavkou &operator=(const ZapisDavkou &) = delete;

  /// Adds a row (one value per column) read from the line `misto`; writes the rows gathered when there are enough.
  void Pridej(QVariantList hodnoty, const MistoRadku &misto);
  /// Writes what is gathered. A row the database refuses throws ChybaSouboruDos naming its file, line and table.
  void Zapis();
  qint64 zapsano() const { return m_zapsano; }

private:
  QString prikaz(qsizetype radku) const;
  QSqlDatabase m_db;
  QString m_tabulka;
  QStringList m_sloupce;
  int m_velikost;
  QVariantList m_hodnoty;
  QList<MistoRadku> m_mista;
  qint64 m_zapsano = 0;
};

} // namespace hx::prevzeti
