// Shared test helpers: the option objects of the controls, a shown and active window, a step run once a
// state comes, message answers.
#pragma once

#include "ui/infra/VkNastaveni.h"
#include "ui/infra/zprava.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtGui/QWheelEvent>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace hx::ui::testing {

/// Creates the two process-wide option objects as the main window does, and removes them again.
struct VolbyOvladani {
  TVkBarvyNastaveni barvy;
  TVkOvladaniNastaveni ovladani;
  VolbyOvladani(bool menitBarvy, bool enterAsTab, const QString &barva = {}) {
    barvy.menitBarvy = menitBarvy;
    barvy.barvaZvyraznenehoObjektu = barva;
    ovladani.EnterAsTab = enterAsTab;
    VkBarvyNastaveni = &barvy;
    VkOvladaniNastaveni = &ovladani;
  }
  ~VolbyOvladani() {
    VkBarvyNastaveni = nullptr;
    VkOvladaniNastaveni = nullptr;
  }
};

/// Types the text into the widget key by key, as the keyboard does (Czech letters included, which
/// QTest::keyClicks cannot send).
inline void napis(QWidget *w, const QString &text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

/// Watches a model for as long as it lives: every change it signals is checked against the item model
/// contract (rows, columns, parents, the order of begin and end signals), and a breach ends the run with
/// its reason. A grid over a model that lies about its rows draws wrong rows or crashes.
inline void hlidejModel(QAbstractItemModel *model) {
  new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
}

/// Watches the model of every list and grid of a window, each once. The item widgets' own models are Qt's
/// and are emptied while their view is destroyed, which the watcher cannot follow.
inline void hlidejModelyOkna(QWidget *okno) {
  for (QAbstractItemView *v : okno->findChildren<QAbstractItemView *>()) {
    QAbstractItemModel *m = v->model();
    // A header shares its view's model, so an item widget's model is reached through its header too.
    if (m && (m->inherits("QTreeModel") || m->inherits("QListModel") || m->inherits("QTableModel")))
      continue;
    if (m && !m->property("hxHlidany").toBool()) {
      m->setProperty("hxHlidany", true);
      hlidejModel(m);
    }
  }
}

/// HX_SNIMEK_OKEN=<folder>: a picture of the window, numbered per window class, to look at its layout.
inline void snimekOkna(QWidget *okno) {
  const QString slozka = qEnvironmentVariable("HX_SNIMEK_OKEN");
  if (slozka.isEmpty())
    return;
  static QHash<QString, int> poradi;
  const QString trida = QString::fromLatin1(okno->metaObject()->className());
  okno->window()->grab().save(QStringLiteral("%1/%2-%3.png").arg(slozka, trida).arg(++poradi[trida]));
}

/// Shows a top-level window and waits until it is the active one, so that focus changes are real.
inline void zobrazAktivni(QWidget *okno) {
  okno->show();
  hlidejModelyOkna(okno);
  QApplication::setActiveWindow(okno);
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
}

/// Clicks the date edit on the first character of the part `cast` of its text (0 the day, 1 the month, 2 the
/// year), as the user does before typing.
inline void klikniNaCastData(QDateTimeEdit *datum, int cast) {
  auto *edit = datum->findChild<QLineEdit *>();
  const QString text = edit->text();
  int znak = 0;
  for (int i = 0; i < cast; ++i)
    znak = int(text.indexOf(QLatin1Char('.'), znak)) + 1;
  const int x = edit->contentsMargins().left() + 5 + edit->fontMetrics().horizontalAdvance(text.left(znak));
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
}

/// A click into part `cast` (0 the first) of a date or time held by a line edit as text: behind the part's first
/// digit, so that the click lands inside the part whatever the font.
inline void klikniNaCastData(QLineEdit *edit, int cast) {
  const QString text = edit->text();
  int znak = 0;
  for (int k = -1, i = 0; i < text.size(); ++i)
    if (text.at(i).isDigit() && (i == 0 || !text.at(i - 1).isDigit()) && ++k == cast) {
      znak = i + 1;
      break;
    }
  const int x = edit->contentsMargins().left() + 2 + edit->fontMetrics().horizontalAdvance(text.left(znak));
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
}

/// The wheel turned one notch up over the widget's middle.
inline void otocKoleckem(QWidget *w) {
  const QPointF stred(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(stred, w->mapToGlobal(stred), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
}

/// Runs the step once the condition holds, checked as the event loop turns (a modal window's too); a
/// condition that never comes fails the test and runs `nouze`, which lets the window or the work go.
inline void kdyz(std::function<bool()> podminka, std::function<void()> krok, std::function<void()> nouze) {
  auto *t = new QTimer;
  auto hodiny = std::make_shared<QElapsedTimer>();
  hodiny->start();
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, hodiny, podminka, krok, nouze] {
    const bool splneno = podminka();
    if (!splneno && hodiny->elapsed() < 30000)
      return;
    t->stop();
    t->deleteLater();
    if (splneno)
      krok();
    else {
      ADD_FAILURE() << "the awaited state never came";
      nouze();
    }
  });
  t->start();
}

/// Records every message box and answers it with the next prepared answer (Yes when none is left).
struct Odpovedi {
  std::vector<Zprava> zpravy;
  std::vector<QMessageBox::StandardButton> odpovedi;
  Odpovedi() {
    odpovedZpravy() = [this](const Zprava &z) {
      zpravy.push_back(z);
      if (odpovedi.empty())
        return QMessageBox::Yes;
      const QMessageBox::StandardButton o = odpovedi.front();
      odpovedi.erase(odpovedi.begin());
      return o;
    };
  }
  ~Odpovedi() { odpovedZpravy() = nullptr; }
};

} // namespace hx::ui::testing
