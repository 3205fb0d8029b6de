// The SMS threads, the gateway's protocol and its parameter file.
#include "comm/services/HX_U_FCE_SMS.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_LOGAPP.h"
#include "core/session/HX_U_DMOPR.h"
#include "platform/curl.h"
#include "platform/soap/HX_U_SBRIO.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <map>
#include <memory>
#include <stdexcept>

namespace hx::sms {

namespace {

// The timer thread writes its events under the first name and the communication cycle under the
// second, so the two can be told apart in the log.
const QString kModulCasovace = QStringLiteral("HX_SMS");
const QString kModulCyklu = QStringLiteral("HX_SMSKOM");

/// Runs the work on the window thread and waits for it; directly when called there.
void naVlaknuOkna(const std::function<void()> &f) {
  // A blocking hand-over to the thread that makes it would wait for itself forever, hence the
  // direct call on the window thread. From another thread the call returns only after `f` has run,
  // so callers may capture locals by reference; the window thread must be processing events
  // meanwhile.
  QCoreApplication *app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    f();
    return;
  }
  QMetaObject::invokeMethod(app, f, Qt::BlockingQueuedConnection);
}

// A `log` function set in the environment takes precedence and runs on the calling thread.
// Otherwise the entry goes to the application's event log on the window thread.
void zapisLogu(const TProstrediSms &p, TTypUdalosti typ, const QString &modul, const QString &text) {
  if (p.log) {
    p.log(typ, modul, text);
    return;
  }
  // The event log writes on the session's connection, which belongs to the window thread.
  QCoreApplication *app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    ZapisUdalostAplikace(typ, modul, text);
    return;
  }
  // Queued, not blocking: logging does not hold up the exchange with the gateway. The caller may
  // be gone when the entry is written, so the lambda holds its own copies of the module and the
  // text.
  QMetaObject::invokeMethod(app, [typ, modul, text] { ZapisUdalostAplikace(typ, modul, text); }, Qt::QueuedConnection);
}

QString textGuid(const QUuid &id) { return id.toString(QUuid::WithBraces).toUpper(); }

// Escapes `<`, `>`, `&` and the double quote. The entities it yields are all predefined in XML, so
// the result may stand in the gateway's XML as well: `a<b` becomes `a&lt;b`.
QString escapuj(const QString &t) { return t.toHtmlEscaped(); }

struct TOdpovedHttp {
  long status = 0;
  QByteArray telo;
};

// The write callback of libcurl, which may call it several times for one answer, so each piece is
// appended. A return value other than the number of bytes offered would make libcurl abort the
// transfer with an error.
size_t zapisOdpovedi(char *data, size_t velikost, size_t pocet, void *cil) {
  static_cast<QByteArray *>(cil)->append(data, qsizetype(velikost * pocet));
  return velikost * pocet;
}

/// The cycle's HTTPS client (TLS 1.2 or 1.3, the server's chain and name checked, never a proxy): one handle for
/// all exchanges of a cycle, so that the gateway's connection and its TLS session are kept from one message to the
/// next instead of being made again for each; the next cycle starts with a new client.
class TKlientHttp {
public:
  // Throws when the library or the handle is not available; the destructor does not run then, so
  // nothing that needs freeing may be acquired before these two checks. The options set here stay
  // on the handle for all its exchanges, while `posli` sets those that differ from one to the
  // next.
  TKlientHttp() {
    QString chyba;
    m_api = hx::platform::curl(&chyba);
    if (!m_api)
      throw std::runtime_error(chyba.toStdString());
    m_c = m_api->easy_init();
    if (!m_c)
      throw std::runtime_error("spojení HTTPS nelze vytvořit");
    // The trusted roots of the installation, as the other online services use them.
    static const QByteArray duvera = hx::soap::DuveryhodneCertifikatyPEM();
    // CURL_BLOB_NOCOPY makes libcurl read the certificates straight from this memory, so it has to
    // outlive the handle. The static array above does, and it is also filled just once for all
    // clients.
    m_duvera = curl_blob{const_cast<char *>(duvera.constData()), size_t(duvera.size()), CURL_BLOB_NOCOPY};
    m_api->easy_setopt(m_c, CURLOPT_PROTOCOLS_STR, "https");
    m_api->easy_setopt(m_c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_3));
    m_api->easy_setopt(m_c, CURLOPT_SSL_VERIFYPEER, 1L);
    m_api->easy_setopt(m_c, CURLOPT_SSL_VERIFYHOST, 2L);
    // The built-in file and directory of roots are switched off, which leaves the blob set below
    // as the source of the trusted roots.
    m_api->easy_setopt(m_c, CURLOPT_CAINFO, static_cast<char *>(nullptr));
    m_api->easy_setopt(m_c, CURLOPT_CAPATH, static_cast<char *>(nullptr));
    m_api->easy_setopt(m_c, CURLOPT_CAINFO_BLOB, &m_duvera);
    // An empty proxy string also overrides the proxy variables of the process environment, which
    // libcurl would otherwise follow.
    m_api->easy_setopt(m_c, CURLOPT_PROXY, "");
    m_api->easy_setopt(m_c, CURLOPT_NOPROXY, "*");
    // The client works outside the main thread, where libcurl must not use signals for its
    // timeouts.
    m_api->easy_setopt(m_c, CURLOPT_NOSIGNAL, 1L);
    m_api->easy_setopt(m_c, CURLOPT_WRITEFUNCTION, zapisOdpovedi);
    // libcurl keeps the pointer to this buffer, one more reason why the object must not be copied
    // or moved while the handle lives.
    m_api->easy_setopt(m_c, CURLOPT_ERRORBUFFER, m_chyba);
    m_hlavicky = m_api->slist_append(m_hlavicky, "Content-Type: text/xml");
    m_hlavicky = m_api->slist_append(m_hlavicky, "Content-Encoding: utf-8");
    // A header name with nothing after the colon removes the header. Without this line libcurl may
    // announce a larger POST with `Expect: 100-continue` and wait for the server's consent before
    // sending the body.
    m_hlavicky = m_api->slist_append(m_hlavicky, "Expect:");
  }
  // The handle goes first because it may still refer to the header list.
  ~TKlientHttp() {
    m_api->easy_cleanup(m_c);
    m_api->slist_free_all(m_hlavicky);
  }
  TKlientHttp(const TKlientHttp &) = delete;
  TKlientHttp &operator=(const TKlientHttp &) = delete;

  /// One exchange within the time limit: a POST of `telo`, or a GET without it. Throws std::runtime_error for
  /// anything but an answer.
  TOdpovedHttp posli(const QString &adresa, const QByteArray *telo, int limitMs) {
    // The handle keeps its settings between calls, so each exchange sets its own address, limits,
    // target and method anew. An HTTP error status is still an answer here and is returned in
    // `status`; judging it is left to the caller.
    const QByteArray url = adresa.toUtf8();
    TOdpovedHttp o;
    // Emptied before each exchange, so that a failure without a detailed text is not reported with
    // the message of an earlier one.
    m_chyba[0] = 0;
    m_api->easy_setopt(m_c, CURLOPT_URL, url.constData());
    m_api->easy_setopt(m_c, CURLOPT_CONNECTTIMEOUT_MS, long(limitMs));
    // An answer that stands still for the limit ends the exchange, and so does one that never ends.
    m_api->easy_setopt(m_c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The limit is in whole seconds and 0 would switch the check off, hence the lower bound of 1.
    // With `limitMs` 30000 the connection may take 30 s, a standstill 30 s and the whole exchange
    // 120 s; with 500 the division gives 0 and the standstill limit becomes 1 s.
    m_api->easy_setopt(m_c, CURLOPT_LOW_SPEED_TIME, std::max(1L, long(limitMs / 1000)));
    m_api->easy_setopt(m_c, CURLOPT_TIMEOUT_MS, long(limitMs) * 4);
    m_api->easy_setopt(m_c, CURLOPT_WRITEDATA, &o.telo);
    if (telo) {
      m_api->easy_setopt(m_c, CURLOPT_POST, 1L);
      // libcurl does not copy the body but reads it during the transfer, so `telo` must stay
      // unchanged until `easy_perform` returns. The size is passed separately, so the body need
      // not end with a zero.
      m_api->easy_setopt(m_c, CURLOPT_POSTFIELDS, telo->constData());
      m_api->easy_setopt(m_c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(telo->size()));
      m_api->easy_setopt(m_c, CURLOPT_HTTPHEADER, m_hlavicky);
    } else {
      // Puts the handle back from an earlier POST to a GET; the line after it takes away the XML
      // headers, which belong to messages with a body.
      m_api->easy_setopt(m_c, CURLOPT_HTTPGET, 1L);
      m_api->easy_setopt(m_c, CURLOPT_HTTPHEADER, static_cast<curl_slist *>(nullptr));
    }
    const CURLcode rc = m_api->easy_perform(m_c);
    // `o` is a local variable, so the handle must not keep a pointer to its buffer after this
    // exchange.
    m_api->easy_setopt(m_c, CURLOPT_WRITEDATA, static_cast<void *>(nullptr));
    if (rc != CURLE_OK)
      throw std::runtime_error((m_chyba[0] ? QString::fromUtf8(m_chyba) : QString::fromUtf8(m_api->easy_strerror(rc)))
                                   .toStdString());
    m_api->easy_getinfo(m_c, CURLINFO_RESPONSE_CODE, &o.status);
    return o;
  }

private:
  const hx::platform::Curl *m_api = nullptr;
  CURL *m_c = nullptr;
  curl_slist *m_hlavicky = nullptr;
  curl_blob m_duvera{};
  char m_chyba[CURL_ERROR_SIZE] = {};
};

} // namespace

