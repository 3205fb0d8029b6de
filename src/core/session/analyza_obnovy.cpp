// pg_restore with live progress, and the analysis of the restored tables on parallel connections.
#include "core/session/analyza_obnovy.h"

#include "core/common/HX_U_FCE_Slova.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QSocketNotifier>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <libpq-fe.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

#include <array>
#include <cerrno>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <tuple>

namespace hx::session {

void PripravPotomka(QProcess &proces) {
  const pid_t rodic = ::getpid();
  proces.setChildProcessModifier([rodic] {
    ::umask(077);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != rodic)
      ::_exit(127);
  });
}

namespace {

// The kinds of items a table's analysis waits for: those that lock the table they are on, and its extended
// statistics, which only an analysis after them fills. The tag of each but an index and a statistics object
// starts with the table's name.
bool zamykaTabulku(const QString &druh) {
  static const QSet<QString> druhy{QStringLiteral("TABLE DATA"), QStringLiteral("INDEX"), QStringLiteral("CONSTRAINT"),
                                   QStringLiteral("FK CONSTRAINT"), QStringLiteral("CHECK CONSTRAINT"),
                                   QStringLiteral("TRIGGER"), QStringLiteral("RULE"), QStringLiteral("STATISTICS")};
  return druhy.contains(druh);
}

QString bezUvozovek(QString nazev) {
  if (nazev.size() >= 2 && nazev.startsWith(QLatin1Char('"')) && nazev.endsWith(QLatin1Char('"')))
    nazev = nazev.mid(1, nazev.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
  return nazev;
}

// The tag of a constraint, trigger, rule or column default joins the table's name and the item's with a
// blank, and either may hold blanks of its own: the table is read from the archive's statement of the
// item, keyed by the kind (constraints of every kind share their names) and the tag.
QString klicPolozky(const QString &druh, const QString &tag) {
  const bool omezeni = druh == QLatin1String("CONSTRAINT") || druh == QLatin1String("CHECK CONSTRAINT") ||
                       druh == QLatin1String("FK CONSTRAINT");
  return (omezeni ? QStringLiteral("CONSTRAINT") : druh) + QLatin1Char('\n') + tag;
}

// The item's table; a tag of the archive's statements not read but with one blank joins two names without
// any, else the item cannot be placed (empty).
QString tabulkaPolozky(const QHash<QString, QString> &tabulky, const QString &druh, const QString &tag) {
  const auto it = tabulky.constFind(klicPolozky(druh, tag));
  if (it != tabulky.cend())
    return *it;
  return tag.count(QLatin1Char(' ')) == 1 ? tag.section(QLatin1Char(' '), 0, 0) : QString();
}

} // namespace

void PolozkyTabulek::pridejPolozku(const QString &druh, const QString &tag) {
  if (zamykaTabulku(druh))
    m_polozky.append({druh, tag});
}

QStringList PolozkyTabulek::tabulky(const QString &druh, const QString &tag) const {
  if (druh == QLatin1String("TABLE DATA"))
    return {tag};
  if (druh == QLatin1String("INDEX") || druh == QLatin1String("STATISTICS")) {
    const QString t = (druh == QLatin1String("INDEX") ? m_indexy : m_statistiky).value(tag);
    return t.isEmpty() ? QStringList() : QStringList{t};
  }
  const QString t = tabulkaPolozky(m_tabulky, druh, tag);
  if (t.isEmpty())
    return {};
  QStringList out{t};
  // A foreign key locks the table it refers to as well.
  if (druh == QLatin1String("FK CONSTRAINT") && m_odkazy.contains(tag))
    out << m_odkazy.value(tag);
  return out;
}

namespace {

// What the archive's statements say of the tables: index -> table, extended statistics -> table,
// "table constraint" of a foreign key -> the table it refers to, sequence -> the table that owns it,
// "table policy" of a row-security policy -> its table.
struct MapyArchivu {
  QHash<QString, QString> indexy;
  QHash<QString, QString> statistiky;
  QHash<QString, QString> odkazy;
  QHash<QString, QString> sekvence;
  QHash<QString, QString> politiky;
  QHash<QString, QString> tabulky; ///< klicPolozky of a constraint, trigger, rule or default -> its table
};

MapyArchivu nactiMapy(const QByteArray &sql) {
  static const QRegularExpression index(
      QStringLiteral("^CREATE (?:UNIQUE )?INDEX (\\S+) ON (?:ONLY )?public\\.(\\S+) USING "), QRegularExpression::MultilineOption);
  // The table is the last name after FROM: the columns or expressions before it may hold the word.
  static const QRegularExpression statistika(QStringLiteral("^CREATE STATISTICS public\\.(\\S+) .* FROM public\\.(\\S+);$"),
                                             QRegularExpression::MultilineOption);
  static const QRegularExpression odkaz(QStringLiteral("^ALTER TABLE ONLY public\\.(\\S+)\n\\s+ADD CONSTRAINT (\\S+) FOREIGN KEY "
                                                      "\\([^)]*\\) REFERENCES public\\.([^(\\s]+)\\("),
                                       QRegularExpression::MultilineOption);
  static const QRegularExpression identita(QStringLiteral("^ALTER TABLE (?:ONLY )?public\\.(\\S+) ALTER COLUMN \\S+ ADD GENERATED "
                                                         "(?:ALWAYS|BY DEFAULT) AS IDENTITY \\(\\s*SEQUENCE NAME public\\.(\\S+)$"),
                                          QRegularExpression::MultilineOption);
  static const QRegularExpression vlastnik(
      QStringLiteral("^ALTER SEQUENCE public\\.(\\S+) OWNED BY public\\.((?:\"(?:[^\"]|\"\")*\")|[^.\\s]+)\\."),
      QRegularExpression::MultilineOption);
  // A policy's tag joins the names of its table and its own with a blank, and either may hold one.
  static const QRegularExpression politika(
      QStringLiteral("^CREATE POLICY ((?:\"(?:[^\"]|\"\")*\")|\\S+) ON public\\.((?:\"(?:[^\"]|\"\")*\")|[^\\s;]+)[\\s;]"),
      QRegularExpression::MultilineOption);
  // Identifiers as pg_dump writes them: quoted where they must be.
  static const QString id = QStringLiteral("((?:\"(?:[^\"]|\"\")*\")|[^\\s.\"(;]+)");
  const auto vzor = [](const QString &v) { return QRegularExpression(v, QRegularExpression::MultilineOption); };
  static const QRegularExpression omezeni =
      vzor(QStringLiteral("^ALTER TABLE (?:ONLY )?public\\.") + id + QStringLiteral("\n\\s+ADD CONSTRAINT ") + id + QLatin1Char(' '));
  static const QRegularExpression vychozi = vzor(QStringLiteral("^ALTER TABLE (?:ONLY )?public\\.") + id +
                                                 QStringLiteral(" ALTER COLUMN ") + id + QStringLiteral(" SET DEFAULT "));
  static const QRegularExpression spoustec = vzor(QStringLiteral("^CREATE (?:CONSTRAINT )?TRIGGER ") + id +
                                                  QStringLiteral(" [^\n]*? ON public\\.") + id + QStringLiteral("[\\s;]"));
  static const QRegularExpression pravidlo = vzor(QStringLiteral("^CREATE RULE ") + id +
                                                  QStringLiteral(" AS\n\\s+ON \\w+ TO public\\.") + id + QStringLiteral("[\\s;]"));
  MapyArchivu m;
  const QString text = QString::fromUtf8(sql);
  for (const auto &[re, druh, tabulkaPrvni] :
       {std::tuple{&omezeni, "CONSTRAINT", true}, std::tuple{&vychozi, "DEFAULT", true},
        std::tuple{&spoustec, "TRIGGER", false}, std::tuple{&pravidlo, "RULE", false}})
    for (auto it = re->globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch r = it.next();
      const QString t = bezUvozovek(r.captured(tabulkaPrvni ? 1 : 2));
      const QString nazev = bezUvozovek(r.captured(tabulkaPrvni ? 2 : 1));
      m.tabulky.insert(klicPolozky(QLatin1String(druh), t + QLatin1Char(' ') + nazev), t);
    }
  for (const auto &[re, mapa] : {std::pair{&index, &m.indexy}, std::pair{&statistika, &m.statistiky}})
    for (auto it = re->globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch r = it.next();
      mapa->insert(bezUvozovek(r.captured(1)), bezUvozovek(r.captured(2)));
    }
  for (auto it = odkaz.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch r = it.next();
    m.odkazy.insert(bezUvozovek(r.captured(1)) + QLatin1Char(' ') + bezUvozovek(r.captured(2)), bezUvozovek(r.captured(3)));
  }
  for (auto it = politika.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch r = it.next();
    const QString t = bezUvozovek(r.captured(2));
    m.politiky.insert(t + QLatin1Char(' ') + bezUvozovek(r.captured(1)), t);
  }
  for (const QRegularExpression *re : {&identita, &vlastnik})
    for (auto it = re->globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch r = it.next();
      m.sekvence.insert(bezUvozovek(re == &identita ? r.captured(2) : r.captured(1)),
                        bezUvozovek(re == &identita ? r.captured(1) : r.captured(2)));
    }
  return m;
}

} // namespace

void PolozkyTabulek::nactiIndexy(const QByteArray &sql) {
  MapyArchivu mapy = nactiMapy(sql);
  m_indexy = std::move(mapy.indexy);
  m_statistiky = std::move(mapy.statistiky);
  m_odkazy = std::move(mapy.odkazy);
  m_tabulky = std::move(mapy.tabulky);
  m_indexyZname = true;
  // Only what has data is analysed; the rules of a view lock no table.
  QSet<QString> sDaty;
  for (const auto &[druh, tag] : std::as_const(m_polozky))
    if (druh == QLatin1String("TABLE DATA"))
      sDaty.insert(tag);
  for (const auto &[druh, tag] : std::as_const(m_polozky)) {
    const QStringList t = tabulky(druh, tag);
    if (t.isEmpty())
      m_uplne = false;
    for (const QString &jedna : t)
      if (sDaty.contains(jedna))
        ++m_zbyva[jedna];
  }
  if (!m_uplne)
    m_zbyva.clear();
}

bool RozdelObnovu(const QList<PolozkaObsahu> &obsah, const QByteArray &sql, const QString &tabulka, RozdeleniObnovy &out) {
  out = {};
  const auto nelze = [&](const QString &duvod) {
    out = {};
    out.duvod = duvod;
    return false;
  };
  const MapyArchivu mapy = nactiMapy(sql);
  QSet<QString> sekvence;
  for (auto it = mapy.sekvence.cbegin(); it != mapy.sekvence.cend(); ++it)
    if (it.value() == tabulka)
      sekvence.insert(it.key());
  // False also for an item that cannot be placed; `umisteno` says which.
  const auto jeTabulky = [&](const PolozkaObsahu &p, bool &umisteno) {
    const QString t = tabulkaPolozky(mapy.tabulky, p.druh, p.tag);
    umisteno = !t.isEmpty();
    return t == tabulka;
  };
  bool umisteno = true;
  const auto jeSloupce = [&](const QString &nazev) { return nazev.startsWith(tabulka + QLatin1Char('.')); };
  bool tabulkaJe = false, dataJsou = false;
  for (const PolozkaObsahu &p : obsah) {
    const QString &d = p.druh;
    const QString uvod = p.tag.section(QLatin1Char(' '), 0, 0);
    const QString zbytek = p.tag.section(QLatin1Char(' '), 1);
    QStringList *kam = &out.zbytek;
    if (d == QLatin1String("SCHEMA") || d == QLatin1String("EXTENSION") || d == QLatin1String("FUNCTION")) {
      kam = &out.uvod;
    } else if (d == QLatin1String("TABLE")) {
      if (p.tag == tabulka) {
        kam = &out.uvod;
        tabulkaJe = true;
      }
    } else if (d == QLatin1String("SEQUENCE") || d == QLatin1String("SEQUENCE OWNED BY")) {
      if (sekvence.contains(p.tag))
        kam = &out.uvod;
    } else if (d == QLatin1String("DEFAULT")) {
      if (jeTabulky(p, umisteno))
        kam = &out.uvod;
      else if (!umisteno)
        return nelze(p.radek);
    } else if (d == QLatin1String("COMMENT")) {
      // What a comment is on stands in its tag: "TABLE name", "COLUMN table.column", "EXTENSION name", ...
      if (uvod == QLatin1String("SCHEMA") || uvod == QLatin1String("EXTENSION") || uvod == QLatin1String("FUNCTION") ||
          (uvod == QLatin1String("TABLE") && zbytek == tabulka) || (uvod == QLatin1String("COLUMN") && jeSloupce(zbytek)) ||
          (uvod == QLatin1String("SEQUENCE") && sekvence.contains(zbytek)))
        kam = &out.uvod;
      // A comment on an index, constraint or trigger could come before its object.
      else if (uvod != QLatin1String("TABLE") && uvod != QLatin1String("COLUMN") && uvod != QLatin1String("VIEW") &&
               uvod != QLatin1String("SEQUENCE"))
        return nelze(p.radek);
    } else if (d == QLatin1String("TABLE DATA")) {
      if (p.tag == tabulka) {
        kam = &out.data;
        dataJsou = true;
      }
    } else if (d == QLatin1String("SEQUENCE SET")) {
      if (sekvence.contains(p.tag))
        kam = &out.tabulka;
    } else if (d == QLatin1String("INDEX") || d == QLatin1String("STATISTICS")) {
      const QString t = (d == QLatin1String("INDEX") ? mapy.indexy : mapy.statistiky).value(p.tag);
      if (t.isEmpty())
        return nelze(p.radek);
      if (t == tabulka)
        kam = &out.tabulka;
    } else if (d == QLatin1String("CONSTRAINT") || d == QLatin1String("CHECK CONSTRAINT") || d == QLatin1String("TRIGGER") ||
               d == QLatin1String("RULE")) {
      if (jeTabulky(p, umisteno))
        kam = &out.tabulka;
      else if (!umisteno)
        return nelze(p.radek);
    } else if (d == QLatin1String("FK CONSTRAINT")) {
      if (!mapy.odkazy.contains(p.tag))
        return nelze(p.radek);
      if (jeTabulky(p, umisteno) || mapy.odkazy.value(p.tag) == tabulka)
        kam = &out.zaver;
    } else if (d == QLatin1String("ROW SECURITY")) {
      // Its tag is the table's name; enabled once the rows are in, as pg_restore does.
      if (p.tag == tabulka)
        kam = &out.tabulka;
    } else if (d == QLatin1String("POLICY")) {
      const auto t = mapy.politiky.constFind(p.tag);
      if (t == mapy.politiky.cend())
        return nelze(p.radek);
      // Its expressions may read other tables (the settings' policy reads the users), which the rest makes
      // beside the table's run; the last run follows both.
      if (*t == tabulka)
        kam = &out.zaver;
    } else if (d == QLatin1String("ACL")) {
      if ((uvod == QLatin1String("TABLE") && zbytek == tabulka) || (uvod == QLatin1String("COLUMN") && jeSloupce(zbytek)) ||
          (uvod == QLatin1String("SEQUENCE") && sekvence.contains(zbytek)))
        kam = &out.zaver;
    } else if (d != QLatin1String("VIEW")) {
      // A kind not known here might touch the table in a way the split does not foresee.
      return nelze(p.radek);
    }
    kam->append(p.radek);
  }
  if (!tabulkaJe || !dataJsou)
    return nelze(QStringLiteral("archiv nenese tabulku %1 s daty").arg(tabulka));
  return true;
}

QStringList PolozkyTabulek::dokonci(const QStringList &tabulky) {
  QStringList hotove;
  for (const QString &t : tabulky) {
    const auto it = m_zbyva.find(t);
    if (it != m_zbyva.end() && --it.value() == 0)
      hotove << t;
  }
  return hotove;
}

QStringList PolozkyTabulek::radek(const QByteArray &radek) {
  // The parallel jobs write to one output: the program's name before a message can come from another
  // job, but each message comes whole, to the end of its line.
  static const QByteArray uvod("finished item ");
  const qsizetype od = radek.indexOf(uvod);
  if (od < 0 || !m_uplne)
    return {};
  // "<id> <kind> <tag>"; the kind may hold a blank, the tag too.
  const QString zbytek = QString::fromUtf8(radek.mid(od + uvod.size())).trimmed().section(QLatin1Char(' '), 1);
  for (const QString &druh : {QStringLiteral("TABLE DATA"), QStringLiteral("FK CONSTRAINT"), QStringLiteral("CHECK CONSTRAINT"),
                             QStringLiteral("CONSTRAINT"), QStringLiteral("INDEX"), QStringLiteral("TRIGGER"),
                             QStringLiteral("RULE"), QStringLiteral("STATISTICS")}) {
    if (!zbytek.startsWith(druh + QLatin1Char(' ')))
      continue;
    return hotovo(druh, zbytek.mid(druh.size() + 1));
  }
  return {};
}

QStringList PolozkyTabulek::hotovo(const QString &druh, const QString &tag) {
  if (!m_uplne || !zamykaTabulku(druh))
    return {};
  if (!m_indexyZname) {
    m_hotove.append({druh, tag});
    return {};
  }
  QStringList hotove;
  for (const auto &[d, t] : std::exchange(m_hotove, {}))
    hotove += dokonci(tabulky(d, t));
  hotove += dokonci(tabulky(druh, tag));
  return hotove;
}

struct AnalyzaTabulek::Spojeni {
  PGconn *c = nullptr;
  std::unique_ptr<QSocketNotifier> notifier;
  bool zaneprazdneno = false;
  ~Spojeni() {
    notifier.reset();
    if (c)
      PQfinish(c);
  }
};

AnalyzaTabulek::AnalyzaTabulek(QList<std::pair<QByteArray, QByteArray>> pripojeni, int spojeni)
    : m_pripojeni(std::move(pripojeni)), m_max(std::max(1, spojeni)) {}

AnalyzaTabulek::~AnalyzaTabulek() = default;

AnalyzaTabulek::Spojeni &AnalyzaTabulek::otevri() {
  std::vector<const char *> klice, hodnoty;
  for (const auto &[k, h] : std::as_const(m_pripojeni)) {
    klice.push_back(k.constData());
    hodnoty.push_back(h.constData());
  }
  klice.push_back(nullptr);
  hodnoty.push_back(nullptr);
  auto s = std::make_unique<Spojeni>();
  s->c = PQconnectdbParams(klice.data(), hodnoty.data(), 0);
  if (PQstatus(s->c) != CONNECTION_OK)
    throw std::runtime_error(QString::fromUtf8(PQerrorMessage(s->c)).trimmed().toStdString());
  s->notifier = std::make_unique<QSocketNotifier>(PQsocket(s->c), QSocketNotifier::Read);
  Spojeni *p = s.get();
  QObject::connect(p->notifier.get(), &QSocketNotifier::activated, p->notifier.get(), [this, p] { precti(*p); });
  m_spojeni.push_back(std::move(s));
  return *p;
}

void AnalyzaTabulek::zarad(const QStringList &tabulky) {
  for (const QString &t : tabulky)
    if (!m_zarazene.contains(t)) {
      m_zarazene.insert(t);
      m_fronta.append(t);
    }
  rozdel();
}

AnalyzaTabulek::Spojeni *AnalyzaTabulek::volne(int nejvyse) {
  for (const auto &s : m_spojeni)
    if (!s->zaneprazdneno)
      return s.get();
  if (int(m_spojeni.size()) >= nejvyse)
    return nullptr;
  try {
    return &otevri();
  } catch (const std::exception &e) {
    m_chyba = QString::fromUtf8(e.what());
    return nullptr;
  }
}

void AnalyzaTabulek::spust() {
  m_pozdrzeno = false;
  rozdel();
}

void AnalyzaTabulek::rozdel() {
  while (!m_pozdrzeno && !m_fronta.isEmpty() && m_chyba.isEmpty()) {
    Spojeni *volne = this->volne(m_max);
    if (!volne)
      return;
    const QByteArray jmeno = m_fronta.takeFirst().toUtf8();
    char *ident = PQescapeIdentifier(volne->c, jmeno.constData(), size_t(jmeno.size()));
    const QByteArray sql = QByteArray("analyze public.") + (ident ? ident : "");
    PQfreemem(ident);
    if (!ident || PQsendQuery(volne->c, sql.constData()) != 1) {
      m_chyba = QString::fromUtf8(PQerrorMessage(volne->c)).trimmed();
      return;
    }
    volne->zaneprazdneno = true;
  }
}

void AnalyzaTabulek::precti(Spojeni &s) {
  if (!s.zaneprazdneno)
    return;
  if (PQconsumeInput(s.c) != 1) {
    m_chyba = QString::fromUtf8(PQerrorMessage(s.c)).trimmed();
    s.zaneprazdneno = false;
    s.notifier->setEnabled(false);
    if (m_poZmene)
      m_poZmene();
    return;
  }
  while (!PQisBusy(s.c)) {
    PGresult *r = PQgetResult(s.c);
    if (!r) {
      s.zaneprazdneno = false;
      rozdel();
      if (m_poZmene)
        m_poZmene();
      return;
    }
    if (PQresultStatus(r) != PGRES_COMMAND_OK && m_chyba.isEmpty())
      m_chyba = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
  }
}

void AnalyzaTabulek::zaradZbyle(const QSet<QString> &jinde) {
  // One connection more than the analyses use when all are busy.
  Spojeni *volne = this->volne(int(m_spojeni.size()) + 1);
  if (!volne)
    return;
  PGresult *r = PQexec(volne->c, "select relname from pg_class where relnamespace = 'public'::regnamespace "
                                 "and relkind in ('r', 'm') order by relpages desc, relname");
  QStringList tabulky;
  if (PQresultStatus(r) == PGRES_TUPLES_OK) {
    for (int i = 0; i < PQntuples(r); ++i)
      if (const QString t = QString::fromUtf8(PQgetvalue(r, i, 0)); !jinde.contains(t))
        tabulky << t;
  } else {
    m_chyba = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
  }
  PQclear(r);
  zarad(tabulky);
}

void AnalyzaTabulek::dokonci(const std::function<void()> &cekani) {
  const auto hotovo = [this] {
    if (!m_chyba.isEmpty())
      return true;
    for (const auto &s : m_spojeni)
      if (s->zaneprazdneno)
        return false;
    return m_fronta.isEmpty();
  };
  QEventLoop smycka;
  QTimer tik;
  tik.setInterval(20);
  QObject::connect(&tik, &QTimer::timeout, &smycka, [&] {
    if (cekani)
      cekani();
  });
  tik.start();
  m_poZmene = [&] {
    if (hotovo())
      smycka.quit();
  };
  if (!hotovo())
    smycka.exec();
  m_poZmene = nullptr;
  if (!m_chyba.isEmpty())
    throw std::runtime_error(m_chyba.toStdString());
}

void AnalyzaTabulek::zavri(KonecSpojeni &konec) {
  for (const auto &s : m_spojeni)
    if (s->c)
      konec.sleduj(s->c);
  m_spojeni.clear();
}

KonecSpojeni::~KonecSpojeni() {
  for (int s : m_sokety)
    ::close(s);
}

void KonecSpojeni::sleduj(PGconn *c) {
  const int s = c ? PQsocket(c) : -1;
  if (s < 0)
    return;
  const int kopie = ::fcntl(s, F_DUPFD_CLOEXEC, 0);
  if (kopie >= 0)
    m_sokety.push_back(kopie);
}

bool KonecSpojeni::cekej(int ms) {
  const QDeadlineTimer doba(ms);
  while (!m_sokety.empty()) {
    std::vector<pollfd> p;
    for (int s : m_sokety)
      p.push_back({s, POLLIN, 0});
    const int n = ::poll(p.data(), nfds_t(p.size()), int(doba.remainingTime()));
    if (n < 0 && errno != EINTR)
      return false;
    if (n == 0)
      return false;
    std::vector<int> zbyva;
    for (const pollfd &jeden : p) {
      bool konec = false;
      if (jeden.revents != 0) {
        // Whatever the server still sends before the end is of no interest.
        char buf[512];
        const ssize_t r = ::recv(jeden.fd, buf, sizeof buf, MSG_DONTWAIT);
        konec = r == 0 || (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
      }
      if (konec)
        ::close(jeden.fd);
      else
        zbyva.push_back(jeden.fd);
    }
    m_sokety = std::move(zbyva);
  }
  return true;
}

namespace {

// A progress line of pg_restore's verbose output, whatever program names the parallel jobs wrote
// before it.
bool jePrubeh(const QByteArray &radek) {
  static const QRegularExpression prubeh(QStringLiteral(
      "^(?:pg_restore:\\s*)*(?:creating|processing|launching|finished|executing|connecting|entering|restoring|setting|"
      "disabling|enabling|dropping|implied|transferring|skipping|reducing) "));
  return prubeh.match(QString::fromUtf8(radek)).hasMatch();
}

} // namespace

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
  return m.hasMatch() && bezUvozovek(m.captured(1)) == tabulka;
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
    while (hlavicka && od <= posledni) {
      const qsizetype k = buf.indexOf('\n', od);
      const QByteArray radek = buf.mid(od, k - od);
      od = k + 1;
      if (radek.startsWith("COPY ")) {
        if (!jePrikazKopie(radek, tabulka)) {
          fronta.selhani(nelzeCist + QStringLiteral("neznámý příkaz."));
          break;
        }
        fronta.nastavPrikaz(radek.chopped(1));
        hlavicka = false;
      } else if (radek.startsWith("SET client_encoding = ") && radek != "SET client_encoding = 'UTF8';") {
        fronta.selhani(nelzeCist + QStringLiteral("data nejsou v kódování UTF-8."));
        break;
      }
    }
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
  if (fronta.chyba().isEmpty()) {
    // What follows the data (the end of the script) is of no interest, but the program must end well.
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
  fronta.uzavri();
  for (std::thread &v : vlakna)
    v.join();
  vlakna.clear();
  QString chyba = fronta.chyba();
  qint64 radku = 0;
  for (qint64 r : radkuSpojeni)
    radku += r;
  if (chyba.isEmpty() && radku != odeslano)
    chyba = QStringLiteral("Do tabulky %1 se %2 z %3.")
                .arg(tabulka,
                     std::array{QStringLiteral("nahrál"), QStringLiteral("nahrály"),
                                QStringLiteral("nahrálo")}[CeskyTvarPoctu(radku)] +
                         QLatin1Char(' ') +
                         PocetSlovem(radku, QStringLiteral("řádek"), QStringLiteral("řádky"), QStringLiteral("řádků")))
                .arg(odeslano);
  if (!chyba.isEmpty())
    throw std::runtime_error(chyba.toStdString());
  return radku;
}

void ObnovSAnalyzou(const QString &program, const QList<BehObnovy> &behy, const QProcessEnvironment &prostredi,
                    PolozkyTabulek &polozky, AnalyzaTabulek &analyza, const std::function<void()> &cekani) {
  QProcessEnvironment env = prostredi;
  // The progress lines are read, so they must come in the program's own words.
  env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
  env.remove(QStringLiteral("LANGUAGE"));
  struct Beh {
    QProcess proces;
    QByteArray radky;
    QByteArray chyby;
    QStringList argumenty;
    QStringList analyzaPoBehu;
    bool spusten = false;
    std::unique_ptr<QThread> predtim; ///< the step before the run, while it goes on
    QString chybaPredtim;             ///< read once the step's thread has ended
    QString chybaSpusteni;
  };
  std::vector<std::unique_ptr<Beh>> beh;
  QEventLoop smycka;
  // Whatever way this ends, the steps before runs are stopped and waited for first: they report to
  // the loop and the runs below.
  std::atomic<bool> zrusit = false;
  const auto zastavPredtim = qScopeGuard([&] {
    zrusit = true;
    for (const auto &b : beh)
      if (b->predtim)
        b->predtim->wait();
  });
  const auto ctiRadky = [&](Beh &b) {
    b.radky += b.proces.readAllStandardError();
    qsizetype od = 0;
    for (qsizetype konec; (konec = b.radky.indexOf('\n', od)) >= 0; od = konec + 1) {
      const QByteArray r = b.radky.mid(od, konec - od);
      const QStringList hotove = polozky.radek(r);
      if (!hotove.isEmpty())
        analyza.zarad(hotove);
      // What the user is shown on a failure: pg_restore's errors without its progress.
      if (!jePrubeh(r))
        b.chyby += r + '\n';
    }
    b.radky.remove(0, od);
  };
  const auto selhal = [](const Beh &b) {
    return (!b.predtim && !b.chybaPredtim.isEmpty()) || !b.chybaSpusteni.isEmpty() ||
           (b.spusten && b.proces.state() == QProcess::NotRunning &&
            (b.proces.exitStatus() != QProcess::NormalExit || b.proces.exitCode() != 0));
  };
  const auto konec = [&] {
    bool vse = true;
    for (const auto &b : beh) {
      if (selhal(*b))
        return true;
      vse = vse && !b->predtim && b->spusten && b->proces.state() == QProcess::NotRunning;
    }
    return vse;
  };
  // Only once both the step and the run are done: a run whose items wait for no lock of the step's
  // could end before the step's rows are in.
  const auto analyzujPoBehu = [&](Beh &b) {
    if (!b.predtim && b.spusten && b.proces.state() == QProcess::NotRunning && !selhal(b))
      analyza.zarad(b.analyzaPoBehu);
  };
  // A run that cannot start fails as a run.
  const auto spust = [&](Beh &b) {
    if (b.spusten)
      return;
    b.spusten = true;
    b.proces.setProcessEnvironment(env);
    b.proces.setStandardOutputFile(QProcess::nullDevice());
    PripravPotomka(b.proces);
    QObject::connect(&b.proces, &QProcess::readyReadStandardError, &smycka, [&, p = &b] { ctiRadky(*p); });
    QObject::connect(&b.proces, &QProcess::finished, &smycka, [&, p = &b] {
      ctiRadky(*p);
      analyzujPoBehu(*p);
      if (konec())
        smycka.quit();
    });
    b.proces.start(program, QStringList{QStringLiteral("--verbose")} + b.argumenty);
    if (!b.proces.waitForStarted(30000))
      b.chybaSpusteni = QStringLiteral("Program %1 nelze spustit: %2").arg(program, b.proces.errorString());
  };
  for (const BehObnovy &jeden : behy) {
    beh.push_back(std::make_unique<Beh>());
    Beh &b = *beh.back();
    b.argumenty = jeden.argumenty;
    b.analyzaPoBehu = jeden.analyzaPoBehu;
    if (!jeden.predtim) {
      spust(b);
      if (!b.chybaSpusteni.isEmpty())
        throw std::runtime_error(b.chybaSpusteni.toStdString());
      continue;
    }
    // The step may let the run start while it goes on; the run starts when the step ends at the latest.
    const auto muzeZacit = [&smycka, &b, &spust, &konec, &zrusit] {
      QMetaObject::invokeMethod(
          &smycka,
          [&smycka, &b, &spust, &konec, &zrusit] {
            if (zrusit || b.spusten)
              return;
            spust(b);
            if (konec())
              smycka.quit();
          },
          Qt::QueuedConnection);
    };
    b.predtim.reset(QThread::create([&zrusit, &b, krok = jeden.predtim, muzeZacit] {
      try {
        krok(zrusit, muzeZacit);
      } catch (const std::exception &e) {
        b.chybaPredtim = QString::fromUtf8(e.what());
        if (b.chybaPredtim.isEmpty())
          b.chybaPredtim = QStringLiteral("Krok před obnovou selhal.");
      }
    }));
    QObject::connect(b.predtim.get(), &QThread::finished, &smycka, [&, p = &b] {
      p->predtim->wait();
      p->predtim.reset();
      if (p->chybaPredtim.isEmpty())
        spust(*p);
      analyzujPoBehu(*p);
      if (konec())
        smycka.quit();
    });
    b.predtim->start();
  }
  QTimer tik;
  tik.setInterval(20);
  QObject::connect(&tik, &QTimer::timeout, &smycka, [&] {
    if (cekani)
      cekani();
  });
  tik.start();
  if (!konec())
    smycka.exec();
  for (const auto &b : beh) {
    if (!selhal(*b))
      continue;
    for (const QString &chyba : {b->chybaPredtim, b->chybaSpusteni})
      if (!chyba.isEmpty() && !b->predtim)
        throw std::runtime_error(chyba.toStdString());
    ctiRadky(*b);
    QString text = QString::fromLocal8Bit(b->chyby + b->radky).trimmed();
    if (text.size() > 4000)
      text = QStringLiteral("…") + text.right(4000);
    if (text.isEmpty())
      text = QStringLiteral("Program %1 skončil s kódem %2.").arg(QStringLiteral("pg_restore")).arg(b->proces.exitCode());
    // The other runs end with the object, killed.
    throw std::runtime_error(text.toStdString());
  }
}

} // namespace hx::session
