// The SMS cycle against a local gateway: the requests byte for byte, sending, refusals and their count, the
// write-back that must not send twice, delivery reports and their confirmation, the parameter file, rights,
// a stalled gateway, rows held by another workstation, and the timer thread's one-shot and pause.
#include "comm/services/tests/sms_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace hx::sms::testing {
namespace {

// Queue time shared by the tests. Where the order of sending matters, a test adds 60 or 120
// seconds, so that the newest row is known.
const QDateTime kRano(QDate(2025, 3, 7), QTime(8, 0));

// The gateway's time is fourteen digits, year to second: 20250307101530 is 7 March 2025, 10:15:30.
// The bad values are one digit short, end in a letter, name 30 February, month 13 or hour 24, or
// are empty; none may be adjusted into some nearby valid time.
TEST(SmsCas, PrevodCasuBrany) {
  EXPECT_EQ(PrevedSmsCasNaDatum(QStringLiteral("20250307101530")).toDateTime(), QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30)));
  for (const char *spatny : {"2025030710153", "2025030710153x", "20250230101530", "20251307101530", "20250307246000", ""})
    EXPECT_THROW(PrevedSmsCasNaDatum(QString::fromLatin1(spatny)), std::invalid_argument) << spatny;
}

TEST(SmsInterval, Jednotky) {
  EXPECT_EQ(DelkaIntervaluMs({30, QStringLiteral("Vteřiny")}), 30000);
  EXPECT_EQ(DelkaIntervaluMs({2, QStringLiteral("Hodiny")}), 120LL * 60 * 1000);
  EXPECT_EQ(DelkaIntervaluMs({10, QStringLiteral("Minuty")}), 600000);
  // An unknown unit gives -1 rather than zero, so it cannot be mistaken for an interval with no
  // wait.
  EXPECT_EQ(DelkaIntervaluMs({10, QStringLiteral("Dny")}), -1);
}

// One cycle with every optional part present: the exact body, the headers and query, the follow-up
// request for reports, the stored row and the log line.
TEST_F(SmsSuite, OdeslaniPresneTeloAAdresa) {
  // The text holds `<`, `>` and `&` to exercise the escaping in the XML body, while the log must
  // show it as written.
  const QUuid id = fronta(QStringLiteral("+420601123456"), QStringLiteral("Připomínka <termínu> & čas"), kRano,
                          QDateTime(QDate(2025, 3, 8), QTime(7, 30, 5)));
  brana->nastav(&brana->receiver, [](const TPozadavekBrany &) { return TOdpovedBrany{200, prijato("A1")}; });
  EXPECT_EQ(cyklus(), QString());
  const auto p = brana->prijate("receiver");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].metoda, "POST");
  // Compared as a whole, so element order and the XML declaration count too. A requested report
  // gives `dr_request` 20, and the requested time 8 March 07:30:05 becomes 20250308073005.
  EXPECT_EQ(p[0].telo, "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<outgoing_message>"
                       "<recipient>+420601123456</recipient><dr_request>20</dr_request><text>Připomínka &lt;termínu&gt; "
                       "&amp; čas</text><send_at>20250308073005</send_at></outgoing_message>");
  EXPECT_EQ(p[0].contentType, "text/xml");
  EXPECT_EQ(p[0].contentEncoding, "utf-8");
  // The password contains `&`. Sent unescaped it would split into two parameters, and the rebuilt
  // query would hold a separate `heslo=` entry.
  EXPECT_EQ(p[0].dotaz, "login=ordinace&password=tajné&heslo");
  const auto s = brana->prijate("sender");
  ASSERT_EQ(s.size(), 1u);
  // After the queue is sent the same cycle asks for delivery reports; the count of 50 comes from
  // the parameter file.
  EXPECT_EQ(s[0].dotaz, "count=50&login=ordinace&password=tajné&heslo&query_delivery_report=1");
  const QSqlRecord r = radek(id);
  EXPECT_EQ(r.value(QStringLiteral("smsId")).toString(), QStringLiteral("A1"));
  // The stored sending time is the gateway's 10:00 from its answer, not the queue time of 08:00
  // nor this computer's clock.
  EXPECT_EQ(r.value(QStringLiteral("odeslani")).toDateTime(), QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
  EXPECT_EQ(r.value(QStringLiteral("smsPocet")).toInt(), 1);
  EXPECT_DOUBLE_EQ(r.value(QStringLiteral("smsCena")).toDouble(), 1.25);
  EXPECT_EQ(r.value(QStringLiteral("sluzbaId")).toUuid(), kSluzbaId);
  EXPECT_EQ(r.value(QStringLiteral("odesilatelId")).toString(), QStringLiteral("ordinace"));
  // The password never reaches the log; the address is logged without it.
  const QStringList l = logyCyklu();
  // Searching for "tajn" alone also catches the password in percent-encoded form, where the "é"
  // that follows would look different.
  EXPECT_FALSE(l.join(QLatin1Char('\n')).contains(QStringLiteral("tajn"))) << l.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(l.contains(QStringLiteral("I HX_SMSKOM Požadavek na odeslání zprávy (Zpráva ID: ") + id.toString().toUpper() +
                         QStringLiteral("; Telefon: +420601123456; Doručenka: ANO; Text zprávy: Připomínka <termínu> & čas; "
                                        "Termín odeslání: 08.03.2025 07:30:05) ") +
                         brana->url() + QStringLiteral("receiver?login=ordinace")))
      << l.join(QLatin1Char('\n')).toStdString();
}

