// The results of procedure, transport and material codes.
#include "reports/vysledky_kodu.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace hx::sestavy {

namespace {

// Builds the results of codes in stages that share one set of conditions and one grouping column:
// SkupinyVysledku lists the groups with zero sums, SectiSkupiny fills those same entries, and
// KodySkupiny breaks one of them down by code. PodminkyDokladu gives all three their document
// conditions, while the period falls either on the document's billing months or on the line dates.
// SectiSkupiny finds a group by its code, so its list has to come from SkupinyVysledku with the
// same settings. Summing is left to the database; rounding to money happens here.
const char *const kSpojeniDokladu =
    " join PojDoklady dok on dok.rok = %1.rok and dok.dokl = %1.dokl"
    " left join PojDoklady dok1 on dok1.rok = dok.rok and dok1.dokl = dok.ldoklpo";

// Grouping 0 and unknown values give an empty text, which callers take as "no grouping column".
// Grouping 6 reads the type from dok1, the document reached through ldoklpo, unless `vlastniTyp`
// asks for the document's own type; a query that passes false has to join dok1.
QString sloupecSkupiny(int trideni, bool vlastniTyp = false) {
  switch (trideni) {
  case 1: return QStringLiteral("dok.kodpoj");
  case 2: return QStringLiteral("dok.icp");
  case 3: return QStringLiteral("dok.stred");
  case 4: return QStringLiteral("dok.psymbol");
  case 5: return QStringLiteral("dok.odb");
  case 6: return vlastniTyp ? QStringLiteral("dok.typdok") : QStringLiteral("dok1.typdok");
  case 7: return QStringLiteral("dok.davka");
  // The padding makes text order the same as time order: year 2024 and month 3 give "2024/03",
  // which sorts before "2024/11".
  case 8: return QStringLiteral("(lpad(dok.rok::text, 4, '0') || '/' || lpad(dok.mesic::text, 2, '0'))");
  default: return {};
  }
}

// Turns a group from SkupinyVysledku back into a condition on its column, so that KodySkupiny
// reads the lines of that group alone. Without a grouping column the condition is empty and all
// lines pass.
TPodminka podminkaSkupiny(int trideni, const TSoucty &s, bool vlastniTyp) {
  const QString c = sloupecSkupiny(trideni, vlastniTyp);
  if (c.isEmpty())
    return {};
  // A batch is tested for NULL alone, because comparing a number with '' would fail in the
  // database. The other columns take NULL and '' together, as one group stands for both.
  if (s.prazdnyKod)
    return {trideni == 7 ? QStringLiteral("(%1 is null)").arg(c) : QStringLiteral("(%1 is null or %1 = '')").arg(c), {}};
  // The group keeps its batch number as text, so it is turned back into a number before it is
  // bound against the numeric column.
  if (trideni == 7)
    return {QStringLiteral("(%1 = ?)").arg(c), {s.kod.toLongLong()}};
  return {QStringLiteral("(%1 = ?)").arg(c), {s.kod}};
}

// Covers months of a single year, both ends included. Empty when the period is given by line
// dates; obdobiRadku then supplies the condition instead.
TPodminka obdobiDokladu(const THX_F_REP58_Nastaveni &n) {
  if (n.typ_vyberObdobi != 0)
    return {};
  return {QStringLiteral("(dok.rok = ? and dok.mesic >= ? and dok.mesic <= ?)"), {int(n.rok), int(n.mesicOd), int(n.mesicDo)}};
}

// The cast to date drops the time of day, so with datumDo of 31 March a line stamped 31 March
// 14:30 still counts.
TPodminka obdobiRadku(const THX_F_REP58_Nastaveni &n, const QString &sloupec) {
  if (n.typ_vyberObdobi == 0)
    return {};
  return {QStringLiteral("(%1::date >= ? and %1::date <= ?)").arg(sloupec), {n.datumOd, n.datumDo}};
}

/// The query with its conditions; the caller's `where` text goes after the joins.
QSqlQuery dotaz(const QSqlDatabase &db, const QString &zaklad, const TPodminka &p, const QString &konec = {}) {
  QString sql = zaklad;
  // With no conditions the word "where" has to be left out, or the statement would not parse.
  // `konec` comes last because it carries the group by and order by parts.
  if (!p.prazdna())
    sql += QStringLiteral(" where ") + p.sql;
  sql += konec;
  return hx::data::spust(db, sql, p.hodnoty);
}

// A value that fromDouble rejects becomes a default Currency, and a NULL from the database reads
// as 0.
Currency penize(const QVariant &v) { return Currency::fromDouble(v.toDouble()).value_or(Currency()); }
Currency zaokrouhli(const QVariant &v) { return ZaokrouhliNaHalere(v.toDouble()); }

QString nazevCiselniku(const QSqlDatabase &db, const char *tabulka, const char *klic, const QString &kod, const QDate &den) {
  // Several rows of a code may cover the day; the one that began last wins. With rows from 1
  // January 2020 and 1 January 2023 both still open, a day in 2024 reads the second. Table and
  // column names cannot be bound as values, so they are put into the text, and callers pass them
  // as literals.
  return PrvniHodnota(db,
               QStringLiteral("select naz from %1 where %2 = ? and datz::date <= ? and datu::date >= ? order by datz desc limit 1")
                   .arg(QLatin1String(tabulka), QLatin1String(klic)),
               {kod, den, den});
}

// Insurers and document types are looked up without regard to the day, the others by their
// validity on `den`. Batches and periods have no codebook here and get an empty name.
QString nazevSkupiny(const QSqlDatabase &db, int trideni, const QString &kod, const QDate &den) {
  switch (trideni) {
  case 1: return PrvniHodnota(db, QStringLiteral("select nazev from CisPojistovny where kodpoj = ? limit 1"), {kod});
  case 2: return nazevCiselniku(db, "CisLekari", "kod_icl", kod, den);
  case 3: return nazevCiselniku(db, "CisStrediska", "kod", kod, den);
  case 4: return nazevCiselniku(db, "CisPomocneSymboly", "kod", kod, den);
  case 5: return nazevCiselniku(db, "CisVZP_Odbornosti", "kod", kod, den);
  case 6: return PrvniHodnota(db, QStringLiteral("select hodnota from CisDokladyPoj where kod = ? limit 1"), {kod});
  default: return {};
  }
}

// The rate of a line's document; the lateral subqueries that hold it end with "offset 0", without which the
// planner copies the call into every sum that uses it and the rate is looked up twice or three times a line.
const char *const kSazba = "GetSaz_CisSazby(dok.kodpoj, dok.icp, dok.odb, dok.typdok, dok.maxDat, 'sazBod')";

} // namespace

