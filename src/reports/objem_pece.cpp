// The volume of requested care.
#include "reports/objem_pece.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

namespace hx::sestavy {

namespace {

// Finds who requested care in one billing month, sums what each of them requested and lists the
// procedure codes behind it. ZadateleObjemu comes first: it yields the requesters with their kind,
// key and name, and its TZadatel rows are then passed to SectiZadatele for points and money and to
// KodyZadatele for the codes. The three queries share the document conditions built here, so they
// look at the same documents. The kind and key of a TZadatel decide through zadatele() which
// documents belong to it, so both must stay as ZadateleObjemu set them.
TPodminka spolecne(const TPodminkyObjemu &p) {
  TPodminky c;
  c.pridej(QStringLiteral("((dok.neplatny is null) or (dok.neplatny != 1))"));
  // Values are bound by position, so each condition must carry as many values as it has question
  // marks, in the same order.
  c.pridej(QStringLiteral("(dok.rok = ? and dok.mesic = ?)"), {int(p.Rok), int(p.Mesic)});
  c.pridej(PodminkaRozsahuText(p.Lekari, QStringLiteral("dok.icp")));
  for (const TDatovePravo &d : kDatovaPrava)
    c.pridej(PodminkaDatovehoPrava(QLatin1String(d.kod), QLatin1String(d.sloupec)));
  return c.spoj();
}

// Narrows the query to one requester. When centres are reported too (TypZad 1), a document with a
// centre belongs to the centre alone, so the doctor gets only those without one; otherwise its
// points would be counted twice. With TypZad 0 the doctor gets all of his documents, with a centre
// or not.
TPodminka zadatele(const TPodminkyObjemu &p, const TZadatel &z) {
  if (z.typ == 1)
    return {QStringLiteral("(dok.stredZad = ?)"), {z.zadatel}};
  if (p.TypZad == 1)
    return {QStringLiteral("(dok.icpZad = ? and dok.stredZad is null)"), {z.zadatel}};
  return {QStringLiteral("(dok.icpZad = ?)"), {z.zadatel}};
}

// Distinct values of one column, sorted. The column and `navic` go into the SQL as plain text, so
// they must be constants of the code; user values travel in c.hodnoty. The three-argument arg()
// replaces in one pass, so a percent sign inside c.sql is not taken for a placeholder.
QStringList kody(const QSqlDatabase &db, const QString &sloupec, const TPodminka &c, const QString &navic) {
  QStringList v;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select distinct %1 from PojDoklady dok where %2%3 order by 1")
                                        .arg(sloupec, c.sql, navic),
                                c.hodnoty);
  while (q.next())
    v << q.value(0).toString();
  return v;
}

} // namespace

QList<TZadatel> ZadateleObjemu(const QSqlDatabase &db, const TPodminkyObjemu &p, const std::function<void(int, int)> &prubeh) {
  const TPodminka c = spolecne(p);
  QList<TZadatel> v;
  // For Rok 2024 and Mesic 2 this is 29 February 2024.
  const QDate den = p.DatumUctovani();
  // Follows a condition with one placeholder, hence the bound values code, day, day. Of several
  // rows valid on the day the one that began last gives the name.
  const QString platny = QStringLiteral(" and datz::date <= ? and datu::date >= ? order by datz desc limit 1");
  auto pridej = [&](qint16 typ, const QStringList &k) {
    for (int i = 0; i < k.size(); ++i) {
      TZadatel z;
      z.typ = typ;
      // KodyZadatele cuts its keys to the same eight characters, so the keys of both lists compare
      // equal.
      z.zadatel = k[i].left(8);
      if (typ == 1) {
        z.naz = PrvniHodnota(db, QStringLiteral("select naz from CisZadatele where kod_var = ?") + platny, {k[i], den, den});
      } else {
        z.naz = PrvniHodnota(db, QStringLiteral("select naz from CisZadatele where kod_icl = ?") + platny, {k[i], den, den});
        // A doctor missing among the requesters, or there without a name, is looked up among the
        // doctors.
        if (z.naz.isEmpty())
          z.naz = PrvniHodnota(db, QStringLiteral("select naz from CisLekari where kod_icl = ?") + platny, {k[i], den, den});
      }
      z.naz = z.naz.left(40);
      v << z;
      // Progress runs within one kind: with centres and doctors it starts again from 1 for the
      // doctors.
      if (prubeh)
        prubeh(i + 1, int(k.size()));
    }
  };
  if (p.TypZad == 1) {
    pridej(1, kody(db, QStringLiteral("dok.stredZad"), c, QStringLiteral(" and dok.stredZad is not null")));
    // The comparison with an empty text also drops null, since null compares as unknown.
    pridej(2, kody(db, QStringLiteral("dok.icpZad"), c, QStringLiteral(" and dok.stredZad is null and dok.icpZad <> ''")));
  } else {
    // A document that no one requested is no requested care.
    pridej(2, kody(db, QStringLiteral("dok.icpZad"), c, QStringLiteral(" and dok.icpZad <> ''")));
  }
  return v;
}

