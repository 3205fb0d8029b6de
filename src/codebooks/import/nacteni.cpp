// The loader of a codebook version: the file read and converted whole, then a set-based close, compare and
// append inside one transaction, with the rows streamed to the server by COPY.
#include "codebooks/import/nacteni.h"

#include "codebooks/import/rozlozeni.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtCore/QVarLengthArray>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <libpq-fe.h>

#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hx::ciselniky {

TPrubehNacteni::~TPrubehNacteni() = default;

void TPrubehNacteni::zastav() {
  m_zastaveno = true;
  QMutexLocker z(&m_zamek);
  if (m_zruseni) {
    char chyba[256];
    PQcancel(static_cast<PGcancel *>(m_zruseni), chyba, sizeof chyba);
  }
}

TPrubehNacteni::Stav TPrubehNacteni::stav() const {
  QMutexLocker z(&m_zamek);
  return m_stav;
}

void TPrubehNacteni::zacniFazi(TFazeNacteni faze, const QString &text, int maximum) {
  {
    QMutexLocker z(&m_zamek);
    m_stav = {faze, text, {}, std::max(1, maximum), 1};
  }
  if (zmenaFaze)
    zmenaFaze();
}

void TPrubehNacteni::ukonciFazi() {
  {
    QMutexLocker z(&m_zamek);
    m_stav = {};
  }
  if (zmenaFaze)
    zmenaFaze();
}

void TPrubehNacteni::posun(const QString &kod, int pozice) {
  QMutexLocker z(&m_zamek);
  m_stav.kod = kod;
  m_stav.pozice = pozice;
}

bool TPrubehNacteni::pokracovat() {
  while (m_pozastaveno && !m_zastaveno) {
    m_ceka = true;
    QThread::msleep(20);
  }
  m_ceka = false;
  return !m_zastaveno;
}

void TPrubehNacteni::nastavZruseni(void *zruseni) {
  QMutexLocker z(&m_zamek);
  m_zruseni = zruseni;
}

QString TextVerze(TRodina rodina, qint32 verze) {
  return rodina == TRodina::VZP ? QStringLiteral("%1").arg(verze, 5, 10, QLatin1Char('0')) : QString::number(verze);
}

namespace {

// Lines handled between two looks at the pause and stop requests.
constexpr int kDavka = 1000;

bool jeKlicovy(const QString &sloupec) {
  return sloupec == QLatin1String("id") || sloupec == QLatin1String("kod") || sloupec == QLatin1String("datz") ||
         sloupec == QLatin1String("datu");
}

QString identifikator(const QString &nazev) { return QLatin1Char('"') + nazev + QLatin1Char('"'); }

// Windows-1250 bytes as UTF-8, the client encoding of every connection, each byte's sequence looked up.
struct Utf8Znak {
  char delka;
  char bajty[3];
};

const std::array<Utf8Znak, 256> &tabulkaUtf8() {
  static const std::array<Utf8Znak, 256> t = [] {
    std::array<Utf8Znak, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const char c = char(b);
      const QByteArray u = hx::text::dekoduj(QByteArrayView(&c, 1), hx::text::KodovaStranka::Win1250).toUtf8();
      t[size_t(b)].delka = char(u.size());
      std::copy(u.cbegin(), u.cend(), t[size_t(b)].bajty);
    }
    return t;
  }();
  return t;
}

// The text escaped for COPY as the server escapes what it sends, so that the two compare as they are;
// false for a NUL character, which no server text can hold.
bool pripojText(std::string &out, QByteArrayView text) {
  const std::array<Utf8Znak, 256> &utf8 = tabulkaUtf8();
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      const Utf8Znak &z = utf8[u];
      out.append(z.bajty, size_t(z.delka));
      continue;
    }
    switch (c) {
    case '\0':
      return false;
    case '\\':
      out += "\\\\";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\v':
      out += "\\v";
      break;
    default:
      out += c;
    }
  }
  return true;
}

void pripojCislo(std::string &out, double v) {
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, v);
  out.append(b, size_t(r.ptr - b));
}

void pripojCele(std::string &out, qint64 v) {
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, v);
  out.append(b, size_t(r.ptr - b));
}

// The amount with its four decimals and a decimal point.
void pripojCastku(std::string &out, Currency c) {
  qint64 raw = c.raw();
  if (raw < 0) {
    out += '-';
    raw = -raw;
  }
  pripojCele(out, raw / Currency::Scale);
  char desetiny[5] = {'.', '0', '0', '0', '0'};
  for (int i = 4, zbytek = int(raw % Currency::Scale); i >= 1; --i, zbytek /= 10)
    desetiny[i] = char('0' + zbytek % 10);
  out.append(desetiny, 5);
}

