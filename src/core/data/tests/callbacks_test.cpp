// The desk callbacks of a page: unset ones are skipped, failing ones end quietly, the bring-to-front order.
#include "core/data/HX_U_FCE_CallBack.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(StranaDesky, UnsetCallbacksDoNothing) {
  const hx::data::StranaDesky strana;
  EXPECT_FALSE(strana.pacientOtevren());
  EXPECT_TRUE(strana.deaktivaceAktualniStrany()) << "nothing refuses to be left";
  strana.prenesDopredu("Recepty");
  strana.skrytiAktualniStrany();
  strana.zobrazeniStrany("Recepty");
  strana.aktivaceStrany("Recepty");
}

TEST(StranaDesky, BringingToTheFrontCallsTheDeskInOrderAndIgnoresTheVeto) {
  QStringList volani;
  hx::data::StranaDesky strana;
  strana.DeaktivaceAktualniStrany = [&] {
    volani << "deaktivace";
    return false;
  };
  strana.SkrytiAktualniStrany = [&] { volani << "skryti"; };
  strana.ZobrazeniStrany = [&](const QString &s) { volani << "zobrazeni " + s; };
  strana.AktivaceStrany = [&](const QString &s) { volani << "aktivace " + s; };
  strana.prenesDopredu("Žádanky");
  EXPECT_EQ(volani, QStringList({"deaktivace", "skryti", "zobrazeni Žádanky", "aktivace Žádanky"}));

  volani.clear();
  strana.SkrytiAktualniStrany = nullptr;
  strana.prenesDopredu("Dekurs");
  EXPECT_EQ(volani, QStringList({"deaktivace", "zobrazeni Dekurs", "aktivace Dekurs"}));
}

TEST(StranaDesky, AFailingStepSkipsTheRestAndNothingEscapes) {
  QStringList volani;
  hx::data::StranaDesky strana;
  strana.GetPacientOtevren = []() -> bool { throw std::runtime_error("desk gone"); };
  strana.DeaktivaceAktualniStrany = [&]() -> bool { throw std::runtime_error("page gone"); };
  strana.SkrytiAktualniStrany = [&] { volani << "skryti"; };
  strana.AktivaceStrany = [&](const QString &) {
    volani << "aktivace";
    throw std::runtime_error("activation failed");
  };
  EXPECT_FALSE(strana.pacientOtevren());
  EXPECT_TRUE(strana.deaktivaceAktualniStrany());
  strana.prenesDopredu("Recepty");
  EXPECT_TRUE(volani.isEmpty());
  strana.DeaktivaceAktualniStrany = nullptr;
  strana.prenesDopredu("Recepty");
  EXPECT_EQ(volani, QStringList({"skryti", "aktivace"}));
}

} // namespace
