// The video capture window: devices, single and sequential capture with thumbnails, pause and continue,
// the video's placement, a device without frames, stored choices and Qt Multimedia's own devices.
#include "ui/multimedia/HX_U_IMG02.h"

#include "ui/multimedia/multimedia.h"
#include "ui/multimedia/video.h"

#include "ui/infra/tests/form_state_fixture.h"
#include "falesne_video.h"
#include "ui/infra/tests/sezeni_fixture.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtMultimedia/QCameraDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

namespace {

using namespace hx::ui::testing;

// The fake device sends plain grey frames of 10, 20, 30 and so on, so one pixel tells which frame
// this is.
int seda(const QImage &o) { return qRed(o.pixel(0, 0)); }

// Runs the capture window against a fake device. The window asks the factory for its source, and
// the fixture keeps a pointer to that source so a test can change the device while the window is
// open.
class OknoVidea : public ::testing::Test {
protected:
  void SetUp() override {
    prazdnyDokument(dm);
    hx::ui::tovarnaZdrojeVidea() = [this] {
      auto zdroj = std::make_unique<FalesneVideo>();
      zdroj->nazvy = zarizeni;
      // The window owns the source; this pointer only watches it. It is valid no longer than the
      // window, so tests read it inside their steps.
      video = zdroj.get();
      return zdroj;
    };
  }
  // The factory is global and its lambda holds this fixture, so the real one has to return before
  // the fixture is gone.
  void TearDown() override { hx::ui::tovarnaZdrojeVidea() = hx::ui::vytvorZdrojVideaQt; }

  /// Opens the window modally, runs the steps inside it and returns what it handed over.
  bool zachyt(const std::function<void(THX_F_IMG02 &)> &kroky, QList<QImage> &snimky) {
    THX_F_IMG02 okno;
    // The steps are set up first because the next call blocks until the window closes. They
    // therefore have to end by closing it.
    poOtevreniDialogu<QDialog>([&okno, &kroky](QDialog *) { kroky(okno); });
    return okno.ZachytObrazkyZVidea(snimky);
  }