void SectiZadatele(const QSqlDatabase &db, const TPodminkyObjemu &p, TZadatel &z) {
  TPodminky c;
  c.pridej(spolecne(p));
  c.pridej(QStringLiteral("((vyk.neplatny is null) or (vyk.neplatny != 1))"));
  c.pridej(zadatele(p, z));
  const TPodminka w = c.spoj();
  // The rates depend on the document, so each line is multiplied before summing. The offset 0
  // keeps PostgreSQL from merging the rate subquery into the outer query. Money is summed as
  // numeric and read as text, so it never passes through a double.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select coalesce(sum(vyk.body), 0), coalesce(sum(vyk.body::numeric * s.saz), 0)::text, "
                     "coalesce(sum(vyk.bodyCiste), 0), coalesce(sum(vyk.bodyCiste::numeric * s.provize), 0)::text "
                     "from PojVykony vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl "
                     "cross join lateral (select GetSaz_CisSazby(dok.kodpoj, dok.icp, dok.odb, dok.typdok, dok.maxDat, "
                     "'sazBod') as saz, GetSaz_CisSazby(dok.kodpoj, dok.icp, dok.odb, dok.typdok, dok.maxDat, "
                     "'sazBodProvize') as provize offset 0) s where ") +
          w.sql,
      w.hodnoty);
  // An aggregate without grouping returns one row even when nothing matches, and coalesce turns
  // its nulls into zeros.
  if (q.next()) {
    z.body = q.value(0).toDouble();
    z.kc_body = Currency::parse(q.value(1).toString(), QLatin1Char('.')).value_or(Currency());
    z.bodyCiste = q.value(2).toDouble();
    z.kc_bodyCiste = Currency::parse(q.value(3).toString(), QLatin1Char('.')).value_or(Currency());
  }
}

QList<TKodZadatele> KodyZadatele(const QSqlDatabase &db, const TPodminkyObjemu &p, const TZadatel &z) {
  TPodminky c;
  c.pridej(spolecne(p));
  c.pridej(QStringLiteral("((vyk.neplatny is null) or (vyk.neplatny != 1))"));
  c.pridej(zadatele(p, z));
  // Keeps the codebook rows valid at the month's end; without it a code with several validity rows
  // would join its lines several times and multiply the count. A code with no valid row drops out
  // of this list, though SectiZadatele still sums its points.
  c.pridej(QStringLiteral("(cis.datz::date <= ? and cis.datu::date >= ?)"), {p.DatumUctovani(), p.DatumUctovani()});
  const TPodminka w = c.spoj();
  // Must follow the same choice by kind as zadatele().
  const QString sloupec = z.typ == 1 ? QStringLiteral("dok.stredZad") : QStringLiteral("dok.icpZad");
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select %1, vyk.kod, cis.naz, coalesce(sum(vyk.pocet), 0) from PojVykony vyk "
                                               "join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl join "
                                               "CisVZP_Vykony cis on cis.kod = vyk.kod where %2 group by %1, vyk.kod, cis.naz "
                                               "order by %1, vyk.kod")
                                    .arg(sloupec, w.sql),
                                w.hodnoty);
  QList<TKodZadatele> v;
  while (q.next())
    v << TKodZadatele{q.value(0).toString().left(8), q.value(1).toString().left(5), q.value(2).toString(), q.value(3).toInt()};
  return v;
}

} // namespace hx::sestavy
