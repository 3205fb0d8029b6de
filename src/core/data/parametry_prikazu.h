// The values of a statement as the text libpq sends, shared by the data layer's ways of running statements.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QVariant>

#include <libpq-fe.h>

#include <vector>

namespace hx::data {

// The values of a statement as text the server reads with the types it infers from the statement, as the
// driver's prepared statement reads the literals it writes: the statement behaves the same on either path.
struct Parametry {
  std::vector<QByteArray> texty;
  std::vector<const char *> hodnoty;
  std::vector<Oid> typy;
  bool maTypy = false;
  std::vector<int> delky, formaty; ///< for values sent as their bytes
  bool binarni = false;

  const int *delkyHodnot() const { return binarni ? delky.data() : nullptr; }
  const int *formatyHodnot() const { return binarni ? formaty.data() : nullptr; }

  bool nastav(const QVariantList &v, PGconn *c);
  static bool prevedHodnotu(const QVariant &v, PGconn *c, QByteArray &text, bool &null, Oid &typ);
};

} // namespace hx::data
