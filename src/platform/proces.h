// Child programs that end with the work that started them: asked to end first, killed after a bound, waited for.
#pragma once

#include <QtCore/QList>

#include <functional>

class QProcess;

namespace hx::platform {

/// How long a child asked to end may take before it is killed.
inline constexpr int kMezUkonceniProcesu = 5000;

/// Ends the children that still run and returns once each has gone (its exit reaped). Each is asked to end
/// (SIGTERM) first: a client program of the database server then cancels what it runs there and closes its
/// sessions, which a killed one would leave working on the server. A child still there after `mez`
/// milliseconds is killed. `cekani` is called while they are waited for (a dialog that must breathe).
void UkonciProcesy(const QList<QProcess *> &procesy, int mez = kMezUkonceniProcesu,
                   const std::function<void()> &cekani = {});
inline void UkonciProces(QProcess &proces, int mez = kMezUkonceniProcesu, const std::function<void()> &cekani = {}) {
  UkonciProcesy({&proces}, mez, cekani);
}

} // namespace hx::platform
