// The import window of a codebook difference file: the versions the database lacks, applied while it is shown.
#pragma once

#include "codebooks/import/okno_prubehu.h"
#include "core/data/HX_U_DM.h"

namespace hx::ciselniky {

class OknoImportu : public OknoPrubehu {
  Q_OBJECT
public:
  OknoImportu(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Applies the file while the window is shown modally; true when every version the database lacked
  /// was applied and committed. The two last arguments always get what this file did. Outside the
  /// automatic mode a success ends with its message, naming the date to recompute from when a version
  /// applies backwards. The automatic mode checks the kind's update right itself.
  bool NaimportujRozdily(const QString &typ, const QString &soubor, bool rezimAutomat, bool &opozdenaAktualizaceOut,
                         TDateTime &minDatPlatnostiOut);

  QString TypCis;
  QString soubor;
  bool rezimAutomat = false;
  bool importDokoncen = false;
  bool importKonec = false;
  bool opozdenaAktualizace = false;
  TDateTime minDatPlatnosti;
};

} // namespace hx::ciselniky
