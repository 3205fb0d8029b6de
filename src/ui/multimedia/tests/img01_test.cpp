// The multimedia documentation window on the database: new pictures and edits saved as JPEG, the row
// lock, the first version, zoom, the close question, clipboard, export and the window register.
#include "ui/multimedia/HX_U_IMG01.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/multimedia/HX_U_IMG02.h"
#include "ui/richtext/HX_U_RichView.h"
#include "ui/infra/VkDateEdit.h"
#include "core/data/multimdok.h"
#include "ui/multimedia/obrazek.h"

#include "falesne_video.h"
#include "multimedia_fixture.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QImageReader>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

namespace {

using namespace hx::ui::testing;

// Adds stored documents to the suite. ulozenyObrazek goes through the window's own save action, so
// the row under test has the shape the program writes, and otevri shows a row in a fresh window.
// Checks on the table use radek, which reads the row again instead of believing the window's
// fields.
class OknoObrazku : public MultimediaSuite {
protected:
  /// A stored picture of patient 7 as the window saves it, with its note.
  QUuid ulozenyObrazek(const QImage &obrazek, const QString &poznamka = QStringLiteral("Pravá ruka")) {
    THX_F_IMG01 *okno = noveOkno();
    okno->NovyObrazek(obrazek);
    // The fixed date is what later tests compare with, both after opening the row and after an
    // undone change.
    okno->E_Datum->setDatum(TDateTime::fromDate(2024, 3, 5));
    okno->HX_FR_RichView->SetContentPlainText(poznamka);
    spust(okno, "Act_UlozitObrazek");
    // The id is copied out first because Akt_Rec_MultimDok goes away with the window.
    const QUuid id = okno->Akt_Rec_MultimDok.id;
    delete okno;
    return id;
  }

  static TRec_MultimDok radek(const QUuid &id) {
    TRec_MultimDok rec;
    // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded
    // here and the caller goes on with whatever the record holds.
    EXPECT_TRUE(hx::ui::nactiMultimDok(db(), id, rec));
    return rec;
  }

