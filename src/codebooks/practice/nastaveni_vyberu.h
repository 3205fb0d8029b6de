// The selection-settings dialog of the codebook lists with validity: all validities, or the rows valid on
// today or on a chosen day. Each codebook's dialog is this one under its own name and captions.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"
#include "ui/infra/VkForm.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TVkDateEdit;

namespace hx::ciselniky {

/// The validity group of a selection-settings dialog, "GB_Platnost": all validities, or the rows valid today
/// or on a chosen day; the day's controls are enabled only for the one day.
struct TSkupinaPlatnosti {
  QGroupBox *skupina = nullptr;
  QRadioButton *vsechny = nullptr; ///< "RB_Platnosti1"
  QRadioButton *kDni = nullptr;    ///< "RB_Platnosti2"
  QCheckBox *dnes = nullptr;       ///< "CB_Dnes"
  TVkDateEdit *den = nullptr;      ///< "E_Platnost"

  /// The controls from the filter's validity (today without a day of its own), enabled to match.
  void nacti(const hx::ui::filtr::Platnost &filtr) const;
  /// The filter's validity from the controls.
  void uloz(hx::ui::filtr::Platnost &filtr) const;
  void nastavPovoleni() const;
};
/// The group under its title; `dnesPredPopisem` puts the "Dnes" box before the day's label, else after it.
TSkupinaPlatnosti SkupinaPlatnosti(QWidget *rodic, const QString &titulek, bool dnesPredPopisem);

class TNastaveniVyberu : public TVkForm {
  Q_OBJECT
public:
  /// Loads the controls from the filter's validity and shows the dialog; true when OK changed the filter.
  bool FiltrCiselnik(hx::ui::filtr::Platnost &Filtr);

  bool vysledekNastaveniFiltru = false;
  QGroupBox *GB_Platnost = nullptr;
  QRadioButton *RB_Platnosti1 = nullptr;
  QRadioButton *RB_Platnosti2 = nullptr;
  QCheckBox *CB_Dnes = nullptr;
  TVkDateEdit *E_Platnost = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

protected:
  TNastaveniVyberu(const QString &nazev, const QString &titulek, const QString &skupina, QWidget *parent = nullptr);

  /// OK of a dialog with controls of its own: checks and takes them; false keeps the dialog open and the
  /// filter as it was.
  virtual bool prijmiVyber() { return true; }
  /// Puts a group of the dialog's own controls under the validity group, above the buttons.
  void pridejSkupinu(QWidget *skupina);

private:
  TSkupinaPlatnosti m_platnost;
  hx::ui::filtr::Platnost *m_filtr = nullptr;
};

/// A list's selection-settings dialog around its create and release helpers: true when OK changed the filter.
template <class Dialog>
bool SpustNastaveniVyberu(Dialog *&dialog, void (*vytvor)(), void (*uvolni)(), hx::ui::filtr::Platnost &filtr) {
  vytvor();
  const bool ok = dialog && dialog->FiltrCiselnik(filtr);
  uvolni();
  return ok;
}

} // namespace hx::ciselniky
