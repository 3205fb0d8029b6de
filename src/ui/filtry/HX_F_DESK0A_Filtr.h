// The list filter of the patient card's accounts page (`Ucty`): current year, valid accounts, doctors,
// cost centres, workplaces.
#pragma once

#include "core/common/podminky.h"

#include <QtCore/QString>

class THX_F_DESK0A_Filtr {
public:
  qint32 TypStari = 0; ///< 1 all years; 2 only the current accounting year ("Pouze aktuální rok")
  qint32 Platnost = 0; ///< 1 all; 2 only valid accounts
  QString Lekari;      ///< range lists of doctor (ICP) codes and cost centres
  QString Strediska;
  bool PouzeAktualniPracoviste = false; ///< only the current workplace's accounts
  QString Pracoviste;                   ///< range list of workplaces, used when the above is off

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  /// The filter as one condition with every typed value bound; empty when it selects everything.
  TPodminka SestavFiltr() const;
  /// The message of the first code list that cannot be read; empty when all can.
  QString ChybaRozsahu() const;
};
