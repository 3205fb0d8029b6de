// The tools the database archive and restore share: client programs, the archive's ZIP file and the page check.
#include "core/session/nastroje_archivu.h"

#include "core/data/HX_U_FCE_Loginy.h"
#include "core/session/HX_U_DB01.h"
#include "platform/proces.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStorageInfo>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlField>
#include <QtSql/QSqlRecord>

#include <libpq-fe.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>

namespace hx::session::nastroje {

QString zpravaVyjimky(const std::exception &e) {
  if (const auto *d = dynamic_cast<const EHX_Databaze *>(&e))
    return d->zprava();
  if (const auto *k = dynamic_cast<const ChybaKroku *>(&e))
    return k->text;
  return QString::fromUtf8(e.what());
}

QString podrobnostVyjimky(const std::exception &e) {
  if (const auto *k = dynamic_cast<const ChybaKroku *>(&e))
    return k->podrobnost;
  return {};
}

QString ChybaPgRestore(const QString &hlaseni, bool cteni) {
  const auto je = [&](const char *t) { return hlaseni.contains(QLatin1String(t), Qt::CaseInsensitive); };
  if (!cteni) {
    // The archive's statements that the server refused: the item they belong to names what of the archive failed.
    static const QRegularExpression polozka(QStringLiteral("from TOC entry \\d+; \\d+ \\d+ (.*?)(?: \\S+)?\\s*$"),
                                            QRegularExpression::MultilineOption);
    // Every message of a run names the item it was at; only a statement's refusal carries the server's error.
    if (je("could not execute query") || hlaseni.contains(QLatin1String("ERROR:"))) {
      const QString co = polozka.match(hlaseni).captured(1).trimmed();
      return QStringLiteral("Obnova databáze z archivu byla přerušena: databázový server odmítl příkaz archivu") +
             (co.isEmpty() ? QString() : QStringLiteral(" u položky „%1“").arg(co)) +
             QStringLiteral(". Hlášení serveru uvádí průběh obnovy.");
    }
    if (je("could not connect") || je("connection to server"))
      return QStringLiteral("Obnova databáze z archivu byla přerušena: program pg_restore se nepřipojil k databázovému "
                            "serveru. Hlášení programu uvádí průběh obnovy.");
  }
  const QString uvod = QStringLiteral("Zálohu databáze z archivu nelze přečíst: ");
  const QString poskozena = QStringLiteral(" Archiv je poškozený nebo podvržený a nebude obnoven.");
  static const QRegularExpression verze(QStringLiteral("unsupported version \\((\\d+\\.\\d+)\\) in file header"));
  if (const QRegularExpressionMatch m = verze.match(hlaseni); m.hasMatch())
    return uvod + QStringLiteral("hlavička souboru zálohy uvádí verzi formátu %1, kterou program pg_restore nezná.").arg(m.captured(1)) +
           QStringLiteral(" Archiv je poškozený, nebo jej vytvořila novější verze programu pg_dump, než jakou má tento "
                          "počítač; nebude obnoven.");
  if (je("did not find magic string") || je("does not appear to be a valid archive") || je("unrecognized file format") ||
      je("expected format"))
    return uvod + QStringLiteral("soubor není zálohou programu pg_dump ve formátu, který obnova čte (hlavička souboru).") +
           poskozena;
  if (je("text format dump"))
    return uvod + QStringLiteral("soubor je textový výpis databáze, ne záloha programu pg_dump ve vlastním formátu.") + poskozena;
  if (je("sanity check on integer size") || je("invalid compression code") || je("compressed, but this installation"))
    return uvod + QStringLiteral("hlavička souboru zálohy uvádí velikost čísel nebo kompresi, kterou program pg_restore "
                                 "nezná.") +
           poskozena;
  if (je("end of file") || je("too short"))
    return uvod + QStringLiteral("soubor zálohy předčasně končí, záloha je neúplná.") + poskozena;
  if (je("block id") || je("could not uncompress") || je("could not decompress") || je("unrecognized data block") ||
      je("corrupt"))
    return uvod + QStringLiteral("data zálohy jsou poškozená.") + poskozena;
  if (je("could not open input file") || je("could not read input file") || je("could not read from input file"))
    return uvod + QStringLiteral("soubor zálohy v pracovním adresáři nelze číst.");
  return (cteni ? QStringLiteral("Zálohu databáze z archivu nelze přečíst: program pg_restore skončil chybou.")
                : QStringLiteral("Obnova databáze z archivu byla přerušena: program pg_restore skončil chybou.")) +
         QStringLiteral(" Jeho hlášení uvádí průběh obnovy.");
}

QString ChybaPgDump(const QString &hlaseni) {
  const auto je = [&](const char *t) { return hlaseni.contains(QLatin1String(t), Qt::CaseInsensitive); };
  // The object pg_dump names in double quotes after the words.
  const auto jmeno = [&](const char *za) {
    const QRegularExpression v(QStringLiteral("%1 \"?([^\"\\s:]+)").arg(QRegularExpression::escape(QLatin1String(za))),
                               QRegularExpression::CaseInsensitiveOption);
    return v.match(hlaseni).captured(1);
  };
  const QString uvod = QStringLiteral("Zálohu databáze nelze vytvořit: ");
  const QString zaver = QStringLiteral(" Hlášení programu pg_dump uvádí průběh archivace.");
  if (je("large object")) {
    static const QRegularExpression cislo(QStringLiteral("large object (\\d+)"), QRegularExpression::CaseInsensitiveOption);
    const QString c = cislo.match(hlaseni).captured(1);
    return uvod + QStringLiteral("databáze obsahuje velký objekt (large object)%1, který přihlášený uživatel nemůže přečíst. "
                                 "Databáze praxe velké objekty nemá: vytvořil jej některý uživatel mimo program a odstranit "
                                 "jej může jen jeho vlastník nebo správce databázového serveru.")
                      .arg(c.isEmpty() ? QString() : QStringLiteral(" č. ") + c) +
           zaver;
  }
  if (je("permission denied for table") || je("permission denied for relation"))
    return uvod + QStringLiteral("přihlášený uživatel nemá právo číst tabulku %1; zálohu vytváří administrátor nebo "
                                 "uživatel s oprávněním archivace.")
                      .arg(je("for table") ? jmeno("for table") : jmeno("for relation")) +
           zaver;
  if (je("permission denied"))
    return uvod + QStringLiteral("přihlášený uživatel nemá právo číst všechny objekty databáze; zálohu vytváří administrátor "
                                 "nebo uživatel s oprávněním archivace.") +
           zaver;
  if (je("could not obtain lock") || je("lock timeout"))
    return uvod + QStringLiteral("tabulku %1 drží zamčenou jiné spojení, zálohu nelze přečíst celou. Zkuste archivaci "
                                 "později.")
                      .arg(jmeno("on relation")) +
           zaver;
  if (je("no space left on device"))
    return uvod + QStringLiteral("na disku pracovního adresáře není volné místo.") + zaver;
  if (je("could not open output file") || je("could not write to output file") || je("could not close output file"))
    return uvod + QStringLiteral("soubor zálohy v pracovním adresáři nelze zapsat.") + zaver;
  if (je("server version mismatch"))
    return uvod + QStringLiteral("program pg_dump na tomto počítači je starší než databázový server; nainstalujte klienta "
                                 "PostgreSQL verze serveru (balíček postgresql-client).") +
           zaver;
  if (je("server closed the connection") || je("connection to server was lost") || je("terminating connection") ||
      je("could not receive data from server"))
    return uvod + QStringLiteral("spojení programu pg_dump s databázovým serverem bylo přerušeno.") + zaver;
  if (je("connection to server") || je("could not connect"))
    return uvod + QStringLiteral("program pg_dump se nepřipojil k databázovému serveru.") + zaver;
  return uvod + QStringLiteral("program pg_dump skončil chybou.") + zaver;
}

qint32 verzeServeru(const QSqlDatabase &db) {
  qint32 v = 0;
  if (db.isOpen())
    ZjistiVerziSQLServeru(db, v);
  return v;
}

Program::Program(const QString &nazev, const QStringList &argumenty, const Prihlaseni &p, qint32 verze, bool sVystupem)
    : m_nazev(nazev), m_sVystupem(sVystupem) {
  const QString program = NajdiProgramPostgreSQL(nazev, verze);
  if (program.isEmpty())
    throw ChybaKroku(QStringLiteral("Program %1 nebyl nalezen (balíček postgresql-client).").arg(nazev));
  QProcessEnvironment env = p.prostredi();
  // pg_restore's and pg_dump's refusals are read for what they say, so they must come in their own words.
  if (nazev == QLatin1String("pg_restore") || nazev == QLatin1String("pg_dump")) {
    env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
    env.remove(QStringLiteral("LANGUAGE"));
  }
  m_proc.setProcessEnvironment(env);
  if (!sVystupem)
    m_proc.setStandardOutputFile(QProcess::nullDevice());
  PripravPotomka(m_proc);
  m_proc.start(program, argumenty);
  if (!m_proc.waitForStarted(30000))
    throw ChybaKroku(QStringLiteral("Program %1 nelze spustit: %2").arg(program, m_proc.errorString()));
}

Program::~Program() { hx::platform::UkonciProces(m_proc); }

QByteArray Program::dokonci(const std::function<void()> &cekani) {
  QByteArray vystup;
  while (m_proc.state() != QProcess::NotRunning) {
    m_proc.waitForFinished(50);
    if (m_sVystupem)
      vystup += m_proc.readAllStandardOutput();
    if (cekani)
      cekani();
  }
  if (m_sVystupem)
    vystup += m_proc.readAllStandardOutput();
  QString chyby = QString::fromLocal8Bit(m_proc.readAllStandardError()).trimmed();
  if (m_proc.exitStatus() != QProcess::NormalExit || m_proc.exitCode() != 0) {
    if (chyby.size() > 4000)
      chyby = QStringLiteral("…") + chyby.right(4000);
    if (chyby.isEmpty())
      chyby = QStringLiteral("Program %1 skončil s kódem %2.").arg(m_nazev).arg(m_proc.exitCode());
    // The box gets a Czech sentence; the program's own English goes to the run's log.
    if (m_nazev == QLatin1String("pg_restore"))
      throw ChybaKroku(ChybaPgRestore(chyby, true), chyby);
    if (m_nazev == QLatin1String("pg_dump"))
      throw ChybaKroku(ChybaPgDump(chyby), chyby);
    throw ChybaKroku(chyby);
  }
  return vystup;
}

void spustProgram(const QString &nazev, const QStringList &argumenty, const Prihlaseni &p, qint32 verze,
                  const std::function<void()> &cekani) {
  Program(nazev, argumenty, p, verze, false).dokonci(cekani);
}

QString literal(const QSqlDatabase &db, const QString &text) {
  QSqlField f(QStringLiteral("t"), QMetaType(QMetaType::QString));
  f.setValue(text);
  return db.driver()->formatValue(f);
}

PGconn *nativni(const QSqlDatabase &db) {
  const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
  return h.isValid() ? *static_cast<PGconn *const *>(h.constData()) : nullptr;
}

namespace {

void jenProVlastnika(const QString &soubor) { QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::WriteOwner); }

// ZIP archives of one entry. The dump inside is compressed already, so the entry is stored as it is.
class Zip {
public:
  explicit Zip(zip_t *z) : m_z(z) {}
  ~Zip() {
    if (m_z)
      zip_discard(m_z);
  }
  zip_t *get() const { return m_z; }
  zip_t *uvolni() { return std::exchange(m_z, nullptr); }

private:
  zip_t *m_z;
};

// libzip's errors in Czech: its own texts are English. A system error adds the system's reason.
QString chybaZip(int kod, int systemova = 0) {
  QString text;
  switch (kod) {
  case ZIP_ER_MULTIDISK: text = QStringLiteral("archiv rozdělený na více svazků není podporován"); break;
  case ZIP_ER_RENAME: text = QStringLiteral("dočasný soubor nelze přejmenovat"); break;
  case ZIP_ER_CLOSE: text = QStringLiteral("archiv nelze uzavřít"); break;
  case ZIP_ER_SEEK: text = QStringLiteral("chyba při posunu v souboru"); break;
  case ZIP_ER_READ: text = QStringLiteral("chyba při čtení souboru"); break;
  case ZIP_ER_WRITE: text = QStringLiteral("chyba při zápisu souboru"); break;
  case ZIP_ER_CRC: text = QStringLiteral("kontrolní součet položky nesouhlasí, archiv je poškozený"); break;
  case ZIP_ER_NOENT: text = QStringLiteral("soubor neexistuje"); break;
  case ZIP_ER_EXISTS: text = QStringLiteral("soubor již existuje"); break;
  case ZIP_ER_OPEN: text = QStringLiteral("soubor nelze otevřít"); break;
  case ZIP_ER_TMPOPEN: text = QStringLiteral("dočasný soubor nelze vytvořit"); break;
  case ZIP_ER_ZLIB: case ZIP_ER_COMPRESSED_DATA: text = QStringLiteral("komprimovaná data jsou poškozená"); break;
  case ZIP_ER_MEMORY: text = QStringLiteral("nedostatek paměti"); break;
  case ZIP_ER_COMPNOTSUPP: text = QStringLiteral("metoda komprese položky není podporována"); break;
  case ZIP_ER_EOF: text = QStringLiteral("soubor předčasně končí, archiv je neúplný"); break;
  case ZIP_ER_NOZIP: text = QStringLiteral("soubor není archiv ZIP"); break;
  case ZIP_ER_INCONS: text = QStringLiteral("archiv ZIP je vnitřně nekonzistentní (poškozený)"); break;
  case ZIP_ER_REMOVE: text = QStringLiteral("soubor nelze odstranit"); break;
  case ZIP_ER_ENCRNOTSUPP: case ZIP_ER_NOPASSWD: case ZIP_ER_WRONGPASSWD:
    text = QStringLiteral("položka archivu je zašifrovaná");
    break;
  case ZIP_ER_RDONLY: text = QStringLiteral("archiv je jen pro čtení"); break;
  case ZIP_ER_CANCELLED: text = QStringLiteral("operace byla přerušena"); break;
  default: text = QStringLiteral("chyba knihovny ZIP č. %1").arg(kod); break;
  }
  // The system's reason belongs only to the errors of the file system.
  if (kod != ZIP_ER_RENAME && kod != ZIP_ER_CLOSE && kod != ZIP_ER_SEEK && kod != ZIP_ER_READ && kod != ZIP_ER_WRITE &&
      kod != ZIP_ER_OPEN && kod != ZIP_ER_TMPOPEN && kod != ZIP_ER_REMOVE && kod != ZIP_ER_TELL)
    return text;
  if (systemova == ENOENT)
    text += QStringLiteral(" (soubor nebo adresář neexistuje)");
  else if (systemova == EACCES || systemova == EPERM)
    text += QStringLiteral(" (přístup odepřen)");
  else if (systemova == ENOSPC)
    text += QStringLiteral(" (na disku není volné místo)");
  else if (systemova > 0)
    text += QStringLiteral(" (chyba systému č. %1)").arg(systemova);
  return text;
}

QString chybaZip(zip_error_t *e) {
  return chybaZip(zip_error_code_zip(e), zip_error_system_type(e) == ZIP_ET_SYS ? zip_error_code_system(e) : 0);
}
QString chybaZip(zip_t *z) { return chybaZip(zip_get_error(z)); }
QString chybaZip(zip_file_t *f) { return chybaZip(zip_file_get_error(f)); }

// An entry name that could lead out of the extraction folder.
bool jeNebezpecnaCesta(const QString &nazev) {
  if (nazev.startsWith(QLatin1Char('/')) || nazev.startsWith(QLatin1Char('\\')) ||
      (nazev.size() >= 2 && nazev.at(1) == QLatin1Char(':')))
    return true;
  const QStringList casti = nazev.split(QRegularExpression(QStringLiteral("[/\\\\]")));
  return casti.contains(QStringLiteral(".."));
}

// The first bytes of a dump in pg_dump's custom format.
const QByteArray kZnackaZalohy = QByteArrayLiteral("PGDMP");

// Left free on the working folder's disk after the backup is out: the server, the log and the other
// programs of the computer need room too.
constexpr qint64 kRezervaDisku = qint64(64) << 20;

QString megabajty(qint64 bajty) { return QString::number((bajty + (1 << 20) - 1) >> 20); }

// How many times its packed size a backup entry may unpack to, by what the dump says of itself. A dump of pg_dump's
// custom format compresses its data itself (the program stores it in the archive as it is): deflated again, only its
// table of contents shrinks, a few times at most. A dump written without compression and deflated by another tool
// shrinks more, yet no practice's data pack tens of times. An entry that unpacks beyond that is no practice's
// backup but a way to fill the disk.
constexpr zip_uint64_t kPomerKomprimovaneZalohy = 16;
constexpr zip_uint64_t kPomerNekomprimovaneZalohy = 32;
// Below this an entry is not measured by its ratio: a nearly empty dump packs well and is harmless.
constexpr zip_uint64_t kVzdyRozbalitelne = zip_uint64_t(1) << 20;
// The bytes of the dump's header read before anything is written: mark, version, sizes, format, compression.
constexpr zip_int64_t kHlavickaZalohy = 32;

// Whether the custom-format dump whose first bytes `h` holds compresses its data; what a header of another format or
// version says is not trusted with the looser bound.
bool komprimovanaZaloha(const QByteArray &h) {
  if (h.size() < 12 || !h.startsWith(kZnackaZalohy))
    return true;
  const int hlavni = quint8(h[5]), vedlejsi = quint8(h[6]), velikostCisla = quint8(h[8]), format = quint8(h[10]);
  // Format 1 is the custom one, the only one that starts with the mark.
  if (hlavni != 1 || format != 1)
    return true;
  // From format version 1.15 on a byte names the algorithm (0 none); before it a number gives the level (0 none,
  // -1 the default): a sign byte and the number's bytes, least significant first.
  if (vedlejsi >= 15)
    return quint8(h[11]) != 0;
  if (vedlejsi < 4 || velikostCisla < 1 || velikostCisla > 8 || h.size() < 12 + velikostCisla)
    return true;
  quint64 uroven = 0;
  for (int i = velikostCisla - 1; i >= 0; --i)
    uroven = (uroven << 8) | quint8(h[12 + i]);
  return uroven != 0;
}

ChybaKroku chybaPolozky(const QString &archiv, const QString &polozka, const QString &duvod) {
  return ChybaKroku(QStringLiteral("Položku %1 archivu %2 nelze rozbalit: %3.").arg(polozka, archiv, duvod));
}

// The index of the entry `polozka` among the archive's entries, or -1. A name leading out of the folder, or a name
// given twice, refuses the archive.
zip_int64_t najdiPolozku(zip_t *z, const QString &polozka) {
  const zip_int64_t pocet = zip_get_num_entries(z, 0);
  zip_int64_t nalezeno = -1;
  QSet<QString> nazvy;
  for (zip_int64_t i = 0; i < pocet; ++i) {
    const char *n = zip_get_name(z, zip_uint64_t(i), 0);
    const QString nazev = n ? QString::fromUtf8(n) : QString();
    if (jeNebezpecnaCesta(nazev))
      throw ChybaKroku(QStringLiteral("Archiv obsahuje položku s nepřípustnou cestou: ") + nazev);
    // The entry is looked up without regard to case, so names that differ only in case are the same.
    const QString klic = nazev.toUpper();
    if (nazvy.contains(klic))
      throw ChybaKroku(QStringLiteral("Archiv obsahuje více položek se stejným názvem: ") + nazev);
    nazvy.insert(klic);
    if (nalezeno < 0 && klic == polozka.toUpper())
      nalezeno = i;
  }
  return nalezeno;
}

// The bounds of an entry: the folder it goes to, what its packed size can hold (as many times as `pomer`), and the
// least of all that it is cut off at.
struct MezeRozbaleni {
  QString adresar;
  bool velikostZnama = false;
  zip_uint64_t pomer = 0;
  zip_uint64_t mezPomeru = 0;
  zip_uint64_t mez = 0;
};

// What the entry is, for the boxes of an entry that unpacks beyond its ratio.
QString coNelzeZabalit(zip_uint64_t pomer) {
  return pomer == kPomerKomprimovaneZalohy
             ? QStringLiteral("Záloha databáze praxe, jejíž data program pg_dump již komprimoval, se takto zabalit nedá")
             : QStringLiteral("Záloha databáze praxe se takto zabalit nedá");
}

// A header stating more than the entry's packed size can hold, or than the disk has free, is refused here.
MezeRozbaleni mezeRozbaleni(const zip_stat_t &st, zip_uint64_t pomer, const QString &archiv, const QString &polozka,
                            const QString &cil, const std::function<qint64(const QString &)> &volneMisto) {
  const QString adresar = QFileInfo(cil).absolutePath();
  const qint64 volno = volneMisto ? volneMisto(adresar) : QStorageInfo(adresar).bytesAvailable();
  const qint64 mistoProZalohu = std::max<qint64>(0, volno - kRezervaDisku);
  const bool velikostZnama = (st.valid & ZIP_STAT_SIZE) != 0;
  const auto mb = [](zip_uint64_t b) { return megabajty(qint64(std::min<zip_uint64_t>(b, zip_uint64_t(1) << 62))); };
  // What the entry may unpack to by its packed size; the whole disk when that is not known.
  const bool pomerZnam = (st.valid & ZIP_STAT_COMP_SIZE) != 0;
  const zip_uint64_t mezPomeru =
      pomerZnam ? std::max(kVzdyRozbalitelne, std::min(st.comp_size, zip_uint64_t(1) << 48) * pomer) : ~zip_uint64_t(0);
  if (velikostZnama && st.size > mezPomeru)
    throw ChybaKroku(QStringLiteral("Položku %1 archivu %2 nelze rozbalit: velikost po rozbalení, kterou archiv uvádí "
                                    "(%3 MB), je více než %4krát větší než velikost položky v archivu (%5 MB). %6; archiv "
                                    "je poškozený nebo podvržený a nebude obnoven.")
                         .arg(polozka, archiv, mb(st.size))
                         .arg(pomer)
                         .arg(mb(st.comp_size), coNelzeZabalit(pomer)));
  if (velikostZnama && st.size > zip_uint64_t(mistoProZalohu))
    throw ChybaKroku(QStringLiteral("Položka archivu %1 má po rozbalení %2 MB, na disku pracovního adresáře %3 je však "
                                    "volných jen %4 MB.")
                         .arg(polozka, mb(st.size), adresar, megabajty(std::max<qint64>(0, volno))));
  // A stated size can lie: the entry is cut off as soon as it grows past any of the bounds.
  const zip_uint64_t mez = std::min({velikostZnama ? st.size : ~zip_uint64_t(0), mezPomeru, zip_uint64_t(mistoProZalohu)});
  return {adresar, velikostZnama, pomer, mezPomeru, mez};
}

// The entry's first bytes read into `buf` (its header, as far as the entry reaches), which must start with a dump's
// mark; how many were read.
zip_int64_t ctiZnackuZalohy(zip_file_t *f, QByteArray &buf, const QString &archiv, const QString &polozka) {
  zip_int64_t zacatek = 0;
  while (zacatek < kHlavickaZalohy) {
    const zip_int64_t n = zip_fread(f, buf.data() + zacatek, zip_uint64_t(buf.size() - zacatek));
    if (n < 0)
      throw chybaPolozky(archiv, polozka, chybaZip(f));
    if (n == 0)
      break;
    zacatek += n;
  }
  if (!buf.startsWith(kZnackaZalohy) || zacatek < kZnackaZalohy.size())
    throw ChybaKroku(QStringLiteral("Položka %1 archivu %2 není záloha databáze (soubor programu pg_dump začíná "
                                    "znaky %3); archiv nebude obnoven.")
                         .arg(polozka, archiv, QString::fromLatin1(kZnackaZalohy)));
  return zacatek;
}

// The entry written into `cil`: the `zacatek` bytes in `buf`, then the rest; past its bound the file is removed.
void zapisPolozku(zip_file_t *f, QByteArray &buf, zip_int64_t zacatek, const zip_stat_t &st, const MezeRozbaleni &meze,
                  const QString &archiv, const QString &polozka, const QString &cil, const std::function<void()> &cekani) {
  QFile out(cil);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    throw ChybaKroku(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(cil, out.errorString()));
  zip_uint64_t celkem = 0;
  for (zip_int64_t n = zacatek;; n = 0) {
    if (n == 0)
      n = zip_fread(f, buf.data(), zip_uint64_t(buf.size()));
    if (n < 0)
      throw chybaPolozky(archiv, polozka, chybaZip(f));
    if (n == 0)
      break;
    celkem += zip_uint64_t(n);
    if (celkem > meze.mez) {
      out.close();
      out.remove();
      if (meze.velikostZnama && celkem > st.size)
        throw ChybaKroku(QStringLiteral("Položka archivu %1 je větší, než archiv uvádí (%2 B); archiv je poškozený nebo "
                                        "podvržený.")
                             .arg(polozka)
                             .arg(st.size));
      if (celkem > meze.mezPomeru)
        throw ChybaKroku(QStringLiteral("Položku %1 archivu %2 nelze rozbalit: po rozbalení je více než %3krát větší než "
                                        "v archivu. %4; archiv je poškozený nebo podvržený a nebude obnoven.")
                             .arg(polozka, archiv)
                             .arg(meze.pomer)
                             .arg(coNelzeZabalit(meze.pomer)));
      throw ChybaKroku(QStringLiteral("Položka archivu %1 se na disk pracovního adresáře %2 nevejde.")
                           .arg(polozka, meze.adresar));
    }
    if (out.write(buf.constData(), n) != n)
      throw ChybaKroku(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cil, out.errorString()));
    if (cekani)
      cekani();
  }
  if (meze.velikostZnama && celkem != st.size)
    throw ChybaKroku(QStringLiteral("Položka %1 archivu %2 je neúplná.").arg(polozka, archiv));
  if (!out.flush())
    throw ChybaKroku(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cil, out.errorString()));
}

} // namespace