// The set delay in milliseconds, or -1 when the unit is none of the three texts; `run` then leaves
// the due time as it is. The value is widened before multiplying: 5 with "Minuty" gives 300000,
// while 600 with "Hodiny" gives 2160000000, more than 32 signed bits hold.
qint64 DelkaIntervaluMs(const TRec_ParametrySmsKomunikace &p) {
  if (p.prodlevaJednotky == QStringLiteral("Vteřiny"))
    return qint64(p.prodleva) * 1000;
  if (p.prodlevaJednotky == QLatin1String("Minuty"))
    return qint64(p.prodleva) * 60 * 1000;
  if (p.prodlevaJednotky == QLatin1String("Hodiny"))
    return qint64(p.prodleva) * 60 * 60 * 1000;
  return -1;
}

// The values are collected in `n` and reach `p` only when the whole file has passed, so a failed
// load leaves the caller's parameters as they were and gives the reason in `chyba`.
bool NactiSmsBranu(const QString &soubor, TParametrySmsBrany &p, QString &chyba) {
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly)) {
    chyba = QStringLiteral("soubor %1 nelze otevřít").arg(soubor);
    return false;
  }
  // The file holds the gateway's password: as ssh with its keys, one that other users may read or change is not
  // trusted (the password may be known, the address changed).
  constexpr QFileDevice::Permissions ciziPrava = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther;
  // One foreign right is enough for a refusal: mode 640 fails because of the group's read right,
  // 600 passes.
  if (f.permissions() & ciziPrava) {
    chyba = QStringLiteral("soubor %1 mohou číst nebo měnit i jiní uživatelé; obsahuje heslo SMS brány, proto jej "
                           "smí číst a měnit jen jeho vlastník (oprávnění 600)")
                .arg(soubor);
    return false;
  }
  TUzel koren;
  try {
    koren = CtiXml(f.readAll());
  } catch (const std::exception &e) {
    chyba = QString::fromUtf8(e.what());
    return false;
  }
  if (koren.nazev != QLatin1String("SmsBrana")) {
    chyba = QStringLiteral("kořenový prvek není SmsBrana");
    return false;
  }
  TParametrySmsBrany n;
  bool ok = true;
  // Only the presence of the elements is required here. An empty Login or Password passes, and
  // `AdresaOperace` then leaves the item out of the address.
  for (const char *prvek : {"Url", "QueryCount", "Login", "Password"}) {
    bool nalezeno = false;
    koren.dite(QString::fromLatin1(prvek), &nalezeno);
    if (!nalezeno) {
      chyba = QStringLiteral("chybí prvek %1").arg(QLatin1String(prvek));
      return false;
    }
  }
  n.Url = koren.dite(QStringLiteral("Url")).trimmed();
  n.QueryCount = koren.dite(QStringLiteral("QueryCount")).trimmed().toInt(&ok);
  if (!ok) {
    chyba = QStringLiteral("QueryCount není celé číslo");
    return false;
  }
  // The login and the password are taken exactly as written, with any spaces around them, unlike
  // the address and the numbers, which are trimmed.
  n.Login = koren.dite(QStringLiteral("Login"));
  n.Password = koren.dite(QStringLiteral("Password"));
  bool maMax = false;
  const QString max = koren.dite(QStringLiteral("MaxOpakovani"), &maMax);
  // An optional element: without it the default of `TParametrySmsBrany` holds. When given it must
  // be at least 1, since with 0 the queue's condition `pocetOpakovani < 0` would offer no row that
  // has not been tried yet.
  if (maMax) {
    n.MaxOpakovani = max.trimmed().toInt(&ok);
    if (!ok || n.MaxOpakovani < 1) {
      chyba = QStringLiteral("MaxOpakovani není kladné celé číslo");
      return false;
    }
  }
  p = n;
  return true;
}

