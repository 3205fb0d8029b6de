// The daily notes' filter dialog through its controls: the newest notes up to a count, the count shown being the
// count stored and read again, valid notes only, and the list heading of a filtered list.
#include "zaznamy_fixture.h"

#include "desk/records/HX_U_DESK12.h"
#include "desk/records/HX_U_DESK121.h"

#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

namespace {

using namespace hx::desk::records::testing;

class FiltrDekursu : public ZaznamySuite {
protected:
  /// Runs `krok` on the filter dialog once it is shown modally.
  void vDialogu(std::function<void(THX_F_DESK121 *)> krok) {
    auto *t = new QTimer(casovace.get());
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, t, [t, krok] {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = w->findChild<THX_F_DESK121 *>(); d && d->isVisible()) {
          t->stop();
          t->deleteLater();
          krok(d);
          return;
        }
    });
    t->start();
  }
};

TEST_F(FiltrDekursu, TheNewestNotesUpToTheShownCountValidOnlyAndTheCountKeptAsShown) {
  const qint32 pac = pacientSKartou(QStringLiteral("Častá"), QStringLiteral("Věra"), "505101");
  for (int i = 0; i < 34; ++i)
    sql(QStringLiteral("insert into Dekursy (pacId, pracoviste, datDekurs, textDekurs, neplatny) values "
                       "(?, 'PRAK', now() - make_interval(days => ?), 'záznam', ?)"),
        {pac, 40 - i, i == 33 ? 1 : 0});
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  auto *s = dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs"));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Radky().size(), 34);
  EXPECT_EQ(s->L_PrehledDekursu->text(), "Přehled vyšetření");

  int zobrazeno = 0;
  vDialogu([&](THX_F_DESK121 *f) {
    EXPECT_FALSE(f->E_StariPocet->isEnabled());
    f->RB_StariPocet->click();
    EXPECT_TRUE(f->E_StariPocet->isEnabled());
    f->E_StariPocet->setValue(10);
    zobrazeno = f->E_StariPocet->value();
    f->RB_PlatnostPlatna->click();
    f->B_OK->click();
  });
  s->Act_Dekursy_Filtr->trigger();
  EXPECT_EQ(zobrazeno, 30) << "a count the next start would raise is never shown";
  ASSERT_EQ(s->Radky().size(), 30);
  for (const auto &r : s->Radky())
    EXPECT_FALSE(r.rec.neplatny);
  EXPECT_EQ(s->L_PrehledDekursu->text(), "Přehled vyšetření (výběr)");

  s->FrameDestroy();
  THX_F_DESK12_Filtr znovu;
  znovu.NactiParametry(s->objectName());
  EXPECT_EQ(znovu.TypStari, 3);
  EXPECT_EQ(znovu.StariPocet, zobrazeno) << "the count read at the next start is the one shown";
  EXPECT_EQ(znovu.Platnost, 2);
  s->FrameCreate(d);
}

} // namespace
