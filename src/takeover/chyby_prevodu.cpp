// The error file of a take-over run ("chyby.txt") and the birth numbers met.
#include "takeover/chyby_prevodu.h"

#include "core/common/HX_U_FCE_Text.h"
#include "takeover/soubory_dos.h"

#include <QtCore/QDir>

namespace hx::prevzeti {

ChybyPrevodu::ChybyPrevodu(const QString &cesta) : m_soubor(cesta) {
  if (!m_soubor.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw ChybaSouboruDos(QStringLiteral("Soubor chyb %1 nelze vytvořit: %2")
                              .arg(QDir::toNativeSeparators(cesta), m_soubor.errorString()));
}

bool ChybyPrevodu::Zapis(const QString &radek) {
  // Lines are compared whole, so one birth number with a missing name and a wrong birth date gets
  // two lines, while the same fault met again gets none.
  if (m_zapsane.contains(radek))
    return false;
  m_zapsane.insert(radek);
  // The file is opened without the text flag, so the line end is written exactly as given here on
  // every platform.
  const QByteArray bajty = hx::text::zakoduj(radek, hx::text::KodovaStranka::Win1250) + "\r\n";
  if (m_soubor.write(bajty) != bajty.size())
    throw ChybaSouboruDos(QStringLiteral("Do souboru chyb %1 nelze zapisovat: %2")
                              .arg(QDir::toNativeSeparators(m_soubor.fileName()), m_soubor.errorString()));
  return true;
}

void ChybyPrevodu::Zavri() {
  // QFile buffers its writes, so a full disk may show only now. The flush comes before close()
  // because close() returns no result, and a failed flush can still be thrown as an error. A
  // second call finds the file closed and does nothing.
  if (m_soubor.isOpen() && !m_soubor.flush())
    throw ChybaSouboruDos(QStringLiteral("Soubor chyb %1 nelze uložit: %2")
                              .arg(QDir::toNativeSeparators(m_soubor.fileName()), m_soubor.errorString()));
  m_soubor.close();
}

// The texts below also serve as the keys by which Zapis() recognises a repeated error, so what
// they contain decides which errors count as the same.
QString ChybaBezJmena(const QString &rc) { return QStringLiteral("*Kartoteka* Rodné číslo: ") + rc + QStringLiteral("- chybí jméno"); }
QString ChybaDataNarozeni(const QString &rc) {
  return QStringLiteral("*Kartoteka* Rodné číslo: ") + rc + QStringLiteral("- chybné dat. narození");
}
QString ChybaZacatkuRegistrace(const QString &rc) {
  return QStringLiteral("*Registrace pacientů* Rodné číslo: ") + rc + QStringLiteral("- chybné datum zač.registrace");
}
QString ChybaKonceRegistrace(const QString &rc) {
  return QStringLiteral("*Registrace pacientů* Rodné číslo: ") + rc + QStringLiteral("- chybné datum konce registrace");
}
QString ChybaPacientaNalezu(const QString &rc) {
  return QStringLiteral("*Nálezy* Rodné číslo: ") + rc + QStringLiteral(" není v kartotéce");
}

// The line number keeps two such findings of one file apart, so both are written.
QString ChybaNalezuBezRodnehoCisla(const QString &soubor, int radek) {
  return QStringLiteral("*Nálezy* Soubor %1, řádek %2: nález bez rodného čísla pacienta nebyl převeden").arg(soubor).arg(radek);
}

QString ChybaPacientaRegistrace(const QString &rc) {
  return QStringLiteral("*Registrace pacientů* Rodné číslo: ") + rc + QStringLiteral(" není v kartotéce");
}

} // namespace hx::prevzeti
