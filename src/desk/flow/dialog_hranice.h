// The selection dialogs of the vaccinations and the periodic checks lists: the planning horizon (the coming year or
// a given day) and whether, and how many days back, missed items are shown.
#pragma once

#include "core/types/datetime.h"
#include "ui/infra/VkForm.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;
class TVkDateEdit;

/// The texts that tell the two dialogs apart.
struct TTextyHranice {
  QString nazev, titulek, skupina, rokDopredu, kDni, keDni, zmeskane, pocetDni;
};

class TDialogHranice : public TVkForm {
  Q_OBJECT
public:
  TDialogHranice(QWidget *parent, const TTextyHranice &texty, const char *rb1, const char *rb9, const char *datum,
                 const char *zmeskane, const char *doba);
  ~TDialogHranice() override;
  /// Edits the values in place; true when confirmed with "OK". A type other than 1 or 9 checks neither choice and
  /// stays unless one is chosen.
  bool Zadej(qint32 &typ, TDateTime &hranice, bool &zobrazitZmeskane, qint32 &doba);

  QRadioButton *RB_Typ1 = nullptr;
  QRadioButton *RB_Typ9 = nullptr;
  TVkDateEdit *E_Hranice = nullptr;
  QCheckBox *CB_Zmeskane = nullptr;
  QSpinBox *E_Doba = nullptr;
};
