// The engine window of wiping a codebook.
#pragma once

#include "codebooks/import/okno_udrzby.h"

namespace hx::ciselniky {

class OknoVymazu : public OknoUdrzby {
  Q_OBJECT
public:
  OknoVymazu(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Empties the kind's table and register; true when done.
  bool VymazCiselnik(const QString &typ, bool passiveMode);

  QString TypCis;
  bool passiveMode = false;
  bool VymazaniDokonceno = false;

private:
  void ProvedVymaz();
};

} // namespace hx::ciselniky
