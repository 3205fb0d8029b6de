// Scanning into the picture window: SANE's test backend for the sources and one whole sheet stored as
// JPEG and reopened; an in-process scanner for the feeder filling several windows, cancels in the middle
// of a sheet and a jammed sheet, which the test backend's reader thread does not survive reliably.
#include "ui/multimedia/HX_U_IMG01.h"

#include "core/data/multimdok.h"
#include "ui/multimedia/multimedia.h"
#include "ui/multimedia/obrazek.h"
#include "ui/multimedia/skener.h"
#include "ui/multimedia/skladani_stranky.h"

#include "falesny_skener.h"
#include "multimedia_fixture.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

using namespace hx::ui::testing;
using hx::ui::DialogSkeneru;

// The texts under which the test backend's two sources appear in the menu. The same text is stored
// as the chosen source, so the tests compare whole strings.
const QString kPrvni = QStringLiteral("Noname frontend-tester (test:0)");
const QString kDruhy = QStringLiteral("Noname frontend-tester (test:1)");

class Skener : public MultimediaSuite {
protected:
  // Flattens the source menu into a list of captions with "-" for a separator, so that one
  // comparison checks content, order and grouping together.
  static QStringList polozkyZdroju(THX_F_IMG01 *okno) {
    QStringList s;
    for (QAction *a : okno->MI_TwainZdroje->actions())
      s << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return s;
  }

  /// Presses "Skenovat" in the source's dialog once it shows, after setting its source.
  static void skenuj(const QString &zdroj = {}) {
    // Must be called before the action that opens the dialog: it only registers what to do once
    // the dialog shows, and the tests read the result of the scan right after triggering the
    // action.
    poOtevreniDialogu<DialogSkeneru>([zdroj](DialogSkeneru *d) {
      // An empty name leaves the source the dialog has chosen itself.
      if (!zdroj.isEmpty())
        d->CB_Zdroj->setCurrentText(zdroj);
      d->B_Skenovat->click();
    });
  }
};

TEST_F(Skener, SourcesAreListedWithTheirProductNamesAndTheStoredOneIsChosen) {
  THX_F_IMG01 *okno = noveOkno();
  EXPECT_EQ(polozkyZdroju(okno), QStringList({"Aktualizovat", "-", kPrvni, kDruhy}));
  EXPECT_EQ(okno->SelectedTwainDevice, 0);
  EXPECT_EQ(okno->Act_NacistObrazekTWAIN->text(), QStringLiteral("Načtení z ") + kPrvni);
  EXPECT_TRUE(okno->Act_NacistObrazekTWAIN->isEnabled());
  // The number in the action's name is the source's index in the list, counted from 0, so this
  // picks the second source.
  spust(okno, "Act_TwainZdroj1");
  EXPECT_EQ(okno->SelectedTwainDevice, 1);
  EXPECT_TRUE(okno->findChild<QAction *>("Act_TwainZdroj1")->isChecked());
  EXPECT_FALSE(okno->findChild<QAction *>("Act_TwainZdroj0")->isChecked());
  spust(okno, "Act_AktualizovatZarizeniTWAIN");
  EXPECT_EQ(polozkyZdroju(okno).size(), 4) << "a refresh replaces the list";
  EXPECT_EQ(okno->SelectedTwainDevice, 1) << "and keeps the chosen source";
  // The choice is looked up after the window has closed and the pending events have run; the
  // stored value is the source's name and not its index.
  EXPECT_TRUE(okno->Zavri());
  zpracuj();
  EXPECT_EQ(hx::ui::nactiParametrOkna("HX_F_IMG01", "VybranyTwainZdroj"), kDruhy);

  THX_F_IMG01 *dalsi = noveOkno();
  EXPECT_EQ(dalsi->SelectedTwainDevice, 1) << "the stored source";
  delete dalsi;
  // A stored name that matches none of the listed sources must fall back to index 0 and not leave
  // the window without a source.
  hx::ui::ulozParametrOkna("HX_F_IMG01", "VybranyTwainZdroj", "Skener, který už není");
  dalsi = noveOkno();
  EXPECT_EQ(dalsi->SelectedTwainDevice, 0) << "a source that is gone: the first";
}

