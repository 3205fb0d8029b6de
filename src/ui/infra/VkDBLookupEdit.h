// Lookup edit of the own control set: typing completes from a list of rows and gives the row's key.
#pragma once

#include "ui/infra/vkovladani.h"

#include <QtWidgets/QLineEdit>

class QAbstractItemModel;
class QCompleter;

class TVkDBLookupEdit : public hx::ui::VkOvladani<QLineEdit, true> {
  Q_OBJECT
public:
  explicit TVkDBLookupEdit(QWidget *parent = nullptr);

  /// The rows to look up in, the column shown and completed (`LookupDisplay`) and the key column.
  void NastavLookup(QAbstractItemModel *zdroj, int lookupDisplay, int lookupField);
  /// The key of the first row whose shown text equals the edit's text; invalid when none does.
  QVariant KeyValue() const;
  /// Shows the row of the key; an unknown key empties the edit.
  void setKeyValue(const QVariant &klic);

private:
  QCompleter *m_completer;
  QAbstractItemModel *m_zdroj = nullptr;
  int m_display = 0;
  int m_klic = 0;
};
