// Codebook update files: names, folder search, manifest entries, register check, server, folder and login.
#include "aktualizace_fixture.h"
#include "app/shell/HX_U_KopieAktualizace.h"
#include "app/shell/HX_U_StazeniAktualizace.h"
#include "app/shell/aktsoubory.h"
#include "app/shell/aktualizace.h"
#include "databaze_fixture.h"

#include <QtCore/QDateTime>
#include <QtSql/QSqlQuery>

namespace {

using namespace hx::testing;

TDruhCiselniku druh(const QString &typ) {
  for (const TDruhCiselniku &d : DruhyCiselniku())
    if (d.typ == typ)
      return d;
  ADD_FAILURE() << typ.toStdString();
  return {};
}

QStringList popis(const QList<TRec_AktSoubor> &seznam) {
  QStringList s;
  for (const TRec_AktSoubor &a : seznam)
    s.append(QStringLiteral("%1 %2 %3 %4").arg(a.skupina, a.typ).arg(a.verze).arg(a.soubor));
  return s;
}

void zapisSCasem(const QString &soubor, const QByteArray &obsah, const QDateTime &cas) {
  ASSERT_TRUE(zapis(soubor, obsah));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(cas, QFileDevice::FileModificationTime));
}

TEST(SouboryCiselniku, FolderSearchTakesKindAndVersionFromTheName) {
  QTemporaryDir tmp;
  const QString s = tmp.path() + "/";
  const QDateTime t = QDateTime::currentDateTime().addSecs(-100);
  for (const char *nazev :
       {"CisVZP_STOMAGVY17.zip", "CisVZP_STOMAG4.xml", "CisSUKL_SCAU20240201.zip", "CisSUKL_SCAU_BEZ_UHRAD20240201.zip",
        "CisSUKL_SCAU2024020A.zip", "CisVZP_VYKONY.zip", ".CisVZP_VYKONY3.zip"})
    zapisSCasem(s + nazev, "x", t);
  zapisSCasem(s + "CisVZP_VYKONY17.zip", "starsi", t);
  zapisSCasem(s + "CisVZP_VYKONY17.xml", "novejsi", t.addSecs(50));
  QDir().mkpath(s + "CisVZP_VYKONY18.zip");

  QList<TRec_AktSoubor> seznam;
  for (const char *typ : {"SVY", "STO", "VYK", "HrazeneLP", "NehrazeneLP"})
    NajdiSouboryCiselniku(s, druh(QLatin1String(typ)), seznam);
  EXPECT_EQ(popis(seznam),
            QStringList({"VZP SVY 17 CisVZP_STOMAGVY17.zip", "VZP STO 4 CisVZP_STOMAG4.xml",
                         "VZP VYK 17 CisVZP_VYKONY17.xml", "SUKL HrazeneLP 20240201 CisSUKL_SCAU20240201.zip",
                         "SUKL NehrazeneLP 20240201 CisSUKL_SCAU_BEZ_UHRAD20240201.zip"}));
}

TEST(SouboryCiselniku, ManifestEntriesAreRecognisedByTheirOwnKind) {
  struct Pripad {
    const char *polozka;
    const char *typ; ///< nullptr: no kind
    qint32 verze;
    bool chybnaVerze;
  };
  const Pripad pripady[] = {
      {"CisVZP_STOMAGVY17.zip", "SVY", 17, false},
      {"CisVZP_STOMAG5.xml", "STO", 5, false},
      {"CisVZP_VYKFROM3.zip", "VYKFROM", 3, false},
      {"CisSUKL_SCAU20240101.zip", "HrazeneLP", 20240101, false},
      {"CisSUKL_SCAU_BEZ_UHRAD20240101.zip", "NehrazeneLP", 20240101, false},
      {"CisSUKL_IPLP20240101.zip", "IPLP", 20240101, false},
      {"CisVZP_VYKONYx1.zip", nullptr, 0, true},
      {"../CisVZP_VYKONY1.zip", nullptr, 0, false},
      {"archiv/CisVZP_VYKONY1.zip", nullptr, 0, false},
      {"ReadMe.txt", nullptr, 0, false},
  };
  for (const Pripad &p : pripady) {
    bool chybna = false;
    const std::optional<TRec_AktSoubor> s = RozpoznejPolozkuManifestu(QLatin1String(p.polozka), &chybna);
    EXPECT_EQ(chybna, p.chybnaVerze) << p.polozka;
    ASSERT_EQ(s.has_value(), p.typ != nullptr) << p.polozka;
    if (s) {
      EXPECT_EQ(s->typ, QLatin1String(p.typ)) << p.polozka;
      EXPECT_EQ(s->verze, p.verze) << p.polozka;
      EXPECT_EQ(s->soubor, QLatin1String(p.polozka));
    }
  }
}