void zabal(const QString &soubor, const QString &archiv, const QString &polozka, const std::function<void()> &cekani) {
  int kod = 0;
  Zip z(zip_open(QFile::encodeName(archiv).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod));
  if (!z.get())
    throw ChybaKroku(QStringLiteral("Archiv %1 nelze vytvořit: %2.").arg(archiv, chybaZip(kod, errno)));
  const auto chyba = [&] { return ChybaKroku(QStringLiteral("Soubor %1 nelze zabalit do archivu %2: %3.").arg(soubor, archiv, chybaZip(z.get()))); };
  zip_source_t *zdroj = zip_source_file(z.get(), QFile::encodeName(soubor).constData(), 0, 0);
  if (!zdroj)
    throw chyba();
  const zip_int64_t index = zip_file_add(z.get(), polozka.toUtf8().constData(), zdroj, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(zdroj);
    throw chyba();
  }
  zip_set_file_compression(z.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
  auto *volani = const_cast<std::function<void()> *>(&cekani);
  zip_register_progress_callback_with_state(
      z.get(), 0.01, [](zip_t *, double, void *stav) {
        auto *f = static_cast<std::function<void()> *>(stav);
        if (*f)
          (*f)();
      },
      nullptr, volani);
  if (zip_close(z.get()) != 0)
    throw chyba();
  z.uvolni();
  // libzip gives a new file the mode the umask allows; the archive is for this account alone.
  jenProVlastnika(archiv);
}

// The backup entry, unpacked into `cil`. Nothing is written before the archive's entries were looked
// at: a name leading out of the folder, or a name given twice (which of them would be restored?), refuses
// the archive. The entry may take what its header states, what a backup of its kind (compressed by pg_dump
// or not, as the dump's own header says) packed into its size can hold and what the disk has free, whichever
// is least: a header stating more is refused before a byte is written, and the entry is cut off as soon as it
// grows past that, as a small archive can hold an entry that unpacks to far more than it says.
Rozbaleni rozbal(const QString &archiv, const QString &polozka, const QString &cil, const std::function<void()> &cekani,
                 const std::function<qint64(const QString &)> &volneMisto) {
  int kod = 0;
  Zip z(zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod));
  if (!z.get())
    throw ChybaKroku(QStringLiteral("Archiv %1 nelze otevřít: %2.").arg(archiv, chybaZip(kod, errno)));
  const zip_int64_t nalezeno = najdiPolozku(z.get(), polozka);
  if (nalezeno < 0)
    return Rozbaleni::Nenalezeno;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z.get(), zip_uint64_t(nalezeno), 0, &st) != 0)
    throw chybaPolozky(archiv, polozka, chybaZip(z.get()));
  zip_file_t *f = zip_fopen_index(z.get(), zip_uint64_t(nalezeno), 0);
  if (!f)
    throw chybaPolozky(archiv, polozka, chybaZip(z.get()));
  std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> soubor(f, zip_fclose);
  // The entry must be a dump before anything of it is written: a dump of pg_dump's custom format starts
  // with its mark, and its header says whether its data are compressed, which bounds what it may unpack to.
  QByteArray buf(1 << 20, Qt::Uninitialized);
  const zip_int64_t zacatek = ctiZnackuZalohy(f, buf, archiv, polozka);
  const zip_uint64_t pomer = komprimovanaZaloha(buf.left(qsizetype(zacatek))) ? kPomerKomprimovaneZalohy
                                                                                : kPomerNekomprimovaneZalohy;
  const MezeRozbaleni meze = mezeRozbaleni(st, pomer, archiv, polozka, cil, volneMisto);
  zapisPolozku(f, buf, zacatek, st, meze, archiv, polozka, cil, cekani);
  return Rozbaleni::Rozbaleno;
}

