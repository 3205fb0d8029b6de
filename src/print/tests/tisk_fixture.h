// The print windows' suite: a signed-in session on the suite's database with the rights service, the report
// host and datasets module, the print system replaced by a recorder, and every message box answered.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/okna_tisku.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/tests/form_state_fixture.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <functional>
#include <memory>
#include <vector>

namespace hx::tisk::testing {

/// Waits with the event loop running until the condition holds or the time is up.
inline bool pockej(const std::function<bool()> &podminka, int ms = 10000) {
  QElapsedTimer t;
  t.start();
  while (!podminka() && t.elapsed() < ms)
    hx::session::zpracujUdalosti();
  // The result comes from the condition and not from the clock, so a condition met in the last
  // round still counts. It is evaluated at least twice and should have no side effects.
  return podminka();
}

/// Runs `krok` inside the modal loop once the window of that instance is shown.
template <class Okno> void poOtevreni(Okno *&okno, std::function<void(Okno *)> krok) {
  // The timer is armed before the window exists, which is why the window pointer is taken by
  // reference and looked at again on each tick. The pointer must outlive the timer; the callers
  // pass the global instance pointers.
  auto *t = new QTimer;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, &okno, krok] {
    if (!okno || !okno->isVisible())
      return;
    // Stopped before the step runs, because a step that opens its own event loop would otherwise
    // be started again by the next tick.
    t->stop();
    t->deleteLater();
    krok(okno);
  });
  t->start();
}

/// HX_SNIMEK_OKEN=<folder>: the window at the nurse's screen size, pictured to look at its layout.
inline void snimek(QWidget *okno, bool naObrazovku = true) {
  if (qEnvironmentVariableIsEmpty("HX_SNIMEK_OKEN"))
    return;
  // The size goes to the top-level window, as the given widget may be only a part of it.
  if (naObrazovku)
    okno->window()->resize(1366, 768);
  // Lets the layout react to the new size before the picture is taken.
  QCoreApplication::processEvents();
  hx::ui::testing::snimekOkna(okno);
}

/// What the print system was asked to do.
struct Tisk {
  // The fields keep the order in which the tiskni recorder in SetUp fills them by braces.
  QString tiskarna;
  int kopie;
  bool dialog;
  int stran;
};

