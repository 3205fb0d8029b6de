// The small window shown while the tax authority's portal is asked: it closes itself once the call is over.
#pragma once

#include <QtWidgets/QWidget>

#include <atomic>

class QTimer;

namespace hx::eet {

/// The call to the portal is under way; the progress windows close once it is cleared.
std::atomic<bool> &KomunikaceProbiha();

class THX_F_EETKom : public QWidget {
  Q_OBJECT
public:
  explicit THX_F_EETKom(QWidget *parent = nullptr);
  /// Shows the window without waiting and lets it paint.
  void ZacatekKomunikace();
  void KonecKomunikace();

private:
  QTimer *m_casovac;
};

} // namespace hx::eet
