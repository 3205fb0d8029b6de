// One table's rows out of the archive's script into the restored database on several connections at once.
#include "core/session/analyza_obnovy.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "platform/proces.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>

#include <libpq-fe.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace hx::session {

namespace {

// The blocks of rows between the one reading pg_restore's script and the connections loading them:
// each connection has its queue and takes every n-th block, so that all load side by side from the
// start, as soon as each is connected.
class FrontaBloku {
public:
  FrontaBloku(int spojeni, size_t nejvice) : m_fronty(size_t(spojeni)), m_nejvice(nejvice) {}

  /// The next block to the next connection; waits while its queue is full; false once the load has failed.
  bool vloz(QByteArray blok) {
    std::unique_lock z(m_zamek);
    std::deque<QByteArray> &f = m_fronty[m_dalsi];
    m_zmena.wait(z, [&] { return f.size() < m_nejvice || !m_chyba.isEmpty(); });
    if (!m_chyba.isEmpty())
      return false;
    f.push_back(std::move(blok));
    m_dalsi = (m_dalsi + 1) % m_fronty.size();
    m_zmena.notify_all();
    return true;
  }
  /// Connection `i`'s next block; nothing once its blocks are taken after `uzavri` or the load has failed.
  std::optional<QByteArray> vezmi(int i) {
    std::unique_lock z(m_zamek);
    std::deque<QByteArray> &f = m_fronty[size_t(i)];
    m_zmena.wait(z, [&] { return !f.empty() || m_uzavreno || !m_chyba.isEmpty(); });
    if (!m_chyba.isEmpty() || f.empty())
      return std::nullopt;
    QByteArray b = std::move(f.front());
    f.pop_front();
    m_zmena.notify_all();
    return b;
  }
  /// One connection more has its COPY going; true for the last of them.
  bool kopiruje() {
    std::lock_guard z(m_zamek);
    return ++m_kopiruje == int(m_fronty.size());
  }
  /// The COPY statement, once the script gave it; nothing when the load failed or ended before.
  std::optional<QByteArray> prikaz() {
    std::unique_lock z(m_zamek);
    m_zmena.wait(z, [&] { return !m_prikaz.isEmpty() || !m_chyba.isEmpty() || m_uzavreno; });
    if (!m_chyba.isEmpty() || m_prikaz.isEmpty())
      return std::nullopt;
    return m_prikaz;
  }
  void nastavPrikaz(const QByteArray &prikaz) {
    std::lock_guard z(m_zamek);
    m_prikaz = prikaz;
    m_zmena.notify_all();
  }
  void uzavri() {
    std::lock_guard z(m_zamek);
    m_uzavreno = true;
    m_zmena.notify_all();
  }
  /// The first failure stays; every waiting side wakes.
  void selhani(const QString &chyba) {
    std::lock_guard z(m_zamek);
    if (m_chyba.isEmpty())
      m_chyba = chyba;
    m_zmena.notify_all();
  }
  QString chyba() {
    std::lock_guard z(m_zamek);
    return m_chyba;
  }

private:
  std::mutex m_zamek;
  std::condition_variable m_zmena;
  std::vector<std::deque<QByteArray>> m_fronty;
  size_t m_nejvice;
  size_t m_dalsi = 0;
  int m_kopiruje = 0;
  QByteArray m_prikaz;
  bool m_uzavreno = false;
  QString m_chyba;
};

// One connection's part of the load: it connects while the script starts, then copies blocks until
// there are no more. Returns the rows the server took.
qint64 nahrajBloky(const QList<std::pair<QByteArray, QByteArray>> &pripojeni, FrontaBloku &fronta, int i,
                   const std::function<void()> &vsechnyKopiruji) {
  std::vector<const char *> klice, hodnoty;
  for (const auto &[k, h] : pripojeni) {
    klice.push_back(k.constData());
    hodnoty.push_back(h.constData());
  }
  klice.push_back(nullptr);
  hodnoty.push_back(nullptr);
  PGconn *c = PQconnectdbParams(klice.data(), hodnoty.data(), 0);
  const auto zavri = qScopeGuard([c] { PQfinish(c); });
  const auto chyba = [&](const char *text) {
    fronta.selhani(QString::fromUtf8(text).trimmed());
    return qint64(0);
  };
  if (PQstatus(c) != CONNECTION_OK)
    return chyba(PQerrorMessage(c));
  const std::optional<QByteArray> prikaz = fronta.prikaz();
  if (!prikaz)
    return 0;
  PGresult *r = PQexec(c, prikaz->constData());
  const bool kopiruje = PQresultStatus(r) == PGRES_COPY_IN;
  if (!kopiruje) {
    chyba(PQresultErrorMessage(r));
    PQclear(r);
    return 0;
  }
  PQclear(r);
  // Each COPY holds its lock on the table from here on: what waits for the table now waits for its rows.
  if (fronta.kopiruje() && vsechnyKopiruji)
    vsechnyKopiruji();
  while (const std::optional<QByteArray> blok = fronta.vezmi(i))
    if (PQputCopyData(c, blok->constData(), int(blok->size())) != 1) {
      chyba(PQerrorMessage(c));
      break;
    }
  // A failure here or elsewhere ends this copy too, so that the server rolls its rows back.
  const bool selhalo = !fronta.chyba().isEmpty();
  if (PQputCopyEnd(c, selhalo ? "nahrávání dat přerušeno" : nullptr) != 1)
    return chyba(PQerrorMessage(c));
  qint64 radku = 0;
  while ((r = PQgetResult(c))) {
    if (PQresultStatus(r) == PGRES_COMMAND_OK)
      radku += QByteArray(PQcmdTuples(r)).toLongLong();
    else if (!selhalo)
      chyba(PQresultErrorMessage(r));
    PQclear(r);
  }
  return radku;
}

// The COPY statement of the table's data as pg_restore writes it: the table under the public schema and
// a list of plain or quoted column names.
bool jePrikazKopie(const QByteArray &radek, const QString &tabulka) {
  static const QRegularExpression re(QStringLiteral(
      "^COPY public\\.((?:\"(?:[^\"]|\"\")+\")|[a-z_][a-z0-9_$]*) "
      "\\((?:(?:\"(?:[^\"]|\"\")+\")|[a-z_][a-z0-9_$]*)(?:, (?:(?:\"(?:[^\"]|\"\")+\")|[a-z_][a-z0-9_$]*))*\\) FROM stdin;$"));
  const QRegularExpressionMatch m = re.match(QString::fromUtf8(radek));
  return m.hasMatch() && BezUvozovek(m.captured(1)) == tabulka;
}

// The lines of the script before the data, up to the table's COPY statement, which goes to the queue for the
// connections; a script that is not one this load can take fails the queue with the reason.
void ctiHlavicku(const QByteArray &buf, qsizetype &od, qsizetype posledni, const QString &tabulka, const QString &nelzeCist,
                 FrontaBloku &fronta, bool &hlavicka) {
  while (hlavicka && od <= posledni) {
    const qsizetype k = buf.indexOf('\n', od);
    const QByteArray radek = buf.mid(od, k - od);
    od = k + 1;
    if (radek.startsWith("COPY ")) {
      if (!jePrikazKopie(radek, tabulka)) {
        fronta.selhani(nelzeCist + QStringLiteral("neznámý příkaz."));
        return;
      }
      fronta.nastavPrikaz(radek.chopped(1));
      hlavicka = false;
    } else if (radek.startsWith("SET client_encoding = ") && radek != "SET client_encoding = 'UTF8';") {
      fronta.selhani(nelzeCist + QStringLiteral("data nejsou v kódování UTF-8."));
      return;
    }
  }
}

// What follows the data (the end of the script) is of no interest, but the program must end well.
void dokonciSkript(QProcess &p, const QString &tabulka, const std::atomic<bool> &zrusit, FrontaBloku &fronta) {
  while (!p.waitForFinished(50) && p.state() != QProcess::NotRunning) {
    p.readAllStandardOutput();
    if (zrusit) {
      fronta.selhani(QStringLiteral("Nahrávání dat tabulky %1 bylo přerušeno.").arg(tabulka));
      break;
    }
  }
  if (fronta.chyba().isEmpty() && (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0))
    fronta.selhani(QString::fromLocal8Bit(p.readAllStandardError()).trimmed().left(4000));
}

// A load whose connections took other than all the rows sent fails.
QString chybaPoctu(const QString &tabulka, qint64 radku, qint64 odeslano) {
  if (radku == odeslano)
    return {};
  return QStringLiteral("Do tabulky %1 se %2 z %3.")
      .arg(tabulka,
           std::array{QStringLiteral("nahrál"), QStringLiteral("nahrály"), QStringLiteral("nahrálo")}[CeskyTvarPoctu(radku)] +
               QLatin1Char(' ') + PocetSlovem(radku, QStringLiteral("řádek"), QStringLiteral("řádky"), QStringLiteral("řádků")))
      .arg(odeslano);
}

} // namespace

