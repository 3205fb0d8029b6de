// Expected batch lines composed by hand, field by field at the positions of the interface description.
#pragma once

#include <QtCore/QByteArray>

#include <gtest/gtest.h>

namespace hx::billing::kdav::test {

/// A line of known length whose every position must be filled by exactly one field.
class Radek {
public:
  explicit Radek(int delka) : m_b(delka, '\x01') {}

  /// Left-aligned, blanks after.
  Radek &L(int pozice, int sirka, QByteArray hodnota) { return dej(pozice, sirka, hodnota.leftJustified(sirka, ' ')); }
  /// Right-aligned, blanks before.
  Radek &R(int pozice, int sirka, QByteArray hodnota) { return dej(pozice, sirka, hodnota.rightJustified(sirka, ' ')); }
  /// Blanks only.
  Radek &M(int pozice, int sirka) { return dej(pozice, sirka, QByteArray(sirka, ' ')); }

  QByteArray hotovo() const {
    EXPECT_EQ(m_b.indexOf('\x01'), -1) << "a position of the expected line was not filled: " << m_b.constData();
    return m_b;
  }
  operator QByteArray() const { return hotovo(); }

private:
  Radek &dej(int pozice, int sirka, const QByteArray &text) {
    EXPECT_EQ(text.size(), sirka) << "value wider than its field at position " << pozice;
    if (pozice < 1 || pozice - 1 + sirka > m_b.size() || text.size() != sirka) {
      ADD_FAILURE() << "field at " << pozice << " width " << sirka << " outside the line of " << m_b.size();
      return *this;
    }
    for (int i = 0; i < sirka; ++i) {
      EXPECT_EQ(m_b.at(pozice - 1 + i), '\x01') << "position " << pozice + i << " filled twice";
      m_b[pozice - 1 + i] = text.at(i);
    }
    return *this;
  }

  QByteArray m_b;
};

} // namespace hx::billing::kdav::test