// Builds the gateway's XML for one message. The number and the text are escaped, as either could
// otherwise break the markup. `popis`, when asked for, receives the same content in readable form
// and unescaped, meant for the log and not for sending.
QByteArray SestavZpravuSms(const TRec_SMSKomunikace &r, QStringList *popis) {
  // Without a requested time the `send_at` element is left out altogether and the description says
  // "Ihned". With one, the time goes out as 14 digits without separators, so 14:07:09 ends the
  // value as 140709.
  const bool cas = !r.pozadovanyCasOdeslani.isNull();
  QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<outgoing_message>");
  x += QStringLiteral("<recipient>") + escapuj(r.telCislo) + QStringLiteral("</recipient>");
  x += QStringLiteral("<dr_request>") + (r.pozadovatDorucenku ? QStringLiteral("20") : QStringLiteral("0")) +
       QStringLiteral("</dr_request>");
  x += QStringLiteral("<text>") + escapuj(r.zprava) + QStringLiteral("</text>");
  if (cas)
    x += QStringLiteral("<send_at>") + r.pozadovanyCasOdeslani.toDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) +
         QStringLiteral("</send_at>");
  x += QStringLiteral("</outgoing_message>");
  if (popis)
    *popis = QStringList{
        QStringLiteral("Zpráva ID: ") + textGuid(r.id), QStringLiteral("Telefon: ") + r.telCislo,
        r.pozadovatDorucenku ? QStringLiteral("Doručenka: ANO") : QStringLiteral("Doručenka: NE"),
        QStringLiteral("Text zprávy: ") + r.zprava,
        QStringLiteral("Termín odeslání: ") +
            (cas ? r.pozadovanyCasOdeslani.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                 : QStringLiteral("Ihned"))};
  return x.toUtf8();
}

// Joins the operation straight to the base address without adding a slash, so `Url` has to end
// with its own separator. `polozky` is taken by value because the login items are appended to it,
// after those of the operation. With `proLog` the password is left out: every address that goes to
// the log has to be built that way.
QString AdresaOperace(const TParametrySmsBrany &p, const QString &operace, QList<std::pair<QString, QString>> polozky,
                      bool proLog) {
  if (!p.Login.isEmpty())
    polozky << std::pair{QStringLiteral("login"), p.Login};
  if (!p.Password.isEmpty() && !proLog)
    polozky << std::pair{QStringLiteral("password"), p.Password};
  QStringList q;
  // Only the values are percent-encoded, so that `a&b` travels as `a%26b` and does not start a new
  // item. The names go in as they are and must be plain.
  for (const auto &[k, v] : polozky)
    q << k + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(v));
  return p.Url + operace + (q.isEmpty() ? QString() : QStringLiteral("?") + q.join(QLatin1Char('&')));
}

// Binds the SMS threads to the running session. Only the name of the session's connection is
// passed on, since each cycle opens copies of its own; it is empty when there is no data module.
TProstrediSms ProstrediRelace(std::function<TRec_ParametrySmsKomunikace()> nactiInterval) {
  TProstrediSms p;
  p.spojeni = HX_F_DM ? HX_F_DM->ADO_Spojeni().connectionName() : QString();
  p.nactiInterval = std::move(nactiInterval);
  // Evaluated at each call, so a change of the user or of the rights shows in the next check. It
  // reads the objects of the session and is therefore called through `naVlaknuOkna`. Without a
  // session the answer is no.
  p.maPravo = [] {
    return HX_F_DMOPR && HX_F_DM && HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("SMSKOM")).a;
  };
  // Resolved against the working directory at the time of this call; a later change of the
  // directory does not move the file.
  p.souborParametru = QDir::current().filePath(QStringLiteral("SmsBrana.xml"));
  return p;
}

// ---- one cycle ----

struct THX_SMSKOM::Stav {
  // The working state of one cycle. All of it belongs to the cycle's thread except `status`, which
  // the timer thread reads too and which `zamek` guards. `nezapsany` points to a result owned by
  // the timer and so outlives the cycle.
  TProstrediSms p;
  std::optional<TNezapsanyVysledek> *nezapsany = nullptr;
  TParametrySmsBrany brana;
  QString cteni, zapis; // the names of the two own connections
  mutable QMutex zamek;
  QString status;
  QThread *vlakno = nullptr;
  std::unique_ptr<TKlientHttp> klient;
  // The statements run for every message, prepared once a cycle on the writing connection: each would else cost
  // the server a prepare and a release besides its execution.
  std::map<QString, QSqlQuery> pripravene;

  /// The statement `sql` on the writing connection with `hodnoty` bound; false (the error in `q`) when it cannot run.
  QSqlQuery &dotaz(const QString &sql, const QVariantList &hodnoty, bool &ok) {
    // The text of the statement is the key, so a statement is prepared at its first use and only
    // bound again later. References to map elements stay valid when others are added; still, the
    // next call with the same text reuses the query returned here, so its result must be read
    // before that.
    auto it = pripravene.find(sql);
    if (it == pripravene.end()) {
      QSqlQuery q(dbZapis());
      q.setForwardOnly(true);
      if (!q.prepare(sql)) {
        ok = false;
        // A statement that could not be prepared is not stored, so the next call tries again. It
        // is kept in `m_chybny` because the caller gets a reference and reads the error from it.
        m_chybny = std::move(q);
        return m_chybny;
      }
      it = pripravene.emplace(sql, std::move(q)).first;
    }
    for (int i = 0; i < hodnoty.size(); ++i)
      it->second.bindValue(i, hodnoty.at(i));
    ok = it->second.exec();
    return it->second;
  }
  QSqlQuery m_chybny;

  /// One exchange on the cycle's client, made at the first.
  TOdpovedHttp http(const QString &adresa, const QByteArray *telo) {
    // Made at the first exchange, so a cycle with nothing to exchange needs no client. The
    // constructor may throw; the callers make their exchanges inside a try block and handle it
    // like a failed exchange.
    if (!klient)
      klient = std::make_unique<TKlientHttp>();
    return klient->posli(adresa, telo, p.limitHttpMs);
  }

  void log(TTypUdalosti t, const QString &text) const { zapisLogu(p, t, kModulCyklu, text); }
  void info(const QString &text) const { log(Log_Info, text); }
  void nastavStatus(const QString &s) {
    QMutexLocker z(&zamek);
    status = s;
  }
  // Read between messages and between reports, never within one, so a stop does not cut off an
  // exchange whose result has yet to be stored.
  bool ukoncit() const { return vlakno && vlakno->isInterruptionRequested(); }
  // The `false` keeps Qt from opening a closed connection on its own. Both connections may be used
  // only on the thread that made them, the cycle's.
  QSqlDatabase dbCteni() const { return QSqlDatabase::database(cteni, false); }
  QSqlDatabase dbZapis() const { return QSqlDatabase::database(zapis, false); }

