// Child programs ended on every way out: asked to end, killed after a bound, waited for.
#include "platform/proces.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcess>

#include <algorithm>

namespace hx::platform {

namespace {

bool bezi(const QProcess *p) { return p && p->state() != QProcess::NotRunning; }

// Waits until none of them runs or the time is up; false when one still runs.
bool pockej(const QList<QProcess *> &procesy, const QDeadlineTimer &konec, const std::function<void()> &cekani) {
  for (;;) {
    QProcess *dalsi = nullptr;
    for (QProcess *p : procesy)
      if (bezi(p)) {
        dalsi = p;
        break;
      }
    if (!dalsi)
      return true;
    if (konec.hasExpired())
      return false;
    dalsi->waitForFinished(int(std::min<qint64>(50, std::max<qint64>(1, konec.remainingTime()))));
    if (cekani)
      cekani();
  }
}

} // namespace

void UkonciProcesy(const QList<QProcess *> &procesy, int mez, const std::function<void()> &cekani) {
  bool nekdo = false;
  for (QProcess *p : procesy)
    if (bezi(p)) {
      // Not yet started: it cannot be asked, and is killed as soon as it is there.
      if (p->state() == QProcess::Starting)
        p->waitForStarted(mez);
      if (bezi(p))
        p->terminate();
      nekdo = true;
    }
  if (!nekdo || pockej(procesy, QDeadlineTimer(mez), cekani))
    return;
  for (QProcess *p : procesy)
    if (bezi(p))
      p->kill();
  // A killed child goes at once; the bound only keeps a hung system from holding the caller for good.
  pockej(procesy, QDeadlineTimer(30000), cekani);
}

} // namespace hx::platform
