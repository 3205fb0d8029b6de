// The patient registrations overview.
#include "reports/registrace_pac.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtSql/QSqlQuery>

namespace hx::sestavy {

namespace {

// Builds the queries for the registrations valid on one day, turns their rows into groups and
// registrations, and keeps running counts per age band. SkupinyRegistraci yields the groups;
// TSouhrnyRegistraci then walks them forward, and for each accepted row loads the registrations
// through RegistraceSkupiny and adds them to the bands. PodminkaRegistraci serves both the group
// query and the detail query, so the two select from the same registrations. The join text below
// holds two date placeholders ahead of the where clause, so a query that uses it must bind keDni
// twice before the values of its condition.
const QString kSpojeni = QStringLiteral(
    "from KartotekaRegistrace karReg left join Kartoteka kar on karReg.pacId = kar.id "
    "left join CisPojistovny cisPoj on cisPoj.kodpoj = karReg.kodPoj "
    "left join CisLekari cisLek on cisLek.kod_icl = karReg.kodICL and cisLek.datz::date <= ? and cisLek.datu::date >= ? ");

// Empty parts are skipped, so a code without a name stands alone: "111" and "" give "111", with no
// separator left over.
QString spojeni(const QString &kod, const QString &naz) {
  QStringList c;
  for (const QString &s : {kod, naz})
    if (!s.isEmpty())
      c << s;
  return c.join(QStringLiteral(" - "));
}

} // namespace

TPodminka PodminkaRegistraci(const THX_F_REP64_Nastaveni &n) {
  TPodminky c;
  // Both ends are inclusive: a registration that begins or ends on keDni itself is still valid.
  c.pridej(QStringLiteral("(karReg.datz::date <= ? and karReg.datu::date >= ?)"), {n.keDni, n.keDni});
  c.pridej(PodminkaRozsahuText(n.pojistovny, QStringLiteral("karReg.kodPoj")));
  c.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), QStringLiteral("karReg.kodICL")));
  c.pridej(PodminkaRozsahuText(n.lekari, QStringLiteral("karReg.kodICL")));
  // A null archiv counts as a current patient. With vyberPac 2 neither branch applies and both
  // kinds pass.
  if (n.vyberPac == 0)
    c.pridej(QStringLiteral("(coalesce(kar.archiv, 0) = 0)"));
  else if (n.vyberPac == 1)
    c.pridej(QStringLiteral("(coalesce(kar.archiv, 0) = 1)"));
  QStringList stavy;
  if (n.stavNevyzadane)
    stavy << QStringLiteral("0");
  if (n.stavVyzadane)
    stavy << QStringLiteral("1");
  if (n.stavPrijate)
    stavy << QStringLiteral("2");
  if (n.stavZamitnute)
    stavy << QStringLiteral("3");
  c.pridej(PodminkaSeznamu(stavy, QStringLiteral("karReg.stavReg")));
  // The card is left joined, so a registration without a matching card has a null kar.id and is
  // dropped here.
  c.pridej(QStringLiteral("(coalesce(kar.id, 0) != 0)"));
  return c.spoj();
}

QList<TVekovyIndex> VekoveIndexy(const QSqlDatabase &db, const QDate &den) {
  QList<TVekovyIndex> v;
  // The order by vekOd matters to IndexRegistrace, which keeps the last match: where bands
  // overlap, the one with the higher lower age wins.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select registrator, vekOd, vekDo, vekIndex from CisVekoveIndexy "
                                                   "where datz::date <= ? and datu::date >= ? order by vekOd"),
                                {den, den});
  while (q.next())
    v << TVekovyIndex{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toDouble()};
  return v;
}

