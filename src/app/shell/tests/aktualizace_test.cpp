// The program update end to end against a local server, and tampered packages, manifests and folders refused.
#include "app/shell/HX_U_StazeniAktualizace.h"
#include "app/shell/aktualizace.h"
#include "app/shell/podpis.h"
#include "app/shell/rozbaleni.h"
#include "core/data/HX_U_DM.h"

#include "aktualizace_fixture.h"
#include "testing/plny_disk.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

namespace {

using namespace hx::testing;
using hx::shell::KontextAktualizace;

const QString kStaraVerze = QStringLiteral("1.92.2.1226");
const QString kNovaVerze = QStringLiteral("1.93.0.1");

// The parts form a chain: manifest carries the hash of zip, and podpis signs the exact bytes of
// manifest. A test that alters zip and still wants a valid release must renew the hash in the
// manifest first and the signature after it.
struct Vydani {
  QByteArray manifest;
  QByteArray podpis;
  QByteArray zip;
  QString nazevZip = QStringLiteral("HX_1_93_0_1.zip");
};

class Aktualizace : public ::testing::Test {
protected:
  // A failed ASSERT here keeps the test body from running, so no test works on a half-made
  // installation.
  void SetUp() override {
    ASSERT_TRUE(zapis(inst + "hx", programSVerzi(kStaraVerze, "stary program")));
    ASSERT_TRUE(zapis(inst + "libhx.so", "stara knihovna"));
    // The program part alone: the codebook part has tests of its own.
    kontext.bezPrava = {QStringLiteral("AKTCISVZP")};
  }

  QString slozkaAktualizace() const { return kontext.slozkaAktualizace(); }

  /// A release of the new program and library, its manifest listing `obsah` with their hashes.
  Vydani vydani(const QStringList &obsah = {QStringLiteral("hx"), QStringLiteral("libhx.so")}) {
    // All three files go into the package, but data.bin is left out of the default list. That lets
    // tests tell "was in the package" from "is named by the signed list".
    const QList<std::pair<QString, QByteArray>> soubory = {
        {QStringLiteral("hx"), programSVerzi(kNovaVerze, "novy program")},
        {QStringLiteral("libhx.so"), "nova knihovna"},
        {QStringLiteral("data.bin"), "nova data"}};
    Vydani v;
    QList<std::pair<QString, QByteArray>> vBalicku;
    QString seznam;
    qint64 velikost = 0;
    for (const auto &[nazev, data] : soubory) {
      vBalicku.append({nazev, data});
      // Counts the unpacked bytes of every packed file, listed or not, because the whole package
      // gets unpacked.
      velikost += data.size();
      if (obsah.contains(nazev))
        seznam += QStringLiteral("<soubor sha256=\"%1\">%2</soubor>").arg(hx::shell::Sha256(data), nazev);
    }
    v.zip = vytvorZip(vBalicku);
    // The package hash must be known before this text is built, so the zip is made first. The five
    // values are filled in by one arg() call, which matches them by number, so %5 may stand before
    // %3 and a percent sign inside a value is not taken for a placeholder.
    v.manifest = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<verze><id>%1</id><datum>15.3.2025</datum>"
                                "<verzeDB></verzeDB><soubor sha256=\"%2\" velikost=\"%5\">%3</soubor><obsah>%4</obsah>"
                                "</verze>\n")
                     .arg(kNovaVerze, hx::shell::Sha256(v.zip), v.nazevZip, seznam, QString::number(velikost))
                     .toUtf8();
    v.podpis = klic.podepis(v.manifest);
    return v;
  }

  // Nothing is checked for consistency here, so a test can publish a release whose parts no longer
  // fit together.
  void zverejni(AktualizacniServer &server, const Vydani &v) {
    server.nastav("verze.xml", v.manifest);
    server.nastav("verze.xml.sig", v.podpis);
    server.nastav(v.nazevZip, v.zip);
  }

  /// The update folder as a download leaves it.
  void priprav(const Vydani &v) {
    // The package is kept beside the update folder, not in it, so listings of that folder show
    // only unpacked and prepared files. An ASSERT that fails in this helper ends the helper, not
    // the calling test.
    const QString balicek = tmp.path() + "/balicek.zip";
    ASSERT_TRUE(zapis(balicek, v.zip));
    ASSERT_TRUE(hx::shell::RozbalArchiv(balicek, slozkaAktualizace()));
    ASSERT_TRUE(zapis(slozkaAktualizace() + "verze.xml", v.manifest));
    ASSERT_TRUE(zapis(slozkaAktualizace() + "verze.xml.sig", v.podpis));
  }

