// Keyed and validity-dated loads, the overlap condition, the gap-free test and the existence checks.
#include "core/data/HX_U_FCE_Platnost.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>

#include <cstring>

namespace hx::data {

namespace {

// Names cannot be bound as parameters, so they are joined into the SQL text. This check has to run
// before any such joining.
void overIdentifikator(const QString &nazev) {
  if (!jeIdentifikator(nazev))
    throw EHX_Databaze(QStringLiteral("Neplatný název tabulky nebo sloupce: %1").arg(nazev));
}

// Fragments and values are appended in the same order, so the n-th `?` meets the n-th value. The
// brackets keep an "or" inside its own fragment. A key and a day give " where (kod = ?) and (datz
// <= ? and datu >= ?)" with three values; an empty list adds nothing.
void sestavWhere(QString &sql, const Podminky &podminky, QVariantList &hodnoty) {
  for (qsizetype i = 0; i < podminky.size(); ++i) {
    sql.append(i == 0 ? QLatin1String(" where (") : QLatin1String(" and (")).append(podminky.at(i).sql).append(QLatin1Char(')'));
    hodnoty << podminky.at(i).hodnoty;
  }
}

QString sestavWhere(const Podminky &podminky, QVariantList &hodnoty) {
  QString sql;
  sestavWhere(sql, podminky, hodnoty);
  return sql;
}

} // namespace

// Days are bound as ISO text: the server reads them as timestamps without a zone, whatever the zone of
// the workstation or of the session.
namespace {

// The day's moment, the date and `cas` (12 characters), into `kam` as "yyyy-MM-dd <cas>" and its terminating zero;
// false for a day outside the years 0..9999.
bool zapisDen(TDateTime den, const char *cas, char *kam) {
  const QDate d = den.toDate();
  if (!d.isValid() || d.year() < 0 || d.year() > 9999)
    return false;
  // Writes the digits from the right and pads with zeros: 7 at width 2 gives '7', then '0' before
  // it, so "07".
  const auto cislice = [](int n, int delka, char *z) {
    for (int i = delka - 1; i >= 0; --i, n /= 10)
      z[i] = char('0' + n % 10);
  };
  cislice(d.year(), 4, kam);
  kam[4] = '-';
  cislice(d.month(), 2, kam + 5);
  kam[7] = '-';
  cislice(d.day(), 2, kam + 8);
  kam[10] = ' ';
  // Twelve characters and the terminating zero. With the 11 already written, `kam` must hold at
  // least 24 bytes.
  std::memcpy(kam + 11, cas, 13);
  return true;
}

// The fixed buffer serves the usual years. Other valid years are left to Qt's formatting, and an
// invalid day gives a null string.
QString denSql(TDateTime den, const char *cas) {
  char text[24];
  if (zapisDen(den, cas, text))
    return QString::fromLatin1(text, 23);
  const QDate d = den.toDate();
  return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(cas) : QString();
}

} // namespace

QString zacatekDneSql(TDateTime den) { return denSql(den, "00:00:00.000"); }
QString konecDneSql(TDateTime den) { return denSql(den, "23:59:59.999"); }

Podminka Podminka::rovno(const QString &sloupec, const QVariant &hodnota) {
  overIdentifikator(sloupec);
  // SQL equality is not true for NULL, so rows with an empty column are not found this way;
  // `prazdne` covers those.
  return {sloupec + QStringLiteral(" = ?"), {hodnota}};
}

Podminka Podminka::prazdne(const QString &sloupec) {
  overIdentifikator(sloupec);
  // The comparison with '' needs a text column; on a numeric one the server reports an error.
  return {QStringLiteral("coalesce(%1, '') = ''").arg(sloupec), {}};
}

Podminka Podminka::platnaKeDni(TDateTime den, const QString &sloupecOd, const QString &sloupecDo) {
  overIdentifikator(sloupecOd);
  overIdentifikator(sloupecDo);
  // The bounds are crossed on purpose: the row's start is compared with the end of the day and its
  // end with the day's start. A row starting at 08:00 of the day, or ending at its midnight, still
  // counts. BodoveHledani::nacti fills its values in this same order.
  return {sloupecOd + QLatin1String(" <= ? and ") + sloupecDo + QLatin1String(" >= ?"), {konecDneSql(den), zacatekDneSql(den)}};
}

Podminka Podminka::prekryv(TDateTime d1, TDateTime d2, const QString &sloupecOd, const QString &sloupecDo) {
  overIdentifikator(sloupecOd);
  overIdentifikator(sloupecDo);
  const QString od = zacatekDneSql(d1);
  const QString po = konecDneSql(d2);
  // Each bound is used twice, hence od, od, po, po. For days 10 to 20 a row 1..9 is refused by the
  // first half and 21..30 by the second, while 5..12 and 1..30 pass.
  return {QStringLiteral("not (%1 < ? and %2 < ?) and not (%1 > ? and %2 > ?)").arg(sloupecOd, sloupecDo),
          {od, od, po, po}};
}

QSqlDatabase spojeniNacitani() {
  if (!HX_F_DM || !HX_F_DM->jePripojeno())
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  return HX_F_DM->ADO_Spojeni();
}

bool jeIdentifikator(const QString &nazev) {
  // [A-Za-z_][A-Za-z0-9_]*, optionally twice joined by one dot.
  int casti = 1;
  // True while a part of the name has yet to begin, at the start and after the dot, where only a
  // letter or underscore may follow. It is still true at the end for "" and "a.", so both are
  // refused; "a.b.c" fails at its second dot.
  bool zacatek = true;
  for (const QChar c : nazev) {
    const char16_t u = c.unicode();
    const bool pismeno = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_';
    if (zacatek) {
      if (!pismeno)
        return false;
      zacatek = false;
    } else if (u == u'.') {
      if (++casti > 2)
        return false;
      zacatek = true;
    } else if (!pismeno && !(u >= u'0' && u <= u'9')) {
      return false;
    }
  }
  return !zacatek;
}

namespace {

// `tabulka` is checked, but `poradi` goes into the text as it is, so it must come from the
// program. Without an order the server may return any of the matching rows.
QString sqlPrvnihoRadku(const QString &tabulka, const Podminky &podminky, const QString &poradi, QVariantList &hodnoty) {
  overIdentifikator(tabulka);
  QString sql;
  sql.reserve(160);
  sql.append(QLatin1String("select * from ")).append(tabulka);
  sestavWhere(sql, podminky, hodnoty);
  if (!poradi.isEmpty())
    sql.append(QLatin1String(" order by ")).append(poradi);
  sql.append(QLatin1String(" limit 1"));
  return sql;
}

} // namespace

bool prvniRadekTabulky(const QSqlDatabase &db, const QString &tabulka, const Podminky &podminky, QSqlRecord &radek,
                       const QString &poradi) {
  QVariantList hodnoty;
  const QString sql = sqlPrvnihoRadku(tabulka, podminky, poradi, hodnoty);
  return prvniRadek(db, sql, hodnoty, radek);
}

bool nactiPrvniRadekTabulky(const QSqlDatabase &db, const QString &tabulka, const Podminky &podminky,
                            const QString &poradi, const RecordInfo &info, void *record) {
  QVariantList hodnoty;
  const QString sql = sqlPrvnihoRadku(tabulka, podminky, poradi, hodnoty);
  return nactiPrvniRadek(db, sql, hodnoty, info, record);
}

// Only a reference to `info` is kept, so it must outlive this object.
BodoveHledani::BodoveHledani(const RecordInfo &info, const QString &sloupecKlice)
    : m_info(info), m_sloupec(sloupecKlice) {
  // The text the general load writes, so that both run the one statement prepared on the connection.
  QVariantList hodnoty;
  // The null key and the default day serve only to obtain the text; their values are dropped. The
  // text has three places: the key, the end of the day and its start.
  m_sql = sqlPrvnihoRadku(QString::fromLatin1(info.tableName),
                          {Podminka::rovno(sloupecKlice, {}), Podminka::platnaKeDni(TDateTime())}, {}, hodnoty);
}

bool BodoveHledani::nacti(const QSqlDatabase &db, const QString &klic, TDateTime den, void *record) const {
  char konec[24], zacatek[24];
  // A day that does not fit the fixed buffers takes the general load, which gives the same answer
  // more slowly.
  if (!zapisDen(den, "23:59:59.999", konec) || !zapisDen(den, "00:00:00.000", zacatek))
    return nactiPrvniRadekTabulky(db, QString::fromLatin1(m_info.tableName),
                                  {Podminka::rovno(m_sloupec, klic), Podminka::platnaKeDni(den)}, {}, m_info, record);
  // `k` owns the bytes the array points to, so it has to live until the load returns.
  const QByteArray k = klic.toUtf8();
  const char *const hodnoty[] = {k.constData(), konec, zacatek};
  return nactiPrvniRadekTextu(db, m_sql, 3, hodnoty, m_info, record);
}

// With `datz` 100, a `datu` of 0 or 99 means point mode, while 100 or more means interval mode.
bool jeIntervalovyRezim(TDateTime datz, TDateTime datu) { return datu.days() > 0 && datu >= datz; }

// An empty list is refused first because first() and last() need an element. For days 5 to 20 the
// rows 1..10 and 11..25 pass; 1..10 and 12..25 fail on day 11.
bool jeSouvislaPlatnost(const QList<TRec_Platnost> &platnosti, TDateTime d1, TDateTime d2) {
  if (platnosti.isEmpty())
    return false;
  return platnosti.first().datz <= d1 && KontrolaNavaznostiPlatnosti(platnosti, int(platnosti.size()) - 1) &&
         platnosti.last().datu >= d2;
}

QList<TRec_Platnost> platnostiVIntervalu(const QSqlDatabase &db, const QString &tabulka, const Podminky &klic,
                                         TDateTime d1, TDateTime d2, const QString &sloupecOd,
                                         const QString &sloupecDo) {
  overIdentifikator(tabulka);
  Podminky podminky = klic;
  // prekryv also checks both column names, so it must stay ahead of the statement that joins them
  // into its text.
  podminky << Podminka::prekryv(d1, d2, sloupecOd, sloupecDo);
  QVariantList hodnoty;
  const QString sql = QStringLiteral("select %1, %2 from %3").arg(sloupecOd, sloupecDo, tabulka) +
                      sestavWhere(podminky, hodnoty) + QStringLiteral(" order by ") + sloupecOd;
  // Ordered by the start column because the chain test compares each row only with the one before
  // it.
  QSqlQuery q = spust(db, sql, hodnoty);
  QList<TRec_Platnost> vysledek;
  while (q.next()) {
    TRec_Platnost p;
    // An unreadable row stops the load, since leaving it out would look like a gap in the
    // validity.
    if (!assignField(FieldType::DateTime, &p.datz, q.value(0)) || !assignField(FieldType::DateTime, &p.datu, q.value(1)))
      throw EHX_Databaze(QStringLiteral("Platnost záznamu tabulky %1 nelze přečíst.").arg(tabulka));
    vysledek << p;
  }
  return vysledek;
}

bool existujeZaznam(const QSqlDatabase &db, const QString &tabulka, const QString &sloupec, const QVariant &hodnota) {
  overIdentifikator(tabulka);
  overIdentifikator(sloupec);
  QSqlRecord radek;
  return prvniRadek(db, QStringLiteral("select 1 from %1 where %2 = ? limit 1").arg(tabulka, sloupec), {hodnota},
                    radek);
}

} // namespace hx::data

