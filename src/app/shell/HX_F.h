// The main window: the MDI frame in which every module window opens.
#pragma once

#include <QtWidgets/QMainWindow>

class QMdiArea;

class THX_F : public QMainWindow {
  Q_OBJECT
public:
  explicit THX_F(QWidget *parent = nullptr);

  QMdiArea *mdiArea() const { return m_mdi; }

private:
  QMdiArea *m_mdi = nullptr;
};