  // True means only "nothing new was found". A refused, declined, interrupted or failed download
  // returns false just as a successful one does, so callers must also look at the messages and the
  // folder.
  bool stahni(const QString &url, bool automat = false) {
    bool nicNoveho = false;
    Vytvor_HX_F_StazeniAktualizace();
    // EXPECT is used because the ASSERT macros return without a value and would not compile in a
    // function returning bool.
    EXPECT_NE(HX_F_StazeniAktualizace, nullptr);
    // The last argument is the link between the dialog and akt: when the closing question is
    // agreed to, it starts the update process, which tests see as a running TimerAktualizace.
    HX_F_StazeniAktualizace->StazeniAktualizace(automat, url, nicNoveho,
                                                [this] { akt.SpustProcesAktualizaceAplikace(); });
    Uvolni_HX_F_StazeniAktualizace();
    return nicNoveho;
  }

  // Besides the contents it looks for the working names of the file swap, so a swap that was
  // rolled back but left *.hxnew or *.hxold behind also fails.
  void ocekavejPuvodniInstalaci() {
    EXPECT_EQ(precti(inst + "hx"), programSVerzi(kStaraVerze, "stary program"));
    EXPECT_EQ(precti(inst + "libhx.so"), "stara knihovna");
    EXPECT_EQ(QDir(inst).entryList({"*.hxnew", "*.hxold"}, QDir::AllEntries), QStringList());
  }

  // The order of these members matters. kontext builds its paths from tmp, and inst, klic and
  // spusteni are taken from kontext, so each must be declared after its source. Destruction runs
  // in reverse, which removes the temporary folder after its users are gone.
  QTemporaryDir tmp;
  KontextAktualizaceTestu kontext{tmp.path() + QStringLiteral("/inst/"), kStaraVerze};
  const QString inst = kontext.inst;
  const PodpisovyKlic &klic = kontext.klic;
  QList<Spusteni> &spusteni = kontext.spusteni;
  THX_AktualizaceAplikace akt;
  // Records the messages instead of showing them. With no odpoved set, questions are answered so
  // that the update goes on; a test sets odpoved to answer otherwise.
  ZaznamZprav zpravy;
};

TEST_F(Aktualizace, IsOfferedDownloadedCheckedCopiedAndFinishedInThreeStarts) {
  // The first argument turns HTTPS on. It is needed here because the request for pristup.php is
  // expected, and over plain HTTP it is not sent.
  AktualizacniServer server(true, tmp.path());
  const Vydani v = vydani();
  zverejni(server, v);

  // The URL is typed without its trailing "/".
  EXPECT_FALSE(stahni(server.url().chopped(1)));
  EXPECT_TRUE(server.bylPozadavek("/hx/pristup.php?"));
  EXPECT_TRUE(server.bylPozadavek("/hx/verze.xml"));
  EXPECT_EQ(zpravy.titulky(), QStringList({"Nová verze aplikace", "Aktualizace aplikace HX"}));
  EXPECT_TRUE(zpravy.zpravy.first().text.startsWith("K dispozici je nová verze aplikace.\n\nVerze: 1.93.0.1\n"
                                                    "Datum vydání: 15.3.2025\n\nPřejete si ji stáhnout?"));
  // Agreeing to the closing question only arms the timer; nothing has been started or copied yet.
  // The test then stops it and calls the step itself, so the step can't run a second time from the
  // event loop.
  EXPECT_TRUE(akt.TimerAktualizace->isActive());
  EXPECT_EQ(precti(slozkaAktualizace() + "verze.xml"), v.manifest);
  EXPECT_EQ(precti(slozkaAktualizace() + "hx"), programSVerzi(kNovaVerze, "novy program"));
  ocekavejPuvodniInstalaci();

  // First start: the checked copy in the update folder is started with /update.
  akt.TimerAktualizace->stop();
  int zavreno = 0;
  akt.zavriHlavniOkno = [&zavreno] { ++zavreno; };
  ASSERT_TRUE(akt.AktualizaceAplikace());
  // ASSERT, because spusteni[0] is read right below and would be out of range on an empty list.
  ASSERT_EQ(spusteni.size(), 1);
  EXPECT_EQ(spusteni[0].program, slozkaAktualizace() + "hx");
  // The arguments of the running program are handed on and the step is added at the end. The
  // session argument therefore survives all the starts, while /update gives way to /finishUpdate
  // in the second one.
  EXPECT_EQ(spusteni[0].argumenty, QStringList({"/session:Ordinace", "/update"}));
  EXPECT_EQ(spusteni[0].slozka, slozkaAktualizace());
  EXPECT_EQ(zavreno, 1);

  // Second start, from the update folder.
  KontextAktualizace().programSoubor = slozkaAktualizace() + "hx";
  KontextAktualizace().argumenty = spusteni[0].argumenty;
  THX_AktualizaceAplikace kopie;
  kopie.zavriHlavniOkno = [&zavreno] { ++zavreno; };
  EXPECT_EQ(kopie.ProvedKopiiAktualizace(), THX_AktualizaceAplikace::TVysledekKopie::Nakopirovano);
  EXPECT_EQ(precti(inst + "hx"), programSVerzi(kNovaVerze, "novy program"));
  EXPECT_EQ(precti(inst + "libhx.so"), "nova knihovna");
  EXPECT_FALSE(QFileInfo::exists(inst + "data.bin")) << "only listed files are copied";
  EXPECT_TRUE(QFileInfo(inst + "hx").isExecutable());
  ASSERT_EQ(spusteni.size(), 2);
  // Both sides are normalised because the two paths may be written differently and still name the
  // same file.
  EXPECT_EQ(QDir::cleanPath(spusteni[1].program), QDir::cleanPath(inst + "hx"));
  EXPECT_EQ(spusteni[1].argumenty, QStringList({"/session:Ordinace", "/finishUpdate"}));

  // Third start, the installed program with /finishUpdate.
  KontextAktualizace().programSoubor = inst + "hx";
  THX_AktualizaceAplikace konec;
  EXPECT_TRUE(konec.DokonciAktualizaci());
  EXPECT_EQ(zpravy.zpravy.last().text, "Aktualizace aplikace byla úspěšně dokončena.");
  // Finishing removes the listed files together with the manifest and its signature. data.bin was
  // unpacked from the package but is not listed, so it remains.
  EXPECT_EQ(QDir(slozkaAktualizace()).entryList(QDir::Files), QStringList({"data.bin"}))
      << "what the manifest does not list stays";
}