void pripojDatum(std::string &out, TDateTime datum) {
  const QDate d = datum.toDate();
  char b[10];
  const int r = d.year(), m = d.month(), den = d.day();
  b[0] = char('0' + r / 1000);
  b[1] = char('0' + r / 100 % 10);
  b[2] = char('0' + r / 10 % 10);
  b[3] = char('0' + r % 10);
  b[4] = '-';
  b[5] = char('0' + m / 10);
  b[6] = char('0' + m % 10);
  b[7] = '-';
  b[8] = char('0' + den / 10);
  b[9] = char('0' + den % 10);
  out.append(b, 10);
}

long double mocninaDeseti(int n) {
  static const auto mocniny = [] {
    std::array<long double, 40> m{};
    m[0] = 1.0L;
    for (size_t i = 1; i < m.size(); ++i)
      m[i] = m[i - 1] * 10.0L;
    return m;
  }();
  return n >= 0 && n < int(mocniny.size()) ? mocniny[size_t(n)] : std::pow(10.0L, n);
}

// Whether the value, rounded to the column's scale, has room before its decimal point.
bool vejdeSe(long double v, const TSloupecTabulky &s) {
  if (s.presnost <= 0)
    return true;
  return std::fabs(std::round(v * mocninaDeseti(s.meritko))) < mocninaDeseti(s.presnost);
}

QString textHodnoty(const THodnota &h) {
  switch (h.druh) {
  case THodnota::Castka:
    return h.castka.toString(4, QLatin1Char(','));
  case THodnota::Cislo:
    return QString::number(h.cislo, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
  case THodnota::Cele:
    return QString::number(h.cele);
  default:
    return h.textUnicode();
  }
}

// The value in COPY's text form; an empty result means it fits the column, else it says why not.
QString zapisHodnotu(const THodnota &h, const TPoleRozlozeni &p, const TSloupecTabulky &s, std::string &out) {
  if (h.jePrazdna() && !p.vzdy) {
    out += "\\N";
    return {};
  }
  const auto cislo = [&](long double v, const auto &pripoj) -> QString {
    switch (s.druh) {
    case TSloupecTabulky::Numeric:
      if (!vejdeSe(v, s))
        return QStringLiteral("hodnota %1 se do sloupce nevejde").arg(textHodnoty(h));
      pripoj();
      return {};
    case TSloupecTabulky::Float:
      pripojCislo(out, double(v));
      return {};
    default:
      return QStringLiteral("sloupec %1 není číselný").arg(s.nazev);
    }
  };
  const auto rozsah = [&h](qint64 minimum, qint64 maximum) {
    return QStringLiteral("hodnota %1 je mimo rozsah %2 až %3").arg(h.cele).arg(minimum).arg(maximum);
  };
  switch (h.druh) {
  case THodnota::Text:
    if (s.druh != TSloupecTabulky::Text)
      return QStringLiteral("sloupec %1 není textový").arg(s.nazev);
    // One Windows-1250 byte is one character.
    if (s.delka > 0 && h.text.size() > s.delka)
      return QStringLiteral("text „%1“ má %2 znaků, sloupec jich pojme nejvýše %3")
          .arg(h.textUnicode())
          .arg(h.text.size())
          .arg(s.delka);
    if (!pripojText(out, h.text))
      return QStringLiteral("text obsahuje znak s kódem 0");
    return {};
  case THodnota::Castka:
    return cislo(h.castka.toDouble(), [&] { pripojCastku(out, h.castka); });
  case THodnota::Cislo:
    return cislo(h.cislo, [&] { pripojCislo(out, h.cislo); });
  case THodnota::Cele:
    if (p.maximum > p.minimum && (h.cele < p.minimum || h.cele > p.maximum))
      return rozsah(p.minimum, p.maximum);
    if (s.druh == TSloupecTabulky::Cele) {
      if (h.cele < s.minimum || h.cele > s.maximum)
        return rozsah(s.minimum, s.maximum);
      pripojCele(out, h.cele);
      return {};
    }
    return cislo(h.cele, [&] { pripojCele(out, h.cele); });
  case THodnota::Logicka:
    if (s.druh == TSloupecTabulky::Bool)
      out += h.logicka ? 't' : 'f';
    else if (s.druh == TSloupecTabulky::Cele)
      out += h.logicka ? '1' : '0';
    else
      return QStringLiteral("sloupec %1 neodpovídá logické hodnotě").arg(s.nazev);
    return {};
  case THodnota::Datum:
    if (s.druh != TSloupecTabulky::Datum)
      return QStringLiteral("sloupec %1 není datum").arg(s.nazev);
    pripojDatum(out, h.datum);
    return {};
  }
  return {};
}

// A decimal text ("-12.3450", "1e-05") as its digits and power of ten, rounded to `meritko` decimals half
// away from zero as the server rounds into a numeric column (no rounding below 0): "125e-1" for 12.50, "0"
// for zero, so that two texts of one value compare equal. Nothing for a text that is no number.
std::optional<std::string> kanonickeCislo(std::string_view t, int meritko) {
  bool minus = false;
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+'))
    minus = t[i++] == '-';
  std::string cislice;
  qint64 rad = 0;
  bool zaTeckou = false;
  bool cislo = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      cislo = true;
      // Every digit after the point lowers the power; leading zeros add no digit.
      if (zaTeckou)
        --rad;
      if (!(cislice.empty() && c == '0'))
        cislice += c;
      continue;
    }
    if (c == '.' && !zaTeckou) {
      zaTeckou = true;
      continue;
    }
    break;
  }
  if (!cislo)
    return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    qint64 exp = 0;
    const auto r = std::from_chars(t.data() + i + 1 + (t.size() > i + 1 && t[i + 1] == '+'), t.data() + t.size(), exp);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size())
      return std::nullopt;
    rad += exp;
  } else if (i != t.size()) {
    return std::nullopt;
  }
  if (meritko >= 0 && rad < -meritko && !cislice.empty()) {
    const qint64 odriznout = -meritko - rad;
    if (odriznout > qint64(cislice.size())) {
      cislice.clear();
    } else {
      const bool nahoru = cislice[cislice.size() - size_t(odriznout)] >= '5';
      cislice.resize(cislice.size() - size_t(odriznout));
      rad = -meritko;
      if (nahoru) {
        qsizetype k = qsizetype(cislice.size()) - 1;
        for (; k >= 0 && cislice[size_t(k)] == '9'; --k)
          cislice[size_t(k)] = '0';
        if (k < 0)
          cislice.insert(cislice.begin(), '1');
        else
          ++cislice[size_t(k)];
      }
    }
  }
  while (!cislice.empty() && cislice.back() == '0') {
    cislice.pop_back();
    ++rad;
  }
  if (cislice.empty())
    return std::string("0");
  return (minus ? "-" : "") + cislice + 'e' + std::to_string(rad);
}

