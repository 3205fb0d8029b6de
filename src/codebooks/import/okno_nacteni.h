// The modal progress window of a codebook load shared by the insurer and the drug-agency loaders.
#pragma once

#include "codebooks/import/okno_prubehu.h"

namespace hx::ciselniky {

class OknoNacteni : public OknoPrubehu {
  Q_OBJECT
public:
  OknoNacteni(TRodina rodina, const QString &nazev, const char *nazevTlacitka, QWidget *parent);

  /// Loads the file while the window is shown modally; after a completed load the information box
  /// "… bylo úspěšně dokončeno.", after a failed one the error, after a stopped one nothing.
  void NactiCiselnik(const QString &typ, qint32 verze, TDateTime platnostOd, TDateTime platnostDo,
                     const QString &soubor, const QString &kodovani);

  QString TypCis;
  qint32 verze = 0;
  TDateTime platnostOd;
  TDateTime platnostDo;
  TDateTime platnostNekonecno;
  QString soubor;
  QString kodovani;
  QString Cis_TableName;
  bool NacteniDokonceno = false;
  bool NacteniPozastaveno() { return Prubeh().jePozastaveno(); }
};

} // namespace hx::ciselniky
