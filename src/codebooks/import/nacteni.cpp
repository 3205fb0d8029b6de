// The loader of a codebook version: the file read and converted whole, then a set-based close, compare and
// append inside one transaction, with the rows streamed to the server by COPY.
#include "codebooks/import/nacteni.h"

#include "codebooks/import/rozlozeni.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <libpq-fe.h>

#include <cmath>
#include <memory>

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

struct Zastaveno {};

// A column of the kind's table as the server describes it.
struct Sloupec {
  enum Druh : quint8 { Text, Numeric, Float, Cele, Datum, Uuid, Bool, Jiny };
  QString nazev;
  Druh druh = Jiny;
  int delka = 0;    ///< characters of a varchar; 0 unlimited
  int presnost = 0; ///< digits of a numeric; 0 unlimited
  int meritko = 0;
  qint64 minimum = 0;
  qint64 maximum = 0;
};

QList<Sloupec> ctiSloupce(const QSqlDatabase &db, const QString &tabulka) {
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select a.attname::text, t.typname::text, a.atttypmod from pg_attribute a "
                     "join pg_type t on t.oid = a.atttypid where a.attrelid = to_regclass(?) and a.attnum > 0 "
                     "and not a.attisdropped order by a.attnum"),
      {tabulka});
  QList<Sloupec> sloupce;
  while (q.next()) {
    Sloupec s;
    s.nazev = q.value(0).toString();
    const QString typ = q.value(1).toString();
    const int mod = q.value(2).toInt();
    if (typ == QLatin1String("varchar") || typ == QLatin1String("bpchar") || typ == QLatin1String("text")) {
      s.druh = Sloupec::Text;
      s.delka = mod >= 4 ? mod - 4 : 0;
    } else if (typ == QLatin1String("numeric")) {
      s.druh = Sloupec::Numeric;
      if (mod >= 4) {
        s.presnost = ((mod - 4) >> 16) & 0xffff;
        s.meritko = (mod - 4) & 0xffff;
      }
    } else if (typ == QLatin1String("float8") || typ == QLatin1String("float4")) {
      s.druh = Sloupec::Float;
    } else if (typ == QLatin1String("int2") || typ == QLatin1String("int4") || typ == QLatin1String("int8")) {
      s.druh = Sloupec::Cele;
      const int bitu = typ == QLatin1String("int2") ? 16 : typ == QLatin1String("int4") ? 32 : 64;
      s.maximum = bitu == 64 ? std::numeric_limits<qint64>::max() : (qint64(1) << (bitu - 1)) - 1;
      s.minimum = -s.maximum - 1;
    } else if (typ == QLatin1String("timestamp") || typ == QLatin1String("date")) {
      s.druh = Sloupec::Datum;
    } else if (typ == QLatin1String("uuid")) {
      s.druh = Sloupec::Uuid;
    } else if (typ == QLatin1String("bool")) {
      s.druh = Sloupec::Bool;
    }
    sloupce.append(s);
  }
  return sloupce;
}

bool jeKlicovy(const QString &sloupec) {
  return sloupec == QLatin1String("id") || sloupec == QLatin1String("kod") || sloupec == QLatin1String("datz") ||
         sloupec == QLatin1String("datu");
}

QString identifikator(const QString &nazev) { return QLatin1Char('"') + nazev + QLatin1Char('"'); }

void pripojText(QByteArray &out, const QString &text) {
  const QByteArray u = text.toUtf8();
  for (const char c : u) {
    switch (c) {
    case '\\':
      out += "\\\\";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    default:
      out += c;
    }
  }
}

QByteArray cisloNaText(double v) { return QByteArray::number(v, 'g', QLocale::FloatingPointShortest); }

// Whether the value, rounded to the column's scale, has room before its decimal point.
bool vejdeSe(long double v, const Sloupec &s) {
  if (s.presnost <= 0)
    return true;
  const long double rad = std::pow(10.0L, s.meritko);
  return std::fabs(std::round(v * rad)) < std::pow(10.0L, s.presnost);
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
    return h.text;
  }
}

