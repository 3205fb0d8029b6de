// The pacing worker of the register's progress windows.
#include "patients/register/vlakno_kroku.h"

#include <QtCore/QSemaphore>

namespace hx::registr {

TVlaknoKroku::TVlaknoKroku(QObject *okno, std::function<bool()> krok, std::function<void()> konec)
    : m_okno(okno), m_krok(std::move(krok)), m_konec(std::move(konec)) {}

TVlaknoKroku::~TVlaknoKroku() { Zastav(); }

void TVlaknoKroku::Zastav() {
  m_stav->zastavit = true;
  wait();
}

void TVlaknoKroku::run() {
  const std::shared_ptr<Stav> stav = m_stav;
  while (!stav->zastavit) {
    if (stav->pozastaveno) {
      msleep(500);
      continue;
    }
    // The step runs on the window's thread; a pause or stop that came meanwhile (the end question) skips it.
    auto hotovo = std::make_shared<QSemaphore>();
    auto dalsi = std::make_shared<std::atomic<bool>>(true);
    QMetaObject::invokeMethod(
        m_okno,
        [stav, hotovo, dalsi, krok = m_krok] {
          if (!stav->zastavit && !stav->pozastaveno)
            *dalsi = krok();
          hotovo->release();
        },
        Qt::QueuedConnection);
    while (!hotovo->tryAcquire(1, 50))
      if (stav->zastavit)
        return;
    if (!*dalsi)
      break;
  }
  if (!stav->zastavit)
    QMetaObject::invokeMethod(
        m_okno,
        [stav, konec = m_konec] {
          if (!stav->zastavit)
            konec();
        },
        Qt::QueuedConnection);
}

} // namespace hx::registr
