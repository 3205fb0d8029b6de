// The small window that says a call to the administration runs; it stays painted while the call waits on its
// worker thread and closes itself at the first tick after the call ended.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QTimer;

namespace hx::eneschop {

class THX_F_ENeschopKom : public QWidget {
public:
  explicit THX_F_ENeschopKom(QWidget *parent = nullptr);

  /// Shows the window and lets it paint once before the call starts.
  void ZacatekKomunikace();
  void KonecKomunikace();

  QTimer *Timer1 = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void Timer1Timer();
};

/// The last window made; null once it closed.
extern QPointer<THX_F_ENeschopKom> HX_F_ENeschopKom;

/// True from the moment a request went to the transport until its answer is back or the call failed.
bool KomunikaceProbiha();
/// Sets the flag and shows a new progress window.
void ZacniKomunikaci();
void UkonciKomunikaci();

} // namespace hx::eneschop
