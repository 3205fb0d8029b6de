// The exit window and its bounded wait for the register of open windows to empty.
#include "app/shell/HX_F_Konec.h"

#include "ui/katalog/katalog_oken.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

THX_F_Konec *HX_F_Konec = nullptr;

THX_F_Konec::THX_F_Konec(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("HX_F_Konec"));
  setWindowTitle(QStringLiteral("Ukončení aplikace"));
  Label1 = new QLabel(QStringLiteral("Ukládám uživatelská nastavení....."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  auto *l = new QVBoxLayout(this);
  l->addWidget(Label1);
  TimerKonec = new QTimer(this);
  TimerKonec->setObjectName(QStringLiteral("TimerKonec"));
  TimerKonec->setSingleShot(true);
  TimerKonec->setInterval(500);
  connect(TimerKonec, &QTimer::timeout, this, &THX_F_Konec::TimerKonecTimer);
  if (!HX_F_Konec)
    HX_F_Konec = this;
}

THX_F_Konec::~THX_F_Konec() {
  if (HX_F_Konec == this)
    HX_F_Konec = nullptr;
}

bool THX_F_Konec::Cekej(int limitMs, QStringList &zbyva) {
  m_limitMs = limitMs;
  m_prazdny = false;
  m_zbyva.clear();
  exec();
  zbyva = m_zbyva;
  return m_prazdny;
}

void THX_F_Konec::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  hx::session::zpracujUdalosti();
  TimerKonec->start();
}

void THX_F_Konec::TimerKonecTimer() {
  TimerKonec->stop();
  const hx::session::RegistrOken &r = hx::session::RegistrOken::instance();
  QElapsedTimer cas;
  cas.start();
  // Windows being released get the event loop between the checks so that they can unregister; a
  // window that never goes must not hold the program: the wait is bounded and reports what stayed.
  while (r.pocet() > 0 && cas.elapsed() < m_limitMs) {
    hx::session::zpracujUdalosti();
    if (r.pocet() > 0)
      QThread::msleep(20);
  }
  m_prazdny = r.pocet() == 0;
  for (const auto &p : r.polozky())
    m_zbyva << p.nazev;
  accept();
}
