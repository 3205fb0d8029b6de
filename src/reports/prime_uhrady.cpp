// The patients' direct payments.
#include "reports/prime_uhrady.h"

#include "core/data/HX_U_DM.h"
#include "reports/vysledky_kodu.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

#include <algorithm>

namespace hx::sestavy {

namespace {

// Reads the amount from its text with a decimal point first, so that the decimals do not pass
// through a binary number. The conversion from a double is the fallback, and zero the last resort.
Currency penize(const QVariant &v) {
  return Currency::parse(v.toString(), QLatin1Char('.')).value_or(Currency::fromDouble(v.toDouble()).value_or(Currency()));
}

// Three pieces of SQL for one grouping: the expression of the code, the expression of the name and
// the join that supplies the name, with its leading space. An empty `kod` means no grouping.
struct TSkupina {
  QString kod;
  QString nazev;
  QString spojeni;
};

/// The sort group's code, name and the join that names it; each join gives at most one row, so that a line
/// counts once even where a codebook holds overlapping rows of a code.
TSkupina skupina(int trideni) {
  // The common tail of the doctors' and centres' joins; it closes the bracket that each of them
  // opens. The name is the one valid on the day of the line, and of overlapping rows the one that
  // starts last is taken.
  const QString platny = QStringLiteral(" and t.datz::date <= rad.datPol::date and rad.datPol::date <= t.datu::date order "
                                        "by t.datz desc limit 1) tri on true");
  switch (trideni) {
  case 1:
    return {QStringLiteral("rad.icp"), QStringLiteral("tri.naz"),
            QStringLiteral(" left join lateral (select t.naz from CisLekari t where t.kod_icl = rad.icp") + platny};
  case 2:
    return {QStringLiteral("rad.stred"), QStringLiteral("tri.naz"),
            QStringLiteral(" left join lateral (select t.naz from CisStrediska t where t.kod = rad.stred") + platny};
  case 3:
    return {QStringLiteral("rad.pracoviste"), QStringLiteral("tri.naz"),
            QStringLiteral(" left join lateral (select t.naz from CisPracoviste t where t.kod = rad.pracoviste limit 1) tri "
                           "on true")};
  case 4:
    return {QStringLiteral("rad.ordinace"), QStringLiteral("tri.nazev"),
            QStringLiteral(" left join lateral (select t.nazev from CisOrdinace t where t.kod = rad.ordinace limit 1) tri "
                           "on true")};
  // The period needs no codebook. Padding gives texts such as "2024/03", which sort in time order.
  // It reads rad.rok and rad.mesic, which exist only if the caller has radkyUctu() add them, as
  // RadkyVysledkuUhrad() does.
  case 5: return {QStringLiteral("(lpad(rad.rok::text, 4, ' ') || '/' || lpad(rad.mesic::text, 2, '0'))"), {}, {}};
  default: return {};
  }
}

// Both overviews share these conditions. They are written for the alias "rad", which the caller
// has to give to the subquery from radkyUctu().
void podminkyUctu(TPodminky &p, const QString &pracoviste, const QString &ordinace, const QString &lekari,
                  const QString &strediska) {
  p.pridej(PodminkaRozsahuText(lekari, QStringLiteral("rad.icp")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), QStringLiteral("rad.icp")));
  p.pridej(PodminkaRozsahuText(strediska, QStringLiteral("rad.stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRSTRED"), QStringLiteral("rad.stred")));
  p.pridej(PodminkaRozsahuText(pracoviste, QStringLiteral("rad.pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPRAC"), QStringLiteral("rad.pracoviste")));
  p.pridej(PodminkaRozsahuText(ordinace, QStringLiteral("rad.ordinace")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRORD"), QStringLiteral("rad.ordinace")));
}

/// The counted lines of issued valid accounts; `ucet` adds the account's columns, `doklad` the condition on its
/// receipts. An account's receipts are asked with `exists`, so that a line counts once however many receipts
/// its account has, and an account without a receipt counts as no payment.
QString radkyUctu(const QString &ucet, const QString &doklad) {
  // `doklad` lands inside the bracket of `exists`, and the text after it closes both that bracket
  // and the whole subquery. Its question marks come before those of the caller's where clause, so
  // its values must be bound first. An account whose `neplatny` is NULL counts as valid.
  return QStringLiteral("(select up.datPol, up.typPol, up.kodPol, up.varPol, up.textPol, up.mnoPol, up.cenaPol, up.dphPol, "
                        "udp.cenaDphPol, udp.cenaCelkemPol, u.pacId, u.ordinace, u.pracoviste, u.icp, u.odb, u.stred, "
                        "u.cispojist, u.kodMeny, m.symbol as symbolMeny") +
         ucet +
         QStringLiteral(" from UctyPolozky up left join UctyDokladyPolozky udp on udp.polozkaId = up.id join Ucty u on u.id "
                        "= up.ucetId left join CisMeny m on m.kodMeny = u.kodMeny where u.typUcet = 'U' and "
                        "coalesce(u.neplatny, 0) = 0 and exists (select 1 from UctyDoklady ud where ud.ucetId = u.id and ") +
         doklad + QStringLiteral("))");
}

// Tells three cases apart: no grouping at all, a group whose code is missing, and a named group. A
// code without a matching codebook row has an empty name and stays empty here.
QString skupinaText(const TSkupina &s, const QString &kod, const QString &nazev) {
  if (s.kod.isEmpty())
    return QStringLiteral("Celé zařízení");
  if (kod.isEmpty())
    return kNevyplneno;
  return nazev.left(30);
}

// The printed counterpart of podminkyUctu(): the same four ranges and data rights, so the two
// should change together.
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

QString datum(const QDate &d) { return d.toString(QStringLiteral("d.M.yyyy")); }

} // namespace

// The position in the table is the grouping number of skupina(); numbers outside 0 to 5 give an
// empty text.
QString TextTrideniUhrad(int trideni) {
  static const char *const t[] = {"", "IČL/IČP", "Středisko", "Pracoviště", "Ordinace", "Období"};
  return trideni >= 0 && trideni <= 5 ? QString::fromUtf8(t[trideni]) : QString();
}

// A period is its own label, so it has no name column to head.
QString TextNazvuTrideniUhrad(int trideni) {
  if (trideni == 5)
    return {};
  return trideni == 1 ? QStringLiteral("Jméno/Název") : QStringLiteral("Název");
}

// Keeps one sum per currency code; the symbol of the first line with that code stays. Adding CZK
// 100, EUR 5 and CZK 50 gives CZK 150 and EUR 5. With `razene` the list is kept in code order,
// otherwise in the order in which the currencies first appear.
void PridejDoSouctu(QList<TSoucetMeny> &soucty, const QString &kodMeny, const QString &symbolMeny, Currency castka,
                    bool razene) {
  for (TSoucetMeny &s : soucty)
    if (s.kodMeny == kodMeny) {
      // Changing an amount cannot upset the order by code, so sorting is needed only after a new
      // currency is appended.
      s.castka += castka;
      return;
    }
  soucty << TSoucetMeny{kodMeny, symbolMeny, castka};
  if (razene)
    std::stable_sort(soucty.begin(), soucty.end(),
                     [](const TSoucetMeny &a, const TSoucetMeny &b) { return a.kodMeny < b.kodMeny; });
}

QString TextSouctu(const TSoucetMeny &s) {
  return QLocale(QLocale::Czech).toString(s.castka.rounded(2, Currency::Rounding::HalfEven).toDouble(), 'f', 2) +
         QLatin1Char(' ') + s.symbolMeny;
}

// One row per group, day, patient and item; lines that agree in all the key columns are summed.
// Only receipts with a number count as payment here, and the number 0 is accepted, unlike in
// RadkyVysledkuUhrad().
QList<TRadekUhrady> RadkyDennichUhrad(const QSqlDatabase &db, const THX_F_REP84_Nastaveni &n) {
  const TSkupina s = skupina(n.trideni);
  TPodminky p;
  podminkyUctu(p, n.pracoviste, n.ordinace, n.lekari, n.strediska);
  // Both days are included, as the time of day is cut off. This condition is added every time, so
  // the where clause below is never empty.
  p.pridej(QStringLiteral("((? <= rad.datPol::date) and (rad.datPol::date <= ?))"), {n.datumOd, n.datumDo});
  const TPodminka c = p.spoj();
  // Without grouping a constant empty text takes the column's place, so the positions of the other
  // columns do not move. coalesce merges a NULL code with an empty one into a single group.
  const QString kod = s.kod.isEmpty() ? QStringLiteral("''") : QStringLiteral("coalesce(%1, '')").arg(s.kod);
  const QString naz = s.nazev.isEmpty() ? QStringLiteral("''") : s.nazev;
  // Serves as both the grouping and the sort key; 1 and 2 are the first two selected columns. A
  // selected column that is not summed must be listed here, or the database rejects the query. The
  // birth number keeps patients of the same name apart.
  const QString klic = QStringLiteral("1, 2, rad.datPol::date, kar.prijmeni, kar.jmeno, kar.titul, kar.rodCis, rad.cispojist, "
                                      "rad.typPol, rad.kodPol, rad.varPol, rad.textPol, rad.dphPol, rad.kodMeny, "
                                      "rad.symbolMeny");
  // The rows below are read by position, so a change in the order of these columns has to be
  // repeated there. The left join keeps a line whose patient has no card.
  const QString sql =
      QStringLiteral("select %1, %2, rad.datPol::date, rad.typPol, rad.kodPol, rad.varPol, rad.textPol, sum(rad.mnoPol), "
                     "sum(rad.cenaPol), rad.dphPol, sum(rad.cenaDphPol), sum(rad.cenaCelkemPol), rad.cispojist, "
                     "kar.prijmeni, kar.jmeno, kar.titul, kar.rodCis, rad.kodMeny, rad.symbolMeny from ")
          .arg(kod, naz) +
      radkyUctu({}, QStringLiteral("ud.cisDok is not null")) +
      QStringLiteral(" rad left join Kartoteka kar on rad.pacId = kar.id") + s.spojeni + QStringLiteral(" where ") + c.sql +
      QStringLiteral(" group by ") + klic + QStringLiteral(" order by ") + klic;
  QSqlQuery q = hx::data::spust(db, sql, c.hodnoty);
  QList<TRadekUhrady> v;
  while (q.next()) {
    TRadekUhrady r;
    r.kodTri = q.value(0).toString().left(8);
    r.nazTri = skupinaText(s, r.kodTri, q.value(1).toString());
    r.datPol = q.value(2).toDate().startOfDay();
    r.typPol = q.value(3).toString().left(1);
    r.kodPol = q.value(4).toString().left(7);
    r.varPol = q.value(5).toString().left(1);
    r.textPol = q.value(6).toString().left(50);
    r.mnoPol = q.value(7).toDouble();
    r.cenaPol = penize(q.value(8));
    r.dphPol = q.value(9).toDouble();
    r.cenaDphPol = penize(q.value(10));
    r.cenaCelkemPol = penize(q.value(11));
    r.cispojist = q.value(12).toString().left(11);
    r.prijmeni = q.value(13).toString().left(30);
    r.jmeno = q.value(14).toString().left(24);
    r.titul = q.value(15).toString().left(10);
    r.rodCis = q.value(16).toString().left(10);
    // Title, surname and first name are joined with single spaces and blank parts are left out, so
    // a patient without a title does not start with a space.
    QStringList jmeno;
    for (const QString &c : {r.titul, r.prijmeni, r.jmeno})
      if (!c.trimmed().isEmpty())
        jmeno << c.trimmed();
    r.priJm = jmeno.join(u' ').left(50);
    r.kodMeny = q.value(17).toString().left(3);
    r.symbolMeny = q.value(18).toString().left(10);
    v << r;
  }
  return v;
}

QString TextVyberuDennichUhrad(const THX_F_REP84_Nastaveni &n) {
  TTextVyberu r;
  r.radek(QStringLiteral("Výběr období: Datum - od: ") + datum(n.datumOd) + QStringLiteral(" do: ") + datum(n.datumDo));
  textUctu(r, n.pracoviste, n.ordinace, n.lekari, n.strediska);
  return r.text();
}

// Sums the items over the whole period: neither the day nor the patient is in the key.
// typ_vyberObdobi chooses what the period applies to: 0 the account's year and months, 1 the issue
// of the receipt, 2 the day of the line.
QList<TRadekUhrady> RadkyVysledkuUhrad(const QSqlDatabase &db, const THX_F_REP86_Nastaveni &n) {
  const TSkupina s = skupina(n.trideni);
  // Collects the values in the order of their question marks in the finished statement: first
  // those of the receipt condition, which sits inside the subquery, then those of the outer where
  // clause.
  QVariantList hodnoty;
  // Receipts numbered 0 are no payment here.
  QString doklad = QStringLiteral("coalesce(ud.cisDok, 0) <> 0");
  // The issue date belongs to the receipt, so it has to be tested inside `exists`. The upper bound
  // is the start of the following day and is excluded: a period to 31 January takes everything
  // before 1 February 0:00, whatever the time of day.
  if (n.typ_vyberObdobi == 1) {
    doklad += QStringLiteral(" and ? <= ud.datVys and ud.datVys < ?");
    hodnoty << n.datumOd.startOfDay() << n.datumDo.addDays(1).startOfDay();
  }
  // The text closes the `exists` over receipts and opens a second one over the price list; the
  // bracket left open is closed by radkyUctu(). The line must match a price list item of the
  // chosen group by type, code and variant, valid on the line's date, with a missing variant equal
  // to an empty one. Using `exists` again keeps a line counted once even if several items match.
  if (!n.cenikovaSkupina.isNull()) {
    doklad += QStringLiteral(") and exists (select 1 from Cenik cen join CenikZarazeniPolozek z on z.cenikId = cen.id where "
                             "cen.typ = up.typPol and cen.kod = up.kodPol and coalesce(cen.kodVar, '') = "
                             "coalesce(up.varPol, '') and cen.datz <= up.datPol and up.datPol <= cen.datu and "
                             "z.cenikoveSkupinyId = ?");
    hodnoty << n.cenikovaSkupina.toString(QUuid::WithoutBraces);
  }
  TPodminky p;
  podminkyUctu(p, n.pracoviste, n.ordinace, n.lekari, n.strediska);
  // Kind 1 adds nothing here because its dates are already in the receipt condition. For kind 0
  // the values are bound as year, first month and last month, both months included.
  if (n.typ_vyberObdobi == 0)
    p.pridej(QStringLiteral("(? = rad.rok and ? <= rad.mesic and ? >= rad.mesic)"),
             {int(n.rok), int(n.mesicOd), int(n.mesicDo)});
  else if (n.typ_vyberObdobi == 2)
    p.pridej(QStringLiteral("((? <= rad.datPol::date) and (rad.datPol::date <= ?))"), {n.datumOd, n.datumDo});
  const TPodminka c = p.spoj();
  // Must come after the receipt values and before the query runs; another order would bind the
  // values to the wrong question marks.
  hodnoty << c.hodnoty;
  const QString kod = s.kod.isEmpty() ? QStringLiteral("''") : QStringLiteral("coalesce(%1, '')").arg(s.kod);
  const QString naz = s.nazev.isEmpty() ? QStringLiteral("''") : s.nazev;
  // The VAT rate, the text and the currency are part of the key, so the same item at two rates
  // gives two rows and amounts in different currencies are never added together.
  const QString klic = QStringLiteral("1, 2, rad.typPol, rad.kodPol, rad.varPol, rad.textPol, rad.dphPol, rad.kodMeny, "
                                      "rad.symbolMeny");
  QString sql = QStringLiteral("select %1, %2, rad.typPol, rad.kodPol, rad.varPol, rad.textPol, sum(rad.mnoPol), "
                               "sum(rad.cenaPol), rad.dphPol, sum(rad.cenaDphPol), sum(rad.cenaCelkemPol), rad.kodMeny, "
                               "rad.symbolMeny from ")
                    .arg(kod, naz) +
                radkyUctu(QStringLiteral(", u.rok, u.mesic"), doklad) + QStringLiteral(" rad") + s.spojeni;
  // With the period held in the receipt condition and no range or right limiting the selection,
  // there may be no outer condition, and a bare "where" would break the statement.
  if (!c.prazdna())
    sql += QStringLiteral(" where ") + c.sql;
  sql += QStringLiteral(" group by ") + klic + QStringLiteral(" order by ") + klic;
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  QList<TRadekUhrady> v;
  while (q.next()) {
    TRadekUhrady r;
    r.kodTri = q.value(0).toString().left(8);
    // For periods the name stays empty even when the code is missing, a case that skupinaText()
    // would label.
    r.nazTri = n.trideni == 5 ? QString() : skupinaText(s, r.kodTri, q.value(1).toString());
    r.typPol = q.value(2).toString().left(1);
    r.kodPol = q.value(3).toString().left(7);
    r.varPol = q.value(4).toString().left(1);
    r.textPol = q.value(5).toString().left(50);
    r.mnoPol = q.value(6).toDouble();
    r.cenaPol = penize(q.value(7));
    r.dphPol = q.value(8).toDouble();
    r.cenaDphPol = penize(q.value(9));
    r.cenaCelkemPol = penize(q.value(10));
    r.kodMeny = q.value(11).toString().left(3);
    r.symbolMeny = q.value(12).toString().left(10);
    v << r;
  }
  return v;
}

// Names the period in the same three ways in which RadkyVysledkuUhrad() applies it. The database
// is asked only when a price list group is chosen, to print its name instead of its identifier.
QString TextVyberuVysledkuUhrad(const QSqlDatabase &db, const THX_F_REP86_Nastaveni &n) {
  TTextVyberu r;
  if (n.typ_vyberObdobi == 0)
    r.radek(QStringLiteral("Výběr období: Rok: %1 Měsíc - od: %2 do: %3").arg(n.rok).arg(n.mesicOd).arg(n.mesicDo));
  else
    r.radek(QStringLiteral("Výběr období: %1 - od: ")
                .arg(n.typ_vyberObdobi == 1 ? QStringLiteral("Datum vystavení účtu") : QStringLiteral("Datum provedení výkonu")) +
            datum(n.datumOd) + QStringLiteral(" do: ") + datum(n.datumDo));
  textUctu(r, n.pracoviste, n.ordinace, n.lekari, n.strediska);
  if (!n.cenikovaSkupina.isNull())
    r.hodnota("Výběr ceníkové skupiny: ", PrvniHodnota(db, QStringLiteral("select nazev from CenikoveSkupiny where id = ?"),
                                                      {n.cenikovaSkupina.toString(QUuid::WithoutBraces)}));
  return r.text();
}

} // namespace hx::sestavy

namespace hx::sestavy {

// Makes the sums per currency for each group and the running totals after it in one pass. A group
// is a run of neighbouring rows with the same key, so the rows must come sorted by it; a key that
// returns later starts a new group. Rows A 10, A 20 and B 5 in one currency give row groups 0, 0,
// 1, group sums 30 and 5, and running totals 30 and 35.
TSouctyMenSkupin SectiMenySkupin(const QList<TRadekUhrady> &radky, const std::function<QString(const TRadekUhrady &)> &klic,
                                 bool razene) {
  TSouctyMenSkupin v;
  QList<TSoucetMeny> celkem;
  QString posledni;
  for (int i = 0; i < radky.size(); ++i) {
    const QString k = klic(radky[i]);
    // The first row is tested by its index because its key may be empty, which equals the starting
    // value of `posledni`.
    if (i == 0 || k != posledni) {
      // The running total is stored before the new row is added, so it holds just the groups
      // finished so far.
      if (i > 0)
        v.celkemPoSkupinu << celkem;
      v.skupiny << QList<TSoucetMeny>();
      posledni = k;
    }
    v.skupinaRadku << int(v.skupiny.size()) - 1;
    PridejDoSouctu(v.skupiny.last(), radky[i].kodMeny, radky[i].symbolMeny, radky[i].cenaCelkemPol, razene);
    // The running total is kept in code order whatever `razene` says about the groups.
    PridejDoSouctu(celkem, radky[i].kodMeny, radky[i].symbolMeny, radky[i].cenaCelkemPol, true);
  }
  // The last group has no following row to close it, so its total is stored here. There is then
  // one total per group, and empty input leaves all the lists empty.
  if (!radky.isEmpty())
    v.celkemPoSkupinu << celkem;
  return v;
}

// Replaces the content of the dataset with all the currencies, but returns exactly four texts: the
// first four sums, filled up with empty ones. A fifth currency is therefore found only in the
// dataset.
QStringList NaplnSoucty(hx::tisk::TPametovyDataset &d, const QList<TSoucetMeny> &soucty) {
  d.vyprazdni();
  QStringList texty;
  for (const TSoucetMeny &s : soucty) {
    d.pridej({s.kodMeny, s.symbolMeny, s.castka.toDouble()});
    if (texty.size() < 4)
      texty << TextSouctu(s);
  }
  while (texty.size() < 4)
    texty << QString();
  return texty;
}

} // namespace hx::sestavy

namespace hx::sestavy {

QList<QPair<QUuid, QString>> CenikoveSkupinyUhrad(const QSqlDatabase &db) {
  QList<QPair<QUuid, QString>> v;
  // Without an open database the list is simply empty and no query is tried.
  if (!db.isValid() || !db.isOpen())
    return v;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select id, nazev from CenikoveSkupiny order by nazev"));
  while (q.next())
    v << qMakePair(q.value(0).toUuid(), q.value(1).toString());
  return v;
}

} // namespace hx::sestavy
