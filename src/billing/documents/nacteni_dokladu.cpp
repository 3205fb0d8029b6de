// Loading a stored insurer document into the editor's tables.
#include "billing/documents/nacteni_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"

#include <QtCore/QMap>
#include <QtCore/QScopeGuard>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::doklady {

namespace {

using hx::data::spust;

// A null identifier is bound as an SQL NULL, which equals no stored value, so the statement finds
// no row.
QVariant guid(const QUuid &u) { return u.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(u.toString(QUuid::WithoutBraces)); }

} // namespace

namespace {

// The main diagnosis is the one of type 'H' without a line; `idVyk is null` keeps line diagnoses
// out. A document without one still gives its row, with `dia` NULL.
const char *kHlavickaSql =
    "select d.*, (select dia from PojDiagnozy g where g.rok = d.rok and g.dokl = d.dokl and g.typ = 'H' and g.idVyk is null "
    "limit 1) as dia from PojDoklady d where d.rok = ? and d.dokl = ?";

/// A stored line as a row of the in-memory table: its columns, the localisation, not new and not marked.
QSqlRecord radekTabulky(const TPametovaTabulka *tab, const QSqlRecord &z) {
  // Starting from the table's empty row means that columns of the statement unknown to the table
  // are dropped, and those the statement lacks stay NULL.
  QSqlRecord r = tab->prazdnyRadek();
  for (int i = 0; i < r.count(); ++i) {
    const int j = z.indexOf(r.fieldName(i));
    if (j >= 0)
      r.setValue(i, z.value(j));
  }
  // The stored number becomes a boolean by the rule of `jePlatny`: NULL and 0 give false, 1 gives
  // true. It must follow the copying loop, which would otherwise put the raw value back.
  r.setValue(QStringLiteral("neplatny"), !jePlatny(z.value(QStringLiteral("neplatny"))));
  // The localisation is the two texts joined, for example "1" and "6" give "16". In a table
  // without a `lok` column the assignment has no effect.
  r.setValue(QStringLiteral("lok"), z.value(QStringLiteral("kva")).toString() + z.value(QStringLiteral("zub")).toString());
  r.setValue(QStringLiteral("new"), false);
  r.setValue(QStringLiteral("ozn"), false);
  return r;
}

/// The subquery of a line's codebook name: the item of the code list valid on the line's day.
QString nazevPolozkyCiselniku(const QString &seznam, const QString &kod, const QString &datum) {
  // The arguments are pasted in as SQL expressions, so a literal must come with its own quotes,
  // like `'VYK'`. If several validity periods cover the day, the one that began last wins; if none
  // does, or the day is NULL, the name is NULL.
  return QStringLiteral("(select z.naz from V_CisVZP_Zdroje z where z.typKod = %1 and z.kod = %2 and z.datz <= %3::date and "
                        "%3::date <= z.datu order by z.datz desc limit 1)")
      .arg(seznam, kod, datum);
}

// The two placeholders are the year and the document number, in this order. Lines without `porCis`
// are treated as 32767 and sort behind the numbered ones; date, code and `id` then settle ties so
// that the order is repeatable.
QString sqlRadkuVykonu(const QString &t, bool kopie) {
  QString sql = QStringLiteral(
      "select v.*, (select dia from PojDiagnozy g where g.idVyk = v.id and g.typ = 'V' limit 1) as dia, "
      "(select nah from PojNahrady n where n.idVyk = v.id and n.typ = 'V' limit 1) as nah, %4 as naz%1 from PojVykony v %2 "
      "where v.rok = ? and v.dokl = ?%3 order by coalesce(v.porCis, 32767), v.datVyk, v.kod, v.id");
  QString sloupce, spojeni;
  // The extension tables are attached by left joins, so a line without its extension row still
  // loads, with those columns NULL. The types not named here read `PojVykony` alone.
  if (t == QLatin1String("05")) {
    sloupce = QStringLiteral(", e.cisPojist");
    spojeni = QStringLiteral("left join PojVykony05 e on e.idVyk = v.id");
  } else if (t == QLatin1String("36")) {
    sloupce = QStringLiteral(", e.cisPojist, e.kodPoj, e.odjezd, e.prijezd, e.odkudIdAdr, e.odkudTypAdr, e.odkudUlice, "
                             "e.odkudObec, e.odkudPsc, e.cilIdAdr, e.cilTypAdr, e.cilUlice, e.cilObec, e.cilPsc");
    spojeni = QStringLiteral("left join PojVykony36 e on e.idVyk = v.id");
  } else if (t == QLatin1String("80")) {
    sloupce = QStringLiteral(", e.cisPojist, e.prijmeni, e.jmeno");
    spojeni = QStringLiteral("left join PojVykony80 e on e.idVyk = v.id");
  }
  // The name of the code in the insurers' codebook valid on the line's day; the registration lines have none.
  const QString naz = t == QLatin1String("80") ? QStringLiteral("cast(null as varchar)")
                                                : nazevPolozkyCiselniku(t == QLatin1String("34") || t == QLatin1String("36")
                                                                            ? QStringLiteral("'DOP'")
                                                                            : QStringLiteral("'VYK'"),
                                                                        QStringLiteral("v.kod"), QStringLiteral("v.datVyk"));
  // The four texts are replaced in one call, so a percent sign inside one of them is not taken for
  // another placeholder. A copy leaves out invalid lines; `coalesce` makes a NULL flag count as
  // valid, as `jePlatny` does.
  return sql.arg(sloupce, spojeni, kopie ? QStringLiteral(" and coalesce(v.neplatny, 0) <> 1") : QString(), naz);
}

// Aids are the lines under the document's own number, without the line that a type "14" header
// refers to by `indSkupinaLecId`, because `sqlRozsireni` reads that one into the header. Drugs are
// found the other way, through `ldoklpo`, which holds the main document's number while `dokl` is
// that of the drug document.
QString sqlRadkuLeciv(bool pomucky, bool kopie) {
  const QString podminka = pomucky ? QStringLiteral("l.rok = ? and l.dokl = ? and l.id not in (select indSkupinaLecId from "
                                                    "PojDoklady14)")
                                   : QStringLiteral("l.rok = ? and l.ldoklpo = ? and l.dokl <> l.ldoklpo");
  // Sorting by `dokl` first keeps the lines of one drug document together, as `precisluj` needs.
  // For drugs the code list depends on the line: `typKod` 1, 2 and 3 choose HVL, IVL and PZT, and
  // another value leaves the name NULL.
  return QStringLiteral("select l.*, (select dia from PojDiagnozy g where g.idVyk = l.id and g.typ = 'L' limit 1) "
                        "as dia, %3 as naz from PojLeciva l where %1%2 order by l.dokl, coalesce(l.porCis, 32767), "
                        "l.datLec, l.kod, l.id")
      .arg(podminka, kopie ? QStringLiteral(" and coalesce(l.neplatny, 0) <> 1") : QString(),
           nazevPolozkyCiselniku(pomucky ? QStringLiteral("'PZT'")
                                         : QStringLiteral("case l.typKod when '1' then 'HVL' when '2' then 'IVL' "
                                                          "when '3' then 'PZT' end"),
                                 QStringLiteral("l.kod"), QStringLiteral("l.datLec")));
}

bool prvniZ(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, QSqlRecord &r,
            hx::data::OdpovedPredem *predem) {
  QSqlQuery q = hx::data::spustPredem(db, sql, hodnoty, predem);
  // A failed query and an empty result both end here as false, with `r` untouched.
  if (!q.next())
    return false;
  r = q.record();
  return true;
}

// Rows are appended, so the caller has to empty the table first. Since `pridej` numbers them
// again, the gaps after invalid lines left out of a copy, and gaps in the stored `porCis`, close
// up.
void nactiRadkyVykonu(const QSqlDatabase &db, const TRec_PojDoklady &h, TPametovaTabulka *tab, bool kopie,
                      hx::data::OdpovedPredem *predem) {
  QSqlQuery q = hx::data::spustPredem(db, sqlRadkuVykonu(h.typdok, kopie), {h.rok, h.dokl}, predem);
  while (q.next()) {
    const QSqlRecord z = q.record();
    QSqlRecord r = radekTabulky(tab, z);
    if (kopie) {
      // A copied line needs an identity of its own, otherwise it would carry the `id` of the line
      // it was made from. It is also marked `new`, overriding what `radekTabulky` set.
      r.setValue(QStringLiteral("id"), QUuid::createUuid());
      r.setValue(QStringLiteral("neplatny"), false);
      r.setValue(QStringLiteral("new"), true);
    }
    tab->pridej(r);
  }
}

void nactiRadkyLeciv(const QSqlDatabase &db, const TRec_PojDoklady &h, TPametovaTabulka *tab, bool pomucky, bool kopie,
                     hx::data::OdpovedPredem *predem) {
  QSqlQuery q = hx::data::spustPredem(db, sqlRadkuLeciv(pomucky, kopie), {h.rok, h.dokl}, predem);
  QMap<qint32, qint32> cisla;
  while (q.next()) {
    const QSqlRecord z = q.record();
    QSqlRecord r = radekTabulky(tab, z);
    if (kopie) {
      // Each drug document of the copy stands apart under a number of its own, drawn when the copy is saved.
      const qint32 d = z.value(QStringLiteral("dokl")).toInt();
      // Numbers are given out by first appearance: stored documents 120, 120, 131 become -1, -1,
      // -2. Being negative they differ from stored positive numbers, and being nonzero they are
      // not mistaken for the starting 0 in `precisluj`.
      if (!cisla.contains(d))
        cisla.insert(d, -qint32(cisla.size()) - 1);
      // The tables of aids have no `dokl` column, so the 0 given for them changes nothing in the
      // row.
      r.setValue(QStringLiteral("dokl"), pomucky ? 0 : cisla.value(d));
      r.setValue(QStringLiteral("id"), QUuid::createUuid());
      r.setValue(QStringLiteral("neplatny"), false);
      r.setValue(QStringLiteral("new"), true);
    }
    tab->pridej(r);
  }
}

} // namespace

