// Sending the outgoing queue: the mail-server rule, attachments, the gateway library's answers, e-mail to a
// local server (secured, refusing, without TLS), batch sending and the sender window.
#include "comm/lab/HX_U_DESK30.h"
#include "comm/lab/fronta_odeslani.h"
#include "comm/lab/odesilani.h"
#include "core/session/uzivatele.h"
#include "odesilani_fixture.h"
#include "smtp_server.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace hx::lab;
using namespace labtest;

TEST(Posta, MailServerSettingAndPort) {
  const struct {
    const char *nastaveni, *host;
    int port;
  } pripady[] = {{"smtp.example.cz:587", "smtp.example.cz", 587}, {"smtp.example.cz", "smtp.example.cz", 25},
                 {"smtp.example.cz:abc", "smtp.example.cz", 25}, {"smtp.example.cz:", "smtp.example.cz", 25},
                 {"smtp.example.cz:465", "smtp.example.cz", 465}, {"h:25:26", "h", 25},
                 {"h:99999", "h", 25}};
  for (const auto &p : pripady) {
    QString host;
    int port = 0;
    RozdelServerSmtp(QLatin1String(p.nastaveni), host, port);
    EXPECT_EQ(host.toStdString(), p.host) << p.nastaveni;
    EXPECT_EQ(port, p.port) << p.nastaveni;
  }
}

TEST(Posta, AttachmentByKind) {
  const struct {
    qint16 typ;
    const char *druh, *nazev;
  } pripady[] = {{0, "application/txt", "ZPR1F.txt"}, {1, "application/xml", "ZPR1F.xml"},
                 {2, "application/rtf", "ZPR1F.rtf"}, {5, "", ""}};
  for (const auto &p : pripady) {
    TRec_ElKomOut r;
    r.typKom = p.typ;
    r.jmSoubor = QStringLiteral("ZPR1F");
    r.obsah = QStringLiteral("Příliš žluťoučký kůň");
    const TPrilohaPosty a = PrilohaZaznamu(r);
    EXPECT_EQ(a.typ.toStdString(), p.druh);
    EXPECT_EQ(a.nazev.toStdString(), p.nazev);
    EXPECT_EQ(a.data, QByteArray("P\xF8\xED" "li\x9A \x9Elu\x9Do\x75\xE8\x6B\xFD k\xF9\xF2"));
  }
}

