// pg_restore with live progress, and the analysis of the restored tables on parallel connections.
#include "core/session/analyza_obnovy.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "platform/proces.h"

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

QString BezUvozovek(QString nazev) {
  if (nazev.size() >= 2 && nazev.startsWith(QLatin1Char('"')) && nazev.endsWith(QLatin1Char('"')))
    nazev = nazev.mid(1, nazev.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
  return nazev;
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
      const QString t = BezUvozovek(r.captured(tabulkaPrvni ? 1 : 2));
      const QString nazev = BezUvozovek(r.captured(tabulkaPrvni ? 2 : 1));
      m.tabulky.insert(klicPolozky(QLatin1String(druh), t + QLatin1Char(' ') + nazev), t);
    }
  for (const auto &[re, mapa] : {std::pair{&index, &m.indexy}, std::pair{&statistika, &m.statistiky}})
    for (auto it = re->globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch r = it.next();
      mapa->insert(BezUvozovek(r.captured(1)), BezUvozovek(r.captured(2)));
    }
  for (auto it = odkaz.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch r = it.next();
    m.odkazy.insert(BezUvozovek(r.captured(1)) + QLatin1Char(' ') + BezUvozovek(r.captured(2)), BezUvozovek(r.captured(3)));
  }
  for (auto it = politika.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch r = it.next();
    const QString t = BezUvozovek(r.captured(2));
    m.politiky.insert(t + QLatin1Char(' ') + BezUvozovek(r.captured(1)), t);
  }
  for (const QRegularExpression *re : {&identita, &vlastnik})
    for (auto it = re->globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch r = it.next();
      m.sekvence.insert(BezUvozovek(re == &identita ? r.captured(2) : r.captured(1)),
                        BezUvozovek(re == &identita ? r.captured(1) : r.captured(2)));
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

namespace {

// The run of the split an item of the contents goes to; null for an item that cannot be placed.
QStringList *behPolozky(const PolozkaObsahu &p, const QString &tabulka, const MapyArchivu &mapy, const QSet<QString> &sekvence,
                        RozdeleniObnovy &out, bool &tabulkaJe, bool &dataJsou) {
  // False also for an item that cannot be placed; `umisteno` says which.
  const auto jeTabulky = [&](const PolozkaObsahu &p, bool &umisteno) {
    const QString t = tabulkaPolozky(mapy.tabulky, p.druh, p.tag);
    umisteno = !t.isEmpty();
    return t == tabulka;
  };
  bool umisteno = true;
  const auto jeSloupce = [&](const QString &nazev) { return nazev.startsWith(tabulka + QLatin1Char('.')); };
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
      return nullptr;
  } else if (d == QLatin1String("COMMENT")) {
    // What a comment is on stands in its tag: "TABLE name", "COLUMN table.column", "EXTENSION name", ...
    if (uvod == QLatin1String("SCHEMA") || uvod == QLatin1String("EXTENSION") || uvod == QLatin1String("FUNCTION") ||
        (uvod == QLatin1String("TABLE") && zbytek == tabulka) || (uvod == QLatin1String("COLUMN") && jeSloupce(zbytek)) ||
        (uvod == QLatin1String("SEQUENCE") && sekvence.contains(zbytek)))
      kam = &out.uvod;
    // A comment on an index, constraint or trigger could come before its object.
    else if (uvod != QLatin1String("TABLE") && uvod != QLatin1String("COLUMN") && uvod != QLatin1String("VIEW") &&
             uvod != QLatin1String("SEQUENCE"))
      return nullptr;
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
      return nullptr;
    if (t == tabulka)
      kam = &out.tabulka;
  } else if (d == QLatin1String("CONSTRAINT") || d == QLatin1String("CHECK CONSTRAINT") || d == QLatin1String("TRIGGER") ||
             d == QLatin1String("RULE")) {
    if (jeTabulky(p, umisteno))
      kam = &out.tabulka;
    else if (!umisteno)
      return nullptr;
  } else if (d == QLatin1String("FK CONSTRAINT")) {
    if (!mapy.odkazy.contains(p.tag))
      return nullptr;
    if (jeTabulky(p, umisteno) || mapy.odkazy.value(p.tag) == tabulka)
      kam = &out.zaver;
  } else if (d == QLatin1String("ROW SECURITY")) {
    // Its tag is the table's name; enabled once the rows are in, as pg_restore does.
    if (p.tag == tabulka)
      kam = &out.tabulka;
  } else if (d == QLatin1String("POLICY")) {
    const auto t = mapy.politiky.constFind(p.tag);
    if (t == mapy.politiky.cend())
      return nullptr;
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
    return nullptr;
  }
  return kam;
}

} // namespace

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
  bool tabulkaJe = false, dataJsou = false;
  for (const PolozkaObsahu &p : obsah) {
    QStringList *kam = behPolozky(p, tabulka, mapy, sekvence, out, tabulkaJe, dataJsou);
    if (!kam)
      return nelze(p.radek);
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

// One run of pg_restore, with the step before it.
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

// The lines of the run's error output read so far: the tables they made done go to the analysis.
void ctiRadkyBehu(Beh &b, PolozkyTabulek &polozky, AnalyzaTabulek &analyza) {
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
}

bool selhal(const Beh &b) {
  return (!b.predtim && !b.chybaPredtim.isEmpty()) || !b.chybaSpusteni.isEmpty() ||
         (b.spusten && b.proces.state() == QProcess::NotRunning &&
          (b.proces.exitStatus() != QProcess::NormalExit || b.proces.exitCode() != 0));
}

// The thread of the step before a run; what the step throws is its failure.
QThread *vlaknoKroku(Beh &b, const BehObnovy::Krok &krok, std::atomic<bool> &zrusit, const std::function<void()> &muzeZacit) {
  return QThread::create([&zrusit, &b, krok, muzeZacit] {
    try {
      krok(zrusit, muzeZacit);
    } catch (const std::exception &e) {
      b.chybaPredtim = QString::fromUtf8(e.what());
      if (b.chybaPredtim.isEmpty())
        b.chybaPredtim = QStringLiteral("Krok před obnovou selhal.");
    }
  });
}

// The first failed run's reason, thrown; the other runs are ended by the caller's way out.
void vyhodSelhani(const std::vector<std::unique_ptr<Beh>> &beh, PolozkyTabulek &polozky, AnalyzaTabulek &analyza) {
  for (const auto &b : beh) {
    if (!selhal(*b))
      continue;
    for (const QString &chyba : {b->chybaPredtim, b->chybaSpusteni})
      if (!chyba.isEmpty() && !b->predtim)
        throw std::runtime_error(chyba.toStdString());
    ctiRadkyBehu(*b, polozky, analyza);
    QString text = QString::fromLocal8Bit(b->chyby + b->radky).trimmed();
    if (text.size() > 4000)
      text = QStringLiteral("…") + text.right(4000);
    if (text.isEmpty())
      text = QStringLiteral("Program %1 skončil s kódem %2.").arg(QStringLiteral("pg_restore")).arg(b->proces.exitCode());
    throw std::runtime_error(text.toStdString());
  }
}

// The runs' environment: the progress lines are read, so they must come in the program's own words.
QProcessEnvironment prostrediBehu(const QProcessEnvironment &prostredi) {
  QProcessEnvironment env = prostredi;
  env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
  env.remove(QStringLiteral("LANGUAGE"));
  return env;
}

// The steps before runs stopped and waited for first (they report to the loop and the runs), then every run still
// going ended and waited for.
void zastavBehy(const std::vector<std::unique_ptr<Beh>> &beh, std::atomic<bool> &zrusit) {
  zrusit = true;
  for (const auto &b : beh)
    if (b->predtim)
      b->predtim->wait();
  QList<QProcess *> behy;
  for (const auto &b : beh)
    behy << &b->proces;
  hx::platform::UkonciProcesy(behy);
}

// The loop run until `konec` holds, calling `cekani` every 20 ms meanwhile.
void cekejNaBehy(QEventLoop &smycka, const std::function<bool()> &konec, const std::function<void()> &cekani) {
  QTimer tik;
  tik.setInterval(20);
  QObject::connect(&tik, &QTimer::timeout, &smycka, [&] {
    if (cekani)
      cekani();
  });
  tik.start();
  if (!konec())
    smycka.exec();
}

} // namespace

void ObnovSAnalyzou(const QString &program, const QList<BehObnovy> &behy, const QProcessEnvironment &prostredi,
                    PolozkyTabulek &polozky, AnalyzaTabulek &analyza, const std::function<void()> &cekani) {
  const QProcessEnvironment env = prostrediBehu(prostredi);
  std::vector<std::unique_ptr<Beh>> beh;
  QEventLoop smycka;
  // Whatever way this ends, the steps before runs are stopped and waited for first: they report to
  // the loop and the runs below. Then every run still going is ended and waited for, so that no session
  // of a run outlives the failure it is stopped for.
  std::atomic<bool> zrusit = false;
  const auto zastavPredtim = qScopeGuard([&] { zastavBehy(beh, zrusit); });
  const auto ctiRadky = [&](Beh &b) { ctiRadkyBehu(b, polozky, analyza); };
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
    b.predtim.reset(vlaknoKroku(b, jeden.predtim, zrusit, muzeZacit));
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
  cekejNaBehy(smycka, konec, cekani);
  vyhodSelhani(beh, polozky, analyza);
}

} // namespace hx::session