namespace {

// The statement of a type's header extension, by the header's id; empty for a type without one.
QString sqlRozsireni(const QString &t) {
  // These statements take one placeholder, the header's `id`, unlike the others, which go by year
  // and number.
  if (t == QLatin1String("12"))
    return QStringLiteral("select datVyd, rodPris, uhrada, zvlPol from PojDoklady12 where dokId = ?");
  // The group's line lives among the drug lines, so its code and prices are joined in under
  // `indSkupina...` names. The left join keeps the extension readable when no such line is
  // referred to.
  if (t == QLatin1String("14"))
    return QStringLiteral("select e.datVyd, e.rodPris, e.uhrada, e.zvlPol, l.kod as indSkupina, l.cena as "
                          "indSkupinaCena, l.vlastniCena as indSkupinaVlastniCena, l.konecnaCena as "
                          "indSkupinaKonecnaCena, l.neuctovat as indSkupinaNeuctovat from PojDoklady14 e "
                          "left join PojLeciva l on l.id = e.indSkupinaLecId where e.dokId = ?");
  if (t == QLatin1String("34"))
    return QStringLiteral("select * from PojDoklady34 where dokId = ?");
  if (t == QLatin1String("36"))
    return QStringLiteral("select kodDop from PojDoklady36 where dokId = ?");
  return {};
}

// Type 'O' without a line means the other diagnoses of the header. Sorting by `ctid` takes them in
// the physical order of the rows, as the statement has no position column to go by; the
// compensations below do the same.
const QString kSqlOstatnichDiagnoz = QStringLiteral(
    "select dia from PojDiagnozy where rok = ? and dokl = ? and typ = 'O' and idVyk is null order by ctid");
const QString kSqlNahrad =
    QStringLiteral("select nah from PojNahrady where rok = ? and dokl = ? and typ = 'H' and idVyk is null order by ctid");

// The member pointer picks one slot of the set; without a set the reader gets null.
hx::data::OdpovedPredem *cteniPredem(DokladPredem *predem, hx::data::OdpovedPredem DokladPredem::*cteni) {
  return predem ? &(predem->*cteni) : nullptr;
}

} // namespace

