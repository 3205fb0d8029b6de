// The splash window shown for a second while the program starts.
#pragma once

#include <QtWidgets/QDialog>

class THX_F_Start : public QDialog {
  Q_OBJECT
public:
  explicit THX_F_Start(QWidget *parent = nullptr);
  /// Shows the window modally; it closes itself after one second.
  void StartAplikace();
};