// Parts without a value are left out instead of being sent empty: no time means no `send_at`, and
// an empty login and password mean no query string at all.
TEST_F(SmsSuite, BezCasuBezSendAtABezUctu) {
  fronta(QStringLiteral("601"), QStringLiteral("x"), kRano, {}, false);
  zapisParametry(QStringLiteral("<SmsBrana><Url>%1</Url><QueryCount>5</QueryCount><Login/><Password/></SmsBrana>").arg(brana->url()));
  brana->nastav(&brana->receiver, [](const TPozadavekBrany &) { return TOdpovedBrany{200, prijato("A2")}; });
  cyklus();
  const auto p = brana->prijate("receiver");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].telo, "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<outgoing_message>"
                       "<recipient>601</recipient><dr_request>0</dr_request><text>x</text></outgoing_message>");
  EXPECT_EQ(p[0].cesta, "/sms/receiver");
  EXPECT_EQ(p[0].dotaz, "");
}

// Status "400;1" refuses a single message: the cycle goes on with the others and ends without an
// error, while the refused row stays in the queue with its reason and a count of attempts.
TEST_F(SmsSuite, OdmitnutaZpravaZustavaAPocitaSe) {
  const QUuid stara = fronta(QStringLiteral("601"), QStringLiteral("stará"), kRano);
  const QUuid prostredni = fronta(QStringLiteral("602"), QStringLiteral("prostřední"), kRano.addSecs(60));
  const QUuid nejnovejsi = fronta(QStringLiteral("603"), QStringLiteral("nejnovější"), kRano.addSecs(120));
  // Gives each accepted message its own id, B1 and B2.
  int n = 0;
  brana->nastav(&brana->receiver, [&n](const TPozadavekBrany &p) {
    // The handler recognises the message by its recipient, so the refusal does not depend on the
    // order of sending.
    if (p.telo.find("<recipient>603</recipient>") != std::string::npos)
      return TOdpovedBrany{200, status("400;1", "Neplatné číslo")};
    return TOdpovedBrany{200, prijato("B" + std::to_string(++n))};
  });
  EXPECT_EQ(cyklus(), QString());
  // Newest first.
  const auto p = brana->prijate("receiver");
  ASSERT_EQ(p.size(), 3u);
  EXPECT_NE(p[0].telo.find("603"), std::string::npos);
  EXPECT_NE(p[2].telo.find("601"), std::string::npos);
  const QSqlRecord r = radek(nejnovejsi);
  EXPECT_TRUE(r.value(QStringLiteral("smsId")).toString().isEmpty());
  // A refusal records the service and the login as a success does; what tells the two apart is the
  // empty `smsId`.
  EXPECT_EQ(r.value(QStringLiteral("sluzbaId")).toUuid(), kSluzbaId);
  EXPECT_EQ(r.value(QStringLiteral("odesilatelId")).toString(), QStringLiteral("ordinace"));
  EXPECT_EQ(r.value(QStringLiteral("smsStatusOdeslani")).toString(), QStringLiteral("400;1 - Neplatné číslo"));
  EXPECT_EQ(r.value(QStringLiteral("pocetOpakovani")).toInt(), 1);
  EXPECT_FALSE(radek(stara).value(QStringLiteral("smsId")).toString().isEmpty());
  EXPECT_FALSE(radek(prostredni).value(QStringLiteral("smsId")).toString().isEmpty());
  // Offered again until the third refusal, then no more.
  cyklus();
  cyklus();
  EXPECT_EQ(radek(nejnovejsi).value(QStringLiteral("pocetOpakovani")).toInt(), 3);
  // By now there were 3 requests in the first cycle and 1 in each of the next two, 5 in all. The
  // fourth cycle must add none, because the row has reached three refusals.
  const size_t pred = brana->prijate("receiver").size();
  cyklus();
  EXPECT_EQ(brana->prijate("receiver").size(), pred);
}

