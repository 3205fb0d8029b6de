// The list filter of the frequency limits (`V_CisOmezeniFrekvence`): the kinds of code listed.
#pragma once

#include <QtCore/QString>

class THX_F_OFR_Filtr {
public:
  bool VYK = false; ///< procedures, mass-produced drugs, individually prepared drugs, aids, dental products
  bool HVL = false;
  bool IVL = false;
  bool PZT = false;
  bool STO = false;

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  /// An empty text, all rows, when no kind is on.
  QString SestavFiltrSQL() const;
};