TEST_F(Skener, WithoutSourcesOnlyTheRefreshIsOffered) {
  // The sources are taken away before the window is created, since the assertions look at the list
  // the new window starts with.
  nastavSane({});
  THX_F_IMG01 *okno = noveOkno();
  EXPECT_EQ(polozkyZdroju(okno), QStringList({"Aktualizovat"}));
  EXPECT_EQ(okno->SelectedTwainDevice, -1);
  EXPECT_EQ(okno->Act_NacistObrazekTWAIN->text(), QStringLiteral("Načtení z..."));
  EXPECT_FALSE(okno->Act_NacistObrazekTWAIN->isEnabled());
  // Called directly because triggering a disabled action does nothing. The method itself has to
  // cope with the index -1 and leave the window without a picture.
  okno->NactiObrazekTwain();
  EXPECT_FALSE(okno->JeObrazek);
}

TEST_F(Skener, ScannedSheetIsStoredAsJpegAndReopened) {
  THX_F_IMG01 *okno = noveOkno();
  skenuj();
  spust(okno, "Act_NacistObrazekTWAIN");
  ASSERT_TRUE(okno->JeObrazek);
  EXPECT_EQ(okno->TypOperace, OperaceNovy);
  EXPECT_FALSE(okno->TwainAcquireCancelled);
  // 40 x 30 mm at 50 dpi.
  const QImage sken = okno->InBmp;
  // 40 mm / 25.4 x 50 dpi is 78.7 and 30 mm gives 59.1, hence 79 x 59 pixels with one pixel of
  // room for rounding.
  EXPECT_NEAR(sken.width(), 79, 1);
  EXPECT_NEAR(sken.height(), 59, 1);
  EXPECT_EQ(registr->ImageFormsCount(), 1);
  EXPECT_EQ(dalsiSken, 0) << "sequential scanning is off";
  spust(okno, "Act_UlozitObrazek");
  // The id is read after the save, and the test needs it to find the stored row and to reopen it.
  const QUuid id = okno->Akt_Rec_MultimDok.id;
  ASSERT_FALSE(id.isNull());
  TRec_MultimDok rec;
  ASSERT_TRUE(hx::ui::nactiMultimDok(db(), id, rec));
  // FF D8 FF: the start marker and the first byte of the marker after it.
  ASSERT_TRUE(rec.objekt.startsWith("\xFF\xD8\xFF")) << "a JPEG file";
  EXPECT_EQ(rec.pacId, 7);
  // The scanning window goes away first, so the second window cannot take the picture from it.
  // `sken` is a copy and stays valid for the comparison.
  delete okno;

  THX_F_IMG01 *znovu = noveOkno();
  TRec_MultimDok otevrit = VratPrazdnyRec_MultimDok();
  // Only the id is filled in, so the picture shown below has to come from the stored row.
  otevrit.id = id;
  znovu->DetailObrazek(otevrit);
  ASSERT_TRUE(znovu->JeObrazek);
  ASSERT_EQ(znovu->InBmp.size(), sken.size());
  int odchylka = 0;
  // Every third pixel in both directions is enough to compare the pattern: about 27 x 20 = 540
  // points on a 79 x 59 sheet.
  for (int y = 0; y < sken.height(); y += 3)
    for (int x = 0; x < sken.width(); x += 3) {
      const QRgb a = sken.pixel(x, y), b = znovu->InBmp.pixel(x, y);
      odchylka = std::max({odchylka, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    }
  // The limit applies to the worst single channel of the sampled points and not to an average, so
  // one wrong patch is enough to fail.
  EXPECT_LE(odchylka, 40) << "the colour pattern survives quality 100";
  EXPECT_TRUE(odpovedi.zpravy.empty());
}

TEST_F(Skener, CancelledScanEndsTheSequenceAndClosesAnExtraWindow) {
  registr->TwainSekvencniSnimkovani = true;
  // The first window already holds a picture and the second is still empty, which is the state in
  // the middle of a sequence.
  THX_F_IMG01 *prvni = noveOkno();
  prvni->NovyObrazek(ctyriBarvy());
  THX_F_IMG01 *druhe = noveOkno();
  // The second window is expected to delete itself. The guarded pointer turns null then, whereas
  // `druhe` would dangle and must not be used after the wait.
  const QPointer<THX_F_IMG01> hlidane(druhe);
  // As the desk opens the next window of a sequence: the scan starts once the window is shown.
  poOtevreniDialogu<DialogSkeneru>([](DialogSkeneru *d) { d->B_Zrusit->click(); });
  druhe->ExtNactiObrazek(HX_F_IMG01_TypExtNacteniObrazkuTWAIN);
  // Closing happens through the event loop, so the test runs events until the window is gone, for
  // at most 5 seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return hlidane.isNull(); }, 5000));
  EXPECT_EQ(registr->ImageFormsCount(), 1);
  EXPECT_EQ(registr->PodejImageForm(0), prvni);
  // A cancel must not ask the desk for another scan although sequential scanning is on.
  EXPECT_EQ(dalsiSken, 0);

  // The only window stays open after a cancel.
  poOtevreniDialogu<DialogSkeneru>([](DialogSkeneru *d) { d->B_Zrusit->click(); });
  spust(prvni, "Act_NacistObrazekTWAIN");
  EXPECT_EQ(registr->ImageFormsCount(), 1);
  EXPECT_TRUE(prvni->JeObrazek) << "the previous picture stays";
}

TEST_F(Skener, CancelAskedForBeforeTheScanBeganEndsItAtOnce) {
  // Works on the device itself, without a window or dialog, so that the order of cancel and scan
  // is fixed and does not depend on threads.
  std::unique_ptr<hx::ui::SpravceSkeneru> spravce = hx::ui::SpravceSkeneru::vytvor();
  QString chyba;
  std::unique_ptr<hx::ui::ZarizeniSkeneru> zarizeni = spravce->otevri("test:0", &chyba);
  ASSERT_TRUE(zarizeni) << chyba.toStdString();
  // As when "Zrušit" is pressed before the scanning thread has got as far as the source.
  zarizeni->zrus();
  int stran = 0;
  // An earlier cancel has to be remembered: a scan that cleared the request at its start would
  // deliver pages here.
  EXPECT_EQ(zarizeni->skenuj([&](const QImage &) { ++stran; }, &chyba), hx::ui::KonecSkenu::Zruseno);
  EXPECT_EQ(stran, 0);
}

/// The picture window over the in-process scanner instead of SANE.
class FalesnySken : public Skener {
protected:
  // The factory is replaced after the base set-up and before any test creates a window. The lambda
  // keeps its own shared pointer to the state, so scanners made later see the same object as the
  // test.
  void SetUp() override {
    Skener::SetUp();
    if (HasFatalFailure())
      return;
    hx::ui::SpravceSkeneru::nastavTovarnu([s = stav] { return std::make_unique<FalesnySpravce>(s); });
  }
  // The held line is released first, then the windows are deleted by the base class, and the
  // factory is cleared last, so that the next suite does not get this scanner.
  void TearDown() override {
    // A held sheet that a failed test left behind must not keep the scanning thread.
    stav->pust();
    Skener::TearDown();
    hx::ui::SpravceSkeneru::nastavTovarnu({});
  }

  /// Presses "Skenovat" once the dialog shows; with `zrusit`, presses "Zrušit" once the scan stands on
  /// the held line, noting what the dialog shows meanwhile.
  void skenujFalesne(const QString &zdroj, bool zrusit) {
    poOtevreniDialogu<DialogSkeneru>([this, zdroj, zrusit](DialogSkeneru *d) {
      d->CB_Zdroj->setCurrentText(zdroj);
      // The watch is set up before the click that starts the scan below. Its condition comes true
      // while the scan stands on the held line; the last function releases the line so that the
      // scan can end.
      if (zrusit)
        kdyz([this] { return stav->stoji(); },
             [this, d] {
               // The text and the button are noted before the cancel and `poZruseni` right after
               // it, because the dialog is gone by the time the test can compare them.
               behemSkenu = {d->L_Stav->text(), d->B_Skenovat->isEnabled() ? "zapnuto" : "vypnuto"};
               d->B_Zrusit->click();
               poZruseni = d->L_Stav->text();
             },
             [this] { stav->pust(); });
      d->B_Skenovat->click();
    });
  }

  // Shared by the test, the factory and the scanners it makes: the test sets what should happen
  // and reads the counters back from it.
  std::shared_ptr<StavFalesnehoSkeneru> stav = std::make_shared<StavFalesnehoSkeneru>();
  QStringList behemSkenu;
  QString poZruseni;
};

TEST_F(FalesnySken, FeederFillsThisWindowAndOneNewWindowPerFurtherSheet) {
  registr->TwainSekvencniSnimkovani = true;
  THX_F_IMG01 *okno = noveOkno();
  EXPECT_EQ(okno->Act_NacistObrazekTWAIN->text(), QStringLiteral("Načtení z ") + kFalesnyProdukt);
  skenujFalesne(QStringLiteral("Automatic Document Feeder"), false);
  spust(okno, "Act_NacistObrazekTWAIN");
  // The feeder gives three sheets: the first goes to the window that started the scan, the other
  // two each open a window of their own.
  ASSERT_EQ(registr->ImageFormsCount(), 3);
  EXPECT_EQ(registr->PodejImageForm(0), okno);
  for (int i = 0; i < 3; ++i) {
    THX_F_IMG01 *o = registr->PodejImageForm(i);
    EXPECT_TRUE(o->JeObrazek) << i;
    EXPECT_EQ(o->TypOperace, OperaceNovy) << i;
    EXPECT_EQ(o->InBmp.size(), QSize(kSirkaListu, kVyskaListu)) << i;
    // The pixel lies on the last row, so it proves that the sheet arrived down to its end as well
    // as which sheet it is.
    EXPECT_EQ(o->InBmp.pixel(kSirkaListu / 2, kVyskaListu - 1), barvaListu(i)) << "the sheets in their order";
  }
  // One request for the whole scan, not one per sheet.
  EXPECT_EQ(dalsiSken, 1) << "the completed scan asks the desk for the next one";
  EXPECT_EQ(stav->otevrenychZdroju, 0) << "the source is closed once the scan is done";
  // The further windows answer the desk as this one does.
  spust(registr->PodejImageForm(2), "Act_UlozitObrazek");
  // Saving in the third window reaches the refresh set on the first one, so the callbacks were
  // passed on to the windows the feeder opened.
  EXPECT_EQ(obnoveno.size(), 1);
  EXPECT_EQ(pocetRadku(), 1);
}

TEST_F(FalesnySken, CancelKeepsOnlyTheSheetsCompleteBeforeIt) {
  struct Pripad {
    const char *zdroj;
    // The index, from 0, of the sheet on which the scan is held. With 1 in the feeder, sheet 0 is
    // complete and sheet 1 has begun: one is kept and two were taken.
    int zadrzetList;
    int ponechano; ///< windows with a scanned sheet
    int zahajeno;  ///< sheets taken from the source
    const char *stavBehem;
  };
  for (const Pripad &c : {Pripad{"Flatbed", 0, 0, 1, "Probíhá skenování…"},
                          Pripad{"Automatic Document Feeder", 1, 1, 2, "Naskenováno stran: 1"}}) {
    SCOPED_TRACE(c.zdroj);
    stav->zadrzetList = c.zadrzetList;
    // Both cases run on the same state object, so the counter from the flatbed must not add to the
    // feeder's.
    stav->zahajenychListu = 0;
    THX_F_IMG01 *okno = noveOkno();
    // Gives the window a 40 x 20 picture beforehand, whose size differs from a sheet's, so that a
    // kept picture can be told from a scanned one.
    okno->NovyObrazek(ctyriBarvy());
    skenujFalesne(QString::fromLatin1(c.zdroj), true);
    spust(okno, "Act_NacistObrazekTWAIN");
    EXPECT_EQ(behemSkenu, QStringList({QString::fromUtf8(c.stavBehem), QStringLiteral("vypnuto")}));
    EXPECT_EQ(poZruseni, QStringLiteral("Skenování se ruší…"));
    EXPECT_EQ(stav->zahajenychListu, c.zahajeno) << "no sheet is taken after the cancel";
    ASSERT_EQ(registr->ImageFormsCount(), 1);
    // With no complete sheet the scan counts as cancelled; one complete sheet is enough to make it
    // a result, even though the user pressed the same button.
    if (c.ponechano == 0) {
      EXPECT_TRUE(okno->TwainAcquireCancelled);
      EXPECT_EQ(okno->InBmp.size(), QSize(40, 20)) << "the previous picture stays";
    } else {
      EXPECT_FALSE(okno->TwainAcquireCancelled) << "the sheets before the cancel are a result";
      EXPECT_EQ(okno->InBmp.pixel(0, kVyskaListu - 1), barvaListu(0)) << "the first sheet, whole";
    }
    EXPECT_EQ(dalsiSken, 0) << "sequential scanning is off";
    EXPECT_EQ(stav->otevrenychZdroju, 0);
    EXPECT_TRUE(odpovedi.zpravy.empty());
    // The next case expects exactly one window in the register, so this one is removed and its
    // pending events are run first.
    delete okno;
    zpracuj();
  }
}

TEST_F(FalesnySken, JammedSheetIsReportedAndThePreviousPictureStays) {
  // The driver's text is expected unchanged as the second line of the message, below the sentence
  // that names the source.
  stav->chybaListu = QStringLiteral("V podavači skeneru uvízl papír.");
  THX_F_IMG01 *okno = noveOkno();
  okno->NovyObrazek(ctyriBarvy());
  skenujFalesne(QStringLiteral("Flatbed"), false);
  spust(okno, "Act_NacistObrazekTWAIN");
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Chyba při načtení z TWAIN zdroje"));
  EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Při pokusu o načtení obrázku z %1 došlo k chybě!\n"
                                                    "V podavači skeneru uvízl papír.")
                                         .arg(kFalesnyProdukt));
  EXPECT_EQ(odpovedi.zpravy[0].ikona, QMessageBox::Critical);
  // The 40 x 20 picture set at the start is still there, and no extra window was opened for the
  // failed sheet.
  EXPECT_EQ(okno->InBmp.size(), QSize(40, 20));
  EXPECT_EQ(registr->ImageFormsCount(), 1);
  EXPECT_EQ(stav->otevrenychZdroju, 0);
}

