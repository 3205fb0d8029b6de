// Creating and sending e-submissions: the rows of a new one, the lock, the signed post to a local HTTPS portal
// and what each of its answers leaves stored.
#include "billing/run/dopodani.h"
#include "billing/run/portal_podani.h"

#include "portal_server.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlRecord>

namespace {

using hx::billing::TStavOdeslani;
using hx::crypto::testing::TPopisCertifikatu;
using hx::crypto::testing::vytvorCertifikat;

// Takes submissions through their whole life against a test database and an in-process HTTPS
// portal: stored rows, row lock, built request, signed post and stored answer. The suite makes one
// authority, one server certificate and one signing certificate, which the tests share, while a
// test that sends starts its own portal. The request is built from what the locked read returns,
// so locking has to come before building, and building before sending. Tests work with fresh
// UUIDs, and the one that needs fixed insurers and batches deletes those rows before it inserts
// them.
class PortalPodani : public hx::testing::DatabaseSuite {
protected:
  static void SetUpTestSuite() {
    DatabaseSuite::SetUpTestSuite();
    const QDateTime ted = QDateTime::currentDateTime();
    // Only `ca` is filled here, because the server certificate below has to be issued by it. Its
    // validity, ten days back to a hundred ahead, covers the server certificate's own span of one
    // hour back to one day ahead.
    autorita = new TCertifikatAutority{vytvorCertifikat(TPopisCertifikatu(QStringLiteral("HX Portal Test CA"), nullptr, 0, {},
                                                                            ted.addDays(-10), ted.addDays(100),
                                                                            hx::crypto::KeyCertSign | hx::crypto::CRLSign, true))};
    autorita->server = hx::billing::testing::certifikatServeru(autorita->ca);
    autorita->lekar = vytvorCertifikat(TPopisCertifikatu(QStringLiteral("MUDr. Jana Nováková"), nullptr, 2));
    // The sending code is given the trusted authority as a PEM file, so the certificate must be on
    // disk before the first request.
    autorita->soubor = autorita->dir.filePath("ca.pem");
    hx::crypto::testing::zapisSoubor(autorita->soubor, hx::crypto::testing::pemCertifikatu(autorita->ca));
  }
  static void TearDownTestSuite() {
    // This also removes the temporary directory with `ca.pem`.
    delete autorita;
    DatabaseSuite::TearDownTestSuite();
  }
  struct TCertifikatAutority {
    hx::crypto::TCertifikat ca{}, server{}, lekar{};
    QTemporaryDir dir{};
    QString soubor{};
  };
  // A pointer, so that the certificates and the directory exist only between the suite's setup and
  // teardown; it dangles after that.
  static inline TCertifikatAutority *autorita = nullptr;