// The rows come sorted by doctor and then insurer, so equal codes are neighbours and two passes
// can set the flags. The forward pass compares each row with the one before it for headers, the
// backward pass with the one after it for summaries. For (A, 111), (A, 207), (B, 111) the doctor
// header falls on rows 1 and 3 and the doctor summary on rows 2 and 3.
QList<TSkupinaRegistraci> SkupinyRegistraci(const QSqlDatabase &db, const THX_F_REP64_Nastaveni &n) {
  const TPodminka c = PodminkaRegistraci(n);
  const bool poj = n.seskupeniPojistovny;
  QString sql = QStringLiteral("select distinct karReg.kodICL as kodICL, cisLek.naz as nazLek");
  if (poj)
    sql += QStringLiteral(", karReg.kodPoj as kodPoj, cisPoj.nazev as nazPoj");
  // Registrations without a doctor code form no group. A select distinct may be ordered only by
  // selected expressions, so the insurer columns enter the order only when they are also selected.
  sql += QLatin1Char(' ') + kSpojeni + QStringLiteral("where ") + c.sql +
         QStringLiteral(" and (coalesce(karReg.kodICL, '') != '') order by karReg.kodICL, cisLek.naz");
  if (poj)
    sql += QStringLiteral(", karReg.kodPoj, cisPoj.nazev");
  // Values bind by position: the two days belong to the join, which precedes the condition in the
  // text.
  QSqlQuery q = hx::data::spust(db, sql, QVariantList{n.keDni, n.keDni} + c.hodnoty);
  QList<TSkupinaRegistraci> v;
  while (q.next()) {
    TSkupinaRegistraci s;
    s.kodICL = q.value(0).toString();
    s.nazLek = q.value(1).toString();
    s.lekar = spojeni(s.kodICL, s.nazLek);
    // Columns 2 and 3 exist only when the query was built with the insurer.
    if (poj) {
      s.kodPoj = q.value(2).toString();
      s.nazPoj = q.value(3).toString();
      s.pojistovna = spojeni(s.kodPoj, s.nazPoj);
    }
    v << s;
  }
  // The first row gets its headers because the query admits no empty doctor code, so its kodICL
  // differs from the empty lek.
  QString lek, pojist;
  for (TSkupinaRegistraci &s : v) {
    s.tiskZahlaviLekar = s.kodICL != lek;
    // The doctor is compared too, because neighbouring doctors can share an insurer: (A, 207), (B,
    // 207) needs a new insurer header on the second row.
    s.tiskZahlaviPojistovna = poj ? (s.kodPoj != pojist || s.kodICL != lek) : s.kodICL != lek;
    lek = s.kodICL;
    pojist = s.kodPoj;
  }
  lek.clear();
  pojist.clear();
  // Going backwards, lek and pojist hold the codes of the following row.
  for (qsizetype i = v.size() - 1; i >= 0; --i) {
    TSkupinaRegistraci &s = v[i];
    // The last row of the list always closes its groups, whatever the codes are.
    const bool posledni = i == v.size() - 1;
    s.tiskSouhrnLekar = posledni || s.kodICL != lek;
    s.tiskSouhrnPojistovna = poj && (posledni || s.kodPoj != pojist || s.kodICL != lek);
    lek = s.kodICL;
    pojist = s.kodPoj;
  }
  return v;
}

// Narrows the base condition to one group. RegistraceSkupiny reads the columns by position, so a
// change in the select list must be matched there.
TPodminka DotazRegistraci(const THX_F_REP64_Nastaveni &n, const TSkupinaRegistraci &s) {
  TPodminky c;
  c.pridej(PodminkaRegistraci(n));
  if (!s.kodICL.isEmpty())
    c.pridej(QStringLiteral("(karReg.kodICL = ?)"), {s.kodICL});
  if (n.seskupeniPojistovny) {
    // A group of registrations without an insurer holds only those, so no registration counts twice.
    if (s.kodPoj.isEmpty())
      c.pridej(QStringLiteral("(coalesce(karReg.kodPoj, '') = '')"));
    else
      c.pridej(QStringLiteral("(karReg.kodPoj = ?)"), {s.kodPoj});
  }
  const TPodminka w = c.spoj();
  QString sql = QStringLiteral(
                    "select kar.id, kar.archiv, kar.rodCis, kar.titul, kar.prijmeni, kar.jmeno, kar.titulZa, kar.kodPoj, "
                    "kar.datNar, cisPoj.nazev, karReg.kodReg, karReg.kodICL, cisLek.naz, karReg.datz, karReg.datu, "
                    "karReg.stavReg, stavReg.hodnota as stavRegTxt, karReg.datGen ") +
                kSpojeni + QStringLiteral("left join CisStavReg stavReg on stavReg.kod = karReg.stavReg where ") + w.sql;
  // Counting into bands does not depend on the order, so it is left out when patients are not
  // listed. Otherwise kar.id comes last to keep patients with equal keys, such as namesakes,
  // apart.
  if (!n.nevypisovatPac) {
    if (n.trideni == 2)
      sql += QStringLiteral(" order by kar.rodCis, kar.id");
    else if (n.trideni == 3)
      sql += QStringLiteral(" order by karReg.datz, kar.id");
    else
      sql += QStringLiteral(" order by kar.prijmeni, kar.jmeno, kar.id");
  }
  return {sql, QVariantList{n.keDni, n.keDni} + w.hodnoty};
}

