// The worker that paces a long file job of the register's progress windows step by step on the window thread,
// with its pause and stop.
#pragma once

#include <QtCore/QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace hx::registr {

/// The worker of a progress window. It touches nothing itself: before each step it looks at the stop request and
/// the pause (sleeping 500 ms while paused), then hands the step to the window's thread and waits for it. A step
/// answers false when the work is done; the end then runs on the window's thread, unless a stop was asked for.
class TVlaknoKroku : public QThread {
  Q_OBJECT
public:
  TVlaknoKroku(QObject *okno, std::function<bool()> krok, std::function<void()> konec);
  ~TVlaknoKroku() override;

  void Pozastav(bool pozastavit) { m_stav->pozastaveno = pozastavit; }
  bool Pozastaveno() const { return m_stav->pozastaveno; }
  /// Asks the worker to stop and waits for it; a step handed over and not yet run is dropped.
  void Zastav();

protected:
  void run() override;

private:
  struct Stav {
    std::atomic<bool> pozastaveno{false};
    std::atomic<bool> zastavit{false};
  };
  QObject *m_okno;
  std::function<bool()> m_krok;
  std::function<void()> m_konec;
  std::shared_ptr<Stav> m_stav = std::make_shared<Stav>();
};

} // namespace hx::registr