TEST_F(Aktualizace, TamperedPackageIsRefusedAndNothingIsPrepared) {
  AktualizacniServer server(false, tmp.path());
  Vydani v = vydani();
  // XOR with a nonzero value is sure to change the byte and keeps the length. The manifest and
  // signature were made earlier and still fit each other, so only the package hash can give the
  // change away.
  v.zip[v.zip.size() / 2] = char(v.zip[v.zip.size() / 2] ^ 0x55);
  zverejni(server, v);
  EXPECT_FALSE(stahni(server.url()));
  EXPECT_TRUE(zpravy.obsahuje("Soubor aktualizace neodpovídá podepsanému seznamu."));
  EXPECT_FALSE(zpravy.titulky().contains("Aktualizace aplikace HX")) << "no closing question";
  EXPECT_FALSE(akt.TimerAktualizace->isActive());
  EXPECT_FALSE(QFileInfo::exists(slozkaAktualizace() + "verze.xml"));
  EXPECT_FALSE(QFileInfo::exists(slozkaAktualizace() + "hx"));
  ocekavejPuvodniInstalaci();
  EXPECT_FALSE(server.bylPozadavek("/hx/pristup.php")) << "the installation report goes over HTTPS only";
}

TEST_F(Aktualizace, ForgedOrUnsignedManifestIsRefusedBeforeAnyDownload) {
  AktualizacniServer server(false, tmp.path());
  Vydani v = vydani();
  zverejni(server, v);
  // Only the copy being served is altered, and the signature stays that of the original. The
  // package name is written with underscores, so the replacement touches the version alone.
  // v.manifest is kept intact for the second half of the test.
  server.nastav("verze.xml", QByteArray(v.manifest).replace("1.93.0.1", "1.99.0.0"));
  EXPECT_FALSE(stahni(server.url()));
  EXPECT_TRUE(zpravy.obsahuje("Podpis aktualizace nebyl ověřen."));
  EXPECT_FALSE(zpravy.titulky().contains("Nová verze aplikace"));
  EXPECT_FALSE(server.bylPozadavek("/hx/HX_1_93_0_1.zip"));

  // Cleared so that the same message expected below can come only from the second run.
  zpravy.zpravy.clear();
  server.nastav("verze.xml", v.manifest);
  server.nastav("verze.xml.sig", {});
  EXPECT_FALSE(stahni(server.url()));
  EXPECT_TRUE(zpravy.obsahuje("Podpis aktualizace nebyl ověřen."));
  ocekavejPuvodniInstalaci();
}

