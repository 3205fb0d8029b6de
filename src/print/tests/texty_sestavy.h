// The texts of a prepared report as a person reads them off its pages: what the print tests and the shell's road
// look for in a printout.
#pragma once

#include "print/HX_U_FastRep.h"

#include <QtCore/QStringList>

namespace hx::tisk::testing {

/// Every text line of the prepared pages, page by page, one line each.
inline QStringList textyStran(const TPripravenaSestava &sestava) {
  QStringList out;
  for (const TPripravenaStrana &s : sestava.strany) {
    QStringList radky;
    for (const TPolozka &p : s.polozky)
      radky << p.radky.join(u' ').replace(QChar(0xA0), u' ');
    out << radky.join(u'\n');
  }
  return out;
}
inline QString textSestavy(const TPripravenaSestava &sestava) { return textyStran(sestava).join(u'\n'); }

} // namespace hx::tisk::testing
