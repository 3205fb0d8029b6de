// The prescribed medicines overview.
#include "reports/predepsane_leky.h"

#include "core/data/HX_U_DM.h"
#include "reports/vysledky_kodu.h"

#include <QtSql/QSqlQuery>

#include <algorithm>

namespace hx::sestavy {

namespace {

// The numbers 1 to 5 pick the column that a group's code is read from, under the aliases that
// zdroj() sets up. Any other number, 0 included, gives an empty text, which podminky() takes as
// "no group condition".
QString sloupecSkupiny(int trideni) {
  switch (trideni) {
  case 1: return QStringLiteral("rec.kodPoj");
  case 2: return QStringLiteral("rec.icp");
  case 3: return QStringLiteral("rec.stred");
  case 4: return QStringLiteral("cisLek.kod_odb");
  case 5: return QStringLiteral("rec.pracoviste");
  default: return {};
  }
}

/// The prescriptions with their lines and the doctor's row valid on the prescription's own date.
QString zdroj(const QString &lek) {
  // The doctor's row is matched by day, both ends included, so the specialty is the one valid when
  // the prescription was written and not today's. The left join keeps a prescription whose doctor
  // has no valid row, and its cisLek columns are then NULL.
  return QStringLiteral(" from Recepty rec left join ReceptyLeky %1 on rec.id = %1.recId left join CisLekari cisLek on "
                        "rec.icp = cisLek.kod_icl and rec.datRecept::date >= cisLek.datz::date and "
                        "rec.datRecept::date <= cisLek.datu::date")
      .arg(lek);
}

// Builds the shared conditions of the three queries, so that the list of groups, their sums and
// their breakdown select the same lines. `lek` must be the alias given to zdroj() in the same
// statement. With a null `skupina` the whole selection is meant; otherwise it is narrowed to that
// one group.
TPodminka podminky(const THX_F_REP62_Nastaveni &n, const QString &lek, const TSouctyLeku *skupina) {
  TPodminky p;
  p.pridej(PlatneRadky(QStringLiteral("rec")));
  p.pridej(PodminkaRozsahuText(n.pojistovny, QStringLiteral("rec.kodPoj")));
  p.pridej(PodminkaRozsahuText(n.lekari, QStringLiteral("rec.icp")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), QStringLiteral("rec.icp")));
  p.pridej(PodminkaRozsahuText(n.strediska, QStringLiteral("rec.stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRSTRED"), QStringLiteral("rec.stred")));
  p.pridej(PodminkaRozsahuText(n.odbornosti, QStringLiteral("cisLek.kod_odb")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRODB"), QStringLiteral("cisLek.kod_odb")));
  p.pridej(PodminkaRozsahuText(n.pracoviste, QStringLiteral("rec.pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPRAC"), QStringLiteral("rec.pracoviste")));
  // The cast to a date drops the time of day, so prescriptions of the whole last day are included.
  p.pridej(QStringLiteral("(rec.datRecept::date >= ? and rec.datRecept::date <= ?)"), {n.datumOd, n.datumDo});
  // The lines come from a left join, so a prescription without lines has a NULL typKod here. This
  // condition drops it, together with lines of other types.
  p.pridej(QStringLiteral("((%1.typKod = '1') or (%1.typKod = '2'))").arg(lek));
  const QString c = sloupecSkupiny(n.trideni);
  if (skupina && !c.isEmpty()) {
    // A comparison with "=" never matches NULL, so the group of the missing code needs its own
    // condition. It takes NULL and the empty text together, just as SkupinyLeku() merges them into
    // one group.
    if (skupina->prazdnyKod)
      p.pridej(QStringLiteral("(%1 is null or %1 = '')").arg(c));
    else
      p.pridej(QStringLiteral("(%1 = ?)").arg(c), {skupina->kod});
  }
  // The values are bound by position, so each condition has to be added together with its own
  // values.
  return p.spoj();
}

// A value that cannot be turned into an amount counts as zero.
Currency penize(const QVariant &v) { return Currency::fromDouble(v.toDouble()).value_or(Currency()); }

// Names the group by its code on the day `den`. Doctors, centres and specialties have rows with a
// validity range, and where several cover the day the one that starts last wins; `den` is
// therefore bound twice. Insurers and workplaces are looked up by the code alone.
QString nazevSkupiny(const QSqlDatabase &db, int trideni, const QString &kod, const QDate &den) {
  const QString platny = QStringLiteral(" and datz::date <= ? and datu::date >= ? order by datz desc limit 1");
  switch (trideni) {
  case 1: return PrvniHodnota(db, QStringLiteral("select nazev from CisPojistovny where kodpoj = ? limit 1"), {kod});
  case 2: return PrvniHodnota(db, QStringLiteral("select naz from CisLekari where kod_icl = ?") + platny, {kod, den, den});
  case 3: return PrvniHodnota(db, QStringLiteral("select naz from CisStrediska where kod = ?") + platny, {kod, den, den});
  case 4: return PrvniHodnota(db, QStringLiteral("select naz from CisVZP_Odbornosti where kod = ?") + platny, {kod, den, den});
  case 5: return PrvniHodnota(db, QStringLiteral("select naz from CisPracoviste where kod = ? limit 1"), {kod});
  default: return {};
  }
}

} // namespace

// The position in the table is the grouping number that sloupecSkupiny() uses, so the two must be
// changed together. A number outside 0 to 5 gives an empty text.
QString TextTrideniLeku(int trideni) {
  static const char *const t[] = {"", "Pojišťovna", "IČL/IČP", "Středisko", "Odbornost", "Pracoviště"};
  return trideni >= 0 && trideni <= 5 ? QString::fromUtf8(t[trideni]) : QString();
}

QString TextNazvuTrideniLeku(int trideni) { return trideni == 2 ? QStringLiteral("Jméno/Název") : QStringLiteral("Název"); }

// Finds the groups first and leaves their sums at zero; SectiSkupinuLeku() then fills them one by
// one. `prubeh` may be empty; otherwise it gets the number of groups done and their total.
QList<TSouctyLeku> SkupinyLeku(const QSqlDatabase &db, const THX_F_REP62_Nastaveni &n,
                               const std::function<void(int, int)> &prubeh) {
  QList<TSouctyLeku> v;
  // Without grouping one group stands for everything and no query runs. Its code is empty but
  // prazdnyKod stays false; podminky() adds no group condition because the grouping has no column.
  if (n.trideni == 0) {
    TSouctyLeku s;
    s.nazev = QStringLiteral("Celé zařízení");
    v << s;
    if (prubeh)
      prubeh(1, 1);
    return v;
  }
  const TPodminka p = podminky(n, QStringLiteral("lek"), nullptr);
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select distinct %1 as kod").arg(sloupecSkupiny(n.trideni)) +
                                    zdroj(QStringLiteral("lek")) + QStringLiteral(" where ") + p.sql +
                                    QStringLiteral(" order by kod nulls first"),
                                p.hodnoty);
  QStringList kody;
  bool prazdna = false;
  while (q.next()) {
    const QString k = q.value(0).toString();
    // NULLs are sorted first, so the missing code leads the list. The rows NULL, '' and '111' give
    // two groups: the empty one and "111".
    if (k.isEmpty()) {
      // NULL and the empty text make one group.
      if (prazdna)
        continue;
      prazdna = true;
    }
    kody << k;
  }
  for (int i = 0; i < kody.size(); ++i) {
    TSouctyLeku s;
    s.kod = kody[i].left(10);
    s.prazdnyKod = kody[i].isEmpty();
    s.nazev = s.prazdnyKod ? kNevyplneno : nazevSkupiny(db, n.trideni, kody[i], n.datumDo).left(50);
    v << s;
    if (prubeh)
      prubeh(i + 1, int(kody.size()));
  }
  return v;
}

// Adds to the sums already in `s`, so a group must come in with zero sums, as SkupinyLeku()
// returns it; a second call would double them.
void SectiSkupinuLeku(const QSqlDatabase &db, const THX_F_REP62_Nastaveni &n, TSouctyLeku &s) {
  // Per prescription first: a prescription counts once however many lines it has.
  const TPodminka p = podminky(n, QStringLiteral("recLek"), &s);
  // The inner query makes one row per prescription and the outer one counts and sums those rows. A
  // prescription dispensed twice with lines of 100 and 50 gives 300 and counts as one. A missing
  // number of dispensings counts as 1, and coalesce turns the sum over no rows into 0.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select count(*), coalesce(sum(r.maxi), 0), coalesce(sum(r.mfc), 0) from (select rec.id, "
                     "sum(recLek.maxi * coalesce(rec.pocetVydani, 1)) as maxi, sum(recLek.mfc * coalesce(rec.pocetVydani, 1)) "
                     "as mfc") +
          zdroj(QStringLiteral("recLek")) + QStringLiteral(" where ") + p.sql + QStringLiteral(" group by rec.id) r"),
      p.hodnoty);
  if (q.next()) {
    s.pocRec += q.value(0).toInt();
    s.maxi += penize(q.value(1));
    s.mfc += penize(q.value(2));
  }
}