QString TextTrideni(int trideni) {
  static const char *const t[] = {"", "Pojišťovna", "IČL/IČP", "Středisko", "P.symbol", "Odbornost", "Druh dok.", "Dávka", "Období"};
  // The range test keeps the index inside the table. A new grouping needs an entry there, a higher
  // bound here and a case in sloupecSkupiny.
  return trideni >= 0 && trideni <= 8 ? QString::fromUtf8(t[trideni]) : QString();
}

QString TextNazvuTrideni(int trideni) {
  if (trideni == 2)
    return QStringLiteral("Jméno/Název");
  // Batches and periods carry no names, so the heading of their name column stays empty.
  return trideni >= 7 ? QString() : QStringLiteral("Název");
}

QDate DatumNazvu(const THX_F_REP58_Nastaveni &n) {
  if (n.typ_vyberObdobi != 0)
    return n.datumDo;
  // Last day of the closing month: its first day, a month forward, a day back. For 2024 and month
  // 2 that goes 1 February, 1 March, 29 February, so leap years need no special case.
  return QDate(n.rok, n.mesicDo, 1).addMonths(1).addDays(-1);
}

// Appends to `p` without any period, which each caller adds for itself. The conditions use the
// alias dok, and also dok1 when `typDokladu` names it, so the caller's query has to join them.
void PodminkyDokladu(TPodminky &p, const THX_F_REP58_Nastaveni &n, const QString &typDokladu) {
  p.pridej(PlatneRadky(QStringLiteral("dok")));
  TPodminky typy;
  // Several columns may be given, split by "|": "dok.typdok|dok1.typdok" makes one list test for
  // each. They are gathered in a set of their own so that they enter `p` as a single condition.
  for (const QString &sloupec : typDokladu.split(QLatin1Char('|')))
    typy.pridej(PodminkaSeznamu(n.dokladyPoj, sloupec));
  p.pridej(typy.spoj(1));
  // A missing kind of insurance is tested as '1': coalesce replaces NULL, and Replace does the
  // same for a space.
  p.pridej(PodminkaSeznamu(n.druhyPojisteni, QStringLiteral("Replace(coalesce(dok.druhPojisteni, '1'), ' ', '1')")));
  p.pridej(PodminkaRozsahuText(n.pojistovny, QStringLiteral("dok.kodpoj")));
  p.pridej(PodminkaRozsahuText(n.lekari, QStringLiteral("dok.icp")));
  p.pridej(PodminkaRozsahuText(n.strediska, QStringLiteral("dok.stred")));
  p.pridej(PodminkaRozsahuText(n.psymboly, QStringLiteral("dok.psymbol")));
  p.pridej(PodminkaRozsahuText(n.odbornosti, QStringLiteral("dok.odb")));
  // Data rights belong to the shared conditions so that the group list, the sums and the breakdown
  // are all cut by them.
  for (const TDatovePravo &d : kDatovaPrava)
    p.pridej(PodminkaDatovehoPrava(QLatin1String(d.kod), QLatin1String(d.sloupec)));
  // Both NULL and 0 mark a document without a batch. The batch range in `davky` is not applied in
  // this case.
  if (n.pouzeNevyuctovane)
    p.pridej(QStringLiteral("((dok.davka is null) or (dok.davka = 0))"));
  else
    p.pridej(PodminkaRozsahuCislo(n.davky, QStringLiteral("dok.davka")));
}

