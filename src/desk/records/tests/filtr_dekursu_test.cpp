// The daily notes' filter dialog through its controls: the newest notes up to a count, the count shown being the
// count stored and read again, valid notes only, and the list heading of a filtered list.
#include "zaznamy_fixture.h"

#include "codebooks/browse/obrazky.h"
#include "desk/records/HX_U_DESK10.h"
#include "desk/records/HX_U_DESK12.h"
#include "desk/records/HX_U_DESK121.h"
#include "ui/infra/VkDBGrid.h"

#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtCore/QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace hx::desk::records::testing;

// The filter dialog is modal, so the action that opens it does not return until it is closed. A
// test therefore plans its steps with vDialogu first and triggers the action afterwards.
class FiltrDekursu : public ZaznamySuite {
protected:
  /// Runs `krok` on the filter dialog once it is shown modally.
  void vDialogu(std::function<void(THX_F_DESK121 *)> krok) {
    // The timer fires inside the dialog's own event loop, while the test itself is waiting. Its
    // parent is the fixture's object, so a timer whose dialog never appears is deleted with that
    // object.
    auto *t = new QTimer(casovace.get());
    t->setInterval(5);
    // The step is captured by value because vDialogu has returned long before the timer calls it.
    QObject::connect(t, &QTimer::timeout, t, [t, krok] {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = w->findChild<THX_F_DESK121 *>(); d && d->isVisible()) {
          // Stopped before the step runs, so that events handled during the step cannot start it a
          // second time. The timer is deleted later, not at once, because this code is running
          // from its own signal.
          t->stop();
          t->deleteLater();
          snimek(d);
          krok(d);
          return;
        }
    });
    t->start();
  }
};

// The invalid note is the newest of the 34, which leaves 33 valid ones for a limit of 30. The
// result shows that both conditions of the filter apply together.
TEST_F(FiltrDekursu, TheNewestNotesUpToTheShownCountValidOnlyAndTheCountKeptAsShown) {
  const qint32 pac = pacientSKartou(QStringLiteral("Častá"), QStringLiteral("Věra"), "505101");
  // The notes are dated from 40 days ago (i = 0) to 7 days ago (i = 33), and only the last of them
  // is invalid.
  for (int i = 0; i < 34; ++i)
    sql(QStringLiteral("insert into Dekursy (pacId, pracoviste, datDekurs, textDekurs, neplatny) values "
                       "(?, 'PRAK', now() - make_interval(days => ?), 'záznam', ?)"),
        {pac, 40 - i, i == 33 ? 1 : 0});
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  auto *s = dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs"));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Radky().size(), 34);
  EXPECT_EQ(s->L_PrehledDekursu->text(), "Přehled vyšetření");

  // Filled in while the dialog is open and compared after it has closed, when its controls should
  // no longer be read.
  int zobrazeno = 0;
  vDialogu([&](THX_F_DESK121 *f) {
    EXPECT_FALSE(f->E_StariPocet->isEnabled());
    f->RB_StariPocet->click();
    EXPECT_TRUE(f->E_StariPocet->isEnabled());
    // The box does not keep the 10: reading it back gives 30, the lowest count it accepts. That
    // value, not the typed one, is what has to reach the list and the stored settings.
    f->E_StariPocet->setValue(10);
    zobrazeno = f->E_StariPocet->value();
    f->RB_PlatnostPlatna->click();
    f->B_OK->click();
  });
  // The step planned above runs within this call, so the list is already filtered on the next
  // line.
  s->Act_Dekursy_Filtr->trigger();
  EXPECT_EQ(zobrazeno, 30) << "a count the next start would raise is never shown";
  ASSERT_EQ(s->Radky().size(), 30);
  for (const auto &r : s->Radky())
    EXPECT_FALSE(r.rec.neplatny);
  EXPECT_EQ(s->L_PrehledDekursu->text(), "Přehled vyšetření (výběr)");

  // Destroying the frame stores its settings under the page's object name. A separate filter
  // object then reads them back, which proves that they were stored and not just kept in the
  // page's memory.
  s->FrameDestroy();
  THX_F_DESK12_Filtr znovu;
  znovu.NactiParametry(s->objectName());
  // Type 3 is the choice by count and validity 2 is valid notes only, matching the two radio
  // buttons clicked in the dialog.
  EXPECT_EQ(znovu.TypStari, 3);
  EXPECT_EQ(znovu.StariPocet, zobrazeno) << "the count read at the next start is the one shown";
  EXPECT_EQ(znovu.Platnost, 2);
  // The page was taken down by hand, so it is set up again before the fixture ends.
  s->FrameCreate(d);
}