// Uses the same conditions as SectiSkupinuLeku() but groups by type and code, so one prescription
// can add to several rows. The number of prescriptions is therefore left at 0 here.
QList<TSouctyLeku> KodySkupinyLeku(const QSqlDatabase &db, const THX_F_REP62_Nastaveni &n, const TSouctyLeku &skupina) {
  QList<TSouctyLeku> v;
  const TPodminka p = podminky(n, QStringLiteral("recLek"), &skupina);
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select recLek.typKod, recLek.kod, coalesce(sum(recLek.poc * coalesce(rec.pocetVydani, 1)), 0), "
                     "coalesce(sum(recLek.maxi * coalesce(rec.pocetVydani, 1)), 0), "
                     "coalesce(sum(recLek.mfc * coalesce(rec.pocetVydani, 1)), 0)") +
          zdroj(QStringLiteral("recLek")) + QStringLiteral(" where ") + p.sql +
          QStringLiteral(" group by recLek.typKod, recLek.kod order by 1, 2"),
      p.hodnoty);
  while (q.next()) {
    TSouctyLeku s;
    s.typKod = q.value(0).toString().left(1);
    s.kod = q.value(1).toString().left(7);
    s.mno = q.value(2).toDouble();
    s.maxi = penize(q.value(3));
    s.mfc = penize(q.value(4));
    v << s;
  }
  for (TSouctyLeku &s : v)
    s.nazev = NazevKodu(db, s.typKod, s.kod, n.datumDo).left(50);
  // The names are known only after the lookup above, so the final order is made here and not in
  // the query. QString compares by character codes and not by the Czech alphabet, so a name
  // starting with "Č" comes after one starting with "Z".
  std::stable_sort(v.begin(), v.end(), [](const TSouctyLeku &a, const TSouctyLeku &b) {
    return std::tie(a.typKod, a.nazev, a.kod) < std::tie(b.typKod, b.nazev, b.kod);
  });
  return v;
}

// Describes the same period, ranges and data rights that podminky() turns into conditions; a new
// condition has to be added in both places for the printed text to match the figures.
QString TextVyberuLeku(const THX_F_REP62_Nastaveni &n) {
  TTextVyberu r;
  r.radek(QStringLiteral("Výběr období: Datum - od: ") + n.datumOd.toString(QStringLiteral("d.M.yyyy")) +
          QStringLiteral(" do: ") + n.datumDo.toString(QStringLiteral("d.M.yyyy")));
  r.pravo("Výběr pracovišť dle oprávnění: ", "OPRPRAC");
  r.hodnota("Výběr pracovišť: ", n.pracoviste);
  r.hodnota("Výběr pojišťoven: ", n.pojistovny);
  r.pravo("Výběr lékařů dle oprávnění: ", "OPRICP");
  r.hodnota("Výběr lékařů: ", n.lekari);
  r.pravo("Výběr středisek dle oprávnění: ", "OPRSTRED");
  r.hodnota("Výběr středisek: ", n.strediska);
  r.pravo("Výběr odborností dle oprávnění: ", "OPRODB");
  r.hodnota("Výběr odborností: ", n.odbornosti);
  return r.text();
}

} // namespace hx::sestavy
