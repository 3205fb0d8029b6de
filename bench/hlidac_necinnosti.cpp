// Loaded into a started program (LD_PRELOAD) by the start benchmark, the program's and the bare one's alike:
// tells on stderr when the program is idle behind its login dialog, that is when the work put off behind the
// dialog's first paint is done. After that paint a probe is posted at the lowest priority, behind every posted
// event, and posted again each time it arrives; the program is idle when a probe arrives with no other event
// delivered since the one before it: nothing posted is waiting and no timer or socket has fired.
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <climits>
#include <cstdio>

namespace {

class HlidacNecinnosti : public QObject {
public:
  explicit HlidacNecinnosti(QObject *rodic) : QObject(rodic), m_sonda(QEvent::Type(QEvent::registerEventType())) {}

  bool eventFilter(QObject *o, QEvent *e) override {
    if (m_hotovo)
      return false;
    if (o == this && e->type() == m_sonda)
      return false;
    if (m_sledovani) {
      ++m_udalosti;
    } else if (e->type() == QEvent::Paint) {
      const auto *w = qobject_cast<QWidget *>(o);
      if (w && w->isWindow() && w == QApplication::activeModalWidget() &&
          w->windowTitle() == QStringLiteral("Přihlášení uživatele")) {
        m_sledovani = true;
        posliSondu();
      }
    }
    return false;
  }

protected:
  void customEvent(QEvent *e) override {
    if (e->type() != m_sonda || m_hotovo)
      return;
    if (m_udalosti == 0) {
      m_hotovo = true;
      std::fputs("nečinný za přihlašovacím oknem\n", stderr);
      std::fflush(stderr);
      return;
    }
    m_udalosti = 0;
    posliSondu();
  }

private:
  void posliSondu() {
    QCoreApplication::postEvent(this, new QEvent(m_sonda), INT_MIN);
  }

  const QEvent::Type m_sonda;
  bool m_sledovani = false, m_hotovo = false;
  long m_udalosti = 0;
};

void zacni() {
  if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
    return;
  auto *h = new HlidacNecinnosti(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(h);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(zacni)
