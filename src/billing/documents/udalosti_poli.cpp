// The focus and key events of boxes and buttons handed to plain functions.
#include "billing/documents/udalosti_poli.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>

namespace hx::doklady {

namespace {

/// Hands a widget's focus changes on.
class TFiltrPole : public QObject {
public:
  TFiltrPole(QObject *rodic, std::function<void(bool vstup)> f) : QObject(rodic), m_f(std::move(f)) {}
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
      m_f(e->type() == QEvent::FocusIn);
    return QObject::eventFilter(o, e);
  }

private:
  std::function<void(bool)> m_f;
};

/// Hands a widget's focus-in on, with its reason.
class TFiltrVstupu : public QObject {
public:
  TFiltrVstupu(QObject *rodic, std::function<void(Qt::FocusReason)> f) : QObject(rodic), m_f(std::move(f)) {}
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::FocusIn)
      m_f(static_cast<QFocusEvent *>(e)->reason());
    return QObject::eventFilter(o, e);
  }

private:
  std::function<void(Qt::FocusReason)> m_f;
};

/// Hands Enter in a widget on; the key is swallowed when the handler says so.
class TFiltrKlavesy : public QObject {
public:
  TFiltrKlavesy(QObject *rodic, std::function<bool()> f) : QObject(rodic), m_f(std::move(f)) {}
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent *>(e)->key();
      if ((k == Qt::Key_Return || k == Qt::Key_Enter) && m_f())
        return true;
    }
    return QObject::eventFilter(o, e);
  }

private:
  std::function<bool()> m_f;
};

/// Hands a mouse press on a widget on; the press is swallowed when the handler says so.
class TFiltrMysi : public QObject {
public:
  TFiltrMysi(QObject *rodic, std::function<bool()> f) : QObject(rodic), m_f(std::move(f)) {}
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::MouseButtonPress && m_f())
      return true;
    return QObject::eventFilter(o, e);
  }

private:
  std::function<bool()> m_f;
};

} // namespace

void priZmeneFokusu(QWidget *w, std::function<void(bool vstup)> f) { w->installEventFilter(new TFiltrPole(w, std::move(f))); }

void priVstupu(QLineEdit *e, std::function<void()> f) {
  priZmeneFokusu(e, [e, f = std::move(f)](bool vstup) {
    if (vstup && !e->isReadOnly())
      // After the box's own focus handling, which sets the selection of a tabbed box.
      QTimer::singleShot(0, e, f);
  });
}

void priVstupuSDuvodem(QWidget *w, std::function<void(Qt::FocusReason)> f) {
  w->installEventFilter(new TFiltrVstupu(w, std::move(f)));
}

void priEnteru(QWidget *w, std::function<bool()> f) { w->installEventFilter(new TFiltrKlavesy(w, std::move(f))); }

void priStiskuMysi(QWidget *w, std::function<bool()> f) { w->installEventFilter(new TFiltrMysi(w, std::move(f))); }

} // namespace hx::doklady