QList<TSoucty> SkupinyVysledku(const QSqlDatabase &db, const THX_F_REP58_Nastaveni &n,
                               const std::function<void(int, int)> &prubeh) {
  QList<TSoucty> v;
  // Without a grouping one entry stands for everything and the database is not asked; its code
  // stays empty and SectiSkupiny puts its single row there.
  if (n.trideni == 0) {
    TSoucty s;
    s.nazev = QStringLiteral("Celé zařízení");
    v << s;
    if (prubeh)
      prubeh(1, 1);
    return v;
  }
  TPodminky p;
  PodminkyDokladu(p, n, QStringLiteral("dok.typdok|dok1.typdok"));
  p.pridej(obdobiDokladu(n));
  if (n.typ_vyberObdobi != 0) {
    // By line dates a group is made by the documents whose lines count, also those that begin before the
    // range and end after it.
    p.pridej(QStringLiteral("(exists (select 1 from PojVykony vyk where vyk.rok = dok.rok and vyk.dokl = dok.dokl and %1 and "
                            "vyk.datVyk::date >= ? and vyk.datVyk::date <= ?) or exists (select 1 from PojLeciva lec where "
                            "lec.rok = dok.rok and lec.dokl = dok.dokl and %2 and lec.datLec::date >= ? and "
                            "lec.datLec::date <= ?))")
                 .arg(PlatneRadky(QStringLiteral("vyk")), PlatneRadky(QStringLiteral("lec"))),
             {n.datumOd, n.datumDo, n.datumOd, n.datumDo});
  }
  const QString c = sloupecSkupiny(n.trideni);
  // NULL comes first and the empty text sorts ahead of other texts, so the two values that are
  // merged below stand side by side at the head of the list.
  QSqlQuery q = dotaz(db, QStringLiteral("select distinct %1 as kod from PojDoklady dok left join PojDoklady dok1 on "
                                         "dok1.rok = dok.rok and dok1.dokl = dok.ldoklpo")
                              .arg(c),
                      p.spoj(), QStringLiteral(" order by 1 nulls first"));
  // All codes are read before the loop, which gives the progress callback its total and lets the
  // name lookups run after this result has been read.
  QList<QVariant> kody;
  while (q.next())
    kody << q.value(0);
  const QDate den = DatumNazvu(n);
  bool prazdna = false;
  // Progress counts the rows read, so a merged row is a step without a call: NULL, '' and '111'
  // report 1 of 3 and then 3 of 3.
  for (int i = 0; i < kody.size(); ++i) {
    const QString kod = kody[i].isNull() ? QString() : kody[i].toString();
    if (kod.isEmpty()) {
      // NULL and the empty text make one group.
      if (prazdna)
        continue;
      prazdna = true;
    }
    TSoucty s;
    s.kod = kod.left(10);
    s.prazdnyKod = kod.isEmpty();
    s.nazev = s.prazdnyKod ? kNevyplneno : nazevSkupiny(db, n.trideni, kod, den).left(50);
    v << s;
    if (prubeh)
      prubeh(i + 1, int(kody.size()));
  }
  return v;
}

