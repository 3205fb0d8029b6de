// The invoice cost allocation.
#include "reports/rozuctovani.h"

#include "core/data/HX_U_DM.h"
#include "reports/vysledky_kodu.h"

#include <QtSql/QSqlQuery>

#include <cmath>

namespace hx::sestavy {

namespace {

// Divides insurer invoices among the practice's units. FakturyRozuctovani picks the invoices; for
// each, RozuctujFakturu totals its batches, sums its valid lines per unit and passes both to
// RozdelFakturu, which fills in the shares. The last unit takes whatever remains, so the shares
// add up to the invoice despite rounding. Money is read from text first, which spares decimals the
// detour through a double; a value that neither reading accepts counts as zero.
Currency penize(const QVariant &v) {
  return Currency::parse(v.toString(), QLatin1Char('.')).value_or(Currency::fromDouble(v.toDouble()).value_or(Currency()));
}

/// `cast` of `celkem` in the proportion `podil` : `zaklad`, to the heller, an exact half to the even heller.
Currency podil(Currency podilKc, Currency zaklad, Currency celkem) {
  using i128 = __int128;
  // The product of two 64-bit amounts can exceed 64 bits, hence the wider type. The base must not
  // be zero, which callers ensure. For 1 of 3 from 100.00 the division gives 3333 hellers, and the
  // remainder is below half, so the result is 33.33.
  const i128 citatel = i128(podilKc.raw()) * celkem.raw();
  // In hellers: one heller is 100 ten-thousandths.
  const i128 jmenovatel = i128(zaklad.raw()) * 100;
  i128 q = citatel / jmenovatel;
  i128 r = citatel % jmenovatel;
  // The remainder carries the sign of the numerator; the half test needs its magnitude.
  if (r < 0) {
    r = -r;
  }
  const i128 dvojnasobek = 2 * r;
  const i128 j = jmenovatel < 0 ? -jmenovatel : jmenovatel;
  // The sign is worked out from the operands because a quotient truncated to 0 has lost it.
  const bool zaporny = (citatel < 0) != (jmenovatel < 0);
  // Exact halves go to the even heller: 2.5 becomes 2 and 3.5 becomes 4.
  if (dvojnasobek > j || (dvojnasobek == j && (q % 2 != 0)))
    q += zaporny ? -1 : 1;
  return Currency::fromRaw(qint64(q * 100));
}

// The column that identifies a unit and the join that supplies its name as tri.naz. Each join is
// limited to one row, since a second match would double the summed amounts, and being a left join
// it keeps lines whose unit has no name.
struct TJednotka {
  const char *sloupec;
  const char *spojeni;
};

// Codes other than 0, 2, 3 and 4 fall to the centre. Where the codebook has validity dates, the
// name is the one valid on dok_maxDat.
TJednotka jednotka(int trideni) {
  switch (trideni) {
  case 0: return {"rad.dok_icp", " left join lateral (select t.naz from CisLekari t where t.kod_icl = rad.dok_icp and "
                                 "t.datz::date <= rad.dok_maxDat::date and rad.dok_maxDat::date <= t.datu::date order by "
                                 "t.datz desc limit 1) tri on true"};
  case 2: return {"rad.dok_psymbol", " left join lateral (select t.naz from CisPomocneSymboly t where t.kod = "
                                     "rad.dok_psymbol and t.datz::date <= rad.dok_maxDat::date and rad.dok_maxDat::date <= "
                                     "t.datu::date order by t.datz desc limit 1) tri on true"};
  case 3: return {"rad.dok_pracoviste", " left join lateral (select t.naz from CisPracoviste t where t.kod = "
                                        "rad.dok_pracoviste limit 1) tri on true"};
  case 4: return {"rad.dok_ordinace", " left join lateral (select t.nazev as naz from CisOrdinace t where t.kod = "
                                      "rad.dok_ordinace limit 1) tri on true"};
  default: return {"rad.dok_stred", " left join lateral (select t.naz from CisStrediska t where t.kod = rad.dok_stred and "
                                    "t.datz::date <= rad.dok_maxDat::date and rad.dok_maxDat::date <= t.datu::date order by "
                                    "t.datz desc limit 1) tri on true"};
  }
}

} // namespace

QString TextTrideniRozuctovani(int trideni) {
  // The order must follow the codes that jednotka switches on.
  static const char *const t[] = {"IČL/IČP", "Středisko", "p.symbol", "Pracoviště", "Ordinace"};
  return trideni >= 0 && trideni <= 4 ? QString::fromUtf8(t[trideni]) : QString();
}

QString TextNazvuTrideniRozuctovani(int trideni) {
  return trideni == 0 ? QStringLiteral("Jméno/Název") : QStringLiteral("Název");
}

QList<TFakturaRozuctovani> FakturyRozuctovani(const QSqlDatabase &db, const THX_F_REP88_Nastaveni &n) {
  TPodminky p;
  if (n.typ_vyber == 0) {
    p.pridej(QStringLiteral("((fak.datVys::date >= ?) and (fak.datVys::date <= ?))"), {n.datVysOd, n.datVysDo});
  } else {
    p.pridej(QStringLiteral("(fak.rok = ?)"), {int(n.rok)});
    p.pridej(PodminkaRozsahuCislo(n.faktury, QStringLiteral("fak.cisFak")));
  }
  p.pridej(PodminkaRozsahuText(n.pojistovny, QStringLiteral("fak.platceKodPoj")));
  // Testing with exists, instead of joining the batches, keeps an invoice with several batches to
  // a single row.
  p.pridej(QStringLiteral("(exists (select 1 from PojDavky davky where davky.fakRok = fak.rok and davky.fakCisFak = "
                          "fak.cisFak))"));
  const TPodminka c = p.spoj();
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select fak.id, fak.cisFak, fak.rok, fak.mesic, fak.celkem, fak.datVys, "
                                               "fak.platceKodPoj, fak.platceNaz1, fak.platceNaz2 from Faktury fak where ") +
                                    c.sql + QStringLiteral(" order by fak.cisFak"),
                                c.hodnoty);
  QList<TFakturaRozuctovani> v;
  while (q.next()) {
    TFakturaRozuctovani f;
    f.id = q.value(0).toUuid();
    f.cisFak = q.value(1).toLongLong();
    f.rok = qint16(q.value(2).toInt());
    f.mesic = qint16(q.value(3).toInt());
    f.celkem = penize(q.value(4));
    f.datVys = q.value(5).toDate();
    f.platceKodPoj = q.value(6).toString().left(3);
    f.platceNaz1 = q.value(7).toString().left(50);
    f.platceNaz2 = q.value(8).toString().left(50);
    // The parts alone can reach 107 characters (3 + 3 + 50 + 1 + 50), so the joined name is cut
    // again.
    f.platceNazev = (f.platceKodPoj + QStringLiteral(" - ") + f.platceNaz1 + QLatin1Char(' ') + f.platceNaz2).left(70);
    v << f;
  }
  return v;
}