  bool startVlakna();
  void konecVlakna();
  bool odesliFrontuSms(QString &r);
  void odesliSms(TRec_SMSKomunikace &rec, bool &odeslano, bool &pokracovat, QString &r);
  // A transaction of the writing connection; none when the server does not begin one.
  std::unique_ptr<hx::data::Transakce> transakce() const;
  // The result written and committed in the transaction that holds the row, when one is handed, else in one of
  // its own; false, rolled back, when it cannot be.
  bool zapisVysledek(const TRec_SMSKomunikace &rec, bool odeslano, std::unique_ptr<hx::data::Transakce> zamek = {});
  bool prijmiZpravyADorucenky(QString &r);
  void dorucenka(const TUzel &zprava, int poradi);
};

// `nezapsany` is borrowed and may be null; the caller keeps it alive for as long as the cycle
// runs.
THX_SMSKOM::THX_SMSKOM(TProstrediSms prostredi, std::optional<TNezapsanyVysledek> *nezapsany, QObject *parent)
    : QThread(parent), d(std::make_unique<Stav>()) {
  d->p = std::move(prostredi);
  d->nezapsany = nezapsany;
  d->vlakno = this;
}

// The thread works with `d`, so the object must not go before the thread has ended.
THX_SMSKOM::~THX_SMSKOM() { wait(); }

QString THX_SMSKOM::StatusKomunikace() const {
  QMutexLocker z(&d->zamek);
  return d->status;
}

bool THX_SMSKOM::Stav::startVlakna() {
  info(QStringLiteral("Start vlákna pro odesílání, přijímání sms zpráv"));
  // The address of this state makes the names unique among the cycles alive at one time, as Qt
  // would replace an existing connection of the same name.
  const QString zaklad = QStringLiteral("hx_sms_%1").arg(quintptr(this), 0, 16);
  cteni = zaklad + QStringLiteral("_cteni");
  zapis = zaklad + QStringLiteral("_zapis");
  // Copies of the session's connection: the login stays in the driver's settings.
  for (const QString &n : {cteni, zapis}) {
    // Cloning by name is the form Qt provides for a connection that belongs to another thread.
    // When one of the two fails to open, whatever was made stays for `konecVlakna`, which `Cyklus`
    // calls in that case as well.
    QSqlDatabase db = QSqlDatabase::cloneDatabase(p.spojeni, n);
    if (!db.open()) {
      log(Log_Error, QStringLiteral("Spojení s databází nelze otevřít: ") + db.lastError().text());
      return false;
    }
  }
  info(QStringLiteral("Vlákno úspěšně nastartováno"));
  return true;
}

void THX_SMSKOM::Stav::konecVlakna() {
  info(QStringLiteral("Ukončení vlákna pro odesílání, přijímání sms zpráv"));
  // The order matters: the queries hold on to the writing connection, and Qt requires them gone
  // before the connection is removed. The client is dropped here too, which closes its connection
  // to the gateway.
  klient.reset();
  pripravene.clear();
  m_chybny = QSqlQuery();
  for (const QString &n : {cteni, zapis}) {
    if (n.isEmpty())
      continue;
    // Closing ends an open transaction with the connection.
    QSqlDatabase::database(n, false).close();
    QSqlDatabase::removeDatabase(n);
  }
  info(QStringLiteral("Vlákno úspěšně ukončeno"));
}

// One cycle: connections, gateway parameters, a result left over from an earlier cycle, the queue,
// then the delivery reports. Each way out goes through `konec`, without which the two database
// connections would stay registered. `r` carries the outcome of sending and receiving into the
// status that the timer shows.
void THX_SMSKOM::Cyklus() {
  Stav &s = *d;
  QString r;
  const auto konec = [&s] { s.konecVlakna(); };
  if (!s.startVlakna()) {
    s.nastavStatus(QStringLiteral("Chyba připojení k databázi"));
    konec();
    return;
  }
  s.info(QStringLiteral("Načtení komunikačních parametrů"));
  QString chyba;
  if (!NactiSmsBranu(s.p.souborParametru, s.brana, chyba)) {
    s.log(Log_Error, QStringLiteral("Chyba načtení komunikačních parametrů: ") + chyba);
    s.nastavStatus(QStringLiteral("Chyba načtení komunikačních parametrů"));
    konec();
    return;
  }
  // The password goes only over an encrypted connection.
  if (!s.brana.Url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    s.log(Log_Error, QStringLiteral("Adresa SMS brány (Url) nezačíná https://, komunikace nebude provedena"));
    s.nastavStatus(QStringLiteral("Chyba komunikačních parametrů: adresa brány musí začínat https://"));
    konec();
    return;
  }
  s.info(QStringLiteral("Komunikační parametry úspěšně načteny"));
  s.info(QStringLiteral("Začátek odesílání a přijímání sms zpráv"));
  // A result the gateway has but the table lacks is written first: its row must not go out twice.
  if (s.nezapsany && *s.nezapsany) {
    // Written without a held row, so `zapisVysledek` opens a transaction of its own. While this
    // fails nothing is sent at all: the row still has no `smsId` in the table and the queue would
    // offer it again.
    if (!s.zapisVysledek((*s.nezapsany)->rec, (*s.nezapsany)->odeslano)) {
      s.log(Log_Error, QStringLiteral("Výsledek odeslání zprávy ID: ") + textGuid((*s.nezapsany)->rec.id) +
                           QStringLiteral(" nelze zapsat do databáze, odesílání nebude provedeno"));
      s.nastavStatus(QStringLiteral("Chyba zápisu výsledku odeslání SMS do databáze"));
      konec();
      return;
    }
    // Forgotten only now that the result is committed; after a failure it stays with the timer for
    // the next cycle.
    s.nezapsany->reset();
  }
  bool pravo = false;
  // The right is asked for on the window thread, and the blocking call makes the capture by
  // reference valid. An environment without `maPravo` counts as having no right.
  naVlaknuOkna([&] { pravo = s.p.maPravo && s.p.maPravo(); });
  if (!pravo) {
    s.log(Log_Warning, QStringLiteral("Nedostatečná oprávnění uživatele k odeslání, příjmu zpráv"));
    r = QStringLiteral("Chyba oprávnění");
  } else if (!s.odesliFrontuSms(r)) {
    // False from sending ends the cycle before the reports are asked for, with the reason from `r`
    // as the status.
    s.nastavStatus(r);
    s.info(QStringLiteral("Konec odesílání a přijímání sms zpráv"));
    konec();
    return;
  }
  // Asked again because sending a long queue takes time and the right may have changed meanwhile.
  naVlaknuOkna([&] { pravo = s.p.maPravo && s.p.maPravo(); });
  if (!pravo) {
    s.log(Log_Warning, QStringLiteral("Nedostatečná oprávnění uživatele k odeslání, příjmu zpráv"));
    r = QStringLiteral("Chyba oprávnění");
  } else if (!s.prijmiZpravyADorucenky(r)) {
    konec();
    return;
  }
  s.nastavStatus(r);
  s.info(QStringLiteral("Konec odesílání a přijímání sms zpráv"));
  konec();
}