bool KontrolaNavaznostiPlatnosti(const QList<TRec_Platnost> &platnosti, int posledni) {
  // `posledni` is an index and is itself included; with 0 the loop does not run and the single
  // element is a chain.
  if (platnosti.isEmpty() || posledni < 0 || posledni >= platnosti.size())
    return false;
  // The comparison is exact: a day missing between two rows, or a day they share, breaks the chain, and so
  // does a last day that carries a time of day.
  for (int i = 1; i <= posledni; ++i)
    if (!(platnosti.at(i).datz == platnosti.at(i - 1).datu.addDays(1)))
      return false;
  return true;
}

void SestavPodminkuPrekryvuPlatnosti(const QString &sloupecOd, const QString &sloupecDo, TDateTime d1, TDateTime d2,
                                     QString &podminka) {
  if (!hx::data::jeIdentifikator(sloupecOd) || !hx::data::jeIdentifikator(sloupecDo))
    throw EHX_Databaze(QStringLiteral("Neplatný název sloupce platnosti."));
  const QString od = QLatin1Char('\'') + d1.toDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
  const QString po =
      QLatin1Char('\'') + d2.toDate().toString(QStringLiteral("yyyy-MM-dd 23:59:59.999")) + QLatin1Char('\'');
  // The same test as Podminka::prekryv with the days written in. The first bound has no time,
  // which the server reads as midnight.
  podminka = QStringLiteral("(not ((%1 < %3) and (%2 < %3))) and (not ((%1 > %4) and (%2 > %4)))")
                 .arg(sloupecOd, sloupecDo, od, po);
}

bool ExistujeZaznam(const QString &sloupec, const QString &hodnota, const QString &tabulka) {
  return hx::data::existujeZaznam(hx::data::spojeniNacitani(), tabulka, sloupec, hodnota);
}

bool ExistujeZaznamCislo(const QString &sloupec, qint64 hodnota, const QString &tabulka) {
  return hx::data::existujeZaznam(hx::data::spojeniNacitani(), tabulka, sloupec, hodnota);
}

bool ExistujeZaznamGuid(const QString &sloupec, const QUuid &hodnota, const QString &tabulka) {
  // QUuid writes braces by default; they are left out, so the bound text has 36 characters.
  return hx::data::existujeZaznam(hx::data::spojeniNacitani(), tabulka, sloupec,
                                  hodnota.toString(QUuid::WithoutBraces));
}
