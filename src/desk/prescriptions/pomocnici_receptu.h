// Small helpers of the prescriptions page: the filter that hands its fields' events to the page, and the
// repository's windows opened for one call.
#pragma once

#include <QtCore/QObject>

#include <functional>
#include <utility>

/// The function answers true for an event it took.
class TUdalostiPoli : public QObject {
public:
  TUdalostiPoli(QObject *rodic, std::function<bool(QObject *, QEvent *)> f) : QObject(rodic), m_f(std::move(f)) {}
  bool eventFilter(QObject *o, QEvent *e) override { return m_f(o, e); }

private:
  std::function<bool(QObject *, QEvent *)> m_f;
};

namespace hx::recepty {

/// Creates a catalogue window, hands it to `krok` when it was created, and releases it.
template <class Okno, class Krok> void naJedenKrok(void (*vytvor)(), Okno *const &okno, void (*uvolni)(), Krok krok) {
  vytvor();
  if (okno)
    krok(*okno);
  uvolni();
}

} // namespace hx::recepty