// Sends the waiting messages one at a time. The ids are read at once without locks, then each row
// is fetched again under its own lock, since by then another workstation may have sent it. True
// when the queue was empty or at least one result was stored; `r` holds the reason when sending
// was stopped.
bool THX_SMSKOM::Stav::odesliFrontuSms(QString &r) {
  info(QStringLiteral("Začátek jednoho cyklu odesílání sms zpráv"));
  QList<QUuid> ids;
  {
    QSqlQuery q(dbCteni());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select id from SMSKomunikace where smerZpravy = '1' and coalesce(smsId, '') = '' and "
                             "coalesce(pocetOpakovani, 0) < ? order by zarazeni desc"));
    // Refusals already counted on the row are compared with the limit: with 3, a row refused twice
    // is offered again (2 < 3), one refused three times no longer is. A row without a count is
    // taken as 0.
    q.addBindValue(brana.MaxOpakovani);
    if (!q.exec()) {
      log(Log_Error, QStringLiteral("Frontu sms zpráv nelze načíst: ") + q.lastError().text());
      r = QStringLiteral("Chyba čtení fronty SMS");
      return false;
    }
    while (q.next())
      ids << q.value(0).toUuid();
  }
  if (ids.isEmpty()) {
    info(QStringLiteral("Ve frontě neodeslaných sms zpráv není žádná sms zpráva"));
    info(QStringLiteral("Konec jednoho cyklu odesílání sms zpráv"));
    return true;
  }
  bool vysledek = false;
  for (const QUuid &id : std::as_const(ids)) {
    info(QStringLiteral("Dotaz na existenci neodeslaných sms zpráv"));
    // The row stays locked from here to its write-back: another workstation's cycle passes over it, and so
    // does this one when the row is being corrected.
    std::unique_ptr<hx::data::Transakce> zamek = transakce();
    // This local `zamek` is the transaction holding the row, and it hides the mutex of the same
    // name in `Stav`.
    bool ok = false;
    QSqlQuery &q = dotaz(QStringLiteral("select * from SMSKomunikace where id = ? and coalesce(smsId, '') = '' "
                                        "for update skip locked"),
                         {id}, ok);
    TRec_SMSKomunikace rec;
    if (!ok || !q.next()) {
      // No row means that it is locked, deleted or sent in the meantime, which is no error for the
      // queue. The query is finished before the transaction ends, and the loop goes on with the
      // next id.
      q.finish();
      zamek.reset();
      if (ukoncit())
        break;
      continue;
    }
    // The record is read before `finish`, which discards the result and makes the prepared
    // statement ready for the next message.
    NaplnRec_SMSKomunikace(q.record(), rec);
    q.finish();
    info(QStringLiteral("Ve frontě neodeslaných sms zpráv je alespoň jedna sms zpráva následuje odeslání"));
    bool odeslano = false, pokracovat = true;
    odesliSms(rec, odeslano, pokracovat, r);
    if (odeslano)
      info(QStringLiteral("Sms zpráva byla odeslána"));
    else
      log(Log_Warning, QStringLiteral("Sms zpráva nebyla odeslána"));
    // `sluzbaId` is the sign that there is something to write: `odesliSms` clears it and sets it
    // only when the gateway accepted the message or refused this one message. With it null the row
    // is released untouched, its count of attempts included, and stays in the queue.
    if (!rec.sluzbaId.isNull()) {
      // The transaction is handed over and is over when the call returns, whatever the result.
      // That is why the second attempt below can begin a fresh one on the same connection.
      if (!zapisVysledek(rec, odeslano, std::move(zamek))) {
        // Tried again at once on a fresh transaction; a message the gateway has is kept for the next cycle
        // rather than sent again.
        if (!zapisVysledek(rec, odeslano)) {
          // Only an accepted message is kept. A lost refusal merely means that the attempt was not
          // counted and the row is offered again.
          if (nezapsany && odeslano)
            *nezapsany = TNezapsanyVysledek{rec, odeslano};
          log(Log_Error, QStringLiteral("Výsledek odeslání zprávy ID: ") + textGuid(rec.id) +
                             QStringLiteral(" nelze zapsat do databáze, v odesílání dalších zpráv nebude pokračováno"));
          r = QStringLiteral("Chyba zápisu výsledku odeslání SMS do databáze");
          return false;
        }
      }
      vysledek = true;
    } else {
      zamek.reset();
    }
    // After a refusal that concerns a single message `pokracovat` is true and the queue goes on.
    // Other failures would probably meet the next message too, so the rest waits for a later
    // cycle.
    if (!odeslano && !pokracovat) {
      log(Log_Warning, QStringLiteral("V odesílání dalších sms zpráv dále nepokračovat"));
      break;
    }
    info(QStringLiteral("Pokračovat v odesílání dalších sms zpráv"));
    if (ukoncit())
      break;
  }
  info(QStringLiteral("Konec jednoho cyklu odesílání sms zpráv"));
  return vysledek;
}

// Turns the exception of a failed begin into a null pointer, which `zapisVysledek` reports as a
// result not written.
std::unique_ptr<hx::data::Transakce> THX_SMSKOM::Stav::transakce() const {
  try {
    return std::make_unique<hx::data::Transakce>(dbZapis());
  } catch (const EHX_Databaze &) {
    return nullptr;
  }
}

// Takes ownership of `zamek`, so the transaction and its row lock end with this call. Success
// means that the update ran, hit exactly one row and was committed; the caller may treat the
// message as settled only then.
bool THX_SMSKOM::Stav::zapisVysledek(const TRec_SMSKomunikace &rec, bool odeslano,
                                     std::unique_ptr<hx::data::Transakce> zamek) {
  if (!zamek && !(zamek = transakce()))
    return false;
  bool ok = false;
  QSqlQuery &q =
      odeslano ? dotaz(QStringLiteral("update SMSKomunikace set sluzbaId = ?, odesilatelId = ?, smsId = ?, odeslani = ?, "
                                      "smsPocet = ?, smsCena = ? where id = ?"),
                       {rec.sluzbaId, rec.odesilatelId.left(50), rec.smsId.left(50), rec.odeslani.toDateTime(),
                        rec.smsPocet, rec.smsCena.toString(4, QLatin1Char('.')), rec.id},
                       ok)
               // A refusal counts: after the set number the row is no longer offered.
               : dotaz(QStringLiteral("update SMSKomunikace set sluzbaId = ?, odesilatelId = ?, smsStatusOdeslani = ?, "
                                      "pocetOpakovani = coalesce(pocetOpakovani, 0) + 1 where id = ?"),
                       {rec.sluzbaId, rec.odesilatelId.left(50), rec.smsStatusOdeslani.left(50), rec.id}, ok);
  // An update that finds no row is no database error, yet the result is stored nowhere, so it
  // counts as a failure. With the refusal branch above, an empty count becomes 0 + 1 = 1.
  bool zapsano = ok && q.numRowsAffected() == 1;
  if (zapsano) {
    try {
      zamek->commit();
    } catch (const EHX_Databaze &) {
      zapsano = false;
    }
  }
  if (!zapsano)
    log(Log_Error, QStringLiteral("Chyba zápisu výsledku odeslání zprávy ID: ") + textGuid(rec.id) + QStringLiteral(": ") +
                       q.lastError().text());
  return zapsano;
}

