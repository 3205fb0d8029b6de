// A library opened on first use gives all its symbols or none, and says why it could not.
#include "platform/knihovna.h"

#include <gtest/gtest.h>

namespace {

using Verze = const char *(*)();

TEST(Knihovna, AllSymbolsOrNoneAndTheReason) {
  Verze zlib = nullptr;
  QString chyba;
  ASSERT_TRUE(hx::platform::otevriKnihovnu("z", 1, {hx::platform::symbol("zlibVersion", zlib)}, &chyba))
      << chyba.toStdString();
  ASSERT_NE(zlib, nullptr);
  EXPECT_EQ(zlib()[0], '1');

  Verze prvni = nullptr, druha = nullptr;
  EXPECT_FALSE(hx::platform::otevriKnihovnu(
      "z", 1, {hx::platform::symbol("zlibVersion", prvni), hx::platform::symbol("zadnaTakova", druha)}, &chyba));
  EXPECT_EQ(prvni, nullptr) << "a missing symbol leaves every slot as it was";
  EXPECT_TRUE(chyba.contains("zadnaTakova")) << chyba.toStdString();

  EXPECT_FALSE(hx::platform::otevriKnihovnu("hx_zadna_knihovna", 7, {}, &chyba));
  EXPECT_FALSE(chyba.isEmpty());
}

} // namespace