// The value in COPY's text form; an empty result means it fits the column, else it says why not.
QString zapisHodnotu(const THodnota &h, const TPoleRozlozeni &p, const Sloupec &s, QByteArray &out) {
  if (h.jePrazdna() && !p.vzdy) {
    out += "\\N";
    return {};
  }
  const QString nevejdeSe = QStringLiteral("hodnota %1 se do sloupce nevejde").arg(textHodnoty(h));
  const auto cislo = [&](long double v, const QByteArray &text) -> QString {
    switch (s.druh) {
    case Sloupec::Numeric:
      if (!vejdeSe(v, s))
        return nevejdeSe;
      out += text;
      return {};
    case Sloupec::Float:
      out += cisloNaText(double(v));
      return {};
    default:
      return QStringLiteral("sloupec %1 není číselný").arg(s.nazev);
    }
  };
  switch (h.druh) {
  case THodnota::Text:
    if (s.druh != Sloupec::Text)
      return QStringLiteral("sloupec %1 není textový").arg(s.nazev);
    if (s.delka > 0 && h.text.size() > s.delka)
      return QStringLiteral("text „%1“ má %2 znaků, sloupec jich pojme nejvýše %3")
          .arg(h.text)
          .arg(h.text.size())
          .arg(s.delka);
    if (h.text.contains(QChar(0)))
      return QStringLiteral("text obsahuje znak s kódem 0");
    pripojText(out, h.text);
    return {};
  case THodnota::Castka:
    return cislo(h.castka.toDouble(), h.castka.toString(4, QLatin1Char('.')).toLatin1());
  case THodnota::Cislo:
    return cislo(h.cislo, cisloNaText(h.cislo));
  case THodnota::Cele:
    if (p.maximum > p.minimum && (h.cele < p.minimum || h.cele > p.maximum))
      return QStringLiteral("hodnota %1 je mimo rozsah %2 až %3").arg(h.cele).arg(p.minimum).arg(p.maximum);
    if (s.druh == Sloupec::Cele) {
      if (h.cele < s.minimum || h.cele > s.maximum)
        return QStringLiteral("hodnota %1 je mimo rozsah %2 až %3").arg(h.cele).arg(s.minimum).arg(s.maximum);
      out += QByteArray::number(h.cele);
      return {};
    }
    return cislo(h.cele, QByteArray::number(h.cele));
  case THodnota::Logicka:
    if (s.druh == Sloupec::Bool)
      out += h.logicka ? "t" : "f";
    else if (s.druh == Sloupec::Cele)
      out += h.logicka ? "1" : "0";
    else
      return QStringLiteral("sloupec %1 neodpovídá logické hodnotě").arg(s.nazev);
    return {};
  case THodnota::Datum:
    if (s.druh != Sloupec::Datum)
      return QStringLiteral("sloupec %1 není datum").arg(s.nazev);
    out += h.datum.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    return {};
  }
  return {};
}

// One item of the file, ready for COPY: its converted fields in the layout's order.
struct Polozka {
  QByteArray data;
  QString kod;
  int radek = 0;
};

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

  void posli(const QByteArray &data) {
    if (PQputCopyData(m_spojeni, data.constData(), int(data.size())) != 1)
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
      throw Zastaveno{};
  }
  QSqlQuery spust(const QString &prikaz, const QVariantList &hodnoty = {}) {
    dal();
    return hx::data::spust(m_db, prikaz, hodnoty);
  }

  QList<QByteArray> ctiRadky();
  void pripravSloupce();
  QList<Polozka> prevedRadky(const QList<QByteArray> &radky);
  void posliPolozky(const QList<Polozka> &polozky, const QString &prikaz, bool docasna);

  QSqlDatabase m_db;
  const TZadaniNacteni &m_z;
  TPrubehNacteni &m_p;
  const TRozlozeni *m_rozlozeni = nullptr;
  QString m_tabulka;
  QString m_zkratka;
  QString m_nazevSouboru;
  QList<Sloupec> m_sloupceTabulky;
  QList<const Sloupec *> m_sloupceRozlozeni; ///< the column each layout field fills
  QStringList m_datoveSloupce;               ///< every column besides id, kod, datz and datu
  QStringList m_porovnavaneSloupce;
};

