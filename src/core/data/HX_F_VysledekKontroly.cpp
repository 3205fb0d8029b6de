// Collecting the findings of a check and joining them into one message.
#include "core/data/HX_F_VysledekKontroly.h"

#include <QtCore/QStringList>

#include <algorithm>

THX_F_VysledekKontroly::THX_F_VysledekKontroly(QObject *owner) : QObject(owner) {}

void THX_F_VysledekKontroly::Clear() { Chyby.clear(); }

void THX_F_VysledekKontroly::PridejChybu(const QString &chyba, qint32 flag) { Chyby.append({chyba, flag}); }

QString THX_F_VysledekKontroly::SestavTextChyby() const {
  QStringList texty;
  for (const THX_F_VysledekKontrolyChyby &c : Chyby)
    if (!c.Text.isEmpty())
      texty << c.Text;
  return texty.join(QStringLiteral("\n\n"));
}

qint32 THX_F_VysledekKontroly::GetFlagChyby() const {
  qint32 r = 0;
  for (const THX_F_VysledekKontrolyChyby &c : Chyby)
    r = r == 0 ? c.Flag : std::min(r, c.Flag);
  return r;
}