qint64 NahrajDataTabulky(const QString &program, const QStringList &argumenty, const QProcessEnvironment &prostredi,
                         const QString &tabulka, const QList<std::pair<QByteArray, QByteArray>> &pripojeni, int spojeni,
                         const std::atomic<bool> &zrusit, qsizetype blok, const std::function<void()> &vsechnyKopiruji) {
  spojeni = std::max(spojeni, 1);
  FrontaBloku fronta(spojeni, 2);
  std::vector<qint64> radkuSpojeni(size_t(spojeni), 0);
  std::vector<std::thread> vlakna;
  // Left by an exception, the copies end without their rows.
  const auto konec = qScopeGuard([&] {
    if (vlakna.empty())
      return;
    fronta.selhani(QStringLiteral("Nahrávání dat tabulky %1 bylo přerušeno.").arg(tabulka));
    for (std::thread &v : vlakna)
      v.join();
  });
  QList<std::pair<QByteArray, QByteArray>> kSpojeni = pripojeni;
  kSpojeni.append(std::pair<QByteArray, QByteArray>("client_encoding", "UTF8"));
  for (int i = 0; i < spojeni; ++i)
    vlakna.emplace_back([&, i] { radkuSpojeni[size_t(i)] = nahrajBloky(kSpojeni, fronta, i, vsechnyKopiruji); });

  QProcess p;
  // A load that stops (a failure, a cancel) ends the program and waits for it.
  const auto konecProgramu = qScopeGuard([&p] { hx::platform::UkonciProces(p); });
  p.setProcessEnvironment(prostredi);
  PripravPotomka(p);
  p.start(program, argumenty);
  if (!p.waitForStarted(30000)) {
    fronta.selhani(QStringLiteral("Program %1 nelze spustit: %2").arg(program, p.errorString()));
    throw std::runtime_error(fronta.chyba().toStdString());
  }
  const QString nelzeCist = QStringLiteral("Data tabulky %1 nelze z archivu nahrát po částech: ").arg(tabulka);
  QByteArray buf, cast;
  bool hlavicka = true, hotovo = false;
  qint64 odeslano = 0;
  // One read can bring many blocks' worth of rows (a busy machine lets the script pile up): they still go
  // out a block at a time, each cut at a row's end, so that every connection gets its share.
  blok = std::max(blok, qsizetype(1));
  const auto posli = [&](bool vse) {
    qsizetype od = 0;
    bool ok = true;
    while (ok && (cast.size() - od >= blok || (vse && od < cast.size()))) {
      const qsizetype konecRadku = cast.size() - od > blok ? cast.indexOf('\n', od + blok - 1) : -1;
      const qsizetype delka = (konecRadku < 0 ? cast.size() : konecRadku + 1) - od;
      QByteArray b = cast.mid(od, delka);
      od += delka;
      odeslano += b.count('\n');
      ok = fronta.vloz(std::move(b));
    }
    cast.remove(0, od);
    return ok;
  };
  while (!hotovo && fronta.chyba().isEmpty()) {
    if (zrusit) {
      fronta.selhani(QStringLiteral("Nahrávání dat tabulky %1 bylo přerušeno.").arg(tabulka));
      break;
    }
    const bool bezi = p.state() != QProcess::NotRunning;
    if (bezi && !p.waitForReadyRead(50) && p.state() != QProcess::NotRunning)
      continue;
    buf += p.readAllStandardOutput();
    // Only whole lines: the rest waits for more of the script.
    const qsizetype posledni = buf.lastIndexOf('\n');
    qsizetype od = 0;
    ctiHlavicku(buf, od, posledni, tabulka, nelzeCist, fronta, hlavicka);
    if (!hlavicka && od <= posledni) {
      // The end mark stands on a line of its own; a row's own backslashes are doubled.
      qsizetype konecDat = -1;
      if (buf.mid(od, 3) == "\\.\n")
        konecDat = od;
      else if (const qsizetype i = buf.indexOf("\n\\.\n", od); i >= 0 && i < posledni)
        konecDat = i + 1;
      cast += buf.mid(od, (konecDat >= 0 ? konecDat : posledni + 1) - od);
      hotovo = konecDat >= 0;
      od = posledni + 1;
      if (!posli(hotovo))
        break;
    }
    buf.remove(0, std::min(od, buf.size()));
    if (!bezi && !hotovo && fronta.chyba().isEmpty()) {
      const QString chyby = QString::fromLocal8Bit(p.readAllStandardError()).trimmed().left(4000);
      const bool selhal = p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0;
      fronta.selhani(nelzeCist + (selhal && !chyby.isEmpty() ? chyby : QStringLiteral("archiv data tabulky neobsahuje celá.")));
      break;
    }
  }
  if (fronta.chyba().isEmpty())
    dokonciSkript(p, tabulka, zrusit, fronta);
  fronta.uzavri();
  for (std::thread &v : vlakna)
    v.join();
  vlakna.clear();
  QString chyba = fronta.chyba();
  qint64 radku = 0;
  for (qint64 r : radkuSpojeni)
    radku += r;
  if (chyba.isEmpty())
    chyba = chybaPoctu(tabulka, radku, odeslano);
  if (!chyba.isEmpty())
    throw std::runtime_error(chyba.toStdString());
  return radku;
}

} // namespace hx::session