// A status about the login concerns the whole queue, not one message, so the cycle stops after the
// first request and does not ask for reports. Neither row is marked or counted, and both can be
// sent once the login works.
TEST_F(SmsSuite, JinyStatusZastaviOdesilaniIPrijem) {
  const QUuid a = fronta(QStringLiteral("601"), QStringLiteral("a"), kRano);
  const QUuid b = fronta(QStringLiteral("602"), QStringLiteral("b"), kRano.addSecs(60));
  brana->nastav(&brana->receiver, [](const TPozadavekBrany &) { return TOdpovedBrany{200, status("401", "Chybné přihlášení")}; });
  EXPECT_EQ(cyklus(), QStringLiteral("401 - Chybné přihlášení"));
  EXPECT_EQ(brana->prijate("receiver").size(), 1u);
  EXPECT_TRUE(brana->prijate("sender").empty());
  for (const QUuid &id : {a, b}) {
    const QSqlRecord r = radek(id);
    EXPECT_TRUE(r.value(QStringLiteral("sluzbaId")).isNull());
    EXPECT_TRUE(r.value(QStringLiteral("smsStatusOdeslani")).isNull());
  }
}

// Answers that neither accept nor refuse the message. Each must end the cycle with its own status
// and leave the row without an id or service, so that it stays waiting.
TEST_F(SmsSuite, ChybneOdpovediOdeslani) {
  struct Pripad {
    TOdpovedBrany odpoved;
    QString status;
  };
  // A hundred thousand elements inside one another; the answer must be refused for its depth and
  // not bring the process down.
  std::string hluboko = "<messages>";
  for (int i = 0; i < 100000; ++i)
    hluboko += "<a>";
  for (int i = 0; i < 100000; ++i)
    hluboko += "</a>";
  hluboko += "</messages>";
  // The accepted answers are spoiled one value at a time: "2025133" is not a fourteen-digit time,
  // and "1,25" has a decimal comma where a point is expected.
  for (const Pripad &p : {Pripad{{202, ""}, QStringLiteral("HTTP 202")},
                          Pripad{{500, "x"}, QStringLiteral("Chyba odeslání SMS: HTTP 500")},
                          Pripad{{200, "<nic/>"}, QStringLiteral("Neznámá odpověď portálu")},
                          Pripad{{200, prijato("C1", "2025133", "1", "1.25")},
                                 QStringLiteral("Chyba odeslání SMS: chybný časový údaj brány „2025133“")},
                          Pripad{{200, prijato("C1", "20250307100000", "1", "1,25")},
                                 QStringLiteral("Chyba odeslání SMS: cena zprávy není částka")},
                          Pripad{{200, "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY e \"x\">]><messages/>"},
                                 QStringLiteral("Chyba odeslání SMS: odpověď obsahuje deklaraci typu dokumentu")},
                          // A tree nested without end would be torn down by a recursion without end.
                          Pripad{{200, hluboko},
                                 QStringLiteral("Chyba odeslání SMS: odpověď je zanořená hlouběji, než odpovědi brány bývají")}}) {
    // The cases share one test and so one `SetUp`; without this the rows of earlier cases would be
    // sent again.
    sql(QStringLiteral("delete from SMSKomunikace"));
    const QUuid id = fronta(QStringLiteral("601"), QStringLiteral("a"), kRano);
    // The handler gets its own copy, because it stays set in the gateway after the loop and its
    // list of cases are gone.
    const TOdpovedBrany o = p.odpoved;
    brana->nastav(&brana->receiver, [o](const TPozadavekBrany &) { return o; });
    EXPECT_EQ(cyklus(), p.status);
    const QSqlRecord r = radek(id);
    EXPECT_TRUE(r.value(QStringLiteral("smsId")).toString().isEmpty());
    EXPECT_TRUE(r.value(QStringLiteral("sluzbaId")).isNull());
  }
}

