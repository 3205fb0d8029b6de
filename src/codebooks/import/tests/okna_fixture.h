// Shared fixture of the codebook window tests: a signed-in session on the suite's database whose rights
// are not checked unless a test asks, with the import windows in the catalogue, and the wait for a state
// of a modal window.
#pragma once

#include "codebooks/import/okna_importu.h"
#include "ui/katalog/katalog_oken.h"
#include "core/data/UzivatelParametry.h"
#include "core/session/HX_U_DB01.h"
#include "core/session/HX_U_DMOPR.h"
#include "nacteni_fixture.h"
#include "ui/infra/tests/form_state_fixture.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <memory>

namespace hx::ciselniky::testing {

using hx::ui::testing::Odpovedi;

// Runs the step once the condition holds, checked as the modal window's event loop turns; a condition that
// never comes fails the test and lets the window close.
inline void kdyz(std::function<bool()> podminka, std::function<void()> krok, std::function<void()> nouze) {
  auto *t = new QTimer;
  auto *hodiny = new QElapsedTimer;
  hodiny->start();
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, hodiny, podminka, krok, nouze] {
    const bool splneno = podminka();
    if (!splneno && hodiny->elapsed() < 30000)
      return;
    t->stop();
    t->deleteLater();
    delete hodiny;
    if (splneno)
      krok();
    else {
      ADD_FAILURE() << "the awaited state never came";
      nouze();
    }
  });
  t->start();
}

class Okna : public NacteniSuite {
protected:
  void SetUp() override {
    NacteniSuite::SetUp();
    if (HasFatalFailure())
      return;
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    QSqlRecord r;
    hx::data::prvniRadek(db(), QStringLiteral("select current_user"), {}, r);
    dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
    dm.Rec_Akt_Uzivatel.kontrolaOpravneni = false;
    dm.DatabaseVersionInt = VerzeNaCislo("9.0.0.0");
    HX_F_DM = &dm;
    dm.NastavSpojeni({}, {});
    hx::ui::testing::prazdnyDokument(dm);
    volby.IODisk = QStringLiteral("D");
    dm.UzivatelParametry = &volby;
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->zobrazChybu = [this](const QString &titulek, const QString &text) { chybyPrav << titulek + ": " + text; };
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    RegistrujOknaImportu();
  }
  void TearDown() override {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hx::session::RegistrOken::instance().deaktivuj();
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    dm.UzivatelParametry = nullptr;
    dm.UkonciSpojeni();
    HX_F_DM = nullptr;
  }

  // Loads a fixture on the suite's connection, as an earlier version.
  void predchozi(TRodina rodina, const QString &typ, qint32 verze, const QString &soubor) {
    vymaz(rodina, typ);
    nacti(zadani(rodina, typ, verze, den(1, 1, 2024), fixture(soubor)));
  }

  THX_F_DM dm;
  TUzivatelParametry volby;
  std::unique_ptr<THX_F_DMOPR> dmopr;
  QStringList chybyPrav;
  Odpovedi odpovedi;
};

} // namespace hx::ciselniky::testing
