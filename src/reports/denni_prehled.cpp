// The daily overview of procedure, transport and material codes.
#include "reports/denni_prehled.h"

#include "core/data/HX_U_DM.h"
#include "reports/vysledky_kodu.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

#include <algorithm>

namespace hx::sestavy {

namespace {

// Builds a daily overview in two stages: SkupinyPrehledu finds the groups that occur in the range,
// and RadkyPrehledu returns the lines of one such group. Both share the conditions from podminky
// and the group column from sloupecSkupiny, so a change there affects both stages. Procedures and
// materials come from separate queries and are then joined into one list, given names and sorted
// in memory. TextVyberuPrehledu puts the same settings into words for the printout.
QString sloupecSkupiny(int trideni) {
  switch (trideni) {
  case 1: return QStringLiteral("dok.kodpoj");
  case 2: return QStringLiteral("dok.icp");
  case 3: return QStringLiteral("dok.stred");
  // Turns null into an empty text, so that both fall into one group already in the database.
  case 4: return QStringLiteral("coalesce(dok.pracoviste, '')");
  case 5: return QStringLiteral("dok.odb");
  // An empty column means no grouping; podminkaSkupiny relies on it to add no restriction.
  default: return {};
  }
}

// Adds the conditions common to the group list and to both line queries. The query must name the
// documents `dok`; the column with the document type is passed in, because some callers test the
// document itself and others the linked one, `dok1`.
void podminky(TPodminky &p, const THX_F_REP60_Nastaveni &n, const QString &typDokladu) {
  p.pridej(PlatneRadky(QStringLiteral("dok")));
  p.pridej(QStringLiteral("((dok.pacId is not null) and (dok.pacId > 0))"));
  p.pridej(PodminkaSeznamu(n.dokladyPoj, typDokladu));
  p.pridej(PodminkaRozsahuText(n.pojistovny, QStringLiteral("dok.kodpoj")));
  p.pridej(PodminkaRozsahuText(n.pracoviste, QStringLiteral("dok.pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPRAC"), QStringLiteral("dok.pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRORD"), QStringLiteral("dok.ordinace")));
  p.pridej(PodminkaRozsahuText(n.lekari, QStringLiteral("dok.icp")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), QStringLiteral("dok.icp")));
  p.pridej(PodminkaRozsahuText(n.strediska, QStringLiteral("dok.stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRSTRED"), QStringLiteral("dok.stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPSYM"), QStringLiteral("dok.psymbol")));
  p.pridej(PodminkaRozsahuText(n.odbornosti, QStringLiteral("dok.odb")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRODB"), QStringLiteral("dok.odb")));
}

// Limits the lines to one group and has three outcomes: nothing without grouping, a test for null
// or empty text for the group without a code, and otherwise equality with the bound code.
TPodminka podminkaSkupiny(int trideni, const TSkupinaPrehledu &s) {
  const QString c = sloupecSkupiny(trideni);
  if (c.isEmpty())
    return {};
  // Decided by the flag, since a comparison with an empty text alone would miss the documents
  // where the column is null.
  if (s.prazdnyKod)
    return {QStringLiteral("(%1 is null or %1 = '')").arg(c), {}};
  return {QStringLiteral("(%1 = ?)").arg(c), {s.kod}};
}

// Looks the name up in the codebook that belongs to the grouping. Doctors, centres and specialties
// have names with a validity, so the day is bound twice, for its start and its end; if several
// rows are valid, the one with the latest start wins.
QString nazevSkupiny(const QSqlDatabase &db, int trideni, const QString &kod, const QDate &den) {
  const QString platny = QStringLiteral(" and datz::date <= ? and datu::date >= ? order by datz desc limit 1");
  switch (trideni) {
  case 1: return PrvniHodnota(db, QStringLiteral("select nazev from CisPojistovny where kodpoj = ? limit 1"), {kod});
  case 2: return PrvniHodnota(db, QStringLiteral("select naz from CisLekari where kod_icl = ?") + platny, {kod, den, den});
  case 3: return PrvniHodnota(db, QStringLiteral("select naz from CisStrediska where kod = ?") + platny, {kod, den, den});
  case 4: return PrvniHodnota(db, QStringLiteral("select naz from CisPracoviste where kod = ? limit 1"), {kod});
  case 5: return PrvniHodnota(db, QStringLiteral("select naz from CisVZP_Odbornosti where kod = ?") + platny, {kod, den, den});
  default: return {};
  }
}

// The queries return money as text with a decimal point, so the amounts do not pass through a
// floating-point number. A text that cannot be parsed counts as zero.
Currency penize(const QVariant &v) { return Currency::parse(v.toString(), QLatin1Char('.')).value_or(Currency()); }

// Blank parts are left out before joining, so a missing first name leaves no trailing space.
QString jmeno(const QVariant &prijmeni, const QVariant &jmeno) {
  QStringList c;
  for (const QVariant &v : {prijmeni, jmeno})
    if (!v.toString().trimmed().isEmpty())
      c << v.toString().trimmed();
  return c.join(QLatin1Char(' ')).left(50);
}

// The point rate depends on the document's insurer, doctor, specialty, type and date, so two
// documents of the same patient may have different rates.
const char *const kSazba = "GetSaz_CisSazby(dok.kodpoj, dok.icp, dok.odb, dok.typdok, dok.maxDat, 'sazBod')";

} // namespace

// Gives an empty text for 0, the whole facility, and for values outside 0 to 5.
QString TextTrideniPrehledu(int trideni) {
  static const char *const t[] = {"", "Pojišťovna", "IČL/IČP", "Středisko", "Pracoviště", "Odbornost"};
  return trideni >= 0 && trideni <= 5 ? QString::fromUtf8(t[trideni]) : QString();
}

QString TextNazvuTrideniPrehledu(int trideni) { return trideni == 2 ? QStringLiteral("Jméno/Název") : QStringLiteral("Název"); }

// Lists the groups in the order of their codes, the one without a code first. The progress
// callback is optional and gets the number of groups done and their total.
QList<TSkupinaPrehledu> SkupinyPrehledu(const QSqlDatabase &db, const THX_F_REP60_Nastaveni &n,
                                        const std::function<void(int, int)> &prubeh) {
  QList<TSkupinaPrehledu> v;
  // Without grouping there is just one group and the database is not asked; it is returned even
  // when the range holds no lines.
  if (n.trideni == 0) {
    v << TSkupinaPrehledu{QString(), QStringLiteral("Celé zařízení"), false};
    if (prubeh)
      prubeh(1, 1);
    return v;
  }
  TPodminky p;
  // The type is tested on `dok1`, the document that ldoklpo refers to, so the query below has to
  // join it.
  podminky(p, n, QStringLiteral("dok1.typdok"));
  // A group is made by the documents whose lines lie in the range, also those spanning it.
  p.pridej(QStringLiteral("(exists (select 1 from PojVykony vyk where vyk.rok = dok.rok and vyk.dokl = dok.dokl and %1 and "
                          "vyk.datVyk::date >= ? and vyk.datVyk::date <= ?) or exists (select 1 from PojLeciva lec where "
                          "lec.rok = dok.rok and lec.dokl = dok.dokl and %2 and lec.datLec::date >= ? and "
                          "lec.datLec::date <= ?))")
               .arg(PlatneRadky(QStringLiteral("vyk")), PlatneRadky(QStringLiteral("lec"))),
           {n.datumOd, n.datumDo, n.datumOd, n.datumDo});
  // The pair of dates was added twice because each of the two exists tests has its own question
  // marks.
  const TPodminka c = p.spoj();
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select distinct %1 from PojDoklady dok left join PojDoklady dok1 on dok1.rok = "
                                               "dok.rok and dok1.dokl = dok.ldoklpo where %2 order by 1 nulls first")
                                    .arg(sloupecSkupiny(n.trideni), c.sql),
                                c.hodnoty);
  QStringList kody;
  bool prazdna = false;
  while (q.next()) {
    const QString k = q.value(0).toString();
    // A null and an empty text are distinct to the database but both arrive here as an empty code.
    // Only the first is kept: null, '' and 'A1' give two groups.
    if (k.isEmpty()) {
      if (prazdna)
        continue;
      prazdna = true;
    }
    kody << k;
  }
  // The names are looked up only after all codes have been read, so that the progress can report
  // the total from the first step.
  for (int i = 0; i < kody.size(); ++i) {
    TSkupinaPrehledu s;
    s.kod = kody[i].left(10);
    s.prazdnyKod = kody[i].isEmpty();
    // The name is the one valid on the last day of the range; the group without a code gets a
    // fixed text instead of a lookup.
    s.nazev = s.prazdnyKod ? kNevyplneno : nazevSkupiny(db, n.trideni, kody[i], n.datumDo).left(50);
    v << s;
    if (prubeh)
      prubeh(i + 1, int(kody.size()));
  }
  return v;
}