// A slot added to the structure must be added to this list too, or its answer would outlive the
// load it was sent for.
void DokladPredem::zahod() {
  for (hx::data::OdpovedPredem *p : {&hlavicka, &rozsireni, &diagnozy, &nahrady, &vykony, &leciva, &pomucky})
    p->zahod();
}

// Sends the reads that `NactiDoklad` will make, in two groups: three need only the year and
// number, the others need the type and `id` of a header already known. The texts come from the
// same constants and helpers as in the load, with `kopie` false, so a change there reaches both
// sides.
void DokladPredem::odesli(const QSqlDatabase &db, qint16 rok, qint32 dokl, const TRec_PojDoklady *hlavicka,
                          const TTabulkyEditoru &tabulky) {
  const QVariantList cislo{rok, dokl};
  // The parameter `hlavicka` hides the slot of the same name, hence `this->`.
  this->hlavicka.odesli(db, QString::fromLatin1(kHlavickaSql), cislo);
  diagnozy.odesli(db, kSqlOstatnichDiagnoz, cislo);
  nahrady.odesli(db, kSqlNahrad, cislo);
  if (!hlavicka)
    return;
  // What the header of this type reads after it, by the header the caller holds of it.
  const QString t = hlavicka->typdok;
  if (const QString sql = sqlRozsireni(t); !sql.isEmpty())
    rozsireni.odesli(db, sql, {guid(hlavicka->id)});
  // A throwaway document serves only to learn which line tables the type has; the tables
  // themselves are neither read nor emptied.
  TDokladEditoru typ;
  tabulky.priradTypu(typ, t);
  if (typ.vykony)
    vykony.odesli(db, sqlRadkuVykonu(t, false), cislo);
  if (typ.leciva)
    leciva.odesli(db, sqlRadkuLeciv(false, false), cislo);
  if (typ.pomucky)
    pomucky.odesli(db, sqlRadkuLeciv(true, false), cislo);
}

