// The codebook windows' suite: a signed-in session on the suite's database with the rights service, the
// register of open windows, an MDI area, and every message box recorded and answered.
#pragma once

#include "codebooks/practice/okna_ciselniku.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "ui/infra/tests/form_state_fixture.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <functional>
#include <memory>
#include <vector>

namespace hx::ciselniky::testing {

struct Zprava {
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

/// Types the text key by key, Czech letters included.
inline void pis(QWidget *w, const QString &text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

/// Runs `krok` once the window is shown modally and its opening step is done, inside its event loop. A
/// window that never opens leaves the watch running: the caller stops it through the returned pointer.
template <class Okno> QPointer<QTimer> poOtevreni(Okno *&okno, std::function<void(Okno *)> krok) {
  auto *t = new QTimer;
  t->setInterval(5);
  auto hodiny = std::make_shared<QElapsedTimer>();
  QObject::connect(t, &QTimer::timeout, [t, &okno, krok, hodiny] {
    if (!okno || !okno->isVisible())
      return;
    if (auto *c = okno->template findChild<QTimer *>(); c && c->isActive())
      return;
    // Focus answers only in the active window, which a busy machine activates a few turns after it shows.
    if (!hodiny->isValid())
      hodiny->start();
    if (!okno->isActiveWindow() && hodiny->elapsed() < 10000)
      return;
    t->stop();
    t->deleteLater();
    krok(okno);
  });
  t->start();
  return t;
}

class CiselnikSuite : public hx::testing::SezeniSuite {
protected:
  static void SetUpTestSuite() {
    SezeniSuite::SetUpTestSuite();
    static bool zapsano = false;
    if (!zapsano) {
      hx::ciselniky::RegistrujOkna();
      zapsano = true;
    }
  }
  void SetUp() override {
    SezeniSuite::SetUp();
    hx::ui::testing::prazdnyDokument(dm);
    QSqlRecord r;
    hx::data::prvniRadek(dm.ADO_Spojeni(), "select current_user", {}, r);
    dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
    dm.Rec_Akt_Uzivatel.kontrolaOpravneni = false;
    dm.Rec_Akt_Pracoviste.kod = QStringLiteral("PRAK");
    dm.zobrazInformaci = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
    dmopr = std::make_unique<THX_F_DMOPR>();
    HX_F_DMOPR = dmopr.get();
    dmopr->zobrazChybu = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy.push_back({z.titulek, z.text});
      if (!odpovedi.empty()) {
        const QMessageBox::StandardButton o = odpovedi.front();
        odpovedi.erase(odpovedi.begin());
        return o;
      }
      return z.tlacitka & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
    };
    hx::session::RegistrOken::instance().aktivuj();
  }
  void TearDown() override {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
        d->reject();
    shell.reset();
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::odpovedZpravy() = nullptr;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }

  /// The texts of the recorded boxes with that caption.
  QStringList texty(const QString &titulek) const {
    QStringList out;
    for (const Zprava &z : zpravy)
      if (z.titulek == titulek)
        out << z.text;
    return out;
  }
  static QVariant hodnota(const QString &s, const QVariantList &h = {}) {
    QSqlRecord r;
    if (!hx::data::prvniRadek(db(), s, h, r))
      return {};
    return r.value(0);
  }

  std::unique_ptr<hx::ui::testing::Shell> shell = std::make_unique<hx::ui::testing::Shell>(true);
  std::unique_ptr<THX_F_DMOPR> dmopr;
  std::vector<Zprava> zpravy;
  std::vector<QMessageBox::StandardButton> odpovedi;
};

/// The main toolbar's buttons as the list windows lend them, by button; the shell's services restored after.
struct PujcenaTlacitka {
  PujcenaTlacitka() : m_puvodni(hx::ui::sluzbyShellu()) {
    hx::ui::SluzbyShellu &s = hx::ui::sluzbyShellu();
    s.nastavButtonAktualizacePrehledu = [this](QAction *a) { akce["aktualizace"] = a; };
    s.nastavButtonNastaveniPrehledu = [this](QAction *a) { akce["prehled"] = a; };
    s.nastavButtonChangeItem = [this](QAction *a) { akce["zmena"] = a; };
    s.nastavButtonNastaveniFiltru = [this](QAction *a) { akce["filtr"] = a; };
  }
  ~PujcenaTlacitka() { hx::ui::sluzbyShellu() = m_puvodni; }
  /// Another MDI child made the active one, beside the window's.
  QMdiSubWindow *aktivujJine(QMdiArea *plocha) {
    m_jine.reset(plocha->addSubWindow(new QWidget));
    m_jine->show();
    plocha->setActiveSubWindow(m_jine.get());
    return m_jine.get();
  }

  QMap<QString, QAction *> akce;

private:
  hx::ui::SluzbyShellu m_puvodni;
  std::unique_ptr<QMdiSubWindow> m_jine;
};

} // namespace hx::ciselniky::testing