  THX_F_DM dm;
  Odpovedi odpovedi;
  // Devices are numbered from 0 in this order, so "Endoskop B" is 1.
  QStringList zarizeni{QStringLiteral("Kamera A"), QStringLiteral("Endoskop B")};
  FalesneVideo *video = nullptr;
};

TEST_F(OknoVidea, SequentialFramesAreHandedOverInCaptureOrder) {
  // The device is remembered by name, and the window has to find its position again.
  hx::ui::ulozParametrOkna("HX_F_IMG02", "ZvoleneVideoZarizeni", "Endoskop B");
  QList<QImage> snimky;
  // No device has the number -2, so the check below also fails if the steps never ran.
  int spustenoPriZobrazeni = -2;
  const bool prevzato = zachyt(
      [&](THX_F_IMG02 &o) {
        // Copied while the window is open, as the source is gone once zachyt returns.
        spustenoPriZobrazeni = video->spusteno;
        EXPECT_TRUE(o.findChild<QAction *>("Act_Zarizeni1")->isChecked());
        EXPECT_TRUE(o.P_Pictures->isVisible()) << "sequential mode is on without a stored choice";
        EXPECT_FALSE(o.Act_PrevzitSnimky->isEnabled());
        for (int i = 0; i < 3; ++i)
          o.Act_Fotka->trigger();
        EXPECT_EQ(o.V_Pictures->count(), 3);
        EXPECT_FALSE(o.Act_SekvencniSnimkovani->isEnabled()) << "held frames keep sequential mode on";
        o.Act_PrevzitSnimky->trigger();
      },
      snimky);
  EXPECT_EQ(spustenoPriZobrazeni, 1) << "the stored device is the second";
  ASSERT_TRUE(prevzato);
  // The frames are indexed below, so a wrong count must stop the test here.
  ASSERT_EQ(snimky.size(), 3);
  EXPECT_EQ(seda(snimky[0]), 10);
  EXPECT_EQ(seda(snimky[2]), 30);
  // The mode was on only by default, yet closing the window stores it as an explicit choice.
  EXPECT_EQ(hx::ui::nactiParametrOkna("HX_F_IMG02", "RezimSekvencnihoSnimkovani"), QStringLiteral("True"));
  EXPECT_EQ(hx::ui::nactiParametrOkna("HX_F_IMG02", "ZvoleneVideoZarizeni"), QStringLiteral("Endoskop B"));
}

// Three frames are held when the window is left, and all are dropped: the result is false and the
// list stays empty.
TEST_F(OknoVidea, EscAfterThreeFramesHandsNothingOver) {
  QList<QImage> snimky;
  const bool prevzato = zachyt(
      [](THX_F_IMG02 &o) {
        for (int i = 0; i < 3; ++i)
          o.Act_Fotka->trigger();
        o.Act_Konec->trigger();
      },
      snimky);
  EXPECT_FALSE(prevzato);
  EXPECT_TRUE(snimky.isEmpty());
}

TEST_F(OknoVidea, SingleModeClosesWithTheOneFrame) {
  // Stored before the window is created, since it takes the mode from there.
  hx::ui::ulozParametrOkna("HX_F_IMG02", "RezimSekvencnihoSnimkovani", "False");
  QList<QImage> snimky;
  const bool prevzato = zachyt(
      [](THX_F_IMG02 &o) {
        EXPECT_FALSE(o.P_Pictures->isVisible());
        EXPECT_FALSE(o.Act_PrevzitSnimky->isEnabled());
        EXPECT_FALSE(o.Act_SmazatSnimek->isEnabled());
        o.Act_Pause->trigger();
        // In single mode this one shot also closes the window, so the steps need no closing
        // action.
        o.Act_Fotka->trigger();
      },
      snimky);
  ASSERT_TRUE(prevzato);
  ASSERT_EQ(snimky.size(), 1);
  EXPECT_EQ(seda(snimky[0]), 10) << "while paused, the frozen frame is the one taken";
  EXPECT_EQ(hx::ui::nactiParametrOkna("HX_F_IMG02", "RezimSekvencnihoSnimkovani"), QStringLiteral("False"));
}

// The wait for a frame runs an event loop, so the user can close the window in the middle of it. A
// frame that comes after that must not be handed over.
TEST_F(OknoVidea, EscWhileWaitingForAFrameHandsNothingOver) {
  hx::ui::ulozParametrOkna("HX_F_IMG02", "RezimSekvencnihoSnimkovani", "False");
  // Long enough that the time limit cannot end the wait before the window is left.
  THX_F_IMG02::CekaniNaSnimekMs() = 60000;
  QList<QImage> snimky;
  bool zavreno = false;
  const bool prevzato = zachyt(
      [&](THX_F_IMG02 &o) {
        video->posilaSnimky = false;
        // The user leaves while the device is slow; its frame arrives only after that.
        QMetaObject::invokeMethod(
            &o,
            [&] {
              o.Act_Konec->trigger();
              zavreno = true;
              // The device sends again only now, so a late frame can meet a window that is already
              // closed.
              video->posilaSnimky = true;
            },
            Qt::QueuedConnection);
        // Waits for a frame, and while it waits the queued call above is run. The call had to be
        // queued first, as nothing after this line runs until the wait is over.
        o.Act_Fotka->trigger();
      },
      snimky);
  // The limit is shared by all windows, so it is put back before the checks.
  THX_F_IMG02::CekaniNaSnimekMs() = 3000;
  EXPECT_TRUE(zavreno);
  EXPECT_FALSE(prevzato);
  EXPECT_TRUE(snimky.isEmpty());
}

// Walks through the states of one window: live, a chosen thumbnail shown frozen, live again, then
// deletion and the switch of the capture mode.
TEST_F(OknoVidea, ThumbnailShowsItsFrameFrozenAndContinueGoesLive) {
  QList<QImage> snimky;
  zachyt(
      [this](THX_F_IMG02 &o) {
        o.Act_Fotka->trigger();
        o.Act_Fotka->trigger();
        EXPECT_FALSE(o.Act_SmazatSnimek->isEnabled()) << "nothing selected";
        // Row 1 is the second frame, grey 20. The window reacts a little later, so the test waits
        // for IndexDetailObrazku instead of checking at once.
        o.V_Pictures->setCurrentRow(1);
        // The choice of a thumbnail is taken up by the window's selection timer.
        EXPECT_TRUE(QTest::qWaitFor([&o] { return o.IndexDetailObrazku == 1; }, 10000));
        EXPECT_TRUE(o.JePauza);
        EXPECT_EQ(seda(o.Img_Fotka->pixmap().toImage()), 20);
        EXPECT_TRUE(o.Act_Play->isEnabled());
        EXPECT_FALSE(o.Act_Pause->isEnabled()) << "Space reaches Continue only";
        EXPECT_TRUE(o.Act_SmazatSnimek->isEnabled());
        // Going live also clears the selection, otherwise the thumbnail would still look chosen
        // beside a running picture.
        o.Act_Play->trigger();
        EXPECT_FALSE(o.JePauza);
        EXPECT_TRUE(o.V_Pictures->selectedItems().isEmpty());
        EXPECT_TRUE(o.Act_Pause->isEnabled());

        // Deleting one frame, then all; only then may sequential mode go off.
        o.V_Pictures->setCurrentRow(0);
        EXPECT_TRUE(QTest::qWaitFor([&o] { return o.IndexDetailObrazku == 0; }, 10000));
        o.Act_SmazatSnimek->trigger();
        EXPECT_EQ(o.MD_Pictures.size(), 1);
        // The first frame, 10, is gone and the second, 20, has moved from position 1 to 0.
        EXPECT_EQ(seda(o.MD_Pictures[0]), 20);
        // A second Del before the selection is taken up again finds no frame chosen.
        EXPECT_FALSE(o.Act_SmazatSnimek->isEnabled());
        // A disabled action ignores trigger(), so the frame now at position 0 stays.
        o.Act_SmazatSnimek->trigger();
        EXPECT_EQ(o.MD_Pictures.size(), 1) << "the frame that moved into the deleted one's place was never chosen";
        // One frame is still held, so the mode cannot be switched off yet and the flag keeps its
        // value.
        o.Act_SekvencniSnimkovani->trigger();
        EXPECT_TRUE(o.RezimSekvencnihoSnimkovaniAktivni);
        o.Act_SmazatVsechnySnimky->trigger();
        EXPECT_EQ(o.V_Pictures->count(), 0);
        o.Act_SekvencniSnimkovani->trigger();
        EXPECT_FALSE(o.RezimSekvencnihoSnimkovaniAktivni);
        EXPECT_FALSE(o.ChB_SekvencniSnimkovani->isChecked());
        o.Act_SekvencniSnimkovani->trigger();
        EXPECT_TRUE(o.RezimSekvencnihoSnimkovaniAktivni);
        // Neither the pause, the deletions nor the mode switches changed the running device.
        EXPECT_EQ(video->spusteno, 0);
        o.Act_Konec->trigger();
      },
      snimky);
}

TEST_F(OknoVidea, VideoIsCentredInALargerAreaAndStartsTopLeftInASmallerOne) {
  THX_F_IMG02 okno;
  okno.show();
  // The size is set before the device is chosen, as the placement is worked out from it.
  video->velikost = QSize(640, 480);
  okno.VyberZarizeni(0);
  okno.P_VideoArea->resize(1000, 700);
  const int okraj = okno.P_Video->frameWidth();
  // The frame's border counts on both sides. With a border of 1 the video takes 642 x 482 and
  // starts at (1000 - 642) / 2 = 179 and (700 - 482) / 2 = 109.
  EXPECT_EQ(okno.P_Video->geometry(), QRect((1000 - 640 - 2 * okraj) / 2, (700 - 480 - 2 * okraj) / 2, 640 + 2 * okraj, 480 + 2 * okraj));
  EXPECT_EQ(okno.VideoWindow->geometry(), QRect(okraj, okraj, 640, 480));
  okno.P_VideoArea->resize(500, 300);
  // Centring would give a negative position here, as 500 is less than 640. The corner stays at 0,
  // 0 so that the top left of the picture can be seen.
  EXPECT_EQ(okno.P_Video->pos(), QPoint(0, 0));
}

TEST_F(OknoVidea, DeviceWithoutFramesIsReportedInsteadOfWaitingForEver) {
  // A short limit, so the silent device is given up after 50 ms.
  THX_F_IMG02::CekaniNaSnimekMs() = 50;
  QList<QImage> snimky;
  zachyt(
      [this](THX_F_IMG02 &o) {
        video->posilaSnimky = false;
        o.Act_Fotka->trigger();
        EXPECT_TRUE(o.MD_Pictures.isEmpty());
        // The failed shot leaves the window open, so it still has to be closed.
        o.Act_Konec->trigger();
      },
      snimky);
  THX_F_IMG02::CekaniNaSnimekMs() = 3000;
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Zachycení obrázku z videa"));
}

TEST_F(OknoVidea, WithoutDevicesTheWindowCanOnlyBeClosed) {
  // Cleared before the window is created, because the factory copies the list into the new source.
  zarizeni.clear();
  THX_F_IMG02 okno;
  okno.show();
  EXPECT_EQ(okno.MI_Zarizeni->actions().size(), 1);
  // Refresh has to stay in the empty menu, as it is the way to find a device plugged in later.
  EXPECT_EQ(okno.MI_Zarizeni->actions().first(), okno.Act_AktualizovatZarizeni);
  EXPECT_FALSE(okno.Act_Fotka->isEnabled());
  EXPECT_FALSE(okno.Act_Play->isEnabled());
  EXPECT_FALSE(okno.Act_Pause->isEnabled());
  EXPECT_TRUE(okno.L_BezZarizeni->isVisible());
  EXPECT_TRUE(okno.Act_Konec->isEnabled());
  // A device plugged in later shows up on refresh and starts.
  video->nazvy = {QStringLiteral("USB kamera")};
  okno.Act_AktualizovatZarizeni->trigger();
  EXPECT_EQ(okno.MI_Zarizeni->actions().size(), 3);
  // The refresh starts the first device by itself, without a choice from the menu.
  EXPECT_EQ(video->spusteno, 0);
  EXPECT_TRUE(okno.Act_Fotka->isEnabled());
  EXPECT_FALSE(okno.L_BezZarizeni->isVisible());
}

TEST_F(OknoVidea, QtMultimediaDevicesOfThisComputerAreOffered) {
  // Replaces the fake from SetUp, so the pointer to the fake source stays null in this test.
  hx::ui::tovarnaZdrojeVidea() = hx::ui::vytvorZdrojVideaQt;
  const QList<QCameraDevice> kamery = QMediaDevices::videoInputs();
  THX_F_IMG02 okno;
  okno.show();
  QApplication::processEvents();
  EXPECT_EQ(okno.ACL_Devices.size(), kamery.size());
  // The result depends on the computer: without a camera the notice is checked, with one the text
  // of the first menu entry.
  if (kamery.isEmpty()) {
    EXPECT_FALSE(okno.Act_Fotka->isEnabled());
    EXPECT_TRUE(okno.L_BezZarizeni->isVisible());
    EXPECT_EQ(okno.L_BezZarizeni->text(), QStringLiteral("Nebylo nalezeno žádné video zařízení."));
  } else {
    EXPECT_EQ(okno.ACL_Devices.first()->text(), kamery.first().description());
  }
  okno.Act_Konec->trigger();
}

} // namespace