  THX_F_IMG01 *otevri(const QUuid &id) {
    THX_F_IMG01 *okno = noveOkno();
    TRec_MultimDok rec = VratPrazdnyRec_MultimDok();
    // Only the id is filled in. The date, note and picture checked after opening therefore have to
    // come from the window's own read of the database.
    rec.id = id;
    // The register keeps its own link from window to id, the one NajdiImageFormImageId searches.
    registr->SetImageId(okno, id);
    okno->DetailObrazek(rec);
    return okno;
  }
};

// Follows one new picture from the unsaved state to the stored row. The asterisk in the title,
// TypOperace and the enabled save action have to change together when the save succeeds.
TEST_F(OknoObrazku, NewPictureIsStoredAsJpegWithItsFirstVersionAndNote) {
  THX_F_IMG01 *okno = noveOkno();
  okno->NovyObrazek(ctyriBarvy());
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Multimediální dokumentace *"));
  EXPECT_EQ(okno->TypOperace, OperaceNovy);
  EXPECT_TRUE(okno->Act_UlozitObrazek->isEnabled());
  okno->E_Datum->setDatum(TDateTime::fromDate(2024, 3, 5));
  okno->HX_FR_RichView->SetContentPlainText(QStringLiteral("Otok levého kotníku"));
  spust(okno, "Act_UlozitObrazek");

  // A null id would mean that nothing was stored, and the row checks below would have no row to
  // read.
  ASSERT_FALSE(okno->Akt_Rec_MultimDok.id.isNull());
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Multimediální dokumentace"));
  EXPECT_EQ(okno->TypOperace, OperaceDetail);
  EXPECT_FALSE(okno->Act_UlozitObrazek->isEnabled());
  EXPECT_EQ(obnoveno, QList<QUuid>{okno->Akt_Rec_MultimDok.id}) << "the desk page shows the new document";
  // The register answers with a position counted from 0, so the only window is 0; not found is -1.
  EXPECT_EQ(registr->NajdiImageFormImageId(okno->Akt_Rec_MultimDok.id), 0);

  const TRec_MultimDok rec = radek(okno->Akt_Rec_MultimDok.id);
  EXPECT_EQ(rec.pacId, 7);
  EXPECT_EQ(rec.pracoviste, QStringLiteral("PRAK"));
  EXPECT_EQ(rec.datum, TDateTime::fromDate(2024, 3, 5));
  EXPECT_TRUE(rec.typObjektu.isEmpty());
  // The note is kept in the RTF column alone, and the plain text column stays empty.
  EXPECT_TRUE(rec.poznamka.isEmpty());
  EXPECT_TRUE(rec.poznamkaRTF.startsWith(QStringLiteral("{\\rtf")));
  // At the first save the current picture and the first version are the same bytes. They part only
  // when a later edit is saved.
  EXPECT_EQ(rec.objekt, rec.puvodniObjekt);
  // JPEG loses detail, so the decoded picture is compared by size and not pixel by pixel.
  EXPECT_EQ(hx::ui::dekodujJpeg(rec.objekt).size(), QSize(40, 20));
  EXPECT_TRUE(zamceno.isEmpty());
  EXPECT_TRUE(odpovedi.zpravy.empty());
}

// An edit of a stored row takes the lock at the first change, not on opening, and saving replaces
// objekt while puvodniObjekt keeps its bytes.
TEST_F(OknoObrazku, EditOfAStoredPictureLocksTheRowAndKeepsTheFirstVersion) {
  const QUuid id = ulozenyObrazek(ctyriBarvy());
  // Read before the edit, so that the first version can be compared byte for byte after the save.
  const QByteArray prvni = radek(id).objekt;
  THX_F_IMG01 *okno = otevri(id);
  ASSERT_TRUE(okno->JeObrazek);
  EXPECT_EQ(okno->TypOperace, OperaceDetail);
  EXPECT_EQ(okno->E_Datum->Datum(), TDateTime::fromDate(2024, 3, 5));
  EXPECT_EQ(okno->HX_FR_RichView->GetContentPlainText().trimmed(), QStringLiteral("Pravá ruka"));
  EXPECT_FALSE(okno->Act_UlozitObrazek->isEnabled());

  spust(okno, "Act_OtocitVpravo");
  EXPECT_EQ(okno->TypOperace, OperaceOprava);
  // A quarter turn swaps the sides: 40 x 20 becomes 20 x 40.
  EXPECT_EQ(okno->InBmp.size(), QSize(20, 40));
  EXPECT_EQ(okno->IV_Obrazek->obrazek().size(), QSize(20, 40)) << "the view shows the turned picture";
  // Another workstation cannot take the row while the window edits it.
  {
    // The inner block ends this transaction before the window saves, so it cannot get in the way
    // of the save.
    hx::data::Transakce cizi(db());
    QSqlQuery q(db());
    // With nowait the statement fails at once on a held row. A plain "for update" would wait for a
    // window that runs in this same thread and could never let go.
    EXPECT_FALSE(q.exec(QStringLiteral("select id from MultimDok where id = '%1' for update nowait").arg(id.toString(QUuid::WithoutBraces))));
  }
  spust(okno, "Act_UlozitObrazek");
  EXPECT_EQ(okno->TypOperace, OperaceDetail);
  const TRec_MultimDok po = radek(id);
  EXPECT_EQ(hx::ui::dekodujJpeg(po.objekt).size(), QSize(20, 40));
  // Compared as bytes: decoding and encoding the first version again during the save would already
  // show up here.
  EXPECT_EQ(po.puvodniObjekt, prvni) << "the first version stays as stored";
  // Saving an edit updates the row and adds none.
  EXPECT_EQ(pocetRadku(), 1);

  // Back to the first version after further turns.
  spust(okno, "Act_OtocitVlevo");
  spust(okno, "Act_OtocitVlevo");
  EXPECT_EQ(okno->TypOperace, OperaceOprava);
  // Two left turns take 20 x 40 to 40 x 20 and back to 20 x 40. The size 40 x 20 after the next
  // action is thus the first version's and no leftover of the turns.
  EXPECT_EQ(okno->InBmp.size(), QSize(20, 40));
  spust(okno, "Act_NavratKPuvodnimuObrazku");
  EXPECT_EQ(okno->InBmp.size(), QSize(40, 20));
  // The picture has been through JPEG, so the red corner is tested with limits instead of an exact
  // colour.
  EXPECT_GT(qRed(okno->InBmp.pixel(2, 2)), 180);
  EXPECT_LT(qGreen(okno->InBmp.pixel(2, 2)), 80) << "red again in the top-left corner";
  EXPECT_TRUE(zamceno.isEmpty());
}

// A refused lock has to leave the window as if nothing was tried: same mode, title, pixels and
// date. The same edit has to work once the row is free.
TEST_F(OknoObrazku, RowHeldByAnotherUserLeavesPictureAndDateAsTheyWere) {
  const QUuid id = ulozenyObrazek(ctyriBarvy());
  THX_F_IMG01 *okno = otevri(id);
  hx::data::Transakce cizi(db());
  QSqlQuery zamek(db());
  // The lock lasts until cizi.commit() below, so both attempts in between meet a held row.
  ASSERT_TRUE(zamek.exec(QStringLiteral("select id from MultimDok where id = '%1' for update").arg(id.toString(QUuid::WithoutBraces))));

  spust(okno, "Act_Negativ");
  EXPECT_EQ(zamceno.size(), 1);
  EXPECT_EQ(okno->TypOperace, OperaceDetail);
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Multimediální dokumentace"));
  EXPECT_GT(qRed(okno->InBmp.pixel(2, 2)), 180) << "no negative was made";

  // Setting the date counts as an edit too, so it asks for the row lock and is refused the same
  // way.
  okno->E_Datum->setDatum(TDateTime::fromDate(2024, 4, 1));
  // Exactly one more notice: putting the old date back must not count as another edit and report
  // the lock again.
  EXPECT_EQ(zamceno.size(), 2);
  EXPECT_EQ(okno->E_Datum->Datum(), TDateTime::fromDate(2024, 3, 5)) << "the changed date is undone";
  // Ends the other transaction and frees the row for the second attempt.
  cizi.commit();

  spust(okno, "Act_Negativ");
  EXPECT_EQ(okno->TypOperace, OperaceOprava);
  // A negative turns each channel v into 255 - v, so a red above 180 comes out below 75.
  EXPECT_LT(qRed(okno->InBmp.pixel(2, 2)), 80);
}

// A random id stands for a row that is gone by the time the window asks for it. The window opens
// without a picture, keeps the picture actions off and shows no message.
TEST_F(OknoObrazku, DocumentDeletedMeanwhileOpensEmpty) {
  THX_F_IMG01 *okno = otevri(QUuid::createUuid());
  EXPECT_FALSE(okno->JeObrazek);
  EXPECT_TRUE(okno->IV_Obrazek->obrazek().isNull());
  EXPECT_FALSE(okno->Act_ExportovatObrazek->isEnabled());
  EXPECT_FALSE(okno->Act_OtocitVlevo->isEnabled());
  EXPECT_TRUE(odpovedi.zpravy.empty());
}

TEST_F(OknoObrazku, ZoomStepsUpAndDownAroundFullSize) {
  THX_F_IMG01 *okno = noveOkno();
  spust(okno, "Act_LupaPlus");
  // InVelikost counts zoom steps, and 0 is the starting size. A step taken here would carry over
  // to the next picture.
  EXPECT_EQ(okno->InVelikost, 0) << "no zoom without a picture";
  okno->NovyObrazek(ctyriBarvy());
  spust(okno, "Act_LupaPlus");
  spust(okno, "Act_LupaPlus");
  EXPECT_DOUBLE_EQ(okno->IV_Obrazek->meritko(), 3.0);
  // The view grows with the scale: 3 x 40 = 120 and 3 x 20 = 60.
  EXPECT_EQ(okno->IV_Obrazek->size(), QSize(120, 60));
  for (int i = 0; i < 5; ++i)
    spust(okno, "Act_LupaMinus");
  // Two steps up and five down end three steps below the start. A quarter of 40 x 20 is the 10 x 5
  // checked next.
  EXPECT_DOUBLE_EQ(okno->IV_Obrazek->meritko(), 0.25);
  EXPECT_EQ(okno->IV_Obrazek->size(), QSize(10, 5));
}

// Zavri returns false and keeps the window when the user says No. On Yes it returns true, and the
// window leaves the register and is deleted.
TEST_F(OknoObrazku, ClosingAnUnsavedPictureAsksOnce) {
  THX_F_IMG01 *okno = noveOkno();
  okno->NovyObrazek(ctyriBarvy());
  // A QPointer turns null when its object is deleted, so the end of the window can be checked
  // without touching a dangling pointer.
  const QPointer<THX_F_IMG01> hlidane(okno);
  // The answers are used in order, one for each question: No for the first attempt to close, Yes
  // for the second.
  odpovedi.odpovedi = {QMessageBox::No, QMessageBox::Yes};
  EXPECT_FALSE(okno->Zavri());
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Uzavření multimediální dokumentace pacienta"));
  EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Opravdu si přejete uzavřít rozpracovaný obrázek bez uložení?"));
  EXPECT_EQ(odpovedi.zpravy[0].vychozi, QMessageBox::No);
  EXPECT_EQ(odpovedi.zpravy[0].ikona, QMessageBox::Warning);
  EXPECT_EQ(registr->ImageFormsCount(), 1);
  EXPECT_TRUE(okno->Zavri());
  // One more question for the second attempt, so each call asks exactly once.
  EXPECT_EQ(odpovedi.zpravy.size(), 2u);
  EXPECT_EQ(registr->ImageFormsCount(), 0) << "the window leaves the register when it closes";
  // Lets the event loop finish a deletion that was put off, before the pointer is checked.
  zpracuj();
  EXPECT_TRUE(hlidane.isNull());
  EXPECT_EQ(pocetRadku(), 0);
}

TEST_F(OknoObrazku, ClipboardWithoutPictureIsRefusedAndAPastedPictureIsSavedAsNew) {
  // Stored at 30 x 30 and pasted at 16 x 12, so the size alone tells which picture a window or a
  // row holds.
  const QUuid id = ulozenyObrazek(ctyriBarvy(30, 30));
  THX_F_IMG01 *okno = otevri(id);
  QGuiApplication::clipboard()->setText(QStringLiteral("jen text"));
  spust(okno, "Act_NacistObrazekClipboard");
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Chyba dat ve schránce"));
  EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Schránka neobsahuje vhodná data pro načtení obrázku!"));
  // A refused paste takes no lock and starts no edit.
  EXPECT_EQ(okno->TypOperace, OperaceDetail);

  QGuiApplication::clipboard()->setImage(ctyriBarvy(16, 12));
  spust(okno, "Act_NacistObrazekClipboard");
  EXPECT_EQ(okno->TypOperace, OperaceNovy) << "a picture pasted over a stored one becomes a new document";
  EXPECT_EQ(okno->InBmp.size(), QSize(16, 12));
  spust(okno, "Act_NavratKPuvodnimuObrazku");
  EXPECT_EQ(okno->InBmp.size(), QSize(16, 12)) << "a new picture has no first version to go back to";
  spust(okno, "Act_UlozitObrazek");
  EXPECT_EQ(pocetRadku(), 2);
  // The window now carries the id of the row it has just added, no longer the one it was opened
  // with.
  const TRec_MultimDok novy = radek(okno->Akt_Rec_MultimDok.id);
  EXPECT_NE(novy.id, id);
  EXPECT_EQ(novy.objekt, novy.puvodniObjekt);
  EXPECT_EQ(hx::ui::dekodujJpeg(radek(id).objekt).size(), QSize(30, 30)) << "the stored document is untouched";

  spust(okno, "Act_Vyjmout");
  EXPECT_FALSE(okno->JeObrazek);
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(16, 12));
}

