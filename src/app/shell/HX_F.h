// The main window: the MDI frame in which every module window opens.
#pragma once

#include <QtWidgets/QMainWindow>

class QMdiArea;

class THX_F : public QMainWindow {
  Q_OBJECT
public:
  explicit THX_F(QWidget *parent = nullptr);

  QMdiArea *mdiArea() const { return m_mdi; }

  /// A later copy of the program for this session asked to be replaced by this one: restore the
  /// window and bring it to the front.
  void ZpracujZpravu();

private:
  QMdiArea *m_mdi = nullptr;
};