// The gateway takes the message but its id cannot be stored. Sending again would deliver the SMS
// twice, so the result is kept in `nezapsany` and must be written before anything else is sent.
TEST_F(SmsSuite, NezdarenyZapisNeodesleZnovu) {
  const QUuid id = fronta(QStringLiteral("601"), QStringLiteral("a"), kRano);
  brana->nastav(&brana->receiver, [](const TPozadavekBrany &) { return TOdpovedBrany{200, prijato("D1")}; });
  // Runs the command directly through `exec()`, with no prepared statement and no bound values.
  const auto bezPripravy = [](const QString &prikaz) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(prikaz)) << q.lastError().text().toStdString();
  };
  bezPripravy(QStringLiteral("create or replace function hx_test_sms_chyba() returns trigger language plpgsql as "
                             "$$ begin raise exception 'zápis odmítnut'; end $$"));
  // Fires on updates only: the row could be queued, but writing the result back to it fails.
  bezPripravy(QStringLiteral("create trigger hx_test_sms_chyba before update on SMSKomunikace for each row execute function "
                     "hx_test_sms_chyba()"));
  EXPECT_EQ(cyklus(), QStringLiteral("Chyba zápisu výsledku odeslání SMS do databáze"));
  EXPECT_EQ(brana->prijate("receiver").size(), 1u);
  // The cycle stops at the failed write, before asking for delivery reports.
  EXPECT_TRUE(brana->prijate("sender").empty());
  ASSERT_TRUE(nezapsany.has_value());
  // Still failing: nothing is sent, the status says why.
  EXPECT_EQ(cyklus(), QStringLiteral("Chyba zápisu výsledku odeslání SMS do databáze"));
  // The row still looks unsent in the database, so the unchanged count shows that the kept result
  // holds back a second send.
  EXPECT_EQ(brana->prijate("receiver").size(), 1u);
  bezPripravy(QStringLiteral("drop trigger hx_test_sms_chyba on SMSKomunikace"));
  // With the trigger gone the cycle first stores the kept result and then runs normally. The
  // receiver count stays at 1, so the id D1 found below can only come from the first send.
  EXPECT_EQ(cyklus(), QString());
  EXPECT_EQ(brana->prijate("receiver").size(), 1u);
  EXPECT_FALSE(nezapsany.has_value());
  EXPECT_EQ(radek(id).value(QStringLiteral("smsId")).toString(), QStringLiteral("D1"));
}

// A row locked by another workstation is passed over while the rest of the queue is sent. Waiting
// for the lock would hold up the whole cycle, and here for good, as the lock is released only
// after the cycle returns.
TEST_F(SmsSuite, RadekDrzenyJinouStanici) {
  const QUuid drzeny = fronta(QStringLiteral("601"), QStringLiteral("a"), kRano);
  const QUuid volny = fronta(QStringLiteral("602"), QStringLiteral("b"), kRano.addSecs(60));
  brana->nastav(&brana->receiver, [](const TPozadavekBrany &) { return TOdpovedBrany{200, prijato("E1")}; });
  QSqlDatabase jina = QSqlDatabase::cloneDatabase(db(), QStringLiteral("sms_jina_stanice"));
  ASSERT_TRUE(jina.open());
  // The transaction stays open across the cycle; the lock of `for update` lasts until the
  // rollback.
  jina.transaction();
  QSqlQuery q(jina);
  ASSERT_TRUE(q.exec(QStringLiteral("select id from SMSKomunikace where id = '%1' for update").arg(drzeny.toString(QUuid::WithoutBraces))));
  cyklus();
  jina.rollback();
  // The query refers to the second connection, so it is let go before that connection is closed
  // and removed.
  q = QSqlQuery();
  jina.close();
  jina = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("sms_jina_stanice"));
  const auto p = brana->prijate("receiver");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NE(p[0].telo.find("602"), std::string::npos);
  // The held row is left unsent and without an id, free for a later cycle.
  EXPECT_TRUE(radek(drzeny).value(QStringLiteral("smsId")).toString().isEmpty());
  EXPECT_EQ(radek(volny).value(QStringLiteral("smsId")).toString(), QStringLiteral("E1"));
}

