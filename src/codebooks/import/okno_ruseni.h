// The engine window of dropping a codebook version.
#pragma once

#include "codebooks/import/okno_udrzby.h"

namespace hx::ciselniky {

class OknoRuseni : public OknoUdrzby {
  Q_OBJECT
public:
  OknoRuseni(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Drops the version when it is the kind's oldest or newest; true when dropped. Without `passiveMode`
  /// the window reports success and a refused version itself.
  bool ZrusCiselnik(const QString &typ, qint32 verze, bool passiveMode);

  QString TypCis;
  qint32 Verze = 0;
  bool passiveMode = false;
  bool Zacatek = false;
  bool Konec = false;
  TDateTime Datz;
  TDateTime Datu;
  bool RuseniDokonceno = false;

private:
  void ProvedRuseni();
};

} // namespace hx::ciselniky
