// The exit window: shown while logout waits for the module windows to be released.
#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QLabel;
class QTimer;

class THX_F_Konec : public QDialog {
  Q_OBJECT
public:
  explicit THX_F_Konec(QWidget *parent = nullptr);
  ~THX_F_Konec() override;

  /// Shows the window until no window is registered any more, or until the time runs out; true when
  /// the register emptied, else `zbyva` names the windows still registered.
  bool Cekej(int limitMs, QStringList &zbyva);

  QLabel *Label1 = nullptr;
  QTimer *TimerKonec = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void TimerKonecTimer();

  int m_limitMs = 0;
  bool m_prazdny = false;
  QStringList m_zbyva;
};

/// The one exit window, created at start-up.
extern THX_F_Konec *HX_F_Konec;