// Four messages arrive in one answer: a delivered one, an undeliverable one, a report for an
// unknown id and a message of another type.
TEST_F(SmsSuite, Dorucenky) {
  const QUuid a = fronta(QStringLiteral("601"), QStringLiteral("a"), kRano);
  const QUuid b = fronta(QStringLiteral("602"), QStringLiteral("b"), kRano);
  // Makes both rows look sent, `a` as S1 and `b` as S2; reports are matched to rows by these ids.
  sql(QStringLiteral("update SMSKomunikace set smsId = case when id = ? then 'S1' else 'S2' end, sluzbaId = ?"), {a, kSluzbaId});
  brana->nastav(&brana->sender, [](const TPozadavekBrany &) {
    return TOdpovedBrany{200, zpravy(dorucenka("S1", "0", "Doručeno") + dorucenka("S2", "2", "Nedoručitelné") +
                                     dorucenka("S9", "0", "Doručeno") + "<message><type>incoming</type></message>")};
  });
  EXPECT_EQ(cyklus(), QString());
  QSqlRecord r = radek(a);
  // Status 0 means delivered: the state becomes 1, the time is taken from the report and the
  // description is stored alone. Another status is stored together with its code, as "2 -
  // Nedoručitelné".
  EXPECT_EQ(r.value(QStringLiteral("smsStavDoruceni")).toInt(), 1);
  EXPECT_EQ(r.value(QStringLiteral("smsDoruceni")).toDateTime(), QDateTime(QDate(2025, 3, 7), QTime(10, 15)));
  EXPECT_EQ(r.value(QStringLiteral("smsStatusOdeslani")).toString(), QStringLiteral("Doručeno"));
  r = radek(b);
  EXPECT_NE(r.value(QStringLiteral("smsStavDoruceni")).toInt(), 1);
  EXPECT_EQ(r.value(QStringLiteral("smsStatusOdeslani")).toString(), QStringLiteral("2 - Nedoručitelné"));
  // The unknown message's report is confirmed too; the other type is not.
  const auto c = brana->prijate("confirm");
  // S1, S2 and S9 are confirmed in the order received, which makes S9 the last.
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[2].dotaz, "id=S9&login=ordinace&password=tajné&heslo&type=delivery_report");
  const QStringList l = logyCyklu();
  EXPECT_TRUE(l.contains(QStringLiteral("W HX_SMSKOM Odchozí zpráva nenalezena v seznamu odeslaných zpráv (Zpráva ID: S9)")));
  EXPECT_TRUE(l.contains(QStringLiteral("W HX_SMSKOM Neznámá odpověď portálu SMS brána (incoming)")));
}

// A report is applied only together with its confirmation. If the gateway refuses the
// confirmation, the change to the row is undone, and the report is processed when the gateway
// offers it again.
TEST_F(SmsSuite, OdmitnutePotvrzeniVratiZmenu) {
  const QUuid a = fronta(QStringLiteral("601"), QStringLiteral("a"), kRano);
  sql(QStringLiteral("update SMSKomunikace set smsId = 'S1', sluzbaId = ?, smsStatusOdeslani = 'puvodni'"), {kSluzbaId});
  brana->nastav(&brana->sender, [](const TPozadavekBrany &) { return TOdpovedBrany{200, zpravy(dorucenka("S1", "0", "Doručeno"))}; });
  brana->nastav(&brana->confirm, [](const TPozadavekBrany &) { return TOdpovedBrany{403, ""}; });
  cyklus();
  const QSqlRecord r = radek(a);
  // The original text is still there and no delivery time is set, so no part of the report was
  // kept.
  EXPECT_EQ(r.value(QStringLiteral("smsStatusOdeslani")).toString(), QStringLiteral("puvodni"));
  EXPECT_TRUE(r.value(QStringLiteral("smsDoruceni")).isNull());
  // Accepted the next time, the report is applied then.
  brana->nastav(&brana->confirm, [](const TPozadavekBrany &) { return TOdpovedBrany{200, ""}; });
  // The sender's handler has not changed, so the same report arrives again, this time with a
  // confirmation that is accepted.
  cyklus();
  EXPECT_EQ(radek(a).value(QStringLiteral("smsStatusOdeslani")).toString(), QStringLiteral("Doručeno"));
}