TEST_F(OknoObrazku, ExportWritesTheChosenFormatAndRefusesOthers) {
  QTemporaryDir slozka;
  THX_F_IMG01 *okno = noveOkno();
  okno->NovyObrazek(ctyriBarvy());
  QStringList nabidnuto;
  // One entry is used up each time the dialog is asked: the path, then the position of the chosen
  // filter. The first export takes two entries because .gif sends it back to the dialog, and the
  // second takes the name without an extension.
  QList<THX_F_IMG01::VolbaSouboru> volby = {{slozka.filePath("snimek.gif"), 1},
                                            {slozka.filePath("snimek.png"), 1},
                                            {slozka.filePath("bez_pripony"), 0},
                                            {slozka.filePath("snimek.JPG"), 1}};
  THX_F_IMG01::dialogUlozeni() = [&](QWidget *, const QString &nazev) -> std::optional<THX_F_IMG01::VolbaSouboru> {
    nabidnuto << nazev;
    // An empty queue acts as Cancel. Without it a refused name would bring the dialog back and
    // takeFirst would run on an empty list.
    if (volby.isEmpty())
      return std::nullopt;
    return volby.takeFirst();
  };
  // .gif is refused with a message and the dialog comes again; .png is written as PNG.
  spust(okno, "Act_ExportovatObrazek");
  EXPECT_EQ(nabidnuto.first(), QStringLiteral("Image"));
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Uložení obrázku"));
  EXPECT_FALSE(QFile::exists(slozka.filePath("snimek.gif")));
  // Reads the format from the written file, so a wrong encoder behind the right extension would be
  // noticed.
  EXPECT_EQ(QImageReader(slozka.filePath("snimek.png")).format(), QByteArray("png"));
  EXPECT_EQ(QImage(slozka.filePath("snimek.png")).size(), QSize(40, 20));

  // A name without an extension takes the chosen filter's.
  spust(okno, "Act_ExportovatObrazek");
  // Filter 0 supplies .bmp, so "bez_pripony" is written as "bez_pripony.bmp".
  EXPECT_EQ(QImageReader(slozka.filePath("bez_pripony.bmp")).format(), QByteArray("bmp"));

  // An existing file: No asks for another name, Yes overwrites.
  QFile stary(slozka.filePath("snimek.JPG"));
  ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
  stary.write("old");
  // Closed before the export so that the file is complete on disk and free to be overwritten.
  stary.close();
  // The same name twice: once for the answer No, which brings the dialog back, and once for Yes.
  volby = {{slozka.filePath("snimek.JPG"), 1}, {slozka.filePath("snimek.JPG"), 1}};
  // Drops the .gif message, so the counts below belong to this export alone.
  odpovedi.zpravy.clear();
  odpovedi.odpovedi = {QMessageBox::No, QMessageBox::Yes};
  spust(okno, "Act_ExportovatObrazek");
  ASSERT_EQ(odpovedi.zpravy.size(), 2u);
  EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Zadaný soubor existuje.\n\nPřejete si jej přepsat?"));
  EXPECT_EQ(odpovedi.zpravy[0].vychozi, QMessageBox::No);
  QFile jpeg(slozka.filePath("snimek.JPG"));
  ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
  // The old three bytes would not decode to 40 x 20, so this proves the overwrite, and also that
  // the extension is accepted in capitals.
  EXPECT_EQ(hx::ui::dekodujJpeg(jpeg.readAll()).size(), QSize(40, 20));

  // A name that cannot be created is said so and asked again.
  volby = {{slozka.filePath("chybi/snimek.jpg"), 1}};
  odpovedi.zpravy.clear();
  // The folder "chybi" does not exist, so the file cannot be created. The dialog then comes again,
  // finds the queue empty and ends the export.
  spust(okno, "Act_ExportovatObrazek");
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Chybně zadané jméno souboru!"));
  // The hook is static and its lambda refers to locals of this test, so it must not outlive them.
  THX_F_IMG01::dialogUlozeni() = nullptr;
}