void SectiSkupiny(const QSqlDatabase &db, const THX_F_REP58_Nastaveni &n, QList<TSoucty> &skupiny,
                  const std::function<void(int, int)> &prubeh) {
  // One pass over the lines and one over the material for all groups, grouped by the column the groups are
  // formed by: a pair of queries per group would scan the period's lines once for every group. The empty
  // text is grouped with NULL, as the group "(nevyplněno)" takes both; batches are numbers and have no
  // empty text.
  const QString c = sloupecSkupiny(n.trideni);
  const QString kod = c.isEmpty() ? QStringLiteral("null") : n.trideni == 7 ? c : QStringLiteral("nullif(%1, '')").arg(c);
  // Without group by the aggregates return one row even when no line matches, and coalesce turns
  // its NULL sums into 0.
  const QString seskup = c.isEmpty() ? QString() : QStringLiteral(" group by 1");
  QHash<QString, int> index;
  // The unfilled group is filed under the empty text, the same key that the lookup below makes of
  // a NULL.
  for (int i = 0; i < skupiny.size(); ++i)
    index.insert(skupiny[i].prazdnyKod ? QString() : skupiny[i].kod, i);
  // A row whose value makes no group (by line dates the group list reads the documents, not the lines) is
  // left out, as no group's condition would take it.
  auto skupina = [&](const QVariant &v) -> TSoucty * {
    if (c.isEmpty())
      return skupiny.isEmpty() ? nullptr : &skupiny.first();
    const auto it = index.constFind(v.isNull() ? QString() : v.toString());
    // Points into the caller's list, which holds as long as the list is not resized; the loops
    // below change only the contents of its entries.
    return it == index.cend() ? nullptr : &skupiny[*it];
  };

  TPodminky p;
  PodminkyDokladu(p, n, QStringLiteral("dok1.typdok"));
  p.pridej(PlatneRadky(QStringLiteral("vyk")));
  p.pridej(obdobiDokladu(n));
  p.pridej(obdobiRadku(n, QStringLiteral("vyk.datVyk")));
  // Points times rate are added up unrounded and the group's total is rounded once: three lines of
  // 0.004 give 0.012 and so 0.01, while rounding each line first would give 0. The lateral
  // subquery may read dok of the current row, so it has to follow the joins.
  QSqlQuery q = dotaz(db,
                      QStringLiteral("select %1, coalesce(sum(vyk.body), 0), coalesce(sum(vyk.body::numeric * saz.saz), 0), "
                                     "coalesce(sum(vyk.bodyCiste), 0), coalesce(sum(vyk.bodyCiste::numeric * saz.saz), 0), "
                                     "coalesce(sum(vyk.pma), 0) from PojVykony vyk")
                              .arg(kod) +
                          QString::fromLatin1(kSpojeniDokladu).arg(QLatin1String("vyk")) +
                          QStringLiteral(" cross join lateral (select %1 as saz offset 0) saz").arg(QLatin1String(kSazba)),
                      p.spoj(), seskup);
  while (q.next()) {
    TSoucty *s = skupina(q.value(0));
    if (!s)
      continue;
    // The sums are set, not added to, so a repeated run over the same list does not double them. A
    // group that gets no row keeps what it held, which is zero for a fresh list.
    s->body = q.value(1).toDouble();
    s->kc_body = zaokrouhli(q.value(2));
    s->bodyCiste = q.value(3).toDouble();
    s->kc_bodyCiste = zaokrouhli(q.value(4));
    s->pma = zaokrouhli(q.value(5));
  }
  TPodminky m;
  PodminkyDokladu(m, n, QStringLiteral("dok1.typdok"));
  m.pridej(PlatneRadky(QStringLiteral("lec")));
  m.pridej(obdobiDokladu(n));
  m.pridej(obdobiRadku(n, QStringLiteral("lec.datLec")));
  // A line with neuctovat other than 0 adds nothing, and NULL there counts as 0. The price is
  // summed as it stands, without multiplying by the amount.
  QSqlQuery z = dotaz(db,
                      QStringLiteral("select %1, coalesce(sum(case when coalesce(lec.neuctovat, 0) = 0 then lec.cena else 0 "
                                     "end), 0) from PojLeciva lec")
                              .arg(kod) +
                          QString::fromLatin1(kSpojeniDokladu).arg(QLatin1String("lec")),
                      m.spoj(), seskup);
  while (z.next()) {
    if (TSoucty *s = skupina(z.value(0)))
      s->zum = zaokrouhli(z.value(1));
  }
  // Totals wait for both passes, as a group may have procedures, material or both. They add the
  // rounded parts, so they agree with the columns: 100.50, 20.00 and 3.25 make 123.75.
  // kc_bodyCiste is not part of them.
  for (int i = 0; i < skupiny.size(); ++i) {
    TSoucty &s = skupiny[i];
    s.celkemKc = s.kc_body + s.pma + s.zum;
    if (prubeh)
      prubeh(i + 1, int(skupiny.size()));
  }
}

