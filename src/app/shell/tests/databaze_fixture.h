// The data module on the suite's database, installed as the session's, for the shell's database tests.
#pragma once

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

namespace hx::testing {

class ShellDatabaseSuite : public DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    ASSERT_TRUE(dm.NastavSpojeni({}, {}));
    HX_F_DM = &dm;
  }
  void TearDown() override { HX_F_DM = nullptr; }

  THX_F_DM dm;
};

} // namespace hx::testing
