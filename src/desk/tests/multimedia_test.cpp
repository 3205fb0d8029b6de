// Tests of the multimedia documentation page: the thumbnails under the workplace rights, PDF documents opened
// outside, the picture windows the page opens and their callbacks, deletion and the veto of an unsaved picture.
#include "desk/HX_U_DESK20.h"

#include "desk/tests/desk_fixture.h"
#include "core/data/multimdok.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/multimedia/HX_U_IMG01.h"
#include "ui/multimedia/HX_U_Images.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

namespace hx::desk::testing {
namespace {

using hx::ui::testing::Odpovedi;

QImage obrazek(int w, int h, QColor barva = Qt::red) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(barva);
  return i;
}

// The pictures are stored as JPEG, which is lossy, so the tests compare sizes and ids but not the
// pixels of such a picture.
QByteArray jpeg(const QImage &i) {
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  i.save(&buf, "JPEG");
  return b;
}

class MultimediaSuite : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    // A failed ASSERT in the base class leaves only that function, so the failure has to be asked
    // for here before the database is used.
    if (HasFatalFailure())
      return;
    // The counts in the tests cover the whole table, so it has to start empty.
    sql(QStringLiteral("delete from MultimDok"));
    pacId = pacientSKartou(QStringLiteral("Malá"), QStringLiteral("Jana"), "605120");
    // The viewer hook is shared by the process. It is kept here and put back in TearDown, because
    // a test may replace it with a lambda that refers to its own locals.
    prohlizec = otevreniVProhlizeci();
  }
  void TearDown() override {
    if (THX_O_Images *r = HX_O_Images)
      while (r->ImageFormsCount() > 0) {
        // Index 0 is taken each time, since deleting a window also takes it off the register and
        // the others move up. The loop relies on that to end.
        THX_F_IMG01 *okno = r->PodejImageForm(0);
        // A null entry cannot be deleted as a window, so it is taken off the register directly and
        // the loop is left.
        if (!okno) {
          r->OdeberImageForm(okno);
          break;
        }
        delete okno;
      }
    zpracuj();
    otevreniVProhlizeci() = prohlizec;
    DeskSuite::TearDown();
  }

  QUuid ulozeny(const QString &typ, const QByteArray &objekt, const QString &datum, const QString &prac = "PRAK",
                const QString &poznamka = {}) {
    // Stores a document past the page and its windows, and returns its id for comparison. An empty
    // type or workplace is written as a database NULL, not as an empty text, so rows of both kinds
    // can be prepared.
    const QUuid id = QUuid::createUuid();
    sql(QStringLiteral("insert into MultimDok (id, pacId, pracoviste, datum, typObjektu, objekt, poznamka) "
                       "values (?, ?, ?, ?, ?, ?, ?)"),
        {id.toString(QUuid::WithoutBraces), pacId, prac.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : prac,
         datum, typ.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : typ, objekt, poznamka});
    return id;
  }

  /// The page for the patient, as the desk hands it the callbacks.
  std::unique_ptr<THX_F_DESK20> strana() {
    return std::unique_ptr<THX_F_DESK20>(stranaPacienta<THX_F_DESK20>(pacId, otevren, QSize(1000, 600)));
  }

  static void vyber(THX_F_DESK20 *s, int i) { s->V_MultimDok->item(i)->setSelected(true); }

  static QList<QUuid> nahledy(const THX_F_DESK20 *s) {
    QList<QUuid> ids;
    for (const RadekMultimDok &r : s->MD_MultimDok)
      ids << r.id;
    return ids;
  }

  static int pocet() {
    QSqlQuery q = sql(QStringLiteral("select count(*) from MultimDok"));
    // A query without a row gives -1, which no real count can equal.
    return q.next() ? q.value(0).toInt() : -1;
  }

  qint32 pacId = 0;
  bool otevren = true;
  std::function<bool(const QUrl &)> prohlizec;
};

