// The two-page conditions dialogs of chosen code kinds: the conditions on the first page, on the second each
// kind's check box above its code list, the list enabled while the box is ticked.
#pragma once

#include <QtCore/QString>

#include <initializer_list>
#include <utility>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TVkComboEdit;

namespace hx::sestavy {

struct TStrankyPodminek {
  QTabWidget *PC_Podminky = nullptr;
  QWidget *prvni = nullptr; ///< "Výběrové podmínky" with its two columns
  QVBoxLayout *levy = nullptr;
  QVBoxLayout *pravy = nullptr;
  QWidget *druha = nullptr; ///< "Výběr typů kódů a jednotlivých kódů", laid out by the dialog
};
TStrankyPodminek StrankyPodminek(QWidget *dialog, QBoxLayout *obsah);

/// A code kind: its check box above its code list.
QGroupBox *BoxDruhuKodu(QWidget *rodic, const char *titulek, QCheckBox *&box, const char *nazevBoxu, const char *textBoxu,
                        TVkComboEdit *&edit, const char *nazevEditu, const char *priklad);
/// Enables each code list while its kind is ticked.
void PovolSeznamyKodu(std::initializer_list<std::pair<QCheckBox *, TVkComboEdit *>> druhy);
/// A kind's switch and its code list, the list emptied when the kind is off.
void PrectiDruhKodu(const QCheckBox *box, const TVkComboEdit *edit, bool &zahrnout, QString &kody);

} // namespace hx::sestavy
