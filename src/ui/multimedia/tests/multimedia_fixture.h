// Fixtures of the picture-window tests: the session with the register of picture windows, a new window
// as the desk page opens it, and actions run by name.
#pragma once

#include "core/data/records_patients.h"
#include "ui/multimedia/HX_U_IMG01.h"
#include "ui/multimedia/HX_U_Images.h"
#include "ui/multimedia/skener.h"

#include "ui/infra/tests/sezeni_fixture.h"

namespace hx::ui::testing {

/// The session with the register of picture windows; windows left open are deleted after each test.
class MultimediaSuite : public SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    if (HasFatalFailure())
      return;
    registr = std::make_unique<THX_O_Images>();
  }

  void TearDown() override {
    while (registr && registr->ImageFormsCount() > 0) {
      THX_F_IMG01 *okno = registr->PodejImageForm(0);
      if (!okno) {
        registr->OdeberImageForm(okno);
        break;
      }
      delete okno;
    }
    zpracuj();
    registr.reset();
    delete HX_O_Twain;
    SezeniSuite::TearDown();
  }

  /// A new window as the desk page opens it: the open patient 7, the page's refresh recorded.
  THX_F_IMG01 *noveOkno() {
    THX_F_IMG01 *okno = VytvorImageForm();
    TRec_Kartoteka k = VratPrazdnyRec_Kartoteka();
    k.id = 7;
    okno->SetAkt_Rec_Kartoteka(k);
    okno->SetFunction_ParentObject_DESK20_Refresh([this](TRec_MultimDok &rec) { obnoveno << rec.id; });
    okno->SetFunction_ParentObject_DESK20_DalsiGrafikaTwain([this] { ++dalsiSken; });
    return okno;
  }

  static void spust(QWidget *okno, const char *akce) {
    auto *a = okno->findChild<QAction *>(QLatin1String(akce));
    ASSERT_NE(a, nullptr) << akce;
    a->trigger();
  }

  std::unique_ptr<THX_O_Images> registr;
  QList<QUuid> obnoveno;
  int dalsiSken = 0;
};

} // namespace hx::ui::testing