QList<TSoucty> KodySkupiny(const QSqlDatabase &db, const THX_F_REP58_Nastaveni &n, const TSoucty &skupina) {
  QList<TSoucty> v;
  TPodminky p;
  PodminkyDokladu(p, n, QStringLiteral("dok.typdok"));
  p.pridej(PlatneRadky(QStringLiteral("vyk")));
  p.pridej(obdobiDokladu(n));
  p.pridej(obdobiRadku(n, QStringLiteral("vyk.datVyk")));
  // True selects dok.typdok for grouping 6: this query has no dok1, and naming that alias would
  // make it fail. The material query below joins it and passes false.
  p.pridej(podminkaSkupiny(n.trideni, skupina, true));
  QSqlQuery q = dotaz(db,
                      QStringLiteral("select vyk.kod, coalesce(sum(vyk.pocet), 0), coalesce(sum(vyk.body), 0), "
                                     "coalesce(sum(vyk.body::numeric * saz.saz), 0), coalesce(sum(vyk.bodyCiste), 0), "
                                     "coalesce(sum(vyk.bodyCiste::numeric * saz.saz), 0), coalesce(sum(vyk.pma), 0), "
                                     "coalesce(sum(vyk.body::numeric * saz.saz), 0) + coalesce(sum(vyk.pma), 0) "
                                     "from PojVykony vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl "
                                     "cross join lateral (select %1 as saz offset 0) saz")
                          .arg(QLatin1String(kSazba)),
                      p.spoj(), QStringLiteral(" group by vyk.kod order by vyk.kod"));
  while (q.next()) {
    TSoucty s;
    s.kod = q.value(0).toString().left(7);
    // Counts of procedures become whole numbers, so 2.5 turns into 3; material amounts below keep
    // their fractions.
    s.mno = double(qRound64(q.value(1).toDouble()));
    s.body = q.value(2).toDouble();
    s.kc_body = penize(q.value(3));
    s.bodyCiste = q.value(4).toDouble();
    s.kc_bodyCiste = penize(q.value(5));
    s.pma = zaokrouhli(q.value(6));
    // Rounded once from the unrounded sum of both parts: 10.004 and 5.004 make 15.008 and so
    // 15.01.
    s.celkemKc = zaokrouhli(q.value(7));
    v << s;
  }
  TPodminky m;
  PodminkyDokladu(m, n, QStringLiteral("dok1.typdok"));
  m.pridej(PlatneRadky(QStringLiteral("lec")));
  m.pridej(obdobiDokladu(n));
  m.pridej(obdobiRadku(n, QStringLiteral("lec.datLec")));
  m.pridej(podminkaSkupiny(n.trideni, skupina, false));
  QSqlQuery z = dotaz(db,
                      QStringLiteral("select lec.typKod, lec.kod, coalesce(sum(lec.mno), 0), "
                                     "coalesce(sum(case when coalesce(lec.neuctovat, 0) = 0 then lec.cena else 0 end), 0) "
                                     "from PojLeciva lec") +
                          QString::fromLatin1(kSpojeniDokladu).arg(QLatin1String("lec")),
                      m.spoj(), QStringLiteral(" group by lec.typKod, lec.kod order by lec.typKod, lec.kod"));
  while (z.next()) {
    TSoucty s;
    s.typKod = z.value(0).toString().left(1);
    s.kod = z.value(1).toString().left(7);
    s.mno = z.value(2).toDouble();
    s.zum = zaokrouhli(z.value(3));
    // Material has no points and no pma, so its price is the whole total.
    s.celkemKc = s.zum;
    v << s;
  }
  const QDate den = DatumNazvu(n);
  // The procedure rows left typKod empty, and that is how NazevKodu tells them from material.
  for (TSoucty &s : v)
    s.nazev = NazevKodu(db, s.typKod, s.kod, den).left(50);
  // An empty typKod sorts first and so keeps procedures and transport ahead of material. Sorting
  // again here makes the order follow QString comparison, which can differ from the database's
  // text order.
  std::stable_sort(v.begin(), v.end(), [](const TSoucty &a, const TSoucty &b) {
    return std::tie(a.typKod, a.kod, a.nazev) < std::tie(b.typKod, b.kod, b.nazev);
  });
  return v;
}