TEST(SouboryCiselniku, HintWhenAnyKindsRightIsMissing) {
  EXPECT_TRUE(UpozorneniNaOpravneni([](const QString &p) { return p != QLatin1String("CISOMEODB"); }));
  EXPECT_TRUE(UpozorneniNaOpravneni([](const QString &p) { return p != QLatin1String("CISSIPLP"); }));
  EXPECT_FALSE(UpozorneniNaOpravneni([](const QString &) { return true; }));
}

class RegistrCiselniku : public ShellDatabaseSuite {
protected:
  static void SetUpTestSuite() {
    ShellDatabaseSuite::SetUpTestSuite();
    QSqlQuery q(db());
    q.exec("insert into CisVZP (typ, verze) values ('VYK', 15), ('VYK', 16), ('DPECE', 2)");
    q.exec("insert into CisSUKL (id, typ, verze) values (gen_random_uuid(), 'HrazeneLP', 20240101)");
  }
  void SetUp() override {
    ShellDatabaseSuite::SetUp();
    dm.Akt_Parametry->Rec_Parametry.aktCisVZP.VYK = true;
    dm.Akt_Parametry->Rec_Parametry.aktCisVZP.DPECE = true;
    dm.Akt_Parametry->Rec_Parametry.aktCisSUKL.HrazeneLP = true;
  }
  QTemporaryDir tmp;
  KontextAktualizaceTestu kontext{tmp.path() + QStringLiteral("/inst/"), QStringLiteral("1.92.2.1226")};
  ZaznamZprav zpravy;
};

TEST_F(RegistrCiselniku, KeepsOnlyVersionsTheRegisterHasNotReached) {
  QList<TRec_AktSoubor> seznam = {{"VZP", "VYK", 17, 0, "CisVZP_VYKONY17.zip", {}},
                                  {"VZP", "VYK", 16, 0, "CisVZP_VYKONY16.zip", {}},
                                  {"VZP", "IVL", 3, 0, "CisVZP_IVLP3.zip", {}},
                                  {"SUKL", "HrazeneLP", 20250101, 0, "CisSUKL_SCAU20250101.zip", {}},
                                  {"SUKL", "HrazeneLP", 20240101, 0, "CisSUKL_SCAU20240101.zip", {}},
                                  {"VZP", "DPECE", 1, 0, "CisVZP_DPECE1.zip", {}}};
  THX_Spojeni spojeni;
  ASSERT_TRUE(dm.NastavSpojeniForm(spojeni));
  ProverRegistrCiselniku(seznam, spojeni);
  EXPECT_EQ(popis(seznam), QStringList({"SUKL HrazeneLP 20250101 CisSUKL_SCAU20250101.zip",
                                        "VZP IVL 3 CisVZP_IVLP3.zip", "VZP VYK 17 CisVZP_VYKONY17.zip"}));
}

TEST_F(RegistrCiselniku, PreparedFilesAreOfferedAfterLoginWhenNewerAndSwitchedOn) {
  const QString s = kontext.slozkaAktualizace();
  ASSERT_TRUE(zapis(s + "CisVZP_VYKONY16.xml", "x"));
  THX_AktualizaceAplikace akt;
  QStringList predano;
  akt.aktualizujCiselniky = [&predano](const QString &slozka) { predano.append(slozka); };
  EXPECT_FALSE(akt.ZjistiExistenciStazeniAktualizaceCis()) << "the register holds 16";
  ASSERT_TRUE(zapis(s + "CisVZP_VYKONY17.xml", "x"));
  EXPECT_TRUE(akt.ZjistiExistenciStazeniAktualizaceCis());
  dm.Akt_Parametry->Rec_Parametry.aktCisVZP.VYK = false;
  EXPECT_FALSE(akt.ZjistiExistenciStazeniAktualizaceCis()) << "a switched-off kind is never searched";
  dm.Akt_Parametry->Rec_Parametry.aktCisVZP.VYK = true;

  akt.NabidniAktualizaciCiselniku();
  ASSERT_EQ(zpravy.titulky(), QStringList({"Aktualizace číselníků"}));
  EXPECT_EQ(zpravy.zpravy[0].text, "V aktualizační složce jsou připraveny nové verze číselníků.\n\n"
                                   "Přejete si provést aktualizaci číselníků?");
  EXPECT_EQ(predano, QStringList({s}));

  // A prepared update holding only codebooks goes straight to the codebook update.
  predano.clear();
  EXPECT_FALSE(akt.AktualizaceAplikace());
  EXPECT_EQ(predano, QStringList({s}));
  EXPECT_TRUE(kontext.spusteni.isEmpty());
}

