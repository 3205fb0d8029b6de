// A dBase table (.DBF) of another practice program, read through shapelib's DBF functions: rows in table order,
// fields by name as raw 8-bit text, date or whole number. Rows marked deleted count as absent, as the table
// engine of those programs hid them.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace hx::prevzeti {

class TabulkaDbf {
public:
  /// Opens the table read-only; a table that cannot be opened, or whose header promises more rows than the file
  /// holds, throws ChybaSouboruDos naming it. A row that cannot be read later throws naming the row.
  explicit TabulkaDbf(const QString &cesta);
  ~TabulkaDbf();
  TabulkaDbf(const TabulkaDbf &) = delete;
  TabulkaDbf &operator=(const TabulkaDbf &) = delete;

  int pocet() const;
  QList<QByteArray> nazvyPoli() const;
  bool smazany(int radek) const;
  /// The field's bytes in the table's code page, trailing blanks cut; a field the table lacks throws.
  QByteArray text(int radek, const char *pole) const;
  /// A date field (yyyymmdd); null when empty or not a date.
  TDateTime datum(int radek, const char *pole) const;
  /// A whole-number field; 0 when empty; anything else throws naming the table, the row and the field.
  qint64 cislo(int radek, const char *pole) const;
  const QString &nazev() const { return m_nazev; }

private:
  int pole(const char *nazev) const;
  const char *nacti(int radek, int pole) const;
  void *m_h = nullptr; ///< the DBFHandle
  QString m_nazev;
};

} // namespace hx::prevzeti
