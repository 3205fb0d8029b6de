// The template reports on treatment accounts and fees.
#include "reports/ucty_sestavy.h"

#include "core/common/HX_U_FCE_RC.h"
#include "print/HX_U_DM_REP.h"
#include "reports/vybrane_leky.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace hx::sestavy {

namespace {

// Day and month carry no leading zero, as in 5.3.2024; an invalid date gives an empty string.
QString datum(const QDate &d) { return d.toString(QStringLiteral("d.M.yyyy")); }

/// A sort group's code and name columns and the join that names it, valid on `den`; each join gives at most
/// one row, so that a line is listed once where a codebook holds overlapping rows of a code.
struct TSkupina {
  // An SQL expression, not a value; empty means that the report is not grouped.
  QString kod;
  // An SQL expression too; empty when the group has a code but no name, as with months.
  QString nazev;
  // Join text appended after the query's other joins, because it refers to their aliases; empty
  // when no codebook is needed.
  QString spojeni;
};

// Builds the join that looks up the name for the SQL expression kod. The left join on true keeps a
// row whose code has no codebook entry, with a null name. The alias tri is fixed, so a query can
// take only one such group. With an empty den there is no validity test and no order, so whichever
// matching row comes first supplies the name.
TSkupina lateral(const QString &kod, const char *tabulka, const char *sloupecKodu, const char *nazev, const QString &den) {
  QString s = QStringLiteral(" left join lateral (select t.%1 as naz from %2 t where t.%3 = %4")
                  .arg(QLatin1String(nazev), QLatin1String(tabulka), QLatin1String(sloupecKodu), kod);
  // Both ends of the validity count as valid days, and the casts drop the time of day. When ranges
  // overlap, the one that starts last wins: for 10 June, a row valid from 1 June is taken before
  // one valid from 1 January.
  if (!den.isEmpty())
    s += QStringLiteral(" and t.datz::date <= %1::date and %1::date <= t.datu::date order by t.datz desc").arg(den);
  s += QStringLiteral(" limit 1) tri on true");
  return {kod, QStringLiteral("tri.naz"), s};
}

// Year 2024 and month 3 give "2024/03". The zero before the month makes the text sort in calendar
// order; without it, month 10 would come before month 2.
TSkupina mesic(const QString &a) {
  return {QStringLiteral("(lpad(%1.rok::text, 4, ' ') || '/' || lpad(%1.mesic::text, 2, '0'))").arg(a), {}, {}};
}

/// The accounts' sort groups: the whole facility, doctor, cost centre, workplace, surgery, accounting month.
TSkupina skupinaUctu(int trideni, const QString &a, const QString &den) {
  // Doctors and cost centres are looked up as valid on den, workplaces and surgeries without a
  // date. Any other number gives the empty group, which sloupceSkupiny turns into the whole
  // facility.
  switch (trideni) {
  case 1: return lateral(a + QStringLiteral(".icp"), "CisLekari", "kod_icl", "naz", den);
  case 2: return lateral(a + QStringLiteral(".stred"), "CisStrediska", "kod", "naz", den);
  case 3: return lateral(a + QStringLiteral(".pracoviste"), "CisPracoviste", "kod", "naz", {});
  case 4: return lateral(a + QStringLiteral(".ordinace"), "CisOrdinace", "kod", "nazev", {});
  case 5: return mesic(a);
  default: return {};
  }
}

// Yields the columns kodTri and nazTri, which SpocitejSkupiny and VypocitejPoleUctu read by name.
// They have to stay first in the select list, because DotazVybranychKoduUhrad sorts by column
// number. A missing code or name becomes an empty string instead of null.
QString sloupceSkupiny(const TSkupina &s) {
  // Constant columns put all rows into one group, so the templates need no separate case for an
  // ungrouped report.
  if (s.kod.isEmpty())
    return QStringLiteral("''::text as kodTri, 'Celé zařízení'::text as nazTri");
  return QStringLiteral("coalesce(%1, '') as kodTri, coalesce(%2, '') as nazTri")
      .arg(s.kod, s.nazev.isEmpty() ? QStringLiteral("''") : s.nazev);
}

// Each of the four columns gets two conditions, the range chosen by the user and the data right,
// so a chosen range does not replace the right. The alias a must carry the columns ordinace, icp,
// stred and pracoviste. textUctu describes the same filters on the printout; a filter added here
// belongs there too.
void pridejUcty(TPodminky &p, const QString &a, const QString &pracoviste, const QString &ordinace, const QString &lekari,
                const QString &strediska) {
  p.pridej(PodminkaRozsahuText(ordinace, a + QStringLiteral(".ordinace")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRORD"), a + QStringLiteral(".ordinace")));
  p.pridej(PodminkaRozsahuText(lekari, a + QStringLiteral(".icp")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), a + QStringLiteral(".icp")));
  p.pridej(PodminkaRozsahuText(strediska, a + QStringLiteral(".stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRSTRED"), a + QStringLiteral(".stred")));
  p.pridej(PodminkaRozsahuText(pracoviste, a + QStringLiteral(".pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPRAC"), a + QStringLiteral(".pracoviste")));
}

void textUctu(TTextVyberu &r, const QString &pracoviste, const QString &ordinace, const QString &lekari,
              const QString &strediska) {
  r.pravo("Výběr pracovišť dle oprávnění: ", "OPRPRAC");
  r.hodnota("Výběr pracovišť: ", pracoviste);
  r.pravo("Výběr ordinací dle oprávnění: ", "OPRORD");
  r.hodnota("Výběr ordinací: ", ordinace);
  r.pravo("Výběr lékařů dle oprávnění: ", "OPRICP");
  r.hodnota("Výběr lékařů: ", lekari);
  r.pravo("Výběr středisek dle oprávnění: ", "OPRSTRED");
  r.hodnota("Výběr středisek: ", strediska);
}

// Both column lists expect Kartoteka to be joined under the alias kar. This one starts without a
// comma and the address list starts with one, so the address list can only follow other columns.
const char *const kPacient = "kar.prijmeni, kar.jmeno, kar.titul, kar.titulZa, kar.rodCis";
const char *const kPacientAdresa = ", kar.datNar, kar.tUlice, kar.tObec, kar.tPSC, kar.pUlice, kar.pObec, kar.pPSC, kar.cisOP";

} // namespace

// The index is the sort number, so the order of the texts has to match the cases of the switch in
// DotazRegulacnichPoplatku: 3 is the cost centre in both. Sort 0 and numbers outside 0 to 6 give
// an empty text.
QString TextTrideniRegulacnichPoplatku(int trideni) {
  static const char *const t[] = {"", "Pojišťovna", "IČL/IČP", "Středisko", "P.symbol", "Odbornost", "Období"};
  return trideni >= 0 && trideni <= 6 ? QString::fromUtf8(t[trideni]) : QString();
}

// Sort 6 groups by month, for which mesic supplies no name, so the name column gets no heading.
QString TextNazvuTrideniRegulacnichPoplatku(int trideni) {
  if (trideni == 6)
    return {};
  return trideni == 2 ? QStringLiteral("Jméno/Název") : QStringLiteral("Název");
}

// The inner select rad narrows the items to valid accounts of type U within the date range and
// attaches one price list name to each. The outer query then adds the patient, the sort group and
// the user's filters, all written against rad. A column used by a filter or a group therefore has
// to be listed in the inner select as well.
TPodminka DotazVybranychKoduUhrad(const THX_F_REP98_Nastaveni &n) {
  const TSkupina s = skupinaUctu(n.trideni, QStringLiteral("rad"), QStringLiteral("rad.datPol"));
  TPodminky p;
  pridejUcty(p, QStringLiteral("rad"), n.pracoviste, n.ordinace, n.lekari, n.strediska);
  TPodminky typy;
  // Each ticked kind adds one block made of its type and its own code range, so the codes entered
  // for one kind do not restrict another. An item has a single typPol, which makes the blocks
  // alternatives; they are gathered in typy and enter p as one condition.
  const auto typ = [&typy](bool zahrnout, const char *t, const QString &kody) {
    if (!zahrnout)
      return;
    TPodminky d;
    d.pridej(QStringLiteral("rad.typPol = '%1'").arg(QLatin1String(t)));
    d.pridej(PodminkaRozsahuText(kody, QStringLiteral("rad.kodPol")));
    typy.pridej(d.spoj());
  };
  // The empty type also matches items whose typPol is null, because the inner select turns null
  // into an empty string.
  typ(n.vlastniCenikovePolozky, "", n.kodyVlastniCenikovePolozky);
  typ(n.vykony, "V", n.kodyVykony);
  typ(n.stomatologickeVyrobky, "4", n.kodyStomatologickeVyrobky);
  p.pridej(typy.spoj(1));
  const TPodminka c = p.spoj();
  TPodminka v;
  // typPolTri numbers the kinds '1' for the empty type, '2' for V and '3' for 4, and the sort uses
  // it to keep them in that order. The lateral join on Cenik returns at most one row, the valid
  // one that starts last, so overlapping prices do not multiply an item. An item without a price
  // list entry stays, with a null cenikNazev.
  v.sql = QStringLiteral("select ") + sloupceSkupiny(s) +
          QStringLiteral(", rad.datPol, rad.typPol, rad.typPolTri, rad.kodPol, rad.varPol, rad.textPol, rad.cenikNazev, "
                         "rad.mnoPol, rad.cenaPol, rad.symbolMeny, ") +
          QLatin1String(kPacient) +
          QStringLiteral(" from (select u.pacId, u.typUcet, u.ordinace, u.pracoviste, u.rok, u.mesic, u.icp, u.odb, u.stred, "
                         "u.cispojist, u.psymbol, cm.symbol as symbolMeny, up.datPol, coalesce(up.typPol, '') as typPol, "
                         "case coalesce(up.typPol, '') when '' then '1' when 'V' then '2' when '4' then '3' end as "
                         "typPolTri, up.kodPol, up.varPol, up.textPol, up.lokPol, up.mnoPol, up.cenaPol, cen.naz as "
                         "cenikNazev from UctyPolozky up join Ucty u on u.id = up.ucetId left join CisMeny cm on u.kodMeny "
                         "= cm.kodMeny left join lateral (select c.naz from Cenik c where coalesce(c.typ, '') = "
                         "coalesce(up.typPol, '') and c.kod = up.kodPol and coalesce(c.kodVar, '') = coalesce(up.varPol, "
                         "'') and c.datz <= up.datPol and up.datPol <= c.datu order by c.datz desc limit 1) cen on true "
                         "where u.typUcet = 'U' and coalesce(u.neplatny, 0) = 0 and up.datPol::date >= ? and "
                         "up.datPol::date <= ?) rad left join Kartoteka kar on rad.pacId = kar.id") +
          s.spojeni;
  // Values are bound by position. The two date marks stand in the inner select, ahead of the outer
  // where, so their values go in before those of c.
  v.hodnoty << n.datumOd << n.datumDo;
  if (!c.prazdna()) {
    v.sql += QStringLiteral(" where ") + c.sql;
    v.hodnoty << c.hodnoty;
  }
  v.sql += QStringLiteral(" order by ");
  // Column 1 is kodTri. It is left out when there is no grouping, as it is then the same on all
  // rows.
  if (!s.kod.isEmpty())
    v.sql += QStringLiteral("1, ");
  // The code groups of the printout break on the currency too: sorted without it, the lines of two currencies of
  // one code interleave by date and split each currency's group (and its total) in pieces.
  v.sql += QStringLiteral("rad.typPolTri, rad.kodPol, rad.cenikNazev, rad.symbolMeny, rad.datPol, kar.prijmeni, kar.jmeno, "
                          "rad.textPol, kar.rodCis");
  return v;
}

QString TextVyberuVybranychKoduUhrad(const THX_F_REP98_Nastaveni &n) {
  TTextVyberu r;
  r.radek(QStringLiteral("Výběr období: Datum - od: ") + datum(n.datumOd) + QStringLiteral(" do: ") + datum(n.datumDo));
  textUctu(r, n.pracoviste, n.ordinace, n.lekari, n.strediska);
  QStringList typy;
  // An empty code range is printed as all codes of the kind: ticked procedures without a range
  // give "Výběr všech kódů výkonů", with a range "Výběr kódů výkonů: " and the range as entered. A
  // kind that is not ticked is not mentioned.
  const auto typ = [&typy](bool zahrnout, const char *nazev, const QString &kody) {
    if (zahrnout)
      typy << (kody.isEmpty() ? QStringLiteral("Výběr všech kódů ") + QString::fromUtf8(nazev)
                              : QStringLiteral("Výběr kódů ") + QString::fromUtf8(nazev) + QStringLiteral(": ") + kody);
  };
  typ(n.vlastniCenikovePolozky, "vlastních ceníkových položek", n.kodyVlastniCenikovePolozky);
  typ(n.vykony, "výkonů", n.kodyVykony);
  typ(n.stomatologickeVyrobky, "stomatologických výrobků", n.kodyStomatologickeVyrobky);
  r.hodnota("", typy.join(QStringLiteral("; ")));
  return r.text();
}

// Starts from Ucty and joins the rest from the left, so an account without items still gives one
// row, with null item columns. An account with several items repeats its account and document
// columns on each of their rows; amounts of the whole account must not be summed row by row.
TPodminka DotazVystavenychUctu(const THX_F_REP108_Nastaveni &n) {
  const TSkupina s = skupinaUctu(n.trideni, QStringLiteral("Ucty"), QStringLiteral("Ucty.minDat"));
  TPodminky p;
  p.pridej(QStringLiteral("Ucty.typUcet = 'U' and coalesce(Ucty.neplatny, 0) = 0"));
  TPodminky typy;
  // The coalesce makes a document without the flag count as cash. The same holds for an account
  // with no document at all, whose UctyDoklady columns are null.
  if (n.hotovostniDoklady)
    typy.pridej(QStringLiteral("(coalesce(UctyDoklady.bezhotovostniDoklad, 0) = 0)"));
  if (n.bezhotovostniDoklady)
    typy.pridej(QStringLiteral("(coalesce(UctyDoklady.bezhotovostniDoklad, 0) = 1)"));
  p.pridej(typy.spoj(1));
  pridejUcty(p, QStringLiteral("Ucty"), n.pracoviste, n.ordinace, n.lekari, n.strediska);
  // The month choice lies within one year and includes both ends: 2024 with 3 to 5 takes March,
  // April and May by the account's own rok and mesic. The date choice goes by the day of issue, so
  // it drops accounts without a document, whose datVys is null.
  if (n.typ_vyberObdobi == 0)
    p.pridej(QStringLiteral("(? = Ucty.rok and ? <= Ucty.mesic and ? >= Ucty.mesic)"),
             {int(n.rok), int(n.mesicOd), int(n.mesicDo)});
  else
    p.pridej(QStringLiteral("((? <= UctyDoklady.datVys::date) and (UctyDoklady.datVys::date <= ?))"), {n.datumOd, n.datumDo});
  const TPodminka c = p.spoj();
  TPodminka v;
  // The where is written without testing c for emptiness, since the condition on type and validity
  // is added in every case. The lateral joins for workplace, surgery and doctor supply names
  // whatever the sorting is, and their limit 1 keeps them from multiplying rows. The order begins
  // with kodTri and nazTri, so that SpocitejSkupiny meets each group in one run, and Ucty.id comes
  // before the item columns to hold the items of an account together.
  v.sql = QStringLiteral("select ") + sloupceSkupiny(s) +
          QStringLiteral(", Ucty.id, Ucty.pacId, Ucty.typUcet, Ucty.ordinace, Ucty.pracoviste, Ucty.rok, Ucty.mesic, Ucty.icp, "
                         "Ucty.odb, Ucty.stred, Ucty.cispojist, Ucty.minDat, Ucty.maxDat, Ucty.neplatny, Ucty.psymbol, "
                         "Ucty.kodMeny, Ucty.poznamka, Ucty.cenaPrace, Ucty.cenaMaterial, Ucty.zaloha, UctyDoklady.ucetId, "
                         "UctyDoklady.typRad, UctyDoklady.kodRad, UctyDoklady.rok as ucetRok, UctyDoklady.cisDok, "
                         "UctyDoklady.datVys, UctyDoklady.poskytIc, UctyDoklady.poskytDic, UctyDoklady.poskytNaz1, "
                         "UctyDoklady.poskytNaz2, UctyDoklady.poskytUlice, UctyDoklady.poskytPsc, UctyDoklady.poskytObec, "
                         "UctyDoklady.poskytStat, UctyDoklady.poskytRejstrik, UctyDoklady.vystavil, "
                         "UctyDoklady.bezhotovostniDoklad, CisPrac.kod as kodPrac, CisPrac.naz as nazPrac, CisOrd.kod as "
                         "kodOrd, CisOrd.nazev as nazOrd, CisLek.kod_icl as kodLek, CisLek.naz as nazLek, ") +
          QLatin1String(kPacient) + QLatin1String(kPacientAdresa) +
          QStringLiteral(", UctyPolozky.id as polozka, UctyPolozky.datPol, UctyPolozky.typPol, UctyPolozky.kodPol, "
                         "UctyPolozky.varPol, UctyPolozky.textPol, UctyPolozky.mnoPol, UctyPolozky.trvaniPol, "
                         "UctyPolozky.cenaPol, UctyPolozky.dphPol, UctyPolozky.regPopl, UctyPolozky.lokPol, "
                         "UctyDokladyPolozky.polozkaId, UctyDokladyPolozky.cenaDphPol, UctyDokladyPolozky.cenaCelkemPol, "
                         "CisMeny.nazMeny, CisMeny.symbol as symbolMeny from Ucty left join UctyDoklady on Ucty.id = "
                         "UctyDoklady.ucetId left join UctyPolozky on Ucty.id = UctyPolozky.ucetId left join "
                         "UctyDokladyPolozky on UctyPolozky.id = UctyDokladyPolozky.polozkaId left join lateral (select "
                         "t.kod, t.naz from CisPracoviste t where t.kod = Ucty.pracoviste limit 1) CisPrac on true left "
                         "join lateral (select t.kod, t.nazev from CisOrdinace t where t.kod = Ucty.ordinace limit 1) CisOrd "
                         "on true left join lateral (select t.kod_icl, t.naz from CisLekari t where t.kod_icl = Ucty.icp and "
                         "t.datz::date <= Ucty.minDat::date and Ucty.minDat::date <= t.datu::date order by t.datz desc "
                         "limit 1) CisLek on true left join Kartoteka kar on Ucty.pacId = kar.id left join CisMeny on "
                         "Ucty.kodMeny = CisMeny.kodMeny") +
          s.spojeni + QStringLiteral(" where ") + c.sql +
          QStringLiteral(" order by kodTri, nazTri, UctyDoklady.typRad, UctyDoklady.kodRad, UctyDoklady.cisDok, Ucty.id, "
                         "UctyPolozky.datPol, UctyPolozky.typPol, UctyPolozky.kodPol, UctyPolozky.varPol, "
                         "UctyPolozky.textPol");
  // All the marks stand in the where part, so the values of c are enough. A mark added to the
  // select list or a join would need its value placed before them.
  v.hodnoty = c.hodnoty;
  return v;
}

QString TextVyberuVystavenychUctu(const THX_F_REP108_Nastaveni &n) {
  TTextVyberu r;
  // Has to branch on typ_vyberObdobi just as DotazVystavenychUctu does, or the printed period
  // would differ from the one queried.
  if (n.typ_vyberObdobi == 0)
    r.radek(QStringLiteral("Výběr období: Rok: %1 Měsíc - od: %2 do: %3").arg(n.rok).arg(n.mesicOd).arg(n.mesicDo));
  else
    r.radek(QStringLiteral("Výběr období: Datum vystavení účtu - od: ") + datum(n.datumOd) + QStringLiteral(" do: ") +
            datum(n.datumDo));
  QStringList typy;
  if (n.hotovostniDoklady)
    typy << QStringLiteral("Hotovostní doklady");
  if (n.bezhotovostniDoklady)
    typy << QStringLiteral("Bezhotovostní doklady");
  r.hodnota("Výběr typů dokladů: ", typy.join(QStringLiteral(", ")));
  textUctu(r, n.pracoviste, n.ordinace, n.lekari, n.strediska);
  return r.text();
}

// Lists fee lines of the insurer documents. What counts as a fee is decided by the price list: the
// inner join on Cenik keeps only lines whose code has a row of type V with regPopl = 1 valid on
// the day of the line. Name, price and currency come from that row.
TPodminka DotazRegulacnichPoplatku(const THX_F_REP112_Nastaveni &n) {
  TSkupina s;
  // Numbered differently from skupinaUctu: here 1 is the insurer and 6 the month. The insurer is
  // looked up without a date, cases 2 to 5 as valid on the day of the line. Sort 0 leaves s empty,
  // which means the whole facility.
  switch (n.trideni) {
  case 1: s = lateral(QStringLiteral("dok.kodPoj"), "CisPojistovny", "kodpoj", "nazev", {}); break;
  case 2: s = lateral(QStringLiteral("dok.icp"), "CisLekari", "kod_icl", "naz", QStringLiteral("vyk.datVyk")); break;
  case 3: s = lateral(QStringLiteral("dok.stred"), "CisStrediska", "kod", "naz", QStringLiteral("vyk.datVyk")); break;
  case 4: s = lateral(QStringLiteral("dok.psymbol"), "CisPomocneSymboly", "kod", "naz", QStringLiteral("vyk.datVyk")); break;
  case 5: s = lateral(QStringLiteral("dok.odb"), "CisVZP_Odbornosti", "kod", "naz", QStringLiteral("vyk.datVyk")); break;
  case 6: s = mesic(QStringLiteral("dok")); break;
  default: break;
  }
  TPodminky p;
  // Invalid documents and lines were never charged.
  p.pridej(QStringLiteral("(coalesce(dok.neplatny, 0) <> 1 and coalesce(vyk.neplatny, 0) <> 1)"));
  p.pridej(PodminkaRozsahuText(n.pojistovny, QStringLiteral("dok.kodPoj")));
  p.pridej(PodminkaRozsahuText(n.lekari, QStringLiteral("dok.icp")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), QStringLiteral("dok.icp")));
  p.pridej(PodminkaRozsahuText(n.strediska, QStringLiteral("dok.stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRSTRED"), QStringLiteral("dok.stred")));
  p.pridej(PodminkaRozsahuText(n.psymboly, QStringLiteral("dok.psymbol")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPSYM"), QStringLiteral("dok.psymbol")));
  p.pridej(PodminkaRozsahuText(n.odbornosti, QStringLiteral("dok.odb")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRODB"), QStringLiteral("dok.odb")));
  // Workplace and surgery are limited by data rights alone; the settings offer no range for them
  // here, and TextVyberuRegulacnichPoplatku prints only their rights.
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPRAC"), QStringLiteral("dok.pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRORD"), QStringLiteral("dok.ordinace")));
  if (n.typ_vyberObdobi == 0)
    p.pridej(QStringLiteral("(? = dok.rok and ? <= dok.mesic and ? >= dok.mesic)"), {int(n.rok), int(n.mesicOd), int(n.mesicDo)});
  else
    p.pridej(QStringLiteral("((? <= vyk.datVyk::date) and (vyk.datVyk::date <= ?))"), {n.datumOd, n.datumDo});
  const TPodminka c = p.spoj();
  TPodminka v;
  // A document is identified by year and number together, so the join needs both rok and dokl. The
  // price list join yields at most one row, so a line is not counted twice where validity ranges
  // overlap. Sorting by code and then by currency keeps the lines of one code in one currency next
  // to each other.
  v.sql = QStringLiteral("select ") + sloupceSkupiny(s) + QStringLiteral(", vyk.datVyk, vyk.kod, vyk.pocet, ") +
          QLatin1String(kPacient) + QLatin1String(kPacientAdresa) +
          QStringLiteral(", cen.naz, cen.cena, cen.kodMeny, cisMeny.nazMeny, cisMeny.symbol as symbolMeny from PojVykony vyk "
                         "join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl join lateral (select c.naz, "
                         "c.cena, c.kodMeny from Cenik c where c.typ = 'V' and c.kod = vyk.kod and c.regPopl = 1 and c.datz "
                         "<= vyk.datVyk and vyk.datVyk <= c.datu order by c.datz desc limit 1) cen on true left join CisMeny "
                         "cisMeny on cen.kodMeny = cisMeny.kodMeny left join Kartoteka kar on dok.pacId = kar.id") +
          s.spojeni + QStringLiteral(" where ") + c.sql +
          QStringLiteral(" order by kodTri, nazTri, vyk.kod, cen.kodMeny, vyk.datVyk, kar.prijmeni, kar.jmeno");
  v.hodnoty = c.hodnoty;
  return v;
}

QString TextVyberuRegulacnichPoplatku(const THX_F_REP112_Nastaveni &n) {
  TTextVyberu r;
  if (n.typ_vyberObdobi == 0)
    r.radek(QStringLiteral("Výběr období: Rok: %1 Měsíc - od: %2 do: %3").arg(n.rok).arg(n.mesicOd).arg(n.mesicDo));
  else
    r.radek(QStringLiteral("Výběr období: Datum reg.poplatku - od: ") + datum(n.datumOd) + QStringLiteral(" do: ") +
            datum(n.datumDo));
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
  return r.text();
}

// Runs as the OnCalcFields handler that tiskniSablonu sets, so any query printed that way must
// return kodTri, nazTri and the columns of kPacient.
void VypocitejPoleUctu(TDatasetSestavy &d) {
  const QString kod = d.FieldByName(QStringLiteral("kodTri")).toString().trimmed();
  const QString naz = d.FieldByName(QStringLiteral("nazTri")).toString().trimmed();
  // The pattern matches any character, so empty parts drop out before the join. Code "12" and name
  // "Interna" give "12 - Interna"; a month group without a name gives just "2024/03", with no
  // trailing dash.
  d.NastavPole(QStringLiteral("triTxt"), QStringList({kod, naz}).filter(QRegularExpression(QStringLiteral("."))).join(
                                             QStringLiteral(" - ")));
  const auto t = [&d](const char *p) { return d.FieldByName(QLatin1String(p)).toString(); };
  d.NastavPole(QStringLiteral("priJmTit"), SestavJmeno(t("titul"), t("prijmeni"), t("jmeno"), t("titulZa")).left(70));
  // A blank birth number stays blank and does not go through the formatter.
  const QString rc = t("rodCis").trimmed();
  d.NastavPole(QStringLiteral("rodCisTxt"), rc.isEmpty() ? QString() : FormatujRodneCislo(rc));
}

// Redraws after clearing, so that the bound table does not go on showing the old totals.
void TSouctyMen::vynuluj() {
  m_soucty.clear();
  zobraz();
}

// The table is rebuilt after each amount, so it agrees with m_soucty whenever the template reads
// it between two rows.
void TSouctyMen::pridej(const QString &kodMeny, const QString &symbolMeny, Currency castka) {
  PridejDoSouctu(m_soucty, kodMeny, symbolMeny, castka, true);
  zobraz();
}

// m_soucty holds the totals and the table is only a copy of them. Without a table the sums still
// accumulate and just the copying is skipped.
void TSouctyMen::zobraz() {
  if (!m_tabulka)
    return;
  // Emptied first, because each call appends all the currencies again and the earlier rows would
  // otherwise stay as duplicates.
  m_tabulka->EmptyTable();
  // Only the table's copy of the amount becomes a double; the sum kept in m_soucty is not
  // converted, so no rounding builds up there between calls.
  for (const TSoucetMeny &s : m_soucty)
    m_tabulka->Append({{QStringLiteral("kodMeny"), s.kodMeny},
                       {QStringLiteral("symbolMeny"), s.symbolMeny},
                       {QStringLiteral("castka"), s.castka.toDouble()}});
  m_tabulka->Open();
}

} // namespace hx::sestavy