TEST_F(MultimediaSuite, ThumbnailsFillTheCellKeepTheRatioAndShowAnIconForDocuments) {
  struct Pripad {
    const char *typ;
    QImage zdroj;
    QSize velikost;
  };
  TRec_MultimDok r;
  // The longer side becomes 180 and the other follows the ratio: 360 x 90 is halved to 180 x 45,
  // and 20 x 40 is enlarged 4.5 times to 90 x 180. A row with an empty type is treated as a
  // picture.
  for (const Pripad &p : {Pripad{"IMG", obrazek(360, 90), {180, 45}}, Pripad{"", obrazek(20, 40), {90, 180}},
                          Pripad{"IMG", obrazek(181, 181), {180, 180}}}) {
    r.typObjektu = QString::fromLatin1(p.typ);
    r.objekt = jpeg(p.zdroj);
    EXPECT_EQ(NahledMultimDok(r).size(), p.velikost) << p.typ << p.zdroj.width();
  }
  r.typObjektu = QStringLiteral("PDF");
  r.objekt = "%PDF-1.4";
  const QImage pdf = NahledMultimDok(r);
  EXPECT_EQ(std::max(pdf.width(), pdf.height()), 180);
  // The icon is scaled to the size of the result, so the comparison holds for whatever ratio the
  // icon has.
  EXPECT_EQ(pdf, IkonaPdf().scaled(pdf.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  r.typObjektu = QStringLiteral("AVI");
  EXPECT_TRUE(NahledMultimDok(r).isNull()) << "another kind has no picture";
}

TEST_F(MultimediaSuite, ListIsInDateOrderWithoutEmptyObjectsAndLimitedToTheUsersWorkplaces) {
  // The later picture is stored first, so the order of insertion cannot pass for the order by
  // date. The row with an empty object, dated between the two, must not appear at all.
  const QUuid pozdejsi = ulozeny("IMG", jpeg(obrazek(50, 50)), "2024-03-02 10:00", "PRAK", "rentgen");
  const QUuid drivejsi = ulozeny("", jpeg(obrazek(50, 50)), "2024-03-01 10:00", "");
  ulozeny("IMG", {}, "2024-03-01 11:00");
  const QUuid jinde = ulozeny("PDF", "%PDF-1.4", "2024-03-03 10:00", "JINE");
  auto s = strana();
  EXPECT_EQ(nahledy(s.get()), (QList<QUuid>{drivejsi, pozdejsi, jinde}));
  EXPECT_EQ(s->V_MultimDok->count(), 3);
  EXPECT_EQ(s->V_MultimDok->item(1)->toolTip(), QStringLiteral("rentgen"));
  // The picture index equals the row's position in the list; the document at position 2 has 2.
  EXPECT_EQ(s->MD_MultimDok.at(2).imgId, 2);
  EXPECT_EQ(s->L_PrehledMultimDok->text(), QStringLiteral("Přehled multimediálních objektů"));
  EXPECT_FALSE(s->Act_MultimDok_Zrus->isEnabled()) << "nothing selected";
  vyber(s.get(), 1);
  EXPECT_EQ(s->Akt_Rec_MultimDok.id, pozdejsi);
  EXPECT_TRUE(s->Act_MultimDok_Zrus->isEnabled());

  // A user whose group may see one workplace only.
  sql("insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktik'), ('JINE', 'Jiné') on conflict (kod) do nothing");
  sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values ('SESTRA', 'OPRPRAC', "
      "'PRAK', 1, 1, 1, 1)");
  sql("insert into UsersOpravneni (username, skupina) values (?, 'SESTRA')", {uzivatel()});
  // From here the rights are checked. The rights object is created after its rows have been
  // inserted, so it finds them whenever it reads them.
  dm->Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = dmopr.get();
  s->AktualizaceKarty();
  // The row without a workplace stays visible to the limited user, and only the one from JINE
  // drops out.
  EXPECT_EQ(nahledy(s.get()), (QList<QUuid>{drivejsi, pozdejsi}));
  EXPECT_EQ(s->Akt_Rec_MultimDok.id, pozdejsi) << "the selection survives the refresh";

  // Without a patient nothing is listed and nothing can be added.
  otevren = false;
  // The same patient is handed over again with the flag for an open card turned off, and the
  // refresh then has to empty the list and the selection.
  predejPacienta(s.get(), pacId, otevren);
  s->AktualizaceKarty();
  EXPECT_EQ(s->V_MultimDok->count(), 0);
  EXPECT_TRUE(s->Akt_Rec_MultimDok.id.isNull());
  EXPECT_FALSE(s->V_MultimDok->isEnabled());
  // The actions are found by the beginning of their object name, so one added later under the same
  // prefix is checked too.
  for (QAction *a : s->findChildren<QAction *>())
    if (a->objectName().startsWith(QStringLiteral("Act_MultimDok_"))) {
      EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
  s->FrameDestroy();
  sql("delete from UsersOpravneni");
  sql("delete from CisOpravneniSkupin where skupina = 'SESTRA'");
}

TEST_F(MultimediaSuite, DocumentOpensInTheDesktopViewerAndAPictureInOneWindowOnly) {
  const QByteArray dokument = "%PDF-1.4\n%fiktivni zprava\n";
  ulozeny("PDF", dokument, "2024-03-01 10:00");
  const QUuid snimek = ulozeny("IMG", jpeg(obrazek(40, 30)), "2024-03-02 10:00");
  QList<QUrl> otevreno;
  // Stands in for the desktop viewer: it notes the address and reports success, so no outside
  // program starts.
  otevreniVProhlizeci() = [&](const QUrl &url) {
    otevreno << url;
    return true;
  };
  auto s = strana();
  vyber(s.get(), 0);
  s->OtevriObjekt();
  ASSERT_EQ(otevreno.size(), 1);
  // The page hands the viewer a local file with the .pdf ending, holding exactly the stored bytes.
  // The test deletes it when done.
  QFile f(otevreno[0].toLocalFile());
  EXPECT_TRUE(f.fileName().endsWith(QStringLiteral(".pdf")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), dokument);
  f.remove();
  EXPECT_EQ(HX_O_Images->ImageFormsCount(), 0) << "no picture window for a document";

  vyber(s.get(), 1);
  s->OtevriObjekt();
  ASSERT_EQ(HX_O_Images->ImageFormsCount(), 1);
  THX_F_IMG01 *okno = HX_O_Images->PodejImageForm(0);
  EXPECT_EQ(okno->Akt_Rec_MultimDok.id, snimek);
  EXPECT_EQ(HX_O_Images->NajdiImageFormImageId(snimek), 0);
  // The second opening finds the window by the id of the picture, so the count stays at 1. The
  // viewer is not called for a picture either.
  s->OtevriObjekt();
  EXPECT_EQ(HX_O_Images->ImageFormsCount(), 1) << "the open window is brought forward";
  EXPECT_EQ(otevreno.size(), 1);
  s->FrameDestroy();
}

TEST_F(MultimediaSuite, PictureSavedInAWindowIsListedSelectedAndAnUnsavedOneKeepsThePatientOpen) {
  auto s = strana();
  // The clipboard is shared with other tests and programs, so it is emptied first. The request
  // must then give a message and a null pointer and leave no window behind.
  QGuiApplication::clipboard()->clear();
  zpracuj();
  EXPECT_EQ(s->NovyObrazek(0), nullptr);
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Chyba dat ve schránce"));
  EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Schránka neobsahuje vhodná data pro načtení obrázku!"));
  EXPECT_EQ(HX_O_Images->ImageFormsCount(), 0);

  QGuiApplication::clipboard()->setImage(obrazek(30, 20, Qt::blue));
  THX_F_IMG01 *okno = s->NovyObrazek(0);
  ASSERT_NE(okno, nullptr);
  // The picture gets into the window only while events are processed, so the test waits for the
  // flag before it goes on.
  ASSERT_TRUE(QTest::qWaitFor([okno] { return okno->JeObrazek; }, 10000));
  // Prepares the answer to the question about the unsaved picture. With No the page refuses to
  // close the patient and the window stays.
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(s->UzavreniPacienta()) << "the unsaved picture refuses to close";
  EXPECT_EQ(HX_O_Images->ImageFormsCount(), 1);
  // The test does not refresh the page itself. The new row and its selection must come through the
  // callback that the page gave to the window.
  okno->UlozitObrazek();
  ASSERT_EQ(s->MD_MultimDok.size(), 1);
  EXPECT_EQ(s->MD_MultimDok[0].pacId, pacId);
  EXPECT_FALSE(s->Akt_Rec_MultimDok.id.isNull());
  EXPECT_EQ(s->Akt_Rec_MultimDok.id, s->MD_MultimDok[0].id);
  EXPECT_TRUE(s->V_MultimDok->item(0)->isSelected());
  // With the picture saved nothing stands in the way, and the window is closed together with the
  // patient. The pointer okno must not be used from here on.
  EXPECT_TRUE(s->UzavreniPacienta());
  EXPECT_EQ(HX_O_Images->ImageFormsCount(), 0);
  s->FrameDestroy();
}

TEST_F(MultimediaSuite, SequentialScanningOpensTheNextScanInANewWindow) {
  auto s = strana();
  // The call only starts a timer of 100 ms, so the next window does not open until the event loop
  // runs, which the wait below provides.
  s->DalsiGrafikaTwain();
  EXPECT_TRUE(s->T_DalsiGrafikaTwain->isActive());
  EXPECT_EQ(s->T_DalsiGrafikaTwain->interval(), 100);
  ASSERT_TRUE(QTest::qWaitFor([] { return HX_O_Images->ImageFormsCount() == 1; }, 10000));
  EXPECT_EQ(HX_O_Images->PodejImageForm(0)->HX_F_IMG01_TypExtNacteniObrazku, HX_F_IMG01_TypExtNacteniObrazkuTWAIN);
  s->FrameDestroy();
}

TEST_F(MultimediaSuite, DeletionAsksRemovesTheRowAndLeavesARowHeldElsewhere) {
  const QUuid a = ulozeny("IMG", jpeg(obrazek(40, 30)), "2024-03-01 10:00");
  ulozeny("IMG", jpeg(obrazek(40, 30)), "2024-03-02 10:00");
  auto s = strana();
  vyber(s.get(), 0);
  // The answers are used up in order. No serves the first attempt and Yes the third, because the
  // second one meets a locked row and must not ask at all.
  odpovedi.odpovedi = {QMessageBox::No, QMessageBox::Yes};
  s->ZrusObjekt();
  EXPECT_EQ(pocet(), 2);
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Zrušení multimediální dokumentace"));
  EXPECT_EQ(odpovedi.zpravy[0].text,
            QStringLiteral("Opravdu si přejete zrušit vybraný objekt multimediální dokumentace?"));
  EXPECT_EQ(odpovedi.zpravy[0].vychozi, QMessageBox::No);

  {
    // A second lock holder keeps the row until the end of this block. The attempt inside reports
    // the lock once and adds no question; after the block the same deletion goes through.
    hx::data::ZamekRadku jiny(db());
    TRec_MultimDok r;
    ASSERT_TRUE(jiny.zamkni([&] { return hx::ui::zamkniMultimDok(db(), a, r); }));
    s->ZrusObjekt();
    EXPECT_EQ(zamceno.size(), 1);
    EXPECT_EQ(odpovedi.zpravy.size(), 1u);
  }
  EXPECT_EQ(pocet(), 2);
  s->ZrusObjekt();
  EXPECT_EQ(pocet(), 1);
  EXPECT_EQ(s->MD_MultimDok.size(), 1);
  // The deleted row was the selected one, and the selection does not move on to the row that
  // remains.
  EXPECT_TRUE(s->Akt_Rec_MultimDok.id.isNull());
  s->FrameDestroy();
}

TEST_F(MultimediaSuite, DeskTabOfThePageIsEnabled) {
  THX_F_DESK01 *okno = desk();
  const int i = zalozka(okno, "Multimediální dokum.");
  // ASSERT stops the test here, since a negative index would make the check of the tab below
  // meaningless.
  ASSERT_GE(i, 0);
  EXPECT_TRUE(okno->TB_Karta->isTabEnabled(i));
  EXPECT_NE(dynamic_cast<THX_F_DESK20 *>(okno->Strana(QStringLiteral("Multimediální dokum."))), nullptr);
}

} // namespace
} // namespace hx::desk::testing