// Sends one message and sorts the answer into three cases: accepted (`odeslano` and `pokracovat`
// true), this message refused (only `pokracovat` true) and everything else (both false). The
// database is not touched here; the fields to be stored are left in `rec`. `r` is emptied at the
// start, so after the queue it speaks of the last message tried.
void THX_SMSKOM::Stav::odesliSms(TRec_SMSKomunikace &rec, bool &odeslano, bool &pokracovat, QString &r) {
  rec.sluzbaId = QUuid();
  rec.odesilatelId.clear();
  rec.smsStatusOdeslani.clear();
  r.clear();
  const QString idTxt = textGuid(rec.id);
  info(QStringLiteral("Začátek procesu odeslání zprávy prostřednictvím ") + kNazevBrany + QStringLiteral(", zpráva ID: ") +
       idTxt);
  QStringList popis;
  const QByteArray telo = SestavZpravuSms(rec, &popis);
  const QString adresa = AdresaOperace(brana, QStringLiteral("receiver"), {}, false);
  info(QStringLiteral("Požadavek na odeslání zprávy (") + popis.join(QStringLiteral("; ")) + QStringLiteral(") ") +
       AdresaOperace(brana, QStringLiteral("receiver"), {}, true));
  try {
    const TOdpovedHttp o = http(adresa, &telo);
    info(QStringLiteral("Požadavek odeslán s návratovým kódem: ") + QString::number(o.status));
    // A status outside 2xx goes through the catch below like a broken connection. Another 2xx, say
    // 202, stops the queue without an exception and leaves "HTTP 202" in `r`. Only the body of a
    // 200 is read.
    if (o.status < 200 || o.status > 299)
      throw std::runtime_error("HTTP " + std::to_string(o.status));
    if (o.status != 200) {
      pokracovat = false;
      log(Log_Warning, QStringLiteral("V odesílání dalších zpráv nebude pokračováno"));
      r = QStringLiteral("HTTP ") + QString::number(o.status);
    } else {
      const TOdpovedOdeslani od = CtiOdpovedOdeslani(o.telo);
      if (od.druh == TOdpovedOdeslani::Druh::Status) {
        const QString &kod = od.kod, &zprava = od.zprava;
        const QString text = QStringLiteral("Status odpovědi portálu ") + kNazevBrany + QStringLiteral(": ") + kod +
                             QStringLiteral(" - ") + zprava;
        // These two codes are booked on the row as a refusal and the queue goes on. Any other code
        // stops the sending and leaves `sluzbaId` null, so the row is neither written nor charged
        // with an attempt.
        if (kod != QLatin1String("400;1") && kod != QLatin1String("400;2")) {
          log(Log_Error, text);
          r = kod + QStringLiteral(" - ") + zprava;
          pokracovat = false;
          log(Log_Warning, QStringLiteral("V odesílání dalších zpráv nebude pokračováno"));
        } else {
          log(Log_Warning, text);
          rec.sluzbaId = kSluzbaId;
          rec.odesilatelId = brana.Login;
          rec.smsStatusOdeslani = kod + QStringLiteral(" - ") + zprava;
          info(QStringLiteral("Bude pokračováno další zprávou"));
          pokracovat = true;
        }
      } else {
        if (od.druh == TOdpovedOdeslani::Druh::Neznama) {
          // Neither a status nor a message: nothing is known of the row, and nothing more is sent blindly.
          pokracovat = false;
          log(Log_Error, QStringLiteral("Chyba odpovědi portálu ") + kNazevBrany +
                             QStringLiteral("; odpověď neobsahuje uzel status ani messages"));
          r = QStringLiteral("Neznámá odpověď portálu");
        } else {
          // The values are gathered in a copy and `rec` takes them in one step, so an exception on
          // the way cannot leave a record that looks settled but is only half filled.
          TRec_SMSKomunikace n = rec;
          n.smsId = od.smsId;
          n.odeslani = od.odeslani;
          n.smsPocet = od.smsPocet;
          n.smsCena = od.smsCena;
          n.sluzbaId = kSluzbaId;
          n.odesilatelId = brana.Login;
          rec = n;
          info(QStringLiteral("Zpráva ID: ") + idTxt + QStringLiteral(" byla přijata portálem ") + kNazevBrany);
          odeslano = true;
          pokracovat = true;
          info(QStringLiteral("Bude pokračováno další zprávou"));
        }
      }
    }
  } catch (const std::exception &e) {
    pokracovat = false;
    log(Log_Error, QStringLiteral("Chyba při zpracování dotazu, v odesílání dalších zpráv nebude pokračováno (") +
                       QString::fromUtf8(e.what()) + QLatin1Char(')'));
    // A reason set before the exception is kept, as it says more than the general text.
    if (r.isEmpty())
      r = QStringLiteral("Chyba odeslání SMS: ") + QString::fromUtf8(e.what());
  }
  info(QStringLiteral("Konec procesu odeslání zprávy prostřednictvím ") + kNazevBrany + QStringLiteral(", zpráva ID: ") +
       idTxt);
}