// What a driver says of its frames is checked before its bytes are read: a line shorter than its pixels need
// is refused instead of read beyond the data; a line that holds exactly its pixels makes the picture.
TEST(SkladaniStranky, LinesShorterThanTheirPixelsAreRefusedAndExactOnesMakeThePicture) {
  struct Pripad {
    SANE_Frame format;
    int hloubka, bodu, bajtu;
    bool prijato;
  };
  // Ten pixels need 30 bytes in 8-bit RGB, 20 in 16-bit grey and 2 in 1-bit grey (10 bits rounded
  // up to whole bytes). Each exact value stands beside one that is too short.
  const Pripad pripady[] = {
      {SANE_FRAME_RGB, 8, 10, 10, false}, {SANE_FRAME_RGB, 8, 10, 29, false}, {SANE_FRAME_RGB, 8, 10, 30, true},
      {SANE_FRAME_GRAY, 16, 10, 19, false}, {SANE_FRAME_GRAY, 16, 10, 20, true}, {SANE_FRAME_GRAY, 1, 10, 1, false},
      {SANE_FRAME_GRAY, 1, 10, 2, true},
  };
  for (const Pripad &c : pripady) {
    SCOPED_TRACE(::testing::Message() << int(c.format) << "/" << c.hloubka << " bits, " << c.bodu << " pixels in "
                                      << c.bajtu << " bytes");
    SANE_Parameters p{};
    p.format = c.format;
    // A single frame makes the whole page, so the picture can be asked for after one call.
    p.last_frame = SANE_TRUE;
    p.depth = c.hloubka;
    p.pixels_per_line = c.bodu;
    p.bytes_per_line = c.bajtu;
    p.lines = 4;
    hx::ui::SkladaniStranky s;
    QString chyba;
    // The data holds four lines of the declared length, so what is refused is the line length
    // against the pixel count and not a lack of data.
    EXPECT_EQ(s.pridej(p, QByteArray(4 * c.bajtu, char(0x7f)), &chyba), c.prijato) << chyba.toStdString();
    if (c.prijato)
      EXPECT_EQ(s.obrazek().size(), QSize(c.bodu, 4));
    else
      EXPECT_EQ(chyba, QStringLiteral("Skener posílá řádky kratší, než kolik ohlásil obrazových bodů."));
  }
}

} // namespace
