// The splash window shown while the program creates its windows.
#pragma once

#include <QtWidgets/QDialog>

class THX_F_Start : public QDialog {
  Q_OBJECT
public:
  explicit THX_F_Start(QWidget *parent = nullptr);
  /// Shows the window at once, centred; it stays until it is released, when the main window stands.
  void StartAplikace();
};
