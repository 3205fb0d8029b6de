// One sample of every record kind and layout with its line composed by hand, shared by the codec's tests.
#pragma once

#include "billing/codec/kdav.h"

#include <functional>
#include <ostream>
#include <vector>

namespace hx::billing::kdav::test {

struct Vzor {
  const char *rozlozeni; ///< the layout as the procedures name it
  int delka;             ///< the line length of the interface description
  std::function<QByteArray()> zapis; ///< the sample formatted and joined
  QByteArray ocekavano;              ///< the same line composed by hand
  /// Reads the line back and checks the record; empty for records that are only written.
  std::function<void(const QByteArray &)> zpet;
  /// Splits and parses a line, for the records the batch import reads; empty for the others.
  std::function<void(QByteArrayView)> cti;
};

inline void PrintTo(const Vzor &v, std::ostream *os) { *os << v.rozlozeni; }

const std::vector<Vzor> &vzory();
const Vzor &najdi(const char *rozlozeni);

} // namespace hx::billing::kdav::test
