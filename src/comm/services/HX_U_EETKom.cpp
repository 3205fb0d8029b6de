// The progress window of the sales registration.
#include "comm/services/HX_U_EETKom.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace hx::eet {

// Shows a frameless window for as long as one shared atomic flag says that a call runs.
// ZacatekKomunikace starts a 200 ms timer, and the first tick that finds the flag cleared closes
// the window, which then deletes itself. The flag must therefore be set before the window is
// shown, and a pointer to the window must not be used after it closes.
std::atomic<bool> &KomunikaceProbiha() {
  static std::atomic<bool> b{false};
  return b;
}

THX_F_EETKom::THX_F_EETKom(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("HX_F_EETKom"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(24, 18, 24, 18);
  auto *text = new QLabel(QStringLiteral("Komunikace s daňovým portálem..."), this);
  text->setObjectName(QStringLiteral("L_Komunikace"));
  l->addWidget(text);
  setStyleSheet(QStringLiteral("THX_F_EETKom, hx--eet--THX_F_EETKom { border: 1px solid palette(dark); }"));
  m_casovac = new QTimer(this);
  m_casovac->setInterval(200);
  connect(m_casovac, &QTimer::timeout, this, [this] {
    if (!KomunikaceProbiha())
      KonecKomunikace();
  });
}

void THX_F_EETKom::ZacatekKomunikace() {
  // The size is settled first, because the centring below subtracts the middle of rect().
  adjustSize();
  if (const QScreen *s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
  show();
  m_casovac->start();
  QCoreApplication::processEvents();
}

void THX_F_EETKom::KonecKomunikace() {
  m_casovac->stop();
  close();
}

} // namespace hx::eet