QString NazevKodu(const QSqlDatabase &db, const QString &typKod, const QString &kod, const QDate &den) {
  const char *tabulka = nullptr;
  // Codes without a type are told apart by length, two characters for transport and five for
  // procedures. Another length or an unknown type leaves the table unset and gives an empty name
  // without a query.
  if (typKod.isEmpty())
    tabulka = kod.size() == 2 ? "CisVZP_Doprava" : kod.size() == 5 ? "CisVZP_Vykony" : nullptr;
  else if (typKod == QLatin1String("1"))
    tabulka = "CisVZP_HVLP";
  else if (typKod == QLatin1String("2"))
    tabulka = "CisVZP_IVLP";
  else if (typKod == QLatin1String("3"))
    tabulka = "CisVZP_PZT";
  else if (typKod == QLatin1String("4"))
    tabulka = "CisVZP_STO";
  return tabulka ? nazevCiselniku(db, tabulka, "kod", kod, den) : QString();
}

// The printed counterpart of PodminkyDokladu and the period conditions. A condition added there
// needs a line here, or the printed selection no longer tells how the sums were cut.
QString TextVyberuVysledku(const THX_F_REP58_Nastaveni &n) {
  TTextVyberu r;
  if (n.typ_vyberObdobi == 0)
    r.radek(QStringLiteral("Výběr období: Rok: %1 Měsíc - od: %2 do: %3").arg(n.rok).arg(n.mesicOd).arg(n.mesicDo));
  else
    r.radek(QStringLiteral("Výběr období: Datum - od: ") + n.datumOd.toString(QStringLiteral("d.M.yyyy")) +
             QStringLiteral(" do: ") + n.datumDo.toString(QStringLiteral("d.M.yyyy")));
  if (!n.dokladyPoj.isEmpty())
    r.radek(QStringLiteral("Výběr typů dokladů: ") + n.dokladyPoj.join(QStringLiteral(", ")));
  if (!n.druhyPojisteni.isEmpty())
    r.radek(QStringLiteral("Výběr druhů pojištění: ") + n.druhyPojisteni.join(QStringLiteral(", ")));
  r.pravo("Výběr pracovišť dle oprávnění: ", "OPRPRAC");
  r.pravo("Výběr ordinací dle oprávnění: ", "OPRORD");
  r.hodnota("Výběr pojišťoven: ", n.pojistovny);
  r.pravo("Výběr lékařů dle oprávnění: ", "OPRICP");
  r.hodnota("Výběr lékařů: ", n.lekari);
  r.pravo("Výběr středisek dle oprávnění: ", "OPRSTRED");
  r.hodnota("Výběr středisek: ", n.strediska);
  r.pravo("Výběr pomocných symbolů dle oprávnění: ", "OPRPSYM");
  r.hodnota("Výběr pomocných symbolů: ", n.psymboly);
  r.pravo("Výběr odborností dle oprávnění: ", "OPRODB");
  r.hodnota("Výběr odborností: ", n.odbornosti);
  // Follows the same choice as the query: with unbilled documents alone the batch range is not
  // used, so it is not printed either.
  if (n.pouzeNevyuctovane)
    r.radek(QStringLiteral("Výběr dávek dokladů: pouze nevyúčtované doklady"));
  else
    r.hodnota("Výběr dávek dokladů: ", n.davky);
  return r.text();
}

} // namespace hx::sestavy