// A window with an unsaved picture can be found by its handle but not by the null id. After the
// save it is found under the id of its row.
TEST_F(OknoObrazku, PictureFromFileGetsAProvisionalIdUntilSaved) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath("rtg.jpg");
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(hx::ui::zakodujJpeg(ctyriBarvy(24, 18)));
  // Closing flushes the JPEG to disk before the window reads it by name.
  f.close();
  THX_F_IMG01 *okno = noveOkno();
  THX_F_IMG01::dialogOtevreni() = [&](QWidget *, const QString &filtr) -> std::optional<QString> {
    EXPECT_TRUE(filtr.startsWith(QStringLiteral("All (*.bmp *.jpg *.jpeg)")));
    return soubor;
  };
  spust(okno, "Act_NacistObrazekSoubor");
  THX_F_IMG01::dialogOtevreni() = nullptr;
  EXPECT_EQ(okno->InBmp.size(), QSize(24, 18));
  EXPECT_EQ(okno->TypOperace, OperaceNovy);
  // Windows without a picture do answer to the null id, as the register test shows. If this one
  // did too, the desk could take it for free and put another document over the unsaved picture.
  EXPECT_EQ(registr->NajdiImageFormImageId(QUuid()), -1) << "the unsaved picture is not the empty window the desk looks for";
  EXPECT_EQ(registr->NajdiImageFormHandle(okno), 0);
  spust(okno, "Act_UlozitObrazek");
  EXPECT_EQ(registr->NajdiImageFormImageId(okno->Akt_Rec_MultimDok.id), 0);
}

