// The list filter of the patient card's laboratory page (`LabHlav`, `KonzZpravy`, `ElZadanky`): workplaces.
#pragma once

#include "core/common/podminky.h"

#include <QtCore/QString>

class THX_F_DESK19_Filtr {
public:
  bool PouzeAktualniPracoviste = false; ///< only the current workplace's records
  QString Pracoviste;                   ///< range list of workplaces, used when the above is off
  /// Result times are compared by date only; read by the page, not part of the condition.
  bool NerozlisovatCas = false;

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  /// `prefix` is the alias of the list's table; the page asks once for each of its three lists.
  TPodminka SestavFiltrSQL(const QString &prefix) const;
};
