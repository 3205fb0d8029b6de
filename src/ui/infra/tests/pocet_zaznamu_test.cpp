// The row limit's group of the filter windows: the count is enabled only while the limit is ticked, and the
// limit goes from a filter record into the controls and back.
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/pocet_zaznamu.h"

#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace {

struct Omezeni {
  bool OmezenyPocetVet = false;
  qint32 PocetVet = 0;
};

TEST(PocetZaznamu, CountIsEnabledOnlyWhileTheLimitIsTickedAndRoundTripsThroughTheRecord) {
  QWidget okno;
  const hx::ui::PocetZaznamu p = hx::ui::SkupinaPoctuZaznamu(&okno);
  EXPECT_FALSE(p.pocet->isEnabled()) << "an unticked box from the start";

  const struct {
    Omezeni ulozeno;
    int ukazano;
  } pripady[] = {{{true, 250}, 250}, {{false, 40}, 40}, {{true, 0}, 1}, {{false, 5000000}, 999999}};
  for (const auto &r : pripady) {
    SCOPED_TRACE(r.ulozeno.PocetVet);
    hx::ui::NactiPocetZaznamu(p.omezit, p.pocet, r.ulozeno);
    EXPECT_EQ(p.omezit->isChecked(), r.ulozeno.OmezenyPocetVet);
    EXPECT_EQ(p.pocet->isEnabled(), r.ulozeno.OmezenyPocetVet);
    EXPECT_EQ(p.pocet->value(), r.ukazano);

    // The user's click turns the count with it, and so does a change made in code.
    p.omezit->click();
    EXPECT_EQ(p.pocet->isEnabled(), !r.ulozeno.OmezenyPocetVet);
    p.omezit->setChecked(r.ulozeno.OmezenyPocetVet);
    EXPECT_EQ(p.pocet->isEnabled(), r.ulozeno.OmezenyPocetVet);

    p.pocet->setValue(r.ukazano + 1);
    Omezeni z{!r.ulozeno.OmezenyPocetVet, -1};
    hx::ui::UlozPocetZaznamu(p.omezit, p.pocet, z);
    EXPECT_EQ(z.OmezenyPocetVet, r.ulozeno.OmezenyPocetVet);
    EXPECT_EQ(z.PocetVet, std::min(r.ukazano + 1, 999999)) << "the count is kept with the limit off as well";
  }
}

} // namespace
