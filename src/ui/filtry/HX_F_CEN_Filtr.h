// The list filter of the price list (`Cenik`): items of chosen price groups, valid rows.
#pragma once

#include "ui/filtry/filtry.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

class THX_F_CEN_Filtr : public QObject, public hx::ui::filtr::Platnost {
public:
  explicit THX_F_CEN_Filtr(QObject *Owner = nullptr) : QObject(Owner) {}

  /// All items, whatever their price groups.
  bool VyberVsechCenikovychPolozek = false;
  /// The chosen price groups, one `CenikoveSkupiny.id` per line as a GUID text in braces.
  QStringList CenikoveSkupiny;

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  TPodminka SestavFiltrSQL() const;
};