// Fetches up to `QueryCount` reports with one GET and handles them one by one. False is returned
// only after an exception; a status answer or an unexpected HTTP code gives true with the text in
// `r`, while an answer without the expected node is only logged.
bool THX_SMSKOM::Stav::prijmiZpravyADorucenky(QString &r) {
  info(QStringLiteral("Začátek procesu příjmu zpráv a doručenek prostřednictvím ") + kNazevBrany);
  const QList<std::pair<QString, QString>> polozky{{QStringLiteral("query_delivery_report"), QStringLiteral("1")},
                                                   {QStringLiteral("count"), QString::number(brana.QueryCount)}};
  info(QStringLiteral("Požadavek na příjem zpráv a doručenek ") + AdresaOperace(brana, QStringLiteral("sender"), polozky, true));
  try {
    const TOdpovedHttp o = http(AdresaOperace(brana, QStringLiteral("sender"), polozky, false), nullptr);
    info(QStringLiteral("Požadavek odeslán s návratovým kódem: ") + QString::number(o.status));
    if (o.status < 200 || o.status > 299)
      throw std::runtime_error("HTTP " + std::to_string(o.status));
    if (o.status != 200) {
      r = QStringLiteral("HTTP ") + QString::number(o.status);
    } else {
      const TOdpovedPrijmu od = CtiOdpovedPrijmu(o.telo);
      if (od.druh == TOdpovedPrijmu::Druh::Status) {
        const QString &kod = od.kod, &zprava = od.zprava;
        log(Log_Error, QStringLiteral("Status odpovědi portálu ") + kNazevBrany + QStringLiteral(": ") + kod +
                           QStringLiteral(" - ") + zprava);
        r = kod + QStringLiteral(" - ") + zprava;
        info(QStringLiteral("V dalších operacích nebude pokračováno"));
      }
      if (od.druh == TOdpovedPrijmu::Druh::Zpravy) {
        const int n = int(od.zpravy.size());
        info(QStringLiteral("Odpověď portálu ") + kNazevBrany + QStringLiteral(" (") + QString::number(n) +
             QStringLiteral(" zpráv, doručenek)"));
        if (n >= 1) {
          info(QStringLiteral("Začátek zpracování zpráv, doručenek z portálu ") + kNazevBrany +
               QStringLiteral(" (množství zaslaných zpráv, doručenek: ") + QString::number(n) + QLatin1Char(')'));
          // A stop is honoured between two reports. Those not reached are neither stored nor
          // confirmed to the gateway.
          for (int i = 0; i < n && !ukoncit(); ++i) {
            const TUzel &u = od.zpravy.at(i);
            const QString typ = u.dite(QStringLiteral("type"));
            if (typ == QLatin1String("delivery_report"))
              dorucenka(u, i + 1);
            else
              log(Log_Warning, QStringLiteral("Neznámá odpověď portálu ") + kNazevBrany + QStringLiteral(" (") + typ +
                                   QLatin1Char(')'));
          }
          info(QStringLiteral("Konec zpracování zpráv, doručenek z portálu ") + kNazevBrany);
        }
      } else if (od.druh != TOdpovedPrijmu::Druh::Status) {
        log(Log_Error, QStringLiteral("Chyba odpovědi portálu ") + kNazevBrany +
                           QStringLiteral("; uzel messages nebyl nalezen"));
      }
    }
  } catch (const std::exception &e) {
    log(Log_Error, QStringLiteral("Chyba příjmu zpráv a doručenek z portálu ") + kNazevBrany + QStringLiteral(" (") +
                       QString::fromUtf8(e.what()) + QLatin1Char(')'));
    return false;
  }
  info(QStringLiteral("Konec procesu příjmu zpráv a doručenek prostřednictvím ") + kNazevBrany);
  return true;
}

// Stores one delivery report and confirms it to the gateway within a single transaction. The
// confirmation is asked for after the update but before the commit, so a report the gateway did
// not take as confirmed leaves no trace in the table. Exceptions end here, so that one bad report
// does not stop the others.
void THX_SMSKOM::Stav::dorucenka(const TUzel &zprava, int poradi) {
  QString id;
  QSqlDatabase db = dbZapis();
  try {
    id = zprava.dite(QStringLiteral("id"));
    info(QStringLiteral("Zpracování doručenky ke zprávě ID: ") + id);
    const QString status = zprava.dite(QStringLiteral("status")), popis = zprava.dite(QStringLiteral("description"));
    hx::data::Transakce tx(db);
    QSqlQuery q(db);
    // The `id` of the report is the number the gateway gave the message, stored as `smsId` when it
    // was accepted; `radek` below is the table's own key. The row stays locked until the end of
    // the transaction.
    q.prepare(QStringLiteral("select id from SMSKomunikace where sluzbaId = ? and smsId = ? for update"));
    q.addBindValue(kSluzbaId);
    q.addBindValue(id);
    if (!q.exec())
      throw std::runtime_error(q.lastError().text().toStdString());
    if (q.next()) {
      const QUuid radek = q.value(0).toUuid();
      q.finish();
      QSqlQuery u(db);
      // Only status "0" is booked as delivered, with the time and `smsStavDoruceni` 1. Any other
      // writes just the text, for example "5 - popis", cut to 50 characters, and leaves the
      // delivery fields alone.
      if (status != QLatin1String("0")) {
        u.prepare(QStringLiteral("update SMSKomunikace set smsStatusOdeslani = ? where id = ?"));
        u.addBindValue((status + QStringLiteral(" - ") + popis).left(50));
      } else {
        const TDateTime doruceni = PrevedSmsCasNaDatum(zprava.dite(QStringLiteral("delivery_timestamp")));
        u.prepare(QStringLiteral("update SMSKomunikace set smsDoruceni = ?, smsStatusOdeslani = ?, smsStavDoruceni = 1 "
                                 "where id = ?"));
        u.addBindValue(doruceni.toDateTime());
        u.addBindValue(popis.left(50));
      }
      // Both statements end with `where id = ?`, so the key is bound last for either of them.
      u.addBindValue(radek);
      if (!u.exec())
        throw std::runtime_error(u.lastError().text().toStdString());
      if (status != QLatin1String("0"))
        info(QStringLiteral("Zaznamenání stavu zprávy do databáze (Zpráva ID: ") + id + QStringLiteral("; Status: ") +
             status + QStringLiteral("; Popis: ") + popis + QLatin1Char(')'));
      else
        info(QStringLiteral("Zaznamenání doručenky do databáze - OK (Zpráva ID: ") + id + QLatin1Char(')'));
    } else {
      // A report whose message is not in the table is only logged, but it goes on to the
      // confirmation below like the others.
      log(Log_Warning, QStringLiteral("Odchozí zpráva nenalezena v seznamu odeslaných zpráv (Zpráva ID: ") + id +
                           QLatin1Char(')'));
    }
    const QList<std::pair<QString, QString>> polozky{{QStringLiteral("type"), QStringLiteral("delivery_report")},
                                                     {QStringLiteral("id"), id}};
    info(QStringLiteral("Požadavek na zaznamenání příjmu zprávy, doručenky ") +
         AdresaOperace(brana, QStringLiteral("confirm"), polozky, true));
    const TOdpovedHttp o = http(AdresaOperace(brana, QStringLiteral("confirm"), polozky, false), nullptr);
    info(QStringLiteral("Požadavek odeslán s návratovým kódem: ") + QString::number(o.status));
    if (o.status == 200) {
      info(QStringLiteral("Požadavek zaznamenání potvrzení převzetí doručenky na portálu ") + kNazevBrany +
           QStringLiteral(" byl přijat (Zpráva ID: ") + id + QStringLiteral(")."));
      // Reached only after the gateway answered 200. On the other paths `tx` goes out of scope
      // without a commit.
      tx.commit();
    } else {
      log(Log_Error, QStringLiteral("Požadavek zaznamenání potvrzení převzetí doručenky na portálu ") + kNazevBrany +
                         QStringLiteral(" byl odmítnut (Zpráva ID: ") + id + QStringLiteral(")."));
    }
  } catch (const std::exception &e) {
    // The id is still empty when the failure came before it was read; the position in the answer
    // is then the only thing to name the report by.
    if (!id.isEmpty())
      log(Log_Error, QStringLiteral("Chyba při zpracování doručenky ke zprávě ID: ") + id + QStringLiteral(" (") +
                         QString::fromUtf8(e.what()) + QLatin1Char(')'));
    else
      log(Log_Error, QStringLiteral("Chyba při zpracování odpovědi portálu ") + kNazevBrany + QStringLiteral(" (část ") +
                         QString::number(poradi) + QLatin1Char(')'));
  }
}