QList<QByteArray> Nacteni::ctiRadky() {
  QFile f(m_z.soubor);
  if (!f.open(QIODevice::ReadOnly))
    throw EHX_NacteniCiselniku(
        QStringLiteral("Soubor „%1“ nelze otevřít: %2.").arg(m_z.soubor, f.errorString()));
  const qint64 velikost = f.size();
  m_p.zacniFazi(TFazeNacteni::CteniSouboru, QStringLiteral("Načítám vstupní soubor..."),
                int(std::min<qint64>(velikost, std::numeric_limits<int>::max())));
  QByteArray obsah;
  obsah.reserve(velikost);
  while (!f.atEnd()) {
    dal();
    const QByteArray cast = f.read(1 << 20);
    if (cast.isEmpty() && f.error() != QFileDevice::NoError)
      throw EHX_NacteniCiselniku(QStringLiteral("Soubor „%1“ nelze přečíst: %2.").arg(m_z.soubor, f.errorString()));
    obsah += cast;
    m_p.posun({}, int(std::min<qint64>(obsah.size(), std::numeric_limits<int>::max())));
  }
  // Lines end with CR LF or LF; the end of the last line is not the start of another, but an empty file is
  // one empty line.
  QList<QByteArray> radky = obsah.split('\n');
  if (radky.size() > 1 && radky.last().isEmpty())
    radky.removeLast();
  for (QByteArray &r : radky)
    if (r.endsWith('\r'))
      r.chop(1);
  return radky;
}

void Nacteni::pripravSloupce() {
  m_sloupceTabulky = ctiSloupce(m_db, m_tabulka);
  if (m_sloupceTabulky.isEmpty())
    throw EHX_NacteniCiselniku(QStringLiteral("Tabulka %1 číselníku v databázi chybí.").arg(m_tabulka));
  QHash<QString, const Sloupec *> podleJmena;
  for (const Sloupec &s : std::as_const(m_sloupceTabulky)) {
    podleJmena.insert(s.nazev, &s);
    if (jeKlicovy(s.nazev))
      continue;
    m_datoveSloupce << s.nazev;
    // The hospital drug list leaves out the count of reimbursements, which none of its layouts reads.
    if (!(m_z.typCis == QLatin1String("NLEKY") && s.nazev == QLatin1String("poc_uhr")))
      m_porovnavaneSloupce << s.nazev;
  }
  for (const TPoleRozlozeni &p : m_rozlozeni->pole) {
    const Sloupec *s = podleJmena.value(p.sloupec.toLower());
    if (!s)
      throw EHX_NacteniCiselniku(
          QStringLiteral("Tabulka %1 nemá sloupec %2, který soubor verze %3 plní.\n\nPřed načtením číselníku je "
                         "nezbytné provést aktualizaci databázové struktury!")
              .arg(m_tabulka, p.sloupec, TextVerze(m_z.rodina, m_z.verze)));
    m_sloupceRozlozeni << s;
  }
}

QList<Polozka> Nacteni::prevedRadky(const QList<QByteArray> &radky) {
  const bool pozitivniList = m_z.typCis == QLatin1String("AMBULEKY");
  const bool latin2 = m_z.kodovani == QLatin1String("CP852");
  const int minimum = m_rozlozeni->minimumPoli();
  QList<Polozka> polozky;
  polozky.reserve(radky.size());
  QHash<QString, int> radekKodu;
  radekKodu.reserve(radky.size());
  qint64 precteno = 0;
  for (qsizetype i = 0; i < radky.size(); ++i) {
    const int cislo = int(i + 1);
    QByteArray bajty = radky.at(i);
    precteno += bajty.size() + 2;
    if (i % kDavka == 0) {
      dal();
      m_p.posun(polozky.isEmpty() ? QString() : QStringLiteral("Kód - ") + polozky.last().kod,
                int(std::min<qint64>(precteno, std::numeric_limits<int>::max())));
    }
    // The positive list's first line names its columns.
    if (pozitivniList && i == 0)
      continue;
    if (bajty.isEmpty())
      chyba(cislo, nullptr, QStringLiteral("prázdný řádek"));
    if (latin2)
      PrevedLatin2NaWin1250(bajty);
    const QStringList pole = m_z.rodina == TRodina::SUKL
                                 ? RozdelRadekSUKL(hx::text::dekoduj(bajty, hx::text::KodovaStranka::Win1250))
                                 : pozitivniList ? RozdelRadekStrednik(bajty)
                                                 : RozdelRadekCSV(bajty);
    if (pole.size() < minimum)
      chyba(cislo, nullptr,
            QStringLiteral("řádek má %1 polí, popis souboru jich vyžaduje nejméně %2").arg(pole.size()).arg(minimum));
    Polozka polozka;
    polozka.radek = cislo;
    for (qsizetype j = 0; j < m_rozlozeni->pole.size(); ++j) {
      const TPoleRozlozeni &p = m_rozlozeni->pole.at(j);
      THodnota h;
      if (!PrevedPole(m_z.rodina, p, pole.at(p.pole), h))
        chyba(cislo, &p, QStringLiteral("„%1“ není celé číslo").arg(pole.at(p.pole)));
      if (j > 0)
        polozka.data += '\t';
      if (const QString duvod = zapisHodnotu(h, p, *m_sloupceRozlozeni.at(j), polozka.data); !duvod.isEmpty())
        chyba(cislo, &p, duvod);
      if (p.sloupec == QLatin1String("kod"))
        polozka.kod = h.text;
    }
    if (polozka.kod.isEmpty())
      chyba(cislo, nullptr, QStringLiteral("chybí kód položky"));
    if (const auto dalsi = radekKodu.constFind(polozka.kod); dalsi != radekKodu.cend())
      throw EHX_NacteniCiselniku(QStringLiteral("Soubor „%1“: kód %2 je uveden dvakrát, na řádcích %3 a %4.")
                                     .arg(m_nazevSouboru, polozka.kod)
                                     .arg(dalsi.value())
                                     .arg(cislo));
    radekKodu.insert(polozka.kod, cislo);
    polozky.append(std::move(polozka));
  }
  if (polozky.isEmpty())
    throw EHX_NacteniCiselniku(QStringLiteral("Soubor „%1“ neobsahuje žádnou položku číselníku.").arg(m_nazevSouboru));
  return polozky;
}