// The server's empty column and the file's empty value; a date-time at midnight as its date.
std::string_view bezNull(std::string_view t) { return t == "\\N" ? std::string_view() : t; }

std::string_view datumBezCasu(std::string_view t) {
  if (t.size() == 19 && t.substr(10) == " 00:00:00")
    t = t.substr(0, 10);
  return t == "1899-12-30" ? std::string_view() : t;
}

// Whether the stored value (as the server writes it) equals the new one (as the loader writes it) in the
// column's value kind; an empty column reads as an empty text, 0 or no date.
bool stejne(const TSloupecTabulky &s, std::string_view stary, std::string_view novy) {
  stary = bezNull(stary);
  novy = bezNull(novy);
  switch (s.druh) {
  case TSloupecTabulky::Text:
    return stary == novy;
  case TSloupecTabulky::Numeric:
  case TSloupecTabulky::Cele:
  case TSloupecTabulky::Float: {
    const int meritko = s.druh == TSloupecTabulky::Numeric && s.presnost > 0 ? s.meritko : -1;
    const auto a = kanonickeCislo(stary.empty() ? std::string_view("0") : stary, meritko);
    const auto b = kanonickeCislo(novy.empty() ? std::string_view("0") : novy, meritko);
    if (s.druh != TSloupecTabulky::Float || !a || !b)
      return a == b;
    // A float column keeps the nearest double of the new text.
    double x = 0, y = 0;
    std::from_chars(stary.data(), stary.data() + stary.size(), x);
    std::from_chars(novy.data(), novy.data() + novy.size(), y);
    return x == y;
  }
  case TSloupecTabulky::Datum:
    return datumBezCasu(stary) == datumBezCasu(novy);
  default:
    return stary == novy;
  }
}

void rozdelPole(std::string_view radek, QVarLengthArray<std::string_view, 128> &pole) {
  pole.clear();
  size_t zacatek = 0;
  for (size_t i = 0; i <= radek.size(); ++i)
    if (i == radek.size() || radek[i] == '\t') {
      pole.append(radek.substr(zacatek, i - zacatek));
      zacatek = i + 1;
    }
}

