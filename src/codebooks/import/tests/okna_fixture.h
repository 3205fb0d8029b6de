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

#include <QtWidgets/QApplication>

#include <memory>

namespace hx::ciselniky::testing {

using hx::ui::testing::Odpovedi;

using hx::ui::testing::kdyz;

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
