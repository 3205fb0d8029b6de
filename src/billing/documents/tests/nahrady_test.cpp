// The compensation code picker: the maximum of a document's codes, a code no longer enabled kept in view, the
// single choice of a line.
#include "billing/documents/HX_U_DESK142.h"

#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Runs `krok` on the dialog once it is shown modally.
void azSeUkaze(THX_F_DESK142 &d, std::function<void()> krok) {
  // Call this before the method that opens the dialog: that call blocks until the dialog closes,
  // so only a timer running inside its event loop can reach the widgets.
  auto *casovac = new QTimer(&d);
  casovac->setInterval(5);
  QObject::connect(casovac, &QTimer::timeout, [casovac, &d, krok] {
    if (QApplication::activeModalWidget() != &d)
      return;
    // Stopped before the step runs, because the timer would otherwise fire again every 5 ms while
    // the dialog stays open. The dialog owns it and deletes it.
    casovac->stop();
    krok();
  });
  casovac->start();
}

// Column 1 holds the code and column 0 the tick box. A code that is not in the list changes
// nothing.
void zaskrtni(THX_F_DESK142 &d, const QString &kod, bool ano = true) {
  for (int i = 0; i < d.LV_Nahrady->topLevelItemCount(); ++i)
    if (d.LV_Nahrady->topLevelItem(i)->text(1) == kod)
      d.LV_Nahrady->topLevelItem(i)->setCheckState(0, ano ? Qt::Checked : Qt::Unchecked);
}

// The name must belong to an existing button, as the result of the lookup is used unchecked.
void stiskni(THX_F_DESK142 &d, const char *tlacitko) { d.findChild<QPushButton *>(QString::fromLatin1(tlacitko))->click(); }

const QStringList kKody = {"K1", "K2", "K3", "K4", "K5", "K6"};

} // namespace

TEST(Nahrady, NejvyseMaximumKoduDokladu) {
  THX_F_DESK142 d(kKody, {"a", "b", "c", "d", "e", "f"});
  QStringList zpravy;
  // The answer hook is shared by the whole program; answering here keeps the message from waiting
  // for a user.
  hx::ui::odpovedZpravy() = [&zpravy](const hx::ui::Zprava &z) {
    zpravy << z.text;
    return QMessageBox::Ok;
  };
  QStringList vybrane{"K2"};
  azSeUkaze(d, [&] {
    // Six ticked codes exceed the maximum of 5; without K1 exactly five remain and are accepted,
    // so the limit itself is allowed.
    for (const QString &k : kKody)
      zaskrtni(d, k);
    stiskni(d, "B_OK");
    EXPECT_EQ(zpravy, QStringList{"Překročen maximální počet náhrad - 5."});
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
    zaskrtni(d, "K1", false);
    stiskni(d, "B_OK");
  });
  EXPECT_TRUE(d.NastavNahrady(5, vybrane));
  EXPECT_EQ(vybrane, (QStringList{"K2", "K3", "K4", "K5", "K6"}));
  // The hook refers to the local list of messages, so it must be removed before that list goes out
  // of scope.
  hx::ui::odpovedZpravy() = nullptr;
}

TEST(Nahrady, KodUzNepovolenyZustaneVidetAOdejdeJenOdskrtnuty) {
  THX_F_DESK142 d({"K1", "K2"}, {"a", "b"});
  // X9 is not among the codes offered, so it gets a third row, after K1 and K2, already ticked.
  QStringList vybrane{"K1", "X9"};
  azSeUkaze(d, [&] {
    ASSERT_EQ(d.LV_Nahrady->topLevelItemCount(), 3);
    EXPECT_EQ(d.LV_Nahrady->topLevelItem(2)->checkState(0), Qt::Checked);
    stiskni(d, "B_OK");
  });
  ASSERT_TRUE(d.NastavNahrady(5, vybrane));
  EXPECT_EQ(vybrane, (QStringList{"K1", "X9"})) << "nothing leaves the document unseen";

  azSeUkaze(d, [&] {
    zaskrtni(d, "X9", false);
    stiskni(d, "B_OK");
  });
  ASSERT_TRUE(d.NastavNahrady(5, vybrane));
  EXPECT_EQ(vybrane, QStringList{"K1"});

  // Closing returns false and must leave the caller's list as it was.
  azSeUkaze(d, [&] { stiskni(d, "B_Zavrit"); });
  EXPECT_FALSE(d.NastavNahrady(5, vybrane));
  EXPECT_EQ(vybrane, QStringList{"K1"});
}

TEST(Nahrady, JednaNahradaRadku) {
  THX_F_DESK142 d({"K1", "K2"}, {"a", "b"});
  QString nah = QStringLiteral("K1");
  azSeUkaze(d, [&] {
    zaskrtni(d, "K2");
    EXPECT_EQ(d.LV_Nahrady->topLevelItem(0)->checkState(0), Qt::Unchecked) << "ticking a second code unticks the first";
    stiskni(d, "B_OK");
  });
  ASSERT_TRUE(d.VyberNahradu(nah));
  EXPECT_EQ(nah, QStringLiteral("K2"));
  // Unticking the only code and confirming is a valid choice: it returns true with an empty code.
  azSeUkaze(d, [&] {
    zaskrtni(d, "K2", false);
    stiskni(d, "B_OK");
  });
  ASSERT_TRUE(d.VyberNahradu(nah));
  EXPECT_TRUE(nah.isEmpty());
}