  // A stored submission for insurer 111 with both a batch file and an invoice file. The final
  // `false` keeps the invoice in, so there are two items, the number that `pozadavek` checks.
  static TRec_Podani vytvor() {
    TRec_PojDavky d;
    d.kodpoj = "111";
    d.typ = "98";
    d.soubor = QUuid::createUuid();
    TRec_Faktury f;
    f.id = QUuid::createUuid();
    return hx::billing::UlozElPodani(db(), d, "KDAVKA obsah", f, "FDAVKA obsah", false);
  }
  // The first column of the first row as a number. The SQL must hold exactly one `?`, which gets
  // the id written without braces.
  static int pocet(const QString &sql, const QUuid &id) {
    QSqlRecord r;
    hx::data::prvniRadek(db(), sql, {id.toString(QUuid::WithoutBraces)}, r);
    return r.value(0).toInt();
  }
  // Locks the row and builds the request from the record and items read under the lock; `p` gives
  // only the id. The lock belongs to the caller, so that it outlasts this call and also covers the
  // sending and storing.
  static QByteArray pozadavek(const TRec_Podani &p, hx::data::ZamekRadku &zamek) {
    TRec_Podani nactene;
    QList<TRec_PodaniPolozky> polozky;
    // EXPECT and not ASSERT, because the fatal macros return without a value and do not compile in
    // a function that has a result.
    EXPECT_EQ(hx::billing::NactiAZamkniPodani(zamek, db(), p.id, nactene, polozky), hx::billing::TZamceniPodani::Zamceno);
    EXPECT_EQ(polozky.size(), 2);
    return hx::billing::VytvorPozadavek(nactene, polozky, std::nullopt, QDateTime::currentDateTime());
  }
};

// Insurer and service follow the batch when there is one: type 80 gives ORL, and 201 wins over the
// invoice's payer 205.
TEST_F(PortalPodani, NewSubmissionTakesItsInsurerServiceAndFiles) {
  TRec_PojDavky d;
  d.kodpoj = "201";
  d.typ = "80";
  d.soubor = QUuid::createUuid();
  TRec_Faktury f;
  f.id = QUuid::createUuid();
  f.platceKodPoj = "205";
  f.typFak = 2;
  const TRec_Podani a = hx::billing::UlozElPodani(db(), d, "K", f, "F", true);
  EXPECT_EQ(a.kodPoj, "201");
  EXPECT_EQ(a.typ, "ORL");
  EXPECT_FALSE(a.datCasVytvoreni.isNull());
  EXPECT_TRUE(a.datCasPodani.isNull());
  EXPECT_EQ(pocet("select count(*) from PodaniPolozky where idPodani = ? and typ = 'KDAVKA'", a.id), 1);
  EXPECT_EQ(pocet("select count(*) from PodaniPolozky where idPodani = ? and typ = 'FDAVKA'", a.id), 0)
      << "the automatic invoice not to be sent stays out beside a batch file";

  // The same invoice and the same flag, but no batch: the payer 205 becomes the insurer, and the
  // invoice is stored in spite of `true`, since otherwise the submission would have no file.
  const TRec_Podani b = hx::billing::UlozElPodani(db(), TRec_PojDavky{}, {}, f, "F", true);
  EXPECT_EQ(b.kodPoj, "205");
  EXPECT_EQ(b.typ, "VYU");
  EXPECT_EQ(pocet("select count(*) from PodaniPolozky where idPodani = ? and typ = 'FDAVKA' and obsah = 'F'", b.id), 1);
}

TEST_F(PortalPodani, AcceptedAnswerMarksTheSubmissionSentWithItsFiles) {
  hx::billing::testing::PortalServer portal(autorita->server);
  // Set before sending, because the server thread copies the status and body in force when it has
  // read a request.
  portal.odpovidej(200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Komunikace><Data PZP_Chyba=\"0\"><Soubor "
                        "Jmeno=\"a.txt\">A</Soubor><Soubor Jmeno=\"b.txt\">B</Soubor></Data></Komunikace>");
  TRec_Podani p = vytvor();
  hx::data::ZamekRadku zamek(db());
  const QByteArray r = pozadavek(p, zamek);
  const hx::billing::TVysledekOdeslani v = hx::billing::OdesliPozadavek(r, autorita->lekar, portal.adresa(), autorita->soubor);
  ASSERT_EQ(v.stav, TStavOdeslani::Prijato) << v.zprava.toStdString();
  // Stored while the lock is still held. The call also writes the sending time into `p`, which is
  // why the checks below can read it without loading the row again.
  hx::billing::UlozVysledekPodani(db(), p, v.odpoved.soubory);
  zamek.potvrd();
  EXPECT_FALSE(p.datCasPodani.isNull());
  EXPECT_TRUE(hx::billing::ZpravaJizOdeslano(p).startsWith(QStringLiteral("Podání již bylo odesláno")));
  // Each name is tied to its position, so the files stored in swapped order would count 0 and not
  // 2.
  EXPECT_EQ(pocet("select count(*) from PodaniPolozkyOdpoved where idPodani = ? and "
                  "((poradi = 1 and jmSoubor = 'a.txt') or (poradi = 2 and jmSoubor = 'b.txt'))", p.id), 2);

  ASSERT_EQ(portal.pozadavky().size(), 1);
  const QByteArray prijaty = portal.pozadavky().first();
  EXPECT_TRUE(prijaty.startsWith("POST /podani HTTP/1.1\r\n"));
  EXPECT_TRUE(prijaty.contains("Content-Type: multipart/form-data"));
  EXPECT_TRUE(prijaty.contains("Content-Disposition: form-data; name=\"request\"; filename=\"request\"\r\n"
                               "Content-Type: text/xml\r\n\r\n<?xml"));
  // `Data` is taken from the unsigned request and must be followed at once by the signature.
  // Signing may therefore only insert `Podpis`; writing the XML anew could change bytes that the
  // signature covers.
  EXPECT_TRUE(prijaty.contains(hx::billing::NajdiData(r) + "<Podpis>-----BEGIN PKCS7-----"));
}

// One lock and one request serve every attempt, and the counts at the end show that none of them
// left a trace in the tables.
TEST_F(PortalPodani, RefusalsAndLostPortalsGiveAMessageAndLeaveTheSubmissionUnsent) {
  auto portal = std::make_unique<hx::billing::testing::PortalServer>(autorita->server);
  const TRec_Podani p = vytvor();
  hx::data::ZamekRadku zamek(db());
  const QByteArray r = pozadavek(p, zamek);
  struct Pripad {
    int status;
    QByteArray telo;
    TStavOdeslani stav;
    // A piece the message must contain. `<nic/>` carries no error code, so its case can ask only
    // for the words before the code.
    const char *ve_zprave;
  } const pripady[] = {
      {200, "<Komunikace><Data PZP_Chyba=\"E17\"><Soubor Jmeno=\"chyby.txt\">x</Soubor></Data></Komunikace>",
       TStavOdeslani::Odmitnuto, "Chyba: E17"},
      {200, "<nic/>", TStavOdeslani::Odmitnuto, "Chyba: "},
      {500, "", TStavOdeslani::ChybaPortalu, "HTTP 500"},
  };
  for (const Pripad &c : pripady) {
    SCOPED_TRACE(c.status);
    portal->odpovidej(c.status, c.telo);
    const hx::billing::TVysledekOdeslani v = hx::billing::OdesliPozadavek(r, autorita->lekar, portal->adresa(), autorita->soubor);
    EXPECT_EQ(v.stav, c.stav);
    EXPECT_TRUE(v.zprava.contains(portal->adresa()) && v.zprava.contains(c.ve_zprave)) << v.zprava.toStdString();
  }
  // Without the authority's file the TLS handshake fails before an HTTP answer exists, hence
  // Nedoruceno and not ChybaPortalu.
  EXPECT_EQ(hx::billing::OdesliPozadavek(r, autorita->lekar, portal->adresa(), {}).stav, TStavOdeslani::Nedoruceno)
      << "a server certificate of an authority not trusted is refused";
  // The address is kept because the server goes next; after that nothing listens on its port.
  const QString adresa = portal->adresa();
  portal.reset();
  const hx::billing::TVysledekOdeslani v = hx::billing::OdesliPozadavek(r, autorita->lekar, adresa, autorita->soubor);
  EXPECT_EQ(v.stav, TStavOdeslani::Nedoruceno);
  EXPECT_TRUE(v.zprava.contains(QStringLiteral("Portál není dostupný"))) << v.zprava.toStdString();
  // The portal is already gone here too, so this result also shows that signing comes before
  // connecting.
  EXPECT_EQ(hx::billing::OdesliPozadavek(r, hx::crypto::TCertifikat(), adresa).stav, TStavOdeslani::Nepodepsano);
  zamek.uvolni();
  EXPECT_EQ(pocet("select count(*) from Podani where id = ? and datCasPodani is null", p.id), 1);
  EXPECT_EQ(pocet("select count(*) from PodaniPolozkyOdpoved where idPodani = ?", p.id), 0);
}

TEST_F(PortalPodani, ASubmissionHeldByAnotherWorkstationIsNotLocked) {
  const TRec_Podani p = vytvor();
  {
    // A second connection plays the other workstation, as a database lock does not conflict with
    // its own session.
    QSqlDatabase jina = database().open(QStringLiteral("portal_jina"));
    hx::data::ZamekRadku cizi(jina);
    TRec_Podani x;
    QList<TRec_PodaniPolozky> polozky;
    ASSERT_EQ(hx::billing::NactiAZamkniPodani(cizi, jina, p.id, x, polozky), hx::billing::TZamceniPodani::Zamceno);
    hx::data::ZamekRadku zamek(db());
    // The refusal has to come at once: this same thread holds the other lock, so a call that
    // waited for it would never return.
    EXPECT_EQ(hx::billing::NactiAZamkniPodani(zamek, db(), p.id, x, polozky), hx::billing::TZamceniPodani::DrziJiny);
    EXPECT_FALSE(zamek.aktivni());
    EXPECT_EQ(hx::billing::NactiAZamkniPodani(zamek, db(), QUuid::createUuid(), x, polozky),
              hx::billing::TZamceniPodani::Nenalezeno);
  }
  // Qt wants no `QSqlDatabase` copy in use when a connection is removed, so `jina` and its lock
  // live in the block above.
  QSqlDatabase::removeDatabase(QStringLiteral("portal_jina"));
}

TEST_F(PortalPodani, ALaterSubmissionOfAStoredFileTakesItsFirstBatchAndIsRefusedTwice) {
  for (const char *s : {"delete from PojDavky where rok = 2024", "delete from CisPojistovny where kodpoj in ('201', '205')"})
    hx::data::spust(db(), QString::fromLatin1(s));
  // 201 accepts electronic submissions and 205 does not, which decides between Pripraveno and
  // BezElPodani below.
  hx::data::spust(db(), QStringLiteral("insert into CisPojistovny (kodpoj, nazev, elektronickePodani) values ('201', 'A', 1), "
                                       "('205', 'B', 0)"));
  const QUuid soubor = QUuid::createUuid(), jiny = QUuid::createUuid();
  // Batches 6 and 5 share one file, and 6 is inserted first so that insertion order cannot pass
  // for batch order. Batch 7 is alone in its file.
  hx::data::spust(db(), QStringLiteral("insert into PojDavky (rok, mesic, davka, kodpoj, typ, charakter, deldav, soubor) "
                                       "values (2024, 3, 6, '201', '98', 'P', 64, ?), (2024, 3, 5, '201', '80', 'P', 64, ?), "
                                       "(2024, 3, 7, '205', '98', 'P', 64, ?)"),
                  {soubor.toString(QUuid::WithoutBraces), soubor.toString(QUuid::WithoutBraces),
                   jiny.toString(QUuid::WithoutBraces)});
  // Just a number and a file id, so the period, insurer and type found in the result must come
  // from the stored rows.
  TRec_PojDavky pozdejsi;
  pozdejsi.davka = 6;
  pozdejsi.soubor = soubor;
  hx::billing::TSouboryDopodani s;
  ASSERT_EQ(hx::billing::PripravSouborDavek(db(), pozdejsi, {}, DatoveRozhrani_DR62_012025, s),
            hx::billing::TPripravaDopodani::Pripraveno);
  EXPECT_EQ(s.davka.davka, 5) << "the file's first batch";
  // The first batch's D line opens the text with no line break before it, so two batches give one
  // match.
  EXPECT_EQ(s.davky.count("\r\nD"), 1) << "both batches of the file";
  const TRec_Podani p = hx::billing::UlozElPodani(db(), s.davka, s.davky, TRec_Faktury{}, {}, false);
  EXPECT_EQ(p.kodPoj, "201");
  // The type comes from batch 5, whose 80 means ORL; batch 6 with its 98 would have given VYU.
  EXPECT_EQ(p.typ, "ORL");

  // The submission stored above now holds the file, so the same request is refused.
  hx::billing::TSouboryDopodani znovu;
  EXPECT_EQ(hx::billing::PripravSouborDavek(db(), pozdejsi, {}, DatoveRozhrani_DR62_012025, znovu),
            hx::billing::TPripravaDopodani::VJinemPodani);
  TRec_PojDavky bez;
  bez.soubor = jiny;
  EXPECT_EQ(hx::billing::PripravSouborDavek(db(), bez, {}, DatoveRozhrani_DR62_012025, znovu),
            hx::billing::TPripravaDopodani::BezElPodani);
  // 41 characters reach into the middle of a word, enough to cover the number and the period with
  // its two-digit month.
  EXPECT_EQ(hx::billing::ZpravaDavkyVPodani(s.davka).left(41), QStringLiteral("Dávka č. 5 z období 2024/03 již byla zahr"));
}

} // namespace