TEST_F(Aktualizace, NothingOnTheServerTellsSoOnlyWhenAskedByTheUser) {
  AktualizacniServer server(false, tmp.path());
  // Nothing was published, so the missing manifest is read as "no new version" and returns true,
  // unlike the unreachable address at the end of this test.
  EXPECT_TRUE(stahni(server.url()));
  EXPECT_EQ(zpravy.titulky(), QStringList({"Aktualizace aplikace, číselníků HX"}));
  EXPECT_EQ(zpravy.zpravy.first().text, "Na určeném místě není k dispozici nová verze aplikace, číselníků.");

  // The automatic run takes the stored address of the data module.
  zpravy.zpravy.clear();
  THX_F_DM dm;
  dm.AktualizaceURL = server.url();
  EXPECT_TRUE(stahni(QString(), true));
  EXPECT_TRUE(zpravy.zpravy.isEmpty());

  // A server error is a failure, not "nothing new".
  zpravy.zpravy.clear();
  // No server is expected on port 1, so the connection fails. The text also shows how the manifest
  // address is made: the given address, a "/" and verze.xml.
  EXPECT_FALSE(stahni(QStringLiteral("http://127.0.0.1:1/hx")));
  EXPECT_TRUE(zpravy.obsahuje(
      "Při zjišťování existence nové verze aplikace došlo k chybě.\n\nhttp://127.0.0.1:1/hx/verze.xml\n"));
}

TEST_F(Aktualizace, DeclinedOfferLeavesTheFolderEmptyAndAsksNothingMore) {
  AktualizacniServer server(false, tmp.path());
  zverejni(server, vydani());
  // Answers No to whatever is asked. A second question would still be recorded, so the single
  // title below proves that none followed.
  zpravy.odpoved = [](const hx::ui::Zprava &) { return QMessageBox::No; };
  EXPECT_FALSE(stahni(server.url()));
  EXPECT_EQ(zpravy.titulky(), QStringList({"Nová verze aplikace"}));
  EXPECT_FALSE(server.bylPozadavek("/hx/HX_1_93_0_1.zip"));
}

TEST_F(Aktualizace, DownloadShowsItsProgressAndStopsOnKonec) {
  AktualizacniServer server(false, tmp.path());
  Vydani v = vydani();
  // A package big enough to be watched: the signed hash still names it.
  QByteArray sum(512 * 1024, '\0');
  QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(sum.data()), sum.size() / 4);
  v.zip = vytvorZip({{QStringLiteral("hx"), programSVerzi(kNovaVerze, sum)}});
  // The search text is 16 characters long and a SHA-256 in hex takes 64, so mid() cuts out exactly
  // the old hash. The first match is the package entry, as it stands before the list of contents.
  // The rest of the manifest still describes the small package, which is enough because this
  // download never finishes.
  v.manifest = QByteArray(v.manifest)
                   .replace(v.manifest.mid(v.manifest.indexOf("<soubor sha256=\"") + 16, 64),
                            hx::shell::Sha256(v.zip).toLatin1());
  v.podpis = klic.podepis(v.manifest);
  zverejni(server, v);
  // Must come after zverejni(), which sets the ordinary answer for the same name.
  server.nastavPomalu(v.nazevZip, v.zip, 20);
  QString velikost;
  int rozsah = 0;
  QTimer zastav;
  // stahni() does not return until the dialog is done, so the test reaches in with a timer that
  // fires while the dialog handles events. It waits until the form exists, a file is being
  // downloaded and some bytes have come, and reads the label and range before ending the download.
  // Stopping the timer makes this happen once.
  QObject::connect(&zastav, &QTimer::timeout, [&] {
    if (HX_F_StazeniAktualizace && HX_F_StazeniAktualizace->StahovaniSouboru &&
        HX_F_StazeniAktualizace->StahniSoubor_Nacteno > 0) {
      velikost = HX_F_StazeniAktualizace->L_Velikost->text();
      rozsah = HX_F_StazeniAktualizace->PB_Stahovani->maximum();
      HX_F_StazeniAktualizace->Act_Konec->trigger();
      zastav.stop();
    }
  });
  zastav.start(5);
  EXPECT_FALSE(stahni(server.url()));
  EXPECT_FALSE(velikost.isEmpty());
  // The range of the progress bar is the package size in bytes, not a percentage.
  EXPECT_EQ(rozsah, v.zip.size());
  EXPECT_TRUE(zpravy.obsahuje("Stahování aktualizačního souboru přerušené uživatelem."));
  EXPECT_FALSE(QFileInfo::exists(slozkaAktualizace() + "verze.xml"));
  ocekavejPuvodniInstalaci();
}

