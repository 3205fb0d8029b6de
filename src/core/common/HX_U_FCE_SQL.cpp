// SQL literals and WHERE-condition builders in PostgreSQL's dialect.
#include "core/common/HX_U_FCE_SQL.h"
#include "core/common/podminky.h"

#include <QtCore/QDate>
#include <QtCore/QTime>

#include <algorithm>
#include <functional>

namespace {

TFormatNastaveni obsahFormatSQL() {
  TFormatNastaveni f;
  f.desetinnyOddelovac = QLatin1Char('.');
  f.oddelovacData = QLatin1Char('-');
  f.kratkyFormatData = QStringLiteral("yyyy/mm/dd");
  return f;
}

QString vApostrofech(const QString &text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

QString datum(TDateTime d) { return d.datePart().toDate().toString(QStringLiteral("yyyy-MM-dd")); }

QString cas(TDateTime d, bool ms) {
  return d.timePart().toTime().toString(ms ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

bool jenCisliceSMezerami(const QString &hodnota) {
  const QString t = hodnota.trimmed();
  if (t.isEmpty())
    return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return false;
  return true;
}

// One item of a range text: a range of two bounds, or a value compared whole.
struct Polozka {
  bool rozsah = false;
  QString dolni; // the whole item when it is no range
  QString horni;
};

QList<Polozka> polozkyRozsahu(const QString &rozsah) {
  QList<Polozka> polozky;
  for (const QString &kus : rozsah.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList casti = kus.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (casti.size() == 2)
      polozky.append({true, casti[0], casti[1]});
    else
      polozky.append({false, kus, QString()});
  }
  return polozky;
}

} // namespace

TFormatNastaveni FormatSQL = obsahFormatSQL();
QString FormatDataServeru = QStringLiteral("yyyy-mm-dd");
QString FormatDatumCasServeru = QStringLiteral("yyyy-mm-dd HH:MM:SS");
QString FormatCasuServeru = QStringLiteral("HH:MM:SS");

void NastavFormatSQL() {
  FormatSQL = obsahFormatSQL();
  ZjistiFormatDataServeru();
}

void ZjistiFormatDataServeru() {
  FormatDataServeru = QStringLiteral("yyyy-mm-dd");
  FormatDatumCasServeru = FormatDataServeru + QStringLiteral(" HH:MM:SS");
  FormatCasuServeru = QStringLiteral("HH:MM:SS");
}

std::function<void()> &KontrolaLiteralu() {
  static std::function<void()> kontrola;
  return kontrola;
}

QString FormatujSQLRetezec(const QString &text) {
  if (const auto &kontrola = KontrolaLiteralu())
    kontrola();
  QString t = text;
  t.remove(QChar(0));
  t.replace(QLatin1Char('\''), QLatin1String("''"));
  return vApostrofech(t);
}

QString TextProLike(const QString &text) {
  QString t;
  t.reserve(text.size());
  for (const QChar c : text) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
      t += QLatin1Char('\\');
    t += c;
  }
  return t;
}

QString VzorProLike(const QString &text) {
  QString t = text;
  return t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

QString FormatujSQLDatum(TDateTime d) { return vApostrofech(datum(d)); }

QString FormatujSQLDatumCas(TDateTime d) { return vApostrofech(datum(d) + QLatin1Char(' ') + cas(d, false)); }

QString FormatujSQLDatumCasMs(TDateTime d) { return vApostrofech(datum(d) + QLatin1Char(' ') + cas(d, true)); }

QString FormatujSQLCas(TDateTime d) { return vApostrofech(cas(d, false)); }

QString FormatujSQLCislo(double cislo) {
  const QString text = FormatujCislo(cislo, 2, FormatSQL);
  return text.isEmpty() ? QStringLiteral("NULL") : text;
}

QString FormatujSQLCastka(Currency castka) { return castka.toString(2, FormatSQL.desetinnyOddelovac); }

QString FormatujSQLGuid(const TGUID &guid) { return vApostrofech(GuidNaText(guid)); }

namespace {
// Every item one value or two joined by one '-', each value as `dobra` wants it; the message names the
// first wrong item and ends with how the list is written.
bool zkontrolujRozsah(const QString &rozsah, QString &chyba, bool (*dobra)(const QString &), const char *jak) {
  chyba.clear();
  bool nejakaPolozka = false;
  for (const QString &kus : rozsah.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    if (kus.trimmed().isEmpty())
      continue;
    const QStringList casti = kus.split(QLatin1Char('-'));
    if ((casti.size() != 1 && casti.size() != 2) || !std::all_of(casti.cbegin(), casti.cend(), dobra)) {
      chyba = QStringLiteral("Chybně zadaný rozsah „%1“: %2").arg(kus.trimmed(), QString::fromUtf8(jak));
      return false;
    }
    nejakaPolozka = true;
  }
  // Separators alone are no list: taken as "no restriction", they would select everything without a word.
  if (!nejakaPolozka && !rozsah.trimmed().isEmpty()) {
    chyba = QStringLiteral("Chybně zadaný rozsah „%1“: neobsahuje žádnou položku; %2")
                .arg(rozsah.trimmed(), QString::fromUtf8(jak));
    return false;
  }
  return true;
}

bool neprazdnyKod(const QString &hodnota) { return !hodnota.trimmed().isEmpty(); }
} // namespace

bool ZkontrolujRozsahCisel(const QString &rozsah, QString &chyba) {
  return zkontrolujRozsah(rozsah, chyba, jenCisliceSMezerami,
                          "zadejte celá čísla oddělená čárkou, rozsah od-do spojte pomlčkou (např. 1-5,7).");
}

bool ZkontrolujRozsahKodu(const QString &rozsah, QString &chyba) {
  return zkontrolujRozsah(rozsah, chyba, neprazdnyKod,
                          "zadejte kódy oddělené čárkou, rozsah od-do spojte jednou pomlčkou (např. 140010,140015-140020).");
}

QString SpojPodminky(const QStringList &podminky, int typSpojeni) {
  if (podminky.isEmpty())
    return QString();
  return QLatin1Char('(') + podminky.join(typSpojeni == 1 ? QLatin1String(" or ") : QLatin1String(" and ")) +
         QLatin1Char(')');
}

void TPodminky::pridej(const TPodminka &p) {
  if (!p.prazdna())
    m_podminky << p;
}

TPodminka TPodminky::spoj(int typSpojeni) const {
  TPodminka v;
  if (m_podminky.isEmpty())
    return v;
  QStringList casti;
  for (const TPodminka &p : m_podminky) {
    casti << p.sql;
    v.hodnoty << p.hodnoty;
  }
  v.sql = QLatin1Char('(') + casti.join(typSpojeni == 1 ? QLatin1String(" or ") : QLatin1String(" and ")) +
          QLatin1Char(')');
  return v;
}

namespace {
// A typed value as a text literal would hold it: NUL characters, which PostgreSQL texts cannot hold, dropped.
QVariant vazanyText(const QString &hodnota) {
  QString t = hodnota;
  t.remove(QChar(0));
  return t;
}

// The items as `polozkyRozsahu` reads them, each value bound: no typed character ever goes into the
// statement.
template <class Hodnota> TPodminka rozsahVazany(const QString &text, const QString &sloupec, Hodnota hodnota) {
  TPodminka v;
  QStringList casti;
  for (const Polozka &p : polozkyRozsahu(text)) {
    if (p.rozsah) {
      casti << QStringLiteral("(%1 >= ? and %1 <= ?)").arg(sloupec);
      v.hodnoty << hodnota(p.dolni) << hodnota(p.horni);
    } else {
      casti << QStringLiteral("(%1 = ?)").arg(sloupec);
      v.hodnoty << hodnota(p.dolni);
    }
  }
  if (!casti.isEmpty())
    v.sql = QLatin1Char('(') + casti.join(QLatin1String(" or ")) + QLatin1Char(')');
  return v;
}
} // namespace

TPodminka PodminkaRozsahuText(const QString &rozsah_, const QString &sloupec) {
  return rozsahVazany(rozsah_, sloupec, vazanyText);
}

TPodminka PodminkaRozsahuCislo(const QString &rozsah_, const QString &sloupec) {
  // A whole number without its blanks, which the server reads in the column's type whatever its length;
  // anything else as the text it is, which the server refuses to compare with a number rather than reading it
  // as 0.
  return rozsahVazany(rozsah_, sloupec,
                      [](const QString &s) { return jenCisliceSMezerami(s) ? QVariant(s.trimmed()) : vazanyText(s); });
}

TPodminka PodminkaSeznamu(const QStringList &hodnoty, const QString &sloupec) {
  TPodminka v;
  QStringList casti;
  for (const QString &h : hodnoty) {
    casti << QStringLiteral("(%1 = ?)").arg(sloupec);
    v.hodnoty << vazanyText(h);
  }
  if (!casti.isEmpty())
    v.sql = QLatin1Char('(') + casti.join(QLatin1String(" or ")) + QLatin1Char(')');
  return v;
}

TPodminka PodminkaSeznamuGuid(const QList<TGUID> &hodnoty, const QString &sloupec) {
  QStringList texty;
  for (const TGUID &g : hodnoty)
    texty << GuidNaText(g);
  return PodminkaSeznamu(texty, sloupec);
}

QString PridejDoCarkovehoSeznamu(const QString &rozsah, const QString &hodnota) {
  if (rozsah.isEmpty())
    return hodnota;
  if (rozsah.endsWith(QLatin1Char(',')) || rozsah.endsWith(QLatin1Char('-')))
    return rozsah + hodnota;
  return rozsah + QLatin1Char(',') + hodnota;
}

bool JeVRozsahu(const QString &hodnota, const QString &rozsah) {
  for (const Polozka &p : polozkyRozsahu(rozsah)) {
    if (p.rozsah ? (p.dolni <= hodnota && hodnota <= p.horni) : p.dolni == hodnota)
      return true;
  }
  return false;
}