TEST_F(OknoObrazku, GreyAndFlipsActOnTheWorkingPicture) {
  THX_F_IMG01 *okno = noveOkno();
  okno->NovyObrazek(ctyriBarvy());
  spust(okno, "Act_PreklopitVertikalne");
  // The colours are exact here because a picture handed straight to the window has not been
  // through JPEG.
  EXPECT_EQ(okno->InBmp.pixel(2, 2), qRgb(20, 200, 20)) << "left and right swapped";
  spust(okno, "Act_PreklopitHorizontalne");
  // The flips add up: after both, the top-left corner shows what was at the bottom right.
  EXPECT_EQ(okno->InBmp.pixel(2, 2), qRgb(230, 230, 30)) << "top and bottom swapped";
  spust(okno, "Act_StupneSede");
  const QRgb p = okno->InBmp.pixel(2, 2);
  EXPECT_EQ(qRed(p), qGreen(p));
  EXPECT_EQ(qGreen(p), qBlue(p));
  // The conversion to grey must leave the picture opaque.
  EXPECT_EQ(qAlpha(p), 255);
}

TEST_F(OknoObrazku, FramesFromVideoFillThisWindowAndOpenOneWindowPerFurtherFrame) {
  hx::ui::tovarnaZdrojeVidea() = [] {
    auto zdroj = std::make_unique<FalesneVideo>();
    zdroj->nazvy = {QStringLiteral("Kamera")};
    return zdroj;
  };
  THX_F_IMG01 *okno = noveOkno();
  // Set up before the action is started, because the modal video window blocks that call until it
  // is closed from inside these steps.
  poOtevreniDialogu<QDialog>([](QDialog *) {
    ASSERT_NE(HX_F_IMG02, nullptr);
    // No capture mode is stored, so sequential mode is on and the window stays open for a second
    // frame.
    HX_F_IMG02->Act_Fotka->trigger();
    HX_F_IMG02->Act_Fotka->trigger();
    HX_F_IMG02->Act_PrevzitSnimky->trigger();
  });
  spust(okno, "Act_NacistObrazekVideo");
  // The real factory is put back before the first ASSERT, which would leave the test early and
  // keep the fake for later ones.
  hx::ui::tovarnaZdrojeVidea() = hx::ui::vytvorZdrojVideaQt;
  zpracuj();
  EXPECT_EQ(HX_F_IMG02, nullptr) << "the video window is released after use";
  ASSERT_EQ(registr->ImageFormsCount(), 2);
  // The fake device's frames are told apart by grey: the first is 10 and stays in this window, the
  // second is 20 and goes to the new one.
  EXPECT_EQ(qRed(okno->InBmp.pixel(0, 0)), 10);
  EXPECT_EQ(okno->TypOperace, OperaceNovy);
  THX_F_IMG01 *dalsi = registr->PodejImageForm(1);
  EXPECT_EQ(qRed(dalsi->InBmp.pixel(0, 0)), 20);
  spust(dalsi, "Act_UlozitObrazek");
  EXPECT_EQ(obnoveno.size(), 1) << "the further window has the desk's callbacks too";
}

