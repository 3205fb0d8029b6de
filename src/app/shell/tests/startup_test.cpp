// The command-line switches: prefix tests, first hit wins, one trimmed session name for everybody.
#include "app/shell/startup.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
  QStringList params;
  bool update;
  bool finish;
  QString session;
  bool multi;
};

void PrintTo(const SwitchCase &c, std::ostream *os) { *os << c.params.join(' ').toStdString(); }

class Switches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switches, AreReadAsTheStartSequenceNeedsThem) {
  const SwitchCase &c = GetParam();
  TStartupState s;
  ZjistiPrepinace(c.params, s);
  EXPECT_EQ(s.RezimAktualizace, c.update);
  EXPECT_EQ(s.RezimDokonceniAktualizace, c.finish);
  EXPECT_EQ(s.NazevSession, c.session);
  EXPECT_EQ(s.PrepinacMultiinstance, c.multi);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Switches,
    ::testing::Values(SwitchCase{{}, false, false, "", false},
                      SwitchCase{{"/updateXYZ"}, true, false, "", false},
                      SwitchCase{{"other", "/finishUpdate"}, false, true, "", false},
                      SwitchCase{{"/finishUpdate", "/update"}, false, true, "", false},
                      SwitchCase{{"/update", "/finishUpdate"}, true, false, "", false},
                      SwitchCase{{"/session:  Ambulance  "}, false, false, "Ambulance", false},
                      SwitchCase{{"/session:A", "/session:B "}, false, false, "A", false},
                      SwitchCase{{"/multiinstance"}, false, false, "", true},
                      SwitchCase{{"/multiinstanceX", "/Session:X"}, false, false, "", true},
                      SwitchCase{{"/UPDATE"}, false, false, "", false}));

TEST(Switches, SessionNameDerivesKeyMutexAndCaption) {
  TStartupState s;
  ZjistiPrepinace({" /ladeni", "/session: Ambulance "}, s);
  EXPECT_EQ(s.KlicRegistruZakladni, "SOFTWARE\\Tarvin\\HX");
  EXPECT_EQ(s.KlicRegistru, "SOFTWARE\\Tarvin\\HX\\Ambulance");
  EXPECT_EQ(s.NazevMutexu, "HX Ambulance");
  EXPECT_EQ(TitulekHlavnihoOkna(s), "HX (Ambulance)");
  EXPECT_FALSE(s.Ladeni);

  ZjistiPrepinace({"/ladeni"}, s);
  EXPECT_TRUE(s.Ladeni);
  EXPECT_EQ(s.KlicRegistru, "SOFTWARE\\Tarvin\\HX");
  EXPECT_EQ(s.NazevMutexu, "HX");
  EXPECT_EQ(TitulekHlavnihoOkna(s), "HX");
}

} // namespace
