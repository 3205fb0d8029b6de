// Stack traces, thread tracking, module list and system facts for the error report.
#include "app/shell/zasobnik.h"

#include "app/shell/verzeprogramu.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QRegularExpression>
#include <QtCore/QSysInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <boost/core/demangle.hpp>
#include <boost/stacktrace/frame.hpp>

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <map>

namespace hx::shell {

namespace detail {
struct ZachycenyZasobnik {
  void *adresy[64];
  int pocet = 0;
  long long casMs = 0;
};
extern std::atomic<bool> g_sledovat;
extern thread_local ZachycenyZasobnik g_posledni;
} // namespace detail

namespace {

std::atomic<qint64> g_hlavniVlakno{0};

struct Vlakno {
  pthread_t handle;
  TSledovaneVlakno udaje;
};
QMutex g_zamekVlaken;
std::map<qint64, Vlakno> g_vlakna;

// One request at a time for another thread's stack; the thread's signal handler fills it.
const int kSignal = SIGRTMIN + 4;
QMutex g_zamekPozadavku;
sem_t g_hotovo;
std::atomic<int> g_stav{0}; ///< 0 idle, 1 waiting, 3 filling, 2 filled
void *g_adresy[64];
int g_pocet = 0;

void obsluhaSignalu(int) {
  int cekam = 1;
  if (!g_stav.compare_exchange_strong(cekam, 3))
    return;
  g_pocet = backtrace(g_adresy, 64);
  g_stav.store(2);
  sem_post(&g_hotovo);
}

void pripravSignal() {
  static const bool pripraveno = [] {
    sem_init(&g_hotovo, 0, 0);
    // backtrace loads its unwinder on first use; done here, so that the signal handler never does.
    void *dummy[1];
    backtrace(dummy, 1);
    struct sigaction sa = {};
    sa.sa_handler = &obsluhaSignalu;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(kSignal, &sa, nullptr);
    return true;
  }();
  (void)pripraveno;
}

QString hex(quintptr hodnota, int sirka = 8) { return QStringLiteral("%1").arg(hodnota, sirka, 16, QLatin1Char('0')); }

QString souborProcesu() {
  const QString cesta = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  return cesta.isEmpty() ? QStringLiteral("/proc/self/exe") : cesta;
}

// "libQt6Core.so.6.4.2" carries its version in its name; a library without one has none.
QString verzeModulu(const QString &soubor) {
  if (QFileInfo(soubor).canonicalFilePath() == QFileInfo(souborProcesu()).canonicalFilePath())
    return VerzeProgramu();
  static const QRegularExpression vzor(QStringLiteral("\\.so\\.([0-9]+(\\.[0-9]+)*)$"));
  const QRegularExpressionMatch m = vzor.match(QFileInfo(soubor).canonicalFilePath());
  return m.hasMatch() ? m.captured(1) : QString();
}

QString cpuinfo(const char *klic) {
  QFile f(QStringLiteral("/proc/cpuinfo"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  while (!f.atEnd()) {
    const QString radek = QString::fromLatin1(f.readLine());
    const qsizetype dvojtecka = radek.indexOf(QLatin1Char(':'));
    if (dvojtecka > 0 && radek.left(dvojtecka).trimmed() == QLatin1String(klic))
      return radek.mid(dvojtecka + 1).trimmed();
  }
  return {};
}

} // namespace

void SledujVyjimky(bool zapnout) {
  if (zapnout && g_hlavniVlakno.load() == 0)
    g_hlavniVlakno.store(IdVlakna());
  detail::g_sledovat.store(zapnout);
}

TZasobnik ZasobnikPosledniVyjimky() {
  TZasobnik z;
  const detail::ZachycenyZasobnik &p = detail::g_posledni;
  // The first address is the throw entry itself.
  for (int i = 1; i < p.pocet; ++i)
    z.adresy.push_back(p.adresy[i]);
  if (!z.adresy.empty())
    z.cas = QDateTime::fromMSecsSinceEpoch(p.casMs);
  return z;
}

TZasobnik AktualniZasobnik() {
  void *adresy[64];
  const int n = backtrace(adresy, 64);
  TZasobnik z;
  z.adresy.assign(adresy + std::min(n, 1), adresy + n);
  z.cas = QDateTime::currentDateTime();
  return z;
}

qint64 IdVlakna() { return qint64(syscall(SYS_gettid)); }

qint64 IdHlavnihoVlakna() { return g_hlavniVlakno.load(); }

TZaznamVlakna::TZaznamVlakna(const QString &nazev, const QString &popis) : m_id(IdVlakna()) {
  pripravSignal();
  QMutexLocker z(&g_zamekVlaken);
  g_vlakna[m_id] = {pthread_self(), {m_id, nazev, popis}};
}

TZaznamVlakna::~TZaznamVlakna() {
  QMutexLocker z(&g_zamekVlaken);
  g_vlakna.erase(m_id);
}

QList<TSledovaneVlakno> SledovanaVlakna() {
  QMutexLocker z(&g_zamekVlaken);
  QList<TSledovaneVlakno> seznam;
  for (const auto &[id, v] : g_vlakna)
    seznam.append(v.udaje);
  return seznam;
}

TZasobnik ZasobnikVlakna(qint64 id) {
  TZasobnik z;
  // The thread list stays locked while the stacks are taken, so no thread leaves in between.
  QMutexLocker zamekVlaken(&g_zamekVlaken);
  const auto it = g_vlakna.find(id);
  if (it == g_vlakna.end())
    return z;
  QMutexLocker zamek(&g_zamekPozadavku);
  pripravSignal();
  while (sem_trywait(&g_hotovo) == 0) {
  }
  g_stav.store(1);
  if (pthread_kill(it->second.handle, kSignal) != 0) {
    g_stav.store(0);
    return z;
  }
  timespec limit;
  clock_gettime(CLOCK_REALTIME, &limit);
  limit.tv_nsec += 500 * 1000 * 1000;
  limit.tv_sec += limit.tv_nsec / 1000000000;
  limit.tv_nsec %= 1000000000;
  int vysledek = 0;
  while ((vysledek = sem_timedwait(&g_hotovo, &limit)) != 0 && errno == EINTR) {
  }
  if (vysledek != 0) {
    int cekam = 1;
    if (g_stav.compare_exchange_strong(cekam, 0))
      return z;
    // The handler has started and is about to finish.
    sem_wait(&g_hotovo);
  }
  // Leave out the handler's own frames and the signal trampoline.
  const int od = std::min(g_pocet, 2);
  z.adresy.assign(g_adresy + od, g_adresy + g_pocet);
  z.cas = QDateTime::currentDateTime();
  g_stav.store(0);
  return z;
}

QStringList RadkyZasobniku(const TZasobnik &zasobnik) {
  QStringList radky;
  for (void *adresa : zasobnik.adresy) {
    // A return address points just past its call; the call itself is one byte before.
    const auto a = reinterpret_cast<quintptr>(adresa);
    const void *volani = reinterpret_cast<const void *>(a > 0 ? a - 1 : a);
    Dl_info info = {};
    const bool znamo = dladdr(volani, &info) != 0;
    const QString modul =
        znamo && info.dli_fname ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName() : QStringLiteral("?");
    const quintptr zaklad = znamo ? reinterpret_cast<quintptr>(info.dli_fbase) : 0;
    const boost::stacktrace::frame ramec(volani);
    QString procedura = QString::fromStdString(ramec.name());
    QString posun;
    if (znamo && info.dli_saddr)
      posun = QStringLiteral(" + 0x%1").arg(a - reinterpret_cast<quintptr>(info.dli_saddr), 0, 16);
    if (procedura.isEmpty() && znamo && info.dli_sname)
      procedura = CitelnyNazevTypu(info.dli_sname);
    QString zdroj;
    if (const std::size_t radek = ramec.source_line(); radek > 0)
      zdroj =
          QStringLiteral(" [%1:%2]").arg(QFileInfo(QString::fromStdString(ramec.source_file())).fileName()).arg(radek);
    radky.append(QStringLiteral("(%1) %2 %3%4%5 VA %6")
                     .arg(hex(a, 16), modul, procedura.isEmpty() ? QStringLiteral("?") : procedura, posun, zdroj,
                          hex(a - zaklad)));
  }
  return radky;
}

QString RadekSystemu() {
  utsname u = {};
  uname(&u);
  const QStringList casti = QString::fromLatin1(u.release).split(QLatin1Char('.'));
  auto cast = [&casti](int i) {
    static const QRegularExpression cislo(QStringLiteral("^[0-9]+"));
    return i < casti.size() ? cislo.match(casti.at(i)).captured(0).toInt() : 0;
  };
  return QStringLiteral("Systém   : %1 %2, Verze: %3.%4, Sestavení: %5, \"%6\"")
      .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType())
      .arg(cast(0))
      .arg(cast(1))
      .arg(cast(2), 0, 16)
      .arg(QString::fromLatin1(u.version));
}

QString RadekProcesoru() {
  const QStringList priznaky = cpuinfo("flags").split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QString radek = QStringLiteral("Procesor: %1, %2, %3 MHz")
                      .arg(cpuinfo("vendor_id"), cpuinfo("model name"))
                      .arg(qRound(cpuinfo("cpu MHz").toDouble()));
  if (cpuinfo("fdiv_bug") == QLatin1String("yes"))
    radek += QStringLiteral(" [FDIV Bug]");
  const std::pair<const char *, const char *> vlastnosti[] = {
      {"mmxext", "MMXex"},      {"mmx", "MMX"},      {"sse", "SSE"},      {"sse2", "SSE2"},   {"pni", "SSE3"},
      {"ssse3", "SSSE3"},       {"sse4_1", "SSE41"}, {"sse4_2", "SSE42"}, {"sse4a", "SSE4A"}, {"sse5", "SSE5"},
      {"3dnowext", "3DNow!ex"}, {"3dnow", "3DNow!"}, {"lm", "64 bits"},   {"nx", "DEP"}};
  for (const auto &[priznak, text] : vlastnosti)
    if (priznaky.contains(QLatin1String(priznak)))
      radek += QLatin1Char(' ') + QLatin1String(text);
  return radek;
}

QString RadekPameti() {
  struct sysinfo s = {};
  sysinfo(&s);
  const quint64 jednotka = s.mem_unit ? s.mem_unit : 1;
  return QStringLiteral("Paměť: %1; volná %2")
      .arg(quint64(s.totalram) * jednotka / 1024 / 1024)
      .arg(quint64(s.freeram) * jednotka / 1024 / 1024);
}

QString RadekZobrazeni() {
  const QScreen *obrazovka = QGuiApplication::primaryScreen();
  const QSize velikost = obrazovka ? obrazovka->geometry().size() : QSize();
  return QStringLiteral("Zobrazení: %1x%2 pixelů, %3 bitů na bod")
      .arg(velikost.width())
      .arg(velikost.height())
      .arg(obrazovka ? obrazovka->depth() : 0);
}

QStringList SeznamModulu() {
  struct Modul {
    quintptr adresa;
    quintptr preferovana;
    bool jinde;
    QString soubor;
  };
  QList<Modul> moduly;
  dl_iterate_phdr(
      [](dl_phdr_info *info, size_t, void *data) {
        auto *seznam = static_cast<QList<Modul> *>(data);
        quintptr nejnizsi = ~quintptr(0);
        for (int i = 0; i < info->dlpi_phnum; ++i)
          if (info->dlpi_phdr[i].p_type == PT_LOAD)
            nejnizsi = std::min<quintptr>(nejnizsi, info->dlpi_phdr[i].p_vaddr);
        if (nejnizsi == ~quintptr(0))
          return 0;
        QString soubor = QString::fromLocal8Bit(info->dlpi_name);
        if (soubor.isEmpty())
          soubor = souborProcesu();
        seznam->append({info->dlpi_addr + nejnizsi, nejnizsi, info->dlpi_addr != 0, soubor});
        return 0;
      },
      &moduly);
  std::sort(moduly.begin(), moduly.end(), [](const Modul &a, const Modul &b) { return a.adresa < b.adresa; });
  QStringList radky;
  const QString odsazeni(11, QLatin1Char(' '));
  for (const Modul &m : moduly) {
    radky.append(QStringLiteral("[%1] %2").arg(hex(m.adresa), m.soubor));
    const QString verze = verzeModulu(m.soubor);
    radky.append(
        (m.jinde ? QStringLiteral("<%1> ").arg(hex(m.preferovana)) : odsazeni) +
        (verze.isEmpty() ? QStringLiteral("(informace o verzi modulu chybí)") : verze + QStringLiteral(" - ") + verze));
  }
  return radky;
}

QString CitelnyNazevTypu(const char *mangled) { return QString::fromStdString(boost::core::demangle(mangled)); }

} // namespace hx::shell