TEST_F(Aktualizace, PreparedUpdateIsOfferedAtStartOnlyWhenNewerAndSigned) {
  Vydani v = vydani();
  priprav(v);
  TRec_Verze rec;
  EXPECT_TRUE(akt.ZjistiExistenciStazeniAktualizace(rec));
  EXPECT_EQ(rec.id, kNovaVerze);
  EXPECT_EQ(rec.soubor, v.nazevZip);
  ASSERT_EQ(zpravy.zpravy.size(), 1);
  EXPECT_EQ(zpravy.zpravy[0].titulek, "Aktualizace aplikace");
  EXPECT_EQ(zpravy.zpravy[0].text, "V aktualizační složce je připravena nová verze aplikace.\n\nVerze: 1.93.0.1\n"
                                   "Datum vydání: 15.3.2025\n\nPřejete si provést aktualizaci?");

  zpravy.zpravy.clear();
  // Makes the running program the same version as the prepared one. The folder is unchanged and
  // validly signed, so the silence comes from the version comparison alone.
  KontextAktualizace().verzeProgramu = kNovaVerze;
  EXPECT_FALSE(akt.ZjistiExistenciStazeniAktualizace(rec));
  EXPECT_TRUE(zpravy.zpravy.isEmpty()) << "an applied version is never offered again";

  // The old version is put back so that the update is newer again and the signature decides the
  // result.
  KontextAktualizace().verzeProgramu = kStaraVerze;
  ASSERT_TRUE(zapis(slozkaAktualizace() + "verze.xml.sig", "podvrh"));
  EXPECT_FALSE(akt.ZjistiExistenciStazeniAktualizace(rec));
  EXPECT_TRUE(zpravy.obsahuje("Aktualizaci připravenou v aktualizační složce nelze ověřit."));
}

TEST_F(Aktualizace, FolderChangedAfterTheDownloadIsRefusedAtBothStarts) {
  priprav(vydani());
  // The manifest and signature stay valid; only the hash of this file no longer fits its entry.
  ASSERT_TRUE(zapis(slozkaAktualizace() + "libhx.so", "podvrzena knihovna"));
  EXPECT_FALSE(akt.AktualizaceAplikace());
  EXPECT_TRUE(zpravy.obsahuje("Během spouštění procesu aktualizace došlo k chybě."));
  EXPECT_TRUE(spusteni.isEmpty());

  // The copy step is called even though the first step refused, to show that it checks the folder
  // itself and does not rely on the earlier check.
  KontextAktualizace().programSoubor = slozkaAktualizace() + "hx";
  EXPECT_EQ(akt.ProvedKopiiAktualizace(), THX_AktualizaceAplikace::TVysledekKopie::NicNezmeneno);
  EXPECT_TRUE(zpravy.obsahuje("Během procesu aktualizace aplikace došlo k chybě."));
  EXPECT_TRUE(spusteni.isEmpty());
  ocekavejPuvodniInstalaci();
}

TEST_F(Aktualizace, ProgramOfAnotherVersionThanTheManifestIsIncompatible) {
  Vydani v = vydani();
  priprav(v);
  ASSERT_TRUE(zapis(slozkaAktualizace() + "hx", programSVerzi("1.93.0.2", "jiny program")));
  EXPECT_FALSE(akt.AktualizaceAplikace());
  EXPECT_TRUE(zpravy.obsahuje("Aktualizaci nelze provést z důvodu nekompatibility aktualizační sady souborů."));
  EXPECT_EQ(zpravy.zpravy.size(), 1) << "no second message";
  EXPECT_TRUE(spusteni.isEmpty());
}

TEST_F(Aktualizace, SetWithoutItsProgramRunsTheCopyStepAsTheInstalledProgram) {
  // The package still contains the new hx, but the signed list names only the library. The first
  // step therefore overwrites the unpacked hx with the installed one and starts that, and the copy
  // step leaves the installed program as it was.
  priprav(vydani({QStringLiteral("libhx.so")}));
  ASSERT_TRUE(akt.AktualizaceAplikace());
  EXPECT_EQ(precti(slozkaAktualizace() + "hx"), precti(inst + "hx"))
      << "the unlisted program of the package is not run";
  KontextAktualizace().programSoubor = slozkaAktualizace() + "hx";
  EXPECT_EQ(akt.ProvedKopiiAktualizace(), THX_AktualizaceAplikace::TVysledekKopie::Nakopirovano);
  EXPECT_EQ(precti(inst + "hx"), programSVerzi(kStaraVerze, "stary program"));
  EXPECT_EQ(precti(inst + "libhx.so"), "nova knihovna");
}