// Base for suites that print without a printer or a user. SetUp keeps copies of the global hooks
// and replaces them with recorders that write to the members below; TearDown puts the copies back.
// A derived suite calls this SetUp first and may then replace single hooks, which are restored
// with the rest.
class TiskSuite : public hx::testing::SezeniSuite {
protected:
  static void SetUpTestSuite() {
    SezeniSuite::SetUpTestSuite();
    // SetUpTestSuite runs for each suite derived from this one, while the windows are to be
    // registered once per process.
    static bool zapsano = false;
    if (!zapsano) {
      hx::tisk::RegistrujOkna();
      zapsano = true;
    }
  }
  void SetUp() override {
    SezeniSuite::SetUp();
    hx::ui::testing::prazdnyDokument(dm);
    QSqlRecord r;
    hx::data::prvniRadek(dm.ADO_Spojeni(), "select current_user", {}, r);
    dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
    dm.Rec_Akt_Uzivatel.prijmeni = QStringLiteral("Nováková");
    dm.Rec_Akt_Uzivatel.jmeno = QStringLiteral("Jana");
    dm.Rec_Akt_Uzivatel.titul = QStringLiteral("MUDr.");
    dm.Rec_Akt_Uzivatel.kontrolaOpravneni = false;
    dm.zobrazInformaci = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
    dmopr = std::make_unique<THX_F_DMOPR>();
    HX_F_DMOPR = dmopr.get();
    dmopr->zobrazChybu = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy.push_back({z.titulek, z.text});
      // Queued answers are used up from the front, one per message. With the queue empty, a
      // message that offers Yes gets Yes and any other gets Ok, so a test queues an answer only
      // where it wants another course.
      if (!odpovedi.empty()) {
        const QMessageBox::StandardButton o = odpovedi.front();
        odpovedi.erase(odpovedi.begin());
        return o;
      }
      return z.tlacitka & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
    };
    hx::session::RegistrOken::instance().aktivuj();
    dmRep = std::make_unique<THX_F_DM_REP>();
    HX_F_DM_REP = dmRep.get();
    host = std::make_unique<THX_F_FastRep>();
    HX_F_FastRep = host.get();
    // Copied before the first replacement below; a later copy would keep a recorder instead of the
    // original.
    vystup = vystupSestavy();
    vystupSestavy().tiskni = [this](const TPripravenaSestava &r, const QString &t, int k, bool d) {
      // Only the page count is kept, so a recorded job does not change when the next report is
      // prepared.
      tisky.push_back({t, k, d, int(r.strany.size())});
    };
    // Counts the preview and then still runs the host's own one.
    vystupSestavy().nahled = [this](THX_F_FastRep &h) {
      ++nahledu;
      h.FR_ReportPreview();
    };
    vystupSestavy().rawTisk = [this](const QString &t, const QString &n, const QByteArray &d) {
      raw.push_back({t, n, d});
    };
    vystupSestavy().priloha = [this](const TRec_MultimDok &rec) {
      prilohy.push_back(rec);
      return true;
    };
    tiskarny = hx::ui::zdrojTiskaren();
    hx::ui::zdrojTiskaren().nazvy = [] { return QStringList{QStringLiteral("Kancelář"), QStringLiteral("Zebra")}; };
    hx::ui::zdrojTiskaren().vychozi = [] { return QStringLiteral("Kancelář"); };
    katalog = zdrojKatalogu();
    zdrojKatalogu().pocitac = [] { return QStringLiteral("AMBULANCE1"); };
    sql("delete from TiskoveSablonyNastaveni");
    sql("delete from TiskoveSablony");
  }
  void TearDown() override {
    // Dialogs left open, for instance by a failed step, are rejected while the recorders still
    // answer their messages.
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
        d->reject();
    hx::session::zpracujUdalosti();
    // The recorders capture this fixture, so they must be gone from the global hooks before it is
    // destroyed.
    vystupSestavy() = vystup;
    hx::ui::zdrojTiskaren() = tiskarny;
    zdrojKatalogu() = katalog;
    host.reset();
    dmRep.reset();
    shell.reset();
    // Gives events left by the closed windows a chance to run before the registry is switched off
    // and the message hook cleared.
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::odpovedZpravy() = nullptr;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }

  QStringList texty(const QString &titulek) const {
    QStringList out;
    for (const auto &z : zpravy)
      if (z.first == titulek)
        out << z.second;
    return out;
  }
  static QVariant hodnota(const QString &s, const QVariantList &h = {}) {
    QSqlRecord r;
    // Without a row the result is an invalid QVariant, which toInt turns into 0; a check for 0
    // therefore passes for a missing row too.
    if (!hx::data::prvniRadek(db(), s, h, r))
      return {};
    return r.value(0);
  }

  // Built with the fixture object, so it exists before SetUp runs.
  std::unique_ptr<hx::ui::testing::Shell> shell = std::make_unique<hx::ui::testing::Shell>(true);
  std::unique_ptr<THX_F_DMOPR> dmopr;
  std::unique_ptr<THX_F_DM_REP> dmRep;
  std::unique_ptr<THX_F_FastRep> host;
  std::vector<std::pair<QString, QString>> zpravy;
  std::vector<QMessageBox::StandardButton> odpovedi;
  std::vector<Tisk> tisky;
  std::vector<std::tuple<QString, QString, QByteArray>> raw;
  std::vector<TRec_MultimDok> prilohy;
  int nahledu = 0;
  TVystupSestavy vystup;
  hx::ui::ZdrojTiskaren tiskarny;
  ZdrojKatalogu katalog;
};

} // namespace hx::tisk::testing
