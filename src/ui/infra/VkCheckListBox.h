// List with check boxes of the own control set.
#pragma once

#include "ui/infra/vkovladani.h"

#include <QtWidgets/QListWidget>

class TVkCheckListBox : public hx::ui::VkOvladani<QListWidget, false> {
  Q_OBJECT
public:
  explicit TVkCheckListBox(QWidget *parent = nullptr);

  /// Appends a row with a check box.
  QListWidgetItem *PridejPolozku(const QString &text, bool zaskrtnuto);
  bool Checked(int radek) const;
  void setChecked(int radek, bool zaskrtnuto);

Q_SIGNALS:
  /// The user (or the program) checked or unchecked a row.
  void zmenaZaskrtnuti(int radek, bool zaskrtnuto);
};
