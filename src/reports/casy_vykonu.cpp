// The procedure times overview.
#include "reports/casy_vykonu.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

namespace hx::sestavy {

namespace {
// Lets the database compute procedure times per group, day and code, and puts the conditions into
// words for the printout. DotazCasuVykonu builds the query, CasyVykonu runs it and reads the
// columns by position, and ParametryCasuVykonu describes the same settings. The query and the
// captions pick the same row of one grouping table, so the column headings match what the rows are
// grouped by.
struct TTrideni {
  // The first three are pieces of SQL: the group's expression, its name and the join that supplies
  // the name. A join that is not empty must end with a space, because "where" follows it directly.
  // The last two are captions.
  const char *kod, *naz, *join, *titulek, *textTrideni;
};
// The group columns, the codebook that names the group (valid on the line's date), and the captions.
const TTrideni kTrideni[] = {
    {"''", "'Celé zařízení'", "", "", "Název"},
    {"dok.kodPoj", "cisPoj.nazev", "left join CisPojistovny cisPoj on cisPoj.kodpoj = dok.kodPoj ", "Pojišťovna", "Název"},
    {"dok.icp", "cisLek.naz",
     "left join CisLekari cisLek on cisLek.kod_icl = dok.icp and cisLek.datz::date <= vyk.datVyk::date and "
     "cisLek.datu::date >= vyk.datVyk::date ",
     "IČL/IČP", "Jméno/Název"},
    {"dok.stred", "cisVar.naz",
     "left join CisStrediska cisVar on cisVar.kod = dok.stred and cisVar.datz::date <= vyk.datVyk::date and "
     "cisVar.datu::date >= vyk.datVyk::date ",
     "Středisko", "Název"},
    {"dok.odb", "cisOdb.naz",
     "left join CisVZP_Odbornosti cisOdb on cisOdb.kod = dok.odb and cisOdb.datz::date <= vyk.datVyk::date and "
     "cisOdb.datu::date >= vyk.datVyk::date ",
     "Odbornost", "Název"},
    {"(lpad(dok.rok::text, 4, '0') || '/' || lpad(dok.mesic::text, 2, '0'))", "''", "", "Období", ""},
};
// The position in the table is the value of `trideni` in the settings, so the order of the rows
// must not change. Values outside the table are clamped: -1 gives the whole facility and 9 gives
// the billing month.
const TTrideni &trideni(qint32 t) { return kTrideni[qBound(0, t, 5)]; }
} // namespace

// Works in two layers: the inner select gives one row for each billed line with its group and
// minutes, the outer one sums them by group, day and code.
TPodminka DotazCasuVykonu(const THX_F_REP70_Nastaveni &n) {
  TPodminky c;
  c.pridej(PlatneRadky(QStringLiteral("dok")));
  c.pridej(PlatneRadky(QStringLiteral("vyk")));
  c.pridej(PodminkaSeznamu(n.dokladyPoj, QStringLiteral("dok.typDok")));
  c.pridej(PodminkaRozsahuText(n.pojistovny, QStringLiteral("dok.kodPoj")));
  // For doctors, centres and specialties the user's selection and the data right are separate
  // conditions on the same column; dropping the right would show more than the user may see.
  c.pridej(PodminkaRozsahuText(n.lekari, QStringLiteral("dok.icp")));
  c.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), QStringLiteral("dok.icp")));
  c.pridej(PodminkaRozsahuText(n.strediska, QStringLiteral("dok.stred")));
  c.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRSTRED"), QStringLiteral("dok.stred")));
  c.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPSYM"), QStringLiteral("dok.psymbol")));
  c.pridej(PodminkaRozsahuText(n.odbornosti, QStringLiteral("dok.odb")));
  c.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRODB"), QStringLiteral("dok.odb")));
  c.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPRAC"), QStringLiteral("dok.pracoviste")));
  c.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRORD"), QStringLiteral("dok.ordinace")));
  // The billing period goes by the document's year and months, whatever the date of the procedure;
  // the other choice goes by the procedure's own date, with both ends included. The casts turn the
  // small integer types into plain int for binding.
  if (n.typ_vyberObdobi == 0)
    c.pridej(QStringLiteral("(dok.rok = ? and dok.mesic >= ? and dok.mesic <= ?)"), {int(n.rok), int(n.mesicOd), int(n.mesicDo)});
  else
    c.pridej(QStringLiteral("(vyk.datVyk::date >= ? and vyk.datVyk::date <= ?)"), {n.datumOd, n.datumDo});
  const TPodminka w = c.spoj();
  // The row supplies the group's SQL to the inner select below. A line with a count of 3 and a
  // duration of 20 minutes gives 60 minutes there. When printing by days, a day with three codes
  // in a group gets the marks 1, 0, 0, whose sum counts it as one day.
  const TTrideni &t = trideni(n.trideni);
  // A procedure without a duration, or without a codebook row on its date, counts as zero minutes.
  const QString vnitrni =
      QStringLiteral("select %1 as triKod, %2 as triNaz, vyk.datVyk::date as datVyk, vyk.kod as kod, vyk.pocet as pocet, "
                     "cisVyk.naz as naz, (coalesce(cisVyk.tvy, 0) * coalesce(vyk.pocet, 0)) as tvy, "
                     "(coalesce(cisVyk.ctn, 0) * coalesce(vyk.pocet, 0)) as ctn from PojVykony vyk "
                     "left join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl "
                     "left join CisVZP_Vykony cisVyk on cisVyk.kod = vyk.kod and cisVyk.datz::date <= vyk.datVyk::date and "
                     "cisVyk.datu::date >= vyk.datVyk::date %3where %4")
          .arg(QString::fromUtf8(t.kod), QString::fromUtf8(t.naz), QString::fromUtf8(t.join), w.sql);
  // `novyDen` marks one row of each day of a group: the printout counts the days it lists by their sum.
  const QString sql =
      QStringLiteral("select triKod, triNaz, datVyk, kod, naz, sum(pocet) as pocet, round(sum(tvy)::numeric, 1) as tvy, "
                     "round(sum(ctn)::numeric, 1) as ctn, %3 as novyDen from (%1) v "
                     "group by triKod, triNaz, datVyk, kod, naz order by %2")
          .arg(vnitrni, n.tiskPoDnech ? QStringLiteral("triKod, datVyk, kod, naz") : QStringLiteral("triKod, kod, naz, datVyk"),
               n.tiskPoDnech ? QStringLiteral("case when row_number() over (partition by triKod, datVyk order by kod, naz) = 1 "
                                              "then 1 else 0 end")
                             : QStringLiteral("0"));
  // The question marks stand only in the where part, as the texts of the grouping table hold none;
  // the values therefore fit in the order in which the conditions were added.
  return {sql, w.hodnoty};
}