// An empty queue does not end the cycle: the gateway is still asked for reports. Its empty list is
// logged as 0 messages, with no start of processing and nothing to confirm.
TEST_F(SmsSuite, PrazdnaFrontaANulaZprav) {
  EXPECT_EQ(cyklus(), QString());
  const QStringList l = logyCyklu();
  EXPECT_TRUE(l.contains(QStringLiteral("I HX_SMSKOM Ve frontě neodeslaných sms zpráv není žádná sms zpráva")));
  EXPECT_TRUE(l.contains(QStringLiteral("I HX_SMSKOM Odpověď portálu SMS brána (0 zpráv, doručenek)")));
  EXPECT_FALSE(l.join(QLatin1Char('\n')).contains(QStringLiteral("Začátek zpracování zpráv")));
  EXPECT_TRUE(brana->prijate("confirm").empty());
}

// Unusable parameters and a missing right must both stop the cycle before it contacts the gateway,
// even with a message waiting.
TEST_F(SmsSuite, ParametryAOpravneni) {
  fronta(QStringLiteral("601"), QStringLiteral("a"), kRano);
  struct Pripad {
    QString xml;
    QString status;
  };
  // The cases are a missing `QueryCount`, one that is not a number, XML cut off in the middle, and
  // an address without https. The last one can be read, so it gets a status of its own.
  for (const Pripad &p :
       {Pripad{QStringLiteral("<SmsBrana><Url>%1</Url><Login>a</Login><Password>b</Password></SmsBrana>"),
               QStringLiteral("Chyba načtení komunikačních parametrů")},
        Pripad{QStringLiteral("<SmsBrana><Url>%1</Url><QueryCount>x</QueryCount><Login/><Password/></SmsBrana>"),
               QStringLiteral("Chyba načtení komunikačních parametrů")},
        Pripad{QStringLiteral("<SmsBrana><Url>%1"), QStringLiteral("Chyba načtení komunikačních parametrů")},
        Pripad{QStringLiteral("<SmsBrana><Url>http://127.0.0.1:9/sms/</Url><QueryCount>5</QueryCount><Login/><Password/>"
                              "</SmsBrana>"),
               QStringLiteral("Chyba komunikačních parametrů: adresa brány musí začínat https://")}}) {
    // The address is filled in only where the text has a place for it; the http case brings its
    // own.
    zapisParametry(p.xml.contains(QLatin1String("%1")) ? p.xml.arg(brana->url()) : p.xml);
    EXPECT_EQ(cyklus(), p.status) << p.xml.toStdString();
  }
  EXPECT_TRUE(brana->prijate().empty());
  // The parameters are valid again, so the missing right is the one thing left that can stop the
  // cycle.
  zapisParametry(QStringLiteral("<SmsBrana><Url>%1</Url><QueryCount>5</QueryCount><Login/><Password/></SmsBrana>").arg(brana->url()));
  pravo = false;
  EXPECT_EQ(cyklus(), QStringLiteral("Chyba oprávnění"));
  EXPECT_TRUE(brana->prijate().empty());
  // The single cycle without the right logs this warning twice. The earlier cycles add none, as
  // the right was granted then.
  EXPECT_EQ(logyCyklu().count(QStringLiteral("W HX_SMSKOM Nedostatečná oprávnění uživatele k odeslání, příjmu zpráv")), 2);
}