QDateTime stenaHodin(const QDateTime &t) {
  // Archive names carry the wall-clock time; ages are counted on it, as the names were written.
  return QDateTime(t.date(), t.time(), Qt::UTC);
}

QString zakladPracovnich(const QString &zaklad) { return zaklad.isEmpty() ? QDir::tempPath() : zaklad; }

void smazSoubor(const QString &cesta, const Prubeh &prubeh) {
  QFile f(cesta);
  if (!f.exists() || f.remove())
    return;
  if (prubeh.chyba)
    prubeh.chyba(QStringLiteral("Vymazání souboru"), QStringLiteral("Při pokusu o vymazání souboru došlo k chybě!") +
                                                        kDvaRadky + QStringLiteral("Soubor: ") + cesta + kDvaRadky +
                                                        f.errorString());
}

// amcheck over every index and table inside a transaction that is rolled back, so the extension never
// stays behind; a server without the extension, or a login that may not create it, skips this.
void overStrankyDatabaze(const QSqlDatabase &db, const std::function<void(const QString &)> &zapis) {
  bool amcheck = false;
  QString poskozeni;
  try {
    hx::data::Transakce t(db);
    hx::data::spust(db, QStringLiteral("create extension if not exists amcheck"));
    amcheck = true;
    zapis(QStringLiteral("amcheck: bt_index_check, verify_heapam"));
    QSqlRecord r;
    hx::data::prvniRadek(db,
                         QStringLiteral("select count(bt_index_check(c.oid)) from pg_index i join pg_class c on c.oid = "
                                        "i.indexrelid join pg_am a on a.oid = c.relam where a.amname = 'btree' and "
                                        "c.relnamespace = 'public'::regnamespace and c.relpersistence <> 't'"),
                         {}, r);
    if (hx::data::prvniRadek(db,
                             QStringLiteral("select c.relname, v.msg from pg_class c cross join lateral verify_heapam(c.oid) v "
                                            "where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'm') "
                                            "limit 1"),
                             {}, r))
      poskozeni = r.value(0).toString() + QStringLiteral(": ") + r.value(1).toString();
  } catch (const EHX_Databaze &) {
    if (amcheck)
      throw;
  }
  if (!poskozeni.isEmpty())
    throw ChybaKroku(QStringLiteral("Poškozená tabulka ") + poskozeni);
}

} // namespace hx::session::nastroje
