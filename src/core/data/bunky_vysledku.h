// The rows of a result and their cells straight from the server's text, for lists of hundreds or thousands of
// rows that would otherwise take a variant, a time-zone look-up and a text copy per cell.
#pragma once

#include "core/data/prikazy.h"
#include "core/data/record.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlQuery>

#include <libpq-fe.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace hx::data {

/// A value the server's text does not give directly, or a result of another driver (read only forward), takes the
/// driver's way.
class BunkyVysledku {
public:
  /// `znamychHodnot`: how many values of a column `text` keeps to share.
  explicit BunkyVysledku(QSqlQuery &q, std::size_t znamychHodnot = 16)
      : m_q(q), m_v(dynamic_cast<const PgVysledek *>(q.result())), m_znamych(znamychHodnot) {
    if (m_v) {
      m_r = m_v->pgVysledek();
      m_radku = PQntuples(m_r);
      m_typy = m_v->sloupce().typy;
      m_presnost = m_v->presnost();
      m_znama.resize(std::size_t(m_typy.size()));
    }
  }
  int pocet() const { return m_v ? m_radku : std::max(m_q.size(), 0); }
  bool dalsi() {
    if (!m_v)
      return m_q.next();
    return ++m_radek < m_radku;
  }
  /// The result holds every row, to be read in any order.
  bool celyVysledek() const { return m_v != nullptr; }
  /// Stands on that row of a whole result; false for a row outside it or a result read only forward.
  bool naRadek(int radek) {
    if (!m_v || radek < 0 || radek >= m_radku)
      return false;
    m_radek = radek;
    return true;
  }
  template <class T> T cti(int sloupec) const {
    T hodnota{};
    if (sloupec < 0)
      return hodnota;
    if (m_v && sloupec < m_typy.size() &&
        prevedBunku(m_r, m_radek, sloupec, m_typy.at(sloupec), m_presnost, FieldTypeOf<T>::value, &hodnota))
      return hodnota;
    // A value the server's text does not give directly takes the driver's way, from the query on this row.
    if (m_v)
      m_q.seek(m_radek);
    assignField(FieldTypeOf<T>::value, &hodnota, m_q.value(sloupec));
    return hodnota;
  }

  bool jeNull(int sloupec) const {
    if (m_v && sloupec >= 0 && sloupec < m_typy.size())
      return PQgetisnull(m_r, m_radek, sloupec) != 0;
    if (m_v)
      m_q.seek(m_radek);
    return m_q.isNull(sloupec);
  }

  /// A text column whose values repeat (labs, requesters, workplaces, types): the text made for the same bytes
  /// before is shared, not converted again. A column keeps the first few values it meets; a column of many
  /// values converts the others each time.
  QString text(int sloupec) const {
    if (!m_v || sloupec < 0 || sloupec >= int(m_znama.size()))
      return cti<QString>(sloupec);
    const int n = PQgetlength(m_r, m_radek, sloupec);
    // A NULL is an empty text without asking the conversion; an empty value has no text to share.
    if (n == 0)
      return PQgetisnull(m_r, m_radek, sloupec) ? QString() : cti<QString>(sloupec);
    const char *s = PQgetvalue(m_r, m_radek, sloupec);
    std::vector<Hodnota> &znama = m_znama[std::size_t(sloupec)];
    // A provider's number is eight bytes: compared as one word, not by a call per value met.
    const auto stejne = [s, n](const QByteArray &b) {
      if (b.size() != n)
        return false;
      if (n != 8)
        return std::memcmp(b.constData(), s, std::size_t(n)) == 0;
      quint64 x = 0, y = 0;
      std::memcpy(&x, s, 8);
      std::memcpy(&y, b.constData(), 8);
      return x == y;
    };
    for (const Hodnota &h : znama)
      if (stejne(h.bajty))
        return h.text;
    QString text = QString::fromUtf8(s, n);
    if (znama.size() < m_znamych)
      znama.push_back({QByteArray(s, n), text});
    return text;
  }

private:
  struct Hodnota {
    QByteArray bajty;
    QString text;
  };
  QSqlQuery &m_q;
  const PgVysledek *m_v;
  std::size_t m_znamych;
  const PGresult *m_r = nullptr;
  int m_radku = 0;
  int m_radek = -1;
  QList<unsigned int> m_typy;
  QSql::NumericalPrecisionPolicy m_presnost = QSql::LowPrecisionDouble;
  mutable std::vector<std::vector<Hodnota>> m_znama;
};

} // namespace hx::data
