// The main window with its companions of the start sequence over a suite database, its message boxes
// answered and recorded.
#pragma once

#include "app/shell/HX_F.h"
#include "app/shell/HX_F_Konec.h"
#include "app/shell/HX_F_VyberPracoviste.h"
#include "app/shell/okna_shellu.h"
#include "app/shell/startup.h"
#include "core/data/HX_U_DM.h"
#include "ui/session/HX_F_Heslo.h"
#include "ui/session/HX_F_Prihlaseni.h"
#include "core/session/HX_LOGAPP.h"
#include "ui/katalog/katalog_oken.h"
#include "platform/registry.h"
#include "print/okna_tisku.h"
#include "platform/system.h"
#include "testing/pgtest.h"
#include "ui/infra/okna_infra.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QHelpEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace hx::shelltest {

struct Zprava {
  QMessageBox::Icon ikona;
  QString titulek;
  QString text;
};

/// Waits with the event loop running until the condition holds or the time is up.
inline bool pockej(const std::function<bool()> &podminka, int ms = 10000) {
  QElapsedTimer t;
  t.start();
  while (!podminka() && t.elapsed() < ms)
    hx::session::zpracujUdalosti();
  return podminka();
}

/// Acts on a modal dialog once it is shown (the dialog's own event loop runs the check).
inline void azSeUkaze(QWidget *dialog, std::function<void()> akce) {
  auto *t = new QTimer(dialog);
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, dialog, [t, dialog, akce = std::move(akce)] {
    if (!dialog->isVisible())
      return;
    t->stop();
    t->deleteLater();
    akce();
  });
  t->start();
}

class ShellSuite : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    HX_SouborLogu = m_dir.filePath(QStringLiteral("HXLog.txt"));
    ZjistiPrepinace({}, StartupState());
    hx::shell::RegistrujOknaModulu();
    registry = std::make_unique<hx::platform::Registry>();
    registry->deleteKey(QStringLiteral("SOFTWARE"));
    dm = std::make_unique<THX_F_DM>();
    HX_F_DM = dm.get();
    okno = std::make_unique<THX_F>();
    konec = new THX_F_Konec(okno.get());
    // The login and password forms open as dialogs of their own, not inside the main window.
    m_prihlaseni = std::make_unique<THX_F_Prihlaseni>();
    m_heslo = std::make_unique<THX_F_Heslo>();
    prihlaseni = m_prihlaseni.get();
    heslo = m_heslo.get();
    vyber = new THX_F_VyberPracoviste(okno.get());
    okno->CekaniNaUvolneniMs = 2000;
    // The boxes of the main window and of the module windows are recorded and answered alike.
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy.push_back({z.ikona, z.titulek, z.text});
      if (odpoved)
        if (const QMessageBox::StandardButton a = odpoved(z.titulek, z.text); a != QMessageBox::NoButton)
          return a;
      const QMessageBox::StandardButtons b = z.tlacitka;
      if (b & QMessageBox::No)
        return QMessageBox::No;
      return b & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::StandardButton(int(b) & -int(b));
    };
    prihlaseni->zobrazChybu = [this](const QString &t, const QString &x) {
      zpravy.push_back({QMessageBox::Critical, t, x});
    };
  }
  void TearDown() override {
    if (okno && okno->UzivatelPrihlasen)
      okno->OdhlaseniUzivatele(false, false);
    okno.reset();
    m_heslo.reset();
    m_prihlaseni.reset();
    dm.reset();
    hx::ui::odpovedZpravy() = nullptr;
    HX_F_DM = nullptr;
    hx::session::RegistrOken::instance().deaktivuj();
  }

  /// The main window at 1366 × 768 with the menu of the action open and the pointer resting on the action (its
  /// tip asked for, as the pointer does); the menu, or null when no menu holds the action.
  QMenu *najedNaPolozku(QAction *akce) {
    okno->resize(1366, 768);
    okno->show();
    if (!QTest::qWaitForWindowExposed(okno.get()))
      return nullptr;
    QMenu *menu = nullptr;
    for (QMenu *m : okno->findChildren<QMenu *>())
      if (m->actions().contains(akce))
        menu = m;
    if (!menu)
      return nullptr;
    menu->popup(okno->mapToGlobal(QPoint(200, 40)));
    if (!QTest::qWaitForWindowExposed(menu))
      return nullptr;
    menu->setActiveAction(akce);
    const QPoint bod = menu->actionGeometry(akce).center();
    QHelpEvent tip(QEvent::ToolTip, bod, menu->mapToGlobal(bod));
    QApplication::sendEvent(menu, &tip);
    return menu;
  }
  /// HX_SNIMEK_OKEN=<folder>: the same as pictures to look at, the menu and the main window with its status bar.
  void snimekMenu(QAction *akce) {
    if (qEnvironmentVariableIsEmpty("HX_SNIMEK_OKEN"))
      return;
    QMenu *menu = najedNaPolozku(akce);
    ASSERT_NE(menu, nullptr);
    hx::ui::testing::snimekOkna(menu);
    hx::ui::testing::snimekOkna(okno.get());
    menu->hide();
  }

  /// The suite's database as the session's, signed in through the operating-system account.
  void nastavSpojeni(qint32 loginType = 2) {
    const QString klic = StartupState().KlicRegistru;
    registry->writeInteger(klic, QStringLiteral("LoginType"), loginType);
    registry->writeString(klic, QStringLiteral("DataSource"), database().host());
    registry->writeString(klic, QStringLiteral("DatabaseName"), database().name());
  }
  static void zalozSpravce() {
    hx::data::spust(db(), QStringLiteral("delete from Users where UserName = ?"), {hx::platform::osUserName()});
    hx::data::spust(db(), QStringLiteral("insert into Users (UserName, prijmeni, kontrolaOpravneni) values (?, 'Správce', 0)"),
                    {hx::platform::osUserName()});
  }
  bool prihlas(qint32 loginType = 2) {
    nastavSpojeni(loginType);
    okno->NactiAktNastaveni();
    return okno->PrihlaseniUzivatele();
  }
  /// The recorded boxes of that caption.
  std::vector<Zprava> zpravySTitulkem(const QString &titulek) const {
    std::vector<Zprava> out;
    for (const Zprava &z : zpravy)
      if (z.titulek == titulek)
        out.push_back(z);
    return out;
  }

  QTemporaryDir m_dir;
  std::unique_ptr<hx::platform::Registry> registry;
  std::unique_ptr<THX_F_DM> dm;
  std::unique_ptr<THX_F> okno;
  THX_F_Konec *konec = nullptr;
  std::unique_ptr<THX_F_Prihlaseni> m_prihlaseni;
  std::unique_ptr<THX_F_Heslo> m_heslo;
  THX_F_Prihlaseni *prihlaseni = nullptr;
  THX_F_Heslo *heslo = nullptr;
  THX_F_VyberPracoviste *vyber = nullptr;
  std::vector<Zprava> zpravy;
  std::function<QMessageBox::StandardButton(const QString &titulek, const QString &text)> odpoved;
};

} // namespace hx::shelltest