namespace {

class Odesilani : public OdesilaniSuite {
protected:
  void SetUp() override {
    OdesilaniSuite::SetUp();
    if (HasFatalFailure())
      return;
    qputenv("HX_IZIP_ZAZNAM", QFile::encodeName(dir.filePath(QStringLiteral("izip.log"))));
    qputenv("HX_IZIP_ODPOVED", "A");
    auto &u = dm->Rec_Akt_Uzivatel;
    u.komEmail = QStringLiteral("ordinace@example.cz");
    u.iZip.idcZp = QStringLiteral("IDC42");
    u.iZip.pristHeslo = hx::session::ZakodujHesloUzivatele(db(), QStringLiteral("md5pristup"));
    u.iZip.osobniHeslo = hx::session::ZakodujHesloUzivatele(db(), QStringLiteral("md5osobni"));
    dm->Akt_Parametry->Rec_Parametry.izip.IZipURL = QStringLiteral("https://brana.test/");
    dm->Akt_Parametry->Rec_Parametry.izip.IZipKnihovna = QStringLiteral(HX_IZIP_FAKE);
  }
  void TearDown() override {
    qunsetenv("HX_IZIP_ZAZNAM");
    qunsetenv("HX_IZIP_ODPOVED");
    SouborCertifikatuPosty().clear();
    OdesilaniSuite::TearDown();
  }
  /// The user's mail settings pointed at the server.
  void naServer(const TSmtpServer &s, const QString &uzivatel = QString(), const QString &heslo = QString()) {
    auto &u = dm->Rec_Akt_Uzivatel;
    u.komSMTP = QStringLiteral("127.0.0.1:%1").arg(s.port());
    u.komUserName = uzivatel;
    u.komPassword = heslo.isEmpty() ? QString() : hx::session::ZakodujHesloUzivatele(db(), heslo);
    SouborCertifikatuPosty() = s.certifikat();
  }
  TRec_ElKomOut radek(const QString &prijemce, qint16 typ = 1, const QString &user = QStringLiteral("sestra"),
                      const QString &zdrojDat = QString()) {
    TRec_ElKomOut r;
    r.pacId = 1;
    r.pracoviste = QStringLiteral("PRAK");
    r.typKom = typ;
    r.zdrojDat = zdrojDat;
    r.prijemce = prijemce;
    r.predmet = QStringLiteral("ZPR_RC8553051232_DAT4.3.2026");
    r.UserName = user;
    ZaradDoFronty(db(), r, [](TRec_ElKomOut &x) {
      x.oznSoubHex = Dasta_OznSoub(x.oznSoub);
      x.jmSoubor = QStringLiteral("RNN") + x.oznSoubHex;
      x.obsah = QStringLiteral("<dasta>Žluťoučký</dasta>");
    });
    return r;
  }
  TRec_ElKomOut znovu(const TRec_ElKomOut &r) {
    TRec_ElKomOut n;
    EXPECT_TRUE(NactiVetuFronty(db(), r.id, n));
    return n;
  }
  qint64 pokusu(const TRec_ElKomOut &r) {
    return pocet(QStringLiteral("select coalesce(pokusu, 0) from ElKomOut where id = ?"), {r.id.toString(QUuid::WithoutBraces)});
  }
  QStringList zaznamBrany() const {
    QFile f(dir.filePath(QStringLiteral("izip.log")));
    if (!f.open(QIODevice::ReadOnly))
      return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  TKontextOdeslani kontext() { return KontextOdeslaniRelace(db()); }

  QTemporaryDir dir;
};

const QString kNeprijato = QStringLiteral("Při pokusu o odeslání záznamů do systému IZIP došlo k chybě.\n\nZáznamy byly "
                                          "odeslány, ale systém IZIP je vyhodnotil s chybami!");
const QString kChybaKomunikace = QStringLiteral("Při pokusu o odeslání záznamů do systému IZIP došlo k chybě v "
                                                "komunikaci.\n\nZáznamy nebyly odeslány!");

} // namespace

TEST_F(Odesilani, GatewayCallContract) {
  const TRec_ElKomOut r = radek(QStringLiteral("IZIGATE"));
  bool prijato = false;
  ASSERT_TRUE(OdesliIZip(kontext(), r, prijato));
  EXPECT_TRUE(prijato);
  const QStringList z = zaznamBrany();
  ASSERT_EQ(z.size(), 3);
  EXPECT_EQ(z.at(0), QStringLiteral("init|cp1250|idc_zp=IDC42;md5_prist_heslo=md5pristup;md5_osobni_heslo=md5osobni|") +
                         r.jmSoubor + QStringLiteral("|<dasta>Žluťoučký</dasta>|0"));
  EXPECT_EQ(z.at(1), QStringLiteral("send|4242|10000|0|https://brana.test/||0|10000"));
  EXPECT_EQ(z.at(2), QStringLiteral("clean|4242"));
}

TEST_F(Odesilani, GatewayAnswers) {
  const struct {
    const char *odpoved;
    bool preneseno, prijato;
    int pokusu;
    const char *odpovedRadku; ///< part of the stored answer; null: no answer stored
    const QString *zprava;
  } pripady[] = {
      {"A", true, true, 1, "stav=\"A\"", nullptr},
      {"N", true, false, 1, "stav=\"N\"", &kNeprijato},
      {"bez", true, false, 1, "<potvrzeni>", &kNeprijato},
      {"bezStavu", true, false, 1, "<pd/>", &kNeprijato},
      {"neXML", true, false, 1, "chyba brany", &kNeprijato},
      {"1", true, false, 1, "", &kNeprijato},
      {"7", false, false, 0, nullptr, &kChybaKomunikace},
      {"init0", false, false, 0, nullptr, &kChybaKomunikace},
  };
  for (const auto &p : pripady) {
    zpravy.clear();
    qputenv("HX_IZIP_ODPOVED", p.odpoved);
    const TRec_ElKomOut r = radek(QStringLiteral("IZIGATE"));
    bool prijato = true;
    EXPECT_EQ(OdesliIZip(kontext(), r, prijato), p.preneseno) << p.odpoved;
    EXPECT_EQ(prijato, p.prijato) << p.odpoved;
    const TRec_ElKomOut po = znovu(r);
    EXPECT_EQ(po.odeslan, p.prijato) << p.odpoved;
    EXPECT_EQ(pokusu(r), p.pokusu) << p.odpoved;
    if (p.odpovedRadku)
      EXPECT_TRUE(po.odpoved.contains(QLatin1String(p.odpovedRadku))) << p.odpoved;
    else
      EXPECT_TRUE(po.odpoved.isEmpty()) << p.odpoved;
    ASSERT_EQ(zpravy.size(), p.zprava ? 1 : 0) << p.odpoved;
    if (p.zprava) {
      EXPECT_EQ(zpravy.at(0).text, *p.zprava);
      EXPECT_EQ(zpravy.at(0).titulek, QStringLiteral("Odeslání záznamů IZip"));
    }
  }
  // "izipclean" only for a handle that "izipinit" gave.
  EXPECT_FALSE(zaznamBrany().last().startsWith(QLatin1String("clean")));
}

TEST_F(Odesilani, SingleGatewayRowRefusedIsNotSent) {
  // Received but refused by the gateway: the sender answers false and shows the warning.
  qputenv("HX_IZIP_ODPOVED", "N");
  const TRec_ElKomOut r = radek(QStringLiteral("IZIGATE"));
  Vytvor_HX_F_DESK30();
  EXPECT_FALSE(HX_F_DESK30->OdesliZpravu(r));
  Uvolni_HX_F_DESK30();
  EXPECT_EQ(texty(), QStringList{kNeprijato});
  EXPECT_FALSE(znovu(r).odeslan);
  qputenv("HX_IZIP_ODPOVED", "A");
  Vytvor_HX_F_DESK30();
  EXPECT_TRUE(HX_F_DESK30->OdesliZpravu(r));
  Uvolni_HX_F_DESK30();
  EXPECT_TRUE(znovu(r).odeslan);
  EXPECT_EQ(pokusu(r), 2);
}

TEST_F(Odesilani, MissingGatewayLibrary) {
  dm->Akt_Parametry->Rec_Parametry.izip.IZipKnihovna = dir.filePath(QStringLiteral("neni.so"));
  const TRec_ElKomOut r = radek(QStringLiteral("IZIGATE"));
  bool prijato = true;
  EXPECT_FALSE(OdesliIZip(kontext(), r, prijato));
  EXPECT_FALSE(prijato);
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy.at(0).text.startsWith(QStringLiteral("Knihovnu pro komunikaci se systémem IZIP nelze načíst.")));
  EXPECT_EQ(pokusu(r), 0);
}

