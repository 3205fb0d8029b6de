// The suite of the exchange windows' tests: the register's signed-in session with this module's windows entered.
#pragma once

#include "billing/run/okna_vymeny.h"

#include "patients/register/tests/registr_fixture.h"

namespace hx::billing::testing {

class OknaVymenySuite : public hx::registr::testing::OknaRegistruSuite {
protected:
  static void SetUpTestSuite() {
    OknaRegistruSuite::SetUpTestSuite();
    static bool zapsano = false;
    if (!zapsano) {
      hx::billing::RegistrujOknaVymeny();
      zapsano = true;
    }
  }
};

} // namespace hx::billing::testing