TEST_F(Aktualizace, FailedSwapPutsBackWhatItHadReplaced) {
  // The list follows the order hx, libhx.so, data.bin, so two files are already swapped when
  // data.bin fails, and both must be put back.
  priprav(vydani({QStringLiteral("hx"), QStringLiteral("libhx.so"), QStringLiteral("data.bin")}));
  ASSERT_TRUE(zapis(inst + "data.bin", "stara data"));
  // A folder where the old data file would be set aside makes the third swap fail.
  ASSERT_TRUE(zapis(inst + "data.bin.hxold/prekazka", "x"));
  KontextAktualizace().programSoubor = slozkaAktualizace() + "hx";
  EXPECT_EQ(akt.ProvedKopiiAktualizace(), THX_AktualizaceAplikace::TVysledekKopie::NicNezmeneno);
  EXPECT_TRUE(zpravy.obsahuje("Instalace zůstala beze změny."));
  EXPECT_EQ(precti(inst + "hx"), programSVerzi(kStaraVerze, "stary program"));
  EXPECT_EQ(precti(inst + "libhx.so"), "stara knihovna");
  EXPECT_EQ(precti(inst + "data.bin"), "stara data");
  // Only *.hxnew is looked for, because the obstacle made above is itself named *.hxold.
  EXPECT_EQ(QDir(inst).entryList({"*.hxnew"}, QDir::AllEntries), QStringList());
  EXPECT_TRUE(spusteni.isEmpty());

  // Nothing was copied, so the next start with /finishUpdate does not report success.
  KontextAktualizace().programSoubor = inst + "hx";
  zpravy.zpravy.clear();
  EXPECT_FALSE(akt.DokonciAktualizaci());
  EXPECT_EQ(zpravy.zpravy.last().text, "Aktualizace aplikace nebyla dokončena.");
  EXPECT_TRUE(QFileInfo::exists(slozkaAktualizace() + "verze.xml")) << "the prepared update stays for a new attempt";
}

TEST_F(Aktualizace, AFileTheSignedListNamesTwiceIsCopiedOnce) {
  Vydani v = vydani();
  // Repeats the entry vydani() has already written, with the same hash, so the list reads hx, hx,
  // libhx.so. The manifest changes, so it must be signed again before use.
  const QByteArray radek = QStringLiteral("<soubor sha256=\"%1\">hx</soubor>")
                               .arg(hx::shell::Sha256(programSVerzi(kNovaVerze, "novy program")))
                               .toUtf8();
  v.manifest.replace("<obsah>", "<obsah>" + radek);
  v.podpis = klic.podepis(v.manifest);
  priprav(v);
  KontextAktualizace().programSoubor = slozkaAktualizace() + "hx";
  EXPECT_EQ(akt.ProvedKopiiAktualizace(), THX_AktualizaceAplikace::TVysledekKopie::Nakopirovano);
  EXPECT_EQ(precti(inst + "hx"), programSVerzi(kNovaVerze, "novy program"));
  EXPECT_EQ(precti(inst + "libhx.so"), "nova knihovna");
  EXPECT_EQ(QDir(inst).entryList({"*.hxnew", "*.hxold"}, QDir::AllEntries), QStringList());
}

TEST_F(Aktualizace, FinishWithoutTheUpdateFolderIsASuccessAndCodebookFilesStay) {
  // The first half depends on the fixture not creating this folder.
  ASSERT_FALSE(QFileInfo::exists(slozkaAktualizace()));
  EXPECT_TRUE(akt.DokonciAktualizaci());
  EXPECT_EQ(zpravy.zpravy.last().titulek, "Aktualizace aplikace");
  EXPECT_EQ(zpravy.zpravy.last().text, "Aktualizace aplikace byla úspěšně dokončena.");
  EXPECT_FALSE(QFileInfo::exists(slozkaAktualizace())) << "nothing is made";

  priprav(vydani());
  // A codebook file shares the update folder but is not in the program's signed list, so the
  // clean-up must pass over it.
  ASSERT_TRUE(zapis(slozkaAktualizace() + "CisVZP_VYKONY17.xml", "<ciselnik/>"));
  KontextAktualizace().programSoubor = slozkaAktualizace() + "hx";
  ASSERT_EQ(akt.ProvedKopiiAktualizace(), THX_AktualizaceAplikace::TVysledekKopie::Nakopirovano);
  KontextAktualizace().programSoubor = inst + "hx";
  EXPECT_TRUE(akt.DokonciAktualizaci());
  EXPECT_EQ(QDir(slozkaAktualizace()).entryList(QDir::Files), QStringList({"CisVZP_VYKONY17.xml", "data.bin"}));
}

TEST(PodpisAktualizace, ReasonsOfARefusalReadAsTheyAreWritten) {
  QString chyba;
  // The key has the right frame but its body is not a key, so the check fails before the signature
  // matters. Only the start of the reason is compared, leaving room for details after it.
  EXPECT_FALSE(hx::shell::OverPodpis("data", "podpis", "-----BEGIN PUBLIC KEY-----\nnení klíč\n-----END PUBLIC KEY-----\n", &chyba));
  EXPECT_TRUE(chyba.startsWith(QStringLiteral("neplatný veřejný klíč"))) << chyba.toStdString();
  EXPECT_FALSE(hx::shell::OverPodpis("data", {}, hx::shell::VychoziVerejnyKlicAktualizace(), &chyba));
  EXPECT_EQ(chyba, QStringLiteral("chybí podpis"));
}

