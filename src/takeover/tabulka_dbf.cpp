// A dBase table (.DBF) of another practice program, read through shapelib's DBF functions.
#include "takeover/tabulka_dbf.h"

#include "takeover/prevod.h"
#include "takeover/soubory_dos.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <shapefil.h>

#include <cmath>

namespace hx::prevzeti {

TabulkaDbf::TabulkaDbf(const QString &zadana) : m_nazev(QFileInfo(zadana).fileName()) {
  const QString cesta = CestaBezOhleduNaVelikost(zadana);
  if (QFileInfo(cesta).isFile())
    m_h = DBFOpen(QFile::encodeName(cesta).constData(), "rb");
  if (!m_h)
    throw ChybaSouboruDos(QStringLiteral("Tabulku %1 nelze otevřít.").arg(QDir::toNativeSeparators(cesta)));
  // shapelib takes the header's record count on trust and reads a missing row as a row of empty fields: a cut
  // or damaged table would pass as a table of empty patients. It also drops the count's top bit, so that a
  // count of 2^31 or more reads as a small one and the rows present are skipped without a word: the count
  // is read from the header's bytes as they stand (32 bits, little-endian, at byte 4).
  const DBFHandle h = static_cast<DBFHandle>(m_h);
  QFile soubor(cesta);
  QByteArray hlavicka;
  if (soubor.open(QIODevice::ReadOnly))
    hlavicka = soubor.read(8);
  const qint64 uvadi = hlavicka.size() == 8 ? qint64(quint32(quint8(hlavicka[4])) | quint32(quint8(hlavicka[5])) << 8 |
                                                     quint32(quint8(hlavicka[6])) << 16 | quint32(quint8(hlavicka[7])) << 24)
                                            : qint64(quint32(h->nRecords));
  const qint64 data = QFileInfo(cesta).size() - h->nHeaderLength;
  const qint64 obsahuje = h->nRecordLength > 0 && data > 0 ? data / h->nRecordLength : 0;
  // A count negative as a signed number (what the readers of those programs took it for) is no count either.
  if (uvadi > obsahuje || uvadi >= qint64(1) << 31) {
    DBFClose(h);
    m_h = nullptr;
    throw ChybaSouboruDos(QStringLiteral("Tabulka %1 je poškozená: hlavička uvádí %2 řádků, soubor jich obsahuje %3.")
                              .arg(QDir::toNativeSeparators(cesta))
                              .arg(uvadi)
                              .arg(obsahuje));
  }
}

TabulkaDbf::~TabulkaDbf() {
  if (m_h)
    DBFClose(static_cast<DBFHandle>(m_h));
}

int TabulkaDbf::pocet() const { return DBFGetRecordCount(static_cast<DBFHandle>(m_h)); }

QList<QByteArray> TabulkaDbf::nazvyPoli() const {
  QList<QByteArray> nazvy;
  const int n = DBFGetFieldCount(static_cast<DBFHandle>(m_h));
  for (int i = 0; i < n; ++i) {
    char nazev[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(static_cast<DBFHandle>(m_h), i, nazev, nullptr, nullptr);
    nazvy << QByteArray(nazev);
  }
  return nazvy;
}

bool TabulkaDbf::smazany(int radek) const {
  nacti(radek, 0);
  return DBFIsRecordDeleted(static_cast<DBFHandle>(m_h), radek);
}

const char *TabulkaDbf::nacti(int radek, int pole) const {
  // shapelib answers a row it cannot read as a NULL value, which would pass as an empty field.
  const char *t = DBFGetFieldCount(static_cast<DBFHandle>(m_h)) > 0
                      ? DBFReadStringAttribute(static_cast<DBFHandle>(m_h), radek, pole)
                      : nullptr;
  if (!t)
    throw ChybaSouboruDos(QStringLiteral("Tabulka %1, řádek %2: řádek nelze přečíst.").arg(m_nazev).arg(radek + 1));
  return t;
}

int TabulkaDbf::pole(const char *nazev) const {
  const int i = DBFGetFieldIndex(static_cast<DBFHandle>(m_h), nazev);
  if (i < 0)
    throw ChybaSouboruDos(QStringLiteral("Tabulka %1 nemá pole „%2“.").arg(m_nazev, QLatin1String(nazev)));
  return i;
}

QByteArray TabulkaDbf::text(int radek, const char *nazev) const {
  const int i = pole(nazev);
  QByteArray t(nacti(radek, i));
  if (DBFIsAttributeNULL(static_cast<DBFHandle>(m_h), radek, i))
    return {};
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
  // A numeric field may carry decimals of zero ("12.00"); a value past the range of a whole number is no number
  // of the program's either.
  const double d = t.toDouble(&ok);
  if (!ok || !(d >= -0x1p63 && d < 0x1p63) || d != std::trunc(d))
    throw ChybaSouboruDos(QStringLiteral("Tabulka %1, řádek %2: pole „%3“ neobsahuje celé číslo („%4“).")
                              .arg(m_nazev)
                              .arg(radek + 1)
                              .arg(QLatin1String(nazev), QString::fromLatin1(t)));
  return qint64(d);
}

} // namespace hx::prevzeti