// The template window is opened and released through the catalogue only if it was not open before.
// Both cases run here, first through the action and then through the button.
TEST_F(OknoObrazku, TemplatePickReplacesTheNoteAndReleasesOnlyATemplateWindowItOpened) {
  int otevreni = 0, uvolneni = 0;
  hx::session::KatalogOken::instance().zapis({QStringLiteral("HX_F_DESK21"),
                                              [&] {
                                                ++otevreni;
                                                PridejOtevrenyFormular(QStringLiteral("HX_F_DESK21"), false);
                                              },
                                              [&] {
                                                ++uvolneni;
                                                OdeberOtevrenyFormular(QStringLiteral("HX_F_DESK21"));
                                              },
                                              {}, {}});
  TRec_Vzory vzor = VratPrazdnyRec_Vzory();
  vzor.textVzor = QStringLiteral("Kontrola za týden.");
  // Hands the template over at once, without a dialog. It is captured by reference, so the RTF set
  // later is seen by the second pick.
  hx::ui::vyberVzoru() = [&vzor](std::function<void(TRec_Vzory &)> vybran) { vybran(vzor); };

  const QUuid id = ulozenyObrazek(ctyriBarvy());
  THX_F_IMG01 *okno = otevri(id);
  spust(okno, "Act_NacistVzor");
  EXPECT_EQ(okno->HX_FR_RichView->GetContentPlainText().trimmed(), QStringLiteral("Kontrola za týden."));
  EXPECT_EQ(okno->TypOperace, OperaceOprava) << "the note of a stored picture is taken for editing";
  EXPECT_EQ(otevreni, 1);
  EXPECT_EQ(uvolneni, 1) << "the template window opened for the pick is released";

  // Entered as open by hand, without the catalogue, so neither counter may move during the second
  // pick.
  PridejOtevrenyFormular(QStringLiteral("HX_F_DESK21"), false);
  vzor.textVzorRTF = QStringLiteral("{\\rtf1\\ansi {\\b Tu\\u269?n\\u283?}}");
  okno->B_NacistVzor->click();
  EXPECT_EQ(okno->HX_FR_RichView->GetContentPlainText().trimmed(), QStringLiteral("Tučně"));
  EXPECT_EQ(otevreni, 1);
  EXPECT_EQ(uvolneni, 1) << "a template window open before stays open";
  EXPECT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK21")));

  spust(okno, "Act_UlozitObrazek");
  // The bold mark has to survive the editor and the save.
  EXPECT_TRUE(radek(id).poznamkaRTF.contains(QStringLiteral("\\b")));
  hx::ui::vyberVzoru() = nullptr;
  // The entry's lambdas refer to local counters, so it has to leave the shared catalogue with this
  // test.
  hx::session::KatalogOken::instance().vymaz(QStringLiteral("HX_F_DESK21"));
}

