// The plans of due vaccinations and periodic checks.
#include "desk/flow/plan_prevence.h"

#include <cmath>

namespace hx::objednavky {

// Parts that are zero or negative are skipped. The order matters: 25 January 2023 plus one month
// and one week gives 25 February, then 4 March; weeks first would give 1 March.
QDate PridejInterval(QDate datum, qint32 roky, qint32 mesice, qint32 tydny) {
  if (roky > 0)
    datum = datum.addMonths(roky * 12);
  if (mesice > 0)
    datum = datum.addMonths(mesice);
  // Widened before multiplying, so a large number of weeks cannot overflow 32 bits.
  if (tydny > 0)
    datum = datum.addDays(qint64(tydny) * 7);
  return datum;
}

namespace {

// Turns an age in years into a date, with the fraction taken in quarters: 1.5 gives 12 months and
// then two quarters, 18 months after birth.
QDate zacatekOdVeku(QDate narozeni, double odRoku) {
  const double cele = std::floor(odRoku);
  QDate d = narozeni.addMonths(int(cele) * 12);
  const int ctvrtiny = int(std::lround((odRoku - cele) * 4));
  if (ctvrtiny >= 1 && ctvrtiny <= 3)
    d = d.addMonths(ctvrtiny * 3);
  return d;
}

} // namespace

void ProjdiPlan(TDateTime datNar, TDateTime zalKar, TDateTime horizont, const QList<TPolozkaPlanu> &polozky,
                std::span<const TZaznamPlanu> zaznamy, bool vcetneHraniceT,
                const std::function<void(const TPolozkaPlanu &, QDate)> &radek) {
  if (datNar.isNull())
    return;
  const QDate narozeni = datNar.toDate();
  const QDate hranice = horizont.toDate();
  for (const TPolozkaPlanu &p : polozky) {
    // The latest valid record of the item; one marked invalid was not given.
    QDate posledni;
    // Both ids must match. Checks carry a null termId in the item and in the record, so for them
    // the definition alone decides.
    for (const TZaznamPlanu &z : zaznamy)
      if (!z.neplatny && z.defId == p.defId && z.termId == p.termId && !z.datum.isNull() &&
          (!posledni.isValid() || z.datum.toDate() > posledni))
        posledni = z.datum.toDate();
    // A due age happens once: any valid record drops the item, whatever its date. Born 10 May 2020
    // with 5 years, it is due 10 May 2025; with the horizon on that day it is listed only with
    // `vcetneHraniceT`.
    if (p.typ == QLatin1String("T")) {
      const QDate due = PridejInterval(narozeni, p.roky, p.mesice, p.tydny);
      if (!posledni.isValid() && (due < hranice || (vcetneHraniceT && due == hranice)))
        radek(p, due);
      continue;
    }
    if (p.typ != QLatin1String("P"))
      continue;
    QDate datum;
    // Only a record has the interval added to it; the starting age and the card's opening are
    // themselves the first date. A record of 1 March 2024, an interval of one year and a horizon
    // of 1 March 2026 give 1 March 2025 and 1 March 2026.
    if (posledni.isValid())
      datum = PridejInterval(posledni, p.roky, p.mesice, p.tydny);
    else if (p.odRoku != 0)
      datum = zacatekOdVeku(narozeni, p.odRoku);
    else
      datum = zalKar.isNull() ? narozeni : zalKar.toDate();
    // An interval without a positive part (never written by the codebook) gives its first date only.
    const bool opakuje = p.roky > 0 || p.mesice > 0 || p.tydny > 0;
    // An invalid QDate sorts before valid ones and stays invalid when added to, so without the
    // isValid test the loop would not end. Dates already past are handed over too;
    // JeRadekPlanuZobrazen sorts them out.
    while (datum.isValid() && datum <= hranice) {
      radek(p, datum);
      // Without a positive part PridejInterval returns the same date, and the loop would repeat it
      // forever.
      if (!opakuje)
        break;
      datum = PridejInterval(datum, p.roky, p.mesice, p.tydny);
    }
  }
}

// `zmeskany` keeps its default false here, since the plan does not know today's date;
// JeRadekPlanuZobrazen works it out.
QList<TRadekPlanu> SestavPlan(TDateTime datNar, TDateTime zalKar, TDateTime horizont, const QList<TPolozkaPlanu> &polozky,
                              const QList<TZaznamPlanu> &zaznamy, bool vcetneHraniceT) {
  QList<TRadekPlanu> out;
  ProjdiPlan(datNar, zalKar, horizont, polozky, std::span<const TZaznamPlanu>(zaznamy.constData(), zaznamy.size()),
             vcetneHraniceT, [&out](const TPolozkaPlanu &p, QDate datum) {
               TRadekPlanu r;
               r.defId = p.defId;
               r.termId = p.termId;
               r.datum = TDateTime::fromDate(datum);
               r.nazev = p.nazev;
               r.roky = p.roky;
               r.mesice = p.mesice;
               r.tydny = p.tydny;
               r.dobaOsetreni = p.dobaOsetreni;
               out << r;
             });
  return out;
}

// The values are matched to TPolozkaPlanu by position, so reordering its members means reordering
// them here and in PolozkaProhlidky.
TPolozkaPlanu PolozkaOckovani(const TRec_CisOckoDef &def, const TRec_CisOckoTerm &term) {
  return {def.id,      term.id,     def.typ,     term.roky,
          term.mesice, term.tydny,  term.odRoku, def.typ == QLatin1String("P") ? def.nazev : term.nazev,
          term.dobaOsetreni};
}

TPolozkaPlanu PolozkaProhlidky(const TRec_CisProhlidky &d) {
  return {d.id, QUuid(), d.typ, d.roky, d.mesice, d.tydny, d.odRoku, d.nazev, d.dobaOsetreni};
}

QList<TRadekPlanu> SestavPlanOckovani(const TRec_Kartoteka &pacient, TDateTime zalKar, TDateTime horizont,
                                      const QList<std::pair<TRec_CisOckoDef, TRec_CisOckoTerm>> &terminy,
                                      const QList<TRec_Ockovani> &zaznamy, bool vcetneHraniceT) {
  QList<TPolozkaPlanu> polozky;
  for (const auto &[def, term] : terminy)
    polozky << PolozkaOckovani(def, term);
  QList<TZaznamPlanu> z;
  for (const TRec_Ockovani &o : zaznamy)
    z << TZaznamPlanu{o.cisDefId, o.cisTermId, o.datum, o.neplatne};
  return SestavPlan(pacient.datNar, zalKar, horizont, polozky, z, vcetneHraniceT);
}

QList<TRadekPlanu> SestavPlanProhlidek(const TRec_Kartoteka &pacient, TDateTime zalKar, TDateTime horizont,
                                       const QList<TRec_CisProhlidky> &definice, const QList<TRec_Prohlidky> &zaznamy,
                                       bool vcetneHraniceT) {
  QList<TPolozkaPlanu> polozky;
  for (const TRec_CisProhlidky &d : definice)
    polozky << PolozkaProhlidky(d);
  // The null term id must equal the one PolozkaProhlidky sets, or no check would ever match its
  // definition.
  QList<TZaznamPlanu> z;
  for (const TRec_Prohlidky &p : zaznamy)
    z << TZaznamPlanu{p.cisProhId, QUuid(), p.datum, p.neplatna};
  return SestavPlan(pacient.datNar, zalKar, horizont, polozky, z, vcetneHraniceT);
}

bool JeRadekPlanuZobrazen(TDateTime datum, TDateTime dnes, bool zobrazitZmeskane, qint32 dobaZmeskani, bool &zmeskany) {
  return JeRadekPlanuZobrazen(datum.toDate(), dnes.toDate(), zobrazitZmeskane, dobaZmeskani, zmeskany);
}

// `zmeskany` is set even when the row is not listed. With today 20 June and `dobaZmeskani` 10, 10
// June is listed if missed rows are wanted and 9 June is not; both are missed.
bool JeRadekPlanuZobrazen(QDate d, QDate t, bool zobrazitZmeskane, qint32 dobaZmeskani, bool &zmeskany) {
  zmeskany = d < t;
  if (!zmeskany)
    return true;
  return zobrazitZmeskane && d >= t.addDays(-dobaZmeskani);
}

// Type 9 without a day falls back to the 12 months as well. From 29 February 2024 that gives 28
// February 2025.
TDateTime HorizontPlanu(qint32 typHranice, TDateTime hranice, TDateTime dnes) {
  if (typHranice == 9 && !hranice.isNull())
    return hranice.datePart();
  return TDateTime::fromDate(dnes.toDate().addMonths(12));
}

} // namespace hx::objednavky
