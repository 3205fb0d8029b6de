// Shared test helpers: the option objects of the controls, a shown and active window, message answers.
#pragma once

#include "ui/infra/VkNastaveni.h"
#include "ui/infra/zprava.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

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

/// Shows a top-level window and waits until it is the active one, so that focus changes are real.
inline void zobrazAktivni(QWidget *okno) {
  okno->show();
  QApplication::setActiveWindow(okno);
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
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