TEST_F(OknoObrazku, TypingInTheNoteOfAHeldPictureIsUndone) {
  const QUuid id = ulozenyObrazek(ctyriBarvy());
  THX_F_IMG01 *okno = otevri(id);
  // Typed keys need a shown, active window, or the editor would not get the focus.
  zobrazAktivni(okno);
  auto *editor = okno->HX_FR_RichView->RichViewEdit;
  {
    // The row is held only inside this block. When the transaction goes out of scope the row is
    // free, and the same key is accepted below.
    hx::data::Transakce cizi(db());
    QSqlQuery zamek(db());
    ASSERT_TRUE(zamek.exec(QStringLiteral("select id from MultimDok where id = '%1' for update").arg(id.toString(QUuid::WithoutBraces))));
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "x");
    zpracuj();
    EXPECT_EQ(editor->toPlainText().trimmed(), QStringLiteral("Pravá ruka"));
    EXPECT_EQ(zamceno.size(), 1);
    EXPECT_EQ(okno->TypOperace, OperaceDetail);
  }
  QTest::keyClicks(editor, "x");
  zpracuj();
  EXPECT_EQ(okno->TypOperace, OperaceOprava);
  // The new letter stands at the end, so undoing the first one also left the cursor where it was.
  EXPECT_EQ(editor->toPlainText().trimmed(), QStringLiteral("Pravá rukax"));
  spust(okno, "Act_UlozitObrazek");
  // Only plain ASCII letters are looked for, as RTF can write á as an escape.
  EXPECT_TRUE(radek(id).poznamkaRTF.contains(QStringLiteral("rukax")));
}

