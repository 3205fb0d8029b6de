// The sorting box of the report dialogs with the print choices under it.
#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class QBoxLayout;
class QCheckBox;
namespace hx::ui {
class RadioGroup;
}

namespace hx::sestavy {

/// "Výběr třídění" in two columns and the check boxes under it: the report with its items or codes (under the
/// dialog's own name and caption, where it offers one), "Tisk výběrových informací" and, where the report pages its
/// sums, "Za součtovými skupinami nestránkovat". The controls keep the names their dialogs are driven by.
class TVolbyTrideni : public QWidget {
public:
  struct Popis {
    QStringList trideni = {};
    /// The object name of the box of the report with items; none when null.
    const char *nazevPolozek = nullptr;
    QString textPolozek = {};
    bool nestrankovat = false;
  };
  /// The choices as the report's settings keep them.
  struct Volby {
    int trideni = 0;
    bool polozky = false;
    bool tiskVyberu = false;
    bool nestrankovat = false;
  };

  /// The sortings of the reports over insurers: the whole practice, insurer, doctor, centre, workplace.
  static QStringList TrideniPojistoven();
  /// The sortings of the direct-payment reports: the whole practice, doctor, centre, workplace, surgery.
  static QStringList TrideniOrdinaci();

  /// The box made and placed next in the dialog's column.
  TVolbyTrideni(QBoxLayout *sloupec, QWidget *rodic, const Popis &popis);

  /// Hands the controls to the dialog's members of their names.
  void predej(hx::ui::RadioGroup *&trideni, QCheckBox *&tiskVyberu) const;
  void predej(hx::ui::RadioGroup *&trideni, QCheckBox *&polozky, QCheckBox *&tiskVyberu) const;
  void predej(hx::ui::RadioGroup *&trideni, QCheckBox *&polozky, QCheckBox *&tiskVyberu, QCheckBox *&nestrankovat) const;

  /// Shows the choices; those of boxes the dialog does not offer are passed over.
  void zobraz(const Volby &v);
  /// The choices shown; the first sorting when none is chosen.
  Volby volby() const;

  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_Polozky = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;
  QCheckBox *CB_ZaSkupinamiNestrankovat = nullptr;
};

} // namespace hx::sestavy
