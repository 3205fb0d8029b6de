// The slots of the codebook browsers that later modules fill.
#include "codebooks/browse/sluzby_prohlizecu.h"

#include <QtCore/QFile>

namespace hx::prohlizece {

SluzbyProhlizecu &sluzbyProhlizecu() {
  static SluzbyProhlizecu s;
  return s;
}

QMap<QString, QByteArray> SestavyCiselniku() {
  QMap<QString, QByteArray> out;
  for (const char *nazev : {"R_CisDOP", "R_CisFON"}) {
    QFile f(QStringLiteral(":/sestavy_prohlizecu/%1.hxs").arg(QString::fromLatin1(nazev)));
    if (f.open(QIODevice::ReadOnly))
      out.insert(QString::fromLatin1(nazev), f.readAll());
  }
  return out;
}

} // namespace hx::prohlizece