// Fills prepocteneKcBody and celkemKc in place. The order of the items matters, because the last
// one bears the rounding difference.
void RozdelFakturu(Currency celkem, Currency soucetDavek, bool zumVPlneVysi, QList<TPolozkaRozuctovani> &polozky) {
  if (polozky.isEmpty())
    return;
  Currency kcBody, pma, zum;
  for (const TPolozkaRozuctovani &p : polozky) {
    kcBody += p.kcBody;
    pma += p.pma;
    zum += p.zum;
  }
  // Guards the division in podil: without a positive sum of point values there is no proportion to
  // share by.
  const bool kladne = kcBody > Currency();
  if (celkem == soucetDavek || zumVPlneVysi) {
    // Only the rest after the separately billed amounts is shared. From 1000.00 with 100.00 pma
    // and 200.00 zum, 700.00 remains; point values 1 and 2 then get 233.33 and 466.67.
    const Currency zbytek = celkem - pma - zum;
    Currency zbyva = zbytek;
    for (int i = 0; i < polozky.size(); ++i) {
      TPolozkaRozuctovani &p = polozky[i];
      // When no proportion exists, the earlier units get zero here and the last one the whole
      // rest.
      p.prepocteneKcBody = i + 1 < polozky.size() ? (kladne ? podil(p.kcBody, kcBody, zbytek) : Currency()) : zbyva;
      zbyva -= p.prepocteneKcBody;
      p.celkemKc = p.prepocteneKcBody + p.pma + p.zum;
    }
    return;
  }
  // The whole amount goes by points: 100.00 over three equal units gives 33.33, 33.33 and 33.34.
  Currency zbyva = celkem;
  for (int i = 0; i < polozky.size(); ++i) {
    TPolozkaRozuctovani &p = polozky[i];
    if (i + 1 == polozky.size())
      p.celkemKc = zbyva;
    else
      p.celkemKc = kladne && p.kcBody > Currency() ? podil(p.kcBody, kcBody, celkem) : p.pma + p.zum;
    zbyva -= p.celkemKc;
    // Worked back from the share, so it turns negative when the billed amounts exceed it. A unit
    // without points shows zero.
    p.prepocteneKcBody = p.body > 0 ? p.celkemKc - p.pma - p.zum : Currency();
  }
}