// The file holds the password, so access by the group or others is enough to refuse it, whatever
// its content.
TEST_F(SmsSuite, ParametryCitelneJinymiUzivateliNepouzije) {
  fronta(QStringLiteral("601"), QStringLiteral("a"), kRano);
  const QString soubor = adresar.filePath(QStringLiteral("SmsBrana.xml"));
  // Each case adds a single right to the owner's two: reading by the group, reading by others, or
  // writing by the group.
  for (const QFileDevice::Permissions prava :
       {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::WriteGroup}) {
    SCOPED_TRACE(static_cast<int>(prava));
    ASSERT_TRUE(QFile::setPermissions(soubor, prava));
    EXPECT_EQ(cyklus(), QStringLiteral("Chyba načtení komunikačních parametrů"));
    EXPECT_TRUE(logyCyklu().join(QLatin1Char('\n')).contains(QStringLiteral("mohou číst nebo měnit i jiní uživatelé")))
        << logyCyklu().join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_TRUE(brana->prijate().empty()) << "nothing goes out with a password others may know";
  ASSERT_TRUE(QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  // No receiver handler is set and the gateway answers 404, so the cycle still ends with an error.
  // The check is just that the file was accepted and a request went out.
  EXPECT_NE(cyklus(), QStringLiteral("Chyba načtení komunikačních parametrů"));
  EXPECT_FALSE(brana->prijate().empty());
}

TEST_F(SmsSuite, ZaseknutaBranaKonciLimitem) {
  fronta(QStringLiteral("601"), QStringLiteral("a"), kRano);
  // Lowered from the suite's 5000 ms so that the test waits about a second for the limit.
  prostredi.limitHttpMs = 1000;
  // The flag outlives the test: the gateway's thread may take a late request after the test body has ended.
  const auto pust = std::make_shared<std::atomic<bool>>(false);
  // The flag is captured by value as a shared pointer, so the handler keeps it alive for as long
  // as it loops.
  brana->nastav(&brana->receiver, [pust](const TPozadavekBrany &) {
    // The gateway takes the message and never answers, until the test ends.
    while (!*pust)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return TOdpovedBrany{200, prijato("F1")};
  });
  // The status is kept and the handler released right after, before the checks: the gateway cannot
  // be shut down while a handler is still looping.
  const QString s = cyklus();
  *pust = true;
  EXPECT_TRUE(s.startsWith(QStringLiteral("Chyba odeslání SMS: "))) << s.toStdString();
  // After a timeout the cycle ends without asking for reports.
  EXPECT_TRUE(brana->prijate("sender").empty());
}

// Runs the cycles on the timer's own thread, first in the mode that does one cycle and ends, then
// paused with a single cycle on request.
TEST_F(SmsSuite, CasovacJednimCyklemIPozastaveny) {
  fronta(QStringLiteral("601"), QStringLiteral("a"), kRano);
  brana->nastav(&brana->receiver, [](const TPozadavekBrany &) { return TOdpovedBrany{200, prijato("G1")}; });
  // The thread gets the addresses of these flags, so they are declared before both timers and
  // outlive them.
  std::atomic<bool> pozastaveno{false}, zmena{false}, ihned{false}, jedna{true};
  {
    // The inner block destroys the first timer before the flags are changed for the second.
    THX_SMS t(prostredi, {&pozastaveno, &zmena, &ihned, &jedna});
    t.start();
    // The thread has to finish on its own, as nothing here asks it to stop; 20 seconds is the
    // limit of the wait.
    QTRY_VERIFY_WITH_TIMEOUT(t.isFinished(), 20000);
    EXPECT_EQ(t.StavSms(), QString());
  }
  EXPECT_EQ(brana->prijate("receiver").size(), 1u);
  EXPECT_TRUE(logyCyklu().contains(QStringLiteral("I HX_SMS Konec časování zpracování sms zpráv")));
  // Paused from the start: nothing runs until "send and receive now", after which it stays paused.
  jedna = false;
  // Set before the start, so the thread finds itself paused from its first look at the flags.
  pozastaveno = true;
  zmena = true;
  THX_SMS t(prostredi, {&pozastaveno, &zmena, &ihned, &jedna});
  t.start();
  QTRY_COMPARE_WITH_TIMEOUT(t.StavSms(), QStringLiteral("Pozastaveno..."), 20000);
  // Sender requests are counted because the one queued message went out in the first part; a cycle
  // over an empty queue still asks the sender once.
  const size_t sender = brana->prijate("sender").size();
  ihned = true;
  // Two signs are awaited together: the thread has taken the request by clearing `ihned`, and its
  // cycle has reached the gateway exactly once.
  QTRY_VERIFY_WITH_TIMEOUT(!ihned && brana->prijate("sender").size() == sender + 1, 20000);
  // The request must not lift the pause: the flag stays set and the state returns to
  // "Pozastaveno...".
  EXPECT_TRUE(pozastaveno);
  QTRY_COMPARE_WITH_TIMEOUT(t.StavSms(), QStringLiteral("Pozastaveno..."), 20000);
}

} // namespace
} // namespace hx::sms::testing
