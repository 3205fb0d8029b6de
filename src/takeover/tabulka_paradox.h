// A Paradox table (.DB) of MUDr DOS, read through pxlib: rows in table order, fields by name (spaces and dots
// included) as text in the table's code page, date, whole number or number.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <vector>

struct px_doc;
struct px_val;

namespace hx::prevzeti {

class TabulkaParadox {
public:
  /// Opens the table; one that cannot be opened throws ChybaSouboruDos naming it.
  explicit TabulkaParadox(const QString &cesta);
  ~TabulkaParadox();
  TabulkaParadox(const TabulkaParadox &) = delete;
  TabulkaParadox &operator=(const TabulkaParadox &) = delete;

  int pocet() const;
  /// The field names, in lower case.
  QList<QString> nazvyPoli() const { return m_pole.keys(); }
  /// Makes the row (0-based) the current one; a row that cannot be read throws.
  void Nacti(int radek);
  /// A text field in Windows-1250 terms, trailing blanks cut; NULL gives an empty text. A field the table lacks throws.
  QString text(const char *pole) const;
  /// A date or timestamp field; null when empty.
  TDateTime datum(const char *pole) const;
  /// A number field as a whole number; a text field must hold one (else it throws naming the row and field).
  qint64 cislo(const char *pole) const;
  double realne(const char *pole) const;
  const QString &nazev() const { return m_nazev; }
  int radek() const { return m_radek; }

private:
  const px_val *hodnota(const char *pole) const;
  void uvolni();
  px_doc *m_px = nullptr;
  QString m_nazev;
  QHash<QString, int> m_pole;
  int m_stranka = 852;
  px_val **m_hodnoty = nullptr;
  int m_radek = -1;
};

} // namespace hx::prevzeti