TEST_F(Odesilani, MailOverTlsWithLogin) {
  TSmtpServer server;
  naServer(server, QStringLiteral("ordinace"), QStringLiteral("tajné heslo"));
  const TRec_ElKomOut r = radek(QStringLiteral("lekar@example.cz; druhy@example.cz"), 1);
  Vytvor_HX_F_DESK30();
  EXPECT_TRUE(HX_F_DESK30->OdesliZpravu(r));
  Uvolni_HX_F_DESK30();
  EXPECT_TRUE(zpravy.isEmpty()) << texty().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(znovu(r).odeslan);
  const auto posta = server.posta();
  ASSERT_EQ(posta.size(), 1u);
  const TPrijataPosta &p = posta.front();
  EXPECT_TRUE(p.tls);
  EXPECT_EQ(p.prihlaseni, QByteArray("\0ordinace\0tajné heslo", 22));
  EXPECT_EQ(p.od, "<ordinace@example.cz>");
  ASSERT_EQ(p.prijemci.size(), 2u);
  EXPECT_EQ(p.prijemci.at(0), "<lekar@example.cz>");
  EXPECT_EQ(p.prijemci.at(1), "<druhy@example.cz>");
  EXPECT_TRUE(p.data.contains("Subject: ZPR_RC8553051232_DAT4.3.2026\r\n"));
  EXPECT_EQ(p.data.count("Content-Disposition: attachment"), 1);
  const QByteArray nazev = "filename=\"" + r.jmSoubor.toLatin1() + ".xml\"";
  EXPECT_TRUE(p.data.contains("Content-Type: application/xml; name=\"" + r.jmSoubor.toLatin1() + ".xml\""));
  EXPECT_TRUE(p.data.contains(nazev));
  // The attachment's bytes: the base64 lines after the part's blank line, up to the closing boundary.
  const qsizetype zacatek = p.data.indexOf("\r\n\r\n", p.data.indexOf(nazev)) + 4;
  const qsizetype konec = p.data.indexOf("\r\n--", zacatek);
  EXPECT_EQ(QByteArray::fromBase64(p.data.mid(zacatek, konec - zacatek)), QByteArray("<dasta>\x8Elu\x9Do\x75\xE8\x6B\xFD</dasta>"));
}