// ---- the timer ----

THX_SMS::THX_SMS(TProstrediSms prostredi, TPriznaky priznaky, QObject *parent)
    : QThread(parent), m_prostredi(std::move(prostredi)), m_priznaky(priznaky) {}

// Belongs on the window thread, as it serves that thread's events while waiting. A plain `wait`
// would deadlock with `naVlaknuOkna`, which blocks the timer until the window thread answers. User
// input is held back so that no click is handled in the middle of the destruction.
THX_SMS::~THX_SMS() {
  requestInterruption();
  // The thread may be waiting for the window thread: its hand-overs are served until it ends.
  while (!wait(10))
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString THX_SMS::StavSms() const {
  QMutexLocker z(&m_zamek);
  return m_stav;
}

QString THX_SMS::StatusKomunikace() const {
  QMutexLocker z(&m_zamek);
  return m_status;
}

// The lock is released before the notification: `zmenaStavu` may well ask for `StavSms`, and the
// mutex cannot be taken twice by one thread. The callback runs on the timer's thread, not on that
// of the window.
void THX_SMS::nastavStav(const QString &s) {
  {
    QMutexLocker z(&m_zamek);
    m_stav = s;
  }
  oznam();
}

void THX_SMS::oznam() {
  if (zmenaStavu)
    zmenaStavu();
}

void THX_SMS::log(TTypUdalosti typ, const QString &text) { zapisLogu(m_prostredi, typ, kModulCasovace, text); }

// Runs one cycle in a thread of its own and waits for it, so two cycles of one timer never
// overlap. `m_nezapsany` is handed over by pointer and lives here, which carries an unwritten
// result from one cycle to the next. The old status is cleared first, so it is not shown beside a
// running cycle.
void THX_SMS::provedCyklus() {
  THX_SMSKOM cyklus(m_prostredi, &m_nezapsany);
  {
    QMutexLocker z(&m_zamek);
    m_status.clear();
  }
  m_cyklus = true;
  oznam();
  cyklus.start();
  // A stop asked for meanwhile ends the cycle after the message being sent.
  while (!cyklus.wait(50))
    if (isInterruptionRequested())
      cyklus.requestInterruption();
  {
    QMutexLocker z(&m_zamek);
    m_status = cyklus.StatusKomunikace();
  }
  m_cyklus = false;
  oznam();
}

// The timer's loop: it watches the shared flags, starts a cycle when one is due or asked for, and
// ends on an interruption. The settings are read on the window thread into a local copy, so the
// loop itself needs no lock for them.
void THX_SMS::run() {
  nastavStav(QStringLiteral("Start..."));
  log(Log_Info, QStringLiteral("Start vlákna pro časování zpracování sms zpráv"));
  TRec_ParametrySmsKomunikace interval;
  const auto nactiInterval = [this, &interval] {
    naVlaknuOkna([this, &interval] {
      if (m_prostredi.nactiInterval)
        interval = m_prostredi.nactiInterval();
    });
  };
  nactiInterval();
  log(Log_Info, QStringLiteral("Vlákno úspěšně nastartováno"));
  log(Log_Info, QStringLiteral("Začátek časování zpracování sms zpráv"));
  QElapsedTimer hodiny;
  hodiny.start();
  // With 0 the first cycle is due at once, unless the timer is paused or a change of state sets a
  // new due time first.
  qint64 dalsi = 0;
  // Counted from the moment of the call, thus from the end of a cycle and not from its start: a
  // cycle that ends at 65 s with a delay of 5 minutes gives 65000 + 300000 = 365000 ms. The
  // monotonic clock is not affected by a change of the system time.
  const auto urciDalsiSpusteni = [&] {
    const qint64 ms = DelkaIntervaluMs(interval);
    if (ms >= 0)
      dalsi = hodiny.elapsed() + ms;
  };
  const auto stavMeziCykly = [this] {
    return m_priznaky.Pozastaveno->load() ? QStringLiteral("Pozastaveno...") : QStringLiteral("Čekání...");
  };
  while (!isInterruptionRequested()) {
    // A change of the settings or of the pause comes first: the interval is read again and the
    // waiting starts anew, so a time counted with the old delay is dropped.
    if (m_priznaky.ZmenaStavu->load()) {
      nastavStav(stavMeziCykly());
      nactiInterval();
      urciDalsiSpusteni();
      *m_priznaky.ZmenaStavu = false;
      continue;
    }
    // Both requests start a cycle regardless of the pause and of the due time. The pause holds
    // back only the cycles started by the clock.
    const bool ihned = m_priznaky.OdeslatPrijmoutIhned->load() || m_priznaky.ProvedJednuSmsKomunikaci->load();
    if (ihned || (!m_priznaky.Pozastaveno->load() && hodiny.elapsed() >= dalsi)) {
      nastavStav(QStringLiteral("Odeslání, příjem"));
      provedCyklus();
      log(Log_Info, QStringLiteral("Prodleva 5 sekund před spuštěním cyklu odesílání a přijímání sms zpráv"));
      nastavStav(stavMeziCykly());
      urciDalsiSpusteni();
      *m_priznaky.OdeslatPrijmoutIhned = false;
    }
    // The single run ends the timer: having done its one cycle, the thread asks itself to stop and
    // the loop condition sees it.
    if (m_priznaky.ProvedJednuSmsKomunikaci->load()) {
      *m_priznaky.ProvedJednuSmsKomunikaci = false;
      requestInterruption();
    }
    // Rests for about 200 ms in steps of 10, so the loop does not spin. A stop, a change of state
    // or a request to send at once cuts the rest short; a request for a single run is noticed at
    // its end.
    for (int i = 0; i < 20 && !isInterruptionRequested() && !m_priznaky.ZmenaStavu->load() &&
                    !m_priznaky.OdeslatPrijmoutIhned->load();
         ++i)
      QThread::msleep(10);
  }
  log(Log_Info, QStringLiteral("Konec časování zpracování sms zpráv"));
  log(Log_Info, QStringLiteral("Ukončení vlákna pro časování zpracování sms zpráv"));
  // An empty state tells the reader of `StavSms` that the timer is not running.
  nastavStav(QString());
}

// One object for the whole program, made at the first call; the language guarantees that this
// happens once even when several threads come at the same time.
TOvladaniSms &ovladaniSms() {
  static TOvladaniSms o;
  return o;
}

} // namespace hx::sms