// Both record lists: an invalid row's "Z." cell is a flag drawn as the check image, not text, and the columns come
// back in the order and visibility the user left them (they are stored by field, not by caption).
TEST_F(FiltrDekursu, RecordListsDrawTheInvalidFlagAndKeepTheUsersColumns) {
  const qint32 pac = pacientSKartou(QStringLiteral("Sloupcová"), QStringLiteral("Eva"), "505102");
  // The invalid note is the more recent one. The list runs from the oldest to the newest, so it is
  // in the last row, where the check image is looked for.
  sql(QStringLiteral("insert into Dekursy (pacId, pracoviste, datDekurs, textDekurs, neplatny) values "
                     "(?, 'PRAK', now() - interval '2 days', 'platný', 0), (?, 'PRAK', now() - interval '1 day', 'neplatný', 1)"),
      {pac, pac});
  sql(QStringLiteral("insert into Nalezy (pacId, pracoviste, typNalez, datVysetreni, vysetreni, neplatna) values "
                     "(?, 'PRAK', '001', now() - interval '1 day', 'Neplatný.', 1)"),
      {pac});
  // The columns are listed in their visual order, with a hidden one in square brackets; pred is
  // the state at first opening, po the state after the change and the reload.
  struct Pripad {
    const char *stranka;
    std::function<TVkDBGrid *(QWidget *)> grid;
    QStringList pred, po;
  };
  const Pripad pripady[] = {
      {"Dekurs", [](QWidget *w) { return static_cast<THX_F_DESK12 *>(w)->G_Dekursy; },
       {"DP", "Z.", "Datum", "Dia. 1", "Dia. 2"}, {"Dia. 2", "DP", "[Z.]", "Datum", "Dia. 1"}},
      {"Zprávy, nálezy", [](QWidget *w) { return static_cast<THX_F_DESK10 *>(w)->G_Nalezy; },
       {"DP", "Z.", "Datum", "Vyšetření", "[Diagnóza]", "[Oš. lékař]", "[Oš. lékař - jméno]"},
       {"[Oš. lékař - jméno]", "DP", "[Z.]", "Datum", "Vyšetření", "Diagnóza", "[Oš. lékař]"}}};
  for (const Pripad &c : pripady) {
    SCOPED_TRACE(c.stranka);
    THX_F_DESK01 *d = deskSPacientem(pac, c.stranka);
    auto *s = d->Strana(QString::fromUtf8(c.stranka));
    ASSERT_NE(s, nullptr);
    TVkDBGrid *g = c.grid(s);
    // Column 1 is the "Z." flag in both lists, and the last row is the invalid record in both.
    const QModelIndex z = g->model()->index(g->model()->rowCount() - 1, 1);
    EXPECT_EQ(z.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(z.data(Qt::DisplayRole).toString().isEmpty());
    EXPECT_NE(dynamic_cast<hx::prohlizece::TKresbaZaskrtnuti *>(g->itemDelegateForColumn(1)), nullptr);
    EXPECT_EQ(hx::desk::testing::sloupceGridu(g), c.pred);
    // The last column moves to the front, then columns 1 and 4 are hidden and shown. These numbers
    // follow the original order, not the new places: after the move "DP" stands second, yet number
    // 1 still hides "Z.". In the findings number 4 brings out "Diagnóza"; in the notes it is "Dia.
    // 2", visible already.
    g->PresunSloupec(g->PocetSloupcu() - 1, 0);
    g->NastavViditelnostSloupce(1, false);
    g->NastavViditelnostSloupce(4, true);
    // Destroying stores the columns and creating reads them again, just as closing and opening the
    // desk would.
    s->FrameDestroy();
    s->FrameCreate(d);
    EXPECT_EQ(hx::desk::testing::sloupceGridu(c.grid(s)), c.po);
  }
}

} // namespace