// The header decides the type, the type decides the extension and the line tables, so the reads
// follow in that order. If the header is not found the result is false, and neither `d` nor the
// tables have been touched. An absent extension row does not stop the load.
bool NactiDoklad(const QSqlDatabase &db, qint16 rok, qint32 dokl, const TTabulkyEditoru &tabulky, TDokladEditoru &d,
                 bool kopie, DokladPredem *predem) {
  // A copy's reads differ from those sent ahead: they are never taken from them. What the load did not take is
  // dropped with it, so that no later load takes an answer older than what it follows.
  if (kopie)
    predem = nullptr;
  // The guard covers the early return as well as the normal end. For a copy the pointer is already
  // null when it is captured, so the caller's slots keep their answers.
  const auto zahod = qScopeGuard([predem] {
    if (predem)
      predem->zahod();
  });
  QSqlRecord r;
  if (!prvniZ(db, QString::fromLatin1(kHlavickaSql), {rok, dokl}, r, cteniPredem(predem, &DokladPredem::hlavicka)))
    return false;
  TDokladEditoru n;
  NaplnRec_PojDoklady(r, n.hlavicka);
  const TRec_PojDoklady &h = n.hlavicka;
  const QString t = h.typdok;
  n.hlavicka12 = {};
  // The typed headers take over the common header before any extension is read, so they carry it
  // even where the type has no extension or its row is absent. The join is repeated after each
  // fill below, so that the header has the last word on fields both of them write.
  spojHlavicku(h, n.hlavicka12);
  spojHlavicku(h, n.hlavicka14);
  spojHlavicku(h, n.hlavicka34);
  spojHlavicku(h, n.hlavicka36);
  QSqlRecord e;
  const QString rozsireni = sqlRozsireni(t);
  if (!rozsireni.isEmpty() && prvniZ(db, rozsireni, {guid(h.id)}, e, cteniPredem(predem, &DokladPredem::rozsireni))) {
    if (t == QLatin1String("12")) {
      hx::data::naplnVcetneOdvozenych(e, n.hlavicka12);
      spojHlavicku(h, n.hlavicka12);
    } else if (t == QLatin1String("14")) {
      hx::data::naplnVcetneOdvozenych(e, n.hlavicka14);
      spojHlavicku(h, n.hlavicka14);
    } else if (t == QLatin1String("34")) {
      // `select *` also brings the extension table's own `id`; it is removed so that the fill does
      // not read it into the record's `id`.
      e.remove(e.indexOf(QStringLiteral("id")));
      hx::data::naplnVcetneOdvozenych(e, n.hlavicka34);
      spojHlavicku(h, n.hlavicka34);
    } else {
      hx::data::naplnVcetneOdvozenych(e, n.hlavicka36);
      spojHlavicku(h, n.hlavicka36);
    }
  }
  QSqlQuery q = hx::data::spustPredem(db, kSqlOstatnichDiagnoz, {rok, dokl}, cteniPredem(predem, &DokladPredem::diagnozy));
  while (q.next())
    n.ostatniDiagnozy << q.value(0).toString();
  q = hx::data::spustPredem(db, kSqlNahrad, {rok, dokl}, cteniPredem(predem, &DokladPredem::nahrady));
  while (q.next())
    n.nahrady << q.value(0).toString();
  // The tables are shared between documents, so the ones bound here may still hold the rows of the
  // previous document. They are emptied before reading, because the readers append; tables the
  // type does not use keep their content.
  tabulky.priradTypu(n, t);
  for (TPametovaTabulka *tab : {n.vykony, n.leciva, n.pomucky})
    if (tab)
      tab->vyprazdni();
  if (n.vykony)
    nactiRadkyVykonu(db, h, n.vykony, kopie, cteniPredem(predem, &DokladPredem::vykony));
  if (n.leciva)
    nactiRadkyLeciv(db, h, n.leciva, false, kopie, cteniPredem(predem, &DokladPredem::leciva));
  if (n.pomucky)
    nactiRadkyLeciv(db, h, n.pomucky, true, kopie, cteniPredem(predem, &DokladPredem::pomucky));
  // The caller's document is replaced as a whole once the reads are done. The line tables are
  // copied as pointers, so their rows had already changed in place before this assignment.
  d = n;
  return true;
}

} // namespace hx::doklady
