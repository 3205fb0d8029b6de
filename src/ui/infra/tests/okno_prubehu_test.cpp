// The shared progress window: its named status line and bar follow the job, the job starts once the window is
// shown, the action's button follows the action, and "Konec" closes the window.
#include "ui/infra/okno_prubehu.h"

#include "ui_fixture.h"

#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

class ZkusebniPrubeh : public hx::ui::TOknoPrubehu {
public:
  ZkusebniPrubeh() : TOknoPrubehu(QStringLiteral("HX_F_ZKOUSKA"), QStringLiteral("Zkouška průběhu"), nullptr) {
    L_Stav = pridejPopisek("L_Stav", 300);
    PB_Strpeni = pridejPruh("PB_Strpeni");
    pridejAkci(pridejKonec(rozvrzeni(), QStringLiteral("Konec zkoušky")), Act_Spust, "Act_Spust", "B_Spust",
               QStringLiteral("Spustit"));
    spustPoZobrazeni(10);
  }
  QLabel *L_Stav = nullptr;
  QProgressBar *PB_Strpeni = nullptr;
  QAction *Act_Spust = nullptr;
  int behu = 0;

protected:
  void proved() override {
    ++behu;
    oznam(QStringLiteral("Strpení, probíhá zkouška..."));
    posun(3, 4);
  }
};

TEST(OknoPrubehu, TheJobRunsOnceShownAndMovesTheNamedStatusAndBar) {
  ZkusebniPrubeh okno;
  EXPECT_EQ(okno.objectName(), QStringLiteral("HX_F_ZKOUSKA"));
  EXPECT_EQ(okno.findChild<QLabel *>(QStringLiteral("L_Stav")), okno.L_Stav);
  EXPECT_EQ(okno.findChild<QProgressBar *>(QStringLiteral("PB_Strpeni")), okno.PB_Strpeni);
  EXPECT_EQ(okno.behu, 0);
  okno.show();
  QTRY_COMPARE(okno.behu, 1);
  EXPECT_EQ(okno.L_Stav->text(), QStringLiteral("Strpení, probíhá zkouška..."));
  EXPECT_EQ(okno.PB_Strpeni->maximum(), 4);
  EXPECT_EQ(okno.PB_Strpeni->value(), 3);
  hx::ui::testing::snimekOkna(&okno);

  auto *spust = okno.findChild<QPushButton *>(QStringLiteral("B_Spust"));
  ASSERT_TRUE(spust);
  EXPECT_TRUE(spust->isDefault());
  okno.Act_Spust->setEnabled(false);
  EXPECT_FALSE(spust->isEnabled()) << "the button follows its action";

  ASSERT_TRUE(okno.B_Konec);
  EXPECT_EQ(okno.B_Konec->objectName(), QStringLiteral("B_Konec"));
  EXPECT_EQ(okno.B_Konec->toolTip(), QStringLiteral("Konec zkoušky"));
  okno.B_Konec->click();
  QTRY_VERIFY(!okno.isVisible());
  EXPECT_EQ(okno.behu, 1) << "the job ran once";
}

} // namespace