// Streams the items: into the kind's table with their validity, or into the work table with their line.
void Nacteni::posliPolozky(const QList<Polozka> &polozky, const QString &prikaz, bool docasna) {
  const bool guid = m_z.rodina == TRodina::SUKL;
  const QByteArray platnost = m_z.platnostOd.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + '\t' +
                              m_z.platnostDo.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + '\t';
  dal();
  Kopie kopie(nativni(m_db), prikaz);
  QByteArray davka;
  for (qsizetype i = 0; i < polozky.size(); ++i) {
    const Polozka &p = polozky.at(i);
    if (docasna)
      davka += QByteArray::number(p.radek) + '\t';
    if (guid)
      davka += QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '\t';
    if (!docasna)
      davka += platnost;
    davka += p.data;
    davka += '\n';
    if ((i + 1) % kDavka == 0 || i + 1 == polozky.size()) {
      kopie.posli(davka);
      davka.clear();
      m_p.posun(QStringLiteral("Kód - ") + p.kod, int(i + 1));
      dal();
    }
  }
  kopie.dokonci();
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

  const QList<QByteArray> radky = ctiRadky();
  pripravSloupce();
  const QList<Polozka> polozky = prevedRadky(radky);
  m_p.ukonciFazi();
  vysledek.polozek = int(polozky.size());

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
  const QDate zacatek = m_z.platnostOd.toDate();
  const QDate predZacatkem = m_z.platnostOd.addDays(-1).toDate();
  const QDate konec = m_z.platnostDo.toDate();
  QSqlQuery pocet = spust(QStringLiteral("select count(*) from %1 where datu = ?").arg(m_tabulka), {otevreno});
  pocet.next();
  const int otevrenych = pocet.value(0).toInt();

  QStringList sloupceSouboru;
  for (const TPoleRozlozeni &p : m_rozlozeni->pole)
    sloupceSouboru << identifikator(p.sloupec.toLower());
  const QString guid = m_z.rodina == TRodina::SUKL ? QStringLiteral("id, ") : QString();
  const QString textNacteni = QStringLiteral("Načítám nový číselník %1 v. %2...").arg(oznaceni, TextVerze(m_z.rodina, m_z.verze));

  if (otevrenych == 0) {
    // Nothing to close or compare: the items go straight into the table.
    m_p.zacniFazi(TFazeNacteni::NacteniPolozek, textNacteni, int(polozky.size()));
    posliPolozky(polozky,
                 QStringLiteral("copy %1 (%2datz, datu, %3) from stdin").arg(m_tabulka, guid, sloupceSouboru.join(u", ")),
                 false);
    vysledek.pridano = int(polozky.size());
  } else {
    m_p.zacniFazi(TFazeNacteni::UkonceniPlatnosti,
                  QStringLiteral("Ukončuji platnost položek číselníku %1...").arg(oznaceni), otevrenych);
    QStringList datove;
    for (const QString &s : std::as_const(m_datoveSloupce))
      datove << identifikator(s);
    spust(QStringLiteral("create temp table cis_nove on commit drop as select 0::integer as radek, id, kod, %1 "
                         "from %2 with no data")
              .arg(datove.join(u", "), m_tabulka));
    posliPolozky(polozky, QStringLiteral("copy cis_nove (radek, %1%2) from stdin").arg(guid, sloupceSouboru.join(u", ")),
                 true);
    spust(QStringLiteral("analyze cis_nove"));
    // Empty texts, zeros and no date compare equal to an empty column, as they are stored empty.
    QStringList shoda{QStringLiteral("n.kod = t.kod")};
    QHash<QString, Sloupec::Druh> druhy;
    for (const Sloupec &s : std::as_const(m_sloupceTabulky))
      druhy.insert(s.nazev, s.druh);
    for (const QString &s : std::as_const(m_porovnavaneSloupce)) {
      const QString t = QStringLiteral("t.") + identifikator(s);
      const QString n = QStringLiteral("n.") + identifikator(s);
      switch (druhy.value(s)) {
      case Sloupec::Text:
        shoda << QStringLiteral("coalesce(%1, '') = coalesce(%2, '')").arg(t, n);
        break;
      case Sloupec::Numeric:
      case Sloupec::Float:
      case Sloupec::Cele:
        shoda << QStringLiteral("coalesce(%1, 0) = coalesce(%2, 0)").arg(t, n);
        break;
      case Sloupec::Datum:
        shoda << QStringLiteral("coalesce(%1, timestamp '1899-12-30') = coalesce(%2, timestamp '1899-12-30')").arg(t, n);
        break;
      default:
        shoda << QStringLiteral("%1 is not distinct from %2").arg(t, n);
      }
    }
    QSqlQuery ukonceni = spust(QStringLiteral("update %1 t set datu = ? where t.datu = ? and not exists "
                                              "(select 1 from cis_nove n where %2)")
                                   .arg(m_tabulka, shoda.join(u" and ")),
                               {predZacatkem, otevreno});
    vysledek.ukonceno = ukonceni.numRowsAffected();
    vysledek.bezeZmeny = otevrenych - vysledek.ukonceno;
    m_p.posun({}, otevrenych);
    m_p.ukonciFazi();

    m_p.zacniFazi(TFazeNacteni::NacteniPolozek, textNacteni, int(polozky.size()));
    QStringList vybrane;
    for (const QString &s : std::as_const(datove))
      vybrane << QStringLiteral("n.") + s;
    QSqlQuery pridani = spust(QStringLiteral("insert into %1 (%2kod, datz, datu, %3) select %4n.kod, ?, ?, %5 "
                                             "from cis_nove n where not exists (select 1 from %1 t where t.kod = n.kod "
                                             "and t.datu = ?) order by n.radek")
                                  .arg(m_tabulka, guid, datove.join(u", "), guid.isEmpty() ? QString() : QStringLiteral("n.id, "),
                                       vybrane.join(u", ")),
                              {zacatek, konec, otevreno});
    vysledek.pridano = pridani.numRowsAffected();
    // Every item of the version ends where the version ends, the unchanged ones too.
    if (konec != otevreno)
      spust(QStringLiteral("update %1 set datu = ? where datu = ?").arg(m_tabulka), {konec, otevreno});
    m_p.posun(QStringLiteral("Kód - ") + polozky.last().kod, int(polozky.size()));
  }
  dal();
  ZapisVerziRegistru(m_db, m_z.rodina, m_z.typCis, m_z.verze, m_z.platnostOd, m_z.platnostDo);
  m_p.ukonciFazi();
  dal();
  transakce.commit();
  return true;
}

} // namespace

bool NactiCiselnik(const QSqlDatabase &db, const TZadaniNacteni &zadani, TPrubehNacteni &prubeh,
                   TVysledekNacteni *vysledek) {
  TVysledekNacteni v;
  try {
    Nacteni n(db, zadani, prubeh);
    n.proved(v);
  } catch (const Zastaveno &) {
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
  if (vysledek)
    *vysledek = v;
  return true;
}

} // namespace hx::ciselniky