TEST_F(RegistrCiselniku, CodebooksFromTheServerAreCheckedAndPlaced) {
  AktualizacniServer server(false, tmp.path());
  const QByteArray balicek = vytvorZip({{"CisVZP_DPECE3.xml", "<dpece/>"}});
  const QByteArray rozdil = "<vykony/>";
  const QByteArray manifest = QStringLiteral("<verze><soubor sha256=\"%1\" velikost=\"8\">CisVZP_DPECE3.zip</soubor>"
                                             "<soubor sha256=\"%2\">CisVZP_VYKONY17.xml</soubor>"
                                             "<soubor sha256=\"%2\">CisVZP_VYKONY16.xml</soubor>"
                                             "<soubor sha256=\"%2\">CisVZP_LEKY9.xml</soubor></verze>")
                                  .arg(hx::shell::Sha256(balicek), hx::shell::Sha256(rozdil))
                                  .toUtf8();
  server.nastav("verzeCis.xml", manifest);
  server.nastav("verzeCis.xml.sig", kontext.klic.podepis(manifest));
  server.nastav("CisVZP_DPECE3.zip", balicek);
  server.nastav("CisVZP_VYKONY17.xml", rozdil);
  kontext.bezPrava = {QStringLiteral("CISOMEODB")};

  bool nicNoveho = true;
  Vytvor_HX_F_StazeniAktualizace();
  HX_F_StazeniAktualizace->StazeniAktualizace(false, server.url(), nicNoveho, {});
  Uvolni_HX_F_StazeniAktualizace();
  EXPECT_FALSE(nicNoveho);
  ASSERT_EQ(zpravy.titulky(), QStringList({"Nové verze číselníků", "Aktualizace číselníků"}));
  EXPECT_EQ(zpravy.zpravy[0].text, "K dispozici jsou nové verze číselníků.\n\nPro import rozdílových souborů číselníků "
                                   "budete potřebovat příslušná oprávnění!Přejete si je stáhnout?");
  const QString s = kontext.slozkaAktualizace();
  EXPECT_EQ(precti(s + "CisVZP_DPECE3.xml"), "<dpece/>");
  EXPECT_EQ(precti(s + "CisVZP_VYKONY17.xml"), rozdil);
  EXPECT_FALSE(server.bylPozadavek("/hx/CisVZP_VYKONY16.xml")) << "the register holds 16";
  EXPECT_FALSE(server.bylPozadavek("/hx/CisVZP_LEKY9.xml")) << "HVL is switched off";

  // A file that does not match its hash is not placed, and the rest stops.
  zpravy.zpravy.clear();
  server.nastav("CisVZP_VYKONY17.xml", "<podvrh/>");
  Vytvor_HX_F_StazeniAktualizace();
  HX_F_StazeniAktualizace->StazeniAktualizace(false, server.url(), nicNoveho, {});
  Uvolni_HX_F_StazeniAktualizace();
  EXPECT_TRUE(zpravy.obsahuje("Soubor aktualizace neodpovídá podepsanému seznamu."));
  EXPECT_FALSE(QFileInfo::exists(s + "CisVZP_VYKONY17.xml"));
}

