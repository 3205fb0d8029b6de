// The code lists the report dialogs select by, each as every dialog shows it.
#pragma once

class QBoxLayout;
class QWidget;
class TVkComboEdit;

namespace hx::sestavy {

enum class TSeznamKodu { Pracoviste, Ordinace, Lekari, Strediska, Pojistovny, Odbornosti, PSymboly };

/// Places the list's box next in `sloupec`: its caption, the edit under the list's control name with the syntax and
/// the example, and the drop-down button that appends a code picked from its codebook.
void PridejSeznamKodu(QBoxLayout *sloupec, QWidget *rodic, TSeznamKodu seznam, TVkComboEdit *&edit);

} // namespace hx::sestavy