int VekRegistrace(const QDate &datNar, const QString &rodCis, const QDate &den) {
  // A null date column reads as an invalid QDate, so this test also covers a card without a birth
  // date.
  if (datNar.isValid())
    return SpocitejVek(TDateTime::fromDate(datNar), TDateTime::fromDate(den));
  return ZjistiVekRC(rodCis, TDateTime::fromDate(den));
}

// The search runs to the end of the table, so a later match replaces an earlier one. Both limits
// are inclusive: with bands 0-4 and 5-9, age 4 takes the first and age 5 the second.
double IndexRegistrace(const QList<TVekovyIndex> &tab, const QString &kodReg, int vek, bool pocitana) {
  double index = 0;
  if (pocitana)
    for (const TVekovyIndex &r : tab)
      if (r.registrator == kodReg && r.vekOd <= vek && vek <= r.vekDo)
        index = r.vekIndex;
  return index;
}

QList<TRegistrace> RegistraceSkupiny(const QSqlDatabase &db, const THX_F_REP64_Nastaveni &n, const TSkupinaRegistraci &s,
                                     const QList<TVekovyIndex> &tab) {
  const TPodminka d = DotazRegistraci(n, s);
  QSqlQuery q = hx::data::spust(db, d.sql, d.hodnoty);
  QList<TRegistrace> v;
  while (q.next()) {
    TRegistrace r;
    r.archiv = q.value(1).toInt() != 0;
    r.rodCis = q.value(2).toString();
    // A birth number of six characters or fewer gets no formatted text; rodCis still holds it as
    // read.
    r.rodCisTxt = r.rodCis.size() > 6 ? FormatujRodneCislo(r.rodCis) : QString();
    r.pacient = SestavJmeno(q.value(3).toString(), q.value(4).toString(), q.value(5).toString(), q.value(6).toString());
    r.kodPoj = q.value(7).toString();
    r.nazev = q.value(9).toString();
    r.kodReg = q.value(10).toString();
    r.kodICL = q.value(11).toString();
    r.naz = q.value(12).toString();
    r.datz = q.value(13).toDate();
    r.datu = q.value(14).toDate();
    r.stavReg = q.value(15).toString();
    r.stavRegTxt = q.value(16).toString();
    r.datGen = q.value(17).toDate();
    // The age is taken on keDni, not today, and must be set before the index, which is looked up
    // by it.
    r.vek = VekRegistrace(q.value(8).toDate(), r.rodCis, n.keDni);
    r.vekIndex = IndexRegistrace(tab, r.kodReg, r.vek, PocitanaRegistrace(r.archiv, r.stavReg));
    v << r;
  }
  return v;
}

QString TextVyberuRegistraci(const THX_F_REP64_Nastaveni &n) {
  QStringList t;
  t << QStringLiteral("Ke dni: ") + FormatujDatum(TDateTime::fromDate(n.keDni));
  if (n.nevypisovatPac)
    t << QStringLiteral("Nevypisovat jednotlivé pacienty");
  else if (n.trideni == 2)
    t << QStringLiteral("Třídění pacientů - rodné číslo");
  else if (n.trideni == 3)
    t << QStringLiteral("Třídění pacientů - datum registrace");
  else
    t << QStringLiteral("Třídění pacientů - příjmení, jméno");
  if (n.seskupeniLekari && n.seskupeniPojistovny)
    t << QStringLiteral("Seskupení pacientů - Lékaři, Pojišťovny");
  else if (n.seskupeniLekari)
    t << QStringLiteral("Seskupení pacientů - Lékaři");
  else if (n.seskupeniPojistovny)
    t << QStringLiteral("Seskupení pacientů - Pojišťovny");
  t << (n.vyberPac == 1   ? QStringLiteral("Výběr pacientů - pouze zrušení")
        : n.vyberPac == 2 ? QStringLiteral("Výběr pacientů - aktuální i zrušení")
                          : QStringLiteral("Výběr pacientů - pouze aktuální"));
  if (!n.pojistovny.isEmpty())
    t << QStringLiteral("Výběr pojišťoven: ") + n.pojistovny;
  if (!n.lekari.isEmpty())
    t << QStringLiteral("Výběr lékařů: ") + n.lekari;
  QStringList stavy;
  if (n.stavPrijate)
    stavy << QStringLiteral("Přijaté");
  if (n.stavNevyzadane)
    stavy << QStringLiteral("Nevyžádané");
  if (n.stavVyzadane)
    stavy << QStringLiteral("Vyžádané");
  if (n.stavZamitnute)
    stavy << QStringLiteral("Zamítnuté");
  t << QStringLiteral("Výběr stavů registrací - ") + stavy.join(QStringLiteral(", "));
  return t.join(QStringLiteral("; "));
}