TEST_F(RegistrCiselniku, ACodebookPackageThatFailsLeavesTheProgramPreparedBeforeIt) {
  AktualizacniServer server(false, tmp.path());
  const QByteArray program = programSVerzi(QStringLiteral("1.93.0.1"), "novy program");
  const QByteArray balicekProgramu = vytvorZip({{"hx", program}});
  const QByteArray verze = QStringLiteral("<verze><id>1.93.0.1</id><datum>15.3.2025</datum><soubor sha256=\"%1\" "
                                          "velikost=\"%2\">HX_1_93_0_1.zip</soubor><obsah><soubor sha256=\"%3\">hx"
                                          "</soubor></obsah></verze>")
                               .arg(hx::shell::Sha256(balicekProgramu))
                               .arg(program.size())
                               .arg(hx::shell::Sha256(program))
                               .toUtf8();
  server.nastav("verze.xml", verze);
  server.nastav("verze.xml.sig", kontext.klic.podepis(verze));
  server.nastav("HX_1_93_0_1.zip", balicekProgramu);
  // The codebook package unpacks to more than its signed size allows.
  const QByteArray balicek = vytvorZip({{"CisVZP_DPECE3.xml", "<dpece/>"}});
  const QByteArray seznam =
      QStringLiteral("<verze><soubor sha256=\"%1\" velikost=\"2\">CisVZP_DPECE3.zip</soubor></verze>")
          .arg(hx::shell::Sha256(balicek))
          .toUtf8();
  server.nastav("verzeCis.xml", seznam);
  server.nastav("verzeCis.xml.sig", kontext.klic.podepis(seznam));
  server.nastav("CisVZP_DPECE3.zip", balicek);

  bool nicNoveho = true;
  Vytvor_HX_F_StazeniAktualizace();
  HX_F_StazeniAktualizace->StazeniAktualizace(false, server.url(), nicNoveho, {});
  Uvolni_HX_F_StazeniAktualizace();
  EXPECT_TRUE(zpravy.obsahuje("Při dekomprimaci aktualizačního souboru došlo k chybě."));
  const QString s = kontext.slozkaAktualizace();
  EXPECT_FALSE(QFileInfo::exists(s + "CisVZP_DPECE3.xml"));
  // The closing question says the program is ready: it must still be there.
  ASSERT_TRUE(zpravy.titulky().contains("Aktualizace aplikace HX"));
  EXPECT_EQ(precti(s + "hx"), program);
  EXPECT_EQ(precti(s + "verze.xml"), verze);
  hx::shell::TManifestAplikace m;
  QString duvod;
  EXPECT_TRUE(hx::shell::OverAktualizaciVeSlozce(s, m, true, &duvod)) << duvod.toStdString();
}

TEST_F(RegistrCiselniku, FolderCodebooksNeedTheFoldersSignedList) {
  const QString zdroj = tmp.path() + "/zdroj/";
  const QByteArray balicek = vytvorZip({{"CisVZP_DPECE3.xml", "<dpece/>"}});
  ASSERT_TRUE(zapis(zdroj + "CisVZP_DPECE3.zip", balicek));
  ASSERT_TRUE(zapis(zdroj + "CisVZP_VYKONY17.xml", "<vykony/>"));
  ASSERT_TRUE(zapis(zdroj + "CisVZP_VYKONY18.xml", "<vykony18/>"));

  // Without the signed list nothing is offered.
  bool nicNoveho = true;
  Vytvor_HX_F_KopieAktualizace();
  HX_F_KopieAktualizace->KopieAktualizace(zdroj, nicNoveho, {});
  Uvolni_HX_F_KopieAktualizace();
  EXPECT_FALSE(nicNoveho);
  EXPECT_TRUE(zpravy.obsahuje("Podpis seznamu číselníků nebyl ověřen."));

  const QByteArray seznam = QStringLiteral("<verze><soubor sha256=\"%1\" velikost=\"8\">CisVZP_DPECE3.zip</soubor>"
                                           "<soubor sha256=\"%2\">CisVZP_VYKONY17.xml</soubor></verze>")
                                .arg(hx::shell::Sha256(balicek), hx::shell::Sha256("<vykony/>"))
                                .toUtf8();
  ASSERT_TRUE(zapis(zdroj + "verzeCis.xml", seznam));
  ASSERT_TRUE(zapis(zdroj + "verzeCis.xml.sig", kontext.klic.podepis(seznam)));
  zpravy.zpravy.clear();
  Vytvor_HX_F_KopieAktualizace();
  HX_F_KopieAktualizace->KopieAktualizace(zdroj, nicNoveho, {});
  Uvolni_HX_F_KopieAktualizace();
  EXPECT_TRUE(zpravy.obsahuje("CisVZP_VYKONY18.xml")) << "a file the list does not name is left out, and said so";
  EXPECT_TRUE(zpravy.titulky().contains("Aktualizace číselníků"));
  const QString s = kontext.slozkaAktualizace();
  EXPECT_EQ(precti(s + "CisVZP_DPECE3.xml"), "<dpece/>");
  EXPECT_EQ(precti(s + "CisVZP_VYKONY17.xml"), "<vykony/>");
  EXPECT_FALSE(QFileInfo::exists(s + "CisVZP_VYKONY18.xml"));

  // Only switched-off kinds: nothing new, said with the folder's message.
  zpravy.zpravy.clear();
  dm.Akt_Parametry->Rec_Parametry.aktCisVZP = {};
  Vytvor_HX_F_KopieAktualizace();
  HX_F_KopieAktualizace->KopieAktualizace(zdroj, nicNoveho, {});
  Uvolni_HX_F_KopieAktualizace();
  EXPECT_TRUE(nicNoveho);
  EXPECT_EQ(zpravy.zpravy.last().text,
            "V určené složce pro aktualizaci není k dispozici nová verze aplikace, číselníků.");
}

} // namespace
