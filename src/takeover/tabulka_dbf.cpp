#include "takeover/tabulka_dbf.h"

#include "takeover/prevod.h"
#include "takeover/soubory_dos.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <shapefil.h>

namespace hx::prevzeti {

TabulkaDbf::TabulkaDbf(const QString &zadana) : m_nazev(QFileInfo(zadana).fileName()) {
  const QString cesta = CestaBezOhleduNaVelikost(zadana);
  if (QFileInfo(cesta).isFile())
    m_h = DBFOpen(QFile::encodeName(cesta).constData(), "rb");
  if (!m_h)
    throw ChybaSouboruDos(QStringLiteral("Tabulku %1 nelze otevřít.").arg(QDir::toNativeSeparators(cesta)));
}

TabulkaDbf::~TabulkaDbf() {
  if (m_h)
    DBFClose(static_cast<DBFHandle>(m_h));
}

int TabulkaDbf::pocet() const { return DBFGetRecordCount(static_cast<DBFHandle>(m_h)); }

bool TabulkaDbf::smazany(int radek) const { return DBFIsRecordDeleted(static_cast<DBFHandle>(m_h), radek); }

int TabulkaDbf::pole(const char *nazev) const {
  const int i = DBFGetFieldIndex(static_cast<DBFHandle>(m_h), nazev);
  if (i < 0)
    throw ChybaSouboruDos(QStringLiteral("Tabulka %1 nemá pole „%2“.").arg(m_nazev, QLatin1String(nazev)));
  return i;
}

QByteArray TabulkaDbf::text(int radek, const char *nazev) const {
  const int i = pole(nazev);
  if (DBFIsAttributeNULL(static_cast<DBFHandle>(m_h), radek, i))
    return {};
  QByteArray t(DBFReadStringAttribute(static_cast<DBFHandle>(m_h), radek, i));
  while (t.endsWith(' '))
    t.chop(1);
  return t;
}

TDateTime TabulkaDbf::datum(int radek, const char *nazev) const {
  const QByteArray t = text(radek, nazev).trimmed();
  return t.size() == 8 ? Datum(QString::fromLatin1(t)) : TDateTime();
}

qint64 TabulkaDbf::cislo(int radek, const char *nazev) const {
  const QByteArray t = text(radek, nazev).trimmed();
  if (t.isEmpty())
    return 0;
  bool ok = false;
  // A numeric field may carry decimals of zero ("12.00").
  const double d = t.toDouble(&ok);
  if (!ok || d != double(qint64(d)))
    throw ChybaSouboruDos(QStringLiteral("Tabulka %1, řádek %2: pole „%3“ neobsahuje celé číslo („%4“).")
                              .arg(m_nazev)
                              .arg(radek + 1)
                              .arg(QLatin1String(nazev), QString::fromLatin1(t)));
  return qint64(d);
}

} // namespace hx::prevzeti
