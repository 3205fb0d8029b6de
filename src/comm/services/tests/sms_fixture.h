// Fixtures of the SMS tests: a local SMS gateway over HTTPS (receiver, sender, confirm) that records every
// request and answers from the test's handlers, the parameter file pointing at it, and queued rows.
#pragma once

#include "comm/services/HX_U_FCE_SMS.h"
#include "patients/register/tests/registr_fixture.h"
#include "platform/soap/tests/peer.h"

#include <httplib.h>

#include <QtCore/QTemporaryDir>

#include <mutex>
#include <thread>

namespace hx::sms::testing {

using hx::soap::testing::TPkiPeeru;

/// One request as the gateway received it.
struct TPozadavekBrany {
  // `dotaz` is not the raw query string: the gateway rebuilds it from the decoded parameters in
  // key order, so a test compares readable text whatever order the client sent them in.
  std::string metoda, cesta, dotaz, telo, contentType, contentEncoding;
};

struct TOdpovedBrany {
  int status = 200;
  std::string telo;
};

// The server runs on its own thread while the test changes handlers and reads requests, so both
// are kept under `m_zamek`. The server is running when the constructor returns, and its thread is
// joined when the destructor does.
class SmsBrana {
public:
  using Obsluha = std::function<TOdpovedBrany(const TPozadavekBrany &)>;
  SmsBrana() {
    const TPkiPeeru &pki = TPkiPeeru::instance();
    m_server = std::make_unique<httplib::SSLServer>([&pki](SSL_CTX &ctx) {
      SSL_CTX_use_certificate(&ctx, pki.server.x509());
      SSL_CTX_use_PrivateKey(&ctx, pki.server.klic());
      return true;
    });
    const auto obsluz = [this](const httplib::Request &req, httplib::Response &res) {
      TPozadavekBrany p;
      p.metoda = req.method;
      p.cesta = req.path;
      std::string q;
      for (const auto &[k, v] : req.params)
        q += (q.empty() ? "" : "&") + k + "=" + v;
      p.dotaz = q;
      p.telo = req.body;
      p.contentType = req.get_header_value("Content-Type");
      p.contentEncoding = req.get_header_value("Content-Encoding");
      // The handler is copied under the lock but called outside it: one that stalls, as in the
      // timeout test, would otherwise block `prijate()` and `nastav()`. The request is recorded
      // first, so it counts even while its handler has not answered.
      Obsluha o;
      {
        std::lock_guard<std::mutex> z(m_zamek);
        m_prijate.push_back(p);
        o = req.path.ends_with("receiver") ? receiver : req.path.ends_with("sender") ? sender : confirm;
      }
      // An unset handler answers 404. `SetUp` sets none for the receiver, so a test that expects a
      // successful send must supply it.
      const TOdpovedBrany a = o ? o(p) : TOdpovedBrany{404, ""};
      res.status = a.status;
      res.set_content(a.telo, "text/xml; charset=utf-8");
    };
    m_server->Post(".*", obsluz);
    m_server->Get(".*", obsluz);
    m_server->set_keep_alive_timeout(1);
    // Each answer goes out at once, not after the delayed acknowledgement of its header.
    m_server->set_tcp_nodelay(true);
    // Bound before the thread starts, so `url()` can already name the chosen port.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_vlakno = std::thread([this] { m_server->listen_after_bind(); });
    // `stop()` acts on a running server only; were the object destroyed before the loop began,
    // `join()` would wait for a server that nobody stops.
    while (!m_server->is_running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stopping first lets `listen_after_bind()` return; without it the join would not end.
  ~SmsBrana() {
    m_server->stop();
    m_vlakno.join();
  }
  QString url() const { return QStringLiteral("https://127.0.0.1:%1/sms/").arg(m_port); }
  std::vector<TPozadavekBrany> prijate() const {
    std::lock_guard<std::mutex> z(m_zamek);
    return m_prijate;
  }
  // Filters the copy taken by the other overload and takes no lock itself, as `m_zamek` is not
  // recursive.
  std::vector<TPozadavekBrany> prijate(const std::string &operace) const {
    std::vector<TPozadavekBrany> out;
    for (const TPozadavekBrany &p : prijate())
      if (p.cesta.ends_with(operace))
        out.push_back(p);
    return out;
  }
  // `kde` points to one of this object's three handlers, which are what the lock covers. A request
  // already being answered keeps the handler it copied.
  void nastav(Obsluha *kde, Obsluha o) {
    std::lock_guard<std::mutex> z(m_zamek);
    *kde = std::move(o);
  }
  Obsluha receiver, sender, confirm;

private:
  std::unique_ptr<httplib::SSLServer> m_server;
  std::thread m_vlakno;
  int m_port = 0;
  mutable std::mutex m_zamek;
  std::vector<TPozadavekBrany> m_prijate;
};

// Parts and price are text so that a test can send a malformed value, such as the price "1,25".
// The values go in unescaped.
inline std::string prijato(const std::string &id, const std::string &sendAt = "20250307100000",
                           const std::string &parts = "1", const std::string &price = "1.25") {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><messages><message><id>" + id + "</id><send_at>" + sendAt +
         "</send_at><parts>" + parts + "</parts><price>" + price + "</price></message></messages>";
}
inline std::string status(const std::string &id, const std::string &zprava) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><status><id>" + id + "</id><message>" + zprava + "</message></status>";
}
// One element without an XML declaration; one or more of them go through `zpravy()` to make a
// whole answer.
inline std::string dorucenka(const std::string &id, const std::string &st, const std::string &popis,
                             const std::string &cas = "20250307101500") {
  return "<message><type>delivery_report</type><id>" + id + "</id><status>" + st + "</status><description>" + popis +
         "</description><delivery_timestamp>" + cas + "</delivery_timestamp></message>";
}
inline std::string zpravy(const std::string &deti) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><messages>" + deti + "</messages>";
}

/// The register's session with a gateway, its parameter file and the log lines collected.
class SmsSuite : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    if (HasFatalFailure())
      return;
    // Rows left by an earlier test would be sent along with this one's and spoil its request
    // counts.
    sql(QStringLiteral("delete from SMSKomunikace"));
    duvera = std::make_unique<hx::soap::testing::DuveraPeeru>();
    brana = std::make_unique<SmsBrana>();
    brana->nastav(&brana->sender, [](const TPozadavekBrany &) { return TOdpovedBrany{200, zpravy("")}; });
    brana->nastav(&brana->confirm, [](const TPozadavekBrany &) { return TOdpovedBrany{200, "<ok/>"}; });
    // `&amp;` puts a real `&` into the password, so its escaping in the address is exercised too.
    zapisParametry(QStringLiteral("<SmsBrana><Url>%1</Url><QueryCount>50</QueryCount><Login>ordinace</Login>"
                                  "<Password>tajné&amp;heslo</Password></SmsBrana>")
                       .arg(brana->url()));
    prostredi.spojeni = db().connectionName();
    // Asked at call time, so a test may change `pravo` between two cycles.
    prostredi.maPravo = [this] { return pravo; };
    prostredi.nactiInterval = [this] { return interval; };
    // In the timer test the cycles log from another thread, hence the lock.
    prostredi.log = [this](TTypUdalosti t, const QString &modul, const QString &text) {
      std::lock_guard<std::mutex> z(zamekLogu);
      logy << QStringLiteral("%1 %2 %3").arg(t == Log_Error ? QStringLiteral("E") : t == Log_Warning ? QStringLiteral("W") : QStringLiteral("I"), modul, text);
    };
    prostredi.souborParametru = adresar.filePath(QStringLiteral("SmsBrana.xml"));
    prostredi.limitHttpMs = 5000;
  }
  void TearDown() override {
    brana.reset();
    duvera.reset();
    RegistrSuite::TearDown();
  }
  // Owner-only rights are part of a valid file: the cycle refuses parameters that the group or
  // others can read or write.
  void zapisParametry(const QString &xml) {
    const QString soubor = adresar.filePath(QStringLiteral("SmsBrana.xml"));
    crypto::testing::zapisSoubor(soubor, xml.toUtf8());
    QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  /// A queued outgoing row; returns its id.
  QUuid fronta(const QString &tel, const QString &text, const QDateTime &zarazeni, const QDateTime &cas = {},
               bool dorucenka = true) {
    const QUuid id = QUuid::createUuid();
    // An invalid `cas` is bound as a NULL of the date-time type, which means no requested sending
    // time.
    sql(QStringLiteral("insert into SMSKomunikace (id, smerZpravy, pacId, kontakt, zarazeni, telCislo, zprava, "
                       "pozadovatDorucenku, pozadovanyCasOdeslani) values (?, '1', 0, 'Kontakt', ?, ?, ?, ?, ?)"),
        {id, zarazeni, tel, text, dorucenka ? 1 : 0, cas.isValid() ? QVariant(cas) : QVariant(QMetaType(QMetaType::QDateTime))});
    return id;
  }
  QSqlRecord radek(const QUuid &id) {
    QSqlQuery q = sql(QStringLiteral("select * from SMSKomunikace where id = ?"), {id});
    return q.next() ? q.record() : QSqlRecord();
  }
  /// One cycle on this thread; its status.
  QString cyklus() {
    // Each cycle gets a new object; `nezapsany` lives in the suite and carries a sent but unstored
    // result over to the next cycle.
    THX_SMSKOM c(prostredi, &nezapsany);
    c.Cyklus();
    return c.StatusKomunikace();
  }
  QStringList logyCyklu() {
    std::lock_guard<std::mutex> z(zamekLogu);
    return logy;
  }

  std::unique_ptr<hx::soap::testing::DuveraPeeru> duvera;
  std::unique_ptr<SmsBrana> brana;
  QTemporaryDir adresar;
  TProstrediSms prostredi;
  std::optional<TNezapsanyVysledek> nezapsany;
  bool pravo = true;
  TRec_ParametrySmsKomunikace interval{30, QStringLiteral("Vteřiny")};
  std::mutex zamekLogu;
  QStringList logy;
};

} // namespace hx::sms::testing