TSouhrnyRegistraci::TSouhrnyRegistraci(QSqlDatabase db, THX_F_REP64_Nastaveni n, QList<TSkupinaRegistraci> skupiny)
    : m_db(std::move(db)), m_n(std::move(n)), m_skupiny(std::move(skupiny)) {
  // The parameters were moved from, so only the members may be used here. The indexes are read
  // once and serve every group.
  m_tab = VekoveIndexy(m_db, m_n.keDni);
}

QList<TPasmoRegistraci> TSouhrnyRegistraci::pasmaLekare(const QString &kodICL) const {
  // The bands of the doctor's registering type; a doctor not in the codebook on the day has none.
  QList<TPasmoRegistraci> v;
  // The doctor code is followed by the day four times: twice for the validity of the doctor's row,
  // twice for that of the bands. If several doctor rows are valid, the one that began last decides
  // the type.
  QSqlQuery q = hx::data::spust(
      m_db,
      QStringLiteral("select i.vekOd, i.vekDo, i.vekIndex from CisVekoveIndexy i where i.registrator = (select l.registrator "
                     "from CisLekari l where l.kod_icl = ? and l.datz::date <= ? and l.datu::date >= ? order by l.datz desc "
                     "limit 1) and i.datz::date <= ? and i.datu::date >= ? order by i.vekOd"),
      {kodICL, m_n.keDni, m_n.keDni, m_n.keDni, m_n.keDni});
  while (q.next())
    v << TPasmoRegistraci{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(), 0, 0};
  return v;
}

bool TSouhrnyRegistraci::radek(int r) {
  // Only a higher row is accepted, so a repeated or backward move changes nothing and cannot count
  // patients twice. A skipped row is not made up for: after 0, a call with 2 succeeds and row 1
  // stays out of the sums.
  if (r < 0 || r >= m_skupiny.size() || r <= m_aktRec)
    return false;
  m_aktRec = r;
  const TSkupinaRegistraci &s = m_skupiny[r];
  bool novyLekar = false;
  // A new doctor starts with fresh zero counts, while further insurers of the same doctor keep
  // adding to the same bands. Without grouping by doctors m_lekar stays empty and collects
  // nothing.
  if (m_n.seskupeniLekari && (r == 0 || s.kodICL != m_aktKodICL)) {
    m_lekar = pasmaLekare(s.kodICL);
    novyLekar = true;
  }
  m_aktKodICL = s.kodICL;
  // This must follow the doctor's step, which sets novyLekar: for (A, 207), (B, 207) the insurer
  // is unchanged, yet B needs bands of its own.
  if (m_n.seskupeniPojistovny && (r == 0 || novyLekar || s.kodPoj != m_aktKodPoj))
    m_pojistovna = pasmaLekare(s.kodICL);
  m_aktKodPoj = s.kodPoj;
  Registrace = RegistraceSkupiny(m_db, m_n, s, m_tab);
  // Adds a patient to the first band that holds the age and stops, so one registration counts once
  // per summary; an age outside the bands is not counted. Two patients in a band with index 1.5
  // make pocPac 2 and pocJednic 3.0.
  auto pricti = [](QList<TPasmoRegistraci> &pasma, int vek) {
    for (TPasmoRegistraci &p : pasma)
      if (p.vekOd <= vek && vek <= p.vekDo) {
        ++p.pocPac;
        p.pocJednic += p.vekIndex;
        return;
      }
  };
  // Registrace keeps every selected registration, but only accepted ones of current patients reach
  // the bands, so the list can be longer than the sums suggest.
  for (const TRegistrace &g : Registrace)
    if (PocitanaRegistrace(g.archiv, g.stavReg)) {
      pricti(m_lekar, g.vek);
      if (m_n.seskupeniPojistovny)
        pricti(m_pojistovna, g.vek);
    }
  auto tisk = [](const QList<TPasmoRegistraci> &pasma) {
    QList<TPasmoRegistraci> v;
    for (const TPasmoRegistraci &p : pasma)
      if (p.pocPac >= 1)
        v << p;
    return v;
  };
  // Before the group's last row the printed lists are emptied while the running bands keep their
  // counts for the rows to come.
  TiskLekar = s.tiskSouhrnLekar ? tisk(m_lekar) : QList<TPasmoRegistraci>();
  TiskPojistovna = s.tiskSouhrnPojistovna ? tisk(m_pojistovna) : QList<TPasmoRegistraci>();
  return true;
}

} // namespace hx::sestavy
