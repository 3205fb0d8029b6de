// The list filter of the patient card's insurer documents page (`PojDoklady` as `Doklady`).
#pragma once

#include "core/common/podminky.h"

#include <QtCore/QString>

class THX_F_DESK14_Filtr {
public:
  qint32 TypStari = 0;  ///< 1 all years; 2 only the current accounting year ("Pouze aktuální rok")
  qint32 Platnost = 0;  ///< 1 all; 2 only valid documents
  qint32 Charakter = 0; ///< 0 all; 1 primary ("Původní"); 2 corrective ("Opravné")
  QString Lekari;       ///< range lists of doctor (ICP) codes, cost centres and auxiliary symbols
  QString Strediska;
  QString PSymboly;
  bool PouzeAktualniPracoviste = false; ///< only the current workplace's documents
  QString Pracoviste;                   ///< range list of workplaces, used when the above is off

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  TPodminka SestavFiltrSQL() const;
};