TEST_F(Odesilani, MailRefusedOrUnsecuredStaysUnsent) {
  {
    TSmtpServer odmitajici(true, true, true);
    naServer(odmitajici);
    const TRec_ElKomOut r = radek(QStringLiteral("lekar@example.cz"), 0);
    EXPECT_FALSE(OdesliZaznam(kontext(), r));
    EXPECT_FALSE(znovu(r).odeslan);
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy.at(0).titulek, QStringLiteral("Odeslání zprávy"));
    EXPECT_TRUE(zpravy.at(0).text.startsWith(QStringLiteral("Při odesílání zprávy došlo k chybě.\n\n")));
    EXPECT_TRUE(zpravy.at(0).text.endsWith(QStringLiteral("\n\nZáznam nebyl odeslán!")));
    EXPECT_TRUE(odmitajici.posta().empty());
  }
  {
    // A login is never given over an unsecured connection.
    zpravy.clear();
    TSmtpServer bezTls(false, true, false);
    naServer(bezTls, QStringLiteral("ordinace"), QStringLiteral("heslo"));
    const TRec_ElKomOut r = radek(QStringLiteral("lekar@example.cz"), 0);
    EXPECT_FALSE(OdesliZaznam(kontext(), r));
    EXPECT_FALSE(znovu(r).odeslan);
    EXPECT_EQ(bezTls.pocetPrihlaseni(), 0);
    EXPECT_TRUE(bezTls.posta().empty());
    EXPECT_EQ(zpravy.size(), 1);
  }
  {
    // Without a login the message goes out unsecured when the server offers nothing else; "izigate" in
    // other letter case is an e-mail address like any other.
    zpravy.clear();
    TSmtpServer bezTls(false, false, false);
    naServer(bezTls);
    const TRec_ElKomOut r = radek(QStringLiteral("izigate"), 0);
    EXPECT_TRUE(OdesliZaznam(kontext(), r));
    ASSERT_EQ(bezTls.posta().size(), 1u);
    EXPECT_FALSE(bezTls.posta().front().tls);
    EXPECT_TRUE(zaznamBrany().isEmpty());
  }
}

TEST_F(Odesilani, BatchGoesOnOrStopsAfterAFailure) {
  for (const QMessageBox::StandardButton odpoved : {QMessageBox::Yes, QMessageBox::No}) {
    hx::data::spust(db(), QStringLiteral("delete from ElKomOut"));
    zpravy.clear();
    TSmtpServer server;
    naServer(server);
    const TRec_ElKomOut prvni = radek(QStringLiteral("prvni@example.cz"));
    const TRec_ElKomOut druhy = radek(QString());
    const TRec_ElKomOut treti = radek(QStringLiteral("treti@example.cz"));
    // Rows the batch never takes: sent already, another user's, a lab request.
    TRec_ElKomOut odeslany = radek(QStringLiteral("x@example.cz"));
    hx::data::spust(db(), QStringLiteral("update ElKomOut set odeslan = 1 where id = ?"), {odeslany.id.toString(QUuid::WithoutBraces)});
    radek(QStringLiteral("y@example.cz"), 1, QStringLiteral("lekar"));
    radek(QString(), 1, QStringLiteral("sestra"), QStringLiteral("ElZadanky"));
    odpovedi = {QMessageBox::Ok, odpoved};
    Vytvor_HX_F_DESK30();
    EXPECT_FALSE(HX_F_DESK30->OdesliNeodeslane());
    Uvolni_HX_F_DESK30();
    ASSERT_EQ(zpravy.size(), 2);
    EXPECT_EQ(zpravy.at(0).titulek, QStringLiteral("Odeslání zprávy"));
    EXPECT_EQ(zpravy.at(1).titulek, QStringLiteral("Hromadné odeslání záznamů"));
    EXPECT_EQ(zpravy.at(1).text,
              QStringLiteral("Při odesílání jedné ze zpráv došlo k chybě.\n\nPřejete si pokračovat v odesílání?"));
    EXPECT_TRUE(znovu(prvni).odeslan);
    EXPECT_FALSE(znovu(druhy).odeslan);
    EXPECT_EQ(znovu(treti).odeslan, odpoved == QMessageBox::Yes);
    EXPECT_EQ(server.posta().size(), odpoved == QMessageBox::Yes ? 2u : 1u);
  }
}

