// The filter dialogs of the text templates ("Textové vzory - výběr") and magistraliter preparations
// ("Magistralitér - výběr"): which texts, of which scope, workplace and user.
#pragma once

#include "core/data/HX_F_Ciselnik.h"

#include <QtWidgets/QDialog>

class QComboBox;
class THX_F_DESK21_Filtr;
class THX_F_DESK23_Filtr;

namespace hx::ui {
class RadioGroup;
namespace filtr {
class FiltrRozsahuVzoru;
}
} // namespace hx::ui

/// The dialog of both windows; the templates' one adds the choice of own or default templates.
class TDialogFiltruTextu : public QDialog {
  Q_OBJECT
public:
  TDialogFiltruTextu(QWidget *parent, bool vzory, const THX_F_Ciselnik &cisPracoviste, const THX_F_Ciselnik &cisUzivatele);
  /// Shows the filter's values (the current workplace and user where none is stored); true after "OK" with them
  /// stored back.
  bool Proved(hx::ui::filtr::FiltrRozsahuVzoru &filtr);

  hx::ui::RadioGroup *RG_Typ = nullptr;
  hx::ui::RadioGroup *RG_Platnost = nullptr;
  QComboBox *CB_Pracoviste = nullptr;
  QComboBox *CB_Uzivatel = nullptr;

private:
  const THX_F_Ciselnik &m_pracoviste;
  const THX_F_Ciselnik &m_uzivatele;
};

/// `THX_F_DESK22.FiltrVzory` and `THX_F_DESK24.FiltrMagistr`: true after "OK".
bool FiltrVzory(QWidget *parent, THX_F_DESK21_Filtr &filtr, const THX_F_Ciselnik &cisPracoviste,
                const THX_F_Ciselnik &cisUzivatele);
bool FiltrMagistr(QWidget *parent, THX_F_DESK23_Filtr &filtr, const THX_F_Ciselnik &cisPracoviste,
                  const THX_F_Ciselnik &cisUzivatele);