QList<TPolozkaRozuctovani> RozuctujFakturu(const QSqlDatabase &db, const THX_F_REP88_Nastaveni &n,
                                           const TFakturaRozuctovani &f) {
  QList<TPolozkaRozuctovani> v;
  QSqlQuery d = hx::data::spust(db, QStringLiteral("select rok, davka, body, katb, pma, zum, pau, sazbod from PojDavky where "
                                                   "fakRok = ? and fakCisFak = ?"),
                                {int(f.rok), f.cisFak});
  Currency soucet;
  TPodminky davky;
  while (d.next()) {
    davky.pridej(QStringLiteral("((rad.dok_rok = ?) and (rad.dok_davka = ?))"), {d.value(0), d.value(1)});
    const Currency body = Currency::fromDouble(d.value(2).toDouble() + d.value(3).toDouble()).value_or(Currency());
    // Rebuilds what the batch was billed at: 900 + 100 points at 1.10 plus 50.00 pma make 1150.00.
    // RozdelFakturu compares the total with the invoice to choose its method.
    soucet += body * penize(d.value(7)) + penize(d.value(4)) + penize(d.value(5)) + penize(d.value(6));
  }
  const TPodminka c = davky.spoj(1);
  // An invoice without batches ends here, before a line query that would have no batch condition.
  if (c.prazdna())
    return v;
  const TJednotka j = jednotka(n.trideni);
  // Invalid documents and lines were never paid: they take no share.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select coalesce(%1, ''), coalesce(tri.naz, ''), coalesce(sum(rad.rad_body), 0), "
                     "round(coalesce(sum(rad.rad_body::numeric * dav.sazBod), 0), 4), coalesce(sum(rad.rad_pma), 0), "
                     "coalesce(sum(rad.rad_zum), 0) from V_PojDokladyRadky rad left join PojDavky dav on dav.rok = "
                     "rad.dok_rok and dav.davka = rad.dok_davka")
              .arg(QLatin1String(j.sloupec)) +
          QLatin1String(j.spojeni) + QStringLiteral(" where ") + c.sql +
          QStringLiteral(" and coalesce(rad.dok_neplatny, 0) = 0 and coalesce(rad.rad_neplatny, 0) = 0 group by 1, 2 "
                         "order by 1, 2"),
      c.hodnoty);
  // Rows are grouped by code and name together, so a unit whose name differs between documents
  // yields an item for each name.
  while (q.next()) {
    TPolozkaRozuctovani p;
    p.kodTri = q.value(0).toString().left(10);
    p.nazTri = p.kodTri.isEmpty() ? kNevyplneno : q.value(1).toString().left(50);
    p.body = qint64(std::nearbyint(q.value(2).toDouble()));
    p.kcBody = penize(q.value(3));
    p.pma = penize(q.value(4));
    // Rounded to whole hellers before the division, so that the billed amounts subtracted there
    // carry no smaller fractions.
    p.zum = penize(q.value(5)).rounded(2, Currency::Rounding::HalfEven);
    v << p;
  }
  const bool zumVPlneVysi = PrvniHodnota(db, QStringLiteral("select coalesce(ZumVPlneVysi, 0) from CisPojistovny where "
                                                            "kodpoj = ? limit 1"),
                                         {f.platceKodPoj})
                                .toInt() != 0;
  RozdelFakturu(f.celkem, soucet, zumVPlneVysi, v);
  return v;
}

QString TextVyberuRozuctovani(const THX_F_REP88_Nastaveni &n) {
  TTextVyberu r;
  // The same test as in FakturyRozuctovani, so the text names the filter that was applied.
  if (n.typ_vyber == 0)
    r.radek(QStringLiteral("Výběr faktur dle data vystavení: Datum - od: ") + n.datVysOd.toString(QStringLiteral("d.M.yyyy")) +
            QStringLiteral(" do: ") + n.datVysDo.toString(QStringLiteral("d.M.yyyy")));
  else
    r.radek(QStringLiteral("Výběr jednotlivých faktur: Rok: %1 Faktury: ").arg(n.rok) + n.faktury);
  r.hodnota("Výběr pojišťoven: ", n.pojistovny);
  return r.text();
}

} // namespace hx::sestavy
