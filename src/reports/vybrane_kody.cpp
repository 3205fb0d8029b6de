// The billed lines of chosen code kinds and codes, and the billed dental material by patient.
#include "reports/vybrane_kody.h"

#include "core/data/HX_U_DM.h"
#include "reports/vybrane_leky.h"
#include "reports/vysledky_kodu.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtSql/QSqlQuery>

namespace hx::sestavy {

namespace {

/// The group code and the join that names it on the line's date; each join gives at most one row, so that a
/// line is listed once even where a codebook holds overlapping rows of a code.
struct TSkupina {
  // A column with its table alias, such as rad.icp. Empty means no grouping, and then spojeni is
  // empty too, so callers test kod alone.
  QString kod;
  // The text starts with a space and calls its row tri, so callers append it straight to their
  // from clause and select tri.naz.
  QString spojeni;
};

// Both a and datum are pasted into the SQL as text, so they must be fixed expressions and not user
// input. The alias a must offer kodPoj, icp, stred and pracoviste; the callers pass rad with
// rad.dat, and dok with lec.datLec.
TSkupina skupina(int trideni, const QString &a, const QString &datum) {
  // Both ends of the validity are inclusive, and the latest start wins. With one row valid for
  // 2020 to 2030 and another for 2023 only, a line of 5 May 2023 takes the name from the second.
  const QString platny = QStringLiteral(" and t.datz::date <= %1::date and %1::date <= t.datu::date order by t.datz desc").arg(datum);
  switch (trideni) {
  case 1:
    // Insurers are looked up without the line's date, and the lowest id wins among equal codes.
    // The column nazev is renamed to naz because the callers read tri.naz for every grouping.
    return {a + QStringLiteral(".kodPoj"), QStringLiteral(" left join lateral (select t.nazev as naz from CisPojistovny t "
                                                          "where t.kodpoj = %1.kodPoj order by t.id limit 1) tri on true")
                                                .arg(a)};
  case 2:
    return {a + QStringLiteral(".icp"),
            QStringLiteral(" left join lateral (select t.naz from CisLekari t where t.kod_icl = %1.icp").arg(a) + platny +
                QStringLiteral(" limit 1) tri on true")};
  case 3:
    return {a + QStringLiteral(".stred"),
            QStringLiteral(" left join lateral (select t.naz from CisStrediska t where t.kod = %1.stred").arg(a) + platny +
                QStringLiteral(" limit 1) tri on true")};
  case 4:
    return {a + QStringLiteral(".pracoviste"), QStringLiteral(" left join lateral (select t.naz from CisPracoviste t "
                                                              "where t.kod = %1.pracoviste limit 1) tri on true")
                                                   .arg(a)};
  // Zero and any number outside 1 to 4 give an empty group, which the callers treat as the whole
  // practice.
  default: return {};
  }
}

// The missing group is tested first, because the code is then empty as well and would otherwise be
// shown as not filled in. A filled code with no matching codebook row gives an empty name.
QString nazevSkupiny(const TSkupina &s, const QString &kod, const QString &nazev, int sirka) {
  if (s.kod.isEmpty())
    return QStringLiteral("Celé zařízení");
  return kod.isEmpty() ? kNevyplneno : nazev.left(sirka);
}

// A database null reads as 0.0; a number that fromDouble() refuses becomes a default Currency, so
// one bad amount does not stop the report.
Currency penize(const QVariant &v) { return Currency::fromDouble(v.toDouble()).value_or(Currency()); }

/// The name valid on the line's date from the codebook sources of a kind.
QString nazevKodu(const char *typ, const char *kod, const char *datum) {
  // This is a scalar subquery for the select list: with no valid codebook row it yields null and
  // the line still stays in the report. typ goes in as a quoted literal, while kod and datum are
  // column expressions evaluated for each line.
  return QStringLiteral("(select z.naz from V_CisVZP_Zdroje z where z.typKod = '%1' and z.kod = %2 and z.datz::date <= "
                        "%3::date and %3::date <= z.datu::date order by z.datz desc limit 1)")
      .arg(QLatin1String(typ), QLatin1String(kod), QLatin1String(datum));
}

// Every select of the union starts with these document columns in the same order. The outer query
// sees them as rad.icp, rad.stred and so on, which the conditions, the grouping and the patient
// join rely on.
const char *const kHlavicka = "dok.pracoviste, dok.ordinace, dok.kodpoj as kodPoj, dok.stred, dok.psymbol, dok.icp, dok.pacId";

// Call this only after the names, titles, rodCis and cisPojist are set, since all three texts are
// built from them. The numbers are formatted by RodneCisloSPomlckou(), which returns an empty text
// for six characters or fewer.
void doplnPacienta(TRadekUctovanehoKodu &r) {
  r.pacient = SestavJmeno(r.titul, r.prijmeni, r.jmeno, r.titulZa).left(50);
  r.rodCisTxt = RodneCisloSPomlckou(r.rodCis);
  r.cisPojistTxt = RodneCisloSPomlckou(r.cisPojist);
}

// The lines of the eight kinds as one select each, and the period's bounds of each into hodnoty.
QStringList castiRadku(const THX_F_REP76_Nastaveni &n, QVariantList &hodnoty) {
  // The eight kinds of lines, each valid line of a valid document within the period.
  struct Cast {
    // Each member is a piece of SQL placed into the common select. typKodTri exists for ordering:
    // sorted by typKod the letters would put DOP before VYK, while 1 and 2 keep procedures first.
    // The selects through PojVykony05 and PojVykony36 add insured persons listed under a document
    // without a patient, leaving out the number already on the document so that the same person is
    // not listed twice.
    const char *typKod, *typKodTri, *zdroj, *podminka, *cisPojist, *datum, *kod, *mno, *body, *cena;
  } const casti[] = {
      {"VYK", "1", " from PojVykony vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl",
       "dok.typdok in ('01', '01s', '05', '06') and coalesce(dok.cispojist, '') <> ''", "dok.cispojist", "vyk.datVyk",
       "vyk.kod", "vyk.pocet", "vyk.body", "vyk.pma"},
      {"DOP", "2", " from PojVykony vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl",
       "dok.typdok in ('34', '36') and coalesce(dok.cispojist, '') <> ''", "dok.cispojist", "vyk.datVyk", "vyk.kod",
       "vyk.pocet", "vyk.body", "vyk.pma"},
      {"VYK", "1",
       " from PojVykony05 p join PojVykony vyk on vyk.id = p.idVyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl "
       "= vyk.dokl",
       "dok.typdok = '05' and coalesce(dok.pacId, 0) = 0 and coalesce(p.cisPojist, '') <> coalesce(dok.cispojist, '')",
       "p.cisPojist", "vyk.datVyk", "vyk.kod", "vyk.pocet", "vyk.body", "vyk.pma"},
      {"DOP", "2",
       " from PojVykony36 p join PojVykony vyk on vyk.id = p.idVyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl "
       "= vyk.dokl",
       "dok.typdok = '36' and coalesce(dok.pacId, 0) = 0 and coalesce(p.cisPojist, '') <> coalesce(dok.cispojist, '')",
       "p.cisPojist", "vyk.datVyk", "vyk.kod", "vyk.pocet", "vyk.body", "vyk.pma"},
      {"HVL", "3", " from PojLeciva vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl",
       "dok.typdok in ('03', '03s') and vyk.typKod = '1'", "dok.cispojist", "vyk.datLec", "vyk.kod", "vyk.mno", "0",
       "vyk.cena"},
      {"IVL", "4", " from PojLeciva vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl",
       "dok.typdok in ('03', '03s') and vyk.typKod = '2'", "dok.cispojist", "vyk.datLec", "vyk.kod", "vyk.mno", "0",
       "vyk.cena"},
      {"PZT", "5", " from PojLeciva vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl",
       "dok.typdok in ('03', '03s', '12', '14') and vyk.typKod = '3'", "dok.cispojist", "vyk.datLec", "vyk.kod", "vyk.mno",
       "0", "vyk.cena"},
      {"STO", "6", " from PojLeciva vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl",
       "dok.typdok in ('03', '03s') and vyk.typKod in ('4', '5')", "dok.cispojist", "vyk.datLec", "vyk.kod", "vyk.mno",
       "0", "vyk.cena"},
  };
  QStringList vnitrni;
  for (const Cast &c : casti) {
    // All selects must agree in column count and types for the union, hence the casts; medicines
    // and material give 0 points. Nine values are filled in at once and the tenth, the price, by a
    // second arg() call, because one call takes at most nine strings.
    vnitrni << QStringLiteral("select %1, %2 as cisPojist, '%3'::text as typKod, '%4'::text as typKodTri, %5 as kod, %6 "
                              "as naz, %7 as dat, %8::double precision as mno, %9::double precision as body, %10::numeric "
                              "as cena")
                       .arg(QLatin1String(kHlavicka), QLatin1String(c.cisPojist), QLatin1String(c.typKod),
                            QLatin1String(c.typKodTri), QLatin1String(c.kod),
                            nazevKodu(c.typKod, c.kod, c.datum), QLatin1String(c.datum), QLatin1String(c.mno),
                            QLatin1String(c.body))
                       .arg(QLatin1String(c.cena)) +
                   QLatin1String(c.zdroj) + QStringLiteral(" where ") + QLatin1String(c.podminka) +
                   QStringLiteral(" and coalesce(dok.neplatny, 0) = 0 and coalesce(vyk.neplatny, 0) = 0 and %1::date >= ? "
                                  "and %1::date <= ?")
                       .arg(QLatin1String(c.datum));
    // The bounds are added once for each select, in the order of the selects, because the
    // placeholders are positional. Eight selects give sixteen values, from, to, from, to and so
    // on.
    hodnoty << n.datumOd << n.datumDo;
  }
  return vnitrni;
}

// The chosen insurers, doctors, centres, symbols and workplaces with the user's data rights, and the chosen kinds
// of codes.
TPodminka podminkyRadku(const THX_F_REP76_Nastaveni &n) {
  // The conditions refer to rad, the result of the whole union, so they are written once and hold
  // for every kind of line. A column used here must therefore be among those the inner selects
  // return.
  TPodminky p;
  p.pridej(PodminkaRozsahuText(n.pojistovny, QStringLiteral("rad.kodPoj")));
  p.pridej(PodminkaRozsahuText(n.lekari, QStringLiteral("rad.icp")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), QStringLiteral("rad.icp")));
  p.pridej(PodminkaRozsahuText(n.strediska, QStringLiteral("rad.stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRSTRED"), QStringLiteral("rad.stred")));
  p.pridej(PodminkaRozsahuText(n.psymboly, QStringLiteral("rad.psymbol")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPSYM"), QStringLiteral("rad.psymbol")));
  p.pridej(PodminkaRozsahuText(n.pracoviste, QStringLiteral("rad.pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPRAC"), QStringLiteral("rad.pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRORD"), QStringLiteral("rad.ordinace")));
  // A line has just one typKod, so the chosen kinds are alternatives to each other. They are
  // gathered separately and then added as one condition beside the others.
  TPodminky druhy;
  const auto druh = [&druhy](bool zahrnout, const char *typ, const QString &kody) {
    if (!zahrnout)
      return;
    // The kind and its codes belong together: a code range typed for procedures must not restrict
    // the medicines, which may be chosen with a range of their own.
    TPodminky d;
    d.pridej(QStringLiteral("rad.typKod = '%1'").arg(QLatin1String(typ)));
    d.pridej(PodminkaRozsahuText(kody, QStringLiteral("rad.kod")));
    druhy.pridej(d.spoj());
  };
  // These kind names must match the typKod literals in castiRadku(); a name that no select
  // produces would find no lines.
  druh(n.vykony, "VYK", n.kodyVykony);
  druh(n.doprava, "DOP", n.kodyDoprava);
  druh(n.hvlp, "HVL", n.kodyHvlp);
  druh(n.ivlp, "IVL", n.kodyIvlp);
  druh(n.pzt, "PZT", n.kodyPzt);
  druh(n.sto, "STO", n.kodySto);
  p.pridej(druhy.spoj(1));
  return p.spoj();
}

// A line of the result as read, the patient's name and numbers made.
TRadekUctovanehoKodu radekKodu(const QSqlQuery &q, const TSkupina &s) {
  // Values are read by position, so the indexes 0 to 15 must follow the select list in
  // RadkyVybranychKodu(). Inserting a column there shifts everything after it. Texts are cut to
  // fixed lengths here, for instance a group name to 30 characters.
  TRadekUctovanehoKodu r;
  r.kodTri = q.value(0).toString().left(8);
  r.nazTri = nazevSkupiny(s, r.kodTri, q.value(1).toString(), 30);
  r.dat = q.value(2).toDateTime();
  r.cisPojist = q.value(3).toString().left(11);
  r.typKod = q.value(4).toString();
  r.typKodTri = q.value(5).toString();
  r.kod = q.value(6).toString().left(7);
  r.naz = q.value(7).toString().left(100);
  r.mno = q.value(8).toDouble();
  r.body = q.value(9).toDouble();
  r.cena = penize(q.value(10));
  r.prijmeni = q.value(11).toString().left(30);
  r.jmeno = q.value(12).toString().left(24);
  r.titul = q.value(13).toString().left(10);
  r.titulZa = q.value(14).toString().left(10);
  r.rodCis = q.value(15).toString().left(10);
  doplnPacienta(r);
  return r;
}

} // namespace

QString TextTrideniUctovanychKodu(int trideni) {
  static const char *const t[] = {"", "Pojišťovna", "IČL/IČP", "Středisko", "Pracoviště"};
  // The range is tested before the table is read, so 3 gives "Středisko", 0 an empty label, and -1
  // or 5 an empty string.
  return trideni >= 0 && trideni <= 4 ? QString::fromUtf8(t[trideni]) : QString();
}

QList<TRadekUctovanehoKodu> RadkyVybranychKodu(const QSqlDatabase &db, const THX_F_REP76_Nastaveni &n) {
  QVariantList hodnoty;
  const QStringList vnitrni = castiRadku(n, hodnoty);
  const TPodminka c = podminkyRadku(n);
  // The values of the conditions come after the period bounds because the where clause stands
  // after the union in the SQL text. Reversing the two would bind dates to code conditions.
  hodnoty << c.hodnoty;
  const TSkupina s = skupina(n.trideni, QStringLiteral("rad"), QStringLiteral("rad.dat"));
  // Without grouping an empty text and a null take the places of the code and the name, so the
  // column positions read by radekKodu() stay the same. With grouping, null codes become empty and
  // fall into one group with the blank ones.
  const QString kod = s.kod.isEmpty() ? QStringLiteral("''") : QStringLiteral("coalesce(%1, '')").arg(s.kod);
  // The parts are joined by union all, since a plain union would merge two billed lines that are
  // equal in every column. The card is joined from the left, so a line without a known patient is
  // still listed, with empty names.
  QString sql = QStringLiteral("select %1, %2, rad.dat, rad.cisPojist, rad.typKod, rad.typKodTri, rad.kod, rad.naz, rad.mno, "
                               "rad.body, rad.cena, kar.prijmeni, kar.jmeno, kar.titul, kar.titulZa, kar.rodCis from (")
                    .arg(kod, s.kod.isEmpty() ? QStringLiteral("null") : QStringLiteral("tri.naz")) +
                vnitrni.join(QStringLiteral(" union all ")) +
                QStringLiteral(") rad left join Kartoteka kar on rad.pacId = kar.id") + s.spojeni;
  // The period is already tested inside the selects, so the outer query may have no condition at
  // all, and a bare where would be a syntax error.
  if (!c.prazdna())
    sql += QStringLiteral(" where ") + c.sql;
  sql += QStringLiteral(" order by ");
  // The 1 is the position of the first selected column, the group code, so it must stay first.
  // Lines of a group then come one after another.
  if (!s.kod.isEmpty())
    sql += QStringLiteral("1, ");
  sql += QStringLiteral("rad.typKodTri, rad.kod, rad.naz, rad.dat, kar.prijmeni, kar.jmeno, kar.rodCis, rad.cisPojist");
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  QList<TRadekUctovanehoKodu> v;
  while (q.next())
    v << radekKodu(q, s);
  return v;
}

QString TextVyberuVybranychKodu(const THX_F_REP76_Nastaveni &n) {
  TTextVyberu r;
  r.radek(QStringLiteral("Výběr období: Datum - od: ") + n.datumOd.toString(QStringLiteral("d.M.yyyy")) +
          QStringLiteral(" do: ") + n.datumDo.toString(QStringLiteral("d.M.yyyy")));
  r.pravo("Výběr pracovišť dle oprávnění: ", "OPRPRAC");
  r.hodnota("Výběr pracovišť: ", n.pracoviste);
  r.pravo("Výběr ordinací dle oprávnění: ", "OPRORD");
  r.hodnota("Výběr pojišťoven: ", n.pojistovny);
  r.pravo("Výběr lékařů dle oprávnění: ", "OPRICP");
  r.hodnota("Výběr lékařů: ", n.lekari);
  r.pravo("Výběr středisek dle oprávnění: ", "OPRSTRED");
  r.hodnota("Výběr středisek: ", n.strediska);
  r.pravo("Výběr p.symbolů dle oprávnění: ", "OPRPSYM");
  // The kinds are collected first and printed as one row. With procedures limited to 09543 and
  // transport unrestricted it reads "Výběr kódů výkonů: 09543; Výběr všech kódů dopravy".
  QStringList druhy;
  const auto druh = [&druhy](bool zahrnout, const char *nazev, const QString &kody) {
    if (zahrnout)
      druhy << (kody.isEmpty() ? QStringLiteral("Výběr všech kódů ") + QString::fromUtf8(nazev)
                               : QStringLiteral("Výběr kódů ") + QString::fromUtf8(nazev) + QStringLiteral(": ") + kody);
  };
  druh(n.vykony, "výkonů", n.kodyVykony);
  druh(n.doprava, "dopravy", n.kodyDoprava);
  druh(n.hvlp, "HVLP", n.kodyHvlp);
  druh(n.ivlp, "IVLP", n.kodyIvlp);
  druh(n.pzt, "PZT", n.kodyPzt);
  druh(n.sto, "STO", n.kodySto);
  r.hodnota("", druhy.join(QStringLiteral("; ")));
  return r.text();
}

QList<TRadekUctovanehoKodu> RadkyStomZUM(const QSqlDatabase &db, const THX_F_REP80_Nastaveni &n) {
  TPodminky p;
  // A null mark counts as valid on both the document and the line; a plain comparison with null
  // would drop such lines.
  p.pridej(QStringLiteral("(coalesce(dok.neplatny, 0) <> 1 and coalesce(lec.neplatny, 0) <> 1)"));
  p.pridej(PodminkaRozsahuText(n.pojistovny, QStringLiteral("dok.kodPoj")));
  p.pridej(PodminkaRozsahuText(n.lekari, QStringLiteral("dok.icp")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), QStringLiteral("dok.icp")));
  p.pridej(PodminkaRozsahuText(n.strediska, QStringLiteral("dok.stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRSTRED"), QStringLiteral("dok.stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPSYM"), QStringLiteral("dok.psymbol")));
  p.pridej(PodminkaRozsahuText(n.pracoviste, QStringLiteral("dok.pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPRAC"), QStringLiteral("dok.pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRORD"), QStringLiteral("dok.ordinace")));
  // The two dates travel with this condition, so spoj() can deliver them in step with its
  // placeholders. The column is cast to a date, so a line entered at 14:30 on the last day still
  // belongs to the period.
  p.pridej(QStringLiteral("((? <= lec.datLec::date) and (lec.datLec::date <= ?))"), {n.datumOd, n.datumDo});
  p.pridej(QStringLiteral("(lec.typKod = '4')"));
  const TPodminka c = p.spoj();
  // The group columns come from the document, but the date that chooses the valid name comes from
  // the material line.
  const TSkupina s = skupina(n.trideni, QStringLiteral("dok"), QStringLiteral("lec.datLec"));
  const QString kod = s.kod.isEmpty() ? QStringLiteral("''") : QStringLiteral("coalesce(%1, '')").arg(s.kod);
  // The where clause needs no test for emptiness here, because validity, period and kind are
  // always added. The codebook name comes from a lateral join limited to one row, so overlapping
  // validity rows cannot double a line and its price.
  QString sql =
      QStringLiteral("select %1, %2, lec.datLec, lec.typKod, lec.kod, lec.kva, lec.zub, cis.naz, lec.mno, lec.cena, "
                     "kar.prijmeni, kar.jmeno, kar.titul, kar.titulZa, kar.rodCis, dok.cispojist, dok.kodPoj from PojLeciva "
                     "lec join PojDoklady dok on dok.rok = lec.rok and dok.dokl = lec.dokl left join Kartoteka kar on "
                     "dok.pacId = kar.id left join lateral (select c.naz from CisVZP_STO c where c.kod = lec.kod and "
                     "c.datz::date <= lec.datLec::date and lec.datLec::date <= c.datu::date order by c.datz desc limit 1) "
                     "cis on true")
          .arg(kod, s.kod.isEmpty() ? QStringLiteral("null") : QStringLiteral("tri.naz")) +
      s.spojeni + QStringLiteral(" where ") + c.sql + QStringLiteral(" order by ");
  if (!s.kod.isEmpty())
    sql += QStringLiteral("1, ");
  // Patients come before dates here, unlike in RadkyVybranychKodu(), so that all material of one
  // patient stands together within the group.
  sql += QStringLiteral("kar.prijmeni, kar.jmeno, kar.rodCis, dok.cispojist, lec.datLec, lec.typKod, lec.kod, lec.kva, "
                        "lec.zub, cis.naz");
  QSqlQuery q = hx::data::spust(db, sql, c.hodnoty);
  QList<TRadekUctovanehoKodu> v;
  while (q.next()) {
    // The indexes follow this query's own select list, which differs from the one radekKodu()
    // reads. Points and typKodTri are not selected and keep their defaults.
    TRadekUctovanehoKodu r;
    r.kodTri = q.value(0).toString().left(8);
    r.nazTri = nazevSkupiny(s, r.kodTri, q.value(1).toString(), 30);
    r.dat = q.value(2).toDateTime();
    r.typKod = q.value(3).toString().left(1);
    r.kod = q.value(4).toString().left(7);
    r.kva = q.value(5).toString().left(1);
    r.zub = q.value(6).toString().left(1);
    r.naz = q.value(7).toString().left(110);
    r.mno = q.value(8).toDouble();
    r.cena = penize(q.value(9));
    r.prijmeni = q.value(10).toString().left(30);
    r.jmeno = q.value(11).toString().left(24);
    r.titul = q.value(12).toString().left(10);
    r.titulZa = q.value(13).toString().left(10);
    r.rodCis = q.value(14).toString().left(10);
    r.cisPojist = q.value(15).toString().left(11);
    r.kodPoj = q.value(16).toString().left(3);
    // The two single characters are set side by side, so "1" and "6" give "16"; if one is missing,
    // only the other remains.
    r.lok = r.kva + r.zub;
    doplnPacienta(r);
    v << r;
  }
  return v;
}

// The rights named here are the same five that RadkyStomZUM() filters by; a right added to the
// query needs its row here too, or the printout would not explain the missing lines.
QString TextVyberuStomZUM(const THX_F_REP80_Nastaveni &n) {
  TTextVyberu r;
  r.radek(QStringLiteral("Výběr období: Datum - od: ") + n.datumOd.toString(QStringLiteral("d.M.yyyy")) +
          QStringLiteral(" do: ") + n.datumDo.toString(QStringLiteral("d.M.yyyy")));
  r.pravo("Výběr pracovišť dle oprávnění: ", "OPRPRAC");
  r.hodnota("Výběr pracovišť: ", n.pracoviste);
  r.pravo("Výběr ordinací dle oprávnění: ", "OPRORD");
  r.hodnota("Výběr pojišťoven: ", n.pojistovny);
  r.pravo("Výběr lékařů dle oprávnění: ", "OPRICP");
  r.hodnota("Výběr lékařů: ", n.lekari);
  r.pravo("Výběr středisek dle oprávnění: ", "OPRSTRED");
  r.hodnota("Výběr středisek: ", n.strediska);
  r.pravo("Výběr pomocných symbolů dle oprávnění: ", "OPRPSYM");
  return r.text();
}

} // namespace hx::sestavy
