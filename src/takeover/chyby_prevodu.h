// The error file of a take-over run ("chyby.txt") and the birth numbers met: each error line is written once
// a run, compared whole, and neither list has a fixed capacity.
#pragma once

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace hx::prevzeti {

class ChybyPrevodu {
public:
  /// Creates the file, replacing an older one; throws ChybaSouboruDos when it cannot.
  explicit ChybyPrevodu(const QString &cesta);
  /// Writes the line in Windows-1250 unless the same line was written before in this run; true when written.
  bool Zapis(const QString &radek);
  void Zavri();

private:
  QFile m_soubor;
  QSet<QString> m_zapsane;
};

/// The birth numbers (the field's 10 characters as read) met in the run's patient files.
class RodnaCislaPrevodu {
public:
  /// Whether the birth number was met before; remembers it when it was not.
  bool JeZpracovano(const QString &rodCisPole) {
    if (m_videna.contains(rodCisPole))
      return true;
    m_videna.insert(rodCisPole);
    return false;
  }

private:
  QSet<QString> m_videna;
};

/// The error lines of the patient and registration files and of findings without their patient.
QString ChybaBezJmena(const QString &rodCisPole);
QString ChybaDataNarozeni(const QString &rodCisPole);
QString ChybaZacatkuRegistrace(const QString &rodCisPole);
QString ChybaKonceRegistrace(const QString &rodCisPole);
QString ChybaPacientaNalezu(const QString &rodCisPole);
QString ChybaPacientaRegistrace(const QString &rodCisPole);
/// A finding with its text but no head line naming the patient (its file and first line).
QString ChybaNalezuBezRodnehoCisla(const QString &soubor, int radek);

} // namespace hx::prevzeti
