// Work of the start put off until the window the user waits for has been painted.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

class QWidget;

/// Runs a piece of the start's work once the window the user waits for has been painted: the first paint of
/// the modal window standing when the message loop turns, or at once when none stands. A window closed or
/// gone before its first paint lets the work run then.
class TPoVykresleni : public QObject {
public:
  static void naplanuj(QObject *vlastnik, std::function<void()> prace);

  bool eventFilter(QObject *o, QEvent *e) override;

private:
  TPoVykresleni(QObject *vlastnik, QWidget *okno, std::function<void()> prace);
  void spust();

  QPointer<QWidget> m_okno;
  std::function<void()> m_prace;
};