// Adds the procedures first and then the materials to the same list. Fields that one kind does not
// have keep their default: procedures leave typKod empty, and materials leave the points at their
// initial value.
QList<TRadekPrehledu> RadkyPrehledu(const QSqlDatabase &db, const THX_F_REP60_Nastaveni &n, const TSkupinaPrehledu &skupina) {
  QList<TRadekPrehledu> v;
  TPodminky p;
  podminky(p, n, QStringLiteral("dok.typdok"));
  p.pridej(PlatneRadky(QStringLiteral("vyk")));
  p.pridej(QStringLiteral("(vyk.datVyk::date >= ? and vyk.datVyk::date <= ?)"), {n.datumOd, n.datumDo});
  p.pridej(podminkaSkupiny(n.trideni, skupina));
  TPodminka c = p.spoj();
  // The rate is applied to each line before summing, as the documents in one row may differ in it.
  // Lines of 100 and 50 points at rates 1.2 and 1.0 give 120 + 50 = 170, and a pma of 30 makes the
  // total 200. In PostgreSQL "offset 0" keeps the subquery from being merged into the sums, so the
  // rate function is not repeated in each of them.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select vyk.datVyk::date, kar.id, kar.prijmeni, kar.jmeno, dok.cisPojist, dok.kodpoj, vyk.kod, "
                     "coalesce(sum(vyk.pocet), 0), coalesce(sum(vyk.body), 0), coalesce(sum(vyk.body::numeric * saz.saz), 0)::text, "
                     "coalesce(sum(vyk.bodyCiste), 0), coalesce(sum(vyk.bodyCiste::numeric * saz.saz), 0)::text, "
                     "coalesce(sum(vyk.pma), 0)::text, "
                     "(coalesce(sum(vyk.body::numeric * saz.saz), 0) + coalesce(sum(vyk.pma), 0))::text "
                     "from PojVykony vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl "
                     "left join Kartoteka kar on kar.id = dok.pacId cross join lateral (select %1 as saz offset 0) saz where %2 "
                     "group by vyk.datVyk::date, kar.id, kar.prijmeni, kar.jmeno, dok.cisPojist, dok.kodpoj, vyk.kod")
          .arg(QLatin1String(kSazba), c.sql),
      c.hodnoty);
  while (q.next()) {
    TRadekPrehledu r;
    r.dat = q.value(0).toDate();
    r.id = q.value(1).toInt();
    r.priJm = jmeno(q.value(2), q.value(3));
    r.cisPojist = q.value(4).toString().left(10);
    r.kodPoj = q.value(5).toString().left(3);
    r.kod = q.value(6).toString().left(7);
    // Counts of procedures are rounded to whole numbers, unlike the quantities of materials below,
    // which may be fractions.
    r.mno = double(qRound64(q.value(7).toDouble()));
    r.body = q.value(8).toDouble();
    r.kc_body = penize(q.value(9));
    r.bodyCiste = q.value(10).toDouble();
    r.kc_bodyCiste = penize(q.value(11));
    r.pma = penize(q.value(12));
    // The database adds up this total from the unrounded sums; it covers body and pma, not
    // bodyCiste.
    r.celkemKc = penize(q.value(13));
    v << r;
  }
  // A fresh set of conditions is needed: this query knows the lines as `lec` instead of `vyk` and
  // tests the document type on the linked document.
  TPodminky m;
  podminky(m, n, QStringLiteral("dok1.typdok"));
  m.pridej(PlatneRadky(QStringLiteral("lec")));
  m.pridej(QStringLiteral("(lec.datLec::date >= ? and lec.datLec::date <= ?)"), {n.datumOd, n.datumDo});
  m.pridej(podminkaSkupiny(n.trideni, skupina));
  c = m.spoj();
  // A line not to be billed adds its quantity and no money, as in the results of codes.
  QSqlQuery z = hx::data::spust(
      db,
      QStringLiteral("select lec.datLec::date, kar.id, kar.prijmeni, kar.jmeno, dok.cisPojist, dok.kodpoj, lec.typKod, lec.kod, "
                     "coalesce(sum(lec.mno), 0), coalesce(sum(case when coalesce(lec.neuctovat, 0) = 0 then lec.cena else 0 end), 0)::text from PojLeciva lec join PojDoklady dok on "
                     "dok.rok = lec.rok and dok.dokl = lec.dokl left join PojDoklady dok1 on dok1.rok = dok.rok and "
                     "dok1.dokl = dok.ldoklpo left join Kartoteka kar on kar.id = dok.pacId where %1 group by "
                     "lec.datLec::date, kar.id, kar.prijmeni, kar.jmeno, dok.cisPojist, dok.kodpoj, lec.typKod, lec.kod")
          .arg(c.sql),
      c.hodnoty);
  while (z.next()) {
    TRadekPrehledu r;
    r.dat = z.value(0).toDate();
    r.id = z.value(1).toInt();
    r.priJm = jmeno(z.value(2), z.value(3));
    r.cisPojist = z.value(4).toString().left(10);
    r.kodPoj = z.value(5).toString().left(3);
    r.typKod = z.value(6).toString().left(1);
    r.kod = z.value(7).toString().left(7);
    r.mno = z.value(8).toDouble();
    r.zum = penize(z.value(9));
    // A material has no points, so its price is the whole amount of the row.
    r.celkemKc = r.zum;
    v << r;
  }
  // The Czech locale is set explicitly, so that the names of days do not depend on the settings of
  // the computer.
  const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
  // Must run before the sort, because the name of the code is the last sort key. The name is taken
  // as of the end of the range, even for lines from earlier days.
  for (TRadekPrehledu &r : v) {
    r.datNaz = cz.dayName(r.dat.dayOfWeek(), QLocale::LongFormat).left(10);
    r.nazev = NazevKodu(db, r.typKod, r.kod, n.datumDo).left(50);
  }
  // Sorts by day, patient, insurance number and then code. An empty typKod comes before a filled
  // one, so a patient's procedures for the day stand ahead of the materials. Rows equal in all the
  // keys keep the order in which they were read.
  std::stable_sort(v.begin(), v.end(), [](const TRadekPrehledu &a, const TRadekPrehledu &b) {
    // Both sides must list the same fields in the same order, otherwise the comparison is no valid
    // ordering for the sort.
    return std::tie(a.dat, a.priJm, a.cisPojist, a.typKod, a.kod, a.nazev) <
           std::tie(b.dat, b.priJm, b.cisPojist, b.typKod, b.kod, b.nazev);
  });
  return v;
}

