// Scanning into the picture window through SANE's test backend: sources, one sheet stored as JPEG and
// reopened, a feeder filling several windows, sequential scanning, cancel and a jammed scanner.
#include "ui/multimedia/HX_U_IMG01.h"

#include "core/data/multimdok.h"
#include "ui/multimedia/multimedia.h"
#include "ui/multimedia/obrazek.h"
#include "ui/multimedia/skener.h"

#include "multimedia_fixture.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

using namespace hx::ui::testing;
using hx::ui::DialogSkeneru;

const QString kPrvni = QStringLiteral("Noname frontend-tester (test:0)");
const QString kDruhy = QStringLiteral("Noname frontend-tester (test:1)");

class Skener : public MultimediaSuite {
protected:
  static QStringList polozkyZdroju(THX_F_IMG01 *okno) {
    QStringList s;
    for (QAction *a : okno->MI_TwainZdroje->actions())
      s << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return s;
  }

  /// Presses "Skenovat" in the source's dialog once it shows, after setting its source.
  static void skenuj(const QString &zdroj = {}) {
    poOtevreniDialogu<DialogSkeneru>([zdroj](DialogSkeneru *d) {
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
  spust(okno, "Act_TwainZdroj1");
  EXPECT_EQ(okno->SelectedTwainDevice, 1);
  EXPECT_TRUE(okno->findChild<QAction *>("Act_TwainZdroj1")->isChecked());
  EXPECT_FALSE(okno->findChild<QAction *>("Act_TwainZdroj0")->isChecked());
  spust(okno, "Act_AktualizovatZarizeniTWAIN");
  EXPECT_EQ(polozkyZdroju(okno).size(), 4) << "a refresh replaces the list";
  EXPECT_EQ(okno->SelectedTwainDevice, 1) << "and keeps the chosen source";
  EXPECT_TRUE(okno->Zavri());
  zpracuj();
  EXPECT_EQ(hx::ui::nactiParametrOkna("HX_F_IMG01", "VybranyTwainZdroj"), kDruhy);

  THX_F_IMG01 *dalsi = noveOkno();
  EXPECT_EQ(dalsi->SelectedTwainDevice, 1) << "the stored source";
  delete dalsi;
  hx::ui::ulozParametrOkna("HX_F_IMG01", "VybranyTwainZdroj", "Skener, který už není");
  dalsi = noveOkno();
  EXPECT_EQ(dalsi->SelectedTwainDevice, 0) << "a source that is gone: the first";
}

TEST_F(Skener, WithoutSourcesOnlyTheRefreshIsOffered) {
  nastavSane({});
  THX_F_IMG01 *okno = noveOkno();
  EXPECT_EQ(polozkyZdroju(okno), QStringList({"Aktualizovat"}));
  EXPECT_EQ(okno->SelectedTwainDevice, -1);
  EXPECT_EQ(okno->Act_NacistObrazekTWAIN->text(), QStringLiteral("Načtení z..."));
  EXPECT_FALSE(okno->Act_NacistObrazekTWAIN->isEnabled());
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
  EXPECT_NEAR(sken.width(), 79, 1);
  EXPECT_NEAR(sken.height(), 59, 1);
  EXPECT_EQ(registr->ImageFormsCount(), 1);
  EXPECT_EQ(dalsiSken, 0) << "sequential scanning is off";
  spust(okno, "Act_UlozitObrazek");
  const QUuid id = okno->Akt_Rec_MultimDok.id;
  ASSERT_FALSE(id.isNull());
  TRec_MultimDok rec;
  ASSERT_TRUE(hx::ui::nactiMultimDok(db(), id, rec));
  ASSERT_TRUE(rec.objekt.startsWith("\xFF\xD8\xFF")) << "a JPEG file";
  EXPECT_EQ(rec.pacId, 7);
  delete okno;

  THX_F_IMG01 *znovu = noveOkno();
  TRec_MultimDok otevrit = VratPrazdnyRec_MultimDok();
  otevrit.id = id;
  znovu->DetailObrazek(otevrit);
  ASSERT_TRUE(znovu->JeObrazek);
  ASSERT_EQ(znovu->InBmp.size(), sken.size());
  int odchylka = 0;
  for (int y = 0; y < sken.height(); y += 3)
    for (int x = 0; x < sken.width(); x += 3) {
      const QRgb a = sken.pixel(x, y), b = znovu->InBmp.pixel(x, y);
      odchylka = std::max({odchylka, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    }
  EXPECT_LE(odchylka, 40) << "the colour pattern survives quality 100";
  EXPECT_TRUE(odpovedi.zpravy.empty());
}

TEST_F(Skener, FeederFillsThisWindowAndOneNewWindowPerFurtherSheet) {
  registr->TwainSekvencniSnimkovani = true;
  THX_F_IMG01 *okno = noveOkno();
  skenuj(QStringLiteral("Automatic Document Feeder"));
  spust(okno, "Act_NacistObrazekTWAIN");
  // The test feeder holds ten sheets.
  ASSERT_EQ(registr->ImageFormsCount(), 10);
  for (int i = 0; i < 10; ++i) {
    THX_F_IMG01 *o = registr->PodejImageForm(i);
    EXPECT_TRUE(o->JeObrazek) << i;
    EXPECT_EQ(o->TypOperace, OperaceNovy) << i;
  }
  EXPECT_EQ(registr->PodejImageForm(0), okno);
  EXPECT_EQ(dalsiSken, 1) << "the completed scan asks the desk for the next one";
  // The further windows answer the desk as this one does.
  spust(registr->PodejImageForm(9), "Act_UlozitObrazek");
  EXPECT_EQ(obnoveno.size(), 1);
  EXPECT_EQ(pocetRadku(), 1);
}

TEST_F(Skener, CancelledScanEndsTheSequenceAndClosesAnExtraWindow) {
  registr->TwainSekvencniSnimkovani = true;
  THX_F_IMG01 *prvni = noveOkno();
  prvni->NovyObrazek(ctyriBarvy());
  THX_F_IMG01 *druhe = noveOkno();
  const QPointer<THX_F_IMG01> hlidane(druhe);
  // As the desk opens the next window of a sequence: the scan starts once the window is shown.
  poOtevreniDialogu<DialogSkeneru>([](DialogSkeneru *d) { d->B_Zrusit->click(); });
  druhe->ExtNactiObrazek(HX_F_IMG01_TypExtNacteniObrazkuTWAIN);
  EXPECT_TRUE(QTest::qWaitFor([&] { return hlidane.isNull(); }, 5000));
  EXPECT_EQ(registr->ImageFormsCount(), 1);
  EXPECT_EQ(registr->PodejImageForm(0), prvni);
  EXPECT_EQ(dalsiSken, 0);

  // The only window stays open after a cancel.
  poOtevreniDialogu<DialogSkeneru>([](DialogSkeneru *d) { d->B_Zrusit->click(); });
  spust(prvni, "Act_NacistObrazekTWAIN");
  EXPECT_EQ(registr->ImageFormsCount(), 1);
  EXPECT_TRUE(prvni->JeObrazek) << "the previous picture stays";
}

TEST_F(Skener, JammedScannerIsReportedAndThePreviousPictureStays) {
  nastavSane({QStringLiteral("test")}, QStringLiteral("read-status-code \"SANE_STATUS_JAMMED\""));
  THX_F_IMG01 *okno = noveOkno();
  okno->NovyObrazek(ctyriBarvy());
  skenuj();
  spust(okno, "Act_NacistObrazekTWAIN");
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Chyba při načtení z TWAIN zdroje"));
  EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Při pokusu o načtení obrázku z %1 došlo k chybě!\n"
                                                    "V podavači skeneru uvízl papír.")
                                         .arg(kPrvni));
  EXPECT_EQ(odpovedi.zpravy[0].ikona, QMessageBox::Critical);
  EXPECT_EQ(okno->InBmp.size(), QSize(40, 20));
  EXPECT_EQ(registr->ImageFormsCount(), 1);
}

} // namespace