// Returns the rows in the order of the query, which depends on tiskPoDnech: day before code, or
// code before day.
QList<TCasVykonu> CasyVykonu(const QSqlDatabase &db, const THX_F_REP70_Nastaveni &n) {
  const TPodminka d = DotazCasuVykonu(n);
  QSqlQuery q = hx::data::spust(db, d.sql, d.hodnoty);
  QList<TCasVykonu> v;
  // The positions follow the outer select, where the date is column 2, ahead of the code and its
  // name, while the record has it after them. The day mark in column 8 is not read here. A change
  // to the select list must be carried over to these numbers.
  while (q.next())
    v << TCasVykonu{q.value(0).toString(), q.value(1).toString(), q.value(3).toString(), q.value(4).toString(),
                    q.value(2).toDate(),   q.value(5).toInt(),    q.value(6).toDouble(), q.value(7).toDouble()};
  return v;
}

// With `trideni` 2 the parameters hold KodTrideni "2", Trideni "IČL/IČP" and TextTrideni
// "Jméno/Název". The captions come from the same table row as the SQL of the query.
QMap<QString, QVariant> ParametryCasuVykonu(const THX_F_REP70_Nastaveni &n) {
  // The flags are passed as the texts "true" and "false", not as logical values.
  auto pravda = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
  const TTrideni &t = trideni(n.trideni);
  TTextVyberu v;
  // Branches on the same setting as the query, so the printed period is the one that was really
  // used: either the year with its months or the two dates.
  if (n.typ_vyberObdobi == 0)
    v.radek(QStringLiteral("Výběr období: Rok: %1 Měsíc - od: %2 do: %3").arg(n.rok).arg(n.mesicOd).arg(n.mesicDo));
  else
    v.radek(QStringLiteral("Výběr období: Datum - od: %1 do: %2")
                .arg(FormatujDatum(TDateTime::fromDate(n.datumOd)), FormatujDatum(TDateTime::fromDate(n.datumDo))));
  v.hodnota("Výběr typů dokladů: ", n.dokladyPoj.join(QStringLiteral(", ")));
  // The limits from the user's rights get lines of their own beside the chosen values, so the
  // reader can tell why the report covers less than was selected.
  v.pravo("Výběr pracovišť dle oprávnění: ", "OPRPRAC");
  v.pravo("Výběr ordinací dle oprávnění: ", "OPRORD");
  v.hodnota("Výběr pojišťoven: ", n.pojistovny);
  v.pravo("Výběr lékařů dle oprávnění: ", "OPRICP");
  v.hodnota("Výběr lékařů: ", n.lekari);
  v.pravo("Výběr středisek dle oprávnění: ", "OPRSTRED");
  v.hodnota("Výběr středisek: ", n.strediska);
  v.pravo("Výběr pomocných symbolů dle oprávnění: ", "OPRPSYM");
  v.pravo("Výběr odborností dle oprávnění: ", "OPRODB");
  v.hodnota("Výběr odborností: ", n.odbornosti);
  return {{QStringLiteral("KodTrideni"), QString::number(n.trideni)},
          {QStringLiteral("Trideni"), QString::fromUtf8(t.titulek)},
          {QStringLiteral("TextTrideni"), QString::fromUtf8(t.textTrideni)},
          {QStringLiteral("tiskPoDnech"), pravda(n.tiskPoDnech)},
          {QStringLiteral("sestavaSKody"), pravda(n.sestavaSKody)},
          {QStringLiteral("TiskVyberu"), pravda(n.tiskVyberu)},
          {QStringLiteral("TextVybery"), v.text()}};
}

} // namespace hx::sestavy
