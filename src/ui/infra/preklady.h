// The toolkit's own Czech texts: the buttons of message boxes, the file dialog, the context menus.
#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace hx::ui {

/// Installs Qt's Czech translations in the application (once), with the few texts they lack, and gives
/// every file dialog the Czech sizes and dates; false when no translation was found, and the toolkit
/// then keeps its English texts.
bool NactiCeskePreklady();

/// The size and date columns of the toolkit's file dialog in Czech: the dialog writes them in the format
/// of the system's locale, which on a computer set to no language is English.
class TCeskeUdajeSouboru : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void initStyleOption(QStyleOptionViewItem *volby, const QModelIndex &index) const override;
};

} // namespace hx::ui
