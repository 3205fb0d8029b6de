// The filter windows' group "Počet současně zobrazených záznamů": the row limit's tick box and its count.
#pragma once

#include "ui/infra/VkSpinEdit.h"

#include <QtCore/QString>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

class QWidget;

namespace hx::ui {

/// What the windows' groups differ in.
struct VolbyPoctuZaznamu {
  QString nazevSkupiny = {};                                       ///< the group's control name; none when empty
  QString nazevZaskrtnuti = QStringLiteral("CB_OmezenyPocetVet");  ///< the tick box's control name
  bool popisek = true;   ///< "Počet:" before the count
  int mezera = 0;        ///< room between the tick box and the count's caption
  bool vlevo = false;    ///< the controls keep their own widths at the left, instead of sharing the group's
};

/// The group's controls; the count (E_PocetVet, 1 to 999999) is enabled only while the box is ticked.
struct PocetZaznamu {
  QGroupBox *skupina = nullptr;
  QCheckBox *omezit = nullptr;
  TVkSpinEdit *pocet = nullptr;
};

PocetZaznamu SkupinaPoctuZaznamu(QWidget *rodic, const VolbyPoctuZaznamu &volby = {});

/// The tick box, the count and the count's enabling as the limit gives them.
void NactiPocetZaznamu(QCheckBox *omezit, QSpinBox *pocet, bool omezeno, int hodnota);

/// The limit of a filter record (its `OmezenyPocetVet` and `PocetVet`) into the controls and back; the count
/// is stored with the limit off as well.
template <class F> void NactiPocetZaznamu(QCheckBox *omezit, QSpinBox *pocet, const F &filtr) {
  NactiPocetZaznamu(omezit, pocet, filtr.OmezenyPocetVet, filtr.PocetVet);
}
template <class F> void UlozPocetZaznamu(const QCheckBox *omezit, const QSpinBox *pocet, F &filtr) {
  filtr.OmezenyPocetVet = omezit->isChecked();
  filtr.PocetVet = pocet->value();
}

} // namespace hx::ui
