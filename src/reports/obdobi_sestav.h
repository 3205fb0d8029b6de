// The period box of the reports chosen by billing months or by dates: "Výběr dle účtovacího období" with the
// year and the months, the other kind with the date range, each kind enabling its own edits.
#pragma once

#include <QtCore/QString>

class QDateEdit;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace hx::sestavy {

struct TObdobiMesicu {
  QGroupBox *GB_Obdobi = nullptr;
  QRadioButton *RB_Obdobi = nullptr;
  QRadioButton *RB_Datum = nullptr;
  QSpinBox *E_Rok = nullptr;
  QSpinBox *E_MesicOd = nullptr;
  QSpinBox *E_MesicDo = nullptr;
  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
};

/// Builds the box with the controls under their names; `textDatum` is the caption of the dates' kind.
TObdobiMesicu BoxObdobiMesicu(QWidget *rodic, const QString &titulek, const QString &textDatum);
/// Enables the edits of the chosen kind.
void NastavObdobiMesicu(const TObdobiMesicu &o);

} // namespace hx::sestavy