EHX_Databaze chybaVysledku(PGconn *spojeni, PGresult *vysledek) {
  const char *zprava = vysledek ? PQresultErrorField(vysledek, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const char *stav = vysledek ? PQresultErrorField(vysledek, PG_DIAG_SQLSTATE) : nullptr;
  const QString text = zprava ? QString::fromUtf8(zprava) : QString::fromUtf8(PQerrorMessage(spojeni)).trimmed();
  return EHX_Databaze(text, stav ? QString::fromLatin1(stav) : QString());
}

// One COPY … FROM STDIN on the connection; an unfinished one is aborted when it goes.
class Kopie {
public:
  Kopie(PGconn *spojeni, const QString &prikaz) : m_spojeni(spojeni) {
    PGresult *r = PQexec(spojeni, prikaz.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COPY_IN;
    if (!ok) {
      const EHX_Databaze e = chybaVysledku(spojeni, r);
      PQclear(r);
      throw e;
    }
    PQclear(r);
    m_otevrena = true;
  }
  ~Kopie() {
    if (m_otevrena) {
      PQputCopyEnd(m_spojeni, "přerušeno");
      vysledky();
    }
  }
  Kopie(const Kopie &) = delete;
  Kopie &operator=(const Kopie &) = delete;

  void posli(const std::string &data) {
    if (PQputCopyData(m_spojeni, data.data(), int(data.size())) != 1)
      throw EHX_Databaze(QString::fromUtf8(PQerrorMessage(m_spojeni)).trimmed());
  }
  void dokonci() {
    m_otevrena = false;
    if (PQputCopyEnd(m_spojeni, nullptr) != 1)
      throw EHX_Databaze(QString::fromUtf8(PQerrorMessage(m_spojeni)).trimmed());
    if (std::optional<EHX_Databaze> e = vysledky())
      throw *e;
  }

private:
  std::optional<EHX_Databaze> vysledky() {
    std::optional<EHX_Databaze> chyba;
    while (PGresult *r = PQgetResult(m_spojeni)) {
      if (PQresultStatus(r) != PGRES_COMMAND_OK && !chyba)
        chyba = chybaVysledku(m_spojeni, r);
      PQclear(r);
    }
    return chyba;
  }

  PGconn *m_spojeni;
  bool m_otevrena = false;
};

PGconn *nativni(const QSqlDatabase &db) {
  const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
  return h.isValid() ? *static_cast<PGconn *const *>(h.constData()) : nullptr;
}

// Lets `zastav` cancel the statements of the connection while the load runs.
class Zruseni {
public:
  Zruseni(PGconn *spojeni, TPrubehNacteni &prubeh) : m_prubeh(prubeh), m_zruseni(PQgetCancel(spojeni)) {
    m_prubeh.nastavZruseni(m_zruseni);
  }
  ~Zruseni() {
    m_prubeh.nastavZruseni(nullptr);
    if (m_zruseni)
      PQfreeCancel(m_zruseni);
  }
  Zruseni(const Zruseni &) = delete;
  Zruseni &operator=(const Zruseni &) = delete;

private:
  TPrubehNacteni &m_prubeh;
  PGcancel *m_zruseni;
};

// Items on their way into the kind's table: each line gets its key (a GUID of the drug agency) and the
// version's validity, and the lines go to the server a megabyte at a time.
class ProudPolozek {
public:
  ProudPolozek(PGconn *spojeni, const QString &prikaz, bool guid, TDateTime od, TDateTime doDne)
      : m_kopie(spojeni, prikaz), m_guid(guid) {
    pripojDatum(m_platnost, od);
    m_platnost += '\t';
    pripojDatum(m_platnost, doDne);
    m_platnost += '\t';
    m_davka.reserve(1 << 20);
  }
  /// True when the lines so far went to the server.
  bool pridej(std::string_view data) {
    if (m_guid)
      m_davka.append(QUuid::createUuid().toByteArray(QUuid::WithoutBraces).constData(), 36).push_back('\t');
    m_davka += m_platnost;
    m_davka += data;
    m_davka += '\n';
    if (m_davka.size() < (1 << 20) - 4096)
      return false;
    m_kopie.posli(m_davka);
    m_davka.clear();
    return true;
  }
  void dokonci() {
    m_kopie.posli(m_davka);
    m_kopie.dokonci();
  }

private:
  Kopie m_kopie;
  bool m_guid;
  std::string m_platnost;
  std::string m_davka;
};

class Nacteni {
public:
  Nacteni(const QSqlDatabase &db, const TZadaniNacteni &z, TPrubehNacteni &p) : m_db(db), m_z(z), m_p(p) {}

  bool proved(TVysledekNacteni &vysledek);

private:
  [[noreturn]] void chyba(int radek, const TPoleRozlozeni *pole, const QString &popis) const {
    QString misto = QStringLiteral("Soubor „%1“, řádek %2").arg(m_nazevSouboru).arg(radek);
    if (pole)
      misto += QStringLiteral(", pole %1 (%2)").arg(pole->pole).arg(pole->sloupec);
    throw EHX_NacteniCiselniku(misto + QStringLiteral(": ") + popis + QLatin1Char('.'));
  }
  void dal() {
    if (!m_p.pokracovat())
      throw TZastaveno{};
  }
  QSqlQuery spust(const QString &prikaz, const QVariantList &hodnoty = {}) {
    dal();
    return hx::data::spust(m_db, prikaz, hodnoty);
  }

  struct Polozka {
    int radek = 0;
    size_t od = 0;     ///< its fields in m_data
    size_t delka = 0;
    bool ponechat = false;
  };
  using Prijemce = std::function<void(int radek, const QByteArray &kod, std::string_view data)>;

  void ctiSoubor();
  void pripravSloupce();
  int prevedRadky(const Prijemce &prijemce);
  std::unique_ptr<ProudPolozek> proudDoTabulky();
  int posliDoTabulky();
  void porovnejOtevrene(TVysledekNacteni &vysledek);
  void posliNove();

  std::string m_data;
  QList<Polozka> m_polozky;
  QHash<QByteArray, qsizetype> m_podleKodu; ///< an item by its code as COPY writes it
  qsizetype m_poleKodu = -1;

  QSqlDatabase m_db;
  const TZadaniNacteni &m_z;
  TPrubehNacteni &m_p;
  const TRozlozeni *m_rozlozeni = nullptr;
  QString m_tabulka;
  QString m_zkratka;
  QString m_nazevSouboru;
  QByteArray m_obsah;                        ///< the whole file
  QList<QByteArrayView> m_radky;             ///< its lines, without their line ends
  QList<TSloupecTabulky> m_sloupceTabulky;
  QList<const TSloupecTabulky *> m_sloupceRozlozeni; ///< the column each layout field fills
  QStringList m_porovnavaneSloupce;
};

void Nacteni::ctiSoubor() {
  QFile f(m_z.soubor);
  if (!f.open(QIODevice::ReadOnly))
    throw EHX_NacteniCiselniku(QStringLiteral("Soubor „%1“ nelze otevřít: %2.").arg(m_z.soubor, f.errorString()));
  const qint64 velikost = f.size();
  m_p.zacniFazi(TFazeNacteni::CteniSouboru, QStringLiteral("Načítám vstupní soubor..."),
                int(std::min<qint64>(velikost, std::numeric_limits<int>::max())));
  m_obsah.reserve(velikost);
  while (!f.atEnd()) {
    dal();
    const QByteArray cast = f.read(1 << 20);
    if (cast.isEmpty() && f.error() != QFileDevice::NoError)
      throw EHX_NacteniCiselniku(QStringLiteral("Soubor „%1“ nelze přečíst: %2.").arg(m_z.soubor, f.errorString()));
    m_obsah += cast;
    m_p.posun({}, int(std::min<qint64>(m_obsah.size(), std::numeric_limits<int>::max())));
  }
  // Only the Czech letters change, never a line end.
  if (m_z.kodovani == QLatin1String("CP852"))
    PrevedLatin2NaWin1250(m_obsah);
  // Lines end with CR LF or LF; the end of the last line starts no other, but an empty file is one empty line.
  const QByteArrayView obsah(m_obsah);
  qsizetype zacatek = 0;
  while (zacatek <= obsah.size()) {
    qsizetype konec = obsah.indexOf('\n', zacatek);
    if (konec < 0)
      konec = obsah.size();
    QByteArrayView radek = obsah.sliced(zacatek, konec - zacatek);
    if (radek.endsWith('\r'))
      radek.chop(1);
    if (konec < obsah.size() || !radek.isEmpty() || m_radky.isEmpty())
      m_radky.append(radek);
    zacatek = konec + 1;
  }
}

void Nacteni::pripravSloupce() {
  m_sloupceTabulky = SloupceTabulky(m_db, m_tabulka);
  if (m_sloupceTabulky.isEmpty())
    throw EHX_NacteniCiselniku(QStringLiteral("Tabulka %1 číselníku v databázi chybí.").arg(m_tabulka));
  QHash<QString, const TSloupecTabulky *> podleJmena;
  for (const TSloupecTabulky &s : std::as_const(m_sloupceTabulky)) {
    podleJmena.insert(s.nazev, &s);
    if (jeKlicovy(s.nazev))
      continue;
    // The hospital drug list leaves out the count of reimbursements, which none of its layouts reads.
    if (!(m_z.typCis == QLatin1String("NLEKY") && s.nazev == QLatin1String("poc_uhr")))
      m_porovnavaneSloupce << s.nazev;
  }
  for (const TPoleRozlozeni &p : m_rozlozeni->pole) {
    const TSloupecTabulky *s = podleJmena.value(p.sloupec.toLower());
    if (!s)
      throw EHX_NacteniCiselniku(
          QStringLiteral("Tabulka %1 nemá sloupec %2, který soubor verze %3 plní.\n\nPřed načtením číselníku je "
                         "nezbytné provést aktualizaci databázové struktury!")
              .arg(m_tabulka, p.sloupec, TextVerze(m_z.rodina, m_z.verze)));
    m_sloupceRozlozeni << s;
  }
}

// Converts every line and hands each item, its fields as COPY writes them, to the receiver. A bad line
// stops the load with its place. The number of items.
int Nacteni::prevedRadky(const Prijemce &prijemce) {
  const bool pozitivniList = m_z.typCis == QLatin1String("AMBULEKY");
  const TSyntaxe syntaxe = SyntaxeSouboru(m_z.rodina, m_z.typCis);
  const int minimum = m_rozlozeni->minimumPoli();
  QHash<QByteArray, int> radekKodu;
  radekKodu.reserve(m_radky.size());
  QList<QByteArrayView> pole;
  pole.reserve(128);
  std::string radek;
  int polozek = 0;
  for (qsizetype i = 0; i < m_radky.size(); ++i) {
    const int cislo = int(i + 1);
    const QByteArrayView bajty = m_radky.at(i);
    // The positive list's first line names its columns.
    if (pozitivniList && i == 0)
      continue;
    if (bajty.isEmpty())
      chyba(cislo, nullptr, QStringLiteral("prázdný řádek"));
    RozdelRadek(syntaxe, bajty, pole);
    if (pole.size() < minimum)
      chyba(cislo, nullptr,
            QStringLiteral("řádek má %1 polí, popis souboru jich vyžaduje nejméně %2").arg(pole.size()).arg(minimum));
    radek.clear();
    QByteArray kod;
    size_t zacatekKodu = 0;
    for (qsizetype j = 0; j < m_rozlozeni->pole.size(); ++j) {
      const TPoleRozlozeni &p = m_rozlozeni->pole.at(j);
      THodnota h;
      if (!PrevedPole(m_z.rodina, p, pole.at(p.pole), h))
        chyba(cislo, &p,
              QStringLiteral("„%1“ není celé číslo").arg(hx::text::dekoduj(pole.at(p.pole), hx::text::KodovaStranka::Win1250)));
      if (j > 0)
        radek += '\t';
      zacatekKodu = j == m_poleKodu ? radek.size() : zacatekKodu;
      if (const QString duvod = zapisHodnotu(h, p, *m_sloupceRozlozeni.at(j), radek); !duvod.isEmpty())
        chyba(cislo, &p, duvod);
      if (j == m_poleKodu) {
        if (h.text.isEmpty())
          chyba(cislo, nullptr, QStringLiteral("chybí kód položky"));
        kod = QByteArray(radek.data() + zacatekKodu, qsizetype(radek.size() - zacatekKodu));
        if (const auto dalsi = radekKodu.constFind(kod); dalsi != radekKodu.cend())
          throw EHX_NacteniCiselniku(QStringLiteral("Soubor „%1“: kód %2 je uveden dvakrát, na řádcích %3 a %4.")
                                         .arg(m_nazevSouboru, h.textUnicode())
                                         .arg(dalsi.value())
                                         .arg(cislo));
        radekKodu.insert(kod, cislo);
      }
    }
    prijemce(cislo, kod, radek);
    if (++polozek % kDavka == 0) {
      m_p.posun(QStringLiteral("Kód - ") + QString::fromUtf8(kod), polozek);
      dal();
    }
  }
  if (polozek == 0)
    throw EHX_NacteniCiselniku(QStringLiteral("Soubor „%1“ neobsahuje žádnou položku číselníku.").arg(m_nazevSouboru));
  return polozek;
}

std::unique_ptr<ProudPolozek> Nacteni::proudDoTabulky() {
  QStringList sloupce;
  for (const TPoleRozlozeni &p : m_rozlozeni->pole)
    sloupce << identifikator(p.sloupec.toLower());
  const bool guid = m_z.rodina == TRodina::SUKL;
  dal();
  return std::make_unique<ProudPolozek>(
      nativni(m_db),
      QStringLiteral("copy %1 (%2datz, datu, %3) from stdin")
          .arg(m_tabulka, guid ? QStringLiteral("id, ") : QString(), sloupce.join(u", ")),
      guid, m_z.platnostOd, m_z.platnostDo);
}

// The first version of a kind: each item goes to the server as soon as it is converted, so that the server
// stores while the file is converted. A bad line ends the COPY and the transaction with it.
int Nacteni::posliDoTabulky() {
  const std::unique_ptr<ProudPolozek> proud = proudDoTabulky();
  const int polozek = prevedRadky([&](int, const QByteArray &, std::string_view data) { proud->pridej(data); });
  proud->dokonci();
  return polozek;
}

// Reads the open rows as the server writes them and compares each with the item of its code, column by
// column in its value kind. A row whose item is unchanged stays open; every other row ends on the day
// before the new start.
void Nacteni::porovnejOtevrene(TVysledekNacteni &vysledek) {
  QHash<QString, const TSloupecTabulky *> podleJmena;
  for (const TSloupecTabulky &s : std::as_const(m_sloupceTabulky))
    podleJmena.insert(s.nazev, &s);
  QStringList vyber{QStringLiteral("id")};
  for (const TSloupecTabulky *s : std::as_const(m_sloupceRozlozeni))
    vyber << identifikator(s->nazev);
  // Columns no layout field fills are empty in every item.
  QList<const TSloupecTabulky *> prazdne;
  for (const QString &nazev : std::as_const(m_porovnavaneSloupce)) {
    const TSloupecTabulky *s = podleJmena.value(nazev);
    if (!m_sloupceRozlozeni.contains(s)) {
      prazdne << s;
      vyber << identifikator(nazev);
    }
  }
  // The hospital drug list's count of reimbursements is filled by no layout and compared by none.
  QList<bool> porovnat;
  for (const TSloupecTabulky *s : std::as_const(m_sloupceRozlozeni))
    porovnat << m_porovnavaneSloupce.contains(s->nazev);

  dal();
  PGconn *spojeni = nativni(m_db);
  PGresult *r = PQexec(spojeni, QStringLiteral("copy (select %1 from %2 where datu = '9999-12-31') to stdout")
                                    .arg(vyber.join(u", "), m_tabulka)
                                    .toUtf8()
                                    .constData());
  if (PQresultStatus(r) != PGRES_COPY_OUT) {
    const EHX_Databaze e = chybaVysledku(spojeni, r);
    PQclear(r);
    throw e;
  }
  PQclear(r);
  QStringList ukoncit;
  QVarLengthArray<std::string_view, 128> stare, nove;
  int otevrenych = 0;
  char *radek = nullptr;
  int delka = 0;
  while ((delka = PQgetCopyData(spojeni, &radek, 0)) > 0) {
    std::string_view text(radek, size_t(delka));
    if (text.ends_with('\n'))
      text.remove_suffix(1);
    rozdelPole(text, stare);
    ++otevrenych;
    bool beze = false;
    if (stare.size() == vyber.size()) {
      const std::string_view kod = stare[1 + m_poleKodu];
      const auto it = m_podleKodu.constFind(QByteArray::fromRawData(kod.data(), qsizetype(kod.size())));
      if (it != m_podleKodu.cend()) {
        Polozka &p = m_polozky[it.value()];
        rozdelPole(std::string_view(m_data).substr(p.od, p.delka), nove);
        beze = true;
        for (qsizetype j = 0; beze && j < m_sloupceRozlozeni.size(); ++j)
          beze = !porovnat.at(j) || stejne(*m_sloupceRozlozeni.at(j), stare[1 + j], nove[j]);
        for (qsizetype j = 0; beze && j < prazdne.size(); ++j)
          beze = stejne(*prazdne.at(j), stare[1 + m_sloupceRozlozeni.size() + j], {});
        p.ponechat = p.ponechat || beze;
      }
    }
    if (!beze)
      ukoncit << QString::fromUtf8(stare[0].data(), qsizetype(stare[0].size()));
    PQfreemem(radek);
    if (otevrenych % kDavka == 0)
      m_p.posun({}, otevrenych);
  }
  std::optional<EHX_Databaze> chybaCteni;
  while ((r = PQgetResult(spojeni))) {
    if (PQresultStatus(r) != PGRES_COMMAND_OK && !chybaCteni)
      chybaCteni = chybaVysledku(spojeni, r);
    PQclear(r);
  }
  if (chybaCteni)
    throw *chybaCteni;
  if (!ukoncit.isEmpty())
    spust(QStringLiteral("update %1 set datu = ? where id = any(?::%2[])")
              .arg(m_tabulka, m_z.rodina == TRodina::SUKL ? QStringLiteral("uuid") : QStringLiteral("integer")),
          {m_z.platnostOd.addDays(-1).toDate(), QLatin1Char('{') + ukoncit.join(QLatin1Char(',')) + QLatin1Char('}')});
  vysledek.ukonceno = int(ukoncit.size());
  vysledek.bezeZmeny = otevrenych - vysledek.ukonceno;
  m_p.posun({}, otevrenych);
}

// The new and changed items, in file order, with their validity.
void Nacteni::posliNove() {
  const std::unique_ptr<ProudPolozek> proud = proudDoTabulky();
  int odeslano = 0;
  for (const Polozka &p : std::as_const(m_polozky)) {
    ++odeslano;
    if (!p.ponechat && proud->pridej(std::string_view(m_data).substr(p.od, p.delka))) {
      m_p.posun({}, odeslano);
      dal();
    }
  }
  proud->dokonci();
}

bool Nacteni::proved(TVysledekNacteni &vysledek) {
  const TDruhNacteni *druh = NajdiDruhNacteni(m_z.rodina, m_z.typCis);
  if (!druh)
    throw EHX_NacteniCiselniku(QStringLiteral("Číselník %1 se ze souboru nenačítá.").arg(m_z.typCis));
  m_rozlozeni = Rozlozeni(m_z.rodina, m_z.typCis, m_z.verze);
  if (!m_rozlozeni)
    throw EHX_NacteniCiselniku(QStringLiteral("Verzi %1 číselníku %2 neodpovídá žádný popis souboru.")
                                   .arg(TextVerze(m_z.rodina, m_z.verze), m_z.typCis));
  if (m_z.platnostOd.isNull() || m_z.platnostDo < m_z.platnostOd)
    throw EHX_NacteniCiselniku(QStringLiteral("Chybně uvedená platnost nové verze číselníku."));
  m_tabulka = TabulkaDruhu(m_z.rodina, m_z.typCis);
  m_zkratka = ZkratkaDruhu(m_z.rodina, m_z.typCis);
  m_nazevSouboru = QFileInfo(m_z.soubor).fileName();
  const QString oznaceni = OznaceniRodiny(m_z.rodina) + QStringLiteral(" - ") + m_zkratka;

  ctiSoubor();
  pripravSloupce();

  PGconn *spojeni = nativni(m_db);
  if (!spojeni)
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  dal();
  hx::data::Transakce transakce(m_db);
  // Destroyed before the transaction, so that no late stop can cancel its rollback.
  const Zruseni zruseni(spojeni, m_p);
  try {
    spust(QStringLiteral("lock table %1 in exclusive mode nowait").arg(m_tabulka));
  } catch (const EHX_Databaze &e) {
    if (!e.jeZamceno())
      throw;
    throw EHX_NacteniCiselniku(QStringLiteral("Číselník %1 právě upravuje jiná stanice. Načtení opakujte později.")
                                   .arg(oznaceni));
  }
  // Another workstation may have loaded a version since the load dialog looked.
  TVerzeRegistru nejnovejsi;
  if (NejnovejsiVerze(m_db, m_z.rodina, m_z.typCis, nejnovejsi) &&
      (nejnovejsi.verze >= m_z.verze || nejnovejsi.datz >= m_z.platnostOd))
    throw EHX_NacteniCiselniku(QStringLiteral("Číselník %1 již obsahuje verzi %2, která začíná %3.")
                                   .arg(oznaceni, TextVerze(m_z.rodina, nejnovejsi.verze), nejnovejsi.datz.toString()));

  const QDate otevreno = TDateTime::openEnd().toDate();
  const QDate konec = m_z.platnostDo.toDate();
  int otevrenych = 0;
  {
    QSqlQuery pocet = spust(QStringLiteral("select count(*) from %1 where datu = ?").arg(m_tabulka), {otevreno});
    pocet.next();
    otevrenych = pocet.value(0).toInt();
  }
  for (qsizetype j = 0; j < m_rozlozeni->pole.size(); ++j)
    if (m_rozlozeni->pole.at(j).sloupec == QLatin1String("kod"))
      m_poleKodu = j;
  const QString textNacteni =
      QStringLiteral("Načítám nový číselník %1 v. %2...").arg(oznaceni, TextVerze(m_z.rodina, m_z.verze));
  const int radku = int(m_radky.size());

  if (otevrenych == 0) {
    // Nothing to close or compare: the items go straight into the table.
    m_p.zacniFazi(TFazeNacteni::NacteniPolozek, textNacteni, radku);
    vysledek.polozek = vysledek.pridano = posliDoTabulky();
  } else {
    m_p.zacniFazi(TFazeNacteni::CteniSouboru, QStringLiteral("Načítám vstupní soubor..."), radku);
    m_data.reserve(size_t(m_obsah.size()) * 2);
    m_polozky.reserve(radku);
    m_podleKodu.reserve(radku);
    vysledek.polozek = prevedRadky([this](int radek, const QByteArray &kod, std::string_view data) {
      m_podleKodu.insert(kod, m_polozky.size());
      m_polozky.append({radek, m_data.size(), data.size(), false});
      m_data.append(data);
    });
    m_p.zacniFazi(TFazeNacteni::UkonceniPlatnosti,
                  QStringLiteral("Ukončuji platnost položek číselníku %1...").arg(oznaceni), otevrenych);
    porovnejOtevrene(vysledek);
    m_p.zacniFazi(TFazeNacteni::NacteniPolozek, textNacteni, vysledek.polozek);
    vysledek.pridano = int(std::count_if(m_polozky.cbegin(), m_polozky.cend(), [](const Polozka &p) { return !p.ponechat; }));
    posliNove();
    // Every item of the version ends where the version ends, the unchanged ones too.
    if (konec != otevreno)
      spust(QStringLiteral("update %1 set datu = ? where datu = ?").arg(m_tabulka), {konec, otevreno});
    m_p.posun({}, vysledek.polozek);
  }
  dal();
  ZapisVerziRegistru(m_db, m_z.rodina, m_z.typCis, m_z.verze, m_z.platnostOd, m_z.platnostDo);
  m_p.ukonciFazi();
  dal();
  transakce.commit();
  return true;
}

} // namespace

bool ProvedZastavitelne(TPrubehNacteni &prubeh, const std::function<void()> &prace) {
  try {
    prace();
  } catch (const TZastaveno &) {
    prubeh.ukonciFazi();
    return false;
  } catch (const EHX_Databaze &) {
    prubeh.ukonciFazi();
    // A statement the stop cancelled.
    if (prubeh.jeZastaveno())
      return false;
    throw;
  } catch (...) {
    prubeh.ukonciFazi();
    throw;
  }
  prubeh.ukonciFazi();
  return true;
}

bool NactiCiselnik(const QSqlDatabase &db, const TZadaniNacteni &zadani, TPrubehNacteni &prubeh,
                   TVysledekNacteni *vysledek) {
  TVysledekNacteni v;
  if (!ProvedZastavitelne(prubeh, [&] {
        Nacteni n(db, zadani, prubeh);
        n.proved(v);
      }))
    return false;
  if (vysledek)
    *vysledek = v;
  return true;
}

} // namespace hx::ciselniky