TEST_F(Odesilani, BatchAllSentAndGatewayRefusal) {
  TSmtpServer server;
  naServer(server);
  radek(QStringLiteral("prvni@example.cz"), 0);
  const TRec_ElKomOut brana = radek(QStringLiteral("IZIGATE"));
  QStringList prubeh;
  EXPECT_TRUE(OdesliHromadne(kontext(), [&](int n, int c) { prubeh << QStringLiteral("%1/%2").arg(n).arg(c); }, {}));
  EXPECT_EQ(prubeh, (QStringList{QStringLiteral("1/2"), QStringLiteral("2/2")}));
  EXPECT_TRUE(zpravy.isEmpty());
  EXPECT_TRUE(NeodeslaneZaznamy(db(), QStringLiteral("sestra")).isEmpty());

  qputenv("HX_IZIP_ODPOVED", "N");
  hx::data::spust(db(), QStringLiteral("update ElKomOut set odeslan = 0 where id = ?"), {brana.id.toString(QUuid::WithoutBraces)});
  odpovedi = {QMessageBox::Ok, QMessageBox::Yes};
  EXPECT_FALSE(OdesliHromadne(kontext(), {}, {}));
  ASSERT_EQ(zpravy.size(), 2);
  EXPECT_EQ(zpravy.at(0).text, kNeprijato);
  EXPECT_EQ(zpravy.at(1).ikona, QMessageBox::Warning);
  EXPECT_EQ(zpravy.at(1).text, QStringLiteral("Při odesílání jedné ze zpráv došlo k chybě. Zpráva byla odeslána, ale "
                                               "nebyla přijata vstupní bránou IZIP.\n\nPřejete si pokračovat v odesílání?"));
  // Stopped before the first row: nothing is sent and the batch is not a success.
  zpravy.clear();
  EXPECT_FALSE(OdesliHromadne(kontext(), {}, [] { return true; }));
  EXPECT_TRUE(zpravy.isEmpty());
}

TEST_F(Odesilani, SenderWindowStopsAtKonec) {
  TSmtpServer server;
  naServer(server);
  const TRec_ElKomOut prvni = radek(QStringLiteral("prvni@example.cz"));
  radek(QStringLiteral("druhy@example.cz"));
  Vytvor_HX_F_DESK30();
  THX_F_DESK30 *okno = HX_F_DESK30;
  // "Konec" pressed once the window shows, before its timer starts the work: no row is sent.
  QTimer::singleShot(0, okno, [okno] {
    EXPECT_TRUE(okno->findChild<QPushButton *>("B_Konec")->isEnabled());
    EXPECT_EQ(okno->FormCaption(), QStringLiteral("Odeslání záznamů"));
    okno->window()->grab().save(QDir::temp().filePath(QStringLiteral("labout_DESK30.png")));
    okno->findChild<QPushButton *>("B_Konec")->click();
  });
  EXPECT_FALSE(okno->OdesliNeodeslane());
  Uvolni_HX_F_DESK30();
  EXPECT_TRUE(server.posta().empty());
  EXPECT_FALSE(znovu(prvni).odeslan);

  Vytvor_HX_F_DESK30();
  okno = HX_F_DESK30;
  EXPECT_TRUE(okno->OdesliNeodeslane());
  EXPECT_EQ(okno->findChild<QLabel *>("L_Odeslani")->text(), QStringLiteral("Probíhá odesílání záznamu 2 z 2..."));
  Uvolni_HX_F_DESK30();
  EXPECT_EQ(server.posta().size(), 2u);
}