// Follows the conditions of podminky, so a new condition there needs a line here for the printout
// to tell what was selected.
QString TextVyberuPrehledu(const THX_F_REP60_Nastaveni &n) {
  TTextVyberu r;
  // The format has no leading zeros: the first of March 2024 prints as 1.3.2024.
  r.radek(QStringLiteral("Výběr období: Datum - od: ") + n.datumOd.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(" do: ") +
           n.datumDo.toString(QStringLiteral("d.M.yyyy")));
  if (!n.dokladyPoj.isEmpty())
    r.radek(QStringLiteral("Výběr typů dokladů: ") + n.dokladyPoj.join(QStringLiteral(", ")));
  r.pravo("Výběr pracovišť dle oprávnění: ", "OPRPRAC");
  r.hodnota("Výběr pracovišť: ", n.pracoviste);
  r.pravo("Výběr ordinací dle oprávnění: ", "OPRORD");
  r.hodnota("Výběr pojišťoven: ", n.pojistovny);
  r.pravo("Výběr lékařů dle oprávnění: ", "OPRICP");
  r.hodnota("Výběr lékařů: ", n.lekari);
  r.pravo("Výběr středisek dle oprávnění: ", "OPRSTRED");
  r.hodnota("Výběr středisek: ", n.strediska);
  r.pravo("Výběr pomocných symbolů dle oprávnění: ", "OPRPSYM");
  r.pravo("Výběr odborností dle oprávnění: ", "OPRODB");
  r.hodnota("Výběr odborností: ", n.odbornosti);
  return r.text();
}

} // namespace hx::sestavy
