// The prosthetic labels list's filter dialog "Přehled protetických štítků - výběr"; the filter has no settings.
#pragma once

#include "ui/filtry/HX_F_DESK0B_Filtr.h"
#include "ui/infra/VkForm.h"

class THX_F_DESK0B1 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK0B1(QWidget *parent = nullptr);
  bool FiltrVysledky(THX_F_DESK0B_Filtr &filtr);
};
