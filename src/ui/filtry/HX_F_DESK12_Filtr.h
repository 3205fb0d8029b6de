// The list filter of the patient card's daily notes page (`Dekursy`): age, the latest notes, valid notes.
#pragma once

#include "ui/filtry/filtry_karty.h"

/// `TypStari` 3 keeps the latest `StariPocet` notes ("Maximálně x vyš.").
class THX_F_DESK12_Filtr : public hx::ui::filtr::FiltrStari {
public:
  qint32 StariPocet = 0; ///< at least 30 after loading

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  /// `FiltrPacPrac` is the page's condition on the current patient's notes at the current workplace.
  QString SestavFiltrSQL(const QString &FiltrPacPrac) const;
};