// Positions follow the order of creation, and closing runs backwards from the last window. The
// first refusal ends it, so windows before that one are not even asked.
TEST_F(OknoObrazku, RegisterFindsWindowsAndClosesFromTheLastUntilOneRefuses) {
  THX_F_IMG01 *prvni = noveOkno();
  THX_F_IMG01 *druhe = noveOkno();
  THX_F_IMG01 *treti = noveOkno();
  EXPECT_EQ(registr->NajdiImageFormImageId(QUuid()), 0) << "the first window without a saved document";
  const QUuid id = QUuid::createUuid();
  EXPECT_TRUE(registr->SetImageId(druhe, id));
  EXPECT_EQ(registr->PodejImageForm(registr->NajdiImageFormImageId(id)), druhe);
  // Three windows have the positions 0 to 2, so 3 is the first one outside the range.
  EXPECT_EQ(registr->PodejImageForm(3), nullptr);
  EXPECT_FALSE(registr->SetImageId(nullptr, id));

  // Each window needs an unsaved picture, otherwise it would close without a question.
  prvni->NovyObrazek(ctyriBarvy());
  druhe->NovyObrazek(ctyriBarvy());
  treti->NovyObrazek(ctyriBarvy());
  // The last closes, the middle one refuses and stops the loop, the first stays open.
  odpovedi.odpovedi = {QMessageBox::Yes, QMessageBox::No};
  registr->UzavriFormulare();
  // Two questions for three windows: the first window was never asked.
  EXPECT_EQ(odpovedi.zpravy.size(), 2u);
  EXPECT_EQ(registr->ImageFormsCount(), 2);
  EXPECT_EQ(registr->PodejImageForm(0), prvni);
  EXPECT_EQ(registr->PodejImageForm(1), druhe);

  // The option belongs to the register, so the change has to reach the menu of each open window.
  registr->ZmenaTwainSekvencniSnimkovani();
  EXPECT_TRUE(prvni->Act_SekvencniSnimkovaniTWAIN->isChecked());
  EXPECT_TRUE(druhe->Act_SekvencniSnimkovaniTWAIN->isChecked());
}

TEST_F(OknoObrazku, SequentialScanningOptionIsStoredAsMinusOneAndZero) {
  registr->TwainSekvencniSnimkovani = true;
  // The register writes the option when it is destroyed, so the stored value can be read only
  // after this.
  registr.reset();
  TRec_Params p{QStringLiteral("HX_F_IMG01"), QStringLiteral("TwainSekvencniSnimkovani"), {}};
  ASSERT_TRUE(NactiParametr(p));
  EXPECT_EQ(p.paramValue, QStringLiteral("-1"));
  // Only "0" and "false" turn the option off here. Other text counts as on, even a word without
  // meaning.
  const struct {
    const char *ulozeno;
    bool ocekavano;
  } pripady[] = {{"0", false}, {"-1", true}, {"True", true}, {"false", false}, {"nesmysl", true}};
  for (const auto &c : pripady) {
    p.paramValue = QString::fromLatin1(c.ulozeno);
    UlozParametr(p);
    // A new register reads the parameter when it is built, so each stored value needs a fresh one.
    EXPECT_EQ(THX_O_Images().TwainSekvencniSnimkovani, c.ocekavano) << c.ulozeno;
  }
  SmazParametr(p);
  EXPECT_FALSE(THX_O_Images().TwainSekvencniSnimkovani) << "nothing stored: off";
  // Gives the fixture a register again, since reset() left the pointer empty.
  registr = std::make_unique<THX_O_Images>();
}

} // namespace