TEST(RozbaleniBaliku, RefusesEntriesThatLeaveTheFolder) {
  QTemporaryDir tmp;
  const QString cil = tmp.path() + "/cil";
  // In each case the last entry is the bad one. The first case puts a good entry ahead of it, so
  // names must be checked before anything is written. a/../../mimo.txt climbs out only once
  // resolved: one step down, two up. Backslashes and drive letters are ordinary characters in a
  // Linux file name, yet they are refused too.
  const QList<QList<std::pair<QString, QByteArray>>> zle = {
      {{"dobry.txt", "a"}, {"../mimo.txt", "b"}},
      {{"/etc/mimo.txt", "b"}},
      {{"a/../../mimo.txt", "b"}},
      {{"odkaz@", "/etc/passwd"}},
      {{"a\\..\\mimo.txt", "b"}},
      {{"C:/mimo.txt", "b"}},
  };
  for (const auto &polozky : zle) {
    const QString zip = tmp.path() + "/zly.zip";
    ASSERT_TRUE(zapis(zip, vytvorZip(polozky)));
    QString duvod;
    EXPECT_FALSE(hx::shell::RozbalArchiv(zip, cil, &duvod)) << polozky.last().first.toStdString();
    EXPECT_FALSE(duvod.isEmpty());
    // Also holds when the target folder was never made, since listing a missing folder gives an
    // empty list.
    EXPECT_TRUE(QDir(cil).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << "nothing is written";
  }
  EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/mimo.txt"));

  const QString zip = tmp.path() + "/dobry.zip";
  ASSERT_TRUE(zapis(zip, vytvorZip({{"hx", "program"}, {"sub/data.txt", "data"}})));
  QStringList soubory;
  ASSERT_TRUE(hx::shell::RozbalArchiv(zip, cil, nullptr, &soubory));
  EXPECT_EQ(soubory, QStringList({"hx", "sub/data.txt"}));
  EXPECT_EQ(precti(cil + "/sub/data.txt"), "data");
  EXPECT_TRUE(QFileInfo(cil + "/hx").isExecutable());
}

TEST(RozbaleniBaliku, APackageThatGoesWrongLeavesNothingBehind) {
  QTemporaryDir tmp;
  const QString cil = tmp.path() + "/cil";
  const QString venku = tmp.path() + "/venku";
  ASSERT_TRUE(QDir().mkpath(venku));
  // QDir::System makes broken links count as well, which a plain listing would pass over.
  auto prazdne = [&] { return QDir(cil).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty(); };
  // Entries stored as they are, one with its bytes changed after its checksum was written.
  QByteArray poskozeny;
  {
    const QString soubor = tmp.path() + "/ulozeny.zip";
    zip_t *z = zip_open(QFile::encodeName(soubor).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto &[nazev, data] : {std::pair<const char *, QByteArray>{"d/e.txt", "začátek"},
                                      std::pair<const char *, QByteArray>{"a/b/c/data.txt", QByteArray(4000, 'x')}}) {
      // The final 1 tells libzip to free the buffer itself, so it gets its own malloc copy from
      // strdup; the data must live until zip_close reads it. strdup stops at a zero byte, so the
      // contents here must not contain one.
      zip_source_t *zdroj = zip_source_buffer(z, strdup(data.constData()), zip_uint64_t(data.size()), 1);
      const zip_int64_t i = zip_file_add(z, nazev, zdroj, ZIP_FL_ENC_UTF_8);
      // Stored without compression, so that the run of x can be found in the finished file below.
      zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
    poskozeny = precti(soubor);
    QFile::remove(soubor);
    // Byte 50 of the 4000 is changed, so the stored checksum no longer fits. d/e.txt comes first
    // and is sound, so by the time the damage shows there is already a file, and possibly nested
    // folders, to remove.
    poskozeny[poskozeny.indexOf(QByteArray(100, 'x')) + 50] = 'y';
  }

  // A limit of -1 sets no bound on the unpacked size. priprava may be empty and is then skipped.
  struct Pripad {
    const char *nazev;
    QByteArray zip;
    qint64 limit;
    std::function<void()> priprava;
    rlim_t disk = 0; ///< the bytes a file may take on the disk; 0 for no limit
  };
  // The zeros are 1,048,576 bytes unpacked but a tiny package, so the limit of 1000 must apply to
  // unpacked data. hx and HX count as one name because they differ only in case. In the last case
  // the disk takes 100 of 1000 bytes.
  const QList<Pripad> pripady{
      {"a folder of the target is a link that leads out", vytvorZip({{"sub/", {}}, {"sub/mimo.txt", "b"}}), -1,
       [&] { QFile::link(venku, cil + "/sub"); }},
      {"a damaged entry deep in folders", poskozeny, -1, {}},
      {"more than the signed list allows", vytvorZip({{"nuly.bin", QByteArray(1 << 20, '\0')}}), 1000, {}},
      {"a name given twice", vytvorZip({{"hx", "první"}, {"HX", "druhý"}}), -1, {}},
      {"a disk that takes only part of an entry", vytvorZip({{"nuly.bin", QByteArray(1000, '\0')}}), -1, {}, 100},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    QDir(cil).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(cil));
    if (p.priprava)
      p.priprava();
    // Taken after the preparation, so the link laid by the first case belongs to the expected
    // state; the unpacking must neither follow it nor remove it.
    const QStringList pred = QDir(cil).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    const QString zip = tmp.path() + "/zly.zip";
    ASSERT_TRUE(zapis(zip, p.zip));
    QString duvod;
    QStringList soubory;
    // The disk limit starts only after the test has written its own package and ends before the
    // checks, so it affects nothing but the unpacking.
    std::optional<hx::testing::PlnyDisk> disk;
    if (p.disk)
      disk.emplace(p.disk);
    EXPECT_FALSE(hx::shell::RozbalArchiv(zip, cil, &duvod, &soubory, p.limit));
    disk.reset();
    EXPECT_FALSE(duvod.isEmpty());
    // Entries unpacked before the failure must not be reported, since they have been removed
    // again.
    EXPECT_TRUE(soubory.isEmpty());
    EXPECT_EQ(QDir(cil).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), pred);
    EXPECT_TRUE(QDir(venku).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  }
  QDir(cil).removeRecursively();
  // Within the signed size it unpacks.
  const QString zip = tmp.path() + "/dobry.zip";
  ASSERT_TRUE(zapis(zip, vytvorZip({{"nuly.bin", QByteArray(1000, '\0')}})));
  // 1000 bytes with a limit of 1000 pass, so the limit is inclusive. The target folder was removed
  // above and is made by the unpacking.
  EXPECT_TRUE(hx::shell::RozbalArchiv(zip, cil, nullptr, nullptr, 1000));
  EXPECT_TRUE(!prazdne());
}

TEST(StazeniAktualizace, SizesTimesAndTheReportQuery) {
  // The default locale is shared by the whole process, so it is kept here and put back once the
  // Czech formats have been compared.
  const QLocale puvodni;
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  // Up to 1024 the size stays in bytes, and 1025 / 1024 gives 1,0 KB. Megabytes are counted as
  // 1024 * 1000 bytes: 1024001 / 1024000 gives 1,00 and 2500000000 / 1024000 gives 2441,41.
  // Dividing by 1024 * 1024 would give 0,98 for the former.
  EXPECT_EQ(THX_F_StazeniAktualizace::FormatujVelikost(1024), "1 024 B");
  EXPECT_EQ(THX_F_StazeniAktualizace::FormatujVelikost(1025), "1,0 KB");
  EXPECT_EQ(THX_F_StazeniAktualizace::FormatujVelikost(1024001), "1,00 MB");
  EXPECT_EQ(THX_F_StazeniAktualizace::FormatujVelikost(2500000000), "2 441,41 MB");
  QLocale::setDefault(puvodni);

  EXPECT_EQ(THX_F_StazeniAktualizace::OdhadZbyvajicihoCasu(5000, 0, 1000), "") << "nothing received yet";
  // The arguments are elapsed milliseconds, bytes received and total bytes: 250 of 1000 took 10 s,
  // so the other 750 need 30 s. With nothing received there is no rate to divide by, hence the
  // empty text above.
  EXPECT_EQ(THX_F_StazeniAktualizace::OdhadZbyvajicihoCasu(10000, 250, 1000), "00:00:30");
  // 3723 s is 3600 + 2 * 60 + 3.
  EXPECT_EQ(THX_F_StazeniAktualizace::FormatujCas(3723000), "01:02:03");

  // Values are trimmed and then percent-encoded as UTF-8, so an & or = inside a name can't split
  // the query, and a space becomes %20 rather than a plus sign.
  EXPECT_EQ(THX_F_StazeniAktualizace::DotazOznameni({{"ico", " 12345678\t"}, {"naz", "Ordinace & spol. = MUDr. Čech"}}),
            "ico=12345678&naz=Ordinace%20%26%20spol.%20%3D%20MUDr.%20%C4%8Cech");
}

} // namespace
